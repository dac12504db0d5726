/*
 * Lets the user pick a PAFL number in a value box and keeps it with a follow-surface flag, both
 * held here so that a host can read them back at any moment. The setters write the stored value
 * first and then update the controls. User changes travel the other way: the box or the switch
 * calls a slot, which stores the new value and then emits FormControlsChanged. The box counts from
 * 1 while the stored number counts from 0, so the two conversions must stay opposite.
 */
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cPAFLChannelSelectForm.h"

#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormParts.h"

#include <QSignalBlocker>

#include <algorithm>

using namespace SoftkeySubFormParts;

cPAFLChannelSelectForm::cPAFLChannelSelectForm(const cTouchScreenServices& services, const QString& prefix,
                                               QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cPAFLChannelSelectForm"));
    resize(250, 90);
    mFollowSurfaceSwitch = MakeLatchingSwitch(this, "mFollowSurfaceSwitch", tr("Off"), tr("On"), QPoint(0, 0));
    mFollowSurfaceSwitch->setFixedSize(100, 30);
    mFollowSurfaceComponent = new cLabeledComponent(this);
    mFollowSurfaceComponent->setGeometry(0, 0, 120, 90);
    mFollowSurfaceComponent->Init(Common("Follow Surface\nPAFL Number"), LabelFont(services.GetStyles()),
                                  mFollowSurfaceSwitch, 2, LABEL_ABOVE);
    mFollowSurfaceComponent->hide();
    const sValueBoxSpec number{"mChannelNumberCompenent", " Channel Number Driver", 1,     cNumberOfPAFLs,
                               &gFormatNoUnits,           cUserControl::DELTA,      false, 0};
    const sValueBox box = MakeValueBox(services, this, prefix, number, Common("PAFL Number"), QRect(130, 0, 120, 90));
    mChannelNumberComponent = box.mComponent;
    mChannelNumberEdit = box.mBox;
    mChannelNumberWrapper = box.mWrapper;
    connect(mFollowSurfaceSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cPAFLChannelSelectForm::FollowSurfaceChanged);
    // The interpreter may be null; without it no edit made in the box reaches PAFLNumberChanged.
    if (cKVCCValueInterpreterQObject* interpreter = mChannelNumberWrapper->GetValueInterpreter())
        connect(interpreter, &cValueInterpreterQObject::ValueChanged, this, &cPAFLChannelSelectForm::PAFLNumberChanged);
}

cPAFLChannelSelectForm::~cPAFLChannelSelectForm() = default;

void cPAFLChannelSelectForm::Reset()
{
    mFollowSurfaceSwitch->SetState(0);
    SetSelectedPAFLNumber(0);
}

// A stored key's flag, shown as it is; like the number, no change of the
// user's.
void cPAFLChannelSelectForm::SetFollowSurfacePAFL(bool follow)
{
    {
        const QSignalBlocker quiet(mFollowSurfaceSwitch);
        mFollowSurfaceSwitch->SetState(follow ? 1 : 0);
    }
    // With the switch's signals blocked, FollowSurfaceChanged does not run, so the flag and the
    // box's visibility have to be set here as well.
    mFollowSurface = follow;
    mChannelNumberComponent->setVisible(!follow);
}

// Stored at once, so that a host reading the key back straight after
// loading it gets this number, not the one of the key shown before.
void cPAFLChannelSelectForm::SetSelectedPAFLNumber(UBYTE number)
{
    // A number past the end is pulled back: 12 is stored as 9 and posted to the box as 10. Posting
    // through mPosts is what lets PAFLNumberChanged tell this value from one the user dials in.
    mSelectedPAFLNumber = std::min<UBYTE>(number, cNumberOfPAFLs - 1);
    mPosts.Post(mChannelNumberWrapper, UWORD(mSelectedPAFLNumber + 1));
}

void cPAFLChannelSelectForm::FollowSurfaceChanged()
{
    mFollowSurface = mFollowSurfaceSwitch->mCurrentState != 0;
    mChannelNumberComponent->setVisible(!mFollowSurface);
    Q_EMIT FormControlsChanged();
}

// The setters store at once: the box's late reports of their posts are no
// change, nor is a value equal to the one stored.
void cPAFLChannelSelectForm::PAFLNumberChanged()
{
    const UWORD shown = BoxValue(mChannelNumberWrapper);
    if (!mPosts.IsUsersChange(shown) || shown < 1)
        return;
    // The box's 1 to 10 becomes 0 to 9, so 10 gives 9. A reading of 0 was turned away above, since
    // subtracting 1 from it would not give a number in range.
    const UBYTE number = UBYTE(std::min<UWORD>(shown - 1, cNumberOfPAFLs - 1));
    if (number == mSelectedPAFLNumber)
        return;
    mSelectedPAFLNumber = number;
    Q_EMIT FormControlsChanged();
}
