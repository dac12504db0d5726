#pragma once

// The network object of one IP-controller slot: it finds the controller by
// host name, checks its model and firmware (pushing a newer firmware file
// when the two differ), reads the unit's name and network settings, and keeps
// the slot's configuration (host name, layers, default mix channel and
// brightness) in battery-backed storage. From the settings of the current
// layer it builds a soft control for every switch and LED and a soft knob for
// every knob, keeps the strip screens told what each does, links them to the
// controller once connected, and reports and restores the whole
// configuration as a stored status.

#include "DedodUri/Protocol/IPControllerProtocol.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cTickWatchedValue.h"
#include "ZEMCommon/IPControllers/iIPCtlrSoftKnobOwner.h"
#include "ZEMCommon/SoftControls/cSoftControl.h"
#include "ZEMCommon/SoftControls/cSoftControlAssignmentHelpers.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class cIPCtlrContinuousControllerSetting;
class cIPCtlrLCDScreenManager;
class cIPCtlrLayerData;
class cIPCtlrSoftContinuousController;
class cNonVolatileStorageManager;
class cSoftControlFactoryBase;
class cSoftSettingFactoryBase;
class cTestDottedIPAddress;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

// Fixed underlying type: tests cast into it.
enum eIPControllerManagerType : int
{
    eIPControllerLumbra = 0,
    eIPControllerFennix = 1,
};

enum eIPConnectionState : int
{
    eIPNotConnected = 0,
    eIPConnecting = 1,
    eIPUpdatingFirmware = 2,
    eIPConnected = 3,
};

class cIPCtlrManagerBase : public cNetObject,
                           public cSoftLEDCallback,
                           public cSCKVShortFXListener,
                           public iIPCtlrSoftKnobOwner
{
public:
    static constexpr UWORD cStartSentinel = 6030;
    static constexpr UWORD cEndSentinel = 38729;
    static constexpr int cNumberOfLayers = IPControllerProtocol::cNumberOfLayers;
    static constexpr int cNameLength = IPControllerProtocol::cUnitNameLength;
    static constexpr int cVersionLength = 12;
    static constexpr UBYTE cRetryTicks = 250;
    static constexpr UBYTE cDefaultBrightnessLevel = 2;
    static constexpr UBYTE cMaxBrightnessLevel = 4;
    static constexpr UWORD cFirmwareBlockSize = 512;
    // An update that gets no answer for this many ticks (about 10 s) is abandoned.
    static constexpr int cFirmwareStallTicks = 500;
    // Firmware files above this size are not read.
    static constexpr qint64 cMaxFirmwareSize = 64 * 1024 * 1024;
    static constexpr UWORD cNetworkSettingsLength = IPControllerProtocol::cNetworkSettingsLength;
    static constexpr UBYTE cStatusVersion = 1;
    // Version, number of layers, default mix channel (2), brightness level (2).
    static constexpr UWORD cStatusHeaderLength = 6;
    static constexpr UBYTE cRemoveLinks = 255;

    // Fixed parameters (method 4096 + n), as the catalogue numbers them.
    enum eParameter : UWORD
    {
        eParamLCDView = IPControllerProtocol::P_LCD_VIEW,
        eParamBrightnessSwitch = IPControllerProtocol::P_BRIGHTNESS_SWITCH,
        eParamBrightness = IPControllerProtocol::P_BRIGHTNESS,
        eParamHostName = IPControllerProtocol::P_HOST_NAME,
        eParamConnectionState = IPControllerProtocol::P_CONNECTION_STATE,
        eParamErrorState = IPControllerProtocol::P_ERROR_STATE,
        eParamUnitName = IPControllerProtocol::P_UNIT_NAME,
        eParamNetworkSettings = IPControllerProtocol::P_NETWORK_SETTINGS,
        eParamNumberOfLayers = IPControllerProtocol::P_NUMBER_OF_LAYERS,
        eParamDefaultMixChannel = IPControllerProtocol::P_DEFAULT_MIX_CHANNEL,
        eParamCurrentLayer = IPControllerProtocol::P_CURRENT_LAYER,
        eNumberOfFixedParameters = IPControllerProtocol::cNumberOfFixedParameters,
    };

    // Methods of the controller's identity object.
    enum eUnitMethod : UWORD
    {
        eUnitReadType = 4096,
        eUnitReadVersion = 4097,
        eUnitFirmwareHeader = 4098,
        eUnitFirmwareData = 4099,
        eUnitReadName = 4100,
        eUnitSetName = 4101,
        eUnitReadNetworkSettings = 4102,
        eUnitSetNetworkSettings = 4103,
        eUnitRestart = 4104,
    };

    enum eEventType : int
    {
        eEventReplyOK = 0,
        eEventReplyFail = 1,
    };

    enum eActionType : int
    {
        eActionNone = 0,
        eActionStoreIdAndFindUnitType = 1,
        eActionBecomeNotConnected = 2,
        eActionStoreUnitTypeAndFindVersion = 3,
        eActionStoreVersion = 4,
        eActionStoreUnitNameAndFindNetworkSettings = 5,
        eActionStoreNetworkSettingsAndLink = 6,
        eActionSendFirmwareData = 7,
        eActionError = 8,
        eNumberOfActions = 14,
    };

    struct sFSMEntry
    {
        UBYTE mNextState;
        eActionType mAction;
    };
    static constexpr int cNumberOfSequenceStates = 7;
    static const sFSMEntry FSM[cNumberOfSequenceStates][2];

    // First parameter of each dynamic range and its count.
    struct sDynamicRange
    {
        UWORD mFirst = 0;
        UWORD mCount = 0;
        bool Contains(UWORD parameter) const { return parameter >= mFirst && parameter - mFirst < mCount; }
    };

    cIPCtlrManagerBase(const char* name, const char* ownerPrefix, eIPControllerManagerType type, UWORD slotIndex,
                       cNonVolatileStorageManager& storage);
    ~cIPCtlrManagerBase() override;

    static UWORD GetNumOfParameters(eIPControllerManagerType type);
    static bool IsStringADottedIPAddress(const char* text);
    // Whether a version text is one to four numbers of one to five digits
    // separated by single dots, and nothing else.
    static bool IsValidFirmwareVersion(const QString& text);
    // <0, 0 or >0 as a is older than, equal to or newer than b (both valid).
    static int CompareFirmwareVersions(const QString& a, const QString& b);

    // Builds the six layers; the owning side calls it once its helpers and
    // soft-setting factory exist (helpers may be null: every channel shown,
    // and no soft control or knob is built).
    void SetupLayers(cSoftControlAssignmentHelpers* helpers, const cSoftSettingFactoryBase& factory);
    // The factory the switch and LED controls are built with (borrowed).
    void SetSoftControlFactory(const cSoftControlFactoryBase* factory) { mSoftControlFactory = factory; }
    // Builds every switch and LED control, then every soft knob, from the
    // current layer. The owning side calls them after SetupLayers.
    void InitSoftControls();
    void InitSoftContinuousControllers();
    // Deletes the soft knobs, the switch and LED controls and the strip
    // screens; the owning side calls it before its factories and helpers go.
    void DeleteSoftControls();
    // For an owning side that hands its helpers and factories over: kept
    // here, the layers, controls and knobs are built with them at once, and
    // ReleaseSoftControlTools deletes the controls first, then them (the
    // destructor does it otherwise).
    void BuildWithSoftControlTools(std::unique_ptr<cSoftControlAssignmentHelpers> helpers,
                                   std::unique_ptr<cSoftControlFactoryBase> controlFactory,
                                   std::unique_ptr<cSoftSettingFactoryBase> settingFactory);
    void ReleaseSoftControlTools();

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Given by the side that owns the manager.
    virtual void MixerConfigurationChanged(bool furtherChangesPending) = 0;
    virtual void InputConfigurationChanged() = 0;
    const char* GetMeteringRepeaterName() override = 0;

    void SetLEDState(UWORD index, eRGBLEDColours colour) override;
    void ShortFXSendChanged() override;
    void ShortFXReturnChanged() override;
    void SetContinuousControllerRange(UWORD knob, UWORD minimum, UWORD maximum, bool flag) override;

    // Controls, layers and settings
    void UpdateSoftSwitchToSetting(UWORD index);
    void UpdateSoftLEDToSetting(UWORD index);
    void UpdateContinuousControllerToSetting(UWORD index);
    void SetNumberOfLayers(UBYTE layers);
    void SetAndInformNumberOfLayers(UBYTE layers);
    void InformCurrentLayer();
    void LayerChanged(const cKVNetMessage& message);
    void SetDefaultMixChannel(UBYTE type, UBYTE number);
    void SetAndInformDefaultMixChannel(UBYTE type, UBYTE number);
    // Store a copy in the layer and write its record; an index or layer out
    // of range is traced and changes nothing (false).
    bool NewSoftSwitchSetting(const cSoftSetting* setting, UBYTE layer, UWORD index);
    bool NewSoftLEDSetting(const cSoftSetting* setting, UBYTE layer, UWORD index);
    bool NewContinuousControllerSetting(const cIPCtlrContinuousControllerSetting* setting, UBYTE layer, UWORD index);
    void InformOtherObjectsOfNewSwitchSetting(UBYTE layer, UWORD index);
    void InformOtherObjectsOfNewLEDSetting(UBYTE layer, UWORD index);
    void InformOtherObjectsOfNewCCSetting(UBYTE layer, UWORD index);
    // A setting parameter's message; false when it does not read whole.
    bool SwitchSettingFromMessage(UWORD offset, const cKVNetMessage& message);
    bool LEDSettingFromMessage(UWORD offset, const cKVNetMessage& message);
    bool ContinuousControllerSettingFromMessage(const cKVNetMessage& message);
    void ContinuousControllerValueChanged(const cKVNetMessage& message);
    void LCDViewSwitchPressed(const cKVNetMessage& message);
    // A press steps the brightness level, 4 wrapping to 0; a release does nothing.
    void BrightnessSwitchPressed(bool pressed);
    void InformOtherObjectsOfBrightnessValue();
    void MultiCCSwitchStateChanged(UWORD index, bool pressed);
    void GetStatus(const cKVNetMessage& request);
    void SetStatus(const cKVNetMessage& message);
    void UpdateCurrentStore(const cKVNetMessage& request);
    void SetTrackingChanges(const cKVNetMessage& message);
    void Reset();
    void ResetSoftSettings();
    void SetAllControlsDirty();
    void UpdateDirtyControls();
    void CheckControlsValidity();
    void UpdateToMixerConfig(const sMixerConfigurationSettings& configuration, bool furtherChangesPending);
    void UpdateToInputConfigAndOptionalyMixerConfig(const sInputConfigurationSettings& input,
                                                    const sMixerConfigurationSettings& mixer);

    // Connection
    void SetTargetHostName(const char* name);
    void SetUnitName(const char* name);
    void SetNetworkSettings(bool dhcp, ULONG address, ULONG mask, ULONG gateway);
    void Disconnect();
    void SetLocalDeviceLinking(bool on);
    void InitialiseValues();
    void AttemptToConnectToUnit();
    void ConnectToUnit();
    void RestartUnit();
    void SetAndInformUnitName(const char* name);
    void SetAndInformNetworkSettings(bool dhcp, ULONG address, ULONG mask, ULONG gateway);
    void SetAndInformIPConnectionState(eIPConnectionState state);
    void SetAndInformErrorState(bool error);
    // The user's consent to put a firmware older than the unit's on it. The
    // refused update is tried again at the next attempt.
    void ConfirmOlderFirmwareUpdate();

    // State
    eIPControllerManagerType GetType() const { return mType; }
    UWORD GetSlotIndex() const { return mSlotIndex; }
    const char* GetNamePrefix() const { return mNamePrefix; }
    const char* GetTargetHostName() const { return mBBHostName; }
    const char* GetUnitName() const { return mUnitName; }
    const char* GetVersion() const { return mVersion; }
    eIPConnectionState GetConnectionState() const { return mConnectionState; }
    bool GetErrorState() const { return mErrorState; }
    UBYTE GetSequenceState() const { return mSequenceState; }
    int GetUnitType() const { return mUnitType; }
    UWORD GetUnitConnectionId() const { return mUnitConnectionId; }
    UWORD GetUnitHandle() const { return mUnitHandle; }
    UBYTE GetRetryCountdown() const { return mRetryCountdown; }
    bool GetDHCP() const { return mDHCP; }
    ULONG GetIPAddress() const { return mIPAddress; }
    ULONG GetMask() const { return mMask; }
    ULONG GetGateway() const { return mGateway; }
    bool GetLocalDeviceLinking() const { return mLocalDeviceLinking; }
    bool IsFirmwareFileOpen() const { return mFirmwareOpen; }
    bool IsReachabilityTestRunning() const { return mDottedTest != nullptr; }
    bool IsReachabilityTestFinished() const;
    UBYTE GetNumberOfLayers() const { return *mBBNumberOfLayers; }
    UBYTE GetCurrentLayer() const { return mCurrentLayer; }
    UBYTE GetRequestedLayer() const { return mRequestedLayer; }
    bool AreControlsDirty() const { return mControlsDirty; }
    bool GetChangedSinceTracking() const { return mChangedSinceTracking; }
    UWORD GetKnobLastValue(UWORD knob) const { return knob < mKnobLastValues.size() ? mKnobLastValues[knob] : 0; }
    // Null for an index out of range or a control not built.
    cSoftControl* GetSoftSwitchControl(UWORD index) const;
    cSoftControl* GetSoftLEDControl(UWORD index) const;
    cIPCtlrSoftContinuousController* GetSoftKnob(UWORD index) const;
    cIPCtlrLCDScreenManager* GetLCDScreenManager(UWORD index) const;
    UBYTE GetBrightnessLevel() const { return static_cast<UBYTE>(*mBBBrightnessLevel); }
    sChannelStripKey GetDefaultMixChannel() const;
    bool GetCurrentLCDView() const { return mCurrentLCDView; }
    eRGBLEDColours GetLEDState(UWORD index) const;
    const cIPCtlrLayerData* GetLayer(int layer) const;

    UWORD GetNumberOfSoftSwitches() const { return mNumberOfSwitches; }
    UWORD GetNumberOfSoftLEDs() const { return mNumberOfLEDs; }
    UWORD GetNumberOfKnobs() const { return mNumberOfKnobs; }
    UWORD GetNumberOfStrips() const override { return mNumberOfStrips; }
    UWORD GetNumberOfMultiKnobSwitches() const { return mNumberOfMultiKnobSwitches; }
    UWORD GetLCDViewSwitchIndex() const { return mLCDViewSwitchIndex; }
    const sDynamicRange& SwitchStates() const { return mSwitchStates; }
    const sDynamicRange& LEDStates() const { return mLEDStates; }
    const sDynamicRange& SwitchSettings() const { return mSwitchSettings; }
    const sDynamicRange& LEDSettings() const { return mLEDSettings; }
    const sDynamicRange& MultiKnobSwitches() const { return mMultiKnobSwitches; }
    const sDynamicRange& KnobValues() const { return mKnobValues; }
    const sDynamicRange& KnobRanges() const { return mKnobRanges; }
    const sDynamicRange& KnobSettings() const { return mKnobSettings; }
    static UWORD BrightnessWord(UBYTE level);

    // Read and cleared by the holder.
    bool TakeStatusChanged() { return mStatusChanged.exchange(false); }
    // Has holder woken by every change of the status; false when another
    // object watches it already.
    bool WatchStatus(cNetObject* holder) { return mStatusChanged.TakeWatch(holder); }
    void SetRecallFiltered(bool filtered) { mRecallFiltered = filtered; }

protected:
    // Links (or, with remove, unlinks) the controller's objects once connected.
    virtual void CreateAssignments(bool remove);

    cIPCtlrLayerData* Layer(int layer) { return GetLayer(layer) ? mLayers[layer].get() : nullptr; }
    void SetStatusChanged() { mStatusChanged = true; }
    void SetChangedSinceTracking() { mChangedSinceTracking = true; }
    void InformParameter(UWORD parameter);
    // Sends the value of a parameter to (connection, handle) under method.
    void SendParameter(UWORD parameter, UWORD connectionId, UWORD handle, UWORD method);
    void SendToUnit(UWORD method, const UBYTE* payload = nullptr, UWORD length = 0);
    void ReportExplicitError(const char* text);
    // Writes the parameter's value into mOutMessage's payload.
    void PackParameter(UWORD parameter);

    // Sequence steps
    void ProcessEvent(eEventType event, cKVNetMessage& message);
    void StoreId(cKVNetMessage& message);
    void FindUnitType();
    void StoreUnitType(cKVNetMessage& message);
    void FindVersion();
    void StoreVersion(cKVNetMessage& message);
    bool OpenFirmwareBinaryFile();
    void SendFirmwareHeader();
    void SendFirmwareData();
    void FindUnitName();
    void FindNetworkSettings();
    void StoreNetworkSettings(cKVNetMessage& message);

    cNonVolatileStorageManager& mStorage;
    cSoftControlAssignmentHelpers* mHelpers = nullptr;
    const cSoftSettingFactoryBase* mSoftSettingFactory = nullptr;
    const cSoftControlFactoryBase* mSoftControlFactory = nullptr;

private:
    std::unique_ptr<cSoftControlAssignmentHelpers> mOwnHelpers;
    std::unique_ptr<cSoftControlFactoryBase> mOwnControlFactory;
    std::unique_ptr<cSoftSettingFactoryBase> mOwnSettingFactory;

    // The control part of a tick: the layer switch and the rebuilds.
    void ControlTick();
    // A message on a dynamic parameter range; false when not one of them.
    bool DynamicRangeMessage(cKVNetMessage& message);
    void StepBrightness();
    // The screen a switch or LED index belongs to, and as what.
    void TellScreenOfSwitch(UWORD index);
    void TellScreenOfKnob(UWORD index);
    const cSoftSetting* CurrentSwitchSetting(UWORD index, bool led, bool* usable = nullptr) const;
    const cIPCtlrContinuousControllerSetting* CurrentKnobSetting(UWORD index, bool* usable = nullptr) const;
    // Whether the knob is a Lumbra's lower knob of its strip.
    bool IsLowerKnob(UWORD index) const { return mNumberOfMultiKnobSwitches > 0 && index >= mNumberOfStrips; }
    bool DefaultMixChannelExists(UBYTE type, UBYTE number) const;
    void CheckDefaultMixChannel();
    // The steps shared by the mixer and input configuration changes.
    void RemoveConfigurationDependentKnobLinks(bool input);
    void UpdateToConfiguration(bool input);
    bool DependsOnConfiguration(const cSoftControl& control, bool input) const;
    bool DependsOnConfiguration(const cIPCtlrSoftContinuousController& knob, bool input) const;
    void TakeStorage();
    void SetConnectionStateAndInform(eIPConnectionState state);
    void SetErrorStateAndInform(bool error);
    void StoreText(char* destination, int maximum, const char* text);
    // The text of a received payload at offset 0, cut to maximum characters.
    static void ReadText(const cKVNetMessage& message, char* destination, int maximum);
    void SendFindRequest();
    void CloseFirmware();
    bool FirmwareDigestMatches() const;
    // Whether a reply in the current sequence state comes from where it is expected.
    bool ReplyIsFromExpectedSender(const cKVNetMessage& message) const;
    void HostNameMessage(cKVNetMessage& message);
    // Host name, unit name and network settings come only from this system
    // and the unit it is linked to (traced and refused otherwise).
    bool MayChangeUnitSettings(const cKVNetMessage& message, const char* what) const;

    eIPControllerManagerType mType;
    UWORD mSlotIndex;
    UWORD mNumberOfSwitches = 0;
    UWORD mNumberOfLEDs = 0;
    UWORD mNumberOfKnobs = 0;
    UWORD mNumberOfStrips = 0;
    UWORD mNumberOfMultiKnobSwitches = 0;
    UWORD mLCDViewSwitchIndex = 0;
    sDynamicRange mSwitchStates;
    sDynamicRange mLEDStates;
    sDynamicRange mSwitchSettings;
    sDynamicRange mLEDSettings;
    sDynamicRange mMultiKnobSwitches;
    sDynamicRange mKnobValues;
    sDynamicRange mKnobRanges;
    sDynamicRange mKnobSettings;
    char mNamePrefix[64] = {};

    std::array<std::unique_ptr<cIPCtlrLayerData>, cNumberOfLayers> mLayers;
    UBYTE mCurrentLayer = 0;
    UBYTE mRequestedLayer = 0;
    bool mControlsDirty = false;
    bool mMixerChangePending = false;
    bool mTrackingChanges = false;
    bool mChangedSinceTracking = false;
    bool mRecallFiltered = false;

    // Controls by index, each with its usable byte (the layer's validity
    // answer when it was last built) and its dirty flag.
    std::vector<std::unique_ptr<cSoftControl>> mSwitchControls;
    std::vector<std::unique_ptr<cSoftControl>> mLEDControls;
    std::vector<std::unique_ptr<cIPCtlrSoftContinuousController>> mKnobs;
    std::vector<std::unique_ptr<cIPCtlrLCDScreenManager>> mScreens;
    std::vector<UBYTE> mSwitchUsable;
    std::vector<UBYTE> mLEDUsable;
    std::vector<UBYTE> mKnobUsable;
    std::vector<UBYTE> mSwitchDirty;
    std::vector<UBYTE> mLEDDirty;
    std::vector<UBYTE> mKnobDirty;
    std::vector<UBYTE> mLEDColours;
    std::vector<UWORD> mKnobLastValues;
    bool mCurrentLCDView = false;

    // Battery-backed block.
    UWORD* mBBStartSentinel = nullptr;
    UBYTE* mBBNumberOfLayers = nullptr;
    UBYTE* mBBDefaultMixType = nullptr;
    UBYTE* mBBDefaultMixNumber = nullptr;
    char* mBBHostName = nullptr;
    UWORD* mBBBrightnessLevel = nullptr;
    UWORD* mBBEndSentinel = nullptr;

    // Connection
    bool mLocalDeviceLinking = true;
    cTickWatchedValue<bool> mStatusChanged{false};
    eIPConnectionState mConnectionState = eIPNotConnected;
    bool mErrorState = false;
    UBYTE mRetryCountdown = cRetryTicks;
    UWORD mUnitConnectionId = KVNet::cNoConnection;
    UWORD mUnitHandle = KVNet::cNoHandle;
    UBYTE mSequenceState = 0;
    int mUnitType = 0;
    char mVersion[cVersionLength + 1] = {};
    char mUnitName[cNameLength + 1] = {};
    bool mDHCP = false;
    ULONG mIPAddress = 0;
    ULONG mMask = 0;
    ULONG mGateway = 0;
    cTestDottedIPAddress* mDottedTest = nullptr;

    // Firmware update: the whole file, read and checked before anything is sent.
    bool mFirmwareOpen = false;
    QByteArray mFirmware;
    int mFirmwarePosition = 0;
    // Ticks an update, or a read of the unit's name or network settings, has waited for an answer.
    int mTicksWithoutAnswer = 0;
    bool mOlderFirmwareConfirmed = false;
};
