#include "Common/Qt/cFileLocations.h"

#include "Common/Qt/SharedFileNames.h"
#include "Common/Version/VantorVersion.h"
#include "KVNet/Core/cTrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

#include <initializer_list>

namespace
{
constexpr char cFileLocationsSeparator = '/';
constexpr const char cFileLocationsMaker[] = "Corvane";
constexpr const char cFileLocationsProduct[] = "Vantor";

// The roots, fixed on first use (or when a test moves them).
struct sFileLocationRoots
{
    QString mHome;
    QString mMaker;
    QString mData;
    QString mUnversionedData;
    QString mPersistentData;
    QString mSurfacePersistentData;
    QString mFactoryOverride;
};

QString FileLocationsWithoutTrailingSeparator(QString folder)
{
    while (folder.size() > 1 && folder.endsWith(QLatin1Char(cFileLocationsSeparator)))
        folder.chop(1);
    return folder;
}

void BuildFileLocationRoots(sFileLocationRoots& roots, const QString& home, const QString& applicationData)
{
    const QString sep{QLatin1Char(cFileLocationsSeparator)};
    const QString versionTag = QStringLiteral("ZEM") + QLatin1String(VantorVersion::cShortText);
    const QString maker = QLatin1String(cFileLocationsMaker);

    roots.mHome = FileLocationsWithoutTrailingSeparator(home);
    roots.mMaker = FileLocationsWithoutTrailingSeparator(applicationData) + sep + maker + sep;
    roots.mData = roots.mMaker + maker + sep + versionTag + sep + "ZEMData" + sep + cFileLocationsProduct + sep;
    roots.mUnversionedData = roots.mMaker + maker + sep + "ZEM" + sep + "ZEMData" + sep + cFileLocationsProduct + sep;
    roots.mPersistentData =
        roots.mMaker + maker + sep + versionTag + sep + "ZEMPersistentData" + sep + cFileLocationsProduct + sep;
    roots.mSurfacePersistentData =
        roots.mMaker + maker + sep + versionTag + sep + "ZEMPersistentData" + sep + "Surface" + sep;
}

QMutex& FileLocationsMutex()
{
    static QMutex mutex;
    return mutex;
}

sFileLocationRoots& FileLocationRootsUnlocked()
{
    static sFileLocationRoots roots = [] {
        sFileLocationRoots built;
        BuildFileLocationRoots(built, QDir::homePath(),
                               QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
        return built;
    }();
    return roots;
}

sFileLocationRoots FileLocationRoots()
{
    QMutexLocker lock(&FileLocationsMutex());
    return FileLocationRootsUnlocked();
}

QString FileLocationsExecutableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Before the application object exists, ask the process itself.
    const QFileInfo executable(QStringLiteral("/proc/self/exe"));
    return QFileInfo(executable.canonicalFilePath()).absolutePath();
}

QString FileLocationsJoin(std::initializer_list<const char*> names, bool folder)
{
    QString path;
    const QString sep{QLatin1Char(cFileLocationsSeparator)};
    bool first = true;
    for (const char* name : names)
    {
        if (!first)
            path += sep;
        path += QLatin1String(name);
        first = false;
    }
    if (folder)
        path += sep;
    return path;
}
} // namespace

void cFileLocations::SetRootFolders(const QString& homeFolder, const QString& applicationDataFolder)
{
    QMutexLocker lock(&FileLocationsMutex());
    BuildFileLocationRoots(FileLocationRootsUnlocked(), homeFolder, applicationDataFolder);
}

void cFileLocations::ResetRootFolders()
{
    SetRootFolders(QDir::homePath(), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

void cFileLocations::SetFactoryDataFolder(const QString& folder)
{
    QMutexLocker lock(&FileLocationsMutex());
    FileLocationRootsUnlocked().mFactoryOverride =
        folder.isEmpty() ? QString()
                         : FileLocationsWithoutTrailingSeparator(folder) + QLatin1Char(cFileLocationsSeparator);
}

// ---- Roots ------------------------------------------------------------------

QString cFileLocations::FactoryDataDirectory()
{
    const QString overrideFolder = FileLocationRoots().mFactoryOverride;
    if (!overrideFolder.isEmpty())
        return overrideFolder;
    QDir parent(FileLocationsExecutableFolder());
    parent.cdUp();
    return parent.absolutePath() + QLatin1Char(cFileLocationsSeparator) + QStringLiteral("Resources") +
           QLatin1Char(cFileLocationsSeparator);
}

QString cFileLocations::BootedDirectory()
{
    return FileLocationRoots().mMaker;
}
QString cFileLocations::DataDirectory()
{
    return FileLocationRoots().mData;
}
QString cFileLocations::PersistentDataDirectory()
{
    return FileLocationRoots().mPersistentData;
}

// ---- USB drive (relative to the drive's folder) ------------------------------

QString cFileLocations::USBSaveDirectory()
{
    return FileLocationsJoin({"Corvane-Qirvo"}, true);
}
QString cFileLocations::USBPlaybackDirectory()
{
    return USBSaveDirectory() + FileLocationsJoin({"USBPlayback"}, true);
}
QString cFileLocations::USBRecordDirectory()
{
    return USBSaveDirectory() + FileLocationsJoin({"USBRecord"}, true);
}
QString cFileLocations::USBLibraryFilePath()
{
    return USBSaveDirectory() + FileLocationsJoin({"Libraries", gLibraryFileName}, false);
}
QString cFileLocations::USBShowDirectory()
{
    return USBSaveDirectory() + FileLocationsJoin({"Shows"}, true);
}
QString cFileLocations::HelpEnableEditFileUSBPath()
{
    return USBSaveDirectory() + QStringLiteral("EnableHelpEdit.dat");
}
QString cFileLocations::USBEventLogArchive()
{
    return USBSaveDirectory() + FileLocationsJoin({"EventLogs", "All Logs %1.tar.gz"}, false);
}

// ---- Persistent data ----------------------------------------------------------

QString cFileLocations::EthernetLinkedFilePath()
{
    return PersistentDataDirectory() + QStringLiteral("eth_up");
}

QString cFileLocations::SurfaceHostNameFilePath(eAppType appType)
{
    const char* name = "SurfaceHostName.dat";
    switch (appType)
    {
    case APP_TYPE_PROCESSING:
        name = "ProcessingSurfaceHostName.dat";
        break;
    case APP_TYPE_SETTINGS:
        name = "SettingsSurfaceHostName.dat";
        break;
    case APP_TYPE_UNIFIED:
        name = "UnifiedSurfaceHostName.dat";
        break;
    case APP_TYPE_EXTERNAL:
        name = "ExternalSurfaceHostName.dat";
        break;
    case APP_TYPE_VANTOR:
        name = "VantorSurfaceHostName.dat";
        break;
    default:
        KV_ERR("SurfaceHostNameFilePath called with unknown eTouchScreenAppType: %d", static_cast<int>(appType));
        break;
    }
    return PersistentDataDirectory() + QLatin1String(name);
}

QString cFileLocations::FirmwareHistoryFilePath(eAppType appType)
{
    const char* name = "FirmwareHistory.dat";
    switch (appType)
    {
    case APP_TYPE_PROCESSING:
        name = "ProcessingFirmwareHistory.dat";
        break;
    case APP_TYPE_SETTINGS:
        name = "SettingsFirmwareHistory.dat";
        break;
    case APP_TYPE_UNIFIED:
        name = "UnifiedFirmwareHistory.dat";
        break;
    case APP_TYPE_EXTERNAL:
        name = "ExternalFirmwareHistory.dat";
        break;
    case APP_TYPE_VANTOR:
        name = "VantorFirmwareHistory.dat";
        break;
    default:
        KV_ERR("FirmwareHistoryFilePath called with unknown eTouchScreenAppType: %d", static_cast<int>(appType));
        break;
    }
    return PersistentDataDirectory() + QLatin1String(name);
}

QString cFileLocations::UnitNameFilePath()
{
    return PersistentDataDirectory() + QStringLiteral("VantorUnitName.dat");
}
QString cFileLocations::DedodUriHostNameFilePath()
{
    return PersistentDataDirectory() + QStringLiteral("VantorDedodUriHostName.dat");
}
QString cFileLocations::UserProfilesDirectory()
{
    return PersistentDataDirectory() + FileLocationsJoin({"UserProfiles"}, true);
}
QString cFileLocations::EventLogDirectory()
{
    return PersistentDataDirectory() + FileLocationsJoin({"EventLogs"}, true);
}
QString cFileLocations::SurfaceEventLogDirectory()
{
    return FileLocationRoots().mSurfacePersistentData + FileLocationsJoin({"EventLogs"}, true);
}
QString cFileLocations::EventLogFileName()
{
    return QStringLiteral("Vantor") + QStringLiteral("EventLog.log");
}

// ---- Versioned data -------------------------------------------------------------

QString cFileLocations::NetworkInterfacesDirectory()
{
    return DataDirectory();
}
QString cFileLocations::NetworkInterfacesFilePath()
{
    return DataDirectory() + QStringLiteral("interfaces");
}
QString cFileLocations::TempNetworkInterfacesFilePath()
{
    return DataDirectory() + QStringLiteral("tmpinterfaces");
}

QString cFileLocations::ScenesDirectory()
{
    return DataDirectory() + FileLocationsJoin({"Scenes"}, true);
}
QString cFileLocations::SurfaceScenesDirectory()
{
    return ScenesDirectory() + FileLocationsJoin({"Surface"}, true);
}
QString cFileLocations::DedodUriScenesDirectory()
{
    return ScenesDirectory() + FileLocationsJoin({"DedodUri"}, true);
}
QString cFileLocations::LastLoadedCuelistFilePath()
{
    return ScenesDirectory() + QLatin1String(gLastLoadedCuelistFileName);
}
QString cFileLocations::SceneUpdateFiltersFilePath()
{
    return ScenesDirectory() + QLatin1String(gSceneUpdateFiltersFileName);
}
QString cFileLocations::SurfaceSRAMFilePath()
{
    return DataDirectory() + FileLocationsJoin({"SRAM", "Surface SRAM"}, false);
}
QString cFileLocations::AudioCoreSRAMFilePath()
{
    return DataDirectory() + FileLocationsJoin({"SRAM", "Audio Core SRAM"}, false);
}

QString cFileLocations::InternalShowDirectory()
{
    return DataDirectory() + FileLocationsJoin({"Shows", "Internal"}, true);
}
QString cFileLocations::TempShowDirectory()
{
    return DataDirectory() + FileLocationsJoin({"Tmp", "TempShow"}, true);
}
QString cFileLocations::DedodUriLastRecalledShowFilePath()
{
    return DataDirectory() + QStringLiteral("DedodUriLastShowRecalled.dat");
}
QString cFileLocations::TempSceneImportDirectory()
{
    return DataDirectory() + FileLocationsJoin({"Tmp", "SceneImport"}, true);
}
QString cFileLocations::SceneImportShowDirectory()
{
    return TempSceneImportDirectory() + FileLocationsJoin({"Show"}, true);
}
QString cFileLocations::SceneImportScenesDirectory()
{
    return SceneImportShowDirectory() + FileLocationsJoin({"Scenes"}, true);
}

QString cFileLocations::FirmwareLanguageFilePath()
{
    return DataDirectory() + QStringLiteral("FirmwareLanguage.dat");
}
QString cFileLocations::FirmwareUpdateRequestFilePath()
{
    return DataDirectory() + QStringLiteral("update_requested");
}
QString cFileLocations::SuccessfulShutdownFilePath()
{
    return DataDirectory() + QStringLiteral("shutdown_successful");
}

QString cFileLocations::EventExportParentDirectory()
{
    return DataDirectory() + QStringLiteral("ExportedEventLogs");
}
QString cFileLocations::DedodUriEventExportDirectory()
{
    return DataDirectory() + FileLocationsJoin({"ExportedEventLogs", "DedodUri"}, true);
}
QString cFileLocations::EventExportDirectory()
{
    return DataDirectory() + FileLocationsJoin({"ExportedEventLogs", "Vantor"}, true);
}
QString cFileLocations::EventExportBaseDirectory()
{
    return DataDirectory();
}
QString cFileLocations::EventLogsTarTempFilePath()
{
    return DataDirectory() + QStringLiteral("EventLogs.tar.gz");
}

QString cFileLocations::CustomMetersDirectory()
{
    return DataDirectory() + FileLocationsJoin({"CustomMetering"}, true);
}
QString cFileLocations::SouthConfigDirectory()
{
    return DataDirectory();
}
QString cFileLocations::QuickNameDirectory()
{
    return DataDirectory() + FileLocationsJoin({"QuickName"}, true);
}
QString cFileLocations::PreferencesDirectory()
{
    return DataDirectory() + FileLocationsJoin({"Preferences"}, true);
}
QString cFileLocations::PreferencesFilePath()
{
    return PreferencesDirectory() + QLatin1String(gPreferencesFileName);
}
QString cFileLocations::USBHotplugFilePath()
{
    return DataDirectory() + QStringLiteral("usbpresent");
}
QString cFileLocations::USBDriveDirectory()
{
    return DataDirectory() + FileLocationsJoin({"USB"}, true);
}
QString cFileLocations::ExternalAppTypePath()
{
    return DataDirectory() + QStringLiteral("ExternalAppSetting.dat");
}
QString cFileLocations::VGAViewportPositionPath()
{
    return DataDirectory() + QStringLiteral("VGAPosition");
}
QString cFileLocations::PlaybackModeFilePath()
{
    return DataDirectory() + QStringLiteral("USBAudioPlaybackMode.dat");
}

QString cFileLocations::IPControllerDedodUriUpperKeyFunctionFilePath()
{
    return DataDirectory() + QStringLiteral("IPControllerDedodUriUpperKeyFunction.dat");
}
QString cFileLocations::IPControllerDedodUriLowerKeyFunctionFilePath()
{
    return DataDirectory() + QStringLiteral("IPControllerDedodUriLowerKeyFunction.dat");
}
QString cFileLocations::IPControllerSurfaceUpperKeyFunctionFilePath()
{
    return DataDirectory() + QStringLiteral("IPControllerSurfaceUpperKeyFunction.dat");
}
QString cFileLocations::IPControllerSurfaceLowerKeyFunctionFilePath()
{
    return DataDirectory() + QStringLiteral("IPControllerSurfaceLowerKeyFunction.dat");
}
QString cFileLocations::IPControllerDefaultCCShiftFunctionFilePath()
{
    return DataDirectory() + QStringLiteral("IPControllerDefaultCCShiftFunction.dat");
}

QString cFileLocations::SquishDirectory()
{
    return DataDirectory() + FileLocationsJoin({"Squish"}, true);
}
QString cFileLocations::SquishObjectMapFilePath()
{
    return SquishDirectory() + QStringLiteral("objects.map");
}
QString cFileLocations::SquishObjectListFilePath()
{
    return SquishDirectory() + QStringLiteral("objects.js");
}
QString cFileLocations::ClearHistoryTimeStamp()
{
    return DataDirectory() + QStringLiteral("ClearHistoryTimeStamp.dat");
}

// ---- Unversioned data (shared by every version) ---------------------------------

QString cFileLocations::UserLibraryFilePath()
{
    return FileLocationRoots().mUnversionedData + FileLocationsJoin({"Libraries", "User", gLibraryFileName}, false);
}
QString cFileLocations::UserShowDirectory()
{
    return FileLocationRoots().mUnversionedData + FileLocationsJoin({"Shows", "User"}, true);
}
QString cFileLocations::SurfaceLastRecalledShowFilePath()
{
    return UserShowDirectory() + QStringLiteral("LastShowRecalled.dat");
}

// ---- Factory content ---------------------------------------------------------------

QString cFileLocations::FactoryLibraryFilePath()
{
    return FactoryDataDirectory() + FileLocationsJoin({"Factory Libraries", gLibraryFileName}, false);
}
QString cFileLocations::FactoryShowDirectory()
{
    return FactoryDataDirectory() + FileLocationsJoin({"Factory Shows"}, true);
}
QString cFileLocations::FactoryShowsVersionFile()
{
    return FactoryShowDirectory() + QLatin1String(gVersionFileName);
}
QString cFileLocations::FactoryLibrariesVersionFile()
{
    return FactoryDataDirectory() + FileLocationsJoin({"Factory Libraries", gVersionFileName}, false);
}
QString cFileLocations::HelpDirectory()
{
    return FactoryDataDirectory() + FileLocationsJoin({"Help"}, true);
}
QString cFileLocations::EditorHelpManual()
{
    return HelpDirectory() + QStringLiteral("QirvoVantorHelp.pdf");
}
QString cFileLocations::DeviceFirmwareDirectory()
{
    return FactoryDataDirectory() + FileLocationsJoin({"Device Firmware"}, true);
}
QString cFileLocations::LumbraFirmwarePath()
{
    return DeviceFirmwareDirectory() + QStringLiteral("LumbraFirmware.bin");
}
QString cFileLocations::FennixFirmwarePath()
{
    return DeviceFirmwareDirectory() + QStringLiteral("FennixFirmware.bin");
}
QString cFileLocations::LumbraFirmwareVersionPath()
{
    return DeviceFirmwareDirectory() + QStringLiteral("LumbraFirmwareVersion.txt");
}
QString cFileLocations::FennixFirmwareVersionPath()
{
    return DeviceFirmwareDirectory() + QStringLiteral("FennixFirmwareVersion.txt");
}

// ---- Home folder ----------------------------------------------------------------------

QString cFileLocations::TouchScreenBinaryPath()
{
    return FileLocationRoots().mHome + QLatin1Char(cFileLocationsSeparator) + QStringLiteral("bin");
}
