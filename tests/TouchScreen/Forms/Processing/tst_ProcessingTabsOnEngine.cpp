// The processing tabs in one process with the engine's audio core, the
// surface's channel selector lite and the holder, at both scales: what a
// touch on a tab does reaches the selected channel's block in the engine,
// and what changes in the block comes back to the tab.

#include "EngineGEQAccess.h"
#include "cEngineProcessingWorld.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cFileLocations.h"
#include "DedodUri/Core/Dynamics/cCompressor.h"
#include "DedodUri/Core/Dynamics/cCompressorIntermediate.h"
#include "DedodUri/Core/Dynamics/cGateIntermediate.h"
#include "DedodUri/Core/EQ/cHighPassFilterIntermediate.h"
#include "DedodUri/Core/EQ/cPEQAttributesNetObject.h"
#include "DedodUri/Core/EQ/cParametricEqIntermediate.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Faders/cFaderWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "Surface/Core/UserFiles/cLibraryFileManager.h"
#include "TestSupport/BuildPaths.h"
#include "TestSupport/WaitUntil.h"
#include "TouchScreen/Forms/Library/cLibraryForm.h"
#include "TouchScreen/Forms/Processing/Compressor/cCompressorForm.h"
#include "TouchScreen/Forms/Processing/Filters/cFiltersForm.h"
#include "TouchScreen/Forms/Processing/GEQ/cGraphicEQForm.h"
#include "TouchScreen/Forms/Processing/Gate/cGateForm.h"
#include "TouchScreen/Forms/Processing/PEQ/cPEQOptionsForm.h"
#include "TouchScreen/Forms/Processing/PEQ/cParametricForm.h"
#include "ZEMQtGUIComponents/Graphs/CompressorGraphWidget.h"
#include "ZEMQtGUIComponents/Graphs/GateGraphWidget.h"
#include "ZEMQtGUIComponents/EQViews/GraphicEQWidget.h"
#include "ZEMQtGUIComponents/Graphs/PEQCurveModel.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"

#include <QMouseEvent>
#include <QTest>

namespace
{
class ProcessingTabsOnEngine : public cEngineProcessingWorld
{
protected:
    // A page made without a parent goes before the world.
    void TearDown() override
    {
        delete mPage.data();
        cEngineProcessingWorld::TearDown();
    }
    // A drag up on a value box, the mouse driving it as the desktop allows.
    static void DragUp(cValueWidget* box, int pixels)
    {
        box->SetMouseControlSuspended(false);
        box->SetMouseMoveControlEnabled(true);
        const QPoint centre = box->rect().center();
        QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, centre);
        for (int dy = 5; dy <= pixels; dy += 5)
        {
            QMouseEvent move(QEvent::MouseMove, centre - QPoint(0, dy), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &move);
        }
        QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, centre - QPoint(0, pixels));
    }
    // A press, one move and a release on a widget.
    static void Drag(QWidget* widget, QPoint from, QPoint to)
    {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
    }
    static SLONG Gain(SLONG dB) { return dB * 256; }

    QPointer<QWidget> mPage;
};

// The cases of ProcessingTabsOnEngine whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class ProcessingTabsOnEngineBehaviour : public ProcessingTabsOnEngine
{
};

// The same world with the surface's library file manager on the factory
// data the build writes beside the program; at the design scale only (a
// recall reaches the engine and back alike at every scale).
class CompressorFactoryLibraries : public ProcessingTabsOnEngine
{
protected:
    void MakeServers() override
    {
        cFileLocations::SetFactoryDataFolder(BuildPath(VANTOR_FACTORY_DATA_FOLDER));
        mFileManager = std::make_unique<cLibraryFileManager>([](QString&) { return false; });
    }
    void TearDown() override
    {
        mFileManager.reset();
        ProcessingTabsOnEngine::TearDown();
        cFileLocations::SetFactoryDataFolder(QString());
    }
    // Selects the row of that name in the popup's list, as a touch does.
    static bool SelectRow(cLibraryForm* library, const QString& name)
    {
        cZEMListboxWidget* list = library->GetList();
        for (int row = 0; row < list->GetNumberOfItems(); ++row)
        {
            list->SetSelectedIndex(row);
            Settle();
            if (library->GetSelectedKey().mName == name)
                return true;
        }
        return false;
    }

    std::unique_ptr<cLibraryFileManager> mFileManager;
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Scales, ProcessingTabsOnEngine, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, ProcessingTabsOnEngineBehaviour, ::testing::Values(1.0));
INSTANTIATE_TEST_SUITE_P(DesignScale, CompressorFactoryLibraries, ::testing::Values(1.0));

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

    auto* form = new cFiltersForm(mServices, mForm);
    form->show();
    form->AboutToShowForm();
    BuildLinks();
    Select(Channel(eChannelStripInput, cInput));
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
    Select(Channel(eChannelStripInput, cInput + 1));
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

    auto* form = new cGraphicEQForm(mServices, mForm);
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
    // No such type: type 0's style, and the list sends nothing back.
    SetInEngine(*geq, GEQ::TypeMethod(), {7});
    BuildLinks();
    EXPECT_EQ(form->GetBank()->Style(), QString("BACK_IN_BLACK_FADER"));
    EXPECT_EQ(GEQ::Type(*geq), 7);
    EXPECT_EQ(GEQ::Fader(*geq, 5), 29696) << "what was only shown is not written back";
}

TEST_P(ProcessingTabsOnEngine, Gate_ABoxMovedChangesTheInputsGate_AndABlockChangeMovesBoxAndGraph)
{
    constexpr int cInput = 2;
    constexpr UWORD cThreshold = ParameterFamily::Base(GateProtocol::eThreshold);
    constexpr UWORD cDepth = ParameterFamily::Base(GateProtocol::eDepth);
    cGateIntermediate* gate = Block<cGateIntermediate>(GateProtocol::cInputChannelIntermediatePattern, cInput);
    cGateIntermediate* next = Block<cGateIntermediate>(GateProtocol::cInputChannelIntermediatePattern, cInput + 1);
    ASSERT_TRUE(gate && next);
    const UWORD minus20 = GainToUWORD(Gain(-20));
    SetWordInEngine(*gate, cThreshold, minus20);
    SetWordInEngine(*gate, cDepth, GainToUWORD(Gain(40)));
    const SLONG nextThreshold = next->GetCachedValue(cThreshold);

    auto* form = new cGateForm(mServices, nullptr);
    mPage = form;
    form->show();
    form->AboutToShowForm();
    BuildLinks();
    Select(Channel(eChannelStripInput, cInput));
    ASSERT_EQ(EngineSelector()->GetSelectedChannelType(), eAudioChannelInput);
    ASSERT_EQ(EngineSelector()->GetSelectedChannelNumber(), cInput);
    EXPECT_EQ(form->GetChannel(), Channel(eChannelStripInput, cInput));
    EXPECT_TRUE(form->GetThresholdBox()->GetText().contains("-20.0"))
        << form->GetThresholdBox()->GetText().toStdString();
    EXPECT_NEAR(form->GetGateGraph()->Graph()->GetThreshold(), -20.0f, 0.1f);
    EXPECT_NEAR(form->GetGateGraph()->Graph()->GetDepth(), 40.0f, 0.1f);

    // Dragged up: a higher threshold in the selected input's gate only.
    DragUp(form->GetThresholdBox(), 60);
    BuildLinks();
    const SLONG raised = gate->GetCachedValue(cThreshold);
    EXPECT_GT(raised, SLONG(minus20));
    EXPECT_EQ(next->GetCachedValue(cThreshold), nextThreshold);
    EXPECT_GT(form->GetGateGraph()->Graph()->GetThreshold(), -20.0f) << "the graph follows the block";

    // The block changed elsewhere: box and graph follow.
    SetWordInEngine(*gate, cThreshold, GainToUWORD(Gain(-30)));
    EXPECT_TRUE(form->GetThresholdBox()->GetText().contains("-30.0"))
        << form->GetThresholdBox()->GetText().toStdString();
    EXPECT_NEAR(form->GetGateGraph()->Graph()->GetThreshold(), -30.0f, 0.1f);
    EXPECT_EQ(next->GetCachedValue(cThreshold), nextThreshold);
}

TEST_P(ProcessingTabsOnEngine, Compressor_ABoxMovedChangesTheChannelsCompressor_AndABlockChangeMovesBoxAndGraph)
{
    constexpr UWORD cThreshold = cCompressorIntermediate::P_THRESHOLD;
    auto* form = new cCompressorForm(mServices, nullptr);
    mPage = form;
    form->show();
    form->AboutToShowForm();
    BuildLinks();
    const cCompressorForm::sStandard& standard = form->Standard();

    // An input's compressor and a mix's, each beside its neighbour.
    cChannel* aux = FirstOf(eChannelStripMonoAux);
    ASSERT_NE(aux, nullptr);
    const struct
    {
        cChannel* mChannel;
        const char* mPattern;
        int mNumber;
    } cases[] = {
        {Channel(eChannelStripInput, 2), CompressorProtocol::cInputChannelIntermediatePattern, 2},
        {aux, CompressorProtocol::cMixChannelIntermediatePattern, aux->GetChannelNumber()},
    };
    int threshold = -20;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mPattern);
        cCompressorIntermediate* comp = Block<cCompressorIntermediate>(c.mPattern, c.mNumber);
        cCompressorIntermediate* next = Block<cCompressorIntermediate>(c.mPattern, c.mNumber + 1);
        ASSERT_TRUE(comp && next);
        const UWORD start = GainToUWORD(Gain(threshold));
        SetWordInEngine(*comp, cThreshold, start);
        SetInEngine(*comp, cCompressorIntermediate::P_TYPE, {0});
        const UWORD nextThreshold = next->GetCached(cThreshold);
        Select(c.mChannel);
        EXPECT_EQ(form->GetChannel(), c.mChannel);
        EXPECT_TRUE(standard.mThresholdBox->GetText().contains(QString::number(threshold) + ".0"))
            << standard.mThresholdBox->GetText().toStdString();
        EXPECT_NEAR(standard.mGraph->GetThreshold(), float(threshold), 0.1f);

        DragUp(standard.mThresholdBox, 60);
        BuildLinks();
        EXPECT_GT(comp->GetCached(cThreshold), start) << "dragged up, a higher threshold";
        EXPECT_EQ(next->GetCached(cThreshold), nextThreshold) << "only the selected channel";
        EXPECT_GT(standard.mGraph->GetThreshold(), float(threshold));

        // The block changed elsewhere: box and graph follow.
        SetWordInEngine(*comp, cThreshold, GainToUWORD(Gain(threshold - 10)));
        EXPECT_TRUE(standard.mThresholdBox->GetText().contains(QString::number(threshold - 10) + ".0"))
            << standard.mThresholdBox->GetText().toStdString();
        EXPECT_NEAR(standard.mGraph->GetThreshold(), float(threshold - 10), 0.1f);
        threshold -= 5;
    }
}

TEST_P(ProcessingTabsOnEngineBehaviour, PEQ_TheEnginesBandTypesShowAndHideTheBoxes_AndFullRangeWidensEveryBand)
{
    using tPEQ = cParametricEqIntermediate;
    constexpr int cInput = 6;
    constexpr int cBands = cParametricForm::cNumberOfBands;
    tPEQ* peq = Block<tPEQ>(EqualiserProtocol::cInputPEQIntermediatePattern, cInput);
    auto* attributes = Find<cPEQAttributesNetObject>(cPEQOptionsForm::cInputAttributesName);
    ASSERT_TRUE(peq && attributes);
    ASSERT_TRUE(peq->IsReady()) << "the equaliser's bypass arrived: the front end takes changes";
    ASSERT_FALSE(peq->IsFullRange());

    auto* form = new cParametricForm(mServices, false, mForm);
    mForm->AddChildForm(form);
    form->show();
    BuildLinks();
    Select(Channel(eChannelStripInput, cInput));
    EXPECT_EQ(form->GetChannel(), Channel(eChannelStripInput, cInput));

    // The lowest and highest bands' types, set on the engine's EQ. A type
    // the band's switch cannot show (the notch, or the other band's shelf
    // or pass filter) comes back to the engine as the band's shelf.
    const struct
    {
        int mBand;
        UBYTE mType;
        UBYTE mBecomes;
        bool mWidth;
        bool mGain;
    } rows[] = {
        {0, 4, 4, false, false}, // high pass
        {0, 0, 0, true, true},   // bell
        {0, 1, 1, false, true},  // low shelf
        {0, 5, 1, false, true},  // notch
        {3, 3, 3, false, false}, // low pass
        {3, 2, 2, false, true},  // high shelf
        {3, 4, 2, false, true},  // high pass
        {3, 0, 0, true, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "band " << row.mBand << " type " << int(row.mType));
        SetInEngine(*peq, peq->Method(tPEQ::eType, row.mBand), {row.mType});
        BuildLinks();
        EXPECT_EQ(peq->GetBand(row.mBand).mType, row.mBecomes);
        EXPECT_EQ(form->GetGraph()->GetEQType(UBYTE(row.mBand)), row.mBecomes);
        EXPECT_TRUE(form->GetBox(row.mBand, cParametricForm::eFrequency)->isVisible());
        EXPECT_EQ(form->GetBox(row.mBand, cParametricForm::eWidth)->isVisible(), row.mWidth);
        EXPECT_EQ(form->GetBox(row.mBand, cParametricForm::eGain)->isVisible(), row.mGain);
    }

    // Every band's range as the engine tells it, normal, full, then normal again.
    auto expectRanges = [&](bool full) {
        for (int band = 0; band < cBands; ++band)
        {
            SCOPED_TRACE(testing::Message() << "band " << band << (full ? " full" : " normal"));
            const tPEQ::sRange normal = tPEQ::NormalRange(cBands, band);
            const UWORD lower = full ? tPEQ::cLowestFrequencyWord : normal.mLower;
            const UWORD upper = full ? tPEQ::cHighestFrequencyWord : normal.mUpper;
            EXPECT_EQ(form->GetFrequencyDriver(band)->GetControllerRangeLower(), lower);
            EXPECT_EQ(form->GetFrequencyDriver(band)->GetControllerRangeUpper(), upper);
            EXPECT_EQ(form->GetGraph()->GetFreqRangeMin(UBYTE(band)), lower);
            EXPECT_EQ(form->GetGraph()->GetFreqRangeMax(UBYTE(band)), upper);
        }
    };
    expectRanges(false);
    SetInEngine(*attributes, cPEQAttributesNetObject::P_ALLOW_FULL_RANGE, {1});
    ASSERT_TRUE(peq->IsFullRange());
    expectRanges(true);
    EXPECT_EQ(form->GetFrequencyDriver(0)->GetControllerRangeUpper(), 56622);
    EXPECT_EQ(form->GetFrequencyDriver(3)->GetControllerRangeLower(), 10699);

    // The lowest band taken past its normal top: box and graph follow.
    const UWORD high = 50000;
    ASSERT_GT(high, tPEQ::NormalRange(cBands, 0).mUpper);
    const QString before = form->GetBox(0, cParametricForm::eFrequency)->GetText();
    SetWordInEngine(*peq, peq->Method(tPEQ::eFrequency, 0), high);
    ASSERT_EQ(peq->GetBand(0).mFrequency, high);
    EXPECT_EQ(form->GetGraph()->GetGraphFreq(0), high);
    EXPECT_NE(form->GetBox(0, cParametricForm::eFrequency)->GetText(), before);
    EXPECT_TRUE(form->GetBox(0, cParametricForm::eFrequency)->GetText().contains("kHz"))
        << form->GetBox(0, cParametricForm::eFrequency)->GetText().toStdString();

    SetInEngine(*attributes, cPEQAttributesNetObject::P_ALLOW_FULL_RANGE, {0});
    EXPECT_FALSE(peq->IsFullRange());
    expectRanges(false);
}

// A new user chooses a compressor model from the compressor tab's library:
// the factory set offers one library per model, and a recall puts the
// selected channel's compressor into that model with its defaults, while the
// tab lays out that model's panel.
TEST_P(CompressorFactoryLibraries, EachModelIsOfferedAndARecallRunsItInTheEngine_AndTheTabShowsItsPanel)
{
    constexpr int cInput = 2;
    cCompressor* engine =
        Find<cCompressor>(KVNetName::Format(CompressorProtocol::cInputChannelNamePattern, cInput + 1));
    ASSERT_NE(engine, nullptr);
    ASSERT_EQ(engine->GetCompressType(), 1) << "a new compressor runs Manual RMS";

    // On the page in the holder, whose local layer takes the popup.
    auto* form = new cCompressorForm(mServices, mForm);
    mForm->AddChildForm(form);
    form->show();
    form->AboutToShowForm();
    BuildLinks();
    Select(Channel(eChannelStripInput, cInput));
    cLibraryForm* library = form->GetLibraryForm();
    ASSERT_NE(library, nullptr);
    cLibraryManagerClient* client = mHolder->GetLibraryManagerClient();
    ASSERT_TRUE(WaitUntil(
        [&] {
            BuildLinks();
            QList<sLibraryKey> keys;
            client->GetLibraries(keys, eLibraryLocationFactory, eLibraryTypeCompressor);
            return keys.size() == 7;
        },
        30000))
        << "the library client did not get the factory compressor libraries";
    Settle();
    EXPECT_EQ(library->GetList()->GetNumberOfItems(), 7);

    // Each model's name, its number, the threshold (1/256 dB) and ratio index
    // of its defaults, and which of the tab's panels shows it.
    enum ePanel
    {
        eStandard,
        eOpto,
        e16T,
        e16VU,
        e76,
    };
    const struct
    {
        const char* mName;
        int mModel;
        SWORD mThreshold;
        UWORD mRatio;
        ePanel mPanel;
        const char* mLabel;
    } cases[] = {
        {"Manual Peak", 0, -1536, 20, eStandard, "Comp"},
        {"Opto", 2, -3584, 30, eOpto, "Comp"},
        {"16T", 3, -3456, 20, e16T, "Comp"},
        {"16 VU", 4, -4416, 24, e16VU, "Comp"},
        {"Ducker", 5, -1792, 0, eStandard, "Ducker"},
        {"Peak Limiter 76", 6, -1536, 20, e76, "Comp"},
        {"Manual RMS", 1, -2304, 20, eStandard, "Comp"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mName);
        library->Open();
        ASSERT_TRUE(WaitUntil(
            [&] {
                Settle();
                return library->IsOpen();
            },
            30000));
        ASSERT_TRUE(SelectRow(library, QString::fromLatin1(c.mName)));
        EXPECT_EQ(library->GetSelectedKey().mLocation, eLibraryLocationFactory);
        ASSERT_TRUE(library->GetRecallButton()->isEnabled());
        library->RecallButtonClicked();
        EXPECT_TRUE(WaitUntil(
            [&] {
                BuildLinks();
                return engine->GetCompressType() == c.mModel && form->GetCompressorType() == c.mModel;
            },
            30000))
            << "engine " << engine->GetCompressType() << ", tab " << form->GetCompressorType();
        EXPECT_EQ(engine->GetThreshold(), c.mThreshold);
        EXPECT_EQ(engine->GetRatio(), c.mRatio);
        EXPECT_EQ(form->Standard().mPanel->isVisible(), c.mPanel == eStandard);
        EXPECT_EQ(form->PanelOpto().mPanel->isVisible(), c.mPanel == eOpto);
        EXPECT_EQ(form->Panel16T().mPanel->isVisible(), c.mPanel == e16T);
        EXPECT_EQ(form->Panel16VU().mPanel->isVisible(), c.mPanel == e16VU);
        EXPECT_EQ(form->Panel76().mPanel->isVisible(), c.mPanel == e76);
        EXPECT_EQ(form->Standard().mManualPeak->isVisible(), c.mModel == 0);
        EXPECT_EQ(form->Standard().mManualRMS->isVisible(), c.mModel == 1);
        EXPECT_EQ(form->Standard().mDuckerLogo->isVisible(), c.mModel == 5);
        EXPECT_EQ(form->InOut().mInOutLabel->GetText(), QString(c.mLabel));
    }
}
