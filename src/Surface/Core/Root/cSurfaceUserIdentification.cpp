/*
 * Carries the outcome of a login over to the rest of the surface. The constructor locks the
 * surface and prepares the word that holds the user ID; after that the overrides of the login base
 * store the ID, recall a login scene, log the name and set or lift the lock. The ID is read and
 * written through one pointer, whichever memory it lies in.
 */
#include "Surface/Core/Root/cSurfaceUserIdentification.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Core/Root/cSurface.h"

cSurfaceUserIdentification::cSurfaceUserIdentification(cSurface* root, cNonVolatileStorageManager* storage,
                                                       const char* profileManagerName)
    : cUserIdentification(cObjectName, profileManagerName, cNumberOfParameters)
    , mRoot(root)
{
    // Nobody is logged in yet: the surface stays locked until a valid login.
    if (mRoot)
        mRoot->SetSurfaceLock(true);

    if (storage)
    {
        // A guard word is taken on each side of the ID. If the pair does not check out, only the
        // guards are rewritten here, because the ID is cleared below in either case.
        mFirstGuardWord = static_cast<UWORD*>(storage->AllocateBBSRAM(sizeof(UWORD)));
        mSavedUserIDWord = static_cast<UWORD*>(storage->AllocateBBSRAM(sizeof(UWORD)));
        mSecondGuardWord = static_cast<UWORD*>(storage->AllocateBBSRAM(sizeof(UWORD)));
        if (!storage->AreSentinelsCorrect(mFirstGuardWord, cFirstGuard, mSecondGuardWord, cSecondGuard, GetName()))
        {
            *mFirstGuardWord = cFirstGuard;
            *mSecondGuardWord = cSecondGuard;
        }
    }
    else
    {
        // With the pointers aimed at the object's own words, loading and saving need no test for
        // missing storage.
        mFirstGuardWord = &mOwnWords[0];
        mSavedUserIDWord = &mOwnWords[1];
        mSecondGuardWord = &mOwnWords[2];
    }
    // Every start begins with user 0, whatever was logged in before.
    *mSavedUserIDWord = 0;

    // The touch screen in this process checks the password itself; only its
    // local object is taken, never one of that name on another host.
    AddTrustedLoginSource(SurfaceUserIdentificationProtocol::cTouchScreenLoginSourceName);

    // The link is made both ways, so a scene number sent from this end by SendSceneRecallMessage
    // can reach the scene manager's recall method.
    CreateAssignmentsUtility(cSceneManagerName, cSceneManagerRecallMethod, GetName(), cLoginSceneRecallMethod, true, 0,
                             0);
}

cSurfaceUserIdentification::~cSurfaceUserIdentification()
{
    // Done here while the overrides still exist; once this destructor has ended, a virtual call
    // would reach the base class instead.
    Unregister();
}

UWORD cSurfaceUserIdentification::LoadSavedUserID()
{
    return *mSavedUserIDWord;
}

void cSurfaceUserIdentification::SaveUserID(UWORD userId)
{
    *mSavedUserIDWord = userId;
}

void cSurfaceUserIdentification::UserIDChanged(UWORD userId, bool sameUser)
{
    const cUserProfile profile = GetUserProfile(userId);
    // The same user logging in again leaves the current scene alone, but the lines below still run
    // and have the root apply the permissions anew.
    if (!sameUser && profile.mLoginScene != cUserProfile::cNoLoginScene)
        SendSceneRecallMessage(profile.mLoginScene);
    KV_HISTORY("%s logged in", profile.mName);
    if (mRoot)
        mRoot->UserChanged();
}

void cSurfaceUserIdentification::UserValidityChanged(bool valid)
{
    if (mRoot)
        mRoot->SetSurfaceLock(!valid);
}

void cSurfaceUserIdentification::PermissionBlocked()
{
    InformPermissionBlocked();
}

void cSurfaceUserIdentification::SendSceneRecallMessage(UWORD scene)
{
    InformSubscribersUWORD(cLoginSceneRecallMethod, scene);
}
