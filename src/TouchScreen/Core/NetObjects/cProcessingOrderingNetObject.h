#pragma once

// "Processing Ordering NetObject": the processing form's order of the
// parametric EQ and the compressor. The form links P_CHANNEL_ORDER both ways
// with the selected input channel's ordering select (and moves that link as
// the selection moves) and P_GLOBAL_ORDER one way to every input channel's
// select, so one call orders every channel.
//
// Threads: the channel's order arrives on the message pump and leaves as
// PEQCompOrderingChanged (connected queued or automatic); the setters run
// on the GUI thread and take the dispatch lock.

#include "KVNet/Core/cNetObject.h"

#include <QObject>

#include <atomic>

class cProcessingOrderingNetObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr char cObjectName[] = "Processing Ordering NetObject";
    static constexpr UWORD cNumberOfParameters = 2;
    // The selected channel's order, bool byte: true puts the EQ first.
    static constexpr UWORD P_CHANNEL_ORDER = PARAMETER_BASE;
    // Every input channel's order.
    static constexpr UWORD P_GLOBAL_ORDER = PARAMETER_BASE + 1;

    explicit cProcessingOrderingNetObject(QObject* parent = nullptr);
    ~cProcessingOrderingNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // False until the first call or message.
    bool IsPEQBeforeCompressor() const { return mPEQComp; }
    // Sends the selected channel's order; emits nothing.
    void SetChannelPEQComp(bool PEQComp);
    // Keeps the order and tells the form; sends nothing.
    void StoreChannelPEQComp(bool PEQComp);
    // Orders every input channel.
    void SetGlobalPEQComp(bool PEQComp);

signals:
    void PEQCompOrderingChanged(bool PEQComp);

private:
    std::atomic<bool> mPEQComp{false};
};
