// The part factory's defaults for copy, paste and reset: the naming helper's
// one instance, "Copy Paste Reset Manager", "Mix Assignments Copy Paste
// Reset Manager" and "Copy Paste Reset Switch Interpreter".
//
// They read the engine and the surface through their discovery objects and
// the logged-in user through "Surface User Identification". The strips are
// those of the registry of the bank switcher manager the root hands over;
// without one every channel is unknown and only a reset of the metering
// ballistics runs.

#include "Surface/Core/CopyPaste/iSurfaceCopyPasteParts.h"

#include "Surface/Core/Banks/cBankSwitcherManager.h"
#include "Surface/Core/CopyPaste/cCopyPasteResetHelpers.h"
#include "Surface/Core/CopyPaste/cCopyPasteResetManager.h"
#include "Surface/Core/CopyPaste/cCopyPasteResetSwitchInterpreter.h"
#include "Surface/Core/CopyPaste/cMixAssignmentsCopyPasteResetManager.h"
#include "Surface/Core/Root/iSurfaceEngineView.h"
#include "Surface/Core/Root/iSurfaceUserPermissions.h"
#include "Surface/Core/Strips/cChannelStripControl.h"
#include "Surface/Core/Strips/cSurfaceChannels.h"
#include "ZEMCommon/Audio/cChannelMapperBase.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

#include <memory>

namespace CopyPasteResetPartDefaults
{
class cDiscoverySystemView : public iCopyPasteResetSystem
{
public:
    // The configurations come from the root's engine view when it has one.
    cDiscoverySystemView(std::string enginePrefix, const iSurfaceEngineView* engineView)
        : mEnginePrefix(std::move(enginePrefix))
        , mEngineView(engineView)
    {
    }

    std::string GetEnginePrefix() const override { return mEnginePrefix; }
    sMixerConfigurationSettings GetMixerConfiguration() const override
    {
        sMixerConfigurationSettings settings;
        if (mEngineView)
            return mEngineView->GetEngineMixerConfiguration(settings) ? settings : sMixerConfigurationSettings();
        const cDedodUriDiscoveryObject* engine = Engine();
        return engine ? engine->GetMixerConfiguration() : settings;
    }
    sInputConfigurationSettings GetInputConfiguration() const override
    {
        sInputConfigurationSettings settings;
        if (mEngineView)
            return mEngineView->GetEngineInputConfiguration(settings) ? settings : sInputConfigurationSettings();
        const cDedodUriDiscoveryObject* engine = Engine();
        return engine ? engine->GetInputConfiguration() : settings;
    }
    int GetNumberOfEngineInputSockets() const override
    {
        const cDedodUriDiscoveryObject* engine = Engine();
        return engine ? engine->GetNumberOfInputSockets() : 0;
    }
    int GetNumberOfSurfaceAnalogueInputs() const override
    {
        cSurfaceDiscovery* discovery = cSurfaceDiscovery::InstanceIfCreated();
        const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
        const cSurfaceHardwareDiscoveryBase* hardware = surface ? surface->GetSurfaceHardwareDiscovery() : nullptr;
        return hardware ? hardware->GetNumberOfAnalogueInputs() : 0;
    }
    // Without a login object every right is granted, as the surface does
    // elsewhere.
    bool GetCurrentUserPermission(eUserPermissions permission) const override
    {
        return cSurfaceLoginPermissions::Shared().GetCurrentUserPermission(permission);
    }

private:
    static const cDedodUriDiscoveryObject* Engine()
    {
        cDiscovery* discovery = cDiscovery::InstanceIfCreated();
        return discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
    }

    std::string mEnginePrefix;
    const iSurfaceEngineView* mEngineView;
};

// The strips of the bank switcher manager's registry, once it is handed
// over; a part that is no manager may offer the view itself.
class cBankSwitcherChannels : public iCopyPasteResetChannels
{
public:
    void SetBankSwitcher(iSurfacePart* bankSwitcher)
    {
        mManager = dynamic_cast<cBankSwitcherManager*>(bankSwitcher);
        mChannels = mManager ? nullptr : dynamic_cast<iCopyPasteResetChannels*>(bankSwitcher);
    }
    // The registry's own strip, never its unused one.
    iCopyPasteResetStrip* GetChannel(eChannelStripType type, UBYTE number) override
    {
        if (mChannels)
            return mChannels->GetChannel(type, number);
        const cSurfaceChannels* registry = mManager ? mManager->GetRegistry() : nullptr;
        if (!registry || type == eChannelStripNone)
            return nullptr;
        return registry->GetChannel(type, number);
    }
    void RefreshSurface() override
    {
        if (mManager)
            mManager->RefreshSurface();
        else if (mChannels)
            mChannels->RefreshSurface();
    }

private:
    cBankSwitcherManager* mManager = nullptr;
    iCopyPasteResetChannels* mChannels = nullptr;
};

// What the three objects share; each part keeps it alive while it lives.
struct sShared
{
    sShared(std::string enginePrefix, const iSurfaceEngineView* engineView)
        : mSystem(std::move(enginePrefix), engineView)
    {
    }
    cDiscoverySystemView mSystem;
    cBankSwitcherChannels mChannels;
};

std::shared_ptr<sShared> gShared;

// Without the helpers set, on no engine.
std::shared_ptr<sShared> Shared()
{
    if (!gShared)
        gShared = std::make_shared<sShared>(std::string(), nullptr);
    return gShared;
}

class cManagerPart : public iSurfaceCopyPastePart
{
public:
    explicit cManagerPart(std::shared_ptr<sShared> shared)
        : mShared(std::move(shared))
        , mManager(*cCopyPasteResetHelpers::Instance(), mShared->mChannels)
    {
    }
    void NewMixerConfiguration() override { mManager.NewMixerConfiguration(); }
    void NewInputConfiguration() override { mManager.NewInputConfiguration(); }

private:
    std::shared_ptr<sShared> mShared;
    cCopyPasteResetManager mManager;
};

class cMixAssignmentsPart : public iSurfaceMixAssignmentsCopyPastePart
{
public:
    cMixAssignmentsPart(std::shared_ptr<sShared> shared, const sInputConfigurationSettings& configuration)
        : mShared(std::move(shared))
        , mManager(&mShared->mChannels, &mShared->mSystem, configuration)
    {
    }
    void SetInputConfigurationSettings(const sInputConfigurationSettings* settings) override
    {
        if (settings)
            mManager.SetInputConfigurationSettings(*settings);
    }

private:
    std::shared_ptr<sShared> mShared;
    cMixAssignmentsCopyPasteResetManager mManager;
};

class cSwitchInterpreterPart : public iSurfacePart
{
public:
    explicit cSwitchInterpreterPart(const std::vector<std::string>& banks)
        : mInterpreter(banks)
    {
    }

private:
    cCopyPasteResetSwitchInterpreter mInterpreter;
};

// The bank switchers of the surface model; all three without a model.
std::vector<std::string> BankSwitcherNames()
{
    static const char* const cLocalNames[] = {"Channel Left Bank Switcher", "Channel Middle Bank Switcher",
                                              "Channel Right Bank Switcher"};
    cSurfaceDiscovery* discovery = cSurfaceDiscovery::InstanceIfCreated();
    const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    const cSurfaceHardwareDiscoveryBase* hardware = surface ? surface->GetSurfaceHardwareDiscovery() : nullptr;
    std::vector<std::string> names;
    for (int bank = eBankLeft; bank <= eBankRight; ++bank)
        if (!hardware || hardware->GetNumberOfStripsForBank(eBank(bank)) > 0)
            names.push_back(hardware ? hardware->GetBankSwitcherName(eBank(bank)) : cLocalNames[bank]);
    return names;
}
} // namespace CopyPasteResetPartDefaults

void iSurfaceCopyPasteParts::SetCopyPasteResetHelpers(iSurfaceChannelMapperDiscoveryPart* mapperDiscovery,
                                                      cDravexStatusManager* surfaceStatus,
                                                      cDravexStatusManager* dedoduriStatus, const char* enginePrefix,
                                                      const iSurfaceEngineView* engine)
{
    using namespace CopyPasteResetPartDefaults;
    gShared = std::make_shared<sShared>(enginePrefix ? enginePrefix : "", engine);
    cCopyPasteResetHelpers* helpers = cCopyPasteResetHelpers::Instance();
    helpers->SetHelpers(dynamic_cast<const cChannelMapperBase*>(mapperDiscovery), surfaceStatus, dedoduriStatus);
    helpers->SetSystem(&gShared->mSystem);
}

void iSurfaceCopyPasteParts::DeleteCopyPasteResetHelpers()
{
    CopyPasteResetPartDefaults::gShared.reset();
    cCopyPasteResetHelpers::DeleteInstance();
}

iSurfaceCopyPastePart* iSurfaceCopyPasteParts::CreateCopyPasteResetManager()
{
    using namespace CopyPasteResetPartDefaults;
    return new cManagerPart(Shared());
}

iSurfaceMixAssignmentsCopyPastePart* iSurfaceCopyPasteParts::CreateMixAssignmentsCopyPasteResetManager(
    iSurfaceBankSwitcherPart* bankSwitcher, const sInputConfigurationSettings& inputConfiguration)
{
    using namespace CopyPasteResetPartDefaults;
    std::shared_ptr<sShared> shared = Shared();
    shared->mChannels.SetBankSwitcher(bankSwitcher);
    return new cMixAssignmentsPart(shared, inputConfiguration);
}

iSurfacePart* iSurfaceCopyPasteParts::CreateCopyPasteResetSwitchInterpreter()
{
    return new CopyPasteResetPartDefaults::cSwitchInterpreterPart(CopyPasteResetPartDefaults::BankSwitcherNames());
}
