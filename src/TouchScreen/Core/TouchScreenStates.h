#pragma once

// Which screen the touch screen shows: the section the surface's
// screen-select keys choose, and the sub-screens a section's form can be
// asked to open.

#include <QtGlobal>

// The section chosen by the screen-select keys; 10 is none (the home screen).
enum eTFTSwitchStates : qint32
{
    TFT_STATE_PROCESSING = 0,
    TFT_STATE_METERS = 1,
    TFT_STATE_FX = 2,
    TFT_STATE_IO = 3,
    TFT_STATE_SCENES = 4,
    TFT_STATE_GANGING = 5,
    TFT_STATE_SETUP_TARVEX = 6,
    TFT_STATE_SETUP_SURFACE = 7,
    TFT_STATE_SETUP_UTILITY = 8,
    TFT_STATE_ROUTING = 9,
    TFT_STATE_NONE = 10
};

// A sub-screen of one section's form; 17 and above are unknown.
enum eScreenState : qint32
{
    SCREEN_STATE_SURFACE_USB_AUDIO = 0,
    SCREEN_STATE_SURFACE_DIMMER = 1,
    SCREEN_STATE_EVENT_LOG = 2,
    SCREEN_STATE_EVENT_LOG_SOURCE_0_ERROR = 3,
    SCREEN_STATE_EVENT_LOG_SOURCE_1_ERROR = 4,
    SCREEN_STATE_EVENT_LOG_SOURCE_3_ERROR = 5,
    SCREEN_STATE_IGNORED = 6,
    SCREEN_STATE_IO_USB_OUTPUTS = 7,
    SCREEN_STATE_IO_USB_INPUTS = 8,
    SCREEN_STATE_SURFACE_STRIP_ASSIGN = 9,
    SCREEN_STATE_SCENES_CUE_LIST_EDITOR = 10,
    SCREEN_STATE_SCENES_UPDATE = 11,
    SCREEN_STATE_TARVEX_AUDIO_SYNC = 12,
    SCREEN_STATE_SURFACE_AUDIO_SYNC = 13,
    SCREEN_STATE_SURFACE_SOFT_KEYS = 14,
    SCREEN_STATE_IO_VIRTUAL_SOUNDCHECK = 15,
    SCREEN_STATE_SCENES_MANAGER = 16,
    SCREEN_STATE_COUNT = 17
};
