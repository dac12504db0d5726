#pragma once

// The touch screen's mirror of one side's IP-controller slots: for each of
// the 16 Lumbra and 16 Fennix slots of the side's manager holder, whether a
// controller is connected, its error state, the unit assigned to it and the
// controller's own unit name; and the channel for the slot commands (assign
// a unit, reset).
//
// It seeks its holder and takes statuses only from it: a status from any
// other sender is refused with a trace, and statuses that arrive before the
// find answer are held (the last per slot) and taken once the holder is
// known, when they came from it. Commands before the holder is found are
// dropped with a trace.
//
// Threads: statuses are stored on the message pump, where the signal is
// emitted; the pages read the tables and send commands on the GUI thread.
// The tables' lock is held only to copy a slot in or out.

#include "ZEMCommon/IPControllers/cIPCtlrManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cServerClient.h"

#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QString>

#include <array>
#include <memory>

struct sIPStatus
{
    // eIPConnectionState.
    int mState = eIPNotConnected;
    bool mError = false;
    QString mTargetHostName;
    QString mUnitName;
};

class cIPCtlrStatusManager : public QObject, public cServerClient
{
    Q_OBJECT
public:
    static constexpr char cDedodUriObjectName[] = "IPCtlr DedodUri Status Manager";
    static constexpr char cSurfaceObjectName[] = "IPCtlr Surface Status Manager";
    static constexpr UBYTE cSlots = IPControllerProtocol::cSlotsPerModel;

    // holderPath: the side's name prefix followed by its holder's name.
    cIPCtlrStatusManager(const char* ownName, const std::string& holderPath);
    ~cIPCtlrStatusManager() override;

    // Links every slot status of the holder to this object, synced.
    void CreateAssignments();
    void EntrypointMessage(cKVNetMessage& message) override;

    // The slot's status; an empty one, traced, for an unknown model or slot.
    sIPStatus GetIPStatus(eIPControllerManagerType type, UWORD slot) const;
    // Whether any slot of either model has name as its target host name or
    // unit name (the empty name too, as long as some slot has none).
    bool IsIPControllerNameCurrentlyInUse(const QString& name) const;
    // The lowest slot of the model whose target host name or unit name is
    // name, or -1 (traced for an unknown model).
    int GetIndexOfIPControllerName(eIPControllerManagerType type, const QString& name) const;

    // Asks the holder to assign the unit of that host name to the slot (an
    // empty name clears it); the new state arrives later as a status. False
    // (traced) when refused: the holder not yet found, or a name too long.
    bool AssignUnitToSlot(eIPControllerManagerType type, UBYTE slot, const QString& unitName);
    void ResetSlot(eIPControllerManagerType type, UBYTE slot);

Q_SIGNALS:
    void IPCtlrStatusChanged(eIPControllerManagerType IPControllerManagerType, UWORD Slot);

private:
    void ServerFound() override;
    // Stores a status from the holder (any other's is refused).
    void TakeStatus(const cKVNetMessage& message);
    // Stores a status and signals it; false when refused.
    bool StoreStatus(const cKVNetMessage& message);

    mutable QMutex mTablesMutex;
    std::array<sIPStatus, cSlots> mLumbra;
    std::array<sIPStatus, cSlots> mFennix;
    // Statuses that came before the holder was known (message pump only).
    std::array<std::unique_ptr<cKVNetMessage>, IPControllerProtocol::cHolderParameters> mHeld;
};

Q_DECLARE_METATYPE(eIPControllerManagerType)
