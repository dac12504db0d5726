// The "Mixer Config" form on the engine's own identification object, found
// by the program's discovery, and the holder's scene client on a probe scene
// controller: what it shows, how it judges an edit, and the three-step apply.

#include "cConfigFormsWorld.h"

#include "DesignedLayout.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cDispatchLockHolder.h"
#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "Surface/Protocol/SceneManagerIntermediateProtocol.h"
#include "TouchScreen/Forms/Setup/Config/cMixerConfigForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

#include <string>
#include <vector>

namespace MixerConfigFormTest
{
using eField = cMixerConfigForm::eField;
constexpr UWORD cStoreAll = SceneManagerIntermediateProtocol::sNumbers::SCENE_STORE_ALL_COMMAND;
constexpr UWORD cRecallCurrent = SceneManagerIntermediateProtocol::sNumbers::RECALL_CURRENT_SETTINGS_COMMAND;

class MixerConfigForm : public cConfigFormsWorld
{
protected:
    void TearDown() override
    {
        delete mMixer.data();
        cConfigFormsWorld::TearDown();
    }
    cMixerConfigForm* Make()
    {
        mMixer = Host(new cMixerConfigForm(mServices, nullptr));
        EXPECT_TRUE(Delivered([&] { return Value(cMixerConfigForm::FIELD_PAFL) == Current().mNumberOfPAFLs; }));
        Settle();
        return mMixer;
    }
    static const sMixerConfigurationSettings& Current() { return Discovery()->GetMixerConfiguration(); }
    UWORD Value(eField field) const
    {
        const cKVCCValueInterpreterQObject* interpreter = mMixer->GetWrapper(field)->GetValueInterpreter();
        return interpreter ? interpreter->GetValue() : 0xFFFF;
    }
    // As the user steps a field to the value.
    void Set(eField field, UWORD value)
    {
        {
            cSyscallPollLocker lock;
            mMixer->GetWrapper(field)->PostContinuousControllerValue(value);
        }
        ASSERT_TRUE(Delivered([&] { return Value(field) == value; }));
        Settle();
    }
    void SetMode(eMainMixMode mode)
    {
        mMixer->GetMainsSelect()->SetCurrentIndex(mode);
        Settle();
    }
    // As the Tarvex takes a configuration from elsewhere.
    void ConfigureFromElsewhere(const sMixerConfigurationSettings& settings)
    {
        Discovery()->SendMixerConfigurationSetMessage(settings, false);
        ASSERT_TRUE(Delivered([&] { return Current() == settings; }));
        Settle();
    }
    void Confirm()
    {
        mMixer->ApplyButtonClicked();
        ASSERT_TRUE(mMixer->GetConfirmationPopup()->IsDisplaying());
        mMixer->GetConfirmationPopup()->Close();
        mMixer->ActionPopupResult(mMixer->GetConfirmationPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
        Settle();
    }
    cSceneManagerIntermediateClient* Scenes() const { return mHolder->GetSceneManagerIntermediateClient(); }
    std::vector<UWORD> SceneCommands() const
    {
        std::vector<UWORD> methods;
        for (const cKVNetMessage& message : mSceneController->Received())
            if (message.mMethod == cStoreAll || message.mMethod == cRecallCurrent)
                methods.push_back(message.mMethod);
        return methods;
    }
    bool ApplyEnabled() const { return mMixer->GetApplyButton()->isEnabled(); }
    bool CancelEnabled() const { return mMixer->GetResetButton()->isEnabled(); }
    QString Name(UBYTE strip) const { return mHolder->GetUINameColourManager()->GetName(eChannelStripMain, strip); }

    QPointer<cMixerConfigForm> mMixer;
};

// The cases of MixerConfigForm whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class MixerConfigFormBehaviour : public MixerConfigForm
{
};

// The Part's places at the scale, relative to the left panel.
TEST_P(MixerConfigForm, ShowsTheCurrentConfigurationInItsPlaces)
{
    Make();
    const sMixerConfigurationSettings& current = Current();
    EXPECT_EQ(current.mNumberOfMonoGroups / 2, Value(cMixerConfigForm::FIELD_GROUP_MONO));
    EXPECT_EQ(current.mNumberOfMonoAuxes / 2, Value(cMixerConfigForm::FIELD_AUX_MONO));
    EXPECT_EQ(current.mMainMixMode, mMixer->GetMainsSelectSelectedItem());
    EXPECT_EQ(current.mMainLRStereo ? 1 : 0, mMixer->GetGangedButton()->mCurrentState.load());
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());
    EXPECT_TRUE(mMixer->GetEditedConfiguration() == current);

    const auto scaled = [](int x, int y, int w, int h) { return cZEMScreenScaling::GetScaledGeometry(x, y, w, h); };
    EXPECT_EQ(scaled(7, 7, 561, 488), mMixer->GetSetConfigPanel()->geometry());
    EXPECT_EQ(scaled(574, 7, 189, 488), mMixer->GetDisplayConfigPanel()->geometry());
    const struct
    {
        eField mField;
        int mX;
        int mY;
    } boxes[] = {{cMixerConfigForm::FIELD_GROUP_MONO, 112, 80},   {cMixerConfigForm::FIELD_GROUP_STEREO, 192, 80},
                 {cMixerConfigForm::FIELD_FX_MONO, 112, 135},     {cMixerConfigForm::FIELD_AUX_STEREO, 192, 190},
                 {cMixerConfigForm::FIELD_MATRIX_MONO, 112, 245}, {cMixerConfigForm::FIELD_PAFL, 192, 300}};
    for (const auto& box : boxes)
        EXPECT_EQ(scaled(box.mX, box.mY, 70, 40), mMixer->GetValueBox(box.mField)->geometry()) << box.mField;
    EXPECT_EQ(scaled(172, 426, 100, 30).topLeft(), mMixer->GetApplyButton()->pos());
    EXPECT_EQ(scaled(288, 426, 100, 30).topLeft(), mMixer->GetResetButton()->pos());
    EXPECT_EQ(QStringLiteral("MixerConfig"), mMixer->mHelpKey);

    EXPECT_TRUE(Gallery::Save(mMixer->grab().toImage(), QStringLiteral("SetupGallery"),
                              QStringLiteral("MixerConfig%1").arg(Suffix())));
    // An invalid edit: both counts negative, with their crosses.
    Set(cMixerConfigForm::FIELD_FX_MONO, 8);
    Set(cMixerConfigForm::FIELD_FX_STEREO, 8);
    EXPECT_TRUE(mMixer->GetFXRemainingImage()->isVisible());
    EXPECT_TRUE(Gallery::Save(mMixer->grab().toImage(), QStringLiteral("SetupGallery"),
                              QStringLiteral("MixerConfigInvalid%1").arg(Suffix())));
}

// The mains modes, each field's range and network name, and the two
// popups, as the form's tables give them.
TEST_P(MixerConfigForm, ModesRangesAndPopupsAsDesigned)
{
    Make();
    EXPECT_EQ(ItemTexts(mMixer->GetMainsSelect()),
              (QStringList{"None", "LR", "LR+Msum", "LR+M", "L C R", "5.1 Surround"}));
    struct sField
    {
        eField mField;
        const char* mName;
        int mLower, mUpper;
    };
    const sField fields[] = {
        {cMixerConfigForm::FIELD_GROUP_MONO, "Group Mono", 0, 32},
        {cMixerConfigForm::FIELD_GROUP_STEREO, "Group Stereo", 0, 32},
        {cMixerConfigForm::FIELD_FX_MONO, "Fx Mono", 0, 8},
        {cMixerConfigForm::FIELD_FX_STEREO, "Fx Stereo", 0, 16},
        {cMixerConfigForm::FIELD_AUX_MONO, "Aux Mono", 0, 32},
        {cMixerConfigForm::FIELD_AUX_STEREO, "Aux Stereo", 0, 32},
        {cMixerConfigForm::FIELD_MATRIX_MONO, "Matrix Mono", 0, 32},
        {cMixerConfigForm::FIELD_MATRIX_STEREO, "Matrix Stereo", 0, 32},
        {cMixerConfigForm::FIELD_PAFL, "PAFL", 1, 10},
    };
    for (const sField& field : fields)
    {
        cUserControlDriverWrapper* wrapper = mMixer->GetWrapper(field.mField);
        EXPECT_EQ(wrapper->GetControllerRangeLower(), field.mLower) << field.mName;
        EXPECT_EQ(wrapper->GetControllerRangeUpper(), field.mUpper) << field.mName;
        EXPECT_STREQ(wrapper->GetAudioObject()->GetName(),
                     (std::string("Mixer Config Form ") + field.mName + " Field").c_str());
    }
    EXPECT_TRUE(ReadsAsDesigned(Showing(mMixer->GetConfirmationPopup()), "Mixer Reconfiguration",
                                "Apply selected mix configuration.\nContinue?",
                                {{"Yes", "MOMENTARY_GREEN"}, {"No", "MOMENTARY_RED"}}));
    mMixer->GetConfirmationPopup()->Close();
    EXPECT_TRUE(ReadsAsDesigned(mMixer->GetApplyingPopup(), "Applying Config", "Please wait...", {}));
    EXPECT_TRUE(HasSwitchLook(mMixer->GetApplyButton(), QStringLiteral("MOMENTARY_GREEN")));
    EXPECT_TRUE(HasSwitchLook(mMixer->GetResetButton(), QStringLiteral("MOMENTARY_RED")));
    EXPECT_EQ(mMixer->GetApplyButton()->GetLabelText(), QStringLiteral("Apply"));
    EXPECT_EQ(mMixer->GetResetButton()->GetLabelText(), QStringLiteral("Cancel"));
}

// A configuration from elsewhere while the form is hidden (as while the
// program joins a unit): the form waits for no dispatch lock, which the
// message-pump thread holds while it delivers the configuration, and shows
// the configuration once it is shown again.
TEST_P(MixerConfigFormBehaviour, HiddenTakesAChangeWithoutWaitingForTheDispatchLock_AndShowsItWhenShown)
{
    Make();
    sMixerConfigurationSettings next = Current();
    next.mNumberOfPAFLs = next.mNumberOfPAFLs == 1 ? 2 : 1;
    const UWORD before = Value(cMixerConfigForm::FIELD_PAFL);
    mMixer->hide();
    ConfigureFromElsewhere(next);
    {
        cDispatchLockHolder pump;
        mMixer->MixerConfigurationChanged();
        EXPECT_TRUE(pump.Release()) << "the hidden form waited for the dispatch lock";
    }
    Settle();
    EXPECT_EQ(before, Value(cMixerConfigForm::FIELD_PAFL));

    mMixer->show();
    ASSERT_TRUE(Delivered([&] { return Value(cMixerConfigForm::FIELD_PAFL) == next.mNumberOfPAFLs; }));
    ASSERT_TRUE(Delivered([&] { return mMixer->GetEditedConfiguration() == next; }));
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());
}

// What an edit leaves, and what the buttons make of it.
// A count below zero stands right of centre, beside its cross; zero and above
// are centred.
static int RemainingAlignment(const char* count)
{
    return int((count[0] == '-' ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter);
}

TEST_P(MixerConfigFormBehaviour, JudgesEachEdit_RemainingCountsCrossesAndButtons)
{
    Make();
    struct sRow
    {
        const char* mCase;
        std::vector<std::pair<eField, UWORD>> mFields;
        eMainMixMode mMode;
        const char* mMixes;
        const char* mFX;
        bool mApply;
        bool mCancel;
    };
    using F = cMixerConfigForm;
    const std::vector<std::pair<eField, UWORD>> full = {
        {F::FIELD_GROUP_MONO, 0},  {F::FIELD_GROUP_STEREO, 8},  {F::FIELD_FX_MONO, 0},
        {F::FIELD_FX_STEREO, 0},   {F::FIELD_AUX_MONO, 8},      {F::FIELD_AUX_STEREO, 8},
        {F::FIELD_MATRIX_MONO, 0}, {F::FIELD_MATRIX_STEREO, 4}, {F::FIELD_PAFL, 2}};
    std::vector<std::pair<eField, UWORD>> oneMore = full;
    oneMore[1].second = 9;
    const sRow rows[] = {
        {"64 mixes in use", full, eMainMixLRM, "0", "16", true, true},
        {"one more stereo bus", oneMore, eMainMixLRM, "-2", "16", false, true},
        {"17 FX sends",
         {{F::FIELD_GROUP_STEREO, 0}, {F::FIELD_FX_MONO, 8}, {F::FIELD_FX_STEREO, 1}},
         eMainMixLRM,
         nullptr,
         "-1",
         false,
         true},
    };
    for (const sRow& row : rows)
    {
        for (const auto& field : row.mFields)
            Set(field.first, field.second);
        SetMode(row.mMode);
        if (row.mMixes)
        {
            EXPECT_EQ(QString::fromLatin1(row.mMixes), mMixer->GetMixesRemainingField()->GetText()) << row.mCase;
            EXPECT_EQ(row.mMixes[0] == '-', mMixer->GetMixesRemainingImage()->isVisibleTo(mMixer)) << row.mCase;
            EXPECT_EQ(RemainingAlignment(row.mMixes), mMixer->GetMixesRemainingField()->Alignment()) << row.mCase;
        }
        EXPECT_EQ(QString::fromLatin1(row.mFX), mMixer->GetFXRemainingField()->GetText()) << row.mCase;
        EXPECT_EQ(row.mFX[0] == '-', mMixer->GetFXRemainingImage()->isVisibleTo(mMixer)) << row.mCase;
        EXPECT_EQ(RemainingAlignment(row.mFX), mMixer->GetFXRemainingField()->Alignment()) << row.mCase;
        EXPECT_EQ(row.mApply, ApplyEnabled()) << row.mCase;
        EXPECT_EQ(row.mCancel, CancelEnabled()) << row.mCase;
    }

    // Cancel brings the current configuration back: nothing to apply.
    mMixer->CancelButtonClicked();
    ASSERT_TRUE(Delivered([&] { return mMixer->GetEditedConfiguration() == Current(); }));
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());

    // "None" hides the main-strip choice; any other mode shows it.
    SetMode(eMainMixNone);
    EXPECT_FALSE(mMixer->GetGangedButton()->isVisibleTo(mMixer));
    EXPECT_FALSE(mMixer->GetMainChannelStripsLabel()->isVisibleTo(mMixer));
    SetMode(eMainMix51Surround);
    EXPECT_TRUE(mMixer->GetIndividualButton()->isVisibleTo(mMixer));

    // A mode outside the list is traced and selects nothing.
    cTraceCapture trace(false);
    mMixer->SetMainsSelectSelectedItem(eMainMixMode(6));
    EXPECT_TRUE(trace.Contains("MainsCombo attempt to set item out of range"));
    EXPECT_EQ(eMainMix51Surround, mMixer->GetMainsSelectSelectedItem());
}

INSTANTIATE_TEST_SUITE_P(Scales, MixerConfigForm, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, MixerConfigFormBehaviour, ::testing::Values(1.0));

class MixerConfigFormApply : public MixerConfigForm
{
};

// Store the current settings, send the configuration, recall the settings:
// each step on the answer to the one before, in that order on the wire.
TEST_P(MixerConfigFormApply, StoresSendsAndRecalls_InOrder_ThenNamesTheMains)
{
    Make();
    ASSERT_TRUE(Current().mMainLRStereo);
    const UBYTE auxes = Current().mNumberOfMonoAuxes;
    Set(cMixerConfigForm::FIELD_AUX_MONO, UWORD(auxes / 2 + 1));
    cSwitchWidget* individual = mMixer->GetIndividualButton();
    QTest::mouseClick(individual, Qt::LeftButton, Qt::NoModifier, individual->rect().center());
    Settle();
    ASSERT_FALSE(mMixer->GetEditedConfiguration().mMainLRStereo);
    ASSERT_TRUE(ApplyEnabled());
    mSceneController->ClearReceived();

    Confirm();
    EXPECT_EQ(cMixerConfigForm::TASK_STORING_SETTINGS, mMixer->GetTaskState());
    EXPECT_TRUE(mMixer->GetApplyingPopup()->IsDisplaying());
    EXPECT_TRUE(mBusy->IsSystemBusy());
    ASSERT_TRUE(Delivered([&] { return SceneCommands().size() == 1; }));
    const std::vector<cKVNetMessage> stores = mSceneController->ReceivedWith(cStoreAll);
    ASSERT_EQ(1u, stores.size());
    EXPECT_EQ(0xFFFE, stores[0].GetDataBufferUWORD(0));
    EXPECT_EQ(0, mEngine.mMixerChanges);

    // Refused while the apply runs, and the busy state ending offers no second one.
    cTraceCapture trace(false);
    Confirm();
    EXPECT_TRUE(trace.Contains("Cannot apply mix config - form is busy"));
    mMixer->SystemBusyNotification(false);
    EXPECT_FALSE(ApplyEnabled());

    Q_EMIT Scenes()->CurrentSettingsStored();
    Settle();
    EXPECT_EQ(cMixerConfigForm::TASK_WAITING_FOR_TARVEX, mMixer->GetTaskState());
    ASSERT_TRUE(Delivered([&] { return mMixer->GetTaskState() == cMixerConfigForm::TASK_RECALLING_SETTINGS; }));
    EXPECT_EQ(1, mEngine.mMixerChanges);
    EXPECT_EQ(auxes + 2, Current().mNumberOfMonoAuxes);
    EXPECT_FALSE(Current().mMainLRStereo);
    ASSERT_TRUE(Delivered([&] { return SceneCommands().size() == 2; }));
    EXPECT_EQ((std::vector<UWORD>{cStoreAll, cRecallCurrent}), SceneCommands());

    Q_EMIT Scenes()->SceneCurrentSettingsRecalled();
    Settle();
    EXPECT_EQ(cMixerConfigForm::TASK_IDLE, mMixer->GetTaskState());
    EXPECT_FALSE(mMixer->GetApplyingPopup()->IsDisplaying());
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());
    // Left and right became two strips: they are named apart.
    EXPECT_EQ(QStringLiteral("L"), Name(0));
    EXPECT_EQ(QStringLiteral("R"), Name(1));
    EXPECT_FALSE(trace.Contains("Unexpected mix config task state"));

    // Answers out of turn are traced and change nothing.
    Q_EMIT Scenes()->CurrentSettingsStored();
    mMixer->SceneCurrentSettingsRecalled();
    EXPECT_TRUE(trace.Contains("Unexpected mix config task state (0)"));
    EXPECT_EQ(cMixerConfigForm::TASK_IDLE, mMixer->GetTaskState());
}

// Every mains layout and both choices of the left and right strips name
// the main strips as their row says; strips a row does not name keep theirs.
TEST_P(MixerConfigFormApply, EachMainsLayoutNamesItsMainStrips)
{
    Make();
    // Fewer mixes, so that every layout fits.
    Set(cMixerConfigForm::FIELD_AUX_MONO, 0);
    const struct
    {
        eMainMixMode mMode;
        bool mGanged;
        // Strips 0 to 5; "-" for a strip left with its name.
        const char* mNames[6];
    } rows[] = {
        {eMainMixLR, false, {"L", "R", "-", "-", "-", "-"}},
        {eMainMixLR, true, {"LR", "-", "-", "-", "-", "-"}},
        {eMainMixLRMsum, false, {"L", "R", "M", "Msum", "-", "-"}},
        {eMainMixLRMsum, true, {"LR", "-", "M", "Msum", "-", "-"}},
        {eMainMixLRM, false, {"L", "R", "M", "-", "-", "-"}},
        {eMainMixLRM, true, {"LR", "-", "M", "-", "-", "-"}},
        {eMainMixLCR, false, {"L", "R", "C", "-", "-", "-"}},
        {eMainMixLCR, true, {"LR", "-", "C", "-", "-", "-"}},
        {eMainMix51Surround, false, {"L", "R", "C", "LFE", "sL", "sR"}},
        {eMainMix51Surround, true, {"LR", "-", "C", "LFE", "sLR", "-"}},
    };
    cUINameColourManager* names = mHolder->GetUINameColourManager();
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "mode " << int(row.mMode) << (row.mGanged ? " ganged" : " individual"));
        for (UBYTE strip = 0; strip < 6; ++strip)
            names->SetName(sChannelStripKey(eChannelStripMain, strip), QStringLiteral("-"));
        SetMode(row.mMode);
        cSwitchWidget* choice = row.mGanged ? mMixer->GetGangedButton() : mMixer->GetIndividualButton();
        QTest::mouseClick(choice, Qt::LeftButton, Qt::NoModifier, choice->rect().center());
        Settle();
        ASSERT_EQ(row.mGanged, mMixer->GetEditedConfiguration().mMainLRStereo);
        ASSERT_TRUE(ApplyEnabled());
        Confirm();
        Q_EMIT Scenes()->CurrentSettingsStored();
        Settle();
        ASSERT_TRUE(Delivered([&] { return mMixer->GetTaskState() == cMixerConfigForm::TASK_RECALLING_SETTINGS; }));
        Q_EMIT Scenes()->SceneCurrentSettingsRecalled();
        Settle();
        ASSERT_EQ(cMixerConfigForm::TASK_IDLE, mMixer->GetTaskState());
        // The next row need not wait for the busy state the apply began.
        mBusy->SetSystemBusy(false);
        Settle();
        for (UBYTE strip = 0; strip < 6; ++strip)
            EXPECT_EQ(QString::fromLatin1(row.mNames[strip]), Name(strip)) << "strip " << int(strip);
    }
}

// A wait without its answer ends: the notice closes, an error follows and
// the form can apply again.
TEST_P(MixerConfigFormApply, AStepWithoutItsAnswer_EndsTheApplyWithAnError)
{
    Make();
    mMixer->SetWaitTime(50);
    Set(cMixerConfigForm::FIELD_PAFL, 3);
    cTraceCapture trace(false);
    Confirm();
    ASSERT_EQ(cMixerConfigForm::TASK_STORING_SETTINGS, mMixer->GetTaskState());
    ASSERT_TRUE(WaitUntil([&] { return mMixer->GetTaskState() == cMixerConfigForm::TASK_IDLE; }));
    EXPECT_TRUE(trace.Contains("Mix config apply abandoned in state 1"));
    EXPECT_FALSE(mMixer->GetApplyingPopup()->IsDisplaying());
    EXPECT_TRUE(mMixer->GetFailurePopup()->IsDisplaying());
    EXPECT_EQ(0, mEngine.mMixerChanges);
    EXPECT_TRUE(CancelEnabled());
    // A late answer finds the task idle.
    Q_EMIT Scenes()->CurrentSettingsStored();
    Settle();
    EXPECT_EQ(0, mEngine.mMixerChanges);

    // The Tarvex's connection changing ends a wait at once.
    mMixer->SetWaitTime(cMixerConfigForm::cDefaultWaitMs);
    mMixer->GetFailurePopup()->Close();
    ASSERT_TRUE(WaitUntil([&] { return !mBusy->IsSystemBusy(); }, cBusyLimitMs));
    Confirm();
    ASSERT_EQ(cMixerConfigForm::TASK_STORING_SETTINGS, mMixer->GetTaskState());
    Q_EMIT mHolder->TarvexNetworkConnectionCounterChanged();
    Settle();
    EXPECT_EQ(cMixerConfigForm::TASK_IDLE, mMixer->GetTaskState());
    EXPECT_TRUE(trace.Contains("the Tarvex's connection changed"));
    EXPECT_TRUE(mMixer->GetFailurePopup()->IsDisplaying());
}

// A step whose answer is late while the system builder still makes links
// (the new configuration's system being rebuilt) is waited for; once the
// builder makes no more, the step ends as one without its answer.
TEST_P(MixerConfigFormApply, AStepAnsweredLateWhileTheBuilderMakesLinks_IsWaitedFor)
{
    Make();
    std::atomic<unsigned long> links{0};
    std::atomic<bool> building{true};
    std::atomic<int> looks{0};
    mMixer->SetBuilderProgressSource([&] {
        ++looks;
        return building ? ++links : links.load();
    });
    mMixer->SetWaitTime(50);
    Set(cMixerConfigForm::FIELD_PAFL, 3);
    cTraceCapture trace(false);
    Confirm();
    ASSERT_EQ(cMixerConfigForm::TASK_STORING_SETTINGS, mMixer->GetTaskState());
    // Several of its waits' times pass meanwhile.
    ASSERT_TRUE(WaitUntil([&] {
        Settle();
        return looks >= 6;
    }));
    EXPECT_EQ(cMixerConfigForm::TASK_STORING_SETTINGS, mMixer->GetTaskState());
    EXPECT_FALSE(trace.Contains("Mix config apply abandoned"));
    building = false;
    ASSERT_TRUE(WaitUntil([&] { return mMixer->GetTaskState() == cMixerConfigForm::TASK_IDLE; }));
    EXPECT_TRUE(trace.Contains("Mix config apply abandoned in state 1: no answer in time"));
    EXPECT_TRUE(mMixer->GetFailurePopup()->IsDisplaying());
}

// A failure once the configuration has been sent leaves the previous one in
// force and says so: it is sent back, and when the Tarvex reports it the
// settings stored before the apply are recalled under it.
TEST_P(MixerConfigFormApply, AFailureAfterTheConfigurationWasSent_PutsThePreviousOneBack)
{
    Make();
    const sMixerConfigurationSettings before = Current();
    Set(cMixerConfigForm::FIELD_AUX_MONO, UWORD(before.mNumberOfMonoAuxes / 2 + 1));
    cTraceCapture trace(false);
    Confirm();
    ASSERT_TRUE(Delivered([&] { return SceneCommands().size() == 1; }));
    Q_EMIT Scenes()->CurrentSettingsStored();
    // The Tarvex takes the new configuration; the recall of the settings is
    // never answered.
    ASSERT_TRUE(Delivered([&] { return mMixer->GetTaskState() == cMixerConfigForm::TASK_RECALLING_SETTINGS; }));
    ASSERT_NE(Current(), before);
    mMixer->SetWaitTime(50);
    ASSERT_TRUE(Delivered([&] { return mMixer->GetTaskState() == cMixerConfigForm::TASK_IDLE; }));
    EXPECT_TRUE(trace.Contains("Mix config apply abandoned in state 5"));
    EXPECT_TRUE(mMixer->GetFailurePopup()->IsDisplaying());
    ASSERT_TRUE(Delivered([&] { return Current() == before; }));
    EXPECT_EQ(2, mEngine.mMixerChanges);
    ASSERT_TRUE(Delivered([&] { return SceneCommands().size() == 3; }));
    EXPECT_EQ((std::vector<UWORD>{cStoreAll, cRecallCurrent, cRecallCurrent}), SceneCommands());
    // The form shows the configuration in force, with nothing to apply.
    EXPECT_TRUE(Delivered([&] { return mMixer->GetEditedConfiguration() == before; }));
    EXPECT_FALSE(ApplyEnabled());
}

// Confirmed while busy, the apply waits for the busy state to end; a
// configuration change from elsewhere meanwhile drops it.
TEST_P(MixerConfigFormApply, AnApplyConfirmedWhileBusy_WaitsAndIsDroppedByAnOutsideChange)
{
    Make();
    mBusy->SetSystemBusy(true);
    Set(cMixerConfigForm::FIELD_PAFL, 4);
    EXPECT_FALSE(ApplyEnabled());
    mSceneController->ClearReceived();
    Confirm();
    EXPECT_TRUE(mMixer->IsApplyPending());
    EXPECT_EQ(cMixerConfigForm::TASK_IDLE, mMixer->GetTaskState());
    EXPECT_TRUE(SceneCommands().empty());

    sMixerConfigurationSettings recalled = Current();
    recalled.mNumberOfPAFLs = 1;
    recalled.mNumberOfStereoMatrices = 1;
    ConfigureFromElsewhere(recalled);
    EXPECT_FALSE(mMixer->IsApplyPending());
    ASSERT_TRUE(Delivered([&] { return mMixer->GetEditedConfiguration() == recalled; }));
    ASSERT_TRUE(WaitUntil([&] { return !mBusy->IsSystemBusy(); }, cBusyLimitMs));
    Settle();
    EXPECT_TRUE(SceneCommands().empty());
    EXPECT_EQ(cMixerConfigForm::TASK_IDLE, mMixer->GetTaskState());

    // Without a change in between it goes once the busy state ends.
    mBusy->SetSystemBusy(true);
    Set(cMixerConfigForm::FIELD_PAFL, 2);
    Confirm();
    EXPECT_TRUE(mMixer->IsApplyPending());
    ASSERT_TRUE(WaitUntil([&] { return !mBusy->IsSystemBusy() || !mMixer->IsApplyPending(); }, cBusyLimitMs));
    ASSERT_TRUE(Delivered([&] { return SceneCommands().size() == 1; }));
    EXPECT_EQ(cMixerConfigForm::TASK_STORING_SETTINGS, mMixer->GetTaskState());
}

TEST_P(MixerConfigFormApply, ScenePreviewAndAutoUpdate_HoldApplyBack)
{
    Make();
    Set(cMixerConfigForm::FIELD_GROUP_STEREO, 1);
    ASSERT_TRUE(ApplyEnabled());
    Scenes()->SetPreviewMode(true, false);
    Settle();
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_TRUE(CancelEnabled());
    mMixer->SceneAutoUpdateStatusChangedSlot(true);
    Scenes()->SetPreviewMode(false, false);
    Settle();
    EXPECT_FALSE(ApplyEnabled());
    mMixer->SceneAutoUpdateStatusChangedSlot(false);
    EXPECT_TRUE(ApplyEnabled());
}

// Without the Tarvex there is nothing to compare with: no edit counts as a
// change, and nothing is sent.
TEST_P(MixerConfigFormApply, WithoutTheTarvex_NothingIsChangedOrSent)
{
    cDiscovery::DeleteInstance();
    Pump();
    mSceneController->ClearReceived();
    // Without the Tarvex's configuration the form knows no mix mode, and says so.
    cTraceCapture trace(false);
    mMixer = Host(new cMixerConfigForm(mServices, nullptr));
    Set(cMixerConfigForm::FIELD_AUX_STEREO, 3);
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(CancelEnabled());
    Confirm();
    EXPECT_EQ(cMixerConfigForm::TASK_IDLE, mMixer->GetTaskState());
    EXPECT_TRUE(SceneCommands().empty());
    EXPECT_FALSE(mMixer->GetApplyingPopup()->IsDisplaying());
    EXPECT_TRUE(trace.Contains("MainsCombo does not exist or selected item is not a valid mix mode"));
}

INSTANTIATE_TEST_SUITE_P(Scale1, MixerConfigFormApply, ::testing::Values(1.0));
} // namespace MixerConfigFormTest
