#pragma once

// A value text and its units on one baseline, sized exactly to the two texts
// plus a margin, over a translucent rounded background: the floating labels
// beside a graph's handle. It tells its owner when its size changed, so that
// the owner can place it again.

#include "QtGUIComponents/Widgets/Values/cValueWidgetBase.h"

class cCompactValueWidget : public cValueWidgetBase
{
    Q_OBJECT

public:
    cCompactValueWidget(QWidget* parent, int margin);

    // One style for both texts, no images; sizes itself at once. A second
    // set-up of either kind is traced and ignored.
    void Init(const sFontStyle& style, cValueWidgetBase::eDisplayStyle displayStyle);
    void Init(const sFontStyle& valueStyle, const sFontStyle& unitsStyle, cValueWidgetBase::eDisplayStyle displayStyle,
              sValueWidgetImages* images);

    // The smallest rectangle that holds both texts.
    QSize minimumSize() const;
    int GetMargin() const { return mMargin; }

signals:
    void ContentChanged();

protected slots:
    void LayoutTextDisplays() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Traces a second set-up.
    bool IsInitialised(const char* signature) const;
    void AlignTexts();

    int mMargin;
};
