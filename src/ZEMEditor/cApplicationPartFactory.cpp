/*
 * Holds the process-wide pointer to the installed factory and the role table behind the header's
 * templates. Provide reaches the table through Store, Provider and IsProvided through Find, and
 * RegisterQmlTypes walks it in order.
 */
#include "ZEMEditor/cApplicationPartFactory.h"

#include <algorithm>
#include <atomic>

namespace
{
std::atomic<cApplicationPartFactory*> gApplicationPartFactory{nullptr};
}

cApplicationPartFactory& cApplicationPartFactory::Get()
{
    static cApplicationPartFactory defaults;
    cApplicationPartFactory* installed = gApplicationPartFactory.load();
    // Roles provided on the fallback factory are not carried over to one installed later.
    return installed ? *installed : defaults;
}

void cApplicationPartFactory::Install(cApplicationPartFactory* factory)
{
    gApplicationPartFactory.store(factory);
}

void* cApplicationPartFactory::Find(const char* key) const
{
    // Keys match by address, not by text.
    for (const sProvidedRole& role : mRoles)
        if (role.mKey == key)
            return role.mProvider;
    return nullptr;
}

void cApplicationPartFactory::Store(const char* key, void* provider, iApplicationPartProvider* base)
{
    const auto found =
        std::find_if(mRoles.begin(), mRoles.end(), [key](const sProvidedRole& role) { return role.mKey == key; });
    // Replacing a provider keeps its place in the order; removing and providing it again moves it
    // to the end. Null for an unlisted role changes nothing.
    if (found == mRoles.end())
    {
        if (provider)
            mRoles.push_back({key, provider, base});
    }
    else if (provider)
        *found = {key, provider, base};
    else
        mRoles.erase(found);
}

void cApplicationPartFactory::RegisterQmlTypes() const
{
    std::vector<iApplicationPartProvider*> done;
    for (const sProvidedRole& role : mRoles)
    {
        if (std::find(done.begin(), done.end(), role.mBase) != done.end())
            continue;
        done.push_back(role.mBase);
        role.mBase->RegisterQmlTypes();
    }
}
