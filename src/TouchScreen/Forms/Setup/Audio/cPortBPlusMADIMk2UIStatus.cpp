#include "TouchScreen/Forms/Setup/Audio/cPortBPlusMADIMk2UIStatus.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"

namespace MADIMk2UIStatus
{
constexpr UWORD cOwnParameters = QuorlProtocol::cNumberOfParameters;
constexpr int cRxConfigOffset = QuorlProtocol::cRxConfigOffset;
constexpr int cRxConfigLength = QuorlProtocol::cRxConfigLength;
static_assert(cRxConfigOffset + cPortBPlusMADIMk2UIStatus::cLinks * cRxConfigLength == QuorlProtocol::cConfigLength,
              "the configuration message ends with the last link's receive configuration");
static_assert(1 + cPortBPlusMADIMk2UIStatus::cLinks * QuorlProtocol::cLinkStatusStride ==
                  QuorlProtocol::cLinkStatusLength,
              "the link status is one byte and twelve per link");

// Whether index is below limit; otherwise the trace "<what> index out of
// range".
bool InRange(UBYTE index, int limit, const char* what)
{
    if (index < limit)
        return true;
    KV_ERR("%s index out of range %d", what, int(index));
    return false;
}

constexpr UBYTE EvenLink(UBYTE link)
{
    return UBYTE(link & ~1u);
}
constexpr UBYTE PairOf(UBYTE link)
{
    return UBYTE(link / 2);
}
} // namespace MADIMk2UIStatus

cPortBPlusMADIMk2UIStatus::cPortBPlusMADIMk2UIStatus(const char* ownName, const char* cardObjectName)
    : QObject(nullptr)
    , cNetObject(ownName, MADIMk2UIStatus::cOwnParameters, false, false)
{
    mEnableRedundant.fill(true);
    connect(this, &cPortBPlusMADIMk2UIStatus::SetMADIStatusSignal, this, &cPortBPlusMADIMk2UIStatus::SetMADIStatus);
    connect(this, &cPortBPlusMADIMk2UIStatus::SetConfigSignal, this, &cPortBPlusMADIMk2UIStatus::SetConfig);
    // The status flows from the card only; the configuration both ways, the
    // card's current one at once. Without the card's name (refused as too
    // long) nothing is linked.
    if (!cardObjectName || !*cardObjectName)
    {
        KV_ERR("MADI Mk2 status \"%s\" not linked: no card object name", ownName);
        return;
    }
    ParameterLink::Make(
        {{ParameterLink::AtMethod(cardObjectName, QuorlProtocol::P_CARD_STATUS),
          ParameterLink::AtMethod(ownName, QuorlProtocol::P_CARD_STATUS), false, ParameterLink::cNoSync}},
        ParameterLink::cLink);
    ParameterLink::Make(
        {{ParameterLink::AtMethod(cardObjectName, QuorlProtocol::P_CONFIGURATION),
          ParameterLink::AtMethod(ownName, QuorlProtocol::P_CONFIGURATION), true, ParameterLink::cSync}},
        ParameterLink::cLink);
}

cPortBPlusMADIMk2UIStatus::~cPortBPlusMADIMk2UIStatus()
{
    cSyscallPollLocker lock;
    Unregister();
}

void cPortBPlusMADIMk2UIStatus::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == QuorlProtocol::P_CONFIGURATION)
        emit SetConfigSignal(message);
    else if (message.mMethod == QuorlProtocol::P_CARD_STATUS)
        emit SetMADIStatusSignal(message);
    else
        cNetObject::EntrypointMessage(message);
}

// ---------------------------------------------------------------------------
// Messages

void cPortBPlusMADIMk2UIStatus::SetMADIStatus(cKVNetMessage Message)
{
    if (Message.mLength != QuorlProtocol::cLinkStatusLength)
    {
        KV_ERR("Unexpected message length %d for the link status", int(Message.mLength));
        return;
    }
    cKVNetReader in(Message);
    in.Skip(1);
    for (UBYTE link = 0; link < cLinks; ++link)
    {
        sLinkStatus& status = mStatus[link];
        const UBYTE count = in.Byte();
        if (count != status.mChannelCount)
        {
            status.mChannelCount = count;
            emit StatusChannelCountChanged(link);
        }
        for (int flag = 0; flag < cStatusFlags; ++flag)
        {
            const bool value = UBYTEToBool(in.Byte());
            if (value == status.mFlags[size_t(flag)])
                continue;
            status.mFlags[size_t(flag)] = value;
            EmitStatusFlagChanged(flag, link);
        }
    }
}

void cPortBPlusMADIMk2UIStatus::SetConfig(cKVNetMessage Message)
{
    if (Message.mLength != QuorlProtocol::cConfigLength)
    {
        KV_ERR("Unexpected message length %d for the configuration", int(Message.mLength));
        return;
    }
    cKVNetReader in(Message);
    mApplyingConfiguration = true;
    for (UBYTE pair = 0; pair < cLinkPairs; ++pair)
    {
        const bool redundant = UBYTEToBool(in.Byte());
        if (redundant == mEnableRedundant[pair])
            continue;
        mEnableRedundant[pair] = redundant;
        emit EnableRedundantChanged(pair);
    }
    for (UBYTE block = 0; block < cBlocks; ++block)
    {
        const UBYTE source = in.Byte();
        if (source == mInputBlockSource[block])
            continue;
        mInputBlockSource[block] = source;
        emit InputBlockSourceLinkChanged(block);
    }
    for (UBYTE link = 0; link < cLinks; ++link)
    {
        const UBYTE start = in.Byte();
        if (start == mOutputStartBlock[link])
            continue;
        mOutputStartBlock[link] = start;
        emit OutputStartBlockChanged(link);
    }
    for (UBYTE link = 0; link < cLinks; ++link)
    {
        sRxConfig& config = mRxConfig[link];
        for (int flag = 0; flag < eIgnoreFlags; ++flag)
        {
            const bool ignore = UBYTEToBool(in.Byte());
            if (ignore == config.mIgnore[size_t(flag)])
                continue;
            config.mIgnore[size_t(flag)] = ignore;
            EmitIgnoreChanged(flag, link);
        }
        const UBYTE mode = in.Byte();
        if (mode != config.mRateMode)
        {
            config.mRateMode = mode;
            emit RateModeChanged(link);
        }
    }
    mApplyingConfiguration = false;
}

void cPortBPlusMADIMk2UIStatus::SendConfig()
{
    if (mApplyingConfiguration)
        return;
    cKVNetMessage message(QuorlProtocol::cConfigLength);
    message.mMethod = QuorlProtocol::P_CONFIGURATION;
    message.mConnectionId = 0xFFFF;
    message.mDestination = 0xFFFF;
    message.mSource = GetHandle();
    int written = 0;
    const auto put = [&](UBYTE value) { message.SetDataBufferUBYTE(written++, value); };
    for (bool redundant : mEnableRedundant)
        put(BoolToUBYTE(redundant));
    for (UBYTE source : mInputBlockSource)
        put(source);
    for (UBYTE start : mOutputStartBlock)
        put(start);
    for (const sRxConfig& config : mRxConfig)
    {
        for (bool ignore : config.mIgnore)
            put(BoolToUBYTE(ignore));
        put(UBYTE(config.mRateMode & 0xFF));
    }
    if (written != int(message.mLength))
        KV_ERR("Problem with message length: %d bytes written for %d", written, int(message.mLength));
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}

// ---------------------------------------------------------------------------
// Getters

bool cPortBPlusMADIMk2UIStatus::StatusFlag(UBYTE link, int flag) const
{
    if (!MADIMk2UIStatus::InRange(link, cLinks, "Link"))
        return false;
    return mStatus[link].mFlags[size_t(flag)];
}

bool cPortBPlusMADIMk2UIStatus::Ignore(UBYTE link, int flag) const
{
    if (!MADIMk2UIStatus::InRange(link, cLinks, "Link"))
        return false;
    return mRxConfig[link].mIgnore[size_t(flag)];
}

UBYTE cPortBPlusMADIMk2UIStatus::GetStatusChannelCount(UBYTE link) const
{
    if (!MADIMk2UIStatus::InRange(link, cLinks, "Link"))
        return 0;
    return mStatus[link].mChannelCount;
}

bool cPortBPlusMADIMk2UIStatus::GetEnableRedundant(UBYTE pair) const
{
    if (!MADIMk2UIStatus::InRange(pair, cLinkPairs, "Link pair"))
        return false;
    return mEnableRedundant[pair];
}

UBYTE cPortBPlusMADIMk2UIStatus::GetInputBlockSource(UBYTE block) const
{
    if (!MADIMk2UIStatus::InRange(block, cBlocks, "Input block"))
        return 0;
    return mInputBlockSource[block];
}

UBYTE cPortBPlusMADIMk2UIStatus::GetOutputBlockIndex(UBYTE link) const
{
    if (!MADIMk2UIStatus::InRange(link, cLinks, "Link"))
        return 0;
    return mOutputStartBlock[link];
}

cPortBPlusMADIMk2UIStatus::eRateMode cPortBPlusMADIMk2UIStatus::GetRateMode(UBYTE link) const
{
    if (!MADIMk2UIStatus::InRange(link, cLinks, "Link"))
        return eRate48k;
    return eRateMode(mRxConfig[link].mRateMode);
}

bool cPortBPlusMADIMk2UIStatus::IsRate48k(UBYTE link) const
{
    if (link >= cLinks)
    {
        KV_ERR("Link index out of range %d: taken as not at 48k", int(link));
        return false;
    }
    return mRxConfig[link].mRateMode == eRate48k;
}

void cPortBPlusMADIMk2UIStatus::EmitStatusFlagChanged(int flag, UBYTE link)
{
    switch (flag)
    {
    case eSymbolError:
        emit StatusSymbolErrorChanged(link);
        break;
    case eSignalOK:
        emit StatusSignalOKChanged(link);
        break;
    case eClockOK:
        emit StatusClockOKChanged(link);
        break;
    case eStreamLock:
        emit StatusStreamLockChanged(link);
        break;
    case eStreamOK:
        emit StatusStreamOKChanged(link);
        break;
    case eParityError:
        emit StatusParityErrorChanged(link);
        break;
    case eParityInverted:
        emit StatusParityInvertedChanged(link);
        break;
    case eParityStuckLow:
        emit StatusParityStuckLowChanged(link);
        break;
    case eParityStuckHigh:
        emit StatusParityStuckHighChanged(link);
        break;
    case eValidInverted:
        emit StatusValidInvertedChanged(link);
        break;
    default:
        emit StatusActiveInvertedChanged(link);
        break;
    }
}

void cPortBPlusMADIMk2UIStatus::EmitIgnoreChanged(int flag, UBYTE link)
{
    switch (flag)
    {
    case eIgnoreParity:
        emit IgnoreParityChanged(link);
        break;
    case eIgnoreValid:
        emit IgnoreValidChanged(link);
        break;
    case eIgnoreActive:
        emit IgnoreActiveChanged(link);
        break;
    default:
        emit IgnoreSymbolErrorsChanged(link);
        break;
    }
}

// ---------------------------------------------------------------------------
// Edits. While a configuration from the card is applied the copy mirrors the
// card: what the form feeds back then changes nothing.

void cPortBPlusMADIMk2UIStatus::SetIgnore(UBYTE link, int flag, bool ignore)
{
    if (!MADIMk2UIStatus::InRange(link, cLinks, "Link"))
        return;
    if (mApplyingConfiguration)
        return;
    bool& stored = mRxConfig[link].mIgnore[size_t(flag)];
    if (stored == ignore)
        return;
    stored = ignore;
    SendConfig();
}

void cPortBPlusMADIMk2UIStatus::SetRateMode(UBYTE pair, UBYTE mode)
{
    if (!MADIMk2UIStatus::InRange(pair, cLinkPairs, "Link pair"))
        return;
    if (mode > eLastRateMode)
    {
        KV_ERR("Uknown rate mode %d", int(mode));
        return;
    }
    if (mApplyingConfiguration)
        return;
    const UBYTE even = UBYTE(2 * pair);
    if (mRxConfig[even].mRateMode == mode && mRxConfig[even + 1].mRateMode == mode)
        return;
    mRxConfig[even].mRateMode = mode;
    mRxConfig[even + 1].mRateMode = mode;
    NormalizeRedundancy(pair);
    if (mEnableRedundant[pair])
    {
        NormalizeInputRoutingForRedundantChange(pair);
        NormalizeOutputRoutingForRedundantChange(pair);
    }
    NormalizeInputRoutingForRateChange(pair);
    NormalizeOutputRoutingForRateChange(pair);
    SendConfig();
}

void cPortBPlusMADIMk2UIStatus::SetEnableRedundant(UBYTE pair, bool enable)
{
    if (!MADIMk2UIStatus::InRange(pair, cLinkPairs, "Link pair"))
        return;
    if (mApplyingConfiguration || enable == mEnableRedundant[pair])
        return;
    const UBYTE even = UBYTE(2 * pair);
    mEnableRedundant[pair] = enable;
    if (!enable && mRxConfig[even].mRateMode == eRate48k)
    {
        // A pair at 48k is always redundant: the signal puts the form back.
        mEnableRedundant[pair] = true;
        emit EnableRedundantChanged(pair);
    }
    NormalizeInputRoutingForRedundantChange(pair);
    if (mEnableRedundant[pair] && mOutputStartBlock[even + 1] != mOutputStartBlock[even])
    {
        mOutputStartBlock[even + 1] = mOutputStartBlock[even];
        emit OutputStartBlockChanged(UBYTE(even + 1));
    }
    SendConfig();
}

void cPortBPlusMADIMk2UIStatus::SetInputBlockSourceLink(UBYTE block, UBYTE link)
{
    if (!MADIMk2UIStatus::InRange(block, cBlocks, "Input block"))
        return;
    if (!MADIMk2UIStatus::InRange(link, cLinks, "Link"))
        return;
    if (mApplyingConfiguration)
        return;
    if (mEnableRedundant[MADIMk2UIStatus::PairOf(link)])
        link = MADIMk2UIStatus::EvenLink(link);
    const bool both = IsRate48k(link) || IsRate48k(mInputBlockSource[block]);
    if (both)
        block = UBYTE(block & ~1u);
    if (mInputBlockSource[block] == link)
        return;
    mInputBlockSource[block] = link;
    emit InputBlockSourceLinkChanged(block);
    if (both)
    {
        mInputBlockSource[block + 1] = link;
        emit InputBlockSourceLinkChanged(UBYTE(block + 1));
    }
    SendConfig();
}

void cPortBPlusMADIMk2UIStatus::SetLinkOutputStartBlock(UBYTE link, UBYTE block)
{
    if (!MADIMk2UIStatus::InRange(block, cBlocks, "Output block"))
        return;
    if (!MADIMk2UIStatus::InRange(link, cLinks, "Link"))
        return;
    if (mApplyingConfiguration)
        return;
    if (!mEnableRedundant[MADIMk2UIStatus::PairOf(link)])
    {
        if (mOutputStartBlock[link] == block)
            return;
        mOutputStartBlock[link] = block;
        emit OutputStartBlockChanged(link);
        SendConfig();
        return;
    }
    const UBYTE even = MADIMk2UIStatus::EvenLink(link);
    if (mOutputStartBlock[even] == block && mOutputStartBlock[even + 1] == block)
        return;
    mOutputStartBlock[even] = block;
    emit OutputStartBlockChanged(even);
    mOutputStartBlock[even + 1] = block;
    emit OutputStartBlockChanged(UBYTE(even + 1));
    SendConfig();
}

// ---------------------------------------------------------------------------
// The card's routing rules

void cPortBPlusMADIMk2UIStatus::NormalizeRedundancy(UBYTE pair)
{
    if (mRxConfig[2 * pair].mRateMode == eRate48k && !mEnableRedundant[pair])
    {
        mEnableRedundant[pair] = true;
        emit EnableRedundantChanged(pair);
    }
}

void cPortBPlusMADIMk2UIStatus::NormalizeInputRoutingForRedundantChange(UBYTE pair)
{
    const UBYTE even = UBYTE(2 * pair);
    for (UBYTE block = 0; block < cBlocks; ++block)
    {
        if (mInputBlockSource[block] != even + 1)
            continue;
        mInputBlockSource[block] = even;
        emit InputBlockSourceLinkChanged(block);
    }
}

void cPortBPlusMADIMk2UIStatus::NormalizeOutputRoutingForRedundantChange(UBYTE pair)
{
    if (!MADIMk2UIStatus::InRange(pair, cLinkPairs, "Link pair"))
        return;
    const UBYTE even = UBYTE(2 * pair);
    if (mEnableRedundant[pair] && mOutputStartBlock[even + 1] != mOutputStartBlock[even])
    {
        mOutputStartBlock[even + 1] = mOutputStartBlock[even];
        emit OutputStartBlockChanged(UBYTE(even + 1));
    }
}

void cPortBPlusMADIMk2UIStatus::NormalizeInputRoutingForRateChange(UBYTE pair)
{
    for (UBYTE block = 0; block < cBlocks; ++block)
    {
        const UBYTE source = mInputBlockSource[block];
        const UBYTE partner = UBYTE(block ^ 1u);
        if (source < cLinks && MADIMk2UIStatus::PairOf(source) == pair && IsRate48k(source) &&
            mInputBlockSource[partner] != source)
        {
            mInputBlockSource[partner] = source;
            emit InputBlockSourceLinkChanged(partner);
        }
    }
}

void cPortBPlusMADIMk2UIStatus::NormalizeOutputRoutingForRateChange(UBYTE pair)
{
    for (UBYTE link = UBYTE(2 * pair); link <= 2 * pair + 1; ++link)
    {
        if ((mOutputStartBlock[link] & 1u) && mRxConfig[link].mRateMode == eRate48k)
        {
            --mOutputStartBlock[link];
            emit OutputStartBlockChanged(link);
        }
    }
}
