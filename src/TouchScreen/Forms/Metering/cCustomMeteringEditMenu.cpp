/*
 * Edits one custom meter view as a working copy held by mStripLayoutWidget, filled by dragging or
 * clicking strips from the source tabs. The stored layout stays with the metering client and is
 * read again for each comparison, so whether there are unsaved changes follows from the two
 * layouts and not from a flag. Apply sends the working copy to the client through a queued signal,
 * and the client's report loads it back. Closing with unsaved changes goes through a popup, whose
 * answer sets mCloseConfirmed for the next CheckClose. Configuration changes rebuild the affected
 * source frames and reload the stored layout.
 */
#include "TouchScreen/Forms/Metering/cCustomMeteringEditMenu.h"

#include "TouchScreen/Core/cTouchScreenServices.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Popups/cDragAndDropFramework.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "TouchScreen/Forms/Metering/MeteringFormParts.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cCustomMeteringManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "ZEMQtGUIComponents/ChannelStrips/MeterStripDropReceiver.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QVector>

#include <algorithm>

using namespace MeteringFormParts;

namespace CustomEditDetail
{
constexpr char cContext[] = "cCustomMeteringEditMenu";

QString EditText(const char* text)
{
    return QCoreApplication::translate(cContext, text);
}

// The comment is Qt's disambiguation text and part of the lookup key: it must match the
// translation entry, or the source text is shown untranslated.
QString Common(const char* text, const char* comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

// Lets callers pass the model unchecked: a missing one gives a null manager.
cChannelManager* Channels(const iUIChannels* channels)
{
    return channels != nullptr ? channels->GetChannelManager() : nullptr;
}

// The style and fonts come either from the shared helper, which sets both, or from the named style
// with the forms' own button font, as for the two row buttons.
cSwitchWidget* MakeButton(QWidget* parent, const QString& label, const char* style, QSize minimum, bool styleFonts)
{
    auto* button = new cSwitchWidget(parent);
    button->SetMomentary(true);
    button->setMinimumSize(minimum);
    if (styleFonts)
        SetSwitchWidgetStyleAndFonts(button, QString::fromLatin1(style));
    else
    {
        button->SetStyle(QString::fromLatin1(style), false);
        button->SetFonts(Font(cButtonFont), Font(cButtonFont), Font(cButtonFont));
    }
    button->SetLabelText(label, label);
    return button;
}

// The size test comes first, so first() is not called on a layout without rows.
bool OneEmptyRow(const tCustomMeterLayout& layout)
{
    return layout.size() == 1 && layout.first().isEmpty();
}
} // namespace CustomEditDetail

using namespace CustomEditDetail;

// Builds everything in design units, scales it in one pass, and only then makes what needs the
// final size. The stored layout is loaded before the connections are made, so opening the menu
// sends nothing to the client.
cCustomMeteringEditMenu::cCustomMeteringEditMenu(const cTouchScreenServices& services, UBYTE CustomViewIndex,
                                                 QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
    , mCustomViewIndex(CustomViewIndex)
{
    setObjectName(QStringLiteral("CustomMeteringEditMenu%1").arg(CustomViewIndex));
    mHelpKey = QStringLiteral("CustomMetersSetup");
    setStyleSheet(QStringLiteral("background-color: transparent"));
    resize(920, 595);
    CreateUI();
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    // CreateUI gave the layers the unscaled 920 by 595, so they are set again to the size after
    // scaling.
    mLayeredLayout->setGeometry(QRect(0, 0, width(), height()));

    mUnsavedButtons[0] = {Common("Apply", "Button label"), MESSAGE_RESULT_POSITIVE_ACTION, 80,
                          QStringLiteral("MOMENTARY_GREEN")};
    mUnsavedButtons[1] = {Common("Discard", "Button label"), MESSAGE_RESULT_NEGATIVE_ACTION, 80,
                          QStringLiteral("MOMENTARY_RED")};
    mUnsavedButtons[2] = {Common("Cancel", "Button label"), MESSAGE_RESULT_NO_ACTION, 80,
                          QStringLiteral("MOMENTARY_DEFAULT")};
    mUnsavedButtons[3] = BUTTON_NONE;
    mUnsavedChangesPopup = new cPopupMessage(this, EditText("Unsaved Changes"),
                                             EditText("Apply/Discard alterations or press Cancel to return."),
                                             mUnsavedButtons, WARNING_ICON, true, true, nullptr, false);
    // Taken after scaling, so the popup is given the menu's size in pixels.
    mUnsavedChangesPopup->SetScreenDimensions(width(), height());
    setAcceptDrops(true);

    // Uses the slot for client reports with this menu's own index, so the first load and later
    // ones take the same path. Without a client the layout is empty.
    CustomMeteringChanged(StoredLayout(), mCustomViewIndex);
    const iUIMixModel* mix = mServices.GetMixModel();
    if (cCustomMeteringManagerClient* client = mix ? mix->GetCustomMeteringManagerClient() : nullptr)
    {
        // Being queued, the save runs after Apply has returned, and the stored layout is still the
        // old one until then. Qt copies the arguments of a queued signal, so their types must be
        // known to its meta-type system.
        connect(this, &cCustomMeteringEditMenu::RequestSaveChanges, client,
                &cCustomMeteringManagerClient::SetCustomMetering, Qt::QueuedConnection);
        connect(client, &cCustomMeteringManagerClient::CustomMeteringChanged, this,
                &cCustomMeteringEditMenu::CustomMeteringChanged, Qt::QueuedConnection);
    }
    ValidateState();
    // Queued, so the comparison runs once the layout widget has finished the change it reports.
    connect(mStripLayoutWidget, &cStripLayoutWidget::StateChanged, this, &cCustomMeteringEditMenu::ValidateState,
            Qt::QueuedConnection);
}

cCustomMeteringEditMenu::~cCustomMeteringEditMenu()
{
    // The layout's places go before the framework that lists them.
    delete mStripLayoutWidget;
    mStripLayoutWidget = nullptr;
}

// The order matters: the drag-and-drop framework must exist before the layout widget and the
// source frames that are given it, and each tab page needs its layout before CreateFrameTabs adds
// to it. Sizes are in design units unless wrapped in a scaling call, since the constructor scales
// the children afterwards.
void cCustomMeteringEditMenu::CreateUI()
{
    mBasePanel = new QWidget(this);
    mBasePanel->setObjectName(QStringLiteral("mBasePanel"));
    auto* main = new QVBoxLayout(mBasePanel);
    main->setObjectName(QStringLiteral("verticalLayout_2"));
    main->setSpacing(6);
    main->setContentsMargins(5, 3, 5, 8);

    // 1. The Close button.
    auto* top = new QHBoxLayout();
    top->setContentsMargins(0, 0, 0, 3);
    top->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mCloseButton = MakeButton(mBasePanel, Common("Close", "Button label"), "MOMENTARY_RED", QSize(55, 30), true);
    mCloseButton->setObjectName(QStringLiteral("mCloseButton"));
    top->addWidget(mCloseButton);
    main->addLayout(top);
    connect(mCloseButton, &cSwitchWidget::Released, this, &cCustomMeteringEditMenu::Close);

    // 2. The editor's own layers and drag-and-drop framework.
    mLayeredLayout = new cLayeredWidgetLayout(QRect(0, 0, width(), height()), this);
    mLayeredLayout->SetBaseWidget(mBasePanel);
    // Belongs to this menu, with the menu's own layers under it, so the source strips and the
    // layout's places register here.
    mDragAndDropFramework = new cDragAndDropFramework(this);
    mDragAndDropFramework->SetLayeredWidgetLayout(mLayeredLayout);

    // Row 2: the sources.
    auto* sources = new QHBoxLayout();
    sources->setObjectName(QStringLiteral("mSourceLayout"));
    sources->setSpacing(12);
    sources->setContentsMargins(90, 0, 90, 0);
    mSourceTabWidget = new cTabWidget(mBasePanel);
    mSourceTabWidget->setMinimumSize(683, 273);
    sources->addWidget(mSourceTabWidget);
    mExtrasPanel = new cStyledPanel(mBasePanel);
    mExtrasPanel->setObjectName(QStringLiteral("mExtrasPanel"));
    mExtrasPanel->setMinimumWidth(41);
    mExtrasPanel->SetStyle(QStringLiteral("INSET"), true);
    auto* extras = new QHBoxLayout(mExtrasPanel);
    extras->setSpacing(0);
    extras->setContentsMargins(3, 0, 0, 0);
    mExtrasWidget = new cStripDragSourcesFrame(mExtrasPanel);
    mExtrasWidget->setObjectName(QStringLiteral("mExtrasWidget"));
    // The frame keeps its geometry when the menu scales its children.
    mExtrasWidget->setMinimumSize(cZEMScreenScaling::ScaleRounded(41), cZEMScreenScaling::ScaleRounded(88));
    extras->addWidget(mExtrasWidget, 0, Qt::AlignHCenter);
    sources->addWidget(mExtrasPanel);
    main->addLayout(sources);

    // Row 3: the layout being edited.
    auto* destination = new QHBoxLayout();
    destination->setObjectName(QStringLiteral("mDestinationLayout"));
    destination->setSpacing(0);
    destination->setContentsMargins(0, 0, 0, 0);
    mDestinationPanel = new cStyledPanel(mBasePanel);
    mDestinationPanel->setObjectName(QStringLiteral("mDestinationPanel"));
    mDestinationPanel->setMinimumSize(906, 230);
    mDestinationPanel->SetStyle(QStringLiteral("INSET"), true);
    mDestinationPanel->installEventFilter(this);
    auto* destinationPanelLayout = new QVBoxLayout(mDestinationPanel);
    destinationPanelLayout->setObjectName(QStringLiteral("mDestinationPanelLayout"));
    destinationPanelLayout->setSpacing(5);
    destinationPanelLayout->setContentsMargins(4, 4, 4, 4);
    mStripLayoutWidget =
        new cStripLayoutWidget(mDragAndDropFramework, Channels(mServices.GetChannels()), mDestinationPanel);
    mStripLayoutWidget->setObjectName(QStringLiteral("StripLayoutWidget"));
    destinationPanelLayout->addWidget(mStripLayoutWidget);
    destination->addWidget(mDestinationPanel);
    main->addLayout(destination, 1);

    // 4. The hint over an empty layout.
    auto* icon = new cImageWidget(nullptr);
    icon->setFixedSize(50, 50);
    icon->SetIcon(QStringLiteral("DROP_HERE"), cImageWidget::SCALE_MODE_STRETCH);
    mDragHereHint = new cLabeledComponent(mBasePanel);
    mDragHereHint->setObjectName(QStringLiteral("DragHereHint"));
    mDragHereHint->Init(EditText("Drag here"), Font(cHintFont), icon, 6, LABEL_ABOVE);
    mDragHereHint->setFixedSize(100, 78);
    // The hint is in no layout; PlaceDragHereHint positions it by hand and ValidateState decides
    // whether it shows.
    mDragHereHint->hide();

    // Row 4: the buttons.
    auto* buttons = new QHBoxLayout();
    auto* left = new QHBoxLayout();
    left->setContentsMargins(0, 0, 0, 0);
    auto* space = new QWidget(mBasePanel);
    space->setObjectName(QStringLiteral("widget"));
    space->setMinimumWidth(174);
    left->addWidget(space);
    auto* middle = new QHBoxLayout();
    middle->setSpacing(20);
    auto* right = new QHBoxLayout();
    // 5. Remove Row and Add Row: the layout acts before the buttons refresh.
    mRemoveRowButton = MakeButton(mBasePanel, EditText("Remove Row"), "MOMENTARY_DEFAULT", QSize(84, 30), false);
    mRemoveRowButton->setObjectName(QStringLiteral("mRemoveRowButton"));
    connect(mRemoveRowButton, &cSwitchWidget::Released, mStripLayoutWidget,
            qOverload<>(&cStripLayoutWidget::DeleteLastRow));
    // Qt runs direct connections in the order they were made. Connected the other way round,
    // ValidateState would compare the layout as it was before the row went.
    connect(mRemoveRowButton, &cSwitchWidget::Released, this, &cCustomMeteringEditMenu::ValidateState);
    connect(mStripLayoutWidget, &cStripLayoutWidget::CanRemoveRowChanged, mRemoveRowButton, &QWidget::setEnabled);
    // Off until the layout widget reports that a row can go; the connection stands before the
    // first SetStrips, so a report made then is not missed.
    mRemoveRowButton->setEnabled(false);
    mAddRowButton = MakeButton(mBasePanel, EditText("Add Row"), "MOMENTARY_DEFAULT", QSize(84, 30), false);
    mAddRowButton->setObjectName(QStringLiteral("mAddRowButton"));
    connect(mAddRowButton, &cSwitchWidget::Released, mStripLayoutWidget, qOverload<>(&cStripLayoutWidget::AddRow));
    connect(mAddRowButton, &cSwitchWidget::Released, this, &cCustomMeteringEditMenu::ValidateState);
    // The signal's true means that the limit is reached, hence setDisabled here where the remove
    // button uses setEnabled.
    connect(mStripLayoutWidget, &cStripLayoutWidget::AtMaxNumberOfRows, mAddRowButton, &QWidget::setDisabled);
    right->addWidget(mAddRowButton);
    right->addWidget(mRemoveRowButton);
    // 6. Apply, Discard and the blank strip.
    mApplyButton = MakeButton(mBasePanel, Common("Apply", "Button label"), "MOMENTARY_GREEN", QSize(100, 30), true);
    mApplyButton->setObjectName(QStringLiteral("mApplyButton"));
    connect(mApplyButton, &cSwitchWidget::Released, this, &cCustomMeteringEditMenu::Apply);
    mResetButton = MakeButton(mBasePanel, Common("Discard", "Button label"), "MOMENTARY_RED", QSize(100, 30), true);
    mResetButton->setObjectName(QStringLiteral("mResetButton"));
    connect(mResetButton, &cSwitchWidget::Released, this, &cCustomMeteringEditMenu::Reset);
    middle->addWidget(mApplyButton);
    middle->addWidget(mResetButton);
    buttons->addLayout(left, 1);
    buttons->addLayout(middle, 1);
    buttons->addLayout(right, 1);
    main->addLayout(buttons);

    // A default key and no channel manager make the blank strip. Its width is truncated like that
    // of the strips in PopulateFrame, so the two match at every scale.
    auto* blank = new cChannelStripDragSource(sChannelStripKey(), nullptr, Truncated(27), mExtrasWidget);
    blank->setObjectName(QStringLiteral("BlankSourceStrip"));
    mExtrasWidget->AddStrip(0, blank, 0, 0);
    mExtrasWidget->FillRemainingSpace(3, 1);
    mDragAndDropFramework->RegisterSource(blank);
    connect(blank, &cChannelStripDragSource::MouseClicked, this, &cCustomMeteringEditMenu::SourceStripClicked);

    // 7. and 8. The source tabs.
    mInputTabPage = new cTabLinkedWidget(mBasePanel);
    mInputTabPage->setObjectName(QStringLiteral("mInputTabPage"));
    (new QHBoxLayout(mInputTabPage))->setContentsMargins(10, 9, 0, 0);
    mMixTabPage = new cTabLinkedWidget(mBasePanel);
    mMixTabPage->setObjectName(QStringLiteral("mMixTabPage"));
    (new QHBoxLayout(mMixTabPage))->setContentsMargins(10, 9, 0, 0);
    // Fills the page through its layout, which is why the page is given one first.
    CreateInputFrames();
    mFXTabPage = new cTabLinkedWidget(mBasePanel);
    mFXTabPage->setObjectName(QStringLiteral("mFXTabPage"));
    auto* fxLayout = new QHBoxLayout(mFXTabPage);
    mFXFrame = new cStripDragSourcesFrame(mDragAndDropFramework, 0, 0, mFXTabPage);
    mFXFrame->setObjectName(QStringLiteral("FX Frame"));
    fxLayout->addWidget(mFXFrame, 0, Qt::AlignVCenter);
    // The FX page has a single frame that is refilled in place, unlike the input and mix pages,
    // whose frames are made anew.
    UpdateFxFrame();
    CreateMixMonitorFrames();
    auto* group = new cTabGroup();
    group->AddTab(new cTab(Common("Ip", "Tab label"), mInputTabPage));
    group->AddTab(new cTab(Common("FX", "Tab label"), mFXTabPage));
    group->AddTab(new cTab(Common("Mix/PAFL", "Tab label"), mMixTabPage));
    mSourceTabWidget->Init(UWORD(35), UWORD(0), cTabWidgetStyles::GetLeftEdgeTabWidgetStyle());
    mSourceTabWidget->AddTabGroup(group);
    mSourceTabWidget->ShowTabGroup(group);
    mSourceTabWidget->setObjectName(QStringLiteral("Source"));

    // 9. Configuration changes.
    if (iUIChannels* channels = mServices.GetChannels())
    {
        // An input change touches the input frames only, a mixer change the FX and mix frames.
        // Without a channel model neither signal is connected and the source lists stay as built.
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cCustomMeteringEditMenu::MixerConfigurationChanged);
        connect(channels->ChannelSignals(), &cUIChannelSignals::InputConfigurationChanged, this,
                &cCustomMeteringEditMenu::InputConfigurationChanged);
    }
}

// Empties the frame and leaves a recipe for filling it. Callers must first take the frame's
// existing strips off the drag-and-drop framework, since only this menu tells it of them. The
// columns divide the index and must not be zero.
void cCustomMeteringEditMenu::PopulateFrame(const QList<cChannel*>& channels, unsigned short columns,
                                            cStripDragSourcesFrame* frame)
{
    frame->Clear();
    // The strips are made when the frame first shows: a range or a page
    // never chosen makes none. Only the keys are kept till then.
    QVector<sChannelStripKey> keys;
    // At most 255 keys are kept. They are copied out of the channels, so the later filling does
    // not depend on these channel objects still existing.
    keys.reserve(std::min<int>(channels.size(), 255));
    for (int i = 0; i < channels.size() && i < 255; ++i)
        keys.append(channels[i]->GetChannelStripKey());
    frame->FillWhenShown([this, keys, columns, frame] {
        for (int i = 0; i < keys.size(); ++i)
        {
            auto* source =
                new cChannelStripDragSource(keys[i], Channels(mServices.GetChannels()), Truncated(27), frame);
            // Index, row and column: with 12 columns, strip 13 goes to row 1, column 1.
            frame->AddStrip(i, source, i / columns, i % columns);
            // Registration happens here and not when the frame is set up, so a frame that has not
            // been shown has nothing to unregister.
            mDragAndDropFramework->RegisterSource(source);
            connect(source, &cChannelStripDragSource::MouseClicked, this, &cCustomMeteringEditMenu::SourceStripClicked);
        }
        frame->FillRemainingSpace(cColumns, 2);
    });
}

// Replaces a whole set of range tabs and serves the first build too, when there is nothing to
// remove. The tab widget and the frame list are references to the caller's members, which are
// updated here. An empty channel list still gives a tab widget, with no tabs in it.
void cCustomMeteringEditMenu::CreateFrameTabs(cTabWidget*& tabs, QList<cStripDragSourcesFrame*>& frames,
                                              cTabLinkedWidget* page, const QList<cChannel*>& channels,
                                              const char* frameName, const char* objectName, bool numberedByChannel)
{
    if (tabs != nullptr)
    {
        // deleteLater waits for the event loop, so the old tabs are hidden to keep them from
        // showing beside the new ones until then.
        tabs->hide();
        tabs->deleteLater();
    }
    for (cStripDragSourcesFrame* frame : frames)
    {
        // Done before the frame goes, so the framework is not left with pointers to deleted
        // strips.
        for (cChannelStripDragSource* source : frame->GetMadeStrips())
            mDragAndDropFramework->UnRegisterSource(source);
        frame->hide();
        frame->deleteLater();
    }
    frames.clear();
    tabs = new cTabWidget(this);
    tabs->Init(UWORD(35), UWORD(5), cTabWidgetStyles::GetFreeFixedWidthTabWidgetStyle());
    auto* group = new cTabGroup();
    const int n = channels.size();
    // One tab per started block of channels: with 24 to a tab, 50 channels give the indexes 0 to
    // 23, 24 to 47 and 48 to 49.
    for (int t = 0; t * cChannelsPerTab < n; ++t)
    {
        const int first = t * cChannelsPerTab;
        const int last = std::min(first + cChannelsPerTab, n) - 1;
        auto* frame = new cStripDragSourcesFrame(mDragAndDropFramework, 0, 0, nullptr);
        frame->setObjectName(QString::fromLatin1(frameName).arg(t));
        frames.append(frame);
        PopulateFrame(channels.mid(first, last - first + 1), cColumns, frame);
        frame->adjustSize();
        // Labels count from one. By channel number, a list whose first visible channel has number
        // 8 starts at 9; by position it starts at 1 whatever its channels' numbers are.
        const int from = numberedByChannel ? channels[first]->GetChannelNumber() + 1 : first + 1;
        const int to = numberedByChannel ? channels[last]->GetChannelNumber() + 1 : last + 1;
        group->AddTab(new cTab(Common("%1-%2", "Tab label").arg(from).arg(to), frame));
    }
    page->layout()->addWidget(tabs);
    tabs->AddTabGroup(group);
    tabs->ShowTabGroup(group);
    tabs->SetPaneMargins(0, 0, 0, 0);
    tabs->setObjectName(QString::fromLatin1(objectName));
}

// Labelled by channel number, so a tab names the real inputs at its ends even when some inputs are
// not visible.
void cCustomMeteringEditMenu::CreateInputFrames()
{
    cChannelManager* channels = Channels(mServices.GetChannels());
    CreateFrameTabs(mInputTabWidget, mInputFrames, mInputTabPage,
                    channels != nullptr ? channels->GetVisibleInputChannels() : QList<cChannel*>(), "Inputs Frame %1",
                    "Input", true);
}

void cCustomMeteringEditMenu::CreateMixMonitorFrames()
{
    cChannelManager* channels = Channels(mServices.GetChannels());
    QList<cChannel*> list;
    if (channels != nullptr)
    {
        list = channels->GetVisibleMixOutputChannels();
        channels->FilterChannelsByType(list, eChannelStripMonoFXSend);
        channels->FilterChannelsByType(list, eChannelStripStereoFXSend);
        // The monitor channels follow the mixes in one list, so the tab labels count positions in
        // it and not channel numbers.
        list += channels->GetVisibleMonitorChannels();
    }
    CreateFrameTabs(mMixTabWidget, mMixFrames, mMixTabPage, list, "Mixes Frame %1", "Mix", false);
}

// The old strips leave the framework before PopulateFrame clears the frame. FX sends come first,
// then the returns.
void cCustomMeteringEditMenu::UpdateFxFrame()
{
    for (cChannelStripDragSource* source : mFXFrame->GetMadeStrips())
        mDragAndDropFramework->UnRegisterSource(source);
    cChannelManager* channels = Channels(mServices.GetChannels());
    QList<cChannel*> list;
    if (channels != nullptr)
        list = channels->GetVisibleFXSendChannels() + channels->GetVisibleFXReturnChannels();
    PopulateFrame(list, cColumns, mFXFrame);
}

// Read from the client at each call and not cached, so comparisons use what is stored at that
// moment. No mix model or no client counts as an empty layout.
tCustomMeterLayout cCustomMeteringEditMenu::StoredLayout() const
{
    const iUIMixModel* mix = mServices.GetMixModel();
    cCustomMeteringManagerClient* client = mix ? mix->GetCustomMeteringManagerClient() : nullptr;
    return client != nullptr ? client->GetLayout(mCustomViewIndex) : tCustomMeterLayout();
}

// A layout with no rows and one with a single empty row count as the same, in either order, so an
// untouched empty view is not reported as changed. Two empty rows against none do differ, as a row
// has been added.
bool cCustomMeteringEditMenu::SameLayout(const tCustomMeterLayout& stored, const tCustomMeterLayout& working)
{
    if ((stored.isEmpty() && OneEmptyRow(working)) || (OneEmptyRow(stored) && working.isEmpty()))
        return true;
    return stored == working;
}

// Compares contents, so an edit that is undone by hand leaves nothing unsaved.
bool cCustomMeteringEditMenu::TabCanClose() const
{
    return SameLayout(StoredLayout(), mStripLayoutWidget->GetAllRepresentedChannels());
}

// Brings the buttons and the hint in line with the working copy; it has to follow each change of
// either layout. Apply and Discard are enabled together, only while the two layouts differ.
void cCustomMeteringEditMenu::ValidateState()
{
    const bool unsaved = !TabCanClose();
    mApplyButton->setEnabled(unsaved);
    mResetButton->setEnabled(unsaved);
    mDragHereHint->setVisible(mStripLayoutWidget->IsEmpty());
    // isVisible is also false while the menu itself is hidden, so nothing is placed then;
    // eventFilter places the hint when the destination panel moves or is resized.
    if (mDragHereHint->isVisible())
    {
        PlaceDragHereHint();
        mDragHereHint->raise();
    }
}

// Both widgets are children of the base panel, so the coordinates need no mapping. A destination
// panel at y 300 with height 230 has its centre at 414, and a hint 78 high goes to 414 - 39 = 375.
void cCustomMeteringEditMenu::PlaceDragHereHint()
{
    const QRect destination = mDestinationPanel->geometry();
    mDragHereHint->move((mBasePanel->width() - mDragHereHint->width()) / 2,
                        destination.center().y() - mDragHereHint->height() / 2);
}

// The filter is installed in CreateUI before the hint is made, which is why the hint is tested for
// null.
bool cCustomMeteringEditMenu::eventFilter(QObject* watched, QEvent* event)
{
    // The base panel's layout gives the layout's panel its place after the
    // menu itself has been resized: the hint follows that panel, not the menu.
    if (watched == mDestinationPanel && mDragHereHint != nullptr &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        PlaceDragHereHint();
    // The event is only observed and goes on to the base class, so the panel still handles its own
    // move or resize.
    return cFormBase::eventFilter(watched, event);
}

// Reports for other custom views are dropped. One for this view replaces the working copy,
// including edits not yet applied.
void cCustomMeteringEditMenu::CustomMeteringChanged(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex)
{
    if (CustomViewIndex != mCustomViewIndex)
        return;
    mStripLayoutWidget->SetStrips(Strips);
    ValidateState();
}

// Only sends the request. The buttons are not refreshed here, because the stored layout has not
// changed yet; the client's report does that through CustomMeteringChanged.
void cCustomMeteringEditMenu::Apply()
{
    emit RequestSaveChanges(mStripLayoutWidget->GetAllRepresentedChannels(), mCustomViewIndex);
}

// Loads the stored layout only if it differs, so the strips are not rebuilt for nothing.
void cCustomMeteringEditMenu::Reset()
{
    if (!TabCanClose())
        mStripLayoutWidget->SetStrips(StoredLayout());
    ValidateState();
}

// The menu does not close itself: it asks by signal when nothing is unsaved, and otherwise shows
// the popup, whose answer arrives in ActionPopupResult.
void cCustomMeteringEditMenu::Close()
{
    if (TabCanClose())
        emit RequestClose();
    else
        mUnsavedChangesPopup->Display();
}

// Answers whether the menu may close now. A confirmation from the popup counts once and is used up
// here, so later edits are asked about again. When the answer is no, the popup has already been
// shown.
bool cCustomMeteringEditMenu::CheckClose()
{
    if (mCloseConfirmed || TabCanClose())
    {
        mCloseConfirmed = false;
        return true;
    }
    mUnsavedChangesPopup->Display();
    return false;
}

// Apply and Discard both lead to closing; any other result, such as Cancel, leaves the menu open
// with the working copy as it is.
void cCustomMeteringEditMenu::ActionPopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Source != mUnsavedChangesPopup)
    {
        KV_ERR("Unknown popup");
        return;
    }
    if (Result == MESSAGE_RESULT_POSITIVE_ACTION)
    {
        Apply();
        // Needed because the save is queued: when RequestClose is handled the stored layout may
        // still be the old one, and CheckClose would show the popup again. It is set before the
        // signal, which may be handled at once.
        mCloseConfirmed = true;
        emit RequestClose();
    }
    else if (Result == MESSAGE_RESULT_NEGATIVE_ACTION)
    {
        Reset();
        mCloseConfirmed = true;
        emit RequestClose();
    }
}

// Drops a confirmation that no CheckClose has used, so it cannot let the next closing through
// unasked.
void cCustomMeteringEditMenu::HasBeenClosed()
{
    mCloseConfirmed = false;
}

// Renews the FX and mix sources and then loads the stored layout again, so edits not yet applied
// are dropped. The input frames are left alone.
void cCustomMeteringEditMenu::MixerConfigurationChanged()
{
    UpdateFxFrame();
    CreateMixMonitorFrames();
    mStripLayoutWidget->SetStrips(StoredLayout());
    // The buttons and the hint follow the layout put back.
    ValidateState();
}

// The same for the input sources; the FX and mix frames stay as they are.
void cCustomMeteringEditMenu::InputConfigurationChanged()
{
    CreateInputFrames();
    mStripLayoutWidget->SetStrips(StoredLayout());
    ValidateState();
}

// A click does what a drag would do, with the last empty place as the target. The strip is found
// through sender(), so the slot works only when called by a strip's signal and does nothing
// otherwise.
void cCustomMeteringEditMenu::SourceStripClicked()
{
    auto* source = qobject_cast<cChannelStripDragSource*>(sender());
    if (source == nullptr)
        return;
    // Null when the layout has no empty place, and then the click has no effect. The place is
    // still asked whether it accepts the strip, as for a real drop.
    cMeterStripDropReceiver* last = mStripLayoutWidget->GetLastEmptyReceiver();
    if (last != nullptr && last->AcceptsDrop(source))
        last->DropAction(source);
}

// Puts a widget on one of the menu's own layers and records it. A widget already recorded is first
// taken off its old layer, so adding it twice moves it and leaves a single entry.
void cCustomMeteringEditMenu::AddToLocalLayer(QWidget* widget, QRect rect, eUILayer layer, bool blocking)
{
    if (widget == nullptr)
        return;
    for (int i = 0; i < mLocalLayerWidgets.size(); ++i)
        if (mLocalLayerWidgets[i].mWidget == widget)
        {
            mLayeredLayout->RemoveFromLayer(widget);
            mLocalLayerWidgets.removeAt(i);
            // There is at most one entry per widget, so the search ends here; the removal has also
            // shifted the indexes behind it.
            break;
        }
    const sLayeredWidgetDetail detail{widget, rect, layer, blocking};
    mLocalLayerWidgets.append(detail);
    mLayeredLayout->AddToLayer(detail);
}

// The widget is hidden and given back to the menu as its parent, not deleted, so it can be added
// again later. The layer is told even when the widget has no entry in the list.
void cCustomMeteringEditMenu::RemoveFromLocalLayer(QWidget* widget)
{
    if (widget == nullptr)
        return;
    for (int i = 0; i < mLocalLayerWidgets.size(); ++i)
        if (mLocalLayerWidgets[i].mWidget == widget)
        {
            mLocalLayerWidgets.removeAt(i);
            break;
        }
    mLayeredLayout->RemoveFromLayer(widget);
    widget->hide();
    widget->setParent(this);
}
