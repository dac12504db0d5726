// The home screen and its system info panel on the holder's real managers:
// the device buttons and their slide-out, the worst device chosen when
// notifications wait, I/O-port cards found and found again, the connection
// state, the lock action with and without password, the home screen's
// reference in the holder and its pictures; the splash and picture forms.
// The last recalled show's name, on the engine's keeper of it and the
// surface's real show file manager; a show or scene name too long for the
// panel.

#include "cHomeWorld.h"

#include "Common/Qt/cFileLocations.h"
#include "DedodUri/Core/Scenes/cLastShowRecalledManager.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "Surface/Core/ShowManagement/ShowTestParts.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "Surface/Core/ShowManagement/cShowFileManager.h"
#include "TestSupport/PopupTexts.h"
#include "TestSupport/cTraceCapture.h"
#include "TestSupport/cTouchScreenStatesStandIn.h"
#include "TestSupport/WaitUntil.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusWidget.h"
#include "TouchScreen/Core/DeviceStatus/cDravexDeviceStatusWidget.h"
#include "TouchScreen/Forms/Home/cHomeScreen.h"
#include "TouchScreen/Forms/Home/cLoginForm.h"
#include "TouchScreen/Forms/Home/cSystemInfoPanel.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "ZEMQtGUIComponents/Controls/cClockWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationWidgetState.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Protocol/SceneManagerIntermediateProtocol.h"
#include "ZEMCommon/Scenes/cScene.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIOptionCardManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QParallelAnimationGroup>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>

#include <cstring>
#include <map>

#include <memory>
#include <vector>

namespace
{
class cConnection : public cConnectionStateSignals, public iConnectionState
{
    Q_OBJECT
public:
    int GetConnectionState() const override { return mState; }
    int GetConnectionType() const override { return mType; }
    cConnectionStateSignals* GetNotifier() override { return this; }
    void Change(int state, int type)
    {
        mState = state;
        mType = type;
        emit ConnectionStateChanged();
    }
    int mState = cConnected;
    int mType = 1;
};

class SystemInfoPanel : public cHomeWorld
{
protected:
    void TearDown() override
    {
        delete mHome.data();
        mServices.SetConnectionState(nullptr);
        cHomeWorld::TearDown();
    }
    cSystemInfoPanel* Make()
    {
        mHome = new cHomeScreen(mServices, mForm);
        mHome->SetFormHolder(mFormHolder.get());
        mHome->setGeometry(0, 0, At(790), At(600));
        mHome->show();
        Settle();
        return mHome->GetPanel();
    }
    cSystemInfoPanel* Panel() const { return mHome->GetPanel(); }
    // What the display draws of its text, after checking it fits its box
    // and the box its panel.
    QString Drawn(const cTextDisplay* text) const
    {
        const QWidget* panel = Panel()->GetUi()->mSystemInfoPanel;
        const QRect box(text->mapTo(panel, QPoint(0, 0)), text->size());
        EXPECT_TRUE(panel->rect().contains(box))
            << "box " << box.x() << "+" << box.width() << " in a panel " << panel->width() << " wide";
        QString shown;
        QRect area, needed;
        EXPECT_TRUE(text->ShownText(&shown, &area, &needed));
        EXPECT_LE(needed.width(), area.width()) << shown.toStdString();
        return shown;
    }
    void Press(cSwitchWidget* button)
    {
        emit button->Pressed();
        Settle();
    }
    // Runs the slide-out to its end, as the clock would, however slow the
    // machine; the ended slide deletes itself.
    bool Slid() const
    {
        if (QAbstractAnimation* slide = Panel()->GetSlideoutAnimation())
            slide->setCurrentTime(slide->totalDuration());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Panel()->GetSlideoutAnimation() == nullptr;
    }
    void Cards(const std::vector<UBYTE>& payload)
    {
        cUIOptionCardManager* cards = mHolder->GetUIOptionCardManager();
        ASSERT_NE(cards, nullptr);
        Post(cards->GetHandle(), OptionCardProtocol::P_SLOT_LIST, payload.data(), int(payload.size()));
        Pump();
        Settle();
    }

    QPointer<cHomeScreen> mHome;
};

// The cases of SystemInfoPanel whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class SystemInfoPanelBehaviour : public SystemInfoPanel
{
};

// The panel's four popups, each with its own title, lines and buttons.
TEST_P(SystemInfoPanelBehaviour, EachPopupAsksWithItsOwnTextsAndButtons)
{
    cSystemInfoPanel* panel = Make();
    struct sPopup
    {
        cPopupMessage* mPopup;
        const char* mTitle;
        QStringList mLines;
        QStringList mButtons;
    };
    const sPopup popups[] = {
        {panel->GetPowerDownPopup(), "Power Down?", {"Shut down the desk.", "Continue?"}, {"Yes", "No"}},
        {panel->GetScenePreviewPopup(),
         "Scene Preview",
         {"Please exit Scene Preview Mode", "before shutting down."},
         {"OK"}},
        {panel->GetLockSurfacePopup(), "Lock Surface?", {"Lock surface.", "Continue?"}, {"Yes", "No"}},
        {panel->GetIncorrectPasswordPopup(), "Incorrect Password", {"Try Again?"}, {"Yes", "No"}}};
    for (const sPopup& expected : popups)
    {
        SCOPED_TRACE(expected.mTitle);
        ASSERT_NE(expected.mPopup, nullptr);
        EXPECT_EQ(PopupTexts::Title(expected.mPopup), QString::fromUtf8(expected.mTitle));
        EXPECT_EQ(PopupTexts::Lines(expected.mPopup), expected.mLines);
        EXPECT_EQ(PopupTexts::ButtonLabels(expected.mPopup), expected.mButtons);
    }
}

// Each text of the panel in its size and colour: the title and the device
// buttons in 14 points (off white, on black), the labels and texts in 10, the
// captions in 12; an I/O-port card's button as the Tarvex's.
TEST_P(SystemInfoPanelBehaviour, EachTextTakesItsSizeAndColour)
{
    cSystemInfoPanel* panel = Make();
    Cards({1, 1, OptionCardProtocol::cIdGigaVOQ});
    const Ui_cSystemInfoPanel* ui = panel->GetUi();
    ASSERT_NE(ui->mSystemStatusPanel->GetTitleFont(), nullptr);
    ASSERT_NE(panel->GetPortButton(1), nullptr);
    cFontManager& fonts = *cFontManager::Instance();
    // Points as the font manager scales them.
    const std::map<int, int> scaled = {{10, fonts.mScaledFont10.mFont.pointSize()},
                                       {12, fonts.mScaledFont12.mFont.pointSize()},
                                       {14, fonts.mScaledFont14.mFont.pointSize()}};
    ASSERT_NE(scaled.at(12), scaled.at(14));
    struct sText
    {
        const char* mWhat;
        sFontStyle mStyle;
        int mPoints;
        QColor mColour;
    };
    const QColor light(209, 211, 212), grey(180, 180, 180), white(255, 255, 255), black(0, 0, 0);
    std::vector<sText> texts = {
        {"button caption", ui->mUsersLabel->FontStyle(), 12, white},
        {"label", ui->mFirmwareVersionLabel->FontStyle(), 10, grey},
        {"text", ui->mLastSceneText->FontStyle(), 10, light},
    };
    for (cSwitchWidget* button :
         {ui->mDedodUriDeviceButton, ui->mSurfaceDeviceButton, panel->GetExpanderButton(2), panel->GetPortButton(1)})
    {
        texts.push_back({"device button off", button->GetOffStyle(), 14, white});
        texts.push_back({"device button on", button->GetOnStyle(), 14, black});
    }
    for (const sText& text : texts)
    {
        SCOPED_TRACE(text.mWhat);
        ASSERT_NE(text.mStyle.mFont, nullptr);
        ASSERT_NE(text.mStyle.mColour, nullptr);
        EXPECT_EQ(text.mStyle.mFont->mFont.pointSize(), scaled.at(text.mPoints));
        EXPECT_EQ(*text.mStyle.mColour, text.mColour);
    }
    EXPECT_EQ(ui->mSystemStatusPanel->GetTitleText(), QStringLiteral("System Status"));
    EXPECT_EQ(ui->mSystemStatusPanel->GetTitleFont()->pointSize(), scaled.at(14)) << "the title";
}

TEST_P(SystemInfoPanel, ADeviceButtonSlidesItsViewOutAndASecondPressBack)
{
    Make();
    const Ui_cSystemInfoPanel* ui = Panel()->GetUi();
    EXPECT_EQ(ui->mDedodUriDeviceButton->GetLabelText(), QStringLiteral("Tarvex"));
    EXPECT_EQ(ui->mSurfaceDeviceButton->GetLabelText(), QStringLiteral("Surface"));
    for (int unit = 0; unit < cSystemInfoPanel::cExpanders; ++unit)
        EXPECT_TRUE(Panel()->GetExpanderButton(unit)->isHidden()) << unit;
    EXPECT_TRUE(ui->mLockButton->isHidden());
    EXPECT_TRUE(ui->mPowerDownButton->isHidden());

    cStyledPanel* slideout = Panel()->GetStatusSlideout();
    const int collapsedX = ui->mSystemStatusPanel->width() - 10;
    EXPECT_EQ(slideout->geometry(), QRect(collapsedX, 0, 10, ui->mSystemStatusPanel->height()));
    EXPECT_EQ(Panel()->GetSlideoutExpandedWidth(), ui->mSystemInfoPanel->width() + 16);

    Press(ui->mDedodUriDeviceButton);
    EXPECT_EQ(Panel()->GetSelectedDeviceWidget(), Panel()->GetTarvexWidget());
    EXPECT_EQ(Panel()->GetStatusStack()->currentWidget(), Panel()->GetTarvexWidget());
    ASSERT_TRUE(Slid());
    EXPECT_EQ(slideout->geometry(),
              QRect(collapsedX, 0, Panel()->GetSlideoutExpandedWidth(), ui->mSystemStatusPanel->height()));
    EXPECT_EQ(Panel()->GetStatusStack()->x(), 10);

    Press(ui->mDedodUriDeviceButton);
    EXPECT_EQ(Panel()->GetSelectedDeviceButton(), nullptr);
    ASSERT_TRUE(Slid());
    EXPECT_EQ(slideout->width(), 10);
    EXPECT_EQ(Panel()->GetStatusStack()->x(), -Panel()->GetStatusStack()->width());

    // Out again, then the home screen hidden: the slide-out closes with it.
    Press(ui->mSurfaceDeviceButton);
    ASSERT_TRUE(Slid());
    ASSERT_EQ(slideout->width(), Panel()->GetSlideoutExpandedWidth());
    Panel()->AboutToHideForm();
    ASSERT_TRUE(Slid());
    EXPECT_EQ(slideout->width(), 10);

    // Laid out once: a later resize moves neither the slide-out nor its stack.
    const QRect slideoutBefore = slideout->geometry(), stackBefore = Panel()->GetStatusStack()->geometry();
    Panel()->resize(Panel()->width() + 40, Panel()->height() + 30);
    Settle();
    EXPECT_EQ(slideout->geometry(), slideoutBefore);
    EXPECT_EQ(Panel()->GetStatusStack()->geometry(), stackBefore);
}

TEST_P(SystemInfoPanelBehaviour, WaitingNotificationsSelectTheWorstDeviceTheTarvexWinningATie)
{
    Make();
    Panel()->ErrorReported(eEventLogSources(1));
    Panel()->ShowProblemDeviceStatusPanel();
    EXPECT_EQ(Panel()->GetSelectedDeviceWidget(), Panel()->GetSurfaceWidget());

    Panel()->HandleDeviceButtonPress(Panel()->GetSelectedDeviceButton());
    Panel()->ErrorReported(eEventLogSources(0));
    Panel()->ShowProblemDeviceStatusPanel();
    EXPECT_EQ(Panel()->GetSelectedDeviceWidget(), Panel()->GetTarvexWidget());
}

// A notification pressed in a device's view leads to its screen: those that
// lead away under another screen key (event logs, USB audio, audio sync)
// first drop the selection and light their key; the rest keep the selection
// and change only the screen state.
TEST_P(SystemInfoPanelBehaviour, APressedNotificationLeadsToItsScreen_AwayUnderItsKeyOrKeepingTheSelection)
{
    cTouchScreenStatesStandIn screens;
    // The dialog before comes back however the test ends.
    const struct sRestore
    {
        iTouchScreenStates* mBefore;
        ~sRestore() { cTouchScreenStates::Set(mBefore); }
    } restore{cTouchScreenStates::Get()};
    cTouchScreenStates::Set(&screens);
    Make();
    // Screen state: the TFT state it lights, -1 for none.
    const std::map<int, int> keys = {{0, 8},  {1, 8},   {2, 8},   {3, 8},  {4, 8},  {5, 8},   {6, -1},  {7, 3},  {8, 3},
                                     {9, -1}, {10, -1}, {11, -1}, {12, 6}, {13, 7}, {14, -1}, {15, -1}, {16, -1}};
    cSwitchWidget* tarvex = Panel()->GetUi()->mDedodUriDeviceButton;
    for (const auto& [state, tft] : keys)
    {
        SCOPED_TRACE(state);
        if (Panel()->GetSelectedDeviceButton() != tarvex)
            Press(tarvex);
        ASSERT_EQ(Panel()->GetSelectedDeviceWidget(), Panel()->GetTarvexWidget());
        screens.mCalls.clear();
        emit Panel()->GetTarvexWidget()->NotificationClicked(eScreenState(state));
        Settle();
        std::vector<std::string> expected;
        if (tft >= 0)
            expected.push_back("TFT " + std::to_string(tft));
        expected.push_back("Screen " + std::to_string(state));
        EXPECT_EQ(screens.mCalls, expected);
        EXPECT_EQ(Panel()->GetSelectedDeviceButton(), tft >= 0 ? nullptr : tarvex);
    }
    EXPECT_TRUE(Slid());
}

// A card found again in the same slot replaced a selected entry's button
// and view while the selection still pointed at them; and the new view was
// made while the old one still held its network object's name, so that the
// router refused the new one (traced) and it heard nothing of its card. A
// card found again as one without a status view takes its entry away.
TEST_P(SystemInfoPanelBehaviour, ACardFoundAgainReplacesItsEntryAndDropsItsSelection)
{
    Make();
    Cards({2, 1, OptionCardProtocol::cIdGigaVOQ, 3, OptionCardProtocol::cIdGigaVOQ});
    ASSERT_NE(Panel()->GetPortButton(3), nullptr);
    EXPECT_EQ(Panel()->GetPortButton(3)->GetLabelText(), QStringLiteral("Surface: I/O Port 4"));
    EXPECT_EQ(Panel()->GetPortButton(1)->GetLabelText(), QStringLiteral("Tarvex: I/O Port 2"));
    EXPECT_EQ(Panel()->GetPortWidget(0), nullptr);

    Press(Panel()->GetPortButton(3));
    ASSERT_EQ(Panel()->GetSelectedDeviceWidget(), Panel()->GetPortWidget(3));
    QPointer<QWidget> oldView = Panel()->GetPortWidget(3);
    cTraceCapture trace;
    Cards({1, 3, OptionCardProtocol::cIdFibreVOQ});
    EXPECT_TRUE(oldView.isNull());
    EXPECT_EQ(Panel()->GetSelectedDeviceButton(), nullptr);
    EXPECT_EQ(Panel()->GetSelectedDeviceWidget(), nullptr);
    EXPECT_EQ(Panel()->GetPortWidget(3)->GetDeviceType(), cDeviceStatusWidget::DEVICE_TYPE_FIBREVOQ_CARD);
    EXPECT_NE(Panel()->GetPortWidget(3)->GetHandle(), KVNet::cNoHandle) << "the new view is registered";
    EXPECT_FALSE(trace.Contains("not unique")) << trace.Printed();

    // Found again as a card without a status view: no entry is left.
    QPointer<QWidget> fibreView = Panel()->GetPortWidget(3);
    QPointer<QWidget> fibreButton = Panel()->GetPortButton(3);
    Cards({1, 3, OptionCardProtocol::cIdMADI});
    EXPECT_TRUE(fibreView.isNull());
    EXPECT_TRUE(fibreButton.isNull());
    EXPECT_EQ(Panel()->GetPortWidget(3), nullptr);
    EXPECT_EQ(Panel()->GetPortButton(3), nullptr);
    EXPECT_NE(Panel()->GetPortButton(1), nullptr) << "another slot's entry stays";
    EXPECT_TRUE(Slid());
}

// A gigaVOQ or fibreVOQ card in every I/O port, the surface's last one too:
// each gets its button, named by its port, its view on its unit's node, a
// press selects its view, and a status change of its view reaches its icons.
TEST_P(SystemInfoPanelBehaviour, EveryIOPortsCardHasItsEntry_TheLastPortToo)
{
    Make();
    Cards({5, 0, OptionCardProtocol::cIdGigaVOQ, 1, OptionCardProtocol::cIdFibreVOQ, 2, OptionCardProtocol::cIdGigaVOQ,
           3, OptionCardProtocol::cIdFibreVOQ, 4, OptionCardProtocol::cIdGigaVOQ});
    const char* names[] = {"Tarvex: I/O Port 1", "Tarvex: I/O Port 2", "Tarvex: I/O Port 3", "Surface: I/O Port 4",
                           "Surface: I/O Port 5"};
    for (int slot = 0; slot < 5; ++slot)
    {
        SCOPED_TRACE(slot);
        cSwitchWidget* button = Panel()->GetPortButton(slot);
        cDeviceStatusWidget* view = Panel()->GetPortWidget(slot);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(button->GetLabelText(), QString::fromLatin1(names[slot]));
        EXPECT_EQ(view->GetDeviceType(), slot % 2 ? cDeviceStatusWidget::DEVICE_TYPE_FIBREVOQ_CARD
                                                  : cDeviceStatusWidget::DEVICE_TYPE_GIGAVOQ_CARD);

        Press(button);
        EXPECT_EQ(Panel()->GetSelectedDeviceWidget(), view);
        Press(button);
        EXPECT_EQ(Panel()->GetSelectedDeviceWidget(), nullptr);

        // The information icon shows the view's display status, 0 here.
        Panel()->GetPortInfoIcon(slot)->show();
        emit view->DisplayStatusChanged();
        EXPECT_TRUE(Panel()->GetPortInfoIcon(slot)->isHidden());
    }
    ASSERT_TRUE(Slid());
}

// Each of the three expanders' entries follows its own view, the surface's
// (the last) too: the view stands on its unit's node, a unit found shows its
// button named by its board, a press selects its view, and a failing power
// supply makes it the device shown when notifications wait.
TEST_P(SystemInfoPanelBehaviour, EachExpanderFollowsItsOwnView_TheSurfacesLastOneToo)
{
    const char* locations[] = {"Tarvex %1", "Tarvex %1", "Surface %1"};
    const char* names[] = {"Exo1/2 - Ferrun", "Exo3/4 - Ferrun", "Exo5/6 - Ferrun"};
    for (int unit = 0; unit < cSystemInfoPanel::cExpanders; ++unit)
    {
        SCOPED_TRACE(unit);
        Make();
        cDravexDeviceStatusWidget* view = Panel()->GetExpanderWidget(unit);
        cSwitchWidget* button = Panel()->GetExpanderButton(unit);
        EXPECT_EQ(view->GetLocationText(), QString::fromLatin1(locations[unit]));
        EXPECT_TRUE(button->isHidden());
        const auto deliver = [view](UWORD method, UBYTE value) {
            cSyscallPollLocker lock;
            cKVNetMessage message(1);
            message.mMethod = method;
            message.SetDataBufferUBYTE(0, value);
            view->EntrypointMessage(message);
        };
        deliver(4100, 1); // present
        deliver(4101, 1); // a Ferrun
        Settle();
        EXPECT_FALSE(button->isHidden());
        EXPECT_EQ(button->GetLabelText(), QString::fromLatin1(names[unit]));

        Press(button);
        EXPECT_EQ(Panel()->GetSelectedDeviceWidget(), view);
        Press(button);
        ASSERT_TRUE(Slid());

        for (UWORD row = 4104; row <= 4107; ++row) // power supplies and links good
            deliver(row, 1);
        deliver(4104, 0); // then power supply 1 failed
        Settle();
        ASSERT_GT(int(view->GetCurrentStatus()), int(Panel()->GetTarvexWidget()->GetCurrentStatus()));
        ASSERT_GT(int(view->GetCurrentStatus()), int(Panel()->GetSurfaceWidget()->GetCurrentStatus()));
        Panel()->ShowProblemDeviceStatusPanel();
        EXPECT_EQ(Panel()->GetSelectedDeviceWidget(), view);
        delete mHome.data();
        Settle();
    }
}

TEST_P(SystemInfoPanelBehaviour, OfflineHidesTheUserButtonAndATarvexAloneKeepsTheSurfaceQuiet)
{
    cConnection connection;
    connection.mState = 0;
    mServices.SetConnectionState(&connection);
    Make();
    EXPECT_TRUE(Panel()->GetUi()->mUsersButton->isHidden());
    connection.Change(iConnectionState::cConnected, iConnectionState::cTarvexOnly);
    Settle();
    EXPECT_FALSE(Panel()->GetUi()->mUsersButton->isHidden());
}

TEST_P(SystemInfoPanelBehaviour, LockingAsksAUserWithAPasswordForIt)
{
    AddUser(0, "Admin");
    AddUser(1, "Tech", QStringLiteral("lock"));
    LogIn(0);
    Make();
    Panel()->ActionPopupResult(Panel()->GetLockSurfacePopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(Panel()->GetPasswordKeyboard(), nullptr);

    LogIn(1, QStringLiteral("lock"));
    Panel()->ActionPopupResult(Panel()->GetLockSurfacePopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    cKeyboardForm* keyboard = Panel()->GetPasswordKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->IsOpen());
    EXPECT_TRUE(keyboard->GetTitleDisplay()->GetText().contains(QStringLiteral("Tech")));
    keyboard->SetText(QStringLiteral("nope"));
    Panel()->KeyboardResult(keyboard, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_TRUE(Shown(Panel()->GetIncorrectPasswordPopup()));
    // "Cancel" only closes it.
    Panel()->ActionPopupResult(Panel()->GetIncorrectPasswordPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    ASSERT_TRUE(keyboard->IsOpen());
    Panel()->KeyboardResult(keyboard, MESSAGE_RESULT_NO_ACTION);
    EXPECT_FALSE(keyboard->IsOpen());
}

TEST_P(SystemInfoPanel, TheSwitchUserButtonOpensThePanelsLoginForm)
{
    AddUser(0, "Admin");
    LogIn(0);
    Make();
    EXPECT_EQ(Panel()->GetUi()->mCurrentUserText->GetText(), QStringLiteral("Admin"));
    cLoginForm* login = Panel()->GetLoginForm();
    EXPECT_EQ(login->objectName(), QStringLiteral("SysInfoLogin"));
    EXPECT_EQ(login->geometry(), QRect(int((790 * Scale() - login->width()) / 2),
                                       int((600 * Scale() - login->height()) / 2), login->width(), login->height()));
    Panel()->UsersButtonPressed();
    EXPECT_TRUE(login->IsOpen());
    mHome->AboutToHideForm();
    EXPECT_FALSE(login->IsOpen());
}

// The holder kept the home screen after it was deleted.
TEST_P(SystemInfoPanel, TheHomeScreenIsReachedThroughTheHolderWhileItLives)
{
    Make();
    EXPECT_EQ(mHolder->GetHomeScreen(), mHome.data());
    EXPECT_EQ(mHome->GetPanel()->geometry(), QRect(At(10), At(50), At(770), At(540)));
    delete mHome.data();
    EXPECT_EQ(mHolder->GetHomeScreen(), nullptr);
}

TEST_P(SystemInfoPanel, Renders)
{
    AddUser(0, "Admin");
    LogIn(0);
    Make();
    // The firmware line names this release: V, major.minor, " - Rev. ", revision.
    const QString firmware = Panel()->GetUi()->mFirmwareVersionText->GetText();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^V\\d\\.\\d+ - Rev\\. \\d+$")).match(firmware).hasMatch())
        << firmware.toStdString();
    Press(Panel()->GetUi()->mSurfaceDeviceButton);
    ASSERT_TRUE(Slid());
    EXPECT_TRUE(
        Gallery::Save(KeyboardWorld::Render(mHome), QStringLiteral("Home"), QStringLiteral("HomeScreen") + Suffix()));
}

class FrameForms : public cHomeWorld
{
};

TEST_P(FrameForms, TheSplashKeepsItsPixelsAndThePictureFormItsPicture)
{
    cNoSelectionSplash splash(nullptr);
    EXPECT_EQ(splash.size(), QSize(790, 600));
    EXPECT_EQ(splash.GetUi()->mNoSelectionText->geometry(), QRect(259, 380, 291, 41));
    EXPECT_EQ(splash.GetUi()->mNoSelectionText->GetText(), QStringLiteral("No Channel Selected"));
    EXPECT_EQ(splash.objectName(), QStringLiteral("cNoSelectionSplash"));
    EXPECT_EQ(splash.windowTitle(), QStringLiteral("Form"));
    EXPECT_EQ(splash.GetUi()->verticalLayout->spacing(), 0);
    EXPECT_EQ(splash.GetUi()->verticalLayout->contentsMargins(), QMargins(0, 40, 0, 0));
    EXPECT_EQ(splash.GetUi()->mNoSelectionText->parentWidget(), splash.GetUi()->mSplashImage);

    cImageForm picture(nullptr);
    QPixmap pixmap(At(100), At(50));
    pixmap.fill(Qt::darkCyan);
    picture.SetPixmap(pixmap);
    EXPECT_EQ(picture.GetImage()->minimumSize(), pixmap.size());
    EXPECT_EQ(picture.GetImage()->pos(), QPoint(0, 0));
    splash.show();
    Settle();
    EXPECT_TRUE(
        Gallery::Save(KeyboardWorld::Render(&splash), QStringLiteral("Home"), QStringLiteral("Splash") + Suffix()));
}

// The engine keeps the last recalled show's name across restarts; the
// surface's show file manager learns it from the engine only once its own
// link is made, which at start often comes after the show client has asked
// it for its lists and the name. Here it never learns it.
class LastShow : public SystemInfoPanel
{
protected:
    void MakeServers() override
    {
        QFile file(cFileLocations::DedodUriLastRecalledShowFilePath());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write("Evening\n");
        file.close();
        mEngineName = std::make_unique<cLastShowRecalledManager>();
        mShows = std::make_unique<cShowFileManager>(&mHost, &mEngine, false);
    }
    void TearDown() override
    {
        SystemInfoPanel::TearDown();
        mShows.reset();
        mEngineName.reset();
    }
    QString LastShown() const { return Panel()->GetUi()->mLastShowText->GetText(); }
    bool Shows(const QString& name)
    {
        return WaitUntil(
            [&] {
                Pump();
                Tick();
                Settle();
                return LastShown() == name;
            },
            30000);
    }

    ShowTestParts::cShowTestEngine mEngine;
    ShowTestParts::cShowTestHost mHost{mEngine};
    std::unique_ptr<cLastShowRecalledManager> mEngineName;
    std::unique_ptr<cShowFileManager> mShows;
};

TEST_P(LastShow, TheHomeScreenNamesTheShowTheEngineRemembersThenEachShowRecalled)
{
    Make();
    EXPECT_TRUE(Shows(QStringLiteral("Evening"))) << LastShown().toStdString();
    EXPECT_EQ(mHolder->GetShowManagerClient()->GetLastRecalledShowName(), QStringLiteral("Evening"));

    // A recall's end, as the show file manager tells it.
    mShows->SendShowCompleteMessage(true, KVNet::cNoConnection, KVNet::cNoHandle, QStringLiteral("Matinee"));
    EXPECT_TRUE(Shows(QStringLiteral("Matinee"))) << LastShown().toStdString();
    // The show file manager's answer that it knows no show takes no name away.
    mHolder->GetShowManagerClient()->FoundObject(cShowFileManager::cObjectName, KVNet::cLocalConnection,
                                                 mShows->GetHandle());
    Pump();
    Settle();
    EXPECT_EQ(LastShown(), QStringLiteral("Matinee"));
}

// The longest name the show manager takes, of the widest letter, at the
// scales of the enlarged and the larger windowed touch screen: it stays
// inside the info panel, cut short with an ellipsis, and does not push the
// panel beside it aside; a short name stands whole.
class LongLastShow : public LastShow
{
};

TEST_P(LongLastShow, StaysInsideThePanelCutShortWithAnEllipsis)
{
    Make();
    const cTextDisplay* text = Panel()->GetUi()->mLastShowText;
    ASSERT_TRUE(Shows(QStringLiteral("Evening"))) << LastShown().toStdString();
    EXPECT_EQ(Drawn(text), QStringLiteral("Evening"));
    const int statusWidth = Panel()->GetUi()->mSystemStatusPanel->width();

    const QString longest(16, QLatin1Char('W'));
    mShows->SendShowCompleteMessage(true, KVNet::cNoConnection, KVNet::cNoHandle, longest);
    ASSERT_TRUE(Shows(longest)) << LastShown().toStdString();
    const QString drawn = Drawn(text);
    EXPECT_TRUE(drawn.endsWith(QChar(0x2026))) << drawn.toStdString();
    EXPECT_TRUE(longest.startsWith(drawn.chopped(1))) << drawn.toStdString();
    EXPECT_EQ(Panel()->GetUi()->mSystemStatusPanel->width(), statusWidth);
}

// The last recalled scene's name, as the real scene client reports the
// surface's scene controller: each recall of a scene of the list names it;
// the current settings, which a mixer configuration's apply and a show
// recall end by recalling, are no scene of the list.
class LastScene : public SystemInfoPanel
{
protected:
    // The controller's report of a recall: the scene, then its name.
    void Recalled(UWORD scene, const char* name)
    {
        std::vector<UBYTE> payload = {UBYTE(scene >> 8), UBYTE(scene)};
        payload.insert(payload.end(), name, name + std::strlen(name) + 1);
        Post(Scenes()->GetHandle(),
             SceneManagerIntermediateProtocol::Method(
                 SceneManagerIntermediateProtocol::sNumbers::SCENE_RECALLED_PARAMETER),
             payload.data(), int(payload.size()));
        Pump();
        Settle();
    }
    // Both scene managers report their last recalled scene.
    void LastRecalled(UWORD scene)
    {
        {
            cSyscallPollLocker lock;
            Scenes()->LastRecalledSceneNumberChanged(SCENE_DATA_TARGET_DEDODURI, scene);
            Scenes()->LastRecalledSceneNumberChanged(SCENE_DATA_TARGET_SURFACE, scene);
        }
        Settle();
    }
    cSceneManagerIntermediateClient* Scenes() const { return mHolder->GetSceneManagerIntermediateClient(); }
    QString LastShown() const { return Panel()->GetUi()->mLastSceneText->GetText(); }
};

TEST_P(LastScene, NamesTheSceneLastRecalledThroughTheCurrentSettingsRecallUntilAShowRecallLeavesNone)
{
    Make();
    EXPECT_EQ(LastShown(), QString());
    LastRecalled(1);
    Recalled(1, "Verse");
    EXPECT_EQ(LastShown(), QStringLiteral("Verse"));
    // The current settings recalled, as an apply and a show recall end.
    Recalled(CURRENT_SETTINGS_SCENE, "");
    EXPECT_EQ(LastShown(), QStringLiteral("Verse"));
    Recalled(2, "Chorus");
    EXPECT_EQ(LastShown(), QStringLiteral("Chorus"));
    // A show recall forgets the scene last recalled on both sides.
    LastRecalled(0xFFFF);
    EXPECT_EQ(LastShown(), QString());
}

// A scene name of the longest the scene manager takes, of the widest letter,
// ends in an ellipsis inside the panel.
TEST_P(LastScene, ALongNameStaysInsideThePanelCutShortWithAnEllipsis)
{
    Make();
    const char* const longest = "WWWWWWWWWWWWWWWWWWWW";
    LastRecalled(1);
    Recalled(1, longest);
    ASSERT_EQ(LastShown(), QString::fromLatin1(longest));
    const QString drawn = Drawn(Panel()->GetUi()->mLastSceneText);
    EXPECT_TRUE(drawn.endsWith(QChar(0x2026))) << drawn.toStdString();
}

// The home screen's clock below the design size, as the main window's
// enlarged touch screen and the smaller windowed ones show it: its two dark
// panels keep their fixed height, the digits inside them and the panels
// centred in the silver frame, rather than stretching down the frame with
// the digits left at their top.
class SmallClock : public SystemInfoPanel
{
};

TEST_P(SmallClock, TheDigitPanelsKeepTheirHeightCentredInTheFrame)
{
    cSystemInfoPanel* panel = Make();
    const Ui_cClockWidget& clock = panel->GetUi()->mClock->GetUi();
    for (const QWidget* digits :
         {static_cast<QWidget*>(clock.mHoursMinutesPanel), static_cast<QWidget*>(clock.mSecondsPanel)})
    {
        SCOPED_TRACE(digits->objectName().toStdString());
        EXPECT_NEAR(digits->height(), 53 * Scale(), 1);
        const int above = digits->y();
        const int below = clock.mFrame->height() - digits->geometry().bottom() - 1;
        EXPECT_NEAR(above, below, 1);
        EXPECT_LE(clock.mHoursField->geometry().bottom(), digits->height());
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, SystemInfoPanel, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, SystemInfoPanelBehaviour, ::testing::Values(1.0));
INSTANTIATE_TEST_SUITE_P(BelowDesignSize, SmallClock, ::testing::Values(0.5, 0.94));
INSTANTIATE_TEST_SUITE_P(Scale1, LastScene, ::testing::Values(1.0));
INSTANTIATE_TEST_SUITE_P(Scale1, LastShow, ::testing::Values(1.0));
INSTANTIATE_TEST_SUITE_P(Scales, LongLastShow, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(Scales, FrameForms, ::testing::Values(1.0, 1.5));
}

#include "tst_SystemInfoPanel.moc"
