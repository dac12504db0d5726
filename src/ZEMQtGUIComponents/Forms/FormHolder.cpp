/*
 * Joins a form to the layered layout that floats widgets over it, and lets a menu handler swap
 * such holders. Local widgets go through a signal and slot into the holder's own layout, global
 * ones to the shell's dialog. A form change starts at RequestFormChange, travels through the
 * holder to the form, and takes effect when the form calls SetCurrentForm back on the handler. A
 * holder may be empty, in which case the form notices go nowhere.
 */
#include "ZEMQtGUIComponents/Forms/FormHolder.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "QtGUIComponents/Widgets/Popups/cDragAndDropFramework.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/cChangeMenuLayerWrapper.h"

namespace
{
const char* const cFormHolderSource = "ZEMQtGUIComponents/FormHolder";
}

cFormHolder::cFormHolder(eTouchScreenType type, cFormBase* form, QSize size)
    : cSquishableWidget(nullptr, true, false)
    , mForm(form)
    , mLayout(nullptr)
    , mTouchScreenType(type)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mLayout = new cLayeredWidgetLayout(QRect(QPoint(0, 0), size), this);
    setLayout(mLayout);
    connect(this, &cFormHolder::AddToLayer, this, &cFormHolder::AddingToLayer);
    connect(this, &cFormHolder::RemoveFromLayer, this, &cFormHolder::RemoveingFromLayer);
    // A screen whose form is not there yet keeps an empty holder of its size.
    AdoptForm(form);
    cUIUtility::SetTransparent(this);
}

void cFormHolder::AdoptForm(cFormBase* form)
{
    if (!form)
        return;
    mForm = form;
    mLayout->SetBaseWidget(form);
    form->SetFormHolder(this);
}

cFormBase* cFormHolder::GetForm() const
{
    return mForm;
}

void cFormHolder::FormCanClose(cMenuHandlerBase* handler, int index)
{
    // An empty holder gives no answer, so the handler's SetCurrentForm is not called and the
    // request lapses.
    if (mForm)
        mForm->FormCanClose(handler, index);
}

void cFormHolder::AboutToHideForm()
{
    if (mForm)
        mForm->AboutToHideForm();
}

void cFormHolder::AboutToShowForm()
{
    if (mForm)
        mForm->AboutToShowForm();
}

void cFormHolder::AboutToAnimateForm()
{
    if (mForm)
        mForm->AboutToAnimateForm();
}

void cFormHolder::PublicAddToLayer(sLayeredWidgetDetail detail)
{
    // The constructor connects this signal to AddingToLayer on the same object, so in the holder's
    // own thread the widget is in the layout when the call returns.
    emit AddToLayer(detail);
}

void cFormHolder::PublicRemoveFromLayer(QWidget* widget)
{
    emit RemoveFromLayer(widget);
}

void cFormHolder::AddingToLayer(sLayeredWidgetDetail LayeredWidgetDetail)
{
    mLayout->AddToLayer(LayeredWidgetDetail);
}

void cFormHolder::RemoveingFromLayer(QWidget* Widget)
{
    mLayout->RemoveFromLayer(Widget);
}

iFormGlobalLayer* cFormHolder::GlobalLayer() const
{
    // The form's services: attached to the form, or to something above it.
    return cFormServices::GetGlobalLayer(mForm ? static_cast<const QObject*>(mForm.data()) : this);
}

void cFormHolder::PublicAddToGlobalLayer(sLayeredWidgetDetail detail)
{
    iFormGlobalLayer* dialog = GlobalLayer();
    if (!dialog)
    {
        DebugErrTrace(cFormHolderSource, __LINE__, "void cFormHolder::PublicAddToGlobalLayer(sLayeredWidgetDetail)",
                      "Request to AddToGlobalLayer when user interface dialog is NULL");
        return;
    }
    dialog->PublicAddToGlobalLayer(detail);
}

void cFormHolder::PublicRemoveFromGlobalLayer(QWidget* widget)
{
    iFormGlobalLayer* dialog = GlobalLayer();
    if (!dialog)
    {
        DebugErrTrace(cFormHolderSource, __LINE__, "void cFormHolder::PublicRemoveFromGlobalLayer(QWidget *)",
                      "Request to RemoveFromGlobalLayer when user interface dialog is NULL");
        return;
    }
    dialog->PublicRemoveFromGlobalLayer(widget);
}

void cFormHolder::InstallDragAndDropFramework(cDragAndDropFramework* framework) const
{
    if (framework)
        framework->SetLayeredWidgetLayout(mLayout);
}

void cFormHolder::Resize(QSize size)
{
    setFixedSize(size);
}

cMenuHandlerBase::cMenuHandlerBase(cMenuHandlerParent* parent, eTouchScreenType type)
    : QObject(nullptr)
    , mParent(parent)
    , mTouchScreenType(type)
{
}

cMenuHandlerBase::~cMenuHandlerBase()
{
    // SetCurrentForm replaces this pointer without deleting the former holder, so what goes here
    // is the last one set.
    delete mCurrentFormHolder;
}

void cMenuHandlerBase::SetCurrentForm(unsigned char index)
{
    // Stored first so that GetCurrentForm, which takes no index, can see the new choice.
    mRequestedForm = index;
    cFormHolder* holder = GetCurrentForm();
    mCurrentFormHolder = holder;
    if (mParent)
        mParent->ShowForm(holder, FORM_POSITION_MAIN);
}

void cMenuHandlerBase::RequestFormChange(int index)
{
    // Asks and does not switch: the current form may answer later. Without a current holder nobody
    // can answer, so the first form has to be set through SetCurrentForm.
    if (mCurrentFormHolder)
        mCurrentFormHolder->FormCanClose(this, index);
}

void cMenuHandlerBase::HideCurrentFormAndNullParent()
{
    if (!mCurrentFormHolder)
        return;
    // A holder that is already hidden gets no second hide notice.
    if (mCurrentFormHolder->isVisible())
    {
        mCurrentFormHolder->AboutToHideForm();
        mCurrentFormHolder->hide();
    }
    // Detached so that the old parent's destruction does not delete the holder, which the handler
    // still keeps.
    mCurrentFormHolder->setParent(nullptr);
}

void cMenuHandlerBase::AddChangeMenuLayerWrapper(cChangeMenuLayerWrapper* wrapper)
{
    if (wrapper)
        mChangeMenuLayerWrappers.append(wrapper);
}

void cMenuHandlerBase::ClearChangeMenuLayerWrappers()
{
    for (const QPointer<cChangeMenuLayerWrapper>& wrapper : mChangeMenuLayerWrappers)
        if (wrapper)
            wrapper->Disconnect();
    mChangeMenuLayerWrappers.clear();
}

int cMenuHandlerBase::ChangeMenuLayerWrapperCount() const
{
    int count = 0;
    for (const QPointer<cChangeMenuLayerWrapper>& wrapper : mChangeMenuLayerWrappers)
        if (wrapper)
            ++count;
    return count;
}
