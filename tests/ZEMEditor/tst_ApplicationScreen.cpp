#include "Common/Qt/SettingsKeys.h"
#include "Common/Qt/cExitWrites.h"
#include "Common/Qt/cFileLocations.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMEditor/ProgramStart.h"
#include "ZEMEditor/cApplication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

TEST(ApplicationScreenScaling, FractionAndFactorFollowTheScreenHeight)
{
    struct sCase
    {
        int mScreenHeight;
        float mFraction;
        float mFactor;
    };
    const sCase cases[] = {{844, 0.0f, 0.5f}, {844, 1.0f, 1.0f}, {1688, 1.0f, 2.0f}, {1688, 0.5f, 1.25f}};
    for (const sCase& c : cases)
    {
        EXPECT_FLOAT_EQ(cApplication::MapTouchScreenSizeFractionToScreenScaling(c.mFraction, c.mScreenHeight),
                        c.mFactor);
        EXPECT_FLOAT_EQ(cApplication::MapScreenScalingToTouchScreenSizeFraction(c.mFactor, c.mScreenHeight),
                        c.mFraction);
    }
    // Out of range on either side is held to the range.
    EXPECT_FLOAT_EQ(cApplication::MapScreenScalingToTouchScreenSizeFraction(3.0f, 844), 1.0f);
    EXPECT_FLOAT_EQ(cApplication::MapTouchScreenSizeFractionToScreenScaling(-1.0f, 844), 0.5f);
    // A screen lower than half the reference has no range at all.
    EXPECT_FLOAT_EQ(cApplication::MapTouchScreenSizeFractionToScreenScaling(1.0f, 400), 0.5f);

    // The factor in use is cut down to a multiple of 1/50.
    EXPECT_FLOAT_EQ(cApplication::CutScalingFactor(1.37f), 1.36f);
    EXPECT_FLOAT_EQ(cApplication::CutScalingFactor(0.75f), 0.74f);
    EXPECT_FLOAT_EQ(cApplication::CutScalingFactor(1.0f), 1.0f);
}

class ApplicationScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mRoot.isValid());
        SetApplicationNames();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mRoot.filePath("settings"));
        cFileLocations::SetRootFolders(mRoot.filePath("home"), mRoot.filePath("data"));
        // As the program does before it makes the application: its QML
        // types, the scale and the fonts the touch screen is built with.
        RegisterMetaTypes();
        cApplication::SetScreenScalingFactor();
        cApplication::CreateInstance();
        mApplication = cApplication::Instance();
        ASSERT_NE(mApplication, nullptr);
    }
    void TearDown() override
    {
        cApplication::DeleteInstance();
        cQMLEngineManager::DeleteInstance();
        cFileLocations::ResetRootFolders();
    }

    QTemporaryDir mRoot;
    cApplication* mApplication = nullptr;
};

TEST_F(ApplicationScreen, FirmwareHistory_RewrittenOnlyWhenItDiffers)
{
    const QString path = cFileLocations::FirmwareHistoryFilePath(APP_TYPE_VANTOR);
    const QByteArray version("V1.52 - Rev. 35214");
    struct sCase
    {
        QByteArray mStored;
        QByteArray mAfter;
    };
    const sCase cases[] = {
        {QByteArray(), version},
        {QByteArray("V1.51 - Rev. 30000 and a long tail of older history"), version},
        {version, version},
        {version + QByteArray(1, '\0') + "kept", version + QByteArray(1, '\0') + "kept"},
    };
    for (const sCase& c : cases)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.mStored);
        }
        mApplication->CheckFirmwareVersionCompatibility();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.mAfter) << c.mStored.constData();
    }
}

TEST_F(ApplicationScreen, WindowedTouchScreen_BuiltToScaleAndItsGeometryKept)
{
    // At 1.0 the touch screen is 1024 x 768 with two side panels of 100;
    // the factor in use here depends on the test screen.
    const float s = cApplication::GetAppliedScreenScalingFactor();
    const int width = static_cast<int>(s * 1024);
    const int height = static_cast<int>(s * 768);
    const QSize expected(width + 2 * (width * 100 / 1024), height);
    mApplication->setTouchscreenSettings(true, mApplication->windowedTouchScreenSize());
    ASSERT_NE(mApplication->GetWindowedContainer(), nullptr);
    EXPECT_TRUE(mApplication->windowedTouchScreen());
    EXPECT_EQ(mApplication->GetWindowedContainer()->size(), expected);
    EXPECT_EQ(mApplication->GetWindowedContainer()->minimumSize(), expected);
    EXPECT_EQ(mApplication->GetWindowedContainer()->maximumSize(), expected + QSize(0, 1));
    EXPECT_TRUE(QSettings().value(QLatin1String(gSettingsKeyWindowedTouchscreen)).toBool());
    // The main window goes by the program's name alone (no title of its
    // own); this one is told apart from it.
    EXPECT_EQ(mApplication->GetWindowedContainer()->windowTitle().toStdString(), "Touch Screen - Qirvo Vantor 1.52");

    mApplication->GetWindowedContainer()->move(123, 45);
    const QPoint moved = mApplication->GetWindowedContainer()->pos();
    mApplication->setTouchscreenSettings(false, mApplication->windowedTouchScreenSize());
    EXPECT_EQ(mApplication->GetWindowedContainer(), nullptr);
    EXPECT_FALSE(QSettings().value(QLatin1String(gSettingsKeyWindowedTouchscreenGeometry)).toByteArray().isEmpty());

    // Back on: the stored place is restored.
    mApplication->setTouchscreenSettings(true, mApplication->windowedTouchScreenSize());
    ASSERT_NE(mApplication->GetWindowedContainer(), nullptr);
    EXPECT_EQ(mApplication->GetWindowedContainer()->pos(), moved);
}

// A place kept from a larger screen, past this one's corner, comes back
// inside this screen.
TEST_F(ApplicationScreen, WindowedTouchScreen_KeptPastTheScreen_OpensInsideIt)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    {
        QWidget stored;
        stored.setGeometry(QRect(available.bottomRight() - QPoint(100, 80), QSize(900, 600)));
        QSettings().setValue(QLatin1String(gSettingsKeyWindowedTouchscreenGeometry), stored.saveGeometry());
    }
    mApplication->setTouchscreenSettings(true, mApplication->windowedTouchScreenSize());
    const QWidget* window = mApplication->GetWindowedContainer();
    ASSERT_NE(window, nullptr);
    const QRect opened = window->frameGeometry();
    EXPECT_TRUE(available.contains(opened))
        << opened.x() << ", " << opened.y() << ", " << opened.width() << " x " << opened.height();
}

// The windowed touch screen's window is black around what it holds, and
// what it holds draws as it would anywhere: a frame or a plain widget inside
// a screen shows the screen behind it, not the window's black, and nothing
// inside goes through the style-sheet style.
TEST_F(ApplicationScreen, WindowedTouchScreen_BlackAroundItsScreens_NotInsideThem)
{
    mApplication->setTouchscreenSettings(true, mApplication->windowedTouchScreenSize());
    QWidget* window = mApplication->GetWindowedContainer();
    ASSERT_NE(window, nullptr);
    // Only the window and what this test puts in it, where the touch screen
    // and its keys are.
    for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->hide();
    auto* screen = new QWidget(window);
    screen->setGeometry(10, 10, 60, 40);
    QPalette red = screen->palette();
    red.setColor(QPalette::Window, Qt::red);
    screen->setPalette(red);
    screen->setAutoFillBackground(true);
    auto* frame = new QFrame(screen);
    frame->setGeometry(0, 0, 30, 40);
    auto* plain = new QWidget(screen);
    plain->setGeometry(30, 0, 30, 40);
    screen->show();

    const QImage shown = window->grab(QRect(0, 0, 80, 60)).toImage();
    EXPECT_EQ(QColor(shown.pixel(5, 5)), QColor(Qt::black));
    EXPECT_EQ(QColor(shown.pixel(25, 30)), QColor(Qt::red));
    EXPECT_EQ(QColor(shown.pixel(55, 30)), QColor(Qt::red));
    for (const QWidget* widget : {window, screen, static_cast<QWidget*>(frame), plain})
        EXPECT_STRNE(widget->style()->metaObject()->className(), "QStyleSheetStyle");
}

// Ended at once (a signal), the program writes its exit files and nothing
// more: the touch screen's window is where the user put it at the next start.
TEST_F(ApplicationScreen, WindowedTouchScreen_ItsPlaceKeptByTheExitWrites)
{
    mApplication->setTouchscreenSettings(true, mApplication->windowedTouchScreenSize());
    QWidget* window = mApplication->GetWindowedContainer();
    ASSERT_NE(window, nullptr);
    window->move(123, 45);
    QSettings().remove(QLatin1String(gSettingsKeyWindowedTouchscreenGeometry));

    ExitWrites::WriteAll();
    EXPECT_EQ(QSettings().value(QLatin1String(gSettingsKeyWindowedTouchscreenGeometry)).toByteArray(),
              window->saveGeometry());
}

TEST_F(ApplicationScreen, QmlProperties_ReadTheirOwnValues)
{
    EXPECT_FLOAT_EQ(mApplication->maxButtonSizeMM(), 15.0f);
    mApplication->setWidthScalingFactor(0.5f);
    mApplication->setHeightScalingFactor(0.25f);
    EXPECT_FLOAT_EQ(mApplication->property("widthScalingFactor").toFloat(), 0.5f);
    EXPECT_FLOAT_EQ(mApplication->property("heightScalingFactor").toFloat(), 0.25f);
    EXPECT_FLOAT_EQ(mApplication->property("maxButtonSizeMM").toFloat(), 15.0f);
}

TEST(ApplicationTouchScreenType, TypesBelowThreeAreKept_EveryOtherGivesFourWithItsTrace)
{
    struct sCase
    {
        int mApplicationType;
        int mTouchScreenType;
        const char* mTrace;
    };
    const sCase cases[] = {
        {APP_TYPE_PROCESSING, 0, nullptr},
        {APP_TYPE_SETTINGS, 1, nullptr},
        {APP_TYPE_UNIFIED, 2, nullptr},
        {APP_TYPE_EXTERNAL, 4, "Unknown application type"},
        {APP_TYPE_VANTOR, 4, "Editor app type in application base"},
        {9, 4, "Unknown application type"},
    };
    for (const sCase& c : cases)
    {
        cTraceCapture capture;
        EXPECT_EQ(cApplication::TouchScreenTypeOf(static_cast<eAppType>(c.mApplicationType)), c.mTouchScreenType)
            << c.mApplicationType;
        if (c.mTrace)
            EXPECT_EQ(capture.CountPrinted(c.mTrace), 1) << c.mApplicationType;
        else
            EXPECT_EQ(capture.Printed(), "") << c.mApplicationType;
    }
}

TEST_F(ApplicationScreen, TouchScreenType_OfThisProgramIsFour_TracedAsTheEditorType)
{
    cTraceCapture capture;
    EXPECT_EQ(mApplication->GetTouchScreenType(), 4);
    EXPECT_TRUE(capture.Contains("Editor app type in application base"));
}
