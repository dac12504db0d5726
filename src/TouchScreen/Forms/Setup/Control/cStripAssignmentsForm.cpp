/*
 * Builds a form on which channel strips are dragged from source tabs into the slots of the
 * surface's bank layers, and keeps those slots in step with the bank switcher manager. The
 * constructor splits the work into parts that must run in order: the source tabs, each bank's
 * layers from the last to the first, then the joining and selecting. Slots may be left for later
 * and are made when their layer is shown, when a drag begins or after the form appears. Assignment
 * changes come from the manager through a relay and a queued signal to the slot they name. With
 * syncing on, a second set of connections makes the form and the surface follow each other's
 * layer, and mSettingLayerRadio keeps such a change from being sent back.
 */
#include "TouchScreen/Forms/Setup/Control/cStripAssignmentsForm.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Popups/cDragAndDropFramework.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/Dialog/cScreensAhead.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormParts.h"
#include "TouchScreen/Forms/Setup/Control/cLayerWidget.h"
#include "TouchScreen/Forms/Setup/Control/cStripSourceFrames.h"
#include "Surface/Protocol/PreferencesManagerProtocol.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cPreferencesManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMetaType>
#include <QMutex>
#include <QMutexLocker>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

// Takes the manager's listener calls, on whatever thread makes them, for a
// form that may be going on the GUI thread meanwhile. It is the manager's
// child, so that a call the manager began before the form stopped listening
// still finds it; the lock makes the form's destructor wait for such a call.
class cStripAssignmentsRelay : public QObject, public cBankConfigurationChangeListener
{
public:
    cStripAssignmentsRelay(cStripAssignmentsForm* form, QObject* parent)
        : QObject(parent)
        , mForm(form)
    {
    }
    // The lock is held for the whole call, so Detach cannot return in the middle of it. The form's
    // part is merely to emit a queued signal, so the lock is held briefly and no widget is touched
    // under it.
    void BankConfigurationChanged(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> Changes) override
    {
        QMutexLocker lock(&mLock);
        if (cStripAssignmentsForm* form = mForm.data())
            form->BankConfigurationChanged(Changes);
    }
    // Once this has returned, no call can reach the form: one in progress has ended and a later
    // one finds the pointer empty.
    void Detach()
    {
        QMutexLocker lock(&mLock);
        mForm.clear();
    }

private:
    QMutex mLock;
    QPointer<cStripAssignmentsForm> mForm;
};

namespace StripAssignmentsFormDetail
{
// The translation context for the free functions below, which have no tr() of their own. It must
// stay equal to the context the texts are filed under.
constexpr char cContext[] = "cStripAssignmentsForm";
constexpr char cNullManager[] = "Null BankSwitcherManager";

QString Tr(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate(cContext, text, comment);
}

QString Common(const char* text, const char* comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

cChannelManager* Channels(const cTouchScreenServices& services)
{
    const iUIChannels* channels = services.GetChannels();
    return channels ? channels->GetChannelManager() : nullptr;
}

// Walks from the discovery to the hardware description. Each step can be missing, and the result
// is then null. The discovery is taken if it exists already.
const cSurfaceHardwareDiscoveryBase* CurrentSurface(const iUIStyles& styles)
{
    const cSurfaceDiscovery* discovery = styles.SurfaceDiscoveryIfMade();
    const cSurfaceDiscoveryObject* unit = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    return unit ? unit->GetSurfaceHardwareDiscovery() : nullptr;
}

cSwitchWidget* LatchingButton(QWidget* parent, const QString& label)
{
    auto* button = new cSwitchWidget(parent);
    SetSwitchWidgetStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
    button->SetLabelText(label);
    return button;
}
} // namespace StripAssignmentsFormDetail

namespace SAF = StripAssignmentsFormDetail;

cBankWidget::cBankWidget(eBank bank, QWidget* parent)
    : cTabLinkedSquishableWidget(parent, false, false)
    , mLayout(new QVBoxLayout(this))
    , mBank(bank)
{
    // The layers and their slots are made at the screen scale.
    cZEMScreenScaling::AddExcludedClass(&staticMetaObject);
    mLayout->setSpacing(0);
    mLayout->setContentsMargins(0, 0, 0, 0);
}

// A null widget is ignored. The key is the layer's number, which LayerSelectionChanged and
// BankConfigChanged look up.
void cBankWidget::AddLayer(UBYTE layer, cLayerWidget* widget)
{
    if (!widget)
        return;
    mLayout->addWidget(widget);
    mLayers.insert(layer, widget);
}

void cBankWidget::LayerSelectionChanged(UBYTE layer)
{
    mCurrentLayer = layer;
    // The other layers are hidden before the chosen one is shown. In the reverse order two layers
    // would be visible for a moment and the layout would have to make room for both. A number with
    // no layer hides them all.
    for (auto held = mLayers.cbegin(); held != mLayers.cend(); ++held)
        if (held.key() != layer)
            held.value()->hide();
    for (auto held = mLayers.cbegin(); held != mLayers.cend(); ++held)
        if (held.key() == layer)
            held.value()->show();
}

// Reads each layer's keys anew from the manager. Without a manager the keys are all empty, which
// clears the slots.
void cBankWidget::UpdateLayers(cUIBankSwitcherManager* manager)
{
    for (auto held = mLayers.cbegin(); held != mLayers.cend(); ++held)
    {
        QList<sChannelStripKey> keys;
        if (manager)
            keys = manager->GetAssignedChannelStripKeys(mBank, held.key());
        // Fills up with empty keys so that each slot gets one: 12 slots and 8 keys add 4 empty
        // ones, and the last slots are cleared instead of keeping old channels. A layer whose
        // slots are not made yet has a count of 0 and needs none.
        while (keys.size() < held.value()->GetStripCount())
            keys.append(sChannelStripKey());
        held.value()->UpdateStrips(keys);
    }
}

// An event for a layer this bank does not hold is ignored.
void cBankWidget::BankConfigChanged(cUIBankSwitcherManager::sUIStripAssignmentEvent event)
{
    if (cLayerWidget* layer = mLayers.value(event.mLayer, nullptr))
        layer->BankConfigChanged(event);
}

cStripAssignmentsForm::cStripAssignmentsForm(cTouchScreenServices& services, QWidget* parent,
                                             cUIBankSwitcherManager* manager,
                                             const cSurfaceHardwareDiscoveryBase* surface)
    : cFormBase(parent)
    , mServices(services)
{
    // Qt can queue a signal only if its argument types are registered, and
    // BankConfigurationChangedSignal is connected as queued.
    qRegisterMetaType<tEvents>("QList<cUIBankSwitcherManager::sUIStripAssignmentEvent>");
    qRegisterMetaType<eBank>("eBank");
    cUIServices::Attach(this, &services);
    setObjectName(QStringLiteral("StripAssignmentsForm"));
    mHelpKey = QStringLiteral("StripAssignment");
    setFocusPolicy(Qt::ClickFocus);
    // A given manager or surface wins over the ones the services offer. Either may still end up
    // null: with no manager the slots stay empty, with no surface there are no banks.
    if (!manager)
    {
        const iUIBankSwitcher* switcher = services.GetBankSwitcher();
        manager = switcher ? switcher->GetUIBankSwitcherManager() : nullptr;
    }
    mManager = manager;
    if (!manager)
        KV_ERR("%s: the strip slots stay empty", SAF::cNullManager);
    mSurface = surface ? surface : SAF::CurrentSurface(services.GetStyles());
    if (mSurface)
        mBankList = mSurface->GetBankList();
    else
        KV_ERR("No surface model: the form shows no banks");

    // Set before any part runs, because EmitLayer reads it.
    mSettingLayerRadio = false;
    // Built ahead, the form is made in parts, each in a step of its own: the
    // source tabs, each layer of each bank, then the rest. The model's
    // changes and the configurations' are heard from the first part on, as
    // they are once the form is whole: a slot made before a change takes
    // it, one made after reads the model as it is then, and a changed
    // configuration rebuilds the sources when the form is shown. Only the
    // layer each bank shows first (A) has its slots then; the other layers'
    // wait for the form's showing.
    const bool slotsWait = cScreensAhead::BuildingAhead();
    std::vector<cScreensAhead::tPart> parts;
    parts.emplace_back([this] {
        CreateUI();
        ListenToChanges();
    });
    // Layers run from F (5) down to A (0), because each new layer is given the one above it as its
    // next and that one must exist already. The values are captured by copy, since a part may run
    // after the constructor has returned.
    for (const eBank bank : mBankList)
        for (int layer = cUIBankSwitcherManager::cNumberOfLayers - 1; layer >= 0; --layer)
            parts.emplace_back(
                [this, bank, layer, slotsWait] { AddBankLayer(bank, UBYTE(layer), slotsWait && layer != 0); });
    // Comes last: it puts the bank pages into tabs and selects a layer, so the pages and layers
    // must be there.
    parts.emplace_back([this] { Connect(); });
    cScreensAhead::BuildInParts(this, std::move(parts));
}

void cStripAssignmentsForm::ListenToChanges()
{
    // Queued because the relay emits the signal on whatever thread the manager calls from; the
    // slot then runs on the form's thread, where the widgets may be touched.
    connect(this, &cStripAssignmentsForm::BankConfigurationChangedSignal, this,
            &cStripAssignmentsForm::BankConfigurationChangedSlot, Qt::QueuedConnection);
    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cStripAssignmentsForm::MixerConfigurationChanged);
        connect(channels->ChannelSignals(), &cUIChannelSignals::InputConfigurationChanged, this,
                &cStripAssignmentsForm::InputConfigurationChanged);
    }
    if (cUIBankSwitcherManager* manager = mManager.data())
    {
        // Owned by the manager and not by the form. The destructor detaches it and does not delete
        // it.
        mRelay = new cStripAssignmentsRelay(this, manager);
        manager->ListenToBankConfigurationChanges(mRelay);
    }
}

void cStripAssignmentsForm::Connect()
{
    cUIBankSwitcherManager* manager = mManager.data();
    CreateBanksUI();

    // With no current bank CreateDynamicAssignments returns at once, so nothing is linked to the
    // surface while the form is being set up.
    mCurrentBank = cNoBank;
    // Puts every bank on layer A. The signals sent here do not reach the manager, as the dynamic
    // connections do not exist yet.
    for (int tab = 0; tab < int(mBankList.size()); ++tab)
    {
        const eBank bank = BankOfTab(tab);
        if (cBankWidget* widget = mBankWidgets.value(bank, nullptr))
            ShowLayer(widget, 0);
        EmitLayer(bank, 0);
    }

    mSyncLayers = false;
    CreateSetupMenuPopup();
    // Makes the first bank current. If the preference read just before has turned syncing on, this
    // is also where the dynamic connections are first made.
    if (!mBankList.empty())
        BankChanged(mBankList.front());
    const UBYTE layer = mLayerRadio->GetSelectedIndex();
    if (cBankWidget* widget = mBankWidgets.value(mCurrentBank, nullptr))
        ShowLayer(widget, layer);
    // With syncing on, this one does reach the manager and asks the surface for the layer the form
    // shows.
    EmitLayer(mCurrentBank, layer);

    new cPermissionBlockingWidget(this, eUserPermissionControlSetup);
    // Connected for good, apart from the dynamic connections, so the home button is followed
    // whether or not syncing is on.
    if (manager)
        connect(manager, &cUIBankSwitcherManager::HomePressed, this, &cStripAssignmentsForm::HomePressed);

    // Scaling comes before the range frames are made; made earlier, they would be scaled twice.
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    // The range tabs scale themselves when made, here as at every rebuild.
    cChannelManager* channels = SAF::Channels(mServices);
    // The counts are stored first, because CreateRangeFrames reads them from the members. Without
    // a channel manager the input count is worked out from 0 channels.
    mInputFrameCount = cStripSourceFrames::RangeCount(channels ? channels->GetVisibleInputChannels().size() : 0);
    mMixFrameCount = cStripSourceFrames::RangeCount(cStripSourceFrames::FilteredMixes(channels).size());
    CreateInputsFrames();
    CreateMixFrames();
    if (cTabBar* bar = mDestinationTabWidget->GetTabBar())
        bar->UpdateFixedDimension();
}

cStripAssignmentsForm::~cStripAssignmentsForm()
{
    // The relay stays with the manager: a call it began may still be on its
    // way in, and finds the relay detached.
    if (mRelay)
    {
        // Stop listening first, so that no new call starts, then detach, which waits for one
        // already running. The other way round, calls could still arrive at a detached relay.
        if (cUIBankSwitcherManager* manager = mManager.data())
            manager->StopListeningToBankConfigurationChanges(mRelay);
        mRelay->Detach();
    }
    // Ends a drag while its source strips and the slots still exist.
    mFramework->CancelDrag();
}

void cStripAssignmentsForm::SetFormHolder(cFormHolder* holder)
{
    // The base class is told in either case; a null holder has nothing to take the framework.
    cFormBase::SetFormHolder(holder);
    if (holder)
        holder->InstallDragAndDropFramework(mFramework);
}

// Runs on the manager's calling thread, under the relay's lock. It does no more than emit, leaving
// the work to BankConfigurationChangedSlot.
void cStripAssignmentsForm::BankConfigurationChanged(tEvents Changes)
{
    Q_EMIT BankConfigurationChangedSignal(Changes);
}

// Makes the source tabs, the layer buttons and the empty destination tab widget. The framework,
// the block switch and the source tab widget must be made before the fixed frames, because
// Sources() hands all three on.
void cStripAssignmentsForm::CreateUI()
{
    resize(785, 543);
    setMaximumWidth(785);
    auto* main = new QVBoxLayout(this);
    main->setSpacing(6);
    main->setContentsMargins(7, 7, 7, 7);
    mSourceTabWidget = new cTabWidget(this);
    mSourceTabWidget->setMinimumSize(550, 275);
    mSourceTabWidget->setMaximumWidth(768);
    main->addWidget(mSourceTabWidget, 1);
    auto* destination = new QHBoxLayout();
    destination->setObjectName(QStringLiteral("mDestinationLayout"));
    mStripPanel = new cStyledPanel(this);
    auto* panelLayout = new QHBoxLayout(mStripPanel);
    panelLayout->setSpacing(0);
    panelLayout->setContentsMargins(0, 0, 40, 0);
    mDestinationTabWidget = new cTabWidget(mStripPanel);
    mDestinationTabWidget->setMinimumSize(756, 102);
    mDestinationTabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    panelLayout->addWidget(mDestinationTabWidget);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(12);
    buttons->setContentsMargins(0, 35, 0, 0);
    const char* const names[cUIBankSwitcherManager::cNumberOfLayers] = {
        "mLayerAButton", "mLayerBButton", "mLayerCButton", "mLayerDButton", "mLayerEButton", "mLayerFButton"};
    const char* const labels[cUIBankSwitcherManager::cNumberOfLayers] = {"A", "B", "C", "D", "E", "F"};
    for (int column = 0; column < 2; ++column)
    {
        auto* buttonColumn = new QVBoxLayout();
        buttonColumn->setSpacing(1);
        for (int row = 0; row < 3; ++row)
        {
            // Numbers run down the columns: column 0 holds A, B, C and column 1 holds D, E, F, so
            // column 1, row 0 gives 3 * 1 + 0 = 3, "D".
            const int layer = 3 * column + row;
            mLayerButtons[layer] = SAF::LatchingButton(mStripPanel, SAF::Tr(labels[layer], "Layer label"));
            mLayerButtons[layer]->setObjectName(QLatin1String(names[layer]));
            mLayerButtons[layer]->setFixedSize(60, 30);
            buttonColumn->addWidget(mLayerButtons[layer]);
        }
        buttonColumn->addStretch(1);
        buttons->addLayout(buttonColumn);
    }
    panelLayout->addLayout(buttons);
    destination->addWidget(mStripPanel);
    main->addLayout(destination);

    // During a drag the receiver overlapping the dragged strip most is the target.
    mFramework = new cDragAndDropFramework(this);
    mFramework->SetUsePointerPosition(false);

    mStripPanel->SetStyle(QStringLiteral("TRANSPARENT"), true);
    mStripPanel->setObjectName(QStringLiteral("StripPanel"));
    mStripPanel->Squishable = true;
    mStripPanel->SquishNominalParent = true;

    mBlockSelectSwitch = new cSwitchWidget(this);
    mBlockSelectSwitch->setObjectName(QStringLiteral("BlockSelectModeSwitch"));

    // The source pages start without a parent and are handed to their tabs below. Each gets a
    // layout now, which the range tabs are put into later.
    mInputsPage = new cTabLinkedSquishableWidget(nullptr, false, false);
    mInputsPage->setObjectName(QStringLiteral("InputsWidget"));
    new QHBoxLayout(mInputsPage);
    mMixesPage = new cTabLinkedSquishableWidget(nullptr, false, false);
    mMixesPage->setObjectName(QStringLiteral("MixesWidget"));
    new QVBoxLayout(mMixesPage);

    CreateFxFrame();
    CreateMonitorFrame();
    CreateDCAFrame();
    CreateMIDIFrame();

    auto* sources = new cTabGroup();
    sources->AddTab(new cTab(SAF::Common("Ip", "Tab label"), mInputsPage));
    sources->AddTab(new cTab(SAF::Common("FX", "Tab label"), mFxPage));
    sources->AddTab(new cTab(SAF::Common("Mix", "Tab label"), mMixesPage));
    sources->AddTab(new cTab(SAF::Common("Mon", "Tab label"), mMonitorPage));
    sources->AddTab(new cTab(SAF::Common("DCA", "Tab label"), mDCAPage));
    sources->AddTab(new cTab(SAF::Common("MIDI", "Tab label"), mMIDIPage));
    mSourceTabWidget->Init(UWORD(32), UWORD(0), cTabWidgetStyles::GetLeftEdgeTabWidgetStyle());
    mSourceTabWidget->AddTabGroup(sources);
    mSourceTabWidget->ShowTabGroup(sources);
    mSourceTabWidget->SetMousePressRedirect(false);
    mSourceTabWidget->SetObjectName(QStringLiteral("Source"));

    SetSwitchWidgetStyleAndFonts(mBlockSelectSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mBlockSelectSwitch->SetLabelText(SAF::Tr("Block Select"));
    mBlockSelectSwitch->setFixedSize(100, 30);
    // Placed by hand over the source tabs, outside any layout, so it has to be raised to stay
    // visible above them.
    mBlockSelectSwitch->move(624, 20);
    mBlockSelectSwitch->raise();

    // The banks' pages are made where the tabs keep them (AddBankLayer).
    mDestinationTabWidget->Init(UWORD(32), UWORD(0), cTabWidgetStyles::GetTopEdgeShortTabWidgetStyle());
    // Tabs follow the order of the surface's bank list, which need not be the order of the bank
    // values. BankOfTab and TabOfBank convert between the two.
    for (int index = 0; index < int(mBankList.size()); ++index)
        mBankTabIndex[mBankList[size_t(index)]] = index;
}

// Puts the finished bank pages into tabs, in the order set in mBankTabIndex, and joins the layer
// buttons into one radio group.
void cStripAssignmentsForm::CreateBanksUI()
{
    auto* banks = new cTabGroup();
    for (int tab = 0; tab < int(mBankList.size()); ++tab)
        banks->AddTab(
            new cTab(SAF::Common("Bank %1", "%1:Bank number").arg(tab + 1), mBankWidgets.value(BankOfTab(tab))));
    mDestinationTabWidget->AddTabGroup(banks);
    mDestinationTabWidget->ShowTabGroup(banks);
    mDestinationTabWidget->SetMousePressRedirect(false);
    // Connected after the group is shown, so showing it for the first time does not run TabChanged
    // before a bank has been chosen.
    connect(mDestinationTabWidget, &cTabControllerAbstractQWidget::TabChanged, this,
            &cStripAssignmentsForm::TabChanged);

    mLayerRadio = new cRadioButtonContainer(this);
    // Buttons are added in layer order, so the index the radio group reports is the layer number
    // itself.
    for (cSwitchWidget* button : mLayerButtons)
        mLayerRadio->AddButton(button);
    connect(mLayerRadio, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cStripAssignmentsForm::LayerSelectionChanged);
}

void cStripAssignmentsForm::CreateSetupMenuPopup()
{
    mSetupMenu = new cFormContextMenu(QSize(240, 160), this, SAF::Tr("Strip Assignment Options"), Qt::Vertical,
                                      QColor(0, 0, 255, 190).darker(200), false);
    SetContextMenu(mSetupMenu);
    mSetupMenu->SetMenuPanelTitle(SAF::Tr("Strip Assignment Options"));
    mSetupMenu->mHelpKey = QStringLiteral("StripAssignmentOptions");
    mSyncSwitch = new cSwitchWidget(nullptr);
    mSyncSwitch->setObjectName(QStringLiteral("SyncLayersSwitch"));
    mSyncSwitch->setFixedSize(55, 30);
    SetSwitchWidgetStyleAndFonts(mSyncSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    auto* labelled = new cLabeledComponent(mSetupMenu->GetMenuPanel());
    labelled->setObjectName(QStringLiteral("SyncLayersComponent"));
    labelled->Init(SAF::Tr("Sync Selected\nLayer With Surface"), SoftkeySubFormParts::LabelFont(mServices.GetStyles()),
                   mSyncSwitch, 2, LABEL_ABOVE);
    labelled->setGeometry(50, 50, 140, 100);

    // Without preferences the sync setting stays false, as Connect set it just before, and the
    // switch works for this form alone.
    const iUIPreferences* settings = mServices.GetPreferences();
    cPreferencesManagerClient* preferences = settings ? settings->GetPreferencesManagerClient() : nullptr;
    if (preferences)
    {
        mSyncLayers =
            preferences->GetPreference(cPreferencesManagerClient::ePreference::SyncStripAssignsLayersWithSurface);
        connect(preferences, &cPreferencesManagerClient::SyncStripAssignsLayersWithSurfacePrefChange, this,
                &cStripAssignmentsForm::SetSyncLayersWithSurfacePref);
    }
    // The state is set before the signal is connected, so showing the stored preference does not
    // write it back.
    mSyncSwitch->SetState(mSyncLayers ? 1 : 0);
    connect(mSyncSwitch, &cSwitchWidget::StateChangedSignal, this, &cStripAssignmentsForm::SyncLayersSwitchChanged);
    CreateDynamicAssignments(mSyncLayers ? 0 : 1);
}

// One routine for both kinds of range tabs; the flag picks the channels, the count, the tab and
// frame members and the page. The count must be brought up to date before the call.
void cStripAssignmentsForm::CreateRangeFrames(bool inputs)
{
    cChannelManager* channels = SAF::Channels(mServices);
    QList<cChannel*> list;
    if (channels)
        list = inputs ? channels->GetVisibleInputChannels() : cStripSourceFrames::FilteredMixes(channels);
    Sources().RebuildRanges(inputs, list, inputs ? mInputFrameCount : mMixFrameCount,
                            inputs ? mInputRangeTabs : mMixRangeTabs, inputs ? mInputFrames : mMixFrames,
                            inputs ? mInputsPage : mMixesPage);
}

void cStripAssignmentsForm::CreateInputsFrames()
{
    CreateRangeFrames(true);
}

void cStripAssignmentsForm::CreateMixFrames()
{
    CreateRangeFrames(false);
}

// Made afresh for each use, so it takes the channel manager the services hold at that moment. The
// manager may be null.
cStripSourceFrames cStripAssignmentsForm::Sources()
{
    const iUIChannels* channels = mServices.GetChannels();
    return cStripSourceFrames(this, mFramework, channels ? channels->GetChannelManager() : nullptr, mBlockSelectSwitch,
                              mSourceTabWidget);
}

cStripDragSourcesFrame* cStripAssignmentsForm::MakeFixedFrame(const char* name, const char* page,
                                                              cTabLinkedWidget*& pageWidget)
{
    // The page comes back through pageWidget, which CreateUI needs afterwards to build the tab.
    return Sources().MakeFixedFrame(name, page, pageWidget);
}

void cStripAssignmentsForm::CreateFxFrame()
{
    mFxFrame = MakeFixedFrame("FX Frame", "Strip Assign Fx Widget", mFxPage);
    UpdateFxFrame();
}

void cStripAssignmentsForm::CreateMonitorFrame()
{
    mMonitorFrame = MakeFixedFrame("Monitor Frame", "Strip Assign Monitor Widget", mMonitorPage);
    UpdateMonitorFrame();
}

void cStripAssignmentsForm::CreateDCAFrame()
{
    mDCAFrame = MakeFixedFrame("DCA Frame", "Strip Assign DCA Widget", mDCAPage);
    UpdateDCAFrame();
}

void cStripAssignmentsForm::CreateMIDIFrame()
{
    mMIDIFrame = MakeFixedFrame("MIDI Frame", "Strip Assign MIDI Widget", mMIDIPage);
    UpdateMIDIFrame();
}

void cStripAssignmentsForm::UpdateFxFrame()
{
    cChannelManager* channels = SAF::Channels(mServices);
    // FX sends come first, then the returns, in one frame. Without a channel manager the list is
    // empty and so is the frame.
    RePopulateFrameWithStrips(channels ? channels->GetVisibleFXSendChannels() + channels->GetVisibleFXReturnChannels()
                                       : QList<cChannel*>(),
                              mFxFrame);
}

void cStripAssignmentsForm::UpdateMonitorFrame()
{
    cChannelManager* channels = SAF::Channels(mServices);
    RePopulateFrameWithStrips(channels ? channels->GetVisibleMonitorChannels() : QList<cChannel*>(), mMonitorFrame);
}

void cStripAssignmentsForm::UpdateDCAFrame()
{
    cChannelManager* channels = SAF::Channels(mServices);
    RePopulateFrameWithStrips(channels ? channels->GetDCAChannels() : QList<cChannel*>(), mDCAFrame);
}

void cStripAssignmentsForm::UpdateMIDIFrame()
{
    cChannelManager* channels = SAF::Channels(mServices);
    RePopulateFrameWithStrips(channels ? channels->GetMIDIStripChannels() : QList<cChannel*>(), mMIDIFrame);
}

void cStripAssignmentsForm::RePopulateFrameWithStrips(const QList<cChannel*>& channels, cStripDragSourcesFrame* frame)
{
    Sources().Populate(channels, frame);
}

// Adds one layer to a bank and makes the bank's page when its first layer arrives. Slots are
// either made at once or noted in mSlotsWaiting. The first layer made, F, finds none above it and
// so ends the chain.
void cStripAssignmentsForm::AddBankLayer(eBank bank, UBYTE layer, bool slotsWait)
{
    cBankWidget* widget = mBankWidgets.value(bank, nullptr);
    if (!widget)
    {
        // Made in its tab's page stack: moved there, each slot polished in
        // a step of its own would be restyled.
        widget = new cBankWidget(bank, mDestinationTabWidget->GetPageStack());
        widget->setObjectName(QStringLiteral("BankWidget%1").arg(int(bank) + 1));
        mBankWidgets.insert(bank, widget);
    }
    // Each layer leads to the one above it.
    auto* layerWidget = new cLayerWidget(widget->GetLayer(UBYTE(layer + 1)), nullptr);
    layerWidget->setObjectName(QStringLiteral("StripAssignLayerWidget%1").arg(layer));
    widget->AddLayer(layer, layerWidget);
    if (!slotsWait)
    {
        AddLayerSlots(bank, layer);
        return;
    }
    // A dropped block can spill into the next layers, so their slots must exist before a drag
    // looks for targets. Connected when the first layer is put on the list.
    if (mSlotsWaiting.empty())
        connect(mFramework, &cDragAndDropFramework::DragBeginning, this, &cStripAssignmentsForm::AddWaitingSlots,
                Qt::UniqueConnection);
    mSlotsWaiting.emplace_back(bank, layer);
}

void cStripAssignmentsForm::AddLayerSlots(eBank bank, UBYTE layer)
{
    // Taken off the waiting list before anything can return early. AddWaitingSlots relies on this:
    // its loop ends even if a layer turns out not to exist.
    const auto waiting = std::find(mSlotsWaiting.begin(), mSlotsWaiting.end(), std::make_pair(bank, layer));
    if (waiting != mSlotsWaiting.end())
        mSlotsWaiting.erase(waiting);
    cBankWidget* widget = mBankWidgets.value(bank, nullptr);
    cLayerWidget* layerWidget = widget ? widget->GetLayer(layer) : nullptr;
    if (!layerWidget)
        return;
    cUIBankSwitcherManager* manager = mManager.data();
    const UBYTE strips = mSurface ? mSurface->GetNumberOfStripsForBank(bank) : 0;
    for (UBYTE strip = 0; strip < strips; ++strip)
    {
        // Read when the slot is made and not when it was put on the list, so changes that came in
        // while it waited are included.
        const sChannelStripKey key =
            manager ? manager->GetAssignedChannelStripKey(bank, layer, strip) : sChannelStripKey();
        // Without a manager the slots stay empty and report nowhere.
        auto* receiver = new cChannelStripDropReceiver(bank, layer, strip, key, Sources().GetChannels(),
                                                       cStripSourceFrames::StripWidth(), layerWidget, manager);
        // Numbers the slots through the layers in steps of 12: layer A's first strip is 1, layer
        // B's first is 12 * 1 + 0 + 1 = 13. They stay distinct within a bank as long as it has no
        // more than 12 strips.
        receiver->SetDynamicName(QStringLiteral("ChannelStripDropReceiver"), UBYTE(12 * layer + strip + 1));
        layerWidget->AddStrip(strip, receiver);
        // A slot is both a source and a receiver: its channel can be dragged out, and another
        // dropped in.
        mFramework->RegisterSource(receiver);
        mFramework->RegisterReceiver(receiver);
    }
}

void cStripAssignmentsForm::AddWaitingSlots()
{
    // Bank and layer are passed by value, so AddLayerSlots may erase the entry they were read
    // from.
    while (!mSlotsWaiting.empty())
        AddLayerSlots(mSlotsWaiting.front().first, mSlotsWaiting.front().second);
}

// The way to show a layer from the form: slots still waiting are made first, so a layer never
// appears without them. Calling the bank widget directly would skip that step.
void cStripAssignmentsForm::ShowLayer(cBankWidget* widget, UBYTE layer)
{
    if (std::find(mSlotsWaiting.begin(), mSlotsWaiting.end(), std::make_pair(widget->GetBank(), layer)) !=
        mSlotsWaiting.end())
        AddLayerSlots(widget->GetBank(), layer);
    widget->LayerSelectionChanged(layer);
}

eBank cStripAssignmentsForm::BankOfTab(int index) const
{
    // Searches by value, since the map leads from bank to tab. An index with no bank gives
    // eBankLeft.
    for (auto held = mBankTabIndex.cbegin(); held != mBankTabIndex.cend(); ++held)
        if (held.value() == index)
            return held.key();
    return eBankLeft;
}

int cStripAssignmentsForm::TabOfBank(eBank bank) const
{
    // A bank without a tab gives 0, the first tab.
    return mBankTabIndex.value(bank, 0);
}

void cStripAssignmentsForm::EmitLayer(eBank bank, UBYTE layer)
{
    // Silent while SelectLayerQuietly is at work, so a layer that came from the surface is not
    // sent back to it.
    if (!mSettingLayerRadio)
        Q_EMIT LayerSelectionChangedSignal(bank, layer);
}

// Moves the radio group without telling the surface. LayerSelectionChanged still runs and shows
// the layer; the flag stops just the signal it would send. The connection is direct, so the slot
// has finished before the flag is cleared.
void cStripAssignmentsForm::SelectLayerQuietly(UBYTE layer)
{
    mSettingLayerRadio = true;
    mLayerRadio->SetSelectedButtonIndex(layer);
    mSettingLayerRadio = false;
}

void cStripAssignmentsForm::TabChanged(UBYTE Index)
{
    BankChanged(BankOfTab(Index));
}

void cStripAssignmentsForm::BankChanged(eBank bank)
{
    // The links to the surface are cut while the bank and the layer button change, and made again
    // at the end once both agree.
    if (mSyncLayers)
        CreateDynamicAssignments(1);
    // Must come before the layer is selected: LayerSelectionChanged acts on mCurrentBank, and
    // would otherwise show the new bank's layer in the old bank.
    mCurrentBank = bank;
    // The connections are Qt's own: nothing waits for the system builder here.
    if (cBankWidget* widget = mBankWidgets.value(bank, nullptr))
        SelectLayerQuietly(widget->GetCurrentLayer());
    if (mSyncLayers)
        CreateDynamicAssignments(0);
}

// Runs for a pressed button as well as for SelectLayerQuietly. Both show the layer; EmitLayer
// decides whether the surface is told.
void cStripAssignmentsForm::LayerSelectionChanged(UBYTE Layer)
{
    if (cBankWidget* widget = mBankWidgets.value(mCurrentBank, nullptr))
        ShowLayer(widget, Layer);
    EmitLayer(mCurrentBank, Layer);
}

// Makes the sync connections anew for 0, and removes them for any other value. Before a bank is
// current it does nothing.
void cStripAssignmentsForm::CreateDynamicAssignments(UBYTE disconnect)
{
    if (mCurrentBank == cNoBank)
        return;
    cUIBankSwitcherManager* manager = mManager.data();
    if (!manager)
    {
        KV_ERR("%s", SAF::cNullManager);
        return;
    }
    // Old connections go first in either case. Without this, a second call with 0 would connect
    // everything twice and each slot would run twice.
    for (const QMetaObject::Connection& connection : qAsConst(mDynamicConnections))
        QObject::disconnect(connection);
    mDynamicConnections.clear();
    if (disconnect)
        return;
    // Two connections bring the surface's layer and spill changes in, and the third sends the
    // form's layer out. They are kept so that they can be removed together.
    mDynamicConnections << connect(manager, &cUIBankSwitcherManager::BankSwitcherLayerPressed, this,
                                   &cStripAssignmentsForm::BankSwitcherLayerPressed)
                        << connect(manager, &cUIBankSwitcherManager::BankSpiltChanged, this,
                                   &cStripAssignmentsForm::BankSpiltChanged)
                        << connect(this, &cStripAssignmentsForm::LayerSelectionChangedSignal, manager,
                                   &cUIBankSwitcherManager::ChangeBankSwitcherLayerIfNotSpilt);
}

void cStripAssignmentsForm::BankSwitcherLayerPressed(eBank Bank, UBYTE Layer, bool BankSpilt)
{
    // While a bank is spilt, its layer buttons do not move the form.
    if (BankSpilt)
        return;
    // The tab comes first, because the layer is then set on the bank that tab makes current.
    mDestinationTabWidget->RequestTabChange(UBYTE(TabOfBank(Bank)));
    SelectLayerQuietly(Layer);
}

void cStripAssignmentsForm::BankSpiltChanged(eBank Bank)
{
    cUIBankSwitcherManager* manager = mManager.data();
    if (!manager)
    {
        KV_ERR("%s", SAF::cNullManager);
        return;
    }
    // Acts when a spill ends, not when it starts. The surface is then asked for the layer the form
    // shows for that bank.
    if (manager->GetBankSpilt(Bank))
        return;
    cBankWidget* widget = mBankWidgets.value(Bank, nullptr);
    if (!widget)
        return;
    ShowLayer(widget, widget->GetCurrentLayer());
    EmitLayer(Bank, widget->GetCurrentLayer());
}

void cStripAssignmentsForm::HomePressed(UBYTE Pressed)
{
    // The release of the button is ignored; a press leads to the left bank, layer A. It is done
    // quietly, so the surface is not sent the layer.
    if (!Pressed)
        return;
    mDestinationTabWidget->RequestTabChange(UBYTE(TabOfBank(eBankLeft)));
    SelectLayerQuietly(0);
}

void cStripAssignmentsForm::SyncLayersSwitchChanged(UBYTE State)
{
    // Ends the echo from SetSyncLayersWithSurfacePref, which stores the value before it sets the
    // switch: the switch's signal then finds both equal and does not write the preference again.
    if (bool(State) == mSyncLayers)
        return;
    mSyncLayers = bool(State);
    const iUIPreferences* settings = mServices.GetPreferences();
    if (cPreferencesManagerClient* preferences = settings ? settings->GetPreferencesManagerClient() : nullptr)
        preferences->SetSyncStripAssignsLayersWithSurface(State);
    CreateDynamicAssignments(mSyncLayers ? 0 : 1);
}

void cStripAssignmentsForm::SetSyncLayersWithSurfacePref(bool SyncLayers)
{
    // Stored before the switch is set; the other way round, SyncLayersSwitchChanged would take it
    // for the user's own change.
    mSyncLayers = SyncLayers;
    mSyncSwitch->SetState(SyncLayers ? 1 : 0);
    CreateDynamicAssignments(mSyncLayers ? 0 : 1);
}

void cStripAssignmentsForm::BankConfigurationChangedSlot(tEvents Changes)
{
    // Runs on the form's thread, after the manager's call. Events for banks without a page here
    // are passed over.
    for (const cUIBankSwitcherManager::sUIStripAssignmentEvent& event : Changes)
        if (cBankWidget* widget = mBankWidgets.value(event.mBank, nullptr))
            widget->BankConfigChanged(event);
}

void cStripAssignmentsForm::UpdateAllLayers()
{
    for (cBankWidget* widget : qAsConst(mBankWidgets))
        widget->UpdateLayers(mManager.data());
}

void cStripAssignmentsForm::MixerConfigurationChanged()
{
    // A drag from a source about to go ends here, not on a deleted source.
    mFramework->CancelDrag();
    // Block select is switched off, since the strips a selection was made on may be replaced.
    mBlockSelectSwitch->SetState(0);
    // Noted even when the form is hidden; showEvent then does the rebuilding. Several changes in
    // between cost one rebuild.
    mMixesChanged = true;
    if (isVisible())
        RebuildForChanges();
}

void cStripAssignmentsForm::InputConfigurationChanged()
{
    mFramework->CancelDrag();
    mBlockSelectSwitch->SetState(0);
    mInputsChanged = true;
    if (isVisible())
        RebuildForChanges();
}

// Rebuilding every source strip and every slot holds the GUI thread for a
// tenth of a second and more: a hidden form (as while a connection brings
// the unit's configurations) does it once, when it is shown.
void cStripAssignmentsForm::RebuildForChanges()
{
    // showEvent calls this at every showing, so with no change noted it must cost nothing.
    if (!mMixesChanged && !mInputsChanged)
        return;
    cChannelManager* channels = SAF::Channels(mServices);
    if (mMixesChanged)
    {
        UpdateFxFrame();
        // The count has to be renewed before CreateMixFrames, which builds as many range frames as
        // the member says.
        mMixFrameCount = cStripSourceFrames::RangeCount(cStripSourceFrames::FilteredMixes(channels).size());
        CreateMixFrames();
    }
    if (mInputsChanged)
    {
        mInputFrameCount = cStripSourceFrames::RangeCount(channels ? channels->GetVisibleInputChannels().size() : 0);
        CreateInputsFrames();
    }
    mMixesChanged = false;
    mInputsChanged = false;
    // The slots are refreshed after either kind of change, since they show channels of both.
    UpdateAllLayers();
}

void cStripAssignmentsForm::showEvent(QShowEvent* event)
{
    cFormBase::showEvent(event);
    RebuildForChanges();
    // The flag lets the follow-up work be set up once, however often the form is shown and hidden
    // meanwhile.
    if (!mSlotsWaiting.empty() && !mSlotsAfterShown)
    {
        mSlotsAfterShown = true;
        cScreensAhead::AfterShown(this, [this]() {
            // Makes one layer's slots per call, so the GUI thread is not held for all of them at
            // once, and returns whether more are waiting. The list is checked again because a drag
            // or a layer shown in between may have emptied it.
            if (!mSlotsWaiting.empty())
                AddLayerSlots(mSlotsWaiting.front().first, mSlotsWaiting.front().second);
            return !mSlotsWaiting.empty();
        });
    }
}
