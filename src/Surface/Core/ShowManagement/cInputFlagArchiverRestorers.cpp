/*
 * Mirrors one boolean per input channel from the engine and saves the set as lines of text. Link
 * messages fill the flags through EntrypointMessage, Archive writes them out, and Restore checks
 * the file's version and line count before it changes a flag and informs the subscribers. The
 * shared base does all of this; the two derived sections supply a layout and their own way of
 * linking, one to a single engine object, the other to one object per channel.
 */
#include "Surface/Core/ShowManagement/cInputFlagArchiverRestorers.h"

#include "DedodUri/Protocol/PreampOptionProtocol.h"
#include "DedodUri/Protocol/ProcessingOrderingProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

#include <QByteArray>
#include <QDir>
#include <QList>

#include <cstdio>

namespace InputFlagArchiverRestorerFiles
{
// The base class keeps a reference to its layout, not a copy, so these need static storage to
// outlive the sections.
const cInputFlagArchiverRestorer::sLayout cPreAmpOptionLayout = {
    cPreAmpOptionArchiverRestorer::cObjectName, cPreAmpOptionArchiverRestorer::cFolderName,
    cPreAmpOptionArchiverRestorer::cFileName, "Invalid PreampOption Version"};
const cInputFlagArchiverRestorer::sLayout cProcessingOrderingLayout = {
    cProcessingOrderingArchiverRestorer::cObjectName, cProcessingOrderingArchiverRestorer::cFolderName,
    cProcessingOrderingArchiverRestorer::cFileName, "Invalid Processing Ordering Version"};

// The version line and a "false" line per input, with room for line ends.
constexpr qint64 cMaxFileBytes = 8 * (cInputFlagArchiverRestorer::cNumberOfInputs + 1);
} // namespace InputFlagArchiverRestorerFiles

// The links are not made here: the derived override of CreateAssignments is not yet in effect
// while the base is being constructed. Each derived constructor calls it instead.
cInputFlagArchiverRestorer::cInputFlagArchiverRestorer(const sLayout& layout, std::string enginePrefix)
    : cNetObject(layout.mObjectName, cNumberOfInputs, false, false)
    , mLayout(layout)
    , mEnginePrefix(std::move(enginePrefix))
{
}

cInputFlagArchiverRestorer::~cInputFlagArchiverRestorer()
{
    // Done here while mFlags still exists; the destructor of cNetObject runs only after the
    // members are gone.
    Unregister();
}

void cInputFlagArchiverRestorer::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + cNumberOfInputs)
    {
        // The flag changes only when the one-byte payload is there. Either way the message ends
        // here and does not go on to cNetObject.
        if (RequirePayload(message, 1, mLayout.mObjectName))
            mFlags[message.mMethod - PARAMETER_BASE] = message.GetDataBufferUBYTE(0) != 0;
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cInputFlagArchiverRestorer::Archive(const QDir& showFolder)
{
    BeginArchive();
    QByteArray text = QByteArray::number(cVersion) + '\n';
    for (bool flag : mFlags)
        text += flag ? "true\n" : "false\n";
    const sSectionFile file{mLayout.mFolderName, mLayout.mFileName, "Could not create path", "Could not write to file"};
    StoreSectionFile(showFolder, file, text);
}

void cInputFlagArchiverRestorer::Restore(const QDir& showFolder, UBYTE)
{
    BeginRestore();
    QByteArray text;
    // The limit is 8 * 129 = 1032 bytes. A file of 128 "false" lines with two-character line ends
    // takes 3 + 128 * 7 = 899, so it fits.
    switch (ReadSectionFile(showFolder, mLayout.mFolderName, mLayout.mFileName,
                            InputFlagArchiverRestorerFiles::cMaxFileBytes, "Could not read from file", text))
    {
    case eReadResult::eMissing:
        // The engine keeps its values.
        return;
    case eReadResult::eRefused:
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    case eReadResult::eRead:
        break;
    }
    // The closing line end leaves an empty last part, which must go before the count below.
    // Otherwise a file with 127 flags would give 1 + 127 + 1 = 129 parts and pass as complete.
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // Without this, "true\r" would not equal "true" and the flag would read as false.
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    bool numeric = false;
    const int version = lines.isEmpty() ? 0 : lines[0].trimmed().toInt(&numeric);
    if (!numeric || (version & 0xFF) != cVersion)
    {
        KV_ERR("%s", mLayout.mVersionMessage);
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    // Tested before the loop, so a short file changes no flag. Lines beyond the 129 needed are
    // ignored.
    if (lines.size() < 1 + cNumberOfInputs)
    {
        KV_ERR("%s holds %d of the %d input flags: nothing is recalled", mLayout.mFileName, int(lines.size()) - 1,
               int(cNumberOfInputs));
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    for (UWORD input = 0; input < cNumberOfInputs; ++input)
    {
        // Any text other than exactly "true" counts as false. The flag is sent even when it did
        // not change.
        mFlags[input] = lines[1 + input] == "true";
        InformSubscribersUBYTE(UWORD(PARAMETER_BASE + input), mFlags[input] ? 1 : 0);
    }
}

cPreAmpOptionArchiverRestorer::cPreAmpOptionArchiverRestorer(const std::string& enginePrefix, bool createAssignments)
    : cInputFlagArchiverRestorer(InputFlagArchiverRestorerFiles::cPreAmpOptionLayout, enginePrefix)
{
    if (createAssignments)
        CreateAssignments();
}

void cPreAmpOptionArchiverRestorer::CreateAssignments()
{
    const std::string source = EnginePrefix() + PreampOptionProtocol::cName;
    for (UWORD input = 0; input < cNumberOfInputs; ++input)
    {
        // The same method number serves both ends of the link. It must therefore equal
        // PARAMETER_BASE + input, the range in which EntrypointMessage finds the flag.
        const UWORD flag = ParameterFamily::Method(PreampOptionProtocol::eOnSurface, UBYTE(input));
        CreateAssignmentsUtility(source.c_str(), flag, cObjectName, flag, true, 0, 1);
    }
}

cProcessingOrderingArchiverRestorer::cProcessingOrderingArchiverRestorer(const std::string& enginePrefix,
                                                                         bool createAssignments)
    : cInputFlagArchiverRestorer(InputFlagArchiverRestorerFiles::cProcessingOrderingLayout, enginePrefix)
{
    if (createAssignments)
        CreateAssignments();
}

void cProcessingOrderingArchiverRestorer::CreateAssignments()
{
    for (UWORD input = 0; input < cNumberOfInputs; ++input)
    {
        char name[64];
        // Channel names count from 1: input 0 belongs to channel 1 and input 127 to channel 128.
        std::snprintf(name, sizeof(name), ProcessingOrderingProtocol::cInputChannelNamePattern, input + 1);
        const std::string source = EnginePrefix() + name;
        // The method on the engine's side stays the same because each channel has its own object.
        // For input 5, PARAMETER_BASE of channel 6 is linked to PARAMETER_BASE + 5 here.
        CreateAssignmentsUtility(source.c_str(), PARAMETER_BASE, cObjectName, UWORD(PARAMETER_BASE + input), true, 0,
                                 1);
    }
}
