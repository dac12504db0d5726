// A form's context menu by QTest: its name, the tab that follows the
// surface's setup switch, opening through the touch screen's setup access
// into the form's layer, the permission gate, the close paths (the setup
// manager's exit, a lost permission, a touch outside with the owner's veto,
// a resize that reopens) and the override help tag pushed and popped once.

#include "TestSupport/UIWorld.h"
#include "TestSupport/UIWorldStandIns.h"
#include "TestSupport/cRouterFixture.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/Help/iOverrideHelpTags.h"
#include "ZEMCommon/TouchScreen/UIManagers/Setup/cUISetupSwitchManager.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLayout>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace FormContextMenuTest
{
// The form the menu is built on. Its fixed rectangle, 600 + 180 = 780 wide at the right edge, fits
// the 790 wide holder, and the first test reads it back as the tab's geometry.
class cMenuOwnerForm : public cFormBase
{
public:
    cMenuOwnerForm()
        : cFormBase(nullptr)
    {
        setObjectName(QStringLiteral("MenuOwnerForm"));
    }
    // The tab's place on the form.
    QRect GetContextMenuSetupGeometry() override { return QRect(600, 10, 180, 50); }
};

// Writes pushes and pops into one list, so a single comparison checks their order, their number
// and the tag text.
class cRecordingHelp : public iOverrideHelpTags
{
public:
    void PushOverrideHelpTag(const QString& tag) override { mCalls.push_back("push " + tag.toStdString()); }
    void PopOverrideHelpTag() override { mCalls.push_back("pop"); }
    std::vector<std::string> mCalls;
};

// The owner's answer to a touch outside the menu. It refuses until a test sets mClose.
class cVeto : public cFormContextMenuCloseInterface
{
public:
    bool CheckClose() override { return mClose; }
    bool mClose = false;
};

// The permission the gate test puts on the menu. The same test also changes number 6, to show that
// the menu reacts to its own gate and to no other.
const eUserPermissions cGate = eUserPermissions(5);
}

using namespace FormContextMenuTest;

// Each test gets a fresh fixture, so the help list and the signal counts start empty. The menu
// works against a real setup manager, while permissions and help are fixture members it reaches by
// pointer.
class FormContextMenu : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // The pixel values in the tests hold for a scale of 1, so the factor is set before any
        // widget is built.
        cScreenScaling::SetScalingFactor(1.0);
        cUIServices::RegisterMetaTypes();
        UIWorld::UseFonts();
        mSetup = std::make_unique<cUISetupSwitchManager>("");
        Pump();
        mForm = new cMenuOwnerForm;
        // mForm and mMenu are plain pointers that the fixture never deletes itself. They must not
        // be used once the holder has been reset.
        mHolder = std::make_unique<cFormHolder>(TOUCH_SCREEN_TYPE_UNIFIED, mForm, QSize(790, 600));
        mHolder->show();
        mHolder->AboutToShowForm();
        cFormContextMenu::sServices services;
        services.mSetup = mSetup.get();
        services.mPermissions = &mPermissions;
        services.mHelp = &mHelp;
        // The title does double duty: it is the tab's text, and without its spaces and with
        // "Setup" added it becomes the object name, "IOPatchingOptionsSetup".
        mMenu = new cFormContextMenu(QSize(400, 300), mForm, QStringLiteral("IO Patching Options"), Qt::Horizontal,
                                     QColor(0, 120, 200), false, services);
        mMenu->mHelpKey = QStringLiteral("IOPatchingOptions");
        mOpened = std::make_unique<QSignalSpy>(mMenu, &cFormContextMenu::Opened);
        mClosed = std::make_unique<QSignalSpy>(mMenu, &cFormContextMenu::Closed);
    }
    void TearDown() override
    {
        // The spies go while the menu they watch still exists. The setup manager goes after the
        // holder, because the menu was given a plain pointer to it.
        mOpened.reset();
        mClosed.reset();
        mHolder.reset();
        mSetup.reset();
        cRouterFixture::TearDown();
    }
    // The surface's setup key shows the tab; a touch on it.
    void TouchTab()
    {
        mMenu->SetupSwitchState(true);
        // A failed ASSERT leaves this helper but not the calling test, which then goes on to its
        // own checks.
        ASSERT_TRUE(mMenu->GetSetupColouredWidget()->isVisible());
        QTest::mousePress(mMenu->GetSetupColouredWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(mMenu->GetSetupColouredWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }

    std::unique_ptr<cUISetupSwitchManager> mSetup;
    UIWorld::cStandInPermissions mPermissions;
    cRecordingHelp mHelp;
    cMenuOwnerForm* mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    cFormContextMenu* mMenu = nullptr;
    std::unique_ptr<QSignalSpy> mOpened;
    std::unique_ptr<QSignalSpy> mClosed;
};

// Follows one whole cycle: the touch on the tab takes setup access, opens the menu and pushes the
// help tag, and ending the setup state undoes all three.
TEST_F(FormContextMenu, OpensInTheFormsLayerWithSetupAccess_AndTheExitClosesItOnce)
{
    EXPECT_EQ(mMenu->objectName(), QStringLiteral("IOPatchingOptionsSetup"));
    EXPECT_FALSE(mMenu->GetSetupColouredWidget()->isVisible());
    EXPECT_EQ(mMenu->GetSetupColouredWidget()->geometry(), QRect(600, 10, 180, 50));

    TouchTab();
    ASSERT_EQ(mOpened->count(), 1);
    EXPECT_TRUE(mMenu->IsOpen());
    EXPECT_EQ(mSetup->GetSetupMode(), cUISetupSwitchManager::FORM_CONTEXT_MENU_SETUP_MODE);
    // On the holder's layer, the panel centred in the form.
    EXPECT_TRUE(mHolder->isAncestorOf(mMenu)) << mMenu->parentWidget()->metaObject()->className();
    EXPECT_TRUE(mMenu->isVisible());
    // Centred in the 790 by 600 form: (790 - 400) / 2 = 195 and (600 - 300) / 2 = 150.
    EXPECT_EQ(mMenu->GetMenuPanel()->geometry(), QRect(195, 150, 400, 300));
    // A press on the panel goes no further.
    QTest::mouseClick(mMenu->GetMenuPanel(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(mMenu->IsOpen());

    // Anything that ends every setup state closes it.
    mSetup->ExitAnySetupState();
    EXPECT_EQ(mClosed->count(), 1);
    EXPECT_FALSE(mMenu->IsOpen());
    EXPECT_EQ(mSetup->GetSetupMode(), cUISetupSwitchManager::NO_SETUP_MODE);
    // Both calls now meet a closed menu. Neither may emit Closed again or pop a second help tag,
    // since that pop would take away a tag pushed by someone else.
    mSetup->ExitAnySetupState();
    mMenu->ForceClose();
    EXPECT_EQ(mClosed->count(), 1);
    EXPECT_EQ(mHelp.mCalls, (std::vector<std::string>{"push IOPatchingOptions", "pop"}));

    // The setup key off hides the tab; a disabled menu ignores it.
    mMenu->SetupSwitchState(false);
    EXPECT_FALSE(mMenu->GetSetupColouredWidget()->isVisible());
    // Disabling has to win over both ways of showing the tab, the setup switch and the direct
    // visibility call.
    mMenu->setEnabled(false);
    mMenu->SetupSwitchState(true);
    mMenu->ColouredWidgetVisibility(true);
    EXPECT_FALSE(mMenu->GetSetupColouredWidget()->isVisible());
}

TEST_F(FormContextMenu, StaysClosedWhileAnotherSetupScreenHoldsAccess)
{
    // Another screen takes setup access first, so the menu's own request on the touch is turned
    // down. The mode must stay with the first holder.
    ASSERT_TRUE(mSetup->RequestSetupAccess(cUISetupSwitchManager::SOUTH_SETUP_MODE));
    TouchTab();
    EXPECT_EQ(mOpened->count(), 0);
    EXPECT_FALSE(mMenu->IsOpen());
    EXPECT_FALSE(mMenu->isVisible());
    EXPECT_EQ(mSetup->GetSetupMode(), cUISetupSwitchManager::SOUTH_SETUP_MODE);
    // The help tag belongs to an open menu, so a refused opening pushes nothing that would later
    // need a pop.
    EXPECT_TRUE(mHelp.mCalls.empty());
}

TEST_F(FormContextMenu, AGateTheUserLacksKeepsItShut_AndLosingItCloses)
{
    // The denial is in place before the gate is set, so SetPermission itself has to find it; no
    // permission change follows to tell the menu.
    mPermissions.mDenied.insert(cGate);
    mMenu->SetPermission(cGate);
    // isHidden reads the text's own flag. isVisible would be false here in any case, because the
    // tab around it is not shown yet.
    EXPECT_FALSE(mMenu->GetNoPermissionText()->isHidden());
    TouchTab();
    EXPECT_EQ(mOpened->count(), 0);
    // A refusal for lack of permission must not leave setup access taken, or other setup screens
    // would be locked out.
    EXPECT_EQ(mSetup->GetSetupMode(), cUISetupSwitchManager::NO_SETUP_MODE);

    // Granted: the text goes, nothing opens by itself.
    mPermissions.Set(cGate, true);
    EXPECT_TRUE(mMenu->GetNoPermissionText()->isHidden());
    EXPECT_EQ(mOpened->count(), 0);
    // Another permission changes nothing.
    mPermissions.Set(eUserPermissions(6), false);
    EXPECT_TRUE(mMenu->GetNoPermissionText()->isHidden());

    TouchTab();
    ASSERT_TRUE(mMenu->IsOpen());
    // Losing the gate while open acts as a full close: Closed is emitted once and setup access is
    // given back.
    mPermissions.Set(cGate, false);
    EXPECT_FALSE(mMenu->IsOpen());
    EXPECT_EQ(mClosed->count(), 1);
    EXPECT_EQ(mSetup->GetSetupMode(), cUISetupSwitchManager::NO_SETUP_MODE);
}

TEST_F(FormContextMenu, AResizeReopensIt_AndTheOwnersVetoKeepsItOpen)
{
    std::vector<std::string> order;
    // The context object of both connections. It is declared after order and so destroyed before
    // it, which cuts the connections before the list they write to is gone; the menu itself lives
    // on until TearDown.
    QObject listening;
    QObject::connect(mMenu, &cFormContextMenu::Opened, &listening, [&] { order.push_back("Opened"); });
    QObject::connect(mMenu, &cFormContextMenu::Closed, &listening, [&] { order.push_back("Closed"); });
    mMenu->RequestOpen();
    ASSERT_TRUE(mMenu->IsOpen());
    // Drops the Opened of the first opening, so the list shows just what the resize causes.
    order.clear();
    mForm->resize(600, 500);
    mMenu->ParentWidgetResized();
    EXPECT_EQ(order, (std::vector<std::string>{"Closed", "Opened"}));
    EXPECT_TRUE(mMenu->IsOpen());
    // Centred anew in the 600 by 500 form: (600 - 400) / 2 = 100 and (500 - 300) / 2 = 100.
    EXPECT_EQ(mMenu->GetMenuPanel()->geometry(), QRect(100, 100, 400, 300));

    // A touch outside: the owner's close interface decides.
    cVeto veto;
    mMenu->mCloseInterface = &veto;
    order.clear();
    // The point lies outside the panel, which starts at (100, 100). The veto refuses, so the menu
    // stays open and emits nothing; the same touch closes it once mClose is true.
    mMenu->ExternalCloseRequest(QPoint(1, 1));
    EXPECT_TRUE(mMenu->IsOpen());
    veto.mClose = true;
    mMenu->ExternalCloseRequest(QPoint(1, 1));
    EXPECT_FALSE(mMenu->IsOpen());
    EXPECT_EQ(order, (std::vector<std::string>{"Closed"}));
}

TEST_F(FormContextMenu, ATitleWithALineBreakTakesTheTwoLineTitleBar)
{
    // The line break in the text picks the style. Setting a title without one afterwards must go
    // back to the compressed bar.
    mMenu->SetMenuPanelTitle(QStringLiteral("Patching\nOptions"));
    EXPECT_EQ(mMenu->GetMenuPanel()->GetBaseStyle(), QString::fromLatin1(cFormContextMenu::cTwoLineStyle));
    mMenu->SetMenuPanelTitle(QStringLiteral("Options"));
    EXPECT_EQ(mMenu->GetMenuPanel()->GetBaseStyle(), QString::fromLatin1(cFormContextMenu::cCompressedStyle));
    EXPECT_EQ(mMenu->GetMenuPanel()->GetTitleText(), QStringLiteral("Options"));
}

// The tab's widgets in their order with their sizes and texts, the panel's
// style, the title's two heights and font, and the setup mode opening takes.
TEST_F(FormContextMenu, TheTabAndThePanelAsDesigned)
{
    cColouredWidget* tab = mMenu->GetSetupColouredWidget();
    QLayout* row = tab->layout();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->count(), 5);
    EXPECT_NE(row->itemAt(0)->spacerItem(), nullptr);
    EXPECT_NE(row->itemAt(4)->spacerItem(), nullptr);
    auto* text = qobject_cast<cTextDisplay*>(row->itemAt(1)->widget());
    auto* icon = qobject_cast<cImageWidget*>(row->itemAt(2)->widget());
    auto* denied = qobject_cast<cTextDisplay*>(row->itemAt(3)->widget());
    ASSERT_NE(text, nullptr);
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(denied, mMenu->GetNoPermissionText());
    EXPECT_EQ(text->GetText(), QStringLiteral("IO Patching Options"));
    EXPECT_EQ(text->height(), 30);
    const sFontStyle& tabStyle = cTouchScreenFontManager::Instance()->Style(22);
    ASSERT_NE(tabStyle.mFont, nullptr);
    // The expected width is measured with the same font, so it holds whichever font is loaded: the
    // text's advance plus 10 pixels.
    EXPECT_EQ(text->width(), QFontMetrics(tabStyle.mFont->mFont).horizontalAdvance(text->GetText()) + 10);
    EXPECT_EQ(icon->size(), QSize(60, 40));
    EXPECT_EQ(denied->GetText(), QStringLiteral("Current user does not have permission to access this setup menu."));
    EXPECT_EQ(denied->size(), QSize(250, 40));
    EXPECT_TRUE(denied->isHidden());

    // The style names are spelled out here, whereas the test above compares with the class's own
    // constants and would not notice if one of them changed.
    EXPECT_EQ(mMenu->GetMenuPanel()->GetBaseStyle(),
              QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    const struct
    {
        const char* mTitle;
        const char* mStyle;
        int mHeight;
    } titles[] = {
        {"Patching\nOptions", "POPUP_TWO_LINE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER", 50},
        {"Options", "POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER", 32},
    };
    const sFontStyle& titleStyle = cTouchScreenFontManager::Instance()->Style(1);
    ASSERT_NE(titleStyle.mFont, nullptr);
    // The two-line title comes first, so the second pass also proves that the bar shrinks from 50
    // back to 32.
    for (const auto& title : titles)
    {
        SCOPED_TRACE(title.mTitle);
        mMenu->SetMenuPanelTitle(QString::fromLatin1(title.mTitle));
        EXPECT_EQ(mMenu->GetMenuPanel()->GetBaseStyle(), QString::fromLatin1(title.mStyle));
        EXPECT_EQ(mMenu->GetMenuPanel()->GetTitleRect().height(), title.mHeight);
        ASSERT_NE(mMenu->GetMenuPanel()->GetTitleFont(), nullptr);
        EXPECT_EQ(*mMenu->GetMenuPanel()->GetTitleFont(), titleStyle.mFont->mFont);
    }

    mMenu->RequestOpen();
    ASSERT_TRUE(mMenu->IsOpen());
    // Pins the number behind FORM_CONTEXT_MENU_SETUP_MODE, which the first test checks by name
    // alone.
    EXPECT_EQ(int(mSetup->GetSetupMode()), 4);
    mMenu->ForceClose();
}
