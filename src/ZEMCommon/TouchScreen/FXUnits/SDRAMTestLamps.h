#pragma once

// What the four memory-test panels share: three message lamps, running,
// passed and failed, lit by the unit's output meters 5, 1 and 3, at fixed
// pixels. The lamps are children of the panel; their drivers children of
// the lamps.

#include <QImage>

class cFXControlUnitBase;
class cFXImages;
class cMeterWidget;
struct sMeterWidgetImages;

namespace SDRAMTestLamps
{
enum eLamp : int
{
    PASSED,
    FAILED,
    RUNNING,
    cNumberOfLamps
};
using tLamp = sMeterWidgetImages* (cFXImages::*)();
struct sImages
{
    QImage (cFXImages::*mBackground)();
    tLamp mLamps[cNumberOfLamps];
};
// The background and the three lamps, in the order passed, failed, running.
void Build(cFXControlUnitBase* panel, const sImages& images, cMeterWidget* (&lamps)[cNumberOfLamps]);
} // namespace SDRAMTestLamps
