/*
 * Supplies the value a setting reads as while its key is absent, and derives two password values
 * from settings. Read passes the result of Default to QSettings as the fallback, so a stored value
 * wins over it. The password methods build on that: the administrator value falls back to the
 * blank password value, which in turn falls back to the built-in blanks.
 */
#include "Common/Qt/cSettingsDefaults.h"

#include "Common/Qt/SettingsKeys.h"
#include "Common/Qt/cEncryption.h"
#include "KVNet/Core/cTrace.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

namespace
{
constexpr const char cSettingsBlankPassword[] = "                "; // 16 blanks
constexpr int cSettingsTarvexIDDefault = 3;
constexpr int cSettingsConsoleIDDefault = 8;
} // namespace

QVariant cSettingsDefaults::Default(const QString& key)
{
    if (key == QLatin1String(gSettingsKeyTarvexID))
        return cSettingsTarvexIDDefault;
    if (key == QLatin1String(gSettingsKeyConsoleID))
        return cSettingsConsoleIDDefault;
    if (key == QLatin1String(gSettingsKeyMainWindowGeometry) ||
        key == QLatin1String(gSettingsKeyWindowedTouchscreenGeometry))
        return QByteArray();
    if (key == QLatin1String(gSettingsKeyTarvexOptionCards))
        return QStringList{"0", "0", "0"};
    if (key == QLatin1String(gSettingsKeySurfaceOptionCards))
        return QStringList{"0", "0"};
    if (key == QLatin1String(gSettingsKeySelectedBankIndex))
        return -1;
    if (key == QLatin1String(gSettingsKeySelectedBankVisible) || key == QLatin1String(gSettingsKeyWindowedTouchscreen))
        return false;
    if (key == QLatin1String(gSettingsKeyShowInitialSetup))
        return true;
    if (key == QLatin1String(gSettingsKeyLastConnectedUnit))
        return QStringLiteral("Custom");
    if (key == QLatin1String(gSettingsKeyBlankPassword))
        return QString::fromLatin1(cSettingsBlankPassword);

    // Numbered keys are matched by shape, since port and slot vary: "Ferrun 12/Slot 3 CardId"
    // gives 0, while "Ferrun 12" alone matches neither pattern and gets the invalid QVariant.
    static const QRegularExpression ferrunConnected(QStringLiteral("^Ferrun \\d+ Connected$"));
    static const QRegularExpression ferrunCard(QStringLiteral("^Ferrun \\d+/Slot \\d+ CardId$"));
    if (ferrunConnected.match(key).hasMatch())
        return false;
    if (ferrunCard.match(key).hasMatch())
        return 0u;
    return QVariant();
}

QVariant cSettingsDefaults::Read(const QSettings& settings, const QString& key)
{
    return settings.value(key, Default(key));
}

QString cSettingsDefaults::FerrunConnectedKey(int port)
{
    return QString::fromLatin1(gSettingsKeyFerrunConnected).arg(port);
}

QString cSettingsDefaults::FerrunSlotCardIdKey(int port, int slot)
{
    // The first arg fills the lowest-numbered place marker and the second the next, so port must
    // come before slot.
    return QString::fromLatin1(gSettingsKeyFerrunSlotCardId).arg(port).arg(slot);
}

ULONG cSettingsDefaults::ComputeBlankPasswordValue(const QSettings& settings)
{
    const QByteArray text = Read(settings, QLatin1String(gSettingsKeyBlankPassword)).toString().toLocal8Bit();
    ULONG value = 0;
    if (cEncryption::EncryptPaddedPassword(text.constData(), static_cast<std::size_t>(text.size()), value))
        return value;
    KV_ERR("The setting %s is not a usable password; the built-in blank password is used", gSettingsKeyBlankPassword);
    // Encrypts the constant rather than the setting, so a refused text still yields a usable
    // value.
    return cEncryption::EncryptPassword(cSettingsBlankPassword);
}

ULONG cSettingsDefaults::BlankPasswordValue()
{
    // Computed at the first call and kept, so a setting changed later has no effect here until the
    // program restarts.
    static const ULONG value = ComputeBlankPasswordValue(QSettings());
    return value;
}

ULONG cSettingsDefaults::ComputeInitialAdminPasswordValue(const QSettings& settings)
{
    // Read without a default, so that a key never written falls back silently while an unusable
    // text is traced.
    const QVariant stored = settings.value(QLatin1String(gSettingsKeyInitialAdminPasswordValue));
    if (!stored.isValid())
        return ComputeBlankPasswordValue(settings);
    bool ok = false;
    const qulonglong value = stored.toString().trimmed().toULongLong(&ok);
    // Parsed as 64 bits and then range-checked: 4294967295 is accepted, but 4294967296 is refused
    // instead of being cut to 0 by the cast.
    if (ok && value <= 0xFFFFFFFFull)
        return static_cast<ULONG>(value);
    KV_ERR("The setting %s is not a password value; the blank password value is used",
           gSettingsKeyInitialAdminPasswordValue);
    return ComputeBlankPasswordValue(settings);
}

ULONG cSettingsDefaults::InitialAdminPasswordValue()
{
    return ComputeInitialAdminPasswordValue(QSettings());
}
