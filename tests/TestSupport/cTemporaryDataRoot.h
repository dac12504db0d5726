#pragma once

// A temporary data root for one test: while it lives, every file location and
// every user-scope QSettings of the program lie in a fresh temporary folder
// ("home", "data" and "settings" below it). When it goes, the file locations
// return to the platform's folders and the settings to a folder that lasts as
// long as the program, so nothing a later test writes reaches the real home.

#include <QString>

#include <memory>

class QTemporaryDir;

class cTemporaryDataRoot
{
public:
    cTemporaryDataRoot();
    ~cTemporaryDataRoot();
    cTemporaryDataRoot(const cTemporaryDataRoot&) = delete;
    cTemporaryDataRoot& operator=(const cTemporaryDataRoot&) = delete;

    // Whether the folder could be made: a fixture asserts it in SetUp.
    bool IsValid() const;
    QString Path() const;
    QString FilePath(const QString& name) const;

    // Points every user-scope QSettings of the program at one temporary folder
    // that lives as long as the program.
    static void UseSandboxedSettings();

private:
    static void PointUserSettingsAt(const QString& folder);

    std::unique_ptr<QTemporaryDir> mFolder;
};
