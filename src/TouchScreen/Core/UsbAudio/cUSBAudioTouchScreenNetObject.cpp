/*
 * Carries the form's key presses to the surface and the surface's reports back, with a small state
 * machine in between. A key operation sends a request and usually notes in mExpectedState where it
 * should lead; mCurrentState moves only when a state report comes back through Report,
 * NewAudioState and ProcessAudioState. ActionTick runs two countdowns: one delays the handling of
 * a newly selected track, the other unlocks the controls if the expected state has not come. A
 * track change during playback spans several reports, so mPlayAfterStop and mSetTrackOnStop
 * remember what the next stopped report has to do.
 */
#include "TouchScreen/Core/UsbAudio/cUSBAudioTouchScreenNetObject.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "TouchScreen/Core/NetObjects/TouchScreenNetObjectLinks.h"
#include "TouchScreen/Core/UsbAudio/cUSBAudioFormBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <algorithm>

cUSBAudioTouchScreenNetObject::cUSBAudioTouchScreenNetObject(cUSBAudioFormBase* form, const char* name,
                                                             const std::string& surfacePrefix)
    : QObject(form)
    , cNetObject(name, USBAudioProtocol::cNumberOfParameters, true, false)
    , mForm(form)
    , mSurfacePrefix(surfacePrefix)
{
    // Qt's queued calls copy their arguments by registered type, and a signal with an unregistered
    // one would not be delivered across threads. The typedef names are registered too, because the
    // signals are declared with them.
    qRegisterMetaType<eUSBAudioState>("eUSBAudioState");
    qRegisterMetaType<eUSBAudioPlaybackMode>("eUSBAudioPlaybackMode");
    qRegisterMetaType<eUSBAudioPlaybackFolder>("eUSBAudioPlaybackFolder");
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<ULONG>("ULONG");
    ConnectSignals();
    CreateStaticAssignments();
}

cUSBAudioTouchScreenNetObject::~cUSBAudioTouchScreenNetObject()
{
    // Deleted on the GUI thread while the message pump runs.
    cSyscallPollLocker dispatch;
    // Done while the lock is held and the object is still whole; once this body ends, the members
    // and the overrides of EntrypointMessage and ActionTick are gone.
    Unregister();
}

void cUSBAudioTouchScreenNetObject::ConnectSignals()
{
    // Without a form only the three connections at the end are made; they lead back to the bridge
    // itself.
    if (mForm)
    {
        connect(this, &cUSBAudioTouchScreenNetObject::PlaybackModeInitSignal, mForm,
                &cUSBAudioFormBase::PlaybackModeInitSlot);
        connect(this, &cUSBAudioTouchScreenNetObject::PlayListItemSignal, mForm, &cUSBAudioFormBase::AddFileToPlayList);
        connect(this, &cUSBAudioTouchScreenNetObject::RecListItemSignal, mForm, &cUSBAudioFormBase::AddFileToRecList);
        connect(this, &cUSBAudioTouchScreenNetObject::TotalTrackTimeSignal, mForm,
                &cUSBAudioFormBase::TotalTrackTimeSlot);
        connect(this, &cUSBAudioTouchScreenNetObject::TimeElapsedSignal, mForm, &cUSBAudioFormBase::TimeElapsedSlot);
        connect(this, &cUSBAudioTouchScreenNetObject::TimeRemainingSignal, mForm,
                &cUSBAudioFormBase::TimeRemainingSlot);
        connect(this, &cUSBAudioTouchScreenNetObject::SampleRateAndBitDepthSignal, mForm,
                &cUSBAudioFormBase::SampleRateAndBitDepthSlot);
        connect(this, &cUSBAudioTouchScreenNetObject::PlaybackPosSignal, mForm,
                &cUSBAudioFormBase::PlaybackSeekPosUpdate);
        connect(this, &cUSBAudioTouchScreenNetObject::ArmedTrackTitleSignal, mForm,
                &cUSBAudioFormBase::SetTrackTitleText);
        connect(this, &cUSBAudioTouchScreenNetObject::FormatPercentElapsedSignal, mForm,
                &cUSBAudioFormBase::SetFormatPercentElapsed);
        connect(this, &cUSBAudioTouchScreenNetObject::DiskFullSignal, mForm, &cUSBAudioFormBase::DiskFull);
        connect(this, &cUSBAudioTouchScreenNetObject::UpdateCurrentFileList, mForm,
                &cUSBAudioFormBase::UpdateCurrentFileListSlot);
    }
    // Sender and receiver are the same object, but Qt's default connection looks at the emitting
    // thread, so an emit from the pump is still queued to the GUI thread. Calling these slots
    // directly from Report or ActionTick would touch the form and the GUI-thread members from the
    // pump.
    connect(this, &cUSBAudioTouchScreenNetObject::NewAudioState, this,
            &cUSBAudioTouchScreenNetObject::ProcessAudioState);
    connect(this, &cUSBAudioTouchScreenNetObject::ProcessSelectedTrack, this,
            &cUSBAudioTouchScreenNetObject::ProcessSelectedTrackSlot);
    connect(this, &cUSBAudioTouchScreenNetObject::ForceUnlockControls, this,
            &cUSBAudioTouchScreenNetObject::ForceUnlockControlsForCurrentAudioState);
}

void cUSBAudioTouchScreenNetObject::CreateStaticAssignments()
{
    const std::string surface = UnitObjectName::Join(mSurfacePrefix, USBAudioProtocol::cName);
    // With no surface name to link to, neither requests nor reports are linked.
    if (surface.empty())
        return;
    // Requests run from the bridge to the surface, under the same parameter number at both ends.
    // This is the link SendRequest relies on: InformOtherObjects passes the message on to whatever
    // is linked here.
    for (UWORD parameter : {USBAudioProtocol::cNewPlaybackMode, USBAudioProtocol::cSelectTrack,
                            USBAudioProtocol::cTransport, USBAudioProtocol::cSeek, USBAudioProtocol::cFormatKey})
        ParameterLink::Make(
            {{ParameterLink::AtMethod(GetName(), USBAudioProtocol::Method(parameter)),
              ParameterLink::AtMethod(surface, USBAudioProtocol::Method(parameter)), false, ParameterLink::cNoSync}},
            ParameterLink::cLink);
    // Reports run the other way, from the surface to the bridge, and arrive in EntrypointMessage.
    for (UWORD parameter :
         {USBAudioProtocol::cPlaybackMode, USBAudioProtocol::cPlayListFile, USBAudioProtocol::cRecordListFile,
          USBAudioProtocol::cPlaybackFile, USBAudioProtocol::cPlaybackPosition, USBAudioProtocol::cArmedRecording,
          USBAudioProtocol::cDiskFull, USBAudioProtocol::cState})
    {
        TouchScreenNetObjectLinks::Link(mSurfacePrefix, USBAudioProtocol::cName, USBAudioProtocol::Method(parameter),
                                        GetName(), USBAudioProtocol::Method(parameter), false, true);
    }
    for (UWORD parameter : {USBAudioProtocol::cRecordingPosition, USBAudioProtocol::cFormatProgress})
        TouchScreenNetObjectLinks::Link(mSurfacePrefix, USBAudioProtocol::cName, USBAudioProtocol::Method(parameter),
                                        GetName(), USBAudioProtocol::Method(parameter), false, false);
}

// ---- Requests ----

void cUSBAudioTouchScreenNetObject::SendRequest(UWORD parameter, const UBYTE* payload, UWORD length)
{
    // The payload may be null when length is 0, as for the format key, since the copy loop then
    // never runs.
    cKVNetMessage message(length);
    message.mConnectionId = 0;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = USBAudioProtocol::Method(parameter);
    for (UWORD i = 0; i < length; ++i)
        message.SetDataBufferUBYTE(i, payload[i]);
    SyscallSendMessage(message);
}

void cUSBAudioTouchScreenNetObject::SendTransport(USBAudioProtocol::eTransportCommand command)
{
    const UBYTE payload[] = {command};
    SendRequest(USBAudioProtocol::cTransport, payload, 1);
}

void cUSBAudioTouchScreenNetObject::SendPlayMessage()
{
    SendTransport(USBAudioProtocol::eTransportPlay);
    // The pending restart is now used up; left set, the next stopped report would start playback
    // again.
    mPlayAfterStop = false;
}

void cUSBAudioTouchScreenNetObject::SendPauseMessage()
{
    SendTransport(USBAudioProtocol::eTransportPause);
}

void cUSBAudioTouchScreenNetObject::SendRecordMessage()
{
    SendTransport(USBAudioProtocol::eTransportRecord);
}

void cUSBAudioTouchScreenNetObject::SendStopMessage()
{
    if (mCurrentState != eUSBAudioStopped)
        SendTransport(USBAudioProtocol::eTransportStop);
}

void cUSBAudioTouchScreenNetObject::SetTrackInBackend(unsigned short index, eUSBAudioPlaybackFolder folder)
{
    // Nothing is selected at start and after a format, so there is no track to ask for.
    if (index == USBAudioProtocol::cNoTrack)
        return;
    // Folder first, then the index with its high byte first: index 300 is sent as 1, 44.
    const UBYTE payload[] = {folder, UBYTE(index >> 8), UBYTE(index & 0xFF)};
    SendRequest(USBAudioProtocol::cSelectTrack, payload, 3);
}

void cUSBAudioTouchScreenNetObject::PlayPauseButtonPressed()
{
    // One key with three meanings, chosen by the last reported state: play when stopped or paused,
    // pause when playing, start recording when armed. In other states the press is ignored and the
    // expected state stays as it was.
    switch (mCurrentState)
    {
    case eUSBAudioStopped:
    case eUSBAudioPaused:
        SendPlayMessage();
        mExpectedState = eUSBAudioPlaying;
        break;
    case eUSBAudioPlaying:
        SendPauseMessage();
        mExpectedState = eUSBAudioPaused;
        break;
    case eUSBAudioArmed:
        SendRecordMessage();
        mExpectedState = eUSBAudioRecording;
        break;
    default:
        break;
    }
}

void cUSBAudioTouchScreenNetObject::StopButtonPressed()
{
    // Set before the stopped report can be handled, so that ProcessAudioState sees the stop as
    // expected and unlocks the controls.
    mExpectedState = eUSBAudioStopped;
    // A stop by key cancels a restart still pending from a skip.
    mPlayAfterStop = false;
    // A track picked during playback without a skip is not loaded at once; this flag makes the
    // next stopped report load it, whatever the playback mode.
    mSetTrackOnStop = true;
    SendStopMessage();
}

void cUSBAudioTouchScreenNetObject::RecordButtonPressed()
{
    // The key toggles arming: a press while armed sends stop, and a press while paused, playing or
    // recording sends nothing.
    switch (mCurrentState)
    {
    case eUSBAudioPaused:
    case eUSBAudioPlaying:
    case eUSBAudioRecording:
        break;
    case eUSBAudioArmed:
        SendTransport(USBAudioProtocol::eTransportStop);
        break;
    default:
        SendTransport(USBAudioProtocol::eTransportArm);
        break;
    }
    mExpectedState = eUSBAudioArmed;
}

void cUSBAudioTouchScreenNetObject::FormatButtonPressed()
{
    // Formatting passes through several states; the controls unlock early only when the surface
    // reports that it has no playback file.
    mExpectedState = eUSBAudioNoPlaybackFile;
    SendRequest(USBAudioProtocol::cFormatKey, nullptr, 0);
}

void cUSBAudioTouchScreenNetObject::SetPlaybackMode(eUSBAudioPlaybackMode mode)
{
    // Kept here as well, because in ePlaySingleMode every stopped report loads a selection that
    // differs from the loaded track.
    mPlaybackMode = mode;
    const UBYTE payload[] = {mode};
    SendRequest(USBAudioProtocol::cNewPlaybackMode, payload, 1);
}

void cUSBAudioTouchScreenNetObject::SelectedItemChanged(unsigned short index, eUSBAudioPlaybackFolder folder, bool skip)
{
    mSelectedIndex = index;
    mSelectedFolder = folder;
    // Already loaded, so no request is needed and no report would follow to unlock the form; it is
    // unlocked directly.
    if (index == mLoadedIndex && folder == mLoadedFolder)
    {
        if (mForm)
            mForm->StoppedState(true);
        return;
    }
    // Only a skip during playback restarts on the new track. Without a skip, playback goes on and
    // the new selection waits for the next stop.
    mPlayAfterStop = skip && mCurrentState == eUSBAudioPlaying;
    if (skip || mCurrentState != eUSBAudioPlaying)
    {
        mExpectedState = mPlayAfterStop ? eUSBAudioPlaying : eUSBAudioStopped;
        // Each new selection restarts the count, so stepping quickly through the list asks only
        // for the last track: picking 3 and then 4 within 20 ticks sends only 4.
        mSelectDelay = cSelectDelayTicks;
    }
}

void cUSBAudioTouchScreenNetObject::PlaybackSeekSliderMoved(float position)
{
    if (mCurrentState != eUSBAudioPaused && mCurrentState != eUSBAudioPlaying)
        return;
    // The argument order matters: std::max returns its first argument when the comparison fails,
    // so a NaN becomes 0 instead of reaching the integer conversion.
    const float clamped = std::min(1.0f, std::max(0.0f, position));
    // The slider's fraction becomes a sample position: 0.25 of a 960000-sample track is 240000,
    // sent high byte first as 0, 3, 169, 128. With no track length known the target is 0.
    const ULONG target = static_cast<ULONG>(clamped * static_cast<float>(mTrackLength.load()));
    const UBYTE payload[] = {UBYTE(target >> 24), UBYTE(target >> 16), UBYTE(target >> 8), UBYTE(target)};
    SendRequest(USBAudioProtocol::cSeek, payload, 4);
}

// ---- Message pump ----

void cUSBAudioTouchScreenNetObject::EntrypointMessage(cKVNetMessage& message)
{
    // Methods outside the USB audio range belong to the base class. cDiskFull is the upper bound,
    // so a parameter numbered above it would not reach the switch below.
    if (message.mMethod < PARAMETER_BASE || message.mMethod > USBAudioProtocol::Method(USBAudioProtocol::cDiskFull))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    switch (message.mMethod - PARAMETER_BASE)
    {
    case USBAudioProtocol::cNewPlaybackMode:
    case USBAudioProtocol::cTransport:
    case USBAudioProtocol::cSelectTrack:
    case USBAudioProtocol::cSeek:
    case USBAudioProtocol::cFormatKey:
        // The form's requests, passed on to the surface.
        InformOtherObjects(message);
        return;
    default:
        Report(message);
        return;
    }
}

void cUSBAudioTouchScreenNetObject::Report(const cKVNetMessage& message)
{
    // Each case reads its fields first and uses them only after the reader has confirmed the
    // length, so a short message changes no member and emits nothing.
    cKVNetReader reader(message);
    switch (message.mMethod - PARAMETER_BASE)
    {
    case USBAudioProtocol::cState:
    {
        const UBYTE state = reader.Byte();
        if (reader.Complete("USB audio state"))
            emit NewAudioState(static_cast<eUSBAudioState>(state));
        return;
    }
    case USBAudioProtocol::cPlaybackMode:
    {
        const UBYTE mode = reader.Byte();
        if (reader.Complete("USB audio playback mode"))
            emit PlaybackModeInitSignal(static_cast<eUSBAudioPlaybackMode>(mode));
        return;
    }
    case USBAudioProtocol::cPlayListFile:
    case USBAudioProtocol::cRecordListFile:
    {
        const QString name = QString::fromLocal8Bit(reader.String());
        if (!reader.Complete("USB audio list entry"))
            return;
        // Both lists share one message layout, and the method alone tells them apart. The count
        // goes up before the signal, so the form's slot finds its entry already counted.
        if (message.mMethod == USBAudioProtocol::Method(USBAudioProtocol::cPlayListFile))
        {
            ++mPlayCount;
            emit PlayListItemSignal(name);
        }
        else
        {
            ++mRecordCount;
            emit RecListItemSignal(name);
        }
        return;
    }
    case USBAudioProtocol::cFormatProgress:
    {
        const UBYTE percent = reader.Byte();
        if (reader.Complete("USB audio format progress"))
            emit FormatPercentElapsedSignal(percent);
        return;
    }
    case USBAudioProtocol::cPlaybackFile:
    {
        // The length is checked up front because this report sets several members that belong
        // together. Complete is called on failure only for its trace.
        if (!reader.Require(USBAudioProtocol::cPlaybackFileLength))
        {
            reader.Complete("USB audio playback file");
            return;
        }
        const ULONG length = reader.Long();
        const ULONG timeBase = reader.Long();
        const ULONG sampleRate = reader.Long();
        const UWORD bitDepth = reader.Word();
        // Skipped so that the folder and index are read from their right place.
        reader.Skip(2);
        const UBYTE folder = reader.Byte();
        const UWORD index = reader.Word();
        // Stored before the signals go out, so a stopped report handled later compares the
        // selection with this track, and seeks and positions use its length and time base.
        mTrackLength = length;
        mPlaybackTimeBase = timeBase;
        mLoadedFolder = folder;
        mLoadedIndex = index;
        // Lengths are in samples: 960000 at a time base of 96000 gives 10 seconds.
        emit TotalTrackTimeSignal(static_cast<UWORD>(Seconds(length, timeBase)));
        emit SampleRateAndBitDepthSignal(sampleRate, bitDepth);
        emit UpdateCurrentFileList(static_cast<eUSBAudioPlaybackFolder>(folder), index);
        return;
    }
    case USBAudioProtocol::cPlaybackPosition:
    {
        const ULONG position = reader.Long();
        if (!reader.Complete("USB audio playback position"))
            return;
        const UWORD elapsed = static_cast<UWORD>(Seconds(position, mPlaybackTimeBase));
        // Positions may come many times a second; the label is updated only when the whole second
        // changes. Recording shares mLastElapsed.
        if (elapsed != mLastElapsed)
        {
            mLastElapsed = elapsed;
            emit TimeElapsedSignal(elapsed);
        }
        // The slider follows every report, not just full seconds: position 240000 of 960000 gives
        // 0.25.
        const ULONG length = mTrackLength;
        emit PlaybackPosSignal(length ? static_cast<float>(position) / static_cast<float>(length) : 0.0f);
        return;
    }
    case USBAudioProtocol::cRecordingPosition:
    {
        const ULONG position = reader.Long();
        if (!reader.Complete("USB audio recording position"))
            return;
        const UWORD elapsed = static_cast<UWORD>(Seconds(position, mRecordingRate));
        // Both time labels count whole seconds, so nothing is sent within the same second. With a
        // capacity of 600, second 45 shows 555 remaining.
        if (elapsed == mLastElapsed)
            return;
        mLastElapsed = elapsed;
        emit TimeElapsedSignal(elapsed);
        // Past the capacity nothing remains (not a wrapped-around count).
        emit TimeRemainingSignal(elapsed < mRecordingCapacity ? UWORD(mRecordingCapacity - elapsed) : UWORD(0));
        return;
    }
    case USBAudioProtocol::cArmedRecording:
    {
        const ULONG capacity = reader.Long();
        const ULONG rate = reader.Long();
        const QString title = QString::fromLocal8Bit(reader.String());
        if (!reader.Complete("USB audio armed recording"))
            return;
        // Kept for the recording positions that follow, which carry only a sample count: 57600000
        // samples at 96000 make a capacity of 600 seconds.
        mRecordingRate = rate;
        mRecordingCapacity = static_cast<UWORD>(Seconds(capacity, rate));
        emit TimeRemainingSignal(mRecordingCapacity);
        emit ArmedTrackTitleSignal(title);
        // The fields read here include no bit depth, so 24 is given.
        emit SampleRateAndBitDepthSignal(rate, 24);
        return;
    }
    case USBAudioProtocol::cDiskFull:
    {
        const bool full = reader.Byte() != 0;
        if (!reader.Complete("USB audio disk full"))
            return;
        // exchange stores the new value and returns the old one, so the form hears only of
        // changes; a first report of "not full" emits nothing.
        if (full != mDiskFull.exchange(full))
            emit DiskFullSignal(full);
        return;
    }
    default:
        return;
    }
}

void cUSBAudioTouchScreenNetObject::ActionTick()
{
    // 0 means idle. If the GUI thread restarts the count between the load and the exchange, the
    // exchange fails and the fresh value stays. The signal goes out only on the step from 1 to 0,
    // so a count of 20 fires once, on the 20th tick.
    UWORD select = mSelectDelay;
    if (select != 0 && mSelectDelay.compare_exchange_strong(select, UWORD(select - 1)) && select == 1)
        emit ProcessSelectedTrack();
    UWORD unlock = mUnlockDelay;
    if (unlock != 0 && mUnlockDelay.compare_exchange_strong(unlock, UWORD(unlock - 1)) && unlock == 1)
        emit ForceUnlockControls();
}

// ---- GUI thread ----

void cUSBAudioTouchScreenNetObject::ProcessSelectedTrackSlot()
{
    // The state may have changed during the delay, so it is judged now and not when the item was
    // picked.
    switch (mCurrentState)
    {
    case eUSBAudioPaused:
        // A paused track is not replaced; the form is only unlocked again.
        if (mForm)
            mForm->PausedState(true);
        break;
    case eUSBAudioPlaying:
        // First half of a skip: stop now, and let the stopped report load the new track and then
        // play it.
        if (mPlayAfterStop)
            SendStopMessage();
        break;
    default:
        SetTrackInBackend(mSelectedIndex, mSelectedFolder);
        break;
    }
}

void cUSBAudioTouchScreenNetObject::ProcessAudioState(eUSBAudioState State)
{
    mCurrentState = State;
    if (!mForm)
    {
        KV_ERR("USB Audio Form is NULL");
        return;
    }
    // Cleared before the state's page is set, so no label from the previous state lingers.
    mForm->SetTimeRemainingLabelVisible(false);
    mForm->SetPausedLabelVisible(false);
    mForm->SetArmedLabelVisible(false);
    mForm->SetFormatLabelsVisible(false);
    // True only when the surface has reached what the last key asked for. After play is pressed, a
    // repeated stopped report keeps the controls locked and the playing report unlocks them.
    const bool unlock = mCurrentState == mExpectedState;
    switch (State)
    {
    case eUSBAudioNoKey:
    case eUSBAudioInvalidFile:
        // Drops a pending restart, so that a later stopped report does not start playback unasked.
        mPlayAfterStop = false;
        break;
    case eUSBAudioStopped:
    {
        // A skip passes here twice: the first stopped report finds the new track not loaded and
        // requests it; a later one finds it loaded and sends play.
        const bool loaded = mSelectedIndex == mLoadedIndex && mSelectedFolder == mLoadedFolder;
        if (loaded && mPlayAfterStop)
            SendPlayMessage();
        else if (!loaded && (mSetTrackOnStop || mPlayAfterStop || mPlaybackMode == ePlaySingleMode))
            SetTrackInBackend(mSelectedIndex, mSelectedFolder);
        break;
    }
    case eUSBAudioFormatting:
        // The lists are filled anew after a format, and without a selection SetTrackInBackend
        // sends nothing.
        mPlayCount = 0;
        mRecordCount = 0;
        mSelectedIndex = USBAudioProtocol::cNoTrack;
        break;
    default:
        break;
    }
    CallFormState(State, unlock);
    // Valid for one stop only, and cleared after the branch above has used it.
    if (State == eUSBAudioStopped)
        mSetTrackOnStop = false;
    // Every report restarts this count; if no other follows within 100 ticks, the controls are
    // unlocked even though the expected state never came.
    mUnlockDelay = cUnlockDelayTicks;
}

// Uses mForm unchecked, so callers must test it first. The state is an int so that cNoState can be
// passed; it matches no case and does nothing.
void cUSBAudioTouchScreenNetObject::CallFormState(int state, bool unlock)
{
    switch (state)
    {
    case eUSBAudioNoKey:
        mForm->NoKeyState();
        break;
    case eUSBAudioKeyIncompatible:
        mForm->KeyIncompatibleState();
        break;
    case eUSBAudioCheckingFileSystem:
        mForm->CheckingFileSystemState();
        break;
    case eUSBAudioInvalidFileSystem:
        mForm->InvalidFileSystemState();
        break;
    case eUSBAudioBuildingRecordList:
        mForm->BuildingRecFolderState();
        break;
    case eUSBAudioBuildingPlayList:
        mForm->BuildingPlayFolderState();
        break;
    case eUSBAudioChangingFolder:
        mForm->ChangingFolderState();
        break;
    case eUSBAudioNoPlaybackFile:
        mForm->NoPlaybackFileSetState(unlock);
        break;
    case eUSBAudioInvalidFile:
        mForm->InvalidFileState();
        break;
    case eUSBAudioStopped:
        mForm->StoppedState(unlock);
        break;
    case eUSBAudioPaused:
        mForm->PausedState(unlock);
        break;
    case eUSBAudioPlaying:
        mForm->PlayingState(unlock);
        break;
    case eUSBAudioArming:
        mForm->RecordArmingState();
        break;
    case eUSBAudioArmed:
        mForm->RecordingArmedState(unlock);
        break;
    case eUSBAudioRecording:
        mForm->RecordingState(unlock);
        break;
    case eUSBAudioFormatting:
        mForm->FormattingState();
        break;
    case eUSBAudioResettingAfterFormat:
        mForm->ResettingState();
        break;
    default:
        break;
    }
}

void cUSBAudioTouchScreenNetObject::ForceUnlockControlsForCurrentAudioState()
{
    if (!mForm)
        return;
    // Just the states whose form operation takes an unlock flag. Busy states such as formatting or
    // building a list are left as they are.
    switch (mCurrentState)
    {
    case eUSBAudioNoPlaybackFile:
    case eUSBAudioStopped:
    case eUSBAudioPaused:
    case eUSBAudioPlaying:
    case eUSBAudioArmed:
    case eUSBAudioRecording:
        CallFormState(mCurrentState, true);
        break;
    default:
        break;
    }
}
