// Work that reaches value controls from the message pump's thread: the
// interpreters' requests of many controls taken together in one turn of the
// GUI thread, each still delivered and in order; positions written from the
// pump thread; and a text display that asks for a relayout only when its
// new text measures differently.

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryValueWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidgetBase.h"
#include "TestSupport/cEventCounter.h"
#include "TestSupport/ShownPixels.h"
#include "WidgetTestSupport.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ValueControlsQueuedWorkTest
{
using WidgetTest::Settle;

// The pump thread asks for 38 things: twelve values in each of three rounds, plus one exponent and
// one format change. They must all come through in a single queued call to the application object,
// and each interpreter must still tell its own texts in the order they were asked for. The GUI
// thread sits in join() meanwhile, so the requests pile up instead of being served one by one.
TEST(ValueControlsQueuedWork, RequestsOfManyInterpretersArriveTogetherEachInOrder)
{
    const cKVCCFormat gain(cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, false);
    const cKVCCFormat percent(cKVCCFormat::NO_UNITS, cKVCCFormat::NO_DECIMAL_PLACES, false);
    constexpr int cInterpreters = 12;
    std::vector<std::unique_ptr<cKVCCValueInterpreterQObject>> interpreters;
    // Sized up front and indexed by interpreter, because the slots below keep references to it and
    // write to their own entry.
    std::vector<std::vector<std::string>> shown(cInterpreters);
    std::vector<bool> onGuiThread(cInterpreters, true);
    QObject listening;
    for (int i = 0; i < cInterpreters; ++i)
    {
        interpreters.push_back(std::make_unique<cKVCCValueInterpreterQObject>(0, &gain, nullptr));
        // The index is captured by value; by the time the slots run, the loop variable is gone.
        QObject::connect(interpreters[i].get(), &cValueInterpreterQObject::ValueTextChanged, &listening,
                         [&shown, &onGuiThread, i](QString text) {
                             shown[i].push_back(text.toStdString());
                             onGuiThread[i] = onGuiThread[i] && QThread::currentThread() == qApp->thread();
                         });
    }
    // Events left over from construction are let through before the counter starts, so that it
    // counts only what the pump thread causes.
    Settle();
    cEventCounter wakeUps(qApp, QEvent::MetaCall);

    // Three values each, with an exponent and a format change between them
    // for two of the interpreters, all asked for before the GUI thread runs.
    auto value = [](int round, int i) { return static_cast<UWORD>(1000 + round * 7000 + i * 300); };
    std::thread pump([&] {
        for (int round = 0; round < 3; ++round)
        {
            // An interpreter drops a value equal to its last one, so successive values must
            // differ. Interpreter 3, for instance, gets 1900, 8900 and 15900. The largest value is
            // 1000 + 14000 + 3300 = 18300, well inside a UWORD.
            for (int i = 0; i < cInterpreters; ++i)
                interpreters[i]->EmitInterpretedValue(value(round, i));
            // Asked for between two values, so order matters: 1900 has to be told with the old
            // exponent and again with the new one, and 8900 with the new one only.
            if (round == 0)
                interpreters[3]->SetExponent(-5120.0);
            if (round == 1)
                interpreters[5]->SetFormat(&percent);
        }
    });
    pump.join();
    // Nothing may be told from within the pump thread's calls; the texts wait for the GUI thread's
    // event loop.
    EXPECT_TRUE(shown[0].empty());
    Settle();

    // One wake-up for all twelve interpreters. A queued call for each request would give 38, and
    // one for each interpreter 12.
    EXPECT_EQ(wakeUps.mCount, 1);
    for (int i = 0; i < cInterpreters; ++i)
    {
        SCOPED_TRACE(i);
        std::vector<std::string> expected;
        // The pump's script is replayed with the formats called directly, starting from the format
        // and the exponent of 1.0 that a new interpreter has. Interpreters 3 and 5 end with four
        // texts, the others with three.
        const cKVCCFormat* format = &gain;
        double exponent = 1.0;
        for (int round = 0; round < 3; ++round)
        {
            expected.push_back(format->InterpretValue(value(round, i), exponent).mValue.toStdString());
            if (round == 0 && i == 3)
            {
                exponent = -5120.0;
                // The same value is told a second time, because a changed exponent makes the
                // interpreter tell its current value again.
                expected.push_back(format->InterpretValue(value(round, i), exponent).mValue.toStdString());
            }
            if (round == 1 && i == 5)
            {
                format = &percent;
                expected.push_back(format->InterpretValue(value(round, i), exponent).mValue.toStdString());
            }
        }
        EXPECT_EQ(shown[i], expected);
        EXPECT_TRUE(onGuiThread[i]);
        // The value kept is the last one asked for, whatever changes of format or exponent came
        // between.
        EXPECT_EQ(interpreters[i]->GetValue(), value(2, i));
    }
}

// The doomed interpreter has requests on both sides of the surviving one's. Dropping them must
// neither lose the request in the middle nor reach the deleted object.
TEST(ValueControlsQueuedWork, AnInterpreterGoneBeforeItsTurnMissesItAlone)
{
    const cKVCCFormat gain(cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, false);
    auto gone = std::make_unique<cKVCCValueInterpreterQObject>(0, &gain, nullptr);
    cKVCCValueInterpreterQObject kept(0, &gain, nullptr);
    QSignalSpy keptTexts(&kept, &cValueInterpreterQObject::ValueTextChanged);
    std::thread pump([&] {
        gone->EmitInterpretedValue(100);
        kept.EmitInterpretedValue(200);
        gone->EmitInterpretedValue(300);
    });
    pump.join();
    // Deleted after the pump thread has finished but before the event loop runs, so its two
    // requests are still waiting at this moment.
    gone.reset();
    Settle();
    ASSERT_EQ(keptTexts.count(), 1);
    EXPECT_EQ(keptTexts.at(0).at(0).toString(), gain.InterpretValue(200, 1.0).mValue);

    // Requests made on the GUI thread itself wait for the event loop too.
    kept.EmitInterpretedValue(400);
    // Still one: the call returned without telling the text, just as it does on another thread.
    EXPECT_EQ(keptTexts.count(), 1);
    Settle();
    EXPECT_EQ(keptTexts.count(), 2);
}

class ValueControlsFromThePumpTest : public WidgetTest::cStandInGraphicsTest
{
};

// Controls written from the pump thread are compared with new ones given only the final position.
// The box gets 0.3 and then 0.55, the new box just 0.55, so a trace of the earlier position or a
// missed update shows as a difference.
TEST_F(ValueControlsFromThePumpTest, PositionsWrittenByThePumpShowAsIfWrittenOnTheGuiThread)
{
    QWidget window;
    // Lets the window count as visible, with its children painted, without appearing on the
    // desktop.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(300, 100);
    auto* box =
        new cValueWidgetBase(cFontManager::Instance()->mWhite12, QSize(100, 40), cValueWidgetBase::SLIDER_BOX, &window);
    auto* knob = new cRotaryWidget(&window);
    knob->setGeometry(150, 0, 60, 60);
    window.show();
    Settle();
    // Counting starts once the first showing has been painted, so that a paint seen later comes
    // from the positions written below.
    cEventCounter boxPaints(box, QEvent::Paint);
    cEventCounter knobPaints(knob, QEvent::Paint);

    std::thread pump([&] {
        box->UpdateToPos(0.3f);
        knob->UpdateToPos(0.8f);
        box->UpdateToPos(0.55f);
    });
    pump.join();
    Settle();
    // At least one paint is asked for, not an exact number, because Qt may merge several updates
    // of a widget into one paint.
    EXPECT_GE(boxPaints.mCount, 1);
    EXPECT_GE(knobPaints.mCount, 1);
    // An exact comparison of floats holds here because the same literal is written and read back
    // without arithmetic.
    EXPECT_EQ(box->GetPosition(), 0.55f);

    auto fresh = std::make_unique<cValueWidgetBase>(cFontManager::Instance()->mWhite12, QSize(100, 40),
                                                    cValueWidgetBase::SLIDER_BOX, nullptr);
    // This box is never shown, so its sizes are worked out by an explicit call before a position
    // is set.
    fresh->UpdateSizes();
    fresh->UpdateToPos(0.55f);
    EXPECT_EQ(box->GetSliderPixmap().toImage(), fresh->GetSliderPixmap().toImage());
    cRotaryWidget freshKnob(nullptr);
    // The same 60 by 60 as the knob in the window; renderings of different sizes could not be
    // equal.
    freshKnob.resize(60, 60);
    freshKnob.UpdateToPos(0.8f);
    EXPECT_EQ(knob->GetPointerAngle(), freshKnob.GetPointerAngle());
    EXPECT_EQ(WidgetTest::Render(knob), WidgetTest::Render(&freshKnob));
}

// A box that draws its slider pixmap whole, as a slider pixmap made by a
// derived box is drawn.
class cWholeSliderBox : public cValueWidgetBase
{
public:
    using cValueWidgetBase::cValueWidgetBase;
    // The base class makes the pixmap first, and a deep copy with the same pixels is then handed
    // back through the setter. Only the way it is drawn can differ from the plain box, so a
    // differing pixel points at the painting and not at the pixmap.
    void UpdateSliderPixmap() override
    {
        cValueWidgetBase::UpdateSliderPixmap();
        SetSliderPixmap(GetSliderPixmap().copy());
    }
};

// Passing DrawChildren alone leaves out the window background that render() would otherwise paint
// first. The underlay therefore stays visible wherever the widget paints nothing or paints partly
// transparent.
QImage RenderOver(QWidget* widget, QColor underlay)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(underlay);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Two boxes go through the same states, one drawing its slider bar by area and the other drawing
// the whole pixmap, and every pixel must agree. Three sizes, two connection states, 98 positions
// and two underlays make 1176 comparisons.
TEST_F(ValueControlsFromThePumpTest, SliderBarCopiedByItsAreaGivesTheWholePixmapsPixels)
{
    const QSize sizes[] = {QSize(100, 40), QSize(70, 30), QSize(61, 27)};
    // An opaque underlay brings out differences in blended colour. A transparent one keeps the
    // alpha of the result, where a soft edge drawn twice or not at all shows up.
    const QColor underlays[] = {QColor(20, 90, 160), QColor(0, 0, 0, 0)};
    for (const QSize& size : sizes)
    {
        cValueWidgetBase box(cFontManager::Instance()->mWhite12, size, cValueWidgetBase::SLIDER_BOX, nullptr);
        cWholeSliderBox whole(cFontManager::Instance()->mWhite12, size, cValueWidgetBase::SLIDER_BOX, nullptr);
        box.UpdateSizes();
        whole.UpdateSizes();
        ASSERT_TRUE(box.IsClipPathMade());
        for (int connected = 0; connected < 2; ++connected)
        {
            for (QWidget* widget : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&whole)})
            {
                auto* control = static_cast<cValueWidgetBase*>(widget);
                if (connected != 0)
                    control->DisplayAsConnectedToExternalControl();
                else
                    control->DisplayAsDisconnectedFromExternalControl();
            }
            // Steps 0 and 97 give exactly 0.0 and 1.0, so the empty and the full bar are both
            // covered. The steps between are about a hundredth of the range apart, step 48 being
            // 0.4948.
            for (int step = 0; step <= 97; ++step)
            {
                const float position = step / 97.0f;
                box.UpdateToPos(position);
                whole.UpdateToPos(position);
                for (const QColor& underlay : underlays)
                {
                    const QImage actual = RenderOver(&box, underlay);
                    const QImage expected = RenderOver(&whole, underlay);
                    if (actual != expected)
                    {
                        ADD_FAILURE() << size.width() << "x" << size.height() << " at " << position << " connected "
                                      << connected << " over alpha " << underlay.alpha();
                        // Stops at the first difference, since one fault in the drawing could
                        // otherwise report hundreds of positions.
                        return;
                    }
                }
            }
        }
    }
}

// One pair of controls lives through all the steps while a new pair is made for each. The displays
// must stand in the same places in both, so placement may depend only on the current texts and
// alignment and not on what was shown before.
TEST_F(ValueControlsFromThePumpTest, TwinTextsStandWhereAFreshControlPutsThem)
{
    const cKVCCFormat gain(cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, false);
    const sFontStyle& style = cFontManager::Instance()->mWhite12;
    struct sControls
    {
        explicit sControls(const sFontStyle& style)
            : mKnob(style, nullptr)
            , mBox(style, QSize(90, 40), cValueWidgetBase::SLIDER_BOX, nullptr)
        {
            mKnob.resize(80, 80);
            mBox.UpdateSizes();
        }
        // Both the old and the new pair go through this one routine, so the order of alignment,
        // value text and units text is the same for both.
        void Show(const cValueUnitStrings& texts, cUIUtility::eAlignment alignment)
        {
            mKnob.SetTwinTextAlignment(alignment, 4);
            mBox.SetTwinTextAlignment(alignment, 4);
            mKnob.GetTextDisplay()->TextChanged(texts.mValue);
            mKnob.GetUnitsTextDisplay()->TextChanged(texts.mUnits);
            mBox.GetTextDisplay()->TextChanged(texts.mValue);
            mBox.GetUnitsTextDisplay()->TextChanged(texts.mUnits);
        }
        // Geometry is relative to the parent control, which makes the rectangles of two separate
        // pairs directly comparable.
        std::vector<QRect> Placed()
        {
            return {mKnob.GetTextDisplay()->geometry(), mKnob.GetUnitsTextDisplay()->geometry(),
                    mBox.GetTextDisplay()->geometry(), mBox.GetUnitsTextDisplay()->geometry()};
        }
        cRotaryValueWidget mKnob;
        cValueWidgetBase mBox;
    };
    struct sStep
    {
        UWORD mValue;
        cUIUtility::eAlignment mAlignment;
        bool mMoveAside;
    };
    // The second step repeats the value and alignment of the first after a display has been moved,
    // so even an unchanged text has to restore the placement. Other steps change only the text
    // (1000 to 30000) or only the alignment (centre to left at 30000).
    const sStep steps[] = {{1000, cUIUtility::eCentre, false},  {1000, cUIUtility::eCentre, true},
                           {30000, cUIUtility::eCentre, false}, {30000, cUIUtility::eLeft, false},
                           {65000, cUIUtility::eLeft, true},    {65000, cUIUtility::eRight, false},
                           {65000, cUIUtility::eRight, true}};
    sControls controls(style);
    for (const sStep& step : steps)
    {
        SCOPED_TRACE(step.mValue);
        if (step.mMoveAside)
        {
            // Moved by hand: the next text puts the displays back.
            controls.mKnob.GetTextDisplay()->move(0, 0);
            controls.mBox.GetUnitsTextDisplay()->move(1, 1);
        }
        const cValueUnitStrings texts = gain.InterpretValue(step.mValue, 1.0);
        controls.Show(texts, step.mAlignment);
        sControls fresh(style);
        fresh.Show(texts, step.mAlignment);
        EXPECT_EQ(controls.Placed(), fresh.Placed());
    }
}

// The value texts as they were made before: a placeholder filled in.
QString FixedByPlaceholder(double value, int places)
{
    // A field width of 0 means no padding, so the fill character never appears. Plain %1, unlike
    // %L1, ignores the locale, as QString::number does.
    return QStringLiteral("%1").arg(value, 0, 'f', places, QLatin1Char(' '));
}

// Formatting with QString::number must match the placeholder's text character by character. The
// first list holds the awkward cases: negative zero, decimals with no exact double such as 2.675,
// numbers that gain a digit in rounding such as 999.5 to 1000, very large and very small ones,
// infinities and NaN.
TEST(ValueControlsQueuedWork, ValueTextsAreTheTextsAPlaceholderGave)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {0.0,    -0.0,     0.05,      -0.05,         0.15, 1.005, 2.675,
                             -12.25, -127.996, 99.95,     999.5,         1e-9, -1e-9, 123456.7,
                             1e21,   -1e21,    1.0 / 3.0, 65535.0 / 256, -inf, inf,   std::nan("")};
    for (double value : values)
    {
        for (int places = 0; places <= 3; ++places)
        {
            SCOPED_TRACE(places);
            EXPECT_EQ(QString::number(value, 'f', places), FixedByPlaceholder(value, places)) << value;
        }
    }
    // Values as the formats compute them: words scaled, offset and rounded.
    for (int word = 0; word <= 65535; word += 3)
    {
        // The three scalings run from -128 to just under 128, from 0 to about 809, and from 20 to
        // nearly 2000000000, so short and long texts are both tried.
        const double scaled[] = {word / 256.0 - 128.0, word * 0.0123456, std::pow(10.0, word / 8192.0) * 20.0};
        for (double value : scaled)
        {
            // ASSERT ends the test at the first mismatch; this loop makes over 260000 comparisons
            // and could flood the output.
            for (int places = 0; places <= 3; ++places)
                ASSERT_EQ(QString::number(value, 'f', places), FixedByPlaceholder(value, places)) << value;
        }
    }
}

using ShownPixels::PaintedWhole;
using ShownPixels::Shown;

// After each round of new texts and positions, the pixels the window shows are compared with those
// of a complete repaint. A text display that moves or shrinks without its old area being repainted
// leaves a difference.
TEST_F(ValueControlsFromThePumpTest, TextsMovingInShownControlsLeaveNoStalePixels)
{
    const cKVCCFormat gain(cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, false);
    const cKVCCFormat hertz(cKVCCFormat::FREQ_HZ, cKVCCFormat::NO_DECIMAL_PLACES, false);
    const sFontStyle& style = cFontManager::Instance()->mWhite12;
    // A few controls, and a form of more than the siblings whose repaints
    // are asked for one by one before the rest are folded into the form's.
    struct sForm
    {
        int mControls;
        int mColumns;
    };
    const sForm forms[] = {{6, 3}, {2 * cDrawingUtility::cFoldSiblingsAfter + 5, 8}};
    for (const sForm& form : forms)
    {
        SCOPED_TRACE(form.mControls);
        // Rounds up, so a part-filled last row gets its height: 6 controls in 3 columns take 2
        // rows, and 37 in 8 columns would take 5.
        const int rows = (form.mControls + form.mColumns - 1) / form.mColumns;
        QWidget window;
        window.resize(form.mColumns * 110, rows * 55);
        auto* grid = new QGridLayout(&window);
        grid->setSpacing(3);
        std::vector<cUserControl*> controls;
        // Declared after the window, so the interpreters are destroyed before the controls
        // connected to them.
        std::vector<std::unique_ptr<cKVCCValueInterpreterQObject>> interpreters;
        // The kind of control repeats every six: even ones are knobs and odd ones boxes, the first
        // four show gain and the last two hertz, number 2 is aligned left and number 3 right. The
        // form of six thus holds one of each kind.
        for (int i = 0; i < form.mControls; ++i)
        {
            interpreters.push_back(
                std::make_unique<cKVCCValueInterpreterQObject>(0, i % 6 < 4 ? &gain : &hertz, nullptr));
            cUserControl* control = nullptr;
            if (i % 2 == 0)
            {
                auto* knob = new cRotaryValueWidget(style, &window);
                knob->ConnectToValueInterpreter(interpreters.back().get());
                knob->SetTwinTextAlignment(i % 6 == 2 ? cUIUtility::eLeft : cUIUtility::eCentre, 2);
                control = knob;
            }
            else
            {
                auto* box = new cValueWidgetBase(style, QSize(100, 45), cValueWidgetBase::SLIDER_BOX, &window);
                box->ConnectToValueInterpreter(interpreters.back().get());
                box->SetTwinTextAlignment(i % 6 == 3 ? cUIUtility::eRight : cUIUtility::eCentre, 2);
                control = box;
            }
            control->setFixedSize(100, 45);
            grid->addWidget(control, i / form.mColumns, i % form.mColumns);
            controls.push_back(control);
        }
        window.show();
        Settle();
        ASSERT_EQ(Shown(&window).size(), window.size());

        // New texts of other widths (the displays move and resize), with and
        // without a new position; from the pump's thread and from the GUI
        // thread; one control hidden and shown again between.
        struct sStep
        {
            UWORD mValue;
            bool mMove;
            bool mFromPump;
        };
        const sStep steps[] = {{1, true, true},      {40000, false, true}, {65535, true, false}, {300, false, false},
                               {12000, true, true},  {65535, false, true}, {2, false, false},    {33000, true, true},
                               {33000, false, true}, {100, true, false}};
        int round = 0;
        for (const sStep& step : steps)
        {
            SCOPED_TRACE(round);
            auto write = [&] {
                for (size_t i = 0; i < controls.size(); ++i)
                {
                    // The controls get values further apart as the rounds go on, and the cast
                    // wraps. In round 2, with a 16-bit UWORD, control 0 gets 65535 while control 1
                    // gets 65549 - 65536 = 13, so neighbours show very different texts.
                    const UWORD value = static_cast<UWORD>(step.mValue + i * 7 * round);
                    interpreters[i]->EmitInterpretedValue(value);
                    if (step.mMove)
                        controls[i]->UpdateToPos(value / 65535.0f);
                }
            };
            // The thread is joined at once, so the references the lambda holds to the step, the
            // round and the controls are never used by two threads at the same time.
            if (step.mFromPump)
                std::thread(write).join();
            else
                write();
            // Hidden before the event loop runs, so the texts of rounds 4 and 5 reach this control
            // while it is hidden. In round 6 it is shown before the loop runs, and that round's
            // text arrives at a visible control again.
            if (round == 4)
                controls[1]->hide();
            if (round == 6)
                controls[1]->show();
            Settle();
            // The shown pixels are fetched before a whole repaint is asked for, so that they are
            // compared as the updates left them.
            const QImage shown = Shown(&window);
            if (shown != PaintedWhole(&window))
            {
                EXPECT_TRUE(WidgetTest::SaveToGallery(shown, QStringLiteral("StalePixels-shown")));
                EXPECT_TRUE(WidgetTest::SaveToGallery(PaintedWhole(&window), QStringLiteral("StalePixels-whole")));
                ADD_FAILURE() << "the window shows pixels a whole repaint does not give";
                return;
            }
            ++round;
        }
    }
}

// Hints of a display of its own showing the text.
std::pair<QSize, QSize> FreshHints(const QString& text)
{
    cTextDisplay display(text, cFontManager::Instance()->mWhite12, nullptr);
    return {display.sizeHint(), display.minimumSizeHint()};
}

// A new text must ask the parent for a relayout only if its size hints differ from the last
// text's, yet must announce a visual change every time. The hints of new displays decide which is
// expected, so the test doesn't depend on the widths of a particular font.
TEST(ValueControlsQueuedWork, ATextMeasuringAsTheLastAsksForNoRelayout)
{
    WidgetTest::InitFonts();
    QWidget parent;
    parent.setAttribute(Qt::WA_DontShowOnScreen);
    parent.resize(200, 50);
    auto* display = new cTextDisplay(QStringLiteral("dB"), cFontManager::Instance()->mWhite12, &parent);
    parent.show();
    display->adjustSize();
    Settle();
    QSignalSpy visuals(display, &cTextDisplay::UpdateVisuals);
    // Qt posts this event to the parent when a child's updateGeometry() takes effect, so counting
    // it there counts the requests for a relayout.
    cEventCounter relayouts(&parent, QEvent::LayoutRequest);

    const QString texts[] = {QStringLiteral("dB"),    QStringLiteral("-12.5"), QStringLiteral("-12.5"),
                             QStringLiteral("-13.5"), QStringLiteral("1.0"),   QStringLiteral("Hz"),
                             QStringLiteral("Hz")};
    QString previous = display->GetText();
    int visualsExpected = 0;
    for (const QString& text : texts)
    {
        SCOPED_TRACE(text.toStdString());
        // "-12.5" followed by "-13.5" measures alike if the font's digits are equally wide; "dB"
        // followed by "-12.5" will normally not.
        const bool measuresAlike = FreshHints(text) == FreshHints(previous);
        relayouts.mCount = 0;
        display->TextChanged(text);
        ++visualsExpected;
        Settle();
        // One request is enough even when both hints have changed.
        EXPECT_EQ(relayouts.mCount, measuresAlike ? 0 : 1);
        EXPECT_EQ(visuals.count(), visualsExpected);
        // Guards against stale hints: when no relayout was asked for, the display must still
        // report what a new one with this text would.
        EXPECT_EQ(std::make_pair(display->sizeHint(), display->minimumSizeHint()), FreshHints(text));
        previous = text;
    }
}

// Skipping relayouts must not change where displays end up. A row that went through several texts
// is compared with a row given only the last of them.
TEST(ValueControlsQueuedWork, DisplaysInALayoutEndWhereFreshOnesAre)
{
    WidgetTest::InitFonts();
    auto laidOut = [](const std::vector<QString>& texts) {
        auto window = std::make_unique<QWidget>();
        window->setAttribute(Qt::WA_DontShowOnScreen);
        auto* layout = new QHBoxLayout(window.get());
        std::vector<cTextDisplay*> displays;
        for (int i = 0; i < 3; ++i)
        {
            displays.push_back(new cTextDisplay(QStringLiteral("0.0"), cFontManager::Instance()->mWhite12, nullptr));
            // The display was made without a parent; adding it to the window's layout makes it the
            // window's child, and the window deletes it.
            layout->addWidget(displays.back());
        }
        // The stretch takes up the spare width, so a display that changes its width also moves the
        // ones to its right.
        layout->addStretch();
        window->show();
        Settle();
        for (const QString& text : texts)
        {
            for (cTextDisplay* display : displays)
                display->SetText(text);
            // Each text gets its own turn of the event loop, so the layout really passes through
            // the sizes between and not straight to the last.
            Settle();
        }
        std::vector<QRect> geometry;
        for (cTextDisplay* display : displays)
            geometry.push_back(display->geometry());
        return geometry;
    };
    const std::vector<QString> texts = {QStringLiteral("1.0"),    QStringLiteral("2.0"),    QStringLiteral("-100.0"),
                                        QStringLiteral("-100.0"), QStringLiteral("-200.0"), QStringLiteral("3.5")};
    EXPECT_EQ(laidOut(texts), laidOut({texts.back()}));
    // Ends on "-200.0" straight after "-100.0", a change that may measure the same and so ask for
    // no relayout.
    EXPECT_EQ(laidOut({texts.begin(), texts.begin() + 5}), laidOut({texts[4]}));
}
} // namespace ValueControlsQueuedWorkTest
