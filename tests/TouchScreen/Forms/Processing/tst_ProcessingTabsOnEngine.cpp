// The processing tabs in one process with the engine's audio core, the
// surface's channel selector lite and the holder, at both scales: what a
// touch on a tab does reaches the selected channel's block in the engine,
// and what changes in the block comes back to the tab.

#include "EngineGEQAccess.h"
#include "cEngineProcessingWorld.h"

#include "DedodUri/Core/EQ/cHighPassFilterIntermediate.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "QtGUIComponents/Widgets/Faders/cFaderWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Forms/Processing/Filters/cFiltersForm.h"
#include "TouchScreen/Forms/Processing/GEQ/cGraphicEQForm.h"
#include "ZEMQtGUIComponents/EQViews/GraphicEQWidget.h"
#include "ZEMQtGUIComponents/Graphs/PEQCurveModel.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"

#include <QMouseEvent>
#include <QTest>

namespace
{
class ProcessingTabsOnEngine : public cEngineProcessingWorld
{
protected:
    // A press, one move and a release on a widget.
    static void Drag(QWidget* widget, QPoint from, QPoint to)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
    }
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Scales, ProcessingTabsOnEngine, ::testing::Values(1.0, 1.5));

TEST_P(ProcessingTabsOnEngine, Filter_DraggingTheHighPassPointSetsTheSelectedInputsFilter_AndTheBoxFollowsTheBlock)
{
    using tHPF = cHighPassFilterIntermediate;
    constexpr int cInput = 4;
    tHPF* hpf = Block<tHPF>(EqualiserProtocol::cHPFIntermediatePattern, cInput);
    tHPF* next = Block<tHPF>(EqualiserProtocol::cHPFIntermediatePattern, cInput + 1);
    ASSERT_TRUE(hpf && next);
    SetWordInEngine(*hpf, tHPF::P_FREQUENCY, 20000);
    SetInEngine(*hpf, tHPF::P_BYPASS, {0});
    SetWordInEngine(*next, tHPF::P_FREQUENCY, 15000);

    auto* form = new cFiltersForm(mForm);
    form->show();
    form->AboutToShowForm();
    BuildLinks();
    Select(eChannelStripInput, cInput);
    cParametricWidget* graph = form->GetGraph();
    EXPECT_EQ(graph->GetHPFGraphFreq(), 20000) << "the selected input's filter shown";
    EXPECT_FALSE(graph->GetPreampHPFBand()->IsBypassed());
    const QString before = form->GetHPFValue()->GetText();

    const cHPFBand* band = graph->GetPreampHPFBand();
    const QPoint point(band->PointX(), band->PointY());
    Drag(graph, point, point + QPoint(At(60), 0));
    BuildLinks();
    EXPECT_GT(hpf->GetFrequency(), 20000) << "dragged to the right: a higher corner";
    EXPECT_LE(hpf->GetFrequency(), cFiltersForm::cHighestHPFFrequency);
    EXPECT_EQ(next->GetFrequency(), 15000) << "only the selected input";
    EXPECT_EQ(graph->GetHPFGraphFreq(), hpf->GetFrequency());
    EXPECT_NE(form->GetHPFValue()->GetText(), before) << "the box follows the block";

    // The block changed elsewhere: box and graph follow.
    SetWordInEngine(*hpf, tHPF::P_FREQUENCY, cFiltersForm::cHighestHPFFrequency);
    EXPECT_EQ(graph->GetHPFGraphFreq(), cFiltersForm::cHighestHPFFrequency);
    EXPECT_EQ(form->GetHPFValue()->GetText().simplified(), QString("2.00 kHz"));

    // Another input selected: its filter shows, and nothing was written back.
    Select(eChannelStripInput, cInput + 1);
    EXPECT_EQ(graph->GetHPFGraphFreq(), 15000);
    EXPECT_EQ(hpf->GetFrequency(), cFiltersForm::cHighestHPFFrequency);
    EXPECT_EQ(next->GetFrequency(), 15000);
}

TEST_P(ProcessingTabsOnEngine, GEQ_ABandMovedReachesTheMixsGraphicEQ_AndTheBlocksBandsAndTypeComeBack)
{
    namespace GEQ = EngineGEQAccess;
    cChannel* aux = FirstOf(eChannelStripMonoAux);
    ASSERT_NE(aux, nullptr);
    ASSERT_TRUE(aux->HasGEQ());
    const int mix = aux->GetChannelNumber();
    cNetObject* geq = GEQ::Find(mix);
    cNetObject* other = GEQ::Find(mix + 1);
    ASSERT_TRUE(geq && other);
    const UWORD otherBand = GEQ::Fader(*other, 3);

    auto* form = new cGraphicEQForm(mForm);
    form->show();
    BuildLinks();
    Select(aux);
    ASSERT_EQ(EngineSelector()->GetSelectedChannelType(), eAudioChannelMix);
    ASSERT_EQ(EngineSelector()->GetSelectedChannelNumber(), mix);
    EXPECT_EQ(form->GetChannel(), aux);

    // A band fader moved to the top (+12 dB): the mix's GEQ has it.
    form->GetBank()->Fader(3)->SetCurrentPos(1.0f);
    BuildLinks();
    EXPECT_EQ(GEQ::Fader(*geq, 3), 35840);
    EXPECT_EQ(GEQ::Fader(*other, 3), otherBand) << "only the selected mix";

    // The block's bands and type changed elsewhere: the faders follow and
    // take the type's style.
    SetWordInEngine(*geq, GEQ::FaderMethod(5), 29696);
    SetInEngine(*geq, GEQ::TypeMethod(), {eGEQDigitalQ});
    EXPECT_FLOAT_EQ(form->GetBank()->Fader(5)->GetPosition(), 0.0f) << "-12 dB";
    EXPECT_FLOAT_EQ(form->GetBank()->Fader(3)->GetPosition(), 1.0f);
    EXPECT_EQ(form->GetTypeList()->CurrentIndex(), int(eGEQDigitalQ));
    EXPECT_EQ(form->GetBank()->Style(), QString("MINORITY_REPORT_FADER"));
    SetInEngine(*geq, GEQ::TypeMethod(), {eGEQHybrid});
    EXPECT_EQ(form->GetBank()->Style(), QString("BAD_SCIENCE_FADER"));
    EXPECT_EQ(GEQ::Type(*geq), eGEQHybrid);
    EXPECT_EQ(GEQ::Fader(*geq, 5), 29696) << "what was only shown is not written back";
}
