// The scene update page over the real scene client and scene managers: its
// state table, which scenes join the update, scope and mode as the managers
// take them, completion, the bounded wait, and the range popup.

#include "cScenesScreenWorld.h"

#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Forms/Scenes/SceneSafesFormSeams.h"
#include "TouchScreen/Forms/Scenes/cSceneUpdateSelectRangeForm.h"
#include "TouchScreen/Forms/Scenes/cScenesUpdateForm.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "TestSupport/WaitUntil.h"

namespace ScenesUpdateFormTest
{
using namespace ScenesScreenWorld;

// The update scope popup as the page drives it.
class cScopeStandIn : public cFormBase, public iUpdateScopePopup
{
public:
    explicit cScopeStandIn(QWidget* parent)
        : cFormBase(parent)
    {
    }
    const cDedodUriSceneSafesOrRecallFilter* GetDedodUriSceneSafesOrRecallFilter() const override
    {
        ++mReads;
        return &mEngine;
    }
    const cSurfaceSceneSafesOrRecallFilter* GetSurfaceSceneSafesOrRecallFilter() const override { return &mSurface; }
    mutable int mReads = 0;
    cDedodUriSceneSafesOrRecallFilter mEngine;
    cSurfaceSceneSafesOrRecallFilter mSurface;
};
} // namespace ScenesUpdateFormTest

using namespace ScenesUpdateFormTest;

class ScenesUpdateForm : public cScenesScreenWorld
{
protected:
    void Make()
    {
        PutScene(1, "One");
        PutScene(2, "Two");
        PutScene(3, "Locked", true);
        PutScene(4, "Empty", false, false);
        PutScene(5, "Five");
        Build();
        mForms = std::make_unique<cTouchScreenForms>(mServices);
        mForms->Add(QString::fromLatin1(SceneSafesForms::cUpdateScopePopup),
                    [this](const cTouchScreenForms::sRequest& request) -> cFormBase* {
                        mScope = new cScopeStandIn(request.mParent);
                        return mScope;
                    });
        sScenesScreenParts parts;
        parts.mPreferences = mPreferences.get();
        parts.mForms = mForms.get();
        parts.mPopup = &mPopups;
        mForm = new cScenesUpdateForm(mServices, TOUCH_SCREEN_TYPE_SETTINGS, mClient.get(), mParent.get(), parts);
        Show(mForm);
    }
    cSwitchWidget* Button(const char* name) const { return mForm->GetButton(name); }
    bool Enabled(const char* name) const { return Button(name)->isEnabled(); }
    bool On(const char* name) const { return Button(name)->GetIsOn(); }
    void Press(const char* name)
    {
        Click(Button(name));
        Settle();
    }
    void ClickRow(int row)
    {
        mForm->GetSceneList()->SetSelectedIndex(row);
        mForm->SceneListItemClicked();
        Settle();
    }
    QList<int> Chosen() const { return mClient->ScenesToUpdate(); }
    QString Count() const { return mForm->GetCountText()->GetText(); }
    void Answer(cPopupMessage* popup, const char* button)
    {
        ASSERT_TRUE(popup->IsDisplaying());
        auto* widget = popup->findChild<cSwitchWidget*>(QString::fromLatin1(button) + QStringLiteral(" Button"));
        ASSERT_NE(widget, nullptr);
        Click(widget);
        Settle();
    }
    std::unique_ptr<cTouchScreenForms> mForms;
    cScopeStandIn* mScope = nullptr;
    cScenesUpdateForm* mForm = nullptr;
};

TEST_F(ScenesUpdateForm, StartsIdleWithAllScenesListed)
{
    Make();
    EXPECT_TRUE(On("mAllScenesButton"));
    EXPECT_EQ(mForm->GetSceneList()->GetItems().size(), 500);
    EXPECT_EQ(Count(), QStringLiteral("Select Scenes to Update"));
    for (const char* name : {"mSelectScenesAllButton", "mSelectScenesNoneButton", "mSelectScenesRangeModeButton",
                             "mManualScopeButton", "mAutoScopeButton"})
        EXPECT_TRUE(Enabled(name)) << name;
    for (const char* name : {"mRelativeModeButton", "mAbsoluteModeButton", "mApplyButton", "mCancelButton"})
        EXPECT_FALSE(Enabled(name)) << name;
    EXPECT_FALSE(mForm->GetEmptyCueListInfo()->isVisible());
    EXPECT_FALSE(mForm->GetApplyHint()->isVisible());
}

TEST_F(ScenesUpdateForm, OnlyUnlockedScenesWithDataJoinAndAllAddsEachOnce)
{
    Make();
    ClickRow(1);
    EXPECT_EQ(Count(), QStringLiteral("1 Scenes Selected"));
    // Locked, and without data: not added.
    ClickRow(3);
    ClickRow(4);
    EXPECT_EQ(Chosen(), QList<int>{1});
    ClickRow(1);
    EXPECT_TRUE(Chosen().isEmpty());

    // A cue list with scene 2 at two positions: All adds it once.
    SendCueList({2, 5, 2, 3});
    Click(Button("mCurrentPlaylistButton"));
    Settle();
    ASSERT_EQ(mForm->GetSceneList()->GetItems().size(), 4);
    Press("mSelectScenesAllButton");
    EXPECT_EQ(Chosen(), (QList<int>{2, 5}));
    Press("mSelectScenesNoneButton");
    EXPECT_TRUE(Chosen().isEmpty());

    // A range adds what is eligible, in order, and never removes.
    Click(Button("mAllScenesButton"));
    Settle();
    ClickRow(5);
    cSceneUpdateSelectRangeForm* range = mForm->GetRangeForm();
    Press("mSelectScenesRangeModeButton");
    EXPECT_TRUE(range->isVisible());
    range->GetStartRepresenter()->SetSelectedData(3);
    Settle();
    range->GetEndRepresenter()->SetSelectedData(1);
    Settle();
    EXPECT_FALSE(range->GetApplyButton()->isEnabled());
    range->GetStartRepresenter()->SetSelectedData(0);
    Settle();
    EXPECT_TRUE(range->GetApplyButton()->isEnabled());
    range->GetEndRepresenter()->SetSelectedData(4);
    Settle();
    EXPECT_EQ(range->GetStartName()->GetText(), QString());
    EXPECT_EQ(range->GetEndName()->GetText(), QStringLiteral("Empty"));
    Click(range->GetApplyButton());
    Settle();
    EXPECT_FALSE(range->isVisible());
    EXPECT_EQ(Chosen(), (QList<int>{5, 1, 2}));
}

TEST_F(ScenesUpdateForm, ManualScopeThenAbsoluteReachTheManagersAndRelativeWaitsForARecall)
{
    Make();
    ClickRow(1);
    Press("mManualScopeButton");
    EXPECT_EQ(EngineScope(), cSceneManager::SCENE_UPDATE_MANUAL_SCOPE);
    EXPECT_FALSE(Enabled("mAutoScopeButton"));
    ASSERT_NE(mScope, nullptr);
    EXPECT_TRUE(mScope->isVisible());
    EXPECT_EQ(mForm->mHelpSubKey, QStringLiteral("ManualScope"));
    mScope->mRequestToClose();
    Settle();
    EXPECT_FALSE(mScope->isVisible());
    EXPECT_TRUE(On("mAbsoluteModeButton"));
    EXPECT_EQ(EngineMode(), cSceneManager::SCENE_UPDATE_ABSOLUTE);
    // No scene recalled yet: relative is refused and nothing is sent.
    Press("mRelativeModeButton");
    EXPECT_TRUE(mForm->GetRelativeUnavailablePopup()->IsDisplaying());
    EXPECT_TRUE(On("mAbsoluteModeButton"));
    EXPECT_FALSE(On("mRelativeModeButton"));
    EXPECT_EQ(EngineMode(), cSceneManager::SCENE_UPDATE_ABSOLUTE);
    Answer(mForm->GetRelativeUnavailablePopup(), "OK");

    EXPECT_TRUE(Enabled("mApplyButton"));
    EXPECT_TRUE(mForm->GetApplyHint()->isVisible());
    Press("mApplyButton");
    EXPECT_EQ(mScope->mReads, 1);
    EXPECT_TRUE(WaitUntil([this] {
        Settle();
        return !mPopups.mShown.empty();
    }));
    EXPECT_EQ(mPopups.mShown, std::vector<std::string>{"Scenes Updated 2000"});
    EXPECT_FALSE(mForm->GetUpdatingScenesPopup()->IsDisplaying());
    for (const char* name : {"mManualScopeButton", "mAutoScopeButton", "mAbsoluteModeButton", "mRelativeModeButton"})
        EXPECT_FALSE(On(name)) << name;
    EXPECT_EQ(Chosen(), QList<int>{1});
}

TEST_F(ScenesUpdateForm, AutoTrackingAsksFirstAndEndsInsideItsOwnApply)
{
    Make();
    ClickRow(2);
    Press("mAutoScopeButton");
    ASSERT_TRUE(mForm->GetAutoScopePopup()->IsDisplaying());
    Answer(mForm->GetAutoScopePopup(), "No");
    EXPECT_FALSE(On("mAutoScopeButton"));
    EXPECT_EQ(EngineScope(), cSceneManager::SCENE_UPDATE_NO_SCOPE);

    Press("mAutoScopeButton");
    Answer(mForm->GetAutoScopePopup(), "Yes");
    EXPECT_TRUE(mForm->IsAutoScopeTracking());
    EXPECT_EQ(EngineScope(), cSceneManager::SCENE_UPDATE_AUTO_SCOPE);
    EXPECT_FALSE(Enabled("mManualScopeButton"));
    // Pressed again while tracking: it stays on and asks nothing.
    Press("mAutoScopeButton");
    EXPECT_TRUE(On("mAutoScopeButton"));
    EXPECT_FALSE(mForm->GetAutoScopePopup()->IsDisplaying());

    mForm->ApplyButtonPressed();
    // The client ends its auto scope inside the call: the switches fall back
    // while "Updating Scenes" still shows.
    EXPECT_FALSE(mForm->IsAutoScopeTracking());
    EXPECT_FALSE(On("mAutoScopeButton"));
    EXPECT_TRUE(mForm->GetUpdatingScenesPopup()->IsDisplaying());
}

TEST_F(ScenesUpdateForm, AnUpdateThatNeverCompletesIsGivenUpAsCancelDoes)
{
    Make();
    ClickRow(1);
    ClickRow(2);
    Press("mManualScopeButton");
    mScope->mRequestToClose();
    Settle();
    // Without the surface's manager its side never reports the update done.
    mSurfaceManager.reset();
    Settle();
    cTraceCapture traces;
    Press("mApplyButton");
    ASSERT_TRUE(mForm->GetUpdatingScenesPopup()->IsDisplaying());
    EXPECT_EQ(mForm->GetUpdateWaitMs(), 30000 + 2 * 1000);
    mForm->ExpireUpdateWait();
    Settle();
    EXPECT_FALSE(mForm->GetUpdatingScenesPopup()->IsDisplaying());
    EXPECT_TRUE(mPopups.mShown.empty());
    EXPECT_FALSE(On("mManualScopeButton"));
    EXPECT_FALSE(On("mAbsoluteModeButton"));
    EXPECT_TRUE(traces.Contains("No scene update completion"));
}

TEST_F(ScenesUpdateForm, AnEmptyCueListShowsTheHintAndItsEditButtonOpensTheEditor)
{
    Make();
    Click(Button("mCurrentPlaylistButton"));
    Settle();
    EXPECT_TRUE(mForm->GetEmptyCueListInfo()->isVisible());
    EXPECT_FALSE(Enabled("mSelectScenesAllButton"));
    Press("mEditCueListButton");
    EXPECT_EQ(mWindow.mStates, std::vector<int>{10});
    const QImage picture = mHolder->grab().toImage();
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("ScenesUpdateForm_s1")));
}
