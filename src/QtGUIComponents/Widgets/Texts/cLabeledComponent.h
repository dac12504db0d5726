#pragma once

// A control with a caption above or below it: the holder widget and the
// layout that centres caption and control horizontally.

#include "QtGUIComponents/Widgets/Texts/cTwoItemLayout.h"

#include <QWidget>

class cTextDisplay;
struct sFontStyle;

enum eLabelAlignment
{
    LABEL_ABOVE = 0,
    LABEL_BELOW = 1
};

// Item 0 is the label, item 1 the component.
class cLabeledComponentLayout : public cTwoItemLayout
{
    Q_OBJECT

public:
    cLabeledComponentLayout(int spacing, eLabelAlignment alignment, QWidget* parent);

    // Each replaces the earlier item; the widgets become the holder's
    // children.
    void SetLabel(QWidget* label);
    void SetComponent(QWidget* component);

    void addItem(QLayoutItem* item) override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    eLabelAlignment mLabelAlignment;
};

class cLabeledComponent : public QWidget
{
    Q_OBJECT

public:
    explicit cLabeledComponent(QWidget* parent);
    cLabeledComponent(QString text, const sFontStyle& style, QWidget* component, QWidget* parent);
    cLabeledComponent(QWidget* label, QWidget* component, QWidget* parent);

    // Names the holder after the text without line feeds and spaces; returns
    // the caption it made.
    cTextDisplay* Init(QString text, const sFontStyle& style, QWidget* component, int spacing,
                       eLabelAlignment alignment);
    void Init(QWidget* label, QWidget* component, int spacing, eLabelAlignment alignment);

protected:
    void paintEvent(QPaintEvent* event) override;
};
