// The part factory's defaults for copy, paste and reset: the naming helper's
// one instance, "Copy Paste Reset Manager", "Mix Assignments Copy Paste
// Reset Manager" and "Copy Paste Reset Switch Interpreter".
//
// They read the engine and the surface through their discovery objects and
// the logged-in user through "Surface User Identification". The strips are
// reached through the bank switcher manager the root hands over, when it
// offers the copy/paste/reset view of its registry; until it does, every
// channel is unknown and only a reset of the metering ballistics runs.

#include "Surface/Core/cCopyPasteResetHelpers.h"
#include "Surface/Core/cCopyPasteResetManager.h"
#include "Surface/Core/cCopyPasteResetSwitchInterpreter.h"
#include "Surface/Core/cMixAssignmentsCopyPasteResetManager.h"
#include "Surface/Core/cSurfacePartFactory.h"
#include "Surface/Core/iSurfaceUserPermissions.h"
#include "ZEMCommon/Audio/cChannelMapperBase.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

#include <memory>

namespace CopyPasteResetPartDefaults
{
// Keeps only the prefix; every other answer is looked up at the moment of the call, so it follows
// discovery objects that appear, change or go after this view was built.
class cDiscoverySystemView : public iCopyPasteResetSystem
{
public:
    explicit cDiscoverySystemView(std::string enginePrefix)
        : mEnginePrefix(std::move(enginePrefix))
    {
    }

    std::string GetEnginePrefix() const override { return mEnginePrefix; }
    sMixerConfigurationSettings GetMixerConfiguration() const override
    {
        // Null until an engine is known. The caller then gets default-constructed settings and
        // can't tell them from real ones by the result alone.
        const cDedodUriDiscoveryObject* engine = Engine();
        return engine ? engine->GetMixerConfiguration() : sMixerConfigurationSettings();
    }
    sInputConfigurationSettings GetInputConfiguration() const override
    {
        const cDedodUriDiscoveryObject* engine = Engine();
        return engine ? engine->GetInputConfiguration() : sInputConfigurationSettings();
    }
    int GetNumberOfEngineInputSockets() const override
    {
        const cDedodUriDiscoveryObject* engine = Engine();
        return engine ? engine->GetNumberOfInputSockets() : 0;
    }
    int GetNumberOfSurfaceAnalogueInputs() const override
    {
        // Each step of the chain may be missing, and a null at one step passes through the next. A
        // surface without a hardware object therefore gives 0, just as no discovery at all does.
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
    // The result may be null, so test it before use. It isn't stored, so no pointer to an engine
    // object is held between two calls.
    static const cDedodUriDiscoveryObject* Engine()
    {
        cDiscovery* discovery = cDiscovery::InstanceIfCreated();
        return discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
    }

    std::string mEnginePrefix;
};

// The registry as the bank switcher manager offers it, once it is handed over.
class cBankSwitcherChannels : public iCopyPasteResetChannels
{
public:
    void SetBankSwitcher(iSurfacePart* bankSwitcher)
    {
        // A cross-cast from the part to the registry view: it gives null both for a null part and
        // for one that doesn't implement the view. The pointer is borrowed, not owned, and stays
        // in force until the next call here.
        mChannels = dynamic_cast<iCopyPasteResetChannels*>(bankSwitcher);
    }
    iCopyPasteResetStrip* GetChannel(eChannelStripType type, UBYTE number) override
    {
        // Null also stands for "no registry yet", so users of a channel must test the result.
        return mChannels ? mChannels->GetChannel(type, number) : nullptr;
    }
    void RefreshSurface() override
    {
        if (mChannels)
            mChannels->RefreshSurface();
    }

private:
    iCopyPasteResetChannels* mChannels = nullptr;
};

// What the three objects share; each part keeps it alive while it lives.
struct sShared
{
    explicit sShared(std::string enginePrefix)
        : mSystem(std::move(enginePrefix))
    {
    }
    // The helpers and cMixAssignmentsPart are given the address of this member, so the sShared
    // holding it must stay in place and alive while they use it.
    cDiscoverySystemView mSystem;
    cBankSwitcherChannels mChannels;
};

// One reference among several: resetting it frees the object only when no part holds it any more.
std::shared_ptr<sShared> gShared;

// The prefix counts only for the call that creates the object. If the first call passes "A" and a
// later one "B", both get the object built with "A", until gShared is reset.
std::shared_ptr<sShared> Shared(const std::string& enginePrefix)
{
    if (!gShared)
        gShared = std::make_shared<sShared>(enginePrefix);
    return gShared;
}

class cManagerPart : public iSurfaceCopyPastePart
{
public:
    // The parameter is moved from in the first initialiser, so the manager must be built from
    // mShared and not from shared.
    explicit cManagerPart(std::shared_ptr<sShared> shared)
        : mShared(std::move(shared))
        , mManager(*cCopyPasteResetHelpers::Instance(), mShared->mChannels)
    {
    }
    void NewMixerConfiguration() override { mManager.NewMixerConfiguration(); }
    void NewInputConfiguration() override { mManager.NewInputConfiguration(); }

private:
    // Must stay declared before mManager: members are built in this order and destroyed in
    // reverse, so the channels exist for the manager's whole life.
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
    // Replaces the configuration given at construction. A null leaves the manager with the
    // settings it has.
    void SetInputConfigurationSettings(const sInputConfigurationSettings* settings) override
    {
        if (settings)
            mManager.SetInputConfigurationSettings(*settings);
    }

private:
    // Declared before mManager for the same reason as in cManagerPart; here the manager takes
    // addresses of both halves of the shared object.
    std::shared_ptr<sShared> mShared;
    cMixAssignmentsCopyPasteResetManager mManager;
};

// Needs no sShared: the bank names handed over at construction are its one input.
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
    // Indexed by the eBank value, so the order must match the enum, and the loop below relies on
    // eBankLeft to eBankRight being 0 to 2.
    static const char* const cLocalNames[] = {"Channel Left Bank Switcher", "Channel Middle Bank Switcher",
                                              "Channel Right Bank Switcher"};
    cSurfaceDiscovery* discovery = cSurfaceDiscovery::InstanceIfCreated();
    const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    const cSurfaceHardwareDiscoveryBase* hardware = surface ? surface->GetSurfaceHardwareDiscovery() : nullptr;
    std::vector<std::string> names;
    // Banks without strips are left out when the hardware is known: strip counts of 12, 0 and 12
    // give two names, left then right. The position in the result is therefore not the bank
    // number.
    for (int bank = eBankLeft; bank <= eBankRight; ++bank)
        if (!hardware || hardware->GetNumberOfStripsForBank(eBank(bank)) > 0)
            names.push_back(hardware ? hardware->GetBankSwitcherName(eBank(bank)) : cLocalNames[bank]);
    return names;
}
} // namespace CopyPasteResetPartDefaults

void cSurfacePartFactory::SetCopyPasteResetHelpers(iSurfaceChannelMapperDiscoveryPart* mapperDiscovery,
                                                   cDravexStatusManager* surfaceStatus,
                                                   cDravexStatusManager* dedoduriStatus)
{
    using namespace CopyPasteResetPartDefaults;
    // Must come before Shared() below, which would otherwise return the old object with its old
    // prefix. Parts built earlier keep that old object through their own reference.
    gShared.reset();
    cCopyPasteResetHelpers* helpers = cCopyPasteResetHelpers::Instance();
    // The cast gives null when the mapper discovery is null or isn't a cChannelMapperBase.
    helpers->SetHelpers(dynamic_cast<const cChannelMapperBase*>(mapperDiscovery), surfaceStatus, dedoduriStatus);
    // The helpers get a bare address; the reference in gShared is what keeps the view alive for
    // them.
    helpers->SetSystem(&Shared(GetEnginePrefix())->mSystem);
}

void cSurfacePartFactory::DeleteCopyPasteResetHelpers()
{
    // The helpers hold an address inside this object, so they go in the same call. Parts that
    // still live keep the object itself through their own reference.
    CopyPasteResetPartDefaults::gShared.reset();
    cCopyPasteResetHelpers::DeleteInstance();
}

iSurfaceCopyPastePart* cSurfacePartFactory::CreateCopyPasteResetManager()
{
    using namespace CopyPasteResetPartDefaults;
    // May run before a bank switcher is known: the manager works on the shared channels, which
    // begin to answer once one is set.
    return new cManagerPart(Shared(GetEnginePrefix()));
}

iSurfaceMixAssignmentsCopyPastePart* cSurfacePartFactory::CreateMixAssignmentsCopyPasteResetManager(
    iSurfaceBankSwitcherPart* bankSwitcher, const sInputConfigurationSettings& inputConfiguration)
{
    using namespace CopyPasteResetPartDefaults;
    std::shared_ptr<sShared> shared = Shared(GetEnginePrefix());
    // Reaches further than the part built here: a cManagerPart on the same shared object finds its
    // channels through this switcher too.
    shared->mChannels.SetBankSwitcher(bankSwitcher);
    return new cMixAssignmentsPart(shared, inputConfiguration);
}

iSurfacePart* cSurfacePartFactory::CreateCopyPasteResetSwitchInterpreter()
{
    // The names are worked out now and not updated later, so the surface hardware must be
    // discovered before this call for its own names to be used.
    return new CopyPasteResetPartDefaults::cSwitchInterpreterPart(CopyPasteResetPartDefaults::BankSwitcherNames());
}
