#pragma once

// A MADI card's receive status and receive configuration, one parameter per
// value: the card's set-up object ("MADI Set-up Option Card, %02d") sends
// its whole status report (25 bytes) and its whole receive configuration of
// both links (10 bytes); this object republishes each value on a parameter
// of its own, so that plain widget drivers show them, and sends the whole
// configuration back whenever one of its receive values is changed.
//
// Threads: everything runs on the pump thread under the dispatch lock; the
// form creates and deletes the object under that lock.

#include "KVNet/Core/cNetObject.h"

#include <array>

class cMADIOptionCardStatusNetObject : public cNetObject
{
public:
    // The form's object of a port (port number plus one); local, no prefix.
    static constexpr char cNameFormat[] = "MADI Option Card Status Net Object, Port %d";
    static constexpr UWORD cNumberOfParameters = 36;
    static constexpr int cLinks = 2;
    static constexpr int cStatusFlags = 11;
    static constexpr int cRxFlags = 4;
    static constexpr int cReportLength = 1 + cLinks * (1 + cStatusFlags);
    static constexpr int cRxConfigLength = cLinks * (cRxFlags + 1);
    // Parameters: the report in, the configuration both ways, then per value
    // of link L (0 or 1).
    static constexpr UWORD P_STATUS_REPORT = PARAMETER_BASE;
    static constexpr UWORD P_RX_CONFIG = PARAMETER_BASE + 1;
    static constexpr UWORD P_IGNORE_PARITY = PARAMETER_BASE + 2;
    static constexpr UWORD P_IGNORE_VALID = PARAMETER_BASE + 4;
    static constexpr UWORD P_IGNORE_ACTIVE = PARAMETER_BASE + 6;
    static constexpr UWORD P_IGNORE_SYMBOL_ERRORS = PARAMETER_BASE + 8;
    static constexpr UWORD P_RATE_MODE = PARAMETER_BASE + 10;
    static constexpr UWORD P_CHANNEL_COUNT = PARAMETER_BASE + 12;
    // Status flag i of link L: P_FIRST_STATUS_FLAG + 2i + L.
    static constexpr UWORD P_FIRST_STATUS_FLAG = PARAMETER_BASE + 14;
    static constexpr UWORD P_LAST = PARAMETER_BASE + cNumberOfParameters - 1;
    // The flags in report order.
    enum eStatusFlag : int
    {
        eSymbolError,
        eSignalOK,
        eClockOK,
        eStreamLock,
        eStreamOK,
        eParityError,
        eParityInverted,
        eParityStuckLow,
        eParityStuckHigh,
        eValidInverted,
        eActiveInverted,
    };

    static constexpr UWORD StatusFlagMethod(int flag, int link) { return UWORD(P_FIRST_STATUS_FLAG + 2 * flag + link); }

    cMADIOptionCardStatusNetObject(const char* name, const char* setupObjectName);
    ~cMADIOptionCardStatusNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Queues the two links with the set-up object (the constructor does).
    void CreateAssignments(const char* setupObjectName);
    void PackAndSendRXConfigMessage();

    bool GetStatusFlag(int link, int flag) const { return mStatus[size_t(link)].mFlags[size_t(flag)]; }
    UBYTE GetChannelCount(int link) const { return mStatus[size_t(link)].mChannelCount; }
    bool GetRxFlag(int link, int flag) const { return mRxConfig[size_t(link)].mFlags[size_t(flag)]; }
    int GetRateMode(int link) const { return mRxConfig[size_t(link)].mRateMode; }

private:
    struct sRxConfig
    {
        std::array<bool, cRxFlags> mFlags{};
        int mRateMode = 0;
    };
    struct sStatus
    {
        std::array<bool, cStatusFlags> mFlags{};
        UBYTE mChannelCount = 0;
    };

    void ApplyReport(const cKVNetMessage& message);
    void ApplyRxConfig(const cKVNetMessage& message);
    void ApplyValue(const cKVNetMessage& message);
    // The current value of a per-value method, and whether it is a word.
    UWORD ValueOf(UWORD method, bool& word) const;

    std::array<sRxConfig, cLinks> mRxConfig{};
    std::array<sStatus, cLinks> mStatus{};
};
