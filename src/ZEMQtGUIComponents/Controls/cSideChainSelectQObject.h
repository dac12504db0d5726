#pragma once

// The touch screen's bridge to the selected channel's gate or compressor
// side-chain source: a network object with one parameter, linked both ways to
// the surface channel selector's side-chain parameter. A source chosen here
// reaches the selector; a source the selector reports arrives as a signal.
//
// Threads: SetChannel and LinkToChannelSelector are called on the GUI thread;
// EntrypointMessage runs on the message-pump thread and emits
// NetworkSelectedSource there, so GUI receivers get it queued.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Protocol/ChannelSelectorLiteProtocol.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

#include <QObject>

class cSideChainSelectQObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* cChannelSelectorName = ChannelSelectorLiteProtocol::cName;
    // The selector's side-chain source parameters.
    static constexpr UWORD cGateSideChainSourceMethod = ChannelSelectorLiteProtocol::P_GATE_SIDE_CHAIN_SOURCE;
    static constexpr UWORD cCompressorSideChainSourceMethod =
        ChannelSelectorLiteProtocol::P_COMPRESSOR_SIDE_CHAIN_SOURCE;
    // This object's one parameter: type and number of the source channel.
    static constexpr UWORD cSourceMethod = PARAMETER_BASE;
    static constexpr UWORD cSourceLength = 2;

    cSideChainSelectQObject(QObject* parent, const char* name);
    ~cSideChainSelectQObject() override;

    // Queues a synchronised two-way link to the selector's compressor (true)
    // or gate (false) side-chain source. Call once the surface is discovered.
    void LinkToChannelSelector(bool compressor);
    // Sends the source to this object's own parameter; it comes back through
    // EntrypointMessage, which reports it and passes it on to the selector.
    void SetChannel(sChannelStripKey key);

    void EntrypointMessage(cKVNetMessage& message) override;

signals:
    void NetworkSelectedSource(sChannelStripKey TargetChannelStripKey);
};
