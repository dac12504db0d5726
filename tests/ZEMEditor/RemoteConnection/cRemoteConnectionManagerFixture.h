#pragma once

// The remote connection manager on the real transport, with the program's
// system builder (the manager as its delegate) and a recording program side.
// The test plays the discovery objects' reports and the synchronising steps;
// events run only inside WaitFor.

#include "TestSupport/Network/cClosedPort.h"
#include "TestSupport/Network/cTransportFixture.h"
#include "ZEMEditor/RemoteConnection/iRemoteConnectionProgram.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <vector>

class cLinkCommandRecorder;
class cNetnsPair;
class cNetnsScope;
class cPeerProcess;
class cProbeObject;
class cShowRecallActivationManager;
class cRemoteConnectionManager;

class cRecordingRemoteConnectionProgram : public iRemoteConnectionProgram
{
public:
    void SelectNoChannel() override { ++mNoChannelSelections; }
    void DetachRemoteSceneManagers() override { ++mSceneManagerDetaches; }
    eUserProfileAccess SetUserZeroPasswordValue(ULONG value) override
    {
        mUserZeroPasswordValues.push_back(value);
        return eProfileDone;
    }
    eUserProfileAccess LogUserIn(UWORD user) override
    {
        mLoggedInUsers.push_back(user);
        return eProfileDone;
    }
    qint64 LoginRefusedForMs() override { return mLoginRefusedForMs; }
    void ReportPasswordCheck(bool passed) override { mPasswordChecks.push_back(passed); }

    int mNoChannelSelections = 0;
    int mSceneManagerDetaches = 0;
    std::vector<ULONG> mUserZeroPasswordValues;
    std::vector<UWORD> mLoggedInUsers;
    qint64 mLoginRefusedForMs = 0;
    std::vector<bool> mPasswordChecks;
};

class cRemoteConnectionManagerFixture : public cTransportFixture
{
protected:
    cRemoteConnectionManagerFixture();
    ~cRemoteConnectionManagerFixture() override;

    void SetUp() override;
    void TearDown() override;

    // The states the machine is in that have no active child.
    QSet<QString> ActiveLeaves() const;
    bool IsIn(const QString& leaf) const { return ActiveLeaves().contains(leaf); }
    // Runs events until the machine is in the leaf state; bounded.
    // The bound is sized for a loaded two-core machine; a state reached returns at once.
    bool WaitForState(const QString& leaf, int timeoutMs = 30000);
    // Every state the machine has entered, in order: a step the unit answers
    // at once may be entered and left within one turn of the events, where
    // no poll of the current state can see it. WaitForEntered runs events
    // until the state has been entered after the mark (the count entered so
    // far, as EnteredMark gives it); bounded as WaitForState.
    int EnteredMark() const { return mEntered.size(); }
    bool WaitForEntered(const QString& state, int mark, int timeoutMs = 30000);

    std::unique_ptr<cRemoteConnectionManager> mConnection;
    QStringList mEntered;
    cRecordingRemoteConnectionProgram mProgram;
    std::unique_ptr<cLinkCommandRecorder> mLinks;
    // The local ends the manager links and switches: the busy status
    // manager and the show-recall activation manager.
    cProbeObject* mBusyStatusManager = nullptr;
    cShowRecallActivationManager* mShowRecallActivation = nullptr;
    // Where nothing listens: the transport's port for the test.
    cClosedPort mClosedPort;
};

// The same across two network namespaces: the program side in "a" (the
// transport on the real KVNet port, ticked every 20 ms as the program's
// message pump ticks), the unit simulator in "b". Skipped where namespaces
// are refused.
class cRemoteConnectionAcrossNamespacesFixture : public cRemoteConnectionManagerFixture
{
protected:
    cRemoteConnectionAcrossNamespacesFixture();
    ~cRemoteConnectionAcrossNamespacesFixture() override;

    void SetUp() override;
    void TearDown() override;

    // Starts the simulator in namespace "b" under the unit name; extra
    // arguments as the simulator takes them. True once it is ready.
    bool StartSimulator(const QString& name, int bootStatus = 0, const QStringList& extra = QStringList());

    std::unique_ptr<cNetnsPair> mNetns;
    std::unique_ptr<cNetnsScope> mScope;
    std::unique_ptr<cPeerProcess> mSimulator;
    QTemporaryDir mData;
    QTimer mTicks;
};
