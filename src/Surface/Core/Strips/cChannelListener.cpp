/*
 * Links one strip of the surface with the channel control currently assigned to it. Surface events
 * go to mControl and are dropped while no channel is connected. In the other direction the Set
 * methods spread the channel's state to the fader bank, the strip display and the LEDs, and many
 * also keep a copy. Connect and Disconnect keep both ends of the link in step. ActionTick counts
 * down a temporary text and then has UpdateText put the lasting one back.
 */
#include "Surface/Core/Strips/cChannelListener.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Core/Strips/cChannelStripControl.h"
#include "Surface/Core/Strips/cChannelStripText.h"
#include "ZEMCommon/Audio/ChannelTypes.h"

// The same strip has three addresses: mBankIndex for the bank, mDisplayPosition for the display
// and mSurfaceStrip for the LEDs. They must not be mixed up, as nothing here requires them to be
// equal. The methods use bank, display and leds without a null test, so all three must be valid
// for as long as the listener is used.
cChannelListener::cChannelListener(iChannelListenerBank* bank, UBYTE bankIndex, UBYTE surfaceStrip,
                                   iStripDisplayDriver* display, UBYTE displayPosition, iStripLEDDriver* leds)
    : mBank(bank)
    , mBankIndex(bankIndex)
    , mSurfaceStrip(surfaceStrip)
    , mDisplay(display)
    , mDisplayPosition(displayPosition)
    , mLEDs(leds)
{
}

// The control is told first, so that it does not go on calling a listener that no longer exists.
cChannelListener::~cChannelListener()
{
    if (mControl)
        mControl->ListenerDisconnected(this);
}

// ---- connection -------------------------------------------------------------

void cChannelListener::ChannelConnected(cChannelStripControl* control)
{
    // A listener belongs to one control at a time, so the previous one is told to let go.
    // Connecting the same control again skips this. The new control is not notified from here;
    // that is left to Connect.
    if (mControl && mControl != control)
        mControl->ListenerDisconnected(this);
    mControl = control;
}

// The link as started from the listener's side: ChannelConnected stores the control, then the
// control is told about the listener. The pointer is set first, so calls the control makes back
// during ListenerConnected already find it. With null the old control is left and no new one is
// joined.
void cChannelListener::Connect(cChannelStripControl* control)
{
    ChannelConnected(control);
    if (mControl)
        mControl->ListenerConnected(this);
}

void cChannelListener::Disconnect()
{
    if (mControl)
        mControl->ListenerDisconnected(this);
    mControl = nullptr;
}

// The control's side of the parting, so it is not called back. A call from a control other than
// the current one is ignored: after a move from one channel to another, a late goodbye from the
// first must not cut the link to the second.
void cChannelListener::ChannelDisconnected(cChannelStripControl* control)
{
    if (mControl == control)
        mControl = nullptr;
}

// ---- strip events -----------------------------------------------------------

void cChannelListener::SurfaceFader(UWORD value)
{
    // Passing this tells the control which listener the change came from. The other surface events
    // below follow the same pattern, apart from TogglePre, which names no source.
    if (mControl)
        mControl->SurfaceFader(value, this);
}

void cChannelListener::SurfaceFaderRaw(UWORD value)
{
    if (mControl)
        mControl->SurfaceFaderRaw(value, this);
}

void cChannelListener::SurfaceMute(bool on)
{
    if (mControl)
        mControl->SurfaceMute(on, this);
}

void cChannelListener::SurfacePAFL(bool on)
{
    if (mControl)
        mControl->SurfacePAFL(on, this);
}

void cChannelListener::SurfaceMix(bool on)
{
    if (mControl)
        mControl->SurfaceMix(on, this);
}

void cChannelListener::SurfaceSceneSafe(bool on)
{
    if (mControl)
        mControl->SurfaceSceneSafe(on, this);
}

void cChannelListener::SurfaceTalkback(bool on)
{
    if (mControl)
        mControl->SurfaceTalkback(on, this);
}

void cChannelListener::SurfaceGainRotary(UWORD value)
{
    if (mControl)
        mControl->SurfaceGainRotary(value, this);
}

void cChannelListener::SurfacePanRotary(UWORD value)
{
    if (mControl)
        mControl->SurfacePanRotary(value, this);
}

void cChannelListener::SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value)
{
    if (mControl)
        mControl->SurfaceCustomRotaryValue(id, value, this);
}

void cChannelListener::SurfaceSORRotary(UWORD value)
{
    if (mControl)
        mControl->SurfaceSORRotary(value, this);
}

void cChannelListener::ToggleOn()
{
    if (mControl)
        mControl->ToggleOn(this);
}

void cChannelListener::TogglePre()
{
    if (mControl)
        mControl->TogglePre();
}

// ---- state to show ----------------------------------------------------------

void cChannelListener::SetFader(UWORD value)
{
    // No copy is kept here; GetCurrentFaderValue asks the bank for the value instead.
    mBank->UpdateMainFader(mBankIndex, value);
}

void cChannelListener::SetFaderRaw(UWORD value)
{
    mBank->UpdateMainFaderRaw(mBankIndex, value);
}

void cChannelListener::SetMix(bool on)
{
    mBank->UpdateMixSwitch(mBankIndex, on);
}

void cChannelListener::SetMixLED(bool on)
{
    mBank->UpdateMixLED(mBankIndex, on);
}

void cChannelListener::SetMute(bool on)
{
    mBank->UpdateMainMute(mBankIndex, on);
}

void cChannelListener::SetPAFL(bool on)
{
    mBank->UpdatePAFL(mBankIndex, on);
}

void cChannelListener::SetMeter(SWORD level, SWORD second)
{
    mBank->UpdateMeter(mBankIndex, level, second);
}

// Shows a lasting text. It also cancels a temporary text still running, whose end would otherwise
// overwrite the new text some ticks later. Null counts as an empty text.
void cChannelListener::SetText(const char* text)
{
    mDisplayText = text ? text : "";
    mHasTextToRestore = false;
    mTextToRestore.clear();
    mTextTimeout = 0;
    mBank->UpdateStripText(mBankIndex, mDisplayText.c_str());
    mDisplay->SetText(mDisplayPosition, iStripDisplayDriver::eLCDRectMainText, mDisplayText.c_str(), 0, 0);
}

// Shows a text for cTextTimeoutTicks ticks; a further call starts the count again. A null restore
// differs from an empty one: with null, UpdateText asks the channel for its text at the end, while
// "" leaves the strip blank.
void cChannelListener::SetTextWithTimeout(const char* text, const char* restore)
{
    mDisplayText = text ? text : "";
    mHasTextToRestore = restore != nullptr;
    mTextToRestore = restore ? restore : "";
    mTextTimeout = cTextTimeoutTicks;
    mBank->UpdateStripText(mBankIndex, mDisplayText.c_str());
    mDisplay->SetText(mDisplayPosition, iStripDisplayDriver::eLCDRectMainText, mDisplayText.c_str(), 0, 0);
}

void cChannelListener::SetGainRotaryRange(UWORD lower, UWORD upper)
{
    mGainRotaryLower = lower;
    mGainRotaryUpper = upper;
    mBank->UpdateGainRotaryRange(mBankIndex, lower, upper);
}

void cChannelListener::SetGainRotary(UWORD value)
{
    mGainRotaryValue = value;
    mBank->UpdateGainRotary(mBankIndex, value);
}

void cChannelListener::SetPanRotaryRange(UWORD lower, UWORD upper)
{
    mPanRotaryLower = lower;
    mPanRotaryUpper = upper;
    mBank->UpdatePanRotaryRange(mBankIndex, lower, upper);
}

void cChannelListener::SetPanRotary(UWORD value)
{
    mPanRotaryValue = value;
    mBank->UpdatePanRotary(mBankIndex, value);
}

void cChannelListener::SetCustomRotaryValue(eCustomRotaryId id, UWORD value)
{
    // The id indexes the member arrays below, so an invalid one is logged and dropped before it
    // can write outside them.
    if (!IsCustomRotaryIdValid(id))
        return;
    mCustomRotaryValues[id] = value;
    mBank->UpdateCustomRotaryValue(mBankIndex, id, value);
}

// Range and value are kept apart: a new range does not clamp or resend the value stored earlier.
void cChannelListener::SetCustomRotaryRange(eCustomRotaryId id, UWORD lower, UWORD upper, bool levelType)
{
    if (!IsCustomRotaryIdValid(id))
        return;
    mCustomRotaryLower[id] = lower;
    mCustomRotaryUpper[id] = upper;
    mCustomRotaryLevelType[id] = levelType;
    mBank->UpdateCustomRotaryRange(mBankIndex, id, lower, upper, levelType);
}

void cChannelListener::SetSORRotary(UWORD value)
{
    mSORRotaryValue = value;
    mBank->UpdateSORRotary(mBankIndex, value);
}

void cChannelListener::SetOnIcon(bool on)
{
    mOnIcon = on;
    mDisplay->SetIcon(mDisplayPosition, iStripDisplayDriver::eLCDIconOn, on);
    mBank->UpdateMixAssignIcon(mBankIndex, on);
}

void cChannelListener::SetMixAssignMode(eChannelStripShiftMode mode)
{
    mMixAssignMode = mode;
    mBank->UpdateMixAssignMode(mBankIndex, mode);
}

void cChannelListener::SetPreIcon(bool on)
{
    mPreIcon = on;
    mDisplay->SetIcon(mDisplayPosition, iStripDisplayDriver::eLCDIconPre, on);
    mBank->UpatePreIcon(mBankIndex, on);
}

void cChannelListener::SetPrePostMode(eChannelStripShiftMode mode)
{
    mPrePostMode = mode;
    mBank->UpdatePrePostMode(mBankIndex, mode);
}

void cChannelListener::SetMixChannelIcon(eChannelStripType type)
{
    mDisplay->SetText(mDisplayPosition, iStripDisplayDriver::eLCDRectMixChannel, MixChannelText(type), 0, 0);
}

void cChannelListener::SetLowerDisplay(eLowerDisplayType type, UBYTE segments)
{
    // The type is stored and later passed to the bank even when the switch does not know it; in
    // that case the display keeps what it was showing. For LOWER_DISPLAY_OFF the segments have no
    // effect.
    mLowerDisplayType = type;
    // The board draws at most 31 segments; values above a range count further.
    if (segments > iStripDisplayDriver::cMaxSegments)
        segments = iStripDisplayDriver::cMaxSegments;
    switch (type)
    {
    case LOWER_DISPLAY_OFF:
        mDisplay->EyebrowOff(mDisplayPosition);
        break;
    case LOWER_DISPLAY_GAIN:
        mDisplay->ShowGain(mDisplayPosition, segments);
        break;
    case LOWER_DISPLAY_TRIM:
        mDisplay->ShowTrim(mDisplayPosition, segments);
        break;
    case LOWER_DISPLAY_PAN:
        mDisplay->ShowPan(mDisplayPosition, segments);
        break;
    case LOWER_DISPLAY_LEVEL:
        mDisplay->ShowLev(mDisplayPosition, segments);
        break;
    case LOWER_DISPLAY_GENERIC:
        mDisplay->ShowGeneric(mDisplayPosition, segments);
        break;
    default:
        KV_ERR("Unknown LowerDisplayType");
        break;
    }
    mBank->UpdateLowerDisplayType(mBankIndex, type);
}

void cChannelListener::SetChannelType(eChannelStripType type)
{
    mChannelStripType = type;
    mDisplay->SetText(mDisplayPosition, iStripDisplayDriver::eLCDRectChannelType, ChannelTypeText(type), 0, 0);
    mBank->UpdateChannelType(mBankIndex, type);
}

void cChannelListener::SetStereo(bool on)
{
    mDisplay->SetIcon(mDisplayPosition, iStripDisplayDriver::eLCDIconStereo, on);
}

void cChannelListener::SetInDCAGroup(bool on)
{
    mInDCAGroup = on;
    mDisplay->SetDCA(mDisplayPosition, on);
    mBank->UpdateDCAInGroup(mBankIndex, on);
}

void cChannelListener::SetMutedByDCA(bool on)
{
    mBank->UpdateDCAMute(mBankIndex, on);
}

void cChannelListener::SetSafeIcon(bool on)
{
    mSafe = on;
    mDisplay->SetIcon(mDisplayPosition, iStripDisplayDriver::eLCDIconSafe, on);
    mBank->UpdateSafe(mBankIndex, on);
}

void cChannelListener::SetColour(eLCDBacklightColours colour)
{
    mColour = colour;
    mLEDs->SetLCDisplayColour(mSurfaceStrip, colour);
    mBank->UpdateColour(mBankIndex, colour);
}

void cChannelListener::SetRotaryColour(eRGBLEDColours colour)
{
    mRotaryColour = colour;
    mBank->UpdateRotaryColour(mBankIndex, colour);
}

void cChannelListener::SetRotaryFunctionName(const char* name)
{
    mDisplay->SetText(mDisplayPosition, iStripDisplayDriver::eLCDRectRotaryName, name ? name : "", 0, 0);
}

void cChannelListener::SetRotaryType(eChannelRotaryType type)
{
    mBank->UpdateRotaryType(mBankIndex, type);
}

void cChannelListener::SetGateActive(bool on)
{
    mBank->UpdateGateActiveLED(mBankIndex, on);
}

void cChannelListener::SetGRMeter(SWORD value)
{
    mBank->UpdateGRMeter(mBankIndex, value);
}

// The bank hears of changes only, while the LED is written on each call, so a repeated state still
// reaches the LED.
void cChannelListener::SetPeaking(bool on)
{
    if (on != mPeaking)
    {
        mPeaking = on;
        mBank->UpdateStripPeaking(mBankIndex, on);
    }
    mLEDs->SetChannelPeakLED(mSurfaceStrip, on);
}

// ---- the fader bank's texts -------------------------------------------------

bool cChannelListener::GainToString(UWORD gain, char* out, size_t size)
{
    return cChannelStripText::GainToString(gain, out, size);
}

// The buffer may live on the stack because SetText copies the text into mDisplayText before using
// it.
void cChannelListener::WriteGainText(UWORD gain)
{
    char text[cChannelStripText::cTextSize];
    cChannelStripText::GainToString(gain, text, sizeof(text));
    SetText(text);
}

void cChannelListener::WriteGainTextWithTimeout(UWORD gain, const char* restore)
{
    char text[cChannelStripText::cTextSize];
    cChannelStripText::GainToString(gain, text, sizeof(text));
    SetTextWithTimeout(text, restore);
}

// ---- queries ----------------------------------------------------------------

bool cChannelListener::IsCustomRotaryIdValid(eCustomRotaryId id)
{
    // The cast to int lets the test also catch negative numbers and numbers without an enumerator.
    // Valid ids run from 0 to cNumberOfCustomRotaries - 1. Setters and getters share this check,
    // so a bad id is logged in one place.
    if (static_cast<int>(id) >= 0 && static_cast<int>(id) < cNumberOfCustomRotaries)
        return true;
    KV_ERR("Unknown Custom Rotary ID: %d", static_cast<int>(id));
    return false;
}

// An invalid id gives 0, which a caller cannot tell from a stored 0. The two range getters below
// do the same.
UWORD cChannelListener::GetCustomRotaryValue(eCustomRotaryId id) const
{
    return IsCustomRotaryIdValid(id) ? mCustomRotaryValues[id] : 0;
}

UWORD cChannelListener::GetCustomRotaryRangeLower(eCustomRotaryId id) const
{
    return IsCustomRotaryIdValid(id) ? mCustomRotaryLower[id] : 0;
}

UWORD cChannelListener::GetCustomRotaryRangeUpper(eCustomRotaryId id) const
{
    return IsCustomRotaryIdValid(id) ? mCustomRotaryUpper[id] : 0;
}

bool cChannelListener::GetCustomRotaryRangeLevelType(eCustomRotaryId id) const
{
    // The order matters: the array is read only after the id has proved valid.
    return IsCustomRotaryIdValid(id) && mCustomRotaryLevelType[id];
}

UWORD cChannelListener::GetCurrentFaderValue() const
{
    return mBank->GetCurrentFaderValue(mBankIndex);
}

// ---- time and blanking ------------------------------------------------------

void cChannelListener::ActionTick()
{
    // Zero means that no temporary text is running. Returning here also keeps the decrement from
    // going below zero.
    if (mTextTimeout == 0)
        return;
    if (--mTextTimeout == 0)
        UpdateText();
}

// Picks the lasting text: the one given with the temporary text comes first, then the channel's
// own. With neither, the text on show stays. Going through SetText also clears the restore text
// and the count.
void cChannelListener::UpdateText()
{
    if (mHasTextToRestore)
    {
        // A copy, because SetText clears mTextToRestore while it runs.
        const std::string restore = mTextToRestore;
        SetText(restore.c_str());
    }
    else if (mControl)
    {
        SetText(mControl->GetCurrentTextDisplay());
    }
}

// Brings the strip to an idle look: fader at off, switches off, meter at its hidden level, no
// text. It uses the normal setters, so the empty text also ends a running timeout. The control
// stays connected, and colours, rotary values and the other icons are not touched.
void cChannelListener::HideAll()
{
    SetFader(GainToUWORD(GAIN_OFF));
    SetMix(false);
    SetMute(false);
    SetPAFL(false);
    SetMeter(cHiddenMeterLevel, 1);
    SetText("");
    SetInDCAGroup(false);
}

// A type missing from the channel type table gives an empty text, never null, so the result can go
// straight to the display.
const char* cChannelListener::ChannelTypeText(eChannelStripType type)
{
    const ChannelTypes::sChannelType* row = ChannelTypes::Find(type);
    return row ? row->mShortName : "";
}

// Exceptions to the table's short names for the mix channel field: three types get their own
// abbreviation, while main and MIDI leave the field blank. SetChannelType does not use these, so
// one type can read differently in the two fields.
const char* cChannelListener::MixChannelText(eChannelStripType type)
{
    switch (type)
    {
    case eChannelStripFXReturn:
        return "FXR";
    case eChannelStripMonoWedge:
        return "Wdg";
    case eChannelStripStereoIEM:
        return "IEM";
    case eChannelStripMain:
    case eChannelStripMIDI:
        return "";
    default:
        return ChannelTypeText(type);
    }
}
