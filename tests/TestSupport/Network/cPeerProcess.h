#pragma once

// A helper process of the network tests (a transport peer, a unit
// simulator), optionally run inside a network namespace; its output is read
// line by line with bounded waits.

#include "TestSupport/WaitUntil.h"

#include <QProcess>
#include <QString>
#include <QStringList>

class cPeerProcess
{
public:
    explicit cPeerProcess(const QString& program);
    ~cPeerProcess();
    cPeerProcess(const cPeerProcess&) = delete;
    cPeerProcess& operator=(const cPeerProcess&) = delete;

    // Starts the helper with the arguments; in a namespace when one is named.
    bool Start(const QStringList& arguments, const QString& netns = QString());
    // The first line (from the start) that begins with the prefix, waiting at most timeoutMs; empty when none.
    QString WaitForLine(const QString& prefix, int timeoutMs = cWaitBoundMs);
    bool HasLine(const QString& prefix);
    void Send(const QString& line);
    // Asks it to quit and waits; kills it when it does not.
    void Stop();
    // SIGKILL and SIGSTOP / SIGCONT, as a unit that dies or freezes.
    void Kill();
    void Freeze(bool frozen);
    bool IsRunning() const { return mProcess.state() != QProcess::NotRunning; }
    QString Output();

private:
    QString mProgram;
    QProcess mProcess;
    QString mOutput;
};
