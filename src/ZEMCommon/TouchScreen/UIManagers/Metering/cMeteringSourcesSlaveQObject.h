#pragma once

// The metering forms' view of the engine's "Global Metering Sources": which
// meter point the input meters and the mix meters show. Starts at the
// engine's defaults and follows the engine's changes. Made by a form on the
// GUI thread under the dispatch lock; the engine's informs arrive on the
// message-pump thread, so the signal is emitted there and reaches the forms
// queued.

#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"

#include <QObject>

#include <atomic>
#include <string>

class iUIStyles;

class cMeteringSourcesSlaveQObject : public QObject, public cNetObject
{
    Q_OBJECT
public:
    enum eMeterLocation : int
    {
        eInputMeters = 0,
        eMixMeters = 1,
        cNumberOfLocations = 2,
    };
    Q_ENUM(eMeterLocation)

    // The form's name pattern, with "Input" or "Mix".
    static constexpr char cNamePattern[] = "%s Metering Sources Slave";

    // Links to the engine's object behind the prefix of the engine discovery
    // of the styles given.
    cMeteringSourcesSlaveQObject(const char* name, QObject* parent, const iUIStyles& styles);
    // Links to the engine's object behind enginePrefix.
    cMeteringSourcesSlaveQObject(const char* name, QObject* parent, const std::string& enginePrefix);
    ~cMeteringSourcesSlaveQObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // Sets a location's type here only: nothing is sent to the engine.
    void SetMeteringSourceType(eMeterType type, eMeterLocation location);
    eMeterType GetMeteringSourceType(eMeterLocation location) const;
    // One more one-way link, without sync, from the engine's object.
    void LinkToMeteringSourcesGlobal(UWORD sourceMethod, UWORD ownMethod, UBYTE remove);

Q_SIGNALS:
    void MeteringSourceTypeChanged(eMeterType NewSourceType,
                                   cMeteringSourcesSlaveQObject::eMeterLocation MeterLocation);

private:
    std::string mGlobalName;
    std::atomic<int> mTypes[cNumberOfLocations];
};

Q_DECLARE_METATYPE(eMeterType)
