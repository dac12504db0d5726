/*
 * Builds and runs the controls of a two-sided delay unit on a panel: rotaries, mode and link
 * switches, and for each side an endless rotary, a tap button and a meter. CreateComponents makes
 * the widgets, LayoutComponents places them, and CreateControls binds them to the program's
 * parameters through mWrappers, which ResetControlUnit, Step and Tap then use. Turns of an endless
 * rotary and taps on a button both end as a new time word posted through that side's wrapper. Link
 * takes the right side's time controls out of use while the switch is on. Calls that touch the
 * drivers or post a value hold the cSyscallPollLocker.
 */
#include "ZEMCommon/TouchScreen/FXUnits/FXLinkedDelayControls.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cInfiniteDeltaDriver.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Faders/cInfiniteRotaryWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "ZEMCommon/cFXTapUtility.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QThread>

#include <cmath>
#include <iterator>

namespace FXLinkedDelayControls
{
const GAIN cTapMeterThreshold[1] = {cFXTapUtility::GetGlobalTapMeterOnThreshold()};
constexpr GAIN cMeterBottom = -12288;
constexpr GAIN cMeterTop = 0;
constexpr GAIN cScaleOffset = 4608;
// Both step sizes are larger than the 12288 units between cMeterBottom and cMeterTop, so a single
// step can carry the meter across its whole scale.
constexpr GAIN cMeterAttack = 32767;
constexpr GAIN cMeterDecay = -32767;
// The project's regular styles (index = style number - 1).
constexpr int cRegular13 = 10;
constexpr int cRegular16 = 14;

// Each control where its label is on the panel's face.
constexpr QRect FacePlace(int control)
{
    // Constexpr, so the rectangles below are worked out at compile time from the panel face's own
    // table and follow any change made there.
    return FXPanelFaces::cLinkedDelay[control].Rect();
}
// The position in this list is the place on the face and the value is the parameter number: the
// fifth rotary stands at place 4 but drives parameter 8. Reordering the list moves controls on the
// panel; the assertion below checks only its length.
constexpr UWORD cRotaryCCs[] = {0, 1, 2, 3, 8, 9};
static_assert(int(std::size(cRotaryCCs)) == FXPanelFaces::cLinkedDelayRotaries, "one face place per rotary");
constexpr QRect cModeRect = FacePlace(FXPanelFaces::cLinkedDelayMode);
constexpr QRect cLinkRect = FacePlace(FXPanelFaces::cLinkedDelayLink);
// The two sides must be neighbours in the face's table, left first, because the right one is found
// by adding 1. The meters rely on the same order.
constexpr QRect cEndlessRects[] = {FacePlace(FXPanelFaces::cLinkedDelayEndless),
                                   FacePlace(FXPanelFaces::cLinkedDelayEndless + 1)};
constexpr QRect cMeterRects[] = {FacePlace(FXPanelFaces::cLinkedDelayMeters),
                                 FacePlace(FXPanelFaces::cLinkedDelayMeters + 1)};
constexpr QRect cNameRect(278, 56, 233, 20);

} // namespace FXLinkedDelayControls

// Before C++17 a static constexpr array that is indexed at run time needs this definition outside
// the class. The values themselves stand in the class.
constexpr UWORD cFXLinkedDelayControls::cTimeCC[];

cFXLinkedDelayControls::cFXLinkedDelayControls(cFXControlUnitBase* panel, cDeltaChangeListener* listener,
                                               const sDesign& design)
    : mPanel(panel)
    , mListener(listener)
    , mDesign(design)
{
}

cFXLinkedDelayControls::~cFXLinkedDelayControls()
{
    // The endless rotaries must still exist here, since the listener is taken off them before the
    // drivers go.
    DeleteDeltaDrivers();
}

// Undoes the driver and listener part of CreateControls. A side without a rotary is passed over,
// and deleting a null driver does nothing, so this also works when the controls were never
// created.
void cFXLinkedDelayControls::DeleteDeltaDrivers()
{
    cSyscallPollLocker lock;
    for (int side = 0; side < cNumberOfSides; ++side)
    {
        if (mEndless[side] != nullptr)
            mEndless[side]->StopListeningToDeltaChanges(mListener);
        delete mDeltaDrivers[side];
        // Cleared so that a second call, such as the destructor's, doesn't delete the same driver
        // again.
        mDeltaDrivers[side] = nullptr;
    }
}

void cFXLinkedDelayControls::Place(QWidget* widget, const QRect& rect)
{
    // A scaled design sets position and size together. Otherwise only the position changes, and
    // the widget keeps the size it was given when it was created.
    if (mDesign.mScaled)
        widget->setGeometry(cFXGUIIdentity::GetResizedRect(rect.x(), rect.y(), rect.width(), rect.height()));
    else
        widget->move(rect.topLeft());
}

// Gives the pictures for an endless rotary at the size its place has on screen. The result is
// either the shared original or a copy owned by mScaledEndlessPictures, so callers must not delete
// it.
sAffinePotImages* cFXLinkedDelayControls::EndlessImages(const QRect& place)
{
    sAffinePotImages* own = mEndlessPictures;
    if (own == nullptr || !mDesign.mScaled || own->mBaseImageOff.isNull())
        return own;
    const QSize size = cFXGUIIdentity::GetResizedRect(place.x(), place.y(), place.width(), place.height()).size();
    // An empty target would scale the pictures away to nothing, so the original serves there as
    // well as when the size already fits.
    if (size == own->mBaseImageOff.size() || size.isEmpty())
        return own;
    // Copies are kept by size, so two sides of equal size share one set and a repeated layout
    // scales nothing again. They sit behind unique_ptr, so pointers already handed to widgets stay
    // valid when the vector grows.
    for (const std::unique_ptr<sAffinePotImages>& made : mScaledEndlessPictures)
        if (made->mBaseImageOff.size() == size)
            return made.get();
    // The factors come from the off picture and apply to every picture and inset. From 100 x 100
    // to 150 x 120 they are 1.5 and 1.2, so insets of 10 and 10 become 15 and 12. Steps and angles
    // don't depend on size and are passed on unchanged.
    const double across = double(size.width()) / own->mBaseImageOff.width();
    const double down = double(size.height()) / own->mBaseImageOff.height();
    const auto scaled = [across, down](const QImage& image) {
        return image.isNull() ? image
                              : image.scaled(qRound(image.width() * across), qRound(image.height() * down),
                                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    mScaledEndlessPictures.push_back(std::make_unique<sAffinePotImages>(
        scaled(own->mBaseImageOff), scaled(own->mBaseImageOn), scaled(own->mBaseImageDisabled),
        scaled(own->mPointerImage), own->mSteps, own->mStartRotation, quint16(qRound(own->mHorizontalInset * across)),
        quint16(qRound(own->mVerticalInset * down)), own->mDegreesPerStep));
    return mScaledEndlessPictures.back().get();
}

// Has to run before the layout, the binding and the reset, which use these widgets without
// checking them for null. When the context has no images the widgets are still made, only without
// pictures.
void cFXLinkedDelayControls::CreateComponents()
{
    using namespace FXLinkedDelayControls;
    cFXGUIFontManager* fonts = mPanel->Context().Styles().FXFonts();
    cProjectFontManager* project = mPanel->Context().Styles().ProjectFonts();
    cFXImages* images = mPanel->Context().mImages;
    mReceivePointDisplay = FXControlUnitParts::MakeReceivePointDisplay(mPanel, fonts->mDelayNameStyle);
    // The program's name in the input name's light grey: the regular
    // style's dark grey all but vanishes into the face's.
    const sFontStyle library(project->mStyles[cRegular16].mFont, fonts->mDelayNameStyle.mColour);
    mLibraryScroller = FXControlUnitParts::MakeLibraryScroller(mPanel, library, &mLibraryDriver);
    FXControlUnitParts::KeepNamesWhole(mReceivePointDisplay, fonts->mDelayNameStyle, mLibraryScroller, library);
    for (UWORD cc : cRotaryCCs)
    {
        auto* rotary = new cRotaryWidget(mPanel);
        if (images != nullptr)
            rotary->SetAffinePotImages(images->GetDigitalDelayTFTControlAffinePot(), !mDesign.mScaled);
        // Stored by parameter number, not by place, so CreateControls and ResetControlUnit can
        // index mRotaries directly with cc.
        mRotaries[cc] = rotary;
    }
    mModeSwitch = new cUserControlSwitch(images != nullptr ? images->GetDigitalDelayScatterSwitch() : nullptr, mPanel);
    if (!mDesign.mScaled)
        mModeSwitch->setFixedSize(cModeRect.size());
    // The switch is hidden rather than left out, because the layout, the binding and the reset all
    // still use it.
    if (!mDesign.mModeShown)
        mModeSwitch->hide();
    // Must be set before the loop below, as EndlessImages reads it.
    mEndlessPictures = images != nullptr ? images->GetDigitalDelayTFTControlAffineRotary() : nullptr;
    for (int side = 0; side < cNumberOfSides; ++side)
        mEndless[side] = new cInfiniteRotaryWidget(EndlessImages(cEndlessRects[side]), true, mPanel);
    mLinkSwitch = new cUserControlSwitch(images != nullptr ? images->GetDigitalDelayLinkSwitch() : nullptr, mPanel);
    if (!mDesign.mScaled)
        mLinkSwitch->setFixedSize(cLinkRect.size());

    // These slots belong to the panel, not to this class. Qt matches them by text at run time, so
    // a renamed slot or changed argument still compiles, and the connection then fails with only a
    // warning.
    static const char* const cTapSlots[cNumberOfSides] = {SLOT(LeftTapPressed(long)), SLOT(RightTapPressed(long))};
    for (int side = 0; side < cNumberOfSides; ++side)
    {
        auto* button = new cValueWidget(project->mStyles[mDesign.mValueStyle], project->mStyles[cRegular13],
                                        images != nullptr ? images->GetDigitalDelayTapImages() : nullptr, mPanel);
        if (!mDesign.mTapDrag)
            button->SetMouseMoveControlEnabled(false);
        if (!mDesign.mScaled)
            button->setFixedSize(mDesign.mTapRects[side].size());
        button->ConnectTextDisplayToExternalControlState();
        button->SetDontToggleConnection(true);
        button->SetReportMousePressTimes(true);
        mTapButtons[side] = button;
    }
    // Forgets earlier taps, so the first press on a newly made button only starts a measurement.
    for (sTapState& tap : mTaps)
        tap = sTapState();
    for (int side = 0; side < cNumberOfSides; ++side)
        QObject::connect(mTapButtons[side], SIGNAL(MousePressTime(long)), mPanel, cTapSlots[side]);

    static const char* const cMeterNames[cNumberOfSides] = {"%s %d Left Tap Meter", "%s %d Right Tap Meter"};
    for (int side = 0; side < cNumberOfSides; ++side)
    {
        auto* meter = new cMeterWidget(mPanel);
        meter->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
        meter->SetStepped(1, cTapMeterThreshold, cBasicMeterWidget::eAlignment(0));
        meter->Init(cMeterBottom, cMeterTop, cMeterWidget::METER_STYLE_DEFAULT,
                    images != nullptr ? images->GetDigitalDelayMeterImages() : nullptr, cScaleOffset);
        if (!mDesign.mScaled)
            meter->setFixedSize(cMeterRects[side].size());
        const std::string name = FXControlUnitParts::UnitName(cMeterNames[side], mPanel);
        // The meter type follows the side: 31 for side 0 and 32 for side 1.
        FXControlUnitParts::LinkMeter(mPanel, meter, name.c_str(), eMeterType(31 + side))
            ->SetAttackAndDecayStep(cMeterAttack, cMeterDecay);
        mMeters[side] = meter;
    }
    // The receive point's name stands across the tap buttons' tops: it is
    // drawn over them, and a press on it reaches the button beneath.
    mReceivePointDisplay->raise();
    mReceivePointDisplay->setAttribute(Qt::WA_TransparentForMouseEvents);
    QObject::connect(mLinkSwitch, SIGNAL(StateChangedSignal(UBYTE)), mPanel, SLOT(LinkSwitch(UBYTE)),
                     Qt::QueuedConnection);
    // Connecting sends no signal, so the switch's present state is applied by hand. This must stay
    // after the loops above, because Link uses the right side's rotary, button and meter.
    Link(mLinkSwitch->GetCurrentState());
}

void cFXLinkedDelayControls::LayoutComponents()
{
    using namespace FXLinkedDelayControls;
    // The two text fields get position and size in both kinds of design, whereas Place only moves
    // a widget in an unscaled one.
    const auto rect = [this](const QRect& r) {
        return mDesign.mScaled ? cFXGUIIdentity::GetResizedRect(r.x(), r.y(), r.width(), r.height()) : r;
    };
    mReceivePointDisplay->setGeometry(rect(cNameRect));
    mLibraryScroller->setGeometry(rect(mDesign.mLibraryRect));
    for (int i = 0; i < int(std::size(cRotaryCCs)); ++i)
        Place(mRotaries[cRotaryCCs[i]], FacePlace(i));
    Place(mModeSwitch, cModeRect);
    Place(mLinkSwitch, cLinkRect);
    for (int side = 0; side < cNumberOfSides; ++side)
    {
        sAffinePotImages* endless = EndlessImages(cEndlessRects[side]);
        // The size on screen may have changed since the rotary was made, so it is set up again
        // with fitting pictures, but only when its size really differs from theirs.
        if (endless != nullptr && mEndless[side]->size() != endless->mBaseImageOff.size())
            mEndless[side]->Init(endless, true);
        Place(mEndless[side], cEndlessRects[side]);
        Place(mTapButtons[side], mDesign.mTapRects[side]);
        Place(mMeters[side], cMeterRects[side]);
    }
}

// Gives each parameter one wrapper in mWrappers. Switches and plain rotaries need nothing more; a
// time parameter is bound to its side's tap button and also gets a delta driver for the endless
// rotary.
void cFXLinkedDelayControls::CreateControls()
{
    using namespace FXLinkedDelayControls;
    const eIFXDSPProgType program = mPanel->GetFXUnit()->GetIFXDSPProgType();
    static const char* const cDriverNames[cNumberOfSides] = {"%s %d DelayLeftDeltaDriver",
                                                             "%s %d DelayRightDeltaDriver"};
    for (UWORD cc = 0; cc < cNumberOfParameters; ++cc)
    {
        if (cc == cModeCC || cc == cLinkCC)
        {
            mWrappers[cc] = FXControlUnitParts::BindSwitch(mPanel, cc, cc == cModeCC ? mModeSwitch : mLinkSwitch);
            continue;
        }
        // Minus one means that the parameter belongs to neither side's time and so has a plain
        // rotary.
        const int side = cc == cTimeCC[SIDE_LEFT] ? SIDE_LEFT : cc == cTimeCC[SIDE_RIGHT] ? SIDE_RIGHT : -1;
        if (side < 0)
        {
            mWrappers[cc] = FXControlUnitParts::BindRotary(mPanel, cc, mRotaries[cc]);
            continue;
        }
        mWrappers[cc] = FXControlUnitParts::BindRotary(mPanel, cc, mTapButtons[side], false);
        // The wrapper has to exist first, since the button shows the value through that wrapper's
        // interpreter.
        mTapButtons[side]->ConnectToValueInterpreter(mWrappers[cc]->GetValueInterpreter());
        const std::string name = FXControlUnitParts::UnitName(cDriverNames[side], mPanel);
        {
            cSyscallPollLocker lock;
            mDeltaDrivers[side] = new cInfiniteDeltaDriverQObject(mEndless[side], name.c_str(),
                                                                  FXControlUnitParts::ControllerManager(mPanel));
        }
        // A fixed parameter can't be changed in this program, so both ways of setting the time are
        // suspended from external control.
        if (cFXProgramDefine::GetIFXParameter(program, cc).IsFixed())
        {
            mTapButtons[side]->SetExternalControlSuspended(true);
            mEndless[side]->SetExternalControlSuspended(true);
        }
        // DeleteDeltaDrivers takes the same listener off again, so the two calls must stay paired.
        mEndless[side]->ListenToDeltaChanges(mListener);
    }
}

// Fits the existing controls to the unit's current program: value formats, switch states and which
// controls are suspended. It creates nothing and reads every entry of mWrappers, so CreateControls
// must have run.
void cFXLinkedDelayControls::ResetControlUnit()
{
    const eIFXDSPProgType program = mPanel->GetFXUnit()->GetIFXDSPProgType();
    for (UWORD cc = 0; cc < cNumberOfParameters; ++cc)
    {
        const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(program, cc);
        const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter);
        if (cKVCCValueInterpreterQObject* interpreter = mWrappers[cc]->GetValueInterpreter())
            interpreter->SetFormat(sFXCCFormat::GetKVCCFormat(type.mFormat));
        const bool suspended = parameter.IsFixed();
        if (cc == cModeCC || cc == cLinkCC)
            (cc == cModeCC ? mModeSwitch : mLinkSwitch)->SetStateMapForLinearOffsetParam(type);
        else if (cc == cTimeCC[SIDE_LEFT] || cc == cTimeCC[SIDE_RIGHT])
        {
            const int side = cc == cTimeCC[SIDE_LEFT] ? SIDE_LEFT : SIDE_RIGHT;
            mTapButtons[side]->SetExternalControlSuspended(suspended);
            mEndless[side]->SetExternalControlSuspended(suspended);
        }
        else
            mRotaries[cc]->SetExternalControlSuspended(suspended);
    }
}

// Moves a time word by delta milliseconds. The word is turned into time and back because equal
// steps in the word are not equal steps in time: 0.250 s with a delta of -10 becomes 0.240 s,
// wherever in the range it lies.
UWORD cFXLinkedDelayControls::SteppedWord(UWORD word, int delta, UWORD lower, UWORD upper)
{
    const double seconds = (UWORDToTime(word) * 1000.0 + double(delta)) / 1000.0;
    // Below the range's shortest time (and at or under no time at all, where
    // the logarithm has nothing to give) the shortest is taken.
    if (seconds < UWORDToTime(lower) || seconds <= 0.0)
        return lower;
    return cFXProgramDefine::RangeLimitValue(TimeToUWORD(seconds), lower, upper);
}

// Turns the milliseconds between two taps into a time word, or 0 when they give no usable time. An
// interval of 500 is converted as 0.5 s.
UWORD cFXLinkedDelayControls::TappedWord(qint64 interval, UWORD lower, UWORD upper)
{
    if (interval <= 0)
        return 0;
    UWORD word = TimeToUWORD(double(interval) / 1000.0);
    // A tap slightly too slow counts as the longest time instead of being lost. Were the tolerance
    // 1.25 and the upper limit 40000, a word of 50000 would become 40000 and 50001 would give 0. A
    // tap that is too fast gets no such allowance.
    if (word > upper && double(word) <= double(upper) * cSlowTapTolerance)
        word = upper;
    return word >= lower && word <= upper ? word : 0;
}

// Handles a turn of either endless rotary. A zero delta or a rotary that is neither side's is
// ignored.
void cFXLinkedDelayControls::Step(cInfiniteRotaryWidget* rotary, short delta)
{
    if (delta == 0)
        return;
    const int side = rotary == mEndless[SIDE_LEFT] ? SIDE_LEFT : rotary == mEndless[SIDE_RIGHT] ? SIDE_RIGHT : -1;
    if (side < 0)
        return;
    // Side and delta are captured by value because the call may run after Step has returned. The
    // current word is read only when it runs, so a queued step starts from the value at that
    // moment, not from the one at the time of the turn.
    const auto post = [this, side, delta] {
        const UWORD cc = cTimeCC[side];
        cUserControlDriverWrapper* wrapper = mWrappers[cc];
        cKVCCValueInterpreterQObject* interpreter = wrapper != nullptr ? wrapper->GetValueInterpreter() : nullptr;
        if (interpreter == nullptr)
            return;
        const sIFXDSPParameterType type = FXControlUnitParts::ParameterType(mPanel, cc);
        // Held over both the reading and the posting, so the new word is worked out and sent under
        // one lock.
        cSyscallPollLocker lock;
        wrapper->PostContinuousControllerValue(SteppedWord(interpreter->GetValue(), delta, type.mMin, type.mMax));
    };
    // A drag turns the rotary under its listener lock on the GUI thread,
    // while the message pump holds the dispatch lock before it takes that
    // lock: the GUI thread's post waits for the event loop. The pump's own
    // steps already hold the dispatch lock.
    if (QThread::currentThread() == mPanel->thread())
        QMetaObject::invokeMethod(mPanel, post, Qt::QueuedConnection);
    else
        post();
}

// Stamps are in milliseconds. Taps at 1000, 1500 and 1900 store the first, then post the words for
// 0.5 s and 0.4 s, if the range allows them: each tap is measured from the one before, with no
// averaging.
void cFXLinkedDelayControls::Tap(eSide side, qint64 stamp)
{
    sTapState& tap = mTaps[side];
    if (tap.mFirstTapSeen == 0)
    {
        tap.mLastTap = stamp;
        tap.mFirstTapSeen = 1;
        return;
    }
    const sIFXDSPParameterType type = FXControlUnitParts::ParameterType(mPanel, cTimeCC[side]);
    const UWORD word = TappedWord(stamp - tap.mLastTap, type.mMin, type.mMax);
    // Stored even when the interval is refused, so a tap after a long pause starts a new
    // measurement and the next one is timed from it.
    tap.mLastTap = stamp;
    if (word == 0)
        return;
    cSyscallPollLocker lock;
    mWrappers[cTimeCC[side]]->PostContinuousControllerValue(word);
}

// Any state but zero counts as linked. The left side is never touched here, so it stays usable
// either way.
void cFXLinkedDelayControls::Link(UBYTE state)
{
    const bool linked = state != 0;
    mEndless[SIDE_RIGHT]->setEnabled(!linked);
    // Disabling the widget stops input on the screen; external control is suspended separately, so
    // both calls are needed for the rotary and the button. The meter takes no input and is only
    // disabled.
    mEndless[SIDE_RIGHT]->SetExternalControlSuspended(linked);
    mTapButtons[SIDE_RIGHT]->setEnabled(!linked);
    mTapButtons[SIDE_RIGHT]->SetExternalControlSuspended(linked);
    mMeters[SIDE_RIGHT]->setEnabled(!linked);
}
