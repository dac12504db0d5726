#pragma once

// What a setting reads as before it was ever written, so a first start
// behaves like a start with that value stored; and the value of the blank
// password, which user profiles use for a user without a password.

#include "KVNet/Core/KVTypes.h"

#include <QString>
#include <QVariant>

QT_BEGIN_NAMESPACE
class QSettings;
QT_END_NAMESPACE

class cSettingsDefaults
{
public:
    cSettingsDefaults() = delete;

    // The default of a key; an invalid QVariant for a key without one (the
    // USB drive, and the touch-screen size, which is computed from the screen).
    static QVariant Default(const QString& key);
    // The stored value, or the default when the key was never written.
    static QVariant Read(const QSettings& settings, const QString& key);

    static QString FerrunConnectedKey(int port);
    static QString FerrunSlotCardIdKey(int port, int slot);

    // The scrambled value of the blank password, computed once from the
    // setting (16 blanks unless set otherwise).
    static ULONG BlankPasswordValue();
    // The same, from the given settings, without caching. A stored text longer
    // than 16 characters is refused with an error trace and 16 blanks are used.
    static ULONG ComputeBlankPasswordValue(const QSettings& settings);

    // The password value the administrator profile is made with, read from
    // the setting each time (the blank password value unless set). A stored
    // text that is not an unsigned 32-bit number is refused with an error
    // trace and the blank password value is used. The value is never traced.
    static ULONG InitialAdminPasswordValue();
    static ULONG ComputeInitialAdminPasswordValue(const QSettings& settings);
};
