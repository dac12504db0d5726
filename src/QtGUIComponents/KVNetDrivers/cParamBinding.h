#pragma once

// One control's parameter of an engine object, named once:
//
//     ParamBinding { object: "Mix Mixer"; family: MixMixer.Fader; bus: 3 }
//
// When it first names a parameter the binding makes a local network object
// of its own (a binding that never does has none), links it both ways to
// the parameter through the system builder (with sync, so the current value
// arrives at once) and holds the value as the parameter's raw network word
// or byte, its width from the object's protocol header (a family of longer
// records, a meter or a source, is refused). A changed object, family, bus
// or index removes the link and makes the new one. When the binding goes,
// its object goes with it, and with that every link to it.
//
// Values the user sets go out at once. Between beginGesture() and
// endGesture() values arriving from the engine are held, not shown, so they
// cannot pull the control back under the user's finger; the last one held
// is shown when the gesture ends.
//
// Threads: properties, gestures and sending run on the GUI thread (sending
// under the message-pump lock). Values arrive on the message-pump thread
// and reach the GUI thread queued: one queued call delivers every binding
// that has a value waiting, and many arrivals at one binding between two
// deliveries coalesce into the last one.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Protocol/ParameterLink.h"

#include <QByteArray>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>

#include <atomic>
#include <memory>

class cKVNetMessage;
class cParamBindingDeliveries;
class cParamBindingObject;

namespace ParamBindingKinds
{
struct sKind;
}

class cParamBinding : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString object READ object WRITE setObject NOTIFY objectChanged)
    Q_PROPERTY(int family READ family WRITE setFamily NOTIFY familyChanged)
    Q_PROPERTY(int bus READ bus WRITE setBus NOTIFY busChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool gesture READ gesture NOTIFY gestureChanged)

public:
    explicit cParamBinding(QObject* parent = nullptr);
    // Binds at once (from C++): the same as setting the four properties.
    cParamBinding(const QString& object, int family, int bus, int index = 0, QObject* parent = nullptr);
    // The same by the parameter's address (ParameterLink::At).
    explicit cParamBinding(const ParameterLink::sAddress& address, QObject* parent = nullptr);
    ~cParamBinding() override;

    QString object() const { return mObject; }
    int family() const { return mFamily; }
    int bus() const { return mBus; }
    int index() const { return mIndex; }
    int value() const { return mValue; }
    bool gesture() const { return mGesture; }

    void setObject(const QString& object);
    void setFamily(int family);
    void setBus(int bus);
    void setIndex(int index);
    // All four at once, linked once.
    void Bind(const QString& object, int family, int bus, int index = 0);
    // By an address; one named by its method alone has no family to bind
    // and unbinds (traced).
    void Bind(const ParameterLink::sAddress& address);

    // The user's value: shown and sent. A value beyond the parameter's
    // width is refused with a trace.
    void setValue(int value);

    Q_INVOKABLE void beginGesture();
    Q_INVOKABLE void endGesture();

    // Whether the binding has asked for a link (a known object kind and a
    // parameter it has); the local object's name while it exists.
    bool IsLinked() const { return mLinked.mKind != nullptr; }
    const char* GetLocalName() const;

    void classBegin() override;
    void componentComplete() override;

    // From the local object, on the message-pump thread under the dispatch lock.
    void Arrived(const cKVNetMessage& message);

signals:
    void objectChanged();
    void familyChanged();
    void busChanged();
    void indexChanged();
    void valueChanged();
    void gestureChanged();

private:
    friend class cParamBindingDeliveries;

    // The link asked for: the kind, the remote parameter and the local one.
    struct sLink
    {
        const ParamBindingKinds::sKind* mKind = nullptr;
        QByteArray mRemoteName;
        UWORD mRemoteMethod = 0;
        UWORD mLocalMethod = 0;
    };

    // Sets one of object, family, bus and index, signals it and relinks.
    template<typename T>
    void SetAddressPart(T& part, const T& value, void (cParamBinding::*changed)());
    // Removes the present link and makes the one the properties name.
    void Relink();
    // The link the properties name, or one without a kind (traced) when they name none.
    sLink Resolve() const;
    void QueueLink(const sLink& link, bool remove) const;
    // On the GUI thread: shows (or holds, during a gesture) the value waiting.
    void Deliver();
    void Show(int value);

    QString mObject;
    int mFamily = -1;
    int mBus = 0;
    int mIndex = 0;
    int mValue = 0;
    bool mGesture = false;
    // A value that arrived during the gesture, or -1.
    int mHeld = -1;
    // Set from QML: linking waits for componentComplete.
    bool mDeferred = false;
    sLink mLinked;
    // Counts links made, so each new link takes another local method and
    // values still on their way from the old one are told apart.
    unsigned mGeneration = 0;
    std::unique_ptr<cParamBindingObject> mLocal;

    // Written on the pump thread under the dispatch lock, read on the GUI thread.
    std::atomic<UWORD> mCurrentMethod{0};
    std::atomic<int> mPayloadSize{0};
    std::atomic<int> mArrived{-1};
    std::atomic<bool> mDeliveryPosted{false};
};
