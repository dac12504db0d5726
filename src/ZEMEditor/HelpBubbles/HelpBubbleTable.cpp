#include "ZEMEditor/HelpBubbles/HelpBubbleTable.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>

namespace HelpBubbleTable
{
namespace
{
// The simulated controllers' texts, the same for both models.
constexpr char cSimStripsText[] = "The controller selected on the Device Manager page, simulated:<br />"
                                  "its keys, knobs and displays act as the real unit's do.";
constexpr char cSimKeysText[] = "A strip's upper and lower keys: each does what its layer<br />"
                                "gives it on the Advanced page, and lights in its colour.";
constexpr char cSimScreenText[] = "The strip's screen: the channel its controls act on,<br />"
                                  "with its name, colour and meter.";
constexpr char cSimViewKeyText[] = "The view key: switches the strips' screens between<br />"
                                   "the channels' names and their kinds and numbers.";
constexpr char cSimLayerKeysText[] = "The layer keys: each calls up a layer of the strips'<br />"
                                     "settings, as many as Quick Setup gives.";

// The processing tab bar's bubble, the same on every page: narrow, where it
// finds room only in the gaps the page leaves beside the bar.
constexpr char cProcessingTabsText[] = "The channel's processing blocks:<br />press a tab for its page.";
constexpr char cProcessingTabsOnBarText[] = "Pages:<br />press<br />a tab.";

// The zoom keys of the patch grids.
constexpr char cMatrixZoomInText[] = "Zooms in on the matrix.<br />Pinching the matrix zooms too.";
// Over the whole screen the zoom keys sit in the corner, under the mix key:
// the zoom-in bubble lies in one line above the keys, the zoom-out one under
// its key.
constexpr char cMatrixZoomInFullScreenText[] = "Zooms in. Pinching the matrix zooms too.";
constexpr char cMatrixZoomOutText[] = "Zooms out, to show more of the matrix.";

// The I/O screen's pages, the same with the patch beside the other areas or
// over the whole screen.
constexpr char cOutputsPatchText[] = "The patch: each crossing joins a source to a destination.<br />"
                                     "Press a crossing to patch that source there; press it again to unpatch it.";
constexpr char cOutputsSocketsText[] = "Where the output sockets are: the surface or the rack unit,<br />"
                                       "and their groups. The columns show the tab pressed.";
constexpr char cOutputsSourcesText[] = "The kinds of source<br />that make the rows:<br />PAFL, Rack FX, the<br />"
                                       "inputs' direct<br />outputs and the<br />mixes. Press one<br />to show it.";
constexpr char cOutputsZoomInText[] = "Zooms in on the patch.<br />Pinching the patch zooms too.";
constexpr char cOutputsZoomOutText[] = "Zooms out, to show more of the patch.";
constexpr char cInputsPatchText[] = "A dot joins a channel (row) to the socket (column)<br />"
                                    "it takes its input from. A channel has one source.";
constexpr char cInputsSocketsText[] = "Where the sockets are: the rack unit or the surface,<br />"
                                      "and their ports. The columns show the tab pressed.";
constexpr char cInputsChannelsText[] = "The kinds of channel that make the rows.<br />"
                                       "Press one to show its rows, or again to hide them.";
constexpr char cTieLinesPatchText[] = "A dot feeds an output socket (column) straight<br />"
                                      "from an input socket (row), past every channel.";
constexpr char cTieLinesOutputsText[] = "The output sockets that make the columns: the surface's<br />"
                                        "or the Tarvex's, by group. Press a tab to show it.";
constexpr char cTieLinesInputsText[] = "The input sockets that make the rows: the surface's<br />"
                                       "or the Tarvex's, by group. Press a tab to show it.";
// The virtual soundcheck page: a range of channels sent out of an I/O
// port's outputs, or fed from its inputs, patched on the grid.
constexpr char cSoundCheckPortText[] = "The I/O port whose sockets the range uses.<br />Chosen while Inactive is on.";
constexpr char cSoundCheckPortCrossText[] = "The port chosen holds no card it can use.";
constexpr char cSoundCheckStartText[] = "The range's first socket.";
constexpr char cSoundCheckEndText[] = "The range's last socket.";
constexpr char cSoundCheckInactiveText[] = "Inactive: every channel takes its live input.";
constexpr char cSoundCheckRecordSendText[] = "Record Send: the range's channels go out<br />"
                                             "of the port's output sockets.";
constexpr char cSoundCheckOnText[] = "The range's channels take their inputs<br />"
                                     "from the port's input sockets, not their live ones.";

// The meter pages' tab bar's, the same on every meter page.
constexpr char cMeterTabsText[] = "The meter pages and the analyser: press a tab.";

// The scene tab bar's, the same on every scene page.
constexpr char cSceneTabsText[] = "The scene pages: the scene list, scene update,<br />"
                                  "the cue list editor, import and the global safes.";
constexpr char cSceneTabsOnBarText[] = "The scene pages: press a tab.";

// The FX rack's first key, the same on every face: its bubble is each
// face's own, laid out clear of what that face shows under the key.
constexpr char cRackKeyText[] = "An FX rack with its output meters.<br />Press it to show that rack's controls below.";
// In one short line, for the corner between the rack's keys and a face's
// controls.
constexpr char cRackKeyShortText[] = "An FX rack: press it for its controls.";
// The same in three short lines, for the narrow room left of the rack's
// keys, where a face's top corner is taken.
constexpr char cRackKeyNarrowText[] = "An FX rack:<br />press it for<br />its controls.";
// The same in three lines, where the room beside what lies under the key is
// narrow.
constexpr char cRackKeyThreeLinesText[] =
    "An FX rack with its output<br />meters. Press it to show<br />that rack's controls below.";
// The shortest, for the narrow room beside the key between the words the
// area there shows.
constexpr char cRackKeyShortestText[] = "FX rack: press it.";

// The FX rack's top row of keys, the same with its unit fed or not.
constexpr char cRackControlsText[] = "The rack's<br />controls.";
constexpr char cRackLibraryText[] = "Library: opens the FX libraries,<br />to recall an effect into the selected rack.";
constexpr char cRackStoreNewText[] = "Stores it as a new library.";
constexpr char cRackTapTempoText[] = "Global tap tempo, for units that follow it.";

// An FX face's library scroller, the same on every face.
constexpr char cLibraryScrollerText[] = "The effect's program: touch it to step through its libraries.";
constexpr char cLibraryScrollerTwoLinesText[] = "The effect's program: touch it<br />to step through its libraries.";

// The I/O patch's options, the same with the patch full screen or not.
constexpr char cWarnReassigningText[] = "On: asks before a patch takes a destination that is patched already.";
constexpr char cAssignModeText[] = "On: a crossing pressed is marked; \"Patch\" patches it.";
constexpr char cFullScreenText[] = "On: the patches fill the whole screen.";
constexpr char cRadioModeText[] = "On: several tabs may be open at once.";

// Each text is a few short lines: the bubble does not wrap.
const sRow cRows[] = {
    // The home screen: the system's status, no channel selected.
    {"HomeScreen", cHomeScreen, "DedodUriDeviceButton",
     "The rack unit and its state.<br />Press to show its details; press again to close them."},
    {"HomeScreen", cHomeScreen, "SurfaceDeviceButton",
     "The control surface and its state.<br />Press to show its details; press again to close them."},
    {"HomeScreen", cHomeScreen, "FirmwareVersionLabel", "The firmware's version and revision."},
    {"HomeScreen", cHomeScreen, "CurrentUserLabel", "The user profile logged in now."},
    {"HomeScreen", cHomeScreen, "LastShowLabel", "The show recalled last."},
    {"HomeScreen", cHomeScreen, "LastSceneLabel", "The scene recalled last."},
    {"HomeScreen", cHomeScreen, "mClock", "The time of day."},

    // The south area's meter view; the first strip's meters stand for the
    // others'.
    {"SouthMeters", cSouthMetersView, "SouthMeterFlickable",
     "The meters of the bank chosen in the south area's setup: a strip<br />each, named at its foot, its short name "
     "above. Swipe to scroll them."},
    {"SouthMeters", cSouthMetersView, "SouthMainMeters",
     "The channel's level at the meter point chosen in the setup,<br />in dB on the scale at the left; a stereo "
     "channel has two bars."},
    // The gain-reduction column: the compressor's bar, whose bubble speaks
    // for the gate's dot below it too.
    {"SouthMeters", cSouthMetersView, "SouthCompGRMeter",
     "How far the channel's compressor (the bar) and its gate<br />"
     "(the dot below) lower its level; each grey while it is out."},

    // Processing: the selected channel's processing. The tab bar has a
    // bubble on each page, under the page's own tag (after the page's
    // other rows), laid out among that page's bubbles; but on the
    // overviews, whose blocks fill the page below it and whose bubbles say
    // which page each block opens.
    {"Bank", TFT_STATE_PROCESSING, "TabBar", cProcessingTabsText},
    // The areas beside it, with the bank shown: the input stage on the
    // left, each bubble on its own block, in lines as narrow as the block
    // (the bank's strips fill the page beside it); the soft rotaries' page
    // on the right. Each quarter of the input stage and each row of soft
    // rotaries has a tag of its own, given while it shows something: a
    // mix's empty quarters and empty gate row have no bubble.
    {"BankWestGain", TFT_STATE_PROCESSING, "GainSelInvisible", "Preamp gain:<br />opens Preamp."},
    {"BankWestTrim", TFT_STATE_PROCESSING, "TrimSelInvisible", "Trim and meter:<br />opens Preamp."},
    {"BankWestHPF", TFT_STATE_PROCESSING, "HPFSelInvisible", "High-pass filter:<br />opens Filter."},
    {"BankWestLPF", TFT_STATE_PROCESSING, "LPFSelInvisible", "Low-pass filter:<br />opens Filter."},
    {"BankEastTop", TFT_STATE_PROCESSING, "EastComponentTopBlock0",
     "The values that the top row of soft rotaries<br />beside the screen sets."},
    {"BankEastBottom", TFT_STATE_PROCESSING, "EastComponentBottomBlock0",
     "The values that the bottom row of soft rotaries sets."},
    {"Bank", TFT_STATE_PROCESSING, "EastPageControl",
     "Which of the three soft-rotary pages is shown.<br />Swipe the area or use the surface's page key to change it."},
    {"Bank", TFT_STATE_PROCESSING, "widget",
     "The strips of the surface's current bank, side by side.<br />"
     "Touch a strip to select its channel; touch a block<br />of the selected strip to open that block's page."},

    // The processing pages of an input, each reached by its tab.
    {"Preamp", cPreampPage, "SourceSelectMono",
     "Where the signal comes from: a group<br />and, in the box beside it, the socket."},
    {"Preamp", cPreampPage, "ApplyButton", "Patches the source chosen to the channel."},
    {"Preamp", cPreampPage, "CancelButton", "Drops the choice and shows the source patched now."},
    {"Preamp", cPreampPage, "Preamp Form Preamp 48V Switch",
     "Phantom power for the<br />microphone on this socket.<br />Hold it to switch it on or off."},
    {"Preamp", cPreampPage, "Preamp Form Preamp Gain Textfield", "The socket's preamp gain."},
    {"Preamp", cPreampPage, "Preamp Pad Switch", "Lowers the socket's level before<br />the preamp, for loud sources."},
    {"Preamp", cPreampPage, "Preamp Scene Safe Switch", "When lit, a scene recall<br />leaves this preamp as it is."},
    {"Preamp", cPreampPage, "Preamp Form Preamp Polarity Switch", "Inverts the channel's polarity."},
    {"Preamp", cPreampPage, "Preamp Form Preamp Trim Textfield", "The trim: a digital gain after the preamp."},
    {"Preamp", cPreampPage, "TabBar", cProcessingTabsOnBarText},

    {"Filters", cFilterPage, "Filters Form Preamp LPF Graph",
     "The filters' curve: the high-pass on the left, the low-pass on the right."},
    {"Filters", cFilterPage, "Preamp HPF In Switch", "Switches the high-pass filter in or out."},
    {"Filters", cFilterPage, "Preamp Form Preamp HPF Freq Textfield",
     "The high-pass filter's frequency: what lies below it is cut."},
    {"Filters", cFilterPage, "HPFTypeList", "How steeply the high-pass filter cuts."},
    {"Filters", cFilterPage, "Preamp LPF In Switch", "Switches the low-pass filter in or out."},
    {"Filters", cFilterPage, "Preamp Form Preamp LPF Freq Textfield",
     "The low-pass filter's frequency: what lies above it is cut."},
    {"Filters", cFilterPage, "TabBar", cProcessingTabsText},

    {"Gate", cGatePage, "SideChainSourceSwitch",
     "The signal that opens the gate:<br />this channel's own or another's."},
    {"Gate", cGatePage, "Gate Side Chain In Out Switch", "Switches the filter on the<br />side chain in or out."},
    {"Gate", cGatePage, "GateGraph", "The gate's curve: the level out against the level in."},
    {"Gate", cGatePage, "Gate Threshold Gain Edit Box", "The level below<br />which the gate closes."},
    {"Gate", cGatePage, "Gate Gain Edit Box", "Depth: how far the<br />closed gate lowers<br />the signal."},
    {"Gate", cGatePage, "Gate Attack Edit Box", "How fast the gate opens."},
    {"Gate", cGatePage, "Gate Release Edit Box", "How fast the gate<br />closes after the hold."},
    {"Gate", cGatePage, "Gate Hold Edit Box", "How long the gate<br />stays open once<br />the signal falls."},
    {"Gate", cGatePage, "Gate In Out Switch", "Switches the gate in or out."},
    {"Gate", cGatePage, "Library", "Loads or stores the gate's settings from the library."},
    {"Gate", cGatePage, "TabBar", cProcessingTabsOnBarText},

    {"PEQ", cPEQPage, "Channel LPF Graph Widget", "The equaliser's curve. Drag a band's point to change it."},
    {"PEQ", cPEQPage, "Channel PEQ LF Freq TFT Edit Box", "A band's frequency."},
    {"PEQ", cPEQPage, "Channel PEQ LF Width TFT Edit Box", "A band's width,<br />in octaves."},
    {"PEQ", cPEQPage, "Channel PEQ LF Gain TFT Edit Box", "A band's gain: a boost above 0, a cut below."},
    {"PEQ", cPEQPage, "Channel PEQ Low Shelf Switch", "Makes the lowest band a shelf instead of a bell."},
    {"PEQ", cPEQPage, "Channel PEQ High Shelf Switch", "Makes the highest band a shelf instead of a bell."},
    {"PEQ", cPEQPage, "Channel PEQ In Out Switch", "Switches the<br />equaliser in or out."},
    {"PEQ", cPEQPage, "TabBar", cProcessingTabsText},
    // Only an input's curve shows its preamp's filters.
    {"PEQInput", cPEQPage, "Channel LPF Graph Widget",
     "On an input the curve shows the preamp's high-pass<br />and low-pass filters too: set them on the Filter page."},

    // The compressor's page: its right column and the meters beside the
    // curve leave room for few and narrow bubbles, between the column's boxes
    // and the east area's lines. The Ratio box's speaks for the Threshold box
    // and the Soft Knee key above and below it, the Attack box's for the
    // Release box beside it; and an input's gain reduction's for the output
    // meter beside it, laid out first, below both, left of the Comp caption.
    {"CompressorInput", cCompPage, "Processing Comp GR Meter",
     "How far it lowers the input now,<br />and the input's level after it."},
    {"Compressor", cCompPage, "SideChainSourceSwitch", "The signal it follows:<br />this channel or another."},
    {"Compressor", cCompPage, "Processing Comp Graph Widget",
     "The compressor's curve: the level<br />out against the level in."},
    {"Compressor", cCompPage, "Comp Ratio Edit Box",
     "How strongly it<br />compresses above<br />the Threshold; Soft<br />Knee starts gently."},
    {"Compressor", cCompPage, "Comp Gain Edit Box", "The make-up gain<br />after the compressor."},
    {"Compressor", cCompPage, "Comp Attack Edit Box", "How fast it acts, and lets go."},
    {"Compressor", cCompPage, "Comp Parallel Switch",
     "Parallel compression: mixes the dry<br />signal with the compressed one."},
    {"Compressor", cCompPage, "Comp In Out Switch", "Switches the compressor in or out."},
    // The library and the side chain's filter, on a mix's page too (a view
    // that shares them, below): laid out with the others they show with.
    // In two lines, beside its key: above the south area's band headings.
    {"Compressor", cCompPage, "Library Button", "Loads or stores the compressor's<br />settings from the library."},
    {"Compressor", cCompPage, "Comp Side Chain In Out Switch", "Switches the<br />side chain's filter<br />in or out."},
    {"Compressor", cCompPage, "TabBar", cProcessingTabsOnBarText},

    {"Delay", cDelayPage, "ChannelDelayWidgetContainer",
     "The channels' delays, a row each: the time by which<br />each channel is held back, and its bypass."},
    {"Delay", cDelayPage, "TabBar", cProcessingTabsOnBarText},

    // A mix's processing pages, with the first aux selected; the pages
    // that inputs share show their bubbles there too.
    {"PEQ", cMixPEQPage, "mPEQOutputMeter", "The level after the equaliser."},
    {"GEQ", cMixGEQPage, "Processing GEQ Freq Response Graph",
     "The graphic equaliser's curve: what its faders do to the spectrum."},
    {"GEQ", cMixGEQPage, "Processing GEQ Widget",
     "The 28 bands, a fader each. Raise a fader<br />to boost its band, lower it to cut."},
    {"GEQ", cMixGEQPage, "GEQ In Out Switch", "Switches the graphic equaliser in or out."},
    {"GEQ", cMixGEQPage, "GEQTypeList", "How the bands behave: Constant-Q, Proportional-Q,<br />Digi-GEQ or Hybrid."},
    {"GEQ", cMixGEQPage, "GEQ Fader Flip Switch",
     "Puts the bands on the surface's faders,<br />as the surface's fader-flip key does."},
    {"GEQ", cMixGEQPage, "TabBar", cProcessingTabsOnBarText},
    // A mix's delay page shows the general delay bubble of the inputs' page
    // (a view that shares it, below); its options panel has its own.
    {"MixDelayOptions", cMixDelayOptions, "MixUnitsList",
     "How the mixes' delays are shown:<br />as a time, a distance or samples."},
    {"MixDelayOptions", cMixDelayOptions, "Mix Delay Temperature TextField",
     "The air's temperature,<br />from which distances are worked out."},

    // The overviews of an input and of a mix share their tag: the bubble
    // points at the block that both place at the same spot.
    {"Overview", cMainOverviewPage, "CompressorOverview",
     "The compressor: its curve<br />and meters. Touch it<br />for the Comp page."},

    // An input's and a mix's overview, each block where that overview has
    // it; a touch on a block opens its page. The blocks fill the page, so
    // the right-hand column's bubble stands for the blocks below it too,
    // and the top blocks' bubbles are narrow enough to lie on their own.
    {"InputOverview", cInputOverviewPage, "TabBar", cProcessingTabsOnBarText},
    {"InputOverview", cInputOverviewPage, "PreampOverview", "The preamp: touch<br />it for its page."},
    {"InputOverview", cInputOverviewPage, "FiltersOverview", "The filters: touch it<br />for the Filter page."},
    {"InputOverview", cInputOverviewPage, "GateOverview", "The gate: touch it for the Gate page."},
    {"InputOverview", cInputOverviewPage, "PEQOverview", "The equaliser: touch it for the PEQ page."},
    {"InputOverview", cInputOverviewPage, "InsertAOverview",
     "Insert A; below it,<br />Insert B and the<br />delay: touch one<br />for its page."},
    {"MixOverview", cMainOverviewPage, "TabBar", cProcessingTabsOnBarText},
    {"MixOverview", cMainOverviewPage, "ExtInOverview", "The external input: touch it for the Ext In page."},
    {"MixOverview", cMainOverviewPage, "PEQOverview", "The equaliser: touch it for the PEQ page."},
    {"MixOverview", cMainOverviewPage, "GEQOverview", "The graphic equaliser: touch it for the GEQ page."},
    {"MixOverview", cMainOverviewPage, "InsertOverview",
     "The insert, with the delay below it:<br />touch one for its page."},

    // The options panels a page's setup tab opens.
    {"InputPreAmpOptions", cPreampOptions, "Enable Preamp on Surface",
     "Gives the preamp of every input to the surface's controls.<br />It asks before it acts."},
    {"InputPreAmpOptions", cPreampOptions, "Disable Preamp on Surface",
     "Takes the preamp of every input off the surface's controls.<br />It asks before it acts."},
    {"PEQOptions", cPEQOptions, "FillCurves", "Fills each band's curve<br />in the equaliser graphs."},
    {"PEQOptions", cPEQOptions, "Input Full Range Switch",
     "Lets the bands of every input's equaliser<br />range over 20 Hz to 20 kHz."},
    {"PEQOptions", cPEQOptions, "Mix Full Range Switch",
     "The same for every mix. Turned off, the bands<br />are brought back into their range at once."},
    {"InputDelayOptions", cDelayOptions, "InputUnitsList",
     "How the inputs' delays are shown:<br />as a time, a distance or samples."},
    {"InputDelayOptions", cDelayOptions, "MixUnitsList", "How the mixes' delays are shown."},
    {"InputDelayOptions", cDelayOptions, "Input Delay Temperature TextField",
     "The air's temperature,<br />from which distances are worked out."},

    // I/O: the patch.
    {"IO", TFT_STATE_IO, "PatchingMatrixWidget", cOutputsPatchText},

    // The outputs page, the one the I/O screen opens on.
    {"IO-Outputs", TFT_STATE_IO, "socketLocationTabs", cOutputsSocketsText},
    {"IO-Outputs", TFT_STATE_IO, "channelLocationTabs", cOutputsSourcesText},
    {"IO-Outputs", TFT_STATE_IO, "zoomInButton", cOutputsZoomInText},
    {"IO-Outputs", TFT_STATE_IO, "zoomOutButton", cOutputsZoomOutText},

    {"IO-Inputs", cIOInputsPage, "matrix", cInputsPatchText},
    {"IO-Inputs", cIOInputsPage, "socketLocationTabs", cInputsSocketsText},
    {"IO-Inputs", cIOInputsPage, "channelLocationTabs", cInputsChannelsText},
    {"IO-Inputs", cIOInputsPage, "zoomInButton", cMatrixZoomInText},
    {"IO-Inputs", cIOInputsPage, "zoomOutButton", cMatrixZoomOutText},
    {"IO-TieLines", cIOTieLinesPage, "matrix", cTieLinesPatchText},
    {"IO-TieLines", cIOTieLinesPage, "socketLocationTabs", cTieLinesOutputsText},
    {"IO-TieLines", cIOTieLinesPage, "channelLocationTabs", cTieLinesInputsText},
    {"IO-TieLines", cIOTieLinesPage, "zoomInButton", cMatrixZoomInText},
    {"IO-TieLines", cIOTieLinesPage, "zoomOutButton", cMatrixZoomOutText},

    // The virtual soundcheck page.
    {"IO-VirtualSoundcheck", cIOSoundCheckPage, "portList", cSoundCheckPortText},
    {"IO-VirtualSoundcheck", cIOSoundCheckPage, "portCross", cSoundCheckPortCrossText},
    {"IO-VirtualSoundcheck", cIOSoundCheckPage, "startValue", cSoundCheckStartText},
    {"IO-VirtualSoundcheck", cIOSoundCheckPage, "endValue", cSoundCheckEndText},
    {"IO-VirtualSoundcheck", cIOSoundCheckPage, "inactiveButton", cSoundCheckInactiveText},
    {"IO-VirtualSoundcheck", cIOSoundCheckPage, "recordSendButton", cSoundCheckRecordSendText},
    {"IO-VirtualSoundcheck", cIOSoundCheckPage, "soundCheckButton", cSoundCheckOnText},
    {"IO-VirtualSoundcheck", cIOSoundCheckPage, "zoomInButton", cMatrixZoomInText},
    {"IO-VirtualSoundcheck", cIOSoundCheckPage, "zoomOutButton", cMatrixZoomOutText},

    // The patch pages with the patch over the whole screen: each page alone
    // gives its tag, so its patch has a bubble of that tag too.
    {"IO-Outputs-FullScreen", cIOOutputsFullScreen, "PatchingMatrixWidget", cOutputsPatchText},
    {"IO-Outputs-FullScreen", cIOOutputsFullScreen, "socketLocationTabs", cOutputsSocketsText},
    {"IO-Outputs-FullScreen", cIOOutputsFullScreen, "channelLocationTabs", cOutputsSourcesText},
    {"IO-Outputs-FullScreen", cIOOutputsFullScreen, "zoomInButton", cOutputsZoomInText},
    {"IO-Outputs-FullScreen", cIOOutputsFullScreen, "zoomOutButton", cOutputsZoomOutText},
    {"IO-Inputs-FullScreen", cIOInputsFullScreen, "matrix", cInputsPatchText},
    {"IO-Inputs-FullScreen", cIOInputsFullScreen, "socketLocationTabs", cInputsSocketsText},
    {"IO-Inputs-FullScreen", cIOInputsFullScreen, "channelLocationTabs", cInputsChannelsText},
    {"IO-Inputs-FullScreen", cIOInputsFullScreen, "zoomInButton", cMatrixZoomInFullScreenText},
    {"IO-Inputs-FullScreen", cIOInputsFullScreen, "zoomOutButton", cMatrixZoomOutText},
    {"IO-TieLines-FullScreen", cIOTieLinesFullScreen, "matrix", cTieLinesPatchText},
    {"IO-TieLines-FullScreen", cIOTieLinesFullScreen, "socketLocationTabs", cTieLinesOutputsText},
    {"IO-TieLines-FullScreen", cIOTieLinesFullScreen, "channelLocationTabs", cTieLinesInputsText},
    {"IO-TieLines-FullScreen", cIOTieLinesFullScreen, "zoomInButton", cMatrixZoomInFullScreenText},
    {"IO-TieLines-FullScreen", cIOTieLinesFullScreen, "zoomOutButton", cMatrixZoomOutText},
    {"IO-VirtualSoundcheck-FullScreen", cIOSoundCheckFullScreen, "portList", cSoundCheckPortText},
    {"IO-VirtualSoundcheck-FullScreen", cIOSoundCheckFullScreen, "portCross", cSoundCheckPortCrossText},
    {"IO-VirtualSoundcheck-FullScreen", cIOSoundCheckFullScreen, "startValue", cSoundCheckStartText},
    {"IO-VirtualSoundcheck-FullScreen", cIOSoundCheckFullScreen, "endValue", cSoundCheckEndText},
    {"IO-VirtualSoundcheck-FullScreen", cIOSoundCheckFullScreen, "inactiveButton", cSoundCheckInactiveText},
    {"IO-VirtualSoundcheck-FullScreen", cIOSoundCheckFullScreen, "recordSendButton", cSoundCheckRecordSendText},
    {"IO-VirtualSoundcheck-FullScreen", cIOSoundCheckFullScreen, "soundCheckButton", cSoundCheckOnText},
    {"IO-VirtualSoundcheck-FullScreen", cIOSoundCheckFullScreen, "zoomInButton", cMatrixZoomInFullScreenText},
    {"IO-VirtualSoundcheck-FullScreen", cIOSoundCheckFullScreen, "zoomOutButton", cMatrixZoomOutText},

    // Scenes. The tab bar has a bubble on each page, as on Processing, and
    // under the recall filter (not under the embedded recalls, which dim
    // it).
    {"SceneManagerOnly", TFT_STATE_SCENES, "TabBar", cSceneTabsOnBarText},
    // The list and its controls, whose tag is on the path only while they
    // show (not under the recall filter or the embedded patch recall).
    {"SceneManagerOnly", TFT_STATE_SCENES, "Scenes List",
     "The scenes. Press one to select it:<br />the controls on the right act on the selected scene."},
    {"SceneManagerOnly", TFT_STATE_SCENES, "AllScenesButton", "Lists all the scenes."},
    {"SceneManagerOnly", TFT_STATE_SCENES, "CurrentPlaylistButton", "Lists only the scenes of the current cue list."},
    {"SceneManagerOnly", TFT_STATE_SCENES, "mNameEdit", "The selected scene's name:<br />press to type a new one."},
    {"SceneManagerOnly", TFT_STATE_SCENES, "CrossfadeTime",
     "How long a recall of this scene<br />fades from the current settings;<br />0 recalls it at once."},
    {"SceneManagerOnly", TFT_STATE_SCENES, "RecallButton", "Go: recalls the selected scene."},
    {"SceneManagerOnly", TFT_STATE_SCENES, "UndoRecallButton",
     "Undo Go: returns to the settings<br />before the last recall."},
    {"SceneManagerOnly", TFT_STATE_SCENES, "StoreButton",
     "Stores the current settings into the selected scene.<br />A locked scene cannot be stored over."},
    {"SceneManagerOnly", TFT_STATE_SCENES, "RecallSafesButton",
     "The selected scene's<br />recall filter: what a<br />recall of it leaves alone."},
    {"SceneManagerOnly", TFT_STATE_SCENES, "LockButton",
     "Locks the scene against store,<br />paste and delete, or unlocks it."},
    {"SceneManagerOnly", TFT_STATE_SCENES, "DeleteButton", "Deletes the selected scene, after asking."},
    {"SceneManagerOnly", TFT_STATE_SCENES, "CopyButton", "Copies the selected scene."},
    {"SceneManagerOnly", TFT_STATE_SCENES, "PasteButton", "Pastes the copied scene<br />into the selected one."},
    {"SceneManagerOnly", TFT_STATE_SCENES, "EmbeddedPatchRecallButton",
     "The selected scene's embedded recalls:<br />scenes it recalls too, here or on other units."},

    // The selected scene's embedded recalls: scenes or patches of this
    // system or of other units that a recall of this scene recalls too.
    {"EmbeddedPatchRecall", cEmbeddedRecallView, "Embedded Scene Recall Unit Name",
     "The unit whose scene a recall of this scene recalls too."},
    {"EmbeddedPatchRecall", cEmbeddedRecallView, "Embedded Scene Recall Scene Number",
     "The number of that unit's scene or patch."},
    {"EmbeddedPatchRecall", cEmbeddedRecallView, "CurrentPatchRecallRemoveButton",
     "Takes the recall<br />off the list."},
    {"EmbeddedPatchRecall", cEmbeddedRecallView, "Embedded Scene Recall Delay Name",
     "How long after this scene's recall<br />that unit's scene is recalled."},
    {"EmbeddedPatchRecall", cEmbeddedRecallView, "AddPatchRecallAddButton",
     "Adds the unit's scene to this scene's recalls."},
    {"EmbeddedPatchRecall", cEmbeddedRecallView, "Embeded Scenes List",
     "The scenes that this scene recalls, here or on<br />other units. Press one to select it."},
    {"EmbeddedPatchRecall", cEmbeddedRecallView, "CloseButton", "Closes the<br />embedded<br />recalls."},

    // The scene update page.
    {"UpdateSceneSafes", cSceneUpdatePage, "Update Scenes List",
     "The scenes an update writes into.<br />Touch scenes to select them."},
    {"UpdateSceneSafes", cSceneUpdatePage, "SelectScenesAllButton", "Selects every scene of the list."},
    {"UpdateSceneSafes", cSceneUpdatePage, "SelectScenesNoneButton", "Clears the selection."},
    {"UpdateSceneSafes", cSceneUpdatePage, "Scope", "Which settings the update writes into the scenes."},
    {"UpdateSceneSafes", cSceneUpdatePage, "Mode",
     "Absolute writes the settings as they are;<br />Relative adds the change made to each scene's own."},
    {"UpdateSceneSafes", cSceneUpdatePage, "ApplyButton", "Updates the selected scenes."},
    {"UpdateSceneSafes", cSceneUpdatePage, "CancelButton", "Ends the update without changing a scene."},
    {"UpdateSceneSafes", cSceneUpdatePage, "TabBar", cSceneTabsText},
    // The update's scope, chosen by hand.
    {"ManualScope", cManualScopeView, "tabBar",
     "The parts of the system, a tab each:<br />the settings of the one pressed show below."},
    // Update All's bubble in one short line above its key, left of the scene
    // pages' tab names.
    {"ManualScope", cManualScopeView, "allOnButton", "Writes every setting."},
    {"ManualScope", cManualScopeView, "allOffButton", "Update None: the update writes no setting."},
    {"ManualScope", cManualScopeView, "content",
     "A cell for each setting: touch it to have the update<br />write it into the scenes, or to leave it out again."},
    {"ManualScope", cManualScopeView, "Update Filter Apply", "Closes the scope: the update writes what is chosen."},

    // The cue list editor.
    {"ScenePlaylistEditor", cCueListPage, "Scenes Play List All List",
     "Every scene. Drag scenes onto the cue list on the right."},
    {"ScenePlaylistEditor", cCueListPage, "Scenes Play List Current List",
     "The current cue list, in its order.<br />Drop scenes here to add them."},
    {"ScenePlaylistEditor", cCueListPage, "SavePlaylistButton", "Stores the cue list under a name."},
    {"ScenePlaylistEditor", cCueListPage, "LoadPlaylistButton", "Loads a stored cue list."},
    {"ScenePlaylistEditor", cCueListPage, "ClearCurrentPlaylistButton", "Empties the current cue list."},
    {"ScenePlaylistEditor", cCueListPage, "DecrementIndexButton", "Moves the selected cue up the list."},
    {"ScenePlaylistEditor", cCueListPage, "IncrementIndexButton", "Moves the selected cue down the list."},
    {"ScenePlaylistEditor", cCueListPage, "UpdatePlaylistButton",
     "Stores the cue list over a stored one,<br />chosen from a list, after asking."},
    {"ScenePlaylistEditor", cCueListPage, "ManagePlaylistButton", "Lists the stored cue lists, to delete them."},
    {"ScenePlaylistEditor", cCueListPage, "TabBar", cSceneTabsOnBarText},

    // The global safes.
    // Safe None's bubble speaks for Safe All beside it: Safe All's corner of
    // the page, the categories below it and Safe None right of it, leaves a
    // bubble of its own no place whose tip crosses neither.
    {"GlobalSceneSafes", cGlobalSafesPage, "allOffButton",
     "Safe None: no setting safe;<br />Safe All: every setting safe."},
    {"GlobalSceneSafes", cGlobalSafesPage, "Global Safe Apply", "Applies the safes shown."},
    {"GlobalSceneSafes", cGlobalSafesPage, "cancelButton", "Drops the edits: back to the safes applied."},
    {"GlobalSceneSafes", cGlobalSafesPage, "TabBar", cSceneTabsOnBarText},
    {"GlobalSceneSafes", cGlobalSafesPage, "content",
     "A cell for each setting: touch it<br />to make it safe from scene recalls,<br />"
     "or again to take it off. A heading's<br />+ shows the rows under it."},
    // The categories down the left, and the category's ALL cell in the
    // corner.
    {"GlobalSceneSafes", cGlobalSafesPage, "tabBar",
     "The categories, a tab each: press one for its settings.<br />Its circle: all, some or none of them safe."},
    {"GlobalSceneSafes", cGlobalSafesPage, "allCorner",
     "ALL: touch its cell to make<br />every setting of the category<br />safe, or none."},

    // Importing scenes from a show.
    {"SceneImportForm", cSceneImportPage, "LoadShowButton", "Chooses the show whose scenes are listed on the right."},
    {"SceneImportForm", cSceneImportPage, "Scene Import Show List",
     "The scenes of that show. Drag one onto the list<br />on the left to import it there."},
    {"SceneImportForm", cSceneImportPage, "Scene Import Local List", "The scenes of the system now."},
    {"SceneImportForm", cSceneImportPage, "TabBar", cSceneTabsOnBarText},

    // FX.
    // The top row's keys, between the corners' keys and above the units:
    // short texts, each bubble beside its key and clear of the corners (the
    // global tap tempo's in one line, clear of the units' keys below it).
    {"FX", TFT_STATE_FX, "FrontPanelButton", cRackControlsText},
    {"FXFrontPanel", TFT_STATE_FX, "BackPanelButton", "Rack<br />patch."},
    {"FX", TFT_STATE_FX, "LibrarySwitch", cRackLibraryText},
    // Store New's short, in one line under the keys: above the south area's
    // band headings, which every face shows there.
    {"FX", TFT_STATE_FX, "StoreNewButton", cRackStoreNewText},
    {"FX", TFT_STATE_FX, "GlobalTapTempo", cRackTapTempoText},

    // The selected unit's signal panels below its face, shown while it is
    // fed: what feeds it, its output's PEQ key, where its output goes and
    // its return's send into the mix chosen on the surface.
    {"FXUnitSignals", cFXFedView, "cFXForm::mSendPanels:0",
     "What feeds the unit, with that send's PAFL,<br />meter, mute and fader (a direct output's Trim)."},
    {"FXUnitOutput", cFXFedView, "FXUnitPEQButton0", "PEQ: the return's equaliser;<br />its frame shows if it is in."},
    {"FXUnitSignals", cFXFedView, "cFXForm::mReturnPanels:0",
     "Where the unit's output goes (Multiple: to several),<br />with its return's PAFL, meter, mute and fader."},
    {"FXUnitSignals", cFXFedView, "cFXForm::mCurrentMixPanels:0",
     "The return's send into the mix chosen on the surface:<br />its Send level, while that mix is an aux or FX send."},
    // The rack's keys while the selected unit is fed, laid out after its
    // panels: those fill the bottom area under Library and Store New, and
    // the selected channel's controls the west area beside them.
    {"FXFed", cFXFedView, "FrontPanelButton", cRackControlsText},
    {"FXFed", cFXFedView, "LibrarySwitch", cRackLibraryText},
    {"FXFed", cFXFedView, "StoreNewButton", cRackStoreNewText},
    {"FXFed", cFXFedView, "GlobalTapTempo", cRackTapTempoText},

    // The rack's first key, under each face's tag and the back panel's: each
    // bubble laid out clear of the captions its face shows below the key.
    {"FXEmptyRack", TFT_STATE_FX, "cFXForm::mFXButton:0", cRackKeyText},
    {"FXTQR1", cFXReverbView, "cFXForm::mFXButton:0", cRackKeyText},
    {"FXFlanger", cFXFlangerView, "cFXForm::mFXButton:0", cRackKeyThreeLinesText},
    {"FXChorus", cFXChorusView, "cFXForm::mFXButton:0", cRackKeyText},
    {"FXDoubler", cFXDoublerView, "cFXForm::mFXButton:0", cRackKeyText},
    {"FX2TapDelay", cFXTwoTapDelayView, "cFXForm::mFXButton:0", cRackKeyThreeLinesText},
    {"FXSymphonic", cFXSymphonicView, "cFXForm::mFXButton:0", cRackKeyText},
    {"FXSubHarmonic", cFXSubHarmonicView, "cFXForm::mFXButton:0", cRackKeyText},
    {"FXGatedVerb", cFXGatedVerbView, "cFXForm::mFXButton:0", cRackKeyText},
    {"FXModulatorPhaser", cFXPhaserView, "cFXForm::mFXButton:0", cRackKeyText},
    {"FXVocalShifter", cFXVocalShiftView, "cFXForm::mFXButton:0", cRackKeyText},
    {"FXPitchDoubler", cFXPitchDoublerView, "cFXForm::mFXButton:0", cRackKeyThreeLinesText},
    // In the face's corner left of its listen switch, narrow: the tip goes
    // straight up to the key, off the names under the rack's other keys.
    {"FXDeEsser", cFXDeEsserView, "cFXForm::mFXButton:0", cRackKeyNarrowText},
    {"FXStereoDelay", cFXStereoDelayView, "cFXForm::mFXButton:0", cRackKeyThreeLinesText},
    {"FXRotarySpeaker", cFXRotatorView, "cFXForm::mFXButton:0", cRackKeyThreeLinesText},
    {"FXTransientDesigner", cFXTransientView, "cFXForm::mFXButton:0", cRackKeyText},
    {"FXDynamicEQ4", cFXDynamicEQView, "cFXForm::mFXButton:0", cRackKeyText},
    // Beside the key, under the area's words left of it: off the rack's other
    // keys' names and the face's title.
    {"FXMBCFour", cFXFourBandView, "cFXForm::mFXButton:0", cRackKeyShortestText},
    {"FXMBCThree", cFXThreeBandView, "cFXForm::mFXButton:0", cRackKeyShortestText},
    {"FXDimension", cFXDimensionView, "cFXForm::mFXButton:0", cRackKeyThreeLinesText},
    {"FXStereoTapDelay", cFXStereoTapDelayView, "cFXForm::mFXButton:0", cRackKeyText},
    {"FXBucketBrigade", cFXBucketBrigadeView, "cFXForm::mFXButton:0", cRackKeyShortText},
    {"FXEcho", cFXEchoView, "cFXForm::mFXButton:0", cRackKeyText},
    // Beside the generic face in three lines, off its first column of boxes.
    {"FXParameterPages", cFXParameterPagesView, "cFXForm::mFXButton:0", cRackKeyThreeLinesText},
    // Beside the back panel in three short lines, narrow enough for the
    // room left of the panel's captions.
    {"FXBackPanel", cFXBackPanelView, "cFXForm::mFXButton:0", cRackKeyNarrowText},

    // The FX rack's first unit with each effect recalled: its face, whose
    // knobs turn by a drag and whose switches change by a touch; on a face
    // whose controls have bubbles of their own, the face's points at the
    // name of what feeds the unit, off its controls.
    {"FXEmptyRack", TFT_STATE_FX, "FXControlUnitBase:FXForm Empty Rack:1",
     "The selected rack is empty: no effect is loaded.<br />Press Library to recall one."},
    {"FXTQR1", cFXReverbView, "ReceivePointName", "The reverb."},
    // Its six controls always shown, LF Cut and HF Cut low at the left,
    // Predelay, Decay Time, HF Decay and HF Slope along the top.
    {"FXTQR1", cFXReverbView, "FXForm TQR 1 ParamControl 1", "LF Cut: the lows cut<br />from the return."},
    {"FXTQR1", cFXReverbView, "FXForm TQR 1 ParamControl 2", "HF Cut: the highs cut<br />from the return."},
    {"FXTQR1", cFXReverbView, "FXForm TQR 1 ParamControl 3", "Predelay: the wait<br />before the reverb."},
    {"FXTQR1", cFXReverbView, "FXForm TQR 1 ParamControl 4", "Decay Time: how long<br />the reverb lasts."},
    {"FXTQR1", cFXReverbView, "FXForm TQR 1 ParamControl 5", "HF Decay: above it<br />the tail dies faster."},
    // HF Slope's in three lines: in two, its bubble found room only below the
    // keys at the face's right edge, its tip running up across the east
    // area's words.
    {"FXTQR1", cFXReverbView, "FXForm TQR 1 ParamControl 6", "HF Slope: how<br />much faster the<br />highs die."},
    {"FXTQR1", cFXReverbView, "ExpertSwitch", "Expert: eighteen<br />more controls."},
    {"FXTQR1", cFXReverbView, "PageSwitch", "Page: the next Expert page."},
    {"FXFlanger", cFXFlangerView, "ReceivePointName", "The flanger."},
    // The LFO buttons' column speaks as one: its lowest button's bubble.
    {"FXFlanger", cFXFlangerView, "LFOButton3", "The sweep: LFO 1 to 4,<br />or Manual, by the knob."},
    {"FXFlanger", cFXFlangerView, "FXForm Flanger 1 ParamControl 3", "Speed: how fast<br />it sweeps."},
    {"FXFlanger", cFXFlangerView, "FXForm Flanger 1 ParamControl 2", "LFO Phase: the sides<br />swept apart."},
    {"FXFlanger", cFXFlangerView, "FXForm Flanger 1 ParamControl 4", "Depth: how far<br />it sweeps."},
    {"FXFlanger", cFXFlangerView, "FXForm Flanger 1 ParamControl 5", "Width: spreads<br />the sides."},
    {"FXFlanger", cFXFlangerView, "FXForm Flanger 1 ParamControl 6", "Regenerate: feeds<br />the output back."},
    // The predelay buttons' row speaks as one: its last button's bubble.
    {"FXFlanger", cFXFlangerView, "PredelayButton2", "Predelay: one of<br />three, 1 to 3."},
    {"FXChorus", cFXChorusView, "ReceivePointName", "The chorus: swept copies<br />of the signal."},
    {"FXChorus", cFXChorusView, "FXForm Chorus 1 ParamControl 3", "Rate: how fast<br />it sweeps."},
    {"FXChorus", cFXChorusView, "FXForm Chorus 1 ParamControl 4", "Chorus Depth:<br />how far it sweeps."},
    {"FXChorus", cFXChorusView, "FXForm Chorus 1 ParamControl 1", "LFO Select: the<br />sweep's shape."},
    // The three voicing switches speak as one: the middle one's bubble.
    {"FXChorus", cFXChorusView, "FXForm Chorus 1 ParamControl 5",
     "LFO Phase, Chorus Width,<br />Multi Voice: its voicing."},
    // The autopan's knobs speak as one: its speed's bubble.
    {"FXChorus", cFXChorusView, "FXForm Chorus 1 ParamControl 9", "Autopan: its<br />speed and depth."},
    {"FXDoubler", cFXDoublerView, "ReceivePointName", "The doubler: a delayed,<br />moving copy."},
    {"FXDoubler", cFXDoublerView, "FXForm Doubler 1 ParamControl 6", "Delay Separation:<br />the copy's delay."},
    {"FXDoubler", cFXDoublerView, "FXForm Doubler 1 ParamControl 4", "Thickness: how<br />thick it sounds."},
    {"FXDoubler", cFXDoublerView, "FXForm Doubler 1 ParamControl 5", "Width: spreads<br />the sides."},
    {"FXDoubler", cFXDoublerView, "FXForm Doubler 1 ParamControl 7", "Multi Voice:<br />more copies."},
    // The autopan's knobs speak as one: its speed's bubble.
    {"FXDoubler", cFXDoublerView, "FXForm Doubler 1 ParamControl 8", "Autopan: its<br />speed and depth."},
    {"FX2TapDelay", cFXTwoTapDelayView, "ReceivePointName", "The two-tap delay."},
    // A time a side: its tap button with the endless knob below it.
    {"FX2TapDelay", cFXTwoTapDelayView, "FXForm 2Tap Digital Delay 1 ParamControl 6",
     "Left Delay: tap it twice,<br />or turn the knob below."},
    {"FX2TapDelay", cFXTwoTapDelayView, "FXForm 2Tap Digital Delay 1 ParamControl 8",
     "Right Delay: tap it twice,<br />or turn the knob below."},
    {"FX2TapDelay", cFXTwoTapDelayView, "FXForm 2Tap Digital Delay 1 ParamControl 7",
     "Link: the right time<br />follows the left."},
    {"FX2TapDelay", cFXTwoTapDelayView, "FXForm 2Tap Digital Delay 1 ParamControl 5",
     "Delay Mode:<br />the taps' order."},
    // The input's two filters speak as one, and the feedback's damping.
    {"FX2TapDelay", cFXTwoTapDelayView, "FXForm 2Tap Digital Delay 1 ParamControl 1",
     "Input Lo Cut, Hi Cut:<br />the input's filters."},
    {"FX2TapDelay", cFXTwoTapDelayView, "FXForm 2Tap Digital Delay 1 ParamControl 3",
     "Feedback Frequency, Slope:<br />the repeats' damping."},
    {"FX2TapDelay", cFXTwoTapDelayView, "FXForm 2Tap Digital Delay 1 ParamControl 9",
     "Feedback: how<br />much repeats."},
    {"FX2TapDelay", cFXTwoTapDelayView, "FXForm 2Tap Digital Delay 1 ParamControl 10",
     "Width: spreads<br />the repeats."},
    {"FXSymphonic", cFXSymphonicView, "ReceivePointName", "The symphonic chorus:<br />a wide, rich chorus."},
    {"FXSymphonic", cFXSymphonicView, "FXForm Symphonic 1 ParamControl 3", "Frequency: how<br />fast it sweeps."},
    {"FXSymphonic", cFXSymphonicView, "FXForm Symphonic 1 ParamControl 4", "Depth: how far<br />it sweeps."},
    {"FXSubHarmonic", cFXSubHarmonicView, "ReceivePointName", "The sub-harmonic synth."},
    {"FXSubHarmonic", cFXSubHarmonicView, "FXForm Sub Harmonic Synth 1 ParamControl 1",
     "LF Input: the lows<br />it works from."},
    {"FXSubHarmonic", cFXSubHarmonicView, "FXForm Sub Harmonic Synth 1 ParamControl 2",
     "Infra Level: the<br />lowest tones added."},
    {"FXSubHarmonic", cFXSubHarmonicView, "FXForm Sub Harmonic Synth 1 ParamControl 3",
     "Sub Level: the tones<br />an octave below."},
    {"FXSubHarmonic", cFXSubHarmonicView, "FXForm Sub Harmonic Synth 1 ParamControl 4",
     "Upper Freq Cut: the<br />top of what it adds."},
    {"FXSubHarmonic", cFXSubHarmonicView, "FXForm Sub Harmonic Synth 1 ParamControl 5",
     "The sub-harmonics'<br />phase, up or down."},
    {"FXGatedVerb", cFXGatedVerbView, "ReceivePointName", "The gated reverb."},
    // Its knobs along the foot, the decay's filters first; its two switches
    // at the right, each position named beside its lamp.
    {"FXGatedVerb", cFXGatedVerbView, "FXForm Gated Verb 1 ParamControl 8",
     "Lo Cut: the lows<br />cut from the decay."},
    {"FXGatedVerb", cFXGatedVerbView, "FXForm Gated Verb 1 ParamControl 9",
     "Hi Cut: the highs<br />cut from the decay."},
    {"FXGatedVerb", cFXGatedVerbView, "FXForm Gated Verb 1 ParamControl 1", "Predelay: the wait<br />before the gate."},
    {"FXGatedVerb", cFXGatedVerbView, "FXForm Gated Verb 1 ParamControl 3", "Attack: how fast<br />the gate opens."},
    {"FXGatedVerb", cFXGatedVerbView, "FXForm Gated Verb 1 ParamControl 4", "Hold: how long<br />it stays open."},
    {"FXGatedVerb", cFXGatedVerbView, "FXForm Gated Verb 1 ParamControl 5", "Release: how fast<br />it closes."},
    {"FXGatedVerb", cFXGatedVerbView, "FXForm Gated Verb 1 ParamControl 7", "Diffusion: how<br />dense, 0 to 9."},
    {"FXGatedVerb", cFXGatedVerbView, "FXForm Gated Verb 1 ParamControl 2", "Pattern: the<br />reflections' pattern."},
    {"FXGatedVerb", cFXGatedVerbView, "FXForm Gated Verb 1 ParamControl 6", "Width: Mono,<br />Stereo or Wide."},
    {"FXModulatorPhaser", cFXPhaserView, "ReceivePointName", "The phaser: its LEDs<br />pulse with the sweep."},
    {"FXModulatorPhaser", cFXPhaserView, "FXForm Phaser 1 ParamControl 3", "Rate: how fast<br />it sweeps."},
    {"FXModulatorPhaser", cFXPhaserView, "FXForm Phaser 1 ParamControl 15", "Depth: how far<br />it sweeps."},
    {"FXModulatorPhaser", cFXPhaserView, "FXForm Phaser 1 ParamControl 1", "LFO Select: the<br />sweep's shape."},
    {"FXModulatorPhaser", cFXPhaserView, "FXForm Phaser 1 ParamControl 2", "Mono or Split:<br />the sides' sweeps."},
    {"FXModulatorPhaser", cFXPhaserView, "FXForm Phaser 1 ParamControl 8", "Mix Resonance:<br />how much it rings."},
    {"FXModulatorPhaser", cFXPhaserView, "FXForm Phaser 1 ParamControl 14", "Phasing Stages:<br />how many."},
    {"FXModulatorPhaser", cFXPhaserView, "FXForm Phaser 1 ParamControl 13", "Resonant Stages:<br />how many ring."},
    {"FXVocalShifter", cFXVocalShiftView, "ReceivePointName", "The vocal shifter."},
    // The left half a bubble a control; the right half, the same four, as one.
    {"FXVocalShifter", cFXVocalShiftView, "FXForm Vocal Shift 1 ParamControl 2",
     "Semitones: the left<br />side's pitch shift."},
    {"FXVocalShifter", cFXVocalShiftView, "FXForm Vocal Shift 1 ParamControl 1",
     "Cents: the left<br />side's fine shift."},
    {"FXVocalShifter", cFXVocalShiftView, "FXForm Vocal Shift 1 ParamControl 3",
     "Octave Down: the left<br />side an octave lower."},
    {"FXVocalShifter", cFXVocalShiftView, "FlattenLeft", "Flatten: the left<br />side back to no shift."},
    {"FXVocalShifter", cFXVocalShiftView, "FXForm Vocal Shift 1 ParamControl 5",
     "The right side's<br />shift: the same four."},
    {"FXVocalShifter", cFXVocalShiftView, "FXForm Vocal Shift 1 ParamControl 8",
     "Link: the right half<br />sets the left side."},
    {"FXVocalShifter", cFXVocalShiftView, "FXForm Vocal Shift 1 ParamControl 7", "Width: spreads<br />the sides."},
    {"FXPitchDoubler", cFXPitchDoublerView, "ReceivePointName", "The pitch doubler."},
    // Two halves alike, a channel each: the left half's bubbles speak for
    // both. The width knob between them.
    {"FXPitchDoubler", cFXPitchDoublerView, "FXForm Pitch Doubler 1 ParamControl 1",
     "Delay: each half's<br />delay, on its fader."},
    {"FXPitchDoubler", cFXPitchDoublerView, "FXForm Pitch Doubler 1 ParamControl 13",
     "Cents: each half's<br />pitch, on its fader."},
    // The modulation's button and knobs speak as one: its speed's bubble.
    {"FXPitchDoubler", cFXPitchDoublerView, "FXForm Pitch Doubler 1 ParamControl 5",
     "Modulation: Active,<br />LFO Speed and Depth."},
    {"FXPitchDoubler", cFXPitchDoublerView, "FXForm Pitch Doubler 1 ParamControl 3", "Level: each<br />half's level."},
    {"FXPitchDoubler", cFXPitchDoublerView, "FXForm Pitch Doubler 1 ParamControl 9", "Width: spreads<br />the sides."},
    {"FXDeEsser", cFXDeEsserView, "ReceivePointName", "The de-esser."},
    // The left channel a bubble a control; the right channel, the same four,
    // as one.
    {"FXDeEsser", cFXDeEsserView, "FXForm De Esser 1 ParamControl 2", "Frequency: where<br />it listens for esses."},
    {"FXDeEsser", cFXDeEsserView, "FXForm De Esser 1 ParamControl 1", "Reduction: how<br />much it takes off."},
    {"FXDeEsser", cFXDeEsserView, "FXForm De Esser 1 ParamControl 3", "Response: how<br />fast it reacts."},
    {"FXDeEsser", cFXDeEsserView, "FXForm De Esser 1 Listen Switch 14", "Listen: the left<br />channel on PAFL."},
    {"FXDeEsser", cFXDeEsserView, "FXForm De Esser 1 ParamControl 5", "The right channel:<br />the same four."},
    {"FXDeEsser", cFXDeEsserView, "FXForm De Esser 1 ParamControl 7", "Link: the right<br />knobs set the left."},
    {"FXStereoDelay", cFXStereoDelayView, "ReceivePointName", "The stereo delay."},
    // A time a side: its tap button with the endless knob below it.
    {"FXStereoDelay", cFXStereoDelayView, "FXForm Stereo Delay 1 ParamControl 6",
     "Left Delay: tap it twice,<br />or turn the knob below."},
    {"FXStereoDelay", cFXStereoDelayView, "FXForm Stereo Delay 1 ParamControl 8",
     "Right Delay: tap it twice,<br />or turn the knob below."},
    {"FXStereoDelay", cFXStereoDelayView, "FXForm Stereo Delay 1 ParamControl 7",
     "Link: the right time<br />follows the left."},
    // The input's two filters speak as one, and the feedback's damping.
    {"FXStereoDelay", cFXStereoDelayView, "FXForm Stereo Delay 1 ParamControl 1",
     "Input Lo Cut, Hi Cut:<br />the input's filters."},
    {"FXStereoDelay", cFXStereoDelayView, "FXForm Stereo Delay 1 ParamControl 3",
     "Feedback Frequency, Slope:<br />the repeats' damping."},
    {"FXStereoDelay", cFXStereoDelayView, "FXForm Stereo Delay 1 ParamControl 9", "Feedback: how<br />much repeats."},
    {"FXStereoDelay", cFXStereoDelayView, "FXForm Stereo Delay 1 ParamControl 10", "Width: spreads<br />the repeats."},
    {"FXRotarySpeaker", cFXRotatorView, "ReceivePointName", "The rotating speaker."},
    {"FXRotarySpeaker", cFXRotatorView, "FXForm Rotator 1 ParamControl 10", "Motor STOP:<br />stops the rotor."},
    {"FXRotarySpeaker", cFXRotatorView, "FXForm Rotator 1 ParamControl 1", "Speed: how fast<br />it turns."},
    {"FXRotarySpeaker", cFXRotatorView, "FXForm Rotator 1 ParamControl 6", "Width: spreads<br />the sides."},
    {"FXRotarySpeaker", cFXRotatorView, "FXForm Rotator 1 ParamControl 4", "Balance: between<br />the sides."},
    {"FXRotarySpeaker", cFXRotatorView, "FXForm Rotator 1 ParamControl 7", "Deflectors:<br />on or off."},
    {"FXRotarySpeaker", cFXRotatorView, "FXForm Rotator 1 ParamControl 5", "Back Panel:<br />on or off."},
    {"FXRotarySpeaker", cFXRotatorView, "FXForm Rotator 1 ParamControl 8",
     "Microphones: 1 to 3;<br />with three, Mic. Sep<br />sets their spacing."},
    {"FXRotarySpeaker", cFXRotatorView, "FXForm Rotator 1 ParamControl 3", "Mains Depth:<br />the hum's level."},
    {"FXRotarySpeaker", cFXRotatorView, "FXForm Rotator 1 ParamControl 2", "Mains Freq:<br />50 or 60 Hz."},
    {"FXRotarySpeaker", cFXRotatorView, "FXForm Rotator 1 ParamControl 11", "Drive: how hard<br />it is driven."},
    {"FXRotarySpeaker", cFXRotatorView, "FXForm Rotator 1 ParamControl 12", "Drive By:<br />on or off."},
    {"FXTransientDesigner", cFXTransientView, "ReceivePointName", "The transient designer."},
    // Channel 1's row a bubble a control; channel 2's row, the same six, as one.
    {"FXTransientDesigner", cFXTransientView, "FXForm Transient 1 ParamControl 6",
     "In: channel 1's<br />row on or off."},
    {"FXTransientDesigner", cFXTransientView, "FXForm Transient 1 ParamControl 1",
     "Pre Gain: the<br />level going in."},
    {"FXTransientDesigner", cFXTransientView, "FXForm Transient 1 ParamControl 2",
     "Attack: more or less<br />of each attack."},
    {"FXTransientDesigner", cFXTransientView, "FXForm Transient 1 ParamControl 3",
     "Sustain: more or<br />less of the tail."},
    {"FXTransientDesigner", cFXTransientView, "FXForm Transient 1 ParamControl 4",
     "Output Gain: the<br />level going out."},
    {"FXTransientDesigner", cFXTransientView, "FXForm Transient 1 ParamControl 5",
     "Transient / Contour:<br />the row's mode."},
    {"FXTransientDesigner", cFXTransientView, "FXForm Transient 1 ParamControl 9",
     "Channel 2's row:<br />the same six."},
    {"FXTransientDesigner", cFXTransientView, "FXForm Transient 1 ParamControl 13",
     "Stereo Link: both<br />rows set channel 1."},
    {"FXDynamicEQ4", cFXDynamicEQView, "ReceivePointName", "The dynamic EQ: drag<br />a band's point."},
    // A band's column speaks as one, at its Cut/Boost knob.
    {"FXDynamicEQ4", cFXDynamicEQView, "FXForm Dynamic EQ4 1 ParamControl 9",
     "Band 1: its Cut/Boost<br />past its Threshold."},
    {"FXDynamicEQ4", cFXDynamicEQView, "FXForm Dynamic EQ4 1 ParamControl 10",
     "Band 2: its Cut/Boost<br />past its Threshold."},
    {"FXDynamicEQ4", cFXDynamicEQView, "FXForm Dynamic EQ4 1 ParamControl 11",
     "Band 3: its Cut/Boost<br />past its Threshold."},
    {"FXDynamicEQ4", cFXDynamicEQView, "FXForm Dynamic EQ4 1 ParamControl 12",
     "Band 4: its Cut/Boost<br />past its Threshold."},
    // The four In switches speak as one: band 1's bubble.
    {"FXDynamicEQ4", cFXDynamicEQView, "FXForm Dynamic EQ4 1 ParamControl 25", "In: each band<br />on or off."},
    // The two page keys speak as one: the Filter key's bubble, below the
    // face (beside the Thresh key lie the west area's captions and band 1).
    {"FXDynamicEQ4", cFXDynamicEQView, "FilterPage", "Thresh, Filter: what<br />the bands' rows show."},
    {"FXDynamicEQ4", cFXDynamicEQView, "FXForm Dynamic EQ4 1 ParamControl 35",
     "Parallel or Cascade:<br />how the bands join."},
    {"FXDynamicEQ4", cFXDynamicEQView, "FXForm Dynamic EQ4 1 ParamControl 34", "Trim: the level<br />going out."},
    {"FXDynamicEQ4", cFXDynamicEQView, "FXForm Dynamic EQ4 1 ParamControl 33", "Bypass: the<br />EQ taken out."},
    {"FXMBCFour", cFXFourBandView, "ReceivePointName", "The four-band<br />compressor."},
    // A band's panel speaks as one, at its Threshold; the attack and release
    // box shows the selected band's.
    {"FXMBCFour", cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 1",
     "Band 1: its Threshold,<br />Ratio, Gain and In."},
    {"FXMBCFour", cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 2",
     "Band 2: its Threshold,<br />Ratio, Gain and In."},
    {"FXMBCFour", cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 3",
     "Band 3: its Threshold,<br />Ratio, Gain and In."},
    {"FXMBCFour", cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 4",
     "Band 4: its Threshold,<br />Ratio, Gain and In."},
    // In three lines, beside its box between the words of the area left of
    // it: over the face, its tip would cross the first band's captions.
    {"FXMBCFour", cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 29",
     "Attack, Release:<br />the selected<br />band's times."},
    {"FXMBCFour", cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 21",
     "Crossovers: where<br />the bands divide."},
    // Its two stepping keys speak as one, the Slope key's bubble (no room
    // beside the Type key but on the west area's captions).
    {"FXMBCFour", cFXFourBandView, "SlopeButton", "Slope, Type: step through<br />the slopes and the types."},
    {"FXMBCFour", cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 27", "Hard or Soft Knee."},
    {"FXMBCFour", cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 28", "Bypass: the<br />compressor out."},
    // Trim's in one line, left of its box above the last band's captions.
    {"FXMBCFour", cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 25", "Trim: the level going out."},
    // The two mode keys speak as one: the Link key's bubble.
    {"FXMBCFour", cFXFourBandView, "LinkButton", "Link: one value for every band;<br />Rel: every band moved alike."},
    {"FXMBCThree", cFXThreeBandView, "ReceivePointName", "The three-band<br />compressor."},
    // As the four-band face: a band's panel speaks as one, at its Threshold.
    {"FXMBCThree", cFXThreeBandView, "FXForm Multi Band Comp Three 1 ParamControl 1",
     "Band 1: its Threshold,<br />Ratio, Gain and In."},
    {"FXMBCThree", cFXThreeBandView, "FXForm Multi Band Comp Three 1 ParamControl 2",
     "Band 2: its Threshold,<br />Ratio, Gain and In."},
    {"FXMBCThree", cFXThreeBandView, "FXForm Multi Band Comp Three 1 ParamControl 3",
     "Band 3: its Threshold,<br />Ratio, Gain and In."},
    // The stepping keys' bubble first, beside them over the graph: the
    // attack and release box's has room below it.
    {"FXMBCThree", cFXThreeBandView, "SlopeButton", "Slope, Type: step through<br />the slopes and the types."},
    {"FXMBCThree", cFXThreeBandView, "FXForm Multi Band Comp Three 1 ParamControl 29",
     "Attack, Release: the<br />selected band's times."},
    {"FXMBCThree", cFXThreeBandView, "FXForm Multi Band Comp Three 1 ParamControl 21",
     "Crossovers: where<br />the bands divide."},
    {"FXMBCThree", cFXThreeBandView, "FXForm Multi Band Comp Three 1 ParamControl 27", "Hard or Soft Knee."},
    {"FXMBCThree", cFXThreeBandView, "FXForm Multi Band Comp Three 1 ParamControl 28",
     "Bypass: the<br />compressor out."},
    {"FXMBCThree", cFXThreeBandView, "FXForm Multi Band Comp Three 1 ParamControl 25",
     "Trim: the level<br />going out."},
    // The two mode keys speak as one: the Link key's bubble.
    {"FXMBCThree", cFXThreeBandView, "LinkButton", "Link: one value for every band;<br />Rel: every band moved alike."},
    // The two tap delays: a time a side in its display, tapped twice; the
    // input's filters speak as one, and the repeats' damping.
    {"FXStereoTapDelay", cFXStereoTapDelayView, "ReceivePointName", "The stereo tap delay."},
    {"FXStereoTapDelay", cFXStereoTapDelayView, "FXForm Stereo Tap Delay 1 ParamControl 1",
     "L TAP: tap it twice<br />for the left time."},
    {"FXStereoTapDelay", cFXStereoTapDelayView, "FXForm Stereo Tap Delay 1 ParamControl 2",
     "R TAP: tap it twice<br />for the right time."},
    {"FXStereoTapDelay", cFXStereoTapDelayView, "FXForm Stereo Tap Delay 1 ParamControl 10",
     "Link: the right time<br />follows the left."},
    {"FXStereoTapDelay", cFXStereoTapDelayView, "FXForm Stereo Tap Delay 1 ParamControl 11",
     "Global Lock: follows<br />the global tap tempo."},
    {"FXStereoTapDelay", cFXStereoTapDelayView, "FXForm Stereo Tap Delay 1 ParamControl 14",
     "BPM / ms: the times as<br />a tempo, or in ms."},
    {"FXStereoTapDelay", cFXStereoTapDelayView, "FXForm Stereo Tap Delay 1 ParamControl 6",
     "Input Lo Cut, Hi Cut:<br />the input's filters."},
    {"FXStereoTapDelay", cFXStereoTapDelayView, "FXForm Stereo Tap Delay 1 ParamControl 8",
     "Feedback Frequency, Slope:<br />the repeats' damping."},
    {"FXStereoTapDelay", cFXStereoTapDelayView, "FXForm Stereo Tap Delay 1 ParamControl 3",
     "Delay Mode:<br />the taps' order."},
    {"FXStereoTapDelay", cFXStereoTapDelayView, "FXForm Stereo Tap Delay 1 ParamControl 4",
     "Feedback: how<br />much repeats."},
    {"FXStereoTapDelay", cFXStereoTapDelayView, "FXForm Stereo Tap Delay 1 ParamControl 5",
     "Width: spreads<br />the repeats."},
    // Its scroller lies low beside the Global Lock switch: its bubble in two
    // lines, laid out first, to stand below it.
    {"FXBucketBrigade", cFXBucketBrigadeView, "FXForm Bucket Brigade Library Driver 1", cLibraryScrollerTwoLinesText},
    {"FXBucketBrigade", cFXBucketBrigadeView, "ReceivePointName", "The bucket-brigade delay."},
    {"FXBucketBrigade", cFXBucketBrigadeView, "FXForm Bucket Brigade 1 ParamControl 1",
     "L TAP: tap it twice<br />for the left time."},
    {"FXBucketBrigade", cFXBucketBrigadeView, "FXForm Bucket Brigade 1 ParamControl 2",
     "R TAP: tap it twice<br />for the right time."},
    {"FXBucketBrigade", cFXBucketBrigadeView, "FXForm Bucket Brigade 1 ParamControl 5",
     "Link: the right time<br />follows the left."},
    {"FXBucketBrigade", cFXBucketBrigadeView, "FXForm Bucket Brigade 1 ParamControl 17",
     "Global Lock: follows<br />the global tap tempo."},
    {"FXBucketBrigade", cFXBucketBrigadeView, "FXForm Bucket Brigade 1 ParamControl 14",
     "BPM / ms: the times as<br />a tempo, or in ms."},
    {"FXBucketBrigade", cFXBucketBrigadeView, "FXForm Bucket Brigade 1 ParamControl 6",
     "Input Lo Cut, Hi Cut:<br />the input's filters."},
    {"FXBucketBrigade", cFXBucketBrigadeView, "FXForm Bucket Brigade 1 ParamControl 4",
     "Delay Width: spreads<br />the repeats."},
    {"FXBucketBrigade", cFXBucketBrigadeView, "FXForm Bucket Brigade 1 ParamControl 11", "Distortion:<br />on or off."},
    {"FXBucketBrigade", cFXBucketBrigadeView, "FXForm Bucket Brigade 1 ParamControl 9",
     "Lo Damp, Hi Damp:<br />the repeats' damping."},
    {"FXBucketBrigade", cFXBucketBrigadeView, "FXForm Bucket Brigade 1 ParamControl 3",
     "Feedback: how<br />much repeats."},
    // The EQ mode switches speak as one: the left one's bubble.
    {"FXBucketBrigade", cFXBucketBrigadeView, "FXForm Bucket Brigade 1 ParamControl 12",
     "Left, Right EQ Mode:<br />each side's tone."},
    {"FXEcho", cFXEchoView, "ReceivePointName", "The tape echo."},
    {"FXEcho", cFXEchoView, "FXForm Echo 1 ParamControl 1", "Input Gain: the<br />level into it."},
    {"FXEcho", cFXEchoView, "FXForm Echo 1 ParamControl 3", "Mode Select: which of<br />its three heads sound."},
    {"FXEcho", cFXEchoView, "FXForm Echo 1 ParamControl 2", "Repeat Rate: moves<br />the heads together."},
    {"FXEcho", cFXEchoView, "FXForm Echo 1 ParamControl 4", "Intensity: how<br />much repeats."},
    {"FXEcho", cFXEchoView, "FXForm Echo 1 ParamControl 5", "Bass: the<br />low shelf."},
    {"FXEcho", cFXEchoView, "FXForm Echo 1 ParamControl 6", "Treble: the<br />high shelf."},
    {"FXEcho", cFXEchoView, "FXForm Echo 1 ParamControl 7", "Echo Volume: the<br />level out of it."},
    // The generic face, the same for the tape delay and every effect with no
    // face of its own: one bubble, below the face at its page keys, off the
    // boxes' places (an effect fills more of them than another).
    {"FXParameterPages", cFXParameterPagesView, "ParamsPage0",
     "The effect's value boxes, 24 a page:<br />Params 1 to 24, Params 25 to 48."},
    {"FXDimension", cFXDimensionView, "ReceivePointName", "The dimension chorus."},
    // The mode buttons' row speaks as one: its middle button's bubble.
    {"FXDimension", cFXDimensionView, "ModeButton2", "Mode: Off, 1 to 4,<br />or E."},
    {"FXDimension", cFXDimensionView, "FXForm Dimension 1 ParamControl 2",
     "Insert / Send Return:<br />how the unit is used."},
    // Each face's library scroller.
    {"FXTQR1", cFXReverbView, "FXForm TQR Library Driver 1", cLibraryScrollerTwoLinesText},
    {"FXFlanger", cFXFlangerView, "FXForm Flanger Library Driver 1", cLibraryScrollerText},
    {"FXChorus", cFXChorusView, "FXForm Chorus Library Driver 1", cLibraryScrollerTwoLinesText},
    {"FXDoubler", cFXDoublerView, "FXForm Doubler Library Driver 1", cLibraryScrollerText},
    {"FX2TapDelay", cFXTwoTapDelayView, "FXForm 2Tap Digital Delay Library Driver 1", cLibraryScrollerText},
    {"FXSymphonic", cFXSymphonicView, "FXForm Symphonic Library Driver 1", cLibraryScrollerText},
    {"FXSubHarmonic", cFXSubHarmonicView, "FXForm Sub Harmonic Synth Library Driver 1", cLibraryScrollerTwoLinesText},
    {"FXGatedVerb", cFXGatedVerbView, "FXForm Gated Verb Library Driver 1", cLibraryScrollerText},
    {"FXModulatorPhaser", cFXPhaserView, "FXForm Phaser Library Driver 1", cLibraryScrollerText},
    {"FXVocalShifter", cFXVocalShiftView, "FXForm Vocal Shift Library Driver 1", cLibraryScrollerText},
    {"FXPitchDoubler", cFXPitchDoublerView, "FXForm Pitch Doubler Library Driver 1", cLibraryScrollerText},
    {"FXDeEsser", cFXDeEsserView, "FXForm De Esser Library Driver 1", cLibraryScrollerText},
    {"FXStereoDelay", cFXStereoDelayView, "FXForm Stereo Delay Library Driver 1", cLibraryScrollerText},
    {"FXRotarySpeaker", cFXRotatorView, "FXForm Rotator Library Driver 1", cLibraryScrollerText},
    {"FXTransientDesigner", cFXTransientView, "FXForm Transient Library Driver 1", cLibraryScrollerText},
    // The dynamic equaliser's scroller lies low beside the input stage's
    // captions: its bubble in two lines, to fit between them and its graph.
    {"FXDynamicEQ4", cFXDynamicEQView, "FXForm Dynamic EQ4 Library Driver 1", cLibraryScrollerTwoLinesText},
    {"FXMBCFour", cFXFourBandView, "FXForm Multi Band Comp Four Library Driver 1", cLibraryScrollerTwoLinesText},
    {"FXMBCThree", cFXThreeBandView, "FXForm Multi Band Comp Three Library Driver 1", cLibraryScrollerTwoLinesText},
    {"FXDimension", cFXDimensionView, "FXForm Dimension Library Driver 1", cLibraryScrollerText},
    {"FXStereoTapDelay", cFXStereoTapDelayView, "FXForm Stereo Tap Delay Library Driver 1", cLibraryScrollerText},
    {"FXEcho", cFXEchoView, "FXForm Echo Library Driver 1", cLibraryScrollerText},
    {"FXParameterPages", cFXParameterPagesView, "FXForm Digital Delay Library Driver 1", cLibraryScrollerText},

    // Its back panel, and its library.
    {"FXBackPanel", cFXBackPanelView, "FXControlUnitBackPanelBase: 1",
     "The unit's back panel: its inputs Unassigned, in a channel's Insert,<br />"
     "or fed by a mix (Mix->Return). A choice is only proposed until Apply."},
    {"FXBackPanel", cFXBackPanelView, "Apply", "Apply: patches the unit as chosen here."},
    {"FXBackPanel", cFXBackPanelView, "Cancel", "Cancel: back to the unit's patch now."},
    {"FXBackPanel", cFXBackPanelView, "View Outputs", "Lists where the unit's outputs go, or hides the list."},
    {"FXBackPanel", cFXBackPanelView, "Unassign", "Unpatches the unit's outputs, after asking."},
    // The lists' bubbles beside them, on the empty rows of the presets' and
    // the empty room right of them.
    {"FXLibrary", cFXLibraryView, "FX Library List Box FactoryType FXForm",
     "The classes of effect.<br />Press one to list<br />its presets."},
    {"FXLibrary", cFXLibraryView, "FX Library List Box Factory Type 1 FXForm",
     "The class's factory<br />presets. Press one<br />to select it."},
    {"FXLibrary", cFXLibraryView, "UserUSBButton",
     "User/USB: your own libraries<br />and the USB drive's. Factory,<br />above it: presets."},
    {"FXLibrary", cFXLibraryView, "RecallButton", "Recall: loads the selected<br />library into the rack."},
    {"FXLibrary", cFXLibraryView, "OverwriteButton",
     "Overwrite: stores<br />the rack's effect<br />over the selected<br />library of your own,<br />after asking."},
    // The rack's own library keys, under the open library's.
    {"FXLibrary", cFXLibraryView, "LibrarySwitch", "Exit Library:<br />closes the library."},
    {"FXLibrary", cFXLibraryView, "StoreNewButton",
     "Store New: stores<br />the rack's effect<br />as a new library<br />of your own."},

    // Routing: the selected input's routes, under the tag the screen adds
    // while an input is selected (with none, or another kind of channel,
    // these controls are hidden and their bubbles leave the help path).
    {"RoutingInput", TFT_STATE_ROUTING, "inputView",
     "Where the selected input goes: its sends to the mixes,<br />its DCAs and its direct output."},
    {"RoutingInput", TFT_STATE_ROUTING, "sourceSelector",
     "The point in every input's path<br />that its direct output takes its signal from."},
    {"RoutingInput", TFT_STATE_ROUTING, "outOverview",
     "The input's sends at a glance, by kind of mix:<br />a bar for each mix, as long as the send's level."},
    {"RoutingInput", TFT_STATE_ROUTING, "onButton", "Switches the send to this mix on or off."},
    {"RoutingInput", TFT_STATE_ROUTING, "levelKnob", "The send's level to this mix. Drag to turn it."},
    {"RoutingInput", TFT_STATE_ROUTING, "dcaPanel",
     "The DCAs: a lit tile is a DCA the input is assigned to.<br />Touch a tile to assign it or take it off."},
    {"RoutingInput", TFT_STATE_ROUTING, "directOutRotary", "The direct output's level: drag to turn it."},
    // The input's 5.1 controls, over the routing, with a 5.1 main.
    {"SurroundControls", cSurroundView, "surroundLevel", "Level: the input's send to the 5.1 main."},
    {"SurroundControls", cSurroundView, "surroundMode",
     "How the input is panned across the front:<br />LR, LCR, or LCR+ with a divergence knob."},
    {"SurroundControls", cSurroundView, "surroundPad",
     "Where the input sits among the speakers: drag to move<br />the dot, left to right and front to rear."},
    {"SurroundControls", cSurroundView, "surroundLFE", "LFE: the input's send to the LFE."},
    {"SurroundControls", cSurroundView, "surroundNonLFE", "Non-LFE: the input's level into the other mains."},

    // Ganging.
    {"Ganging", TFT_STATE_GANGING, "TabBar",
     "The sixteen gangs. Press one to edit it:<br />its members and what they share show below."},
    {"Ganging", TFT_STATE_GANGING, "ChannelTypes",
     "Ip lists the inputs; Mix the groups, auxes,<br />mains and matrices that can be ganged."},
    {"Ganging", TFT_STATE_GANGING, "GangMemberAssignmentForm",
     "Touch a channel to add it to the gang, or again to take it out.<br />"
     "A channel can belong to one gang only."},
    {"Ganging", TFT_STATE_GANGING, "GangAttributeAssignmentForm",
     "What the members share, a switch each once the gang has a member:<br />"
     "with a switch lit, a change of that setting on one member changes them all."},
    {"Ganging", TFT_STATE_GANGING, "ApplyButton", "Applies the edited gang to the mixer."},
    {"Ganging", TFT_STATE_GANGING, "ResetButton", "Cancel: drops the edits, back to the gang as applied."},

    // Setup of the rack unit: the mixer configuration.
    // Narrow enough for the room between the bar's right end, where its tip
    // stops, and the corner's Main key.
    {"MixerConfig", TFT_STATE_SETUP_TARVEX, "MainTabBar", "Setup<br />groups:<br />press one<br />for its<br />pages."},
    {"MixerConfig", TFT_STATE_SETUP_TARVEX, "SubTabBar", "The pages of the Config group."},
    {"MixerConfig", TFT_STATE_SETUP_TARVEX, "Mixer Config Form Group Mono Field",
     "How many mono and stereo mixes of each kind."},
    {"MixerConfig", TFT_STATE_SETUP_TARVEX, "MixesRemainingField",
     "The mixes and FX units left over<br />by the configuration shown."},
    // The main strips' keys under their heading, each bubble below its key.
    {"MixerConfig", TFT_STATE_SETUP_TARVEX, "LRChannelsGanged", "Combined: one strip<br />works L and R."},
    {"MixerConfig", TFT_STATE_SETUP_TARVEX, "LRChannelsIndividual", "Individual: L and R<br />have a strip each."},
    {"MixerConfig", TFT_STATE_SETUP_TARVEX, "Mixer Config Form PAFL Field", "How many PAFL<br />buses the mixer has."},
    {"MixerConfig", TFT_STATE_SETUP_TARVEX, "MainsSelect",
     "The main mix: none, LR, LR+Msum, LR+M,<br />L C R or 5.1 surround."},
    {"MixerConfig", TFT_STATE_SETUP_TARVEX, "ApplyButton",
     "Applies the configuration shown: the mixer is rebuilt with it."},
    {"MixerConfig", TFT_STATE_SETUP_TARVEX, "ResetButton", "Puts back the configuration the mixer has now."},

    // The other pages of the rack unit's setup.
    {"NetworkUnavailable", cNetworkPage, "UnavailableLabel",
     "The unit's name and its network address: by DHCP, or a fixed<br />"
     "IP address, subnet mask and gateway. Set while connected to it."},
    {"UserProfilesUnavailable", cUserProfilesPage, "UnavailableLabel",
     "The system's ten user logins: each one's name, password,<br />"
     "login scene and permissions. Set while connected to the unit."},
    // The same pages connected to a unit.
    {"NetworkSettings", cNetworkSettingsPage, "ResetButton",
     "Reset: puts the unit's factory settings in the boxes,<br />DHCP off and its own addresses. Apply sends them."},
    {"NetworkSettings", cNetworkSettingsPage, "IPAddressEdit",
     "The unit's fixed IP address, subnet mask and gateway.<br />"
     "Touch one to type it; they are greyed while DHCP is on."},
    {"NetworkSettings", cNetworkSettingsPage, "DHCPButton",
     "DHCP: on, the unit takes its address from the network's<br />DHCP server; off, it keeps the fixed address "
     "below."},
    {"NetworkSettings", cNetworkSettingsPage, "ApplyButton",
     "Apply: sends the IP settings to the unit, after asking.<br />They take effect once the units are restarted."},
    {"NetworkSettings", cNetworkSettingsPage, "CancelButton", "Cancel: puts back the settings the unit has now."},
    {"NetworkSettings", cNetworkSettingsPage, "UnitNameEdit",
     "The unit's name on the network. Touch it to type a new one,<br />"
     "sent at once: up to 16 letters, digits, spaces and +-=[]_{}."},
    {"NetworkSettings", cNetworkSettingsPage, "ConnectionCountText",
     "How many programs and devices<br />are connected to the unit now."},
    {"UserProfileSettings", cUserProfileSettingsPage, "User Profile User Select",
     "The ten user logins; the first is the administrator.<br />Press one to show its settings on the right."},
    {"UserProfileSettings", cUserProfileSettingsPage, "ActiveButton",
     "Active: whether this user can log in.<br />The administrator is always active."},
    {"UserProfileSettings", cUserProfileSettingsPage, "UserNameEdit",
     "The user's name. Touch it to type a new one;<br />the administrator's name stays."},
    {"UserProfileSettings", cUserProfileSettingsPage, "PasswordEdit",
     "Sets or changes the user's password: typed twice,<br />"
     "after the current one for the administrator."},
    {"UserProfileSettings", cUserProfileSettingsPage, "mCommentEdit", "A note about the user. Touch it to type it."},
    {"UserProfileSettings", cUserProfileSettingsPage, "SceneSelect",
     "The scene recalled<br />when this user logs in,<br />or No Scene."},
    {"UserProfileSettings", cUserProfileSettingsPage, "SetPermissionsButton",
     "Opens the user's permissions: what they may change.<br />"
     "Only the administrator edits; other users only view them."},
    // The permissions that button opens over the page, as the administrator
    // edits them.
    {"SetPermissions", cSetPermissionsPanel, "TabBar",
     "The permission groups, a tab each.<br />Press one to list the permissions in it."},
    {"SetPermissions", cSetPermissionsPanel, "User Profile Permission Select",
     "The group's permissions: a tick where the user has one,<br />"
     "a cross where not. Press the tick or cross to change it;<br />"
     "press a name to select it."},
    {"SetPermissions", cSetPermissionsPanel, "DetailsPanel", "What the selected permission lets the user change."},
    {"SetPermissions", cSetPermissionsPanel, "ActiveButton",
     "Enabled: the user has<br />the selected permission;<br />Disabled: not."},
    // Enable All and Disable All side by side, Apply and Cancel under them:
    // the first key's bubble speaks for both.
    {"SetPermissions", cSetPermissionsPanel, "EnableAllButton",
     "Enable All, Disable All: give the user every permission<br />"
     "of this tab, or take them all. The other tabs keep theirs."},
    {"SetPermissions", cSetPermissionsPanel, "ApplyButton",
     "Apply: the user gets the permissions as set here, on every tab.<br />"
     "Cancel: drops the changes. Both close the permissions."},
    // The same, as any other user (or nobody logged in) only views them.
    {"ViewPermissions", cViewPermissionsPanel, "TabBar",
     "The permission groups, a tab each.<br />Press one to list the permissions in it."},
    {"ViewPermissions", cViewPermissionsPanel, "User Profile Permission Select",
     "The group's permissions: a tick where the user has one,<br />"
     "a cross where not. Press a name to select it."},
    {"ViewPermissions", cViewPermissionsPanel, "DetailsPanel", "What the selected permission lets the user change."},
    {"ViewPermissions", cViewPermissionsPanel, "ActiveButton",
     "Whether the user has the selected permission.<br />Only the administrator changes permissions."},
    {"ViewPermissions", cViewPermissionsPanel, "CancelButton", "Close: closes the permissions."},
    {"IOPort", cIOPortPage, "TabBar",
     "The rack unit's I/O ports, a tab each.<br />Press one to see the option card fitted there."},
    {"IOPort", cIOPortPage, "OptionCardTypeLabel",
     "The card fitted in this port, or that there is none.<br />The card's own settings show below its name."},
    // The talkback grid's tiles have no names of their own: the last
    // tile's highlight stands for them, the others kept clear.
    {"Talkback", cTalkbackAssignPage, "cHighlightWidget T:\"\" P:\"\"",
     "A mix, a tile each. Touch a tile to send talkback to that mix,<br />"
     "or again to stop it. A main asks before it takes talkback."},
    // The talkback settings, with a socket that has a preamp patched (none
    // is at first): its preamp's controls show then, and their bubbles
    // under the tag the form adds while they show.
    {"TalkbackSourceSelect", cTalkbackSettingsPage, "Talkback latching enable switch",
     "On: a press of the<br />talk key keeps it on<br />till the next press.<br />Off: while held."},
    {"TalkbackSourceSelect", cTalkbackSettingsPage, "Dim PAFL on Talkback switch",
     "On: what the PAFL bus carries<br />is dimmed while talkback is on."},
    {"TalkbackSourceSelect", cTalkbackSettingsPage, "SourceSelect",
     "Where the talkback microphone is plugged in:<br />a group of sockets, Rack FX or Unassigned."},
    {"TalkbackSourceSelect", cTalkbackSettingsPage, "Talkback Source Socket Textfield",
     "The socket of<br />that group, or<br />the FX output,<br />fed to talkback."},
    // Apply and Cancel side by side: the first key's bubble speaks for both.
    {"TalkbackSourceSelect", cTalkbackSettingsPage, "ApplyButton",
     "Apply: patches the source chosen.<br />Cancel: shows the one patched."},
    // The socket's preamp: one bubble on its gain, for the switches too.
    {"TalkbackPreamp", cTalkbackSettingsPage, "Talkback Source Gain Textfield",
     "The socket's preamp: its Gain; PAD lowers the level first;<br />"
     "48V (hold it): phantom power; Safe: a recall leaves it."},
    {"TalkbackSourceSelect", cTalkbackSettingsPage, "Trim Texfield Name", "The trim: a digital gain after the preamp."},
    // The filter's curve, its key and its frequency: one bubble on the curve.
    {"TalkbackSourceSelect", cTalkbackSettingsPage, "Talkback Source HPF Graph",
     "The talkback high-pass filter:<br />IN switches it in; Freq, 20 Hz<br />to 2 kHz, is where it cuts.<br />"
     "Beside it, the level after the trim."},
    {"SigGen", cSigGenAssignPage, "cHighlightWidget T:\"\" P:\"\"",
     "A mix, a tile each. Touch a tile to feed the test signal<br />"
     "to that mix, or again to stop it. A main asks first."},
    {"SigGenSettings", cSigGenSettingsPage, "SignalType",
     "The test signal: a sine tone, white noise,<br />pink noise or band-pass noise."},
    {"SigGenSettings", cSigGenSettingsPage, "Level", "The test signal's level."},
    {"SigGenSettings", cSigGenSettingsPage, "Frequency",
     "The frequency of the sine tone or of the<br />band-pass noise; the other signals have none."},
    {"SigGenSettings", cSigGenSettingsPage, "TarvexSigGen SigGen Mute Button", "Mutes the test signal."},
    {"SigGenSettings", cSigGenSettingsPage, "TarvexSigGen SigGen Meter", "The level of the test signal sent."},
    // The IP controllers' other pages, for the controller selected on the
    // device manager page (the first slot's Lumbra at first).
    // The channels' kinds, a tab each down the left edge: the bubble points
    // at the first, its tip stopping short of the tabs' names up their
    // middles, in lines short enough to keep off the channels it shows and
    // off the unit's name over them.
    {"IPCtlrQuickSetup", cIPQuickSetupPage, "IpTab Styled", "Channels by kind:<br />drag to a strip."},
    {"IPCtlrQuickSetup", cIPQuickSetupPage, "BlockSelectModeSwitch",
     "Block Select: a drag takes a block of channels<br />onto as many strips at once."},
    {"IPCtlrQuickSetup", cIPQuickSetupPage, "DropReceiver1",
     "The strips of the layer shown, as the controller has them.<br />Drop a channel on a strip to assign it."},
    {"IPCtlrQuickSetup", cIPQuickSetupPage, "NumberOfLayersSelect",
     "Number of Layers: how many layers<br />the controller has, 1 to 6."},
    {"IPCtlrQuickSetup", cIPQuickSetupPage, "Layer1Button",
     "The layers, a key each: press one to show that layer's strips."},
    {"IPCtrlrAdvanced", cIPAdvancedPage, "Layer1Button",
     "The layers, a key<br />each: press one<br />to set that layer up."},
    {"IPCtrlrAdvanced", cIPAdvancedPage, "header",
     "A strip's header: touch it to expand the strip<br />and read its controls' settings."},
    {"IPCtrlrAdvanced", cIPAdvancedPage, "upperKey",
     "A strip's upper key: touch it to set<br />what it does on this layer."},
    {"IPCtrlrAdvanced", cIPAdvancedPage, "lowerKey",
     "A strip's lower key: touch it to set<br />what it does on this layer."},
    {"IPCtrlrAdvanced", cIPAdvancedPage, "shiftRotary",
     "The Shift knob: touch it to set<br />what it controls on this layer."},
    {"IPCtrlrAdvanced", cIPAdvancedPage, "mainRotary",
     "The Main knob: touch it to set<br />what it controls on this layer."},
    // The utility keys: the view key and the row of layer keys at the
    // foot, the first standing for the others.
    {"IPCtrlrAdvanced", cIPAdvancedPage, "viewKey", "The view key: touch it to set<br />what it does on this layer."},
    {"IPCtrlrAdvanced", cIPAdvancedPage, "layerKey1",
     "The controller's layer keys: touch one<br />to set what it does on this layer."},
    // The simulator of the rack unit's and of the surface's pages alike,
    // the Lumbra at first: under the tag the page adds while it shows the
    // Lumbra, a bubble on its strips' middle and the Lumbra's controls. The
    // first strip's controls stand for the other strips'.
    {"IPCtrlrSimLumbra", cIPSimulatorPage, "stripContainer", cSimStripsText},
    {"IPCtrlrSimLumbra", cIPSimulatorPage, "upperKey", cSimKeysText},
    {"IPCtrlrSimLumbra", cIPSimulatorPage, "lcdScreen", cSimScreenText},
    {"IPCtrlrSimLumbra", cIPSimulatorPage, "shiftKnob",
     "The Shift knob: a level, a send, a pan or a gain, as its<br />"
     "layer gives it on the Advanced page. Drag to turn it."},
    {"IPCtrlrSimLumbra", cIPSimulatorPage, "mainKnob",
     "The Main knob, set up as the Shift knob above it is.<br />Drag to turn it."},
    {"IPCtrlrSimLumbra", cIPSimulatorPage, "viewKey", cSimViewKeyText},
    {"IPCtrlrSimLumbra", cIPSimulatorPage, "layerKey1", cSimLayerKeysText},
    // The same page with the first slot's Fennix selected: its strips,
    // placed otherwise, have a bubble of their own.
    {"IPCtrlrSimFennix", cIPFennixSimulatorPage, "stripContainer", cSimStripsText},
    {"IPCtrlrSimFennix", cIPFennixSimulatorPage, "upperKey", cSimKeysText},
    {"IPCtrlrSimFennix", cIPFennixSimulatorPage, "lcdScreen", cSimScreenText},
    {"IPCtrlrSimFennix", cIPFennixSimulatorPage, "fader",
     "The fader: a level, a send, a pan or a gain, as its<br />"
     "layer gives it on the Advanced page. Drag to move it."},
    {"IPCtrlrSimFennix", cIPFennixSimulatorPage, "viewKey", cSimViewKeyText},
    {"IPCtrlrSimFennix", cIPFennixSimulatorPage, "layerKey1", cSimLayerKeysText},
    {"IPCtrlrDeviceManager", cIPControllerPage, "TabBar",
     "The two kinds of IP controller, a tab each:<br />each lists its 16 slots."},
    {"IPCtrlrDeviceManager", cIPControllerPage, "mUnitsTabWidget",
     "The slots of the kind chosen: each shows the unit assigned, the name<br />"
     "the device reports and its connection. Press one to select it."},
    {"IPCtrlrDeviceManager", cIPControllerPage, "AssignUnitSwitch",
     "Add Device: assigns a unit found on the network,<br />or one whose address you type, to the selected slot."},
    {"IPCtrlrDeviceManager", cIPControllerPage, "RemoveUnitSwitch", "Remove Device: frees the selected slot."},
    {"IPCtrlrDeviceManager", cIPControllerPage, "NameSwitch", "Renames the device connected to the selected slot."},
    {"IPCtrlrDeviceManager", cIPControllerPage, "NetworkSettingsSwitch",
     "Changes the network settings of the device<br />connected to the selected slot."},
    {"StereoConfig", cStereoConfigPage, "StereoSwitch1",
     "Makes this pair of inputs one stereo input, or two mono ones."},
    {"StereoConfig", cStereoConfigPage, "ApplyButton", "Sends the pairs shown to the rack unit."},
    {"StereoConfig", cStereoConfigPage, "ResetButton", "Puts back the pairs the rack unit has now."},
    {"AudioSync", cAudioSyncPage, "ClockSourceSelect", "Where the rack unit's audio clock comes from."},
    {"AudioSync", cAudioSyncPage, "Audio Sync Lock Icon LED", "Lit while the clock is locked to that source."},
    {"AudioSync", cAudioSyncPage, "WordClockOutSelect",
     "The rate of the word-clock output,<br />which the rack unit and the surface share."},
    {"NameAndColour", cNameColourPage, "TypeSelect", "The kind of channel to name and colour."},
    {"NameAndColour", cNameColourPage, "ColourForm Range Lower Edit",
     "Start: the first channel of the range<br />that the controls below act on."},
    {"NameAndColour", cNameColourPage, "ColourForm Range Upper Edit", "End: the last channel of the range."},
    {"NameAndColour", cNameColourPage, "SelectAllButton",
     "Select All: makes the range<br />every channel of that kind."},
    {"NameAndColour", cNameColourPage, "NameEditButton",
     "The name of the range's first channel:<br />press to type a new one or pick a quick name."},
    {"NameAndColour", cNameColourPage, "NameResetButton",
     "Gives every channel of the range<br />its default name, after asking."},
    // In one line, for the band between the colours and their panel's title.
    {"NameAndColour", cNameColourPage, "mColourSelect",
     "The eight colours: touch one to colour the range's strip displays."},
    {"NameAndColour", cNameColourPage, "ColourResetButton",
     "Gives every channel of the range its kind's<br />default colour, after asking."},
    {"MuteGroups", cMuteGroupsPage, "Mute Group Mute Switch", "Mutes every channel of this mute group."},
    {"MuteGroups", cMuteGroupsPage, "Mute Group PAFL Switch", "The mute group's PAFL."},
    {"MuteGroups", cMuteGroupsPage, "JumpToSoftKeyButton", "Opens SoftKeys."},
    {"MuteGroups", cMuteGroupsPage, "muteGroupGrid",
     "Touch a channel to put it in this mute group,<br />or again to take it out."},
    // The kinds of channel's tabs, whose bubble speaks for the groups'
    // tabs above them too: the page has no room for a bubble of their own
    // whose tip crosses neither row.
    {"MuteGroups", cMuteGroupsPage, "muteGroupTabs",
     "The kinds of channel, a tab each: press one for its<br />channels. The tabs above: mute groups 1 to 8."},

    // Setup of the surface: strip assignment.
    {"StripAssignment", TFT_STATE_SETUP_SURFACE, "SubTabBar", "The surface's setup pages, a tab each."},
    {"StripAssignment", TFT_STATE_SETUP_SURFACE, "SourceTabBar",
     "The kinds of channel to place:<br />inputs, FX, mixes, monitors, DCAs and MIDI."},
    {"StripAssignment", TFT_STATE_SETUP_SURFACE, "StripPanel",
     "The surface's banks. Drag a channel from above<br />onto a strip here to put it on that fader."},

    // The surface's preferences: a list for each of the four custom
    // rotaries, the first standing for them.
    {"SurfacePreferences", cSurfacePrefsPage, "ModeSelect",
     "Custom 1 to 4, a list each: what that custom rotary sets on each strip<br />"
     "while the strips' rotaries are switched to it. Send Level also asks for a mix."},
    // Beside its caption, as no room beside its switch keeps clear of the
    // caption of the switch below.
    {"SurfacePreferences", cSurfacePrefsPage, "ParameterOnLCDLabel",
     "Display Parameter Values On LCD: the strip displays<br />show the value a control sets."},
    {"SurfacePreferences", cSurfacePrefsPage, "Surface Prefs No Sends On Faders Switch",
     "No Sends On Faders: the faders never<br />take the sends to a mix."},
    {"SurfacePreferences", cSurfacePrefsPage, "LeftBankLinkSwitch",
     "Layer Link: while lit, this bank changes its layer<br />with the other banks lit here."},
    {"SurfacePreferences", cSurfacePrefsPage, "RightBankLinkSwitch", "The same for the right-hand bank."},

    {"SurfaceAudioSync", cSurfaceAudioSyncPage, "AESSampleRateSelect", "The sample rate of the surface's AES outputs."},
    {"SurfaceAudioSync", cSurfaceAudioSyncPage, "Surface Audio AES 910 SRC Enable Switch",
     "The sample-rate converter of AES input 9/10.<br />Turning it off asks first."},
    {"SurfaceAudioSync", cSurfaceAudioSyncPage, "Surface Audio AES 1112 SRC Enable Switch",
     "The sample-rate converter of AES input 11/12.<br />Turning it off asks first."},
    {"SurfaceAudioSync", cSurfaceAudioSyncPage, "WordClockOutSelect",
     "The rate of the BNC word-clock output,<br />which the rack unit and the surface share."},
    // The USB audio page with no USB key in: the file's name and times
    // show only while a file is loaded, and the seek bar stays hidden in
    // every state.
    {"USBAudio", cUSBAudioPage, "mFolderTabWidget",
     "The files on the USB key: the Play Folder's and the Rec Folder's,<br />"
     "a tab each. Press a file to select it."},
    {"USBAudio", cUSBAudioPage, "FormatButton",
     "Format: erases the USB key and makes it<br />ready to record, after asking."},
    {"USBAudio", cUSBAudioPage, "ReverseTrackButton", "Back to the previous file."},
    {"USBAudio", cUSBAudioPage, "ForwardTrackButton", "On to the next file."},
    {"USBAudio", cUSBAudioPage, "StopTrackButton", "Stops playing or recording."},
    {"USBAudio", cUSBAudioPage, "PlayPauseButton", "Plays the selected file, or pauses it."},
    {"USBAudio", cUSBAudioPage, "RecordButton",
     "Arms recording of the sources chosen under Rec,<br />into a new file of the Rec Folder."},
    {"USBAudio", cUSBAudioPage, "PlaybackModeCombo",
     "Play Single, Play All, Repeat Single or Repeat All:<br />what plays after the file ends."},
    {"USBAudio", cUSBAudioPage, "RecordSocketAssignButton", "Chooses what is recorded, left and right."},
    {"USBAudio", cUSBAudioPage, "PlaybackSocketAssignButton", "Chooses where the file played goes in the mixer."},

    {"Softkeys", cSoftKeysPage, "SoftkeyListbox", "The surface's soft keys.<br />Press one to set it up."},
    {"Softkeys", cSoftKeysPage, "Function", "What the soft key does when pressed."},
    {"Softkeys", cSoftKeysPage, "ApplyButton", "Gives the soft key the function chosen."},
    {"Softkeys", cSoftKeysPage, "ResetButton", "Drops the choice: back to the key's function now."},
    // A soft key set to mute a channel.
    {"Softkeys-Mute", cSoftkeyMuteView, "ChannelSelectFrame", "The channel the key mutes: its kind, then its number."},
    {"Softkeys-Mute", cSoftkeyMuteView, "InvertLEDFrame",
     "On: the key lights while the channel is not muted,<br />and goes dark when it is."},
    {"Brightness", cDimmerPage, "TFT LED Brightness Rotary", "The touch screen's brightness."},
    {"Brightness", cDimmerPage, "LED Strip LED Brightness Rotary", "The LED strip's brightness."},
    {"Brightness", cDimmerPage, "LED Strip Balance LED Brightness Rotary", "The LED strip's balance."},
    {"Brightness", cDimmerPage, "LED LED Brightness Rotary", "The brightness of the surface's LEDs."},
    {"Brightness", cDimmerPage, "Switch Backlight LED Brightness Rotary", "The brightness of the keys' backlights."},
    {"Brightness", cDimmerPage, "Strip LCD LED Brightness Rotary", "The brightness of the strips' displays."},
    {"PAFL", cPAFLPage, "PAFL Mix Number Textfield", "The PAFL bus this surface listens to."},
    {"PAFL", cPAFLPage, "PAFL Mix Follows Mix PAFL Switch", "On: the mix follows a mix's PAFL key."},
    {"PAFL", cPAFLPage, "PAFL Mix Follows Input PAFL Switch", "On: the mix follows an input's PAFL key."},
    {"PAFL", cPAFLPage, "PAFL Sel Follows PAFL Switch", "On: the selection follows the PAFL key."},
    {"PAFL", cPAFLPage, "PAFL Additive Mode Switch",
     "On: each PAFL key pressed adds its channel<br />to what is heard; off: it replaces it."},
    {"PAFL", cPAFLPage, "PAFL Output AFL Switch", "On: outputs are heard after their fader (AFL)."},
    {"PAFL", cPAFLPage, "PAFL Input AFL Switch", "On: inputs are heard after their fader (AFL)."},
    {"PAFL", cPAFLPage, "PAFL Delay TextField", "Delays what the PAFL bus carries."},
    {"PAFL", cPAFLPage, "PAFL Trim TextField", "Trims the PFL level: 0 dB down to -24 dB."},
    {"PAFL", cPAFLPage, "Mains Ch1 To Left PAFL Textfield",
     "How much of each main channel feeds the PAFL bus's<br />left (top row) and right (bottom row): off to 0 dB."},
    {"PAFL", cPAFLPage, "PAFL Ext Ip To PAFL Switch", "Feeds the external input chosen below<br />into the PAFL bus."},
    // The surface's external screen.
    {"ExternalScreen", cExternalScreenPage, "ViewTypeCombo",
     "What the surface's external (VGA) screen shows:<br />a mirror view, or Other: a page of its own."},
    {"ExternalScreen", cExternalScreenPage, "ApplyButton", "Apply: the external screen shows what is chosen."},
    {"ExternalScreen", cExternalScreenPage, "CancelButton", "Cancel: puts back the choice the surface holds."},
    // The surface's own I/O ports, under the surface's tag.
    {"SurfaceIOPort", cSurfaceIOPortPage, "TabBar", "The surface's I/O ports: press one to see its card."},
    {"SurfaceIOPort", cSurfaceIOPortPage, "OptionCardTypeLabel",
     "The card fitted in this port, or that there is none.<br />The card's own settings show below its name."},
    {"MeteringBallistics", cBallisticsPage, "Metering Attack Control", "How fast every meter rises."},
    {"MeteringBallistics", cBallisticsPage, "Metering Release Control", "How fast every meter falls."},
    {"MeteringBallistics", cBallisticsPage, "Metering Peak Hold Frames Control", "How long a peak mark stays."},
    {"MeteringBallistics", cBallisticsPage, "Metering Peak Hold Release Control", "Clears every peak held."},
    {"MeteringBallistics", cBallisticsPage, "Library Button", "Stores or recalls these settings from the library."},

    // Utility setup: shows.
    // The lists' bubbles on their own rows, below the selected one.
    {"ShowManager", TFT_STATE_SETUP_UTILITY, "SBC Show List Box",
     "The shows stored in the system.<br />Press one to select it."},
    {"ShowManager", TFT_STATE_SETUP_UTILITY, "SBCRecallButton",
     "Recalls the selected show:<br />all its scenes and settings."},
    {"ShowManager", TFT_STATE_SETUP_UTILITY, "SBCUpdateButton",
     "Overwrites the<br />selected show<br />with the current<br />settings."},
    {"ShowManager", TFT_STATE_SETUP_UTILITY, "ArchiveNewShowButton", "Stores the current settings as a new show."},
    {"ShowManager", TFT_STATE_SETUP_UTILITY, "CopyToUSBButton", "Copies the selected show<br />to the USB drive."},
    {"ShowManager", TFT_STATE_SETUP_UTILITY, "USB Show List Box",
     "The shows on the USB drive,<br />when one is plugged in."},
    {"ShowManager", TFT_STATE_SETUP_UTILITY, "SBCInfoButton", "Shows the selected show's details."},
    {"ShowManager", TFT_STATE_SETUP_UTILITY, "SBCDeleteButton", "Deletes it, after asking."},
    {"ShowManager", TFT_STATE_SETUP_UTILITY, "SBCRenameButton", "Renames the selected show."},
    {"ShowManager", TFT_STATE_SETUP_UTILITY, "CopyToSBCButton", "Copies the selected USB show<br />into the system."},
    {"ShowManager", TFT_STATE_SETUP_UTILITY, "USBRecallButton", "Recalls the selected<br />USB show."},
    {"ShowManager", TFT_STATE_SETUP_UTILITY, "USBUpdateButton",
     "Overwrites the<br />selected USB show<br />with the current<br />settings."},
    {"ShowManager", TFT_STATE_SETUP_UTILITY, "USBInfoButton", "Shows the selected<br />USB show's details."},
    {"ShowManager", TFT_STATE_SETUP_UTILITY, "USBDeleteButton", "Deletes the selected<br />USB show, after asking."},
    {"ShowManager", TFT_STATE_SETUP_UTILITY, "USBRenameButton", "Renames the<br />selected<br />USB show."},

    {"LibraryManagerClient", cLibraryManagerPage, "Library Manager SBC Library List Box",
     "The libraries stored in the system."},
    {"LibraryManagerClient", cLibraryManagerPage, "Library Manager USB Library List Box",
     "The libraries on the USB drive, when one is plugged in."},
    {"LibraryManagerClient", cLibraryManagerPage, "CopyToSBCButton", "Copies the selected library into the system."},
    {"LibraryManagerClient", cLibraryManagerPage, "CopyToUSBButton", "Copies the selected library to the USB drive."},
    {"LibraryManagerClient", cLibraryManagerPage, "SBCDeleteButton", "Deletes the selected library."},
    {"LibraryManagerClient", cLibraryManagerPage, "SBCRenameButton", "Renames the selected library."},
    {"EventLogs", cEventLogPage, "Event Log List", "What every unit of the system has logged, newest first."},
    {"EventLogs", cEventLogPage, "CopyToUSBButton", "Copies the logs to the USB drive, when one is plugged in."},
    {"EventLogs", cEventLogPage, "ClearLogsButton",
     "Clears the list, after asking: what it held stays hidden,<br />also after a restart."},
    {"MIDI", cMIDIPage, "MIDI Form Channel TextField", "The base MIDI channel of the system."},
    {"MIDI", cMIDIPage, "ApplyButton", "Sends the channel shown to the system."},
    {"MIDI", cMIDIPage, "CancelButton", "Drops the channel typed: back to the one applied."},
    {"MIDI", cMIDIPage, "PlayPauseButton",
     "The transport keys: each sends its MIDI Machine Control<br />command (back, forward, play, stop, record)."},

    // Meters. The tab bar's bubble is each page's own, below the bar off
    // its names where that page has room (the mix meters' headings lie
    // where the input meters have strips). It tells the RTA tab too.
    {"InputMeters", TFT_STATE_METERS, "TabBar", cMeterTabsText},
    {"InputMeters", TFT_STATE_METERS, "mScrollArea",
     "The meters of every input, a strip each.<br />Scroll to reach the rest."},
    {"FXMeters", cFXMetersPage, "TabBar", cMeterTabsText},
    {"FXMeters", cFXMetersPage, "mStripLayoutManager",
     "A meter for every FX send in use in the top row,<br />and for every FX return below it."},
    {"MixMeters", cMixMetersPage, "TabBar", cMeterTabsText},
    {"MixMeters", cMixMetersPage, "mScrollArea",
     "The meters of every mix: groups, auxes, mains<br />and matrices. Scroll to reach the rest."},
    {"RTA", cRTAPage, "TabBar", cMeterTabsText},
    {"RTA", cRTAPage, "mRTAWidget", "The spectrum of the signal analysed:<br />31 bands, left and right."},
    {"RTA", cRTAPage, "SignalType", "The test signal the generator sends,<br />to watch its spectrum here."},
    {"RTA", cRTAPage, "MeteringScreen SigGen Level TextField", "The test signal's level."},
    {"RTA", cRTAPage, "MeteringScreen SigGen Frequency TextField", "The frequency of a tone."},
    {"RTA", cRTAPage, "MeteringScreen SigGen Mute Button", "Mutes the test signal."},
    {"RTASetupTab", cRTASetupView, "RTAOptionsSetupTab",
     "Setup is lit: the page lies under its setup tab.<br />Touch the tab for the page's options."},

    // The options panels of the pages, each opened by its setup tab.
    {"RTAOptions", cRTAOptions, "RTA Form Show Peak Band Switch",
     "Show Peak Band: marks the loudest band<br />in every RTA display of the system."},
    {"IOPatchOptions", cIOPatchOptions, "WarnReassigningSwitch", cWarnReassigningText},
    {"IOPatchOptions", cIOPatchOptions, "AssignModeButtonSwitch", cAssignModeText},
    {"IOPatchOptions", cIOPatchOptions, "FullScreenSwitch", cFullScreenText},
    {"IOPatchOptions", cIOPatchOptions, "RadioModeSwitch", cRadioModeText},
    {"ScenesSetup", cScenesOptions, "SceneOverwriteConfirmationSwitch",
     "On: Store and Paste ask before they<br />overwrite a scene that holds settings."},
    {"ScenesSetup", cScenesOptions, "SceneRecallConfirmationSwitch", "On: Go and Undo Go ask before they act."},
    {"ScenesSetup", cScenesOptions, "GoOnTouchSwitch", "On: a touch on a scene<br />in the list recalls it."},
    {"SceneImportSetup", cSceneImportOptions, "SceneImportConfirmationSwitch",
     "On: asks before an import overwrites<br />a scene that holds settings."},
    {"Event Logs", cEventLogOptions, "ViewSwitch",
     "Switches the list between the history<br />and the detailed event logs."},
    {"StripAssignmentOptions", cStripAssignOptions, "SyncLayersSwitch",
     "On: the layer shown here follows<br />the layer selected on the surface."},
    {"QuickSetupOptions", cIPQuickSetupOptions, "UpperKeySelect", "What every strip's upper key does."},
    {"QuickSetupOptions", cIPQuickSetupOptions, "LowerKeySelect", "What every strip's lower key does."},
    {"QuickSetupOptions", cIPQuickSetupOptions, "CCShiftSelect",
     "What the rotaries do while shifted:<br />\"Unused\" or \"Pan\"."},
    {"MeteringSourceSetup", cInputMetersOptions, "InputMeteringSourcePoint",
     "The point of the inputs' path that their meters show."},
    {"MeteringSourceSetup", cInputMetersOptions, "MixMeteringSourcePoint",
     "The point of the mixes' path that their meters show."},
    {"DirectOutSourceSetup", cRoutingOptions, "GlobalDirectOutputSource",
     "The point of every input's path<br />that its direct output takes."},
    {"DirectOutSourceSetup", cRoutingOptions, "Direct Out Follow Fader Switch",
     "Follow Fader: the direct outputs<br />follow their channels' faders."},
    {"DirectOutSourceSetup", cRoutingOptions, "Direct Out Follow Mute Switch",
     "Follow Mute: a muted channel's<br />direct output is muted too."},
    {"CustomMeters", cCustomMetersPage, "TabBar", cMeterTabsText},
    {"CustomMeters", cCustomMetersPage, "EnterSetuptoaddmeters",
     "A meter page of your own, empty still:<br />with Setup lit, touch its setup tab to choose its meters."},
    {"HPFTypeSelect", cHPFTypeList, "Preamp HPF Type Select", "The high-pass filter's slopes: touch one to choose it."},
    {"SignalTypeSelect", cSignalTypeList, "TarvexSigGen SigGen Signal Type ListBox",
     "The test signals: touch one to send it."},
    {"ChannelTypeSelect", cChannelTypeList, "ColourForm Type Select Driver",
     "The kinds of channel: touch one<br />to name and colour its channels."},
    {"SocketTypeSelect", cSocketTypeList, "PAFL Ext Ip Source Combo",
     "The groups of sources: touch one,<br />then choose its socket in the box beside it."},
    {"ClockSourceSelect", cClockSourceList, "Audio Sync Source Select ListBox",
     "The clock sources: touch one<br />to clock the rack unit from it."},
    {"BNCWordclockOut", cWordClockOutList, "Audio BNC Wordclock Out ListBox",
     "The word-clock rates: touch one<br />for the BNC word-clock output."},
    {"AESSampleRateSelect", cAESSampleRateList, "Surface Audio AES Sample Rate ListBox",
     "The AES output rates: touch one to choose it."},
    {"BNCWordClockSelect", cSurfaceWordClockList, "Surface Audio BNC Wordclock Out ListBox",
     "The word-clock rates: touch one<br />for the BNC word-clock output."},
    {"CustomMeteringSetup", cCustomMetersOptions, "CustomMeteringEditMenu0",
     "Choose this page's meters: drag a strip from the top<br />"
     "into the layout below, or touch one to add it; then apply."},
    {"ExtIn", cMixExtInPage, "SourceSelectMono",
     "Where the mix's external input comes from: a group<br />of sources and, in the box beside it, the socket."},
    {"ExtIn", cMixExtInPage, "ApplyButton", "Patches the source chosen to the external input."},
    {"ExtIn", cMixExtInPage, "CancelButton", "Drops the choice and shows the source patched now."},
    {"ExtIn", cMixExtInPage, "TabBar", cProcessingTabsOnBarText},
    {"Spills", cSpillsPage, "Spills Setup Form Spill Active Switch",
     "Spill Active: a DCA's strips spill<br />onto the surface's faders."},
    {"Spills", cSpillsPage, "Order", "The order of the spilled strips:<br />\"Numerical\" or \"Strip\"."},
    {"Spills", cSpillsPage, "Layout",
     "\"Auto\", or \"Manual\": the bank keys beside it<br />choose the banks that take the spill."},

    // A MIDI strip's page: a message editor a control, with a Local switch
    // beside each key's. The fader's row lies under the processing tabs'
    // bubble: the gain rotary's speaks for it and the pan rotary's.
    {"MIDIStrip", cMIDIStripPage, "RotaryGainMIDIEditForm",
     "The MIDI message the gain rotary<br />sends, in hex; above it the fader's,<br />"
     "below it the pan rotary's. The value<br />key stands for the control's value."},
    {"MIDIStrip", cMIDIStripPage, "RotaryCustomMIDIEditForm0", "Custom rotary 1's message;<br />below it, 2 to 4."},
    {"MIDIStrip", cMIDIStripPage, "SwitchMuteMIDIEditForm",
     "The mute key's message;<br />below it, the mix<br />and PAFL keys'."},
    {"MIDIStrip", cMIDIStripPage, "MuteIsLocalSwitch", "The mute key's<br />Local switch; each<br />key has its own."},
    {"MIDIStrip", cMIDIStripPage, "TabBar", cProcessingTabsText},

    // The I/O patch's options with the patch full screen: the same switches.
    {"IOPatchOptions-FullScreen", cIOPatchFullScreenOptions, "WarnReassigningSwitch", cWarnReassigningText},
    {"IOPatchOptions-FullScreen", cIOPatchFullScreenOptions, "AssignModeButtonSwitch", cAssignModeText},
    {"IOPatchOptions-FullScreen", cIOPatchFullScreenOptions, "FullScreenSwitch", cFullScreenText},
    {"IOPatchOptions-FullScreen", cIOPatchFullScreenOptions, "RadioModeSwitch", cRadioModeText},

    // A custom rotary's channel setup, for the Send Level mode.
    {"CustomRotaryPopup", cCustomRotaryPopupView, "ChannelTypeSelect",
     "The kind of mix whose send<br />the rotary sets: mono or stereo<br />aux, mono or stereo FX send."},
    {"CustomRotaryPopup", cCustomRotaryPopupView, "CustomRotaryForm Custom 0 Channel Number Driver",
     "The mix's number; a cross beside it marks one<br />the mixer configuration does not have."},
    {"CustomRotaryPopup", cCustomRotaryPopupView, "ApplyButton", "Gives the rotary the mix chosen."},
    {"CustomRotaryPopup", cCustomRotaryPopupView, "ResetButton", "Drops the choice and closes the setup."},

    // A scene's recall filter, opened from the scene list.
    {"RecallSceneSafes", cRecallFilterView, "tabBar",
     "The parts of the system, a tab each:<br />the settings of the one pressed show below."},
    {"RecallSceneSafes", cRecallFilterView, "allOnButton", "Blocks all settings."},
    {"RecallSceneSafes", cRecallFilterView, "allOffButton", "Allow All: the scene recalls every setting."},
    {"RecallSceneSafes", cRecallFilterView, "Recall Filter Apply", "Stores the filter shown with the scene."},
    {"RecallSceneSafes", cRecallFilterView, "cancelButton", "Drops the edits and closes the filter."},
    // What the scene manager shows in place of its list while the filter is
    // open.
    {"RecallFilter", cRecallFilterView, "content",
     "A cell for each setting: touch it to block it<br />(a recall leaves it as it is) or to allow it again."},
    {"RecallFilter", cRecallFilterView, "TabBar", cSceneTabsText},

    // A channel's insert patched to an effect of the rack.
    {"InsertFX", cInsertFXView, "Insert A In Switch", "Switches the insert in or out."},
    {"InsertFX", cInsertFXView, "UnassignSwitch", "Takes the effect off the insert, after asking."},
    {"InsertFX", cInsertFXView, "LibrarySwitch", "Opens the library of the effect's programs."},
    {"InsertFX", cInsertFXView, "FX Insert Control Insert A Dry", "The level of the channel's own signal."},
    {"InsertFX", cInsertFXView, "FX Insert Control Insert A Wet", "The level of the effect's return."},
    {"InsertFX", cInsertFXView, "PEQ", "Opens the equaliser of the effect's return."},
    {"InsertFX", cInsertFXView, "TabBar", cProcessingTabsText},
    // The face of the effect in the rack's first unit, here empty.
    {"InsertFXFace", cInsertFXView, "FXControlUnitBase:Insert A FX 0 Empty Rack:1",
     "The face of the rack's effect patched here:<br />its controls set that unit, as on the FX screen."},

    // A channel's insert with nothing patched to it: where its send goes
    // and where its return comes from, chosen and applied.
    {"InsertSocketAssign", cInsertPage, "UnassignSwitch", "Takes the send and return off the insert, after asking."},
    {"InsertSocketAssign", cInsertPage, "ApplyButton", "Patches the send and return chosen."},
    {"InsertSocketAssign", cInsertPage, "CancelButton", "Drops the choice and shows what is patched now."},
    {"InsertSocketAssign", cInsertPage, "SendLeftTargetSelect",
     "Where the send goes: a group of sockets,<br />a dynamics unit or an effect of the rack;<br />"
     "the socket or unit beside it, once chosen."},
    {"InsertSocketAssign", cInsertPage, "ReturnSourceSelect",
     "Where the return comes from; a unit's return<br />follows its send."},
    {"InsertSocketAssign", cInsertPage, "TabBar", cProcessingTabsOnBarText},

    // A dynamics unit in a channel's insert (the first free unit, 1): its
    // face, with both graphs shown, then its options and its library. The
    // view keys stay where they are on every page of the face; the rest are
    // those of the page with both graphs.
    {"SkarnControlForm", cDynamicsFaceView, "OverviewModeSwitch",
     "The unit's pages: the top key shows both graphs;<br />"
     "the keys below it, the multiband compressor's page<br />or the dynamic equaliser's."},
    {"InsertDynamics", cDynamicsFaceView, "DynamicsInsertForm: Insert A",
     "A dynamics unit in the insert:<br />its face fills the page."},
    {"InsertDynamics", cDynamicsFaceView, "TabBar", cProcessingTabsOnBarText},
    {"Skarn-OverviewMode", cDynamicsFaceView, "MultiBandGraphArea",
     "The multiband compressor: its bands and how much<br />each lowers the level. Touch it for its page."},
    {"Skarn-OverviewMode", cDynamicsFaceView, "DynamicEQGraphArea",
     "The dynamic equaliser: its four bands.<br />Touch it for its page."},
    {"Skarn-OverviewMode", cDynamicsFaceView, "UnassignSwitch",
     "The unit in this insert. Touch it to take the unit out,<br />after asking: its settings are reset."},
    {"Skarn-OverviewMode", cDynamicsFaceView, "Insert A: Unit: 1 Dyn ParamControl 1",
     "The unit's output trim, between its meters in and out."},
    {"Skarn-OverviewMode", cDynamicsFaceView, "SideChainSwitch",
     "The side chain: the signal the bands follow,<br />this channel's own or another's. Touch to choose."},
    {"Skarn-OverviewMode", cDynamicsFaceView, "Insert A: Unit: 1 Dyn ParamControl 60", "Bypasses the whole unit."},
    {"SkarnOptions", cDynamicsOptionsView, "SkarnUnitLabel",
     "The unit this insert uses;<br />a stereo channel uses a pair."},
    {"SkarnOptions", cDynamicsOptionsView, "SkarnMBCTypeSwitchLayout",
     "On: the multiband compressor has three bands;<br />off, four. The switch shows what the unit reports."},
    // The multiband compressor's page: the first band's column stands for
    // the other three beside it.
    {"Skarn-MBCMode", cDynamicsMBCView, "Insert A: Unit: 1 Dyn ParamControl 2",
     "The band's threshold: above it the band is compressed.<br />The columns to the right are the other bands'."},
    {"Skarn-MBCMode", cDynamicsMBCView, "Insert A: Unit: 1 Dyn ParamControl 10", "The band's make-up gain."},
    {"Skarn-MBCMode", cDynamicsMBCView, "Insert A: Unit: 1 Dyn ParamControl 14",
     "The band's ratio: how strongly it is compressed."},
    {"Skarn-MBCMode", cDynamicsMBCView, "Insert A: Unit: 1 Dyn ParamControl 24",
     "How fast the band's compressor acts."},
    {"Skarn-MBCMode", cDynamicsMBCView, "Insert A: Unit: 1 Dyn ParamControl 28", "How fast<br />it lets go."},
    // The dynamic equaliser's page, the same way.
    {"Skarn-DynEQMode", cDynamicsDynEQView, "Insert A: Unit: 1 Dyn ParamControl 44",
     "The band's threshold: where it starts to cut or boost.<br />The columns to the right are the other bands'."},
    {"Skarn-DynEQMode", cDynamicsDynEQView, "Insert A: Unit: 1 Dyn ParamControl 32", "The band's width."},
    {"Skarn-DynEQMode", cDynamicsDynEQView, "Insert A: Unit: 1 Dyn ParamControl 48",
     "Whether the band acts above its threshold or below it."},
    {"Skarn-DynEQMode", cDynamicsDynEQView, "Insert A: Unit: 1 Dyn ParamControl 52", "How fast the band lets go."},
    {"DynamnicsLibrary", cDynamicsLibraryView, "Skarn Library List Box Insert A",
     "The dynamics libraries. Press one to select it."},
    {"DynamnicsLibrary", cDynamicsLibraryView, "RecallButton",
     "Recall: loads the selected library into the unit,<br />in place of all its settings."},
    {"DynamnicsLibrary", cDynamicsLibraryView, "StoreNewButton",
     "Store New: stores the unit's settings<br />as a new library, named on the keyboard."},
    {"DynamnicsLibrary", cDynamicsLibraryView, "OverwriteButton",
     "Overwrite: stores them over<br />the selected library, after asking."},
    {"DynamnicsLibrary", cDynamicsLibraryView, "DeleteButton", "Delete: deletes the selected library, after asking."},
    // The on-screen keyboard, wherever it opens.
    {"Keyboard", cKeyboardView, "mTextEdit", "The name or text, as typed."},
    // A key of the bottom row of letters stands for every key: a bubble
    // below the keyboard then points at it across no other row.
    {"Keyboard", cKeyboardView, "Row4Button5", "The keys type into the text;<br />Shift and Caps for capitals."},
    {"Keyboard", cKeyboardView, "Apply Button 0", "Apply: takes the text."},
    {"Keyboard", cKeyboardView, "Cancel Button 1", "Cancel: closes the keyboard,<br />the text not taken."},
    // A processing page's library: the PEQ's stands for every kind.
    {"ProcessingLibrary", cProcessingLibraryView, "PEQ Library List Box",
     "The libraries of this kind: factory, user and USB.<br />Press one to select it."},
    {"ProcessingLibrary", cProcessingLibraryView, "RecallButton",
     "Recall: loads the selected library<br />onto the selected channel."},
    {"ProcessingLibrary", cProcessingLibraryView, "StoreNewButton",
     "Store New: stores the channel's settings<br />as a new library, named on the keyboard."},
    {"ProcessingLibrary", cProcessingLibraryView, "OverwriteButton",
     "Overwrite: stores them over<br />the selected user or USB<br />library, after asking."},
    {"ProcessingLibrary", cProcessingLibraryView, "DeleteButton",
     "Delete: deletes the selected user<br />or USB library, after asking."},

    // The south area, below every screen.
    {"South", cEveryScreen, "SouthViewStack",
     "The south area: one of the views chosen for it, such as the EQ bands.<br />"
     "The view key steps through them; with Setup lit, touch it to choose them."},

    // The soft rotaries' setup, opened from the right-hand area.
    {"EastSetup", cEastSetupPanel, "offeredTile1",
     "A kind of page. Drag it onto a page on the right to show it there."},
    {"EastSetup", cEastSetupPanel, "pageTile0",
     "One of the three pages. Touch it to make it current;<br />drag it onto another page to swap them, or off to "
     "clear it."},
    {"EastSetup", cEastSetupPanel, "optionsButton0", "Opens the detailed options of this page."},
    {"EastSetup", cEastSetupPanel, "applyButton", "Sends the pages set up here to the surface."},
    {"EastSetup", cEastSetupPanel, "discardButton", "Drops the edits: back to the pages the surface has."},
    {"EastSetup", cEastSetupPanel, "CloseSwitch", "Closes the setup."},

    // The south area's setup, opened from the south area.
    {"SouthSetup", cSouthSetupPanel, "availableViews",
     "The kinds of view the south area can show.<br />Drag one to Chosen Views to add it: five at most."},
    {"SouthSetup", cSouthSetupPanel, "chosenViews",
     "The views the south area steps through, in order.<br />Touch one to set it up below."},
    {"SouthSetup", cSouthSetupPanel, "configPanel", "The settings of the view touched above."},
};

// The MIDI strip's rows that a neighbour's bubble speaks for, and the
// crowded controls of other views that no other bubble's box or tip covers.
const sKeptClear cKeptClear[] = {
    // The south meters' strip names, which a user reads under every strip
    // and for which the meters' bubble speaks; and their scale, for which
    // the level meters' bubble speaks.
    {cSouthMetersView, "SouthStripName"},
    {cSouthMetersView, "SouthMeterLeftScale"},
    // The FX faces' controls that a neighbour's bubble speaks for: the
    // flanger's LFO column and predelay row, the chorus's voicing switches,
    // the autopans' depths, the two-tap delay's second filter knobs and the
    // endless knobs under its tap buttons.
    {cFXFlangerView, "LFOButton0"},
    {cFXFlangerView, "LFOButton1"},
    {cFXFlangerView, "LFOButton2"},
    {cFXFlangerView, "LFOButton4"},
    {cFXFlangerView, "PredelayButton0"},
    {cFXFlangerView, "PredelayButton1"},
    {cFXChorusView, "FXForm Chorus 1 ParamControl 2"},
    {cFXChorusView, "FXForm Chorus 1 ParamControl 6"},
    {cFXChorusView, "FXForm Chorus 1 ParamControl 10"},
    {cFXDoublerView, "FXForm Doubler 1 ParamControl 9"},
    {cFXTwoTapDelayView, "FXForm 2Tap Digital Delay 1 ParamControl 2"},
    {cFXTwoTapDelayView, "FXForm 2Tap Digital Delay 1 ParamControl 4"},
    {cFXTwoTapDelayView, "FXForm 2Tap Digital Delay 1 DelayLeftDeltaDriver"},
    {cFXTwoTapDelayView, "FXForm 2Tap Digital Delay 1 DelayRightDeltaDriver"},
    // The stereo delay's, as the two-tap delay's; the pitch doubler's
    // modulation button and depth, and its right half, for which the left
    // half's bubbles speak; the dimension chorus's other mode buttons.
    {cFXStereoDelayView, "FXForm Stereo Delay 1 ParamControl 2"},
    {cFXStereoDelayView, "FXForm Stereo Delay 1 ParamControl 4"},
    {cFXStereoDelayView, "FXForm Stereo Delay 1 DelayLeftDeltaDriver"},
    {cFXStereoDelayView, "FXForm Stereo Delay 1 DelayRightDeltaDriver"},
    {cFXPitchDoublerView, "FXForm Pitch Doubler 1 ParamControl 11"},
    {cFXPitchDoublerView, "FXForm Pitch Doubler 1 ParamControl 7"},
    {cFXPitchDoublerView, "FXForm Pitch Doubler 1 ParamControl 2"},
    {cFXPitchDoublerView, "FXForm Pitch Doubler 1 ParamControl 14"},
    {cFXPitchDoublerView, "FXForm Pitch Doubler 1 ParamControl 12"},
    {cFXPitchDoublerView, "FXForm Pitch Doubler 1 ParamControl 6"},
    {cFXPitchDoublerView, "FXForm Pitch Doubler 1 ParamControl 8"},
    {cFXPitchDoublerView, "FXForm Pitch Doubler 1 ParamControl 4"},
    {cFXDimensionView, "ModeButton0"},
    {cFXDimensionView, "ModeButton1"},
    {cFXDimensionView, "ModeButton3"},
    {cFXDimensionView, "ModeButton4"},
    {cFXDimensionView, "ModeButton5"},
    // The tap delays' second filter and damping knobs; the bucket brigade's
    // right EQ mode switch.
    {cFXStereoTapDelayView, "FXForm Stereo Tap Delay 1 ParamControl 7"},
    {cFXStereoTapDelayView, "FXForm Stereo Tap Delay 1 ParamControl 9"},
    {cFXBucketBrigadeView, "FXForm Bucket Brigade 1 ParamControl 7"},
    {cFXBucketBrigadeView, "FXForm Bucket Brigade 1 ParamControl 8"},
    {cFXBucketBrigadeView, "FXForm Bucket Brigade 1 ParamControl 13"},
    // The second channel's controls on the vocal shifter, the transient
    // designer and the de-esser, whose first control's bubble speaks for them.
    {cFXVocalShiftView, "FXForm Vocal Shift 1 ParamControl 4"},
    {cFXVocalShiftView, "FXForm Vocal Shift 1 ParamControl 6"},
    {cFXVocalShiftView, "FlattenRight"},
    {cFXTransientView, "FXForm Transient 1 ParamControl 7"},
    {cFXTransientView, "FXForm Transient 1 ParamControl 8"},
    {cFXTransientView, "FXForm Transient 1 ParamControl 10"},
    {cFXTransientView, "FXForm Transient 1 ParamControl 11"},
    {cFXTransientView, "FXForm Transient 1 ParamControl 12"},
    {cFXDeEsserView, "FXForm De Esser 1 ParamControl 4"},
    {cFXDeEsserView, "FXForm De Esser 1 ParamControl 6"},
    {cFXDeEsserView, "FXForm De Esser 1 Listen Switch 15"},
    // The generic face's boxes and second page key, the first key's bubble
    // speaking for them.
    {cFXParameterPagesView, "FXForm Digital Delay 1 ParamControl 1"},
    {cFXParameterPagesView, "FXForm Digital Delay 1 ParamControl 2"},
    {cFXParameterPagesView, "FXForm Digital Delay 1 ParamControl 3"},
    {cFXParameterPagesView, "FXForm Digital Delay 1 ParamControl 4"},
    {cFXParameterPagesView, "FXForm Digital Delay 1 ParamControl 5"},
    {cFXParameterPagesView, "FXForm Digital Delay 1 ParamControl 6"},
    {cFXParameterPagesView, "FXForm Digital Delay 1 ParamControl 7"},
    {cFXParameterPagesView, "FXForm Digital Delay 1 ParamControl 8"},
    {cFXParameterPagesView, "FXForm Digital Delay 1 ParamControl 9"},
    {cFXParameterPagesView, "FXForm Digital Delay 1 ParamControl 10"},
    {cFXParameterPagesView, "FXForm Digital Delay 1 ParamControl 11"},
    {cFXParameterPagesView, "FXForm Digital Delay 1 ParamControl 12"},
    {cFXParameterPagesView, "FXForm Digital Delay 1 ParamControl 13"},
    {cFXParameterPagesView, "FXForm Digital Delay 1 ParamControl 14"},
    {cFXParameterPagesView, "FXForm Digital Delay 1 ParamControl 15"},
    {cFXParameterPagesView, "FXForm Digital Delay 1 ParamControl 16"},
    {cFXParameterPagesView, "FXForm Digital Delay 1 ParamControl 17"},
    {cFXParameterPagesView, "FXForm Digital Delay 1 ParamControl 18"},
    {cFXParameterPagesView, "FXForm Digital Delay 1 ParamControl 19"},
    {cFXParameterPagesView, "FXForm Digital Delay 1 ParamControl 20"},
    {cFXParameterPagesView, "FXForm Digital Delay 1 ParamControl 21"},
    {cFXParameterPagesView, "FXForm Digital Delay 1 ParamControl 22"},
    {cFXParameterPagesView, "FXForm Digital Delay 1 ParamControl 23"},
    {cFXParameterPagesView, "ParamsPage1"},
    // A band's other controls on the four-band compressor, its panel's
    // bubble speaking for them; its release boxes, other crossovers and
    // its Type and Rel keys; and the bands' PFL keys, which the bubbles
    // keep off.
    {cFXFourBandView, "RelButton"},
    {cFXFourBandView, "TypeButton"},
    {cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 5"},
    {cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 9"},
    {cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 13"},
    {cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 6"},
    {cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 10"},
    {cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 14"},
    {cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 7"},
    {cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 11"},
    {cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 15"},
    {cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 8"},
    {cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 12"},
    {cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 16"},
    {cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 22"},
    {cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 23"},
    {cFXFourBandView, "FXForm Multi Band Comp Four 1 ParamControl 33"},
    {cFXFourBandView, "FXForm Multi Band Comp Four 1 Listen Switch 12"},
    {cFXFourBandView, "FXForm Multi Band Comp Four 1 Listen Switch 13"},
    {cFXFourBandView, "FXForm Multi Band Comp Four 1 Listen Switch 14"},
    {cFXFourBandView, "FXForm Multi Band Comp Four 1 Listen Switch 15"},
    // The same on the three-band compressor.
    {cFXThreeBandView, "RelButton"},
    {cFXThreeBandView, "TypeButton"},
    {cFXThreeBandView, "FXForm Multi Band Comp Three 1 ParamControl 5"},
    {cFXThreeBandView, "FXForm Multi Band Comp Three 1 ParamControl 9"},
    {cFXThreeBandView, "FXForm Multi Band Comp Three 1 ParamControl 13"},
    {cFXThreeBandView, "FXForm Multi Band Comp Three 1 ParamControl 6"},
    {cFXThreeBandView, "FXForm Multi Band Comp Three 1 ParamControl 10"},
    {cFXThreeBandView, "FXForm Multi Band Comp Three 1 ParamControl 14"},
    {cFXThreeBandView, "FXForm Multi Band Comp Three 1 ParamControl 7"},
    {cFXThreeBandView, "FXForm Multi Band Comp Three 1 ParamControl 11"},
    {cFXThreeBandView, "FXForm Multi Band Comp Three 1 ParamControl 15"},
    {cFXThreeBandView, "FXForm Multi Band Comp Three 1 ParamControl 22"},
    {cFXThreeBandView, "FXForm Multi Band Comp Three 1 ParamControl 33"},
    // A band's other controls on the dynamic EQ, its column's bubble
    // speaking for them (its Threshold, Above/Below and Release), its other
    // In switches and its Thresh key.
    {cFXDynamicEQView, "FXForm Dynamic EQ4 1 ParamControl 26"},
    {cFXDynamicEQView, "FXForm Dynamic EQ4 1 ParamControl 27"},
    {cFXDynamicEQView, "FXForm Dynamic EQ4 1 ParamControl 28"},
    {cFXDynamicEQView, "ThreshPage"},
    {cFXDynamicEQView, "FXForm Dynamic EQ4 1 ParamControl 13"},
    {cFXDynamicEQView, "FXForm Dynamic EQ4 1 ParamControl 17"},
    {cFXDynamicEQView, "FXForm Dynamic EQ4 1 ParamControl 21"},
    {cFXDynamicEQView, "FXForm Dynamic EQ4 1 ParamControl 14"},
    {cFXDynamicEQView, "FXForm Dynamic EQ4 1 ParamControl 18"},
    {cFXDynamicEQView, "FXForm Dynamic EQ4 1 ParamControl 22"},
    {cFXDynamicEQView, "FXForm Dynamic EQ4 1 ParamControl 15"},
    {cFXDynamicEQView, "FXForm Dynamic EQ4 1 ParamControl 19"},
    {cFXDynamicEQView, "FXForm Dynamic EQ4 1 ParamControl 23"},
    {cFXDynamicEQView, "FXForm Dynamic EQ4 1 ParamControl 16"},
    {cFXDynamicEQView, "FXForm Dynamic EQ4 1 ParamControl 20"},
    {cFXDynamicEQView, "FXForm Dynamic EQ4 1 ParamControl 24"},
    // The home screen's lines of the system's state, whose captions' bubbles
    // speak for them.
    {cHomeScreen, "FirmwareVersionText"},
    {cHomeScreen, "CurrentUserText"},
    {cHomeScreen, "LastShowText"},
    {cHomeScreen, "LastSceneText"},
    // The mixer configuration's other fields of mixes, for which the first
    // row's bubble speaks.
    {TFT_STATE_SETUP_TARVEX, "Mixer Config Form Group Stereo Field"},
    {TFT_STATE_SETUP_TARVEX, "Mixer Config Form Fx Mono Field"},
    {TFT_STATE_SETUP_TARVEX, "Mixer Config Form Aux Mono Field"},
    {TFT_STATE_SETUP_TARVEX, "Mixer Config Form Matrix Mono Field"},
    {TFT_STATE_SETUP_TARVEX, "Mixer Config Form Fx Stereo Field"},
    {TFT_STATE_SETUP_TARVEX, "Mixer Config Form Aux Stereo Field"},
    {TFT_STATE_SETUP_TARVEX, "Mixer Config Form Matrix Stereo Field"},
    {TFT_STATE_SETUP_TARVEX, "FXRemainingField"},
    // The captions of the mixes and FX left.
    {TFT_STATE_SETUP_TARVEX, "MixesRemainingLabel"},
    {TFT_STATE_SETUP_TARVEX, "FXRemainingLabel"},
    // Its Apply and Cancel keys, close together under the fields.
    {TFT_STATE_SETUP_TARVEX, "ApplyButton"},
    {TFT_STATE_SETUP_TARVEX, "ResetButton"},
    // The top right corner's key of the mix shown ("Main"), beside the right
    // end of the setup groups' bar, where the bar's bubble finds room.
    {TFT_STATE_SETUP_TARVEX, "MixChannelIndicationToolbarWidget"},
    // And the top left corner's channel key, left of the bar.
    {TFT_STATE_SETUP_TARVEX, "NWChannelIndicationToolbarWidget"},
    // And on the compressor page, beside the knee key's caption.
    {cCompPage, "MixChannelIndicationToolbarWidget"},
    // The south area under the compressor page: the bubble of its library
    // key keeps off its bands' headings.
    {cCompPage, "SouthViewStack"},
    // The scene manager's embedded recall key.
    {TFT_STATE_SCENES, "EmbeddedPatchRecallButton"},
    // The talkback filter's frequency caption (its holder names it), between
    // the filter's in key and its frequency.
    {cTalkbackSettingsPage, "FreqLabel"},
    // And the controls whose neighbours' bubbles speak for them: Cancel, the
    // preamp's outer switches, the filter's key and frequency.
    {cTalkbackSettingsPage, "CancelButton"},
    {cTalkbackSettingsPage, "Talkback Source Pad Switch"},
    {cTalkbackSettingsPage, "Talkback Source Phantom Power Switch"},
    {cTalkbackSettingsPage, "Talkback Source Scene Safe Switch"},
    {cTalkbackSettingsPage, "Talkback Source HPF InOut Switch"},
    {cTalkbackSettingsPage, "Talkback Source HPF Freq Textfield"},
    // The network settings' subnet mask and gateway, for which the IP
    // address's bubble speaks.
    {cNetworkSettingsPage, "SubnetMaskEdit"},
    {cNetworkSettingsPage, "GatewayEdit"},
    {cSurfaceNetworkSettingsPage, "SubnetMaskEdit"},
    {cSurfaceNetworkSettingsPage, "GatewayEdit"},
    // The permissions' Disable All and Cancel, beside the keys whose bubbles
    // speak for them.
    {cSetPermissionsPanel, "DisableAllButton"},
    {cSetPermissionsPanel, "CancelButton"},
    // The FX rack's library keys that its open library leaves uncovered and
    // whose bubbles it keeps off the screen, and its Factory key, which the
    // User/USB bubble speaks for.
    {cFXLibraryView, "LibrarySwitch"},
    {cFXLibraryView, "StoreNewButton"},
    {cFXLibraryView, "FactoryButton"},
    // The USB drive's keys, twins of the system side's, close together.
    {TFT_STATE_SETUP_UTILITY, "USBUpdateButton"},
    {TFT_STATE_SETUP_UTILITY, "USBInfoButton"},
    {TFT_STATE_SETUP_UTILITY, "USBDeleteButton"},
    {TFT_STATE_SETUP_UTILITY, "USBRenameButton"},
    {TFT_STATE_SETUP_UTILITY, "CopyToSBCButton"},
    {TFT_STATE_SETUP_UTILITY, "USBRecallButton"},
    // And the memory page's own tabs, Show Manager and Library Manager, above.
    {TFT_STATE_SETUP_UTILITY, "SubTabBar"},
    // The surface setup's page tabs above the surface's I/O ports.
    {cSurfaceIOPortPage, "SubTabBar"},
    {cMIDIStripPage, "FaderMIDIEditForm"},
    {cMIDIStripPage, "RotaryPanMIDIEditForm"},
    {cMIDIStripPage, "RotaryCustomMIDIEditForm1"},
    {cMIDIStripPage, "RotaryCustomMIDIEditForm2"},
    {cMIDIStripPage, "RotaryCustomMIDIEditForm3"},
    {cMIDIStripPage, "SwitchMixMIDIEditForm"},
    {cMIDIStripPage, "SwitchPAFLMIDIEditForm"},
    {cMIDIStripPage, "MixIsLocalSwitch"},
    {cMIDIStripPage, "PAFLIsLocalSwitch"},
    // The dynamics face's small controls, close together, and the input
    // stage beside it; its graphs fill the rest.
    {cDynamicsFaceView, "UnassignSwitch"},
    {cDynamicsFaceView, "Insert A: Unit: 1 Dyn ParamControl 1"},
    {cDynamicsFaceView, "SideChainSwitch"},
    {cDynamicsFaceView, "Insert A: Unit: 1 Dyn ParamControl 60"},
    {cDynamicsFaceView, "GainSelInvisible"},
    {cDynamicsFaceView, "TrimSelInvisible"},
    {cDynamicsFaceView, "HPFSelInvisible"},
    {cDynamicsFaceView, "LPFSelInvisible"},
    // The south area's first band's heading, under the bypass.
    {cDynamicsFaceView, "Small South View 2 LF Width DriverValueTextDisplay"},
    // The dynamics library's list and the column of its buttons.
    {cDynamicsLibraryView, "Skarn Library List Box Insert A"},
    {cDynamicsLibraryView, "RecallButton"},
    {cDynamicsLibraryView, "StoreNewButton"},
    {cDynamicsLibraryView, "OverwriteButton"},
    {cDynamicsLibraryView, "DeleteButton"},
    // The east area's gate and compressor beside the gate page's right
    // column.
    {cGatePage, "EastComponentTopBlock0"},
    {cGatePage, "EastComponentBottomBlock0"},
    // The east area's gate and compressor beside the embedded recalls'
    // Close key, whose bubble keeps off them.
    {cEmbeddedRecallView, "EastComponentTopBlock0"},
    {cEmbeddedRecallView, "EastComponentBottomBlock0"},
    // The insert page's Apply and Cancel, side by side.
    {cInsertPage, "ApplyButton"},
    {cInsertPage, "CancelButton"},
    // The signal generator's sub-tabs, over the first row of its mixes, and
    // the mixes' tiles, which their bubble speaks for from beside the last.
    {cSigGenAssignPage, "SubTabBar"},
    {cSigGenAssignPage, "cHighlightWidget T:\"\" P:\"\""},
    // The compressor's side chain filter's frequencies, under its key.
    {cCompPage, "SCFHPTextField"},
    {cCompPage, "SCFLPTextField"},
    // And its side chain filter's curve above them; and the parallel path's
    // dry and wet levels under its key, as they show while it is off.
    {cCompPage, "Processing Comp SCF Graph"},
    {cCompPage, "ParallelDryDisabledTextField"},
    {cCompPage, "ParallelWetDisabledTextField"},
    // The Threshold box and the Soft Knee key beside the curve, whose Ratio
    // box's bubble speaks for them, the Release box, whose Attack box's
    // speaks for it, and the output meter beside the gain reduction's, whose
    // bubble speaks for both; on a mix's page too.
    {cCompPage, "Comp Threshold Gain Edit Box"},
    {cCompPage, "Comp Knee Latching Switch"},
    {cCompPage, "Comp Release Edit Box"},
    {cCompPage, "CompressorOutputMeter"},
    {cMixCompPage, "Comp Threshold Gain Edit Box"},
    {cMixCompPage, "Comp Knee Latching Switch"},
    {cMixCompPage, "Comp Release Edit Box"},
    {cMixCompPage, "CompressorOutputMeter"},
    // The custom rotary setup's readout of the mix chosen, under the mix's
    // number.
    {cCustomRotaryPopupView, "mRotaryAssignWidget"},
    // The surface setup's page tabs above the preferences' switches.
    {cSurfacePrefsPage, "SubTabBar"},
    // And the top right corner's Main key, beside their right end.
    {cSurfacePrefsPage, "MixChannelIndicationToolbarWidget"},
    // The routing's sends' pre/post keys, beside their on keys; the DCA
    // tiles; and the direct output's level and source under its knob.
    {TFT_STATE_ROUTING, "prePostButton"},
    {TFT_STATE_ROUTING, "dcaTiles"},
    {TFT_STATE_ROUTING, "directOutLevelText"},
    {TFT_STATE_ROUTING, "directOutSourceText"},
    // And its screen's title, the direct output source's caption, and each
    // send's mix and its kind.
    {TFT_STATE_ROUTING, "titleTab"},
    {TFT_STATE_ROUTING, "sourceCaption"},
    {TFT_STATE_ROUTING, "sendName"},
    {TFT_STATE_ROUTING, "sendKind"},
    // The patch's corner key of the mix shown, beside its zoom keys, and its
    // row headings.
    {TFT_STATE_IO, "MixChannelIndicationToolbarWidget"},
    {TFT_STATE_IO, "rowHeaders"},
    {cIOInputsPage, "MixChannelIndicationToolbarWidget"},
    {cIOInputsPage, "rowHeaders"},
    // And above the soft keys' function list.
    {cSoftKeysPage, "SubTabBar"},
    // And above the IP controller's drawing on its Advanced page.
    {cIPAdvancedPage, "SubTabBar"},
    // The scene update's Range key, under its All key, and the list's
    // Current Cue List key beside the page tabs.
    {cSceneUpdatePage, "SelectScenesRangeModeButton"},
    {cSceneUpdatePage, "CurrentPlaylistButton"},
    // The talkback setup's Assign and Settings tabs, over the first mix tile.
    {cTalkbackAssignPage, "SubTabBar"},
    // And its mix tiles, which their bubble speaks for from beside the last.
    {cTalkbackAssignPage, "cHighlightWidget T:\"\" P:\"\""},
    // The mute groups' tabs, a group each, which the channel kinds' bubble
    // speaks for.
    {cMuteGroupsPage, "SubTabBar"},
    // The USB drive's library keys, twins of the system side's.
    {cLibraryManagerPage, "USBDeleteButton"},
    {cLibraryManagerPage, "USBRenameButton"},
    // The ganging's bar of the inputs' ranges, a tab each, over the tiles.
    {TFT_STATE_GANGING, "Input"},
    // The global safes' headings of the rows, which name the cells beside
    // them: the cells' bubble speaks for their + keys.
    {cGlobalSafesPage, "rowBand"},
    // And its Safe All, which Safe None's bubble speaks for.
    {cGlobalSafesPage, "allOnButton"},
    // The IP controllers' quick setup: the first range of channels, and the
    // last kind's tab beside the strips.
    {cIPQuickSetupPage, "Inputs Frame 0"},
    {cIPQuickSetupPage, "DCATab Styled"},
    // And its other layer keys, which the first key's bubble speaks for.
    {cIPQuickSetupPage, "Layer2Button"},
    {cIPQuickSetupPage, "Layer3Button"},
    {cIPQuickSetupPage, "Layer4Button"},
    {cIPQuickSetupPage, "Layer5Button"},
    {cIPQuickSetupPage, "Layer6Button"},
    {cSurfaceIPQuickSetupPage, "Inputs Frame 0"},
    {cSurfaceIPQuickSetupPage, "DCATab Styled"},
    // The PAFL setup's list of the external input's sources, and the page
    // tabs above its first panels.
    {cPAFLPage, "PAFL Ext Ip Source Combo"},
    {cPAFLPage, "SubTabBar"},
};

// The compressor's captions over its value boxes and its knee key, the
// surface preferences' captions beside their switches and the Layer Link
// heading, and the home screen's heading over the units' lines.
const sKeptClear cTextsKeptClear[] = {
    // The show manager's lists' headings, the USB list's as it reads with a
    // drive and without.
    {TFT_STATE_SETUP_UTILITY, "Qirvo Shows"},
    {TFT_STATE_SETUP_UTILITY, "USB Shows"},
    {TFT_STATE_SETUP_UTILITY, "USB - Unplugged"},
    {cCompPage, "Attack"},
    {cCompPage, "Release"},
    {cCompPage, "Soft Knee"},
    {cCompPage, "Ratio"},
    {cSurfacePrefsPage, "No Sends On Faders"},
    // And the title of their custom rotaries' panel, left of the first.
    {cSurfacePrefsPage, "Custom Rotary Functions"},
    {cSurfacePrefsPage, "Layer Link"},
    {cHomeScreen, "System Status"},
    // The MIDI page's headings of its two panels, the channel's over its
    // value.
    {cMIDIPage, "MIDI Controls"},
    {cMIDIPage, "MIDI Channel"},
    // The mixer configuration's heading over its main strips' keys, and its
    // PAFL field's caption.
    {TFT_STATE_SETUP_TARVEX, "Main Channel Strips"},
    {TFT_STATE_SETUP_TARVEX, "PAFL"},
    // The dimmer's captions, each naming the knob under it.
    {cDimmerPage, "Touchscreen"},
    {cDimmerPage, "LED Strip"},
    {cDimmerPage, "LED Strip Balance"},
    {cDimmerPage, "LEDs"},
    {cDimmerPage, "Switch Backlights"},
    {cDimmerPage, "Strip LCDs"},
    // The headings of the panels that fill their pages.
    {cNameColourPage, "Name"},
    {TFT_STATE_GANGING, "Members"},
    {TFT_STATE_GANGING, "Attributes"},
    {cLibraryManagerPage, "Qirvo Libraries"},
    {cLibraryManagerPage, "USB Libraries"},
    {cLibraryManagerPage, "USB - Unplugged"},
    {TFT_STATE_SETUP_UTILITY, "Qirvo Shows"},
    {TFT_STATE_SETUP_UTILITY, "USB Shows"},
    {TFT_STATE_SETUP_UTILITY, "USB - Unplugged"},
    // The PAFL setup's captions beside their switches, its panels' headings
    // and its mains' rows.
    {cPAFLPage, "PAFL Settings"},
    {cPAFLPage, "Mix Follows Mix PAFL"},
    {cPAFLPage, "Mix Follows Input PAFL"},
    {cPAFLPage, "Sel Follows PAFL"},
    {cPAFLPage, "Additive Mode"},
    {cPAFLPage, "Output AFL"},
    {cPAFLPage, "Input AFL"},
    {cPAFLPage, "Ext Ip To PAFL Source"},
    {cPAFLPage, "Ext Ip Talk To PAFL"},
    {cPAFLPage, "PAFL Left"},
    {cPAFLPage, "PAFL Right"},
};

// Keys that write their name across their middle: their own bubble's tip
// stops inside the edge nearest it, short of the name.
const sKeptClear cTipsAtEdge[] = {
    // The reverb's scroller, over the HF Cut box: its tip at its edge.
    {cFXReverbView, "FXForm TQR Library Driver 1"},
    // The tie lines' socket group tabs, a key's legend each: their bubbles
    // point at the bars' edges, not across the keys to their middles.
    {cIOTieLinesPage, "socketLocationTabs"},
    {cIOTieLinesPage, "channelLocationTabs"},
    {TFT_STATE_FX, "FrontPanelButton"},
    {TFT_STATE_FX, "BackPanelButton"},
    {cFXFedView, "FrontPanelButton"},
    // The rack's first key over the back panel, its unit's name across its
    // middle: the panel's captions right under the key leave its bubble room
    // only beside them.
    {cFXBackPanelView, "cFXForm::mFXButton:0"},
    // The processing tab bar below its middle tab (Gate, with the bank
    // shown): its bubble points at the bar's edge, short of the tab's name.
    {TFT_STATE_PROCESSING, "TabBar"},
    // The routing's DCA panel, filled with its tiles: its bubble points at
    // the panel's edge.
    {TFT_STATE_ROUTING, "dcaPanel"},
    // The IP controller's first channel kind's tab, down the left edge, its
    // name up its middle: the bubble's tip stops at the tab's edge.
    {cIPQuickSetupPage, "IpTab Styled"},
    // A MIDI strip's bar has two tabs, the bar's right end empty: its bubble
    // points at the bar there, not across the MIDI Strip tab to its middle.
    {cMIDIStripPage, "TabBar"},
    // The rack unit's setup groups: the bar's bubble finds room only beyond
    // its right end, where its tip stops, short of the groups' names.
    {TFT_STATE_SETUP_TARVEX, "MainTabBar"},
    // The main strips' keys, their names across their feet.
    {TFT_STATE_SETUP_TARVEX, "LRChannelsGanged"},
    {TFT_STATE_SETUP_TARVEX, "LRChannelsIndividual"},
    {TFT_STATE_SETUP_TARVEX, "ApplyButton"},
    {TFT_STATE_SETUP_TARVEX, "ResetButton"},
    {cNameColourPage, "SelectAllButton"},
    {cNameColourPage, "NameEditButton"},
    {cNameColourPage, "NameResetButton"},
    {cNameColourPage, "ColourResetButton"},
    {cDynamicsLibraryView, "RecallButton"},
    {cDynamicsLibraryView, "StoreNewButton"},
    {cDynamicsLibraryView, "OverwriteButton"},
    {cDynamicsLibraryView, "DeleteButton"},
    {cInsertPage, "ApplyButton"},
    {cInsertPage, "CancelButton"},
    {cCustomRotaryPopupView, "ApplyButton"},
    {cCustomRotaryPopupView, "ResetButton"},
    // The home screen's captions of its lines of the system's state, a tip
    // to whose middle would hide the caption.
    {cHomeScreen, "FirmwareVersionLabel"},
    {cHomeScreen, "CurrentUserLabel"},
    {cHomeScreen, "LastShowLabel"},
    {cHomeScreen, "LastSceneLabel"},
    // The scene page's keys, each with its legend across its middle: a tip
    // to the middle would hide what the key says.
    {TFT_STATE_SCENES, "AllScenesButton"},
    {TFT_STATE_SCENES, "CurrentPlaylistButton"},
    {TFT_STATE_SCENES, "EmbeddedPatchRecallButton"},
    {TFT_STATE_SCENES, "RecallButton"},
    {TFT_STATE_SCENES, "UndoRecallButton"},
    {TFT_STATE_SCENES, "StoreButton"},
    {TFT_STATE_SCENES, "RecallSafesButton"},
    {TFT_STATE_SCENES, "LockButton"},
    {TFT_STATE_SCENES, "DeleteButton"},
    {TFT_STATE_SCENES, "CopyButton"},
    {TFT_STATE_SCENES, "PasteButton"},
    // Keys side by side, and the compressor's value boxes and meters close
    // together: a tip to the middle would run over the neighbour.
    {TFT_STATE_SETUP_UTILITY, "CopyToUSBButton"},
    {TFT_STATE_SETUP_UTILITY, "SBCUpdateButton"},
    {TFT_STATE_SETUP_UTILITY, "SBCDeleteButton"},
    {TFT_STATE_SETUP_UTILITY, "CopyToSBCButton"},
    {TFT_STATE_SETUP_UTILITY, "USBUpdateButton"},
    {TFT_STATE_SETUP_UTILITY, "USBDeleteButton"},
    {cExternalScreenPage, "ApplyButton"},
    {cExternalScreenPage, "CancelButton"},
    {cCompPage, "Comp Ratio Edit Box"},
    {cCompPage, "Comp Attack Edit Box"},
    {cCompPage, "Comp Gain Edit Box"},
    {cCompPage, "Processing Comp GR Meter"},
    // And the compressor's curve, whose scale's numbers run along its foot
    // under a tip from below.
    {cCompPage, "Processing Comp Graph Widget"},
    // The surface preferences' caption of its strip displays' switch.
    {cSurfacePrefsPage, "ParameterOnLCDLabel"},
    // The global safes' keys along the top, each with its legend across its
    // middle, side by side: a tip to the middle would hide the legend or run
    // over the key beside it.
    {cGlobalSafesPage, "allOffButton"},
    {cGlobalSafesPage, "Global Safe Apply"},
    {cGlobalSafesPage, "cancelButton"},
    // The MIDI page's Apply and Cancel, side by side.
    {cMIDIPage, "ApplyButton"},
    {cMIDIPage, "CancelButton"},
    // The mute group's keys, each with its legend across its middle.
    {cMuteGroupsPage, "Mute Group Mute Switch"},
    {cMuteGroupsPage, "Mute Group PAFL Switch"},
    // The strip assignment's kinds of channel, a tab each down the left
    // edge, each named across its middle.
    {TFT_STATE_SETUP_SURFACE, "SourceTabBar"},
};

// Bubbles that lie on their own controls: the top blocks' of the overview
// pages, which leave the bar to its own bubble, and the input overview's
// Insert A, whose column the inserts and the delay fill.
const sKeptClear cOnTheirControls[] = {
    // The show manager's tall lists, whose bubbles lie on their rows below
    // the ones a user reads to choose.
    {TFT_STATE_SETUP_UTILITY, "SBC Show List Box"},
    {TFT_STATE_SETUP_UTILITY, "USB Show List Box"},
    // The input stage's blocks beside the bank, whose strips fill the page.
    {TFT_STATE_PROCESSING, "GainSelInvisible"},
    {TFT_STATE_PROCESSING, "TrimSelInvisible"},
    {TFT_STATE_PROCESSING, "HPFSelInvisible"},
    {TFT_STATE_PROCESSING, "LPFSelInvisible"},
    {cInputOverviewPage, "PreampOverview"},
    {cInputOverviewPage, "FiltersOverview"},
    {cInputOverviewPage, "GateOverview"},
    {cInputOverviewPage, "InsertAOverview"},
    {TFT_STATE_GANGING, "GangAttributeAssignmentForm"},
    {cEmbeddedRecallView, "Embeded Scenes List"},
    {cMainOverviewPage, "ExtInOverview"},
    {cMainOverviewPage, "PEQOverview"},
    // The lower blocks' bubbles too where a bubble under them would lie on
    // the south area's band headings: the compressor block, which both
    // overviews place at one spot, and the input's equaliser.
    {cMainOverviewPage, "CompressorOverview"},
    {cInputOverviewPage, "PEQOverview"},
    // The talkback filter's curve, whose bubble speaks for the filter's key
    // and frequency beside it; the user's comment box.
    {cTalkbackSettingsPage, "Talkback Source HPF Graph"},
    {cUserProfileSettingsPage, "mCommentEdit"},
};

// The same forms under the same tags: a mix's delay page shows the inputs'
// delay bubble and its compressor page the inputs' compressor bubbles, the
// surface's network (offline and connected) and IP controller pages those
// of the rack unit's.
const int cSharingViews[] = {cMixDelayPage,
                             cSurfaceNetworkPage,
                             cSurfaceNetworkSettingsPage,
                             cSurfaceIPControllerPage,
                             cSurfaceIPQuickSetupPage,
                             cSurfaceIPAdvancedPage,
                             cSurfaceIPSimulatorPage,
                             cMixCompPage};
}

const sFXFace* FXFaceOf(int view)
{
    static const sFXFace cFaces[] = {
        {TFT_STATE_FX, cEmptyRackPreset, "FXEmptyRack"},
        {cFXReverbView, "Classic Reverb", "FXTQR1"},
        {cFXFlangerView, "Flanger", "FXFlanger"},
        {cFXChorusView, "Chorus", "FXChorus"},
        {cFXDoublerView, "Doubler", "FXDoubler"},
        {cFXTwoTapDelayView, "2Tap Digital Delay", "FX2TapDelay"},
        {cFXSymphonicView, "Symphonic", "FXSymphonic"},
        {cFXSubHarmonicView, "Sub Harmonic Synth", "FXSubHarmonic"},
        {cFXGatedVerbView, "Gated Verb", "FXGatedVerb"},
        {cFXPhaserView, "Phaser", "FXModulatorPhaser"},
        {cFXVocalShiftView, "Vocal Shift", "FXVocalShifter"},
        {cFXPitchDoublerView, "Pitch Doubler", "FXPitchDoubler"},
        {cFXDeEsserView, "De Esser", "FXDeEsser"},
        {cFXStereoDelayView, "Stereo Delay", "FXStereoDelay"},
        {cFXRotatorView, "Rotator", "FXRotarySpeaker"},
        {cFXTransientView, "Transient", "FXTransientDesigner"},
        {cFXDynamicEQView, "Dynamic EQ4", "FXDynamicEQ4"},
        {cFXFourBandView, "4 Band Comp", "FXMBCFour"},
        {cFXThreeBandView, "3 Band Comp", "FXMBCThree"},
        {cFXDimensionView, "Dimension Chorus", "FXDimension"},
        {cFXStereoTapDelayView, "Stereo Tap Delay", "FXStereoTapDelay"},
        {cFXBucketBrigadeView, "Bucket Brigade", "FXBucketBrigade"},
        {cFXEchoView, "Echo", "FXEcho"},
        {cFXParameterPagesView, "Two Tap Delay", "FXParameterPages"},
    };
    for (const sFXFace& face : cFaces)
        if (face.mView == view)
            return &face;
    return nullptr;
}

const sPage* PageOf(int view)
{
    static const sPage cPages[] = {
        {cPreampPage, TFT_STATE_PROCESSING, {"Preamp", nullptr}},
        {cFilterPage, TFT_STATE_PROCESSING, {"Filter", nullptr}},
        {cGatePage, TFT_STATE_PROCESSING, {"Gate", nullptr}},
        {cPEQPage, TFT_STATE_PROCESSING, {"PEQ", nullptr}},
        {cCompPage, TFT_STATE_PROCESSING, {"Comp", nullptr}},
        {cDelayPage, TFT_STATE_PROCESSING, {"Delay", nullptr}},
        {cSceneUpdatePage, TFT_STATE_SCENES, {"Update", nullptr}},
        {cCueListPage, TFT_STATE_SCENES, {"Cue List Editor", nullptr}},
        {cSceneImportPage, TFT_STATE_SCENES, {"Import", nullptr}},
        {cGlobalSafesPage, TFT_STATE_SCENES, {"Global Safes", nullptr}},
        {cMixPEQPage, TFT_STATE_PROCESSING, {"PEQ", nullptr}, eChannelStripMonoAux},
        {cMixGEQPage, TFT_STATE_PROCESSING, {"GEQ", nullptr}, eChannelStripMonoAux},
        {cMixCompPage, TFT_STATE_PROCESSING, {"Comp", nullptr}, eChannelStripMonoAux},
        {cIOInputsPage, TFT_STATE_IO, {"Inputs", nullptr}},
        {cIOTieLinesPage, TFT_STATE_IO, {"Tie Lines", nullptr}},
        {cIOSoundCheckPage, TFT_STATE_IO, {"Rozodid AvoviRuved", nullptr}},
        {cIOOutputsFullScreen, TFT_STATE_IO, {"Outputs", nullptr}},
        {cIOInputsFullScreen, TFT_STATE_IO, {"Inputs", nullptr}},
        {cIOTieLinesFullScreen, TFT_STATE_IO, {"Tie Lines", nullptr}},
        {cIOSoundCheckFullScreen, TFT_STATE_IO, {"Rozodid AvoviRuved", nullptr}},
        {cFXMetersPage, TFT_STATE_METERS, {"FX", nullptr}},
        {cMixMetersPage, TFT_STATE_METERS, {"Mix", nullptr}},
        {cRTAPage, TFT_STATE_METERS, {"RTA", nullptr}},
        {cRTASetupView, TFT_STATE_METERS, {"RTA", nullptr}},
        {cStereoConfigPage, TFT_STATE_SETUP_TARVEX, {"Config", "Input Stereos"}},
        {cAudioSyncPage, TFT_STATE_SETUP_TARVEX, {"Audio", "Audio Sync"}},
        {cMuteGroupsPage, TFT_STATE_SETUP_TARVEX, {"Mute Groups", nullptr}},
        {cSoftKeysPage, TFT_STATE_SETUP_SURFACE, {"Control", "SoftKeys"}},
        {cDimmerPage, TFT_STATE_SETUP_SURFACE, {"Control", "Dimmer"}},
        {cPAFLPage, TFT_STATE_SETUP_SURFACE, {"Audio", "PAFL"}},
        {cBallisticsPage, TFT_STATE_SETUP_SURFACE, {"Audio", "Metering Ballistics"}},
        {cLibraryManagerPage, TFT_STATE_SETUP_UTILITY, {"Memory", "Library Manager"}},
        {cKeyboardView, TFT_STATE_SETUP_UTILITY, {"Memory", "Show Manager"}},
        {cMIDIPage, TFT_STATE_SETUP_UTILITY, {"Control", "MIDI"}},
        {cPreampOptions, TFT_STATE_PROCESSING, {"Preamp", nullptr}, eChannelStripInput, "InputPreAmpOptions"},
        {cPEQOptions, TFT_STATE_PROCESSING, {"PEQ", nullptr}, eChannelStripInput, "PEQOptions"},
        {cDelayOptions, TFT_STATE_PROCESSING, {"Delay", nullptr}, eChannelStripInput, "InputDelayOptions"},
        {cNetworkPage, TFT_STATE_SETUP_TARVEX, {"Config", "Network"}},
        {cUserProfilesPage, TFT_STATE_SETUP_TARVEX, {"Config", "User Profiles"}},
        {cIOPortPage, TFT_STATE_SETUP_TARVEX, {"Audio", "I/O Port"}},
        {cTalkbackAssignPage, TFT_STATE_SETUP_TARVEX, {"Talkback", "Assign"}},
        {cSigGenSettingsPage, TFT_STATE_SETUP_TARVEX, {"SigGen", "Settings"}},
        {cIPControllerPage, TFT_STATE_SETUP_TARVEX, {"IP Controller", "Device Manager"}},
        {cEventLogPage, TFT_STATE_SETUP_UTILITY, {"Utility", nullptr}},
        {cMixDelayPage, TFT_STATE_PROCESSING, {"Delay", nullptr}, eChannelStripMonoAux},
        {cMainOverviewPage, TFT_STATE_PROCESSING, {"Overview", nullptr}, eChannelStripMain},
        {cSurfaceNetworkPage, TFT_STATE_SETUP_SURFACE, {"Config", "Network"}},
        {cSurfaceIOPortPage, TFT_STATE_SETUP_SURFACE, {"Audio", "I/O Port"}},
        {cExternalScreenPage, TFT_STATE_SETUP_SURFACE, {"Config", "External Screen"}},
        {cSurfaceIPControllerPage, TFT_STATE_SETUP_SURFACE, {"IP Controller", "Device Manager"}},
        {cMixDelayOptions, TFT_STATE_PROCESSING, {"Delay", nullptr}, eChannelStripMonoAux, "MixDelayOptions"},
        {cNameColourPage, TFT_STATE_SETUP_TARVEX, {"Config", "Name & Colour"}},
        {cTalkbackSettingsPage, TFT_STATE_SETUP_TARVEX, {"Talkback", "Settings"}},
        {cSigGenAssignPage, TFT_STATE_SETUP_TARVEX, {"SigGen", "Assign"}},
        {cSurfacePrefsPage, TFT_STATE_SETUP_SURFACE, {"Control", "Surface Prefs"}},
        {cSurfaceAudioSyncPage, TFT_STATE_SETUP_SURFACE, {"Audio", "Audio Sync"}},
        {cUSBAudioPage, TFT_STATE_SETUP_SURFACE, {"Audio", "USB Audio"}},
        {cIPQuickSetupPage, TFT_STATE_SETUP_TARVEX, {"IP Controller", "Quick Setup"}},
        {cIPAdvancedPage, TFT_STATE_SETUP_TARVEX, {"IP Controller", "Advanced"}},
        {cIPSimulatorPage, TFT_STATE_SETUP_TARVEX, {"IP Controller", "Simulator"}},
        {cSurfaceIPQuickSetupPage, TFT_STATE_SETUP_SURFACE, {"IP Controller", "Quick Setup"}},
        {cSurfaceIPAdvancedPage, TFT_STATE_SETUP_SURFACE, {"IP Controller", "Advanced"}},
        {cSurfaceIPSimulatorPage, TFT_STATE_SETUP_SURFACE, {"IP Controller", "Simulator"}},
        {cInputOverviewPage, TFT_STATE_PROCESSING, {"Overview", nullptr}},
        {cIPFennixSimulatorPage, TFT_STATE_SETUP_TARVEX, {"IP Controller", "Simulator"}},
        {cNetworkSettingsPage, TFT_STATE_SETUP_TARVEX, {"Config", "Network"}},
        {cUserProfileSettingsPage, TFT_STATE_SETUP_TARVEX, {"Config", "User Profiles"}},
        {cSurfaceNetworkSettingsPage, TFT_STATE_SETUP_SURFACE, {"Config", "Network"}},
        {cSetPermissionsPanel, TFT_STATE_SETUP_TARVEX, {"Config", "User Profiles"}},
        {cViewPermissionsPanel, TFT_STATE_SETUP_TARVEX, {"Config", "User Profiles"}},
        {cRTAOptions, TFT_STATE_METERS, {"RTA", nullptr}, eChannelStripInput, "RTAOptions"},
        {cIOPatchOptions, TFT_STATE_IO, {nullptr, nullptr}, eChannelStripInput, "IOPatchOptions"},
        {cScenesOptions, TFT_STATE_SCENES, {"Scene Manager", nullptr}, eChannelStripInput, "ScenesSetup"},
        {cSceneImportOptions, TFT_STATE_SCENES, {"Import", nullptr}, eChannelStripInput, "SceneImportSetup"},
        {cEventLogOptions, TFT_STATE_SETUP_UTILITY, {"Utility", nullptr}, eChannelStripInput, "Event Logs"},
        {cStripAssignOptions,
         TFT_STATE_SETUP_SURFACE,
         {"Control", "Strip Assign"},
         eChannelStripInput,
         "StripAssignmentOptions"},
        {cIPQuickSetupOptions,
         TFT_STATE_SETUP_TARVEX,
         {"IP Controller", "Quick Setup"},
         eChannelStripInput,
         "QuickSetupOptions"},
        {cInputMetersOptions, TFT_STATE_METERS, {"Inputs", nullptr}, eChannelStripInput, "MeteringSourceSetup"},
        {cCustomMetersPage,
         TFT_STATE_METERS,
         {"User\xA0"
          "1",
          nullptr}},
        {cCustomMetersOptions,
         TFT_STATE_METERS,
         {"User\xA0"
          "1",
          nullptr},
         eChannelStripInput,
         "CustomMeteringSetup"},
        {cHPFTypeList, TFT_STATE_PROCESSING, {"Filter", nullptr}, eChannelStripInput, nullptr, "HPFTypeSelect"},
        {cSignalTypeList,
         TFT_STATE_SETUP_TARVEX,
         {"SigGen", "Settings"},
         eChannelStripInput,
         nullptr,
         "SignalTypeSelect"},
        {cChannelTypeList,
         TFT_STATE_SETUP_TARVEX,
         {"Config", "Name & Colour"},
         eChannelStripInput,
         nullptr,
         "ChannelTypeSelect"},
        {cSocketTypeList, TFT_STATE_SETUP_SURFACE, {"Audio", "PAFL"}, eChannelStripInput, nullptr, "SocketTypeSelect"},
        {cClockSourceList,
         TFT_STATE_SETUP_TARVEX,
         {"Audio", "Audio Sync"},
         eChannelStripInput,
         nullptr,
         "ClockSourceSelect"},
        {cWordClockOutList,
         TFT_STATE_SETUP_TARVEX,
         {"Audio", "Audio Sync"},
         eChannelStripInput,
         nullptr,
         "BNCWordclockOut"},
        {cAESSampleRateList,
         TFT_STATE_SETUP_SURFACE,
         {"Audio", "Audio Sync"},
         eChannelStripInput,
         nullptr,
         "AESSampleRateSelect"},
        {cSurfaceWordClockList,
         TFT_STATE_SETUP_SURFACE,
         {"Audio", "Audio Sync"},
         eChannelStripInput,
         nullptr,
         "BNCWordClockSelect"},
        {cMixExtInPage, TFT_STATE_PROCESSING, {"Ext In", nullptr}, eChannelStripMonoAux},
        {cSpillsPage, TFT_STATE_SETUP_SURFACE, {"Control", "DCA Spills"}},
        {cRoutingOptions, TFT_STATE_ROUTING, {nullptr, nullptr}, eChannelStripInput, "DirectOutSourceSetup"},
        {cMIDIStripPage, TFT_STATE_PROCESSING, {"MIDI Strip", nullptr}, eChannelStripMIDI},
        {cIOPatchFullScreenOptions, TFT_STATE_IO, {nullptr, nullptr}, eChannelStripInput, "IOPatchOptions-FullScreen"},
        {cCustomRotaryPopupView, TFT_STATE_SETUP_SURFACE, {"Control", "Surface Prefs"}},
        {cRecallFilterView, TFT_STATE_SCENES, {"Scene Manager", nullptr}},
        {cDynamicsFaceView, TFT_STATE_PROCESSING, {"Ins A", nullptr}},
        {cDynamicsOptionsView, TFT_STATE_PROCESSING, {"Ins A", nullptr}, eChannelStripInput, "SkarnOptions"},
        {cDynamicsLibraryView, TFT_STATE_PROCESSING, {"Ins A", nullptr}},
        {cProcessingLibraryView, TFT_STATE_PROCESSING, {"PEQ", nullptr}},
        {cDynamicsMBCView, TFT_STATE_PROCESSING, {"Ins A", nullptr}},
        {cDynamicsDynEQView, TFT_STATE_PROCESSING, {"Ins A", nullptr}},
        {cInsertPage, TFT_STATE_PROCESSING, {"Ins A", nullptr}},
        {cSoftkeyMuteView, TFT_STATE_SETUP_SURFACE, {"Control", "SoftKeys"}},
        {cEmbeddedRecallView, TFT_STATE_SCENES, {"Scene Manager", nullptr}},
        {cManualScopeView, TFT_STATE_SCENES, {"Update", nullptr}},
        {cInsertFXView, TFT_STATE_PROCESSING, {"Ins A", nullptr}},
        {cSurroundView, TFT_STATE_ROUTING, {nullptr, nullptr}},
    };
    for (const sPage& page : cPages)
        if (page.mView == view)
            return &page;
    // The FX rack's views past the rack itself: the FX screen, no tab.
    if (view == cFXBackPanelView || view == cFXLibraryView || view == cFXFedView ||
        (view != TFT_STATE_FX && FXFaceOf(view)))
    {
        static std::map<int, sPage> cFXPages;
        return &cFXPages.emplace(view, sPage{view, TFT_STATE_FX, {nullptr, nullptr}}).first->second;
    }
    return nullptr;
}

const sRow* Rows()
{
    return cRows;
}

std::size_t RowCount()
{
    return sizeof(cRows) / sizeof(cRows[0]);
}

const sKeptClear* KeptClear()
{
    return cKeptClear;
}

std::size_t KeptClearCount()
{
    return sizeof(cKeptClear) / sizeof(cKeptClear[0]);
}

const sKeptClear* TextsKeptClear()
{
    return cTextsKeptClear;
}

std::size_t TextsKeptClearCount()
{
    return sizeof(cTextsKeptClear) / sizeof(cTextsKeptClear[0]);
}

namespace
{
// Whether the list names that control of the view.
template<std::size_t N>
bool Named(const sKeptClear (&list)[N], int view, const char* control)
{
    return std::any_of(std::begin(list), std::end(list), [&](const sKeptClear& key) {
        return key.mView == view && std::strcmp(key.mControl, control) == 0;
    });
}
}

bool TipStopsAtEdge(int view, const char* control)
{
    return Named(cTipsAtEdge, view, control);
}

bool LiesOnItsControl(int view, const char* control)
{
    return Named(cOnTheirControls, view, control);
}

bool KeepsOffItsKeysLegends(int view, const char* control)
{
    // The ganging's channels, two rows of keys across its members' panel.
    static const sKeptClear cAreas[] = {{TFT_STATE_GANGING, "GangMemberAssignmentForm"}};
    return Named(cAreas, view, control);
}

bool PointsAtItsLastKey(int view, const char* control)
{
    // The talkback's and the signal generator's mixes: the last, the main,
    // ends the grid's shortest row, with room below it.
    static const sKeptClear cGrids[] = {{cTalkbackAssignPage, "cHighlightWidget T:\"\" P:\"\""},
                                        {cSigGenAssignPage, "cHighlightWidget T:\"\" P:\"\""}};
    return Named(cGrids, view, control);
}

bool KeepsOffItsTabsNames(int view, const char* control)
{
    // The meter pages' bar, whose names are the only way to their pages.
    static const sKeptClear cBars[] = {
        {TFT_STATE_METERS, "TabBar"},
        {cFXMetersPage, "TabBar"},
        {cMixMetersPage, "TabBar"},
        {cRTAPage, "TabBar"},
        {cCustomMetersPage, "TabBar"},
        // The scene pages' bar, over lists and keys a user reads first.
        {TFT_STATE_SCENES, "TabBar"},
        {cCueListPage, "TabBar"},
        {cSceneImportPage, "TabBar"},
        {cGlobalSafesPage, "TabBar"},
        // The processing pages' bar where the page below it has no room (the
        // overviews, whose blocks fill the page; the preamp, gate,
        // compressor, delay, external input, graphic equaliser and insert
        // pages and the dynamics unit's face, whose controls do): its bubble
        // lies beside the bar where there is room, in lines short enough to
        // find it.
        {cInputOverviewPage, "TabBar"},
        {cMainOverviewPage, "TabBar"},
        {cPreampPage, "TabBar"},
        {cGatePage, "TabBar"},
        {cCompPage, "TabBar"},
        {cDelayPage, "TabBar"},
        {cMixExtInPage, "TabBar"},
        {cMixGEQPage, "TabBar"},
        {cInsertPage, "TabBar"},
        {cDynamicsFaceView, "TabBar"},
    };
    return Named(cBars, view, control);
}

bool KeepsFaceTitleClear(int view)
{
    // The faces whose bubbles lay on their titles: the rack key's on the
    // flanger's, the chorus's and the multiband compressors', the Attack
    // knob's on the transient designer's; and the faces laid out with their
    // titles read.
    static const int cViews[] = {cFXFlangerView,   cFXChorusView,   cFXTransientView, cFXDeEsserView,
                                 cFXDynamicEQView, cFXFourBandView, cFXThreeBandView, cFXBucketBrigadeView};
    return std::find(std::begin(cViews), std::end(cViews), view) != std::end(cViews);
}

bool KeepsCaptionsClear(int view)
{
    // The mixer configuration's captions, the name and colour page's, the
    // full-screen patch's options, the dynamics unit's face and library
    // (and the areas beside them), the insert page's and the MIDI strip's;
    // the FX rack's units' names, which every face and panel of the rack
    // shows under the rack's bubbles (and a fed unit's signal panels'
    // captions under the rack's keys); the surface preferences' headings; the
    // RTA's signal generator's captions over its controls; and the home
    // screen's lines of the system's state, a caption beside each.
    static const int cViews[] = {TFT_STATE_SETUP_TARVEX,
                                 cNameColourPage,
                                 cIOPatchFullScreenOptions,
                                 cDynamicsFaceView,
                                 cDynamicsLibraryView,
                                 cInsertPage,
                                 cMIDIStripPage,
                                 TFT_STATE_FX,
                                 cFXFedView,
                                 cSurfacePrefsPage,
                                 cRTAPage,
                                 cHomeScreen,
                                 cPAFLPage};
    return std::find(std::begin(cViews), std::end(cViews), view) != std::end(cViews);
}

bool LiesOnTallListsRows(int view)
{
    // The FX library's class and preset lists beside its column of keys; the
    // show manager's two lists either side of its copy keys.
    return view == cFXLibraryView || view == TFT_STATE_SETUP_UTILITY;
}

bool OpensOverPage(int view)
{
    return view == cFXLibraryView || view == cFXBackPanelView || view == cDynamicsLibraryView ||
           view == cProcessingLibraryView || view == cKeyboardView || view == cHPFTypeList ||
           view == cCustomRotaryPopupView;
}

bool ShowsThePatchFullScreen(int view)
{
    return view == cIOPatchFullScreenOptions || view == cIOOutputsFullScreen || view == cIOInputsFullScreen ||
           view == cIOTieLinesFullScreen || view == cIOSoundCheckFullScreen;
}

bool LeavesOtherViewsBubblesInPlace(int view)
{
    return view == cFXFedView;
}

bool ReadsQtQuickTexts(int view)
{
    // The south meters' names on their strips.
    return view == cSouthMetersView;
}

bool TipsMayCrossOthers(int view)
{
    // Views where a tip still crosses a word or control on its way, for
    // now: each is taken off the list once its tips keep off them. Of the
    // FX rack's views only five faces crowded with labels are left.
    static const int cCrossing[] = {TFT_STATE_ROUTING, cPreampPage,         cPAFLPage,        cIOPatchOptions,
                                    cIOTieLinesPage,   cFXChorusView,       cFXDynamicEQView, cFXFourBandView,
                                    cFXThreeBandView,  cFXBucketBrigadeView};
    return std::find(std::begin(cCrossing), std::end(cCrossing), view) != std::end(cCrossing);
}

const int* SharingViews()
{
    return cSharingViews;
}

std::size_t SharingViewCount()
{
    return sizeof(cSharingViews) / sizeof(cSharingViews[0]);
}
}
