/*
 * Shows a popup that lists the shows of one location at a time and reports the chosen one through
 * ShowSelected. The location selector, the show manager and the USB watcher lead to the same
 * rebuild of the list, which reads the current location, replaces the row painters and then sets
 * the title and the Ok button. Display places the popup on its owner's local layer; Ok, Cancel and
 * a touch outside it take it off again. The factory at the end ties such a popup to a scene import
 * form, which opens it through a small chooser object.
 */
#include "TouchScreen/Forms/Scenes/cShowSelectForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Scenes/ScenesForms.h"
#include "TouchScreen/Forms/Scenes/cSceneImportForm.h"
#include "ZEMCommon/Services/cUSBHotPlugFileManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Lists/cListWidgetPainters.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QPointer>

namespace ShowSelectFormDetail
{
using namespace ScenesScreen;
// Free functions have no tr() of their own, so Tr passes the class name as the translation
// context.
constexpr char cContext[] = "cShowSelectForm";
constexpr int cTitleStyle = 2;
constexpr int cLabelStyle = 1;

QString Tr(const char* source, const char* comment = nullptr)
{
    return QCoreApplication::translate(cContext, source, comment);
}

QString LocationTitle(eShowLocation location)
{
    return Tr("%1 Shows").arg(sShowKey::LocationDescription(location));
}

// The import form's chooser: the show select form it owns.
class cShowChooser : public iSceneImportShowChooser
{
public:
    void Display() override
    {
        // The QPointer turns null once the form is destroyed, and is null until the factory fills
        // it; in both cases the call does nothing.
        if (mForm)
            mForm->Display();
    }
    QPointer<cShowSelectForm> mForm;
};
} // namespace ShowSelectFormDetail

cShowSelectForm::cShowSelectForm(const cTouchScreenServices& services, cFormBase* owner, QList<eShowLocation> locations,
                                 cShowManagerClient* shows, cUSBHotPlugFileManager* usb)
    : cSquishableWidget(owner, false, false)
    , mServices(services)
    , mOwner(owner)
    , mShows(shows)
    , mUSB(usb)
    , mLocations(std::move(locations))
{
    // first() below needs a non-empty list, and the selector needs at least one entry.
    if (mLocations.isEmpty())
    {
        KV_ERR("Show select form built without a location: the user shows stand in");
        mLocations.append(eShowLocationUser);
    }
    mCurrentLocation = mLocations.first();
    setObjectName(QStringLiteral("ShowSelectForm"));
    // The order matters: CreateUI lays out in unscaled pixels, which the scaling calls then adapt,
    // and the drivers and connections need the widgets to exist. Index 0 is selected last and
    // matches mCurrentLocation, set above from the first location.
    CreateUI();
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    CreateDrivers();
    ConnectSignalsSlots();
    mShowLocationSelect->SetCurrentIndex(0);
    hide();
}

cShowSelectForm::~cShowSelectForm()
{
    // The list shows painters that mItems owns, so it must let go of them before they are deleted.
    mShowsList->RemoveAllItems();
    qDeleteAll(mItems);
    mItems.clear();
    // The lock lasts to the end of the body and covers both deletes. The lists the drivers serve
    // still exist here, since Qt deletes child widgets only after this body.
    cSyscallPollLocker lock;
    delete mShowsDriver.data();
    delete mLocationDriver.data();
}

void cShowSelectForm::CreateUI()
{
    using namespace ShowSelectFormDetail;
    setFixedSize(cWidth, cHeight);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("MainPanel"));
    mMainPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mMainPanel->SetFont(Font(cTitleStyle), false);
    mMainPanel->setGeometry(0, 0, cWidth, cHeight);
    mShowsList = new cZEMListboxWidget(mMainPanel);
    mShowsList->setObjectName(QStringLiteral("ShowsList"));
    mShowsList->setGeometry(10, 45, 272, 311);
    SetListFonts(mShowsList);
    // The list's bottom edge is its last row of pixels.
    const int listBottom = 45 + 311 - 1;
    // Height left below the list once the selector (35) and the buttons (30) are taken off. It is
    // split into three equal gaps: above the selector, between selector and buttons, and below the
    // buttons. With a cHeight of 480, free is 60 and each gap is 20.
    const int free = cHeight - 1 - 64 - listBottom;
    mShowLocationSelect = new cListSelectionWidget(mMainPanel);
    mShowLocationSelect->setObjectName(QStringLiteral("ShowLocationSelect"));
    mShowLocationSelect->setGeometry(cWidth / 2 - 100, listBottom + free / 3, 200, 35);
    const cTouchScreenFontManager* fonts = mServices.GetStyles().TouchScreenFonts();
    mShowLocationSelect->Init(mOwner, mOwner, Font(cLabelStyle),
                              fonts->Style(cTouchScreenFontManager::STYLE_LIST_SELECTED),
                              fonts->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL),
                              fonts->Style(cTouchScreenFontManager::STYLE_LIST_TOUCHED),
                              fonts->Style(cTouchScreenFontManager::STYLE_LIST_INACTIVE));
    // Entries go in with the order of mLocations, because ShowLocationSelectChanged uses the
    // selector's index directly in that list.
    for (eShowLocation location : mLocations)
        mShowLocationSelect->AddItem(LocationTitle(location), false);
    const int top = int(listBottom + 35 + free / 1.5);
    mSelectShow = MakeSwitch(mMainPanel, "SelectShow", "MOMENTARY_GREEN", Tr("Ok", "Button label"));
    // The two 120-wide buttons leave cWidth - 240, shared as equal gaps left, between and right.
    // For a width of 300 the gaps are 20, with Ok at 20 and Cancel at 160.
    mSelectShow->setGeometry((cWidth - 240) / 3, top, 120, 30);
    mCancel = MakeSwitch(mMainPanel, "Cancel", "MOMENTARY_RED", Tr("Cancel", "Button label"));
    mCancel->setGeometry(int((cWidth - 240) / 1.5 + 120), top, 120, 30);
    mSelectShow->setEnabled(false);
}

void cShowSelectForm::CreateDrivers()
{
    mShowsDriver = ScenesScreen::MakeListDriver(mServices, mShowsList, "Show Select Form Show List", true);
    mLocationDriver = ScenesScreen::MakeListDriver(mServices, mShowLocationSelect->GetUserControl(),
                                                   "Show Select Form Show Location List", true);
}

void cShowSelectForm::ConnectSignalsSlots()
{
    // Both sources may be null; the form then works without their updates. Queued delivery keeps
    // the list from being rebuilt inside the emitter's own call.
    if (mUSB)
        connect(mUSB, &cUSBHotPlugFileManager::USBHotplugChanged, this, &cShowSelectForm::USBHotplugChanged,
                Qt::QueuedConnection);
    if (mShows)
        connect(mShows, &cShowManagerClient::ShowsChanged, this, &cShowSelectForm::ShowsChanged, Qt::QueuedConnection);
    connect(mSelectShow, &cSwitchWidget::Released, this, &cShowSelectForm::SelectShowButtonPressed);
    connect(mCancel, &cSwitchWidget::Released, this, &cShowSelectForm::CancelButtonPressed);
    connect(mShowsList, &cListboxWidget::SelectedItemChanged, this, &cShowSelectForm::ShowListSelectedItemChanged);
    connect(mShowLocationSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cShowSelectForm::ShowLocationSelectChanged);
}

bool cShowSelectForm::USBPresent() const
{
    return mUSB && mUSB->IsUSBPresent();
}

void cShowSelectForm::Display()
{
    // Centres the form in a 790 by 600 area at the current scale. At scale 1 a form 300 wide gets
    // left = 395 - 150 = 245. The rectangle is kept for ExternalCloseRequest.
    const double scale = cScreenScaling::GetScalingFactor();
    const int left = int(790 * scale / 2 - width() / 2);
    const int top = int(600 * scale / 2 - height() / 2);
    mPopupRect = QRect(left, top, width(), height());
    if (mOwner)
        mOwner->AddToLocalLayer(this, mPopupRect, eUILayer(cLocalLayer), true);
    RefreshShowList();
}

void cShowSelectForm::RefreshShowList()
{
    using namespace ShowSelectFormDetail;
    // Same order as in the destructor: rows leave the list before their painters are deleted. Any
    // painter pointer taken earlier is invalid after this.
    mShowsList->RemoveAllItems();
    qDeleteAll(mItems);
    mItems.clear();
    QList<sShowKey> keys;
    if (mShows)
        mShows->GetShows(keys, mCurrentLocation);
    for (const sShowKey& key : keys)
        mItems.append(new cShowListWidgetPainter(key));
    // With no USB stick present, painters may still exist in mItems but none is put in the list,
    // so the title alone explains the empty list.
    if (mCurrentLocation != eShowLocationUSB || USBPresent())
    {
        for (cShowListWidgetPainter* item : mItems)
            mShowsList->AddItemLater(item);
        mMainPanel->SetTitle(LocationTitle(mCurrentLocation), UBYTE(36 * cScreenScaling::GetScalingFactor()),
                             Qt::Horizontal, Qt::AlignHCenter);
    }
    else
        mMainPanel->SetTitle(Tr("USB - Unplugged"), UBYTE(36 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                             Qt::AlignHCenter);
    mShowsList->UpdateList();
    // The rebuild may have dropped the selected row, so Ok is worked out again.
    UpdateSelectButton();
}

// Returns null for no selection, a row out of bounds, or an item that is not a show painter. The
// result stays owned by mItems and lasts only until the next refresh.
cShowListWidgetPainter* cShowSelectForm::SelectedItem() const
{
    const int row = mShowsList->GetSelectedIndex();
    if (row < 0 || !mShowsList->IndexIsInBounds(row))
        return nullptr;
    return dynamic_cast<cShowListWidgetPainter*>(mShowsList->GetItems().value(row));
}

void cShowSelectForm::UpdateSelectButton()
{
    mSelectShow->setEnabled(SelectedItem() != nullptr);
}

void cShowSelectForm::ShowListSelectedItemChanged()
{
    UpdateSelectButton();
}

void cShowSelectForm::USBHotplugChanged(bool)
{
    // The flag is ignored because the refresh asks USBPresent itself.
    RefreshShowList();
}

void cShowSelectForm::ShowLocationSelectChanged(int Index)
{
    if (Index < 0 || Index >= mLocations.size())
    {
        KV_ERR("Show location %d is not in the list of %d", Index, int(mLocations.size()));
        return;
    }
    mCurrentLocation = mLocations.at(Index);
    RefreshShowList();
}

void cShowSelectForm::ShowsChanged(eShowLocation ShowLocation)
{
    switch (ShowLocation)
    {
    case eShowLocationFactory:
    case eShowLocationUser:
    case eShowLocationUSB:
        // Reloads the location on display, whichever of these three changed.
        RefreshShowList();
        break;
    case eShowLocationInternal:
        break;
    default:
        DebugErrTrace("TouchScreen/Forms/Scenes/ShowSelectForm", __LINE__, __PRETTY_FUNCTION__,
                      "Unhandled Show Location: %d", int(ShowLocation));
        break;
    }
}

void cShowSelectForm::SelectShowButtonPressed()
{
    cShowListWidgetPainter* item = SelectedItem();
    if (!item)
        return;
    // The key is copied because the painter can be deleted by a refresh while the signal is
    // handled. The popup closes first, so receivers run with it already off the layer.
    const sShowKey key(item->GetShowKey());
    Close();
    emit ShowSelected(key);
}

void cShowSelectForm::CancelButtonPressed()
{
    Close();
}

void cShowSelectForm::Close()
{
    cFormServices::ReleaseExternalController(this);
    if (mOwner)
        mOwner->RemoveFromLocalLayer(this);
}

void cShowSelectForm::ExternalCloseRequest(QPoint Point)
{
    // Touches inside the popup are ignored. QRect counts its edge pixels as inside: with left 245
    // and width 300, x = 544 keeps it open and x = 545 closes it.
    if (!mPopupRect.contains(Point))
        Close();
}

cSceneImportForm* cShowSelectForm::MakeSceneImportForm(const cTouchScreenServices& services,
                                                       cSceneImportManagerClient* client, QWidget* parent,
                                                       cShowManagerClient* shows, cUSBHotPlugFileManager* usb)
{
    // The import form's constructor takes the chooser, while the select form needs the import form
    // as owner, so neither can be complete at first. The raw pointer stays valid after the move,
    // which passes on ownership without relocating the object, and lets mForm be set once the
    // select form exists.
    auto chooser = std::make_unique<ShowSelectFormDetail::cShowChooser>();
    ShowSelectFormDetail::cShowChooser* raw = chooser.get();
    auto* form = new cSceneImportForm(services, client, parent, std::move(chooser));
    // USB comes first, so it is the location the popup starts on.
    auto* select = new cShowSelectForm(services, form, {eShowLocationUSB, eShowLocationUser}, shows, usb);
    raw->mForm = select;
    connect(select, &cShowSelectForm::ShowSelected, form, &cSceneImportForm::ShowSelected);
    return form;
}
