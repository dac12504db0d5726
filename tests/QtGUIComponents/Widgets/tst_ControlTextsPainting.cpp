// Knobs and value boxes paint their value and units texts with their own
// painter, instead of each text opening one of its own: the pixels must be
// exactly those the texts painted themselves, in a grab and in the window's
// backing store, after a first show and after a change of values, at the
// program's scale and a laptop's; a text the control cannot paint for
// (opaque, hidden, not updated, over another of the control's widgets)
// still paints itself.

#include "QtGUIComponents/Widgets/Faders/cRotaryValueWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "WidgetTestSupport.h"

#include <QBackingStore>
#include <QGraphicsEffect>
#include <QGridLayout>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
using WidgetTest::Render;
using WidgetTest::Settle;

// A widget of a control's own lying under its texts.
class cControlUnderlay : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // Fills its whole area with an opaque colour, so a text painted on the wrong side of it in the
    // stacking order changes pixels.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(200, 30, 30));
    }
};

using tTextsCaseSetup = std::function<void(cUserControl&)>;

// One control to build. mStyle counts only for a value box, when mKnob is false; mSetup runs once
// the control is connected, sized and in the grid, but before the window is shown.
struct sTextsCase
{
    const char* mName;
    bool mKnob;
    cValueWidgetBase::eDisplayStyle mStyle;
    tTextsCaseSetup mSetup;
};

// The order is part of the contract: the panel's controls are matched to these names by index, and
// the test picks the connected box as index 6. A case put in before that one would shift it.
std::vector<sTextsCase> TextsCases()
{
    const auto none = [](cUserControl&) {};
    return {
        {"knob", true, cValueWidgetBase::PLAIN_BOX, none},
        {"connected knob", true, cValueWidgetBase::PLAIN_BOX,
         [](cUserControl& c) {
             // The cast holds only because this case sets mKnob to true; a setup that casts must
             // agree with the kind of control its case builds.
             static_cast<cRotaryValueWidget&>(c).ConnectTextDisplayToExternalControlState();
             c.SetDisplayAsConnectedToExternalControl(true);
         }},
        {"slider box", false, cValueWidgetBase::SLIDER_BOX, none},
        {"plain box", false, cValueWidgetBase::PLAIN_BOX, none},
        {"inactive box", false, cValueWidgetBase::ALWAYS_INACTIVE_BOX, none},
        {"disabled box", false, cValueWidgetBase::SLIDER_BOX, [](cUserControl& c) { c.setEnabled(false); }},
        {"connected box", false, cValueWidgetBase::SLIDER_BOX,
         [](cUserControl& c) {
             static_cast<cValueWidgetBase&>(c).ConnectTextDisplayToExternalControlState();
             c.SetDisplayAsConnectedToExternalControl(true);
         }},
        {"opaque value text", false, cValueWidgetBase::PLAIN_BOX,
         [](cUserControl& c) {
             // Neither colour has an alpha part, so both are fully opaque and nothing of the box
             // shows through the text's ground.
             c.GetTextDisplay()->SetBorderColour(QColor(0, 0, 255));
             c.GetTextDisplay()->SetBackground(QColor(40, 40, 40));
         }},
        {"hidden units text", true, cValueWidgetBase::PLAIN_BOX,
         [](cUserControl& c) { static_cast<cRotaryValueWidget&>(c).GetUnitsTextDisplay()->hide(); }},
        {"value text not updated", false, cValueWidgetBase::SLIDER_BOX,
         [](cUserControl& c) { c.GetTextDisplay()->setUpdatesEnabled(false); }},
        {"texts over a widget of the knob", true, cValueWidgetBase::PLAIN_BOX,
         [](cUserControl& c) {
             // The control is the parent and so deletes the underlay. It spans the full 60 pixel
             // width, and lower() is needed because a new child starts on top of its siblings.
             auto* under = new cControlUnderlay(&c);
             under->setGeometry(0, 10, 60, 20);
             under->show();
             under->lower();
         }},
        {"texts under a widget of the box", false, cValueWidgetBase::SLIDER_BOX,
         [](cUserControl& c) {
             // Left on top, where a new child starts, this strip covers columns 20 to 29 over the
             // full height and must hide whatever part of the texts lies there.
             auto* over = new cControlUnderlay(&c);
             over->setGeometry(20, 0, 10, 40);
             over->show();
         }},
        {"value text on a rounded see-through ground", true, cValueWidgetBase::PLAIN_BOX,
         [](cUserControl& c) {
             // An alpha of 120 lets the control show through, and the round corners leave some of
             // it uncovered, so the pixels depend on what was painted underneath and in what
             // order.
             c.GetTextDisplay()->SetBackground(QColor(40, 40, 200, 120));
             c.GetTextDisplay()->SetCornerRadius(5);
         }},
    };
}

// A panel of every case's control, fed through interpreters. Built as
// reference, each text is given a mask of all its area: the pixels stay,
// and the control leaves the text to paint itself.
class cTextsPanel
{
public:
    // The format is held by reference and must outlive the panel; the test declares it first for
    // that reason.
    cTextsPanel(const cKVCCFormat& format, bool reference)
        : mFormat(format)
    {
        auto* grid = new QGridLayout(&mWindow);
        grid->setSpacing(2);
        const sFontStyle& style = cFontManager::Instance()->mWhite12;
        const std::vector<sTextsCase> cases = TextsCases();
        for (std::size_t i = 0; i < cases.size(); ++i)
        {
            const sTextsCase& c = cases[i];
            auto interpreter = std::make_unique<cKVCCValueInterpreterQObject>(0, &mFormat, nullptr);
            cUserControl* control = nullptr;
            if (c.mKnob)
            {
                auto* knob = new cRotaryValueWidget(style, &mWindow);
                knob->ConnectToValueInterpreter(interpreter.get());
                control = knob;
            }
            else
            {
                auto* box = new cValueWidget(style, QSize(60, 40), c.mStyle, &mWindow);
                box->ConnectToValueInterpreter(interpreter.get());
                control = box;
            }
            control->setFixedSize(60, 40);
            // Four controls to a row: index 6 lands in row 1, column 2. Both panels use the same
            // sum, so their pictures can be compared pixel by pixel.
            grid->addWidget(control, static_cast<int>(i / 4), static_cast<int>(i % 4));
            c.mSetup(*control);
            // This comes after the setup, so the two panels differ in the mask alone. findChildren
            // searches all levels below the control, which reaches the units text as well as the
            // value text.
            if (reference)
                for (cTextDisplay* text : control->findChildren<cTextDisplay*>())
                    text->setMask(QRegion(0, 0, 10000, 10000));
            mControls.push_back(control);
            mInterpreters.push_back(std::move(interpreter));
        }
    }

    // Gives each control a value of its own that depends only on the tick and the index, so two
    // panels given the same tick show the same. For tick 1 and index 2 it is 977 + 10262 = 11239,
    // a position of about 0.17.
    void Tick(int tick)
    {
        for (std::size_t i = 0; i < mControls.size(); ++i)
        {
            const auto value = static_cast<UWORD>((tick * 977 + static_cast<int>(i) * 5131) % 65536);
            mInterpreters[i]->EmitInterpretedValue(value);
            mControls[i]->UpdateToPos(value / 65535.0f);
        }
        // The repaints have to run before the backing store is read, or it would still show the
        // previous values.
        Settle();
    }

    // What Qt last painted into the shown window.
    QImage BackingStore()
    {
        // The store can be cast to QImage only when its device type says it is an image, so that
        // is checked first; otherwise a null image comes back. The copy keeps its pixels when the
        // window is painted again later.
        QBackingStore* store = mWindow.backingStore();
        if (store == nullptr || store->paintDevice() == nullptr || store->paintDevice()->devType() != QInternal::Image)
            return QImage();
        return static_cast<QImage*>(store->paintDevice())->copy(QRect(QPoint(), mWindow.size()));
    }

    QWidget mWindow;
    // These pointers are borrowed: the window is the parent and deletes the controls. The index
    // here is also the index of the control's interpreter and of its case.
    std::vector<cUserControl*> mControls;

private:
    const cKVCCFormat& mFormat;
    std::vector<std::unique_ptr<cKVCCValueInterpreterQObject>> mInterpreters;
};

// Runs each test at the font scale given as its parameter. The font manager is shared by the whole
// program, so scale 1 is put back afterwards for the tests that follow.
class ControlTextsPainting : public testing::TestWithParam<float>
{
protected:
    void SetUp() override { cFontManager::Init(GetParam()); }
    void TearDown() override { WidgetTest::InitFonts(); }
};

// Where two pictures first differ, for the failure's message.
std::string FirstTextsDifference(const QImage& a, const QImage& b, const std::vector<cUserControl*>& controls)
{
    // The loops below read both pictures at the same points, so pictures of unequal size have to
    // be turned away first.
    if (a.size() != b.size())
        return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
            {
                // The controls' positions are relative to the window, as are the pixels, so the
                // control holding the point names the case. A point in the gaps of the grid gives
                // only its coordinates.
                const std::vector<sTextsCase> cases = TextsCases();
                for (std::size_t i = 0; i < controls.size(); ++i)
                    if (controls[i]->geometry().contains(x, y))
                        return std::string("in the ") + cases[i].mName + " at " + std::to_string(x) + "," +
                               std::to_string(y);
                return "at " + std::to_string(x) + "," + std::to_string(y);
            }
    return "none";
}
} // namespace

TEST_P(ControlTextsPainting, ControlsPaintTheirTextsExactlyAsTheTextsPaintThemselves)
{
    const cKVCCFormat format(cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, false);
    cTextsPanel painted(format, false);
    cTextsPanel reference(format, true);
    for (cTextsPanel* panel : {&painted, &reference})
    {
        panel->mWindow.show();
        panel->Tick(0);
    }
    // A connected box glows: Qt paints it and its texts through the effect.
    const QGraphicsEffect* glow = painted.mControls[6]->graphicsEffect();
    // Without an enabled effect on this control the comparisons below would still pass, but
    // painting through an effect would go untested.
    ASSERT_TRUE(glow != nullptr && glow->isEnabled());
    // The new values are set at the end of each round, so round 1 compares the first show with the
    // values of tick 0, and round 3 those of tick 2. The values of tick 3 are left for the checks
    // after the loop.
    for (int tick = 1; tick <= 3; ++tick)
    {
        const QImage grabbed = Render(&painted.mWindow);
        const QImage expected = Render(&reference.mWindow);
        // Two null images compare equal, so an empty reference would let the comparison pass
        // without having compared anything.
        ASSERT_FALSE(expected.isNull());
        EXPECT_TRUE(grabbed == expected) << "grabbed, tick " << tick << ": "
                                         << FirstTextsDifference(grabbed, expected, painted.mControls);
        // Rendered through a painter, which Qt then shares with every
        // widget it paints.
        const auto renderedThroughAPainter = [](QWidget* widget) {
            QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
            // The painter has to be finished before the image is handed back, as it must not
            // outlast its use of the pixels.
            painter.end();
            return image;
        };
        const QImage throughAPainter = renderedThroughAPainter(&painted.mWindow);
        EXPECT_TRUE(throughAPainter == renderedThroughAPainter(&reference.mWindow))
            << "through a painter, tick " << tick << ": "
            << FirstTextsDifference(throughAPainter, renderedThroughAPainter(&reference.mWindow), painted.mControls);
        // Each control is also rendered without the window, so that it paints at the picture's
        // origin instead of at its place in the grid.
        for (std::size_t i = 0; i < painted.mControls.size(); ++i)
            EXPECT_TRUE(renderedThroughAPainter(painted.mControls[i]) ==
                        renderedThroughAPainter(reference.mControls[i]))
                << "alone through a painter, tick " << tick << ": " << TextsCases()[i].mName;
        // Unlike the renders above, this reads what the normal repaints left in the window,
        // including repaints of only a part of it.
        const QImage shown = painted.BackingStore();
        const QImage shownExpected = reference.BackingStore();
        ASSERT_FALSE(shownExpected.isNull());
        EXPECT_TRUE(shown == shownExpected)
            << "shown, tick " << tick << ": " << FirstTextsDifference(shown, shownExpected, painted.mControls);
        for (cTextsPanel* panel : {&painted, &reference})
            panel->Tick(tick);
    }
    // A text its control painted, grabbed alone, paints itself; made
    // opaque, it paints itself in the window.
    for (std::size_t i = 0; i < painted.mControls.size(); ++i)
    {
        // Here the text is the widget being rendered and its control does not paint at all, so a
        // text that relied on its control would come out blank.
        const QImage alone = Render(painted.mControls[i]->GetTextDisplay());
        EXPECT_TRUE(alone == Render(reference.mControls[i]->GetTextDisplay())) << "alone: " << TextsCases()[i].mName;
    }
    for (cTextsPanel* panel : {&painted, &reference})
    {
        for (cUserControl* control : panel->mControls)
        {
            // Until now many of these texts left their painting to the control; the change while
            // shown makes them take it back, and Settle lets that reach the window before it is
            // read.
            control->GetTextDisplay()->SetBorderColour(QColor(0, 0, 255));
            control->GetTextDisplay()->SetBackground(QColor(40, 40, 40));
        }
        Settle();
    }
    const QImage opaque = painted.BackingStore();
    EXPECT_TRUE(opaque == reference.BackingStore())
        << "made opaque: " << FirstTextsDifference(opaque, reference.BackingStore(), painted.mControls);
}

// A text wider or taller than a small picture's measure, painted by its
// control, shows all of it as it paints itself.
TEST_P(ControlTextsPainting, ALargeTextShowsWhole)
{
    const QString text = QStringLiteral("-12.5 a long line of text to read across the box, wider than most");
    std::vector<std::unique_ptr<cValueWidget>> boxes;
    // The order fixes the indexes used below: box 0 has its texts painted by the control, box 1 is
    // the masked reference.
    for (bool reference : {false, true})
    {
        auto box = std::make_unique<cValueWidget>(cFontManager::Instance()->mWhite12, QSize(620, 300),
                                                  cValueWidgetBase::PLAIN_BOX, nullptr);
        // The twelve line breaks make thirteen lines, which gives the text its height; the long
        // first line gives it its width.
        box->GetTextDisplay()->SetText(text + QStringLiteral("\n\n\n\n\n\n\n\n\n\n\n\n-"));
        if (reference)
            box->GetTextDisplay()->setMask(QRegion(0, 0, 10000, 10000));
        box->show();
        boxes.push_back(std::move(box));
    }
    Settle();
    // The test means something only while the text is larger than 255 both ways. This stops it if
    // the smaller scale or another font ever makes the text fit.
    ASSERT_GT(boxes[0]->GetTextDisplay()->width(), 255);
    ASSERT_GT(boxes[0]->GetTextDisplay()->height(), 255);
    EXPECT_TRUE(Render(boxes[0].get()) == Render(boxes[1].get()));
}

// Every TEST_P above runs once for each of these scales, which reach the font manager through the
// fixture's GetParam.
INSTANTIATE_TEST_SUITE_P(AtTwoScales, ControlTextsPainting, testing::Values(1.0f, 0.66f));
