#pragma once

// What every provider of application parts shares. Each subsystem that
// builds parts for the application declares its role in a header of its own
// (an interface deriving virtually from this one, every hook with a default
// that builds nothing) and fills it in with a provider; one object may
// provide several roles.

// Something the application or the launcher owns and deletes in its place.
class iApplicationPart
{
public:
    virtual ~iApplicationPart() = default;
};

class iApplicationPartProvider
{
public:
    virtual ~iApplicationPartProvider() = default;
    // The QML types of the provider's subsystem, registered once at program
    // start before any QML is loaded.
    virtual void RegisterQmlTypes() {}
};
