#pragma once

// The screen of one IP-controller strip. cIPCtlrLCDScreenManager composes
// what the screen shows from the strip's keys, knob and channel, keeps one
// description per view (cLCDView) and sends the current view's content to
// the controller's screen object, parameter by parameter. A knob turned on
// the unit briefly shows its value in place of part of the screen; the view
// comes back after cRestoreTicks ticks.

#include "DedodUri/Protocol/IPCtlrLCDScreenProtocol.h"
#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/IPControllers/cIPCtlrKnobSettings.h"
#include "ZEMCommon/SoftSettings/cSoftSetting.h"

#include <array>
#include <memory>

class cIPCtlrSoftContinuousController;
class cSoftControl;
class iIPCtlrSoftKnobOwner;

enum eLCDViewType : int
{
    eLCDViewKeys = 0,
    eLCDViewChannel = 1,
    eLCDViewLayer = 2,
};
constexpr int cNumberOfLCDViews = 3;

// What one view of a strip screen shows. Texts longer than their room are cut.
class cLCDView
{
public:
    static constexpr int cNorthTextSize = 8;
    static constexpr int cButtonTextSize = 5;
    static constexpr int cMidText1Size = 8;
    static constexpr int cMidText2Size = 6;
    static constexpr int cSouthTextSize = 8;

    virtual ~cLCDView() = default;

    void SetNorthWidgetType(eLCDNorthWidgetType type) { mNorthType = type; }
    void SetNorthTextWidgetText(const char* text);
    void SetNorthButtonWidgetText(const char* text);
    void SetMidAreaText1(const char* text);
    void SetMidAreaText2(const char* text);
    void SetEastWidgetType(eLCDEastWidgetType type) { mEastType = type; }
    void SetSouthWidgetType(eLCDSouthWidgetType type) { mSouthType = type; }
    void SetSouthTextWidgetText(const char* text);
    void SetSouthButtonWidgetText(const char* text);

    eLCDNorthWidgetType GetNorthWidgetType() const { return mNorthType; }
    eLCDEastWidgetType GetEastWidgetType() const { return mEastType; }
    eLCDSouthWidgetType GetSouthWidgetType() const { return mSouthType; }
    const char* GetNorthText() const { return mNorthText; }
    const char* GetNorthButtonText() const { return mNorthButtonText; }
    const char* GetMidAreaText1() const { return mMidText1; }
    const char* GetMidAreaText2() const { return mMidText2; }
    const char* GetSouthText() const { return mSouthText; }
    const char* GetSouthButtonText() const { return mSouthButtonText; }

private:
    eLCDNorthWidgetType mNorthType = eLCDNorthText;
    eLCDEastWidgetType mEastType = eLCDEastNone;
    eLCDSouthWidgetType mSouthType = eLCDSouthText;
    char mNorthText[cNorthTextSize + 1] = {};
    char mNorthButtonText[cButtonTextSize + 1] = {};
    char mMidText1[cMidText1Size + 1] = {};
    char mMidText2[cMidText2Size + 1] = {};
    char mSouthText[cSouthTextSize + 1] = {};
    char mSouthButtonText[cButtonTextSize + 1] = {};
};

class cIPCtlrLCDScreenManager : public cNetObject
{
public:
    static constexpr UWORD cNumberOfParameters = 17;
    // 1.5 s at the 20 ms tick.
    static constexpr UBYTE cRestoreTicks = 75;

    // The screen's parameters (IPCtlrLCDScreenProtocol), then what the
    // manager takes in from its links.
    enum eMethod : UWORD
    {
        eChannelColourOut = IPCtlrLCDScreenProtocol::M_BORDER_COLOUR,
        eMixChannelColourOut = IPCtlrLCDScreenProtocol::M_MIX_SEND_COLOUR,
        eNorthWidgetOut = IPCtlrLCDScreenProtocol::M_NORTH_WIDGET,
        eNorthButtonStateOut = IPCtlrLCDScreenProtocol::M_NORTH_BUTTON_STATE,
        eMidText1Out = IPCtlrLCDScreenProtocol::M_MID_TEXT_1,
        eMidText2Out = IPCtlrLCDScreenProtocol::M_MID_TEXT_2,
        eEastTypeOut = IPCtlrLCDScreenProtocol::M_EAST_TYPE,
        eEastFaderOut = IPCtlrLCDScreenProtocol::M_EAST_FADER,
        eEastMeterOut = IPCtlrLCDScreenProtocol::M_EAST_METER,
        eSouthWidgetOut = IPCtlrLCDScreenProtocol::M_SOUTH_WIDGET,
        eSouthButtonStateOut = IPCtlrLCDScreenProtocol::M_SOUTH_BUTTON_STATE,
        eSouthGainOut = IPCtlrLCDScreenProtocol::M_SOUTH_GAIN,
        eSouthPanOut = IPCtlrLCDScreenProtocol::M_SOUTH_PAN,
        eChannelColourIn = PARAMETER_BASE + IPCtlrLCDScreenProtocol::cNumberOfParameters,
        eIgnoredIn,
        eChannelNameIn,
        eChannelMeterIn,
    };

    // Knob words at the ends of the screen's scales.
    static constexpr UWORD cFaderBottom = 0x5800;
    static constexpr double cFaderSpan = 12800.0;
    static constexpr UWORD cGainBottom = 0x8500;
    static constexpr double cGainStep = 0.018110795;
    static constexpr double cPanStep = 3.445946;
    static constexpr UWORD cPanCentre = 37;
    static constexpr int cMeterFloor = -20480;

    // owner is borrowed (may be null).
    cIPCtlrLCDScreenManager(const char* name, iIPCtlrSoftKnobOwner* owner);
    ~cIPCtlrLCDScreenManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    void LinkToLCDScreen(const char* screenName, UBYTE remove);
    // The links from a screen manager to a screen object, by name: first the
    // parameters pushed at once (sync-now), then the ones that wait for their
    // next change. The caller holds the message-pump lock.
    static void LinkScreen(const char* managerName, const char* screenName, UBYTE remove);
    void CurrentViewChanged(int view);
    void SendAllDataForCurrentView();
    void SendNorthWidgetDataForCurrentView();
    void SendSouthWidgetDataForCurrentView();
    void SendEastWidgetDataForCurrentView();

    // Keys of the strip (borrowed; null for none).
    void UpperSwitchSoftControlFunctionChanged(const cSoftControl* control);
    void LowerSwitchSoftControlFunctionChanged(const cSoftControl* control);
    void LayerSwitchSoftControlFunctionChanged(const cSoftControl* control, UBYTE layerKey);
    void UpperLEDStateChanged(eRGBLEDColours colour);
    void LowerLEDStateChanged(eRGBLEDColours colour);
    void RotarySwitchStateChanged(bool pressed);

    // The strip's knob (borrowed); lower for the knob's shifted function.
    void ContinuousControllerFunctionChanged(const cIPCtlrSoftContinuousController* knob, bool lower);
    // fromUnit: the value came from the unit's own knob.
    void ContinuousControllerValueChanged(UWORD value, bool fromUnit, bool lower);

    void SetChannelTypeName(const char* text);
    void SetChannelTypeNumber(int number);
    void SetChannelName(const char* text);
    void SetChannelColour(UBYTE colour);
    void SetMixChannelName(const char* text);
    void SetMixChannelColour(UBYTE colour);
    void SetChannelMeter(SWORD value);

    void SendTextMessage(const char* text, UWORD parameter);
    void SendColourMessage(UBYTE colour, UWORD parameter);

    // The screen's scales; values beyond a scale's ends are held at its ends.
    static UBYTE FaderValue(UWORD value);
    static UBYTE GainValue(UWORD value);
    static SBYTE PanValue(UWORD value);
    static UBYTE MeterValue(SWORD meter);
    // The level text shown while a level knob turns: "-Inf " for off.
    static void LevelText(UWORD value, char* buffer, int size);
    static void PanText(UWORD value, char* buffer, int size);

    iIPCtlrSoftKnobOwner* GetOwner() const { return mOwner; }
    int GetCurrentView() const { return mCurrentView; }
    const cLCDView& GetView(int view) const { return *mViews[size_t(view)]; }
    UBYTE GetChannelColour() const { return mChannelColour; }
    UBYTE GetMixChannelColour() const { return mMixChannelColour; }
    eIPCtlrContinuousControllerFunction GetKnobFunction() const { return mKnobFunction; }
    eIPCtlrContinuousControllerFunction GetLowerKnobFunction() const { return mLowerKnobFunction; }
    UBYTE GetEastFader() const { return mEastFader; }
    SBYTE GetSouthPan() const { return mSouthPan; }
    UBYTE GetSouthGain() const { return mSouthGain; }

private:
    // Starts a countdown, waking the manager for its ticks.
    void StartCountdown(UBYTE& countdown);
    cLCDView& CurrentView() { return *mViews[size_t(mCurrentView)]; }
    // Writes what parameter carries into mOutMessage; false when this object
    // has nothing of its own to give for it.
    bool PackParameter(UWORD parameter);
    bool PackNorthWidget();
    bool PackSouthWidget();
    void PackText(const char* text, int offset);
    void InformPacked(UWORD parameter);
    void SendUBYTEParameter(UWORD parameter, UBYTE value);
    // The button of a key: its image from the key's colour and the LED state.
    void PackButton(const cSoftControl* control, eRGBLEDColours ledSent, const char* text);
    void KeyFunctionChanged(const cSoftControl* control, bool upper);
    void KnobValueShown(eLCDSouthWidgetType southType);

    iIPCtlrSoftKnobOwner* mOwner;
    int mCurrentView = eLCDViewKeys;
    std::array<std::unique_ptr<cLCDView>, cNumberOfLCDViews> mViews;
    UBYTE mChannelColour = 0;
    UBYTE mMixChannelColour = 0;
    const cSoftControl* mUpperControl = nullptr;
    const cSoftControl* mLowerControl = nullptr;
    const cSoftControl* mLayerControl = nullptr;
    eRGBLEDColours mUpperLEDSent = eRGBLEDOff;
    eRGBLEDColours mLowerLEDSent = eRGBLEDOff;
    eIPCtlrContinuousControllerFunction mKnobFunction = eIPCtlrCCUnused;
    eIPCtlrContinuousControllerFunction mLowerKnobFunction = eIPCtlrCCUnused;
    UBYTE mEastFader = 0;
    SBYTE mSouthPan = 0;
    UBYTE mSouthGain = 0;
    eLCDSouthWidgetType mSouthTypeForValue = eLCDSouthText;
    eLCDSouthWidgetType mSouthTypeSent = eLCDSouthText;
    // Ticks until the shown text goes back to the view's: the manager rests
    // from ticks while neither counts.
    UBYTE mMidTextCountdown = 0;
    UBYTE mSouthCountdown = 0;
};
