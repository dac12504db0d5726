/*
 * Builds the shared tab looks on demand and keeps one of each in a static pointer. A getter that
 * finds its pointer null passes its design sizes to MakeWithLabels, which adds the three label
 * fonts, and MakeScaled multiplies the sizes by the screen scaling and allocates the look. The two
 * ganging looks are instead copied from a finished look and then given unscaled sizes. Later calls
 * return the same object, so a change of scaling has no effect on a look until Reset has deleted
 * it.
 */
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

// Null means not built yet: the getters test for it and Reset restores it.
sTabWidgetStyle* cTabWidgetStyles::mFreeTabWidgetStyle = nullptr;
sTabWidgetStyle* cTabWidgetStyles::mFreeFixedWidthTabWidgetStyle = nullptr;
sTabWidgetStyle* cTabWidgetStyles::mTitleTabWidgetStyle = nullptr;
sTabWidgetStyle* cTabWidgetStyles::mGangingTitleTabWidgetStyle = nullptr;
sTabWidgetStyle* cTabWidgetStyles::mMainTabWidgetStyle = nullptr;
sTabWidgetStyle* cTabWidgetStyles::mSubTabWidgetStyle = nullptr;
sTabWidgetStyle* cTabWidgetStyles::mMainFixedWidthTabWidgetStyle = nullptr;
sTabWidgetStyle* cTabWidgetStyles::mTopEdgeTabWidgetStyle = nullptr;
sTabWidgetStyle* cTabWidgetStyles::mLeftEdgeTabWidgetStyle = nullptr;
sTabWidgetStyle* cTabWidgetStyles::mGangingLeftEdgeTabWidgetStyle = nullptr;
sTabWidgetStyle* cTabWidgetStyles::mTopEdgeShortTabWidgetStyle = nullptr;
sTabWidgetStyle* cTabWidgetStyles::mBottomEdgeShortTabWidgetStyle = nullptr;

namespace TabWidgetStyleParts
{
// The tab labels: Arial 12 in light grey, black when active, yellow when
// highlighted (touch-screen font styles 4, 6 and 15).
constexpr int cInactiveLabel = 4;
constexpr int cActiveLabel = 6;
constexpr int cHighlightedLabel = 15;

// Cuts the fraction off rather than rounding: at a scaling of 1.5 a pane margin of 5 gives 7.5 and
// is stored as 7. The result is cast back to the type of the argument, so the scaled value must
// still fit it; for a UBYTE margin that means at most 255.
template<typename T>
T Scaled(T value)
{
    return static_cast<T>(static_cast<int>(value * cScreenScaling::GetScalingFactor()));
}

// Reads the font manager's instance directly, so the manager must exist before a look is first
// asked for.
sTabWidgetStyle* MakeWithLabels(const QString& tabKind, UWORD tabLength, UWORD tabSpacing, UWORD barMargin,
                                qint32 fixedSize, qint32 orientation, const QString& paneStyle, UBYTE paneMargin)
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    return cTabWidgetStyles::MakeScaled(tabKind, fonts->Style(cInactiveLabel), fonts->Style(cActiveLabel),
                                        fonts->Style(cHighlightedLabel), tabLength, tabSpacing, barMargin, fixedSize,
                                        orientation, paneStyle, paneMargin);
}
} // namespace TabWidgetStyleParts

// The caller owns the returned look; the getters hand theirs to a static pointer for Reset to
// delete. fixedSize and orientation are stored as given, because they are not scaled lengths.
sTabWidgetStyle* cTabWidgetStyles::MakeScaled(const QString& tabKind, const sFontStyle& inactive,
                                              const sFontStyle& active, const sFontStyle& highlighted, UWORD tabLength,
                                              UWORD tabSpacing, UWORD barMargin, qint32 fixedSize, qint32 orientation,
                                              const QString& paneStyle, UBYTE paneMargin)
{
    using TabWidgetStyleParts::Scaled;
    const QString normal = QStringLiteral("NORMAL_TAB");
    // The values are matched to the members by position, so this list must follow the order in
    // which sTabWidgetStyle declares them. Both tab state names are NORMAL_TAB.
    return new sTabWidgetStyle{tabKind,
                               normal,
                               normal,
                               inactive,
                               active,
                               highlighted,
                               Scaled(tabLength),
                               Scaled(tabSpacing),
                               Scaled(barMargin),
                               fixedSize,
                               orientation,
                               paneStyle,
                               Scaled(paneMargin)};
}

const sTabWidgetStyle* cTabWidgetStyles::GetFreeFixedWidthTabWidgetStyle()
{
    if (mFreeFixedWidthTabWidgetStyle == nullptr)
    {
        // Given so that the stored length stays near 70 pixels at any scale.
        const UWORD length = static_cast<UWORD>(static_cast<int>(70.0 / cScreenScaling::GetScalingFactor()));
        // The length is divided by the scaling above and multiplied by it again inside. At 2.0, 70
        // becomes 35 and is stored as 70; at 1.5 it becomes 46 and is stored as 69, the loss
        // coming from the cut fraction. The spacing of 6 and bar margin of 3 are scaled as usual,
        // to 9 and 4 at 1.5.
        mFreeFixedWidthTabWidgetStyle = TabWidgetStyleParts::MakeWithLabels(QStringLiteral("FREE"), length, 6, 3, 0, 1,
                                                                            QStringLiteral("TRANSPARENT"), 0);
    }
    return mFreeFixedWidthTabWidgetStyle;
}

// Orientation 2 makes cTabWidget place the bar to the left of the pane. The pane margin of 5 keeps
// the pages off the painted border.
const sTabWidgetStyle* cTabWidgetStyles::GetLeftEdgeTabWidgetStyle()
{
    if (mLeftEdgeTabWidgetStyle == nullptr)
        mLeftEdgeTabWidgetStyle = TabWidgetStyleParts::MakeWithLabels(
            QStringLiteral("LEFT_EDGE"), 0, 6, 0, 0, 2, QStringLiteral("TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER"), 5);
    return mLeftEdgeTabWidgetStyle;
}

// Has the sizes and pane of the left-edge look, but orientation 1 puts the bar above the pane.
const sTabWidgetStyle* cTabWidgetStyles::GetTopEdgeTabWidgetStyle()
{
    if (mTopEdgeTabWidgetStyle == nullptr)
        mTopEdgeTabWidgetStyle = TabWidgetStyleParts::MakeWithLabels(
            QStringLiteral("TOP_EDGE"), 0, 6, 0, 0, 1, QStringLiteral("TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER"), 5);
    return mTopEdgeTabWidgetStyle;
}

// Differs from the top-edge look only in its tab length of 100, which is stored as 150 at a
// scaling of 1.5.
const sTabWidgetStyle* cTabWidgetStyles::GetTopEdgeShortTabWidgetStyle()
{
    if (mTopEdgeShortTabWidgetStyle == nullptr)
        mTopEdgeShortTabWidgetStyle =
            TabWidgetStyleParts::MakeWithLabels(QStringLiteral("TOP_EDGE"), 100, 6, 0, 0, 1,
                                                QStringLiteral("TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER"), 5);
    return mTopEdgeShortTabWidgetStyle;
}

// With the TRANSPARENT pane style cTabPane paints no background, so whatever lies behind the pane
// shows through.
const sTabWidgetStyle* cTabWidgetStyles::GetTitleTabWidgetStyle()
{
    if (mTitleTabWidgetStyle == nullptr)
        mTitleTabWidgetStyle = TabWidgetStyleParts::MakeWithLabels(QStringLiteral("MAIN"), 0, 6, 0, 1, 1,
                                                                   QStringLiteral("TRANSPARENT"), 0);
    return mTitleTabWidgetStyle;
}

// The tab length of 130 is a design size, stored as 195 at a scaling of 1.5.
const sTabWidgetStyle* cTabWidgetStyles::GetMainFixedWidthTabWidgetStyle()
{
    if (mMainFixedWidthTabWidgetStyle == nullptr)
        mMainFixedWidthTabWidgetStyle = TabWidgetStyleParts::MakeWithLabels(
            QStringLiteral("MAIN"), 130, 6, 0, 0, 1, QStringLiteral("TAB_PANE_TRANSPARENT_BLUE_BORDER"), 0);
    return mMainFixedWidthTabWidgetStyle;
}

// Matches the title look except for the pane style, which here has a border and is therefore
// painted.
const sTabWidgetStyle* cTabWidgetStyles::GetMainTabWidgetStyle()
{
    if (mMainTabWidgetStyle == nullptr)
        mMainTabWidgetStyle = TabWidgetStyleParts::MakeWithLabels(
            QStringLiteral("MAIN"), 0, 6, 0, 1, 1, QStringLiteral("TAB_PANE_TRANSPARENT_BLUE_BORDER"), 0);
    return mMainTabWidgetStyle;
}

const sTabWidgetStyle* cTabWidgetStyles::GetGangingLeftEdgeTabWidgetStyle()
{
    // Calling the getter builds the left-edge look first if needed. The copy is a separate object,
    // so the changes below do not reach the original. The tab spacing is not overwritten and keeps
    // its scaled value, 9 at a scaling of 1.5.
    if (mGangingLeftEdgeTabWidgetStyle == nullptr)
    {
        // Plain pixels, not scaled.
        mGangingLeftEdgeTabWidgetStyle = new sTabWidgetStyle(*GetLeftEdgeTabWidgetStyle());
        mGangingLeftEdgeTabWidgetStyle->mTabLength = 46;
        mGangingLeftEdgeTabWidgetStyle->mFreeLength = 0;
    }
    return mGangingLeftEdgeTabWidgetStyle;
}

const sTabWidgetStyle* cTabWidgetStyles::GetGangingTitleTabWidgetStyle()
{
    // Here the spacing is replaced as well as the length, and the copied bar and pane margins are
    // 0, so none of this look's sizes depends on the scaling.
    if (mGangingTitleTabWidgetStyle == nullptr)
    {
        // Plain pixels, not scaled.
        mGangingTitleTabWidgetStyle = new sTabWidgetStyle(*GetTitleTabWidgetStyle());
        mGangingTitleTabWidgetStyle->mTabLength = 35;
        mGangingTitleTabWidgetStyle->mTabSpacing = 4;
        mGangingTitleTabWidgetStyle->mFreeLength = 0;
    }
    return mGangingTitleTabWidgetStyle;
}

// Widgets hold these looks by plain pointer, and cTabPane reads its look whenever it paints, so
// none may use an old look after this call.
void cTabWidgetStyles::Reset()
{
    // Holds the addresses of the static pointers, so that the loop can clear them as well as
    // delete what they point at. A look added to the class must be listed here too, or it would
    // outlive the fonts it points at.
    sTabWidgetStyle** const kept[] = {
        &mFreeTabWidgetStyle,           &mFreeFixedWidthTabWidgetStyle,
        &mTitleTabWidgetStyle,          &mGangingTitleTabWidgetStyle,
        &mMainTabWidgetStyle,           &mSubTabWidgetStyle,
        &mMainFixedWidthTabWidgetStyle, &mTopEdgeTabWidgetStyle,
        &mLeftEdgeTabWidgetStyle,       &mGangingLeftEdgeTabWidgetStyle,
        &mTopEdgeShortTabWidgetStyle,   &mBottomEdgeShortTabWidgetStyle,
    };
    for (sTabWidgetStyle** slot : kept)
    {
        // Deleting a null pointer does nothing, so looks that were never built need no test. The
        // ganging looks are copies, so no object is deleted twice.
        delete *slot;
        *slot = nullptr;
    }
}
