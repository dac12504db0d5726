/*
 * Edits gangs on a tabbed screen, with one driver for each gang holding the applied record.
 * Loading a gang copies its driver's record into the member and attribute forms, which keep a
 * current and a last applied state; touches change only the current one. The difference between
 * the two enables Apply and Cancel and holds back a change of tab. Apply writes the current state
 * to the driver and makes it the new baseline. Records from the network arrive as queued signals
 * and reload the gang if it is the one being edited. Member strips are made only when their page
 * is first shown or a key asks for one.
 */
#include "TouchScreen/Forms/Ganging/cGangingForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/Dialog/cScreensAhead.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/ChannelTypePermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace GangingForm
{
// Translation contexts: texts of this screen are looked up under its own class name, shared words
// such as "Apply" under the common one.
constexpr char cContext[] = "cGangingForm";
constexpr char cCommon[] = "cUICommonTr";
constexpr int cLabelFont = 1;
// The notices' words: the 10-point style in grey (180, 180, 180).
constexpr int cNoticeFont = 23;

QString Tr(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate(cContext, text, comment);
}
QString Common(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate(cCommon, text, comment);
}
// Rounds to the nearest pixel: 34 at a scaling factor of 1.25 is 42.5 and becomes 43.
int Scaled(double design)
{
    return int(std::lround(design * cScreenScaling::GetScalingFactor()));
}
const sFontStyle& Font(const iUIStyles& styles, int entry)
{
    return styles.TouchScreenFonts()->Style(entry);
}
const QList<eChannelStripType>& MixTypes()
{
    static const QList<eChannelStripType> types{
        eChannelStripMonoGroup, eChannelStripStereoGroup, eChannelStripMonoAux,     eChannelStripStereoAux,
        eChannelStripMain,      eChannelStripMonoMatrix,  eChannelStripStereoMatrix};
    return types;
}
// Null without a channel source, in which case the member pages are built empty.
cChannelManager* Channels(const iUIChannels* channels)
{
    return channels ? channels->GetChannelManager() : nullptr;
}

// The attribute cells: panel, label and switch names, label, attribute.
struct sCellRow
{
    int mRow, mColumn;
    const char* mName;
    const char* mLabel;
    // An index for sAttributes::At, so it follows the wire order and not the order of the cells.
    int mAttribute;
};
// The cells are in screen order, so GEQ (6) comes before the compressor (5). Indexes 1 (mPolarity)
// and 7 (mReserved) have no cell; their values pass through the form unchanged from load to apply.
constexpr sCellRow cCellRows[cGangAttributeAssignmentForm::cCells] = {
    {0, 0, "Trim", QT_TRANSLATE_NOOP("cUICommonTr", "Trim"), 0},
    {0, 1, "Filter", QT_TRANSLATE_NOOP("cUICommonTr", "Filter"), 2},
    {0, 2, "Gate", QT_TRANSLATE_NOOP("cUICommonTr", "Gate"), 3},
    {0, 3, "PEQ", QT_TRANSLATE_NOOP("cUICommonTr", "PEQ"), 4},
    {0, 4, "GEQ", QT_TRANSLATE_NOOP("cUICommonTr", "GEQ"), 6},
    {0, 5, "Comp", QT_TRANSLATE_NOOP("cUICommonTr", "Compressor"), 5},
    {1, 0, "Delay", QT_TRANSLATE_NOOP("cUICommonTr", "Delay"), 8},
    {1, 1, "Fader", QT_TRANSLATE_NOOP("cUICommonTr", "Fader"), 9},
    {1, 2, "Mute", QT_TRANSLATE_NOOP("cUICommonTr", "Mute"), 10},
    {1, 3, "Pan", QT_TRANSLATE_NOOP("cUICommonTr", "Pans"), 11},
    {1, 4, "Routing", QT_TRANSLATE_NOOP("cUICommonTr", "Routing"), 12},
};
} // namespace GangingForm

// ---------------------------------------------------------------------------
// cGangAttributeAssignmentForm

cGangAttributeAssignmentForm::cGangAttributeAssignmentForm(const iUIStyles& styles, QWidget* parent)
    : QWidget(parent)
{
    using namespace GangingForm;
    setObjectName(QStringLiteral("GangAttributeAssignmentForm"));
    resize(619, 157);
    // A default record has fader and mute on, so the flags are cleared one by one. Both states
    // start equal, which means that a form with no gang loaded does not count as changed.
    sChannelGang::sAttributes none;
    for (int i = 0; i < sChannelGang::sAttributes::cCount; ++i)
        none.At(i) = false;
    mCurrent = none;
    mLastApplied = none;
    auto* grid = new QGridLayout(this);
    for (const sCellRow& row : cCellRows)
    {
        auto* panel = new cStyledPanel(this);
        panel->setObjectName(QStringLiteral("m%1Panel").arg(QLatin1String(row.mName)));
        panel->SetStyle(QStringLiteral("TRANSPARENT"), false);
        auto* layout = new QVBoxLayout(panel);
        layout->setSpacing(2);
        // The compressor cell drops its side margins of 9, which gives its label, the longest in
        // the table, 18 more design pixels.
        layout->setContentsMargins(row.mAttribute == 5 ? 0 : 9, 5, row.mAttribute == 5 ? 0 : 9, 9);
        auto* label = new cTextDisplay(Common(row.mLabel, row.mAttribute == 0 ? "Processing control" : nullptr),
                                       Font(styles, cLabelFont), panel);
        label->setObjectName(QStringLiteral("m%1Label").arg(QLatin1String(row.mName)));
        auto* button = new cSwitchWidget(panel);
        button->setObjectName(QStringLiteral("m%1InOutButton").arg(QLatin1String(row.mName)));
        button->setMinimumSize(60, 30);
        SetSwitchWidgetStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
        layout->addWidget(label);
        layout->addWidget(button);
        grid->addWidget(panel, row.mRow, row.mColumn);
        connect(button, &cSwitchWidget::StateChangedSignal, this, &cGangAttributeAssignmentForm::AttributeChanged);
        // The index is stored beside its switch, so signals and loads can be matched to a flag
        // without relying on the order of the cells.
        mCells.push_back({row.mAttribute, panel, button});
    }
    // With no type chosen every cell is hidden; the member form's type signal shows the fitting
    // ones later.
    SetGangChannelStripType(eChannelStripNone);
}

// Null for an attribute that has no cell, such as 1 or 7.
cSwitchWidget* cGangAttributeAssignmentForm::GetSwitch(int attribute) const
{
    for (const sCell& cell : mCells)
        if (cell.mAttribute == attribute)
            return cell.mSwitch;
    return nullptr;
}

cStyledPanel* cGangAttributeAssignmentForm::GetCell(int attribute) const
{
    for (const sCell& cell : mCells)
        if (cell.mAttribute == attribute)
            return cell.mPanel;
    return nullptr;
}

// Tells which cells suit a type of strip. An input gang shows filter and gate but no GEQ; a stereo
// matrix gang shows GEQ but no filter, gate or pans. Hiding a cell leaves its flag as it was, so a
// hidden flag is still applied with the rest.
bool cGangAttributeAssignmentForm::CellShownFor(int attribute, eChannelStripType type)
{
    if (type == eChannelStripNone)
        return false;
    switch (attribute)
    {
    case 2: // Filter
    case 3: // Gate
        return type == eChannelStripInput;
    case 6: // GEQ
        // Relies on the enum order: the types after eChannelStripInput are the ones offered a GEQ.
        return type > eChannelStripInput;
    case 11: // Pans
        return type != eChannelStripMonoMatrix && type != eChannelStripStereoMatrix;
    default:
        return true;
    }
}

void cGangAttributeAssignmentForm::SetGangAttributes(const sChannelGang::sAttributes& attributes)
{
    for (const sCell& cell : mCells)
        cell.mSwitch->SetState(attributes.At(cell.mAttribute) ? 1 : 0);
    // Assigned after the switches, so anything a switch reports while it is being set is
    // overwritten. The two states end equal, which marks the attributes as unchanged.
    mCurrent = attributes;
    mLastApplied = attributes;
}

void cGangAttributeAssignmentForm::SetGangChannelStripType(eChannelStripType Type)
{
    for (const sCell& cell : mCells)
        cell.mPanel->setVisible(CellShownFor(cell.mAttribute, Type));
}

void cGangAttributeAssignmentForm::AttributeChanged(UBYTE State)
{
    // One slot serves all the switches, and sender() tells them apart. It gives null when the slot
    // is called as a plain function.
    auto* button = qobject_cast<cSwitchWidget*>(sender());
    if (!button)
    {
        KV_ERR("AttributeChanged() hit by non-cSwitchWidget. This should not happen.");
        return;
    }
    for (const sCell& cell : mCells)
        if (cell.mSwitch == button)
            mCurrent.At(cell.mAttribute) = State != 0;
    emit StateChanged();
}

// ---------------------------------------------------------------------------
// cGangMemberAssignmentForm

cGangMemberAssignmentForm::cGangMemberAssignmentForm(QWidget* parent, iUIChannels* channels)
    : QWidget(parent)
    , mChannels(channels)
{
    // The pages are built before Init supplies the owning form, so code that runs from here must
    // accept a null mForm.
    setObjectName(QStringLiteral("GangMemberAssignmentForm"));
    CreateUI();
    ShowAllTypes();
    if (mChannels)
    {
        connect(mChannels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cGangMemberAssignmentForm::MixerConfigurationChanged);
        connect(mChannels->ChannelSignals(), &cUIChannelSignals::InputConfigurationChanged, this,
                &cGangMemberAssignmentForm::InputConfigurationChanged);
    }
}

cGangMemberAssignmentForm::~cGangMemberAssignmentForm()
{
    // Unlike the channel range tabs, these two are not given a parent through setParent, so the
    // form deletes them itself.
    qDeleteAll(std::initializer_list<cTab*>{mIpTab, mMixTab});
}

// Gives the size of a type's strip table. For other kinds of strip the table is empty, so no key
// of such a type finds a strip.
int cGangMemberAssignmentForm::MaximumCount(eChannelStripType type)
{
    // Inputs and the mix strips gang, as many as there can be of the type.
    if (type != eChannelStripInput && !ChannelTypes::IsMixStrip(type))
        return 0;
    return ChannelTypes::Find(type)->mCount;
}

void cGangMemberAssignmentForm::CreateUI()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(7, 37, 0, 5);
    layout->setSpacing(0);
    mChannelTypes = new cTabBar(this);
    mChannelTypes->setObjectName(QStringLiteral("ChannelTypes"));
    mChannelTypes->SetStyle(cTabWidgetStyles::GetGangingLeftEdgeTabWidgetStyle());
    mChannelTypes->setFixedWidth(32);
    mIpTab = new cTab(QCoreApplication::translate(GangingForm::cContext, "Ip", "Tab label"), nullptr);
    mMixTab = new cTab(QCoreApplication::translate(GangingForm::cContext, "Mix", "Tab label"), nullptr);
    // The tabs are added in the same order as the pages below, because the selected tab's index is
    // used directly as the stack's page index.
    mChannelTypes->AddTab(mIpTab);
    mChannelTypes->AddTab(mMixTab);
    mTypeStack = new QStackedWidget(this);
    mIpPage = new QWidget(mTypeStack);
    mMixPage = new QWidget(mTypeStack);
    for (QWidget* page : {mIpPage, mMixPage})
    {
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(10, 9, 0, 0);
        mTypeStack->addWidget(page);
    }
    layout->addWidget(mChannelTypes);
    layout->addWidget(mTypeStack, 1);
    connect(mChannelTypes, &cTabBar::TabSelected, mTypeStack, &QStackedWidget::setCurrentIndex);
    CreateInputFrames();
    CreateMixMonitorFrames();
}

// Replacing the table also forgets the strips of the previous build. It must run before BuildPages
// deletes them, or GetStrip could hand out pointers to deleted widgets.
void cGangMemberAssignmentForm::InitStripArray(eChannelStripType type)
{
    mStrips[type] = std::vector<cChannelStripWidget*>(std::size_t(MaximumCount(type)), nullptr);
}

void cGangMemberAssignmentForm::InitInputStrips()
{
    InitStripArray(eChannelStripInput);
}

void cGangMemberAssignmentForm::InitMixStrips()
{
    for (eChannelStripType type : GangingForm::MixTypes())
        InitStripArray(type);
}

void cGangMemberAssignmentForm::CreateInputFrames()
{
    InitInputStrips();
    BuildPages(true);
}

void cGangMemberAssignmentForm::CreateMixMonitorFrames()
{
    InitMixStrips();
    BuildPages(false);
}

// Rebuilds one side's tab bar and page stack from the channels visible now. It makes only empty
// pages and records the channels for each in mPendingPages; the strips follow when the page is
// first shown. References to the members let the same code serve inputs and mixes, so assigning
// bar or stack here replaces the member itself.
void cGangMemberAssignmentForm::BuildPages(bool input)
{
    QWidget* host = input ? mIpPage : mMixPage;
    cTabBar*& bar = input ? mInputTabs : mMixTabs;
    QStackedWidget*& stack = input ? mInputStack : mMixStack;
    QList<QWidget*>& pages = input ? mInputPages : mMixPages;
    // The old pages, their strips and tabs go.
    if (bar)
    {
        // The tabs are listed before ClearTabs empties the bar, then deleted one by one.
        const QList<cStyledTab*> shown = bar->GetShownTabs();
        bar->ClearTabs();
        for (cStyledTab* styled : shown)
            delete styled->GetTab();
        bar->deleteLater();
    }
    // Entries are removed while their pages still exist. One left behind would name a deleted
    // page, and MakePendingPage could later match it or build strips on it.
    for (QWidget* page : pages)
        mPendingPages.erase(std::remove_if(mPendingPages.begin(), mPendingPages.end(),
                                           [page](const sPendingPage& pending) { return pending.mPage == page; }),
                            mPendingPages.end());
    // Deletes the old pages along with their strips and overlays. On the first build the pointer
    // is null and this does nothing.
    delete stack;
    pages.clear();
    bar = new cTabBar(host);
    bar->setObjectName(input ? QStringLiteral("Input") : QStringLiteral("MixMonitor"));
    bar->SetStyle(cTabWidgetStyles::GetFreeFixedWidthTabWidgetStyle());
    bar->setFixedHeight(40);
    stack = new QStackedWidget(host);
    host->layout()->addWidget(bar);
    host->layout()->addWidget(stack);
    connect(bar, &cTabBar::TabSelected, stack, &QStackedWidget::setCurrentIndex);

    QList<cChannel*> channels;
    if (cChannelManager* manager = GangingForm::Channels(mChannels))
    {
        if (input)
            channels = manager->GetVisibleInputChannels();
        else
            for (cChannel* channel : manager->GetVisibleMixOutputChannels())
                if (!channel->IsFXSend())
                    channels << channel;
    }
    const int count = int(channels.size());
    // 0.03125 is 1/32, so 32 channels give one page, 33 give two and none gives none. It has to
    // agree with cStripsPerPage: with a larger page size a late page could be empty, and first()
    // below needs at least one channel.
    const int pageCount = int(std::ceil(count * 0.03125));
    for (int p = 0; p < pageCount; ++p)
    {
        auto* page = new QWidget(stack);
        page->setObjectName(QStringLiteral("%1 %2").arg(input ? "Inputs Frame" : "Mix Monitor Frame").arg(p));
        const QList<cChannel*> run = channels.mid(p * cStripsPerPage, cStripsPerPage);
        // Input tabs show the real channel numbers, counted from 1, while mix tabs show positions
        // in the visible list. With 32 strips a page, the second of two pages for 40 mixes reads
        // "33-40".
        const QString label = input ? QStringLiteral("%1-%2")
                                          .arg(run.first()->GetChannelNumber() + 1)
                                          .arg(run.last()->GetChannelNumber() + 1)
                                    : QStringLiteral("%1-%2")
                                          .arg(cStripsPerPage * p + 1)
                                          .arg(std::min(cStripsPerPage * p + cStripsPerPage, count));
        auto* tab = new cTab(label, nullptr);
        tab->setObjectName(QStringLiteral("Channel Range Tab %1").arg(p));
        tab->setParent(bar);
        bar->AddTab(tab);
        stack->addWidget(page);
        pages << page;
        // The filter must be in place before the page is shown, since the Show event is what gets
        // its strips made.
        page->installEventFilter(this);
        mPendingPages.push_back({page, run});
    }
    if (!pages.isEmpty())
        bar->SetActiveTabIndex(0);
    bar->setVisible(!pages.isEmpty());
    // Built ahead, the page the screen opens on is made ahead too, in a step
    // of its own; the others wait for their first show as always.
    if (cScreensAhead::BuildingAhead() && !pages.isEmpty())
        cScreensAhead::Defer(this, [this, host, first = QPointer<QWidget>(pages.first())]() {
            if (first && mTypeStack->currentWidget() == host && first->parentWidget() &&
                static_cast<QStackedWidget*>(first->parentWidget())->currentWidget() == first)
                MakePendingPage(first);
            return false;
        });
}

// Makes the strips of one page, laid out in rows of cColumns. Each strip is entered in the table
// under its type and number for GetStrip, filtered for presses, and covered by an overlay tied to
// the ganging permission of its type.
void cGangMemberAssignmentForm::InitiatePotentialGangMembers(QWidget* page, const QList<cChannel*>& channels)
{
    const int spacing = int(8 * cScreenScaling::GetScalingFactor());
    const int size = GangingForm::Scaled(34);
    for (int i = 0; i < channels.size(); ++i)
    {
        cChannel* channel = channels[i];
        auto* strip = new cChannelStripWidget(channel, true, true, true, true, Qt::Vertical, size, page, false);
        strip->adjustSize();
        const QRect frame = strip->geometry();
        // right() of a QRect is left() plus the width minus 1. A strip 40 pixels wide with a
        // spacing of 8 therefore steps by 47, which leaves a gap of 7.
        const int stepX = frame.right() - frame.left() + spacing;
        const int stepY = frame.bottom() - frame.top() + spacing;
        strip->move((i % cColumns) * stepX, (i / cColumns) * stepY);
        strip->installEventFilter(this);
        const eChannelStripType type = channel->GetChannelStripType();
        // Made late, a strip follows the kind of gang chosen since.
        strip->setVisible(mGangType == eChannelStripNone || type == mGangType);
        std::vector<cChannelStripWidget*>& table = mStrips[type];
        const int number = channel->GetChannelStripTypeNumber();
        // A strip whose number lies beyond the table is still shown, but GetStrip cannot find it.
        if (number < int(table.size()))
            table[std::size_t(number)] = strip;
        const eUserPermissions gang = ChannelTypes::PermissionsOf(type).mGanging;
        // A type without a ganging permission of its own falls back to the input one, so the
        // overlay gets a real permission to watch.
        const eUserPermissions permission = gang != ChannelTypes::cNoPermission ? gang : eUserPermissionInputGanging;
        auto* overlay = new cPermissionBlockingWidget(strip, mForm, permission);
        // Strips made before Init have no form to give their overlay, so the overlay waits in a
        // list until Init supplies one.
        if (!mForm)
            mPendingOverlays << overlay;
    }
}

void cGangMemberAssignmentForm::Init(cGangingForm* form)
{
    mForm = form;
    if (!mForm)
        return;
    // Overlays can have been deleted with their page since they were listed, which the QPointers
    // show as null.
    for (const QPointer<cPermissionBlockingWidget>& overlay : mPendingOverlays)
        if (overlay)
            overlay->SetParentForm(mForm);
    mPendingOverlays.clear();
}

void cGangMemberAssignmentForm::MakePendingPage(QWidget* page)
{
    for (auto pending = mPendingPages.begin(); pending != mPendingPages.end(); ++pending)
        if (pending->mPage == page)
        {
            // The list is copied and the entry removed before any strip is made, so a Show event
            // during the making finds nothing left to do. Erasing invalidates the iterator, hence
            // the return straight after.
            const QList<cChannel*> channels = pending->mChannels;
            mPendingPages.erase(pending);
            InitiatePotentialGangMembers(page, channels);
            return;
        }
}

// Finds the waiting page that holds the key and makes all of its strips. The loops must end at
// once afterwards, because MakePendingPage changes the list they walk through. A key on no waiting
// page changes nothing.
void cGangMemberAssignmentForm::MakePendingPageWith(sChannelStripKey key)
{
    for (const sPendingPage& pending : mPendingPages)
        for (const cChannel* channel : pending.mChannels)
            if (channel->GetChannelStripType() == key.mType && channel->GetChannelStripTypeNumber() == key.mNumber)
            {
                MakePendingPage(pending.mPage);
                return;
            }
}

// Looks up a strip and, if its page is still waiting, makes that page first. A saved gang can thus
// be selected without its pages ever having been shown. Null means that the number is outside the
// table or that no visible channel has the key.
cChannelStripWidget* cGangMemberAssignmentForm::GetStrip(sChannelStripKey key) const
{
    const auto found = mStrips.find(key.mType);
    if (found == mStrips.end() || key.mNumber >= found->second.size())
        return nullptr;
    if (!found->second[key.mNumber])
        const_cast<cGangMemberAssignmentForm*>(this)->MakePendingPageWith(key);
    return found->second[key.mNumber];
}

bool cGangMemberAssignmentForm::IsIpTabShown() const
{
    return mIpTab->IsVisible();
}

bool cGangMemberAssignmentForm::IsMixTabShown() const
{
    return mMixTab->IsVisible();
}

bool cGangMemberAssignmentForm::eventFilter(QObject* watched, QEvent* event)
{
    // A page's Show comes once its children show: its strips are made and
    // shown before anything of it is drawn.
    if (event->type() == QEvent::Show && !mPendingPages.empty())
        if (auto* page = qobject_cast<QWidget*>(watched))
            MakePendingPage(page);
    if (event->type() == QEvent::MouseButtonRelease)
        if (auto* strip = qobject_cast<cChannelStripWidget*>(watched))
        {
            // Returning true consumes the release, so the strip's own handling does not see it.
            SourceObjectTouched(strip);
            return true;
        }
    return QWidget::eventFilter(watched, event);
}

void cGangMemberAssignmentForm::DisableClicks(bool Disable)
{
    mIgnorePresses = Disable;
}

// Returns to the state without a gang: both sides can be reached, all strips are shown and,
// through the signal, the attribute cells are hidden. The selection itself is left alone.
void cGangMemberAssignmentForm::ShowAllTypes()
{
    mGangType = eChannelStripNone;
    mIpTab->SetVisibility(true);
    mMixTab->SetVisibility(true);
    for (auto& entry : mStrips)
        for (cChannelStripWidget* strip : entry.second)
            if (strip)
                strip->setVisible(true);
    emit GangChannelStripTypeChanged(eChannelStripNone);
}

// Restricts the form to one type, because a gang holds strips of a single type. Strips of other
// types are hidden here, and strips made later read mGangType to do the same.
void cGangMemberAssignmentForm::SetGangChannelStripType(eChannelStripType Type)
{
    mGangType = Type;
    if (Type == eChannelStripNone)
    {
        mIpTab->SetVisibility(true);
        mMixTab->SetVisibility(true);
    }
    else
    {
        // The type's tab shows before the other goes: between the two the
        // bar would have no tab to show.
        const bool input = Type == eChannelStripInput;
        (input ? mIpTab : mMixTab)->SetVisibility(true);
        (input ? mMixTab : mIpTab)->SetVisibility(false);
        mChannelTypes->SetActiveTab(input ? mIpTab : mMixTab);
        mTypeStack->setCurrentWidget(input ? mIpPage : mMixPage);
    }
    for (auto& entry : mStrips)
        for (cChannelStripWidget* strip : entry.second)
            if (strip)
                strip->setVisible(Type == eChannelStripNone || entry.first == Type);
    emit GangChannelStripTypeChanged(Type);
}

// Toggles one strip in the selection. The first strip chosen fixes the gang's type, and removing
// the last one frees it again. A press that is refused returns early, so the strip's look, the tab
// highlights and StateChanged stay as they were.
void cGangMemberAssignmentForm::SourceObjectTouched(cChannelStripWidget* Strip)
{
    if (mIgnorePresses || !Strip)
        return;
    if (mSelected.contains(Strip))
    {
        mSelected.removeAll(Strip);
        // Removing a strip always leaves room, so the notice can go without counting.
        emit InformGangIsFull(false);
        if (mSelected.isEmpty())
            ShowAllTypes();
    }
    else
    {
        // Asked before anything changes, since a refused first press must not fix the type. The
        // call also shows the popup that names the other gang.
        if (mForm && mForm->PotentialMemberIsPartOfRivalGang(Strip->GetKey()))
            return;
        if (mSelected.isEmpty())
            SetGangChannelStripType(Strip->GetKey().mType);
        if (mSelected.size() >= cMaximumMembers)
        {
            emit InformGangIsFull(true);
            return;
        }
        mSelected.append(Strip);
        // The notice appears as soon as the last free place is taken, not only when a further
        // press is refused.
        emit InformGangIsFull(mSelected.size() > cMaximumMembers - 1);
    }
    Strip->ToggleSelected();
    UpdateTabHighlight(Strip);
    emit StateChanged();
}

void cGangMemberAssignmentForm::ClearSelection()
{
    for (cChannelStripWidget* strip : mSelected)
        strip->SetSelected(false);
    mSelected.clear();
}

// Loads an applied gang as both the selection and the baseline. Mix members missing from the
// current mixer configuration are not selected; they only raise the hidden members flag, and the
// next Apply then writes the gang without them.
void cGangMemberAssignmentForm::SetGangMembers(const QList<sChannelStripKey>& keys)
{
    ClearSelection();
    mHiddenMembers = false;
    if (keys.isEmpty())
        ShowAllTypes();
    else
    {
        // The type comes first: it sets mGangType, which the strip lookup below uses, and shows
        // the side the gang belongs to.
        SetGangChannelStripType(keys.first().mType);
        sMixerConfigurationSettings mixer;
        cProjectUIUtility::GetConfigurationSource().GetMixerConfiguration(mixer);
        for (const sChannelStripKey& key : keys)
        {
            // Only mix types are checked against the mixer configuration; an input key goes
            // straight to the strip lookup.
            const bool mixType = (key.mType >= eChannelStripMonoGroup && key.mType <= eChannelStripMain) ||
                                 key.mType == eChannelStripMonoMatrix || key.mType == eChannelStripStereoMatrix;
            if (mixType && !mixer.DoesMixChannelExist(key))
            {
                mHiddenMembers = true;
                continue;
            }
            if (cChannelStripWidget* strip = GetStrip(sChannelStripKey(mGangType, key.mNumber)))
            {
                strip->SetSelected(true);
                mSelected.append(strip);
            }
        }
    }
    // An empty gang refreshes the highlights of both tab bars, any other gang only those of its
    // own side.
    UpdateAllTabHighlights(keys.isEmpty() || mGangType == eChannelStripInput,
                           keys.isEmpty() || mGangType != eChannelStripInput);
    emit InformGangIsFull(mSelected.size() > cMaximumMembers - 1);
    emit InformGangHasHiddenMembers(mHiddenMembers);
    // With the baseline equal to the selection, a freshly loaded gang shows no member changes.
    mLastApplied = mSelected;
}

// Gives the keys in the order of selection. The driver stores them in its slots in that order and
// takes the gang's type from the first.
QList<sChannelStripKey> cGangMemberAssignmentForm::GetGangMembers() const
{
    QList<sChannelStripKey> keys;
    for (cChannelStripWidget* strip : mSelected)
        keys << strip->GetKey();
    return keys;
}

// Makes the given keys the baseline after an Apply, leaving mSelected as it is. The hidden members
// flag is cleared because the applied record no longer holds them. An empty list frees the type
// again.
void cGangMemberAssignmentForm::SetLastAppliedState(const QList<sChannelStripKey>& keys)
{
    mLastApplied.clear();
    mHiddenMembers = false;
    if (keys.isEmpty())
    {
        ShowAllTypes();
        return;
    }
    for (const sChannelStripKey& key : keys)
        if (cChannelStripWidget* strip = GetStrip(key))
        {
            strip->SetSelected(true);
            mLastApplied.append(strip);
        }
}

void cGangMemberAssignmentForm::UpdatePagesHighlight(bool input)
{
    cTabBar* bar = input ? mInputTabs : mMixTabs;
    const QList<QWidget*>& pages = input ? mInputPages : mMixPages;
    for (int p = 0; p < pages.size(); ++p)
    {
        bool any = false;
        for (cChannelStripWidget* strip : mSelected)
            any = any || strip->parentWidget() == pages[p];
        bar->HighlightTab(UBYTE(p), any);
    }
}

void cGangMemberAssignmentForm::UpdateTabHighlight(cChannelStripWidget* strip)
{
    UpdatePagesHighlight(strip->GetKey().mType == eChannelStripInput);
}

void cGangMemberAssignmentForm::UpdateAllTabHighlights(bool inputs, bool mixes)
{
    if (inputs)
        UpdatePagesHighlight(true);
    if (mixes)
        UpdatePagesHighlight(false);
}

void cGangMemberAssignmentForm::Reload()
{
    // Init has not run while the constructor builds the form, and there is then no gang to reload.
    if (!mForm)
        return;
    SetGangMembers(mForm->GetGangMembers(mForm->GetCurrentGang()));
    mForm->ValidateState();
}

void cGangMemberAssignmentForm::MixerConfigurationChanged()
{
    // Clearing the selection touches the strips, so it must come before the rebuild deletes them.
    // The baseline holds strip pointers too and is emptied for the same reason. Reload then fills
    // both from the driver's record, so edits not yet applied are dropped.
    ClearSelection();
    mLastApplied.clear();
    CreateMixMonitorFrames();
    Reload();
}

void cGangMemberAssignmentForm::InputConfigurationChanged()
{
    // The selection and the baseline must let go of the input strips before these are rebuilt.
    ClearSelection();
    mLastApplied.clear();
    CreateInputFrames();
    Reload();
}

// ---------------------------------------------------------------------------
// cGangingForm

cGangingForm::cGangingForm(QWidget* parent, const cTouchScreenServices& services)
    : cFormBase(parent)
    , mPermissions(services.GetUserPermissions())
{
    mHelpKey = QStringLiteral("Ganging");
    setObjectName(QStringLiteral("GangingForm"));
    // The widgets come first, because Init connects them and loads gang 0 into them.
    CreateUI(services.GetStyles(), services.GetChannels());
    Init(services.GetEnginePrefix().toStdString());
}

cGangingForm::~cGangingForm()
{
    delete mRivalPopup;
    // The strips and tabs go before the drivers, the drivers under the lock.
    delete mMembers;
    mMembers = nullptr;
    cSyscallPollLocker lock;
    // The drivers were made without a parent, so no QObject parent deletes them. Each driver's
    // destructor takes the same lock again inside this one.
    for (cGangDriverQObject*& driver : mDrivers)
    {
        delete driver;
        driver = nullptr;
    }
}

void cGangingForm::CreateUI(const iUIStyles& styles, iUIChannels* channels)
{
    using namespace GangingForm;
    resize(811, 598);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout();
    top->setSpacing(6);
    auto* title = new cTextDisplay(Tr("Ganging", "Page title"), Font(styles, cLabelFont), this);
    title->setObjectName(QStringLiteral("mTitleToolbar"));
    title->setFixedWidth(115);
    title->setMinimumHeight(36);
    mTabBar = new cTabBar(this);
    mTabBar->setObjectName(QStringLiteral("mTabBar"));
    mTabBar->setMinimumHeight(36);
    mTabBar->SetStyle(cTabWidgetStyles::GetGangingTitleTabWidgetStyle());
    for (int gang = 0; gang < cNumberOfGangs; ++gang)
    {
        // The tabs count from 1 while gang numbers in the code count from 0.
        auto* tab = new cTab(Tr("%1", "%1:Gang number").arg(gang + 1), nullptr);
        tab->setParent(this);
        mTabBar->AddTab(tab);
        mTabs << tab;
    }
    top->addWidget(title);
    top->addWidget(mTabBar, 1);
    layout->addLayout(top);

    auto* basePlate = new cStyledPanel(this);
    basePlate->setObjectName(QStringLiteral("mBasePlatePanel"));
    basePlate->SetStyle(QStringLiteral("TRANSPARENT"), false);
    auto* baseLayout = new QVBoxLayout(basePlate);
    baseLayout->setContentsMargins(10, 10, 10, 10);
    auto* membersPanel = new cStyledPanel(basePlate);
    membersPanel->setObjectName(QStringLiteral("mMembersPanel"));
    membersPanel->setMinimumHeight(330);
    // The sizes in this method are design pixels; the two scaling calls near its end convert them
    // once all the widgets exist.
    const QString titled = QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    membersPanel->SetStyle(titled, false);
    membersPanel->SetFont(Font(styles, cLabelFont), false);
    membersPanel->SetTitle(Tr("Members"), UBYTE(36 * cScreenScaling::GetScalingFactor()), Qt::Vertical,
                           Qt::AlignCenter);
    mMembers = new cGangMemberAssignmentForm(membersPanel, channels);
    mMembers->setGeometry(0, 1, 763, 341);
    baseLayout->addWidget(membersPanel);
    auto* row = new QHBoxLayout();
    auto* attributesPanel = new cStyledPanel(basePlate);
    attributesPanel->setObjectName(QStringLiteral("mAttributesPanel"));
    attributesPanel->setMinimumSize(619, 190);
    attributesPanel->SetStyle(titled, false);
    attributesPanel->SetFont(Font(styles, cLabelFont), false);
    attributesPanel->SetTitle(Tr("Attributes"), UBYTE(36 * cScreenScaling::GetScalingFactor()), Qt::Vertical,
                              Qt::AlignCenter);
    mAttributes = new cGangAttributeAssignmentForm(styles, attributesPanel);
    mAttributes->setGeometry(0, 32, 619, 157);
    auto* applyPanel = new cStyledPanel(basePlate);
    applyPanel->setObjectName(QStringLiteral("mApplyCancelPanel"));
    applyPanel->setMinimumWidth(145);
    applyPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    row->addWidget(attributesPanel);
    row->addWidget(applyPanel);
    baseLayout->addLayout(row);
    layout->addWidget(basePlate, 1);

    // The notices, children of the member form.
    const auto notice = [this, &styles](const char* name, QRect frame, QRect label, const QString& text) {
        auto* box = new QWidget(mMembers);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(frame);
        auto* icon = new cTextDisplay(QStringLiteral("i"), Font(styles, cLabelFont), box);
        icon->setGeometry(0, 10, 22, 22);
        auto* words = new cTextDisplay(text, Font(styles, cNoticeFont), box);
        words->setGeometry(label);
        words->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        box->hide();
        return box;
    };
    mGangFullFrame = notice("mGangFullFrame", QRect(553, -6, 115, 40), QRect(25, 0, 90, 40), Tr("Gang is full"));
    mHiddenMembersFrame = notice("mGangHasHiddenMembersFrame", QRect(368, 50, 401, 40), QRect(30, 0, 371, 40),
                                 Tr("This gang contains channels which are not part of the current\n"
                                    "mixer config - pressing Apply will remove them from the gang"));
    connect(mMembers, &cGangMemberAssignmentForm::InformGangIsFull, mGangFullFrame, &QWidget::setVisible);
    connect(mMembers, &cGangMemberAssignmentForm::InformGangHasHiddenMembers, mHiddenMembersFrame,
            &QWidget::setVisible);

    // Covers the attribute form alone. The member strips have overlays of their own, and
    // ValidateState takes care of the two buttons.
    mOverlay = new cBlockingWidget(mAttributes, this);

    mApply = new cSwitchWidget(applyPanel);
    mApply->setObjectName(QStringLiteral("mApplyButton"));
    mApply->setGeometry(22, 50, 100, 30);
    mApply->setMinimumSize(100, 30);
    SetSwitchWidgetStyleAndFonts(mApply, QStringLiteral("MOMENTARY_GREEN"));
    mApply->SetLabelText(Common("Apply", "Button label"));
    mReset = new cSwitchWidget(applyPanel);
    mReset->setObjectName(QStringLiteral("mResetButton"));
    mReset->setGeometry(22, 110, 100, 30);
    mReset->setMinimumSize(100, 30);
    SetSwitchWidgetStyleAndFonts(mReset, QStringLiteral("MOMENTARY_RED"));
    mReset->SetLabelText(Common("Cancel", "Button label"));
    mApply->setEnabled(false);
    mReset->setEnabled(false);

    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    cZEMScreenScaling::ScaleWidget(this);

    mUnsavedButtons[0] = {Common("Apply"), MESSAGE_RESULT_POSITIVE_ACTION, 80, QStringLiteral("MOMENTARY_GREEN")};
    mUnsavedButtons[1] = {Common("Discard"), MESSAGE_RESULT_NEGATIVE_ACTION, 80, QStringLiteral("MOMENTARY_RED")};
    mUnsavedButtons[2] = {Common("Cancel"), MESSAGE_RESULT_NO_ACTION, 80, QStringLiteral("MOMENTARY_DEFAULT")};
    // The button arrays have four places, and unused ones are filled with BUTTON_NONE.
    mUnsavedButtons[3] = BUTTON_NONE;
    mRivalButtons[0] = {Common("OK"), MESSAGE_RESULT_POSITIVE_ACTION, 80, QStringLiteral("MOMENTARY_GREEN")};
    mRivalButtons[1] = BUTTON_NONE;
    mRivalButtons[2] = BUTTON_NONE;
    mRivalButtons[3] = BUTTON_NONE;
    mUnsavedPopup =
        new cPopupMessage(this, Tr("Unsaved Changes"), Tr("Settings for this gang have not been applied.\nApply now?"),
                          mUnsavedButtons, WARNING_ICON, true, true, nullptr, false);
    mBlockedTab = cNoTab;
}

// Brings the screen to life in a fixed order: drivers, connections, tab highlights, the first gang
// and last the permissions. Loading needs the drivers to exist and the type signal to be
// connected, or the attribute cells would stay hidden.
void cGangingForm::Init(const std::string& enginePrefix)
{
    {
        // The drivers are made and connected under one hold of the lock, so no record is
        // dispatched to one before its signal has a receiver.
        cSyscallPollLocker lock;
        for (int gang = 0; gang < cNumberOfGangs; ++gang)
        {
            mDrivers[std::size_t(gang)] = new cGangDriverQObject(UBYTE(gang), nullptr, enginePrefix);
            // The signal is emitted on the message-pump thread; the queued connection moves the
            // handling to the GUI thread, where widgets may be touched.
            connect(mDrivers[std::size_t(gang)], &cGangDriverQObject::ReceivedNewGangSettings, this,
                    &cGangingForm::ExternalStateChange, Qt::QueuedConnection);
        }
    }
    // Set before the first gang is loaded, so that strips made by that load find a form for their
    // overlays.
    mMembers->Init(this);
    connect(mMembers, &cGangMemberAssignmentForm::StateChanged, this, &cGangingForm::InternalStateChange);
    connect(mAttributes, &cGangAttributeAssignmentForm::StateChanged, this, &cGangingForm::InternalStateChange);
    connect(mMembers, &cGangMemberAssignmentForm::GangChannelStripTypeChanged, mAttributes,
            &cGangAttributeAssignmentForm::SetGangChannelStripType);
    connect(mTabBar, &cTabBar::TabSelected, this, &cGangingForm::GangTabSelected);
    connect(mApply, &cSwitchWidget::Released, this, &cGangingForm::ApplyButtonPressed);
    connect(mReset, &cSwitchWidget::Released, this, &cGangingForm::ResetButtonPressed);
    for (int gang = 0; gang < cNumberOfGangs; ++gang)
        HighlightGangTab(UBYTE(gang), !mDrivers[std::size_t(gang)]->GetGangMembers().isEmpty());
    ActivateTab(0);
    LoadGang(0);
    if (mPermissions && mPermissions->SignalSource())
        connect(mPermissions->SignalSource(), &cUserPermissionSignals::PermissionChanged, this,
                &cGangingForm::PermissionChanged);
    // Replays the present permissions through the same slot that handles later changes. Without a
    // permission source everything counts as granted.
    for (int p = 0; p < cNumberOfUserPermissions; ++p)
        PermissionChanged(!mPermissions || mPermissions->GetCurrentUserPermission(eUserPermissions(p)),
                          eUserPermissions(p));
}

void cGangingForm::HighlightGangTab(UBYTE gang, bool on)
{
    // Kept beside the tab bar so that IsTabHighlighted can answer without asking it.
    mHighlighted[gang] = on;
    mTabBar->HighlightTab(gang, on);
}

bool cGangingForm::IsTabHighlighted(UBYTE gang) const
{
    return gang < cNumberOfGangs && mHighlighted[gang];
}

// Moves the bar without its TabSelected signal, which would otherwise run GangTabSelected again
// from inside the code that is changing the tab.
void cGangingForm::ActivateTab(UBYTE gang)
{
    const QSignalBlocker quiet(mTabBar);
    mTabBar->SetActiveTabIndex(gang);
}

QList<sChannelStripKey> cGangingForm::GetGangMembers(UBYTE gang) const
{
    return gang < cNumberOfGangs ? mDrivers[gang]->GetGangMembers() : QList<sChannelStripKey>();
}

// Shows the driver's record and thereby drops any edits. Cancel, Discard, a tab change and a
// network update all come through here.
void cGangingForm::LoadGang(UBYTE gang)
{
    if (gang >= cNumberOfGangs)
        return;
    mCurrentGang = gang;
    // Loading the members announces the gang's type, which decides the visible attribute cells and
    // the permission checked at the end.
    mMembers->SetGangMembers(mDrivers[gang]->GetGangMembers());
    mAttributes->SetGangAttributes(mDrivers[gang]->GetAttributes());
    ValidateState();
    UpdatePermissionBlocking();
}

// True only for edits made on the screen. Hidden members are not counted here, so they alone do
// not hold back a change of tab.
bool cGangingForm::StateIsDirty() const
{
    return mMembers->MembersDiffer() || mAttributes->mCurrent != mAttributes->mLastApplied;
}

bool cGangingForm::StateIsUnsaved() const
{
    return StateIsDirty() || mMembers->HasHiddenMembers();
}

void cGangingForm::ValidateState()
{
    const bool members = mMembers->MembersDiffer();
    const bool attributes = mAttributes->mCurrent != mAttributes->mLastApplied;
    // While the edited gang's overlay blocks, neither is offered: the overlay
    // covers only the attribute form.
    const bool blocked = mOverlay->GetBlockingEnabled();
    // Hidden members alone enable Apply, since applying removes them. They do not enable Cancel,
    // because reloading would only bring the same gang back.
    mApply->setEnabled(!blocked && (members || attributes || mMembers->HasHiddenMembers()));
    mReset->setEnabled(!blocked && (members || attributes));
}

// Chooses the permission by the type of gang being edited: a mix gang is blocked without mix
// ganging, an input gang without input ganging. A type with neither permission is not blocked.
// ValidateState must follow, as it reads the overlay's state.
void cGangingForm::UpdatePermissionBlocking()
{
    const eChannelStripType type = mMembers->GetGangChannelStripType();
    const eUserPermissions permission = ChannelTypes::PermissionsOf(type).mGanging;
    bool block = false;
    if (permission == eUserPermissionMixGanging)
        block = !mMixGanging;
    else if (permission == eUserPermissionInputGanging)
        block = !mInputGanging;
    mOverlay->SetBlockingEnabled(block);
    ValidateState();
}

void cGangingForm::PermissionChanged(bool Granted, eUserPermissions Permission)
{
    if (Permission == eUserPermissionInputGanging)
        mInputGanging = Granted;
    else if (Permission == eUserPermissionMixGanging)
        mMixGanging = Granted;
    else
        return;
    UpdatePermissionBlocking();
}

// Holds a tab change back while there are edits. With gang 0 edited and tab 4 touched, mBlockedTab
// becomes 4, the bar goes back to 0 and the popup asks; Apply or Discard then goes on to 4, Cancel
// stays on 0.
void cGangingForm::GangTabSelected(UBYTE Tab)
{
    if (StateIsDirty())
    {
        mBlockedTab = Tab;
        ActivateTab(mCurrentGang);
        mUnsavedPopup->Display();
        return;
    }
    ActivateTab(Tab);
    LoadGang(Tab);
}

// Receives the answers of both popups. OK on the rival gang popup is a positive result from
// another popup, so it matches no branch and nothing happens.
void cGangingForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (popup == mUnsavedPopup && result == MESSAGE_RESULT_POSITIVE_ACTION)
    {
        ApplyButtonPressed();
        PerformBlockedTabChange();
    }
    else if (popup == mUnsavedPopup && result == MESSAGE_RESULT_NEGATIVE_ACTION)
    {
        // Reloading throws the edits away before the tab changes.
        LoadGang(mCurrentGang);
        PerformBlockedTabChange();
    }
    else if (result != MESSAGE_RESULT_POSITIVE_ACTION && result != MESSAGE_RESULT_NEGATIVE_ACTION)
        mBlockedTab = cNoTab;
}

void cGangingForm::PerformBlockedTabChange()
{
    if (mBlockedTab == cNoTab)
    {
        KV_ERR("No blocked tab change to resume!");
        return;
    }
    const UBYTE tab = mBlockedTab;
    ActivateTab(tab);
    LoadGang(tab);
    mBlockedTab = cNoTab;
}

// Writes only the parts that changed, then makes them the baseline. The driver's copy changes at
// once and is sent from a later tick, so loading another gang straight afterwards is fine.
void cGangingForm::ApplyButtonPressed()
{
    // Hidden members count as a change: the selection lacks them, so writing it removes them from
    // the gang.
    const bool membersChanged = mMembers->MembersDiffer() || mMembers->HasHiddenMembers();
    const QList<sChannelStripKey> members = membersChanged ? mMembers->GetGangMembers() : QList<sChannelStripKey>();
    const bool attributesChanged = mAttributes->mCurrent != mAttributes->mLastApplied;
    cGangDriverQObject* driver = mDrivers[mCurrentGang];
    // Both parts go in one call so that they share one record; two calls could let a tick send the
    // new members with the old attributes.
    if (membersChanged && attributesChanged)
        driver->SetGangAndInform(members, mAttributes->mCurrent);
    else if (attributesChanged)
        driver->SetGangAttributesAndInform(mAttributes->mCurrent);
    else if (membersChanged)
        driver->SetGangMembersAndInform(members);
    if (membersChanged)
    {
        // An emptied gang loses its tab highlight.
        HighlightGangTab(mCurrentGang, !members.isEmpty());
        mMembers->SetLastAppliedState(members);
        mHiddenMembersFrame->hide();
    }
    if (attributesChanged)
        mAttributes->mLastApplied = mAttributes->mCurrent;
    // With the baselines moved up, this disables both buttons again.
    ValidateState();
}

void cGangingForm::ResetButtonPressed()
{
    LoadGang(mCurrentGang);
}

void cGangingForm::InternalStateChange()
{
    ValidateState();
}

void cGangingForm::ExternalStateChange()
{
    auto* driver = qobject_cast<cGangDriverQObject*>(sender());
    if (!driver)
    {
        KV_ERR("Received gang change from non-cGangDriverQObject. This should not happen.");
        return;
    }
    const UBYTE gang = driver->GetGangNumber();
    // The highlight is updated for any gang, shown or not. Only the gang being edited is loaded,
    // and the received record then replaces edits not yet applied.
    HighlightGangTab(gang, !driver->GetGangMembers().isEmpty());
    if (gang == mCurrentGang)
        LoadGang(mCurrentGang);
}

// Asks every driver but the current gang's whether it claims the key. The answer rests on applied
// records, so edits not yet applied do not count. Besides returning true, a hit shows a popup
// naming the first such gang, with 1 added to match the tab labels.
bool cGangingForm::PotentialMemberIsPartOfRivalGang(sChannelStripKey key)
{
    for (int gang = 0; gang < cNumberOfGangs; ++gang)
    {
        if (gang == mCurrentGang || !mDrivers[std::size_t(gang)]->Contains(key))
            continue;
        // The popup gets its text when it is made, so the previous one is deleted and a new one
        // built for each hit.
        delete mRivalPopup;
        mRivalText = GangingForm::Tr("This channel is already part of gang %1", "%1:Gang number").arg(gang + 1);
        mRivalPopup = new cPopupMessage(this, GangingForm::Tr("Channel Already In Gang"), mRivalText, mRivalButtons,
                                        WARNING_ICON, true, true, nullptr, false);
        mRivalPopup->Display();
        return true;
    }
    return false;
}
