#pragma once

// A diagnostics switch: with the environment variable VANTOR_TEXT_FIT_CHECK
// set, the program checks twice a second (less often where a check takes
// more than a tenth of a second) that every text it shows fits its
// box and can be read (cTextFitCheck; the texts its code paints are noted
// from the start) and writes to its trace, whenever what it shows gives
// another result, "texts that do not fit: N, too small: N, too faint: N"
// followed by each such text. When the variable holds anything but "1", it
// is the path of a file that each check replaces whole: "check N" (the
// checks made so far), then each such text, one a line, after the name of
// what is wrong with it ("fit", "size" or "contrast") and a space; so that
// a watcher knows when a check has run since it last looked, while the
// trace stays quiet at rest. A watcher that looks at chosen moments sets
// VANTOR_TEXT_FIT_CHECK_ASKED to 1 as well: the program then checks only
// when asked, once each time the file of that path followed by cAskSuffix
// appears (which it takes away as it checks), and draws nothing again at
// rest between. A check, timed or asked, waits first (for at most
// cRestWaitMs) until nothing shown is mid-way (cTextFitCheck::
// ApplicationMoving): a page that fades or slides in on a loaded machine
// is measured where it comes to rest. Off (and free) otherwise. GUI
// thread.

#include "QtGUIComponents/qml/cTextFitCheck.h"

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class cTextFitReport : public QObject
{
    Q_OBJECT

public:
    static constexpr char cSwitch[] = "VANTOR_TEXT_FIT_CHECK";
    static constexpr char cAskedSwitch[] = "VANTOR_TEXT_FIT_CHECK_ASKED";
    static constexpr int cPeriodMs = 500;
    // The least time between checks, in times the last check took.
    static constexpr int cRestShare = 5;
    // Beside the result file, the file that asks for a check.
    static constexpr char cAskSuffix[] = ".ask";
    // The longest a check waits for what moves on the screen to come to
    // rest (a fade or a slide lasts well under a second, many times that on
    // a loaded machine), and how often it looks meanwhile.
    static constexpr int cRestWaitMs = 5000;
    static constexpr int cRestLookMs = 20;

    // Starts noting the texts code paints, when the switch is set.
    static void NoteWhenAsked();
    // Starts the report, owned by parent, when the switch is set.
    static void StartWhenAsked(QObject* parent);

    explicit cTextFitReport(QObject* parent);

    // A text's line in the result file: what is wrong, a space, the text
    // (its line breaks written "\n").
    static QString Line(const sTextMisfit& misfit);

private slots:
    // A check once what is shown is at rest.
    void CheckAtRest();
    // A check when the ask file is there.
    void CheckWhenAsked();

private:
    void CheckNow();
    // Checks when nothing moves any more or the wait is over; looks again
    // later otherwise.
    void CheckWhenStill();

    void WriteResultFile(const QList<sTextMisfit>& misfits);

    QTimer mTimer;
    // Running while a check waits for the screen to rest.
    QElapsedTimer mRestWait;
    QTimer mRestLook;
    // The result file's folder, where the ask file appears.
    QFileSystemWatcher mAskWatch;
    QString mAskFile;
    QList<sTextMisfit> mLast;
    QString mResultFile;
    quint64 mChecks = 0;
    bool mWriteFailed = false;
};
