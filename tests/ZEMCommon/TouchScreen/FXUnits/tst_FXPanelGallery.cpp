// Every panel of the tap, linked, modulation, reverb, pitch, dynamics,
// multiband and test effects at both screen scales and in each of its modes, saved to the
// gallery; the scaled panels stand on their design rectangles, the stereo
// delay and the memory-test panels keep their pixels at every scale.

#include "FXControlUnitTestSupport.h"

#include "TestSupport/GalleryImages.h"

#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXLinkedDelayControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXTapDelayControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/GatedVerbControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/GatedVerbGraphWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/StereoDelayControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"

#include <QImage>

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace FXPanelGalleryTest
{
using namespace FXControlUnitTest;

QImage FaceOf(QWidget* panel)
{
    QCoreApplication::processEvents();
    QImage picture(panel->size(), QImage::Format_ARGB32);
    picture.fill(Qt::black);
    panel->render(&picture);
    return picture;
}

// A mode: the CC words that put the panel in it.
struct sMode
{
    const char* mName;
    std::vector<std::pair<UWORD, UWORD>> mWords;
};
struct sPanel
{
    int mProgram;
    const char* mName;
    std::vector<sMode> mModes;
};
const UWORD cOn = 0x8010;
const std::vector<sPanel> cPanels = {
    {34,
     "BucketBrigade",
     {{"Ms", {}},
      {"MsLinked", {{4, cOn}}},
      {"MsLocked", {{16, cOn}}},
      {"BPMNotes", {{13, cOn}, {17, cOn}}},
      {"BPMFractionsLinked", {{13, cOn}, {4, cOn}}}}},
    {35,
     "StereoBeatDelay",
     {{"Ms", {}},
      {"MsLocked", {{10, cOn}}},
      {"BPMNotes", {{13, cOn}, {14, cOn}}},
      {"BPMFractionsLinked", {{13, cOn}, {9, cOn}}}}},
    {10, "TwoTapDelay", {{"Unlinked", {}}, {"Linked", {{6, cOn}}}}},
    {20, "StereoDelay", {{"Unlinked", {}}, {"Linked", {{6, cOn}}}}},
    {7, "Flanger", {{"Auto", {}}, {"Manual", {{0, 0x8040}}}}},
    {8, "Chorus", {{"Plain", {}}}},
    {9, "Doubler", {{"Plain", {}}}},
    {12, "Symphonic", {{"Plain", {}}}},
    {16, "Phaser", {{"Plain", {}}}},
    {14, "GatedVerb", {{"Short", {{2, 0x8640}, {3, 0x8320}, {4, 0x8C80}}}, {"Max", {{2, 0x9F40}}}}},
    {26, "PitchDoubler", {{"Shaded", {}}, {"ModulationOn", {{10, cOn}, {11, cOn}}}}},
    {25, "VocalShifter", {{"Unlinked", {}}, {"Linked", {{7, cOn}}}}},
    {31, "Transient", {{"Unlinked", {}}, {"LinkedIn", {{12, cOn}, {5, cOn}}}}},
    {21, "DeEsser", {{"Unlinked", {}}, {"Linked", {{6, cOn}}}}},
    {39, "Dimension", {{"Off", {}}, {"E", {{0, 0x8050}}}}},
    {27, "RotarySpeaker", {{"OneMicrophone", {}}, {"ThreeMicrophones", {{7, 0x8030}}}}},
    {13, "SubHarmonic", {{"Plain", {}}}},
    {28, "DynamicEQ4", {{"Plain", {}}}},
    {29, "MultiBandFour", {{"Plain", {}}}},
    {30, "MultiBandThree", {{"Plain", {}}}},
    {38, "TapeDelay", {{"Plain", {}}}},
    {19, "SDRAMTest", {{"Plain", {}}}},
    {22, "SDRAMTestV2", {{"Plain", {}}}},
    {23, "SDRAMTestV3", {{"Plain", {}}}},
    {24, "SDRAMTestV4", {{"Plain", {}}}},
};
} // namespace FXPanelGalleryTest

using namespace FXPanelGalleryTest;

class FXPanelGallery : public cFXControlUnitFixture, public ::testing::WithParamInterface<double>
{
protected:
    double Scale() const override { return GetParam(); }
    QString Name(const QString& what) const
    {
        return QStringLiteral("%1_%2").arg(what, Scale() == 1.0 ? QStringLiteral("1") : QStringLiteral("1.5"));
    }
    cFXControlUnitBase* Shown(int program)
    {
        cFXControlUnitBase* panel = BuildPanel(cUnit, eIFXDSPProgType(program));
        mForm->show();
        panel->show();
        Pump();
        QCoreApplication::processEvents();
        return panel;
    }
    // As the unit would send them: to every control's object on the CC.
    void Send(cFXControlUnitBase* panel, UWORD cc, UWORD word)
    {
        char name[64];
        std::snprintf(name, sizeof name, "%s %d ParamControl", panel->GetControlUnitName(), cUnit + 1);
        cSyscallPollLocker lock;
        for (cUserControlDriverWrapper* wrapper : panel->findChildren<cUserControlDriverWrapper*>())
        {
            const QString net = NetName(wrapper);
            if (!net.startsWith(QLatin1String(name)))
                continue;
            // The number's digits, before " Linked" or "Graph".
            QString number = net.mid(int(std::strlen(name)) + 1);
            int digits = 0;
            while (digits < number.size() && number.at(digits).isDigit())
                ++digits;
            bool ok = false;
            const int n = number.left(digits).toInt(&ok);
            // cc + 1, with the linked (+48) and fraction (+96, +144) rows.
            if (ok && (n - 1) % 48 == cc && n != 50)
                wrapper->PostContinuousControllerValue(word);
        }
    }
};

TEST_P(FXPanelGallery, EveryPanelInEachModeIsDrawnAndSaved)
{
    for (const sPanel& row : cPanels)
    {
        for (const sMode& mode : row.mModes)
        {
            cFXControlUnitBase* panel = Shown(row.mProgram);
            for (const auto& word : mode.mWords)
                Send(panel, word.first, word.second);
            Pump();
            Settle();
            Settle();
            EXPECT_EQ(cFXGUIIdentity::GetFXSize(), panel->size()) << row.mName;
            EXPECT_TRUE(
                Gallery::Save(FaceOf(panel), QStringLiteral("FXControlUnits"),
                              Name(QStringLiteral("%1%2").arg(QLatin1String(row.mName), QLatin1String(mode.mName)))));
        }
    }
}

TEST_P(FXPanelGallery, ScaledPanelsStandOnTheDesign_TheStereoDelayAndMemoryTestsOnFixedPixels)
{
    const auto design = [](int x, int y, int w, int h) { return cFXGUIIdentity::GetResizedRect(x, y, w, h); };
    auto* gated = static_cast<cGatedVerbControlUnit*>(Shown(14));
    EXPECT_EQ(design(259, 47, 355, 95), gated->GetGraph()->geometry());
    EXPECT_EQ(design(255, 168, 71, 71), gated->GetControls().Rotary(0)->geometry());

    auto* stereo = static_cast<cStereoDelayControlUnit*>(Shown(20));
    const cFXLinkedDelayControls& delays = stereo->GetDelayControls();
    EXPECT_EQ(QRect(259, 45, 112, 133), delays.mTapButtons[0]->geometry());
    EXPECT_EQ(QRect(416, 125, 17, 17), delays.mMeters[1]->geometry());
    EXPECT_EQ(QRect(46, 175, 205, 33), delays.mLibraryScroller->geometry());

    cFXControlUnitBase* sdram = Shown(19);
    const auto lamps = sdram->findChildren<cMeterWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(3, lamps.size());
    EXPECT_EQ(QRect(190, 55, 101, 39), lamps[2]->geometry());
}

INSTANTIATE_TEST_SUITE_P(Scales, FXPanelGallery, ::testing::Values(1.0, 1.5));
