// The socket status column beside a socket choice, on real sockets of the
// patching model: the type texts and the cross follow the socket's type,
// presence and record-send state, and a socket left behind is forgotten.

#include "TestSupport/ProgramFonts.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/cRouterFixture.h"
#include "TouchScreen/Forms/SocketStatus/cSocketStatusWidget.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"

#include <QCoreApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Each test gets a fresh point manager, a widget with no socket chosen, and sockets made on demand
// by Make. The sockets take the address of mServices, which in turn holds a bare pointer to the
// manager, so both must outlive them.
class SocketStatusWidget : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        UIWorld::UseFonts();
        UIWorld::UseGraphics();
        mPoints = std::make_unique<cAudioSendReceivePointManager>(cAudioSendReceivePointManager::cObjectName, nullptr,
                                                                  nullptr, sUnitAddress{});
        mServices.mPoints = mPoints.get();
        // Built last, once fonts and graphics are set up: the first test expects the cross to have
        // its pixmap straight after construction.
        mWidget = std::make_unique<cSocketStatusWidget>(nullptr);
    }
    void TearDown() override
    {
        // The widget goes first, while the socket it may still follow is alive, then the sockets,
        // then the manager their services point to. Pump runs before the base TearDown takes the
        // router fixture down.
        mWidget.reset();
        mSockets.clear();
        mPoints.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    // The index serves for both number arguments of the socket. mSockets owns the result; since it
    // stores unique_ptr, the returned pointer stays good when a later Make grows the vector, until
    // TearDown.
    cSocket* Make(cSocket::eSocketType type, int index)
    {
        mSockets.emplace_back(
            new cSocket(&mServices, eAudioSourceDedodUriInput, index, cSocket::LOC_TARVEX_LOCAL, index, type));
        Pump();
        return mSockets.back().get();
    }
    // Cross, AES, USB as the widget shows them.
    std::array<bool, 3> Shown() const
    {
        // isHidden rather than isVisible, because most tests never show mWidget, and Qt reports
        // the children of an unshown parent as not visible whatever their own state.
        return {!mWidget->GetUnavailableIcon()->isHidden(), !mWidget->GetAESText()->isHidden(),
                !mWidget->GetUSBText()->isHidden()};
    }

    sSocketServices mServices;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::vector<std::unique_ptr<cSocket>> mSockets;
    std::unique_ptr<cSocketStatusWidget> mWidget;
};

using tShown = std::array<bool, 3>;

TEST_F(SocketStatusWidget, BuiltWithEverythingHiddenAtTheirFixedSizes)
{
    EXPECT_EQ(Shown(), (tShown{false, false, false}));
    EXPECT_EQ(mWidget->GetUnavailableIcon()->size(), QSize(30, 30));
    EXPECT_EQ(mWidget->GetAESText()->size(), QSize(30, 20));
    EXPECT_EQ(mWidget->GetUSBText()->size(), QSize(30, 20));
    EXPECT_EQ(mWidget->GetAESText()->GetText(), QStringLiteral("AES"));
    EXPECT_EQ(mWidget->GetUSBText()->GetText(), QStringLiteral("USB"));
    EXPECT_FALSE(mWidget->GetUnavailableIcon()->GetPixmap().isNull());
}

// Type, presence and record send, set before the socket is chosen.
TEST_F(SocketStatusWidget, ShowsTypeAndAvailabilityOfTheChosenSocket)
{
    struct sCase
    {
        cSocket::eSocketType mType;
        bool mExists;
        bool mRecordSend;
        tShown mShown;
    };
    // The cross is due when the socket is missing or its record send is active; a type text is due
    // only when the socket exists, and XLR has none. So AES present and recording gives cross and
    // AES, while AES missing gives the cross alone.
    const sCase cases[] = {
        {cSocket::SOCKET_XLR, true, false, {false, false, false}},
        {cSocket::SOCKET_AES, true, false, {false, true, false}},
        {cSocket::SOCKET_USB, true, false, {false, false, true}},
        {cSocket::SOCKET_AES, true, true, {true, true, false}},
        {cSocket::SOCKET_XLR, true, true, {true, false, false}},
        {cSocket::SOCKET_AES, false, false, {true, false, false}},
        {cSocket::SOCKET_USB, false, true, {true, false, false}},
    };
    int index = 0;
    for (const sCase& c : cases)
    {
        cSocket* socket = Make(c.mType, index++);
        socket->setExists(c.mExists);
        socket->setVirtualRecordSendActive(c.mRecordSend);
        mWidget->SetSocket(socket);
        EXPECT_EQ(Shown(), c.mShown) << "type " << c.mType << " exists " << c.mExists << " record " << c.mRecordSend;
    }
}

TEST_F(SocketStatusWidget, FollowsTheSocketsSignalsUntilAnotherIsChosen)
{
    cSocket* aes = Make(cSocket::SOCKET_AES, 0);
    aes->setExists(true);
    mWidget->SetSocket(aes);
    ASSERT_EQ(Shown(), (tShown{false, true, false}));

    aes->setVirtualRecordSendActive(true);
    EXPECT_EQ(Shown(), (tShown{true, true, false}));
    aes->setVirtualRecordSendActive(false);
    EXPECT_EQ(Shown(), (tShown{false, true, false}));

    // Gone: the type text it showed stays, the cross comes.
    aes->setExists(false);
    EXPECT_EQ(Shown(), (tShown{true, true, false}));
    // A type change while missing leaves the texts alone.
    aes->SetSocketType(cSocket::SOCKET_USB);
    EXPECT_EQ(Shown(), (tShown{true, true, false}));
    // The socket returns before its type changes again, so this change does count: XLR has no
    // text, so both texts go, and the cross goes with the return.
    aes->setExists(true);
    aes->SetSocketType(cSocket::SOCKET_XLR);
    EXPECT_EQ(Shown(), (tShown{false, false, false}));

    mWidget->SetSocket(nullptr);
    EXPECT_EQ(Shown(), (tShown{false, false, false}));
    aes->SetSocketType(cSocket::SOCKET_AES);
    aes->setExists(false);
    aes->setVirtualRecordSendActive(true);
    EXPECT_EQ(Shown(), (tShown{false, false, false}));
    EXPECT_EQ(mWidget->GetSocket(), nullptr);

    // The old socket's signals no longer reach a widget following another.
    cSocket* usb = Make(cSocket::SOCKET_USB, 1);
    usb->setExists(true);
    // aes is by now missing and recording, so choosing it brings the cross, and moving on to usb
    // has to clear it. Its return to present and not recording would show AES if it were still
    // followed.
    mWidget->SetSocket(aes);
    mWidget->SetSocket(usb);
    aes->setExists(true);
    aes->setVirtualRecordSendActive(false);
    EXPECT_EQ(Shown(), (tShown{false, false, true}));
}

TEST_F(SocketStatusWidget, PaintsTheCrossAndTheTypeText)
{
    cSocket* aes = Make(cSocket::SOCKET_AES, 0);
    // Chosen while missing, the socket has the cross and no text; the AES text then has to arrive
    // through the socket's signal, and record send has the cross shown beside it.
    aes->setExists(false);
    mWidget->SetSocket(aes);
    aes->setExists(true);
    aes->setVirtualRecordSendActive(true);
    mWidget->setStyleSheet(QStringLiteral("background: rgb(30, 30, 60)"));
    mWidget->setAttribute(Qt::WA_StyledBackground);
    mWidget->adjustSize();
    mWidget->show();
    // Lets the show and layout events through, so the geometry used to cut the picture below is
    // the one it was painted with.
    QCoreApplication::processEvents();
    const QImage picture = mWidget->grab().toImage();
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("SocketStatusWidget")));
    // The cross's square and the text's strip below it each paint something.
    EXPECT_TRUE(Gallery::HasContent(picture.copy(mWidget->GetUnavailableIcon()->geometry())));
    EXPECT_TRUE(Gallery::HasContent(picture.copy(mWidget->GetAESText()->geometry())));
}
} // namespace
