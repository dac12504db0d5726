#pragma once

// The surface's USB-key player and recorder, "Surface USB Audio Manager": its
// transport states, playback modes and folders, its parameters and the
// records they carry. The touch screen's USB audio form addresses it by name
// and number.

#include "KVNet/Core/cKVNetMessage.h"

// Transport states of the player and recorder.
enum eUSBAudioState : UBYTE
{
    eUSBAudioNoKey = 0,
    eUSBAudioKeyIncompatible = 1,
    eUSBAudioCheckingFileSystem = 2,
    eUSBAudioInvalidFileSystem = 3,
    eUSBAudioBuildingRecordList = 4,
    eUSBAudioBuildingPlayList = 5,
    eUSBAudioChangingFolder = 6,
    eUSBAudioNoPlaybackFile = 7,
    eUSBAudioInvalidFile = 8,
    eUSBAudioStopped = 9,
    eUSBAudioPaused = 10,
    eUSBAudioPlaying = 11,
    eUSBAudioArming = 12,
    eUSBAudioArmed = 13,
    eUSBAudioRecording = 14,
    eUSBAudioFormatting = 15,
    eUSBAudioResettingAfterFormat = 16,
};

enum eUSBAudioPlaybackMode : UBYTE
{
    ePlaySingleMode = 0,
    ePlayListMode = 1,
    eRepeatTrackMode = 2,
    eRepeatListMode = 3,
};

enum eUSBAudioPlaybackFolder : UBYTE
{
    eUSBAudioPlayFolder = 0,
    eUSBAudioRecordFolder = 1,
};

namespace USBAudioProtocol
{
inline constexpr char cName[] = "Surface USB Audio Manager";
constexpr UWORD cNoTrack = 0xFFFF;

// Parameters (method = PARAMETER_BASE + parameter).
constexpr UWORD cState = 0;              // UBYTE eUSBAudioState
constexpr UWORD cNewPlaybackMode = 1;    // request: UBYTE mode
constexpr UWORD cPlaybackMode = 2;       // UBYTE mode
constexpr UWORD cTransport = 3;          // request: UBYTE eTransportCommand
constexpr UWORD cPlayListFile = 4;       // text: one play-list entry
constexpr UWORD cRecordListFile = 5;     // text: one record-list entry
constexpr UWORD cSelectTrack = 6;        // request: UBYTE folder, UWORD index
constexpr UWORD cSeek = 7;               // request: ULONG sample position
constexpr UWORD cFormatKey = 8;          // request: empty
constexpr UWORD cFormatProgress = 9;     // UBYTE percent
constexpr UWORD cPlaybackFile = 10;      // the loaded file, cPlaybackFileLength bytes
constexpr UWORD cPlaybackPosition = 11;  // ULONG samples
constexpr UWORD cRecordingPosition = 12; // ULONG samples
constexpr UWORD cArmedRecording = 13;    // ULONG capacity, ULONG rate, text title
constexpr UWORD cDiskFull = 14;          // UBYTE bool
constexpr UWORD cNumberOfParameters = 15;

constexpr UWORD Method(UWORD parameter)
{
    return static_cast<UWORD>(PARAMETER_BASE + parameter);
}

enum eTransportCommand : UBYTE
{
    eTransportStop = 0,
    eTransportPlay = 1,
    eTransportPause = 2,
    eTransportArm = 3,
    eTransportRecord = 4,
};

// The loaded file's record: ULONG length in samples, ULONG playback time
// base, ULONG sample rate, UWORD bit depth, UWORD format word, UBYTE folder,
// UWORD index in the folder.
constexpr UWORD cPlaybackFileLength = 19;
constexpr int cPlaybackFileFolderOffset = 16;
constexpr int cPlaybackFileIndexOffset = 17;
}
