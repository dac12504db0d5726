#pragma once

// Invisible overlays that lie over a form, or over one widget of a form, and
// swallow presses, releases, moves and touches while some condition holds:
// the controls beneath stay visible but cannot be operated. A blocked press
// shows an explanatory popup on the form and emits PermissionBlocked.
// cBlockingWidget is switched by its owner; the subclasses follow a
// permission of the logged-in user, scene preview mode or a remote scene
// update.

#include "ZEMCommon/Services/eUserPermissions.h"

#include <QPointer>
#include <QWidget>

class cFormBase;
class cPopupMessage;

class cBlockingWidget : public QWidget
{
    Q_OBJECT
public:
    // Covers the whole form.
    explicit cBlockingWidget(cFormBase* form);
    // Covers the widget and shows its popup on the form.
    cBlockingWidget(QWidget* widget, cFormBase* form);
    ~cBlockingWidget() override;

    bool GetBlockingEnabled() const { return mBlockingEnabled; }
    void SetBlockingEnabled(bool enabled);
    bool ShouldShow() const;
    void UpdateShowing();
    // A popup made on the previous form is closed and deleted.
    void SetParentForm(cFormBase* form);
    void DestroyPopup();
    void SetWillCreatePopup(bool willCreate);

    QWidget* GetCoveredWidget() const { return mCoveredWidget; }
    // Out of line: the popup's class is only declared here.
    cPopupMessage* GetPopup() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void PermissionBlocked();

public slots:
    virtual void Pressed();

protected:
    virtual bool IsConsumingMouse() { return mBlockingEnabled; }
    virtual void CreatePopup();
    // The popup with a title and text already translated.
    void MakePopup(const QString& title, const QString& text);
    void paintEvent(QPaintEvent* event) override;

    QPointer<QWidget> mCoveredWidget;
    cFormBase* mParentForm = nullptr;
    // The form deletes it when the overlay has not.
    QPointer<cPopupMessage> mPopup;

private:
    bool mBlockingEnabled = false;
    bool mWillCreatePopup = true;
};

class cPermissionBlockingWidget : public cBlockingWidget
{
    Q_OBJECT
public:
    cPermissionBlockingWidget(cFormBase* form, eUserPermissions permission);
    cPermissionBlockingWidget(QWidget* widget, cFormBase* form, eUserPermissions permission);

    void Init(eUserPermissions permission);
    void SetPermission(eUserPermissions permission);
    eUserPermissions GetPermission() const { return mPermission; }
    void UpdateBlockingEnabled();
    // Asked afresh of the user-profile manager; true without one.
    bool GetPermissionState() const;
    void SetEnabled(bool enabled);
    // Whether the overlay follows its permission at all (SetEnabled).
    bool IsEnabled() const { return mEnabled; }

public slots:
    void PermissionChanged(bool Granted, eUserPermissions Permission);

protected:
    bool IsConsumingMouse() override;
    void paintEvent(QPaintEvent* event) override;

private:
    eUserPermissions mPermission = eUserPermissions(0);
    bool mPermissionGranted = true;
    bool mEnabled = true;
};

class cScenePreviewBlockingWidget : public cBlockingWidget
{
    Q_OBJECT
public:
    explicit cScenePreviewBlockingWidget(cFormBase* form);
    cScenePreviewBlockingWidget(QWidget* widget, cFormBase* form);

    void Init();
    void UpdateBlockingEnabled();
    void SetEnabled(bool enabled);

public slots:
    void PreviewModeStatusChangedSlot(bool Status);

protected:
    bool IsConsumingMouse() override;
    void CreatePopup() override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool mScenePreviewModeStatus = false;
    bool mEnabled = true;
};

class cSceneUpdateBlockingWidget : public cBlockingWidget
{
    Q_OBJECT
public:
    explicit cSceneUpdateBlockingWidget(cFormBase* form);
    cSceneUpdateBlockingWidget(QWidget* widget, cFormBase* form);

    void Init();
    void UpdateBlockingEnabled();
    void SetEnabled(bool enabled);

public slots:
    void RemoteAutoUpdateStatusChanged();

protected:
    bool IsConsumingMouse() override;
    void CreatePopup() override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool mRemoteUpdateActive = false;
    bool mEnabled = true;
};
