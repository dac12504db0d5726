/*
 * Builds the face of a tempo-synced delay panel from a design table, binds its widgets to the
 * unit's parameters and turns pairs of presses into delay times. CreateComponents makes the
 * widgets and records their design rectangles in mLayout, LayoutComponents scales those to the
 * panel, and CreateControls fills mWrappers for the widgets made before. Presses and switch
 * changes arrive through the panel's slots: Tap posts a measured interval through mWrappers, and
 * ControlsState picks which displays and selectors show. A changed delay comes back through the
 * BPM wrapper's value interpreter, from which BPMChanged gives the selectors their tempo.
 */
#include "ZEMCommon/TouchScreen/FXUnits/FXTapDelayControls.h"

#include "DedodUri/Protocol/FXUnitProtocol.h"
#include "KVNet/Core/ObjectName.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Protocol/NameFormat.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXHostPrefixes.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXTapNoteWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXValueWidgets.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/cFXTapUtility.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace FXTapDelayControls
{
// The tap meters light from -6 dB.
const GAIN cTapMeterThreshold[1] = {cFXTapUtility::GetGlobalTapMeterOnThreshold()};
constexpr GAIN cMeterBottom = -12288;
constexpr GAIN cMeterTop = 0;
constexpr GAIN cScaleOffset = 4608;
// Attack and decay steps are larger than the 12288 between the meter's bottom and top, so a single
// step can span the whole scale.
constexpr GAIN cMeterAttack = 32767;
constexpr GAIN cMeterDecay = -32767;
// The linked and fraction selectors' names: cc + 1 and these more.
constexpr UWORD cLinkedNumber = 48;
// Added on top of cLinkedNumber for a linked fraction selector, so the four selectors on one cc
// get different numbers: for cc 2 they are 3, 51, 99 and 147.
constexpr UWORD cFractionNumber = 96;
constexpr UWORD cBPMDisplayNumber = 50;

QRect Resized(const QRect& r)
{
    return cFXGUIIdentity::GetResizedRect(r.x(), r.y(), r.width(), r.height());
}

// A place of the design grown about its middle, where it is smaller, to
// hold the text in the style's font at the panel's size: written words read
// however small the design drew their picture.
QRect Holding(const QRect& place, const sFontStyle& style, const QString& text)
{
    // Without a font there is nothing to measure, so the place stays as designed.
    if (style.mFont == nullptr)
        return place;
    const QSize size = cFXGUIIdentity::GetFXSize();
    // Panel pixels per design unit. The metrics are in pixels but the place is in design units, so
    // the text's size is divided by these before the two are compared.
    const double across = double(size.width()) / cFXGUIIdentity::cDesignWidth;
    const double down = double(size.height()) / cFXGUIIdentity::cDesignHeight;
    const QFontMetrics metrics(style.mFont->mFont);
    // With a panel half as wide as the design, text 58 pixels wide needs (58 + 2) / 0.5 = 120
    // units. A place 100 wide grows to 120 and its x moves by (100 - 120) / 2 = -10, which keeps
    // the middle where it was. Rounding up keeps a fraction of a pixel from cutting the text.
    const int width = std::max(place.width(), int(std::ceil((metrics.horizontalAdvance(text) + 2) / across)));
    const int height = std::max(place.height(), int(std::ceil((metrics.height() + 1) / down)));
    return QRect(place.x() + (place.width() - width) / 2, place.y() + (place.height() - height) / 2, width, height);
}
} // namespace FXTapDelayControls

// The design is kept by reference, not copied, so it must outlive this object.
cFXTapDelayControls::cFXTapDelayControls(cFXControlUnitBase* panel, const sDesign& design)
    : mPanel(panel)
    , mDesign(design)
{
}

std::string cFXTapDelayControls::GlobalTapTempoName(const iUIStyles& styles)
{
    return KVNetName::Format("%s%s", FXHostPrefixes::EnginePrefix(styles).c_str(), FXGlobalTapTempoProtocol::cName);
}

sFontStyle cFXTapDelayControls::DisplayFont(tFont font) const
{
    const sFontStyle& style = mPanel->Context().Styles().FXFonts()->*font;
    // Only the colour is replaced; the font itself still comes from the style.
    return mDesign.mValueColour != nullptr ? sFontStyle(style.mFont, mDesign.mValueColour) : style;
}

cValueWidgetBase* cFXTapDelayControls::MakeDisplay(bool fourFigure)
{
    cFXImages* images = mPanel->Context().mImages;
    sValueWidgetImages* boxes = images != nullptr ? (images->*mDesign.mTapImages)() : nullptr;
    cValueWidgetBase* display = nullptr;
    // Both kinds are used through cValueWidgetBase from here on, so the taps and the binding need
    // not know which one a design chose.
    if (fourFigure)
    {
        auto* figures = new cFX4FigureValueWidget(DisplayFont(mDesign.mValueFont), boxes, mPanel);
        figures->SetTwinTextAlignment(cUIUtility::eAlignment(2), 6);
        display = figures;
    }
    else
        display = new cValueWidget(DisplayFont(mDesign.mValueFont), DisplayFont(mDesign.mUnitsFont), boxes, mPanel);
    display->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed, QSizePolicy::DefaultType));
    // A tap is measured between two presses, and ConnectionChanged disarms the slot when the
    // connection goes, so the second press must not be the one that ends the connection.
    display->SetDontToggleConnection(true);
    // Makes the display report the press times that CreateComponents connects to the panel's tap
    // slots.
    display->SetReportMousePressTimes(true);
    display->SetMouseMoveControlEnabled(false);
    return display;
}

cFXTapNoteWidget* cFXTapDelayControls::MakeSelector(tNotes images)
{
    cFXImages* catalogue = mPanel->Context().mImages;
    auto* selector = new cFXTapNoteWidget(mPanel);
    selector->Init(catalogue != nullptr ? (catalogue->*images)() : nullptr, false);
    return selector;
}

// Has to come before LayoutComponents and CreateControls, which walk the lists and pointers filled
// here. The design's switch table must name a switch for each of the link, global lock, BPM mode
// and note mode roles, because ControlsState reads all four without a null check.
void cFXTapDelayControls::CreateComponents()
{
    using namespace FXTapDelayControls;
    cFXGUIFontManager* fonts = mPanel->Context().Styles().FXFonts();
    cFXImages* images = mPanel->Context().mImages;
    mReceivePointDisplay = FXControlUnitParts::MakeReceivePointDisplay(mPanel, fonts->*mDesign.mNameFont);
    mLayout.append({mReceivePointDisplay, mDesign.mNameRect});
    // The scroller's driver comes back through the last argument and is kept in mLibraryDriver.
    mLibraryScroller = FXControlUnitParts::MakeLibraryScroller(mPanel, fonts->*mDesign.mLibraryFont, &mLibraryDriver);
    mLayout.append({mLibraryScroller, mDesign.mLibraryRect});
    FXControlUnitParts::KeepNamesWhole(mReceivePointDisplay, fonts->*mDesign.mNameFont, mLibraryScroller,
                                       fonts->*mDesign.mLibraryFont);

    // A label is either written words or a picture, and goes into the list of the mode it belongs
    // to, which ControlsState later shows or hides as a whole.
    for (int i = 0; i < mDesign.mNumberOfLabels; ++i)
    {
        const sLabel& row = mDesign.mLabels[i];
        QWidget* label = nullptr;
        QRect place = row.mRect;
        if (row.mWords != nullptr)
        {
            const sFontStyle& style = fonts->*mDesign.mLibraryFont;
            auto* words = new cTextDisplay(QString::fromLatin1(row.mWords), style, mPanel);
            words->SetAlignment(Qt::AlignCenter);
            // Only the copy of the rectangle that goes into mLayout grows; the design table is
            // left as it is.
            place = FXTapDelayControls::Holding(row.mRect, style, words->GetText());
            label = words;
        }
        else
        {
            auto* picture = new cImageWidget(mPanel);
            if (images != nullptr)
                picture->SetImage((images->*row.mImage)(), cImageWidget::SCALE_MODE_STRETCH);
            label = picture;
        }
        (row.mMode == LABEL_MS_MODE ? mMsModeLabels : mBPMModeLabels).append(label);
        mLayout.append({label, place});
    }
    for (int i = 0; i < mDesign.mNumberOfRotaries; ++i)
    {
        auto* rotary = new cRotaryWidget(mPanel);
        if (images != nullptr)
            rotary->SetAffinePotImages((images->*mDesign.mRotaries[i].mKnob)(), false);
        mRotaries.append(rotary);
        mLayout.append({rotary, mDesign.mRotaries[i].mRect});
    }
    for (int i = 0; i < mDesign.mNumberOfSwitches; ++i)
    {
        const sSwitch& row = mDesign.mSwitches[i];
        auto* control = new cUserControlSwitch(images != nullptr ? (images->*row.mImages)() : nullptr, mPanel);
        if (row.mInverted)
            control->SetInverted(true);
        if (row.mInsets[0] != 0 || row.mInsets[1] != 0 || row.mInsets[2] != 0 || row.mInsets[3] != 0)
        {
            // Design-space insets, scaled like the rectangles.
            const QRect topLeft = cFXGUIIdentity::GetResizedRect(0, 0, row.mInsets[3], row.mInsets[0]);
            // Two insets travel as the width and height of one rectangle, so that they get the
            // same scaling as the widgets. Insets of 4, 6, 8, 10 (top, right, bottom, left) give
            // rectangles of 10 by 4 and 6 by 8, and at half scale the offsets become 2, 3, 4, 5.
            const QRect bottomRight = cFXGUIIdentity::GetResizedRect(0, 0, row.mInsets[1], row.mInsets[2]);
            control->SetOffsets(topLeft.height(), bottomRight.width(), bottomRight.height(), topLeft.width());
        }
        mSwitches.append(control);
        mLayout.append({control, row.mRect});
        // Remembers the switches that ControlsState reads. If two rows had the same role, the
        // later one would be kept.
        switch (row.mRole)
        {
        case SWITCH_LINK:
            mLink = control;
            break;
        case SWITCH_GLOBAL_LOCK:
            mGlobalLock = control;
            break;
        case SWITCH_BPM_MODE:
            mBPMMode = control;
            break;
        case SWITCH_NOTE_MODE:
            mNoteMode = control;
            break;
        case SWITCH_OTHER:
            break;
        }
    }

    // Indexed by eTap, so the order here and in the connection table below must follow that enum.
    // The slots are looked up by name at run time: a panel lacking one still compiles, and the
    // connection merely fails.
    static const char* const cPressSlots[cNumberOfTaps] = {
        SLOT(LeftTapPressed(long)),      SLOT(LeftLinkedTapPressed(long)), SLOT(RightTapPressed(long)),
        SLOT(BPMTapPressed(long)),       SLOT(GlobalLeftTapPressed(long)), SLOT(GlobalRightTapPressed(long)),
        SLOT(GlobalBPMTapPressed(long)),
    };
    static const char* const cConnectionSlots[cNumberOfTaps] = {
        SLOT(LeftTapConnectionChanged(bool)),       SLOT(LeftLinkedTapConnectionChanged(bool)),
        SLOT(RightTapConnectionChanged(bool)),      SLOT(BPMTapConnectionChanged(bool)),
        SLOT(GlobalLeftTapConnectionChanged(bool)), SLOT(GlobalRightTapConnectionChanged(bool)),
        SLOT(GlobalBPMTapConnectionChanged(bool)),
    };
    for (int tap = 0; tap < cNumberOfTaps; ++tap)
    {
        // The BPM displays show a tempo: never four figures.
        const bool fourFigure = mDesign.mFourFigureDisplays && tap != TAP_BPM && tap != TAP_GLOBAL_BPM;
        mDisplays[tap] = MakeDisplay(fourFigure);
        // Starts each display unarmed, so its first press opens a measure instead of closing an
        // old one.
        mSlots[tap] = sTapSlot();
        mLayout.append({mDisplays[tap], mDesign.mTapRects[tap]});
    }
    for (int tap = 0; tap < cNumberOfTaps; ++tap)
    {
        QObject::connect(mDisplays[tap], SIGNAL(MousePressTime(long)), mPanel, cPressSlots[tap]);
        QObject::connect(mDisplays[tap], SIGNAL(ConnectionChanged(bool)), mPanel, cConnectionSlots[tap]);
    }

    for (int side = 0; side < cNumberOfSides; ++side)
    {
        mFractions[side] = MakeSelector(mDesign.mFractionImages);
        // The fraction and note selectors of a side share one rectangle, and so do the linked and
        // right ones. They lie on top of each other until ControlsState leaves one visible in each
        // place.
        mLayout.append({mFractions[side], mDesign.mSelectorRects[side == SIDE_LEFT ? 0 : 1]});
    }
    for (int side = 0; side < cNumberOfSides; ++side)
    {
        mNotes[side] = MakeSelector(mDesign.mNoteImages);
        mLayout.append({mNotes[side], mDesign.mSelectorRects[side == SIDE_LEFT ? 0 : 1]});
    }

    static const char* const cMeterNames[2] = {"%s %d Left Tap Meter", "%s %d Right Tap Meter"};
    for (int side = 0; side < 2; ++side)
    {
        auto* meter = new cMeterWidget(mPanel);
        meter->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
        meter->SetStepped(1, cTapMeterThreshold, cBasicMeterWidget::eAlignment(0));
        meter->Init(cMeterBottom, cMeterTop, cMeterWidget::METER_STYLE_DEFAULT,
                    images != nullptr ? (images->*mDesign.mMeterImages)() : nullptr, cScaleOffset);
        const std::string name = FXControlUnitParts::UnitName(cMeterNames[side], mPanel);
        // The left meter takes type 31 and the right one 32, so the loop order must stay left,
        // then right.
        FXControlUnitParts::LinkMeter(mPanel, meter, name.c_str(), eMeterType(31 + side))
            ->SetAttackAndDecayStep(cMeterAttack, cMeterDecay);
        mMeters[side] = meter;
        mLayout.append({meter, mDesign.mMeterRects[side]});
    }

    // Queued, so the panel's slot runs from the event loop after the switch has finished its own
    // change. ControlsState reads the current states then, so several quick changes still end in
    // the right picture.
    for (cUserControlSwitch* mode : {mGlobalLock, mBPMMode, mNoteMode, mLink})
        QObject::connect(mode, SIGNAL(StateChangedSignal(UBYTE)), mPanel, SLOT(ControlsState()), Qt::QueuedConnection);
    // Gives the face a consistent look from the switches' initial states, before any of them has
    // been bound or changed.
    ControlsState();
}

// Each call works from the unscaled rectangles in mLayout, so laying out again does not pile up
// rounding.
void cFXTapDelayControls::LayoutComponents()
{
    for (const auto& placed : mLayout)
        placed.first->setGeometry(FXTapDelayControls::Resized(placed.second));
}

// The unit's own wrappers have to be made before the global ones, because the global displays show
// their value interpreters.
void cFXTapDelayControls::CreateControls()
{
    using namespace FXTapDelayControls;
    using FXControlUnitParts::sBinding;
    for (int i = 0; i < mDesign.mNumberOfRotaries; ++i)
        mRotaryWrappers.append(FXControlUnitParts::BindRotary(mPanel, mDesign.mRotaries[i].mCC, mRotaries[i]));

    // The own displays: left, linked, BPM, right.
    struct sOwnDisplay
    {
        eTap mTap;
        UWORD mCC;
        UWORD mNumber;
        bool mBPM;
    };
    // Left, linked and BPM control the same parameter, cc 0, and right controls cc 1. The numbers
    // 1, 49, 50 and 2 tell the four controls apart.
    const sOwnDisplay own[] = {
        {TAP_LEFT, 0, 1, false},
        {TAP_LINKED, 0, 1 + cLinkedNumber, false},
        {TAP_BPM, 0, cBPMDisplayNumber, true},
        {TAP_RIGHT, 1, 2, false},
    };
    for (const sOwnDisplay& row : own)
    {
        sBinding binding;
        binding.mNumber = row.mNumber;
        binding.mFormat = row.mBPM ? IFX_FORMAT_BPM : mDesign.mMsFormat;
        binding.mKind = cUserControl::DELTA;
        mWrappers[row.mTap] = FXControlUnitParts::Bind(mPanel, row.mCC, mDisplays[row.mTap], binding);
    }
    FitTempo(mDisplays[TAP_BPM]);
    mDisplays[TAP_LEFT]->ConnectToValueInterpreter(mWrappers[TAP_LEFT]->GetValueInterpreter());
    // The linked display reads the left wrapper's interpreter rather than its own, since it stands
    // for the same delay.
    mDisplays[TAP_LINKED]->ConnectToValueInterpreter(mWrappers[TAP_LEFT]->GetValueInterpreter());
    mDisplays[TAP_BPM]->ConnectToValueInterpreter(mWrappers[TAP_BPM]->GetValueInterpreter());
    mDisplays[TAP_RIGHT]->ConnectToValueInterpreter(mWrappers[TAP_RIGHT]->GetValueInterpreter());
    // A new delay, whether tapped here or set elsewhere, reaches the note selectors by this
    // signal.
    QObject::connect(mWrappers[TAP_BPM]->GetValueInterpreter(), SIGNAL(ValueChanged()), mPanel, SLOT(BPMChanged()));

    for (int i = 0; i < mDesign.mNumberOfSwitches; ++i)
        mSwitchWrappers.append(FXControlUnitParts::BindSwitch(mPanel, mDesign.mSwitches[i].mCC, mSwitches[i]));

    for (int side = 0; side < cNumberOfSides; ++side)
    {
        // The linked selector takes the left parameter although it stands in the right one's
        // place.
        const UWORD cc = mDesign.mNoteCC[side == SIDE_RIGHT ? 1 : 0];
        const sIFXDSPParameterType type = FXControlUnitParts::ParameterType(mPanel, cc);
        const UWORD linked = side == SIDE_LINKED ? cLinkedNumber : 0;
        sBinding binding;
        binding.mNumber = UWORD(cc + 1 + linked);
        mNoteWrappers[side] = FXControlUnitParts::Bind(mPanel, cc, mNotes[side], binding);
        mNotes[side]->SetStateMapForLinearOffsetParam(type);
        binding.mNumber = UWORD(cc + 1 + cFractionNumber + linked);
        mFractionWrappers[side] = FXControlUnitParts::Bind(mPanel, cc, mFractions[side], binding);
        mFractions[side]->SetStateMapForLinearOffsetParam(type);
    }

    const std::string global = GlobalTapTempoName(mPanel->Context().Styles());
    const UWORD globalMs =
        ParameterFamily::Method(FXGlobalTapTempoProtocol::cFamilies, FXGlobalTapTempoProtocol::eGlobalMs, 0);
    // mTap is the display whose presses set the global tempo, and mShown is the unit's own display
    // whose value it shows. A global display therefore writes to the global parameter but reads
    // out this unit's delay.
    const struct
    {
        eTap mTap;
        eTap mShown;
        bool mBPM;
    } alternates[] = {
        {TAP_GLOBAL_LEFT, TAP_LEFT, false},
        {TAP_GLOBAL_RIGHT, TAP_RIGHT, false},
        {TAP_GLOBAL_BPM, TAP_BPM, true},
    };
    // Counts the rows for the control names: left is AltControl 1, right 2 and BPM 3. Reordering
    // the rows would rename the controls.
    int number = 1;
    for (const auto& row : alternates)
    {
        const std::string name = FormatObjectName("%s %d AltControl %d", mPanel->GetControlUnitName(),
                                                  int(mPanel->GetFXUnit()->GetFXUnitNumber()) + 1, number++);
        auto* wrapper = new cUserControlDriverWrapper(
            sFXCCFormat::GetKVCCFormat(row.mBPM ? IFX_FORMAT_BPM : mDesign.mMsFormat), mDisplays[row.mTap],
            name.c_str(), cFXTapUtility::GetGlobalMsMin(), cFXTapUtility::GetGlobalMsMax(), false,
            FXControlUnitParts::ControllerManager(mPanel), cUserControl::DELTA);
        wrapper->Link(ParameterLink::AtMethod(global.c_str(), globalMs), 0, true);
        // Tap finds the global wrapper here, just as it finds the unit's own ones.
        mWrappers[row.mTap] = wrapper;
        mDisplays[row.mTap]->ConnectToValueInterpreter(mWrappers[row.mShown]->GetValueInterpreter());
        if (row.mBPM)
            FitTempo(mDisplays[row.mTap]);
    }
}

void cFXTapDelayControls::FitTempo(cValueWidgetBase* display) const
{
    // Every tempo of the delay's range, 23 to 12000 BPM, whole in the box.
    const sIFXDSPParameterType range = FXControlUnitParts::ParameterType(mPanel, 0);
    FXControlUnitParts::FitReadout(display, DisplayFont(mDesign.mValueFont), DisplayFont(mDesign.mUnitsFont),
                                   sFXCCFormat::GetKVCCFormat(IFX_FORMAT_BPM), range.mMin, range.mMax);
}

// The BPM tap is checked against the left delay's range, because what is posted is the interval in
// milliseconds and not a tempo.
sIFXDSPParameterType cFXTapDelayControls::TapRange(eTap tap) const
{
    switch (tap)
    {
    case TAP_LEFT:
    case TAP_LINKED:
    case TAP_BPM:
        return FXControlUnitParts::ParameterType(mPanel, 0);
    case TAP_RIGHT:
        return FXControlUnitParts::ParameterType(mPanel, 1);
    default:
    {
        // Only the two limits are filled in; the other fields stay zero and carry no meaning for
        // the caller.
        sIFXDSPParameterType global = {};
        global.mMin = cFXTapUtility::GetGlobalMsMin();
        global.mMax = cFXTapUtility::GetGlobalMsMax();
        return global;
    }
    }
}

void cFXTapDelayControls::Tap(eTap tap, qint64 stamp)
{
    sTapSlot& slot = mSlots[tap];
    // The first press has nothing to be measured against, so it only leaves its time behind.
    if (!slot.mArmed)
    {
        slot.mLastTap = stamp;
        slot.mArmed = true;
        return;
    }
    qint64 interval = stamp - slot.mLastTap;
    // Moved on before the range check, so a rejected press still starts the next measure. After a
    // long pause the first press is dropped and the second one counts from it.
    slot.mLastTap = stamp;
    const sIFXDSPParameterType range = TapRange(tap);
    // With a longest delay of 1000 ms, a tap of 1150 ms is taken as 1000, while one of 1250 ms is
    // beyond the tolerance and is dropped below.
    if (interval > range.mMax && double(range.mMax) * cSlowTapTolerance >= double(interval))
        interval = range.mMax;
    // Also drops presses that come before CreateControls has made the tap's wrapper.
    if (interval < range.mMin || interval > range.mMax || mWrappers[tap] == nullptr)
        return;
    // Held until the function returns, so the post runs under the lock.
    cSyscallPollLocker lock;
    mWrappers[tap]->PostContinuousControllerValue(UWORD(interval));
}

void cFXTapDelayControls::ConnectionChanged(eTap tap, bool connected)
{
    // Gaining a connection changes nothing; after a loss the next press counts as a first one.
    if (!connected)
        mSlots[tap].mArmed = false;
}

void cFXTapDelayControls::ControlsState()
{
    // Released before anything is hidden, so that a control which is about to vanish does not keep
    // its external connection. A tap display that loses its connection here has to be tapped twice
    // again.
    cUserControl* const released[] = {
        mDisplays[TAP_LEFT],         mDisplays[TAP_LINKED], mDisplays[TAP_RIGHT],      mDisplays[TAP_GLOBAL_LEFT],
        mDisplays[TAP_GLOBAL_RIGHT], mDisplays[TAP_BPM],    mDisplays[TAP_GLOBAL_BPM], mNotes[SIDE_LEFT],
        mNotes[SIDE_LINKED],         mNotes[SIDE_RIGHT],    mFractions[SIDE_LEFT],     mFractions[SIDE_LINKED],
        mFractions[SIDE_RIGHT],
    };
    for (cUserControl* control : released)
        if (control != nullptr)
            control->PublicRequestDisconnection();

    const bool bpmMode = mBPMMode->GetCurrentState() != 0;
    const bool linked = mLink->GetCurrentState() != 0;
    const bool locked = mGlobalLock->GetCurrentState() != 0;
    const bool notes = mNoteMode->GetCurrentState() != 0;

    for (QWidget* label : mMsModeLabels)
        label->setVisible(!bpmMode);
    for (QWidget* label : mBPMModeLabels)
        label->setVisible(bpmMode);
    // The choice between notes and fractions matters only while the selectors are shown.
    mNoteMode->setVisible(bpmMode);

    // BPM mode shows one display, the unit's own or the global one. Ms mode shows two: both global
    // ones when locked, otherwise left with linked or left with right. The link switch thus has no
    // effect on the displays in BPM mode or under the lock.
    mDisplays[TAP_BPM]->setVisible(bpmMode && !locked);
    mDisplays[TAP_GLOBAL_BPM]->setVisible(bpmMode && locked);
    mDisplays[TAP_GLOBAL_LEFT]->setVisible(!bpmMode && locked);
    mDisplays[TAP_GLOBAL_RIGHT]->setVisible(!bpmMode && locked);
    const bool ownTaps = !bpmMode && !locked;
    mDisplays[TAP_LEFT]->setVisible(ownTaps);
    mDisplays[TAP_LINKED]->setVisible(ownTaps && linked);
    mDisplays[TAP_RIGHT]->setVisible(ownTaps && !linked);

    // Pass 0 handles the fractions and pass 1 the notes. In BPM mode just one pass finds its kind
    // chosen, and in ms mode neither does, so both sets are hidden. The global lock plays no part
    // here.
    for (int useNotes = 0; useNotes < 2; ++useNotes)
    {
        cFXTapNoteWidget* const* selectors = useNotes != 0 ? mNotes : mFractions;
        const bool shown = bpmMode && notes == (useNotes != 0);
        selectors[SIDE_LEFT]->setVisible(shown);
        selectors[SIDE_LINKED]->setVisible(shown && linked);
        selectors[SIDE_RIGHT]->setVisible(shown && !linked);
    }
}

// Needs the BPM wrapper, so it must not be called before CreateControls, which makes the
// connection that leads here.
void cFXTapDelayControls::BPMChanged(cFXTapNoteWidget* const (&order)[2 * cNumberOfSides])
{
    cKVCCValueInterpreterQObject* interpreter = mWrappers[TAP_BPM]->GetValueInterpreter();
    if (interpreter == nullptr)
        return;
    // The interpreter holds milliseconds even for the BPM display, so the tempo is worked out once
    // and given to hidden selectors as well, which are then up to date when a switch shows them.
    const UWORD bpm = cFXTapUtility::MsToBPMQuaterNote(interpreter->GetValue());
    for (cFXTapNoteWidget* selector : order)
        selector->SetBPM(bpm);
}
