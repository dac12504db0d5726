/*
 * Holds a gate's settings in battery-backed storage and keeps the driver in step with them. A
 * parameter message goes through the parameter table, which stores the value and runs one of the
 * Send steps; a status record is unpacked by SetStatus, which compares and sends field by field.
 * Each time word has a derived value stored beside it, worked out again when the word arrives as a
 * parameter but taken from the record on a recall.
 */
#include "DedodUri/Core/Dynamics/cGate.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Dynamics/cCompressorCoefficients.h"
#include "DedodUri/Core/Dynamics/cGateDriver.h"
#include "DedodUri/Core/Dynamics/cGateParameters.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"

namespace
{
// Defaults of one type: threshold (1/256 dB) and the attack, hold and release words.
struct sGateTypeDefaults
{
    SWORD mThreshold;
    UWORD mAttack;
    UWORD mHold;
    UWORD mRelease;
};
// Indexed by the stored type, so the rows must stay in the order of the eGateType values.
constexpr sGateTypeDefaults cGateTypeDefaults[] = {
    {-9216, 12072, 31374, 28852}, // gate: -36 dB, 0.000106 s, 0.1844 s, 0.0696 s
    {-1792, 25625, 30428, 28714}, // ducker: -7 dB, 0.0200 s, 0.1280 s, 0.0660 s
};
constexpr SWORD cGateDefaultDepth = 5120; // 20 dB

// Order in which every setting is told after defaults.
constexpr UWORD cGateInformOrder[] = {
    cGate::P_TYPE,   cGate::P_ENABLE,  cGate::P_THRESHOLD, cGate::P_DEPTH,
    cGate::P_ATTACK, cGate::P_RELEASE, cGate::P_HOLD,
};
}

cGate::cGate(const char* name, cGateDriver* driver, cNonVolatileStorageManager& storage)
    : cBlockAudioObject(name, cNumberOfParameters)
    , mDriver(driver)
{
    // Comes first, because every setting is reached through a pointer into this storage.
    AllocateStorage(storage);
    const bool stored = storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName());
    // The driver creates this object inside its own constructor, after its processor and address
    // list are set, so the Change calls made from here already work.
    StartFromStorage(
        stored, mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, [this] { PushState(); },
        [this] { LoadDefaults(); });
}

cGate::~cGate()
{
    Unregister();
}

void cGate::AllocateStorage(cNonVolatileStorageManager& storage)
{
    // A request passes only a size, so a value is found again after a restart only while the order
    // and sizes of these calls stay the same.
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mType = static_cast<SLONG*>(storage.AllocateBBSRAM(sizeof(SLONG)));
    mThreshold = static_cast<SWORD*>(storage.AllocateBBSRAM(sizeof(SWORD)));
    mDepth = static_cast<SWORD*>(storage.AllocateBBSRAM(sizeof(SWORD)));
    mHoldWord = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mHoldSamples = static_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG)));
    mReleaseWord = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mReleaseCoefficient = static_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG)));
    mAttackWord = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mAttackCoefficient = static_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG)));
    mEnable = static_cast<UBYTE*>(storage.AllocateBBSRAM(2));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
}

ULONG cGate::TimeCoefficient(UWORD word)
{
    return cCompressorCoefficients::ExponentialTimeWord(UWORDToTime(word));
}

ULONG cGate::HoldSamples(UWORD word)
{
    return cCompressorCoefficients::SampleCount(UWORDToTime(word));
}

// ---------------------------------------------------------------------------
// Defaults

void cGate::LoadDefaults()
{
    *mType = eGateTypeGate;
    // The type has to be stored first, because it picks the row of defaults.
    LoadTypeDefaults();
}

void cGate::LoadDefaultsOfCurrentType()
{
    // Guards the table lookup in LoadTypeDefaults, which does no range check of its own. Any other
    // stored value is replaced by the gate type.
    if (*mType != eGateTypeGate && *mType != eGateTypeDucker)
    {
        KV_ERR("Unhandled Gate Type: %d", static_cast<int>(*mType));
        LoadDefaults();
        return;
    }
    LoadTypeDefaults();
}

void cGate::LoadTypeDefaults()
{
    mChanged = true;
    const sGateTypeDefaults& d = cGateTypeDefaults[*mType];
    *mThreshold = d.mThreshold;
    *mDepth = cGateDefaultDepth;
    *mAttackWord = d.mAttack;
    *mAttackCoefficient = TimeCoefficient(d.mAttack);
    *mHoldWord = d.mHold;
    *mHoldSamples = HoldSamples(d.mHold);
    *mReleaseWord = d.mRelease;
    *mReleaseCoefficient = TimeCoefficient(d.mRelease);
    *mEnable = 0;
    InformAllSettings();
    PushState();
}

void cGate::Reset()
{
    mSafe = false;
    LoadDefaults();
}

void cGate::InformAllSettings()
{
    sGateParameters::cTable.Inform(*this, cGateInformOrder);
}

void cGate::Inform(UWORD method)
{
    sGateParameters::cTable.Inform(*this, method);
}

// Sends the stored coefficients without working them out again, so values taken from a status
// record are still used after a restart.
void cGate::PushState()
{
    SendEnable();
    SendThreshold();
    SendDepth();
    mDriver->ChangeRelease(*mReleaseCoefficient);
    mDriver->ChangeAttack(*mAttackCoefficient);
    mDriver->ChangeHold(*mHoldSamples);
}

// ---------------------------------------------------------------------------
// Processor steps

void cGate::SendThreshold()
{
    // One word sets two levels in the driver: -9216 opens at -9216 - 7690 = -16906 and closes at
    // -9216 - 8458 = -17674, both in 1/256 dB.
    mDriver->ChangeThreshold(*mThreshold);
}

void cGate::SendDepth()
{
    // A gate gets the depth as its gain below the threshold, a ducker as its gain above; the other
    // gain is unity, which is why the type goes along.
    mDriver->ChangeDepth(static_cast<eGateType>(*mType), *mDepth);
}

// Only the word is new when this runs, so the coefficient is derived and stored before it is sent.
void cGate::SendAttack()
{
    *mAttackCoefficient = TimeCoefficient(*mAttackWord);
    mDriver->ChangeAttack(*mAttackCoefficient);
}

// mHoldSamples keeps the full count; the driver limits it to 0x0FFFFFFF and shifts it left by 4,
// so 1000 samples are written as 16000.
void cGate::SendHold()
{
    *mHoldSamples = HoldSamples(*mHoldWord);
    mDriver->ChangeHold(*mHoldSamples);
}

void cGate::SendRelease()
{
    *mReleaseCoefficient = TimeCoefficient(*mReleaseWord);
    mDriver->ChangeRelease(*mReleaseCoefficient);
}

void cGate::SendEnable()
{
    // True means the gate is working: ChangeBypass writes cUnity for true and 0 for false.
    mDriver->ChangeBypass(*mEnable != 0);
}

// ---------------------------------------------------------------------------
// Messages

bool cGate::HandleParameter(const cKVNetMessage& message)
{
    return sGateParameters::cTable.Handle(*this, message);
}

void cGate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    AnswerNewObjectFromTable(sGateParameters::cTable, connectionId, handle, destinationMethod, sourceMethod);
}

// ---------------------------------------------------------------------------
// Status record

void cGate::WriteStatus(cKVNetWriter& writer) const
{
    // SetStatus reads the fields in this same order. The sizes add up to cStatusLength:
    // 1+1+2+2+2+4+2+4+2+4+1 = 25.
    writer.Byte(cStatusVersion);
    writer.Byte(static_cast<UBYTE>(*mType));
    writer.SignedWord(*mThreshold);
    writer.SignedWord(*mDepth);
    writer.Word(*mHoldWord);
    writer.Long(*mHoldSamples);
    writer.Word(*mReleaseWord);
    writer.Long(*mReleaseCoefficient);
    writer.Word(*mAttackWord);
    writer.Long(*mAttackCoefficient);
    writer.Byte(BoolToUBYTE(*mEnable != 0));
}

void cGate::SetStatus(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE version = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    if (version != 1 && version != 2)
    {
        KV_ERR("Mismatched version numbers: %d", version);
        return;
    }
    const int length = version == 1 ? cStatusLengthVersion1 : cStatusLength;
    // The version byte is already read, so 24 bytes must follow in version 2 and 23 in version 1.
    // The check comes before any field is stored, so a short record changes nothing.
    reader.Require(length - 1);
    if (!reader.Complete(GetName()))
        return;
    // For version 1 no byte is read here, which keeps the reader aligned on the threshold.
    const SLONG type = version == 1 ? SLONG(eGateTypeGate) : reader.Byte();
    const SWORD threshold = reader.SignedWord();
    const SWORD depth = reader.SignedWord();
    const UWORD holdWord = reader.Word();
    const ULONG holdSamples = reader.Long();
    const UWORD releaseWord = reader.Word();
    const ULONG releaseCoefficient = reader.Long();
    const UWORD attackWord = reader.Word();
    const ULONG attackCoefficient = reader.Long();
    const bool enable = UBYTEToBool(reader.Byte());

    // The record's coefficients and hold length are taken as they stand.
    if (threshold != *mThreshold)
    {
        *mThreshold = threshold;
        SendThreshold();
        Inform(P_THRESHOLD);
    }
    // Both values are stored before SendDepth, which uses the two together; one call then covers a
    // change of either.
    if (type != *mType || depth != *mDepth)
    {
        *mType = type;
        *mDepth = depth;
        SendDepth();
        Inform(P_TYPE);
        Inform(P_DEPTH);
    }
    *mHoldSamples = holdSamples;
    if (holdWord != *mHoldWord)
    {
        *mHoldWord = holdWord;
        // Not SendHold, which would derive the count again from the word and overwrite the
        // record's value. Release and attack below are sent directly for the same reason.
        mDriver->ChangeHold(holdSamples);
        Inform(P_HOLD);
    }
    *mReleaseCoefficient = releaseCoefficient;
    if (releaseWord != *mReleaseWord)
    {
        *mReleaseWord = releaseWord;
        mDriver->ChangeRelease(releaseCoefficient);
        Inform(P_RELEASE);
    }
    *mAttackCoefficient = attackCoefficient;
    if (attackWord != *mAttackWord)
    {
        *mAttackWord = attackWord;
        mDriver->ChangeAttack(attackCoefficient);
        Inform(P_ATTACK);
    }
    if (enable != (*mEnable != 0))
    {
        *mEnable = BoolToUBYTE(enable);
        SendEnable();
        Inform(P_ENABLE);
    }
    mChanged = true;
}
