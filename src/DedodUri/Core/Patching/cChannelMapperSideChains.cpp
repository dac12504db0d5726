// Three small services that write the channel map for other objects: the
// output sockets' polarity, the key signals of gates and compressors, and the
// PAFL bus on the surface's headphones.

#include "DedodUri/Core/Patching/cChannelMapper.h"

#include "DedodUri/Core/Channels/cOutputPolarity.h"
#include "DedodUri/Core/Mixers/cMonitorManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sAudioSource.h"

namespace ChannelMapperSideChains
{
// Where the key entries of each side chain lie, from the first index of the
// owner's processor port: the first entry, then the second.
constexpr UWORD cInputGateKeys[2] = {256, 384};
// Offsets are added to the port's first index together with the channel number, so input 5 keys
// its compressor through entries 645 and 773, and its gate through 261 and 389.
constexpr UWORD cInputCompressorKeys[2] = {640, 768};
constexpr UWORD cMixCompressorKeys[2] = {256, 320};

// Values of the first byte of the headphone message. 0 and anything above 4 have no name here and
// are dropped without a trace.
enum eHeadphoneConnection : UBYTE
{
    eHeadphonesOnGVOQ = 1,
    eFirstNYIConnection = 2,
    eLastNYIConnection = 4,
};
} // namespace ChannelMapperSideChains

void cChannelMapper::NewLocalOutputPolarity(UBYTE socket)
{
    if (!PolaritySocketInRange(socket))
        return;
    // The source of the socket does not change. Its present patch is written again, because the
    // polarity travels in the same call as the source.
    ConfigurePatchBay(mLocalOutputSources[socket], UWORD(GetChannelMapIndex(eDedodUriIOPort) + socket), 0,
                      mOutputPolarity->GetLocalOutputPolarity(socket));
}

void cChannelMapper::NewDravex1Polarity(UBYTE socket)
{
    if (!PolaritySocketInRange(socket))
        return;
    ConfigurePatchBay(mDravex1OutputSources[socket], UWORD(GetChannelMapIndex(eDravexPort) + socket), 0,
                      mOutputPolarity->GetDravex1Polarity(socket));
}

void cChannelMapper::NewDravex2Polarity(UBYTE socket)
{
    if (!PolaritySocketInRange(socket))
        return;
    // Both Dravex banks share one port, and the second follows the first, so its socket 2 lies at
    // cNumberOfDravexOutputs + 2 from the port's first index.
    ConfigurePatchBay(mDravex2OutputSources[socket],
                      UWORD(GetChannelMapIndex(eDravexPort) + cNumberOfDravexOutputs + socket), 0,
                      mOutputPolarity->GetDravex2Polarity(socket));
}

// Guards the source tables and the channel map for the three polarity methods, which call it
// before they index anything with the socket.
bool cChannelMapper::PolaritySocketInRange(UBYTE socket)
{
    if (socket < cOutputPolarity::cSocketsPerBank)
        return true;
    KV_ERR("Channel Mapper: polarity of output socket %d refused: there are %d", socket,
           cOutputPolarity::cSocketsPerBank);
    return false;
}

// Gives the description of the point a key signal is taken from, entry 3 of the table for the
// source's type. Null means that the type cannot key a side chain, and both callers then leave the
// map as it was.
const cChannelMapper::sInputSource* cChannelMapper::SideChainSource(eAudioChannelType sourceType)
{
    switch (sourceType)
    {
    case eAudioChannelInput:
        return &INPUT_PROCESSOR_MIX_SOURCE_POINTS[3];
    case eAudioChannelMix:
        return &MIX_PROCESSOR_MIX_SOURCE_POINTS[3];
    default:
        KV_ERR("SetSideChainSelect called using target eAudioChannelType of %d, which is unsupported as a sidechain",
               int(sourceType));
        return nullptr;
    }
}

// Resolves the source first and the owner second, and writes only when both are valid. The owner's
// type and the compressor flag choose the two offsets, the port and the limit for ownNumber.
void cChannelMapper::SetSideChainSelect(bool compressor, eAudioChannelType ownType, UBYTE ownNumber, bool sourceStereo,
                                        eAudioChannelType sourceType, UBYTE sourceNumber)
{
    using namespace ChannelMapperSideChains;
    const sInputSource* source = SideChainSource(sourceType);
    if (!source)
        return;

    const UWORD* keys = nullptr;
    eChannelMapperPorts port = eInputProcessorPort;
    int owners = 0;
    switch (ownType)
    {
    case eAudioChannelInput:
        keys = compressor ? cInputCompressorKeys : cInputGateKeys;
        owners = cNumberOfInputs;
        break;
    case eAudioChannelMix:
        // Mix channels have key entries for a compressor only, so a gate request is refused before
        // any offset is chosen.
        if (!compressor)
        {
            KV_ERR("Attempting to set gate sidechain in Mix Channel. Compressor: %d", 0);
            return;
        }
        keys = cMixCompressorKeys;
        port = eMixProcessorPort;
        owners = cNumberOfMixes;
        break;
    default:
        KV_ERR("SetSideChainSelect called using eAudioChannelType of %d, which has no sidechain-related functionality",
               int(ownType));
        return;
    }
    // A channel beyond its processor's would key another destination.
    if (ownNumber >= owners)
    {
        KV_ERR("Channel Mapper: side chain of channel %d of type %d refused: there are %d", ownNumber, int(ownType),
               owners);
        return;
    }
    const UWORD first = GetChannelMapIndex(port);
    // For the gate of input 5 these are first + 261 and first + 389.
    PatchSideChainPair(*source, sourceNumber, sourceStereo, UWORD(first + keys[0] + ownNumber),
                       UWORD(first + keys[1] + ownNumber));
}

// Does the same as SetSideChainSelect for a dynamics unit, which has one pair of key entries and
// so needs no choice between gate and compressor. Unit 3 is keyed at 67 and 131 from the port's
// first index.
void cChannelMapper::SetDynamicsSideChainSelect(UBYTE unit, bool sourceStereo, eAudioChannelType sourceType,
                                                UBYTE sourceNumber)
{
    const sInputSource* source = SideChainSource(sourceType);
    if (!source)
        return;
    if (unit >= cNumberOfDynamicsUnits)
    {
        KV_ERR("Channel Mapper: side chain of dynamics unit %d refused: there are %d", unit, cNumberOfDynamicsUnits);
        return;
    }
    const UWORD keys = GetChannelMapIndex(eDynamicsProcessorPort);
    PatchSideChainPair(*source, sourceNumber, sourceStereo, UWORD(keys + 64 + unit), UWORD(keys + 128 + unit));
}

void cChannelMapper::PatchSideChainPair(const sInputSource& source, UBYTE number, bool stereo, UWORD first,
                                        UWORD second)
{
    // A stereo key is checked whole: a refused right leg must not leave the
    // left one keying the processor on its own.
    const int last = number + (stereo ? 1 : 0);
    // With 128 elements, stereo source 127 gives last = 128 and is refused, while the same source
    // in mono passes. The sum is an int, so number 255 does not wrap to 0.
    if (last >= source.mNumberOfElements)
    {
        KV_ERR("Source number out of range, InputSource.mPortNumber = %d, TargetChannelNumber = %d, "
               "InputSource.mNumberOfElements = %d",
               source.mPortNumber, last, source.mNumberOfElements);
        return;
    }
    sChannelMap entry;
    entry.mCoefficientIndex = 0;
    entry.mMuted = 0;
    entry.mInvert = 0;
    entry.mPortNumber = source.mPortNumber;
    entry.mElement = UWORD(source.mOffset + number);
    SetChannelMap(first, entry);
    // In mono, last equals number and both entries carry the same element. In stereo the second
    // entry carries the next one: source 6 gives 6 and 7, each after mOffset.
    entry.mElement = UWORD(source.mOffset + last);
    SetChannelMap(second, entry);
}

// Expects two bytes, the connection and then the PAFL bus, and patches that bus to the headphone
// output pair.
void cChannelMapper::SetSurfaceHeadphonePAFLNumber(cKVNetMessage& message)
{
    using namespace ChannelMapperSideChains;
    if (!RequirePayload(message, 2, GetName()))
        return;
    cKVNetReader in(message);
    const UBYTE connection = in.Byte();
    const UBYTE bus = in.Byte();
    if (connection >= eFirstNYIConnection && connection <= eLastNYIConnection)
    {
        KV_ERR("NYI - GigaVOQConnection %d", connection);
        return;
    }
    // Connections 2 to 4 were reported above. Any other value except 1 ends here silently.
    if (connection != eHeadphonesOnGVOQ)
        return;
    // Left and right of the bus; only this method patches these two outputs.
    const UWORD first = GetChannelMapIndex(eGVOQPort);
    for (int side = 0; side < 2; ++side)
    {
        const int output = cGVOQHeadphoneOutput + side;
        // Each bus takes two consecutive source numbers, so bus 3 gives 6 on the left and 7 on the
        // right. Storing them in the table also puts them into the status record.
        mGVOQOutputSources[output] = sAudioSource(eAudioSourcePAFLOutput, UWORD(2 * bus + side));
        // Marks the entry as changed, so that a scene update made while changes are tracked keeps
        // this patch instead of the stored one.
        mSceneUpdateDirty[eGVOQFlags + output] = true;
        ConfigurePatchBay(mGVOQOutputSources[output], UWORD(first + output), 0, false);
    }
}
