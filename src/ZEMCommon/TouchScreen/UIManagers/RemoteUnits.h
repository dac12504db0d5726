#pragma once

// The real units the program is connected to, as the UI manager holder
// follows them: the discovery objects of a connected Tarvex and surface, and
// the object that announces their connections and disconnections. The
// program's remote connection provides it; cRemoteUnitsOf adapts any
// connection object that has the getters and signals named below.

#include <QObject>

class cDiscoveryObjectBase;

class iRemoteUnits
{
public:
    virtual ~iRemoteUnits() = default;
    // Null while no real unit of that kind is held.
    virtual const cDiscoveryObjectBase* GetRemoteDedodUriDiscoveryObject() const = 0;
    virtual const cDiscoveryObjectBase* GetRemoteSurfaceDiscoveryObject() const = 0;
    // Emits DedodUriConnectionCompleteSignal(), DedodUriDisconnected(),
    // DedodUriLostCommsSignal(), SurfaceConnectionCompleteSignal(),
    // SurfaceDisconnected() and SurfaceLostCommsSignal().
    virtual QObject* GetConnectionNotifier() = 0;
};

template<class tConnection>
class cRemoteUnitsOf : public iRemoteUnits
{
public:
    explicit cRemoteUnitsOf(tConnection& connection)
        : mConnection(connection)
    {
    }
    const cDiscoveryObjectBase* GetRemoteDedodUriDiscoveryObject() const override
    {
        return mConnection.GetDedodUriDiscoveryObject();
    }
    const cDiscoveryObjectBase* GetRemoteSurfaceDiscoveryObject() const override
    {
        return mConnection.GetSurfaceDiscoveryObject();
    }
    QObject* GetConnectionNotifier() override { return &mConnection; }

private:
    tConnection& mConnection;
};
