/*
 * Builds the server's settings from the user's INI file and one environment variable, and turns
 * the accept-from-anywhere switch into the address to listen on.
 */
#include "DedodUri/Core/MIDI/sTCPMidiServerSettings.h"

#include "KVNet/Core/cTrace.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QSettings>

sTCPMidiServerSettings sTCPMidiServerSettings::FromUserSettings()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                             QCoreApplication::applicationName());
    sTCPMidiServerSettings result;
    result.mAcceptFromAnywhere = settings.value(QLatin1String(cAcceptFromAnywhereKey), false).toBool();
    if (qEnvironmentVariableIsSet(cPortVariable))
    {
        bool valid = false;
        const uint port = qEnvironmentVariable(cPortVariable).toUInt(&valid);
        // The text is read as decimal: 65535 is accepted, while 65536, a negative number or an
        // empty value is logged and leaves the default port.
        if (valid && port <= 0xFFFF)
            result.mPort = UWORD(port);
        else
            KV_ERR("%s is not a port number; MIDI over TCP stays on port %u", cPortVariable, unsigned(result.mPort));
    }
    return result;
}

QHostAddress sTCPMidiServerSettings::ListenAddress() const
{
    return QHostAddress(mAcceptFromAnywhere ? QHostAddress::AnyIPv4 : QHostAddress::LocalHost);
}
