/*
 * A Qt form driven from two sides: user actions enter through the private slots, while reports
 * from the surface enter through ApplyState and the public slots. ApplyState is the common
 * entrance for screen states, and the named state methods are one-line wrappers that hand it a
 * constant from the USB audio protocol header. Labels, transport controls, button states and file
 * lists each have their own setter, so one part of the page can change without the rest. Player
 * and recorder state, the current list and the total track time stay in members between calls. The
 * widget getters return the live widgets, so whatever a caller does to them shows on the page.
 */
#pragma once

// The surface's USB audio page: a source of the mixer recorded to a USB key
// and files of the key played back into it. The page holds no transport
// logic: its commands go to the USB audio bridge, which drives the page
// back through one screen state per state the surface reports (the states
// as a table of what each one shows and unlocks), the file lists, times,
// format progress and the disk-full flag. Below the transport, the channels
// that feed the two record sockets (with their meters) and the channels the
// two playback sockets feed, following every repatch. GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "Surface/Protocol/USBAudioProtocol.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QHash>
#include <QString>

#include <memory>

// Forward declarations are enough for these because the header handles them through pointers and
// references. sMeterPoint is stored by value and the state wrappers use protocol enumerators
// inline, so those two need their full headers.
class cAudioReceivePoint;
class cAudioSendPoint;
class cChannelStripWidget;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cPermissionBlockingWidget;
class cProgressBar;
class cSocket;
class cStyledPanel;
class cSwitchWidget;
class cTabGroup;
class cTabWidget;
class cTextDisplay;
class cTouchScreenServices;
class cUSBAudioFormAdapter;
class cUSBAudioTouchScreenNetObject;
class cZEMListboxWidget;
class cZEMSlider;
class QFontMetrics;
class QTimer;

// Q_OBJECT requires Qt's meta-object compiler to process this header; without that step the slots
// have no meta-object code and the class does not link.
class cUSBAudioManagerForm : public cFormBase
{
    Q_OBJECT

public:
    // An unscoped enum with int as its base, so its values convert implicitly to the int that
    // SetButtonStates takes and mPlayerState holds. Converting back from int needs a cast.
    enum ePlayerState : int
    {
        PLAYER_STOPPED = 0,
        PLAYER_PLAYING = 1,
        PLAYER_PAUSED = 2,
    };
    // Has no value of its own for recording: the protocol's arming, armed and recording states are
    // told apart by ApplyState, while the record button knows these two values.
    enum eRecorderState : int
    {
        RECORDER_IDLE = 0,
        RECORDER_ARMED = 1,
    };
    // Milliseconds. A label that is toggled once per interval takes two intervals, 1500 ms, for a
    // full on and off cycle.
    static constexpr int cBlinkMs = 750;
    // Equals the number of named state wrappers below: eleven pass a fixed false for unlock and
    // six take it from the caller, 11 + 6 = 17. A new state needs this count, the state table and
    // a wrapper to change together.
    static constexpr int cNumberOfStates = 17;

    // services outlive the form.
    cUSBAudioManagerForm(const cTouchScreenServices& services, QWidget* parent);
    // Must be defined in a source file that includes QFontMetrics: the unique_ptr member deletes
    // it, and here the type is only forward declared. An inline or defaulted destructor in this
    // header would not compile wherever it is instantiated.
    ~cUSBAudioManagerForm() override;

    // The screen state of a surface state (unlock: its controls are
    // released too); a state outside the table is traced.
    void ApplyState(int state, bool unlock);
    // Wrappers without a parameter always pass unlock as false, so entering one of these states
    // never asks for controls to be released.
    void NoKeyState() { ApplyState(eUSBAudioNoKey, false); }
    void KeyIncompatibleState() { ApplyState(eUSBAudioKeyIncompatible, false); }
    void CheckingFileSystemState() { ApplyState(eUSBAudioCheckingFileSystem, false); }
    void InvalidFileSystemState() { ApplyState(eUSBAudioInvalidFileSystem, false); }
    void BuildingRecFolderState() { ApplyState(eUSBAudioBuildingRecordList, false); }
    void BuildingPlayFolderState() { ApplyState(eUSBAudioBuildingPlayList, false); }
    void ChangingFolderState() { ApplyState(eUSBAudioChangingFolder, false); }
    // Takes unlock from the caller because this state can be entered with or without releasing its
    // controls. The same holds for stopped, paused, playing, armed and recording.
    void NoPlaybackFileSetState(bool unlock) { ApplyState(eUSBAudioNoPlaybackFile, unlock); }
    void InvalidFileState() { ApplyState(eUSBAudioInvalidFile, false); }
    void StoppedState(bool unlock) { ApplyState(eUSBAudioStopped, unlock); }
    void PausedState(bool unlock) { ApplyState(eUSBAudioPaused, unlock); }
    void PlayingState(bool unlock) { ApplyState(eUSBAudioPlaying, unlock); }
    void RecordArmingState() { ApplyState(eUSBAudioArming, false); }
    void RecordingArmedState(bool unlock) { ApplyState(eUSBAudioArmed, unlock); }
    void RecordingState(bool unlock) { ApplyState(eUSBAudioRecording, unlock); }
    void FormattingState() { ApplyState(eUSBAudioFormatting, false); }
    void ResettingState() { ApplyState(eUSBAudioResettingAfterFormat, false); }

    void SetTimeRemainingLabelVisible(bool visible);
    void SetPausedLabelVisible(bool visible);
    void SetArmedLabelVisible(bool visible);
    void SetFormatLabelsVisible(bool visible);

    void SetTransportControlsEnabled(bool playPause, bool record, bool stop, bool skip);
    // Shorthand that gives all four controls the same value; for example, false becomes (false,
    // false, false, false). Use the four-argument form when a state allows some of them, such as
    // stop without skip.
    void SetTransportControlsEnabled(bool enabled) { SetTransportControlsEnabled(enabled, enabled, enabled, enabled); }
    void SetButtonStates(int player, int recorder);
    // Enabling and releasing are separate arguments, so a list can be enabled while release stays
    // false, matching the separate unlock argument of ApplyState.
    void SetFileListsEnabled(bool enabled, bool release);
    void UpdateNavigationButtons();
    void SetUSBStatusText(const char* text);
    void ClearPlayList();
    void ClearRecList();
    // Static, as is the sample rate conversion below: the result depends on the argument alone and
    // no form has to exist.
    static QString CalculateTimeString(UWORD seconds);
    static QString GetSampleRateString(ULONG rate);
    // The channel meter that shows a send point; the empty point for none.
    static sMeterPoint GetMeterPoint(const cTouchScreenServices& services, const cAudioSendPoint* sendPoint);
    // The answer to a popup arrives in this later call through the base class, not as a return
    // value where the popup was opened. The popup argument tells which one was answered and can be
    // compared with mFormatPopup.
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    cUSBAudioTouchScreenNetObject* GetNetObject() const { return mUSBNetObject; }
    cStyledPanel* GetMainPanel() const { return mMainPanel; }
    cZEMListboxWidget* GetPlayList() const { return mPlayList; }
    cZEMListboxWidget* GetRecList() const { return mRecList; }
    cZEMListboxWidget* GetCurrentList() const { return mCurrentList; }
    cSwitchWidget* GetReverseButton() const { return mReverseTrackButton; }
    cSwitchWidget* GetForwardButton() const { return mForwardTrackButton; }
    cSwitchWidget* GetStopButton() const { return mStopTrackButton; }
    cSwitchWidget* GetPlayPauseButton() const { return mPlayPauseButton; }
    cSwitchWidget* GetRecordButton() const { return mRecordButton; }
    cSwitchWidget* GetFormatButton() const { return mFormatButton; }
    cTextDisplay* GetFileNameText() const { return mFileNameText; }
    cTextDisplay* GetTimeElapsedText() const { return mTimeElapsedText; }
    cTextDisplay* GetTimeRemainingText() const { return mTimeRemainingText; }
    cTextDisplay* GetTimeRemainingLabel() const { return mTimeRemainingLabel; }
    cTextDisplay* GetSampleRateText() const { return mSampleRateAndBitDepthText; }
    cTextDisplay* GetPausedLabel() const { return mPausedLabel; }
    cTextDisplay* GetArmedLabel() const { return mArmedLabel; }
    cTextDisplay* GetFormattingLabel() const { return mFormattingLabel; }
    // Whether each blinking label's timer runs.
    bool IsPausedLabelBlinking() const;
    bool IsArmedLabelBlinking() const;
    bool IsFormatLabelBlinking() const;
    cTextDisplay* GetFormatPercentLabel() const { return mFormatPercentLabel; }
    cProgressBar* GetFormatProgressBar() const { return mFormattingProgressBar; }
    cListSelectionWidget* GetPlaybackModeCombo() const { return mPlaybackModeCombo; }
    cPopupMessage* GetFormatPopup() const { return mFormatPopup; }
    cZEMSlider* GetSeekSlider() const { return mPlaybackSeekSlider; }
    QString GetStatusText() const { return mStatusText; }
    cPermissionBlockingWidget* GetPermissionOverlay() const { return mPermissionOverlay; }
    // In the getters with this parameter, false selects the left channel and true the right:
    // GetRecordStrip(true) returns mRecordRightStrip. The pointer is null until a strip has been
    // built, and RebuildStrip can replace it, so fetch it again rather than keep it.
    cChannelStripWidget* GetRecordStrip(bool right) const { return right ? mRecordRightStrip : mRecordLeftStrip; }
    cChannelStripWidget* GetPlaybackStrip(bool right) const { return right ? mPlaybackRightStrip : mPlaybackLeftStrip; }
    cMeterWidget* GetRecordMeter(bool right) const { return right ? mRecordSourceRightMeter : mRecordSourceLeftMeter; }
    cMeterWidgetDriverWrapper* GetRecordMeterDriver(bool right) const
    {
        return right ? mRecordRightMeterDriver : mRecordLeftMeterDriver;
    }
    // The meter point each record meter is linked to; type 0 when hidden.
    sMeterPoint GetRecordMeterPoint(bool right) const { return right ? mRightMeterPoint : mLeftMeterPoint; }

public slots:
    void PlaybackModeInitSlot(eUSBAudioPlaybackMode mode);
    void AddFileToPlayList(QString title);
    void AddFileToRecList(QString title);
    void TotalTrackTimeSlot(UWORD seconds);
    void TimeElapsedSlot(UWORD seconds);
    void TimeRemainingSlot(UWORD seconds);
    void SampleRateAndBitDepthSlot(ULONG rate, UWORD bits);
    void PlaybackSeekPosUpdate(float position);
    void SetTrackTitleText(QString text);
    void SetFormatPercentElapsed(UBYTE percent);
    void DiskFull(bool full);
    void UpdateCurrentFileListSlot(eUSBAudioPlaybackFolder folder, UWORD index);
    void PausedLabelTimerTimeout();
    void ArmedLabelTimerTimeout();
    void FormatLabelTimerTimeout();
    // The argument is the receiving end whose source changed, not the new source. The send point
    // has to be obtained from it before GetMeterPoint can be used, and may be absent, which gives
    // the empty point.
    void LeftSendPointHasChanged(cAudioReceivePoint* point);
    void RightSendPointHasChanged(cAudioReceivePoint* point);

private slots:
    void BackButtonPressed();
    void StopButtonPressed();
    void PlayPauseButtonPressed();
    void ForwardButtonPressed();
    void RecordButtonPressed();
    void FormatButtonPressed();
    void SelectedPlayFileChanged();
    void SelectedRecFileChanged();
    void PlaybackSeekSliderReleased();
    void PlaybackSeekSliderMoved();
    void PlaybackModeComboChanged();
    void PlaybackLeftSocketAssignmentChanged();
    void PlaybackRightSocketAssignmentChanged();
    void RecordLeftSocketAssignmentChanged();
    void RecordRightSocketAssignmentChanged();
    void PlaybackAssignPressed();
    void RecordAssignPressed();

private:
    // A reference, not a copy: it is bound in the constructor and cannot be pointed at other
    // services later. It is the first data member, so it is initialised before the others.
    const cTouchScreenServices& mServices;

    void CreateUI();
    void ConnectSignals();
    void CreatePopupMessages();
    void SetupPlaybackDestinationPanel();
    void SetupRecordSourcePanel();
    void LockForCommand(bool release);
    // Takes both lists so that the same steps serve either one with the roles swapped: for a
    // selection in mPlayList the other is mRecList, and the reverse. The folder has to match the
    // list passed first.
    void SelectedFileChanged(cZEMListboxWidget* list, cZEMListboxWidget* other, eUSBAudioPlaybackFolder folder);
    void AddFileToList(cZEMListboxWidget* list, const QString& title);
    // The title cut to fit room pixels, ending in an ellipsis when cut.
    QString Shortened(const QString& title, int room);
    // Works per QChar, which is one UTF-16 unit, so a character outside the basic plane counts as
    // two letters. Adding up single widths also leaves kerning out of the sum.
    int LetterWidth(QChar letter);
    void ClearTexts();
    void CloseFormatQuestionWhenDisabled();
    void SliderOff();
    // The strip is passed as a reference to the member pointer, so the replacement is stored in
    // the form itself. With a plain pointer the member would keep the address of the old strip.
    void RebuildStrip(cChannelStripWidget*& strip, cSocket* socket, QWidget* panel, bool right);
    void RelinkMeter(cMeterWidget* meter, cMeterWidgetDriverWrapper* driver, const sMeterPoint& point);
    static void ToggleVisible(QWidget* widget);

    cUSBAudioFormAdapter* mAdapter = nullptr;
    cUSBAudioTouchScreenNetObject* mUSBNetObject = nullptr;
    cStyledPanel* mMainPanel = nullptr;
    cStyledPanel* mDiskPanel = nullptr;
    cTextDisplay* mFileNameText = nullptr;
    cTextDisplay* mPausedLabel = nullptr;
    cTextDisplay* mArmedLabel = nullptr;
    cSwitchWidget* mReverseTrackButton = nullptr;
    cSwitchWidget* mForwardTrackButton = nullptr;
    cSwitchWidget* mStopTrackButton = nullptr;
    cSwitchWidget* mPlayPauseButton = nullptr;
    cSwitchWidget* mRecordButton = nullptr;
    cZEMSlider* mPlaybackSeekSlider = nullptr;
    cTextDisplay* mTimeElapsedText = nullptr;
    cTextDisplay* mTimeRemainingLabel = nullptr;
    cTextDisplay* mTimeRemainingText = nullptr;
    cTextDisplay* mSampleRateAndBitDepthText = nullptr;
    cListSelectionWidget* mPlaybackModeCombo = nullptr;
    cTabWidget* mFolderTabWidget = nullptr;
    cTabGroup* mFolderTabGroup = nullptr;
    cTextDisplay* mFormattingLabel = nullptr;
    cProgressBar* mFormattingProgressBar = nullptr;
    cTextDisplay* mFormatPercentLabel = nullptr;
    cSwitchWidget* mFormatButton = nullptr;
    cZEMListboxWidget* mPlayList = nullptr;
    cZEMListboxWidget* mRecList = nullptr;
    cZEMListboxWidget* mCurrentList = nullptr;
    cListboxControlDriverWrapper* mPlayListDriver = nullptr;
    cListboxControlDriverWrapper* mRecListDriver = nullptr;
    cListboxControlDriverWrapper* mPlaybackModeComboDriver = nullptr;
    cPopupMessage* mFormatPopup = nullptr;
    QTimer* mPausedLabelTimer = nullptr;
    QTimer* mArmedLabelTimer = nullptr;
    QTimer* mFormatLabelTimer = nullptr;
    bool mTrackSkipped = false;
    bool mReportSelection = true;
    QString mCurrentFileName;
    QString mTotalTimeText;
    UWORD mTotalTrackSeconds = 0;
    int mPlayerState = PLAYER_STOPPED;
    int mRecorderState = RECORDER_IDLE;
    QString mStatusText;
    // The titles' font, measured once; a list update waiting for the event loop.
    std::unique_ptr<QFontMetrics> mTitleMetrics;
    // Keyed by the 16-bit code of the letter. The widths are valid for one font, so they must be
    // dropped if mTitleMetrics is ever made for another.
    QHash<ushort, int> mLetterWidths;
    // One flag per list, so an update waiting for one list does not hide the need to update the
    // other.
    bool mPlayListUpdatePending = false;
    bool mRecListUpdatePending = false;

    cStyledPanel* mRecordSourcePanel = nullptr;
    cStyledPanel* mPlaybackDestinationPanel = nullptr;
    cMeterWidget* mRecordSourceLeftMeter = nullptr;
    cMeterWidget* mRecordSourceRightMeter = nullptr;
    cMeterWidgetDriverWrapper* mRecordLeftMeterDriver = nullptr;
    cMeterWidgetDriverWrapper* mRecordRightMeterDriver = nullptr;
    // The points last linked, kept apart from the meters so that GetRecordMeterPoint can return a
    // copy without asking the widget or its driver.
    sMeterPoint mLeftMeterPoint;
    sMeterPoint mRightMeterPoint;
    cChannelStripWidget* mRecordLeftStrip = nullptr;
    cChannelStripWidget* mRecordRightStrip = nullptr;
    cChannelStripWidget* mPlaybackLeftStrip = nullptr;
    cChannelStripWidget* mPlaybackRightStrip = nullptr;
    // Both entries of each array start as null, so a socket has to be looked up before it is used.
    cSocket* mPlaybackSockets[2] = {};
    cSocket* mRecordSockets[2] = {};
    cPermissionBlockingWidget* mPermissionOverlay = nullptr;
};
