/*
 * Carries custom meter layouts between the GUI and the surface's manager. An outgoing layout is
 * checked, written into one message and sent without touching the stored copy. An incoming one is
 * parsed on the message pump and passes through a queued private signal to NewCustomMeteringSet,
 * the only writer of the stored layouts, which then announces it.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cCustomMeteringManagerClient.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <vector>

cCustomMeteringManagerClient::cCustomMeteringManagerClient(const char* surfacePrefix)
    : cServerClient(cObjectName, CustomMeteringProtocol::cNumberOfParameters,
                    UnitObjectName::Join(surfacePrefix, CustomMeteringProtocol::cObjectName))
{
    // A queued connection copies its arguments into an event, which Qt can do only for types
    // registered under the names the signal uses.
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<tLayout>("QList<QList<sChannelStripKey> >");
    connect(this, &cCustomMeteringManagerClient::PrivateCustomMeteringSet, this,
            &cCustomMeteringManagerClient::NewCustomMeteringSet, Qt::QueuedConnection);
    // Linked last, so that a layout arriving at once finds its queued connection in place.
    CreateAssignments();
}

cCustomMeteringManagerClient::~cCustomMeteringManagerClient()
{
    // Done here, while mLayouts and this class's EntrypointMessage still exist; a base destructor
    // would run too late for that.
    Unregister();
}

void cCustomMeteringManagerClient::CreateAssignments()
{
    LinkServerParameters(CustomMeteringProtocol::cNumberOfParameters);
}

cCustomMeteringManagerClient::tLayout cCustomMeteringManagerClient::GetLayout(UBYTE index) const
{
    return index < cLayouts ? mLayouts[index] : tLayout();
}

void cCustomMeteringManagerClient::SetCustomMetering(QList<QList<sChannelStripKey>> strips, UBYTE index)
{
    if (index >= cLayouts)
    {
        KV_ERR("Invalid Custom Metering index: %d", int(index));
        return;
    }
    // Checked before the length is computed and the buffer allocated, so a refused layout costs
    // nothing.
    if (!CustomMeteringProtocol::LayoutFits(strips))
    {
        KV_ERR("Custom Metering layout %d of %d rows does not fit one message - refused", int(index),
               int(strips.size()));
        return;
    }
    // The writer fills a fixed buffer, so LayoutLength must count exactly the bytes WriteLayout
    // produces.
    std::vector<UBYTE> payload(std::size_t(CustomMeteringProtocol::LayoutLength(strips)));
    cKVNetWriter out(payload.data(), int(payload.size()));
    CustomMeteringProtocol::WriteLayout(out, strips);
    // The method number carries the index: layout 2 goes out as M_SET_LAYOUT + 2, and the payload
    // holds rows only.
    SendToServer(UWORD(CustomMeteringProtocol::M_SET_LAYOUT + index), payload,
                 "Custom Metering layout not sent: the custom metering manager is not found");
}

void cCustomMeteringManagerClient::NewCustomMeteringSet(QList<QList<sChannelStripKey>> strips, UBYTE index)
{
    // EntrypointMessage passes only valid indexes, but this is a public slot and can be called
    // directly.
    if (index >= cLayouts)
    {
        KV_ERR("Invalid Custom Metering index: %d", int(index));
        return;
    }
    mLayouts[index] = strips;
    Q_EMIT CustomMeteringChanged(strips, index);
}

void cCustomMeteringManagerClient::EntrypointMessage(cKVNetMessage& message)
{
    // PARAMETER_BASE + 3 gives index 3; a method below the base gives a negative index and goes to
    // the base class.
    const int index = int(message.mMethod) - PARAMETER_BASE;
    if (index < 0 || index >= cLayouts)
    {
        cServerClient::EntrypointMessage(message);
        return;
    }
    cKVNetReader in(message);
    tLayout layout;
    if (!CustomMeteringProtocol::ReadLayout(in, layout))
    {
        KV_ERR("Custom Metering layout %d: a message of %d bytes is not a whole layout - refused", index,
               int(message.mLength));
        return;
    }
    // Not stored here: mLayouts has no lock and belongs to the GUI thread.
    Q_EMIT PrivateCustomMeteringSet(layout, UBYTE(index));
}
