#pragma once

// A diagnostics switch: with the environment variable VANTOR_TEXT_FIT_CHECK
// set, the program checks twice a second that every text it shows fits its
// box (cTextFitCheck) and writes to its trace, whenever what it shows gives
// another result, "texts that do not fit: N" followed by each such text.
// Off (and free) otherwise. GUI thread.

#include "QtGUIComponents/qml/cTextFitCheck.h"

#include <QList>
#include <QObject>
#include <QTimer>

class cTextFitReport : public QObject
{
    Q_OBJECT

public:
    static constexpr char cSwitch[] = "VANTOR_TEXT_FIT_CHECK";
    static constexpr int cPeriodMs = 500;

    // Starts the report, owned by parent, when the switch is set.
    static void StartWhenAsked(QObject* parent);

    explicit cTextFitReport(QObject* parent);

private slots:
    void CheckNow();

private:
    QTimer mTimer;
    QList<sTextMisfit> mLast;
};
