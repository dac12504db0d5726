#pragma once

// How the application gets what later subsystems provide. Each subsystem has
// a role interface of its own (iEngineRootParts, iTouchScreenParts, ...); the
// factory is composed of one provider per role, and a role nobody provides
// answers with its defaults, which build nothing. The application and the
// launcher call the hooks in their own fixed build order and own what they
// get back; a hook that gives null leaves the part absent and the program
// carries on without it.
//
// Process-wide: composed and installed once before the launcher runs; GUI
// thread only.

#include "ZEMEditor/iApplicationPartProvider.h"

#include <type_traits>
#include <vector>

class cApplicationPartFactory
{
public:
    cApplicationPartFactory() = default;
    virtual ~cApplicationPartFactory() = default;
    cApplicationPartFactory(const cApplicationPartFactory&) = delete;
    cApplicationPartFactory& operator=(const cApplicationPartFactory&) = delete;

    // The installed factory, or one that provides nothing. Install(null)
    // returns to it; the caller keeps ownership.
    static cApplicationPartFactory& Get();
    static void Install(cApplicationPartFactory* factory);

    // The provider of a role, or the role's defaults.
    template<class tRole>
    tRole& Provider() const
    {
        static_assert(std::is_base_of<iApplicationPartProvider, tRole>::value, "not an application part role");
        if (void* provider = Find(&sRoleKey<tRole>::sKey))
            return *static_cast<tRole*>(provider);
        static tRole defaults;
        return defaults;
    }

    // Provides a role; the caller keeps ownership. Null returns the role to
    // its defaults.
    template<class tRole>
    void Provide(tRole* provider)
    {
        static_assert(std::is_base_of<iApplicationPartProvider, tRole>::value, "not an application part role");
        Store(&sRoleKey<tRole>::sKey, provider, provider);
    }

    // Whether someone provides the role (else it answers with its defaults).
    template<class tRole>
    bool IsProvided() const
    {
        return Find(&sRoleKey<tRole>::sKey) != nullptr;
    }

    // Every provider's RegisterQmlTypes, once per provider, in the order in
    // which their first roles were provided.
    void RegisterQmlTypes() const;

private:
    // One distinct address per role: the role's key. Writable, so that no
    // linker folds two of them into one.
    template<class tRole>
    struct sRoleKey
    {
        static inline char sKey = 0;
    };
    struct sProvidedRole
    {
        const char* mKey;
        void* mProvider;
        iApplicationPartProvider* mBase;
    };

    void* Find(const char* key) const;
    void Store(const char* key, void* provider, iApplicationPartProvider* base);

    std::vector<sProvidedRole> mRoles;
};
