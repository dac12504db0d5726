// The scenes screen's container: pages built on first use (and the scene
// manager's keyboard and recall filter form at their first use), the screen
// states, the external screen's three tabs, and a page that refuses to be
// left until its question is answered.

#include "cScenesScreenWorld.h"

#include "TestSupport/GalleryImages.h"
#include "TestSupport/cExpectedTraces.h"
#include "TestSupport/cMoveRecorder.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cRecallSceneSafesForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafesFormSeams.h"
#include "TouchScreen/Forms/Scenes/ScenesForms.h"
#include "TouchScreen/Forms/Scenes/cSceneImportForm.h"
#include "TouchScreen/Forms/Scenes/cScenesForm.h"
#include "TouchScreen/Forms/Scenes/cScenesTabForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMQtGUIComponents/Lists/cScenesListboxWidget.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"

#include <QSignalSpy>

namespace ScenesTabFormTest
{
// The global safes page with unapplied edits: it refuses to be left until
// its question is answered.
class cSafesStandIn : public cFormBase
{
public:
    explicit cSafesStandIn(QWidget* parent)
        : cFormBase(parent)
    {
    }
    bool TabCanClose() const override
    {
        ++mAsked;
        return !mUnsaved;
    }
    void Answer()
    {
        mUnsaved = false;
        emit ResumeTabChange();
    }
    bool mUnsaved = true;
    mutable int mAsked = 0;
};
} // namespace ScenesTabFormTest

using namespace ScenesTabFormTest;

class ScenesTabForm : public cScenesScreenWorld
{
protected:
    // The tabs' world has no scene manager: the recall popup of its scenes
    // page seeks the engine's and says it found none.
    void SetUp() override
    {
        cScenesScreenWorld::SetUp();
        mNoSceneManager =
            std::make_unique<cExpectedTraces>(std::vector<std::string>{"Failed To Find DedodUri Scene Manager"});
    }
    void TearDown() override
    {
        mHolder.reset();
        cUIManagerHolder::SetApplicationType(APP_TYPE_VANTOR);
        cScenesScreenWorld::TearDown();
        mNoSceneManager.reset();
    }
    std::unique_ptr<cExpectedTraces> mNoSceneManager;
    void Make()
    {
        mForms = std::make_unique<cTouchScreenForms>(mServices);
        mForms->Add(QString::fromLatin1(SceneSafesForms::cGlobalSafesForm),
                    [this](const cTouchScreenForms::sRequest& request) -> cFormBase* {
                        mSafes = new cSafesStandIn(request.mParent);
                        return mSafes;
                    });
        ScenesScreenWorld::AddScopeStandIn(*mForms);
        mForm = new cScenesTabForm(mServices, TOUCH_SCREEN_TYPE_SETTINGS, mParent.get(),
                                   sScenesScreenParts{nullptr, mForms.get()});
        Show(mForm);
    }
    cTab* Active() const { return mForm->GetTabWidget()->GetActiveTab(); }
    std::unique_ptr<cTouchScreenForms> mForms;
    cSafesStandIn* mSafes = nullptr;
    cScenesTabForm* mForm = nullptr;
};

TEST_F(ScenesTabForm, BuildsEachPageOnceOnFirstUse)
{
    Make();
    EXPECT_EQ(Active(), mForm->GetTab(cScenesTabForm::PAGE_SCENE_MANAGER));
    ASSERT_NE(mForm->GetPage(cScenesTabForm::PAGE_SCENE_MANAGER), nullptr);
    for (auto page : {cScenesTabForm::PAGE_UPDATE, cScenesTabForm::PAGE_CUE_LIST_EDITOR, cScenesTabForm::PAGE_IMPORT,
                      cScenesTabForm::PAGE_GLOBAL_SAFES})
        EXPECT_EQ(mForm->GetPage(page), nullptr);
    QStringList labels;
    for (cTab* tab : mForm->GetTabWidget()->GetShownTabGroup()->GetTabs())
        labels << tab->GetLabel();
    EXPECT_EQ(labels, (QStringList{"Scene Manager", "Update", "Cue List Editor", "Import", "Global Safes"}));

    mForm->GetTabWidget()->RequestTabChange(mForm->GetTab(cScenesTabForm::PAGE_IMPORT));
    cFormBase* import = mForm->GetPage(cScenesTabForm::PAGE_IMPORT);
    ASSERT_NE(dynamic_cast<cSceneImportForm*>(import), nullptr);
    EXPECT_EQ(mForm->GetActiveChildForm(), import);
    mForm->GetTabWidget()->RequestTabChange(mForm->GetTab(cScenesTabForm::PAGE_SCENE_MANAGER));
    mForm->GetTabWidget()->RequestTabChange(mForm->GetTab(cScenesTabForm::PAGE_IMPORT));
    EXPECT_EQ(mForm->GetPage(cScenesTabForm::PAGE_IMPORT), import);
    const QImage picture = mHolder->grab().toImage();
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("ScenesTabForm_s1")));
}

// Each page is made in the pane's page stack and stays there: moved into it
// after it was built, the page had every widget under the screen's style
// sheet styled again at the screen's first opening.
TEST_F(ScenesTabForm, EachPageIsMadeWhereThePaneKeepsItsPages_NeverMovedThere)
{
    {
        const cMoveRecorder moves({"cScenesForm", "cScenesUpdateForm", "cScenePlaylistForm", "cSceneImportForm"});
        Make();
        for (auto page :
             {cScenesTabForm::PAGE_UPDATE, cScenesTabForm::PAGE_CUE_LIST_EDITOR, cScenesTabForm::PAGE_IMPORT})
            mForm->GetTabWidget()->RequestTabChange(mForm->GetTab(page));
        EXPECT_TRUE(moves.mMoved.isEmpty()) << "moved after they were built: " << moves.Moved();
    }
    for (auto page : {cScenesTabForm::PAGE_SCENE_MANAGER, cScenesTabForm::PAGE_UPDATE,
                      cScenesTabForm::PAGE_CUE_LIST_EDITOR, cScenesTabForm::PAGE_IMPORT})
    {
        ASSERT_NE(mForm->GetPage(page), nullptr) << page;
        EXPECT_EQ(mForm->GetPage(page)->parentWidget(), mForm->GetTabWidget()->GetPageStack()) << page;
    }
}

TEST_F(ScenesTabForm, ScreenStatesPickTheirTabsAndTheActiveTabIsShownAgain)
{
    Make();
    cFormBase* manager = mForm->GetPage(cScenesTabForm::PAGE_SCENE_MANAGER);
    QSignalSpy hidden(manager, &cFormBase::AboutToHideFormSignal);
    QSignalSpy shown(manager, &cFormBase::AboutToShowFormSignal);
    mForm->SetScreenState(SCREEN_STATE_SCENES_MANAGER);
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_EQ(shown.count(), 1);
    mForm->SetScreenState(SCREEN_STATE_SCENES_CUE_LIST_EDITOR);
    EXPECT_EQ(Active(), mForm->GetTab(cScenesTabForm::PAGE_CUE_LIST_EDITOR));
    mForm->SetScreenState(SCREEN_STATE_SCENES_UPDATE);
    EXPECT_EQ(Active(), mForm->GetTab(cScenesTabForm::PAGE_UPDATE));
    cTraceCapture traces;
    mForm->SetScreenState(SCREEN_STATE_SURFACE_DIMMER);
    EXPECT_TRUE(traces.Contains("Unknown Screen State 1"));
    EXPECT_EQ(Active(), mForm->GetTab(cScenesTabForm::PAGE_UPDATE));
}

TEST_F(ScenesTabForm, APageThatRefusesResumesTheChangeOnceAnswered)
{
    Make();
    mForm->GetTabWidget()->RequestTabChange(mForm->GetTab(cScenesTabForm::PAGE_GLOBAL_SAFES));
    ASSERT_NE(mSafes, nullptr);
    mForm->GetTabWidget()->RequestTabChange(mForm->GetTab(cScenesTabForm::PAGE_UPDATE));
    EXPECT_EQ(Active(), mForm->GetTab(cScenesTabForm::PAGE_GLOBAL_SAFES));
    EXPECT_EQ(mForm->GetPage(cScenesTabForm::PAGE_UPDATE), nullptr);
    mSafes->Answer();
    EXPECT_EQ(Active(), mForm->GetTab(cScenesTabForm::PAGE_UPDATE));
    EXPECT_NE(mForm->GetPage(cScenesTabForm::PAGE_UPDATE), nullptr);
}

TEST_F(ScenesTabForm, TheExternalScreenHasThreeTabsAndIgnoresTheUpdateState)
{
    cUIManagerHolder::SetApplicationType(APP_TYPE_EXTERNAL);
    Make();
    QStringList labels;
    for (cTab* tab : mForm->GetTabWidget()->GetShownTabGroup()->GetTabs())
        labels << tab->GetLabel();
    EXPECT_EQ(labels, (QStringList{"Scene Manager", "Cue List Editor", "Import"}));
    cTraceCapture traces;
    mForm->SetScreenState(SCREEN_STATE_SCENES_UPDATE);
    EXPECT_EQ(Active(), mForm->GetTab(cScenesTabForm::PAGE_SCENE_MANAGER));
    EXPECT_FALSE(traces.Contains("Screen State"));
}

// Built with the touch screen's own forms, as the screen is built ahead of
// its first opening, the scene manager holds neither its keyboard nor its
// recall filter form (which loads its safes matrix page): the first press
// of Recall Filter makes the real form, as the form was placed when made.
TEST_F(ScenesTabForm, TheSceneManagerBuiltAheadHoldsNoKeyboardNorRecallFilterForm)
{
    // The recall filter form's matrix page is Qt Quick, on the program's shared engine.
    cQMLEngineManager::Instance();
    mForms = std::make_unique<cTouchScreenForms>(mServices);
    RegisterScenesForms(*mForms);
    mForm = new cScenesTabForm(mServices, TOUCH_SCREEN_TYPE_SETTINGS, mParent.get(),
                               sScenesScreenParts{nullptr, mForms.get()});
    auto* scenes = dynamic_cast<cScenesForm*>(mForm->GetPage(cScenesTabForm::PAGE_SCENE_MANAGER));
    ASSERT_NE(scenes, nullptr);
    const QRect placed(scenes->geometry().topLeft(), scenes->geometry().size() + QSize(2, 10));
    EXPECT_TRUE(mForm->findChildren<cKeyboardForm*>().isEmpty());
    EXPECT_TRUE(mForm->findChildren<cRecallSceneSafesForm*>().isEmpty());
    EXPECT_EQ(scenes->GetRecallFilterForm(), nullptr);
    Show(mForm);
    scenes->GetSceneList()->SetSelectedIndex(2);
    Settle();
    for (int press = 0; press < 2; ++press)
    {
        scenes->RecallSafesPressed();
        const QList<cRecallSceneSafesForm*> made = mForm->findChildren<cRecallSceneSafesForm*>();
        ASSERT_EQ(made.size(), 1);
        EXPECT_EQ(scenes->GetRecallFilterForm(), made[0]);
        EXPECT_EQ(made[0]->parentWidget(), scenes);
        EXPECT_EQ(made[0]->geometry(), placed);
        EXPECT_FALSE(made[0]->isVisible()) << "shown when the scene's filter comes";
    }
    mHolder.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cQMLEngineManager::DeleteInstance();
}
