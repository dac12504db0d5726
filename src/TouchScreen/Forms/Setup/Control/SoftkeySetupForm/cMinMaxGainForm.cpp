/*
 * Keeps a maximum and a minimum gain in two value boxes and moves one when the user drags the
 * other past it. Each limit is held twice, in its box and in a member; the setters and Reset post
 * to the box and update the member at once, because a post may show up later. Values pass through
 * Raised on the way in from the setters and through Off on the way out of the getters.
 */
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cMinMaxGainForm.h"

#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormParts.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"

#include <algorithm>

using namespace SoftkeySubFormParts;

cMinMaxGainForm::cMinMaxGainForm(const cTouchScreenServices& services, const QString& prefix, QWidget* parent)
    : QWidget(parent)
    , mServices(services)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cMinMaxGainForm"));
    resize(80, 171);
    const sValueBoxSpec maximum{"mMaxGainComponent", " Max Gain Driver",     cLowestGain, cHighestGain,
                                &gFormatGainOneDP,   cUserControl::ABSOLUTE, true,        1};
    const sValueBoxSpec minimum{"mMinGainComponent", " Min Gain Driver",     cLowestGain, cHighestGain,
                                &gFormatGainOneDP,   cUserControl::ABSOLUTE, true,        1};
    const sValueBox top = MakeValueBox(services, this, prefix, maximum, tr("Max Gain"), QRect(0, 0, 80, 81));
    const sValueBox bottom = MakeValueBox(services, this, prefix, minimum, tr("Min Gain"), QRect(0, 83, 80, 81));
    mMaxGainEdit = top.mBox;
    mMaxWrapper = top.mWrapper;
    mMinGainEdit = bottom.mBox;
    mMinWrapper = bottom.mWrapper;
    // The empty qOverload picks the slot without parameters, since the name also has an overload
    // that carries the gain.
    if (cKVCCValueInterpreterQObject* interpreter = mMaxWrapper->GetValueInterpreter())
        connect(interpreter, &cValueInterpreterQObject::ValueChanged, this,
                qOverload<>(&cMinMaxGainForm::MaxGainChanged));
    if (cKVCCValueInterpreterQObject* interpreter = mMinWrapper->GetValueInterpreter())
        connect(interpreter, &cValueInterpreterQObject::ValueChanged, this,
                qOverload<>(&cMinMaxGainForm::MinGainChanged));
    // Runs after both wrappers exist, as it posts to them unchecked.
    Reset();
}

cMinMaxGainForm::~cMinMaxGainForm() = default;

void cMinMaxGainForm::Reset()
{
    // An external controller attached to either box is detached before the defaults are posted;
    // one attached to some other widget is left alone. There may be no manager at all.
    if (cExternalControllerManagerBase* controllers = mServices.GetControllers())
        if (controllers->GetAttachedWidget() == mMaxGainEdit || controllers->GetAttachedWidget() == mMinGainEdit)
            controllers->DisconnectCurrentWidget();
    Post(mMaxWrapper, cHighestGain);
    Post(mMinWrapper, cLowestGain);
    mMaxGain = cHighestGain;
    mMinGain = cLowestGain;
}

// Writes the minimum only. The maximum is not compared here; the two limits are brought into line
// in the drag handlers.
void cMinMaxGainForm::SetMinGain(UWORD gain)
{
    const UWORD raised = Raised(gain);
    Post(mMinWrapper, raised);
    mMinGain = raised;
}

void cMinMaxGainForm::SetMaxGain(UWORD gain)
{
    const UWORD raised = Raised(gain);
    Post(mMaxWrapper, raised);
    mMaxGain = raised;
}

UWORD cMinMaxGainForm::GetMinGain() const
{
    return Off(mMinGain);
}

UWORD cMinMaxGainForm::GetMaxGain() const
{
    return Off(mMaxGain);
}

// Only a drag by the user moves the other box; a post (a setter's or the
// other box's correction) or the external controller changes nothing here.
void cMinMaxGainForm::MaxGainChanged()
{
    if (!mMaxGainEdit->IsDragging())
        return;
    mMaxGain = BoxValue(mMaxWrapper);
    // Dragging the maximum to 40 with the minimum at 60 hands 40 to Follow; with the minimum at 20
    // it hands over 20, so the minimum stays put.
    mMinGain = Follow(mMinWrapper, std::min(BoxValue(mMinWrapper), mMaxGain));
    // Both members are up to date before either signal goes out, so a listener that calls the
    // getters sees a matching pair.
    Q_EMIT MinGainChanged(mMinGain);
    Q_EMIT FormControlsChanged();
}

void cMinMaxGainForm::MinGainChanged()
{
    if (!mMinGainEdit->IsDragging())
        return;
    mMinGain = BoxValue(mMinWrapper);
    // The mirror case: dragging the minimum to 60 with the maximum at 40 hands 60 to Follow.
    mMaxGain = Follow(mMaxWrapper, std::max(BoxValue(mMaxWrapper), mMinGain));
    Q_EMIT MaxGainChanged(mMaxGain);
    Q_EMIT FormControlsChanged();
}

// Returns the posted value so that the caller can store it at once; reading the other box straight
// after the post could still give the old gain.
UWORD cMinMaxGainForm::Follow(cUserControlDriverWrapper* other, UWORD gain)
{
    const UWORD raised = Raised(gain);
    Post(other, raised);
    return raised;
}
