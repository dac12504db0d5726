/*
 * Stores parts of a show in files and sends them back to the live objects on a recall. Most
 * classes here just tell cStatusArchiverRestorer which object and file to use; the metering
 * repeater also turns its status bytes into decimals and back. The IP-controller section runs its
 * own exchange: Archive sends the first request, each answer reaching EntrypointMessage adds a
 * line to mText and triggers the next request, and the last answer writes the file. ActionTick
 * ends an exchange that stalls, and EndArchive is the common exit. Restore checks the whole file
 * before it sends the first name.
 */
#include "cStatusArchiverRestorers.h"

#include "DedodUri/Protocol/MeteringSourcesProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"

#include <QDir>
#include <QList>

#include <algorithm>
#include <string>

// ---------------------------------------------------------------------------
// Status sections

cPEQAttributesArchiverRestorer::cPEQAttributesArchiverRestorer(const char* ownName, const char* objectName)
    : cStatusArchiverRestorer(ownName, "cPEQAttributesArchiverRestorer", objectName, eObjectPlace::eEngine,
                              "PEQAttributes", (std::string(objectName) + ".dat").c_str())
{
}

cAudioClockSourceArchiverRestorer::cAudioClockSourceArchiverRestorer()
    : cStatusArchiverRestorer("Audio Clock Source Archiver Restorer", "cAudioClockSourceArchiverRestorer",
                              "Audio Clock Source", eObjectPlace::eEngine, "AudioClockSource", "AudioClockSource.dat")
{
}

cMeteringSourcesGlobalArchiverRestorer::cMeteringSourcesGlobalArchiverRestorer()
    : cStatusArchiverRestorer("Metering Sources Global Archiver Restorer", "cMeteringSourcesGlobalArchiverRestorer",
                              MeteringSourcesProtocol::cGlobalName, eObjectPlace::eEngine, "MeteringSourcesGlobal",
                              "MeteringSourcesGlobal.dat")
{
}

cBankSwitcherManagerArchiverRestorer::cBankSwitcherManagerArchiverRestorer()
    : cStatusArchiverRestorer("Bank Switcher Manager Archiver Restorer", "cBankSwitcherManagerArchiverRestorer",
                              BankSwitcherManagerProtocol::cName, eObjectPlace::eSurface, "BankSwitcher",
                              "BankSwitcher.dat")
{
}

void cBankSwitcherManagerArchiverRestorer::ResetFreezeInLayers()
{
    if (IsFound())
        SendToFoundObject(cResetFreezeInLayersMethod, nullptr, 0);
}

cMeteringRepeaterArchiverRestorer::cMeteringRepeaterArchiverRestorer()
    : cStatusArchiverRestorer("Metering Repeater Archive Restorer", "cMeteringRepeaterArchiverRestorer",
                              MeteringRepeaterProtocol::cName, eObjectPlace::eSurface, "MeteringRepeater",
                              "MeteringRepeater.dat")
{
}

void cMeteringRepeaterArchiverRestorer::FileMissing()
{
    SendToFoundObject(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, nullptr, 0);
}

// Writes a version line and one line of four decimals, each followed by a comma: the status bytes
// 01 00 05 01 00 FF FF become "1,5,256,65535,". Extra bytes of a longer reply are ignored. On
// false, text is left as it came in.
bool cMeteringRepeaterArchiverRestorer::FormatStatus(const cKVNetMessage& reply, QByteArray& text) const
{
    if (reply.mLength < cStatusLength)
    {
        KV_ERR("Metering repeater status of %d bytes where %d are needed: not stored", int(reply.mLength),
               cStatusLength);
        return false;
    }
    text = QByteArray::number(cSectionStatusFile::cVersion) + '\n';
    // The version byte, then the status words.
    cKVNetReader in(reply);
    text += QByteArray::number(in.Byte()) + ',';
    // offset counts status bytes, not words: 1, 3 and 5 are the places of the three words behind
    // the version byte.
    for (int offset = 1; offset < cStatusLength; offset += 2)
        text += QByteArray::number(in.Word()) + ',';
    text += '\n';
    return true;
}

// The reverse of FormatStatus. status is not touched until the checks have passed, and values
// after the fourth are ignored.
bool cMeteringRepeaterArchiverRestorer::ParseStatus(const QByteArray& text, const QString& fileName,
                                                    std::vector<UBYTE>& status) const
{
    std::vector<int> values;
    if (!cSectionStatusFile::ParseValues(text, fileName, 0xFFFF, values))
        return false;
    if (values.size() < size_t(cValueCount))
    {
        // The parts of the line, the empty one after the last comma included.
        KV_ERR("Datalist is missing Data - number of items = %d", int(values.size()) + 1);
        return false;
    }
    // A word may use all 16 bits, but the version goes into one byte: 256 would be cut to 0 and
    // pass as another version.
    if (values[0] > 0xFF)
    {
        KV_ERR("Metering repeater status version %d in %s: not restored", values[0], qPrintable(fileName));
        return false;
    }
    status.assign(size_t(cStatusLength), 0);
    status[0] = UBYTE(values[0]);
    // Word n fills bytes 2n-1 and 2n, high byte first: 258 (0x0102) as word 3 gives status[5] = 1
    // and status[6] = 2.
    for (int word = 1; word < cValueCount; ++word)
    {
        status[size_t(2 * word - 1)] = UBYTE(values[size_t(word)] >> 8);
        status[size_t(2 * word)] = UBYTE(values[size_t(word)] & 0xFF);
    }
    return true;
}

// ---------------------------------------------------------------------------
// IP-controller sections

cIPCtlrArchiverRestorer::cIPCtlrArchiverRestorer(const char* ownName, const char* holderName, eObjectPlace place,
                                                 const char* fileTag)
    : cArchiverRestorerSeekObjectBase(ownName, holderName, place, true)
    , mFileName(QByteArray(fileTag) + "_IPControllers.dat")
{
}

cIPCtlrArchiverRestorer::~cIPCtlrArchiverRestorer()
{
    // Done here and not left to the base destructor, which runs when the members and overrides of
    // this class are already gone.
    Unregister();
}

// Used on both store and recall, so a name accepted for the file also passes when it is read back.
// An empty name is accepted. Line feeds are refused as control characters; one inside a name would
// split its line and shift the names after it.
bool cIPCtlrArchiverRestorer::IsAcceptableHostName(const QByteArray& name)
{
    if (name.size() > cMaxHostNameLength)
        return false;
    for (char character : name)
    {
        // char may be signed: without the cast, bytes from 0x80 up, as in UTF-8 text, would be
        // negative and be taken for control characters.
        const UBYTE byte = UBYTE(character);
        if (byte < 0x20 || byte == 0x7F)
            return false;
    }
    return true;
}

// Clearing mPulling stops the tick count and makes EntrypointMessage leave later replies to the
// base. The state is settled before ArchiveFailed is called.
void cIPCtlrArchiverRestorer::EndArchive(eSectionFailure failure)
{
    mArchiveDone = true;
    mPulling = false;
    mText.clear();
    if (failure != eSectionFailure::eNone)
        ArchiveFailed(failure);
}

// Returns once the first request is sent; IsArchiveDone then stays false until the last answer or
// a timeout. Without a holder the store ends at once as failed and writes no file.
void cIPCtlrArchiverRestorer::Archive(const QDir& showFolder)
{
    BeginArchive();
    if (!IsFound())
    {
        KV_ERR("Archive called before IPManagerHolder found");
        EndArchive(eSectionFailure::eObjectUnfound);
        SeekAgainIfUnfound();
        return;
    }
    mArchiveDone = false;
    // Kept as a path because the file is written while handling a later message, when the caller's
    // QDir may no longer exist.
    mShowFolder = showFolder.absolutePath();
    mText = QByteArray::number(cFileVersion) + '\n';
    mPulling = true;
    mNameRefused = false;
    mAnswerCount = 0;
    RequestNext();
}

void cIPCtlrArchiverRestorer::RequestNext()
{
    // The running count gives both numbers: 0 to 15 belong to kind 0 and 16 to 31 to kind 1, so
    // count 17 asks for kind 1, index 1.
    const UBYTE request[2] = {UBYTE(mAnswerCount / cManagersPerKind), UBYTE(mAnswerCount % cManagersPerKind)};
    mTicksWaited = 0;
    SendToFoundObject(cGetHostNameMethod, request, 2);
}

void cIPCtlrArchiverRestorer::EntrypointMessage(cKVNetMessage& message)
{
    const bool isAnswer = message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL;
    // Replies from other objects, or outside a store, must not be counted: one too many would
    // shift the names after it by a line.
    if (mPulling && isAnswer && IsFromFoundObject(message))
        ArchiveSettings(message);
    else
        cArchiverRestorerSeekObjectBase::EntrypointMessage(message);
}

// Adds one line per answer, left blank for a refused name, so that the position in the file still
// tells kind and index. A refusal does not stop the exchange: the file is written with the other
// names and the section then reports eStatusRefused.
void cIPCtlrArchiverRestorer::ArchiveSettings(const cKVNetMessage& answer)
{
    QByteArray name;
    if (answer.mMethod == M_REPLY_OK)
    {
        const char* data = reinterpret_cast<const char*>(answer.Data());
        // Without a terminator the search stops at mLength, which is how unterminated text is
        // recognised below. An empty payload is refused the same way, while a single zero byte is
        // a valid empty name.
        const int end = int(std::find(data, data + answer.mLength, '\0') - data);
        name = QByteArray(data, end);
        if (end == answer.mLength || !IsAcceptableHostName(name))
        {
            KV_ERR("IP controller kind %d index %d: host name answered is not printable terminated text - refused",
                   mAnswerCount / cManagersPerKind, mAnswerCount % cManagersPerKind);
            name.clear();
            mNameRefused = true;
        }
    }
    else
    {
        KV_ERR("IP controller kind %d index %d: host name request refused", mAnswerCount / cManagersPerKind,
               mAnswerCount % cManagersPerKind);
        mNameRefused = true;
    }
    mText += name + '\n';
    if (++mAnswerCount < cNames)
    {
        RequestNext();
        return;
    }
    const QByteArray text = mText;
    const sSectionFile file{cFolderName, mFileName.constData(), "Could not create path", "Could not write to file"};
    const bool stored = StoreSectionFile(QDir(mShowFolder), file, text);
    EndArchive(!stored ? eSectionFailure::eNotWritten
                       : (mNameRefused ? eSectionFailure::eStatusRefused : eSectionFailure::eNone));
}

// The wait starts anew with each request. On the 50th tick without an answer the names gathered so
// far are dropped and no file is written.
void cIPCtlrArchiverRestorer::ActionTick()
{
    if (!mPulling || ++mTicksWaited < cAnswerTicks)
        return;
    KV_ERR("%s: \"%s\" did not answer the host name of kind %d index %d within %d ticks: the store fails", GetName(),
           CurrentObjectPath().c_str(), mAnswerCount / cManagersPerKind, mAnswerCount % cManagersPerKind, cAnswerTicks);
    EndArchive(eSectionFailure::eTimedOut);
}

void cIPCtlrArchiverRestorer::Restore(const QDir& showFolder, UBYTE /*showVersion*/)
{
    BeginRestore();
    QByteArray content;
    // A version line and 32 names with their line feeds.
    const qint64 maxBytes = 16 + qint64(cNames) * (cMaxHostNameLength + 2);
    // The limit is 16 + 32 * 257 = 8240 bytes; the 2 added per name leaves room for a carriage
    // return and a line feed.
    const eReadResult result =
        ReadSectionFile(showFolder, cFolderName, mFileName.constData(), maxBytes, "Could not read from file", content);
    if (result == eReadResult::eMissing)
        return;
    if (result != eReadResult::eRead)
    {
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    QList<QByteArray> lines = content.split('\n');
    bool isNumber = false;
    const int version = lines.value(0).trimmed().toInt(&isNumber);
    if (!isNumber || version != cFileVersion)
    {
        KV_ERR("Invalid IP Controller Version");
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    // The writer ends every line with a line feed.
    if (lines.size() != cNames + 2 || !lines.last().isEmpty())
    {
        // Splitting leaves an empty part behind the last line feed, so 33 complete lines give 34
        // parts. A file cut off within its last name has no such part and is refused.
        KV_ERR("%s holds %d lines where %d are needed: not restored", mFileName.constData(), int(lines.size()) - 1,
               cNames + 1);
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    for (int line = 1; line <= cNames; ++line)
    {
        if (lines[line].endsWith('\r'))
            lines[line].chop(1);
        if (!IsAcceptableHostName(lines[line]))
        {
            KV_ERR("%s: host name on line %d is not printable text: not restored", mFileName.constData(), line + 1);
            RestoreFailed(eSectionFailure::eNotRead);
            return;
        }
    }
    // Asked after the file was checked, so a show without this file is no failure even when the
    // holder is unfound.
    if (!IsFound())
    {
        KV_ERR("%s::Seek Failed / Incomplete.", GetName());
        RestoreFailed(eSectionFailure::eObjectUnfound);
        SeekAgainIfUnfound();
        return;
    }
    // lines[0] is the version, so name 17 comes from lines[18] and goes to kind 1, index 1.
    for (int name = 0; name < cNames; ++name)
        PushSettings(UBYTE(name / cManagersPerKind), UBYTE(name % cManagersPerKind), lines[name + 1]);
}

// The closing zero byte counts in the length: "desk" for kind 1, index 3 is sent as 7 bytes. No
// reply is awaited before the next name.
void cIPCtlrArchiverRestorer::PushSettings(UBYTE kind, UBYTE index, const QByteArray& hostName)
{
    QByteArray payload;
    payload += char(kind);
    payload += char(index);
    payload += hostName;
    payload += '\0';
    SendToFoundObject(cSetHostNameMethod, reinterpret_cast<const UBYTE*>(payload.constData()), payload.size());
}
