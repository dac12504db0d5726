#pragma once

// The running program's side of the remote connection: what the remote
// connection manager asks of the user interface, the scene managers and the
// UI's user profiles while it reaches and leaves a real unit. The application
// owns it for one turn and hands it to the manager. GUI thread only.

#include "ZEMEditor/RemoteConnection/iRemoteConnectionProgram.h"

class cApplication;

class cApplicationRemoteProgram : public iRemoteConnectionProgram
{
public:
    explicit cApplicationRemoteProgram(cApplication& application)
        : mApplication(application)
    {
    }

    void SelectNoChannel() override;
    void DetachRemoteSceneManagers() override;
    eUserProfileAccess SetUserZeroPasswordValue(ULONG passwordValue) override;
    eUserProfileAccess LogUserIn(UWORD user) override;
    qint64 LoginRefusedForMs() override;
    void ReportPasswordCheck(bool passed) override;

private:
    cApplication& mApplication;
};
