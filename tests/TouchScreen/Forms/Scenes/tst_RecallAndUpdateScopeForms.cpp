// The recall filter of one scene through the real scene client and the
// engine's scene manager, and the scope of a scene update, both on the
// fixture safes tree.

#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cManualUpdateSafesPopup.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cQuickScenesWidget.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cRecallSceneSafesForm.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesFixtureModel.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "cScenesScreenWorld.h"

#include "TestSupport/cTraceCapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace SafesTypes;

// Drives the two forms that turn the safes tree into a scene filter: the recall form, which
// fetches a stored filter through the client and engine, and the update scope popup, which only
// reads the tree. A test stores scenes with PutFilteredScene(), builds a form, lets answers come
// in with Arrive() and toggles the MainOn() cell. It then compares the filter the form gives back
// with the stored one. Cell toggles need SettleSafes() before they are read, and the tree is built
// from the same mixer configuration the stored filters carry.
class RecallAndScopeForms : public cScenesScreenWorld
{
protected:
    void SetUp() override
    {
        cScenesScreenWorld::SetUp();
        cQMLEngineManager::Instance();
        mTree = std::make_unique<SafesFixture::sSafesTree>();
        // mConfiguration comes from the base class, so the base SetUp has to run first.
        mTree->mManager.MixerConfigChanged(mConfiguration.GetMixerConfiguration());
        SettleSafes();
        mModels.append(mTree->mInputs.get());
    }
    void TearDown() override
    {
        // The forms use the manager, the models and mParent, so they go before all of these.
        // Deferred deletes are flushed while the tree still exists, and the base class takes its
        // world down last.
        mRecall.reset();
        mScope.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mModels.clear();
        mTree.reset();
        SettleSafes();
        cQMLEngineManager::DeleteInstance();
        cScenesScreenWorld::TearDown();
    }
    // A scene whose recall filter leaves input 6's main switch alone, and
    // holds a byte no cell covers.
    void PutFilteredScene(UWORD scene, const char* name, bool mainOn)
    {
        cDedodUriScene value;
        const UBYTE status[] = {1};
        // A failed ASSERT only leaves this helper, not the calling test, which would carry on
        // without the scene.
        ASSERT_TRUE(value.mData.AddRecord("Nobody", status, 1));
        value.mHeader.mHasData = true;
        value.mHeader.SetName(name);
        // The filter read back from the form is compared as a whole with the stored one, so its
        // configuration has to match the tree's.
        value.mRecallFilter.mMixerConfiguration = mConfiguration.GetMixerConfiguration();
        value.mRecallFilter.mInputs[5].mMainOn = mainOn;
        value.mRecallFilter.mInputs[7].mTrim = true; // input 8: no cell in the fixture
        ASSERT_TRUE(mEngineStorage->SaveScene(scene, value));
    }
    cRecallSceneSafesForm& MakeRecall()
    {
        // Build() runs before the client and the parent are handed to the form.
        Build();
        mRecall = std::make_unique<cRecallSceneSafesForm>(&mTree->mManager, &mModels, mClient.get(), mParent.get());
        // The holder the Scenes screen hands its pages: their questions go to its layers.
        auto* holder = new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, nullptr, QSize(790, 560));
        // The parent owns the holder, which is why it is kept in no member.
        holder->setParent(mParent.get());
        // Set before any scene is chosen, so the form has somewhere to put its questions.
        mRecall->SetFormHolder(holder);
        return *mRecall;
    }
    void Arrive()
    {
        // An answer passes through the client, the engine and then the tree, and each stage may
        // leave work for the other; the rounds alternate between the two so that a chain of
        // several steps gets through.
        for (int i = 0; i < 4; ++i)
        {
            Settle();
            SettleSafes();
        }
    }
    // Row index 5 is input 6, the cell that stands for mInputs[5].mMainOn in the filters.
    cSceneSafeCell& MainOn() { return mTree->Cell(eInputSafeColumnType::MainOn, 0, eInputSafeRowType(0), 5); }

    // Declared ahead of the list and the forms, so it outlives them in destruction too.
    std::unique_ptr<SafesFixture::sSafesTree> mTree;
    QQmlObjectListModel<cSafesModel> mModels;
    std::unique_ptr<cRecallSceneSafesForm> mRecall;
    std::unique_ptr<cManualUpdateSafesPopup> mScope;
};

TEST_F(RecallAndScopeForms, ARecallFilterIsFetchedShownAndReadBackWithWhatTheTreeDoesNotCover)
{
    PutFilteredScene(1, "Intro", true);
    cRecallSceneSafesForm& form = MakeRecall();
    // The form counts one above the storage: SetScene(2) shows the scene that was saved, and is
    // read back, as number 1.
    form.SetScene(2);
    EXPECT_EQ(form.Widget()->title(), QStringLiteral("Recall Filter - Intro")) << "scene number 1";
    Arrive();
    EXPECT_EQ(MainOn().onRF(), cSceneSafeNode::On);
    EXPECT_EQ(MainOn().onGS(), cSceneSafeNode::Off) << "only the recall-filter aspect";
    // Cells set by an arriving filter do not count as edits.
    EXPECT_TRUE(form.TabCanClose());

    const cDedodUriSceneSafesOrRecallFilter stored = Stored(1).mRecallFilter;
    // The comparison covers the whole filter, including input 8's trim, which has no cell in the
    // tree.
    EXPECT_TRUE(form.GetDedodUriSceneSafesOrRecallFilter() == stored) << "nothing edited, nothing changed";
    // The fetched filter had it On, so this switches it Off and the flag must come back false.
    MainOn().toggleOnRF();
    SettleSafes();
    const cDedodUriSceneSafesOrRecallFilter edited = form.GetDedodUriSceneSafesOrRecallFilter();
    EXPECT_FALSE(edited.mInputs[5].mMainOn);
    EXPECT_TRUE(edited.mInputs[7].mTrim) << "a byte no cell covers comes back as received";

    // Locked: the matrix cannot be changed.
    form.SetLocked(true);
    EXPECT_TRUE(form.Widget()->locked());

    // A scene with no name is called by its number, with no dash left dangling.
    form.SetScene(6);
    // The fallback shows the number as passed to SetScene(), 6, not the storage number 5.
    EXPECT_EQ(form.Widget()->title(), QStringLiteral("Recall Filter - 6"));
    // Lets this last request run its course before TearDown frees the form.
    Arrive();
}

TEST_F(RecallAndScopeForms, UnappliedEditsAskBeforeTheTabIsLeftAndAnArrivingFilterReplacesThem)
{
    PutFilteredScene(1, "Intro", false);
    cRecallSceneSafesForm& form = MakeRecall();
    std::vector<bool> closes;
    // The flag says how the form wants to close: true with the filter applied, false without. The
    // callback only records it, so the form stays usable afterwards.
    form.mRequestToClose = [&closes](bool apply) { closes.push_back(apply); };
    form.SetScene(2);
    Arrive();
    // The stored filter has the switch false, so the toggle turns the cell On and leaves an edit
    // that is not applied.
    MainOn().toggleOnRF();
    SettleSafes();
    EXPECT_FALSE(form.TabCanClose());
    EXPECT_TRUE(
        ReadsAsDesigned(form.UnsavedPopup(), "Unsaved Changes",
                        "There are modifications to the recall\nfilter which have not been applied.\n\n"
                        "What would you like to do?",
                        {{"Apply", "MOMENTARY_GREEN"}, {"Discard", "MOMENTARY_RED"}, {"Cancel", "MOMENTARY_DEFAULT"}}));
    // The Cancel answer maps to no action, the Discard answer to the negative action, which asks
    // to close with false.
    form.ActionPopupResult(form.UnsavedPopup(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_TRUE(closes.empty()) << "Cancel keeps the form and its edits";
    form.ActionPopupResult(form.UnsavedPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_EQ(closes, std::vector<bool>{false});

    // Kept as it is: a filter arriving replaces the edits without a question.
    form.SetScene(2);
    Arrive();
    EXPECT_EQ(MainOn().onRF(), cSceneSafeNode::Off);
    EXPECT_TRUE(form.TabCanClose());
}

TEST_F(RecallAndScopeForms, AnAnswerForAnotherSceneIsDroppedAndTheSceneAskedAgain)
{
    PutFilteredScene(1, "Intro", true);
    PutFilteredScene(3, "Chorus", false);
    cRecallSceneSafesForm& form = MakeRecall();
    std::vector<bool> closes;
    form.mRequestToClose = [&closes](bool apply) { closes.push_back(apply); };
    // Nothing is settled between the two SetScene() calls, so the first request is still open when
    // the second is made.
    form.SetScene(2);
    // Asked again before the first answer: the busy proxies answer scene 1
    // (each saying it was busy).
    {
        // The capture lasts only for this block, so the traces it finds come from the second
        // request.
        cTraceCapture busy;
        form.SetScene(4);
        EXPECT_TRUE(busy.Contains("actual state STATE_GETTING_SCENE_RECALL_FILTER, - DedodUri Scene Manager"));
        EXPECT_TRUE(busy.Contains("actual state STATE_GETTING_SCENE_RECALL_FILTER, - Surface Scene Manager"));
    }
    EXPECT_EQ(form.Widget()->title(), QStringLiteral("Recall Filter - Chorus"));
    // Applying before the right filter has arrived closes with false; otherwise a filter belonging
    // to another scene could be stored under this one.
    form.Widget()->apply();
    EXPECT_EQ(closes, std::vector<bool>{false}) << "nothing of scene 3 has arrived: nothing is stored";
    // Two passes: first the answer for scene 1 comes in and is dropped, then scene 3 is asked for
    // again and answered.
    Arrive();
    Arrive();
    // The two scenes were stored with opposite values, On for 1 and Off for 3, so the cell tells
    // which filter arrived.
    EXPECT_EQ(MainOn().onRF(), cSceneSafeNode::Off) << "scene 3's filter, not scene 1's";
    EXPECT_TRUE(form.GetDedodUriSceneSafesOrRecallFilter() == Stored(3).mRecallFilter);
    form.Widget()->apply();
    EXPECT_EQ(closes, (std::vector<bool>{false, true}));
}

TEST_F(RecallAndScopeForms, TheUpdateScopeReadsTheTreeAndResetClearsIt)
{
    mScope = std::make_unique<cManualUpdateSafesPopup>(&mTree->mManager, &mModels,
                                                       cTouchScreenServices::ProcessStyles(), mParent.get());
    EXPECT_EQ(mScope->Widget()->title(), QStringLiteral("Update Scope"));
    EXPECT_FALSE(mScope->GetDedodUriSceneSafesOrRecallFilter()->mInputs[5].mMainOn) << "nothing chosen";
    MainOn().toggleOnUF();
    SettleSafes();
    EXPECT_TRUE(mScope->GetDedodUriSceneSafesOrRecallFilter()->mInputs[5].mMainOn);
    // A copy through the returned pointer, so that the first result is kept even if the next call
    // refills the same object.
    const cDedodUriSceneSafesOrRecallFilter first = *mScope->GetDedodUriSceneSafesOrRecallFilter();
    EXPECT_TRUE(*mScope->GetDedodUriSceneSafesOrRecallFilter() == first) << "two reads alike";
    // The previous read gave true, so this one has to clear the flag actively; setting flags for
    // cells that are On would not be enough.
    MainOn().toggleOnUF();
    SettleSafes();
    EXPECT_FALSE(mScope->GetDedodUriSceneSafesOrRecallFilter()->mInputs[5].mMainOn) << "whatever it held before";

    // Switched On once more, so that Reset() has something to clear.
    MainOn().toggleOnUF();
    SettleSafes();
    mScope->Reset();
    SettleSafes();
    EXPECT_EQ(MainOn().onUF(), cSceneSafeNode::Off);
    EXPECT_FALSE(mScope->GetDedodUriSceneSafesOrRecallFilter()->mInputs[5].mMainOn);

    int closes = 0;
    mScope->mRequestToClose = [&closes] { ++closes; };
    // On this popup the apply action is the Close button, and its close request carries no flag.
    mScope->Widget()->apply();
    EXPECT_EQ(closes, 1) << "Close";
}
TEST_F(RecallAndScopeForms, TheUpdateScopeRefitsToEachNewConfigurationButNotToAShowRestore)
{
    mScope = std::make_unique<cManualUpdateSafesPopup>(&mTree->mManager, &mModels,
                                                       cTouchScreenServices::ProcessStyles(), mParent.get());
    sMixerConfigurationSettings engine = sMixerConfigurationSettings::Default();
    // Captured by reference, so each call returns the current value of engine, including the
    // change made to it further down.
    mScope->SetMixerSource([&engine] { return engine; });
    const auto fitted = [this] { return mScope->GetDedodUriSceneSafesOrRecallFilter()->mMixerConfiguration; };
    const sMixerConfigurationSettings before = fitted();
    // If the default equalled the fixture's configuration, the checks below could not tell a refit
    // from none.
    ASSERT_TRUE(before != engine);

    // The source already gives a different configuration here, yet with true the old fit has to
    // stay.
    mScope->MixerConfigChanged(true);
    EXPECT_FALSE(fitted() != before) << "a show restore's own change follows";
    mScope->MixerConfigChanged(false);
    EXPECT_FALSE(fitted() != engine);
    // Changed only in the source: the popup has to ask it again on InputConfigChanged() to pick up
    // the two extra auxes.
    engine.mNumberOfMonoAuxes += 2;
    mScope->InputConfigChanged();
    EXPECT_FALSE(fitted() != engine);
}
} // namespace
