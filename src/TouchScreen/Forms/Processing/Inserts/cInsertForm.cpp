/*
 * Lets the user see and change where one insert point, A or B, of the selected channel sends to
 * and returns from: sockets, a rack FX unit or a Skarn dynamics unit. A channel change or model
 * update loads the patching into the selectors and value boxes, whose handlers keep both sides
 * matched and describe what each choice is patched to now. One test then builds a proposal from
 * the controls, compares it with the model and enables Apply and Cancel. The patching changes on
 * Apply or a confirmed Unassign. A complete insert into a unit swaps the socket panels for that
 * unit's controls.
 */
#include "TouchScreen/Forms/Processing/Inserts/cInsertForm.h"

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/SocketStatus/cSocketStatusWidget.h"
#include "ZEMCommon/Discovery/cDiscoveryObjectBase.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/ChannelPatching.h"
#include "ZEMCommon/TouchScreen/UIManagers/FX/UIFXRack.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Dynamics/UIDynamicsRack.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Lists/cSourcesListItem.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

#include <cmath>
#include <string>

namespace InsertFormDetail
{
// Design units to pixels, each side to the nearest whole pixel.
int Rounded(double design)
{
    // Halves go away from zero: at a scaling factor of 1.5 a design x of 145 is 217.5 and becomes
    // 218.
    return int(std::lround(design * cScreenScaling::GetScalingFactor()));
}

// Position and size are rounded separately, so a right edge can land a pixel away from the rounded
// design edge. At a factor of 1.25 an x of 10 and a width of 130 become 13 and 163, an edge at
// 176, while the design edge of 140 would give 175.
QRect Rounded(QRect design)
{
    return QRect(Rounded(design.x()), Rounded(design.y()), Rounded(design.width()), Rounded(design.height()));
}

// The FX unit behind a point's owner; null without the rack or for other owners.
template<typename tPoint>
cFXUnit* FXUnitOf(const cTouchScreenServices& services, const tPoint* point)
{
    iUIFXRackSource* source = services.GetFXRackSource();
    iUIFXRack* rack = source ? source->GetFXRack() : nullptr;
    // The parent type is tested before the parent is handed on, so the rack is asked about parents
    // of FX points and nothing else.
    if (!rack || !point || point->GetParentType() != AUDIO_POINT_PARENT_FX_UNIT)
        return nullptr;
    return rack->FXUnitOf(point->GetParent());
}

// Touch-screen styles of the five font groups.
constexpr int cLabelStyle = 1;
constexpr int cValueStyle = 32;
constexpr int cDescriptionStyle = 31;
constexpr int cWarningStyle = cTouchScreenFontManager::STYLE_HIGHLIGHT_TEXT;
constexpr int cBypassStyle = cTouchScreenFontManager::STYLE_HIGHLIGHT_TEXT;
constexpr int cAlignRightCentred = 134;
constexpr eUserPermissions cPatchbayPermission = eUserPermissions(31);

const sFontStyle& Style(const iUIStyles& styles, int entry)
{
    using namespace InsertFormDetail;
    return styles.TouchScreenFonts()->Style(entry);
}

// The translation context is written out because these are free functions outside the class. Qt
// looks a text up by context and source text together, so changing either one loses the
// translation and shows the source text instead.
QString Tr(const char* text)
{
    using namespace InsertFormDetail;
    return QCoreApplication::translate("cInsertForm", text);
}

// Looks the text up in the context shared by common words. The comment is part of the key, so it
// has to match the one in the translation exactly.
QString CommonTr(const char* text, const char* comment)
{
    using namespace InsertFormDetail;
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

// Socket locations of the selections 1..10.
constexpr int cLocationOfSelection[] = {-1, 0, 1, 2, 3, 4, 5, 6, 8, 9, 10};
// Stands for "no socket location". Sockets() rejects locations from NUMBER_OF_SOCKET_LOCATIONS
// upwards, so this value must not drop below that count.
constexpr int cNoLocation = 13;

// The order in which the send-left and return lists show their selections. A list index is
// therefore not a selection: index 1 holds selection 12, and selection 1 sits at index 3. Convert
// with SelectionOf() and SetSelection(), never by using the index directly. The length, 13, is
// passed by hand where the lists are made.
constexpr int cSendLeftOrder[] = {0, 12, 11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// The right side lists the ten socket selections alone, since unassigned and the two unit kinds
// are chosen on the left for both sides. Here selection 1 is at index 0.
constexpr int cSendRightOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// A plain range test, which needs the socket selections to stay consecutive in the enumeration.
// The same range bounds the lookups in cLocationOfSelection.
bool IsSocketSelection(int selection)
{
    using namespace InsertFormDetail;
    return selection >= eSourceSurfaceSockets && selection <= eSourceTarvexIOPort3;
}

// Values 0, 1, .. or 0, 2, .. shown from 1 or as pairs.
struct sValueSet
{
    std::vector<UWORD> mValues;
    std::vector<QString> mTexts;
    sRepresentedData mData;
};

// Gives the host prefix that goes in front of the channel selector's name. Without a discovery or
// a surface the prefix is empty and the selector name stands alone.
std::string SurfacePrefix(const iUIStyles& styles)
{
    using namespace InsertFormDetail;
    const cSurfaceDiscovery* discovery = styles.SurfaceDiscoveryIfMade();
    const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    return surface ? std::string(surface->GetHostPrefix()) : std::string();
}

// The rectangle is in design units, because the whole widget tree is scaled in one pass at a later
// point of CreateUI(). A rectangle that has already been through Rounded() would be scaled twice
// here.
cTextDisplay* Text(const iUIStyles& styles, QWidget* parent, const char* name, QRect rect, const QString& text,
                   int style, QFlags<Qt::AlignmentFlag> alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* display = new cTextDisplay(text, Style(styles, style), parent);
    display->setObjectName(QString::fromLatin1(name));
    display->setGeometry(rect);
    display->SetAlignment(alignment);
    return display;
}
} // namespace InsertFormDetail

// The page is usable without some of its partners: a null point manager, socket manager or set of
// unit forms is tolerated, and the code that needs one tests for it. Without unit forms no FX or
// dynamics controls are built.
cInsertForm::cInsertForm(const cTouchScreenServices& services, QWidget* parent, cChannel::eInsertPoint point,
                         iInsertUnitForms* forms)
    : cFormBase(parent)
    , mServices(services)
    , mInsertLetter(point == cChannel::INSERT_POINT_A ? QStringLiteral("A") : QStringLiteral("B"))
    , mInsertPoint(point)
    , mUnitForms(forms)
{
    // Both managers are fetched before CreateUI(), which already asks the socket manager for the
    // first socket lists.
    const iUISendReceivePoints* points = mServices.GetSendReceivePoints();
    mPointManager = points ? points->GetAudioSendReceivePointManager() : nullptr;
    const iUISockets* sockets = mServices.GetSockets();
    mSocketManager = sockets && sockets->GetSocketModel() ? sockets->GetSocketModel()->GetSocketManager() : nullptr;
    setObjectName(QStringLiteral("cInsertForm - %1 - %2")
                      .arg(mInsertLetter, parent ? parent->objectName() : QStringLiteral("NULL")));
    // The order is fixed: SetChannelAndInitState() connects to widgets and drivers made by
    // CreateUI(), and the help key depends on the units found while the first channel is loaded.
    CreateUI();
    SetChannelAndInitState();
    SetActiveHelpTag();
}

cInsertForm::~cInsertForm() = default;

// Builds the page in four steps whose order matters: the widgets in design units, one scaling pass
// over all of them, the network drivers, and last the popup, the permission overlay and the FX
// library form. Whatever is added after the scaling pass has to bring its own pixel sizes.
void cInsertForm::CreateUI()
{
    const iUIStyles& styles = mServices.GetStyles();
    using namespace InsertFormDetail;
    resize(790, 560);
    const auto panel = [this](const char* name, QRect rect) {
        auto* p = new cStyledPanel(this);
        p->setObjectName(QString::fromLatin1(name));
        p->setGeometry(rect);
        p->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
        return p;
    };
    mControlPanel = panel("mControlPanel", QRect(10, 10, 770, 94));
    mSendPanel = panel("mSendPanel", QRect(10, 110, 770, 217));
    mReturnPanel = panel("mReturnPanel", QRect(10, 333, 770, 217));
    const QString a = mInsertLetter;
    // Fills the insert letter into a driver name, so "Insert %1 In Switch" becomes "Insert A In
    // Switch" and the A and B pages get different names. The result is a temporary byte array: its
    // constData() is valid until the end of the full expression that uses it and must not be
    // stored.
    const auto name = [&a](const char* format) { return QString::fromLatin1(format).arg(a).toLatin1(); };
    cExternalControllerManager* controller = mServices.GetControllers();

    // Makes one selector whose items carry their selection value. The items are added in the order
    // given, and count has to equal the length of that array.
    const auto selector = [this, &styles](QWidget* parent, const char* objectName, const char* popupName, QRect rect,
                                          const int* order, int count) {
        auto* list = new cListSelectionWidget(parent);
        list->setObjectName(QString::fromLatin1(objectName));
        list->setGeometry(rect);
        list->Init(this, this, Style(styles, cValueStyle), Style(styles, cTouchScreenFontManager::STYLE_LIST_SELECTED),
                   Style(styles, cTouchScreenFontManager::STYLE_LIST_NORMAL),
                   Style(styles, cTouchScreenFontManager::STYLE_LIST_TOUCHED),
                   Style(styles, cTouchScreenFontManager::STYLE_LIST_INACTIVE));
        AddListSelectionWidget(list);
        if (list->GetPopup())
            list->GetPopup()->setObjectName(QString::fromLatin1(popupName));
        for (int i = 0; i < count; ++i)
            list->AddItem(new cSourcesListItem(eSourceSelection(order[i]), list), false);
        // The selection handlers are connected later, in SetChannelAndInitState(), so this first
        // choice sets off none of them.
        list->SetCurrentIndex(0);
        return list;
    };
    const auto switchWidget = [](QWidget* parent, const char* objectName, QRect rect, const char* style) {
        auto* button = new cSwitchWidget(parent);
        button->setObjectName(QString::fromLatin1(objectName));
        button->setGeometry(rect);
        SetSwitchWidgetStyleAndFonts(button, QString::fromLatin1(style));
        return button;
    };
    const auto valueWidget = [&styles](QWidget* parent, const char* objectName, QRect rect) {
        auto* value = new cValueWidget(parent);
        value->setObjectName(QString::fromLatin1(objectName));
        value->setGeometry(rect);
        value->Init(Style(styles, cValueStyle), cValueWidgetBase::eDisplayStyle(0));
        return value;
    };
    const auto status = [](QWidget* parent, const char* objectName, QRect rect) {
        auto* widget = new cSocketStatusWidget(parent);
        widget->setObjectName(QString::fromLatin1(objectName));
        widget->setGeometry(rect);
        return widget;
    };

    // The control panel.
    mInsertLabel =
        Text(styles, mControlPanel, "mInsertLabel", QRect(10, 10, 121, 22), QStringLiteral("Insert ") + a, cLabelStyle);
    mInsertBypassedLabel =
        Text(styles, mControlPanel, "mInsertBypassedLabel", QRect(210, 10, 160, 22), QString(), cBypassStyle);
    mInSwitch = switchWidget(mControlPanel, "mInSwitch", QRect(40, 40, 65, 40), "LATCHING_GREY_GREEN");
    // State 0 of this switch stands for the insert being in and a nonzero state for bypassed:
    // InsertInStateChanged() shows the bypass text for nonzero, and ApplyPressed() sets 0.
    mInSwitch->SetInverted(true);
    mInSwitch->SetLabelText(CommonTr("Out", "Processing control"), CommonTr("In", "Processing control"));
    mUnassignSwitch = switchWidget(mControlPanel, "mUnassignSwitch", QRect(240, 40, 110, 30), "MOMENTARY_DEFAULT");
    mUnassignSwitch->SetLabelText(Tr("Unassign"));
    mOperatingLevelLabel = Text(styles, mControlPanel, "mOperatingLevelLabel", QRect(435, 10, 160, 22),
                                Tr("Operating Level"), cLabelStyle, Qt::AlignCenter);
    mOperatingLevelModeSelect = new cListSelectionWidget(mControlPanel);
    mOperatingLevelModeSelect->setObjectName(QStringLiteral("mOperatingLevelModeSelect"));
    mOperatingLevelModeSelect->setGeometry(435, 40, 160, 40);
    mOperatingLevelModeSelect->Init(this, this, Style(styles, cValueStyle),
                                    Style(styles, cTouchScreenFontManager::STYLE_LIST_SELECTED),
                                    Style(styles, cTouchScreenFontManager::STYLE_LIST_NORMAL),
                                    Style(styles, cTouchScreenFontManager::STYLE_LIST_TOUCHED),
                                    Style(styles, cTouchScreenFontManager::STYLE_LIST_INACTIVE));
    AddListSelectionWidget(mOperatingLevelModeSelect);
    if (mOperatingLevelModeSelect->GetPopup())
        mOperatingLevelModeSelect->GetPopup()->setObjectName(QStringLiteral("OperatingLevelModeSelect"));
    // The order of these entries matters, because the list is tied to a driver made with
    // INDEX_DRIVER. Add a level at the end rather than in between.
    for (const char* level : {"Digital", "Analogue", "-10 dBV"})
        mOperatingLevelModeSelect->AddItem(QString::fromLatin1(level), false);
    mOperatingLevelModeSelect->SetCurrentIndex(0);
    mCancelCross = new cImageWidget(mControlPanel);
    mCancelCross->setObjectName(QStringLiteral("mCancelCross"));
    mCancelCross->setGeometry(622, 56, 20, 20);
    mApplyButton = switchWidget(mControlPanel, "mApplyButton", QRect(650, 10, 100, 30), "MOMENTARY_GREEN");
    mApplyButton->SetLabelText(CommonTr("Apply", "Button label"));
    // Apply and Cancel start disabled. TestForDirtyStatus() is the one place that enables them.
    mApplyButton->setEnabled(false);
    mCancelButton = switchWidget(mControlPanel, "mCancelButton", QRect(650, 50, 100, 30), "MOMENTARY_RED");
    mCancelButton->SetLabelText(CommonTr("Cancel", "Button label"));
    mCancelButton->setEnabled(false);

    // The send panel.
    mSendLabel = Text(styles, mSendPanel, "mSendLabel", QRect(10, 10, 60, 22), Tr("Send"), cLabelStyle);
    const auto rightCentred = QFlags<Qt::AlignmentFlag>(cAlignRightCentred);
    mCurrentSendLeftLabel = Text(styles, mSendPanel, "mCurrentSendLeftLabel", QRect(20, 40, 100, 22),
                                 Tr("Current Left:"), cLabelStyle, rightCentred);
    mCurrentSendLeftDescription =
        Text(styles, mSendPanel, "mCurrentSendLeftDescription", QRect(120, 40, 240, 22), QString(), cLabelStyle);
    mCurrentSendRightLabel = Text(styles, mSendPanel, "mCurrentSendRightLabel", QRect(370, 40, 100, 22),
                                  Tr("Current Right:"), cLabelStyle, rightCentred);
    mCurrentSendRightDescription =
        Text(styles, mSendPanel, "mCurrentSendRightDescription", QRect(470, 40, 240, 22), QString(), cLabelStyle);
    mSendLeftSocketLabel =
        Text(styles, mSendPanel, "mSendLeftSocketLabel", QRect(210, 70, 121, 22), QString(), cLabelStyle);
    mSendLeftTargetSelect = selector(mSendPanel, "mSendLeftTargetSelect", "InsertSendTargetSelect",
                                     QRect(15, 90, 200, 40), cSendLeftOrder, 13);
    mSendLeftSocketValue = valueWidget(mSendPanel, "mSendLeftSocketValue", QRect(230, 90, 80, 40));
    mSendLeftSocketStatus = status(mSendPanel, "mSendLeftSocketStatus", QRect(313, 90, 40, 40));
    mSendRightSocketLabel =
        Text(styles, mSendPanel, "mSendRightSocketLabel", QRect(560, 70, 121, 22), QString(), cLabelStyle);
    mSendRightTargetSelect = selector(mSendPanel, "mSendRightTargetSelect", "InsertSendTargetSelect",
                                      QRect(370, 90, 200, 40), cSendRightOrder, 10);
    mSendRightSocketValue = valueWidget(mSendPanel, "mSendRightSocketValue", QRect(580, 90, 80, 40));
    mSendRightSocketStatus = status(mSendPanel, "mSendRightSocketStatus", QRect(663, 90, 40, 40));
    // Shown when a stereo proposal sends both sides to the same target, a state in which
    // TestForDirtyStatus() also keeps Apply disabled.
    mSendLeftSameAsRightLabel =
        Text(styles, mSendPanel, "mSendLeftSameAsRightLabel", QRect(700, 90, 71, 40), Tr("Same as Left"), cLabelStyle);
    mSendLeftDescription =
        Text(styles, mSendPanel, "mSendLeftDescription", QRect(10, 150, 351, 22), QString(), cDescriptionStyle);
    mSendRightDescription =
        Text(styles, mSendPanel, "mSendRightDescription", QRect(390, 150, 240, 22), QString(), cDescriptionStyle);
    mSendLeftSecondDescription =
        Text(styles, mSendPanel, "mSendLeftSecondDescription", QRect(10, 170, 351, 22), QString(), cDescriptionStyle);
    // The second line stays hidden until a choice needs it: the second input of an FX unit, or the
    // second unit of a stereo Skarn insert.
    mSendLeftSecondDescription->hide();
    mSendSkarnResetWarning =
        Text(styles, mSendPanel, "mSendSkarnResetWarning", QRect(10, 192, 351, 22), QString(), cWarningStyle);
    mSendSkarnResetWarning->hide();

    // The return panel.
    mReturnLabel = Text(styles, mReturnPanel, "mReturnLabel", QRect(10, 10, 60, 22), Tr("Return"), cLabelStyle);
    mCurrentReturnLabel = Text(styles, mReturnPanel, "mCurrentReturnLabel", QRect(20, 40, 100, 22), Tr("Current:"),
                               cLabelStyle, rightCentred);
    mCurrentReturnDescription =
        Text(styles, mReturnPanel, "mCurrentReturnDescription", QRect(120, 40, 240, 22), QString(), cLabelStyle);
    mReturnSocketLabel =
        Text(styles, mReturnPanel, "mReturnSocketLabel", QRect(210, 70, 121, 22), QString(), cLabelStyle);
    // The return list offers the same selections as the send-left list, which lets the handlers
    // mirror an FX or Skarn choice from one side to the other.
    mReturnSourceSelect = selector(mReturnPanel, "mReturnSourceSelect", "InsertReturnSourceSelect",
                                   QRect(15, 90, 200, 40), cSendLeftOrder, 13);
    mReturnSocketValue = valueWidget(mReturnPanel, "mReturnSocketValue", QRect(230, 90, 80, 40));
    mReturnSocketStatus = status(mReturnPanel, "mReturnSocketStatus", QRect(313, 90, 40, 40));
    mReturnDescription =
        Text(styles, mReturnPanel, "mReturnDescription", QRect(10, 150, 351, 22), QString(), cDescriptionStyle);
    mReturnSecondDescription =
        Text(styles, mReturnPanel, "mReturnSecondDescription", QRect(10, 170, 351, 22), QString(), cDescriptionStyle);
    mReturnSkarnResetWarning =
        Text(styles, mReturnPanel, "mReturnSkarnResetWarning", QRect(10, 192, 351, 22), QString(), cWarningStyle);
    mReturnSkarnResetWarning->hide();

    // Scaled: the whole tree at once.
    const double s = cScreenScaling::GetScalingFactor();
    setFixedSize(int(790 * s), int(560 * s));
    // From here on the child widgets have pixel sizes. Widgets made before this call must use
    // design units, and those made after it go through Rounded().
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    // Each "Current…:" label is right-aligned up to where its value's box
    // begins: the value starts a space's width further on, not run into it.
    const auto valueIndent = short(std::lround(4 * s));
    for (cTextDisplay* value : {mCurrentSendLeftDescription, mCurrentSendRightDescription, mCurrentReturnDescription})
        value->SetIndent(valueIndent);
    // The switch gets its final size after the scaling pass. Set before it, this already scaled
    // size would be scaled a second time.
    mInSwitch->setFixedSize(int(std::lround(55 * s)), int(std::lround(30 * s)));
    mCancelCross->SetIcon(QStringLiteral("CROSS"), cImageWidget::SCALE_MODE_STRETCH);

    // Starting lists for the three value boxes, in use until a selection handler replaces them
    // through Sockets().
    if (mSocketManager)
        mSendLeftSockets = mSendRightSockets = mReturnSockets =
            mSocketManager->GetInputSockets(cSocket::LOC_TARVEX_LOCAL);

    {
        // The drivers are made with the poll lock held, and the block ends the lock before any
        // signal is connected.
        cSyscallPollLocker lock;
        mInSwitchDriver = new cSwitchControlDriverWrapper(mInSwitch, name("Insert %1 In Switch").constData());
        mLevelModeDriver = new cListboxControlDriverWrapper(mOperatingLevelModeSelect->GetUserControl(),
                                                            name("Insert %1 Level Mode").constData(), controller,
                                                            cListboxControlDriverWrapper::INDEX_DRIVER);
        mSendLeftTargetDriver = new cListboxControlDriverWrapper(
            mSendLeftTargetSelect->GetUserControl(), name("Insert %1 Send Left Target Select Driver").constData(),
            controller, cListboxControlDriverWrapper::INDEX_DRIVER);
        mSendRightTargetDriver = new cListboxControlDriverWrapper(
            mSendRightTargetSelect->GetUserControl(), name("Insert %1 Send Right Target Select Driver").constData(),
            controller, cListboxControlDriverWrapper::INDEX_DRIVER);
        mReturnSourceDriver = new cListboxControlDriverWrapper(
            mReturnSourceSelect->GetUserControl(), name("Insert %1 Return Source Select Driver").constData(),
            controller, cListboxControlDriverWrapper::INDEX_DRIVER);
        const sRepresentedData* set = cProjectUIUtility::GetDefaultRepresentedData();
        mSendLeftSocketDriver =
            new cUserControlDataRepresenter(mSendLeftSocketValue, name("Insert %1 Send Left Socket Driver").constData(),
                                            set, controller, cUserControl::DELTA, false, nullptr);
        mSendRightSocketDriver = new cUserControlDataRepresenter(mSendRightSocketValue,
                                                                 name("Insert %1 Send Right Socket Driver").constData(),
                                                                 set, controller, cUserControl::DELTA, false, nullptr);
        mReturnSocketDriver =
            new cUserControlDataRepresenter(mReturnSocketValue, name("Insert %1 Return Socket Driver").constData(), set,
                                            controller, cUserControl::DELTA, false, nullptr);
    }
    connect(mInSwitch, &cSwitchWidget::StateChangedSignal, this, &cInsertForm::InsertInStateChanged);
    connect(mUnassignSwitch, &cSwitchWidget::Released, this, &cInsertForm::UnassignPressed);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cInsertForm::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cInsertForm::CancelPressed);

    mUnassignPopup = new cPopupMessage(this, Tr("Unassign?"), Tr("Unassign insert.\nContinue?"), PM_YES_NO,
                                       QUESTION_ICON, true, true, this, false);
    mPermissionOverlay = new cPermissionBlockingWidget(this, cPatchbayPermission);

    if (mUnitForms)
    {
        mFXLibraryForm = mUnitForms->CreateLibraryForm(mServices, QStringLiteral("Insert ") + a, this);
        if (mFXLibraryForm)
        {
            // The library form is made after the scaling pass, so its design rectangle is
            // converted here.
            mFXLibraryForm->setGeometry(Rounded(QRect(10, 388, 130, 162)));
            AddChildForm(mFXLibraryForm);
            mFXLibraryForm->show();
            // The flag records that the library is showing and in the child list.
            // HideFXUnitControls() takes it out again when the first channel has no complete FX
            // insert.
            mFXLibraryFormShown = true;
        }
        // The A and B pages both take their unit forms from the services, so these signals can
        // concern the other page. The slots therefore check the rack index or the sending form
        // before they act.
        connect(mUnitForms, &iInsertUnitForms::EFXUnitTypeChanged, this, &cInsertForm::FXUnitTypeChanged);
        connect(mUnitForms, &iInsertUnitForms::FXUnitPEQPressed, this, &cInsertForm::PEQButtonPressedRequested);
    }
}

// Connects the handlers, links the two permanent parameters and then loads the selected channel.
// The handlers have to be connected first, because loading a channel relies on them to set the
// ranges, descriptions and visible rows.
void cInsertForm::SetChannelAndInitState()
{
    using namespace InsertFormDetail;
    connect(mSendLeftTargetSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cInsertForm::SendLeftTargetSelectChanged);
    connect(mSendRightTargetSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cInsertForm::SendRightTargetSelectChanged);
    connect(mSendLeftSocketDriver, &cUserControlDataRepresenter::TextChanged, this,
            &cInsertForm::SendLeftSocketViewChanged);
    connect(mSendRightSocketDriver, &cUserControlDataRepresenter::TextChanged, this,
            &cInsertForm::SendRightSocketViewChanged);
    connect(mReturnSourceSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cInsertForm::ReturnSourceSelectChanged);
    connect(mReturnSocketDriver, &cUserControlDataRepresenter::TextChanged, this,
            &cInsertForm::ReturnSocketViewChanged);

    const std::string selector = SurfacePrefix(mServices.GetStyles()) + ChannelSelectorProtocol::cLiteName;
    // Each insert point takes three parameter numbers on the selector. The In switch uses
    // P_FIRST_INSERT + 1 for A and + 4 for B, the level mode + 2 for A and + 5 for B.
    const int offset = mInsertPoint == cChannel::INSERT_POINT_A ? 0 : 3;
    {
        // These links go to the channel selector and not to a channel, so they are made once and
        // ChangeChannel() leaves them alone.
        cSyscallPollLocker lock;
        mInSwitchDriver->Link(
            ParameterLink::AtMethod(selector.c_str(), UWORD(ChannelSelectorProtocol::P_FIRST_INSERT + 1 + offset)), 0,
            1);
        mLevelModeDriver->Link(
            ParameterLink::AtMethod(selector.c_str(), UWORD(ChannelSelectorProtocol::P_FIRST_INSERT + 2 + offset)), 0);
    }
    if (iUIChannels* channels = mServices.GetChannels())
    {
        connect(channels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this, &cInsertForm::ChangeChannel);
        // The signal reports later changes, so the channel that is already selected has to be
        // loaded by hand.
        ChangeChannel(channels->GetCurrentlySelectedChannel());
    }
}

// Passes the hiding on to the unit forms that are in use. The IsFormShown() tests keep a form that
// has already been told from being told a second time.
void cInsertForm::AboutToHideForm()
{
    using namespace InsertFormDetail;
    cFormBase::AboutToHideForm();
    if (mFXLibraryFormShown && mFXLibraryForm && mFXLibraryForm->IsFormShown())
        mFXLibraryForm->AboutToHideForm();
    if (mDynamicsInsertFormShown && mDynamicsInsertForm && mUnitForms)
    {
        // The library panel is blocked even when the dynamics form itself does not count as shown,
        // so it cannot appear while this page is hidden.
        mUnitForms->SetDynamicsLibraryPanelCanShow(mDynamicsInsertForm, false);
        if (mDynamicsInsertForm->IsFormShown())
            mDynamicsInsertForm->AboutToHideForm();
    }
}

void cInsertForm::AboutToShowForm()
{
    using namespace InsertFormDetail;
    cFormBase::AboutToShowForm();
    // The library is woken only if the channel returns from an FX unit. The shown flag alone is
    // not enough, since CreateUI() sets it before any unit is known.
    if (mFXLibraryFormShown && mFXLibraryForm && mCurrentFXUnit >= 0 && !mFXLibraryForm->IsFormShown())
        mFXLibraryForm->AboutToShowForm();
    if (mDynamicsInsertFormShown && mDynamicsInsertForm && mUnitForms && mCurrentDynamicsUnit >= 0)
    {
        mUnitForms->SetDynamicsLibraryPanelCanShow(mDynamicsInsertForm, true);
        if (!mDynamicsInsertForm->IsFormShown())
            mDynamicsInsertForm->AboutToShowForm();
    }
}

// Turns the dirty test off and returns true if it was on, which makes the caller the outermost
// one. Hand the result to PerformTestForDirtyStatus().
bool cInsertForm::SuspendTestForDirtyStatus()
{
    using namespace InsertFormDetail;
    const bool was = mDirtyTestSuspended;
    mDirtyTestSuspended = true;
    return !was;
}

// A nested caller passes false and leaves the test suspended for whoever suspended it first. The
// outermost caller passes true, which lifts the suspension and runs the test.
void cInsertForm::PerformTestForDirtyStatus(bool run)
{
    using namespace InsertFormDetail;
    if (!run)
        return;
    mDirtyTestSuspended = false;
    TestForDirtyStatus();
}

// Runs the work with the dirty test held back, then tests once. When CancelPressed() calls
// UpdateToSendPoint(), the outer call gets true and the inner one false, so the many changes in
// between lead to a single test at the end, when both sides have settled. A return inside the work
// leaves the work alone, and the closing test still runs.
template<typename tWork>
void cInsertForm::Suspended(tWork work)
{
    using namespace InsertFormDetail;
    const bool outermost = SuspendTestForDirtyStatus();
    work();
    PerformTestForDirtyStatus(outermost);
}

void cInsertForm::DisconnectValueWidgets()
{
    using namespace InsertFormDetail;
    for (cValueWidget* value : {mSendLeftSocketValue, mSendRightSocketValue, mReturnSocketValue})
        value->PublicRequestDisconnection();
}

// Selections and locations run in step up to selection 7, which is location 6. Location 7 is left
// out, so selection 8 is location 8. For anything that is not a socket the result is cNoLocation,
// which Sockets() turns into an empty list.
int cInsertForm::SocketLocationFromSelection(int selection)
{
    using namespace InsertFormDetail;
    if (!IsSocketSelection(selection))
    {
        KV_ERR("Selection is not a socket type");
        return cNoLocation;
    }
    return cLocationOfSelection[selection];
}

// The reverse lookup, by search. A location without an entry, such as 7, is logged and reported as
// eSourceUnassigned, which callers have to treat as "not selectable" and not as a choice.
int cInsertForm::SelectionFromSocketLocation(int location)
{
    using namespace InsertFormDetail;
    for (int selection = eSourceSurfaceSockets; selection <= eSourceTarvexIOPort3; ++selection)
        if (cLocationOfSelection[selection] == location)
            return selection;
    KV_ERR("Invalid socket for insert");
    return eSourceUnassigned;
}

// Gives -1 when there is no current item or it is of another type. No selection has that value, so
// the proposal then keeps its unassigned defaults.
int cInsertForm::SelectionOf(const cListSelectionWidget* selector)
{
    using namespace InsertFormDetail;
    auto* item = qobject_cast<cSourcesListItem*>(selector->CurrentItem());
    return item ? int(item->GetSourceSelection()) : -1;
}

// Finds the item by the selection it carries, since the same selection has different indexes in
// different lists: selection 1 is index 3 on the left and index 0 on the right. If the list does
// not hold the selection, nothing changes.
void cInsertForm::SetSelection(cListSelectionWidget* selector, int selection)
{
    using namespace InsertFormDetail;
    const QList<cAbstractListItem*>& items = selector->GetUserControl()->GetItems();
    for (int index = 0; index < items.size(); ++index)
    {
        auto* item = qobject_cast<cSourcesListItem*>(items[index]);
        if (item && int(item->GetSourceSelection()) == selection)
        {
            // Reports the index, also when it stays: the handler runs once.
            selector->SetCurrentIndex(index);
            return;
        }
    }
}

// Without a channel the page counts as mono.
bool cInsertForm::IsStereo() const
{
    using namespace InsertFormDetail;
    return mChannel && mChannel->IsStereo();
}

// Sends go to output sockets and returns come from input sockets, hence the flag. An empty list is
// a normal result, for which SetSocketRange() disables the value box.
QList<cSocket*> cInsertForm::Sockets(int selection, bool outputs) const
{
    using namespace InsertFormDetail;
    if (!mSocketManager)
        return {};
    const auto location = cSocket::eSocketLocation(SocketLocationFromSelection(selection));
    if (location >= cSocket::NUMBER_OF_SOCKET_LOCATIONS)
        return {};
    return outputs ? mSocketManager->GetOutputSockets(location) : mSocketManager->GetInputSockets(location);
}

// Each FX unit owns two consecutive inputs, so unit 3 has inputs 6 and 7. A rack index out of
// range gives null, and callers pass on the -1 of FXRackIndexOf() relying on that.
cAudioReceivePoint* cInsertForm::FXInput(int rackIndex, int input) const
{
    using namespace InsertFormDetail;
    if (!mPointManager || rackIndex < 0 || rackIndex >= cFXUnits)
        return nullptr;
    return mPointManager->GetReceivePoint(eAudioTargetFXUnitInput, UWORD(rackIndex * 2 + input));
}

// Outputs are numbered like the inputs: unit 3 has outputs 6 and 7.
cAudioSendPoint* cInsertForm::FXOutput(int rackIndex, int output) const
{
    using namespace InsertFormDetail;
    if (!mPointManager || rackIndex < 0 || rackIndex >= cFXUnits)
        return nullptr;
    return mPointManager->GetSendPoint(eAudioSourceFXUnitOutput, UWORD(rackIndex * 2 + output));
}

// Undoes the numbering of FXInput(): targets 6 and 7 both give unit 3. A null point, or one that
// belongs to something other than an FX unit, gives -1.
int cInsertForm::FXRackIndexOf(const cAudioReceivePoint* point)
{
    using namespace InsertFormDetail;
    return point && point->GetParentType() == AUDIO_POINT_PARENT_FX_UNIT ? point->GetTarget().mTargetNumber / 2 : -1;
}

int cInsertForm::FXRackIndexOf(const cAudioSendPoint* point)
{
    using namespace InsertFormDetail;
    return point && point->GetParentType() == AUDIO_POINT_PARENT_FX_UNIT ? point->GetSource().mSourceNumber / 2 : -1;
}

// The insert return is a receive point, so its current source is the send point that feeds it.
// This is the selected channel's own return; for a stereo insert the paired channel's return is
// looked up in TestForDirtyStatus().
cAudioSendPoint* cInsertForm::CurrentReturnSource() const
{
    using namespace InsertFormDetail;
    cAudioReceivePoint* ret = mChannel ? mChannel->GetInsertReturnPoint(mInsertPoint) : nullptr;
    return ret ? ret->GetSendPoint() : nullptr;
}

int cInsertForm::FirstFreeSkarnUnit(bool mono) const
{
    using namespace InsertFormDetail;
    // The rack's own search (traced when nothing is free); with no unit free,
    // or no rack, the choice starts at the first unit.
    const iUIMixModel* mix = mServices.GetMixModel();
    const iUIDynamicsRack* rack = mix ? mix->GetDynamicsRack() : nullptr;
    const int unit = rack ? rack->FindFirstFreeUnit(mono) : 0;
    return unit < cSkarnUnits ? unit : 0;
}

// The unit is taken from the return and not from the send. A source has one parent, so at most one
// of the two numbers is 0 or more and the other is -1.
void cInsertForm::RecomputeUnits()
{
    using namespace InsertFormDetail;
    cAudioSendPoint* source = mChannel && mChannel->HasInserts(mInsertPoint) ? CurrentReturnSource() : nullptr;
    mCurrentFXUnit = FXRackIndexOf(source);
    mCurrentDynamicsUnit = source && source->GetParentType() == AUDIO_POINT_PARENT_DYNAMICS_UNIT
                               ? int(source->GetSource().mSourceNumber)
                               : -1;
}

// 1. Channel change.
void cInsertForm::ChangeChannel(cChannel* Channel)
{
    using namespace InsertFormDetail;
    // A channel without inserts is ignored and the page keeps the one it had.
    if (!Channel || !Channel->HasInserts())
        return;
    if (mChannel)
    {
        // The old channel's signals go first, or its later patching changes would still call this
        // page's slots.
        disconnect(mChannel, &cChannel::InsertSendPointUpdated, this, &cInsertForm::SendPointUpdated);
        disconnect(mChannel, &cChannel::InsertReturnReceivePointUpdated, this, &cInsertForm::ReceivePointUpdated);
        if (mChannel->IsStereo() && mChannel->GetPairedChannel())
            disconnect(mChannel->GetPairedChannel(), &cChannel::InsertSendPointUpdated, this,
                       &cInsertForm::SendPointUpdated);
    }
    // Set directly and lifted at the end of this method. Every Suspended() call in between finds
    // the test already suspended, so the whole change of channel leads to one test.
    mDirtyTestSuspended = true;
    mChannel = Channel;
    // Point B is handled for input channels alone. For another channel type the B page stops here,
    // with the test still suspended until a later channel gets past this line.
    if (mChannel->GetChannelType() != cChannel::CHANNEL_TYPE_INPUT && mInsertPoint != cChannel::INSERT_POINT_A)
        return;
    // The old units are kept because RecomputeUnits() overwrites them, and the order of the calls
    // below depends on which kind is leaving.
    const int oldFX = mCurrentFXUnit;
    const int oldSkarn = mCurrentDynamicsUnit;
    RecomputeUnits();
    // The old kind of unit controls goes first.
    if (oldFX >= 0)
    {
        // Going from FX unit 2 to Skarn unit 4, this call gets -1 and takes the FX controls away
        // before the dynamics unit is set.
        FXUnitChanged(mCurrentFXUnit);
        if (oldSkarn < 0 && mCurrentDynamicsUnit >= 0)
            DynamicsUnitChanged(mCurrentDynamicsUnit);
    }
    else if (oldSkarn >= 0)
    {
        DynamicsUnitChanged(mCurrentDynamicsUnit);
        if (isVisible())
            cFormServices::ReleaseExternalController(this);
        if (mCurrentFXUnit >= 0)
            FXUnitChanged(mCurrentFXUnit);
    }
    else if (mCurrentFXUnit >= 0)
        FXUnitChanged(mCurrentFXUnit);
    else if (mCurrentDynamicsUnit >= 0)
        DynamicsUnitChanged(mCurrentDynamicsUnit);
    // Qt::UniqueConnection refuses a second identical connection, so one update cannot run the
    // slot twice.
    connect(mChannel, &cChannel::InsertSendPointUpdated, this, &cInsertForm::SendPointUpdated, Qt::UniqueConnection);
    connect(mChannel, &cChannel::InsertReturnReceivePointUpdated, this, &cInsertForm::ReceivePointUpdated,
            Qt::UniqueConnection);
    cChannel* paired = mChannel->IsStereo() ? mChannel->GetPairedChannel() : nullptr;
    if (paired)
    {
        // The right side of a stereo insert is the paired channel's send at the same insert point.
        // A mono channel gets the muted source point instead, so the right side always has a
        // defined meaning.
        mRightSendPoint = paired->GetInsertSendPoint(mInsertPoint);
        connect(paired, &cChannel::InsertSendPointUpdated, this, &cInsertForm::SendPointUpdated, Qt::UniqueConnection);
    }
    else
        mRightSendPoint = mPointManager ? mPointManager->GetMutedSourcePoint() : nullptr;
    // Loading a channel is the same work as cancelling an edit: the controls are set from the
    // model.
    CancelPressed();
    // Has to follow the refresh, because the mode switch shows the unit that the refresh has just
    // recorded.
    CheckIfAssigned();
    mDirtyTestSuspended = false;
    TestForDirtyStatus();
}

// 2. Refresh from the model.
void cInsertForm::CancelPressed()
{
    using namespace InsertFormDetail;
    // Serves the Cancel button and is also the general refresh after a channel or model change, so
    // choices that were not applied are dropped here.
    Suspended([this] {
        DisconnectValueWidgets();
        // The send is loaded before the return, and this decides a mismatch. With a send to an FX
        // unit and a return from a socket, loading the send first sets the return list to FX;
        // loading the return then sets it to the socket and the send list to unassigned.
        UpdateToSendPoint();
        UpdateToReceivePoint();
        RecomputeUnits();
        FXUnitChanged(mCurrentFXUnit);
        DynamicsUnitChanged(mCurrentDynamicsUnit);
    });
}

// 3. The current send into the controls.
void cInsertForm::UpdateToSendPoint()
{
    using namespace InsertFormDetail;
    // Puts the current send target into the selector and value box, and for a stereo socket insert
    // the paired channel's target into the right ones.
    if (!mChannel)
        return;
    Suspended([this] {
        // Tells SetSocketRange() to keep a value that still fits and SetUnitSet() not to propose a
        // free unit, as the values now come from the model and not from the user.
        mUpdatingFromPoints = true;
        cAudioSendPoint* send = mChannel->GetInsertSendPoint(mInsertPoint);
        cAudioReceivePoint* target = send ? send->GetFirstReceivePoint() : nullptr;
        // With nothing patched, the invalid target point stands in and supplies the description.
        if (!target && mPointManager)
            target = mPointManager->GetInvalidTargetPoint();
        mCurrentSendLeftDescription->SetText(target ? target->GetDescription() : QString());
        cAudioReceivePoint* right = mRightSendPoint ? mRightSendPoint->GetFirstReceivePoint() : nullptr;
        if (IsStereo())
        {
            mCurrentSendRightDescription->SetText(right ? right->GetDescription() : QString());
            mCurrentSendRightDescription->show();
            mCurrentSendRightLabel->show();
            mCurrentSendLeftLabel->SetText(Tr("Current Left:"));
        }
        else
        {
            mCurrentSendRightDescription->hide();
            mCurrentSendRightLabel->hide();
            mCurrentSendLeftLabel->SetText(Tr("Current:"));
        }
        const eAudioPointParent kind = target ? target->GetParentType() : AUDIO_POINT_PARENT_NONE;
        switch (kind)
        {
        case AUDIO_POINT_PARENT_NONE:
            SetSelection(mSendLeftTargetSelect, eSourceUnassigned);
            mSendLeftSocketDriver->SetSelectedData(0);
            if (IsStereo())
                mSendRightSocketDriver->SetSelectedData(0);
            break;
        case AUDIO_POINT_PARENT_FX_UNIT:
            SetSelection(mSendLeftTargetSelect, eSourceRackFX);
            // Setting the selection has already run its handler, which installed the list of FX
            // units, so the unit number now meets the right range.
            mSendLeftSocketDriver->SetSelectedData(UWORD(FXRackIndexOf(target)));
            break;
        case AUDIO_POINT_PARENT_SOCKET:
        {
            auto* socket = dynamic_cast<cSocket*>(target->GetParent());
            const int selection = socket ? SelectionFromSocketLocation(socket->GetLocation()) : 0;
            if (selection == eSourceUnassigned)
                KV_ERR("Invalid Insert Location: %d", socket ? int(socket->GetLocation()) : -1);
            else
                SetSelection(mSendLeftTargetSelect, selection);
            // The index is set after the selection, whose handler swaps the socket list and its
            // range. The other way round the range change could reset it to 0.
            if (socket)
                mSendLeftSocketDriver->SetSelectedData(UWORD(socket->GetSocketIndex()));
            // The left handler has by now given the right side the same location and the next
            // socket. The real right target replaces that guess, and a right side that is not on a
            // socket falls back to 0.
            if (IsStereo())
            {
                auto* rightSocket = right && right->GetParentType() == AUDIO_POINT_PARENT_SOCKET
                                        ? dynamic_cast<cSocket*>(right->GetParent())
                                        : nullptr;
                if (rightSocket)
                {
                    const int rightSelection = SelectionFromSocketLocation(rightSocket->GetLocation());
                    if (rightSelection == eSourceUnassigned)
                        KV_ERR("Invalid Insert Location: %d", int(rightSocket->GetLocation()));
                    else
                        SetSelection(mSendRightTargetSelect, rightSelection);
                    mSendRightSocketDriver->SetSelectedData(UWORD(rightSocket->GetSocketIndex()));
                }
                else
                    mSendRightSocketDriver->SetSelectedData(0);
            }
            break;
        }
        case AUDIO_POINT_PARENT_DYNAMICS_UNIT:
            SetSelection(mSendLeftTargetSelect, eSourceSkarn);
            // A dynamics unit has one input, so the target number is the unit number itself, with
            // no halving as for the FX units.
            mSendLeftSocketDriver->SetSelectedData(UWORD(target->GetTarget().mTargetNumber));
            break;
        default:
            KV_ERR("I don't think we should get this far.");
            break;
        }
        mUpdatingFromPoints = false;
    });
}

// 4. The current return into the controls.
void cInsertForm::UpdateToReceivePoint()
{
    using namespace InsertFormDetail;
    // The counterpart of UpdateToSendPoint() for the return. There is one value box for both
    // sides: for a stereo insert from sockets it names the left one, and the right one is the
    // socket after it.
    if (!mChannel)
        return;
    Suspended([this] {
        mUpdatingFromPoints = true;
        cAudioSendPoint* source = CurrentReturnSource();
        if (!source && mPointManager)
            source = mPointManager->GetMutedSourcePoint();
        mCurrentReturnDescription->SetText(source ? source->GetDescription() : QString());
        const eAudioPointParent kind = source ? source->GetParentType() : AUDIO_POINT_PARENT_NONE;
        switch (kind)
        {
        case AUDIO_POINT_PARENT_NONE:
            SetSelection(mReturnSourceSelect, eSourceUnassigned);
            mReturnSocketDriver->SetSelectedData(0);
            break;
        case AUDIO_POINT_PARENT_FX_UNIT:
            SetSelection(mReturnSourceSelect, eSourceRackFX);
            mReturnSocketDriver->SetSelectedData(UWORD(FXRackIndexOf(source)));
            break;
        case AUDIO_POINT_PARENT_SOCKET:
        {
            auto* socket = dynamic_cast<cSocket*>(source->GetParent());
            const int selection = socket ? SelectionFromSocketLocation(socket->GetLocation()) : 0;
            if (selection == eSourceUnassigned)
                KV_ERR("Invalid Insert Location: %d", socket ? int(socket->GetLocation()) : -1);
            else
                SetSelection(mReturnSourceSelect, selection);
            // As on the send side, the index follows the selection so that it meets the new range.
            if (socket)
                mReturnSocketDriver->SetSelectedData(UWORD(socket->GetSocketIndex()));
            break;
        }
        case AUDIO_POINT_PARENT_DYNAMICS_UNIT:
            SetSelection(mReturnSourceSelect, eSourceSkarn);
            mReturnSocketDriver->SetSelectedData(UWORD(source->GetSource().mSourceNumber));
            break;
        default:
            KV_ERR("I don't think we should get this far.");
            break;
        }
        mUpdatingFromPoints = false;
    });
}

// 5. The mode follows the current assignment.
void cInsertForm::CheckIfAssigned()
{
    using namespace InsertFormDetail;
    if (!mChannel)
        return;
    // A send counts as patched when its first receive point exists and is not the invalid target.
    const auto feeds = [](cAudioSendPoint* send) {
        cAudioReceivePoint* target = send ? send->GetFirstReceivePoint() : nullptr;
        return target && target->GetTarget().mTargetType != eAudioTargetInvalid;
    };
    const bool left = feeds(mChannel->GetInsertSendPoint(mInsertPoint));
    // For a mono channel the right side copies the left, so completeness then depends on the left
    // send and the return alone.
    const bool right = IsStereo() ? feeds(mRightSendPoint) : left;
    cAudioSendPoint* source = mChannel->HasInserts(mInsertPoint) ? CurrentReturnSource() : nullptr;
    const bool ret = source && source->GetSource().mSourceType != eAudioSourceNone;
    // Any patched leg makes the insert assigned, while complete needs all of them. With a send but
    // no return the In switch and Unassign are available, and the socket panels stay so that the
    // patching can be finished.
    const bool assigned = left || right || ret;
    const bool complete = left && right && ret;
    mInsertBypassedLabel->setVisible(assigned);
    mInSwitch->setVisible(assigned);
    mUnassignSwitch->setEnabled(assigned);
    SwitchMode(complete, assigned, source ? source->GetParentType() : AUDIO_POINT_PARENT_NONE);
}

// The page's mode follows the current assignment: a complete FX or Skarn
// insert gives way to the unit's controls.
void cInsertForm::SwitchMode(bool complete, bool assigned, int returnParentKind)
{
    using namespace InsertFormDetail;
    // The unit modes need a complete insert. A half-patched FX or Skarn insert stays in socket
    // mode, where it can be corrected.
    const bool skarn = complete && returnParentKind == AUDIO_POINT_PARENT_DYNAMICS_UNIT;
    const bool fx = complete && returnParentKind == AUDIO_POINT_PARENT_FX_UNIT;
    const bool socketMode = !skarn && !fx;
    mOperatingLevelLabel->setVisible(socketMode && assigned);
    mOperatingLevelModeSelect->setVisible(socketMode && assigned);
    mSendPanel->setVisible(socketMode);
    mReturnPanel->setVisible(socketMode);
    // The mode is remembered because later unit and effect type changes ask it whether the new
    // controls should appear at once.
    mMode = skarn ? MODE_SKARN : fx ? MODE_FX : MODE_SOCKETS;
    // The FX controls always go before the dynamics form shows, and back.
    if (skarn)
    {
        HideFXUnitControls();
        ShowDynamicsUnitControls();
    }
    else if (fx)
    {
        HideDynamicsUnitControls();
        ShowFXUnitControls();
    }
    else
    {
        HideFXUnitControls();
        HideDynamicsUnitControls();
    }
}

// The key follows the unit numbers last recorded, with the dynamics unit asked first, so call this
// after either number changes.
void cInsertForm::SetActiveHelpTag()
{
    using namespace InsertFormDetail;
    mHelpKey = mShownDynamicsUnit >= 0 ? QStringLiteral("InsertDynamics")
               : mShownFXUnit >= 0     ? QStringLiteral("InsertFX")
                                       : QStringLiteral("InsertSocketAssign");
}

// The show methods run again on refreshes and mode switches, so a form may already be in the list.
// A null form is ignored.
void cInsertForm::AddChildFormOnce(cFormBase* child)
{
    using namespace InsertFormDetail;
    if (child && !GetChildForms().contains(child))
        AddChildForm(child);
}

// Builds the controls for one rack position, named like "Insert A FX 3", and keeps them in the
// table for later visits. The caller must have checked that the unit forms exist and the index is
// in range, since neither is tested here.
cFormBase* cInsertForm::CreateFXControlUnit(int rackIndex)
{
    using namespace InsertFormDetail;
    const QString name = QStringLiteral("Insert %1 FX %2").arg(mInsertLetter).arg(rackIndex);
    cFormBase* unit = nullptr;
    {
        // Its controls register network objects and queue links.
        cSyscallPollLocker lock;
        unit = mUnitForms->CreateFXControlUnit(name, this, rackIndex);
    }
    mFXControlUnits[size_t(rackIndex)] = unit;
    if (unit)
    {
        // The face's bubbles on this page are not the FX screen's: it sits
        // elsewhere here.
        unit->mHelpKey = QStringLiteral("InsertFXFace");
        // The send panel has been scaled already, so its y is in pixels and is used as it is.
        unit->move(0, mSendPanel->y());
        AddChildForm(unit);
    }
    return unit;
}

// The unit whose controls the page carries follows the current return.
void cInsertForm::FXUnitChanged(int RackIndex)
{
    using namespace InsertFormDetail;
    // Any number outside the rack is folded to -1, which means no unit.
    const int unit = RackIndex >= 0 && RackIndex < cFXUnits ? RackIndex : -1;
    if (unit != mShownFXUnit)
    {
        // Must run before the new number is stored: it finds the controls to hide through
        // mShownFXUnit and would otherwise leave the old unit on the page.
        HideFXUnitControls();
        mShownFXUnit = unit;
        cFormServices::HideHelp(this);
        if (unit >= 0 && mUnitForms)
        {
            // Forms that exist already are pointed at the new unit. Those not yet built get the
            // unit when ShowFXUnitControls() makes them.
            if (mFXLibraryForm)
                mUnitForms->SetLibraryUnit(mFXLibraryForm, unit);
            if (mFXInsertControlForm)
                mUnitForms->SetInsertControlUnit(mFXInsertControlForm, unit, mChannel);
            if (mFXPEQObject)
                mUnitForms->SetPEQUnit(mFXPEQObject, unit);
        }
        // Follows the new unit number, from which the key is chosen.
        SetActiveHelpTag();
        // Shown only while the current assignment is a complete FX insert.
        if (mMode == MODE_FX)
            ShowFXUnitControls();
    }
    else if (unit >= 0 && mUnitForms && mFXInsertControlForm)
        // The channel may have changed.
        mUnitForms->ResetInsertControl(mFXInsertControlForm, unit, mChannel);
}

void cInsertForm::ShowFXUnitControls()
{
    using namespace InsertFormDetail;
    // Makes visible everything that belongs to the recorded unit and builds each piece on first
    // use. It may be called repeatedly: existing pieces are reused and put back into the child
    // list.
    if (mShownFXUnit < 0 || !mUnitForms)
        return;
    cFormBase* unit = mFXControlUnits[size_t(mShownFXUnit)];
    if (!unit)
        unit = CreateFXControlUnit(mShownFXUnit);
    else
        AddChildFormOnce(unit);
    if (!mFXInsertControlForm)
    {
        // One insert control form serves all rack positions, unlike the control units, which are
        // kept per position.
        mFXInsertControlForm =
            mUnitForms->CreateFXInsertControlForm(mServices, QStringLiteral("Insert ") + mInsertLetter, this);
        if (mFXInsertControlForm)
        {
            mFXInsertControlForm->setGeometry(Rounded(QRect(145, 388, 640, 162)));
            mUnitForms->SetInsertControlUnit(mFXInsertControlForm, mShownFXUnit, mChannel);
        }
    }
    AddChildFormOnce(mFXInsertControlForm);
    if (!mFXPEQObject)
    {
        mFXPEQObject = mUnitForms->CreatePEQPanel(mServices, QStringLiteral("Insert ") + mInsertLetter, this);
        if (mFXPEQObject)
        {
            // The panel is prepared but stays hidden until its button on the insert control form
            // is pressed.
            mFXPEQObject->hide();
            mUnitForms->SetPEQUnit(mFXPEQObject, mShownFXUnit);
        }
    }
    if (!mFXLibraryFormShown && mFXLibraryForm)
    {
        AddChildFormOnce(mFXLibraryForm);
        // The library is told that it is about to show only while this page is showing. Otherwise
        // AboutToShowForm() tells it later.
        if (IsFormShown() && !mFXLibraryForm->IsFormShown())
            mFXLibraryForm->AboutToShowForm();
        mFXLibraryForm->show();
        mFXLibraryFormShown = true;
    }
    if (mFXInsertControlForm)
        mFXInsertControlForm->show();
    if (unit)
        unit->show();
}

void cInsertForm::HideFXUnitControls()
{
    using namespace InsertFormDetail;
    // Takes the FX pieces off the page and out of the child list but does not delete them, so the
    // next show is cheap.
    if (mFXLibraryFormShown && mFXLibraryForm)
    {
        // On a page that is not showing, the library needs no notice of being hidden, as
        // AboutToHideForm() has dealt with that.
        if (IsFormShown())
        {
            if (mUnitForms)
                mUnitForms->SetLibraryPopupState(mFXLibraryForm, false);
            if (mFXLibraryForm->IsFormShown())
                mFXLibraryForm->AboutToHideForm();
        }
        mFXLibraryForm->hide();
        RemoveChildForm(mFXLibraryForm);
    }
    mFXLibraryFormShown = false;
    if (cFormBase* unit = GetFXControlUnit(mShownFXUnit))
    {
        RemoveChildForm(unit);
        unit->hide();
    }
    if (mFXInsertControlForm)
    {
        // The PEQ panel sits on the local layer and not inside the insert control form, so hiding
        // that form would leave the panel open.
        if (mUnitForms && mUnitForms->GetPEQSwitchState(mFXInsertControlForm))
            ClosePEQPopup();
        RemoveChildForm(mFXInsertControlForm);
        mFXInsertControlForm->hide();
    }
}

// A new effect type: the unit's control unit is rebuilt (in place while shown).
void cInsertForm::FXUnitTypeChanged(int RackIndex)
{
    using namespace InsertFormDetail;
    // The signal can name any rack position, not just the one on this page, and controls built for
    // an earlier visit are out of date too.
    if (RackIndex < 0 || RackIndex >= cFXUnits || !mUnitForms)
        return;
    if (cFormBase* old = mFXControlUnits[size_t(RackIndex)])
    {
        old->hide();
        RemoveChildForm(old);
        // The table entry is cleared before the delete, so no later call can find the dead form.
        mFXControlUnits[size_t(RackIndex)] = nullptr;
        // The form's controls registered network objects when it was made, and they are taken down
        // under the same lock.
        cSyscallPollLocker lock;
        delete old;
    }
    // A unit that is not on the page is not rebuilt now. Its empty table entry makes
    // ShowFXUnitControls() create it when it is next needed.
    if (RackIndex == mShownFXUnit && mMode == MODE_FX)
        if (cFormBase* unit = CreateFXControlUnit(RackIndex))
            unit->show();
}

void cInsertForm::PEQButtonPressedRequested(cFormBase* InsertControlForm)
{
    using namespace InsertFormDetail;
    // Compares the sender with this page's own form, so a press on the other insert page does not
    // open a panel here.
    if (!mUnitForms || !mFXPEQObject || !InsertControlForm || InsertControlForm != mFXInsertControlForm)
        return;
    // The switch has already changed state when the signal arrives, so "off" means that this press
    // closes the panel.
    if (!mUnitForms->GetPEQSwitchState(mFXInsertControlForm))
    {
        ClosePEQPopup();
        return;
    }
    mFXPEQObject->show();
    AddToLocalLayer(mFXPEQObject, Rounded(QRect(45, 160, 700, 256)), UI_LAYER_2, false);
}

// Also sets the switch back, so the button agrees with the panel when something other than the
// button closes it, such as a change of unit.
void cInsertForm::ClosePEQPopup()
{
    using namespace InsertFormDetail;
    if (mFXPEQObject)
    {
        mFXPEQObject->hide();
        RemoveFromLocalLayer(mFXPEQObject);
    }
    if (mUnitForms && mFXInsertControlForm)
        mUnitForms->SetPEQSwitchState(mFXInsertControlForm, false);
}

void cInsertForm::DynamicsUnitChanged(int Unit)
{
    using namespace InsertFormDetail;
    // Works like FXUnitChanged(), but a single form serves all dynamics units and is pointed at
    // the new one. When the unit stays the same the form is still updated, since the channel may
    // be another.
    const int unit = Unit >= 0 && Unit < cSkarnUnits ? Unit : -1;
    if (unit != mShownDynamicsUnit)
    {
        // Hidden first, while the old unit is still the recorded one, and shown again below if the
        // mode asks for it.
        HideDynamicsUnitControls();
        mShownDynamicsUnit = unit;
        cFormServices::HideHelp(this);
        if (unit >= 0 && mUnitForms && mDynamicsInsertForm)
            mUnitForms->SetDynamicsUnit(mDynamicsInsertForm, unit, mChannel);
        SetActiveHelpTag();
        // Shown only while the current assignment is a complete Skarn insert.
        if (mMode == MODE_SKARN)
            ShowDynamicsUnitControls();
    }
    else if (unit >= 0 && mUnitForms && mDynamicsInsertForm)
        mUnitForms->SetDynamicsUnit(mDynamicsInsertForm, unit, mChannel);
}

void cInsertForm::HideDynamicsUnitControls()
{
    using namespace InsertFormDetail;
    if (mDynamicsInsertFormShown && mDynamicsInsertForm)
    {
        if (mUnitForms)
            mUnitForms->SetDynamicsLibraryPanelCanShow(mDynamicsInsertForm, false);
        RemoveChildForm(mDynamicsInsertForm);
        mDynamicsInsertForm->hide();
    }
    // The control panel comes back only if the dynamics form had replaced it. The flag is tested
    // before it is cleared for that reason.
    if (mDynamicsInsertFormShown)
        mControlPanel->show();
    mDynamicsInsertFormShown = false;
}

void cInsertForm::ShowDynamicsUnitControls()
{
    using namespace InsertFormDetail;
    // Shows the dynamics form over the whole page. It needs a recorded unit, so
    // DynamicsUnitChanged() has to come first.
    if (mShownDynamicsUnit < 0 || !mUnitForms)
        return;
    if (!mDynamicsInsertForm)
    {
        {
            cSyscallPollLocker lock;
            mDynamicsInsertForm = mUnitForms->CreateDynamicsInsertForm(
                mServices, QStringLiteral("Insert ") + mInsertLetter, this, mInsertPoint, mShownDynamicsUnit, mChannel);
        }
        // If no form could be made the control panel is left visible, as it is hidden further
        // down.
        if (!mDynamicsInsertForm)
            return;
        mDynamicsInsertForm->setGeometry(Rounded(QRect(0, 0, 790, 560)));
        // The form was not there for earlier switch changes, which InsertInStateChanged() passes
        // on to an existing form only, so it gets the present state now.
        mUnitForms->SetInsertIn(mDynamicsInsertForm, mInSwitch->GetStateProperty() != 0);
    }
    // Once in the child list, however often the controls are shown.
    AddChildFormOnce(mDynamicsInsertForm);
    // The library panel is released only while this page is showing. If the page is hidden,
    // AboutToShowForm() releases it later.
    if (IsFormShown())
    {
        if (!mDynamicsInsertForm->IsFormShown())
            mDynamicsInsertForm->AboutToShowForm();
        mUnitForms->SetDynamicsLibraryPanelCanShow(mDynamicsInsertForm, IsFormShown());
    }
    else
        mUnitForms->SetDynamicsLibraryPanelCanShow(mDynamicsInsertForm, false);
    mDynamicsInsertForm->show();
    mDynamicsInsertFormShown = true;
    mControlPanel->hide();
}

// Rule R: a range that never reaches past the location's sockets.
UWORD cInsertForm::SetSocketRange(cUserControlDataRepresenter* driver, const sRepresentedData*& current,
                                  const sRepresentedData* set, int count, int step, cValueWidget* widget)
{
    // The step is how many sockets one choice takes up. Eight sockets give 0 to 7 for a step of 1
    // and 0 to 6 for a stereo return with a step of 2, so that socket 7 remains for the right
    // side. One socket with a step of 2 gives -1, and the box is disabled.
    const int maximum = count - step;
    if (maximum < 0)
    {
        // Too few sockets for this side: nothing to choose, the side stays unpatched.
        widget->setEnabled(false);
        current = set;
        driver->SetDataSetWithMinAndMaxNoEmit(set, 0, 0, 0);
        return 0;
    }
    widget->setEnabled(true);
    const UWORD selected = driver->GetSelectedData();
    // The old value survives only while loading from the model, with the same data set and still
    // in range. A location picked by the user starts at its first socket.
    const bool keep = mUpdatingFromPoints && current == set && selected <= maximum;
    current = set;
    const UWORD value = keep ? selected : 0;
    driver->SetDataSetWithMinAndMaxNoEmit(set, 0, UWORD(maximum), value);
    // The caller gets the value that was set; the send-left handler derives the right socket from
    // it.
    return value;
}

void cInsertForm::SetUnitSet(cUserControlDataRepresenter* driver, const sRepresentedData*& current, bool skarn)
{
    using namespace InsertFormDetail;
    // Gives a value box the list of units of the chosen kind. The send and return handlers both
    // come through here by the same rule, so the two boxes start on matching units.
    if (!skarn)
    {
        const sRepresentedData* set = cProjectUIUtility::GetFXUnitRepresentedData();
        if (current == set)
        {
            // A repeated choice of FX by the user starts again at the lowest unit. While loading,
            // the value is left for the caller to set.
            if (!mUpdatingFromPoints)
                driver->SetSelectedDataToMin();
        }
        else
        {
            current = set;
            driver->SetDataSet(set);
        }
        return;
    }
    // Mono and stereo inserts have separate lists of dynamics units, so a change between them
    // replaces the data set even though the kind stays the same.
    const bool stereo = IsStereo();
    const sRepresentedData* set = stereo ? cProjectUIUtility::GetDynamicsUnitStereoRepresentedData()
                                         : cProjectUIUtility::GetDynamicsUnitMonoRepresentedData();
    // A choice by the user proposes the first free unit: if that is unit 3, the box starts at 3.
    // While loading no search is made, and the real number is written by UpdateToSendPoint() or
    // UpdateToReceivePoint() straight afterwards.
    const UWORD unit = mUpdatingFromPoints ? 0 : UWORD(FirstFreeSkarnUnit(!stereo));
    if (current != set)
    {
        current = set;
        driver->SetDataSet(set, unit);
    }
    else if (!mUpdatingFromPoints)
        driver->SetSelectedData(unit);
}

// 6. Send-left selection.
void cInsertForm::SendLeftTargetSelectChanged(int)
{
    using namespace InsertFormDetail;
    Suspended([this] {
        // The status lamps and the warning are cleared first, so a choice that does not use them
        // leaves nothing behind from the one before.
        mSendLeftSocketStatus->SetSocket(nullptr);
        mSendRightSocketStatus->SetSocket(nullptr);
        mSendSkarnResetWarning->hide();
        const QList<QWidget*> rightGroup = {mSendRightTargetSelect, mSendRightSocketLabel, mSendRightSocketValue,
                                            mSendRightDescription, mSendRightSocketStatus};
        const auto showRight = [&rightGroup](bool visible) {
            for (QWidget* widget : rightGroup)
                widget->setVisible(visible);
        };
        // The two selectors drive each other, and each sets the other only when they disagree.
        // Choosing FX here with no return sets the return to FX; the return handler then finds the
        // send already on FX and does not call back, which ends the exchange.
        const int ret = SelectionOf(mReturnSourceSelect);
        const int selection = SelectionOf(mSendLeftTargetSelect);
        if (selection == eSourceUnassigned)
        {
            for (QWidget* widget :
                 {static_cast<QWidget*>(mSendLeftSocketLabel), static_cast<QWidget*>(mSendLeftSocketValue),
                  static_cast<QWidget*>(mSendLeftDescription), static_cast<QWidget*>(mSendLeftSecondDescription)})
                widget->hide();
            showRight(false);
            // A return from a unit makes no sense without the send into it, so it goes too. A
            // return from a socket is kept.
            if (ret == eSourceRackFX || ret == eSourceSkarn)
                SetSelection(mReturnSourceSelect, eSourceUnassigned);
        }
        else if (IsSocketSelection(selection))
        {
            if (IsStereo())
            {
                mSendLeftSocketLabel->SetText(Tr("Left Socket"));
                mSendRightSocketLabel->SetText(Tr("Right Socket"));
                showRight(true);
            }
            else
            {
                mSendLeftSocketLabel->SetText(Tr("Socket"));
                showRight(false);
            }
            mSendLeftSocketLabel->show();
            mSendLeftSocketValue->show();
            mSendLeftDescription->show();
            mSendLeftSecondDescription->hide();
            // The list is replaced before its size is used for the range below. The value box
            // holds an index into this list.
            mSendLeftSockets = Sockets(selection, true);
            // Leaving a unit for a socket drops a return from that unit, as the two have to come
            // from the same kind.
            if (ret == eSourceRackFX || ret == eSourceSkarn)
                SetSelection(mReturnSourceSelect, eSourceUnassigned);
            const UWORD left =
                SetSocketRange(mSendLeftSocketDriver, mSendLeftDataSet, cProjectUIUtility::GetDefaultRepresentedData(),
                               mSendLeftSockets.size(), 1, mSendLeftSocketValue);
            // The right side follows to the same location, and its handler loads the sockets and
            // range there. It has to run before the right socket is set, because it may reset the
            // value to 0.
            SetSelection(mSendRightTargetSelect, selection);
            // Proposes neighbouring sockets: left index 4 gives right index 5. For a mono channel
            // the value is set but not used in the proposal.
            mSendRightSocketDriver->SetSelectedData(UWORD(left + 1));
        }
        else if (selection == eSourceRackFX)
        {
            mSendLeftSocketLabel->SetText(Tr("FX Unit"));
            // The second line is shown for mono too, as an FX unit has two inputs in either case.
            for (QWidget* widget :
                 {static_cast<QWidget*>(mSendLeftSocketLabel), static_cast<QWidget*>(mSendLeftSocketValue),
                  static_cast<QWidget*>(mSendLeftDescription), static_cast<QWidget*>(mSendLeftSecondDescription)})
                widget->show();
            showRight(false);
            if (ret != eSourceRackFX)
                SetSelection(mReturnSourceSelect, eSourceRackFX);
            SetUnitSet(mSendLeftSocketDriver, mSendLeftDataSet, false);
        }
        else if (selection == eSourceSkarn)
        {
            mSendLeftSocketLabel->SetText(Tr("Skarn"));
            mSendLeftSocketLabel->show();
            mSendLeftSocketValue->show();
            mSendLeftDescription->show();
            mSendLeftSecondDescription->setVisible(IsStereo());
            // The label is shown here, but its text comes from SendLeftSocketViewChanged() and is
            // empty when nothing feeds the unit yet.
            mSendSkarnResetWarning->show();
            showRight(false);
            if (ret != eSourceSkarn)
                SetSelection(mReturnSourceSelect, eSourceSkarn);
            SetUnitSet(mSendLeftSocketDriver, mSendLeftDataSet, true);
        }
        else
            KV_ERR("Unhandled selection: %d", selection);
    });
}

// 7. Send-right selection: the right location's sockets.
void cInsertForm::SendRightTargetSelectChanged(int)
{
    using namespace InsertFormDetail;
    Suspended([this] {
        const int selection = SelectionOf(mSendRightTargetSelect);
        // This leaves the lambda and not the method, so the closing dirty test still runs.
        if (!IsSocketSelection(selection))
            return;
        // Loaded before the range is set, as the range depends on the number of sockets.
        mSendRightSockets = Sockets(selection, true);
        SetSocketRange(mSendRightSocketDriver, mSendRightDataSet, cProjectUIUtility::GetDefaultRepresentedData(),
                       mSendRightSockets.size(), 1, mSendRightSocketValue);
    });
}

// 8. Return selection.
void cInsertForm::ReturnSourceSelectChanged(int)
{
    using namespace InsertFormDetail;
    Suspended([this] {
        // Cleared as on the send side, before the new choice decides what to show.
        mReturnSocketStatus->SetSocket(nullptr);
        mReturnSkarnResetWarning->hide();
        const int send = SelectionOf(mSendLeftTargetSelect);
        const int selection = SelectionOf(mReturnSourceSelect);
        const QList<QWidget*> group = {mReturnSocketLabel, mReturnSocketValue, mReturnDescription,
                                       mReturnSecondDescription};
        if (selection == eSourceUnassigned)
        {
            for (QWidget* widget : group)
                widget->hide();
            // Mirrors the send handler: an insert into a unit is dropped on both sides, while a
            // send to a socket stays as it is.
            if (send == eSourceRackFX || send == eSourceSkarn)
                SetSelection(mSendLeftTargetSelect, eSourceUnassigned);
        }
        else if (selection == eSourceRackFX || selection == eSourceSkarn)
        {
            // Both unit kinds take the same path and differ in the label, the warning and the set
            // of units.
            const bool skarn = selection == eSourceSkarn;
            mReturnSocketLabel->SetText(skarn ? Tr("Skarn") : Tr("FX Unit"));
            for (QWidget* widget : group)
                widget->show();
            mReturnSkarnResetWarning->setVisible(skarn);
            // Brings the send to the same kind of unit. The send handler finds this selector
            // already there and does not answer back.
            if (send != selection)
                SetSelection(mSendLeftTargetSelect, selection);
            SetUnitSet(mReturnSocketDriver, mReturnDataSet, skarn);
        }
        else if (IsSocketSelection(selection))
        {
            mReturnSocketLabel->SetText(Tr("Socket"));
            mReturnSocketLabel->show();
            mReturnSocketValue->show();
            mReturnDescription->show();
            mReturnSecondDescription->setVisible(IsStereo());
            // A return takes its signal from input sockets, where the sends use the outputs.
            mReturnSockets = Sockets(selection, false);
            if (send == eSourceRackFX || send == eSourceSkarn)
                SetSelection(mSendLeftTargetSelect, eSourceUnassigned);
            const bool stereo = IsStereo();
            // A stereo return uses the chosen socket and the next one, so a step of 2 keeps the
            // last choice from reaching past the list.
            SetSocketRange(mReturnSocketDriver, mReturnDataSet,
                           stereo ? cProjectUIUtility::GetStereoRepresentedData()
                                  : cProjectUIUtility::GetDefaultRepresentedData(),
                           mReturnSockets.size(), stereo ? 2 : 1, mReturnSocketValue);
        }
        else
            KV_ERR("Unhandled selection: %d", selection);
    });
}

// Shows a point's description and keeps it up to date while the point is on display. The point is
// remembered so that the next view change can disconnect it; without that, a point no longer shown
// would go on writing into this text. A null point empties the text.
void cInsertForm::DescribeSend(cTextDisplay* text, cAudioSendPoint*& remembered, cAudioSendPoint* point)
{
    using namespace InsertFormDetail;
    remembered = point;
    if (!point)
    {
        text->SetText(QString());
        return;
    }
    connect(point, &cAudioSendPoint::DescriptionChanged, text, &cTextDisplay::SetText);
    text->SetText(point->GetDescription());
}

// The same for receive points, with the same duty on the caller to disconnect the remembered point
// first.
void cInsertForm::DescribeReturn(cTextDisplay* text, cAudioReceivePoint*& remembered, cAudioReceivePoint* point)
{
    using namespace InsertFormDetail;
    remembered = point;
    if (!point)
    {
        text->SetText(QString());
        return;
    }
    connect(point, &cAudioReceivePoint::DescriptionChanged, text, &cTextDisplay::SetText);
    text->SetText(point->GetDescription());
}

bool cInsertForm::IsOperatedByUser(cValueWidget* widget) const
{
    using namespace InsertFormDetail;
    // There are two ways to operate a value box. With mouse control it is being dragged; when
    // external control has suspended the mouse, it is the widget attached to the controller.
    if (!gExternalControlSuspendMouseControl)
        return widget->IsDragging();
    cExternalControllerManager* controller = mServices.GetControllers();
    return controller && controller->GetAttachedWidget() == widget;
}

// Copies a unit number to the opposite value box, but only when the user is moving the first one.
// If the user turns the send from unit 2 to 3, the return becomes 3; its own handler then finds
// that its box is not being operated and sends nothing back. Values loaded from the model are not
// copied for the same reason.
void cInsertForm::FollowTo(cUserControlDataRepresenter* other, UWORD value, cValueWidget* changed)
{
    using namespace InsertFormDetail;
    if (IsOperatedByUser(changed) && other->GetSelectedData() != value)
        other->SetSelectedData(value);
}

// 9. Socket value views.
void cInsertForm::SendLeftSocketViewChanged(QString)
{
    using namespace InsertFormDetail;
    Suspended([this] {
        // The points of the previous view are let go first, so their later changes no longer reach
        // these texts.
        for (cAudioSendPoint* point : {mSendLeftDescriptionPoint, mSendLeftSecondDescriptionPoint})
            if (point)
                disconnect(point, &cAudioSendPoint::DescriptionChanged, nullptr, nullptr);
        mSendLeftDescriptionPoint = mSendLeftSecondDescriptionPoint = nullptr;
        mSendLeftSocketStatus->SetSocket(nullptr);
        const int v = mSendLeftSocketDriver->GetSelectedData();
        const int selection = SelectionOf(mSendLeftTargetSelect);
        // The text shows what feeds the chosen target at present, which tells the user what a new
        // insert would replace.
        const auto sourceOf = [](cAudioReceivePoint* point) { return point ? point->GetSendPoint() : nullptr; };
        if (selection == eSourceRackFX && v < cFXUnits)
        {
            DescribeSend(mSendLeftDescription, mSendLeftDescriptionPoint, sourceOf(FXInput(v, 0)));
            DescribeSend(mSendLeftSecondDescription, mSendLeftSecondDescriptionPoint, sourceOf(FXInput(v, 1)));
            FollowTo(mReturnSocketDriver, UWORD(v), mSendLeftSocketValue);
        }
        else if (selection == eSourceSkarn && v < cSkarnUnits && mPointManager)
        {
            cAudioSendPoint* first = sourceOf(mPointManager->GetReceivePoint(eAudioTargetDynamicsUnitInput, UWORD(v)));
            // A stereo insert takes two neighbouring units, v and v + 1. On the last unit there is
            // no neighbour, so the second line is empty.
            cAudioSendPoint* second =
                IsStereo() && v < cSkarnUnits - 1
                    ? sourceOf(mPointManager->GetReceivePoint(eAudioTargetDynamicsUnitInput, UWORD(v + 1)))
                    : nullptr;
            DescribeSend(mSendLeftDescription, mSendLeftDescriptionPoint, first);
            DescribeSend(mSendLeftSecondDescription, mSendLeftSecondDescriptionPoint, second);
            const auto sounding = [](cAudioSendPoint* p) {
                return p && p->GetSource().mSourceType != eAudioSourceNone;
            };
            // The warning appears when either unit already receives a real source. For units that
            // nothing feeds the text is empty.
            mSendSkarnResetWarning->SetText(sounding(first) || sounding(second) ? Tr("Skarn will be reset on Apply")
                                                                                : QString());
            FollowTo(mReturnSocketDriver, UWORD(v), mSendLeftSocketValue);
        }
        else if (IsSocketSelection(selection) && v < mSendLeftSockets.size())
        {
            // The value is an index into the list loaded by the selection handler, and the test
            // above keeps it within that list.
            cSocket* socket = mSendLeftSockets[v];
            DescribeSend(mSendLeftDescription, mSendLeftDescriptionPoint, sourceOf(socket->GetReceivePoint()));
            mSendLeftSocketStatus->SetSocket(socket);
        }
        else if (selection > eSourceSkarn)
            KV_ERR("Unhandled selection: %d", selection);
    });
}

void cInsertForm::SendRightSocketViewChanged(QString)
{
    using namespace InsertFormDetail;
    // The right side can be on sockets only, so no selection is looked at; the list and the index
    // are enough.
    Suspended([this] {
        if (mSendRightDescriptionPoint)
            disconnect(mSendRightDescriptionPoint, &cAudioSendPoint::DescriptionChanged, nullptr, nullptr);
        mSendRightDescriptionPoint = nullptr;
        mSendRightSocketStatus->SetSocket(nullptr);
        const int v = mSendRightSocketDriver->GetSelectedData();
        if (v < mSendRightSockets.size())
        {
            cSocket* socket = mSendRightSockets[v];
            cAudioReceivePoint* receive = socket->GetReceivePoint();
            DescribeSend(mSendRightDescription, mSendRightDescriptionPoint,
                         receive ? receive->GetSendPoint() : nullptr);
            mSendRightSocketStatus->SetSocket(socket);
        }
    });
}

void cInsertForm::ReturnSocketViewChanged(QString)
{
    using namespace InsertFormDetail;
    Suspended([this] {
        for (cAudioReceivePoint* point : {mReturnDescriptionPoint, mReturnSecondDescriptionPoint})
            if (point)
                disconnect(point, &cAudioReceivePoint::DescriptionChanged, nullptr, nullptr);
        mReturnDescriptionPoint = mReturnSecondDescriptionPoint = nullptr;
        mReturnSocketStatus->SetSocket(nullptr);
        const int v = mReturnSocketDriver->GetSelectedData();
        const int selection = SelectionOf(mReturnSourceSelect);
        // Seen from the return, the interesting thing is what the chosen source feeds now. A
        // source may feed several targets, and the first one is described.
        const auto firstTarget = [](cAudioSendPoint* point) { return point ? point->GetFirstReceivePoint() : nullptr; };
        const auto hasTarget = [](cAudioReceivePoint* point) {
            return point && point->GetTarget().mTargetType != eAudioTargetInvalid;
        };
        // The second line is emptied when its source feeds no real target, so it does not show the
        // description of the invalid point.
        const auto second = [&](cAudioReceivePoint* point) {
            if (hasTarget(point))
                DescribeReturn(mReturnSecondDescription, mReturnSecondDescriptionPoint, point);
            else
                mReturnSecondDescription->SetText(QString());
        };
        if (selection == eSourceRackFX && v < cFXUnits)
        {
            DescribeReturn(mReturnDescription, mReturnDescriptionPoint, firstTarget(FXOutput(v, 0)));
            second(firstTarget(FXOutput(v, 1)));
            FollowTo(mSendLeftSocketDriver, UWORD(v), mReturnSocketValue);
        }
        else if (selection == eSourceSkarn && v < cSkarnUnits && mPointManager)
        {
            cAudioReceivePoint* first =
                firstTarget(mPointManager->GetSendPoint(eAudioSourceDynamicsUnitOutput, UWORD(v)));
            // As for the send, the right side is the next unit, if there is one.
            cAudioReceivePoint* next =
                IsStereo() && v < cSkarnUnits - 1
                    ? firstTarget(mPointManager->GetSendPoint(eAudioSourceDynamicsUnitOutput, UWORD(v + 1)))
                    : nullptr;
            DescribeReturn(mReturnDescription, mReturnDescriptionPoint, first);
            second(next);
            mReturnSkarnResetWarning->SetText(hasTarget(first) || hasTarget(next) ? Tr("Skarn will be reset on Apply")
                                                                                  : QString());
            FollowTo(mSendLeftSocketDriver, UWORD(v), mReturnSocketValue);
        }
        else if (IsSocketSelection(selection) && v < mReturnSockets.size())
        {
            cSocket* socket = mReturnSockets[v];
            DescribeReturn(mReturnDescription, mReturnDescriptionPoint, firstTarget(socket->GetSendPoint()));
            mReturnSocketStatus->SetSocket(socket);
            // For a stereo return the second line describes the next socket: value 6 of eight
            // sockets describes 6 and 7, while value 7 would leave the line empty.
            if (IsStereo() && v + 1 < mReturnSockets.size())
                DescribeReturn(mReturnSecondDescription, mReturnSecondDescriptionPoint,
                               firstTarget(mReturnSockets[v + 1]->GetSendPoint()));
            else
                mReturnSecondDescription->SetText(QString());
        }
        else if (selection > eSourceSkarn)
            KV_ERR("Unhandled selection: %d", selection);
    });
}

// 10. The proposal.
sChannelInsertTargetAndSourcePoints cInsertForm::CreateChannelInsertTargetAndSourcePoints() const
{
    using namespace InsertFormDetail;
    // Turns the controls into the four points of an insert without touching the model. The dirty
    // test and ApplyPressed() both use it, so what was tested is what gets applied.
    sChannelInsertTargetAndSourcePoints p;
    cAudioReceivePoint* invalid = mPointManager ? mPointManager->GetInvalidTargetPoint() : nullptr;
    cAudioSendPoint* muted = mPointManager ? mPointManager->GetMutedSourcePoint() : nullptr;
    // Every leg starts as unpatched. A choice out of range, or a point that cannot be found,
    // leaves its leg that way, so the result holds no null as long as there is a point manager.
    p.mSendTargetLeft = p.mSendTargetRight = invalid;
    p.mReturnSourceLeft = p.mReturnSourceRight = muted;
    const bool stereo = IsStereo();
    const auto orInvalid = [invalid](cAudioReceivePoint* point) { return point ? point : invalid; };
    const auto orMuted = [muted](cAudioSendPoint* point) { return point ? point : muted; };

    const int send = SelectionOf(mSendLeftTargetSelect);
    const int v = mSendLeftSocketDriver->GetSelectedData();
    if (send > eSourceSkarn)
    {
        KV_ERR("Unhandled selection: %d", send);
        return p;
    }
    // An FX insert takes both inputs of the unit for mono as well. The right leg of a Skarn or
    // socket insert, by contrast, is filled for stereo only.
    if (send == eSourceRackFX && v < cFXUnits)
    {
        p.mSendTargetLeft = orInvalid(FXInput(v, 0));
        p.mSendTargetRight = orInvalid(FXInput(v, 1));
    }
    else if (send == eSourceSkarn && v < cSkarnUnits && mPointManager)
    {
        p.mSendTargetLeft = orInvalid(mPointManager->GetReceivePoint(eAudioTargetDynamicsUnitInput, UWORD(v)));
        if (stereo && v < cSkarnUnits - 1)
            p.mSendTargetRight = orInvalid(mPointManager->GetReceivePoint(eAudioTargetDynamicsUnitInput, UWORD(v + 1)));
    }
    else if (IsSocketSelection(send))
    {
        if (v < mSendLeftSockets.size())
            p.mSendTargetLeft = orInvalid(mSendLeftSockets[v]->GetReceivePoint());
        // The right send has its own list and value and need not be the neighbour of the left one.
        const int w = mSendRightSocketDriver->GetSelectedData();
        if (stereo && w < mSendRightSockets.size())
            p.mSendTargetRight = orInvalid(mSendRightSockets[w]->GetReceivePoint());
    }

    // The return is worked out on its own and is not derived from the send. Whether the two fit
    // together is decided in TestForDirtyStatus().
    const int ret = SelectionOf(mReturnSourceSelect);
    const int r = mReturnSocketDriver->GetSelectedData();
    if (ret > eSourceSkarn)
        KV_ERR("Unhandled selection: %d", ret);
    else if (ret == eSourceRackFX && r < cFXUnits)
    {
        p.mReturnSourceLeft = orMuted(FXOutput(r, 0));
        p.mReturnSourceRight = orMuted(FXOutput(r, 1));
    }
    else if (ret == eSourceSkarn && r < cSkarnUnits && mPointManager)
    {
        p.mReturnSourceLeft = orMuted(mPointManager->GetSendPoint(eAudioSourceDynamicsUnitOutput, UWORD(r)));
        if (stereo && r < cSkarnUnits - 1)
            p.mReturnSourceRight = orMuted(mPointManager->GetSendPoint(eAudioSourceDynamicsUnitOutput, UWORD(r + 1)));
    }
    else if (IsSocketSelection(ret))
    {
        if (r < mReturnSockets.size())
            p.mReturnSourceLeft = orMuted(mReturnSockets[r]->GetSendPoint());
        // The right return has no box of its own: return index 4 gives sockets 4 and 5.
        if (stereo && r + 1 < mReturnSockets.size())
            p.mReturnSourceRight = orMuted(mReturnSockets[r + 1]->GetSendPoint());
    }
    return p;
}

// 11. Dirty test.
void cInsertForm::TestForDirtyStatus()
{
    using namespace InsertFormDetail;
    // Compares the proposal with the model and sets the two buttons, the cross and the "Same as
    // Left" note. It does nothing while suspended, because half-changed controls would give a
    // misleading result.
    if (mDirtyTestSuspended || !mChannel)
        return;
    ++mDirtyTestRuns;
    const sChannelInsertTargetAndSourcePoints p = CreateChannelInsertTargetAndSourcePoints();
    const bool stereo = IsStereo();
    // Unpatched points are real objects and not null, so the type has to be asked as well. The
    // next helper does the same for sources.
    const auto hasTarget = [](const cAudioReceivePoint* point) {
        return point && point->GetTarget().mTargetType != eAudioTargetInvalid;
    };
    const auto isMuted = [](const cAudioSendPoint* point) {
        return !point || point->GetSource().mSourceType == eAudioSourceNone;
    };
    const auto kindOf = [](const auto* point) { return point ? point->GetParentType() : AUDIO_POINT_PARENT_NONE; };
    cAudioSendPoint* sendPoint = mChannel->GetInsertSendPoint(mInsertPoint);
    QList<cAudioReceivePoint*> rp = sendPoint ? sendPoint->GetReceivePoints() : QList<cAudioReceivePoint*>();
    const QList<cAudioReceivePoint*> rightRp =
        mRightSendPoint ? mRightSendPoint->GetReceivePoints() : QList<cAudioReceivePoint*>();
    cAudioSendPoint* currentSource = CurrentReturnSource();
    const auto sourceOf = [](const cAudioReceivePoint* point) { return point ? point->GetSendPoint() : nullptr; };

    // 1. Changed.
    bool changed;
    if (kindOf(p.mSendTargetLeft) == AUDIO_POINT_PARENT_FX_UNIT)
    {
        // For an FX insert the targets of both channels are pooled. A stereo insert into unit 3
        // has target 6 on the left and 7 on the right, two in all, which counts as unchanged.
        if (stereo)
            rp += rightRp;
        const cFXUnit* unit = FXUnitOf(mServices, p.mSendTargetLeft);
        // With a dual mono effect the insert uses one input, so either of the two will do and more
        // than one target counts as a change. Any other effect allows up to two.
        if (unit && unit->CheckIfFXIsDualMonoInsert())
            changed = (!rp.contains(p.mSendTargetLeft) && !rp.contains(p.mSendTargetRight)) || rp.size() > 1;
        else
            changed = !rp.contains(p.mSendTargetLeft) || rp.size() > 2 || (stereo && !rp.contains(p.mSendTargetRight));
    }
    else
    {
        // With no current source the return is unchanged if the proposal is muted too.
        const bool sameReturn =
            currentSource ? currentSource->Equals(p.mReturnSourceLeft) : isMuted(p.mReturnSourceLeft);
        const bool sameSend = rp.isEmpty() ? !hasTarget(p.mSendTargetLeft) : rp.contains(p.mSendTargetLeft);
        // More than one target on a send counts as changed even if the proposed one is among them,
        // since applying would leave just that one.
        changed = !sameReturn || !sameSend || rp.size() > 1;
        if (stereo)
        {
            const bool sameRight =
                rightRp.isEmpty() ? !hasTarget(p.mSendTargetRight) : rightRp.contains(p.mSendTargetRight);
            changed = changed || !sameRight || rightRp.size() > 1;
        }
    }

    // 2. Valid.
    bool valid = hasTarget(p.mSendTargetLeft) || isMuted(p.mReturnSourceLeft);
    // An FX insert must send both legs to one unit and return from that same unit. A send to
    // sockets needs its returns, and for stereo its right send, on sockets as well. So a socket
    // send with no return chosen keeps Apply disabled.
    if (kindOf(p.mSendTargetLeft) == AUDIO_POINT_PARENT_FX_UNIT)
        valid = valid && p.mSendTargetRight && p.mSendTargetRight->GetParent() == p.mSendTargetLeft->GetParent() &&
                kindOf(p.mReturnSourceLeft) == AUDIO_POINT_PARENT_FX_UNIT &&
                FXRackIndexOf(p.mReturnSourceLeft) == FXRackIndexOf(p.mSendTargetLeft) && p.mReturnSourceRight &&
                p.mReturnSourceRight->GetParent() == p.mReturnSourceLeft->GetParent();
    else if (kindOf(p.mSendTargetLeft) == AUDIO_POINT_PARENT_SOCKET)
        valid = valid && (stereo ? kindOf(p.mSendTargetRight) == AUDIO_POINT_PARENT_SOCKET &&
                                       kindOf(p.mReturnSourceLeft) == AUDIO_POINT_PARENT_SOCKET &&
                                       kindOf(p.mReturnSourceRight) == AUDIO_POINT_PARENT_SOCKET
                                 : kindOf(p.mReturnSourceLeft) == AUDIO_POINT_PARENT_SOCKET);

    // 3. Same as left.
    const bool sameAsLeft = stereo && hasTarget(p.mSendTargetLeft) && p.mSendTargetLeft->Equals(p.mSendTargetRight);

    // 4. Consistent current assignment.
    bool consistent = true;
    // From here the current patching is judged, not the proposal. Other parts of the program may
    // have patched a single leg, which leaves an insert that this page could not have made.
    cAudioReceivePoint* ct = sendPoint ? sendPoint->GetFirstReceivePoint() : nullptr;
    if (!stereo)
    {
        // Equal results mean that one leg is missing: true and true is a send without a return,
        // false and false a return without a send.
        if (hasTarget(ct) == isMuted(currentSource))
            consistent = false;
        if (kindOf(ct) == AUDIO_POINT_PARENT_FX_UNIT || kindOf(currentSource) == AUDIO_POINT_PARENT_FX_UNIT)
        {
            // If either end is an FX unit, both have to be the same one.
            consistent = consistent && FXRackIndexOf(ct) >= 0 && FXRackIndexOf(ct) == FXRackIndexOf(currentSource);
            // A mono insert into a unit one of whose inputs takes a stereo source.
            const cAudioSendPoint* feeds[] = {sourceOf(FXInput(FXRackIndexOf(ct), 0)),
                                              sourceOf(FXInput(FXRackIndexOf(ct), 1))};
            for (const cAudioSendPoint* feed : feeds)
                if (feed && cFXUnit::TreatSourceAsStereo(feed->GetSource()))
                    consistent = false;
        }
    }
    else
    {
        cChannel* paired = mChannel->GetPairedChannel();
        cAudioReceivePoint* ctr = mRightSendPoint ? mRightSendPoint->GetFirstReceivePoint() : nullptr;
        cAudioReceivePoint* pairedReturn = paired ? paired->GetInsertReturnPoint(mInsertPoint) : nullptr;
        cAudioSendPoint* csr = pairedReturn ? pairedReturn->GetSendPoint() : nullptr;
        // A stereo insert has four legs, two sends and two returns. None or all four is
        // consistent, and one to three is not.
        const int assignedCount =
            int(hasTarget(ct)) + int(hasTarget(ctr)) + int(!isMuted(currentSource)) + int(!isMuted(csr));
        consistent = assignedCount == 0 || assignedCount == 4;
        const bool anyFX = FXRackIndexOf(ct) >= 0 || FXRackIndexOf(ctr) >= 0 || FXRackIndexOf(currentSource) >= 0 ||
                           FXRackIndexOf(csr) >= 0;
        if (anyFX)
        {
            const int unit = FXRackIndexOf(ct);
            // A single leg on an FX unit requires all four to be on that unit. If the left send is
            // not, its index is -1 and the check fails.
            consistent = consistent && unit >= 0 && FXRackIndexOf(ctr) == unit &&
                         FXRackIndexOf(currentSource) == unit && FXRackIndexOf(csr) == unit;
            // The unit's inputs fed by a pair: n (even) and n + 1.
            const cAudioSendPoint* first = sourceOf(FXInput(unit, 0));
            const cAudioSendPoint* second = sourceOf(FXInput(unit, 1));
            // Sources 4 and 5 pass. Sources 5 and 6 are neighbours too but belong to different
            // pairs, and fail because 5 is odd.
            consistent = consistent && first && second && first->GetSource().mSourceNumber % 2 == 0 &&
                         second->GetSource().mSourceNumber == first->GetSource().mSourceNumber + 1;
        }
        // Left and right must also be of the same kind, for instance not a socket on one side and
        // a dynamics unit on the other.
        if (ct && ctr && ct->GetTarget().mTargetType != ctr->GetTarget().mTargetType)
            consistent = false;
        if (currentSource && csr && currentSource->GetSource().mSourceType != csr->GetSource().mSourceType)
            consistent = false;
    }

    // 5. Results.
    mCancelCross->setVisible(!consistent);
    mSendLeftSameAsRightLabel->setVisible(sameAsLeft);
    // Cancel goes back to the current patching, so it is offered only if that is consistent. Apply
    // does not ask for this, which allows an inconsistent insert to be replaced by a valid one.
    mCancelButton->setEnabled(changed && consistent);
    mApplyButton->setEnabled(changed && valid && !sameAsLeft);
}

// 12. Apply.
void cInsertForm::ApplyPressed()
{
    using namespace InsertFormDetail;
    if (!mChannel)
        return;
    // The value boxes are disconnected before the proposal is read from them.
    DisconnectValueWidgets();
    // The page is not refreshed here. The new patching comes back through the channel's update
    // signals, which SendPointUpdated() and ReceivePointUpdated() answer.
    mChannel->SetInserts(CreateChannelInsertTargetAndSourcePoints(), mInsertPoint);
    // A newly applied insert is switched in straight away, since state 0 means not bypassed.
    mInSwitch->SetState(0);
}

// 13. Unassign.
void cInsertForm::UnassignPressed()
{
    using namespace InsertFormDetail;
    // Only asks the question. The patching is changed in ActionPopupResult() once the answer is
    // known.
    mUnassignPopup->Display();
}

void cInsertForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    using namespace InsertFormDetail;
    // Any answer other than result 0 leaves the insert as it is. The channel is tested again
    // because the answer arrives later than the question.
    if (popup != mUnassignPopup || result != eMessageResult(0) || !mChannel || !mPointManager)
        return;
    sChannelInsertTargetAndSourcePoints none;
    none.mSendTargetLeft = none.mSendTargetRight = mPointManager->GetInvalidTargetPoint();
    none.mReturnSourceLeft = none.mReturnSourceRight = mPointManager->GetMutedSourcePoint();
    mChannel->SetInserts(none, mInsertPoint);
    mInSwitch->SetState(1);
}

void cInsertForm::InsertInStateChanged(UBYTE State)
{
    using namespace InsertFormDetail;
    // An empty text stands for "not bypassed". Whether the label is visible at all is decided by
    // CheckIfAssigned().
    mInsertBypassedLabel->SetText(State != 0 ? Tr("Insert Bypassed") : QString());
    if (mDynamicsInsertForm && mUnitForms)
        mUnitForms->SetInsertIn(mDynamicsInsertForm, State != 0);
}

// 14. Model updates.
void cInsertForm::SendPointUpdated(cChannel* Channel)
{
    using namespace InsertFormDetail;
    // The paired channel is looked up afresh, as its signal reaches this slot too. Updates from
    // any other channel, or a null one when a channel is selected, are ignored.
    cChannel* paired = mChannel && mChannel->IsStereo() ? mChannel->GetPairedChannel() : nullptr;
    // A stereo insert also refreshes when its paired channel's send changes.
    if (Channel != mChannel && (Channel == nullptr || Channel != paired))
        return;
    // Reloads the controls and then the mode, with one dirty test after both. A choice the user
    // has not yet applied is replaced by what the model now holds.
    Suspended([this] {
        CancelPressed();
        CheckIfAssigned();
    });
}

void cInsertForm::ReceivePointUpdated(cChannel* Channel)
{
    using namespace InsertFormDetail;
    // Only the selected channel's return signal is connected, so no paired channel has to be
    // allowed for here.
    if (Channel != mChannel)
        return;
    Suspended([this] {
        CancelPressed();
        CheckIfAssigned();
    });
}
