#include "TouchScreen/Forms/Delays/DelayUnitsTable.h"

#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"

#include <QCoreApplication>

namespace DelayUnits
{
QString Text(int index)
{
    if (index < 0 || index >= cDelayUnitCount)
        return QString();
    return QCoreApplication::translate(cContext, gDelayUnitsTable[index].mName.toUtf8().constData());
}

bool NeedsTemperature(int index)
{
    if (index < 0 || index >= cDelayUnitCount)
        return false;
    // The time and the count stand alone; the distances need the speed of sound.
    const cKVCCFormat* format = gDelayUnitsTable[index].mFormat;
    return format != gDelayUnitsTable[0].mFormat && format != gDelayUnitsTable[3].mFormat;
}

float TemperatureOfWord(UWORD word)
{
    return float((double(word) - 32768.0) * 0.00390625);
}
} // namespace DelayUnits
