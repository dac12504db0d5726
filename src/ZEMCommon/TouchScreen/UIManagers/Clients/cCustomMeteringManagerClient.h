#pragma once

// The user interface's copy of the surface's four custom meter layouts
// (rows of channel strips on the metering screens): it mirrors the surface's
// custom metering manager through synced links and sends the user's layouts
// there. A layout sent changes nothing here until the server's echo brings
// it back.
//
// Layouts sent before the server is found, and layouts one message cannot
// carry (more than 255 rows or strips in a row), are refused with a trace;
// an incoming message that is not a whole layout is refused too.
//
// Threads: layouts are read on the message pump and handed to the GUI thread
// by a queued signal; they are stored and read on the GUI thread only.

#include "Surface/Protocol/UserFilesProtocol.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cServerClient.h"

#include <QList>
#include <QObject>

#include <array>

class cCustomMeteringManagerClient : public QObject, public cServerClient
{
    Q_OBJECT
public:
    static constexpr char cObjectName[] = "Custom Metering Manager Client Name";
    static constexpr int cLayouts = CustomMeteringProtocol::cLayouts;

    using tLayout = QList<QList<sChannelStripKey>>;

    // surfacePrefix: the surface's name prefix (empty in this process).
    explicit cCustomMeteringManagerClient(const char* surfacePrefix = "");
    ~cCustomMeteringManagerClient() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // Empty for an index above 3.
    tLayout GetLayout(UBYTE CustomViewIndex) const;

public Q_SLOTS:
    void SetCustomMetering(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex);
    void NewCustomMeteringSet(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex);

Q_SIGNALS:
    void CustomMeteringChanged(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex);
    void PrivateCustomMeteringSet(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex);

private:
    void CreateAssignments();

    std::array<tLayout, cLayouts> mLayouts;
};
