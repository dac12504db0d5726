/*
 * Builds and runs the panel on which one soft-rotary page is set up: which pair of blocks it
 * shows, whether it follows a selection or stays locked to a channel, and its send channels or FX
 * unit. A page kind is a top and bottom block type, looked up in a table that decides the title,
 * colours and visible controls. User changes arrive through slots that store keys, the FX unit and
 * the behaviour in members; CalculateNewSoftPage turns those members into a page. Dirty tests
 * compare that page with a given one or the cached one. Cancel goes the other way, loading the
 * cached page into the controls and then the keys.
 */
#include "TouchScreen/Forms/East/Setup/cEastSetupOptionsWidget.h"

#include "TouchScreen/Core/cTouchScreenServices.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "ZEMCommon/cFXSoftRotaryUtility.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QHBoxLayout>

#include <cstdio>

namespace EastSetupOptionsDetail
{
// Has to equal the context string given to each QT_TRANSLATE_NOOP below, because Tr looks
// translations up under this name and shows the source text when none is found.
const char cContext[] = "cEastSetupOptionsWidget";
const char cInset[] = "INSET";
const char cInvalid[] = "Invalid";
constexpr int cHeadingStyle = 4;
constexpr int cUnitNameStyle = 5;

// The list index is the position in this table, as MakeList adds the items in the same order.
// Reordering entries changes both what the list shows and what LockedListType returns, so the two
// stay in step.
const eChannelStripType cLockedMapping[cEastSetupOptionsWidget::cLockedListItems] = {
    eChannelStripInput,     eChannelStripMonoGroup, eChannelStripStereoGroup, eChannelStripMonoAux,
    eChannelStripStereoAux, eChannelStripMain,      eChannelStripMonoMatrix,  eChannelStripStereoMatrix};
// Has FX sends and FX returns on top of the locked list's types, so the indices of the two lists
// are not interchangeable: index 3 is a mono aux in cLockedMapping but a mono FX send here.
// Convert each index with the function for its own list.
const eChannelStripType cSendsMapping[cEastSetupOptionsWidget::cSendsListItems] = {
    eChannelStripInput,        eChannelStripMonoGroup,    eChannelStripStereoGroup, eChannelStripMonoFXSend,
    eChannelStripStereoFXSend, eChannelStripMonoAux,      eChannelStripStereoAux,   eChannelStripMain,
    eChannelStripMonoMatrix,   eChannelStripStereoMatrix, eChannelStripFXReturn};

QRect Scaled(int x, int y, int width, int height)
{
    return cZEMScreenScaling::GetScaledGeometry(x, y, width, height);
}
// Scales a design-size length to the screen and drops the fraction: 45 at a factor of 0.75 is
// 33.75 and becomes 33. Sizes and offsets cut separately can therefore differ by a pixel from the
// scaled sum.
int Cut(double value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}
// Translates at run time, so the tables can hold plain const char pointers that are fixed at
// compile time.
QString Tr(const char* text)
{
    return QCoreApplication::translate(cContext, text);
}

// The parent widget owns the panel, as is usual in Qt, so callers keep a plain pointer and never
// delete it.
cStyledPanel* Inset(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->SetStyle(QString::fromLatin1(cInset), false);
    panel->setGeometry(geometry);
    return panel;
}

cTextDisplay* Text(QWidget* parent, const QString& text, const sFontStyle& style, const QRect& geometry)
{
    auto* display = new cTextDisplay(text, style, parent);
    display->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    display->setGeometry(geometry);
    return display;
}

// A block carries four channel keys. The first is the locked channel, written by lockTo in
// CalculateNewSoftPage; the sends take the second to the fourth. Index 0 fills the second, 1 the
// third, and any other value the fourth, so callers keep to 0 to 2.
void SetSendKey(sSoftControlBlock& block, int index, sChannelStripKey key)
{
    switch (index)
    {
    case 0:
        block.mSecondChannelType = key.mType;
        block.mSecondChannelNumber = key.mNumber;
        break;
    case 1:
        block.mThirdChannelType = key.mType;
        block.mThirdChannelNumber = key.mNumber;
        break;
    default:
        block.mFourthChannelType = key.mType;
        block.mFourthChannelNumber = key.mNumber;
        break;
    }
}
// One page kind: its pair, its title and the colours of its rotaries.
struct sKind
{
    // The two types together are the lookup key: Gate1 on top means a gate and compressor page
    // with Comp1 below it, but a pure gate page with Gate2 below it.
    eSoftRotaryBlockType mTop;
    eSoftRotaryBlockType mBottom;
    const char* mTitle;
    // Colour numbers for the three rotaries of each block, left to right in array order. They are
    // copied to the widget's arrays and from there into mFurtherValue1 to mFurtherValue3 of the
    // page.
    int mTopColours[3];
    int mBottomColours[3];
    // Shown: Follow Sel, Follow Mix, Channel Locked, dynamics, sends, FX,
    // scene panels, the two lists, the channel label's text (null: hidden),
    // the channel picker, FX label and picker, the channel name.
    bool mFollowSel, mFollowMix, mLocked, mDynamics, mSends, mFX, mScene, mLockedList, mSendsList;
    const char* mChannelLabel;
};
} // namespace EastSetupOptionsDetail

using namespace EastSetupOptionsDetail;

namespace EastSetupOptionsDetail
{
// Declared ahead of its body because SetSoftRotaryBlockTypes uses it before the table it searches
// is defined.
const sKind* KindOf(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom);
}

// Switches the panel to a pair of block types and shows the controls of that kind. It only touches
// types, colours, title and visibility; list positions, numbers and keys are left to SelectKind
// and Cancel. The child widgets must already exist.
void cEastSetupOptionsWidget::SetSoftRotaryBlockTypes(eSoftRotaryBlockType Top, eSoftRotaryBlockType Bottom)
{
    mTopBlockType = Top;
    mBottomBlockType = Bottom;
    const EastSetupOptionsDetail::sKind* kind = KindOf(Top, Bottom);
    // A pair without a table entry, such as None with None, still becomes the current pair, but
    // its colours go to 0 and the title and visible controls stay as the previous kind left them.
    if (!kind)
    {
        mTopRotaryColours.fill(0);
        mBottomRotaryColours.fill(0);
        return;
    }
    mMainPanel->SetTitle(Tr(kind->mTitle), UBYTE(Cut(36)), Qt::Horizontal, Qt::AlignCenter);
    mFollowSelButton->setVisible(kind->mFollowSel);
    mFollowMixButton->setVisible(kind->mFollowMix);
    mChannelLockedButton->setVisible(kind->mLocked);
    // The four panels on the right share one rectangle, so each table row has exactly one of these
    // flags set; two at once would cover each other.
    mDynamicsPanel->setVisible(kind->mDynamics);
    mSendsPanel->setVisible(kind->mSends);
    mFXPanel->setVisible(kind->mFX);
    mScenePanel->setVisible(kind->mScene);
    mLockedList->setVisible(kind->mLockedList);
    mSendsLockedList->setVisible(kind->mSendsList);
    // One pointer governs the label, the number picker and the name display together, so a kind
    // has all three or none. The FX picker sits over the same area and is shown by kinds whose
    // label is null.
    const bool channel = kind->mChannelLabel != nullptr;
    mChannelLabel->setVisible(channel);
    mChannelLabel->SetText(channel ? Tr(kind->mChannelLabel) : QString());
    mChannelNumberPicker->setVisible(channel);
    mChannelNameDisplay->setVisible(channel);
    mFXLabel->setVisible(kind->mFX);
    mFXUnitPicker->setVisible(kind->mFX);
    for (int i = 0; i < 3; ++i)
    {
        mTopRotaryColours[size_t(i)] = kind->mTopColours[i];
        mBottomRotaryColours[size_t(i)] = kind->mBottomColours[i];
    }
}

// clang-format off
namespace EastSetupOptionsDetail
{
// One row per page kind, in the field order of sKind. A new kind needs a row here, an Is function
// and a Selected function. Titles and labels without QT_TRANSLATE_NOOP repeat a string that an
// earlier row already marks for translation. The two gate kinds hide both lists and say "Input
// Channel": SelectKind puts the hidden locked list on index 0, which is eChannelStripInput, so the
// picker chooses among inputs.
const sKind cKinds[] = {
    {eSoftRotaryBlockGate1, eSoftRotaryBlockComp1, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed Gate and Compressor Setup"),
     {6, 3, 1}, {6, 2, 1}, true, false, true, true, false, false, false, false, false, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Input Channel")},
    {eSoftRotaryBlockGate1, eSoftRotaryBlockGate2, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed Gate Setup"),
     {6, 3, 1}, {6, 5, 2}, true, false, true, true, false, false, false, false, false, "Input Channel"},
    {eSoftRotaryBlockComp1, eSoftRotaryBlockComp2, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed Compressor Setup"),
     {6, 2, 1}, {6, 5, 3}, true, false, true, true, false, false, false, true, false, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Channel")},
    {eSoftRotaryBlockSendLevels, eSoftRotaryBlockSendLevels, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed Send Levels Setup"),
     {6, 3, 1}, {4, 5, 2}, true, true, true, false, true, false, false, false, true, "Channel"},
    {eSoftRotaryBlockFX1, eSoftRotaryBlockFX2, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed FX Setup"),
     {6, 3, 1}, {4, 5, 2}, false, false, false, false, false, true, false, false, false, nullptr},
    {eSoftRotaryBlockScene, eSoftRotaryBlockScene, QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Detailed Scene Setup"),
     {6, 3, 1}, {6, 3, 1}, false, false, false, false, false, false, true, false, false, nullptr},
};
// clang-format on

const sKind* KindOf(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom)
{
    // Both types must match, and the first match wins, so a pair should appear once. The returned
    // pointer goes into the static table and stays valid for the whole run.
    for (const sKind& kind : cKinds)
        if (kind.mTop == top && kind.mBottom == bottom)
            return &kind;
    return nullptr;
}
} // namespace EastSetupOptionsDetail

// ---- kinds

bool cEastSetupOptionsWidget::IsNone(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom)
{
    // Both halves have to be None; a page with just one empty block does not count as none.
    return top == eSoftRotaryBlockNone && bottom == eSoftRotaryBlockNone;
}
bool cEastSetupOptionsWidget::IsGateAndComp(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom)
{
    return top == eSoftRotaryBlockGate1 && bottom == eSoftRotaryBlockComp1;
}
bool cEastSetupOptionsWidget::IsGate(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom)
{
    return top == eSoftRotaryBlockGate1 && bottom == eSoftRotaryBlockGate2;
}
bool cEastSetupOptionsWidget::IsComp(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom)
{
    return top == eSoftRotaryBlockComp1 && bottom == eSoftRotaryBlockComp2;
}
bool cEastSetupOptionsWidget::IsSends(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom)
{
    return top == eSoftRotaryBlockSendLevels && bottom == eSoftRotaryBlockSendLevels;
}
bool cEastSetupOptionsWidget::IsFX(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom)
{
    return top == eSoftRotaryBlockFX1 && bottom == eSoftRotaryBlockFX2;
}
bool cEastSetupOptionsWidget::IsScene(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom)
{
    return top == eSoftRotaryBlockScene && bottom == eSoftRotaryBlockScene;
}
// Generates the page overload of each test. It reads the types of both blocks and calls the
// two-argument function of the same name, which overload resolution picks by the argument count,
// so the pairs are written down in one place only.
#define VANTOR_EAST_PAGE_KIND(name)                                                                                    \
    bool cEastSetupOptionsWidget::name(const sEastSoftPage& page)                                                      \
    {                                                                                                                  \
        return name(EastBlock::TypeOf(page.mTop), EastBlock::TypeOf(page.mBottom));                                    \
    }
VANTOR_EAST_PAGE_KIND(IsNone)
VANTOR_EAST_PAGE_KIND(IsGateAndComp)
VANTOR_EAST_PAGE_KIND(IsGate)
VANTOR_EAST_PAGE_KIND(IsComp)
VANTOR_EAST_PAGE_KIND(IsSends)
VANTOR_EAST_PAGE_KIND(IsFX)
VANTOR_EAST_PAGE_KIND(IsScene)
#undef VANTOR_EAST_PAGE_KIND

eChannelStripType cEastSetupOptionsWidget::LockedListType(int index)
{
    // An index outside the list, such as the -1 of an empty selection, gives eChannelStripNone,
    // which the slots take as the sign to log and stop.
    return index >= 0 && index < cLockedListItems ? cLockedMapping[index] : eChannelStripNone;
}
eChannelStripType cEastSetupOptionsWidget::SendsListType(int index)
{
    return index >= 0 && index < cSendsListItems ? cSendsMapping[index] : eChannelStripNone;
}
// The reverse of LockedListType, except that a type the list lacks gives 0. An FX return, for
// example, lands on Input, so a round trip through the index can change the type; Cancel therefore
// keeps the original key separately.
int cEastSetupOptionsWidget::LockedListIndex(eChannelStripType type)
{
    for (int i = 0; i < cLockedListItems; ++i)
        if (cLockedMapping[i] == type)
            return i;
    return 0;
}
// Also falls back to 0 for a type not in the table. With the present order a mono aux is found at
// 5 and a stereo aux at 6.
int cEastSetupOptionsWidget::SendsListIndex(eChannelStripType type)
{
    for (int i = 0; i < cSendsListItems; ++i)
        if (cSendsMapping[i] == type)
            return i;
    return 0;
}

// The rotary must be 0 to 2, as the index is used without a check. The colours are 0 while the
// current pair has no table entry.
int cEastSetupOptionsWidget::GetRotaryColour(bool top, int rotary) const
{
    return (top ? mTopRotaryColours : mBottomRotaryColours)[size_t(rotary)];
}

// Gives null for a value outside the three behaviours, which can happen because
// SelectBehaviourButton casts a plain int to the enum; that function then leaves the selection
// alone.
cSwitchWidget* cEastSetupOptionsWidget::GetBehaviourButton(eSoftRotaryBlockBehaviour behaviour) const
{
    switch (behaviour)
    {
    case eSoftRotaryChannelLocked:
        return mChannelLockedButton;
    case eSoftRotaryFollowSel:
        return mFollowSelButton;
    case eSoftRotaryFollowMix:
        return mFollowMixButton;
    }
    return nullptr;
}

cTextDisplay* cEastSetupOptionsWidget::GetFXParamNameDisplay(bool top, int index) const
{
    return (top ? mTopFXParamNames : mBottomFXParamNames)[size_t(index)];
}

// ---- construction

cEastSetupOptionsWidget::cEastSetupOptionsWidget(const cTouchScreenServices& services,
                                                 iEastSetupOptionsOwner* SetupForm, QWidget* parent, UBYTE PageIndex)
    : cSquishableWidget(parent, true, false)
    , mServices(services)
    , mPageIndex(PageIndex)
    , mSetupForm(SetupForm)
{
    // The object name carries the zero-based page index, while the driver names below count pages
    // from 1.
    setObjectName(QStringLiteral("EastSetupOptionsWidget-Page%1").arg(PageIndex));
    setFixedSize(Cut(800), Cut(610));
    char suffix[16];
    // Every driver name ends with this suffix, which tells the pages and the touch screen types
    // apart: page index 2 gives "3 " and the type string. The buffer holds 15 characters and
    // longer text is cut. It must be set before CreateDetailedSetupGUI, which builds the names
    // from it.
    std::snprintf(suffix, sizeof(suffix), "%d %s", PageIndex + 1,
                  mSetupForm ? mSetupForm->TouchScreenTypeString() : "");
    mDriverSuffix = QString::fromLatin1(suffix);
    CreateDetailedSetupGUI();
    hide();
}

cEastSetupOptionsWidget::~cEastSetupOptionsWidget()
{
    // The drivers and representers are taken down under the same kind of lock that was held when
    // they were made. This body runs before the base class destroys the child widgets, so the
    // lists and pickers they work on still exist at this point. Entries that were never made are
    // null, and deleting null does nothing.
    cSyscallPollLocker lock;
    delete mLockedListDriver.data();
    delete mSendsLockedListDriver.data();
    delete mChannelNumberRepresenter;
    delete mFXUnitRepresenter;
    for (int row = 0; row < cSendRows; ++row)
    {
        delete mSendsListDrivers[size_t(row)].data();
        delete mSendsRepresenters[size_t(row)];
    }
}

// Makes one channel type list, with the sends flag choosing the table it is filled from. The owner
// supplies the popup parent and widget; without an owner this widget serves as the popup widget.
// The caller connects the change signal afterwards, so setting index 0 here does not reach a slot
// before the matching picker has been built.
cListSelectionWidget* cEastSetupOptionsWidget::MakeList(QWidget* parent, const QString& name, bool sends)
{
    const cTouchScreenFontManager* fonts = mServices.GetStyles().TouchScreenFonts();
    auto* list = new cListSelectionWidget(parent);
    list->setObjectName(name);
    // No font, pure red.
    static const sFontStyle cRed;
    list->Init(mSetupForm ? mSetupForm->ListPopupParent() : nullptr, mSetupForm ? mSetupForm->ListPopupWidget() : this,
               fonts->Style(cTouchScreenFontManager::STYLE_LIST_SELECTED),
               fonts->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL),
               fonts->Style(cTouchScreenFontManager::STYLE_LIST_TOUCHED),
               fonts->Style(cTouchScreenFontManager::STYLE_LIST_INACTIVE), cRed);
    const int count = sends ? cSendsListItems : cLockedListItems;
    // Items go in by table order, which is what lets a list index be used directly as a table
    // index.
    for (int i = 0; i < count; ++i)
        list->AddItemLater(
            cProjectUIUtility::GetChannelTypeFullName(sends ? cSendsMapping[i] : cLockedMapping[i], true), true);
    list->UpdateList();
    list->SetCurrentIndex(0);
    return list;
}

// Ties a list to the external controllers by index. Without a controller manager there is no
// driver and the result is null; the list still works by touch, since its slot is connected to the
// list itself.
cListboxControlDriverWrapper* cEastSetupOptionsWidget::MakeListDriver(cListSelectionWidget* list,
                                                                      const QByteArray& name)
{
    cExternalControllerManager* controller = mServices.GetControllers();
    if (!controller)
        return nullptr;
    cSyscallPollLocker lock;
    return new cListboxControlDriverWrapper(list->GetUserControl(), name.constData(), controller,
                                            cListboxControlDriverWrapper::INDEX_DRIVER);
}

// Makes the object that steps a picker through a set of values and reports the chosen one as a
// number. Channel pickers begin with the input channels and get another set whenever their type
// list changes. The result is null when there is no data set, so callers test it before connecting
// or setting a value.
cUserControlDataRepresenter* cEastSetupOptionsWidget::MakeRepresenter(cValueWidget* picker, const QByteArray& name,
                                                                      bool fx)
{
    cExternalControllerManager* controller = mServices.GetControllers();
    const sRepresentedData* set =
        fx ? cProjectUIUtility::GetFXUnitRepresentedData() : cProjectUIUtility::GetRepresentedData(eChannelStripInput);
    if (!set)
        return nullptr;
    cSyscallPollLocker lock;
    return new cUserControlDataRepresenter(picker, name.constData(), set, controller, cUserControl::DELTA, false,
                                           nullptr);
}

// Builds the tree from the outside in: the main panel, then the insets, then their contents, since
// each Create function uses panels made here as parents. The title stays empty until a page kind
// is set.
void cEastSetupOptionsWidget::CreateDetailedSetupGUI()
{
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("MainPanel"));
    mMainPanel->setFixedSize(Cut(800), Cut(610));
    mMainPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mMainPanel->SetTitle(QString(), UBYTE(Cut(36)), Qt::Horizontal, Qt::AlignCenter);

    mBackButton = new cSwitchWidget(mMainPanel);
    mBackButton->setObjectName(QStringLiteral("BackButton"));
    mBackButton->setGeometry(Scaled(690, 3, 100, 30));
    SetSwitchWidgetStyleAndFonts(mBackButton, QStringLiteral("MOMENTARY_BLUE"));
    mBackButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Back", "Button label"));
    connect(mBackButton, &cSwitchWidget::Released, this, &cEastSetupOptionsWidget::Back);

    const QColor rule(35, 31, 32);
    (new cColouredWidget(mMainPanel, rule))->setGeometry(Scaled(10, 50, 780, 1));
    (new cColouredWidget(mMainPanel, rule))->setGeometry(Scaled(266, 60, 1, 540));
    mBehaviourPanel = Inset(mMainPanel, "BehaviourPanel", Scaled(10, 60, 240, 540));
    // These four insets take the same place to the right of the dividing line.
    // SetSoftRotaryBlockTypes decides which of them is seen.
    mDynamicsPanel = Inset(mMainPanel, "DynamicsPanel", Scaled(280, 60, 510, 540));
    mSendsPanel = Inset(mMainPanel, "SendsPanel", Scaled(280, 60, 510, 540));
    mFXPanel = Inset(mMainPanel, "FXPanel", Scaled(280, 60, 510, 540));
    mScenePanel = Inset(mMainPanel, "ScenePanel", Scaled(280, 60, 510, 540));
    CreateBehaviourControls();
    CreateSendRows();
    CreateFXTexts();
}

// Fills the left side: three behaviour buttons, and below them the panel for the locked target.
// That panel holds two type lists and two pickers in overlapping places, because a kind shows at
// most one list and one picker.
void cEastSetupOptionsWidget::CreateBehaviourControls()
{
    const auto button = [this](const char* name, const char* label, int y) {
        auto* made = new cSwitchWidget(mBehaviourPanel);
        made->setObjectName(QString::fromLatin1(name));
        made->setGeometry(Scaled(45, y, 150, 30));
        SetSwitchWidgetStyleAndFonts(made, QStringLiteral("LATCHING_GREY_GREEN"));
        made->SetLabelText(Tr(label));
        return made;
    };
    mFollowSelButton = button("FollowSelButton", QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Follow Sel"), 45);
    mFollowMixButton = button("FollowMixButton", QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Follow Mix"), 95);
    mChannelLockedButton =
        button("ChannelLockedButton", QT_TRANSLATE_NOOP("cEastSetupOptionsWidget", "Channel Locked"), 145);
    mBehaviourGroup = new cRadioButtonContainer(this);
    // SetBehaviour casts the number signalled by the group straight to eSoftRotaryBlockBehaviour.
    // The order in which the buttons are added has to agree with the enum, or a press would select
    // a different behaviour from the one on its label.
    mBehaviourGroup->AddButton(mChannelLockedButton);
    mBehaviourGroup->AddButton(mFollowSelButton);
    mBehaviourGroup->AddButton(mFollowMixButton);
    connect(mBehaviourGroup, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cEastSetupOptionsWidget::SetBehaviour);

    const sFontStyle& label = mServices.GetStyles().Fonts()->mWhite10;
    mLockedChannelPanel = Inset(mBehaviourPanel, "LockedChannelPanel", Scaled(15, 195, 210, 150));
    // The locked list and the sends list both sit at the top of this panel and both feed the one
    // channel number picker. ChannelLockedChannelNumberChanged uses the page kind to tell which
    // list counts.
    mLockedList = MakeList(mLockedChannelPanel, QStringLiteral("ChannelLockedList"), false);
    mLockedList->setGeometry(Scaled(30, 10, 150, 31));
    mLockedListDriver =
        MakeListDriver(mLockedList, "East Setup Channel Locked List Driver " + mDriverSuffix.toLatin1());
    connect(mLockedList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cEastSetupOptionsWidget::ChannelLockedListChanged);
    mSendsLockedList = MakeList(mLockedChannelPanel, QStringLiteral("SendsChannelLockedList"), true);
    mSendsLockedList->setGeometry(Scaled(15, 10, 180, 31));
    mSendsLockedListDriver =
        MakeListDriver(mSendsLockedList, "East Setup Sends Channel Locked List Driver " + mDriverSuffix.toLatin1());
    connect(mSendsLockedList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cEastSetupOptionsWidget::SendsChannelLockedListChanged);
    mChannelLabel = Text(mLockedChannelPanel, QString(), label, Scaled(30, 50, 150, 22));
    mChannelLabel->setObjectName(QStringLiteral("ChannelLabel"));
    mChannelNumberPicker =
        new cValueWidget(label, QSize(Cut(76), Cut(45)), cValueWidgetBase::PLAIN_BOX, mLockedChannelPanel);
    mChannelNumberPicker->setObjectName(QStringLiteral("ChannelNumberPicker"));
    mChannelNumberPicker->setGeometry(Scaled(67, 75, 76, 45));
    mChannelNumberRepresenter = MakeRepresenter(
        mChannelNumberPicker, "East Setup Channel Locked DataRep Driver " + mDriverSuffix.toLatin1(), false);
    if (mChannelNumberRepresenter)
        connect(mChannelNumberRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
                &cEastSetupOptionsWidget::ChannelLockedChannelNumberChanged);
    mFXLabel = Text(mLockedChannelPanel, QStringLiteral("FX"), label, Scaled(30, 25, 150, 22));
    mFXUnitPicker = new cValueWidget(label, QSize(Cut(76), Cut(45)), cValueWidgetBase::PLAIN_BOX, mLockedChannelPanel);
    mFXUnitPicker->setObjectName(QStringLiteral("FXUnitPicker"));
    mFXUnitPicker->setGeometry(Scaled(67, 50, 76, 45));
    mFXUnitRepresenter =
        MakeRepresenter(mFXUnitPicker, "East Setup Channel Locked FX Unit Driver " + mDriverSuffix.toLatin1(), true);
    if (mFXUnitRepresenter)
        connect(mFXUnitRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
                &cEastSetupOptionsWidget::ChannelLockedFXChanged);
    mChannelNameDisplay = Text(mLockedChannelPanel, QString(), label, Scaled(30, 125, 150, 22));
    mChannelNameDisplay->setObjectName(QStringLiteral("ChannelNameDisplay"));
}

// Builds six rows, each with a type list, a number picker and a name. Rows 0 to 2 are the sends of
// the top block, 3 to 5 those of the bottom block, and every mSends array uses that numbering.
void cEastSetupOptionsWidget::CreateSendRows()
{
    const sFontStyle& label = mServices.GetStyles().Fonts()->mWhite10;
    auto* container = new QWidget(mSendsPanel);
    container->setObjectName(QStringLiteral("SendRows"));
    container->setStyleSheet(QStringLiteral("background-color: transparent"));
    const int width = Cut(470);
    // Centred in the panel: at design size 510 less 470 leaves 20 on either side.
    container->setGeometry((mSendsPanel->width() - width) / 2, 0, width, Cut(506));
    Text(container, Tr("Channel Type"), label, Scaled(48, 8, 120, 20));
    Text(container, Tr("Channel Type"), label, Scaled(48, 279, 120, 20));
    Text(container, Tr("Channel Number"), label, Scaled(195, 8, 130, 20));
    Text(container, Tr("Channel Number"), label, Scaled(195, 279, 130, 20));
    using tListSlot = void (cEastSetupOptionsWidget::*)(int);
    using tNumberSlot = void (cEastSetupOptionsWidget::*)(UWORD);
    // The signals carry no row, so each row has its own pair of slots. Both tables must follow the
    // row numbering, three top entries and then three bottom ones, or a change would be stored for
    // another send.
    const tListSlot listSlots[cSendRows] = {&cEastSetupOptionsWidget::SendsTop1ChannelListChanged,
                                            &cEastSetupOptionsWidget::SendsTop2ChannelListChanged,
                                            &cEastSetupOptionsWidget::SendsTop3ChannelListChanged,
                                            &cEastSetupOptionsWidget::SendsBottom1ChannelListChanged,
                                            &cEastSetupOptionsWidget::SendsBottom2ChannelListChanged,
                                            &cEastSetupOptionsWidget::SendsBottom3ChannelListChanged};
    const tNumberSlot numberSlots[cSendRows] = {&cEastSetupOptionsWidget::SendsTop1ChannelChannelNumberChanged,
                                                &cEastSetupOptionsWidget::SendsTop2ChannelChannelNumberChanged,
                                                &cEastSetupOptionsWidget::SendsTop3ChannelChannelNumberChanged,
                                                &cEastSetupOptionsWidget::SendsBottom1ChannelChannelNumberChanged,
                                                &cEastSetupOptionsWidget::SendsBottom2ChannelChannelNumberChanged,
                                                &cEastSetupOptionsWidget::SendsBottom3ChannelChannelNumberChanged};
    for (int row = 0; row < cSendRows; ++row)
    {
        const bool top = row < 3;
        auto* line = new QWidget(container);
        // Rows are 75 apart, and the bottom three move down another 45 to make room for the second
        // line of headings at 279. Row 0 lies at 34, row 2 at 184, row 3 at 304 and row 5 at 454,
        // which ends at 499 within the height of 506.
        line->setGeometry(0, Cut(34 + 75 * row + (top ? 0 : 45)), width, Cut(45));
        auto* layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        cListSelectionWidget* list = MakeList(line, QStringLiteral("SendsChannelListList%1").arg(row), true);
        list->setFixedSize(Cut(170), Cut(35));
        char name[96];
        // Names count from 1 within each block, so row 4 becomes "Bottom 2". The list driver and
        // the number driver of a row differ only in their middle words, which keeps all names
        // distinct.
        std::snprintf(name, sizeof(name), "East Setup Sends %s %d Channel List Driver %s", top ? "Top" : "Bottom",
                      row % 3 + 1, mDriverSuffix.toLatin1().constData());
        mSendsListDrivers[size_t(row)] = MakeListDriver(list, name);
        connect(list, &cListSelectionWidget::CurrentIndexChanged, this, listSlots[row]);
        auto* picker = new cValueWidget(label, QSize(Cut(76), Cut(40)), cValueWidgetBase::PLAIN_BOX, line);
        picker->setFixedSize(Cut(76), Cut(40));
        std::snprintf(name, sizeof(name), "East Setup Sends %s %d Channel DataRep Driver %s", top ? "Top" : "Bottom",
                      row % 3 + 1, mDriverSuffix.toLatin1().constData());
        cUserControlDataRepresenter* representer = MakeRepresenter(picker, name, false);
        // The slot is connected only after the representer has been made with its first data set.
        // A null one is stored as well, so later code tests the array entry before use.
        if (representer)
            connect(representer, &cUserControlDataRepresenter::SelectedDataChanged, this, numberSlots[row]);
        auto* display = new cTextDisplay(QString(), label, line);
        display->setFixedSize(Cut(120), Cut(22));
        display->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        layout->addWidget(list);
        layout->addWidget(picker);
        layout->addWidget(display);
        mSendsLists[size_t(row)] = list;
        mSendsPickers[size_t(row)] = picker;
        mSendsRepresenters[size_t(row)] = representer;
        mSendsNames[size_t(row)] = display;
    }
}

// Creates the texts of the FX page empty: a heading, a unit name and three parameter names for
// each block. ShowFXTexts fills them once a unit is chosen.
void cEastSetupOptionsWidget::CreateFXTexts()
{
    const sFontStyle& paramStyle = mServices.GetStyles().Fonts()->mWhite13;
    const sFontStyle& heading = mServices.GetStyles().ProjectFonts()->mStyles[cHeadingStyle];
    const sFontStyle& unit = mServices.GetStyles().ProjectFonts()->mStyles[cUnitNameStyle];
    mTopFXHeading = Text(mFXPanel, QString(), heading, Scaled(23, 10, 95, 26));
    mTopFXUnitName = Text(mFXPanel, QString(), unit, Scaled(23, 36, 100, 20));
    mBottomFXHeading = Text(mFXPanel, QString(), heading, Scaled(23, 280, 95, 26));
    mBottomFXUnitName = Text(mFXPanel, QString(), unit, Scaled(23, 306, 100, 20));
    const int topY[3] = {80, 145, 210};
    const int bottomY[3] = {350, 415, 480};
    for (int i = 0; i < 3; ++i)
    {
        // Made with an empty rectangle, then sized and moved separately, so position and size are
        // each cut to whole pixels on their own.
        mTopFXParamNames[size_t(i)] = Text(mFXPanel, QString(), paramStyle, QRect());
        mTopFXParamNames[size_t(i)]->setFixedSize(Cut(200), Cut(20));
        mTopFXParamNames[size_t(i)]->move(Cut(50), Cut(topY[i]));
        mBottomFXParamNames[size_t(i)] = Text(mFXPanel, QString(), paramStyle, QRect());
        mBottomFXParamNames[size_t(i)]->setFixedSize(Cut(200), Cut(20));
        mBottomFXParamNames[size_t(i)]->move(Cut(50), Cut(bottomY[i]));
    }
}

// ---- operations

void cEastSetupOptionsWidget::DisconnectControls()
{
    mChannelNumberPicker->PublicRequestDisconnection();
    mFXUnitPicker->PublicRequestDisconnection();
    for (cValueWidget* picker : mSendsPickers)
        picker->PublicRequestDisconnection();
}

// Closes the panel without applying or dropping anything; the settings stay in the members. The
// pickers are released first, then the owner refreshes its Apply and Cancel state and the dirty
// mark of this page.
void cEastSetupOptionsWidget::Back()
{
    DisconnectControls();
    if (mSetupForm)
    {
        mSetupForm->SetApplyCancelState();
        mSetupForm->UpdateOptionsDirty(mPageIndex);
    }
    hide();
}

// Stores the behaviour and shows the locked-target panel only when it matters. A value other than
// the three known ones is stored but leaves the panel as it is.
void cEastSetupOptionsWidget::SetSoftRotaryBlockBehaviour(eSoftRotaryBlockBehaviour Behaviour)
{
    mBehaviour = Behaviour;
    if (Behaviour == eSoftRotaryChannelLocked)
        mLockedChannelPanel->show();
    else if (Behaviour == eSoftRotaryFollowSel || Behaviour == eSoftRotaryFollowMix)
        mLockedChannelPanel->hide();
}

void cEastSetupOptionsWidget::SetBehaviour(UBYTE Behaviour)
{
    // Numbers above the last behaviour are dropped before the cast, so mBehaviour keeps its former
    // value.
    if (Behaviour > eSoftRotaryFollowMix)
        return;
    SetSoftRotaryBlockBehaviour(eSoftRotaryBlockBehaviour(Behaviour));
}

// Goes through the button group instead of setting mBehaviour directly, so that the lit button and
// the stored behaviour agree; the group's signal leads to SetBehaviour.
void cEastSetupOptionsWidget::SelectBehaviourButton(int behaviour)
{
    if (cSwitchWidget* button = GetBehaviourButton(eSoftRotaryBlockBehaviour(behaviour)))
        mBehaviourGroup->SetSelectedButton(button);
}

// Changes to another page kind and puts its controls on defaults. Choosing the kind already shown
// returns at once, which keeps settings the user has made. While it runs, mUpdatingControls makes
// the dirty test answer false, so half-set values are not reported as a change.
void cEastSetupOptionsWidget::SelectKind(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom)
{
    if (mTopBlockType == top && mBottomBlockType == bottom)
        return;
    mUpdatingControls = true;
    // Has to come before the controls are set, because their slots read the block types to decide
    // which list counts and whether the FX texts need filling.
    SetSoftRotaryBlockTypes(top, bottom);
    const bool fx = IsFX(top, bottom);
    // FX kinds hide all three behaviour buttons, yet Channel Locked is selected for them: that
    // shows the panel with the FX picker and makes CalculateNewSoftPage take the chosen unit. With
    // a follow behaviour the unit would come from the base page instead.
    SelectBehaviourButton(fx ? eSoftRotaryChannelLocked : eSoftRotaryFollowSel);
    if (IsSends(top, bottom))
    {
        mSendsLockedList->SetCurrentIndex(0);
        if (mFXUnitRepresenter)
            mFXUnitRepresenter->SetSelectedData(0);
        for (int i = 0; i < 3; ++i)
        {
            // The type goes in before the number, because a type change hands the representer a
            // new data set and resets the number. The defaults are mono auxes 0, 1 and 2 for the
            // top block and stereo auxes 0, 1 and 2 for the bottom block, counted from zero.
            mSendsLists[size_t(i)]->SetCurrentIndex(SendsListIndex(eChannelStripMonoAux));
            if (mSendsRepresenters[size_t(i)])
                mSendsRepresenters[size_t(i)]->SetSelectedData(UWORD(i));
            mSendsLists[size_t(3 + i)]->SetCurrentIndex(SendsListIndex(eChannelStripStereoAux));
            if (mSendsRepresenters[size_t(3 + i)])
                mSendsRepresenters[size_t(3 + i)]->SetSelectedData(UWORD(i));
        }
    }
    else if (!IsScene(top, bottom))
    {
        mLockedList->SetCurrentIndex(0);
        if (mFXUnitRepresenter)
            mFXUnitRepresenter->SetSelectedData(0);
    }
    mUpdatingControls = false;
}

void cEastSetupOptionsWidget::NoneSelected()
{
    // No defaults are set here: with both types None the kind has no table entry, so only the
    // types and colours change.
    if (!IsNone(mTopBlockType, mBottomBlockType))
        SetSoftRotaryBlockTypes(eSoftRotaryBlockNone, eSoftRotaryBlockNone);
}
void cEastSetupOptionsWidget::GateAndCompSelected()
{
    SelectKind(eSoftRotaryBlockGate1, eSoftRotaryBlockComp1);
}
void cEastSetupOptionsWidget::GateSelected()
{
    SelectKind(eSoftRotaryBlockGate1, eSoftRotaryBlockGate2);
}
void cEastSetupOptionsWidget::CompSelected()
{
    SelectKind(eSoftRotaryBlockComp1, eSoftRotaryBlockComp2);
}
void cEastSetupOptionsWidget::SendsSelected()
{
    SelectKind(eSoftRotaryBlockSendLevels, eSoftRotaryBlockSendLevels);
}
void cEastSetupOptionsWidget::FXSelected()
{
    SelectKind(eSoftRotaryBlockFX1, eSoftRotaryBlockFX2);
}
void cEastSetupOptionsWidget::SceneSelected()
{
    SelectKind(eSoftRotaryBlockScene, eSoftRotaryBlockScene);
}

// ---- locked channel, FX unit, sends

void cEastSetupOptionsWidget::ChannelLockedListChanged(int ListIndex)
{
    const eChannelStripType type = LockedListType(ListIndex);
    if (type == eChannelStripNone)
    {
        KV_ERR("Unhandled ListIndex: %d", ListIndex);
        return;
    }
    if (mChannelNumberRepresenter)
        mChannelNumberRepresenter->SetDataSet(cProjectUIUtility::GetRepresentedData(type), 0);
}

// Works like ChannelLockedListChanged on the same number picker, but reads the index through the
// sends table. Using the other table would take index 3 for a mono aux instead of a mono FX send.
void cEastSetupOptionsWidget::SendsChannelLockedListChanged(int ListIndex)
{
    const eChannelStripType type = SendsListType(ListIndex);
    if (type == eChannelStripNone)
    {
        KV_ERR("Unhandled ListIndex: %d", ListIndex);
        return;
    }
    if (mChannelNumberRepresenter)
        mChannelNumberRepresenter->SetDataSet(cProjectUIUtility::GetRepresentedData(type), 0);
}

// Each link may be null: the channel model, its manager, and the channel for a key that does not
// exist. In all these cases the text reads "Invalid" and not a stale name.
void cEastSetupOptionsWidget::ShowChannelName(cTextDisplay* display, sChannelStripKey key) const
{
    iUIChannels* channelModel = mServices.GetChannels();
    cChannelManager* channels = channelModel ? channelModel->GetChannelManager() : nullptr;
    const cChannel* channel = channels ? channels->GetChannel(key) : nullptr;
    display->SetText(channel ? channel->GetName() : QString::fromLatin1(cInvalid));
}

void cEastSetupOptionsWidget::ChannelLockedChannelNumberChanged(UWORD ChannelNumber)
{
    // Both lists exist all the time, so the page kind, not visibility, decides which one gives the
    // type. The top type alone is enough, since among the table's kinds only the sends page has
    // send levels on top.
    const bool sends = mTopBlockType == eSoftRotaryBlockSendLevels;
    const int index = sends ? mSendsLockedList->CurrentIndex() : mLockedList->CurrentIndex();
    const eChannelStripType type = sends ? SendsListType(index) : LockedListType(index);
    if (type == eChannelStripNone)
    {
        KV_ERR("Unhandled ChannelLockedList ListIndex: %d", index);
        // The name shows "Invalid" but mChannelLockedKey keeps its last value, as there is no type
        // to build a new key from.
        mChannelNameDisplay->SetText(QString::fromLatin1(cInvalid));
        return;
    }
    mChannelLockedKey = sChannelStripKey(type, UBYTE(ChannelNumber));
    ShowChannelName(mChannelNameDisplay, mChannelLockedKey);
}

void cEastSetupOptionsWidget::ChannelLockedFXChanged(UWORD FXUnit)
{
    // The unit is remembered for every page kind, while the texts are refreshed only for blocks
    // that show FX. SelectKind relies on this when it resets the unit for other kinds.
    mFXUnit = UBYTE(FXUnit);
    if (mTopBlockType == eSoftRotaryBlockFX1)
        ShowFXTexts(true);
    if (mBottomBlockType == eSoftRotaryBlockFX2)
        ShowFXTexts(false);
}

// Writes the heading, unit name and three parameter names of one block. The unit is stored from 0
// and shown from 1, so mFXUnit 0 reads "FX: 1". With no rack, or a number beyond the rack's units,
// the unit name is empty but the heading still shows the number.
void cEastSetupOptionsWidget::ShowFXTexts(bool top)
{
    iUIFXRackSource* source = mServices.GetFXRackSource();
    auto* rack = source ? dynamic_cast<cFXRack*>(source->GetFXRack()) : nullptr;
    const cFXUnit* unit = rack && mFXUnit < cFXRack::cNumberOfUnits ? rack->GetFXUnit(mFXUnit) : nullptr;
    GetFXHeading(top)->SetText(Tr("FX: %1").arg(mFXUnit + 1));
    GetFXUnitName(top)->SetText(unit ? unit->GetProgramName() : QString());
    const eSoftRotaryBlockType type = top ? mTopBlockType : mBottomBlockType;
    for (int i = 0; i < 3; ++i)
        GetFXParamNameDisplay(top, i)->SetText(GetFXParamName(type, UBYTE(i)));
}

QString cEastSetupOptionsWidget::GetFXParamName(eSoftRotaryBlockType SRBT, UBYTE ControlIndex) const
{
    // The FX unit's six soft rotaries are spread over two blocks: FX1 takes 0 to 2 and any other
    // type 3 to 5. ControlIndex 2 is therefore rotary 2 on top and rotary 5 at the bottom.
    const UBYTE rotary = UBYTE(SRBT == eSoftRotaryBlockFX1 ? ControlIndex : ControlIndex + 3);
    iUIFXRackSource* source = mServices.GetFXRackSource();
    auto* rack = source ? dynamic_cast<cFXRack*>(source->GetFXRack()) : nullptr;
    const cFXUnit* unit = rack && mFXUnit < cFXRack::cNumberOfUnits ? rack->GetFXUnit(mFXUnit) : nullptr;
    // A missing unit is treated as an empty rack slot, so the parameter lookup always has a
    // program to work with.
    const eIFXDSPProgType program = unit ? unit->GetIFXDSPProgType() : IFX_EMPTY_RACK_PROG;
    const sIFXCCParameter parameter = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(program, rotary);
    // Such a parameter gets an empty label, which also clears a name left from the previous
    // program.
    if (int(parameter.mType) == 0 || int(parameter.mSubType) == 1)
        return QString();
    return cFXGUIIdentity::GetUIParameterNameAsQString(program, parameter);
}

// Shared handler behind the six list slots, with Row 0 to 5 in the numbering of CreateSendRows. It
// only swaps the data set; the key of the row follows when its number is reported.
void cEastSetupOptionsWidget::SendsChannelListChanged(int Row, int ListIndex)
{
    const eChannelStripType type = SendsListType(ListIndex);
    if (type == eChannelStripNone)
    {
        KV_ERR("Unhandled ListIndex: %d", ListIndex);
        return;
    }
    if (cUserControlDataRepresenter* representer = mSendsRepresenters[size_t(Row)])
        representer->SetDataSet(cProjectUIUtility::GetRepresentedData(type), 0);
}

// Joins the type from the row's list with the reported number to form the row's key, then shows
// that channel's name. If the list index is not valid, the old key stays and the name reads
// "Invalid".
void cEastSetupOptionsWidget::SendsChannelChannelNumberChanged(int Row, UWORD ChannelNumber)
{
    const int index = mSendsLists[size_t(Row)]->CurrentIndex();
    const eChannelStripType type = SendsListType(index);
    if (type == eChannelStripNone)
    {
        KV_ERR("Unhandled SendsChannelList ListIndex: %d", index);
        mSendsNames[size_t(Row)]->SetText(QString::fromLatin1(cInvalid));
        return;
    }
    mSendChannelKeys[size_t(Row)] = sChannelStripKey(type, UBYTE(ChannelNumber));
    ShowChannelName(mSendsNames[size_t(Row)], mSendChannelKeys[size_t(Row)]);
}

// ---- the page

sEastSoftPage cEastSetupOptionsWidget::CalculateNewSoftPage(const sEastSoftPage& Base) const
{
    sEastSoftPage page;
    page.mTop.mRotaryBlockType = mTopBlockType;
    page.mBottom.mRotaryBlockType = mBottomBlockType;
    page.mTop.mFollowMode = mBehaviour;
    page.mBottom.mFollowMode = mBehaviour;
    const auto lockTo = [](sSoftControlBlock& block, sChannelStripKey key) {
        block.mChannelType = key.mType;
        block.mChannelNumber = key.mNumber;
    };
    switch (mBehaviour)
    {
    case eSoftRotaryFollowSel:
    case eSoftRotaryFollowMix:
        // While following, the locked channel and FX unit are not in use and are handed through
        // from Base, separately for each block. A channel picked before switching to Follow Sel
        // thus has no effect on the page.
        lockTo(page.mTop, EastBlock::LockedKeyOf(Base.mTop));
        lockTo(page.mBottom, EastBlock::LockedKeyOf(Base.mBottom));
        page.mTop.mFXUnit = Base.mTop.mFXUnit;
        page.mBottom.mFXUnit = Base.mBottom.mFXUnit;
        break;
    case eSoftRotaryChannelLocked:
        // Being locked means a fixed FX unit on an FX page and a fixed channel elsewhere. The half
        // that does not apply keeps the values from Base, and the half that does is written to
        // both blocks alike.
        if (IsFX(mTopBlockType, mBottomBlockType))
        {
            lockTo(page.mTop, EastBlock::LockedKeyOf(Base.mTop));
            lockTo(page.mBottom, EastBlock::LockedKeyOf(Base.mBottom));
            page.mTop.mFXUnit = mFXUnit;
            page.mBottom.mFXUnit = mFXUnit;
        }
        else
        {
            lockTo(page.mTop, mChannelLockedKey);
            lockTo(page.mBottom, mChannelLockedKey);
            page.mTop.mFXUnit = Base.mTop.mFXUnit;
            page.mBottom.mFXUnit = Base.mBottom.mFXUnit;
        }
        break;
    }
    for (int i = 0; i < 3; ++i)
    {
        // Sends are written for every kind and behaviour, not only on sends pages. On other kinds
        // the keys are normally those Cancel loaded, so they pass through unchanged. Row 4, for
        // example, is index 1 of the bottom block and fills its third channel.
        SetSendKey(page.mTop, i, mSendChannelKeys[size_t(i)]);
        SetSendKey(page.mBottom, i, mSendChannelKeys[size_t(3 + i)]);
    }
    page.mTop.mFurtherValue1 = mTopRotaryColours[0];
    page.mTop.mFurtherValue2 = mTopRotaryColours[1];
    page.mTop.mFurtherValue3 = mTopRotaryColours[2];
    page.mBottom.mFurtherValue1 = mBottomRotaryColours[0];
    page.mBottom.mFurtherValue2 = mBottomRotaryColours[1];
    page.mBottom.mFurtherValue3 = mBottomRotaryColours[2];
    return page;
}

sEastSoftPage cEastSetupOptionsWidget::CalculateNewSoftPage() const
{
    return CalculateNewSoftPage(mLocallyCachedCurrentSoftPage);
}

// Tells whether applying the widget's settings would alter Page. Page serves as the base too, so
// fields that do not matter under the current behaviour compare equal.
bool cEastSetupOptionsWidget::TestForDirtyStatus(const sEastSoftPage& Page) const
{
    // While SelectKind or Cancel is running, the slots fire with a mix of old and new values, and
    // any answer drawn from them would be wrong.
    if (mUpdatingControls)
        return false;
    // Two empty pages, and below two scene pages, count as equal whatever else they hold. The
    // calculated page would still contain the follow mode, colours and send keys left in the
    // widget, none of which matter for these kinds.
    if (IsNone(mTopBlockType, mBottomBlockType) && IsNone(Page))
        return false;
    if (IsScene(mTopBlockType, mBottomBlockType) && IsScene(Page))
        return false;
    const sEastSoftPage made = CalculateNewSoftPage(Page);
    // Between two FX pages only the unit counts, and one block that differs is enough. With unit 2
    // chosen, a page holding 2 and 2 is unchanged, while one holding 2 and 0 is dirty. Moving to
    // or from another kind goes on to the full comparison.
    if (IsFX(mTopBlockType, mBottomBlockType) && IsFX(Page))
        return made.mTop.mFXUnit != Page.mTop.mFXUnit || made.mBottom.mFXUnit != Page.mBottom.mFXUnit;
    return made != Page;
}

bool cEastSetupOptionsWidget::TestForLocalDirtyStatus() const
{
    return TestForDirtyStatus(mLocallyCachedCurrentSoftPage);
}

// Reloads all controls from the cached page, discarding what the user changed. The order matters:
// block types first, then behaviour, then each list before its number, and the stored keys last.
void cEastSetupOptionsWidget::Cancel()
{
    const sEastSoftPage& cached = mLocallyCachedCurrentSoftPage;
    mUpdatingControls = true;
    DisconnectControls();
    SetSoftRotaryBlockTypes(EastBlock::TypeOf(cached.mTop), EastBlock::TypeOf(cached.mBottom));
    const int behaviour = int(cached.mTop.mFollowMode);
    // A follow mode outside the known range leaves the selected button and mBehaviour as they
    // were.
    if (behaviour >= eSoftRotaryChannelLocked && behaviour <= eSoftRotaryFollowMix)
        SelectBehaviourButton(behaviour);
    // The controls have room for one locked channel and one FX unit, so both are read from the top
    // block; CalculateNewSoftPage writes a locked choice to both blocks.
    const sChannelStripKey locked = EastBlock::LockedKeyOf(cached.mTop);
    // Only the list that belongs to the page kind is set, the same choice
    // ChannelLockedChannelNumberChanged makes when it reads the type.
    if (EastBlock::TypeOf(cached.mTop) == eSoftRotaryBlockSendLevels)
        mSendsLockedList->SetCurrentIndex(SendsListIndex(locked.mType));
    else
        mLockedList->SetCurrentIndex(LockedListIndex(locked.mType));
    if (mChannelNumberRepresenter)
        mChannelNumberRepresenter->SetSelectedData(locked.mNumber);
    if (mFXUnitRepresenter)
        mFXUnitRepresenter->SetSelectedData(cached.mTop.mFXUnit);
    for (int row = 0; row < cSendRows; ++row)
    {
        // Rows 0 to 2 come from the top block and 3 to 5 from the bottom one: row 4 reads send 1
        // of the bottom block.
        const sChannelStripKey key = EastBlock::SendKeyOf(row < 3 ? cached.mTop : cached.mBottom, row % 3);
        const bool known =
            key.mType >= eChannelStripInput && key.mType <= eChannelStripFXReturn && key.mType != eChannelStripType(9);
        // For an unknown type both the list and the number go to 0, so that the number of a
        // foreign key is not applied to the first type in the list.
        mSendsLists[size_t(row)]->SetCurrentIndex(known ? SendsListIndex(key.mType) : 0);
        if (mSendsRepresenters[size_t(row)])
            mSendsRepresenters[size_t(row)]->SetSelectedData(known ? key.mNumber : 0);
    }
    // A key of a type the lists lack (an unset one, type 0, above all) is
    // shown as the lists' first entry but kept as it stands: the page is
    // not changed until the user picks another.
    mChannelLockedKey = locked;
    for (int row = 0; row < cSendRows; ++row)
        mSendChannelKeys[size_t(row)] = EastBlock::SendKeyOf(row < 3 ? cached.mTop : cached.mBottom, row % 3);
    mUpdatingControls = false;
}
