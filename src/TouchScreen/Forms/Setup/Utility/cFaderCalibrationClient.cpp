/*
 * Sends fader calibration requests to a surface's calibration manager over KVNet and reports each
 * calibrated point back as a Qt signal. CreateAssignments builds the links in both directions,
 * using the name ManagerName works out. After that the public request methods all go through
 * SendRequest, while replies arrive in EntrypointMessage, which emits Calibrated.
 */
#include "TouchScreen/Forms/Setup/Utility/cFaderCalibrationClient.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"

#include <QMetaType>

#include <vector>

cFaderCalibrationClient::cFaderCalibrationClient(const iUIStyles& styles, cSystemBuilder* builder)
    : QObject(nullptr)
    , cNetObject(cObjectName, FaderCalibrationProtocol::cNumberOfParameters, false, false)
    , mStyles(styles)
    , mBuilder(builder)
{
    // Registering the type lets Calibrated pass its argument through queued connections; the
    // static makes it happen once per process.
    static const int cPointType = qRegisterMetaType<eFaderCalibrationPoint>("eFaderCalibrationPoint");
    Q_UNUSED(cPointType);
}

cFaderCalibrationClient::~cFaderCalibrationClient()
{
    Unregister();
}

std::string cFaderCalibrationClient::ManagerName() const
{
    // Stays empty without a discovery object, and Join then gets an empty prefix.
    std::string prefix;
    const cSurfaceDiscovery* discovery = mStyles.SurfaceDiscoveryIfMade();
    const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    if (surface)
        prefix = surface->GetHostPrefix();
    else
        KV_TRACE("No surface discovery object: calibrating the in-process surface");
    return UnitObjectName::Join(prefix, FaderCalibrationProtocol::cName);
}

void cFaderCalibrationClient::CreateAssignments()
{
    using namespace FaderCalibrationProtocol;
    if (!mBuilder)
    {
        KV_ERR("No system builder: fader calibration is not linked");
        return;
    }
    // The name is worked out when linking, so a host prefix that changes later has no effect on
    // links already queued.
    const std::string manager = ManagerName();
    // Both ends use the same method number, so a request arrives under the number it was sent
    // with.
    auto link = [this](const char* source, const char* destination, UWORD method) {
        const sParameterLinkingCommand command = CreateLinkingCommand(source, method, destination, method, false, 0, 0);
        mBuilder->AddLinkCommandToList(command, false);
    };
    // Only the calibrated point travels from the manager to this client; the four requests go the
    // other way.
    link(manager.c_str(), GetName(), P_POINT_CALIBRATED);
    for (UWORD method : {P_ENTER, P_CANCEL, P_EXIT, P_CALIBRATE})
        link(GetName(), manager.c_str(), method);
}

void cFaderCalibrationClient::EnterFaderCalibration()
{
    SendRequest(FaderCalibrationProtocol::P_ENTER, nullptr);
}

void cFaderCalibrationClient::CancelFaderCalibration()
{
    SendRequest(FaderCalibrationProtocol::P_CANCEL, nullptr);
}

void cFaderCalibrationClient::ExitFaderCalibration()
{
    SendRequest(FaderCalibrationProtocol::P_EXIT, nullptr);
}

void cFaderCalibrationClient::Calibrate(eFaderCalibrationPoint point)
{
    const UBYTE byte = UBYTE(point);
    SendRequest(FaderCalibrationProtocol::P_CALIBRATE, &byte);
}

void cFaderCalibrationClient::SendRequest(UWORD method, const UBYTE* point)
{
    // The braces make a vector holding the one point byte, not a vector of that size: point 3
    // gives a single byte 3. A null point gives an empty payload.
    const std::vector<UBYTE> payload = point ? std::vector<UBYTE>{*point} : std::vector<UBYTE>();
    // Held until the function returns, so it covers the whole send.
    cSyscallPollLocker lock;
    InformSubscribersBytes(method, payload);
}

void cFaderCalibrationClient::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != FaderCalibrationProtocol::P_POINT_CALIBRATED)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The length is checked before byte 0 is read; an empty message is logged and emits nothing.
    if (message.mLength < 1)
    {
        KV_ERR("%s: calibrated point missing - ignored", GetName());
        return;
    }
    emit Calibrated(eFaderCalibrationPoint(message.GetDataBufferUBYTE(0)));
}
