/*
 * Wraps the setup form in a scaled popup window and runs its life cycle. Display checks
 * permission, claims setup access and puts the window on the owner's global layer; ActionClose
 * undoes those steps. Model changes arrive in ConfigChangedSlot, which sets mUnsavedChanges; that
 * flag makes Close ask first, and the popup's answer leads to Apply or Cancel. Edits leave through
 * the ConfigChanged signal, whose receiver reads GetConfigChanges and calls AcknowledgeChanges to
 * clear the flag. Popups of the setup form are kept in mLocalEntries and shown through mLayout.
 */
#include "TouchScreen/Forms/South/cSouthSetupFormHolder.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/Help/iOverrideHelpTags.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/South/cSouthConfigModel.h"
#include "TouchScreen/Forms/South/cSouthSetupForm.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Setup/cUISetupSwitchManager.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace
{
// Unscaled size; CreateUI scales the window after its contents are built.
constexpr int cDesignWidth = 800;
constexpr int cDesignHeight = 600;
constexpr eUILayer cWindowLayer = UI_LAYER_5;
constexpr int cTitleFont = 1;
}

cSouthSetupFormHolder::cSouthSetupFormHolder(cFormBaseTouchScreenTypeAware* owner, const cTouchScreenServices& services,
                                             const std::string& surfacePrefix)
    : QWidget(owner)
    , mOwner(owner)
{
    // A null owner is tolerated throughout construction: the name then says NULL, and the type
    // falls back to processing in CreateUI. Display refuses to open such a window.
    setObjectName(QStringLiteral("cSouthSetupFormHolder - %1 - %2")
                      .arg(owner ? owner->objectName() : QStringLiteral("NULL"),
                           QString::fromLatin1(owner ? owner->GetTouchScreenTypeString() : "")));
    setFixedSize(cDesignWidth, cDesignHeight);
    CreateUI(services, surfacePrefix);
}

cSouthSetupFormHolder::~cSouthSetupFormHolder() = default;

void cSouthSetupFormHolder::CreateUI(const cTouchScreenServices& services, const std::string& surfacePrefix)
{
    mPanel = new cStyledPanel(this);
    mPanel->resize(size());
    mPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mPanel->SetFont(services.GetStyles().TouchScreenFonts()->Style(cTitleFont), false);
    mPanel->SetTitle(tr("South Area Setup"), UBYTE(36 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                     Qt::AlignHCenter);

    mCloseButton = new cSwitchWidget(mPanel);
    mCloseButton->setObjectName(QStringLiteral("CloseButton"));
    SetSwitchWidgetStyleAndFonts(mCloseButton, QStringLiteral("MOMENTARY_RED"));
    const QString close = QCoreApplication::translate("cUICommonTr", "Close", "Button label");
    mCloseButton->SetLabelText(close, close);
    mCloseButton->setFixedSize(55, 30);
    connect(mCloseButton, &cSwitchWidget::Released, this, &cSouthSetupFormHolder::Close);

    auto* column = new QVBoxLayout(mPanel);
    column->setContentsMargins(4, 0, 4, 4);
    const eTouchScreenType type = mOwner ? mOwner->GetTouchScreenType() : TOUCH_SCREEN_TYPE_PROCESSING;
    // Made without a parent; adding it to the panel's layout below makes it a child of the panel.
    mSetupForm =
        new cSouthSetupForm(services, type, mOwner ? mOwner->GetTouchScreenTypeString() : "", surfacePrefix, nullptr);
    auto* top = new QHBoxLayout();
    // The stretching spacer pushes the Close key to the right edge, and its height of 36 matches
    // the title bar's unscaled height, so the setup form starts below the title.
    top->addItem(new QSpacerItem(0, 36, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    top->addWidget(mCloseButton);
    column->addLayout(top);
    column->addWidget(mSetupForm, 1);

    // The sizes above are design sizes, so scaling waits until the widgets exist. SetLocation at
    // the end then works with the scaled size.
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    // Made once the window has its scaled size, which is the layers' area,
    // and installed before the panel is laid on it: a layout not yet on the
    // window would give the panel no parent, and showing it there would
    // show it as a window of its own, drawn once at start and kept drawn.
    mLayout = new cLayeredWidgetLayout(QRect(QPoint(0, 0), size()), this);
    mLayout->SetBaseWidget(mPanel);

    mUnsavedChangesPopup = new cPopupMessage(this, tr("South Area Setup: Unsaved Changes"),
                                             tr("Apply/Discard alterations or press Cancel to return."),
                                             PM_APPLY_DISCARD_CANCEL, WARNING_ICON, true, true, this, false);
    mUnsavedChangesPopup->setParent(this);
    // The popup gets its screen size already scaled: a factor of 1.5 gives 1185 by 900.
    mUnsavedChangesPopup->SetScreenDimensions(int(790 * cScreenScaling::GetScalingFactor()),
                                              int(600 * cScreenScaling::GetScalingFactor()));
    // The question has to be answered with one of its buttons, because closing without an answer
    // would leave the edits undecided.
    mUnsavedChangesPopup->SetExternalCloseAllowed(false);
    // The popup hands its answer to its receiver, this window, itself.
    mUnsavedChangesPopup->hide();

    // Layer requests pass through the window's own signals, so AddToLocalLayer and the public
    // forwarding methods reach mLayout by the same route.
    connect(this, &cSouthSetupFormHolder::AddToLayer, this, &cSouthSetupFormHolder::AddingToLayer);
    connect(this, &cSouthSetupFormHolder::RemoveFromLayer, this, &cSouthSetupFormHolder::RemovingFromLayer);
    // Connecting this late misses no received list, since the form loads one in a later pass of
    // the event loop.
    connect(mSetupForm->GetConfigModel(), &cSouthConfigModel::ConfigModelChanged, this,
            &cSouthSetupFormHolder::ConfigChangedSlot);
    SetLocation();
}

void cSouthSetupFormHolder::Link()
{
    mSetupForm->Link();
}

// Centres the window on a screen of 1024 by 768 design units. Only the screen size is multiplied
// by the factor, because width() and height() are scaled already. At factor 1 an 800 by 600 window
// lands at 512 - 400 = 112 and 384 - 300 = 84.
void cSouthSetupFormHolder::SetLocation()
{
    const double factor = cScreenScaling::GetScalingFactor();
    mLocation =
        QRect(int(factor * 1024 * 0.5 - width() / 2), int(factor * 768 * 0.5 - height() / 2), width(), height());
}

// mLocation holds the size as well as the position, so it must follow each resize.
void cSouthSetupFormHolder::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SetLocation();
}

void cSouthSetupFormHolder::Display()
{
    if (!mOwner)
        return;
    // Looked up at each opening, because the owner may get its services after this window is made.
    // A service that is null has its step skipped.
    const cFormContextMenu::sServices services = cFormContextMenu::ServicesOf(mOwner);
    if (services.mPermissions && !services.mPermissions->GetCurrentUserPermission(eUserPermissionControlSetup))
    {
        KV_ERR("South area setup refused: the user has no control setup permission");
        return;
    }
    // Asked for after the permission check, so that a refused user does not take the setup access.
    if (services.mSetup && !services.mSetup->RequestSetupAccess(cUISetupSwitchManager::SOUTH_SETUP_MODE))
        return;
    mOpen = true;
    mOwner->AddToGlobalLayer(this, mLocation, cWindowLayer, true);
    show();
    if (!mPermissionBlock)
    {
        // Made on the first opening, once the owner has its services: it
        // follows the user's permissions from then on.
        mPermissionBlock = new cPermissionBlockingWidget(mSetupForm, mOwner, eUserPermissionControlSetup);
        mPermissionBlock->setObjectName(QStringLiteral("SouthSetupPermissionBlock"));
    }
    // Brought up to date at each opening, since the block is kept from one opening to the next.
    mPermissionBlock->UpdateBlockingEnabled();
    if (services.mHelp)
        services.mHelp->PushOverrideHelpTag(QStringLiteral("SouthSetup"));
    // UniqueConnection keeps repeated calls of Display from connecting the slot twice.
    if (services.mSetup)
        connect(services.mSetup, &cUISetupSwitchManager::ExitSetupState, this,
                &cSouthSetupFormHolder::ForceCloseAndDestroy, Qt::UniqueConnection);
}

void cSouthSetupFormHolder::ActionClose()
{
    if (!mOwner)
        return;
    const cFormContextMenu::sServices services = cFormContextMenu::ServicesOf(mOwner);
    // Disconnected first, so that an ExitSetupState raised while the access is given back cannot
    // start a second close.
    if (services.mSetup)
        disconnect(services.mSetup, &cUISetupSwitchManager::ExitSetupState, this,
                   &cSouthSetupFormHolder::ForceCloseAndDestroy);
    Q_EMIT mSetupForm->formClosed();
    mOpen = false;
    hide();
    mOwner->RemoveFromGlobalLayer(this);
    if (services.mSetup)
        services.mSetup->CancelSetupAccess(cUISetupSwitchManager::SOUTH_SETUP_MODE);
    if (services.mHelp)
        services.mHelp->PopOverrideHelpTag();
}

void cSouthSetupFormHolder::Close()
{
    // Emitted before the flag is read, so a change that a listener makes in response still brings
    // up the question.
    Q_EMIT mSetupForm->formAboutToClose();
    if (mUnsavedChanges)
    {
        cFormServices::ReleaseExternalController(this);
        mUnsavedChangesPopup->Display();
        return;
    }
    ActionClose();
}

// Closes without asking about pending edits, and despite its name does not delete the window. The
// mOpen test keeps the help tag from being popped when the window is already closed.
void cSouthSetupFormHolder::ForceCloseAndDestroy()
{
    if (mOpen)
        ActionClose();
}

// A press outside the window counts as a wish to close and still goes through the question. At
// factor 1 the window spans x 112 to 911 and y 84 to 683, so (50, 50) closes and (500, 300) is
// ignored.
void cSouthSetupFormHolder::ExternalCloseRequest(QPoint point)
{
    if (!mLocation.contains(point))
        Close();
}

void cSouthSetupFormHolder::PopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source != mUnsavedChangesPopup)
        return;
    // Negative means discard and positive means apply. With another result, such as cancel, the
    // window stays open and the edits stay pending.
    if (result == MESSAGE_RESULT_NEGATIVE_ACTION)
        Cancel();
    else if (result == MESSAGE_RESULT_POSITIVE_ACTION)
        Apply();
}

// Does not clear mUnsavedChanges itself: that happens when the receiver of ConfigChanged calls
// AcknowledgeChanges. The argument true asks for the edits to be sent to the others.
void cSouthSetupFormHolder::Apply()
{
    Q_EMIT ConfigChanged(true);
    ActionClose();
}

void cSouthSetupFormHolder::Cancel()
{
    // Reset comes before the flag is cleared, so a change signal raised while the model is rebuilt
    // cannot leave the flag set.
    mSetupForm->Reset();
    // The saved list is back: nothing is left to apply.
    mUnsavedChanges = false;
    ActionClose();
}

void cSouthSetupFormHolder::SetCurrentView(int view)
{
    mSetupForm->setCurrentView(view);
}

QList<cSouthConfigChange> cSouthSetupFormHolder::GetConfigChanges() const
{
    return mSetupForm->GetChanges();
}

QList<cSouthConfigBase*> cSouthSetupFormHolder::GetViewConfigList() const
{
    return mSetupForm->GetViewConfigList();
}

void cSouthSetupFormHolder::AcknowledgeChanges(bool informOthers)
{
    mUnsavedChanges = false;
    mSetupForm->AcknowledgeChanges(informOthers);
}

void cSouthSetupFormHolder::ConfigChangedSlot(bool applyImmediately)
{
    // Set before the signal, because a receiver may acknowledge during the emit; setting it
    // afterwards would mark edits already taken as pending. A received list arrives here with true
    // and goes out with false, so it is not sent round again.
    mUnsavedChanges = true;
    if (applyImmediately)
        Q_EMIT ConfigChanged(false);
}

// Keeps at most one entry per widget: adding a widget again first takes its old entry off the
// layer, then adds it with the new geometry and layer. Null is ignored.
void cSouthSetupFormHolder::AddToLocalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking)
{
    if (!widget)
        return;
    for (auto it = mLocalEntries.begin(); it != mLocalEntries.end(); ++it)
    {
        if ((*it)->mWidget == widget)
        {
            Q_EMIT RemoveFromLayer(widget);
            mLocalEntries.erase(it);
            // The erase invalidates the iterator, so the loop must end here.
            break;
        }
    }
    mLocalEntries.push_back(
        std::make_unique<sLayeredWidgetDetail>(sLayeredWidgetDetail{widget, geometry, layer, blocking}));
    Q_EMIT AddToLayer(*mLocalEntries.back());
}

// The layer is told even if the widget has no entry. The widget is then hidden and made a child of
// this window, so it stays alive for a later AddToLocalLayer.
void cSouthSetupFormHolder::RemoveFromLocalLayer(QWidget* widget)
{
    if (!widget)
        return;
    for (auto it = mLocalEntries.begin(); it != mLocalEntries.end(); ++it)
    {
        if ((*it)->mWidget == widget)
        {
            mLocalEntries.erase(it);
            break;
        }
    }
    Q_EMIT RemoveFromLayer(widget);
    widget->hide();
    widget->setParent(this);
}

// Global requests are treated as local ones, which keeps the setup form's popups on this window's
// layers and not the owner's.
void cSouthSetupFormHolder::AddToGlobalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking)
{
    AddToLocalLayer(widget, geometry, layer, blocking);
}

void cSouthSetupFormHolder::RemoveFromGlobalLayer(QWidget* widget)
{
    RemoveFromLocalLayer(widget);
}

void cSouthSetupFormHolder::AddingToLayer(sLayeredWidgetDetail detail)
{
    mLayout->AddToLayer(detail);
}

void cSouthSetupFormHolder::RemovingFromLayer(QWidget* widget)
{
    mLayout->RemoveFromLayer(widget);
}
