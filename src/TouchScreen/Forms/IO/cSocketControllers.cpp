/*
 * Ties two popup controls, a gain controller and a sample-rate list, to the network object behind
 * a cSocket. In both classes link() removes the previous binding, remembers the new socket and its
 * address, then adds the new binding; unlink() removes it again using the remembered address.
 * mLinked records whether a binding is in place, so a link() after unlink() queues no second
 * removal. Link commands are queued under the poll lock.
 */
#include "TouchScreen/Forms/IO/cSocketControllers.h"

#include "DedodUri/Protocol/AnalogueInputProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"

#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>

#include <cstdio>

namespace SocketControllers
{
constexpr UBYTE cAdd = 0;
constexpr UBYTE cRemove = 255;

QStringList RateDescriptions()
{
    // The order must match the values {3, 2, 1, 0} given to the list's constructor: 96kHz stands
    // for 3 and 44.1kHz for 0.
    return {cDigitalOutputSRCListBoxBackend::tr("96kHz"), cDigitalOutputSRCListBoxBackend::tr("88.2kHz"),
            cDigitalOutputSRCListBoxBackend::tr("48kHz"), cDigitalOutputSRCListBoxBackend::tr("44.1kHz")};
}
} // namespace SocketControllers

// Preamp.

cMicPreController::cMicPreController(cExternalControllerManagerBase* manager, QObject* parent)
    : QObject(parent)
{
    cSyscallPollLocker lock;
    mGain = new cQMLContinuousControllerBackend("Input Socket Mic Pre Gain", 0x8500, 0xBC00, false, manager);
    mGain->setParent(this);
}

cMicPreController::~cMicPreController()
{
    // Deleted by hand while the lock is held; left to the parent, mGain would go in ~QObject,
    // after this body has released the lock.
    cSyscallPollLocker lock;
    delete mGain;
}

QObject* cMicPreController::gainBackend() const
{
    return mGain;
}

void cMicPreController::Bind(UBYTE remove)
{
    cSyscallPollLocker lock;
    mGain->Link(ParameterLink::At(mObject, AnalogueInputProtocol::eGain), remove, true);
}

void cMicPreController::link(cSocket* Socket)
{
    using namespace SocketControllers;
    if (mLinked && !mObject.empty())
    {
        // Must run before mObject is overwritten, since Bind() addresses whatever object mObject
        // names.
        Bind(cRemove);
        mLinked = false;
    }
    mSocket = Socket;
    mObject = Socket ? Socket->GetPreampName() : std::string();
    if (!Socket || mObject.empty())
        return;
    Bind(cAdd);
    mLinked = true;
}

void cMicPreController::unlink()
{
    if (mObject.empty())
        return;
    Bind(SocketControllers::cRemove);
    mLinked = false;
}

// Sample rate.

int cDigitalOutputSRCListBoxBackend::mUId = 0;

std::string cDigitalOutputSRCListBoxBackend::GetUniqueName(const char* format)
{
    // format is the class's own constant pattern, never a text from outside.
    char name[64];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    std::snprintf(name, sizeof name, format, mUId++);
#pragma GCC diagnostic pop
    return name;
}

cDigitalOutputSRCListBoxBackend::cDigitalOutputSRCListBoxBackend(QObject* parent)
    : cQMLListBoxBackend(GetUniqueName("Digital Out SRC Rate Select %d").c_str(), SocketControllers::RateDescriptions(),
                         {3, 2, 1, 0}, nullptr, parent)
{
}

void cDigitalOutputSRCListBoxBackend::classBegin()
{
    // The QML context is not yet attached in the constructor, so it is looked up here. Without a
    // context mManager stays as it was; a property of another type gives null.
    if (const QQmlContext* context = qmlContext(this))
        mManager = qobject_cast<cExternalControllerManagerBase*>(
            context->contextProperty(QLatin1String(cControllersProperty)).value<QObject*>());
}

cDigitalOutputSRCListBoxBackend::~cDigitalOutputSRCListBoxBackend() = default;

void cDigitalOutputSRCListBoxBackend::link(cSocket* Socket)
{
    using namespace SocketControllers;
    cSyscallPollLocker lock;
    if (mLinked && !mRate.mObject.empty())
    {
        Link(mRate, cRemove, 1);
        mLinked = false;
    }
    mSocket = Socket;
    mRate = Socket ? Socket->GetDigitalOutputSampleRate() : ParameterLink::sAddress();
    // A null socket, or one with no rate object, ends here with the old binding already removed.
    if (!Socket || mRate.mObject.empty())
        return;
    Link(mRate, cAdd, 1);
    mLinked = true;
}

void cDigitalOutputSRCListBoxBackend::unlink()
{
    if (mRate.mObject.empty())
        return;
    cSyscallPollLocker lock;
    Link(mRate, SocketControllers::cRemove, 1);
    mLinked = false;
}
