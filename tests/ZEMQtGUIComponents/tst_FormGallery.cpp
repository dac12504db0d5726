#include "FormTestSupport.h"

#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Popups/cProgressBar.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"

#include <memory>
#include <utility>

using namespace FormTest;

namespace FormGalleryDetail
{
// The two backgrounds differ clearly in each channel, so a probe tells whether it hit the dialog
// or the form, dimmed or not.
const QColor cDialogColour(200, 200, 200);
const QColor cFormColour(30, 90, 160);

// An empty form painted in one colour, so its frame shows.
class cPlainForm : public cFormBase
{
public:
    cPlainForm()
        : cFormBase(nullptr)
    {
        setObjectName("PlainForm");
        setStyleSheet(QString());
        // Without this Qt does not paint a child widget's Window colour, and the dialog's grey
        // would show through the form.
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, cFormColour);
        setPalette(colours);
    }
};

// Supplies a single form, built on the first GetCurrentForm call and returned again on later ones.
// mForm is null until then, and the popup and tab tests read it directly, so the form has to exist
// by the end of SetUp.
class cOneFormHandler : public cMenuHandlerBase
{
public:
    explicit cOneFormHandler(cMenuHandlerParent* parent)
        : cMenuHandlerBase(parent, TOUCH_SCREEN_TYPE_UNIFIED)
    {
    }
    cFormHolder* GetCurrentForm() override
    {
        if (!mCurrentFormHolder)
        {
            mForm = new cPlainForm;
            // Only the size goes to the holder. EmptyFormFrame checks that it also ends up at the
            // rectangle's position.
            mCurrentFormHolder =
                new cFormHolder(mTouchScreenType, mForm, cZEMScreenScaling::GetScaledGeometry(117, 0, 790, 600).size());
            mCurrentFormHolder->setObjectName("MainFormHolder");
        }
        return mCurrentFormHolder;
    }
    void ResetStateToDefault() override {}
    cPlainForm* mForm = nullptr;
};

// Compares each channel separately with an inclusive limit and ignores alpha: for an expected 30,
// 34 passes and 35 fails. The slack absorbs rounding in blending and scaling.
bool Near(QColor actual, QColor expected, int tolerance = 4)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// The dimming layer: (25, 25, 25) at alpha 170 over the colour.
QColor Dimmed(QColor under)
{
    // Integer division drops the fraction. The form's (30, 90, 160) gives 6800 / 255 = 26, 11900 /
    // 255 = 46 and 17850 / 255 = 70; the dialog's 200 gives 83. The loss is below one step, well
    // within Near's tolerance.
    auto mix = [](int c) { return (25 * 170 + c * (255 - 170)) / 255; };
    return QColor(mix(under.red()), mix(under.green()), mix(under.blue()));
}

std::string Name(QColor c)
{
    return QString("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()).toStdString();
}
} // namespace FormGalleryDetail

using namespace FormGalleryDetail;

// The parameter is the scaling factor. It comes in through WithParamInterface because cFormTest
// already brings the test base class.
class FormGallery : public cFormTest, public ::testing::WithParamInterface<double>
{
protected:
    void SetUp() override
    {
        cFormTest::SetUp();
        mScale = GetParam();
        cScreenScaling::SetScalingFactor(mScale);
        mDialog.reset(new cStandInDialog);
        QPalette colours = mDialog->palette();
        colours.setColor(QPalette::Window, cDialogColour);
        mDialog->setPalette(colours);
        // The global layer is the dialog itself, so a popup shown on it reports its Location in
        // dialog coordinates, with no offset to add.
        mServices.SetGlobalLayer(mDialog.get());
        cUIServices::Attach(mDialog.get(), &mServices);
        mHandler.reset(new cOneFormHandler(mDialog.get()));
        mHandler->SetCurrentForm(0);
        mDialog->show();
        Settle();
        mHolderRect = cZEMScreenScaling::GetScaledGeometry(117, 0, 790, 600);
    }
    void TearDown() override
    {
        // The handler was given the dialog as its parent, so it goes first, and both go before the
        // base class tears down.
        mHandler.reset();
        mDialog.reset();
        cFormTest::TearDown();
    }
    QImage Shot(const char* name)
    {
        Settle();
        const QImage image = Render(mDialog.get());
        // Gives names such as "EmptyForm_1" and "EmptyForm_1_5". Every scale other than 1.0 gets
        // the second suffix, so a further scale needs its own or its pictures would overwrite
        // these. A failed save is reported but the pixel checks still run.
        EXPECT_TRUE(SaveToGallery(image, QString("%1_%2").arg(name).arg(mScale == 1.0 ? "1" : "1_5")));
        return image;
    }
    // Truncates rather than rounds: 117 units at 1.5 give 175, not 176. Expected values depend on
    // where this cut happens, so sums are not interchangeable with sums of scaled parts.
    int S(double designUnits) const { return static_cast<int>(designUnits * mScale); }

    double mScale = 1.0;
    // Declared before the dialog, so that it outlives it and its popups.
    cProjectSwitchImagesInUse mSwitchImages;
    std::unique_ptr<cStandInDialog> mDialog;
    std::unique_ptr<cOneFormHandler> mHandler;
    QRect mHolderRect;
};

TEST_P(FormGallery, EmptyFormFrame)
{
    EXPECT_EQ(mHandler->GetCurrentForm()->geometry(), mHolderRect);
    const QImage image = Shot("EmptyForm");
    // QRect's bottomRight is the last pixel inside the rectangle, so these two probes test the
    // extreme corners. The next two lie one pixel outside, and a frame off by a single column
    // fails.
    const QColor inside = image.pixelColor(mHolderRect.topLeft());
    const QColor farCorner = image.pixelColor(mHolderRect.bottomRight());
    const QColor leftOfHolder = image.pixelColor(mHolderRect.left() - 1, 10);
    const QColor rightOfHolder = image.pixelColor(mHolderRect.right() + 1, 10);
    EXPECT_TRUE(Near(inside, cFormColour)) << Name(inside);
    EXPECT_TRUE(Near(farCorner, cFormColour)) << Name(farCorner);
    EXPECT_TRUE(Near(leftOfHolder, cDialogColour)) << Name(leftOfHolder);
    EXPECT_TRUE(Near(rightOfHolder, cDialogColour)) << Name(rightOfHolder);
}

TEST_P(FormGallery, BlockingLocalPopupWithProgressBar)
{
    cFormBase* form = mHandler->mForm;
    cPopupMessage popup(form, "Copying", "Copying event logs\nto the USB drive", PM_NO_BUTTONS, INFORMATION_ICON, true,
                        true, nullptr, true);
    popup.Display();
    popup.UpdateProgress(128);
    const QImage image = Shot("LocalBlockingPopup");

    // This popup's Location is relative to the form holder, so it is moved by the holder's origin
    // before probing the dialog's picture.
    const QRect panel = popup.Location().translated(mHolderRect.topLeft());
    // The size is rounded up to an even number of pixels; 300 x 200 and 450 x 300 are even
    // already. Centring still truncates: at 1.5 the left edge is (1185 - 450) / 2 = 367.
    EXPECT_EQ(popup.Location().size(), QSize(S(300) + S(300) % 2, S(200) + S(200) % 2));
    EXPECT_EQ(popup.Location().topLeft(),
              QPoint((S(790) - popup.Location().width()) / 2, (S(600) - popup.Location().height()) / 2));
    // Dimming inside the holder only.
    const QColor dimmedForm = image.pixelColor(mHolderRect.left() + 5, mHolderRect.top() + 5);
    const QColor dialog = image.pixelColor(mHolderRect.left() - 5, 5);
    EXPECT_TRUE(Near(dimmedForm, Dimmed(cFormColour))) << Name(dimmedForm);
    EXPECT_TRUE(Near(dialog, cDialogColour)) << Name(dialog);
    // The panel, and the icon at the top right.
    const QColor panelColour = image.pixelColor(panel.left() + 3, panel.bottom() - 3);
    EXPECT_TRUE(Near(panelColour, QColor(60, 70, 80))) << Name(panelColour);
    // The icon's corner is expected 20 units from the right and 10 from the top; two pixels
    // further in lands on the icon itself.
    const QColor icon = image.pixelColor(panel.right() - S(20) - 2, panel.top() + S(10) + 2);
    EXPECT_TRUE(Near(icon, QColor(250, 200, 0))) << Name(icon);
    // The fill ends at F = width x 128 / 255.
    cProgressBar* bar = popup.GetProgressBar();
    const QRect barRect(panel.topLeft() + bar->pos(), bar->size());
    // The popup's size is divided back to design units before the margins come off. At 1.5 a 450 x
    // 300 panel is 300 x 200 units, giving a bar at (30, 240) of 390 x 30 pixels.
    EXPECT_EQ(bar->geometry(), QRect(S(20), S(popup.Location().height() / mScale - 40),
                                     S(popup.Location().width() / mScale - 40), S(20)));
    // At scale 1.0 this is 260 * 128 / 255 = 130, at 1.5 it is 195. The pixel at that offset must
    // still be filled and the next one empty, which pins the end of the fill exactly.
    const int fill = bar->width() * 128 / 255;
    const int y = barRect.center().y();
    EXPECT_TRUE(Near(image.pixelColor(barRect.left() + fill, y), QColor(255, 255, 255)));
    EXPECT_TRUE(Near(image.pixelColor(barRect.left() + fill + 1, y), QColor(40, 40, 40)));
    popup.Close();
}

TEST_P(FormGallery, GlobalLayerPopupWithButtons)
{
    cFormBase* form = mHandler->mForm;
    cPopupMessage popup(form, "Confirm", "Recall the show?", PM_OK_CANCEL, QUESTION_ICON, false, true, nullptr, false);
    popup.Display();
    const QImage image = Shot("GlobalPopup");
    const QRect panel = popup.Location();
    EXPECT_EQ(panel.topLeft(), QPoint((S(1024) - panel.width()) / 2, (S(768) - panel.height()) / 2));
    // Dimming over the whole screen: the dialog outside the holder too.
    const QColor dialog = image.pixelColor(5, 5);
    const QColor formPart = image.pixelColor(mHolderRect.right() - 5, mHolderRect.bottom() - 5);
    EXPECT_TRUE(Near(dialog, Dimmed(cDialogColour))) << Name(dialog);
    EXPECT_TRUE(Near(formPart, Dimmed(cFormColour))) << Name(formPart);
    // Two buttons of GetButtonSize(80), spaced evenly on the button band.
    const QSize button = popup.GetButtonSize(80);
    // Two buttons leave three equal gaps. A 300 wide panel with 80 wide buttons would give e = 46,
    // with OK at 46 and Cancel at 2 * 46 + 80 = 172.
    const int e = (panel.width() - 2 * button.width()) / 3;
    const int top = static_cast<int>((panel.height() - S(30)) - 10 * mScale);
    auto* ok = popup.findChild<QWidget*>("OK Button");
    auto* cancel = popup.findChild<QWidget*>("Cancel Button");
    // findChild returns null when no child has that name, so the test stops here before either
    // pointer is used.
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->geometry(), QRect(QPoint(e, top), button));
    EXPECT_EQ(cancel->geometry(), QRect(QPoint(2 * e + button.width(), top), button));
    // Despite its name, this point is halfway across the gap left of the OK button, level with the
    // buttons' middle, where the bare panel must show.
    const QColor between = image.pixelColor(panel.left() + e / 2, panel.top() + top + button.height() / 2);
    EXPECT_TRUE(Near(between, QColor(60, 70, 80))) << Name(between);
    EXPECT_FALSE(Near(image.pixelColor(panel.topLeft() + ok->geometry().center()), QColor(60, 70, 80)));
    // The buttons are the project's switch images of their styles, not keys
    // drawn by hand: here the flat fills of "MOMENTARY_GREEN" and "MOMENTARY_RED".
    for (const std::pair<QWidget*, QColor>& button :
         {std::make_pair(ok, QColor(0, 160, 0)), std::make_pair(cancel, QColor(200, 0, 0))})
    {
        const QRect shown = button.first->geometry().translated(panel.topLeft());
        // The probes sit three pixels in from the edges, away from the centre where a label would
        // be.
        for (const QPoint& probe : {QPoint(shown.left() + 3, shown.center().y()),
                                    QPoint(shown.right() - 3, shown.center().y()), shown.topLeft() + QPoint(3, 3)})
        {
            const QColor seen = image.pixelColor(probe);
            EXPECT_TRUE(Near(seen, button.second)) << button.first->objectName().toStdString() << " " << Name(seen);
        }
    }
    popup.Close();
}

TEST_P(FormGallery, HorizontalAndVerticalTabWidgets)
{
    cFormBase* form = mHandler->mForm;
    cFontManager* fonts = cFontManager::Instance();
    // S returns int, and brace initialisation rejects an implicit narrowing, hence the casts.
    const sTabWidgetStyle horizontal{"MAIN",
                                     "FIRST_TAB",
                                     "LAST_TAB",
                                     fonts->mWhite12,
                                     fonts->mBlack12,
                                     fonts->mYellow12,
                                     static_cast<UWORD>(S(130)),
                                     static_cast<UWORD>(S(6)),
                                     4,
                                     0,
                                     1,
                                     "TRANSPARENT_PANE",
                                     2};
    const sTabWidgetStyle vertical{"LEFT_EDGE",
                                   "FIRST_TAB",
                                   "LAST_TAB",
                                   fonts->mWhite12,
                                   fonts->mBlack12,
                                   fonts->mYellow12,
                                   static_cast<UWORD>(S(60)),
                                   static_cast<UWORD>(S(4)),
                                   4,
                                   0,
                                   2,
                                   "PANE",
                                   2};
    auto* top = new cTabWidget(form);
    top->setGeometry(cZEMScreenScaling::GetScaledGeometry(0, 0, 790, 290));
    top->Init(static_cast<UWORD>(S(40)), 0, &horizontal);
    auto* side = new cTabWidget(form);
    side->setGeometry(cZEMScreenScaling::GetScaledGeometry(0, 300, 790, 300));
    side->Init(static_cast<UWORD>(S(60)), 0, &vertical);
    // The pages have two holders until the release at the end. The checks in between must not
    // leave the test early, so they use EXPECT and not ASSERT.
    std::vector<std::unique_ptr<cTabLinkedWidget>> pages;
    for (cTabWidget* widget : {top, side})
    {
        auto* group = new cTabGroup;
        for (int i = 0; i < 4; ++i)
        {
            pages.emplace_back(new cTabLinkedWidget);
            group->AddTab(QString("Tab %1").arg(i + 1), pages.back().get());
        }
        widget->AddTabGroup(group);
        widget->ShowTabGroup(group);
        // Tabs count from zero, so this picks "Tab 2". The probes below expect index 1 active and
        // index 2 inactive.
        widget->RequestTabChange(UBYTE(1));
        widget->show();
    }
    const QImage image = Shot("TabWidgets");
    for (cTabWidget* widget : {top, side})
    {
        const QList<cStyledTab*>& tabs = widget->GetTabBar()->GetShownTabs();
        auto centre = [&](QWidget* w) { return w->mapTo(mDialog.get(), w->rect().center()); };
        // The probe drops from the centre to just above the tab's lower edge, clear of the label:
        // in a 40 pixel high tab the centre is row 19 and the probe row 37.
        const QColor active = image.pixelColor(centre(tabs.at(1)) + QPoint(0, tabs.at(1)->height() / 2 - 2));
        const QColor inactive = image.pixelColor(centre(tabs.at(2)) + QPoint(0, tabs.at(2)->height() / 2 - 2));
        EXPECT_TRUE(Near(active, QColor(230, 120, 0))) << Name(active);
        EXPECT_TRUE(Near(inactive, QColor(50, 50, 90))) << Name(inactive);
    }
    // The panes' stacks took the pages; they go with the form.
    for (auto& page : pages)
        page.release();
}

// Each test runs once per scale. Both values are exact in binary, so Shot's comparison with 1.0 is
// reliable, and 1.5 brings out the truncation that 1.0 hides.
INSTANTIATE_TEST_SUITE_P(Scales, FormGallery, ::testing::Values(1.0, 1.5));
