#pragma once

// The host name of the surface the program connects to: at most 16
// characters, kept in the target-surface file of the application type.
// GUI thread only.

#include "Common/Qt/eAppType.h"

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QString;
QT_END_NAMESPACE

class cTargetSurfaceHostName
{
public:
    static constexpr int cLength = 16;

    explicit cTargetSurfaceHostName(eAppType appType)
        : mAppType(appType)
    {
    }

    void Clear();
    // Keeps at most cLength characters; null empties the name.
    void Set(const char* hostName);
    const char* Get() const { return mName; }
    QString Text() const;

    // Empties the name and reads the file when it exists, else writes it.
    void Load();
    // The file's first line; the name stays as it was when the file cannot
    // be opened.
    void ReadFromFile();
    // The name without a line end, in a new file that replaces the old one
    // once written (the old one stays when writing fails).
    void WriteToFile() const;

private:
    eAppType mAppType;
    char mName[cLength + 1] = {};
};
