// The event log form's copy to a USB drive, on temporary folders: one
// archive on the drive holding the gathered logs, the system information
// file and the surface's own logs (links and hidden files left out); the
// export folder removed; every failure shown and traced with nothing written
// outside the drive's folder; a copy that stalls, loses its unit or cannot
// start closes its popup with the error.

#include "../../cFormsWorldFixture.h"

#include "Common/Archive/cArchiveExtractor.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Protocol/EventLogServerProtocol.h"
#include "TestSupport/cRemoteUnitsStandIn.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Core/EventLogs/cEventLogAggregator.h"
#include "TouchScreen/Core/EventLogs/cEventLogClient.h"
#include "TouchScreen/Core/EventLogs/cTaggedEventLogClient.h"
#include "TouchScreen/Forms/Setup/Utility/cEventLogForm.h"
#include "UtilityTestParts.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Services/cUSBHotPlugFileManager.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <iterator>

#include <functional>
#include <memory>

namespace EventLogExportTesting
{
using UtilityTestParts::PumpedUntil;

// The connected units, with the connection signals the form listens to.
using cNotifyingUnits = cRemoteUnitsStandIn;

// Writes a file, making its folders first and replacing any earlier content. A failed open ends
// this helper only: the test is marked as failed but the caller carries on.
void WriteFile(const QString& path, const QByteArray& bytes = "log line\n")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Every file below a folder, relative to it, sorted.
QStringList FilesBelow(const QString& folder)
{
    // Hidden files and broken links are listed too, so a stray one shows up in the comparisons.
    // Links to folders are not followed. A folder that does not exist gives an empty list, which
    // lets the tests use the same check for "no archive" and "no folder".
    QStringList files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files.append(QDir(folder).relativeFilePath(walk.next()));
    files.sort();
    return files;
}

// Fixture with a temporary folder playing the USB drive: a marker file tells the hot-plug manager
// that a drive is present, and the drive folder beside it receives the archive. No unit is
// connected, so the program's own log client is the only one a collection waits for, and the tests
// decide when it reports.
class EventLogExport : public cFormsWorldFixture
{
protected:
    QSize FormDesignSize() const override { return QSize(780, 527); }
    void SetUp() override
    {
        cFormsWorldFixture::SetUp();
        // Checked before any path is built from it. A failure here skips the test body but not
        // TearDown, which copes with a form and a manager that were never made.
        ASSERT_TRUE(mDriveRoot.isValid());
        WriteFile(Marker(), "");
        mUsb = std::make_unique<cUSBHotPlugFileManager>();
        mUsb->SetUSBFileLocations(Marker(), Drive());
        QDir().mkpath(Drive());
        // Polled by hand, after marker and folder exist, so the drive is known to be present
        // before the form is built.
        mUsb->PollMarker();
        ASSERT_TRUE(mUsb->IsUSBPresent());
        mServices.SetUSBHotPlugFileManager(mUsb.get());
        // Set before the form is made, because the form listens to the connection signals of these
        // units.
        cUIManagerHolder::SetRemoteUnits(&mUnits);
        mLogs = new cEventLogForm(mServices, nullptr);
        mLogs->setParent(mForm);
        mForm->AddChildForm(mLogs);
        mLogs->show();
    }
    void TearDown() override
    {
        // The form goes first, while the units and the USB manager it uses still exist. The
        // services then drop their pointer before the manager itself is destroyed.
        delete mLogs.data();
        cUIManagerHolder::SetRemoteUnits(nullptr);
        mServices.SetUSBHotPlugFileManager(nullptr);
        mUsb.reset();
        cFormsWorldFixture::TearDown();
    }
    QString Marker() const { return mDriveRoot.filePath(QStringLiteral("marker")); }
    QString Drive() const { return mDriveRoot.filePath(QStringLiteral("drive")); }
    QString ArchiveFolder() const { return Drive() + QStringLiteral("/Corvane-Qirvo/EventLogs"); }
    static QString Exported(const QString& relative)
    {
        return cFileLocations::EventExportParentDirectory() + QLatin1Char('/') + relative;
    }
    cPopupMessage* Popup(const char* name) const { return mLogs->findChild<cPopupMessage*>(QLatin1String(name)); }
    // Lists the visible popups in a fixed order. Comparing the whole list with one name therefore
    // also proves that no other popup is up.
    QStringList ShownPopups() const
    {
        QStringList shown;
        for (const char* name : {"CopyingPopup", "RetrieveErrorPopup", "WriteErrorPopup", "NoSpaceErrorPopup"})
            if (Popup(name)->IsDisplaying())
                shown.append(QLatin1String(name));
        return shown;
    }
    // The program's own logs reported copied: with no unit connected that
    // completes the collection.
    void ReportOwnLogsCopied()
    {
        // The message goes straight to the client's handle, as if its log server had answered. It
        // takes effect when the caller next pumps messages.
        const cEventLogClient* own = mLogs->GetAggregator()->Client(EVENT_LOG_SOURCE_PROGRAM)->Client();
        Post(own->GetHandle(), EventLogServerProtocol::M_LOGS_COPIED);
    }
    // Presses the button, lets setup fill the export folder as the clients
    // would and completes the collection; true once the copying popup closed.
    bool Export(const std::function<void()>& setup = {})
    {
        // The order matters: setup runs after the press and before the report, so it can change
        // the folders or the drive while the copy is under way. True means only that the copy
        // ended, well or badly; callers look at ShownPopups() for the outcome. False means the
        // wait ran out.
        mLogs->CopyLogsToUSBPressed();
        EXPECT_TRUE(Popup("CopyingPopup")->IsDisplaying());
        WriteFile(Exported(QStringLiteral("Vantor/own.log")));
        if (setup)
            setup();
        ReportOwnLogsCopied();
        return PumpedUntil([&] { return !Popup("CopyingPopup")->IsDisplaying(); });
    }
    void CloseErrors()
    {
        for (const char* name : {"RetrieveErrorPopup", "WriteErrorPopup", "NoSpaceErrorPopup"})
            if (Popup(name)->IsDisplaying())
                Popup(name)->Close();
    }

    QTemporaryDir mDriveRoot;
    std::unique_ptr<cUSBHotPlugFileManager> mUsb;
    // Handed out by address in SetUp, so TearDown has to clear the holder's pointer before this
    // member is destroyed.
    cNotifyingUnits mUnits;
    QPointer<cEventLogForm> mLogs;
};

TEST_P(EventLogExport, OneArchiveOnTheDriveHoldsTheLogsAndNothingIsLeftBehind)
{
    // The surface's own folder, as the fall-back copy finds it without a
    // linked surface: a hidden file, a loop and a link out are not copied.
    const QString surface = QDir::cleanPath(cFileLocations::SurfaceEventLogDirectory());
    // Stops the test before it writes anything if the surface's log folder is not inside the
    // fixture's own root, so real logs on the machine are not touched.
    ASSERT_TRUE(surface.startsWith(mRoot.Path())) << surface.toStdString();
    WriteFile(surface + QStringLiteral("/surface.log"));
    WriteFile(surface + QStringLiteral("/old/older.log"));
    WriteFile(surface + QStringLiteral("/.hidden"));
    const QString outside = mDriveRoot.filePath(QStringLiteral("outside.txt"));
    WriteFile(outside, "not a log\n");
    // The link points back to the folder that holds it; a copy that followed it would descend
    // through old/loop/old/loop again and again.
    ASSERT_TRUE(QFile::link(surface, surface + QStringLiteral("/old/loop")));
    // This one leads to a file outside the log folder, whose content must not reach the archive
    // under the name secret.log.
    ASSERT_TRUE(QFile::link(outside, surface + QStringLiteral("/secret.log")));

    ASSERT_TRUE(Export());
    const QStringList archives = FilesBelow(ArchiveFolder());
    // Asserted, not just expected, because the lines below take the first entry.
    ASSERT_EQ(archives.size(), 1) << archives.join(QLatin1Char(' ')).toStdString();
    // A matching name is "All Logs 2021-12-15 14-19-05.tar.gz". The pattern is anchored at both
    // ends, so a leftover temporary suffix would fail it.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^All Logs \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.tar\\.gz$"))
                    .match(archives.first())
                    .hasMatch())
        << archives.first().toStdString();
    QStringList entries;
    // Names ending in a slash are folders. They are skipped so that the comparison is about files
    // alone.
    for (const QString& entry : cArchiveExtractor::ListEntries(ArchiveFolder() + QLatin1Char('/') + archives.first()))
        if (!entry.endsWith(QLatin1Char('/')))
            entries.append(entry);
    entries.sort();
    // The exact list shows what was left out as well: .hidden, old/loop and secret.log do not
    // appear.
    EXPECT_EQ(entries, (QStringList{"ExportedEventLogs/Surface/old/older.log", "ExportedEventLogs/Surface/surface.log",
                                    "ExportedEventLogs/SystemInfo", "ExportedEventLogs/Vantor/own.log"}));
    EXPECT_FALSE(QFileInfo::exists(cFileLocations::EventExportParentDirectory()));
    EXPECT_TRUE(ShownPopups().isEmpty()) << ShownPopups().join(QLatin1Char(' ')).toStdString();
    // Nothing but the archive was written on the drive.
    EXPECT_EQ(FilesBelow(mDriveRoot.path()),
              (QStringList{"drive/Corvane-Qirvo/EventLogs/" + archives.first(), "marker", "outside.txt"}));

    // Logs the Tarvex could not send: the archive is still written, and the
    // user is told what it lacks.
    mLogs->CopyLogsToUSBPressed();
    // The aggregator's signal is raised directly with false, its report of an incomplete
    // collection, so no client has to fail for real.
    emit mLogs->GetAggregator()->AllEventLogsCopied(false);
    ASSERT_TRUE(PumpedUntil([&] { return !Popup("CopyingPopup")->IsDisplaying(); }));
    EXPECT_EQ(ShownPopups(), QStringList{"RetrieveErrorPopup"});
}

TEST_P(EventLogExport, SystemInfoOfflineAndInFull)
{
    // Offline, with no unit and no engine of its own in this world.
    const cDiscovery* own = cDiscovery::InstanceIfCreated();
    // The offline text depends on there being no discovery object, so this is verified before the
    // text is compared.
    ASSERT_TRUE(!own || !own->GetDedodUriDiscoveryObject());
    // DumpSystemInfo is called here on its own, outside a copy, so the test makes the folder the
    // file goes into.
    ASSERT_TRUE(QDir().mkpath(cFileLocations::EventExportParentDirectory()));
    mLogs->DumpSystemInfo();
    QFile file(Exported(QStringLiteral("SystemInfo")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString offline = QString::fromLocal8Bit(file.readAll());
    EXPECT_TRUE(
        offline.startsWith(QStringLiteral("System Info\r\n===========\r\nVantor connection: Not connected\r\n")))
        << offline.toStdString();
    EXPECT_TRUE(offline.endsWith(QStringLiteral("\r\nCould not get Input or Mixer configuration\r\n")));
    EXPECT_FALSE(offline.contains(QStringLiteral("Surface State: ")));
    EXPECT_FALSE(offline.contains(QStringLiteral("Tarvex Hardware State:")));

    // Both units connected, an unknown main mix mode, the first pair stereo.
    sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    // A value past the last named mode, which must be written as "Unknown or Invalid".
    mixer.mMainMixMode = eMainMixMode(6);
    mixer.mNumberOfPAFLs = 2;
    mixer.mNumberOfStereoMatrices = 12;
    sInputConfigurationSettings inputs;
    // Any value other than zero counts as stereo, not only 1.
    inputs.mPairIsStereo[0] = 7;
    cEventLogForm::sSystemInfo info;
    info.mTarvexConnected = info.mSurfaceConnected = true;
    info.mVersions = QStringLiteral("Program: V1.2\r\nSurface: V3.4\r\n");
    info.mSurfaceState = QStringLiteral("Running");
    info.mTarvexHardwareState = QStringLiteral("No failure");
    // The structure holds pointers only, so mixer and inputs must outlive the call that writes it.
    info.mMixer = &mixer;
    info.mInputs = &inputs;
    QString written;
    {
        // The stream buffers its text and hands over the rest when it is destroyed, so the inner
        // scope must close before written is compared.
        QTextStream out(&written);
        cEventLogForm::WriteSystemInfo(out, info);
    }
    QString expected =
        QStringLiteral("System Info\r\n===========\r\nVantor connection: Tarvex and Surface\r\n"
                       "Program: V1.2\r\nSurface: V3.4\r\n\r\nSurface State: Running\r\n\r\n"
                       "Tarvex Hardware State:\r\nNo failure\r\n\r\nMixer Configuration\r\n===================\r\n");
    // Counts the test did not set are taken from the mixer, so other defaults do not break the
    // comparison. The two it did set, 2 PAFLs and 12 stereo matrices, are spelled out.
    expected += QStringLiteral("Number of PAFLs: 2\r\nNumber of Mono Groups: %1\r\nNumber of Stereo Groups: %2\r\n")
                    .arg(mixer.mNumberOfMonoGroups)
                    .arg(mixer.mNumberOfStereoGroups);
    expected += QStringLiteral("Number of Mono FX Sends: %1\r\nNumber of Stereo FX Sends: %2\r\n")
                    .arg(mixer.mNumberOfMonoFXSends)
                    .arg(mixer.mNumberOfStereoFXSends);
    expected += QStringLiteral("Number of Mono Auxes: %1\r\nNumber of Stereo Auxes: %2\r\n")
                    .arg(mixer.mNumberOfMonoAuxes)
                    .arg(mixer.mNumberOfStereoAuxes);
    expected += QStringLiteral("Main Mix Mode: Unknown or Invalid\r\nMain LR channels are %1\r\n")
                    .arg(mixer.mMainLRStereo ? QStringLiteral("Stereo") : QStringLiteral("Mono"));
    expected += QStringLiteral("Number of Mono Matrix: %1\r\nNumber of Stereo Matrix: 12\r\n\r\n")
                    .arg(mixer.mNumberOfMonoMatrices);
    expected += QStringLiteral("Input Stereo Configuration\r\n==========================\r\n");
    expected += QStringLiteral("Inputs 1/2 are stereo\r\n");
    // Pairs count from 0 and inputs from 1: pair 1 gives inputs 3/4 and pair 63 gives 127/128.
    // Pair 0 is the stereo one written above.
    for (int pair = 1; pair < 64; ++pair)
        expected += QStringLiteral("Inputs %1/%2 are mono\r\n").arg(2 * pair + 1).arg(2 * pair + 2);
    EXPECT_EQ(written, expected);
}

// The main mix mode's name for each mode, and the connection line for each
// pair of connected units.
TEST_P(EventLogExport, SystemInfoNamesEachMixModeAndConnection)
{
    sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings inputs;
    const auto written = [&](const cEventLogForm::sSystemInfo& info) {
        QString text;
        QTextStream out(&text);
        cEventLogForm::WriteSystemInfo(out, info);
        // The text is returned while the stream still exists, so it has to be flushed by hand
        // first.
        out.flush();
        return text;
    };
    const char* const modes[] = {"None", "LR", "LR+Msum", "LR+M", "L C R", "5.1 Surround", "Unknown or Invalid"};
    for (int mode = 0; mode < int(std::size(modes)); ++mode)
    {
        mixer.mMainMixMode = eMainMixMode(mode);
        cEventLogForm::sSystemInfo info;
        info.mTarvexConnected = true;
        info.mMixer = &mixer;
        info.mInputs = &inputs;
        // The line breaks on both sides make the match exact; without them "LR" would also be
        // found in "LR+M".
        EXPECT_TRUE(written(info).contains(QStringLiteral("\r\nMain Mix Mode: %1\r\n").arg(QLatin1String(modes[mode]))))
            << mode;
    }
    const struct
    {
        bool mTarvex, mSurface;
        const char* mLine;
    } connections[] = {{true, true, "Tarvex and Surface"},
                       {true, false, "Tarvex only"},
                       {false, true, "Surface only!"},
                       {false, false, "Not connected"}};
    for (const auto& connection : connections)
    {
        // Mixer and inputs are left unset, since only the opening lines are compared.
        cEventLogForm::sSystemInfo info;
        info.mTarvexConnected = connection.mTarvex;
        info.mSurfaceConnected = connection.mSurface;
        EXPECT_TRUE(written(info).startsWith(QStringLiteral("System Info\r\n===========\r\nVantor connection: %1\r\n")
                                                 .arg(QLatin1String(connection.mLine))))
            << connection.mLine;
    }
}

TEST_P(EventLogExport, FailuresAreShownAndTracedAndNothingIsWrittenOutsideTheDrive)
{
    // An entry whose path the archive cannot hold fails the archive after
    // the file on the drive was begun.
    const auto overlong = [] {
        QString path = Exported(QStringLiteral("Vantor"));
        // Five levels of 240 characters with their slashes add 1205 to the path. Each name is
        // short enough for common file systems, so the file can be created, while the whole path
        // is too long for the archive.
        for (int level = 0; level < 5; ++level)
            path += QLatin1Char('/') + QString(240, QLatin1Char('d'));
        WriteFile(path + QStringLiteral("/deep.log"));
    };
    struct sCase
    {
        const char* mWhat;
        std::function<void()> mSetup;
        qint64 mFreeBytes;
        const char* mPopup;
        const char* mTrace;
        bool mDriveFolderStays;
    };
    // The first two cases fail in the same way and differ only in the free space reported: 0 bytes
    // blames a full drive, 4096 a write error. "drive gone" has to stay last, because nothing in
    // the loop connects the drive again.
    const sCase cases[] = {
        {"full drive", overlong, 0, "NoSpaceErrorPopup", "Path too long", true},
        {"archive fails", overlong, 4096, "WriteErrorPopup", "Path too long", true},
        // Pulled while the logs were gathered, before the poll noticed.
        {"drive folder gone", [this] { QDir(Drive()).removeRecursively(); }, -1, "WriteErrorPopup", "is not there",
         false},
        {"drive gone", [this] { mUsb->DisconnectUSB(); }, -1, "WriteErrorPopup", "the USB drive is gone", true},
    };
    // Static, so that the lambda can read it without a capture and it remains valid for as long as
    // the form keeps the probe.
    static qint64 freeBytes = 0;
    mLogs->SetFreeSpaceProbe([](const QString&) { return freeBytes; });
    for (const sCase& c : cases)
    {
        cTraceCapture trace;
        // Puts back the drive folder that the "drive folder gone" case removed.
        QDir().mkpath(Drive());
        freeBytes = c.mFreeBytes;
        ASSERT_TRUE(Export(c.mSetup)) << c.mWhat;
        EXPECT_EQ(ShownPopups(), QStringList{c.mPopup}) << c.mWhat;
        EXPECT_TRUE(trace.Contains(c.mTrace)) << c.mWhat << trace.Printed();
        // No partial archive, and no folder made where the drive was.
        EXPECT_TRUE(FilesBelow(ArchiveFolder()).isEmpty()) << c.mWhat;
        EXPECT_EQ(QFileInfo::exists(Drive()), c.mDriveFolderStays) << c.mWhat;
        // A popup left open would appear in the next case's list.
        CloseErrors();
    }
}

TEST_P(EventLogExport, ACopyThatStallsLosesAUnitOrCannotStartEndsWithTheError)
{
    struct sCase
    {
        const char* mWhat;
        std::function<void()> mInterrupt;
        const char* mTrace;
    };
    const sCase cases[] = {
        {"stall", [this] { mLogs->SetCopyWatchdogMs(50); }, "no progress"},
        {"unit lost", [this] { emit mUnits.SurfaceDisconnected(); }, "a unit disconnected"},
    };
    for (const sCase& c : cases)
    {
        cTraceCapture trace;
        mLogs->CopyLogsToUSBPressed();
        c.mInterrupt();
        ASSERT_TRUE(PumpedUntil([&] { return !Popup("CopyingPopup")->IsDisplaying(); })) << c.mWhat;
        EXPECT_EQ(ShownPopups(), QStringList{"WriteErrorPopup"}) << c.mWhat;
        EXPECT_TRUE(trace.Contains(c.mTrace)) << c.mWhat << trace.Printed();
        // A report arriving late completes nothing, and the next copy starts.
        ReportOwnLogsCopied();
        // Several rounds, so that a late report and whatever it might set off have been handled
        // before the checks that nothing happened.
        for (int round = 0; round < 4; ++round)
        {
            Pump();
            Settle();
        }
        EXPECT_FALSE(Popup("CopyingPopup")->IsDisplaying()) << c.mWhat;
        EXPECT_TRUE(FilesBelow(ArchiveFolder()).isEmpty()) << c.mWhat;
        CloseErrors();
        // Back to the normal limit, or the full copy that follows could be cut off after 50 ms.
        mLogs->SetCopyWatchdogMs(cEventLogForm::cCopyWatchdogMs);
        ASSERT_TRUE(Export()) << c.mWhat;
        EXPECT_EQ(FilesBelow(ArchiveFolder()).size(), 1) << c.mWhat;
        // The next case expects an empty archive folder after its failure, so this archive has to
        // go.
        QDir(ArchiveFolder()).removeRecursively();
    }

    // A copy already running in the aggregator: none starts, and the popup
    // does not wait for one.
    cTraceCapture trace;
    // Started on the aggregator behind the form's back, so the form's own request is turned down.
    // The popup is checked with no pumping in between: the error has to be up as soon as the press
    // returns.
    ASSERT_TRUE(mLogs->GetAggregator()->SafeCopyLogFiles());
    mLogs->CopyLogsToUSBPressed();
    EXPECT_EQ(ShownPopups(), QStringList{"WriteErrorPopup"});
    EXPECT_TRUE(trace.Contains("An event log copy is already running")) << trace.Printed();
}

// These tests check files, text and popups rather than sizes, so a single scale is enough.
INSTANTIATE_TEST_SUITE_P(Scales, EventLogExport, ::testing::Values(1.0));
} // namespace EventLogExportTesting
