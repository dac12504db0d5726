#pragma once

// A "Library File Manager" in this process on a fresh folder, holding the
// libraries a test starts with; made before the UI manager holder so that
// its library client finds it.

#include "Surface/Core/UserFiles/cLibraryFileManager.h"
#include "ZEMCommon/Surface/cLibraryData.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

class cLibraryStoreWorld
{
public:
    struct sLibrary
    {
        const char* mName;
        eLibraryLocation mLocation;
        eLibraryType mType;
        QList<QList<UBYTE>> mData;
    };

    ::testing::AssertionResult Make(std::initializer_list<sLibrary> libraries)
    {
        if (!mDrive.isValid())
            return ::testing::AssertionFailure() << "no folder for the libraries";
        mFileManager = std::make_unique<cLibraryFileManager>([this](QString& folder) {
            folder = mDrive.path() + '/';
            return false;
        });
        for (const sLibrary& library : libraries)
        {
            auto* data = new cLibraryData(QString::fromLatin1(library.mName), library.mLocation, library.mType);
            data->AddAllLibraryData(library.mData);
            if (!mFileManager->AddLibrary(data))
                return ::testing::AssertionFailure() << "library " << library.mName << " not added";
        }
        return ::testing::AssertionSuccess();
    }
    cLibraryFileManager* Get() const { return mFileManager.get(); }
    void Reset() { mFileManager.reset(); }

private:
    QTemporaryDir mDrive;
    std::unique_ptr<cLibraryFileManager> mFileManager;
};
