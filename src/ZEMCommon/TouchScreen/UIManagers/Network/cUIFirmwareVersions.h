#pragma once

// The versions of this program, of the surface and its boards, of the help,
// the factory shows and libraries, the operating system and of the Tarvex and
// its DSP board, gathered once when built (a snapshot: later connections are
// not followed), one by one or as one report of sixteen lines, each ended by
// "\r\n". The connected real units are described where there are any, else
// the program's own units.

#include <QString>

class cDiscoveryObjectBase;
class iUIStyles;

class cUIFirmwareVersions
{
public:
    static constexpr int cReportLines = 16;

    // styles: the discovery the units' versions are read from when no remote
    // unit is connected; it outlives the object.
    explicit cUIFirmwareVersions(const iUIStyles& styles);
    virtual ~cUIFirmwareVersions() = default;

    // Fills the texts again.
    void GetVersions();
    QString GetAllVersionInfo() const;

    const QString& GetProgramVersion() const { return mTexts[0]; }
    const QString& GetSurfaceModel() const { return mTexts[1]; }
    const QString& GetSurfaceFirmwareVersion() const { return mTexts[2]; }
    const QString& GetSurfaceProcessingBoardVersion() const { return mTexts[3]; }
    const QString& GetSurfaceDigitalAudioBoardVersion() const { return mTexts[4]; }
    const QString& GetSurfaceMotorFaderLeftVersion() const { return mTexts[5]; }
    const QString& GetSurfaceMotorFaderMidVersion() const { return mTexts[6]; }
    const QString& GetSurfaceMotorFaderRightVersion() const { return mTexts[7]; }
    const QString& GetHelpFileVersion() const { return mTexts[8]; }
    const QString& GetFactoryShowsVersion() const { return mTexts[9]; }
    const QString& GetFactoryLibrariesVersion() const { return mTexts[10]; }
    const QString& GetOperatingSystemVersion() const { return mTexts[11]; }
    const QString& GetBootloaderVersion() const { return mTexts[12]; }
    const QString& GetTarvexModel() const { return mTexts[13]; }
    const QString& GetTarvexFirmwareVersion() const { return mTexts[14]; }
    const QString& GetTarvexDSPBoardVersion() const { return mTexts[15]; }

    // A unit's version: its version answer when it has given one, else
    // "V<major>.<minor><letter or revision>" from its type answer.
    static QString FirmwareVersion(const cDiscoveryObjectBase& unit);
    // The same from the parts: answer, when not null, is the version answer.
    static QString VersionText(const char* answer, int major, int minor, int revision, bool hasLetter, char letter);
    // The model text of a unit type, as a surface or as a Tarvex; empty
    // (traced) where the table has none.
    static QString SurfaceModel(int unitType);
    static QString TarvexModel(int unitType);
    // The first line of a version file up to its first NUL, simplified;
    // empty when there is no file.
    static QString FirstLineOfFile(const QString& path);

private:
    void GetSurfaceVersions(const cDiscoveryObjectBase* surface);
    void GetTarvexVersions(const cDiscoveryObjectBase* tarvex);

    const iUIStyles& mStyles;
    QString mTexts[cReportLines];
};
