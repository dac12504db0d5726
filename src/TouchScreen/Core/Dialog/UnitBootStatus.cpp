/*
 * Turns a numeric boot status into display text by indexing a table of marked strings and
 * translating the chosen one at the time of the call, with separate branches for the values
 * outside the table.
 */
#include "TouchScreen/Core/Dialog/UnitBootStatus.h"

#include "KVNet/Core/cTrace.h"

#include <QCoreApplication>

namespace
{
// The position is the status value, so 0 gives "Hardware okay" and 14 the USB text; inserting or
// reordering entries shifts the meaning of those after it. QT_TRANSLATE_NOOP only marks the
// strings for extraction, under the context the lookup must repeat.
const char* const cBootStatusTexts[] = {
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Hardware okay"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to connect to DSP board"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to connect to left motor faders"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to connect to middle motor faders"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to connect to right motor faders"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to connect to surface processing board"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to connect to surface audio board"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to program Mixer FPGA"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to program GigaVOQ FPGA"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to program Dravex FPGA"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to program audio slave FPGA"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to program DSP FX FPGA"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to program routing FPGA"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Failed to program DSPs"),
    QT_TRANSLATE_NOOP("cUnconnectedRootForm", "USB audio link failure"),
};
constexpr int cNumberOfBootStatusTexts = int(sizeof(cBootStatusTexts) / sizeof(cBootStatusTexts[0]));
} // namespace

QString UnitBootStatusText(int status)
{
    // Both bounds matter because status is a plain int: a negative value or 15 would index outside
    // the table.
    if (status >= 0 && status < cNumberOfBootStatusTexts)
        return QCoreApplication::translate("cUnconnectedRootForm", cBootStatusTexts[status]);
    // 16 lies past the table's end, leaving 15 without a text.
    if (status == eHardwareStateUnknown)
        return QCoreApplication::translate("cUnconnectedRootForm", "Hardware state unknown");
    KV_ERR("Unhandled boot failure");
    return QCoreApplication::translate("cUnconnectedRootForm", "Unhandled boot failure");
}
