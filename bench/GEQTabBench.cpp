// The GEQ tab's first show on the processing screen: the graphic EQ page
// built on a form in a window (its drivers and network objects made, its
// links queued with the system builder), shown, and its first frame drawn.
// Beside it, in the same run and the same iterations, the same widget tree
// without the page's drivers: the panels and layouts, 28 styled faders with
// their labels, a plain graph area, the meter, switches and list, and the
// GEQ library popup the page makes. Each tree is deleted before the next is
// built. "geq_ms" and "plain_ms" are the GUI thread's processor time per
// first show; the goal: within 2x of the plain tree and under 50 ms
// ("goal_met" 1).

#include "BenchGuiMain.h"
#include "BenchSupport.h"
#include "BenchUIConfiguration.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Faders/cFaderWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/Popups/cGlobalLayer.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Library/cLibraryForm.h"
#include "TouchScreen/Forms/Processing/GEQ/cGraphicEQForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/EQViews/GraphicEQFreqResponseGraph.h"
#include "ZEMQtGUIComponents/EQViews/GraphicEQWidgetBase.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Graphics/cFaderStyles.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace GEQTabBenchDetail
{
constexpr double cGoalMilliseconds = 50.0;
constexpr double cGoalRatio = 2.0;

class cWindowLayer : public iFormGlobalLayer
{
public:
    explicit cWindowLayer(QSize size)
    {
        mWindow.resize(size);
        mLayout = new cLayeredWidgetLayout(QRect(QPoint(0, 0), size), &mWindow);
    }
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) override { mLayout->AddToLayer(detail); }
    void PublicRemoveFromGlobalLayer(QWidget* widget) override { mLayout->RemoveFromLayer(widget); }
    QWidget mWindow;
    cLayeredWidgetLayout* mLayout;
};

// The holder (with its external controller) and a processing form's place
// on screen, as the program has them when the tab first shows.
class cWorld
{
public:
    cWorld()
    {
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mHolder = cUIManagerHolder::CreateInstance();
        mHolder->InitialEnquiryComplete("", "");
        mHolder->Init();
        DrainBenchTicksAndEvents();
        mServices.SetUIManagerHolder(mHolder);
        mServices.SetGlobalLayer(&mWindowLayer);
        mForm = new cFormBase(nullptr);
        cUIServices::Attach(&mWindowLayer.mWindow, &mServices);
        cUIServices::Attach(mForm, &mServices);
        mFormHolder = std::make_unique<cFormHolder>(TOUCH_SCREEN_TYPE_UNIFIED, mForm, QSize(790, 600));
        mFormHolder->setParent(&mWindowLayer.mWindow);
        mWindowLayer.mLayout->SetBaseWidget(mFormHolder.get());
        mWindowLayer.mWindow.show();
        mFormHolder->AboutToShowForm();
        DrainBenchTicksAndEvents();
    }
    ~cWorld()
    {
        mWindowLayer.mWindow.hide();
        delete mForm;
        mFormHolder.reset();
        cUIManagerHolder::DeleteInstance();
        DrainBenchTicksAndEvents();
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    cWorld(const cWorld&) = delete;
    cWorld& operator=(const cWorld&) = delete;

    cBenchUIConfiguration mConfiguration;
    cWindowLayer mWindowLayer{QSize(1024, 768)};
    cTouchScreenServices mServices;
    cUIManagerHolder* mHolder = nullptr;
    cFormBase* mForm = nullptr;
    std::unique_ptr<cFormHolder> mFormHolder;
};

cLabeledComponent* Labelled(QWidget* parent, const QString& text, QWidget* component, QRect place)
{
    auto* holder = new cLabeledComponent(parent);
    holder->Init(text, cTouchScreenFontManager::Instance()->Style(4), component, 0, LABEL_ABOVE);
    holder->setGeometry(place);
    return holder;
}

// The page's widgets alone: no driver, no network object, no link of its
// own. The GEQ library popup, a form of its own that the page makes, is
// made here the same way.
QWidget* PlainTree(const cTouchScreenServices& services, cFormBase* parent)
{
    auto* page = new cFormBase(parent);
    page->setFixedSize(790, 560);
    auto* main = new cStyledPanel(page);
    main->setGeometry(10, 10, 770, 411);
    main->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    auto* rows = new QVBoxLayout(main);
    rows->setSpacing(10);
    rows->setContentsMargins(10, 10, 10, 10);
    auto* graph = new cGraphicEQFreqResponseGraph(services.GetChannels(), main);
    graph->setMinimumHeight(95);
    auto* plotRow = new QHBoxLayout();
    plotRow->setContentsMargins(0, 0, 26, 0);
    plotRow->addWidget(graph);
    rows->addLayout(plotRow);
    auto* faderRow = new QHBoxLayout();
    faderRow->setSpacing(6);
    auto* bank = new QWidget(main);
    auto* columns = new QHBoxLayout(bank);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    for (int band = 0; band < GEQBands::cCount; ++band)
    {
        auto* column = new QVBoxLayout();
        column->setSpacing(8);
        auto* fader = new cFaderWidget(bank);
        cFaderStyles::SetFaderStyle(fader, QStringLiteral("BACK_IN_BLACK_FADER"));
        column->addWidget(fader, 1);
        auto* label = new cTextDisplay(bank);
        label->setFixedHeight(9);
        label->SetText(QString::fromLatin1(GEQBands::Label(band)));
        column->addWidget(label, 0);
        columns->addLayout(column);
    }
    faderRow->addWidget(bank);
    auto* meter = new cStereoReadyMeterContainer(main);
    meter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    meter->setMinimumWidth(20);
    meter->Init(-12288, 0);
    meter->ShowScaleNumbers(true);
    faderRow->addWidget(meter);
    rows->addLayout(faderRow);
    auto* lower = new cStyledPanel(page);
    lower->setGeometry(10, 427, 770, 122);
    lower->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    for (const auto& item : {std::make_pair(QRect(60, 35, 71, 60), "LATCHING_GREY_GREEN"),
                             std::make_pair(QRect(595, 35, 111, 60), "MOMENTARY_DEFAULT")})
    {
        auto* button = new cSwitchWidget(nullptr);
        SetSwitchWidgetStyleAndFonts(button, QString::fromLatin1(item.second));
        button->setFixedSize(55, 30);
        Labelled(lower, QStringLiteral("IN"), button, item.first);
    }
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    auto* list = new cListSelectionWidget(page);
    list->Init(parent, parent, fonts->Style(1), fonts->Style(cTouchScreenFontManager::STYLE_LIST_SELECTED),
               fonts->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL),
               fonts->Style(cTouchScreenFontManager::STYLE_LIST_TOUCHED),
               fonts->Style(cTouchScreenFontManager::STYLE_LIST_INACTIVE));
    list->setFixedHeight(35);
    for (const char* type : {"Constant-Q", "Proportional-Q", "Digi-GEQ", "Hybrid"})
        list->AddItem(QString::fromLatin1(type), true);
    Labelled(lower, QStringLiteral("GEQ Type"), list, QRect(270, 30, 201, 60));
    // The highlights over the faders.
    const QRect over(0, 0, 724, 286);
    auto* copy = new cCPRHighlightWidget(bank, CPR_TARGET_GEQ, QString(), QString(), QColor(0, 174, 239, 240));
    copy->setGeometry(over);
    auto* listen = new cListenHighlightWidget(bank, MONITOR_GEQ, QStringLiteral("Listen"));
    listen->setGeometry(over);
    // Hidden until their managers show them, as the page's.
    copy->hide();
    listen->hide();
    new cLibraryForm(page, services, eLibraryTypeGEQ);
    return page;
}

// Shown and drawn once, as the tab widget shows a page.
void FirstFrame(QWidget* page)
{
    page->show();
    QImage frame(page->size(), QImage::Format_ARGB32_Premultiplied);
    page->render(&frame);
}
} // namespace GEQTabBenchDetail

using namespace GEQTabBenchDetail;

static void BM_GEQTabFirstShowBesideThePlainTree(benchmark::State& state)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        cWorld world;
        double geq = 0;
        double plain = 0;
        // The process-wide image and style caches are made once, by whichever
        // widget comes first (in the program long before this tab): not here.
        delete new cGraphicEQForm(world.mServices, world.mForm);
        delete PlainTree(world.mServices, world.mForm);
        DrainBenchTicksAndEvents();
        for (auto _ : state)
        {
            geq += CpuSecondsToMake(state, [&world] {
                auto* page = new cGraphicEQForm(world.mServices, world.mForm);
                FirstFrame(page);
                return page;
            });
            plain += CpuSecondsToMake(state, [&world] {
                QWidget* tree = PlainTree(world.mServices, world.mForm);
                FirstFrame(tree);
                return tree;
            });
        }
        const double n = state.iterations() > 0 ? double(state.iterations()) : 1.0;
        const double geqMs = 1000.0 * geq / n;
        const double plainMs = 1000.0 * plain / n;
        const double ratio = plainMs > 0 ? geqMs / plainMs : 0.0;
        state.counters["geq_ms"] = geqMs;
        state.counters["plain_ms"] = plainMs;
        state.counters["ratio"] = ratio;
        state.counters["goal_met"] = geqMs < cGoalMilliseconds && ratio <= cGoalRatio ? 1 : 0;
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_GEQTabFirstShowBesideThePlainTree)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    cBenchGuiApplication application(argc, argv);
    cScreenScaling::SetScalingFactor(1.0);
    cTouchScreenFontManager::Init(1.0f);
    InstallProjectGraphics();
    const int result = RunBenchmarksWithoutTraces(argc, argv, false);
    UninstallProjectGraphics();
    cTouchScreenFontManager::Cleanup();
    return result;
}
