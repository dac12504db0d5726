/*
 * Creates the single instance on first request, under a mutex, and turns durations into text.
 */
#include "KVNet/QT/cHeavyProfile.h"

#include "KVNet/QT/cDiagnosticsWatcher.h"

namespace
{
cHeavyProfile* gHeavyProfileInstance = nullptr;

QMutex& HeavyProfileInstanceMutex()
{
    // Built on first use, so the mutex is ready even if Instance() is called while other statics
    // are being initialised.
    static QMutex mutex;
    return mutex;
}
}

cHeavyProfile* cHeavyProfile::Instance()
{
    QMutexLocker lock(&HeavyProfileInstanceMutex());
    if (!gHeavyProfileInstance)
        gHeavyProfileInstance = new cHeavyProfile;
    return gHeavyProfileInstance;
}

// Pointers got from Instance() earlier dangle after this; the next Instance() call makes a new
// object.
void cHeavyProfile::DeleteInstance()
{
    QMutexLocker lock(&HeavyProfileInstanceMutex());
    delete gHeavyProfileInstance;
    gHeavyProfileInstance = nullptr;
}

QString cHeavyProfile::ConvertLongTimeToString(long ms)
{
    return cDiagnosticsWatcher::ConvertLongTimeToString(ms);
}

// Minutes are the largest unit, and zero units are left out: 61000002004 gives 1 minute with
// 1000002004 left, then 1 second, 2 us and 4, so "1min 1sec 2us 4ns".
QString cHeavyProfile::ConvertNanoSecondTimeToString(long long ns)
{
    struct sUnit
    {
        long long mNs;
        const char* mFormat;
    };
    static constexpr sUnit cUnits[] = {
        {60000000000LL, "%1min "},
        {1000000000LL, "%1sec "},
        {1000000LL, "%1ms "},
        {1000LL, "%1us "},
    };
    QString text;
    long long rest = ns;
    for (const sUnit& unit : cUnits)
    {
        if (rest >= unit.mNs)
        {
            text += QString::fromLatin1(unit.mFormat).arg(rest / unit.mNs);
            rest %= unit.mNs;
        }
    }
    return text + QStringLiteral("%1ns").arg(rest);
}
