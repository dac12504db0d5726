/*
 * Lets the operator choose a channel type and a start-to-end range, then name, colour or reset
 * those channels. The type selector and the two range boxes feed mCurrentType, mStartChannel and
 * mEndChannel, and the task builders read these three, so they have to be current before the
 * controls are refreshed. Edits become task lists handed to the manager in mNames; if that is
 * null, edits do nothing and names show blank. While start and end are equal the form is
 * registered as listener for that one channel, and reported changes update the name button and the
 * colour selector.
 */
#include "TouchScreen/Forms/Setup/Config/cNameAndColourForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/NamePopups/cChannelColourSelectWidget.h"
#include "TouchScreen/Core/NamePopups/cNamePopup.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Config/ConfigFormParts.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QThread>

namespace NameAndColourFormDetail
{
constexpr char cTypeDriverName[] = "ColourForm Type Select Driver";
constexpr char cLowerDriverName[] = "ColourForm Range Lower Edit";
constexpr char cUpperDriverName[] = "ColourForm Range Upper Edit";
constexpr int cNumberOfColours = 8;
// Indexed by the numeric value of the colour, so the order has to follow the enum: value 3 gives
// Yellow. The context string must stay equal to the class name, because tr() in ColourName looks
// the text up under that context.
const char* const cColourNames[cNumberOfColours] = {
    QT_TRANSLATE_NOOP("cNameAndColourForm", "Off"),   QT_TRANSLATE_NOOP("cNameAndColourForm", "Red"),
    QT_TRANSLATE_NOOP("cNameAndColourForm", "Green"), QT_TRANSLATE_NOOP("cNameAndColourForm", "Yellow"),
    QT_TRANSLATE_NOOP("cNameAndColourForm", "Blue"),  QT_TRANSLATE_NOOP("cNameAndColourForm", "Magenta"),
    QT_TRANSLATE_NOOP("cNameAndColourForm", "Cyan"),  QT_TRANSLATE_NOOP("cNameAndColourForm", "White"),
};
const char* const cPanelStyle = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
constexpr int cColourButtonSize = 50;
} // namespace NameAndColourFormDetail

using namespace NameAndColourFormDetail;

// Row n of this table is item n of the type selector, since CreateUI fills the selector by walking
// it. Reordering rows therefore moves the items and the index lookups together. A new type needs
// cNumberOfTypes raised too: one row too many does not compile.
const std::array<cNameAndColourForm::sTypeEntry, cNameAndColourForm::cNumberOfTypes>& cNameAndColourForm::Types()
{
    static const std::array<sTypeEntry, cNumberOfTypes> types = {{
        {eChannelStripInput, eUserPermissionInputNameAndColour},
        {eChannelStripMonoGroup, eUserPermissionInputNameAndColour},
        {eChannelStripStereoGroup, eUserPermissionInputNameAndColour},
        {eChannelStripMonoAux, eUserPermissionMixNameAndColour},
        {eChannelStripStereoAux, eUserPermissionMixNameAndColour},
        {eChannelStripMonoFXSend, eUserPermissionFXNameAndColour},
        {eChannelStripStereoFXSend, eUserPermissionFXNameAndColour},
        {eChannelStripMain, eUserPermissionMixNameAndColour},
        {eChannelStripMonoMatrix, eUserPermissionMixNameAndColour},
        {eChannelStripStereoMatrix, eUserPermissionMixNameAndColour},
        {eChannelStripFXReturn, eUserPermissionFXNameAndColour},
        {eChannelStripDCA, eUserPermissionDCANameAndColour},
        {eChannelStripMonoWedge, eUserPermissionAudioSettings},
        {eChannelStripStereoIEM, eUserPermissionAudioSettings},
        {eChannelStripMIDI, eUserPermissionMIDINameAndColour},
    }};
    return types;
}

QString cNameAndColourForm::ColourName(eLCDBacklightColours colour)
{
    const int index = int(colour);
    // A value of 8 or more gives an empty string instead of reading past the end of the table.
    return index < cNumberOfColours ? tr(cColourNames[index]) : QString();
}

cNameAndColourForm::cNameAndColourForm(cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
{
    cUIServices::Attach(this, &services);
    // With no names service mNames stays null, so each later use tests it first.
    if (const iUINamesAndColours* names = services.GetNamesAndColours())
        mNames = names->GetUINameColourManager();
    setObjectName(QStringLiteral("NameAndColourForm"));
    resize(800, 518);
    cZEMScreenScaling::ScaleWidget(this);
    mHelpKey = QStringLiteral("NameAndColour");
    CreateUI();
    // CreateUI lays the parts out in unscaled coordinates for an 800 by 518 form, so this has to
    // follow it; a part created later would miss the scaling.
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
}

cNameAndColourForm::~cNameAndColourForm()
{
    // The manager was given this object as a listener, so it has to be withdrawn before the form
    // goes, or a later change would be reported to a destroyed object.
    StopListeningToNameAndColourChanges();
    ConfigFormParts::DeletePopups({mColourResetPopup, mNameResetPopup});
}

// Builds the parts in order of need: the range boxes and the selector, then the colour and name
// controls, then their overlays, and after these the first ChannelTypeChanged, which touches all
// of them. Moving that call up would use pointers that are still null.
void cNameAndColourForm::CreateUI()
{
    using ConfigFormParts::Common;
    const sFontStyle& label = ConfigFormParts::LabelFont(mServices.GetStyles());
    const sFontStyle& value = ConfigFormParts::ValueFont(mServices.GetStyles());
    const UBYTE titleHeight = ConfigFormParts::PanelTitleHeight();
    const auto panel = [&](const char* name, QRect place, const QString& title) {
        auto* made = new cStyledPanel(this);
        made->setObjectName(QLatin1String(name));
        made->setGeometry(place);
        made->SetStyle(QLatin1String(cPanelStyle), false);
        made->SetFont(label, false);
        made->SetTitle(title, titleHeight, Qt::Horizontal, Qt::AlignHCenter);
        return made;
    };
    const auto button = [](QWidget* parent, const char* name, QRect place, const QString& text) {
        auto* made = new cSwitchWidget(parent);
        made->setObjectName(QLatin1String(name));
        made->setGeometry(place);
        SetSwitchWidgetStyleAndFonts(made, QStringLiteral("MOMENTARY_DEFAULT"));
        made->SetLabelText(text);
        return made;
    };
    cExternalControllerManagerBase* controllers = mServices.GetControllers();

    mChannelPanel = panel("mChannelPanel", QRect(10, 10, 756, 240), tr("Channel Selection"));
    const sRepresentedData* inputs = cProjectUIUtility::GetRepresentedData(eChannelStripInput);
    // Builds one end of the range and returns its labelled frame. Box and representer are
    // references to the members, so one call fills mStartBox and mStartRepresenter and the other
    // their end counterparts. Both begin with the input data set, which ChannelTypeChanged
    // replaces.
    const auto range = [&](const char* name, QRect place, const QString& text, cValueWidget*& box,
                           cUserControlDataRepresenter*& representer, const char* driver) {
        box = new cValueWidget(this);
        box->setObjectName(QStringLiteral("%1Value").arg(QLatin1String(name)));
        box->Init(value, cValueWidgetBase::PLAIN_BOX);
        box->resize(80, 40);
        box->setMinimumSize(80, 40);
        auto* edit = new cLabeledComponent(mChannelPanel);
        edit->setObjectName(QLatin1String(name));
        edit->setGeometry(place);
        edit->Init(text, label, box, 2, LABEL_ABOVE);
        // The form holds this lock wherever it creates a representer or driver, or changes a
        // representer's data or limits; keep to that when adding such a call.
        cSyscallPollLocker lock;
        representer = new cUserControlDataRepresenter(box, driver, inputs, controllers, cUserControl::DELTA, false,
                                                      box->GetTextDisplay());
        return edit;
    };
    mRangeStartEdit = range("mRangeStartEdit", QRect(440, 75, 80, 70), Common("Start"), mStartBox, mStartRepresenter,
                            cLowerDriverName);
    mRangeEndEdit =
        range("mRangeEndEdit", QRect(542, 75, 80, 70), Common("End"), mEndBox, mEndRepresenter, cUpperDriverName);
    mSelectAllButton =
        button(mChannelPanel, "mSelectAllButton", QRect(471, 163, 120, 30), Common("Select All", "Button label"));
    connect(mSelectAllButton, &cSwitchWidget::Released, this, &cNameAndColourForm::SelectAllChannels);

    mTypeSelect = new cListSelectionWidget(this);
    mTypeSelect->setObjectName(QStringLiteral("mTypeSelect"));
    mTypeSelect->Init(this, this, value,
                      ConfigFormParts::Style(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_SELECTED),
                      ConfigFormParts::Style(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_NORMAL),
                      ConfigFormParts::Style(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_TOUCHED),
                      ConfigFormParts::Style(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_INACTIVE));
    if (cListSelectionPopup* popup = mTypeSelect->GetPopup())
        popup->mHelpKey = QStringLiteral("ChannelTypeSelect");
    mTypeSelect->setFixedSize(170, 35);
    mTypeSelectEdit = new cLabeledComponent(mChannelPanel);
    mTypeSelectEdit->setObjectName(QStringLiteral("mTypeSelectEdit"));
    mTypeSelectEdit->setGeometry(134, 75, 170, 60);
    mTypeSelectEdit->Init(tr("Type"), label, mTypeSelect, 2, LABEL_ABOVE);
    connect(mTypeSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cNameAndColourForm::ChannelTypeChanged);
    for (const sTypeEntry& entry : Types())
        mTypeSelect->AddItem(cProjectUIUtility::GetChannelTypeFullName(entry.mType, true), false);
    {
        cSyscallPollLocker lock;
        mTypeDriver = new cListboxControlDriverWrapper(mTypeSelect->GetUserControl(), cTypeDriverName, controllers,
                                                       cListboxControlDriverWrapper::INDEX_DRIVER);
    }

    mColourPanel = panel("mColourPanel", QRect(313, 253, 450, 242), tr("Colour"));
    mColourSelect = new cChannelColourSelectWidget(mColourPanel);
    mColourSelect->setObjectName(QStringLiteral("mColourSelect"));
    mColourSelect->setGeometry(-3, 75, 455, 60);
    mColourSelect->SetButtonSize(cColourButtonSize);
    // Centres the selector across the panel and keeps its y. With a width of 455 in the 450 wide
    // panel, x is (450 - 455) / 2 = -2. The width is read after SetButtonSize, so a change made by
    // that call is taken into account.
    mColourSelect->move((mColourPanel->width() - mColourSelect->width()) / 2, mColourSelect->y());
    connect(mColourSelect, &cChannelColourSelectWidget::UserColourSelection, this, &cNameAndColourForm::ApplyColour);
    mColourResetButton =
        button(mColourPanel, "mColourResetButton", QRect(175, 163, 100, 30), Common("Reset", "Button label"));
    connect(mColourResetButton, &cSwitchWidget::Released, this, &cNameAndColourForm::ColourResetButtonPressed);

    mNamePanel = panel("mNamePanel", QRect(7, 253, 300, 242), tr("Name"));
    mNameEditButton = new cSwitchWidget(mNamePanel);
    mNameEditButton->setObjectName(QStringLiteral("mNameEditButton"));
    mNameEditButton->setGeometry(27, 95, 246, 30);
    mNameEditButton->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"), false);
    mNameEditButton->SetNumberOfStates(1);
    mNameEditButton->SetFonts(label, label, label);
    mNameEditButton->SetLabelText(tr("Channel Name"));
    connect(mNameEditButton, &cSwitchWidget::Released, this, &cNameAndColourForm::NameEditButtonPressed);
    mNameResetButton = button(mNamePanel, "mNameResetButton", QRect(100, 163, 100, 30), Common("Reset"));
    connect(mNameResetButton, &cSwitchWidget::Released, this, &cNameAndColourForm::NameResetButtonPressed);
    // The input permission is just a starting value: SetPermissionBlockingWidgets replaces it on
    // each type change, beginning with the first load below.
    mTypeOverlays = {
        new cPermissionBlockingWidget(mNameEditButton, this, eUserPermissionInputNameAndColour),
        new cPermissionBlockingWidget(mNameResetButton, this, eUserPermissionInputNameAndColour),
        new cPermissionBlockingWidget(mColourSelect, this, eUserPermissionInputNameAndColour),
        new cPermissionBlockingWidget(mColourResetButton, this, eUserPermissionInputNameAndColour),
    };

    mNamePopup = new cNamePopup(mServices.GetNameEditorServices(), this);
    mNamePopup->hide();
    mNamePopup->SetFormBase(this);
    connect(mNamePopup, &cNamePopup::NameApplied, this, &cNameAndColourForm::ApplyName);

    mTypeSelect->SetCurrentIndex(0);
    // Called directly so that the first type is loaded whether or not SetCurrentIndex signals a
    // change. If it does, the same type is loaded twice, which does no harm.
    ChannelTypeChanged(0);
    // Connected after the first load, so filling the representers above does not yet run the range
    // slots.
    connect(mStartRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cNameAndColourForm::StartChannelChanged);
    connect(mEndRepresenter, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cNameAndColourForm::EndChannelChanged);
    if (iUIChannels* channels = mServices.GetChannels())
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cNameAndColourForm::MixerConfigurationChanged);
    // This overlay guards the form as a whole and its permission is not changed later, so no
    // pointer is kept, unlike the four in mTypeOverlays.
    new cPermissionBlockingWidget(this, eUserPermissionControlSetup);
}

// Loads the data set of the type at this selector index, reads the selection back, then refreshes
// the controls, the visibility of the range and the permission. The order matters: the refresh
// works from the type and channels stored just before it.
void cNameAndColourForm::ChannelTypeChanged(int ChannelType)
{
    // MixerConfigurationChanged passes the selector's index on unchecked, so a value outside 0 to
    // 14 must leave the form as it was.
    if (ChannelType < 0 || ChannelType >= cNumberOfTypes)
        return;
    mCurrentType = Types()[size_t(ChannelType)].mType;
    const sRepresentedData* set = cProjectUIUtility::GetRepresentedData(mCurrentType);
    {
        // The inner scope ends the lock before the controls are refreshed and the listener is
        // moved.
        cSyscallPollLocker lock;
        mEndRepresenter->SetDataSet(set);
        mStartRepresenter->SetDataSet(set);
    }
    // A new data set may move the selection, so both channels are read back from the representers
    // and not carried over from the previous type.
    mStartChannel = mStartRepresenter->GetSelectedData();
    mEndChannel = mEndRepresenter->GetSelectedData();
    UpdateNameAndColourControls();
    // A type with one channel offers no range, so both boxes and Select All are hidden. A null set
    // counts as not single and leaves them visible.
    const bool single = set && set->mCount == 1;
    mRangeEndEdit->setVisible(!single);
    mRangeStartEdit->setVisible(!single);
    mSelectAllButton->setVisible(!single);
    UpdatePermissions();
}

void cNameAndColourForm::MixerConfigurationChanged()
{
    // Running the type change again with the same index fetches the data set afresh, so the range
    // follows the new mixer configuration.
    ChannelTypeChanged(mTypeSelect->CurrentIndex());
}

void cNameAndColourForm::StartChannelChanged()
{
    mStartChannel = mStartRepresenter->GetSelectedData();
    // While the start is dragged, its channel is handed to the end as the new minimum: dragging to
    // 6 passes 6. mEndChannel is not written here; that is left to EndChannelChanged, which runs
    // when the end representer signals a change.
    if (mStartBox->IsDragging())
    {
        cSyscallPollLocker lock;
        mEndRepresenter->SetMinimumDataAndValue(mStartChannel);
    }
    UpdateNameAndColourControls();
}

void cNameAndColourForm::EndChannelChanged()
{
    mEndChannel = mEndRepresenter->GetSelectedData();
    UpdateNameAndColourControls();
}

// Detaches the start box from the controllers, then sets the end's minimum back to 0, since an
// earlier drag of the start may have raised it, and only then widens the selection. The stored
// channels are not written here; they follow through the range slots when the representers signal
// their new selection.
void cNameAndColourForm::SelectAllChannels()
{
    if (cExternalControllerManagerBase* controllers = mServices.GetControllers())
        controllers->DisconnectThisWidget(mStartBox);
    cSyscallPollLocker lock;
    mEndRepresenter->SetMinimumDataAndValue(0);
    mEndRepresenter->SetSelectedDataToMax();
    mStartRepresenter->SetSelectedDataToMin();
}

// Shows the stored name and colour when start and end are equal. A range has no single name to
// show or channel to listen to, so it gets a blank, disabled name button and the type's default
// colour, and the listener is withdrawn.
void cNameAndColourForm::UpdateNameAndColourControls()
{
    eLCDBacklightColours colour = cProjectUIUtility::GetChannelStripDefaultColour(mCurrentType);
    if (mStartChannel == mEndChannel)
    {
        const sChannelStripKey key(mCurrentType, UBYTE(mStartChannel));
        mNameEditButton->SetLabelText(mNames ? mNames->GetName(key) : QString());
        mNameEditButton->setEnabled(true);
        if (mNames)
            colour = mNames->GetLCDBacklightColour(key);
        ListenToNameAndColourChanges(mCurrentType, UBYTE(mStartChannel));
    }
    else
    {
        mNameEditButton->SetLabelText(QString());
        mNameEditButton->setEnabled(false);
        StopListeningToNameAndColourChanges();
    }
    mColourSelect->SetSelectedColour(colour);
    // Wedge and IEM channels can be coloured but not named here. This check comes after the
    // branches above because the single-channel branch has just enabled the name button.
    const bool monitor = mCurrentType == eChannelStripMonoWedge || mCurrentType == eChannelStripStereoIEM;
    if (monitor)
        mNameEditButton->setEnabled(false);
    mNameResetButton->setEnabled(!monitor);
}

// Moves the registration to another channel, so that at most one key is registered. The same key
// returns at once, because this runs on each refresh of a single channel and would otherwise
// register again.
void cNameAndColourForm::ListenToNameAndColourChanges(eChannelStripType type, UBYTE number)
{
    if (!mNames)
        return;
    const sChannelStripKey key(type, number);
    if (mListening && key == mListenedKey)
        return;
    // Has to come before mListenedKey is overwritten, as the old key is needed to unregister:
    // going from channel 3 to 4 withdraws 3 and then registers 4.
    StopListeningToNameAndColourChanges();
    mListenedKey = key;
    mNames->ListenToColourChanged(this, key);
    mNames->ListenToNameChanges(this, key);
    mListening = true;
}

// Works from the stored key, not the selection, which has usually moved on by now. With nothing
// registered it does nothing, so callers need not check first.
void cNameAndColourForm::StopListeningToNameAndColourChanges()
{
    if (!mListening || !mNames)
        return;
    mNames->StopListeningToColourChanged(this, mListenedKey);
    mNames->StopListeningToNameChanges(this, mListenedKey);
    mListening = false;
}

bool cNameAndColourForm::IsListenedKey(sChannelStripKey key, const char* signature) const
{
    // A report queued before the selection moved can arrive with the old key and must not
    // overwrite what is shown for the new channel. With no listener registered each key is
    // refused, even one equal to the last mListenedKey.
    if (mListening && key == mListenedKey)
        return true;
    KV_ERR("%s: Listening to wrong channel strip key (%d, %d)", signature, int(key.mType), int(key.mNumber));
    return false;
}

// The manager calls its listeners on its own thread; a call from another
// is brought there with copies of what it says, and shown only if the
// channel is still the one shown.
void cNameAndColourForm::NameChanged(sChannelStripKey key, QString name)
{
    // The key check is left to the second run on the form's own thread, so mListening and
    // mListenedKey are not read here while the form may be changing them.
    if (QThread::currentThread() != thread())
    {
        // The form is the context object of the queued call, so Qt drops the call if the form is
        // destroyed before delivery.
        QMetaObject::invokeMethod(
            this, [this, key, name] { NameChanged(key, name); }, Qt::QueuedConnection);
        return;
    }
    if (IsListenedKey(key, Q_FUNC_INFO))
        mNameEditButton->SetLabelText(name);
}

void cNameAndColourForm::ColourChanged(sChannelStripKey key, eLCDBacklightColours colour)
{
    // Takes the same two steps as NameChanged: queue when called from another thread, then compare
    // the key at delivery.
    if (QThread::currentThread() != thread())
    {
        QMetaObject::invokeMethod(
            this, [this, key, colour] { ColourChanged(key, colour); }, Qt::QueuedConnection);
        return;
    }
    if (IsListenedKey(key, Q_FUNC_INFO))
        mColourSelect->SetSelectedColour(colour);
}

// Releases the range boxes before a popup opens. The popups act on the range selected when they
// are answered, so a controller moving it meanwhile would change which channels are edited.
void cNameAndColourForm::DisconnectWidgets()
{
    cExternalControllerManagerBase* controllers = mServices.GetControllers();
    if (!controllers)
        return;
    controllers->DisconnectThisWidget(mStartBox);
    controllers->DisconnectThisWidget(mEndBox);
}

// Answers for the pair and not for a side: integer division maps inputs 4 and 5 both to pair 2.
// With no discovery object, or a pair beyond the table, the input counts as mono.
bool cNameAndColourForm::IsStereoInputPair(UWORD input) const
{
    const cDedodUriDiscoveryObject* discovery = ConfigFormParts::TarvexDiscoveryObject(mServices.GetStyles());
    const int pair = input / 2;
    return discovery && pair < cNumberOfInputPairs && discovery->GetInputConfiguration().mPairIsStereo[pair] != 0;
}

// A name goes to the start channel alone, as the name button is enabled only while start and end
// are equal. On a stereo input its partner gets the same name: with start 4 in a stereo pair,
// tasks are made for 4 and 5.
QList<sUINCMNameTask> cNameAndColourForm::NameTasks(const QString& name) const
{
    QList<sUINCMNameTask> tasks{sUINCMNameTask{sChannelStripKey(mCurrentType, UBYTE(mStartChannel)), name}};
    if (mCurrentType == eChannelStripInput && IsStereoInputPair(mStartChannel))
        tasks.append(sUINCMNameTask{sChannelStripKey(eChannelStripInput, UBYTE(mStartChannel + 1)), name});
    return tasks;
}

// A start above the end covers no channel: nothing at all is reset, the
// right-hand input of a stereo end pair included.
QList<sUINCMNameTask> cNameAndColourForm::ResetNameTasks() const
{
    QList<sUINCMNameTask> tasks;
    if (mStartChannel > mEndChannel)
        return tasks;
    // Both ends are included. For inputs 2 to 4, with 4 and 5 a stereo pair, the loop gives 2, 3
    // and 4, and the check after it adds 5.
    for (UWORD channel = mStartChannel; channel <= mEndChannel; ++channel)
        tasks.append(cUINameColourManager::CreateDefaultNameTask(sChannelStripKey(mCurrentType, UBYTE(channel))));
    if (mCurrentType == eChannelStripInput && IsStereoInputPair(mEndChannel))
        tasks.append(
            cUINameColourManager::CreateDefaultNameTask(sChannelStripKey(eChannelStripInput, UBYTE(mEndChannel + 1))));
    return tasks;
}

// Gives each channel from start to end the same colour and adds the partner of a stereo input at
// the end of the range. A start above the end yields an empty list.
QList<sUINCMColourTask> cNameAndColourForm::ColourTasks(eLCDBacklightColours colour) const
{
    QList<sUINCMColourTask> tasks;
    if (mStartChannel > mEndChannel)
        return tasks;
    for (UWORD channel = mStartChannel; channel <= mEndChannel; ++channel)
        tasks.append(sUINCMColourTask(sChannelStripKey(mCurrentType, UBYTE(channel)), colour));
    // Kept as UWORD so that it can be compared with the number of inputs before it is narrowed for
    // the key. With the end at 47 and a maximum of 48, right is 48, which is not below the
    // maximum, so no partner is added.
    const UWORD right = UWORD(mEndChannel + 1);
    if (mCurrentType == eChannelStripInput &&
        right < cProjectUIUtility::GetMaximumNumberOfChannelStripType(eChannelStripInput) &&
        IsStereoInputPair(mEndChannel))
        tasks.append(sUINCMColourTask(sChannelStripKey(eChannelStripInput, UBYTE(right)), colour));
    return tasks;
}

void cNameAndColourForm::ApplyNameChanges(const QString& name)
{
    if (mNames)
        mNames->PerformNameTasks(NameTasks(name));
}

void cNameAndColourForm::ResetNames()
{
    if (mNames)
        mNames->PerformNameTasks(ResetNameTasks());
}

void cNameAndColourForm::ApplyColourChanges(eLCDBacklightColours colour)
{
    if (mNames)
        mNames->PerformColourTasks(ColourTasks(colour));
}

void cNameAndColourForm::NameEditButtonPressed()
{
    DisconnectWidgets();
    // The editor starts from the manager's name, not from the button's label.
    mNamePopup->SetText(mNames ? mNames->GetName(sChannelStripKey(mCurrentType, UBYTE(mStartChannel))) : QString());
    mNamePopup->Display();
}

// Runs when the popup reports an applied name. The name goes to the channel selected now, not the
// one at opening, which is why NameEditButtonPressed detaches the range boxes first.
void cNameAndColourForm::ApplyName(QString Name)
{
    ApplyNameChanges(Name);
    mNamePopup->Close();
}

// Puts up a yes/no question and stores it through the reference in the caller's member. The
// earlier popup is deleted first, so there is at most one of each kind and ActionPopupResult,
// where the answer is handled, can recognise it by its address.
cPopupMessage* cNameAndColourForm::Ask(cPopupMessage*& popup, const QString& title, const QString& text)
{
    DisconnectWidgets();
    ConfigFormParts::DeletePopups({popup});
    popup = new cPopupMessage(this, title, text, PM_YES_NO, QUESTION_ICON, true, true, this, false);
    popup->Display();
    return popup;
}

void cNameAndColourForm::NameResetButtonPressed()
{
    Ask(mNameResetPopup, tr("Reset Name?"), NameResetMessage());
}

void cNameAndColourForm::ColourResetButtonPressed()
{
    Ask(mColourResetPopup, tr("Reset Colour?"), ColourResetMessage());
}

void cNameAndColourForm::ApplyColour(eLCDBacklightColours Colour)
{
    ApplyColourChanges(Colour);
    // Set here as well, because with a range selected no listener is registered and no report from
    // the manager would update the selector.
    mColourSelect->SetSelectedColour(Colour);
}

void cNameAndColourForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // The null test matters: both popup members are null until their first question, so a null
    // popup would match one of them and start a reset.
    if (!popup || result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    if (popup == mColourResetPopup)
    {
        // The colour comes from the type in the selector: index 0 gives the input default. An
        // index outside the table ends the reset with nothing changed.
        const int index = mTypeSelect->CurrentIndex();
        if (index < 0 || index >= cNumberOfTypes)
            return;
        const eLCDBacklightColours colour =
            cProjectUIUtility::GetChannelStripDefaultColour(Types()[size_t(index)].mType);
        ApplyColourChanges(colour);
        mColourSelect->SetSelectedColour(colour);
    }
    else if (popup == mNameResetPopup)
    {
        ResetNames();
        // Refreshes the name button from the manager; for a range it stays blank.
        UpdateNameAndColourControls();
    }
}

// Takes the channel numbers from the representers' own text. Start text 1 and end text 8 give the
// type name followed by "Channels 1 to 8", while equal channels give the singular wording with one
// number.
QString cNameAndColourForm::SelectedChannelsString() const
{
    const int index = mTypeSelect->CurrentIndex();
    // An index outside the table falls back to mCurrentType, which holds the last valid choice.
    const QString type = cProjectUIUtility::GetChannelTypeFullName(
        index >= 0 && index < cNumberOfTypes ? Types()[size_t(index)].mType : mCurrentType, true);
    if (mStartChannel == mEndChannel)
        return tr("%1 Channel %2", "%1:Channel type, %2:Channel number").arg(type).arg(mStartRepresenter->GetText());
    return tr("%1 Channels %2 to %3", "%1:Channel type, %2%3:Channel number")
        .arg(type)
        .arg(mStartRepresenter->GetText())
        .arg(mEndRepresenter->GetText());
}

QString cNameAndColourForm::NameResetMessage() const
{
    return tr("Reset the name of %1 to default.\nContinue?", "%1:Channel description").arg(SelectedChannelsString());
}

QString cNameAndColourForm::ColourResetMessage() const
{
    // The two-argument arg() fills both places in one pass, so a percent sign and digit inside the
    // channel text would not be taken for a place marker.
    return tr("Reset the colour of %1 to %2.\nContinue?", "%1:Channel description, %2:Colour")
        .arg(SelectedChannelsString(), ColourName(cProjectUIUtility::GetChannelStripDefaultColour(mCurrentType)));
}

void cNameAndColourForm::UpdatePermissions()
{
    // Each type has one row, so the overlays are set once per call.
    for (const sTypeEntry& entry : Types())
        if (entry.mType == mCurrentType)
            SetPermissionBlockingWidgets(entry.mPermission);
}

// One permission covers both naming and colouring of a type, so all four overlays get the same
// one: choosing DCA puts eUserPermissionDCANameAndColour on each.
void cNameAndColourForm::SetPermissionBlockingWidgets(eUserPermissions permission)
{
    for (cPermissionBlockingWidget* overlay : mTypeOverlays)
    {
        overlay->SetEnabled(true);
        overlay->SetPermission(permission);
    }
}
