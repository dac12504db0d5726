#pragma once

// Two text displays side by side, typically a value and its units, on one
// baseline; cUIUtility::LayoutTwinTextDisplays does the placing.

#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"

#include "QtGUIComponents/Widgets/Texts/cTwoItemLayout.h"

class cTextDisplay;

// Item 0 is the first display, item 1 the second.
class cTwinTextLayout : public cTwoItemLayout
{
    Q_OBJECT

public:
    explicit cTwinTextLayout(QWidget* parent);

    void SetTextDisplays(cTextDisplay* first, cTextDisplay* second, cUIUtility::eAlignment alignment);

    // Does nothing: the displays come through SetTextDisplays.
    void addItem(QLayoutItem* item) override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

public slots:
    // Lays the displays out again after their font size changed.
    void FontSizeAdjusterChanged();

private:
    cTextDisplay* mFirst = nullptr;
    cTextDisplay* mSecond = nullptr;
    cUIUtility::eAlignment mAlignment = cUIUtility::eCentre;
};
