// The "Input Stereos" form on the engine's own identification object, found
// by the program's discovery: what it shows, how its switches edit, and how
// an apply travels to the engine and back.

#include "cConfigFormsWorld.h"

#include "DesignedLayout.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Scrolling/cFlickableScrollArea.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Forms/Setup/Config/cStereoConfigForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QPointer>

#include <cmath>
#include <QTest>

#include <gtest/gtest.h>

namespace StereoConfigFormTest
{

class StereoConfigForm : public cConfigFormsWorld
{
protected:
    void TearDown() override
    {
        // The form must go while the world it was built on still stands. If a test made none, the
        // QPointer is null and the delete does nothing.
        delete mStereo.data();
        cConfigFormsWorld::TearDown();
    }
    cStereoConfigForm* Make()
    {
        mStereo = Host(new cStereoConfigForm(mServices, nullptr));
        return mStereo;
    }
    // As the Tarvex takes it from elsewhere (another surface, a show recall).
    void ConfigureFromElsewhere(const sInputConfigurationSettings& settings)
    {
        // The count is taken before sending. The wait then needs both a new change in the engine
        // and the discovery holding the same settings, because taking a configuration and
        // reporting it back are separate steps. A failed ASSERT leaves only this helper; the test
        // itself goes on.
        const int before = mEngine.mInputChanges;
        Discovery()->SendInputConfigurationSetMessage(settings);
        ASSERT_TRUE(Delivered(
            [&] { return mEngine.mInputChanges > before && Discovery()->GetInputConfiguration() == settings; }));
        Settle();
    }
    void Press(int pair)
    {
        cSwitchWidget* button = mStereo->GetSwitch(pair);
        // The grid is taller than its view, so a switch in a lower row is scrolled into sight
        // before it is pressed.
        mStereo->GetScrollArea()->ensureWidgetVisible(button);
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        Settle();
    }
    void Answer(cPopupMessage* popup, eMessageResult result)
    {
        ASSERT_TRUE(popup->IsDisplaying());
        // The popup is closed and its result handed straight to the form, so the answer does not
        // depend on the popup's own buttons. The check before it makes sure that the question was
        // really asked.
        popup->Close();
        mStereo->ActionPopupResult(popup, result);
        Settle();
    }
    bool ApplyEnabled() const { return mStereo->GetApplyButton()->isEnabled(); }
    bool CancelEnabled() const { return mStereo->GetResetButton()->isEnabled(); }
    // One character per pair in pair order, so pairs 0 and 2 in stereo read "101" followed by 61
    // zeros. A failed comparison then shows which pair differs.
    std::string States() const
    {
        std::string states;
        for (int pair = 0; pair < cStereoConfigForm::cNumberOfPairs; ++pair)
            states += char('0' + mStereo->GetSwitch(pair)->mCurrentState.load());
        return states;
    }
    // Pairs not named keep the default of the settings, which the comparisons here take to be
    // mono, or 0.
    static sInputConfigurationSettings Stereo(std::initializer_list<int> pairs)
    {
        sInputConfigurationSettings settings;
        for (int pair : pairs)
            settings.mPairIsStereo[pair] = 1;
        return settings;
    }
    // Writes settings in the same format as States(), so the two can be compared directly.
    static std::string StatesOf(const sInputConfigurationSettings& settings)
    {
        std::string states;
        for (UBYTE byte : settings.mPairIsStereo)
            states += char('0' + byte);
        return states;
    }

    QPointer<cStereoConfigForm> mStereo;
};

// What does not depend on the scale, at one.
class StereoConfigFormBehaviour : public StereoConfigForm
{
};

TEST_P(StereoConfigForm, ShowsTheCurrentPairingInItsPlaces_WithBothButtonsDisabled)
{
    // Applied before the form is made, so the form has to load the pairing by itself as it opens.
    // The pairs chosen are the first, the last and one in the second row.
    ConfigureFromElsewhere(Stereo({0, 9, 63}));
    Make();
    EXPECT_EQ(StatesOf(Stereo({0, 9, 63})), States());
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());
    EXPECT_EQ(QStringLiteral("StereoSwitch1"), mStereo->GetSwitch(0)->objectName());
    EXPECT_EQ(QStringLiteral("StereoSwitch64"), mStereo->GetSwitch(63)->objectName());
    EXPECT_EQ(QStringLiteral("1 / 2"), mStereo->GetLabel(0)->GetText());
    // Pair p covers inputs 2p + 1 and 2p + 2, so pair 63 is labelled 127 / 128.
    EXPECT_EQ(QStringLiteral("127 / 128"), mStereo->GetLabel(63)->GetText());

    // The panel, the switches and the grid they sit in, at the scale.
    EXPECT_EQ(QRect(At(7), At(7), At(763) - At(7), At(495) - At(7)), mStereo->GetPanel()->geometry());
    // Fixed sizes are scaled to the nearest pixel.
    EXPECT_EQ(QSize(int(std::lround(55 * Scale())), int(std::lround(30 * Scale()))), mStereo->GetSwitch(0)->size());
    QWidget* grid = mStereo->GetScrollArea()->widget();
    EXPECT_EQ(At(700), grid->width());
    // Row 0 column 0 at the top left, row 7 column 7 at the bottom right.
    const QPoint first = mStereo->GetSwitch(0)->mapTo(grid, QPoint(0, 0));
    // Measured within the grid and not on the screen, so the scroll position has no influence.
    const QPoint last = mStereo->GetSwitch(63)->mapTo(grid, QPoint(0, 0));
    // With eight switches to a row, switch 8 starts the second row: same x as switch 0 and lower
    // by more than a switch's height.
    const QPoint nextRow = mStereo->GetSwitch(8)->mapTo(grid, QPoint(0, 0));
    EXPECT_LT(first.x(), last.x());
    EXPECT_LT(first.y(), last.y());
    EXPECT_EQ(first.x(), nextRow.x());
    EXPECT_GT(nextRow.y(), first.y() + At(30));
    EXPECT_LE(last.y() + mStereo->GetSwitch(63)->height(), grid->height());
    EXPECT_EQ(mStereo->GetSwitch(0)->mapToGlobal(QPoint(0, 0)).x(), mStereo->GetSwitchGlobalX(0));
    EXPECT_EQ(mStereo->mapToGlobal(QPoint(0, 0)).y(), mStereo->GetGlobalY());

    const QImage picture = mStereo->grab().toImage();
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("SetupGallery"), QStringLiteral("StereoConfig%1").arg(Suffix())));
    // The "Mono" and "Stereo" faces differ where the switches sit.
    const QImage mono = mStereo->GetSwitch(1)->grab().toImage();
    // Pair 0 was configured as stereo and pair 1 was not, so these two show one face each.
    const QImage stereo = mStereo->GetSwitch(0)->grab().toImage();
    EXPECT_TRUE(Gallery::HasContent(mono));
    EXPECT_NE(mono, stereo);

    // The two questions.
    EXPECT_TRUE(ReadsAsDesigned(mStereo->GetConfirmationPopup(), "Input Reconfiguration",
                                "Apply selected input configuration.\nContinue?",
                                {{"Yes", "MOMENTARY_GREEN"}, {"No", "MOMENTARY_RED"}}));
    EXPECT_TRUE(ReadsAsDesigned(mStereo->GetConfigurationChangedPopup(), "Configuration Changed",
                                "The stereo input configuration has changed.\nKeep pending changes?",
                                {{"Yes", "MOMENTARY_GREEN"}, {"No", "MOMENTARY_RED"}}));
}

TEST_P(StereoConfigFormBehaviour, SwitchesEditAPendingCopy_CancelPutsTheCurrentOneBack)
{
    Make();
    Press(0);
    EXPECT_EQ(1, mStereo->GetSwitch(0)->mCurrentState.load());
    EXPECT_EQ(1, mStereo->GetPendingConfiguration().mPairIsStereo[0]);
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_TRUE(CancelEnabled());
    // A second press brings the pending copy back to the current configuration. The buttons follow
    // that comparison and not whether anything was pressed.
    Press(0);
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());

    // The bottom of the scrolled grid.
    Press(63);
    Press(56);
    // Pairs 56 and 63 are the two ends of the last row: 56 zeros, then a one at each end of the
    // final eight characters.
    EXPECT_EQ(std::string(56, '0') + "10000001", States());
    mStereo->CancelButtonClicked();
    Settle();
    EXPECT_EQ(std::string(64, '0'), States());
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());
    // Neither editing nor cancelling may reach the engine.
    EXPECT_EQ(0, mEngine.mInputChanges);
}

TEST_P(StereoConfigFormBehaviour, YesSendsAllPairsOnce_AndTheReportedConfigurationReloadsTheSwitches)
{
    Make();
    Press(4);
    Press(40);
    mStereo->ApplyButtonClicked();
    // Answering No sends nothing and keeps the edits, so Apply stays enabled for another try.
    Answer(mStereo->GetConfirmationPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_EQ(0, mEngine.mInputChanges);
    EXPECT_TRUE(ApplyEnabled());

    mStereo->ApplyButtonClicked();
    Answer(mStereo->GetConfirmationPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    // Sending puts the system into its busy state, and both buttons go off before the engine has
    // reported back.
    EXPECT_TRUE(mBusy->IsSystemBusy());
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());
    ASSERT_TRUE(Delivered([&] { return Discovery()->GetInputConfiguration() == Stereo({4, 40}); }));
    Settle();
    EXPECT_EQ(1, mEngine.mInputChanges);
    EXPECT_EQ(StatesOf(Stereo({4, 40})), StatesOf(mIdentification->GetInputStereoConfiguration()));
    EXPECT_EQ(StatesOf(Stereo({4, 40})), States());
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());
    // The report matches what was just sent, so it must not be taken for an outside change and
    // raise the question.
    EXPECT_FALSE(mStereo->GetConfigurationChangedPopup()->IsDisplaying());
}

// Apply waits for the busy state to end and then goes once; an outside
// change in between drops the waiting apply, which was meant for the
// configuration before it.
TEST_P(StereoConfigFormBehaviour,
       AnApplyConfirmedWhileBusy_GoesOnceWhenTheBusyStateEnds_UnlessTheConfigurationChangedMeanwhile)
{
    Make();
    // Busy before the edit: Apply stays off while Cancel comes on, since dropping an edit needs
    // nothing from the engine.
    mBusy->SetSystemBusy(true);
    Press(2);
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_TRUE(CancelEnabled());
    // Called directly, as the disabled button would not take a click. The confirmed apply is kept
    // and not sent, which the count of zero shows.
    mStereo->ApplyButtonClicked();
    Answer(mStereo->GetConfirmationPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(0, mEngine.mInputChanges);
    // The test never clears the busy state; it waits for it to end, and that is the moment when
    // the kept apply goes out.
    ASSERT_TRUE(WaitUntil([&] { return !mBusy->IsSystemBusy(); }, cBusyLimitMs));
    ASSERT_TRUE(Delivered([&] { return Discovery()->GetInputConfiguration() == Stereo({2}); }));
    EXPECT_EQ(1, mEngine.mInputChanges);

    // Waiting again, and the configuration changes from elsewhere.
    ASSERT_TRUE(WaitUntil([&] { return !mBusy->IsSystemBusy(); }, cBusyLimitMs));
    // Set again only after the busy state of the first apply has ended, so that the second apply
    // has to wait on this one alone.
    mBusy->SetSystemBusy(true);
    Press(7);
    mStereo->ApplyButtonClicked();
    Answer(mStereo->GetConfirmationPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    ConfigureFromElsewhere(Stereo({30}));
    EXPECT_TRUE(mStereo->GetConfigurationChangedPopup()->IsDisplaying());
    ASSERT_TRUE(WaitUntil([&] { return !mBusy->IsSystemBusy(); }, cBusyLimitMs));
    Settle();
    // One change is the first apply and the other came from elsewhere. A third would mean that the
    // waiting apply for pair 7 had gone out after all.
    EXPECT_EQ(2, mEngine.mInputChanges);
    EXPECT_EQ(Stereo({30}), Discovery()->GetInputConfiguration());
}

TEST_P(StereoConfigFormBehaviour, ApplyWaitsOutScenePreviewAndAutoUpdate_CancelStaysEnabled)
{
    Make();
    Press(1);
    cSceneManagerIntermediateClient* scenes = mHolder->GetSceneManagerIntermediateClient();
    ASSERT_NE(nullptr, scenes);
    scenes->SetPreviewMode(true, false);
    Settle();
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_TRUE(CancelEnabled());
    // Auto update is switched on before the preview is switched off, so the two conditions
    // overlap. Apply being off after the preview ends is then due to auto update alone.
    mStereo->SceneAutoUpdateStatusChangedSlot(true);
    scenes->SetPreviewMode(false, false);
    Settle();
    EXPECT_FALSE(ApplyEnabled());
    mStereo->SceneAutoUpdateStatusChangedSlot(false);
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_TRUE(CancelEnabled());
}

TEST_P(StereoConfigFormBehaviour, AnOutsideChange_ReloadsAtOnceWithoutEdits_AndAsksWithThem)
{
    Make();
    ConfigureFromElsewhere(Stereo({5}));
    EXPECT_FALSE(mStereo->GetConfigurationChangedPopup()->IsDisplaying());
    EXPECT_EQ(StatesOf(Stereo({5})), States());

    // No: the edits give way.
    Press(10);
    ConfigureFromElsewhere(Stereo({5, 6}));
    // While the question is open the switches still show the edited set, pair 5 from before plus
    // the edit of pair 10, without the new pair 6.
    EXPECT_EQ(StatesOf(Stereo({5, 10})), States());
    Answer(mStereo->GetConfigurationChangedPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_EQ(StatesOf(Stereo({5, 6})), States());
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());

    // Yes keeps them, measured against the new configuration: an edit that
    // the change itself made is nothing left to apply.
    Press(11);
    // The edited set is pairs 5, 6 and 11, exactly what now arrives, so keeping it leaves no
    // difference and both buttons go off.
    ConfigureFromElsewhere(Stereo({5, 6, 11}));
    Answer(mStereo->GetConfigurationChangedPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(StatesOf(Stereo({5, 6, 11})), States());
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());
    Press(12);
    ConfigureFromElsewhere(Stereo({0}));
    Answer(mStereo->GetConfigurationChangedPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    // The pending copy is kept whole and not merged with the new configuration: pair 0 arrived
    // from elsewhere but stays mono here, and the difference enables Apply.
    EXPECT_EQ(StatesOf(Stereo({5, 6, 11, 12})), States());
    EXPECT_TRUE(ApplyEnabled());
}

TEST_P(StereoConfigFormBehaviour, SwitchPositionsOutsideThePairs_AreTracedAndMinusOne)
{
    Make();
    cTraceCapture trace(false);
    // Pairs run from 0 to 63, so 64 and -1 are the nearest positions outside on either side.
    EXPECT_EQ(-1, mStereo->GetSwitchGlobalX(64));
    EXPECT_EQ(-1, mStereo->GetSwitchGlobalY(-1));
    EXPECT_TRUE(trace.Contains("out of range"));
    int x = 0;
    // Called by name through Qt's meta-object system, which works only while the method stays
    // invokable and keeps this signature. The result must match the switch's real position.
    ASSERT_TRUE(QMetaObject::invokeMethod(mStereo, "GetSwitchGlobalX", Q_RETURN_ARG(int, x), Q_ARG(int, 63)));
    EXPECT_EQ(mStereo->GetSwitch(63)->mapToGlobal(QPoint(0, 0)).x(), x);
}

TEST_P(StereoConfigFormBehaviour, WithoutTheTarvex_NothingIsChangedOrSent)
{
    // The discovery is removed before the form is made, so the form has no engine from the start.
    cDiscovery::DeleteInstance();
    Pump();
    Make();
    // Without a configuration to compare with, a press leaves both buttons off.
    Press(3);
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());
    cTraceCapture trace(false);
    mStereo->ApplyButtonClicked();
    // The question can still be answered with Yes, but the apply ends in a trace and the engine's
    // count stays at zero.
    Answer(mStereo->GetConfirmationPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(trace.Contains("no Tarvex"));
    EXPECT_EQ(0, mEngine.mInputChanges);
}

// Only the test that measures places and takes pictures runs at both scales; the behaviour suite
// runs once, at 1.0.
INSTANTIATE_TEST_SUITE_P(Scales, StereoConfigForm, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(Scale1, StereoConfigFormBehaviour, ::testing::Values(1.0));
} // namespace StereoConfigFormTest
