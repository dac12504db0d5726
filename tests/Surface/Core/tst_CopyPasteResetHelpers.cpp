/*
 * Checks how a data type and a channel key become the name of a network object, and when that is
 * refused. The tests talk to one singleton, which SetUp creates and points at a fake system; they
 * then alter the fake's fields directly and ask again. Mapper and expander managers start as null
 * and are supplied only by the preamp test. Results are compared as literal text, and refusals are
 * judged by the return value, the state of the buffer and the trace. TearDown deletes the
 * singleton, so no setting carries over to the next test.
 */
#include "CopyPasteResetFakes.h"
#include "Surface/Core/CopyPaste/cCopyPasteResetHelpers.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/cDravexStatusManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace CopyPasteResetFakes;

namespace CopyPasteResetHelpersTest
{
// One row of the naming table: the question in the first four fields, the expected answer in the
// last two. mTrace is read only when mName is null, so rows with a name leave it null.
struct sNameCase
{
    eCopyPasteResetDataType mType;
    eChannelStripType mChannel;
    UBYTE mNumber;
    bool mRight;
    const char* mName; // null: refused
    const char* mTrace;
};

} // namespace CopyPasteResetHelpersTest

using namespace CopyPasteResetHelpersTest;

class CopyPasteResetHelpers : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // These counts bound the channel numbers and shape the names. With four mono auxes, for
        // example, number 3 exists and number 4 does not, which ChannelQuestions relies on.
        mSystem.mMixer.mNumberOfMonoGroups = 2;
        mSystem.mMixer.mNumberOfStereoGroups = 2;
        mSystem.mMixer.mNumberOfMonoAuxes = 4;
        mSystem.mMixer.mMainMixMode = eMainMixLR;
        // A main mix that is not stereo is named like a mono mix, with a trailing blank instead of
        // a side word. StereoMainTakesSideWordsAndPrefixLeadsEngineNames switches this on.
        mSystem.mMixer.mMainLRStereo = false;
        mSystem.mInputs.mPairIsStereo[1] = 1; // inputs 3/4 (numbers 2, 3)
        mHelpers = cCopyPasteResetHelpers::Instance();
        mHelpers->SetSystem(&mSystem);
        mHelpers->SetHelpers(nullptr, nullptr, nullptr);
    }
    void TearDown() override
    {
        cCopyPasteResetHelpers::DeleteInstance();
        cRouterFixture::TearDown();
    }
    // Asks for a name in a buffer of the standard size and returns what the buffer holds
    // afterwards, whether or not the call succeeded. Pass ok to learn the return value as well.
    std::string Name(eCopyPasteResetDataType type, sChannelStripKey key, bool right, bool* ok = nullptr)
    {
        char name[cCopyPasteResetHelpers::cNameSize];
        // The marker separates three outcomes: a built name replaces it, a refusal leaves an empty
        // string, and an unknown data type leaves the marker itself.
        std::strcpy(name, "untouched");
        const bool built = mHelpers->GetDataNetObjectName(type, key, right, name, sizeof(name));
        if (ok)
            *ok = built;
        return name;
    }

    cFakeCPRSystem mSystem;
    cCopyPasteResetHelpers* mHelpers = nullptr;
};

TEST_F(CopyPasteResetHelpers, NamesEachDataTypeOrRefusesWithItsTrace)
{
    // The intermediate object of a mix is named by its overall mix channel number, not by its
    // number within the mono auxes. The fake supplies that number, so the expected text follows
    // the mixer counts set in SetUp.
    const UBYTE monoAuxMix = mSystem.mMixer.GetNumberOfMixChannel(eChannelStripMonoAux, 0);
    char auxIntermediate[64];
    std::snprintf(auxIntermediate, sizeof(auxIntermediate), "Parametric EQ, Mix Channel %02d - Intermediate",
                  monoAuxMix + 1);
    // Names count from 01, so key number 9 gives "Channel 10". For the stereo pair 2/3 the right
    // side of the attenuator gives 2 + 1 + 1 = 04, while the EQ stays at 2 + 1 = 03. The blanks
    // that end mono mix names are part of the name and must not be trimmed. The refusal texts
    // contain the numeric values of eChannelStripType, so renumbering that enum breaks these rows.
    const std::vector<sNameCase> cases = {
        // A stereo pair adds the side to the number of the attenuator only.
        {CPR_DATA_DIGITAL_ATTENUATOR, eChannelStripInput, 2, true, "Digital Attenuator Input Channel 04", nullptr},
        {CPR_DATA_DIGITAL_ATTENUATOR, eChannelStripInput, 2, false, "Digital Attenuator Input Channel 03", nullptr},
        {CPR_DATA_PEQ, eChannelStripInput, 2, true, "Parametric EQ, Input Channel 03", nullptr},
        {CPR_DATA_COMPRESSOR, eChannelStripInput, 2, true, "Compressor, Input Channel 03", nullptr},
        {CPR_DATA_DELAY, eChannelStripInput, 2, true, "Delay, Input Channel 03", nullptr},
        {CPR_DATA_STEREO_IMAGE, eChannelStripInput, 0, false, "Stereo Image Input Channel 01", nullptr},
        {CPR_DATA_PREAMP_MODEL, eChannelStripInput, 0, false, "Preamp Model Input Channel 01", nullptr},
        {CPR_DATA_HPF, eChannelStripInput, 9, false, "Highpass Filter Input Channel 10", nullptr},
        {CPR_DATA_LPF, eChannelStripInput, 9, false, "Lowpass Filter Input Channel 10", nullptr},
        {CPR_DATA_GATE, eChannelStripInput, 0, false, "Gate, Input Channel 01", nullptr},
        {CPR_DATA_GATE_SCF, eChannelStripInput, 0, false, "SCF Gate, Input Channel 01", nullptr},
        {CPR_DATA_GATE_SC_SOURCE, eChannelStripInput, 0, false, "Gate side chain source, Input Channel 01", nullptr},
        {CPR_DATA_COMPRESSOR_SC_SOURCE, eChannelStripInput, 0, false, "Compressor side chain source, Input Channel 01",
         nullptr},
        {CPR_DATA_DIRECT_OUT, eChannelStripInput, 0, true, "Direct Output, Input Channel 01", nullptr},
        {CPR_DATA_PEQ_LF_GAIN, eChannelStripInput, 0, false, "Parametric EQ, Input Channel 01 - Intermediate", nullptr},
        // Mix rule: a mono mix ends with a blank after the number.
        {CPR_DATA_PEQ, eChannelStripMonoAux, 0, false, "Parametric EQ, Mono Aux Channel 01 ", nullptr},
        {CPR_DATA_PEQ, eChannelStripStereoGroup, 1, true, "Parametric EQ, Stereo Group Channel 02 Right", nullptr},
        {CPR_DATA_DELAY, eChannelStripStereoGroup, 0, false, "Mix Delay, Stereo Group Channel 01 Left", nullptr},
        {CPR_DATA_GEQ, eChannelStripMonoGroup, 1, false, "Graphic EQ, Mono Group Channel 02 ", nullptr},
        {CPR_DATA_DIGITAL_ATTENUATOR, eChannelStripMonoAux, 3, false, "Digital Attenuator, Mono Aux Channel 04 ",
         nullptr},
        {CPR_DATA_COMPRESSOR, eChannelStripMain, 0, false, "Compressor, Main Channel 01 ", nullptr},
        {CPR_DATA_PEQ_HF_GAIN, eChannelStripMonoAux, 0, false, auxIntermediate, nullptr},
        {CPR_DATA_FX_PEQ, eChannelStripFXReturn, 3, true, "Parametric EQ, FX Return Right 04", nullptr},
        {CPR_DATA_FX_PEQ, eChannelStripFXReturn, 3, false, "Parametric EQ, FX Return Left 04", nullptr},
        {CPR_DATA_FX_PEQ_LM_GAIN, eChannelStripFXReturn, 3, false, "Parametric EQ, FX Return 04 - Intermediate",
         nullptr},
        {CPR_DATA_MIX_ASSIGNMENTS, eChannelStripDCA, 5, false, "Mix Assignments Copy Paste Reset Manager", nullptr},
        {CPR_DATA_METERING, eChannelStripNone, 0, false, "Metering Repeater", nullptr},
        {CPR_DATA_MIDI_STRIP, eChannelStripMIDI, 4, false, "Surface Strip, MIDI 05", nullptr},
        // Refusals.
        {CPR_DATA_GEQ, eChannelStripInput, 0, false, nullptr, "No GEQ for channel type 1"},
        {CPR_DATA_DELAY, eChannelStripType(9), 0, false, nullptr, "No Delay for channel type 9"},
        {CPR_DATA_GATE, eChannelStripMonoGroup, 0, false, nullptr, "No Gate for channel type 2"},
        {CPR_DATA_PEQ, eChannelStripDCA, 0, false, nullptr, "No PEQ for channel type 13"},
        {CPR_DATA_MIDI_STRIP, eChannelStripInput, 0, false, nullptr, "No MIDI strip for channel type 1"},
        {CPR_DATA_FX_PEQ_LF_GAIN, eChannelStripInput, 0, false, nullptr, "No PEQ Intermediate for channel type 1"},
        {CPR_DATA_DYNAMICS_INSERT_A, eChannelStripInput, 6, false, nullptr, "No Skarn for channel type 1, Num: 6"},
        {CPR_DATA_PREAMP, eChannelStripFXReturn, 0, false, nullptr, "Channel type 12 cannot have an audio source"},
    };
    for (const sNameCase& test : cases)
    {
        // A new capture for each row, so that a trace from an earlier refusal cannot satisfy this
        // one.
        cTraceCapture traces;
        bool ok = false;
        const std::string name = Name(test.mType, sChannelStripKey(test.mChannel, test.mNumber), test.mRight, &ok);
        // Placed after the call, but before the expectations, so that a failure reports which row
        // of the table it came from.
        SCOPED_TRACE("data type " + std::to_string(test.mType) + " channel " + std::to_string(test.mChannel));
        if (test.mName)
        {
            EXPECT_TRUE(ok);
            EXPECT_EQ(name, test.mName);
        }
        else
        {
            EXPECT_FALSE(ok);
            EXPECT_EQ(name, "") << "a refusal empties the buffer";
            EXPECT_TRUE(traces.Contains(test.mTrace));
        }
    }
}

TEST_F(CopyPasteResetHelpers, StereoMainTakesSideWordsAndPrefixLeadsEngineNames)
{
    // The same key that gave "Main Channel 01 " in the table now needs a side.
    mSystem.mMixer.mMainLRStereo = true;
    EXPECT_EQ(Name(CPR_DATA_COMPRESSOR, {eChannelStripMain, 0}, false), "Compressor, Main Channel 01 Left");
    EXPECT_EQ(Name(CPR_DATA_COMPRESSOR, {eChannelStripMain, 0}, true), "Compressor, Main Channel 01 Right");
    // The prefix goes in front of the gate's name, but the metering repeater and the MIDI strip
    // keep their plain names.
    mSystem.mPrefix = "tarvex/";
    EXPECT_EQ(Name(CPR_DATA_GATE, {eChannelStripInput, 0}, false), "tarvex/Gate, Input Channel 01");
    EXPECT_EQ(Name(CPR_DATA_METERING, {eChannelStripInput, 0}, false), "Metering Repeater");
    EXPECT_EQ(Name(CPR_DATA_MIDI_STRIP, {eChannelStripMIDI, 0}, false), "Surface Strip, MIDI 01");
}

TEST_F(CopyPasteResetHelpers, NameIsBoundByTheCallersBufferAndUnknownTypesLeaveIt)
{
    // A host prefix of 60 characters: the gate's name no longer fits 64 bytes.
    mSystem.mPrefix = std::string(59, 'h') + "/";
    cTraceCapture traces;
    // Eight spare bytes behind the size that is passed on. Filled with 'x', they show whether the
    // call writes past its limit.
    char name[cCopyPasteResetHelpers::cNameSize + 8];
    std::memset(name, 'x', sizeof(name));
    // The prefix has 60 characters and "Gate, Input Channel 01" has 22, so 82 plus the terminator
    // needs 83 bytes. That is too much for 64 but fits the 132 used below. A name that does not
    // fit is refused and emptied, not cut short.
    EXPECT_FALSE(mHelpers->GetDataNetObjectName(CPR_DATA_GATE, {eChannelStripInput, 0}, false, name,
                                                cCopyPasteResetHelpers::cNameSize));
    EXPECT_EQ(std::string(name), "");
    EXPECT_EQ(name[cCopyPasteResetHelpers::cNameSize], 'x') << "nothing written beyond the given size";
    // The same name fits a larger buffer.
    char large[132];
    EXPECT_TRUE(mHelpers->GetDataNetObjectName(CPR_DATA_GATE, {eChannelStripInput, 0}, false, large, sizeof(large)));
    EXPECT_EQ(std::string(large), mSystem.mPrefix + "Gate, Input Channel 01");

    mSystem.mPrefix.clear();
    // Unlike a refusal, a data type that is not known, or CPR_DATA_NONE, does not touch the
    // buffer. A caller must therefore not read the buffer without checking the result.
    EXPECT_EQ(Name(eCopyPasteResetDataType(30), {eChannelStripInput, 0}, false), "untouched");
    EXPECT_EQ(Name(CPR_DATA_NONE, {eChannelStripInput, 0}, false), "untouched");
    EXPECT_TRUE(traces.Contains("Unknown target data type 30"));
}

TEST_F(CopyPasteResetHelpers, ChannelQuestions)
{
    cTraceCapture traces;
    // The last valid number and the first invalid one are tested side by side: inputs end at 127,
    // and the mono auxes at the mixer's count of four. A type without a rule, such as 9, does not
    // exist and leaves a trace.
    EXPECT_TRUE(mHelpers->ChannelExists({eChannelStripInput, 127}));
    EXPECT_FALSE(mHelpers->ChannelExists({eChannelStripInput, 128}));
    EXPECT_TRUE(mHelpers->ChannelExists({eChannelStripDCA, 31}));
    EXPECT_FALSE(mHelpers->ChannelExists({eChannelStripMonoWedge, 1}));
    EXPECT_TRUE(mHelpers->ChannelExists({eChannelStripMonoAux, 3}));
    EXPECT_FALSE(mHelpers->ChannelExists({eChannelStripMonoAux, 4}));
    EXPECT_FALSE(mHelpers->ChannelExists({eChannelStripType(9), 0}));
    EXPECT_TRUE(traces.Contains("Unhandled ChannelStripType:9"));

    EXPECT_TRUE(mHelpers->ChannelIsStereo({eChannelStripFXReturn, 7}));
    EXPECT_FALSE(mHelpers->ChannelIsStereo({eChannelStripDCA, 0}));
    // Either half of a pair counts as stereo. Input 3 belongs to pair 3 / 2 = 1, which SetUp
    // marked; input 4 belongs to pair 2, which it did not.
    EXPECT_TRUE(mHelpers->ChannelIsStereo({eChannelStripInput, 3}));
    EXPECT_FALSE(mHelpers->ChannelIsStereo({eChannelStripInput, 4}));
    EXPECT_TRUE(mHelpers->ChannelIsStereo({eChannelStripStereoGroup, 0}));

    EXPECT_STREQ(cCopyPasteResetHelpers::GetMixTypeName(eChannelStripStereoIEM), "Stereo IEM");
    // A type that is not a mix yields an empty string rather than null, so the result can still be
    // used as text.
    EXPECT_STREQ(cCopyPasteResetHelpers::GetMixTypeName(eChannelStripInput), "");
    EXPECT_TRUE(traces.Contains("Fool, this ain't no mix channel type 1"));
}

TEST_F(CopyPasteResetHelpers, PreampsFollowTheSourceAndTheExpanderCards)
{
    // These three live on the stack of this test, while the helpers live until TearDown. The last
    // line of the test takes the pointers back for that reason.
    cFakeCPRMapper mapper;
    cDravexStatusManager surfaceExpanders(nullptr, "Surface Dravex Status Manager");
    cDravexStatusManager engineExpanders(nullptr, "Surface Dedoduri Dravex Status Manager");
    Pump();
    mHelpers->SetHelpers(&mapper, &surfaceExpanders, &engineExpanders);
    // Reports an expander as present at the given position with a microphone card in its first
    // slot only. The other bytes stay 0, so slot 1 offers no analogue inputs. The position appears
    // twice, in byte 0 and in the method number.
    auto connect = [](cDravexStatusManager& manager, UBYTE position) {
        std::vector<UBYTE> status(cDravexStatusManager::cDeviceStatusLength, 0);
        status[0] = position;
        status[cDravexStatusManager::cStatusPresentByte] = 1;
        status[cDravexStatusManager::cStatusFirstCardByte] = cDravexStatusManager::cCardMicIn;
        Post(manager.GetHandle(), UWORD(cDravexStatusManager::P_DEVICE_STATUS + position), status.data(),
             int(status.size()));
        Pump();
    };
    char name[cCopyPasteResetHelpers::cNameSize];
    // Folds the result into one string: "-" stands for a refusal, whatever the buffer holds.
    auto preamp = [&](eAudioSourceType type, UWORD number) {
        return mHelpers->GetPreampNetObjectNameFromAudioSource({type, number}, name, sizeof(name)) ? std::string(name)
                                                                                                   : std::string("-");
    };
    EXPECT_EQ(preamp(eAudioSourceDedodUriInput, 0), "DedodUri Analogue Input, Number 01");
    // The last socket is number 47, since 48 is already refused.
    EXPECT_EQ(preamp(eAudioSourceDedodUriInput, 48), "-") << "beyond the engine's sockets";
    EXPECT_EQ(preamp(eAudioSourceGVOQInput, 7), "Surface Analogue Input, Number 08");
    // The surface has its own sockets at 0 to 7, nothing is named at 8 or 11, and from 12 on the
    // numbers belong to its expanders.
    EXPECT_EQ(preamp(eAudioSourceGVOQInput, 8), "-");
    EXPECT_EQ(preamp(eAudioSourceGVOQInput, 11), "-");
    EXPECT_EQ(preamp(eAudioSourceGVOQInput, 12), "-") << "no expander yet";
    EXPECT_EQ(preamp(eAudioSourceDravex2Input, 0), "-");
    connect(surfaceExpanders, 0);
    connect(engineExpanders, 1);
    // Expander inputs start again from 1: 12 - 12 + 1 = 01. Number 20 is eight further on and so
    // falls into the second card slot.
    EXPECT_EQ(preamp(eAudioSourceGVOQInput, 12), "Surface Dravex Analogue Input, Number 01");
    EXPECT_EQ(preamp(eAudioSourceGVOQInput, 20), "-") << "slot 1 holds no analogue card";
    // The engine's expander sits at position 1, and 32 inputs are counted for the position before
    // it: 32 + 0 + 1 = 33. Dravex1 stays refused although the surface has an expander at position
    // 0, because the two managers are asked separately.
    EXPECT_EQ(preamp(eAudioSourceDravex2Input, 0), "DedodUri Dravex Analogue Input, Number 33");
    EXPECT_EQ(preamp(eAudioSourceDravex1Input, 0), "-");

    // A channel's preamp: the input's source, one up for the right side.
    mapper.mInputs[4] = {eAudioSourceDedodUriInput, 10};
    // A source of type none means that the channel has no preamp, so the name is refused below.
    mapper.mInputs[5] = {eAudioSourceNone, 0};
    EXPECT_TRUE(mHelpers->ChannelHasPreamp({eChannelStripInput, 4}));
    EXPECT_FALSE(mHelpers->ChannelHasPreamp({eChannelStripInput, 5}));
    // Source number 10, one up for the right side, and one more because names count from 01: 12.
    EXPECT_EQ(Name(CPR_DATA_PREAMP, {eChannelStripInput, 4}, true), "DedodUri Analogue Input, Number 12");
    bool ok = true;
    EXPECT_EQ(Name(CPR_DATA_PREAMP, {eChannelStripInput, 5}, false, &ok), "");
    EXPECT_FALSE(ok);

    // A Skarn unit in an insert names the dynamics unit.
    mapper.mInsertB[6] = {eAudioSourceDynamicsUnitOutput, 9};
    // Only insert B of channel 6 was mapped, so insert A must not report a target. Unit number 9
    // is named "Dynamics Unit 10".
    EXPECT_FALSE(mHelpers->ChannelHasDynamicsInsertATarget({eChannelStripInput, 6}));
    EXPECT_TRUE(mHelpers->ChannelHasDynamicsInsertBTarget({eChannelStripInput, 6}));
    EXPECT_EQ(Name(CPR_DATA_DYNAMICS_INSERT_B, {eChannelStripInput, 6}, false), "Dynamics Unit 10");
    // Must come before the local mapper and managers are destroyed, or the singleton would keep
    // dangling pointers until TearDown.
    mHelpers->SetHelpers(nullptr, nullptr, nullptr);
}

TEST_F(CopyPasteResetHelpers, OneInstanceUnderItsMutexAcrossThreads)
{
    // Removes the instance made by SetUp, so that the threads compete to create a new one.
    // mHelpers is stale from here on and must not be used in this test.
    cCopyPasteResetHelpers::DeleteInstance();
    cCopyPasteResetHelpers::DeleteInstance(); // nothing to delete: no harm
    // Sized before the threads start, so the vector never reallocates and each thread writes only
    // its own element.
    std::vector<cCopyPasteResetHelpers*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t index = 0; index < seen.size(); ++index)
        threads.emplace_back([&seen, index] { seen[index] = cCopyPasteResetHelpers::Instance(); });
    // All threads are joined before the results are read, so the comparison needs no lock.
    for (std::thread& thread : threads)
        thread.join();
    for (cCopyPasteResetHelpers* instance : seen)
        EXPECT_EQ(instance, seen.front());
    // A later call must return the same instance too. TearDown deletes it.
    EXPECT_EQ(cCopyPasteResetHelpers::Instance(), seen.front());
}
