#pragma once

// The touch screen's copy of one MADI Mk2 card's configuration and link
// status. It links itself to the card's object ("Port B MADI Mk2 Status -
// Port %d" behind the unit's prefix): the link status flows from the card,
// the 56-byte configuration both ways. Every edit the form hands it is put
// through the card's routing rules and then sent as one whole configuration;
// every changed value is announced by a signal naming its link, pair or block.
//
// Threads: messages arrive on the pump thread and are re-emitted as signals;
// the object lives on the GUI thread, where they are applied one at a time.
// Getters, setters and sending run on the GUI thread; sending takes the
// dispatch lock.

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"

#include <QObject>

#include <array>

class cPortBPlusMADIMk2UIStatus : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr int cLinks = 8;
    static constexpr int cLinkPairs = 4;
    static constexpr int cBlocks = 4;
    static constexpr int cStatusFlags = 11;
    // eRateMode: "48k" carries two blocks, the two 96k modes one.
    enum eRateMode : UBYTE
    {
        eRate48k = 0,
        eRate96kHiS = 1,
        eRate96kSMux = 2,
        eLastRateMode = 2,
    };
    // The link status flags in the order the card reports them.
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

    cPortBPlusMADIMk2UIStatus(const char* ownName, const char* cardObjectName);
    ~cPortBPlusMADIMk2UIStatus() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    UBYTE GetStatusChannelCount(UBYTE link) const;
    bool GetStatusSymbolError(UBYTE link) const { return StatusFlag(link, eSymbolError); }
    bool GetStatusSignalOK(UBYTE link) const { return StatusFlag(link, eSignalOK); }
    bool GetStatusClockOK(UBYTE link) const { return StatusFlag(link, eClockOK); }
    bool GetStatusStreamLock(UBYTE link) const { return StatusFlag(link, eStreamLock); }
    bool GetStatusStreamOK(UBYTE link) const { return StatusFlag(link, eStreamOK); }
    bool GetStatusParityError(UBYTE link) const { return StatusFlag(link, eParityError); }
    bool GetStatusParityInverted(UBYTE link) const { return StatusFlag(link, eParityInverted); }
    bool GetStatusParityStuckLow(UBYTE link) const { return StatusFlag(link, eParityStuckLow); }
    bool GetStatusParityStuckHigh(UBYTE link) const { return StatusFlag(link, eParityStuckHigh); }
    bool GetStatusValidInverted(UBYTE link) const { return StatusFlag(link, eValidInverted); }
    bool GetStatusActiveInverted(UBYTE link) const { return StatusFlag(link, eActiveInverted); }
    bool GetEnableRedundant(UBYTE pair) const;
    UBYTE GetInputBlockSource(UBYTE block) const;
    UBYTE GetOutputBlockIndex(UBYTE link) const;
    bool GetIgnoreParity(UBYTE link) const { return Ignore(link, eIgnoreParity); }
    bool GetIgnoreValid(UBYTE link) const { return Ignore(link, eIgnoreValid); }
    bool GetIgnoreActive(UBYTE link) const { return Ignore(link, eIgnoreActive); }
    bool GetIgnoreSymbolErrors(UBYTE link) const { return Ignore(link, eIgnoreSymbolErrors); }
    eRateMode GetRateMode(UBYTE link) const;
    bool IsApplyingConfiguration() const { return mApplyingConfiguration; }

    void SetRateMode(UBYTE pair, UBYTE mode);
    void SetEnableRedundant(UBYTE pair, bool enable);
    void SetInputBlockSourceLink(UBYTE block, UBYTE link);
    void SetLinkOutputStartBlock(UBYTE link, UBYTE block);
    void SetIgnoreParity(UBYTE link, bool ignore) { SetIgnore(link, eIgnoreParity, ignore); }
    void SetIgnoreValid(UBYTE link, bool ignore) { SetIgnore(link, eIgnoreValid, ignore); }
    void SetIgnoreActive(UBYTE link, bool ignore) { SetIgnore(link, eIgnoreActive, ignore); }
    void SetIgnoreSymbolErrors(UBYTE link, bool ignore) { SetIgnore(link, eIgnoreSymbolErrors, ignore); }
    void SendConfig();

signals:
    void SetMADIStatusSignal(cKVNetMessage Message);
    void SetConfigSignal(cKVNetMessage Message);
    void StatusChannelCountChanged(UBYTE LinkIndex);
    void StatusSymbolErrorChanged(UBYTE LinkIndex);
    void StatusSignalOKChanged(UBYTE LinkIndex);
    void StatusClockOKChanged(UBYTE LinkIndex);
    void StatusStreamLockChanged(UBYTE LinkIndex);
    void StatusStreamOKChanged(UBYTE LinkIndex);
    void StatusParityErrorChanged(UBYTE LinkIndex);
    void StatusParityInvertedChanged(UBYTE LinkIndex);
    void StatusParityStuckLowChanged(UBYTE LinkIndex);
    void StatusParityStuckHighChanged(UBYTE LinkIndex);
    void StatusValidInvertedChanged(UBYTE LinkIndex);
    void StatusActiveInvertedChanged(UBYTE LinkIndex);
    void EnableRedundantChanged(UBYTE LinkPairIndex);
    void InputBlockSourceLinkChanged(UBYTE InputBlockIndex);
    void OutputStartBlockChanged(UBYTE LinkIndex);
    void IgnoreParityChanged(UBYTE LinkIndex);
    void IgnoreValidChanged(UBYTE LinkIndex);
    void IgnoreActiveChanged(UBYTE LinkIndex);
    void IgnoreSymbolErrorsChanged(UBYTE LinkIndex);
    void RateModeChanged(UBYTE LinkIndex);

public slots:
    void SetMADIStatus(cKVNetMessage Message);
    void SetConfig(cKVNetMessage Message);

private:
    enum eIgnore : int
    {
        eIgnoreParity,
        eIgnoreValid,
        eIgnoreActive,
        eIgnoreSymbolErrors,
        eIgnoreFlags,
    };
    struct sLinkStatus
    {
        std::array<bool, cStatusFlags> mFlags{};
        UBYTE mChannelCount = 0;
    };
    struct sRxConfig
    {
        std::array<bool, eIgnoreFlags> mIgnore{};
        UBYTE mRateMode = eRate48k;
    };

    bool StatusFlag(UBYTE link, int flag) const;
    bool Ignore(UBYTE link, int flag) const;
    void SetIgnore(UBYTE link, int flag, bool ignore);
    void EmitStatusFlagChanged(int flag, UBYTE link);
    void EmitIgnoreChanged(int flag, UBYTE link);
    // Whether the link is known and in rate mode 0; a link above 7 (a
    // source the card sent) is taken as not, with a trace.
    bool IsRate48k(UBYTE link) const;

    void NormalizeRedundancy(UBYTE pair);
    void NormalizeInputRoutingForRedundantChange(UBYTE pair);
    void NormalizeOutputRoutingForRedundantChange(UBYTE pair);
    void NormalizeInputRoutingForRateChange(UBYTE pair);
    void NormalizeOutputRoutingForRateChange(UBYTE pair);

    std::array<sLinkStatus, cLinks> mStatus{};
    std::array<bool, cLinkPairs> mEnableRedundant{};
    std::array<UBYTE, cBlocks> mInputBlockSource{};
    std::array<UBYTE, cLinks> mOutputStartBlock{};
    std::array<sRxConfig, cLinks> mRxConfig{};
    bool mApplyingConfiguration = false;
};
