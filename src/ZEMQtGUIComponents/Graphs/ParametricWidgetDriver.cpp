/*
 * Keeps a parametric EQ graph and its network parameters in step through a cache of the last
 * values both sides know. An arriving value that ticks compare goes into the cache first and then
 * to the graph; a tick reads the graph and, where it differs, updates the cache and sends. The
 * senders read the cache alone, so it must be set before they are called. The three drivers share
 * this pattern and hold the graph by plain pointer, which must stay valid until their destructors
 * have run. Bypass values travel only towards the graph.
 */
#include "ZEMQtGUIComponents/Graphs/ParametricWidgetDriver.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"

namespace PEQDriver = EqualiserProtocol::PEQGraphDriver;
namespace HPFDriver = EqualiserProtocol::HPFGraphDriver;
namespace LPFDriver = EqualiserProtocol::LPFGraphDriver;

// ---- cParametricWidgetDriver

cParametricWidgetDriver::cParametricWidgetDriver(const char* name, UBYTE bands, cParametricWidget* graph)
    : cNetObject(name, PEQDriver::NumberOfParameters(bands), true, false)
    , mGraph(graph)
    , mBands(bands)
    , mGain(bands)
    , mFrequency(bands)
    , mWidth(bands)
    , mType(bands)
    , mRangeMinimum(bands)
    , mRangeMaximum(bands)
    , mBandBypass(bands)
{
    // When several drivers serve one graph, the one constructed last decides its object name.
    graph->setObjectName(QString::fromUtf8(name));
    for (UBYTE i = 0; i < bands; ++i)
    {
        // Filling the cache from the graph keeps the first tick from sending every band's starting
        // values as if they had been edited.
        mGain[i] = graph->GetGraphGain(i);
        mFrequency[i] = graph->GetGraphFreq(i);
        mWidth[i] = graph->GetGraphQ(i);
        mType[i] = graph->GetEQType(i);
        mRangeMinimum[i] = graph->GetFreqRangeMin(i);
        mRangeMaximum[i] = graph->GetFreqRangeMax(i);
        mBandBypass[i] = graph->GetBandBypass(i);
    }
    WatchBands();
}

// Unregisters before the watches are dropped, so the network side is detached first. The graph is
// still used here and must outlive the driver.
cParametricWidgetDriver::~cParametricWidgetDriver()
{
    Unregister();
    DropBandWatches();
}

void cParametricWidgetDriver::WatchBands()
{
    mWatchesEveryBand = true;
    for (UBYTE i = 0; i < mBands; ++i)
    {
        cPEQBand* band = mGraph->Band(i);
        // TakeWatch stands before the flag in the condition, so it is still called after an
        // earlier band has failed. With 4 bands and band 1 refused, bands 2 and 3 are watched all
        // the same, and the flag ends false.
        mWatchesEveryBand = band != nullptr && band->TakeWatch(this) && mWatchesEveryBand;
    }
    // Without this wake, a graph value that already differs from the cache could wait unsent until
    // the next change.
    WakeTicks();
}

void cParametricWidgetDriver::DropBandWatches()
{
    for (UBYTE i = 0; i < mBands; ++i)
        if (cPEQBand* band = mGraph->Band(i))
            band->DropWatch(this);
}

// Splits a method into block and band by dividing its offset from the first block by the band
// count. With 4 bands, offset 6 gives block 1 and band 2. Zero bands are refused before the
// division. When it returns false for a block past the last, block and band have been written
// already, so callers must test the result before using them.
bool cParametricWidgetDriver::FindBlock(UWORD method, int& block, UBYTE& band) const
{
    if (mBands == 0 || method < PEQDriver::cFirstBlock)
        return false;
    const int offset = method - PEQDriver::cFirstBlock;
    block = offset / mBands;
    band = UBYTE(offset % mBands);
    return block < PEQDriver::cNumberOfBlocks;
}

void cParametricWidgetDriver::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == PEQDriver::cBypass)
    {
        // The whole-EQ bypass lies below the per-band blocks, so it is handled before FindBlock.
        // It is not cached, and ticks do not compare it.
        cKVNetReader reader(message);
        const UBYTE bypass = reader.Byte();
        if (reader.Complete("PEQ graph bypass"))
            mGraph->SetBypass(bypass != 0);
        return;
    }
    int block = 0;
    UBYTE band = 0;
    if (!FindBlock(message.mMethod, block, band))
    {
        // Methods outside the bypass and the blocks belong to the base class.
        cNetObject::EntrypointMessage(message);
        return;
    }
    cKVNetReader reader(message);
    switch (block)
    {
    case PEQDriver::eGain:
    {
        const UWORD word = reader.Word();
        // Completeness is tested after reading but before anything is stored, so a message that
        // fails it leaves both cache and graph as they were. The other cases keep the same order.
        if (!reader.Complete("PEQ graph gain"))
            return;
        // The cache holds the converted gain, the form GetGraphGain returns, so the tick compares
        // like with like. Setting the graph without storing first would make the next tick take
        // the network's value for a user's edit and send it back.
        mGain[band] = UWORDToGain(word);
        mGraph->SetGain(band, mGain[band]);
        break;
    }
    case PEQDriver::eFrequency:
    {
        const UWORD word = reader.Word();
        if (!reader.Complete("PEQ graph frequency"))
            return;
        mFrequency[band] = word;
        mGraph->SetFreq(band, word);
        break;
    }
    case PEQDriver::eWidth:
    {
        const UWORD word = reader.Word();
        if (!reader.Complete("PEQ graph width"))
            return;
        mWidth[band] = word;
        mGraph->SetQ(band, word);
        break;
    }
    case PEQDriver::eType:
    {
        const UBYTE type = reader.Byte();
        if (!reader.Complete("PEQ graph EQ type"))
            return;
        mType[band] = type;
        mGraph->SetEQType(band, type);
        break;
    }
    case PEQDriver::eConstantQ:
        KV_ERR("PEQ Graph Driver ConstQ. Handling NYI");
        break;
    case PEQDriver::eBandBypass:
    {
        const UBYTE bypass = reader.Byte();
        if (!reader.Complete("PEQ graph band bypass"))
            return;
        mBandBypass[band] = bypass;
        mGraph->SetBandBypass(band, bypass);
        break;
    }
    case PEQDriver::eFrequencyRange:
    {
        // The minimum comes first, in the order SendFreqRangeMessage packs the pair.
        const UWORD minimum = reader.Word();
        const UWORD maximum = reader.Word();
        if (!reader.Complete("PEQ graph frequency range"))
            return;
        mGraph->SetFreqRange(band, minimum, maximum);
        break;
    }
    default:
        KV_ERR("PEQ Graph Driver QRanges. Handling NYI");
        break;
    }
}

void cParametricWidgetDriver::ActionTick()
{
    // The wake is asked for only when every band is watched. If even one is not, the test is
    // skipped and the driver neither rests nor returns early, since a change in that band could go
    // unnoticed.
    if (mWatchesEveryBand && !TakeWake())
    {
        RestFromTicks();
        return;
    }
    for (UBYTE i = 0; i < mBands; ++i)
    {
        const GAIN gain = mGraph->GetGraphGain(i);
        if (gain != mGain[i])
        {
            // The cache is updated before the send because SendGainMessage takes its value from
            // there; it also makes the next tick find no difference, so one change is sent once.
            // Frequency, width and type below work alike.
            mGain[i] = gain;
            SendGainMessage(i);
        }
        const UWORD frequency = mGraph->GetGraphFreq(i);
        if (frequency != mFrequency[i])
        {
            mFrequency[i] = frequency;
            SendFreqMessage(i);
        }
        const UWORD width = mGraph->GetGraphQ(i);
        if (width != mWidth[i])
        {
            mWidth[i] = width;
            SendQMessage(i);
        }
        const UBYTE type = mGraph->GetEQType(i);
        if (type != mType[i])
        {
            mType[i] = type;
            SendEQTypeMessage(i);
        }
    }
}

// Sends whether or not anything changed, and does not read the graph: an edit no tick has picked
// up yet is not included.
void cParametricWidgetDriver::ReSend()
{
    for (UBYTE i = 0; i < mBands; ++i)
    {
        SendGainMessage(i);
        SendFreqMessage(i);
        SendQMessage(i);
        SendFreqRangeMessage(i);
    }
}

void cParametricWidgetDriver::SendGainMessage(UBYTE band)
{
    // Block base plus band is the reverse of FindBlock's split. The gain is turned back into a
    // word, matching UWORDToGain on arrival.
    InformSubscribersUWORD(UWORD(PEQDriver::BlockBase(PEQDriver::eGain, mBands) + band), GainToUWORD(mGain[band]));
}

void cParametricWidgetDriver::SendFreqMessage(UBYTE band)
{
    InformSubscribersUWORD(UWORD(PEQDriver::BlockBase(PEQDriver::eFrequency, mBands) + band), mFrequency[band]);
}

void cParametricWidgetDriver::SendQMessage(UBYTE band)
{
    InformSubscribersUWORD(UWORD(PEQDriver::BlockBase(PEQDriver::eWidth, mBands) + band), mWidth[band]);
}

void cParametricWidgetDriver::SendEQTypeMessage(UBYTE band)
{
    InformSubscribersUBYTE(UWORD(PEQDriver::BlockBase(PEQDriver::eType, mBands) + band), mType[band]);
}

void cParametricWidgetDriver::SendFreqRangeMessage(UBYTE band)
{
    const UWORD minimum = mRangeMinimum[band];
    const UWORD maximum = mRangeMaximum[band];
    // Packs two words into four bytes, high byte first. A range of 20 to 20000 is 0x0014 and
    // 0x4E20, sent as 00 14 4E 20.
    InformSubscribersBytes(UWORD(PEQDriver::BlockBase(PEQDriver::eFrequencyRange, mBands) + band),
                           {UBYTE(minimum >> 8), UBYTE(minimum), UBYTE(maximum >> 8), UBYTE(maximum)});
}

// ---- cHPFWidgetDriver

cHPFWidgetDriver::cHPFWidgetDriver(const char* name, cParametricWidget* graph)
    : cNetObject(name, HPFDriver::cNumberOfParameters, true, false)
    , mGraph(graph)
{
    graph->setObjectName(QString::fromUtf8(name));
    cPFBand* band = graph->GetPreampHPFBand();
    // Unlike the PEQ driver, this one does not read the graph here: its cache starts at 0, so the
    // first tick that reads the filter sends any frequency or type that is not 0. With no band, or
    // a refused watch, every tick reads.
    mWatchesBand = band != nullptr && band->TakeWatch(this);
}

cHPFWidgetDriver::~cHPFWidgetDriver()
{
    Unregister();
    // The watch is dropped only if this driver obtained it, which leaves another object's watch
    // alone.
    if (cPFBand* band = mGraph->GetPreampHPFBand(); band != nullptr && mWatchesBand)
        band->DropWatch(this);
}

void cHPFWidgetDriver::EntrypointMessage(cKVNetMessage& message)
{
    // A method that decodes to no filter family goes to the base class.
    const auto decoded = ParameterFamily::Decode<HPFDriver::eFamily>(message.mMethod);
    if (!decoded)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    cKVNetReader reader(message);
    switch (decoded.mAddress.mFamily)
    {
    case HPFDriver::eBypass:
    {
        const UBYTE bypass = reader.Byte();
        if (reader.Complete("HPF graph bypass"))
            mGraph->SetHPFBypass(bypass);
        break;
    }
    case HPFDriver::eFrequency:
    {
        const UWORD frequency = reader.Word();
        if (!reader.Complete("HPF graph frequency"))
            return;
        mFrequency = frequency;
        mGraph->SetHPFFreq(frequency);
        break;
    }
    // Bypass and frequency are dealt with above, so what decodes to neither is read as the slope
    // type, one byte.
    default:
    {
        const UBYTE type = reader.Byte();
        if (!reader.Complete("HPF graph type"))
            return;
        mType = type;
        mGraph->SetHPFType(eHighPassType(type));
        break;
    }
    }
}

void cHPFWidgetDriver::ActionTick()
{
    if (mWatchesBand && !TakeWake())
    {
        RestFromTicks();
        return;
    }
    const UWORD frequency = mGraph->GetHPFGraphFreq();
    if (frequency != mFrequency)
    {
        mFrequency = frequency;
        SendFreqMessage();
    }
    const SLONG type = mGraph->GetHPFType();
    // The type is cached wider than the byte it travels as, and compared at full width;
    // SendHPFTypeMessage narrows it only when sending.
    if (type != mType)
    {
        mType = type;
        SendHPFTypeMessage();
    }
}

void cHPFWidgetDriver::ReSend()
{
    SendHPFTypeMessage();
    SendFreqMessage();
}

void cHPFWidgetDriver::SendFreqMessage()
{
    InformSubscribersUWORD(ParameterFamily::Base(HPFDriver::eFrequency), mFrequency);
}

void cHPFWidgetDriver::SendHPFTypeMessage()
{
    InformSubscribersUBYTE(ParameterFamily::Base(HPFDriver::eType), UBYTE(mType));
}

// ---- cLPFWidgetDriver

cLPFWidgetDriver::cLPFWidgetDriver(const char* name, cParametricWidget* graph)
    : cNetObject(name, LPFDriver::cNumberOfParameters, true, false)
    , mGraph(graph)
{
    graph->setObjectName(QString::fromUtf8(name));
    cPFBand* band = graph->GetPreampLPFBand();
    // A false result here, for a missing band or a refused watch, makes ActionTick compare the
    // frequency on every tick instead of resting.
    mWatchesBand = band != nullptr && band->TakeWatch(this);
}

cLPFWidgetDriver::~cLPFWidgetDriver()
{
    Unregister();
    if (cPFBand* band = mGraph->GetPreampLPFBand(); band != nullptr && mWatchesBand)
        band->DropWatch(this);
}

void cLPFWidgetDriver::EntrypointMessage(cKVNetMessage& message)
{
    const auto decoded = ParameterFamily::Decode<LPFDriver::eFamily>(message.mMethod);
    if (!decoded)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    cKVNetReader reader(message);
    // Bypass is the one family read as a byte; anything else that decodes is taken as a frequency
    // word.
    if (decoded.mAddress.mFamily == LPFDriver::eBypass)
    {
        const UBYTE bypass = reader.Byte();
        if (reader.Complete("LPF graph bypass"))
            mGraph->SetLPFBypass(bypass);
        return;
    }
    const UWORD frequency = reader.Word();
    if (!reader.Complete("LPF graph frequency"))
        return;
    mFrequency = frequency;
    mGraph->SetLPFFreq(frequency);
}

void cLPFWidgetDriver::ActionTick()
{
    if (mWatchesBand && !TakeWake())
    {
        RestFromTicks();
        return;
    }
    // Frequency is the only value compared, so a bypass change on the graph is not sent from here.
    const UWORD frequency = mGraph->GetLPFGraphFreq();
    if (frequency != mFrequency)
    {
        mFrequency = frequency;
        SendFreqMessage();
    }
}

void cLPFWidgetDriver::ReSend()
{
    SendFreqMessage();
}

void cLPFWidgetDriver::SendFreqMessage()
{
    InformSubscribersUWORD(ParameterFamily::Base(LPFDriver::eFrequency), mFrequency);
}
