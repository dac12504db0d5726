#pragma once

// What the two-tap and the stereo delay panels do alike: each side's delay
// time set by tapping twice on its tap button, by an endless rotary of one
// millisecond a step, or (stereo) by dragging on the button; a link switch
// that takes the right-hand time controls out of use. The panel owns the
// widgets (Qt children) and listens to the endless rotaries; this keeps
// pointers to them, the tap state and the delta drivers.
//
// GUI thread, except Step, which an external controller's delta calls on
// the message pump.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitTypes.h"

#include <QImage>
#include <QRect>

#include <atomic>
#include <memory>
#include <vector>

class cDeltaChangeListener;
class cFXControlUnitBase;
class cFXImages;
class cFXLibraryScroller;
class cInfiniteDeltaDriverQObject;
class cInfiniteRotaryWidget;
class cMeterWidget;
class cRotaryWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class cValueWidget;
class QWidget;
struct sAffinePotImages;

class cFXLinkedDelayControls
{
public:
    enum eSide : int
    {
        SIDE_LEFT,
        SIDE_RIGHT,
        cNumberOfSides
    };
    static constexpr int cNumberOfParameters = 10;
    static constexpr UWORD cModeCC = 4;
    static constexpr UWORD cLinkCC = 6;
    static constexpr UWORD cTimeCC[cNumberOfSides] = {5, 7};
    // A tap up to this much above the longest word gives the longest.
    static constexpr double cSlowTapTolerance = 1.013;

    struct sDesign
    {
        // Placed through the design scale, or at fixed pixels.
        bool mScaled;
        QImage (cFXImages::*mBackground)();
        QRect mTapRects[cNumberOfSides];
        QRect mLibraryRect;
        // Project styles of the tap buttons' value text.
        int mValueStyle;
        bool mModeShown;
        bool mTapDrag;
    };

    cFXLinkedDelayControls(cFXControlUnitBase* panel, cDeltaChangeListener* listener, const sDesign& design);
    ~cFXLinkedDelayControls();
    // Under the dispatch lock, which the message pump holds while it hands a
    // step on: the panel calls it first thing when it goes, so no step
    // arrives while it is half destroyed. Once is enough.
    void DeleteDeltaDrivers();

    void CreateComponents();
    void LayoutComponents();
    void CreateControls();
    void ResetControlUnit();

    // One step of delta on the side's endless rotary; any thread.
    void Step(cInfiniteRotaryWidget* rotary, short delta);
    // The time word one step of delta (ms) moves the word to, within the
    // range [lower, upper].
    static UWORD SteppedWord(UWORD word, int delta, UWORD lower, UWORD upper);
    // The word a tap interval of this many milliseconds gives; 0 for none.
    static UWORD TappedWord(qint64 interval, UWORD lower, UWORD upper);
    void Tap(eSide side, qint64 stamp);
    void Link(UBYTE state);

    struct sTapState
    {
        UBYTE mFirstTapSeen = 0;
        qint64 mLastTap = 0;
    };
    const sTapState& GetTapState(eSide side) const { return mTaps[side]; }

    cTextDisplay* mReceivePointDisplay = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    // By CC; null where the CC has another kind of control.
    cRotaryWidget* mRotaries[cNumberOfParameters] = {};
    cUserControlDriverWrapper* mWrappers[cNumberOfParameters] = {};
    cUserControlSwitch* mModeSwitch = nullptr;
    cUserControlSwitch* mLinkSwitch = nullptr;
    cInfiniteRotaryWidget* mEndless[cNumberOfSides] = {};
    cInfiniteDeltaDriverQObject* mDeltaDrivers[cNumberOfSides] = {};
    cValueWidget* mTapButtons[cNumberOfSides] = {};
    cMeterWidget* mMeters[cNumberOfSides] = {};

private:
    // Through the design scale, or moved to the design pixels at the size it
    // was made.
    void Place(QWidget* widget, const QRect& rect);
    // The endless rotary's pictures for a place: on a face placed through
    // the design scale, drawn at the place's scaled size, as the other
    // knobs of the face are (at their own size they would stand over the
    // captions below them on a face drawn smaller).
    sAffinePotImages* EndlessImages(const QRect& place);

    cFXControlUnitBase* mPanel;
    cDeltaChangeListener* mListener;
    const sDesign& mDesign;
    sTapState mTaps[cNumberOfSides];
    sAffinePotImages* mEndlessPictures = nullptr;
    // Every scaled set made, kept while the panel lives: the message pump
    // may step a rotary while it is given another.
    std::vector<std::unique_ptr<sAffinePotImages>> mScaledEndlessPictures;
};
