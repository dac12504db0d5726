#pragma once

// What the surface's Insert In key brings up on the touch screen: a small
// centred popup with one insert summary per insert point of the selected
// channel, each with its in switch. The popup opens on the processing form's
// global layer when the key turns on (if the channel has inserts) and closes
// when the key turns off, on a touch outside it, or when the selection moves
// to a channel without inserts; closing turns the key off. Its form drives
// the surface's Insert In LED (some assigned insert is in) and Insert
// Assigned LED (some insert is assigned), open or not.
//
// GUI thread; the drivers receive on the message pump and reach these
// classes queued.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QPoint>

class cChannel;
class cInsertSummaryWidget;
class cInsertsInForm;
class cPermissionBlockingWidget;
class cQtSignalSlotSwitchDriver;
class cStyledPanel;
class cTouchScreenServices;

class cInsertsInPopup : public cFormBase
{
    Q_OBJECT

public:
    // services are borrowed and outlive the popup.
    cInsertsInPopup(const cTouchScreenServices& services, cFormBase* parentForm);
    ~cInsertsInPopup() override;

    void AddToLayer();
    void RemoveFromLayer();
    void ResizeToChild();
    bool event(QEvent* event) override;

    bool IsOpen() const { return mOpen; }
    const cTouchScreenServices& Services() const { return mServices; }
    cInsertsInForm* GetInsertsInForm() const { return mInsertsInForm; }
    cQtSignalSlotSwitchDriver* GetInSwitchDriver() const { return mInSwitchDriver; }

public slots:
    void Open();
    void Close();
    void ExternalCloseRequest(QPoint point);

private slots:
    void InSwitchStateChanged(bool state);

private:
    const cTouchScreenServices& mServices;
    cFormBase* mParentForm;
    cQtSignalSlotSwitchDriver* mInSwitchDriver = nullptr;
    cInsertsInForm* mInsertsInForm = nullptr;
    bool mOpen = false;
};

class cInsertsInForm : public cFormBase
{
    Q_OBJECT

public:
    explicit cInsertsInForm(cInsertsInPopup* popup);
    ~cInsertsInForm() override;

    void Init();
    // 0 without a channel, 2 for an input, 1 for any other.
    static int CountInserts(const cChannel* channel);

    cInsertSummaryWidget* GetInsertASummary() const { return mInsertASummary; }
    cInsertSummaryWidget* GetInsertBSummary() const { return mInsertBSummary; }
    cQtSignalSlotSwitchDriver* GetInsertsInLEDDriver() const { return mInsertsInLEDDriver; }
    cQtSignalSlotSwitchDriver* GetAssignedLEDDriver() const { return mAssignedLEDDriver; }
    cStyledPanel* GetPanel() const { return mPanel; }
    QString GetTitle() const { return mTitle; }
    cChannel* GetChannel() const { return mChannel; }

public slots:
    void ChannelChanged(cChannel* channel);

private slots:
    void InButtonReleased();
    void InsertPointsUpdated(cChannel* channel);
    void UpdateSwitchLED();
    void UpdateSurfaceAssignedLED();

private:
    void CreateUI();
    void CreateAssignments();
    void SetTitle(const QString& title);

    cInsertsInPopup* mPopup;
    cChannel* mChannel = nullptr;
    cQtSignalSlotSwitchDriver* mInsertsInLEDDriver = nullptr;
    cQtSignalSlotSwitchDriver* mAssignedLEDDriver = nullptr;
    cStyledPanel* mPanel = nullptr;
    QString mTitle;
    cInsertSummaryWidget* mInsertASummary = nullptr;
    cInsertSummaryWidget* mInsertBSummary = nullptr;
};
