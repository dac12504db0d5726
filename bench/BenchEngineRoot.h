#pragma once

// The engine root with its default parts (the whole engine), every file it
// keeps in a temporary folder. Built and taken down on the calling thread,
// which delivers what either queues.

#include "Common/Qt/cFileLocations.h"
#include "DedodUri/Core/Engine/cYKBox.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class cBenchEngineRoot
{
public:
    cBenchEngineRoot()
    {
        cFileLocations::SetRootFolders(mRoot.filePath("home"), mRoot.filePath("data"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mRoot.filePath("settings"));
        mBox.reset(new cYKBox(nullptr, nullptr));
        gRegistryRouter->SyscallPoll();
    }
    ~cBenchEngineRoot()
    {
        mBox.reset();
        gRegistryRouter->SyscallPoll();
        cFileLocations::ResetRootFolders();
    }
    cBenchEngineRoot(const cBenchEngineRoot&) = delete;
    cBenchEngineRoot& operator=(const cBenchEngineRoot&) = delete;

    cYKBox& Box() const { return *mBox; }
    // The temporary folder, and a file in it.
    QString Path() const { return mRoot.path(); }
    QString FilePath(const QString& name) const { return mRoot.filePath(name); }

private:
    QTemporaryDir mRoot;
    std::unique_ptr<cYKBox> mBox;
};
