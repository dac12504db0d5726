// The Global Safes page over the engine's and the surface's real scene-safe
// managers: the half-second poll while shown, the question before leaving
// unapplied edits, a mixer change dropping them, and the "Scene Edit" right.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Scenes/cSceneSafeManager.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "Surface/Core/Scenes/cSurfaceSceneSafeManager.h"
#include "Surface/Protocol/SurfaceScenesProtocol.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cRouterFixture.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cGlobalSceneSafesForm.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cQuickScenesWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesFixtureModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeNetObject.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"
#include "cScenesScreenWorld.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace SafesTypes;

// The tree holds the edits as the page shows them, and the engine's manager holds the applied
// safes. Most tests compare the two through MainOn() and EngineMainOn(), to tell an edit that is
// only pending from one that was sent.
class GlobalSceneSafesForm : public cRouterFixture
{
protected:
    // Fonts, graphics and styles come before any widget. Each manager is given its storage by
    // reference, so the storages are made first. The tree takes over the engine's mixer
    // configuration before a form is built on it.
    void SetUp() override
    {
        ASSERT_TRUE(mRoot.isValid());
        cRouterFixture::SetUp();
        UIWorld::UseFonts();
        UIWorld::UseGraphics();
        cProjectUIUtility::Init();
        cQMLEngineManager::Instance();
        mEngineStorage =
            std::make_unique<cNonVolatileStorageManager>(mRoot.filePath("Engine.sram"), 0x20000, false, true);
        mSurfaceStorage =
            std::make_unique<cNonVolatileStorageManager>(mRoot.filePath("Surface.sram"), 0x4000, false, true);
        mEngine = std::make_unique<cSceneSafeManager>(SceneManagerProtocol::cSafesManagerName, *mEngineStorage);
        mSurface =
            std::make_unique<cSurfaceSceneSafeManager>(SurfaceScenesProtocol::cSceneSafeManagerName, *mSurfaceStorage);
        Settle();
        mTree = std::make_unique<SafesFixture::sSafesTree>();
        mTree->mManager.MixerConfigChanged(mEngine->Safes().mMixerConfiguration);
        Settle();
        // The list holds plain pointers to models the tree owns, so TearDown clears it before the
        // tree goes.
        mModels.append(mTree->mInputs.get());
        mModels.append(mTree->mDCAs.get());
        mServices.SetUserPermissions(&mRights);
        mParent = std::make_unique<QWidget>();
        mParent->resize(790, 560);
        cUIServices::Attach(mParent.get(), &mServices);
    }
    void TearDown() override
    {
        // Takes the form and its holder with it while the tree, the models and the managers they
        // use still exist. The posted deferred deletions are run next for the same reason.
        mParent.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Settle();
        mModels.clear();
        mTree.reset();
        mSurface.reset();
        mEngine.reset();
        Settle();
        // The storages may go only after the managers that write to them.
        mSurfaceStorage.reset();
        mEngineStorage.reset();
        cQMLEngineManager::DeleteInstance();
        cProjectUIUtility::CleanUp();
        cRouterFixture::TearDown();
    }
    // One round is not enough, because handling a message can send another between the tree, the
    // surface and the engine. It does not wait for the form's poll, so the widget's dirty flag can
    // still be behind an edit after it.
    static void Settle()
    {
        for (int i = 0; i < 6; ++i)
        {
            Pump();
            SettleSafes();
        }
    }
    // The parent widget owns the form, and mForm only points to it. The page is built but not
    // announced as shown: polling starts when a test calls AboutToShowForm.
    cGlobalSceneSafesForm* Build()
    {
        mForm = new cGlobalSceneSafesForm(&mTree->mManager, &mModels, cTouchScreenServices::ProcessStyles(),
                                          gSystemBuilder, mParent.get());
        Hold(mForm);
        mParent->show();
        Settle();
        return mForm;
    }
    // The holder the Scenes screen hands its pages: their questions go to its layers.
    void Hold(cFormBase* form)
    {
        auto* holder = new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, nullptr, mParent->size());
        holder->setParent(mParent.get());
        form->SetFormHolder(holder);
    }
    // Input 5 here and in EngineMainOn() must stay the same one, or the tests would compare two
    // different channels.
    cSceneSafeCell& MainOn() { return mTree->Cell(eInputSafeColumnType::MainOn, 0, eInputSafeRowType(0), 5); }
    bool EngineMainOn() const { return mEngine->Safes().mInputs[5].mMainOn; }

    QTemporaryDir mRoot;
    std::unique_ptr<cNonVolatileStorageManager> mEngineStorage;
    std::unique_ptr<cNonVolatileStorageManager> mSurfaceStorage;
    std::unique_ptr<cSceneSafeManager> mEngine;
    std::unique_ptr<cSurfaceSceneSafeManager> mSurface;
    std::unique_ptr<SafesFixture::sSafesTree> mTree;
    QQmlObjectListModel<cSafesModel> mModels;
    UIWorld::cStandInPermissions mRights;
    cUIServices mServices;
    std::unique_ptr<QWidget> mParent;
    cGlobalSceneSafesForm* mForm = nullptr;
};

TEST_F(GlobalSceneSafesForm, PollsWhileShownAndApplyAndCancelFollowTheTree)
{
    cGlobalSceneSafesForm* form = Build();
    cQuickScenesWidget* widget = form->Widget();
    EXPECT_EQ(widget->title(), QStringLiteral("Global Scene Safes"));
    EXPECT_FALSE(widget->dirty());
    // Edited while the page is hidden. The edit stays in the tree, and the first poll after
    // showing is what finds it.
    MainOn().toggleOnGS();
    Settle();
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->IsPolling()) << "no poll while hidden";
    EXPECT_FALSE(widget->dirty());

    form->AboutToShowForm();
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(WaitUntil([&] { return widget->dirty(); }));
    // The lower bound leaves a little room under 500 ms for the timer. A poll made at once on
    // showing would end the wait near zero and fail here.
    EXPECT_GE(timer.elapsed(), 450) << "the first poll comes half a second later";
    // Within half a second of the edit, bounded five times over for a loaded machine.
    EXPECT_LT(timer.elapsed(), 2500) << "the first poll comes half a second later";

    widget->apply();
    Settle();
    EXPECT_TRUE(EngineMainOn());
    EXPECT_FALSE(widget->dirty());
    EXPECT_FALSE(form->NetObject()->IsDirty());

    // The applied state is now on, so this toggle is an edit to off, and Cancel must bring back on
    // rather than the state the test began with.
    MainOn().toggleOnGS();
    Settle();
    widget->cancel();
    Settle();
    EXPECT_EQ(MainOn().onGS(), cSceneSafeNode::On) << "back at the applied safes";
    EXPECT_FALSE(form->NetObject()->IsDirty());

    form->AboutToHideForm();
    EXPECT_FALSE(form->IsPolling());
}

TEST_F(GlobalSceneSafesForm, LeavingWithUnappliedEditsAsksAndTheAnswerDecides)
{
    cGlobalSceneSafesForm* form = Build();
    QSignalSpy resumes(form, &cFormBase::ResumeTabChange);
    EXPECT_TRUE(form->TabCanClose());

    // Left within the same half second: the poll has not yet seen the edit.
    MainOn().toggleOnGS();
    Settle();
    ASSERT_FALSE(form->Widget()->dirty());
    // The widget's flag is still false here, so the answer has to come from the tree's real state.
    // Relying on the flag would let the page close and lose an edit made since the last poll.
    EXPECT_FALSE(form->TabCanClose());
    EXPECT_TRUE(
        ReadsAsDesigned(form->UnsavedPopup(), "Unsaved Changes",
                        "There are modifications to the global safes\nwhich have not been applied.\n\n"
                        "What would you like to do?",
                        {{"Apply", "MOMENTARY_GREEN"}, {"Discard", "MOMENTARY_RED"}, {"Cancel", "MOMENTARY_DEFAULT"}}));
    form->ActionPopupResult(form->UnsavedPopup(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_EQ(resumes.count(), 0) << "Cancel keeps the page";
    EXPECT_EQ(MainOn().onGS(), cSceneSafeNode::On) << "and the edits";
    EXPECT_FALSE(EngineMainOn());

    // Another popup's answer changes nothing.
    cPopupMessage other(form, QStringLiteral("Other"), QStringLiteral("Other"), PM_OK_ONLY, WARNING_ICON, true, true,
                        nullptr, false);
    form->ActionPopupResult(&other, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(resumes.count(), 0);
    EXPECT_FALSE(EngineMainOn());

    // Cancel ended the first question, so leaving is tried again to raise it anew. The same edit
    // is still pending.
    EXPECT_FALSE(form->TabCanClose());
    form->ActionPopupResult(form->UnsavedPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    Settle();
    EXPECT_EQ(resumes.count(), 1) << "Discard lets the tab change go ahead";
    EXPECT_EQ(MainOn().onGS(), cSceneSafeNode::Off);
    EXPECT_FALSE(EngineMainOn());
    EXPECT_TRUE(form->TabCanClose());

    MainOn().toggleOnGS();
    Settle();
    EXPECT_FALSE(form->TabCanClose());
    form->ActionPopupResult(form->UnsavedPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    Settle();
    EXPECT_EQ(resumes.count(), 2);
    EXPECT_TRUE(EngineMainOn()) << "Apply sends the safes";
    EXPECT_TRUE(form->TabCanClose());
}

TEST_F(GlobalSceneSafesForm, ATabWidgetWaitsForTheAnswerAndGoesOnAfterDiscard)
{
    auto* tabs = new cTabWidget(mParent.get());
    tabs->resize(790, 560);
    tabs->Init(40, 0, cTabWidgetStyles::GetTitleTabWidgetStyle());
    auto* group = new cTabGroup;
    // Built without a parent, since the tab group takes the form. The holder still belongs to
    // mParent.
    mForm = new cGlobalSceneSafesForm(&mTree->mManager, &mModels, cTouchScreenServices::ProcessStyles(), gSystemBuilder,
                                      nullptr);
    Hold(mForm);
    group->AddTab(QStringLiteral("Global Safes"), mForm);
    cTab* other = group->AddTab(QStringLiteral("Other"), new cFormBase(nullptr));
    tabs->AddTabGroup(group);
    tabs->ShowTabGroup(group);
    // The form only signals that the change may go on; the tab widget makes it. Without this
    // connection Discard would drop the edits and leave the tab where it was.
    QObject::connect(mForm, &cFormBase::ResumeTabChange, tabs, &cTabControllerAbstractQWidget::ResumeTabChangeSlot);
    mParent->show();
    Settle();

    MainOn().toggleOnGS();
    Settle();
    tabs->RequestTabChange(other);
    EXPECT_EQ(tabs->GetActiveTab(), group->TabAt(0)) << "held for the question";
    mForm->ActionPopupResult(mForm->UnsavedPopup(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_EQ(tabs->GetActiveTab(), group->TabAt(0)) << "Cancel stays";
    // The change is requested again because Cancel gave up the first request; the answer below
    // belongs to this second one.
    tabs->RequestTabChange(other);
    mForm->ActionPopupResult(mForm->UnsavedPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    Settle();
    EXPECT_EQ(tabs->GetActiveTab(), other) << "Discard goes on";
    EXPECT_EQ(MainOn().onGS(), cSceneSafeNode::Off);
}

TEST_F(GlobalSceneSafesForm, AMixerChangeDropsUnappliedEdits)
{
    cGlobalSceneSafesForm* form = Build();
    MainOn().toggleOnGS();
    Settle();
    // Set by hand in place of the poll, which is not running because the page was never announced
    // as shown. The mixer change must clear this flag as well as the edit in the tree.
    form->Widget()->setDirty(true);
    form->NewMixerConfiguration();
    Settle();
    EXPECT_EQ(MainOn().onGS(), cSceneSafeNode::Off);
    EXPECT_FALSE(form->Widget()->dirty());
    EXPECT_TRUE(form->TabCanClose()) << "nothing to ask";
}

TEST_F(GlobalSceneSafesForm, WithoutTheSceneEditRightTheSafesCannotBeChanged)
{
    cGlobalSceneSafesForm* form = Build();
    EXPECT_FALSE(form->Widget()->locked());
    // Made while the right is still held, so there is an unapplied edit for both Apply paths to be
    // tried on.
    MainOn().toggleOnGS();
    Settle();
    mRights.Withhold(eUserPermissionSceneEdit);
    EXPECT_TRUE(form->Widget()->locked());
    form->Widget()->apply();
    Settle();
    EXPECT_FALSE(EngineMainOn()) << "Apply sends nothing";
    // The lock does not silence the question: the pending edit still holds the page until it is
    // answered.
    EXPECT_FALSE(form->TabCanClose());
    form->ActionPopupResult(form->UnsavedPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    Settle();
    EXPECT_FALSE(EngineMainOn()) << "nor does the question's Apply: the edits are dropped";
    EXPECT_EQ(MainOn().onGS(), cSceneSafeNode::Off);
}
} // namespace
