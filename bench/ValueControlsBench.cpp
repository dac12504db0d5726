// A form of value controls against a plain widget: 100 rotary value widgets
// and 100 value boxes in one offscreen window, each given a new value on
// every tick through its value interpreter (formatted on the GUI thread, as
// the drivers' interpreters do) and a new position, then repainted. The
// baseline is one QWidget that draws 200 rectangles and number texts. The
// values are written from the GUI thread here: the interpreters hand every
// request through the event loop either way. One iteration is one 20 ms
// tick's work; the goal is under a quarter of the tick.

#include "BenchGuiMain.h"
#include "QtGUIComponents/Widgets/cFontManager.h"
#include "QtGUIComponents/Widgets/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/cRotaryValueWidget.h"
#include "QtGUIComponents/Widgets/cTextDisplay.h"
#include "QtGUIComponents/Widgets/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/cValueWidget.h"

#include <QApplication>
#include <QGridLayout>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace ValueControlsBenchDetail
{
constexpr int cControls = 200;
constexpr int cColumns = 20;

UWORD TickValue(int tick, int index)
{
    return static_cast<UWORD>((tick * 977 + index * 131) % 65536);
}

// The baseline: 200 boxes with a value text, drawn by hand.
class cPlainReadouts : public QWidget
{
public:
    std::vector<QString> mTexts = std::vector<QString>(cControls);

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(cFontManager::Instance()->mWhite12.mFont->mFont);
        for (int i = 0; i < cControls; ++i)
        {
            const QRect box((i % cColumns) * 62, (i / cColumns) * 42, 60, 40);
            painter.fillRect(box, Qt::darkGray);
            painter.setPen(Qt::white);
            painter.drawText(box, Qt::AlignCenter, mTexts[i]);
        }
    }
};
} // namespace ValueControlsBenchDetail

static void BM_ValueControlsTick(benchmark::State& state)
{
    using namespace ValueControlsBenchDetail;
    const cKVCCFormat format(cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, false);
    QWidget window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    QGridLayout* grid = new QGridLayout(&window);
    grid->setSpacing(2);
    std::vector<cUserControl*> controls;
    std::vector<std::unique_ptr<cKVCCValueInterpreterQObject>> interpreters;
    const sFontStyle& style = cFontManager::Instance()->mWhite12;
    for (int i = 0; i < cControls; ++i)
    {
        auto interpreter = std::make_unique<cKVCCValueInterpreterQObject>(0, &format, nullptr);
        cUserControl* control = nullptr;
        if (i % 2 == 0)
        {
            auto* knob = new cRotaryValueWidget(style, &window);
            knob->ConnectToValueInterpreter(interpreter.get());
            control = knob;
        }
        else
        {
            auto* box = new cValueWidget(style, QSize(60, 40), cValueWidgetBase::SLIDER_BOX, &window);
            box->ConnectToValueInterpreter(interpreter.get());
            control = box;
        }
        control->setFixedSize(60, 40);
        grid->addWidget(control, i / cColumns, i % cColumns);
        controls.push_back(control);
        interpreters.push_back(std::move(interpreter));
    }
    window.show();
    SettleGui();

    int tick = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < cControls; ++i)
        {
            const UWORD value = TickValue(tick, i);
            interpreters[i]->EmitInterpretedValue(value);
            controls[i]->UpdateToPos(value / 65535.0f);
        }
        ++tick;
        SettleGui();
    }
    // The last tick's values must be on show, formatted.
    for (int i = 0; i < cControls; ++i)
    {
        const QString expected = format.InterpretValue(TickValue(tick - 1, i), 1.0).mValue;
        if (controls[i]->GetTextDisplay()->GetText() != expected)
        {
            state.SkipWithError("a control does not show its last value");
            break;
        }
    }
    state.counters["controls"] = cControls;
}
BENCHMARK(BM_ValueControlsTick)->Unit(benchmark::kMicrosecond);

static void BM_PlainReadoutsTick(benchmark::State& state)
{
    using namespace ValueControlsBenchDetail;
    cPlainReadouts readouts;
    readouts.setAttribute(Qt::WA_DontShowOnScreen);
    readouts.resize(cColumns * 62, (cControls / cColumns) * 42);
    readouts.show();
    SettleGui();

    int tick = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < cControls; ++i)
            readouts.mTexts[i] = QString::number(TickValue(tick, i) / 256.0 - 128.0, 'f', 1);
        ++tick;
        readouts.update();
        SettleGui();
    }
    state.counters["controls"] = cControls;
}
BENCHMARK(BM_PlainReadoutsTick)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    cFontManager::Init(1.0f);
    return RunGuiBenchmarks(argc, argv);
}
