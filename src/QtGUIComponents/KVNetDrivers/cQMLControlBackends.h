/*
 * Declares a common base that tracks attachment and highlight, and two back ends that each wrap
 * one driver and present it to QML as properties. The base keeps two separate states, really
 * attached and shown as attached, and its slots named Public only emit requests, filtered by three
 * protected flags. Each back end owns its driver through a raw pointer and deletes it itself,
 * while the manager is only borrowed. Writes of a value or index go to the driver, and their
 * notify signals follow from what the driver reports.
 */
#pragma once

// Back ends of the QML controls: a continuous control (fader, rotary, pan,
// value box) and a list selection, each over its signal/slot driver, and
// their common part, the attachment to the external hardware controller
// with the highlight that QML shows.
//
// Threads: all on the GUI thread; the drivers' signals from the
// message-pump thread arrive queued.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/Widgets/Bases/cExternalControllerManagerInterface.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class cExternalControllerManagerBase;
class cQtSignalSlotContinuousControllerDriver;
class cQtSignalSlotListBoxDriver;

// A derived back end supplies the object name and methods when it calls
// RequestToggleExternalControl(); the outcome is recorded by ConnectedToExternalControl() and
// DisconnectedFromExternalControl().
class cQMLUserControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool displayAsConnected READ IsDisplayedAsConnected NOTIFY displayAsConnectedChanged)

public:
    cQMLUserControl(cExternalControllerManagerBase* manager, QObject* parent);
    ~cQMLUserControl() override;

    bool IsConnected() const { return mConnected; }
    bool IsDisplayedAsConnected() const { return mDisplayAsConnected; }

signals:
    // This and the next two are requests to whoever is connected to them; emitting them changes no
    // state here.
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void ConnectionChanged(bool ConnectedToExternalControl);
    void PositionChanged(float Position);
    void RequestShow();
    void RequestHide();
    void AboutToBeDeleted();
    void displayAsConnectedChanged(bool arg);

public slots:
    void ConnectedToExternalControl();
    void DisconnectedFromExternalControl();
    void DisplayAsConnectedToExternalControl();
    void DisplayAsDisconnectedFromExternalControl();
    void PublicToggleConnection();
    void PublicRequestConnection();
    void PublicRequestDisconnection();
    void RequestToggleExternalControl(const char* ObjectName, UWORD ValueParameter, UWORD RangeParameter,
                                      cExternalControllerManagerInterface::eControlType ControlType);

protected:
    // The base destructor calls this in any case, so a derived class that announces its end
    // earlier makes receivers hear it twice.
    void SignalDeletion() { emit AboutToBeDeleted(); }
    void SetDisplayAsConnected(bool shown);

    bool mConnected = false;
    // Can differ from mConnected, since the display slots change the highlight alone.
    bool mDisplayAsConnected = false;
    // Holds back toggle and connection requests, but not disconnection requests.
    bool mExternalControlSuspended = false;
    bool mKeepWhileConnected = false;
    // While this is false, as it is at the start, none of the three Public slots emits anything.
    bool mExternalControlEnabled = false;
    // Not owned, and may be null: attach and detach requests then do nothing.
    cExternalControllerManagerBase* mManager;
};

// Passes no QObject parent to its base, so whoever creates one must see to its deletion.
class cQMLContinuousControllerBackend : public cQMLUserControl
{
    Q_OBJECT
    Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY ValueChanged)
    Q_PROPERTY(int network_value READ NetworkValue WRITE SetNetworkValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(double zeroValue READ zeroValue NOTIFY zeroValueChanged)
    Q_PROPERTY(UWORD range READ Range NOTIFY rangeChanged)

public:
    cQMLContinuousControllerBackend(const char* name, UWORD min, UWORD max, bool levelType,
                                    cExternalControllerManagerBase* manager);
    ~cQMLContinuousControllerBackend() override;

    double Value() const;
    int NetworkValue() const;
    double zeroValue() const;
    UWORD Range() const;
    // Null after DestroyDriver(); a pointer taken earlier must not be used from then on.
    cQtSignalSlotContinuousControllerDriver* GetDriver() const { return mDriver; }

    void Link(const ParameterLink::sAddress& remote, UBYTE remove, bool bidirectional);
    void ReverseLink(const ParameterLink::sAddress& remote, UBYTE remove, bool bidirectional);
    void LinkRange(const ParameterLink::sAddress& remote, UBYTE remove);
    void ReverseLinkRange(const ParameterLink::sAddress& remote, UBYTE remove);
    // Afterwards the back end reads 0 and ignores links and writes.
    void DestroyDriver();

signals:
    void ValueChanged(float Value);
    void zeroValueChanged(double arg);
    void ValuePropertyChanged();
    void rangeChanged();

public slots:
    void requestToggleExternalControl();
    // The same as SetValue(), under the spelling that QML code may call as a slot.
    void setValue(double arg) { SetValue(arg); }
    void SetValue(double arg);
    void SetNetworkValue(int arg);
    void setRange(UWORD Min, UWORD Max, bool LevelType);

private:
    cQtSignalSlotContinuousControllerDriver* mDriver;
};

// Unlike the continuous back end it cannot give up its driver early: the driver lives until the
// destructor.
class cQMLListBoxBackend : public cQMLUserControl
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QStringList descriptions READ descriptions WRITE setDescriptions NOTIFY descriptionsChanged)
    Q_PROPERTY(QString currentDescription READ currentDescription NOTIFY currentDescriptionChanged)
    Q_PROPERTY(int value READ value WRITE setValueInt NOTIFY valueChanged)

public:
    cQMLListBoxBackend(const char* name, const QStringList& descriptions, const QList<UBYTE>& values,
                       cExternalControllerManagerBase* manager, QObject* parent = nullptr);
    ~cQMLListBoxBackend() override;

    int currentIndex() const;
    QStringList descriptions() const { return mDescriptions; }
    QString currentDescription() const;
    int value() const;
    cQtSignalSlotListBoxDriver* GetDriver() const { return mDriver; }

    void Link(const ParameterLink::sAddress& remote, UBYTE remove, UBYTE sync);

signals:
    void currentIndexChanged(int arg);
    void descriptionsChanged(QStringList arg);
    void currentDescriptionChanged(QString arg);
    void valueChanged(UBYTE arg);

public slots:
    void requestToggleExternalControl();
    void requestDisconnectExternalControl();
    void setCurrentIndex(int arg);
    void setDescriptions(QStringList arg);
    void setValue(UBYTE arg);

private slots:
    void driverValueChanged();

private:
    // The value property is an int, while setValue() takes a UBYTE. Values must lie in 0 to 255,
    // because the cast keeps only the low eight bits: 300 would arrive as 44.
    void setValueInt(int arg) { setValue(static_cast<UBYTE>(arg)); }

    cQtSignalSlotListBoxDriver* mDriver;
    // Looked up by the driver's current index, so the texts must stand in the order of the
    // driver's indices.
    QStringList mDescriptions;
};
