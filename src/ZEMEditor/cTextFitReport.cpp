#include "ZEMEditor/cTextFitReport.h"

#include "KVNet/Core/cTrace.h"

#include <QElapsedTimer>

void cTextFitReport::StartWhenAsked(QObject* parent)
{
    if (qEnvironmentVariableIsSet(cSwitch))
        new cTextFitReport(parent);
}

cTextFitReport::cTextFitReport(QObject* parent)
    : QObject(parent)
{
    mTimer.setInterval(cPeriodMs);
    connect(&mTimer, &QTimer::timeout, this, &cTextFitReport::CheckNow);
    mTimer.start();
}

void cTextFitReport::CheckNow()
{
    QElapsedTimer took;
    took.start();
    const QList<sTextMisfit> misfits = cTextFitCheck::CheckApplication();
    if (misfits == mLast)
        return;
    mLast = misfits;
    KV_TRACE("texts that do not fit: %d (checked in %d ms)", static_cast<int>(misfits.size()),
             static_cast<int>(took.elapsed()));
    for (const sTextMisfit& misfit : misfits)
        KV_TRACE("text does not fit: %s", qPrintable(misfit.Describe()));
}
