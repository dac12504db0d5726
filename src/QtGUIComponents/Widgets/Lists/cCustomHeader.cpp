/*
 * Keeps header sections at one fixed size and paints each as a button picture with the model's
 * text and an optional icon. SetFixedCellSize stores the cell size, and the count-changed signal
 * applies it again when sections come or go. Presses bypass QHeaderView's handling and leave as
 * HeaderClicked with the logical index.
 */
#include "QtGUIComponents/Widgets/Lists/cCustomHeader.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"

#include <QMouseEvent>
#include <QPainter>

cCustomHeader::cCustomHeader(QPixmap icon, const sFontStyle& style, Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
    , mIcon(icon)
    , mTextStyle(&style)
{
    setSectionsClickable(true);
    connect(this, &QHeaderView::sectionCountChanged, this, &cCustomHeader::SectionCountChanged);
}

// One dimension fixes the header's own thickness and the other the section length: a 110 by 40
// cell gives a horizontal header 40 high with sections 110 wide. Equal minimum and maximum sizes
// pin that length.
void cCustomHeader::SetFixedCellSize(QSize size)
{
    mCellSize = size;
    const int section = orientation() == Qt::Vertical ? size.height() : size.width();
    if (orientation() == Qt::Vertical)
        setFixedWidth(size.width());
    else
        setFixedHeight(size.height());
    setDefaultSectionSize(section);
    setMinimumSectionSize(section);
    setMaximumSectionSize(section);
}

void cCustomHeader::SectionCountChanged(int, int)
{
    const int section = orientation() == Qt::Horizontal ? mCellSize.width() : mCellSize.height();
    for (int i = 0; i < count(); ++i)
        resizeSection(i, section);
}

void cCustomHeader::Update()
{
    // Sections are painted on the viewport of this scroll area, so that is the widget to repaint.
    cDrawingUtility::Update(viewport());
}

void cCustomHeader::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A position past the last section gives -1, which emits nothing.
    const int index = logicalIndexAt(orientation() == Qt::Horizontal ? event->pos().x() : event->pos().y());
    if (index >= 0)
        emit HeaderClicked(index);
}

void cCustomHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    cDrawingUtility::SetHighQuality(*painter);
    // Leaves gaps between neighbours: a 110 by 40 cell becomes a button of 106 by 38 in a
    // horizontal header and 108 by 36 in a vertical one.
    QRect shrunk = rect;
    if (orientation() == Qt::Horizontal)
        shrunk.adjust(2, 0, -2, -2);
    else
        shrunk.adjust(0, 2, -2, -2);
    painter->drawPixmap(
        shrunk, cGraphicsFactory::Instance()->GetButtonPixmap(shrunk.size(), QStringLiteral("TABLE_HEADER_BUTTON")));

    // A model that gives fewer than two strings shows what it gives, without
    // the icon.
    const QStringList data = model() != nullptr
                                 ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toStringList()
                                 : QStringList();
    const QString text = data.value(0);
    // A flag that is not a number converts to 0 and hides the icon.
    const bool showIcon = data.size() >= 2 && data.at(1).toInt() != 0;
    if (mTextStyle != nullptr && mTextStyle->mFont != nullptr)
        painter->setFont(mTextStyle->mFont->mFont);
    if (mTextStyle != nullptr && mTextStyle->mColour != nullptr)
        painter->setPen(*mTextStyle->mColour);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    PaintedTexts::Draw(*painter, shrunk, Qt::AlignCenter, text);
    if (showIcon && !mIcon.isNull())
    {
        const double s = cScreenScaling::GetScalingFactor();
        const int x = static_cast<int>(rect.left() + 4 * s);
        // Centres the icon in height: at scale 1, a section from y 0 to 39 and an icon 16 high
        // give 19 - 8 = 11.
        const int y = static_cast<int>((rect.top() + rect.bottom()) / 2 - mIcon.height() * s / 2);
        painter->drawPixmap(QRect(x, y, static_cast<int>(mIcon.width() * s), static_cast<int>(mIcon.height() * s)),
                            mIcon);
    }
    painter->restore();
}
