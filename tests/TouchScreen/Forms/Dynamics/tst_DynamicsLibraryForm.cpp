// The Skarn library popup on the real library client of the UI manager
// holder, which mirrors a "Library File Manager" in this process: the unit's
// target name, no unit disabling everything, the library key, and a change of
// unit closing an open question.

#include "../cFormsWorldFixture.h"
#include "../cLibraryStoreWorld.h"

#include "TestSupport/PopupMessageTable.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Core/NetObjects/cLibraryFormIntermediate.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Dynamics/DynamicsLibraryForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"

#include <QAbstractAnimation>
#include <QSignalSpy>

#include <memory>

namespace
{
constexpr int cSyncBoundMs = 30000;

class DynamicsLibraryForm : public cFormsWorldFixture
{
protected:
    void MakeServers() override { ASSERT_TRUE(mStore.Make({{"Vox", eLibraryLocationUser, eLibraryTypeSkarn, {{1}}}})); }
    void SetUp() override
    {
        cFormsWorldFixture::SetUp();
        mClient = mHolder->GetLibraryManagerClient();
        ASSERT_NE(mClient, nullptr);
        ASSERT_TRUE(WaitUntil(
            [this] {
                Tick();
                return mClient->GetLibraryData(cVox) != nullptr;
            },
            cSyncBoundMs));
        mIntermediate = std::make_unique<cLibraryFormIntermediate>("");
        mServices.SetLibraryFormIntermediate(mIntermediate.get());
        mPopup = std::make_unique<cDynamicsLibraryForm>(mForm, mServices, "Insert A");
        mFormHolder->AboutToShowForm();
        Settle();
    }
    void TearDown() override
    {
        mPopup.reset();
        mIntermediate.reset();
        mStore.Reset();
        cFormsWorldFixture::TearDown();
    }
    QSize FormDesignSize() const override { return QSize(790, 560); }
    void OpenFully()
    {
        mPopup->Open();
        if (QAbstractAnimation* animation = mPopup->GetCurrentAnimation())
            animation->setCurrentTime(animation->totalDuration());
        Settle();
        ASSERT_TRUE(mPopup->IsOpen());
    }
    QList<bool> Enabled() const
    {
        return {mPopup->GetRecallButton()->isEnabled(), mPopup->GetStoreNewButton()->isEnabled(),
                mPopup->GetOverwriteButton()->isEnabled(), mPopup->GetDeleteButton()->isEnabled()};
    }

    const sLibraryKey cVox{QStringLiteral("Vox"), eLibraryLocationUser, eLibraryTypeSkarn};
    cLibraryStoreWorld mStore;
    cLibraryManagerClient* mClient = nullptr;
    std::unique_ptr<cLibraryFormIntermediate> mIntermediate;
    std::unique_ptr<cDynamicsLibraryForm> mPopup;
};
} // namespace

// The popups and layout of the shared parts are scaled and tested elsewhere.
INSTANTIATE_TEST_SUITE_P(Scale, DynamicsLibraryForm, ::testing::Values(1.0));

TEST_P(DynamicsLibraryForm, ItStoresAndRecallsTheEngineUnitOfTheFormShown)
{
    EXPECT_EQ(mPopup->objectName(), QString("DynamicsLibraryForm - Insert A"));
    EXPECT_EQ(mPopup->size(), QSize(At(340), At(300)));
    EXPECT_EQ(mPopup->GetRowKeys(), QList<sLibraryKey>{cVox});
    // No unit: nothing to act on.
    EXPECT_EQ(mPopup->GetDynamicsUnit(), -1);
    EXPECT_TRUE(mPopup->GetTargetObjectName().isEmpty());
    EXPECT_EQ(Enabled(), (QList<bool>{false, false, false, false}));
    struct sCase
    {
        int mUnit;
        const char* mTarget;
    };
    for (const sCase& c : {sCase{0, "Dynamics Unit 01"}, sCase{5, "Dynamics Unit 06"}, sCase{63, "Dynamics Unit 64"}})
    {
        SCOPED_TRACE(c.mTarget);
        mPopup->SetDynamicsUnit(c.mUnit);
        EXPECT_EQ(mPopup->GetTargetObjectName(), QString(c.mTarget));
        EXPECT_EQ(mPopup->GetLibraryObjectTargetNames(eLibraryObjectSkarn, true), QList<QString>{c.mTarget});
        EXPECT_EQ(mPopup->GetAllLibraryObjectTargetNamesForStore(), QList<QString>{c.mTarget});
    }
    EXPECT_EQ(Enabled(), (QList<bool>{true, true, true, true}));
    {
        cTraceCapture trace;
        EXPECT_TRUE(mPopup->GetLibraryObjectTargetNames(eLibraryObjectGate, false).isEmpty());
        EXPECT_TRUE(trace.Contains("Unhandeled eLibraryObject"));
    }
    // Recall asks for the one object into the unit, and closes.
    OpenFully();
    const int before = mClient->GetNumberOfQueuedCommands();
    mPopup->RecallButtonClicked();
    EXPECT_EQ(mClient->GetNumberOfQueuedCommands() - before, 1);
    EXPECT_TRUE(mPopup->IsClosing() || mPopup->IsClosed());
}

TEST_P(DynamicsLibraryForm, WithoutAUnitTheLibraryKeyDoesNothingAndAnOpenPopupCloses)
{
    QSignalSpy disabled(mPopup.get(), &cDynamicsLibraryForm::LibrarySwitchDisabled);
    // The owner shown with no unit: the key is off.
    ASSERT_TRUE(mPopup->IsLibrarySwitchDisabled());
    mPopup->LibrarySwitchStatusChanged(true);
    EXPECT_TRUE(mPopup->IsClosed());
    mPopup->SetDynamicsUnit(2);
    ASSERT_FALSE(disabled.isEmpty());
    EXPECT_EQ(disabled.takeLast().at(0).toBool(), false);
    mPopup->LibrarySwitchStatusChanged(true);
    EXPECT_FALSE(mPopup->IsClosed());
    if (QAbstractAnimation* animation = mPopup->GetCurrentAnimation())
        animation->setCurrentTime(animation->totalDuration());
    Settle();
    // The unit goes: the popup closes at once and the key is disabled.
    mPopup->SetDynamicsUnit(-1);
    EXPECT_TRUE(mPopup->IsClosed());
    ASSERT_FALSE(disabled.isEmpty());
    EXPECT_EQ(disabled.takeLast().at(0).toBool(), true);
    EXPECT_EQ(Enabled(), (QList<bool>{false, false, false, false}));
    // The owner hidden: the key stays disabled whatever the unit.
    mFormHolder->AboutToHideForm();
    mPopup->SetDynamicsUnit(4);
    EXPECT_TRUE(mPopup->IsLibrarySwitchDisabled());
    mPopup->LibrarySwitchStatusChanged(true);
    EXPECT_TRUE(mPopup->IsClosed());
}

TEST_P(DynamicsLibraryForm, AChangeOfUnitClosesAnOpenQuestionUnanswered)
{
    mPopup->SetDynamicsUnit(0);
    OpenFully();
    ASSERT_EQ(mPopup->GetSelectedKey(), cVox);
    mPopup->OverwriteButtonClicked();
    cPopupMessage* question = mPopup->GetOverwriteConfirmation();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->IsDisplaying());
    // Another unit shown: the question about unit 1 goes, and a late "Yes"
    // writes nothing into unit 2's library.
    mPopup->SetDynamicsUnit(1);
    EXPECT_FALSE(question->IsDisplaying());
    const int before = mClient->GetNumberOfQueuedCommands();
    mPopup->PopupResult(question, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(mClient->GetNumberOfQueuedCommands(), before);
    // Asked again: "Yes" overwrites it from the unit now shown.
    mPopup->OverwriteButtonClicked();
    ASSERT_TRUE(mPopup->GetOverwriteConfirmation()->IsDisplaying());
    mPopup->PopupResult(mPopup->GetOverwriteConfirmation(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(mClient->GetNumberOfQueuedCommands() - before, 1);
    // The delete question too.
    mPopup->DeleteButtonClicked();
    ASSERT_TRUE(mPopup->GetDeleteConfirmation()->IsDisplaying());
    mPopup->SetDynamicsUnit(-1);
    EXPECT_FALSE(mPopup->GetDeleteConfirmation()->IsDisplaying());
    mPopup->PopupResult(mPopup->GetDeleteConfirmation(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_NE(mClient->GetLibraryData(cVox), nullptr);
}

// The Skarn popup's buttons and every message it can show, as designed: the
// type alias in the titles, the library's name in the questions.
TEST_P(DynamicsLibraryForm, ItsButtonsAndMessagesReadAsDesigned)
{
    mPopup->SetDynamicsUnit(0);
    OpenFully();
    ASSERT_EQ(mPopup->GetSelectedKey(), cVox);
    EXPECT_EQ(mPopup->GetRecallButton()->GetLabelText().toStdString(), "Recall");
    EXPECT_EQ(mPopup->GetStoreNewButton()->GetLabelText().toStdString(), "Store New");
    EXPECT_EQ(mPopup->GetOverwriteButton()->GetLabelText().toStdString(), "Overwrite");
    EXPECT_EQ(mPopup->GetDeleteButton()->GetLabelText().toStdString(), "Delete");
    mPopup->OverwriteButtonClicked();
    ASSERT_NE(mPopup->GetOverwriteConfirmation(), nullptr);
    mPopup->GetOverwriteConfirmation()->Close();
    mPopup->DeleteButtonClicked();
    ASSERT_NE(mPopup->GetDeleteConfirmation(), nullptr);
    ExpectPopupMessages({
        {mPopup->GetRecallError(), "Recall Skarn Error", {"Select a library"}, {"OK"}},
        {mPopup->GetOverwriteError(), "Overwrite Skarn Library Error", {"Select a library"}, {"OK"}},
        {mPopup->GetDeleteError(), "Delete Skarn Library Error", {"Select a library"}, {"OK"}},
        {mPopup->GetEmptyNameError(), "Empty Name", {"Please enter a name"}, {"OK"}},
        {mPopup->GetMemoryError(), "Memory Error", {"Out of library memory"}, {"OK"}},
        {mPopup->GetOverwriteConfirmation(),
         "Overwrite Library?",
         {"Vox will lose old settings.", "Continue?"},
         {"Yes", "No"}},
        {mPopup->GetDeleteConfirmation(), "Delete Library?", {"Vox will be deleted.", "Continue?"}, {"Yes", "No"}},
    });
}
