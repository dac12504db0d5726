#pragma once

// A form's options panel behind a small coloured tab. The tab, drawn on the
// owner form, shows the menu's text and an options icon and follows the
// surface's setup switch; touching it opens a titled panel in a layer of the
// form (or, in whole-screen mode, of the whole screen) into which the owner
// puts its option widgets. Opening takes the touch screen's setup access
// (form context menu mode), so that the surface's setup key and the panel
// never act at once; a permission may gate it, in which case the tab says so
// and stays shut. A touch outside the panel closes it, unless the owner's
// close interface says no.
//
// GUI thread only: the setup switch and permission signals arrive queued or
// directly from GUI-thread emitters.

#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>

class cFormBase;
class cImageWidget;
class cStyledPanel;
class cTextDisplay;
class cUISetupSwitchManager;
class iOverrideHelpTags;
class iUIUserPermissions;

// What decides whether a touch outside the open panel closes it.
class cFormContextMenuCloseInterface
{
public:
    virtual ~cFormContextMenuCloseInterface() = default;
    virtual bool CheckClose() = 0;
};

// The menu's tab. Everything on it is sized in screen pixels when it is made
// (its text measured in the scaled font), so a form that turns its own
// design units into pixels afterwards leaves the tab and its children be.
class cFormContextMenuTab : public cColouredWidget
{
    Q_OBJECT
public:
    cFormContextMenuTab(QWidget* parent, QColor colour);
};

class cFormContextMenu : public cSquishableWidget, public cHelpLinkedObject, public iFormContextMenu
{
    Q_OBJECT
public:
    static constexpr char cNoPermissionText[] = "Current user does not have permission to access this setup menu.";
    static constexpr char cCompressedStyle[] = "POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER";
    static constexpr char cTwoLineStyle[] = "POPUP_TWO_LINE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER";

    // What the menu reaches; each may be absent (then that part does
    // nothing, and without a setup switch manager the panel opens freely).
    struct sServices
    {
        cUISetupSwitchManager* mSetup = nullptr;
        iUIUserPermissions* mPermissions = nullptr;
        iOverrideHelpTags* mHelp = nullptr;
    };
    // The services of the owner's touch-screen services object: the
    // holder's setup switch manager, the user's permissions and the window.
    static sServices ServicesOf(const cFormBase* owner);

    cFormContextMenu(const QSize& size, cFormBase* owner, const QString& text, Qt::Orientation orientation,
                     QColor colour, bool wholeScreen);
    cFormContextMenu(const QSize& size, cFormBase* owner, const QString& text, Qt::Orientation orientation,
                     QColor colour, bool wholeScreen, sServices services);
    ~cFormContextMenu() override;

    void CreateUI(const QSize& size, QColor colour);
    void SetMenuPanelTitle(QString title);
    void SetPermission(eUserPermissions permission);
    void ConnectSetupSwitch(bool connect);
    void Open();
    bool IsOpen() const { return mOpen; }
    // Runs the change with this panel's help tag taken off the window's
    // stack while the panel is open, and puts the tag back on top after,
    // under the name it has then: the tags the owner pushes or pops while
    // its panel is open go under the panel's, which stays the help shown.
    void KeepHelpTagOnTop(const std::function<void()>& change);
    void ParentWidgetResized();
    void ColouredWidgetVisibility(bool visible);
    // Whether the surface's setup switch is on now (off without a manager).
    bool SetupSwitchActive() const;
    void RaiseColoredLayer();
    void SetGeometryFromParentForm();

    // iFormContextMenu.
    QWidget* Widget() override { return this; }
    void RequestOpen() override;
    bool IsClosed() const override { return !mOpen; }

    cStyledPanel* GetMenuPanel() const { return mPanel; }
    cColouredWidget* GetSetupColouredWidget() const { return mTab; }
    cTextDisplay* GetNoPermissionText() const { return mNoPermission; }

    // The owner stores here the object that decides on a touch outside.
    cFormContextMenuCloseInterface* mCloseInterface = nullptr;

    virtual void AddToLayer();
    virtual void RemoveFromLayer();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void Opened();
    void Closed();

public slots:
    void SetupSwitchState(bool Active);
    void ExternalCloseRequest();
    void ExternalCloseRequest(QPoint Point);
    void PermissionChanged(bool Active, eUserPermissions Permision);
    void ForceClose() override;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void SetupRequested();

private:
    void CreateSetupColouredWidgetUI(QColor colour);
    void CreateContextMenuUI(const QSize& size);
    bool PermittedNow() const;

    QPointer<cFormBase> mOwner;
    sServices mServices;
    cStyledPanel* mPanel = nullptr;
    QPointer<cColouredWidget> mTab;
    cTextDisplay* mText = nullptr;
    cImageWidget* mIcon = nullptr;
    cTextDisplay* mNoPermission = nullptr;
    QString mMenuText;
    Qt::Orientation mOrientation;
    bool mWholeScreen;
    bool mOpen = false;
    bool mPermissionGate = false;
    eUserPermissions mPermission = eUserPermissions(44);
    QPoint mFormHolderOffset;
};
