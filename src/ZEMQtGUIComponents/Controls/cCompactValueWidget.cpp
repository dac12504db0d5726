/*
 * Sizes a value text and its units text to their contents, sets them side by side and fits the
 * widget around them. Both Init overloads hand the styles to InitBase and then align the two texts
 * it leaves in place. The layout places those texts inside the margin and emits ContentChanged
 * when the outer size is a new one. Until Init has run, the size query gives an empty size and the
 * layout does nothing.
 */
#include "ZEMQtGUIComponents/Controls/cCompactValueWidget.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"

#include <QPainter>

#include <algorithm>

namespace CompactValueWidgetDetail
{
const char* const cSource = "ZEMQtGUIComponents/CompactValueWidget";
} // namespace CompactValueWidgetDetail

cCompactValueWidget::cCompactValueWidget(QWidget* parent, int margin)
    : cValueWidgetBase(parent)
    , mMargin(margin)
{
}

void cCompactValueWidget::Init(const sFontStyle& style, cValueWidgetBase::eDisplayStyle displayStyle)
{
    if (IsInitialised("void cCompactValueWidget::Init(const sFontStyle &, cValueWidgetBase::eDisplayStyle)"))
        return;
    InitBase(style, style, displayStyle, nullptr);
    // Must follow InitBase, because AlignTexts uses both texts without a null check.
    AlignTexts();
    UpdateSizes();
}

void cCompactValueWidget::Init(const sFontStyle& valueStyle, const sFontStyle& unitsStyle,
                               cValueWidgetBase::eDisplayStyle displayStyle, sValueWidgetImages* images)
{
    if (IsInitialised("void cCompactValueWidget::Init(const sFontStyle &, const sFontStyle &, "
                      "cValueWidgetBase::eDisplayStyle, sValueWidgetImages *)"))
        return;
    InitBase(valueStyle, unitsStyle, displayStyle, images);
    AlignTexts();
}

bool cCompactValueWidget::IsInitialised(const char* signature) const
{
    // The value text doubles as the set-up flag: null means that no Init has run yet.
    if (mValueTextDisplay == nullptr)
        return false;
    // A second set-up would make a second pair of texts; the first stays.
    DebugErrTrace(CompactValueWidgetDetail::cSource, __LINE__, signature, "Widget has already been initialised");
    return true;
}

void cCompactValueWidget::AlignTexts()
{
    // The value is pushed right and the units left, so that they meet at the edge they share.
    mValueTextDisplay->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mUnitsTextDisplay->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// Measures the texts where they stand now, without the margin, so the result is current only after
// a layout. It hides QWidget's non-virtual function of the same name: a call through a QWidget
// pointer gets Qt's own minimum instead.
QSize cCompactValueWidget::minimumSize() const
{
    if (mValueTextDisplay == nullptr || mUnitsTextDisplay == nullptr)
        return QSize(0, 0);
    return mValueTextDisplay->geometry().united(mUnitsTextDisplay->geometry()).size();
}

void cCompactValueWidget::LayoutTextDisplays()
{
    if (mValueTextDisplay == nullptr || mUnitsTextDisplay == nullptr)
        return;
    const int p = mMargin;
    // The sizes come first, because the units are placed by the value text's width and the fitted
    // size is taken from both rectangles.
    mValueTextDisplay->setFixedSize(mValueTextDisplay->contentSize());
    mUnitsTextDisplay->setFixedSize(mUnitsTextDisplay->contentSize());
    // Both texts stand on the baseline at p + a.
    const int valueAscent = mValueTextDisplay->GetAscent();
    const int unitsAscent = mUnitsTextDisplay->GetAscent();
    const int a = std::max(valueAscent, unitsAscent);
    // With p = 4 and ascents of 20 and 12, a is 20: the value goes to y = 4 and the units to y =
    // 12, which puts both baselines at 24.
    mValueTextDisplay->move(p, p + a - valueAscent);
    mUnitsTextDisplay->move(p + mValueTextDisplay->width(), p + a - unitsAscent);
    const QSize fitted = minimumSize() + QSize(2 * p, 2 * p);
    if (fitted != size())
    {
        // The resize precedes the signal, so a directly connected receiver already reads the new
        // size.
        setFixedSize(fitted);
        emit ContentChanged();
    }
}

void cCompactValueWidget::paintEvent(QPaintEvent*)
{
    // A margin of 0 also means no background at all.
    if (mMargin == 0)
        return;
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    // The corner radius follows the margin: a margin of 4 gives corners of 8 pixels.
    painter.drawRoundedRect(rect(), 2 * mMargin, 2 * mMargin, Qt::AbsoluteSize);
}
