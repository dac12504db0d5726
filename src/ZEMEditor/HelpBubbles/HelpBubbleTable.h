#pragma once

// What the touch screen's help says: one row a bubble, the help tag of the
// form it belongs to, the screen that shows the form, the object name of the
// control it points at and its text. The bubble writer finds each control on
// its screen and lays the bubble out beside it.

#include "TouchScreen/Core/TouchScreenStates.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

#include <cstddef>

namespace HelpBubbleTable
{
// The screen a row is found on: a screen-select key's section, or home.
constexpr int cHomeScreen = TFT_STATE_NONE;
// A row of an area shown beside every screen (the south area, whose form is
// on every help path): one bubble, the same on every screen, that the
// screens' own bubbles keep clear of. It is not shown under a panel's tag.
constexpr int cEveryScreen = -1;
// Panels opened over the home screen that put their own tag over the help
// path while they are open: their rows are found with the panel open.
constexpr int cEastSetupPanel = 100;
constexpr int cSouthSetupPanel = 101;
// The south area's meter view, chosen in its setup and stepped to with the
// view key over the home screen: its rows are found and laid out there,
// clear of the home screen's and the south area's.
constexpr int cSouthMetersView = 102;

// Pages reached from a screen by pressing tabs, the labels in turn: their
// rows are found with the page shown, on the screens that show a channel
// with the first channel of the page's kind selected. A page may name the
// help tag of the options panel that a touch on its setup tab opens: the
// rows of that tag are found with the panel open.
constexpr int cPreampPage = 200;
constexpr int cFilterPage = 201;
constexpr int cGatePage = 202;
constexpr int cPEQPage = 203;
constexpr int cCompPage = 204;
constexpr int cDelayPage = 205;
constexpr int cSceneUpdatePage = 206;
constexpr int cCueListPage = 207;
constexpr int cSceneImportPage = 208;
constexpr int cGlobalSafesPage = 209;
constexpr int cMixPEQPage = 210;
constexpr int cMixGEQPage = 211;
constexpr int cMixCompPage = 212;
constexpr int cIOInputsPage = 220;
constexpr int cIOTieLinesPage = 221;
constexpr int cIOSoundCheckPage = 222;
constexpr int cFXMetersPage = 230;
constexpr int cMixMetersPage = 231;
constexpr int cRTAPage = 232;
constexpr int cStereoConfigPage = 240;
constexpr int cAudioSyncPage = 242;
constexpr int cMuteGroupsPage = 245;
constexpr int cSoftKeysPage = 250;
constexpr int cDimmerPage = 251;
constexpr int cPAFLPage = 252;
constexpr int cBallisticsPage = 253;
constexpr int cLibraryManagerPage = 260;
constexpr int cMIDIPage = 261;
constexpr int cPreampOptions = 270;
constexpr int cPEQOptions = 271;
constexpr int cDelayOptions = 272;
constexpr int cNetworkPage = 280;
constexpr int cUserProfilesPage = 281;
constexpr int cIOPortPage = 282;
constexpr int cTalkbackAssignPage = 283;
constexpr int cSigGenSettingsPage = 284;
constexpr int cIPControllerPage = 285;
constexpr int cEventLogPage = 286;
constexpr int cMixDelayPage = 287;
constexpr int cMainOverviewPage = 288;
constexpr int cMixDelayOptions = 290;
constexpr int cSurfaceNetworkPage = 291;
constexpr int cSurfaceIOPortPage = 292;
constexpr int cSurfaceIPControllerPage = 293;
constexpr int cNameColourPage = 294;
constexpr int cTalkbackSettingsPage = 295;
constexpr int cSigGenAssignPage = 296;
constexpr int cSurfacePrefsPage = 297;
constexpr int cSurfaceAudioSyncPage = 298;
constexpr int cUSBAudioPage = 299;
constexpr int cIPQuickSetupPage = 300;
constexpr int cIPAdvancedPage = 301;
constexpr int cIPSimulatorPage = 302;
constexpr int cSurfaceIPQuickSetupPage = 303;
constexpr int cSurfaceIPAdvancedPage = 304;
constexpr int cSurfaceIPSimulatorPage = 305;
// The surface's external screen page.
constexpr int cExternalScreenPage = 389;
constexpr int cInputOverviewPage = 306;
// The rack unit's simulator page with a Fennix selected on the device
// manager page, as the writer selects one; the first slot's Lumbra is put
// back after.
constexpr int cIPFennixSimulatorPage = 307;
// The network and user profile pages as a connected unit shows them: the
// writer lays their forms out so (offline they show only the line saying
// they need a connection), and puts the offline line back after.
constexpr int cNetworkSettingsPage = 308;
constexpr int cUserProfileSettingsPage = 309;
constexpr int cSurfaceNetworkSettingsPage = 310;
// The user permissions panel that the user profile page opens over itself,
// as the administrator edits there and as any other user only views it: the
// writer lays the page out as connected, opens the panel as that user
// logged in, and closes it and puts back who was logged in after.
constexpr int cSetPermissionsPanel = 311;
constexpr int cViewPermissionsPanel = 312;
// Options panels opened from their pages' setup tabs.
constexpr int cRTAOptions = 350;
constexpr int cIOPatchOptions = 351;
constexpr int cScenesOptions = 352;
constexpr int cSceneImportOptions = 353;
constexpr int cEventLogOptions = 354;
constexpr int cStripAssignOptions = 355;
constexpr int cIPQuickSetupOptions = 356;
constexpr int cInputMetersOptions = 357;
constexpr int cRoutingOptions = 358;
// The first of the meter pages a user fills, empty.
constexpr int cCustomMetersPage = 359;
constexpr int cCustomMetersOptions = 360;
// Lists opened over their pages by a touch on their selections.
constexpr int cHPFTypeList = 361;
constexpr int cSignalTypeList = 362;
constexpr int cChannelTypeList = 363;
constexpr int cSocketTypeList = 364;
// The audio sync pages' lists, each opened by a touch on its selection:
// the rack unit's clock sources and word-clock rates, the surface's AES
// output rates and word-clock rates.
constexpr int cClockSourceList = 400;
constexpr int cWordClockOutList = 401;
constexpr int cAESSampleRateList = 402;
constexpr int cSurfaceWordClockList = 403;
// The RTA page with Setup lit, its options panel closed: the page lies
// under its setup tab. The writer lights Setup as the surface's key does,
// and puts it out after.
constexpr int cRTASetupView = 404;
// A mix's external input page, with the first aux selected.
constexpr int cMixExtInPage = 365;
constexpr int cSpillsPage = 366;
// A MIDI strip's page, with the first MIDI strip selected.
constexpr int cMIDIStripPage = 367;
// The I/O patch's options panel with the full-screen patch on: the writer
// turns the patch full screen before it opens the panel (whose tag is then
// its own), and back after.
constexpr int cIOPatchFullScreenOptions = 368;
// The I/O screen's patch pages with the patch turned full screen, as its
// option turns it: each page's tab pressed first, the patch put back beside
// the other areas after. Over the whole screen each page has its own tag.
constexpr int cIOOutputsFullScreen = 405;
constexpr int cIOInputsFullScreen = 406;
constexpr int cIOTieLinesFullScreen = 407;
constexpr int cIOSoundCheckFullScreen = 408;
// Whether the view shows the I/O patch over the whole screen.
bool ShowsThePatchFullScreen(int view);
// The channel setup of the first custom rotary, opened over the surface
// preferences page as its Set Channel key opens it, and closed after.
constexpr int cCustomRotaryPopupView = 369;
// The selected scene's recall filter, opened as its Recall Safes key opens
// it (offline, with no unit to send the scene's filter, the writer stands in
// for its reply), and closed after without applying it.
constexpr int cRecallFilterView = 370;
// A channel's insert patched to a dynamics unit, as a user patches it on
// the Ins A page (the send's "Skarn" chosen, the return following it, and
// Apply): the unit's face; its options panel, opened from its setup tab;
// and its library, opened as the surface's library key opens it. The insert
// stays patched from the face to the library, and is unassigned after.
constexpr int cDynamicsFaceView = 371;
constexpr int cDynamicsOptionsView = 372;
constexpr int cDynamicsLibraryView = 373;
// The input PEQ page with its library open, as the surface's library key
// opens it (the same popup serves every processing page), closed after.
constexpr int cProcessingLibraryView = 390;
// The Show Manager's Store Show keyboard, opened as its Store Show key
// opens it and closed after as its Cancel closes it: the keyboard every
// name and text is typed on.
constexpr int cKeyboardView = 391;
// The same face on its multiband compressor's page and on its dynamic
// equaliser's, each chosen with its view key as a touch chooses it, and
// the face put back on the page with both graphs after.
constexpr int cDynamicsMBCView = 375;
constexpr int cDynamicsDynEQView = 376;
// A channel's Ins A page with nothing patched to its insert: the send and
// return chosen there.
constexpr int cInsertPage = 374;
// The first soft key's setup with Mute chosen as its function, as a touch
// on the function list chooses it (not applied), and its function before
// chosen again after.
constexpr int cSoftkeyMuteView = 377;
// The selected scene's embedded recalls, opened as its Embedded Recall key
// opens them, and closed after.
constexpr int cEmbeddedRecallView = 378;
// The update's scope chosen by hand, as its Manual key opens it, and
// closed after as its Close key closes it.
constexpr int cManualScopeView = 379;
// A channel's insert patched to the rack's effect, as a user patches it on
// the Ins A page (the send's "FX" chosen, the return following it, and
// Apply): the effect's face on the page; unassigned after.
constexpr int cInsertFXView = 380;
// The selected input's 5.1 controls, opened as a touch on its main send's
// surround square opens them, with a 5.1 main applied first on the mixer
// configuration page as a user applies it (the list's "5.1 Surround",
// Apply, and Yes to its question); closed after, and the mains layout
// before applied again the same way. Looked at after every other view: a
// new configuration rebuilds the strips the others show.
constexpr int cSurroundView = 381;
// The FX rack's views: the rack with its first unit's program recalled from
// the factory library as its Library key recalls it (the preset of that
// name), looked at once the face of the tag shows; the rack itself with an
// empty first unit, then a view per face. Then the last face's back panel,
// and its library opened; the empty rack is recalled again after.
constexpr int cFXBackPanelView = 320;
constexpr int cFXLibraryView = 321;
constexpr int cFXFlangerView = 330;
constexpr int cFXChorusView = 331;
constexpr int cFXDoublerView = 332;
constexpr int cFXTwoTapDelayView = 333;
constexpr int cFXSymphonicView = 334;
constexpr int cFXSubHarmonicView = 335;
constexpr int cFXGatedVerbView = 336;
constexpr int cFXPhaserView = 337;
constexpr int cFXVocalShiftView = 338;
constexpr int cFXPitchDoublerView = 339;
constexpr int cFXDeEsserView = 340;
constexpr int cFXStereoDelayView = 341;
constexpr int cFXRotatorView = 342;
constexpr int cFXTransientView = 343;
constexpr int cFXDynamicEQView = 344;
constexpr int cFXFourBandView = 345;
constexpr int cFXThreeBandView = 346;
constexpr int cFXDimensionView = 347;
constexpr int cFXReverbView = 348;
constexpr int cFXEchoView = 349;
constexpr int cFXStereoTapDelayView = 382;
constexpr int cFXBucketBrigadeView = 383;
constexpr int cFXParameterPagesView = 384;
// The FX rack with its first unit fed by the first FX send, as a user
// feeds it: two mono FX sends added on the mixer configuration page and
// applied (the count turned, Apply, and Yes to its question), then, where
// that leaves the unit unfed, on its back panel "Mix Return" from its FX
// send's bus, and Apply; its face shown again. Looked at after every other
// view, the surround view's too: a new configuration rebuilds the strips
// the others show; nothing is looked at after it, and it stays.
constexpr int cFXFedView = 385;
struct sFXFace
{
    int mView;
    const char* mPreset;
    const char* mTag;
};
// The face a view recalls, or null.
const sFXFace* FXFaceOf(int view);
// The factory preset that empties the first unit again.
constexpr char cEmptyRackPreset[] = "Empty Rack";

struct sPage
{
    int mView;
    int mScreen;
    const char* mTabs[2];
    eChannelStripType mChannel = eChannelStripInput;
    const char* mMenu = nullptr;
    // The help tag of the list that a touch on one of the page's list
    // selections opens over it: its rows are found with the list open, shown
    // with the page's bubbles as the help path then shows them.
    const char* mList = nullptr;
};
const sPage* PageOf(int view);

struct sRow
{
    const char* mTag;
    int mScreen;
    const char* mControl;
    const char* mText;
};

const sRow* Rows();
std::size_t RowCount();

// Controls of a view crowded with them: no bubble of that view covers one,
// box or tip, but a control's own bubble, whose tip points into it. Some
// have no bubble of their own (a neighbour's bubble speaks for them).
struct sKeptClear
{
    int mView;
    const char* mControl;
};
const sKeptClear* KeptClear();
std::size_t KeptClearCount();
// Captions and panels' headings (by the text they show) that the bubbles of
// a view keep off where there is room, on a view that keeps the others'
// captions free or not.
const sKeptClear* TextsKeptClear();
std::size_t TextsKeptClearCount();

// True for a key of the view that writes its name across its middle: its
// bubble's tip stops inside its edge.
bool TipStopsAtEdge(int view, const char* control);

// True for a control of the view whose bubble lies on the control itself,
// over the part of it nearest its top: the blocks that fill the overview
// pages, each bubble over its own block's caption, off the tab bar.
bool LiesOnItsControl(int view, const char* control);

// True for an area of keys of the view whose bubble speaks for the keys it
// holds yet lies on none of their legends: its box keeps off them (a box on
// one is a fault) and its tip ends between them where it can.
bool KeepsOffItsKeysLegends(int view, const char* control);

// True for a grid of keys of one name whose bubble points at the last of
// them (the lowest, then the rightmost), reached from beside the grid, the
// others kept clear: the first lies where no tip reaches it past the rest.
bool PointsAtItsLastKey(int view, const char* control);

// True for a tab bar of the view whose bubble lies beside the bar, its tip
// at the bar's edge. No bubble lies on a tab's name, box or tip, a bar's
// own neither: the layout fails where one does.
bool KeepsOffItsTabsNames(int view, const char* control);

// FX faces whose painted title (the effect's name) is a text their bubbles
// keep off, as they keep off the labels painted beside the controls.
bool KeepsFaceTitleClear(int view);

// Views crowded with captions: each box and its tip keep off the shown
// captions where there is room.
bool KeepsCaptionsClear(int view);

// Views whose tall lists, kept clear whole, would leave the bubbles of the
// keys beside them no room: the bubbles there may lie on a tall list's rows
// but those a user reads to choose (its selected row and the rows beside
// it).
bool LiesOnTallListsRows(int view);
// Views of a panel opened over a page, as its key opens it: a bubble laid out
// on another view that shows there too lies on none of its controls.
bool OpensOverPage(int view);
// Views that other views' bubbles showing there too take no room from:
// those keep the places laid out without them (the fed FX unit's panels,
// shown in a bottom area that is empty on every other view of the rack).
bool LeavesOtherViewsBubblesInPlace(int view);

// Views whose Qt Quick views' texts are words their bubbles keep off, as
// they keep off the widgets' captions.
bool ReadsQtQuickTexts(int view);

// Views whose bubbles' tips may still cross words and controls they do not
// point at, traced and counted rather than failing the layout, for now: the
// FX rack and every view of it (its faces, back panel and library), and a
// few others named.
bool TipsMayCrossOthers(int view);

// Views with no rows of their own that show bubbles of other views' tags
// (pages that share their tags): looked at too, so that those bubbles are
// checked there.
const int* SharingViews();
std::size_t SharingViewCount();
}
