#include "DedodUri/Core/Processors/cFPGAMixer.h"

#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Hardware/cUSBDriverFDSP.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <algorithm>

cFPGAMixer::cFPGAMixer(cUSBDriverFDSP* driver, const iMixerConfigurationSource* source)
    : mDriver(driver)
    , mSource(source)
{
    std::fill(&mMixTypes[0][0], &mMixTypes[0][0] + cMaxRows * cSlotsPerRow, eMixEmptySlot);
    if (mDriver)
        mDriver->WriteMixerMicroCode();
    BuildFPGAMixConfig();
}

cFPGAMixer::~cFPGAMixer() = default;

eMixType cFPGAMixer::GetMixType(int row, int slot) const
{
    if (row < 0 || row >= cMaxRows || slot < 0 || slot >= cSlotsPerRow)
        return eMixEmptySlot;
    return mMixTypes[row][slot];
}

void cFPGAMixer::BuildFPGAMixConfig()
{
    const sMixerConfigurationSettings settings =
        mSource ? mSource->GetMixerConfiguration() : sMixerConfigurationSettings::Default();
    Layout(settings);
    SetMixerAddresses();
    ZeroMixMatrix();
    BuildFPGAProgramCode(settings);
    if (mDriver)
        mDriver->LoadDSPProgramCode(eFPGAMixer, mProgram);
}

void cFPGAMixer::Layout(const sMixerConfigurationSettings& s)
{
    mSlotCounter = 0;
    mCurrentRow = 0;
    mNumberOfMixChannels = 0;
    mProgramWordCount = 0;
    mLayoutFull = false;
    std::fill(&mMixTypes[0][0], &mMixTypes[0][0] + cMaxRows * cSlotsPerRow, eMixEmptySlot);

    for (int i = 0; i < s.mNumberOfMonoGroups; ++i)
        AssignMixChannel(eMixMonoGroup);
    CheckMonoMixTypeStereoAligned(s.mNumberOfMonoGroups);
    for (int i = 0; i < s.mNumberOfStereoGroups; ++i)
    {
        AssignMixChannel(eMixStereoGroupLeft);
        AssignMixChannel(eMixStereoGroupRight);
    }
    FinishMixType();

    for (int i = 0; i < s.mNumberOfMonoFXSends; ++i)
        AssignMixChannel(eMixMonoFXSend);
    CheckMonoMixTypeStereoAligned(s.mNumberOfMonoFXSends);
    for (int i = 0; i < s.mNumberOfMonoAuxes; ++i)
        AssignMixChannel(eMixMonoAux);
    CheckMonoMixTypeStereoAligned(s.mNumberOfMonoAuxes);
    for (int i = 0; i < s.mNumberOfStereoFXSends; ++i)
    {
        AssignMixChannel(eMixStereoFXSendLeft);
        AssignMixChannel(eMixStereoFXSendRight);
    }
    for (int i = 0; i < s.mNumberOfStereoAuxes; ++i)
    {
        AssignMixChannel(eMixStereoAuxLeft);
        AssignMixChannel(eMixStereoAuxRight);
    }
    FinishMixType();

    // Main buses by main mix mode, as data.
    static constexpr eMixType cMains[6][6] = {
        {},
        {eMixMainFirst, eMixMainSecond},
        {eMixMainFirst, eMixMainSecond, eMixMainMode2, eMixMainMode2},
        {eMixMainFirst, eMixMainSecond, eMixMainMode3, eMixMainMode3},
        {eMixMainFirst, eMixMainSecond, eMixMainMode4OrThird, eMixMainMode4OrThird},
        {eMixMainFirst, eMixMainSecond, eMixMainMode4OrThird, eMixMainFourth, eMixMainFifth, eMixMainSixth},
    };
    static constexpr int cMainCounts[6] = {0, 2, 4, 4, 4, 6};
    const int mode = s.mMainMixMode;
    if (mode >= 0 && mode < 6)
    {
        for (int i = 0; i < cMainCounts[mode]; ++i)
            AssignMixChannel(cMains[mode][i]);
    }
    else
    {
        KV_ERR("Unhandled main mix mode in FPGAMixer");
    }
    FinishMixType();

    for (int i = 0; i < s.mNumberOfPAFLs; ++i)
    {
        AssignMixChannel(eMixPAFLLeft);
        AssignMixChannel(eMixPAFLRight);
    }
    FinishMixType();

    for (int i = 0; i < s.mNumberOfMonoMatrices; ++i)
        AssignMixChannel(eMixMonoMatrix);
    CheckMonoMixTypeStereoAligned(s.mNumberOfMonoMatrices);
    for (int i = 0; i < s.mNumberOfStereoMatrices; ++i)
    {
        AssignMixChannel(eMixStereoMatrixLeft);
        AssignMixChannel(eMixStereoMatrixRight);
    }
    FinishMixType();

    mNumberOfRows = mCurrentRow;
}

void cFPGAMixer::AssignMixChannel(eMixType type)
{
    // A configuration beyond the mixer's 64 buses is refused here rather than
    // overrunning the layout tables.
    if (mNumberOfMixChannels >= cMaxMixChannels || mCurrentRow >= cMaxRows)
    {
        if (!mLayoutFull)
            KV_ERR("FDSP Mixer - more than %d mix channels in the configuration; the rest are not laid out",
                   cMaxMixChannels);
        mLayoutFull = true;
        return;
    }
    mMixTypes[mCurrentRow][mSlotCounter] = type;
    mMixRow[mNumberOfMixChannels] = mCurrentRow;
    mMixSlot[mNumberOfMixChannels] = mSlotCounter;
    ++mSlotCounter;
    ++mNumberOfMixChannels;
    if (mSlotCounter == cSlotsPerRow)
    {
        mSlotCounter = 0;
        ++mCurrentRow;
    }
}

void cFPGAMixer::FinishMixType()
{
    if (mSlotCounter != 0)
    {
        mSlotCounter = 0;
        ++mCurrentRow;
    }
}

void cFPGAMixer::CheckMonoMixTypeStereoAligned(UBYTE count)
{
    if (count & 1)
        KV_ERR("FDSP Mixer - Odd number of mono mix channels detected. This should not happen.");
}

void cFPGAMixer::SetMixerAddresses()
{
    const UWORD rows = mNumberOfRows;
    mInputDataBase = 0;
    mInputCoefficientBase = 0;
    mFXDataBase = 132;
    mFXCoefficientBase = static_cast<UWORD>(rows * 128);
    mListenSource3DataBase = 164;
    mMixOutputDataBase = 168;
    mMixToMixCoefficientBase = static_cast<UWORD>(rows * 160);
    mListenSource0DataBase = 128;
    mListenSource1DataBase = 232;
    mListenSource2DataBase = 236;
    mListenCoefficientBase = static_cast<UWORD>(mNumberOfMixChannels * rows + rows * 160);
}

void cFPGAMixer::WriteWord(UWORD address, ULONG word)
{
    if (mDriver)
        mDriver->SetDSPCommand(eFPGAMixer, address, &word, 1);
}

void cFPGAMixer::WriteZeroRow(UWORD coefficientRow)
{
    static constexpr ULONG cZeros[cSlotsPerRow] = {};
    if (mDriver)
        mDriver->SetDSPCommand(eFPGAMixer, static_cast<UWORD>(coefficientRow << mSlotAddressShift), cZeros,
                               cSlotsPerRow);
}

void cFPGAMixer::ZeroMixMatrix()
{
    const int rows = mNumberOfRows;
    const int mixes = mNumberOfMixChannels;
    for (int i = 0; i < cNumberOfInputs; ++i)
        for (int r = 0; r < rows; ++r)
            WriteZeroRow(static_cast<UWORD>(mInputCoefficientBase + i + 128 * r));
    for (int m = 0; m < mixes; ++m)
        for (int r = 0; r < rows; ++r)
            WriteZeroRow(static_cast<UWORD>(mMixToMixCoefficientBase + m + mixes * r));
    for (int f = 0; f < cNumberOfFXReturns; ++f)
        for (int r = 0; r < rows; ++r)
            WriteZeroRow(static_cast<UWORD>(mFXCoefficientBase + f + 32 * r));
    for (int k = 0; k < cNumberOfListenOutputs; ++k)
        for (int s = 0; s < cNumberOfListenSources; ++s)
            WriteZeroRow(static_cast<UWORD>(mListenCoefficientBase + k + 4 * s));
}

unsigned long long cFPGAMixer::TuvoWord(UWORD runMinusOne, UWORD dataAddress, UBYTE delay, UWORD coefficientRow,
                                        UBYTE outputSlot, eTuvoWordOpCode opCode)
{
    return (static_cast<unsigned long long>(opCode) & 0x7) |
           ((static_cast<unsigned long long>(runMinusOne) & 0x7F) << 3) |
           ((static_cast<unsigned long long>(dataAddress) & 0xFF) << 10) |
           ((static_cast<unsigned long long>(delay) & 0xF) << 18) |
           ((static_cast<unsigned long long>(coefficientRow) & 0xFFF) << 22) |
           ((static_cast<unsigned long long>(outputSlot) & 0x7) << 34);
}

void cFPGAMixer::BuildTuvoWord(UWORD runMinusOne, UWORD dataAddress, UBYTE delay, UWORD coefficientRow,
                               UBYTE outputSlot, eTuvoWordOpCode opCode)
{
    if (mProgramWordCount >= cProgramWords)
    {
        KV_ERR("FDSP Mixer - program longer than %d words", cProgramWords);
        return;
    }
    mProgram[mProgramWordCount++] = TuvoWord(runMinusOne, dataAddress, delay, coefficientRow, outputSlot, opCode);
}

void cFPGAMixer::BuildMixToMixProgramCode(UBYTE row, UBYTE count, eMixType sourceType, eMixType destination,
                                          UBYTE& index)
{
    const UBYTE delay = GetMixDelayCompensation(sourceType, destination);
    const UWORD mixes = mNumberOfMixChannels;
    if (count > 4)
    {
        BuildTuvoWord(static_cast<UWORD>(count - 1), static_cast<UWORD>(mMixOutputDataBase + index), delay,
                      static_cast<UWORD>(mMixToMixCoefficientBase + index + mixes * row), 0, eTuvoMultiplyAccumulate);
        index = static_cast<UBYTE>(index + count);
        return;
    }
    for (int i = 0; i < count; ++i)
    {
        BuildTuvoWord(0, static_cast<UWORD>(mMixOutputDataBase + index), delay,
                      static_cast<UWORD>(mMixToMixCoefficientBase + index + mixes * row), 0, eTuvoMultiplyAccumulate);
        ++index;
    }
}

void cFPGAMixer::BuildFPGAProgramCode(const sMixerConfigurationSettings& s)
{
    std::fill(mProgram, mProgram + cProgramWords, 0ULL);
    mProgramWordCount = 0;
    const int rows = mNumberOfRows;
    const UBYTE groups = static_cast<UBYTE>(s.mNumberOfMonoGroups + 2 * s.mNumberOfStereoGroups);
    const UBYTE sendsAndAuxes = static_cast<UBYTE>(s.mNumberOfMonoFXSends + s.mNumberOfMonoAuxes +
                                                   2 * (s.mNumberOfStereoFXSends + s.mNumberOfStereoAuxes));
    const UBYTE matrices = static_cast<UBYTE>(s.mNumberOfMonoMatrices + 2 * s.mNumberOfStereoMatrices);
    const UBYTE mains = s.GetNumberOfMainMixChannels();
    bool listenWordsWritten = false;
    UBYTE output = 0;

    for (int i = 0; i < rows; ++i)
    {
        const eMixType destination = mMixTypes[i][0];
        const UBYTE inputDelay = GetInputDelayCompensation(destination);
        BuildTuvoWord(0, mInputDataBase, inputDelay, static_cast<UWORD>(mInputCoefficientBase + 128 * i), 0,
                      eTuvoFirstProduct);
        BuildTuvoWord(126, static_cast<UWORD>(mInputDataBase + 1), inputDelay,
                      static_cast<UWORD>(mInputCoefficientBase + 128 * i + 1), 0, eTuvoMultiplyAccumulate);

        UBYTE index = 0;
        int f = 0;
        while (f < rows)
        {
            const eMixType sourceType = mMixTypes[f][0];
            UBYTE count = 0;
            if (sourceType <= eMixStereoGroupRight)
                count = groups;
            else if (sourceType <= eMixStereoFXSendRight)
                count = sendsAndAuxes;
            else if (sourceType <= eMixStereoMatrixRight)
                count = matrices;
            else if (sourceType <= eMixMainSixth)
                count = mains;
            else if (sourceType == eMixPAFLLeft || sourceType == eMixPAFLRight)
            {
                index = static_cast<UBYTE>(index + 1);
                for (int slot = 1; slot < cSlotsPerRow; ++slot)
                    if (mMixTypes[f][slot] == eMixPAFLLeft || mMixTypes[f][slot] == eMixPAFLRight)
                        index = static_cast<UBYTE>(index + 1);
                ++f;
                continue;
            }
            else
            {
                ++f;
                continue;
            }
            BuildMixToMixProgramCode(static_cast<UBYTE>(i), count, sourceType, destination, index);
            f += std::max(1, (count + cSlotsPerRow - 1) / cSlotsPerRow);
        }

        BuildTuvoWord(cNumberOfFXReturns - 1, mFXDataBase, 0, static_cast<UWORD>(mFXCoefficientBase + 32 * i), 0,
                      eTuvoMultiplyAccumulate);

        if (!listenWordsWritten && destination == eMixPAFLLeft)
        {
            listenWordsWritten = true;
            for (int k = 0; k < cNumberOfListenOutputs; ++k)
            {
                const UWORD base = static_cast<UWORD>(mListenCoefficientBase + k);
                BuildTuvoWord(0, static_cast<UWORD>(mListenSource0DataBase + k), 0, base, 0, eTuvoMultiplyAccumulate);
                BuildTuvoWord(0, static_cast<UWORD>(mListenSource1DataBase + k), 0, static_cast<UWORD>(base + 4), 0,
                              eTuvoMultiplyAccumulate);
                BuildTuvoWord(0, static_cast<UWORD>(mListenSource2DataBase + k), 0, static_cast<UWORD>(base + 8), 0,
                              eTuvoMultiplyAccumulate);
                BuildTuvoWord(0, static_cast<UWORD>(mListenSource3DataBase + k), 0, static_cast<UWORD>(base + 12), 0,
                              eTuvoMultiplyAccumulate);
            }
        }

        BuildTuvoWord(0, 0, 0, 0, 0, eTuvoEndOfRow);

        for (int slot = 0; slot < cSlotsPerRow; ++slot)
        {
            if (mMixTypes[i][slot] == eMixEmptySlot)
                continue;
            BuildTuvoWord(0, output, 0, 0, static_cast<UBYTE>(slot), eTuvoOutput);
            ++output;
        }
    }
}

UBYTE cFPGAMixer::GetInputDelayCompensation(eMixType type)
{
    if (type <= eMixStereoGroupRight)
        return 0;
    if (type <= eMixStereoFXSendRight)
        return 8;
    if (type <= eMixStereoMatrixRight)
        return 12;
    if (type <= eMixMainSixth)
        return 8;
    return 0;
}

UBYTE cFPGAMixer::GetMixDelayCompensation(eMixType source, eMixType destination)
{
    if (source > eMixEmptySlot)
    {
        KV_ERR("Unhandled SourceMixType: %d", static_cast<int>(source));
        return 0;
    }
    const bool sourceIsGroup = source <= eMixStereoGroupRight;
    const bool destinationIsMatrix = destination >= eMixMonoMatrix && destination <= eMixStereoMatrixRight;
    return (sourceIsGroup && destinationIsMatrix) ? 4 : 0;
}

void cFPGAMixer::SetInputMixCoefficient(UBYTE input, UBYTE bus, ULONG coefficient, eInputMixSendSourceIndex tap)
{
    if (bus >= mNumberOfMixChannels)
        return;
    if (input >= cNumberOfInputs || static_cast<unsigned>(tap) > 3)
    {
        KV_ERR("FDSP Mixer - input %d or send tap %d out of range", input, static_cast<int>(tap));
        return;
    }
    const UWORD row = static_cast<UWORD>(mInputCoefficientBase + input + 128 * mMixRow[bus]);
    WriteWord(static_cast<UWORD>((row << mSlotAddressShift) + mMixSlot[bus]),
              coefficient * 16 + static_cast<ULONG>(tap));
}

void cFPGAMixer::SetLongFXMixCoefficient(UBYTE fxReturn, UBYTE bus, ULONG coefficient)
{
    if (bus >= mNumberOfMixChannels)
        return;
    if (fxReturn >= cNumberOfFXReturns)
    {
        KV_ERR("FDSP Mixer - FX return %d out of range", fxReturn);
        return;
    }
    const UWORD row = static_cast<UWORD>(mFXCoefficientBase + fxReturn + 32 * mMixRow[bus]);
    WriteWord(static_cast<UWORD>((row << mSlotAddressShift) + mMixSlot[bus]), coefficient * 16);
}

void cFPGAMixer::SetMixMixCoefficient(UBYTE source, UBYTE destination, ULONG coefficient, eMixMixSendSourceIndex tap)
{
    if (source >= mNumberOfMixChannels || destination >= mNumberOfMixChannels)
        return;
    if (static_cast<unsigned>(tap) > 3)
    {
        KV_ERR("FDSP Mixer - send tap %d out of range", static_cast<int>(tap));
        return;
    }
    const UWORD row =
        static_cast<UWORD>(mMixToMixCoefficientBase + source + mNumberOfMixChannels * mMixRow[destination]);
    WriteWord(static_cast<UWORD>((row << mSlotAddressShift) + mMixSlot[destination]),
              coefficient * 16 + static_cast<ULONG>(tap));
}

void cFPGAMixer::SetListenOn(UBYTE output, eListenSourceType source)
{
    if (output >= cNumberOfListenOutputs || static_cast<unsigned>(source) >= cNumberOfListenSources)
    {
        KV_ERR("FDSP Mixer - listen output %d or source %d out of range", output, static_cast<int>(source));
        return;
    }
    const UWORD row = static_cast<UWORD>(mListenCoefficientBase + output + 4 * source);
    WriteWord(static_cast<UWORD>((row << mSlotAddressShift) + output), cListenOnWord);
}

void cFPGAMixer::SetListenOff(UBYTE output)
{
    if (output >= cNumberOfListenOutputs)
    {
        KV_ERR("FDSP Mixer - listen output %d out of range", output);
        return;
    }
    // The FX listen (source 3) keeps its word.
    for (int s = 0; s < 3; ++s)
    {
        const UWORD row = static_cast<UWORD>(mListenCoefficientBase + output + 4 * s);
        WriteWord(static_cast<UWORD>((row << mSlotAddressShift) + output), 0);
    }
}

void cFPGAMixer::AttachFXPAFLChannel(UBYTE output)
{
    SetListenOn(output, eListenSourceFX);
}
