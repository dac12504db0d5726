/*
 * Browses the FX libraries in a popup and recalls, stores or overwrites them for one unit of the
 * rack. SetFXUnit supplies the object name that the actions work on, and while it is empty the
 * action buttons stay disabled. Factory libraries are read once and sorted into one list per
 * class; user and USB libraries share a list that is rebuilt whenever the libraries change. The
 * library switch is the single control of the popup: other code sets its state and
 * LibraryButtonClicked does the rest. Store New runs from the keyboard through PerformAdd to a new
 * library or, if the name is taken, to the question that guards PerformOverwrite.
 */
#include "TouchScreen/Forms/cFXLibraryForm.h"

#include "DedodUri/Protocol/FXUnitProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cPolygonPanel.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "TouchScreen/Core/NetObjects/cLibraryFormIntermediate.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXHostPrefixes.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Lists/cListWidgetPainters.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/UITranslationContexts.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

// One row of the class list: the class name, centred.
class cFXClassTypeListWidgetPainter : public cAbstractListItem
{
public:
    // Keeps its own copy of the class name, so the row does not depend on the table entry
    // afterwards. It has no parent; the form deletes it.
    explicit cFXClassTypeListWidgetPainter(const sFXClassType& type)
        : cAbstractListItem(nullptr)
        , mName(type.ClassName())
    {
    }
    QString GetDescription() override { return mName; }
    void CustomPaint(QPainter& painter, QRect& rect) override
    {
        PaintedTexts::Draw(painter, rect, Qt::AlignHCenter | Qt::AlignVCenter, mName);
    }

private:
    QString mName;
};

namespace FXLibraryFormDetail
{
// Valid unit numbers are 0 to 15; SetFXUnit refuses 16 and above.
constexpr int cRackUnits = 16;
// Unscaled; StoreNewButtonClicked scales it whenever the keyboard opens.
const QRect cKeyboardRect(28, 155, 734, 327);

QString Common(const char* text, const char* comment)
{
    return QCoreApplication::translate(UITr::cCommon, text, comment);
}
// Truncates: at a scale of 1.25 the popup width 546 gives 682.5 and so 682.
int Cut(double units)
{
    return int(units * cScreenScaling::GetScalingFactor());
}
QRect Scaled(int x, int y, int width, int height)
{
    return cZEMScreenScaling::GetScaledGeometry(x, y, width, height);
}
// The position is in unscaled units and the size is fixed at 110 by 30. Init relies on that width
// when it centres the buttons.
cSwitchWidget* MakeButton(QWidget* parent, const char* objectName, const QString& label, const char* style, int x,
                          int y)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setGeometry(Scaled(x, y, 110, 30));
    SetSwitchWidgetStyleAndFonts(button, QLatin1String(style));
    button->SetLabelText(label);
    return button;
}
// The icon is a child of the button, so x and y count from the button's corner. On the 110 wide
// Factory button the icons at 6 and 88, each 16 wide, leave 6 units at both ends.
void AddIcon(QWidget* parent, const char* icon, int x, int y, int size)
{
    auto* image = new cImageWidget(parent);
    image->setGeometry(Scaled(x, y, size, size));
    image->SetIcon(QLatin1String(icon), cImageWidget::eScaleMode(1));
}
cZEMListboxWidget* MakeList(const iUIStyles& styles, QWidget* parent, const char* objectName)
{
    const cTouchScreenFontManager* fonts = styles.TouchScreenFonts();
    auto* list = new cZEMListboxWidget(parent);
    list->setObjectName(QLatin1String(objectName));
    // The place for a list on its own, ending at x 337. The factory lists are moved to 341, beside
    // the class list.
    list->setGeometry(Scaled(137, 4, 200, 432));
    // Static because the style holds only a pointer to the colour, and the list may use it after
    // this function has returned.
    static const QColor cRed(255, 0, 0);
    sFontStyle inactive;
    inactive.mColour = &cRed;
    list->SetFontStyles(fonts->Style(cTouchScreenFontManager::STYLE_LIST_SELECTED),
                        fonts->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL),
                        fonts->Style(cTouchScreenFontManager::STYLE_LIST_TOUCHED), inactive);
    return list;
}
} // namespace FXLibraryFormDetail

// The services must be stored before Init, which reads the client and the controller manager.
// ConnectSignals comes after Init so that filling the class and factory lists calls no slot of a
// half-built form.
cFXLibraryForm::cFXLibraryForm(const cTouchScreenServices& services, const char* name, int width, int height,
                               QWidget* parent)
    : cFormBase(parent)
{
    const char* ownName = name ? name : "";
    mHelpKey = QStringLiteral("FXLibrary");
    setObjectName(QStringLiteral("FXLibraryForm - ") + QString::fromLatin1(ownName));
    mFXRackSource = services.GetFXRackSource();
    const iUIMemory* memory = services.GetMemory();
    // Null without a memory service or client. The form is still built, with empty lists, and the
    // actions do nothing.
    mClient = memory ? memory->GetLibraryManagerClient() : nullptr;
    mControllerManager = services.GetControllers();
    if (!mClient)
        KV_ERR("No library manager client: the FX libraries cannot be listed");
    Init(services.GetStyles(), ownName, width, height);
    CreateMessagePopups();
    ConnectSignals(services);
    new cPermissionBlockingWidget(mBackgroundPanel, this, eUserPermissionLibraries);
    // The surface's key opens the popup without touching the button panel.
    mPopupBlocker = new cPermissionBlockingWidget(mPopupPanel, this, eUserPermissionLibraries);
    // Logging in as someone else closes the popup through UserChanged; without a profile manager
    // that does not happen.
    const iUIUserProfiles* profiles = services.GetUserProfiles();
    if (cUIUserProfileManager* users = profiles ? profiles->GetUIUserProfileManager() : nullptr)
        connect(users, &cUIUserProfileManager::CurrentUserChanged, this, &cFXLibraryForm::UserChanged);
}

cFXLibraryForm::~cFXLibraryForm()
{
    // The lists do not own their rows.
    mClassTypeListbox->RemoveAllItems();
    // Rows are deleted only after their list has let go of them, so no list is left with pointers
    // to deleted rows. The same order holds for the lists below.
    qDeleteAll(mClassTypePainters);
    for (int i = 0; i < cNumberOfClasses; ++i)
    {
        mFactoryListboxes[i]->RemoveAllItems();
        qDeleteAll(mFactoryPainters[i]);
    }
    mUserUSBListbox->RemoveAllItems();
    qDeleteAll(mUserUSBPainters);
}

// An index out of range gives null rather than reading past the array.
cZEMListboxWidget* cFXLibraryForm::GetFactoryList(int index) const
{
    return index >= 0 && index < cNumberOfClasses ? mFactoryListboxes[index] : nullptr;
}

// The keys are in the order the client returned them, while the list shows sorted rows. An index
// into this result is therefore not a row number.
QList<sLibraryKey> cFXLibraryForm::GetFactoryKeys(int index) const
{
    return index >= 0 && index < cNumberOfClasses ? mFactoryKeys[index] : QList<sLibraryKey>();
}

// Taken from the sorted rows, so here the position does match the row in the list; mUserUSBKeys
// keeps the unsorted order.
QList<sLibraryKey> cFXLibraryForm::GetUserUSBRowKeys() const
{
    QList<sLibraryKey> keys;
    for (const cLibraryListWidgetPainter* row : mUserUSBPainters)
        keys.append(row->GetLibraryKey());
    return keys;
}

void cFXLibraryForm::Init(const iUIStyles& styles, const char* name, int width, int height)
{
    using namespace FXLibraryFormDetail;
    // Centres a 110 wide button, in whole unscaled units: a width of 135 gives 12.
    const int x = (width - 110) / 2;

    mBackgroundPanel = new cStyledPanel(this);
    mBackgroundPanel->setObjectName(QStringLiteral("mFXLibraryButtonPanel"));
    mBackgroundPanel->setGeometry(Scaled(0, 0, width, height));
    mBackgroundPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mLibrarySwitch = MakeButton(mBackgroundPanel, "mLibrarySwitch", QString(), "LATCHING_GREY_GREEN", x, 30);
    mLibrarySwitch->SetLabelText(Common("Library", "Button label"), Common("Exit Library", "Button label"));
    mStoreNewButton = MakeButton(mBackgroundPanel, "mStoreNewButton", Common("Store New", "Button label"),
                                 "MOMENTARY_YELLOW", x, 100);

    // Created once and hidden. LibraryButtonClicked puts it on a layer of its own when it opens,
    // and selections survive closing.
    mPopupPanel = new cPolygonPanel(this);
    mPopupPanel->setObjectName(QStringLiteral("mFXLibraryPopup"));
    mPopupPanel->hide();
    mFactoryButton =
        MakeButton(mPopupPanel, "mFactoryButton", Common("Factory", "Button label"), "MOMENTARY_DEFAULT", x, 20);
    AddIcon(mFactoryButton, "FACTORY", 6, 7, 16);
    AddIcon(mFactoryButton, "FACTORY", 88, 7, 16);
    mUserUSBButton = MakeButton(mPopupPanel, "mUserUSBButton", tr("User/USB"), "MOMENTARY_DEFAULT", x, 70);
    AddIcon(mUserUSBButton, "USER", 5, 8, 14);
    AddIcon(mUserUSBButton, "USB", 92, 8, 14);
    mRecallButton =
        MakeButton(mPopupPanel, "mRecallButton", Common("Recall", "Button label"), "MOMENTARY_GREEN", x, 167);
    mOverwriteButton =
        MakeButton(mPopupPanel, "mOverwriteButton", Common("Overwrite", "Button label"), "MOMENTARY_YELLOW", x, 227);

    mClassTypeListbox = MakeList(styles, mPopupPanel, "mClassTypeList");
    // One list per class, all in the same place with at most one visible. Changing class only
    // swaps lists, so each keeps its own selection.
    for (int i = 0; i < cNumberOfClasses; ++i)
    {
        mFactoryListboxes[i] = MakeList(styles, mPopupPanel, "mFactoryList");
        mFactoryListboxes[i]->setObjectName(QStringLiteral("mFactoryList%1").arg(i + 1));
        mFactoryListboxes[i]->setGeometry(Scaled(341, 4, 200, 432));
        mFactoryListboxes[i]->hide();
    }
    mUserUSBListbox = MakeList(styles, mPopupPanel, "mUserUSBList");
    mUserUSBListbox->hide();

    // The popup starts in the factory view; the user and USB list has just been hidden to match.
    mFactoryShown = true;
    // The row number in this list is used as the class index by SelectedClass, so the table's
    // order must agree with the index that GetFXClassTypeIndex returns.
    for (const sFXClassType& type : gFXClassTypes)
    {
        auto* painter = new cFXClassTypeListWidgetPainter(type);
        mClassTypePainters.append(painter);
        mClassTypeListbox->AddItemLater(painter);
    }
    mClassTypeListbox->UpdateList();

    // Counted in int: a factory of any size is sorted into its classes.
    QList<sLibraryKey> factory;
    // The factory libraries are read here and never again; LibrariesChanged rebuilds just the user
    // and USB list.
    if (mClient)
        mClient->GetLibraries(factory, eLibraryLocationFactory, mLibraryType);
    for (const sLibraryKey& key : qAsConst(factory))
    {
        const UBYTE index = cFXUnit::GetFXClassTypeIndex(key, mClient->GetCopyOfLibraryDataList(key));
        // An index outside the known classes, 255 for instance, goes to the last class, so the
        // library is still listed.
        mFactoryKeys[index < cNumberOfClasses ? index : cNumberOfClasses - 1].append(key);
    }
    for (int i = 0; i < cNumberOfClasses; ++i)
    {
        for (const sLibraryKey& key : qAsConst(mFactoryKeys[i]))
            mFactoryPainters[i].append(new cLibraryListWidgetPainter(key, false));
        // Rows that compare as equal keep the order in which the client gave them.
        std::stable_sort(mFactoryPainters[i].begin(), mFactoryPainters[i].end(),
                         &cLibraryListWidgetPainter::CaseInsensitiveLibraryCompare);
        // Rows are added in the order of mFactoryPainters, because GetSelectedKey uses the list's
        // index to look up the painter.
        for (cLibraryListWidgetPainter* row : qAsConst(mFactoryPainters[i]))
            mFactoryListboxes[i]->AddItemLater(row);
        mFactoryListboxes[i]->UpdateList();
        // A preselected row gives Recall a valid key as soon as a unit is set.
        if (!mFactoryPainters[i].isEmpty())
            mFactoryListboxes[i]->SetSelectedIndex(0);
    }
    // Shown by hand: the class list is not connected yet, so selecting its first row below does
    // not call SelectedLibraryTypeChanged.
    mFactoryListboxes[0]->show();
    mClassTypeListbox->SetSelectedIndex(0);

    RefreshLibraryLists();

    // Without a controller manager no drivers are made and the lists have no link to external
    // controls.
    if (mControllerManager)
    {
        const QString alias = sLibraryKey::GetTypeAlias(mLibraryType, true);
        const QString own = QString::fromLatin1(name);
        cSyscallPollLocker lock;
        mClassTypeListboxDriver = new cListboxControlDriverWrapper(
            mClassTypeListbox,
            QStringLiteral("%1 Library List Box %2 %3").arg(alias, QStringLiteral("FactoryType"), own).toLocal8Bit(),
            mControllerManager, cListboxControlDriverWrapper::INDEX_DRIVER);
        // Each class list needs a name of its own, hence the number: the first reads "Factory Type
        // 1" followed by the form's name. That name is filled in last, so a percent sign with a
        // digit in it cannot be taken for a placeholder.
        for (int i = 0; i < cNumberOfClasses; ++i)
            mFactoryListboxDrivers[i] =
                new cListboxControlDriverWrapper(mFactoryListboxes[i],
                                                 QStringLiteral("%1 Library List Box %2 %3 %4")
                                                     .arg(alias, QStringLiteral("Factory Type"))
                                                     .arg(i + 1)
                                                     .arg(own)
                                                     .toLocal8Bit(),
                                                 mControllerManager, cListboxControlDriverWrapper::INDEX_DRIVER);
        mUserUSBListboxDriver = new cListboxControlDriverWrapper(
            mUserUSBListbox,
            QStringLiteral("%1 Library List Box %2 %3").arg(alias, QStringLiteral("UserAndUSB"), own).toLocal8Bit(),
            mControllerManager, cListboxControlDriverWrapper::DELTA_DRIVER);
    }
}

// These messages have fixed texts and are made once. The overwrite question is not among them,
// because its text names the library.
void cFXLibraryForm::CreateMessagePopups()
{
    using namespace FXLibraryFormDetail;
    const QString alias = sLibraryKey::GetTypeAlias(mLibraryType, true);
    const char* typeNote = "Library popups - %1:Library type";
    const QString select = Common("Select a library", "Library popups");
    auto error = [this](const QString& title, const QString& text) {
        return new cPopupMessage(this, title, text, PM_OK_ONLY, WARNING_ICON, true, true, this, false);
    };
    // The text is translated while it still holds the marker and the type is put in afterwards;
    // the other way round, the lookup would not find it.
    mRecallErrorPopup = error(Common("Recall %1 Error", typeNote).arg(alias), select);
    mOverwriteErrorPopup = error(Common("Overwrite %1 Error", typeNote).arg(alias), select);
    mEmptyNamePopup = error(QCoreApplication::translate("Common Popup Messages", "Empty Name"),
                            QCoreApplication::translate("Common Popup Messages", "Please enter a name"));
    mMemoryErrorPopup =
        error(Common("Memory Error", "Library popups"), Common("Out of library memory", "Library popups"));
}

// The user and USB list is missing here on purpose: RefreshLibraryLists connects it itself and has
// already run in Init.
void cFXLibraryForm::ConnectSignals(const cTouchScreenServices& services)
{
    connect(mLibrarySwitch, &cSwitchWidget::StateChangedSignal, this, &cFXLibraryForm::LibraryButtonClicked);
    connect(mStoreNewButton, &cSwitchWidget::Released, this, &cFXLibraryForm::StoreNewButtonClicked);
    connect(mRecallButton, &cSwitchWidget::Released, this, &cFXLibraryForm::RecallButtonClicked);
    connect(mOverwriteButton, &cSwitchWidget::Released, this, &cFXLibraryForm::OverwriteButtonClicked);
    // The view changes when the button is pressed, while the library actions above wait for the
    // release.
    connect(mFactoryButton, &cSwitchWidget::Pressed, this, &cFXLibraryForm::FactoryButtonClicked);
    connect(mUserUSBButton, &cSwitchWidget::Pressed, this, &cFXLibraryForm::UserUSBButtonClicked);
    // Queued, so the rebuild runs from the event loop. A direct call could delete the rows while a
    // method of this form that caused the change is still using them.
    if (mClient)
        connect(mClient, &cLibraryManagerClient::LibraryChangedSignal, this, &cFXLibraryForm::LibrariesChanged,
                Qt::QueuedConnection);
    connect(mClassTypeListbox, &cListboxWidget::SelectedItemChanged, this, &cFXLibraryForm::SelectedLibraryTypeChanged);
    for (cZEMListboxWidget* list : mFactoryListboxes)
        connect(list, &cListboxWidget::SelectedItemChanged, this, &cFXLibraryForm::SelectedLibraryChanged);
    // From the services the form is built with: while it is being built, the
    // screen that holds it is not yet in a window that offers them.
    if (cLibraryFormIntermediate* intermediate = services.GetLibraryFormIntermediate())
    {
        // The intermediate passes on the surface's key. In return the form reports when the popup
        // opens or closes and whether the key is blocked.
        connect(intermediate, &cLibraryFormIntermediate::LibrarySwitchStatusChanged, this,
                &cFXLibraryForm::LibrarySwitchStatusChanged);
        connect(this, &cFXLibraryForm::PopupClosedHasChanged, intermediate,
                &cLibraryFormIntermediate::SetLibrarySwitchOff);
        connect(this, &cFXLibraryForm::LibrarySwitchDisabled, intermediate,
                &cLibraryFormIntermediate::SetLibrarySwitchDisabled);
    }
}

// The lists.

int cFXLibraryForm::SelectedClass() const
{
    // With no row selected the first class is assumed, so the result can always index the factory
    // arrays.
    const int index = mClassTypeListbox->GetSelectedIndex();
    return index >= 0 && index < cNumberOfClasses ? index : 0;
}

cZEMListboxWidget* cFXLibraryForm::ActiveList() const
{
    return mFactoryShown ? mFactoryListboxes[SelectedClass()] : mUserUSBListbox;
}

sLibraryKey cFXLibraryForm::GetSelectedKey() const
{
    cZEMListboxWidget* list = ActiveList();
    // Must be the rows of the very list ActiveList returned, in the same order. If the list's
    // index has no row here, the result is a default key, which callers recognise by IsValid.
    const QList<cLibraryListWidgetPainter*>& rows =
        mFactoryShown ? mFactoryPainters[SelectedClass()] : mUserUSBPainters;
    const int index = list->GetSelectedIndex();
    if (!list->IndexIsInBounds(index) || index >= rows.size())
        return sLibraryKey();
    return rows[index]->GetLibraryKey();
}

// Takes the lists of the current view off the external controls. Call it before mFactoryShown
// changes, since that flag decides which lists are meant.
void cFXLibraryForm::ReleaseShownLists()
{
    if (!mControllerManager)
        return;
    if (mFactoryShown)
    {
        mControllerManager->DisconnectThisWidget(mClassTypeListbox);
        mControllerManager->DisconnectThisWidget(mFactoryListboxes[SelectedClass()]);
    }
    else
        mControllerManager->DisconnectThisWidget(mUserUSBListbox);
}

void cFXLibraryForm::LibrariesChanged()
{
    RefreshLibraryLists();
}

void cFXLibraryForm::RefreshLibraryLists()
{
    // Emptying and refilling the list would otherwise report selections while the rows are
    // incomplete. The connection is made again at the end, followed by one update of the buttons.
    disconnect(mUserUSBListbox, &cListboxWidget::SelectedItemChanged, this, &cFXLibraryForm::SelectedLibraryChanged);
    // A copy of the key, not the row: the rows are deleted below, and the key finds the same
    // library among the new ones.
    sLibraryKey selected;
    const int index = mUserUSBListbox->GetSelectedIndex();
    if (mUserUSBListbox->IndexIsInBounds(index) && index < mUserUSBPainters.size())
        selected = mUserUSBPainters[index]->GetLibraryKey();
    mUserUSBKeys.clear();
    if (mClient)
    {
        // Both calls fill the same list, USB first. The stable sort keeps that order for rows that
        // compare as equal.
        mClient->GetLibraries(mUserUSBKeys, eLibraryLocationUSB, mLibraryType);
        mClient->GetLibraries(mUserUSBKeys, eLibraryLocationUser, mLibraryType);
    }
    mUserUSBListbox->RemoveAllItems();
    qDeleteAll(mUserUSBPainters);
    mUserUSBPainters.clear();
    for (const sLibraryKey& key : qAsConst(mUserUSBKeys))
        mUserUSBPainters.append(new cLibraryListWidgetPainter(key, false));
    std::stable_sort(mUserUSBPainters.begin(), mUserUSBPainters.end(),
                     &cLibraryListWidgetPainter::CaseInsensitiveLibraryCompare);
    for (cLibraryListWidgetPainter* row : qAsConst(mUserUSBPainters))
        mUserUSBListbox->AddItemLater(row);
    mUserUSBListbox->UpdateList();
    // The former library is selected again, or the first row if it has gone. With nothing selected
    // before, the first row is taken too; an empty list has no selection.
    if (selected.IsValid())
        SelectLibraryByNameAndLocation(selected.mName, selected.mLocation);
    else if (!mUserUSBPainters.isEmpty())
        mUserUSBListbox->SetSelectedIndex(0);
    connect(mUserUSBListbox, &cListboxWidget::SelectedItemChanged, this, &cFXLibraryForm::SelectedLibraryChanged);
    ResetEnabledStatus();
}

// Both parts are needed, as a user library and a USB library can have the same name. If there is
// no match, the first row is selected.
void cFXLibraryForm::SelectLibraryByNameAndLocation(const QString& name, eLibraryLocation location)
{
    for (cLibraryListWidgetPainter* row : qAsConst(mUserUSBPainters))
        if (row->GetLibraryKey().mLocation == location && row->GetLibraryKey().mName == name)
        {
            mUserUSBListbox->SetSelectedItem(row);
            return;
        }
    if (!mUserUSBPainters.isEmpty())
        mUserUSBListbox->SetSelectedIndex(0);
}

void cFXLibraryForm::SelectedLibraryChanged()
{
    ResetEnabledStatus();
}

void cFXLibraryForm::SelectedLibraryTypeChanged()
{
    // In the user and USB view a change of class must not bring a factory list up over the list
    // shown there.
    if (!mFactoryShown)
        return;
    for (cZEMListboxWidget* list : mFactoryListboxes)
        list->hide();
    mFactoryListboxes[SelectedClass()]->show();
    ResetEnabledStatus();
}

void cFXLibraryForm::ResetEnabledStatus()
{
    // No unit, no action: without a target object there is nothing to store from or recall to.
    if (mTargetObjectName.isEmpty())
    {
        for (cSwitchWidget* button : {mStoreNewButton, mRecallButton, mOverwriteButton})
            button->setEnabled(false);
        return;
    }
    const sLibraryKey selected = GetSelectedKey();
    // Store New needs only a unit, since the name comes from the keyboard. On a factory row Recall
    // is enabled and Overwrite is not; on a user or USB row both are.
    mStoreNewButton->setEnabled(true);
    mRecallButton->setEnabled(selected.IsValid());
    mOverwriteButton->setEnabled(selected.IsValid() && selected.mLocation != eLibraryLocationFactory);
}

// The unit.

void cFXLibraryForm::SetFXUnit(UBYTE unit)
{
    using namespace FXLibraryFormDetail;
    // A bad number is logged and ignored; the previous unit stays the target.
    if (unit >= cRackUnits)
    {
        KV_ERR("FX library: no FX unit %d", int(unit));
        return;
    }
    // Built again on every call because the engine's prefix can change while the unit does not.
    // That is why the name is compared below as well as the number. Unit 3 gives number 4 in the
    // name.
    const std::string target =
        UnitObjectName::Make(FXHostPrefixes::EnginePrefix(cTouchScreenServices::StylesFor(this)).c_str(),
                             FXUnitProtocol::cManagerNamePattern, int(unit) + 1);
    // A question open now was asked about the unit before.
    if (unit != mFXUnit || QString::fromStdString(target) != mTargetObjectName)
        CloseQuestion();
    mFXUnit = unit;
    mTargetObjectName = QString::fromStdString(target);
    ResetEnabledStatus();
}

void cFXLibraryForm::SendProgramName(const QString& name)
{
    // The source may have no rack, or one of another type; the cast then gives null and the error
    // is logged. The unit is looked up by its number counted from 0, and the message counts from
    // 1.
    auto* rack = mFXRackSource ? dynamic_cast<cFXRack*>(mFXRackSource->GetFXRack()) : nullptr;
    if (cFXUnit* unit = rack ? rack->GetFXUnit(mFXUnit) : nullptr)
        unit->SendProgramName(name);
    else
        KV_ERR("FX library: no FX unit %d to name", int(mFXUnit) + 1);
}

// The popup.

void cFXLibraryForm::SetPopupState(bool open)
{
    // Works through the switch, whose state change reaches LibraryButtonClicked. Opening the popup
    // directly would leave the switch showing the wrong state.
    mLibrarySwitch->SetState(open ? 1 : 0);
}

void cFXLibraryForm::SetPopupPolygon()
{
    using namespace FXLibraryFormDetail;
    const double s = cScreenScaling::GetScalingFactor();
    // The factory view needs room for two lists: the second ends at 541 and 5 more units make 546.
    // The single list ends at 337, which gives 342.
    const int w = Cut(mFactoryShown ? 546 : 342);
    const int h = Cut(440);
    mPopupRect = QRect(Cut(10), Cut(150), w, h);
    // Width and height of the corner left out at the lower left, where the button panel lies. At
    // scale 1 with a panel of 130 by 160, n is 132 and m is 440 - 160 - 2 = 278, so the popup
    // covers the full width down to 278 and only the part right of 132 below that.
    const int n = int(mBackgroundPanel->width() + 2 * s);
    const int m = int(h - mBackgroundPanel->height() - 2 * s);
    QPolygon polygon;
    polygon << QPoint(0, 0) << QPoint(w, 0) << QPoint(w, h) << QPoint(n, h) << QPoint(n, m) << QPoint(0, m)
            << QPoint(0, 0);
    mPopupPanel->SetPolygon(polygon);
    emit LibraryPopupAreaResized();
}

void cFXLibraryForm::LibraryButtonClicked(UBYTE NewState)
{
    // Comes first because opening uses mPopupRect, which is worked out there from the current
    // view.
    SetPopupPolygon();
    const bool open = NewState != 0;
    // A repeated state ends here, so the panel is not added to or removed from its layer twice and
    // no signal is sent.
    if (open == mPopupOpen)
        return;
    if (open)
    {
        // Whatever the external controls were holding is released as the popup opens; on closing,
        // the popup's own lists are released.
        if (mControllerManager)
            mControllerManager->DisconnectCurrentWidget();
        AddToLocalLayer(mPopupPanel, mPopupRect, UI_LAYER_3, false);
    }
    else
    {
        ReleaseShownLists();
        RemoveFromLocalLayer(mPopupPanel);
    }
    // Stored before the signal is sent, so a receiver that answers with the same state is stopped
    // by the check above.
    mPopupOpen = open;
    // The bubbles shown are those of the view left: the library's lie over
    // the face once it has closed, the face's over the open library.
    cFormServices::HideHelp(this);
    emit PopupClosedHasChanged(!open);
}

void cFXLibraryForm::FactoryButtonClicked()
{
    if (mFactoryShown)
        return;
    // Set before SetPopupPolygon, which takes the popup's width from this flag.
    mFactoryShown = true;
    if (mControllerManager)
        mControllerManager->DisconnectThisWidget(mUserUSBListbox);
    mUserUSBListbox->hide();
    SetPopupPolygon();
    mClassTypeListbox->show();
    // The class chosen earlier is still selected, so its list returns with its old selection.
    mFactoryListboxes[SelectedClass()]->show();
    ResetEnabledStatus();
}

void cFXLibraryForm::UserUSBButtonClicked()
{
    if (!mFactoryShown)
        return;
    // Has to run while mFactoryShown still names the view being left; otherwise the wrong list
    // would be released.
    ReleaseShownLists();
    mFactoryShown = false;
    mClassTypeListbox->hide();
    mFactoryListboxes[SelectedClass()]->hide();
    SetPopupPolygon();
    mUserUSBListbox->show();
    ResetEnabledStatus();
}

// Recall.

void cFXLibraryForm::RecallButtonClicked()
{
    PerformRecall();
}

void cFXLibraryForm::PerformRecall()
{
    // Checks the button as well, so a direct call obeys the same rule as a touch.
    if (mTargetObjectName.isEmpty() || !mRecallButton->isEnabled() || !mClient)
        return;
    const sLibraryKey key = GetSelectedKey();
    if (!key.IsValid())
    {
        mRecallErrorPopup->Display();
        return;
    }
    mClient->RecallObjectFromLibrary(key, eLibraryObjectFXUnit, mTargetObjectName);
    // Closes the popup after a recall, by way of the switch.
    mLibrarySwitch->SetState(0);
}

// Store New.

void cFXLibraryForm::StoreNewButtonClicked()
{
    if (mTargetObjectName.isEmpty())
        return;
    // The keyboard is made on first use and then kept; clearing the text removes the name typed
    // last time.
    if (mKeyboard)
        mKeyboard->SetText(QString());
    else
    {
        // No count is passed along with the array, so BUTTON_NONE closes it.
        const sButtonDetail buttons[] = {BUTTON_APPLY, BUTTON_CANCEL_RED, BUTTON_NONE};
        mKeyboard = new cKeyboardForm(QString(), buttons, eCharSetAlphaNumeric, 18, this);
        connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cFXLibraryForm::KeyboardResult);
        // Only for a new keyboard: doing this on every opening would apply the scaling to already
        // scaled widgets.
        cZEMScreenScaling::ScaleWidget(mKeyboard);
        cZEMScreenScaling::ScaleWidgetUIChildren(mKeyboard);
    }
    mKeyboard->Open(cZEMScreenScaling::GetScaledGeometry(FXLibraryFormDetail::cKeyboardRect), this, false);
}

void cFXLibraryForm::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    // Results from any other keyboard are ignored, and so are results other than the two handled
    // below.
    if (Source != mKeyboard)
        return;
    if (Result == MESSAGE_RESULT_NO_ACTION)
        KeyboardCancelButtonPressed();
    else if (Result == MESSAGE_RESULT_POSITIVE_ACTION)
        KeyboardApplyButtonPressed(mKeyboard->GetText());
}

void cFXLibraryForm::KeyboardApplyButtonPressed(const QString& name)
{
    // Closed first, so that a message or question from PerformAdd does not come up with the
    // keyboard still open.
    mKeyboard->Close();
    PerformAdd(name);
}

void cFXLibraryForm::KeyboardCancelButtonPressed()
{
    mKeyboard->Close();
}

void cFXLibraryForm::PerformAdd(const QString& name)
{
    if (mTargetObjectName.isEmpty() || !mStoreNewButton->isEnabled() || !mClient)
        return;
    if (name.isEmpty())
    {
        mEmptyNamePopup->Display();
        return;
    }
    // Tested before the search for an existing name, so a full memory also stops a Store New that
    // would have ended in an overwrite.
    if (!mClient->GetLocalLibraryMemoryFree())
    {
        mMemoryErrorPopup->Display();
        return;
    }
    // Brings up the list in which the new or existing library will be selected. It does nothing if
    // that view is already shown.
    UserUSBButtonClicked();
    QList<sLibraryKey> user;
    mClient->GetLibraries(user, eLibraryLocationUser, mLibraryType);
    // Only user libraries count, and the comparison is exact: "Hall" is taken by a user library
    // "Hall", but not by "hall" or by a "Hall" on USB.
    for (const sLibraryKey& key : qAsConst(user))
        if (key.mName == name)
        {
            SelectLibraryByNameAndLocation(name, eLibraryLocationUser);
            AskToOverwrite(key);
            return;
        }
    ActionAdd(name);
}

void cFXLibraryForm::ActionAdd(const QString& name)
{
    // The name goes to the unit ahead of the request to store it. PerformOverwrite keeps the same
    // order.
    SendProgramName(name);
    mClient->CreateLibrary(sLibraryKey(name, eLibraryLocationUser, mLibraryType), {mTargetObjectName});
    // The client's signal is queued and would come too late for the selection below. When it does
    // arrive, the second rebuild keeps the new row selected by its key.
    RefreshLibraryLists();
    SelectLibraryByNameAndLocation(name, eLibraryLocationUser);
}

// Overwrite, confirmed first.

void cFXLibraryForm::OverwriteButtonClicked()
{
    // Factory libraries cannot be overwritten, so in that view nothing happens, not even a
    // message.
    if (mFactoryShown)
        return;
    const sLibraryKey selected = GetSelectedKey();
    if (!selected.IsValid() || selected.mLocation == eLibraryLocationFactory)
    {
        mOverwriteErrorPopup->Display();
        return;
    }
    AskToOverwrite(selected);
}

void cFXLibraryForm::CreateConfirmOverwriteMessage(const sLibraryKey& key)
{
    using namespace FXLibraryFormDetail;
    // The text contains the library's name, so each question gets a new popup. The old one is
    // closed and left to deleteLater, because it may still be in the middle of handling an event.
    if (mConfirmOverwritePopup)
    {
        if (mConfirmOverwritePopup->IsDisplaying())
            mConfirmOverwritePopup->Close();
        mConfirmOverwritePopup->deleteLater();
    }
    mConfirmOverwritePopup = new cPopupMessage(
        this, Common("Overwrite Library?", "Library popups"),
        Common("%1 will lose old settings.\nContinue?", "Library popups - %1:Library name").arg(key.mName), PM_YES_NO,
        QUESTION_ICON, true, true, this, false);
}

void cFXLibraryForm::AskToOverwrite(const sLibraryKey& key)
{
    CreateConfirmOverwriteMessage(key);
    // The question concerns this library and this unit. They are kept apart from the selection,
    // which can move while the popup is open.
    mOverwriteKey = key;
    mOverwriteTarget = mTargetObjectName;
    mOverwriteUnit = mFXUnit;
    mUserUSBListbox->PublicRequestDisconnection();
    mConfirmOverwritePopup->Display();
}

void cFXLibraryForm::CloseQuestion()
{
    if (mConfirmOverwritePopup && mConfirmOverwritePopup->IsDisplaying())
        mConfirmOverwritePopup->Close();
    // Cleared even when no popup is showing. An answer that still arrives finds an empty target
    // and PerformOverwrite does nothing.
    mOverwriteKey = sLibraryKey();
    mOverwriteTarget.clear();
}

void cFXLibraryForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // The null test matters before the first question, when mConfirmOverwritePopup is itself null
    // and would equal a null argument. Any answer but yes leaves the stored key and target to be
    // replaced by the next question.
    if (popup != nullptr && popup == mConfirmOverwritePopup && result == MESSAGE_RESULT_POSITIVE_ACTION)
        PerformOverwrite();
}

// The library and the unit the question was asked about, while the library
// still exists.
void cFXLibraryForm::PerformOverwrite()
{
    // Copied and cleared before anything else, so one confirmation can lead to one overwrite at
    // most.
    const sLibraryKey key = mOverwriteKey;
    const QString target = mOverwriteTarget;
    mOverwriteKey = sLibraryKey();
    mOverwriteTarget.clear();
    if (target.isEmpty() || !mClient)
        return;
    // The library may have disappeared while the question was open; then the error message is
    // shown and nothing is written.
    if (!key.IsValid() || !mClient->GetLibraryData(key))
    {
        mOverwriteErrorPopup->Display();
        return;
    }
    if (key.mLocation == eLibraryLocationFactory)
        return;
    // Names the current unit, which is still the one asked about: a change of unit or target goes
    // through CloseQuestion, which empties the target and stops this method earlier.
    SendProgramName(key.mName);
    mClient->UpdateLibrary(key, {target});
}

// The owner, the user and the surface's key.

void cFXLibraryForm::DisableLibrarySwitchAction(bool disable)
{
    // Blocks the surface's key only; the switch on the screen still works. The signal also carries
    // whether the popup is open.
    mLibrarySwitchActionDisabled = disable;
    emit LibrarySwitchDisabled(disable, mPopupOpen);
}

void cFXLibraryForm::AboutToShowForm()
{
    // Showing the form always lifts the block, including one set through
    // DisableLibrarySwitchAction before.
    mLibrarySwitchActionDisabled = false;
    emit LibrarySwitchDisabled(false, mPopupOpen);
    cFormBase::AboutToShowForm();
}

void cFXLibraryForm::AboutToHideForm()
{
    // A hidden form must not react to the key. The popup's state is reported but not changed here.
    mLibrarySwitchActionDisabled = true;
    emit LibrarySwitchDisabled(true, mPopupOpen);
    cFormBase::AboutToHideForm();
}

void cFXLibraryForm::UserChanged()
{
    // A popup left open by the previous user is closed; if it is already closed, nothing changes.
    mLibrarySwitch->SetState(0);
}

void cFXLibraryForm::LibrarySwitchStatusChanged(bool LibrarySwitchPressed)
{
    // The key's state is ignored while the action is blocked or the form is not shown, so a form
    // in the background does not open its popup.
    if (mLibrarySwitchActionDisabled || !IsFormShown())
        return;
    mLibrarySwitch->SetState(LibrarySwitchPressed ? 1 : 0);
}
