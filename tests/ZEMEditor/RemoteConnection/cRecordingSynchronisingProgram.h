#pragma once

// The running program's synchronising side as a test plays it: the offline
// setup it runs, the setups it was asked to restart with, the show requests
// (answered by the test), the scene managers' peers, the busy status client
// and the show-complete messages.

#include "ZEMEditor/RemoteConnection/iRemoteSynchronisingProgram.h"

#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>

#include <string>
#include <vector>

class cRecordingSynchronisingProgram : public iRemoteSynchronisingProgram
{
public:
    sOfflineSetup GetOfflineSetup() override { return mSetup; }
    void ApplyOfflineSetup(const sOfflineSetup& setup) override { mApplied.push_back(setup); }
    bool HasIOPortSlot(int, int, int slot) override
    {
        return std::find(mSlotsLacking.begin(), mSlotsLacking.end(), slot) == mSlotsLacking.end();
    }
    bool StoreShow(const QString& name, tShowResult done) override { return Request("store " + name, done); }
    bool RecallShow(const QString& name, tShowResult done) override { return Request("recall " + name, done); }
    bool DeleteShow(const QString& name, tShowResult done) override { return Request("delete " + name, done); }
    void AttachRemoteSceneManagers(const std::string& surface, const std::string& intermediate,
                                   const std::string& engine, bool localIsMaster) override
    {
        mSceneManagerPaths = {surface, intermediate, engine};
        mScenesPushed = localIsMaster;
    }
    sSceneSyncProgress SceneSyncProgress(bool withSurface) override
    {
        sSceneSyncProgress progress;
        progress.mRemaining = withSurface ? 2 * mScenesRemaining : mScenesRemaining;
        progress.mAnswers = mSceneAnswers;
        progress.mLeftOut = mScenesLeftOut;
        progress.mWaiting = mScenesWaiting;
        return progress;
    }
    void TakeOverPulledScenes() override { ++mScenesTakenOver; }
    bool IsBusyStatusClientBusy() override { return mBusy; }
    void SetBusyStatusClientBusy() override { ++mBusyEntered; }
    bool OnBusyValueReceived(QObject* context, std::function<void()> notify) override
    {
        if (!mBusyClient)
            return false;
        mBusyContext = context;
        mBusyNotify = std::move(notify);
        return true;
    }
    void StopBusyValueNotifications(QObject*) override { mBusyNotify = nullptr; }
    void SendShowCompleteMessage(const QString& showName) override { mShowCompleteNames.push_back(showName); }
    QString GetLastRecalledShowName() override { return QStringLiteral("Unit Show"); }

    // A busy value reaches the busy status client (queued, as the client's
    // signal is).
    void BusyValueArrives()
    {
        if (mBusyNotify)
            QMetaObject::invokeMethod(mBusyContext, mBusyNotify, Qt::QueuedConnection);
    }

    // Answers the last show request.
    void Answer(bool ok)
    {
        tShowResult done = mPending;
        mPending = nullptr;
        ASSERT_TRUE(done);
        done(ok);
    }

    sOfflineSetup mSetup;
    std::vector<sOfflineSetup> mApplied;
    // The slots the units' models lack; none unless the test says.
    std::vector<int> mSlotsLacking;
    bool mShowClient = true;
    QStringList mShowRequests;
    tShowResult mPending;
    std::vector<std::string> mSceneManagerPaths;
    bool mScenesPushed = false;
    int mScenesRemaining = 500;
    // Takings over of pulled scenes asked for.
    int mScenesTakenOver = 0;
    unsigned long mSceneAnswers = 0;
    std::vector<UWORD> mScenesLeftOut;
    std::vector<UWORD> mScenesWaiting;
    bool mBusy = false;
    int mBusyEntered = 0;
    // Without a client nothing is awaited from the unit's busy state.
    bool mBusyClient = false;
    QObject* mBusyContext = nullptr;
    std::function<void()> mBusyNotify;
    QStringList mShowCompleteNames;

private:
    bool Request(const QString& what, tShowResult done)
    {
        if (!mShowClient)
            return false;
        mShowRequests << what;
        mPending = std::move(done);
        return true;
    }
};
