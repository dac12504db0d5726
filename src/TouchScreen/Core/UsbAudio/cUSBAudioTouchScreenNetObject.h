#pragma once

// The USB audio form's bridge to the surface's player and recorder ("Surface
// USB Audio Manager"): the form's keys become transport, track, seek, mode and
// format requests; the surface's state, lists, loaded file and positions
// become signals to the form; and the bridge decides, from the current and
// the expected transport state, when the form may unlock its controls.
//
// Threads: EntrypointMessage and ActionTick run on the message pump; the
// form's operations and the state handling run on the GUI thread, reached by
// the bridge's signals (queued across threads). Requests are sent to the
// bridge itself and passed on to the surface on the message pump, so the GUI
// thread never touches the subscriber lists. Reports are read with the
// bounded reader; a short one is traced and dropped. No time base, rate or
// length of 0 is ever a divisor, and a remaining time below 0 shows 0.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Protocol/USBAudioProtocol.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <string>

class cUSBAudioFormBase;

class cUSBAudioTouchScreenNetObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr char cDefaultName[] = "USBTouchScreenNetObject";
    // The current state before the surface has reported one.
    static constexpr int cNoState = -1;
    static constexpr UWORD cSelectDelayTicks = 20;
    static constexpr UWORD cUnlockDelayTicks = 100;
    static constexpr ULONG cDefaultTimeBase = 96000;

    // form: the driven form and the bridge's Qt parent, may be null (states
    // are then traced and ignored). surfacePrefix: the surface's object-name
    // prefix ("" for this program's own surface). Queues the links.
    cUSBAudioTouchScreenNetObject(cUSBAudioFormBase* form, const char* name, const std::string& surfacePrefix);
    ~cUSBAudioTouchScreenNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    // The form's keys and lists (GUI thread).
    void PlayPauseButtonPressed();
    void StopButtonPressed();
    void RecordButtonPressed();
    void FormatButtonPressed();
    void SetPlaybackMode(eUSBAudioPlaybackMode mode);
    void SelectedItemChanged(unsigned short index, eUSBAudioPlaybackFolder folder, bool skip);
    void PlaybackSeekSliderMoved(float position);

    // What the form reads (GUI thread).
    int GetCurrentState() const { return mCurrentState; }
    int GetExpectedState() const { return mExpectedState; }
    bool IsDiskFull() const { return mDiskFull; }
    UWORD GetPlayCount() const { return mPlayCount; }
    UWORD GetRecordCount() const { return mRecordCount; }
    UWORD GetSelectedIndex() const { return mSelectedIndex; }

signals:
    void NewAudioState(eUSBAudioState State);
    void PlaybackModeInitSignal(eUSBAudioPlaybackMode Mode);
    void PlayListItemSignal(QString Name);
    void RecListItemSignal(QString Name);
    void TotalTrackTimeSignal(UWORD Seconds);
    void TimeElapsedSignal(UWORD Seconds);
    void TimeRemainingSignal(UWORD Seconds);
    void PlaybackPosSignal(float Pos);
    void FormatPercentElapsedSignal(UBYTE Percent);
    void ArmedTrackTitleSignal(QString Title);
    void SampleRateAndBitDepthSignal(ULONG SampleRate, UWORD BitDepth);
    void DiskFullSignal(bool Full);
    void ProcessSelectedTrack();
    void UpdateCurrentFileList(eUSBAudioPlaybackFolder PlaybackFolder, UWORD TrackIndex);
    void ForceUnlockControls();

private slots:
    void ProcessAudioState(eUSBAudioState State);
    void ProcessSelectedTrackSlot();
    void ForceUnlockControlsForCurrentAudioState();

private:
    void ConnectSignals();
    void CreateStaticAssignments();
    // Sends a request to this object, which passes it on on the message pump.
    void SendRequest(UWORD parameter, const UBYTE* payload, UWORD length);
    void SendTransport(USBAudioProtocol::eTransportCommand command);
    void SendPlayMessage();
    void SendPauseMessage();
    void SendRecordMessage();
    void SendStopMessage();
    void SetTrackInBackend(unsigned short index, eUSBAudioPlaybackFolder folder);
    // The form's operation for a state (true where it takes one: unlock).
    void CallFormState(int state, bool unlock);
    void Report(const cKVNetMessage& message);
    // Whole seconds of samples at a rate; 0 for a rate of 0.
    static ULONG Seconds(ULONG samples, ULONG rate) { return rate ? samples / rate : 0; }

    cUSBAudioFormBase* mForm;
    std::string mSurfacePrefix;

    // GUI thread.
    int mCurrentState = cNoState;
    int mExpectedState = eUSBAudioNoPlaybackFile;
    UWORD mSelectedIndex = USBAudioProtocol::cNoTrack;
    eUSBAudioPlaybackFolder mSelectedFolder = eUSBAudioPlayFolder;
    eUSBAudioPlaybackMode mPlaybackMode = ePlaySingleMode;
    bool mPlayAfterStop = false;
    bool mSetTrackOnStop = false;

    // Written on the message pump, read on the GUI thread.
    std::atomic<UWORD> mLoadedIndex{USBAudioProtocol::cNoTrack};
    std::atomic<UBYTE> mLoadedFolder{eUSBAudioPlayFolder};
    std::atomic<ULONG> mTrackLength{0};
    std::atomic<UWORD> mPlayCount{0};
    std::atomic<UWORD> mRecordCount{0};
    std::atomic<bool> mDiskFull{false};
    // Set on the GUI thread, counted down on the message pump.
    std::atomic<UWORD> mSelectDelay{0};
    std::atomic<UWORD> mUnlockDelay{0};

    // Message pump only.
    ULONG mPlaybackTimeBase = cDefaultTimeBase;
    ULONG mRecordingRate = cDefaultTimeBase;
    UWORD mLastElapsed = 0;
    UWORD mRecordingCapacity = 0;
};
