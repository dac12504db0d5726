#pragma once

// The 32 IP-controller managers of one side, 16 of each model, held by one
// network object. The user interface reaches a slot through it by kind and
// index (its host name, unit name and network settings, a reset) and learns
// each slot's connection status from its parameters: parameter i for Lumbra
// slot i, 16 + i for Fennix slot i. Each side derives its holder from this
// one and creates its own managers.

#include "DedodUri/Protocol/IPControllerProtocol.h"
#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/IPControllers/cIPCtlrManager.h"

#include <array>
#include <memory>

struct sIPControllersSceneSafeRecallFilter;

class cIPCtlrManagerHolderBase : public cNetObject
{
public:
    static constexpr UWORD cNumberOfParameters = IPControllerProtocol::cHolderParameters;
    static constexpr UBYTE cManagersPerType = IPControllerProtocol::cSlotsPerModel;

    // Requests, each carrying the kind at byte 0 and the index at byte 1.
    enum eRequest : UWORD
    {
        eSetTargetHostName = IPControllerProtocol::M_SET_TARGET_HOST_NAME,
        eGetTargetHostName = IPControllerProtocol::M_GET_TARGET_HOST_NAME,
        eSetNetworkSettings = IPControllerProtocol::M_SET_NETWORK_SETTINGS,
        eGetNetworkSettings = IPControllerProtocol::M_GET_NETWORK_SETTINGS,
        eSetUnitName = IPControllerProtocol::M_SET_UNIT_NAME,
        eGetUnitName = IPControllerProtocol::M_GET_UNIT_NAME,
        eResetManager = IPControllerProtocol::M_RESET_MANAGER,
    };

    explicit cIPCtlrManagerHolderBase(const char* name);
    ~cIPCtlrManagerHolderBase() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The manager of a slot, or null (traced) for an unknown kind or an index above 15.
    cIPCtlrManagerBase* GetIPCtlrManager(eIPControllerManagerType type, UBYTE index) const;

    void SetTargetHostName(const cKVNetMessage& message);
    void GetTargetHostName(const cKVNetMessage& message);
    void SetNetworkSettings(const cKVNetMessage& message);
    void GetNetworkSettings(const cKVNetMessage& message);
    void SetUnitName(const cKVNetMessage& message);
    void GetUnitName(const cKVNetMessage& message);
    void ResetManager(const cKVNetMessage& message);
    void SendStatusUpdateForManager(eIPControllerManagerType type, UBYTE index);

    // Passed to every manager, Lumbra 0 to 15 then Fennix 0 to 15.
    virtual void MixerConfigurationChanged(bool furtherChangesPending);
    virtual void InputConfigurationChanged();
    void SetLocalDeviceLinking(bool on);
    virtual void SetRecallFilter(const sIPControllersSceneSafeRecallFilter& filter);

protected:
    // Takes the manager of a slot (the side's constructor fills all 32).
    void SetManager(eIPControllerManagerType type, UBYTE index, std::unique_ptr<cIPCtlrManagerBase> manager);
    // Deletes the managers; the side's destructor calls it while its own
    // parts are still there. The base destructor does it otherwise.
    void DeleteManagers();

private:
    // The manager a request addresses, or null (traced) when its kind or
    // index is not a slot or the request is too short to say.
    cIPCtlrManagerBase* RequestedManager(const cKVNetMessage& message) const;
    // Changes come only from this system and the unit it is linked to.
    bool MayChange(const cKVNetMessage& message) const;
    // The manager of a change request carrying a terminated text at 2, or null (traced).
    cIPCtlrManagerBase* TextChangeRequest(const cKVNetMessage& message, const char* what) const;
    void PackStatus(const cIPCtlrManagerBase& manager);
    // Sends what mOutMessage holds to the asker of request as M_REPLY_OK.
    void ReplyOKWithPacked(const cKVNetMessage& request);
    template<typename tVisit>
    void ForEachManager(tVisit visit);

    std::array<std::unique_ptr<cIPCtlrManagerBase>, cManagersPerType> mLumbraManagers;
    std::array<std::unique_ptr<cIPCtlrManagerBase>, cManagersPerType> mFennixManagers;
    bool mEveryManagerWatched = true;
};
