/*
 * Drives the selector that turns the stored setting "Setup/USBDrive" into a drive URL and a
 * display path, against a real hot-plug manager. A chosen folder goes to the settings and to the
 * manager, whose marker poll then comes back as a change signal. Settings and folders are
 * sandboxed under a temporary directory before the manager exists, and each test makes its
 * selector on top of that. The last test has QML build the selector, which then finds its manager
 * through the context chain.
 */
#include "ZEMEditor/OfflineSystem/cUSBDriveSelector.h"
#include "ZEMEditor/OfflineSystem/OfflineSystemQmlTypes.h"

#include "Common/Qt/cFileLocations.h"
#include "OfflineSystemTestSupport.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Services/cUSBHotPlugFileManager.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

class USBDriveSelectorTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        UseEmptySandboxedSettings();
        cFileLocations::SetRootFolders(mRoot.filePath("home"), mRoot.filePath("data"));
        // Built last, so whatever paths or settings it reads while starting are already the
        // sandboxed ones.
        mHotPlug = std::make_unique<cUSBHotPlugFileManager>();
    }
    void TearDown() override
    {
        // The manager goes while the test roots and the router still stand. After a failed ASSERT
        // in SetUp it is still null, and reset() does nothing.
        mHotPlug.reset();
        cFileLocations::ResetRootFolders();
        cRouterFixture::TearDown();
    }

    QTemporaryDir mRoot;
    std::unique_ptr<cUSBHotPlugFileManager> mHotPlug;
};

TEST_F(USBDriveSelectorTest, NothingStored_ShowsTheHomeFolderAndUnplugged)
{
    cUSBDriveSelector selector(mHotPlug.get());
    EXPECT_EQ(selector.currentDrive(), QUrl::fromLocalFile(QDir::homePath()));
    // The home folder is only the fallback URL. The path part stays empty, which leaves the suffix
    // with its leading space.
    EXPECT_EQ(selector.currentDrivePath(), " (Unplugged)");
}

TEST_F(USBDriveSelectorTest, RemovedFolder_IsStillTheDriveButUnplugged)
{
    const QString folder = mRoot.filePath("stick");
    QSettings().setValue("Setup/USBDrive", QUrl::fromLocalFile(folder));
    cUSBDriveSelector selector(mHotPlug.get());
    EXPECT_EQ(selector.currentDrive(), QUrl::fromLocalFile(folder));
    EXPECT_EQ(selector.currentDrivePath(), folder + " (Unplugged)");

    // No signal and no new selector come between the two reads, so the folder's existence is
    // looked up when the path is asked for.
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(selector.currentDrivePath(), folder);
}

TEST_F(USBDriveSelectorTest, ChoosingAFolder_StoresItAndHandsItToTheHotPlugWatcherAtOnce)
{
    const QString folder = mRoot.filePath("drive");
    ASSERT_TRUE(QDir().mkpath(folder));
    cUSBDriveSelector selector(mHotPlug.get());
    QSignalSpy changed(&selector, &cUSBDriveSelector::currentDriveChanged);

    selector.setUSBLocation(QUrl::fromLocalFile(folder));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(QSettings().value("Setup/USBDrive").toUrl(), QUrl::fromLocalFile(folder));
    EXPECT_EQ(mHotPlug->GetMarkerPath(), folder);
    // The marker path has no trailing slash, while the USB folder has one.
    EXPECT_EQ(mHotPlug->GetUSBFolder(), folder + "/");
    EXPECT_EQ(selector.currentDrivePath(), folder);

    // The watcher's presence reports refresh the properties.
    mHotPlug->PollMarker();
    EXPECT_TRUE(mHotPlug->IsUSBPresent());
    // One signal from the choice plus one from the poll.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(USBDriveSelectorTest, ForeignLocations_AreRefused)
{
    // Capturing starts before the selector exists, so a trace made while it reads the setting is
    // caught too.
    cTraceCapture trace;
    QSettings().setValue("Setup/USBDrive", "http://example.invalid/share");
    cUSBDriveSelector selector(mHotPlug.get());
    EXPECT_EQ(selector.currentDrive(), QUrl::fromLocalFile(QDir::homePath()));
    EXPECT_EQ(selector.currentDrivePath(), " (Unplugged)");
    EXPECT_TRUE(trace.Contains("Setup/USBDrive"));

    const QString before = mHotPlug->GetMarkerPath();
    QSignalSpy changed(&selector, &cUSBDriveSelector::currentDriveChanged);
    selector.setUSBLocation(QUrl("http://example.invalid/other"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(mHotPlug->GetMarkerPath(), before);
    // A refused choice leaves even the unusable stored text as it was.
    EXPECT_EQ(QSettings().value("Setup/USBDrive").toString(), "http://example.invalid/share");
}

// As the setup page makes it: by QML, in a context below the one its
// builder attached the manager to.
TEST_F(USBDriveSelectorTest, MadeByQml_FollowsTheManagerAttachedToItsPagesContext)
{
    RegisterOfflineSystemQmlTypes();
    QQmlEngine engine;
    QQmlContext page(engine.rootContext());
    cUSBDriveSelector::Attach(&page, mHotPlug.get());
    // The manager is attached one level up, so the selector must look through parent contexts to
    // find it.
    QQmlContext inner(&page);
    QQmlComponent component(&engine);
    component.setData("import KVQml 1.0\nUSBDriveSelector {}\n", QUrl());
    std::unique_ptr<QObject> made(component.create(&inner));
    auto* selector = qobject_cast<cUSBDriveSelector*>(made.get());
    ASSERT_TRUE(selector) << component.errorString().toStdString();

    const QString folder = mRoot.filePath("drive");
    ASSERT_TRUE(QDir().mkpath(folder));
    QSignalSpy changed(selector, &cUSBDriveSelector::currentDriveChanged);
    selector->setUSBLocation(QUrl::fromLocalFile(folder));
    EXPECT_EQ(mHotPlug->GetMarkerPath(), folder);
    mHotPlug->PollMarker();
    EXPECT_EQ(changed.count(), 2);

    // A page whose builder attached none: the choice is stored, and traced
    // as watched only from the next start.
    cTraceCapture trace;
    // A sibling of the page, not its child: walking up from here reaches the root context without
    // passing the attached manager.
    QQmlContext bare(engine.rootContext());
    std::unique_ptr<QObject> lone(component.create(&bare));
    auto* unattached = qobject_cast<cUSBDriveSelector*>(lone.get());
    ASSERT_TRUE(unattached);
    const QString other = mRoot.filePath("other");
    unattached->setUSBLocation(QUrl::fromLocalFile(other));
    EXPECT_EQ(QSettings().value("Setup/USBDrive").toUrl(), QUrl::fromLocalFile(other));
    EXPECT_EQ(mHotPlug->GetMarkerPath(), folder);
    EXPECT_TRUE(trace.Contains("next start"));
}
