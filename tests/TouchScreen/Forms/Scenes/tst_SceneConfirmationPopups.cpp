// The scene confirmation popups over the real scene client, asked as a
// connected surface asks (the requests posted to the client), with the
// window's global layer and the scene names as stand-ins: the texts, which
// popup is answered, and what goes back to the surface.

#include "KVNet/Core/cKVNetMessage.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/Scenes/cSceneManagerIntermediate.h"
#include "Surface/Protocol/SceneManagerIntermediateProtocol.h"
#include "TestSupport/SceneControllerStandIn.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/UIWorldStandIns.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/UIWorld.h"
#include "cSceneManagersOnFiles.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Scenes/ScenesForms.h"
#include "TouchScreen/Forms/Scenes/cSceneConfirmationPopupsForm.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace SceneConfirmationTest
{
namespace SMI = SceneManagerIntermediateProtocol;
using tBytes = std::vector<UBYTE>;

// The touch-screen window's global layer: shows what is added on the window.
class cGlobalLayerStandIn : public iFormGlobalLayer
{
public:
    // The window is borrowed: the layer keeps the bare pointer for later calls and does not delete
    // it.
    explicit cGlobalLayerStandIn(QWidget* window)
        : mWindow(window)
    {
    }
    // Keeps a copy of the detail before touching the widget, so a test can compare the layer,
    // blocking flag and geometry that were asked for. The geometry is applied in the window's own
    // coordinates, because the widget is its child by then.
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) override
    {
        mAdded.push_back(detail);
        detail.mWidget->setParent(mWindow);
        detail.mWidget->setGeometry(detail.mGeometry);
        // Qt hides a widget when its parent changes, so it has to be shown again after setParent.
        detail.mWidget->show();
    }
    void PublicRemoveFromGlobalLayer(QWidget* widget) override
    {
        ++mRemoved;
        widget->hide();
    }
    QWidget* mWindow;
    std::vector<sLayeredWidgetDetail> mAdded;
    int mRemoved = 0;
};

// High byte first, as the requests carry it: Word(0x0102) gives {1, 2} and Word(4) gives {0, 4}.
tBytes Word(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value)};
}

// Gathers the text of the displays at any depth below the popup. Callers use contains(), which
// compares whole entries, so "Recall scene 5." has to be the complete text of one display and not
// a part of a longer one.
QStringList Lines(const cPopupMessage* popup)
{
    QStringList lines;
    for (const cTextDisplay* text : popup->findChildren<cTextDisplay*>())
        lines << text->GetText();
    return lines;
}

// Finds the button by object name and clicks its middle. A missing button fails the test but
// returns from this helper only, so the caller runs on. The popup itself must not be null. Nothing
// is pumped here: settle, or ask again, before reading Answers().
void Press(cPopupMessage* popup, const char* button)
{
    auto* widget = popup->findChild<cSwitchWidget*>(QString::fromLatin1(button));
    ASSERT_NE(widget, nullptr) << button;
    const QPoint centre = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, centre);
}
} // namespace SceneConfirmationTest

using namespace SceneConfirmationTest;

// Runs a question through the whole chain: Ask posts it to the real client, the form builds the
// popup and hands it to mLayer, Press answers it, and the reply travels through the client to
// mController, where Answers() reads it. Delivery is not immediate, so each step needs a Settle
// before its outcome is checked.
class SceneConfirmationPopups : public cRouterFixture
{
protected:
    // The order matters: mServices takes plain pointers to the layer and the names, and the form
    // takes the window and the client, so each of these has to exist first. The received messages
    // are cleared last, so that start-up traffic is not left in the log.
    void SetUp() override
    {
        cRouterFixture::SetUp();
        UIWorld::Enter(1.0);
        mWindow = std::make_unique<QWidget>();
        mWindow->resize(1024, 768);
        mWindow->show();
        mLayer = std::make_unique<cGlobalLayerStandIn>(mWindow.get());
        mServices.SetGlobalLayer(mLayer.get());
        mServices.SetSceneClient(&mNames);
        cUIServices::Attach(mWindow.get(), &mServices);
        mManagers = std::make_unique<ScenesScreenWorld::cSceneManagersOnFiles>();
        mController = SceneControllerStandIn::Make();
        mClient = std::make_unique<cSceneManagerIntermediateClient>(sSceneClientServices{});
        // Delivers what the new client has queued before a form starts listening to it.
        Settle();
        mForm = new cSceneConfirmationPopupsForm(mServices, mWindow.get(), mClient.get());
        mController->ClearReceived();
    }
    // Takes things down from the user to the used: the form before the window and client it points
    // to, and the client before the controller and managers.
    void TearDown() override
    {
        delete mForm.data();
        // A form deleted with a question open still sends its No, so the messages are delivered
        // while the client and controller exist.
        Settle();
        mWindow.reset();
        mClient.reset();
        mController.reset();
        mManagers.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    // Pumping a message can queue a Qt event, and handling that event can post another message.
    // Five alternating rounds let such a chain run to its end. This is a fixed count and not a
    // wait, so it suits work that is already queued but not timers.
    void Settle()
    {
        for (int i = 0; i < 5; ++i)
        {
            Pump();
            QCoreApplication::processEvents();
        }
    }
    // As the surface asks: the request parameter posted to the client.
    void Ask(SMI::eParameter parameter, const tBytes& payload = {})
    {
        // A request without data, such as the undo one, goes out with length 0, whatever data()
        // returns for an empty vector.
        Post(mClient->GetHandle(), SMI::Method(parameter), payload.data(), int(payload.size()));
        Settle();
    }
    // The answers the surface received: method and payload.
    std::vector<std::pair<UWORD, tBytes>> Answers() const
    {
        // Picks this client's answers out of the log in order of arrival. The test is a range of
        // methods from the recall answer to the store answer, and the undo answer lies between the
        // two. Each call reads the log afresh, so the list grows over a test.
        std::vector<std::pair<UWORD, tBytes>> answers;
        for (const cKVNetMessage& message : mController->Received())
            if (message.mSource == mClient->GetHandle() &&
                message.mMethod >= SMI::Method(SMI::sNumbers::RECALL_CONFIRMATION_ANSWER_PARAMETER) &&
                message.mMethod <= SMI::Method(SMI::sNumbers::STORE_CONFIRMATION_ANSWER_PARAMETER))
                answers.push_back({message.mMethod, tBytes(message.Data(), message.Data() + message.mLength)});
        return answers;
    }

    std::unique_ptr<QWidget> mWindow;
    std::unique_ptr<cGlobalLayerStandIn> mLayer;
    cTouchScreenServices mServices;
    // Scene names by zero-based index, empty at first. A scene without an entry is shown by its
    // number.
    UIWorld::cStandInSceneClient mNames;
    std::unique_ptr<cRecordServerStandIn> mController;
    std::unique_ptr<ScenesScreenWorld::cSceneManagersOnFiles> mManagers;
    std::unique_ptr<cSceneManagerIntermediateClient> mClient;
    // Several tests delete the form themselves. The QPointer then turns null, and the delete in
    // TearDown does nothing.
    QPointer<cSceneConfirmationPopupsForm> mForm;
};

TEST_F(SceneConfirmationPopups, TheFormIsInvisibleToPressesAndMadeByName)
{
    EXPECT_EQ(mForm->objectName(), QStringLiteral("SceneConfirmationPopupsForm"));
    EXPECT_TRUE(mForm->testAttribute(Qt::WA_TransparentForMouseEvents));
    // A registry of its own, so the check depends on RegisterScenesForms alone and not on what the
    // fixture has made.
    cTouchScreenServices services;
    cTouchScreenForms forms(services);
    RegisterScenesForms(forms);
    EXPECT_TRUE(forms.Has(QStringLiteral("SceneConfirmationPopupsForm")));
}

// Without a cue list the word is a scene index: 4 has no name and is shown as scene 5. With a cue
// list selected the word is a position: 0 leads to scene 7, which is named "Finale".
TEST_F(SceneConfirmationPopups, RecallNamesTheSceneByNameOrNumber_CueListPositionsGiveTheirScene)
{
    const UWORD recallAnswer = SMI::Method(SMI::sNumbers::RECALL_CONFIRMATION_ANSWER_PARAMETER);
    mNames.mNames.insert(7, QStringLiteral("Finale"));
    Ask(SMI::sNumbers::RECALL_CONFIRMATION_REQUEST_PARAMETER, Word(4));
    cPopupMessage* popup = mForm->GetSceneRecallConfirmationPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Lines(popup).contains(QStringLiteral("Recall Scene?")));
    EXPECT_TRUE(Lines(popup).contains(QStringLiteral("Recall scene 5."))) << Lines(popup).join('|').toStdString();
    // Has to stop the test on failure, because the next lines read mAdded[0].
    ASSERT_EQ(mLayer->mAdded.size(), 1u);
    EXPECT_EQ(mLayer->mAdded[0].mLayer, 13);
    EXPECT_TRUE(mLayer->mAdded[0].mBlocking);
    EXPECT_EQ(mLayer->mAdded[0].mGeometry, popup->Location());
    EXPECT_TRUE(
        Gallery::Save(mWindow->grab().toImage(), QStringLiteral("Scenes"), QStringLiteral("SceneRecallConfirmation")));

    // Position 0 of the selected cue list holds scene 7.
    QPointer<cPopupMessage> first = popup;
    // One big-endian word for each of 500 positions, 1000 bytes in all. The first two bytes make
    // position 0 hold 0x0007, and the other positions keep 0xFFFF.
    tBytes cues(2 * 500, 0xFF);
    cues[0] = 0;
    cues[1] = 7;
    Ask(SMI::sNumbers::CUE_LIST_PARAMETER, cues);
    Ask(SMI::sNumbers::CUE_LIST_SELECTED_PARAMETER, {1});
    Ask(SMI::sNumbers::RECALL_CONFIRMATION_REQUEST_PARAMETER, Word(0));
    popup = mForm->GetSceneRecallConfirmationPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Lines(popup).contains(QStringLiteral("Recall scene \"Finale\".")));
    // The replaced popup went unanswered and was released.
    EXPECT_EQ(mLayer->mRemoved, 1);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(Answers().empty());

    Press(popup, "Yes Button");
    Settle();
    ASSERT_EQ(Answers().size(), 1u);
    // A recall answer is the single byte 1 for Yes, without a scene index, unlike the store
    // answer.
    EXPECT_EQ(Answers()[0], std::make_pair(recallAnswer, tBytes{1}));
    // Reads the popup after it was answered, so this line relies on the form hiding an answered
    // popup and not deleting it at once.
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(SceneConfirmationPopups, UndoAnswersWhatWasPressed)
{
    const UWORD undoAnswer = SMI::Method(SMI::sNumbers::UNDO_CONFIRMATION_ANSWER_PARAMETER);
    Ask(SMI::sNumbers::UNDO_CONFIRMATION_REQUEST_PARAMETER);
    ASSERT_NE(mForm->GetSceneUndoRecallConfirmationPopup(), nullptr);
    EXPECT_TRUE(Lines(mForm->GetSceneUndoRecallConfirmationPopup()).contains(QStringLiteral("Undo Recall Scene?")));
    // Needs no Settle of its own, since the Ask that follows delivers this answer first. The popup
    // is fetched again for the second question because a new request may replace it.
    Press(mForm->GetSceneUndoRecallConfirmationPopup(), "No Button");
    Ask(SMI::sNumbers::UNDO_CONFIRMATION_REQUEST_PARAMETER);
    Press(mForm->GetSceneUndoRecallConfirmationPopup(), "Yes Button");
    Settle();
    const std::vector<std::pair<UWORD, tBytes>> expected = {{undoAnswer, {0}}, {undoAnswer, {1}}};
    EXPECT_EQ(Answers(), expected);
}

// The index 0x0102 is 258, shown as scene 259 and returned as {1, 1, 2}: Yes, then high and low
// byte. Its two bytes differ, so a swap would show up as scene 514. The selected cue list must not
// turn the index into a position.
TEST_F(SceneConfirmationPopups, StoreShowsAndReturnsTheIndexAsReceived_EvenWithACueList)
{
    const UWORD storeAnswer = SMI::Method(SMI::sNumbers::STORE_CONFIRMATION_ANSWER_PARAMETER);
    Ask(SMI::sNumbers::CUE_LIST_SELECTED_PARAMETER, {1});
    Ask(SMI::sNumbers::STORE_CONFIRMATION_REQUEST_PARAMETER, Word(0x0102));
    EXPECT_EQ(mForm->GetStoreSceneIndex(), 0x0102);
    ASSERT_NE(mForm->GetSceneStoreConfirmationPopup(), nullptr);
    EXPECT_TRUE(Lines(mForm->GetSceneStoreConfirmationPopup()).contains(QStringLiteral("Overwrite scene 259.")));
    Press(mForm->GetSceneStoreConfirmationPopup(), "Yes Button");
    Settle();
    const std::vector<std::pair<UWORD, tBytes>> expected = {{storeAnswer, {1, 1, 2}}};
    EXPECT_EQ(Answers(), expected);
}

// The recall question is already answered when the form goes, so it must not be answered twice.
// The store question is still open and gets {0, 0, 9}: No, followed by the index it was asked
// with.
TEST_F(SceneConfirmationPopups, ClosingTheFormAnswersNoOnlyForWhatIsStillShown)
{
    const UWORD recallAnswer = SMI::Method(SMI::sNumbers::RECALL_CONFIRMATION_ANSWER_PARAMETER);
    const UWORD storeAnswer = SMI::Method(SMI::sNumbers::STORE_CONFIRMATION_ANSWER_PARAMETER);
    Ask(SMI::sNumbers::RECALL_CONFIRMATION_REQUEST_PARAMETER, Word(1));
    Press(mForm->GetSceneRecallConfirmationPopup(), "Yes Button");
    Ask(SMI::sNumbers::STORE_CONFIRMATION_REQUEST_PARAMETER, Word(9));
    delete mForm.data();
    Settle();
    const std::vector<std::pair<UWORD, tBytes>> expected = {{recallAnswer, {1}}, {storeAnswer, {0, 0, 9}}};
    EXPECT_EQ(Answers(), expected);
}

TEST_F(SceneConfirmationPopups, WithoutWindowOrClient_TracedAndNothingSent)
{
    cTraceCapture traces;
    {
        // Has no parent that would delete it, hence the delete at the end of the block.
        auto* lonely = new cSceneConfirmationPopupsForm(mServices, nullptr, nullptr);
        // The traces are matched letter for letter, spelling included, so the text here and in the
        // form must change together.
        EXPECT_TRUE(traces.Contains("SceneManagetIntermdiateClient = NULL"));
        // Called directly, since without a client no request can reach this form.
        lonely->SceneUndoRecallConfirmationRequest();
        EXPECT_TRUE(traces.Contains("Request to AddToGlobalLayer when user interface dialog is NULL"));
        ASSERT_NE(lonely->GetSceneUndoRecallConfirmationPopup(), nullptr);
        EXPECT_FALSE(lonely->GetSceneUndoRecallConfirmationPopup()->isVisible());
        // The popup was never shown and cannot be pressed, so its result is handed over by hand to
        // reach the branch that finds no client.
        lonely->ActionPopupResult(lonely->GetSceneUndoRecallConfirmationPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
        EXPECT_TRUE(traces.Contains("Unable to get Scene Managet Intermdiate Client"));
        delete lonely;
    }
    Settle();
    EXPECT_TRUE(Answers().empty());
}

// Each question's title, text and buttons, as designed: the scene named by
// its number (index plus one) while it has no name.
TEST_F(SceneConfirmationPopups, EachQuestionHasItsTitleTextAndYesNo)
{
    // All three questions stand open together. Each has its own getter, so a later request does
    // not replace a popup of another kind.
    Ask(SMI::sNumbers::RECALL_CONFIRMATION_REQUEST_PARAMETER, Word(4));
    Ask(SMI::sNumbers::UNDO_CONFIRMATION_REQUEST_PARAMETER);
    Ask(SMI::sNumbers::STORE_CONFIRMATION_REQUEST_PARAMETER, Word(6));
    const std::initializer_list<sDesignedButton> yesNo{{"Yes", "MOMENTARY_GREEN"}, {"No", "MOMENTARY_RED"}};
    EXPECT_TRUE(ReadsAsDesigned(mForm->GetSceneRecallConfirmationPopup(), "Recall Scene?", "Recall scene 5.\nContinue?",
                                yesNo));
    EXPECT_TRUE(
        ReadsAsDesigned(mForm->GetSceneUndoRecallConfirmationPopup(), "Undo Recall Scene?", "Continue?", yesNo));
    EXPECT_TRUE(ReadsAsDesigned(mForm->GetSceneStoreConfirmationPopup(), "Overwrite Scene?",
                                "Overwrite scene 7.\nContinue?", yesNo));
}

// Scale, fonts and window size are set before the question is asked, so the popup is built for
// them. At 1.5 the window is 1536 by 1152 and the popup's centre is expected at 768, 576, within
// two pixels for rounding.
TEST_F(SceneConfirmationPopups, PicturedAtBothScales)
{
    for (double scale : {1.0, 1.5})
    {
        cScreenScaling::SetScalingFactor(scale);
        ProgramFonts::Rescale();
        mWindow->resize(int(1024 * scale), int(768 * scale));
        Ask(SMI::sNumbers::STORE_CONFIRMATION_REQUEST_PARAMETER, Word(11));
        cPopupMessage* popup = mForm->GetSceneStoreConfirmationPopup();
        ASSERT_NE(popup, nullptr);
        const QRect rect = popup->Location();
        // Centred on the whole scaled screen, and drawn there.
        EXPECT_NEAR(rect.center().x(), 512 * scale, 2) << scale;
        EXPECT_NEAR(rect.center().y(), 384 * scale, 2) << scale;
        const QImage picture = mWindow->grab().toImage();
        // Location() can cut the popup out of the window's picture because the layer placed it
        // there in window coordinates.
        EXPECT_TRUE(Gallery::HasContent(picture.copy(rect))) << scale;
        EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("Scenes"),
                                  QStringLiteral("SceneStoreConfirmation_%1").arg(scale == 1.0 ? "1" : "1_5")));
        // Answered, so that the next scale starts without an open question.
        Press(popup, "No Button");
        Settle();
    }
    // The scaling factor is shared by the whole process and would carry over into later tests.
    cScreenScaling::SetScalingFactor(1.0);
}

// Asked by the surface's own scene manager intermediate, as a connected
// surface asks: each answer closes the question it asked.
class SceneConfirmationsFromTheSurface : public SceneConfirmationPopups
{
protected:
    void SetUp() override
    {
        SceneConfirmationPopups::SetUp();
        delete mForm.data();
        mClient.reset();
        mController.reset();
        Settle();
        mSurface = std::make_unique<cSceneManagerIntermediate>(nullptr, nullptr, nullptr);
        mClient = std::make_unique<cSceneManagerIntermediateClient>(sSceneClientServices{});
        Settle();
        mForm = new cSceneConfirmationPopupsForm(mServices, mWindow.get(), mClient.get());
        Settle();
    }
    // Clears this class's objects while the router still runs. The base then meets empty pointers,
    // on which delete and reset do nothing.
    void TearDown() override
    {
        delete mForm.data();
        Settle();
        mClient.reset();
        mSurface.reset();
        Settle();
        SceneConfirmationPopups::TearDown();
    }
    // The call into the intermediate is made under the poll lock. The inner braces release the
    // lock before Settle pumps the messages that the call produced.
    void Surface(const std::function<void(cSceneManagerIntermediate&)>& ask)
    {
        {
            cSyscallPollLocker lock;
            ask(*mSurface);
        }
        Settle();
    }

    // Takes the place of mController, which stays null in these tests. Answers() reads mController
    // and cannot be used here, so the tests ask IsConfirmationOpen() instead.
    std::unique_ptr<cSceneManagerIntermediate> mSurface;
};

// The popups show the index plus one: the recall question arrives with index 0 and reads scene 1,
// and the store question with 41 reads scene 42. Whether an answer came back is seen from the
// surface's side, where the confirmation is no longer open.
TEST_F(SceneConfirmationsFromTheSurface, EachQuestionIsShownAndItsAnswerClosesIt)
{
    Surface([](cSceneManagerIntermediate& surface) { surface.RequestSceneRecallConfirmation(false, false); });
    ASSERT_NE(mForm->GetSceneRecallConfirmationPopup(), nullptr);
    EXPECT_TRUE(Lines(mForm->GetSceneRecallConfirmationPopup()).contains(QStringLiteral("Recall scene 1.")));
    EXPECT_TRUE(mSurface->IsConfirmationOpen());
    Press(mForm->GetSceneRecallConfirmationPopup(), "No Button");
    Settle();
    EXPECT_FALSE(mSurface->IsConfirmationOpen());

    Surface([](cSceneManagerIntermediate& surface) { surface.RequestUndoSceneRecallConfirmation(); });
    ASSERT_NE(mForm->GetSceneUndoRecallConfirmationPopup(), nullptr);
    EXPECT_TRUE(mForm->GetSceneUndoRecallConfirmationPopup()->isVisible());
    EXPECT_TRUE(mSurface->IsConfirmationOpen());
    Press(mForm->GetSceneUndoRecallConfirmationPopup(), "Yes Button");
    Settle();
    EXPECT_FALSE(mSurface->IsConfirmationOpen());

    Surface([](cSceneManagerIntermediate& surface) { surface.RequestSceneStroreAllConfirmation(41); });
    ASSERT_NE(mForm->GetSceneStoreConfirmationPopup(), nullptr);
    EXPECT_TRUE(Lines(mForm->GetSceneStoreConfirmationPopup()).contains(QStringLiteral("Overwrite scene 42.")));
    EXPECT_EQ(mForm->GetStoreSceneIndex(), 41);
    // The form going answers the question still shown.
    delete mForm.data();
    Settle();
    EXPECT_FALSE(mSurface->IsConfirmationOpen());
}
