#pragma once

// A small column beside a socket choice: a cross while the followed socket
// is unavailable (missing, or taken as an active virtual record send) and
// "AES" or "USB" for a digital socket that exists. The owning form places it
// and calls SetSocket whenever its choice changes; the widget follows the
// socket's signals by itself. The sockets belong to the UI model's socket
// manager, which outlives every form. GUI thread only.

#include <QWidget>

class cImageWidget;
class cSocket;
class cTextDisplay;

class cSocketStatusWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cSocketStatusWidget(QWidget* Parent);

    // Follows another socket (null: none, everything hidden).
    void SetSocket(cSocket* Socket);
    void HideWidgets();

    cSocket* GetSocket() const { return mSocket; }
    cTextDisplay* GetAESText() const { return mAESText; }
    cTextDisplay* GetUSBText() const { return mUSBText; }
    cImageWidget* GetUnavailableIcon() const { return mUnavailableIcon; }

private slots:
    void SocketTypeChanged();
    void UpdateAvailability();

private:
    void CreateUI();
    void ShowTypeTexts();

    // Not owned; null when none.
    cSocket* mSocket = nullptr;
    cTextDisplay* mAESText = nullptr;
    cTextDisplay* mUSBText = nullptr;
    cImageWidget* mUnavailableIcon = nullptr;
};
