#pragma once

// What a root's part factory is made of: one provider per subsystem role,
// which is the role's defaults (its hooks as they stand) until a provider is
// installed in its place.

#include <tuple>
#include <type_traits>

template<typename... tRoles>
class cPartFactory
{
public:
    cPartFactory() = default;
    cPartFactory(const cPartFactory&) = delete;
    cPartFactory& operator=(const cPartFactory&) = delete;

    // Puts the provider in place of the defaults of every role it implements;
    // the caller keeps ownership. A null provider gives those roles back to
    // their defaults.
    template<typename tProvider>
    void Install(tProvider* provider)
    {
        static_assert((std::is_base_of<tRoles, tProvider>::value || ...), "provides none of the factory's roles");
        (Offer<tRoles>(provider), ...);
    }

    // The installed provider of a role, or the role's defaults.
    template<typename tRole>
    tRole& Get() const
    {
        const sSlot<tRole>& slot = std::get<sSlot<tRole>>(mSlots);
        return slot.mInstalled ? *slot.mInstalled : slot.mDefaults;
    }

private:
    template<typename tRole>
    struct sSlot
    {
        mutable tRole mDefaults;
        tRole* mInstalled = nullptr;
    };

    template<typename tRole, typename tProvider>
    void Offer(tProvider* provider)
    {
        if constexpr (std::is_base_of<tRole, tProvider>::value)
            std::get<sSlot<tRole>>(mSlots).mInstalled = provider;
    }

    std::tuple<sSlot<tRoles>...> mSlots;
};
