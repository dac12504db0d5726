/*
 * Runs playback, recording, formatting and folder lists of a USB key by exchanging requests and
 * replies with a board. A user request checks Busy and the state, fills mArgument where needed and
 * leaves one request pending until RequestSent. Status replies go through USBAudioFSM, which reads
 * the outcome, moves mState and reports it to the net object. Name replies drive two folder scans,
 * each asking for entry after entry; the state machine starts the scans and waits for their end.
 * Requests and scans share one request slot.
 */
#include "Surface/Core/Hardware/cSurfaceUSBAudioDriver.h"

#include "KVNet/Core/cTrace.h"
#include "Surface/Core/Hardware/cUSBAudioSurfaceNetObject.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace SurfaceUSBAudioDriverDetail
{
// Five letters of prefix leave three characters for the number, as in QIRVO007.
constexpr char cRecordingPrefix[] = "QIRVO";
constexpr int cRecordingPrefixLength = 5;
// The number of a recording stands in the rest of the 8-character name.
constexpr int cNameCharacters = 8;
// Any of the low five bits rules an entry out: attributes 0x20 pass, 0x21 do not.
constexpr UBYTE cHiddenAttributes = 0x1F;
constexpr UBYTE cDeletedEntry = 0xE5;
constexpr UBYTE cDeletedEntryKanji = 0x05;

ULONG ReadULONG(const UBYTE* bytes, int offset)
{
    ULONG value = 0;
    // Copied rather than read through a cast pointer, because the offset need not be aligned; the
    // bytes are taken in the host's order.
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

SLONG ReadSLONG(const UBYTE* bytes, int offset)
{
    SLONG value = 0;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

bool Within(const UBYTE* bytes, int length, int needed, const char* what)
{
    // A null pointer counts as a reply of 0 bytes, so callers may index the bytes once this
    // returns true.
    if (bytes && length >= needed)
        return true;
    KV_ERR("%s reply of %d bytes is shorter than its %d - refused", what, bytes ? length : 0, needed);
    return false;
}

// Both folders' scans step to the next entry, or end when the entry index
// would pass the last one a request can name.
bool NextEntry(UWORD& index, const char* folder)
{
    // Stepping on from 65535 would wrap the index to 0 and start the folder over without end.
    if (index == 0xFFFF)
    {
        KV_ERR("The %s folder has more entries than can be read - scan ended", folder);
        return false;
    }
    ++index;
    return true;
}
} // namespace SurfaceUSBAudioDriverDetail

// --- Replies ------------------------------------------------------------------

bool sUSBAudioStatusReply::Read(const UBYTE* bytes, int length, sUSBAudioStatusReply& reply)
{
    using namespace SurfaceUSBAudioDriverDetail;
    // This one check covers all the fixed offsets below, so cSize must stay above 42, the highest
    // one read. On false the reply is left untouched.
    if (!Within(bytes, length, cSize, "USB audio status"))
        return false;
    reply.mFormatFirst = ReadULONG(bytes, 0);
    reply.mFormatSecond = ReadULONG(bytes, 4);
    reply.mPlaybackPosition = ReadULONG(bytes, 8);
    reply.mFileFirst = ReadULONG(bytes, 12);
    reply.mFileSecond = ReadULONG(bytes, 16);
    reply.mRecordingPosition = ReadULONG(bytes, 20);
    reply.mArmedValue = ReadULONG(bytes, 24);
    reply.mFileFormat = ReadULONG(bytes, 28);
    reply.mBoardPlaybackFolder = bytes[32];
    reply.mFormatting = bytes[33];
    reply.mPlaybackRunning = bytes[34];
    reply.mRecordingRunning = bytes[35];
    reply.mDiskFull = bytes[36];
    reply.mKeyStatus = bytes[37];
    reply.mFileSystemCheck = bytes[38];
    reply.mRequestCode = bytes[41];
    reply.mRequestStatus = bytes[42];
    return true;
}

bool sUSBAudioRecNameReply::IsEntry() const
{
    // A failed read and the two marker attributes carry no name; the name of such a reply must not
    // be used.
    return mResult != cReadFailed && mAttributes != cNotReady && mAttributes != cEndOfFolder;
}

bool sUSBAudioRecNameReply::Read(const UBYTE* bytes, int length, sUSBAudioRecNameReply& reply)
{
    using namespace SurfaceUSBAudioDriverDetail;
    // Checked in two steps: a marker reply may stop after the result and attributes, and only a
    // real entry must be long enough for the name.
    if (!Within(bytes, length, cMarkerSize, "USB audio name"))
        return false;
    reply.mResult = ReadSLONG(bytes, 0);
    reply.mAttributes = bytes[4];
    // Cleared before the marker test, so that a reply without an entry leaves an empty name and
    // not the previous one.
    std::memset(reply.mName, 0, sizeof reply.mName);
    if (!reply.IsEntry())
        return true;
    if (!Within(bytes, length, cSize, "USB audio name"))
        return false;
    std::memcpy(reply.mName, bytes + cMarkerSize, cNameLength);
    return true;
}

bool sUSBAudioPlaybackNameReply::Read(const UBYTE* bytes, int length, sUSBAudioPlaybackNameReply& reply)
{
    using namespace SurfaceUSBAudioDriverDetail;
    if (!sUSBAudioRecNameReply::Read(bytes, length, reply))
        return false;
    std::memset(reply.mDisplayName, 0, sizeof reply.mDisplayName);
    if (!reply.IsEntry())
        return true;
    if (!Within(bytes, length, cDisplayNameOffset, "USB audio play-folder name"))
        return false;
    // The text ends at its zero, at the end of the reply or at the field's length, whichever comes
    // first. A reply that stops exactly at cDisplayNameOffset is accepted and gives an empty
    // display name.
    const int available = std::min(length - cDisplayNameOffset, cDisplayNameLength);
    const UBYTE* text = bytes + cDisplayNameOffset;
    const UBYTE* end = static_cast<const UBYTE*>(std::memchr(text, 0, size_t(available)));
    std::memcpy(reply.mDisplayName, text, size_t(end ? end - text : available));
    return true;
}

// --- The net object's requests ------------------------------------------------

// What "Surface USB Audio Manager" asks of the driver.
class cSurfaceUSBAudioDriver::cRequests : public iSurfaceUSBAudioDriver
{
public:
    explicit cRequests(cSurfaceUSBAudioDriver& driver)
        : mDriver(driver)
    {
    }
    // The bool results are dropped here, so the net object learns of a refusal only by the state
    // not changing.
    void Play() override { mDriver.Play(); }
    void Pause() override { mDriver.Pause(); }
    void Stop() override { mDriver.Stop(); }
    void Seek(ULONG position) override { mDriver.Seek(position); }
    void ArmRecording() override { mDriver.ArmRecording(); }
    void Record() override { mDriver.Record(); }
    void FormatKey() override { mDriver.FormatKey(); }
    void SetPlaybackFolder(eUSBAudioPlaybackFolder folder) override { mDriver.SetPlaybackFolder(folder); }
    void SetPlaybackFile(const char* path) override { mDriver.SetPlaybackFile(path); }

private:
    cSurfaceUSBAudioDriver& mDriver;
};

cSurfaceUSBAudioDriver::cSurfaceUSBAudioDriver(cUSBManager* manager)
    : cUSBDriverBase(manager)
    , mRequests(std::make_unique<cRequests>(*this))
    , mState(eUSBAudioNoKey)
{
    // The net object is handed a raw pointer to the request adapter, so mRequests has to exist
    // before it.
    mNetObject = std::make_unique<cUSBAudioSurfaceNetObject>(cUSBAudioSurfaceNetObject::cName, mRequests.get());
    // Registered last, when the net object that every state report goes through is in place.
    AddDriver(cPort, cKickInterval);
}

cSurfaceUSBAudioDriver::~cSurfaceUSBAudioDriver()
{
    // Unregistered first, while the net object still exists; that in turn goes before the request
    // adapter it points to.
    RemoveDriver();
    mNetObject.reset();
}

// --- Requests -------------------------------------------------------------------

bool cSurfaceUSBAudioDriver::Busy() const
{
    // Busy ends when the request is sent, not when the board has carried it out; from then on the
    // state checks decide what is accepted.
    return mRequestPending || mPermanentStop;
}

void cSurfaceUSBAudioDriver::Request(eUSBAudioRequest code)
{
    // Replaces whatever is pending, without a check of its own: callers test Busy first where a
    // pending request must survive. The argument is filled before this call, since the request
    // counts as ready from here.
    mRequestCode = code;
    mRequestStatus = eRequestMade;
    mRequestPending = true;
}

void cSurfaceUSBAudioDriver::RequestSent()
{
    // From here on the next status reply overwrites the code and status with the board's own.
    mRequestPending = false;
}

void cSurfaceUSBAudioDriver::SetState(eUSBAudioState state)
{
    // For changes made outside a status reply, which the net object must hear of at once.
    // USBAudioFSM sets mState directly instead and reports once at its end.
    mState = state;
    ReportState();
}

void cSurfaceUSBAudioDriver::ReportState()
{
    mNetObject->UpdateStatus(mState);
}

eUSBAudioState cSurfaceUSBAudioDriver::StoppedOrNoFile() const
{
    // Recording can be armed with or without a playback file, so the state to return to afterwards
    // depends on mFileLoaded.
    return mFileLoaded ? eUSBAudioStopped : eUSBAudioNoPlaybackFile;
}

bool cSurfaceUSBAudioDriver::Play()
{
    if (Busy())
    {
        KV_TRACE("Cannot play. Command %d already requested.", mRequestCode);
        return false;
    }
    if (mState != eUSBAudioStopped && mState != eUSBAudioPaused)
    {
        KV_TRACE("Cannot start play during state %d", mState);
        return false;
    }
    // Starts from stopped and resumes from paused with the same request. The state stays as it is
    // until a status reply reports success.
    Request(eUSBAudioRequestPlay);
    return true;
}

bool cSurfaceUSBAudioDriver::Pause()
{
    if (Busy())
    {
        KV_TRACE("Cannot pause. Command %d already requested.", mRequestCode);
        return false;
    }
    if (mState != eUSBAudioPlaying)
    {
        KV_TRACE("Cannot pause play during state %d", mState);
        return false;
    }
    Request(eUSBAudioRequestPause);
    return true;
}

bool cSurfaceUSBAudioDriver::Stop()
{
    if (Busy())
    {
        KV_TRACE("Cannot stop. Command %d already requested.", mRequestCode);
        return false;
    }
    // The request depends on what is running: playback and recording are stopped by different
    // codes, and the state follows with the board's reply.
    switch (mState)
    {
    case eUSBAudioPaused:
    case eUSBAudioPlaying:
        Request(eUSBAudioRequestStopPlayback);
        return true;
    case eUSBAudioRecording:
        Request(eUSBAudioRequestStopRecording);
        return true;
    case eUSBAudioArmed:
        SetState(eUSBAudioStopped);
        return true;
    default:
        KV_TRACE("Cannot stop play during state %d", mState);
        return false;
    }
}

bool cSurfaceUSBAudioDriver::Seek(ULONG position)
{
    if (Busy())
    {
        KV_TRACE("Cannot seek. Command %d already requested.", mRequestCode);
        return false;
    }
    if (mState != eUSBAudioPaused && mState != eUSBAudioPlaying)
    {
        KV_TRACE("Cannot seek during state %d", mState);
        return false;
    }
    // Written only after the checks, because mArgument is shared and may still belong to a request
    // waiting to be sent.
    mArgument.mPosition = position;
    Request(eUSBAudioRequestSeek);
    return true;
}

bool cSurfaceUSBAudioDriver::ArmRecording()
{
    if (Busy())
    {
        KV_TRACE("Cannot arm recording. Command %d already requested.", mRequestCode);
        return false;
    }
    if (mState != eUSBAudioNoPlaybackFile && mState != eUSBAudioStopped)
    {
        KV_TRACE("Cannot arm recording during state %d", mState);
        return false;
    }
    // Set when the folder reaches its file limit or the board reports a full disk, and cleared
    // when the recordings folder is scanned again.
    if (mRecordFolderFull)
    {
        KV_TRACE("Cannot arm recording. Recordings folder is full.");
        return false;
    }
    // The next name must keep its three digits to fit its 13 bytes.
    const int number = mHighestRecording + 1;
    if (number > cMaxRecordingNumber)
    {
        KV_ERR("Cannot arm recording. Recording number %d does not fit the file name.", number);
        return false;
    }
    // With 41 as the highest number found this gives QIRVO042.WAV, 12 characters and the
    // terminator. The number itself is counted up only when the recording has ended, so arming
    // again without recording reuses the name.
    std::snprintf(mArgument.mName, sizeof mArgument.mName, "QIRVO%03d.WAV", number);
    Request(eUSBAudioRequestArm);
    // Entered before the board answers, so further requests are refused by state even after this
    // one has been sent.
    SetState(eUSBAudioArming);
    return true;
}

bool cSurfaceUSBAudioDriver::Record()
{
    if (Busy())
    {
        KV_TRACE("Cannot record. Command %d already requested.", mRequestCode);
        return false;
    }
    if (mState != eUSBAudioArmed)
    {
        KV_TRACE("Cannot start recording during state %d", mState);
        return false;
    }
    // The name was settled when arming, so no argument is needed; the state moves to recording on
    // success.
    Request(eUSBAudioRequestRecord);
    return true;
}

bool cSurfaceUSBAudioDriver::FormatKey()
{
    if (Busy())
    {
        KV_TRACE("Cannot format. Command %d already requested.", mRequestCode);
        return false;
    }
    // Formatting is possible on a key that cannot be used as it is, or on a usable one that is
    // neither playing, recording nor being scanned.
    if (mState != eUSBAudioKeyIncompatible && mState != eUSBAudioInvalidFileSystem &&
        mState != eUSBAudioNoPlaybackFile && mState != eUSBAudioStopped)
    {
        KV_TRACE("Cannot format during state %d", mState);
        return false;
    }
    Request(eUSBAudioRequestFormat);
    SetState(eUSBAudioFormatting);
    return true;
}

bool cSurfaceUSBAudioDriver::SetPlaybackFolder(eUSBAudioPlaybackFolder folder)
{
    if (Busy())
    {
        KV_TRACE("Cannot change folder. Command %d already requested.", mRequestCode);
        return false;
    }
    if (folder != eUSBAudioPlayFolder && folder != eUSBAudioRecordFolder)
    {
        KV_TRACE("%d is not a valid playback folder.", folder);
        return false;
    }
    switch (mState)
    {
    // The building states are let through because USBAudioFSM itself calls this at the end of the
    // recordings scan, to bring the board to the play folder.
    case eUSBAudioBuildingRecordList:
    case eUSBAudioBuildingPlayList:
    case eUSBAudioNoPlaybackFile:
    case eUSBAudioInvalidFile:
    case eUSBAudioStopped:
        break;
    default:
        KV_TRACE("Cannot change folder during state %d", mState);
        return false;
    }
    mArgument.mFolder = folder;
    Request(eUSBAudioRequestSetFolder);
    SetState(eUSBAudioChangingFolder);
    return true;
}

bool cSurfaceUSBAudioDriver::SetPlaybackFile(const char* name)
{
    if (Busy())
    {
        KV_TRACE("Cannot set playback file. Command %d already requested.", mRequestCode);
        return false;
    }
    if (mState != eUSBAudioNoPlaybackFile && mState != eUSBAudioInvalidFile && mState != eUSBAudioStopped)
    {
        KV_TRACE("Cannot set file during state %d", mState);
        return false;
    }
    if (!name)
    {
        KV_ERR("Cannot set playback file without a name - refused");
        return false;
    }
    // The old file is given up before the new one is confirmed, so a failed load does not leave it
    // counted as loaded.
    if (mState != eUSBAudioNoPlaybackFile)
    {
        mFileLoaded = false;
        SetState(eUSBAudioNoPlaybackFile);
    }
    // Clearing first and copying one byte less than the field keeps the name terminated; a longer
    // name is cut.
    std::memset(mArgument.mName, 0, sizeof mArgument.mName);
    std::strncpy(mArgument.mName, name, sizeof mArgument.mName - 1);
    Request(eUSBAudioRequestSetFile);
    return true;
}

void cSurfaceUSBAudioDriver::ForcePermanentStop()
{
    if (mPermanentStop)
        return;
    // Makes Busy true for good, which refuses the user requests; the name readers test the flag
    // themselves. The stop below therefore goes straight to Request and replaces anything still
    // pending. A second call does nothing.
    mPermanentStop = true;
    if (mState == eUSBAudioPaused || mState == eUSBAudioPlaying)
        Request(eUSBAudioRequestStopPlayback);
    else if (mState == eUSBAudioRecording)
        Request(eUSBAudioRequestStopRecording);
}

void cSurfaceUSBAudioDriver::PlayReadName(UWORD index)
{
    if (mPermanentStop)
    {
        KV_TRACE("PlayReadName. Stopped for good - refused");
        return;
    }
    // Unlike the user requests, a name read is not refused while another command is pending: it is
    // traced and replaces that command.
    if (mRequestPending)
        KV_TRACE("PlayReadName. Command %d already requested.", mRequestCode);
    mArgument.mIndex = index;
    Request(eUSBAudioRequestPlayReadName);
}

void cSurfaceUSBAudioDriver::RecReadName(UWORD index)
{
    if (mPermanentStop)
    {
        KV_TRACE("RecReadName. Stopped for good - refused");
        return;
    }
    if (mRequestPending)
        KV_TRACE("RecReadName. Command %d already requested.", mRequestCode);
    mArgument.mIndex = index;
    Request(eUSBAudioRequestRecReadName);
}

bool cSurfaceUSBAudioDriver::ValidWavFile(const char* name, UBYTE attributes)
{
    using namespace SurfaceUSBAudioDriverDetail;
    // The name is in directory form, padded to 8 characters with the extension following and no
    // dot, as in QIRVO007WAV. It must have at least 11 readable bytes, and the extension is
    // compared in capitals only.
    if (!name || (attributes & cHiddenAttributes) != 0)
        return false;
    // Where char is signed, 0xE5 would read as a negative number and never match the marker
    // without this conversion.
    const UBYTE first = UBYTE(name[0]);
    if (first == cDeletedEntryKanji || first == cDeletedEntry)
        return false;
    return std::memcmp(name + cNameCharacters, "WAV", 3) == 0;
}

// --- Status replies ---------------------------------------------------------------

bool cSurfaceUSBAudioDriver::USBAudioFSM(const UBYTE* bytes, int length)
{
    sUSBAudioStatusReply reply;
    if (!sUSBAudioStatusReply::Read(bytes, length, reply))
        return false;
    // A reply that is too short never gets here, so it changes neither the state nor the request.
    USBAudioFSM(reply);
    return true;
}

void cSurfaceUSBAudioDriver::USBAudioFSM(const sUSBAudioStatusReply& reply)
{
    // A key taken out drops everything, except while the key resets after a
    // format, which waits for it to come back.
    if (reply.mKeyStatus == 0)
    {
        if (mState != eUSBAudioNoKey && mState != eUSBAudioResettingAfterFormat)
        {
            // A request made for the removed key must not be sent to the next one, so the slot is
            // emptied together with the state.
            mRequestPending = false;
            mState = eUSBAudioNoKey;
            mRequestCode = eUSBAudioRequestNone;
            mRequestStatus = eRequestIdle;
        }
        ReportState();
        return;
    }

    // While a request waits to be sent, the board still reports on an earlier one; taking that
    // over would pass its result off as the answer to the new request.
    if (!mRequestPending)
    {
        mRequestCode = reply.mRequestCode;
        mRequestStatus = reply.mRequestStatus;
    }
    // Finished covers success and failure, for the states that must stop waiting either way.
    const bool finished = !mRequestPending && (mRequestStatus == eRequestFailed || mRequestStatus == eRequestSucceeded);
    const bool succeeded = !mRequestPending && mRequestStatus == eRequestSucceeded;

    switch (mState)
    {
    case eUSBAudioNoKey:
        if (reply.mKeyStatus == 2)
            mState = eUSBAudioCheckingFileSystem;
        else if (reply.mKeyStatus == 1)
            mState = eUSBAudioKeyIncompatible;
        break;
    case eUSBAudioCheckingFileSystem:
        if (reply.mFileSystemCheck == 2 || reply.mFileSystemCheck == 3)
        {
            // A key (back) in place: both folders are read afresh.
            mRecScan = eScanStart;
            mPlayScan = eScanStart;
            mState = eUSBAudioBuildingRecordList;
        }
        else if (reply.mFileSystemCheck == 1)
            mState = eUSBAudioInvalidFileSystem;
        break;
    case eUSBAudioBuildingRecordList:
        // A scan that is still reading matches neither branch: the state waits while the name
        // replies carry it forward. A failed read sets the scan back to its start, so the next
        // status begins again with fresh counts.
        if (mRecScan == eScanStart)
        {
            mRecCount = 0;
            mRecordFolderFull = false;
            mHighestRecording = 0;
            mRecIndex = 0;
            RecReadName(0);
            mRecScan = eScanReading;
        }
        else if (mRecScan == eScanDone)
        {
            if (reply.mDiskFull)
            {
                mRecordFolderFull = true;
                mNetObject->DiskFull();
            }
            // The play list may only be read once the board is on the play folder; otherwise the
            // folder is changed first.
            if (reply.mBoardPlaybackFolder == eUSBAudioPlayFolder)
            {
                mState = eUSBAudioBuildingPlayList;
                mNetObject->PlaybackFolderSet(eUSBAudioPlaybackFolder(mCurrentFolder));
            }
            else
            {
                SetPlaybackFolder(eUSBAudioPlayFolder);
                mState = eUSBAudioChangingFolder;
            }
        }
        break;
    case eUSBAudioBuildingPlayList:
        if (mPlayScan == eScanStart)
        {
            mPlayIndex = 0;
            mPlayCount = 0;
            PlayReadName(0);
            mPlayScan = eScanReading;
        }
        else if (mPlayScan == eScanDone)
        {
            // Both lists are complete, but no file has been chosen yet.
            mState = eUSBAudioNoPlaybackFile;
            mFileLoaded = false;
        }
        break;
    case eUSBAudioChangingFolder:
        // A failed request ends the wait too, because the folder the board reports counts, not the
        // one asked for.
        if (finished && mRequestCode == eUSBAudioRequestSetFolder)
        {
            const UBYTE folder = reply.mBoardPlaybackFolder;
            if (folder != eUSBAudioPlayFolder && folder != eUSBAudioRecordFolder)
            {
                KV_ERR("The board reports playback folder %d, which does not exist - ignored", folder);
                // Leaves the switch only: the state is still reported below and the next status is
                // examined again.
                break;
            }
            mCurrentFolder = folder;
            // Once the play scan is done, a change of folder needs no new list; before that the
            // scan still has to run or finish.
            if (mPlayScan == eScanDone)
            {
                mState = eUSBAudioNoPlaybackFile;
                mFileLoaded = false;
            }
            else
                mState = eUSBAudioBuildingPlayList;
            mNetObject->PlaybackFolderSet(eUSBAudioPlaybackFolder(folder));
        }
        break;
    case eUSBAudioNoPlaybackFile:
    case eUSBAudioInvalidFile:
        // Both states share this case, so a success that follows a reply without one still loads
        // the file.
        if (mRequestCode == eUSBAudioRequestSetFile)
        {
            if (succeeded)
            {
                mState = eUSBAudioStopped;
                mFileLoaded = true;
                // The format word is handed over in halves, low one first: 0x00020010 becomes
                // 0x0010 and 0x0002.
                mNetObject->PlaybackFileSet(reply.mFileFirst, reply.mFileSecond, UWORD(reply.mFileFormat & 0xFFFF),
                                            UWORD(reply.mFileFormat >> 16));
            }
            else
                mState = eUSBAudioInvalidFile;
        }
        break;
    case eUSBAudioStopped:
        if (succeeded && mRequestCode == eUSBAudioRequestPlay)
            mState = eUSBAudioPlaying;
        break;
    case eUSBAudioPaused:
        // A success is matched to its request, resume or stop. Without one, playback that the
        // board no longer runs counts as stopped.
        if (succeeded)
        {
            if (mRequestCode == eUSBAudioRequestPlay)
                mState = eUSBAudioPlaying;
            else if (mRequestCode == eUSBAudioRequestStopPlayback)
                mState = eUSBAudioStopped;
            mNetObject->PlaybackUpdate(reply.mPlaybackPosition);
        }
        else if (!reply.mPlaybackRunning)
        {
            mState = eUSBAudioStopped;
            mNetObject->PlaybackUpdate(reply.mPlaybackPosition);
        }
        break;
    case eUSBAudioPlaying:
        if (succeeded)
        {
            if (mRequestCode == eUSBAudioRequestPause)
                mState = eUSBAudioPaused;
            else if (mRequestCode == eUSBAudioRequestStopPlayback)
                mState = eUSBAudioStopped;
        }
        else if (!reply.mPlaybackRunning)
            mState = eUSBAudioStopped;
        mNetObject->PlaybackUpdate(reply.mPlaybackPosition);
        break;
    case eUSBAudioArming:
        if (succeeded && mRequestCode == eUSBAudioRequestArm)
        {
            mState = eUSBAudioArmed;
            // The user requests are refused while arming, so mArgument still holds the name. It is
            // kept apart because later requests reuse mArgument, while the name is needed again
            // when the recording ends.
            std::memcpy(mArmedName, mArgument.mName, sizeof mArmedName);
            mNetObject->RecordingArmed(reply.mArmedValue, cRecordingSampleRate, mArmedName);
        }
        else if (reply.mDiskFull)
        {
            // No room to arm: back to where arming started, and the flag refuses further attempts.
            mState = StoppedOrNoFile();
            mRecordFolderFull = true;
            mNetObject->DiskFull();
        }
        break;
    case eUSBAudioArmed:
        if (succeeded && mRequestCode == eUSBAudioRequestRecord)
            mState = eUSBAudioRecording;
        else if (succeeded && mRequestCode == eUSBAudioRequestStopRecording)
            mState = StoppedOrNoFile();
        break;
    case eUSBAudioRecording:
        // The end is taken from the board's running flag and not from a request's result, so a
        // requested stop and a recording that ends by itself are treated alike.
        if (!reply.mRecordingRunning)
        {
            mState = StoppedOrNoFile();
            // Catches up with the armed name: after QIRVO008 the highest number is 8 and the next
            // name takes 009. The new file is added to the list without another scan.
            ++mHighestRecording;
            ++mRecCount;
            mNetObject->AddFileToList(mArmedName, mArmedName, eUSBAudioRecordFolder);
            if (mRecCount >= cMaxFolderFiles)
            {
                mRecordFolderFull = true;
                mNetObject->DiskFull();
            }
        }
        mNetObject->RecordingUpdate(reply.mRecordingPosition);
        break;
    case eUSBAudioFormatting:
        // A failed format leaves the key incompatible, from where it can be formatted again.
        // Progress is passed on only while no result is in.
        if (finished)
            mState = succeeded ? eUSBAudioResettingAfterFormat : eUSBAudioKeyIncompatible;
        else if (reply.mFormatting)
            mNetObject->KeyFormatUpdate(reply.mFormatFirst, reply.mFormatSecond);
        break;
    case eUSBAudioResettingAfterFormat:
        // Once formatting is over the key is treated like a newly inserted one: the file system is
        // checked and both folders are read afresh.
        if (!reply.mFormatting)
        {
            if (reply.mKeyStatus == 2)
                mState = eUSBAudioCheckingFileSystem;
            else if (reply.mKeyStatus == 1)
                mState = eUSBAudioKeyIncompatible;
        }
        break;
    case eUSBAudioKeyIncompatible:
    case eUSBAudioInvalidFileSystem:
    default:
        break;
    }
    ReportState();
}

// --- Name replies -------------------------------------------------------------------

bool cSurfaceUSBAudioDriver::RecFileNameReceived(const UBYTE* bytes, int length)
{
    sUSBAudioRecNameReply reply;
    if (!sUSBAudioRecNameReply::Read(bytes, length, reply))
        return false;
    RecFileNameReceived(reply);
    return true;
}

bool cSurfaceUSBAudioDriver::PlaybackFileNameReceived(const UBYTE* bytes, int length)
{
    sUSBAudioPlaybackNameReply reply;
    if (!sUSBAudioPlaybackNameReply::Read(bytes, length, reply))
        return false;
    PlaybackFileNameReceived(reply);
    return true;
}

void cSurfaceUSBAudioDriver::RaiseRecordingNumber(const char* name)
{
    using namespace SurfaceUSBAudioDriverDetail;
    // Files with other names do not affect the numbering.
    if (std::strncmp(name, cRecordingPrefix, cRecordingPrefixLength) != 0)
        return;
    // Only the digits within the 8-character name count: at most three.
    int number = 0;
    // QIRVO042WAV gives 0, 4, then 42; counting stops at the first character that is not a digit,
    // and no digits at all give 0.
    for (int i = cRecordingPrefixLength; i < cNameCharacters && name[i] >= '0' && name[i] <= '9'; ++i)
        number = number * 10 + (name[i] - '0');
    // The number only rises, because the folder need not list its recordings in order.
    if (number > mHighestRecording)
        mHighestRecording = UWORD(number);
}

void cSurfaceUSBAudioDriver::RecFileNameReceived(const sUSBAudioRecNameReply& reply)
{
    using namespace SurfaceUSBAudioDriverDetail;
    if (reply.mResult == sUSBAudioRecNameReply::cReadFailed)
    {
        // The next status reply restarts the scan from entry 0.
        mRecScan = eScanStart;
        return;
    }
    if (reply.mAttributes == sUSBAudioRecNameReply::cEndOfFolder)
    {
        mRecScan = eScanDone;
        return;
    }
    // For a reply marked not ready the index stays, and the same entry is asked for again below.
    if (reply.mAttributes != sUSBAudioRecNameReply::cNotReady)
    {
        if (ValidWavFile(reply.mName, reply.mAttributes))
        {
            ++mRecCount;
            mNetObject->AddFileToList(reply.mName, reply.mName, eUSBAudioRecordFolder);
            // Returning before the number is raised does no harm, since a full folder refuses
            // arming anyway.
            if (mRecCount >= cMaxFolderFiles)
            {
                mRecordFolderFull = true;
                mRecScan = eScanDone;
                mNetObject->DiskFull();
                return;
            }
            RaiseRecordingNumber(reply.mName);
        }
        // Rejected entries are stepped over as well: mRecIndex counts folder entries, mRecCount
        // only the accepted files.
        if (!NextEntry(mRecIndex, "recordings"))
        {
            mRecScan = eScanDone;
            return;
        }
    }
    RecReadName(mRecIndex);
}

void cSurfaceUSBAudioDriver::PlaybackFileNameReceived(const sUSBAudioPlaybackNameReply& reply)
{
    using namespace SurfaceUSBAudioDriverDetail;
    if (reply.mResult == sUSBAudioRecNameReply::cReadFailed)
    {
        mPlayScan = eScanStart;
        return;
    }
    if (reply.mAttributes == sUSBAudioRecNameReply::cEndOfFolder)
    {
        mPlayScan = eScanDone;
        return;
    }
    if (reply.mAttributes != sUSBAudioRecNameReply::cNotReady)
    {
        if (ValidWavFile(reply.mName, reply.mAttributes))
        {
            ++mPlayCount;
            // The play folder has a display name beside the short one; for recordings the short
            // name serves as both.
            mNetObject->AddFileToList(reply.mName, reply.mDisplayName, eUSBAudioPlaybackFolder(mCurrentFolder));
            // Reaching the limit just ends the list here; the full flag and DiskFull concern the
            // recordings folder.
            if (mPlayCount >= cMaxFolderFiles)
            {
                mPlayScan = eScanDone;
                return;
            }
        }
        if (!NextEntry(mPlayIndex, "play"))
        {
            mPlayScan = eScanDone;
            return;
        }
    }
    // Each reply asks for the next one, so the scan runs on without the state machine until it is
    // marked done or set back to its start.
    PlayReadName(mPlayIndex);
}
