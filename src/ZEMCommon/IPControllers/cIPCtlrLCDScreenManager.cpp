/*
 * Keeps what an IP controller's LCD shows and sends each change to the linked screen as a
 * parameter message. Texts and widget types are stored per view, so a change to a view that is not
 * showing is kept and goes out when CurrentViewChanged sends that view whole. Outgoing data passes
 * through the one mOutMessage: a pack method fills it, then InformPacked sends it to the linked
 * objects or UpdateNewObject to a single new one, with no other packing in between. Turning a knob
 * puts its value on the screen without touching the stored view, and ActionTick sends the view's
 * own content again once a countdown ends.
 */
#include "ZEMCommon/IPControllers/cIPCtlrLCDScreenManager.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMCommon/IPControllers/cIPCtlrLCDScreenManagerUtility.h"
#include "ZEMCommon/IPControllers/cIPCtlrSoftContinuousController.h"
#include "ZEMCommon/SoftControls/cSoftControl.h"
#include "ZEMCommon/SoftControls/cSoftControlAssignmentHelpers.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace IPCtlrLCDScreen
{
// The array's size is deduced from the argument, so a long text is cut to tSize - 1 characters and
// still terminated; null becomes an empty text.
template<size_t tSize>
void CopyText(char (&destination)[tSize], const char* text)
{
    std::snprintf(destination, tSize, "%s", text ? text : "");
}

// The integer part of a scale value, held within lowest..highest.
int HoldWithin(double value, int lowest, int highest)
{
    // Written as a negation so that a NaN also gives the lowest value. Both limits are tested
    // before the cast, because converting a double outside the range of int is undefined.
    if (!(value > lowest))
        return lowest;
    if (value >= highest)
        return highest;
    return static_cast<int>(std::trunc(value));
}

bool IsLevelFunction(int function)
{
    return function >= eIPCtlrCCInputLevel && function <= eIPCtlrCCMatrixSendLevel;
}

// Links from the screen manager to its screen, with sync and without.
constexpr UWORD cSyncedScreenMethods[] = {4096, 4097, 4098, 4100, 4101, 4102, 4103, 4105, 4107, 4108};
constexpr UWORD cUnsyncedScreenMethods[] = {4099, 4106, 4104};
} // namespace IPCtlrLCDScreen

// Only stores the text, cut to the widget's size; nothing reaches the screen until the manager
// sends it.
void cLCDView::SetNorthTextWidgetText(const char* text)
{
    IPCtlrLCDScreen::CopyText(mNorthText, text);
}

void cLCDView::SetNorthButtonWidgetText(const char* text)
{
    IPCtlrLCDScreen::CopyText(mNorthButtonText, text);
}

void cLCDView::SetMidAreaText1(const char* text)
{
    IPCtlrLCDScreen::CopyText(mMidText1, text);
}

void cLCDView::SetMidAreaText2(const char* text)
{
    IPCtlrLCDScreen::CopyText(mMidText2, text);
}

void cLCDView::SetSouthTextWidgetText(const char* text)
{
    IPCtlrLCDScreen::CopyText(mSouthText, text);
}

void cLCDView::SetSouthButtonWidgetText(const char* text)
{
    IPCtlrLCDScreen::CopyText(mSouthButtonText, text);
}

cIPCtlrLCDScreenManager::cIPCtlrLCDScreenManager(const char* name, iIPCtlrSoftKnobOwner* owner)
    : cNetObject(name, cNumberOfParameters, true, false)
    , mOwner(owner)
{
    // Every view exists from here on, so the other methods use mViews without a null test.
    for (auto& view : mViews)
        view = std::make_unique<cLCDView>();
}

cIPCtlrLCDScreenManager::~cIPCtlrLCDScreenManager()
{
    // Done here while the views and the message still exist; members are destroyed before the base
    // class's destructor runs.
    Unregister();
}

// ---------------------------------------------------------------------------
// Scales

UBYTE cIPCtlrLCDScreenManager::FaderValue(UWORD value)
{
    if (value < cFaderBottom)
        return 0;
    // The fraction is cut, not rounded: half the span gives 127.5 and so 127, and 255 needs the
    // full span.
    return UBYTE(IPCtlrLCDScreen::HoldWithin((value - cFaderBottom) / cFaderSpan * 255.0, 0, 255));
}

UBYTE cIPCtlrLCDScreenManager::GainValue(UWORD value)
{
    // Subtracted as int, so a word below cGainBottom turns negative and is held at 0 instead of
    // wrapping to a high value.
    return UBYTE(IPCtlrLCDScreen::HoldWithin((int(value) - int(cGainBottom)) * cGainStep, 0, 255));
}

SBYTE cIPCtlrLCDScreenManager::PanValue(UWORD value)
{
    // The cut goes towards zero on both sides of the centre: word 0 gives 0.5 - 128 = -127.5 and
    // so -127.
    return SBYTE(IPCtlrLCDScreen::HoldWithin(value * cPanStep + 0.5 - 128.0, -128, 127));
}

UBYTE cIPCtlrLCDScreenManager::MeterValue(SWORD meter)
{
    if (meter < cMeterFloor)
        return 0;
    // Dividing by the negated floor puts a meter of 0 at 255 and one halfway to the floor at 127;
    // values above 0 are held at 255.
    return UBYTE(IPCtlrLCDScreen::HoldWithin((meter - cMeterFloor) / double(-cMeterFloor) * 255.0, 0, 255));
}

void cIPCtlrLCDScreenManager::LevelText(UWORD value, char* buffer, int size)
{
    // The off word is tested before the conversion, as it stands for no level at all; its text is
    // five characters wide like the numbers from "%5.1f".
    if (value == GAIN_WORD_OFF)
    {
        std::snprintf(buffer, size_t(size), "-Inf ");
        return;
    }
    // Tenths of a dB, cut towards zero; a hair either side of 0 dB reads 0.0.
    int tenths = UWORDToGain(value) * 10 / 256;
    // The gain counts in 1/256 dB: 51 gives 510 / 256 = 1 and reads 0.0, while 52 gives 2 and
    // reads 0.2. A reading of 0.1 or -0.1 therefore never appears.
    if (tenths > -2 && tenths <= 1)
        tenths = 0;
    std::snprintf(buffer, size_t(size), "%5.1f", tenths / 10.0);
}

// Shows the distance from the centre, so one step to the right reads "R    1". The three formats
// are six characters wide as long as the distance has at most two digits.
void cIPCtlrLCDScreenManager::PanText(UWORD value, char* buffer, int size)
{
    if (value > cPanCentre)
        std::snprintf(buffer, size_t(size), "R   %2u", unsigned(value - cPanCentre));
    else if (value < cPanCentre)
        std::snprintf(buffer, size_t(size), "L   %2u", unsigned(cPanCentre - value));
    else
        std::snprintf(buffer, size_t(size), "     0");
}

// ---------------------------------------------------------------------------
// Sending

void cIPCtlrLCDScreenManager::PackText(const char* text, int offset)
{
    const int length = int(std::strlen(text));
    // Counts the bytes left free before the text and the terminator after it: "Aux" at offset 1
    // needs 1 + 3 + 1 = 5. Callers fill the leading bytes afterwards, since the length is set
    // here.
    mOutMessage.SetLength(UWORD(offset + length + 1));
    mOutMessage.SetDataBufferString(offset, text);
}

// Four leading bytes, then the label. The colour is read from the control at this moment, and a
// null control counts as unlit.
void cIPCtlrLCDScreenManager::PackButton(const cSoftControl* control, eRGBLEDColours ledSent, const char* text)
{
    const eRGBLEDColours colour = control ? control->GetLEDColour() : eRGBLEDOff;
    PackText(text, 4);
    mOutMessage.SetDataBufferUBYTE(0, 1);
    mOutMessage.SetDataBufferUBYTE(1, eLCDButtonImageNone);
    mOutMessage.SetDataBufferUBYTE(2, UBYTE(cIPCtlrLCDScreenManagerUtility::LEDColourToButtonImage(colour)));
    // The lit state comes from the last LED change sent, not from the control's present colour.
    mOutMessage.SetDataBufferUBYTE(3, ledSent != eRGBLEDOff ? 1 : 0);
}

bool cIPCtlrLCDScreenManager::PackNorthWidget()
{
    const cLCDView& view = CurrentView();
    switch (view.GetNorthWidgetType())
    {
    case eLCDNorthText:
        PackText(view.GetNorthText(), 1);
        mOutMessage.SetDataBufferUBYTE(0, eLCDNorthText);
        return true;
    case eLCDNorthButton:
        PackButton(mUpperControl, mUpperLEDSent, view.GetNorthButtonText());
        return true;
    }
    // Reached only by a type without a case above; false keeps the caller from sending what an
    // earlier pack left in mOutMessage.
    KV_ERR("Unknown LCD North Widget Type");
    return false;
}

bool cIPCtlrLCDScreenManager::PackSouthWidget()
{
    const cLCDView& view = CurrentView();
    switch (view.GetSouthWidgetType())
    {
    case eLCDSouthText:
        PackText(view.GetSouthText(), 1);
        mOutMessage.SetDataBufferUBYTE(0, eLCDSouthText);
        return true;
    case eLCDSouthButton:
        PackButton(mLowerControl, mLowerLEDSent, view.GetSouthButtonText());
        return true;
    case eLCDSouthGain:
    case eLCDSouthPan:
        // These two widgets send their type alone; the value they show travels as a parameter of
        // its own, eSouthGainOut or eSouthPanOut.
        mOutMessage.SetLength(1);
        mOutMessage.SetDataBufferUBYTE(0, UBYTE(view.GetSouthWidgetType()));
        return true;
    }
    KV_ERR("Unknown LCD South Widget Type");
    return false;
}

// Packs the present value of one outgoing parameter for UpdateNewObject. False means that no case
// here can rebuild it, as with the meter and the button states, which are sent only as they
// change.
bool cIPCtlrLCDScreenManager::PackParameter(UWORD parameter)
{
    switch (parameter)
    {
    case eChannelColourOut:
    case eMixChannelColourOut:
    case eEastTypeOut:
    case eEastFaderOut:
    case eSouthGainOut:
    case eSouthPanOut:
    {
        UBYTE value = 0;
        if (parameter == eChannelColourOut)
            value = mChannelColour;
        else if (parameter == eMixChannelColourOut)
            value = mMixChannelColour;
        else if (parameter == eEastTypeOut)
            value = UBYTE(CurrentView().GetEastWidgetType());
        else if (parameter == eEastFaderOut)
            value = mEastFader;
        else if (parameter == eSouthGainOut)
            value = mSouthGain;
        else
            value = UBYTE(mSouthPan);
        mOutMessage.SetLength(1);
        mOutMessage.SetDataBufferUBYTE(0, value);
        return true;
    }
    case eNorthWidgetOut:
        return PackNorthWidget();
    case eMidText1Out:
        PackText(CurrentView().GetMidAreaText1(), 0);
        return true;
    case eMidText2Out:
        // Takes the view's stored text, even while a knob's value stands in its place on the
        // screen.
        PackText(CurrentView().GetMidAreaText2(), 0);
        return true;
    case eSouthWidgetOut:
        return PackSouthWidget();
    default:
        return false;
    }
}

// Expects the payload to be packed already. Each linked object gets it under the parameter's
// number.
void cIPCtlrLCDScreenManager::InformPacked(UWORD parameter)
{
    // Cleared on every send, because UpdateNewObject leaves the address of a single receiver in
    // the shared message.
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = parameter;
    InformOtherObjects(mOutMessage);
}

void cIPCtlrLCDScreenManager::SendUBYTEParameter(UWORD parameter, UBYTE value)
{
    mOutMessage.SetLength(1);
    mOutMessage.SetDataBufferUBYTE(0, value);
    InformPacked(parameter);
}

void cIPCtlrLCDScreenManager::SendTextMessage(const char* text, UWORD parameter)
{
    PackText(text ? text : "", 0);
    InformPacked(parameter);
}

void cIPCtlrLCDScreenManager::SendColourMessage(UBYTE colour, UWORD parameter)
{
    SendUBYTEParameter(parameter, colour);
}

void cIPCtlrLCDScreenManager::SendNorthWidgetDataForCurrentView()
{
    if (PackNorthWidget())
        InformPacked(eNorthWidgetOut);
}

void cIPCtlrLCDScreenManager::SendSouthWidgetDataForCurrentView()
{
    if (!PackSouthWidget())
        return;
    // Remembers which widget the screen now has, so KnobValueShown can tell whether it must switch
    // it.
    mSouthTypeSent = CurrentView().GetSouthWidgetType();
    InformPacked(eSouthWidgetOut);
}

void cIPCtlrLCDScreenManager::SendEastWidgetDataForCurrentView()
{
    SendUBYTEParameter(eEastTypeOut, UBYTE(CurrentView().GetEastWidgetType()));
}

void cIPCtlrLCDScreenManager::SendAllDataForCurrentView()
{
    SendTextMessage(CurrentView().GetMidAreaText1(), eMidText1Out);
    SendTextMessage(CurrentView().GetMidAreaText2(), eMidText2Out);
    // The two middle texts go out for every view, the colours only where the view uses them.
    switch (mCurrentView)
    {
    case eLCDViewKeys:
        SendColourMessage(mChannelColour, eChannelColourOut);
        SendColourMessage(mMixChannelColour, eMixChannelColourOut);
        break;
    case eLCDViewChannel:
        SendColourMessage(mChannelColour, eChannelColourOut);
        break;
    default:
        // Other views have no channel colour; sending 0 keeps the previous view's colour from
        // staying on the screen.
        SendColourMessage(0, eChannelColourOut);
        break;
    }
    SendNorthWidgetDataForCurrentView();
    SendSouthWidgetDataForCurrentView();
    SendEastWidgetDataForCurrentView();
}

void cIPCtlrLCDScreenManager::LinkToLCDScreen(const char* screenName, UBYTE remove)
{
    LinkScreen(GetName(), screenName, remove);
}

// Each method is linked to the method of the same number on the screen. The remove value is handed
// through unchanged, so the same two lists serve for linking and unlinking.
void cIPCtlrLCDScreenManager::LinkScreen(const char* managerName, const char* screenName, UBYTE remove)
{
    for (UWORD method : IPCtlrLCDScreen::cSyncedScreenMethods)
        CreateAssignmentsUtility(managerName, method, screenName, method, false, remove, 1);
    for (UWORD method : IPCtlrLCDScreen::cUnsyncedScreenMethods)
        CreateAssignmentsUtility(managerName, method, screenName, method, false, remove, 0);
}

void cIPCtlrLCDScreenManager::CurrentViewChanged(int view)
{
    // mCurrentView indexes mViews, so a bad number must not get in; the old view then stays
    // current.
    if (view < 0 || view >= cNumberOfLCDViews)
    {
        KV_ERR("View type %d is not valid", view);
        return;
    }
    mCurrentView = view;
    // Sent even when the view is the same as before, so a repeated call refreshes the whole
    // screen.
    SendAllDataForCurrentView();
}

// ---------------------------------------------------------------------------
// Keys

void cIPCtlrLCDScreenManager::KeyFunctionChanged(const cSoftControl* control, bool upper)
{
    // The keys view is updated whichever view is current, so it is right when it is next shown.
    cLCDView& keys = *mViews[eLCDViewKeys];
    const bool used = control && control->GetFunction() != eSoftFunctionUnused;
    const char* text = used ? cIPCtlrLCDScreenManagerUtility::SoftSettingShortText(control->GetSetting()) : "";
    if (upper)
    {
        // The pointer is kept and PackButton reads the control's colour through it later, so the
        // control must stay alive until another control or null is passed in.
        mUpperControl = control;
        // A key without a function becomes a text widget with an empty text, which leaves its
        // place blank.
        keys.SetNorthWidgetType(used ? eLCDNorthButton : eLCDNorthText);
        keys.SetNorthTextWidgetText("");
        keys.SetNorthButtonWidgetText(text);
        if (mCurrentView == eLCDViewKeys)
            SendNorthWidgetDataForCurrentView();
        return;
    }
    mLowerControl = control;
    keys.SetSouthWidgetType(used ? eLCDSouthButton : eLCDSouthText);
    keys.SetSouthTextWidgetText("");
    keys.SetSouthButtonWidgetText(text);
    if (mCurrentView == eLCDViewKeys)
        SendSouthWidgetDataForCurrentView();
}

void cIPCtlrLCDScreenManager::UpperSwitchSoftControlFunctionChanged(const cSoftControl* control)
{
    KeyFunctionChanged(control, true);
}

void cIPCtlrLCDScreenManager::LowerSwitchSoftControlFunctionChanged(const cSoftControl* control)
{
    KeyFunctionChanged(control, false);
}

void cIPCtlrLCDScreenManager::LayerSwitchSoftControlFunctionChanged(const cSoftControl* control, UBYTE layerKey)
{
    mLayerControl = control;
    cLCDView& layer = *mViews[eLCDViewLayer];
    char north[cLCDView::cNorthTextSize + 1];
    // Layer keys count from 0 but are labelled from 1: key 0 reads "S 1".
    std::snprintf(north, sizeof north, "%s %d", "S", layerKey + 1);
    layer.SetNorthTextWidgetText(north);
    if (control && control->GetFunction() != eSoftFunctionUnused)
    {
        layer.SetMidAreaText1(cIPCtlrLCDScreenManagerUtility::SoftSettingLongText(control->GetSetting()));
        layer.SetMidAreaText2(cIPCtlrLCDScreenManagerUtility::GetSoftFunctionDataText(*control).c_str());
    }
    else
    {
        layer.SetMidAreaText1("");
        layer.SetMidAreaText2("");
    }
    // The north text and both middle texts may have changed, so the view is sent whole.
    if (mCurrentView == eLCDViewLayer)
        SendAllDataForCurrentView();
}

void cIPCtlrLCDScreenManager::UpperLEDStateChanged(eRGBLEDColours colour)
{
    // A change while the current view has no north button is neither sent nor recorded:
    // mUpperLEDSent holds only what went out.
    if (!mUpperControl || colour == mUpperLEDSent || CurrentView().GetNorthWidgetType() != eLCDNorthButton)
        return;
    mUpperLEDSent = colour;
    // Only lit or unlit goes out here, so a change from one lit colour to another sends 1 again;
    // the colour itself travels with the button's widget data.
    SendUBYTEParameter(eNorthButtonStateOut, colour != eRGBLEDOff ? 1 : 0);
}

void cIPCtlrLCDScreenManager::LowerLEDStateChanged(eRGBLEDColours colour)
{
    // The same rule for the lower key, judged by the current view's south widget.
    if (!mLowerControl || colour == mLowerLEDSent || CurrentView().GetSouthWidgetType() != eLCDSouthButton)
        return;
    mLowerLEDSent = colour;
    SendUBYTEParameter(eSouthButtonStateOut, colour != eRGBLEDOff ? 1 : 0);
}

void cIPCtlrLCDScreenManager::RotarySwitchStateChanged(bool) {}

// ---------------------------------------------------------------------------
// Channel

void cIPCtlrLCDScreenManager::SetChannelTypeName(const char* text)
{
    mViews[eLCDViewChannel]->SetMidAreaText1(text);
    // Sends the view's copy rather than the argument, so the screen gets the text as cut to fit
    // and a null as an empty one.
    if (mCurrentView == eLCDViewChannel)
        SendTextMessage(CurrentView().GetMidAreaText1(), eMidText1Out);
}

void cIPCtlrLCDScreenManager::SetChannelTypeNumber(int number)
{
    char text[12]; // any int; the view keeps what fits
    // Channel numbers count from 0 and are shown from 1.
    std::snprintf(text, sizeof text, "%d", number + 1);
    mViews[eLCDViewChannel]->SetMidAreaText2(text);
    if (mCurrentView == eLCDViewChannel)
        SendTextMessage(CurrentView().GetMidAreaText2(), eMidText2Out);
}

void cIPCtlrLCDScreenManager::SetChannelName(const char* text)
{
    // The name belongs to the second middle text of the keys view; in the channel view that place
    // holds the channel number.
    mViews[eLCDViewKeys]->SetMidAreaText2(text);
    if (mCurrentView == eLCDViewKeys)
        SendTextMessage(CurrentView().GetMidAreaText2(), eMidText2Out);
}

void cIPCtlrLCDScreenManager::SetChannelColour(UBYTE colour)
{
    mChannelColour = colour;
    // Both views show the colour. In others it is only stored, and SendAllDataForCurrentView
    // brings it when one of the two is chosen.
    if (mCurrentView == eLCDViewKeys || mCurrentView == eLCDViewChannel)
        SendColourMessage(mChannelColour, eChannelColourOut);
}

void cIPCtlrLCDScreenManager::SetMixChannelName(const char* text)
{
    cLCDView& channel = *mViews[eLCDViewChannel];
    // Naming the mix channel also turns the south area of the channel view into a text widget,
    // whatever it was before.
    channel.SetSouthWidgetType(eLCDSouthText);
    channel.SetSouthTextWidgetText(text);
    if (mCurrentView == eLCDViewChannel)
        SendSouthWidgetDataForCurrentView();
}

void cIPCtlrLCDScreenManager::SetMixChannelColour(UBYTE colour)
{
    mMixChannelColour = colour;
    if (mCurrentView == eLCDViewKeys)
        SendColourMessage(mMixChannelColour, eMixChannelColourOut);
}

void cIPCtlrLCDScreenManager::SetChannelMeter(SWORD value)
{
    // Sent in every view and not stored, so the next meter value is what brings a screen up to
    // date.
    SendUBYTEParameter(eEastMeterOut, MeterValue(value));
}

// ---------------------------------------------------------------------------
// Knob

void cIPCtlrLCDScreenManager::ContinuousControllerFunctionChanged(const cIPCtlrSoftContinuousController* knob,
                                                                  bool lower)
{
    const eIPCtlrContinuousControllerFunction function = knob ? knob->GetSetting().GetFunction() : eIPCtlrCCUnused;
    // The lower knob only needs its function remembered, so that its value changes are shown in
    // the right form; the channel texts and the east widget follow the other knob.
    if (lower)
    {
        mLowerKnobFunction = function;
        return;
    }
    mKnobFunction = function;
    const sChannelStripKey first = knob ? knob->GetSetting().GetFirstChannel() : sChannelStripKey();
    const cSoftControlAssignmentHelpers* helpers = knob ? knob->GetHelpers() : nullptr;
    // The order matters: a null knob gives null helpers, and the test stops before calling through
    // them.
    const bool exists = helpers && helpers->ChannelExists(first);
    eLCDEastWidgetType east = eLCDEastNone;
    if (exists && IPCtlrLCDScreen::IsLevelFunction(function))
    {
        // Indexed by function, which the level test has limited to 1 to 6. Input, mix and DCA
        // levels have an empty name; an aux send whose first channel has number 2 reads "Aux" and
        // "3".
        static constexpr const char* cTypeNames[] = {"", "", "", "", "Aux", "Fx", "Mtx"};
        SetChannelTypeName(cTypeNames[function]);
        SetChannelTypeNumber(first.mNumber);
        east = function == eIPCtlrCCDCALevel ? eLCDEastDCALevel : eLCDEastLevel;
    }
    else
    {
        SetChannelName("");
        SetChannelColour(0);
        mViews[eLCDViewChannel]->SetMidAreaText2("");
        // A pan or gain knob on an existing channel leaves the type name as it was.
        if (!exists)
            SetChannelTypeName("");
    }
    // Both views get the same east widget, so switching between them keeps the fader display.
    mViews[eLCDViewKeys]->SetEastWidgetType(east);
    mViews[eLCDViewChannel]->SetEastWidgetType(east);
    SendEastWidgetDataForCurrentView();
}

void cIPCtlrLCDScreenManager::StartCountdown(UBYTE& countdown)
{
    // Each new value starts the count again from the top, so the display holds while the knob
    // keeps moving. The wake is needed because ActionTick rests when nothing is counting.
    countdown = cRestoreTicks;
    WakeTicks();
}

void cIPCtlrLCDScreenManager::KnobValueShown(eLCDSouthWidgetType southType)
{
    StartCountdown(mMidTextCountdown);
    // The widget is switched only when the screen has another one: the first step of a pan turn
    // sends the type, the following steps do not. The view's own south type is left alone, as it
    // is what the countdown brings back.
    if (southType != mSouthTypeSent)
    {
        mOutMessage.SetLength(1);
        mOutMessage.SetDataBufferUBYTE(0, UBYTE(southType));
        InformPacked(eSouthWidgetOut);
        mSouthTypeSent = southType;
    }
    StartCountdown(mSouthCountdown);
}

void cIPCtlrLCDScreenManager::ContinuousControllerValueChanged(UWORD value, bool fromUnit, bool lower)
{
    const int function = lower ? mLowerKnobFunction : mKnobFunction;
    if (function == eIPCtlrCCUnused)
        return;
    if (IPCtlrLCDScreen::IsLevelFunction(function))
    {
        // The fader follows every change, but the figure replaces the middle text only for a
        // change from the unit.
        if (fromUnit)
        {
            char text[16];
            LevelText(value, text, sizeof text);
            SendTextMessage(text, eMidText2Out);
            StartCountdown(mMidTextCountdown);
        }
        mEastFader = FaderValue(value);
        SendUBYTEParameter(eEastFaderOut, mEastFader);
        return;
    }
    if (function >= eIPCtlrCCPan && function <= eIPCtlrCCMatrixSendPan)
    {
        mSouthTypeForValue = eLCDSouthPan;
        // Other pan changes stop here, so the screen and the stored mSouthPan keep the last value
        // that came from the unit.
        if (!fromUnit)
            return;
        char text[16];
        PanText(value, text, sizeof text);
        SendTextMessage(text, eMidText2Out);
        // Kept as well as sent, so PackParameter can give it to a screen linked later. The signed
        // value crosses as its raw byte, -1 as 255.
        mSouthPan = PanValue(value);
        SendUBYTEParameter(eSouthPanOut, UBYTE(mSouthPan));
        KnobValueShown(mSouthTypeForValue);
        return;
    }
    if (function == eIPCtlrCCGain)
    {
        // Gain is shown wherever the change came from, as a widget value without a figure.
        mSouthTypeForValue = eLCDSouthGain;
        mSouthGain = GainValue(value);
        SendUBYTEParameter(eSouthGainOut, mSouthGain);
        KnobValueShown(mSouthTypeForValue);
        return;
    }
    KV_ERR("Invalid CC function type");
}

void cIPCtlrLCDScreenManager::ActionTick()
{
    // Taken before the countdowns are tested: after a wake the manager does not rest on this tick
    // even if both are zero, so a countdown just being started is not left without ticks.
    const bool woken = TakeWake();
    // Nothing to count down: the manager rests until a countdown starts.
    if (mMidTextCountdown == 0 && mSouthCountdown == 0)
    {
        if (!woken)
            RestFromTicks();
        return;
    }
    // Testing for more than 0 first keeps the unsigned count from wrapping from 0 to 255. The text
    // comes from the view current when the count ends, which may not be the one the value was
    // shown over.
    if (mMidTextCountdown > 0 && --mMidTextCountdown == 0)
        SendTextMessage(CurrentView().GetMidAreaText2(), eMidText2Out);
    // Runs apart from the text's count, since a level change starts only that one. Sending the
    // south widget also sets mSouthTypeSent back to the view's type.
    if (mSouthCountdown > 0 && --mSouthCountdown == 0)
        SendSouthWidgetDataForCurrentView();
}

// ---------------------------------------------------------------------------
// Messages

void cIPCtlrLCDScreenManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case eChannelColourIn:
        if (!RequirePayload(message, 1, "LCD channel colour"))
            return;
        mChannelColour = message.GetDataBufferUBYTE(0);
        if (mCurrentView == eLCDViewKeys || mCurrentView == eLCDViewChannel)
            SendColourMessage(mChannelColour, eChannelColourOut);
        return;
    case eIgnoredIn:
        return;
    case eChannelNameIn:
        // The name is used as a C string, so its terminator must lie within the payload or reading
        // would run past the end.
        if (!message.HasStringAt(0))
        {
            KV_ERR("%s: channel name without its end - ignored", GetName());
            return;
        }
        SetChannelName(message.GetDataBufferString(0));
        return;
    case eChannelMeterIn:
        if (!RequirePayload(message, 2, "LCD channel meter"))
            return;
        SetChannelMeter(message.GetDataBufferSWORD(0));
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

// Brings one object up to date with one parameter. The value is chosen by the source method, but
// the message carries the destination method, which is the number the receiver knows it by.
void cIPCtlrLCDScreenManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (!PackParameter(sourceMethod))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // The address is filled in after packing and names a single receiver, so objects already
    // linked do not get the value again.
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = destinationMethod;
    SyscallSendMessage(mOutMessage);
}
