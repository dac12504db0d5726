/*
 * Checks the strips of mix outputs: that each kind's own mix-number formula agrees with the mixer
 * configuration, and how main and matrix strips answer keys, rotaries and faders as the selected
 * mix changes. The fixture builds one strip at a time on a fixed 5.1 mixer, records the links made
 * in its constructor and subscribes a probe to each of its parameters. A test selects a mix, works
 * a control and compares the parameter methods that reached the probe.
 */
#include "ChannelStripFakes.h"
#include "StripKindTestSupport.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Strips/cOfflineStripDrivers.h"
#include "Surface/Core/Strips/cStripAuxChannel.h"
#include "Surface/Core/Strips/cStripGroupChannel.h"
#include "Surface/Core/Strips/cStripMainChannel.h"
#include "Surface/Core/Strips/cStripMatrixChannel.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace StripMainMatrixChannelTest
{
using namespace ChannelStripFakes;
using namespace StripKindTestSupport;

// Each strip's own mix-number formula against the configuration's, for
// every strip of a table of configurations.
TEST(StripMixNumbers, EveryKindsFormula_EqualsTheConfigurationsMixNumber)
{
    std::vector<sMixerConfigurationSettings> mixers = {
        Mixer(8, 0, 4, 0, 12, 0, eMainMixLR, false, 1, 4, 0), // all mono
        Mixer(0, 4, 0, 4, 0, 8, eMainMixLR, true, 1, 0, 4),   // all stereo
        Mixer(8, 4, 4, 4, 16, 6, eMainMixLR, true, 2, 2, 0),  // the benchmark's
        Mixer(2, 1, 4, 2, 2, 2, eMainMixLR, false, 1, 2, 2),
    };
    // Runs through the main mix modes with the stereo flag both ways, since the number of mains
    // moves the numbers of the mixes after them.
    for (int mode = 0; mode <= 5; ++mode)
        for (bool stereo : {false, true})
            mixers.push_back(Mixer(3, 1, 1, 1, 2, 1, static_cast<eMainMixMode>(mode), stereo, 1, 1, 1));
    // 64 buses: 20 of groups, 8 of FX sends, 12 of auxes, 6 mains, 2 of PAFL, 16 of matrices.
    mixers.push_back(Mixer(10, 5, 4, 2, 6, 3, eMainMix51Surround, true, 1, 4, 6));
    // Counts the comparisons made. A configuration without channels of some kind runs no loop for
    // it, so the check at the end guards against a table that tests next to nothing.
    int checked = 0;
    for (const sMixerConfigurationSettings& mixer : mixers)
    {
        ASSERT_TRUE(mixer.IsValid());
        // The formulas are static and need only the configuration, so no strip has to be built.
        // Mono and stereo share a formula, and the aux strip's also covers FX sends.
        const struct
        {
            eChannelStripType mType;
            UBYTE (*mFormula)(const sMixerConfigurationSettings&, eChannelStripType, UBYTE);
        } kinds[] = {
            {eChannelStripMonoGroup, &cStripGroupChannel::MixNumberOf},
            {eChannelStripStereoGroup, &cStripGroupChannel::MixNumberOf},
            {eChannelStripMonoAux, &cStripAuxChannel::MixNumberOf},
            {eChannelStripStereoAux, &cStripAuxChannel::MixNumberOf},
            {eChannelStripMonoFXSend, &cStripAuxChannel::MixNumberOf},
            {eChannelStripStereoFXSend, &cStripAuxChannel::MixNumberOf},
            {eChannelStripMonoMatrix, &cStripMatrixChannel::MixNumberOf},
            {eChannelStripStereoMatrix, &cStripMatrixChannel::MixNumberOf},
        };
        for (const auto& kind : kinds)
            for (UBYTE n = 0; n < mixer.GetNumberOfChannels(kind.mType); ++n, ++checked)
                EXPECT_EQ(kind.mFormula(mixer, kind.mType, n), mixer.GetNumberOfMixChannel(kind.mType, n))
                    << "type " << kind.mType << " number " << int(n) << " mode " << mixer.mMainMixMode;
        for (UBYTE n = 0; n < mixer.GetNumberOfMainMixChannels(); ++n, ++checked)
        {
            EXPECT_EQ(cStripMainChannel::MixNumberOf(mixer, n), mixer.GetNumberOfMixChannel(eChannelStripMain, n))
                << "main " << int(n) << " mode " << mixer.mMainMixMode << " stereo " << mixer.mMainLRStereo;
            // Whether a main is stereo is worked out separately from its number, so it is compared
            // for the same mix.
            EXPECT_EQ(cStripMainChannel::IsStereoMain(mixer, n),
                      mixer.IsMixChannelStereo(mixer.GetNumberOfMixChannel(eChannelStripMain, n)))
                << "main " << int(n);
        }
    }
    // A stereo bus takes two mixes: groups 10 + 2 * 5, FX sends 4 + 2 * 2, auxes 6 + 2 * 3, six
    // mains, two for PAFL and matrices 4 + 2 * 6 make 64.
    EXPECT_EQ(mixers.back().GetNumberOfMixes(), 64);
    EXPECT_GT(checked, 200);
}

// Holds one strip at a time together with its listener, its probe and the link lines of its
// construction. The mix numbers in the tests follow from the mixer set in SetUp, so a change there
// moves nearly all of them.
class StripMainMatrixChannel : public cStripKindFixture<cMixStrip>
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // Sources: groups 0-1, aux 2, mains 3-8 (mode 5); PAFL 9-10;
        // mono matrices 11-12, stereo matrix 13-14.
        mEngine.mMixer = Mixer(2, 0, 0, 0, 1, 0, eMainMix51Surround, true, 1, 2, 1);
        mProbe = std::make_unique<cProbeObject>("Mixer Probe", 4);
    }
    template<typename tStrip>
    tStrip& Make(eChannelStripType type, UBYTE number)
    {
        // The old listener goes before the strip it is connected to, and pumping clears what is
        // queued before the new strip takes the same name.
        mA.reset();
        mStrip.reset();
        Pump();
        cLinkCommandRecorder recorder;
        auto strip =
            std::make_unique<tStrip>("Mix Strip", Config(type, number), &mManager, &mEngine, nullptr, nullptr, nullptr);
        // The typed reference is taken before ownership moves to the base pointer. It is valid
        // until the next Make, which destroys the strip.
        tStrip& made = *strip;
        mStrip = std::move(strip);
        // Copied before the listener and the probe are attached, so the lines hold only the links
        // the constructor asked for.
        mLinks = recorder.Lines();
        mA = NewListener(0);
        mStrip->Connect(mA.get());
        // Each parameter arrives under its own method number, so the probe shows which one was
        // sent and not just that something was.
        for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + cMixStrip::cNumberOfMixStripParameters; ++method)
            Subscribe(*mStrip, *mProbe, method, method);
        return made;
    }
    // Empties the probe as well as reading it; tests also call it and ignore the result to drop
    // what their preparation sent.
    std::vector<UWORD> SentMethods()
    {
        Pump();
        return TakeParameterMethods(*mProbe);
    }
    bool Linked(const std::string& text) const
    {
        return std::any_of(mLinks.begin(), mLinks.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

TEST_F(StripMainMatrixChannel, BalanceLinks_OnStereoMainsOnly_AndMonoMainsPanNothing)
{
    const UWORD balance = PARAMETER_BASE + cMixStrip::P_OUTPUT_BALANCE;
    for (UBYTE n = 0; n < 6; ++n)
    {
        Make<cStripMainChannel>(eChannelStripMain, n);
        // In this surround mode mains 2 and 3 are the mono ones.
        const bool stereo = n != 2 && n != 3;
        char text[48];
        // The source method runs with the mix number. Main n is mix 3 + n, so main 0 links from
        // 0xAF3B and main 5 from 0xAF40.
        std::snprintf(text, sizeof(text), "Mix Mixer 0x%X -> Mix Strip 0x1137", 0xAF38 + 3 + n);
        EXPECT_EQ(Linked(text), stereo) << int(n);
        // With the main mix selected the pan rotary works the strip's own balance, which a mono
        // main lacks.
        mStrip->SelectMixChannel(eChannelStripMain, 0, 3);
        mStrip->SurfacePanRotary(40, mA.get());
        EXPECT_EQ(SentMethods(), stereo ? std::vector<UWORD>{balance} : std::vector<UWORD>{}) << int(n);
    }
    // A main with a mono matrix selected: the pan does nothing; a stereo matrix: its send pan.
    Make<cStripMainChannel>(eChannelStripMain, 0);
    mStrip->SelectMixChannel(eChannelStripMonoMatrix, 0, 11);
    mStrip->SurfacePanRotary(40, mA.get());
    EXPECT_TRUE(SentMethods().empty());
    mStrip->SelectMixChannel(eChannelStripStereoMatrix, 0, 13);
    mStrip->SurfacePanRotary(41, mA.get());
    // On a main the matrix parameters are indexed by the mix number of the matrix fed, here 13. On
    // a matrix strip the same range is indexed by source.
    EXPECT_EQ(SentMethods(), std::vector<UWORD>{PARAMETER_BASE + cMixStrip::P_FIRST_MATRIX_PAN + 13});
}

TEST_F(StripMainMatrixChannel, MatrixOnAndPreOfTheSelectedMatrix_SwitchEverySourceTogether)
{
    auto& matrix = Make<cStripMatrixChannel>(eChannelStripMonoMatrix, 1);
    EXPECT_EQ(matrix.GetProcessingChannelNumber(), 12);
    // Two groups, one aux and six mains; the PAFL mixes are not sources.
    EXPECT_EQ(matrix.GetSourceCount(), 9);
    EXPECT_TRUE(Linked("Mix Mixer 0x648C -> Mix Strip 0x103E")); // source 8 into mix 12
    // Turns on two of the nine sources. A press with any source on turns those off, and only these
    // two are sent because the rest do not change; the next press finds none on and turns on all
    // nine.
    Deliver(matrix, PARAMETER_BASE + cMixStrip::P_FIRST_MATRIX_ON + 4, {1});
    Deliver(matrix, PARAMETER_BASE + cMixStrip::P_FIRST_MATRIX_ON + 5, {1});
    matrix.SelectMixChannel(eChannelStripMonoMatrix, 1, 12);
    SentMethods();
    matrix.ToggleOn(mA.get());
    EXPECT_EQ(SentMethods(), (std::vector<UWORD>{PARAMETER_BASE + cMixStrip::P_FIRST_MATRIX_ON + 4,
                                                 PARAMETER_BASE + cMixStrip::P_FIRST_MATRIX_ON + 5}));
    matrix.ToggleOn(mA.get());
    EXPECT_EQ(SentMethods().size(), 9u);
    matrix.TogglePre();
    EXPECT_EQ(SentMethods().size(), 9u) << "first press: every source pre-fader";
    EXPECT_TRUE(matrix.GetSourcePre(8));
    // Another matrix selected: nothing, and the fader keeps the own level.
    matrix.SelectMixChannel(eChannelStripMonoMatrix, 0, 11);
    EXPECT_TRUE(matrix.GetFaderControlsOwnLevel());
    matrix.ToggleOn(mA.get());
    matrix.TogglePre();
    matrix.SurfaceFader(0x7000, mA.get());
    EXPECT_EQ(SentMethods(), std::vector<UWORD>{PARAMETER_BASE});
}

TEST_F(StripMainMatrixChannel, MatrixSendReplies_AreIgnoredOnAMatrix)
{
    auto& matrix = Make<cStripMatrixChannel>(eChannelStripStereoMatrix, 0);
    EXPECT_EQ(matrix.GetProcessingChannelNumber(), 13);
    // Index 11 is within the range a main uses for its sends to matrices; a matrix strip neither
    // stores these replies nor passes them on.
    Deliver(matrix, PARAMETER_BASE + cMixStrip::P_FIRST_MATRIX_LEVEL + 11, Word(0x7000));
    Deliver(matrix, PARAMETER_BASE + cMixStrip::P_FIRST_MATRIX_PAN + 11, Word(20));
    EXPECT_EQ(matrix.GetMatrixGain(11), 0);
    EXPECT_EQ(matrix.GetMatrixPan(11), 0);
    EXPECT_TRUE(SentMethods().empty());
}
// The keys a main and a matrix show for each selected mix type: the own
// level on the fader, on and pre icons off, both key modes "none" (a matrix
// that is itself the selected mix: "selected mix"); the types without a row
// are traced and change nothing.
TEST_F(StripMainMatrixChannel, KeysForEachSelectedMixType_AndTheTypesWithoutARowTraced)
{
    // The same channel given twice: its number within its type and its mix number over the whole
    // mixer.
    struct sSelection
    {
        eChannelStripType mType;
        UBYTE mNumber;
        UBYTE mMix;
    };
    // Reads mStrip and mA at the time of the call, so it still works after Make has replaced both.
    const auto expectOwnLevelKeys = [&](eChannelStripShiftMode mode, const char* what) {
        EXPECT_TRUE(mStrip->GetFaderControlsOwnLevel()) << what;
        EXPECT_FALSE(mA->GetMixAssignIconShowing()) << what;
        EXPECT_FALSE(mA->GetPreIconShowing()) << what;
        EXPECT_EQ(mA->GetMixAssignMode(), mode) << what;
        EXPECT_EQ(mA->GetPrePostMode(), mode) << what;
    };
    // Groups 0-1, aux 2, mains 3-8, mono matrices 11-12, stereo matrix 13.
    const sSelection ownLevel[] = {{eChannelStripNone, 0, 0},
                                   {eChannelStripMonoGroup, 1, 1},
                                   {eChannelStripMonoAux, 0, 2},
                                   {eChannelStripMain, 0, 3},
                                   {eChannelStripFXReturn, 0, 0}};
    Make<cStripMainChannel>(eChannelStripMain, 0);
    for (const sSelection& selection : ownLevel)
    {
        const std::string what = "main, mix type " + std::to_string(selection.mType);
        mStrip->SelectMixChannel(eChannelStripMonoMatrix, 0, 11); // the matrix's keys first
        // Set by hand so that a selection which merely leaves the icon alone would fail.
        mA->SetPreIcon(true);
        mStrip->SelectMixChannel(selection.mType, selection.mNumber, selection.mMix);
        expectOwnLevelKeys(SHIFT_MODE_NONE, what.c_str());
    }
    auto& matrix = Make<cStripMatrixChannel>(eChannelStripMonoMatrix, 1);
    const sSelection matrixOwnLevel[] = {{eChannelStripNone, 0, 0},          {eChannelStripMonoAux, 0, 2},
                                         {eChannelStripMain, 0, 3},          {eChannelStripMonoMatrix, 0, 11},
                                         {eChannelStripStereoMatrix, 0, 13}, {eChannelStripFXReturn, 0, 0}};
    for (const sSelection& selection : matrixOwnLevel)
    {
        matrix.SelectMixChannel(selection.mType, selection.mNumber, selection.mMix);
        expectOwnLevelKeys(SHIFT_MODE_NONE, ("matrix, mix type " + std::to_string(selection.mType)).c_str());
    }
    // Number 1 is mix 12, the strip itself. This selection also sets the mode that the unknown
    // types below have to leave in place.
    matrix.SelectMixChannel(eChannelStripMonoMatrix, 1, 12);
    expectOwnLevelKeys(SHIFT_MODE_SELECTED_MIX, "the matrix itself");

    // Types 9 and 16 have no row: traced, the keys as they were.
    for (int type : {9, 16})
    {
        cTraceCapture trace;
        matrix.SelectMixChannel(static_cast<eChannelStripType>(type), 0, 0);
        EXPECT_EQ(trace.CountPrinted("Unknown mCurrentMixChannelType"), 1) << type;
        EXPECT_EQ(mA->GetMixAssignMode(), SHIFT_MODE_SELECTED_MIX) << type;
    }
    Make<cStripMainChannel>(eChannelStripMain, 0);
    // Each type gets a fresh trace, and the count for the keys is read before the pre press adds
    // its own. Type 0 has keys but no pre action, so only the press traces it; 9 and 16 trace both
    // times. Type 8 gets mix 3, the first main, and the others mix 0.
    for (int type = 0; type <= 16; ++type)
    {
        cTraceCapture trace;
        mStrip->SelectMixChannel(static_cast<eChannelStripType>(type), 0, type == 8 ? 3 : 0);
        const int keysTraced = trace.CountPrinted("Unknown mCurrentMixChannelType");
        mStrip->TogglePre();
        EXPECT_EQ(trace.CountPrinted("Invalid Current Mix Type"), (type == 0 || type == 9 || type == 16) ? 1 : 0)
            << type;
        EXPECT_EQ(keysTraced, (type == 9 || type == 16) ? 1 : 0) << type;
    }
}

// The on and pre keys ask for their permissions: 27 "Channel Routing" for a
// matrix, 28 "Assignments" for a DCA; without one the key is blocked and
// sends nothing.
TEST_F(StripMainMatrixChannel, OnAndPreKeysWithoutTheirPermissionAreBlocked)
{
    auto& matrix = Make<cStripMatrixChannel>(eChannelStripMonoMatrix, 1);
    // One source on makes the press after the denial easy to tell: it must send this single
    // parameter, which also shows that the blocked presses changed nothing.
    Deliver(matrix, PARAMETER_BASE + cMixStrip::P_FIRST_MATRIX_ON + 4, {1});
    matrix.SelectMixChannel(eChannelStripMonoMatrix, 1, 12);
    SentMethods();
    mManager.mDeniedPermissions = {eUserPermissionChannelRouting};
    matrix.ToggleOn(mA.get());
    matrix.TogglePre();
    EXPECT_EQ(mManager.mPermissionBlocked, 2);
    EXPECT_TRUE(SentMethods().empty());
    mManager.mDeniedPermissions.clear();
    matrix.ToggleOn(mA.get());
    EXPECT_EQ(SentMethods(), std::vector<UWORD>{PARAMETER_BASE + cMixStrip::P_FIRST_MATRIX_ON + 4})
        << "allowed again, the first press turns every source off";

    Make<cStripMainChannel>(eChannelStripMain, 0);
    mStrip->SelectMixChannel(eChannelStripStereoMatrix, 0, 13);
    SentMethods();
    // Drops the questions asked for the matrix, so the list compared below holds only the presses
    // on the main.
    mManager.mAskedPermissions.clear();
    mManager.mDeniedPermissions = {eUserPermissionChannelRouting};
    mStrip->ToggleOn(mA.get());
    mStrip->TogglePre();
    mStrip->SelectMixChannel(eChannelStripDCA, 0, 0);
    mManager.mDeniedPermissions = {eUserPermissionDCAAssignments};
    mStrip->ToggleOn(mA.get());
    EXPECT_EQ(mManager.mAskedPermissions,
              (std::vector<eUserPermissions>{eUserPermissionChannelRouting, eUserPermissionChannelRouting,
                                             eUserPermissionDCAAssignments}));
    // Never reset in between: two presses on the matrix and three on the main.
    EXPECT_EQ(mManager.mPermissionBlocked, 5);
    EXPECT_TRUE(SentMethods().empty());
}

// With the encoder on pan: a stereo main shows "Balance", a mono one "Pan"
// where it has a pan (a stereo matrix selected), and no function where it
// has none.
TEST_F(StripMainMatrixChannel, ThePanFunctionIsBalanceOnAStereoMain_PanOnAMonoOne_NoneWithoutAPan)
{
    mManager.mRotaryFunction = eRotaryFunctionPan;
    // The bank keeps the calls of earlier strips too, so the last one counts. Without any call the
    // empty text fails the comparison, where back() on an empty list would be undefined.
    const auto lastRotaryType = [this]() {
        const std::vector<std::string> calls = mBank.Calls("RotaryType(0,");
        return calls.empty() ? std::string() : calls.back();
    };
    Make<cStripMainChannel>(eChannelStripMain, 0);
    mStrip->SelectMixChannel(eChannelStripMain, 0, 3);
    // The strip looks at the manager's rotary function again on this call, so it has to follow the
    // selection that decides whether there is a pan.
    mStrip->RotaryFunctionChange();
    EXPECT_EQ(lastRotaryType(), "RotaryType(0,3)");
    EXPECT_EQ(mA->GetLowerDisplayType(), LOWER_DISPLAY_PAN);

    Make<cStripMainChannel>(eChannelStripMain, 2);
    mStrip->SelectMixChannel(eChannelStripMain, 0, 3);
    mStrip->RotaryFunctionChange();
    EXPECT_EQ(lastRotaryType(), "RotaryType(0,0)");
    EXPECT_EQ(mA->GetLowerDisplayType(), LOWER_DISPLAY_OFF);
    // The same mono main now has a pan, that of its send to the stereo matrix, and the display
    // comes back on.
    mStrip->SelectMixChannel(eChannelStripStereoMatrix, 0, 13);
    mStrip->RotaryFunctionChange();
    EXPECT_EQ(lastRotaryType(), "RotaryType(0,4)");
    EXPECT_EQ(mA->GetLowerDisplayType(), LOWER_DISPLAY_PAN);
}
} // namespace StripMainMatrixChannelTest
