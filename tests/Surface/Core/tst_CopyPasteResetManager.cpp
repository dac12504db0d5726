/*
 * Posts copy, paste and reset requests to a real manager over the router and checks three records:
 * the journal written by the fake status objects, the messages a listener hears, and the captured
 * traces. A test first creates the named objects it needs, then sends target, strip type and strip
 * number as three bytes, then reads Journal() and Heard(). Both of these empty what they return,
 * so a check sees what has happened since the previous read. Later tests drive the key interpreter
 * by itself, and finally the objects built by the surface factory, which find each other by their
 * registered names.
 */
#include "CopyPasteResetFakes.h"
#include "Surface/Core/CopyPaste/cCopyPasteResetHelpers.h"
#include "Surface/Core/CopyPaste/cCopyPasteResetManager.h"
#include "Surface/Core/CopyPaste/cCopyPasteResetSwitchInterpreter.h"
#include "Surface/Core/CopyPaste/cMixAssignmentsCopyPasteResetManager.h"
#include "Surface/Core/Banks/iSurfaceBankParts.h"
#include "Surface/Core/CopyPaste/iSurfaceCopyPasteParts.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace CopyPasteResetFakes;

namespace CopyPasteResetManagerTest
{
using tCPRManager = cCopyPasteResetManager;
using tStrings = std::vector<std::string>;

// The objects of an input's channel target, in the order the target lists them.
const char* const cInputChannelObjects[] = {
    "Digital Attenuator Input Channel ", "Stereo Image Input Channel ",
    "Preamp Model Input Channel ",       "Highpass Filter Input Channel ",
    "Lowpass Filter Input Channel ",     "Gate, Input Channel ",
    "SCF Gate, Input Channel ",          "Parametric EQ, Input Channel ",
    "Compressor, Input Channel ",        "Delay, Input Channel ",
};

// A name with the number appended in two digits.
std::string Numbered(const char* base, int number)
{
    // snprintf cuts a name too long for the buffer instead of running past it. %02d pads but does
    // not limit: 1 gives "01", while 100 would give three digits.
    char name[96];
    std::snprintf(name, sizeof(name), "%s%02d", base, number);
    return name;
}

} // namespace CopyPasteResetManagerTest

using namespace CopyPasteResetManagerTest;

// Strip numbers in requests count from 0 and the numbers in object names count from 1, so a
// request for input 0 reaches "Gate, Input Channel 01".
class CopyPasteResetManager : public cRouterFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first and the base tear-down last, so everything made here lives
        // inside the life of what the base fixture provides.
        cRouterFixture::SetUp();
        mSystem.mMixer.mNumberOfMonoGroups = 2;
        mSystem.mMixer.mNumberOfMonoAuxes = 2;
        mSystem.mMixer.mMainMixMode = eMainMixLR;
        mSystem.mInputs.mPairIsStereo[2] = 1; // inputs 5/6 (numbers 4, 5)
        cCopyPasteResetHelpers* helpers = cCopyPasteResetHelpers::Instance();
        helpers->SetSystem(&mSystem);
        mMapper.reset(new cFakeCPRMapper);
        // The helpers get a raw pointer; the mapper stays owned by the fixture, which lets a test
        // change its patching after the manager exists.
        helpers->SetHelpers(mMapper.get(), nullptr, nullptr);
        // The stereo flag must agree with the pair set above: pair 2 starts at 2 * 2 = 4, so
        // strips 4 and 5 are stereo. Inputs stop at 7, which is why a request for input 100 has no
        // strip to find.
        for (UBYTE input = 0; input < 8; ++input)
            mChannels.Add(eChannelStripInput, input, 0, input == 4 || input == 5);
        mChannels.Add(eChannelStripMonoGroup, 0, 0);
        mChannels.Add(eChannelStripMonoGroup, 1, 1);
        mChannels.Add(eChannelStripMonoAux, 0, 2);
        mChannels.Add(eChannelStripFXReturn, 0);
        mChannels.Add(eChannelStripFXReturn, 1);
        mChannels.Add(eChannelStripDCA, 0);
        // The helpers have their system and mapper by now; the manager is built on that singleton
        // and on the same strips the tests inspect.
        mManager.reset(new tCPRManager(*helpers, mChannels));
        mListener.reset(new cProbeObject("Copy Paste Listener", 8));
        mRequester.reset(new cProbeObject("Copy Paste Requester", 4));
        Pump();
        Subscribe(*mManager, *mListener, tCPRManager::cCompleteMethod, tCPRManager::cCompleteMethod);
        Subscribe(*mManager, *mListener, tCPRManager::cStatusMethod, tCPRManager::cStatusMethod);
        // Drops whatever start-up and subscribing delivered, so that the first Heard() of a test
        // begins empty.
        mListener->ClearReceived();
    }
    void TearDown() override
    {
        // The manager was built on the helpers singleton and therefore goes before it. Deleting
        // the singleton keeps one test's system and mapper pointers from being met by the next
        // test.
        mObjects.clear();
        mMixAssignments.reset();
        mRequester.reset();
        mListener.reset();
        mManager.reset();
        mMapper.reset();
        cCopyPasteResetHelpers::DeleteInstance();
        cRouterFixture::TearDown();
    }

    // The default status 7, 8, 9 shows up in the journal as "07 08 09" when a paste writes it
    // elsewhere. The returned reference stays good while mObjects grows, because the vector moves
    // its unique_ptrs and not the objects they own.
    cCPRStatusObject& Object(const std::string& name, std::vector<UBYTE> status = {7, 8, 9},
                             cCPRStatusObject::eMode mode = cCPRStatusObject::eAnswer)
    {
        // The journal is shared by all status objects of a test, so its entries keep the order in
        // which different objects were reached. The Pump after it settles the new object before a
        // request looks for its name.
        mObjects.emplace_back(new cCPRStatusObject(name.c_str(), mJournal, std::move(status), mode));
        Pump();
        return *mObjects.back();
    }
    // The ten objects of an input's channel target (1-based number in names).
    void InputChannelObjects(int number, UBYTE firstByte)
    {
        // Each object gets two bytes that tell its source: a first byte of 0x10 gives the status
        // 10 11, so a paste shows which channel it came from.
        for (const char* base : cInputChannelObjects)
            Object(Numbered(base, number), {firstByte, UBYTE(firstByte + 1)});
    }
    // The payload may have any length, which lets tests send malformed requests. Messages go out
    // under the requester's handle, so the listener hears results by subscription and not as the
    // sender. Pumping means the exchange has run as far as it can without a tick when this
    // returns.
    void Request(UWORD method, std::vector<UBYTE> payload)
    {
        Post(mManager->GetHandle(), method, payload.data(), int(payload.size()), mRequester->GetHandle());
        Pump();
    }
    void Copy(UBYTE target, eChannelStripType type, UBYTE number)
    {
        Request(tCPRManager::cCopyMethod, {target, UBYTE(type), number});
    }
    void Paste(UBYTE target, eChannelStripType type, UBYTE number)
    {
        Request(tCPRManager::cPasteMethod, {target, UBYTE(type), number});
    }
    void Reset(UBYTE target, eChannelStripType type, UBYTE number)
    {
        Request(tCPRManager::cResetMethod, {target, UBYTE(type), number});
    }
    // What the listener heard: "done t a b c" for completions, "status s" for refusals.
    tStrings Heard()
    {
        tStrings heard;
        for (const cKVNetMessage& message : mListener->Received())
        {
            // Two methods are subscribed, so whatever is not a completion is a status. A
            // completion carries task, target, type and number: "done 1 12 1 0" is a copy (1) of
            // the gate target (12) on input (1) number 0; pastes are task 2 and resets task 3. In
            // these tests a refused copy is told as status 1, a refused paste as 3 and a refused
            // reset as 5.
            std::string entry = message.mMethod == tCPRManager::cCompleteMethod ? "done" : "status";
            for (int index = 0; index < message.mLength; ++index)
                entry += " " + std::to_string(message.GetDataBufferUBYTE(index));
            heard.push_back(entry);
        }
        mListener->ClearReceived();
        return heard;
    }
    tStrings Journal()
    {
        tStrings journal;
        // The swap leaves mJournal empty, so a bare Journal() call serves to throw away the
        // entries of a preparing step.
        journal.swap(mJournal);
        return journal;
    }
    // Journal entries of a method.
    static tStrings WithMethod(const tStrings& journal, int method)
    {
        tStrings found;
        // In the journal 11 asks an object for its status, 10 writes one and 12 resets it. The
        // method is written in decimal and the payload bytes after it in hex.
        const std::string tag = " <- " + std::to_string(method);
        for (const std::string& entry : journal)
        {
            const std::size_t at = entry.find(tag);
            // The tag must be followed by the end or a space, or a search for 10 would also take "
            // <- 102". An entry without payload, such as " <- 12", matches by the end; " <- 10 31
            // 32" matches by the space.
            if (at != std::string::npos && (at + tag.size() == entry.size() || entry[at + tag.size()] == ' '))
                found.push_back(entry);
        }
        return found;
    }

    // Tests set mDenied between requests, and the same manager obeys it from the next request on:
    // rights are not fixed when the manager is built.
    cFakeCPRSystem mSystem;
    cFakeCPRChannels mChannels;
    std::unique_ptr<cFakeCPRMapper> mMapper;
    std::unique_ptr<tCPRManager> mManager;
    std::unique_ptr<cMixAssignmentsCopyPasteResetManager> mMixAssignments;
    std::unique_ptr<cProbeObject> mListener;
    std::unique_ptr<cProbeObject> mRequester;
    std::vector<std::unique_ptr<cCPRStatusObject>> mObjects;
    tStrings mJournal;
};

TEST_F(CopyPasteResetManager, BandGainResetSendsZeroDBAndBandGainCopyIsRefused)
{
    Object("Parametric EQ, Input Channel 01 - Intermediate");
    // Both strips exist, so the refusals are about the target: a band gain can be reset but
    // neither copied nor pasted.
    Copy(CPR_TARGET_PEQ_LF_GAIN, eChannelStripInput, 0);
    Paste(CPR_TARGET_FX_PEQ_HF_GAIN, eChannelStripFXReturn, 0);
    EXPECT_EQ(Heard(), (tStrings{"status 1", "status 3"}));
    Reset(CPR_TARGET_PEQ_LF_GAIN, eChannelStripInput, 0);
    // The whole journal is compared, so the reset must send this one message and must not ask for
    // the EQ's status first.
    EXPECT_EQ(Journal(), (tStrings{"Parametric EQ, Input Channel 01 - Intermediate <- 4102 80 00"}));
    EXPECT_EQ(Heard(), (tStrings{"done 3 15 1 0"}));
    EXPECT_EQ(mManager->GetState(), 0);
    // A band gain is the EQ's: without the EQ right the reset leaves it.
    mSystem.mDenied = {eUserPermissionInputEQ};
    Reset(CPR_TARGET_PEQ_LF_GAIN, eChannelStripInput, 0);
    EXPECT_TRUE(Journal().empty());
    // A reset dropped for lack of a right still ends with the usual completion; the empty journal
    // is what shows that nothing was written.
    EXPECT_EQ(Heard(), (tStrings{"done 3 15 1 0"}));
}

TEST_F(CopyPasteResetManager, RequestsAreExactlyThreeKnownBytes)
{
    cTraceCapture traces;
    // The gate exists so that a request wrongly accepted would leave a journal entry; without it
    // the empty journal would prove little.
    Object("Gate, Input Channel 01");
    // One byte too few, one too many, then targets on either side of the valid range: 0 lies below
    // it and 29 is the first above it, as 28 is still accepted. Such requests get neither a
    // completion nor a status, just a trace.
    Request(tCPRManager::cResetMethod, {CPR_TARGET_GATE, eChannelStripInput});
    Request(tCPRManager::cResetMethod, {CPR_TARGET_GATE, eChannelStripInput, 0, 0});
    Request(tCPRManager::cResetMethod, {0, eChannelStripInput, 0});
    Request(tCPRManager::cResetMethod, {29, eChannelStripInput, 0});
    Request(tCPRManager::cResetMethod, {255, eChannelStripInput, 0});
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(traces.Contains("request of 2 bytes refused"));
    EXPECT_TRUE(traces.Contains("Unknown copy paste reset target 29"));
}

TEST_F(CopyPasteResetManager, TheRegistryResolvesEveryChannel)
{
    cTraceCapture traces;
    // Both objects are present, so an empty journal means the request stopped in the manager and
    // not that its object was missing.
    Object("Mix Assignments Copy Paste Reset Manager");
    Object("Metering Repeater");
    // DCA 31 would pass the name helper's existence check; the registry has no such strip.
    Reset(CPR_TARGET_MIX_ASSIGNMENTS, eChannelStripDCA, 31);
    // The gate target is refused in the same way, for an input past the eight in the registry.
    Reset(CPR_TARGET_GATE, eChannelStripInput, 100);
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(traces.Contains("Requested channel does not exist. Type: 13 Number: 31"));
    // The metering ballistics reset needs no channel.
    Reset(CPR_TARGET_METERING_BALLISTICS, eChannelStripInput, 200);
    EXPECT_EQ(Journal(), (tStrings{"Metering Repeater <- 12"}));
    // The completion repeats the request's channel bytes, even number 200, for which there is no
    // strip.
    EXPECT_EQ(Heard(), (tStrings{"done 3 26 1 200"}));
    // FX sends take no target but mix assignments.
    Reset(CPR_TARGET_METERING_BALLISTICS, eChannelStripMonoFXSend, 0);
    Copy(CPR_TARGET_CHANNEL, eChannelStripDCA, 0);
    // A type that cannot take the target is told with a status, unlike the missing strips above,
    // which got no message. The FX send has no strip in this registry either, yet it gets its
    // status, as the metering target is not refused for a missing strip.
    EXPECT_EQ(Heard(), (tStrings{"status 5", "status 1"}));
}

TEST_F(CopyPasteResetManager, ChannelCopyPastesOntoInputsNotGroups)
{
    InputChannelObjects(1, 0x10);
    InputChannelObjects(2, 0x20);
    Copy(CPR_TARGET_CHANNEL, eChannelStripInput, 0);
    EXPECT_EQ(Heard(), (tStrings{"done 1 1 1 0"}));
    // One status request for each of the ten objects in the channel target.
    EXPECT_EQ(WithMethod(Journal(), 11).size(), 10u);
    // The buffer keeps a status in two parts: from 10 11 the first byte 0x10 goes to mFirstByte
    // and the rest, 0x11, to mBytes.
    EXPECT_EQ(mManager->GetCopyBufferEntry(CPR_DATA_GATE).mFirstByte, 0x10);
    EXPECT_EQ(mManager->GetCopyBufferEntry(CPR_DATA_GATE).mBytes, (std::vector<UBYTE>{0x11}));

    // Mono group 0 does exist, so status 3 here is about the type: a channel copied from an input
    // does not fit a group.
    Paste(CPR_TARGET_CHANNEL, eChannelStripMonoGroup, 0);
    EXPECT_EQ(Heard(), (tStrings{"status 3"}));
    Paste(CPR_TARGET_CHANNEL, eChannelStripInput, 1);
    const tStrings sets = WithMethod(Journal(), 10);
    ASSERT_EQ(sets.size(), 10u);
    // The first 10 is the method, then come the bytes 10 11 copied from input 1. Input 2's own
    // objects answer 20 21, so a mix-up of source and destination would show.
    EXPECT_NE(std::find(sets.begin(), sets.end(), "Gate, Input Channel 02 <- 10 10 11"), sets.end());
    EXPECT_EQ(Heard(), (tStrings{"done 2 1 1 1"}));

    // One copy pastes many times; without the EQ right the filters and PEQ stay.
    mSystem.mDenied = {eUserPermissionInputEQ};
    Paste(CPR_TARGET_CHANNEL, eChannelStripInput, 1);
    const tStrings limited = WithMethod(Journal(), 10);
    // The ten objects less the highpass filter, the lowpass filter and the parametric EQ leave 7.
    // A missing right takes out single parts of a channel paste and does not refuse the whole.
    EXPECT_EQ(limited.size(), 7u);
    for (const std::string& entry : limited)
        EXPECT_TRUE(entry.find("Filter") == std::string::npos && entry.find("Parametric") == std::string::npos)
            << entry;
}

TEST_F(CopyPasteResetManager, StereoRequestsNameTheFirstOfThePair)
{
    Object("Gate, Input Channel 05");
    // Input 5 is the second of the stereo pair 4 and 5, so the request is moved to 4. The object
    // named 05 is asked and the completion reports 4, not the number that was sent.
    Copy(CPR_TARGET_GATE, eChannelStripInput, 5);
    EXPECT_EQ(Heard(), (tStrings{"done 1 12 1 4"}));
    // Trim of a stereo input: both attenuators from the one copied status.
    Object("Digital Attenuator Input Channel 01", {0x31, 0x32});
    Object("Digital Attenuator Input Channel 05");
    Object("Digital Attenuator Input Channel 06");
    Copy(CPR_TARGET_TRIM, eChannelStripInput, 0);
    Journal();
    // Number 5 is again moved to 4, and the one status 31 32 is then written to both sides of the
    // pair. Writing one side alone would leave the stereo input with unequal trims.
    Paste(CPR_TARGET_TRIM, eChannelStripInput, 5);
    EXPECT_EQ(WithMethod(Journal(), 10), (tStrings{"Digital Attenuator Input Channel 05 <- 10 31 32",
                                                   "Digital Attenuator Input Channel 06 <- 10 31 32"}));
    // Without the gain rotary's right the trim is dropped.
    mSystem.mDenied = {eUserPermissionPreamp};
    Paste(CPR_TARGET_TRIM, eChannelStripInput, 5);
    Reset(CPR_TARGET_TRIM, eChannelStripInput, 0);
    EXPECT_TRUE(WithMethod(Journal(), 10).empty());
    // Four results have gathered since the last read. The two requests without the right report
    // completion just like the allowed ones.
    EXPECT_EQ(Heard(), (tStrings{"done 1 6 1 0", "done 2 6 1 4", "done 2 6 1 4", "done 3 6 1 0"}));
}

TEST_F(CopyPasteResetManager, MixAssignmentsPasteOntoCompatibleTypesWithTheStripKeyRights)
{
    // This second manager works on the same strips and system as the main one, so a right denied
    // or a strip changed here is seen by both. It must exist before the copy, which reaches it by
    // name.
    mMixAssignments.reset(new cMixAssignmentsCopyPasteResetManager(&mChannels, &mSystem, mSystem.mInputs));
    Object("Direct Output, Input Channel 01");
    Object("Direct Output, Input Channel 03");
    Pump();
    mChannels.At(eChannelStripInput, 0).Put("group", 1, 1);
    mChannels.At(eChannelStripInput, 0).Put("dca", 2, 1);
    Copy(CPR_TARGET_MIX_ASSIGNMENTS, eChannelStripInput, 0);
    // The first byte is kept apart in mFirstByte, so 423 here means a status of 424 bytes.
    EXPECT_EQ(mManager->GetCopyBufferEntry(CPR_DATA_MIX_ASSIGNMENTS).mBytes.size(), 423u);
    Paste(CPR_TARGET_MIX_ASSIGNMENTS, eChannelStripMonoGroup, 0);
    // FX returns take an input's mix assignments while mono groups refuse them; no direct output
    // object is needed for the FX return.
    Paste(CPR_TARGET_MIX_ASSIGNMENTS, eChannelStripFXReturn, 1);
    EXPECT_EQ(Heard(), (tStrings{"done 1 2 1 0", "status 3", "done 2 2 12 1"}));
    EXPECT_EQ(mChannels.At(eChannelStripFXReturn, 1).Get("group", 1), 1);
    EXPECT_EQ(mChannels.At(eChannelStripFXReturn, 1).Get("dca", 2), 1);

    // Without the DCA assignment right, neither paste nor reset touches the strips.
    mSystem.mDenied = {eUserPermissionDCAAssignments};
    // Counting setter calls is stricter than comparing values: a setter called with the value
    // already there would still be noticed.
    const int calls = mChannels.SetterCalls();
    Paste(CPR_TARGET_MIX_ASSIGNMENTS, eChannelStripInput, 2);
    Reset(CPR_TARGET_MIX_ASSIGNMENTS, eChannelStripInput, 2);
    EXPECT_EQ(mChannels.SetterCalls(), calls);
    const tStrings journal = Journal();
    // The direct output is not covered by the DCA right, so it is still pasted, with the 07 08 09
    // copied from input 01, and still reset below. Request number 2 is the object named 03.
    EXPECT_EQ(WithMethod(journal, 10), (tStrings{"Direct Output, Input Channel 03 <- 10 07 08 09"}));
    EXPECT_EQ(WithMethod(journal, 12), (tStrings{"Direct Output, Input Channel 03 <- 12"}));
    EXPECT_EQ(Heard(), (tStrings{"done 2 2 1 2", "done 3 2 1 2"}));
}

TEST_F(CopyPasteResetManager, PasteNeedsACopyOfTheCurrentConfiguration)
{
    Object("Gate, Input Channel 01");
    Object("SCF Gate, Input Channel 01");
    Paste(CPR_TARGET_GATE, eChannelStripInput, 0);
    Copy(CPR_TARGET_GATE, eChannelStripInput, 0);
    // A new configuration empties the copy buffer, so the paste that would have been valid a
    // moment earlier gets the same status 3 as one with no copy at all.
    mManager->NewMixerConfiguration();
    Paste(CPR_TARGET_GATE, eChannelStripInput, 0);
    EXPECT_EQ(Heard(), (tStrings{"status 3", "done 1 12 1 0", "status 3"}));
    EXPECT_FALSE(mManager->GetCopyBufferEntry(CPR_DATA_GATE).mHeld);
}

TEST_F(CopyPasteResetManager, PreampCopyPastesOntoAChannelWithAPreamp)
{
    // The source number counts from 0 and the object name from 1: source 0 on input 0 leads to
    // "DedodUri Analogue Input, Number 01".
    mMapper->mInputs[0] = {eAudioSourceDedodUriInput, 0};
    mMapper->mInputs[1] = {eAudioSourceDedodUriInput, 1};
    Object("DedodUri Analogue Input, Number 01", {0x41});
    Object("DedodUri Analogue Input, Number 02");
    // The ten channel objects of input 2 are there to show that they stay untouched.
    InputChannelObjects(2, 0x20);
    Copy(CPR_TARGET_PREAMP, eChannelStripInput, 0);
    Journal();
    Paste(CPR_TARGET_CHANNEL, eChannelStripInput, 1);
    const tStrings sets = WithMethod(Journal(), 10);
    // The paste asks for the whole channel, but the buffer holds a preamp, so the one write goes
    // to the preamp patched to input 1. What is held decides what is written.
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets.front(), "DedodUri Analogue Input, Number 02 <- 10 41");

    // A PEQ copied from an input pastes onto a group's PEQ target.
    Object("Parametric EQ, Input Channel 01");
    // The trailing space is part of the name; lookup needs an exact match, which is also why the
    // expected entry has two spaces before the arrow.
    Object("Parametric EQ, Mono Group Channel 02 ");
    Copy(CPR_TARGET_PEQ, eChannelStripInput, 0);
    Journal();
    Paste(CPR_TARGET_PEQ, eChannelStripMonoGroup, 1);
    EXPECT_EQ(WithMethod(Journal(), 10), (tStrings{"Parametric EQ, Mono Group Channel 02  <- 10 07 08 09"}));
}

TEST_F(CopyPasteResetManager, SkarnUnitCopiedFromOneInsertPastesOntoTheOther)
{
    // Unit 3 on insert A of input 0 is "Dynamics Unit 04", and unit 5 on insert B of input 1 is
    // "Dynamics Unit 06". The copied status is tied to the kind of unit and not to the insert it
    // came from, so target 27 can feed target 28.
    mMapper->mInsertA[0] = {eAudioSourceDynamicsUnitOutput, 3};
    mMapper->mInsertB[1] = {eAudioSourceDynamicsUnitOutput, 5};
    Object("Dynamics Unit 04", {0x51, 0x52});
    Object("Dynamics Unit 06");
    Copy(CPR_TARGET_DYNAMICS_A, eChannelStripInput, 0);
    Journal();
    Paste(CPR_TARGET_DYNAMICS_B, eChannelStripInput, 1);
    EXPECT_EQ(WithMethod(Journal(), 10), (tStrings{"Dynamics Unit 06 <- 10 51 52"}));
    EXPECT_EQ(Heard(), (tStrings{"done 1 27 1 0", "done 2 28 1 1"}));
}

TEST_F(CopyPasteResetManager, UnfoundRefusingAndSilentObjectsEndTheTaskAnyway)
{
    cTraceCapture traces;
    // The gate is missing, its side-chain filter refuses.
    Object("SCF Gate, Input Channel 01", {}, cCPRStatusObject::eRefuse);
    // A missing object and a refusing one leave different traces, and neither stops the list: the
    // copy completes with nothing held for either.
    Copy(CPR_TARGET_GATE, eChannelStripInput, 0);
    EXPECT_EQ(Heard(), (tStrings{"done 1 12 1 0"}));
    EXPECT_TRUE(traces.Contains("Failed to find object: Gate, Input Channel 01"));
    EXPECT_TRUE(traces.Contains("Failed to find object for get status: SCF Gate, Input Channel 01"));
    Object("Gate, Input Channel 02");
    // The copy did complete, so this paste is accepted and not answered with status 3. It finds no
    // data for its objects, traces that and completes as well.
    Paste(CPR_TARGET_GATE, eChannelStripInput, 1);
    EXPECT_TRUE(traces.Contains("Trying to set status with no data for 7"));
    EXPECT_EQ(Heard(), (tStrings{"done 2 12 1 1"}));

    // A silent object holds the list for a bounded number of ticks only.
    Object("Gate, Input Channel 03", {}, cCPRStatusObject::eSilent);
    Copy(CPR_TARGET_GATE, eChannelStripInput, 2);
    // State 2 is the wait for an object's answer; 0, checked at the end, means no task is running.
    EXPECT_EQ(mManager->GetState(), 2);
    // Exactly cWaitTicks ticks pass with the wait still on, and the next one ends it. This pins
    // the limit from both sides.
    for (int tick = 0; tick < tCPRManager::cWaitTicks; ++tick)
        Tick();
    EXPECT_TRUE(Heard().empty());
    Tick();
    EXPECT_TRUE(traces.Contains("No answer from Gate, Input Channel 03"));
    // Giving up on the gate moves on through the list, so the copy still ends with its normal
    // completion.
    EXPECT_EQ(Heard(), (tStrings{"done 1 12 1 2"}));
    EXPECT_EQ(mManager->GetState(), 0);
}

TEST_F(CopyPasteResetManager, RepliesCountOnlyFromTheFoundObject)
{
    Object("Gate, Input Channel 03", {}, cCPRStatusObject::eSilent);
    Copy(CPR_TARGET_GATE, eChannelStripInput, 2);
    ASSERT_EQ(mManager->GetState(), 2);
    // Another object answers in its place: not taken.
    const UBYTE forged[] = {0x66, 0x67};
    // The bytes and the method are those of a valid answer; the sender's handle alone is wrong.
    // State 2 afterwards shows that the wait goes on and was not cancelled.
    Post(mManager->GetHandle(), M_REPLY_OK, forged, 2, mRequester->GetHandle());
    Pump();
    EXPECT_EQ(mManager->GetState(), 2);
    EXPECT_FALSE(mManager->GetCopyBufferEntry(CPR_DATA_GATE).mHeld);
    // The found object's answer is.
    const UWORD gate = mObjects.back()->GetHandle();
    Post(mManager->GetHandle(), M_REPLY_OK, forged, 2, gate);
    Pump();
    EXPECT_TRUE(mManager->GetCopyBufferEntry(CPR_DATA_GATE).mHeld);
    EXPECT_EQ(mManager->GetCopyBufferEntry(CPR_DATA_GATE).mFirstByte, 0x66);
}

// ---- the keys ----

class CopyPasteResetSwitchInterpreter : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mInterpreter.reset(new cCopyPasteResetSwitchInterpreter({"Channel Left Bank Switcher"}));
        mListener.reset(new cProbeObject("Key Listener", 32));
        Pump();
        // The three parameters carry the requests and the fourth method tells the pending task.
        // Subscribing one listener to all of them keeps their relative order visible in Heard().
        for (UWORD method : {UWORD(PARAMETER_BASE), UWORD(PARAMETER_BASE + 1), UWORD(PARAMETER_BASE + 2),
                             cCopyPasteResetSwitchInterpreter::cPendingTaskMethod})
            Subscribe(*mInterpreter, *mListener, method, method);
        mListener->ClearReceived();
    }
    void TearDown() override
    {
        mListener.reset();
        mInterpreter.reset();
        cRouterFixture::TearDown();
    }
    void Send(UWORD method, std::vector<UBYTE> payload)
    {
        Post(mInterpreter->GetHandle(), method, payload.data(), int(payload.size()));
        Pump();
    }
    // "pending t" or "request m a b c" in the order heard.
    tStrings Heard()
    {
        tStrings heard;
        for (const cKVNetMessage& message : mListener->Received())
        {
            // Taking PARAMETER_BASE off makes requests readable: the copy key's request is
            // "request 0" and the reset key's "request 2".
            std::string entry = message.mMethod == cCopyPasteResetSwitchInterpreter::cPendingTaskMethod
                                    ? "pending"
                                    : "request " + std::to_string(message.mMethod - PARAMETER_BASE);
            for (int index = 0; index < message.mLength; ++index)
                entry += " " + std::to_string(message.GetDataBufferUBYTE(index));
            heard.push_back(entry);
        }
        mListener->ClearReceived();
        return heard;
    }

    std::unique_ptr<cCopyPasteResetSwitchInterpreter> mInterpreter;
    std::unique_ptr<cProbeObject> mListener;
};

TEST_F(CopyPasteResetSwitchInterpreter, KeySequences)
{
    using tInterpreter = cCopyPasteResetSwitchInterpreter;
    Send(tInterpreter::cSelectKeyMethod, {1, 2});
    Send(tInterpreter::cTargetRequestMethod, {12, 1, 2});
    EXPECT_TRUE(Heard().empty()) << "nothing while no task is pending";

    // A request does not end the task; the copy stays pending until its key is released. The paste
    // key pressed and released meanwhile is ignored, as no "pending 2" and no early "pending 0" is
    // heard. Pressing copy again tells "pending 1" once more.
    Send(tInterpreter::cCopyKeyMethod, {1});
    Send(tInterpreter::cSelectKeyMethod, {1, 2});
    Send(tInterpreter::cPasteKeyMethod, {1});
    Send(tInterpreter::cPasteKeyMethod, {0});
    Send(tInterpreter::cCopyKeyMethod, {1});
    Send(tInterpreter::cCopyKeyMethod, {0});
    EXPECT_EQ(Heard(), (tStrings{"pending 1", "request 0 1 1 2", "pending 1", "pending 0"}));

    Send(tInterpreter::cResetKeyMethod, {1});
    // The key chooses the target: a select key asks for target 1, the channel, and a mix key for
    // target 2, mix assignments. A target request brings its own, here 12. One held reset key
    // serves both requests.
    Send(tInterpreter::cMixKeyMethod, {4, 1});
    Send(tInterpreter::cTargetRequestMethod, {12, 1, 7});
    Send(tInterpreter::cResetKeyMethod, {0});
    EXPECT_EQ(Heard(), (tStrings{"pending 3", "request 2 2 4 1", "request 2 12 1 7", "pending 0"}));

    Send(tInterpreter::cSelectedChannelMethod, {5, 3, 9});
    // Type 5 and number 3 make up the key; the third byte, 9, has no part in it.
    EXPECT_EQ(mInterpreter->GetSelectedChannel(), sChannelStripKey(eChannelStripStereoAux, 3));
    Send(tInterpreter::cCopyKeyMethod, {});
    EXPECT_TRUE(Heard().empty()) << "a key message without its byte is refused";
}

// ---- the surface root's hooks ----

namespace CopyPasteResetManagerTest
{
// A bank switcher manager that offers its registry to copy, paste and reset.
class cOfferingBankSwitcher : public iSurfaceBankSwitcherPart, public cFakeCPRChannels
{
};
} // namespace CopyPasteResetManagerTest

// Builds on the bare router fixture, because here the factory has to create the helpers and
// managers that the first fixture makes by hand.
class CopyPasteResetPartDefaults : public cRouterFixture
{
};

TEST_F(CopyPasteResetPartDefaults, HooksBuildTheObjectsAndReachTheStripsThroughTheBankSwitcher)
{
    iSurfaceCopyPasteParts factory;
    cOfferingBankSwitcher bankSwitcher;
    cFakeCPRStrip& input = bankSwitcher.Add(eChannelStripInput, 0);
    // Set to 1 beforehand so that the reset has something visible to clear.
    input.Put("dca", 4, 1);
    // All five helpers are null, and the reset below must still reach the strip.
    factory.SetCopyPasteResetHelpers(nullptr, nullptr, nullptr, nullptr, nullptr);
    std::unique_ptr<iSurfaceCopyPastePart> manager(factory.CreateCopyPasteResetManager());
    std::unique_ptr<iSurfaceMixAssignmentsCopyPastePart> mixAssignments(
        factory.CreateMixAssignmentsCopyPasteResetManager(&bankSwitcher, sInputConfigurationSettings()));
    std::unique_ptr<iSurfacePart> interpreter(factory.CreateCopyPasteResetSwitchInterpreter());
    std::unique_ptr<cProbeObject> requester(new cProbeObject("Copy Paste Requester", 1));
    Pump();
    // The parts find each other by these names, so a part built under another name would not be
    // reached.
    for (const char* name : {"Copy Paste Reset Manager", "Mix Assignments Copy Paste Reset Manager",
                             "Copy Paste Reset Switch Interpreter"})
        EXPECT_NE(gRegistryRouter->LookupHandle(name), KVNet::cNoHandle) << name;

    const UBYTE request[] = {CPR_TARGET_MIX_ASSIGNMENTS, eChannelStripInput, 0};
    Post(gRegistryRouter->LookupHandle("Copy Paste Reset Manager"), tCPRManager::cResetMethod, request, 3,
         requester->GetHandle());
    Pump();
    // The request goes to the main manager, while the bank switcher was given to the mix
    // assignments one. The cleared DCA therefore shows the two working together, and the single
    // refresh shows that the bank switcher was told once.
    EXPECT_EQ(input.Get("dca", 4), 0);
    EXPECT_EQ(bankSwitcher.mRefreshes, 1);

    // Reset by hand because locals would otherwise be destroyed at the end of the scope, after the
    // helpers they work with had been deleted.
    interpreter.reset();
    mixAssignments.reset();
    manager.reset();
    requester.reset();
    factory.DeleteCopyPasteResetHelpers();
}
