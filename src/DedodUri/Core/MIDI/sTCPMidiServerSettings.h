#pragma once

// Where the MIDI-over-TCP server listens. MIDI from a client reaches mutes,
// scenes, phantom power and pads, so by default only this machine may
// connect (loopback); a setting, off by default, opens the port to every
// IPv4 address.

#include "KVNet/Core/KVTypes.h"

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QHostAddress;
QT_END_NAMESPACE

struct sTCPMidiServerSettings
{
    static constexpr UWORD cDefaultPort = 51325;
    // The settings key that lets clients connect from other machines (false unless set).
    static constexpr const char* cAcceptFromAnywhereKey = "MIDI/AcceptTCPClientsFromAnywhere";
    // An environment variable that moves the port (0: any free one), so that
    // programs started side by side, test programs among them, do not clash.
    static constexpr const char* cPortVariable = "VANTOR_TCP_MIDI_PORT";

    // 0 lets the system choose a free port.
    UWORD mPort = cDefaultPort;
    bool mAcceptFromAnywhere = false;

    // The program's settings: the default port (or the one the environment
    // names), other machines only when the setting says so.
    static sTCPMidiServerSettings FromUserSettings();
    // Loopback, or any IPv4 address when clients from anywhere are accepted.
    QHostAddress ListenAddress() const;
};
