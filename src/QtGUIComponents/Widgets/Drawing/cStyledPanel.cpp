/*
 * Draws a background picture fetched from the graphics factory and, if wanted, a title over it.
 * The setters store their values and go through Changed, which only marks the picture out of date;
 * paintEvent fetches a new one when it next runs. The style is held twice: as given, and with the
 * custom colours or pattern appended, the form the factory receives. The title is not part of the
 * picture, so panels with different titles can share one.
 */
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Drawing/cHiddenGiveBack.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"

#include <QPainter>

cStyledPanel::cStyledPanel(QWidget* parent)
    : cSquishableWidget(parent, false, false)
    , mTitleText(QStringLiteral("Title"))
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    cUIUtility::SetTransparent(this);
    const sFontStyle& grey = cFontManager::Instance()->mGrey12;
    mTitleFont = grey.mFont != nullptr ? &grey.mFont->mFont : nullptr;
    mTitleColour = grey.mColour;
    SetStyle(QStringLiteral("DEFAULT"), false);
    // A panel off screen for a while lets its picture go: the forms built
    // once stay for the whole run, most of them hidden.
    new cHiddenGiveBack(this, [this] {
        // Both go together: with the picture gone but not marked out of date, paintEvent would
        // find it null and leave the panel blank when shown again.
        mPanelPixmap = QPixmap();
        mDirty = true;
    });
}

void cStyledPanel::Changed(bool update)
{
    mDirty = true;
    if (update)
        cDrawingUtility::Update(this);
}

void cStyledPanel::SetStyle(QString style, bool update)
{
    // Custom colours set earlier stay stored but are not in the style now; the next SetBackground
    // or SetForeground appends them to this new base.
    mStyle = style;
    mBaseStyle = style;
    if (style.contains(QLatin1String("TITLE")))
    {
        // The flags are only ever switched on here: a later style without these words keeps the
        // title. "SIDE" counts only in a style that also has "TITLE".
        mTitleShown = true;
        if (style.contains(QLatin1String("SIDE")))
            mSideTitle = true;
    }
    Changed(update);
}

void cStyledPanel::SetTitle(QString text, unsigned char height, Qt::Orientation orientation,
                            QFlags<Qt::AlignmentFlag> alignment)
{
    mTitleShown = true;
    mTitleText = text;
    mTitleHeight = height;
    mTitleOrientation = orientation;
    mTitleAlignment = alignment;
    Changed();
    // An empty title leaves the object name and both squish flags as they were.
    if (text.isEmpty())
        return;
    QString name = text;
    ClearObjectNameIllegalChars(name);
    setObjectName(name);
    Squishable = true;
    SquishNominalParent = true;
}

void cStyledPanel::UpdateTitle()
{
    Changed();
}

void cStyledPanel::SetTitleMargin(unsigned char margin)
{
    mTitleMargin = margin;
    Changed();
}

void cStyledPanel::SetTitleYOffset(unsigned char offset)
{
    mTitleYOffset = offset;
    Changed();
}

void cStyledPanel::SetFont(sFontStyle style, bool update)
{
    // The pointer leads to the font object the style refers to, not into the style's copy, so that
    // object must outlive its use by this panel.
    mTitleFont = style.mFont != nullptr ? &style.mFont->mFont : nullptr;
    mTitleColour = style.mColour;
    Changed(update);
}

void cStyledPanel::RebuildCustomStyle()
{
    // Built from the base style each time, so that repeated changes replace the earlier items
    // instead of piling up.
    mStyle = ConstructCustomPanelStyle(mBaseStyle, mBackgroundColour, mForegroundColour, mBackgroundPattern);
    Changed();
}

void cStyledPanel::SetBackground(QColor colour)
{
    mBackgroundColour = colour;
    // Colour and pattern exclude each other: setting one drops the other, so the style carries one
    // background item at most.
    mBackgroundPattern.clear();
    RebuildCustomStyle();
}

void cStyledPanel::SetForeground(QColor colour)
{
    mForegroundColour = colour;
    RebuildCustomStyle();
}

void cStyledPanel::SetBackground(QString pattern)
{
    mBackgroundPattern = pattern;
    mBackgroundColour = QColor();
    RebuildCustomStyle();
}

// Appends an item for each valid colour and non-empty pattern: "DEFAULT" with an opaque red
// background gives "DEFAULT|-BGCOLOUR:#ffff0000-|". With no items the base comes back unchanged.
QString cStyledPanel::ConstructCustomPanelStyle(QString base, QColor background, QColor foreground, QString pattern)
{
    QString items;
    if (background.isValid())
        items += QStringLiteral("-BGCOLOUR:%1-").arg(background.name(QColor::HexArgb));
    if (foreground.isValid())
        items += QStringLiteral("-FGCOLOUR:%1-").arg(foreground.name(QColor::HexArgb));
    if (!pattern.isEmpty())
        items += QStringLiteral("-BGPATTERN:%1-").arg(pattern);
    if (items.isEmpty())
        return base;
    return QStringLiteral("%1|%2|").arg(base, items);
}

void cStyledPanel::SetOpaque()
{
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void cStyledPanel::ExternalCloseRequest(QPoint point)
{
    emit ExternalCloseWasRequest(point);
}

QRect cStyledPanel::GetTitleRect() const
{
    // The corner points are inclusive, hence the two subtractions: width 200, margin 10, offset 0
    // and height 40 give x 10 to 189 and y 0 to 39.
    return QRect(QPoint(mTitleMargin, mTitleYOffset),
                 QPoint(width() - 1 - mTitleMargin, mTitleYOffset + static_cast<int>(mTitleHeight) - 1));
}

void cStyledPanel::CreatePixmap()
{
    // The factory's picture itself, shared with every panel of this size and
    // style: the title is drawn over it when painted.
    mPanelPixmap = cGraphicsFactory::Instance()->GetPanel(QSize(width(), height()), mStyle);
    mDirty = false;
}

void cStyledPanel::PaintTitle(QPainter& painter) const
{
    // What a painter on a fresh picture starts with, whatever the widget's
    // own font and palette; and grey-scale smoothing, as text drawn onto a
    // transparent picture gets, so that the title looks the same on any
    // target.
    QFont font = mTitleFont != nullptr ? *mTitleFont : QFont();
    font.setStyleStrategy(static_cast<QFont::StyleStrategy>(font.styleStrategy() | QFont::NoSubpixelAntialias));
    painter.setFont(font);
    painter.setPen(mTitleColour != nullptr ? QPen(*mTitleColour) : QPen());
    painter.setRenderHint(QPainter::TextAntialiasing);
    QRect textRect;
    if (mSideTitle)
    {
        // Moves the origin to the bottom left and turns it so that text runs upwards along the
        // left edge. At picture height 300 and title height 40 the strip is 40 wide and 300 long;
        // margin and offset play no part. The painter stays turned, so nothing may be drawn after
        // the title.
        painter.translate(0, mPanelPixmap.height());
        painter.rotate(-90);
        textRect = QRect(0, 0, mPanelPixmap.height(), static_cast<int>(mTitleHeight));
    }
    else
    {
        textRect = GetTitleRect();
    }
    PaintedTexts::Draw(painter, textRect, static_cast<int>(mTitleAlignment | Qt::AlignVCenter), mTitleText);
}

void cStyledPanel::paintEvent(QPaintEvent*)
{
    if (mDirty)
        CreatePixmap();
    // Without a background no title is drawn either, and the factory is not asked again until
    // something changes.
    if (mPanelPixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, mPanelPixmap);
    if (mTitleShown)
        PaintTitle(painter);
}

void cStyledPanel::resizeEvent(QResizeEvent*)
{
    Changed();
}
