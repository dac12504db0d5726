/*
 * Reads option card ids from the application's settings, which hold one list per unit. A port
 * picks the list and is then counted from that unit's first port; each entry is parsed as
 * hexadecimal.
 */
#include "ZEMCommon/OptionCardSettings.h"

#include "Common/Qt/SettingsKeys.h"
#include "Common/Qt/cSettingsDefaults.h"

#include <QSettings>
#include <QStringList>

namespace
{
QStringList OptionCardSettingsList(UBYTE firstPort)
{
    const QSettings settings;
    const char* key = firstPort < OptionCardSettings::cFirstSurfacePort ? gSettingsKeyTarvexOptionCards
                                                                        : gSettingsKeySurfaceOptionCards;
    return cSettingsDefaults::Read(settings, QLatin1String(key)).toStringList();
}

UBYTE OptionCardSettingsParse(const QString& text)
{
    bool ok = false;
    const uint id = text.trimmed().toUInt(&ok, 16);
    // "1F" gives 31; "100" does not fit a byte and gives 0, the same as text that is no number.
    return ok && id <= 0xFF ? UBYTE(id) : 0;
}
} // namespace

UBYTE OptionCardSettings::ReadCardId(UBYTE port)
{
    const UBYTE first = port < cFirstSurfacePort ? 0 : cFirstSurfacePort;
    const QStringList list = OptionCardSettingsList(first);
    // Port 4 is entry 1 of the surface list.
    const int index = port - first;
    return index < list.size() ? OptionCardSettingsParse(list.at(index)) : 0;
}

std::vector<UBYTE> OptionCardSettings::ReadCardIds(UBYTE firstPort, int count)
{
    // The first port alone picks the list, so a range must stay within one unit.
    const QStringList list = OptionCardSettingsList(firstPort);
    std::vector<UBYTE> ids(std::size_t(count > 0 ? count : 0), 0);
    for (int i = 0; i < count && i < list.size(); ++i)
        ids[std::size_t(i)] = OptionCardSettingsParse(list.at(i));
    return ids;
}
