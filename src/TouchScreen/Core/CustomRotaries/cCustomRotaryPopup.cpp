/*
 * Lets the user choose a send channel for one custom rotary and hands the choice to listeners
 * through a signal. Construction builds the widgets, then the drivers bound to them, then the
 * connections, in that order because each step uses what the one before made. A change in the type
 * list gives the number driver a new data set; the driver's selection signal brings the number
 * into mKey, updates the channel shown and recomputes the dirty and valid states. mKey is the one
 * record of the choice, mDisplayed guards opening and closing, and the ways of closing meet in
 * PrivateClose.
 */
#include "TouchScreen/Core/CustomRotaries/cCustomRotaryPopup.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/cXcbHelper.h"
#include "ZEMQtGUIComponents/ChannelStrips/cRotaryAssignWidget.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <string>

namespace
{
// The send types the popup offers, in this order.
const QList<eChannelStripType>& CustomRotarySendTypes()
{
    // Mono aux must stay first: CreateUI selects index 0 before the list's signal is connected, so
    // ChannelTypeChanged does not run then, and mKey's initial type has to match the first entry
    // by itself.
    static const QList<eChannelStripType> types{eChannelStripMonoAux, eChannelStripStereoAux, eChannelStripMonoFXSend,
                                                eChannelStripStereoFXSend};
    return types;
}

// The touch screen's font entries: Arial 14 and 12 point in (209, 211, 212),
// 12 point white, 12 point in (29, 29, 29).
constexpr int cCustomRotaryTitleFont = 1;
constexpr int cCustomRotaryLabelFont = 4;
constexpr int cCustomRotaryValueFont = 25;
constexpr int cCustomRotaryDarkListFont = 3;

const sFontStyle& CustomRotaryFont(const iUIStyles* styles, int entry)
{
    // The result is a reference, so the fallback is static and outlives the call; it is returned
    // when there are no styles or the styles have no font manager.
    static const sFontStyle cNone{};
    const cTouchScreenFontManager* fonts = styles ? styles->TouchScreenFonts() : nullptr;
    return fonts ? fonts->Style(entry) : cNone;
}

// A driver's name, or empty (traced) when it would be longer than a
// network object's name may be.
std::string CustomRotaryDriverName(const QString& name, const char* suffix)
{
    // The limit is checked on the local 8-bit form, so it counts bytes, and a non-ASCII letter may
    // take more than one. Both suffixes used here are 22 bytes long, which leaves 41 for the
    // popup's name: 41 + 22 = 63 still passes, 42 gives an empty result.
    const std::string whole = (name + QLatin1String(suffix)).toLocal8Bit().toStdString();
    if (whole.size() <= std::size_t(cCustomRotaryPopup::cMaxDriverNameLength))
        return whole;
    KV_ERR("Driver name \"%s\" is longer than %d characters: no driver made", whole.c_str(),
           cCustomRotaryPopup::cMaxDriverNameLength);
    return {};
}
}

sCustomRotaryPopupServices sCustomRotaryPopupServices::Of(const cTouchScreenServices& touchScreen)
{
    // Each manager is fetched only if the service that holds it exists; otherwise its member keeps
    // the null default, which the popup's code tests for before using the rotary manager or the
    // notifier.
    sCustomRotaryPopupServices services;
    if (const iUISurfaceControls* controls = touchScreen.GetSurfaceControls())
        services.mRotaries = controls->GetUICustomRotaryManager();
    if (iUIChannels* channels = touchScreen.GetChannels())
        services.mConfigurationNotifier = channels->ChannelSignals();
    services.mController = touchScreen.GetControllers();
    if (const iUINamesAndColours* names = touchScreen.GetNamesAndColours())
        services.mNameColours = names->GetUINameColourManager();
    services.mStyles = &touchScreen.GetStyles();
    return services;
}

cCustomRotaryPopup::cCustomRotaryPopup(eCustomRotaryId id, cFormBase* ownerForm, const QString& name, QWidget* parent,
                                       const sCustomRotaryPopupServices& services)
    : QWidget(parent)
    , mServices(services)
    , mCustomRotaryId(id)
    , mOwnerForm(ownerForm)
{
    mHelpKey = QStringLiteral("CustomRotaryPopup");
    setObjectName(name);
    CreateUI();
    CreateDrivers(name);
    ConnectSignalSlots();
}

// The widgets are Qt children of the popup, directly or through the panel, so QWidget's destructor
// deletes them.
cCustomRotaryPopup::~cCustomRotaryPopup() = default;

void cCustomRotaryPopup::CreateUI()
{
    resize(420, 320);
    setWindowTitle(QString());
    mChannelPanel = new cStyledPanel(this);
    mChannelPanel->setObjectName(QStringLiteral("mChannelPanel"));
    mChannelPanel->setGeometry(10, 10, 401, 300);

    mLayoutWidget = new QWidget(mChannelPanel);
    mLayoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    mLayoutWidget->setGeometry(20, 240, 351, 42);
    auto* buttons = new QHBoxLayout(mLayoutWidget);
    buttons->setObjectName(QStringLiteral("mApplyResetLayout"));
    buttons->setSpacing(16);
    buttons->setContentsMargins(6, 6, 6, 6);
    mApplyButton = new cSwitchWidget(mLayoutWidget);
    mApplyButton->setObjectName(QStringLiteral("mApplyButton"));
    mApplyButton->setMinimumSize(100, 30);
    mResetButton = new cSwitchWidget(mLayoutWidget);
    mResetButton->setObjectName(QStringLiteral("mResetButton"));
    mResetButton->setMinimumSize(100, 30);
    // Three expanding spacers, before, between and after the buttons, share the spare width and
    // keep the pair centred. The layout takes ownership of the spacer items.
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(mApplyButton);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(mResetButton);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    mChannelTypeComponent = new cLabeledComponent(mChannelPanel);
    mChannelTypeComponent->setObjectName(QStringLiteral("mChannelTypeComponent"));
    mChannelTypeComponent->setGeometry(20, 50, 191, 71);
    mChannelTypeLabel = new cTextDisplay(mChannelTypeComponent);
    mChannelTypeLabel->setObjectName(QStringLiteral("mChannelTypeLabel"));
    mChannelTypeLabel->setGeometry(0, 0, 191, 21);
    mChannelTypeSelect = new cListSelectionWidget(mChannelTypeComponent);
    mChannelTypeSelect->setObjectName(QStringLiteral("mChannelTypeSelect"));
    mChannelTypeSelect->setGeometry(0, 20, 190, 35);

    mVerticalLayoutWidget = new QWidget(mChannelPanel);
    mVerticalLayoutWidget->setObjectName(QStringLiteral("verticalLayoutWidget"));
    mVerticalLayoutWidget->setGeometry(240, 140, 131, 81);
    auto* display = new QVBoxLayout(mVerticalLayoutWidget);
    display->setObjectName(QStringLiteral("mDisplayLayout"));
    display->setContentsMargins(0, 0, 0, 0);

    mValidImage = new cImageWidget(mChannelPanel);
    mValidImage->setObjectName(QStringLiteral("mValidImage"));
    mValidImage->setGeometry(370, 90, 18, 18);

    mChannelNumberCompenent = new cLabeledComponent(mChannelPanel);
    mChannelNumberCompenent->setObjectName(QStringLiteral("mChannelNumberCompenent"));
    mChannelNumberCompenent->setGeometry(240, 50, 130, 81);
    mChannelNumberEdit = new cValueWidget(mChannelNumberCompenent);
    mChannelNumberEdit->setObjectName(QStringLiteral("mChannelNumberEdit"));
    mChannelNumberEdit->setGeometry(0, 30, 130, 51);

    // 1. The panel and its title.
    const double s = cScreenScaling::GetScalingFactor();
    mChannelPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mChannelPanel->SetFont(CustomRotaryFont(mServices.mStyles, cCustomRotaryTitleFont), false);
    // The rotary ids count from zero and the title from one, so id 0 reads "Custom 1 channel
    // setup". The title height is 32 design units times the scale, cut to a whole number and
    // passed as an unsigned char: scale 1.5 gives 48, and the product has to stay below 256.
    mChannelPanel->SetTitle(
        QCoreApplication::translate("cCustomRotaryPopup", "Custom %1 channel setup").arg(int(mCustomRotaryId) + 1),
        static_cast<unsigned char>(static_cast<unsigned>(s * 32)), Qt::Horizontal, Qt::AlignHCenter);
    // Overrides the 401 pixel width set above, so the panel ends up 400 by 300.
    mChannelPanel->setFixedSize(400, 300);
    // 2. The number box.
    mChannelNumberEdit->Init(CustomRotaryFont(mServices.mStyles, cCustomRotaryValueFont), cValueWidget::PLAIN_BOX);
    mChannelNumberEdit->setFixedSize(80, 40);
    mChannelNumberEdit->SetCurrentPos(0.0f);
    mChannelNumberCompenent->Init(QCoreApplication::translate("cUICommonTr", "Channel Number"),
                                  CustomRotaryFont(mServices.mStyles, cCustomRotaryLabelFont), mChannelNumberEdit, 8,
                                  LABEL_ABOVE);
    // 3. The buttons.
    SetSwitchWidgetStyleAndFonts(mApplyButton, QStringLiteral("MOMENTARY_GREEN"));
    SetSwitchWidgetStyleAndFonts(mResetButton, QStringLiteral("MOMENTARY_RED"));
    const QString apply = QCoreApplication::translate("cUICommonTr", "Apply", "Button label");
    const QString cancel = QCoreApplication::translate("cUICommonTr", "Cancel", "Button label");
    mApplyButton->SetLabelText(apply, apply);
    mResetButton->SetLabelText(cancel, cancel);
    // 4. The type list.
    mChannelTypeLabel->SetFontStyle(CustomRotaryFont(mServices.mStyles, cCustomRotaryLabelFont));
    mChannelTypeSelect->Init(mOwnerForm, mOwnerForm, CustomRotaryFont(mServices.mStyles, cCustomRotaryValueFont),
                             CustomRotaryFont(mServices.mStyles, cCustomRotaryDarkListFont),
                             CustomRotaryFont(mServices.mStyles, cCustomRotaryLabelFont),
                             CustomRotaryFont(mServices.mStyles, cCustomRotaryDarkListFont), sFontStyle());
    mChannelTypeComponent->Init(mChannelTypeLabel, mChannelTypeSelect, 2, LABEL_ABOVE);
    mChannelTypeSelect->setFixedSize(190, 35);
    mChannelTypeSelect->SetCurrentIndex(0);
    // 5. The send types.
    SetChannelTypes(CustomRotarySendTypes());
    mChannelTypeLabel->SetText(QStringLiteral("Send Channel"));
    mChannelTypeLabel->SetAlignment(Qt::AlignHCenter);
    // 6. Centred in the 790 x 560 area of a form.
    const int width = int(size().width() * s);
    const int height = int(size().height() * s);
    // The popup's size is still in design units here, so it is scaled together with the form area.
    // At scale 1 the rectangle is 420 x 320 at (185, 120); at 1.5 it is 630 x 480 at (277, 180),
    // the 277.5 being cut. Display places the popup by this rectangle and ExternalCloseRequest
    // tests touches against it, so both must keep using the same one.
    mDisplayRect =
        QRect(int((790 * s - size().width() * s) / 2), int((560 * s - size().height() * s) / 2), width, height);
    // 7. The channel shown.
    mRotaryAssignWidget = new cRotaryAssignWidget(QSize(100, 60), mServices.mNameColours, this);
    mRotaryAssignWidget->setObjectName(QStringLiteral("mRotaryAssignWidget"));
    // Adding it to the layout moves the widget from the popup to the layout's own parent widget,
    // inside the panel.
    display->addWidget(mRotaryAssignWidget, 0, Qt::AlignHCenter);
    // 8. The cross, hidden; the popup hidden.
    mValidImage->SetIcon(QStringLiteral("CROSS"), cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
    mValidImage->hide();
    hide();
}

void cCustomRotaryPopup::CreateDrivers(const QString& name)
{
    // A refused name comes back empty and its driver pointer stays null, so later uses of the
    // number driver test it first. The number driver starts on the mono aux data, which agrees
    // with mKey's initial type.
    const std::string select = CustomRotaryDriverName(name, " Channel Select Driver");
    const std::string number = CustomRotaryDriverName(name, " Channel Number Driver");
    if (!select.empty())
        mChannelSelectDriver =
            new cListboxControlDriverWrapper(mChannelTypeSelect->GetUserControl(), select.c_str(),
                                             mServices.mController, cListboxControlDriverWrapper::INDEX_DRIVER);
    if (!number.empty())
        mChannelNumberDriver = new cUserControlDataRepresenter(
            mChannelNumberEdit, number.c_str(), cProjectUIUtility::GetRepresentedData(eChannelStripMonoAux),
            mServices.mController, cUserControl::eContinuousControllerType(0), false, nullptr);
}

void cCustomRotaryPopup::ConnectSignalSlots()
{
    // Runs after CreateUI has filled the list, so the first selection does not reach the slots,
    // and after CreateDrivers, since the number driver is one of the senders.
    connect(mApplyButton, &cSwitchWidget::Released, this, &cCustomRotaryPopup::ApplyChanges);
    connect(mResetButton, &cSwitchWidget::Released, this, &cCustomRotaryPopup::ResetChanges);
    connect(mChannelTypeSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cCustomRotaryPopup::ChannelTypeChanged);
    if (mChannelNumberDriver)
        connect(mChannelNumberDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
                &cCustomRotaryPopup::ChannelNumberChanged);
    if (mServices.mConfigurationNotifier)
        connect(mServices.mConfigurationNotifier, &cMixerConfigurationSignals::MixerConfigurationChanged, this,
                &cCustomRotaryPopup::MixerConfigurationChanged);
}

void cCustomRotaryPopup::SetChannelTypes(const QList<eChannelStripType>& types)
{
    // The new list is stored before the widget is touched, because ChannelTypeChanged translates
    // an index through mChannelTypes and must find the new types if refilling changes the
    // selection.
    mChannelTypes = types;
    mChannelTypeSelect->RemoveAndDeleteAllItems();
    for (eChannelStripType type : types)
        mChannelTypeSelect->AddItem(cProjectUIUtility::GetChannelTypeFullName(type, true), false);
    mChannelTypeSelect->SetCurrentIndex(0);
}

void cCustomRotaryPopup::ChannelTypeChanged(int index)
{
    // An index outside the list, such as -1 for no selection, leaves mKey as it was.
    if (index < 0 || index >= mChannelTypes.size())
        return;
    mKey.mType = mChannelTypes[index];
    // Numbers belong to a type, so a new type brings a new data set. With a driver, the number
    // reaches mKey through ChannelNumberChanged; without one, nothing can supply a number and it
    // falls back to 0.
    if (mChannelNumberDriver)
        mChannelNumberDriver->SetDataSet(cProjectUIUtility::GetRepresentedData(mKey.mType));
    else
        mKey.mNumber = 0;
}

void cCustomRotaryPopup::ChannelNumberChanged()
{
    // Only the low byte of the driver's selection is kept as the channel number. Without a driver
    // the number already in mKey is used for the refresh.
    if (mChannelNumberDriver)
        mKey.mNumber = UBYTE(mChannelNumberDriver->GetSelectedData() & 0xFF);
    // mKey must be complete before this point, as the channel shown and both states below are
    // worked out from it.
    mRotaryAssignWidget->SettingChanged(mKey);
    UpdateIsValidState();
    UpdateIsDirtyState();
}

void cCustomRotaryPopup::MixerConfigurationChanged()
{
    // The choice itself stays the same; what may have changed is whether that channel exists and
    // how it compares with the stored definition.
    UpdateIsDirtyState();
    UpdateIsValidState();
}

void cCustomRotaryPopup::SetSelectedChannelStripKey(sChannelStripKey key)
{
    // This method does not write mKey itself: it moves the type list and the number driver, and
    // their signals update mKey. A type that is not offered is traced and changes nothing; a mono
    // FX send is found at position 2 of the four send types.
    const int position = mChannelTypes.indexOf(key.mType);
    if (position < 0)
    {
        KV_ERR("Channel type %d not available in current selection", int(key.mType));
        return;
    }
    // The type goes first, because changing it replaces the data set against which the number is
    // checked below. A number outside the new set's bounds is ignored, and the driver's own
    // selection stands.
    if (mChannelTypeSelect->CurrentIndex() != position)
        mChannelTypeSelect->SetCurrentIndex(position);
    if (mChannelNumberDriver && mChannelNumberDriver->IsDataRepresentedWithinBounds(key.mNumber) &&
        mChannelNumberDriver->GetSelectedData() != key.mNumber)
        mChannelNumberDriver->SetSelectedData(key.mNumber);
}

sCustomRotaryDefinition cCustomRotaryPopup::GetCustomRotaryUISetting() const
{
    sCustomRotaryDefinition definition;
    // The mode and colour are fixed here and only the channel comes from the user, so storing this
    // result puts the rotary in send-level mode whatever mode it had before.
    definition.mMode = eCustomRotaryModeSendLevel;
    definition.mChannel = mKey;
    definition.mColour = eRGBLEDOff;
    return definition;
}

bool cCustomRotaryPopup::IsFormDirty() const
{
    // With no manager there is nothing to compare with, so the choice counts as changed and Apply
    // stays enabled.
    if (!mServices.mRotaries)
        return true;
    const sCustomRotaryDefinition stored = mServices.mRotaries->GetCustomRotarySetting(mCustomRotaryId);
    // A rotary stored in another mode is dirty even when its channel equals mKey, so the user can
    // still apply the send-level mode. The stored colour takes no part in the comparison.
    return !(stored.mMode == eCustomRotaryModeSendLevel && stored.mChannel == mKey);
}

void cCustomRotaryPopup::UpdateIsDirtyState()
{
    // Caches the result for the buttons and IsDirty, so it has to be called again whenever mKey or
    // the stored definition may have changed.
    mDirty = IsFormDirty();
    UpdateApplyCancelEnabled();
}

void cCustomRotaryPopup::UpdateApplyCancelEnabled()
{
    mApplyButton->setEnabled(mDirty);
    mResetButton->setEnabled(mDirty);
}

bool cCustomRotaryPopup::IsSelectionValid() const
{
    return cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mKey);
}

void cCustomRotaryPopup::UpdateIsValidState()
{
    // The cross only informs: the buttons follow mDirty, not this state.
    mValidImage->setVisible(!IsSelectionValid());
}

void cCustomRotaryPopup::Display()
{
    // A second call while the popup is shown does nothing, so it is not added to the layer twice.
    // The owner form is held by a QPointer and may already be gone.
    if (!mOwnerForm || mDisplayed)
        return;
    mDisplayed = true;
    mOwnerForm->AddToLocalLayer(this, mDisplayRect, eUILayer(cLayer), true);
    cXcbHelper::ActivateWindow(this);
    // The stored definition may have changed while the popup was hidden, so the buttons are
    // brought up to date before it appears.
    UpdateIsDirtyState();
    show();
}

void cCustomRotaryPopup::ExternalCloseRequest(QPoint point)
{
    // The point must be in the coordinates of mDisplayRect. QRect counts its edges as inside: at
    // scale 1 a touch at (604, 439) keeps the popup open and one at x = 605 closes it.
    if (mDisplayRect.contains(point))
        return;
    PrivateClose();
}

void cCustomRotaryPopup::ApplyChanges()
{
    // Emitted before closing, so a directly connected listener can read GetCustomRotaryUISetting
    // while the popup is still displayed. Nothing is stored here.
    Q_EMIT ApplyPressed();
    PrivateClose();
}

void cCustomRotaryPopup::ResetChanges()
{
    // Closes without emitting ApplyPressed and does not put mKey back. To open on a given channel,
    // the owner calls SetSelectedChannelStripKey.
    PrivateClose();
}

void cCustomRotaryPopup::Close()
{
    PrivateClose();
}

void cCustomRotaryPopup::PrivateClose()
{
    // Makes closing repeatable: a call when the popup is not displayed, or after the form has
    // gone, returns at once.
    if (!mOwnerForm || !mDisplayed)
        return;
    mChannelNumberEdit->PublicRequestDisconnection();
    // Cleared before hiding and leaving the layer, so a close request that arrives during either
    // step stops at the guard above and does not remove the popup twice.
    mDisplayed = false;
    hide();
    mOwnerForm->RemoveFromLocalLayer(this);
}
