#pragma once

// The number of network connections a unit (the engine rack or the surface)
// serves, followed on the unit's identification object and announced on
// every message, changed or not. Its owner builds one per unit and deletes
// it under the dispatch lock.
//
// Threads: the number arrives on the message pump, where the signal is
// emitted; the pages read it from the GUI thread.

#include "KVNet/Core/cNetObject.h"

#include <QObject>

#include <atomic>

class cDiscoveryObjectBase;

class cNetworkConnectionCounter : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr char cDedodUriObjectName[] = "Tarvex UI Unit Name Manager";
    static constexpr char cSurfaceObjectName[] = "Surface UI Unit Name Manager";
    static constexpr UWORD P_NUMBER_OF_CONNECTIONS = PARAMETER_BASE;

    // Links the identification object that discovery names (behind its
    // prefix) to this one, synced; without a discovery object or a name that
    // can be made, nothing is linked (traced).
    cNetworkConnectionCounter(const cDiscoveryObjectBase* discovery, const char* name, QObject* parent = nullptr);
    ~cNetworkConnectionCounter() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    UBYTE GetNumberOfConnections() const { return mNumberOfConnections.load(); }

Q_SIGNALS:
    void NumberOfConnectionsChanged(UBYTE NumberOfConnections);

private:
    std::atomic<UBYTE> mNumberOfConnections{0};
};
