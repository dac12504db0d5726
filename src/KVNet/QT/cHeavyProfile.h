/*
 * Offers one shared object whose recording calls have empty bodies and whose queries give fixed
 * answers, so calling them has no effect on the maps below.
 */
#pragma once

// The call profiler's front: in this program its operations do nothing; only
// the time-text conversions work.

#include <QMutex>
#include <QString>

#include <map>
#include <string>

class cHeavyProfileEntry;
class QThread;

class cHeavyProfile
{
public:
    static cHeavyProfile* Instance();
    static void DeleteInstance();

    static QString ConvertLongTimeToString(long ms);
    static QString ConvertNanoSecondTimeToString(long long ns);

    void Start(const char*) {}
    void End(const char*) {}
    void Print() {}
    void Reset() {}
    void LogPrecisionEntry(const char*, long long) {}
    void PrintPrecisionEntry(const char*) {}
    void ResetPrecisionEntry(const char*) {}
    void PrintAllPrecisionEntry() {}
    void RecordConstructor(const char*) {}
    void RecordDestructor(const char*) {}
    void PrintAllUnevenCalls() {}
    void RegisterCurrentThread(const char*) {}
    void RegisterThread(QThread*, const char*) {}
    // False even for a thread just passed to RegisterThread(), so code must not wait for it to
    // turn true.
    bool IsThreadRegistered(QThread*) const { return false; }
    bool IsCurrentThreadRegistered() const { return false; }
    QString GetThreadDescription(QThread*) const { return QString(); }
    QString GetCurrentThreadDescription() const { return QString(); }

private:
    // Private, as is the destructor, so objects are made and destroyed only through Instance() and
    // DeleteInstance().
    cHeavyProfile() = default;
    ~cHeavyProfile() = default;

    QMutex mEntriesMutex;
    QMutex mThreadsMutex;
    // Holds plain pointers, and the defaulted destructor does not delete the entries they point
    // to.
    std::map<std::string, cHeavyProfileEntry*> mEntries;
    std::map<QThread*, std::string> mThreads;
};
