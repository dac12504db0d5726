#pragma once

// The base of every touch-screen form: its child forms with one active
// child, the widgets floating on its local layer (kept across hide and show),
// the global layer through its holder, its context menu's enable and reopen
// bookkeeping, the help link, and the form-change handshake.

#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"
#include "ZEMQtGUIComponents/Tabs/cTabLinkedObject.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>

class cFormHolder;
class cMenuHandlerBase;
class cPopupMessage;

class cFormBase : public cTabLinkedSquishableWidget, public cHelpLinkedObject, public cListSelectionWidgetParent
{
    Q_OBJECT

public:
    explicit cFormBase(QWidget* parent);
    ~cFormBase() override;

    virtual void FormCanClose(cMenuHandlerBase* handler, int index);
    virtual void AboutToHideForm();
    virtual void AboutToShowForm();
    virtual void AboutToAnimateForm() {}
    virtual void SetFormHolder(cFormHolder* holder);
    void AddToLocalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromLocalLayer(QWidget* widget) override;
    void AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking) override;
    void RemoveFromGlobalLayer(QWidget* widget) override;
    int ListSelectionWidgetParentWidth() const override;
    int ListSelectionWidgetParentHeight() const override;
    virtual QRect GetContextMenuGeometry() { return geometry(); }
    virtual QRect GetContextMenuSetupGeometry() { return geometry(); }
    cHelpLinkedObject* GetLinkedChild() const override;
    // True while one of the form's list selections shows its list over the
    // form: a form whose lists cover its own controls keeps its help keys
    // off the path meanwhile, leaving the list's.
    bool AListIsOpen() const;
    virtual void ActionPopupResult(cPopupMessage*, eMessageResult) {}
    virtual void UpdateActiveChildAndInform(cFormBase* child);

    void AddChildForm(cFormBase* child);
    void RemoveChildForm(cFormBase* child);
    // Local-layer rectangles are in holder coordinates; add this to a
    // rectangle given in form coordinates. (0, 0) without a holder.
    QPoint GetFormHolderOffset() const;
    void SetContextMenuEnabled(bool enabled);

    cFormHolder* GetFormHolder() const { return mFormHolder; }
    cFormBase* GetActiveChildForm() const { return mActiveChildForm; }
    const QList<cFormBase*>& GetChildForms() const { return mChildForms; }
    bool IsFormShown() const { return mFormShown; }
    iFormContextMenu* GetContextMenu() const { return mContextMenu; }
    // The local-layer widgets still alive, in the order added.
    QList<sLayeredWidgetDetail> GetLocalLayerWidgets() const;

signals:
    void ResumeTabChange();
    void AboutToHideFormSignal();
    void AboutToShowFormSignal();

public slots:
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void FormContextMenuDeleted();
    virtual void PermissionBlocked() {}

protected:
    // Takes ownership of the menu; the form forgets it when it is destroyed
    // first.
    void SetContextMenu(iFormContextMenu* menu);

private:
    // A widget on the local layer. Guarded: an owner may delete a popup while
    // it is listed, and the record then drops out unused.
    struct sLocalLayerRecord
    {
        QPointer<QWidget> mWidget;
        QRect mRect;
        eUILayer mLayer;
        bool mBlocking;
    };

    void PruneDeadLocalLayerWidgets();
    int FindLocalLayerRecord(const QWidget* widget) const;
    void ParkWidget(QWidget* widget);
    bool IsContextMenuWidget(const QWidget* widget) const;
    bool ContextMenuWidgetEnabled() const;
    QString FormName() const;

    iFormContextMenu* mContextMenu = nullptr;
    QPointer<QWidget> mContextMenuWidget;
    bool mFormShown = false;
    cFormHolder* mFormHolder = nullptr;
    QList<cFormBase*> mChildForms;
    cFormBase* mActiveChildForm = nullptr;
    bool mContextMenuEnabled = false;
    bool mContextMenuReopenPending = false;
    bool mLocalLayerBlocksContextMenu = false;
    QList<sLocalLayerRecord> mLocalLayerWidgets;
};

// A form that remembers for which touch-screen window it was built, and
// offers the two-letter tag that keeps the names of its copies apart.
class cFormBaseTouchScreenTypeAware : public cFormBase
{
    Q_OBJECT

public:
    cFormBaseTouchScreenTypeAware(eTouchScreenType type, QWidget* parent);

    eTouchScreenType GetTouchScreenType() const { return mTouchScreenType; }
    const char* GetTouchScreenTypeString() const;

private:
    eTouchScreenType mTouchScreenType;
};
