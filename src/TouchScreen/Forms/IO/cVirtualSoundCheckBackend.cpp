/*
 * Drives the port, range and mode controls of the virtual sound check and turns their values into
 * sockets and record-send marks. The constructor builds the controls, connects their signals and
 * only then links them to the engine's channel mapper, so values arriving from there find the
 * slots ready. Port, range and card changes lead to UpdateSocketPresence, mode changes to
 * ApplyRecordSends. Start and End count from 1 and are inclusive, while sockets are indexed from
 * 0, hence Start() - 1.
 */
#include "TouchScreen/Forms/IO/cVirtualSoundCheckBackend.h"

#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/cQMLControlBackends.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "ZEMCommon/TouchScreen/OptionCards/cOptionCard.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIOptionCardManager.h"

#include <algorithm>

namespace VirtualSoundCheckBackend
{
// The virtual sound-check location as an I/O port number.
constexpr int cSoundCheckPort = 5;

// Refuses a null card, type 0 and types 10 to 13: 9 and 14 pass, 10 and 13 do not.
bool IsUsableCard(const cOptionCard* card)
{
    if (!card)
        return false;
    const int type = card->GetType();
    return type != 0 && !(type >= 10 && type <= 13);
}
} // namespace VirtualSoundCheckBackend

cVirtualSoundCheckBackend::cVirtualSoundCheckBackend(const sVirtualSoundCheckServices& services, QObject* parent)
    : QObject(parent)
    , mServices(services)
{
    QStringList descriptions;
    QList<UBYTE> values;
    const cSocket::eSocketLocation ports[] = {cSocket::LOC_TARVEX_IO_PORT_A, cSocket::LOC_TARVEX_IO_PORT_B,
                                              cSocket::LOC_TARVEX_IO_PORT_C, cSocket::LOC_SURFACE_IO_PORT_A,
                                              cSocket::LOC_SURFACE_IO_PORT_B};
    // The position in ports becomes the list value, which Port() hands to GetOptionCard and the
    // socket calls, so reordering the array would select other ports.
    for (int port = 0; port < 5; ++port)
    {
        descriptions.append(cSocket::GetLocationName(ports[port]));
        values.append(UBYTE(port));
    }
    cSyscallPollLocker lock;
    mPort = new cQMLListBoxBackend("Rozodid AvoviRuved Port Select", descriptions, values, services.mControllers, this);
    mMode = new cQtSignalSlotSwitchDriver("Rozodid AvoviRuved Mode Switch", 50, true);
    mMode->setParent(this);
    mStart = new cQMLContinuousControllerBackend("Start Socket", 1, 128, false, services.mControllers);
    mStart->setParent(this);
    // Both ends are set before the connects below: UpdateSocketPresence reads all four controls,
    // so it must not run until each exists.
    mStart->SetNetworkValue(1);
    mEnd = new cQMLContinuousControllerBackend("End Socket", 1, 128, false, services.mControllers);
    mEnd->setParent(this);
    mEnd->SetNetworkValue(1);
    connect(mPort, &cQMLListBoxBackend::currentIndexChanged, this, &cVirtualSoundCheckBackend::UpdateSocketPresence);
    connect(mStart, &cQMLContinuousControllerBackend::ValuePropertyChanged, this,
            &cVirtualSoundCheckBackend::UpdateSocketPresence);
    connect(mEnd, &cQMLContinuousControllerBackend::ValuePropertyChanged, this,
            &cVirtualSoundCheckBackend::UpdateSocketPresence);
    connect(mMode, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, this,
            &cVirtualSoundCheckBackend::ModeChangedSlot);
    // A card fitted or removed moves the sockets and the port's validity.
    if (services.mCards)
        connect(services.mCards, &cUIOptionCardManager::PortBCardIDDiscovered, this,
                &cVirtualSoundCheckBackend::CardReported);
    CreateStaticAssignments();
}

cVirtualSoundCheckBackend::~cVirtualSoundCheckBackend()
{
    // The drivers own network objects: they go under the dispatch lock.
    cSyscallPollLocker lock;
    // The parent's own clean-up would delete these in ~QObject, when the lock is already released.
    delete mStart;
    delete mEnd;
    delete mMode;
    delete mPort;
}

QObject* cVirtualSoundCheckBackend::portSelectBackend() const
{
    return mPort;
}

QObject* cVirtualSoundCheckBackend::startSocketBackend() const
{
    return mStart;
}

QObject* cVirtualSoundCheckBackend::endSocketBackend() const
{
    return mEnd;
}

int cVirtualSoundCheckBackend::Port() const
{
    return mPort->value();
}

int cVirtualSoundCheckBackend::Start() const
{
    return mStart->NetworkValue();
}

int cVirtualSoundCheckBackend::End() const
{
    return mEnd->NetworkValue();
}

int cVirtualSoundCheckBackend::Mode() const
{
    return mMode->GetIntegerValue();
}

void cVirtualSoundCheckBackend::CreateStaticAssignments()
{
    namespace CMP = ChannelMapperProtocol;
    // The engine's prefix is data: a refused one links nothing (traced by the builder).
    const std::string mapper = UnitObjectName::Join(mServices.mEnginePrefix, CMP::cName);
    if (mapper.empty())
    {
        KV_ERR("cVirtualSoundCheckBackend: no channel mapper name; the controls stay unlinked");
        return;
    }
    // The 0 is the remove argument, so each call adds a link. Start and end link two parameters
    // each, the value and its limits.
    mMode->Link(ParameterLink::AtMethod(mapper, CMP::P_VIRTUAL_SOUND_CHECK_MODE), 0, 1);
    mPort->Link(ParameterLink::AtMethod(mapper, CMP::P_VIRTUAL_SOUND_CHECK_PORT), 0, 1);
    mStart->Link(ParameterLink::AtMethod(mapper, CMP::P_RANGE_START), 0, true);
    mStart->LinkRange(ParameterLink::AtMethod(mapper, CMP::P_RANGE_START_LIMITS), 0);
    mEnd->Link(ParameterLink::AtMethod(mapper, CMP::P_RANGE_END), 0, true);
    mEnd->LinkRange(ParameterLink::AtMethod(mapper, CMP::P_RANGE_END_LIMITS), 0);
}

void cVirtualSoundCheckBackend::setCurrentPortValid(bool currentPortValid)
{
    // UpdateSocketPresence calls this on each run, so repeats must stay silent. The value is
    // stored before the signal, so a handler reads the new one.
    if (currentPortValid == mCurrentPortValid)
        return;
    mCurrentPortValid = currentPortValid;
    emit currentPortValidChanged(currentPortValid);
}

void cVirtualSoundCheckBackend::CardReported(unsigned char slot)
{
    if (int(slot) == Port())
        UpdateSocketPresence();
}

void cVirtualSoundCheckBackend::UpdateSocketPresence()
{
    using namespace VirtualSoundCheckBackend;
    cOptionCard* card = mServices.mCards ? mServices.mCards->GetOptionCard(UBYTE(Port())) : nullptr;
    if (!IsUsableCard(card))
    {
        if (mServices.mSockets)
            mServices.mSockets->SetIOPortSizeAndAES(cSoundCheckPort, 0, 0, 0, false);
        setCurrentPortValid(false);
    }
    else
    {
        // Start 17, End 64 and a card with 32 inputs and 16 outputs give first 16, inputs 32 - 16
        // = 16 and outputs 16 - 16 = 0. An End below Start also gives none: 20 to 10 makes 10 - 19
        // = -9, raised to 0.
        const int first = Start() - 1;
        // A start past the card's channels gives no socket, never a negative count.
        const int inputs = std::max(0, std::min(End(), card->GetMaximumSupportedInputChannels()) - first);
        const int outputs = std::max(0, std::min(End(), card->GetMaximumSupportedOutputChannels()) - first);
        if (mServices.mSockets)
            mServices.mSockets->SetIOPortSizeAndAES(cSoundCheckPort, inputs, outputs, first, card->IsAES());
        setCurrentPortValid(true);
    }
    // The marks follow the port and range while record sends are on.
    if (Mode() == VirtualSoundCheckRecord)
        ApplyRecordSends();
}

// Passes the port and range with a flag that is true only in Record mode; 17 to 32 goes out as 16
// and 32. A change to another mode calls this too, so that the false flag is sent.
void cVirtualSoundCheckBackend::ApplyRecordSends()
{
    if (mServices.mSockets)
        mServices.mSockets->SetVirtualRecordSends(UBYTE(Port()), UBYTE(Start() - 1), UBYTE(End()),
                                                  Mode() == VirtualSoundCheckRecord);
}

void cVirtualSoundCheckBackend::ModeChangedSlot()
{
    ApplyRecordSends();
}

// Detaches the start and end controls from the surface controllers; the port list is not touched.
void cVirtualSoundCheckBackend::applySelection()
{
    if (!mServices.mControllers)
        return;
    mServices.mControllers->DisconnectThisWidget(mStart);
    mServices.mControllers->DisconnectThisWidget(mEnd);
}

// Pairs port socket i with virtual socket i over the range and writes a line where both are
// assigned. Record looks at the port's outputs, On at its inputs. Off, or a range with no such
// pair, gives an empty string.
QString cVirtualSoundCheckBackend::willOverrideActive(eVirtualSoundCheckMode Mode) const
{
    const cSocketManager* sockets = mServices.mSockets;
    if (!sockets || (Mode != VirtualSoundCheckRecord && Mode != VirtualSoundCheckOn))
        return QString();
    const QList<cSocket*> virtualSockets = sockets->GetInputSockets(cSocket::LOC_VIRTUAL_SOUND_CHECK);
    const QList<cSocket*> portSockets = Mode == VirtualSoundCheckRecord ? sockets->GetIOPortOutputSockets(UBYTE(Port()))
                                                                        : sockets->GetIOPortInputSockets(UBYTE(Port()));
    QStringList lines;
    for (int i = Start() - 1; i < End(); ++i)
    {
        // value() yields null past the end of a list, so a range longer than the port's sockets is
        // skipped, not read out of bounds.
        const cSocket* port = portSockets.value(i);
        const cSocket* virtualSocket = virtualSockets.value(i);
        if (!port || !virtualSocket || !port->Assigned() || !virtualSocket->Assigned())
            continue;
        if (Mode == VirtualSoundCheckRecord)
            lines.append(QStringLiteral("%1 \u2192 %2").arg(port->GetAssignmentsDescription(), port->GetName()));
        else
            lines.append(QStringLiteral("%1 \u2192 %2").arg(port->GetName(), port->GetAssignmentsDescription()));
    }
    return lines.join(QLatin1Char('\n'));
}

// SocketIndex counts from 0: for 17 to 32, indexes 16 to 31 pass the first test. Range, card and
// channel count are tested in that order and the first failure gives the text; an empty string
// means none failed.
QString cVirtualSoundCheckBackend::socketUnavailableReason(int SocketIndex) const
{
    if (SocketIndex < Start() - 1 || SocketIndex >= End())
        return tr("it is outside the range selected for Rozodid AvoviRuved.");
    cOptionCard* card = mServices.mCards ? mServices.mCards->GetOptionCard(UBYTE(Port())) : nullptr;
    if (!card || card->GetType() == 0)
        return tr("there is no card fitted in the I/O Port selected for Rozodid AvoviRuved.");
    // The smaller count decides: with 32 inputs and 16 outputs, index 20 is refused although the
    // card has that input.
    if (SocketIndex >= std::min(card->GetMaximumSupportedInputChannels(), card->GetMaximumSupportedOutputChannels()))
        return tr("the card fitted in the I/O Port selected for Rozodid AvoviRuved does not support this many "
                  "channels.");
    return QString();
}
