#pragma once

// Where every stored file and folder of the program lives. Static getters
// only: nothing is created or opened here; callers create the folders they
// need before they write. Folder paths end with '/', file paths do not
// (EventExportParentDirectory and TouchScreenBinaryPath have none either).
//
// The roots are fixed once, on first use: the user's home folder and the
// per-user application data folder of the platform (on Linux the generic data
// location, ~/.local/share). Tests move every root with SetRootFolders.

#include "Common/Qt/eAppType.h"

#include <QString>

class cFileLocations
{
public:
    cFileLocations() = delete;

    // Redirects the home folder and the application data folder (in which the
    // maker's folder lies) and rebuilds every root. Call it before other
    // threads use paths. ResetRootFolders returns to the platform's folders.
    static void SetRootFolders(const QString& homeFolder, const QString& applicationDataFolder);
    static void ResetRootFolders();
    // Replaces the folder of factory content; an empty text follows the
    // executable again.
    static void SetFactoryDataFolder(const QString& folder);

    static QString FactoryDataDirectory();
    static QString BootedDirectory();
    static QString DataDirectory();
    static QString PersistentDataDirectory();

    static QString USBSaveDirectory();
    static QString USBPlaybackDirectory();
    static QString USBRecordDirectory();

    static QString EthernetLinkedFilePath();
    static QString SurfaceHostNameFilePath(eAppType appType);
    static QString UnitNameFilePath();
    static QString NetworkInterfacesDirectory();
    static QString NetworkInterfacesFilePath();
    static QString TempNetworkInterfacesFilePath();
    static QString DedodUriHostNameFilePath();

    static QString ScenesDirectory();
    static QString SurfaceScenesDirectory();
    static QString DedodUriScenesDirectory();
    static QString LastLoadedCuelistFilePath();
    static QString SurfaceSRAMFilePath();

    static QString FactoryLibraryFilePath();
    static QString UserLibraryFilePath();
    static QString USBLibraryFilePath();

    static QString FactoryShowDirectory();
    static QString UserShowDirectory();
    static QString InternalShowDirectory();
    static QString USBShowDirectory();
    static QString TempShowDirectory();
    static QString DedodUriLastRecalledShowFilePath();
    static QString SurfaceLastRecalledShowFilePath();
    static QString TempSceneImportDirectory();
    static QString SceneImportShowDirectory();
    static QString SceneImportScenesDirectory();

    static QString HelpDirectory();
    static QString HelpEnableEditFileUSBPath();
    static QString FactoryShowsVersionFile();
    static QString FactoryLibrariesVersionFile();
    static QString FirmwareLanguageFilePath();
    static QString FirmwareUpdateRequestFilePath();
    static QString SuccessfulShutdownFilePath();
    static QString FirmwareHistoryFilePath(eAppType appType);
    static QString UserProfilesDirectory();

    static QString EventLogDirectory();
    static QString SurfaceEventLogDirectory();
    static QString EventLogFileName();
    static QString DedodUriEventExportDirectory();
    static QString EventExportParentDirectory();
    static QString EventExportDirectory();
    static QString EventExportBaseDirectory();
    static QString EventLogsTarTempFilePath();
    static QString USBEventLogArchive();

    static QString CustomMetersDirectory();
    static QString SouthConfigDirectory();
    static QString QuickNameDirectory();
    static QString PreferencesDirectory();
    static QString PreferencesFilePath();
    static QString SceneUpdateFiltersFilePath();
    static QString AudioCoreSRAMFilePath();
    static QString EditorHelpManual();
    static QString TouchScreenBinaryPath();
    static QString USBHotplugFilePath();
    static QString USBDriveDirectory();
    static QString ExternalAppTypePath();
    static QString VGAViewportPositionPath();
    static QString PlaybackModeFilePath();

    static QString IPControllerDedodUriUpperKeyFunctionFilePath();
    static QString IPControllerDedodUriLowerKeyFunctionFilePath();
    static QString IPControllerSurfaceUpperKeyFunctionFilePath();
    static QString IPControllerSurfaceLowerKeyFunctionFilePath();
    static QString IPControllerDefaultCCShiftFunctionFilePath();

    static QString DeviceFirmwareDirectory();
    static QString LumbraFirmwarePath();
    static QString FennixFirmwarePath();
    static QString LumbraFirmwareVersionPath();
    static QString FennixFirmwareVersionPath();

    static QString SquishDirectory();
    static QString SquishObjectMapFilePath();
    static QString SquishObjectListFilePath();
    static QString ClearHistoryTimeStamp();
};
