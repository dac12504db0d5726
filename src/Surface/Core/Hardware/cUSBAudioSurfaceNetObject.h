#pragma once

// "Surface USB Audio Manager": the network face of the surface's recorder and
// player on a USB key. The USB audio board driver runs the transport and
// reports to this object (transport states, the files found on the key,
// positions, an armed recording, a full disk); the object keeps the play and
// record lists, the playback mode and the current track, picks the next
// track when one ends, and turns the touch screen's transport commands into
// driver calls.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Protocol/USBAudioProtocol.h"
#include "Surface/Core/Root/iSurfacePart.h"

#include <array>
#include <vector>

class QString;

// What the object asks of the USB audio board driver. The driver refuses
// requests its transport state does not allow.
class iSurfaceUSBAudioDriver
{
public:
    virtual ~iSurfaceUSBAudioDriver() = default;
    virtual void Play() {}
    virtual void Pause() {}
    virtual void Stop() {}
    virtual void Seek(ULONG position) {}
    virtual void ArmRecording() {}
    virtual void Record() {}
    virtual void FormatKey() {}
    virtual void SetPlaybackFolder(eUSBAudioPlaybackFolder folder) {}
    virtual void SetPlaybackFile(const char* path) {}
};

class cUSBAudioSurfaceNetObject : public cNetObject, public iSurfacePart
{
public:
    static constexpr const char* cName = USBAudioProtocol::cName;
    static constexpr int cMaxFiles = 999;
    // A path or display name: at most 254 characters and a terminating zero.
    static constexpr int cFileTextSize = 255;
    static constexpr int cArmedNameLength = 12;
    static constexpr UWORD cNoTrack = USBAudioProtocol::cNoTrack;
    static constexpr ULONG cSampleRate = 96000;
    static constexpr UWORD cPlaybackFileLength = USBAudioProtocol::cPlaybackFileLength;

    // Parameters (method = 4096 + parameter).
    enum eParameter : UWORD
    {
        eState = USBAudioProtocol::cState,
        eNewPlaybackMode = USBAudioProtocol::cNewPlaybackMode,
        ePlaybackMode = USBAudioProtocol::cPlaybackMode,
        eTransport = USBAudioProtocol::cTransport,
        ePlayListFile = USBAudioProtocol::cPlayListFile,
        eRecordListFile = USBAudioProtocol::cRecordListFile,
        eSelectTrack = USBAudioProtocol::cSelectTrack,
        eSeek = USBAudioProtocol::cSeek,
        eFormatKey = USBAudioProtocol::cFormatKey,
        eFormatProgress = USBAudioProtocol::cFormatProgress,
        ePlaybackFile = USBAudioProtocol::cPlaybackFile,
        ePlaybackPosition = USBAudioProtocol::cPlaybackPosition,
        eRecordingPosition = USBAudioProtocol::cRecordingPosition,
        eArmedRecording = USBAudioProtocol::cArmedRecording,
        eDiskFull = USBAudioProtocol::cDiskFull,
        eNumberOfParameters = USBAudioProtocol::cNumberOfParameters,
    };

    enum eTransportCommand : UBYTE
    {
        eTransportStop = USBAudioProtocol::eTransportStop,
        eTransportPlay = USBAudioProtocol::eTransportPlay,
        eTransportPause = USBAudioProtocol::eTransportPause,
        eTransportArm = USBAudioProtocol::eTransportArm,
        eTransportRecord = USBAudioProtocol::eTransportRecord,
    };

    // driver: not owned; null while the board has no driver (every request
    // is then dropped). Reads the playback-mode file.
    cUSBAudioSurfaceNetObject(const char* name, iSurfaceUSBAudioDriver* driver);
    ~cUSBAudioSurfaceNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Reports of the driver.
    void UpdateStatus(eUSBAudioState state);
    void PlaybackFileSet(ULONG first, ULONG second, UWORD third, UWORD fourth);
    void PlaybackFolderSet(eUSBAudioPlaybackFolder folder);
    void PlaybackUpdate(ULONG position);
    void RecordingUpdate(ULONG position);
    void RecordingArmed(ULONG first, ULONG sampleRate, const char* name);
    void DiskFull();
    // Progress of a format: done out of total, sent as a percentage.
    void KeyFormatUpdate(ULONG done, ULONG total);
    void AddFileToList(const char* path, const char* name, eUSBAudioPlaybackFolder folder);

    void SendDiskFullMessage(bool full);
    void SendCurrentAudioState();
    void PlaybackModeChanged(eUSBAudioPlaybackMode mode);
    void ClearLocalFileData();
    // The next track of the current folder's list after a track has ended.
    void AutoSetNextTrack();
    void ReadPlaybackModeFromFile();
    void WritePlaybackModeToFile();

    eUSBAudioState GetState() const { return mState; }
    eUSBAudioPlaybackMode GetPlaybackMode() const { return mPlaybackMode; }
    bool IsPlaying() const { return mPlaying; }
    bool IsDiskFull() const { return mDiskFull; }
    UWORD GetCurrentTrack() const { return mCurrentTrack; }
    UBYTE GetCurrentFolder() const { return mCurrentFolder; }
    const char* GetCurrentFile() const { return mCurrentFile.data(); }
    int GetFileCount(eUSBAudioPlaybackFolder folder) const;
    // The entry's path or display name; "" outside the list.
    const char* GetFilePath(eUSBAudioPlaybackFolder folder, int index) const;
    const char* GetFileName(eUSBAudioPlaybackFolder folder, int index) const;
    // The percentage a format progress report sends.
    static UBYTE FormatProgress(ULONG done, ULONG total);

private:
    using tFileText = std::array<char, cFileTextSize>;
    struct sFileEntry
    {
        tFileText mPath;
        tFileText mName;
    };
    using tFileList = std::vector<sFileEntry>;

    void Command(cKVNetMessage& message, UWORD parameter);
    void TransportCommand(UBYTE command);
    void SelectTrack(UBYTE folder, UWORD track);
    void ResetFileData(bool keepPlaying);
    // The driver is given the current file.
    void GiveCurrentFileToDriver();
    const tFileList* List(UBYTE folder) const;
    // Addresses mOutMessage to every subscriber of a parameter.
    void PrepareInform(UWORD parameter, UWORD length);
    void InformName(UWORD parameter, const char* name);
    void PackPlaybackFile();
    void PackArmedRecording();
    static void CopyText(tFileText& field, const char* text);
    // A mode of the file or a message; anything above 3 is single-track.
    static eUSBAudioPlaybackMode CheckedMode(int mode);
    bool WriteModeFile(const QString& path, eUSBAudioPlaybackMode mode) const;

    iSurfaceUSBAudioDriver* mDriver;
    eUSBAudioState mState = eUSBAudioNoKey;
    eUSBAudioState mPreviousState = eUSBAudioNoKey;
    eUSBAudioPlaybackMode mPlaybackMode = ePlaySingleMode;
    bool mPlaying = false;
    tFileList mPlayList;
    tFileList mRecordList;
    UWORD mCurrentTrack = cNoTrack;
    UBYTE mCurrentFolder = eUSBAudioPlayFolder;
    tFileText mCurrentFile = {};
    ULONG mFileFirst = 0;
    ULONG mFileSecond = 0;
    UWORD mFileThird = 24;
    UWORD mFileFourth = 0;
    ULONG mPlaybackPosition = 0;
    ULONG mArmedFirst = 0;
    ULONG mArmedSampleRate = cSampleRate;
    char mArmedName[cArmedNameLength + 1] = {};
    bool mDiskFull = false;
};
