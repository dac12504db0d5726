/*
 * Holds the on/off preferences in one array, loads them from a versioned text file, saves them and
 * passes changes on to subscribers. Reading is split in two: ReadContents parses a file into
 * sFileContents without touching the preferences, and ApplyContents then takes the values, so
 * damage is found before a value is in force. A set from the network goes through SetPreference,
 * which stores, rewrites the file and relays. mOwnFileRefused ties loading to saving: once the own
 * file was refused, WriteFile has to move it aside before it writes a new one.
 */
#include "Surface/Core/UserFiles/cPreferencesManager.h"

#include "Common/Qt/StoredFileNames.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/EventLog/DiskUtilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <vector>

namespace PreferencesFile
{
using tPreference = cPreferencesManager::ePreference;

// No line of a sound file comes near this; a longer one marks the file damaged.
constexpr int cMaxLineLength = 64;

// The preferences whose lines each version holds, in file order.
const std::vector<tPreference>& LinesOfVersion(int version)
{
    using P = cPreferencesManager;
    static const std::vector<tPreference> version1 = {
        P::AutoPlayNextUSBAudioTrack,
        P::AutoRepeatCurrentUSBAudioTrack,
        P::DisplayAllUSBAudioTracks,
        P::DisplayPlaybackUSBAudioTracks,
        P::DisplayRecordUSBAudioTracks,
        P::FillPEQGraphSeparateCurves,
        P::SyncStripAssignsLayersWithSurface,
        P::SceneStoreConifmration,
        P::SceneAutoUpdate,
        P::SceneAutoIncrement,
        P::SceneMoveCurrentWithEmbedded,
        P::SceneGoOnTouch,
        P::IOConfirmReassign,
        P::IOAssignMode,
        P::IOFullscreen,
        P::IORadioMode,
    };
    // Version 2 puts two more lines among those of version 1, so the same line number can mean
    // another preference: the ninth value line is SceneAutoUpdate in version 1 and
    // SceneDisplayLastRecalled here. These two lists describe files already on disk and must keep
    // their order.
    static const std::vector<tPreference> version2 = {
        P::AutoPlayNextUSBAudioTrack,
        P::AutoRepeatCurrentUSBAudioTrack,
        P::DisplayAllUSBAudioTracks,
        P::DisplayPlaybackUSBAudioTracks,
        P::DisplayRecordUSBAudioTracks,
        P::FillPEQGraphSeparateCurves,
        P::SyncStripAssignsLayersWithSurface,
        P::SceneStoreConifmration,
        P::SceneDisplayLastRecalled,
        P::SceneAutoUpdate,
        P::SceneAutoIncrement,
        P::SceneMoveCurrentWithEmbedded,
        P::SceneGoOnTouch,
        P::SceneDisableSurfaceControls,
        P::IOConfirmReassign,
        P::IOAssignMode,
        P::IOFullscreen,
        P::IORadioMode,
    };
    // The current version follows the enumeration, so value line n is preference n. WriteFile
    // writes the array in that same order and ReadFile's recovery indexes by it; a changed
    // enumeration order would change the meaning of stored files.
    static const std::vector<tPreference> version3 = [] {
        std::vector<tPreference> all;
        for (int preference = 0; preference < cPreferencesManager::cNumberOfPreferences; ++preference)
            all.push_back(tPreference(preference));
        return all;
    }();
    // An empty list is how callers recognise an unknown version.
    static const std::vector<tPreference> none;
    switch (version)
    {
    case 1:
        return version1;
    case 2:
        return version2;
    case cPreferencesManager::cFileVersion:
        return version3;
    default:
        return none;
    }
}

// The next line of stream, at most cMaxLineLength characters; false when the
// stream has no more lines or the line is longer.
bool ReadLine(QTextStream& stream, QString& line)
{
    if (stream.atEnd())
        return false;
    // One character more than allowed is asked for, so that a line that is too long shows itself:
    // 64 characters pass, while a longer line comes back as 65 and is refused.
    line = stream.readLine(cMaxLineLength + 1);
    return line.size() <= cMaxLineLength;
}
} // namespace PreferencesFile

struct cPreferencesManager::sFileContents
{
    // Stays 0, a version without lines, when the file is empty or its first line is too long; such
    // a file is then refused as unknown.
    int mVersion = 0;
    // In file order, as LinesOfVersion gives them.
    std::vector<bool> mValues;
};

bool cPreferencesManager::DefaultOf(ePreference preference)
{
    // The range is tested first, so a value past the end never indexes the table and gives false.
    return preference < cNumberOfPreferences && PreferencesManagerProtocol::cDefaults[preference];
}

cPreferencesManager::cPreferencesManager()
    : cNetObject("Preferences Manager", cNumberOfParameters, false, false)
{
    // The defaults come first because some ways out of here load nothing, and because files of
    // versions 1 and 2 have no line for some preferences, which then keep these values.
    SetDefaults();
    const QString path = cFileLocations::PreferencesFilePath();
    if (!QFileInfo::exists(path))
    {
        WriteFile();
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        KV_ERR("Unable to read preferences file %s", qPrintable(path));
        // The file is there but its contents are unknown, so nothing is written now; the first
        // later WriteFile moves it aside before saving.
        mOwnFileRefused = true;
        return;
    }
    QTextStream stream(&file);
    ReadFile(stream, true);
}

cPreferencesManager::~cPreferencesManager()
{
    // Runs while mPreferences and this class's overrides still exist; both are gone once the base
    // destructor is reached.
    Unregister();
}

void cPreferencesManager::SetDefaults()
{
    for (int preference = 0; preference < cNumberOfPreferences; ++preference)
        mPreferences[preference] = DefaultOf(ePreference(preference));
}

bool cPreferencesManager::ReadContents(QTextStream& stream, sFileContents& contents)
{
    QString line;
    // Text that is not a number converts to 0 and so ends in the refusal below.
    if (PreferencesFile::ReadLine(stream, line))
        contents.mVersion = line.trimmed().toInt() & 0xFF;
    const std::vector<ePreference>& lines = PreferencesFile::LinesOfVersion(contents.mVersion);
    if (lines.empty())
    {
        KV_ERR("Preferences file version %d unknown: refused", contents.mVersion);
        return false;
    }
    contents.mValues.clear();
    // On damage mValues keeps the values read so far, and ReadFile relies on that for the own
    // file. Lines after the last one needed are not read.
    for (size_t index = 0; index < lines.size(); ++index)
    {
        if (!PreferencesFile::ReadLine(stream, line))
        {
            KV_ERR("Preferences file version %d damaged at value line %d of %d: refused", contents.mVersion,
                   int(index) + 1, int(lines.size()));
            return false;
        }
        // Only the exact text "true" sets a preference; other text within the length limit reads
        // as false and does not refuse the file.
        contents.mValues.push_back(line == QLatin1String("true"));
    }
    return true;
}

void cPreferencesManager::ApplyContents(const sFileContents& contents)
{
    // Needs contents for which ReadContents returned true, since only then is there a value for
    // every line of the version. A preference the version has no line for keeps the value it
    // holds, except the recall confirmation below.
    const std::vector<ePreference>& lines = PreferencesFile::LinesOfVersion(contents.mVersion);
    for (size_t index = 0; index < lines.size(); ++index)
    {
        const ePreference preference = lines[index];
        LoadPreference(mPreferences[preference], Method(preference), contents.mValues[index]);
        // Older files hold one confirmation for both store and recall.
        if (preference == SceneStoreConifmration && contents.mVersion < cFileVersion)
            LoadPreference(mPreferences[SceneRecallConifmration], Method(SceneRecallConifmration),
                           mPreferences[SceneStoreConifmration]);
    }
}

bool cPreferencesManager::ReadFile(QTextStream& stream, bool ownFile)
{
    sFileContents contents;
    if (!ReadContents(stream, contents))
    {
        KV_DIAG("Saved preferences file invalid or missing. Resetting.");
        SetDefaults();
        if (ownFile)
        {
            // The file is kept whole beside the new one; in a file of this
            // version, where each line is its own preference, the values
            // read before the damage are kept.
            mOwnFileRefused = true;
            // A version 3 file cut after five value lines gives preferences 0 to 4 from the file
            // and the defaults for the rest. Older versions are left out because their line
            // numbers are not preference numbers.
            if (contents.mVersion == cFileVersion)
                for (size_t index = 0; index < contents.mValues.size(); ++index)
                    mPreferences[index] = contents.mValues[index];
        }
        // Saves what is now held; for the own file the flag set above makes this move the refused
        // file aside first.
        WriteFile();
        return false;
    }
    ApplyContents(contents);
    return true;
}

bool cPreferencesManager::LoadFromShowFile(QTextStream& stream)
{
    sFileContents contents;
    if (!ReadContents(stream, contents))
    {
        KV_ERR("The show's preferences file is refused: the preferences stay as they are");
        return false;
    }
    // Reached only with a complete copy, and subscribers hear just of the values that differ. The
    // write after it puts the show's values into the own file, in the current version whatever
    // version the copy had.
    ApplyContents(contents);
    WriteFile();
    return true;
}

bool cPreferencesManager::WriteFile()
{
    const QString folder = QDir(cFileLocations::PreferencesDirectory()).absolutePath();
    if (!QDir().mkpath(folder))
    {
        KV_ERR("Unable to create path %s", qPrintable(folder));
        return false;
    }
    // When the refused file cannot be moved, nothing is written and the flag stays set, so the
    // next write tries the move again.
    if (mOwnFileRefused && !StoredFileNames::KeepRefusedFile(cFileLocations::PreferencesFilePath(), "Preferences file"))
        return false;
    mOwnFileRefused = false;
    // The current version and all preferences are written each time, so an older file is brought
    // up to date by its first rewrite.
    QByteArray text = QByteArray::number(cFileVersion) + '\n';
    for (bool preference : mPreferences)
        text += preference ? "true\n" : "false\n";
    // Written beside the file and renamed over it: a failure leaves the old file whole.
    const bool written = StoredFileNames::SaveWhole(cFileLocations::PreferencesFilePath(), text);
    if (!written)
        KV_ERR("Error Writing Preferences File");
    SyncFS();
    return written;
}

void cPreferencesManager::EntrypointMessage(cKVNetMessage& message)
{
    // Method 4096 + n sets preference n, so 4099 sets preference 3. The upper bound is the number
    // of preferences, which keeps the array index in range; other methods go to the base class.
    if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + cNumberOfPreferences)
        SetPreference(mPreferences[message.mMethod - PARAMETER_BASE], message);
    else
        cNetObject::EntrypointMessage(message);
}

void cPreferencesManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod >= PARAMETER_BASE && sourceMethod < PARAMETER_BASE + cNumberOfPreferences)
        SendUBYTE(connectionId, handle, destinationMethod, mPreferences[sourceMethod - PARAMETER_BASE] ? 1 : 0);
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

void cPreferencesManager::SetPreference(bool& preference, cKVNetMessage& message)
{
    if (!RequirePayload(message, 1, "Preferences Manager preference"))
        return;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    // The message is relayed below as it came, so a value such as 2 is stopped here instead of
    // being taken as true and passed on.
    if (value > 1)
    {
        KV_ERR("Preferences Manager: value %d for method %d is not 0 or 1 - ignored", int(value), int(message.mMethod));
        return;
    }
    // A set to the value already held ends here, which spares a file rewrite and a message to
    // every subscriber.
    if (preference == (value != 0))
        return;
    preference = value != 0;
    WriteFile();
    InformOtherObjects(message);
}

void cPreferencesManager::LoadPreference(bool& preference, UWORD method, bool value)
{
    if (preference == value)
        return;
    preference = value;
    // Informs but does not write: ApplyContents calls this once per line, and a caller that needs
    // the file saved writes it once at the end.
    InformSubscribersUBYTE(method, value ? 1 : 0);
}

void cPreferencesManager::ControlBlocked() const
{
    // InformEmpty fills the shared mOutMessage, so the lock has to be held before it is called.
    cSyscallPollLocker lock;
    // Telling subscribers changes no preference.
    const_cast<cPreferencesManager*>(this)->InformEmpty(cControlBlockedMethod);
}

void cPreferencesManager::InformEmpty(UWORD method)
{
    // mOutMessage is reused between sends, so the length is set back to 0 to keep an earlier
    // payload from going out. No single receiver is named; source and method tell which parameter
    // is meant.
    mOutMessage.SetLength(0);
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = method;
    InformOtherObjects(mOutMessage);
}
