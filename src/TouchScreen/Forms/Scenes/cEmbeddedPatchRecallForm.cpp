/*
 * Runs a popup that lists the embedded recalls held by one scene, adds new ones and removes old
 * ones. A chosen unit, scene number and delay feed two network objects, one for the recalls and
 * one for the target scene's name; their answers come back through queued signals, so widgets
 * change on the GUI thread. Adding first searches the chain of recalls for a loop and sends only
 * when none is found; the Add button stays off until a refreshed list or a refusal arrives.
 * Drivers and network objects are made and deleted under the poll lock, which must not be held
 * while the search waits.
 */
#include "TouchScreen/Forms/Scenes/cEmbeddedPatchRecallForm.h"

#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Protocol/UnitFindStrings.h"
#include "KVNet/QT/cMultiUnitFinder.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallRecords.h"
#include "TouchScreen/Forms/Scenes/ScenesForms.h"
#include "TouchScreen/Forms/Scenes/cEmbeddedPatchLoopSearcher.h"
#include "TouchScreen/Forms/Scenes/cEmbeddedPatchRecallInt.h"
#include "TouchScreen/Forms/Scenes/cEmbeddedPatchRecallPatchNameInt.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QHostAddress>

#include <algorithm>

namespace EmbeddedPatchRecallFormDetail
{
// Texts are looked up under this translation context, so changing it would lose their
// translations; two popup titles use "QObject" instead.
constexpr char cContext[] = "QWidget";
constexpr int cLabelFont = 1;
constexpr int cTitleSize = 32;
// Serves both as the highest scene number shown and as the exclusive bound of the zero-based
// index: numbers 1 to 500 are indices 0 to 499.
constexpr UWORD cMaxTarget = 500;
constexpr UWORD cMaxPatch = 250;

QString Tr(const char* text)
{
    return QCoreApplication::translate(cContext, text);
}

// Returns a reference, so the fallback for missing fonts is a static that outlives the call.
const sFontStyle& Font(const iUIStyles& styles, int style)
{
    static const sFontStyle cNone{};
    const cTouchScreenFontManager* fonts = styles.TouchScreenFonts();
    return fonts ? fonts->Style(style) : cNone;
}

// Geometry is in unscaled design units here and in MakeText; SetupUI scales the whole tree once
// everything has been placed.
cSwitchWidget* MakeButton(QWidget* parent, const char* name, const char* style, const QString& label, QRect geometry)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    SetSwitchWidgetStyleAndFonts(button, QString::fromLatin1(style));
    button->SetLabelText(label);
    button->setGeometry(geometry);
    return button;
}

cTextDisplay* MakeText(const iUIStyles& styles, QWidget* parent, const char* name, const QString& text, QRect geometry,
                       Qt::Alignment alignment)
{
    // The list font: the headings fit their panels on one line.
    auto* display = new cTextDisplay(text, Font(styles, cTouchScreenFontManager::STYLE_LIST_NORMAL), parent);
    display->setObjectName(QString::fromLatin1(name));
    display->setGeometry(geometry);
    display->SetAlignment(alignment);
    return display;
}

// Design rectangles given by their corners.
QRect Corners(int left, int top, int right, int bottom)
{
    // A QRect made from two points includes both corners, so (10, 10, 260, 42) is 251 wide and 33
    // high, not 250 by 32.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The first 16 characters in the local 8-bit encoding.
std::string Cut(const QString& name)
{
    // The cut is made on encoded bytes, the same measure IsOfferableUnitName uses, so a name
    // offered in the chooser passes through whole.
    return name.toLocal8Bit().left(cEmbeddedPatchRecallForm::cMaxUnitNameLength).toStdString();
}

bool IsKnownFindString(const QString& findString)
{
    for (const char* known : {UnitFind::cGorritDedodUri, UnitFind::cPallox, UnitFind::cPEX, UnitFind::cDedodUri})
        if (findString == QLatin1String(known))
            return true;
    return false;
}
} // namespace EmbeddedPatchRecallFormDetail

// The order matters: widgets and drivers must exist before signals are connected to them, and the
// name object for the local unit is there before the unit list is filled. The initial choice is
// this engine, which matches both.
cEmbeddedPatchRecallForm::cEmbeddedPatchRecallForm(const cTouchScreenServices& services, cFormBase* parent,
                                                   sEmbeddedRecallUnits units)
    : QWidget(parent)
    , mServices(services)
    , mParent(parent)
    , mUnits(std::move(units))
    , mChosenUnitName(QString::fromLatin1(cMyQirvo))
{
    // Queued signals copy their arguments by registered type, so without this the scene in
    // GotNewPatchSignal could not be delivered.
    qRegisterMetaType<tEmbeddedRecallScene>("tEmbeddedRecallScene");
    if (!mUnits.mFinder)
        mUnits.mFinder = gMultiUnitFinder;
    setObjectName(
        QStringLiteral("cEmbeddedPatchRecallForm - %1").arg(parent ? parent->objectName() : QStringLiteral("NULL")));
    mIdleWait = new cBuilderIdleWait(this);
    SetupUI();
    ConnectSignals();
    CreateMessages();
    CreateIntermediates();
    PopulateUnitsCombo();
    hide();
}

cEmbeddedPatchRecallForm::~cEmbeddedPatchRecallForm()
{
    // The network objects hold a reference to this form and can read the delay driver through
    // GetDelayTime, so they go before the drivers. This call takes and releases the lock itself;
    // the lock below is a separate one.
    DeleteNetObjects();
    cSyscallPollLocker lock;
    // Both list drivers are made only when there is an external controller; deleting a null
    // pointer does nothing, so no test is needed.
    delete mUnitListDriver.data();
    delete mRecallListDriver.data();
    delete mNumberDriver;
    delete mDelayDriver;
    mNumberDriver = nullptr;
    mDelayDriver = nullptr;
}

void cEmbeddedPatchRecallForm::SetupUI()
{
    using namespace EmbeddedPatchRecallFormDetail;
    resize(cWidth, cHeight);
    mPanel = ScenesPopups::AddTitledPanel(this);

    mCloseButton = MakeButton(mPanel, "mCloseButton", "MOMENTARY_RED", Tr("Close"), QRect(506, 6, 100, 30));

    // The add area.
    mAddPanel = new cStyledPanel(mPanel);
    mAddPanel->setObjectName(QStringLiteral("mAddPatchRecallPanel"));
    mAddPanel->SetStyle(QStringLiteral("INSET"), false);
    mAddPanel->setGeometry(6, 45, 276, 297);
    mAddHeading = MakeText(mServices.GetStyles(), mAddPanel, "mAddPatcRecalTextDisplay",
                           QStringLiteral("Add New Embedded Recall"), Corners(10, 10, 260, 42), Qt::AlignCenter);
    mUnitChooser = new cListSelectionWidget(mAddPanel);
    mUnitChooser->setObjectName(QStringLiteral("Embedded Scene Recall Unit Name"));
    mUnitChooser->setMinimumHeight(35);
    mUnitChooser->Init(mParent, mParent ? static_cast<QWidget*>(mParent.data()) : this,
                       Font(mServices.GetStyles(), cLabelFont),
                       Font(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_SELECTED),
                       Font(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_NORMAL),
                       Font(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_TOUCHED),
                       Font(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_INACTIVE));
    mUnitComponent =
        new cLabeledComponent(Tr("Unit Name"), Font(mServices.GetStyles(), cLabelFont), mUnitChooser, mAddPanel);
    mUnitComponent->setObjectName(QStringLiteral("mAddPatchRecallUnitNameLabelledComponent"));
    mUnitComponent->setGeometry(Corners(10, 49, 260, 108));

    mNumber = new cValueWidget(Font(mServices.GetStyles(), cLabelFont), QSize(80, 40), cValueWidgetBase::PLAIN_BOX,
                               mAddPanel);
    mNumber->setObjectName(QStringLiteral("Embedded Scene Recall Scene Number Box"));
    mNumberComponent =
        new cLabeledComponent(Tr("Scene Number"), Font(mServices.GetStyles(), cLabelFont), mNumber, mAddPanel);
    mNumberComponent->setObjectName(QStringLiteral("mAddPatchRecallPresetNumberLabeledComponent"));
    mNumberComponent->setGeometry(Corners(10, 128, 129, 208));

    mDelay = new cValueWidget(Font(mServices.GetStyles(), cLabelFont), QSize(80, 40), cValueWidgetBase::PLAIN_BOX,
                              mAddPanel);
    mDelay->setObjectName(QStringLiteral("Embedded Scene Recall Delay Box"));
    mDelayComponent = new cLabeledComponent(Tr("Delay"), Font(mServices.GetStyles(), cLabelFont), mDelay, mAddPanel);
    mDelayComponent->setObjectName(QStringLiteral("mAddPatchRecallDelayLabeledComponent"));
    mDelayComponent->setGeometry(Corners(160, 128, 260, 190));

    mPatchName = MakeText(mServices.GetStyles(), mAddPanel, "mAddPatcRecallPatchNameTextDisplay",
                          QStringLiteral("Scene Name"), Corners(10, 196, 129, 232), Qt::AlignTop | Qt::AlignHCenter);
    mAddButton =
        MakeButton(mAddPanel, "mAddPatchRecallAddButton", "MOMENTARY_GREEN", Tr("Add"), Corners(80, 240, 200, 269));
    mAddButton->setEnabled(false);

    // The list area.
    mListPanel = new cStyledPanel(mPanel);
    mListPanel->setObjectName(QStringLiteral("mCurrentPatchRecallPanel"));
    mListPanel->SetStyle(QStringLiteral("INSET"), false);
    mListPanel->setGeometry(290, 45, 320, 297);
    mListHeading = MakeText(mServices.GetStyles(), mListPanel, "mCurrentPatchRecallTextDisplay",
                            Tr("Current Scene Recalls"), Corners(10, 10, 310, 40), Qt::AlignCenter);
    mRecallList = new cZEMListboxWidget(mListPanel);
    mRecallList->setObjectName(QStringLiteral("mCurrentPatchRecallPatchList"));
    mRecallList->setGeometry(Corners(10, 51, 310, 213));
    mRemoveButton = MakeButton(mListPanel, "mCurrentPatchRecallRemoveButton", "MOMENTARY_RED", Tr("Remove"),
                               Corners(100, 240, 220, 269));

    // Gives the chooser its first entry before any unit is known. The signals are not connected
    // yet, so setting the index does not reach UnitChanged.
    mUnitChooser->AddItemLater(QString::fromLatin1(cMyQirvo), true);
    mUnitChooser->UpdateList();
    mUnitChooser->SetCurrentIndex(0);

    // Must follow the creation of all the children, since everything above is placed in design
    // units. The title size below is multiplied by the factor by hand: at a factor of 1.5, 32
    // becomes 48. It ends in an unsigned char, so the product has to stay below 256.
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    cZEMScreenScaling::ScaleWidget(this);
    mPanel->SetFont(Font(mServices.GetStyles(), cLabelFont), false);
    mPanel->SetTitle(Tr("Embedded Recall"),
                     static_cast<unsigned char>(static_cast<unsigned>(cTitleSize * cScreenScaling::GetScalingFactor())),
                     Qt::Horizontal, Qt::AlignHCenter);

    // The drivers: the surface's rotary moves the chooser, the number, the
    // delay and the list.
    cExternalControllerManager* controller = mServices.GetControllers();
    // Held to the end of the method, so all four drivers are made and given their first values
    // under one lock.
    cSyscallPollLocker lock;
    if (controller)
    {
        mUnitListDriver =
            new cListboxControlDriverWrapper(mUnitChooser->GetUserControl(), "Embedded Scene Recall Unit Name List",
                                             controller, cListboxControlDriverWrapper::INDEX_DRIVER);
        mRecallListDriver = new cListboxControlDriverWrapper(mRecallList, "Embeded Scenes List", controller,
                                                             cListboxControlDriverWrapper::DELTA_DRIVER);
    }
    mNumberDriver = new cUserControlDriverWrapper(&gFormatNoUnits, mNumber, "Embedded Scene Recall Scene Number", 1,
                                                  cMaxTarget, false, controller, cUserControl::ABSOLUTE);
    if (cKVCCValueInterpreterQObject* interpreter = mNumberDriver->GetValueInterpreter())
    {
        mNumber->ConnectToValueInterpreter(interpreter);
        // The box shows numbers from 1 and the rest of the form works with indices from 0, so a
        // shown 500 is stored as 499.
        connect(interpreter, &cValueInterpreterQObject::ValueChanged, this,
                [this, interpreter] { mAddSceneNumber = int(interpreter->GetValue()) - 1; });
    }
    mNumberDriver->PostContinuousControllerValue(1);
    mDelayDriver = new cUserControlDataRepresenter(mDelay, "Embedded Scene Recall Delay Name",
                                                   cProjectUIUtility::GetEmbeddedPatchRecallDelayRepresentedData(),
                                                   controller, cUserControl::DELTA, false, nullptr);
    if (cKVCCValueInterpreterQObject* interpreter = mDelayDriver->GetValueInterpreter())
        mDelay->ConnectToValueInterpreter(interpreter);
    mDelayDriver->SetSelectedDataToMin();
}

// Signals that can start outside the GUI thread, or whose handling should wait for the event loop,
// are connected as queued. EnableAddButtonSignal is not, so emitting it on the GUI thread changes
// the button before the next statement runs; AddRefused queues its own call for that reason.
void cEmbeddedPatchRecallForm::ConnectSignals()
{
    connect(mUnitChooser, &cListSelectionWidget::CurrentIndexChanged, this, &cEmbeddedPatchRecallForm::UnitChanged);
    connect(mAddButton, &cSwitchWidget::Released, this, &cEmbeddedPatchRecallForm::AddButtonPressed);
    connect(mRemoveButton, &cSwitchWidget::Released, this, &cEmbeddedPatchRecallForm::DeleteButtonPressed);
    connect(this, &cEmbeddedPatchRecallForm::GotNewPatchSignal, this, &cEmbeddedPatchRecallForm::GotNewPatchSlot,
            Qt::QueuedConnection);
    connect(this, &cEmbeddedPatchRecallForm::SetAddPatchNameSignal, this,
            &cEmbeddedPatchRecallForm::SetAddPatchNameSlot, Qt::QueuedConnection);
    connect(mCloseButton, &cSwitchWidget::Released, this, &cEmbeddedPatchRecallForm::Close);
    connect(this, &cEmbeddedPatchRecallForm::EnableAddButtonSignal, this,
            &cEmbeddedPatchRecallForm::EnableAddButtonSlot);
    if (mUnits.mFinder)
    {
        // A unit that appears or disappears rebuilds the chooser; the current choice is kept if it
        // is still offered.
        connect(mUnits.mFinder, &cMultiUnitFinder::UnitFound, this, &cEmbeddedPatchRecallForm::PopulateUnitsCombo);
        connect(mUnits.mFinder, &cMultiUnitFinder::UnitLost, this, &cEmbeddedPatchRecallForm::PopulateUnitsCombo);
    }
    if (cListSelectionPopup* popup = mUnitChooser->GetPopup())
        connect(popup, &cListSelectionPopup::DisplayStateChanged, this,
                &cEmbeddedPatchRecallForm::UnitPopupDisplayStateChanged);
    if (iUISceneClient* scenes = cUIServices::SceneClientFor(mParent ? static_cast<QObject*>(mParent.data()) : this))
        connect(scenes, &iUISceneClient::SceneHeaderChanged, this, &cEmbeddedPatchRecallForm::SceneHeaderChanged,
                Qt::QueuedConnection);
}

void cEmbeddedPatchRecallForm::CreateMessages()
{
    // The popups are made once, up front, so that a failed Add only has to pick one and display
    // it.
    const auto make = [this](const char* name, const QString& title, const QString& text, eMessageIcon icon) {
        auto* popup = new cPopupMessage(mParent, title, text, PM_OK_ONLY, icon, true, true, nullptr, false);
        popup->setObjectName(QString::fromLatin1(name));
        return popup;
    };
    using EmbeddedPatchRecallFormDetail::Tr;
    mNotAllUnitsReachedPopup = make("EmbeddedRecallNotAllUnitsReachedPopup",
                                    QCoreApplication::translate("QObject", "Embedded Recall Loop Warning"),
                                    Tr("Not All Units Could Be Reached"), WARNING_ICON);
    mSearchErrorPopup = make("EmbeddedRecallSearchErrorPopup", QCoreApplication::translate("QObject", "Error"),
                             Tr("Error Searching for Recall Loops"), ERROR_ICON);
    mLoopDetectedPopup =
        make("EmbeddedRecallLoopDetectedPopup", Tr("Loop Detected"), Tr("Embedded Recall Loop Detected"), ERROR_ICON);
    mUnitNameConflictPopup = make("EmbeddedRecallUnitNameConflictPopup", Tr("Unit name conflict"),
                                  Tr("Please alter Unit Name in Setup / Config / Network"), ERROR_ICON);
}

void cEmbeddedPatchRecallForm::CreateIntermediates()
{
    cSyscallPollLocker lock;
    mRecallInt = new cEmbeddedPatchRecallInt(*this, mUnits.mEnginePrefix);
    // Starts on the local unit, in step with mChosenUnitName, which starts as this engine's entry.
    // Later choices replace the object through ReplaceNameIntermediate.
    mNameInt = new cEmbeddedPatchRecallPatchNameInt(*this, mServices.GetSystemBuilder(), mUnits.mEnginePrefix,
                                                    cLocalUnit, eBoxTypeLocalUnit);
}

void cEmbeddedPatchRecallForm::DeleteNetObjects()
{
    cSyscallPollLocker lock;
    delete mNameInt;
    mNameInt = nullptr;
    delete mRecallInt;
    mRecallInt = nullptr;
}

// The name object is bound to one unit when it is made, so a change of unit means a new object.
void cEmbeddedPatchRecallForm::ReplaceNameIntermediate(const std::string& unit)
{
    // Worked out before the lock is taken, from the list PopulateUnitsCombo last kept; the lock
    // then covers only the exchange.
    const eBoxType type = cEmbeddedPatchLoopSearcher::GetBoxType(unit, mUnits.mEngineUnitName, mFoundUnits);
    cSyscallPollLocker lock;
    // Delete and replacement share one lock, so nobody else holding it can find the pointer
    // dangling between the two.
    delete mNameInt;
    mNameInt =
        new cEmbeddedPatchRecallPatchNameInt(*this, mServices.GetSystemBuilder(), mUnits.mEnginePrefix, unit, type);
}

// The store scene.

void cEmbeddedPatchRecallForm::SetStoreSceneNumber(int number)
{
    // The number counts from 0 and the heading from 1: 4 is shown as "Scene 5". The buttons are
    // updated afterwards because they depend on whether this scene exists and is locked.
    mStoreSceneNumber = number;
    mListHeading->SetText(QStringLiteral("Scene %1 - Current Embedded Recalls").arg(number + 1));
    UpdateForLock();
}

UWORD cEmbeddedPatchRecallForm::GetStoreSceneNumber() const
{
    return UWORD(mStoreSceneNumber.load());
}

bool cEmbeddedPatchRecallForm::HasStoreScene() const
{
    // A negative number stands for no scene: -1 becomes 65535 as a UWORD, which is far above the
    // limit of 500. Valid indices are 0 to 499.
    return GetStoreSceneNumber() < EmbeddedPatchRecallFormDetail::cMaxTarget;
}

// No scene and no scene client both count as not locked, so callers that need a scene must ask
// HasStoreScene as well.
bool cEmbeddedPatchRecallForm::StoreSceneLocked() const
{
    if (!HasStoreScene())
        return false;
    const iUISceneClient* scenes =
        cUIServices::SceneClientFor(mParent ? static_cast<const QObject*>(mParent.data()) : this);
    return scenes && scenes->GetSceneLocked(iUISceneClient::SIDE_ENGINE, GetStoreSceneNumber());
}

// Works out both buttons afresh from the scene, its lock and mAddEnabled. Because mAddEnabled
// survives a lock, unlocking the scene gives Add back only if it was wanted on.
void cEmbeddedPatchRecallForm::UpdateForLock()
{
    // Without a scene there is nothing to add to or remove from.
    const bool usable = HasStoreScene() && !StoreSceneLocked();
    mAddButton->setEnabled(usable && mAddEnabled);
    mRemoveButton->setEnabled(usable);
}

void cEmbeddedPatchRecallForm::EnableAddButtonSlot(bool Enable)
{
    // Recorded even while the scene is locked. The button itself is then left alone, and
    // UpdateForLock applies the recorded value once the lock goes.
    mAddEnabled = Enable;
    if (!StoreSceneLocked())
        mAddButton->setEnabled(Enable && HasStoreScene());
}

void cEmbeddedPatchRecallForm::SceneHeaderChanged(UWORD SceneNumber)
{
    // The signal is queued, so the comparison is with the store scene at delivery, not with the
    // one selected when the header changed.
    if (SceneNumber == GetStoreSceneNumber())
        UpdateForLock();
}

// Showing and closing.

void cEmbeddedPatchRecallForm::Display()
{
    cFormServices::ReleaseExternalController(this);
    // Kept in a member because ExternalCloseRequest later tests presses against it.
    mPopupRect = ScenesPopups::CentredInFormArea(size());
    if (mParent)
        mParent->AddToLocalLayer(this, mPopupRect, eUILayer(cLocalLayer), true);
    {
        // The lock has its own block so that it is released before DisplayingState is emitted;
        // connected slots then do not run with it held.
        cSyscallPollLocker lock;
        if (mRecallInt)
            mRecallInt->ClearCurrentPatch();
        if (mNameInt)
            mNameInt->ClearCurrentPatch();
    }
    emit DisplayingState(true);
}

void cEmbeddedPatchRecallForm::Close()
{
    cFormServices::ReleaseExternalController(this);
    if (mParent)
        mParent->RemoveFromLocalLayer(this);
    emit DisplayingState(false);
}

void cEmbeddedPatchRecallForm::ExternalCloseRequest(QPoint Point)
{
    // A press inside the popup's rectangle belongs to the popup; only one outside closes it.
    if (!mPopupRect.contains(Point))
        Close();
}

void cEmbeddedPatchRecallForm::ShowMessage(cPopupMessage* popup)
{
    if (popup)
        popup->Display();
}

// The units.

bool cEmbeddedPatchRecallForm::IsOfferableUnitName(const QString& name)
{
    // The length is counted in encoded bytes, not characters: with a UTF-8 local encoding, ten
    // two-byte letters make 20 bytes and are refused. A slash is refused because it delimits the
    // unit part of an object name.
    return !name.isEmpty() && name.toLocal8Bit().size() <= cMaxUnitNameLength && !name.contains(QLatin1Char('/'));
}

QList<sUnit> cEmbeddedPatchRecallForm::FoundUnits() const
{
    return mUnits.mFinder ? mUnits.mFinder->GetFoundUnits() : QList<sUnit>();
}

// Compares the engine prefix, stripped of its slashes, with the unit's address and with its name,
// since the prefix may be either.
bool cEmbeddedPatchRecallForm::IsThisUnit(const sUnit& unit) const
{
    QString prefix = QString::fromLocal8Bit(mUnits.mEnginePrefix.c_str());
    prefix.remove(QLatin1Char('/'));
    // An empty prefix must match nothing; otherwise a unit with an empty name or a null address
    // would pass for this engine.
    if (prefix.isEmpty())
        return false;
    return prefix == unit.mAddress.toString() || prefix == unit.mUnitName;
}

bool cEmbeddedPatchRecallForm::IsRemoteConnectedUnit(const sUnit& unit) const
{
    // An empty text would make a null QHostAddress, which equals the address of any unit that has
    // none.
    if (mUnits.mRemoteConnectedAddress.isEmpty())
        return false;
    return QHostAddress(mUnits.mRemoteConnectedAddress) == unit.mAddress;
}

QString cEmbeddedPatchRecallForm::UnitText(int index) const
{
    const cListboxWidget* list = mUnitChooser->GetUserControl();
    return list ? list->GetItemDescriptionAtIndex(index) : QString();
}

// Rebuilds the chooser from the units found now, keeping the current choice where possible. Entry
// 0 is this engine in every case; the others follow in the order found.
void cEmbeddedPatchRecallForm::PopulateUnitsCombo()
{
    using namespace EmbeddedPatchRecallFormDetail;
    // Filled before the entries are filtered, so it also holds this unit and the remote connected
    // one. UpdateSceneNumberRange and ReplaceNameIntermediate read it later.
    mFoundUnits.clear();
    for (const sUnit& unit : FoundUnits())
        if (IsKnownFindString(unit.mFindString))
            mFoundUnits.push_back(unit);

    QStringList items{QString::fromLatin1(cMyQirvo)};
    for (const sUnit& unit : qAsConst(mFoundUnits))
    {
        if (IsThisUnit(unit) || IsRemoteConnectedUnit(unit))
            continue;
        // A name that cannot prefix the unit's objects cannot be reached.
        if (!IsOfferableUnitName(unit.mUnitName))
        {
            KV_TRACE("Embedded recall: unit \"%s\" not offered, its name cannot name its objects",
                     qPrintable(unit.mUnitName));
            continue;
        }
        items.push_back(unit.mUnitName);
    }
    // A name no longer in the list gives -1, which becomes 0, this engine's entry. With entries
    // "My Qirvo", A and B and B chosen the index is 2; once B is lost it is 0.
    const int selected = std::max(0, int(items.lastIndexOf(mChosenUnitName)));

    // Emptying and refilling the list can move its index. UnitChanged ignores such moves while
    // this is set, so a rebuild alone does not reset the scene number or replace the name object.
    mPopulating = true;
    mUnitChooser->RemoveAndDeleteAllItems();
    for (const QString& item : qAsConst(items))
        mUnitChooser->AddItemLater(item, true);
    mUnitChooser->UpdateList();
    mUnitChooser->SetCurrentIndex(selected);
    mPopulating = false;
    if (items[selected] != mChosenUnitName)
    {
        // The chosen unit has gone: back to this engine.
        mChosenUnitName.clear();
        UnitChanged(selected);
    }
}

// Takes over a new choice of unit: records its name, resets the scene number and its range, then
// has the name object replaced.
void cEmbeddedPatchRecallForm::UnitChanged(int Index)
{
    if (mPopulating)
        return;
    // The index can still move while the popup is open, so the change is only noted here and
    // carried out when the popup closes.
    if (mUnitChooser->IsPopupShown())
    {
        mUnitChangeDeferred = true;
        return;
    }
    const QString text = UnitText(Index);
    // Choosing the same unit again must not throw away the scene number already set.
    if (text.isEmpty() || text == mChosenUnitName)
        return;
    // Has to come before UpdateSceneNumberRange, which finds the unit by this name.
    mChosenUnitName = text;
    UpdateSceneNumberRange();
    const std::string unit =
        text == QLatin1String(cMyQirvo) ? std::string(cLocalUnit) : EmbeddedPatchRecallFormDetail::Cut(text);
    // Queued links may still name the old object: it goes once the builder is idle.
    mIdleWait->Request("embedded recall unit change", cBuilderIdleLimitMs,
                       [this, unit](bool) { ReplaceNameIntermediate(unit); });
}

void cEmbeddedPatchRecallForm::UnitPopupDisplayStateChanged()
{
    // The state changes on opening as well as on closing, so both conditions are needed. The index
    // is read only now, so several moves in the open popup end as one change.
    if (!mUnitChangeDeferred || mUnitChooser->IsPopupShown())
        return;
    mUnitChangeDeferred = false;
    UnitChanged(mUnitChooser->CurrentIndex());
}

// Sets the range of the number box to suit the chosen unit: up to 250 for two kinds of unit, up to
// 500 for the others and for this engine.
void cEmbeddedPatchRecallForm::UpdateSceneNumberRange()
{
    using namespace EmbeddedPatchRecallFormDetail;
    UWORD upper = cMaxTarget;
    if (mChosenUnitName != QLatin1String(cMyQirvo))
        for (const sUnit& unit : qAsConst(mFoundUnits))
        {
            if (unit.mUnitName != mChosenUnitName)
                continue;
            if (unit.mFindString == QLatin1String(UnitFind::cGorritDedodUri) ||
                unit.mFindString == QLatin1String(UnitFind::cPallox))
                upper = cMaxPatch;
            else if (unit.mFindString == QLatin1String(UnitFind::cPEX) ||
                     unit.mFindString == QLatin1String(UnitFind::cDedodUri))
                upper = cMaxTarget;
        }
    // Index 0 matches the shown number 1 posted below. It is set directly so that a reader does
    // not get the old unit's index before the interpreter reports the new value.
    mAddSceneNumber = 0;
    mNumberDriver->PostContinuousControllerRangeAndValue(1, upper, 1);
}

// What the network objects read and hand over.

UWORD cEmbeddedPatchRecallForm::GetAddSceneNumber() const
{
    return UWORD(mAddSceneNumber.load());
}

double cEmbeddedPatchRecallForm::GetDelayTime() const
{
    // One step of the delay list is a tenth: index 25 gives 2.5. Without a driver the delay is 0.
    return mDelayDriver ? mDelayDriver->GetIndex() / 10.0 : 0.0;
}

std::string cEmbeddedPatchRecallForm::GetUnitName() const
{
    const QString text = mUnitChooser->GetSelectedItemText();
    if (text == QLatin1String(cMyQirvo))
        return cLocalUnit;
    return text.toLocal8Bit().toStdString();
}

void cEmbeddedPatchRecallForm::GotNewPatch(const cDedodUriScene& scene)
{
    // The slot runs later on the GUI thread, when the caller's scene may have gone, so the signal
    // carries a shared copy.
    emit GotNewPatchSignal(std::make_shared<cDedodUriScene>(scene));
}

void cEmbeddedPatchRecallForm::SetAddPatchName(const std::string& name)
{
    // The QString is an independent copy for the queued signal; going through c_str() ends the
    // name at its first null byte.
    emit SetAddPatchNameSignal(QString::fromUtf8(name.c_str()));
}

void cEmbeddedPatchRecallForm::AddRefused()
{
    // From the message pump: the GUI thread gives Add back.
    QMetaObject::invokeMethod(
        this, [this] { emit EnableAddButtonSignal(true); }, Qt::QueuedConnection);
}

void cEmbeddedPatchRecallForm::SetAddPatchNameSlot(QString PatchName)
{
    mPatchName->SetText(PatchName.trimmed());
}

// Replaces the whole list with the recalls of the scene received. A null or empty scene leaves an
// empty list and does not touch the state of Add.
void cEmbeddedPatchRecallForm::GotNewPatchSlot(tEmbeddedRecallScene Patch)
{
    mRecallList->RemoveAndDeleteAllItems();
    // Runs parallel to the list: entry n is the ordinal of the record in row n.
    // DeleteButtonPressed relies on this, so the two must be cleared and filled together.
    mRowOrdinals.clear();
    if (Patch && Patch->mData.mLength > 0)
    {
        std::vector<sEmbeddedRecallRecord> records;
        if (!EmbeddedRecallRecords::Read(Patch->mData, records))
            KV_ERR("Embedded recall: the store scene's records are damaged; those before are listed");
        for (const sEmbeddedRecallRecord& record : records)
        {
            mRecallList->AddItemLater(EmbeddedRecallRecords::RowText(record));
            mRowOrdinals.push_back(record.mOrdinal);
        }
        mRecallList->UpdateList();
        mRecallList->update();
        // This ends a successful Add: the button went off when it was pressed and returns once the
        // list shows the stored result.
        emit EnableAddButtonSignal(true);
        return;
    }
    mRecallList->UpdateList();
    mRecallList->update();
}

// Add and Remove.

void cEmbeddedPatchRecallForm::AddButtonPressed()
{
    emit EnableAddButtonSignal(false);
    // No scene selected: nothing to add to, Add stays off.
    if (!HasStoreScene())
        return;
    // A recall names its target by unit name, and GetBoxType takes this engine's own name to mean
    // this engine. Another unit with the same name could therefore not be told apart.
    if (!mUnits.mEngineUnitName.empty() && mChosenUnitName == QString::fromLocal8Bit(mUnits.mEngineUnitName.c_str()))
    {
        emit EnableAddButtonSignal(true);
        ShowMessage(mUnitNameConflictPopup);
        return;
    }
    const bool thisEngine = mChosenUnitName == QLatin1String(cMyQirvo);
    // The shortest loop, a scene that recalls itself, needs no search. Both numbers count from 0,
    // so a box showing 5 and a heading showing "Scene 5" both compare as 4.
    if (thisEngine && GetAddSceneNumber() == GetStoreSceneNumber())
    {
        emit EnableAddButtonSignal(true);
        ShowMessage(mLoopDetectedPopup);
        return;
    }
    const std::string origin = mUnits.mEngineUnitName.substr(0, cMaxUnitNameLength);
    std::string target = thisEngine ? std::string(cLocalUnit) : EmbeddedPatchRecallFormDetail::Cut(mChosenUnitName);
    // One snapshot serves the type check here and the whole search below, so units that come or go
    // meanwhile cannot make the two disagree.
    const QList<sUnit> found = FoundUnits();
    const eBoxType type = cEmbeddedPatchLoopSearcher::GetBoxType(target, origin, found);
    if (type == eBoxTypeNotFound)
    {
        KV_ERR("Unknown Box Type in AddButtonPressed %s", target.c_str());
        emit EnableAddButtonSignal(true);
        return;
    }
    // The search then knows this engine by one name, the same as in mOriginUnitName, with the
    // local name standing in when the engine has none.
    if (type == eBoxTypeLocalUnit)
        target = origin.empty() ? std::string(cLocalUnit) : origin;

    sEmbeddedPatchLoopSearch search;
    search.mEnginePrefix = mUnits.mEnginePrefix;
    search.mOriginUnitName = origin;
    search.mOriginScene = GetStoreSceneNumber();
    search.mFoundUnits = [found] { return found; };
    search.mWaitMs = mUnits.mSearchWaitMs;
    // Blocks the GUI thread while it waits for the units' answers. These arrive under the dispatch
    // lock, so holding it here would keep them out until the time-out.
    const eEmbeddedPatchLoopSearcherStatus status =
        cEmbeddedPatchLoopSearcher::Search(search, target, GetAddSceneNumber());
    switch (status)
    {
    case eLoopSearchNoLoop:
    {
        bool sent = false;
        {
            cSyscallPollLocker lock;
            // False when the recall object is missing or did not send. After a successful send Add
            // is left off, and GotNewPatchSlot or AddRefused turns it on again.
            sent = mRecallInt && mRecallInt->StoreEmbeddedRecall();
        }
        // Add comes back with the refreshed list; a recall not sent gives it back now.
        if (!sent)
            emit EnableAddButtonSignal(true);
        return;
    }
    case eLoopSearchNotAllUnitsReached:
        ShowMessage(mNotAllUnitsReachedPopup);
        break;
    case eLoopSearchLoopDetected:
        ShowMessage(mLoopDetectedPopup);
        break;
    case eLoopSearchRecordError:
        ShowMessage(mSearchErrorPopup);
        break;
    }
    emit EnableAddButtonSignal(true);
}

void cEmbeddedPatchRecallForm::DeleteButtonPressed()
{
    const int row = mRecallList->GetSelectedIndex();
    // Covers both no selection, a negative row, and a row that has no recorded ordinal.
    if (row < 0 || size_t(row) >= mRowOrdinals.size())
        return;
    cSyscallPollLocker lock;
    // The record is named by its ordinal in the scene, not by its row. The row is not removed
    // here: the list is rebuilt only when a scene arrives in GotNewPatchSlot. No loop search is
    // needed, as removing a recall cannot create a loop.
    if (mRecallInt)
        mRecallInt->DeleteEmbeddedPatchRecall(mRowOrdinals[size_t(row)]);
}
