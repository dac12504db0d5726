#include "Common/Qt/cFileStoreBehind.h"

#include "Common/Qt/StoredFileNames.h"
#include "KVNet/Core/cTrace.h"

#include <QDir>
#include <QFileInfo>

cFileStoreBehind::~cFileStoreBehind()
{
    Flush();
}

void cFileStoreBehind::Store(const QString& path, const QByteArray& bytes)
{
    {
        std::lock_guard<std::mutex> lock(mLock);
        const auto inFile = mInFile.find(path);
        if (inFile != mInFile.end() && inFile->second == bytes)
        {
            // What waited would only have been overwritten by these again.
            mWaiting.erase(path);
            return;
        }
        if (path == mUnderWayPath && bytes == mUnderWayBytes)
        {
            // Being written now: what the file holds once it is renamed.
            mWaiting.erase(path);
            mUnderWayAskedAgain = true;
            return;
        }
        mWaiting[path] = bytes;
        if (mJobQueued)
            return;
        mJobQueued = true;
    }
    mWorker.Run([this]() { StoreWaiting(); });
}

void cFileStoreBehind::Holds(const QString& path, const QByteArray& bytes)
{
    std::lock_guard<std::mutex> lock(mLock);
    mInFile[path] = bytes;
}

void cFileStoreBehind::Forget(const QString& path)
{
    std::lock_guard<std::mutex> lock(mLock);
    mInFile.erase(path);
    mWaiting.erase(path);
    if (path == mUnderWayPath)
        mUnderWayAskedAgain = false;
}

void cFileStoreBehind::Flush()
{
    StoreWaiting();
}

void cFileStoreBehind::StoreWaiting()
{
    std::lock_guard<std::mutex> storing(mStoring);
    for (;;)
    {
        QString path;
        QByteArray bytes;
        {
            std::lock_guard<std::mutex> lock(mLock);
            if (mWaiting.empty())
            {
                mJobQueued = false;
                return;
            }
            const auto next = mWaiting.begin();
            path = next->first;
            bytes = next->second;
            mWaiting.erase(next);
            mInFile.erase(path);
            mUnderWayPath = path;
            mUnderWayBytes = bytes;
            mUnderWayAskedAgain = false;
        }
        const bool stored = Write(path, bytes);
        std::lock_guard<std::mutex> lock(mLock);
        if (stored)
            mInFile[path] = bytes;
        else if (mUnderWayAskedAgain && mWaiting.count(path) == 0)
            mWaiting[path] = bytes;
        mUnderWayPath.clear();
        mUnderWayBytes.clear();
        mUnderWayAskedAgain = false;
    }
}

bool cFileStoreBehind::Write(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
    {
        KV_ERR("Could not create the data folder %s", qPrintable(folder));
        return false;
    }
    // Whole or not at all: a full disk leaves what was stored before.
    if (!StoredFileNames::SaveWhole(path, bytes))
    {
        KV_ERR("Could not write file %s", qPrintable(path));
        return false;
    }
    return true;
}
