#pragma once

// What a channel strip control and a physical strip view need of the parts
// around them: the surface-wide strip settings of the bank switcher manager,
// the fader bank that publishes a strip's state, and the two board drivers
// (the strip LCD board and the key/LED board). Each interface holds exactly
// the calls the strips make, so the real objects and test fakes plug in alike.

#include "KVNet/Core/KVTypes.h"
#include "Surface/Protocol/CustomRotaryProtocol.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

enum eRGBLEDColours : int;
enum eUserPermissions : int;

// One strip's assignment and a control's identity.
struct sStripConfig
{
    eChannelStripType mStripType = eChannelStripNone;
    UBYTE mStripNumber = 0;
};

// What the strip encoders control.
enum eChannelRotaryFunction : int
{
    eRotaryFunctionGain = 0,
    eRotaryFunctionPan = 1,
    eRotaryFunctionCustom0 = 2,
    eRotaryFunctionCustom1 = 3,
    eRotaryFunctionCustom2 = 4,
    eRotaryFunctionCustom3 = 5,
    eRotaryFunctionSendLevel = 6,
};

// What the main LCD line shows.
enum eSurfaceView : int
{
    eSurfaceViewNames = 0,
    eSurfaceViewFaderLevels = 1,
    eSurfaceViewSockets = 2,
    eSurfaceViewDSPChannels = 3,
};

// The channel colour number of the engine, passed to the backlight unchanged.
enum eLCDBacklightColours : UBYTE
{
    eLCDBacklightOff = 0,
};

// What a strip's on and pre keys do for the selected mix.
enum eChannelStripShiftMode : int
{
    SHIFT_MODE_ASSIGNABLE = 0,
    SHIFT_MODE_SELECTED_MIX = 1,
    SHIFT_MODE_NONE = 2,
};

// The bar under a strip's LCD text.
enum eLowerDisplayType : int
{
    LOWER_DISPLAY_OFF = 0,
    LOWER_DISPLAY_GAIN = 1,
    LOWER_DISPLAY_TRIM = 2,
    LOWER_DISPLAY_PAN = 3,
    LOWER_DISPLAY_LEVEL = 4,
    LOWER_DISPLAY_GENERIC = 5,
};

// The function on a strip's rotary.
enum eChannelRotaryType : int
{
    ROTARY_TYPE_NONE = 0,
    ROTARY_TYPE_GAIN = 1,
    ROTARY_TYPE_TRIM = 2,
    ROTARY_TYPE_BALANCE = 3,
    ROTARY_TYPE_PAN = 4,
    ROTARY_TYPE_THRESHOLD = 5,
    ROTARY_TYPE_FREQUENCY = 6,
    ROTARY_TYPE_DIRECT_OUT = 7,
    ROTARY_TYPE_SEND = 8,
    ROTARY_TYPE_LEVEL = 9,
};

// The surface-wide strip settings, as the bank switcher manager holds them.
class iChannelStripManager
{
public:
    virtual ~iChannelStripManager() = default;

    virtual eCustomRotaryMode GetCustomRotaryMode(eCustomRotaryId id) const = 0;
    virtual bool IsCustomRotarySelected(eCustomRotaryId id) const = 0;
    virtual sChannelStripKey GetCustomRotaryChannelStripKey(eCustomRotaryId id) const = 0;
    virtual eRGBLEDColours GetCustomRotaryColour(eCustomRotaryId id) const = 0;
    virtual eRGBLEDColours GetChannelColour(eChannelStripType type, UBYTE number) const = 0;
    virtual void InformDCAAssign(UBYTE dca) = 0;

    virtual eChannelRotaryFunction GetEncoderRotaryFunction() const = 0;
    virtual eSurfaceView GetSurfaceView() const = 0;
    virtual bool GetDisplayParameterValues() const = 0;
    virtual bool GetNoSendsOnFaders() const = 0;
    virtual bool IsSceneSafeAssignModeOn() const = 0;
    virtual bool IsTalkbackAssignModeOn() const = 0;

    // True when the logged-in user holds permission; otherwise the refusal is
    // reported to the surface's user identification (PermissionBlocked) and
    // the caller changes nothing.
    virtual bool CheckUserPermission(eUserPermissions permission) = 0;
    // Whether the logged-in user holds permission, reporting nothing (for
    // what a strip shows).
    virtual bool HasUserPermission(eUserPermissions permission) const = 0;
};

// The fader bank that owns a physical strip view: each call publishes one
// element of the strip at the bank index as the bank's own parameter.
class iChannelListenerBank
{
public:
    virtual ~iChannelListenerBank() = default;

    virtual void UpdateMainFader(UBYTE index, UWORD value) = 0;
    virtual void UpdateMainFaderRaw(UBYTE index, UWORD value) = 0;
    virtual void UpdateMixSwitch(UBYTE index, bool on) = 0;
    virtual void UpdateMixLED(UBYTE index, bool on) = 0;
    virtual void UpdateMainMute(UBYTE index, bool on) = 0;
    virtual void UpdatePAFL(UBYTE index, bool on) = 0;
    virtual void UpdateMeter(UBYTE index, SWORD level, SWORD second) = 0;
    virtual void UpdateStripText(UBYTE index, const char* text) = 0;
    virtual void UpdateGainRotaryRange(UBYTE index, UWORD lower, UWORD upper) = 0;
    virtual void UpdateGainRotary(UBYTE index, UWORD value) = 0;
    virtual void UpdatePanRotaryRange(UBYTE index, UWORD lower, UWORD upper) = 0;
    virtual void UpdatePanRotary(UBYTE index, UWORD value) = 0;
    virtual void UpdateCustomRotaryValue(UBYTE index, eCustomRotaryId id, UWORD value) = 0;
    virtual void UpdateCustomRotaryRange(UBYTE index, eCustomRotaryId id, UWORD lower, UWORD upper, bool levelType) = 0;
    virtual void UpdateSORRotary(UBYTE index, UWORD value) = 0;
    virtual void UpdateMixAssignIcon(UBYTE index, bool on) = 0;
    virtual void UpdateMixAssignMode(UBYTE index, eChannelStripShiftMode mode) = 0;
    virtual void UpatePreIcon(UBYTE index, bool on) = 0;
    virtual void UpdatePrePostMode(UBYTE index, eChannelStripShiftMode mode) = 0;
    virtual void UpdateLowerDisplayType(UBYTE index, eLowerDisplayType type) = 0;
    virtual void UpdateChannelType(UBYTE index, eChannelStripType type) = 0;
    virtual void UpdateDCAInGroup(UBYTE index, bool on) = 0;
    virtual void UpdateDCAMute(UBYTE index, bool on) = 0;
    virtual void UpdateSafe(UBYTE index, bool on) = 0;
    virtual void UpdateColour(UBYTE index, eLCDBacklightColours colour) = 0;
    virtual void UpdateRotaryColour(UBYTE index, eRGBLEDColours colour) = 0;
    virtual void UpdateRotaryType(UBYTE index, eChannelRotaryType type) = 0;
    virtual void UpdateGateActiveLED(UBYTE index, bool on) = 0;
    virtual void UpdateGRMeter(UBYTE index, SWORD value) = 0;
    virtual void UpdateStripPeaking(UBYTE index, bool on) = 0;
    virtual UWORD GetCurrentFaderValue(UBYTE index) const = 0;
};

// One strip LCD board: four strips, each with four text lines, five icons
// and a bar under the text.
class iStripDisplayDriver
{
public:
    // Line widths in characters: 5, 6, 7, 4.
    enum eLCDRect : int
    {
        eLCDRectChannelType = 0,
        eLCDRectMainText = 1,
        eLCDRectRotaryName = 2,
        eLCDRectMixChannel = 3,
    };
    enum eLCDIcon : int
    {
        eLCDIconStereo = 0,
        eLCDIconDCA = 1,
        eLCDIconSafe = 2,
        eLCDIconOn = 3,
        eLCDIconPre = 4,
    };
    static constexpr int cStripsPerBoard = 4;
    static constexpr UBYTE cMaxSegments = 31;

    virtual ~iStripDisplayDriver() = default;

    virtual void SetText(UBYTE position, eLCDRect line, const char* text, UBYTE xOffset, UBYTE yOffset) = 0;
    virtual void SetIcon(UBYTE position, eLCDIcon icon, bool on) = 0;
    virtual void SetDCA(UBYTE position, bool on) = 0;
    virtual void EyebrowOff(UBYTE position) = 0;
    virtual void ShowGain(UBYTE position, UBYTE segments) = 0;
    virtual void ShowTrim(UBYTE position, UBYTE segments) = 0;
    virtual void ShowPan(UBYTE position, UBYTE segments) = 0;
    virtual void ShowLev(UBYTE position, UBYTE segments) = 0;
    virtual void ShowGeneric(UBYTE position, UBYTE segments) = 0;
};

// The key/LED board's per-strip lights.
class iStripLEDDriver
{
public:
    virtual ~iStripLEDDriver() = default;

    virtual void SetLCDisplayColour(UBYTE strip, eLCDBacklightColours colour) = 0;
    virtual void SetChannelPeakLED(UBYTE strip, bool on) = 0;
    virtual void SetGRMeterLEDs(UBYTE strip, UBYTE count) = 0;
    // The reduced surface variant, with four gain-reduction LEDs instead of six.
    virtual bool GetIsTenvi() const = 0;
};
