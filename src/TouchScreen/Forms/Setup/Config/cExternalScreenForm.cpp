/*
 * Lets the user choose a view and an application page, and sends both to the surface through a net
 * object the form owns. Stored values come in through ViewportOffsetChanged and
 * ExternalAppTypeChanged, which move the lists with Select. The lists' own change signals then set
 * the selected values, so a selection made by code and one made by touch take the same path. After
 * each step UpdateFormDirtyState compares selected with stored values and switches Apply and
 * Cancel. The entry tables must be filled before the lists are built from them, and the net object
 * must exist before its signals are connected.
 */
#include "TouchScreen/Forms/Setup/Config/cExternalScreenForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "TouchScreen/Core/NetObjects/cUIExternalScreenNetObject.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Config/ConfigFormParts.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

namespace ExternalScreenFormDetail
{
constexpr char cViewTypeDriverName[] = "External Screen View Type List";
constexpr char cAppTypeDriverName[] = "External Screen App Type List";

// Unset: red, no font.
const sFontStyle& Inactive()
{
    // One object for the whole run of the program, so the reference handed to the lists stays
    // valid after the call.
    static const sFontStyle red;
    return red;
}
} // namespace ExternalScreenFormDetail

using namespace ExternalScreenFormDetail;

cExternalScreenForm::cExternalScreenForm(cTouchScreenServices& services, eTouchScreenType type, QWidget* parent)
    : cFormBaseTouchScreenTypeAware(type, parent)
{
    cUIServices::Attach(this, &services);
    setObjectName(QStringLiteral("ExternalScreenForm"));
    mHelpKey = QStringLiteral("ExternalScreen");
    resize(791, 550);
    mNetObject = std::make_unique<cUIExternalScreenNetObject>(cUIExternalScreenNetObject::cDefaultObjectName,
                                                              services.GetSurfacePrefix().toStdString());
    // CreateUI fills the lists from these tables, so the order of the two calls matters.
    CreateMaps();
    CreateUI(services);
    // Runs once CreateUI has made the widgets, so that the pass finds them all.
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    connect(mNetObject.get(), &cUIExternalScreenNetObject::ViewportOffsetChanged, this,
            &cExternalScreenForm::ViewportOffsetChanged);
    // The signal only tells of later changes, so the slot is called once by hand to take over the
    // value the object holds already. The app type below is treated the same way.
    ViewportOffsetChanged();
    connect(mNetObject.get(), &cUIExternalScreenNetObject::ExternalAppTypeChanged, this,
            &cExternalScreenForm::ExternalAppTypeChanged);
    ExternalAppTypeChanged();
}

cExternalScreenForm::~cExternalScreenForm()
{
    // The reset happens in the body because members are destroyed only after it, when the lock
    // would already be released. With the lock held, the message pump cannot be delivering to the
    // object while it goes.
    cSyscallPollLocker lock;
    mNetObject.reset();
}

void cExternalScreenForm::CreateMaps()
{
    // A unified screen has a single mirror, so value 1 has no entry there. Values and rows then
    // differ: "Other" has the value 2 but stands in row 1, which is why rows are translated
    // through mValue everywhere and never used as the value.
    if (GetTouchScreenType() == TOUCH_SCREEN_TYPE_UNIFIED)
        mViewTypes = {{0, QStringLiteral("Mirror Touchscreen")}, {2, QStringLiteral("Other")}};
    else
        mViewTypes = {
            {0, QStringLiteral("Mirror Left")}, {1, QStringLiteral("Mirror Right")}, {2, QStringLiteral("Other")}};
    mAppTypes = {{0, QStringLiteral("Metering")}, {1, QStringLiteral("FX")},      {2, QStringLiteral("I/O")},
                 {3, QStringLiteral("Scenes")},   {4, QStringLiteral("Ganging")}, {5, QStringLiteral("Tarvex")},
                 {6, QStringLiteral("Surface")},  {7, QStringLiteral("Utility")}, {8, QStringLiteral("Routing")}};
}

void cExternalScreenForm::CreateUI(cTouchScreenServices& services)
{
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(7, 7, 756, 488);
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);

    cExternalControllerManager* controllers = services.GetControllers();
    // Builds a list with one row per table entry, in table order. The slots rely on this when they
    // use a row number as an index into the same table.
    const auto list = [this, &services](const char* name, const QVector<sEntry>& entries) {
        auto* made = new cListSelectionWidget(this);
        made->setObjectName(QLatin1String(name));
        made->Init(this, this, ConfigFormParts::ValueFont(services.GetStyles()),
                   ConfigFormParts::Style(services.GetStyles(), cTouchScreenFontManager::STYLE_LIST_SELECTED),
                   ConfigFormParts::Style(services.GetStyles(), cTouchScreenFontManager::STYLE_LIST_NORMAL),
                   ConfigFormParts::Style(services.GetStyles(), cTouchScreenFontManager::STYLE_LIST_TOUCHED),
                   Inactive());
        for (const sEntry& entry : entries)
            made->AddItem(entry.mText, false);
        return made;
    };
    // The list in its labelled place, its driver, and its slot.
    const auto place = [this, &services, controllers](cListSelectionWidget* list, const char* name, QRect where,
                                                      const QString& label, const char* driverName,
                                                      void (cExternalScreenForm::*slot)(int),
                                                      cListboxControlDriverWrapper*& driver) {
        // The driver is returned through the reference parameter, so the member passed in is set
        // before the slot is connected. Only the driver's construction needs the poll lock; the
        // widgets are plain GUI objects.
        auto* made = new cLabeledComponent(this);
        made->setObjectName(QLatin1String(name));
        made->setGeometry(where);
        made->setMinimumSize(220, 55);
        made->Init(label, ConfigFormParts::LabelFont(services.GetStyles()), list, 2, LABEL_ABOVE);
        {
            cSyscallPollLocker lock;
            driver = new cListboxControlDriverWrapper(list->GetUserControl(), driverName, controllers,
                                                      cListboxControlDriverWrapper::INDEX_DRIVER);
        }
        connect(list, &cListSelectionWidget::CurrentIndexChanged, this, slot);
        return made;
    };

    mViewTypeList = list("ViewTypeCombo", mViewTypes);
    // Set before place connects the slot, so the slot does not run for it. The selected view is 0
    // from its initialiser and already agrees with this row.
    mViewTypeList->SetCurrentIndex(0);
    mVGAViewLabeledComponent =
        place(mViewTypeList, "mVGAViewLabeledComponent", QRect(261, 140, 229, 55), tr("VGA View"), cViewTypeDriverName,
              &cExternalScreenForm::ViewTypeComboSelectionChanged, mViewTypeDriver);
    mAppTypeList = list("AppTypeCombo", mAppTypes);
    mVGAAppLabeledComponent =
        place(mAppTypeList, "mVGAAppLabeledComponent", QRect(261, 230, 229, 55), tr("Other View Type"),
              cAppTypeDriverName, &cExternalScreenForm::AppTypeComboSelectionChanged, mAppTypeDriver);
    mStoredAppType = 0;
    // The slot is connected by now and may run although the buttons do not exist yet.
    // UpdateFormDirtyState returns early on a null Apply button for this case.
    Select(mAppTypeList, mAppTypes, 0);

    const auto button = [this](const char* name, QRect place, const char* style, const QString& text) {
        auto* made = new cSwitchWidget(this);
        made->setObjectName(QLatin1String(name));
        made->setGeometry(place);
        made->setMinimumSize(80, 35);
        SetSwitchWidgetStyleAndFonts(made, QLatin1String(style));
        made->SetLabelText(text);
        made->setFixedHeight(int(30 * cScreenScaling::GetScalingFactor()));
        return made;
    };
    mApplyButton = button("mApplyButton", QRect(270, 350, 100, 35), "MOMENTARY_GREEN", QStringLiteral("Apply"));
    mCancelButton = button("mCancelButton", QRect(380, 350, 100, 35), "MOMENTARY_RED", QStringLiteral("Cancel"));
    connect(mApplyButton, &cSwitchWidget::Released, this, &cExternalScreenForm::ApplyButtonPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cExternalScreenForm::CancelButtonPressed);
    UpdateFormDirtyState();
    // No permission guards the form: any user may choose what the screen shows.
}

void cExternalScreenForm::Select(cListSelectionWidget* list, const QVector<sEntry>& entries, int value)
{
    // Finds the row that carries the value, such as row 1 for the value 2 on a unified screen. A
    // value without an entry leaves the selection as it was, so callers that must report this
    // check for it themselves.
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i).mValue == value)
        {
            list->SetCurrentIndex(i);
            return;
        }
}

void cExternalScreenForm::ViewportOffsetChanged()
{
    if (!mNetObject)
    {
        KV_ERR("Net object is null");
        return;
    }
    const int offset = int(mNetObject->GetViewportOffset());
    switch (offset)
    {
    case 2:
        mStoredView = 2;
        break;
    case 1:
        // On a unified screen offset 1 has no entry to select, so it is shown as the one mirror,
        // value 0.
        mStoredView = GetTouchScreenType() == TOUCH_SCREEN_TYPE_UNIFIED ? 0 : 1;
        break;
    case 0:
        mStoredView = 0;
        break;
    default:
        // An unknown offset is logged and treated as the first mirror, so mStoredView always holds
        // a value that the table contains.
        KV_ERR("Viewport offset value %d invalid!", offset);
        mStoredView = 0;
        break;
    }
    Select(mViewTypeList, mViewTypes, mStoredView);
    UpdateFormDirtyState();
}

void cExternalScreenForm::ExternalAppTypeChanged()
{
    if (!mNetObject)
    {
        KV_ERR("Net object is null");
        return;
    }
    // The value is kept even when no row matches. The list then stays where it was, stored and
    // selected types differ, and the form counts as dirty.
    mStoredAppType = int(mNetObject->GetExternalAppType());
    bool found = false;
    for (const sEntry& entry : mAppTypes)
        found = found || entry.mValue == mStoredAppType;
    if (found)
        Select(mAppTypeList, mAppTypes, mStoredAppType);
    else
        KV_ERR("Could not find app type in combo");
    UpdateFormDirtyState();
}

void cExternalScreenForm::ViewTypeComboSelectionChanged(int Index)
{
    // Rejects a row outside the table, including a negative one, before it is used as an index.
    if (Index < 0 || Index >= mViewTypes.size())
        return;
    mSelectedView = mViewTypes.at(Index).mValue;
    switch (mSelectedView)
    {
    case 0:
    case 1:
        // The page list matters only for "Other". Hiding it does not reset it, so the chosen page
        // is still there when the user comes back to that view.
        mVGAAppLabeledComponent->hide();
        break;
    case 2:
        mVGAAppLabeledComponent->show();
        break;
    default:
        KV_ERR("Invalid External VGA View Type");
        break;
    }
    UpdateFormDirtyState();
}

void cExternalScreenForm::AppTypeComboSelectionChanged(int Index)
{
    if (Index < 0 || Index >= mAppTypes.size())
        return;
    const int value = mAppTypes.at(Index).mValue;
    // A value beyond the last known page is logged and the earlier choice is kept, so Apply never
    // sends it.
    if (value > int(cUIExternalScreenNetObject::EXTERNAL_APP_ROUTING))
        KV_ERR("Invalid External VGA App Type");
    else
        mSelectedAppType = value;
    UpdateFormDirtyState();
}

bool cExternalScreenForm::IsFormDirty() const
{
    // Both values count, whichever view is chosen. With view 2 and page 3 stored, choosing view 0
    // makes the form dirty, and going back to view 2 makes it clean again.
    return mSelectedView != mStoredView || mSelectedAppType != mStoredAppType;
}

void cExternalScreenForm::UpdateFormDirtyState()
{
    if (!mApplyButton)
        return;
    const bool dirty = IsFormDirty();
    mApplyButton->setEnabled(dirty);
    mCancelButton->setEnabled(dirty);
}

void cExternalScreenForm::ApplyButtonPressed()
{
    if (!mNetObject)
    {
        KV_ERR("ScreenSettingsNetObject Invalid");
        return;
    }
    // Views 1 and 2 are sent as they are and view 0 keeps the initial offset. Anything else is
    // logged and sent as 0.
    int offset = 0;
    if (mSelectedView == 1 || mSelectedView == 2)
        offset = mSelectedView;
    else if (mSelectedView != 0)
        KV_ERR("Invalid External VGA View Type");
    mNetObject->SetViewportOffsetAndAppType(cUIExternalScreenNetObject::eViewPortOffset(offset),
                                            cUIExternalScreenNetObject::eExternalAppType(mSelectedAppType));
    // The sent values are taken as stored at once, without waiting for the object to report them,
    // so both buttons go off right after the press. A different value reported later still
    // corrects this through the slots.
    mStoredView = offset;
    mStoredAppType = mSelectedAppType;
    UpdateFormDirtyState();
}

void cExternalScreenForm::CancelButtonPressed()
{
    // Moving the lists back is enough: their change signals reset the selected values, which the
    // check at the end then finds equal to the stored ones.
    Select(mViewTypeList, mViewTypes, mStoredView);
    Select(mAppTypeList, mAppTypes, mStoredAppType);
    UpdateFormDirtyState();
}
