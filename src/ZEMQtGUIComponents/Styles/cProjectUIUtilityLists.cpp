// The channel-type names and the value-to-text lists of cProjectUIUtility:
// the fixed lists built once by Init and the lists that follow the engine's
// mixer and input configuration, rewritten in place by the two handlers.

#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "ZEMCommon/Audio/sAudioSource.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMQtGUIComponents/Styles/UITranslationContexts.h"
#include "ZEMCommon/Audio/sAudioTarget.h"

#include <QCoreApplication>

namespace UILists
{
const char* const cSource = "ZEMQtGUIComponents/ProjectUIUtility";
const char* const cChannelTypes = "Channel Types";
// Qt looks a translation up by context, source text and this comment together, so translations
// stored under the old wording are no longer found once it changes.
const char* const cStereoSeparatorComment =
    "Stereo channel separator - %1:Left channel number, %2:Right channel number";
const char* const cSideComment = "Channel name suffix";

constexpr int cInputs = 128;
constexpr int cMains = 6;
// The length of the number list shared by the strip types without a list of their own. A maximum
// in cMaximumChannels that is used with that list must not exceed it, or the descriptor would
// reach past the arrays.
constexpr int cChannelNumbers = 64;
constexpr int cStripTypes = 17;
// Tenths of a second from 0 to 2400 with both ends included, so the last entry is four minutes.
constexpr int cDelays = 2401;
constexpr int cRatios = 41;
constexpr int cWidths = 25;
constexpr int cStereoWidths = 101;
constexpr int cScenes = 500;

// The texts and values of every list: static storage for the whole run.
template<int tCount>
struct sListStorage
{
    // Entry i of the values belongs to entry i of the texts; a descriptor points at both arrays
    // and gives one count for them.
    UWORD mValues[tCount] = {};
    QString mTexts[tCount];
};

// The descriptors point straight into these arrays. The handlers can therefore change a text or
// value without making a new descriptor, and a pointer that a control already holds shows the new
// content.
struct sStorage
{
    sListStorage<cInputs> mDefault;
    sListStorage<64> mStereo;
    sListStorage<128> mExpStereo;
    sListStorage<16> mFXUnit;
    sListStorage<32> mFXUnitInput;
    sListStorage<32> mFXUnitOutput;
    sListStorage<16> mFXUnitOutputStereo;
    sListStorage<64> mDynamicsMono;
    sListStorage<32> mDynamicsStereo;
    sListStorage<8> mMuteGroup;
    sListStorage<cWidths> mPEQWidth;
    sListStorage<cDelays> mDelay;
    // The four ratio lists share one set of values, the indices 0 to 40; only their texts differ.
    // Several texts occur more than once in a table, so a text does not identify its index.
    UWORD mRatioValues[cRatios] = {};
    QString mRatioTexts[4][cRatios];
    sListStorage<cStereoWidths> mStereoWidth;
    sListStorage<cScenes> mScene;
    sListStorage<12> mMIDIChannel;

    sListStorage<cChannelNumbers> mChannelNumbers;
    sListStorage<cInputs> mInput;
    sListStorage<cInputs> mMonoInput;
    sListStorage<cMains> mMain;
    sListStorage<cMains> mMonoMain;
    // Both arrays are indexed by main number and read by the two description getters. For a stereo
    // pair this one tells left from right, while the type descriptions name the pair.
    QString mMainAudioDescriptions[cMains];
    QString mMainTypeDescriptions[cMains];
};

// Built at the first call and kept until the program ends, so the arrays outlive the descriptors
// that CleanUp deletes.
sStorage& Storage()
{
    static sStorage storage;
    return storage;
}

// The descriptors, made by Init and deleted by CleanUp.
enum eFixedList
{
    eListDefault,
    eListStereo,
    eListExpStereo,
    eListFXUnit,
    eListFXUnitInput,
    eListFXUnitOutput,
    eListFXUnitOutputStereo,
    eListDynamicsMono,
    eListDynamicsStereo,
    eListMuteGroup,
    eListPEQWidth,
    eListDelay,
    // The four ratio entries must stay next to each other and in the order of the tables in
    // cRatioTexts, because Init reaches them as eListRatioStandard + table.
    eListRatioStandard,
    eListRatio16T,
    eListRatio16TVU,
    eListRatioOpto,
    eListStereoWidth,
    eListScene,
    eListMIDIChannel,
    eListMonoInput,
    eListMonoMain,
    // Stays last, as it gives gLists its size. A new list needs an entry above it and a line in
    // Init; without that line its slot stays null.
    eNumberOfLists
};

// These arrays own their descriptors. The slots are null before Init and after CleanUp, and the
// getters pass that null on to their callers.
sRepresentedData* gLists[eNumberOfLists] = {};
sRepresentedData* gTypeLists[cStripTypes] = {};

// Indexed by eMainSuffix, so the two must keep the same order. The suffixes are shown as they
// stand, without translation.
const char* const cMainSuffixes[] = {"LR", "L", "R", "M", "Msum", "C", "LFE", "sLR", "sL", "sR"};
enum eMainSuffix
{
    eSuffixLR,
    eSuffixL,
    eSuffixR,
    eSuffixM,
    eSuffixMsum,
    eSuffixC,
    eSuffixLFE,
    eSuffixsLR,
    eSuffixsL,
    eSuffixsR
};

// The array size is fixed, so one text too many does not compile, but one too few leaves a null
// pointer and an entry with an empty text.
const char* const cPEQWidths[cWidths] = {"1.5", "1.4", "1.3", "1.2", "1.1", "1",    "0.95", "0.9",  "0.85",
                                         "0.8", "3/4", "0.7", "2/3", "0.6", "0.55", "0.5",  "0.45", "0.4",
                                         "1/3", "0.3", "1/4", "0.2", "1/6", "0.13", "1/9"};

// clang-format off
const char* const cRatioTexts[4][cRatios] = {
    // Standard
    {"1  : 1", "1.03 : 1", "1.05 : 1", "1.07 : 1", "1.1 : 1", "1.15 : 1", "1.2 : 1", "1.25 : 1", "1.3 : 1",
     "1.35 : 1", "1.4 : 1", "1.5 : 1", "1.6 : 1", "1.7 : 1", "1.8 : 1", "1.9 : 1", "2 : 1", "2.3 : 1", "2.5 : 1",
     "2.7 : 1", "3 : 1", "3.3 : 1", "3.5 : 1", "3.7 : 1", "4 : 1", "4.3 : 1", "4.5 : 1", "4.7 : 1", "5 : 1",
     "5.3 : 1", "5.5 : 1", "5.7 : 1", "6 : 1", "7 : 1", "8 : 1", "10 : 1", "12 : 1", "16 : 1", "20 : 1",
     "40 : 1", "Infinity"},
    // 16T
    {"1  : 1", "1.03 : 1", "1.05 : 1", "1.1 : 1", "1.2 : 1", "1.3 : 1", "1.5 : 1", "1.7 : 1", "2 : 1",
     "2.1 : 1", "2.3 : 1", "2.5 : 1", "2.6 : 1", "2.7 : 1", "2.85 : 1", "3 : 1", "3.1 : 1", "3.3 : 1", "3.5 : 1",
     "3.7 : 1", "4 : 1", "4.3 : 1", "4.5 : 1", "5 : 1", "5.5 : 1", "6 : 1", "7 : 1", "8 : 1", "10 : 1",
     "12 : 1", "16 : 1", "20 : 1", "Infinity", "Infinity", "-5 : 1", "-3.2 : 1", "-2 : 1", "-1.7 : 1",
     "-1.5 : 1", "-1.2 : 1", "-1 : 1"},
    // 16T VU
    {"1  : 1", "1.1 : 1", "1.25 : 1", "1.5 : 1", "1.6 : 1", "1.75 : 1", "2 : 1", "2.1 : 1", "2.3 : 1",
     "2.5 : 1", "2.6 : 1", "2.7 : 1", "2.85 : 1", "3 : 1", "3.1 : 1", "3.3 : 1", "3.5 : 1", "3.6 : 1", "3.7 : 1",
     "3.85 : 1", "4 : 1", "4.3 : 1", "4.5 : 1", "4.7 : 1", "5 : 1", "5.3 : 1", "5.5 : 1", "5.7 : 1", "6 : 1",
     "6.5 : 1", "7 : 1", "7.5 : 1", "8 : 1", "9 : 1", "10 : 1", "12 : 1", "16 : 1", "20 : 1", "30 : 1",
     "40 : 1", "Infinity"},
    // Opto
    {"1.2 : 1", "1.2 : 1", "1.2 : 1", "1.2 : 1", "1.2 : 1", "1.2 : 1", "1.2 : 1", "1.5 : 1", "1.5 : 1",
     "1.5 : 1", "1.5 : 1", "1.5 : 1", "1.5 : 1", "1.5 : 1", "2 : 1", "2 : 1", "2 : 1", "2 : 1", "2 : 1",
     "2 : 1", "3 : 1", "3 : 1", "3 : 1", "3 : 1", "3 : 1", "3 : 1", "3 : 1", "4 : 1", "4 : 1",
     "4 : 1", "4 : 1", "4 : 1", "4 : 1", "4 : 1", "6 : 1", "6 : 1", "6 : 1", "6 : 1", "6 : 1",
     "6 : 1", "10 : 1"},
};
// clang-format on

//                                          0  1    2   3   4   5   6   7   8  9  10  11  12  13  14 15 16
const UBYTE cMaximumChannels[cStripTypes] = {0, 128, 64, 32, 64, 32, 16, 16, 6, 0, 64, 32, 16, 24, 1, 1, 32};
// Indexed by strip type, in the same columns as cMaximumChannels above.
const UBYTE cDefaultColours[cStripTypes] = {0, 2, 4, 4, 6, 6, 6, 6, 3, 0, 5, 5, 2, 1, 1, 1, 7};

QString Number(int value)
{
    return QStringLiteral("%1").arg(value);
}

// Takes the left channel counted from 0 and shows both channels counted from 1: left = 4 gives
// "5/6". The format is translated, so a language can change the separator or the order.
QString StereoPairText(int left)
{
    return QCoreApplication::translate(UITr::cArgumentOrder, "%1/%2", cStereoSeparatorComment)
        .arg(left + 1)
        .arg(left + 2);
}

QString NoMonos()
{
    return QCoreApplication::translate(UITr::cCommon, "No Monos");
}

// Copies neither values nor texts: the arrays must live as long as the descriptor, and deleting
// the descriptor leaves them untouched. The caller owns the result.
sRepresentedData* MakeList(const UWORD* values, const QString* texts, int count)
{
    auto* list = new sRepresentedData;
    list->mValues = values;
    list->mTexts = texts;
    list->mCount = UWORD(count);
    return list;
}

template<int tCount>
sRepresentedData* MakeList(const sListStorage<tCount>& storage)
{
    return MakeList(storage.mValues, storage.mTexts, tCount);
}

// Calls value and text once for each index from 0 and overwrites the whole storage, which lets
// Init run again on storage already filled.
template<int tCount, typename tValue, typename tText>
void Fill(sListStorage<tCount>& storage, tValue value, tText text)
{
    for (int i = 0; i < tCount; ++i)
    {
        storage.mValues[i] = UWORD(value(i));
        storage.mTexts[i] = text(i);
    }
}

// The delay before an embedded recall: entry n is n tenths of a second; the
// value holds whole seconds in its high byte and 256ths in its low byte.
UWORD DelayValue(int n)
{
    // Entry 15 is 1.5 seconds: 1 * 256 + 0.5 * 256 = 384. The fraction is cut off, so entry 1
    // gives 25 and not 25.6. The largest, entry 2400, gives 240 * 256 = 61440.
    return UWORD(double((n / 10) * 256) + (double(n % 10) / 10.0) * 256.0);
}

QString DelayText(int n)
{
    // The remainder after whole minutes, with one decimal: entry 615 leaves 15 tenths, "1.5 s",
    // and the minutes put before it make "1 m 1.5 s". Entry 599 stays "59.9 s", entry 600 becomes
    // "1 m 0.0 s".
    const QString seconds = QStringLiteral("%1").arg(double(n % 600) / 10.0, 0, 'f', 1) + QLatin1Char(' ') +
                            QCoreApplication::translate(UITr::cUnits, "s", "Units: seconds");
    if (n < 600)
        return seconds;
    return Number(n / 600) + QLatin1Char(' ') + QCoreApplication::translate(UITr::cUnits, "m", "Units: minutes") +
           QLatin1Char(' ') + seconds;
}

void BuildFirstFixedLists(sStorage& s)
{
    Fill(
        s.mDefault, [](int i) { return i; }, [](int i) { return Number(i + 1); });
    // One entry for each pair, whose value is the left channel counted from 0: entry 2 has the
    // value 4 and the text "5/6".
    Fill(
        s.mStereo, [](int i) { return 2 * i; }, [](int i) { return StereoPairText(2 * i); });
    // One entry for each side, two to a pair: entries 0 and 1 read "1 L" and "1 R", entry 127
    // reads "64 R".
    Fill(
        s.mExpStereo, [](int i) { return i; },
        [](int i) {
            const QString side = (i % 2 == 0) ? QCoreApplication::translate(UITr::cCommon, "L", cSideComment)
                                              : QCoreApplication::translate(UITr::cCommon, "R", cSideComment);
            return QStringLiteral("%1 %2").arg(i / 2 + 1).arg(side);
        });
}

QString FXUnitText(const char* format, int unit, int first)
{
    return QCoreApplication::translate(UITr::cCommon, format).arg(unit).arg(first);
}

void BuildRemainingFixedLists(sStorage& s)
{
    Fill(
        s.mFXUnit, [](int i) { return i; }, [](int i) { return Number(i + 1); });
    // Two entries for each unit: entry 3 gives 3 / 2 + 1 = 2 and 3 % 2 + 1 = 2, so unit 2 with
    // input 2. The mono outputs below count the same way.
    Fill(
        s.mFXUnitInput, [](int i) { return i; },
        [](int i) { return FXUnitText("FX Unit %1\nIP %2", i / 2 + 1, i % 2 + 1); });
    Fill(
        s.mFXUnitOutput, [](int i) { return i; },
        [](int i) { return FXUnitText("FX Unit %1\nOP %2", i / 2 + 1, i % 2 + 1); });
    // One entry for each unit, whose value is the first of its two outputs in the mono output
    // list: entry 1 has the value 2 and reads unit 2 with outputs 1/2.
    Fill(
        s.mFXUnitOutputStereo, [](int i) { return 2 * i; },
        [](int i) {
            return QCoreApplication::translate(UITr::cCommon, "FX Unit %1\nOP %2/%3").arg(i + 1).arg(1).arg(2);
        });
    Fill(
        s.mDynamicsMono, [](int i) { return i; }, [](int i) { return Number(i + 1); });
    Fill(
        s.mDynamicsStereo, [](int i) { return 2 * i; },
        [](int i) { return QStringLiteral("%1/%2").arg(2 * i + 1).arg(2 * i + 2); });
    // The values start at 24 while the texts start at 1: the first entry is 24 shown as "1", the
    // last 31 shown as "8". An entry's index can't stand in for its value here.
    Fill(
        s.mMuteGroup, [](int i) { return 24 + i; }, [](int i) { return Number(i + 1); });
    Fill(
        s.mPEQWidth, [](int i) { return i; }, [](int i) { return QString::fromLatin1(cPEQWidths[i]); });
    Fill(s.mDelay, DelayValue, DelayText);
    for (int i = 0; i < cRatios; ++i)
    {
        s.mRatioValues[i] = UWORD(i);
        for (int table = 0; table < 4; ++table)
            s.mRatioTexts[table][i] = QString::fromLatin1(cRatioTexts[table][i]);
    }
    Fill(
        s.mStereoWidth, [](int i) { return i; },
        [](int i) {
            if (i == 0)
                return QStringLiteral("Mono");
            if (i == cStereoWidths - 1)
                return QStringLiteral("Stereo");
            // The last percent sign has no digit after it, so arg() leaves it in the text: entry
            // 50 reads "50%". The two ends show words instead of 0% and 100%.
            return QStringLiteral("%1%").arg(i);
        });
    Fill(
        s.mScene, [](int i) { return i; }, [](int i) { return Number(i + 1); });
    // Each entry names a run of five channels by its first and last: entry 0 reads "1 to 5", entry
    // 11 "12 to 16".
    Fill(
        s.mMIDIChannel, [](int i) { return i; },
        [](int i) { return QStringLiteral("%1 to %2").arg(i + 1).arg(i + 5); });
}

// Gives each main its plain number and "Main n" in both descriptions. This is the state that
// ApplyMainMixMode builds on, and the one that stays for mains it doesn't name.
void ResetMains(sStorage& s)
{
    for (int n = 0; n < cMains; ++n)
    {
        s.mMain.mValues[n] = UWORD(n);
        s.mMain.mTexts[n] = Number(n + 1);
        s.mMainAudioDescriptions[n] = QStringLiteral("Main %1").arg(n + 1);
        s.mMainTypeDescriptions[n] = s.mMainAudioDescriptions[n];
    }
}

// Main n as main-list entry shown by the strip's suffix, with its own side in
// the audio description.
void SetMain(sStorage& s, int n, int value, eMainSuffix strip, eMainSuffix side)
{
    // Two mains given the same value share one strip. For the right side of a stereo pair, n = 1
    // with value 0 gives the text "1 (LR)", the audio description "Main (R)" and the type
    // description "Main (LR)".
    s.mMain.mValues[n] = UWORD(value);
    s.mMain.mTexts[n] = QStringLiteral("%1 (%2)").arg(value + 1).arg(QLatin1String(cMainSuffixes[strip]));
    s.mMainAudioDescriptions[n] = QStringLiteral("Main (%1)").arg(QLatin1String(cMainSuffixes[side]));
    s.mMainTypeDescriptions[n] = QStringLiteral("Main (%1)").arg(QLatin1String(cMainSuffixes[strip]));
}

// Expects the mains to be freshly reset by ResetMains, since it writes only those the mode names.
// With no main mix or an unknown mode it writes nothing, and the plain numbers remain.
void ApplyMainMixMode(sStorage& s, const sMixerConfigurationSettings& mixer)
{
    const int mode = int(mixer.mMainMixMode);
    if (mode == eMainMixNone)
        return;
    if (mode > eMainMix51Surround)
    {
        DebugErrTrace(cSource, __LINE__, "static void cProjectUIUtility::MixerConfigurationChanged()",
                      "Unknown Main Mix Mode %d", mode);
        return;
    }
    // In stereo, mains 0 and 1 both become entry 0 and show the LR strip; otherwise each keeps its
    // own entry and side.
    const bool stereo = mixer.mMainLRStereo;
    SetMain(s, 0, 0, stereo ? eSuffixLR : eSuffixL, eSuffixL);
    SetMain(s, 1, stereo ? 0 : 1, stereo ? eSuffixLR : eSuffixR, eSuffixR);
    if (mode == eMainMixLRMsum)
        SetMain(s, 2, 2, eSuffixMsum, eSuffixMsum);
    else if (mode == eMainMixLRM)
        SetMain(s, 2, 2, eSuffixM, eSuffixM);
    else if (mode == eMainMixLCR || mode == eMainMix51Surround)
        SetMain(s, 2, 2, eSuffixC, eSuffixC);
    // Only the 5.1 mode goes on to mains 3 to 5. Its surround pair follows the same stereo flag as
    // left and right: in stereo, mains 4 and 5 both become entry 4, shown as "5 (sLR)".
    if (mode != eMainMix51Surround)
        return;
    SetMain(s, 3, 3, eSuffixLFE, eSuffixLFE);
    SetMain(s, 4, 4, stereo ? eSuffixsLR : eSuffixsL, eSuffixsL);
    SetMain(s, 5, stereo ? 4 : 5, stereo ? eSuffixsLR : eSuffixsR, eSuffixsR);
}

// Entry i of a mono list stands for the nearest mono entry at or below it, or
// for the first mono entry when none lies below.
template<int tCount, typename tIsMono, typename tText>
void FillMonoList(sListStorage<tCount>& mono, tIsMono isMono, tText text)
{
    // Finds the first mono entry before anything is written, because the stereo entries ahead of
    // it need it too. A result still at -1 means there is none.
    int current = -1;
    for (int i = 0; i < tCount && current < 0; ++i)
        if (isMono(i))
            current = i;
    if (current < 0)
    {
        for (int i = 0; i < tCount; ++i)
        {
            // Without a mono entry the list keeps its length, and each entry has the value 0 and
            // the text that says so.
            mono.mValues[i] = 0;
            mono.mTexts[i] = NoMonos();
        }
        return;
    }
    for (int i = 0; i < tCount; ++i)
    {
        // With inputs 1/2 and 5/6 stereo and the rest mono, entries 0 and 1 take 2, entries 2 and
        // 3 keep their own, entries 4 and 5 take 3, and entry 6 is its own again.
        if (isMono(i))
            current = i;
        mono.mValues[i] = UWORD(current);
        mono.mTexts[i] = text(current);
    }
}

// The engine discovery's published copy: read without the dispatch lock, so
// that the GUI thread never waits while the message-pump thread delivers a
// configuration to the engine and the surface.
class cDiscoveryConfigurationSource : public iProjectUIConfigurationSource
{
public:
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        return cDiscovery::Instance()->GetPublishedMixerConfiguration(settings);
    }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        return cDiscovery::Instance()->GetPublishedInputConfiguration(settings);
    }
};

// Not owned: nothing here deletes it, so whoever sets a source must keep it alive until it is
// replaced. Null selects the engine discovery.
const iProjectUIConfigurationSource* gSource = nullptr;

const iProjectUIConfigurationSource& Source()
{
    static const cDiscoveryConfigurationSource discovery;
    return gSource != nullptr ? *gSource : discovery;
}

// The current mixer configuration; the empty one (no buses, no mains) while
// the engine is not known.
sMixerConfigurationSettings CurrentMixer()
{
    sMixerConfigurationSettings mixer;
    // Anything a failed read may have written is dropped, so callers see either a full
    // configuration or the empty one.
    if (!Source().GetMixerConfiguration(mixer))
        mixer = sMixerConfigurationSettings();
    return mixer;
}

const sRepresentedData* Fixed(eFixedList list)
{
    return gLists[list];
}

struct sTypeName
{
    const char* mFull;
    const char* mShort;
    // 1 mono, 2 stereo, 0 neither: which full prefix the type takes.
    int mForm;
    // Whether the short name can take the short stereo prefix. It is a flag of its own because
    // mForm doesn't settle it: the stereo IEM type has a full prefix but none on its short name.
    bool mShortPrefix;
};

// The names are source texts, not yet translated; the two name getters look them up under
// cChannelTypes. A new name needs an entry in that context to appear translated.
sTypeName TypeName(eChannelStripType type)
{
    switch (type)
    {
    case eChannelStripInput:
        return {"Input", "Ip", 0, false};
    case eChannelStripMonoGroup:
        return {"Group", "Grp", 1, false};
    case eChannelStripStereoGroup:
        return {"Group", "Grp", 2, true};
    case eChannelStripMonoAux:
        return {"Aux", "Aux", 1, false};
    case eChannelStripStereoAux:
        return {"Aux", "Aux", 2, true};
    case eChannelStripMonoFXSend:
        return {"FX Send", "FX", 1, false};
    case eChannelStripStereoFXSend:
        return {"FX Send", "FX", 2, true};
    case eChannelStripMain:
        return {"Main", "Main", 0, false};
    case eChannelStripMonoMatrix:
        return {"Matrix", "Mtx", 1, false};
    case eChannelStripStereoMatrix:
        return {"Matrix", "Mtx", 2, true};
    case eChannelStripFXReturn:
        return {"FX Return", "FXRet", 0, false};
    case eChannelStripDCA:
        return {"DCA", "DCA", 0, false};
    case eChannelStripMonoWedge:
        return {"Wedge", "PAFL", 1, false};
    case eChannelStripStereoIEM:
        return {"IEM", "PAFL", 2, false};
    case eChannelStripMIDI:
        return {"MIDI", "MIDI", 0, false};
    default:
        return {"Unused", "", 0, false};
    }
}

// Guards the arrays indexed by strip type. It takes an int so that a negative value is turned away
// as well.
bool KnownStripType(int type)
{
    return type >= 0 && type < cStripTypes;
}
} // namespace UILists

// Affects the next read only: the lists keep their content until the handlers are called again.
void cProjectUIUtility::SetConfigurationSource(const iProjectUIConfigurationSource* source)
{
    UILists::gSource = source;
}

const iProjectUIConfigurationSource& cProjectUIUtility::GetConfigurationSource()
{
    return UILists::Source();
}

// Fills the storage, then makes the descriptors. It doesn't read the engine's configuration:
// inputs and mains start as plain mono numbers until the two handlers run. The translated texts
// are fixed here, so translators must be installed first, and a later change of language doesn't
// reach these lists by itself.
void cProjectUIUtility::Init()
{
    UILists::sStorage& s = UILists::Storage();
    UILists::BuildFirstFixedLists(s);
    UILists::Fill(
        s.mChannelNumbers, [](int i) { return i; }, [](int i) { return UILists::Number(i + 1); });
    UILists::Fill(
        s.mInput, [](int i) { return i; }, [](int i) { return UILists::Number(i + 1); });
    UILists::Fill(
        s.mMonoInput, [](int i) { return i; }, [](int i) { return UILists::Number(i + 1); });
    UILists::ResetMains(s);
    for (int n = 0; n < UILists::cMains; ++n)
    {
        // Matches the plain numbers just written by ResetMains: at this point each main counts as
        // mono and stands for itself.
        s.mMonoMain.mValues[n] = UWORD(n);
        s.mMonoMain.mTexts[n] = UILists::Number(n + 1);
    }

    // Deletes the descriptors of an earlier Init, which would leak when the slots are written
    // below. Pointers handed out before then are no longer valid, so users must fetch their lists
    // again.
    CleanUp();
    for (int type = 0; type < UILists::cStripTypes; ++type)
    {
        // Inputs and mains have storage of their own because the handlers rewrite it. The other
        // types share one list of numbers and differ only in how much of it they show. Type 9 gets
        // no descriptor, so its slot stays null.
        if (type == eChannelStripInput)
            UILists::gTypeLists[type] = UILists::MakeList(s.mInput);
        else if (type == eChannelStripMain)
            UILists::gTypeLists[type] = UILists::MakeList(s.mMain);
        else if (type != 9)
            UILists::gTypeLists[type] =
                UILists::MakeList(s.mChannelNumbers.mValues, s.mChannelNumbers.mTexts, UILists::cMaximumChannels[type]);
    }

    UILists::BuildRemainingFixedLists(s);
    UILists::gLists[UILists::eListDefault] = UILists::MakeList(s.mDefault);
    UILists::gLists[UILists::eListStereo] = UILists::MakeList(s.mStereo);
    UILists::gLists[UILists::eListExpStereo] = UILists::MakeList(s.mExpStereo);
    UILists::gLists[UILists::eListFXUnit] = UILists::MakeList(s.mFXUnit);
    UILists::gLists[UILists::eListFXUnitInput] = UILists::MakeList(s.mFXUnitInput);
    UILists::gLists[UILists::eListFXUnitOutput] = UILists::MakeList(s.mFXUnitOutput);
    UILists::gLists[UILists::eListFXUnitOutputStereo] = UILists::MakeList(s.mFXUnitOutputStereo);
    UILists::gLists[UILists::eListDynamicsMono] = UILists::MakeList(s.mDynamicsMono);
    UILists::gLists[UILists::eListDynamicsStereo] = UILists::MakeList(s.mDynamicsStereo);
    UILists::gLists[UILists::eListMuteGroup] = UILists::MakeList(s.mMuteGroup);
    UILists::gLists[UILists::eListPEQWidth] = UILists::MakeList(s.mPEQWidth);
    UILists::gLists[UILists::eListDelay] = UILists::MakeList(s.mDelay);
    // The loop index picks both the text table and the slot, so each table lands in the entry that
    // belongs to it.
    for (int table = 0; table < 4; ++table)
        UILists::gLists[UILists::eListRatioStandard + table] =
            UILists::MakeList(s.mRatioValues, s.mRatioTexts[table], UILists::cRatios);
    UILists::gLists[UILists::eListStereoWidth] = UILists::MakeList(s.mStereoWidth);
    UILists::gLists[UILists::eListScene] = UILists::MakeList(s.mScene);
    UILists::gLists[UILists::eListMIDIChannel] = UILists::MakeList(s.mMIDIChannel);
    UILists::gLists[UILists::eListMonoInput] = UILists::MakeList(s.mMonoInput);
    UILists::gLists[UILists::eListMonoMain] = UILists::MakeList(s.mMonoMain);
}

// Frees the descriptors but not the storage. Setting the slots to null makes a second call
// harmless and lets the getters return null instead of a stale pointer.
void cProjectUIUtility::CleanUp()
{
    for (sRepresentedData*& list : UILists::gLists)
    {
        delete list;
        list = nullptr;
    }
    for (sRepresentedData*& list : UILists::gTypeLists)
    {
        delete list;
        list = nullptr;
    }
}

// Rewrites the input and mono input lists in place. When the configuration can't be read, it
// returns before writing anything, so the two lists still agree with each other.
void cProjectUIUtility::InputConfigurationChanged()
{
    sInputConfigurationSettings input;
    if (!UILists::Source().GetInputConfiguration(input))
    {
        DebugErrTrace(UILists::cSource, __LINE__, "static void cProjectUIUtility::InputConfigurationChanged()",
                      "No engine discovery object: the input lists are kept");
        return;
    }
    UILists::sStorage& s = UILists::Storage();
    for (int i = 0; i < UILists::cInputs; ++i)
    {
        // Both channels of a stereo pair become the same entry: channels 4 and 5 are pair 2, and
        // each gets the value 4 and the text "5/6". The list keeps one entry for each channel, so
        // it can still be indexed by channel.
        if (input.mPairIsStereo[i / 2] != 0)
        {
            const int left = i - (i % 2);
            s.mInput.mValues[i] = UWORD(left);
            s.mInput.mTexts[i] = UILists::StereoPairText(left);
        }
        else
        {
            s.mInput.mValues[i] = UWORD(i);
            s.mInput.mTexts[i] = UILists::Number(i + 1);
        }
    }
    // A stereo channel maps to a mono neighbour here, so an entry's value can differ from its
    // index.
    UILists::FillMonoList(
        s.mMonoInput, [&input](int i) { return input.mPairIsStereo[i / 2] == 0; },
        [](int current) { return UILists::Number(current + 1); });
}

// Rebuilds the mains in three steps whose order matters: the reset clears the names of the former
// mode, the mode then names its mains, and the mono list last copies the finished texts.
void cProjectUIUtility::MixerConfigurationChanged()
{
    sMixerConfigurationSettings mixer;
    if (!UILists::Source().GetMixerConfiguration(mixer))
    {
        DebugErrTrace(UILists::cSource, __LINE__, "static void cProjectUIUtility::MixerConfigurationChanged()",
                      "No engine discovery object: the main lists are kept");
        return;
    }
    UILists::sStorage& s = UILists::Storage();
    UILists::ResetMains(s);
    UILists::ApplyMainMixMode(s, mixer);
    UILists::FillMonoList(
        s.mMonoMain,
        [&mixer](int n) {
            // The validity test comes first, so a main the mode doesn't have is never looked up as
            // a mix channel. Such a main isn't mono either and takes the nearest mono main.
            return mixer.IsMainChannelStripNumberValid(UBYTE(n)) &&
                   !mixer.IsMixChannelStereo(mixer.GetNumberOfMixChannel(eChannelStripMain, UBYTE(n)));
        },
        [&s](int current) { return s.mMain.mTexts[current]; });
}

// Gives null for a type outside the table, for type 9, and for any type before Init or after
// CleanUp, so callers must check.
const sRepresentedData* cProjectUIUtility::GetRepresentedData(eChannelStripType type)
{
    return UILists::KnownStripType(type) ? UILists::gTypeLists[type] : nullptr;
}

const sRepresentedData* cProjectUIUtility::GetMonoInputRepresentedData()
{
    return UILists::Fixed(UILists::eListMonoInput);
}

const sRepresentedData* cProjectUIUtility::GetMonoMainRepresentedData()
{
    return UILists::Fixed(UILists::eListMonoMain);
}

QString cProjectUIUtility::GetMainChannelAudioDescription(UBYTE main)
{
    // main is unsigned, so the upper bound is the only test needed. A number of 6 or more is
    // traced and gets a placeholder text.
    if (main < UILists::cMains)
        return UILists::Storage().mMainAudioDescriptions[main];
    DebugErrTrace(UILists::cSource, __LINE__, "static QString cProjectUIUtility::GetMainChannelAudioDescription(UBYTE)",
                  "GetMainChannelAudioDescription out of range: %d", int(main));
    return QStringLiteral("Unknown Main");
}

QString cProjectUIUtility::GetMainChannelTypeDescription(UBYTE main)
{
    if (main < UILists::cMains)
        return UILists::Storage().mMainTypeDescriptions[main];
    DebugErrTrace(UILists::cSource, __LINE__, "static QString cProjectUIUtility::GetMainChannelTypeDescription(UBYTE)",
                  "GetMainChannelTypeDescription out of range: %d", int(main));
    return QStringLiteral("Unknown Main");
}

// With the prefix a mono group reads "Mono Group". Types with form 0, such as inputs and mains,
// ignore the request and give the bare name.
QString cProjectUIUtility::GetChannelTypeFullName(eChannelStripType type, bool prefix)
{
    const UILists::sTypeName name = UILists::TypeName(type);
    const QString full = QCoreApplication::translate(UILists::cChannelTypes, name.mFull);
    if (!prefix || name.mForm == 0)
        return full;
    const QString form = name.mForm == 1 ? GetChannelTypeFullMonoPrefix() : GetChannelTypeFullStereoPrefix();
    // The two-argument arg() fills both places in one pass, so a percent sign in a translated
    // prefix can't be taken for a place to fill. The translated format can also put the type
    // first.
    return QCoreApplication::translate(UITr::cArgumentOrder, "%1 %2", "%1:Stereo prefix, %2:Channel type")
        .arg(form, full);
}

QString cProjectUIUtility::GetChannelTypeShortName(eChannelStripType type, bool prefix)
{
    const UILists::sTypeName name = UILists::TypeName(type);
    const QString shortName = QCoreApplication::translate(UILists::cChannelTypes, name.mShort);
    // Only stereo groups, auxes, FX sends and matrices take the short prefix, as in "StGrp"; mono
    // types have no short prefix at all.
    if (!prefix || !name.mShortPrefix)
        return shortName;
    return QCoreApplication::translate(UITr::cArgumentOrder, "%1%2", "%1:Short stereo prefix, %2:Short channel type")
        .arg(GetChannelTypeShortStereoPrefix(), shortName);
}

QString cProjectUIUtility::GetChannelTypeFullMonoPrefix()
{
    return QCoreApplication::translate(UILists::cChannelTypes, "Mono");
}

QString cProjectUIUtility::GetChannelTypeFullStereoPrefix()
{
    return QCoreApplication::translate(UILists::cChannelTypes, "Stereo");
}

QString cProjectUIUtility::GetChannelTypeShortStereoPrefix()
{
    return QCoreApplication::translate(UILists::cChannelTypes, "St");
}

QString cProjectUIUtility::GetStereoSideSuffix(bool stereo, bool left)
{
    if (!stereo)
        return QString();
    return left ? QCoreApplication::translate(UITr::cCommon, "Left", UILists::cSideComment)
                : QCoreApplication::translate(UITr::cCommon, "Right", UILists::cSideComment);
}

UBYTE cProjectUIUtility::GetMaximumNumberOfChannelStripType(eChannelStripType type)
{
    // Type 9 has a column in the table but is reported like an unknown type, and both give 0.
    if (UILists::KnownStripType(type) && type != 9)
        return UILists::cMaximumChannels[type];
    DebugErrTrace(UILists::cSource, __LINE__,
                  "static UBYTE cProjectUIUtility::GetMaximumNumberOfChannelStripType(eChannelStripType)",
                  "Unhandled ChannelStripType:%d", int(type));
    return 0;
}

eLCDBacklightColours cProjectUIUtility::GetChannelStripDefaultColour(eChannelStripType type)
{
    // A type outside the table gets colour 0, without a trace.
    return static_cast<eLCDBacklightColours>(UILists::KnownStripType(type) ? UILists::cDefaultColours[type] : 0);
}

sChannelStripKey cProjectUIUtility::GetChannelStripKeyForAudioSource(sAudioSource source)
{
    const UWORD n = source.mSourceNumber;
    // A strip key holds its number in one byte, so just the low byte of the source number is kept.
    auto key = [](eChannelStripType type, UWORD number) { return sChannelStripKey(type, UBYTE(number & 0xFF)); };
    switch (source.mSourceType)
    {
    case eAudioSourceDirectOutput:
    case eAudioSourceInsertSend1:
    case eAudioSourceInsertSend2:
        return key(eChannelStripInput, n);
    case eAudioSourceMonoGroupOutput:
    case eAudioSourceMonoGroupInsertSend:
        return key(eChannelStripMonoGroup, n);
    case eAudioSourceStereoGroupOutput:
    case eAudioSourceStereoGroupInsertSend:
        // Stereo sources are numbered by side and strips by pair, so halving joins the two:
        // sources 4 and 5 both give stereo group 2. The stereo aux and matrix cases do the same.
        return key(eChannelStripStereoGroup, n / 2);
    case eAudioSourceMonoAuxOutput:
    case eAudioSourceMonoAuxInsertSend:
        return key(eChannelStripMonoAux, n);
    case eAudioSourceStereoAuxOutput:
    case eAudioSourceStereoAuxInsertSend:
        return key(eChannelStripStereoAux, n / 2);
    case eAudioSourceMainOutput:
    case eAudioSourceMainInsertSend:
    {
        const sMixerConfigurationSettings mixer = UILists::CurrentMixer();
        UWORD strip = n;
        // In stereo the right sides, mains 1 and 5, have no strip of their own and go to the
        // strips of their left sides, 0 and 4. A number beyond the configured mains is passed on
        // unchanged.
        if (n < mixer.GetNumberOfMainMixChannels() && mixer.mMainLRStereo)
        {
            if (n == 1)
                strip = 0;
            else if (n == 5)
                strip = 4;
        }
        return key(eChannelStripMain, strip);
    }
    case eAudioSourceMonoMatrixOutput:
    case eAudioSourceMonoMatrixInsertSend:
        return key(eChannelStripMonoMatrix, n);
    case eAudioSourceStereoMatrixOutput:
    case eAudioSourceStereoMatrixInsertSend:
        return key(eChannelStripStereoMatrix, n / 2);
    case eAudioSourceFXSend:
    {
        const sMixerConfigurationSettings mixer = UILists::CurrentMixer();
        const int fx = n & 0xFF;
        // FX sends share one run of numbers, mono first, then stereo. With 4 mono and 2 stereo
        // sends, source 3 is mono send 3, source 5 is stereo send 1, and source 6 gives the
        // default key. A stereo send takes one number here, so nothing is halved.
        if (fx < mixer.mNumberOfMonoFXSends)
            return key(eChannelStripMonoFXSend, UWORD(fx));
        if (fx < mixer.mNumberOfMonoFXSends + mixer.mNumberOfStereoFXSends)
            return key(eChannelStripStereoFXSend, UWORD(fx - mixer.mNumberOfMonoFXSends));
        return sChannelStripKey();
    }
    case eAudioSourceMonoWedgeOutput:
        // The source number is ignored for the wedge and the IEM: the key always names strip 0.
        return key(eChannelStripMonoWedge, 0);
    case eAudioSourceStereoIEMOutput:
        return key(eChannelStripStereoIEM, 0);
    default:
        return sChannelStripKey();
    }
}

sChannelStripKey cProjectUIUtility::GetChannelStripKeyForAudioTarget(sAudioTarget target)
{
    const UWORD n = target.mTargetNumber;
    auto key = [](eChannelStripType type, UWORD number) { return sChannelStripKey(type, UBYTE(number & 0xFF)); };
    // The type is compared as a plain number, and a value without a case gives the default key.
    switch (int(target.mTargetType))
    {
    case 8:
    case 9:
    case 10:
    case 11:
        return key(eChannelStripInput, n);
    case 12:
        // FX returns are the one target that is halved: targets 6 and 7 both give return 3. The
        // stereo buses below pass their number on as it is, unlike the stereo audio sources.
        return key(eChannelStripFXReturn, n / 2);
    case 13:
    case 23:
        return key(eChannelStripMonoGroup, n);
    case 14:
    case 15:
    case 24:
    case 25:
        return key(eChannelStripStereoGroup, n);
    case 16:
    case 26:
        return key(eChannelStripMonoAux, n);
    case 17:
    case 18:
    case 27:
    case 28:
        return key(eChannelStripStereoAux, n);
    case 19:
    case 29:
    {
        const sMixerConfigurationSettings mixer = UILists::CurrentMixer();
        // Goes from the main to its mix channel and back to a strip number, so the mixer
        // configuration itself decides which strip a main belongs to.
        const UBYTE mix = mixer.GetNumberOfMixChannel(eChannelStripMain, UBYTE(n & 0xFF));
        return key(eChannelStripMain, mixer.GetChannelStripTypeNumberFromMixNumber(mix));
    }
    case 20:
    case 30:
        return key(eChannelStripMonoMatrix, n);
    case 21:
    case 22:
    case 31:
    case 32:
        return key(eChannelStripStereoMatrix, n);
    default:
        return sChannelStripKey();
    }
}

// Buses and mains are checked against the configuration read at this call, so the answer can
// change with it. While the engine isn't known they all count as absent, whereas inputs depend
// only on their fixed number.
bool cProjectUIUtility::IsChannelStripKeyInCurrentConfig(sChannelStripKey key)
{
    switch (key.mType)
    {
    case eChannelStripNone:
        return false;
    case eChannelStripInput:
        return key.mNumber < UILists::cInputs;
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        return UILists::CurrentMixer().DoesMixChannelExist(key.mType, key.mNumber);
    case eChannelStripMain:
        return UILists::CurrentMixer().IsMainChannelStripNumberValid(key.mNumber);
    default:
        // The types not named above don't depend on the mixer configuration here, and their number
        // isn't checked.
        return true;
    }
}

// This getter and the fixed-list getters below return a descriptor that cProjectUIUtility owns:
// callers must not delete it or use it after CleanUp or another Init.
const sRepresentedData* cProjectUIUtility::GetDefaultRepresentedData()
{
    return UILists::Fixed(UILists::eListDefault);
}
const sRepresentedData* cProjectUIUtility::GetStereoRepresentedData()
{
    return UILists::Fixed(UILists::eListStereo);
}
const sRepresentedData* cProjectUIUtility::GetExpStereoRepresentedData()
{
    return UILists::Fixed(UILists::eListExpStereo);
}
const sRepresentedData* cProjectUIUtility::GetFXUnitRepresentedData()
{
    return UILists::Fixed(UILists::eListFXUnit);
}
const sRepresentedData* cProjectUIUtility::GetFXUnitInputRepresentedData()
{
    return UILists::Fixed(UILists::eListFXUnitInput);
}
const sRepresentedData* cProjectUIUtility::GetFXUnitOutputRepresentedData()
{
    return UILists::Fixed(UILists::eListFXUnitOutput);
}
const sRepresentedData* cProjectUIUtility::GetFXUnitOutputStereoRepresentedData()
{
    return UILists::Fixed(UILists::eListFXUnitOutputStereo);
}
const sRepresentedData* cProjectUIUtility::GetDynamicsUnitMonoRepresentedData()
{
    return UILists::Fixed(UILists::eListDynamicsMono);
}
const sRepresentedData* cProjectUIUtility::GetDynamicsUnitStereoRepresentedData()
{
    return UILists::Fixed(UILists::eListDynamicsStereo);
}
const sRepresentedData* cProjectUIUtility::GetMuteGroupChannelRepresentedData()
{
    // Look entries up by value here, as the values run from 24 to 31 and not from 0.
    return UILists::Fixed(UILists::eListMuteGroup);
}
const sRepresentedData* cProjectUIUtility::GetPEQWidthRepresentedData()
{
    return UILists::Fixed(UILists::eListPEQWidth);
}
const sRepresentedData* cProjectUIUtility::GetEmbeddedPatchRecallDelayRepresentedData()
{
    return UILists::Fixed(UILists::eListDelay);
}
const sRepresentedData* cProjectUIUtility::GetCompressorStandardRatioRepresentedData()
{
    return UILists::Fixed(UILists::eListRatioStandard);
}
const sRepresentedData* cProjectUIUtility::GetCompressor16TRatioRepresentedData()
{
    return UILists::Fixed(UILists::eListRatio16T);
}
const sRepresentedData* cProjectUIUtility::GetCompressor16TVURatioRepresentedData()
{
    return UILists::Fixed(UILists::eListRatio16TVU);
}
const sRepresentedData* cProjectUIUtility::GetCompressorOptoRatioRepresentedData()
{
    return UILists::Fixed(UILists::eListRatioOpto);
}
const sRepresentedData* cProjectUIUtility::GetCompressorRatioRepresentedData(eCompressType type)
{
    // Every type but 2, 3 and 4 falls back to the standard ratios, so an unknown type still gets a
    // usable list once Init has run.
    switch (static_cast<SLONG>(type))
    {
    case 2:
        return UILists::Fixed(UILists::eListRatioOpto);
    case 3:
        return UILists::Fixed(UILists::eListRatio16T);
    case 4:
        return UILists::Fixed(UILists::eListRatio16TVU);
    default:
        return UILists::Fixed(UILists::eListRatioStandard);
    }
}
const sRepresentedData* cProjectUIUtility::GetStereoWidthRepresentedData()
{
    return UILists::Fixed(UILists::eListStereoWidth);
}
const sRepresentedData* cProjectUIUtility::GetSceneNumberRepresentedData()
{
    return UILists::Fixed(UILists::eListScene);
}
const sRepresentedData* cProjectUIUtility::GetMIDIChannelRepresentedData()
{
    return UILists::Fixed(UILists::eListMIDIChannel);
}
