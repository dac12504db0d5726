/*
 * Compares the paths that cFileLocations builds with paths put together by hand below a temporary
 * folder. The fixture redirects the home and application data roots before each test and resets
 * them afterwards, because cFileLocations keeps them between calls. Tables then pair each getter
 * with its root and the rest of its path. The last tests drop or leave out a redirection to see
 * where the paths come from without it.
 */
#include "Common/Qt/cFileLocations.h"

#include "TestSupport/cTraceCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

class FileLocationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body. Without a valid folder the path would be
        // empty, and the roots would point at real places such as /home.
        ASSERT_TRUE(mRoot.isValid());
        // Both are just names at this point. Getters_CreateNothing relies on neither folder being
        // made here.
        mHome = mRoot.path() + "/home";
        mAppData = mRoot.path() + "/appdata";
        cFileLocations::SetRootFolders(mHome, mAppData);
    }
    void TearDown() override
    {
        cFileLocations::ResetRootFolders();
        // An empty name ends the redirection of the factory folder, so a test that expects the
        // default place can run after one that moved it.
        cFileLocations::SetFactoryDataFolder(QString());
    }

    // These roots end in a slash, so the table entries below them start without one. The version
    // number stands in Data, in Persistent and once more in the 'S' case of the path test; all
    // three have to change together.
    QString Maker() const { return mAppData + "/Corvane/"; }
    QString Data() const { return Maker() + "Corvane/ZEMV1.52/ZEMData/Vantor/"; }
    QString Unversioned() const { return Maker() + "Corvane/ZEM/ZEMData/Vantor/"; }
    QString Persistent() const { return Maker() + "Corvane/ZEMV1.52/ZEMPersistentData/Vantor/"; }

    // Deletes the folder with its contents when the fixture is destroyed, which happens after
    // TearDown.
    QTemporaryDir mRoot;
    QString mHome;
    QString mAppData;
};

struct sPathCase
{
    // Used only in the failure message, since a function pointer would not tell which getter went
    // wrong.
    const char* mGetter;
    std::function<QString()> mGet;
    // M is used as well, for the folder returned by Maker().
    char mRoot; // D data, U unversioned, P persistent, S surface persistent, F factory, R USB, H home
    // Added to the root unchanged; an empty text means the getter returns the root itself.
    const char* mBelow;
};

TEST_F(FileLocationsTest, Getters_BuildTheirPathsBelowTheRedirectedRoots)
{
    // The expected root ends in a slash while the folder is set without one, so the getter has to
    // add it.
    const QString factory = mRoot.path() + "/bundle/Resources/";
    cFileLocations::SetFactoryDataFolder(mRoot.path() + "/bundle/Resources");

    // Final slashes are part of the check: EventExportParentDirectory has none,
    // EventExportDirectory has one. The %1 in the archive name must come back unfilled, as a place
    // for the caller to put text. A 'D' row with "Scenes/Surface/" expects Data() followed by just
    // that.
    const std::vector<sPathCase> cases = {
        {"BootedDirectory", &cFileLocations::BootedDirectory, 'M', ""},
        {"DataDirectory", &cFileLocations::DataDirectory, 'D', ""},
        {"PersistentDataDirectory", &cFileLocations::PersistentDataDirectory, 'P', ""},
        {"FactoryDataDirectory", &cFileLocations::FactoryDataDirectory, 'F', ""},
        {"USBSaveDirectory", &cFileLocations::USBSaveDirectory, 'R', ""},
        {"USBPlaybackDirectory", &cFileLocations::USBPlaybackDirectory, 'R', "USBPlayback/"},
        {"USBLibraryFilePath", &cFileLocations::USBLibraryFilePath, 'R', "Libraries/Library.dat"},
        {"USBEventLogArchive", &cFileLocations::USBEventLogArchive, 'R', "EventLogs/All Logs %1.tar.gz"},
        {"HelpEnableEditFileUSBPath", &cFileLocations::HelpEnableEditFileUSBPath, 'R', "EnableHelpEdit.dat"},
        {"EthernetLinkedFilePath", &cFileLocations::EthernetLinkedFilePath, 'P', "eth_up"},
        {"UnitNameFilePath", &cFileLocations::UnitNameFilePath, 'P', "VantorUnitName.dat"},
        {"EventLogDirectory", &cFileLocations::EventLogDirectory, 'P', "EventLogs/"},
        {"SurfaceEventLogDirectory", &cFileLocations::SurfaceEventLogDirectory, 'S', "EventLogs/"},
        {"UserProfilesDirectory", &cFileLocations::UserProfilesDirectory, 'P', "UserProfiles/"},
        {"NetworkInterfacesDirectory", &cFileLocations::NetworkInterfacesDirectory, 'D', ""},
        {"SurfaceScenesDirectory", &cFileLocations::SurfaceScenesDirectory, 'D', "Scenes/Surface/"},
        {"LastLoadedCuelistFilePath", &cFileLocations::LastLoadedCuelistFilePath, 'D', "Scenes/LastLoadedCuelist.dat"},
        {"SceneUpdateFiltersFilePath", &cFileLocations::SceneUpdateFiltersFilePath, 'D',
         "Scenes/SceneUpdateFilters.dat"},
        {"AudioCoreSRAMFilePath", &cFileLocations::AudioCoreSRAMFilePath, 'D', "SRAM/Audio Core SRAM"},
        {"SurfaceSRAMFilePath", &cFileLocations::SurfaceSRAMFilePath, 'D', "SRAM/Surface SRAM"},
        {"UserLibraryFilePath", &cFileLocations::UserLibraryFilePath, 'U', "Libraries/User/Library.dat"},
        {"UserShowDirectory", &cFileLocations::UserShowDirectory, 'U', "Shows/User/"},
        {"SurfaceLastRecalledShowFilePath", &cFileLocations::SurfaceLastRecalledShowFilePath, 'U',
         "Shows/User/LastShowRecalled.dat"},
        {"InternalShowDirectory", &cFileLocations::InternalShowDirectory, 'D', "Shows/Internal/"},
        {"SceneImportScenesDirectory", &cFileLocations::SceneImportScenesDirectory, 'D',
         "Tmp/SceneImport/Show/Scenes/"},
        {"EventExportParentDirectory", &cFileLocations::EventExportParentDirectory, 'D', "ExportedEventLogs"},
        {"EventExportDirectory", &cFileLocations::EventExportDirectory, 'D', "ExportedEventLogs/Vantor/"},
        {"DedodUriEventExportDirectory", &cFileLocations::DedodUriEventExportDirectory, 'D',
         "ExportedEventLogs/DedodUri/"},
        {"PreferencesFilePath", &cFileLocations::PreferencesFilePath, 'D', "Preferences/Preferences.dat"},
        {"USBDriveDirectory", &cFileLocations::USBDriveDirectory, 'D', "USB/"},
        {"SquishObjectMapFilePath", &cFileLocations::SquishObjectMapFilePath, 'D', "Squish/objects.map"},
        {"FactoryLibraryFilePath", &cFileLocations::FactoryLibraryFilePath, 'F', "Factory Libraries/Library.dat"},
        {"FactoryShowsVersionFile", &cFileLocations::FactoryShowsVersionFile, 'F', "Factory Shows/Version.txt"},
        {"EditorHelpManual", &cFileLocations::EditorHelpManual, 'F', "Help/QirvoVantorHelp.pdf"},
        {"LumbraFirmwareVersionPath", &cFileLocations::LumbraFirmwareVersionPath, 'F',
         "Device Firmware/LumbraFirmwareVersion.txt"},
        {"TouchScreenBinaryPath", &cFileLocations::TouchScreenBinaryPath, 'H', "/bin"},
    };
    for (const sPathCase& c : cases)
    {
        // A letter without a case below leaves this empty, and the row is then compared with
        // mBelow alone.
        QString root;
        switch (c.mRoot)
        {
        case 'M':
            root = Maker();
            break;
        case 'D':
            root = Data();
            break;
        case 'U':
            root = Unversioned();
            break;
        case 'P':
            root = Persistent();
            break;
        case 'S':
            root = Maker() + "Corvane/ZEMV1.52/ZEMPersistentData/Surface/";
            break;
        case 'F':
            root = factory;
            break;
        case 'R':
            // A relative path: the USB getters do not follow the redirected roots.
            root = "Corvane-Qirvo/";
            break;
        case 'H':
            // The home folder has no final slash, which is why its row begins with one: "/bin".
            root = mHome;
            break;
        }
        // Converted to std::string so that a failure prints readable text.
        EXPECT_EQ(c.mGet().toStdString(), (root + c.mBelow).toStdString()) << c.mGetter;
    }
    // A bare file name, with no folder before it.
    EXPECT_EQ(cFileLocations::EventLogFileName().toStdString(), "VantorEventLog.log");
}

TEST_F(FileLocationsTest, AppTypeFiles_FollowTheTable_AndUnknownTypesFallBackWithAnError)
{
    struct sCase
    {
        // Held as int so that the table can also carry values outside the known types.
        int mType;
        const char* mHostName;
        const char* mHistory;
        bool mError;
    };
    // Types 0 to 4 each have their own prefix. 5 and -1 lie just past either end: they get the
    // plain names without a prefix, and an error is traced.
    const sCase cases[] = {
        {0, "ProcessingSurfaceHostName.dat", "ProcessingFirmwareHistory.dat", false},
        {1, "SettingsSurfaceHostName.dat", "SettingsFirmwareHistory.dat", false},
        {2, "UnifiedSurfaceHostName.dat", "UnifiedFirmwareHistory.dat", false},
        {3, "ExternalSurfaceHostName.dat", "ExternalFirmwareHistory.dat", false},
        {4, "VantorSurfaceHostName.dat", "VantorFirmwareHistory.dat", false},
        {5, "SurfaceHostName.dat", "FirmwareHistory.dat", true},
        {-1, "SurfaceHostName.dat", "FirmwareHistory.dat", true},
    };
    for (const sCase& c : cases)
    {
        // A new capture for each row, so an error traced for one type cannot count for the next.
        cTraceCapture capture;
        const eAppType type = static_cast<eAppType>(c.mType);
        EXPECT_EQ(cFileLocations::SurfaceHostNameFilePath(type), Persistent() + c.mHostName) << c.mType;
        EXPECT_EQ(cFileLocations::FirmwareHistoryFilePath(type), Persistent() + c.mHistory) << c.mType;
        const std::string suffix = "with unknown eTouchScreenAppType: " + std::to_string(c.mType);
        // Compared with mError in both directions: an unknown type must be traced, and a known one
        // must not be. Each getter names itself in its message, so the two are checked apart.
        EXPECT_EQ(capture.Contains("SurfaceHostNameFilePath called " + suffix), c.mError) << c.mType;
        EXPECT_EQ(capture.Contains("FirmwareHistoryFilePath called " + suffix), c.mError) << c.mType;
    }
}

TEST_F(FileLocationsTest, Getters_CreateNothing)
{
    // The results are dropped on purpose; what counts is that asking for a path leaves the disk as
    // it was.
    cFileLocations::DataDirectory();
    cFileLocations::PreferencesFilePath();
    cFileLocations::UserShowDirectory();
    EXPECT_FALSE(QDir(mAppData).exists());
    EXPECT_FALSE(QDir(mHome).exists());
}

TEST_F(FileLocationsTest, FactoryData_FollowsTheExecutable_WhenNotRedirected)
{
    // One level up from the folder of the executable, then Resources: a program in /x/bin expects
    // /x/Resources/.
    QDir parent(QCoreApplication::applicationDirPath());
    parent.cdUp();
    EXPECT_EQ(cFileLocations::FactoryDataDirectory(), parent.absolutePath() + "/Resources/");
}

TEST_F(FileLocationsTest, Roots_AreFixedOnceBuilt_AHomeChangeLaterDoesNotMoveThem)
{
    // HOME belongs to the whole process, so it is saved here and put back at the end. The checks
    // in between do not return early, so the last line is reached even when one of them fails.
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", (mRoot.path() + "/first").toUtf8());
    // Drops the redirection from SetUp. HOME must already be changed here, because the next getter
    // builds the roots from it and they then stay fixed.
    cFileLocations::ResetRootFolders();
    const QString data = cFileLocations::DataDirectory();
    const QString binary = cFileLocations::TouchScreenBinaryPath();
    qputenv("HOME", (mRoot.path() + "/second").toUtf8());
    EXPECT_EQ(cFileLocations::DataDirectory(), data);
    EXPECT_EQ(cFileLocations::TouchScreenBinaryPath(), binary);
    // Equal answers before and after would not show where the path came from; this ties it to the
    // first HOME.
    EXPECT_EQ(binary, mRoot.path() + "/first/bin");
    qputenv("HOME", oldHome);
}
