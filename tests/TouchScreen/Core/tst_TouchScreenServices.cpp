// The shell's services object answers for the user's permissions with the
// holder's user-profile manager while no other source is set.

#include "TouchScreen/Core/cTouchScreenServices.h"

#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"

#include <QObject>

#include <gtest/gtest.h>

namespace
{
class TouchScreenServices : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cTemporaryDataRoot::UseSandboxedSettings();
        cRouterFixture::SetUp();
    }
    void TearDown() override
    {
        cUIManagerHolder::DeleteInstance();
        cRouterFixture::TearDown();
    }
};

class cStandInPermissions : public iUIUserPermissions
{
public:
    QObject* SignalSource() override { return &mSource; }
    bool GetCurrentUserPermission(eUserPermissions) override { return false; }
    QObject mSource;
};
} // namespace

TEST_F(TouchScreenServices, PermissionsComeFromTheHoldersManagerUntilASourceIsSet)
{
    cTouchScreenServices services;
    EXPECT_EQ(services.GetUserPermissions(), nullptr);
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    services.SetUIManagerHolder(holder);
    // No manager before the units have answered.
    EXPECT_EQ(services.GetUserPermissions(), nullptr);

    holder->InitialEnquiryComplete("", "");
    cUIUserProfileManager* manager = holder->GetUIUserProfileManager();
    ASSERT_NE(manager, nullptr);
    iUIUserPermissions* view = services.GetUserPermissions();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->SignalSource(), manager);
    EXPECT_EQ(view->GetCurrentUserPermission(eUserPermissionPreamp),
              manager->GetCurrentUserPermission(eUserPermissionPreamp));
    EXPECT_EQ(services.GetUserPermissions(), view);

    // A source set on the services wins, and what a form holds finds it.
    cStandInPermissions standIn;
    services.SetUserPermissions(&standIn);
    QObject form;
    QObject control(&form);
    cUIServices::Attach(&form, &services);
    EXPECT_EQ(cUIServices::UserPermissionsFor(&control), &standIn);
    services.SetUserPermissions(nullptr);
    EXPECT_EQ(cUIServices::UserPermissionsFor(&control), view);
}
