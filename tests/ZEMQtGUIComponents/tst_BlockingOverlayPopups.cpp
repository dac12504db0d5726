#include "FormTestSupport.h"
#include "OverlayTestSupport.h"

#include "TestSupport/PopupTexts.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QStringList>

#include <functional>
#include <memory>

using namespace FormTest;
using namespace OverlayTest;

// The popup each blocking overlay explains itself with: its title, its text
// line by line and its single button, read off the popup a blocked press
// builds on the form.
class BlockingOverlayPopups : public cFormTest
{
protected:
    void SetUp() override
    {
        cFormTest::SetUp();
        mServices.reset(new sStandInServices);
        mForm = new cFormBase(nullptr);
        mForm->setObjectName("BlockedForm");
        // Attached before any overlay is made on the form, since overlays look up their services
        // when they are built.
        cUIServices::Attach(mForm, &mServices->mUI);
        mPanel = new QWidget(mForm);
        mPanel->setGeometry(100, 100, 300, 200);
        mHolder.reset(new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, mForm, QSize(790, 600)));
        mHolder->show();
        mHolder->AboutToShowForm();
    }
    void TearDown() override
    {
        // The holder goes first, while the services used by the form's overlays still exist.
        mHolder.reset();
        mServices.reset();
        cFormTest::TearDown();
    }

    std::unique_ptr<sStandInServices> mServices;
    cFormBase* mForm = nullptr;
    QWidget* mPanel = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(BlockingOverlayPopups, EachOverlaysTitleTextAndButton)
{
    // Set before the table is run: the permission and preview overlays block from their
    // construction and are sent no signal here.
    mServices->mPermissions.mDenied = {eUserPermissionPreamp};
    mServices->mSceneClient.mPreview = true;
    mServices->mSceneClient.mRemoteStatus = 1;

    struct sCase
    {
        const char* mClass;
        // Makes the overlay only when its row is reached, so that one overlay at a time covers the
        // panel.
        std::function<cBlockingWidget*()> mMake;
        const char* mTitle;
        QStringList mLines;
    };
    const sCase cases[] = {
        {"cBlockingWidget",
         [this] {
             auto* overlay = new cBlockingWidget(mPanel, mForm);
             // The base overlay watches no service and has to be switched on by hand.
             overlay->SetBlockingEnabled(true);
             return overlay;
         },
         "User Permissions",
         {"Current user does not have permission to modify these settings"}},
        {"cPermissionBlockingWidget",
         [this] { return new cPermissionBlockingWidget(mPanel, mForm, eUserPermissionPreamp); },
         "User Permissions",
         {"Current user does not have permission to modify these settings"}},
        {"cScenePreviewBlockingWidget",
         [this] { return new cScenePreviewBlockingWidget(mPanel, mForm); },
         "Scene Preview",
         {"Control is unavailable while in Scene Preview Mode"}},
        {"cSceneUpdateBlockingWidget",
         [this] {
             auto* overlay = new cSceneUpdateBlockingWidget(mPanel, mForm);
             // Makes the overlay read the status 1 set above. It is emitted on the GUI thread and
             // so acted on at once, before the loop checks for blocking.
             emit mServices->mSceneClient.RemoteAutoUpdateStatusChangedSignal();
             return overlay;
         },
         "Scene Update",
         {"Control is unavailable.", "Remote Scene Update in progress."}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mClass);
        cBlockingWidget* overlay = c.mMake();
        ASSERT_TRUE(overlay->GetBlockingEnabled());
        // Called directly in place of a mouse press; this is what builds the popup.
        overlay->Pressed();
        cPopupMessage* popup = overlay->GetPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->IsDisplaying());
        EXPECT_EQ(PopupTexts::Title(popup), QString(c.mTitle));
        EXPECT_EQ(PopupTexts::Lines(popup), c.mLines);
        EXPECT_EQ(PopupTexts::ButtonLabels(popup), QStringList{"OK"});
        const QList<cSwitchWidget*> buttons = PopupTexts::Buttons(popup);
        // Has to hold before front() is called on the list below.
        ASSERT_EQ(buttons.size(), 1);
        // Pressing OK must give exactly one result, the positive one, and take the popup down.
        EXPECT_EQ(PopupTexts::Press(popup, buttons.front()),
                  std::vector<eMessageResult>{MESSAGE_RESULT_POSITIVE_ACTION});
        EXPECT_FALSE(popup->IsDisplaying());
        delete overlay;
    }
}
