/*
 * Binds small system settings to their show files, mostly by giving a shared status section the
 * object's name, its place and the file. ParseLenient turns the text of such a file into status
 * bytes. The signal generator also stores assignments that are not in its status message but
 * belong to the engine discovery object. On a recall, ParseStatus leaves them in two mutable
 * members, and Restore applies them once the base class's Restore has returned.
 */
#include "Surface/Core/ShowManagement/cSettingsArchiverRestorers.h"

#include "DedodUri/Protocol/SignalGeneratorProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"

#include <QByteArray>
#include <QDir>
#include <QList>

namespace SettingsArchiverRestorers
{
using eObjectPlace = cArchiverRestorerSeekObjectBase::eObjectPlace;
} // namespace SettingsArchiverRestorers

// Null covers two cases: no discovery instance, or one without an engine object. Callers must
// check for it; what tells the log which data is affected.
cDedodUriDiscoveryObject* SettingsSections::EngineDiscovery(const char* what)
{
    cDiscovery* discovery = cDiscovery::InstanceIfCreated();
    cDedodUriDiscoveryObject* engine = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
    if (!engine)
        KV_ERR("No engine discovery object: %s", what);
    return engine;
}

QByteArray SettingsSections::LineAt(const QList<QByteArray>& lines, int index)
{
    // Trimming also removes a carriage return, so files with Windows line ends read the same. The
    // index must not be negative, as only the upper end is checked.
    return index < lines.size() ? lines[index].trimmed() : QByteArray();
}

// With the text "1", newline, "5,300,x,7" the version passes and the second line splits into four
// parts, of which three are values: 5, 44 (300 less 256) and 0 for the x. The 7 has no comma after
// it and is dropped.
bool cSettingsStatusArchiverRestorer::ParseLenient(const QByteArray& text, const QString& fileName,
                                                   std::vector<UBYTE>& status, QList<QByteArray>* following)
{
    using SettingsSections::LineAt;
    const QList<QByteArray> lines = text.split('\n');
    // Text that is no number reads 0; the version is the low byte.
    if (UBYTE(LineAt(lines, 0).toInt()) != cSectionStatusFile::cVersion)
    {
        KV_ERR("Invalid Version");
        return false;
    }
    // Every value is followed by a comma: what follows the last one is not a value.
    const QList<QByteArray> parts = LineAt(lines, 1).split(',');
    // Splitting yields at least one part even for an empty line, so count is never negative; an
    // empty or absent status line gives an empty status and still succeeds.
    const int count = parts.size() - 1;
    if (count > cSectionStatusFile::cMaxStatusBytes)
    {
        KV_ERR("Section status file %s holds %d status bytes, more than one message carries: not restored",
               qPrintable(fileName), count);
        return false;
    }
    std::vector<UBYTE> read(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        read[static_cast<size_t>(i)] = UBYTE(parts[i].trimmed().toInt());
    // The results are handed over only after the checks have passed, so a refused file leaves
    // status and following untouched.
    status.swap(read);
    if (following)
        *following = lines.mid(2);
    return true;
}

// ---------------------------------------------------------------------------
// Signal generator

cSignalGeneratorArchiverRestorer::cSignalGeneratorArchiverRestorer()
    : cSettingsStatusArchiverRestorer("Signal Generator Archiver Restorer", "cSignalGeneratorArchiverRestorer",
                                      SignalGeneratorProtocol::cName, SettingsArchiverRestorers::eObjectPlace::eEngine,
                                      "SignalGenerator", "SignalGenerator.dat")
{
}

bool cSignalGeneratorArchiverRestorer::FormatStatus(const cKVNetMessage& reply, QByteArray& text) const
{
    text = cSectionStatusFile::Format(reply.Data(), reply.mLength);
    const cDedodUriDiscoveryObject* engine =
        SettingsSections::EngineDiscovery("signal generator assignments stored as false");
    // One line per mix without its number, so the order alone ties a line to its mix. Without an
    // engine object all 64 lines read "false" and the store still succeeds.
    for (int mix = 0; mix < cNumberOfAssignments; ++mix)
        text += engine && engine->GetSigGenAssign(UBYTE(mix)) ? "true\n" : "false\n";
    return true;
}

bool cSignalGeneratorArchiverRestorer::ParseStatus(const QByteArray& text, const QString& fileName,
                                                   std::vector<UBYTE>& status) const
{
    QList<QByteArray> following;
    if (!ParseLenient(text, fileName, status, &following))
        return false;
    // Missing lines count as not assigned.
    for (int mix = 0; mix < cNumberOfAssignments; ++mix)
        mReadAssignments[mix] = SettingsSections::LineAt(following, mix) == "true";
    // Set only after a successful parse, as the sign to Restore that the array belongs to this
    // file. The members are mutable because this method is const.
    mAssignmentsRead = true;
    return true;
}

void cSignalGeneratorArchiverRestorer::Restore(const QDir& showFolder, UBYTE showVersion)
{
    // Cleared first, so that assignments left from an earlier recall cannot be applied when this
    // file is missing or refused.
    mAssignmentsRead = false;
    cSettingsStatusArchiverRestorer::Restore(showFolder, showVersion);
    // Only a successful parse matters here, not whether the status reached the generator. Without
    // one the live assignments stay as they are.
    if (!mAssignmentsRead)
        return;
    mAssignmentsRead = false;
    cDedodUriDiscoveryObject* engine = SettingsSections::EngineDiscovery("signal generator assignments not restored");
    if (!engine)
        return;
    for (int mix = 0; mix < cNumberOfAssignments; ++mix)
        engine->SetSigGenAssign(UBYTE(mix), mReadAssignments[mix]);
}

// ---------------------------------------------------------------------------
// Clock settings

cSurfaceAESSampleRateArchiverRestorer::cSurfaceAESSampleRateArchiverRestorer()
    : cSettingsStatusArchiverRestorer("Surface AES Sample Rate Archiver Restorer",
                                      "cSurfaceAESSampleRateArchiverRestorer", "Surface AES Sample Rate",
                                      SettingsArchiverRestorers::eObjectPlace::eSurface, "SurfaceAESSampleRate",
                                      "SurfaceAESSampleRate.dat")
{
}

cWordClockOutArchiverRestorer::cWordClockOutArchiverRestorer()
    : cSettingsStatusArchiverRestorer("Word Clock Out Archiver Restorer", "cWordClockOutArchiverRestorer",
                                      "Word Clock Out", SettingsArchiverRestorers::eObjectPlace::eEngine,
                                      "WordClockOut", "WordClockOut.dat")
{
}

// The surface flag picks object name, place and file together, and these must agree. Both variants
// share one folder, so the file name alone keeps their data apart.
cWordClockBNCControllerArchiverRestorer::cWordClockBNCControllerArchiverRestorer(const char* sectionName, bool surface)
    : cSettingsStatusArchiverRestorer(sectionName, "cWordClockBNCControllerArchiverRestorer",
                                      surface ? "Surface Word Clock BNC controller"
                                              : "DedodUri Word Clock BNC controller",
                                      surface ? SettingsArchiverRestorers::eObjectPlace::eSurface
                                              : SettingsArchiverRestorers::eObjectPlace::eEngine,
                                      "WordClockBNCController", surface ? cSurfaceFileName : cEngineFileName)
{
}
