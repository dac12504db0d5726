/*
 * Runs the setup screen as an editor between the surface's soft-rotary pages and a set of option
 * widgets. Page objects supply the current pages, which are sorted into kinds for the chooser and
 * cached in the widgets; edits stay local until Apply() calculates new pages and sends them. Dirty
 * checks compare the local state with the surface's pages and drive the Apply and Discard buttons
 * and the popups. Widgets and page objects are parallel lists indexed by page, and the page
 * objects are used under the poll lock. The form also acts as layer host for its own popups and
 * option widgets.
 */
#include "TouchScreen/Forms/East/Setup/cEastSetupForm.h"

#include "TouchScreen/Core/cTouchScreenServices.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "Surface/Protocol/SoftRotariesProtocol.h"
#include "TouchScreen/Core/SoftRotaries/cTFTSoftRotaryManager.h"
#include "TouchScreen/Forms/East/EastZoneShell.h"
#include "TouchScreen/Forms/East/Setup/cEastSetupQuickForm.h"
#include "TouchScreen/Core/Help/iOverrideHelpTags.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Setup/cUISetupSwitchManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QResizeEvent>

#include <cmath>
#include <cstdio>
#include <string>

namespace EastSetupFormDetail
{
// The touch-screen font manager's title style, as the other setup popups'.
constexpr int cPanelTitleStyle = 1;
constexpr eUILayer cScreenLayer = eUILayer(5);
constexpr eUILayer cPopupLayer = eUILayer(13);
constexpr eUILayer cOptionsLayer = eUILayer(0);

// Scales a design size and drops the fraction, where FormRound() goes to the nearest pixel. At a
// scaling factor of 1.5, 55 becomes 82.5, which is 82 here and 83 there.
int FormCut(double value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}
int FormRound(double value)
{
    return int(std::lround(value * cScreenScaling::GetScalingFactor()));
}
// Null without surface controls. Display() and ActionClose() then skip the setup access instead of
// failing.
cUISetupSwitchManager* SetupSwitch(const iUISurfaceControls* controls)
{
    return controls ? controls->GetUISetupSwitchManager() : nullptr;
}
} // namespace EastSetupFormDetail

using namespace EastSetupFormDetail;

cEastSetupForm::cEastSetupForm(const cTouchScreenServices& services, cFormBaseTouchScreenTypeAware* parentForm)
    : cSquishableWidget(parentForm, true, false)
    , mServices(services)
    , mParentForm(parentForm)
{
    setObjectName(QStringLiteral("EastSetupForm"));
    setFixedSize(FormCut(800), FormCut(700));
    CreateBaseInterface();
    for (UBYTE page = 0; page < cEastSetupQuickForm::cPages; ++page)
        mOptionsWidgets << new cEastSetupOptionsWidget(mServices, this, this, page);
    mClosePopup =
        new cPopupMessage(this, tr("Unsaved Changes"), tr("Apply/Discard alterations or press Cancel to return."),
                          PM_APPLY_DISCARD_CANCEL, WARNING_ICON, true, true, this, false);
    mClosePopup->setObjectName(QStringLiteral("ClosePopup"));
    mResetPopup = new cPopupMessage(this, tr("Unsaved Changes"),
                                    tr("Settings have changed\nAccept these changes or press Cancel to return."),
                                    PM_OK_CANCEL, WARNING_ICON, true, true, this, false);
    mResetPopup->setObjectName(QStringLiteral("ResetPopup"));
    for (cPopupMessage* popup : {mClosePopup, mResetPopup})
        popup->SetScreenDimensions(FormCut(790), FormCut(600));
    CreatePageNetObjects();
    SetLocation();
    // Connected after the option widgets and page objects exist, so nothing the chooser emits
    // while being built reaches slots that work on them.
    connect(mChooser, &cEastSetupQuickForm::ChangePhysicalPageIndex, this, &cEastSetupForm::CurrentPageIndexChanged);
    connect(mChooser, &cEastSetupQuickForm::PageTypeChanged, this, &cEastSetupForm::PageTypeChanged);
    connect(mChooser, &cEastSetupQuickForm::OptionsPressed, this, &cEastSetupForm::OptionsPressed);
    // The screen is shown over the touch screen while the user may set up.
    if (mParentForm)
        new cPermissionBlockingWidget(mPanel, mParentForm, eUserPermissionControlSetup);
    hide();
}

cEastSetupForm::~cEastSetupForm()
{
    {
        // The page objects call back into this form through PageUpdated(), so they are deleted
        // here, under the lock, while the form is still whole.
        cSyscallPollLocker lock;
        qDeleteAll(mPageNetObjects);
        mPageNetObjects.clear();
    }
    mLocalLayer.clear();
}

void cEastSetupForm::CreateBaseInterface()
{
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("EastSetupPanel"));
    mPanel->setFixedSize(FormCut(800), FormCut(610));
    mPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mPanel->SetFont(mServices.GetStyles().TouchScreenFonts()->Style(cPanelTitleStyle), false);
    mPanel->SetTitle(tr("Soft Rotary Setup"), UBYTE(FormCut(36)), Qt::Horizontal, Qt::AlignCenter);
    // The layout spans the whole form, which is taller than the panel (700 against 610 before
    // scaling). The panel is its base, and option widgets and popups are layered above.
    mLayout = new cLayeredWidgetLayout(QRect(0, 0, width(), height()), this);
    mLayout->SetBaseWidget(mPanel);
    setLayout(mLayout);
    // Layer changes go through the form's own signals, so AddToLocalLayer() and
    // RemoveFromLocalLayer() keep the records while these slots pass the change to the layout.
    connect(this, &cEastSetupForm::AddToLayer, this, &cEastSetupForm::AddingToLayer);
    connect(this, &cEastSetupForm::RemoveFromLayer, this, &cEastSetupForm::RemoveingFromLayer);

    mCloseSwitch = new cSwitchWidget(mPanel);
    mCloseSwitch->setObjectName(QStringLiteral("CloseSwitch"));
    mCloseSwitch->setFixedSize(FormRound(55), FormRound(30));
    // Right-aligned to 796 and centred on 18, the middle of the 36-high title bar. At scale 1 the
    // 55 by 30 switch lands at x 741, y 3. The size must be fixed first, because the position is
    // worked out from it.
    mCloseSwitch->move(FormCut(796) - mCloseSwitch->width(), FormCut(18) - mCloseSwitch->height() / 2);
    SetSwitchWidgetStyleAndFonts(mCloseSwitch, QStringLiteral("MOMENTARY_RED"));
    mCloseSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "Close", "Button label"));
    connect(mCloseSwitch, &cSwitchWidget::Released, this, &cEastSetupForm::Close);

    const eTouchScreenType type = mParentForm ? mParentForm->GetTouchScreenType() : TOUCH_SCREEN_TYPE_PROCESSING;
    mChooser = new cEastSetupQuickForm(type, mPanel);
    mChooser->move(5, FormCut(36));
    mChooser->resize(FormCut(790), FormCut(572));
    connect(mChooser, &cEastSetupQuickForm::ApplyPressed, this, &cEastSetupForm::Apply);
    connect(mChooser, &cEastSetupQuickForm::DiscardPressed, this, &cEastSetupForm::Cancel);
    connect(mChooser, &cEastSetupQuickForm::PageSwitchRequest, this, &cEastSetupForm::SwitchOptionsPages);

    // The parent form is the better starting point for the lookup; the form itself serves when
    // there is none. The result may be null, and the chooser then neither follows the surface's
    // page nor changes it.
    mSoftRotaryManager =
        EastZoneShell::SoftRotaryManagerFor(mParentForm ? static_cast<QObject*>(mParentForm) : this, type);
    if (mSoftRotaryManager)
        connect(mSoftRotaryManager, &cTFTSoftRotaryManager::SoftRotaryPage, mChooser,
                &cEastSetupQuickForm::NetworkSetCurrentPageIndex);
}

// Picks the block of surface pages that belongs to this touch screen and links one page object to
// each. Processing and unified screens use the first block; settings and external screens use the
// one that starts cNumberOfPagesPerScreen later.
void cEastSetupForm::CreatePageNetObjects()
{
    const int type = mParentForm ? int(mParentForm->GetTouchScreenType()) : 0;
    switch (type)
    {
    case TOUCH_SCREEN_TYPE_PROCESSING:
    case TOUCH_SCREEN_TYPE_UNIFIED:
        mBaseParameter = PARAMETER_BASE;
        break;
    case TOUCH_SCREEN_TYPE_SETTINGS:
    case TOUCH_SCREEN_TYPE_EXTERNAL:
        mBaseParameter = UWORD(PARAMETER_BASE + SoftRotariesProtocol::cNumberOfPagesPerScreen);
        break;
    default:
        KV_ERR("Unknown app mode: %d", type);
        mBaseParameter = PARAMETER_BASE;
        break;
    }
    // Queued because NewPage is emitted on the message pump: the queue carries the page index over
    // to the GUI thread, where ResetPage() may touch widgets.
    connect(this, &cEastSetupForm::NewPage, this, &cEastSetupForm::ResetPage, Qt::QueuedConnection);
    const std::string manager = EastZoneShell::SurfacePrefix(mParentForm ? static_cast<QObject*>(mParentForm) : this) +
                                SoftRotariesProtocol::cName;
    cSyscallPollLocker lock;
    for (int page = 0; page < cEastSetupQuickForm::cPages; ++page)
    {
        char name[64];
        // snprintf cuts a long name to 63 characters and still ends it with a null.
        std::snprintf(name, sizeof(name), "East Setup Page %d %s", page + 1, TouchScreenTypeString());
        auto* object = new cSoftRotaryControlPageNetObject(this, name);
        if (EastNames::FitsLink(manager, "East setup page"))
            object->CreateAssignments(manager.c_str(), UWORD(mBaseParameter + page), 0);
        // The object joins the list even when the link name does not fit and no assignment was
        // made. Skipping it would shift the later pages to the wrong index.
        mPageNetObjects << object;
    }
}

const char* cEastSetupForm::TouchScreenTypeString() const
{
    return mParentForm ? mParentForm->GetTouchScreenTypeString() : "";
}

// The smaller of the two list sizes, so a loop up to this count can index both lists.
int cEastSetupForm::Pages() const
{
    return std::min(mPageNetObjects.size(), mOptionsWidgets.size());
}

// Centres the form on 512, 384, the middle of a 1024 by 768 design screen. At scale 1 the 800 by
// 700 form starts at x 112, y 34. Display() places the form by this rectangle, and
// ExternalCloseRequest() uses it to tell inside from outside.
void cEastSetupForm::SetLocation()
{
    mScreenRect = QRect(FormCut(512) - width() / 2, FormCut(384) - height() / 2, width(), height());
}

void cEastSetupForm::resizeEvent(QResizeEvent* event)
{
    cSquishableWidget::resizeEvent(event);
    SetLocation();
}

QList<QWidget*> cEastSetupForm::GetLocalLayerWidgets() const
{
    QList<QWidget*> widgets;
    // A record can outlive its widget; the QPointer is null then and the record is passed over.
    for (const sLocalRecord& record : mLocalLayer)
        if (record.mWidget)
            widgets << record.mWidget.data();
    return widgets;
}

// ---- pages

sEastSoftPage cEastSetupForm::GetSoftPage(UBYTE PageIndex) const
{
    // An index out of range is logged and answered with a default-made page, so callers get a
    // value in every case.
    if (PageIndex >= mPageNetObjects.size())
    {
        KV_ERR("Unhandled Page: %d", int(PageIndex));
        return sEastSoftPage();
    }
    // The page is returned by value and copied while the lock is held, so the caller can examine
    // it afterwards without locking.
    cSyscallPollLocker lock;
    return mPageNetObjects[PageIndex]->GetCurrentSoftPage();
}

// The first matching test decides the kind. The combined gate and compressor test comes before the
// two single ones, so a page that also satisfied one of those would still count as combined. A
// page that fits no test gives -1.
int cEastSetupForm::KindOf(const cEastSetupOptionsWidget*, const sEastSoftPage& page) const
{
    using W = cEastSetupOptionsWidget;
    using Q = cEastSetupQuickForm;
    if (W::IsNone(page))
        return Q::None;
    if (W::IsGateAndComp(page))
        return Q::GateAndCompressor;
    if (W::IsGate(page))
        return Q::Gate;
    if (W::IsComp(page))
        return Q::Compressor;
    if (W::IsSends(page))
        return Q::SendLevels;
    if (W::IsFX(page))
        return Q::FX;
    if (W::IsScene(page))
        return Q::Scenes;
    return -1;
}

void cEastSetupForm::SetQuickTypeFromNetObject(UBYTE PageIndex)
{
    const sEastSoftPage page = GetSoftPage(PageIndex);
    const int kind = PageIndex < mOptionsWidgets.size() ? KindOf(mOptionsWidgets[PageIndex], page) : -1;
    mChooser->setPageType(PageIndex, cEastSetupQuickForm::eEastSetupAvailableTypes(kind < 0 ? 0 : kind), false);
    UpdateOptionsWidgetCurrentSoftPage(PageIndex);
}

void cEastSetupForm::SetQuickTypesFromNetObjects()
{
    for (int page = 0; page < Pages(); ++page)
        SetQuickTypeFromNetObject(UBYTE(page));
}

void cEastSetupForm::UpdateOptionsWidgetCurrentSoftPage(UBYTE PageIndex)
{
    if (PageIndex >= mOptionsWidgets.size())
    {
        KV_ERR("Could not update current page %d", int(PageIndex));
        return;
    }
    mOptionsWidgets[PageIndex]->mLocallyCachedCurrentSoftPage = GetSoftPage(PageIndex);
}

bool cEastSetupForm::TestForDirtyViews() const
{
    for (int page = 0; page < Pages(); ++page)
    {
        // Compares the kind of the surface's page with the one picked in the chooser. If the
        // surface holds a gate page and the user has picked FX, the view is dirty before any
        // option is touched.
        const int kind = KindOf(mOptionsWidgets[page], GetSoftPage(UBYTE(page)));
        if (kind >= 0 && kind != int(mChooser->getPageType(UBYTE(page))))
            return true;
    }
    return false;
}

bool cEastSetupForm::TestForDirtyStatus() const
{
    // A changed kind settles the answer at once. Otherwise the options are compared page by page,
    // as two pages of the same kind can still differ in detail.
    if (TestForDirtyViews())
        return true;
    for (int page = 0; page < Pages(); ++page)
        if (mOptionsWidgets[page]->TestForDirtyStatus(GetSoftPage(UBYTE(page))))
            return true;
    return false;
}

void cEastSetupForm::SetApplyAndDiscard(bool enabled)
{
    mChooser->SetApplyEnabled(enabled);
    mChooser->SetDiscardEnabled(enabled);
}

void cEastSetupForm::SetApplyCancelState()
{
    SetApplyAndDiscard(TestForDirtyStatus());
}

void cEastSetupForm::UpdateOptionsDirty(UBYTE PageIndex)
{
    if (PageIndex < mOptionsWidgets.size())
        mChooser->SetOptionsDirty(PageIndex, mOptionsWidgets[PageIndex]->TestForLocalDirtyStatus());
}

void cEastSetupForm::DisconnectControls()
{
    for (cEastSetupOptionsWidget* widget : mOptionsWidgets)
        widget->DisconnectControls();
}

// ---- opening and closing

bool cEastSetupForm::HasSetupRight() const
{
    iUIUserPermissions* permissions =
        cUIServices::UserPermissionsFor(mParentForm ? static_cast<const QObject*>(mParentForm) : this);
    // Where no permission service is found, the right counts as given.
    return !permissions || permissions->GetCurrentUserPermission(eUserPermissionControlSetup);
}

void cEastSetupForm::Display()
{
    if (!mParentForm)
        return;
    if (!HasSetupRight())
    {
        KV_ERR("East setup not opened: the user may not set up controls");
        return;
    }
    cUISetupSwitchManager* setup = SetupSwitch(mServices.GetSurfaceControls());
    // Asked for before anything is changed, so a refusal leaves the form closed with nothing to
    // undo. Without a switch manager the screen opens without the request.
    if (setup && !setup->RequestSetupAccess(cUISetupSwitchManager::EAST_SETUP_MODE))
        return;
    // From here on PageUpdated() passes surface changes on; while the form is closed they are
    // ignored, and the Cancel() below loads the current pages anyway.
    mDisplayed = true;
    mParentForm->AddToGlobalLayer(this, mScreenRect, cScreenLayer, true);
    // Loads the chooser and the options from the surface's pages, so the screen opens without
    // edits left from last time.
    Cancel();
    show();
    if (iOverrideHelpTags* help = EastZoneShell::HelpFor(mParentForm))
    {
        help->PushOverrideHelpTag(QStringLiteral("EastSetup"));
        // Remembers that a tag was pushed, so ActionClose() pops one only if this form added it.
        mHelpPushed = true;
    }
    // When the setup state is ended from elsewhere, the form closes directly through
    // ActionClose(), without the question about unsaved changes.
    if (setup)
        mExitConnection = connect(setup, &cUISetupSwitchManager::ExitSetupState, this, &cEastSetupForm::ActionClose,
                                  Qt::UniqueConnection);
}

// Closes without asking, so unsaved edits are not sent. The form itself is not deleted, and a form
// that is not displayed is left alone.
void cEastSetupForm::ForceCloseAndDestroy()
{
    if (mDisplayed)
        ActionClose();
}

// Drops the edits on all pages by loading them again from the surface. The types and cached pages
// are refreshed first, because each widget's Cancel() rebuilds its controls from them. Display()
// uses the same path for its first load.
void cEastSetupForm::Cancel()
{
    DisconnectControls();
    SetQuickTypesFromNetObjects();
    for (int page = 0; page < mOptionsWidgets.size(); ++page)
    {
        mOptionsWidgets[page]->Cancel();
        mChooser->SetOptionsDirty(UBYTE(page), false);
    }
    SetApplyAndDiscard(false);
}

void cEastSetupForm::Apply()
{
    for (int page = 0; page < Pages(); ++page)
    {
        cEastSetupOptionsWidget* widget = mOptionsWidgets[page];
        // Every page is calculated and sent, including those without edits.
        const sEastSoftPage made = widget->CalculateNewSoftPage();
        {
            // The lock covers just the send; calculating the page and updating the chooser happen
            // outside it.
            cSyscallPollLocker lock;
            mPageNetObjects[page]->SendSoftPage(made);
        }
        mChooser->SetOptionsDirty(UBYTE(page), false);
        // The cache takes the page that was sent, not one read back through the page object.
        widget->mLocallyCachedCurrentSoftPage = made;
    }
    SetApplyAndDiscard(false);
}

void cEastSetupForm::Close()
{
    if (!TestForDirtyStatus())
    {
        ActionClose();
        return;
    }
    // Brings the buttons and the per-page marks in line with the edits that were found, so they
    // are right if the user cancels the popup and returns.
    SetApplyAndDiscard(true);
    for (int page = 0; page < mOptionsWidgets.size(); ++page)
        mChooser->SetOptionsDirty(UBYTE(page), mOptionsWidgets[page]->TestForLocalDirtyStatus());
    // Lets go of the widget now connected to a controller before the popup asks its question.
    // ResetPage() does the same.
    if (iFormControllerRelease* release = cUIServices::ControllerReleaseFor(this))
        release->DisconnectCurrentWidget();
    mClosePopup->Display();
}

// Turns the popups' answers into actions. For the close popup, positive applies and closes,
// negative discards and closes, and any other result leaves the form open with its edits. For the
// reset popup, a positive answer accepts the surface's pages, which discards the edits on all
// pages, not just on the one that changed.
void cEastSetupForm::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Source == mClosePopup)
    {
        if (Result == MESSAGE_RESULT_POSITIVE_ACTION)
        {
            Apply();
            ActionClose();
        }
        else if (Result == MESSAGE_RESULT_NEGATIVE_ACTION)
        {
            Cancel();
            ActionClose();
        }
    }
    else if (Source == mResetPopup && Result == MESSAGE_RESULT_POSITIVE_ACTION)
        Cancel();
}

void cEastSetupForm::ActionClose()
{
    if (!mParentForm)
        return;
    // Cut before the setup access is given back below, so an ExitSetupState signal raised by that
    // cannot enter this method again.
    disconnect(mExitConnection);
    DisconnectControls();
    mDisplayed = false;
    for (cEastSetupOptionsWidget* widget : mOptionsWidgets)
        widget->hide();
    hide();
    mParentForm->RemoveFromGlobalLayer(this);
    if (cUISetupSwitchManager* setup = SetupSwitch(mServices.GetSurfaceControls()))
        setup->CancelSetupAccess(cUISetupSwitchManager::EAST_SETUP_MODE);
    // Clearing the flag keeps pushes and pops paired: a second call without a new Display() pops
    // nothing.
    if (mHelpPushed)
    {
        if (iOverrideHelpTags* help = EastZoneShell::HelpFor(mParentForm))
            help->PopOverrideHelpTag();
        mHelpPushed = false;
    }
}

// ---- the surface's pages

void cEastSetupForm::PageUpdated(UWORD parameter)
{
    if (mDisplayed)
        emit NewPage(UBYTE((parameter - mBaseParameter) % 256));
}

// Takes over a page that changed on the surface. Without edits on that page the controls are
// reloaded quietly; with edits the user is asked first.
void cEastSetupForm::ResetPage(UBYTE PageIndex)
{
    if (PageIndex >= Pages())
        return;
    cEastSetupOptionsWidget* widget = mOptionsWidgets[PageIndex];
    // Tested against the page the surface holds now. When it differs, the chooser, the cache and
    // the controls stay as they are until the popup is answered.
    if (widget->TestForDirtyStatus(GetSoftPage(PageIndex)))
    {
        if (iFormControllerRelease* release = cUIServices::ControllerReleaseFor(this))
            release->DisconnectCurrentWidget();
        mResetPopup->Display();
        return;
    }
    // The kind and the cached page first, then the controls from them.
    SetQuickTypeFromNetObject(PageIndex);
    widget->Cancel();
    mChooser->SetOptionsDirty(PageIndex, widget->TestForLocalDirtyStatus());
}

// Passes the kind picked in the chooser on to the page's option widget.
void cEastSetupForm::PageTypeChanged(UBYTE PageIndex)
{
    if (PageIndex >= mOptionsWidgets.size())
    {
        KV_ERR("Unknown page index %d", int(PageIndex));
        return;
    }
    cEastSetupOptionsWidget* widget = mOptionsWidgets[PageIndex];
    switch (mChooser->getPageType(PageIndex))
    {
    case cEastSetupQuickForm::None:
        widget->NoneSelected();
        break;
    case cEastSetupQuickForm::GateAndCompressor:
        widget->GateAndCompSelected();
        break;
    case cEastSetupQuickForm::Compressor:
        widget->CompSelected();
        break;
    case cEastSetupQuickForm::Gate:
        widget->GateSelected();
        break;
    case cEastSetupQuickForm::SendLevels:
        widget->SendsSelected();
        break;
    case cEastSetupQuickForm::FX:
        widget->FXSelected();
        break;
    case cEastSetupQuickForm::Scenes:
        widget->SceneSelected();
        break;
    default:
        KV_ERR("Unhandled type");
        break;
    }
    // Must follow the switch: the dirty tests look at the widget, which has its new kind only
    // after the call above.
    SetApplyAndDiscard(TestForDirtyStatus());
    mChooser->SetOptionsDirty(PageIndex, widget->TestForLocalDirtyStatus());
}

void cEastSetupForm::OptionsPressed(UBYTE PageIndex)
{
    if (PageIndex >= mOptionsWidgets.size())
    {
        KV_ERR("Unhandled Page: %d", int(PageIndex));
        return;
    }
    cEastSetupOptionsWidget* widget = mOptionsWidgets[PageIndex];
    // The widget keeps the geometry it already has. Pressing again while it is open brings it to
    // the end of the layer list instead of adding it twice.
    AddToLocalLayer(widget, widget->geometry(), cOptionsLayer, false);
}

// Exchanges the setups of two pages locally. The page objects keep their places, since they stand
// for fixed pages on the surface, so a swap of differing pages shows as an edit until Apply()
// sends it.
void cEastSetupForm::SwitchOptionsPages(int SourcePageIndex, int DestPageIndex)
{
    if (SourcePageIndex < 0 || DestPageIndex < 0 || SourcePageIndex >= mOptionsWidgets.size() ||
        DestPageIndex >= mOptionsWidgets.size())
    {
        KV_ERR("Could not swap detailed setup pages %d and %d", SourcePageIndex, DestPageIndex);
        return;
    }
    // A widget's own index has to match its place in the list, or its dirty reports would mark the
    // wrong page. Swapping 0 and 2 gives the widget from place 0 the index 2 and moves it there.
    mOptionsWidgets[SourcePageIndex]->mPageIndex = UBYTE(DestPageIndex);
    mOptionsWidgets[DestPageIndex]->mPageIndex = UBYTE(SourcePageIndex);
    mOptionsWidgets.swapItemsAt(SourcePageIndex, DestPageIndex);
    SetApplyAndDiscard(TestForDirtyStatus());
    for (int page : {SourcePageIndex, DestPageIndex})
        mChooser->SetOptionsDirty(UBYTE(page), mOptionsWidgets[page]->TestForLocalDirtyStatus());
}

// Sends the chooser's page to the surface side. The opposite direction is the SoftRotaryPage
// connection made in CreateBaseInterface().
void cEastSetupForm::CurrentPageIndexChanged()
{
    if (mSoftRotaryManager)
        mSoftRotaryManager->SetCurrentPage(UBYTE(mChooser->GetCurrentPageIndex()));
}

// ---- the screen's own layers

void cEastSetupForm::AddToLocalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking)
{
    if (!widget)
        return;
    // A widget has at most one record. Adding it again removes the old one first, so it moves to
    // the end, the place ExternalCloseRequest() looks at first.
    for (int i = 0; i < mLocalLayer.size(); ++i)
        if (mLocalLayer[i].mWidget == widget)
        {
            emit RemoveFromLayer(widget);
            mLocalLayer.removeAt(i);
            break;
        }
    mLocalLayer.append({widget, rect, layer, blocking});
    emit AddToLayer(sLayeredWidgetDetail{widget, rect, layer, blocking});
}

void cEastSetupForm::RemoveFromLocalLayer(QWidget* widget)
{
    if (!widget)
        return;
    for (int i = 0; i < mLocalLayer.size(); ++i)
        if (mLocalLayer[i].mWidget == widget)
        {
            mLocalLayer.removeAt(i);
            break;
        }
    // Emitted even if no record was found, so the layout is told in either case.
    emit RemoveFromLayer(widget);
    widget->hide();
    // Takes the widget back as a child of the form, which keeps its ownership here after it has
    // left the layout.
    widget->setParent(this);
}

// Requests for the global layer are kept on the form's own layers, so popups raised from inside
// the form are placed within it.
void cEastSetupForm::AddToGlobalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking)
{
    AddToLocalLayer(widget, rect, layer, blocking);
}

void cEastSetupForm::RemoveFromGlobalLayer(QWidget* widget)
{
    RemoveFromLocalLayer(widget);
}

void cEastSetupForm::AddingToLayer(sLayeredWidgetDetail LayeredWidgetDetail)
{
    mLayout->AddToLayer(LayeredWidgetDetail);
}

void cEastSetupForm::RemoveingFromLayer(QWidget* Widget)
{
    mLayout->RemoveFromLayer(Widget);
}

// Handles a tap outside the form; a tap inside its rectangle does nothing. An open list popup
// takes the request alone and the form stays. Any other top widget is removed and the form then
// goes on to Close(), which may still ask about unsaved edits.
void cEastSetupForm::ExternalCloseRequest(QPoint point)
{
    if (mScreenRect.contains(point))
        return;
    // Drops trailing records whose widgets were destroyed meanwhile, so the last record, if there
    // is one, refers to a live widget.
    while (!mLocalLayer.isEmpty() && !mLocalLayer.last().mWidget)
        mLocalLayer.removeLast();
    if (!mLocalLayer.isEmpty())
    {
        QWidget* last = mLocalLayer.last().mWidget;
        if (auto* popup = qobject_cast<cListSelectionPopup*>(last))
        {
            popup->ExternalCloseRequest(point);
            return;
        }
        RemoveFromLocalLayer(last);
    }
    Close();
}
