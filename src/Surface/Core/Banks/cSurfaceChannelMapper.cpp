/*
 * Keeps two tables that a board driver collects through ConsumeDirty: a map with one entry per
 * output and a list of gain coefficients that the entries refer to by index. The constructor lays
 * out the port groups, numbers their outputs and routes them. Later a gain change rewrites
 * coefficients, while a polarity change points an output's entry at another coefficient. Both
 * tables are guarded by mLock, which is not recursive: Route and SetCoefficient rely on their
 * callers to hold it, whereas SetPolarity and SetGainPair take it themselves.
 */
#include "Surface/Core/Banks/cSurfaceChannelMapper.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/cDravexStatusManager.h"

namespace SurfaceChannelMapperDetail
{
// The row order fixes the map indices, since a group starts where the counts before it end: local
// 0, further local 8, headphones 14, GVOQ 16, I/O module A 320, B 448, USB record 576 and expander
// 578. The total is 610, below cMapSize. Reordering rows or changing a count moves every later
// group.
constexpr cSurfaceChannelMapper::sPort cPortTable[cSurfaceChannelMapper::cNumberOfPorts] = {
    {eChannelMapperLocalOutputs, 8},     {eChannelMapperFurtherLocalOutputs, 6}, {eChannelMapperHeadphoneOutputs, 2},
    {eChannelMapperGVOQOutputs, 304},    {eChannelMapperIOModuleAOutputs, 128},  {eChannelMapperIOModuleBOutputs, 128},
    {eChannelMapperUSBRecordOutputs, 2}, {eChannelMapperDravexOutputs, 32},
};
// The coefficients of surface analogue input n and expander input n.
constexpr int SurfaceInputCoefficient(int n)
{
    // Each input has two neighbouring coefficients, the even one for its gain and the odd one for
    // the negated gain. Indices 0 and 1 are kept for plain and inverted unity, so inputs 0 to 7
    // use 2 to 17.
    return 2 * n + 2;
}
constexpr int DravexInputCoefficient(int n)
{
    // Continues directly after the surface inputs: expander input 0 starts at 18, and input 31
    // uses 80 and 81.
    return 2 * n + 18;
}
constexpr UBYTE cInputsPerSlot = 8;
constexpr UBYTE cDravexSlots = 4;
} // namespace SurfaceChannelMapperDetail

cSurfaceChannelMapper::cSurfaceChannelMapper(cNonVolatileStorageManager& storage, cDravexStatusManager* expanderStatus)
    : mExpanderStatus(expanderStatus)
{
    // Coefficient 0 keeps its default of cUnity, so 0 and 1 form the pair that SetPolarity and the
    // expander routing select between.
    mCoefficients[1].mValue = -cUnity;
    int word = 0;
    for (int port = 0; port < cNumberOfPorts; ++port)
    {
        mPorts[port] = SurfaceChannelMapperDetail::cPortTable[port];
        // The word counter runs on across the groups, so mSequence[i] describes the same output as
        // mMap[i].
        for (UWORD element = 0; element < mPorts[port].mCount; ++element, ++word)
        {
            if (word >= cMapSize)
            {
                KV_ERR("ChannelMap size exceeded!");
                continue;
            }
            // Bit 15 is set in every word written, the port starts at bit 11 and the element fills
            // the bits below. GVOQ output 5, on port 3, gives 0x8000 | 0x1800 | 5 = 0x9805. An
            // element must stay below 2048 or it would run into the port bits.
            mSequence[word] = UWORD(0x8000 | (mPorts[port].mPort << 11) | element);
        }
    }
    // Has to come before the routing, because ConfigureDravexOutputs reads the expander polarities
    // from this object.
    mPolarity = std::make_unique<cSurfaceOutputPolarity>(cSurfaceOutputPolarity::cObjectName, storage, this);
    ConfigureFixedRouting();
}

cSurfaceChannelMapper::~cSurfaceChannelMapper() = default;

// Adds up the counts of the groups in front of the wanted one; for the GVOQ outputs that is 8 + 6
// + 2 = 16.
UWORD cSurfaceChannelMapper::GetChannelMapIndex(eChannelMapperPorts port) const
{
    UWORD index = 0;
    for (int i = 0; i < mNumberOfPorts; ++i)
    {
        if (mPorts[i].mPort == port)
            return index;
        index = UWORD(index + mPorts[i].mCount);
    }
    KV_ERR("ChannelMapperPort- %d, Not found!", port);
    return index;
}

// Unmutes and marks each entry it writes. A step of 0 lets all outputs share one coefficient,
// while a step of 2 moves on to the next input's pair. Entries written before an index fails the
// range check stay routed.
bool cSurfaceChannelMapper::Route(int firstIndex, int count, UBYTE sourcePort, UWORD firstElement, UWORD coefficient,
                                  UBYTE polarity, UWORD coefficientStep)
{
    for (int i = 0; i < count; ++i)
    {
        const int index = firstIndex + i;
        if (index >= cMapSize)
        {
            KV_ERR("ChannelMapIndex out of range: ChannelMapIndex: %d,  i: %d, == %d > %d", firstIndex, i, index,
                   cMapSize);
            return false;
        }
        sMapEntry& entry = mMap[index];
        entry.mCoefficientIndex = UWORD(coefficient + i * coefficientStep);
        entry.mMute = 0;
        entry.mPolarity = polarity;
        entry.mSourcePort = sourcePort;
        entry.mSourceElement = UWORD(firstElement + i);
        entry.mDirty = 1;
        mMapDirty = true;
    }
    return true;
}

void cSurfaceChannelMapper::ConfigureFixedRouting()
{
    std::lock_guard<std::mutex> lock(mLock);
    ConfigureLocalOutputs();
    ConfigureHeadphoneOutputs();
    ConfigureDravexOutputs();
    ConfigureIOModuleOutputs();
    ConfigureUSBRecordOutputs();
    ConfigureGVOQOutputs();
}

void cSurfaceChannelMapper::ConfigureLocalOutputs()
{
    // Local and further local outputs are separate groups but adjacent in the map, so their 14
    // outputs take GVOQ elements 0 to 13 without a gap.
    Route(GetChannelMapIndex(eChannelMapperLocalOutputs), 8, cSourceGVOQ, 0, 0, 0, 0);
    Route(GetChannelMapIndex(eChannelMapperFurtherLocalOutputs), 6, cSourceGVOQ, 8, 0, 0, 0);
}

void cSurfaceChannelMapper::ConfigureHeadphoneOutputs()
{
    Route(GetChannelMapIndex(eChannelMapperHeadphoneOutputs), 2, cSourceGVOQ, 14, 0, 0, 0);
}

void cSurfaceChannelMapper::ConfigureDravexOutputs()
{
    const int first = GetChannelMapIndex(eChannelMapperDravexOutputs);
    // Routed one at a time because each output has its own polarity. The flag also serves as the
    // coefficient index: 0 selects unity and 1 negative unity.
    for (UBYTE output = 0; output < cNumberOfDravexOutputs; ++output)
    {
        const UBYTE inverted = mPolarity->GetDravexPolarity(output) ? 1 : 0;
        if (!Route(first + output, 1, cSourceGVOQ, UWORD(16 + output), inverted, inverted, 0))
            return;
    }
}

void cSurfaceChannelMapper::ConfigureIOModuleOutputs()
{
    Route(GetChannelMapIndex(eChannelMapperIOModuleAOutputs), 128, cSourceGVOQ, 48, 0, 0, 0);
    Route(GetChannelMapIndex(eChannelMapperIOModuleBOutputs), 128, cSourceGVOQ, 176, 0, 0, 0);
}

void cSurfaceChannelMapper::ConfigureUSBRecordOutputs()
{
    Route(GetChannelMapIndex(eChannelMapperUSBRecordOutputs), 2, cSourceGVOQ, 304, 0, 0, 0);
}

void cSurfaceChannelMapper::ConfigureGVOQOutputs()
{
    using namespace SurfaceChannelMapperDetail;
    const int first = GetChannelMapIndex(eChannelMapperGVOQOutputs);
    // Each table row in order; the first index that passes the map stops it.
    // Outputs 302 and 303 stay muted.
    const bool routed = Route(first + 0, 8, cSourceAnalogueInputs, 0, UWORD(SurfaceInputCoefficient(0)), 0, 2) &&
                        Route(first + 8, 4, cSourceDigitalInputs, 0, 0, 0, 0) &&
                        Route(first + 12, 32, cSourceDravex, 0, UWORD(DravexInputCoefficient(0)), 0, 2) &&
                        Route(first + 44, 128, cSourceIOModuleA, 0, 0, 0, 0) &&
                        Route(first + 172, 128, cSourceIOModuleB, 0, 0, 0, 0);
    if (routed)
        Route(first + 300, 2, cSourceUSBPlayback, 0, 0, 0, 0);
}

// Does not check the index, so callers must limit the output number first. It replaces the entry's
// coefficient index with 0 or 1, so it suits only outputs that run at unity, not entries with an
// input gain.
void cSurfaceChannelMapper::SetPolarity(int index, bool inverted)
{
    std::lock_guard<std::mutex> lock(mLock);
    sMapEntry& entry = mMap[index];
    entry.mPolarity = inverted ? 1 : 0;
    entry.mCoefficientIndex = inverted ? 1 : 0;
    entry.mDirty = 1;
    mMapDirty = true;
}

void cSurfaceChannelMapper::NewSurfaceOutputPolarity(UBYTE output)
{
    if (output >= cNumberOfLocalOutputs)
    {
        KV_ERR("Surface output %d has no polarity", output);
        return;
    }
    // The 14 local outputs span two port groups, and adding the output to the first group's index
    // works only while the further local group follows directly in the table.
    SetPolarity(GetChannelMapIndex(eChannelMapperLocalOutputs) + output, mPolarity->GetOutputPolarity(output));
}

void cSurfaceChannelMapper::NewSurfaceDravexPolarity(UBYTE output)
{
    if (output >= cNumberOfDravexOutputs)
    {
        KV_ERR("Expander output %d has no polarity", output);
        return;
    }
    SetPolarity(GetChannelMapIndex(eChannelMapperDravexOutputs) + output, mPolarity->GetDravexPolarity(output));
}

void cSurfaceChannelMapper::SetCoefficient(int index, SLONG value)
{
    mCoefficients[index].mValue = value;
    mCoefficients[index].mDirty = true;
    mCoefficientsDirty = true;
}

// Converts the gain before taking the lock, to hold it briefly. An unchanged gain marks nothing,
// which spares the driver a needless write. Both halves of a pair are written under one lock, so a
// poll cannot take one without the other.
void cSurfaceChannelMapper::SetGainPair(int index, SWORD gain)
{
    const SLONG coefficient = COEFF_LOOKUP.GetCoeffS4d27(gain, 0, 0);
    std::lock_guard<std::mutex> lock(mLock);
    if (mPreview || coefficient == mCoefficients[index].mValue)
        return;
    SetCoefficient(index, coefficient);
    SetCoefficient(index + 1, -coefficient);
}

void cSurfaceChannelMapper::SetSurfaceInputGain(UBYTE input, SWORD gain)
{
    if (input >= cNumberOfSurfaceInputs)
    {
        KV_ERR("Surface input %d has no gain", input);
        return;
    }
    SetGainPair(SurfaceChannelMapperDetail::SurfaceInputCoefficient(input), gain);
}

void cSurfaceChannelMapper::SetDravexInputGain(UBYTE input, SWORD gain)
{
    if (input >= cNumberOfDravexInputs)
    {
        KV_ERR("Expander input %d has no gain", input);
        return;
    }
    // Inputs come in slots of eight, so input 13 belongs to slot 1. Without an analogue card
    // there, the gain is ignored and the coefficients stay as they are.
    if (!mExpanderStatus ||
        !mExpanderStatus->IsAnalogueInputCard(0, UBYTE(input / SurfaceChannelMapperDetail::cInputsPerSlot)))
        return;
    SetGainPair(SurfaceChannelMapperDetail::DravexInputCoefficient(input), gain);
}

// Puts the inputs of each slot without an analogue card back to unity, so that a gain left from an
// earlier card does not act on them. Slot 2 starts at input 16 and so resets coefficients 50 to
// 65. Slots with an analogue card keep their values. The card status is queried with mLock held,
// so that query must not call back into a locking method of this class.
void cSurfaceChannelMapper::DravexDeviceStatusChanged()
{
    using namespace SurfaceChannelMapperDetail;
    std::lock_guard<std::mutex> lock(mLock);
    for (UBYTE slot = 0; slot < cDravexSlots; ++slot)
    {
        if (mExpanderStatus && mExpanderStatus->IsAnalogueInputCard(0, slot))
            continue;
        const int first = DravexInputCoefficient(slot * cInputsPerSlot);
        for (int i = 0; i < 2 * cInputsPerSlot; ++i)
            SetCoefficient(first + i, i % 2 ? -cUnity : cUnity);
    }
}

// Gains refused during a preview are not remembered, so ending it restores nothing by itself; they
// must be sent again. Polarity and card changes are not held back.
void cSurfaceChannelMapper::SetPreview(bool preview)
{
    std::lock_guard<std::mutex> lock(mLock);
    mPreview = preview;
}

cSurfaceChannelMapper::sConsumed cSurfaceChannelMapper::ConsumeDirty(
    const std::function<void(int index, SLONG value)>& writer)
{
    std::lock_guard<std::mutex> lock(mLock);
    sConsumed consumed;
    // The table flag spares the scan of all 1024 coefficients when nothing changed. Every
    // coefficient starts out dirty, so the first call hands over the whole table.
    if (mCoefficientsDirty)
    {
        for (int index = 0; index < cNumberOfCoefficients; ++index)
        {
            sCoefficient& coefficient = mCoefficients[index];
            // The writer runs with mLock held, so it must not call this object's locking methods.
            // Without a writer the marks are cleared all the same, and those changes are not
            // offered again.
            if (coefficient.mDirty && writer)
                writer(index, coefficient.mValue);
            coefficient.mDirty = false;
        }
        mCoefficientsDirty = false;
        consumed.mCoefficients = true;
    }
    if (mMapDirty)
    {
        // Map changes are reported only as a whole; which entries were dirty is lost here.
        for (sMapEntry& entry : mMap)
            entry.mDirty = 0;
        mMapDirty = false;
        consumed.mMap = true;
    }
    return consumed;
}

cSurfaceChannelMapper::sMapEntry cSurfaceChannelMapper::GetEntry(int index) const
{
    std::lock_guard<std::mutex> lock(mLock);
    // An index outside the map yields a default entry, which is muted.
    return index >= 0 && index < cMapSize ? mMap[index] : sMapEntry();
}

cSurfaceChannelMapper::sCoefficient cSurfaceChannelMapper::GetCoefficient(int index) const
{
    std::lock_guard<std::mutex> lock(mLock);
    return index >= 0 && index < cNumberOfCoefficients ? mCoefficients[index] : sCoefficient();
}

UWORD cSurfaceChannelMapper::GetSequenceWord(int index) const
{
    // Needs no lock, because the sequence is written only in the constructor. Zero means no
    // output, as each word filled in there has bit 15 set.
    return index >= 0 && index < cMapSize ? mSequence[index] : 0;
}

bool cSurfaceChannelMapper::IsMapDirty() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return mMapDirty;
}

bool cSurfaceChannelMapper::IsCoefficientBlockDirty() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return mCoefficientsDirty;
}
