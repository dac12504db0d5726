#pragma once

// One row of the user profiles form's user list: the user's name, read
// again from the profile manager whenever the manager reports a change of
// that user.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"

class cUserProfile;
class cUIUserProfileManager;

class cUserProfileEditListItem : public cAbstractListItem
{
    Q_OBJECT

public:
    cUserProfileEditListItem(const cUserProfile& profile, UWORD userID, cUIUserProfileManager* manager,
                             QObject* parent);

    QString GetDescription() override { return mName; }
    UWORD GetUserID() const { return mUserID; }

public Q_SLOTS:
    void UserProfileChanged(UWORD UserID);

private:
    UWORD mUserID;
    QString mName;
    cUIUserProfileManager* mManager;
};
