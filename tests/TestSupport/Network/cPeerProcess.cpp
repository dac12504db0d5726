/*
 * Runs a helper program and talks to it by lines: Send writes to its standard input, and Output
 * gathers its standard output in mOutput, which HasLine and WaitForLine search from the start.
 * Nothing is read in the background, so the text grows only when one of these methods is called.
 * Stop ends the helper politely and is also what the destructor does; Kill and Freeze act on it by
 * signal.
 */
#include "cPeerProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <signal.h>

cPeerProcess::cPeerProcess(const QString& program)
    : mProgram(program)
{
}

cPeerProcess::~cPeerProcess()
{
    Stop();
}

bool cPeerProcess::Start(const QStringList& arguments, const QString& netns)
{
    // Keeps error text out of the lines that are searched.
    mProcess.setProcessChannelMode(QProcess::SeparateChannels);
    if (netns.isEmpty())
        mProcess.start(mProgram, arguments);
    else
        mProcess.start(QStringLiteral("ip"),
                       QStringList{QStringLiteral("netns"), QStringLiteral("exec"), netns, mProgram} + arguments);
    return mProcess.waitForStarted(cWaitBoundMs);
}

QString cPeerProcess::Output()
{
    mOutput += QString::fromLocal8Bit(mProcess.readAllStandardOutput());
    return mOutput;
}

// Looks once without waiting, and also matches a last line that is not finished yet.
bool cPeerProcess::HasLine(const QString& prefix)
{
    const QStringList lines = Output().split('\n');
    for (const QString& line : lines)
        if (line.startsWith(prefix))
            return true;
    return false;
}

QString cPeerProcess::WaitForLine(const QString& prefix, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;)
    {
        const QStringList lines = Output().split('\n');
        // The last part may be a line still being written.
        for (int i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].startsWith(prefix))
                return lines[i];
        // Tested after the search, so lines from a helper that has already exited are still found.
        if (timer.elapsed() > timeoutMs || mProcess.state() == QProcess::NotRunning)
            return QString();
        mProcess.waitForReadyRead(20);
        // Lets sockets on this thread go on while the test waits for the helper.
        QCoreApplication::processEvents();
    }
}

void cPeerProcess::Send(const QString& line)
{
    mProcess.write((line + '\n').toLocal8Bit());
    mProcess.waitForBytesWritten(cWaitBoundMs);
}

void cPeerProcess::Stop()
{
    if (mProcess.state() == QProcess::NotRunning)
        return;
    Send(QStringLiteral("quit"));
    // End of input is a second sign to quit, for a helper that waits for more lines.
    mProcess.closeWriteChannel();
    // A frozen helper cannot react to either, so it is killed when the wait runs out.
    if (!mProcess.waitForFinished(cWaitBoundMs))
    {
        mProcess.kill();
        mProcess.waitForFinished(2000);
    }
    // Collects what the helper wrote last.
    Output();
}

void cPeerProcess::Kill()
{
    if (mProcess.state() == QProcess::NotRunning)
        return;
    mProcess.kill();
    mProcess.waitForFinished(2000);
}

void cPeerProcess::Freeze(bool frozen)
{
    // The check matters: without a process the id is 0, and kill with 0 would signal the caller's
    // own process group.
    if (mProcess.state() != QProcess::NotRunning)
        ::kill(static_cast<pid_t>(mProcess.processId()), frozen ? SIGSTOP : SIGCONT);
}
