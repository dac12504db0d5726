#pragma once

// A South screen's link to the surface's stored view list: receives the list
// from the list's manager (processing screens and unified screens follow the
// processing list, settings screens the settings list) and sends the edited
// list back. A list is taken only from the manager this client is linked to;
// any other sender's is refused with a trace.
//
// Threads: lists arrive on the message-pump thread, are kept under the
// client's own mutex and announced by NewConfigMessage, which the GUI thread
// receives queued; SendConfigMessage runs on the GUI thread and takes the
// dispatch lock.

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <string>

class cSouthConfigBase;
class cTouchScreenServices;

class cSouthConfigClient : public QObject, public cNetObject
{
    Q_OBJECT

public:
    // A list read from a message holds at most this many views; a screen's
    // setup makes five.
    static constexpr int cMaxViews = 16;

    // surfacePrefix: the surface's name prefix ("" in this process).
    cSouthConfigClient(const char* name, eTouchScreenType type, const std::string& surfacePrefix,
                       QObject* parent = nullptr);
    ~cSouthConfigClient() override;

    // The manager's name this screen type follows; "" for a type without a South area.
    std::string ManagerPath() const;
    // Queues the synced two-way link to the manager.
    void Link();
    // Writes the view list of views and sends it to every subscriber.
    void SendConfigMessage(const QList<cSouthConfigBase*>& views);
    cKVNetMessage GetConfigMessage() const;
    void SetConfigMessage(const cKVNetMessage& message);

    void EntrypointMessage(cKVNetMessage& message) override;
    // The manager's sync: this side has nothing to send back.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The view list message of views (version byte, then each view's record).
    static void WriteViewList(const QList<cSouthConfigBase*>& views, cKVNetMessage& message);
    // The views of a list message, parented to parent: reading stops at the
    // first view of an unknown type or cut short, and after cMaxViews views
    // (both traced); the views before are kept.
    static QList<cSouthConfigBase*> ReadViewList(const cTouchScreenServices* services, const cKVNetMessage& message,
                                                 QObject* parent);

Q_SIGNALS:
    void NewConfigMessage();

private:
    eTouchScreenType mType;
    std::string mSurfacePrefix;
    mutable QMutex mMutex;
    cKVNetMessage mConfigMessage;
};
