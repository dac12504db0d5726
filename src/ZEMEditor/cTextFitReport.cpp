#include "ZEMEditor/cTextFitReport.h"

#include "KVNet/Core/cTrace.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QSaveFile>

void cTextFitReport::StartWhenAsked(QObject* parent)
{
    if (qEnvironmentVariableIsSet(cSwitch))
        new cTextFitReport(parent);
}

cTextFitReport::cTextFitReport(QObject* parent)
    : QObject(parent)
{
    const QString value = qEnvironmentVariable(cSwitch);
    if (value != QLatin1String("1"))
        mResultFile = value;
    mTimer.setInterval(cPeriodMs);
    connect(&mTimer, &QTimer::timeout, this, &cTextFitReport::CheckNow);
    mTimer.start();
}

void cTextFitReport::CheckNow()
{
    QElapsedTimer took;
    took.start();
    const QList<sTextMisfit> misfits = cTextFitCheck::CheckApplication();
    ++mChecks;
    WriteResultFile(misfits);
    if (misfits == mLast)
        return;
    mLast = misfits;
    KV_TRACE("texts that do not fit: %d (checked in %d ms)", static_cast<int>(misfits.size()),
             static_cast<int>(took.elapsed()));
    for (const sTextMisfit& misfit : misfits)
        KV_TRACE("text does not fit: %s", qPrintable(misfit.Describe()));
}

void cTextFitReport::WriteResultFile(const QList<sTextMisfit>& misfits)
{
    if (mResultFile.isEmpty())
        return;
    QByteArray text = "check " + QByteArray::number(mChecks) + '\n';
    for (const sTextMisfit& misfit : misfits)
        text += misfit.Describe().toUtf8() + '\n';
    QSaveFile file(mResultFile);
    if ((!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) && !mWriteFailed)
    {
        // Once: the next checks would fail alike.
        mWriteFailed = true;
        KV_ERR("The text-fit result could not be written to %s: %s", qPrintable(mResultFile),
               qPrintable(file.errorString()));
    }
}
