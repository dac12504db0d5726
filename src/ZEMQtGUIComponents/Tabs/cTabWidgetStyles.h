#pragma once

// The tab-bar looks the touch-screen forms share: each is built by its
// getter on first use from the touch-screen font styles and the screen
// scaling of that moment, and kept until Reset, which the touch-screen font
// manager calls when it goes (the looks point at its fonts and colours).
// GUI thread only; callers never delete a look.

#include "ZEMQtGUIComponents/Tabs/TabBar.h"

class cTabWidgetStyles
{
public:
    static const sTabWidgetStyle* GetFreeFixedWidthTabWidgetStyle();
    static const sTabWidgetStyle* GetTitleTabWidgetStyle();
    static const sTabWidgetStyle* GetGangingTitleTabWidgetStyle();
    static const sTabWidgetStyle* GetMainFixedWidthTabWidgetStyle();
    // Main tabs as wide as their labels, over a transparent blue-bordered pane.
    static const sTabWidgetStyle* GetMainTabWidgetStyle();
    static const sTabWidgetStyle* GetLeftEdgeTabWidgetStyle();
    static const sTabWidgetStyle* GetTopEdgeTabWidgetStyle();
    // Fixed-width (100) tabs along the top edge of a grey-blue pane.
    static const sTabWidgetStyle* GetTopEdgeShortTabWidgetStyle();
    static const sTabWidgetStyle* GetGangingLeftEdgeTabWidgetStyle();

    // Deletes every look built so far; the next getter builds its look again.
    static void Reset();

    // Tab length, spacing, bar margin and pane margin are given in design
    // units and stored times the screen scaling, the fraction cut off.
    static sTabWidgetStyle* MakeScaled(const QString& tabKind, const sFontStyle& inactive, const sFontStyle& active,
                                       const sFontStyle& highlighted, UWORD tabLength, UWORD tabSpacing,
                                       UWORD barMargin, qint32 fixedSize, qint32 orientation, const QString& paneStyle,
                                       UBYTE paneMargin);

private:
    static sTabWidgetStyle* mFreeTabWidgetStyle;
    static sTabWidgetStyle* mFreeFixedWidthTabWidgetStyle;
    static sTabWidgetStyle* mTitleTabWidgetStyle;
    static sTabWidgetStyle* mGangingTitleTabWidgetStyle;
    static sTabWidgetStyle* mMainTabWidgetStyle;
    static sTabWidgetStyle* mSubTabWidgetStyle;
    static sTabWidgetStyle* mMainFixedWidthTabWidgetStyle;
    static sTabWidgetStyle* mTopEdgeTabWidgetStyle;
    static sTabWidgetStyle* mLeftEdgeTabWidgetStyle;
    static sTabWidgetStyle* mGangingLeftEdgeTabWidgetStyle;
    static sTabWidgetStyle* mTopEdgeShortTabWidgetStyle;
    static sTabWidgetStyle* mBottomEdgeShortTabWidgetStyle;
};
