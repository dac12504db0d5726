/*
 * Keeps a local copy of the meter type in use for the input meters and for the mix meters, and
 * signals Qt listeners when either is set. Construction stores defaults, then links two methods of
 * the engine's global object to the same methods here. An arriving message passes through
 * EntrypointMessage to SetMeteringSourceType, which stores the type and emits the signal. The
 * types are atomics because one thread can store them while another reads.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cMeteringSourcesSlaveQObject.h"

#include "DedodUri/Protocol/MeteringSourcesProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

namespace MeteringSourcesSlave
{
std::string EnginePrefix(const iUIStyles& styles)
{
    const cDiscovery* discovery = styles.EngineDiscoveryIfMade();
    const cDedodUriDiscoveryObject* engine = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
    return engine ? engine->GetHostPrefix() : std::string();
}
}

constexpr char cMeteringSourcesSlaveQObject::cNamePattern[];

cMeteringSourcesSlaveQObject::cMeteringSourcesSlaveQObject(const char* name, QObject* parent, const iUIStyles& styles)
    : cMeteringSourcesSlaveQObject(name, parent, MeteringSourcesSlave::EnginePrefix(styles))
{
}

cMeteringSourcesSlaveQObject::cMeteringSourcesSlaveQObject(const char* name, QObject* parent,
                                                           const std::string& enginePrefix)
    : QObject(parent)
    , cNetObject(name, MeteringSourcesProtocol::Global::cNumberOfParameters, false, false)
    , mGlobalName(UnitObjectName::Join(enginePrefix, MeteringSourcesProtocol::cGlobalName))
{
    using namespace MeteringSourcesProtocol::Global;
    // A queued connection copies its arguments through the metatype system, so both types are
    // registered by name. The second carries its class prefix because the signal's signature
    // spells it that way.
    qRegisterMetaType<eMeterType>("eMeterType");
    qRegisterMetaType<eMeterLocation>("cMeteringSourcesSlaveQObject::eMeterLocation");
    setObjectName(QString::fromUtf8(name));
    // The defaults go in before the links are made; set afterwards, they could overwrite a type
    // that had already arrived from the engine.
    mTypes[eInputMeters] = cDefaultInputMeterType;
    mTypes[eMixMeters] = cDefaultMixMeterType;
    LinkToMeteringSourcesGlobal(P_INPUT_SOURCE, P_INPUT_SOURCE, 0);
    LinkToMeteringSourcesGlobal(P_MIX_SOURCE, P_MIX_SOURCE, 0);
}

cMeteringSourcesSlaveQObject::~cMeteringSourcesSlaveQObject()
{
    // Done in the body, while mTypes still exists: the base destructors run only after the members
    // are destroyed.
    Unregister();
}

void cMeteringSourcesSlaveQObject::LinkToMeteringSourcesGlobal(UWORD sourceMethod, UWORD ownMethod, UBYTE remove)
{
    // A refused prefix gives no name: nothing to link.
    if (mGlobalName.empty())
        return;
    ParameterLink::Make({{ParameterLink::AtMethod(mGlobalName, sourceMethod),
                          ParameterLink::AtMethod(GetName(), ownMethod), false, ParameterLink::cNoSync}},
                        remove);
}

void cMeteringSourcesSlaveQObject::EntrypointMessage(cKVNetMessage& message)
{
    using namespace MeteringSourcesProtocol::Global;
    eMeterLocation location;
    if (message.mMethod == P_INPUT_SOURCE)
        location = eInputMeters;
    else if (message.mMethod == P_MIX_SOURCE)
        location = eMixMeters;
    else
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.mLength < 1)
    {
        KV_ERR("%s - Meter type without payload on method %d", GetName(), message.mMethod);
        return;
    }
    SetMeteringSourceType(eMeterType(message.GetDataBufferUBYTE(0)), location);
}

void cMeteringSourcesSlaveQObject::SetMeteringSourceType(eMeterType type, eMeterLocation location)
{
    if (location < 0 || location >= cNumberOfLocations)
    {
        KV_ERR("%s - No meter location %d", GetName(), int(location));
        return;
    }
    // Stored before the signal, so that a directly connected slot calling GetMeteringSourceType
    // gets the new type. The signal goes out even when the type is unchanged.
    mTypes[location] = int(type);
    Q_EMIT MeteringSourceTypeChanged(type, location);
}

eMeterType cMeteringSourcesSlaveQObject::GetMeteringSourceType(eMeterLocation location) const
{
    // An unknown location gives type 0, here without a trace.
    if (location < 0 || location >= cNumberOfLocations)
        return eMeterType(0);
    return eMeterType(mTypes[location].load());
}
