#pragma once

// What the USB audio bridge drives of the touch screen's USB audio form: its
// state pages and labels, and the slots that take the surface's lists, times
// and format. The form implements it; the bridge calls it on the GUI thread.

#include "Surface/Protocol/USBAudioProtocol.h"

#include <QString>
#include <QWidget>

class cUSBAudioFormBase : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // One per transport state; unlock: the transport controls and lists may
    // be used again (otherwise they stay as the key press left them).
    virtual void NoKeyState() = 0;
    virtual void KeyIncompatibleState() = 0;
    virtual void CheckingFileSystemState() = 0;
    virtual void InvalidFileSystemState() = 0;
    virtual void BuildingRecFolderState() = 0;
    virtual void BuildingPlayFolderState() = 0;
    virtual void ChangingFolderState() = 0;
    virtual void NoPlaybackFileSetState(bool unlock) = 0;
    virtual void InvalidFileState() = 0;
    virtual void StoppedState(bool unlock) = 0;
    virtual void PausedState(bool unlock) = 0;
    virtual void PlayingState(bool unlock) = 0;
    virtual void RecordArmingState() = 0;
    virtual void RecordingArmedState(bool unlock) = 0;
    virtual void RecordingState(bool unlock) = 0;
    virtual void FormattingState() = 0;
    virtual void ResettingState() = 0;

    virtual void SetTimeRemainingLabelVisible(bool visible) = 0;
    virtual void SetPausedLabelVisible(bool visible) = 0;
    virtual void SetArmedLabelVisible(bool visible) = 0;
    virtual void SetFormatLabelsVisible(bool visible) = 0;

public slots:
    virtual void PlaybackModeInitSlot(eUSBAudioPlaybackMode mode) = 0;
    virtual void AddFileToPlayList(QString name) = 0;
    virtual void AddFileToRecList(QString name) = 0;
    virtual void TotalTrackTimeSlot(UWORD seconds) = 0;
    virtual void TimeElapsedSlot(UWORD seconds) = 0;
    virtual void TimeRemainingSlot(UWORD seconds) = 0;
    virtual void SampleRateAndBitDepthSlot(ULONG sampleRate, UWORD bitDepth) = 0;
    virtual void PlaybackSeekPosUpdate(float position) = 0;
    virtual void SetTrackTitleText(QString title) = 0;
    virtual void SetFormatPercentElapsed(UBYTE percent) = 0;
    virtual void DiskFull(bool full) = 0;
    virtual void UpdateCurrentFileListSlot(eUSBAudioPlaybackFolder folder, UWORD index) = 0;
};
