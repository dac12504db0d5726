#pragma once

// The FPGA mixer processor: lays the mix buses of the mixer configuration out
// in rows of six slots, builds the multiply-accumulate program that sums every
// source into every bus, clears the coefficient matrix, and writes single send
// coefficients (input, FX return and bus to bus) and the listen points.

#include "DedodUri/Core/AudioCore/eMixType.h"
#include "DedodUri/Core/Processors/FPGASourcePoints.h"
#include "KVNet/Core/KVTypes.h"

class cUSBDriverFDSP;
class iMixerConfigurationSource;
struct sMixerConfigurationSettings;

enum eTuvoWordOpCode : ULONG
{
    eTuvoMultiplyAccumulate = 1,
    eTuvoFirstProduct = 2,
    eTuvoEndOfRow = 3,
    eTuvoOutput = 4,
};

class cFPGAMixer
{
public:
    static constexpr int cMaxMixChannels = 64;
    static constexpr int cMaxRows = 64;
    static constexpr int cSlotsPerRow = 6;
    static constexpr int cProgramWords = 1024;
    static constexpr int cNumberOfInputs = 128;
    static constexpr int cNumberOfFXReturns = 32;
    static constexpr int cNumberOfListenOutputs = 4;
    static constexpr int cNumberOfListenSources = 4;
    // Word that opens a listen point.
    static constexpr ULONG cListenOnWord = 0x07FFFFFC;

    // source: where the mixer configuration is read (not owned; it outlives
    // the mixer); without one the mixer lays out the default configuration.
    explicit cFPGAMixer(cUSBDriverFDSP* driver, const iMixerConfigurationSource* source = nullptr);
    virtual ~cFPGAMixer();
    cFPGAMixer(const cFPGAMixer&) = delete;
    cFPGAMixer& operator=(const cFPGAMixer&) = delete;

    // Lays out the current configuration, clears the coefficients, builds and loads the program.
    void BuildFPGAMixConfig();

    void SetInputMixCoefficient(UBYTE input, UBYTE bus, ULONG coefficient, eInputMixSendSourceIndex tap);
    void SetLongFXMixCoefficient(UBYTE fxReturn, UBYTE bus, ULONG coefficient);
    void SetMixMixCoefficient(UBYTE source, UBYTE destination, ULONG coefficient, eMixMixSendSourceIndex tap);
    void SetListenOn(UBYTE output, eListenSourceType source);
    void SetListenOff(UBYTE output);
    void AttachFXPAFLChannel(UBYTE output);

    static UBYTE GetInputDelayCompensation(eMixType type);
    static UBYTE GetMixDelayCompensation(eMixType source, eMixType destination);

    // The program word of the given fields.
    static unsigned long long TuvoWord(UWORD runMinusOne, UWORD dataAddress, UBYTE delay, UWORD coefficientRow,
                                       UBYTE outputSlot, eTuvoWordOpCode opCode);

    // Layout read-back.
    UBYTE GetNumberOfMixChannels() const { return mNumberOfMixChannels; }
    UBYTE GetNumberOfRows() const { return mNumberOfRows; }
    UBYTE GetMixRow(UBYTE bus) const { return bus < cMaxMixChannels ? mMixRow[bus] : 0; }
    UBYTE GetMixSlot(UBYTE bus) const { return bus < cMaxMixChannels ? mMixSlot[bus] : 0; }
    eMixType GetMixType(int row, int slot) const;
    UWORD GetNumberOfProgramWords() const { return mProgramWordCount; }
    const unsigned long long* GetProgram() const { return mProgram; }
    UWORD GetFXCoefficientBase() const { return mFXCoefficientBase; }
    UWORD GetMixToMixCoefficientBase() const { return mMixToMixCoefficientBase; }
    UWORD GetListenCoefficientBase() const { return mListenCoefficientBase; }

private:
    void Layout(const sMixerConfigurationSettings& settings);
    void AssignMixChannel(eMixType type);
    void FinishMixType();
    void CheckMonoMixTypeStereoAligned(UBYTE count);
    void SetMixerAddresses();
    void ZeroMixMatrix();
    void BuildFPGAProgramCode(const sMixerConfigurationSettings& settings);
    void BuildMixToMixProgramCode(UBYTE row, UBYTE count, eMixType sourceType, eMixType destination, UBYTE& index);
    void BuildTuvoWord(UWORD runMinusOne, UWORD dataAddress, UBYTE delay, UWORD coefficientRow, UBYTE outputSlot,
                       eTuvoWordOpCode opCode);
    void WriteWord(UWORD address, ULONG word);
    void WriteZeroRow(UWORD coefficientRow);

    cUSBDriverFDSP* mDriver;
    const iMixerConfigurationSource* mSource;
    UBYTE mCurrentRow = 0;
    UBYTE mNumberOfMixChannels = 0;
    UBYTE mNumberOfRows = 0;
    UWORD mProgramWordCount = 0;
    eMixType mMixTypes[cMaxRows][cSlotsPerRow];
    UBYTE mSlotCounter = 0;
    UBYTE mMixRow[cMaxMixChannels] = {};
    UBYTE mMixSlot[cMaxMixChannels] = {};
    bool mLayoutFull = false;

    UWORD mInputDataBase = 0;
    UWORD mInputCoefficientBase = 0;
    UWORD mFXDataBase = 132;
    UWORD mFXCoefficientBase = 0;
    UWORD mListenSource3DataBase = 164;
    UWORD mMixOutputDataBase = 168;
    UWORD mMixToMixCoefficientBase = 0;
    UWORD mListenSource0DataBase = 128;
    UWORD mListenSource1DataBase = 232;
    UWORD mListenSource2DataBase = 236;
    UWORD mListenCoefficientBase = 0;
    // ceil(log2(6)): every coefficient row spans eight addresses.
    UBYTE mSlotAddressShift = 3;

    unsigned long long mProgram[cProgramWords] = {};
};
