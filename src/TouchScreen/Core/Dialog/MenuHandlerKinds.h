#pragma once

// The touch-screen window's menu handlers by kind, and the narrow views the
// window takes of what it asks of a handler and of the screen-select keys
// beyond cMenuHandlerBase. The window keeps one handler of each kind at most
// and makes them through the maker it is given.

#include "TouchScreen/Core/TouchScreenStates.h"

#include <QtGlobal>

enum eMenuHandlerKind : qint32
{
    MENU_HANDLER_FX = 0,
    MENU_HANDLER_PROCESSING,
    MENU_HANDLER_TARVEX_SETUP,
    MENU_HANDLER_SURFACE_SETUP,
    MENU_HANDLER_UTILITY_SETUP,
    MENU_HANDLER_OUTPUTS,
    MENU_HANDLER_HOME,
    MENU_HANDLER_METERING,
    MENU_HANDLER_SCENES,
    MENU_HANDLER_GANGING,
    MENU_HANDLER_LOGIN,
    MENU_HANDLER_ROUTING,
    MENU_HANDLER_WEST,
    MENU_HANDLER_EAST,
    MENU_HANDLER_SOUTH,
    MENU_HANDLER_SURFACE_LOCK,
    MENU_HANDLER_KIND_COUNT
};

// The names the handlers' top-form holders carry ("ProcessingFormHolder").
const char* MenuHandlerScreenName(eMenuHandlerKind kind);

// What the window asks of some handlers: the sub-screen to open (the Surface
// Setup, Utility Setup, Outputs, Scenes and Tarvex Setup handlers), the TFT
// brightness control (Surface Setup), the FX unit the selected channel
// shows (FX) and the processing screen's tab and filter control
// (Processing). A handler without it is asked nothing.
class iDialogMenuHandler
{
public:
    virtual ~iDialogMenuHandler() = default;
    virtual void SetScreenState(eScreenState state) {}
    virtual void ConnectTFTBrightnessControl() {}
    // unit: the FX unit of the selected send or return; inMainSlot: whether
    // the FX holder is the one the main slot shows.
    virtual void FXUnitSelected(int unit, bool inMainSlot) {}
    // The tab of a processing block; the TFT rotary on the low-pass (true)
    // or high-pass filter control.
    virtual void ChangeProccessingTab(int processingState) {}
    virtual void TryToTFTConnectFilter(bool lowPass) {}
    // Builds ahead a part of the screen that GetCurrentForm would build all
    // at once (the form, then at the next calls its holder's taking of it
    // and the holder itself), so that no step
    // holds the GUI thread long; false when nothing was left to build.
    virtual bool BuildAheadStep() { return false; }
};

// The screen-select keys as the window asks them: the lit key's state, a
// jump to another state (which lights its key and comes back through
// TFTSwitchStateChanged) and clearing the channel selection.
class iScreenSelectKeys
{
public:
    virtual ~iScreenSelectKeys() = default;
    virtual eTFTSwitchStates GetTFTState() const = 0;
    virtual void SetTFTState(eTFTSwitchStates state) = 0;
    virtual void DeselectChannel() = 0;
};
