#pragma once

// The controls a socket's information popup binds to the hardware behind
// the socket, for as long as the popup lives: the preamp's gain (one shared
// controller, which the hardware rotary can take) and the sample rate of a
// digital output (one list per popup). Binding queues link commands between
// each control's own network object and the socket's object, both ways,
// fetched at once; unbinding queues the same commands as removals. The
// preamp's pad and phantom power and an AES input pair's SRC bypass are
// bound by the popup itself (its ParamBindings).
//
// Threads: GUI thread. Built, linked and deleted under the dispatch lock
// (they own network objects and queue links).

#include "QtGUIComponents/KVNetDrivers/cQMLControlBackends.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

#include <string>

class cExternalControllerManagerBase;

class cMicPreController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* gainBackend READ gainBackend CONSTANT)

public:
    // manager (may be null) outlives the controller.
    explicit cMicPreController(cExternalControllerManagerBase* manager, QObject* parent = nullptr);
    ~cMicPreController() override;

    QObject* gainBackend() const;
    cQMLContinuousControllerBackend* Gain() const { return mGain; }
    cSocket* Socket() const { return mSocket; }
    bool Linked() const { return mLinked; }

public slots:
    void link(cSocket* Socket);
    void unlink();

private:
    void Bind(UBYTE remove);

    cQMLContinuousControllerBackend* mGain = nullptr;
    QPointer<cSocket> mSocket;
    std::string mObject;
    bool mLinked = false;
};

// Creatable from QML: each output popup makes its own, named
// "Digital Out SRC Rate Select n" with n counting up from 0 in the run. One
// made by QML takes the surface-control manager its context names under
// cControllersProperty (the form that shows the popups sets it); none: the
// list is never attached to the surface's rotary.
class cDigitalOutputSRCListBoxBackend : public cQMLListBoxBackend, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)

public:
    static constexpr const char* cControllersProperty = "_digitalOutputRateControllers";

    explicit cDigitalOutputSRCListBoxBackend(QObject* parent = nullptr);
    ~cDigitalOutputSRCListBoxBackend() override;

    // The next unique object name of the class (the counter goes up by one).
    static std::string GetUniqueName(const char* format);
    bool Linked() const { return mLinked; }
    // What the surface's rotary is lent to; null: none.
    cExternalControllerManagerBase* GetControllerManager() const { return mManager; }

    void classBegin() override;
    void componentComplete() override {}

    Q_INVOKABLE void link(cSocket* Socket);
    Q_INVOKABLE void unlink();

private:
    static int mUId;
    QPointer<cSocket> mSocket;
    // The sample rate linked, on the socket's digital output object.
    ParameterLink::sAddress mRate;
    bool mLinked = false;
};
