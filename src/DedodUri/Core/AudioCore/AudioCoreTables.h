#pragma once

// The audio core's fixed tables: its name/colour managers, the front ends of
// an input and of a mix, and the constants of its creation steps. The names
// are how other units and the user interface reach the objects; the order is
// how stored state is found again.

#include "DedodUri/Core/Channels/iAudioCoreChannelParts.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/DelayProtocol.h"
#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "DedodUri/Protocol/InsertProtocol.h"
#include "DedodUri/Protocol/NameColourProtocol.h"
#include "DedodUri/Protocol/PreampModelProtocol.h"
#include "DedodUri/Protocol/ProcessingOrderingProtocol.h"
#include "DedodUri/Protocol/StereoImageProtocol.h"
#include "KVNet/Core/KVTypes.h"

// Tables laid out by hand, a row per entry.
// clang-format off

namespace AudioCore
{
constexpr int cNumberOfInputs = 128;
constexpr int cNumberOfMixes = 64;
constexpr int cNumberOfSendSlots = 64;
constexpr int cNumberOfFXUnits = 16;
constexpr int cNumberOfFXReturns = 16;
constexpr int cNumberOfDCAs = 24;

// The name/colour managers in the order they are built (the catalogue's).
enum eNameColour : int
{
    eNameColourInput = NameColourProtocol::eInput,
    eNameColourMonoGroup = NameColourProtocol::eMonoGroup,
    eNameColourStereoGroup = NameColourProtocol::eStereoGroup,
    eNameColourMonoAux = NameColourProtocol::eMonoAux,
    eNameColourStereoAux = NameColourProtocol::eStereoAux,
    eNameColourMonoFXSend = NameColourProtocol::eMonoFXSend,
    eNameColourStereoFXSend = NameColourProtocol::eStereoFXSend,
    eNameColourMain = NameColourProtocol::eMain,
    eNameColourMonoMatrix = NameColourProtocol::eMonoMatrix,
    eNameColourStereoMatrix = NameColourProtocol::eStereoMatrix,
    eNameColourFXReturn = NameColourProtocol::eFXReturn,
    eNameColourDCA = NameColourProtocol::eDCA,
    eNameColourMonitor = NameColourProtocol::eMonitor,
    cNumberOfNameColourManagers = NameColourProtocol::cNumberOfManagers
};

// A manager's name and channels come from the catalogue.
struct sNameColourManagerEntry
{
    NameColourProtocol::eManager mManager;
    UBYTE mDefaultColour;
    int mStripType; // eChannelStripType served; 0 for none

    constexpr const char* Name() const { return NameColourProtocol::Name(mManager); }
    constexpr UBYTE Channels() const { return NameColourProtocol::Channels(mManager); }
};
constexpr sNameColourManagerEntry cNameColourManagers[cNumberOfNameColourManagers] = {
    {NameColourProtocol::eInput, 2, 1},
    {NameColourProtocol::eMonoGroup, 4, 2},
    {NameColourProtocol::eStereoGroup, 4, 3},
    {NameColourProtocol::eMonoAux, 6, 4},
    {NameColourProtocol::eStereoAux, 6, 5},
    {NameColourProtocol::eMonoFXSend, 6, 6},
    {NameColourProtocol::eStereoFXSend, 6, 7},
    {NameColourProtocol::eMain, 3, 8},
    {NameColourProtocol::eMonoMatrix, 5, 10},
    {NameColourProtocol::eStereoMatrix, 5, 11},
    {NameColourProtocol::eFXReturn, 2, 12},
    {NameColourProtocol::eDCA, 1, 13},
    {NameColourProtocol::eMonitor, 1, 0},
};
constexpr const char* cMonitorChannelNames[] = {"Wedge", "IEM"};
constexpr UBYTE cHighestColour = 7;

// The option-card manager's construction values.
constexpr UBYTE cOptionCardArguments[] = {3, 0, 40, 77, 83, 41, 81, 10, 82, 42, 56};

// One front end of a channel: its kind, its name and the audio object it drives.
struct sFrontEndEntry
{
    eAudioCoreFrontEndKind mKind;
    const char* mName;
    const char* mObject; // null: drives no audio object
    UBYTE mBands;        // parametric front ends only
    const char* mAttributes;
    bool mLastFlag;
};

enum eInputFrontEnd : int
{
    eInputVirtualSoundCheck,
    eInputStereoImage,
    eInputPreampModel,
    eInputHighpass,
    eInputLowpass,
    eInputSCFGate,
    eInputParametricEq,
    eInputGate,
    eInputGateSideChain,
    eInputCompressor,
    eInputCompressorSideChain,
    eInputInsert1,
    eInputInsert2,
    eInputDelay,
    cNumberOfInputFrontEnds
};
constexpr sFrontEndEntry cInputFrontEnds[cNumberOfInputFrontEnds] = {
    {eFrontEndVirtualSoundCheck, "Virtual Sound Check Input Channel %02d - Intermediate", nullptr, 0, nullptr, false},
    {eFrontEndStereoImage, StereoImageProtocol::cInputChannelIntermediatePattern, nullptr, 0, nullptr, false},
    {eFrontEndPreampModel, PreampModelProtocol::cInputChannelIntermediatePattern,
     PreampModelProtocol::cInputChannelNamePattern, 0, nullptr, false},
    {eFrontEndHighPassFilter, EqualiserProtocol::cHPFIntermediatePattern, EqualiserProtocol::cHPFNamePattern, 0, nullptr,
     false},
    {eFrontEndParametricEq, EqualiserProtocol::cLPFIntermediatePattern, EqualiserProtocol::cLPFNamePattern, 1, nullptr,
     true},
    {eFrontEndParametricEq, GateProtocol::cSideChainFilterIntermediatePattern, GateProtocol::cSideChainFilterNamePattern,
     2, nullptr, false},
    {eFrontEndParametricEq, EqualiserProtocol::cInputPEQIntermediatePattern, EqualiserProtocol::cInputPEQNamePattern, 4,
     "Input Type PEQ Attributes", false},
    {eFrontEndGate, GateProtocol::cInputChannelIntermediatePattern, GateProtocol::cInputChannelNamePattern, 0, nullptr,
     false},
    {eFrontEndSideChainSelect, GateProtocol::cSideChainSelectPattern, GateProtocol::cSideChainSourceNamePattern, 0,
     nullptr, false},
    {eFrontEndCompressor, CompressorProtocol::cInputChannelIntermediatePattern, CompressorProtocol::cInputChannelNamePattern, 0, nullptr,
     false},
    {eFrontEndSideChainSelect, CompressorProtocol::cInputSideChainSelectPattern,
     CompressorProtocol::cSideChainSourceInputPattern, 0, nullptr, false},
    {eFrontEndInsert, InsertProtocol::cInput1IntermediatePattern, InsertProtocol::cInput1NamePattern, 0, nullptr, false},
    {eFrontEndInsert, InsertProtocol::cInput2IntermediatePattern, InsertProtocol::cInput2NamePattern, 0, nullptr, false},
    {eFrontEndDelay, DelayProtocol::cInputChannelIntermediatePattern, DelayProtocol::cInputChannelNamePattern, 0,
     nullptr, false},
};
// Creation order of a mono channel's and of a stereo pair's front ends.
constexpr eInputFrontEnd cMonoInputFrontEndOrder[] = {
    eInputVirtualSoundCheck, eInputPreampModel,         eInputHighpass, eInputLowpass, eInputSCFGate,
    eInputParametricEq,      eInputGate,                eInputGateSideChain, eInputCompressor,
    eInputCompressorSideChain, eInputInsert1, eInputInsert2, eInputDelay,
};
constexpr eInputFrontEnd cStereoInputFrontEndOrder[] = {
    eInputVirtualSoundCheck, eInputStereoImage, eInputPreampModel, eInputHighpass, eInputLowpass, eInputSCFGate,
    eInputGate, eInputGateSideChain, eInputParametricEq, eInputCompressor, eInputCompressorSideChain,
    eInputInsert1, eInputInsert2, eInputDelay,
};

constexpr int cNumberOfMixFrontEnds = 6;
constexpr sFrontEndEntry cMixFrontEnds[cNumberOfMixFrontEnds] = {
    {eFrontEndParametricEq, EqualiserProtocol::cMixPEQIntermediatePattern, EqualiserProtocol::cMixPEQNamePattern, 4,
     "Mix Type PEQ Attributes", false},
    {eFrontEndGraphicEq, EqualiserProtocol::cMixGEQIntermediatePattern, EqualiserProtocol::cMixGEQNamePattern, 0,
     nullptr, false},
    {eFrontEndCompressor, CompressorProtocol::cMixChannelIntermediatePattern, CompressorProtocol::cMixChannelNamePattern, 0, nullptr,
     false},
    {eFrontEndSideChainSelect, CompressorProtocol::cMixSideChainSelectPattern,
     CompressorProtocol::cSideChainSourceMixPattern, 0, nullptr, false},
    {eFrontEndInsert, InsertProtocol::cMixChannelIntermediatePattern, InsertProtocol::cMixChannelNamePattern, 0, nullptr,
     false},
    {eFrontEndDelay, DelayProtocol::cMixChannelIntermediatePattern, DelayProtocol::cMixChannelNamePattern, 0, nullptr,
     false},
};

// Stereo links: the left object's parameters that its right partner follows.
constexpr UWORD cLinkFirstParameter = 4096;
constexpr UWORD cLinkSecondParameter = 4097;
constexpr const char* cInputDattenLink = DigitalAttenuatorProtocol::cInputChannelNamePattern;
constexpr const char* cInputOrderingLink = ProcessingOrderingProtocol::cInputChannelNamePattern;
constexpr const char* cMixDattenLink = DigitalAttenuatorProtocol::cMixChannelNamePattern;
constexpr const char* cPFLDelayLeft = DelayProtocol::cPFLLeftNamePattern;
constexpr const char* cPFLDelayRight = DelayProtocol::cPFLRightNamePattern;

// FX return equalisers: DSP addresses of the left and right EQ of an even and an odd return.
constexpr ULONG cFXReturnLeftAddress[2] = {2624, 2664};
constexpr ULONG cFXReturnRightAddress[2] = {2644, 2684};
// Initial words of an FX core: X addresses 2 and 3 cleared, 1536-1539 set.
constexpr ULONG cFXCoreClearedAddresses[] = {2, 3};
constexpr ULONG cFXCoreSetAddresses[] = {1536, 1537, 1538, 1539};
constexpr ULONG cFXCoreSetWord = 0x80000000;

constexpr UBYTE cAudioRunningPin = 73;
constexpr UBYTE cNoMix = 255;
}
// clang-format on
