#pragma once

// The surface's side of the USB-key player and recorder on the digital-audio
// board. It keeps the transport state, accepts the user's transport requests
// only where they make sense, holds at most one request for the board at a
// time and follows the board's status and name replies through a state
// machine that scans the key's play and recordings folders, loads, plays,
// pauses and seeks a file, arms and runs a recording and formats the key. It
// owns "Surface USB Audio Manager", which holds the file lists and turns the
// touch screen's commands into these requests.
//
// The bus exchange sends and reads nothing here: replies reach the state
// machine through the reply handlers, as a board exchange would hand them on.

#include "DedodUri/Hardware/cUSBDriverBase.h"
#include "Surface/Core/Root/iSurfacePart.h"

#include <memory>

class cUSBAudioSurfaceNetObject;
class cUSBManager;
enum eUSBAudioState : UBYTE;
enum eUSBAudioPlaybackFolder : UBYTE;

// The codes of the requests to the board; the board reports the code of the
// request it is working on in its status replies.
enum eUSBAudioRequest : UBYTE
{
    eUSBAudioRequestFormat = 1,
    eUSBAudioRequestRecReadName = 2,
    eUSBAudioRequestArm = 3,
    eUSBAudioRequestRecord = 4,
    eUSBAudioRequestStopRecording = 5,
    eUSBAudioRequestPlayReadName = 6,
    eUSBAudioRequestSetFolder = 7,
    eUSBAudioRequestSetFile = 8,
    eUSBAudioRequestPlay = 9,
    eUSBAudioRequestStopPlayback = 10,
    eUSBAudioRequestPause = 11,
    eUSBAudioRequestSeek = 12,
    eUSBAudioRequestNone = 255,
};

// A status reply of the board, read field by field from its bytes (multi-byte
// fields in the machine's byte order).
struct sUSBAudioStatusReply
{
    static constexpr int cSize = 43;

    ULONG mFormatFirst = 0;
    ULONG mFormatSecond = 0;
    ULONG mPlaybackPosition = 0;
    ULONG mFileFirst = 0;
    ULONG mFileSecond = 0;
    ULONG mRecordingPosition = 0;
    ULONG mArmedValue = 0;
    ULONG mFileFormat = 0;
    UBYTE mBoardPlaybackFolder = 0;
    UBYTE mFormatting = 0;
    UBYTE mPlaybackRunning = 0;
    UBYTE mRecordingRunning = 0;
    UBYTE mDiskFull = 0;
    // 0 no key, 1 incompatible key, 2 key present.
    UBYTE mKeyStatus = 0;
    // 1 invalid, 2 or 3 valid.
    UBYTE mFileSystemCheck = 0;
    UBYTE mRequestCode = 0;
    // 3 finished with failure, 4 finished with success.
    UBYTE mRequestStatus = 0;

    // False, traced, when the bytes are fewer than a reply holds.
    static bool Read(const UBYTE* bytes, int length, sUSBAudioStatusReply& reply);
};

// A name reply of either folder: the result of the read, the entry's
// attribute byte or a marker, and its 8.3 name without the dot.
struct sUSBAudioRecNameReply
{
    static constexpr SLONG cReadFailed = -1;
    static constexpr UBYTE cNotReady = 0xFF;
    static constexpr UBYTE cEndOfFolder = 0xFE;
    // Result and marker; an entry's name follows up to cSize.
    static constexpr int cMarkerSize = 5;
    static constexpr int cSize = 16;
    static constexpr int cNameLength = 11;

    SLONG mResult = 0;
    UBYTE mAttributes = 0;
    // Eight name characters then the three of the extension, terminated.
    char mName[cNameLength + 1] = {};

    // Neither a failed read nor a marker: a folder entry.
    bool IsEntry() const;
    // False, traced, when the bytes do not hold what the marker says follows.
    static bool Read(const UBYTE* bytes, int length, sUSBAudioRecNameReply& reply);
};

// A play-folder name reply also carries the entry's display name.
struct sUSBAudioPlaybackNameReply : sUSBAudioRecNameReply
{
    static constexpr int cDisplayNameOffset = 18;
    // As long as the net object keeps a display name.
    static constexpr int cDisplayNameLength = 254;

    // Up to its terminator or the end of the reply, whichever comes first.
    char mDisplayName[cDisplayNameLength + 1] = {};

    static bool Read(const UBYTE* bytes, int length, sUSBAudioPlaybackNameReply& reply);
};

class cSurfaceUSBAudioDriver : public cUSBDriverBase, public iSurfacePart
{
public:
    static constexpr UBYTE cPort = 21;
    static constexpr UBYTE cKickInterval = 1;
    // A request's file name: at most 12 characters and the terminator.
    static constexpr int cFileNameSize = 13;
    static constexpr int cMaxFolderFiles = 999;
    // The highest number "QIRVO%03d.WAV" keeps within cFileNameSize.
    static constexpr int cMaxRecordingNumber = 999;
    static constexpr ULONG cRecordingSampleRate = 96000;

    enum eScanState : UBYTE
    {
        eScanStart = 0,
        eScanReading = 1,
        eScanDone = 2,
    };

    enum eRequestStatus : UBYTE
    {
        eRequestIdle = 0,
        eRequestMade = 1,
        eRequestFailed = 3,
        eRequestSucceeded = 4,
    };

    // Builds "Surface USB Audio Manager" and registers on the bus manager.
    explicit cSurfaceUSBAudioDriver(cUSBManager* manager);
    ~cSurfaceUSBAudioDriver() override;

    // Transport requests: false, traced, when refused.
    bool Play();
    bool Pause();
    bool Stop();
    bool Seek(ULONG position);
    bool ArmRecording();
    bool Record();
    bool FormatKey();
    bool SetPlaybackFolder(eUSBAudioPlaybackFolder folder);
    bool SetPlaybackFile(const char* name);
    // Stops what runs; no request is accepted afterwards.
    void ForcePermanentStop();
    // Name reads replace a pending request.
    void PlayReadName(UWORD index);
    void RecReadName(UWORD index);
    // name: the 8.3 entry name without the dot (at least 11 characters).
    static bool ValidWavFile(const char* name, UBYTE attributes);

    // The board's replies, as a board exchange hands them on; bytes that do
    // not hold a whole reply are refused with a trace and change nothing.
    void USBAudioFSM(const sUSBAudioStatusReply& reply);
    void RecFileNameReceived(const sUSBAudioRecNameReply& reply);
    void PlaybackFileNameReceived(const sUSBAudioPlaybackNameReply& reply);
    bool USBAudioFSM(const UBYTE* bytes, int length);
    bool RecFileNameReceived(const UBYTE* bytes, int length);
    bool PlaybackFileNameReceived(const UBYTE* bytes, int length);
    // A board exchange has handed the pending request to the board.
    void RequestSent();

    // Nothing goes over the bus.
    bool USBSetup() override { return false; }
    void USBReturn() override {}
    void SetOffline(bool) override {}

    eUSBAudioState GetState() const { return mState; }
    bool IsRequestPending() const { return mRequestPending; }
    UBYTE GetRequestCode() const { return mRequestCode; }
    UBYTE GetRequestStatus() const { return mRequestStatus; }
    UWORD GetRequestIndex() const { return mArgument.mIndex; }
    UBYTE GetRequestFolder() const { return mArgument.mFolder; }
    ULONG GetRequestPosition() const { return mArgument.mPosition; }
    const char* GetRequestName() const { return mArgument.mName; }
    eScanState GetPlayScanState() const { return mPlayScan; }
    eScanState GetRecScanState() const { return mRecScan; }
    UWORD GetPlayEntryIndex() const { return mPlayIndex; }
    UWORD GetPlayFileCount() const { return mPlayCount; }
    UWORD GetRecEntryIndex() const { return mRecIndex; }
    UWORD GetRecFileCount() const { return mRecCount; }
    UWORD GetHighestRecordingNumber() const { return mHighestRecording; }
    bool IsFileLoaded() const { return mFileLoaded; }
    bool IsRecordFolderFull() const { return mRecordFolderFull; }
    bool IsPermanentlyStopped() const { return mPermanentStop; }
    UBYTE GetCurrentPlaybackFolder() const { return mCurrentFolder; }
    const char* GetArmedName() const { return mArmedName; }
    cUSBAudioSurfaceNetObject* GetNetObject() const { return mNetObject.get(); }

private:
    class cRequests;
    struct sArgument
    {
        UWORD mIndex = 0;
        UBYTE mFolder = 0;
        ULONG mPosition = 0;
        char mName[cFileNameSize] = {};
    };

    // A request is pending or a permanent stop was forced.
    bool Busy() const;
    void Request(eUSBAudioRequest code);
    void SetState(eUSBAudioState state);
    void ReportState();
    eUSBAudioState StoppedOrNoFile() const;
    void RaiseRecordingNumber(const char* name);

    std::unique_ptr<cRequests> mRequests;
    bool mRequestPending = false;
    UBYTE mRequestCode = eUSBAudioRequestNone;
    UBYTE mRequestStatus = eRequestIdle;
    eUSBAudioState mState;
    eScanState mPlayScan = eScanStart;
    eScanState mRecScan = eScanStart;
    UBYTE mCurrentFolder = 0;
    UWORD mPlayIndex = 0;
    UWORD mPlayCount = 0;
    bool mFileLoaded = false;
    UWORD mRecIndex = 0;
    UWORD mRecCount = 0;
    UWORD mHighestRecording = 0;
    char mArmedName[cFileNameSize] = {};
    bool mRecordFolderFull = false;
    bool mPermanentStop = false;
    sArgument mArgument;
    std::unique_ptr<cUSBAudioSurfaceNetObject> mNetObject;
};
