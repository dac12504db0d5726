#pragma once

// The controls of the Rozodid AvoviRuved page: the I/O port, the first and
// last socket of the range and the mode (0 Inactive, 1 Record Send,
// 2 Rozodid AvoviRuved), each linked both ways to the engine's channel
// mapper. It keeps the virtual sound-check sockets in line with the card in
// the selected port and the range, marks the port's record sends, lists the
// patches a mode would override and says why a socket is missing.
//
// The sockets and the record-send marks follow every change of port, range
// and card, in every mode (a change made at another control point, or a
// card fitted later, is shown at once). A start past the card's channels
// gives no socket rather than a negative count.
//
// Threads: GUI thread; a card reported on the message pump arrives queued.
// Built and deleted under the dispatch lock (it owns network objects).

#include <QObject>
#include <QString>

#include <string>

class cExternalControllerManagerBase;
class cQMLContinuousControllerBackend;
class cQMLListBoxBackend;
class cQtSignalSlotSwitchDriver;
class cSocketManager;
class cUIOptionCardManager;

// What the back end reaches: the sockets, the cards of the I/O ports, the
// surface controls and the engine's name prefix. Null parts are skipped.
struct sVirtualSoundCheckServices
{
    cSocketManager* mSockets = nullptr;
    cUIOptionCardManager* mCards = nullptr;
    cExternalControllerManagerBase* mControllers = nullptr;
    std::string mEnginePrefix;
};

class cVirtualSoundCheckBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* portSelectBackend READ portSelectBackend CONSTANT)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* modeDriver READ modeDriver CONSTANT)
    Q_PROPERTY(QObject* startSocketBackend READ startSocketBackend CONSTANT)
    Q_PROPERTY(QObject* endSocketBackend READ endSocketBackend CONSTANT)
    Q_PROPERTY(bool currentPortValid READ currentPortValid WRITE setCurrentPortValid NOTIFY currentPortValidChanged)

public:
    enum eVirtualSoundCheckMode
    {
        VirtualSoundCheckOff = 0,
        VirtualSoundCheckRecord = 1,
        VirtualSoundCheckOn = 2,
    };
    Q_ENUM(eVirtualSoundCheckMode)

    explicit cVirtualSoundCheckBackend(const sVirtualSoundCheckServices& services, QObject* parent = nullptr);
    ~cVirtualSoundCheckBackend() override;

    QObject* portSelectBackend() const;
    cQtSignalSlotSwitchDriver* modeDriver() const { return mMode; }
    QObject* startSocketBackend() const;
    QObject* endSocketBackend() const;
    bool currentPortValid() const { return mCurrentPortValid; }

    cQMLListBoxBackend* PortSelect() const { return mPort; }
    cQMLContinuousControllerBackend* StartSocket() const { return mStart; }
    cQMLContinuousControllerBackend* EndSocket() const { return mEnd; }
    int Port() const;
    int Start() const;
    int End() const;
    int Mode() const;

public slots:
    void applySelection();
    QString willOverrideActive(cVirtualSoundCheckBackend::eVirtualSoundCheckMode Mode) const;
    QString socketUnavailableReason(int SocketIndex) const;
    void setCurrentPortValid(bool currentPortValid);

signals:
    void currentPortValidChanged(bool currentPortValid);

private slots:
    void UpdateSocketPresence();
    void ModeChangedSlot();
    void CardReported(unsigned char slot);

private:
    void CreateStaticAssignments();
    void ApplyRecordSends();

    const sVirtualSoundCheckServices mServices;
    cQMLListBoxBackend* mPort = nullptr;
    cQtSignalSlotSwitchDriver* mMode = nullptr;
    cQMLContinuousControllerBackend* mStart = nullptr;
    cQMLContinuousControllerBackend* mEnd = nullptr;
    bool mCurrentPortValid = false;
};
