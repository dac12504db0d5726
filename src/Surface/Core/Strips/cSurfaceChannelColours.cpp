/*
 * Keeps a local copy of the channel colours held by the engine's name and colour managers. A
 * constant table gives each channel type a range of own method numbers, and that range decides
 * both where a colour is linked and where it is stored. Incoming colours pass through
 * EntrypointMessage into mColours. The owner is not told of changes until the last colour of the
 * table has arrived; after that, each changed colour is reported.
 */
#include "Surface/Core/Strips/cSurfaceChannelColours.h"

#include "DedodUri/Protocol/NameColourProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Core/Root/iSurfaceEngineView.h"

#include <string>

namespace SurfaceChannelColoursDetail
{
// Where each channel type's colours sit here and at the engine.
struct sColourRange
{
    eChannelStripType mType;
    NameColourProtocol::eManager mManager;
    // First own method of the type; channel n uses mOwnMethod + n, so mono group 3 is at 0x1083.
    UWORD mOwnMethod;

    UBYTE Channels() const { return NameColourProtocol::Channels(mManager); }
};

// Ranges must not overlap. Mono groups have 0x1080 to 0x10BF, which is 64 methods; a manager with
// more channels would run into the stereo groups.
constexpr sColourRange cRanges[] = {
    {eChannelStripInput, NameColourProtocol::eInput, 0x1000},
    {eChannelStripMonoGroup, NameColourProtocol::eMonoGroup, 0x1080},
    {eChannelStripStereoGroup, NameColourProtocol::eStereoGroup, 0x10C0},
    {eChannelStripMonoAux, NameColourProtocol::eMonoAux, 0x10E0},
    {eChannelStripStereoAux, NameColourProtocol::eStereoAux, 0x1120},
    {eChannelStripMonoFXSend, NameColourProtocol::eMonoFXSend, 0x1140},
    {eChannelStripStereoFXSend, NameColourProtocol::eStereoFXSend, 0x1150},
    {eChannelStripMain, NameColourProtocol::eMain, 0x1160},
    {eChannelStripMonoMatrix, NameColourProtocol::eMonoMatrix, 0x1166},
    {eChannelStripStereoMatrix, NameColourProtocol::eStereoMatrix, 0x11A6},
    {eChannelStripFXReturn, NameColourProtocol::eFXReturn, 0x11C6},
};

const sColourRange* FindRange(eChannelStripType type)
{
    for (const sColourRange& range : cRanges)
        if (range.mType == type)
            return &range;
    return nullptr;
}
} // namespace SurfaceChannelColoursDetail

cSurfaceChannelColours::cSurfaceChannelColours(iChannelColoursOwner* owner, const iSurfaceEngineView* engine)
    : cNetObject(cObjectName, cNumberOfParameters, false, false)
    , mOwner(owner)
{
    // The engine view may be null. The character pointer is needed only during this call, as
    // CreateAssignments builds its own strings from it.
    CreateAssignments(engine ? engine->GetEnginePrefix().c_str() : "");
}

cSurfaceChannelColours::~cSurfaceChannelColours()
{
    Unregister();
}

void cSurfaceChannelColours::CreateAssignments(const char* prefix)
{
    for (const SurfaceChannelColoursDetail::sColourRange& range : SurfaceChannelColoursDetail::cRanges)
    {
        const std::string manager = std::string(prefix) + NameColourProtocol::Name(range.mManager);
        for (UBYTE n = 0; n < range.Channels(); ++n)
            CreateAssignmentsUtility(manager.c_str(), NameColourProtocol::ColourMethod(range.mManager, n), GetName(),
                                     UWORD(range.mOwnMethod + n), false, 0, 1);
    }
}

UBYTE cSurfaceChannelColours::GetChannelColour(eChannelStripType type, UBYTE number) const
{
    const SurfaceChannelColoursDetail::sColourRange* range = SurfaceChannelColoursDetail::FindRange(type);
    if (!range)
    {
        KV_ERR("Object deosn't know the colour of this type of channel!");
        return 0;
    }
    // Without this check a number past the end would read the colours of the next type in the
    // table.
    if (number >= range->Channels())
    {
        KV_ERR("%s: no channel %u of type %d (%u channels); colour 0", GetName(), static_cast<unsigned>(number),
               static_cast<int>(type), static_cast<unsigned>(range->Channels()));
        return 0;
    }
    // The own method less PARAMETER_BASE is the slot, the same sum EntrypointMessage uses when it
    // stores a colour.
    return mColours[range->mOwnMethod - PARAMETER_BASE + number];
}

void cSurfaceChannelColours::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    // Methods outside the colour range belong to the base object.
    if (method < PARAMETER_BASE || method > cLastColourMethod)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Checked before the byte is read. An empty message at the last method also returns here, so
    // it does not count as the end of the table.
    if (message.mLength < 1)
    {
        KV_ERR("%s: colour at 0x%X without a byte; ignored", GetName(), static_cast<unsigned>(method));
        return;
    }
    // The result matters only after the first full set: until then changes are stored without
    // telling the owner, who would otherwise be called for each colour of the initial load.
    const bool changed = StoreChannelColour(UWORD(method - PARAMETER_BASE), message.GetDataBufferUBYTE(0));
    // The last colour of the table tells the owner once, changed or not.
    if (method == cLastColourMethod)
        LastColourRecieved();
    else if (changed && mAllReceived && mOwner)
        mOwner->UpdateChannelColours();
}

bool cSurfaceChannelColours::StoreChannelColour(UWORD slot, UBYTE colour)
{
    // The bound protects mColours, and an equal colour counts as no change, so a repeated message
    // does not make the owner update.
    if (slot >= cNumberOfParameters || mColours[slot] == colour)
        return false;
    mColours[slot] = colour;
    return true;
}

void cSurfaceChannelColours::LastColourRecieved()
{
    // Set before the owner is called, so the set already counts as complete during its update. A
    // null owner is allowed.
    mAllReceived = true;
    if (mOwner)
        mOwner->UpdateChannelColours();
}
