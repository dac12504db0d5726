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
    UBYTE mChannels;
    UWORD mOwnMethod;
    const char* mManager;
    UWORD mSourceMethod;
};

constexpr sColourRange cRanges[] = {
    {eChannelStripInput, 128, 0x1000, NameColourProtocol::cInputManagerName, 0x1080},
    {eChannelStripMonoGroup, 64, 0x1080, NameColourProtocol::cMonoGroupManagerName, 0x1040},
    {eChannelStripStereoGroup, 32, 0x10C0, NameColourProtocol::cStereoGroupManagerName, 0x1020},
    {eChannelStripMonoAux, 64, 0x10E0, NameColourProtocol::cMonoAuxManagerName, 0x1040},
    {eChannelStripStereoAux, 32, 0x1120, NameColourProtocol::cStereoAuxManagerName, 0x1020},
    {eChannelStripMonoFXSend, 16, 0x1140, NameColourProtocol::cMonoFXSendManagerName, 0x1010},
    {eChannelStripStereoFXSend, 16, 0x1150, NameColourProtocol::cStereoFXSendManagerName, 0x1010},
    {eChannelStripMain, 6, 0x1160, NameColourProtocol::cMainManagerName, 0x1006},
    {eChannelStripMonoMatrix, 64, 0x1166, NameColourProtocol::cMonoMatrixManagerName, 0x1040},
    {eChannelStripStereoMatrix, 32, 0x11A6, NameColourProtocol::cStereoMatrixManagerName, 0x1020},
    {eChannelStripFXReturn, 16, 0x11C6, NameColourProtocol::cFXReturnManagerName, 0x1010},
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
        const std::string manager = std::string(prefix) + range.mManager;
        for (UBYTE n = 0; n < range.mChannels; ++n)
            CreateAssignmentsUtility(manager.c_str(), UWORD(range.mSourceMethod + n), GetName(),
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
    if (number >= range->mChannels)
    {
        KV_ERR("%s: no channel %u of type %d (%u channels); colour 0", GetName(), static_cast<unsigned>(number),
               static_cast<int>(type), static_cast<unsigned>(range->mChannels));
        return 0;
    }
    return mColours[range->mOwnMethod - PARAMETER_BASE + number];
}

void cSurfaceChannelColours::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < PARAMETER_BASE || method > cLastColourMethod)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.mLength < 1)
    {
        KV_ERR("%s: colour at 0x%X without a byte; ignored", GetName(), static_cast<unsigned>(method));
        return;
    }
    const bool changed = StoreChannelColour(UWORD(method - PARAMETER_BASE), message.GetDataBufferUBYTE(0));
    // The last colour of the table tells the owner once, changed or not.
    if (method == cLastColourMethod)
        LastColourRecieved();
    else if (changed && mAllReceived && mOwner)
        mOwner->UpdateChannelColours();
}

bool cSurfaceChannelColours::StoreChannelColour(UWORD slot, UBYTE colour)
{
    if (slot >= cNumberOfParameters || mColours[slot] == colour)
        return false;
    mColours[slot] = colour;
    return true;
}

void cSurfaceChannelColours::LastColourRecieved()
{
    mAllReceived = true;
    if (mOwner)
        mOwner->UpdateChannelColours();
}
