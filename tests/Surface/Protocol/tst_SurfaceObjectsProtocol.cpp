/*
 * Checks the names, method numbers and limits of the surface's smaller objects: MIDI, IP
 * controllers, user files, brightness, calibration, mode switches, inputs, output polarity,
 * preferences, popups and USB audio. The tests share no state and can run in any order. Most of
 * these objects number their parameters from 4096 on their own, so the same literal returns in
 * many tests and identifies a parameter only together with the object's name. Where an object has
 * many parameters, a table pairs each with its literal and a failure gives the row.
 */
#include "Surface/Protocol/FaderCalibrationProtocol.h"
#include "Surface/Protocol/LEDBrightnessProtocol.h"
#include "Surface/Protocol/PreferencesManagerProtocol.h"
#include "Surface/Protocol/NotificationPopupProtocol.h"
#include "Surface/Protocol/SurfaceIPControllerProtocol.h"
#include "Surface/Protocol/SurfaceInputsProtocol.h"
#include "Surface/Protocol/SurfaceMIDIProtocol.h"
#include "Surface/Protocol/SurfaceSwitchManagerProtocol.h"
#include "Surface/Protocol/USBAudioProtocol.h"
#include "Surface/Protocol/UserFilesProtocol.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

// The surface's objects that the engine, the strips, the IP controllers and
// the surface's scenes address by name.
TEST(SurfaceObjectsProtocol, Names)
{
    EXPECT_STREQ(SurfaceMIDIProtocol::cManagerName, "Surface MIDI Manager");
    EXPECT_STREQ(SurfaceMIDIProtocol::cStripNameColourManagerName, "MIDI Strip Name Colour Manager");
    EXPECT_STREQ(SurfaceIPControllerProtocol::cLumbraManagerNamePattern, "Surface Lumbra Manager %02d");
    EXPECT_STREQ(SurfaceIPControllerProtocol::cFennixManagerNamePattern, "Surface Fennix Manager %02d");
    EXPECT_STREQ(SurfaceIPControllerProtocol::cHolderName, "Surface IP Ctlr Manager Holder");
}

TEST(UserFilesProtocol, QuickNamesAndCustomMeterLayouts)
{
    EXPECT_STREQ(QuickNameProtocol::cObjectName, "Quick Name Manager");
    EXPECT_EQ(QuickNameProtocol::cNumberOfTypes, 1);
    EXPECT_EQ(QuickNameProtocol::cNamesPerType, 15);
    // One type with 15 names makes 15 parameters; a second type would double this number.
    EXPECT_EQ(QuickNameProtocol::cNumberOfParameters, 15);
    EXPECT_EQ(QuickNameProtocol::M_SET_QUICK_NAME, 256);
    EXPECT_EQ(QuickNameProtocol::cInformedNameBytes, 8);
    // One byte more than the 8 bytes of the name.
    EXPECT_EQ(QuickNameProtocol::cInformedLength, 9);

    EXPECT_STREQ(CustomMeteringProtocol::cObjectName, "Custom Metering Manager Name");
    EXPECT_EQ(CustomMeteringProtocol::cLayouts, 4);
    EXPECT_EQ(CustomMeteringProtocol::cNumberOfParameters, 4);
    EXPECT_EQ(CustomMeteringProtocol::M_SET_LAYOUT, 256);
    EXPECT_EQ(CustomMeteringProtocol::cMaxRows, 255);
    EXPECT_EQ(CustomMeteringProtocol::cMaxKeysPerRow, 255);
}

// The surface's setting objects that the touch screen's pages and the panel's
// switches link to: the brightness settings, the fader calibration and the
// mode switches, each parameter by its method.
TEST(SurfaceSettingsProtocol, BrightnessCalibrationAndModeSwitches)
{
    namespace LB = LEDBrightnessProtocol;
    EXPECT_STREQ(LB::cObjectName, "LED Brightness");
    EXPECT_EQ(LB::cNumberOfSettings, 6);
    namespace FC = FaderCalibrationProtocol;
    EXPECT_STREQ(FC::cName, "Fader Calibration Manager");
    EXPECT_EQ(FC::cNumberOfParameters, 5);
    namespace SW = SurfaceSwitchManagerProtocol;
    EXPECT_STREQ(SW::cName, "Surface Switch Manager");
    EXPECT_EQ(SW::cNumberOfParameters, 7);
    // Rows of three objects in one table, so the row number in a failure runs on across them: rows
    // 0 to 5 are brightness, 6 to 10 calibration and 11 to 17 mode switches. A new setting needs a
    // row here as well as a new count above.
    const int methods[][2] = {
        {LB::P_LEDS, 4096},
        {LB::P_SWITCH_BACKLIGHTS, 4097},
        {LB::P_STRIP_LCDS, 4098},
        {LB::P_TOUCH_SCREEN, 4099},
        {LB::P_LED_STRIP, 4100},
        {LB::P_LED_STRIP_BALANCE, 4101},
        {FC::P_ENTER, 4096},
        {FC::P_CANCEL, 4097},
        {FC::P_EXIT, 4098},
        {FC::P_CALIBRATE, 4099},
        {FC::P_POINT_CALIBRATED, 4100},
        {SW::Method(SW::P_SETUP), 4096},
        {SW::Method(SW::P_LISTEN), 4097},
        {SW::Method(SW::P_COPY), 4098},
        {SW::Method(SW::P_PASTE), 4099},
        {SW::Method(SW::P_RESET), 4100},
        {SW::Method(SW::P_SAFES), 4101},
        {SW::Method(SW::P_FREEZE_IN_LAYERS), 4102},
    };
    // Taken by reference, m is still the two-element row inside the table, so its address gives
    // the row number. A plain auto would turn it into a pointer to the first int, and the distance
    // would not compile.
    for (const auto& m : methods)
        EXPECT_EQ(m[0], m[1]) << "row " << std::distance(methods, &m);
}

TEST(SurfaceInputsProtocol, Names)
{
    namespace SIP = SurfaceInputsProtocol;
    EXPECT_EQ(SIP::AnalogueInputName(1), "Surface Analogue Input, Number 01");
    EXPECT_EQ(SIP::DravexAnalogueInputName(32), "Surface Dravex Analogue Input, Number 32");
    EXPECT_STREQ(SIP::cDravexDigitalInputNamePattern, "Surface Dravex Digital Input, Number %02d");
    EXPECT_STREQ(SIP::cDravexDigitalOutputNamePattern, "Surface Dravex Digital Output, Number %02d");
    EXPECT_EQ(SIP::DigitalInputName(2), "Surface Digital Input, Number 02");
    // Each prefix is its pattern before the number.
    const char* const pairs[][2] = {
        {SIP::cAnalogueInputNamePattern, SIP::cAnalogueInputNamePrefix},
        {SIP::cDigitalInputNamePattern, SIP::cDigitalInputNamePrefix},
        {SIP::cDravexAnalogueInputNamePattern, SIP::cDravexAnalogueInputNamePrefix},
        {SIP::cDravexDigitalInputNamePattern, SIP::cDravexDigitalInputNamePrefix},
        {SIP::cDravexDigitalOutputNamePattern, SIP::cDravexDigitalOutputNamePrefix},
    };
    // The left side is a std::string, so this compares text. The pattern must end in %02d with
    // nothing behind it.
    for (const auto& pair : pairs)
        EXPECT_EQ(std::string(pair[1]) + "%02d", pair[0]);
}

// The preferences the touch screen's client mirrors, and their defaults.
TEST(PreferencesManagerProtocol, NameMethodsAndDefaults)
{
    namespace PMP = PreferencesManagerProtocol;
    EXPECT_STREQ(PMP::cName, "Preferences Manager");
    EXPECT_EQ(PMP::Method(PMP::ePreference::AutoPlayNextUSBAudioTrack), 0x1000);
    EXPECT_EQ(PMP::Method(PMP::ePreference::FillPEQGraphSeparateCurves), 0x1005);
    EXPECT_EQ(PMP::Method(PMP::ePreference::SceneGoOnTouch), 0x100D);
    EXPECT_EQ(PMP::Method(PMP::ePreference::IORadioMode), 0x1013);
    // The control-blocked parameter follows the twenty preferences (0x1000 to 0x1013), which is
    // why the object has 21 parameters and not 20.
    EXPECT_EQ(PMP::cControlBlockedMethod, 0x1014);
    EXPECT_EQ(PMP::cNumberOfParameters, 21);
    EXPECT_EQ(PMP::cNumberOfUSBAudioPreferences, 5);
    // Joins the defaults into one string, so a failure shows all of them at once. A character's
    // position is the preference's offset from 4096: the '1' at position 2 belongs to
    // DisplayAllUSBAudioTracks, method 4098.
    std::string defaults;
    for (bool on : PMP::cDefaults)
        defaults += on ? '1' : '0';
    EXPECT_EQ(defaults, "00100110000100010001");
}

// The twenty preferences, each with its method and default, row by row.
TEST(PreferencesManagerProtocol, EveryPreferenceHasItsMethodAndDefault)
{
    namespace PMP = PreferencesManagerProtocol;
    using P = PMP::ePreference;
    struct sRow
    {
        P mPreference;
        UWORD mMethod;
        bool mDefault;
    };
    const sRow rows[] = {
        {P::AutoPlayNextUSBAudioTrack, 4096, false},
        {P::AutoRepeatCurrentUSBAudioTrack, 4097, false},
        {P::DisplayAllUSBAudioTracks, 4098, true},
        {P::DisplayPlaybackUSBAudioTracks, 4099, false},
        {P::DisplayRecordUSBAudioTracks, 4100, false},
        {P::FillPEQGraphSeparateCurves, 4101, true},
        {P::SyncStripAssignsLayersWithSurface, 4102, true},
        {P::SceneStoreConifmration, 4103, false},
        {P::SceneRecallConifmration, 4104, false},
        {P::SceneDisplayLastRecalled, 4105, false},
        {P::SceneAutoUpdate, 4106, false},
        {P::SceneAutoIncrement, 4107, true},
        {P::SceneMoveCurrentWithEmbedded, 4108, false},
        {P::SceneGoOnTouch, 4109, false},
        {P::SceneDisableSurfaceControls, 4110, false},
        {P::SceneImportConfirmation, 4111, true},
        {P::IOConfirmReassign, 4112, false},
        {P::IOAssignMode, 4113, false},
        {P::IOFullscreen, 4114, false},
        {P::IORadioMode, 4115, true},
    };
    // Stops the test when a preference was added without a row; the loop alone would pass and
    // leave the new one unchecked.
    ASSERT_EQ(int(std::size(rows)), PMP::cNumberOfPreferences);
    for (const sRow& row : rows)
    {
        EXPECT_EQ(PMP::Method(row.mPreference), row.mMethod);
        // The index comes from the literal method and not from the enumeration, so the order of
        // cDefaults is tied to the method numbers: SceneAutoIncrement is 4107 - 4096 = 11, and
        // entry 11 must be true.
        EXPECT_EQ(PMP::cDefaults[row.mMethod - 4096], row.mDefault) << row.mMethod;
    }
    EXPECT_EQ(PMP::cControlBlockedMethod, 4116);
}

// The output polarities as the remote links address them: the 14 sockets,
// then the 32 expander outputs.
TEST(SurfaceInputsProtocol, OutputPolarity)
{
    namespace OP = SurfaceInputsProtocol::OutputPolarity;
    EXPECT_STREQ(OP::cName, "Surface Output Socket Polarity");
    EXPECT_EQ(OP::OutputMethod(0), 0x1000);
    // The 14 sockets take offsets 0 to 13, so the last is 0x1000 + 13 = 0x100D.
    EXPECT_EQ(OP::OutputMethod(OP::cNumberOfOutputs - 1), 0x100D);
    EXPECT_EQ(OP::DravexOutputMethod(0), 0x100E);
    // The expander outputs follow without a gap: 0x100E + 31 = 0x102D. One more socket would shift
    // all 32 of them.
    EXPECT_EQ(OP::DravexOutputMethod(OP::cNumberOfDravexOutputs - 1), 0x102D);
}

// The touch screen's momentary popup and the surface's links to it.
TEST(NotificationPopupProtocol, NamesAndMethods)
{
    namespace NPP = NotificationPopupProtocol;
    EXPECT_STREQ(NPP::cProcessingManagerName, "Processing Notification Popup Manager");
    EXPECT_STREQ(NPP::cSettingsManagerName, "Settings Notification Popup Manager");
    EXPECT_EQ(NPP::cNumberOfParameters, 2);
    EXPECT_EQ(NPP::M_SHOW_TEXT_CODE, 4096);
    EXPECT_EQ(NPP::M_HIDE, 4097);
    EXPECT_STREQ(NPP::cBankSwitcherName, "Channel Left Bank Switcher");
    // The same show and hide pair, but as numbered on the bank switcher, just below the 5555 that
    // BankSwitcherProtocol gives its rotary function.
    EXPECT_EQ(NPP::cBankSwitcherShowMethod, 5553);
    EXPECT_EQ(NPP::cBankSwitcherHideMethod, 5554);
    // These two lie inside the selector lite's range of 4096 to 4226, behind its unlock parameter
    // at 4221, so that object's other parameters must leave them free.
    EXPECT_EQ(NPP::cSelectorLiteShowMethod, 4223);
    EXPECT_EQ(NPP::cSelectorLiteHideMethod, 4224);
    EXPECT_EQ(NPP::TEXT_PRESS_MIX_TO_FREEZE_STRIP, 1);
    // Has to move along when a text code is added behind the current last one.
    EXPECT_EQ(NPP::TEXT_LAST_CODE, 3);
}

TEST(USBAudioProtocol, NameParametersAndRecords)
{
    namespace UAP = USBAudioProtocol;
    EXPECT_STREQ(UAP::cName, "Surface USB Audio Manager");
    EXPECT_EQ(UAP::Method(UAP::cState), 4096);
    EXPECT_EQ(UAP::Method(UAP::cNewPlaybackMode), 4097);
    EXPECT_EQ(UAP::Method(UAP::cTransport), 4099);
    EXPECT_EQ(UAP::Method(UAP::cSelectTrack), 4102);
    EXPECT_EQ(UAP::Method(UAP::cSeek), 4103);
    EXPECT_EQ(UAP::Method(UAP::cFormatKey), 4104);
    EXPECT_EQ(UAP::Method(UAP::cPlaybackFile), 4106);
    EXPECT_EQ(UAP::Method(UAP::cRecordingPosition), 4108);
    EXPECT_EQ(UAP::Method(UAP::cDiskFull), 4110);
    // 4096 to 4110 are 15 numbers, with the disk-full parameter as the last. The rows above skip
    // some of them, so this count is what notices a parameter appended at the end.
    EXPECT_EQ(UAP::cNumberOfParameters, 15);
    EXPECT_EQ(UAP::cPlaybackFileLength, 19);
    // The largest 16-bit value, so it can't be used as the number of a real track.
    EXPECT_EQ(UAP::cNoTrack, 0xFFFF);
    EXPECT_EQ(eUSBAudioResettingAfterFormat, 16);
    EXPECT_EQ(UAP::eTransportRecord, 4);
}
