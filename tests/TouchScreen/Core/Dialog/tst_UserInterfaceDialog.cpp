// The touch-screen window with stand-in handlers and forms: what each slot
// and gap shows at both scales, the connection screens, the global layer,
// the screen states, TFT states and selection, and the show recall.

#include "cDialogStandIns.h"

#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "TouchScreen/Core/Dialog/UnconnectedScreens.h"
#include "TouchScreen/Core/Dialog/cUnconnectedDisplayDriver.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/StandIns/ProjectStandInImages.h"

#include <QCoreApplication>
#include <QImage>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace DialogStandIns;

namespace
{
// Names the set that each picture saved below goes into; Suffix() then keeps the pictures of the
// two scales apart.
const QString cGallery = QStringLiteral("TouchScreenGallery");

QColor Background()
{
    return ProjectStandIns::StandInColour("Backgrounds/Background01.png").toRgb();
}

// A channel pointer the window only compares and hands on.
cChannel* StandInChannel(int n)
{
    // Static storage gives the same address for the same n on every call, and different addresses
    // for different n. The pointer has no channel behind it, so it must not be dereferenced, and n
    // must stay within 0 to 3.
    static char channels[4];
    return reinterpret_cast<cChannel*>(&channels[n]);
}

// Runs each parameterised test on a fresh window, with the scale as the parameter. Make() stops at
// the unconnected window, which has no main widget yet; Built() goes on to the complete interface.
// A test picks the one whose state it starts from.
class UserInterfaceDialog : public ::testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        // The factor is set before any test makes its window, so that the window and its forms are
        // all laid out at one scale.
        cScreenScaling::SetScalingFactor(Scale());
        mServices.SetGlobalLayer(nullptr);
    }
    void TearDown() override
    {
        // The login handler was made with the window as its parent, so it goes first, while that
        // window still exists.
        mLogin.reset();
        mDialog.reset();
        // The factor is shared by the whole process; put back to 1.0, it does not leak into tests
        // that run later.
        cScreenScaling::SetScalingFactor(1.0);
    }
    double Scale() const { return GetParam(); }
    // Drops the fraction, as the window does for slot positions; slot sizes are rounded instead.
    // At 1.5, a y of 59 becomes 88 (from 88.5), while a height of 55 becomes 83 (from 82.5).
    // Mixing the two puts a check one pixel off.
    int At(int design) const { return static_cast<int>(design * Scale()); }
    // Knows two scales only: whatever is not exactly 1.0 is named as 1.5. A further scale in the
    // list of instances needs its own suffix, or its pictures would share names with those of 1.5.
    QString Suffix() const { return Scale() == 1.0 ? QStringLiteral("_s1") : QStringLiteral("_s1.5"); }

    cUserInterfaceDialog& Make(eTouchScreenType type = TOUCH_SCREEN_TYPE_UNIFIED)
    {
        mDialog = std::make_unique<cUserInterfaceDialog>(type, nullptr);
        // The maker has to be in place before InitialEnquiryComplete(), because the interface
        // built there gets its handlers from it.
        mDialog->SetMenuHandlerMaker(mMaker.Maker());
        mDialog->show();
        return *mDialog;
    }
    cUserInterfaceDialog& Built(eTouchScreenType type = TOUCH_SCREEN_TYPE_UNIFIED)
    {
        Make(type).InitialEnquiryComplete();
        // Lets events posted during the build run, so a test starts from a settled window.
        QCoreApplication::processEvents();
        return *mDialog;
    }
    QImage Picture()
    {
        QCoreApplication::processEvents();
        // Draws the window with its children into an image, in window pixels. ColourAt() reads
        // that image without scaling, so callers pass design points through At() first.
        return mDialog->grab().toImage();
    }
    // The colour at a design point.
    static QRgb ColourAt(const QImage& picture, int x, int y) { return picture.pixel(x, y); }
    cStandInHandler* Handler(eMenuHandlerKind kind) const
    {
        return dynamic_cast<cStandInHandler*>(mDialog->GetMenuHandler(kind));
    }

    cTouchScreenServices mServices;
    sHandlerMaker mMaker;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    std::unique_ptr<cStandInHandler> mLogin;
};

// A stand-in holder for a slot the tests fill by themselves (the corners).
cFormHolder* CornerHolder(QColor colour, double s)
{
    // Rounds as the slot sizes are rounded: at 1.5 the corner is 168 by 83. Cutting 82.5 down to
    // 82 would fail the size check on the slot.
    const QSize size(RoundHalfAwayFromZero(112 * s), RoundHalfAwayFromZero(55 * s));
    auto* form = new cColouredForm(colour, nullptr);
    form->resize(size);
    auto* holder = new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, form, size);
    holder->Resize(size);
    return holder;
}
} // namespace

// One window goes through every step in turn: filled slots, full screen, the shorter FX form, then
// login. Each step starts from the state the one before it left, so the order matters.
TEST_P(UserInterfaceDialog, EachSlotShowsItsFormAtItsPlace_TheBackgroundInTheGaps)
{
    cUserInterfaceDialog& dialog = Built();
    EXPECT_EQ(dialog.size(), QSize(At(1024), At(768)));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Qirvo Firmware UI - Unified"));
    const QColor north(200, 40, 40);
    const QColor northEast(40, 40, 200);
    dialog.ShowForm(CornerHolder(north, Scale()), FORM_POSITION_NORTH_WEST);
    dialog.ShowForm(CornerHolder(northEast, Scale()), FORM_POSITION_NORTH_EAST);

    // State 0 with no channel selected: the home screen in the main slot.
    const struct
    {
        int mSlot;
        QColor mColour;
    } places[] = {
        {FORM_POSITION_NORTH_WEST, north},
        {FORM_POSITION_NORTH_EAST, northEast},
        {FORM_POSITION_EAST, KindColour(MENU_HANDLER_EAST)},
        {FORM_POSITION_SOUTH, KindColour(MENU_HANDLER_SOUTH)},
        {FORM_POSITION_WEST, KindColour(MENU_HANDLER_WEST)},
        {FORM_POSITION_MAIN, KindColour(MENU_HANDLER_HOME)},
    };
    const QImage picture = Picture();
    ASSERT_TRUE(Gallery::Save(picture, cGallery, QStringLiteral("DialogDisplayed") + Suffix()));
    for (const auto& slot : places)
    {
        SCOPED_TRACE(slot.mSlot);
        // The geometry comes back in design units whatever the scale, so both position and size
        // still have to be scaled here.
        const QRect design = cUserInterfaceDialog::SlotDesignGeometry(slot.mSlot);
        cFormHolder* holder = dialog.GetSlot(slot.mSlot);
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->pos(), QPoint(At(design.x()), At(design.y())));
        EXPECT_EQ(holder->parentWidget(), dialog.GetMainWidget());
        // Its first and last pixels, and the middle.
        const QRect placed = holder->geometry();
        // Position and size are scaled separately. For the east slot at 1.5, y 59 gives 88 and
        // height 541 gives 812 (from 811.5), so its last row is 899.
        EXPECT_EQ(placed.size(), QSize(RoundHalfAwayFromZero(design.width() * Scale()),
                                       RoundHalfAwayFromZero(design.height() * Scale())));
        // QRect::bottomRight() is the last pixel inside the rectangle, not one past it, so all
        // three points must show the form's own colour.
        for (const QPoint& p : {placed.topLeft(), placed.bottomRight(), placed.center()})
            EXPECT_EQ(ColourAt(picture, p.x(), p.y()), slot.mColour.rgb()) << p.x() << ", " << p.y();
    }
    // The gaps between the slots: x 112-116 and 907-911, y 55-58 and 600-604.
    const QPoint gaps[] = {{At(114), At(300)}, {At(909), At(300)}, {At(50), At(57)},
                           {At(960), At(57)},  {At(500), At(602)}, {At(909), At(602)}};
    // The points stay inside the gaps at 1.5 too: design y 57 becomes 85, between the corner's
    // last row 82 and the west area's first row 88.
    for (const QPoint& gap : gaps)
        EXPECT_EQ(ColourAt(picture, gap.x(), gap.y()), Background().rgb()) << gap.x() << ", " << gap.y();
    // The window's own fill shows nowhere: the main widget covers it.
    EXPECT_NE(ColourAt(picture, At(114), At(300)), QColor(14, 12, 13).rgb());

    // Full screen: the Meters holder goes to the top-left corner, over the
    // gap beside the west area.
    dialog.ShowFullscreen(TFT_STATE_METERS, true);
    cFormHolder* meters = Handler(MENU_HANDLER_METERING)->GetCurrentForm();
    EXPECT_EQ(dialog.GetSlot(FORM_POSITION_FULL_SCREEN), meters);
    EXPECT_EQ(meters->pos(), QPoint(0, 0));
    const QImage full = Picture();
    ASSERT_TRUE(Gallery::Save(full, cGallery, QStringLiteral("DialogFullScreen") + Suffix()));
    // The same point showed the background in the first picture, so the Meters colour here proves
    // that the holder covers the gap.
    EXPECT_EQ(ColourAt(full, At(114), At(300)), KindColour(MENU_HANDLER_METERING).rgb());
    EXPECT_TRUE(dialog.IsFullscreen(TFT_STATE_METERS));
    // Ends full screen for Meters before the next step, which looks at the main slot.
    dialog.SetFullscreen(TFT_STATE_METERS, false);

    // The FX rack is shorter than the main slot: the background shows below.
    dialog.TFTSwitchStateChanged(TFT_STATE_FX);
    cFormHolder* fx = dialog.GetSlot(FORM_POSITION_MAIN);
    ASSERT_EQ(fx, Handler(MENU_HANDLER_FX)->GetCurrentForm());
    // The holder is 598 design rows high in a slot of 600. At 1.5 that is 897 of 900, and x 117
    // becomes 175.
    EXPECT_EQ(fx->geometry(), QRect(At(117), 0, Scale() == 1.0 ? 790 : 1185, Scale() == 1.0 ? 598 : 897));
    const QImage withFX = Picture();
    // The holder starts at y 0, so its height is also the first window row below it. At 1.0, row
    // 597 is still FX and row 599 is background, just above the slot's end at 600.
    EXPECT_EQ(ColourAt(withFX, At(500), fx->height() - 1), KindColour(MENU_HANDLER_FX).rgb());
    EXPECT_EQ(ColourAt(withFX, At(500), fx->height() + 1), Background().rgb());

    // The login screen fills the full-screen slot.
    mLogin = std::make_unique<cStandInHandler>(MENU_HANDLER_LOGIN, &dialog, TOUCH_SCREEN_TYPE_UNIFIED);
    dialog.ShowForm(mLogin->GetCurrentForm(), FORM_POSITION_FULL_SCREEN);
    const QImage login = Picture();
    ASSERT_TRUE(Gallery::Save(login, cGallery, QStringLiteral("DialogLogin") + Suffix()));
    // This point lies in the gap between the main, east and south slots, so only a form over the
    // whole window can colour it.
    EXPECT_EQ(ColourAt(login, At(909), At(602)), KindColour(MENU_HANDLER_LOGIN).rgb());
}

// Follows one window from unconnected to built to lost comms. Each screen made is recorded, so the
// size of the record shows whether a call made a new screen, and its entries show which one and
// with what arguments.
TEST_P(UserInterfaceDialog, ShowsTheConnectionScreensUntilBuilt_AndTheLostCommsScreenForGood)
{
    struct sMade
    {
        QString mName;
        QVariantHash mArguments;
    };
    std::vector<sMade> made;
    cTouchScreenForms forms(mServices);
    const char* names[] = {UnconnectedScreens::cConnectingToSurface, UnconnectedScreens::cConnectingToTarvex,
                           UnconnectedScreens::cConnectionFailed, UnconnectedScreens::cLostComms};
    for (int i = 0; i < 4; ++i)
    {
        const QString name = QLatin1String(names[i]);
        // The name and index are captured by value because both change with each pass, while the
        // factory runs later. The record is captured by reference so that all four factories add
        // to the same one.
        forms.Add(name, [&made, name, i](const cTouchScreenForms::sRequest& request) -> cFormBase* {
            made.push_back({name, request.mArguments});
            return new cColouredForm(QColor::fromHsv(40 + 80 * i, 255, 200), request.mParent);
        });
    }
    // Must use the same formula as the factories above. Indexes 0 to 3 give hues 40, 120, 200 and
    // 280, so one pixel tells which screen is showing.
    auto colour = [](int i) { return QColor::fromHsv(40 + 80 * i, 255, 200).toRgb(); };

    cUserInterfaceDialog& dialog = Make();
    cUnconnectedDisplayDriver* driver = dialog.GetUnconnectedDisplayDriver();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(dialog.GetMainWidget(), nullptr);
    dialog.ServeForms(&forms);
    // Handing over the forms is enough to get the first screen made; no Show call comes before
    // this.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.back().mName, QLatin1String(UnconnectedScreens::cConnectingToSurface));
    QImage picture = Picture();
    ASSERT_TRUE(Gallery::Save(picture, cGallery, QStringLiteral("DialogConnecting") + Suffix()));
    EXPECT_EQ(ColourAt(picture, At(512), At(384)), colour(0).rgb());
    // A point near the bottom right corner, to show that the screen fills the window and not just
    // its middle.
    EXPECT_EQ(ColourAt(picture, At(1020), At(760)), colour(0).rgb());

    // Further screens replace the one shown, on the same driver.
    dialog.ShowConnectingToTarvexScreen();
    dialog.ShowConnectionFailedScreen(TSCFST_DEDODURI_FIRMWARE_VERSION_MISMATCH);
    EXPECT_EQ(dialog.GetUnconnectedDisplayDriver(), driver);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[1].mName, QLatin1String(UnconnectedScreens::cConnectingToTarvex));
    // The failure type travels to the form as a plain number in the arguments, so this pins its
    // value at 7.
    EXPECT_EQ(made[2].mArguments.value(QStringLiteral("subType")).toInt(), 7);
    EXPECT_EQ(ColourAt(Picture(), At(512), At(384)), colour(2).rgb());
    {
        // A screen nobody makes leaves the background, without an error.
        cTraceCapture trace;
        dialog.ShowCancelConnectionScreen();
        EXPECT_EQ(ColourAt(Picture(), At(512), At(384)), Background().rgb());
        EXPECT_EQ(driver->GetScreenForm(), nullptr);
        EXPECT_FALSE(trace.Contains("ERROR"));
    }

    dialog.InitialEnquiryComplete();
    // Building swaps one for the other: the driver goes and the main widget comes. Losing comms
    // below swaps them back.
    EXPECT_EQ(dialog.GetUnconnectedDisplayDriver(), nullptr);
    ASSERT_NE(dialog.GetMainWidget(), nullptr);
    EXPECT_TRUE(dialog.IsUserInterfaceBuilt());
    QPointer<cFormHolder> main = dialog.GetSlot(FORM_POSITION_MAIN);
    ASSERT_TRUE(main);
    EXPECT_EQ(ColourAt(Picture(), At(512), At(300)), KindColour(MENU_HANDLER_HOME).rgb());

    // The three flags reach the form in this order, under the names checked below. The false in
    // the middle would show up if it were swapped with either neighbour.
    dialog.ShowLostCommsScreen(true, false, true);
    EXPECT_TRUE(dialog.IsCommsLost());
    EXPECT_EQ(dialog.GetMainWidget(), nullptr);
    ASSERT_NE(dialog.GetUnconnectedDisplayDriver(), nullptr);
    // The fourth entry, not the fifth: the cancel screen had no factory and so recorded nothing.
    ASSERT_EQ(made.size(), 4u);
    EXPECT_EQ(made[3].mName, QLatin1String(UnconnectedScreens::cLostComms));
    EXPECT_TRUE(made[3].mArguments.value(QStringLiteral("surfaceReportsLostComms")).toBool());
    EXPECT_FALSE(made[3].mArguments.value(QStringLiteral("lostCommsToSurface")).toBool());
    EXPECT_TRUE(made[3].mArguments.value(QStringLiteral("lostCommsToTarvex")).toBool());
    // Only the Home handler outlives the interface.
    EXPECT_EQ(dialog.GetMenuHandler(MENU_HANDLER_PROCESSING), nullptr);
    EXPECT_EQ(dialog.GetMenuHandler(MENU_HANDLER_WEST), nullptr);
    EXPECT_NE(dialog.GetMenuHandler(MENU_HANDLER_HOME), nullptr);
    picture = Picture();
    ASSERT_TRUE(Gallery::Save(picture, cGallery, QStringLiteral("DialogLostComms") + Suffix()));
    EXPECT_EQ(ColourAt(picture, At(512), At(384)), colour(3).rgb());

    // From here on the slots and the selection stay as they are.
    cStandInHandler loose(MENU_HANDLER_METERING, &dialog, TOUCH_SCREEN_TYPE_UNIFIED);
    dialog.ShowForm(loose.GetCurrentForm(), FORM_POSITION_MAIN);
    EXPECT_EQ(dialog.GetSlot(FORM_POSITION_MAIN), nullptr);
    // The refused form is not shown anywhere either, not even as a loose window.
    EXPECT_FALSE(loose.GetCurrentForm()->isVisible());
    dialog.ChangeChannel(StandInChannel(0));
    EXPECT_EQ(dialog.GetCurrentChannel(), nullptr);
    // A second completed enquiry must not rebuild the interface once comms are lost.
    dialog.InitialEnquiryComplete();
    EXPECT_EQ(dialog.GetMainWidget(), nullptr);
    EXPECT_EQ(ColourAt(Picture(), At(512), At(384)), colour(3).rgb());
}

TEST_P(UserInterfaceDialog, TheGlobalLayerLiesAboveEverySlot_APressOnTheDimmingAsksThePopupToClose)
{
    cUserInterfaceDialog& dialog = Built();
    // Made without a parent. The global layer gives it one while it is shown, and the test deletes
    // it at the end.
    auto* popup = new cClosablePopup(nullptr);
    const QRect where(At(300), At(200), At(200), At(100));
    dialog.PublicAddToGlobalLayer({popup, where, UI_LAYER_6, true});
    const QImage picture = Picture();
    ASSERT_TRUE(Gallery::Save(picture, cGallery, QStringLiteral("DialogBlockingPopup") + Suffix()));
    // The popup keeps its exact colour, so it lies above the dimming and not under it.
    EXPECT_EQ(ColourAt(picture, where.center().x(), where.center().y()), QColor(250, 250, 250).rgb());
    // The dimming covers the forms around it, the slots' and the gaps'.
    EXPECT_NE(ColourAt(picture, At(700), At(300)), KindColour(MENU_HANDLER_HOME).rgb());
    EXPECT_NE(ColourAt(picture, At(114), At(300)), Background().rgb());

    // While shown, the popup is a child of the dimming widget. The check below makes sure the
    // click goes to that widget and not to the window itself.
    QWidget* dimming = popup->parentWidget();
    ASSERT_NE(dimming, static_cast<QWidget*>(&dialog));
    // The point is outside the popup, which spans design x 300 to 499 and y 200 to 299, so the
    // press lands on the dimming.
    QTest::mouseClick(dimming, Qt::LeftButton, Qt::NoModifier, QPoint(At(50), At(700)));
    // The press only asks: the popup stays on the layer until it is removed below.
    ASSERT_EQ(popup->mCloseRequests.size(), 1u);

    dialog.PublicRemoveFromGlobalLayer(popup);
    // Removal hands the popup back to the window as its child and takes the dimming away, so the
    // home colour is exact again.
    EXPECT_EQ(popup->parentWidget(), static_cast<QWidget*>(&dialog));
    EXPECT_EQ(ColourAt(Picture(), At(700), At(300)), KindColour(MENU_HANDLER_HOME).rgb());
    delete popup;
}

// At 1.5 odd design values end in a half, which is where cutting and rounding give different
// pixels; at 1.0 the two agree.
INSTANTIATE_TEST_SUITE_P(Scales, UserInterfaceDialog, ::testing::Values(1.0, 1.5));

// Each form slot's value and where it lies on the 1024 x 768 design.
TEST(UserInterfaceDialogSlots, EachSlotHasItsValueDesignPositionAndSize)
{
    // The places leave the gaps probed above. West ends at 112 and main starts at 117; main ends
    // at 907 and east starts at 912. The side areas end at 59 + 541 = 600, and south fills 605 to
    // 768.
    const struct
    {
        eFormPosition mSlot;
        int mValue;
        QRect mPlace;
    } places[] = {
        {FORM_POSITION_NORTH_WEST, 0, QRect(0, 0, 112, 55)},    {FORM_POSITION_NORTH_EAST, 1, QRect(912, 0, 112, 55)},
        {FORM_POSITION_EAST, 2, QRect(912, 59, 112, 541)},      {FORM_POSITION_SOUTH, 3, QRect(0, 605, 1024, 163)},
        {FORM_POSITION_WEST, 4, QRect(0, 59, 112, 541)},        {FORM_POSITION_MAIN, 5, QRect(117, 0, 790, 600)},
        {FORM_POSITION_FULL_SCREEN, 6, QRect(0, 0, 1024, 768)},
    };
    for (const auto& slot : places)
    {
        // Pins the numbers themselves, so reordering the enumeration fails here even if every
        // place still matches its name.
        EXPECT_EQ(int(slot.mSlot), slot.mValue);
        EXPECT_EQ(cUserInterfaceDialog::SlotDesignGeometry(slot.mSlot), slot.mPlace) << "slot " << slot.mValue;
    }
}
