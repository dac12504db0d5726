/*
 * Sends load and import requests to the scene import manager and turns its replies into Qt signals
 * and a cached table of scene headers. Links made in the constructor bring the manager's results
 * and headers to the same method numbers here, where EntrypointMessage sorts them. Headers are
 * unpacked straight into mSceneHeaders, which GetSceneHeader reads, while result bytes leave as
 * signals. Messages of other methods go to the base class.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneImportManagerClient.h"

#include "Common/Qt/StoredFileNames.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMCommon/Surface/sShowKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

namespace SIP = SceneImportProtocol;

constexpr char cSceneImportManagerClient::cObjectName[];

cSceneImportManagerClient::cSceneImportManagerClient(const std::string& surfacePrefix)
    : QObject(nullptr)
    , cServerClient(cObjectName, SIP::cNumberOfParameters, UnitObjectName::Join(surfacePrefix, SIP::cName))
    , mSceneHeaders(SIP::cNumberOfScenes)
{
    qRegisterMetaType<eLoadShowResult>("eLoadShowResult");
    qRegisterMetaType<eImportSceneResult>("eImportSceneResult");
    CreateAssignments();
}

cSceneImportManagerClient::~cSceneImportManagerClient()
{
    // The destructor body runs before the members are destroyed, so the client leaves the router
    // while mSceneHeaders still exists.
    Unregister();
}

void cSceneImportManagerClient::CreateAssignments()
{
    const std::string& server = GetServerPath();
    if (server.empty())
        return;
    // Source and target use the same method number, so EntrypointMessage can compare an incoming
    // method with the protocol's own constants.
    auto link = [&](UWORD method) {
        ParameterLink::Make({{ParameterLink::AtMethod(server, method), ParameterLink::AtMethod(GetName(), method),
                              false, ParameterLink::cNoSync}},
                            ParameterLink::cLink);
    };
    link(SIP::sNumbers::eLoadResult);
    link(SIP::sNumbers::eImportResult);
    for (UWORD scene = 0; scene < SIP::cNumberOfScenes; ++scene)
        link(SIP::HeaderMethod(scene));
}

void cSceneImportManagerClient::LoadShow(const sShowKey& key)
{
    if (!StoredFileNames::IsValidName(key.mName))
    {
        KV_ERR("%s - Show name \"%s\" refused", GetName(), qPrintable(key.mName));
        return;
    }
    cKVNetMessage message;
    key.PutShowKeyInMessage(message, SIP::sNumbers::eLoadShow);
    // SendToServer takes plain bytes, so the packed part of the message, mLength bytes from
    // Data(), is copied out.
    const std::vector<UBYTE> payload(message.Data(), message.Data() + message.mLength);
    SendToServer(SIP::sNumbers::eLoadShow, payload, "Scene import: no import manager found, show not loaded");
}

void cSceneImportManagerClient::ImportScene(UWORD SourceScene, UWORD DestinationScene)
{
    // Both words go high byte first: source 300 and destination 5 become 01 2C 00 05.
    const std::vector<UBYTE> payload = {UBYTE(SourceScene >> 8), UBYTE(SourceScene), UBYTE(DestinationScene >> 8),
                                        UBYTE(DestinationScene)};
    SendToServer(SIP::sNumbers::eImport, payload, "Scene import: no import manager found, scene not imported");
}

const cSceneHeader& cSceneImportManagerClient::GetSceneHeader(UWORD scene) const
{
    // mSceneHeaders keeps its size from construction, so the reference stays valid for the
    // client's life, while later headers change what it shows.
    return scene < mSceneHeaders.size() ? mSceneHeaders[scene] : mNoHeader;
}

bool cSceneImportManagerClient::ReadResult(const cKVNetMessage& message, UBYTE& result)
{
    cKVNetReader reader(message);
    // The result is written before the check, so callers may use it only when the return value is
    // true.
    result = reader.Byte();
    return reader.Complete("Scene import result");
}

void cSceneImportManagerClient::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    UBYTE result = 0;
    if (method >= SIP::HeaderMethod(0) && method < SIP::HeaderMethod(SIP::cNumberOfScenes))
        // A short header is traced and leaves the one held.
        mSceneHeaders[method - SIP::HeaderMethod(0)].UnpackKVNetMessage(message);
    else if (method == SIP::sNumbers::eImportResult)
    {
        // Passed on as it came: the page treats values it does not know as errors.
        if (ReadResult(message, result))
            Q_EMIT ImportSceneResultReceived(eImportSceneResult(result));
    }
    else if (method == SIP::sNumbers::eLoadResult)
    {
        if (ReadResult(message, result))
            Q_EMIT LoadShowResultReceived(eLoadShowResult(result));
    }
    else
        cServerClient::EntrypointMessage(message);
}
