/*
 * Edits a local copy of one custom rotary's definition and keeps it in step with the manager. The
 * copy changes in three ways: a new mode in the list, Apply in the popup, and a report from the
 * manager. The first two update the row directly and write the definition to the manager; a report
 * replaces the copy and redraws the row through SyncUI without writing back. A separately
 * remembered mix lets the user leave the send mode and return to the same send.
 */
#include "TouchScreen/Forms/Setup/Control/cCustomRotarySelectWidget.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "TouchScreen/Core/CustomRotaries/cCustomRotaryPopup.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Config/ConfigFormParts.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormParts.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/ChannelStrips/cRotaryAssignWidget.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include <cstdio>

namespace CustomRotarySelectWidgetDetail
{
// Indexed by mode: a list position is cast to eCustomRotaryMode and back, so the order must match
// that enum. The context string must equal the one CreateUI passes to translate, or the
// translations are not found.
const char* const cModeNames[cCustomRotarySelectWidget::cModes] = {
    QT_TRANSLATE_NOOP("Custom Rotary Modes", "Unused"),
    QT_TRANSLATE_NOOP("Custom Rotary Modes", "Direct Out"),
    QT_TRANSLATE_NOOP("Custom Rotary Modes", "Send Level"),
    QT_TRANSLATE_NOOP("Custom Rotary Modes", "HPF Frequency"),
    QT_TRANSLATE_NOOP("Custom Rotary Modes", "Compressor Threshold"),
    QT_TRANSLATE_NOOP("Custom Rotary Modes", "Channel Level"),
};
// The send mix a rotary takes first: the first mono aux.
const sChannelStripKey cFirstSendMix(eChannelStripMonoAux, 0);
} // namespace CustomRotarySelectWidgetDetail

using namespace CustomRotarySelectWidgetDetail;

cCustomRotarySelectWidget::cCustomRotarySelectWidget(const cTouchScreenServices& services, eCustomRotaryId id,
                                                     cFormBase* form, QWidget* parent)
    : cSquishableWidget(parent, true, false)
    , mServices(services)
    , mId(id)
    , mForm(form)
{
    // Without a manager the definition keeps its default value and the row works on that.
    if (cUICustomRotaryManager* manager = Manager())
        mDefinition = manager->GetCustomRotarySetting(id);
    // A rotary that starts in another mode has no mix of its own to remember, so its first switch
    // to "Send Level" takes mono aux 0.
    mRememberedMix = mDefinition.mMode == eCustomRotaryModeSendLevel ? mDefinition.mChannel : cFirstSendMix;
    setFixedSize(540, 105);
    CreateUI();
    // The signals are connected before SyncUI sets the list's index. That is harmless because
    // CustomRotaryModeChanged returns early when the mode equals the one in mDefinition, which has
    // been loaded by now.
    ConnectSignalSlots();
    SyncUI();
}

cCustomRotarySelectWidget::~cCustomRotarySelectWidget() = default;

// Looked up at each use and not stored. The result is null when there are no surface controls, so
// callers have to check it.
cUICustomRotaryManager* cCustomRotarySelectWidget::Manager() const
{
    const iUISurfaceControls* controls = mServices.GetSurfaceControls();
    return controls ? controls->GetUICustomRotaryManager() : nullptr;
}

void cCustomRotarySelectWidget::CreateUI()
{
    mNamePanel = new cStyledPanel(this);
    mNamePanel->setObjectName(QStringLiteral("mNamePanel"));
    mNamePanel->setGeometry(5, 2, 530, 100);
    mNamePanel->SetFont(ConfigFormParts::LabelFont(mServices.GetStyles()), false);
    mNamePanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);

    mModeSelect = new cListSelectionWidget(mNamePanel);
    mModeSelect->setObjectName(QStringLiteral("mModeSelect"));
    mModeSelect->setFixedHeight(35);
    SoftkeySubFormParts::InitList(mServices.GetStyles(), mModeSelect, mForm);
    for (const char* name : cModeNames)
        mModeSelect->AddItem(QCoreApplication::translate("Custom Rotary Modes", name), false);
    mFunctionComponent = new cLabeledComponent(mNamePanel);
    mFunctionComponent->setObjectName(QStringLiteral("mFunctionComponent"));
    mFunctionComponent->setGeometry(10, 20, 230, 60);
    // The visible number counts from one, so id 0 reads "Custom 1"; the popup's name further down
    // uses the id as it is.
    mFunctionComponent->Init(ConfigFormParts::Common("Custom %1").arg(int(mId) + 1),
                             ConfigFormParts::LabelFont(mServices.GetStyles()), mModeSelect, 2, LABEL_ABOVE);

    mSetupButton = new cSwitchWidget(mNamePanel);
    mSetupButton->setObjectName(QStringLiteral("mSetupButton"));
    mSetupButton->setGeometry(390, 45, 130, 30);
    mSetupButton->setMinimumSize(120, 30);
    SetSwitchWidgetStyleAndFonts(mSetupButton, QStringLiteral("MOMENTARY_DEFAULT"));
    mSetupButton->SetLabelText(ConfigFormParts::Common("Set Channel", "Button label"));
    // The button, the preview and the cross all start hidden; SyncUI at the end of construction
    // shows those that the loaded definition needs.
    mSetupButton->hide();

    auto* area = new QWidget(mNamePanel);
    area->setObjectName(QStringLiteral("DisplayWidget"));
    area->setGeometry(250, 0, 111, 101);
    auto* display = new QVBoxLayout(area);
    display->setSpacing(0);
    const iUINamesAndColours* names = mServices.GetNamesAndColours();
    mPreview = new cRotaryAssignWidget(QSize(100, 60), names ? names->GetUINameColourManager() : nullptr, area);
    display->addWidget(mPreview, 0, Qt::AlignHCenter);
    mPreview->hide();

    // The fixed text takes 24 characters, so even the longest int fits.
    char name[48];
    std::snprintf(name, sizeof name, "CustomRotaryForm Custom %d", int(mId));
    mPopup =
        new cCustomRotaryPopup(mId, mForm, QString::fromLatin1(name), this, sCustomRotaryPopupServices::Of(mServices));

    mValidImage = new cImageWidget(mNamePanel);
    mValidImage->setObjectName(QStringLiteral("mValidImage"));
    mValidImage->setGeometry(360, 50, 18, 18);
    mValidImage->SetIcon(QStringLiteral("CROSS"), cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
    mValidImage->hide();

    // Created last, when the row's controls exist, and bound to the rotary function key
    // permission.
    new cPermissionBlockingWidget(this, mForm, eUserPermissionRotaryFunctionKeys);
}

void cCustomRotarySelectWidget::ConnectSignalSlots()
{
    connect(mSetupButton, &cSwitchWidget::Released, this, &cCustomRotarySelectWidget::OpenPopup);
    connect(mModeSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cCustomRotarySelectWidget::CustomRotaryModeChanged);
    connect(mPopup, &cCustomRotaryPopup::ApplyPressed, this, &cCustomRotarySelectWidget::ChannelSelectApplyPressed);
    if (cUICustomRotaryManager* manager = Manager())
        connect(manager, &cUICustomRotaryManager::CustomRotarySettingChanged, this,
                &cCustomRotarySelectWidget::CustomRotarySettingChanged);
    // A new mixer configuration can add or remove the chosen mix while the definition stays the
    // same, so the cross has to be worked out again.
    if (iUIChannels* channels = mServices.GetChannels())
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cCustomRotarySelectWidget::UpdateIsValidState);
}

// Covers only the button and the preview. The cross also depends on the mixer configuration and is
// left to UpdateIsValidState.
void cCustomRotarySelectWidget::ShowSendControls(bool shown)
{
    mSetupButton->setVisible(shown);
    mPreview->setVisible(shown);
}

// Brings the widgets in line with mDefinition, at construction and after each report for this
// rotary. The popup and the preview take the channel only in the send mode, as the other modes
// have no mix to show.
void cCustomRotarySelectWidget::SyncUI()
{
    const bool send = mDefinition.mMode == eCustomRotaryModeSendLevel;
    if (send)
    {
        mPopup->SetSelectedChannelStripKey(mDefinition.mChannel);
        mPreview->SettingChanged(mDefinition.mChannel);
    }
    ShowSendControls(send);
    // If setting the index emits a change, the handler finds the mode already in mDefinition and
    // returns, so a report is not sent back to the manager.
    if (mModeSelect->CurrentIndex() != int(mDefinition.mMode))
        mModeSelect->SetCurrentIndex(int(mDefinition.mMode));
    UpdateIsValidState();
}

// The cross needs both conditions: a send mode and a mix that the current configuration lacks. The
// mode is tested first, so the blank channel of the other modes is never looked up.
void cCustomRotarySelectWidget::UpdateIsValidState()
{
    mValidImage->setVisible(mDefinition.mMode == eCustomRotaryModeSendLevel &&
                            !cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mDefinition.mChannel));
}

void cCustomRotarySelectWidget::OpenPopup()
{
    mPopup->Display();
}

void cCustomRotarySelectWidget::CustomRotaryModeChanged(int mode)
{
    // Stops the echo from SyncUI; only a real change of mode goes further.
    if (mode == int(mDefinition.mMode))
        return;
    mDefinition.mMode = eCustomRotaryMode(mode);
    // The unsigned comparison catches negative values too: -1 becomes a very large number and is
    // at least cModes.
    if (unsigned(mode) >= unsigned(cModes))
    {
        KV_ERR("Unknown Custom Rotary Mode %d", mode);
    }
    else if (mode == eCustomRotaryModeSendLevel)
    {
        // Restores the mix held before the send mode was left: going from a send on one aux to
        // "Unused" and back selects that aux again.
        mDefinition.mChannel = mRememberedMix;
        ShowSendControls(true);
        mPreview->SettingChanged(mDefinition.mChannel);
    }
    else
    {
        // The other modes carry a blank key, so the manager is not given a leftover mix.
        // mRememberedMix is left alone for the way back.
        mDefinition.mChannel = sChannelStripKey();
        ShowSendControls(false);
    }
    // Runs after both mode and channel are set, since it reads the two together.
    UpdateIsValidState();
    if (cUICustomRotaryManager* manager = Manager())
        manager->SetCustomRotarySetting(mId, mDefinition);
}

// Takes only the channel from the popup; the mode stays the one chosen in the row. The choice also
// becomes the remembered mix, so it survives a change of mode.
void cCustomRotarySelectWidget::ChannelSelectApplyPressed()
{
    const sChannelStripKey chosen = mPopup->GetCustomRotaryUISetting().mChannel;
    mDefinition.mChannel = chosen;
    mRememberedMix = chosen;
    if (cUICustomRotaryManager* manager = Manager())
        manager->SetCustomRotarySetting(mId, mDefinition);
    mPreview->SettingChanged(chosen);
    UpdateIsValidState();
}

void cCustomRotarySelectWidget::CustomRotarySettingChanged(eCustomRotaryId id, sCustomRotaryDefinition definition)
{
    // The signal carries an id because the manager serves several rotaries; reports for the others
    // are ignored here.
    if (id != mId)
        return;
    mDefinition = definition;
    SyncUI();
}
