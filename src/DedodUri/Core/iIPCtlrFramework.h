#pragma once

// What the engine's IP-controller managers use of the IP-controller and
// soft-control framework: the manager base's control side (layers, soft
// controls, soft knobs and how they follow the configurations), the
// soft-control assignment helpers, the two factories and the layer and
// LCD-view controls. The framework provides them through
// iIPCtlrFrameworkParts; the defaults build nothing, so until it does an
// engine-side manager has its name, its own factory and nothing else.

#include "KVNet/Core/KVTypes.h"

class cNonVolatileStorageManager;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

enum eIPControllerManagerType : UBYTE
{
    eIPControllerManagerLumbra = 0,
    eIPControllerManagerFennix = 1,
};

// Slots of each controller type.
constexpr UBYTE cIPControllersPerType = 16;

// A soft key's setting; the factories read which function it serves.
class iSoftSetting
{
public:
    virtual ~iSoftSetting() = default;
    virtual UBYTE GetFunctionID() const = 0;
};

// A built soft control; whoever asked the factory for it deletes it.
class iSoftControl
{
public:
    virtual ~iSoftControl() = default;
};

// Where soft controls report their LED colours (the manager base).
class iSoftLEDCallback
{
public:
    virtual ~iSoftLEDCallback() = default;
};

// Told when the short FX-send or FX-return flags of the FX units change.
class iSCKVShortFXListener
{
public:
    virtual ~iSCKVShortFXListener() = default;
    virtual void ShortFXSendChanged() = 0;
    virtual void ShortFXReturnChanged() = 0;
};

class iSoftControlAssignmentHelpers
{
public:
    virtual ~iSoftControlAssignmentHelpers() = default;
    virtual void AddShortFXListener(iSCKVShortFXListener* listener) = 0;
    virtual void RemoveShortFXListener(iSCKVShortFXListener* listener) = 0;
};

class iSoftSettingFactory
{
public:
    virtual ~iSoftSettingFactory() = default;
};

class iSoftControlFactory
{
public:
    virtual ~iSoftControlFactory() = default;
    // A new control for the setting, or null.
    virtual iSoftControl* FromSoftSetting(const iSoftSetting* setting, UWORD number, bool isLED,
                                          iSoftLEDCallback* callback, const char* prefix,
                                          iSoftControlAssignmentHelpers* helpers) = 0;
};

// The manager base's control side. The manager that owns it hands it the
// assignment helpers and both factories (owned by the manager) before it sets
// the layers up.
class iIPCtlrManagerBase : public iSCKVShortFXListener
{
public:
    virtual void SetSoftControlTools(iSoftControlAssignmentHelpers* helpers, iSoftControlFactory* controlFactory,
                                     iSoftSettingFactory* settingFactory) = 0;
    virtual void SetupLayers() = 0;
    virtual void InitSoftControls() = 0;
    virtual void InitSoftContinuousControllers() = 0;
    // Deletes the soft controls, the settings and the soft knobs, before the
    // factories and the helpers they were built with go.
    virtual void ReleaseSoftControls() = 0;
    virtual void UpdateToMixerConfig(const sMixerConfigurationSettings& configuration, bool flag) = 0;
    virtual void UpdateToInputConfigAndOptionalyMixerConfig(const sInputConfigurationSettings& inputConfiguration,
                                                            const sMixerConfigurationSettings& configuration) = 0;
};

class iIPCtlrFrameworkParts
{
public:
    virtual ~iIPCtlrFrameworkParts() = default;

    virtual iIPCtlrManagerBase* CreateManagerBase(const char* name, const char* unitText, eIPControllerManagerType type,
                                                  UBYTE index, cNonVolatileStorageManager& storage)
    {
        return nullptr;
    }
    virtual iSoftControlAssignmentHelpers* CreateSoftControlAssignmentHelpers(
        const char* name, const char* enginePrefix, const char* meteringRepeaterName, const char* midiManagerName,
        const char* sceneManagerName, const sMixerConfigurationSettings& configuration,
        const sInputConfigurationSettings& inputConfiguration)
    {
        return nullptr;
    }
    virtual iSoftSettingFactory* CreateSoftSettingFactory() { return nullptr; }
    // The common factory: the controls of every function an IP-controller
    // factory does not build itself.
    virtual iSoftControlFactory* CreateBaseSoftControlFactory() { return nullptr; }
    virtual iSoftControl* CreateLayerSoftControl(const char* name, const char* managerName, const iSoftSetting& setting,
                                                 UWORD number, bool isLED, iSoftLEDCallback* callback)
    {
        return nullptr;
    }
    virtual iSoftControl* CreateLCDViewSoftControl(const char* name, const char* managerName,
                                                   const iSoftSetting& setting, UWORD number, bool isLED,
                                                   iSoftLEDCallback* callback)
    {
        return nullptr;
    }
};
