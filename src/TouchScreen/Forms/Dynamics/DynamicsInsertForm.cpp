/*
 * Keeps the control forms of an insert tab and switches between them as the inserted unit changes.
 * CreateComponents builds the parts the units share; after that SetDynamicsUnit hides the current
 * form and ShowUnit finds or makes the one in the slot of the new unit's index. The library popup
 * and the options menu follow mCurrentOctiveControlForm, but only while
 * mDynamicsLibraryPanelCanShow is set. Channel signals lead either to a stereo check of the forms
 * made so far or to their deletion. The DynamicsInsertForms functions at the end turn unit numbers
 * into clients and forward to the form.
 */
#include "TouchScreen/Forms/Dynamics/DynamicsInsertForm.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Dynamics/DynamicsLibraryForm.h"
#include "TouchScreen/Forms/Dynamics/OctiveControlForm.h"
#include "TouchScreen/Forms/Dynamics/cDynamicsSetupOptionsForm.h"
#include "ZEMCommon/Audio/eCopyPasteReset.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsUnitClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/CopyPaste/cUICopyPasteResetManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Dynamics/UIDynamicsRack.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"

#include <QCoreApplication>
#include <QTouchEvent>

#include <cstring>

namespace
{
// The translation context of the menu title. Qt looks a text up by context and source text
// together, so with another context the translation is not found and the English source is shown.
constexpr char cInsertContext[] = "cDynamicsInsertForm";
// The insert tab's own overlay: its patchbay and FX permission.
constexpr auto cInsertPermission = eUserPermissions(31);

bool Stereo(const cChannel* channel)
{
    // A missing channel counts as mono.
    return channel && channel->IsStereo();
}
} // namespace

cDynamicsInsertForm::cDynamicsInsertForm(const cTouchScreenServices& services, cFormBase* parent)
    : cFormBase(parent)
    , mServices(services)
{
    // Without this attribute Qt sends the widget no touch events, and the touch cases in event()
    // would not run.
    setAttribute(Qt::WA_AcceptTouchEvents);
    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::InputConfigurationChanged, this,
                &cDynamicsInsertForm::InputConfigurationChanged);
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cDynamicsInsertForm::MixerConfigurationChanged);
    }
    // Made here, before any control form, so the methods that raise it need no null check.
    mPermissionOverlay = new cPermissionBlockingWidget(this, cInsertPermission);
}

cDynamicsInsertForm::~cDynamicsInsertForm()
{
    // Deletes the control forms while this object's own members still exist. Left to the base
    // class destructor, they would go only after those members were gone.
    DeleteAllOctiveForms();
}

cOctiveControlForm* cDynamicsInsertForm::GetOctiveControlForm(int unit) const
{
    // Null for an index outside 0 to 63, and also for a unit whose form has not been made yet or
    // has been deleted.
    return unit >= 0 && unit < cUnits ? mOctiveControlForms[unit] : nullptr;
}

int cDynamicsInsertForm::GetNumberOfOctiveControlForms() const
{
    int count = 0;
    for (const cOctiveControlForm* form : mOctiveControlForms)
        count += form ? 1 : 0;
    return count;
}

// Takes the current form off the screen but leaves it in its slot, with mCurrentOctiveControlForm
// still pointing at it, so showing the same unit again reuses it. AboutToHideForm runs before
// hide() because it closes the popups the control form has open.
void cDynamicsInsertForm::HideCurrentForm()
{
    if (!mCurrentOctiveControlForm)
        return;
    if (mCurrentOctiveControlForm->IsFormShown())
        mCurrentOctiveControlForm->AboutToHideForm();
    mCurrentOctiveControlForm->hide();
    RemoveChildForm(mCurrentOctiveControlForm);
}

// Needs a client that is not null; both callers test it. They also call HideCurrentForm first,
// since this method only replaces the current pointer and does not hide the form it pointed to.
void cDynamicsInsertForm::ShowUnit(cDynamicsUnitClient* client, cChannel* channel)
{
    const int unit = client->mUnitIndex;
    if (unit >= cUnits)
    {
        KV_ERR("Unit %d is not a Skarn unit", unit);
        return;
    }
    // A reference to the slot, so the assignment below also stores the new form in the array.
    cOctiveControlForm*& form = mOctiveControlForms[unit];
    if (!form)
    {
        form = new cOctiveControlForm(mServices, mName, this, client, Stereo(channel));
        form->move(0, 0);
        form->SetInsertIn(mInsertIn);
        // The overlay was made first: it goes back over the new controls.
        mPermissionOverlay->raise();
        if (mSetupMenu)
            mSetupMenu->RaiseColoredLayer();
    }
    mCurrentOctiveControlForm = form;
    mChannels[unit] = channel;
    // A form made earlier may still have the layout of a channel that was mono then and is stereo
    // now.
    if (form->IsStereo() != Stereo(channel))
        form->SetDynamicsUnitStereo(Stereo(channel));
    AddChildForm(form);
    if (IsFormShown() && !form->IsFormShown())
        form->AboutToShowForm();
    form->show();
}

// Can run more than once: the library popup, the menu and the highlight are made on the first call
// and kept afterwards, so they keep the name and the insert point they were made with.
void cDynamicsInsertForm::CreateComponents(cChannel::eInsertPoint point, const char* name, cDynamicsUnitClient* client,
                                           cChannel* channel)
{
    const char* text = name ? name : "";
    // Every network name of the unit's forms begins with this one: a cut
    // name could name another insert's objects.
    if (std::strlen(text) > size_t(cNameLength))
        KV_ERR("Insert name \"%s\" longer than %d characters", text, cNameLength);
    // strncpy writes no terminator when the text fills the count, so the next line sets it. A name
    // of 70 characters is traced above and keeps its first 63, with the terminator at index 63 of
    // the 64.
    std::strncpy(mName, text, cNameLength);
    mName[cNameLength] = '\0';
    setObjectName(QStringLiteral("DynamicsInsertForm: %1").arg(QString::fromLatin1(mName)));

    HideCurrentForm();
    if (client)
        ShowUnit(client, channel);

    if (!mDynamicsLibraryForm)
        mDynamicsLibraryForm = new cDynamicsLibraryForm(this, mServices, mName);
    mDynamicsLibraryForm->SetDynamicsUnit(mCurrentOctiveControlForm ? mCurrentOctiveControlForm->GetUnitIndex() : -1);
    mDynamicsLibraryPanelCanShow = true;

    // CreateSetupMenuPopup registers its menu with SetContextMenu, so this test lets it run only
    // once.
    if (!GetContextMenu())
        CreateSetupMenuPopup();
    if (mSetupMenu)
        mSetupMenu->ConnectSetupSwitch(true);
    BindOptions(true);

    if (!mCPRHighlightWidget)
    {
        mCPRHighlightWidget =
            new cCPRHighlightWidget(this, eCopyPasteResetTarget(0), QString(), QString(), QColor(0, 0, 0, 0));
        mCPRHighlightWidget->SetTarget(point == cChannel::INSERT_POINT_A ? DYNAMICS_INSERT_A_TARGET
                                                                         : DYNAMICS_INSERT_B_TARGET);
        if (iUICopyPasteResetManager* copyPaste = mServices.GetCopyPasteResetManager())
            copyPaste->ConnectCPRHighlightWidget(mCPRHighlightWidget);
        mCPRHighlightWidget->setObjectName(point == cChannel::INSERT_POINT_A
                                               ? QStringLiteral("CPRDynamicInsertAHighlightWidget")
                                               : QStringLiteral("CPRDynamicInsertBHighlightWidget"));
    }
    mCPRHighlightWidget->setFixedSize(size());
    mPermissionOverlay->raise();
}

void cDynamicsInsertForm::CreateSetupMenuPopup()
{
    const double s = cScreenScaling::GetScalingFactor();
    const QSize size(int(150 * s), int(200 * s));
    const QString title = QCoreApplication::translate(cInsertContext, "Skarn Options");
    mSetupMenu = new cFormContextMenu(size, this, title, Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
    mSetupMenu->ConnectSetupSwitch(false);
    mSetupMenu->SetMenuPanelTitle(title);
    mSetupMenu->mHelpKey = QStringLiteral("SkarnOptions");
    SetContextMenu(mSetupMenu);
    mSetupOptionsForm = new cDynamicsSetupOptionsForm(mSetupMenu->GetMenuPanel());
    // QRect made from two points includes both corners, hence the minus one: at a scale of 1.5 the
    // menu is 225 by 300 and the bottom right corner is (224, 299).
    mSetupOptionsForm->setGeometry(QRect(QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1)));
    mSetupOptionsForm->show();
}

// Gives the options form the current unit's client and stereo state, or takes the client away.
// Asked to bind while there is no current form, it leaves the options as they are.
void cDynamicsInsertForm::BindOptions(bool bound)
{
    if (!mSetupOptionsForm)
        return;
    if (bound && mCurrentOctiveControlForm)
        mSetupOptionsForm->SetDynamicsUnitClient(mCurrentOctiveControlForm->GetDynamicsUnitClient(),
                                                 mCurrentOctiveControlForm->IsStereo());
    else if (!bound)
        mSetupOptionsForm->SetDynamicsUnitClient(nullptr, false);
}

// Switches the tab to another unit. The two branches bring the library, the options and the
// control form into line with mDynamicsLibraryPanelCanShow, which belongs to the tab and outlasts
// a change of unit.
void cDynamicsInsertForm::SetDynamicsUnit(cDynamicsUnitClient* client, cChannel* channel)
{
    HideCurrentForm();
    if (!client)
        return;
    ShowUnit(client, channel);
    const int unit = mCurrentOctiveControlForm ? mCurrentOctiveControlForm->GetUnitIndex() : -1;
    if (mDynamicsLibraryPanelCanShow && mCurrentOctiveControlForm)
    {
        if (mDynamicsLibraryForm)
            mDynamicsLibraryForm->SetDynamicsUnit(unit);
        mCurrentOctiveControlForm->SetDynamicsLibraryPanelCanShow();
        BindOptions(true);
    }
    else
    {
        if (mDynamicsLibraryForm)
            mDynamicsLibraryForm->SetDynamicsUnit(-1);
        BindOptions(false);
        // A new control form starts with its own flag set to true, so it has to be told that the
        // panel must stay hidden.
        if (mCurrentOctiveControlForm)
            mCurrentOctiveControlForm->SetDynamicsLibraryPanelMustHide();
    }
    if (mCPRHighlightWidget)
        mCPRHighlightWidget->raise();
    // Raised last, so that it ends up above both the control form and the highlight.
    mPermissionOverlay->raise();
}

void cDynamicsInsertForm::SetInsertIn(bool in)
{
    // Kept as well as passed on, because ShowUnit gives the value to forms made later.
    mInsertIn = in;
    for (cOctiveControlForm* form : mOctiveControlForms)
        if (form)
            form->SetInsertIn(in);
}

void cDynamicsInsertForm::SetDynamicsLibraryPanelCanShow()
{
    // Without a current control form the flag stays false, so a later call can still do the work.
    if (mDynamicsLibraryPanelCanShow || !mCurrentOctiveControlForm)
        return;
    mCurrentOctiveControlForm->SetDynamicsLibraryPanelCanShow();
    if (mDynamicsLibraryForm)
        mDynamicsLibraryForm->SetDynamicsUnit(mCurrentOctiveControlForm->GetUnitIndex());
    mDynamicsLibraryPanelCanShow = true;
    BindOptions(true);
    if (mSetupMenu)
    {
        mSetupMenu->ConnectSetupSwitch(true);
        // The Setup key may have changed while the menu did not follow it.
        mSetupMenu->ColouredWidgetVisibility(mSetupMenu->SetupSwitchActive());
    }
}

void cDynamicsInsertForm::SetDynamicsLibraryPanelMustHide()
{
    if (!mDynamicsLibraryPanelCanShow || !mCurrentOctiveControlForm)
        return;
    mCurrentOctiveControlForm->SetDynamicsLibraryPanelMustHide();
    if (mDynamicsLibraryForm)
        mDynamicsLibraryForm->SetDynamicsUnit(-1);
    mDynamicsLibraryPanelCanShow = false;
    BindOptions(false);
    if (mSetupMenu)
    {
        if (mSetupMenu->IsOpen())
            mSetupMenu->ForceClose();
        mSetupMenu->ConnectSetupSwitch(false);
        // The options tab goes with the options: left shown, it would
        // cover the controls when the form shows again with the key off.
        mSetupMenu->ColouredWidgetVisibility(false);
    }
}

void cDynamicsInsertForm::RecheckStereoStatus()
{
    // Goes through hidden forms too, so that each is right when it is shown again. Slots without a
    // form or a channel are skipped and keep their layout.
    for (int unit = 0; unit < cUnits; ++unit)
    {
        cOctiveControlForm* form = mOctiveControlForms[unit];
        if (!form || !mChannels[unit] || form->IsStereo() == Stereo(mChannels[unit]))
            continue;
        form->SetDynamicsUnitStereo(Stereo(mChannels[unit]));
        if (mDynamicsLibraryPanelCanShow)
            BindOptions(true);
    }
}

void cDynamicsInsertForm::InputConfigurationChanged()
{
    RecheckStereoStatus();
}

void cDynamicsInsertForm::MixerConfigurationChanged(bool ShowRestore)
{
    // A show restore drops the forms altogether; ShowUnit makes them again when a unit is next
    // set. Other changes only need the layout checked.
    if (ShowRestore)
        DeleteAllOctiveForms();
    else
        RecheckStereoStatus();
}

void cDynamicsInsertForm::DeleteAllOctiveForms()
{
    // Clears the current pointer and takes the unit from the library and the options before the
    // loop deletes the forms, so none of them is left on a form that is gone.
    if (mCurrentOctiveControlForm)
    {
        RemoveChildForm(mCurrentOctiveControlForm);
        mCurrentOctiveControlForm = nullptr;
        if (mDynamicsLibraryForm)
            mDynamicsLibraryForm->SetDynamicsUnit(-1);
        BindOptions(false);
    }
    for (int unit = 0; unit < cUnits; ++unit)
    {
        delete mOctiveControlForms[unit];
        mOctiveControlForms[unit] = nullptr;
        mChannels[unit] = nullptr;
    }
}

void cDynamicsInsertForm::resizeEvent(QResizeEvent* event)
{
    cFormBase::resizeEvent(event);
    // The form is usually sized after its parts are made.
    if (mCPRHighlightWidget)
        mCPRHighlightWidget->setFixedSize(size());
    // The library slides out of the middle of the form's bottom edge, found
    // from the form's size: placed again while it is closed.
    if (mDynamicsLibraryForm && mDynamicsLibraryForm->IsClosed())
        mDynamicsLibraryForm->SetMenuContainer(mDynamicsLibraryForm->GetPanel());
}

// One finger at a time.

bool cDynamicsInsertForm::event(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // A disabled form reports the touch as not handled and leaves the tracking state alone.
        if (!isEnabled())
            return false;
        return touchEvent(static_cast<QTouchEvent*>(event));
    default:
        return cFormBase::event(event);
    }
}

bool cDynamicsInsertForm::touchEvent(QTouchEvent* event)
{
    // Picks one primary finger and ignores the rest. Finger 5 goes down and becomes primary;
    // finger 6 joins and is put in mIgnoredTouchIds. When 5 lifts, tracking lasts through that
    // event, since 5 was still in it. The next event holds only 6, so handled stays false and
    // tracking ends; a finger 7 arriving later becomes primary.
    bool handled = false;
    for (const QTouchEvent::TouchPoint& point : event->touchPoints())
    {
        const int id = point.id();
        const bool released = point.state() == Qt::TouchPointReleased;
        if (mIgnoredTouchIds.contains(id))
        {
            // Passed over, but a lifted finger's id is free again.
            if (released)
                mIgnoredTouchIds.removeAll(id);
            continue;
        }
        if (mTouchTracking)
        {
            if (id == mPrimaryTouchId)
                handled = true;
            else
                mIgnoredTouchIds.append(id);
        }
        else if (!handled)
        {
            mPrimaryTouchId = id;
            handled = true;
        }
        else
            mIgnoredTouchIds.append(id);
        if (released)
            mIgnoredTouchIds.removeAll(id);
    }
    // Tracking goes on only if the primary finger was among this event's points.
    mTouchTracking = handled;
    const bool finished = event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel;
    if (finished)
    {
        // Qt gives the ids of a finished sequence out again.
        mIgnoredTouchIds.clear();
        mTouchTracking = false;
    }
    // Accepting the begin event makes Qt send the rest of the sequence here too.
    event->accept();
    return true;
}

// The insert tab's hooks.

namespace DynamicsInsertForms
{
namespace
{
cDynamicsUnitClient* Client(const cTouchScreenServices& services, int unit)
{
    // Gives null without a mix model or a rack, and for a unit outside 0 to 63. The range is
    // tested before the cast to UBYTE, where −1 would turn into 255.
    iUIMixModel* mix = services.GetMixModel();
    iUIDynamicsRack* rack = mix ? mix->GetDynamicsRack() : nullptr;
    return rack && unit >= 0 && unit < cDynamicsInsertForm::cUnits ? rack->GetDynamicsUnitClient(UBYTE(unit)) : nullptr;
}
} // namespace

cFormBase* Create(const cTouchScreenServices& services, const QString& name, cFormBase* page,
                  cChannel::eInsertPoint point, int unit, cChannel* channel)
{
    auto* form = new cDynamicsInsertForm(services, page);
    // A named local, because constData() points into it and must stay valid during the call.
    const QByteArray text = name.toLatin1();
    form->CreateComponents(point, text.constData(), Client(services, unit), channel);
    return form;
}

void SetUnit(cFormBase* form, int unit, cChannel* channel)
{
    // qobject_cast gives null for a null form and for a form of another class, so both are
    // ignored. A unit of −1 gives a null client, which hides the current form.
    if (auto* insert = qobject_cast<cDynamicsInsertForm*>(form))
        insert->SetDynamicsUnit(Client(insert->Services(), unit), channel);
}

void SetInsertIn(cFormBase* form, bool in)
{
    if (auto* insert = qobject_cast<cDynamicsInsertForm*>(form))
        insert->SetInsertIn(in);
}

void SetLibraryPanelCanShow(cFormBase* form, bool canShow)
{
    auto* insert = qobject_cast<cDynamicsInsertForm*>(form);
    if (!insert)
        return;
    if (canShow)
        insert->SetDynamicsLibraryPanelCanShow();
    else
        insert->SetDynamicsLibraryPanelMustHide();
}
} // namespace DynamicsInsertForms
