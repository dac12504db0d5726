/*
 * Keeps a screen linked to its surface manager and passes the South view list between them as one
 * message. Link subscribes this object to the manager that ManagerPath names; a list reaching
 * EntrypointMessage is stored under mMutex and announced by signal, to be fetched with
 * GetConfigMessage and decoded with ReadViewList. The other way, SendConfigMessage encodes the
 * records with WriteViewList and informs the subscribers. Both directions share the method
 * P_VIEW_LIST and one layout, so writer and reader must change together.
 */
#include "TouchScreen/Forms/South/cSouthConfigClient.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "Surface/Protocol/SouthAreaProtocol.h"
#include "TouchScreen/Forms/South/cSouthConfigBase.h"

#include <QMutexLocker>

cSouthConfigClient::cSouthConfigClient(const char* name, eTouchScreenType type, const std::string& surfacePrefix,
                                       QObject* parent)
    : QObject(parent)
    , cNetObject(name, 1, false, false)
    , mType(type)
    , mSurfacePrefix(surfacePrefix)
{
}

cSouthConfigClient::~cSouthConfigClient()
{
    // Unregistering happens in the destructor body, under the dispatch lock, while the mutex and
    // the stored message still exist: EntrypointMessage uses both.
    cSyscallPollLocker lock;
    Unregister();
}

std::string cSouthConfigClient::ManagerPath() const
{
    switch (mType)
    {
    case TOUCH_SCREEN_TYPE_PROCESSING:
    case TOUCH_SCREEN_TYPE_UNIFIED:
        return mSurfacePrefix + SouthAreaProtocol::cProcessingManagerName;
    case TOUCH_SCREEN_TYPE_SETTINGS:
        return mSurfacePrefix + SouthAreaProtocol::cSettingsManagerName;
    case TOUCH_SCREEN_TYPE_EXTERNAL:
        break;
    }
    return std::string();
}

void cSouthConfigClient::Link()
{
    const std::string manager = ManagerPath();
    ParameterLink::Make(
        {{ParameterLink::AtMethod(manager, SouthAreaProtocol::P_VIEW_LIST),
          ParameterLink::AtMethod(GetName(), SouthAreaProtocol::P_VIEW_LIST), true, ParameterLink::cSync}},
        ParameterLink::cLink);
}

void cSouthConfigClient::WriteViewList(const QList<cSouthConfigBase*>& views, cKVNetMessage& message)
{
    // The length is summed before anything is written, so this loop and the writing loop must skip
    // the same views, the null ones and those without data. Records of 10 and 6 bytes give 1 + 10
    // + 6 = 17; an empty list is the version byte alone.
    int length = 1;
    for (const cSouthConfigBase* view : views)
        if (view && view->GetData())
            length += view->GetData()->CalculateMessageLength();
    message.SetLength(UWORD(length));
    cKVNetWriter writer(message);
    writer.Byte(SouthAreaProtocol::cViewListVersion);
    for (const cSouthConfigBase* view : views)
        if (view && view->GetData())
            view->GetData()->FillMessage(writer);
}

QList<cSouthConfigBase*> cSouthConfigClient::ReadViewList(const cTouchScreenServices* services,
                                                          const cKVNetMessage& message, QObject* parent)
{
    QList<cSouthConfigBase*> views;
    cKVNetReader reader(message);
    reader.Skip(1);
    while (!reader.Failed() && reader.Remaining() > 0)
    {
        // The limit is tested only while bytes remain: a message of exactly 16 records ends the
        // loop normally, and a 17th brings the trace.
        if (views.size() == cMaxViews)
        {
            KV_ERR("South view list: %d bytes after %d views left unread", reader.Remaining(), cMaxViews);
            break;
        }
        cSouthConfigBase* view = cSouthConfigBase::GetBaseConfigFromMessage(services, reader, parent);
        if (!view)
        {
            KV_ERR("South view list: reading ends at view %d of offset %d", int(views.size()), reader.Offset());
            break;
        }
        views.append(view);
    }
    return views;
}

void cSouthConfigClient::SendConfigMessage(const QList<cSouthConfigBase*>& views)
{
    cKVNetMessage message;
    WriteViewList(views, message);
    message.mConnectionId = 0;
    message.mSource = GetHandle();
    message.mDestination = GetHandle();
    message.mMethod = SouthAreaProtocol::P_VIEW_LIST;
    // The list is encoded before the lock is taken, so dispatch is held up only for the sending.
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}

cKVNetMessage cSouthConfigClient::GetConfigMessage() const
{
    // The return value is made while the lock is held, so the caller never reads the member that
    // the pump thread may be replacing.
    QMutexLocker lock(&mMutex);
    return mConfigMessage;
}

void cSouthConfigClient::SetConfigMessage(const cKVNetMessage& message)
{
    {
        QMutexLocker lock(&mMutex);
        mConfigMessage = message;
    }
    // Outside the lock: a receiver on this thread reads the message at once.
    Q_EMIT NewConfigMessage();
}

void cSouthConfigClient::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != SouthAreaProtocol::P_VIEW_LIST)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Only the manager this client subscribed to informs it; a list from
    // anyone else would replace the screen's views.
    if (GetDeleteListCount(message.mConnectionId, message.mSource) == 0)
    {
        cYKBoxIdentificationBase::RefuseSender(message, GetName(), "view list", "not the linked manager");
        return;
    }
    SetConfigMessage(message);
}

void cSouthConfigClient::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != SouthAreaProtocol::P_VIEW_LIST)
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
