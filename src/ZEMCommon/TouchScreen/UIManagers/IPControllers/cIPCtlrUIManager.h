#pragma once

// The touch screen's copy of the assignments of the IP controller its set-up
// pages edit, on one side (the engine rack's or the surface's managers): it
// links itself to the selected controller's manager, mirrors the number of
// layers, the controller's mix channel and every switch, LED and knob
// setting of all six layers, applies the pages' edits and sends them back,
// and keeps in three small files the default functions a newly assigned
// strip's keys and shift knob receive.
//
// A new selection is taken over after ten ticks on which the system builder
// was idle; the first idle tick after construction builds for Lumbra slot 0.
// A layer above 5 and a number of layers above 6 are refused with a trace.
//
// Threads: ticks, messages and the settings they carry run on the message
// pump; the pages call the getters and editors on the GUI thread. The mutex
// guards the layer data and is never held while a message is sent or a
// signal emitted.

#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/IPControllers/cIPCtlrKnobSettings.h"
#include "ZEMCommon/IPControllers/cIPCtlrManager.h"
#include "ZEMCommon/IPControllers/cIPCtlrUIUtility.h"
#include "ZEMCommon/SoftSettings/cSoftSetting.h"

#include "KVNet/Core/cNetObject.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

class cSystemBuilder;
class iUIStyles;
class cSoftSettingFactoryBase;

// The settings of one layer, built for one model.
class cIPCtlrUILayerData
{
public:
    cIPCtlrUILayerData(UWORD switches, UWORD leds, UWORD knobs, eIPControllerManagerType type);
    virtual ~cIPCtlrUILayerData();
    cIPCtlrUILayerData(const cIPCtlrUILayerData&) = delete;
    cIPCtlrUILayerData& operator=(const cIPCtlrUILayerData&) = delete;

    // Replace the entry with a copy when type is the layer's model and the
    // index is in range.
    void NewSwitchSetting(const cSoftSetting* setting, UWORD index, eIPControllerManagerType type);
    void NewLEDSetting(const cSoftSetting* setting, UWORD index, eIPControllerManagerType type);
    void NewContinuousControllerSetting(const cIPCtlrContinuousControllerSetting* setting, UWORD index,
                                        eIPControllerManagerType type);
    // The entry, or the fallback for another model or an index out of range.
    const cSoftSetting* GetSoftSwitchSetting(UWORD index, eIPControllerManagerType type) const;
    const cSoftSetting* GetSoftLEDSetting(UWORD index, eIPControllerManagerType type) const;
    const cIPCtlrContinuousControllerSetting* GetContinuousCtlrSetting(UWORD index,
                                                                       eIPControllerManagerType type) const;

    eIPControllerManagerType GetType() const { return mType; }

private:
    eIPControllerManagerType mType;
    std::vector<std::unique_ptr<cSoftSetting>> mSwitches;
    std::vector<std::unique_ptr<cSoftSetting>> mLEDs;
    std::vector<std::unique_ptr<cIPCtlrContinuousControllerSetting>> mKnobs;
    std::unique_ptr<cSoftSetting> mFallback;
    std::unique_ptr<cIPCtlrContinuousControllerSetting> mFallbackKnob;
};

class cIPCtlrUIManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr char cDedodUriObjectName[] = "IPCtlr UI DedodUri Manager";
    static constexpr char cSurfaceObjectName[] = "IPCtlr UI Surface Manager";
    static constexpr UWORD cNumberOfParameters = 650;
    static constexpr int cLayers = IPControllerProtocol::cNumberOfLayers;
    static constexpr UWORD P_NUMBER_OF_LAYERS = PARAMETER_BASE;
    static constexpr UWORD P_MIX_CHANNEL = PARAMETER_BASE + 1;
    static constexpr UWORD P_FIRST_SETTING = PARAMETER_BASE + 2;
    // Ticks with the system builder idle before a new selection is built.
    static constexpr UWORD cRebuildTicks = 10;
    static constexpr UBYTE cMaximumPAFLNumber = 9;

    // dedodUriSide: the engine rack's managers (else the surface's); styles:
    // the discovery the surface's PAFL bus is read from (it outlives the
    // manager); builder: a rebuild waits while it is busy (none: never
    // waits); prefix: that unit's name prefix (empty in this process).
    cIPCtlrUIManager(const char* name, bool dedodUriSide, const iUIStyles& styles, const cSystemBuilder* builder,
                     const std::string& prefix = std::string());
    ~cIPCtlrUIManager() override;

    // Resets the defaults and reads the three default-function files.
    void Init();

    void ActionTick() override;
    void EntrypointMessage(cKVNetMessage& message) override;
    void CreateAssignments(UBYTE remove);

    void SelectedSlotChanged(eIPControllerManagerType type, UWORD slot);
    eIPControllerManagerType GetCurrentType() const { return mCurrentType; }
    UWORD GetCurrentSlot() const { return mCurrentSlot; }
    bool IsLinked() const { return mLinked; }

    // New copies the caller deletes, or null when the layer does not exist.
    cSoftSetting* GetSoftSwitchSettingCopy(UBYTE layer, UWORD index);
    cSoftSetting* GetSoftLEDSettingCopy(UBYTE layer, UWORD index);
    cIPCtlrContinuousControllerSetting* GetSoftContinuousControllerSettingCopy(UBYTE layer, UWORD index);
    eSoftFunction GetSoftSwitchSettingFunction(UBYTE layer, UWORD index);
    UWORD GetNumberOfSoftSwitches() const { return mSwitches; }
    UWORD GetNumberOfContinuousControllers() const { return mKnobs; }

    // The caller keeps the setting.
    void SetSoftSwitchSetting(UBYTE layer, UWORD index, const cSoftSetting* setting);
    void SetSoftLEDSetting(UBYTE layer, UWORD index, const cSoftSetting* setting);
    void SetContinuousControllerSetting(UBYTE layer, UWORD index, const cIPCtlrContinuousControllerSetting* setting);
    void SwapSoftSwitchSettings(UBYTE layer, UWORD a, UWORD b);
    void SwapSoftLEDSettings(UBYTE layer, UWORD a, UWORD b);
    void SwapCCSettings(UBYTE layer, UWORD a, UWORD b);
    void ChannelStripsSwapped(UBYTE layer, UWORD a, UWORD b);
    void ChannelStripAssigned(UBYTE layer, UWORD strip, sChannelStripKey channel, sChannelStripKey mix);

    void SetNumberOfLayers(UBYTE layers);
    UBYTE GetNumberOfLayers() const { return mNumberOfLayers; }
    void SetMixChannelKey(sChannelStripKey key);
    sChannelStripKey GetMixChannelKey() const { return mMixChannel; }
    void UILayerChange(UBYTE layer);
    UBYTE GetUILayer() const { return mUILayer; }
    void SetPAFLNumber(UBYTE number);
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }

    void SetDefaultUpperSoftKeyFunction(eSoftFunction function, bool dedodUriSide);
    void SetDefaultLowerSoftKeyFunction(eSoftFunction function, bool dedodUriSide);
    void SetDefaultCCShiftFunction(eIPControllerCCShiftFunction function);
    eSoftFunction GetDefaultUpperSoftKeyFunction() const { return mDefaultUpper; }
    eSoftFunction GetDefaultLowerSoftKeyFunction() const { return mDefaultLower; }
    eIPControllerCCShiftFunction GetDefaultCCShiftFunction() const { return mDefaultShift; }
    void ReadDefaultUpperKeyFunctionFromFile(bool dedodUriSide);
    void ReadDefaultLowerKeyFunctionFromFile(bool dedodUriSide);
    void ReadDefaultCCShiftFunctionFromFile();
    void WriteDefaultUpperKeyFunctionToFile(bool dedodUriSide);
    void WriteDefaultLowerKeyFunctionToFile(bool dedodUriSide);
    void WriteDefaultCCShiftFunctionToFile();

    void SwitchSettingFromMessage(UBYTE layer, UWORD index, const cKVNetMessage& message);
    void LEDSettingFromMessage(UBYTE layer, UWORD index, const cKVNetMessage& message);
    void ContinuousControllerSettingFromMessage(UBYTE layer, UWORD index, const cKVNetMessage& message);
    void SendSoftSwitchSettingMessage(UBYTE layer, UWORD index);
    void SendSoftLEDSettingMessage(UBYTE layer, UWORD index);
    void SendContinuousCtlrSettingMessage(UBYTE layer, UWORD index);

Q_SIGNALS:
    void SelectedUnitChanged();
    void NumberOfLayersUpdated(UBYTE NumberOfLayers);
    void UILayerChanged(UBYTE LayerIndex);
    void MixChannelChanged(sChannelStripKey MixChannelStripKey);
    void SwitchSettingChanged(UBYTE LayerIndex, UWORD CCIndex);
    void CCSettingChanged(UBYTE LayerIndex, UWORD CCIndex);

private:
    enum eRange
    {
        eSwitchesIn,
        eSwitchesOut,
        eLEDsIn,
        eLEDsOut,
        eKnobsIn,
        eKnobsOut,
        eNumberOfRanges,
    };

    const IPControllerProtocol::sModelLayout* Layout() const;
    void Rebuild();
    // The controller manager's name; empty (traced) for an unknown model.
    std::string ControllerPath() const;
    // A layer that exists; traced otherwise.
    static bool IsLayer(UBYTE layer, const char* what);
    void SendOwnMessage(cKVNetMessage& message);
    void SetSoftSetting(bool led, UBYTE layer, UWORD index, const cSoftSetting* setting);
    void SendSoftSettingMessage(bool led, UBYTE layer, UWORD index);
    void SoftSettingFromMessage(bool led, UBYTE layer, UWORD index, const cKVNetMessage& message);
    // Reads a default from its file, writing the current one first when it
    // cannot be opened; out-of-range values are replaced and written back.
    int ReadDefaultFromFile(const QString& path, int current, int limit, int fallback, const char* failure,
                            const char* unknown);
    void WriteDefaultToFile(const QString& path, int value);

    bool mDedodUriSide;
    const iUIStyles& mStyles;
    const cSystemBuilder* mBuilder;
    std::string mPrefix;
    std::unique_ptr<cSoftSettingFactoryBase> mFactory;
    QMutex mMutex;
    std::array<std::unique_ptr<cIPCtlrUILayerData>, cLayers> mLayers;

    eIPControllerManagerType mCurrentType = eIPControllerLumbra;
    UWORD mCurrentSlot = 0;
    std::atomic<int> mSelectedType{eIPControllerLumbra};
    std::atomic<int> mSelectedSlot{0};
    bool mLinked = false;
    UWORD mRebuildCountdown = 1;

    UWORD mSwitches = 0;
    UWORD mLEDs = 0;
    UWORD mKnobs = 0;
    std::array<UWORD, eNumberOfRanges> mBases{};

    UBYTE mNumberOfLayers = 1;
    UBYTE mUILayer = 0;
    sChannelStripKey mMixChannel;
    UBYTE mPAFLNumber = 0;
    eSoftFunction mDefaultUpper = eSoftFunctionMute;
    eSoftFunction mDefaultLower = eSoftFunctionPAFL;
    eIPControllerCCShiftFunction mDefaultShift = eIPCtlrCCShiftPan;
};
