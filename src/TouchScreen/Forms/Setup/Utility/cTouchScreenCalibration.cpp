/*
 * Finds the hidraw names behind the touch-screen input nodes by joining three directory listings,
 * and runs a tester program for a list of such names on a worker thread. The first listing gives
 * event names, the second leads from an event to its device path, and the third from that path to
 * the hidraw name. The worker takes its names as a copy through its constructor and shares no
 * state with the detection. Shell and tester are both called through replaceable functions.
 */
#include "TouchScreen/Forms/Setup/Utility/cTouchScreenCalibration.h"

#include "KVNet/Core/cTrace.h"
#include "KVNet/EventLog/ShellCommand.h"

#include <QRegularExpression>

#include <utility>

namespace
{
// The text after the first cut up to the next one; empty without a cut.
QString SecondField(const QString& line, const QString& cut)
{
    // Fields count from 0, so "a -> b -> c" cut at " -> " gives "b".
    return line.section(cut, 1, 1);
}

QStringList Lines(const QString& output)
{
    // Static, so the expression is built once. Skipping empty parts also absorbs the last line
    // break: "a\r\nb\n" gives "a" and "b".
    static const QRegularExpression cBreaks(QStringLiteral("\n+|\r|\f"));
    return output.split(cBreaks, Qt::SkipEmptyParts);
}
} // namespace

cTouchScreenCalibration::cTouchScreenCalibration(QObject* parent)
    : QObject(parent)
    , mShell(&RunShellCommand)
{
}

void cTouchScreenCalibration::RunTouchScreenCalibration(int) {}

QString cTouchScreenCalibration::GetWorkingDirectory(int task)
{
    switch (task)
    {
    case eTestTouchScreen:
        return QStringLiteral("/home/zem/bin/TestTouchScreen");
    case eCalibrateTouchScreen:
        return QStringLiteral("/home/zem/bin/CalibrateTouchScreen");
    default:
        return QString();
    }
}

void cTouchScreenCalibration::SetShellRunner(tTouchScreenShellRunner runner)
{
    // An empty runner restores the default, because calling an empty std::function would throw.
    mShell = runner ? std::move(runner) : tTouchScreenShellRunner(&RunShellCommand);
}

void cTouchScreenCalibration::DetectHidraw()
{
    // Reset first, so a failed listing leaves no tokens of an earlier run. Detected with an empty
    // list means that the three commands succeeded but nothing matched.
    mHidrawTokens.clear();
    mHidrawDetected = false;

    const char* const listings[] = {"ls -l /dev/input/ts_*", "ls -l /sys/class/input/", "ls -l /sys/class/hidraw/"};
    QStringList outputs[3];
    for (int listing = 0; listing < 3; ++listing)
    {
        int exitCode = 0;
        QString output;
        QString error;
        if (!mShell(QString::fromLatin1(listings[listing]), &exitCode, &output, &error))
            return;
        outputs[listing] = Lines(output);
    }

    const QString arrow = QStringLiteral(" -> ");
    QStringList events;
    for (const QString& line : outputs[0])
        events.append(SecondField(line, arrow));

    const QString input = QStringLiteral("/input/");
    QStringList devices;
    for (const QString& event : events)
    {
        // The space before and the arrow after the name keep event1 from matching the line of
        // event10.
        const QString framed = QStringLiteral(" %1 -> ").arg(event);
        for (const QString& line : outputs[1])
        {
            if (!line.contains(framed))
                continue;
            // A target "../../devices/x/input/input7/event5" leaves "../../devices/x", the part
            // that the hidraw listing is searched for.
            const QString target = SecondField(line, framed);
            if (target.contains(input))
                devices.append(target.section(input, 0, 0));
        }
    }

    const QString hidraw = QStringLiteral("/hidraw/");
    for (const QString& device : devices)
    {
        for (const QString& line : outputs[2])
        {
            if (!line.contains(device))
                continue;
            // With the device "../../devices/x", a line ending in "../../devices/x/hidraw/hidraw0"
            // leaves "/hidraw/hidraw0" here and the token "hidraw0" below.
            const QString target = SecondField(line, device);
            if (!target.contains(hidraw))
                continue;
            const QString token = SecondField(target, hidraw);
            KV_TRACE("HidrawToken: %s", qPrintable(token));
            mHidrawTokens.append(token);
        }
    }
    mHidrawDetected = true;
}

// ---------------------------------------------------------------------------

cTouchScreenCalibrationWorkerThread::cTouchScreenCalibrationWorkerThread(QObject* parent, const QString& WorkingFolder,
                                                                         const QStringList& HidrawTokens,
                                                                         tTouchScreenTesterRunner runner)
    : QThread(parent)
    , mWorkingFolder(WorkingFolder)
    , mHidrawTokens(HidrawTokens)
    , mRunner(runner ? std::move(runner)
                     : tTouchScreenTesterRunner([](const QString& program, const QStringList&, const QString&) {
                           // Counts as a failed run, so the worker reports -1 as soon as there is
                           // one token.
                           KV_TRACE("%s cannot run on this platform", qPrintable(program));
                           return false;
                       }))
{
}

QStringList cTouchScreenCalibrationWorkerThread::TesterArguments(const QString& WorkingFolder,
                                                                 const QString& HidrawToken)
{
    // Each argument is its own list entry, so a space in the folder needs no quoting. The token
    // "hidraw0" becomes "/dev/hidraw0".
    return {QStringLiteral("-p"), QStringLiteral("/dev/") + HidrawToken, QStringLiteral("-i"),
            WorkingFolder + QLatin1Char('/') + QLatin1String(cSettingsFile)};
}

void cTouchScreenCalibrationWorkerThread::run()
{
    // One failure sets -1 for good but does not stop the loop, so the remaining devices still get
    // their run. The signal is emitted on the worker's thread, and a receiver living in another
    // thread gets it queued under Qt's default connection.
    int exitCode = 0;
    for (const QString& token : mHidrawTokens)
        if (!mRunner(QString::fromLatin1(cTesterProgram), TesterArguments(mWorkingFolder, token), mWorkingFolder))
            exitCode = -1;
    emit TouchscreenCalibrationFinished(exitCode);
}
