// Every panel of the tap, linked, modulation, reverb, pitch, dynamics,
// multiband and test effects at both screen scales and in each of its modes, saved to the
// gallery; the scaled panels stand on their design rectangles, the stereo
// delay and the memory-test panels keep their pixels at every scale; and
// every face an effect of the factory library shows writes each of its
// texts whole and readably.

#include "FXControlUnitTestSupport.h"
#include "FXPanelModes.h"

#include "TestSupport/GalleryImages.h"

#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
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
#include <QStringList>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <utility>
#include <vector>

namespace FXPanelGalleryTest
{
using namespace FXControlUnitTest;
using namespace FXPanelModes;

QImage FaceOf(QWidget* panel)
{
    QCoreApplication::processEvents();
    QImage picture(panel->size(), QImage::Format_ARGB32);
    picture.fill(Qt::black);
    panel->render(&picture);
    return picture;
}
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
    // The row's panel shown in the mode, its words sent as the unit sends them.
    cFXControlUnitBase* ShownIn(const sPanel& row, const sMode& mode)
    {
        cFXControlUnitBase* panel = Shown(row.mProgram);
        for (const auto& word : mode.mWords)
            FXPanelModes::Send(panel, cUnit, word.first, word.second);
        Pump();
        Settle();
        return panel;
    }
};

TEST_P(FXPanelGallery, EveryPanelInEachModeIsDrawnAndSaved)
{
    for (const sPanel& row : cPanels)
    {
        for (const sMode& mode : row.mModes)
        {
            cFXControlUnitBase* panel = ShownIn(row, mode);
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

// The factory library's effects, each in every mode its panel has: the
// modes' panels, less the memory tests no library holds, and the factory's
// effects that table leaves out (the classic, hall and room reverbs on the
// plate's panel, and the echo). Each text is whole, at least the readable
// size and clear of what lies under it, by the program's own check; the
// counts of each fault are printed.
TEST_P(FXPanelGallery, EveryFaceOfTheFactoryLibrarysEffects_WritesItsTextsWholeAndReadably)
{
    PaintedTexts::SwitchOn();
    std::vector<sPanel> faces;
    std::copy_if(cPanels.begin(), cPanels.end(), std::back_inserter(faces),
                 [](const sPanel& row) { return !QByteArray(row.mName).startsWith("SDRAM"); });
    for (const auto& extra : {std::make_pair(2, "ClassicReverb"), std::make_pair(3, "HallReverb"),
                              std::make_pair(5, "RoomReverb"), std::make_pair(36, "Echo")})
        faces.push_back({extra.first, extra.second, {{"Plain", {}}}});
    std::vector<QStringList> faults(3);
    for (const sPanel& row : faces)
        for (const sMode& mode : row.mModes)
        {
            cFXControlUnitBase* panel = ShownIn(row, mode);
            panel->repaint();
            for (const sTextMisfit& misfit : cTextFitCheck::Check({panel}, {}, eTextCheck::FitAndLegibility))
                faults[std::size_t(misfit.mFault)]
                    << QStringLiteral("%1%2: %3")
                           .arg(QLatin1String(row.mName), QLatin1String(mode.mName), misfit.Describe());
        }
    const char* counted[] = {"texts that do not fit", "texts too small", "texts too faint"};
    for (std::size_t f = 0; f < faults.size(); ++f)
    {
        std::cout << counted[f] << " at scale " << Scale() << ": " << faults[f].size() << std::endl;
        EXPECT_TRUE(faults[f].isEmpty()) << faults[f].join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, FXPanelGallery, ::testing::Values(1.0, 1.5));
