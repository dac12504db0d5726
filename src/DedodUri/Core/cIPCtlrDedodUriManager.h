#pragma once

// The engine side's manager of one IP-controller slot: the network object
// under the slot's name, with the soft-control assignment helpers tied to the
// engine's metering repeater, MIDI manager and scene manager, the engine's
// soft-control factory and soft-setting factory, and the manager base's
// control side built on them. It follows the identification's mixer and
// input configurations.

#include "DedodUri/Core/iIPCtlrFramework.h"
#include "KVNet/Core/cNetObject.h"

#include <memory>

class cNonVolatileStorageManager;
class iMixerConfigurationSource;

class cIPCtlrDedodUriManager : public cNetObject, public iSCKVShortFXListener
{
public:
    static constexpr char cUnitText[] = "Dedoduri";
    static constexpr char cMeteringRepeaterName[] = "DedodUri Metering Repeater";
    static constexpr char cMIDIManagerName[] = "MIDI Manager";
    static constexpr char cSceneManagerName[] = "DedodUri Scene Manager";
    // Parameters of the manager object by model.
    static constexpr UWORD cLumbraParameters = 379;
    static constexpr UWORD cFennixParameters = 397;

    cIPCtlrDedodUriManager(const char* name, eIPControllerManagerType type, UBYTE index,
                           cNonVolatileStorageManager& storage, const iMixerConfigurationSource& configuration,
                           iIPCtlrFrameworkParts& framework);
    ~cIPCtlrDedodUriManager() override;

    virtual void MixerConfigurationChanged(bool flag);
    virtual void InputConfigurationChanged();
    virtual const char* GetMeteringRepeaterName() const { return cMeteringRepeaterName; }

    void ShortFXSendChanged() override;
    void ShortFXReturnChanged() override;

    eIPControllerManagerType GetType() const { return mType; }
    UBYTE GetIndex() const { return mIndex; }
    // Null while the framework provides none.
    iSoftControlAssignmentHelpers* GetAssignmentHelpers() const { return mHelpers.get(); }
    iSoftControlFactory* GetSoftControlFactory() const { return mControlFactory.get(); }

private:
    eIPControllerManagerType mType;
    UBYTE mIndex;
    const iMixerConfigurationSource& mConfiguration;
    std::unique_ptr<iIPCtlrManagerBase> mBase;
    std::unique_ptr<iSoftControlAssignmentHelpers> mHelpers;
    std::unique_ptr<iSoftControlFactory> mControlFactory;
    std::unique_ptr<iSoftSettingFactory> mSettingFactory;
};
