#include "KVNet/QT/cTimingDiagnostics.h"

#include <QDateTime>
#include <QDebug>

#include <atomic>
#include <cstdio>

namespace
{
std::atomic<qint64> gTimingDiagnosticsStart{0};

qint64 TimingDiagnosticsStart()
{
    qint64 start = gTimingDiagnosticsStart.load();
    if (start == 0)
    {
        qint64 expected = 0;
        gTimingDiagnosticsStart.compare_exchange_strong(expected, QDateTime::currentMSecsSinceEpoch());
        start = gTimingDiagnosticsStart.load();
    }
    return start;
}
}

void cTimingDiagnostics::ResetStartTime()
{
    qDebug("ResetStartTime");
    gTimingDiagnosticsStart = QDateTime::currentMSecsSinceEpoch();
}

qint64 cTimingDiagnostics::GetTimeFromStartTime()
{
    return QDateTime::currentMSecsSinceEpoch() - TimingDiagnosticsStart();
}

void cTimingDiagnostics::LogElapsedTime(const char* file, int line)
{
    std::printf("Elapsed = %lldms\t(%s:%d)\n", static_cast<long long>(GetTimeFromStartTime()), file, line);
    std::fflush(stdout);
}
