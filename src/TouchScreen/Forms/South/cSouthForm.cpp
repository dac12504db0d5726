/*
 * Turns the rows of the setup holder into live widgets in a stack and keeps the two in the same
 * order, since a row number is used as a stack index throughout. Changes arrive at
 * ApplyConfigChanges, wait for the builder and then run through ApplyChanges, which either replays
 * the logged edits one by one or rebuilds the stack from the rows. A rebuild fills mViewsToMake
 * with copies and works it off in slices; code that counts or indexes the whole stack calls
 * MakeWaitingViews first. The surface keys move mCurrentViewIndex, and the stack's currentChanged
 * signal keeps the help key in step with the view shown.
 */
#include "TouchScreen/Forms/South/cSouthForm.h"

#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "Surface/Protocol/BankSwitcherProtocol.h"
#include "Surface/Protocol/SouthAreaProtocol.h"
#include "TouchScreen/Core/Dialog/cScreensAhead.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/South/cSouthConfigBase.h"
#include "TouchScreen/Forms/South/cSouthConfigChange.h"
#include "TouchScreen/Forms/South/cSouthSetupFormHolder.h"
#include "TouchScreen/Forms/South/Views/Meters/cSouthMeterDisplay.h"
#include "TouchScreen/Forms/South/Views/SouthEQGround.h"
#include "TouchScreen/Forms/South/Views/PEQValues/cSouthValueView.h"
#include "TouchScreen/Forms/South/Views/SeparatePEQ/cSouthPEQView.h"
#include "TouchScreen/Forms/South/Views/UnifiedPEQ/cSouthUnifiedPEQView.h"
#include "ZEMCommon/TouchScreen/UIManagers/Setup/cUISetupSwitchManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QEvent>
#include <QQuickWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace
{
constexpr int cSetupLabelFont = 1;
// The processing screen's PEQ tab.
constexpr int cPEQProcessingState = 3;
}

cSouthForm::cSouthForm(const cTouchScreenServices& services, eTouchScreenType type, QWidget* parent)
    : cFormBaseTouchScreenTypeAware(type, parent)
    , mServices(services)
    , mSurfacePrefix(services.GetSurfacePrefix().toStdString())
    , mEnginePrefix(services.GetEnginePrefix().toStdString())
{
    const std::string& surfacePrefix = mSurfacePrefix;
    const double s = cScreenScaling::GetScalingFactor();
    // QRect takes its bottom right corner as inclusive, hence the - 1: at scale 1 the area is 1024
    // by 163, at 1.5 it is 1536 by 244, the half pixel being cut off.
    mFormRect = QRect(QPoint(0, 0), QPoint(int(1024 * s) - 1, int(163 * s) - 1));
    mHelpKey = QStringLiteral("South");
    setObjectName(QStringLiteral("SouthForm"));
    setGeometry(mFormRect);
    mIdleWait = new cBuilderIdleWait(this);

    mSetupHolder = new cSouthSetupFormHolder(this, mServices, surfacePrefix);
    mSetupHolder->hide();

    mViewStack = new QStackedWidget(this);
    mViewStack->setObjectName(QStringLiteral("SouthViewStack"));
    mViewStack->setGeometry(mFormRect);

    mSetupOverlay = new cColouredWidget(this, QColor(180, 0, 255, 190).darker(200));
    mSetupOverlay->setObjectName(QStringLiteral("SouthSetupOverlay"));
    mSetupOverlay->setGeometry(mFormRect);
    mSetupOverlay->SetRoundedCornerFlags(6);
    mSetupOverlay->SetCornerRadius(0, 0);
    mSetupOverlay->SetMouseReportingEnabled(true);
    mSetupLabel =
        new cTextDisplay(tr("Setup"), services.GetStyles().TouchScreenFonts()->Style(cSetupLabelFont), mSetupOverlay);
    mSetupLabel->setFixedSize(200, 30);
    mSetupLabel->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // At scale 1 the label sits at x (1024 - 200) / 2 = 412 and y 81 - 30 = 51, so its bottom is
    // 80 and the icon below starts at 85.
    mSetupLabel->move((mSetupOverlay->width() - 200) / 2, mSetupOverlay->height() / 2 - 30);
    mSetupIcon = new cImageWidget(mSetupOverlay);
    mSetupIcon->setFixedSize(int(std::lround(240 * s)), int(std::lround(40 * s)));
    mSetupIcon->SetIcon(QStringLiteral("OPTIONS_INDICATOR_ICON"), cImageWidget::SCALE_MODE_NONE);
    mSetupIcon->move((mSetupOverlay->width() - mSetupIcon->width()) / 2, mSetupLabel->geometry().bottom() + 5);
    mSetupOverlay->hide();

    // The holder must exist by now, as the rows come from it. The signal is connected before Link,
    // so that the first list the link brings is not missed.
    PopulateStack();
    connect(mSetupHolder, &cSouthSetupFormHolder::ConfigChanged, this, &cSouthForm::ApplyConfigChanges);
    mSetupHolder->Link();

    const std::string viewSwitch = UnitObjectName::Join(
        surfacePrefix, type == TOUCH_SCREEN_TYPE_PROCESSING ? SouthAreaProtocol::cProcessingViewSwitchName
                                                            : SouthAreaProtocol::cSettingsViewSwitchName);
    const std::string homeSwitch = UnitObjectName::Join(surfacePrefix, BankSwitcherProtocol::cHomeSwitchName);
    mViewModeDriver = new cQtSignalSlotSwitchDriver(
        (std::string("South View Mode Switch ") + GetTouchScreenTypeString()).c_str(), 50, true);
    connect(mViewModeDriver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cSouthForm::SwitchToNextViewMode);
    mViewModeDriver->Link(ParameterLink::AtMethod(viewSwitch.c_str(), SouthAreaProtocol::P_SWITCH), 0, 1);
    mHomeDriver = new cQtSignalSlotSwitchDriver(
        (std::string("South Home Switch ") + GetTouchScreenTypeString()).c_str(), 50, true);
    connect(mHomeDriver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cSouthForm::HomeSwitchPressed);
    mHomeDriver->Link(ParameterLink::AtMethod(homeSwitch.c_str(), BankSwitcherProtocol::cHomeSwitchMethod), 0, 1);

    connect(mSetupOverlay, &cColouredWidget::Pressed, this, &cSouthForm::SetupRequested);
    const iUISurfaceControls* controls = mServices.GetSurfaceControls();
    // Both the surface controls and their switch manager may be absent; the overlay then simply
    // gets no signal from there. The queued connection makes the slot run from the form's event
    // loop and not inside the emitter's call.
    if (cUISetupSwitchManager* setup = controls ? controls->GetUISetupSwitchManager() : nullptr)
        connect(setup, &cUISetupSwitchManager::SetupSwitchState, this, &cSouthForm::SetupSwitchState,
                Qt::QueuedConnection);
    connect(mViewStack, &QStackedWidget::currentChanged, this, &cSouthForm::UpdateHelpTags);
    if (iUIChannels* channels = mServices.GetChannels())
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this, [this]() { UpdateHelpKey(); });
    // The stack was filled before currentChanged was connected, so the help key needs this first
    // call of its own.
    UpdateHelpKey();
}

cSouthForm::~cSouthForm()
{
    // The drivers were made without a parent, so Qt's child cleanup would not delete them. They go
    // here, while the form their signals call is still whole.
    mSetupHolder->ForceCloseAndDestroy();
    delete mViewModeDriver;
    delete mHomeDriver;
}

int cSouthForm::GetNextFreeUID()
{
    // Ids step by 4 from the type's value, so forms whose type values differ by 1 to 3 never hand
    // out the same id. A type value of 1 gives 1, 5, 9.
    const int id = mNextUniqueId + int(GetTouchScreenType());
    mNextUniqueId += 4;
    return id;
}

QWidget* cSouthForm::CreateValuesOnlyView(const cSouthConfigDataBase* config)
{
    auto* view = new cSouthValueView(mServices, GetNextFreeUID(), config, mSurfacePrefix, nullptr);
    view->installEventFilter(this);
    return view;
}

QWidget* cSouthForm::CreateSeparateGraphsView(const cSouthConfigDataBase* config)
{
    auto* view = new cSouthPEQView(mServices, GetNextFreeUID(), config, mSurfacePrefix, mEnginePrefix, nullptr);
    view->installEventFilter(this);
    return view;
}

QWidget* cSouthForm::CreateUnifiedGraphView(const cSouthConfigDataBase* config)
{
    auto* view = new cSouthUnifiedPEQView(mServices, GetNextFreeUID(), config, mSurfacePrefix, nullptr);
    view->installEventFilter(this);
    return view;
}

QWidget* cSouthForm::CreateMeterBankView(const cSouthConfigDataBase* config)
{
    // The meter display sits inside a plain container, which leaves one pixel free at the right
    // edge. The stack therefore holds the container and not the display, and ApplyChanges has to
    // look among its children to reach the configurable part. No event filter is installed here,
    // so releases on the meters are not turned into a tab change.
    auto* container = new QWidget();
    container->setObjectName(QStringLiteral("SouthMeterContainer"));
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 1, 0);
    layout->addWidget(new cSouthMeterDisplay(
        mServices, GetNextFreeUID(), dynamic_cast<const cSouthMeterConfigData*>(config), mSurfacePrefix, container));
    return container;
}

QWidget* cSouthForm::CreateView(const cSouthConfigDataBase* config)
{
    // A null config is mapped to a value that matches no case, so it takes the same null return as
    // an unknown type.
    switch (config ? config->GetViewType() : eSouthViewType(-1))
    {
    case eSouthViewSeparateGraphs:
        return CreateSeparateGraphsView(config);
    case eSouthViewUnifiedGraphs:
        return CreateUnifiedGraphView(config);
    case eSouthViewValuesOnly:
        return CreateValuesOnlyView(config);
    case eSouthViewMeters:
        return CreateMeterBankView(config);
    }
    return nullptr;
}

void cSouthForm::PopulateStack()
{
    const QList<cSouthConfigBase*> rows = mSetupHolder->GetViewConfigList();
    for (int i = 0; i < rows.size(); ++i)
    {
        // Only dirty rows get a view, and the flag is cleared straight after, so a second call
        // does not add the same view twice.
        cSouthConfigBase* row = rows[i];
        if (!row || !row->IsDirty())
            continue;
        if (QWidget* view = CreateView(row->GetData()))
            mViewStack->insertWidget(i, view);
        row->SetDirty(false);
    }
    mSetupOverlay->raise();
    mViewStack->setCurrentIndex(mCurrentViewIndex);
}

bool cSouthForm::IsApplyPending() const
{
    // Counts the requests still held by mIdleWait, so it turns false once the waiting apply has
    // been handed on.
    return mIdleWait->Waiting() > 0;
}

void cSouthForm::ApplyConfigChanges(bool informOthers)
{
    // Links queued for views on their way out must be made before the views
    // go; the GUI thread and the dispatch lock stay free meanwhile.
    mIdleWait->Request("south views", cBuilderWaitLimitMs, [this, informOthers](bool) { ApplyChanges(informOthers); });
}

void cSouthForm::RemoveView(QWidget* view)
{
    // removeWidget only takes the view out of the layout and leaves it a child of the stack, so it
    // must still be deleted. A QQuickWidget goes at once, while other views wait for the event
    // loop.
    mViewStack->removeWidget(view);
    if (qobject_cast<QQuickWidget*>(view))
        delete view;
    else
        view->deleteLater();
}

void cSouthForm::RebuildStackFromRows()
{
    // Copies left from an earlier list are dropped first; otherwise they would be added behind the
    // views of the new one.
    mViewsToMake.clear();
    while (mViewStack->count() > 0)
        RemoveView(mViewStack->widget(0));
    const QList<cSouthConfigBase*> rows = mSetupHolder->GetViewConfigList();
    for (cSouthConfigBase* row : rows)
    {
        if (!row)
            continue;
        if (const cSouthConfigDataBase* data = row->GetData())
            mViewsToMake.push_back(data->Clone());
        else
            KV_ERR("Null view!");
        row->SetDirty(false);
    }
    // The views up to the shown one are made now; the rest wait their turns.
    while (!mViewsToMake.empty() && mViewStack->count() <= mCurrentViewIndex)
        MakeNextWaitingView();
    // The flag keeps a single pass running. If another list arrives during it, that pass carries
    // on with the refilled queue and no second one is started.
    if (!mViewsToMake.empty() && !mViewsBeingMade)
    {
        mViewsBeingMade = true;
        cScreensAhead::SliceAPass(this, [this] {
            // MakeWaitingViews may have emptied the queue since the last turn. The call then does
            // nothing, and the false returned below ends the pass.
            MakeNextWaitingView();
            mViewsBeingMade = !mViewsToMake.empty();
            return mViewsBeingMade;
        });
    }
    mSetupOverlay->raise();
    // The new list may be shorter than the index; the stack then keeps the view it made current
    // itself when the first one was added.
    if (mCurrentViewIndex < mViewStack->count())
        mViewStack->setCurrentIndex(mCurrentViewIndex);
}

void cSouthForm::MakeNextWaitingView()
{
    if (mViewsToMake.empty())
        return;
    // The copy is taken off the queue before the view is made, and it is destroyed when this
    // method returns. A record that yields no view is traced and dropped, so the queue shrinks on
    // each call and the loops over it end.
    const std::unique_ptr<cSouthConfigDataBase> config = std::move(mViewsToMake.front());
    mViewsToMake.pop_front();
    if (QWidget* view = CreateView(config.get()))
        mViewStack->addWidget(view);
    else
        KV_ERR("Null view!");
}

void cSouthForm::MakeWaitingViews()
{
    while (!mViewsToMake.empty())
        MakeNextWaitingView();
}

void cSouthForm::ApplyChanges(bool informOthers)
{
    if (!informOthers)
    {
        // A list from the surface replaces the stack whole: every view is
        // rebuilt from the rows, and nothing is sent back.
        RebuildStackFromRows();
        mSetupHolder->AcknowledgeChanges(false);
        return;
    }
    // The change list counts in rows of the whole stack.
    MakeWaitingViews();
    const QList<cSouthConfigChange> changes = cSouthConfigChange::Compact(mSetupHolder->GetConfigChanges());
    // Each row counts in the stack as the entries before it left it, so the order must be kept:
    // after an Add at 0, the view that was at 0 is meant by row 1.
    for (const cSouthConfigChange& change : changes)
    {
        const int row = change.GetRow();
        switch (change.GetTask())
        {
        case cSouthConfigChange::Add:
            if (QWidget* view = CreateView(change.GetData()))
                mViewStack->insertWidget(row, view);
            else
                KV_ERR("Null view!");
            break;
        case cSouthConfigChange::Remove:
            if (QWidget* view = mViewStack->widget(row))
                RemoveView(view);
            break;
        case cSouthConfigChange::Move:
            if (QWidget* view = mViewStack->widget(row))
            {
                // The second row is counted with the view already taken out, which is why removal
                // comes first. Moving B of A B C D to 2 leaves A C D, and inserting at 2 gives A C
                // B D.
                mViewStack->removeWidget(view);
                mViewStack->insertWidget(change.GetSecondRow(), view);
            }
            break;
        case cSouthConfigChange::Change:
            if (QWidget* view = mViewStack->widget(row))
            {
                // An EQ or value view is configurable itself; for a meter container the first
                // configurable child is used. The view is updated in place and keeps its position
                // and its id.
                cSouthConfigurable* configurable = dynamic_cast<cSouthConfigurable*>(view);
                if (!configurable)
                    for (QObject* child : view->children())
                        if ((configurable = dynamic_cast<cSouthConfigurable*>(child)))
                            break;
                if (configurable)
                    configurable->SetConfig(change.GetData());
                else
                    KV_ERR("Unexpected view type");
            }
            break;
        }
    }
    // Every row now has its view, so the flags are cleared; a later PopulateStack would otherwise
    // build views for them again.
    for (cSouthConfigBase* row : mSetupHolder->GetViewConfigList())
        if (row)
            row->SetDirty(false);
    mSetupOverlay->raise();
    mSetupHolder->AcknowledgeChanges(true);
}

void cSouthForm::SwitchToNextViewMode(bool pressed)
{
    if (!pressed)
        return;
    // The count below must cover the whole list, or the step would wrap round too early. With
    // three views the index runs 0, 1, 2, 0; with an empty stack it returns to 0.
    MakeWaitingViews();
    ++mCurrentViewIndex;
    if (mCurrentViewIndex >= mViewStack->count())
        mCurrentViewIndex = 0;
    mViewStack->setCurrentIndex(mCurrentViewIndex);
}

void cSouthForm::HomeSwitchPressed(bool pressed)
{
    if (!pressed)
        return;
    MakeWaitingViews();
    mCurrentViewIndex = 0;
    mViewStack->setCurrentIndex(0);
}

void cSouthForm::SetupSwitchState(bool active)
{
    // Raising the overlay puts it above the stack, where it covers the views and receives the
    // touch that opens the setup.
    mSetupOverlay->setVisible(active);
    if (active)
        mSetupOverlay->raise();
}

void cSouthForm::SetupRequested()
{
    mSetupHolder->Display();
}

void cSouthForm::UpdateHelpTags(int index)
{
    cFormServices::HideHelp(this);
    // The stack reports -1 when its last view is removed, as happens during a rebuild. The help
    // keys then stay as they are until a view is current again.
    if (index == -1)
        return;
    const QList<cSouthConfigBase*> rows = mSetupHolder->GetViewConfigList();
    if (index < rows.size() && rows[index] && rows[index]->type() == eSouthViewMeters)
        mHelpSubKey = QStringLiteral("SouthMeters");
    else
        mHelpSubKey.clear();
    // This comes last because UpdateHelpKey reads the sub key set above: on a meter view the help
    // stays available even with no channel selected.
    UpdateHelpKey();
}

void cSouthForm::UpdateHelpKey()
{
    // The views but the meters show the selected channel's equaliser: with
    // none selected, or one without an equaliser (a MIDI strip), the area
    // is empty, and its help is not offered.
    iUIChannels* channels = mServices.GetChannels();
    const bool channelShown = channels && SouthEQ::ShowsEQ(channels->GetCurrentlySelectedChannel());
    if (channelShown || !mHelpSubKey.isEmpty())
        mHelpKey = QStringLiteral("South");
    else
        mHelpKey.clear();
}

bool cSouthForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease)
    {
        auto* view = dynamic_cast<cSouthConfigurable*>(watched);
        // The filter is installed on the view widgets, so a cross cast from the watched object
        // finds the configurable interface. The release is consumed for an EQ view even if no
        // dialog is found to switch; other events go on to the base class.
        if (view && view->IsEQView())
        {
            if (auto* window = dynamic_cast<cUserInterfaceDialog*>(cUIServices::GlobalLayerFor(this)))
                window->ChangeProccessingTab(cPEQProcessingState);
            return true;
        }
    }
    return cFormBaseTouchScreenTypeAware::eventFilter(watched, event);
}
