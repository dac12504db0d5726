#include "ZEMEditor/OfflineSystem/cUSBDriveSelector.h"

#include "Common/Qt/cFileLocations.h"
#include "OfflineSystemTestSupport.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Services/cUSBHotPlugFileManager.h"

#include <QDir>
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
        mHotPlug = std::make_unique<cUSBHotPlugFileManager>();
        cUSBDriveSelector::SetUSBHotPlugFileManager(mHotPlug.get());
    }
    void TearDown() override
    {
        cUSBDriveSelector::SetUSBHotPlugFileManager(nullptr);
        mHotPlug.reset();
        cFileLocations::ResetRootFolders();
        cRouterFixture::TearDown();
    }

    QTemporaryDir mRoot;
    std::unique_ptr<cUSBHotPlugFileManager> mHotPlug;
};

TEST_F(USBDriveSelectorTest, NothingStored_ShowsTheHomeFolderAndUnplugged)
{
    cUSBDriveSelector selector;
    EXPECT_EQ(selector.currentDrive(), QUrl::fromLocalFile(QDir::homePath()));
    EXPECT_EQ(selector.currentDrivePath(), " (Unplugged)");
}

TEST_F(USBDriveSelectorTest, RemovedFolder_IsStillTheDriveButUnplugged)
{
    const QString folder = mRoot.filePath("stick");
    QSettings().setValue("Setup/USBDrive", QUrl::fromLocalFile(folder));
    cUSBDriveSelector selector;
    EXPECT_EQ(selector.currentDrive(), QUrl::fromLocalFile(folder));
    EXPECT_EQ(selector.currentDrivePath(), folder + " (Unplugged)");

    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(selector.currentDrivePath(), folder);
}

TEST_F(USBDriveSelectorTest, ChoosingAFolder_StoresItAndHandsItToTheHotPlugWatcherAtOnce)
{
    const QString folder = mRoot.filePath("drive");
    ASSERT_TRUE(QDir().mkpath(folder));
    cUSBDriveSelector selector;
    QSignalSpy changed(&selector, &cUSBDriveSelector::currentDriveChanged);

    selector.setUSBLocation(QUrl::fromLocalFile(folder));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(QSettings().value("Setup/USBDrive").toUrl(), QUrl::fromLocalFile(folder));
    EXPECT_EQ(mHotPlug->GetMarkerPath(), folder);
    EXPECT_EQ(mHotPlug->GetUSBFolder(), folder + "/");
    EXPECT_EQ(selector.currentDrivePath(), folder);

    // The watcher's presence reports refresh the properties.
    mHotPlug->PollMarker();
    EXPECT_TRUE(mHotPlug->IsUSBPresent());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(USBDriveSelectorTest, ForeignLocations_AreRefused)
{
    cTraceCapture trace;
    QSettings().setValue("Setup/USBDrive", "http://example.invalid/share");
    cUSBDriveSelector selector;
    EXPECT_EQ(selector.currentDrive(), QUrl::fromLocalFile(QDir::homePath()));
    EXPECT_EQ(selector.currentDrivePath(), " (Unplugged)");
    EXPECT_TRUE(trace.Contains("Setup/USBDrive"));

    const QString before = mHotPlug->GetMarkerPath();
    QSignalSpy changed(&selector, &cUSBDriveSelector::currentDriveChanged);
    selector.setUSBLocation(QUrl("http://example.invalid/other"));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(mHotPlug->GetMarkerPath(), before);
    EXPECT_EQ(QSettings().value("Setup/USBDrive").toString(), "http://example.invalid/share");
}
