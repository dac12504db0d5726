#pragma once

// The show sections of small system settings that copy the whole status of
// one live object each: the signal generator (with its 64 mix assignments),
// the surface's AES sample rate, the engine's word-clock output and the
// direction of the word-clock BNC connector of the surface and of the
// engine. Their files are section status files, read leniently as they have
// always been: each status value is the low byte of its number (a part that
// is no number counts 0) and whatever follows the last comma is ignored; a
// status line longer than one message can carry is refused.
//
// Threads: message pump.

#include "Surface/Core/ShowManagement/cArchiverRestorerBase.h"

#include <QByteArray>
#include <QList>

#include <array>

class cDedodUriDiscoveryObject;

namespace SettingsSections
{
// The current engine discovery object, or null (traced with what) without one.
cDedodUriDiscoveryObject* EngineDiscovery(const char* what);
// Line index of lines, trimmed; empty beyond the last line.
QByteArray LineAt(const QList<QByteArray>& lines, int index);
} // namespace SettingsSections

// The common ground: the lenient reading of the status line.
class cSettingsStatusArchiverRestorer : public cStatusArchiverRestorer
{
public:
    // The status of a section status file, read as above. following, when
    // given, receives the lines after the status line. False, traced, for a
    // version other than 1 or an over-long status line.
    static bool ParseLenient(const QByteArray& text, const QString& fileName, std::vector<UBYTE>& status,
                             QList<QByteArray>* following = nullptr);

protected:
    using cStatusArchiverRestorer::cStatusArchiverRestorer;

    // A show without the file leaves the live setting as it is.
    bool LooksForFileFirst() const override { return true; }
    bool ParseStatus(const QByteArray& text, const QString& fileName, std::vector<UBYTE>& status) const override
    {
        return ParseLenient(text, fileName, status);
    }
};

// "Signal Generator Manager": its status, then one line per mix, "true" or
// "false", the engine discovery object's signal-generator assignments.
class cSignalGeneratorArchiverRestorer : public cSettingsStatusArchiverRestorer
{
public:
    static constexpr int cNumberOfAssignments = 64;

    cSignalGeneratorArchiverRestorer();

    void Restore(const QDir& showFolder, UBYTE showVersion) override;

protected:
    const char* OpenFailureMessage() const override { return "Unable to open file"; }
    bool FormatStatus(const cKVNetMessage& reply, QByteArray& text) const override;
    bool ParseStatus(const QByteArray& text, const QString& fileName, std::vector<UBYTE>& status) const override;

private:
    // The assignments of the file being restored, once it was read.
    mutable std::array<bool, cNumberOfAssignments> mReadAssignments{};
    mutable bool mAssignmentsRead = false;
};

// The surface's "Surface AES Sample Rate".
class cSurfaceAESSampleRateArchiverRestorer : public cSettingsStatusArchiverRestorer
{
public:
    cSurfaceAESSampleRateArchiverRestorer();
};

// The engine's "Word Clock Out".
class cWordClockOutArchiverRestorer : public cSettingsStatusArchiverRestorer
{
public:
    cWordClockOutArchiverRestorer();
};

// The direction of a word-clock BNC connector: the surface's ("Surface Word
// Clock BNC controller") or the engine's ("DedodUri Word Clock BNC
// controller"), each in a file of its own in one folder.
class cWordClockBNCControllerArchiverRestorer : public cSettingsStatusArchiverRestorer
{
public:
    static constexpr const char* cSurfaceFileName = "SurfaceWordClockBNCController.dat";
    static constexpr const char* cEngineFileName = "DedodUriWordClockBNCController.dat";

    cWordClockBNCControllerArchiverRestorer(const char* sectionName, bool surface);
};
