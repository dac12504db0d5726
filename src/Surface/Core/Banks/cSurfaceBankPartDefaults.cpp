// The part factory's defaults for the surface's banks and processing section:
// "Bank Switcher Manager" with its registry and banks, "Channel Mapper
// Discovery", "PreAmp Option Discovery" and the channel selector lite
// (ChannelSelectorLiteProtocol::cName). The boards are reached through the interfaces the strips and the
// processing section use; a driver that does not offer one leaves that side
// without a board.

#include "Surface/Core/Banks/iSurfaceBankParts.h"

#include "Surface/Core/Banks/cBankSwitcherManager.h"
#include "Surface/Core/Hardware/iSurfaceBoardParts.h"
#include "Surface/Core/Panel/iSurfaceDisplayParts.h"
#include "Surface/Core/Processing/cChannelMapperDiscovery.h"
#include "Surface/Core/Processing/cChannelSelectorLite.h"
#include "Surface/Core/Processing/cPreAmpOptionDiscovery.h"
#include "Surface/Core/Processing/cProcessingSurfaceVisibilityActuator.h"
#include "Surface/Core/Strips/cSurfaceChannels.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

#include <memory>
#include <vector>

namespace SurfaceBankPartDefaults
{
// The mapper's patch news, passed on to the manager's registry.
class cRegistryPatchNews : public iChannelMapperBankSwitcher
{
public:
    // A null manager is accepted here: Call tests the pointer at each use, so the constructor
    // needs no check.
    explicit cRegistryPatchNews(cBankSwitcherManager* manager)
        : mManager(manager)
    {
    }
    void NewIPChannelPatch() override
    {
        Call([](cSurfaceChannels& r) { r.NewIPChannelPatch(); });
    }
    // The registry takes output patch news through one call without a port, so the local, GVOQ,
    // expander and QO handlers all end in the same NewOutputPatch.
    void NewLocalOutputPatch() override
    {
        Call([](cSurfaceChannels& r) { r.NewOutputPatch(); });
    }
    void NewGVOQOutputPatch() override
    {
        Call([](cSurfaceChannels& r) { r.NewOutputPatch(); });
    }
    void NewDravex1OutputPatch() override
    {
        Call([](cSurfaceChannels& r) { r.NewOutputPatch(); });
    }
    void NewDravex2OutputPatch() override
    {
        Call([](cSurfaceChannels& r) { r.NewOutputPatch(); });
    }
    void NewQOOutputPatch() override
    {
        Call([](cSurfaceChannels& r) { r.NewOutputPatch(); });
    }
    // The arguments are captured by value, and Call runs the lambda before it returns, so nothing
    // outlives the notification.
    void LinkInputPreAmp(UBYTE input, UBYTE remove) override
    {
        Call([=](cSurfaceChannels& r) { r.LinkInputPreAmp(input, remove); });
    }
    void LinkExternalInput(UBYTE mixNumber, UBYTE remove) override
    {
        Call([=](cSurfaceChannels& r) { r.LinkExternalInput(mixNumber, remove); });
    }
    void UpdateInputPreAmps() override
    {
        Call([](cSurfaceChannels& r) { r.UpdateInputPreAmps(); });
    }
    void UpdateInputPreAmp(UBYTE input) override
    {
        Call([=](cSurfaceChannels& r) { r.UpdateInputPreAmp(input); });
    }

private:
    // Looks the registry up afresh for each notification instead of keeping a pointer to it, so a
    // registry that the manager gains or replaces later is still reached. With no manager or no
    // registry the news is dropped without a trace, not queued.
    template<typename tCall>
    void Call(tCall&& call)
    {
        if (cSurfaceChannels* registry = mManager ? mManager->GetRegistry() : nullptr)
            call(*registry);
    }

    // Not owned: this class never deletes the manager, which has to outlive the last notification.
    cBankSwitcherManager* mManager;
};

// Built before the mapper base, which keeps a pointer to it.
struct sPatchNewsHolder
{
    explicit sPatchNewsHolder(cBankSwitcherManager* manager)
        : mPatchNews(manager)
    {
    }
    cRegistryPatchNews mPatchNews;
};

// The order of the base classes matters. C++ constructs bases as declared and destroys them in
// reverse, so mPatchNews exists before the mapper base receives its address and is still there
// while that base is being destroyed.
class cSurfaceChannelMapperDiscovery : private sPatchNewsHolder, public cMorvashChannelMapperDiscovery
{
public:
    // Without a manager the mapper base is given a null bank switcher, not a forwarder that would
    // drop every call.
    cSurfaceChannelMapperDiscovery(const iSurfaceEngineView* engine, const cDravexStatusManager* surfaceStatus,
                                   const cDravexStatusManager* dedoduriStatus, cBankSwitcherManager* manager)
        : sPatchNewsHolder(manager)
        , cMorvashChannelMapperDiscovery(cObjectName, engine, surfaceStatus, dedoduriStatus,
                                         manager ? &mPatchNews : nullptr)
    {
    }
};
// A processing section whose board offers no group enables: they go nowhere.
class cUnwiredProcessingBoards : public iProcessingSwitchLEDBoard, public iProcessingRotaryBoard
{
public:
    void EnablePreAmpControls(bool) override {}
    void EnablePreAmpTrimControls(bool) override {}
    void EnableHPFControls(bool) override {}
    void EnableLPFControls(bool) override {}
    void EnablePEQControls(bool) override {}
    // The only member that returns something: callers see a board that is not a Tenvi.
    bool GetIsTenvi() const override { return false; }
    void EnablePreAmpGainControl(bool) override {}
    void EnablePreAmpTrimControl(bool) override {}
    void EnablePEQLFWidthControl(bool) override {}
    void EnablePEQLFGainControl(bool) override {}
    void EnablePEQHFWidthControl(bool) override {}
    void EnablePEQHFGainControl(bool) override {}
};

// Built before the selector, which keeps pointers to its boards.
struct sUnwiredBoardsHolder
{
    // One object serves for both boards, because cUnwiredProcessingBoards implements both
    // interfaces and holds no state.
    cUnwiredProcessingBoards mUnwired;
};

// The holder comes first among the bases, so that mUnwired is constructed before its address goes
// to the selector base and destroyed after it.
class cSurfaceChannelSelectorLite : private sUnwiredBoardsHolder, public cChannelSelectorLite
{
public:
    // Each board falls back on its own. With a switch LED board but null rotaries, for example,
    // the base gets the real LED board and mUnwired for the rotaries, so it never receives a null
    // board pointer.
    cSurfaceChannelSelectorLite(iProcessingSwitchLEDBoard* switchLEDs, iProcessingRotaryBoard* rotaries,
                                cChannelMapperDiscovery* mapper, const cPreAmpOptionDiscovery* preAmpOptions,
                                const cDravexStatusManager* surfaceStatus, const iSurfaceOptionCardSlotPart* ioPorts,
                                const iSurfaceEngineView* engine)
        : cChannelSelectorLite(cObjectName, switchLEDs ? switchLEDs : &mUnwired, rotaries ? rotaries : &mUnwired,
                               mapper, preAmpOptions, surfaceStatus, ioPorts, engine)
    {
    }
};
} // namespace SurfaceBankPartDefaults

// Collects the bank layout and the strip displays in local arrays, builds the manager from them
// and then sets its unit type. The object comes from new and no pointer to it is kept here, so the
// caller has to take care of its lifetime.
iSurfaceBankSwitcherPart* iSurfaceBankParts::CreateBankSwitcherManager(
    iSurfaceHardwareDiscoveryPart* discovery, iSurfaceLockablePart* switchLEDDriver,
    iSurfaceDisplayPart* const* displays, int displayCount, cDravexStatusManager* surfaceStatus,
    cDravexStatusManager* dedoduriStatus, cNonVolatileStorageManager& storage, const iSurfaceEngineView* engine)
{
    // The banks follow the surface's model.
    cSurfaceHardwareDiscoveryBase ownModel;
    // SurfaceModelOf is handed the local ownModel by reference, so the result may refer to an
    // object that ends with this function. The pointer is only read here and must not be stored in
    // the manager.
    const cSurfaceHardwareDiscoveryBase* model = &SurfaceModelOf(discovery, ownModel);
    cBankSwitcherManager::sBankLayout banks[cBankSwitcherManager::cNumberOfBanks];
    // The array index is the eBank value, so each layout entry has to stay at its bank's own
    // position.
    for (int bank = 0; bank < cBankSwitcherManager::cNumberOfBanks; ++bank)
    {
        banks[bank].mName = model->GetBankSwitcherName(static_cast<eBank>(bank));
        banks[bank].mStrips = model->GetNumberOfStripsForBank(static_cast<eBank>(bank));
        banks[bank].mOffset = model->GetStripOffsetForBank(static_cast<eBank>(bank));
    }
    std::vector<iStripDisplayDriver*> stripDisplays;
    // A display that lacks the strip interface still takes up a null entry, which keeps positions
    // and displayCount in step. If only the second of three displays lacks it, the result is
    // driver, null, driver. A null displays array gives displayCount null entries.
    for (int display = 0; display < displayCount; ++display)
        stripDisplays.push_back(displays ? dynamic_cast<iStripDisplayDriver*>(displays[display]) : nullptr);
    // The banks and stripDisplays arrays end with this function, so the manager can read them only
    // during its construction. The cast yields null both for a null LED driver and for one without
    // the strip LED interface.
    auto* manager =
        new cBankSwitcherManager(engine, dynamic_cast<iStripLEDDriver*>(switchLEDDriver), stripDisplays.data(),
                                 displayCount, banks, surfaceStatus, dedoduriStatus, storage);
    // Set before the manager is returned, so the caller never holds one that lacks this model's
    // unit type.
    manager->SetGEQUnitType(model->GetUnitType());
    return manager;
}

// Needs the bank switcher part to exist already, since the patch news forwarder is bound to it at
// construction. A null part, or one that is not a cBankSwitcherManager, casts to null, and the
// mapper then runs without patch news.
iSurfaceChannelMapperDiscoveryPart* iSurfaceBankParts::CreateChannelMapperDiscovery(
    cDravexStatusManager* surfaceStatus, cDravexStatusManager* dedoduriStatus, iSurfaceBankSwitcherPart* bankSwitcher,
    const iSurfaceEngineView* engine)
{
    return new SurfaceBankPartDefaults::cSurfaceChannelMapperDiscovery(
        engine, surfaceStatus, dedoduriStatus, dynamic_cast<cBankSwitcherManager*>(bankSwitcher));
}

iSurfacePart* iSurfaceBankParts::CreatePreAmpOptionDiscovery(const char* enginePrefix, cSurface* root)
{
    return new cPreAmpOptionDiscovery(enginePrefix, root);
}

// Takes the mapper and the preamp option parts as arguments, so both have to be created before the
// selector.
iSurfaceChannelSelectorPart* iSurfaceBankParts::CreateChannelSelectorLite(
    iSurfaceLockablePart* switchLEDDriver, iSurfaceLockablePart* rotaryDriver,
    iSurfaceChannelMapperDiscoveryPart* mapperDiscovery, iSurfacePart* preAmpOptionDiscovery,
    cDravexStatusManager* surfaceStatus, iSurfaceOptionCardSlotPart* optionCardSlots, const iSurfaceEngineView* engine)
{
    using namespace SurfaceBankPartDefaults;
    // These casts go from the lockable part to an interface its concrete class may also implement.
    // A null result is allowed, as the selector's constructor replaces it with the unwired board.
    auto* switchLEDs = dynamic_cast<iProcessingSwitchLEDBoard*>(switchLEDDriver);
    auto* rotaries = dynamic_cast<iProcessingRotaryBoard*>(rotaryDriver);
    return new cSurfaceChannelSelectorLite(
        switchLEDs, rotaries, dynamic_cast<cChannelMapperDiscovery*>(mapperDiscovery),
        dynamic_cast<cPreAmpOptionDiscovery*>(preAmpOptionDiscovery), surfaceStatus, optionCardSlots, engine);
}
