#include "ZEMEditor/cTextFitReport.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace
{
// The same texts with the same faults: a text's measured size or contrast
// may move a little from one check to the next (a meter moving beside it
// changes what lies under it) without being news.
bool SameTexts(const QList<sTextMisfit>& a, const QList<sTextMisfit>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const sTextMisfit& x, const sTextMisfit& y) {
        return x.mFault == y.mFault && x.mWhere == y.mWhere && x.mText == y.mText &&
               (x.mFault != eTextFault::Fit || x.mHow == y.mHow);
    });
}
} // namespace

void cTextFitReport::NoteWhenAsked()
{
    if (qEnvironmentVariableIsSet(cSwitch))
        PaintedTexts::SwitchOn();
}

void cTextFitReport::StartWhenAsked(QObject* parent)
{
    if (qEnvironmentVariableIsSet(cSwitch))
        new cTextFitReport(parent);
}

QString cTextFitReport::Line(const sTextMisfit& misfit)
{
    // A text of more lines than one (a strip's type over its number) is
    // written on its one line, its breaks as "\n".
    QString line = sTextMisfit::FaultName(misfit.mFault) + QLatin1Char(' ') + misfit.Describe();
    line.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return line;
}

cTextFitReport::cTextFitReport(QObject* parent)
    : QObject(parent)
{
    const QString value = qEnvironmentVariable(cSwitch);
    if (value != QLatin1String("1"))
        mResultFile = value;
    PaintedTexts::SwitchOn();
    mRestLook.setSingleShot(true);
    mRestLook.setInterval(cRestLookMs);
    connect(&mRestLook, &QTimer::timeout, this, &cTextFitReport::CheckWhenStill);
    if (mResultFile.isEmpty() || qEnvironmentVariable(cAskedSwitch) != QLatin1String("1"))
    {
        mTimer.setInterval(cPeriodMs);
        connect(&mTimer, &QTimer::timeout, this, &cTextFitReport::CheckAtRest);
        mTimer.start();
        return;
    }
    mAskFile = mResultFile + QLatin1String(cAskSuffix);
    const QString folder = QFileInfo(mResultFile).absolutePath();
    connect(&mAskWatch, &QFileSystemWatcher::directoryChanged, this, &cTextFitReport::CheckWhenAsked);
    if (!mAskWatch.addPath(folder))
        KV_ERR("The text-fit check cannot watch %s for its asks: no check will be made", qPrintable(folder));
    // Asked before the report started.
    CheckWhenAsked();
}

void cTextFitReport::CheckWhenAsked()
{
    // An ask that comes while a check waits is answered after it.
    if (mRestWait.isValid())
        return;
    // Taken away first: an ask that comes during the check is the next one.
    if (QFile::remove(mAskFile))
        CheckAtRest();
}

void cTextFitReport::CheckAtRest()
{
    if (mRestWait.isValid())
        return;
    mRestWait.start();
    CheckWhenStill();
}

void cTextFitReport::CheckWhenStill()
{
    const bool moving = cTextFitCheck::ApplicationMoving();
    if (moving && !mRestWait.hasExpired(cRestWaitMs))
    {
        mRestLook.start();
        return;
    }
    if (moving)
        KV_TRACE("the texts are checked while the screen still moves, %d ms after the check was due",
                 static_cast<int>(mRestWait.elapsed()));
    mRestWait.invalidate();
    CheckNow();
    if (!mAskFile.isEmpty())
        CheckWhenAsked();
}

void cTextFitReport::CheckNow()
{
    QElapsedTimer took;
    took.start();
    const QList<sTextMisfit> misfits = cTextFitCheck::CheckApplication();
    ++mChecks;
    // A check draws the windows again to see what they show: on a slow or
    // loaded machine the checks on their own wait long enough after each
    // that the program keeps five sixths of its GUI thread's time.
    mTimer.setInterval(std::max(cPeriodMs, static_cast<int>(cRestShare * took.elapsed())));
    WriteResultFile(misfits);
    if (SameTexts(misfits, mLast))
        return;
    mLast = misfits;
    const auto count = [&misfits](eTextFault fault) {
        return static_cast<int>(
            std::count_if(misfits.begin(), misfits.end(), [fault](const sTextMisfit& m) { return m.mFault == fault; }));
    };
    KV_TRACE("texts that do not fit: %d, too small: %d, too faint: %d (checked in %d ms)", count(eTextFault::Fit),
             count(eTextFault::Size), count(eTextFault::Contrast), static_cast<int>(took.elapsed()));
    for (const sTextMisfit& misfit : misfits)
        KV_TRACE("text not shown whole or legibly: %s", qPrintable(Line(misfit)));
}

void cTextFitReport::WriteResultFile(const QList<sTextMisfit>& misfits)
{
    if (mResultFile.isEmpty())
        return;
    QByteArray text = "check " + QByteArray::number(mChecks) + '\n';
    for (const sTextMisfit& misfit : misfits)
        text += Line(misfit).toUtf8() + '\n';
    QSaveFile file(mResultFile);
    if ((!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) && !mWriteFailed)
    {
        // Once: the next checks would fail alike.
        mWriteFailed = true;
        KV_ERR("The text-fit result could not be written to %s: %s", qPrintable(mResultFile),
               qPrintable(file.errorString()));
    }
}
