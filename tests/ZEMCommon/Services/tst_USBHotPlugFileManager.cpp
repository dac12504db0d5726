#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Services/cUSBHotPlugFileManager.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <vector>

class USBHotPlugFileManagerTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        cTemporaryDataRoot::UseSandboxedSettings();
        QSettings().remove(QStringLiteral("Setup/USBDrive"));
        cFileLocations::SetRootFolders(mRoot.filePath("home"), mRoot.filePath("data"));
        mDrive = mRoot.filePath("drive");
    }
    void TearDown() override
    {
        mManager.reset();
        mProbe.reset();
        cFileLocations::ResetRootFolders();
        cRouterFixture::TearDown();
    }

    // Builds the watcher with a subscribed probe; the sync gives the probe a first report.
    void Build()
    {
        mManager = std::make_unique<cUSBHotPlugFileManager>();
        QObject::connect(mManager.get(), &cUSBHotPlugFileManager::USBHotplugChanged,
                         [this](bool present) { mSignals.push_back(present); });
        mProbe = std::make_unique<cProbeObject>("USB Probe");
        CreateAssignmentsUtility(cUSBHotPlugFileManager::cObjectName, cUSBHotPlugFileManager::cPresentMethod,
                                 "USB Probe", PARAMETER_BASE, false, 0, 1);
        Pump();
    }

    std::vector<int> ProbeReports() const
    {
        std::vector<int> reports;
        for (const cKVNetMessage& message : mProbe->ReceivedWith(PARAMETER_BASE))
        {
            EXPECT_EQ(message.mLength, 1);
            reports.push_back(message.GetDataBufferUBYTE(0));
        }
        return reports;
    }

    QTemporaryDir mRoot;
    QString mDrive;
    std::unique_ptr<cUSBHotPlugFileManager> mManager;
    std::unique_ptr<cProbeObject> mProbe;
    std::vector<bool> mSignals;
};

TEST_F(USBHotPlugFileManagerTest, WithoutSetting_WatchesDefaultMarker)
{
    Build();
    EXPECT_EQ(mManager->GetMarkerPath(), cFileLocations::USBHotplugFilePath());
    EXPECT_EQ(mManager->GetUSBFolder(), cFileLocations::USBDriveDirectory());
    EXPECT_TRUE(mManager->IsPolling());
    EXPECT_EQ(ProbeReports(), std::vector<int>{0});
}

TEST_F(USBHotPlugFileManagerTest, ChosenFolder_AppearingAndVanishing_IsReportedByThePoll)
{
    QSettings().setValue(QStringLiteral("Setup/USBDrive"), QUrl::fromLocalFile(mDrive));
    Build();
    EXPECT_EQ(mManager->GetMarkerPath(), mDrive);
    EXPECT_EQ(mManager->GetUSBFolder(), mDrive + QLatin1Char('/'));
    mProbe->ClearReceived();

    mManager->PollMarker();
    EXPECT_TRUE(mSignals.empty());

    ASSERT_TRUE(QDir().mkpath(mDrive));
    mManager->PollMarker();
    Pump();
    EXPECT_EQ(mSignals, std::vector<bool>{true});
    EXPECT_EQ(ProbeReports(), std::vector<int>{1});
    EXPECT_TRUE(mManager->IsUSBPresent());

    mManager->PollMarker();
    ASSERT_TRUE(QDir(mDrive).removeRecursively());
    mManager->PollMarker();
    Pump();
    EXPECT_EQ(mSignals, (std::vector<bool>{true, false}));
    EXPECT_EQ(ProbeReports(), (std::vector<int>{1, 0}));
}

TEST_F(USBHotPlugFileManagerTest, Disconnect_ReportsAbsentAtOnceAndStopsPolling_SettingAgainResumes)
{
    Build();
    mProbe->ClearReceived();
    mManager->DisconnectUSB();
    Pump();
    EXPECT_EQ(mSignals, std::vector<bool>{false});
    EXPECT_EQ(ProbeReports(), std::vector<int>{0});
    EXPECT_FALSE(mManager->IsPolling());
    EXPECT_TRUE(mManager->GetUSBFolder().isNull());

    ASSERT_TRUE(QDir().mkpath(mDrive));
    mManager->SetUSBFileLocations(mDrive, mDrive + QLatin1Char('/'));
    EXPECT_TRUE(mManager->IsPolling());
    EXPECT_EQ(mManager->GetUSBFolder(), mDrive + QLatin1Char('/'));
    mManager->PollMarker();
    EXPECT_EQ(mSignals, (std::vector<bool>{false, true}));
}

TEST_F(USBHotPlugFileManagerTest, SyncOfUnknownParameter_IsTraced)
{
    Build();
    cTraceCapture capture;
    mManager->UpdateNewObject(0, mProbe->GetHandle(), PARAMETER_BASE, PARAMETER_BASE + 1);
    EXPECT_TRUE(capture.Contains("Method undefined at this level"));
}
