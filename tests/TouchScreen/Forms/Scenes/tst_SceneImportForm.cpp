// The scene import tab over the real import client, the service's answers
// posted as the surface's import service posts them: drops onto the current
// show with their checks (locked, overwrite, permission, one at a time), the
// show side through the open results, and an answer that never comes.

#include "cHolderControllers.h"

#include "Common/Archive/cArchiveManager.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/ShowManagement/cSceneArchiverRestorer.h"
#include "Surface/Core/ShowManagement/cSceneImportManager.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/UIWorldStandIns.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"
#include "ZEMCommon/Scenes/cSurfaceScene.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "Surface/Protocol/SceneImportProtocol.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Forms/Scenes/cSceneImportForm.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/Surface/sShowKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneImportManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Setup/cUISetupSwitchManager.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QDrag>
#include <QDropEvent>
#include <QHash>
#include <QMimeData>
#include <QMouseEvent>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <vector>

namespace SceneImportFormTest
{
namespace SIP = SceneImportProtocol;
// Bounded for a loaded machine; a reached state returns at once.
constexpr int cBoundMs = 30000;
using tBytes = std::vector<UBYTE>;

// The other show's list as the drag source: the drag is run by hand.
class cShowRows : public cDragAndDropListboxWidget
{
public:
    // Dragging is switched on by hand and the widget is shown at a fixed size, so that mouse
    // events sent to it can start a drag.
    explicit cShowRows(int count = 20)
        : cDragAndDropListboxWidget(nullptr)
    {
        resize(314, 400);
        for (int i = 0; i < count; ++i)
            AddItem(QStringLiteral("Scene %1").arg(i + 1));
        mDragEnabled = true;
        show();
    }
    // Runs while the drag is under way. Left empty, the drag ends without a drop.
    std::function<void(QDrag*)> mDuringDrag;

protected:
    // Replaces the blocking platform drag with a direct call, so the drop happens inside the mouse
    // move that started it. The drag and its mime data stay valid during the call, and deleteLater
    // puts off their end until the caller has returned.
    void ExecDrag(QDrag* drag) override
    {
        if (mDuringDrag)
            mDuringDrag(drag);
        drag->deleteLater();
    }
};

// Counts into an integer of the test's, because the chooser itself is handed over to the form and
// out of the test's reach.
class cChooser : public iSceneImportShowChooser
{
public:
    explicit cChooser(int& shown)
        : mShown(shown)
    {
    }
    void Display() override { ++mShown; }
    int& mShown;
};
} // namespace SceneImportFormTest

using namespace SceneImportFormTest;

// A drop goes from the form through the real client to mManager, a probe that records messages and
// stands under the import service's name. The probe does not reply by itself, so an import stays
// pending until the test posts a result with Answer().
class SceneImportForm : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        UIWorld::Enter(1.0);
        // Made before the client, so that the service's name is already there when the client
        // looks for it.
        mManager = std::make_unique<cProbeObject>(SIP::cName, SIP::cNumberOfParameters);
        mClient = std::make_unique<cSceneImportManagerClient>("");
        Settle();
        mServices.SetSceneClient(&mScenes);
        mServices.SetUserPermissions(&mPermissions);
        MakeForm();
    }
    // The tab on the client, shown in its holder, overwrites confirmed;
    // built on a parent that carries the services, as the scenes screen
    // builds it, when told.
    void MakeForm(QWidget* parent = nullptr)
    {
        // On a repeated call the new form is built while the old holder still stands, and the old
        // holder goes when mHolder is assigned.
        mForm = new cSceneImportForm(mServices, mClient.get(), parent, std::make_unique<cChooser>(mChooserShown));
        mHolder = std::make_unique<cFormHolder>(TOUCH_SCREEN_TYPE_SETTINGS, mForm, QSize(790, 600));
        cUIServices::Attach(mHolder.get(), &mServices);
        mHolder->show();
        // Called by hand, since nothing else in this setup announces the form before it is shown.
        mHolder->AboutToShowForm();
        // Set explicitly, so that each test starts with the overwrite question switched on. A test
        // that wants it off says so.
        mForm->SceneImportConfirmationChange(true);
        Settle();
    }
    // The holder goes first because the form inside points to the client. Tests may have reset
    // some of these already, which does no harm.
    void TearDown() override
    {
        mHolder.reset();
        mClient.reset();
        mManager.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    // Alternates messages and Qt events, since each can bring about the other. It does not wait,
    // so outcomes that need time go through WaitUntil.
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
        {
            Pump();
            QCoreApplication::processEvents();
        }
    }
    // Row `source` of the other show dragged onto row `destination` of the
    // current show's list.
    void Drop(int source, int destination)
    {
        // Makes sure the dragged row exists: source 12 gets the usual 20 rows, while source 500
        // gets 501 and so allows a drag from past the last scene.
        cShowRows rows(std::max(20, source + 1));
        cDragAndDropListboxWidget* local = mForm->GetLocalList();
        const int h = local->GetItemHeight();
        // With a height of 0 each destination would land on the same spot, and the drop checks
        // would mean nothing.
        ASSERT_GT(h, 0);
        // Captures locals by reference, which holds because the drag starts and ends inside the
        // mouse events sent below.
        rows.mDuringDrag = [&](QDrag* drag) {
            // As a drag does: it enters the list, then drops.
            QDragEnterEvent enter(QPoint(50, 2 + destination * h), Qt::CopyAction, drag->mimeData(), Qt::LeftButton,
                                  Qt::NoModifier);
            QCoreApplication::sendEvent(local, &enter);
            // The point lies two pixels into the destination row: with rows 20 high, row 3 begins
            // at 60 and the drop falls at 62. It may lie far below the visible part of the list,
            // because sendEvent delivers it without looking for a widget under the point.
            QDropEvent drop(QPointF(50, 2 + destination * h), Qt::CopyAction, drag->mimeData(), Qt::LeftButton,
                            Qt::NoModifier);
            QCoreApplication::sendEvent(local, &drop);
        };
        // Aims at the middle of the source row, below an offset of 4: with rows 20 high, row 12
        // gives 4 + 240 + 10 = 254.
        const int y = 4 + source * rows.GetItemHeight() + rows.GetItemHeight() / 2;
        // Qt reports the buttons still held after the event, so a release carries NoButton while
        // press and move carry the left one.
        const auto mouse = [&rows](QEvent::Type type, int x, int y) {
            QMouseEvent event(type, QPointF(x, y), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&rows, &event);
        };
        mouse(QEvent::MouseButtonPress, 50, y);
        // Moves 30 pixels sideways at the same height: far enough to count as a drag, and still on
        // the row that was pressed.
        mouse(QEvent::MouseMove, 80, y);
        mouse(QEvent::MouseButtonRelease, 80, y);
        Settle();
    }
    // The payloads the service received, oldest first. Each is two big-endian words, source then
    // destination, so Drop(12, 3) gives {0, 12, 0, 3}.
    std::vector<tBytes> Imports() const
    {
        std::vector<tBytes> imports;
        for (const cKVNetMessage& message : mManager->ReceivedWith(SIP::sNumbers::eImport))
            imports.emplace_back(message.Data(), message.Data() + message.mLength);
        return imports;
    }
    void Answer(SIP::eParameter parameter, UBYTE result)
    {
        // The result byte goes straight to the client's handle, so it can also be sent when
        // nothing was asked, which some tests do.
        Post(mClient->GetHandle(), parameter, &result, 1);
        Settle();
    }
    // Presses a button of whichever popup is shown now and settles, so the outcome can be checked
    // at once. If there is no popup or no such button, the failure leaves this helper but not the
    // calling test.
    void Press(const char* button)
    {
        cPopupMessage* popup = mForm->GetShownPopup();
        ASSERT_NE(popup, nullptr);
        auto* widget = popup->findChild<cSwitchWidget*>(QString::fromLatin1(button));
        ASSERT_NE(widget, nullptr) << button;
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        Settle();
    }
    // An empty string stands for no popup, so tests compare with QString() to check that none is
    // shown.
    QString ShownPopup() const { return mForm->GetShownPopup() ? mForm->GetShownPopup()->objectName() : QString(); }

    std::unique_ptr<cProbeObject> mManager;
    std::unique_ptr<cSceneImportManagerClient> mClient;
    cTouchScreenServices mServices;
    UIWorld::cStandInSceneClient mScenes;
    UIWorld::cStandInPermissions mPermissions;
    int mChooserShown = 0;
    // A bare pointer: the fixture leaves the form's end to mHolder, so it must not be used after
    // mHolder is reset. MakeForm sets it anew.
    cSceneImportForm* mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(SceneImportForm, ADropOntoAnEmptySceneImportsAtOnce_OneImportAtATime)
{
    Drop(12, 3);
    EXPECT_EQ(Imports(), (std::vector<tBytes>{{0, 12, 0, 3}}));
    EXPECT_EQ(ShownPopup(), QString());
    EXPECT_TRUE(mForm->IsImportPending());

    // Until the answer, another drop would take the first one's answer.
    Drop(5, 6);
    // The second drop sends nothing. That it was not kept for later either shows below, where the
    // tab is no longer pending once the first answer is in.
    EXPECT_EQ(Imports().size(), 1u);
    Answer(SIP::sNumbers::eImportResult, eImportSceneOK);
    EXPECT_FALSE(mForm->IsImportPending());
    Drop(5, 6);
    EXPECT_EQ(Imports().size(), 2u);
    // A failed import ends the wait just as a successful one does, but leaves a popup behind.
    Answer(SIP::sNumbers::eImportResult, eImportSceneDiskError);
    EXPECT_EQ(ShownPopup(), QStringLiteral("ImportSceneDiskErrorPopup"));
    EXPECT_FALSE(mForm->IsImportPending());
}

// Scenes 0 to 499 at either end: the last scene of the other show imports
// into the last scene here; a drop below the last row, or of a row past the
// last scene, imports nothing.
TEST_F(SceneImportForm, TheLastSceneImportsIntoTheLast_NothingPastEitherEnd)
{
    Drop(499, 499);
    // 499 is 0x01F3, that is 256 + 243, so both bytes of both words are put to the test.
    EXPECT_EQ(Imports(), (std::vector<tBytes>{{0x01, 0xF3, 0x01, 0xF3}}));
    Answer(SIP::sNumbers::eImportResult, eImportSceneOK);
    {
        // Left alone, not refused as an import of a scene that is not there.
        cTraceCapture trace;
        // Rows count from 0, so 500 is the first one past the end, once as destination and once as
        // source.
        Drop(0, 500);
        Drop(500, 0);
        EXPECT_FALSE(trace.Contains("Invalid Scene Import Number")) << trace.Printed();
    }
    EXPECT_EQ(Imports().size(), 1u);
    EXPECT_FALSE(mForm->IsImportPending());
    // A valid drop still goes out, so the two ignored ones left nothing behind that blocks the
    // tab.
    Drop(499, 0);
    const std::vector<tBytes> imports = Imports();
    ASSERT_EQ(imports.size(), 2u);
    EXPECT_EQ(imports.back(), (tBytes{0x01, 0xF3, 0x00, 0x00}));
}

TEST_F(SceneImportForm, ASceneHoldingDataAsksFirst_NoSendsNothing_YesImports_OffImportsAtOnce)
{
    // Scene 3 holds data here, which is what makes the tab ask. Its name ends up in the question.
    mScenes.mSurfaceData.insert(3);
    mScenes.mNames.insert(3, QStringLiteral("Act Two"));
    Drop(12, 3);
    EXPECT_EQ(ShownPopup(), QStringLiteral("OverwriteConfirmationPopup"));
    QStringList lines;
    for (const cTextDisplay* text : mForm->GetShownPopup()->findChildren<cTextDisplay*>())
        lines << text->GetText();
    EXPECT_TRUE(lines.contains(QStringLiteral("This will overwrite scene \"Act Two\".")))
        << lines.join('|').toStdString();
    EXPECT_TRUE(
        Gallery::Save(mHolder->grab().toImage(), QStringLiteral("Scenes"), QStringLiteral("SceneImportOverwrite")));
    Press("No Button");
    EXPECT_TRUE(Imports().empty());
    EXPECT_FALSE(mForm->IsImportPending());

    Drop(12, 3);
    Press("Yes Button");
    // Exactly one import after two drops: the one answered with No sent nothing, then or later.
    EXPECT_EQ(Imports(), (std::vector<tBytes>{{0, 12, 0, 3}}));
    Answer(SIP::sNumbers::eImportResult, eImportSceneOK);

    // A result that clears the pending pair while the prompt is open: Yes
    // then sends nothing (not 0xFFFF onto 0xFFFF).
    Drop(7, 3);
    EXPECT_EQ(ShownPopup(), QStringLiteral("OverwriteConfirmationPopup"));
    // Posted although no import is under way, since the question is still open. It takes away the
    // pair that Yes would have sent.
    Answer(SIP::sNumbers::eImportResult, eImportSceneOK);
    EXPECT_FALSE(mForm->IsImportPending());
    Press("Yes Button");
    // Still the one import from before, so this Yes had nothing to send.
    EXPECT_EQ(Imports().size(), 1u);

    mForm->SceneImportConfirmationChange(false);
    EXPECT_EQ(mForm->GetConfirmationSwitch()->GetStateProperty(), 0u);
    // Scene 3 still holds data, so it is the switch alone that lets this drop through without a
    // question.
    Drop(1, 3);
    EXPECT_EQ(Imports().size(), 2u);
    EXPECT_EQ(ShownPopup(), QString());
}

TEST_F(SceneImportForm, LockedOrForbidden_NothingIsSent)
{
    // This lock is known to the tab's own scene client, so the drop is refused before anything is
    // sent.
    mScenes.mLocked.insert(4);
    Drop(0, 4);
    EXPECT_EQ(ShownPopup(), QStringLiteral("ImportSceneScenelockedPopup"));
    Press("OK Button");
    EXPECT_FALSE(mForm->IsImportPending());

    // The service finds the lock itself.
    Drop(0, 5);
    Answer(SIP::sNumbers::eImportResult, eImportSceneLocked);
    EXPECT_EQ(ShownPopup(), QStringLiteral("ImportSceneScenelockedPopup"));
    Press("OK Button");

    mPermissions.mDenied.insert(eUserPermissionSceneEdit);
    Drop(0, 6);
    EXPECT_EQ(ShownPopup(), QStringLiteral("PermissionBlockedPopup"));
    // The one import is the drop onto scene 5. Those onto the locked scene 4 and without
    // permission onto scene 6 sent nothing.
    EXPECT_EQ(Imports().size(), 1u);
}

TEST_F(SceneImportForm, TheShowSideFollowsTheOpenResults)
{
    EXPECT_FALSE(mForm->GetShowList()->isEnabled());
    EXPECT_EQ(mForm->GetShowScenesLabel()->GetText(), QStringLiteral("No Show Selected"));
    QTest::mouseClick(mForm->GetLoadShowButton(), Qt::LeftButton, Qt::NoModifier,
                      mForm->GetLoadShowButton()->rect().center());
    EXPECT_EQ(mChooserShown, 1);

    const sShowKey key(QStringLiteral("Other Show"), eShowLocationUser, 12, QStringLiteral("Today"));
    mForm->ShowSelected(key);
    Settle();
    EXPECT_EQ(mForm->GetShowScenesLabel()->GetText(), QStringLiteral("Selected Show: Other Show"));
    EXPECT_EQ(mForm->GetLoadShowLabel()->GetText(), QStringLiteral("Opening Show..."));
    EXPECT_FALSE(mForm->GetLoadShowButton()->isEnabled());
    EXPECT_EQ(mManager->ReceivedWith(SIP::sNumbers::eLoadShow).size(), 1u);

    // A failed open has to undo what the selection did: the label loses the show's name and the
    // button can be used again for another try.
    Answer(SIP::sNumbers::eLoadResult, eLoadShowInvalidVersion);
    EXPECT_EQ(ShownPopup(), QStringLiteral("LoadShowInvalidVersionPopup"));
    EXPECT_EQ(mForm->GetShowScenesLabel()->GetText(), QStringLiteral("No Show Selected"));
    EXPECT_TRUE(mForm->GetLoadShowButton()->isEnabled());
    Press("OK Button");

    mForm->ShowSelected(key);
    // Needs no Settle after the selection, because Answer settles once the result is posted. The
    // same show can be chosen again after a failure.
    Answer(SIP::sNumbers::eLoadResult, eLoadShowOK);
    EXPECT_EQ(mForm->GetShowList()->GetNumberOfItems(), 500);
    EXPECT_TRUE(mForm->GetShowList()->isEnabled());
    EXPECT_FALSE(mForm->GetLoadShowLabel()->isVisible());
    EXPECT_TRUE(Gallery::Save(mHolder->grab().toImage(), QStringLiteral("Scenes"), QStringLiteral("SceneImport")));

    // A result nobody asked for changes nothing.
    cTraceCapture traces;
    // The open has already been answered, so this late error must neither bring up a popup nor
    // empty the list.
    Answer(SIP::sNumbers::eLoadResult, eLoadShowDiskError);
    EXPECT_EQ(ShownPopup(), QString());
    EXPECT_EQ(mForm->GetShowList()->GetNumberOfItems(), 500);
}

// Every popup of the tab, each brought up the way the tab shows it: its
// name, title, text and buttons as designed.
TEST_F(SceneImportForm, EachPopupHasItsTitleTextAndButtons)
{
    // Scene 4 has a name and data throughout, which serves two popups: the locked one while the
    // lock is set, and the overwrite question once it is lifted.
    mScenes.mNames.insert(4, QStringLiteral("Act Two"));
    mScenes.mSurfaceData.insert(4);
    const sShowKey key(QStringLiteral("Other Show"), eShowLocationUser, 12, QStringLiteral("Today"));
    struct sPopup
    {
        // The steps that make the tab show the popup. They run one after another on the same form,
        // so each has to undo the permission or lock it sets.
        std::function<void()> mBringUp;
        const char* mName;
        const char* mTitle;
        const char* mText;
        bool mYesNo;
        // Object name of the button that closes the popup without starting anything new, hence No
        // for the overwrite question.
        const char* mClose;
    };
    const std::vector<sPopup> popups{
        {[&] {
             mPermissions.mDenied.insert(eUserPermissionSceneEdit);
             Drop(0, 6);
             // The popup is already up by now, and the drops further down need the permission
             // again.
             mPermissions.mDenied.clear();
         },
         "PermissionBlockedPopup", "User Permissions", "Current user does not have permission to modify these settings",
         false, "OK Button"},
        {[&] {
             mForm->ShowSelected(key);
             Answer(SIP::sNumbers::eLoadResult, eLoadShowDiskError);
         },
         "LoadShowDiskErrorPopup", "Error Opening", "Unable to open show due to a disk error", false, "OK Button"},
        {[&] {
             mForm->ShowSelected(key);
             Answer(SIP::sNumbers::eLoadResult, eLoadShowInvalidVersion);
         },
         "LoadShowInvalidVersionPopup", "Error Opening", "Invalid show version", false, "OK Button"},
        {[&] {
             // Scene 6 holds no data, so the import goes out without a question and there is
             // something for the disk error to answer.
             Drop(0, 6);
             Answer(SIP::sNumbers::eImportResult, eImportSceneDiskError);
         },
         "ImportSceneDiskErrorPopup", "Error Importing", "Unable to import scene due to a disk error", false,
         "OK Button"},
        {[&] {
             mScenes.mLocked.insert(4);
             Drop(0, 4);
             // Lifted at once, otherwise the next entry, which drops onto the same scene, would
             // meet the lock and not the overwrite question.
             mScenes.mLocked.clear();
         },
         "ImportSceneScenelockedPopup", "Scene Locked", "Unable to import scene because\nscene \"Act Two\" is locked",
         false, "OK Button"},
        {[&] { Drop(0, 4); }, "OverwriteConfirmationPopup", "Overwrite Scene?",
         "This will overwrite scene \"Act Two\".\nContinue?", true, "No Button"},
    };
    for (const sPopup& expected : popups)
    {
        SCOPED_TRACE(expected.mName);
        expected.mBringUp();
        // Stops at the first wrong popup, since the lines below read the popup and press its
        // button.
        ASSERT_EQ(ShownPopup(), QString::fromLatin1(expected.mName));
        const cPopupMessage* popup = mForm->GetShownPopup();
        if (expected.mYesNo)
            EXPECT_TRUE(ReadsAsDesigned(popup, expected.mTitle, expected.mText,
                                        {{"Yes", "MOMENTARY_GREEN"}, {"No", "MOMENTARY_RED"}}));
        else
            EXPECT_TRUE(ReadsAsDesigned(popup, expected.mTitle, expected.mText, {{"OK", "MOMENTARY_GREEN"}}));
        Press(expected.mClose);
        // Each popup has to be gone before the next is brought up, or the next check could find
        // the old one.
        EXPECT_EQ(ShownPopup(), QString());
    }
}

// The tab's lists, labels, button and options panel as designed.
TEST_F(SceneImportForm, LaidOutAsDesigned)
{
    for (const cDragAndDropListboxWidget* list : {mForm->GetLocalList(), mForm->GetShowList()})
        EXPECT_GE(list->width(), 314);
    // The current show's list has its full 500 rows from the start, while the other list is filled
    // when a show opens.
    EXPECT_EQ(mForm->GetLocalList()->GetNumberOfItems(), 500);
    const cSwitchWidget* load = mForm->GetLoadShowButton();
    EXPECT_EQ(load->size(), QSize(110, 30));
    EXPECT_TRUE(HasSwitchLook(load, QStringLiteral("MOMENTARY_YELLOW")));
    EXPECT_EQ(load->GetLabelText(), QStringLiteral("Select Show"));
    // Settles what the position checked next is relative to: the label lies inside the show list,
    // at 0, 227.
    EXPECT_EQ(mForm->GetLoadShowLabel()->parentWidget(), mForm->GetShowList());
    EXPECT_TRUE(WidgetMatchesDesign(mForm->GetLoadShowLabel(),
                                    {"mLoadShowLabel", 0, 227, 314, 30, nullptr, "No Show Selected"}, 1.0));
    QStringList labels;
    // Collects the taller texts only, so that "Local Scenes" has to appear as a heading and not in
    // some smaller text.
    for (const cTextDisplay* text : mForm->findChildren<cTextDisplay*>())
        if (text->height() >= 30)
            labels << text->GetText();
    EXPECT_TRUE(labels.contains(QStringLiteral("Local Scenes"))) << labels.join('|').toStdString();
    EXPECT_EQ(mForm->GetShowScenesLabel()->GetText(), QStringLiteral("No Show Selected"));
    EXPECT_GE(mForm->GetShowScenesLabel()->height(), 30);
    // The cast gives null if the list's parent is not a styled panel, and the check after it stops
    // the test before the style is read.
    const auto* mainPanel = qobject_cast<const cStyledPanel*>(mForm->GetLocalList()->parentWidget());
    ASSERT_NE(mainPanel, nullptr);
    EXPECT_EQ(mainPanel->GetBaseStyle(), QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));

    cFormContextMenu* options = mForm->GetOptionsMenu();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->GetMenuPanel()->size(), QSize(220, 140));
    EXPECT_EQ(options->GetMenuPanel()->GetTitleText(), QStringLiteral("Scene Import Options"));
    const cSwitchWidget* confirmation = mForm->GetConfirmationSwitch();
    EXPECT_EQ(confirmation->size(), QSize(55, 30));
    EXPECT_TRUE(HasSwitchLook(confirmation, QStringLiteral("LATCHING_GREY_GREEN")));
    EXPECT_TRUE(WidgetMatchesDesign(
        confirmation->parentWidget(),
        {"Scene Overwrite Confirmation", 40, 48, 140, 80, nullptr, "Scene Overwrite\nConfirmation"}, 1.0));
}

// The options tab covers the form: it stands there only while the surface's
// setup key is on, and then a touch on it opens the import options.
TEST_F(SceneImportForm, TheOptionsTabStandsWhileTheSetupKeyIsOn_AndATouchOpensTheOptions)
{
    // Provides the setup key's switch manager. It has to exist before the form is built, so the
    // form made in SetUp is of no use here and MakeForm runs again.
    cHolderControllers holder(mServices, true);
    cUISetupSwitchManager* setup = holder.Holder()->GetUISetupSwitchManager();
    ASSERT_NE(setup, nullptr);
    // Carries the services for the form built on it. As a local it is destroyed at the end of the
    // test, ahead of the fixture's members.
    QWidget screen;
    cUIServices::Attach(&screen, &mServices);
    MakeForm(&screen);
    cFormContextMenu* menu = mForm->GetOptionsMenu();
    QWidget* tab = menu->GetSetupColouredWidget();
    cSwitchWidget* load = mForm->GetLoadShowButton();
    // The middle of Select Show in the form's coordinates. childAt then tells which child a touch
    // at that point would meet.
    const QPoint centre = load->mapTo(mForm, load->rect().center());
    EXPECT_FALSE(tab->isVisible()) << "setup key off";
    EXPECT_NE(mForm->childAt(centre), tab) << "Select Show takes the touch";

    setup->SwitchState(true);
    Settle();
    ASSERT_TRUE(tab->isVisible()) << "setup key on";
    // In the options' blue over the form, not a text afloat over Select Show.
    EXPECT_EQ(menu->GetSetupColouredWidget()->GetColour(), QColor(0, 0, 255, 190).darker(200));
    const QImage picture = mForm->grab().toImage();
    // One button height below the button's middle, and so clear of the button: the pixel shows the
    // tab over the form's background.
    const QColor over = picture.pixelColor(centre + QPoint(0, load->height()));
    // Blended plainly, the tab adds about 127 * 190 / 255 = 95 of blue and no red, and lets a
    // quarter of the background through. A dark pixel with clearly more blue than red therefore
    // means that the tab was painted here.
    EXPECT_LT(over.red(), 40) << over.name().toStdString();
    EXPECT_GT(over.blue(), over.red() + 40) << over.name().toStdString();
    QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_TRUE(mForm->GetConfirmationSwitch()->isVisible());
    // Closed first, so that turning the key off is checked on the tab alone.
    menu->ForceClose();
    setup->SwitchState(false);
    Settle();
    EXPECT_FALSE(tab->isVisible()) << "setup key off again";
    // The form still refers to the local screen and controllers, so it goes before they do.
    // TearDown then finds an empty holder.
    mHolder.reset();
}

TEST_F(SceneImportForm, AnswersThatNeverComeAreGivenUp)
{
    // The waits may run out while the drop is still settling: only their
    // outcome is checked.
    cTraceCapture traces;
    // Shortens the wait for an import and for opening a show alike. The probe sends no answers, so
    // both are bound to run out.
    mForm->SetAnswerTimeoutMs(50);
    Drop(2, 2);
    EXPECT_EQ(Imports().size(), 1u);
    // The Qt events are processed on each try, since the form's wait can only run out when its
    // events are handled.
    EXPECT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return !mForm->IsImportPending() &&
                   traces.Contains("No answer from the scene import service for the import");
        },
        cBoundMs));

    mForm->ShowSelected(sShowKey(QStringLiteral("Slow"), eShowLocationUser, 1, QString()));
    EXPECT_TRUE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            // Select Show is off while a show is opening, so its return marks the moment the form
            // gave up.
            return mForm->GetLoadShowButton()->isEnabled();
        },
        cBoundMs));
    EXPECT_TRUE(traces.Contains("No answer from the scene import service while opening a show"));
    EXPECT_EQ(mForm->GetShowScenesLabel()->GetText(), QStringLiteral("No Show Selected"));
}

// Each scale gets a form of its own, built after the factor and fonts are set. The sizes are cut
// to whole pixels: at 1.5, 808 by 559 becomes 1212 by 838, not 839.
TEST_F(SceneImportForm, PicturedAtBothScales)
{
    for (double scale : {1.0, 1.5})
    {
        cScreenScaling::SetScalingFactor(scale);
        ProgramFonts::Rescale();
        // Declared before the form, so it outlives the chooser that counts into it.
        int shown = 0;
        cSceneImportForm form(mServices, mClient.get(), nullptr, std::make_unique<cChooser>(shown));
        // This form has no holder or parent to find the services through, so they are attached to
        // the form itself.
        cUIServices::Attach(&form, &mServices);
        form.show();
        Settle();
        EXPECT_EQ(form.size(), QSize(int(808 * scale), int(559 * scale))) << scale;
        const QImage picture = form.grab().toImage();
        // The two lists side by side, each drawn.
        EXPECT_TRUE(Gallery::HasContent(picture.copy(form.GetLocalList()->geometry()))) << scale;
        EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("Scenes"),
                                  QStringLiteral("SceneImport_%1").arg(scale == 1.0 ? "1" : "1_5")));
    }
    // Factor and fonts are shared by the whole process, so both are put back for the tests that
    // follow.
    cScreenScaling::SetScalingFactor(1.0);
    ProgramFonts::Rescale();
}

// The surface's own scene import manager on shows stored in a temporary
// data root: 500 engine scenes and surface scenes 0 to 15, made once.
namespace SceneImportFormTest
{
// Stands for the surface around the import manager: it says where a show is stored and which
// scenes are locked, and notes what gets imported instead of changing any scene.
class cImportHost : public iSceneImportHost
{
public:
    // A name that was not added gives an empty path, which is how the "Not Stored" case comes
    // about.
    QString GetShowFilePath(const sShowKey& key) override { return mShows.value(key.mName); }
    bool GetSceneLocked(UWORD scene) const override { return mLocked.contains(scene); }
    // Reports success and keeps just the number of the scene imported into: Drop(12, 3) leaves a
    // 3. The scenes' contents are not looked at.
    bool ImportScene(UWORD scene, const cDedodUriScene&, const cSurfaceScene&) override
    {
        mImported.push_back(scene);
        return true;
    }
    QHash<QString, QString> mShows;
    QSet<UWORD> mLocked;
    std::vector<UWORD> mImported;
};

// Writes one scene file and packs it. The name comes from the archiver's own function, so the
// files are called what the importer looks for.
void PackScene(const QString& scenes, const char* prefix, UWORD number, const cScene& scene)
{
    QByteArray bytes;
    ASSERT_TRUE(SceneFile::WriteScene(scene, bytes));
    const QString path = scenes + "/" + cSceneArchiverRestorer::SceneFileName(prefix, number);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closed before packing, so that the buffered bytes are on disk when the file is read again.
    file.close();
    cArchiveManager::ArchiveFile(path, cArchiveManager::eCompressionGzip);
    // Leaves just the packed file in the directory, because AddShow copies whatever it finds
    // there.
    ASSERT_TRUE(QFile::remove(path));
}
} // namespace SceneImportFormTest

// The same tab, with the real import manager in place of the probe: shows are read from archives
// on disk and imports end in mHost. The work takes real time, so the tests wait with Open and
// ImportsSettle. mManager is null here, so Imports() cannot be used.
class SceneImportOnAStoredShow : public SceneImportForm
{
protected:
    // Packing 516 files is the slow part, so it is done once for the suite and each test copies
    // the result.
    static void SetUpTestSuite()
    {
        sShow = new QTemporaryDir;
        const QString scenes = sShow->filePath("Show/Scenes");
        QDir().mkpath(scenes);
        for (UWORD number = 0; number < 500; ++number)
        {
            cDedodUriScene scene;
            // Names count from 1 and indexes from 0: index 11 is "E12", which the test looks for
            // in row 11.
            scene.mHeader.SetName(("E" + std::to_string(number + 1)).c_str());
            scene.mHeader.mHasData = true;
            SceneImportFormTest::PackScene(scenes, cSceneArchiverRestorer::cDedodUriPrefix, number, scene);
        }
        // The scenes the test drags, 12 and 5, lie within these 16 and so have both files. From
        // index 16 on there is an engine scene only.
        for (UWORD number = 0; number < 16; ++number)
        {
            cSurfaceScene scene;
            SceneImportFormTest::PackScene(scenes, cSceneArchiverRestorer::cSurfacePrefix, number, scene);
        }
    }
    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir also removes the directory with the packed scenes.
        delete sShow;
        sShow = nullptr;
    }
    // The base has set everything up around the probe. The form, client and probe are taken away
    // again, in that order, before the real manager is made, and a new client and form follow it.
    void SetUp() override
    {
        SceneImportForm::SetUp();
        // Checked before any show is stored, since the archives go below this data root.
        ASSERT_TRUE(mRoot.IsValid());
        mHolder.reset();
        mClient.reset();
        mManager.reset();
        Settle();
        // The two shows differ only in the version file: 8 opens, and 9 is refused as an invalid
        // version.
        AddShow(QStringLiteral("Other Show"), "8\n");
        AddShow(QStringLiteral("Newer Show"), "9\n");
        mImportManager = std::make_unique<cSceneImportManager>(nullptr, mHost);
        mClient = std::make_unique<cSceneImportManagerClient>("");
        Settle();
        MakeForm();
    }
    // The manager goes after the form and client that talk to it, and while the router still runs.
    // The base then finds its own pointers empty.
    void TearDown() override
    {
        mHolder.reset();
        mClient.reset();
        Settle();
        mImportManager.reset();
        SceneImportForm::TearDown();
    }
    // Puts a show together in a temporary directory: the version file plus the packed scenes,
    // archived under the user shows. The directory vanishes on return and the archive stays.
    void AddShow(const QString& name, const QByteArray& version)
    {
        QTemporaryDir copy;
        QDir().mkpath(copy.filePath("Show/Scenes"));
        QFile file(copy.filePath("Show/Version.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(version);
        // Closed before archiving, so that the version is really in the file by then.
        file.close();
        const QString source = sShow->filePath("Show/Scenes");
        for (const QString& packed : QDir(source).entryList(QDir::Files))
            QFile::copy(source + "/" + packed, copy.filePath("Show/Scenes/" + packed));
        QDir().mkpath(cFileLocations::UserShowDirectory());
        const QString archive = QDir(cFileLocations::UserShowDirectory()).absoluteFilePath(name + ".tar.gz");
        ASSERT_TRUE(cArchiveManager::ArchiveDirectory(copy.filePath("Show"), archive, cArchiveManager::eCompressionGzip,
                                                      nullptr));
        // Made known to the host last: if a check above fails, the function has returned and no
        // path without an archive is registered.
        mHost.mShows.insert(name, archive);
    }
    // Selects the show and waits until Select Show can be used again. That happens after a failed
    // open too, so true means that the attempt is over, not that it worked. Callers check the
    // popup and the list.
    bool Open(const char* name)
    {
        mForm->ShowSelected(sShowKey(QString::fromLatin1(name), eShowLocationUser, 0, QString()));
        return WaitUntil(
            [&] {
                Settle();
                return mForm->GetLoadShowButton()->isEnabled();
            },
            cBoundMs);
    }
    // The count is the total since the start of the test. Both conditions are needed, because the
    // host notes the scene before the result has travelled back to the form.
    bool ImportsSettle(size_t count)
    {
        return WaitUntil(
            [&] {
                Settle();
                return mHost.mImported.size() >= count && !mForm->IsImportPending();
            },
            cBoundMs);
    }

    static QTemporaryDir* sShow;
    // A data root for each test, so shows stored by one are not found by another.
    cTemporaryDataRoot mRoot;
    // Declared before the manager that uses it, so it is destroyed after it.
    SceneImportFormTest::cImportHost mHost;
    std::unique_ptr<cSceneImportManager> mImportManager;
};

QTemporaryDir* SceneImportOnAStoredShow::sShow = nullptr;

TEST_F(SceneImportOnAStoredShow, OpensTheShowsHeaders_ImportsADrop_TheServiceRefusesALockAppearedSince)
{
    ASSERT_TRUE(Open("Other Show"));
    EXPECT_EQ(ShownPopup(), QString());
    ASSERT_EQ(mForm->GetShowList()->GetNumberOfItems(), 500);
    EXPECT_TRUE(mForm->GetShowList()->GetItemDescriptionAtIndex(11).contains(QStringLiteral("E12")));

    // Scene 12 of the show onto the empty scene 3 of this one: imported at once.
    Drop(12, 3);
    ASSERT_TRUE(ImportsSettle(1));
    // Just the destination: the scene dragged was 12, and the host notes the 3 it went into.
    EXPECT_EQ(mHost.mImported, std::vector<UWORD>({3}));
    EXPECT_EQ(ShownPopup(), QString());

    // Locked only on the surface's side by now: the service refuses it.
    mHost.mLocked = {4};
    Drop(5, 4);
    // Waits for the popup and not for an import, since a refused one leaves the host's list as it
    // was.
    ASSERT_TRUE(WaitUntil(
        [&] {
            Settle();
            return !ShownPopup().isEmpty();
        },
        cBoundMs));
    EXPECT_EQ(ShownPopup(), QStringLiteral("ImportSceneScenelockedPopup"));
    // Still just the first import, so the manager checked the lock before it handed anything to
    // the host.
    EXPECT_EQ(mHost.mImported, std::vector<UWORD>({3}));
    Press("OK Button");
    EXPECT_FALSE(mForm->IsImportPending());

    const struct
    {
        const char* mShow;
        const char* mPopup;
        // What the import manager traces of it, if anything.
        const char* mTrace;
    } failures[] = {
        {"Newer Show", "LoadShowInvalidVersionPopup", nullptr},
        {"Not Stored", "LoadShowDiskErrorPopup", "Unable to find show"},
    };
    for (const auto& f : failures)
    {
        // A new capture for each case, so a trace from the case before cannot satisfy this one.
        cTraceCapture traces;
        ASSERT_TRUE(Open(f.mShow)) << f.mShow;
        if (f.mTrace)
            EXPECT_TRUE(traces.Contains(f.mTrace)) << f.mShow;
        EXPECT_EQ(ShownPopup().toStdString(), f.mPopup) << f.mShow;
        // A show was open before the first case with 500 rows, so a failed open must also clear
        // away the earlier show's scenes.
        EXPECT_EQ(mForm->GetShowList()->GetNumberOfItems(), 0) << f.mShow;
        EXPECT_EQ(mForm->GetShowScenesLabel()->GetText(), QStringLiteral("No Show Selected")) << f.mShow;
        // Closed so that the next case starts without a popup and finds its own.
        Press("OK Button");
    }
}
