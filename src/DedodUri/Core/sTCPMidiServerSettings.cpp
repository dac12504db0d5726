/*
 * Reads one flag from the user's INI settings and turns it into the address to listen on. A
 * missing key counts as false, which limits the server to connections from the same machine.
 */
#include "DedodUri/Core/sTCPMidiServerSettings.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QSettings>

sTCPMidiServerSettings sTCPMidiServerSettings::FromUserSettings()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                             QCoreApplication::applicationName());
    sTCPMidiServerSettings result;
    result.mAcceptFromAnywhere = settings.value(QLatin1String(cAcceptFromAnywhereKey), false).toBool();
    return result;
}

QHostAddress sTCPMidiServerSettings::ListenAddress() const
{
    return QHostAddress(mAcceptFromAnywhere ? QHostAddress::AnyIPv4 : QHostAddress::LocalHost);
}
