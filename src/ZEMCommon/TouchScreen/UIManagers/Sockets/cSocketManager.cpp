/*
 * Builds a fixed set of input and output sockets at construction and files each one twice: in a
 * list for its location and direction, and in one list of them all that the destructor deletes
 * from. Sockets are not added or removed later; discovery counts, card sizes and record sends only
 * change flags and types on the existing ones. The location lists also feed the list-picker sets,
 * which are built once after the last socket is made. Lookups by location or port go through
 * InputList and OutputList, which answer null where a location has no such list.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"

#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <type_traits>

// Either unit may be null, and its counts then keep the values the struct starts with. The two
// units are handled separately, so one can be known without the other.
sSocketCounts sSocketCounts::Of(const cDedodUriDiscoveryObjectBase* tarvex, const cSurfaceDiscoveryObjectBase* surface)
{
    sSocketCounts counts;
    if (surface)
    {
        counts.mSurfaceAnalogueInputs = surface->GetNumberOfAnalogueInputSockets();
        counts.mSurfaceDigitalInputs = surface->GetNumberOfDigitalInputSockets();
        counts.mSurfaceAnalogueOutputs = surface->GetNumberOfAnalogueOutputSockets();
        counts.mSurfaceDigitalOutputs = surface->GetNumberOfDigitalOutputSockets();
    }
    if (tarvex)
    {
        counts.mTarvexInputs = tarvex->GetNumberOfInputSockets();
        counts.mTarvexOutputs = tarvex->GetNumberOfOutputSockets();
    }
    return counts;
}

sSocketCounts sSocketCounts::OfCurrentUnits(const iUIStyles& styles)
{
    // Held until the return value is built, so the discovery objects are fetched and read under
    // one lock.
    cSyscallPollLocker lock;
    const cDiscovery* tarvex = styles.EngineDiscoveryIfMade();
    const cSurfaceDiscovery* surface = styles.SurfaceDiscoveryIfMade();
    return Of(tarvex ? tarvex->GetDedodUriDiscoveryObject() : nullptr,
              surface ? surface->GetSurfaceDiscoveryObject() : nullptr);
}

template<typename tPointType>
void cSocketManager::Create(cSocket::eSocketLocation location, int count, tPointType type, int firstPoint,
                            int firstIndex, cSocket::eSocketType socketType, int existing)
{
    // The enum type of the point chooses the direction at compile time, so a table row becomes an
    // input or an output by its source or target constant alone.
    constexpr bool input = std::is_same<tPointType, eAudioSourceType>::value;
    QList<cSocket*>* list = input ? InputList(location) : OutputList(location);
    // Adds to the present size because a location may be filled by more than one call: the
    // surface's local inputs come as 8 and then 4.
    list->reserve(list->size() + count);
    for (int i = 0; i < count; ++i)
    {
        // Point number and socket index run in step from separate starts. For the surface Dravex
        // inputs (first point 12, first index 0), i = 5 gives point 17 and index 5.
        cSocket* socket = new cSocket(mServices, type, firstPoint + i, location, firstIndex + i, socketType);
        // The sockets beyond the count are still made, only marked as missing. With 48 existing of
        // 64, indices 0 to 47 exist and 48 to 63 do not; 0 marks them all missing, and a negative
        // count leaves the constructor's setting.
        if (existing >= 0)
            socket->setExists(i < existing);
        list->append(socket);
        mAllSockets.append(socket);
    }
}

cSocketManager::cSocketManager(const sSocketServices* services, const sSocketCounts& counts)
    : mServices(services)
{
    // Grown once: the lists' growth would otherwise reallocate them again
    // and again while the sockets are made.
    mAllSockets.reserve(cNumberOfInputSockets + cNumberOfOutputSockets);
    using S = cSocket;
    // clang-format off
    Create(S::LOC_SURFACE_LOCAL,       8,   eAudioSourceGVOQInput,             0,   0, S::SOCKET_XLR, counts.mSurfaceAnalogueInputs);
    // Must follow the analogue row: both append to the same list, and this order keeps list
    // position equal to socket index, 8 to 11 here.
    Create(S::LOC_SURFACE_LOCAL,       4,   eAudioSourceGVOQInput,             8,   8, S::SOCKET_AES, counts.mSurfaceDigitalInputs);
    // Surface inputs share one source type, so each row starts where the previous one ended: 8 + 4
    // = 12, 12 + 32 = 44, 44 + 128 = 172, 172 + 128 = 300. Changing a count here means moving the
    // rows after it.
    Create(S::LOC_SURFACE_DRAVEX,      32,  eAudioSourceGVOQInput,             12,  0, S::SOCKET_XLR);
    Create(S::LOC_SURFACE_IO_PORT_A,   128, eAudioSourceGVOQInput,             44,  0, S::SOCKET_XLR);
    Create(S::LOC_SURFACE_IO_PORT_B,   128, eAudioSourceGVOQInput,             172, 0, S::SOCKET_XLR);
    Create(S::LOC_SURFACE_USB,         2,   eAudioSourceGVOQInput,             300, 0, S::SOCKET_USB);
    // From here each location has a source type of its own, so point numbers start again at 0.
    Create(S::LOC_TARVEX_LOCAL,        64,  eAudioSourceDedodUriInput,         0,   0, S::SOCKET_XLR, counts.mTarvexInputs);
    Create(S::LOC_TARVEX_DRAVEX_12,    32,  eAudioSourceDravex1Input,          0,   0, S::SOCKET_XLR);
    Create(S::LOC_TARVEX_DRAVEX_34,    32,  eAudioSourceDravex2Input,          0,   0, S::SOCKET_XLR);
    Create(S::LOC_TARVEX_IO_PORT_A,    128, eAudioSourceIOModule1Input,        0,   0, S::SOCKET_XLR);
    Create(S::LOC_TARVEX_IO_PORT_B,    128, eAudioSourceIOModule2Input,        0,   0, S::SOCKET_XLR);
    Create(S::LOC_TARVEX_IO_PORT_C,    128, eAudioSourceIOModule3Input,        0,   0, S::SOCKET_XLR);
    // Inputs only. OutputList answers null for this location and Create uses the list unchecked,
    // so a target row for it would crash; the same holds for a source row at LOC_TARVEX_QO.
    Create(S::LOC_VIRTUAL_SOUND_CHECK, 128, eAudioSourceVirtualSoundCheck,     0,   0, S::SOCKET_XLR);
    Create(S::LOC_SURFACE_LOCAL,       8,   eAudioTargetGVOQOutput,            0,   0, S::SOCKET_XLR, counts.mSurfaceAnalogueOutputs);
    Create(S::LOC_SURFACE_LOCAL,       6,   eAudioTargetGVOQOutput,            8,   8, S::SOCKET_AES, counts.mSurfaceDigitalOutputs);
    // Starts at 16 although the local outputs end at point 13, so 14 and 15 belong to no socket.
    // The rows after it run on without a gap: 48, 176, 304.
    Create(S::LOC_SURFACE_DRAVEX,      32,  eAudioTargetGVOQOutput,            16,  0, S::SOCKET_AES);
    Create(S::LOC_SURFACE_IO_PORT_A,   128, eAudioTargetGVOQOutput,            48,  0, S::SOCKET_XLR);
    Create(S::LOC_SURFACE_IO_PORT_B,   128, eAudioTargetGVOQOutput,            176, 0, S::SOCKET_XLR);
    Create(S::LOC_SURFACE_USB,         2,   eAudioTargetGVOQOutput,            304, 0, S::SOCKET_USB);
    Create(S::LOC_TARVEX_LOCAL,        32,  eAudioTargetDedodUriOutput,        0,   0, S::SOCKET_XLR, counts.mTarvexOutputs);
    Create(S::LOC_TARVEX_DRAVEX_12,    32,  eAudioTargetDravex1Output,         0,   0, S::SOCKET_XLR);
    Create(S::LOC_TARVEX_DRAVEX_34,    32,  eAudioTargetDravex2Output,         0,   0, S::SOCKET_XLR);
    Create(S::LOC_TARVEX_QO,           40,  eAudioTargetQOOutput,              0,   0, S::SOCKET_XLR);
    Create(S::LOC_TARVEX_IO_PORT_A,    128, eAudioTargetIOModule1Output,       0,   0, S::SOCKET_XLR);
    Create(S::LOC_TARVEX_IO_PORT_B,    128, eAudioTargetIOModule2Output,       0,   0, S::SOCKET_XLR);
    Create(S::LOC_TARVEX_IO_PORT_C,    128, eAudioTargetIOModule3Output,       0,   0, S::SOCKET_XLR);
    // clang-format on
    BuildPickerSets();
}

// Each socket leaves the list before it is deleted. The location lists hold the same pointers and
// must not delete them too.
cSocketManager::~cSocketManager()
{
    while (!mAllSockets.isEmpty())
        delete mAllSockets.takeFirst();
}

// ---------------------------------------------------------------------------
// Lists

QList<cSocket*>* cSocketManager::InputList(cSocket::eSocketLocation location)
{
    // The cast to const picks the other overload; without it this one would call itself forever.
    // Casting the result back is allowed because this object is not const.
    return const_cast<QList<cSocket*>*>(static_cast<const cSocketManager*>(this)->InputList(location));
}

QList<cSocket*>* cSocketManager::OutputList(cSocket::eSocketLocation location)
{
    return const_cast<QList<cSocket*>*>(static_cast<const cSocketManager*>(this)->OutputList(location));
}

const QList<cSocket*>* cSocketManager::InputList(cSocket::eSocketLocation location) const
{
    if (location < 0 || location >= cSocket::NUMBER_OF_SOCKET_LOCATIONS || location == cSocket::LOC_TARVEX_QO)
        return nullptr;
    return &mInputs[location];
}

const QList<cSocket*>* cSocketManager::OutputList(cSocket::eSocketLocation location) const
{
    // Relies on the enum's order: the virtual sound check is 12 and the end marker 13, so one
    // comparison refuses both and USB, 11, is the last location with outputs.
    if (location < 0 || location >= cSocket::LOC_VIRTUAL_SOUND_CHECK)
        return nullptr;
    return &mOutputs[location];
}

QList<cSocket*> cSocketManager::GetInputSockets(cSocket::eSocketLocation location) const
{
    const QList<cSocket*>* list = InputList(location);
    // Returns a copy of the list, empty for a location without inputs. The sockets in it still
    // belong to the manager.
    return list ? *list : QList<cSocket*>();
}

QList<cSocket*> cSocketManager::GetOutputSockets(cSocket::eSocketLocation location) const
{
    const QList<cSocket*>* list = OutputList(location);
    return list ? *list : QList<cSocket*>();
}

QList<cSocket*> cSocketManager::GetIOPortInputSockets(unsigned char port) const
{
    // Ports run from 0 to 4; the type is unsigned, so only the upper end needs a check.
    return port <= 4 ? GetInputSockets(cSocket::IOPortToLocation(port)) : QList<cSocket*>();
}

QList<cSocket*> cSocketManager::GetIOPortOutputSockets(unsigned char port) const
{
    return port <= 4 ? GetOutputSockets(cSocket::IOPortToLocation(port)) : QList<cSocket*>();
}

// ---------------------------------------------------------------------------
// Cards and record sends

void cSocketManager::SizePort(const QList<cSocket*>* sockets, int count, int first, bool aes)
{
    if (!sockets)
        return;
    for (cSocket* socket : *sockets)
    {
        const int index = socket->GetSocketIndex();
        // The card covers a window of indices. With first 32 and count 64, sockets 32 to 95 exist
        // and the others do not. This must come before the test below, which reads the new state.
        socket->setExists(first <= index && index < first + count);
        // A count of 0 leaves every socket missing but none out of range. With a larger count, a
        // socket outside the window is out of range and keeps its former type.
        if (count == 0 || socket->Exists())
        {
            socket->setSocketOutOfRange(false);
            // A card without AES gives its sockets back their analogue type.
            socket->SetSocketType(aes ? cSocket::SOCKET_AES : cSocket::SOCKET_XLR);
        }
        else
            socket->setSocketOutOfRange(true);
    }
}

void cSocketManager::SetIOPortSizeAndAES(int port, int inputs, int outputs, int first, bool aes)
{
    const cSocket::eSocketLocation location = cSocket::IOPortToLocation(port);
    // The end marker stands for a port number with no location; nothing is changed then. Otherwise
    // inputs and outputs may differ in count but share the first index and the AES setting.
    if (location == cSocket::NUMBER_OF_SOCKET_LOCATIONS)
        return;
    SizePort(InputList(location), inputs, first, aes);
    SizePort(OutputList(location), outputs, first, aes);
}

void cSocketManager::SetVirtualRecordSends(UBYTE port, UBYTE first, UBYTE last, bool active)
{
    // Visits all five ports, not just the given one, so choosing a new port or range clears the
    // flags of the earlier one. The last index is exclusive: first 0 and last 64 mark positions 0
    // to 63. With active false, every flag is cleared.
    for (int p = 0; p <= 4; ++p)
    {
        const QList<cSocket*>* outputs = OutputList(cSocket::IOPortToLocation(p));
        for (int k = 0; outputs && k < outputs->size() && k < 128; ++k)
            (*outputs)[k]->setVirtualRecordSendActive(p == port && first <= k && k < last && active);
    }
}

void cSocketManager::NewMixerConfiguration()
{
    for (cSocket* socket : mAllSockets)
        socket->UpdateAssignmentsDescription();
}

// ---------------------------------------------------------------------------
// List-picker sets

const sRepresentedData* cSocketManager::GetDefaultRepresentedData(bool)
{
    // Static, so the returned pointer stays valid for callers. Mono and stereo share this single
    // entry.
    static const UWORD cValues[] = {0};
    static const QString cTexts[] = {QStringLiteral("Invalid")};
    static const sRepresentedData cDefault{cValues, cTexts, 1};
    return &cDefault;
}

// The data points into the set's own vectors, so it must be filled after the last push_back; a
// later one could move the storage and leave the pointers dangling.
void cSocketManager::Fill(sPickerSet& set)
{
    set.mData.mValues = set.mValues.data();
    set.mData.mTexts = set.mTexts.data();
    set.mData.mCount = UWORD(set.mValues.size());
}

void cSocketManager::BuildPickerSets()
{
    using S = cSocket;
    // Each location listed here must have an input list, as the result of InputList is
    // dereferenced unchecked below.
    static constexpr S::eSocketLocation cOrder[] = {
        S::LOC_TARVEX_LOCAL,      S::LOC_SURFACE_LOCAL,    S::LOC_SURFACE_DRAVEX,   S::LOC_SURFACE_IO_PORT_A,
        S::LOC_SURFACE_IO_PORT_B, S::LOC_TARVEX_DRAVEX_12, S::LOC_TARVEX_DRAVEX_34, S::LOC_TARVEX_IO_PORT_A,
        S::LOC_TARVEX_IO_PORT_B,  S::LOC_TARVEX_IO_PORT_C, S::LOC_SURFACE_USB};
    // Sized once before any block is filled, so blocks are not moved while the pointers into them
    // are set.
    mPickers.resize(sizeof cOrder / sizeof cOrder[0]);
    for (std::size_t b = 0; b < mPickers.size(); ++b)
    {
        sPickerBlock& block = mPickers[b];
        block.mLocation = cOrder[b];
        const QList<cSocket*>& list = *InputList(block.mLocation);
        // The data value is the position in the location's list.
        for (int j = 0; j < list.size(); ++j)
        {
            block.mMono.mValues.push_back(UWORD(j));
            block.mMono.mTexts.push_back(QStringLiteral("%1").arg(list[j]->GetSocketIndex() + 1));
        }
        // Steps by pairs and drops a last socket without a partner. At j = 2 the value is 2, the
        // position of the left socket, and the text is "3/4".
        for (int j = 0; j + 1 < list.size(); j += 2)
        {
            block.mStereo.mValues.push_back(UWORD(j));
            block.mStereo.mTexts.push_back(
                QStringLiteral("%1/%2").arg(list[j]->GetSocketIndex() + 1).arg(list[j + 1]->GetSocketIndex() + 1));
        }
        Fill(block.mMono);
        Fill(block.mStereo);
    }
}

const sRepresentedData* cSocketManager::GetInputSocketsRepresentedData(cSocket::eSocketLocation location,
                                                                       bool stereo) const
{
    // The result points into this manager and lasts no longer than it does. Sockets marked as
    // missing are listed too, since the sets do not follow presence; a location without a block
    // gets the "Invalid" entry.
    for (const sPickerBlock& block : mPickers)
        if (block.mLocation == location)
            return stereo ? &block.mStereo.mData : &block.mMono.mData;
    return GetDefaultRepresentedData(stereo);
}

// clang-format off
const sRepresentedData* cSocketManager::GetTarvexInputSocketsRepresentedData(bool stereo) const { return GetInputSocketsRepresentedData(cSocket::LOC_TARVEX_LOCAL, stereo); }
const sRepresentedData* cSocketManager::GetSurfaceInputSocketsRepresentedData(bool stereo) const { return GetInputSocketsRepresentedData(cSocket::LOC_SURFACE_LOCAL, stereo); }
// The texts start at 1 for each location, whatever the point numbers: these begin at point 12 but
// read "1", "2" and so on.
const sRepresentedData* cSocketManager::GetSurfaceDravexInputSocketsRepresentedData(bool stereo) const { return GetInputSocketsRepresentedData(cSocket::LOC_SURFACE_DRAVEX, stereo); }
const sRepresentedData* cSocketManager::GetSurfaceIOPortAInputSocketsRepresentedData(bool stereo) const { return GetInputSocketsRepresentedData(cSocket::LOC_SURFACE_IO_PORT_A, stereo); }
const sRepresentedData* cSocketManager::GetSurfaceIOPortBInputSocketsRepresentedData(bool stereo) const { return GetInputSocketsRepresentedData(cSocket::LOC_SURFACE_IO_PORT_B, stereo); }
const sRepresentedData* cSocketManager::GetTarvexDravex12InputSocketsRepresentedData(bool stereo) const { return GetInputSocketsRepresentedData(cSocket::LOC_TARVEX_DRAVEX_12, stereo); }
const sRepresentedData* cSocketManager::GetTarvexDravex34InputSocketsRepresentedData(bool stereo) const { return GetInputSocketsRepresentedData(cSocket::LOC_TARVEX_DRAVEX_34, stereo); }
const sRepresentedData* cSocketManager::GetTarvexIOPortAInputSocketsRepresentedData(bool stereo) const { return GetInputSocketsRepresentedData(cSocket::LOC_TARVEX_IO_PORT_A, stereo); }
const sRepresentedData* cSocketManager::GetTarvexIOPortBInputSocketsRepresentedData(bool stereo) const { return GetInputSocketsRepresentedData(cSocket::LOC_TARVEX_IO_PORT_B, stereo); }
const sRepresentedData* cSocketManager::GetTarvexIOPortCInputSocketsRepresentedData(bool stereo) const { return GetInputSocketsRepresentedData(cSocket::LOC_TARVEX_IO_PORT_C, stereo); }
// Two sockets give two mono entries and the single pair "1/2".
const sRepresentedData* cSocketManager::GetSurfaceUSBInputSocketsRepresentedData(bool stereo) const { return GetInputSocketsRepresentedData(cSocket::LOC_SURFACE_USB, stereo); }
// clang-format on
