#pragma once

// Running a command line in a child process. Only the Linux units do this;
// here nothing is run and each call says so.

class QString;

bool StartRunShellCommandChildProcess();
// Sets the exit code to 1, the output to empty and the error text to the
// not-supported message (each only when given) and returns false.
bool RunShellCommand(const QString& Command, int* ExitCode, QString* StdOut, QString* StdErr);
bool RunShellCommandFromCurrentProcess(const QString& Command, int* ExitCode, QString* StdOut, QString* StdErr);
