#pragma once

// What the benchmarks that draw widgets share: in their main, an
// application on the offscreen platform (unless QT_QPA_PLATFORM names
// another), Qt Quick drawing in software (unless QT_QUICK_BACKEND names
// another backend: the offscreen platform has no OpenGL), whose warning on every relayout of a window is kept off the
// terminal, as the printing would be measured too; in a benchmark, the wait
// for the repaints asked for.

#include "KVNet/Core/cTrace.h"

#include <QApplication>
#include <QByteArray>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace BenchGuiMainDetail
{
// Before the application is made: the platform it is made on and Qt
// Quick's backend.
inline int& UseOffscreenPlatformByDefault(int& argc)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    if (qgetenv("QT_QUICK_BACKEND").isEmpty())
        qputenv("QT_QUICK_BACKEND", QByteArray("software"));
    return argc;
}

inline void PrintAllButRelayoutWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")))
        std::fprintf(stderr, "%d %s\n", int(type), qPrintable(message));
}
} // namespace BenchGuiMainDetail

// The application of a widget benchmark, made first thing in its main;
// argc must outlive it.
class cBenchGuiApplication : public QApplication
{
public:
    cBenchGuiApplication(int& argc, char** argv)
        : QApplication(BenchGuiMainDetail::UseOffscreenPlatformByDefault(argc), argv)
    {
        qInstallMessageHandler(BenchGuiMainDetail::PrintAllButRelayoutWarnings);
    }
    ~cBenchGuiApplication() override { qInstallMessageHandler(nullptr); }
};

// Delivers the posted events, then the repaints they asked for.
inline void SettleGui()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Runs the registered benchmarks; 0.
inline int RunGuiBenchmarks(int& argc, char** argv)
{
    // Trace lines to stderr: stdout carries only the library's report.
    SetTracePrintStream(stderr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
