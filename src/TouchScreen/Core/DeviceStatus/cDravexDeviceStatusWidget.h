#pragma once

// The device status widget of one expander on an expander port: follows the
// Tarvex's or the surface's expander status manager for presence, board,
// power supplies, link ports, slot cards, audio sync lock and firmware
// update, shows the board's description as its title and the slot cards as
// its device info, and keeps a lost device's place (its disconnected row)
// until the user dismisses it.
//
// EntrypointMessage runs on the message-pump thread; the texts and the
// visibility it changes are carried to the GUI thread.

#include "TouchScreen/Core/DeviceStatus/cDeviceStatusWidget.h"

#include <QStringList>

class cDeviceFirmwareUpdatingNotificationWidget;
class cDeviceQOSNotificationWidget;

class cDravexDeviceStatusWidget : public cDeviceStatusWidget
{
    Q_OBJECT

public:
    static constexpr int cNumberOfSlots = 4;
    static constexpr UBYTE cNoBoard = 255;
    static constexpr UBYTE cKolbixBoard = 4;
    // Own methods.
    static constexpr UWORD P_PRESENT = PARAMETER_BASE + 4;
    static constexpr UWORD P_BOARD_ID = PARAMETER_BASE + 5;
    static constexpr UWORD P_FIRST_ROW = PARAMETER_BASE + 8; // Power 1, Power 2, Exo A, Exo B
    static constexpr UWORD P_FIRST_SLOT = PARAMETER_BASE + 12;

    cDravexDeviceStatusWidget(ePortNode portNode, UBYTE devicePosition, UBYTE unitNumber, QWidget* parent,
                              cNotificationWidgetState* notifications);
    ~cDravexDeviceStatusWidget() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    void CreateAssignments(UBYTE remove);
    void CreateStatusAssignments(UBYTE remove);
    cDeviceAudioSyncLockNotificationWidget* AddAudioSyncLockNotification(eScreenState state);
    cDeviceFirmwareUpdatingNotificationWidget* AddFirmwareUpdateNotification();
    cDeviceQOSNotificationWidget* AddQOSNotification();
    cDeviceDisconnectedNotificationWidget* AddDeviceDisconnectedNotificationWidget();
    void ResetNotifications();
    void UpdateNotificationVisibility() override;
    void ConnectSignalsSlots();
    QString GetDeviceInfo() const;
    cDeviceStatusNotificationWrapper* GetWrapperForPersistentNotification(
        const cDeviceStatusNotification* notification) const;

    static QString FullBoardDescription(UBYTE unit, UBYTE boardId);
    static QString BoardDescription(UBYTE boardId);
    static QString SlotDescription(UBYTE cardId);

    UBYTE GetBoardId() const { return mBoardId; }
    const std::string& GetStatusObjectName() const { return mStatusObjectName; }
    const QString& GetLocationText() const { return mLocationText; }
    cDeviceDisconnectedNotificationWidget* GetDisconnectedRow() const { return mDisconnectedRow; }
    cDeviceFirmwareUpdatingNotificationWidget* GetFirmwareRow() const { return mFirmwareRow; }
    cDeviceStatusNotification* GetRow(int index) const { return mRows[index]; }

signals:
    void IsPresentChanged(bool IsPresent);
    void DescriptionChanged(QString Description);
    void BoardIdChangedSignal();

public slots:
    void UpdateInProgressChanged(bool updateInProgress);
    void BoardIdChangedSlot();

private slots:
    // GUI thread: what a message changed on the widgets.
    void ShowTitle(QString title);
    void ShowDeviceInfo(QString info);
    void ShowDisconnectedDescription(QString description);
    void SetDisconnectedRow(bool disconnected);

private:
    void PresenceChanged(bool present);
    void BoardIdChanged(UBYTE boardId);

    ePortNode mExpanderPortNode;
    UBYTE mDevicePosition;
    UBYTE mUnitNumber;
    QString mLocationText;
    std::string mStatusObjectName;
    bool mHasQOSRow = false;
    bool mHasFirmwareRow = false;
    bool mUpdateInProgress = false;
    UBYTE mBoardId = cNoBoard;
    UBYTE mSlotCards[cNumberOfSlots] = {};
    QStringList mSlotTexts;
    cDeviceStatusNotification* mRows[4] = {};
    cDeviceDisconnectedNotificationWidget* mDisconnectedRow = nullptr;
    cDeviceFirmwareUpdatingNotificationWidget* mFirmwareRow = nullptr;
};
