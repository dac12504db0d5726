#pragma once

// Points every QSettings of this test program at one temporary folder that
// lives as long as the program, so no test reads or writes the real home.

#include <QSettings>
#include <QTemporaryDir>

inline void UseSandboxedSettings()
{
    static QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.filePath("settings"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.filePath("settings"));
}
