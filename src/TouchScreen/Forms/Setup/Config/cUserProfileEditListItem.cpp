#include "TouchScreen/Forms/Setup/Config/cUserProfileEditListItem.h"

#include "ZEMCommon/Services/cUserProfile.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"

cUserProfileEditListItem::cUserProfileEditListItem(const cUserProfile& profile, UWORD userID,
                                                   cUIUserProfileManager* manager, QObject* parent)
    : cAbstractListItem(parent)
    , mUserID(userID)
    , mName(QString::fromLocal8Bit(profile.mName))
    , mManager(manager)
{
    if (mManager)
        connect(mManager, &cUIUserProfileManager::UserProfileChanged, this,
                &cUserProfileEditListItem::UserProfileChanged);
}

void cUserProfileEditListItem::UserProfileChanged(UWORD UserID)
{
    if (UserID != mUserID || !mManager)
        return;
    mName = QString::fromLocal8Bit(mManager->GetUserProfile(mUserID).mName);
    Q_EMIT DescriptionChanged();
    Q_EMIT NeedsRepaint();
}
