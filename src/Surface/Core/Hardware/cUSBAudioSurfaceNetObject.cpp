/*
 * Turns messages from other objects into requests to the USB audio driver and sends the driver's
 * reports back out to them. It holds the play and record file lists, the chosen track and the
 * playback mode, which survives a restart in a small file. Commands run through Command to the
 * driver; the driver answers later through UpdateStatus, PlaybackFolderSet and the other report
 * methods, which keep what a later subscriber may ask for and then inform. In the list and repeat
 * modes, UpdateStatus itself starts the next track.
 */
#include "Surface/Core/Hardware/cUSBAudioSurfaceNetObject.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/StoredFileNames.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

namespace USBAudioSurface
{
// Stands in while the board has no driver: every request goes nowhere.
iSurfaceUSBAudioDriver& NoDriver()
{
    // Created on first use and shared by every object without a driver, so mDriver is never null
    // and the calls on it need no test.
    static iSurfaceUSBAudioDriver none;
    return none;
}

constexpr char cUnknownModeText[] = "Unknown PlaybackMode. Using PLAY_SINGLE_MODE instead...";
} // namespace USBAudioSurface

cUSBAudioSurfaceNetObject::cUSBAudioSurfaceNetObject(const char* name, iSurfaceUSBAudioDriver* driver)
    : cNetObject(name, eNumberOfParameters, false, false)
    , mDriver(driver ? driver : &USBAudioSurface::NoDriver())
{
    if (!driver)
        KV_TRACE("%s: no USB audio driver - transport requests go nowhere", name);
    ReadPlaybackModeFromFile();
}

cUSBAudioSurfaceNetObject::~cUSBAudioSurfaceNetObject()
{
    Unregister();
}

// --- Commands -------------------------------------------------------------

void cUSBAudioSurfaceNetObject::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= PARAMETER_BASE && method < PARAMETER_BASE + eNumberOfParameters)
        Command(message, UWORD(method - PARAMETER_BASE));
    else
        cNetObject::EntrypointMessage(message);
}

// Works in two passes over the parameter: the first finds the payload length and turns away what
// is not a command, the second reads the payload. A new command needs a case in both.
void cUSBAudioSurfaceNetObject::Command(cKVNetMessage& message, UWORD parameter)
{
    // The payload each command needs; the other parameters only go out.
    UWORD needed = 0;
    switch (parameter)
    {
    case eNewPlaybackMode:
    case eTransport:
        needed = 1;
        break;
    // One byte of folder and two of track number.
    case eSelectTrack:
        needed = 3;
        break;
    case eSeek:
        needed = 4;
        break;
    case eFormatKey:
        break;
    default:
        KV_TRACE("%s: parameter %d is not a command - ignored", GetName(), parameter);
        return;
    }
    if (!message.Covers(0, needed))
    {
        KV_ERR("%s: parameter %d carries %d bytes, needs %d - ignored", GetName(), parameter, message.mLength, needed);
        return;
    }
    cKVNetReader in(message);
    switch (parameter)
    {
    case eNewPlaybackMode:
        PlaybackModeChanged(CheckedMode(in.Byte()));
        break;
    case eTransport:
        TransportCommand(in.Byte());
        break;
    case eSelectTrack:
    {
        // Read into a local first: as two arguments of one call, the byte and the word could be
        // read in either order.
        const UBYTE folder = in.Byte();
        SelectTrack(folder, in.Word());
        break;
    }
    case eSeek:
        mDriver->Seek(in.Long());
        break;
    case eFormatKey:
        mDriver->FormatKey();
        break;
    // Not reached, as the first switch has already returned for other parameters.
    default:
        break;
    }
}

// mPlaying records that playback is wanted, not that it runs; UpdateStatus consults it to decide
// whether a stop leads to another track. Pausing, arming and recording leave it as it was. Whether
// the driver accepted the request is not looked at here.
void cUSBAudioSurfaceNetObject::TransportCommand(UBYTE command)
{
    switch (command)
    {
    case eTransportStop:
        mDriver->Stop();
        mPlaying = false;
        break;
    case eTransportPlay:
        mDriver->Play();
        mPlaying = true;
        break;
    case eTransportPause:
        mDriver->Pause();
        break;
    case eTransportArm:
        mDriver->ArmRecording();
        break;
    case eTransportRecord:
        mDriver->Record();
        break;
    default:
        KV_ERR("Unknown Transport state");
        break;
    }
}

// The track number is an index into the folder's list, in the order AddFileToList filled it. The
// folder is checked first, so that the cast to the folder type further down only sees a known
// value.
void cUSBAudioSurfaceNetObject::SelectTrack(UBYTE folder, UWORD track)
{
    const tFileList* list = List(folder);
    if (!list)
    {
        KV_ERR("%s: unknown folder %d in a track selection - ignored", GetName(), folder);
        return;
    }
    mCurrentTrack = track;
    if (track < list->size())
        mCurrentFile = (*list)[track].mPath;
    else
        KV_ERR("Track Index %d out of bounds", track);
    // In the current folder the file can be requested at once. Otherwise only the folder is
    // requested, and the file follows from PlaybackFolderSet when the driver reports the change,
    // which is why mCurrentFile must be set before this point.
    if (folder == mCurrentFolder)
        GiveCurrentFileToDriver();
    else
        mDriver->SetPlaybackFolder(eUSBAudioPlaybackFolder(folder));
}

void cUSBAudioSurfaceNetObject::GiveCurrentFileToDriver()
{
    // An empty path means that no file has been chosen since the last reset; the driver is then
    // asked for nothing.
    if (mCurrentFile[0] != 0)
        mDriver->SetPlaybackFile(mCurrentFile.data());
}

// --- Reports of the driver ------------------------------------------------

void cUSBAudioSurfaceNetObject::UpdateStatus(eUSBAudioState state)
{
    // A repeated report must stop here: a second eUSBAudioStopped would otherwise advance the list
    // again or restart the track.
    if (state == mState)
        return;
    // Kept before mState is overwritten, because the same new state means different things
    // depending on the one before it.
    const eUSBAudioState previous = mState;
    mState = state;
    const bool listMode = mPlaybackMode == ePlayListMode || mPlaybackMode == eRepeatListMode;
    switch (state)
    {
    case eUSBAudioNoKey:
        ResetFileData(false);
        break;
    case eUSBAudioResettingAfterFormat:
        ResetFileData(true);
        break;
    case eUSBAudioBuildingRecordList:
        SendDiskFullMessage(false);
        break;
    // The file just requested cannot be played, so a running list skips to the one after it.
    case eUSBAudioInvalidFile:
        if (previous == eUSBAudioNoPlaybackFile && mPlaying && listMode)
            AutoSetNextTrack();
        break;
    // Coming from any state but eUSBAudioNoPlaybackFile, this counts as the end of a track: a list
    // mode requests the next file, and repeat-track plays the same one again. Coming from
    // eUSBAudioNoPlaybackFile, a file has just been loaded, so a list mode now starts it. A list
    // thus runs playing, stopped, no file, stopped, playing for each change of track.
    case eUSBAudioStopped:
        if (previous != eUSBAudioNoPlaybackFile)
        {
            if (mPlaying && listMode)
                AutoSetNextTrack();
            else if (mPlaying && mPlaybackMode == eRepeatTrackMode)
                mDriver->Play();
        }
        else if (mPlaying && listMode)
            mDriver->Play();
        break;
    default:
        break;
    }
    SendCurrentAudioState();
    mPreviousState = state;
}

// The track is cleared before PlaybackFileSet, whose message carries it. With keepPlaying, the
// wish to play outlives the reset, as after a format; when the key is gone it is dropped.
void cUSBAudioSurfaceNetObject::ResetFileData(bool keepPlaying)
{
    ClearLocalFileData();
    mCurrentFile.fill(0);
    mCurrentTrack = cNoTrack;
    if (!keepPlaying)
        mPlaying = false;
    PlaybackFileSet(0, 0, 24, 0);
}

// The values are stored as well as sent, so that UpdateNewObject can pack the same message for a
// later subscriber.
void cUSBAudioSurfaceNetObject::PlaybackFileSet(ULONG first, ULONG second, UWORD third, UWORD fourth)
{
    mFileFirst = first;
    mFileSecond = second;
    mFileThird = third;
    mFileFourth = fourth;
    PrepareInform(ePlaybackFile, cPlaybackFileLength);
    PackPlaybackFile();
    InformOtherObjects(mOutMessage);
}

// Completes a track selection in another folder: mCurrentFolder changes only here, on the driver's
// report, and the file chosen by SelectTrack is then requested.
void cUSBAudioSurfaceNetObject::PlaybackFolderSet(eUSBAudioPlaybackFolder folder)
{
    if (!List(folder))
    {
        KV_ERR("%s: the driver set unknown folder %d - ignored", GetName(), int(folder));
        return;
    }
    mCurrentFolder = folder;
    GiveCurrentFileToDriver();
}

// Kept for later subscribers, unlike the position in RecordingUpdate, which is only passed on.
void cUSBAudioSurfaceNetObject::PlaybackUpdate(ULONG position)
{
    mPlaybackPosition = position;
    PrepareInform(ePlaybackPosition, 4);
    mOutMessage.SetDataBufferULONG(0, position);
    InformOtherObjects(mOutMessage);
}

void cUSBAudioSurfaceNetObject::RecordingUpdate(ULONG position)
{
    PrepareInform(eRecordingPosition, 4);
    mOutMessage.SetDataBufferULONG(0, position);
    InformOtherObjects(mOutMessage);
}

void cUSBAudioSurfaceNetObject::RecordingArmed(ULONG first, ULONG sampleRate, const char* name)
{
    mArmedFirst = first;
    mArmedSampleRate = sampleRate;
    // Clearing first makes a null name an empty text. The terminator relies on mArmedName being
    // longer than cArmedNameLength.
    std::memset(mArmedName, 0, sizeof mArmedName);
    if (name)
        std::strncpy(mArmedName, name, cArmedNameLength);
    // Two four-byte values, the name and its terminator: a name of 12 characters gives 12 + 9 = 21
    // bytes.
    PrepareInform(eArmedRecording, UWORD(std::strlen(mArmedName) + 9));
    PackArmedRecording();
    InformOtherObjects(mOutMessage);
}

void cUSBAudioSurfaceNetObject::DiskFull()
{
    KV_NOTIF("Record USB disk full");
    SendDiskFullMessage(true);
}

UBYTE cUSBAudioSurfaceNetObject::FormatProgress(ULONG done, ULONG total)
{
    // Nothing to do is nothing done; more than the whole is the whole.
    if (total == 0)
        return 0;
    // Widened before multiplying: 50,000,000 * 100 is 5,000,000,000, more than 32 bits hold. The
    // division rounds down, so 1 of 3 gives 33, and 3 of 2 gives 150, which the next line limits
    // to 100.
    const unsigned long long percent = static_cast<unsigned long long>(done) * 100u / total;
    return static_cast<UBYTE>(std::min<unsigned long long>(percent, 100u));
}

void cUSBAudioSurfaceNetObject::KeyFormatUpdate(ULONG done, ULONG total)
{
    if (total == 0)
        KV_TRACE("%s: format progress without work to do - sent as 0", GetName());
    InformSubscribersUBYTE(PARAMETER_BASE + eFormatProgress, FormatProgress(done, total));
}

// Appends to the folder's list and announces the display name only; the path stays here for
// requests to the driver. The position in the list becomes the track number that SelectTrack
// expects, so the order of the calls matters. Files beyond cMaxFiles are dropped.
void cUSBAudioSurfaceNetObject::AddFileToList(const char* path, const char* name, eUSBAudioPlaybackFolder folder)
{
    tFileList* list = nullptr;
    UWORD parameter = ePlayListFile;
    if (folder == eUSBAudioPlayFolder)
        list = &mPlayList;
    else if (folder == eUSBAudioRecordFolder)
    {
        list = &mRecordList;
        parameter = eRecordListFile;
    }
    else
    {
        KV_ERR("Unknown folder type.");
        return;
    }
    if (int(list->size()) >= cMaxFiles)
    {
        KV_ERR("%s", folder == eUSBAudioPlayFolder ? "Max Play file count already reached!"
                                                   : "Max Rec file count already reached!");
        return;
    }
    sFileEntry entry;
    CopyText(entry.mPath, path);
    CopyText(entry.mName, name);
    list->push_back(entry);
    InformName(parameter, list->back().mName.data());
}

// --- Other operations -----------------------------------------------------

void cUSBAudioSurfaceNetObject::SendDiskFullMessage(bool full)
{
    // Remembered so that a later subscriber learns of a full disk too; UpdateStatus clears it when
    // the record list is built anew.
    mDiskFull = full;
    InformSubscribersUBYTE(PARAMETER_BASE + eDiskFull, BoolToUBYTE(full));
}

void cUSBAudioSurfaceNetObject::SendCurrentAudioState()
{
    InformSubscribersUBYTE(PARAMETER_BASE + eState, mState);
}

void cUSBAudioSurfaceNetObject::PlaybackModeChanged(eUSBAudioPlaybackMode mode)
{
    mPlaybackMode = CheckedMode(mode);
    WritePlaybackModeToFile();
}

void cUSBAudioSurfaceNetObject::ClearLocalFileData()
{
    mPlayList.clear();
    mRecordList.clear();
}

// Chooses and requests the following file but does not start it; UpdateStatus calls Play once the
// driver reports it loaded.
void cUSBAudioSurfaceNetObject::AutoSetNextTrack()
{
    const tFileList* list = List(mCurrentFolder);
    // With no entry there is no next track to take.
    if (!list || list->empty())
        return;
    const UWORD count = UWORD(list->size());
    // From no track the next one is the first.
    UWORD next = UWORD(mCurrentTrack + 1);
    // With three entries and track 2 current, next is 3. Repeat-list wraps to 0; otherwise the
    // choice stays at 2 and mPlaying is dropped, so the last file is loaded again but not started.
    if (next >= count)
    {
        if (mPlaybackMode == eRepeatListMode)
            next = 0;
        else
        {
            next = UWORD(count - 1);
            mPlaying = false;
        }
    }
    mCurrentTrack = next;
    mCurrentFile = (*list)[next].mPath;
    GiveCurrentFileToDriver();
}

// Leaves a valid mode in mPlaybackMode on every path. A file that cannot be opened is first
// written with single mode and opened again; unusable content is replaced by single mode, so that
// the next start finds a readable file.
void cUSBAudioSurfaceNetObject::ReadPlaybackModeFromFile()
{
    using namespace USBAudioSurface;
    const QString path = cFileLocations::PlaybackModeFilePath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        WriteModeFile(path, ePlaySingleMode);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        {
            KV_ERR("Tried to create file, but still can't open it.");
            mPlaybackMode = ePlaySingleMode;
            return;
        }
    }
    bool number = false;
    // Trimming removes the newline that WriteModeFile adds. toInt also returns 0 for text that is
    // no number, so the flag is needed to tell this from a stored 0.
    const int mode = QString::fromLatin1(file.readLine(16)).trimmed().toInt(&number);
    // Closed before the fallback below replaces the same file.
    file.close();
    if (number && mode >= ePlaySingleMode && mode <= eRepeatListMode)
    {
        mPlaybackMode = eUSBAudioPlaybackMode(mode);
        return;
    }
    KV_ERR("%s", cUnknownModeText);
    mPlaybackMode = ePlaySingleMode;
    WritePlaybackModeToFile();
}

void cUSBAudioSurfaceNetObject::WritePlaybackModeToFile()
{
    WriteModeFile(cFileLocations::PlaybackModeFilePath(), CheckedMode(mPlaybackMode));
}

bool cUSBAudioSurfaceNetObject::WriteModeFile(const QString& path, eUSBAudioPlaybackMode mode) const
{
    // QSaveFile does not create missing folders, so the path is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Written beside the file and renamed over it: a failed write leaves the
    // old mode in place.
    QSaveFile file(path);
    if (!StoredFileNames::OpenToSave(file))
    {
        KV_ERR("Could not open file %s", qPrintable(path));
        return false;
    }
    file.write(QByteArray::number(int(mode)) + '\n');
    // commit also fails if the write before it failed, so this one test covers both.
    if (!file.commit())
    {
        KV_ERR("Could not write file %s", qPrintable(path));
        return false;
    }
    return true;
}

// Takes an int so that a raw message byte can be checked before it becomes a mode. Anything
// outside the range from single to repeat-list becomes single mode.
eUSBAudioPlaybackMode cUSBAudioSurfaceNetObject::CheckedMode(int mode)
{
    if (mode >= ePlaySingleMode && mode <= eRepeatListMode)
        return eUSBAudioPlaybackMode(mode);
    KV_ERR("%s", USBAudioSurface::cUnknownModeText);
    return ePlaySingleMode;
}

// --- Lists and messages ---------------------------------------------------

const cUSBAudioSurfaceNetObject::tFileList* cUSBAudioSurfaceNetObject::List(UBYTE folder) const
{
    // Any folder other than these two gives null, which callers must test before using the list.
    if (folder == eUSBAudioPlayFolder)
        return &mPlayList;
    if (folder == eUSBAudioRecordFolder)
        return &mRecordList;
    return nullptr;
}

int cUSBAudioSurfaceNetObject::GetFileCount(eUSBAudioPlaybackFolder folder) const
{
    const tFileList* list = List(folder);
    return list ? int(list->size()) : 0;
}

const char* cUSBAudioSurfaceNetObject::GetFilePath(eUSBAudioPlaybackFolder folder, int index) const
{
    const tFileList* list = List(folder);
    // A bad folder or index yields an empty text, never null. The pointer leads into the list
    // entry, so it is good only until the list is next changed or cleared.
    return list && index >= 0 && index < int(list->size()) ? (*list)[size_t(index)].mPath.data() : "";
}

const char* cUSBAudioSurfaceNetObject::GetFileName(eUSBAudioPlaybackFolder folder, int index) const
{
    const tFileList* list = List(folder);
    return list && index >= 0 && index < int(list->size()) ? (*list)[size_t(index)].mName.data() : "";
}

void cUSBAudioSurfaceNetObject::CopyText(tFileText& field, const char* text)
{
    // Filling with zeros and copying at most size - 1 characters keeps the field terminated;
    // longer text is cut, and null gives an empty field.
    field.fill(0);
    if (text)
        std::strncpy(field.data(), text, field.size() - 1);
}

// Addresses the one shared mOutMessage to no particular receiver, for InformOtherObjects. Each
// message must be prepared, filled and sent before the next is begun, as the next overwrites it.
void cUSBAudioSurfaceNetObject::PrepareInform(UWORD parameter, UWORD length)
{
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = UWORD(PARAMETER_BASE + parameter);
    mOutMessage.SetLength(length);
}

void cUSBAudioSurfaceNetObject::InformName(UWORD parameter, const char* name)
{
    PrepareInform(parameter, UWORD(std::strlen(name) + 1));
    mOutMessage.SetDataBufferString(0, name);
    InformOtherObjects(mOutMessage);
}

// Shared by the broadcast and the answer to a new subscriber, so both have the same layout. The
// last field starts at 17 and takes two bytes, so cPlaybackFileLength must cover 19.
void cUSBAudioSurfaceNetObject::PackPlaybackFile()
{
    mOutMessage.SetDataBufferULONG(0, mFileFirst);
    mOutMessage.SetDataBufferULONG(4, cSampleRate);
    mOutMessage.SetDataBufferULONG(8, mFileSecond);
    mOutMessage.SetDataBufferUWORD(12, mFileThird);
    mOutMessage.SetDataBufferUWORD(14, mFileFourth);
    mOutMessage.SetDataBufferUBYTE(16, mCurrentFolder);
    mOutMessage.SetDataBufferUWORD(17, mCurrentTrack);
}

void cUSBAudioSurfaceNetObject::PackArmedRecording()
{
    mOutMessage.SetDataBufferULONG(0, mArmedFirst);
    mOutMessage.SetDataBufferULONG(4, mArmedSampleRate);
    mOutMessage.SetDataBufferString(8, mArmedName);
}

// Sends one new subscriber the current value of the parameter it asks for, in the layout the
// broadcasts use.
void cUSBAudioSurfaceNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    // Unlike PrepareInform, this names a single receiver and uses the method that receiver asked
    // to be called with.
    const auto address = [&](UWORD length) {
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        mOutMessage.mSource = GetHandle();
        mOutMessage.mMethod = destinationMethod;
        mOutMessage.SetLength(length);
    };
    const auto sendList = [&](const tFileList& list) {
        // One message per entry, in list order, just as the names were announced when added. An
        // empty list sends nothing.
        for (const sFileEntry& entry : list)
        {
            address(UWORD(std::strlen(entry.mName.data()) + 1));
            mOutMessage.SetDataBufferString(0, entry.mName.data());
            SyscallSendMessage(mOutMessage);
        }
    };
    switch (sourceMethod - PARAMETER_BASE)
    {
    case eState:
        SendUBYTE(connectionId, handle, destinationMethod, mState);
        break;
    case ePlaybackMode:
        SendUBYTE(connectionId, handle, destinationMethod, mPlaybackMode);
        break;
    case ePlayListFile:
        sendList(mPlayList);
        break;
    case eRecordListFile:
        sendList(mRecordList);
        break;
    case ePlaybackFile:
        // In the other states there is no loaded file to describe, so no answer is sent.
        if (mState == eUSBAudioStopped || mState == eUSBAudioPaused || mState == eUSBAudioPlaying)
        {
            address(cPlaybackFileLength);
            PackPlaybackFile();
            SyscallSendMessage(mOutMessage);
        }
        break;
    case ePlaybackPosition:
        address(4);
        mOutMessage.SetDataBufferULONG(0, mPlaybackPosition);
        SyscallSendMessage(mOutMessage);
        break;
    case eArmedRecording:
        // The armed name and rate have meaning only while armed or recording; otherwise the asker
        // gets no message.
        if (mState == eUSBAudioArmed || mState == eUSBAudioRecording)
        {
            address(UWORD(std::strlen(mArmedName) + 9));
            PackArmedRecording();
            SyscallSendMessage(mOutMessage);
        }
        break;
    case eDiskFull:
        SendUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(mDiskFull));
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        break;
    }
}
