#pragma once

// File names shared by every module that stores files; each is declared once
// here so every module sees the same text.

constexpr const char gLibraryFileName[] = "Library.dat";
constexpr const char gVersionFileName[] = "Version.txt";
constexpr const char gCustomMeterFileName[] = "Custom%1.dat";
constexpr const char gCuelistFileName[] = "Cuelist.dat";
constexpr const char gLastLoadedCuelistFileName[] = "LastLoadedCuelist.dat";
constexpr const char gChannelQuickNameFileName[] = "ChannelQuickName.dat";
constexpr const char gPreferencesFileName[] = "Preferences.dat";
constexpr const char gSceneUpdateFiltersFileName[] = "SceneUpdateFilters.dat";
constexpr const char gUserProfileFileName[] = "User %1";
constexpr const char gUserProfileExtension[] = "prof";
constexpr const char gExternalScreenAppTypeFileName[] = "ExternalScreenAppType.dat";
constexpr const char gExternalScreenVGAOffsetFileName[] = "ExternalScreenVGAOffset.dat";
