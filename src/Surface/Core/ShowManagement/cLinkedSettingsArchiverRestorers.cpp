/*
 * Saves two small groups of settings as text with one value per line and puts them back on recall.
 * The linked values arrive through EntrypointMessage and are kept in members; Archive writes those
 * members, while Restore sets them from the file and then informs the subscribers. The talkback
 * assignments take another path: they are not kept here but read from and written to the engine's
 * discovery object directly. The sections also treat a missing file differently: talkback stays as
 * it is, virtual soundcheck goes to mode 0.
 */
#include "Surface/Core/ShowManagement/cLinkedSettingsArchiverRestorers.h"

#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"
#include "DedodUri/Protocol/MonitorMixerProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Core/ShowManagement/cSettingsArchiverRestorers.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"

#include <QByteArray>
#include <QDir>
#include <QList>

namespace LinkedSettingsArchiverRestorers
{
using SettingsSections::EngineDiscovery;
using SettingsSections::LineAt;

// The spelling is part of the file format, since Restore compares the lines with "true" exactly.
const char* BoolText(bool value)
{
    return value ? "true" : "false";
}
} // namespace LinkedSettingsArchiverRestorers

// ---------------------------------------------------------------------------
// Talkback

cTalkbackArchiverRestorer::cTalkbackArchiverRestorer(const std::string& enginePrefix)
    : cNetObject(cObjectName, 3, false, false)
{
    // Both ways, the live value pushed to this section when each link is made.
    CreateAssignmentsUtility("Talkback Settings", cLatchingMethod, cObjectName, cLatchingMethod, true, 0, 1);
    // The mixer and the attenuator are found under the engine's prefix, whereas the talkback
    // settings object above is named without it.
    CreateAssignmentsUtility((enginePrefix + MonitorMixerProtocol::cName).c_str(),
                             ParameterFamily::Base(MonitorMixerProtocol::eDimOnTalkback), cObjectName, cDimPAFLMethod,
                             true, 0, 1);
    CreateAssignmentsUtility((enginePrefix + DigitalAttenuatorProtocol::cTalkbackName).c_str(),
                             ParameterFamily::Base(DigitalAttenuatorProtocol::eGain), cObjectName, cTrimMethod, true, 0,
                             1);
}

cTalkbackArchiverRestorer::~cTalkbackArchiverRestorer()
{
    // Must happen while the members that EntrypointMessage writes to still exist.
    Unregister();
}

void cTalkbackArchiverRestorer::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case cLatchingMethod:
    case cDimPAFLMethod:
        if (!RequirePayload(message, 1, GetName()))
            return;
        (message.mMethod == cLatchingMethod ? mLatching : mDimPAFL) = message.GetDataBufferUBYTE(0) != 0;
        // The member already holds the new value when the message is passed on, so the getters
        // agree with it.
        InformOtherObjects(message);
        return;
    case cTrimMethod:
        // The trim is a 16-bit word and needs two bytes, where the two flags need one. Until the
        // first such message mTrim holds cStartTrim, so a store before then writes 32768.
        if (!RequirePayload(message, 2, GetName()))
            return;
        mTrim = message.GetDataBufferUWORD(0);
        InformOtherObjects(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cTalkbackArchiverRestorer::Archive(const QDir& showFolder)
{
    using namespace LinkedSettingsArchiverRestorers;
    BeginArchive();
    // The engine may not be found. All 64 assignments are then written as false, which keeps the
    // later lines in their places.
    const cDedodUriDiscoveryObject* engine = EngineDiscovery("talkback assignments stored as false");
    QByteArray text = QByteArray::number(cFileVersion) + '\n';
    for (int mix = 0; mix < cNumberOfAssignments; ++mix)
        text += QByteArray(BoolText(engine && engine->GetTalkBackAssign(UBYTE(mix)))) + '\n';
    text += QByteArray(BoolText(mLatching)) + '\n';
    text += QByteArray(BoolText(mDimPAFL)) + '\n';
    text += QByteArray::number(mTrim) + '\n';
    StoreSectionFile(showFolder, {cFolderName, cFileName, "Could not create path", "Could not write to file"}, text);
}

void cTalkbackArchiverRestorer::Restore(const QDir& showFolder, UBYTE /*showVersion*/)
{
    using namespace LinkedSettingsArchiverRestorers;
    BeginRestore();
    QByteArray text;
    const eReadResult result =
        ReadSectionFile(showFolder, cFolderName, cFileName, cMaxFileBytes, "Could not open file", text);
    if (result == eReadResult::eMissing)
        return;
    if (result == eReadResult::eRefused)
    {
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    // The version is the low byte of the first line. Text that is not a number converts to 0 and
    // is therefore read as version 0.
    const QList<QByteArray> lines = text.split('\n');
    // Versions 0 and 1 are read.
    if (UBYTE(LineAt(lines, 0).toInt()) > cFileVersion)
    {
        KV_ERR("Invalid Talkback Version");
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    // Without an engine the assignments are skipped, and the three linked values below are still
    // recalled.
    if (cDedodUriDiscoveryObject* engine = EngineDiscovery("talkback assignments not restored"))
    {
        for (int mix = 0; mix < cNumberOfAssignments; ++mix)
            engine->SetTalkBackAssign(UBYTE(mix), LineAt(lines, 1 + mix) == "true");
    }
    mLatching = LineAt(lines, 1 + cNumberOfAssignments) == "true";
    mDimPAFL = LineAt(lines, 2 + cNumberOfAssignments) == "true";
    // The cast keeps the low 16 bits: 32768 comes back as 0x8000, while 70000 would become 70000 -
    // 65536 = 4464.
    mTrim = UWORD(LineAt(lines, 3 + cNumberOfAssignments).toLongLong());
    // All three members are set before the first subscriber is informed, so an object that reacts
    // by calling the getters sees the whole recalled set.
    InformSubscribersUBYTE(cLatchingMethod, UBYTE(mLatching ? 1 : 0));
    InformSubscribersUBYTE(cDimPAFLMethod, UBYTE(mDimPAFL ? 1 : 0));
    InformSubscribersUWORD(cTrimMethod, mTrim);
}

// ---------------------------------------------------------------------------
// Virtual soundcheck

cVirtualSoundCheckArchiverRestorer::cVirtualSoundCheckArchiverRestorer(const std::string& enginePrefix)
    : cNetObject(cObjectName, 1, false, false)
    , mEnginePrefix(enginePrefix)
{
    // The prefix is kept as a member because CreateAssignments is public and can be called again
    // after construction.
    CreateAssignments();
}

cVirtualSoundCheckArchiverRestorer::~cVirtualSoundCheckArchiverRestorer()
{
    Unregister();
}

void cVirtualSoundCheckArchiverRestorer::CreateAssignments()
{
    CreateAssignmentsUtility((mEnginePrefix + ChannelMapperProtocol::cName).c_str(), cChannelMapperModeMethod,
                             cObjectName, cModeMethod, true, 0, 1);
}

void cVirtualSoundCheckArchiverRestorer::InformOtherObjectsOfNewState()
{
    InformSubscribersUBYTE(cModeMethod, UBYTE(mMode));
}

void cVirtualSoundCheckArchiverRestorer::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != cModeMethod)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A mode received over the link is one byte, so it lies between 0 and 255. Unlike the talkback
    // values, it is not passed on from here.
    if (RequirePayload(message, 1, GetName()))
        mMode = message.GetDataBufferUBYTE(0);
}

void cVirtualSoundCheckArchiverRestorer::Archive(const QDir& showFolder)
{
    BeginArchive();
    const QByteArray text = QByteArray::number(cFileVersion) + '\n' + QByteArray::number(mMode) + '\n';
    StoreSectionFile(showFolder, {cFolderName, cFileName, "Could not create path", "Could not write to file"}, text);
}

void cVirtualSoundCheckArchiverRestorer::Restore(const QDir& showFolder, UBYTE /*showVersion*/)
{
    using namespace LinkedSettingsArchiverRestorers;
    BeginRestore();
    QByteArray text;
    const eReadResult result =
        ReadSectionFile(showFolder, cFolderName, cFileName, cMaxFileBytes, "Could not read from file", text);
    if (result == eReadResult::eMissing)
    {
        // A show from before virtual soundcheck: switch it off.
        mMode = 0;
        // Setting the member alone would leave the engine in its old mode; informing the
        // subscribers carries the 0 to it over the link.
        InformOtherObjectsOfNewState();
        return;
    }
    if (result == eReadResult::eRefused)
    {
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    const QList<QByteArray> lines = text.split('\n');
    // The version has to match exactly. A first line that is not a number gives 0 and is refused
    // here, whereas talkback accepts 0.
    if (UBYTE(LineAt(lines, 0).toInt()) != cFileVersion)
    {
        KV_ERR("Invalid Rozodid AvoviRuved Version");
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    // A line that is not a number gives mode 0. The member keeps the full number while subscribers
    // get its low byte: 257 stays 257 for GetMode and the next store, but is sent as 1.
    mMode = LineAt(lines, 1).toInt();
    InformOtherObjectsOfNewState();
}
