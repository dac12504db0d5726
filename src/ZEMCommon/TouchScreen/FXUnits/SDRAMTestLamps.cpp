/*
 * Creates the three lamps of a memory-test panel as one-step meters and links each to a meter of
 * the effect unit. Build works in two passes: the first creates the widgets and fills the caller's
 * array, the second gives each lamp its range, images, meter link and position. The constants here
 * serve whichever panel calls; the images come from the caller.
 */
#include "ZEMCommon/TouchScreen/FXUnits/SDRAMTestLamps.h"

#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/cFXTapUtility.h"

namespace SDRAMTestLamps
{
namespace
{
// A lamp is on from -6 dB, at once, without ballistics.
const GAIN cThreshold[1] = {cFXTapUtility::GetGlobalTapMeterOnThreshold()};
constexpr GAIN cBottom = -12288;
constexpr GAIN cTop = 0;
constexpr GAIN cScaleOffset = 4608;
// Both steps exceed the whole range of 12288 from bottom to top, so one step takes a lamp fully on
// or off.
constexpr GAIN cAttack = 32767;
constexpr GAIN cDecay = -32767;
constexpr QSize cLampSize(101, 39);

struct sLamp
{
    const char* mName;
    int mMeterType;
    QPoint mPosition;
};
// Indexed by eLamp, not by place on the panel: running stands highest (y 55), then passed (96),
// then failed (135).
const sLamp cLamps[cNumberOfLamps] = {
    {"%s FXUnit %d Passed Meter", 36, {190, 96}},
    {"%s FXUnit %d Failed Meter", 38, {190, 135}},
    {"%s FXUnit %d Runing Meter", 40, {190, 55}},
};
} // namespace

void Build(cFXControlUnitBase* panel, const sImages& images, cMeterWidget* (&lamps)[cNumberOfLamps])
{
    cFXImages* catalogue = panel->Context().mImages;
    // Without an image catalogue the panel gets no background and the lamps are initialised with
    // null images, but they are still created and linked.
    if (catalogue != nullptr)
        panel->CreateBackgroundPixmap((catalogue->*images.mBackground)());
    for (int lamp = 0; lamp < cNumberOfLamps; ++lamp)
    {
        auto* meter = new cMeterWidget(panel);
        meter->setFixedSize(cLampSize);
        meter->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed, QSizePolicy::DefaultType));
        meter->SetStepped(1, cThreshold, cBasicMeterWidget::eAlignment(0));
        lamps[lamp] = meter;
    }
    for (int lamp = 0; lamp < cNumberOfLamps; ++lamp)
    {
        cMeterWidget* meter = lamps[lamp];
        meter->Init(cBottom, cTop, cMeterWidget::METER_STYLE_DEFAULT,
                    catalogue != nullptr ? (catalogue->*images.mLamps[lamp])() : nullptr, cScaleOffset);
        const std::string name = FXControlUnitParts::UnitName(cLamps[lamp].mName, panel);
        FXControlUnitParts::LinkMeter(panel, meter, name.c_str(), eMeterType(cLamps[lamp].mMeterType))
            ->SetAttackAndDecayStep(cAttack, cDecay);
        meter->move(cLamps[lamp].mPosition);
    }
}
} // namespace SDRAMTestLamps
