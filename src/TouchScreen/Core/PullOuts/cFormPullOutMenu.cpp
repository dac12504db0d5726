#include "TouchScreen/Core/PullOuts/cFormPullOutMenu.h"

#include "ZEMQtGUIComponents/Forms/FormBase.h"

cFormPullOutMenu::cFormPullOutMenu(cFormBase* form, PulloutSide side, bool blocking)
    : cPopupMenuBase(form, side)
    , mForm(form)
{
    SetBlocking(blocking);
}

void cFormPullOutMenu::AddToLayer()
{
    if (!mForm || mOnLayer)
        return;
    // The frame as SetMenuContainer placed it in the form, before the layer
    // first moved the popup.
    if (!mFrameInForm.isValid())
        mFrameInForm = geometry();
    mOnLayer = true;
    mForm->AddToLocalLayer(this, mFrameInForm.translated(mForm->GetFormHolderOffset()), UI_LAYER_3, IsBlocking());
}

void cFormPullOutMenu::RemoveFromLayer()
{
    if (!mForm || !mOnLayer)
        return;
    mOnLayer = false;
    mForm->RemoveFromLocalLayer(this);
}
