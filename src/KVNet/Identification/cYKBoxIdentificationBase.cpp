/*
 * Answers questions about this unit and takes changes to its name, network settings and MIDI
 * channel. EntrypointMessage picks the handler; answers go back through SendReply, while changes
 * of name and network settings must first pass MayChangeSettings. Changes of MIDI channel and
 * connection count go out through InformOtherObjects, and UpdateNewObject gives a new link the
 * current value. The permission state is shared by all objects and between threads: the unit list
 * under a mutex, the check as an atomic pointer.
 */
#include "KVNet/Identification/cYKBoxIdentificationBase.h"

#include "Common/Qt/cFileLocations.h"
#include "Common/Qt/cFileStoreBehind.h"
#include "Common/Version/VantorVersion.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cNetworkLayer.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

namespace
{
std::atomic<cYKBoxIdentificationBase::tSettingsSenderCheck> gIdentificationSenderCheck{nullptr};
// Set on the GUI thread, read on the message pump.
std::mutex gConnectedUnitsMutex;
std::vector<UWORD> gConnectedUnitConnections;

// What every unit of this release answers to the version question.
constexpr const char* cIdentificationVersionString = VantorVersion::cFamilyText;
// The version answer copies exactly cVersionStringLength bytes, so a text of another length would
// be cut or read past its end. sizeof counts the terminator, hence the minus 1.
static_assert(sizeof VantorVersion::cFamilyText - 1 == cYKBoxIdentificationBase::cVersionStringLength,
              "the version answer is 18 characters");

constexpr char cIdentificationDefaultUnitName[] = "ZEM Editor";

bool IdentificationIsPrintable(char c)
{
    // Bytes from 0x80 up fail whether char is signed or not: 0xE9 is -23, below 0x20, or 233,
    // above 0x7E.
    return c >= 0x20 && c <= 0x7E;
}

// Every identification object of the program stores the one unit name file.
cFileStoreBehind& UnitNameFileStore()
{
    static cFileStoreBehind store;
    return store;
}
}

void cYKBoxIdentificationBase::SetSettingsSenderCheck(tSettingsSenderCheck check)
{
    gIdentificationSenderCheck.store(check);
}

cYKBoxIdentificationBase::cYKBoxIdentificationBase(const char* name, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, true, false)
{
    std::memset(mUnitName, 0, sizeof mUnitName);
    std::strncpy(mUnitName, cIdentificationDefaultUnitName, cUnitNameLength);
    mNumberOfConnections = NetworkGetNumberOfConnections();
}

cYKBoxIdentificationBase::~cYKBoxIdentificationBase()
{
    Unregister();
    // A name set just before may still be waiting in the store, which writes off the message pump.
    UnitNameFileStore().Flush();
}

void cYKBoxIdentificationBase::SetConnectedUnitConnections(const std::vector<UWORD>& connections)
{
    std::lock_guard<std::mutex> lock(gConnectedUnitsMutex);
    gConnectedUnitConnections = connections;
}

// Accepts local senders, then connections in the connected-unit list, then whatever the installed
// check accepts; with no check installed the rest are refused. The lock ends before the check is
// called, so the check runs without holding the list's mutex.
bool cYKBoxIdentificationBase::MayChangeSettings(const cKVNetMessage& message)
{
    if (message.mConnectionId == KVNet::cLocalConnection)
        return true;
    if (message.mConnectionId != KVNet::cNoConnection)
    {
        std::lock_guard<std::mutex> lock(gConnectedUnitsMutex);
        if (std::find(gConnectedUnitConnections.begin(), gConnectedUnitConnections.end(), message.mConnectionId) !=
            gConnectedUnitConnections.end())
            return true;
    }
    // Loaded once, so the pointer tested is the one called even if another thread replaces it
    // meanwhile.
    const tSettingsSenderCheck check = gIdentificationSenderCheck.load();
    return check && check(message.mConnectionId);
}

bool cYKBoxIdentificationBase::MayChangeSettings(const cKVNetMessage& message, const char* owner, const char* what)
{
    return MayChangeSettings(message) || RefuseSender(message, owner, what);
}

bool cYKBoxIdentificationBase::RefuseSender(const cKVNetMessage& message, const char* owner, const char* what,
                                            const char* why)
{
    const char* const separator = why ? ": " : "";
    if (!why)
        why = "";
    // An object of this process that sends what it may not is this program's
    // own fault.
    if (message.mConnectionId == KVNet::cLocalConnection)
        KV_ERR("%s: %s from connection %d refused (handle %d)%s%s", owner, what, int(message.mConnectionId),
               int(message.mSource), separator, why);
    else
        KV_UNIT_FAULT("%s: %s from connection %d refused (handle %d)%s%s", owner, what, int(message.mConnectionId),
                      int(message.mSource), separator, why);
    return false;
}

// The first byte must be 0 or 1, the rest printable ASCII or NUL; a single other byte refuses the
// whole record before any of it is applied.
bool cYKBoxIdentificationBase::IsValidNetworkSettingsRecord(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    if (!reader.Require(cNetworkSettingsLength))
        return false;
    if (reader.Byte() > 1)
        return false;
    for (int offset = 1; offset < cNetworkSettingsLength; ++offset)
    {
        const char c = static_cast<char>(reader.Byte());
        if (c != '\0' && !IdentificationIsPrintable(c))
            return false;
    }
    return true;
}

// Turns the request round: its connection and source handle become the destination. Every reply
// reuses mOutMessage, so calls must not overlap. The payload may be null when the length is 0, as
// nothing is copied then.
void cYKBoxIdentificationBase::SendReply(const cKVNetMessage& request, const UBYTE* payload, UWORD length)
{
    mOutMessage.mConnectionId = request.mConnectionId;
    mOutMessage.mDestination = request.mSource;
    mOutMessage.mMethod = M_REPLY_OK;
    mOutMessage.SetLength(length);
    if (length)
        std::memcpy(mOutMessage.Data(), payload, length);
    SyscallSendMessage(mOutMessage);
}

void cYKBoxIdentificationBase::SendNetworkSettingsReply(const cKVNetMessage& request,
                                                        const sNetworkSettingsRecord& settings)
{
    UBYTE record[sNetworkSettingsRecord::cLength];
    cKVNetWriter writer(record, sizeof record);
    settings.Write(writer);
    SendReply(request, record, static_cast<UWORD>(writer.Offset()));
}

void cYKBoxIdentificationBase::SendReplyText(const cKVNetMessage& request, const char* text)
{
    // The terminator is sent too: "abc" takes 4 bytes.
    SendReply(request, reinterpret_cast<const UBYTE*>(text), static_cast<UWORD>(std::strlen(text) + 1));
}

void cYKBoxIdentificationBase::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_GET_BOX_TYPE:
        GetBoxType(message);
        break;
    case M_GET_BOOT_STATUS:
    {
        const UBYTE status = GetBootStatus();
        SendReply(message, &status, 1);
        break;
    }
    case M_GET_VERSION_STRING:
        SendReply(message, reinterpret_cast<const UBYTE*>(cIdentificationVersionString), cVersionStringLength);
        break;
    case M_GET_UNIT_NAME:
        // Sends the full field: "ZEM Editor" goes out as 10 characters and 6 zeros, a name of 16
        // characters without a terminator.
        SendReply(message, reinterpret_cast<const UBYTE*>(mUnitName), cUnitNameLength);
        break;
    case M_SET_UNIT_NAME:
        HandleSetUnitName(message);
        break;
    case M_GET_NETWORK_SETTINGS:
        GetNetworkSettings(message);
        break;
    case M_SET_NETWORK_SETTINGS:
        HandleSetNetworkSettings(message);
        break;
    case P_MIDI_CHANNEL:
        HandleMIDIChannel(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cYKBoxIdentificationBase::HandleSetUnitName(const cKVNetMessage& message)
{
    if (!MayChangeSettings(message, GetName(), "unit name change"))
        return;
    // Sixteen characters, or a shorter NUL-terminated text.
    char text[cUnitNameLength + 1] = {};
    cKVNetReader reader(message);
    int length = 0;
    bool terminated = false;
    for (; reader.Remaining() > 0 && length < cUnitNameLength; ++length)
    {
        const char c = static_cast<char>(reader.Byte());
        if (c == '\0')
        {
            terminated = true;
            break;
        }
        text[length] = c;
    }
    // Only a text that ends early without a NUL is refused: the 3 bytes "ABC" are, "ABC" with a
    // NUL is taken, and 20 bytes without one are cut to the first 16. An empty message is refused,
    // while a lone NUL clears the name.
    if (!terminated && length < cUnitNameLength)
    {
        KV_ERR("%s - unit name of %d bytes without a terminator refused", GetName(), message.mLength);
        return;
    }
    SetUnitName(text);
}

void cYKBoxIdentificationBase::HandleSetNetworkSettings(cKVNetMessage& message)
{
    if (!MayChangeSettings(message, GetName(), "network settings change"))
        return;
    if (!IsValidNetworkSettingsRecord(message))
    {
        KV_ERR("%s - malformed network settings record of %d bytes refused", GetName(), message.mLength);
        return;
    }
    SetNetworkSettingsFromMessage(message);
}

void cYKBoxIdentificationBase::HandleMIDIChannel(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE channel = reader.Byte();
    if (!reader.Complete("MIDI channel"))
        return;
    // Stored only after the reader has accepted the message, and before the others are told, so
    // UpdateNewObject already gives a new link this value.
    mMIDIChannel = channel;
    InformOtherObjects(message);
}

// Looks at no more than 16 characters of the text, drops unprintable ones, which still count
// towards the 16, then trims spaces at the end: "Hall", a tab, "A" and two spaces become "HallA".
// A null text gives an empty name. The text must not be mUnitName itself, which is cleared before
// the text is read.
void cYKBoxIdentificationBase::SetUnitName(const char* text)
{
    std::memset(mUnitName, 0, sizeof mUnitName);
    int length = 0;
    for (int i = 0; text && i < cUnitNameLength && text[i] != '\0'; ++i)
    {
        if (IdentificationIsPrintable(text[i]))
            mUnitName[length++] = text[i];
    }
    while (length > 0 && mUnitName[length - 1] == ' ')
        mUnitName[--length] = '\0';
    WriteUnitNameToFile();
}

void cYKBoxIdentificationBase::WriteUnitNameToFile()
{
    // Off the message pump, which sets the name as a connection is made, and
    // only when the file does not hold it already.
    UnitNameFileStore().Store(cFileLocations::UnitNameFilePath(),
                              QByteArray(mUnitName, static_cast<int>(std::strlen(mUnitName))));
}

void cYKBoxIdentificationBase::ReadUnitNameFromFile()
{
    // Without a readable file the name stays as it was.
    QFile file(cFileLocations::UnitNameFilePath());
    if (!file.open(QIODevice::ReadOnly))
    {
        KV_ERR("Could not open file %s", qPrintable(file.fileName()));
        return;
    }
    const QByteArray whole = file.readAll();
    // Gives the store the file's raw bytes, not the filtered name, as it goes by what the file
    // holds when deciding whether to write.
    UnitNameFileStore().Holds(file.fileName(), whole);
    const QByteArray line = QString::fromLocal8Bit(whole.left(whole.indexOf('\n'))).toLocal8Bit();
    std::memset(mUnitName, 0, sizeof mUnitName);
    int length = 0;
    for (int i = 0; i < line.size() && i < cUnitNameLength; ++i)
    {
        if (IdentificationIsPrintable(line[i]))
            mUnitName[length++] = line[i];
    }
}

// Polls the count and informs only on a change, so a connection that comes and goes between two
// ticks passes unnoticed.
void cYKBoxIdentificationBase::ActionTick()
{
    const UBYTE connections = NetworkGetNumberOfConnections();
    if (connections == mNumberOfConnections)
        return;
    mNumberOfConnections = connections;
    cKVNetMessage inform(1);
    inform.mConnectionId = KVNet::cNoConnection;
    inform.mDestination = KVNet::cNoHandle;
    inform.mSource = GetHandle();
    inform.mMethod = P_NUMBER_OF_CONNECTIONS;
    inform.SetDataBufferUBYTE(0, connections);
    InformOtherObjects(inform);
}

void cYKBoxIdentificationBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    // Later messages come only with a change, so without this a new link would not know the value
    // until then.
    switch (sourceMethod)
    {
    case P_NUMBER_OF_CONNECTIONS:
        SendUBYTE(connectionId, handle, destinationMethod, mNumberOfConnections);
        break;
    case P_MIDI_CHANNEL:
        SendUBYTE(connectionId, handle, destinationMethod, mMIDIChannel);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        break;
    }
}
