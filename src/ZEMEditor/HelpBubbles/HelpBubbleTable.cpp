#include "ZEMEditor/HelpBubbles/HelpBubbleTable.h"

namespace HelpBubbleTable
{
namespace
{
// Each text is a few short lines: the bubble does not wrap.
const sRow cRows[] = {
    // The home screen: the system's status, no channel selected.
    {"HomeScreen", cHomeScreen, "DedodUriDeviceButton",
     "The rack unit and its state.<br />Press to show its details; press again to close them."},
    {"HomeScreen", cHomeScreen, "SurfaceDeviceButton",
     "The control surface and its state.<br />Press to show its details; press again to close them."},
    {"HomeScreen", cHomeScreen, "CurrentUserText", "The user profile logged in now."},
    {"HomeScreen", cHomeScreen, "LastSceneText", "The scene recalled last."},
    {"HomeScreen", cHomeScreen, "mClock", "The time of day."},

    // Processing: the selected channel's processing.
    {"Processing", TFT_STATE_PROCESSING, "TabBar",
     "The selected channel's processing blocks.<br />Press a tab to open its page."},
    {"Bank", TFT_STATE_PROCESSING, "widget",
     "The strips of the surface's current bank, side by side.<br />"
     "Touch a strip to select its channel; touch a block<br />of the selected strip to open that block's page."},

    // I/O: the patch.
    {"IO", TFT_STATE_IO, "PatchingMatrixWidget",
     "The patch: each crossing joins a source to a destination.<br />"
     "Press a crossing to patch that source there; press it again to unpatch it."},

    // Scenes.
    {"Scenes", TFT_STATE_SCENES, "TabBar",
     "The scene pages: the scene list, scene update,<br />the cue list editor, import and the global safes."},
    {"SceneManager", TFT_STATE_SCENES, "Scenes List",
     "The scenes. Press one to select it:<br />the controls on the right act on the selected scene."},
    {"SceneManager", TFT_STATE_SCENES, "CurrentPlaylistButton", "Lists only the scenes of the current cue list."},
    {"SceneManager", TFT_STATE_SCENES, "mNameEdit", "The selected scene's name: press to type a new one."},
    {"SceneManager", TFT_STATE_SCENES, "CrossfadeTime",
     "How long a recall of this scene fades from the current settings.<br />0 recalls it at once."},
    {"SceneManager", TFT_STATE_SCENES, "RecallButton", "Go: recalls the selected scene."},
    {"SceneManager", TFT_STATE_SCENES, "UndoRecallButton", "Undo Go: returns to the settings before the last recall."},
    {"SceneManager", TFT_STATE_SCENES, "StoreButton",
     "Stores the current settings into the selected scene.<br />A locked scene cannot be stored over."},
    {"SceneManager", TFT_STATE_SCENES, "RecallSafesButton",
     "The selected scene's recall filter:<br />what a recall of this scene restores."},
    {"SceneManager", TFT_STATE_SCENES, "LockButton",
     "Locks the selected scene against store, paste and delete,<br />or unlocks it."},

    // FX.
    {"FX", TFT_STATE_FX, "cFXForm::mFXButton:0",
     "An FX rack with its output meters.<br />Press it to show that rack's controls below."},
    {"FX", TFT_STATE_FX, "FrontPanelButton", "Shows the selected rack's front panel: its controls."},
    {"FX", TFT_STATE_FX, "BackPanelButton", "Shows the selected rack's back panel."},
    {"FX", TFT_STATE_FX, "GlobalTapTempo", "The tempo that the FX units following the global tap tempo use."},

    // Routing: the selected channel's routes.
    {"Routing", TFT_STATE_ROUTING, "inputView",
     "Where the selected input goes: its sends to the mixes,<br />its DCAs and its direct output."},
    {"Routing", TFT_STATE_ROUTING, "sourceSelector",
     "The point in every input's path<br />that its direct output takes its signal from."},

    // Ganging.
    {"Ganging", TFT_STATE_GANGING, "TabBar",
     "The sixteen gangs. Press one to edit it:<br />its members and what they share show below."},
    {"Ganging", TFT_STATE_GANGING, "ChannelTypes",
     "Ip lists the inputs; Mix the groups, auxes,<br />mains and matrices that can be ganged."},
    {"Ganging", TFT_STATE_GANGING, "GangMemberAssignmentForm",
     "Touch a channel to add it to the gang, or again to take it out.<br />"
     "A channel can belong to one gang only."},
    {"Ganging", TFT_STATE_GANGING, "GangAttributeAssignmentForm",
     "What the members share: with a switch lit,<br />a change of that setting on one member changes them all."},
    {"Ganging", TFT_STATE_GANGING, "ApplyButton", "Applies the edited gang to the mixer."},
    {"Ganging", TFT_STATE_GANGING, "ResetButton", "Cancel: drops the edits, back to the gang as applied."},

    // Setup of the rack unit: the mixer configuration.
    {"TarvexSetup", TFT_STATE_SETUP_TARVEX, "MainTabBar",
     "The rack unit's setup groups. Press one to open it;<br />its pages show as tabs below."},
    {"ConfigSetup", TFT_STATE_SETUP_TARVEX, "SubTabBar", "The pages of the Config group."},
    {"MixerConfig", TFT_STATE_SETUP_TARVEX, "Mixer Config Form Group Mono Field",
     "How many mono and stereo groups the mixer has."},
    {"MixerConfig", TFT_STATE_SETUP_TARVEX, "Mixer Config Form Aux Mono Field",
     "How many mono and stereo auxes the mixer has."},
    {"MixerConfig", TFT_STATE_SETUP_TARVEX, "MainsSelect",
     "The main mix: none, LR, LR+Msum, LR+M,<br />L C R or 5.1 surround."},
    {"MixerConfig", TFT_STATE_SETUP_TARVEX, "ApplyButton",
     "Applies the configuration shown: the mixer is rebuilt with it."},
    {"MixerConfig", TFT_STATE_SETUP_TARVEX, "ResetButton", "Puts back the configuration the mixer has now."},

    // Setup of the surface: strip assignment.
    {"ControlSetup", TFT_STATE_SETUP_SURFACE, "SubTabBar",
     "The surface's setup pages: strip assignment, soft keys,<br />preferences, the dimmer and DCA spills."},
    {"StripAssignment", TFT_STATE_SETUP_SURFACE, "SourceTabBar",
     "The kinds of channel to place:<br />inputs, FX, mixes, monitors, DCAs and MIDI."},
    {"StripAssignment", TFT_STATE_SETUP_SURFACE, "StripPanel",
     "The surface's banks. Drag a channel from above<br />onto a strip here to put it on that fader."},

    // Utility setup: shows.
    {"ShowManager", TFT_STATE_SETUP_UTILITY, "SBC Show List Box",
     "The shows stored in the system. Press one to select it."},
    {"ShowManager", TFT_STATE_SETUP_UTILITY, "SBCRecallButton",
     "Recalls the selected show: all its scenes and settings."},
    {"ShowManager", TFT_STATE_SETUP_UTILITY, "SBCUpdateButton",
     "Overwrites the selected show with the current settings."},
    {"ShowManager", TFT_STATE_SETUP_UTILITY, "ArchiveNewShowButton", "Stores the current settings as a new show."},
    {"ShowManager", TFT_STATE_SETUP_UTILITY, "CopyToUSBButton", "Copies the selected show to the USB drive."},
    {"ShowManager", TFT_STATE_SETUP_UTILITY, "USB Show List Box",
     "The shows on the USB drive, when one is plugged in."},

    // Meters.
    {"Meters", TFT_STATE_METERS, "TabBar", "Which meters to show. Press a tab to open its page."},
};
}

const sRow* Rows()
{
    return cRows;
}

std::size_t RowCount()
{
    return sizeof(cRows) / sizeof(cRows[0]);
}
}
