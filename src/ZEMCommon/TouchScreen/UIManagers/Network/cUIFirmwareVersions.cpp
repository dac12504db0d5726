/*
 * Collects the version texts of the program, the surface, the engine unit and the installed files,
 * and joins them into one labelled report. The constructor runs GetVersions, which fills mTexts;
 * GetAllVersionInfo later only formats what is stored there. An index into mTexts is also the
 * report line and the index into the label table, so the three must change together. Units that
 * cannot be found still get a model text, while their other lines are not filled in.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Network/cUIFirmwareVersions.h"

#include "Common/Qt/cFileLocations.h"
#include "Common/Version/VantorVersion.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObjectBase.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObjectBase.h"
#include "ZEMCommon/Discovery/eUnitType.h"
#include "ZEMCommon/TouchScreen/UIManagers/RemoteUnits.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Popups/cHelpViewer.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QFile>
#include <QSysInfo>

namespace
{
// Model texts by unit type 0 to 14, as a surface and as a Tarvex; null: none.
constexpr const char* cFirmwareSurfaceModels[] = {
    "Type Unknown", "Type Tarvex!?", "Type Tarvex!?", "Type Tarvex!?", nullptr,
    nullptr,        nullptr,         nullptr,         "Qirvo Troskel", "Qirvo Quildan",
    "Qirvo Vexmor", "Qirvo Ulmix",   "Qirvo Zandrel", "Qirvo Brevix",  "Surface Type Unknown"};
// The position in the table is the unit type, so entries cannot be reordered or left out. Texts
// ending in !? answer for types that do not belong in this role, such as a surface type at 8 to
// 10.
constexpr const char* cFirmwareTarvexModels[] = {"Type Unknown",
                                                 "Qirvo Gristo",
                                                 "Qirvo Fenvel",
                                                 "Qirvo Korrab",
                                                 "Qirvo Zolbin",
                                                 "Qirvo Yvrak",
                                                 "Qirvo Wexlor",
                                                 "Tarvex Type Unknown !?",
                                                 "Surface Qirvo Troskel !?",
                                                 "Surface Qirvo Quildan !?",
                                                 "Surface Qirvo Vexmor !?",
                                                 nullptr,
                                                 nullptr,
                                                 nullptr,
                                                 "Surface Type Unknown !?"};
constexpr int cFirmwareModelCount = 15;
// FirmwareModel checks its index against one count for both tables, so neither may be shorter than
// that.
static_assert(sizeof cFirmwareSurfaceModels / sizeof *cFirmwareSurfaceModels == cFirmwareModelCount, "types 0-14");
static_assert(sizeof cFirmwareTarvexModels / sizeof *cFirmwareTarvexModels == cFirmwareModelCount, "types 0-14");

QString FirmwareModel(const char* const models[], int unitType)
{
    // A type outside 0 to 14 and a null entry end the same way, with a trace and an empty text.
    // Type 4 has no text as a surface but does have one in the other table.
    const char* model = unitType >= 0 && unitType < cFirmwareModelCount ? models[unitType] : nullptr;
    if (!model)
    {
        KV_ERR("Unhandled eUnitType: %d", unitType);
        return QString();
    }
    return QString::fromLatin1(model);
}

// The report's labels, line by line; the first names the program.
constexpr const char* cFirmwareLabels[cUIFirmwareVersions::cReportLines] = {
    nullptr,
    "Surface: ",
    "Surface Firmware: ",
    "Surface Processing Board: ",
    "Surface Digital Audio Board: ",
    "Surface Motor Fader Left: ",
    "Surface Motor Fader Mid: ",
    "Surface Motor Fader Right: ",
    "Help: ",
    "Factory Shows: ",
    "Factory Libraries: ",
    "Operating System: ",
    "Bootloader: ",
    "Tarvex: ",
    "Tarvex Firmware: ",
    "Tarvex DSP Board: ",
};
}

cUIFirmwareVersions::cUIFirmwareVersions(const iUIStyles& styles)
    : mStyles(styles)
{
    GetVersions();
}

QString cUIFirmwareVersions::SurfaceModel(int unitType)
{
    return FirmwareModel(cFirmwareSurfaceModels, unitType);
}

QString cUIFirmwareVersions::TarvexModel(int unitType)
{
    return FirmwareModel(cFirmwareTarvexModels, unitType);
}

QString cUIFirmwareVersions::VersionText(const char* answer, int major, int minor, int revision, bool hasLetter,
                                         char letter)
{
    // A version string supplied by the unit wins over the numbers, which are then ignored.
    if (answer)
        return QString::fromLatin1(answer);
    // The letter takes the place of the revision: major 2, minor 1 and letter b give V2.1b,
    // whatever the revision is.
    const QString third = hasLetter ? QString(QLatin1Char(letter)) : QString::number(revision);
    return QStringLiteral("V%1.%2%3").arg(major).arg(minor).arg(third);
}

QString cUIFirmwareVersions::FirmwareVersion(const cDiscoveryObjectBase& unit)
{
    return VersionText(unit.GetVersionString(), unit.GetVersionMajor(), unit.GetVersionMinor(),
                       unit.GetVersionRevision(), unit.HasVersionLetter(), unit.GetVersionLetter());
}

QString cUIFirmwareVersions::FirstLineOfFile(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty text, so the report shows its label with nothing
    // after it.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return QString();
    // readLine keeps the line ending. The cut at the first NUL drops whatever follows it, and
    // simplified() then removes the line ending and reduces inner runs of white space to single
    // spaces.
    QByteArray line = file.readLine();
    const int nul = line.indexOf('\0');
    if (nul >= 0)
        line.truncate(nul);
    return QString::fromLatin1(line).simplified();
}

void cUIFirmwareVersions::GetSurfaceVersions(const cDiscoveryObjectBase* surface)
{
    if (!surface)
    {
        mTexts[1] = SurfaceModel(eUnitTypeNone);
        return;
    }
    mTexts[2] = FirmwareVersion(*surface);
    // The board versions exist only on the surface kind of discovery object. Another kind fails
    // the cast and still gets its firmware and model lines.
    if (const auto* boards = dynamic_cast<const cSurfaceDiscoveryObjectBase*>(surface))
    {
        mTexts[3] = QString::fromLatin1(boards->GetProcessingBoardVersion());
        mTexts[4] = QString::fromLatin1(boards->GetDigitalAudioBoardVersion());
        mTexts[5] = QString::fromLatin1(boards->GetMotorFaderLeftVersion());
        mTexts[6] = QString::fromLatin1(boards->GetMotorFaderMiddleVersion());
        mTexts[7] = QString::fromLatin1(boards->GetMotorFaderRightVersion());
    }
    mTexts[1] = SurfaceModel(surface->GetUnitType());
}

void cUIFirmwareVersions::GetTarvexVersions(const cDiscoveryObjectBase* tarvex)
{
    if (!tarvex)
    {
        mTexts[13] = TarvexModel(eUnitTypeNone);
        return;
    }
    mTexts[14] = FirmwareVersion(*tarvex);
    if (const auto* dsp = dynamic_cast<const cDedodUriDiscoveryObjectBase*>(tarvex))
        mTexts[15] = QString::fromLatin1(dsp->GetDSPVersion());
    mTexts[13] = TarvexModel(tarvex->GetUnitType());
}

void cUIFirmwareVersions::GetVersions()
{
    mTexts[0] = QString::fromLatin1(VantorVersion::cText);
    // Remote units come first. With no holder of remote units both pointers start null, and the
    // discoveries from the styles are asked instead.
    iRemoteUnits* units = cUIManagerHolder::GetRemoteUnits();
    const cDiscoveryObjectBase* surface = units ? units->GetRemoteSurfaceDiscoveryObject() : nullptr;
    const cDiscoveryObjectBase* tarvex = units ? units->GetRemoteDedodUriDiscoveryObject() : nullptr;
    {
        // The discovery objects answer on the message pump.
        cSyscallPollLocker dispatch;
        // The conditional yields null when a remote surface was found, which skips the local
        // discovery and keeps the remote one. The engine unit is chosen in the same way,
        // independently, so one may be remote and the other local.
        if (const cSurfaceDiscovery* discovery = surface ? nullptr : mStyles.SurfaceDiscovery())
            surface = discovery->GetSurfaceDiscoveryObject();
        if (const cDiscovery* discovery = tarvex ? nullptr : mStyles.EngineDiscovery())
            tarvex = discovery->GetDedodUriDiscoveryObject();
        // Called inside the block so that the dispatch lock is still held while the objects are
        // read; what remains afterwards are texts in mTexts.
        GetSurfaceVersions(surface);
        GetTarvexVersions(tarvex);
    }
    // From here on no discovery object is involved, so the lock has already been released before
    // the version files are read.
    mTexts[8] = cHelpViewer::GetHelpVersion();
    mTexts[11] = QSysInfo::prettyProductName();
    mTexts[12] = QStringLiteral("Bootloader version unavailable");
    mTexts[9] = FirstLineOfFile(cFileLocations::FactoryShowsVersionFile());
    mTexts[10] = FirstLineOfFile(cFileLocations::FactoryLibrariesVersionFile());
}

QString cUIFirmwareVersions::GetAllVersionInfo() const
{
    QString report;
    for (int line = 0; line < cReportLines; ++line)
    {
        if (line == 0)
        {
            report += cUIManagerHolder::GetApplicationType() == APP_TYPE_VANTOR
                          ? QStringLiteral("Vantor Firmware: ")
                          : QStringLiteral("TouchScreen Firmware: ");
        }
        else
        {
            report += QLatin1String(cFirmwareLabels[line]);
        }
        // An empty text still gets its label and line break, so each item keeps its line in the
        // report.
        report += mTexts[line] + QStringLiteral("\r\n");
    }
    return report;
}
