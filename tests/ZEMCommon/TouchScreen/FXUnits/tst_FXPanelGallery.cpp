// Every panel of the tap, linked, modulation, reverb, pitch, dynamics,
// multiband and test effects at both screen scales and in each of its modes, saved to the
// gallery; the scaled panels stand on their design rectangles, the stereo
// delay and the memory-test panels keep their pixels at every scale.

#include "FXControlUnitTestSupport.h"
#include "FXPanelModes.h"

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
};

TEST_P(FXPanelGallery, EveryPanelInEachModeIsDrawnAndSaved)
{
    for (const sPanel& row : cPanels)
    {
        for (const sMode& mode : row.mModes)
        {
            cFXControlUnitBase* panel = Shown(row.mProgram);
            for (const auto& word : mode.mWords)
                FXPanelModes::Send(panel, cUnit, word.first, word.second);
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
