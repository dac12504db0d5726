#pragma once

// The keys of the program's settings (ini format, under the organisation and
// application names set at start). Their defaults live in cSettingsDefaults.

constexpr const char gSettingsKeyTarvexID[] = "Setup/TarvexID";
constexpr const char gSettingsKeyConsoleID[] = "Setup/ConsoleID";
constexpr const char gSettingsKeyUSBDrive[] = "Setup/USBDrive";
constexpr const char gSettingsKeyMainWindowGeometry[] = "MainWindowGeometry";
constexpr const char gSettingsKeyTarvexOptionCards[] = "Setup/TarvexOptionCards";
constexpr const char gSettingsKeySurfaceOptionCards[] = "Setup/SurfaceOptionCards";
constexpr const char gSettingsKeySelectedBankIndex[] = "SelectedBankIndex";
constexpr const char gSettingsKeySelectedBankVisible[] = "SelectedBankVisible";
constexpr const char gSettingsKeyShowInitialSetup[] = "Setup/ShowInitialSetup";
constexpr const char gSettingsKeyLastConnectedUnit[] = "Last Connected Unit";
constexpr const char gSettingsKeyWindowedTouchscreen[] = "Windowed Touchscreen";
constexpr const char gSettingsKeyWindowedTouchscreenGeometry[] = "Windowed Touchscreen Geometry";
constexpr const char gSettingsKeyWindowedTouchscreenSize[] = "Windowed Touchscreen Size";
// Per expander port (%1) and card slot (%2).
constexpr const char gSettingsKeyFerrunConnected[] = "Ferrun %1 Connected";
constexpr const char gSettingsKeyFerrunSlotCardId[] = "Ferrun %1/Slot %2 CardId";
// The text that stands for "no password" (16 blanks unless set otherwise).
constexpr const char gSettingsKeyBlankPassword[] = "Setup/BlankPassword";
// The password value (the scrambled form, unsigned decimal) the administrator
// profile is made with; the blank password value unless set otherwise.
constexpr const char gSettingsKeyInitialAdminPasswordValue[] = "Setup/InitialAdminPasswordValue";
