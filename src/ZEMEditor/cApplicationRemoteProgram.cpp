/*
 * Carries out, on the running program, what is asked of it while a remote unit is reached or left.
 * The user profile calls share one lookup, which finds the profile manager anew each time and
 * tells which step was missing, so a call made without a user interface ends early and changes
 * nothing. Detaching clears the remote peer of whichever surface and engine objects exist, in one
 * pass under the dispatch lock.
 */
#include "ZEMEditor/cApplicationRemoteProgram.h"

#include "DedodUri/Core/Engine/cYKBox.h"
#include "DedodUri/Core/Engine/iYKBoxSceneManager.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Core/Root/cSurface.h"
#include "Surface/Core/Scenes/cSceneManagerIntermediate.h"
#include "Surface/Core/Scenes/cZEMSurfaceSceneManager.h"
#include "ZEMCommon/Scenes/cSceneManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMEditor/cApplication.h"

void cApplicationRemoteProgram::SelectNoChannel()
{
    // The user interface has no channel-select listener yet: no selection
    // to clear.
    KV_TRACE("No channel-select listener: no channel deselected");
}

void cApplicationRemoteProgram::DetachRemoteSceneManagers()
{
    // The scene managers work on the message-pump thread.
    cSyscallPollLocker lock;
    if (cSurface* surface = mApplication.GetSurface())
    {
        // Null stands where attaching passes the peer's name. Each manager is checked on its own,
        // so a missing one does not keep the others attached.
        if (cZEMSurfaceSceneManager* sceneManager = surface->GetSceneManager())
            sceneManager->SetRemoteSceneManager(nullptr, false);
        if (cSceneManagerIntermediate* intermediate = surface->GetSceneController())
            intermediate->SetRemoteSceneManagerIntermediate(nullptr, false);
    }
    if (cYKBox* engine = mApplication.GetDedodUri())
    {
        // The cast also gives null when the engine has no scene manager, so both cases are skipped
        // here.
        if (auto* sceneManager = dynamic_cast<cSceneManager*>(engine->GetSceneManager()))
            sceneManager->SetRemoteSceneManager(nullptr, false);
    }
}

namespace ApplicationRemoteProgram
{
// The UI's user profile manager, or why there is none.
iRemoteConnectionProgram::eUserProfileAccess FindUserProfileManager(cUIUserProfileManager** manager)
{
    *manager = nullptr;
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (!holder)
        return iRemoteConnectionProgram::eNoUIManagerHolder;
    *manager = holder->GetUIUserProfileManager();
    // The pointer is null exactly when the result is not eProfileDone, so callers may test either
    // one.
    return *manager ? iRemoteConnectionProgram::eProfileDone : iRemoteConnectionProgram::eNoUIUserProfileManager;
}
} // namespace ApplicationRemoteProgram

iRemoteConnectionProgram::eUserProfileAccess cApplicationRemoteProgram::SetUserZeroPasswordValue(ULONG passwordValue)
{
    cUIUserProfileManager* manager = nullptr;
    const eUserProfileAccess access = ApplicationRemoteProgram::FindUserProfileManager(&manager);
    if (!manager)
        return access;
    // Works on a copy and writes the whole profile back, so the other fields of user 0 keep their
    // values.
    cUserProfile profile = manager->GetUserProfile(0);
    profile.mPassword = passwordValue;
    manager->SetUserProfile(0, profile);
    return eProfileDone;
}

iRemoteConnectionProgram::eUserProfileAccess cApplicationRemoteProgram::LogUserIn(UWORD user)
{
    cUIUserProfileManager* manager = nullptr;
    const eUserProfileAccess access = ApplicationRemoteProgram::FindUserProfileManager(&manager);
    if (!manager)
        return access;
    // The user's own stored password is passed on, so the caller needs to know only the user
    // number. eProfileDone means that the manager was found and asked, not that the login was
    // accepted.
    manager->LoginUser(user, manager->GetUserProfile(user).mPassword, nullptr);
    return eProfileDone;
}

qint64 cApplicationRemoteProgram::LoginRefusedForMs()
{
    cUIUserProfileManager* manager = nullptr;
    ApplicationRemoteProgram::FindUserProfileManager(&manager);
    // Without a manager there is no back-off to wait for, hence 0.
    return manager ? manager->LoginBackOff().RemainingMs() : 0;
}

void cApplicationRemoteProgram::ReportPasswordCheck(bool passed)
{
    cUIUserProfileManager* manager = nullptr;
    ApplicationRemoteProgram::FindUserProfileManager(&manager);
    if (!manager)
        return;
    // Each outcome goes to the back-off whose remaining time LoginRefusedForMs returns.
    if (passed)
        manager->LoginBackOff().ReportSuccess();
    else
        manager->LoginBackOff().ReportFailure();
}
