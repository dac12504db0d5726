// The scaled panels stand on their design rectangles at every screen
// scale (a laptop's, the touch screen's own, a larger one), the stereo
// delay's every control on its face; the memory-test panels keep their
// pixels at every scale. (Every panel in each of its modes is drawn, saved to the
// gallery and read by the panel labels' test, tst_FXPanelLabels.cpp.)

#include "FXControlUnitTestSupport.h"

#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXLinkedDelayControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/GatedVerbControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/GatedVerbGraphWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/StereoDelayControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"

#include <QCoreApplication>
#include <QRect>

class FXPanelGallery : public cFXControlUnitFixture, public ::testing::WithParamInterface<double>
{
protected:
    double Scale() const override { return GetParam(); }
    cFXControlUnitBase* Shown(int program)
    {
        cFXControlUnitBase* panel = BuildPanel(FXControlUnitTest::cUnit, eIFXDSPProgType(program));
        mForm->show();
        panel->show();
        Pump();
        QCoreApplication::processEvents();
        return panel;
    }
};

TEST_P(FXPanelGallery, ScaledPanelsAndTheStereoDelayStandOnTheDesign_TheMemoryTestsOnFixedPixels)
{
    const auto design = [](int x, int y, int w, int h) { return cFXGUIIdentity::GetResizedRect(x, y, w, h); };
    auto* gated = static_cast<cGatedVerbControlUnit*>(Shown(14));
    EXPECT_EQ(design(259, 47, 355, 95), gated->GetGraph()->geometry());
    EXPECT_EQ(design(255, 168, 71, 71), gated->GetControls().Rotary(0)->geometry());

    auto* stereo = static_cast<cStereoDelayControlUnit*>(Shown(20));
    const cFXLinkedDelayControls& delays = stereo->GetDelayControls();
    EXPECT_EQ(design(259, 45, 112, 133), delays.mTapButtons[0]->geometry());
    EXPECT_EQ(design(416, 125, 17, 17), delays.mMeters[1]->geometry());
    EXPECT_EQ(design(46, 175, 205, 33), delays.mLibraryScroller->geometry());
    EXPECT_EQ(design(668, 191, 50, 50), delays.mRotaries[9]->geometry());
    for (const QWidget* control : stereo->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (control->isVisibleTo(stereo))
            EXPECT_TRUE(stereo->rect().contains(control->geometry()))
                << control->objectName().toStdString() << " lies off the face";

    cFXControlUnitBase* sdram = Shown(19);
    const auto lamps = sdram->findChildren<cMeterWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(3, lamps.size());
    EXPECT_EQ(QRect(190, 55, 101, 39), lamps[2]->geometry());
}

INSTANTIATE_TEST_SUITE_P(Scales, FXPanelGallery, ::testing::Values(0.66, 1.0, 1.5));
