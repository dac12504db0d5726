/*
 * Stands in for the preamp hardware in tests: the inputs it owns call its setters, and the setters
 * turn the calls into lines of mLog, in call order, which a test compares or clears.
 */
#pragma once

// A preamp driver without hardware: one real cAnalogueInput per socket, and a
// log of every hardware write ("gain 0 6912", "pad 0 1", "mute 0", ...).

#include "ZEMCommon/cAnalogueInput.h"
#include "ZEMCommon/cAnalogueInputDriverBase.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class cRecordingAnalogueInputDriver : public cAnalogueInputDriverBase
{
public:
    // The objects are named "<prefix>, Number 01" and on.
    cRecordingAnalogueInputDriver(cNonVolatileStorageManager& storage, const char* prefix, int sockets)
        : cAnalogueInputDriverBase(nullptr)
    {
        for (int socket = 0; socket < sockets; ++socket)
        {
            char name[64];
            // Sockets count from 0 but names from 1, so socket 0 is "Number 01".
            std::snprintf(name, sizeof name, "%s, Number %02d", prefix, socket + 1);
            mInputs.emplace_back(new cAnalogueInput(storage, this, UBYTE(socket), name));
        }
    }
    // Destroys the inputs while the driver they point to, with its log, is still whole.
    ~cRecordingAnalogueInputDriver() override { mInputs.clear(); }

    bool USBSetup() override { return false; }
    void SetGain(UBYTE socket, GAIN gain) override { Log("gain", socket, gain); }
    void SetPad(UBYTE socket, UBYTE pad) override { Log("pad", socket, pad); }
    void SetPhPwr(UBYTE socket, UBYTE phantom) override { Log("phantom", socket, phantom); }
    void MuteInput(UBYTE socket) override { Log("mute", socket); }
    void UnMuteInput(UBYTE socket) override { Log("unmute", socket); }
    void SetHardwareOffline(bool offline) override
    {
        for (auto& input : mInputs)
            input->SetOffline(offline);
    }
    // The driver keeps ownership; an unknown socket gives null.
    cAnalogueInput* GetAnalogueInput(UBYTE socket) const override
    {
        return socket < mInputs.size() ? mInputs[socket].get() : nullptr;
    }

    std::vector<std::string> mLog;

private:
    // Mutes have no value, and "unmute" contains "mute" too, so both print only the socket. A
    // negative gain still prints: -256 gives "gain 0 -256".
    void Log(const char* what, int socket, int value = -1)
    {
        char line[48];
        if (value < 0 && std::string(what).find("mute") != std::string::npos)
            std::snprintf(line, sizeof line, "%s %d", what, socket);
        else
            std::snprintf(line, sizeof line, "%s %d %d", what, socket, value);
        mLog.push_back(line);
    }

    std::vector<std::unique_ptr<cAnalogueInput>> mInputs;
};
