#pragma once

// The view of one physical strip: shows the channel the fader bank has put on
// it for the current layer. It passes the strip's events to the channel strip
// control connected to it, remembers what it shows (the fader bank answers its
// own subscribers from it), writes the strip LCD and the backlight and peak LED
// through the board drivers, and reports everything else to the fader bank.

#include "KVNet/Core/KVTypes.h"
#include "Surface/Core/Strips/iChannelStripParts.h"

#include <string>

class cChannelStripControl;

class cChannelListener
{
public:
    static constexpr UBYTE cTextTimeoutTicks = 25;
    static constexpr SWORD cHiddenMeterLevel = static_cast<SWORD>(0xA000);

    cChannelListener(iChannelListenerBank* bank, UBYTE bankIndex, UBYTE surfaceStrip, iStripDisplayDriver* display,
                     UBYTE displayPosition, iStripLEDDriver* leds);
    virtual ~cChannelListener();
    cChannelListener(const cChannelListener&) = delete;
    cChannelListener& operator=(const cChannelListener&) = delete;

    // Connection. ChannelConnected is the control's side of Connect.
    void ChannelConnected(cChannelStripControl* control);
    void Connect(cChannelStripControl* control);
    void Disconnect();
    void ChannelDisconnected(cChannelStripControl* control);
    cChannelStripControl* GetControl() const { return mControl; }

    // Strip events from the fader bank, passed to the connected control.
    void SurfaceFader(UWORD value);
    void SurfaceFaderRaw(UWORD value);
    void SurfaceMute(bool on);
    void SurfacePAFL(bool on);
    void SurfaceMix(bool on);
    void SurfaceSceneSafe(bool on);
    void SurfaceTalkback(bool on);
    void SurfaceGainRotary(UWORD value);
    void SurfacePanRotary(UWORD value);
    void SurfaceCustomRotaryValue(eCustomRotaryId id, UWORD value);
    void SurfaceSORRotary(UWORD value);
    void ToggleOn();
    void TogglePre();

    // State to show, from the control (texts also from the fader bank).
    void SetFader(UWORD value);
    void SetFaderRaw(UWORD value);
    void SetMix(bool on);
    void SetMixLED(bool on);
    void SetMute(bool on);
    void SetPAFL(bool on);
    void SetMeter(SWORD level, SWORD second);
    void SetText(const char* text);
    // Shows text for 25 ticks, then restore (or, without one, the channel's text).
    void SetTextWithTimeout(const char* text, const char* restore);
    void SetGainRotaryRange(UWORD lower, UWORD upper);
    void SetGainRotary(UWORD value);
    void SetPanRotaryRange(UWORD lower, UWORD upper);
    void SetPanRotary(UWORD value);
    void SetCustomRotaryValue(eCustomRotaryId id, UWORD value);
    void SetCustomRotaryRange(eCustomRotaryId id, UWORD lower, UWORD upper, bool levelType);
    void SetSORRotary(UWORD value);
    void SetOnIcon(bool on);
    void SetMixAssignMode(eChannelStripShiftMode mode);
    void SetPreIcon(bool on);
    void SetPrePostMode(eChannelStripShiftMode mode);
    void SetMixChannelIcon(eChannelStripType type);
    void SetLowerDisplay(eLowerDisplayType type, UBYTE segments);
    void SetChannelType(eChannelStripType type);
    void SetStereo(bool on);
    void SetInDCAGroup(bool on);
    void SetMutedByDCA(bool on);
    void SetSafeIcon(bool on);
    void SetColour(eLCDBacklightColours colour);
    void SetRotaryColour(eRGBLEDColours colour);
    void SetRotaryFunctionName(const char* name);
    void SetRotaryType(eChannelRotaryType type);
    void SetGateActive(bool on);
    void SetGRMeter(SWORD value);
    void SetPeaking(bool on);

    // The fader bank's own texts (graphic EQ on faders).
    void WriteText(const char* text) { SetText(text); }
    void WriteGainText(UWORD gain);
    void WriteGainTextWithTimeout(UWORD gain, const char* restore);
    static bool GainToString(UWORD gain, char* out, size_t size);

    // Queries; a custom rotary id above 3 is traced and gives 0 / false.
    UWORD GetCustomRotaryValue(eCustomRotaryId id) const;
    UWORD GetCustomRotaryRangeLower(eCustomRotaryId id) const;
    UWORD GetCustomRotaryRangeUpper(eCustomRotaryId id) const;
    bool GetCustomRotaryRangeLevelType(eCustomRotaryId id) const;
    bool GetPreIconShowing() const { return mPreIcon; }
    eChannelStripShiftMode GetPrePostMode() const { return mPrePostMode; }
    bool GetMixAssignIconShowing() const { return mOnIcon; }
    eChannelStripShiftMode GetMixAssignMode() const { return mMixAssignMode; }
    bool GetInDCAGroup() const { return mInDCAGroup; }
    bool GetSafe() const { return mSafe; }
    const char* GetDisplayText() const { return mDisplayText.c_str(); }
    bool GetPeaking() const { return mPeaking; }
    eLowerDisplayType GetLowerDisplayType() const { return mLowerDisplayType; }
    eLCDBacklightColours GetColour() const { return mColour; }
    eRGBLEDColours GetRotaryColour() const { return mRotaryColour; }
    eChannelStripType GetChannelStripType() const { return mChannelStripType; }
    UWORD GetCurrentFaderValue() const;
    UWORD GetGainRotaryValue() const { return mGainRotaryValue; }
    UWORD GetGainRotaryLower() const { return mGainRotaryLower; }
    UWORD GetGainRotaryUpper() const { return mGainRotaryUpper; }
    UWORD GetPanRotaryValue() const { return mPanRotaryValue; }
    UWORD GetPanRotaryLower() const { return mPanRotaryLower; }
    UWORD GetPanRotaryUpper() const { return mPanRotaryUpper; }
    UWORD GetSORRotaryValue() const { return mSORRotaryValue; }
    UBYTE GetTextTimeout() const { return mTextTimeout; }
    UBYTE GetBankIndex() const { return mBankIndex; }
    UBYTE GetSurfaceStrip() const { return mSurfaceStrip; }

    // Runs the text timeout; called by the fader bank every tick.
    void ActionTick();
    // Restores the channel's text at once.
    void UpdateText();
    // Blanks the strip when no channel is on it.
    void HideAll();

    static const char* ChannelTypeText(eChannelStripType type);
    static const char* MixChannelText(eChannelStripType type);

private:
    static bool IsCustomRotaryIdValid(eCustomRotaryId id);

    iChannelListenerBank* mBank;
    UBYTE mBankIndex;
    UBYTE mSurfaceStrip;
    iStripDisplayDriver* mDisplay;
    UBYTE mDisplayPosition;
    iStripLEDDriver* mLEDs;
    cChannelStripControl* mControl = nullptr;
    UBYTE mTextTimeout = 0;
    UWORD mGainRotaryLower = 0;
    UWORD mGainRotaryUpper = 0xFFFF;
    UWORD mGainRotaryValue = 0;
    UWORD mPanRotaryLower = 0;
    UWORD mPanRotaryUpper = 0xFFFF;
    UWORD mPanRotaryValue = 0;
    UWORD mCustomRotaryValues[cNumberOfCustomRotaries] = {};
    UWORD mCustomRotaryLower[cNumberOfCustomRotaries] = {};
    UWORD mCustomRotaryUpper[cNumberOfCustomRotaries] = {};
    bool mCustomRotaryLevelType[cNumberOfCustomRotaries] = {};
    UWORD mSORRotaryValue = 0;
    // Kept as a copy: the caller's text need not outlive the timeout.
    bool mHasTextToRestore = false;
    std::string mTextToRestore;
    bool mPreIcon = false;
    eChannelStripShiftMode mPrePostMode = SHIFT_MODE_NONE;
    bool mOnIcon = false;
    eChannelStripShiftMode mMixAssignMode = SHIFT_MODE_NONE;
    bool mInDCAGroup = false;
    bool mSafe = false;
    std::string mDisplayText;
    bool mPeaking = false;
    eLowerDisplayType mLowerDisplayType = LOWER_DISPLAY_OFF;
    eLCDBacklightColours mColour = eLCDBacklightOff;
    eRGBLEDColours mRotaryColour{};
    eChannelStripType mChannelStripType = eChannelStripNone;
};
