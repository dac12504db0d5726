#pragma once

// The world of the home area's forms: the forms world (holder, global layer,
// a form in its holder) at a scale, with the holder's user profile manager
// given users: ids 0 to 9 as a test asks, each with a name, a password (or
// none) and a login scene (or none).

#include "../cFormsWorldFixture.h"

#include "TestSupport/GalleryImages.h"

#include "Common/Qt/cSettingsDefaults.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QString>

class cHomeWorld : public cFormsWorldFixture
{
protected:
    QSize FormDesignSize() const override { return QSize(790, 600); }

    cUIUserProfileManager* Users() const { return mHolder->GetUIUserProfileManager(); }
    // An active user; an empty password gives none.
    void AddUser(UWORD id, const char* name, const QString& password = QString(),
                 UWORD loginScene = cUserProfile::cNoLoginScene)
    {
        cUserProfile profile;
        profile.mActive = true;
        qstrncpy(profile.mName, name, sizeof profile.mName);
        qstrncpy(profile.mComment, "comment", sizeof profile.mComment);
        profile.mPassword =
            password.isEmpty() ? cSettingsDefaults::BlankPasswordValue() : cProjectUIUtility::EncryptPassword(password);
        profile.mLoginScene = loginScene;
        Users()->SetUserProfile(id, profile);
    }
    void LogIn(UWORD id, const QString& password = QString())
    {
        const ULONG value =
            password.isEmpty() ? cSettingsDefaults::BlankPasswordValue() : cProjectUIUtility::EncryptPassword(password);
        ASSERT_TRUE(Users()->LoginUser(id, value, nullptr));
    }
    static bool Shown(const cPopupMessage* popup) { return popup && popup->IsDisplaying(); }
};
