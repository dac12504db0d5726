// The panels that show an effect as plain lists of value boxes: labels,
// driver kinds and suspension from the loaded program, defaults posted for
// suspended parameters, the two pages, the meters of the unit's taps and
// outputs, and the reset that follows the program with the drivers kept.

#include "FXControlUnitTestSupport.h"

#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"

#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Protocol/FXUnitProtocol.h"
#include "KVNet/Controls/cContinuousControllerDriver.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlCCDriverQObject.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXParameterPages.h"
#include "ZEMCommon/TouchScreen/FXUnits/TapeDelayControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/TestFXControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <map>
#include <set>
#include <vector>

namespace FXParameterPanelsTest
{
using namespace FXControlUnitTest;

constexpr int cControls = cFXParameterPages::cNumberOfControls;

cFXParameterPages* PagesOf(cFXControlUnitBase* panel)
{
    if (auto* generic = qobject_cast<cTestFXControlUnit*>(panel))
        return generic->GetPages();
    if (auto* tape = qobject_cast<cTapeDelayControlUnit*>(panel))
        return tape->GetPages();
    return nullptr;
}

// Whether the box would take the external controller: with external control
// on, a box that is not suspended asks for it.
bool TakesTheController(cValueWidget* box)
{
    QSignalSpy asked(box, &cUserControl::ConnectionRequested);
    box->PublicRequestConnection();
    return asked.count() == 1;
}

struct sPanelCase
{
    int mProgram;
    const char* mClass;
    std::map<int, const char*> mLabels;
    std::set<int> mDelta; // every index, when mAllDelta
    bool mAllDelta;
    std::set<int> mSuspended;
    bool mLEDs;
};

const sPanelCase cCases[] = {
    {18, "cTestFXControlUnit", {{0, "TestParamLG"}, {23, "TestParamLG"}, {47, "TestParamLG"}}, {}, true, {}, true},
    {11, "cTestFXControlUnit", {{4, "Null"}, {47, "Null"}}, {}, false, {0, 1, 2, 3, 10, 11}, true},
    {17,
     "cTestFXControlUnit",
     {{5, "SpkrMtrx Ch1 Dly"}, {12, "SpkrMtrx Ch1 Mut"}},
     {2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
     false,
     {},
     true},
    {32,
     "cTestFXControlUnit",
     {{0, "Left Bypass"}, {6, "Right Bypass"}, {12, "Left 1 Freq"}, {14, "Left 2 Freq"}},
     {},
     false,
     {},
     true},
    {38,
     "cTapeDelayControlUnit",
     {{0, "Input Gain"},
      {1, "Left Delay V1"},
      {6, "Right Delay V3"},
      {7, "Ramp Speed"},
      {19, "WOW"},
      {24, "Null"},
      {25, "Left Note V1"},
      {31, "BPM/MS MODE"},
      {47, "Null"}},
     {1, 2, 3, 4, 5, 6},
     false,
     {},
     false},
};
} // namespace FXParameterPanelsTest

using namespace FXParameterPanelsTest;

class FXParameterPanels : public cFXControlUnitFixture
{
protected:
    void SetUp() override
    {
        cFXControlUnitFixture::SetUp();
        gExternalControlSuspendMouseControl = true;
        // The unit's FX manager, as far as the slot values: its records (the
        // slots' ranges, the name, the status) it holds back, as a manager
        // holding no program yet, instead of answering with its word.
        mManager = std::make_unique<cRecordServerStandIn>("FX Manager 04", 4200, [](UWORD method) {
            namespace FXU = FXUnitProtocol;
            const auto decoded = ParameterFamily::Decode(FXU::cFamilies, method);
            const FXU::eFamily family = decoded.mAddress.mFamily;
            return decoded.mValid && (family == FXU::eName || family == FXU::eRange || family == FXU::eMonitorSource ||
                                      family == FXU::eStatus);
        });
    }
    void TearDown() override
    {
        // The manager goes while the world's router it registered with is still there.
        mManager.reset();
        cFXControlUnitFixture::TearDown();
        gExternalControlSuspendMouseControl = false;
    }
    std::unique_ptr<cProbeObject> mManager;
};

TEST_F(FXParameterPanels, EveryBoxFollowsItsProgramsParameter_WithTheDriverKindAndSuspensionOfIt)
{
    for (const sPanelCase& c : cCases)
    {
        SCOPED_TRACE(c.mProgram);
        mManager->ClearReceived();
        cFXControlUnitBase* panel = BuildPanel(cUnit, eIFXDSPProgType(c.mProgram));
        Pump();
        EXPECT_STREQ(c.mClass, panel->metaObject()->className());
        cFXParameterPages* pages = PagesOf(panel);
        ASSERT_NE(nullptr, pages);
        for (const auto& label : c.mLabels)
            EXPECT_EQ(QString::fromLatin1(label.second), pages->GetNameLabel(label.first)->GetText()) << label.first;
        for (int cc = 0; cc < cControls; ++cc)
        {
            const bool delta = c.mAllDelta || c.mDelta.count(cc) == 1;
            EXPECT_EQ(delta, pages->IsDeltaDriver(cc)) << cc;
            EXPECT_EQ(delta, dynamic_cast<cUserControlCCDeltaDriverQObject*>(pages->GetDriver(cc)) != nullptr) << cc;
            const bool suspended = c.mSuspended.count(cc) == 1;
            EXPECT_EQ(!suspended, TakesTheController(pages->GetValueBox(cc))) << cc;
            // Nothing is sent while the panel opens, but the defaults.
            const auto sent = mManager->ReceivedWith(UWORD(cFXProgramDefine::cFirstValueParameter + cc));
            if (!suspended)
                EXPECT_TRUE(sent.empty()) << cc;
        }
        EXPECT_EQ(c.mLEDs, pages->GetTapLEDMeter(0) != nullptr);
        EXPECT_EQ(c.mLEDs, pages->GetTapLEDMeter(1) != nullptr);
    }
}

TEST_F(FXParameterPanels, NamesCarryTheUnitNumber_AndTheMetersStandOnTheUnitsPoints)
{
    StartRepeater();
    cFXControlUnitBase* panel = BuildPanel(2, eIFXDSPProgType(6));
    EXPECT_NE(KVNet::cNoHandle, gRegistryRouter->LookupHandle("FXForm Digital Delay 3 ParamControl 1"));
    EXPECT_NE(KVNet::cNoHandle, gRegistryRouter->LookupHandle("FXForm Digital Delay 3 ParamControl 48"));
    EXPECT_NE(KVNet::cNoHandle, gRegistryRouter->LookupHandle("FXForm Digital Delay 3 Output Meter 8"));
    EXPECT_NE(KVNet::cNoHandle, gRegistryRouter->LookupHandle("FXForm Digital Delay FXUnit 3 Left Tap Led Meter"));
    EXPECT_NE(KVNet::cNoHandle, gRegistryRouter->LookupHandle("FXForm Digital Delay FXUnit 3 Right Tap LED Meter"));
    EXPECT_NE(KVNet::cNoHandle, gRegistryRouter->LookupHandle("FXForm Digital Delay Library Driver 3"));

    panel = BuildPanel(cUnit, eIFXDSPProgType(6));
    cFXParameterPages* pages = PagesOf(panel);
    mForm->show();
    panel->show();
    Pump();
    // Each point once, with a level of its own.
    std::vector<std::pair<cMeterWidget*, UWORD>> points = {{pages->GetTapMeter(0), 6076},
                                                           {pages->GetTapMeter(1), 6077},
                                                           {pages->GetTapLEDMeter(0), 6076},
                                                           {pages->GetTapLEDMeter(1), 6077}};
    for (int k = 0; k < cFXParameterPages::cNumberOfOutputs; ++k)
        points.emplace_back(pages->GetOutputMeter(k), UWORD(6086 + k));
    for (size_t i = 0; i < points.size(); ++i)
        mRepeater->Level(points[i].second, SWORD(-2560 - 16 * (points[i].second - 6076)));
    Pump();
    for (const auto& point : points)
        EXPECT_TRUE(WaitUntil([&] {
            QCoreApplication::processEvents();
            return point.first->GetMeterLevelProperty() == -2560 - 16 * (point.second - 6076);
        })) << point.second;
}

// The generic panel's layout in fixed pixels, item by item, and the grid of
// its 48 places: number, value box and name of each control.
TEST_F(FXParameterPanels, EveryItemAndGridPlaceStandsOnItsPixels)
{
    auto* panel = static_cast<cTestFXControlUnit*>(BuildPanel(cUnit, eIFXDSPProgType(6)));
    cFXParameterPages* pages = panel->GetPages();
    const struct
    {
        const QWidget* item;
        QRect place;
    } items[] = {
        {pages->GetPage(0), {0, 0, 755, 230}},
        {pages->GetPage(1), {0, 0, 755, 230}},
        {pages->GetPageSwitch(0), {30, 235, 110, 31}},
        {pages->GetPageSwitch(1), {155, 235, 110, 31}},
        {pages->GetLibraryScroller(), {270, 222, 120, 20}},
        {pages->GetProgramNameDisplay(), {270, 240, 120, 16}},
        {pages->GetUnitTypeNameDisplay(), {270, 256, 120, 16}},
        {pages->GetTapMeter(0), {740, 2, 5, 30}},
        {pages->GetTapMeter(1), {745, 2, 5, 30}},
    };
    for (const auto& item : items)
    {
        ASSERT_NE(item.item, nullptr) << item.place.x() << "," << item.place.y();
        EXPECT_EQ(item.place, item.item->geometry()) << item.place.x() << "," << item.place.y();
    }
    EXPECT_EQ(QPoint(740, 32), pages->GetTapLEDMeter(0)->pos());
    EXPECT_EQ(QPoint(740, 62), pages->GetTapLEDMeter(1)->pos());
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(QRect(760, 2 + 34 * (k - 1), 5, 30), pages->GetOutputMeter(k - 1)->geometry()) << k;
    for (int i = 0; i < 48; ++i)
    {
        SCOPED_TRACE(i);
        const QWidget* page = pages->GetPage(i / 24);
        const QPoint origin(118 * (i % 6), 56 * ((i % 24) / 6));
        EXPECT_EQ(page, pages->GetValueBox(i)->parentWidget());
        EXPECT_EQ(QRect(origin + QPoint(50, 8), QSize(91, 30)), pages->GetValueBox(i)->geometry());
        // The name wider than its box, centred under it.
        EXPECT_EQ(QRect(origin + QPoint(41, 38), QSize(109, 18)), pages->GetNameLabel(i)->geometry());
        const cTextDisplay* number = nullptr;
        for (const cTextDisplay* text : page->findChildren<cTextDisplay*>())
            if (text->GetText() == QStringLiteral("%1)").arg(i + 1))
                number = text;
        ASSERT_NE(number, nullptr);
        // The number 4 pixels off its box, its text at its right.
        EXPECT_EQ(QRect(origin + QPoint(26, 18), QSize(20, 15)), number->geometry());
        EXPECT_EQ(int(Qt::AlignRight | Qt::AlignVCenter), number->Alignment());
    }
}

// The speaker matrix on the generic panel: its 23 boxes captioned with its
// program's parameter names, each in the name style's own size (none
// squeezed to fit), the box numbers clear of their boxes.
TEST_F(FXParameterPanels, TheSpeakerMatrixsNamesReadWholeInTheNameStyle_TheNumbersStandOffTheBoxes)
{
    cFXControlUnitBase* panel = BuildPanel(cUnit, eIFXDSPProgType(17));
    cFXParameterPages* pages = PagesOf(panel);
    ASSERT_NE(nullptr, pages);
    const char* const names[] = {
        "SpkMatInput",      "SpkrMatCoef",      "HPFFreqLR",        "HPFFreqSub",       "LPF Freq",
        "SpkrMtrx Ch1 Dly", "SpkrMtrx Ch2 Dly", "SpkrMtrx Ch3 Dly", "SpkrMtrx Ch4 Dly", "SpkrMtrx Ch5 Dly",
        "SpkrMtrx Ch6 Dly", "SpkrMtrx Ch7 Dly", "SpkrMtrx Ch1 Mut", "SpkrMtrx Ch2 Mut", "SpkrMtrx Ch3 Mut",
        "SpkrMtrx Ch4 Mut", "SpkrMtrx Ch5 Mut", "SpkrMtrx Ch6 Mut", "SpkrMtrx Ch7 Mut", "SpkMatXover",
        "SpkMXoLRHig",      "SpkMXoSuHig",      "SpkMXoSuLow",
    };
    const QFont style = panel->Context().Styles().Fonts()->mWhite8DemiBold.mFont->mFont;
    for (int cc = 0; cc < 23; ++cc)
    {
        SCOPED_TRACE(names[cc]);
        const cTextDisplay* name = pages->GetNameLabel(cc);
        EXPECT_EQ(QString::fromLatin1(names[cc]), name->GetText());
        EXPECT_TRUE(name->isVisibleTo(pages->GetPage(0)));
        const QFont shown = name->FontStyle().mFont->mFont;
        EXPECT_EQ(style.pixelSize(), shown.pixelSize());
        EXPECT_EQ(style.pointSizeF(), shown.pointSizeF());
        EXPECT_EQ(style.stretch(), shown.stretch());
        // Its number's text, at the number's right, 4 pixels short of the box.
        const QRect number = pages->GetNumberLabel(cc)->geometry();
        EXPECT_EQ(int(Qt::AlignRight | Qt::AlignVCenter), pages->GetNumberLabel(cc)->Alignment());
        EXPECT_EQ(number.right() + 5, pages->GetValueBox(cc)->geometry().left());
    }
    EXPECT_FALSE(pages->GetValueBox(23)->isVisibleTo(pages->GetPage(0)));
}

TEST_F(FXParameterPanels, ThePageSwitchesSwapThePages_AndAnUnknownPageIsRefused)
{
    auto* panel = static_cast<cTestFXControlUnit*>(BuildPanel(cUnit, eIFXDSPProgType(6)));
    mForm->show();
    panel->show();
    cFXParameterPages* pages = panel->GetPages();
    auto numbersOn = [](QWidget* page) {
        QStringList numbers;
        for (cTextDisplay* text : page->findChildren<cTextDisplay*>())
            if (text->GetText().endsWith(QLatin1Char(')')))
                numbers << text->GetText();
        return numbers;
    };
    EXPECT_TRUE(pages->GetPage(0)->isVisible());
    EXPECT_FALSE(pages->GetPage(1)->isVisible());
    EXPECT_EQ(QStringLiteral("Params 1 to 24"), pages->GetPageSwitch(0)->GetLabelText());
    EXPECT_EQ(QStringLiteral("Params 25 to 48"), pages->GetPageSwitch(1)->GetLabelText());
    EXPECT_TRUE(numbersOn(pages->GetPage(1)).contains(QStringLiteral("25)")));
    EXPECT_TRUE(numbersOn(pages->GetPage(1)).contains(QStringLiteral("48)")));
    EXPECT_EQ(24, numbersOn(pages->GetPage(1)).size());
    // Box 25 sits at the first grid place of the second page.
    EXPECT_EQ(QRect(50, 8, 91, 30), pages->GetValueBox(24)->geometry());
    EXPECT_EQ(QRect(118 * 5 + 41, 56 * 3 + 38, 109, 18), pages->GetNameLabel(47)->geometry());

    QTest::mouseClick(pages->GetPageSwitch(1), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QCoreApplication::processEvents();
    EXPECT_FALSE(pages->GetPage(0)->isVisible());
    EXPECT_TRUE(pages->GetPage(1)->isVisible());
    QTest::mouseClick(pages->GetPageSwitch(1), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QCoreApplication::processEvents();
    EXPECT_TRUE(pages->GetPage(1)->isVisible());
    QTest::mouseClick(pages->GetPageSwitch(0), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QCoreApplication::processEvents();
    EXPECT_TRUE(pages->GetPage(0)->isVisible());
    EXPECT_FALSE(pages->GetPage(1)->isVisible());

    cTraceCapture trace;
    panel->SetParamPageVisible(2);
    EXPECT_TRUE(trace.Contains("Unhandled parameter page: 2"));
    EXPECT_TRUE(pages->GetPage(0)->isVisible());
    EXPECT_FALSE(pages->GetPage(1)->isVisible());
}

TEST_F(FXParameterPanels, AResetFollowsLabelsFormatsAndSuspension_KeepsTheDrivers_AndSendsNothing)
{
    auto* panel = static_cast<cTestFXControlUnit*>(BuildPanel(cUnit, eIFXDSPProgType(18)));
    cFXParameterPages* pages = panel->GetPages();
    Pump();
    std::vector<std::vector<const cKVCCFormat*>> formats(cControls);
    QObject listening;
    for (int cc = 0; cc < cControls; ++cc)
        QObject::connect(pages->GetInterpreter(cc), &cKVCCValueInterpreterQObject::RequestFormatChange, &listening,
                         [&formats, cc](const cKVCCFormat* format) { formats[size_t(cc)].push_back(format); });
    mManager->ClearReceived();

    Unit(cUnit)->UpdateProgramType(eIFXDSPProgType(11));
    {
        cSyscallPollLocker lock;
        panel->ResetControlUnit();
    }
    Pump();
    const std::set<int> suspended = {0, 1, 2, 3, 10, 11};
    for (int cc = 0; cc < cControls; ++cc)
    {
        const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(eIFXDSPProgType(11), UWORD(cc));
        EXPECT_TRUE(pages->IsDeltaDriver(cc)) << cc;
        EXPECT_EQ(0, pages->GetDriver(cc)->GetLower()) << cc;
        EXPECT_EQ(65000, pages->GetDriver(cc)->GetUpper()) << cc;
        EXPECT_EQ(cFXGUIIdentity::GetParameterNameAsQString(parameter), pages->GetNameLabel(cc)->GetText()) << cc;
        EXPECT_EQ(std::vector<const cKVCCFormat*>{sFXCCFormat::GetKVCCFormat(
                      cFXProgramDefine::GetParameterType(parameter).mFormat)},
                  formats[size_t(cc)])
            << cc;
        EXPECT_EQ(suspended.count(cc) == 0, TakesTheController(pages->GetValueBox(cc))) << cc;
    }
    EXPECT_EQ(QStringLiteral("Tremolo"), pages->GetProgramNameDisplay()->GetText());
    EXPECT_EQ(QStringLiteral("FX V3 Test"), pages->GetUnitTypeNameDisplay()->GetText());
    // A program of another unit type: both names show.
    EXPECT_TRUE(pages->GetUnitTypeNameDisplay()->isVisibleTo(panel));
    // The program's empty slots now show nothing, its six boxes do.
    for (int cc = 0; cc < cControls; ++cc)
        EXPECT_EQ(suspended.count(cc) == 1, pages->GetValueBox(cc)->isVisibleTo(pages->GetPage(cc / 24))) << cc;
    for (int cc = 0; cc < cControls; ++cc)
        EXPECT_TRUE(mManager->ReceivedWith(UWORD(cFXProgramDefine::cFirstValueParameter + cc)).empty()) << cc;
}

// The tape delay's program and unit type have one name: it reads once, in
// the program's name display under the library scroller, and its face
// writes no other name beside the page keys.
TEST_F(FXParameterPanels, TheTapeDelayNamesItselfOnceUnderItsLibraryScroller)
{
    auto* panel = static_cast<cTapeDelayControlUnit*>(BuildPanel(cUnit, eIFXDSPProgType(38)));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(QStringLiteral("Tape Delay"), panel->GetPages()->GetProgramNameDisplay()->GetText());
    EXPECT_EQ(QStringLiteral("Tape Delay"), panel->GetPages()->GetUnitTypeNameDisplay()->GetText());
    EXPECT_TRUE(panel->GetPages()->GetProgramNameDisplay()->isVisibleTo(panel));
    EXPECT_FALSE(panel->GetPages()->GetUnitTypeNameDisplay()->isVisibleTo(panel));
    const QImage face = panel->GetBackgroundPixmap().toImage().scaled(790, 272);
    const QColor ground = face.pixelColor(face.width() / 2, face.height() / 2);
    int ink = 0;
    // Where a title would stand, inside the face's edge.
    for (int y = 236; y < 266; ++y)
        for (int x = 400; x < 770; ++x)
            ink += ColourProbe::Near(face.pixelColor(x, y), ground, 24) ? 0 : 1;
    EXPECT_EQ(0, ink);
}

// A slot its program leaves empty (the "Null" parameter) shows neither its
// number, its box nor its name, on either page; its box is still made,
// driven and linked like any other, so the unit's parameter keeps its link.
// The effect is named once under the library scroller.
TEST_F(FXParameterPanels, ASlotTheProgramLeavesEmptyShowsNothing_ItsBoxStaysLinked_TheEffectIsNamedOnce)
{
    const struct
    {
        int mProgram;
        std::set<int> mShown;
    } cases[] = {
        {11, {0, 1, 2, 3, 10, 11}},
        {38, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 25, 26, 27, 28, 29, 30, 31}},
        {18, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mProgram);
        cFXControlUnitBase* panel = BuildPanel(cUnit, eIFXDSPProgType(c.mProgram));
        cFXParameterPages* pages = PagesOf(panel);
        ASSERT_NE(nullptr, pages);
        // Its own unit type's program: named once ("Tremolo", not also the
        // unit type's "Tremelo").
        EXPECT_TRUE(pages->GetProgramNameDisplay()->isVisibleTo(panel));
        EXPECT_FALSE(pages->GetUnitTypeNameDisplay()->isVisibleTo(panel));
        for (int cc = 0; cc < cControls; ++cc)
        {
            const bool shown = c.mProgram == 18 || c.mShown.count(cc) == 1;
            QWidget* page = pages->GetPage(cc / 24);
            EXPECT_EQ(shown, pages->GetNumberLabel(cc)->isVisibleTo(page)) << cc;
            EXPECT_EQ(shown, pages->GetValueBox(cc)->isVisibleTo(page)) << cc;
            EXPECT_EQ(shown, pages->GetNameLabel(cc)->isVisibleTo(page)) << cc;
            EXPECT_NE(nullptr, pages->GetDriver(cc)) << cc;
        }
    }
}

// The tape delay's tap times are words of milliseconds and its ramp speed
// steps of one millisecond: each reads with its unit.
TEST_F(FXParameterPanels, TheTapeDelaysTimesReadInMilliseconds)
{
    cFXParameterPages* pages = PagesOf(BuildPanel(cUnit, eIFXDSPProgType(38)));
    ASSERT_NE(nullptr, pages);
    Pump();
    const struct
    {
        int mCC;
        UWORD mWord;
        const char* mValue;
    } cases[] = {
        {1, 250, "250"},
        {2, 5, "5"},
        {3, 500, "500"},
        {4, 2700, "2700"},
        {5, 750, "750"},
        {6, 1000, "1000"},
        {7, 32768 + 16 * 10, "10"},
        {7, 32768 + 16 * 2000, "2000"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mCC) + ": " + std::to_string(c.mWord));
        cValueWidget* box = pages->GetValueBox(c.mCC);
        // The unit's slot value, as the engine sends it.
        mManager->SetOwnValue(UWORD(cFXProgramDefine::cFirstValueParameter - 4096 + c.mCC), c.mWord);
        EXPECT_TRUE(WaitUntil([&] {
            Pump();
            return box->GetTextDisplay()->GetText() == QLatin1String(c.mValue);
        })) << box->GetTextDisplay()->GetText().toStdString();
        EXPECT_EQ(QStringLiteral("ms"), box->GetUnitsTextDisplay()->GetText().trimmed());
    }
}

TEST_F(FXParameterPanels, DeletingAPanelTakesItsDriversOffTheNetwork)
{
    BuildPanel(cUnit, eIFXDSPProgType(38));
    ASSERT_NE(KVNet::cNoHandle, gRegistryRouter->LookupHandle("FXForm Tape Delay 4 ParamControl 48"));
    DeletePanel();
    Pump();
    for (int cc = 1; cc <= cControls; ++cc)
    {
        const std::string name = "FXForm Tape Delay 4 ParamControl " + std::to_string(cc);
        EXPECT_EQ(KVNet::cNoHandle, gRegistryRouter->LookupHandle(name.c_str())) << cc;
    }
    EXPECT_EQ(KVNet::cNoHandle, gRegistryRouter->LookupHandle("FXForm Tape Delay 4 Output Meter 1"));
}

class FXParameterPanelsOnTheEngine : public cFXControlUnitFixture
{
protected:
    void SetUp() override
    {
        mWithEngine = true;
        cFXControlUnitFixture::SetUp();
    }
};

TEST_F(FXParameterPanelsOnTheEngine, SuspendedParametersGetTheirDefaultWordsOnceTheLinksAreMade)
{
    constexpr int cTremolo = 11;
    RecallEngine(cUnit, eIFXDSPProgType(cTremolo), "Tremolo");
    auto* manager =
        static_cast<cFXManagerNetObject*>(gRegistryRouter->GetObject(gRegistryRouter->LookupHandle("FX Manager 04")));
    ASSERT_NE(nullptr, manager);
    // Other words first, so the defaults are seen to arrive.
    std::map<int, UWORD> expected;
    for (int cc : {0, 1, 2, 3, 10, 11})
    {
        const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(eIFXDSPProgType(cTremolo), UWORD(cc));
        const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter);
        ASSERT_TRUE(parameter.IsFixed()) << cc;
        expected[cc] = cFXProgramDefine::RangeLimitValue(parameter.FixedWord(), type.mMin, type.mMax);
        const UWORD other = expected[cc] == type.mMax ? type.mMin : type.mMax;
        const UBYTE word[2] = {UBYTE(other >> 8), UBYTE(other)};
        Post(gRegistryRouter->LookupHandle("FX Manager 04"), UWORD(cFXProgramDefine::cFirstValueParameter + cc), word,
             2);
    }
    Pump();
    for (const auto& entry : expected)
        ASSERT_NE(entry.second, manager->GetParameterWord(UBYTE(entry.first))) << entry.first;

    // The pan depth's fixed word lies outside its range: its control is
    // given the word the engine keeps, which it can show.
    cTraceCapture trace;
    BuildPanel(cUnit);
    EXPECT_TRUE(WaitUntil([&] {
        Pump();
        QCoreApplication::processEvents();
        Tick();
        for (const auto& entry : expected)
            if (manager->GetParameterWord(UBYTE(entry.first)) != entry.second)
                return false;
        return true;
    }));
    EXPECT_FALSE(trace.Contains("out of range")) << trace.Printed();
}
