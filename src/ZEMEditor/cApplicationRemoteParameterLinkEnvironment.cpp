/*
 * Passes requests on to objects of the running program: option cards, channel ganging,
 * IP-controller holders and the metering repeater. Each request takes the poll lock, looks its
 * object up afresh and uses it before the lock is released, so no pointer is kept between calls.
 * When the object is absent, a command is dropped with an error in the log, while a query gives a
 * fallback value.
 */
#include "ZEMEditor/cApplicationRemoteParameterLinkEnvironment.h"

#include "DedodUri/Core/Patching/cChannelGangingBase.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cMeteringRepeaterBase.h"
#include "ZEMCommon/IPControllers/cIPCtlrManagerHolder.h"
#include "ZEMCommon/TouchScreen/OptionCards/cOptionCard.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIOptionCardManager.h"
#include "ZEMEditor/cApplication.h"
#include "ZEMEditor/iClientChannelParts.h"

namespace ApplicationLinkEnvironment
{
// The running program's local object of that name and type, or null.
template<class tObject>
tObject* FindLocal(const char* name)
{
    // The router can outlive the application during a turn's teardown, so both are checked;
    // without the application nothing counts as local.
    if (!cApplication::Instance() || !gRegistryRouter)
        return nullptr;
    // The dynamic_cast turns an object of another type into null, so callers need only one test.
    // No lock is taken here: the caller must already hold it, and keep it while using the result.
    return dynamic_cast<tObject*>(gRegistryRouter->GetObject(gRegistryRouter->LookupHandle(name)));
}
} // namespace ApplicationLinkEnvironment

cApplicationRemoteParameterLinkEnvironment& cApplicationRemoteParameterLinkEnvironment::Instance()
{
    static cApplicationRemoteParameterLinkEnvironment environment;
    return environment;
}

UBYTE cApplicationRemoteParameterLinkEnvironment::GetTouchScreenOptionCardType(UBYTE slot) const
{
    cSyscallPollLocker lock;
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUIOptionCardManager* cards = holder ? holder->GetUIOptionCardManager() : nullptr;
    if (!cards)
    {
        KV_ERR("No UI option card manager: slot %d has no card type", slot);
        return OptionCardProtocol::eNoOptionCard;
    }
    // The slot is not range-checked here. A slot without a card gives eNoOptionCard silently,
    // whereas a missing manager gives the same value and logs an error.
    const cOptionCard* card = cards->GetOptionCard(slot);
    return card ? static_cast<UBYTE>(card->GetType()) : static_cast<UBYTE>(OptionCardProtocol::eNoOptionCard);
}

// ---- Channel ganging ----

cChannelGangingBase* cApplicationRemoteParameterLinkEnvironment::LocalChannelGanging()
{
    return ApplicationLinkEnvironment::FindLocal<cChannelGangingBase>(cChannelGangingName);
}

template<class tAction>
void cApplicationRemoteParameterLinkEnvironment::WithLocalChannelGanging(const char* lost, tAction action)
{
    // The lock covers both the lookup and the action, so the action runs with it held and must not
    // keep the reference afterwards. The text in lost completes the log message, as in "No local
    // channel ganging: gangs not linked".
    cSyscallPollLocker lock;
    if (cChannelGangingBase* ganging = LocalChannelGanging())
        action(*ganging);
    else
        KV_ERR("No local channel ganging: %s", lost);
}

bool cApplicationRemoteParameterLinkEnvironment::HasLocalChannelGanging() const
{
    cSyscallPollLocker lock;
    // The answer holds only while the lock does; the ganging may be gone by the caller's next
    // call, which therefore looks it up again.
    return LocalChannelGanging() != nullptr;
}

bool cApplicationRemoteParameterLinkEnvironment::GetPreventLocalGangLinking() const
{
    cSyscallPollLocker lock;
    const cChannelGangingBase* ganging = LocalChannelGanging();
    // False means either that the flag is off or that there is no ganging; HasLocalChannelGanging
    // tells the two apart.
    return ganging && ganging->GetPreventGangLinking();
}

void cApplicationRemoteParameterLinkEnvironment::SetPreventLocalGangLinking(bool prevent)
{
    WithLocalChannelGanging("prevent flag not set",
                            [prevent](cChannelGangingBase& ganging) { ganging.SetPreventGangLinking(prevent); });
}

void cApplicationRemoteParameterLinkEnvironment::UnlinkLocalGangs()
{
    WithLocalChannelGanging("gangs not unlinked", [](cChannelGangingBase& ganging) { ganging.UnlinkGangs(); });
}

void cApplicationRemoteParameterLinkEnvironment::LinkLocalGangs()
{
    WithLocalChannelGanging("gangs not linked", [](cChannelGangingBase& ganging) { ganging.LinkGangs(); });
}

// ---- IP-controller manager holders ----

cIPCtlrManagerHolderBase* cApplicationRemoteParameterLinkEnvironment::LocalIPCtlrHolder(const char* name)
{
    return ApplicationLinkEnvironment::FindLocal<cIPCtlrManagerHolderBase>(name);
}

// The name serves both as the registry key and as the text of the error, so a failed switch shows
// which holder was missing.
void cApplicationRemoteParameterLinkEnvironment::SetLocalDeviceLinking(const char* holderName, bool on)
{
    cSyscallPollLocker lock;
    if (cIPCtlrManagerHolderBase* holder = LocalIPCtlrHolder(holderName))
        holder->SetLocalDeviceLinking(on);
    else
        KV_ERR("No %s: local device linking not switched %s", holderName, on ? "on" : "off");
}

void cApplicationRemoteParameterLinkEnvironment::SetEngineIPCtlrLocalDeviceLinking(bool on)
{
    SetLocalDeviceLinking(cEngineIPCtlrHolderName, on);
}

void cApplicationRemoteParameterLinkEnvironment::SetSurfaceIPCtlrLocalDeviceLinking(bool on)
{
    SetLocalDeviceLinking(cSurfaceIPCtlrHolderName, on);
}

// ---- Metering ----

void cApplicationRemoteParameterLinkEnvironment::CreateMeteringRepeaterAssignments(const std::string& source,
                                                                                   bool remove, bool datagram)
{
    cSyscallPollLocker lock;
    cApplication* application = cApplication::Instance();
    // A missing application, a missing repeater and one of another type all end as null and share
    // the one error below.
    auto* repeater = application ? dynamic_cast<cMeteringRepeaterBase*>(application->GetMeteringRepeater()) : nullptr;
    if (!repeater)
    {
        KV_ERR("No application metering repeater: metering not linked");
        return;
    }
    // The character pointer is valid only as long as source is unchanged, and a name with an
    // embedded null character would be read only up to it.
    repeater->CreateAssignments(source.c_str(), remove, datagram);
}
