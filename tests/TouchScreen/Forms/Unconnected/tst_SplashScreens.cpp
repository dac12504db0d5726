// The waiting screens as the touch screen's driver shows them: their lines
// and button placed on the splash picture at two scales, one screen at a
// time under the driver, and the cancel button asking the surface once per
// screen; a splash kept hidden holds no picture.

#include "cUnconnectedFixture.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Drawing/cHiddenGiveBack.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "Surface/Protocol/SurfaceIdentificationProtocol.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cProbeObject.h"
#include "TouchScreen/Core/Dialog/cUnconnectedDisplayDriver.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedForms.h"
#include "TouchScreen/Forms/Unconnected/cSplashScreens.h"
#include "TouchScreen/Forms/cShowRecallSplashScreen.h"
#include "ZEMCommon/Discovery/DiscoveryTestSupport.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QPixmapCache>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class SplashScreens : public cUnconnectedFixture
{
protected:
    void TearDown() override
    {
        mDriver.reset();
        cUnconnectedFixture::TearDown();
    }
    cUnconnectedDisplayDriver& Driver()
    {
        mDriver = std::make_unique<cUnconnectedDisplayDriver>(TOUCH_SCREEN_TYPE_UNIFIED, nullptr, nullptr);
        const double s = cScreenScaling::GetScalingFactor();
        mDriver->resize(qRound(1024 * s), qRound(768 * s));
        mDriver->SetForms(&mForms);
        return *mDriver;
    }

    std::unique_ptr<cUnconnectedDisplayDriver> mDriver;
};

TEST_F(SplashScreens, LinesAndButtonSitOnThePictureAtEachScale)
{
    struct sScale
    {
        double mFactor;
        QRect mLine1;
        QRect mLine2;
        QRect mButton;
        const char* mPicture;
    };
    const sScale scales[] = {
        {1.0, QRect(312, 500, 400, 40), QRect(312, 540, 400, 40), QRect(412, 590, 200, 30), "CancelConnection_1"},
        {1.5, QRect(468, 750, 600, 60), QRect(468, 810, 600, 60), QRect(618, 885, 300, 45), "CancelConnection_1_5"},
    };
    for (const sScale& scale : scales)
    {
        SCOPED_TRACE(scale.mFactor);
        SetScale(scale.mFactor);
        cUnconnectedDisplayDriver& driver = Driver();
        driver.ShowCancelConnectionScreen();
        auto* form = qobject_cast<cCancelConnectionForm*>(driver.GetScreenForm());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->objectName(), QStringLiteral("CancelConnectionForm"));
        EXPECT_EQ(form->GetImageWidget()->width(), qRound(1024 * scale.mFactor));
        EXPECT_EQ(form->GetLine1()->geometry(), scale.mLine1);
        EXPECT_EQ(form->GetLine2()->geometry(), scale.mLine2);
        EXPECT_EQ(form->GetCancelButton()->geometry(), scale.mButton);
        EXPECT_EQ(form->GetCancelButton()->parentWidget(), form->GetImageWidget());
        EXPECT_EQ(form->GetLine1()->GetText(), QStringLiteral("Connecting to Tarvex"));
        EXPECT_EQ(form->GetLine2()->GetText(), QStringLiteral("Please wait..."));
        EXPECT_TRUE(Gallery::Save(driver.grab(), QStringLiteral("Unconnected"), QLatin1String(scale.mPicture)));
    }
}

TEST_F(SplashScreens, EachShowReplacesTheScreen_OneFormUnderTheDriver)
{
    cUnconnectedDisplayDriver& driver = Driver();
    struct sStep
    {
        void (cUnconnectedDisplayDriver::*mShow)();
        const char* mName;
        const char* mLine1;
        const char* mLine2;
    };
    const sStep steps[] = {
        {&cUnconnectedDisplayDriver::ShowConnectingToSurfaceScreen, "ConnectingToSurfaceForm", "Connected to Surface",
         "Please wait ..."},
        {&cUnconnectedDisplayDriver::ShowCancelConnectionScreen, "CancelConnectionForm", "Connecting to Tarvex",
         "Please wait..."},
        {&cUnconnectedDisplayDriver::ShowConnectingToTarvexScreen, "ConnectingToTarvexForm", "Connected to Tarvex",
         "Please wait ..."},
        {&cUnconnectedDisplayDriver::ShowCancelConnectionScreen, "CancelConnectionForm", "Connecting to Tarvex",
         "Please wait..."},
    };
    for (const sStep& step : steps)
    {
        (driver.*step.mShow)();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<cFormBase*> forms = driver.findChildren<cFormBase*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(forms.size(), 1) << step.mName;
        auto* splash = qobject_cast<cSplashScreenBase*>(forms.front());
        ASSERT_NE(splash, nullptr);
        EXPECT_EQ(splash->objectName(), QLatin1String(step.mName));
        EXPECT_EQ(splash->GetLine1()->GetText(), QLatin1String(step.mLine1));
        EXPECT_EQ(splash->GetLine2()->GetText(), QLatin1String(step.mLine2));
    }
}

TEST_F(SplashScreens, CancelAsksTheSurfaceOncePerScreen)
{
    ConnectSurface(false);
    auto* identification = static_cast<cProbeObject*>(mSurfaceIdentification.get());
    auto cancels = [&] {
        Pump();
        const auto received = identification->ReceivedWith(SurfaceIdentificationProtocol::P_CONNECTION_CANCEL);
        for (const cKVNetMessage& message : received)
            EXPECT_EQ(message.mLength, 0);
        return received.size();
    };

    cUnconnectedDisplayDriver& driver = Driver();
    driver.ShowCancelConnectionScreen();
    auto* form = qobject_cast<cCancelConnectionForm*>(driver.GetScreenForm());
    ASSERT_NE(form, nullptr);
    emit form->GetCancelButton()->Pressed();
    emit form->GetCancelButton()->Pressed();
    form->CancelPressed();
    EXPECT_EQ(cancels(), 1u);
    EXPECT_TRUE(form->GetCancelButton()->isEnabled());

    driver.ShowCancelConnectionScreen();
    form = qobject_cast<cCancelConnectionForm*>(driver.GetScreenForm());
    ASSERT_NE(form, nullptr);
    emit form->GetCancelButton()->Pressed();
    EXPECT_EQ(cancels(), 2u);
}

// The give-back delay cut short for a test, and restored after it.
struct sShortGiveBack
{
    sShortGiveBack() { cHiddenGiveBack::SetGiveBackDelay(20); }
    ~sShortGiveBack() { cHiddenGiveBack::SetGiveBackDelay(cHiddenGiveBack::cGiveBackDelayMs); }
};

// The show recall's splash is made at the start and hidden until a recall:
// it takes the picture when it is first drawn and gives it back once hidden
// for the give-back delay, laid out the same all along.
TEST_F(SplashScreens, AHiddenSplashHoldsNoPicture_DrawnAgainWhenShown)
{
    const sShortGiveBack shortGiveBack;
    QPixmapCache::clear();
    cShowRecallSplashScreen splash(nullptr);
    const cImageWidget* picture = splash.GetImageWidget();
    EXPECT_FALSE(splash.HoldsPicture());
    EXPECT_EQ(picture->size(), QSize(1024, 768));
    EXPECT_EQ(splash.size(), QSize(1024, 768));
    EXPECT_EQ(splash.GetLine1()->geometry(), QRect(312, 500, 400, 40));

    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    ASSERT_TRUE(QTest::qWaitFor([&] { return splash.HoldsPicture(); }, 10000));
    const QImage first = splash.grab().toImage();

    splash.hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !splash.HoldsPicture(); }, 10000));
    // No other splash holds it: it has left the pixmap cache too.
    QPixmap cached;
    EXPECT_FALSE(QPixmapCache::find(QStringLiteral("SplashScreenBase@1"), &cached));
    EXPECT_EQ(picture->size(), QSize(1024, 768));

    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    ASSERT_TRUE(QTest::qWaitFor([&] { return splash.HoldsPicture(); }, 10000));
    EXPECT_EQ(splash.grab().toImage(), first);
}

// Shown where nothing draws it at once (a window whose repaints are held, as
// the touch screen's lowered under the main window's view), the splash has
// its picture decoded meanwhile off the GUI thread; the grab that draws it
// then shows the picture as decoding it there would, and a splash hidden
// again undrawn lets the decoded picture go.
TEST_F(SplashScreens, AShownSplashNotDrawnYet_HasItsPictureDecodedAheadAsTheDrawnOne)
{
    const sShortGiveBack shortGiveBack;
    QPixmapCache::clear();
    QWidget window;
    window.resize(1024, 768);
    auto* splash = new cShowRecallSplashScreen(&window);
    splash->hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.setUpdatesEnabled(false);

    splash->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(splash->WaitsForPicture());
    EXPECT_FALSE(splash->HoldsPicture());
    const QImage grabbed = splash->GetImageWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(splash->HoldsPicture());
    EXPECT_FALSE(splash->WaitsForPicture());
    const QPixmap file(SPLASH_SCREEN_IMAGE);
    ASSERT_FALSE(file.isNull());
    const QImage decodedHere =
        cPictureWork::SmoothScaled(file, QSize(1024, 768)).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(grabbed, decodedHere);

    // Hidden, given back; shown and hidden again before any drawing: nothing
    // is left decoded for it.
    splash->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !splash->HoldsPicture(); }, 10000));
    splash->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(splash->WaitsForPicture());
    splash->hide();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !splash->WaitsForPicture(); }, 10000));
    EXPECT_FALSE(splash->HoldsPicture());
    QPixmap cached;
    EXPECT_FALSE(QPixmapCache::find(QStringLiteral("SplashScreenBase@1"), &cached));
    // A connection screen, drawn as soon as it shows, decodes nothing ahead.
    auto* connecting = new cConnectingToTarvexForm(&window);
    connecting->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(connecting->WaitsForPicture());
    delete connecting;
    // Drawn now, it decodes the picture itself, the same.
    window.setUpdatesEnabled(true);
    splash->show();
    EXPECT_EQ(splash->GetImageWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32), decodedHere);
}
