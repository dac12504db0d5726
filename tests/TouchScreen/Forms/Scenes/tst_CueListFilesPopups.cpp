// The cue-list editor's load and manage popups over the real scene client,
// the stored cue lists announced as the surface announces them: the list,
// the action buttons, what is sent, where the popup sits and what closes it.

#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Scenes/cSceneManagerIntermediate.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "Surface/Protocol/SceneManagerIntermediateProtocol.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "TestSupport/SceneControllerStandIn.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/UIWorld.h"
#include "cSceneManagersOnFiles.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"
#include "cHolderControllers.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Scenes/cCueListFilesPopup.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace CueListFilesTest
{
namespace SMI = SceneManagerIntermediateProtocol;
using tBytes = std::vector<UBYTE>;

// The cue-list editor: records its local layer.
class cEditorStandIn : public cFormBase
{
public:
    // Stands for the form the popups open over. It does no layering of its own: it writes down
    // each add and remove as text and places the popup where it was asked to, so a test can check
    // the rectangle and still grab a picture with the popup in it.
    cEditorStandIn()
        : cFormBase(nullptr)
    {
        // The expected popup positions are worked out from this size, so a change here moves the
        // centre (395, 300) the load test counts from.
        resize(790, 600);
    }
    void AddToLocalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override
    {
        // The entry is the layer's number plus a suffix for a blocking popup, so a blocking add on
        // layer 2 reads "add 2 blocking".
        mCalls.push_back("add " + std::to_string(int(layer)) + (blocking ? " blocking" : ""));
        mRect = rect;
        // Changing a widget's parent hides it in Qt, so show has to come last. The parent also
        // deletes its children, so a popup must be gone before the editor is; the popups here are
        // locals of the test bodies and TearDown resets the editor later.
        widget->setParent(this);
        widget->setGeometry(rect);
        widget->show();
    }
    // Hides the popup without deleting or reparenting it, so a test can still ask a closed popup
    // whether it is visible.
    void RemoveFromLocalLayer(QWidget* widget) override
    {
        mCalls.push_back("remove");
        widget->hide();
    }
    std::vector<std::string> mCalls;
    QRect mRect;
};

// A cue-list name as it goes in a message: the characters and a closing zero, so "Matinee" makes 8
// bytes. Sent relies on the same zero when it reads a name back.
tBytes Name(const char* name)
{
    tBytes bytes(name, name + std::strlen(name));
    bytes.push_back(0);
    return bytes;
}

// Named as designed; a squishable widget drops the member prefix.
::testing::AssertionResult Named(const QWidget* widget, const char* designed)
{
    const QString name = widget->objectName();
    // For "mOkButton" both "mOkButton" and "OkButton" pass. A designed name without the leading m
    // has to match exactly.
    if (name == QLatin1String(designed) || (designed[0] == 'm' && name == QLatin1String(designed + 1)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "named \"" << name.toStdString() << "\", not " << designed;
}

// Both mouse events have been handled when this returns, but a command they cause still has to
// travel through the router, so a test calls Settle before it looks at what was sent.
void Click(QWidget* widget)
{
    const QPoint centre = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, centre);
}
} // namespace CueListFilesTest

using namespace CueListFilesTest;

class CueListFilesPopups : public cRouterFixture
{
protected:
    void SetUp() override
    {
        // The base goes first because the pump and the posting used below come from it.
        cRouterFixture::SetUp();
        UseScale(1.0);
        UIWorld::UseGraphics();
        mManagers = std::make_unique<ScenesScreenWorld::cSceneManagersOnFiles>();
        mController = SceneControllerStandIn::Make();
        mClient = std::make_unique<cSceneManagerIntermediateClient>(sSceneClientServices{});
        // Delivers what making the controller and the client has queued, so a test starts from a
        // quiet router.
        Settle();
        mEditor = std::make_unique<cEditorStandIn>();
        mEditor->show();
    }
    void TearDown() override
    {
        // Taken down in the reverse of their use: the editor, then the client, then the controller
        // it talks to. The Pump after them delivers what they left queued while the router is
        // still there.
        mEditor.reset();
        mClient.reset();
        mController.reset();
        mManagers.reset();
        Pump();
        // The factor is static and outlives the test, and the scaling test leaves it at 1.5, so it
        // is put back for whichever test runs next.
        cScreenScaling::SetScalingFactor(1.0);
        cRouterFixture::TearDown();
    }
    static void UseScale(double scale)
    {
        // The fonts are dropped before the factor changes and loaded again after it, so none made
        // for the old scale stays in use.
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(scale);
        UIWorld::UseFonts();
    }
    // Pumps the router and Qt's event loop in turn, since a message can post an event and an event
    // can send a message. Five rounds are a fixed number and not a wait for a condition: a longer
    // chain of replies would need more.
    void Settle()
    {
        for (int i = 0; i < 5; ++i)
        {
            Pump();
            QCoreApplication::processEvents();
        }
    }
    // Posts to the client's own handle, as if the surface had sent the parameter, and returns when
    // the client and the popups have had time to act on it.
    void FromSurface(SMI::eParameter parameter, const tBytes& payload = {})
    {
        Post(mClient->GetHandle(), SMI::Method(parameter), payload.data(), int(payload.size()));
        Settle();
    }
    // The names the surface was asked to act on, by command.
    std::vector<std::string> Sent(UWORD command) const
    {
        std::vector<std::string> names;
        // The data is read as text up to its zero, so this suits just the commands that carry a
        // name. An empty result means no such command has arrived.
        for (const cKVNetMessage& message : mController->ReceivedWith(command))
            names.emplace_back(reinterpret_cast<const char*>(message.Data()));
        return names;
    }
    QStringList Rows(const cCueListFilesPopup& popup) const
    {
        QStringList rows;
        for (int i = 0;; ++i)
        {
            // The list is read until the first empty description, which also stands for the end. A
            // row with an empty text would therefore hide the rows after it.
            const QString row = popup.GetList()->GetItemDescriptionAtIndex(i);
            if (row.isEmpty())
                return rows;
            rows << row;
        }
    }
    void Select(cCueListFilesPopup& popup, int row)
    {
        popup.GetList()->SetIndex(row, true);
        // Lets a queued selection change reach the popup, so the action button has its new state
        // when the test looks at it.
        QCoreApplication::processEvents();
    }

    std::unique_ptr<cRecordServerStandIn> mController;
    cTouchScreenServices mServices;
    std::unique_ptr<ScenesScreenWorld::cSceneManagersOnFiles> mManagers;
    // The popups get this as a plain pointer, so it must outlive them; as locals of the test
    // bodies they are gone before TearDown resets it.
    std::unique_ptr<cSceneManagerIntermediateClient> mClient;
    std::unique_ptr<cEditorStandIn> mEditor;
};

// Goes through the three states of the action: no rows, rows without a selection, and a selected
// row. Just the last may send the command and close the popup.
TEST_F(CueListFilesPopups, LoadOpensTheSelectedListAndCloses_NothingWithoutASelection)
{
    cLoadPlaylistForm load(mServices, mEditor.get(), mClient.get());
    EXPECT_EQ(load.objectName(), QStringLiteral("LoadPlaylistForm"));
    EXPECT_TRUE(Rows(load).isEmpty());
    EXPECT_FALSE(load.GetActionButton()->isEnabled());

    FromSurface(SMI::sNumbers::CUE_FILE_NAME_ADDED_PARAMETER, Name("Matinee"));
    FromSurface(SMI::sNumbers::CUE_FILE_NAME_ADDED_PARAMETER, Name("Evening"));
    EXPECT_EQ(Rows(load), (QStringList{QStringLiteral("Matinee"), QStringLiteral("Evening")}));
    // Arriving names do not select a row by themselves.
    EXPECT_FALSE(load.GetActionButton()->isEnabled());

    load.Display();
    EXPECT_EQ(mEditor->mCalls, (std::vector<std::string>{"add 2 blocking"}));
    // Half the editor less half the popup, in whole pixels: 347 / 2 gives 173, so the corner is
    // (205, 127).
    EXPECT_EQ(mEditor->mRect, QRect(395 - 190, 300 - 173, 380, 347));
    // Called directly, this gets past the disabled button, so it is the handler that must refuse:
    // nothing is sent and the popup stays open.
    load.OkButtonPressed();
    EXPECT_TRUE(Sent(SMI::sNumbers::LOAD_CUE_FILE_COMMAND).empty());
    EXPECT_TRUE(load.isVisible());

    // The second row is taken so that a popup sending the first row whatever is selected would
    // fail.
    Select(load, 1);
    EXPECT_TRUE(load.GetActionButton()->isEnabled());
    // The picture has to be taken before the click, which hides the popup. Grabbing the editor
    // includes the popup as its child.
    EXPECT_TRUE(Gallery::Save(mEditor->grab().toImage(), QStringLiteral("Scenes"), QStringLiteral("LoadCueLists")));
    Click(load.GetActionButton());
    Settle();
    EXPECT_EQ(Sent(SMI::sNumbers::LOAD_CUE_FILE_COMMAND), (std::vector<std::string>{"Evening"}));
    EXPECT_EQ(mEditor->mCalls.back(), "remove");
    EXPECT_FALSE(load.isVisible());
}

// The manage popup sends the delete command but leaves its rows alone until the surface announces
// that the file is gone.
TEST_F(CueListFilesPopups, DeleteKeepsThePopupOpen_TheListFollowsTheSurface)
{
    cManagePlaylistForm manage(mServices, mEditor.get(), mClient.get());
    EXPECT_EQ(manage.GetList()->objectName(), QStringLiteral("PlaylistList"));
    FromSurface(SMI::sNumbers::CUE_FILE_NAME_ADDED_PARAMETER, Name("Matinee"));
    FromSurface(SMI::sNumbers::CUE_FILE_NAME_ADDED_PARAMETER, Name("Evening"));
    manage.Display();
    Select(manage, 0);
    Click(manage.GetActionButton());
    Settle();
    EXPECT_EQ(Sent(SMI::sNumbers::DELETE_CUE_FILE_COMMAND), (std::vector<std::string>{"Matinee"}));
    EXPECT_TRUE(manage.isVisible());

    FromSurface(SMI::sNumbers::CUE_FILE_DELETED_PARAMETER, Name("Matinee"));
    EXPECT_EQ(Rows(manage), QStringList{QStringLiteral("Evening")});
    // "Evening" has moved up to row 0, where "Matinee" was selected, but the selection does not
    // pass to it. Otherwise a second press would delete a list nobody chose.
    EXPECT_FALSE(manage.GetActionButton()->isEnabled());
    Click(manage.GetCloseButton());
    EXPECT_FALSE(manage.isVisible());
}

// The two popups item by item: names, panel, title and buttons, as designed.
TEST_F(CueListFilesPopups, BothPopupsAreMadeAsDesigned)
{
    // Both popups share one editor and one client and are never displayed here: names, sizes and
    // labels must be right from construction.
    cLoadPlaylistForm load(mServices, mEditor.get(), mClient.get());
    cManagePlaylistForm manage(mServices, mEditor.get(), mClient.get());
    struct sPopup
    {
        const cCueListFilesPopup* mPopup;
        const char* mObjectName;
        const char* mTitle;
        const char* mList;
        const char* mAction;
        const char* mActionStyle;
        const char* mActionLabel;
        const char* mClosing;
        const char* mClosingLabel;
    };
    const sPopup popups[] = {
        {&load, "LoadPlaylistForm", "Load Cue Lists", "mCuelistsListbox", "mOkButton", "MOMENTARY_GREEN", "Load",
         "mCancelButton", "Cancel"},
        {&manage, "ManagePlaylistForm", "Manage Cue Lists", "mPlaylistList", "mDeleteButton",
         "MOMENTARY_RED_ICON_DELETE_BUTTON", "Delete", "mCloseButton", "Close"},
    };
    for (const sPopup& expected : popups)
    {
        SCOPED_TRACE(expected.mObjectName);
        const cCueListFilesPopup* popup = expected.mPopup;
        EXPECT_EQ(popup->objectName(), QString::fromLatin1(expected.mObjectName));
        EXPECT_EQ(popup->size(), QSize(380, 347));
        EXPECT_EQ(popup->GetPanel()->GetBaseStyle(),
                  QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
        EXPECT_EQ(popup->GetPanel()->GetTitleText(), QString::fromLatin1(expected.mTitle));
        EXPECT_TRUE(Named(popup->GetList(), expected.mList));
        const cSwitchWidget* action = popup->GetActionButton();
        EXPECT_TRUE(Named(action, expected.mAction));
        EXPECT_TRUE(HasSwitchLook(action, QString::fromLatin1(expected.mActionStyle)));
        EXPECT_EQ(action->GetLabelText(), QString::fromLatin1(expected.mActionLabel));
        // No list has been announced, so nothing can be selected and the action is off in both
        // popups.
        EXPECT_FALSE(action->isEnabled());
        const cSwitchWidget* closing = popup->GetCloseButton();
        EXPECT_TRUE(Named(closing, expected.mClosing));
        EXPECT_TRUE(HasSwitchLook(closing, QStringLiteral("MOMENTARY_DEFAULT")));
        EXPECT_EQ(closing->GetLabelText(), QString::fromLatin1(expected.mClosingLabel));
        for (const cSwitchWidget* button : {action, closing})
        {
            // Lower bounds, so the layout may make the buttons larger than 100 by 30 but not
            // smaller.
            EXPECT_GE(button->width(), 100) << button->objectName().toStdString();
            EXPECT_GE(button->height(), 30) << button->objectName().toStdString();
        }
    }
}

TEST_F(CueListFilesPopups, APressOutsideClosesIt_InsideDoesNot)
{
    cLoadPlaylistForm load(mServices, mEditor.get(), mClient.get());
    load.Display();
    const QRect rect = load.GetPopupRect();
    load.ExternalCloseRequest(rect.center());
    // In Qt the bottom right of a QRect is its last pixel inside. For the popup at (205, 127) that
    // is (584, 473), and (585, 474) is the first point diagonally outside.
    load.ExternalCloseRequest(rect.bottomRight());
    EXPECT_TRUE(load.isVisible());
    load.ExternalCloseRequest(rect.bottomRight() + QPoint(1, 1));
    EXPECT_FALSE(load.isVisible());
    // One add and one remove: the two presses inside have not touched the layer.
    EXPECT_EQ(mEditor->mCalls, (std::vector<std::string>{"add 2 blocking", "remove"}));
}

TEST_F(CueListFilesPopups, ScaledCentredInTheFormArea)
{
    for (double scale : {1.0, 1.5})
    {
        // The scale is set before the popup is made, so the popup is built entirely at that scale.
        UseScale(scale);
        cManagePlaylistForm manage(mServices, mEditor.get(), mClient.get());
        mEditor->resize(int(790 * scale), int(600 * scale));
        manage.Display();
        // At 1.5 the height 520.5 is cut to 520, giving 570 x 520 in an editor of 1185 x 900. The
        // corner is then 592.5 - 285, cut to 307, and 450 - 260 = 190.
        const QSize size(int(380 * scale), int(347 * scale));
        EXPECT_EQ(manage.size(), size) << scale;
        const QRect expected(int(790 * scale / 2 - size.width() / 2), int(600 * scale / 2 - size.height() / 2),
                             size.width(), size.height());
        EXPECT_EQ(manage.GetPopupRect(), expected) << scale;
        const QImage picture = mEditor->grab().toImage();
        EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("Scenes"),
                                  QStringLiteral("ManageCueLists_%1").arg(scale == 1.0 ? "1" : "1_5")));
        manage.Close();
    }
}

// The surface's own scene manager intermediate keeping its cue files in a
// scenes folder of a temporary data root.
class CueListFilesOnTheSurface : public CueListFilesPopups
{
protected:
    void SetUp() override
    {
        CueListFilesPopups::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        // The folders are redirected before the surface's scene manager intermediate is made, so
        // its cue files land in the temporary folder.
        cFileLocations::SetRootFolders(mRoot.filePath("home"), mRoot.filePath("data"));
        mClient.reset();
        mController.reset();
        Settle();
        mSurface = std::make_unique<cSceneManagerIntermediate>(nullptr, nullptr, nullptr);
        mClient = std::make_unique<cSceneManagerIntermediateClient>(sSceneClientServices{});
        Settle();
    }
    void TearDown() override
    {
        mEditor.reset();
        mClient.reset();
        mSurface.reset();
        Settle();
        // Restored after the manager is gone, while the base's TearDown still follows. That one
        // resets the editor and the client again, which does nothing on empty pointers.
        cFileLocations::ResetRootFolders();
        CueListFilesPopups::TearDown();
    }
    static bool CueFileExists(const QString& name)
    {
        return QFileInfo::exists(QDir(cFileLocations::SurfaceScenesDirectory()).filePath(name + ".cue"));
    }

    // Deletes its folder with the fixture object, so after TearDown has released the manager that
    // writes there.
    QTemporaryDir mRoot;
    std::unique_ptr<cSceneManagerIntermediate> mSurface;
};

TEST_F(CueListFilesOnTheSurface, LoadOpensAStoredList_DeleteRemovesItsFile_ALongNameIsRefused)
{
    // Exactly 20 characters, the longest name that is accepted, as the file check below proves.
    const QString twenty = QStringLiteral("Matinee and the rest");
    mClient->SaveCuelist(QStringLiteral("Matinee"));
    mClient->SaveCuelist(QStringLiteral("Evening"));
    mClient->SaveCuelist(twenty);
    Settle();
    ASSERT_TRUE(CueFileExists(QStringLiteral("Matinee")));
    ASSERT_TRUE(CueFileExists(twenty));
    // Made after the lists were stored, so the rows come from what the client already holds, where
    // the tests above announce the names to popups that are already there.
    cLoadPlaylistForm load(mServices, mEditor.get(), mClient.get());
    cManagePlaylistForm manage(mServices, mEditor.get(), mClient.get());
    ASSERT_EQ(Rows(load).size(), 3);
    EXPECT_TRUE(Rows(load).contains(QStringLiteral("Evening")));

    load.Display();
    // The row is looked up by its text, so the test does not depend on the order of the stored
    // lists.
    Select(load, Rows(load).indexOf(QStringLiteral("Matinee")));
    Click(load.GetActionButton());
    Settle();
    EXPECT_EQ(mClient->GetLoadedCueFileName(), QStringLiteral("Matinee"));
    EXPECT_FALSE(load.isVisible());

    manage.Display();
    Select(manage, Rows(manage).indexOf(QStringLiteral("Evening")));
    Click(manage.GetActionButton());
    Settle();
    EXPECT_FALSE(CueFileExists(QStringLiteral("Evening")));
    EXPECT_EQ(Rows(manage).size(), 2);
    EXPECT_FALSE(Rows(manage).contains(QStringLiteral("Evening")));
    EXPECT_TRUE(manage.isVisible());

    // A name over 20 characters is refused, never cut: cut, it would delete
    // (or open) the list of its first 20 characters.
    cTraceCapture trace;
    mClient->DeleteCuelist(twenty + QLatin1Char('!'));
    mClient->OpenCuelist(twenty + QLatin1Char('!'));
    Settle();
    EXPECT_TRUE(trace.Contains("Cue list name \"Matinee and the rest!\" refused"));
    // A cut name would have hit this stored list: deleted, its file and row would be missing;
    // opened, it would have replaced "Matinee" as the loaded list.
    EXPECT_TRUE(CueFileExists(twenty));
    EXPECT_TRUE(Rows(manage).contains(twenty));
    EXPECT_EQ(mClient->GetLoadedCueFileName(), QStringLiteral("Matinee"));
}

// With the holder's external-controller manager, each popup's list turns
// with the hardware rotary by delta, its driver under the popup's own name.
TEST_F(CueListFilesPopups, EachListTurnsWithTheRotaryByDeltaUnderItsName)
{
    // Made before the popups, so it is there when they set up their lists, and as the first local
    // it is destroyed after them.
    cHolderControllers controllers(mServices);
    cLoadPlaylistForm load(mServices, mEditor.get(), mClient.get());
    cManagePlaylistForm manage(mServices, mEditor.get(), mClient.get());
    const struct
    {
        const cCueListFilesPopup* mPopup;
        const char* mDriver;
    } lists[] = {{&load, "Scenes Play List Load List"}, {&manage, "Scenes Play List Delete List"}};
    for (const auto& list : lists)
    {
        SCOPED_TRACE(list.mDriver);
        const QList<cListboxControlDriverWrapper*> drivers = list.mPopup->findChildren<cListboxControlDriverWrapper*>();
        // Stops the test here if there is no driver, since the lines below index the list.
        ASSERT_EQ(drivers.size(), 1);
        // The rotary reports steps and not positions, so a delta driver is expected and no index
        // driver.
        EXPECT_EQ(drivers[0]->GetIndexDriver(), nullptr);
        ASSERT_NE(drivers[0]->GetDeltaDriver(), nullptr);
        ASSERT_NE(drivers[0]->GetDeltaDriver()->GetAudioObject(), nullptr);
        EXPECT_STREQ(drivers[0]->GetDeltaDriver()->GetAudioObject()->GetName(), list.mDriver);
    }
}
