// The scaled panels stand on their design rectangles at every screen
// scale (a laptop's, the touch screen's own, a larger one), the stereo
// delay's every control on its face, and no control of the two linked
// delays over a caption their face carries; the memory-test panels keep
// their pixels at every scale. (Every panel in each of its modes is drawn, saved to the
// gallery and read by the panel labels' test, tst_FXPanelLabels.cpp.)

#include "FXControlUnitTestSupport.h"

#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Faders/cInfiniteRotaryWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/DigitalDelaySubTsControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXLinkedDelayControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelFaces.h"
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

// Each caption the face's picture carries stands clear of every control the
// panel shows (its own knob or key beside it too): a control made at its
// pictures' size on a face drawn smaller stands over the caption below it.
TEST_P(FXPanelGallery, TheLinkedDelaysControlsStandClearOfTheCaptionsOnTheirFaces)
{
    const auto design = [](const QRect& r) {
        return cFXGUIIdentity::GetResizedRect(r.x(), r.y(), r.width(), r.height());
    };
    for (int program : {int(IFX_TWO_TAP_DELAY_SUB_TS_PROG), int(IFX_STEREO_DELAY_PROG)})
    {
        cFXControlUnitBase* panel = Shown(program);
        const cFXLinkedDelayControls& delays =
            program == IFX_STEREO_DELAY_PROG ? static_cast<cStereoDelayControlUnit*>(panel)->GetDelayControls()
                                             : static_cast<cDigitalDelaySubTsControlUnit*>(panel)->GetDelayControls();
        const auto& face = program == IFX_STEREO_DELAY_PROG ? FXPanelFaces::cStereoDelay : FXPanelFaces::cLinkedDelay;
        // The endless rotaries on their design places, as the knobs beside
        // them are.
        for (int side = 0; side < cFXLinkedDelayControls::cNumberOfSides; ++side)
            EXPECT_EQ(design(face[FXPanelFaces::cLinkedDelayEndless + side].Rect()), delays.mEndless[side]->geometry())
                << "program " << program << " side " << side;
        for (const FXPanelFaces::sControl& control : face)
        {
            if (control.mLabel[0] == '\0')
                continue;
            const QRect caption = design(FXPanelFaces::LabelRect(control));
            for (const QWidget* widget : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (widget->isVisibleTo(panel) && widget->geometry().intersects(caption))
                    ADD_FAILURE() << "program " << program << ": " << widget->metaObject()->className() << " "
                                  << widget->objectName().toStdString() << " at " << widget->geometry().topLeft().x()
                                  << "," << widget->geometry().topLeft().y() << " " << widget->width() << "x"
                                  << widget->height() << " covers the caption \"" << control.mLabel << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, FXPanelGallery, ::testing::Values(0.66, 1.0, 1.5));
