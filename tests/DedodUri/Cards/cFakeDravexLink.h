#pragma once

// A scripted expander link for the device manager: records what the manager
// sends and asks to read, keeps the card settings and local link flags a test
// sets, and feeds replies through ProcessDravexReturnBytes the way the link
// driver does (a header read, then the body).

#include "ZEMCommon/DravexLink.h"
#include "ZEMCommon/cDravexDeviceManager.h"

#include <algorithm>
#include <vector>

class cFakeDravexLink : public iDravexLink
{
public:
    cFakeDravexLink() { std::fill(std::begin(mPadPhantom), std::end(mPadPhantom), UBYTE(0xAA)); }

    void SendDravexMessage(const sDravexMessage& message) override { mSent.push_back(message); }
    void CheckForNewMessage() override { ++mHeaderChecks; }
    void ReadDravexMessage(UBYTE length) override { mReads.push_back(length); }
    void TriggerGetLocalStatus() override { ++mLocalStatusRequests; }
    bool GetLocalLinkFlag(int flag) const override { return flag >= 0 && flag < 5 && mFlags[flag]; }
    void DravexDeviceStatusChanged(UBYTE position) override { mChanged.push_back(position); }
    UBYTE GetMicPreGainCode(UBYTE input) const override { return input < 64 ? mGains[input] : 0; }
    UBYTE GetPadPhantomByte(UBYTE index) const override { return index < 16 ? mPadPhantom[index] : 0; }
    bool GetSRCBypassFlag(UBYTE input) const override { return input < 32 && mSRC[input]; }
    UBYTE GetDigitalOutputRate(UBYTE output) const override { return output < 32 ? mRates[output] : 3; }

    // Runs the exchange without a timer tick until the manager has nothing to
    // do (or limit steps); returns the number of transfers.
    int Drain(cDravexDeviceManager& manager, int limit = 1000)
    {
        int transfers = 0;
        while (transfers < limit && manager.SetupUSBMessageIfRequired(false))
            ++transfers;
        return transfers;
    }
    // One timer tick (20 ms) followed by the exchange.
    void Tick(cDravexDeviceManager& manager, int ticks = 1)
    {
        for (int i = 0; i < ticks; ++i)
        {
            manager.SetupUSBMessageIfRequired(true);
            Drain(manager);
        }
    }
    // Delivers one received message: the header read gives its length, the
    // manager asks for the body, the body read carries it after four bytes.
    void Receive(cDravexDeviceManager& manager, std::vector<UBYTE> message)
    {
        message[0] = UBYTE(message.size() - 1);
        const UBYTE header[4] = {0, 0, 0, message[0]};
        manager.ProcessDravexReturnBytes(header, 4);
        mReads.clear();
        manager.SetupUSBMessageIfRequired(false);
        std::vector<UBYTE> body = {0, 0, 0, 0};
        body.insert(body.end(), message.begin(), message.end());
        manager.ProcessDravexReturnBytes(body.data(), UBYTE(body.size()));
    }
    std::vector<sDravexMessage> SentWith(UBYTE command) const
    {
        std::vector<sDravexMessage> found;
        for (const sDravexMessage& message : mSent)
            if (message.Command() == command)
                found.push_back(message);
        return found;
    }

    std::vector<sDravexMessage> mSent;
    std::vector<UBYTE> mReads;
    std::vector<UBYTE> mChanged;
    int mHeaderChecks = 0;
    int mLocalStatusRequests = 0;
    bool mFlags[5] = {true, true, true, true, false};
    UBYTE mGains[64] = {};
    UBYTE mPadPhantom[16];
    bool mSRC[32] = {};
    UBYTE mRates[32] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
};
