/*
 * Keeps a form's floating widgets, child forms and context menu in step with whether the form is
 * shown. Local-layer widgets are recorded here and placed through the holder: while the form is
 * hidden they are parked as its hidden children, and AboutToShowForm places them again. Show, hide
 * and close requests run down the chain of active children, and a whole tree of forms shares one
 * holder, which must be set before anything is layered. The context menu yields to other local
 * widgets and reopens later if it was closed by force.
 */
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"

#include <algorithm>

namespace
{
const char* const cFormBaseSource = "ZEMQtGUIComponents/FormBase";
const char* const cFormBaseTypeAwareSource = "ZEMQtGUIComponents/FormBaseTouchScreenTypeAware";

// Indexed by eTouchScreenType.
const char* const cTouchScreenTypeTags[] = {"Pr", "Se", "Un", "Ex"};
} // namespace

cFormBase::cFormBase(QWidget* parent)
    : cTabLinkedSquishableWidget(parent, true, false)
{
    // A form draws no background: as a child widget that does not fill its
    // background it shows what lies behind it already. It carries no style
    // sheet for that: a sheet would draw it and every widget inside it
    // through the style-sheet style, with a style, a palette and rule caches
    // of their own for each (megabytes over the screens' thousands of
    // widgets), and would take the opaque painting from the controls inside
    // it that paint their whole area themselves.
}

cFormBase::~cFormBase()
{
    // The menu's destroyed signal calls back into this form, so the menu is deleted while the
    // members still exist, and with the pointers already cleared.
    mLocalLayerWidgets.clear();
    if (mContextMenuWidget)
    {
        QWidget* menu = mContextMenuWidget;
        mContextMenuWidget = nullptr;
        mContextMenu = nullptr;
        delete menu;
    }
}

QString cFormBase::FormName() const
{
    return objectName();
}

void cFormBase::PruneDeadLocalLayerWidgets()
{
    // Runs backwards so that removing an entry does not shift those still to be checked.
    for (int i = mLocalLayerWidgets.size() - 1; i >= 0; --i)
        if (mLocalLayerWidgets.at(i).mWidget.isNull())
            mLocalLayerWidgets.removeAt(i);
}

int cFormBase::FindLocalLayerRecord(const QWidget* widget) const
{
    for (int i = 0; i < mLocalLayerWidgets.size(); ++i)
        if (mLocalLayerWidgets.at(i).mWidget == widget)
            return i;
    return -1;
}

// Makes the widget a hidden child of the form, so it is deleted with the form unless it is moved
// or deleted earlier.
void cFormBase::ParkWidget(QWidget* widget)
{
    widget->hide();
    widget->setParent(this);
}

bool cFormBase::IsContextMenuWidget(const QWidget* widget) const
{
    return mContextMenu && widget == mContextMenuWidget.data();
}

bool cFormBase::ContextMenuWidgetEnabled() const
{
    return mContextMenuWidget && mContextMenuWidget->isEnabled();
}

QList<sLayeredWidgetDetail> cFormBase::GetLocalLayerWidgets() const
{
    QList<sLayeredWidgetDetail> details;
    for (const sLocalLayerRecord& record : mLocalLayerWidgets)
        if (record.mWidget)
            details.append({record.mWidget.data(), record.mRect, record.mLayer, record.mBlocking});
    return details;
}

void cFormBase::SetContextMenu(iFormContextMenu* menu)
{
    // Deleting the old menu runs FormContextMenuDeleted, which clears both pointers. It must come
    // before the new menu is stored, or that slot would wipe the new one. The argument must not be
    // the menu already held.
    if (mContextMenuWidget)
        delete mContextMenuWidget.data();
    mContextMenu = menu;
    mContextMenuWidget = menu ? menu->Widget() : nullptr;
    if (mContextMenuWidget)
        connect(mContextMenuWidget.data(), &QObject::destroyed, this, &cFormBase::FormContextMenuDeleted);
}

void cFormBase::FormContextMenuDeleted()
{
    mContextMenu = nullptr;
    mContextMenuWidget = nullptr;
}

void cFormBase::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    ActionPopupResult(Source, Result);
}

void cFormBase::SetFormHolder(cFormHolder* holder)
{
    mFormHolder = holder;
    // Passed down the tree so that a nested form can use the layers of the outermost holder
    // directly.
    for (cFormBase* child : mChildForms)
        child->SetFormHolder(holder);
}

void cFormBase::AddChildForm(cFormBase* child)
{
    if (!child)
        return;
    mChildForms.append(child);
    child->SetFormHolder(mFormHolder);
    // The first child becomes active without a show notice here, even if this form is already
    // shown.
    if (!mActiveChildForm)
        mActiveChildForm = child;
}

void cFormBase::RemoveChildForm(cFormBase* child)
{
    if (!mChildForms.removeOne(child))
        return;
    child->SetFormHolder(nullptr);
    // No successor is chosen: until another child is made active, this form answers FormCanClose
    // itself.
    if (mActiveChildForm == child)
        mActiveChildForm = nullptr;
}

QPoint cFormBase::GetFormHolderOffset() const
{
    if (!mFormHolder)
        return QPoint();
    // Example: a form at global (300, 200) in a holder at (100, 50) gives (200, 150), so a form
    // rectangle at (10, 10) belongs at (210, 160) in the holder.
    return mapToGlobal(QPoint(0, 0)) - mFormHolder->mapToGlobal(QPoint(0, 0));
}

int cFormBase::ListSelectionWidgetParentWidth() const
{
    return mFormHolder ? mFormHolder->width() : width();
}

int cFormBase::ListSelectionWidgetParentHeight() const
{
    return mFormHolder ? mFormHolder->height() : height();
}

void cFormBase::AddToLocalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking)
{
    if (!widget)
        return;
    if (!mFormHolder)
    {
        DebugErrTrace(cFormBaseSource, __LINE__,
                      "virtual void cFormBase::AddToLocalLayer(QWidget *, QRect, eUILayer, bool)",
                      "\"%s\" - Request to AddToLocalLayer when mFormHolder is NULL in \"%s\"",
                      widget->objectName().toLocal8Bit().constData(), FormName().toLocal8Bit().constData());
        return;
    }
    PruneDeadLocalLayerWidgets();
    const int existing = FindLocalLayerRecord(widget);
    if (existing >= 0)
    {
        // Adding a listed widget again replaces its record, so a widget has one record with its
        // newest rectangle and layer, moved to the end of the list.
        mFormHolder->PublicRemoveFromLayer(widget);
        mLocalLayerWidgets.removeAt(existing);
    }
    if (blocking)
        cFormServices::ReleaseExternalController(this);
    mLocalLayerWidgets.append({widget, rect, layer, blocking});
    // The menu's own widget is exempt, otherwise opening the menu would close it again. The flag
    // also stops AboutToShowForm from enabling the menu while the form is being shown.
    if (mContextMenu && !IsContextMenuWidget(widget))
    {
        mLocalLayerBlocksContextMenu = true;
        if (mContextMenuEnabled)
            SetContextMenuEnabled(false);
    }
    // On a hidden form the record is enough: AboutToShowForm places the widget later.
    if (mFormShown)
        mFormHolder->PublicAddToLayer({widget, rect, layer, blocking});
    else
        ParkWidget(widget);
}

void cFormBase::RemoveFromLocalLayer(QWidget* widget)
{
    if (!widget)
        return;
    if (!mFormHolder)
    {
        DebugErrTrace(cFormBaseSource, __LINE__, "virtual void cFormBase::RemoveFromLocalLayer(QWidget *)",
                      "\"%s\" - Request to RemoveFromLocalLayer when mFormHolder is NULL in \"%s\"",
                      widget->objectName().toLocal8Bit().constData(), FormName().toLocal8Bit().constData());
        return;
    }
    PruneDeadLocalLayerWidgets();
    const int existing = FindLocalLayerRecord(widget);
    if (existing >= 0)
        mLocalLayerWidgets.removeAt(existing);
    mFormHolder->PublicRemoveFromLayer(widget);
    if (mContextMenu && !IsContextMenuWidget(widget))
    {
        // Cleared before the call below, because SetContextMenuEnabled reopens a pending menu only
        // while this flag is false.
        mLocalLayerBlocksContextMenu = false;
        SetContextMenuEnabled(ContextMenuWidgetEnabled());
    }
    ParkWidget(widget);
}

void cFormBase::AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking)
{
    if (!widget)
        return;
    if (!mFormHolder)
    {
        DebugErrTrace(cFormBaseSource, __LINE__,
                      "virtual void cFormBase::AddToGlobalLayer(QWidget *, QRect, eUILayer, bool)",
                      "Request to AddToGlobalLayer when mFormHolder is NULL");
        return;
    }
    if (blocking)
        cFormServices::ReleaseExternalController(this);
    // No record is kept, so AboutToHideForm and AboutToShowForm do not move global widgets
    // themselves.
    mFormHolder->PublicAddToGlobalLayer({widget, rect, layer, blocking});
}

void cFormBase::RemoveFromGlobalLayer(QWidget* widget)
{
    if (!widget)
        return;
    if (!mFormHolder)
    {
        DebugErrTrace(cFormBaseSource, __LINE__, "virtual void cFormBase::RemoveFromGlobalLayer(QWidget *)",
                      "Request to RemoveFromGlobalLayer when mFormHolder is NULL");
        return;
    }
    mFormHolder->PublicRemoveFromGlobalLayer(widget);
    ParkWidget(widget);
}

void cFormBase::AboutToShowForm()
{
    // Emitted while mFormShown is still false: a widget that a slot adds now is just recorded and
    // parked, then placed once by the loop below. After the flag is set, additions go straight to
    // the holder.
    emit AboutToShowFormSignal();
    mFormShown = true;
    PruneDeadLocalLayerWidgets();
    if (mFormHolder)
    {
        // A copy: a widget placed may remove itself or others from the list.
        const QList<sLocalLayerRecord> records = mLocalLayerWidgets;
        for (const sLocalLayerRecord& record : records)
            if (record.mWidget)
                mFormHolder->PublicAddToLayer({record.mWidget.data(), record.mRect, record.mLayer, record.mBlocking});
    }
    if (mContextMenu)
        SetContextMenuEnabled(mLocalLayerBlocksContextMenu ? false : ContextMenuWidgetEnabled());
    if (mActiveChildForm)
        mActiveChildForm->AboutToShowForm();
}

void cFormBase::AboutToHideForm()
{
    emit AboutToHideFormSignal();
    mFormShown = false;
    cFormServices::ReleaseExternalController(this);
    CloseListSelectionWidgets();
    // An open menu is closed here and marked for reopening, so it can come back when the form is
    // shown again.
    if (mContextMenu && mContextMenuEnabled)
        SetContextMenuEnabled(false);
    PruneDeadLocalLayerWidgets();
    // Taken after the lists are closed, so records removed by that are not visited. The member
    // list itself is kept, as the next show places its widgets again.
    const QList<sLocalLayerRecord> records = mLocalLayerWidgets;
    for (const sLocalLayerRecord& record : records)
    {
        if (!record.mWidget)
            continue;
        if (mFormHolder)
            mFormHolder->PublicRemoveFromLayer(record.mWidget.data());
        ParkWidget(record.mWidget.data());
    }
    if (mActiveChildForm)
        mActiveChildForm->AboutToHideForm();
}

void cFormBase::SetContextMenuEnabled(bool enabled)
{
    // Calls that change nothing stop here, so a repeated disable cannot disturb the pending mark.
    if (!mContextMenu || enabled == mContextMenuEnabled)
        return;
    mContextMenuEnabled = enabled;
    if (enabled)
    {
        if (!mLocalLayerBlocksContextMenu && mContextMenuReopenPending)
        {
            // Example: a popup arrives over an open menu, which is closed and marked pending; when
            // the popup goes, the menu is enabled, the mark is used up here and the menu opens
            // once. A menu that was already closed has no mark and stays closed.
            mContextMenuReopenPending = false;
            mContextMenu->RequestOpen();
        }
    }
    else if (!mContextMenu->IsClosed())
    {
        mContextMenuReopenPending = true;
        mContextMenu->ForceClose();
    }
}

void cFormBase::UpdateActiveChildAndInform(cFormBase* child)
{
    // Off screen just the pointer changes, and the next AboutToShowForm informs the new child. On
    // screen the old child is told before the switch and the new one after it. A null child leaves
    // none active.
    const bool onScreen = mFormHolder && mFormShown && isVisible();
    if (mActiveChildForm && onScreen)
        mActiveChildForm->AboutToHideForm();
    mActiveChildForm = child;
    if (child && onScreen)
        child->AboutToShowForm();
}

void cFormBase::FormCanClose(cMenuHandlerBase* handler, int index)
{
    // The deepest active child decides. The default answer is yes, given at once by calling back
    // into the handler; an override can hold that call back. The index must lie in 0 to 255, since
    // the cast would turn 256 into 0.
    if (mActiveChildForm)
    {
        mActiveChildForm->FormCanClose(handler, index);
        return;
    }
    if (handler)
        handler->SetCurrentForm(static_cast<unsigned char>(index));
}

cHelpLinkedObject* cFormBase::GetLinkedChild() const
{
    bool anyLocal = false;
    cHelpLinkedObject* best = nullptr;
    int bestLayer = -1;
    for (const sLocalLayerRecord& record : mLocalLayerWidgets)
    {
        if (!record.mWidget)
            continue;
        anyLocal = true;
        cHelpLinkedObject* linked = dynamic_cast<cHelpLinkedObject*>(record.mWidget.data());
        // Strictly greater, so among equal layers the first added wins: with layers 2, 5 and 5 it
        // is the first 5. Starting from -1 lets layer 0 qualify.
        if (linked && record.mLayer > bestLayer)
        {
            best = linked;
            bestLayer = record.mLayer;
        }
    }
    // A live local widget hides the active child from the help path even when it offers no link
    // itself; the result is then null.
    if (anyLocal)
        return best;
    return mActiveChildForm;
}

bool cFormBase::AListIsOpen() const
{
    // The search is recursive, so lists inside nested widgets and child forms count too.
    const QList<cListSelectionWidget*> lists = findChildren<cListSelectionWidget*>();
    return std::any_of(lists.begin(), lists.end(),
                       [](const cListSelectionWidget* list) { return list->IsPopupShown(); });
}

cFormBaseTouchScreenTypeAware::cFormBaseTouchScreenTypeAware(eTouchScreenType type, QWidget* parent)
    : cFormBase(parent)
    , mTouchScreenType(type)
{
}

const char* cFormBaseTouchScreenTypeAware::GetTouchScreenTypeString() const
{
    const int type = mTouchScreenType;
    // The enum can hold values beyond its names; 4, for example, is traced instead of reading past
    // the table.
    if (type >= 0 && type < static_cast<int>(sizeof(cTouchScreenTypeTags) / sizeof(cTouchScreenTypeTags[0])))
        return cTouchScreenTypeTags[type];
    DebugErrTrace(cFormBaseTypeAwareSource, __LINE__,
                  "const char *cFormBaseTouchScreenTypeAware::GetTouchScreenTypeString() const",
                  "Unknown touchscreen type");
    return "";
}
