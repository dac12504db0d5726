#pragma once

// The real units the program is connected to, as the UI manager holder
// follows them: the discovery objects of a connected Tarvex and surface, and
// the object that announces their connections and disconnections. The
// program's remote connection provides it; cRemoteUnitsOf adapts any
// connection object that has the getters below and cRemoteUnitSignals'
// signals.

#include <QObject>

class cDiscoveryObjectBase;

// The connections and disconnections of the real units.
class cRemoteUnitSignals : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void DedodUriConnectionCompleteSignal();
    void DedodUriDisconnected();
    void DedodUriLostCommsSignal();
    void SurfaceConnectionCompleteSignal();
    void SurfaceDisconnected();
    void SurfaceLostCommsSignal();
};

class iRemoteUnits
{
public:
    virtual ~iRemoteUnits() = default;
    // Null while no real unit of that kind is held.
    virtual const cDiscoveryObjectBase* GetRemoteDedodUriDiscoveryObject() const = 0;
    virtual const cDiscoveryObjectBase* GetRemoteSurfaceDiscoveryObject() const = 0;
    virtual cRemoteUnitSignals* GetConnectionNotifier() = 0;
};

template<class tConnection>
class cRemoteUnitsOf : public iRemoteUnits
{
public:
    explicit cRemoteUnitsOf(tConnection& connection)
        : mConnection(connection)
    {
        using tSignals = cRemoteUnitSignals;
        QObject::connect(&connection, &tConnection::DedodUriConnectionCompleteSignal, &mSignals,
                         &tSignals::DedodUriConnectionCompleteSignal);
        QObject::connect(&connection, &tConnection::DedodUriDisconnected, &mSignals, &tSignals::DedodUriDisconnected);
        QObject::connect(&connection, &tConnection::DedodUriLostCommsSignal, &mSignals,
                         &tSignals::DedodUriLostCommsSignal);
        QObject::connect(&connection, &tConnection::SurfaceConnectionCompleteSignal, &mSignals,
                         &tSignals::SurfaceConnectionCompleteSignal);
        QObject::connect(&connection, &tConnection::SurfaceDisconnected, &mSignals, &tSignals::SurfaceDisconnected);
        QObject::connect(&connection, &tConnection::SurfaceLostCommsSignal, &mSignals,
                         &tSignals::SurfaceLostCommsSignal);
    }
    const cDiscoveryObjectBase* GetRemoteDedodUriDiscoveryObject() const override
    {
        return mConnection.GetDedodUriDiscoveryObject();
    }
    const cDiscoveryObjectBase* GetRemoteSurfaceDiscoveryObject() const override
    {
        return mConnection.GetSurfaceDiscoveryObject();
    }
    cRemoteUnitSignals* GetConnectionNotifier() override { return &mSignals; }

private:
    tConnection& mConnection;
    cRemoteUnitSignals mSignals;
};
