/*
 * Lets the user drag channel strips from the tabs of sources onto the strips of one side's
 * selected IP controller, layer by layer. The UI manager holds the state: user actions go to it,
 * and its signals come back to slots that redraw the form. The constructor needs its order:
 * widgets are made and scaled, source frames filled, signals connected, and then the slots are
 * called by hand to load the current unit, mix and layer count. StripSettingChangedSlot makes or
 * updates a single receiver, and both building and refreshing go through it. Changes of mixer or
 * input configuration rebuild the source ranges and refresh the receivers.
 */
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrStripAssignForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Popups/cDragAndDropFramework.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Control/cLayerWidget.h"
#include "TouchScreen/Forms/Setup/Control/cStripSourceFrames.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSetupParts.h"
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrMainBackgroundForm.h"
#include "TouchScreen/Forms/Setup/IPController/cIPCtlrQuickSetupOptionsForm.h"
#include "ZEMCommon/IPControllers/cIPCtlrKnobSettings.h"
#include "ZEMCommon/IPControllers/cIPCtlrManager.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrStatusManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/ChannelStrips/IPCtlrChannelStripDropReceiver.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"
#include "ZEMQtGUIComponents/Tabs/cTabLinkedObject.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMetaType>
#include <QVBoxLayout>

#include <memory>

namespace
{
constexpr char cContext[] = "cIPCtlrStripAssignForm";
// Index passed to Font, as is cValueFont; neither is a point size.
constexpr int cLabelFont = 14;
constexpr int cValueFont = 25;
// Strips per layer on each kind of unit. SelectionChangedSlot copies one of the two into
// mNumberOfStrips, which then bounds the loops over strips and the reports that are accepted.
constexpr UBYTE cLumbraStrips = 6;
constexpr UBYTE cFennixStrips = 8;

QString Text(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate(cContext, text, comment);
}

// Looks the text up in the context cUICommonTr, not in this form's own. Context, text and the
// comment "Tab label" together pick the translation; if none matches, Qt returns the source text.
QString TabLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Tab label");
}

const sFontStyle& Font(const iUIStyles& styles, int style)
{
    return styles.TouchScreenFonts()->Style(style);
}

// Turns a design length into screen pixels, dropping the fraction: 11 at a factor of 1.5 gives 16.
// Needed for widgets made after the constructor's scaling pass, which that pass cannot reach.
int Scaled(double design)
{
    return int(design * cScreenScaling::GetScalingFactor());
}

// Null when the services have no channels. Callers here either test for it and go on with an empty
// list, or hand the pointer on.
cChannelManager* Channels(const cTouchScreenServices& services)
{
    const iUIChannels* channels = services.GetChannels();
    return channels ? channels->GetChannelManager() : nullptr;
}

int VisibleInputCount(const cTouchScreenServices& services)
{
    const cChannelManager* channels = Channels(services);
    return channels ? channels->GetVisibleInputChannels().size() : 0;
}

} // namespace

// Holds the layer widgets of the selected unit on top of one another in one layout, with at most
// one shown. It is made after the form has been scaled, so it scales its own size.
cIPCtlrReceiverWidget::cIPCtlrReceiverWidget(QWidget* parent)
    : QWidget(parent)
    , mLayout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("IPCtlrReceiverWidget"));
    setFixedSize(Scaled(cWidth), Scaled(cHeight));
}

// Files the layer under its index and insets its strips by 25 design pixels on the left and 20 on
// the right. A null layer is ignored. A second layer under the same index would replace the first
// in mLayers but stay in the layout.
void cIPCtlrReceiverWidget::AddLayer(UBYTE index, cLayerWidget* layer)
{
    if (!layer)
        return;
    if (QLayout* row = layer->layout())
        row->setContentsMargins(Scaled(25), 0, Scaled(20), 0);
    const int margin = Scaled(11);
    mLayout->setContentsMargins(margin, margin, margin, margin);
    mLayout->addWidget(layer, 0, Qt::AlignLeft);
    mLayers[index] = layer;
}

// Null for an index that was not added; find is used rather than operator[], which would insert an
// empty entry.
cLayerWidget* cIPCtlrReceiverWidget::GetLayerWidget(UBYTE index) const
{
    const auto held = mLayers.find(index);
    return held == mLayers.end() ? nullptr : held->second;
}

void cIPCtlrReceiverWidget::LayerSelectionChanged(UBYTE index)
{
    // Stored even when no layer has this index; in that case the loop hides whatever was shown and
    // nothing takes its place.
    mCurrentLayer = index;
    // Hidden first, so that the two never show together.
    for (const auto& held : mLayers)
        if (held.first != index)
            held.second->hide();
    if (cLayerWidget* shown = GetLayerWidget(index))
        shown->show();
}

// Builds the page for one side; dedodUri picks which side's managers it talks to for its whole
// life. The services are kept by reference and must outlive the form.
cIPCtlrStripAssignForm::cIPCtlrStripAssignForm(const cTouchScreenServices& services, bool dedodUri, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
    , mDedodUri(dedodUri)
{
    // The UI manager's reports cross from the message pump, queued.
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    setObjectName(QStringLiteral("IPCtlrStripAssignForm"));
    mHelpKey = QStringLiteral("IPCtlrQuickSetup");
    setFocusPolicy(Qt::ClickFocus);
    if (const iUIIPControllers* ipControllers = mServices.GetIPControllers())
    {
        mUIManager =
            dedodUri ? ipControllers->GetIPCtlrDedodUriUIManager() : ipControllers->GetIPCtlrSurfaceUIManager();
        mStatusManager =
            dedodUri ? ipControllers->GetIPCtlrDedodUriStatusManager() : ipControllers->GetIPCtlrSurfaceStatusManager();
    }
    // qFatal ends the program, so the rest of the class uses both managers without testing them
    // for null.
    if (!mUIManager || !mStatusManager)
        qFatal("cIPCtlrStripAssignForm: the side's IP-controller managers do not exist");

    // The number of range tabs follows from the number of channels. Both counts and the vectors of
    // null frames must be ready before CreateInputsFrames and CreateMixFrames pass them to
    // RebuildRanges.
    mNumberOfInputFrames = cStripSourceFrames::RangeCount(VisibleInputCount(mServices));
    mInputFrames = QVector<cStripDragSourcesFrame*>(mNumberOfInputFrames, nullptr);
    mNumberOfMixFrames = cStripSourceFrames::RangeCount(cStripSourceFrames::FilteredMixes(Channels(mServices)).size());
    mMixFrames = QVector<cStripDragSourcesFrame*>(mNumberOfMixFrames, nullptr);
    mUnitType = mUIManager->GetCurrentType();
    mMixChannelKey = mUIManager->GetMixChannelKey();

    // Lays everything out in unscaled design pixels; the two scaling calls below then convert it
    // in one go. A widget added after them has to scale itself.
    CreateUI();
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    // The range tabs scale themselves when made, here as at every rebuild.
    CreateInputsFrames();
    CreateMixFrames();
    new cPermissionBlockingWidget(this, eUserPermissionIPControllerSetup);

    // Connected only after CreateUI, so that setting the list's first index there does not come
    // back as a user's choice. The calls that follow load the state that was already current
    // before the signals were connected.
    ConnectSignals();
    // Must come before anything that relies on mNumberOfStrips or mReceiverWidget, since this call
    // sets the first and creates the second.
    SelectionChangedSlot();
    MixChannelChangedSlot(mMixChannelKey);
    NumberOfLayersUpdatedSlot(mUIManager->GetNumberOfLayers());
    CreateSetupMenuPopup();

    // Connected last, because both slots rebuild frames and refresh receivers that must exist by
    // then. Without channels the form stays up with empty source tabs.
    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cIPCtlrStripAssignForm::MixerConfigurationChanged);
        connect(channels->ChannelSignals(), &cUIChannelSignals::InputConfigurationChanged, this,
                &cIPCtlrStripAssignForm::InputConfigurationChanged);
    }
}

// Runs while the child widgets still exist; QWidget's own destructor deletes them afterwards.
cIPCtlrStripAssignForm::~cIPCtlrStripAssignForm()
{
    // A drag in progress ends here, not on a strip about to go.
    mDragAndDropFramework->CancelDrag();
}

// The holder gets the framework as soon as the form is given one. A null holder, as when the form
// is taken out, is passed to the base class only.
void cIPCtlrStripAssignForm::SetFormHolder(cFormHolder* holder)
{
    cFormBase::SetFormHolder(holder);
    if (holder)
        holder->InstallDragAndDropFramework(mDragAndDropFramework);
}

// Null when there is no receiver widget yet, no such layer, or no receiver at that strip;
// qobject_cast passes a null through and also gives null for a receiver of another class.
cIPCtlrChannelStripDropReceiver* cIPCtlrStripAssignForm::GetReceiver(UBYTE layer, UBYTE strip) const
{
    cLayerWidget* widget = mReceiverWidget ? mReceiverWidget->GetLayerWidget(layer) : nullptr;
    return widget ? qobject_cast<cIPCtlrChannelStripDropReceiver*>(widget->GetReceiver(strip)) : nullptr;
}

// Makes a fresh helper for each call, so that it works with the channel manager of that moment. It
// hands over the drag framework, the block select switch and the source tab widget, which must
// therefore exist before the first call. The const_cast is there because this method is const
// while the helper takes the form as non-const.
cStripSourceFrames cIPCtlrStripAssignForm::Sources() const
{
    return cStripSourceFrames(const_cast<cIPCtlrStripAssignForm*>(this), mDragAndDropFramework, Channels(mServices),
                              mBlockSelectSwitch, mSourceTabWidget);
}

// Creates the fixed widgets with their design geometry. No Scaled here: the constructor scales
// these widgets afterwards, and doing it twice would enlarge them twice.
void cIPCtlrStripAssignForm::CreateDesignerLayout()
{
    resize(cWidth, cHeight);
    mBackgroundFrame = IPCtlrSetupParts::PageFrame(this, "mBackgroundFrame");
    mMainFrame = IPCtlrSetupParts::PageFrame(this, "mMainFrame");
    mSourceTabWidget = new cTabWidget(mMainFrame);
    mSourceTabWidget->setObjectName(QStringLiteral("mSourceTabWidget"));
    mSourceTabWidget->setGeometry(7, 37, 744, 316);
    mReceiverPanel = new cStyledPanel(mMainFrame);
    mReceiverPanel->setObjectName(QStringLiteral("mReceiverPanel"));
    mReceiverPanel->setGeometry(7, 358, 744, 125);

    auto* buttons = new QWidget(mReceiverPanel);
    buttons->setObjectName(QStringLiteral("layoutWidget_2"));
    buttons->setGeometry(590, 0, 138, 121);
    auto* columns = new QHBoxLayout(buttons);
    columns->setObjectName(QStringLiteral("horizontalLayout"));
    columns->setSpacing(12);
    columns->setContentsMargins(0, 0, 0, 0);
    for (int column = 0; column < 2; ++column)
    {
        auto* rows = new QVBoxLayout();
        rows->setObjectName(column == 0 ? QStringLiteral("mLayerButtonsLayout") : QStringLiteral("verticalLayout"));
        rows->setSpacing(7);
        rows->setContentsMargins(0, 0, 0, 0);
        for (int row = 0; row < 3; ++row)
        {
            // Buttons run down the columns: the left one holds layers 0 to 2, the right one 3 to
            // 5. Column 1, row 0 gives 3 * 1 + 0 = 3, named mLayer4Button because names count from
            // 1.
            const int layer = 3 * column + row;
            mLayerButton[layer] = new cSwitchWidget(buttons);
            mLayerButton[layer]->setObjectName(QStringLiteral("mLayer%1Button").arg(layer + 1));
            mLayerButton[layer]->setMinimumSize(60, 30);
            rows->addWidget(mLayerButton[layer]);
        }
        columns->addLayout(rows);
    }
    mLayersLabeledComponent = new cLabeledComponent(mReceiverPanel);
    mLayersLabeledComponent->setObjectName(QStringLiteral("mLayersLabeledComponent"));
    mLayersLabeledComponent->setGeometry(420, 30, 130, 60);
}

// Order matters here: the drag framework and the block select switch come before the fixed source
// frames, which receive both through Sources, and those frames come before the tab group that
// takes their pages.
void cIPCtlrStripAssignForm::CreateUI()
{
    CreateDesignerLayout();
    mMainBackgroundForm =
        new cIPCtlrMainBackgroundForm(mServices.GetStyles(), mUIManager, mStatusManager, mBackgroundFrame);

    // During a drag the receiver overlapping the dragged strip most is the target.
    mDragAndDropFramework = new cDragAndDropFramework(this);
    mDragAndDropFramework->SetUsePointerPosition(false);

    mBlockSelectSwitch = new cSwitchWidget(mMainFrame);
    mBlockSelectSwitch->setObjectName(QStringLiteral("BlockSelectModeSwitch"));
    mInputsTabPage = new cTabLinkedWidget(this);
    mInputsTabPage->setObjectName(QStringLiteral("InputsWidget"));
    // Gives the page a layout; the constructor parents it to the page, which owns it from then on,
    // so the pointer need not be kept.
    new QHBoxLayout(mInputsTabPage);
    mMixesTabPage = new cTabLinkedWidget(this);
    mMixesTabPage->setObjectName(QStringLiteral("MixesWidget"));
    new QVBoxLayout(mMixesTabPage);

    CreateFxFrame();
    CreateMonitorFrame();
    CreateDCAFrame();

    // Tabs appear in the order in which they are added.
    auto* sources = new cTabGroup();
    sources->AddTab(new cTab(TabLabel("Ip"), mInputsTabPage));
    sources->AddTab(new cTab(TabLabel("FX"), mFxTabPage));
    sources->AddTab(new cTab(TabLabel("Mix"), mMixesTabPage));
    sources->AddTab(new cTab(TabLabel("Mon"), mMonitorTabPage));
    sources->AddTab(new cTab(TabLabel("DCA"), mDCATabPage));
    mSourceTabWidget->Init(UWORD(32), UWORD(0), cTabWidgetStyles::GetLeftEdgeTabWidgetStyle());
    mSourceTabWidget->AddTabGroup(sources);
    mSourceTabWidget->ShowTabGroup(sources);
    mSourceTabWidget->SetMousePressRedirect(false);

    SetSwitchWidgetStyleAndFonts(mBlockSelectSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mBlockSelectSwitch->SetLabelText(Text("Block Select"));
    mBlockSelectSwitch->setFixedSize(100, 30);
    mBlockSelectSwitch->move(624, 59);
    // The switch lies inside the rectangle of the tab widget, which spans 7 to 751 across and 37
    // to 353 down and is its sibling. Raising it keeps it visible and within reach of a touch.
    mBlockSelectSwitch->raise();

    mMixNameDisplay = new cTextDisplay(this);
    mMixNameDisplay->setObjectName(QStringLiteral("mMixNameDisplay"));
    mMixNameDisplay->SetFontStyle(Font(mServices.GetStyles(), cLabelFont));
    mMixNameDisplay->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mMixNameDisplay->setGeometry(65, 326, 200, 20);

    mReceiverPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);

    mNumberOfLayersSelect = new cListSelectionWidget(this);
    mNumberOfLayersSelect->setObjectName(QStringLiteral("mNumberOfLayersSelect"));
    // The fifth item style: no font, in red.
    static const sFontStyle inactive;
    mNumberOfLayersSelect->Init(this, this, Font(mServices.GetStyles(), cValueFont),
                                Font(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_SELECTED),
                                Font(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_NORMAL),
                                Font(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_TOUCHED), inactive);
    mNumberOfLayersSelect->setFixedSize(130, 35);
    for (int layers = 1; layers <= cLayers; ++layers)
        mNumberOfLayersSelect->AddItem(QString::number(layers), false);
    mNumberOfLayersSelect->UpdateList();
    // The list counts from 0 and layers from 1, so 3 layers select index 2.
    mNumberOfLayersSelect->SetCurrentIndex(int(mUIManager->GetNumberOfLayers()) - 1);
    mLayersLabeledComponent->Init(Text("Number of Layers"), Font(mServices.GetStyles(), cLabelFont),
                                  mNumberOfLayersSelect, 2, LABEL_ABOVE);

    // Ties the list to the control of this side by name. The inner lock lives just long enough to
    // cover the driver's creation. Without a controller manager no driver is made, and the list
    // still works through the signal connected in ConnectSignals.
    if (cExternalControllerManager* controllers = mServices.GetControllers())
    {
        cSyscallPollLocker lock;
        mNumberOfLayersDriver = new cListboxControlDriverWrapper(
            mNumberOfLayersSelect->GetUserControl(),
            mDedodUri ? "IPCtlr DedodUri UI Num Layers Select" : "IPCtlr Surface UI Num Layers Select", controllers,
            cListboxControlDriverWrapper::INDEX_DRIVER);
    }

    // Buttons are added in layer order, because LayerButtonPressed takes the index of the pressed
    // button as the layer.
    mLayerButtons = new cRadioButtonContainer(this);
    // Six labels for the six buttons that CreateDesignerLayout makes. Raising cLayers means
    // extending both, or the loop below would meet null labels and buttons.
    const char* const labels[cLayers] = {"1", "2", "3", "4", "5", "6"};
    for (int layer = 0; layer < cLayers; ++layer)
    {
        SetSwitchWidgetStyleAndFonts(mLayerButton[layer], QStringLiteral("LATCHING_GREY_GREEN"));
        mLayerButton[layer]->SetLabelText(Text(labels[layer], "Layer label"));
        mLayerButtons->AddButton(mLayerButton[layer]);
    }
}

// The first five connections bring the manager's state into the form, the last two carry the
// user's choices out to it. The slots on both ways compare before they write to the manager, which
// keeps a change from circling between the two.
void cIPCtlrStripAssignForm::ConnectSignals()
{
    connect(mUIManager, &cIPCtlrUIManager::SelectedUnitChanged, this, &cIPCtlrStripAssignForm::SelectionChangedSlot);
    connect(mUIManager, &cIPCtlrUIManager::NumberOfLayersUpdated, this,
            &cIPCtlrStripAssignForm::NumberOfLayersUpdatedSlot);
    connect(mUIManager, &cIPCtlrUIManager::CCSettingChanged, this, &cIPCtlrStripAssignForm::StripSettingChangedSlot);
    connect(mUIManager, &cIPCtlrUIManager::UILayerChanged, this, &cIPCtlrStripAssignForm::UILayerChangedSlot);
    connect(mUIManager, &cIPCtlrUIManager::MixChannelChanged, this, &cIPCtlrStripAssignForm::MixChannelChangedSlot);
    connect(mNumberOfLayersSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cIPCtlrStripAssignForm::NumberOfLayersComboSelectionChanged);
    // The signal is overloaded; qOverload picks the form that carries the button index.
    connect(mLayerButtons, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cIPCtlrStripAssignForm::LayerButtonPressed);
}

// Builds the context menu with the quick setup options in its panel. Its size is scaled here
// because the form's own scaling is already over.
void cIPCtlrStripAssignForm::CreateSetupMenuPopup()
{
    const QSize size(Scaled(cIPCtlrQuickSetupOptionsForm::cWidth), Scaled(cIPCtlrQuickSetupOptionsForm::cHeight));
    mSetupMenu = new cFormContextMenu(size, this, Text("Quick Setup Options"), Qt::Vertical,
                                      QColor(0, 0, 255, 190).darker(200), false);
    SetContextMenu(mSetupMenu);
    mSetupMenu->SetMenuPanelTitle(Text("Quick Setup Options"));
    mSetupMenu->mHelpKey = QStringLiteral("QuickSetupOptions");
    mOptionsForm = new cIPCtlrQuickSetupOptionsForm(mServices, mDedodUri, mSetupMenu->GetMenuPanel());
    mOptionsForm->setFixedSize(size);
    AddChildForm(mOptionsForm);
    // The menu and the options form are tied both ways: the form can ask the menu to close, and
    // the menu tells the form once it has closed.
    mSetupMenu->mCloseInterface = mOptionsForm;
    connect(mOptionsForm, &cIPCtlrQuickSetupOptionsForm::RequestClose, mSetupMenu,
            qOverload<>(&cFormContextMenu::ExternalCloseRequest));
    connect(mSetupMenu, &cFormContextMenu::Closed, mOptionsForm, &cIPCtlrQuickSetupOptionsForm::HasBeenClosed);
}

// mNumberOfInputFrames must already match the current channels; InputConfigurationChanged recounts
// before it calls this. Without a channel manager the list is empty.
void cIPCtlrStripAssignForm::CreateInputsFrames()
{
    const cChannelManager* channels = Channels(mServices);
    Sources().RebuildRanges(true, channels ? channels->GetVisibleInputChannels() : QList<cChannel*>(),
                            mNumberOfInputFrames, mInputsTabWidget, mInputFrames, mInputsTabPage);
}

// Same contract as for the inputs, with mNumberOfMixFrames. The list passes through FilteredMixes,
// and the count has to be taken from that same filtered list.
void cIPCtlrStripAssignForm::CreateMixFrames()
{
    Sources().RebuildRanges(false, cStripSourceFrames::FilteredMixes(Channels(mServices)), mNumberOfMixFrames,
                            mMixesTabWidget, mMixFrames, mMixesTabPage);
}

// The frame itself is made once; later changes of configuration only fill it anew through
// UpdateFxFrame.
void cIPCtlrStripAssignForm::CreateFxFrame()
{
    mFxFrame = Sources().MakeFixedFrame("FX Frame", "Strip Assign Fx Widget", mFxTabPage);
    UpdateFxFrame();
}

void cIPCtlrStripAssignForm::CreateMonitorFrame()
{
    mMonitorFrame = Sources().MakeFixedFrame("Monitor Frame", "Strip Assign Monitor Widget", mMonitorTabPage);
    UpdateMonitorFrame();
}

void cIPCtlrStripAssignForm::CreateDCAFrame()
{
    mDCAFrame = Sources().MakeFixedFrame("DCA Frame", "Strip Assign DCA Widget", mDCATabPage);
    UpdateDCAFrame();
}

void cIPCtlrStripAssignForm::RePopulateFrameWithStrips(const QList<cChannel*>& channels, cStripDragSourcesFrame* frame)
{
    Sources().Populate(channels, frame);
}

void cIPCtlrStripAssignForm::UpdateFxFrame()
{
    // Sends come first and returns after them, in one list and one frame.
    const cChannelManager* channels = Channels(mServices);
    RePopulateFrameWithStrips(channels ? channels->GetVisibleFXSendChannels() + channels->GetVisibleFXReturnChannels()
                                       : QList<cChannel*>(),
                              mFxFrame);
}

void cIPCtlrStripAssignForm::UpdateMonitorFrame()
{
    const cChannelManager* channels = Channels(mServices);
    RePopulateFrameWithStrips(channels ? channels->GetVisibleMonitorChannels() : QList<cChannel*>(), mMonitorFrame);
}

void cIPCtlrStripAssignForm::UpdateDCAFrame()
{
    const cChannelManager* channels = Channels(mServices);
    RePopulateFrameWithStrips(channels ? channels->GetDCAChannels() : QList<cChannel*>(), mDCAFrame);
}

// Called once, when the first selection is loaded; later selections keep this widget and its
// layers. mNumberOfStrips must be set before; with 0 the layers are made but stay empty.
void cIPCtlrStripAssignForm::CreateReceiverFrame()
{
    mReceiverWidget = new cIPCtlrReceiverWidget(this);
    mReceiverWidget->move(mReceiverPanel->pos() + QPoint(0, Scaled(12)));
    mReceiverWidget->show();
    mReceiverWidget->raise();
    // Each layer spills a block into the one after it; the last into none.
    cLayerWidget* next = nullptr;
    // Runs backwards because a layer needs its successor at construction: layer 5 is made with
    // null, layer 4 with layer 5, and so on down to layer 0.
    for (int layer = cLayers - 1; layer >= 0; --layer)
    {
        auto* widget = new cLayerWidget(next, mReceiverWidget);
        widget->setObjectName(QStringLiteral("Layer%1").arg(layer + 1));
        // The layer has to be filed before its strips are made, since StripSettingChangedSlot
        // looks it up through mReceiverWidget and returns if it is not there.
        mReceiverWidget->AddLayer(UBYTE(layer), widget);
        for (UBYTE strip = 0; strip < mNumberOfStrips; ++strip)
            StripSettingChangedSlot(UBYTE(layer), strip);
        next = widget;
    }
    // Up to here no layer has been hidden; this shows the manager's current one and marks its
    // button.
    UILayerChangedSlot(mUIManager->GetUILayer());
}

// Empties the layers but keeps them. The framework forgets its receivers before the strips are
// removed, so that it is not left pointing at deleted ones. The caller makes sure that
// mReceiverWidget exists.
void cIPCtlrStripAssignForm::DeleteReceiverFrameStrips()
{
    // A strip being dragged from a receiver ends here, not on a deleted one.
    mDragAndDropFramework->CancelDrag();
    mDragAndDropFramework->ClearReceivers();
    for (int layer = 0; layer < cLayers; ++layer)
        if (cLayerWidget* widget = mReceiverWidget->GetLayerWidget(UBYTE(layer)))
            widget->RemoveStrips();
}

// Reads the settings of all strips on all layers again. Strips that already have a receiver keep
// it and just get new channel keys.
void cIPCtlrStripAssignForm::UpdateReceiverFrame()
{
    if (mNumberOfStrips == 0)
        return;
    for (int layer = cLayers - 1; layer >= 0; --layer)
        for (UBYTE strip = 0; strip < mNumberOfStrips; ++strip)
            StripSettingChangedSlot(UBYTE(layer), strip);
}

// Brings one strip in line with the manager's setting, making its receiver on first use. The range
// test also drops a late report meant for a larger unit: strip 7 of a Fennix is ignored once a
// Lumbra with 6 strips is selected. It keeps the later cast to UBYTE free of loss too.
void cIPCtlrStripAssignForm::StripSettingChangedSlot(UBYTE Layer, UWORD Strip)
{
    // A Lumbra's shift controls (6 to 11) have no receiver here.
    if (Strip >= mNumberOfStrips || !mReceiverWidget)
        return;
    cLayerWidget* widget = mReceiverWidget->GetLayerWidget(Layer);
    if (!widget)
        return;
    sChannelStripKey first;
    sChannelStripKey second;
    {
        // The manager returns a copy that the caller owns; unique_ptr deletes it at the end of
        // this block. When there is no copy, both keys keep their default value and the strip is
        // still made or updated with them.
        const std::unique_ptr<cIPCtlrContinuousControllerSetting> copy(
            mUIManager->GetSoftContinuousControllerSettingCopy(Layer, Strip));
        if (copy)
        {
            first = copy->GetFirstChannel();
            second = copy->GetSecondChannel();
        }
    }
    const auto strip = UBYTE(Strip);
    if (auto* shown = qobject_cast<cIPCtlrChannelStripDropReceiver*>(widget->GetReceiver(strip)))
    {
        // The existing receiver stays registered with the drag framework, so updating its keys is
        // enough.
        shown->UpdateChannelKeys(first, second);
        return;
    }
    auto* receiver = new cIPCtlrChannelStripDropReceiver(Layer, strip, first, second, mUIManager, Channels(mServices),
                                                         cStripSourceFrames::StripWidth(), widget);
    // Numbers the receivers from 1 across all layers. On a Fennix, layer 2 and strip 3 give 2 * 8
    // + 3 + 1 = 20, and the highest is 5 * 8 + 7 + 1 = 48, well within a UBYTE.
    receiver->SetDynamicName(QStringLiteral("DropReceiver"), UBYTE(Layer * mNumberOfStrips + strip + 1));
    widget->AddStrip(strip, receiver);
    // A strip dragged onto another swaps the two.
    mDragAndDropFramework->RegisterSource(receiver);
    mDragAndDropFramework->RegisterReceiver(receiver);
}

// Adopts the type of the selected unit and its strip count. The first call, from the constructor,
// creates the layers and their receivers. Later calls empty the layers, and
// StripSettingChangedSlot then makes a receiver anew for each strip it is called with.
void cIPCtlrStripAssignForm::SelectionChangedSlot()
{
    mUnitType = mUIManager->GetCurrentType();
    switch (mUnitType)
    {
    case eIPControllerLumbra:
        mNumberOfStrips = cLumbraStrips;
        break;
    case eIPControllerFennix:
        mNumberOfStrips = cFennixStrips;
        break;
    default:
        // With no strips, StripSettingChangedSlot turns down each report and UpdateReceiverFrame
        // returns at once.
        mNumberOfStrips = 0;
        break;
    }
    if (!mReceiverWidget)
        CreateReceiverFrame();
    else
        DeleteReceiverFrameStrips();
}

// Shows the manager's layer count in the list and on the buttons. With 4 layers the list goes to
// index 3, buttons 0 to 3 are enabled and 4 and 5 disabled. A count above cLayers is logged and
// changes nothing.
void cIPCtlrStripAssignForm::NumberOfLayersUpdatedSlot(UBYTE NewNumberOfLayers)
{
    if (NewNumberOfLayers > cLayers)
    {
        KV_ERR("NumLayers %d out of range", int(NewNumberOfLayers));
        return;
    }
    mNumberOfLayersSelect->SetCurrentIndex(int(NewNumberOfLayers) - 1);
    for (int layer = 0; layer < cLayers; ++layer)
        mLayerButton[layer]->setEnabled(layer < NewNumberOfLayers);
    // A layer that no longer exists must not stay selected: if layer 5 is current and 4 layers
    // remain, the manager is sent to layer 0, and its UILayerChanged signal updates the view.
    if (mUIManager->GetUILayer() >= NewNumberOfLayers)
        mUIManager->UILayerChange(0);
}

void cIPCtlrStripAssignForm::NumberOfLayersComboSelectionChanged(int Index)
{
    const auto layers = UBYTE(Index + 1);
    if (layers > cLayers)
    {
        KV_ERR("Selected Number of Layers %d is out of range", int(layers));
        return;
    }
    // The list also reports an index set by NumberOfLayersUpdatedSlot; a count the manager already
    // holds is not sent back to it.
    if (layers != mUIManager->GetNumberOfLayers())
        mUIManager->SetNumberOfLayers(layers);
}

// Shows the pressed layer at once instead of waiting for the manager, then informs the manager if
// the layer is new to it. The report that follows selects the same layer again, which changes
// nothing.
void cIPCtlrStripAssignForm::LayerButtonPressed(UBYTE Layer)
{
    if (mReceiverWidget)
        mReceiverWidget->LayerSelectionChanged(Layer);
    mLayerButtons->SetSelectedButtonIndex(Layer);
    if (Layer != mUIManager->GetUILayer())
        mUIManager->UILayerChange(Layer);
}

// The manager's side of a layer change: it updates the button and the shown layer without writing
// back to the manager.
void cIPCtlrStripAssignForm::UILayerChangedSlot(UBYTE LayerIndex)
{
    mLayerButtons->SetSelectedButtonIndex(LayerIndex);
    if (mReceiverWidget)
        mReceiverWidget->LayerSelectionChanged(LayerIndex);
}

void cIPCtlrStripAssignForm::MixChannelChangedSlot(sChannelStripKey MixKey)
{
    // Drops the name signal of the previous mix first; otherwise renaming that channel would still
    // overwrite the display.
    QObject::disconnect(mMixChannelConnection);
    mMixChannel = nullptr;
    // The empty key is the main mix.
    const sChannelStripKey lookup =
        MixKey.mType == eChannelStripNone && MixKey.mNumber == 0 ? sChannelStripKey(eChannelStripMain, 0) : MixKey;
    const cChannelManager* channels = Channels(mServices);
    if (cChannel* channel = channels ? channels->GetChannel(lookup) : nullptr)
    {
        mMixChannelConnection =
            connect(channel, &cChannel::ChannelNameChanged, this, &cIPCtlrStripAssignForm::MixChannelNameChangedSlot);
        mMixChannel = channel;
        // The signal tells only of later changes, so the present name is put in by hand.
        MixChannelNameChangedSlot(channel->GetName(), channel);
    }
    else
        mMixNameDisplay->SetText(QString());
    // Keeps the key as it was given, not the one looked up, so that MixerConfigurationChanged can
    // resolve it afresh. It is kept even if no channel was found, as the channel may exist after
    // the next change.
    mMixChannelKey = MixKey;
}

void cIPCtlrStripAssignForm::MixChannelNameChangedSlot(QString NewName, cChannel* Channel)
{
    if (!Channel)
    {
        mMixNameDisplay->SetText(QString());
        return;
    }
    // A name that is just a number says little on its own, so the channel's type and its number
    // counted from 1 replace it: name "7" on type number 4 shows the full type name and 5. "Vox 7"
    // does not parse as a number and is shown as it is.
    bool number = false;
    NewName.toInt(&number, 10);
    const QString shown = number ? cProjectUIUtility::GetChannelTypeFullName(Channel->GetChannelStripType(), true) +
                                       QLatin1Char(' ') + QString::number(Channel->GetChannelStripTypeNumber() + 1)
                                 : NewName;
    mMixNameDisplay->SetText(Text("Mix:  %1").arg(shown));
}

// Rebuilds what depends on the set of mixes and FX channels. The recount must precede
// CreateMixFrames, which uses the stored number.
void cIPCtlrStripAssignForm::MixerConfigurationChanged()
{
    // A drag from a source about to go ends here, not on a deleted source.
    mDragAndDropFramework->CancelDrag();
    mBlockSelectSwitch->SetState(0);
    UpdateFxFrame();
    mNumberOfMixFrames = cStripSourceFrames::RangeCount(cStripSourceFrames::FilteredMixes(Channels(mServices)).size());
    CreateMixFrames();
    UpdateReceiverFrame();
    // The channel object behind the key may be a different one now, so it is looked up again and
    // its name signal reconnected.
    MixChannelChangedSlot(mMixChannelKey);
}

// The input counterpart: it ends a running drag and block selection, recounts, rebuilds the input
// ranges and then refreshes the receivers, whose channels may have changed. The mix display is
// left as it is.
void cIPCtlrStripAssignForm::InputConfigurationChanged()
{
    mDragAndDropFramework->CancelDrag();
    mBlockSelectSwitch->SetState(0);
    mNumberOfInputFrames = cStripSourceFrames::RangeCount(VisibleInputCount(mServices));
    CreateInputsFrames();
    UpdateReceiverFrame();
}
