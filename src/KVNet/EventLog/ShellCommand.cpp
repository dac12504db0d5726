#include "ShellCommand.h"

#include <QString>

bool StartRunShellCommandChildProcess()
{
    return true;
}

bool RunShellCommand(const QString&, int* ExitCode, QString* StdOut, QString* StdErr)
{
    if (ExitCode)
        *ExitCode = 1;
    if (StdOut)
        *StdOut = QString();
    if (StdErr)
        *StdErr = QStringLiteral("RunShellCommand only supported on Linux");
    return false;
}

bool RunShellCommandFromCurrentProcess(const QString& Command, int* ExitCode, QString* StdOut, QString* StdErr)
{
    return RunShellCommand(Command, ExitCode, StdOut, StdErr);
}
