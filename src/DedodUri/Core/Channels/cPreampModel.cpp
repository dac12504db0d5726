/*
 * Turns the stored preamp settings into coefficient words for a two-stage harmonic shaper and
 * sends them to the driver. A setting arrives by message through the parameter table, by a New...
 * call from the owner, or in a status record; it is written to battery-backed storage first, and
 * UpdatePreampModel then recalculates the whole set of words from there. The New... calls do not
 * inform subscribers, whereas messages, defaults and status records that change something do. The
 * stage 2 bias is refused when out of range, the harmonic gain is limited instead.
 */
#include "DedodUri/Core/Channels/cPreampModel.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Channels/cBlockParameterTable.h"
#include "DedodUri/Core/Channels/cPreampModelDriver.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"

#include <cmath>

namespace PreampModelTables
{
// One stage's shape: the amplitudes of the first to fourth harmonic and the stage gain.
struct sStage
{
    double mA;
    double mB;
    double mC;
    double mD;
};
// With no offset and a stage gain of 1 this gives x, x^2, x^3 and x^4 factors of -2.3, about 0,
// 3.6 and 0.4.
constexpr sStage cBright = {0.4, 0.2, 0.9, 0.05};
// The same sum gives -2.2, 5.4, 3.2 and -6.4, the largest factors of the four shapes and still
// inside the word's range of -8 to just under 8.
constexpr sStage cWarm = {0.2, -0.5, 0.8, -0.8};
constexpr sStage cInverting = {-0.999999, 0, 0, 0};
constexpr sStage cStraight = {0.999999, 0, 0, 0};
constexpr double cStraightGain = 0.5;
constexpr double cClip = 0.9;
// 28 fraction bits leave room for factors up to 8 in size, which the shapes need since theirs go
// well beyond 1.
constexpr double cUnityScale = 268435456.0; // 2^28

// One row for each bias from 0 to the highest, both included.
constexpr int cBiasSteps = cPreampModel::cHighestStage2Bias + 1;
// Stage-2 clip levels by bias: type 1 as (low, high), type 2 symmetric (+-).
struct sClipRow
{
    double mType1NormalLow;
    double mType1NormalHigh;
    double mType1HiDriveLow;
    double mType1HiDriveHigh;
    // The type 2 columns hold a magnitude; CalculateWords negates it for the low clip level.
    double mType2Normal;
    double mType2HiDrive;
};
// clang-format off
constexpr sClipRow cClipRows[cBiasSteps] = {
    // type 1 normal     type 1 hi drive     type 2  type 2 hi drive
    {-0.25,  0.25,       -0.25,  0.25,       0.25,   0.25},  // 0
    {-0.2,   0.25,       -0.2,   0.25,       0.2,    0.23},  // 1
    {-0.18,  0.25,       -0.15,  0.25,       0.18,   0.2},   // 2
    {-0.15,  0.25,       -0.13,  0.25,       0.15,   0.15},  // 3
    {-0.14,  0.25,       -0.11,  0.25,       0.14,   0.13},  // 4
    {-0.13,  0.25,       -0.1,   0.25,       0.13,   0.12},  // 5
    {-0.12,  0.25,       -0.09,  0.25,       0.12,   0.11},  // 6
    {-0.115, 0.25,       -0.08,  0.25,       0.115,  0.1},   // 7
    {-0.11,  0.25,       -0.07,  0.25,       0.11,   0.09},  // 8
    {-0.105, 0.25,       -0.065, 0.25,       0.105,  0.08},  // 9
    {-0.1,   0.25,       -0.06,  0.25,       0.1,    0.07},  // 10
    {-0.095, 0.25,       -0.055, 0.25,       0.095,  0.06},  // 11
    {-0.09,  0.24,       -0.05,  0.24,       0.09,   0.05},  // 12
    {-0.085, 0.23,       -0.045, 0.23,       0.085,  0.045}, // 13
    {-0.08,  0.22,       -0.04,  0.22,       0.08,   0.04},  // 14
    {-0.075, 0.21,       -0.035, 0.21,       0.075,  0.035}, // 15
    {-0.07,  0.2,        -0.03,  0.2,        0.07,   0.03},  // 16
    {-0.065, 0.2,        -0.025, 0.18,       0.065,  0.025}, // 17
    {-0.06,  0.2,        -0.02,  0.15,       0.06,   0.02},  // 18
    {-0.055, 0.2,        -0.015, 0.12,       0.055,  0.01},  // 19
    {-0.05,  0.2,        -0.01,  0.1,        0.05,   0.009}, // 20
    {-0.045, 0.1,        -0.009, 0.09,       0.045,  0.008}, // 21
    {-0.04,  0.15,       -0.008, 0.08,       0.04,   0.005}, // 22
};
// clang-format on

// Order in which every setting is told.
constexpr UWORD cInformOrder[] = {
    cPreampModel::P_MODE,
    cPreampModel::P_IN,
    cPreampModel::P_STAGE1_VALVE_TYPE,
    cPreampModel::P_STAGE2_VALVE_TYPE,
    cPreampModel::P_HI_DRIVE,
    cPreampModel::P_HARMONIC_GAIN,
    cPreampModel::P_STAGE2_BIAS,
    cPreampModel::P_HF,
    cPreampModel::P_OUT_TRIM,
};

// value x 2^28 truncated toward zero, held within the 32-bit word.
SLONG ToWord(double value)
{
    const double scaled = std::trunc(value * cUnityScale);
    // Limited before the cast, because converting a double that does not fit the integer type is
    // undefined. 0.5 becomes 134217728, while 8.0 would be 2^31 and is held at the top.
    if (scaled >= 2147483647.0)
        return 0x7FFFFFFF;
    // Written as a subtraction because the positive literal 0x80000000 does not fit a signed
    // 32-bit integer.
    if (scaled <= -2147483648.0)
        return -0x7FFFFFFF - 1;
    return static_cast<SLONG>(scaled);
}

SLONG Gain(SLONG gain)
{
    // The gain is cut to 16 bits here, so it must already lie within -32768..32767.
    return COEFF_LOOKUP.GetCoeff(static_cast<SWORD>(gain), 0, 0);
}

// The four words of a stage shape, without offset, the x term scaled by the stage gain.
void StageWords(SLONG (&words)[4], const sStage& stage, double gain)
{
    cPreampModel::CalculatePolyCoeffs(words[0], words[1], words[2], words[3], stage.mA, stage.mB, stage.mC, stage.mD, 0,
                                      gain);
}
}

struct sPreampModelParameters
{
    using tParameter = sBlockParameter<cPreampModel>;
    // The harmonic gain is the one row with its own receiver: an out-of-range value is limited and
    // stored, and the sender must then be told too, which ReceiveHarmonicGain takes care of.
    static constexpr tParameter cRows[cPreampModel::cNumberOfParameters] = {
        tParameter::Byte(cPreampModel::P_MODE, &cPreampModel::mMode).Apply(&cPreampModel::UpdatePreampModel),
        tParameter::Byte(cPreampModel::P_IN, &cPreampModel::mIn).Apply(&cPreampModel::UpdatePreampModel),
        tParameter::Byte(cPreampModel::P_STAGE1_VALVE_TYPE, &cPreampModel::mStage1ValveType)
            .Apply(&cPreampModel::UpdatePreampModel),
        tParameter::Word(cPreampModel::P_HARMONIC_GAIN, &cPreampModel::mHarmonicGain)
            .Receive(&cPreampModel::ReceiveHarmonicGain),
        tParameter::Byte(cPreampModel::P_STAGE2_VALVE_TYPE, &cPreampModel::mStage2ValveType)
            .Apply(&cPreampModel::UpdatePreampModel),
        tParameter::Byte(cPreampModel::P_HI_DRIVE, &cPreampModel::mHiDrive).Apply(&cPreampModel::UpdatePreampModel),
        // The bias indexes the 23-entry clip tables.
        tParameter::Word(cPreampModel::P_STAGE2_BIAS, &cPreampModel::mStage2Bias)
            .Range(0, cPreampModel::cHighestStage2Bias, "Stage 2 bias")
            .Apply(&cPreampModel::UpdatePreampModel),
        tParameter::Word(cPreampModel::P_HF, &cPreampModel::mHF).Apply(&cPreampModel::UpdatePreampModel),
        tParameter::Word(cPreampModel::P_OUT_TRIM, &cPreampModel::mOutTrim).Apply(&cPreampModel::UpdatePreampModel),
    };
    static const cBlockParameterTable<cPreampModel>& Table()
    {
        // Built on first use and shared by all preamp models; the rows hold member pointers, so
        // the object itself is passed in with each call.
        static const cBlockParameterTable<cPreampModel> table(
            cRows, {&cPreampModel::mChanged, &cPreampModel::InformOwn, nullptr, 0, "Preamp model"});
        return table;
    }
};

cPreampModel::cPreampModel(const char* name, cPreampModelDriver* driver, cNonVolatileStorageManager& storage)
    : cBlockAudioObject(name, cNumberOfParameters)
    , mDriver(driver)
{
    // Must come first, as everything after it reads or writes through the pointers set here.
    AllocateStorage(storage);
    bool valid = storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName());
    // Right sentinels do not prove that what lies between them is usable, so the ranged settings
    // are checked as well. The check is skipped when the sentinels are already wrong.
    if (valid && !StoredStateIsValid())
    {
        KV_ERR("%s - stored state is corrupt, defaults loaded", GetName());
        valid = false;
    }
    // Kept settings still have to be sent to the driver, hence the update in the first callback;
    // LoadDefaults in the second does its own update. The driver must therefore be usable during
    // construction.
    StartFromStorage(
        valid, mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, [this] { UpdatePreampModel(); },
        [this] { LoadDefaults(); });
}

cPreampModel::~cPreampModel()
{
    Unregister();
}

void cPreampModel::AllocateStorage(cNonVolatileStorageManager& storage)
{
    // This order is the storage layout and must not change, or kept settings would be read from
    // the wrong bytes. The settings lie in the same order as in the status record.
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mMode = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mIn = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mStage1ValveType = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mHarmonicGain = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStage2ValveType = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mHiDrive = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mStage2Bias = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mHF = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mOutTrim = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
}

bool cPreampModel::StoredStateIsValid() const
{
    // These two settings have limits. The others may hold anything: an unknown mode is treated as
    // out of circuit and an unknown stage 2 type as a straight stage.
    return *mStage2Bias <= cHighestStage2Bias && *mHarmonicGain >= cLowestHarmonicGain &&
           *mHarmonicGain <= cHighestHarmonicGain;
}

sPreampModelSettings cPreampModel::GetSettings() const
{
    // The values are matched to the struct's fields by position, so this order must follow its
    // declaration.
    return {*mMode,       *mIn, *mStage1ValveType, *mHarmonicGain, *mStage2ValveType, *mHiDrive,
            *mStage2Bias, *mHF, *mOutTrim};
}

// ---------------------------------------------------------------------------
// Coefficients

void cPreampModel::CalculatePolyCoeffs(SLONG& w0, SLONG& w1, SLONG& w2, SLONG& w3, double a, double b, double c,
                                       double d, double e, double f)
{
    using PreampModelTables::ToWord;
    // Expands a T1 + b T2 + c T3 + d T4, the Chebyshev polynomials taken at x - e, and collects
    // the factors of x, x^2, x^3 and x^4. Fed with a full-scale cosine, Tn yields its nth
    // harmonic, which is why a to d act as harmonic amplitudes. The constant term is dropped, and
    // f scales the x factor alone. With e = 0 the x factor is (a - 3c) f and the x^2 factor 2b -
    // 8d.
    w0 = ToWord(((12 * e * e - 3) * c + a - 4 * b * e + (16 * e - 32 * e * e * e) * d) * f);
    w1 = ToWord((48 * e * e - 8) * d + 2 * b - 12 * c * e);
    w2 = ToWord(4 * c - 32 * e * d);
    w3 = ToWord(8 * d);
}

// Works from its argument alone and touches neither storage nor driver, so it must cope with
// settings that were never checked.
sPreampModelWords cPreampModel::CalculateWords(const sPreampModelSettings& settings)
{
    using namespace PreampModelTables;
    // An unknown mode is traced and then takes the out-of-circuit branch below, because that
    // branch tests for anything but valve.
    if (settings.mMode != eModeNone && settings.mMode != eModeValve)
        KV_ERR("Unhandled Mode! %d", settings.mMode);
    sPreampModelWords w{};
    w.mStage2HiGain = Gain(0);
    if (settings.mMode != eModeValve || settings.mIn == 0)
    {
        // Out of circuit: the dry path at unity, the model silent.
        StageWords(w.mStage1, cStraight, cStraightGain);
        // Both stages still get a defined shape, a plain gain of about 0.5, although the output
        // trim of 0 keeps them from being heard.
        StageWords(w.mStage2, cStraight, cStraightGain);
        w.mClipHigh = ToWord(cClip);
        w.mClipLow = ToWord(-cClip);
        w.mStage1HiGain = Gain(0);
        w.mHarmonicGain = Gain(0);
        w.mHFTrim = Gain(0);
        w.mInTrim = Gain(0);
        w.mOutTrim = 0;
        return w;
    }

    // Both the harmonic gain word and the stage-1 gain follow the limited harmonic gain.
    UWORD harmonicWord = settings.mHarmonicGain;
    // The same limits as LimitedHarmonicGain, without a trace, so that this calculation holds for
    // any word passed in.
    if (harmonicWord < cLowestHarmonicGain)
        harmonicWord = cLowestHarmonicGain;
    if (harmonicWord > cHighestHarmonicGain)
        harmonicWord = cHighestHarmonicGain;
    const SLONG h = UWORDToGain(harmonicWord);
    // The reverse of the out-of-circuit case: the dry path is shut and the model is heard through
    // its output trim.
    w.mInTrim = 0;
    w.mOutTrim = Gain(UWORDToGain(settings.mOutTrim));
    w.mHarmonicGain = Gain(h);
    w.mHFTrim = Gain(UWORDToGain(settings.mHF));

    const bool bright = settings.mStage1ValveType != 0;
    const sStage& stage1 = bright ? cBright : cWarm;
    // Gains count 256 to the dB, as the divisor 5120 = 20 * 256 below shows. The stage gain falls
    // as the harmonic gain rises, with a further 1 dB taken off for the bright shape and 2 dB for
    // the warm one.
    const SLONG F = h + (bright ? 256 : 512);
    // With h at 0 the bright shape gets 10^(-256/5120) = 0.891 and the warm one 10^(-512/5120) =
    // 0.794. At +9 dB, h = 2304, the bright one gets 10^(-0.5) = 0.316.
    const double f1 = std::pow(10.0, static_cast<SWORD>(-F) / 5120.0);
    // 2304 is 9 dB on the same scale, given to the bright shape and not to the warm one.
    w.mStage1HiGain = Gain(bright ? 2304 : 0);
    StageWords(w.mStage1, stage1, f1);

    // The bias is kept within the tables when it is set; the bound here only
    // guards the tables against anything else.
    const int bias = settings.mStage2Bias <= cHighestStage2Bias ? settings.mStage2Bias : cHighestStage2Bias;
    const bool hiDrive = settings.mHiDrive != 0;
    // These starting values stand for a valve type the switch does not know. Type 0 replaces the
    // shape and gain but keeps the clip levels of +-0.9.
    sStage stage2 = cStraight;
    double f2 = cStraightGain;
    double clipLow = -cClip;
    double clipHigh = cClip;
    switch (settings.mStage2ValveType)
    {
    case 2:
        stage2 = cBright;
        f2 = 0.45;
        // Bias 10 with hi drive clips at +-0.07, without it at +-0.1.
        clipHigh = hiDrive ? cClipRows[bias].mType2HiDrive : cClipRows[bias].mType2Normal;
        clipLow = -clipHigh;
        break;
    case 1:
        stage2 = cWarm;
        f2 = 0.37;
        // Type 1 clips unevenly: bias 10 with hi drive gives -0.06 and 0.25. A higher bias mainly
        // draws the low side in.
        clipLow = hiDrive ? cClipRows[bias].mType1HiDriveLow : cClipRows[bias].mType1NormalLow;
        clipHigh = hiDrive ? cClipRows[bias].mType1HiDriveHigh : cClipRows[bias].mType1NormalHigh;
        break;
    case 0:
        stage2 = cInverting;
        f2 = 0.999999;
        break;
    default:
        break;
    }
    StageWords(w.mStage2, stage2, f2);
    w.mClipHigh = ToWord(clipHigh);
    w.mClipLow = ToWord(clipLow);
    return w;
}

void cPreampModel::UpdatePreampModel()
{
    // The whole set is sent after any change, because one setting can feed several words: the
    // harmonic gain sets both its own word and the x factor of stage 1.
    const sPreampModelWords w = CalculateWords(GetSettings());
    mDriver->ChangeStg1PolyCoeff(w.mStage1[0], w.mStage1[1], w.mStage1[2], w.mStage1[3]);
    mDriver->ChangeStg2PolyCoeff(w.mStage2[0], w.mStage2[1], w.mStage2[2], w.mStage2[3]);
    mDriver->ChangeHiGainStg1Coeff(w.mStage1HiGain);
    mDriver->ChangeHiGainStg2Coeff(w.mStage2HiGain);
    mDriver->ChangeHarmonicGainCoeff(w.mHarmonicGain);
    mDriver->ChangeStg1Clip(w.mClipHigh, w.mClipLow);
    mDriver->ChangeHFTrimCoeff(w.mHFTrim);
    mDriver->ChangeInTrimCoeff(w.mInTrim);
    mDriver->ChangeOutTrimCoeff(w.mOutTrim);
}

// ---------------------------------------------------------------------------
// Defaults

void cPreampModel::LoadSettingDefaults(UWORD harmonicGain)
{
    // The mode is left as it is. Callers must have settled it beforehand, since it is informed and
    // used for the coefficients below.
    mChanged = true;
    *mIn = 0;
    *mStage1ValveType = 0;
    *mHarmonicGain = harmonicGain;
    *mStage2ValveType = 0;
    *mHiDrive = 0;
    *mStage2Bias = 0;
    *mHF = GAIN_WORD_0DB;
    *mOutTrim = GAIN_WORD_0DB;
    InformObjectsOfNewSettings();
    UpdatePreampModel();
}

void cPreampModel::LoadDefaults()
{
    *mMode = eModeNone;
    // The mode has been set first because this call reads it back from storage.
    LoadSettingDefaults(GAIN_WORD_0DB);
}

void cPreampModel::LoadDefaultsByCurrentType()
{
    // Keeps a known mode and gives the other settings the defaults that belong to it. An unknown
    // one falls back to none, so the choice of harmonic gain below always has a valid mode.
    if (*mMode != eModeNone && *mMode != eModeValve)
    {
        KV_ERR("Unhandled PreampModel Type: %d", *mMode);
        *mMode = eModeNone;
    }
    LoadSettingDefaults(*mMode == eModeValve ? cValveHarmonicGain : GAIN_WORD_0DB);
}

void cPreampModel::Reset()
{
    // LoadDefaults alone leaves the safe flag standing; a reset clears it too.
    mSafe = false;
    LoadDefaults();
}

void cPreampModel::InformObjectsOfNewSettings()
{
    sPreampModelParameters::Table().Inform(*this, PreampModelTables::cInformOrder);
}

// ---------------------------------------------------------------------------
// The owner's settings

template<typename tValue>
void cPreampModel::NewSetting(tValue* setting, tValue value)
{
    // The setting points into battery-backed storage and must be written before the update, which
    // reads every setting back from there. Subscribers are not informed.
    mChanged = true;
    *setting = value;
    UpdatePreampModel();
}

void cPreampModel::NewMode(UBYTE mode)
{
    NewSetting(mMode, mode);
}

void cPreampModel::NewIn(UBYTE in)
{
    NewSetting(mIn, in);
}

void cPreampModel::NewStage1ValveType(UBYTE type)
{
    NewSetting(mStage1ValveType, type);
}

void cPreampModel::NewHarmonicGain(UWORD gain)
{
    // Limited before it is stored, so that StoredStateIsValid accepts the value at the next start.
    NewSetting(mHarmonicGain, LimitedHarmonicGain(gain));
}

void cPreampModel::NewStage2ValveType(UBYTE type)
{
    NewSetting(mStage2ValveType, type);
}

void cPreampModel::NewHiDrive(UBYTE hiDrive)
{
    NewSetting(mHiDrive, hiDrive);
}

void cPreampModel::NewStage2Bias(UWORD bias)
{
    // Refused rather than limited: the earlier bias stays in force and nothing is marked changed
    // or sent to the driver.
    if (bias > cHighestStage2Bias)
    {
        BlockParameters::TraceRefused(GetName(), "Stage 2 bias", bias);
        return;
    }
    NewSetting(mStage2Bias, bias);
}

void cPreampModel::NewHF(UWORD gain)
{
    NewSetting(mHF, gain);
}

void cPreampModel::NewOutTrim(UWORD gain)
{
    NewSetting(mOutTrim, gain);
}

// ---------------------------------------------------------------------------
// Messages

UWORD cPreampModel::LimitedHarmonicGain(UWORD word) const
{
    // Both limits are themselves allowed. A word outside them is traced and replaced by the nearer
    // limit.
    if (word >= cLowestHarmonicGain && word <= cHighestHarmonicGain)
        return word;
    const UWORD limited = word < cLowestHarmonicGain ? cLowestHarmonicGain : cHighestHarmonicGain;
    KV_ERR("%s - harmonic gain word 0x%04X outside -9..+9 dB, limited to 0x%04X", GetName(), unsigned(word),
           unsigned(limited));
    return limited;
}

void cPreampModel::ReceiveHarmonicGain(const cKVNetMessage& message, SLONG value)
{
    // The received value is kept apart from the limited one, because the comparison below decides
    // who has to be told.
    const UWORD limited = LimitedHarmonicGain(static_cast<UWORD>(value));
    *mHarmonicGain = limited;
    UpdatePreampModel();
    // A limited value is told to everyone, the sender too, so that no control shows another.
    if (limited != value)
        sPreampModelParameters::Table().Inform(*this, P_HARMONIC_GAIN);
    else
        InformOtherObjects(message);
}

bool cPreampModel::HandleParameter(const cKVNetMessage& message)
{
    return sPreampModelParameters::Table().Handle(*this, message);
}

void cPreampModel::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    AnswerNewObjectFromTable(sPreampModelParameters::Table(), connectionId, handle, destinationMethod, sourceMethod);
}

void cPreampModel::WriteStatus(cKVNetWriter& writer) const
{
    // The order and widths must match what SetStatus reads: 14 bytes, of which the first is the
    // version.
    writer.Byte(cStatusVersion);
    writer.Byte(*mMode);
    writer.Byte(*mIn);
    writer.Byte(*mStage1ValveType);
    writer.Word(*mHarmonicGain);
    writer.Byte(*mStage2ValveType);
    writer.Byte(*mHiDrive);
    writer.Word(*mStage2Bias);
    writer.Word(*mHF);
    writer.Word(*mOutTrim);
}

void cPreampModel::SetStatus(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE version = reader.Byte();
    // The version is checked before anything else is read, so a record of another layout is never
    // interpreted with this one.
    if (!reader.Complete(GetName()))
        return;
    if (version != cStatusVersion)
    {
        KV_ERR("%s - Unknown version: %d", GetName(), version);
        return;
    }
    sPreampModelSettings s;
    s.mMode = reader.Byte();
    s.mIn = reader.Byte();
    s.mStage1ValveType = reader.Byte();
    s.mHarmonicGain = reader.Word();
    s.mStage2ValveType = reader.Byte();
    s.mHiDrive = reader.Byte();
    s.mStage2Bias = reader.Word();
    s.mHF = reader.Word();
    s.mOutTrim = reader.Word();
    // The fields are collected in a local copy, so a record that is too short or holds a refused
    // bias leaves every stored setting untouched.
    if (!reader.Complete(GetName()))
        return;
    // A bias beyond the tables rejects the whole record, whereas a harmonic gain out of range is
    // merely limited.
    if (s.mStage2Bias > cHighestStage2Bias)
    {
        KV_ERR("%s - Stage 2 bias out of range = %d, record refused", GetName(), s.mStage2Bias);
        return;
    }
    // Limited before the comparison, so a record whose gain limits to the present value does not
    // count as a change.
    s.mHarmonicGain = LimitedHarmonicGain(s.mHarmonicGain);
    const sPreampModelSettings current = GetSettings();
    // Compared before the fields are overwritten; afterwards the old values would be gone.
    const bool changed = s.mMode != current.mMode || s.mIn != current.mIn ||
                         s.mStage1ValveType != current.mStage1ValveType || s.mHarmonicGain != current.mHarmonicGain ||
                         s.mStage2ValveType != current.mStage2ValveType || s.mHiDrive != current.mHiDrive ||
                         s.mStage2Bias != current.mStage2Bias || s.mHF != current.mHF || s.mOutTrim != current.mOutTrim;
    *mMode = s.mMode;
    *mIn = s.mIn;
    *mStage1ValveType = s.mStage1ValveType;
    *mHarmonicGain = s.mHarmonicGain;
    *mStage2ValveType = s.mStage2ValveType;
    *mHiDrive = s.mHiDrive;
    *mStage2Bias = s.mStage2Bias;
    *mHF = s.mHF;
    *mOutTrim = s.mOutTrim;
    // Recalling a record equal to the present settings sends nothing to subscribers or to the
    // driver.
    if (changed)
    {
        InformObjectsOfNewSettings();
        UpdatePreampModel();
    }
    mChanged = true;
}
