/*
 * Stacks a label and a component in one holder widget, the label above or below. Init names the
 * widgets and installs a fresh layout, which takes both in and computes their size and places. The
 * component's size hint drives both the minimum size and the geometry, so the two agree on the
 * room needed.
 */
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"

#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"

#include <QWidgetItem>

#include <algorithm>

cLabeledComponentLayout::cLabeledComponentLayout(int spacing, eLabelAlignment alignment, QWidget* parent)
    : cTwoItemLayout(parent)
    , mLabelAlignment(alignment)
{
    setSpacing(spacing);
}

void cLabeledComponentLayout::SetLabel(QWidget* label)
{
    // A QWidgetItem does not reparent its widget, so this makes the label a child of the widget
    // the layout serves.
    if (label)
        addChildWidget(label);
    Replace(mFirstItem, label ? new QWidgetItem(label) : nullptr);
}

void cLabeledComponentLayout::SetComponent(QWidget* component)
{
    if (component)
        addChildWidget(component);
    addItem(component ? new QWidgetItem(component) : nullptr);
}

void cLabeledComponentLayout::addItem(QLayoutItem* item)
{
    // An item added through the general QLayout interface lands in the component's place; the
    // label is set only by SetLabel.
    Replace(mSecondItem, item);
}

QSize cLabeledComponentLayout::minimumSize() const
{
    QSize size(-1, -1);
    // The hint, not the minimum, is the component's least size here. A component of 80x40 with a
    // 50x12 label and spacing 2 needs 80x54, plus margins.
    if (mSecondItem)
        size = mSecondItem->sizeHint().expandedTo(QSize(-1, -1));
    if (mFirstItem)
    {
        const QSize label = mFirstItem->minimumSize();
        size.setHeight(size.height() + spacing() + label.height());
        size.setWidth(std::max(size.width(), label.width()));
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void cLabeledComponentLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRect inner = rect.marginsRemoved(contentsMargins());
    const int x = inner.left();
    const int y = inner.top();
    const int W = inner.width();
    const int H = inner.height();
    const QSize component = mSecondItem ? mSecondItem->sizeHint().expandedTo(QSize(-1, -1)) : QSize(-1, -1);
    const QSize label = mFirstItem ? mFirstItem->minimumSize().expandedTo(QSize(-1, -1)) : QSize(-1, -1);
    const int lw = label.width();
    const int lh = label.height();

    if (mFirstItem)
    {
        const int top = mLabelAlignment == LABEL_BELOW ? y + H - lh : y;
        // A label wider than the room starts at the left edge and runs over the right one, rather
        // than being centred with both ends outside.
        const int left = lw < W ? x + (W - lw) / 2 : x;
        mFirstItem->setGeometry(QRect(left, top, lw, lh));
    }
    if (mSecondItem)
    {
        // With 100 pixels of height, a 12 pixel label and spacing 2, taken is 14. An expanding
        // component gets 86, starting at 14 under a label above, or at 0 with the label below at
        // 88.
        const int taken = mFirstItem ? lh + spacing() : 0;
        const int offset = mLabelAlignment == LABEL_ABOVE ? taken : 0;
        int cw = component.width();
        int ch = component.height();
        const Qt::Orientations expanding = mSecondItem->expandingDirections();
        if (expanding & Qt::Horizontal)
            cw = std::max(cw, W);
        if (expanding & Qt::Vertical)
            ch = std::max(ch, H - taken);
        // A component that does not expand keeps its hinted size and is centred across; one that
        // expands never gets less than its hint.
        const int left = cw < W ? x + (W - cw) / 2 : x;
        mSecondItem->setGeometry(QRect(left, y + offset, cw, ch));
    }
}

cLabeledComponent::cLabeledComponent(QWidget* parent)
    : QWidget(parent)
{
}

cLabeledComponent::cLabeledComponent(QString text, const sFontStyle& style, QWidget* component, QWidget* parent)
    : QWidget(parent)
{
    Init(text, style, component, 2, LABEL_ABOVE);
}

cLabeledComponent::cLabeledComponent(QWidget* label, QWidget* component, QWidget* parent)
    : QWidget(parent)
{
    Init(label, component, 2, LABEL_ABOVE);
}

cTextDisplay* cLabeledComponent::Init(QString text, const sFontStyle& style, QWidget* component, int spacing,
                                      eLabelAlignment alignment)
{
    // "Page Size" names the holder "PageSize" and the label "PageSizeLabel". The name must be set
    // before the other Init runs, since that one builds the label's name from it. A component that
    // already has a name keeps it.
    QString name = text;
    name.remove(QLatin1Char('\n'));
    name.remove(QLatin1Char(' '));
    setObjectName(name);
    if (component && component->objectName().isEmpty())
        component->setObjectName(name);
    cTextDisplay* label = new cTextDisplay(text, style, this);
    Init(label, component, spacing, alignment);
    return label;
}

void cLabeledComponent::Init(QWidget* label, QWidget* component, int spacing, eLabelAlignment alignment)
{
    label->setObjectName(objectName() + QStringLiteral("Label"));
    // Qt does not install a layout on a widget that still has one, so the old one goes first; this
    // lets Init run again.
    delete layout();
    // The layout's widgets become this holder's children.
    cLabeledComponentLayout* labelLayout = new cLabeledComponentLayout(spacing, alignment, this);
    labelLayout->SetLabel(label);
    labelLayout->SetComponent(component);
}

// The holder draws nothing of its own; the label and component paint themselves as its children.
void cLabeledComponent::paintEvent(QPaintEvent*) {}
