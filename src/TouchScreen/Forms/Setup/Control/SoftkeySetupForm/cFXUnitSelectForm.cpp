/*
 * Lets the user choose between a global mode and a local one with an FX unit and a side. The mode
 * and the side live in two radio containers and are read back from their selected index, while the
 * unit is kept in mSelectedFXUnit beside the box that shows it. Setters store the unit and post
 * it; the box's later reports run through mPosts, so that only the user's edits reach the stored
 * unit and the host.
 */
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cFXUnitSelectForm.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormParts.h"

using namespace SoftkeySubFormParts;

cFXUnitSelectForm::cFXUnitSelectForm(const cTouchScreenServices& services, QString prefix, QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cFXUnitSelectForm"));
    resize(350, 160);
    CreateUI(services, prefix);
}

cFXUnitSelectForm::~cFXUnitSelectForm() = default;

void cFXUnitSelectForm::CreateUI(const cTouchScreenServices& services, const QString& prefix)
{
    mGlobalButton = MakeLatchingSwitch(this, "mGlobalButton", Common("Global", "Button label"),
                                       Common("Global", "Button label"), QPoint(70, 0));
    mLocalButton = MakeLatchingSwitch(this, "mLocalButton", Common("Local", "Button label"),
                                      Common("Local", "Button label"), QPoint(180, 0));
    mLeftButton = MakeLatchingSwitch(this, "mLeftButton", Common("Left", "Button label"),
                                     Common("Left", "Button label"), QPoint(115, 93));
    mRightButton = MakeLatchingSwitch(this, "mRightButton", Common("Right", "Button label"),
                                      Common("Right", "Button label"), QPoint(225, 93));
    // The order of adding gives the indices the rest of the class relies on: Global 0 and Local 1
    // here, Left 0 and Right 1 below. Swapping two calls would swap the meaning of the setters,
    // the getters and ModeChanged.
    mModeButtons = new cRadioButtonContainer(this);
    mModeButtons->AddButton(mGlobalButton);
    mModeButtons->AddButton(mLocalButton);
    const sValueBoxSpec unit{"mFXUnitComponent", " FX Unit Number Driver", 1,     cNumberOfFXUnits,
                             &gFormatNoUnits,    cUserControl::DELTA,      false, 0};
    const sValueBox box = MakeValueBox(services, this, prefix, unit, tr("FX Unit"), QRect(15, 68, 80, 65));
    mFXUnitComponent = box.mComponent;
    mFXUnitEdit = box.mBox;
    mFXUnitWrapper = box.mWrapper;
    mSideButtons = new cRadioButtonContainer(this);
    mSideButtons->AddButton(mLeftButton);
    mSideButtons->AddButton(mRightButton);

    // Connected last, because the slots use the unit component, the side buttons and the wrapper
    // without checking them for null.
    connect(mModeButtons, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cFXUnitSelectForm::ModeChanged);
    connect(mSideButtons, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cFXUnitSelectForm::SideChanged);
    if (cKVCCValueInterpreterQObject* interpreter = mFXUnitWrapper->GetValueInterpreter())
        connect(interpreter, &cValueInterpreterQObject::ValueChanged, this, &cFXUnitSelectForm::FXUnitChanged);
}

void cFXUnitSelectForm::Reset()
{
    // The defaults are Local, unit 0 (shown as 1) and the left side.
    mModeButtons->SetSelectedButtonIndex(1);
    mSelectedFXUnit = 0;
    mPosts.Post(mFXUnitWrapper, 1);
    mSideButtons->SetSelectedButtonIndex(0);
}

void cFXUnitSelectForm::SetGlobalMode(bool global)
{
    mModeButtons->SetSelectedButtonIndex(global ? 0 : 1);
}

void cFXUnitSelectForm::SetSelectedFXUnit(UWORD unit)
{
    if (unit >= cNumberOfFXUnits)
    {
        KV_ERR("FX Unit %d out of range", int(unit));
        return;
    }
    // Stored before the post, so GetSelectedFXUnit is right even while the box still shows the old
    // unit. Unit 4 is posted as 5.
    mSelectedFXUnit = unit;
    mPosts.Post(mFXUnitWrapper, UWORD(unit + 1));
}

void cFXUnitSelectForm::SetLeftSide(bool left)
{
    mSideButtons->SetSelectedButtonIndex(left ? 0 : 1);
}

bool cFXUnitSelectForm::GetGlobalMode() const
{
    return mModeButtons->GetSelectedIndex() == 0;
}

bool cFXUnitSelectForm::GetLeftSide() const
{
    return mSideButtons->GetSelectedIndex() == 0;
}

void cFXUnitSelectForm::ModeChanged(UBYTE Mode)
{
    const bool local = Mode == 1;
    // The disconnection is requested before the box is hidden with its component below.
    if (!local)
        mFXUnitEdit->PublicRequestDisconnection();
    mFXUnitComponent->setVisible(local);
    mLeftButton->setVisible(local);
    mRightButton->setVisible(local);
    Q_EMIT FormControlsChanged();
}

// The setters store at once: the box's late reports of their posts are no
// change, nor is a value equal to the one stored.
void cFXUnitSelectForm::FXUnitChanged()
{
    // IsUsersChange has to be asked first, since it also counts off the report; a test placed
    // before it could return early and leave the count too high. The check for less than 1 keeps a
    // reading of 0 from wrapping to 65535. With unit 4 stored, a user's 5 changes nothing, while 6
    // stores 5 and tells the host.
    const UWORD shown = BoxValue(mFXUnitWrapper);
    if (!mPosts.IsUsersChange(shown) || shown < 1 || UWORD(shown - 1) == mSelectedFXUnit)
        return;
    mSelectedFXUnit = UWORD(shown - 1);
    Q_EMIT FormControlsChanged();
}

// The index is not needed here, as GetLeftSide reads the container.
void cFXUnitSelectForm::SideChanged(UBYTE)
{
    Q_EMIT FormControlsChanged();
}
