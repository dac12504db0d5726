#pragma once

// What the two tempo-synced delay panels do alike: their faces built from a
// design table (pots, switches, tap and global displays, note selectors,
// labels and tap meters), seven tap slots that turn the time between two
// presses on a display into a delay, the showing and hiding of displays,
// selectors and labels by the four mode switches, and the tempo handed to
// the note selectors. The panel owns the widgets (Qt children); this keeps
// pointers to them and the tap slots.
//
// GUI thread.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QRect>

class iUIStyles;
class cFXControlUnitBase;
class cFXGUIFontManager;
class cFXImages;
class cFXLibraryScroller;
class cFXTapNoteWidget;
class cFXTapNoteWidgetImages;
class cMeterWidget;
class cRotaryWidget;
class cSwitchImages;
class cTextDisplay;
class cUserControl;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class cValueWidgetBase;
class QWidget;
struct sAffinePotImages;
struct sFontStyle;
struct sMeterWidgetImages;
struct sValueWidgetImages;

class cFXTapDelayControls
{
public:
    enum eTap : int
    {
        TAP_LEFT,
        TAP_LINKED,
        TAP_RIGHT,
        TAP_BPM,
        TAP_GLOBAL_LEFT,
        TAP_GLOBAL_RIGHT,
        TAP_GLOBAL_BPM,
        cNumberOfTaps
    };
    enum eSide : int
    {
        SIDE_LEFT,
        SIDE_LINKED,
        SIDE_RIGHT,
        cNumberOfSides
    };
    enum eSwitchRole : int
    {
        SWITCH_OTHER,
        SWITCH_LINK,
        SWITCH_GLOBAL_LOCK,
        SWITCH_BPM_MODE,
        SWITCH_NOTE_MODE,
    };
    enum eLabelMode : int
    {
        LABEL_MS_MODE,
        LABEL_BPM_MODE,
    };
    // A tap up to this much slower than the longest delay gives the longest.
    static constexpr double cSlowTapTolerance = 1.2;

    using tPicture = QImage (cFXImages::*)();
    using tKnob = sAffinePotImages* (cFXImages::*)();
    using tSwitch = cSwitchImages* (cFXImages::*)();
    using tNotes = cFXTapNoteWidgetImages* (cFXImages::*)();
    using tValueBox = sValueWidgetImages* (cFXImages::*)();
    using tMeter = sMeterWidgetImages* (cFXImages::*)();
    using tFont = sFontStyle cFXGUIFontManager::*;
    struct sRotary
    {
        UWORD mCC;
        tKnob mKnob;
        QRect mRect;
    };
    struct sSwitch
    {
        UWORD mCC;
        eSwitchRole mRole;
        tSwitch mImages;
        QRect mRect;
        bool mInverted;
        int mInsets[4]; // top, right, bottom, left; all 0: none set
    };
    struct sLabel
    {
        eLabelMode mMode;
        tPicture mImage;
        QRect mRect;
        // The words the picture stands for, written in the label style
        // instead of it; none: the picture.
        const char* mWords = nullptr;
    };
    // One panel's face: where everything stands and what it shows.
    struct sDesign
    {
        tFont mNameFont;
        QRect mNameRect;
        tFont mLibraryFont;
        QRect mLibraryRect;
        const sLabel* mLabels;
        int mNumberOfLabels;
        const sRotary* mRotaries;
        int mNumberOfRotaries;
        const sSwitch* mSwitches;
        int mNumberOfSwitches;
        // Four-figure millisecond displays in one font, or value boxes with a
        // value and a units font.
        bool mFourFigureDisplays;
        tFont mValueFont;
        tFont mUnitsFont;
        tValueBox mTapImages;
        QRect mTapRects[cNumberOfTaps];
        eIFXDSPParamFormat mMsFormat;
        UWORD mNoteCC[2]; // left, right
        tNotes mNoteImages;
        tNotes mFractionImages;
        QRect mSelectorRects[2]; // left, right (the linked one stands on the right)
        QRect mMeterRects[2];
        tMeter mMeterImages;
        // The colour the tap displays write in, in their own fonts, where
        // their styles' colour does not stand out from the boxes; none: the
        // styles' own.
        const QColor* mValueColour = nullptr;
    };

    struct sTapSlot
    {
        bool mArmed = false;
        qint64 mLastTap = 0;
    };

    cFXTapDelayControls(cFXControlUnitBase* panel, const sDesign& design);

    // The component step: every widget in the panel's order, the tap slots
    // cleared, the displays' and switches' connections to the panel's slots,
    // then the first ControlsState.
    void CreateComponents();
    void LayoutComponents();
    // The control step: every parameter control, then the AltControls.
    void CreateControls();

    // One press at the stamp (milliseconds) on the tap's display.
    void Tap(eTap tap, qint64 stamp);
    // A display that lost its external control drops its half-made measure.
    void ConnectionChanged(eTap tap, bool connected);
    void ControlsState();
    // order: the six selectors in the order the panel tells them.
    void BPMChanged(cFXTapNoteWidget* const (&order)[2 * cNumberOfSides]);

    const sTapSlot& GetSlot(eTap tap) const { return mSlots[tap]; }
    // The range a tap's interval must fall in.
    sIFXDSPParameterType TapRange(eTap tap) const;
    // "%sFX Global Tap Tempo" with the engine's prefix.
    static std::string GlobalTapTempoName(const iUIStyles& styles);
    // A BPM display's texts, smaller where the widest tempo of the range
    // would not stand whole in it.
    void FitTempo(cValueWidgetBase* display) const;

    cTextDisplay* mReceivePointDisplay = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    QList<cRotaryWidget*> mRotaries;
    QList<cUserControlDriverWrapper*> mRotaryWrappers;
    QList<cUserControlSwitch*> mSwitches;
    QList<cUserControlDriverWrapper*> mSwitchWrappers;
    cValueWidgetBase* mDisplays[cNumberOfTaps] = {};
    cUserControlDriverWrapper* mWrappers[cNumberOfTaps] = {};
    cFXTapNoteWidget* mNotes[cNumberOfSides] = {};
    cFXTapNoteWidget* mFractions[cNumberOfSides] = {};
    cUserControlDriverWrapper* mNoteWrappers[cNumberOfSides] = {};
    cUserControlDriverWrapper* mFractionWrappers[cNumberOfSides] = {};
    cMeterWidget* mMeters[2] = {};
    cUserControlSwitch* mBPMMode = nullptr;
    cUserControlSwitch* mLink = nullptr;
    cUserControlSwitch* mGlobalLock = nullptr;
    cUserControlSwitch* mNoteMode = nullptr;
    // Shown in ms mode, hidden in BPM mode; and the reverse.
    QList<QWidget*> mMsModeLabels;
    QList<QWidget*> mBPMModeLabels;

private:
    // A tap display's style, in the design's colour for the displays.
    sFontStyle DisplayFont(tFont font) const;
    cValueWidgetBase* MakeDisplay(bool fourFigure);
    cFXTapNoteWidget* MakeSelector(tNotes images);

    cFXControlUnitBase* mPanel;
    const sDesign& mDesign;
    sTapSlot mSlots[cNumberOfTaps];
    // Every widget with its design rectangle, in creation order.
    QList<QPair<QWidget*, QRect>> mLayout;
};
