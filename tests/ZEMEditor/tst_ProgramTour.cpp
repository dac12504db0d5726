// The whole program as a user meets it: started as scripts/vantor-run starts
// it, on a real X server with Qt Quick's own backend (OpenGL on Mesa's
// software rasteriser), the touch screen in a window of its own ("Windowed
// Touchscreen") beside the main window. Each stop of the tour is reached the
// way a user reaches it, photographed into the gallery (ProgramTour/) and
// told apart from the others by probe pixels. The tour fails on a QML
// warning, an ERROR line, a stop that does not appear in its bounded time or
// the program's end before it is asked to quit.

#include "cProgramProcess.h"

#include "Common/Qt/SettingsKeys.h"
#include "DedodUri/Core/MIDI/sTCPMidiServerSettings.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/Network/cReservedPort.h"
#include "TestSupport/BuildPaths.h"
#include "TouchScreen/Core/TouchScreenStates.h"
#include "ZEMCommon/TouchScreen/Dynamics/DynamicsImageFiles.h"
#include "ZEMEditor/HelpBubbles/HelpBubbleTable.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ProgramTourTest
{
constexpr char cScreen[] = "1920x1080x24";
constexpr char cGallery[] = "ProgramTour";
constexpr char cProgramWindowClass[] = "ZEMEditor";
// From the start until both windows show their first pages; from a user's
// action until the next stop shows.
constexpr int cWindowTimeoutMs = 90000;
constexpr int cStopTimeoutMs = 30000;
// A show store packs every scene of both sides: in a sanitised build on a
// loaded machine that takes a minute or more.
constexpr int cShowStoreTimeoutMs = 180000;
// After each journey nothing is pressed: the program comes to rest. The
// watch ends once it has seen the program quiet for cQuietMs on end (no
// line written; nothing drawn on the screen, but for the touch screen's
// window where only a change of its picture counts, the home screen's clock
// aside; no more than cRestCores of the processor used), and fails when no
// such stretch comes within cIdleMs. The timers the program runs at rest
// repeat every 2.5 s or sooner (the processing screens' corner indication;
// the event log's flush, the hot-plug poll and the touch screen's copy
// every second): a stretch of cQuietMs holds two ticks of each, so that one
// which writes or draws at every tick is never quiet.
constexpr int cIdleMs = 30000;
constexpr int cQuietMs = 6000;
// The program's share of a core at rest, bounded for a sanitised build on a
// loaded machine (its text-fit check, which draws its windows again off the
// screen, runs only when a stop asks for it).
constexpr double cRestCores = 0.6;
// How often the watch looks at the program.
constexpr int cIdleLookMs = 100;
// Two pictures of a stop this far apart that are the same: it is at rest.
constexpr qint64 cRestMs = 250;
// A journey's end: the screen the same for this long.
constexpr qint64 cJourneyEndRestMs = 1000;
// The program's report of the texts it shows that do not fit their boxes or
// cannot be read: its switch (the file each of its checks writes), the
// file beside it that asks for a check (the program checks only when asked),
// the first line of the file, and how long a stop may wait for a check (a
// loaded machine delays it).
constexpr char cTextFitSwitch[] = "VANTOR_TEXT_FIT_CHECK";
constexpr char cTextFitAskedSwitch[] = "VANTOR_TEXT_FIT_CHECK_ASKED";
constexpr char cTextFitAskSuffix[] = ".ask";
constexpr char cTextFitCheckLine[] = "check ";
// Where the text check places a help bubble's text.
constexpr char cHelpBubbleTextPlace[] = "Help bubble of ";
// The least scaling from which each help bubble's box is drawn inside the
// room the help file lays out: a laptop's 1366x768 screen's, where the text
// is raised to its readable 8 pixels (11 at scaling 1, cut to whole pixels).
constexpr double cLeastScalingOfTheBubblesRooms = 0.66;
constexpr int cTextFitWaitMs = 20000;
constexpr int cTextFitLookMs = 50;
// How the event log shows a plain error, and the device status a unit that
// reported one.
constexpr char cInternalErrorText[] = "Internal Error";

// The main window's scene (main.qml) fills the screen behind the touch
// screen's window, which opens at the main window's top left and is moved
// to the screen's bottom right, as a user moves it to see the on-screen
// surface's strips: the tab bar shows above it.
const QColor cTabBarColour(19, 22, 28);
const QPoint cTabBarProbe(400, 5);
const QSize cScreenSize(1920, 1080);

// The touch screen's window: the touch screen (1024 x 768 times the screen
// scaling factor, a multiple of 0.02 the program chooses for the screen)
// between two side panels of 100 in 1024 of its width.
constexpr int cSidePanelWidth = 100;
constexpr int cTouchScreenWidth = 1024;
constexpr int cTouchScreenHeight = 768;

// The home screen, in the touch screen's design units.
const QColor cCornerTabColour(242, 231, 95);
const QColor cLogoColour(64, 156, 255);
// The screens' ground, the skin's dark blue-grey.
const QColor cHomeBackgroundColour(32, 36, 42);
const QPoint cCornerTabProbe(968, 11);
const QPoint cClockFaceProbe(745, 532);
const QPoint cLogoRingLeftProbe(509, 209);
const QPoint cLogoRingTopProbe(530, 189);
const QPoint cHomeBackgroundProbe(532, 691);
// The home background's lowest row.
const QPoint cHomeBottomProbe(532, 767);

// The home screen's clock, the one part of it that changes by itself: left
// out when a stop's picture is checked to have stopped moving.
const QRect cClockArea(680, 440, 212, 145);

// The system status panel's device rows: a press opens the device's status
// beside the list, sliding over the splash, and marks the row; a press on
// the marked row closes it again.
const QColor cSelectedRowColour(0, 173, 238);
const QPoint cRackUnitRow(175, 110);
const QPoint cSurfaceRow(175, 160);
const QPoint cRackUnitRowProbe(266, 110);
const QPoint cSurfaceRowProbe(266, 160);

// The ten screen-select keys right of the windowed touch screen, in the
// right panel's design units (100 x 768, drawn at the touch screen's
// scaling): a column of keys 80 wide, 80 * 50 / 90 high, a third of a key's
// height apart, 10 from the panel's top.
constexpr double cModeKeyX = 50;
// Above the key's text, which may take the key's whole width: its lit or
// dark face.
constexpr double cModeKeyFaceX = 18;
constexpr double cModeKeyFaceDown = 0.2;
// How long a finger rests on a key; how long its LED may take to light;
// how often it is pressed before the stop fails.
constexpr int cKeyHoldMs = 300;
constexpr int cKeyLitTimeoutMs = 5000;
constexpr int cKeyPresses = 3;
constexpr double cModeKeyHeight = 80.0 * 50 / 90;
constexpr double cModeKeyTop = 10;
// The five keys left of the windowed touch screen (Lib, Setup, Listen, View,
// Help): latching keys the screen-select keys' size and spacing, centred in
// the left panel's 100 design units, each lit green while it is on.
enum ePanelKey
{
    eLibKey = 0,
    eSetupKey = 1,
    eListenKey = 2,
    eViewKey = 3,
    eHelpKey = 4
};
constexpr double cPanelKeyX = -50;
constexpr double cPanelKeyFaceX = -82;
enum eModeKey
{
    eMetersKey,
    eFXKey,
    eIOKey,
    eScenesKey,
    eGangingKey,
    eSetupTarvexKey,
    eSetupSurfaceKey,
    eSetupUtilityKey,
    eRoutingKey,
    eProcessingKey
};

// The touch screen's middle, between the west and east zones, in design
// units: a page a key chose shows there.
const QRect cMiddleArea(120, 60, 780, 500);

// A tab, in the touch screen's design units: the middle of its face, lit
// in this colour while it is the one shown. The setup pages' two rows and
// the processing screen's row along the top.
const QColor cActiveTabColour(0, 173, 238);
constexpr int cTabHalfWidth = 25;
constexpr int cMetaTabY = 19;
constexpr int cSubTabY = 68;
constexpr int cProcessingTabY = 20;
struct sTab
{
    const char* mName;
    int mX;
    int mY;
};
// The tabs of the screens of the screen-select keys (the FX rack has none):
// the first is shown when the screen first opens.
const sTab cMetersTabs[] = {{"Inputs", 283, cMetaTabY},
                            {"FX", 352, cMetaTabY},
                            {"Mix", 411, cMetaTabY},
                            {"User1", 484, cMetaTabY},
                            {"RTA", 822, cMetaTabY}};
const sTab cIOTabs[] = {{"Outputs", 286, cMetaTabY},
                        {"Inputs", 361, cMetaTabY},
                        {"TieLines", 437, cMetaTabY},
                        {"RozodidAvoviRuved", 565, cMetaTabY}};
const sTab cScenesTabs[] = {{"SceneManager", 317, cMetaTabY},
                            {"Update", 437, cMetaTabY},
                            {"CueListEditor", 556, cMetaTabY},
                            {"Import", 673, cMetaTabY},
                            {"GlobalSafes", 786, cMetaTabY}};
// The global safes' matrix of channels and safes, the category list and the
// title row left out: empty until the matrix is drawn.
const QRect cGlobalSafesMatrixArea(300, 100, 540, 480);
// The I/O screen's first tab, its patch grid's names and crossings: the
// light cells of the patches made and the row names' boxes, none before
// the grid is drawn (about 7,400 pixels brighter than 150 at the default
// scale).
const QRect cIOPatchGridArea(280, 140, 560, 420);
constexpr int cIOPatchGridBrightPixels = 1500;
// The FX rack's Library key, and the first FX type its library lists,
// marked as chosen.
const QPoint cFXLibraryKey(189, 473);
const sTab cFXLibraryFirstType = {"Reverbs", 319, 176};
// The library's other view, the user's and the USB drive's libraries; the
// rack's keys that show the chosen unit's back panel (closing the library)
// and its front panel again.
const QPoint cFXLibraryUserUSBKey(189, 235);
// Inside the library's list, black while the library is open.
const QPoint cFXLibraryListProbe(362, 372);
const QPoint cFXBackPanelKey(791, 19);
const QPoint cFXFrontPanelKey(677, 19);
// Each setup page's row of groups: the first is shown when the page opens.
const sTab cTarvexTabs[] = {{"Config", 280, cMetaTabY},   {"Audio", 351, cMetaTabY},
                            {"Talkback", 430, cMetaTabY}, {"MuteGroups", 532, cMetaTabY},
                            {"SigGen", 631, cMetaTabY},   {"IPController", 729, cMetaTabY}};
const sTab cSurfaceTabs[] = {{"Control", 282, cMetaTabY},
                             {"Audio", 354, cMetaTabY},
                             {"Config", 425, cMetaTabY},
                             {"IPController", 518, cMetaTabY}};
const sTab cUtilityTabs[] = {{"Memory", 284, cMetaTabY}, {"Utility", 359, cMetaTabY}, {"Control", 433, cMetaTabY}};
// A group's second row past the sub-tab the group opens on (groups of one
// sub-tab have no more). A mute group's sub-tabs show one form for each
// group: the last stands for them.
struct sSubTabs
{
    const sTab* mGroup;
    int mOpensOnX;
    std::vector<sTab> mTabs;
};
// The surface setup's external screen page, past the Config group's first.
const sTab cSurfaceExternalScreenTab = {"ExternalScreen", 306, cSubTabY};
// The surface setup's PAFL page, the Audio group's first: pressed, as the
// group opens on the page it showed last.
const sTab cSurfacePAFLTab = {"PAFL", 189, cSubTabY};
const sSubTabs cSetupSubTabs[] = {
    {&cTarvexTabs[0],
     202,
     {{"InputStereos", 344, cSubTabY},
      {"NameColour", 489, cSubTabY},
      {"Network", 612, cSubTabY},
      {"UserProfiles", 733, cSubTabY}}},
    {&cTarvexTabs[1], 199, {{"AudioSync", 331, cSubTabY}}},
    {&cTarvexTabs[2], 199, {{"Settings", 331, cSubTabY}}},
    {&cTarvexTabs[3], 182, {{"8", 846, cSubTabY}}},
    {&cTarvexTabs[4], 199, {{"Settings", 331, cSubTabY}}},
    {&cTarvexTabs[5], 201, {{"QuickSetup", 338, cSubTabY}, {"Advanced", 469, cSubTabY}, {"Simulator", 601, cSubTabY}}},
    {&cSurfaceTabs[0],
     199,
     {{"SoftKeys", 330, cSubTabY},
      {"SurfacePrefs", 469, cSubTabY},
      {"Dimmer", 608, cSubTabY},
      {"DCASpills", 738, cSubTabY}}},
    {&cSurfaceTabs[1],
     189,
     {{"IOPort", 299, cSubTabY}, {"AudioSync", 419, cSubTabY}, {"MeteringBallistics", 575, cSubTabY}}},
    {&cSurfaceTabs[3], 201, {{"QuickSetup", 338, cSubTabY}, {"Advanced", 469, cSubTabY}, {"Simulator", 601, cSubTabY}}},
    {&cUtilityTabs[0], 199, {{"LibraryManager", 331, cSubTabY}}},
};
// The processing screen's tabs of an input channel and of a mix (main or aux).
const sTab cInputTabs[] = {{"Bank", 159, cProcessingTabY},   {"Overview", 238, cProcessingTabY},
                           {"Preamp", 326, cProcessingTabY}, {"Filter", 399, cProcessingTabY},
                           {"Gate", 462, cProcessingTabY},   {"InsA", 526, cProcessingTabY},
                           {"PEQ", 589, cProcessingTabY},    {"Comp", 655, cProcessingTabY},
                           {"InsB", 723, cProcessingTabY},   {"Delay", 790, cProcessingTabY}};
const sTab cMixTabs[] = {{"Bank", 166, cProcessingTabY},  {"Overview", 253, cProcessingTabY},
                         {"ExtIn", 341, cProcessingTabY}, {"InsA", 415, cProcessingTabY},
                         {"PEQ", 486, cProcessingTabY},   {"GEQ", 556, cProcessingTabY},
                         {"Comp", 631, cProcessingTabY},  {"Delay", 708, cProcessingTabY}};

// The zones around the processing screen, in design units: the west's
// column, the east's, and the south's four EQ bands, the first headed in
// its band's purple.
const QRect cWestZone(0, 60, 108, 535);
const QRect cEastZone(912, 60, 112, 535);
// An input's bank: the first strip's gain readout, written once the strip's
// links have brought its values, which may come after the screen has shown
// and stood still with its strips blank.
const QRect cFirstStripGainReadout(130, 110, 38, 18);
// Its letters written in white: so many pixels white in every channel at
// scale 1, fewer by the square of a smaller scale; under the scale below,
// whose letters are a few pixels high and drawn light grey to their middle,
// pixels lighter than the grey of a value whose control is still off.
constexpr int cGainReadoutWhite = 200;
constexpr int cGainReadoutLight = 150;
constexpr double cGainReadoutSmallScale = 0.9;
constexpr double cGainReadoutPixels = 10;
const QPoint cSouthFirstBandProbe(106, 617);
const QColor cSouthFirstBandColour(145, 54, 195);
// The selected channel's name in the North West corner, in its type's
// colour.
const QPoint cChannelNameProbe(53, 5);

// The on-screen surface in the main window, on the 1920 x 1080 screen: the
// overview row of every bank along the top (the strips' Sel keys; the
// first input's and the second's faders), and below it the bank of the
// selected strip enlarged, whose first two faders are the same channels'.
const QPoint cInputSel(471, 146);
const QPoint cMainSel(1098, 146);
const QPoint cAuxSel(1386, 146);
constexpr int cOverviewFirstFaderX = 468;
constexpr int cOverviewSecondFaderX = 516;
constexpr int cOverviewFaderTop = 200;
constexpr int cOverviewFaderBottom = 320;
constexpr int cEnlargedFirstFaderX = 49;
constexpr int cEnlargedSecondFaderX = 131;
constexpr int cEnlargedFaderTop = 700;
constexpr int cEnlargedFaderBottom = 1080;
// Where the enlarged fader is taken from its bottom to, near 0 dB.
constexpr int cEnlargedFaderRaisedY = 850;
const QColor cFaderCapColour(96, 100, 112);
// The part of the screen the fader stops photograph: both rows' first strips.
const QRect cFaderArea(0, 200, 600, 880);

// The first input's mute key in the enlarged bank, lit red while muted.
const QPoint cEnlargedFirstMute(55, 545);
const QColor cMuteLitColour(255, 54, 73);
const QColor cMuteDarkColour(139, 139, 139);
// Its DCA lamp under the mute key, red while a muted DCA or mute group
// silences the input, grey (the mute key's dark grey) while none does.
const QPoint cEnlargedFirstDCAMuteLamp(46, 564);
const QColor cDCAMuteLampLitColour(255, 0, 0);
// Its Sel key, lit green while it is the selected channel, and its name
// box, in the channel's colour.
const QPoint cEnlargedFirstSel(40, 607);
const QRect cEnlargedFirstNameBox(18, 340, 74, 72);
const QPoint cEnlargedFirstNameBoxProbe(25, 400);
// The first strip's Mute indicator on the touch screen's Bank tab, in
// design units: its frame lights in the mute red while the input is muted.
const QRect cBankFirstMuteIndicator(128, 504, 28, 24);
// The first strip's gate curve on the Bank tab, in design units: in Listen
// mode a place to listen lies over it in the listen colour.
const QRect cBankFirstGatePlace(134, 224, 46, 48);
// The second input's Sel key on the overview row.
const QPoint cSecondInputSel(516, 146);
// How far a fader may come back from where it was, in pixels on the screen.
constexpr int cFaderTolerance = 3;

// The Scenes screen's scene manager, in design units: the list's rows (the
// second's middle; rows 42.5 apart), the row's text past its number, the
// slot of its stored-scene tick at its right end, and the keys.
const QPoint cSecondSceneRow(290, 165);
constexpr int cSceneRowHalfHeight = 8;
const QRect cSceneRowNameZone(186, 157, 72, 16);
const QRect cSceneRowTickSlot(404, 157, 28, 16);
const QPoint cSceneStoreKey(613, 473);
const QPoint cSceneGoKey(593, 381);
const QColor cSelectedSceneRowColour(249, 237, 50);
// The selected scene's name field, white text on its dark face.
const QRect cSceneNameField(487, 101, 194, 19);

// The Tarvex's Mute Groups page, in design units: group 1's tile of the first
// input, whose bar lights green while the input is in the group, and the
// group's Mute key.
const QPoint cMuteGroupFirstInputTile(166, 231);
const QPoint cMuteGroupFirstInputBar(166, 214);
const QColor cMuteGroupMemberColour(0, 255, 0);
const QPoint cMuteGroupMuteKey(594, 125);

// The Memory group's show manager, in design units: "Store Show", the
// desk's list (its first row), its Recall and Overwrite keys.
const QPoint cStoreShowKey(512, 182);
const QPoint cFirstShowRow(274, 164);
const QPoint cShowRecallKey(279, 478);
const QPoint cShowOverwriteKey(204, 517);
// The row's name past its location icon; a chosen row is blue.
const QRect cShowRowNameZone(176, 156, 60, 16);
const QPoint cShowRowChosenProbe(320, 164);
// The splash a show recall shows over the whole touch screen.
const QColor cShowRecallSplashColour(24, 27, 32);
const QPoint cShowRecallSplashProbe(100, 100);

// The on-screen keyboards, in design units: their text field, light while
// open, their Apply key, and their rows of keys (the first key's middle and
// the distance between keys). Short names (shows, libraries) take letters
// and digits; a channel's name any character.
struct sKeyRow
{
    const char* mKeys;
    double mFirstX;
    double mPitch;
    int mY;
};
struct sKeyboard
{
    QPoint mField;
    QPoint mApply;
    sKeyRow mRows[4];
};
const QColor cKeyboardFieldColour(231, 232, 235);
// Half the height of the line of a keyboard's text field, its Apply and its
// Cancel, in design units.
constexpr int cKeyboardLineHalfHeight = 24;
const sKeyboard cShortNameKeyboard = {{319, 186},
                                      {739, 185},
                                      {{"1234567890", 226.6, 49.3, 235},
                                       {"qwertyuiop", 230.9, 51.0, 282},
                                       {"asdfghjkl", 276.6, 51.5, 328},
                                       {"zxcvbnm", 242.6, 59.6, 373}}};
const sKeyboard cChannelNameKeyboard = {{425, 130},
                                        {740, 132},
                                        {{"1234567890", 230.9, 48.7, 179},
                                         {"qwertyuiop", 233.0, 50.3, 221},
                                         {"asdfghjkl", 274.5, 51.1, 264},
                                         {"zxcvbnm", 245.7, 58.7, 306}}};

// A popup over the middle of a page: its face, Yes (left) and the OK of one
// that only tells.
const QColor cPopupColour(82, 87, 92);
const QPoint cPopupProbes[] = {{511, 266}, {447, 319}};
// Inside its buttons' row: black where a popup asks or tells (OK, or Yes and
// No), its face where it only shows progress.
const QPoint cPopupButtonsProbe(553, 383);
const QPoint cPopupYesKey(436, 373);
const QPoint cPopupOKKey(510, 373);

// The home screen's system information: the last recalled show's name
// beside "Last Show:", light text on the dark panel.
const QRect cLastShowValue(491, 422, 168, 16);

// The Config group's Mixer Config form, in design units: the value boxes of
// the mono auxes and the stereo groups (a drag up steps them up), and the
// Apply key's label, light while the edit can be applied.
const sTab cMixerConfigTab = {"MixerConfig", 202, cSubTabY};
const QPoint cAuxMonoValue(281, 306);
const QPoint cGroupStereoValue(361, 197);
const QPoint cMixerApplyKey(355, 537);
const QRect cMixerApplyLabel(332, 529, 48, 17);
// Screen pixels a value box is dragged by for a step or so.
constexpr int cAuxDrag = 10;
constexpr int cGroupDrag = 6;
// The on-screen surface's overview row: the bank of mixes right of the
// inputs' (its layer shows the main, groups and the first auxes), which no
// input's selection marks, and the name boxes of its main and first aux in
// their types' colours (a strip its configuration does not know is blank).
const QRect cOverviewMixes(1080, 40, 400, 280);
const QPoint cOverviewMainNameProbe(1100, 85);
const QColor cMainNameColour(242, 231, 95);
const QPoint cOverviewAuxNameProbe(1390, 85);
// The meters screen: the widest gap, in design units, that a meter's scale
// lines cut into its bar; the meters of the first configuration (ten mono
// groups, ten mono auxes, the main's two sides) and of the one applied (a
// stereo group's two sides and two more auxes besides).
constexpr int cMeterScaleLineGap = 3;
constexpr int cFirstConfigurationMeterBars = 10 + 10 + 2;
constexpr int cAppliedConfigurationMeterBars = 10 + 2 + 12 + 2;
// The on-screen surface's layer keys of the bank of mixes (the first layer's
// at the top, the next below), and on its second layer the eighth strip's
// name box: blank in the first configuration, the stereo group's there.
const QPoint cMixesFirstLayerKey(1466, 232);
const QPoint cMixesSecondLayerKey(1466, 247);
const QPoint cOverviewEighthNameProbe(1435, 85);
const QColor cBlankNameColour(45, 45, 45);
const QColor cStereoGroupNameColour(4, 65, 153);
const QColor cAuxNameColour(73, 200, 206);

// The Config group's Name & Colour form: the name field of the channels
// chosen (the selected one), and a colour of its palette.
const sTab cNameColourTab = {"NameColour", 489, cSubTabY};
const QPoint cChannelNameField(284, 452);
const QPoint cRedColourKey(528, 451);
const QColor cRedStripColour(186, 49, 59);
// The I/O screen's input patch: the first input's row, at the first and the
// third local socket, right of the page's row tabs; a patched cell is light,
// the others show a dot of the screen's ground.
const QPoint cFirstInputFirstSocket(381, 151);
const QPoint cFirstInputThirdSocket(420, 151);
const QColor cPatchedCellColour(163, 185, 195);
const QColor cUnpatchedCellColour(32, 36, 42);
// The PEQ tab: the first band's gain box; the south zone's first band,
// filled in the band's purple below its curve once the band is raised.
const QPoint cFirstBandGain(306, 535);
constexpr int cFirstBandGainDrag = 30;
const QPoint cSouthFirstBandFillProbe(128, 697);
// The south area's middle, and in its setup (800 by 600, in the middle of
// the screen) the Meters view of the available ones, a place in the chosen
// ones below their last, the Close key and the Apply key of its question.
const QPoint cSouthAreaMiddle(512, 690);
const QPoint cSouthSetupShade(200, 690);
const QPoint cSouthSetupMeters(172, 436);
const QPoint cSouthSetupChosenEnd(610, 520);
const QPoint cSouthSetupClose(877, 102);
const QPoint cSouthSetupApply(386, 456);
// The names along the foot of the meter view's first strips, white on their
// labels; and how often the View key is pressed at most to reach the meters,
// three times round the four views.
const QRect cSouthFirstStripsNames(20, 700, 160, 65);
constexpr int cSouthViewPresses = 12;
// The library popup of the processing tabs: its list (black), its first
// row (blue when chosen), its keys, and the yellow frame of its Store New
// key, whose top and bottom edges stand here once the popup has slid up to
// where it rests (a black box of the PEQ page lies under the list's probe).
const QPoint cLibraryListProbe(438, 479);
const QPoint cLibraryFirstRow(438, 356);
const QPoint cLibraryStoreNewKey(615, 394);
const QPoint cLibraryRecallKey(615, 349);
const QPoint cLibraryStoreNewFrameTop(615, 381);
const QPoint cLibraryStoreNewFrameBottom(615, 407);
// The popup's place, in design units.
const QRect cLibraryPopup(341, 299, 341, 300);

// The engine's MIDI over TCP, met as a MIDI device on the network meets it:
// an NRPN sets a strip's fader and the engine sends one when a fader moves
// (controller 99 the strip, 98 the parameter, 6 the value). A fresh system
// has its inputs on MIDI channel 1; the first input is strip 0.
constexpr unsigned char cNRPNStrip = 99;
constexpr unsigned char cNRPNParameter = 98;
constexpr unsigned char cDataEntry = 6;
constexpr unsigned char cFaderParameter = 0x17;
constexpr unsigned char cControlChangeOnInputs = 0xB0;
// The first input's fader raised from the engine, then off again.
constexpr int cEngineRaisedFaderValue = 100;

class cEngineMIDI
{
public:
    ~cEngineMIDI()
    {
        if (mSocket >= 0)
            ::close(mSocket);
    }
    // A device of its own: what came on the one before is forgotten.
    void Take(int socket)
    {
        if (mSocket >= 0)
            ::close(mSocket);
        mSocket = socket;
        mReceived.clear();
        mParsed = 0;
        mFirstInputFader = -1;
    }
    bool Connected() const { return mSocket >= 0; }

    // Takes in what has come, without waiting; the first input's last fader
    // value the engine sent, -1 before any.
    int FirstInputFader()
    {
        unsigned char bytes[512];
        while (mSocket >= 0)
        {
            pollfd ready{mSocket, POLLIN, 0};
            if (::poll(&ready, 1, 0) <= 0)
                break;
            const ssize_t got = ::recv(mSocket, bytes, sizeof bytes, 0);
            if (got <= 0)
                break;
            mReceived.append(reinterpret_cast<const char*>(bytes), int(got));
        }
        for (; mParsed + 7 <= mReceived.size(); ++mParsed)
        {
            const auto at = [this](int offset) { return static_cast<unsigned char>(mReceived.at(mParsed + offset)); };
            if (at(0) == cControlChangeOnInputs && at(1) == cNRPNStrip && at(2) == 0 && at(3) == cNRPNParameter &&
                at(4) == cFaderParameter && at(5) == cDataEntry)
                mFirstInputFader = at(6);
        }
        return mFirstInputFader;
    }
    bool SendFirstInputFader(int value)
    {
        const unsigned char message[] = {cControlChangeOnInputs,
                                         cNRPNStrip,
                                         0,
                                         cNRPNParameter,
                                         cFaderParameter,
                                         cDataEntry,
                                         static_cast<unsigned char>(value & 0x7F)};
        return mSocket >= 0 && ::send(mSocket, message, sizeof message, MSG_NOSIGNAL) == ssize_t(sizeof message);
    }

private:
    int mSocket = -1;
    QByteArray mReceived;
    int mParsed = 0;
    int mFirstInputFader = -1;
};

// The share of sampled pixels in which two pictures of one size differ.
double ShareChanged(const QImage& one, const QImage& other)
{
    if (one.size() != other.size() || one.isNull())
        return 1;
    int changed = 0;
    int sampled = 0;
    for (int y = 0; y < one.height(); y += 4)
        for (int x = 0; x < one.width(); x += 4, ++sampled)
            changed += one.pixel(x, y) != other.pixel(x, y) ? 1 : 0;
    return double(changed) / sampled;
}

// The help's bubbles and the library's Store New key: a yellow face or frame.
bool Yellow(const QColor& colour)
{
    return colour.red() > 180 && colour.green() > 180 && colour.blue() < 90;
}

// A key lit green: its face past its text.
bool LitGreen(const QImage& screen, QPoint face)
{
    if (!screen.rect().contains(face))
        return false;
    const QColor colour = screen.pixelColor(face);
    return colour.green() > colour.red() + 60 && colour.green() > colour.blue() + 60;
}

bool Shows(const QImage& screen, QPoint place, const QColor& colour)
{
    return !screen.isNull() && screen.rect().contains(place) && ColourProbe::Near(screen.pixelColor(place), colour);
}

// A probe at a point in the touch screen's design units.
bool ShowsAt(const QImage& touchScreen, double scaling, QPoint design, const QColor& colour)
{
    return Shows(touchScreen, QPoint(int(design.x() * scaling), int(design.y() * scaling)), colour);
}

int ColoursIn(const QImage& picture, int bound);
// The pixels of zone whose every channel is above bound.
int BrightPixels(const QImage& picture, const QRect& zone, int bound);

// The home screen, the touch screen's first page once the offline system is
// connected: the North East corner's "Main" tab, the clock's dark face, the
// family's blue logo ring in the middle panel and the home screen's own
// background below the panels, no device row marked; a page of many colours,
// not the black container.
bool HomeShown(const QImage& touchScreen, double scaling)
{
    return ColoursIn(touchScreen, 16) >= 16 && ShowsAt(touchScreen, scaling, cCornerTabProbe, cCornerTabColour) &&
           ShowsAt(touchScreen, scaling, cClockFaceProbe, Qt::black) &&
           ShowsAt(touchScreen, scaling, cLogoRingLeftProbe, cLogoColour) &&
           ShowsAt(touchScreen, scaling, cLogoRingTopProbe, cLogoColour) &&
           ShowsAt(touchScreen, scaling, cHomeBackgroundProbe, cHomeBackgroundColour) &&
           !ShowsAt(touchScreen, scaling, cRackUnitRowProbe, cSelectedRowColour) &&
           !ShowsAt(touchScreen, scaling, cSurfaceRowProbe, cSelectedRowColour);
}

// The number of different colours in a picture, counted up to a bound: a
// screen that shows a page has many; a window still black or one colour
// all over has one.
int BrightPixels(const QImage& picture, const QRect& zone, int bound)
{
    int bright = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
        {
            const QColor colour = picture.pixelColor(x, y);
            bright += std::min({colour.red(), colour.green(), colour.blue()}) > bound ? 1 : 0;
        }
    return bright;
}

int ColoursIn(const QImage& picture, int bound)
{
    QList<QRgb> seen;
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4)
        {
            const QRgb pixel = picture.pixel(x, y);
            if (!seen.contains(pixel))
            {
                seen.append(pixel);
                if (seen.size() >= bound)
                    return bound;
            }
        }
    return seen.size();
}

// The touch screen's place among the program's windows: the window whose
// size is the touch screen's and its panels' at one of the scaling factors;
// empty while there is none.
QRect TouchScreenArea(const QList<QRect>& windows)
{
    for (const QRect& window : windows)
        for (int fiftieths = 25; fiftieths <= 150; ++fiftieths)
        {
            const double scaling = fiftieths / 50.0;
            const int width = static_cast<int>(scaling * cTouchScreenWidth);
            const int height = static_cast<int>(scaling * cTouchScreenHeight);
            const int side = width * cSidePanelWidth / cTouchScreenWidth;
            if (window.width() == width + 2 * side && window.height() >= height && window.height() <= height + 1)
                return QRect(window.x() + side, window.y(), width, height);
        }
    return QRect();
}

// The top of a fader's cap in a column of the screen; -1 when there is none.
int FaderCapTop(const QImage& screen, int x, int top, int bottom)
{
    for (int y = top; y < bottom && y < screen.height(); ++y)
        if (x < screen.width() && ColourProbe::Near(screen.pixelColor(x, y), cFaderCapColour))
            return y;
    return -1;
}

// A tab lit as the one shown: the middle row of its face holds the lit
// colour somewhere beside its text.
bool TabLit(const QImage& touchScreen, const sTab& tab)
{
    const double scaling = touchScreen.height() / double(cTouchScreenHeight);
    const int y = int(tab.mY * scaling);
    for (int x = int((tab.mX - cTabHalfWidth) * scaling); x <= int((tab.mX + cTabHalfWidth) * scaling); ++x)
        if (Shows(touchScreen, QPoint(x, y), cActiveTabColour))
            return true;
    return false;
}

// The last line of a trace that is not empty (a trace ends with a line's
// end).
QString LastLine(const QStringList& trace)
{
    for (auto line = trace.crbegin(); line != trace.crend(); ++line)
        if (!line->isEmpty())
            return *line;
    return QString();
}

// The lines of a list past the first seen, joined; seen is then all.
// A loop writes thousands: the first few tell it, with their count.
std::string NewLines(const QStringList& lines, int& seen)
{
    constexpr int cShown = 12;
    const QStringList added = lines.mid(seen);
    seen = lines.size();
    std::string text = added.mid(0, cShown).join(QLatin1Char('\n')).toStdString();
    if (added.size() > cShown)
        text += "\n... " + std::to_string(added.size()) + " lines in all";
    return text;
}

// A fader taken by its cap (found on the screen as it is now) to a place.
bool DragFaderCap(ProgramProcess::cXvfb& xServer, int x, int top, int bottom, int toY)
{
    const int cap = FaderCapTop(xServer.Screenshot(), x, top, bottom);
    return cap >= 0 && xServer.Drag(QPoint(x, cap + 6), QPoint(x, toY));
}

std::string Describe(const QList<QRect>& windows)
{
    std::string text;
    for (const QRect& window : windows)
        text += " " + std::to_string(window.width()) + " x " + std::to_string(window.height()) + " at " +
                std::to_string(window.x()) + ", " + std::to_string(window.y());
    return text;
}

// One stop of the tour: how the user gets there from the stop before (none
// for the first), and what tells it from the others once it is shown.
struct sStop
{
    const char* mName;
    std::function<bool(ProgramProcess::cXvfb&)> mGo;
    std::function<bool(const QImage& touchScreen)> mShown;
    // What the stop photographs, in screen coordinates: empty for the
    // touch screen.
    QRect mArea = QRect();
};

class ProgramTour : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mDisplay = mXvfb.Start(QLatin1String(cScreen));
        if (mDisplay.isEmpty())
            GTEST_SKIP() << "Xvfb cannot start (scripts/vantor-deps installs it): " << mXvfb.Problem().toStdString();
        ASSERT_TRUE(mProgram.HasHome());
        mProgram.SetPlatform(QStringLiteral("xcb"), mDisplay);
        mProgram.Environment().remove(QStringLiteral("QT_QUICK_BACKEND"));
        mProgram.Environment().insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
        mProgram.SetSetting(QLatin1String(gSettingsKeyWindowedTouchscreen), true);
        // The program reports the texts it shows that do not fit their boxes.
        ASSERT_TRUE(mTextFitDir.isValid());
        mProgram.Environment().insert(QLatin1String(cTextFitSwitch), TextFitFile());
        mProgram.Environment().insert(QLatin1String(cTextFitAskedSwitch), QStringLiteral("1"));
        // Held until the fixture ends, so that no test beside this one is
        // given the port before the program listens on it.
        mMIDIPort = mMIDIPortHeld.Port();
        ASSERT_NE(mMIDIPort, 0);
        mProgram.Environment().insert(QLatin1String(sTCPMidiServerSettings::cPortVariable), QString::number(mMIDIPort));
    }

    // The touch screen's area of the screen as it is now.
    QImage TouchScreen()
    {
        mScreen = mXvfb.Screenshot();
        return mScreen.isNull() ? QImage() : mScreen.copy(mTouchScreen);
    }

    // What the stop photographs as it is now.
    QImage Picture(const sStop& stop)
    {
        if (stop.mArea.isEmpty())
            return TouchScreen();
        mScreen = mXvfb.Screenshot();
        return mScreen.isNull() ? QImage() : mScreen.copy(stop.mArea);
    }

    // Waits, bounded, until the stop shows, and saves its picture.
    ::testing::AssertionResult Visit(const sStop& stop)
    {
        if (stop.mGo && !stop.mGo(mXvfb))
            return ::testing::AssertionFailure() << stop.mName << ": " << mXvfb.Problem().toStdString();
        QImage shown;
        const bool appeared = WaitUntil(
            [&]() {
                shown = Picture(stop);
                return !shown.isNull() && stop.mShown(shown);
            },
            cStopTimeoutMs);
        // Then until two pictures a while apart are the same: what slides or
        // fades in has come to rest, and a GUI thread busy making what comes
        // next (which draws nothing meanwhile) has had the time to show it.
        const auto resting = [this, &stop](const QImage& picture) {
            return stop.mArea.isEmpty() ? Resting(picture) : picture;
        };
        const auto settle = [&]() {
            QImage before = resting(shown);
            QElapsedTimer sinceBefore;
            sinceBefore.start();
            return WaitUntil(
                [&]() {
                    const QImage now = Picture(stop);
                    if (now.isNull() || !stop.mShown(now))
                        return false;
                    shown = now;
                    if (!sinceBefore.hasExpired(cRestMs))
                        return false;
                    const QImage still = resting(now);
                    const bool same = still == before;
                    before = still;
                    sinceBefore.start();
                    return same;
                },
                cStopTimeoutMs);
        };
        bool settled = appeared && settle();
        // The text check is made on the GUI thread once it has done what it
        // was given before the ask: a page it was still making (drawing
        // nothing meanwhile, so that the screen looked at rest) is made by
        // then. The picture is taken once the screen is still again after it.
        if (settled)
        {
            NoteTextFit(stop.mName);
            settled = settle();
        }
        if (!settled)
        {
            if (!shown.isNull())
                Gallery::Save(shown, mGallery, QStringLiteral("Failed_") + QLatin1String(stop.mName));
            // And the whole screen, side panels and main window included.
            if (!mScreen.isNull())
                Gallery::Save(mScreen, mGallery,
                              QStringLiteral("Failed_") + QLatin1String(stop.mName) + QStringLiteral("_Screen"));
            return ::testing::AssertionFailure()
                   << stop.mName << (appeared ? " did not come to rest" : " did not appear") << " within "
                   << cStopTimeoutMs << " ms";
        }
        mLastStop = shown;
        if (!Gallery::Save(shown, mGallery, QLatin1String(stop.mName)))
            return ::testing::AssertionFailure() << stop.mName << ": its picture has no content";
        return ::testing::AssertionSuccess();
    }

    // The program's report of the texts that do not fit on the stop just
    // reached: the result of its first check made after the stop came to
    // rest; of its lines, those kept (all, given none); none where no check
    // came.
    void NoteTextFit(const std::string& stop, const std::function<bool(const QString&)>& kept = nullptr)
    {
        const auto read = [this](QStringList& misfits) -> qint64 {
            QFile file(TextFitFile());
            if (!file.open(QIODevice::ReadOnly))
                return 0;
            misfits = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            if (misfits.isEmpty() || !misfits.first().startsWith(QLatin1String(cTextFitCheckLine)))
                return 0;
            return misfits.takeFirst().mid(int(std::strlen(cTextFitCheckLine))).toLongLong();
        };
        QStringList misfits;
        const qint64 before = read(misfits);
        QFile ask(TextFitFile() + QLatin1String(cTextFitAskSuffix));
        EXPECT_TRUE(ask.open(QIODevice::WriteOnly)) << stop << ": the text-fit check could not be asked for";
        ask.close();
        // Read again no more often than a check takes.
        QElapsedTimer sinceRead;
        sinceRead.start();
        const bool checked = WaitUntil(
            [&]() {
                if (!sinceRead.hasExpired(cTextFitLookMs))
                    return false;
                sinceRead.start();
                return read(misfits) > before;
            },
            cTextFitWaitMs);
        EXPECT_TRUE(checked) << stop << ": the program made no text-fit check within " << cTextFitWaitMs << " ms";
        // Without a check of its own the file still holds the one before,
        // made on another stop (with help's bubbles over the page, say):
        // its lines say nothing of this one.
        if (!checked)
            misfits.clear();
        if (kept)
            misfits.erase(std::remove_if(misfits.begin(), misfits.end(),
                                         [&kept](const QString& misfit) { return !kept(misfit); }),
                          misfits.end());
        mTextMisfits.emplace_back(stop, misfits);
    }
    QString TextFitFile() const { return mTextFitDir.filePath(QStringLiteral("text-fit.txt")); }

    // The texts that do not fit, are drawn too small or too faint, stop by
    // stop, and how many of each in all (each line of the program's report
    // names what is wrong with its text first): none may fit badly, be drawn
    // too small or too faint, at either scaling.
    void TearDown() override
    {
        if (mTextMisfits.empty())
            return;
        const QStringList faults = {QStringLiteral("fit"), QStringLiteral("size"), QStringLiteral("contrast")};
        const QStringList counted = {QStringLiteral("texts that do not fit"), QStringLiteral("texts too small"),
                                     QStringLiteral("texts too faint")};
        std::vector<QStringList> all(faults.size());
        for (const auto& stop : mTextMisfits)
        {
            if (stop.second.isEmpty())
                continue;
            std::cout << stop.first << ": texts not shown whole or legibly: " << stop.second.size() << "\n";
            for (const QString& misfit : stop.second)
            {
                std::cout << "  " << misfit.toStdString() << "\n";
                const int fault = std::max(0, int(faults.indexOf(misfit.section(QLatin1Char(' '), 0, 0))));
                if (!all[fault].contains(misfit))
                    all[fault] << misfit;
            }
        }
        const std::string scale = mScaleName.isEmpty() ? "the default scale" : mScaleName.toStdString();
        for (int f = 0; f < faults.size(); ++f)
        {
            std::cout << counted[f].toStdString() << " at " << scale << ": " << all[f].size() << std::endl;
            RecordProperty(QString(counted[f]).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString(),
                           int(all[f].size()));
            EXPECT_TRUE(all[f].isEmpty())
                << counted[f].toStdString() << ": " << all[f].size() << ", the first: " << all[f].first().toStdString();
        }
    }

    // The whole screen without the touch screen's clock, where the touch
    // screen is.
    QImage WithoutClock(const QImage& screen) const
    {
        if (screen.isNull() || mTouchScreen.isEmpty())
            return screen;
        QImage resting = screen.copy();
        QPainter painter(&resting);
        painter.fillRect(DesignRect(cClockArea).translated(mTouchScreen.topLeft()).adjusted(0, 0, 1, 1), Qt::black);
        return resting;
    }

    // The touch screen's picture, or its window's (the touch screen right of
    // its left panel), without what changes by itself.
    QImage Resting(const QImage& touchScreen) const
    {
        QImage resting = touchScreen.copy();
        const double scaling = touchScreen.height() / double(cTouchScreenHeight);
        const int left = (touchScreen.width() - int(cTouchScreenWidth * scaling)) / 2;
        QPainter painter(&resting);
        painter.fillRect(QRect(left + int(cClockArea.x() * scaling), int(cClockArea.y() * scaling),
                               int(cClockArea.width() * scaling) + 1, int(cClockArea.height() * scaling) + 1),
                         Qt::black);
        // And an open keyboard's text line, whose cursor blinks.
        for (const sKeyboard* keyboard : {&cShortNameKeyboard, &cChannelNameKeyboard})
        {
            const QPoint field = keyboard->mField;
            if (Shows(touchScreen, QPoint(left + int(field.x() * scaling), int(field.y() * scaling)),
                      cKeyboardFieldColour))
                painter.fillRect(QRect(left, int((field.y() - cKeyboardLineHalfHeight) * scaling),
                                       int(cTouchScreenWidth * scaling) + 1,
                                       int(2 * cKeyboardLineHalfHeight * scaling) + 1),
                                 Qt::black);
        }
        return resting;
    }

    // The program started as a user starts it, its windows shown: the touch
    // screen's window moved to the screen's bottom right, out of the
    // on-screen surface's way, and a MIDI device joined to the engine's MIDI
    // over TCP, as a user plugs one in.
    ::testing::AssertionResult StartOnScreen()
    {
        if (!mProgram.StartAndWaitUntilBuilt())
            return ::testing::AssertionFailure() << "the program did not build its system:\n"
                                                 << mProgram.Trace().join(QLatin1Char('\n')).toStdString() << "\n"
                                                 << mProgram.ErrorOutput().toStdString();
        const ::testing::AssertionResult placed = PlaceTouchScreen();
        if (!placed)
            return placed;
        // The main window shows its scene above the touch screen's window.
        if (!WaitUntil(
                [&]() {
                    mScreen = mXvfb.Screenshot();
                    return Shows(mScreen, cTabBarProbe, cTabBarColour);
                },
                cWindowTimeoutMs))
        {
            Gallery::Save(mScreen, mGallery, QStringLiteral("Failed_Start"));
            return ::testing::AssertionFailure() << "the main window never showed its tab bar";
        }
        QString midiProblem;
        if (!WaitUntil(
                [&]() {
                    mMIDI.Take(mProgram.ConnectToItsLoopback(mMIDIPort, &midiProblem));
                    return mMIDI.Connected();
                },
                cWindowTimeoutMs))
            return ::testing::AssertionFailure()
                   << "no MIDI over TCP on port " << mMIDIPort << ": " << midiProblem.toStdString();
        return ::testing::AssertionSuccess();
    }

    // The touch screen's window found among the program's windows and, where
    // it is not there yet, moved to the screen's bottom right; the main
    // window at the screen's top left, where a start again may have put it
    // lower.
    ::testing::AssertionResult PlaceTouchScreen()
    {
        QList<QRect> windows;
        if (!WaitUntil(
                [&]() {
                    windows = mXvfb.FindWindows(QLatin1String(cProgramWindowClass));
                    mTouchScreen = TouchScreenArea(windows);
                    return !mTouchScreen.isEmpty();
                },
                cWindowTimeoutMs))
            return ::testing::AssertionFailure()
                   << "no touch-screen window among the program's windows:" << Describe(windows) << " "
                   << mXvfb.Problem().toStdString();
        const auto placeOf = [](const QRect& window) {
            return TouchScreenArea({window}).isEmpty()
                       ? QPoint(0, 0)
                       : QPoint(cScreenSize.width() - window.width(), cScreenSize.height() - window.height());
        };
        // A window that the program itself moves or sizes between a look and
        // the move is not where it was seen: it is looked for again.
        if (!WaitUntil(
                [&]() {
                    windows = mXvfb.FindWindows(QLatin1String(cProgramWindowClass));
                    mTouchScreen = TouchScreenArea(windows);
                    bool placed = !mTouchScreen.isEmpty();
                    for (const QRect& window : windows)
                        if (window.topLeft() != placeOf(window))
                        {
                            mXvfb.MoveWindow(QLatin1String(cProgramWindowClass), window, placeOf(window));
                            placed = false;
                        }
                    return placed;
                },
                cWindowTimeoutMs))
            return ::testing::AssertionFailure() << "the program's windows did not move:" << Describe(windows) << " "
                                                 << mXvfb.Problem().toStdString();
        return ::testing::AssertionSuccess();
    }

    double Scaling() const { return mTouchScreen.height() / double(cTouchScreenHeight); }
    // A point and a rectangle of the touch screen's design units in its
    // picture, and a point on the screen.
    QPoint InPicture(QPoint design) const { return QPoint(int(design.x() * Scaling()), int(design.y() * Scaling())); }
    QRect DesignRect(const QRect& design) const
    {
        return QRect(InPicture(design.topLeft()),
                     QSize(int(design.width() * Scaling()), int(design.height() * Scaling())));
    }
    QPoint OnScreen(QPoint design) const { return mTouchScreen.topLeft() + InPicture(design); }
    // A tap of the touch screen at a point in its design units.
    bool Tap(QPoint design) { return mXvfb.Click(OnScreen(design)); }

    // A screen-select key right of the touch screen: its place on the
    // screen at a design-unit x within the right panel.
    // A point of the key: x across the panel, down a share of its height.
    QPoint ModeKeyAt(eModeKey key, double x, double down = 0.5) const
    {
        const double y = cModeKeyTop + key * cModeKeyHeight * 4 / 3 + cModeKeyHeight * down;
        return mTouchScreen.topLeft() + QPoint(int((cTouchScreenWidth + x) * Scaling()), int(y * Scaling()));
    }
    bool KeyLit(const QImage& screen, eModeKey key) const
    {
        return LitGreen(screen, ModeKeyAt(key, cModeKeyFaceX, cModeKeyFaceDown));
    }
    bool AnyModeKeyLit(const QImage& screen) const
    {
        for (int key = eMetersKey; key <= eProcessingKey; ++key)
            if (KeyLit(screen, eModeKey(key)))
                return true;
        return false;
    }
    // A key of the left panel, at a point of it as for the screen-select keys.
    QPoint PanelKeyAt(ePanelKey key, double x, double down = 0.5) const
    {
        const double y = cModeKeyTop + key * cModeKeyHeight * 4 / 3 + cModeKeyHeight * down;
        return mTouchScreen.topLeft() + QPoint(int(x * Scaling()), int(y * Scaling()));
    }
    bool PanelKeyLit(const QImage& screen, ePanelKey key) const
    {
        return LitGreen(screen, PanelKeyAt(key, cPanelKeyFaceX, cModeKeyFaceDown));
    }
    // A latching key of the left panel pressed to turn it on or off, until
    // what that shows (the key's own light aside). The program may take a
    // press and undo it (a library asked for before its form has shown,
    // help hidden as a start shows its first screens): the key is pressed
    // again as PressUntilShown does, once its light too is as before.
    ::testing::AssertionResult PressPanelKey(const std::string& journey, const std::string& step, ePanelKey key,
                                             bool on, const std::function<bool()>& shown)
    {
        return PressUntilShown(
            journey, step, [&]() { return mXvfb.Hold(PanelKeyAt(key, cPanelKeyX), cKeyHoldMs); },
            [&]() { return PanelKeyLit(mScreen, key) != on; }, shown);
    }
    // A press of a toggle until what it shows. Pressed again, a bounded
    // number of times, only once it has stayed as it was before the press
    // (asBefore), with nothing shown, while the touch screen's window stayed
    // still for as long as a key's LED may take to light, so that a press
    // still on its way through a busy program is not doubled into its
    // opposite. Each press again is counted with the lost presses.
    ::testing::AssertionResult PressUntilShown(const std::string& journey, const std::string& step,
                                               const std::function<bool()>& press,
                                               const std::function<bool()>& asBefore,
                                               const std::function<bool()>& shown)
    {
        QImage still;
        QElapsedTimer unchanged;
        int presses = 1;
        return Step(journey, step.c_str(), press, [&]() {
            if (shown())
                return true;
            const QImage now = Resting(TouchScreenWindowShown());
            if (!asBefore() || now != still || !unchanged.isValid())
            {
                still = now;
                unchanged.start();
                return false;
            }
            if (unchanged.elapsed() < cKeyLitTimeoutMs || presses >= cKeyPresses)
                return false;
            ++presses;
            ++mLostPresses;
            press();
            unchanged.invalidate();
            return false;
        });
    }
    // A press of the key until its LED lights, waited for as long as its
    // screen: a screen built on its first showing keeps the program busy for
    // a while in a sanitised build, and a press again meanwhile would take it
    // away again.
    bool PressModeKey(eModeKey key)
    {
        return PressUntilLit(
            ModeKeyAt(key, cModeKeyX), [&](const QImage& screen) { return KeyLit(screen, key); }, cStopTimeoutMs);
    }
    // Of the screen-select keys, that key alone lit (green).
    bool OnlyKeyLit(eModeKey key) const
    {
        for (int other = eMetersKey; other <= eProcessingKey; ++other)
            if (KeyLit(mScreen, eModeKey(other)) != (other == key))
                return false;
        return true;
    }
    // The screen a key chose: that key alone lit, and a page in the touch
    // screen's middle, between the east and west zones (not the bare
    // background). Home too is shown under the Processing key, with no
    // channel selected: it is not the Processing key's page.
    bool KeyPageShown(eModeKey key, const QImage& touchScreen) const
    {
        return OnlyKeyLit(key) && ColoursIn(touchScreen.copy(DesignRect(cMiddleArea)), 4) >= 4 &&
               (key != eProcessingKey || !HomeShown(touchScreen, Scaling()));
    }
    // Home, under the Processing key alone lit.
    bool HomeKeyShown(const QImage& touchScreen) const
    {
        return OnlyKeyLit(eProcessingKey) && HomeShown(touchScreen, Scaling());
    }

    // What the program wrote since it was last asked that a user must not
    // meet: a QML warning, an ERROR line or a notification of an internal
    // error, laid at the door of what the test did last.
    void ExpectNoNewFaults(const std::string& during)
    {
        mProgram.ReadOutput();
        const std::string warnings = NewLines(mProgram.QmlWarnings(), mWarningsSeen);
        EXPECT_TRUE(warnings.empty()) << during << ": " << warnings;
        const std::string errors = NewLines(mProgram.Errors(), mErrorsSeen);
        EXPECT_TRUE(errors.empty()) << during << ": " << errors;
        const std::string internal = NewLines(
            mProgram.Trace().filter(QLatin1String(cInternalErrorText), Qt::CaseInsensitive), mInternalErrorsSeen);
        EXPECT_TRUE(internal.empty()) << during << ": " << internal;
    }

    // Nothing pressed after what the test did: the program comes to rest
    // within a bound, and writes no fault meanwhile.
    void ExpectQuietWhileIdle(const std::string& after)
    {
        const bool watched = mXvfb.WatchDrawing();
        EXPECT_TRUE(watched) << mXvfb.Problem().toStdString();
        // The touch screen's window is drawn again whole (its widgets are
        // composed with OpenGL) each time the home screen's clock turns: a
        // drawing there counts once
        // the window's picture, the clock aside, is no longer as it was when
        // the stretch began. A touch screen inside the main window (none of
        // its own) shows there as a copy, the clock's turns with it, in a
        // place the watch does not know: there what is drawn is left to the
        // lines and the processor's time.
        const bool ownWindow = !TouchScreenArea(mXvfb.FindWindows(QLatin1String(cProgramWindowClass))).isEmpty();
        const int side = mTouchScreen.width() * cSidePanelWidth / cTouchScreenWidth;
        const QRect window = ownWindow ? mTouchScreen.adjusted(-side, -1, side, 1) : QRect(QPoint(0, 0), cScreenSize);
        const auto stillWindow = [this, ownWindow]() {
            if (!ownWindow)
                return QImage();
            mScreen = mXvfb.Screenshot();
            return Resting(TouchScreenWindowShown());
        };
        QImage still = stillWindow();
        mProgram.ReadOutput();
        const int before = mProgram.Trace().size();
        // The stretch being watched: since when, the lines and processor
        // time at its start; and how the one before ended.
        int lines = before;
        double cpuSeconds = mProgram.CPUSeconds();
        QElapsedTimer quiet;
        quiet.start();
        std::string broken = "none was quiet yet";
        const auto again = [&](const std::string& why) {
            broken = why + " after " + std::to_string(quiet.elapsed()) + " ms quiet";
            lines = mProgram.Trace().size();
            cpuSeconds = mProgram.CPUSeconds();
            still = stillWindow();
            quiet.start();
        };
        QElapsedTimer idle;
        idle.start();
        QElapsedTimer sinceLook;
        // A program that ends meanwhile ends the watch.
        const bool rested = WaitUntil(
            [&]() {
                if (sinceLook.isValid() && !sinceLook.hasExpired(cIdleLookMs))
                    return false;
                sinceLook.start();
                mProgram.ReadOutput();
                if (!mProgram.Running())
                    return true;
                const QStringList trace = mProgram.Trace();
                const QRegion drawn = mXvfb.Drawn();
                const QRegion elsewhere = drawn.subtracted(window);
                if (trace.size() != lines)
                    again("a line written (\"" + LastLine(trace).left(160).toStdString() + "\")");
                else if (!elsewhere.isEmpty())
                {
                    const QRect where = elsewhere.boundingRect();
                    again("a drawing at " + std::to_string(where.x()) + ", " + std::to_string(where.y()) + " (" +
                          std::to_string(where.width()) + " x " + std::to_string(where.height()) + ")");
                }
                else if (!drawn.isEmpty() && stillWindow() != still)
                    again("a change in the touch screen's window");
                else if (quiet.elapsed() >= cQuietMs)
                {
                    const double cores = (mProgram.CPUSeconds() - cpuSeconds) * 1000.0 / double(quiet.elapsed());
                    if (cores <= cRestCores)
                        return true;
                    again(QString::number(cores, 'f', 2).toStdString() + " of a core used");
                }
                return false;
            },
            cIdleMs);
        mXvfb.StopWatchingDrawing();
        const int written = mProgram.Trace().size() - before;
        RecordProperty("idle_lines_after_" + after, written);
        RecordProperty("idle_ms_after_" + after, int(idle.elapsed()));
        EXPECT_TRUE(rested) << "idle after " << after << ": not quiet for " << cQuietMs << " ms on end within "
                            << cIdleMs << " ms; the last stretch ended with " << broken << "; " << written
                            << " lines written, the last:\n"
                            << mProgram.Trace()
                                   .mid(std::max(before, mProgram.Trace().size() - 6))
                                   .join(QLatin1Char('\n'))
                                   .toStdString();
        EXPECT_TRUE(mProgram.Running()) << "the program ended by itself after " << after << ": "
                                        << mProgram.Ending().toStdString();
        ExpectNoNewFaults("idle after " + after);
    }

    // A step of a journey: what the user does, then, bounded, what the
    // program shows after it. A step that does not show is photographed for
    // the record.
    ::testing::AssertionResult Step(const std::string& journey, const char* step, const std::function<bool()>& act,
                                    const std::function<bool()>& shown, int timeoutMs = cStopTimeoutMs)
    {
        const std::string name = journey + "_" + step;
        if (act && !act())
            return ::testing::AssertionFailure() << name << ": " << mXvfb.Problem().toStdString();
        // A program that ends meanwhile ends the wait.
        bool ended = false;
        const bool appeared = WaitUntil(
                                  [&]() {
                                      mProgram.ReadOutput();
                                      ended = !mProgram.Running();
                                      mScreen = mXvfb.Screenshot();
                                      return ended || (!mScreen.isNull() && shown());
                                  },
                                  timeoutMs) &&
                              !ended;
        ExpectNoNewFaults(name);
        if (appeared)
            return ::testing::AssertionSuccess();
        if (ended)
            return ::testing::AssertionFailure()
                   << name << ": the program ended by itself: " << mProgram.Ending().toStdString();
        if (!mScreen.isNull())
            Gallery::Save(mScreen, mGallery, QStringLiteral("Failed_%1").arg(QString::fromStdString(name)));
        return ::testing::AssertionFailure() << name << " did not show within " << timeoutMs << " ms";
    }

    // A journey's end: its end state in the gallery (the whole screen: the
    // on-screen surface beside the touch screen), then the idle check.
    void EndJourney(const std::string& journey)
    {
        // Once what the last step set moving (a popup sliding, a page fading
        // in) has come to rest, so that the picture is the journey's end
        // state, not a frame of its way there; one that does not rest within
        // the bound is photographed as it is, and the idle watch tells why.
        const std::function<bool()> still = Still<QImage>(
            [this]() {
                mScreen = mXvfb.Screenshot();
                return WithoutClock(mScreen);
            },
            cJourneyEndRestMs);
        WaitUntil(still, cStopTimeoutMs);
        EXPECT_TRUE(Gallery::Save(mScreen, mGallery, QStringLiteral("Journey%1").arg(QString::fromStdString(journey))));
        RecordProperty("presses_lost", mLostPresses);
        std::cout << journey << ": presses lost and pressed again: " << mLostPresses << std::endl;
        ExpectQuietWhileIdle(journey);
    }

    // The touch screen's picture as the last step saw it, and its window's.
    QImage TouchScreenShown() const { return mScreen.isNull() ? QImage() : mScreen.copy(mTouchScreen); }
    QImage TouchScreenWindowShown() const
    {
        const int side = mTouchScreen.width() * cSidePanelWidth / cTouchScreenWidth;
        return mScreen.isNull() ? QImage() : mScreen.copy(mTouchScreen.adjusted(-side, 0, side, 0));
    }

    // The first input's strip in the enlarged bank, as the last step saw
    // the screen: the top of its fader's cap (-1 when not shown), beside
    // the second input's that stays at the bottom, and its mute key.
    int FirstFader() const
    {
        return FaderCapTop(mScreen, cEnlargedFirstFaderX, cEnlargedFaderTop, cEnlargedFaderBottom);
    }
    bool FirstFaderDown() const
    {
        const int second = FaderCapTop(mScreen, cEnlargedSecondFaderX, cEnlargedFaderTop, cEnlargedFaderBottom);
        return FirstFader() >= 0 && second >= 0 && std::abs(FirstFader() - second) <= 2;
    }
    bool FirstFaderAt(int cap) const { return FirstFader() >= 0 && std::abs(FirstFader() - cap) <= cFaderTolerance; }
    bool FirstMuted() const { return Shows(mScreen, cEnlargedFirstMute, cMuteLitColour); }
    bool FirstStripShown() const
    {
        return FirstFader() >= 0 && (FirstMuted() || Shows(mScreen, cEnlargedFirstMute, cMuteDarkColour));
    }
    bool FirstSelected() const
    {
        if (!mScreen.rect().contains(cEnlargedFirstSel))
            return false;
        const QColor colour = mScreen.pixelColor(cEnlargedFirstSel);
        return colour.green() > colour.red() + 60;
    }
    bool MoveFirstFader(int toY)
    {
        return DragFaderCap(mXvfb, cEnlargedFirstFaderX, cEnlargedFaderTop, cEnlargedFaderBottom, toY);
    }
    bool PressFirstMute() { return mXvfb.Hold(cEnlargedFirstMute, cKeyHoldMs); }
    // The first input selected on the overview row, unless it still is from
    // before: its bank shows enlarged below; the touch screen, which may
    // turn to its processing, has come to rest.
    ::testing::AssertionResult SelectFirstInput(const std::string& journey)
    {
        mScreen = mXvfb.Screenshot();
        if (FirstStripShown() && FirstSelected())
            return ::testing::AssertionSuccess();
        const ::testing::AssertionResult selected = Step(
            journey, "FirstInputSelected", [&]() { return mXvfb.Hold(cInputSel, cKeyHoldMs); },
            [&]() { return FirstStripShown() && FirstSelected(); });
        if (!selected)
            return selected;
        return Step(journey, "TouchScreenAtRest", nullptr, AtRest());
    }
    // Holds once what look gives has been the same at every look for
    // quietMs: what moved (a list gliding, a face fading in, the pointer put
    // back) has come to rest. Each call looks once, so a step's bounded wait
    // makes the looks; a change starts the quiet time again.
    template<typename T>
    static std::function<bool()> Still(std::function<T()> look, qint64 quietMs)
    {
        struct sLooks
        {
            T mLast;
            QElapsedTimer mSince;
        };
        auto looks = std::make_shared<sLooks>();
        return [look, quietMs, looks]() {
            T now = look();
            if (!looks->mSince.isValid() || !(now == looks->mLast))
            {
                looks->mLast = std::move(now);
                looks->mSince.start();
                return false;
            }
            return looks->mSince.elapsed() >= quietMs;
        };
    }
    // Holds once the touch screen and the pointer have stayed as they were
    // for a second, as the step's looks saw them: the program has taken in
    // what it was given.
    std::function<bool()> AtRest()
    {
        constexpr int cRestMs = 1000;
        return Still<std::pair<QImage, QPoint>>(
            [this]() { return std::make_pair(Resting(TouchScreenShown()), mXvfb.Pointer()); }, cRestMs);
    }
    // The first input's fader raised from the bottom, near 0 dB: the top of
    // its cap, or -1.
    int RaiseFirstFader(const std::string& journey)
    {
        int raised = -1;
        const bool shown = Step(
            journey, "FaderRaised", [&]() { return MoveFirstFader(cEnlargedFaderRaisedY); },
            [&]() {
                raised = FirstFader();
                return raised >= 0 && raised < cEnlargedFaderRaisedY + 20 && !FirstFaderDown();
            });
        EXPECT_TRUE(shown) << journey;
        return shown ? raised : -1;
    }
    // A screen chosen by its screen-select key, on one of its tabs (tapped
    // when it is not the one it opens on).
    ::testing::AssertionResult ChooseScreen(const std::string& journey, const char* step, eModeKey key, const sTab& tab)
    {
        const ::testing::AssertionResult chosen = Step(
            journey, step,
            [&]() {
                // The key of the screen held lights once its light has come
                // the whole way to it, which at a start on a loaded machine
                // can be seconds after the screen itself: until some key is
                // lit, no key is known to be dark. A lit key pressed again
                // takes its screen away (Processing's goes home, the
                // channel no longer selected).
                WaitUntil(
                    [&]() {
                        mScreen = mXvfb.Screenshot();
                        return AnyModeKeyLit(mScreen);
                    },
                    cStopTimeoutMs);
                return KeyLit(mScreen, key) || PressModeKey(key);
            },
            [&]() { return KeyPageShown(key, TouchScreenShown()); });
        if (!chosen)
            return chosen;
        return Step(
            journey, tab.mName, [&]() { return TabLit(TouchScreenShown(), tab) || Tap(QPoint(tab.mX, tab.mY)); },
            [&]() { return KeyPageShown(key, TouchScreenShown()) && TabLit(TouchScreenShown(), tab); });
    }

    // The pixels of a zone of a list row, in design units, that differ from
    // the row's background (its commonest colour): text or an icon there.
    int MarksInRow(const QRect& designZone, int rowY) const
    {
        const QImage touchScreen = TouchScreenShown();
        const QRect band =
            DesignRect(QRect(designZone.x(), rowY - cSceneRowHalfHeight, designZone.width(), 2 * cSceneRowHalfHeight));
        QHash<QRgb, int> counts;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                ++counts[touchScreen.pixel(x, y)];
        QRgb background = 0;
        for (auto count = counts.cbegin(); count != counts.cend(); ++count)
            if (count.value() > counts.value(background))
                background = count.key();
        const QRect zone = DesignRect(designZone);
        int marks = 0;
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                marks += ColourProbe::Near(touchScreen.pixelColor(x, y), QColor(background), 40) ? 0 : 1;
        return marks;
    }
    // The pixels of a zone, in design units, brighter than a bound on every
    // channel: light text on a dark face.
    int BrightIn(const QRect& designZone, int bound) const
    {
        return BrightPixels(TouchScreenShown(), DesignRect(designZone), bound);
    }
    bool ShowsInTouchScreen(QPoint design, const QColor& colour) const
    {
        return ShowsAt(TouchScreenShown(), Scaling(), design, colour);
    }
    // A yellow line across a point, in design units: some pixel within a
    // design unit above or below it is yellow.
    bool YellowAcross(QPoint design) const
    {
        const QImage touchScreen = TouchScreenShown();
        const QPoint at = InPicture(design);
        for (int y = at.y() - int(Scaling()) - 1; y <= at.y() + int(Scaling()) + 1; ++y)
            if (touchScreen.rect().contains(at.x(), y) && Yellow(touchScreen.pixelColor(at.x(), y)))
                return true;
        return false;
    }

    // A name typed on an on-screen keyboard, key by key (lower-case letters
    // and digits), then applied.
    bool TypeOnKeyboard(const sKeyboard& keyboard, const QString& text)
    {
        for (const QChar character : text)
        {
            bool typed = false;
            for (const sKeyRow& row : keyboard.mRows)
            {
                const int index = QString::fromLatin1(row.mKeys).indexOf(character);
                if (index < 0)
                    continue;
                typed = Tap(QPoint(int(row.mFirstX + index * row.mPitch), row.mY));
                break;
            }
            if (!typed)
                return false;
        }
        return Tap(keyboard.mApply);
    }
    bool KeyboardOpen(const sKeyboard& keyboard) const
    {
        return ShowsInTouchScreen(keyboard.mField, cKeyboardFieldColour);
    }
    bool PopupAnswerable() const { return PopupShown() && ShowsInTouchScreen(cPopupButtonsProbe, Qt::black); }
    bool ShowRowChosen() const
    {
        const QColor colour = TouchScreenShown().pixelColor(InPicture(cShowRowChosenProbe));
        return colour.blue() > colour.red() + 60;
    }
    // A show's file where the program keeps the user's shows.
    QFileInfo ShowFile(const QString& show) const
    {
        QDirIterator files(mProgram.Home(), {show + QStringLiteral(".tar.gz")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
        {
            const QFileInfo file(files.next());
            if (file.absolutePath().contains(QLatin1String("/Shows/")))
                return file;
        }
        return QFileInfo();
    }
    // The show manager's Store Show, the name typed and the store told and
    // listed; the show's file when it is stored.
    ::testing::AssertionResult StoreShow(const std::string& journey, const QString& show, QFileInfo& stored)
    {
        ::testing::AssertionResult done = Step(
            journey, "StoreShowKeyboard", [&]() { return Tap(cStoreShowKey); },
            [&]() { return KeyboardOpen(cShortNameKeyboard); });
        if (done)
            done = Step(
                journey, "ShowStored", [&]() { return TypeOnKeyboard(cShortNameKeyboard, show); },
                [&]() {
                    stored = ShowFile(show);
                    return stored.exists() && PopupAnswerable();
                },
                cShowStoreTimeoutMs);
        if (done)
            done = Step(
                journey, "StoredToldAndListed", [&]() { return Tap(cPopupOKKey); },
                [&]() { return !PopupShown() && MarksInRow(cShowRowNameZone, cFirstShowRow.y()) >= 20; });
        return done;
    }
    // The show manager's first show chosen and recalled: the recall rebuilds
    // the system, its splash shows, then the surface as the show holds it,
    // which recalled tells.
    ::testing::AssertionResult RecallFirstShow(const std::string& journey, const std::function<bool()>& recalled)
    {
        ::testing::AssertionResult done = Step(
            journey, "ShowChosen", [&]() { return Tap(cFirstShowRow); }, [&]() { return ShowRowChosen(); });
        if (done)
            done = Step(
                journey, "RecallAsked", [&]() { return Tap(cShowRecallKey); }, [&]() { return PopupAnswerable(); });
        if (done)
            done = Step(
                journey, "ShowRecalled", [&]() { return Tap(cPopupYesKey); },
                [&]() {
                    return TouchScreenInPlace() &&
                           !ShowsInTouchScreen(cShowRecallSplashProbe, cShowRecallSplashColour) && recalled() &&
                           !PopupShown();
                },
                ProgramProcess::cStartTimeoutMs);
        return done;
    }
    // The touch screen's window where the tour put it, once the program has
    // made its windows anew.
    bool TouchScreenInPlace()
    {
        const QRect touchScreen = TouchScreenArea(mXvfb.FindWindows(QLatin1String(cProgramWindowClass)));
        return touchScreen == mTouchScreen || (!touchScreen.isEmpty() && PlaceTouchScreen());
    }
    bool PopupShown() const
    {
        for (const QPoint& probe : cPopupProbes)
            if (!ShowsInTouchScreen(probe, cPopupColour))
                return false;
        return true;
    }

    // A picture of part of the screen as the last step saw it.
    QImage ScreenPart(const QRect& area) const { return mScreen.isNull() ? QImage() : mScreen.copy(area); }
    // The meters shown on the meters screen: the bars of the meters' green
    // in its middle (a stereo meter has two), each bar cut into patches by
    // its scale's lines.
    int MeterBars(const QImage& touchScreen) const
    {
        const QRect area = DesignRect(cMiddleArea).intersected(touchScreen.rect());
        const auto green = [&](QPoint at) {
            const QColor colour = touchScreen.pixelColor(at);
            return colour.green() > colour.red() + 20 && colour.green() > colour.blue() + 20;
        };
        std::vector<bool> seen(size_t(area.width() * area.height()), false);
        const auto taken = [&](QPoint at) {
            return seen[size_t((at.y() - area.top()) * area.width() + at.x() - area.left())];
        };
        const auto take = [&](QPoint at) {
            seen[size_t((at.y() - area.top()) * area.width() + at.x() - area.left())] = true;
        };
        std::vector<QRect> patches;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
            {
                if (taken(QPoint(x, y)) || !green(QPoint(x, y)))
                    continue;
                QRect patch(x, y, 1, 1);
                std::vector<QPoint> open{QPoint(x, y)};
                take(QPoint(x, y));
                while (!open.empty())
                {
                    const QPoint at = open.back();
                    open.pop_back();
                    patch |= QRect(at, QSize(1, 1));
                    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                        if (area.contains(at + step) && !taken(at + step) && green(at + step))
                        {
                            take(at + step);
                            open.push_back(at + step);
                        }
                }
                patches.push_back(patch);
            }
        // Patches one above the other, a scale line apart, are one bar.
        const int lineGap = int(cMeterScaleLineGap * Scaling()) + 1;
        int bars = 0;
        std::vector<bool> joined(patches.size(), false);
        for (size_t first = 0; first < patches.size(); ++first)
        {
            if (joined[first])
                continue;
            ++bars;
            QRect bar = patches[first];
            for (bool grew = true; grew;)
            {
                grew = false;
                for (size_t other = first + 1; other < patches.size(); ++other)
                    if (!joined[other] && patches[other].left() <= bar.right() &&
                        patches[other].right() >= bar.left() &&
                        bar.adjusted(0, -lineGap, 0, lineGap).intersects(patches[other]))
                    {
                        joined[other] = true;
                        bar |= patches[other];
                        grew = true;
                    }
            }
        }
        return bars;
    }

    ProgramProcess::cXvfb mXvfb;
    ProgramProcess::cProgram mProgram;
    QString mDisplay;
    // The touch screen's place on the screen.
    QRect mTouchScreen;
    QImage mScreen;
    // The picture of the stop before, at rest.
    QImage mLastStop;
    // A press of a screen-select key at its place on the screen, held as a
    // finger holds it; pressed again, a bounded number of times, while its
    // LED stays dark: a press the program lost is counted and reported, not
    // taken for a screen that did not open.
    bool PressUntilLit(QPoint key, const std::function<bool(const QImage& screen)>& lit,
                       int litTimeoutMs = cKeyLitTimeoutMs)
    {
        for (int press = 0; press < cKeyPresses; ++press)
        {
            if (press > 0)
                ++mLostPresses;
            if (!mXvfb.Hold(key, cKeyHoldMs))
                return false;
            if (WaitUntil([&]() { return lit(mXvfb.Screenshot()); }, litTimeoutMs))
                return true;
        }
        return true;
    }

    // Visits the stops in order, each from the one before; whether each
    // was reached.
    bool VisitAll(const std::vector<sStop>& stops);
    // The screens the tour reaches, from one start to the quit, in two
    // stretches with a watch of the idle program after each: home, the
    // meters, the FX rack, the I/O, the scenes, ganging, routing and the
    // Tarvex's setup pages; then the surface's and the utility's setup
    // pages, the processing of an input, a main and an aux, and the first
    // input's fader.
    void VisitScreens();
    // Help turned on and off on each screen of parts of the help visits, one
    // after the other from one start, each part ending as its own journey:
    // the screens the keys show, the setup groups' further pages, the IP
    // controllers', the surface's and the network's pages, the faces opened
    // from pages, the panels and pages of an input, what other settings
    // show. A few cases, so that each stays a bounded part of the tour's
    // time.
    enum class eHelpVisits
    {
        eScreens,
        eSetupPages,
        eControllerSurfaceAndNetworkPages,
        eFaces,
        ePanelsAndPages,
        eOtherSettings,
        eSurfacePAFL,
        eRTASetup,
        ePopupsAndMIDI,
        eFXFaces,
        eSouthMeters,
        eMoreFXFaces,
        eOtherFXFaces,
        eMixCompressor,
        eIOFullScreen,
        eIOSoundCheckFullScreen
    };
    void HelpOnEachScreen(std::initializer_list<eHelpVisits> walked);
    // The factory FX presets from first up to end (the table's rows), each
    // recalled into the first slot from the library of a start of its own.
    // Two cases, so that each stays a bounded part of the tour's time.
    void RecallFactoryFXPresets(const std::string& journey, std::size_t first, std::size_t end);
    // The touch screen at its native size, its pictures in a gallery of
    // their own.
    void AtTheNativeScale();
    // The touch screen at the scale a screen 768 pixels high gives it, its
    // pictures in a gallery of their own.
    void AtTheSmallScreensScale();
    // The touch screen at a scale (just above one of the fiftieths the
    // program cuts it to), its pictures in the gallery named.
    void AtTheScale(double scaling, const QString& gallery);
    // The program's orderly quit, with no QML warning and no ERROR line
    // past those already seen at the stops.
    void EndTour();

    int mWarningsSeen = 0;
    int mErrorsSeen = 0;
    int mInternalErrorsSeen = 0;

    // Where the pictures go: the gallery of the tour's scaling.
    QString mGallery = QLatin1String(cGallery);
    // The name of the tour's scaling, empty for the default one.
    QString mScaleName;
    QTemporaryDir mTextFitDir;
    // Each stop's texts that do not fit, in the order the stops were made.
    std::vector<std::pair<std::string, QStringList>> mTextMisfits;
    // Presses of screen-select keys that lit no LED and were pressed again.
    int mLostPresses = 0;
    // The names of the stops made from tables of tabs.
    std::vector<std::string> mStopNames;
    // The engine's MIDI over TCP, on the port the program was given.
    cReservedPort mMIDIPortHeld;
    quint16 mMIDIPort = 0;
    cEngineMIDI mMIDI;
};
} // namespace ProgramTourTest

using namespace ProgramTourTest;

TEST_F(ProgramTour, FromStartThroughTheHomeTheSetupAndTheProcessingScreens_WithoutAWarningAnErrorOrACrash)
{
    VisitScreens();
}

void ProgramTour::VisitScreens()
{
    ASSERT_TRUE(StartOnScreen());

    const double scaling = mTouchScreen.height() / double(cTouchScreenHeight);
    const auto showsAt = [scaling](const QImage& touchScreen, QPoint design, const QColor& colour) {
        return ShowsAt(touchScreen, scaling, design, colour);
    };
    const auto press = [this](QPoint design) { return [this, design](ProgramProcess::cXvfb&) { return Tap(design); }; };
    const auto pressModeKey = [this](eModeKey key) {
        return [this, key](ProgramProcess::cXvfb&) { return PressModeKey(key); };
    };
    const auto keyPageShown = [this](eModeKey key, const QImage& touchScreen) {
        return KeyPageShown(key, touchScreen);
    };
    const auto keyScreenShown = [this, keyPageShown](eModeKey key) {
        return [this, keyPageShown, key](const QImage& touchScreen) {
            return keyPageShown(key, touchScreen) && ShareChanged(touchScreen, mLastStop) > 0.01;
        };
    };
    const auto homeShown = [scaling](const QImage& touchScreen) { return HomeShown(touchScreen, scaling); };
    // A device's status open over the splash, its row alone marked.
    const auto statusShown = [&showsAt](QPoint marked, QPoint other) {
        return [&showsAt, marked, other](const QImage& touchScreen) {
            return showsAt(touchScreen, cCornerTabProbe, cCornerTabColour) &&
                   showsAt(touchScreen, cHomeBackgroundProbe, cHomeBackgroundColour) &&
                   !showsAt(touchScreen, cLogoRingLeftProbe, cLogoColour) &&
                   !showsAt(touchScreen, cLogoRingTopProbe, cLogoColour) &&
                   showsAt(touchScreen, marked, cSelectedRowColour) && !showsAt(touchScreen, other, cSelectedRowColour);
        };
    };
    const auto designRect = [this](const QRect& design) { return DesignRect(design); };
    const auto tabLit = [](const QImage& touchScreen, const sTab& tab) { return TabLit(touchScreen, tab); };
    // The screen a key chose, the tab shown on it (and the group the tab
    // belongs to, where it is a setup page's second row).
    const auto tabShown = [&keyScreenShown, &tabLit](eModeKey key, const sTab& tab, const sTab* group = nullptr) {
        return [&keyScreenShown, &tabLit, key, tab, group](const QImage& touchScreen) {
            return keyScreenShown(key)(touchScreen) && tabLit(touchScreen, tab) &&
                   (!group || tabLit(touchScreen, *group));
        };
    };
    // The processing screen of a channel of one type, on one of its tabs:
    // the channel's name in its type's colour, and the zones around it (the
    // south's EQ bands, the east's dynamics; the west's preamp for an
    // input).
    enum eChannelType
    {
        eInputChannel,
        eMainChannel,
        eAuxChannel
    };
    const auto namedInTypeColour = [scaling](const QImage& touchScreen, eChannelType type) {
        const QPoint probe(int(cChannelNameProbe.x() * scaling), int(cChannelNameProbe.y() * scaling));
        if (!touchScreen.rect().contains(probe))
            return false;
        const QColor colour = touchScreen.pixelColor(probe);
        switch (type)
        {
        case eInputChannel: // green
            return colour.green() > colour.red() + 60 && colour.green() > colour.blue() + 40;
        case eMainChannel: // yellow
            return colour.red() > colour.blue() + 60 && colour.green() > colour.blue() + 60;
        case eAuxChannel: // cyan
            return colour.green() > colour.red() + 60 && colour.blue() > colour.red() + 60;
        }
        return false;
    };
    const auto processingShown = [&](eChannelType type, const sTab& tab) {
        return [&, type, tab](const QImage& touchScreen) {
            return tabShown(eProcessingKey, tab)(touchScreen) && namedInTypeColour(touchScreen, type) &&
                   showsAt(touchScreen, cSouthFirstBandProbe, cSouthFirstBandColour) &&
                   ColoursIn(touchScreen.copy(designRect(cEastZone)), 4) >= 4 &&
                   (type != eInputChannel || ColoursIn(touchScreen.copy(designRect(cWestZone)), 4) >= 4);
        };
    };
    // A key of the on-screen surface, at its place on the screen.
    const auto holdOnScreen = [](QPoint place) {
        return [place](ProgramProcess::cXvfb& xServer) { return xServer.Hold(place, cKeyHoldMs); };
    };
    // The first input's fader in the enlarged bank and in the overview row,
    // each beside the second input's, which stays at the bottom.
    const auto enlargedFaders = [this]() {
        return std::make_pair(FaderCapTop(mScreen, cEnlargedFirstFaderX, cEnlargedFaderTop, cEnlargedFaderBottom),
                              FaderCapTop(mScreen, cEnlargedSecondFaderX, cEnlargedFaderTop, cEnlargedFaderBottom));
    };
    const auto overviewFaders = [this]() {
        return std::make_pair(FaderCapTop(mScreen, cOverviewFirstFaderX, cOverviewFaderTop, cOverviewFaderBottom),
                              FaderCapTop(mScreen, cOverviewSecondFaderX, cOverviewFaderTop, cOverviewFaderBottom));
    };
    const auto dragFader = [](int x, int top, int bottom, int toY) {
        return [x, top, bottom, toY](ProgramProcess::cXvfb& xServer) {
            return DragFaderCap(xServer, x, top, bottom, toY);
        };
    };

    std::vector<sStop> stops = {
        {"Home", nullptr, homeShown},
        // The home screen's system status: the rack unit's, the surface's
        // (straight from the other), and closed again by its own row.
        {"HomeRackUnitStatus", press(cRackUnitRow), statusShown(cRackUnitRowProbe, cSurfaceRowProbe)},
        {"HomeSurfaceStatus", press(cSurfaceRow), statusShown(cSurfaceRowProbe, cRackUnitRowProbe)},
        {"HomeStatusClosed", press(cSurfaceRow), homeShown},
    };
    // The screens of the screen-select keys right of the touch screen, each
    // from the one before, each on its first tab and then on its others from
    // its top row; the setup pages' top rows choose their groups.
    const auto screenTabs = [&](const char* page, eModeKey key, const sTab* tabs, int count) {
        for (int tab = 0; tab < count; ++tab)
        {
            if (tab == 0)
                stops.push_back({page, pressModeKey(key), tabShown(key, tabs[0])});
            else
            {
                // The names live as long as the stops: they are kept below.
                mStopNames.push_back(std::string(page) + tabs[tab].mName);
                stops.push_back({nullptr, press(QPoint(tabs[tab].mX, tabs[tab].mY)), tabShown(key, tabs[tab])});
            }
            for (const sSubTabs& group : cSetupSubTabs)
            {
                if (group.mGroup != &tabs[tab])
                    continue;
                // Told by its lit face, its group's, and the sub-tab before
                // it dark: a mute group's form differs from the last in its
                // name only.
                sTab before = {nullptr, group.mOpensOnX, cSubTabY};
                for (const sTab& subTab : group.mTabs)
                {
                    mStopNames.push_back(std::string(page) + tabs[tab].mName + subTab.mName);
                    const sTab* inGroup = &tabs[tab];
                    stops.push_back({nullptr, press(QPoint(subTab.mX, subTab.mY)),
                                     [&keyPageShown, &tabLit, key, subTab, inGroup, before](const QImage& touchScreen) {
                                         return keyPageShown(key, touchScreen) && tabLit(touchScreen, subTab) &&
                                                tabLit(touchScreen, *inGroup) && !tabLit(touchScreen, before);
                                     }});
                    before = subTab;
                }
            }
        }
    };
    screenTabs("Meters", eMetersKey, cMetersTabs, int(std::size(cMetersTabs)));
    stops.push_back({"FX", pressModeKey(eFXKey), keyScreenShown(eFXKey)});
    // Its library of FX types, the first of them marked.
    stops.push_back({"FXLibrary", press(cFXLibraryKey), [&](const QImage& touchScreen) {
                         return keyScreenShown(eFXKey)(touchScreen) && tabLit(touchScreen, cFXLibraryFirstType);
                     }});
    // The libraries' other view: the class list with "Reverbs" makes way for
    // the user's and the USB drive's list (empty on a fresh machine).
    stops.push_back({"FXLibraryUserUSB", press(cFXLibraryUserUSBKey), [&](const QImage& touchScreen) {
                         return keyScreenShown(eFXKey)(touchScreen) && !tabLit(touchScreen, cFXLibraryFirstType) &&
                                showsAt(touchScreen, cFXLibraryListProbe, Qt::black);
                     }});
    // The unit's back panel, the library closed; then its front panel again.
    const auto fxLibraryClosed = [&](const QImage& touchScreen) {
        return keyScreenShown(eFXKey)(touchScreen) && !showsAt(touchScreen, cFXLibraryListProbe, Qt::black);
    };
    stops.push_back({"FXBackPanel", press(cFXBackPanelKey), fxLibraryClosed});
    stops.push_back({"FXFrontPanel", press(cFXFrontPanelKey), fxLibraryClosed});
    // The I/O screen, built ahead, makes the cells of its patch grid as its
    // first frame polishes them; a GUI thread busy making them draws
    // nothing new, so the page looks at rest without its grid until it is
    // made: its first stop waits for the grid.
    const std::size_t ioFirst = stops.size();
    screenTabs("IO", eIOKey, cIOTabs, int(std::size(cIOTabs)));
    {
        const auto ioShown = stops[ioFirst].mShown;
        stops[ioFirst].mShown = [ioShown, designRect](const QImage& touchScreen) {
            return ioShown(touchScreen) &&
                   BrightPixels(touchScreen, designRect(cIOPatchGridArea), 150) >= cIOPatchGridBrightPixels;
        };
    }
    screenTabs("Scenes", eScenesKey, cScenesTabs, int(std::size(cScenesTabs)));
    // The global safes' matrix is made when its tab first shows; a GUI thread
    // busy making it draws nothing new, so the page looks at rest, empty,
    // until it is made: the stop waits for the matrix's white row and column
    // names (the empty page's shaded ground alone has many colours, none
    // of them bright).
    {
        const auto globalSafesTabShown = stops.back().mShown;
        stops.back().mShown = [globalSafesTabShown, designRect](const QImage& touchScreen) {
            return globalSafesTabShown(touchScreen) &&
                   BrightPixels(touchScreen, designRect(cGlobalSafesMatrixArea), 200) >= 500;
        };
    }
    stops.push_back({"Ganging", pressModeKey(eGangingKey), keyScreenShown(eGangingKey)});
    stops.push_back({"Routing", pressModeKey(eRoutingKey), keyScreenShown(eRoutingKey)});
    screenTabs("SetupTarvex", eSetupTarvexKey, cTarvexTabs, int(std::size(cTarvexTabs)));
    // The second stretch starts here.
    const std::size_t secondStretch = stops.size();
    screenTabs("SetupSurface", eSetupSurfaceKey, cSurfaceTabs, int(std::size(cSurfaceTabs)));
    screenTabs("SetupUtility", eSetupUtilityKey, cUtilityTabs, int(std::size(cUtilityTabs)));

    // With no channel selected, the processing key lights and brings back
    // the home screen; a channel selected on the on-screen surface's strips
    // then shows its processing, on its first tab, and its tabs each.
    stops.push_back({"ProcessingWithoutChannel", pressModeKey(eProcessingKey), [&](const QImage& touchScreen) {
                         return HomeKeyShown(touchScreen) && ShareChanged(touchScreen, mLastStop) > 0.01;
                     }});
    const auto processing = [&](const char* channel, QPoint sel, eChannelType type, const sTab* tabs, int count) {
        stops.push_back({channel, holdOnScreen(sel), processingShown(type, tabs[0])});
        if (type == eInputChannel)
        {
            const auto bankShown = stops.back().mShown;
            stops.back().mShown = [bankShown, designRect, scaling](const QImage& touchScreen) {
                return bankShown(touchScreen) &&
                       BrightPixels(touchScreen, designRect(cFirstStripGainReadout),
                                    scaling < cGainReadoutSmallScale ? cGainReadoutLight : cGainReadoutWhite) >=
                           cGainReadoutPixels * scaling * scaling;
            };
        }
        for (int tab = 1; tab < count; ++tab)
        {
            mStopNames.push_back(std::string(channel) + tabs[tab].mName);
            stops.push_back({nullptr, press(QPoint(tabs[tab].mX, tabs[tab].mY)), processingShown(type, tabs[tab])});
        }
    };
    processing("ProcessingInput", cInputSel, eInputChannel, cInputTabs, int(std::size(cInputTabs)));

    // The selected input's fader raised in the enlarged bank: the overview
    // row's fader of the same channel follows; lowered again from there,
    // the enlarged one follows back to the bottom.
    // The engine's "Input Mixer" tells each change of the fader to MIDI: what
    // it sends is the engine's own value. From MIDI the engine moves the
    // fader, and both rows of the on-screen surface follow it.
    const auto raised = [&]() {
        const auto enlarged = enlargedFaders();
        const auto overview = overviewFaders();
        return enlarged.first >= 0 && enlarged.first < enlarged.second - 50 && overview.first >= 0 &&
               overview.first < overview.second - 10;
    };
    const auto lowered = [&]() {
        const auto enlarged = enlargedFaders();
        const auto overview = overviewFaders();
        return enlarged.first >= 0 && std::abs(enlarged.first - enlarged.second) <= 2 && overview.first >= 0 &&
               std::abs(overview.first - overview.second) <= 2;
    };
    const auto sendFader = [this](int value) {
        return [this, value](ProgramProcess::cXvfb&) { return mMIDI.SendFirstInputFader(value); };
    };
    stops.push_back({"FaderFromEnlargedBank",
                     dragFader(cEnlargedFirstFaderX, cEnlargedFaderTop, cEnlargedFaderBottom, cEnlargedFaderRaisedY),
                     [&](const QImage&) { return raised() && mMIDI.FirstInputFader() > cEngineRaisedFaderValue / 2; },
                     cFaderArea});
    stops.push_back({"FaderBackFromOverview",
                     dragFader(cOverviewFirstFaderX, cOverviewFaderTop, cOverviewFaderBottom, cOverviewFaderBottom),
                     [&](const QImage&) { return lowered() && mMIDI.FirstInputFader() == 0; }, cFaderArea});
    stops.push_back(
        {"FaderFromEngine", sendFader(cEngineRaisedFaderValue), [&](const QImage&) { return raised(); }, cFaderArea});
    stops.push_back({"FaderBackFromEngine", sendFader(0), [&](const QImage&) { return lowered(); }, cFaderArea});

    // A main and an aux: the mixes' tabs, shown for the aux.
    processing("ProcessingMain", cMainSel, eMainChannel, cMixTabs, 1);
    processing("ProcessingAux", cAuxSel, eAuxChannel, cMixTabs, int(std::size(cMixTabs)));
    // The routing of the aux selected: its name and type under the title,
    // its source and its sends, at every scale.
    stops.push_back({"RoutingAux", pressModeKey(eRoutingKey), keyScreenShown(eRoutingKey)});

    // The stops built from the tables take their names from the list kept.
    {
        std::size_t named = 0;
        for (sStop& stop : stops)
            if (!stop.mName)
                stop.mName = mStopNames[named++].c_str();
    }
    // The program left alone after the first stretch as after the second,
    // and the second goes on from where the first ended.
    if (VisitAll({stops.begin(), stops.begin() + std::ptrdiff_t(secondStretch)}))
    {
        ExpectQuietWhileIdle("the walk to the Tarvex's setup pages");
        VisitAll({stops.begin() + std::ptrdiff_t(secondStretch), stops.end()});
    }

    EndTour();
}

bool ProgramTour::VisitAll(const std::vector<sStop>& stops)
{
    // Each stop is reached from the one before: the tour ends at the first
    // that does not appear. A warning or an ERROR line is laid at the door
    // of the stop it came with.
    // Asked for (VANTOR_TOUR_RESIDENT set), what the program holds after
    // each stop goes to the log: what each screen adds and keeps.
    const bool noteResident = qEnvironmentVariableIsSet("VANTOR_TOUR_RESIDENT");
    for (const sStop& stop : stops)
    {
        const ::testing::AssertionResult visited = Visit(stop);
        EXPECT_TRUE(visited);
        if (noteResident)
            std::cout << "resident memory after " << stop.mName << ": " << mProgram.ResidentKiB() << " KiB"
                      << std::endl;
        ExpectNoNewFaults(stop.mName);
        if (!visited)
            return false;
    }
    return true;
}

void ProgramTour::EndTour()
{
    // What the program holds after the tour, for the record: right after
    // the last stop, while the screens left last still hold what they give
    // back a while after they go off screen, and once the program has been
    // left alone for the idle watch, as a user's program would stand by
    // then.
    const long lastStopKiB = mProgram.ResidentKiB();
    EXPECT_GT(lastStopKiB, 0) << "the program ended before it was asked to: " << mProgram.Ending().toStdString();
    RecordProperty("resident_KiB_at_last_stop", static_cast<int>(lastStopKiB));
    std::cout << "resident memory right after the last stop: " << lastStopKiB << " KiB" << std::endl;
    RecordProperty("screen_select_presses_lost", mLostPresses);
    std::cout << "screen-select presses lost and pressed again: " << mLostPresses << std::endl;
    ExpectQuietWhileIdle("Tour");
    const long residentKiB = mProgram.ResidentKiB();
    RecordProperty("resident_KiB_after_tour", static_cast<int>(residentKiB));
    std::cout << "resident memory after the tour: " << residentKiB << " KiB" << std::endl;

    const bool quit = mProgram.Quit();
    EXPECT_TRUE(quit) << "it had to be killed";
    EXPECT_EQ(mProgram.ExitCode(), 0) << mProgram.ErrorOutput().toStdString();
    // And none at the end.
    ExpectNoNewFaults("at the quit");
}

// The touch screen inside the main window (not windowed): a thumbnail on the
// on-screen surface's "Main" tab that a tap enlarges over the tab with the
// tab's own screen-select keys beside it; a key chooses a screen; the corner
// shrinks it back to a thumbnail that shows that screen.
TEST_F(ProgramTour, InTheMainWindow_TheThumbnailEnlargesAndTheTabsKeysChooseItsScreens)
{
    mProgram.SetSetting(QLatin1String(gSettingsKeyWindowedTouchscreen), false);
    ASSERT_TRUE(mProgram.StartAndWaitUntilBuilt()) << mProgram.ErrorOutput().toStdString();
    EXPECT_TRUE(WaitUntil(
        [&]() {
            mScreen = mXvfb.Screenshot();
            return Shows(mScreen, cTabBarProbe, cTabBarColour);
        },
        cWindowTimeoutMs))
        << "the main window never showed its tab bar";

    // On the 1920 x 1080 screen: the thumbnail (a quarter of the touch
    // screen's size) and the corner that shrinks the enlarged touch screen
    // back; the enlarged touch screen (at the window's scaling) below the
    // surface's overview row, whole, its bottom 22 above the window's; the
    // "Main" tab's Meters key right of it.
    const QRect thumbnail(1363, 353, 256, 193);
    const QPoint shrinkCorner(1648, 349);
    mTouchScreen = QRect(355, 336, 962, 721);
    const double scaling = mTouchScreen.width() / double(cTouchScreenWidth);
    const QPoint metersKey(1375, 365);
    const QPoint metersKeyFace(1338, 365);
    const auto metersKeyLit = [metersKeyFace](const QImage& screen) {
        if (!screen.rect().contains(metersKeyFace))
            return false;
        const QColor colour = screen.pixelColor(metersKeyFace);
        return colour.green() > colour.red() + 60 && colour.green() > colour.blue() + 60;
    };
    // The dialog's frame, black 2 wide with an accent line outside, around
    // it: the touch screen lies whole within it, its lowest row on the
    // screen.
    const QColor frameAccent(40, 170, 225);
    const auto dialogFramed = [&](const QImage& screen) {
        const int x = mTouchScreen.center().x();
        return mTouchScreen.bottom() + 2 < cScreenSize.height() - 20 &&
               Shows(screen, QPoint(x, mTouchScreen.top() - 1), Qt::black) &&
               Shows(screen, QPoint(x, mTouchScreen.top() - 2), frameAccent) &&
               Shows(screen, QPoint(x, mTouchScreen.bottom() + 1), Qt::black) &&
               Shows(screen, QPoint(x, mTouchScreen.bottom() + 2), frameAccent);
    };
    QImage homeThumbnail;
    const std::vector<sStop> stops = {
        {"MainWindowThumbnail", nullptr,
         [&](const QImage& picture) {
             homeThumbnail = picture;
             return ColoursIn(picture, 12) >= 12 && ShowsAt(picture, 0.25, cHomeBackgroundProbe, cHomeBackgroundColour);
         },
         thumbnail},
        {"MainWindowTouchScreen", [&](ProgramProcess::cXvfb& xServer) { return xServer.Click(thumbnail.center()); },
         [&](const QImage& touchScreen) {
             return HomeShown(touchScreen, scaling) && dialogFramed(mScreen) &&
                    ShowsAt(touchScreen, scaling, cHomeBottomProbe, cHomeBackgroundColour);
         }},
        {"MainWindowMeters", [&](ProgramProcess::cXvfb&) { return PressUntilLit(metersKey, metersKeyLit); },
         [&](const QImage& touchScreen) {
             return metersKeyLit(mScreen) && !HomeShown(touchScreen, scaling) && ColoursIn(touchScreen, 16) >= 16;
         }},
        {"MainWindowThumbnailMeters", [&](ProgramProcess::cXvfb& xServer) { return xServer.Click(shrinkCorner); },
         [&](const QImage& picture) {
             return ColoursIn(picture, 12) >= 12 && ShareChanged(picture, homeThumbnail) > 0.05;
         },
         thumbnail},
    };
    VisitAll(stops);
    EndTour();
}

namespace ProgramTourTest
{
// The main window on a laptop's screen, its tab bar and surface drawn, and
// the mix shown, which comes with the surface's selection after the window:
// the main's, in its yellow in the mix box at the top right, and lit on the
// main strip's Mix key.
bool LaptopWindowShowsTheMix(const QImage& screen)
{
    const QPoint mixBox(1340, 16);
    const QPoint mainStripMixKey(780, 116);
    const QColor mixKeyLit(0, 180, 229);
    return Shows(screen, cTabBarProbe, cTabBarColour) && ColoursIn(screen, 16) >= 16 &&
           Shows(screen, mixBox, cMainNameColour) && Shows(screen, mainStripMixKey, mixKeyLit);
}
} // namespace ProgramTourTest

// The main window on a laptop's screen, 1366 x 768, as a fresh start there
// opens it (the touch screen inside it, as its thumbnail): the on-screen
// surface's strips, meters and keys at that window's size, every text whole
// and readable.
TEST_F(ProgramTour, OnALaptopsScreen_TheMainWindowsSurfaceShowsEveryTextWholeAndReadable)
{
    const QSize laptop(1366, 768);
    mXvfb.Stop();
    mDisplay = mXvfb.Start(QStringLiteral("%1x%2x24").arg(laptop.width()).arg(laptop.height()));
    ASSERT_FALSE(mDisplay.isEmpty()) << mXvfb.Problem().toStdString();
    mProgram.SetPlatform(QStringLiteral("xcb"), mDisplay);
    mProgram.SetSetting(QLatin1String(gSettingsKeyWindowedTouchscreen), false);
    mGallery = QLatin1String(cGallery) + QStringLiteral("Laptop");
    mScaleName = QStringLiteral("the main window at 1366 x 768");
    ASSERT_TRUE(mProgram.StartAndWaitUntilBuilt()) << mProgram.ErrorOutput().toStdString();
    const std::vector<sStop> stops = {
        {"MainWindow", nullptr, LaptopWindowShowsTheMix, QRect(QPoint(0, 0), laptop)},
    };
    VisitAll(stops);
    EndTour();
}

// The main window last shown full screen on a full HD screen, then started
// on a laptop's: it opens over the whole of the laptop's screen, as a fresh
// start there does (the soft keys' down arrow at its bottom right corner
// shows), every text whole and readable, not at the bare minimum size.
TEST_F(ProgramTour, OnALaptopsScreen_AWindowLastShownOnAFullHDScreen_OpensOverTheWholeOfIt)
{
    mProgram.SetSetting(QLatin1String(gSettingsKeyWindowedTouchscreen), false);
    ASSERT_TRUE(mProgram.StartAndWaitUntilBuilt()) << mProgram.ErrorOutput().toStdString();
    ASSERT_TRUE(mProgram.Quit()) << "it had to be killed";
    EXPECT_EQ(mProgram.ExitCode(), 0);
    const QSize laptop(1366, 768);
    mXvfb.Stop();
    mDisplay = mXvfb.Start(QStringLiteral("%1x%2x24").arg(laptop.width()).arg(laptop.height()));
    ASSERT_FALSE(mDisplay.isEmpty()) << mXvfb.Problem().toStdString();
    mProgram.SetPlatform(QStringLiteral("xcb"), mDisplay);
    mGallery = QLatin1String(cGallery) + QStringLiteral("Laptop");
    mScaleName = QStringLiteral("the main window at 1366 x 768, last shown at 1920 x 1080");
    ASSERT_TRUE(mProgram.StartAndWaitUntilBuilt()) << mProgram.ErrorOutput().toStdString();
    const QPoint softKeysDownArrow(1323, 748);
    const QColor arrowColour(40, 170, 225);
    const std::vector<sStop> stops = {
        {"MainWindowLastShownOnAFullHDScreen", nullptr,
         [&](const QImage& screen) {
             return LaptopWindowShowsTheMix(screen) && Shows(screen, softKeysDownArrow, arrowColour);
         },
         QRect(QPoint(0, 0), laptop)},
    };
    VisitAll(stops);
    EndTour();
}

// The journeys a sound engineer walks, each from a fresh start through the
// screens and keys a user presses, each step checked by what the program
// shows after it; each ends with its picture in the gallery and the program
// left alone for a while (no ERROR line, no internal error, no log that
// keeps growing).

// A scene stored with the first input's fader raised; the fader lowered and
// the input muted; the scene recalled: both come back, once. The fader
// lowered again stays down: nothing recalls the scene again.
TEST_F(ProgramTour, Journey_SceneStoredChangedRecalled_BothComeBackOnceAndALaterChangeStays)
{
    const std::string journey = "SceneStoreRecall";
    ASSERT_TRUE(StartOnScreen());
    ASSERT_TRUE(SelectFirstInput(journey));
    const int raised = RaiseFirstFader(journey);
    ASSERT_GE(raised, 0);
    ASSERT_TRUE(ChooseScreen(journey, "ScenesScreen", eScenesKey, cScenesTabs[0]));
    const QPoint selectedProbe(cSceneRowNameZone.right() + 20, cSecondSceneRow.y());
    ASSERT_TRUE(Step(
        journey, "SecondSceneChosen", [&]() { return Tap(cSecondSceneRow); },
        [&]() { return ShowsInTouchScreen(selectedProbe, cSelectedSceneRowColour); }));
    // Stored, the scene takes a name, shown in the name field.
    ASSERT_TRUE(Step(
        journey, "SceneStored", [&]() { return Tap(cSceneStoreKey); },
        [&]() { return BrightIn(cSceneNameField, 200) >= 20; }));
    ASSERT_TRUE(Step(
        journey, "FaderDownAndMuted", [&]() { return MoveFirstFader(cEnlargedFaderBottom) && PressFirstMute(); },
        [&]() { return FirstFaderDown() && FirstMuted(); }));
    // The touch screen's Bank strips show the mute too: the first strip's
    // Mute indicator lit in the mute red.
    ASSERT_TRUE(ChooseScreen(journey, "Processing", eProcessingKey, cInputTabs[0]));
    ASSERT_TRUE(Step(journey, "BankStripMuted", nullptr, [&]() {
        const QImage touchScreen = TouchScreenShown();
        const QRect zone = DesignRect(cBankFirstMuteIndicator);
        int lit = 0;
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                lit += Shows(touchScreen, QPoint(x, y), cMuteLitColour) ? 1 : 0;
        return lit >= 10;
    }));
    EXPECT_TRUE(Gallery::Save(TouchScreenShown(), QLatin1String(cGallery),
                              QStringLiteral("JourneySceneStoreRecall_BankMuted")));
    ASSERT_TRUE(ChooseScreen(journey, "ScenesAgain", eScenesKey, cScenesTabs[0]));
    ASSERT_TRUE(Step(
        journey, "SceneRecalled", [&]() { return Tap(cSceneGoKey); },
        [&]() { return FirstFaderAt(raised) && !FirstMuted(); }));
    ASSERT_TRUE(Step(
        journey, "FaderDownAgain", [&]() { return MoveFirstFader(cEnlargedFaderBottom); },
        [&]() { return FirstFaderDown(); }));
    constexpr int cStaysMs = 5000;
    EXPECT_FALSE(WaitUntil(
        [&]() {
            mScreen = mXvfb.Screenshot();
            return !FirstFaderDown();
        },
        cStaysMs))
        << "the fader left where it was put: its cap at " << FirstFader() << ", the scene's at " << raised;
    // The scene's row: "2)  " and its name, the stored-scene tick at its end.
    EXPECT_TRUE(Step(journey, "SceneRowNamedAndTicked", nullptr, [&]() {
        return MarksInRow(cSceneRowNameZone, cSecondSceneRow.y()) >= 20 &&
               MarksInRow(cSceneRowTickSlot, cSecondSceneRow.y()) >= 20;
    }));
    EndJourney(journey);
}

// Listen lit on the Processing screen's Bank tab: each strip offers its
// places to listen; a touch on the first strip's gate listens there and the
// notice names it; a touch on the notice cancels the listening.
TEST_F(ProgramTour, Journey_ListenOnTheBankStrips_AGateHeardAndCancelledFromTheNotice)
{
    const std::string journey = "BankListen";
    ASSERT_TRUE(StartOnScreen());
    ASSERT_TRUE(SelectFirstInput(journey));
    ASSERT_TRUE(ChooseScreen(journey, "Processing", eProcessingKey, cInputTabs[0]));
    ASSERT_TRUE(Step(journey, "BankAtRest", nullptr, AtRest()));
    const QImage before = Resting(TouchScreenShown());
    const auto zone = [&](const QImage& touchScreen, const QRect& design) {
        return touchScreen.copy(DesignRect(design));
    };
    // The first strip's gate in the listen colour, its orange laid over the
    // curve; faint once heard.
    const auto listenColoured = [&]() {
        const QImage gate = zone(TouchScreenShown(), cBankFirstGatePlace);
        int orange = 0;
        for (int y = 0; y < gate.height(); ++y)
            for (int x = 0; x < gate.width(); ++x)
            {
                const QColor c = gate.pixelColor(x, y);
                orange += c.red() > 180 && c.green() > 110 && c.green() < 200 && c.blue() < 110 ? 1 : 0;
            }
        return orange > gate.width() * gate.height() / 2;
    };
    ASSERT_FALSE(listenColoured());
    ASSERT_TRUE(PressPanelKey(journey, "ListenOn", eListenKey, true, listenColoured));
    ASSERT_TRUE(Step(journey, "ListenOnAtRest", nullptr, AtRest()));
    EXPECT_TRUE(Gallery::Save(TouchScreenShown(), mGallery, QStringLiteral("JourneyBankListen_Offered")));
    const QImage offered = Resting(TouchScreenShown());
    // The notice naming what is heard slides up into the middle of the
    // touch screen's foot; a touch on it cancels the listening.
    // The notice lies where the hint to touch a place showed: the hint goes.
    const QRect notice(402, 702, 220, 66);
    const QImage noticeBefore = zone(before, notice);
    const QImage hint = zone(offered, notice);
    ASSERT_TRUE(Step(
        journey, "GateHeard", [&]() { return Tap(cBankFirstGatePlace.center()); },
        [&]() {
            const QImage now = zone(Resting(TouchScreenShown()), notice);
            return !listenColoured() && ShareChanged(now, noticeBefore) > 0.3 && ShareChanged(now, hint) > 0.02;
        }));
    // The notice's icon pulses on: the strips above it come to rest.
    ASSERT_TRUE(Step(journey, "GateHeardAtRest", nullptr,
                     Still<QImage>([&]() { return zone(Resting(TouchScreenShown()), cMiddleArea); }, 1000)));
    EXPECT_TRUE(Gallery::Save(TouchScreenShown(), mGallery, QStringLiteral("JourneyBankListen_GateHeard")));
    ASSERT_TRUE(Step(
        journey, "Cancelled", [&]() { return Tap(notice.center()); },
        [&]() {
            return !PanelKeyLit(mScreen, eListenKey) && !listenColoured() &&
                   ShareChanged(zone(Resting(TouchScreenShown()), notice), noticeBefore) < 0.02;
        }));
    EndJourney(journey);
}

// A show stored under a new name with the first input's fader raised; the
// input muted after the store; the program quit and started again, the show
// recalled: the fader comes back raised, the mute is gone, the home screen
// names the show, and the show stores again over itself.
TEST_F(ProgramTour, Journey_ShowStoredQuitRestartedRecalled_HoldsWhatWasStoredAndStoresAgain)
{
    const std::string journey = "ShowStoreRecall";
    const QString show = QStringLiteral("tour");
    ASSERT_TRUE(StartOnScreen());
    ASSERT_TRUE(SelectFirstInput(journey));
    const int raised = RaiseFirstFader(journey);
    ASSERT_GE(raised, 0);
    ASSERT_TRUE(ChooseScreen(journey, "ShowManager", eSetupUtilityKey, cUtilityTabs[0]));
    QFileInfo stored;
    ASSERT_TRUE(StoreShow(journey, show, stored));
    const QDateTime firstStore = stored.lastModified();
    ASSERT_TRUE(Step(
        journey, "MutedAfterTheStore", [&]() { return PressFirstMute(); }, [&]() { return FirstMuted(); }));

    const bool quit = mProgram.Quit();
    ASSERT_TRUE(quit) << "it had to be killed";
    EXPECT_EQ(mProgram.ExitCode(), 0);
    ExpectNoNewFaults(journey + "_Quit");
    ASSERT_TRUE(StartOnScreen());

    ASSERT_TRUE(SelectFirstInput(journey));
    ASSERT_TRUE(ChooseScreen(journey, "ShowManagerAgain", eSetupUtilityKey, cUtilityTabs[0]));
    ASSERT_TRUE(RecallFirstShow(journey, [&]() { return FirstFaderAt(raised) && !FirstMuted(); }));
    // The recall ends on the home screen, which names the show: the rebuilt
    // touch screen applies its screen again through the screen keys, which
    // take the Utility key, pressed again so, for Processing. Until the keys'
    // lights have followed, the Utility key may still look lit, which the
    // next step would take for its screen shown. (A press of the main
    // window's Home key here would show nothing new to wait for, and could
    // still be on its way through the surface, half a second loaded, when
    // the next key is pressed: it would take that screen away.)
    EXPECT_TRUE(Step(journey, "LastShowNamed", nullptr,
                     [&]() { return HomeKeyShown(TouchScreenShown()) && BrightIn(cLastShowValue, 140) >= 20; }));

    // Stored again over itself: asked, confirmed, told.
    ASSERT_TRUE(ChooseScreen(journey, "ShowManagerOnceMore", eSetupUtilityKey, cUtilityTabs[0]));
    ASSERT_TRUE(Step(
        journey, "ShowChosenAgain", [&]() { return Tap(cFirstShowRow); }, [&]() { return ShowRowChosen(); }));
    ASSERT_TRUE(Step(
        journey, "OverwriteAsked", [&]() { return Tap(cShowOverwriteKey); }, [&]() { return PopupAnswerable(); }));
    ASSERT_TRUE(Step(
        journey, "ShowStoredAgain", [&]() { return Tap(cPopupYesKey); },
        [&]() {
            stored = ShowFile(show);
            return stored.exists() && stored.lastModified() > firstStore && PopupAnswerable();
        },
        cShowStoreTimeoutMs));
    ASSERT_TRUE(Step(
        journey, "StoredAgainTold", [&]() { return Tap(cPopupOKKey); },
        [&]() { return !PopupShown() && MarksInRow(cShowRowNameZone, cFirstShowRow.y()) >= 20; }));
    EndJourney(journey);
}

// Mute group 1 of the first input, muted, the input muted too, a show stored
// and recalled: the input, unmuted then, still shows on its DCA lamp that
// the group silences it.
TEST_F(ProgramTour, Journey_MuteGroupMutedShowRecalled_AChannelUnmutedThenShowsTheGroupStillMutesIt)
{
    const std::string journey = "MuteGroupShowRecall";
    const auto groupLampLit = [&]() { return Shows(mScreen, cEnlargedFirstDCAMuteLamp, cDCAMuteLampLitColour); };
    ASSERT_TRUE(StartOnScreen());
    ASSERT_TRUE(SelectFirstInput(journey));
    ASSERT_TRUE(ChooseScreen(journey, "MuteGroups", eSetupTarvexKey, cTarvexTabs[3]));
    ASSERT_TRUE(Step(
        journey, "FirstInputInTheGroup", [&]() { return Tap(cMuteGroupFirstInputTile); },
        [&]() { return ShowsInTouchScreen(cMuteGroupFirstInputBar, cMuteGroupMemberColour); }));
    ASSERT_TRUE(Step(
        journey, "GroupMuted", [&]() { return Tap(cMuteGroupMuteKey); },
        [&]() { return groupLampLit() && !FirstMuted(); }));
    ASSERT_TRUE(Step(
        journey, "FirstMuted", [&]() { return PressFirstMute(); }, [&]() { return FirstMuted(); }));
    ASSERT_TRUE(ChooseScreen(journey, "ShowManager", eSetupUtilityKey, cUtilityTabs[0]));
    QFileInfo stored;
    ASSERT_TRUE(StoreShow(journey, QStringLiteral("groups"), stored));
    ASSERT_TRUE(RecallFirstShow(journey, [&]() { return FirstMuted(); }));
    Gallery::Save(mScreen.copy(cFaderArea), QLatin1String(cGallery), QStringLiteral("JourneyMuteGroupRecalled"));
    EXPECT_TRUE(Step(
        journey, "UnmutedTheGroupStillMutes", [&]() { return PressFirstMute(); },
        [&]() { return !FirstMuted() && groupLampLit(); }));
    Gallery::Save(mScreen.copy(cFaderArea), QLatin1String(cGallery),
                  QStringLiteral("JourneyMuteGroupRecalled_Unmuted"));
    // Away from the home screen, whose clock draws every second.
    ASSERT_TRUE(ChooseScreen(journey, "ShowManagerAfter", eSetupUtilityKey, cUtilityTabs[0]));
    EndJourney(journey);
}

// A mixer configuration with more auxes and a stereo group applied from the
// Mixer Config form: the on-screen surface's strips, the meters screen and
// the processing screen follow at once, without a restart; the old one
// applied back, they are as they were.
TEST_F(ProgramTour, Journey_MixerConfigurationApplied_StripsMetersAndProcessingFollowAndComeBack)
{
    const std::string journey = "MixerConfiguration";
    ASSERT_TRUE(StartOnScreen());
    ASSERT_TRUE(SelectFirstInput(journey));
    // What the three show before.
    ASSERT_TRUE(ChooseScreen(journey, "Processing", eProcessingKey, cInputTabs[1]));
    const QImage processingBefore = TouchScreenShown();
    const QImage stripsBefore = ScreenPart(cOverviewMixes);
    ASSERT_TRUE(ChooseScreen(journey, "Meters", eMetersKey, cMetersTabs[2]));
    const QImage metersBefore = TouchScreenShown();
    EXPECT_EQ(MeterBars(metersBefore), cFirstConfigurationMeterBars);
    Gallery::Save(processingBefore, QLatin1String(cGallery),
                  QStringLiteral("JourneyMixerConfiguration_ProcessingBefore"));
    Gallery::Save(metersBefore, QLatin1String(cGallery), QStringLiteral("JourneyMixerConfiguration_MetersBefore"));

    const auto apply = [&](const char* name, int auxDrag, int groupDrag) {
        ASSERT_TRUE(ChooseScreen(journey, name, eSetupTarvexKey, cTarvexTabs[0]));
        ASSERT_TRUE(Step(journey, "Form", nullptr, [&]() { return TabLit(TouchScreenShown(), cMixerConfigTab); }));
        const QPoint aux = OnScreen(cAuxMonoValue);
        const QPoint group = OnScreen(cGroupStereoValue);
        // A value box hides the pointer while it is dragged and puts it back
        // where it was at the press once it has taken the release: the next
        // drag waits until the program is at rest, or the pointer put back
        // moves the other box.
        const auto edit = [&](const char* step, QPoint box, int drag) {
            std::function<bool()> atRest;
            return Step(
                journey, step,
                [&]() {
                    const bool dragged = mXvfb.Drag(box, box - QPoint(0, drag));
                    atRest = AtRest();
                    return dragged;
                },
                [&]() { return BrightIn(cMixerApplyLabel, 200) >= 15 && atRest(); });
        };
        ASSERT_TRUE(edit("AuxesEdited", aux, auxDrag));
        ASSERT_TRUE(edit("GroupsEdited", group, groupDrag));
        ASSERT_TRUE(Step(
            journey, "ApplyAsked", [&]() { return Tap(cMixerApplyKey); }, [&]() { return PopupAnswerable(); }));
        QElapsedTimer applying;
        applying.start();
        ASSERT_TRUE(Step(
            journey, "Applied", [&]() { return Tap(cPopupYesKey); },
            [&]() { return !PopupShown() && BrightIn(cMixerApplyLabel, 200) < 15; }));
        RecordProperty(std::string("mixer_configuration_applied_ms_") + name, int(applying.elapsed()));
        std::cout << name << ": applied in " << applying.elapsed() << " ms" << std::endl;
    };
    // Each of the three against what it showed before the first apply.
    const auto follow = [&](bool changed) {
        const auto same = [](const QImage& now, const QImage& before) { return ShareChanged(now, before) < 0.002; };
        // The mixes' first layer: the main and the first auxes named in
        // their colours, as they were; the second layer's last strip, blank
        // in the first configuration, is the new stereo group's; then the
        // first layer again.
        EXPECT_TRUE(Step(journey, changed ? "StripsFollow" : "StripsBack", nullptr, [&]() {
            return Shows(mScreen, cOverviewMainNameProbe, cMainNameColour) &&
                   Shows(mScreen, cOverviewAuxNameProbe, cAuxNameColour) &&
                   same(ScreenPart(cOverviewMixes), stripsBefore);
        }));
        EXPECT_TRUE(Step(
            journey, changed ? "StereoGroupOnTheSecondLayer" : "NoStereoGroupOnTheSecondLayer",
            [&]() { return mXvfb.Hold(cMixesSecondLayerKey, cKeyHoldMs); },
            [&]() {
                return !Shows(mScreen, cOverviewMainNameProbe, cMainNameColour) &&
                       Shows(mScreen, cOverviewEighthNameProbe, changed ? cStereoGroupNameColour : cBlankNameColour);
            }));
        if (changed)
            EXPECT_TRUE(Gallery::Save(ScreenPart(cOverviewMixes), QLatin1String(cGallery),
                                      QStringLiteral("JourneyMixerConfiguration_SecondLayer")));
        EXPECT_TRUE(Step(
            journey, "FirstLayerAgain", [&]() { return mXvfb.Hold(cMixesFirstLayerKey, cKeyHoldMs); },
            [&]() { return same(ScreenPart(cOverviewMixes), stripsBefore); }));
        // A new configuration leaves no channel selected (the touch screen's
        // holder forgets it): the first input is selected again, as before.
        ASSERT_TRUE(SelectFirstInput(journey));
        // The mix meters: a stereo group's and two more auxes', then as
        // before.
        ASSERT_TRUE(ChooseScreen(journey, changed ? "MetersFollow" : "MetersBack", eMetersKey, cMetersTabs[2]));
        int bars = 0;
        EXPECT_TRUE(Step(journey, "MixMeters", nullptr,
                         [&]() {
                             bars = MeterBars(TouchScreenShown());
                             return changed ? bars == cAppliedConfigurationMeterBars
                                            : same(TouchScreenShown(), metersBefore);
                         }))
            << bars << " meter bars";
        if (changed)
            EXPECT_TRUE(Gallery::Save(TouchScreenShown(), QLatin1String(cGallery),
                                      QStringLiteral("JourneyMixerConfiguration_MetersFollow")));
        // The first input's overview, shown without a restart, as before:
        // more mixes do not change an input's processing (its gate and
        // compressor stay out), their gain-reduction meters with them: no
        // reduction, before an apply as after it.
        ASSERT_TRUE(
            ChooseScreen(journey, changed ? "ProcessingFollows" : "ProcessingBack", eProcessingKey, cInputTabs[1]));
        EXPECT_TRUE(
            Step(journey, "InputOverview", nullptr, [&]() { return same(TouchScreenShown(), processingBefore); }));
    };
    apply("MoreAuxesAndAStereoGroup", cAuxDrag, cGroupDrag);
    if (HasFatalFailure())
        return;
    follow(true);
    if (HasFatalFailure())
        return;
    apply("TheOldOneBack", -cAuxDrag, -cGroupDrag);
    if (HasFatalFailure())
        return;
    follow(false);
    EndJourney(journey);
}

// A channel named on the on-screen keyboard and given a colour, patched to
// another socket; a PEQ stored in the library from it and recalled on
// another channel.
TEST_F(ProgramTour, Journey_ChannelNamedColouredPatched_PEQLibraryStoredAndRecalledOnAnother)
{
    const std::string journey = "ChannelSetup";
    ASSERT_TRUE(StartOnScreen());
    ASSERT_TRUE(SelectFirstInput(journey));
    ASSERT_TRUE(ChooseScreen(journey, "Config", eSetupTarvexKey, cTarvexTabs[0]));
    ASSERT_TRUE(Step(
        journey, "NameColour", [&]() { return Tap(QPoint(cNameColourTab.mX, cNameColourTab.mY)); },
        [&]() { return TabLit(TouchScreenShown(), cNameColourTab); }));
    const QImage nameBefore = ScreenPart(cEnlargedFirstNameBox);
    ASSERT_TRUE(Step(
        journey, "NameKeyboard", [&]() { return Tap(cChannelNameField); },
        [&]() { return KeyboardOpen(cChannelNameKeyboard); }));
    ASSERT_TRUE(Step(
        journey, "Named", [&]() { return TypeOnKeyboard(cChannelNameKeyboard, QStringLiteral("vox")); },
        [&]() {
            return !KeyboardOpen(cChannelNameKeyboard) &&
                   ShareChanged(ScreenPart(cEnlargedFirstNameBox), nameBefore) > 0.02;
        }));
    ASSERT_TRUE(Step(
        journey, "Coloured", [&]() { return Tap(cRedColourKey); },
        [&]() { return Shows(mScreen, cEnlargedFirstNameBoxProbe, cRedStripColour); }));

    ASSERT_TRUE(ChooseScreen(journey, "InputPatch", eIOKey, cIOTabs[1]));
    ASSERT_TRUE(Step(journey, "PatchedToTheFirstSocket", nullptr,
                     [&]() { return ShowsInTouchScreen(cFirstInputFirstSocket, cPatchedCellColour); }));
    ASSERT_TRUE(Step(
        journey, "PatchedToTheThirdSocket", [&]() { return Tap(cFirstInputThirdSocket); },
        [&]() {
            return ShowsInTouchScreen(cFirstInputThirdSocket, cPatchedCellColour) &&
                   ShowsInTouchScreen(cFirstInputFirstSocket, cUnpatchedCellColour);
        }));

    ASSERT_TRUE(ChooseScreen(journey, "PEQ", eProcessingKey, cInputTabs[6]));
    const QPoint gain = OnScreen(cFirstBandGain);
    ASSERT_TRUE(Step(
        journey, "FirstBandRaised", [&]() { return mXvfb.Drag(gain, gain - QPoint(0, cFirstBandGainDrag)); },
        [&]() { return ShowsInTouchScreen(cSouthFirstBandFillProbe, cSouthFirstBandColour); }));
    // Open once its list shows and its Store New key has slid up to where it
    // rests and stays there: a tap while it still moves lands on the dimmed
    // page behind it, which closes it.
    QImage popup;
    ASSERT_TRUE(PressPanelKey(journey, "Library", eLibKey, true, [&]() {
        const QImage now = TouchScreenShown().copy(DesignRect(cLibraryPopup));
        const bool still = now == popup;
        popup = now;
        return PanelKeyLit(mScreen, eLibKey) && ShowsInTouchScreen(cLibraryListProbe, Qt::black) &&
               YellowAcross(cLibraryStoreNewFrameTop) && YellowAcross(cLibraryStoreNewFrameBottom) && still;
    }));
    ASSERT_TRUE(Step(
        journey, "LibraryKeyboard", [&]() { return Tap(cLibraryStoreNewKey); },
        [&]() { return KeyboardOpen(cShortNameKeyboard); }));
    ASSERT_TRUE(Step(
        journey, "LibraryStored", [&]() { return TypeOnKeyboard(cShortNameKeyboard, QStringLiteral("peq")); },
        [&]() { return !KeyboardOpen(cShortNameKeyboard) && ShowsInTouchScreen(cLibraryFirstRow, cActiveTabColour); }));
    // The second input, its PEQ flat, the library still open over it.
    ASSERT_TRUE(Step(
        journey, "SecondInput", [&]() { return mXvfb.Hold(cSecondInputSel, cKeyHoldMs); },
        [&]() {
            return !FirstSelected() && !ShowsInTouchScreen(cSouthFirstBandFillProbe, cSouthFirstBandColour) &&
                   ShowsInTouchScreen(cLibraryFirstRow, cActiveTabColour);
        }));
    ASSERT_TRUE(Step(
        journey, "LibraryRecalled", [&]() { return Tap(cLibraryRecallKey); },
        [&]() { return ShowsInTouchScreen(cSouthFirstBandFillProbe, cSouthFirstBandColour); }));
    EndJourney(journey);
}

// The compressor models with front panels of their own, each recalled from
// the factory library onto the first input's compressor tab on a laptop's
// screen: the 16 VU, the 16T, the Opto and the 76, their panels' words read
// as they are shown there. The library lists its presets by name, the one
// recalled last chosen as it opens (the first at the start).
TEST_F(ProgramTour, AtTheSmallScreensScale_Journey_TheCompressorModelsPanelsRecalledAndRead)
{
    AtTheSmallScreensScale();
    const std::string journey = "CompressorModels";
    ASSERT_TRUE(StartOnScreen());
    ASSERT_TRUE(SelectFirstInput(journey));
    ASSERT_TRUE(ChooseScreen(journey, "Comp", eProcessingKey, cInputTabs[7]));
    // The lit rows' band of the list, in design units down its column: a
    // line of it lit where any point of a short stretch across it is (a
    // preset's name, drawn over the row, covers some of them).
    const auto litAt = [&](int y) {
        for (int dx = -12; dx <= 12; dx += 3)
            if (ShowsInTouchScreen(QPoint(cLibraryFirstRow.x() + dx, y), cActiveTabColour))
                return true;
        return false;
    };
    const auto litRows = [&]() -> std::pair<int, int> {
        int first = 0;
        int last = 0;
        for (int y = cLibraryPopup.top(); y < cLibraryPopup.bottom(); ++y)
            if (litAt(y))
            {
                first = first == 0 ? y : first;
                last = y;
            }
            else if (first != 0)
                break;
        return {first, last};
    };
    const auto libraryOpen = [&]() {
        return PanelKeyLit(mScreen, eLibKey) && YellowAcross(cLibraryStoreNewFrameTop) &&
               YellowAcross(cLibraryStoreNewFrameBottom);
    };
    const QRect page(117, 37, 790, 557);
    const auto pageShown = [&]() { return TouchScreenShown().copy(DesignRect(page)); };
    struct sModel
    {
        const char* mName;
        int mRow;
    };
    // "16 VU", "16T", "Ducker", "Manual Peak", "Manual RMS", "Opto",
    // "Peak Limiter 76".
    const sModel models[] = {{"16VU", 0}, {"16T", 1}, {"Opto", 5}, {"76", 6}};
    // Its needles and meters, and the list, come to rest before they are read.
    constexpr qint64 cPageRestMs = 300;
    constexpr qint64 cRetapMs = 3000;
    int shownRow = 0;
    QImage before = pageShown();
    for (const sModel& model : models)
    {
        const std::string name = model.mName;
        QImage popup;
        ASSERT_TRUE(PressPanelKey(journey, "Library" + name, eLibKey, true, [&]() {
            const QImage now = TouchScreenShown().copy(DesignRect(cLibraryPopup));
            const bool still = now == popup;
            popup = now;
            return libraryOpen() && litRows().first > 0 && still;
        }));
        // The row of the preset recalled last lit (the first at the start);
        // the rows below it taken one by one, each tapped a little below the
        // lit one's end, where the next row stands past the gap between
        // them. The row tapped lights, and the list may glide to show it.
        const QRect list(cLibraryFirstRow.x() - 20, cLibraryPopup.top(), 40, cLibraryPopup.height());
        const auto listShown = [&]() { return TouchScreenShown().copy(DesignRect(list)); };
        for (; shownRow < model.mRow; ++shownRow)
        {
            const std::pair<int, int> lit = litRows();
            const QPoint next(cLibraryFirstRow.x(), int(lit.second + (lit.second - lit.first + 1) * 0.75));
            const std::function<bool()> listStill = Still<QImage>(listShown, cPageRestMs);
            // A tap the list, gliding still, took for the start of a drag is
            // given again once it has come to rest unchanged.
            QElapsedTimer sinceTap;
            sinceTap.start();
            ASSERT_TRUE(Step(
                journey, ("Preset" + name + std::to_string(shownRow + 1)).c_str(), [&]() { return Tap(next); },
                [&]() {
                    if (!listStill())
                        return false;
                    if (litRows() != lit && litRows().first > 0)
                        return true;
                    if (sinceTap.elapsed() > cRetapMs)
                    {
                        Tap(next);
                        sinceTap.restart();
                    }
                    return false;
                }));
        }
        ASSERT_TRUE(Step(
            journey, ("Recalled" + name).c_str(), [&]() { return Tap(cLibraryRecallKey); },
            [&]() { return ShareChanged(pageShown(), before) > 0.02; }));
        ASSERT_TRUE(PressPanelKey(journey, "LibraryClosed" + name, eLibKey, false, [&]() { return !libraryOpen(); }));
        ASSERT_TRUE(Step(journey, ("Rested" + name).c_str(), nullptr, Still<QImage>(pageShown, cPageRestMs)));
        EXPECT_TRUE(Gallery::Save(TouchScreenShown(), mGallery, QStringLiteral("CompModel%1").arg(model.mName)));
        // Every word of the model's panel as it is shown.
        NoteTextFit(journey + "_CompModel" + name);
        before = pageShown();
    }
    EndJourney(journey);
}

// The surface setup page's USB audio recorder and player (the Audio group's
// last sub-tab) and its external screen form (the Config group's second),
// each opened as a user opens it: its tab lit, its group's too, and a form
// of its own in the pane where the sub-tab before it showed another.
TEST_F(ProgramTour, Journey_SurfaceSetup_TheUSBAudioAndExternalScreenPagesOpen)
{
    const std::string journey = "SurfacePages";
    // Below the setup page's sub-tab row, where its forms show.
    const QRect formPane(130, 100, 760, 440);
    const struct
    {
        const sTab* mGroup;
        sTab mTab;
    } pages[] = {
        {&cSurfaceTabs[1], {"USBAudio", 733, cSubTabY}},
        {&cSurfaceTabs[2], cSurfaceExternalScreenTab},
    };
    ASSERT_TRUE(StartOnScreen());
    for (const auto& page : pages)
    {
        ASSERT_TRUE(ChooseScreen(journey, page.mGroup->mName, eSetupSurfaceKey, *page.mGroup));
        const QImage before = TouchScreenShown().copy(DesignRect(formPane));
        const sTab tab = page.mTab;
        const sTab* group = page.mGroup;
        ASSERT_TRUE(Step(
            journey, tab.mName, [&]() { return Tap(QPoint(tab.mX, tab.mY)); },
            [&]() {
                const QImage touchScreen = TouchScreenShown();
                return KeyPageShown(eSetupSurfaceKey, touchScreen) && TabLit(touchScreen, tab) &&
                       TabLit(touchScreen, *group) &&
                       ShareChanged(touchScreen.copy(DesignRect(formPane)), before) > 0.01;
            }));
        EXPECT_TRUE(Gallery::Save(TouchScreenShown(), QLatin1String(cGallery),
                                  QStringLiteral("Journey%1_%2").arg(QString::fromStdString(journey), tab.mName)));
    }

    EndJourney(journey);
}

// The Setup Surface key held on the on-screen surface for a second opens
// the surface setup's Dimmer, as the surface's own key held does.
TEST_F(ProgramTour, Journey_SetupSurfaceKeyHeld_TheDimmerOpens)
{
    const std::string journey = "SetupSurfaceHeld";
    const sTab& control = cSurfaceTabs[0];
    const auto controlTabs = std::find_if(std::begin(cSetupSubTabs), std::end(cSetupSubTabs),
                                          [&](const sSubTabs& tabs) { return tabs.mGroup == &control; });
    ASSERT_NE(controlTabs, std::end(cSetupSubTabs));
    const auto dimmerTab = std::find_if(controlTabs->mTabs.begin(), controlTabs->mTabs.end(),
                                        [](const sTab& tab) { return std::string(tab.mName) == "Dimmer"; });
    ASSERT_NE(dimmerTab, controlTabs->mTabs.end());
    const sTab dimmer = *dimmerTab;
    ASSERT_TRUE(StartOnScreen());
    ASSERT_TRUE(ChooseScreen(journey, control.mName, eSetupSurfaceKey, control));
    ASSERT_FALSE(TabLit(TouchScreenShown(), dimmer));
    const QPoint key = ModeKeyAt(eSetupSurfaceKey, cModeKeyX);
    const ::testing::AssertionResult opened = Step(
        journey, dimmer.mName, [&]() { return mXvfb.Press(key); },
        [&]() {
            const QImage touchScreen = TouchScreenShown();
            return KeyPageShown(eSetupSurfaceKey, touchScreen) && TabLit(touchScreen, control) &&
                   TabLit(touchScreen, dimmer);
        });
    EXPECT_TRUE(mXvfb.Release(key)) << mXvfb.Problem().toStdString();
    ASSERT_TRUE(opened);
    EndJourney(journey);
}

namespace
{
// The FX rack's library, in design units: the class list's rows (the first's
// middle, left of the names; rows 37.2 apart, the presets' list's alike),
// the chosen class's first preset (chosen when its list is built) and Recall.
const QPoint cFXClassRow(272, 176);
constexpr double cFXClassPitch = 37.2;
const QPoint cFXFirstPreset(567, 176);
const QPoint cFXLibraryRecallKey(189, 332);
// Inside the presets' list below its rows, black while the library is open
// (a class holds at most eight presets).
const QPoint cFXPresetListProbe(567, 560);
const int cFXClassListTop = 154;
const int cFXClassListBottom = 586;
// The library's classes, the rows of the class list.
constexpr int cFXClasses = 25;
// Where the class list is dragged up by, to bring its lower classes in.
const QPoint cFXClassListDragFrom(272, 520);
const int cFXClassListDrag = 2 * 37;
// How long the class list, dragged, and the front panel, recalled, stay
// the same before they are taken to be at rest.
constexpr qint64 cFXClassListRestMs = 300;
constexpr qint64 cFXPanelRestMs = 300;
const QPoint cFXLibraryStoreNewKey(189, 543);
// How long a touch on the library key may go unanswered before it is given again.
constexpr qint64 cFXRetouchMs = 8000;
const QPoint cFXLibraryFactoryKey(189, 185);
// The chosen unit's front panel, and the name of its program under the
// first slot's key.
const QRect cFXFrontPanel(117, 150, 790, 272);
const QRect cFXFirstSlotName(124, 101, 90, 25);
// Every factory preset, class by class (the rows of the class list), each by
// its row in its class's list (sorted by name): the echo's repeat rate (a
// pot at the middle of its panel rectangle) is then turned up.
// Each face names its effect, on its panel (in the panel's design units)
// across the top, bottom right where the controls stand along the top (the
// doubler), top left (the reverb's value boxes, the dynamic EQ's graph),
// bottom right (the tape delay's value boxes fill the top) or between the
// rotaries that stand high (the de-esser); the effects without a panel of
// their own show the generic one, which names none. The echo and the chorus name their
// first controls, the echo's input gain above its pot and the chorus's LFO
// select below its switch; the dynamic EQ its first band's release switch
// above it, the multiband compressors their first band's threshold above
// its in switch and meter.
struct sFXPreset
{
    const char* mName;
    int mClassRow;
    int mRow;
    QRect mTitle;
    QRect mFirstLabel;
};
const QRect cFXTopTitle(245, 2, 300, 25);
const QRect cFXReverbTitle(10, 2, 230, 25);
const QRect cFXMultiBandTitle(686, 1, 102, 38);
const QRect cFXNoTitle;
const sFXPreset cFXPresets[] = {
    {"ClassicReverb", 0, 0, cFXReverbTitle, {}},
    {"EMTPlate", 0, 1, cFXReverbTitle, {}},
    {"HallReverb", 0, 2, cFXReverbTitle, {}},
    {"RoomReverb", 0, 3, cFXReverbTitle, {}},
    {"2TapDigitalDelay", 1, 0, cFXTopTitle, {}},
    {"StereoDelay", 1, 1, cFXTopTitle, {}},
    {"TwoTapDelay", 1, 2, cFXNoTitle, {}},
    {"StereoTapDelay", 2, 0, cFXTopTitle, {}},
    {"TapeDelay", 3, 0, cFXNoTitle, {}},
    {"BucketBrigade", 4, 0, cFXTopTitle, {}},
    {"Echo", 5, 0, cFXTopTitle, {119, 143, 90, 16}},
    {"Doubler", 6, 0, {500, 240, 280, 28}, {}},
    {"Chorus", 7, 0, cFXTopTitle, {335, 234, 68, 28}},
    {"Flanger", 8, 0, cFXTopTitle, {}},
    {"Phaser", 9, 0, cFXTopTitle, {}},
    {"Symphonic", 10, 0, cFXTopTitle, {}},
    {"Tremolo", 11, 0, cFXNoTitle, {}},
    {"SubHarmonicSynth", 12, 0, cFXTopTitle, {}},
    {"GatedResonator", 13, 0, cFXNoTitle, {}},
    {"GatedVerb", 13, 1, cFXTopTitle, {}},
    {"PitchDoubler", 14, 0, cFXTopTitle, {}},
    {"VocalShift", 14, 1, cFXTopTitle, {}},
    {"Rotator", 15, 0, cFXTopTitle, {}},
    {"DeEsser", 16, 0, {330, 2, 130, 25}, {}},
    {"DynamicEQ4", 17, 0, {2, 2, 132, 25}, {141, 145, 45, 13}},
    {"3BandComp", 18, 0, cFXMultiBandTitle, {145, 170, 71, 18}},
    {"4BandComp", 19, 0, cFXMultiBandTitle, {106, 170, 71, 18}},
    {"Transient", 20, 0, cFXTopTitle, {}},
    {"DimensionChorus", 21, 0, cFXTopTitle, {}},
    {"Overdrive", 22, 0, cFXNoTitle, {}},
    {"SpeakerMatrix", 23, 0, cFXNoTitle, {}},
    {"EmptyRack", 24, 0, cFXNoTitle, {}},
};
// The second case's first preset: the sub-harmonic synth's, the first of the
// classes below the list's first screenful.
constexpr std::size_t cFXLaterClassesFirstPreset = 17;
// The first preset after the delays' (the bucket brigade's the last).
constexpr std::size_t cFXFirstPresetAfterTheDelays = 10;
const QPoint cEchoRepeatRate(117 + 455, 150 + 184);
constexpr int cEchoRepeatRateSlot = 1;
// The echo preset's repeat rate: half way, 50 steps of 16 above 32768.
constexpr int cFactoryEchoRepeatRate = 32768 + 16 * 50;
constexpr int cEchoProgram = 36;

// The FX library of that name in the user's library file: its FX manager
// status record, empty while there is none.
QByteArray UserFXLibraryRecord(const QString& home, const QString& name)
{
    QDirIterator files(home, {QStringLiteral("Library.dat")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
    {
        const QString path = files.next();
        if (!path.contains(QStringLiteral("/User/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QList<QByteArray> lines = file.readAll().split('\n');
        // "[FX]", the name, the type, the object's label and number, its bytes.
        for (int i = 0; i + 5 < lines.size(); ++i)
        {
            if (lines[i] != "[FX]" || lines[i + 1] != name.toLatin1())
                continue;
            QByteArray record;
            for (const QByteArray& byte : lines[i + 5].split(','))
                if (!byte.isEmpty())
                    record.append(char(byte.toInt(nullptr, 16)));
            return record;
        }
    }
    return QByteArray();
}
int RecordWord(const QByteArray& record, int offset)
{
    return record.size() > offset + 1 ? (UBYTE(record[offset]) << 8) | UBYTE(record[offset + 1]) : -1;
}

// The names' band of the class list, in design units: right of the lit-row
// probe, left of the list's slider.
constexpr int cFXClassNamesLeft = 280;
constexpr int cFXClassNamesRight = 435;
// How far, in design units, the class list's rows moved up from one picture
// of the touch screen to a later one (the list glides to keep the chosen
// row in its middle, and a finger drags it): the move, either way, that
// best lays the later picture's lines over at least two rows' worth of the
// earlier's, each line taken as its count of edges across the names (steps
// of more than cEdge in grey from a pixel to the next: the list's even
// background, which takes its active look at a touch, counts for none), the
// lit lines (styled apart) left out. A move it cannot measure (too little of
// the list in both) is NaN.
// The middle of the lit (chosen) row of the FX library's class list, in
// design units down the column; 0 when none is lit.
double LitClassRowMiddle(const QImage& touchScreen, double scaling)
{
    int firstLit = 0;
    int lastLit = 0;
    for (int y = cFXClassListTop; y < cFXClassListBottom; ++y)
        if (ShowsAt(touchScreen, scaling, QPoint(cFXClassRow.x(), y), cActiveTabColour))
        {
            firstLit = firstLit == 0 ? y : firstLit;
            lastLit = y;
        }
        else if (firstLit != 0)
            break;
    return firstLit == 0 ? 0.0 : (firstLit + lastLit) / 2.0;
}

double ClassListMovedUp(const QImage& before, const QImage& after, double scaling)
{
    constexpr int cEdge = 24;
    const int top = int(cFXClassListTop * scaling);
    const int bottom = int(cFXClassListBottom * scaling);
    const auto lines = [&](const QImage& picture) {
        std::vector<double> edgesOf(std::size_t(bottom - top), -1);
        if (picture.isNull())
            return edgesOf;
        const int probe = int(cFXClassRow.x() * scaling);
        for (int y = top; y < bottom; ++y)
        {
            if (Shows(picture, QPoint(probe, y), cActiveTabColour))
                continue;
            int edges = 0;
            for (int x = int(cFXClassNamesLeft * scaling); x < int(cFXClassNamesRight * scaling); ++x)
                edges += std::abs(qGray(picture.pixel(x + 1, y)) - qGray(picture.pixel(x, y))) > cEdge ? 1 : 0;
            edgesOf[std::size_t(y - top)] = edges;
        }
        return edgesOf;
    };
    const std::vector<double> was = lines(before);
    const std::vector<double> now = lines(after);
    const int fewest = int(2 * cFXClassPitch * scaling);
    const int reach = bottom - top - fewest;
    double best = std::numeric_limits<double>::infinity();
    int bestMove = 0;
    for (int move = -reach; move <= reach; ++move)
    {
        double difference = 0;
        int compared = 0;
        for (int y = 0; y < int(now.size()); ++y)
        {
            const int from = y + move;
            if (from < 0 || from >= int(was.size()) || now[std::size_t(y)] < 0 || was[std::size_t(from)] < 0)
                continue;
            difference += std::abs(now[std::size_t(y)] - was[std::size_t(from)]);
            ++compared;
        }
        if (compared >= fewest && difference / compared < best)
        {
            best = difference / compared;
            bestMove = move;
        }
    }
    return std::isinf(best) ? std::numeric_limits<double>::quiet_NaN() : bestMove / scaling;
}
} // namespace

// The factory presets of the reverbs up to the pitch shifters, the echo's
// repeat rate turned and stored on the way; then, from a start of its own,
// the later classes', brought into the list by dragging it up.
TEST_F(ProgramTour, Journey_FactoryFXPresetsRecalledIntoTheFirstSlot_AndTheEngineFollowsAPanelChange)
{
    RecallFactoryFXPresets("FXPresets", 0, cFXLaterClassesFirstPreset);
}

TEST_F(ProgramTour, Journey_FactoryFXPresetsOfTheLaterClassesRecalled_TheClassListDraggedUpToThem)
{
    RecallFactoryFXPresets("FXPresetsLaterClasses", cFXLaterClassesFirstPreset, std::size(cFXPresets));
}

// The reverbs' and the delays' presets on a laptop's screen: their faces'
// small labels, the reverb's Page key switched off and the slot's plate
// naming a long effect.
TEST_F(ProgramTour, AtTheSmallScreensScale_Journey_TheReverbsAndDelaysFactoryPresetsRecalled)
{
    AtTheSmallScreensScale();
    RecallFactoryFXPresets("FXPresetsSmallScreen", 0, cFXFirstPresetAfterTheDelays);
}

void ProgramTour::RecallFactoryFXPresets(const std::string& journey, std::size_t first, std::size_t end)
{
    const auto LitRowMiddle = [&]() { return LitClassRowMiddle(TouchScreenShown(), Scaling()); };
    ASSERT_TRUE(StartOnScreen());
    ASSERT_TRUE(Step(
        journey, "FX", [&]() { return PressModeKey(eFXKey); },
        [&]() { return KeyPageShown(eFXKey, TouchScreenShown()); }));
    const auto panelShown = [&]() { return ScreenPart(DesignRect(cFXFrontPanel).translated(mTouchScreen.topLeft())); };
    const auto slotNameShown = [&]() {
        return ScreenPart(DesignRect(cFXFirstSlotName).translated(mTouchScreen.topLeft()));
    };
    QImage panel = panelShown();
    QImage slotName = slotNameShown();
    const auto classListShown = [&]() {
        return TouchScreenShown().copy(
            DesignRect(QRect(cFXClassRow.x(), cFXClassListTop, cFXClassNamesRight - cFXClassRow.x(),
                             cFXClassListBottom - cFXClassListTop)));
    };
    // The class list scrolls: rows are found from the chosen one's place,
    // the first row at the start; a class near or below the list's end is
    // brought in by dragging the list up, as a finger does.
    int chosenRow = 0;
    double chosenY = cFXClassRow.y();
    for (std::size_t index = first; index < end; ++index)
    {
        const sFXPreset& preset = cFXPresets[index];
        const std::string name = preset.mName;
        // A touch the program, busy with the recall before, let pass is
        // given again, slowly enough that a library still opening is not
        // closed by it.
        QElapsedTimer sinceTap;
        sinceTap.start();
        ASSERT_TRUE(Step(
            journey, ("Library" + name).c_str(),
            [&]() { return ShowsInTouchScreen(cFXPresetListProbe, Qt::black) || Tap(cFXLibraryKey); },
            [&]() {
                if (ShowsInTouchScreen(cFXPresetListProbe, Qt::black) && LitRowMiddle() > 0)
                    return true;
                if (sinceTap.elapsed() > cFXRetouchMs && !ShowsInTouchScreen(cFXLibraryListProbe, Qt::black))
                {
                    Tap(cFXLibraryKey);
                    sinceTap.restart();
                }
                return false;
            }));
        chosenY = LitRowMiddle();
        const auto RowY = [&](int classRow) { return chosenY + (classRow - chosenRow) * cFXClassPitch; };
        // A row tapped at the list's end would scroll into full sight as
        // it is chosen: one row's room is kept below the row tapped. The
        // chosen row may leave the list as it is dragged: its place is then
        // followed by how far the list moved.
        while (RowY(preset.mClassRow) > cFXClassListBottom - 1.5 * cFXClassPitch)
        {
            const QImage classesBefore = TouchScreenShown();
            const std::function<bool()> listStill = Still<QImage>(classListShown, cFXClassListRestMs);
            double movedUp = 0;
            const auto drag = [&]() {
                sinceTap.restart();
                return mXvfb.Drag(OnScreen(cFXClassListDragFrom),
                                  OnScreen(cFXClassListDragFrom - QPoint(0, cFXClassListDrag)));
            };
            ASSERT_TRUE(Step(journey, ("ClassesScrolled" + name).c_str(), drag, [&]() {
                // At rest, and the drag taken in: the list moved up, or it
                // shows its last class already and moves no further. A drag
                // the program, busy, let pass is given again.
                if (!listStill())
                    return false;
                movedUp = ClassListMovedUp(classesBefore, TouchScreenShown(), Scaling());
                if (!std::isnan(movedUp) &&
                    (movedUp >= cFXClassPitch / 2 || RowY(cFXClasses - 1) - movedUp < cFXClassListBottom))
                    return true;
                if (sinceTap.elapsed() > cFXRetouchMs)
                    drag();
                return false;
            }));
            chosenY -= movedUp;
            // The list's end: it moves no further.
            if (movedUp < cFXClassPitch / 2)
                break;
        }
        const QPoint row(cFXClassRow.x(), int(RowY(preset.mClassRow)));
        const QImage classesBefore = TouchScreenShown();
        if (preset.mClassRow != chosenRow)
            ASSERT_TRUE(Step(
                journey, ("Class" + name).c_str(), [&]() { return Tap(row); },
                [&]() {
                    // The row tapped lit, where it was or moved on with the
                    // list as it glides the chosen row to its middle: the
                    // lit row's place before the list moved tells its class
                    // (the list may come to rest with it where the class
                    // chosen before was lit).
                    const double lit = LitRowMiddle();
                    const double movedUp = ClassListMovedUp(classesBefore, TouchScreenShown(), Scaling());
                    return lit > 0 && !std::isnan(movedUp) &&
                           chosenRow + std::lround((lit + movedUp - chosenY) / cFXClassPitch) == preset.mClassRow &&
                           TabLit(TouchScreenShown(), {"", cFXFirstPreset.x(), cFXFirstPreset.y()});
                }));
        chosenRow = preset.mClassRow;
        // The preset's row of its class's list, the first chosen already.
        const QPoint presetRow(cFXFirstPreset.x(), int(cFXFirstPreset.y() + preset.mRow * cFXClassPitch));
        ASSERT_TRUE(Step(
            journey, ("Preset" + name).c_str(), [&]() { return preset.mRow == 0 || Tap(presetRow); },
            [&]() {
                return TabLit(TouchScreenShown(), {"", presetRow.x(), presetRow.y()});
            }));
        // The library closes; the slot shows the preset's name and its panel
        // changes (to the effect's face, or its values on the same face).
        ASSERT_TRUE(Step(
            journey, ("Recalled" + name).c_str(), [&]() { return Tap(cFXLibraryRecallKey); },
            [&]() {
                return !ShowsInTouchScreen(cFXLibraryListProbe, Qt::black) && ShareChanged(panelShown(), panel) > 0 &&
                       ShareChanged(slotNameShown(), slotName) > 0.02;
            }));
        // Come to rest before it is photographed.
        ASSERT_TRUE(Step(journey, ("Rested" + name).c_str(), nullptr, Still<QImage>(panelShown, cFXPanelRestMs)));
        EXPECT_TRUE(Gallery::Save(TouchScreenShown(), mGallery,
                                  QStringLiteral("FXPreset%1").arg(QString::fromLatin1(preset.mName))));
        // Every text of the face shown whole and readable.
        NoteTextFit(journey + "_FXPreset" + name);
        const auto onPanel = [](const QRect& zone) { return zone.translated(cFXFrontPanel.topLeft()); };
        if (!preset.mTitle.isNull())
        {
            const QRect title = onPanel(preset.mTitle);
            EXPECT_GT(MarksInRow(title, title.center().y()), 40) << name << ": no title";
        }
        if (!preset.mFirstLabel.isNull())
        {
            const QRect label = onPanel(preset.mFirstLabel);
            EXPECT_GT(MarksInRow(label, label.center().y()), 15) << name << ": no first label";
        }
        panel = panelShown();
        slotName = slotNameShown();
        if (index == 0)
        {
            // The unit now holds an effect and nothing feeds it yet: its
            // back panel in the effect's own looks ("Bus Unavailable" in
            // the reverb's name style), read; then its face again.
            ASSERT_TRUE(Step(
                journey, "BackPanelOfAnUnfedReverb", [&]() { return Tap(cFXBackPanelKey); },
                [&]() { return ShareChanged(panelShown(), panel) > 0.2; }));
            ASSERT_TRUE(Step(journey, "BackPanelRested", nullptr, Still<QImage>(panelShown, cFXPanelRestMs)));
            EXPECT_TRUE(Gallery::Save(TouchScreenShown(), mGallery, QStringLiteral("FXBackPanelOfAnUnfedReverb")));
            NoteTextFit(journey + "_FXBackPanelOfAnUnfedReverb");
            ASSERT_TRUE(Step(
                journey, "FrontPanelAgain", [&]() { return Tap(cFXFrontPanelKey); },
                [&]() { return ShareChanged(panelShown(), panel) < 0.05; }));
            ASSERT_TRUE(Step(journey, "FrontPanelRested", nullptr, Still<QImage>(panelShown, cFXPanelRestMs)));
            panel = panelShown();
        }
        if (std::string(preset.mName) == "Echo")
        {
            // The echo's repeat rate turned up on its panel, then the unit's state
            // stored as a user library: the library holds the engine's status of
            // the unit, which carries the new rate.
            const QPoint rate = OnScreen(cEchoRepeatRate);
            ASSERT_TRUE(Step(
                journey, "RepeatRateTurned", [&]() { return mXvfb.Drag(rate, rate - QPoint(0, int(60 * Scaling()))); },
                [&]() { return ShareChanged(panelShown(), panel) > 0; }));
            // Store New tapped right after the knob's release, while the
            // program may still be handling it: one tap opens the keyboard.
            // (A late put-back of the pointer, warped after the tap's press
            // and before its release, took the release onto the knob.)
            ASSERT_TRUE(Step(
                journey, "StoreKeyboard", [&]() { return Tap(cFXLibraryStoreNewKey); },
                [&]() { return KeyboardOpen(cShortNameKeyboard); }));
            QByteArray record;
            ASSERT_TRUE(Step(
                journey, "Stored", [&]() { return TypeOnKeyboard(cShortNameKeyboard, QStringLiteral("fx")); },
                [&]() {
                    record = UserFXLibraryRecord(mProgram.Home(), QStringLiteral("fx"));
                    return !KeyboardOpen(cShortNameKeyboard) && !record.isEmpty();
                }));
            EXPECT_EQ(RecordWord(record, 1), cEchoProgram);
            const int storedRate = RecordWord(record, 22 + 2 * cEchoRepeatRateSlot);
            EXPECT_GT(storedRate, cFactoryEchoRepeatRate) << "the engine's repeat rate did not follow the panel";
            // Storing turned the library to the user's view: back to the factory's.
            ASSERT_TRUE(Step(
                journey, "LibraryUserView", [&]() { return Tap(cFXLibraryKey); },
                [&]() { return ShowsInTouchScreen(cFXLibraryListProbe, Qt::black); }));
            ASSERT_TRUE(Step(
                journey, "LibraryFactoryView", [&]() { return Tap(cFXLibraryFactoryKey); },
                [&]() { return ShowsInTouchScreen(cFXPresetListProbe, Qt::black); }));
        }
    }

    EndJourney(journey);
}

namespace ProgramTourTest
{
// The Routing screen of the first input, in design units: its first aux
// send's On key (the send's rows start below the main's).
const QRect cFirstAuxOnKey(532, 207, 52, 22);
// The faces of a grey-green latching key: a dark green while on, a light
// grey while off (the screen's ground round them is a blue-grey darker
// than that grey).
bool IsOnGreen(QRgb pixel)
{
    return qGreen(pixel) > qRed(pixel) + 32 && qGreen(pixel) > qBlue(pixel);
}
bool IsOffGrey(QRgb pixel)
{
    const int high = std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    const int low = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
    return high - low < 24 && low >= 0x60;
}
// The share of a picture's pixels of a kind.
double FaceShare(const QImage& picture, bool (*kind)(QRgb))
{
    if (picture.isNull())
        return 0;
    int of = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            of += kind(picture.pixel(x, y)) ? 1 : 0;
    return double(of) / (picture.width() * picture.height());
}
// The I/O pages' row tabs down their left edge, the first of the list at
// the bottom (open at first), each lit while its rows show.
const sTab cOutputRowTabs[] = {
    {"PAFL", 189, 125}, {"RackFX", 189, 167}, {"IpDirectOut", 189, 209}, {"MixOut", 189, 251}};
const sTab cInputRowTabs[] = {{"MixExtIn", 189, 125}, {"InputChannels", 189, 167}};
} // namespace ProgramTourTest

// With the surface's Setup switch off, the Routing screen's sends take a
// touch: the first aux send of the first input is switched off and on
// again. On the I/O pages every row tab, touched, opens its rows and lights.
TEST_F(ProgramTour, Journey_RoutingSendSwitchedWithSetupOff_EveryIORowTabOpens)
{
    const std::string journey = "RoutingAndRowTabs";
    ASSERT_TRUE(StartOnScreen());
    ASSERT_TRUE(SelectFirstInput(journey));
    ASSERT_TRUE(Step(
        journey, "Routing",
        [&]() {
            mScreen = mXvfb.Screenshot();
            return KeyLit(mScreen, eRoutingKey) || PressModeKey(eRoutingKey);
        },
        [&]() { return KeyPageShown(eRoutingKey, TouchScreenShown()); }));
    const QPoint onKey = cFirstAuxOnKey.center();
    // The send's key is green while on and grey while off; its face is a
    // picture the program draws a while after the key's label, so a key at
    // rest is not yet one drawn whole: each step waits for the face itself.
    constexpr qint64 cSendKeyRestMs = 500;
    const auto sendKeyShown = [&]() { return TouchScreenShown().copy(DesignRect(cFirstAuxOnKey)); };
    const auto faceOn = [&]() { return FaceShare(sendKeyShown(), IsOnGreen) > 0.5; };
    const auto faceOff = [&]() { return FaceShare(sendKeyShown(), IsOffGrey) > 0.5; };
    const std::function<bool()> keyStill = Still<QImage>(sendKeyShown, cSendKeyRestMs);
    const auto keyFace = [&]() {
        const QImage face = sendKeyShown();
        Gallery::Save(face, mGallery, QStringLiteral("Failed_RoutingSendKey"));
        return "the key's face is " + std::to_string(FaceShare(face, IsOnGreen)) + " green and " +
               std::to_string(FaceShare(face, IsOffGrey)) + " grey";
    };
    ASSERT_TRUE(Step(journey, "RoutingAtRest", nullptr, [&]() { return keyStill() && faceOn(); })) << keyFace();
    // A tap the program has not taken yet (the key's face as it was, the
    // screen still) is tapped again, as a user would.
    ASSERT_TRUE(PressUntilShown(
        journey, "SendSwitchedOff", [&]() { return Tap(onKey); }, faceOn, faceOff))
        << keyFace();
    ASSERT_TRUE(PressUntilShown(
        journey, "SendSwitchedOn", [&]() { return Tap(onKey); }, faceOff, faceOn))
        << keyFace();

    // One row tab open at a time (the I/O options' radio mode, on at first):
    // each touched lights, the first of the list again at the end.
    const auto rowTabs = [&](const sTab& page, const sTab* tabs, int count) {
        ASSERT_TRUE(ChooseScreen(journey, page.mName, eIOKey, page));
        ASSERT_TRUE(TabLit(TouchScreenShown(), tabs[count - 1])) << page.mName;
        for (int tab = 0; tab < count; ++tab)
        {
            const sTab& rowTab = tabs[tab];
            const sTab& before = tabs[tab == 0 ? count - 1 : tab - 1];
            ASSERT_TRUE(Step(
                journey, rowTab.mName, [&]() { return Tap(QPoint(rowTab.mX, rowTab.mY)); },
                [&]() { return TabLit(TouchScreenShown(), rowTab) && !TabLit(TouchScreenShown(), before); }));
        }
    };
    rowTabs(cIOTabs[0], cOutputRowTabs, 4);
    if (HasFatalFailure())
        return;
    rowTabs(cIOTabs[1], cInputRowTabs, 2);
    EndJourney(journey);
}

namespace ProgramTourTest
{
// The I/O screen's Outputs page in design units: a point of the page's
// ground below its matrix, which the options' "Setup" area covers in its
// blue while the surface's setup switch is on, and the panel of the options,
// centred on the screen's form.
const QPoint cIOPageGroundProbe(640, 585);
const QRect cIOOptionsPanel(330, 150, 360, 300);
} // namespace ProgramTourTest

// With the surface's Setup switch on, the I/O screen's page lies under the
// options' blue "Setup" area; a touch on it opens the options' panel over
// the page.
TEST_F(ProgramTour, Journey_IOSetupOn_TheOptionsAreaOpensTheOptions)
{
    const std::string journey = "IOSetup";
    ASSERT_TRUE(StartOnScreen());
    ASSERT_TRUE(ChooseScreen(journey, "IO", eIOKey, cIOTabs[0]));
    const QImage panelPlace = TouchScreenShown().copy(DesignRect(cIOOptionsPanel));
    const auto blueArea = [&]() {
        const QImage shown = TouchScreenShown();
        const QPoint at = InPicture(cIOPageGroundProbe);
        if (!shown.rect().contains(at))
            return false;
        const QColor colour = shown.pixelColor(at);
        return colour.blue() > colour.red() + 60 && colour.blue() > colour.green() + 60;
    };
    ASSERT_FALSE(blueArea());
    ASSERT_TRUE(PressPanelKey(journey, "SetupOn", eSetupKey, true, blueArea));
    // Open, the panel takes the setup access: the area goes and the
    // surface's Setup key is switched off.
    ASSERT_TRUE(Step(
        journey, "OptionsOpen", [&]() { return Tap(cIOPageGroundProbe); },
        [&]() {
            return !blueArea() && ShareChanged(TouchScreenShown().copy(DesignRect(cIOOptionsPanel)), panelPlace) > 0.5;
        }));
    ASSERT_TRUE(Step(journey, "SetupKeyOff", nullptr, [&]() { return !PanelKeyLit(mScreen, eSetupKey); }));
    EndJourney(journey);
}

// The touch screen's Help key, left of it (the fifth of the keys there), on
// the home screen, on each screen-select key's first page and on pages past
// it (the I/O screen's Inputs, the meters' analyser, the rack unit's I/O
// port, talkback and IP controller pages, the event log, an input's
// overview, and the setup sub-pages of name and colour, talkback settings,
// the signal generator's assignment, the IP controllers' quick setup,
// advanced and simulator pages, the surface's preferences, its audio sync
// and its simulator page, and the rack unit's network and user profile
// pages, which offline show only the line saying they need a connection):
// the bubbles
// the build wrote for the forms shown (and the south area's, shown beside
// every screen) come up, each box filled in the help's
// yellow along its top edge, and go again at the next press of the key.
TEST_F(ProgramTour, Journey_HelpOnEachScreen_ItsBubblesShowAndGoAgain)
{
    HelpOnEachScreen({eHelpVisits::eScreens});
}

// The same at the touch screen's native size, scaling 1.
TEST_F(ProgramTour, AtTheNativeScale_Journey_HelpOnEachScreen_ItsBubblesShowAndGoAgain)
{
    AtTheNativeScale();
    HelpOnEachScreen({eHelpVisits::eScreens});
}

// The same on a laptop's 1366x768 screen, scaling 0.66: each bubble's text
// raised to its readable 8 pixels, its box still inside its room.
TEST_F(ProgramTour, AtTheSmallScreensScale_Journey_HelpOnEachScreen_ItsBubblesShowAndGoAgain)
{
    AtTheSmallScreensScale();
    HelpOnEachScreen({eHelpVisits::eScreens});
}

TEST_F(ProgramTour, Journey_HelpOnEachSetupPage_ItsBubblesShowAndGoAgain)
{
    HelpOnEachScreen({eHelpVisits::eSetupPages});
}

// The IP controllers', the surface's and the network's pages; then, from
// the same start, the faces a user opens from a page: a dynamics unit
// patched into an input's insert on its Ins A page, with its options and its
// library, and the selected scene's recall filter (neither part selects a
// channel before the faces' own first one).
TEST_F(ProgramTour,
       Journey_HelpOnTheIPControllerSurfaceAndNetworkPagesThenOnTheFacesOpenedFromPages_ItsBubblesShowAndGoAgain)
{
    HelpOnEachScreen({eHelpVisits::eControllerSurfaceAndNetworkPages, eHelpVisits::eFaces});
}

// An input's equaliser and compressor pages; the selected scene's embedded
// recalls and the update's scope chosen by hand, each opened by its key; a
// soft key set to Mute on the function list; and the rack's effect patched
// into an input's insert A, its face on the page.
TEST_F(ProgramTour, Journey_HelpOnTheInputsPagesAndThePanelsOpenedFromThem_ItsBubblesShowAndGoAgain)
{
    HelpOnEachScreen({eHelpVisits::ePanelsAndPages});
}

// What only other settings show: the 5.1 main's surround panel, opened
// from the first input's surround square on Routing once "5.1 Surround" is
// chosen in the mains list and applied; a MIDI strip's page, once a MIDI
// strip is dropped on the surface's first strip in Strip Assign and
// selected; the FX rack's signal panels, once FX sends are added on the
// mixer configuration page and applied; and last the I/O tie lines and
// virtual soundcheck pages, the cue list editor and the global safes.
TEST_F(ProgramTour, Journey_HelpOnTheSurroundPanelOfA51MainAndAMIDIStrip_ItsBubblesShowAndGoAgain)
{
    HelpOnEachScreen({eHelpVisits::eOtherSettings});
}

// The surface's PAFL page from a first start, its mains a stereo pair.
TEST_F(ProgramTour, Journey_HelpOnTheSurfacesPAFLPage_ItsBubblesShowAndGoAgain)
{
    HelpOnEachScreen({eHelpVisits::eSurfacePAFL});
}

// The RTA page with Setup lit: the page lies under its blue setup tab, and
// help speaks for the tab, not for the controls it covers.
TEST_F(ProgramTour, Journey_HelpOnTheRTAPageWithSetupLit_OnlyItsSetupTabHasABubble)
{
    HelpOnEachScreen({eHelpVisits::eRTASetup});
}

// The first input's PEQ library opened by the Lib key, the Utility MIDI page,
// and the on-screen keyboard opened by the Show Manager's Store Show and by
// Name & Colour's channel name: what lies under a popup shows no bubble.
TEST_F(ProgramTour, Journey_HelpOverTheLibraryAndTheKeyboardsAndOnTheMIDIPage_ItsBubblesShowAndGoAgain)
{
    HelpOnEachScreen({eHelpVisits::ePopupsAndMIDI});
}

// The FX faces from a first start, each recalled into the first unit from
// the rack's library: each face's controls have bubbles of their own, and
// no bubble lies on another's control.
TEST_F(ProgramTour, Journey_HelpOnTheFXFaces_ItsBubblesShowAndGoAgain)
{
    HelpOnEachScreen({eHelpVisits::eFXFaces});
}

// The south area's meter view, chosen in the area's setup and stepped to by
// the View key over the home screen: every strip's name and the dB scale
// read beside the bubbles.
TEST_F(ProgramTour, Journey_HelpOnTheSouthMeters_EveryStripsNameAndTheScaleRead)
{
    HelpOnEachScreen({eHelpVisits::eSouthMeters});
}

TEST_F(ProgramTour, Journey_HelpOnTheDelaysTheEchoTheGatedReverbAndTheLaterFXFaces_ItsBubblesShowAndGoAgain)
{
    HelpOnEachScreen({eHelpVisits::eMoreFXFaces});
}

// More FX faces, the same way: the vocal shifter, the de-esser, the
// dynamic EQ, both multiband compressors, the transient designer and the
// generic face of the speaker matrix.
TEST_F(ProgramTour, Journey_HelpOnMoreFXFaces_ItsBubblesShowAndGoAgain)
{
    HelpOnEachScreen({eHelpVisits::eOtherFXFaces});
}

// The first aux's compressor page from a first start: the input page's
// bubbles show there, clear of the east area's lines beside its right column.
TEST_F(ProgramTour, Journey_HelpOnAMixsCompressorPage_ItsBubblesShowAndGoAgain)
{
    HelpOnEachScreen({eHelpVisits::eMixCompressor});
}

// The I/O patch over the whole screen, as its option turns it: Help shows
// the patch's own bubbles there, and goes again at the next press.
TEST_F(ProgramTour, Journey_HelpOnTheFullScreenPatch_ItsBubblesShowAndGoAgain)
{
    HelpOnEachScreen({eHelpVisits::eIOFullScreen});
}

// The virtual soundcheck page with the patch over the whole screen: its
// port, range and mode keys and its zooms have their bubbles there too.
TEST_F(ProgramTour, Journey_HelpOnTheFullScreenVirtualSoundcheck_ItsBubblesShowAndGoAgain)
{
    HelpOnEachScreen({eHelpVisits::eIOSoundCheckFullScreen});
}

namespace ProgramTourTest
{
// Crowded controls, in design units: no bubble shown on their screen (box or
// tip) lies over one but a control's own, whose tip points into it. The
// mixer configuration's fields of mixes (no bubble of their own: the first
// row's bubble speaks for all), 70 by 40 a column apart (80) and a row apart
// (55); the USB drive's show keys, twins of the system side's, a list apart
// (464). And captions beside crowded controls, which no bubble hides either.
struct sUncoveredControl
{
    const char* mVisit;
    const char* mName;
    QRect mPlace;
    // Another view whose bubbles show there too (a page sharing a tag with
    // the visit's), those of them shown kept off the place as well.
    int mAlsoRowsOf = -1;
    // Whether the tip is looked at as painted, from its base near a corner
    // of the box, rather than along the line from the box's middle.
    bool mPaintedTip = false;
    // Whether only the boxes are kept off it: keys an area's bubble speaks
    // for, its tip crossing them to the area's middle (traced by the writer).
    bool mBoxOnly = false;
};
const sUncoveredControl cUncoveredControls[] = {
    {"TarvexSetup", "Group Stereo", QRect(327, 175, 69, 40)},
    {"TarvexSetup", "FX Mono", QRect(248, 230, 69, 40)},
    {"TarvexSetup", "FX Stereo", QRect(327, 230, 69, 40)},
    {"TarvexSetup", "Aux Mono", QRect(248, 285, 69, 40)},
    {"TarvexSetup", "Aux Stereo", QRect(327, 285, 69, 40)},
    {"TarvexSetup", "Matrix Mono", QRect(248, 340, 69, 40)},
    {"TarvexSetup", "Matrix Stereo", QRect(327, 340, 69, 40)},
    {"UtilitySetup", "USB Overwrite", QRect(610, 502, 119, 29)},
    {"UtilitySetup", "USB Info", QRect(762, 502, 119, 29)},
    {"UtilitySetup", "USB Delete", QRect(610, 540, 119, 31)},
    {"UtilitySetup", "USB Rename", QRect(762, 540, 119, 31)},
    // Captions crowded by the bubbles around them.
    {"TarvexSetup", "the Mixes Remaining caption", QRect(712, 221, 169, 19)},
    {"TarvexSetup", "the FX Remaining caption", QRect(712, 396, 169, 19)},
    {"TarvexNameColour", "the Type caption", QRect(340, 173, 37, 19)},
    {"TarvexNameColour", "the Start caption", QRect(602, 173, 35, 19)},
    {"TarvexNameColour", "the End caption", QRect(706, 173, 29, 19)},
    {"DynamicsLibrary", "the east area's Ratio caption", QRect(950, 446, 69, 19)},
    // The east area's gate beside the embedded recalls' Close key, whose
    // bubble lay over its heading and curve.
    {"EmbeddedRecalls", "the east area's gate", QRect(912, 59, 111, 269)},
    {"DynamicsLibrary", "the east area's Thres caption", QRect(921, 496, 67, 19)},
    {"IOFullScreenOptions", "the caption of the reassigning warning", QRect(312, 248, 400, 27)},
    // Captions of the areas beside a page that a bubble of another view
    // with the same tag lay on: the south area's LM width under the mix
    // overview's compressor bubble, the east area's Gate heading under the
    // meters' RTA tab bubble.
    {"InputOverview", "the south area's LM Width caption", QRect(694, 610, 44, 28), HelpBubbleTable::cMainOverviewPage},
    // And the south area's band headings under the overviews' lower blocks.
    {"InputOverview", "the south area's LM heading", QRect(372, 612, 26, 25), HelpBubbleTable::cMainOverviewPage},
    {"InputOverview", "the south area's HM heading", QRect(623, 612, 31, 25), HelpBubbleTable::cMainOverviewPage},
    // The RTA's signal generator's Mute key's legend, above the key.
    {"MetersRTA", "the Mute key's legend", QRect(686, 479, 32, 14)},
    // The surface setup's DCA Spills tab, above the preferences' switches.
    {"SurfacePrefs", "the DCA Spills tab", QRect(672, 50, 126, 38)},
    // The legends across the middle of the custom rotary setup's keys.
    {"CustomRotarySetup", "the Apply legend", QRect(410, 384, 38, 15)},
    {"CustomRotarySetup", "the Cancel legend", QRect(561, 384, 49, 15)},
    {"MetersRTA", "the east area's Gate caption", QRect(917, 60, 95, 23), TFT_STATE_METERS},
    {"MetersUser1", "the east area's Gate caption", QRect(917, 60, 95, 23), TFT_STATE_METERS},
    // The MIDI strip's mute key caption, beside its message's bubble.
    {"MIDIStrip", "the Mute Switch caption", QRect(202, 446, 84, 12)},
    // The home screen's firmware version, beside its caption (whose bubble
    // speaks for the line).
    {"Home", "the firmware version", QRect(505, 392, 112, 13)},
    // The home screen's System Status heading, over the rack unit's line.
    {"Home", "the System Status heading", QRect(211, 59, 95, 17)},
    // The home screen's Firmware caption, between the line above it and
    // Current User's, which its bubble reaches from beside.
    {"Home", "the Firmware caption", QRect(408, 393, 58, 13), -1, true},
    // The compressor's captions over its Attack and Release boxes, its knee
    // key and its Ratio box, where a 1920x1080 screen shows them.
    {"InputComp", "the Attack caption", QRect(571, 69, 43, 17)},
    {"InputComp", "the Release caption", QRect(685, 69, 55, 17)},
    {"InputComp", "the Soft Knee caption", QRect(801, 70, 66, 17)},
    {"InputComp", "the Ratio caption", QRect(817, 164, 35, 17)},
    // The east area's lines beside the compressor's right column, the west
    // area's Gain value left of its side chain source, and the in/out key's
    // Comp caption under the meters; and the controls beside the curve whose
    // neighbours' bubbles speak for them: the Soft Knee key, the Release and
    // Threshold boxes, the output meter.
    {"InputComp", "the east area's Gate heading", QRect(917, 60, 95, 24)},
    {"InputComp", "the east area's gate channel line", QRect(917, 85, 105, 20)},
    {"InputComp", "the east area's gate Thres caption and value", QRect(921, 198, 67, 38)},
    {"InputComp", "the east area's gate Depth caption and value", QRect(951, 257, 69, 39)},
    {"InputComp", "the east area's compressor channel line", QRect(917, 355, 105, 21)},
    {"InputComp", "the west area's Gain value", QRect(37, 151, 36, 19)},
    {"InputComp", "the in/out key's Comp caption", QRect(812, 471, 40, 17)},
    {"InputComp", "the Soft Knee key", QRect(806, 88, 56, 30)},
    {"InputComp", "the Release box", QRect(673, 87, 80, 41)},
    {"InputComp", "the Threshold box", QRect(794, 274, 79, 41)},
    {"InputComp", "the output meter", QRect(751, 161, 16, 259)},
    {"MixComp", "the east area's compressor channel line", QRect(917, 355, 105, 21)},
    {"MixComp", "the Soft Knee key", QRect(806, 88, 56, 30)},
    {"MixComp", "the Release box", QRect(673, 87, 80, 41)},
    {"MixComp", "the Threshold box", QRect(794, 274, 79, 41)},
    // The surface preferences' Layer Link heading, over its bank keys.
    {"SurfacePrefs", "the Layer Link heading", QRect(751, 349, 73, 19)},
    // Its caption of the No Sends On Faders switch, under the switch above.
    {"SurfacePrefs", "the No Sends On Faders caption", QRect(694, 170, 140, 41)},
    {"SurfacePrefs", "the Custom Rotary Functions title", QRect(316, 101, 186, 19)},
    // The mixer configuration's heading over its main strips' keys (its
    // text, where every scale draws it), and the top left corner's channel
    // key, left of the setup groups' bar.
    {"TarvexSetup", "the Main Channel Strips heading", QRect(477, 138, 138, 24)},
    {"TarvexSetup", "the channel key", QRect(0, 0, 112, 54)},
    // Its Stereo column's heading over the fields of mixes, the west area's
    // gain under the channel key, and the south area's HM heading and width
    // under Apply and Cancel.
    {"TarvexSetup", "the Stereo heading", QRect(326, 135, 71, 32)},
    {"TarvexSetup", "the west area's gain", QRect(36, 150, 38, 21)},
    {"TarvexSetup", "the south area's HM heading", QRect(627, 614, 26, 21)},
    {"TarvexSetup", "the south area's HM width", QRect(697, 609, 44, 30)},
    // Keys and tabs a user presses first on crowded pages: the scene
    // update's Range key under All; the talkback setup's and the surface
    // setup's page tabs; the mute groups' tabs and the channel kinds' tabs
    // over a group's grid; the quick setup's first range of channels and
    // its DCA kind's tab beside the strips.
    {"SceneUpdate", "the Range key", QRect(515, 98, 154, 33)},
    {"SceneUpdate", "the Current Cue List key", QRect(290, 63, 160, 22)},
    {"TarvexTalkback", "the Assign and Settings tabs", QRect(127, 48, 279, 40)},
    {"SurfaceSoftKeys", "the surface setup's page tabs", QRect(127, 48, 687, 40)},
    {"TarvexMuteGroups", "the mute groups' tabs", QRect(127, 48, 770, 40)},
    {"TarvexMuteGroups", "the channel kinds' tabs", QRect(149, 159, 479, 40)},
    {"TarvexIPQuickSetup", "the first range of channels", QRect(186, 188, 689, 249)},
    {"TarvexIPQuickSetup", "the DCA tab", QRect(141, 383, 34, 68)},
    // And the layer keys of the right-hand column, beside the first; the
    // mute group's title left of its Mute key; the strip assignment's first
    // input tiles, right of the kinds' tabs.
    {"TarvexIPQuickSetup", "the right-hand layer keys", QRect(810, 498, 58, 76)},
    {"TarvexMuteGroups", "the mute group's title", QRect(146, 109, 301, 29)},
    {"SurfaceSetup", "the first input tiles", QRect(184, 191, 278, 106)},
    // The dimmer's captions, each naming its knob.
    {"SurfaceDimmer", "the Touchscreen caption", QRect(241, 169, 86, 20)},
    {"SurfaceDimmer", "the LED Strip caption", QRect(477, 169, 66, 20)},
    {"SurfaceDimmer", "the LED Strip Balance caption", QRect(674, 169, 124, 20)},
    {"SurfaceDimmer", "the LEDs caption", QRect(265, 389, 38, 20)},
    {"SurfaceDimmer", "the Switch Backlights caption", QRect(452, 389, 118, 20)},
    {"SurfaceDimmer", "the Strip LCDs caption", QRect(698, 389, 75, 20)},
    // The headings of the panels that fill their pages.
    {"TarvexNameColour", "the Name heading", QRect(265, 347, 41, 20)},
    {"Ganging", "the Members heading", QRect(476, 53, 72, 21)},
    {"Ganging", "the Attributes heading", QRect(400, 388, 72, 22)},
    {"UtilityLibraryManager", "the Qirvo Libraries heading", QRect(225, 103, 110, 20)},
    {"UtilityLibraryManager", "the USB Libraries heading", QRect(678, 103, 132, 20)},
    // And the USB drive's library keys, which the system side's bubbles
    // speak for.
    {"UtilityLibraryManager", "the USB side's Delete key", QRect(640, 505, 85, 24)},
    {"UtilityLibraryManager", "the USB side's Rename key", QRect(764, 505, 113, 24)},
    // The memory page's own tabs, over the shows' lists.
    {"UtilitySetup", "the Show Manager and Library Manager tabs", QRect(137, 50, 256, 38)},
    // The talkback settings' captions left of their switches, and the
    // filter's frequency caption between its in key and its frequency.
    {"TarvexTalkbackSettings", "the Enable Latching caption", QRect(165, 161, 105, 20)},
    {"TarvexTalkbackSettings", "the Enable Dim PAFL on Talkback caption", QRect(165, 231, 200, 20)},
    {"TarvexTalkbackSettings", "the Freq caption", QRect(819, 481, 33, 19)},
    // And its filter panel's HPF heading, the east area's Depth caption and
    // Comp heading beside the source's keys and the filter's, and the south
    // area's HM width under the filter's frequency.
    {"TarvexTalkbackSettings", "the HPF heading", QRect(686, 348, 32, 19)},
    {"TarvexTalkbackSettings", "the east area's Depth caption", QRect(951, 257, 69, 20)},
    {"TarvexTalkbackSettings", "the east area's Comp heading", QRect(917, 330, 95, 24)},
    {"TarvexTalkbackSettings", "the south area's HM width", QRect(698, 609, 42, 27)},
    // The scene keys' legends, across their middles: no tip reaches one, a
    // key's own bubble's neither.
    {"Scenes", "the Current Cue List key's legend", QRect(341, 67, 80, 18)},
    {"Scenes", "the Go key's legend", QRect(552, 374, 50, 18)},
    {"Scenes", "the Undo Go key's legend", QRect(680, 374, 60, 18)},
    {"Scenes", "the Delete key's legend", QRect(582, 426, 60, 18)},
    {"Scenes", "the Recall Filter key's legend", QRect(742, 426, 70, 18)},
    {"Scenes", "the Store key's legend", QRect(582, 464, 60, 18)},
    {"Scenes", "the Lock key's legend", QRect(757, 464, 60, 18)},
    {"Scenes", "the Copy key's legend", QRect(592, 554, 50, 18)},
    {"Scenes", "the Paste key's legend", QRect(723, 554, 50, 18)},
    // The top right corner's key of the mix shown, "Main", beside the right
    // end of the setup groups' bar and above the compressor's knee key.
    {"TarvexSetup", "the corner's Main key", QRect(912, 0, 112, 55)},
    {"InputComp", "the corner's Main key", QRect(912, 0, 112, 55)},
    // The FX rack's third unit's names, under the global tap tempo; the
    // signal generator's sub-tabs, over its mixes.
    {"FX", "the third unit's names", QRect(317, 90, 91, 39)},
    {"TarvexSigGenAssign", "the Assign and Settings sub-tabs", QRect(136, 50, 256, 36)},
    // The talkback's and the signal generator's mix tiles but the last,
    // the main, whose bubble speaks for them all from below it: it lay on
    // the second row.
    {"TarvexTalkback", "the Aux 1 to Aux 8 tiles", QRect(144, 104, 733, 52)},
    {"TarvexTalkback", "the Aux 9 to Grp 6 tiles", QRect(144, 164, 733, 52)},
    {"TarvexTalkback", "the Grp 7 to Grp 10 tiles", QRect(144, 223, 362, 53)},
    {"TarvexSigGenAssign", "the Aux 1 to Aux 8 tiles", QRect(144, 104, 733, 52)},
    {"TarvexSigGenAssign", "the Aux 9 to Grp 6 tiles", QRect(144, 164, 733, 52)},
    {"TarvexSigGenAssign", "the Grp 7 to Grp 10 tiles", QRect(144, 223, 362, 53)},
    // The name panel's title band, which the colours' tip crossed from
    // above it on its way to the colours.
    {"TarvexNameColour", "the Name panel's title band", QRect(136, 345, 290, 24)},
    // The bank's first strips beside the input stage, and the Gate tab's
    // name, the middle of the processing tab bar.
    {"Processing", "the bank's first four strips", QRect(132, 100, 220, 320)},
    {"Processing", "the Gate tab's name", QRect(450, 14, 30, 16)},
    // The routing's first FX send's Post key, the fourth row of DCA tiles
    // and the direct output's level under its knob.
    {"Routing", "the first FX send's Post key", QRect(535, 169, 57, 28)},
    {"Routing", "the DCA13 to DCA16 tiles", QRect(646, 254, 224, 38)},
    {"Routing", "the direct output's level", QRect(735, 515, 50, 20)},
    // The level knob of a send below the first, which the first row's
    // bubble speaks for: the direct output's bubble lay on Aux4's.
    {"Routing", "Aux4's level knob", QRect(430, 486, 49, 49)},
    // The patch's corner key of the mix shown, beside its zoom keys.
    {"IO", "the corner's Main key", QRect(912, 0, 112, 55)},
    // The FX rack's top row: the corners' keys, beside the global tap
    // tempo's and the Back Panel key's bubbles.
    {"FX", "the channel key", QRect(0, 0, 112, 54)},
    {"FX", "the corner's Main key", QRect(912, 0, 112, 55)},
    // The preamp page's Source Select heading under the tab bar, its Gain
    // caption beside the input stage, and the east area's Comp heading
    // across the page from the scene safe key.
    {"InputPreamp", "the Source Select heading", QRect(317, 54, 100, 20)},
    {"InputPreamp", "the Gain caption", QRect(318, 310, 102, 20)},
    {"InputPreamp", "the east area's Comp heading", QRect(917, 329, 96, 26)},
    // The gate's Attack, Hold and Release captions under the tab bar, and
    // its Depth caption over its box.
    {"InputGate", "the Attack, Hold and Release captions", QRect(461, 68, 276, 20)},
    {"InputGate", "the Depth caption", QRect(810, 348, 44, 19)},
    // The delay page's fourth and fifth channels' names under the tab bar.
    {"InputDelay", "the fourth and fifth channels' names", QRect(431, 60, 120, 42)},
    // And the east area's channel number under its Gate caption, below them.
    {"IO", "the east area's channel number", QRect(917, 85, 45, 20)},
    // And the Mix Out rows' headings, right of the kinds of source.
    {"IO", "the Mix Out rows' headings", QRect(282, 380, 76, 56)},
    // The input overview's Insert B heading, under Insert A's block.
    {"InputOverview", "the Insert B heading", QRect(809, 330, 55, 19)},
    // The MIDI strip's Gain Rotary caption, left of its message.
    {"MIDIStrip", "the Gain Rotary caption", QRect(148, 141, 139, 29)},
    // The second custom rotary's caption and function, left of the setup.
    {"CustomRotarySetup", "the Custom 2 caption", QRect(240, 272, 60, 16)},
    {"CustomRotarySetup", "the second rotary's function", QRect(164, 295, 185, 35)},
    // The south area's first two band headings and their width captions,
    // below the dynamics unit's attack and release.
    {"DynamicsMBC", "the south area's LF Width caption", QRect(187, 609, 43, 27)},
    {"DynamicsMBC", "the south area's LM heading", QRect(373, 614, 23, 19)},
    {"DynamicsMBC", "the south area's LM Width caption", QRect(443, 609, 42, 27)},
    {"DynamicsDynEQ", "the south area's LF width", QRect(230, 614, 21, 17)},
    {"DynamicsDynEQ", "the south area's LM heading", QRect(373, 614, 23, 19)},
    // The scene manager's neighbours: the south area's band headings under
    // the keys at the page's foot and the east area's captions beside its
    // right column; and the scene tabs' bubble on the bar itself.
    {"Scenes", "the south area's LM heading", QRect(372, 612, 26, 25)},
    {"Scenes", "the south area's LM Width caption", QRect(441, 609, 44, 27)},
    {"Scenes", "the south area's HM heading", QRect(623, 612, 31, 25)},
    {"Scenes", "the south area's HF heading", QRect(883, 612, 25, 25)},
    {"Scenes", "the east area's Depth caption", QRect(950, 256, 73, 24)},
    {"Scenes", "the east area's Comp heading", QRect(917, 329, 95, 24)},
    {"Scenes", "the east area's compressor channel line", QRect(917, 354, 106, 22)},
    {"Scenes", "the east area's Thres caption", QRect(920, 496, 71, 24)},
    // The ganging's range tabs over the channel tiles, and what lies beside
    // its panels: the west area's gain, the south area's band headings
    // under the attributes and the east area's gain beside Cancel.
    // And its channel keys, which the members' bubble lay on (the second
    // row's 6th to 12th): all but each row's first, beside the side tabs
    // whose bubble's tip passes it, and its last.
    {"Ganging", "the first row's keys Ip 2 to Ip 15", QRect(217, 139, 567, 98), -1, false, true},
    {"Ganging", "the second row's keys Ip 18 to Ip 31", QRect(217, 244, 567, 98), -1, false, true},
    {"Ganging", "the inputs' range tabs", QRect(176, 93, 292, 37)},
    {"Ganging", "the west area's gain", QRect(33, 148, 46, 25)},
    {"Ganging", "the south area's LF Width caption", QRect(186, 609, 66, 30)},
    {"Ganging", "the south area's LM heading", QRect(372, 612, 26, 25)},
    {"Ganging", "the south area's LM Width caption", QRect(441, 609, 66, 30)},
    {"Ganging", "the south area's HM heading", QRect(623, 612, 31, 25)},
    {"Ganging", "the east area's gain", QRect(950, 565, 70, 22)},
    // The recall filter's neighbour, the top left corner's channel key.
    {"RecallSafes", "the channel key", QRect(0, 0, 112, 54)},
    // The embedded recalls' list heading, and the scene keys' legends of the
    // page under them.
    {"EmbeddedRecalls", "the Current Embedded Recalls heading", QRect(504, 181, 301, 32)},
    {"EmbeddedRecalls", "the Store key's legend under them", QRect(540, 458, 149, 28)},
    {"EmbeddedRecalls", "the Lock key's legend under them", QRect(715, 458, 150, 28)},
    {"EmbeddedRecalls", "the west area's LPF caption", QRect(40, 475, 30, 20)},
    {"EmbeddedRecalls", "the west area's HPF frequency", QRect(19, 431, 48, 25)},
    // The routing's caption of the direct output's source, and the first
    // sends' mixes, over their knobs.
    {"Routing", "the Global Ip Direct Out Source caption", QRect(507, 12, 146, 13)},
    {"Routing", "the Main send's name", QRect(380, 68, 26, 13)},
    {"Routing", "the first Aux send's kind", QRect(380, 168, 27, 13)},
    // The PAFL setup's captions beside their switches, its panels' headings
    // and its mains' right row.
    {"SurfacePAFL", "the Mix Follows Input PAFL caption", QRect(154, 213, 156, 17)},
    {"SurfacePAFL", "the Output AFL caption", QRect(155, 363, 76, 17)},
    {"SurfacePAFL", "the Input AFL caption", QRect(155, 398, 64, 17)},
    {"SurfacePAFL", "the PAFL Settings heading", QRect(219, 103, 100, 16)},
    {"SurfacePAFL", "the Ext Ip To PAFL Source heading", QRect(448, 103, 159, 16)},
    {"SurfacePAFL", "the PAFL Right caption", QRect(417, 546, 74, 15)},
    // The FX library's class list's selected row and the row below it; the
    // rack's units' names above the lists, and the areas' captions beside
    // and under them.
    {"FXLibrary", "the class list's selected row and the next", QRect(268, 159, 191, 56)},
    {"FXLibrary", "the first units' names", QRect(126, 100, 381, 25)},
    {"FXLibrary", "the west area's gain", QRect(37, 150, 36, 20)},
    {"FXLibrary", "the south area's LM Width caption", QRect(446, 611, 40, 28)},
    {"FXLibrary", "the south area's HM heading", QRect(627, 615, 26, 20)},
    {"FXLibrary", "the south area's HM Width caption", QRect(701, 611, 40, 28)},
    // The show manager's lists' headings and first rows, and the areas'
    // captions beside its keys.
    {"UtilitySetup", "the Qirvo Shows heading", QRect(232, 103, 96, 20)},
    {"UtilitySetup", "the USB list's heading", QRect(678, 103, 132, 20)},
    {"UtilitySetup", "the system list's first rows", QRect(150, 145, 262, 56)},
    {"UtilitySetup", "the USB list's first rows", QRect(614, 145, 262, 56)},
    {"UtilitySetup", "the west area's LPF frequency", QRect(27, 569, 34, 20)},
    {"UtilitySetup", "the east area's Ratio caption", QRect(953, 450, 70, 20)},
    {"UtilitySetup", "the east area's Thres caption", QRect(923, 500, 68, 20)},
    // The fed rack's send panel's PAFL and Mute captions, under the rack's
    // Library and Store New keys' bubbles as an unfed rack lays them out.
    {"FXFed", "the send panel's PAFL caption", QRect(273, 538, 40, 20)},
    {"FXFed", "the send panel's Mute caption", QRect(360, 538, 36, 20)},
    // The global safes' first category tab, under Safe All, and the rows'
    // headings, which name the cells beside them.
    {"SceneGlobalSafes", "the Inputs category tab", QRect(135, 94, 136, 35)},
    {"SceneGlobalSafes", "the rows' headings", QRect(284, 294, 200, 287)},
    // The MIDI page's channel caption over its value.
    {"UtilityMIDI", "the MIDI Channel caption", QRect(462, 350, 92, 20)},
    // The processing library's list and the column of its keys.
    {"PEQLibrary", "the library's list", QRect(347, 335, 197, 257)},
    {"PEQLibrary", "the library's keys", QRect(557, 335, 118, 164)},
    // The keyboard's rows of digits and of the last letters, and its Apply
    // and Cancel, where Store Show and where a channel's name opens it.
    {"StoreShowKeyboard", "the digit keys", QRect(203, 216, 491, 38)},
    {"StoreShowKeyboard", "the bottom row's letter keys", QRect(217, 354, 410, 38)},
    {"StoreShowKeyboard", "the Apply and Cancel keys", QRect(700, 165, 169, 40)},
    {"ChannelNameKeyboard", "the digit keys", QRect(207, 160, 486, 38)},
    // The FX faces' controls, each kept clear of the bubbles but its own:
    // the reverb's HF Cut value; the two-tap delay's tap buttons, Delay
    // Mode switch and Feedback Frequency knob; the doubler's Delay Separation and
    // Thickness knobs and Multi Voice switch; the chorus's depth knob and
    // its LFO Select and Chorus Width switches; the flanger's speed knob and
    // its LFO Phase and width switches; the phaser's stages knobs and its
    // LFO Select knob; the sub-harmonic synth's phase selector.
    {"FXReverbFace", "HF Cut's value", QRect(310, 342, 75, 26)},
    {"FX2TapDelayFace", "the left tap button", QRect(391, 195, 78, 128)},
    {"FX2TapDelayFace", "the right tap button", QRect(551, 195, 78, 128)},
    {"FX2TapDelayFace", "the Delay Mode switch", QRect(232, 344, 64, 41)},
    {"FX2TapDelayFace", "the Feedback Frequency knob", QRect(681, 220, 46, 45)},
    {"FXDoublerFace", "the Delay Separation knob", QRect(475, 191, 63, 65)},
    {"FXDoublerFace", "the Thickness knob", QRect(585, 191, 63, 65)},
    {"FXDoublerFace", "the Multi Voice switch", QRect(276, 360, 64, 27)},
    {"FXChorusFace", "the Chorus Depth knob", QRect(573, 254, 81, 79)},
    {"FXChorusFace", "the LFO Select switch", QRect(452, 345, 65, 32)},
    {"FXChorusFace", "the Chorus Width switch", QRect(257, 321, 35, 64)},
    {"FXFlangerFace", "the Flanger Speed knob", QRect(331, 249, 88, 88)},
    {"FXFlangerFace", "the LFO Phase switch", QRect(351, 361, 55, 29)},
    {"FXFlangerFace", "the Flanger Width switch", QRect(520, 327, 53, 29)},
    {"FXPhaserFace", "the Phasing Stages knob", QRect(333, 197, 50, 47)},
    {"FXPhaserFace", "the Resonant Stages knob", QRect(333, 313, 50, 47)},
    {"FXPhaserFace", "the LFO Select knob", QRect(599, 313, 49, 47)},
    {"FXSubHarmonicFace", "the phase selector", QRect(337, 307, 42, 64)},
    // The captions painted into the delays', the rotating speaker's and the
    // pitch doubler's faces (where their letters stand), which their faces'
    // and the rack key's bubbles lay on; the echo's and the gated reverb's
    // knobs under their faces' bubbles; the dimension chorus's mode buttons.
    {"FXStereoDelayFace", "the Input Hi Cut caption", QRect(283, 206, 70, 12)},
    {"FXStereoTapDelayFace", "the Input Hi Cut caption", QRect(288, 207, 70, 12)},
    {"FXBucketBrigadeFace", "the Input Lo Cut caption", QRect(136, 181, 72, 12)},
    {"FXBucketBrigadeFace", "the Input Hi Cut caption", QRect(262, 181, 70, 12)},
    {"FXBucketBrigadeFace", "the Global Lock caption", QRect(386, 355, 70, 10)},
    {"FXBucketBrigadeFace", "the BPM / ms caption", QRect(552, 355, 58, 10)},
    {"FXEchoFace", "the Repeat Rate knob", QRect(547, 309, 47, 45)},
    {"FXEchoFace", "the Intensity knob", QRect(640, 309, 47, 45)},
    {"FXEchoFace", "the Treble knob", QRect(640, 228, 47, 45)},
    {"FXRotatorFace", "the Drive caption", QRect(773, 186, 32, 9)},
    {"FXPitchDoublerFace", "the Level caption", QRect(419, 337, 32, 10)},
    {"FXGatedVerbFace", "the Attack knob", QRect(466, 318, 67, 67)},
    {"FXGatedVerbFace", "the Hold knob", QRect(570, 318, 67, 67)},
    {"FXGatedVerbFace", "the Release knob", QRect(666, 318, 67, 67)},
    {"FXDimensionFace", "the mode buttons", QRect(217, 199, 278, 64)},
    // The faces' titles, which name the effect loaded (the rack key's
    // bubble lay on the flanger's and the chorus's, the transient
    // designer's Attack bubble on its own); the transient designer's Output
    // Gain caption, which the Sustain bubble's tip ran over.
    {"FXFlangerFace", "the Flanger title", QRect(479, 158, 66, 17)},
    {"FXChorusFace", "the Chorus title", QRect(480, 158, 64, 13)},
    {"FXTransientFace", "the Transient title", QRect(472, 158, 80, 13)},
    {"FXTransientFace", "the Output Gain caption", QRect(673, 191, 72, 12)},
    // The de-esser's Link switch and title, the dynamic EQ's title.
    {"FXDeEsserFace", "the Link switch", QRect(468, 186, 93, 31)},
    {"FXDeEsserFace", "the De Esser title", QRect(473, 158, 78, 13)},
    {"FXDynamicEQFace", "the Dynamic EQ4 title", QRect(127, 158, 116, 17)},
    // The vocal shifter's Width knob; the transient designer's second row's Attack knob; the speaker matrix's
    // ninth and seventeenth value boxes, where other effects leave the
    // generic face's places empty.
    {"FXVocalShiftFace", "the Width knob", QRect(492, 298, 38, 38)},
    {"FXTransientFace", "channel 2's Attack knob", QRect(503, 319, 56, 55)},
    {"FXSpeakerMatrixFace", "the ninth value box", QRect(404, 214, 89, 28)},
    {"FXSpeakerMatrixFace", "the seventeenth value box", QRect(639, 270, 89, 28)},
    // Words other bubbles' tips ran across on their way to their controls.
    {"Ganging", "the HM band's Width caption", QRect(701, 611, 40, 28), -1, true},
    {"Ganging", "the HM band's width", QRect(741, 617, 20, 16), -1, true},
    {"TarvexIPQuickSetup", "layer key 2", QRect(733, 497, 59, 33), -1, true},
    {"TarvexIPQuickSetup", "layer key 3", QRect(733, 539, 59, 34), -1, true},
    {"TarvexIPQuickSetup", "layer key 6", QRect(808, 539, 59, 34), -1, true},
};
// Values, legends and tab names a bubble speaks about: no bubble shown on
// their screen lies on one, box or tip, its own neither (whose tip stops at
// its control's edge).
struct sOwnText
{
    const char* mVisit;
    const char* mName;
    QRect mPlace;
};
const sOwnText cOwnTexts[] = {
    {"InputGate", "the Attack value", QRect(459, 93, 54, 24)},
    {"InputGate", "the Hold value", QRect(568, 93, 57, 24)},
    {"InputGate", "the Release value", QRect(676, 93, 62, 24)},
    {"TarvexSetup", "the Group Mono value", QRect(272, 186, 19, 20)},
    {"TarvexSetup", "the Mixes Remaining value", QRect(786, 256, 20, 21)},
    {"TarvexSetup", "the PAFL value", QRect(356, 406, 11, 20)},
    {"TarvexSetup", "the Main value", QRect(297, 459, 21, 20)},
    {"TarvexSetup", "the Apply legend", QRect(337, 527, 40, 21)},
    {"TarvexSetup", "the Cancel legend", QRect(449, 527, 49, 21)},
    {"TarvexNameColour", "the Type value", QRect(326, 203, 35, 21)},
    {"TarvexNameColour", "the Start value", QRect(613, 203, 10, 21)},
    {"TarvexNameColour", "the End value", QRect(715, 203, 9, 21)},
    {"SurfaceExternalScreen", "the VGA View value", QRect(423, 256, 133, 21)},
    {"SurfaceExternalScreen", "the Apply legend", QRect(428, 441, 40, 20)},
    {"SurfaceSoftKeys", "the Apply legend", QRect(377, 533, 40, 22)},
    {"SurfaceSoftKeys", "the Cancel legend", QRect(489, 533, 49, 22)},
    {"UtilityEventLog", "the Copy Logs legend", QRect(323, 556, 159, 21)},
    // The south meters' strips' names, each on its label along the area's
    // foot (32 units a strip, from right of the left scale), and the dB
    // scales either side of the strips.
    {"SouthMeters", "the strips' names", QRect(20, 726, 984, 40)},
    // And their short names above the labels, right of the south area's
    // own bubble (which lies over the first fourteen's: the band between
    // the equaliser's headings and the names holds it only there).
    {"SouthMeters", "the strips' short names", QRect(500, 708, 500, 9)},
    {"SouthMeters", "the left dB scale", QRect(0, 605, 20, 163)},
    {"SouthMeters", "the right dB scale", QRect(1004, 605, 20, 163)},
    // The meter pages' and the scene pages' tab names, which the bars' own
    // bubbles lay on (of User 2 only its U read; the scene list's hid Update).
    {"Meters", "the User 2 tab's name", QRect(548, 9, 48, 20)},
    {"Meters", "the User 3 tab's name", QRect(634, 9, 48, 20)},
    {"Meters", "the User 4 tab's name", QRect(716, 9, 48, 20)},
    {"Meters", "the RTA tab's name", QRect(800, 9, 34, 20)},
    {"MetersRTA", "the User 2 tab's name", QRect(548, 9, 48, 20)},
    {"MetersRTA", "the User 3 tab's name", QRect(634, 9, 48, 20)},
    {"MetersRTA", "the User 4 tab's name", QRect(716, 9, 48, 20)},
    {"MetersRTA", "the RTA tab's name", QRect(800, 9, 34, 20)},
    {"MetersUser1", "the User 2 tab's name", QRect(548, 9, 48, 20)},
    {"MetersUser1", "the User 3 tab's name", QRect(634, 9, 48, 20)},
    {"MetersUser1", "the User 4 tab's name", QRect(716, 9, 48, 20)},
    {"MetersUser1", "the RTA tab's name", QRect(800, 9, 34, 20)},
    {"Scenes", "the Scene Manager tab's name", QRect(279, 9, 76, 20)},
    {"Scenes", "the Update tab's name", QRect(419, 9, 36, 20)},
    {"Scenes", "the Cue List Editor tab's name", QRect(514, 9, 84, 20)},
    {"SceneCueList", "the Cue List Editor tab's name", QRect(514, 9, 84, 20)},
    {"SceneCueList", "the Import tab's name", QRect(615, 9, 40, 20)},
    {"SceneGlobalSafes", "the Scene Manager tab's name", QRect(279, 9, 76, 20)},
    {"SceneGlobalSafes", "the Update tab's name", QRect(419, 9, 36, 20)},
    {"SceneGlobalSafes", "the Cue List Editor tab's name", QRect(514, 9, 84, 20)},
    // The processing pages' tab names, which the bar's own bubble lay on
    // (Preamp, Filter and Gate under it on the compressor's page).
    {"InputComp", "the Bank tab's name", QRect(141, 13, 37, 18)},
    {"InputComp", "the Overview tab's name", QRect(206, 13, 64, 18)},
    {"InputComp", "the Preamp tab's name", QRect(300, 13, 52, 18)},
    {"InputComp", "the Filter tab's name", QRect(382, 13, 35, 18)},
    {"InputComp", "the Gate tab's name", QRect(446, 13, 34, 18)},
    {"InputComp", "the Ins A tab's name", QRect(509, 13, 35, 18)},
    {"InputComp", "the PEQ tab's name", QRect(573, 13, 32, 18)},
    {"InputComp", "the Comp tab's name", QRect(635, 13, 42, 18)},
    {"InputComp", "the Ins B tab's name", QRect(706, 13, 34, 18)},
    {"InputComp", "the Delay tab's name", QRect(771, 13, 39, 18)},
    // A setup page's bars: the rack unit's setup groups, the IP controller's
    // pages and its channel kinds down the left edge, whose first name the
    // kinds' bubble's tip lay on.
    {"TarvexIPQuickSetup", "the IP Controller tab's name", QRect(686, 10, 84, 17)},
    {"TarvexIPQuickSetup", "the Quick Setup tab's name", QRect(298, 60, 82, 18)},
    {"TarvexIPQuickSetup", "the Ip tab's name", QRect(149, 164, 17, 13)},
    {"TarvexIPQuickSetup", "the FX tab's name", QRect(149, 222, 17, 21)},
};
// The visits whose panel, opened over the page, shades the rest of it.
const char* const cShadingPanels[] = {"DynamicsOptions", "DynamicsLibrary", "ManualScope",       "CustomRotarySetup",
                                      "EmbeddedRecalls", "PEQLibrary",      "StoreShowKeyboard", "ChannelNameKeyboard"};
} // namespace ProgramTourTest

void ProgramTour::HelpOnEachScreen(std::initializer_list<eHelpVisits> walked)
{
    // Each part's journey (in the order of eHelpVisits) and its visits (rows
    // of the table below), from the first up to the end: the first thirteen
    // are the screens the keys show and the setup groups' first pages, then
    // the groups' further pages, those of the IP controllers, the surface
    // and the network from the IP controllers' quick setup on, the faces
    // reached by presses on a page, and last what other settings show.
    const struct
    {
        const char* mJourney;
        std::size_t mFirst;
        std::size_t mEnd;
    } parts[] = {{"Help", 0, 13},
                 {"HelpSetupPages", 13, 26},
                 {"HelpControllerSurfaceNetworkPages", 26, 38},
                 {"HelpFaces", 38, 47},
                 {"HelpPanelsAndPages", 47, 54},
                 {"HelpOtherSettings", 54, 65},
                 {"HelpSurfacePAFL", 65, 66},
                 {"HelpRTASetup", 66, 67},
                 {"HelpPopupsAndMIDI", 67, 71},
                 {"HelpFXFaces", 71, 78},
                 {"HelpSouthMeters", 78, 79},
                 {"HelpMoreFXFaces", 79, 87},
                 {"HelpOtherFXFaces", 87, 94},
                 {"HelpMixCompressor", 94, 95},
                 {"HelpIOFullScreen", 95, 96},
                 {"HelpIOSoundCheckFullScreen", 96, std::numeric_limits<std::size_t>::max()}};
    ASSERT_NE(walked.size(), 0u);
    // The journey under way: the steps are named after it.
    std::string journey = parts[std::size_t(*walked.begin())].mJourney;
    // Each bubble of the help file, with the room its box takes at any scale
    // and the place of the control it points at (design units), as the
    // build wrote them beside the help file.
    struct sBubble
    {
        QString mTag;
        QPoint mProbe;
        QRect mBox;
        QRect mControl;
        QString mText;
        // Where its tip points.
        QPoint mTarget;
    };
    std::vector<sBubble> bubbles;
    QFile file(BuildPath("src/Resources/Help/HelpBubbles.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    QFile placesFile(BuildPath("src/Resources/Help/HelpBubblePlaces.txt"));
    ASSERT_TRUE(placesFile.open(QIODevice::ReadOnly | QIODevice::Text)) << placesFile.fileName().toStdString();
    const QStringList places = QString::fromUtf8(placesFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    {
        const QStringList fields = line.split(QLatin1Char('|'));
        ASSERT_EQ(fields.size(), 6) << line.toStdString();
        const QString key = QStringList(fields.mid(0, 5)).join(QLatin1Char('|')) + QLatin1Char('|');
        const auto place =
            std::find_if(places.begin(), places.end(), [&](const QString& placed) { return placed.startsWith(key); });
        ASSERT_NE(place, places.end()) << "no place beside the help file for " << line.toStdString();
        const QStringList room = place->split(QLatin1Char('|'));
        ASSERT_EQ(room.size(), 11) << place->toStdString();
        const QPoint topLeft(fields[1].toInt(), fields[2].toInt());
        bubbles.push_back({fields[0], topLeft, QRect(topLeft, QSize(room[5].toInt(), room[6].toInt())),
                           QRect(room[7].toInt(), room[8].toInt(), room[9].toInt(), room[10].toInt()), fields[5],
                           QPoint(fields[3].toInt(), fields[4].toInt())});
    }
    // The south area shows the selected channel's: until one is selected in
    // the journey it is empty, and its bubble is not shown.
    bool channelSelected = false;
    // Each bubble of a tag that rows of the screen (or of every screen, once
    // a channel is selected) have: those of the tag given, or of every other
    // tag (none given: of all).
    const auto bubblesOf = [&](int screen, const char* tag, bool ofTag) {
        std::vector<const sBubble*> of;
        for (const sBubble& bubble : bubbles)
            for (std::size_t i = 0; i < HelpBubbleTable::RowCount(); ++i)
            {
                const HelpBubbleTable::sRow& row = HelpBubbleTable::Rows()[i];
                const bool everyScreen =
                    row.mScreen == HelpBubbleTable::cEveryScreen && (channelSelected || (tag && ofTag));
                if ((row.mScreen == screen || everyScreen) && bubble.mTag == QLatin1String(row.mTag))
                {
                    if (!tag || (bubble.mTag == QLatin1String(tag)) == ofTag)
                        of.push_back(&bubble);
                    break;
                }
            }
        return of;
    };
    const auto probesOf = [&](int screen, const char* tag, bool ofTag) {
        std::vector<QPoint> probes;
        for (const sBubble* bubble : bubblesOf(screen, tag, ofTag))
            probes.push_back(bubble->mProbe);
        return probes;
    };
    // The bubbles shown together: no box on another, nor on the control
    // another points at (of an area that fills much of the screen, a list
    // or a matrix, the place its tip points at), nor a tip across that
    // control, but one its own control lies in, which it enters.
    // So is a tall list, three eighths of the screen high, on a view whose
    // bubbles may lie on its rows but those it reads at.
    const auto tallList = [](const sBubble& bubble) {
        if (bubble.mControl.height() < cTouchScreenHeight * 3 / 8)
            return false;
        for (std::size_t i = 0; i < HelpBubbleTable::RowCount(); ++i)
        {
            const HelpBubbleTable::sRow& row = HelpBubbleTable::Rows()[i];
            if (bubble.mTag == QLatin1String(row.mTag) && HelpBubbleTable::LiesOnTallListsRows(row.mScreen))
                return true;
        }
        return false;
    };
    const auto pointedAt = [&tallList](const sBubble& bubble) {
        const QRect& control = bubble.mControl;
        if (control.width() * control.height() < cTouchScreenWidth * cTouchScreenHeight / 8 && !tallList(bubble))
            return control;
        return QRect(control.center() - QPoint(12, 12), QSize(24, 24));
    };
    // Whether the line from a bubble's target to its box's middle, along
    // which its tip runs, crosses the place outside the box.
    const auto tipCrosses = [](const sBubble& bubble, const QRect& place) {
        const QPointF from(bubble.mTarget);
        const QPointF to(bubble.mBox.center());
        constexpr int cSteps = 200;
        for (int step = 0; step <= cSteps; ++step)
        {
            const QPoint p = (from + (to - from) * (double(step) / cSteps)).toPoint();
            if (!bubble.mBox.contains(p) && place.contains(p))
                return true;
        }
        return false;
    };
    // A bubble's tip as it is painted: the side of the box it leaves (by
    // where its target lies against the box's middle and its diagonals),
    // its base on that side a share of the side's length from the corner
    // (at least the corner's radius of 10) and a quarter of it wide, and its
    // point at the target.
    const auto tipOf = [](const sBubble& bubble) {
        const double x1 = bubble.mBox.x();
        const double y1 = bubble.mBox.y();
        const double w = bubble.mBox.width();
        const double h = bubble.mBox.height();
        const double x2 = bubble.mTarget.x();
        const double y2 = bubble.mTarget.y();
        const double k = h / w;
        const double cx = x1 + w / 2;
        const double cy = y1 + h / 2;
        const double right = x1 + w;
        const double bottom = y1 + h;
        const auto d1 = [&](double x) { return y1 + k * (x - x1); };
        const auto d2 = [&](double x) { return y1 + h - k * (x - x1); };
        const bool sides[] = {x2 <= cx && y2 <= y1 && y2 <= d1(x2),     x2 >= cx && y2 <= y1 && y2 <= d2(x2),
                              x2 >= right && y2 <= cy && y2 >= d2(x2),  x2 >= right && y2 >= cy && y2 <= d1(x2),
                              x2 >= cx && y2 >= bottom && y2 >= d1(x2), x2 <= cx && y2 >= bottom && y2 >= d2(x2),
                              x2 <= x1 && y2 >= cy && y2 <= d2(x2),     x2 <= x1 && y2 <= cy && y2 >= d1(x2)};
        const int side = int(std::find(std::begin(sides), std::end(sides), true) - std::begin(sides));
        QPainterPath tip;
        if (side >= 8)
            return tip;
        constexpr double r = 10.0;
        const double length = side == 0 || side == 1 || side == 4 || side == 5 ? w : h;
        const double o = std::max(r, 0.17 * length);
        const double g = 0.25 * length;
        const QPointF bases[8][2] = {{{x1 + o, y1}, {x1 + o + g, y1}},
                                     {{right - o - g, y1}, {right - o, y1}},
                                     {{right, y1 + o}, {right, y1 + o + g}},
                                     {{right, bottom - o - g}, {right, bottom - o}},
                                     {{right - o, bottom}, {right - r - g, bottom}},
                                     {{x1 + o + g, bottom}, {x1 + o, bottom}},
                                     {{x1, bottom - o}, {x1, bottom - r - g}},
                                     {{x1, y1 + r + g}, {x1, y1 + o}}};
        tip.addPolygon(QPolygonF({bases[side][0], QPointF(x2, y2), bases[side][1]}));
        tip.closeSubpath();
        return tip;
    };
    const auto clearOfEachOther = [&](const std::string& at, const std::vector<const sBubble*>& shown) {
        const QRect screen(0, 0, cTouchScreenWidth, cTouchScreenHeight);
        for (const sBubble* a : shown)
            EXPECT_TRUE(screen.contains(a->mBox)) << at << ": the bubble of " << a->mTag.toStdString() << " at "
                                                  << a->mProbe.x() << "," << a->mProbe.y() << " runs off the screen";
        for (const sBubble* a : shown)
            for (const sBubble* b : shown)
            {
                if (a == b)
                    continue;
                EXPECT_FALSE(a < b && a->mBox.intersects(b->mBox))
                    << at << ": the bubble of " << a->mTag.toStdString() << " at " << a->mProbe.x() << ","
                    << a->mProbe.y() << " lies on the bubble of " << b->mTag.toStdString() << " at " << b->mProbe.x()
                    << "," << b->mProbe.y();
                EXPECT_FALSE(a->mBox.intersects(pointedAt(*b)) && a->mControl != b->mControl)
                    << at << ": the bubble of " << a->mTag.toStdString() << " at " << a->mProbe.x() << ","
                    << a->mProbe.y() << " lies on the control the bubble of " << b->mTag.toStdString() << " at "
                    << b->mProbe.x() << "," << b->mProbe.y() << " points at";
                const QRect other = pointedAt(*b);
                EXPECT_FALSE(pointedAt(*a) != other && !other.contains(a->mTarget) &&
                             tipOf(*a).intersects(QRectF(other)))
                    << at << ": the tip of the bubble of " << a->mTag.toStdString() << " at " << a->mProbe.x() << ","
                    << a->mProbe.y() << " runs over the control the bubble of " << b->mTag.toStdString() << " at "
                    << b->mProbe.x() << "," << b->mProbe.y() << " points at";
            }
    };
    // Each box as drawn stays in its room scaled: its yellow inside its
    // border ends at the room's right and bottom edges at the latest (a
    // neighbour's outline or tip may end it sooner). Its text follows the
    // scaling in whole pixels down to 8 pixels high, 11 at scaling 1: at
    // every scaling from a laptop screen's 0.66 on, that least size raising
    // it below 0.74.
    const auto drawnInItsRoom = [&](const std::string& at, const QImage& shown, const sBubble& bubble) {
        const QPoint topLeft = InPicture(bubble.mBox.topLeft());
        const QPoint room = InPicture(bubble.mBox.bottomRight() + QPoint(1, 1));
        const auto yellowAtPoint = [&](QPoint p) { return shown.rect().contains(p) && Yellow(shown.pixelColor(p)); };
        QPoint along = topLeft + QPoint(12, 4);
        QPoint down = topLeft + QPoint(3, 12);
        if (!yellowAtPoint(along) || !yellowAtPoint(down))
            return;
        while (yellowAtPoint(along + QPoint(1, 0)))
            along.rx()++;
        while (yellowAtPoint(down + QPoint(0, 1)))
            down.ry()++;
        EXPECT_LE(along.x(), room.x() + 1)
            << at << ": the bubble of " << bubble.mTag.toStdString() << " at " << bubble.mProbe.x() << ","
            << bubble.mProbe.y() << " is drawn wider than its room";
        EXPECT_LE(down.y(), room.y() + 1)
            << at << ": the bubble of " << bubble.mTag.toStdString() << " at " << bubble.mProbe.x() << ","
            << bubble.mProbe.y() << " is drawn higher than its room";
    };
    // Each box shown whole on top of the screen, at every scale: across the
    // inside of its room scaled (less the few hundredths a box may be drawn
    // narrower at scales other than 1), every band eight pixels wide, from
    // its top to its bottom, and every band six pixels high, from its left
    // to its right, is yellow for two fifths of it at least. Its text and a
    // neighbour's tip across it take part of a band (at the smaller scales,
    // whose whole pixels draw the letters a little heavier and whose border
    // shrinks with them, up to about half of one along a line of text); a
    // view drawn over the box takes the bands there whole.
    constexpr double cLeastYellowOfABand = 0.4;
    const auto drawnWhole = [&](const std::string& at, const QImage& shown, const sBubble& bubble) {
        const QRect room = DesignRect(bubble.mBox);
        const QRect inside(room.left() + 6, room.top() + 6, room.width() * 95 / 100 - 12,
                           room.height() * 92 / 100 - 12);
        const auto yellowIn = [&](const QRect& band) {
            int yellow = 0;
            for (int y = band.top(); y <= band.bottom(); ++y)
                for (int x = band.left(); x <= band.right(); ++x)
                    yellow += shown.rect().contains(x, y) && Yellow(shown.pixelColor(x, y));
            return double(yellow) / (band.width() * band.height());
        };
        const auto cutOff = [&](const QRect& band, double yellow) {
            return ::testing::Message() << at << ": the bubble of " << bubble.mTag.toStdString() << " at "
                                        << bubble.mProbe.x() << "," << bubble.mProbe.y() << " is cut off: yellow "
                                        << int(yellow * 100) << " % of its band at " << band.x() << "," << band.y()
                                        << " " << band.width() << "x" << band.height();
        };
        for (int x = inside.left(); x + 8 <= inside.right() + 1; x += 8)
        {
            const QRect band(x, inside.top(), 8, inside.height());
            const double yellow = yellowIn(band);
            EXPECT_GE(yellow, cLeastYellowOfABand) << cutOff(band, yellow);
        }
        for (int y = inside.top(); y + 6 <= inside.bottom() + 1; y += 6)
        {
            const QRect band(inside.left(), y, inside.width(), 6);
            const double yellow = yellowIn(band);
            EXPECT_GE(yellow, cLeastYellowOfABand) << cutOff(band, yellow);
        }
    };
    // A box shows when its top edge is yellow somewhere past the rounded
    // corner, above its text: a neighbour's tip may cross part of it. Only
    // the points there that are not yellow with help off tell: a control
    // under the edge may be yellow itself (a selected list row), and a box
    // whose edge lies all on yellow cannot be told from it.
    const auto edgePoints = [&](const QImage& helpOff, QPoint boxTopLeft) {
        std::vector<QPoint> points;
        for (int dx = 12; dx <= 68; dx += 8)
        {
            const QPoint at = InPicture(boxTopLeft + QPoint(dx, 4));
            if (helpOff.rect().contains(at) && !Yellow(helpOff.pixelColor(at)))
                points.push_back(at);
        }
        return points;
    };
    const auto yellowAt = [&](const std::vector<QPoint>& points) {
        const QImage touchScreen = TouchScreenShown();
        return std::any_of(points.begin(), points.end(), [&](QPoint at) { return Yellow(touchScreen.pixelColor(at)); });
    };
    ASSERT_TRUE(StartOnScreen());
    // The first press waits for the home screen, come to rest: before it the
    // touch screen offers no help.
    ASSERT_TRUE(Step(journey, "Home", nullptr, [&]() { return HomeShown(TouchScreenShown(), Scaling()); }));
    ASSERT_TRUE(Step(journey, "HomeAtRest", nullptr, AtRest()));
    // A setup group's sub-tab past the one it opens on.
    const auto subTab = [](const sTab& group, const char* name) -> const sTab* {
        for (const sSubTabs& subTabs : cSetupSubTabs)
            if (subTabs.mGroup == &group)
                for (const sTab& tab : subTabs.mTabs)
                    if (std::string(tab.mName) == name)
                        return &tab;
        return nullptr;
    };
    constexpr int cOwnRows = -1000;
    // The faces reached from a page by presses on it: the colour at a point
    // of the touch screen, in design units, as the last step saw it.
    const auto colourAt = [&](QPoint design) {
        const QImage shown = TouchScreenShown();
        const QPoint at = InPicture(design);
        return shown.rect().contains(at) ? shown.pixelColor(at) : QColor();
    };
    // The dynamics face's ground picture, a shade of its own.
    const auto faceShown = [](const QColor& c) {
        return c.isValid() && c.rgb() == DynamicsImageFiles::FileColour(DynamicsImageFiles::Background).rgb();
    };
    const auto grey = [](const QColor& c) {
        return c.isValid() && std::abs(c.red() - c.green()) < 30 && std::abs(c.green() - c.blue()) < 30 &&
               c.value() > 30;
    };
    const auto black = [](const QColor& c) { return c.isValid() && c.value() < 30; };
    // The dynamics face's ground between its two graphs; its options panel
    // lies over it, grey (and not the ground); its library's list lower
    // down, black.
    const QPoint faceGround(532, 323);
    const QPoint libraryList(447, 469);
    // On the Ins A page: the send's selection, its list's "Skarn" row, Apply,
    // and a point of the list's first row (lit blue while it is selected)
    // clear of its text.
    const QPoint sendSelection(245, 264);
    const QPoint skarnRow(506, 116);
    const QPoint fxRow(506, 162);
    const QPoint insertApply(830, 79);
    const QPoint unassignedRow(420, 70);
    const auto blue = [](const QColor& c) { return c.blue() > c.red() + 80 && c.blue() > c.green() + 20; };
    const auto patchDynamicsUnit = [&]() -> ::testing::AssertionResult {
        if (faceShown(colourAt(faceGround)))
            return ::testing::AssertionSuccess();
        const ::testing::AssertionResult listed = Step(
            journey, "InsertSendList", [&]() { return Tap(sendSelection); },
            [&]() { return blue(colourAt(unassignedRow)); });
        if (!listed)
            return listed;
        const ::testing::AssertionResult chosen = Step(
            journey, "InsertSendSkarn", [&]() { return Tap(skarnRow); },
            [&]() { return !blue(colourAt(unassignedRow)); });
        if (!chosen)
            return chosen;
        return Step(
            journey, "InsertApply", [&]() { return Tap(insertApply); },
            [&]() { return faceShown(colourAt(faceGround)); });
    };
    const auto openDynamicsOptions = [&]() -> ::testing::AssertionResult {
        const ::testing::AssertionResult face = patchDynamicsUnit();
        if (!face)
            return face;
        const ::testing::AssertionResult setup = PressPanelKey(journey, "DynamicsSetupOn", eSetupKey, true,
                                                               [&]() { return !faceShown(colourAt(faceGround)); });
        if (!setup)
            return setup;
        return Step(
            journey, "DynamicsOptionsOpen", [&]() { return Tap(faceGround); },
            [&]() { return grey(colourAt(faceGround)) && !faceShown(colourAt(faceGround)); });
    };
    const auto openDynamicsLibrary = [&]() -> ::testing::AssertionResult {
        if (!faceShown(colourAt(faceGround)))
        {
            const ::testing::AssertionResult setupOff = PressPanelKey(
                journey, "DynamicsSetupOff", eSetupKey, false, [&]() { return faceShown(colourAt(faceGround)); });
            if (!setupOff)
                return setupOff;
        }
        return PressPanelKey(journey, "DynamicsLibraryOpen", eLibKey, true,
                             [&]() { return black(colourAt(libraryList)); });
    };
    // The control a bubble of the tag with that text points at, as the help
    // file places it; empty when there is none.
    const auto controlOf = [&](const char* tag, const char* text) {
        for (const sBubble& bubble : bubbles)
            if (bubble.mTag == QLatin1String(tag) && bubble.mText == QString::fromUtf8(text))
                return bubble.mControl;
        return QRect();
    };
    // The dynamics face's other pages, each opened by a touch on its graph
    // on the page with both graphs; the top of the view keys' large key
    // (the two page keys lie over the rest of it) brings that page back.
    const auto dynamicsOverview = [&]() -> ::testing::AssertionResult {
        const QRect keys = controlOf("SkarnControlForm", "The unit's pages: the top key shows both graphs;<br />"
                                                         "the keys below it, the multiband compressor's page<br />"
                                                         "or the dynamic equaliser's.");
        if (keys.isEmpty())
            return ::testing::AssertionFailure() << "no bubble of the dynamics face's view keys";
        // The equaliser's page shows the face's ground where the page with
        // both graphs does: the key is pressed on either, and the face
        // waited for at rest.
        return Step(
            journey, "DynamicsOverviewKey", [&]() { return Tap(QPoint(keys.center().x(), keys.top() + 12)); },
            AtRest());
    };
    const auto openDynamicsPage = [&](const char* step, const char* graphText) -> ::testing::AssertionResult {
        const ::testing::AssertionResult overview = dynamicsOverview();
        if (!overview)
            return overview;
        const QRect graph = controlOf("Skarn-OverviewMode", graphText);
        if (graph.isEmpty())
            return ::testing::AssertionFailure() << "no bubble of the graph that opens " << step;
        const QImage before = Resting(TouchScreenShown());
        return Step(
            journey, step, [&]() { return Tap(graph.center()); },
            [&]() { return Resting(TouchScreenShown()) != before; });
    };
    const auto openDynamicsMBC = [&]() {
        return openDynamicsPage("DynamicsMBCPage", "The multiband compressor: its bands and how much<br />"
                                                   "each lowers the level. Touch it for its page.");
    };
    const auto openDynamicsDynEQ = [&]() {
        return openDynamicsPage("DynamicsDynEQPage", "The dynamic equaliser: its four bands.<br />"
                                                     "Touch it for its page.");
    };
    const auto overviewThenOptions = [&]() -> ::testing::AssertionResult {
        const ::testing::AssertionResult overview = dynamicsOverview();
        if (!overview)
            return overview;
        return openDynamicsOptions();
    };
    const auto tapControl = [&](const char* step, const char* tag, const char* text) -> ::testing::AssertionResult {
        const QRect control = controlOf(tag, text);
        if (control.isEmpty())
            return ::testing::AssertionFailure() << "no bubble of " << tag << " reads " << text;
        return Step(
            journey, step, [&]() { return Tap(control.center()); }, AtRest());
    };
    // The first scene selected in the list, then its recall filter opened.
    const auto openRecallFilter = [&]() -> ::testing::AssertionResult {
        const QRect list = controlOf("SceneManagerOnly", "The scenes. Press one to select it:<br />"
                                                         "the controls on the right act on the selected scene.");
        if (list.isEmpty())
            return ::testing::AssertionFailure() << "no bubble of the scene list";
        const ::testing::AssertionResult selected = Step(
            journey, "FirstScene", [&]() { return Tap(QPoint(list.center().x(), list.top() + 15)); }, AtRest());
        if (!selected)
            return selected;
        return tapControl("RecallSafes", "SceneManagerOnly",
                          "The selected scene's<br />recall filter: what a<br />recall of it leaves alone.");
    };
    // The rack's effect patched into insert A: "FX" chosen for the send
    // (the return follows it), then Apply; its face shows on the page.
    const auto patchFXUnit = [&]() -> ::testing::AssertionResult {
        const ::testing::AssertionResult listed = Step(
            journey, "InsertSendList", [&]() { return Tap(sendSelection); },
            [&]() { return blue(colourAt(unassignedRow)); });
        if (!listed)
            return listed;
        const ::testing::AssertionResult chosen = Step(
            journey, "InsertSendFX", [&]() { return Tap(fxRow); }, [&]() { return !blue(colourAt(unassignedRow)); });
        if (!chosen)
            return chosen;
        const QImage before = Resting(TouchScreenShown());
        return Step(
            journey, "InsertFXApply", [&]() { return Tap(insertApply); },
            [&]() { return Resting(TouchScreenShown()) != before; });
    };
    // The rack's library opened by its key, on the factory presets of its
    // first class.
    const auto openFXLibrary = [&]() -> ::testing::AssertionResult {
        return Step(
            journey, "FXLibraryOpen",
            [&]() { return ShowsInTouchScreen(cFXLibraryListProbe, Qt::black) || Tap(cFXLibraryKey); },
            [&]() {
                return ShowsInTouchScreen(cFXLibraryListProbe, Qt::black) &&
                       TabLit(TouchScreenShown(), cFXLibraryFirstType);
            });
    };
    // The PEQ page's library, opened by the Lib key once its list shows and
    // it has slid up to where it rests.
    const auto openPEQLibrary = [&]() -> ::testing::AssertionResult {
        QImage popup;
        return PressPanelKey(journey, "PEQLibraryOpen", eLibKey, true, [&]() {
            const QImage now = TouchScreenShown().copy(DesignRect(cLibraryPopup));
            const bool still = now == popup;
            popup = now;
            return ShowsInTouchScreen(cLibraryListProbe, Qt::black) && YellowAcross(cLibraryStoreNewFrameTop) &&
                   YellowAcross(cLibraryStoreNewFrameBottom) && still;
        });
    };
    // The on-screen keyboard, opened by the Show Manager's Store Show key and
    // by the name key of Name & Colour.
    const auto openStoreShowKeyboard = [&]() -> ::testing::AssertionResult {
        return Step(
            journey, "StoreShowKeyboardOpen", [&]() { return KeyboardOpen(cShortNameKeyboard) || Tap(cStoreShowKey); },
            [&]() { return KeyboardOpen(cShortNameKeyboard); });
    };
    const auto openChannelNameKeyboard = [&]() -> ::testing::AssertionResult {
        return Step(
            journey, "ChannelNameKeyboardOpen",
            [&]() { return KeyboardOpen(cChannelNameKeyboard) || Tap(cChannelNameField); },
            [&]() { return KeyboardOpen(cChannelNameKeyboard); });
    };
    // A key pressed that opens a panel over the page: the page changes.
    const auto openWith = [&](const char* step, QPoint key) -> ::testing::AssertionResult {
        const QImage before = Resting(TouchScreenShown());
        return Step(
            journey, step, [&]() { return Tap(key); }, [&]() { return Resting(TouchScreenShown()) != before; });
    };
    // The first scene selected in the list, then its Embedded Recall key.
    const QPoint embeddedRecallKey(617, 513);
    const auto openEmbeddedRecalls = [&]() -> ::testing::AssertionResult {
        const QRect list = controlOf("SceneManagerOnly", "The scenes. Press one to select it:<br />"
                                                         "the controls on the right act on the selected scene.");
        if (list.isEmpty())
            return ::testing::AssertionFailure() << "no bubble of the scene list";
        const ::testing::AssertionResult selected = Step(
            journey, "FirstScene", [&]() { return Tap(QPoint(list.center().x(), list.top() + 15)); }, AtRest());
        if (!selected)
            return selected;
        return openWith("EmbeddedRecallOpen", embeddedRecallKey);
    };
    // The update's Manual scope key.
    const QPoint manualScopeKey(614, 334);
    const auto openManualScope = [&]() { return openWith("ManualScopeOpen", manualScopeKey); };
    // The first soft key's function list opened, and Mute (its second row)
    // chosen there.
    const QPoint softkeyFunction(455, 152);
    const QPoint muteRow(504, 112);
    const auto chooseSoftkeyMute = [&]() -> ::testing::AssertionResult {
        const ::testing::AssertionResult listed = Step(
            journey, "SoftkeyFunctionList", [&]() { return Tap(softkeyFunction); },
            [&]() { return blue(colourAt(unassignedRow)); });
        if (!listed)
            return listed;
        Gallery::Save(TouchScreenShown(), mGallery, QStringLiteral("JourneyHelp_SoftkeyFunctionList"));
        const QImage before = Resting(TouchScreenShown());
        return Step(
            journey, "SoftkeyMute", [&]() { return Tap(muteRow); },
            [&]() { return !blue(colourAt(unassignedRow)) && Resting(TouchScreenShown()) != before; });
    };
    // The first custom rotary set to a send's level on its list (the
    // third row; the list opens beside the selection, its current row lit
    // blue), then its channel setup opened by its Set Channel key.
    const QPoint customRotaryFunction(270, 201);
    const QPoint customRotaryCurrentRow(400, 207);
    const QPoint sendLevelRow(502, 281);
    const QPoint setChannelKey(602, 205);
    const auto openCustomRotarySetup = [&]() -> ::testing::AssertionResult {
        const ::testing::AssertionResult listed = Step(
            journey, "CustomRotaryFunctionList", [&]() { return Tap(customRotaryFunction); },
            [&]() { return blue(colourAt(customRotaryCurrentRow)); });
        if (!listed)
            return listed;
        const QImage before = Resting(TouchScreenShown());
        const ::testing::AssertionResult chosen = Step(
            journey, "CustomRotarySendLevel", [&]() { return Tap(sendLevelRow); },
            [&]() { return !blue(colourAt(customRotaryCurrentRow)) && Resting(TouchScreenShown()) != before; });
        if (!chosen)
            return chosen;
        Gallery::Save(TouchScreenShown(), mGallery, QStringLiteral("JourneyHelp_CustomRotarySendLevel"));
        return openWith("CustomRotarySetChannel", setChannelKey);
    };
    // Setup lit by its key, as a user lights it: the page changes under it.
    const auto lightSetup = [&]() -> ::testing::AssertionResult {
        const QImage before = Resting(TouchScreenShown());
        return PressPanelKey(journey, "SetupOn", eSetupKey, true,
                             [&]() { return Resting(TouchScreenShown()) != before; });
    };
    // The I/O patch turned full screen from its options panel, as a user
    // turns it: Setup lit, the patch touched for its options, then their
    // full-screen switch; the panel stays open over the whole-screen patch.
    const auto openFullScreenOptions = [&]() -> ::testing::AssertionResult {
        const QRect patch =
            controlOf("IO", "The patch: each crossing joins a source to a destination.<br />"
                            "Press a crossing to patch that source there; press it again to unpatch it.");
        const QRect fullScreen = controlOf("IOPatchOptions", "On: the patches fill the whole screen.");
        if (patch.isEmpty() || fullScreen.isEmpty())
            return ::testing::AssertionFailure() << "no bubble of the patch or of its full-screen option";
        const QImage before = Resting(TouchScreenShown());
        const ::testing::AssertionResult setup = PressPanelKey(journey, "IOSetupOn", eSetupKey, true,
                                                               [&]() { return Resting(TouchScreenShown()) != before; });
        if (!setup)
            return setup;
        const ::testing::AssertionResult options = Step(
            journey, "IOOptionsOpen", [&]() { return Tap(patch.center()); }, AtRest());
        if (!options)
            return options;
        const QImage open = Resting(TouchScreenShown());
        return Step(
            journey, "IOFullScreenOn", [&]() { return Tap(fullScreen.center()); },
            [&]() { return Resting(TouchScreenShown()) != open; });
    };
    // The same, and the options closed by a touch on the page's ground, as a
    // touch outside them closes them: below the whole-screen patch, or on
    // the virtual soundcheck page between its port and its zoom keys.
    const auto openFullScreenPatchClosedAt = [&](QPoint ground) -> ::testing::AssertionResult {
        const ::testing::AssertionResult options = openFullScreenOptions();
        if (!options)
            return options;
        const QImage open = Resting(TouchScreenShown());
        return Step(
            journey, "IOFullScreenOptionsClosed", [&]() { return Tap(ground); },
            [&]() { return Resting(TouchScreenShown()) != open; });
    };
    const auto openFullScreenPatch = [&]() { return openFullScreenPatchClosedAt(QPoint(480, 660)); };
    const auto openFullScreenSoundCheck = [&]() { return openFullScreenPatchClosedAt(QPoint(650, 66)); };
    // The mains list on the mixer configuration page (it opens with its
    // current row, LR, lit blue), its "5.1 Surround" row, and the surround
    // square of the first input's main on Routing.
    const QPoint mainsSelection(323, 467);
    const QPoint mainsCurrentRow(503, 244);
    const QPoint fiveOneRow(503, 393);
    const QPoint surroundSquare(462, 96);
    // The configuration edited on the page applied: Apply, and Yes to its
    // question; the steps named after the edit.
    const auto applyEdited = [&](const std::string& edit) -> ::testing::AssertionResult {
        const ::testing::AssertionResult asked = Step(
            journey, (edit + "ApplyAsked").c_str(), [&]() { return Tap(cMixerApplyKey); },
            [&]() { return PopupAnswerable(); });
        if (!asked)
            return asked;
        return Step(
            journey, (edit + "Applied").c_str(), [&]() { return Tap(cPopupYesKey); },
            [&]() { return !PopupShown() && BrightIn(cMixerApplyLabel, 200) < 15; });
    };
    const auto applyFiveOne = [&]() -> ::testing::AssertionResult {
        const ::testing::AssertionResult form =
            Step(journey, "MixerConfigForm", nullptr, [&]() { return TabLit(TouchScreenShown(), cMixerConfigTab); });
        if (!form)
            return form;
        const ::testing::AssertionResult listed = Step(
            journey, "MainsList", [&]() { return Tap(mainsSelection); },
            [&]() { return blue(colourAt(mainsCurrentRow)); });
        if (!listed)
            return listed;
        const ::testing::AssertionResult chosen = Step(
            journey, "MainsFiveOne", [&]() { return Tap(fiveOneRow); },
            [&]() { return !blue(colourAt(mainsCurrentRow)) && BrightIn(cMixerApplyLabel, 200) >= 15; });
        if (!chosen)
            return chosen;
        return applyEdited("FiveOne");
    };
    // The mixer configuration page's mono FX sends dragged up from none
    // (the box counts them in pairs) and applied; then the FX rack again,
    // its first unit fed by the first FX send: its send, output, return and
    // current-mix panels show below its face, their bubbles with them.
    // A factory preset recalled into the first unit from the rack's
    // library, as a user recalls it: the library opened by its key, the
    // preset's class pressed (its row found from the lit one's, the list
    // gliding a class pressed to its middle), its first preset chosen as
    // the class's list is built, then Recall; its face shows once the
    // library closes.
    int fxChosenClass = 0;
    const auto litClassMiddle = [&]() { return LitClassRowMiddle(TouchScreenShown(), Scaling()); };
    // A class further off than the list shows beside the lit one is
    // reached a few classes at a time, and a later preset of its class
    // chosen by its row.
    constexpr int cFXClassesAtATime = 5;
    const auto recallFXPreset = [&](const std::string& name, int classRow,
                                    int presetRow = 0) -> ::testing::AssertionResult {
        const ::testing::AssertionResult opened = Step(
            journey, ("FXLibraryFor" + name).c_str(),
            [&]() { return ShowsInTouchScreen(cFXPresetListProbe, Qt::black) || Tap(cFXLibraryKey); },
            [&]() { return ShowsInTouchScreen(cFXPresetListProbe, Qt::black) && litClassMiddle() > 0; });
        if (!opened)
            return opened;
        while (classRow != fxChosenClass)
        {
            const int next =
                fxChosenClass + std::clamp(classRow - fxChosenClass, -cFXClassesAtATime, cFXClassesAtATime);
            const double litBefore = litClassMiddle();
            const QPoint row(cFXClassRow.x(), int(litBefore + (next - fxChosenClass) * cFXClassPitch));
            const QImage classesBefore = TouchScreenShown();
            const ::testing::AssertionResult chosen = Step(
                journey, ("FXClassFor" + name + std::to_string(next)).c_str(), [&]() { return Tap(row); },
                [&]() {
                    // The row pressed lit, where it was or moved on with the
                    // list: the lit row's place before the list moved tells
                    // its class.
                    const double lit = litClassMiddle();
                    const double movedUp = ClassListMovedUp(classesBefore, TouchScreenShown(), Scaling());
                    return lit > 0 && !std::isnan(movedUp) &&
                           fxChosenClass + std::lround((lit + movedUp - litBefore) / cFXClassPitch) == next &&
                           TabLit(TouchScreenShown(), {"", cFXFirstPreset.x(), cFXFirstPreset.y()});
                });
            if (!chosen)
                return chosen;
            fxChosenClass = next;
            // The list glides the class pressed towards its middle: the next
            // class is found from the lit row once it rests.
            const auto classListShown = [&]() {
                return TouchScreenShown().copy(
                    DesignRect(QRect(cFXClassRow.x(), cFXClassListTop, cFXClassNamesRight - cFXClassRow.x(),
                                     cFXClassListBottom - cFXClassListTop)));
            };
            const ::testing::AssertionResult rested =
                Step(journey, ("FXClassesRestedFor" + name + std::to_string(next)).c_str(), nullptr,
                     Still<QImage>(classListShown, cFXClassListRestMs));
            if (!rested)
                return rested;
        }
        if (presetRow > 0)
        {
            const QPoint preset(cFXFirstPreset.x(), int(cFXFirstPreset.y() + presetRow * cFXClassPitch));
            const ::testing::AssertionResult chosen = Step(
                journey, ("FXPresetFor" + name).c_str(), [&]() { return Tap(preset); },
                [&]() {
                    return TabLit(TouchScreenShown(), {"", preset.x(), preset.y()});
                });
            if (!chosen)
                return chosen;
        }
        return Step(
            journey, ("FXRecalled" + name).c_str(), [&]() { return Tap(cFXLibraryRecallKey); },
            [&]() { return !ShowsInTouchScreen(cFXLibraryListProbe, Qt::black); });
    };
    const QPoint fxMonoValue(281, 251);
    constexpr int cFXSendsDrag = 20;
    const auto feedFXUnit = [&]() -> ::testing::AssertionResult {
        const ::testing::AssertionResult setup =
            ChooseScreen(journey, "FXSendsMixerConfig", eSetupTarvexKey, cTarvexTabs[0]);
        if (!setup)
            return setup;
        const ::testing::AssertionResult form =
            Step(journey, "FXSendsForm", nullptr, [&]() { return TabLit(TouchScreenShown(), cMixerConfigTab); });
        if (!form)
            return form;
        std::function<bool()> atRest;
        const QPoint box = OnScreen(fxMonoValue);
        const ::testing::AssertionResult edited = Step(
            journey, "FXSendsEdited",
            [&]() {
                const bool dragged = mXvfb.Drag(box, box - QPoint(0, cFXSendsDrag));
                atRest = AtRest();
                return dragged;
            },
            [&]() { return BrightIn(cMixerApplyLabel, 200) >= 15 && atRest(); });
        if (!edited)
            return edited;
        const ::testing::AssertionResult applied = applyEdited("FXSends");
        if (!applied)
            return applied;
        return Step(
            journey, "FXRackWithFXSends", [&]() { return PressModeKey(eFXKey); },
            [&]() { return KeyPageShown(eFXKey, TouchScreenShown()); });
    };
    const auto openSurroundPanel = [&]() -> ::testing::AssertionResult {
        const ::testing::AssertionResult applied = applyFiveOne();
        if (!applied)
            return applied;
        const ::testing::AssertionResult selected = SelectFirstInput(journey);
        if (!selected)
            return selected;
        const ::testing::AssertionResult routing = Step(
            journey, "FiveOneRouting", [&]() { return PressModeKey(eRoutingKey); },
            [&]() { return KeyPageShown(eRoutingKey, TouchScreenShown()); });
        if (!routing)
            return routing;
        const ::testing::AssertionResult still = Step(journey, "FiveOneRoutingAtRest", nullptr, AtRest());
        if (!still)
            return still;
        return openWith("SurroundPanelOpen", surroundSquare);
    };
    // Strip Assign's MIDI channels (its source tab), the first picked up
    // and dropped on the surface's first strip in the bank below; that
    // strip, now MIDI 1, selected by its key on the main window's overview,
    // and the Processing screen asked for: the MIDI strip's page.
    const QPoint midiSource(149, 413);
    constexpr int cDropWaitMs = 15000;
    const QPoint firstMIDIChannel(189, 202);
    const QPoint firstBankStrip(183, 532);
    const auto assignAndSelectMIDIStrip = [&]() -> ::testing::AssertionResult {
        const QImage before = Resting(TouchScreenShown());
        const ::testing::AssertionResult source = Step(
            journey, "StripAssignMIDI", [&]() { return Tap(midiSource); },
            [&]() { return Resting(TouchScreenShown()) != before; });
        if (!source)
            return source;
        const ::testing::AssertionResult still = Step(journey, "StripAssignMIDIAtRest", nullptr, AtRest());
        if (!still)
            return still;
        // The dragged strip keeps under the pointer the point it was taken
        // by, however the moves reach the program; a drop the program did
        // not take (the press or the release lost on a loaded machine) is
        // tried again, as a user would.
        const QImage unassigned = Resting(TouchScreenShown());
        ::testing::AssertionResult dropped = ::testing::AssertionFailure();
        for (int attempt = 0; attempt < 3 && !dropped; ++attempt)
            dropped = Step(
                journey, "MIDIStripAssigned",
                [&]() { return mXvfb.PickUpAndDrop(OnScreen(firstMIDIChannel), OnScreen(firstBankStrip)); },
                [&]() { return Resting(TouchScreenShown()) != unassigned; }, cDropWaitMs);
        if (!dropped)
            return dropped;
        const ::testing::AssertionResult rested = Step(journey, "MIDIStripAssignedAtRest", nullptr, AtRest());
        if (!rested)
            return rested;
        const ::testing::AssertionResult selected = Step(
            journey, "MIDIStripSelected", [&]() { return mXvfb.Hold(cInputSel, cKeyHoldMs); }, AtRest());
        if (!selected)
            return selected;
        return Step(
            journey, "MIDIStripProcessing", [&]() { return PressModeKey(eProcessingKey); },
            [&]() { return KeyPageShown(eProcessingKey, TouchScreenShown()); });
    };
    // The View key pressed until the south area shows its meters, or no
    // longer shows them. With no channel selected the other views show alike,
    // empty: the key is pressed again once the screen is still, and a press
    // taken late steps past the meters and round again.
    const auto southMetersShown = [&]() { return BrightIn(cSouthFirstStripsNames, 200) >= 30; };
    const auto stepSouthView = [&](bool toMeters) -> ::testing::AssertionResult {
        for (int press = 0; press < cSouthViewPresses && southMetersShown() != toMeters; ++press)
        {
            const ::testing::AssertionResult stepped = Step(
                journey, "SouthViewStepped", [&]() { return mXvfb.Hold(PanelKeyAt(eViewKey, cPanelKeyX), cKeyHoldMs); },
                AtRest());
            if (!stepped)
                return stepped;
        }
        return Step(journey, toMeters ? "SouthMetersShown" : "SouthMetersGone", nullptr,
                    [&]() { return southMetersShown() == toMeters; });
    };
    // The south area's meter view, chosen as a user chooses it: Setup lit,
    // the area touched for its setup, the Meters view dragged from the
    // available views below the chosen ones, the setup closed and its edit
    // applied, Setup off again; then the View key pressed until the area
    // shows the meters. They show with no channel selected, and the area's
    // help with them, as with a channel selected.
    const auto showSouthMeters = [&]() -> ::testing::AssertionResult {
        const auto changed = [&](const char* step, const std::function<bool()>& act) {
            const QImage before = Resting(TouchScreenShown());
            const ::testing::AssertionResult done =
                Step(journey, step, act, [&]() { return Resting(TouchScreenShown()) != before; });
            return done ? Step(journey, (std::string(step) + "AtRest").c_str(), nullptr, AtRest()) : done;
        };
        // The purple the area shows while Setup is lit, beside its caption.
        const auto setupOverArea = [&]() {
            const QImage shown = TouchScreenShown();
            const QPoint at = InPicture(cSouthSetupShade);
            if (!shown.rect().contains(at))
                return false;
            const QColor colour = shown.pixelColor(at);
            return colour.blue() > colour.green() + 50 && colour.red() > colour.green() + 30;
        };
        ::testing::AssertionResult done = PressPanelKey(journey, "SouthSetupOn", eSetupKey, true, setupOverArea);
        if (done)
            done = changed("SouthSetupOpen", [&]() { return Tap(cSouthAreaMiddle); });
        if (done)
            done = changed("SouthMetersChosen", [&]() {
                return mXvfb.PickUpAndDrop(OnScreen(cSouthSetupMeters), OnScreen(cSouthSetupChosenEnd));
            });
        if (done)
            done = changed("SouthSetupClose", [&]() { return Tap(cSouthSetupClose); });
        if (done)
            done = changed("SouthSetupApplied", [&]() { return Tap(cSouthSetupApply); });
        // The setup's close may end the setup mode itself.
        if (done && PanelKeyLit(mScreen, eSetupKey))
            done = PressPanelKey(journey, "SouthSetupOff", eSetupKey, false, [&]() { return !setupOverArea(); });
        if (done)
            done = stepSouthView(true);
        channelSelected = true;
        return done;
    };
    const auto selectAuxCompressor = [&]() -> ::testing::AssertionResult {
        const ::testing::AssertionResult selected = Step(
            journey, "AuxSelected", [&]() { return mXvfb.Hold(cAuxSel, cKeyHoldMs); }, AtRest());
        if (!selected)
            return selected;
        const sTab& comp = cMixTabs[6];
        return Step(
            journey, "AuxComp", [&]() { return TabLit(TouchScreenShown(), comp) || Tap(QPoint(comp.mX, comp.mY)); },
            [&]() { return TabLit(TouchScreenShown(), comp); });
    };
    const struct
    {
        const char* mName;
        int mScreen;
        eModeKey mKey;
        const sTab* mTab;
        const sTab* mSubTab;
        // A page that shows the bubbles of another's rows (the same form
        // under the same tag): that page.
        int mRowsOf = cOwnRows;
        // A tag of the page's rows that the form puts on the help path only
        // in a state the tour does not bring about, or keeps off it in the
        // state looked at: its bubbles stay hidden.
        const char* mHiddenTag = nullptr;
        // The view whose rows have that tag, when not the page's own: the
        // same page in that state.
        int mHiddenRowsOf = cOwnRows;
        // What the user presses on the page to reach the face looked at.
        std::function<::testing::AssertionResult()> mReach = nullptr;
        // Whether the page, in the state looked at, shows no bubble at all:
        // none of its rows' nor of those beside every screen.
        bool mNoneShown = false;
    } visits[] = {
        // No channel is selected: the south area shows nothing, and offers
        // no help.
        {"Home", HelpBubbleTable::cHomeScreen, eProcessingKey, nullptr, nullptr, cOwnRows, "South"},
        {"Processing", TFT_STATE_PROCESSING, eProcessingKey, &cInputTabs[0], nullptr},
        {"IO", TFT_STATE_IO, eIOKey, &cIOTabs[0], nullptr},
        {"IOInputs", HelpBubbleTable::cIOInputsPage, eIOKey, &cIOTabs[1], nullptr},
        {"Scenes", TFT_STATE_SCENES, eScenesKey, &cScenesTabs[0], nullptr},
        {"FX", TFT_STATE_FX, eFXKey, nullptr, nullptr},
        {"Routing", TFT_STATE_ROUTING, eRoutingKey, nullptr, nullptr},
        {"Ganging", TFT_STATE_GANGING, eGangingKey, nullptr, nullptr},
        {"TarvexSetup", TFT_STATE_SETUP_TARVEX, eSetupTarvexKey, &cTarvexTabs[0], nullptr},
        {"SurfaceSetup", TFT_STATE_SETUP_SURFACE, eSetupSurfaceKey, &cSurfaceTabs[0], nullptr},
        {"UtilitySetup", TFT_STATE_SETUP_UTILITY, eSetupUtilityKey, &cUtilityTabs[0], nullptr},
        {"Meters", TFT_STATE_METERS, eMetersKey, &cMetersTabs[0], nullptr},
        {"MetersRTA", HelpBubbleTable::cRTAPage, eMetersKey, &cMetersTabs[4], nullptr},
        {"TarvexIOPort", HelpBubbleTable::cIOPortPage, eSetupTarvexKey, &cTarvexTabs[1], nullptr},
        {"TarvexTalkback", HelpBubbleTable::cTalkbackAssignPage, eSetupTarvexKey, &cTarvexTabs[2], nullptr},
        {"TarvexIPController", HelpBubbleTable::cIPControllerPage, eSetupTarvexKey, &cTarvexTabs[5], nullptr},
        {"UtilityEventLog", HelpBubbleTable::cEventLogPage, eSetupUtilityKey, &cUtilityTabs[1], nullptr},
        {"InputOverview", HelpBubbleTable::cInputOverviewPage, eProcessingKey, &cInputTabs[1], nullptr},
        {"TarvexNameColour", HelpBubbleTable::cNameColourPage, eSetupTarvexKey, &cTarvexTabs[0],
         subTab(cTarvexTabs[0], "NameColour")},
        // Talkback has no source at first, so no preamp's controls show.
        {"TarvexTalkbackSettings", HelpBubbleTable::cTalkbackSettingsPage, eSetupTarvexKey, &cTarvexTabs[2],
         subTab(cTarvexTabs[2], "Settings"), cOwnRows, "TalkbackPreamp"},
        {"TarvexSigGenAssign", HelpBubbleTable::cSigGenAssignPage, eSetupTarvexKey, &cTarvexTabs[4], nullptr},
        // Pages crowded with keys, tabs and captions a user reads first.
        {"TarvexMuteGroups", HelpBubbleTable::cMuteGroupsPage, eSetupTarvexKey, &cTarvexTabs[3], nullptr},
        {"SurfaceSoftKeys", HelpBubbleTable::cSoftKeysPage, eSetupSurfaceKey, &cSurfaceTabs[0],
         subTab(cSurfaceTabs[0], "SoftKeys")},
        {"SurfaceDimmer", HelpBubbleTable::cDimmerPage, eSetupSurfaceKey, &cSurfaceTabs[0],
         subTab(cSurfaceTabs[0], "Dimmer")},
        {"UtilityLibraryManager", HelpBubbleTable::cLibraryManagerPage, eSetupUtilityKey, &cUtilityTabs[0],
         subTab(cUtilityTabs[0], "LibraryManager")},
        {"SceneUpdate", HelpBubbleTable::cSceneUpdatePage, eScenesKey, &cScenesTabs[1], nullptr},
        {"TarvexIPQuickSetup", HelpBubbleTable::cIPQuickSetupPage, eSetupTarvexKey, &cTarvexTabs[5],
         subTab(cTarvexTabs[5], "QuickSetup")},
        {"TarvexIPAdvanced", HelpBubbleTable::cIPAdvancedPage, eSetupTarvexKey, &cTarvexTabs[5],
         subTab(cTarvexTabs[5], "Advanced")},
        {"TarvexIPSimulator", HelpBubbleTable::cIPSimulatorPage, eSetupTarvexKey, &cTarvexTabs[5],
         subTab(cTarvexTabs[5], "Simulator")},
        {"SurfacePrefs", HelpBubbleTable::cSurfacePrefsPage, eSetupSurfaceKey, &cSurfaceTabs[0],
         subTab(cSurfaceTabs[0], "SurfacePrefs")},
        {"SurfaceAudioSync", HelpBubbleTable::cSurfaceAudioSyncPage, eSetupSurfaceKey, &cSurfaceTabs[1],
         subTab(cSurfaceTabs[1], "AudioSync")},
        {"SurfaceIPSimulator", HelpBubbleTable::cSurfaceIPSimulatorPage, eSetupSurfaceKey, &cSurfaceTabs[3],
         subTab(cSurfaceTabs[3], "Simulator"), HelpBubbleTable::cIPSimulatorPage},
        // The surface's own I/O ports and its external screen.
        {"SurfaceIOPort", HelpBubbleTable::cSurfaceIOPortPage, eSetupSurfaceKey, &cSurfaceTabs[1],
         subTab(cSurfaceTabs[1], "IOPort")},
        {"SurfaceExternalScreen", HelpBubbleTable::cExternalScreenPage, eSetupSurfaceKey, &cSurfaceTabs[2],
         &cSurfaceExternalScreenTab},
        // Offline: the line saying they need a connection, not the bubbles
        // of the settings a connected unit shows. The permissions that the
        // user profile page opens are not reached here: their button shows
        // only while a unit is connected, and the tour has none.
        {"TarvexNetwork", HelpBubbleTable::cNetworkPage, eSetupTarvexKey, &cTarvexTabs[0],
         subTab(cTarvexTabs[0], "Network"), cOwnRows, "NetworkSettings", HelpBubbleTable::cNetworkSettingsPage},
        {"TarvexUserProfiles", HelpBubbleTable::cUserProfilesPage, eSetupTarvexKey, &cTarvexTabs[0],
         subTab(cTarvexTabs[0], "UserProfiles"), cOwnRows, "UserProfileSettings",
         HelpBubbleTable::cUserProfileSettingsPage},
        // A meter page of the user's own, and the surface's DCA spills.
        {"MetersUser1", HelpBubbleTable::cCustomMetersPage, eMetersKey, &cMetersTabs[3], nullptr},
        {"SurfaceSpills", HelpBubbleTable::cSpillsPage, eSetupSurfaceKey, &cSurfaceTabs[0],
         subTab(cSurfaceTabs[0], "DCASpills")},
        // The first input's insert A with nothing patched to it.
        {"InsertPage", HelpBubbleTable::cInsertPage, eProcessingKey, &cInputTabs[5], nullptr},
        // A dynamics unit patched into the first input's insert A: its face,
        // its options (opened from their tab with Setup lit, under whose tag
        // the south area offers no help) and its library.
        {"DynamicsFace", HelpBubbleTable::cDynamicsFaceView, eProcessingKey, &cInputTabs[5], nullptr, cOwnRows, nullptr,
         cOwnRows, patchDynamicsUnit},
        // Its multiband compressor's page and its dynamic equaliser's.
        {"DynamicsMBC", HelpBubbleTable::cDynamicsMBCView, eProcessingKey, &cInputTabs[5], nullptr, cOwnRows, nullptr,
         cOwnRows, openDynamicsMBC},
        {"DynamicsDynEQ", HelpBubbleTable::cDynamicsDynEQView, eProcessingKey, &cInputTabs[5], nullptr, cOwnRows,
         nullptr, cOwnRows, openDynamicsDynEQ},
        {"DynamicsOptions", HelpBubbleTable::cDynamicsOptionsView, eProcessingKey, &cInputTabs[5], nullptr, cOwnRows,
         "South", cOwnRows, overviewThenOptions},
        {"DynamicsLibrary", HelpBubbleTable::cDynamicsLibraryView, eProcessingKey, &cInputTabs[5], nullptr, cOwnRows,
         nullptr, cOwnRows, openDynamicsLibrary},
        // The selected scene's recall filter, opened from the scene list.
        {"RecallSafes", HelpBubbleTable::cRecallFilterView, eScenesKey, &cScenesTabs[0], nullptr, cOwnRows, nullptr,
         cOwnRows, openRecallFilter},
        // The I/O patch's options, open over the patch turned full screen
        // by their switch; with Setup lit the south area offers no help.
        {"IOFullScreenOptions", HelpBubbleTable::cIOPatchFullScreenOptions, eIOKey, &cIOTabs[0], nullptr, cOwnRows,
         "South", cOwnRows, openFullScreenOptions},
        // The rack's library, opened over the face by its key: the rack's own
        // bubbles leave the screen to the library's.
        {"FXLibrary", HelpBubbleTable::cFXLibraryView, eFXKey, nullptr, nullptr, cOwnRows, "FX", TFT_STATE_FX,
         openFXLibrary},
        // The first input's equaliser and compressor pages.
        {"InputPEQ", HelpBubbleTable::cPEQPage, eProcessingKey, &cInputTabs[6], nullptr},
        {"InputComp", HelpBubbleTable::cCompPage, eProcessingKey, &cInputTabs[7], nullptr},
        // The update's scope chosen by hand.
        {"ManualScope", HelpBubbleTable::cManualScopeView, eScenesKey, &cScenesTabs[1], nullptr, cOwnRows, nullptr,
         cOwnRows, openManualScope},
        // The rack's effect on the first input's insert A.
        {"InsertFX", HelpBubbleTable::cInsertFXView, eProcessingKey, &cInputTabs[5], nullptr, cOwnRows, nullptr,
         cOwnRows, patchFXUnit},
        // The first soft key set to Mute on its function list.
        {"SoftkeyMute", HelpBubbleTable::cSoftkeyMuteView, eSetupSurfaceKey, &cSurfaceTabs[0],
         subTab(cSurfaceTabs[0], "SoftKeys"), cOwnRows, nullptr, cOwnRows, chooseSoftkeyMute},
        // The first custom rotary's channel setup: the page's own bubbles
        // leave the screen to the setup's, which lies over the page.
        {"CustomRotarySetup", HelpBubbleTable::cCustomRotaryPopupView, eSetupSurfaceKey, &cSurfaceTabs[0],
         subTab(cSurfaceTabs[0], "SurfacePrefs"), cOwnRows, "SurfacePreferences", HelpBubbleTable::cSurfacePrefsPage,
         openCustomRotarySetup},
        // The selected scene's embedded recalls.
        {"EmbeddedRecalls", HelpBubbleTable::cEmbeddedRecallView, eScenesKey, &cScenesTabs[0], nullptr, cOwnRows,
         nullptr, cOwnRows, openEmbeddedRecalls},
        // The first input's preamp, gate and delay pages, before the MIDI
        // strip's visit makes the first strip a MIDI strip.
        {"InputPreamp", HelpBubbleTable::cPreampPage, eProcessingKey, &cInputTabs[2], nullptr},
        {"InputGate", HelpBubbleTable::cGatePage, eProcessingKey, &cInputTabs[4], nullptr},
        {"InputDelay", HelpBubbleTable::cDelayPage, eProcessingKey, &cInputTabs[9], nullptr},
        // The 5.1 main's surround panel, opened from the first input's
        // routing.
        {"SurroundPanel", HelpBubbleTable::cSurroundView, eSetupTarvexKey, &cTarvexTabs[0], nullptr, cOwnRows, nullptr,
         cOwnRows, openSurroundPanel},
        // The first MIDI strip's page, reached through Strip Assign: the
        // south area shows nothing for a MIDI strip, and so no bubble.
        {"MIDIStrip", HelpBubbleTable::cMIDIStripPage, eSetupSurfaceKey, &cSurfaceTabs[0], nullptr, cOwnRows, "South",
         cOwnRows, assignAndSelectMIDIStrip},
        // The FX rack with its first unit fed, once FX sends are added; no
        // channel is selected after the MIDI strip's page: the south area
        // shows nothing, and offers no help.
        {"FXFed", HelpBubbleTable::cFXFedView, eFXKey, nullptr, nullptr, cOwnRows, "South", cOwnRows, feedFXUnit},
        // The I/O tie lines, whose grid the page draws scaled to its room.
        {"IOTieLines", HelpBubbleTable::cIOTieLinesPage, eIOKey, &cIOTabs[2], nullptr, cOwnRows, "South"},
        // The I/O screen's virtual soundcheck page, the scenes' cue list
        // editor and their global safes.
        {"IOSoundCheck", HelpBubbleTable::cIOSoundCheckPage, eIOKey, &cIOTabs[3], nullptr, cOwnRows, "South"},
        {"SceneCueList", HelpBubbleTable::cCueListPage, eScenesKey, &cScenesTabs[2], nullptr, cOwnRows, "South"},
        {"SceneGlobalSafes", HelpBubbleTable::cGlobalSafesPage, eScenesKey, &cScenesTabs[4], nullptr, cOwnRows,
         "South"},
        // Routing with no channel selected (none is, after the tie lines and
        // the scenes' pages): an input's routes are hidden, and no bubble
        // points at them; the south area is empty and offers no help either.
        {"RoutingNothingSelected", TFT_STATE_ROUTING, eRoutingKey, nullptr, nullptr, cOwnRows, nullptr, cOwnRows,
         nullptr, true},
        // The surface's PAFL page, the mains a stereo pair as a first start
        // has them (the other settings' journey leaves a 5.1 main) and no
        // channel selected: the south area shows nothing, and offers no help.
        {"SurfacePAFL", HelpBubbleTable::cPAFLPage, eSetupSurfaceKey, &cSurfaceTabs[1], &cSurfacePAFLTab},
        // The RTA page with Setup lit: it lies under its setup tab, whose
        // bubble shows alone; none of the page's controls has one.
        {"MetersRTASetup", HelpBubbleTable::cRTASetupView, eMetersKey, &cMetersTabs[4], nullptr, cOwnRows, "RTA",
         HelpBubbleTable::cRTAPage, lightSetup},
        // The first input's PEQ library, opened over its page by the Lib key:
        // the page's bubbles leave the screen to the library's; then the
        // MIDI page, and the on-screen keyboard opened by Store Show and by
        // the channel name of Name & Colour, the first input still selected.
        {"PEQLibrary", HelpBubbleTable::cProcessingLibraryView, eProcessingKey, &cInputTabs[6], nullptr, cOwnRows,
         "PEQ", HelpBubbleTable::cPEQPage, openPEQLibrary},
        {"UtilityMIDI", HelpBubbleTable::cMIDIPage, eSetupUtilityKey, &cUtilityTabs[2], nullptr},
        {"StoreShowKeyboard", HelpBubbleTable::cKeyboardView, eSetupUtilityKey, &cUtilityTabs[0], nullptr, cOwnRows,
         "ShowManager", TFT_STATE_SETUP_UTILITY, openStoreShowKeyboard},
        {"ChannelNameKeyboard", HelpBubbleTable::cNameColourPage, eSetupTarvexKey, &cTarvexTabs[0],
         subTab(cTarvexTabs[0], "NameColour"), cOwnRows, "NameAndColour", cOwnRows, openChannelNameKeyboard},
        // The FX faces, each recalled into the first unit from the library
        // (the classes in the list's order): no channel is selected, and the
        // south area offers no help.
        {"FXReverbFace", HelpBubbleTable::cFXReverbView, eFXKey, nullptr, nullptr, cOwnRows, "South", cOwnRows,
         [&]() { return recallFXPreset("Reverb", 0); }},
        {"FX2TapDelayFace", HelpBubbleTable::cFXTwoTapDelayView, eFXKey, nullptr, nullptr, cOwnRows, "South", cOwnRows,
         [&]() { return recallFXPreset("2TapDelay", 1); }},
        {"FXDoublerFace", HelpBubbleTable::cFXDoublerView, eFXKey, nullptr, nullptr, cOwnRows, "South", cOwnRows,
         [&]() { return recallFXPreset("Doubler", 6); }},
        {"FXChorusFace", HelpBubbleTable::cFXChorusView, eFXKey, nullptr, nullptr, cOwnRows, "South", cOwnRows,
         [&]() { return recallFXPreset("Chorus", 7); }},
        {"FXFlangerFace", HelpBubbleTable::cFXFlangerView, eFXKey, nullptr, nullptr, cOwnRows, "South", cOwnRows,
         [&]() { return recallFXPreset("Flanger", 8); }},
        {"FXPhaserFace", HelpBubbleTable::cFXPhaserView, eFXKey, nullptr, nullptr, cOwnRows, "South", cOwnRows,
         [&]() { return recallFXPreset("Phaser", 9); }},
        {"FXSubHarmonicFace", HelpBubbleTable::cFXSubHarmonicView, eFXKey, nullptr, nullptr, cOwnRows, "South",
         cOwnRows, [&]() { return recallFXPreset("SubHarmonic", 12); }},
        // The south area's meter view over the home screen, no channel
        // selected: the meters show all the same, and the area's help.
        {"SouthMeters", HelpBubbleTable::cSouthMetersView, eProcessingKey, nullptr, nullptr, cOwnRows, nullptr,
         cOwnRows, showSouthMeters},
        // The delays, the echo, the gated reverb and the later classes' faces,
        // the same way: the stereo delay the second preset of the delays',
        // the gated reverb the second of its class's.
        {"FXStereoDelayFace", HelpBubbleTable::cFXStereoDelayView, eFXKey, nullptr, nullptr, cOwnRows, "South",
         cOwnRows, [&]() { return recallFXPreset("StereoDelay", 1, 1); }},
        {"FXStereoTapDelayFace", HelpBubbleTable::cFXStereoTapDelayView, eFXKey, nullptr, nullptr, cOwnRows, "South",
         cOwnRows, [&]() { return recallFXPreset("StereoTapDelay", 2); }},
        {"FXBucketBrigadeFace", HelpBubbleTable::cFXBucketBrigadeView, eFXKey, nullptr, nullptr, cOwnRows, "South",
         cOwnRows, [&]() { return recallFXPreset("BucketBrigade", 4); }},
        {"FXEchoFace", HelpBubbleTable::cFXEchoView, eFXKey, nullptr, nullptr, cOwnRows, "South", cOwnRows,
         [&]() { return recallFXPreset("Echo", 5); }},
        {"FXGatedVerbFace", HelpBubbleTable::cFXGatedVerbView, eFXKey, nullptr, nullptr, cOwnRows, "South", cOwnRows,
         [&]() { return recallFXPreset("GatedVerb", 13, 1); }},
        {"FXPitchDoublerFace", HelpBubbleTable::cFXPitchDoublerView, eFXKey, nullptr, nullptr, cOwnRows, "South",
         cOwnRows, [&]() { return recallFXPreset("PitchDoubler", 14); }},
        {"FXRotatorFace", HelpBubbleTable::cFXRotatorView, eFXKey, nullptr, nullptr, cOwnRows, "South", cOwnRows,
         [&]() { return recallFXPreset("Rotator", 15); }},
        {"FXDimensionFace", HelpBubbleTable::cFXDimensionView, eFXKey, nullptr, nullptr, cOwnRows, "South", cOwnRows,
         [&]() { return recallFXPreset("DimensionChorus", 21); }},
        // More faces, from a start of their own (the classes in the list's
        // order); the pitch class's second preset.
        {"FXVocalShiftFace", HelpBubbleTable::cFXVocalShiftView, eFXKey, nullptr, nullptr, cOwnRows, "South", cOwnRows,
         [&]() { return recallFXPreset("VocalShift", 14, 1); }},
        {"FXDeEsserFace", HelpBubbleTable::cFXDeEsserView, eFXKey, nullptr, nullptr, cOwnRows, "South", cOwnRows,
         [&]() { return recallFXPreset("DeEsser", 16); }},
        {"FXDynamicEQFace", HelpBubbleTable::cFXDynamicEQView, eFXKey, nullptr, nullptr, cOwnRows, "South", cOwnRows,
         [&]() { return recallFXPreset("DynamicEQ", 17); }},
        {"FXThreeBandFace", HelpBubbleTable::cFXThreeBandView, eFXKey, nullptr, nullptr, cOwnRows, "South", cOwnRows,
         [&]() { return recallFXPreset("ThreeBand", 18); }},
        {"FXFourBandFace", HelpBubbleTable::cFXFourBandView, eFXKey, nullptr, nullptr, cOwnRows, "South", cOwnRows,
         [&]() { return recallFXPreset("FourBand", 19); }},
        {"FXTransientFace", HelpBubbleTable::cFXTransientView, eFXKey, nullptr, nullptr, cOwnRows, "South", cOwnRows,
         [&]() { return recallFXPreset("Transient", 20); }},
        {"FXSpeakerMatrixFace", HelpBubbleTable::cFXParameterPagesView, eFXKey, nullptr, nullptr, cOwnRows, "South",
         cOwnRows, [&]() { return recallFXPreset("SpeakerMatrix", 23); }},
        // The first aux's compressor page, reached from the processing
        // screen by the aux's select key and the mixes' Comp tab: the input
        // page's bubbles, but for those of an input's meters.
        {"MixComp", HelpBubbleTable::cMixCompPage, eProcessingKey, nullptr, nullptr, HelpBubbleTable::cCompPage,
         "CompressorInput", HelpBubbleTable::cCompPage, selectAuxCompressor},
        // The I/O patch turned full screen by its option and the options
        // closed: the patch alone gives its tag, and the south area, hidden
        // under it, none.
        {"IOOutputsFullScreen", HelpBubbleTable::cIOOutputsFullScreen, eIOKey, &cIOTabs[0], nullptr, cOwnRows, "South",
         cOwnRows, openFullScreenPatch},
        // The virtual soundcheck page so, its keys along the screen's foot.
        {"IOSoundCheckFullScreen", HelpBubbleTable::cIOSoundCheckFullScreen, eIOKey, &cIOTabs[3], nullptr, cOwnRows,
         "South", cOwnRows, openFullScreenSoundCheck},
    };
    for (eHelpVisits part : walked)
    {
        const auto& visited = parts[std::size_t(part)];
        journey = visited.mJourney;
        for (std::size_t index = visited.mFirst; index < std::min(visited.mEnd, std::size(visits)); ++index)
        {
            const auto& visit = visits[index];
            const std::string at = visit.mName;
            // The home screen, and the south area's meter view shown below it.
            const bool overHome =
                visit.mScreen == HelpBubbleTable::cHomeScreen || visit.mScreen == HelpBubbleTable::cSouthMetersView;
            const HelpBubbleTable::sPage* page = HelpBubbleTable::PageOf(visit.mScreen);
            if ((page ? page->mScreen : visit.mScreen) == TFT_STATE_PROCESSING)
            {
                ASSERT_TRUE(SelectFirstInput(journey));
                channelSelected = true;
            }
            if (visit.mTab)
                ASSERT_TRUE(ChooseScreen(journey, visit.mName, visit.mKey, *visit.mTab));
            if (visit.mSubTab)
            {
                const sTab& tab = *visit.mSubTab;
                ASSERT_TRUE(Step(
                    journey, (at + tab.mName).c_str(),
                    [&]() { return TabLit(TouchScreenShown(), tab) || Tap(QPoint(tab.mX, tab.mY)); },
                    [&]() { return KeyPageShown(visit.mKey, TouchScreenShown()) && TabLit(TouchScreenShown(), tab); }));
            }
            else if (!overHome)
                ASSERT_TRUE(Step(
                    journey, visit.mName,
                    [&]() {
                        mScreen = mXvfb.Screenshot();
                        return KeyLit(mScreen, visit.mKey) || PressModeKey(visit.mKey);
                    },
                    [&]() { return KeyPageShown(visit.mKey, TouchScreenShown()); }));
            // The screen come to rest, as help finds it.
            if (!overHome)
                ASSERT_TRUE(Step(journey, (at + "AtRest").c_str(), nullptr, AtRest()));
            if (visit.mReach)
            {
                ASSERT_TRUE(visit.mReach()) << at;
                ASSERT_TRUE(Step(journey, (at + "ReachedAtRest").c_str(), nullptr, AtRest()));
            }
            const QImage helpOff = TouchScreenShown();
            // The page's texts, as help finds them; under a panel that
            // shades the page, as a popup does, the page is not read, only
            // whether its texts fit (the panel's own texts are read with
            // help on, below, but for their contrast).
            const bool shaded =
                std::find(std::begin(cShadingPanels), std::end(cShadingPanels), at) != std::end(cShadingPanels);
            NoteTextFit(journey + "_" + at, [shaded](const QString& misfit) {
                return !shaded || !misfit.startsWith(QLatin1String("contrast "));
            });
            const int rowsOf = visit.mRowsOf == cOwnRows ? visit.mScreen : visit.mRowsOf;
            const auto lookedAt = [&](const std::vector<QPoint>& boxes) {
                std::vector<std::vector<QPoint>> probes;
                for (QPoint box : boxes)
                {
                    std::vector<QPoint> points = edgePoints(helpOff, box);
                    if (points.empty())
                        std::cout << journey << ": " << at << ": the box at " << box.x() << "," << box.y()
                                  << " lies on yellow, not looked at" << std::endl;
                    else
                        probes.push_back(points);
                }
                return probes;
            };
            const std::vector<std::vector<QPoint>> probes = visit.mNoneShown
                                                                ? std::vector<std::vector<QPoint>>()
                                                                : lookedAt(probesOf(rowsOf, visit.mHiddenTag, false));
            const int hiddenRowsOf = visit.mHiddenRowsOf == cOwnRows ? rowsOf : visit.mHiddenRowsOf;
            // A bubble that must not show is looked for where none of those
            // shown lies, box or tip: they may cover its edge.
            const std::vector<const sBubble*> shown =
                visit.mNoneShown ? std::vector<const sBubble*>() : bubblesOf(rowsOf, visit.mHiddenTag, false);
            std::vector<std::vector<QPoint>> hidden;
            if (visit.mHiddenTag || visit.mNoneShown)
                for (const sBubble* bubble : visit.mNoneShown ? bubblesOf(rowsOf, nullptr, false)
                                                              : bubblesOf(hiddenRowsOf, visit.mHiddenTag, true))
                {
                    std::vector<QPoint> points;
                    for (QPoint at : edgePoints(helpOff, bubble->mProbe))
                        if (std::none_of(shown.begin(), shown.end(), [&](const sBubble* other) {
                                const QRectF around(QPointF(at) / Scaling() - QPointF(3, 3), QSizeF(6, 6));
                                return QRectF(other->mBox).intersects(around) || tipOf(*other).intersects(around);
                            }))
                            points.push_back(at);
                    if (!points.empty())
                        hidden.push_back(points);
                }
            ASSERT_NE(probes.empty(), !visit.mNoneShown) << at;
            ASSERT_EQ(hidden.empty(), visit.mHiddenTag == nullptr && !visit.mNoneShown) << at;
            // Where none is to show, help is on once its key is lit, and what
            // it shows is the screen come to rest so.
            ASSERT_TRUE(PressPanelKey(journey, "HelpOn" + at, eHelpKey, true, [&]() {
                if (visit.mNoneShown)
                    return PanelKeyLit(mScreen, eHelpKey);
                return std::all_of(probes.begin(), probes.end(), yellowAt);
            }));
            if (visit.mNoneShown)
                ASSERT_TRUE(Step(journey, (at + "HelpOnAtRest").c_str(), nullptr, AtRest()));
            // Shown with the others, or not at all.
            EXPECT_TRUE(std::none_of(hidden.begin(), hidden.end(), yellowAt))
                << at << ": a bubble of " << (visit.mNoneShown ? "the screen" : visit.mHiddenTag);
            clearOfEachOther(at, shown);
            for (const sOwnText& text : cOwnTexts)
                if (at == text.mVisit)
                    for (const sBubble* bubble : shown)
                    {
                        EXPECT_FALSE(bubble->mBox.intersects(text.mPlace))
                            << at << ": the bubble of " << bubble->mTag.toStdString() << " at " << bubble->mProbe.x()
                            << "," << bubble->mProbe.y() << " lies on " << text.mName;
                        EXPECT_FALSE(tipCrosses(*bubble, text.mPlace))
                            << at << ": the tip of the bubble of " << bubble->mTag.toStdString() << " at "
                            << bubble->mProbe.x() << "," << bubble->mProbe.y() << " lies on " << text.mName;
                    }
            for (const sUncoveredControl& control : cUncoveredControls)
                if (at == control.mVisit)
                {
                    std::vector<const sBubble*> near = shown;
                    if (control.mAlsoRowsOf != -1)
                        for (const sBubble* bubble : bubblesOf(control.mAlsoRowsOf, nullptr, false))
                        {
                            const std::vector<std::vector<QPoint>> probe = lookedAt({bubble->mProbe});
                            if (!probe.empty() && yellowAt(probe.front()))
                                near.push_back(bubble);
                        }
                    for (const sBubble* bubble : near)
                    {
                        if (control.mPlace.contains(bubble->mTarget))
                            continue;
                        EXPECT_FALSE(bubble->mBox.intersects(control.mPlace))
                            << at << ": the bubble of " << bubble->mTag.toStdString() << " at " << bubble->mProbe.x()
                            << "," << bubble->mProbe.y() << " lies on " << control.mName;
                        if (control.mBoxOnly)
                            continue;
                        // Its tip runs from the box towards the point it shows.
                        EXPECT_FALSE(control.mPaintedTip ? tipOf(*bubble).intersects(QRectF(control.mPlace))
                                                         : tipCrosses(*bubble, control.mPlace))
                            << at << ": the tip of the bubble of " << bubble->mTag.toStdString() << " at "
                            << bubble->mProbe.x() << "," << bubble->mProbe.y() << " runs over " << control.mName;
                    }
                }
            const QImage helpOn = TouchScreenShown();
            // Nothing yellow comes where none is to show, from any tag.
            if (visit.mNoneShown)
            {
                const auto yellowIn = [](const QImage& picture) {
                    int count = 0;
                    for (int y = 0; y < picture.height(); ++y)
                        for (int x = 0; x < picture.width(); ++x)
                            count += Yellow(picture.pixelColor(x, y)) ? 1 : 0;
                    return count;
                };
                EXPECT_LE(yellowIn(helpOn), yellowIn(helpOff)) << at << ": a bubble shows with help on";
            }
            if (Scaling() > cLeastScalingOfTheBubblesRooms - 0.005)
                for (const sBubble* bubble : shown)
                    drawnInItsRoom(at, helpOn, *bubble);
            for (const sBubble* bubble : shown)
                drawnWhole(at, helpOn, *bubble);
            EXPECT_TRUE(
                Gallery::Save(helpOn, mGallery, QStringLiteral("JourneyHelp_%1").arg(QLatin1String(visit.mName))));
            // The bubbles' texts, as they show over the page: a page's text
            // under a bubble is read with help off, as it is below.
            NoteTextFit(journey + "_" + at + "_HelpOn", [](const QString& misfit) {
                return !misfit.startsWith(QLatin1String("contrast ")) ||
                       misfit.contains(QLatin1String(cHelpBubbleTextPlace));
            });
            ASSERT_TRUE(PressPanelKey(journey, "HelpOff" + at, eHelpKey, false, [&]() {
                if (visit.mNoneShown)
                    return !PanelKeyLit(mScreen, eHelpKey);
                return std::none_of(probes.begin(), probes.end(), yellowAt);
            }));
        }
        // The south area's first view again, as its home key shows it, and
        // the home screen left for one whose clock does not turn.
        if (part == eHelpVisits::eSouthMeters)
        {
            ASSERT_TRUE(stepSouthView(false));
            ASSERT_TRUE(Step(
                journey, "FXAfterSouthMeters", [&]() { return PressModeKey(eFXKey); },
                [&]() { return KeyPageShown(eFXKey, TouchScreenShown()); }));
        }
        EndJourney(journey);
    }
}

// The same walks with the touch screen at its native size, scaling 1: the
// program turns the stored share of the screen's height into a scaling
// (0.5 at none, the screen's height over 844 at all of it) and cuts that to
// fiftieths, so a share just above 1's gives 1.
void ProgramTour::AtTheScale(double scaling, const QString& gallery)
{
    const double largest = cScreenSize.height() / 844.0;
    mProgram.SetSetting(QLatin1String(gSettingsKeyWindowedTouchscreenSize), (scaling - 0.5) / (largest - 0.5));
    mGallery = QLatin1String(cGallery) + gallery;
    mScaleName = QStringLiteral("scale %1").arg(std::floor(scaling * 50) / 50);
}

void ProgramTour::AtTheNativeScale()
{
    AtTheScale(1.01, QStringLiteral("Scale1"));
}

// A screen 768 pixels high gives the touch screen two thirds of the height
// of its design (its height x 0.6733 / 768, cut to fiftieths): 0.66.
void ProgramTour::AtTheSmallScreensScale()
{
    AtTheScale(0.661, QStringLiteral("Scale066"));
}

TEST_F(ProgramTour, AtTheNativeScale_FromStartThroughTheHomeTheSetupAndTheProcessingScreens)
{
    AtTheNativeScale();
    VisitScreens();
}

// The manual opened as a user opens it: the main window's System tab, its
// "Manual" key at the top right. The program hands the installed manual to
// the desktop's opener ("xdg-open" on the path), which here only writes down
// what it was given: the local file's URL of the manual the build wrote
// where the program looks for it, a PDF.
TEST_F(ProgramTour, Journey_ManualOpenedFromTheSystemTab_TheDesktopIsAskedToOpenTheInstalledPdf)
{
    const std::string journey = "Manual";
    // The System tab's key right of "Main", and the face of the "Manual"
    // key below its text, on the main window at the screen's top left.
    const QPoint systemTabKey(246, 22);
    const QPoint manualKeyFace(1681, 92);
    const QColor keyFaceColour(216, 216, 216);

    const QString opener = mProgram.Home() + QStringLiteral("/opener");
    const QString opened = mProgram.Home() + QStringLiteral("/opened.txt");
    ASSERT_TRUE(QDir().mkpath(opener));
    {
        QFile script(opener + QStringLiteral("/xdg-open"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1'\n").arg(opened).toUtf8());
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QProcessEnvironment& environment = mProgram.Environment();
    environment.insert(QStringLiteral("PATH"),
                       opener + QLatin1Char(':') +
                           environment.value(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin")));

    ASSERT_TRUE(StartOnScreen());
    ASSERT_TRUE(Step(
        journey, "SystemTab", [&]() { return mXvfb.Click(systemTabKey); },
        [&]() { return Shows(mScreen, manualKeyFace, keyFaceColour); }));
    // Every text of the tab readable, its switched-off keys' among them;
    // then the same on its Offline page (its tab's name lit blue, the
    // Online page's lit row of units gone).
    NoteTextFit(journey + "_SystemTab");
    // The tab as the manual shows it, on its Online page.
    EXPECT_TRUE(Gallery::Save(mScreen, mGallery, QStringLiteral("SystemTab")));
    const QPoint offlineTabKey(227, 378);
    const QRect offlineTabName(160, 362, 140, 34);
    const QPoint onlineUnitRow(40, 501);
    const QColor lit(1, 173, 238);
    const auto offlineLit = [&]() {
        for (int y = offlineTabName.top(); y <= offlineTabName.bottom(); ++y)
            for (int x = offlineTabName.left(); x <= offlineTabName.right(); ++x)
                if (Shows(mScreen, QPoint(x, y), lit))
                    return true;
        return false;
    };
    ASSERT_TRUE(Step(
        journey, "OfflinePage", [&]() { return mXvfb.Click(offlineTabKey); },
        [&]() { return offlineLit() && !Shows(mScreen, onlineUnitRow, lit); }));
    NoteTextFit(journey + "_OfflinePage");
    const auto openedLines = [&]() {
        QFile file(opened);
        return file.open(QIODevice::ReadOnly | QIODevice::Text)
                   ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                   : QStringList();
    };
    ASSERT_TRUE(Step(
        journey, "ManualKey", [&]() { return mXvfb.Click(manualKeyFace); },
        [&]() { return !openedLines().isEmpty(); }));

    const QStringList asked = openedLines();
    ASSERT_EQ(asked.size(), 1) << asked.join(QLatin1Char(' ')).toStdString();
    const QUrl url(asked.first());
    EXPECT_TRUE(url.isLocalFile()) << asked.first().toStdString();
    const QString installed = QFileInfo(BuildPath("src/Resources/Help/QirvoVantorHelp.pdf")).canonicalFilePath();
    ASSERT_FALSE(installed.isEmpty()) << "the build wrote no manual";
    EXPECT_EQ(QFileInfo(url.toLocalFile()).canonicalFilePath(), installed) << asked.first().toStdString();
    QFile manual(url.toLocalFile());
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly)) << url.toLocalFile().toStdString();
    EXPECT_EQ(manual.read(5), QByteArray("%PDF-"));
    EXPECT_TRUE(mProgram.Errors().isEmpty()) << mProgram.Errors().join(QLatin1Char('\n')).toStdString();
    EndJourney(journey);
}

TEST_F(ProgramTour, AtTheSmallScreensScale_FromStartThroughTheHomeTheSetupAndTheProcessingScreens)
{
    AtTheSmallScreensScale();
    VisitScreens();
}
