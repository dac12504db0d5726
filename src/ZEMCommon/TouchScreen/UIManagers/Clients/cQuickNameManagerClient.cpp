/*
 * Keeps one flat table of names, fifteen to a type, in step with the server's parameters. A
 * parameter message is decoded in EntrypointMessage, passed on by PrivateQuickNameSet through the
 * event queue and stored by NewQuickNameSet. A user's edit goes the other way: SetQuickNameAtIndex
 * stores and announces it, then sends it. Both paths stop at a name equal to the held one, so an
 * unchanged echo ends there.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cQuickNameManagerClient.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"

#include <vector>

cQuickNameManagerClient::cQuickNameManagerClient(const char* surfacePrefix)
    : cServerClient(cObjectName, QuickNameProtocol::cNumberOfParameters,
                    UnitObjectName::Join(surfacePrefix, QuickNameProtocol::cObjectName))
{
    // A queued connection copies its arguments by registered type; without these two registrations
    // Qt would drop the call at run time with a warning.
    qRegisterMetaType<eQuickNameType>("eQuickNameType");
    qRegisterMetaType<UBYTE>("UBYTE");
    connect(this, &cQuickNameManagerClient::PrivateQuickNameSet, this, &cQuickNameManagerClient::NewQuickNameSet,
            Qt::QueuedConnection);
    // The links come after the connection, since a name emitted with no receiver connected would
    // be lost.
    CreateAssignments();
}

cQuickNameManagerClient::~cQuickNameManagerClient()
{
    Unregister();
}

void cQuickNameManagerClient::CreateAssignments()
{
    LinkServerParameters(QuickNameProtocol::cNumberOfParameters);
}

bool cQuickNameManagerClient::IsKnownEntry(eQuickNameType type, UBYTE index)
{
    // Index 15 of type 0 would compute entry 15, which is index 0 of type 1, so the index is
    // checked by itself and not through the sum.
    if (index >= cNamesPerType)
    {
        KV_ERR("Invalid quick name index: %d", int(index));
        return false;
    }
    if (ULONG(type) >= ULONG(QuickNameProtocol::cNumberOfTypes))
    {
        KV_ERR("Invalid quick name type: %u", unsigned(type));
        return false;
    }
    return true;
}

QStringList cQuickNameManagerClient::GetQuickNames(eQuickNameType type) const
{
    QStringList names;
    if (ULONG(type) >= ULONG(QuickNameProtocol::cNumberOfTypes))
    {
        KV_ERR("Invalid quick name type: %u", unsigned(type));
        return names;
    }
    for (int index = 0; index < cNamesPerType; ++index)
        names << mNames[std::size_t(type * cNamesPerType + ULONG(index))];
    return names;
}

void cQuickNameManagerClient::SetQuickNameAtIndex(eQuickNameType type, const QString& name, UBYTE index)
{
    if (!IsKnownEntry(type, index))
        return;
    QString& held = mNames[std::size_t(type * cNamesPerType + index)];
    if (held == name)
        return;
    // Tested before the table is written, so a dropped edit leaves the old name showing.
    if (!IsServerFound())
    {
        KV_ERR("Quick name %d not sent: the quick name manager is not found", int(index));
        return;
    }
    held = name;
    Q_EMIT QuickNamesChanged(type);
    // Type, index, then at most 8 bytes of the name and its NUL, always 11 bytes.
    std::vector<UBYTE> payload(2 + QuickNameProtocol::cInformedLength, 0);
    payload[0] = UBYTE(type);
    payload[1] = index;
    const QByteArray wire = cUINameColourManager::WireName(name);
    // The vector starts zeroed, so a 3-byte name fills bytes 2 to 4 and bytes 5 to 10 stay NUL.
    std::copy(wire.constBegin(), wire.constBegin() + qMin(wire.size(), QuickNameProtocol::cInformedNameBytes),
              payload.begin() + 2);
    SendToServer(QuickNameProtocol::M_SET_QUICK_NAME, payload, "Quick name not sent");
}

void cQuickNameManagerClient::NewQuickNameSet(eQuickNameType type, UBYTE index, QString name)
{
    if (!IsKnownEntry(type, index))
        return;
    QString& held = mNames[std::size_t(type * cNamesPerType + index)];
    if (held == name)
        return;
    held = name;
    Q_EMIT QuickNamesChanged(type);
}

void cQuickNameManagerClient::EntrypointMessage(cKVNetMessage& message)
{
    // Parameters run through the types in order: number 17 is type 1, index 2.
    const int parameter = int(message.mMethod) - PARAMETER_BASE;
    if (parameter < 0 || parameter >= QuickNameProtocol::cNumberOfParameters)
    {
        cServerClient::EntrypointMessage(message);
        return;
    }
    cKVNetReader in(message);
    const char* text = in.String();
    if (!in.Complete("Quick name"))
        return;
    // fromUtf8 makes its own copy of the text, so the queued call does not depend on the message
    // buffer.
    Q_EMIT PrivateQuickNameSet(eQuickNameType(parameter / cNamesPerType), UBYTE(parameter % cNamesPerType),
                               QString::fromUtf8(text));
}
