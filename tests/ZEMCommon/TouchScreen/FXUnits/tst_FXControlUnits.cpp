// The effects' front panels as the FX screen makes them: the panel class of
// every program's unit type, names, help names and the permission overlay;
// the echo's pots bound to the engine's FX manager (or to the unit's CC
// intermediates behind a host prefix) and its meters on the metering
// repeater; the switch binding; and the screen's program-change rules.

#include "FXControlUnitTestSupport.h"

#include "TestSupport/GalleryImages.h"
#include "TestSupport/cExpectedTraces.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"

#include "DedodUri/Core/FX/cFXManager.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cVUMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/TouchScreen/FXUnits/EchoControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"
#include "ZEMCommon/TouchScreen/FXUnits/NullFXControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnitButton.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUniversalBackPanel.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"

#include <QMouseEvent>
#include <QPointer>
#include <QtTest/QTest>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace FXControlUnitsTest
{
using namespace FXControlUnitTest;

constexpr int cEchoProgram = 36;

// The panels built so far; every other unit type gets the generic one.
struct sExpectedPanel
{
    eFXUnitType mType;
    const char* mClass;
    const char* mHelp;
};
const sExpectedPanel cOwnPanels[] = {
    {FX_UNIT_EMPTY_RACK, "cNullFXControlUnit", "FXEmptyRack"},
    {FX_UNIT_TQR, "cTQR1FXControlUnit", "FXTQR1"},
    {FX_UNIT_TAPE_DELAY, "cTapeDelayControlUnit", "FXParameterPages"},
    {FX_UNIT_ECHO, "cEchoControlUnit", "FXEcho"},
    {FX_UNIT_DYNAMIC_EQ4, "cDynamicEQ4ControlUnit", "FXDynamicEQ4"},
    {FX_UNIT_MULTI_BAND_COMP_FOUR, "cMultiBCompressorFourControlUnit", "FXMBCFour"},
    {FX_UNIT_MULTI_BAND_COMP_THREE, "cMultiBCompressorThreeControlUnit", "FXMBCThree"},
    {FX_UNIT_BUCKET_BRIGADE, "cBucketBrigadeControlUnit", "FXBucketBrigade"},
    {FX_UNIT_STEREO_TAP_DELAY, "cStereoBeatDelayControlUnit", "FXStereoTapDelay"},
    {FX_UNIT_TWO_TAP_DIGITAL_DELAY, "cDigitalDelaySubTsControlUnit", "FX2TapDelay"},
    {FX_UNIT_STEREO_DELAY, "cStereoDelayControlUnit", "FXStereoDelay"},
    {FX_UNIT_FLANGER, "cModulatorFlangerControlUnit", "FXFlanger"},
    {FX_UNIT_CHORUS, "cModulatorChorusControlUnit", "FXChorus"},
    {FX_UNIT_DOUBLER, "cModulatorDoublerControlUnit", "FXDoubler"},
    {FX_UNIT_SYMPHONIC, "cModulatorSymphonicControlUnit", "FXSymphonic"},
    {FX_UNIT_PHASER, "cModulatorPhaserControlUnit", "FXModulatorPhaser"},
    {FX_UNIT_GATED_VERB, "cGatedVerbControlUnit", "FXGatedVerb"},
    {FX_UNIT_PITCH_DOUBLER, "cPitchDoublerControlUnit", "FXPitchDoubler"},
    {FX_UNIT_VOCAL_SHIFT, "cVocalShifterControlUnit", "FXVocalShifter"},
    {FX_UNIT_TRANSIENT, "cTransientDesignerControlUnit", "FXTransientDesigner"},
    {FX_UNIT_DE_ESSER, "cDeEsserControlUnit", "FXDeEsser"},
    {FX_UNIT_DIMENSION, "cDimensionControlUnit", "FXDimension"},
    {FX_UNIT_ROTATOR, "cRotarySpeakerControlUnit", "FXRotarySpeaker"},
    {FX_UNIT_SUB_HARMONIC_SYNTH, "cSubHarmonicFXControlUnit", "FXSubHarmonic"},
    // The memory-test panels have no meta-object of their own.
    {FX_UNIT_SDRAM_TEST, "cFXControlUnitBase", ""},
    {FX_UNIT_SDRAM_TEST_V2, "cFXControlUnitBase", ""},
    {FX_UNIT_SDRAM_TEST_V3, "cFXControlUnitBase", ""},
    {FX_UNIT_SDRAM_TEST_V4, "cFXControlUnitBase", ""},
};

sExpectedPanel Expected(eFXUnitType type)
{
    for (const sExpectedPanel& row : cOwnPanels)
        if (row.mType == type)
            return row;
    return {type, "cTestFXControlUnit", "FXParameterPages"};
}

cPermissionBlockingWidget* Overlay(const QWidget* panel)
{
    return panel->findChild<cPermissionBlockingWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// The external controller as forms see it, attached to one object.
class cRecordingRelease : public iFormControllerRelease
{
public:
    void DisconnectCurrentWidget() override
    {
        ++mReleases;
        mAttached = nullptr;
    }
    QObject* CurrentObject() const override { return mAttached; }
    QObject* mAttached = nullptr;
    int mReleases = 0;
};

// The picture's pixel at the widget's centre against the lit and unlit
// pictures stretched to the widget.
bool ShowsLit(cMeterWidget* led, const sMeterWidgetImages* images)
{
    const QImage shown = led->grab().toImage();
    const QPoint centre(shown.width() / 2, shown.height() / 2);
    const QRgb lit = images->mLitImage.scaled(shown.size()).pixel(centre);
    const QRgb unlit = images->mUnlitImage.scaled(shown.size()).pixel(centre);
    EXPECT_NE(lit, unlit) << "the stand-ins cannot be told apart";
    return shown.pixel(centre) == lit;
}

// The name of the driver a panel binds to CC cc, and the controls it drives.
QString ParamControlName(const cFXControlUnitBase* panel, int cc)
{
    return QStringLiteral("%1 %2 ParamControl %3").arg(panel->GetControlUnitName()).arg(cUnit + 1).arg(cc + 1);
}
std::vector<const QWidget*> ParamControls(const cFXControlUnitBase* panel, int cc)
{
    std::vector<const QWidget*> widgets;
    const QString name = ParamControlName(panel, cc);
    for (const cUserControlDriverWrapper* wrapper : panel->findChildren<cUserControlDriverWrapper*>())
        if (NetName(wrapper) == name)
            if (const auto* widget = qobject_cast<const QWidget*>(wrapper->parent()))
                widgets.push_back(widget);
    return widgets;
}
} // namespace FXControlUnitsTest

using namespace FXControlUnitsTest;

class FXControlUnits : public cFXControlUnitFixture
{
};

TEST_F(FXControlUnits, TheFactoryBuildsThePanelOfEveryProgramsUnitType_WithNamesHelpAndOverlay)
{
    std::vector<int> programs;
    for (int p = 0; p <= 45; ++p)
        programs.push_back(p);
    programs.push_back(255);
    for (int program : programs)
    {
        SCOPED_TRACE(program);
        const sFXUnitType type = cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType(program));
        const sExpectedPanel expected = Expected(type.mUnitType);
        cFXControlUnitBase* panel = BuildPanel(cUnit, eIFXDSPProgType(program));
        const QString nameText = QStringLiteral("FXForm ") + type.Name();
        EXPECT_STREQ(expected.mClass, panel->metaObject()->className());
        EXPECT_EQ(QString::fromLatin1(expected.mHelp), panel->mHelpKey);
        EXPECT_EQ(nameText, QString::fromLocal8Bit(panel->GetControlUnitName()));
        EXPECT_EQ(QStringLiteral("FXControlUnitBase:%1:4").arg(nameText), panel->objectName());
        EXPECT_EQ(type.mUnitType, panel->GetFXUnitType());
        EXPECT_EQ(mForm.get(), panel->parentWidget());
        cPermissionBlockingWidget* overlay = Overlay(panel);
        if (type.mUnitType == FX_UNIT_EMPTY_RACK)
            EXPECT_EQ(nullptr, overlay);
        else
            EXPECT_TRUE(overlay != nullptr && overlay->GetPermission() == eUserPermissionFXParameters);
    }
}

// A panel takes its pictures from the context it is built with, never from
// the holder (whose catalogue is there all along): with none it builds
// and paints without them; with a catalogue of its own it shows that one's.
// Each front panel's parameter controls where its table puts them: the control
// bound to CC i (its driver named "%s %d ParamControl %d" with i + 1) stands
// on the design rectangle of that CC (one of them where a CC has several).
TEST_F(FXControlUnits, EveryPanelsParameterControlsStandOnTheirRectangles)
{
    using tRect = std::array<int, 4>;
    const struct
    {
        int program;
        std::vector<std::pair<int, std::vector<tRect>>> controls;
    } panels[] = {
        // The echo.
        {36,
         {{0, {{139, 159, 50, 50}}},
          {1, {{430, 159, 50, 50}}},
          {2, {{298, 108, 60, 60}}},
          {3, {{523, 159, 50, 50}}},
          {4, {{430, 78, 50, 50}}},
          {5, {{523, 78, 50, 50}}},
          {6, {{616, 159, 50, 50}}}}},
        // The bucket brigade.
        {34,
         {{5, {{33, 45, 44, 44}}},
          {6, {{158, 45, 44, 44}}},
          {3, {{96, 122, 44, 44}}},
          {7, {{718, 68, 44, 44}}},
          {8, {{634, 68, 44, 44}}},
          {2, {{553, 162, 52, 52}}},
          {0, {{269, 126, 71, 46}, {428, 126, 71, 46}, {352, 126, 71, 46}}},
          {1, {{428, 126, 71, 46}}},
          {4, {{356, 63, 55, 39}}},
          {11, {{625, 173, 40, 63}}},
          {12, {{727, 173, 40, 63}}},
          {10, {{546, 70, 55, 39}}},
          {13, {{439, 218, 50, 45}}},
          {16, {{279, 218, 50, 45}}},
          {17, {{359, 218, 50, 45}}},
          {14, {{283, 113, 48, 76}, {441, 113, 48, 76}, {283, 113, 48, 76}, {441, 113, 48, 76}}},
          {15, {{441, 113, 48, 76}, {441, 113, 48, 76}}}}},
        // The stereo tap delay.
        {35,
         {{5, {{73, 71, 40, 40}}},
          {6, {{186, 71, 40, 40}}},
          {4, {{674, 194, 40, 40}}},
          {7, {{565, 71, 40, 40}}},
          {8, {{674, 71, 40, 40}}},
          {3, {{565, 194, 40, 40}}},
          {0, {{276, 91, 67, 58}, {450, 91, 67, 58}, {363, 91, 67, 58}}},
          {1, {{450, 91, 67, 58}}},
          {9, {{376, 159, 41, 35}}},
          {2, {{620, 130, 41, 35}}},
          {13, {{459, 209, 51, 47}}},
          {10, {{285, 209, 51, 47}}},
          {14, {{372, 209, 51, 47}}},
          {11, {{284, 80, 48, 76}, {458, 80, 48, 76}, {284, 80, 48, 76}, {458, 80, 48, 76}}},
          {12, {{458, 80, 48, 76}, {458, 80, 48, 76}}}}},
        // The flanger.
        {7,
         {{1, {{234, 211, 57, 34}}},
          {2, {{214, 99, 92, 92}}},
          {3, {{383, 44, 92, 92}}},
          {4, {{403, 177, 57, 34}}},
          {5, {{594, 44, 92, 92}}},
          {12, {{214, 99, 92, 92}}}}},
        // The chorus.
        {8,
         {{0, {{335, 195, 68, 38}}},
          {1, {{81, 171, 38, 68}}},
          {2, {{326, 104, 84, 84}}},
          {3, {{456, 104, 84, 84}}},
          {4, {{140, 171, 38, 68}}},
          {5, {{202, 171, 38, 68}}},
          {8, {{637, 58, 60, 60}}},
          {9, {{637, 161, 60, 60}}}}},
        // The doubler.
        {9,
         {{3, {{468, 41, 67, 68}}},
          {4, {{416, 174, 68, 32}}},
          {5, {{358, 41, 67, 68}}},
          {6, {{159, 210, 68, 32}}},
          {7, {{616, 41, 67, 68}}},
          {8, {{616, 153, 67, 68}}}}},
        // The symphonic.
        {12, {{2, {{503, 102, 70, 70}}}, {3, {{658, 102, 70, 70}}}}},
        // The phaser.
        {16,
         {{0, {{482, 163, 52, 52}}},
          {1, {{565, 150, 39, 55}}},
          {2, {{482, 46, 52, 52}}},
          {7, {{338, 111, 52, 52}}},
          {12, {{216, 163, 52, 52}}},
          {13, {{216, 47, 52, 52}}},
          {14, {{678, 47, 52, 52}}},
          {15, {{678, 162, 52, 52}}}}},
        // The gated verb.
        {14,
         {{0, {{255, 168, 71, 71}}},
          {1, {{647, 23, 43, 58}}},
          {2, {{349, 168, 71, 71}}},
          {3, {{453, 168, 71, 71}}},
          {4, {{549, 168, 71, 71}}},
          {5, {{647, 94, 43, 58}}},
          {6, {{662, 168, 71, 71}}},
          {7, {{51, 168, 71, 71}}},
          {8, {{147, 168, 71, 71}}}}},
        // The rotary speaker.
        {27,
         {{9, {{46, 63, 36, 44}}},
          {0, {{86, 50, 65, 65}}},
          {5, {{40, 165, 65, 65}}},
          {3, {{130, 165, 65, 65}}},
          {6, {{238, 179, 36, 44}}},
          {4, {{330, 179, 36, 44}}},
          {7, {{412, 170, 35, 62}}},
          {8, {{530, 166, 65, 65}}},
          {2, {{631, 170, 35, 62}}},
          {1, {{703, 179, 36, 44}}},
          {10, {{640, 50, 65, 65}}},
          {11, {{710, 63, 36, 44}}}}},
        // The sub-harmonic.
        {13,
         {{0, {{208, 46, 67, 68}}},
          {1, {{328, 76, 67, 68}}},
          {2, {{523, 76, 67, 68}}},
          {3, {{673, 76, 67, 68}}},
          {4, {{220, 157, 44, 69}}}}},
        // The de-esser: left then right reduction, frequency and response, and
        // the link.
        {21,
         {{0, {{46, 150, 112, 112}}},
          {1, {{175, 33, 112, 112}}},
          {2, {{177, 150, 112, 112}}},
          {3, {{511, 150, 112, 112}}},
          {4, {{639, 33, 112, 112}}},
          {5, {{642, 150, 112, 112}}},
          {6, {{350, 35, 95, 33}}}}},
        // The transient designer: row 1, row 2 (122 lower but for its toggle and
        // green button), the linked set on row 2, and the link button.
        {31,
         {{0, {{306, 55, 44, 44}, {306, 177, 44, 44}}},
          {1, {{385, 48, 58, 58}, {385, 170, 58, 58}}},
          {2, {{477, 48, 58, 58}, {477, 170, 58, 58}}},
          {3, {{570, 55, 44, 44}, {570, 177, 44, 44}}},
          {4, {{660, 48, 82, 56}, {660, 169, 82, 56}}},
          {5, {{201, 58, 45, 45}, {201, 182, 45, 45}}},
          {6, {{306, 177, 44, 44}}},
          {7, {{385, 170, 58, 58}}},
          {8, {{477, 170, 58, 58}}},
          {9, {{570, 177, 44, 44}}},
          {10, {{660, 169, 82, 56}}},
          {11, {{201, 182, 45, 45}}},
          {12, {{75, 196, 45, 45}}}}},
        // The pitch doubler's left half and its width.
        {26,
         {{0, {{35, 116, 58, 97}}},
          {12, {{123, 40, 58, 173}}},
          {4, {{265, 48, 40, 40}}},
          {6, {{210, 102, 40, 40}}},
          {2, {{256, 172, 40, 40}}},
          {10, {{207, 55, 47, 32}}},
          {8, {{374, 119, 40, 40}}}}},
        // The vocal shifter: semitones and cents, the octaves, the link and the
        // width; the linked controls lie on the right-hand ones.
        {25,
         {{1, {{69, 96, 66, 66}, {488, 96, 66, 66}}},
          {0, {{236, 96, 66, 66}, {655, 96, 66, 66}}},
          {4, {{488, 96, 66, 66}}},
          {3, {{655, 96, 66, 66}}},
          {2, {{75, 203, 51, 37}, {496, 203, 51, 37}}},
          {5, {{496, 203, 51, 37}}},
          {7, {{369, 38, 51, 37}}},
          {6, {{374, 149, 40, 40}}}}},
        // The dimension chorus's use switch.
        {39, {{1, {{134, 163, 160, 51}}}}},
        // The reverb: the two lower controls left and the top row.
        {2,
         {{0, {{33, 177, 92, 62}}},
          {1, {{186, 177, 92, 62}}},
          {2, {{331, 16, 92, 62}}},
          {3, {{446, 16, 92, 62}}},
          {4, {{561, 16, 92, 62}}},
          {5, {{676, 16, 92, 62}}}}},
    };
    for (const auto& panel : panels)
    {
        SCOPED_TRACE(panel.program);
        cFXControlUnitBase* built = BuildPanel(cUnit, eIFXDSPProgType(panel.program));
        for (const auto& control : panel.controls)
        {
            const QString name = ParamControlName(built, control.first);
            const std::vector<const QWidget*> widgets = ParamControls(built, control.first);
            for (const QWidget* widget : widgets)
            {
                bool placed = false;
                for (const tRect& r : control.second)
                    placed = placed || widget->geometry() == cFXGUIIdentity::GetResizedRect(r[0], r[1], r[2], r[3]);
                EXPECT_TRUE(placed) << name.toStdString() << " stands at " << widget->x() << ", " << widget->y() << ", "
                                    << widget->width() << ", " << widget->height();
            }
            EXPECT_FALSE(widgets.empty()) << name.toStdString();
        }
    }
}

// The two linked delays bind each CC to its kind of control; the stereo
// delay keeps its mode switch bound but hidden.
TEST_F(FXControlUnits, TheLinkedDelaysBindEachCCToItsKindOfControl)
{
    const char* const kinds[10] = {"cRotaryWidget",      "cRotaryWidget", "cRotaryWidget",      "cRotaryWidget",
                                   "cUserControlSwitch", "cValueWidget",  "cUserControlSwitch", "cValueWidget",
                                   "cRotaryWidget",      "cRotaryWidget"};
    for (int program : {10, 20})
    {
        SCOPED_TRACE(program);
        cFXControlUnitBase* panel = BuildPanel(cUnit, eIFXDSPProgType(program));
        for (int cc = 0; cc < 10; ++cc)
        {
            const std::vector<const QWidget*> widgets = ParamControls(panel, cc);
            ASSERT_EQ(1u, widgets.size()) << cc;
            EXPECT_TRUE(widgets[0]->inherits(kinds[cc])) << cc << " is " << widgets[0]->metaObject()->className();
            EXPECT_EQ(program == 20 && cc == 4, widgets[0]->isHidden()) << cc;
        }
    }
}

TEST_F(FXControlUnits, EveryPanelTakesItsPicturesFromItsContext_AndBuildsAndPaintsWithoutThem)
{
    // Without pictures the switches find no states in them, and say so.
    const cExpectedTraces noPictures({"A switch of no states is given one"});
    cFXImages own;
    sFXUnitContext withPictures;
    withPictures.mImages = &own;
    ASSERT_NE(mHolder->GetFXImages(), nullptr);
    std::vector<int> programs;
    for (int p = 0; p <= 45; ++p)
        programs.push_back(p);
    programs.push_back(255);
    for (int program : programs)
    {
        SCOPED_TRACE(program);
        Unit(cUnit)->UpdateProgramType(eIFXDSPProgType(program));
        for (const sFXUnitContext& context : {sFXUnitContext(), withPictures})
        {
            DeletePanel();
            {
                cSyscallPollLocker lock;
                mPanel = cFXControlUnitFactory::CreateFXControlUnit("FXForm", mForm.get(), Unit(cUnit), context);
            }
            ASSERT_NE(mPanel, nullptr);
            EXPECT_EQ(mPanel->Context().mImages, context.mImages);
            EXPECT_EQ(mPanel->GetBackgroundPixmap().isNull(), context.mImages == nullptr);
            // And paints either way.
            EXPECT_FALSE(mPanel->grab().isNull());
        }
    }
}

namespace FXControlUnitsTest
{
// The process's own styles, counting what a panel asks of them.
class cCountingStyles : public iUIStyles
{
public:
    cFontManager* Fonts() const override { return Count(mOwn.Fonts()); }
    cProjectFontManager* ProjectFonts() const override { return Count(mOwn.ProjectFonts()); }
    cTouchScreenFontManager* TouchScreenFonts() const override { return Count(mOwn.TouchScreenFonts()); }
    cFXGUIFontManager* FXFonts() const override { return Count(mOwn.FXFonts()); }
    cGraphicsFactory* Graphics() const override { return Count(mOwn.Graphics()); }
    cDiscovery* EngineDiscovery() const override { return Count(mOwn.EngineDiscovery()); }
    cSurfaceDiscovery* SurfaceDiscovery() const override { return Count(mOwn.SurfaceDiscovery()); }
    cDiscovery* EngineDiscoveryIfMade() const override { return Count(mOwn.EngineDiscoveryIfMade()); }
    cSurfaceDiscovery* SurfaceDiscoveryIfMade() const override { return Count(mOwn.SurfaceDiscoveryIfMade()); }
    mutable int mAsked = 0;

private:
    template<typename T>
    T* Count(T* given) const
    {
        ++mAsked;
        return given;
    }
    const iUIStyles& mOwn = cFXGUIFontManager::ProcessStyles();
};
} // namespace FXControlUnitsTest

// Every panel draws with the fonts and graphics its context hands it: each
// asks the styles it was given, not the process's, while it is built (its
// parts too: the plain controls, the tap and linked delays, the parameter
// pages, the graphs and threshold meters).
TEST_F(FXControlUnits, ThePanelsDrawWithTheStylesOfTheirContext)
{
    // The contexts hand no pictures: the switches find no states in them.
    const cExpectedTraces noPictures({"A switch of no states is given one"});
    std::set<std::string> seen;
    for (int program = 0; program <= 45; ++program)
    {
        Unit(cUnit)->UpdateProgramType(eIFXDSPProgType(program));
        cCountingStyles styles;
        sFXUnitContext context;
        context.mStyles = &styles;
        DeletePanel();
        {
            cSyscallPollLocker lock;
            mPanel = cFXControlUnitFactory::CreateFXControlUnit("FXForm", mForm.get(), Unit(cUnit), context);
        }
        ASSERT_NE(mPanel, nullptr) << program;
        const std::string panelClass = mPanel->metaObject()->className();
        seen.insert(panelClass);
        // An empty slot's panel and the plain one write nothing of their own.
        if (panelClass == "cNullFXControlUnit" || panelClass == "cFXControlUnitBase")
            continue;
        EXPECT_GT(styles.mAsked, 0) << program << " " << panelClass;
    }
    // The programs cover every kind of panel the parts make.
    for (const char* panelClass : {"cTapeDelayControlUnit", "cGatedVerbControlUnit", "cDynamicEQ4ControlUnit",
                                   "cMultiBCompressorFourControlUnit", "cStereoDelayControlUnit",
                                   "cStereoBeatDelayControlUnit", "cDeEsserControlUnit"})
        EXPECT_EQ(seen.count(panelClass), 1u) << panelClass;

    // The unit's button and back panel likewise.
    Unit(cUnit)->UpdateProgramType(eIFXDSPProgType(cEchoProgram));
    struct sParent : cFXUnitParent
    {
        void FXUnitSelected(UBYTE, bool) override {}
    } parent;
    cCountingStyles buttonStyles;
    sFXUnitContext context;
    context.mStyles = &buttonStyles;
    {
        cSyscallPollLocker lock;
        cFXUnitButton button(&parent, Unit(cUnit), nullptr, context);
    }
    EXPECT_GT(buttonStyles.mAsked, 0);
    cCountingStyles backStyles;
    context.mStyles = &backStyles;
    {
        cSyscallPollLocker lock;
        cFXUniversalBackPanel back(mForm.get(), Unit(cUnit), context);
    }
    EXPECT_GT(backStyles.mAsked, 0);
}

// An empty slot's panel draws the catalogue's face itself, not a copy of its
// pixels: each empty slot would hold one more.
TEST_F(FXControlUnits, AnEmptySlotsPanelHoldsTheCataloguesFace_NotACopy)
{
    cFXImages own;
    sFXUnitContext withPictures;
    withPictures.mImages = &own;
    DeletePanel();
    {
        cSyscallPollLocker lock;
        mPanel = new cNullFXControlUnit("FXForm", mForm.get(), Unit(cUnit), withPictures);
    }
    const QImage face = own.GetNullFXUnitBackground();
    ASSERT_FALSE(face.isNull());
    EXPECT_EQ(mPanel->GetBackgroundPixmap().toImage().constBits(), face.constBits());
}

TEST_F(FXControlUnits, LosingTheParametersRightCoversThePanel_AndLetsTheControllerGoOfItsControlsOnly)
{
    cRecordingRelease release;
    mServices.SetControllerRelease(&release);
    auto* echo = static_cast<cEchoControlUnit*>(BuildPanel(cUnit, eIFXDSPProgType(cEchoProgram)));
    mForm->show();
    echo->show();
    QWidget elsewhere(mForm.get());

    // Another permission, or the controller on a widget outside the panel:
    // nothing is let go.
    release.mAttached = &elsewhere;
    mPermissions.Set(eUserPermissionFXParameters, false);
    EXPECT_EQ(0, release.mReleases);
    mPermissions.Set(eUserPermissionFXParameters, true);

    release.mAttached = echo->GetPot(1);
    mPermissions.Set(eUserPermissionLibraries, false);
    EXPECT_EQ(0, release.mReleases);
    mPermissions.Set(eUserPermissionFXParameters, false);
    EXPECT_EQ(1, release.mReleases);
    EXPECT_TRUE(Overlay(echo)->GetBlockingEnabled());
    mServices.SetControllerRelease(nullptr);
}

class FXEchoPanel : public cFXControlUnitFixture
{
protected:
    void SetUp() override
    {
        mWithEngine = true;
        cFXControlUnitFixture::SetUp();
        RecallEngine(cUnit, eIFXDSPProgType(cEchoProgram), "Echo");
        ASSERT_EQ(eIFXDSPProgType(cEchoProgram), Unit(cUnit)->GetIFXDSPProgType());
        StartRepeater();
    }
    cEchoControlUnit* BuildEcho()
    {
        auto* echo = static_cast<cEchoControlUnit*>(BuildPanel(cUnit));
        Pump();
        Settle();
        return echo;
    }
    static cFXManagerNetObject* Manager()
    {
        return static_cast<cFXManagerNetObject*>(
            gRegistryRouter->GetObject(gRegistryRouter->LookupHandle("FX Manager 04")));
    }
    void Drag(QWidget* pot, int dx)
    {
        const QPoint from(pot->width() / 2, pot->height() / 2);
        QTest::mousePress(pot, Qt::LeftButton, Qt::NoModifier, from);
        const QPoint to = from + QPoint(dx, 0);
        QMouseEvent move(QEvent::MouseMove, to, pot->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pot, &move);
        QTest::mouseRelease(pot, Qt::LeftButton, Qt::NoModifier, to);
    }
};

TEST_F(FXEchoPanel, ItsNamesFollowTheUnit)
{
    cEchoControlUnit* echo = BuildEcho();
    EXPECT_EQ(QStringLiteral("FXControlUnitBase:FXForm Echo:4"), echo->objectName());
    for (int cc = 0; cc < cEchoControlUnit::cNumberOfPots; ++cc)
        EXPECT_EQ(QStringLiteral("FXForm Echo 4 ParamControl %1").arg(cc + 1), NetName(echo->GetPotWrapper(cc)));
    EXPECT_NE(KVNet::cNoHandle, gRegistryRouter->LookupHandle("FXForm Echo Library Driver 4"));
    EXPECT_NE(KVNet::cNoHandle, gRegistryRouter->LookupHandle("FXForm Echo 4 Left Tap Meter"));
    EXPECT_NE(KVNet::cNoHandle, gRegistryRouter->LookupHandle("FXForm Echo 4 Right Tap Meter"));
}

TEST_F(FXEchoPanel, APotDragReachesTheFXManagerAtTheNextTick_AndAnEngineValueMovesThePot)
{
    cEchoControlUnit* echo = BuildEcho();
    mForm->show();
    echo->show();
    cFXManagerNetObject* manager = Manager();
    ASSERT_NE(nullptr, manager);
    cRotaryWidget* rate = echo->GetPot(1);
    const float before = rate->GetPosition();
    const UWORD wordBefore = manager->GetParameterWord(1);
    Tick(); // the first tick only samples

    Drag(rate, 30);
    ASSERT_GT(rate->GetPosition(), before);
    Tick();
    Pump();
    EXPECT_NE(wordBefore, manager->GetParameterWord(1));
    const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(eIFXDSPProgType(cEchoProgram), 1);
    const float sent = float(manager->GetParameterWord(1) - type.mMin) / float(type.mMax - type.mMin);
    EXPECT_NEAR(rate->GetPosition(), sent, 0.02f);

    // From the engine: the lowest word puts the pot at its start.
    const UWORD lowest = type.mMin;
    const UBYTE word[2] = {UBYTE(lowest >> 8), UBYTE(lowest)};
    Post(gRegistryRouter->LookupHandle("FX Manager 04"), UWORD(cFXProgramDefine::cFirstValueParameter + 1), word, 2);
    Pump();
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return rate->GetPosition() == 0.0f;
    }));
}

TEST_F(FXEchoPanel, BehindAHostPrefixThePotsLinkToTheUnitsCCIntermediates)
{
    Unit(cUnit)->CreateAssignments("Tarvex7/");
    Pump();
    cLinkCommandRecorder links;
    BuildEcho();
    std::vector<std::string> lines;
    for (const std::string& line : links.Lines())
        if (line.find("ParamControl") != std::string::npos)
            lines.push_back(line);
    ASSERT_EQ(2u * cEchoControlUnit::cNumberOfPots, lines.size()) << ::testing::PrintToString(links.Lines());
    auto has = [&](const std::string& text) {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(has("FX 04 Continuous Control Intermediate 02 0x1002")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(has("FX 04 Continuous Control Intermediate 02 0x1000")) << ::testing::PrintToString(lines);
    EXPECT_FALSE(has("FX Manager 04")) << ::testing::PrintToString(lines);
}

TEST_F(FXEchoPanel, TheLEDLightsFromMinus15dB_AndTheVURisesSlowlyOnTheSamePoint)
{
    cEchoControlUnit* echo = BuildEcho();
    mForm->show();
    echo->show();
    const UWORD point = cMeteringUtility::GetParamPoint(eMeterType(31), cUnit);
    ASSERT_EQ(6076, point);
    const sMeterWidgetImages* images = mHolder->GetFXImages()->GetEchoLEDMeterImages();

    mRepeater->Level(point, -3841);
    Pump();
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return echo->GetLevelLED()->GetMeterLevelProperty() == -3841;
    }));
    EXPECT_FALSE(ShowsLit(echo->GetLevelLED(), images));
    mRepeater->Level(point, -3840);
    Pump();
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return echo->GetLevelLED()->GetMeterLevelProperty() == -3840;
    }));
    EXPECT_TRUE(ShowsLit(echo->GetLevelLED(), images));

    // Full scale: the LED is there at once, the VU climbs a step a reading.
    std::vector<UWORD> frames;
    for (int reading = 0; reading < 4; ++reading)
    {
        mRepeater->Level(point, 0);
        Pump();
        QCoreApplication::processEvents();
        frames.push_back(echo->GetVUMeter()->GetFrame());
    }
    EXPECT_LT(frames.front(), frames.back());
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_LE(frames[i - 1], frames[i]);
}

TEST_F(FXEchoPanel, ABoundSwitchSendsTheLowestWordPlus16PerState_AndFollowsTheEngine)
{
    // The echo's mode selector runs from 1 (word 0x8010) to 7; the switch
    // stands on a bare panel of the unit.
    auto* panel = new cNullFXControlUnit("FXForm", mForm.get(), Unit(cUnit), Context());
    mPanel = panel;
    auto* modes = new cUserControlSwitch(UBYTE(7), panel);
    {
        cSyscallPollLocker lock;
        FXControlUnitParts::BindSwitch(panel, 2, modes);
    }
    Pump();
    Settle();
    Tick();
    cFXManagerNetObject* manager = Manager();
    for (UBYTE state : {UBYTE(1), UBYTE(0), UBYTE(6)})
    {
        modes->SetState(state);
        Tick();
        Pump();
        EXPECT_EQ(0x8010 + 16 * state, manager->GetParameterWord(2)) << int(state);
    }
    const UBYTE word[2] = {0x80, 0x30};
    Post(gRegistryRouter->LookupHandle("FX Manager 04"), UWORD(cFXProgramDefine::cFirstValueParameter + 2), word, 2);
    Pump();
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return modes->GetCurrentState() == 2;
    }));
}

namespace FXControlUnitsTest
{
// The FX screen's rules for one unit's panel on a program change: a hidden
// panel goes; a shown one is reset when the unit type stays, else rebuilt,
// once the builder is idle and under the dispatch lock.
class cProgramChangeHarness : public QObject
{
public:
    cProgramChangeHarness(cFormBase* form, cFXUnit* unit, const sFXUnitContext& context)
        : mForm(form)
        , mUnit(unit)
        , mContext(context)
        , mWait(new cBuilderIdleWait(this))
    {
        connect(unit, &cFXUnit::IFXDSPProgTypeChanged, this, [this] { ProgramChanged(); });
    }
    ~cProgramChangeHarness() override
    {
        cSyscallPollLocker lock;
        delete mPanel;
    }
    cFXControlUnitBase* Show()
    {
        if (!mPanel)
        {
            cSyscallPollLocker lock;
            mPanel = cFXControlUnitFactory::CreateFXControlUnit("FXForm", mForm, mUnit, mContext);
        }
        mPanel->show();
        return mPanel;
    }
    cFXControlUnitBase* Panel() const { return mPanel; }
    int mResets = 0;
    int mRebuilds = 0;

private:
    void ProgramChanged()
    {
        if (!mPanel)
            return;
        if (!mPanel->isVisible())
        {
            cSyscallPollLocker lock;
            delete mPanel;
            return;
        }
        mWait->Request("FX panel program change", 5000, [this](bool) {
            cSyscallPollLocker lock;
            if (!mPanel)
                return;
            if (mPanel->GetFXUnitType() == mUnit->GetSFXUnitType().mUnitType)
            {
                mPanel->ResetControlUnit();
                ++mResets;
                return;
            }
            delete mPanel;
            mPanel = cFXControlUnitFactory::CreateFXControlUnit("FXForm", mForm, mUnit, mContext);
            mPanel->show();
            ++mRebuilds;
        });
    }

    cFormBase* mForm;
    cFXUnit* mUnit;
    const sFXUnitContext mContext;
    cBuilderIdleWait* mWait;
    QPointer<cFXControlUnitBase> mPanel;
};
} // namespace FXControlUnitsTest

TEST_F(FXControlUnits, AProgramChangeResetsAShownPanelOfTheSameType_RebuildsAnother_AndDropsAHiddenOne)
{
    mForm->show();
    Unit(cUnit)->UpdateProgramType(eIFXDSPProgType(2));
    cProgramChangeHarness screen(mForm.get(), Unit(cUnit), Context());
    QPointer<cFXControlUnitBase> reverb = screen.Show();

    Unit(cUnit)->UpdateProgramType(eIFXDSPProgType(3));
    ASSERT_TRUE(WaitUntil([&] {
        Pump();
        QCoreApplication::processEvents();
        return screen.mResets == 1;
    }));
    EXPECT_EQ(reverb.data(), screen.Panel());

    Unit(cUnit)->UpdateProgramType(eIFXDSPProgType(cEchoProgram));
    ASSERT_TRUE(WaitUntil([&] {
        Pump();
        QCoreApplication::processEvents();
        return screen.mRebuilds == 1;
    }));
    EXPECT_TRUE(reverb.isNull());
    ASSERT_NE(nullptr, screen.Panel());
    EXPECT_STREQ("cEchoControlUnit", screen.Panel()->metaObject()->className());

    // Hidden: any change deletes it, and the next showing builds afresh.
    screen.Panel()->hide();
    Unit(cUnit)->UpdateProgramType(eIFXDSPProgType(2));
    EXPECT_EQ(nullptr, screen.Panel());
    EXPECT_STREQ("cTQR1FXControlUnit", screen.Show()->metaObject()->className());
}

TEST_F(FXControlUnits, ALongNameWithFormatCharactersIsCutToItsBufferAndNeverExpanded_ItsObjectsAreRefusedWhole)
{
    const std::string name = "FXForm %s %d %n " + std::string(60, 'x');
    Unit(cUnit)->UpdateProgramType(eIFXDSPProgType(cEchoProgram));
    cTraceCapture trace;
    cFXControlUnitBase* panel = nullptr;
    {
        cSyscallPollLocker lock;
        panel = cFXControlUnitFactory::CreateFXControlUnit(name.c_str(), mForm.get(), Unit(cUnit), Context());
    }
    mPanel = panel;
    const std::string text = panel->GetControlUnitName();
    EXPECT_EQ(size_t(cFXControlUnitBase::cControlUnitNameSize - 1), text.size());
    EXPECT_EQ(0u, text.find("FXForm %s %d %n xxx"));
    // The objects' names: the cut text, the unit and the index, whole, so too
    // long for the registry, which refuses each with a trace; none is cut to
    // a name that its others would share.
    EXPECT_TRUE(trace.Contains("ObjectName length too long"));
    EXPECT_EQ(KVNet::cNoHandle, gRegistryRouter->LookupHandle(text.c_str()));
    for (const char* object : {" 4 ParamControl 1", " 4 Left Tap Meter", " Library Driver 4"})
        EXPECT_TRUE(trace.Contains(text + object)) << object;
}
