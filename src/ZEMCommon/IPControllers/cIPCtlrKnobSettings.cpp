/*
 * Turns a knob setting into message bytes or a stored record and builds it back from either.
 * PackMessage and FromKVNetMessage must agree on the order of the fields, as must WriteToBBSRAM
 * and FromBBSRAM, since neither form names its fields. Only the message form carries a version
 * byte; packing writes version 2 alone, while reading also takes version 1 and works out the flag
 * that version lacks. The builders return a new object that the caller must delete.
 */
#include "ZEMCommon/IPControllers/cIPCtlrKnobSettings.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"

#include <cstring>

// Checks nothing: a function outside the table or a minimum above the maximum is kept as given.
cIPCtlrContinuousControllerSetting::cIPCtlrContinuousControllerSetting(eIPCtlrContinuousControllerFunction function,
                                                                       sChannelStripKey first, sChannelStripKey second,
                                                                       UWORD minimum, UWORD maximum, bool flag)
    : mFunction(function)
    , mFirst(first)
    , mSecond(second)
    , mMinimum(minimum)
    , mMaximum(maximum)
    , mFlag(flag)
{
}

bool cIPCtlrContinuousControllerSetting::operator==(const cIPCtlrContinuousControllerSetting& other) const
{
    return mFunction == other.mFunction && mFirst == other.mFirst && mSecond == other.mSecond &&
           mMinimum == other.mMinimum && mMaximum == other.mMaximum && mFlag == other.mFlag;
}

cIPCtlrContinuousControllerSetting* cIPCtlrContinuousControllerSetting::CreateNewCopy() const
{
    return new cIPCtlrContinuousControllerSetting(*this);
}

void cIPCtlrContinuousControllerSetting::SetLengthAndPackMessage(cKVNetMessage& message) const
{
    // The length has to be set first, because PackMessage refuses a payload that does not cover 11
    // bytes from the position.
    message.SetLength(cMessageSize);
    UWORD position = 0;
    PackMessage(message, position);
}

bool cIPCtlrContinuousControllerSetting::PackMessage(cKVNetMessage& message, UWORD& position) const
{
    if (!message.Covers(position, cMessageSize))
    {
        KV_ERR("Knob setting does not fit at %d of a payload of %d bytes", position, message.mLength);
        return false;
    }
    cKVNetWriter writer(message.Data() + position, cMessageSize);
    // The flag goes last, so the first ten bytes have the layout of version 1: version, function,
    // two type and number pairs, two words (1 + 1 + 4 + 4 = 10).
    writer.Byte(cVersion);
    writer.Byte(static_cast<UBYTE>(mFunction));
    writer.Byte(static_cast<UBYTE>(mFirst.mType));
    writer.Byte(mFirst.mNumber);
    writer.Byte(static_cast<UBYTE>(mSecond.mType));
    writer.Byte(mSecond.mNumber);
    writer.Word(mMinimum);
    writer.Word(mMaximum);
    writer.Byte(mFlag ? 1 : 0);
    position = static_cast<UWORD>(position + cMessageSize);
    return true;
}

bool cIPCtlrContinuousControllerSetting::WriteToBBSRAM(UBYTE* buffer, UWORD& position, UWORD length) const
{
    // The length is the room counted from position, not the size of the whole buffer.
    if (!buffer || length < cBBSRAMSize)
    {
        KV_ERR("Knob record of %d bytes is too small", length);
        return false;
    }
    UBYTE* record = buffer + position;
    // Clears the whole room but the position moves by 10 only: with a length of 16, bytes 10 to 15
    // stay zero and the caller must step over them itself.
    std::memset(record, 0, length);
    record[0] = static_cast<UBYTE>(mFunction);
    record[1] = static_cast<UBYTE>(mFirst.mType);
    record[2] = mFirst.mNumber;
    record[3] = static_cast<UBYTE>(mSecond.mType);
    record[4] = mSecond.mNumber;
    // The words in the host's byte order.
    std::memcpy(record + 5, &mMinimum, sizeof(UWORD));
    std::memcpy(record + 7, &mMaximum, sizeof(UWORD));
    record[9] = mFlag ? 1 : 0;
    position = static_cast<UWORD>(position + cBBSRAMSize);
    return true;
}

bool cIPCtlrContinuousControllerSetting::UsesFirstChannel(int function)
{
    // Relies on the enum's order: 1 to 11 is every function but the unused one.
    return function >= eIPCtlrCCInputLevel && function <= eIPCtlrCCGain;
}

bool cIPCtlrContinuousControllerSetting::UsesSecondChannel(int function)
{
    // The sends are 4 to 6 and 8 to 10; plain pan, 7, lies between them, so one range test would
    // not do.
    switch (function)
    {
    case eIPCtlrCCAuxSendLevel:
    case eIPCtlrCCFXSendLevel:
    case eIPCtlrCCMatrixSendLevel:
    case eIPCtlrCCAuxSendPan:
    case eIPCtlrCCFXSendPan:
    case eIPCtlrCCMatrixSendPan:
        return true;
    default:
        return false;
    }
}

bool cIPCtlrContinuousControllerSetting::IsLevelFunction(int function)
{
    return function >= eIPCtlrCCInputLevel && function <= eIPCtlrCCMatrixSendLevel;
}

cIPCtlrContinuousControllerSetting* cIPCtlrCCSettingUtility::FromKVNetMessage(const cKVNetMessage& message,
                                                                              UWORD& position)
{
    // One byte is enough to read the version, which decides how many more are needed; Complete
    // answers for the rest.
    if (!message.Covers(position, 1))
    {
        KV_ERR("Knob setting missing at %d of a payload of %d bytes", position, message.mLength);
        return nullptr;
    }
    cKVNetReader reader(message.Data() + position, message.mLength - position, &message);
    const UBYTE version = reader.Byte();
    if (version != 1 && version != cIPCtlrContinuousControllerSetting::cVersion)
    {
        KV_ERR("Invalid knob setting version: %d", version);
        return nullptr;
    }
    const UBYTE function = reader.Byte();
    const UBYTE firstType = reader.Byte();
    const UBYTE firstNumber = reader.Byte();
    const UBYTE secondType = reader.Byte();
    const UBYTE secondNumber = reader.Byte();
    const UWORD minimum = reader.Word();
    const UWORD maximum = reader.Word();
    bool flag = false;
    if (version == 1)
    {
        // An unknown function is traced, yet the setting is still built, with the flag off because
        // the number lies outside the level range.
        if (function >= cNumberOfIPCtlrCCFunctions)
            KV_ERR("Unknown CC function: %d", function);
        // Version 1 has no flag byte, so the function decides: an aux send level (4) gets true, a
        // pan (7) false.
        flag = cIPCtlrContinuousControllerSetting::IsLevelFunction(function);
    }
    else
    {
        flag = reader.Byte() != 0;
    }
    if (!reader.Complete("Knob setting"))
        return nullptr;
    // The offset is 10 after version 1 and 11 after version 2, so settings of both versions can
    // follow one another in a payload.
    position = static_cast<UWORD>(position + reader.Offset());
    return new cIPCtlrContinuousControllerSetting(
        static_cast<eIPCtlrContinuousControllerFunction>(function),
        sChannelStripKey(static_cast<eChannelStripType>(firstType), firstNumber),
        sChannelStripKey(static_cast<eChannelStripType>(secondType), secondNumber), minimum, maximum, flag);
}

cIPCtlrContinuousControllerSetting* cIPCtlrCCSettingUtility::FromWholeMessage(const cKVNetMessage& message)
{
    // An empty payload counts as version 0, which expects 11 bytes and is refused below. Version 3
    // with 11 bytes passes the length test and is refused by FromKVNetMessage.
    const UBYTE version = message.mLength > 0 ? message.GetDataBufferUBYTE(0) : 0;
    const UWORD expected = version == 1 ? cIPCtlrContinuousControllerSetting::cVersion1MessageSize
                                        : cIPCtlrContinuousControllerSetting::cMessageSize;
    if (message.mLength != expected)
    {
        KV_ERR("Knob setting message of %d bytes (version %d) refused", message.mLength, version);
        return nullptr;
    }
    UWORD position = 0;
    return FromKVNetMessage(message, position);
}

// The caller must supply ten readable bytes, as nothing is checked here. A record of zeros gives
// an unused function with the range 0 to 0, not the blank setting's 0 to 65535.
cIPCtlrContinuousControllerSetting* cIPCtlrCCSettingUtility::FromBBSRAM(const UBYTE* record)
{
    UWORD minimum = 0;
    UWORD maximum = 0;
    // Copied bytewise because the words lie at the odd offsets 5 and 7, where a direct UWORD read
    // could be misaligned.
    std::memcpy(&minimum, record + 5, sizeof(UWORD));
    std::memcpy(&maximum, record + 7, sizeof(UWORD));
    return new cIPCtlrContinuousControllerSetting(
        static_cast<eIPCtlrContinuousControllerFunction>(record[0]),
        sChannelStripKey(static_cast<eChannelStripType>(record[1]), record[2]),
        sChannelStripKey(static_cast<eChannelStripType>(record[3]), record[4]), minimum, maximum, record[9] != 0);
}
