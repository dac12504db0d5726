/*
 * Builds a type list and a number box and keeps one channel strip key in step with them. Picking a
 * list entry runs ChannelTypeChanged, which sets the key's type and gives the number driver that
 * type's data set. A number reported by the driver runs ChannelNumberChanged, which completes the
 * key, shows its name, colour and validity and emits the signals. Setting a key from code takes
 * the same path, type first and number second. The name and colour subscription belongs to the
 * current key, so it is ended before the key changes. The second class adds a mute-group entry
 * behind the offered types.
 */
#include "TouchScreen/Forms/Pickers/cChannelSelectForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <algorithm>

namespace ChannelSelectFormDetail
{
constexpr int cLabelFont = 14;
constexpr int cValueFont = 1;
constexpr int cNameFont = 1;
// Mute groups share the DCA strip type and follow the DCAs in number: 23 is the last DCA, 24 the
// first mute group.
constexpr UBYTE cFirstMuteGroup = 24;
constexpr UBYTE cLastDCA = 23;

// The type alone does not tell the two apart: DCA number 23 gives false, DCA number 24 gives true.
bool IsMuteGroup(sChannelStripKey key)
{
    return key.mType == eChannelStripDCA && key.mNumber > cLastDCA;
}

// Null when the services have no names and colours; the callers then show no name and subscribe to
// nothing.
cUINameColourManager* Names(const cTouchScreenServices& services)
{
    const iUINamesAndColours* names = services.GetNamesAndColours();
    return names ? names->GetUINameColourManager() : nullptr;
}

const sFontStyle& Font(const iUIStyles& styles, int entry)
{
    return styles.TouchScreenFonts()->Style(entry);
}
} // namespace ChannelSelectFormDetail

cChannelSelectForm::cChannelSelectForm(const cTouchScreenServices& services, cFormBase* owner, const QString& name,
                                       QWidget* parent)
    : QWidget(parent)
    , mServices(services)
{
    using namespace ChannelSelectFormDetail;
    setObjectName(name.isEmpty() ? QStringLiteral("cChannelSelectForm") : name);
    resize(478, 85);

    mTypeComponent = new cLabeledComponent(this);
    mTypeComponent->setObjectName(QStringLiteral("mChannelTypeComponent"));
    mTypeComponent->setGeometry(0, 0, 190, 57);
    mTypeSelect = new cListSelectionWidget(mTypeComponent);
    mTypeSelect->setObjectName(QStringLiteral("mChannelTypeSelect"));
    mTypeSelect->setFixedSize(190, 35);
    mTypeLabel = new cTextDisplay(QString(), Font(mServices.GetStyles(), cLabelFont), mTypeComponent);
    mTypeLabel->setObjectName(QStringLiteral("mChannelTypeLabel"));
    mTypeLabel->setFixedSize(190, 22);
    // The list sits right under its caption, which takes what the list
    // leaves of the component's height: 22 of 57 here, and at any scale no
    // more, so that the list's lower edge is never cut off.
    mTypeComponent->Init(mTypeLabel, mTypeSelect, 0, LABEL_ABOVE);
    // Installed once the label and the list exist, because the filter reads both on a resize.
    mTypeComponent->installEventFilter(this);

    mColourPanel = new cStyledPanel(this);
    mColourPanel->setObjectName(QStringLiteral("mLCDColourPanel"));
    mColourPanel->setGeometry(330, 25, 120, 30);
    mColourPanel->SetStyle(QStringLiteral("GREY_INNER_SUB_PANEL"), false);
    mNameLabel = new cTextDisplay(QString(), Font(mServices.GetStyles(), cNameFont), mColourPanel);
    mNameLabel->setObjectName(QStringLiteral("mChannelNameLabel"));
    mNameLabel->setGeometry(0, 0, 120, 30);
    mNameLabel->SetAlignment(Qt::AlignCenter);

    mNumberComponent = new cLabeledComponent(this);
    mNumberComponent->setObjectName(QStringLiteral("mChannelNumberCompenent"));
    mNumberComponent->setGeometry(200, 0, 120, 85);
    mNumberEdit = new cValueWidget(mNumberComponent);
    mNumberEdit->setObjectName(QStringLiteral("mChannelNumberEdit"));
    mNumberEdit->Init(Font(mServices.GetStyles(), cValueFont), cValueWidgetBase::eDisplayStyle(0));
    mNumberEdit->setFixedSize(80, 40);
    mNumberComponent->Init(QCoreApplication::translate("cUICommonTr", "Channel Number"),
                           Font(mServices.GetStyles(), cLabelFont), mNumberEdit, 2, LABEL_ABOVE);

    mValidImage = new cImageWidget(this);
    mValidImage->setObjectName(QStringLiteral("mValidImage"));
    mValidImage->setGeometry(460, 31, 18, 18);
    mValidImage->SetIcon(QStringLiteral("CROSS"), cImageWidget::SCALE_MODE_STRETCH);
    mValidImage->hide();

    {
        // Both drivers are made under the poll lock, which is released before the list is set up
        // and the signals are connected.
        cSyscallPollLocker lock;
        mTypeDriver = new cListboxControlDriverWrapper(
            mTypeSelect->GetUserControl(), (name + QStringLiteral(" Channel Select Driver")).toUtf8(),
            mServices.GetControllers(), cListboxControlDriverWrapper::INDEX_DRIVER);
        mNumberDriver =
            new cUserControlDataRepresenter(mNumberEdit, (name + QStringLiteral(" Channel Number Driver")).toUtf8(),
                                            cProjectUIUtility::GetRepresentedData(eChannelStripInput),
                                            mServices.GetControllers(), cUserControl::ABSOLUTE, false, nullptr);
    }
    if (owner)
        mTypeSelect->Init(owner, owner, Font(mServices.GetStyles(), cLabelFont),
                          Font(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_SELECTED),
                          Font(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_NORMAL),
                          Font(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_TOUCHED),
                          Font(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_INACTIVE));
    // Done before the connections below, so this first index does not reach ChannelTypeChanged
    // while no types are set.
    mTypeSelect->SetCurrentIndex(0);

    // The slot is virtual, so with the mute-group variant this connection runs the variant's
    // override.
    connect(mTypeSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cChannelSelectForm::ChannelTypeChanged);
    connect(mNumberDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cChannelSelectForm::ChannelNumberChanged);
    // Without a channel model the form still works, but it does not refresh itself when the mixer
    // configuration changes.
    if (iUIChannels* channels = mServices.GetChannels())
        connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
                &cChannelSelectForm::MixerConfigurationChanged);
}

cChannelSelectForm::~cChannelSelectForm()
{
    // The name manager was given this object as a listener, so the subscription has to end before
    // the object is gone.
    StopListeningToNameAndColourChanges();
}

bool cChannelSelectForm::eventFilter(QObject* watched, QEvent* event)
{
    // The caption gets the height left over by the list: a component 80 high with a list of 35
    // gives 45. One of 30 would give -5, which is held at 0. The event is then passed on to the
    // base, so the component still handles its own resize.
    if (watched == mTypeComponent && event->type() == QEvent::Resize)
        mTypeLabel->setFixedHeight(std::max(0, mTypeComponent->height() - mTypeSelect->height()));
    return QWidget::eventFilter(watched, event);
}

// Runs the change at once when already on the form's thread, otherwise queues it there. A queued
// change runs later, so the callers capture their values by copy; Qt drops it if the form is
// destroyed first.
void cChannelSelectForm::ApplyOnGuiThread(std::function<void()> apply)
{
    if (QThread::currentThread() == thread())
        apply();
    else
        QMetaObject::invokeMethod(this, std::move(apply), Qt::QueuedConnection);
}

void cChannelSelectForm::NameChanged(sChannelStripKey key, QString name)
{
    // The key is compared inside the queued part, against the pick at the time of applying, not at
    // the time of the report. A report that was under way while the pick changed is thus turned
    // away.
    ApplyOnGuiThread([this, key, name] {
        // A report for another key (one that was picked before) changes
        // nothing shown.
        if (!(key == mSelectedChannelStripKey))
        {
            KV_ERR("Linked to unknown Channel Strip Key");
            return;
        }
        mNameLabel->SetText(name);
    });
}

void cChannelSelectForm::ColourChanged(sChannelStripKey key, eLCDBacklightColours colour)
{
    ApplyOnGuiThread([this, key, colour] {
        if (!(key == mSelectedChannelStripKey))
        {
            KV_ERR("Linked to unknown Channel Strip Key");
            return;
        }
        SetPanelColour(cProjectUIUtility::GetQColour(UBYTE(colour)));
    });
}

void cChannelSelectForm::SetPanelColour(QColor colour)
{
    mPanelColour = colour;
    mColourPanel->SetForeground(colour);
}

// Copies the owner's types into mTypes, so the array passed in need only live for the call. An
// equal list, in the same order, returns false and leaves entries, pick and subscription
// untouched.
bool cChannelSelectForm::ReplaceTypes(const sChannelTypes& types)
{
    QList<eChannelStripType> list;
    for (UWORD i = 0; i < types.mCount; ++i)
        list.append(types.mTypes[i]);
    if (list == mTypes)
        return false;
    // Ended while the key still names the channel that was subscribed to; the new entries can lead
    // to another key.
    StopListeningToNameAndColourChanges();
    // Set before the entries are rebuilt, because an index reported by the list is looked up in
    // mTypes.
    mTypes = list;
    mTypeSelect->RemoveAndDeleteAllItems();
    for (eChannelStripType type : mTypes)
        mTypeSelect->AddItem(cProjectUIUtility::GetChannelTypeFullName(type, true), true);
    return true;
}

void cChannelSelectForm::SetChannelTypes(const sChannelTypes& types, const QString& caption)
{
    if (!ReplaceTypes(types))
        return;
    mTypeSelect->SetCurrentIndex(0);
    mTypeLabel->SetText(caption);
    mTypeSelect->setEnabled(true);
}

void cChannelSelectForm::SetChannelType(eChannelStripType type, const QString& caption, bool lockType)
{
    // A local is enough as a one-element array, since ReplaceTypes copies it.
    const eChannelStripType one = type;
    SetChannelTypes(sChannelTypes{&one, 1}, caption);
    // Set after SetChannelTypes, which enables the list when the types are new and returns early
    // when they are not; the lock holds in both cases.
    mTypeSelect->setEnabled(!lockType);
}

void cChannelSelectForm::Reset()
{
    mTypeSelect->SetCurrentIndex(0);
    mNumberDriver->SetSelectedData(0);
    mTypeSelect->setEnabled(true);
}

bool cChannelSelectForm::HasChannelStripType(eChannelStripType type) const
{
    return mTypes.contains(type);
}

bool cChannelSelectForm::IsSelectionValid() const
{
    return cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mSelectedChannelStripKey);
}

void cChannelSelectForm::DisableChannelNumberBox(bool disable)
{
    mNumberComponent->setEnabled(!disable);
}

// Does not test mListening, so ChannelNumberChanged stops the old subscription before calling it.
void cChannelSelectForm::ListenToNameAndColourChanges()
{
    cUINameColourManager* names = ChannelSelectFormDetail::Names(mServices);
    // "No channel" has no name or colour to follow.
    if (names == nullptr || mSelectedChannelStripKey.mType == eChannelStripNone)
        return;
    names->ListenToNameChanges(this, mSelectedChannelStripKey);
    names->ListenToColourChanged(this, mSelectedChannelStripKey);
    mListening = true;
}

// Harmless to call when nothing is subscribed. The key must still be the one the subscription was
// made with, since the manager is told to stop by key; change mSelectedChannelStripKey only after
// this.
void cChannelSelectForm::StopListeningToNameAndColourChanges()
{
    if (!mListening)
        return;
    if (cUINameColourManager* names = ChannelSelectFormDetail::Names(mServices))
    {
        names->StopListeningToNameChanges(this, mSelectedChannelStripKey);
        names->StopListeningToColourChanged(this, mSelectedChannelStripKey);
    }
    mListening = false;
}

void cChannelSelectForm::ChannelTypeChanged(int index)
{
    // An index without an offered type, such as -1, changes nothing. The variant's mute-group
    // entry lies past the end of mTypes and is handled in its override.
    if (mTypes.isEmpty() || index < 0 || index >= mTypes.size())
        return;
    StopListeningToNameAndColourChanges();
    mSelectedChannelStripKey.mType = mTypes[index];
    // The key keeps its former number until the driver reports one from the new set through
    // ChannelNumberChanged.
    mNumberDriver->SetDataSet(cProjectUIUtility::GetRepresentedData(mSelectedChannelStripKey.mType));
    emit SelectedTypeChanged(mSelectedChannelStripKey.mType);
    emit FormControlsChanged();
}

void cChannelSelectForm::ChannelNumberChanged()
{
    using namespace ChannelSelectFormDetail;
    StopListeningToNameAndColourChanges();
    mSelectedChannelStripKey.mNumber = UBYTE(mNumberDriver->GetSelectedData());
    // Receivers get the new key before the name, the colour and the cross are brought up to date.
    emit SelectedChannelStripKeyChanged(mSelectedChannelStripKey);
    if (IsMuteGroup(mSelectedChannelStripKey))
    {
        // The shown number counts from 1: key number 24 gives "Mute Group 1", 31 gives "Mute Group
        // 8". The name manager is not asked, and no subscription is made.
        mNameLabel->SetText(QStringLiteral("Mute Group %1").arg(int(mSelectedChannelStripKey.mNumber) - cLastDCA));
        SetPanelColour(QColor(0, 0, 0));
    }
    else if (cUINameColourManager* names = Names(mServices))
    {
        // Subscribed before the name and colour are read, so a change in between is reported
        // rather than missed.
        ListenToNameAndColourChanges();
        mNameLabel->SetText(names->GetName(mSelectedChannelStripKey));
        SetPanelColour(cProjectUIUtility::GetQColour(UBYTE(names->GetLCDBacklightColour(mSelectedChannelStripKey))));
    }
    const bool valid = IsSelectionValid();
    mValidImage->setVisible(!valid);
    emit SelectionValidityChanged(valid);
    emit FormControlsChanged();
}

void cChannelSelectForm::MixerConfigurationChanged()
{
    // Read before the type is applied again, because that swaps the driver's data set. The number
    // is kept if the new set still has it; otherwise the set's lowest is taken.
    const UWORD number = mNumberDriver->GetSelectedData();
    ChannelTypeChanged(mTypeSelect->CurrentIndex());
    if (mNumberDriver->IsDataRepresentedWithinBounds(number))
        mNumberDriver->SetSelectedData(number);
    else
        mNumberDriver->SetSelectedDataToMin();
}

// A type that is not offered leaves the pick as it was. A number the type lacks is refused after
// the list has already moved to that type.
void cChannelSelectForm::SetSelectedChannelStripKey(sChannelStripKey key)
{
    const int index = mTypes.indexOf(key.mType);
    if (index < 0)
    {
        KV_ERR("Channel type %d not available in current selection", int(key.mType));
        return;
    }
    // The type goes first: the list's change signal installs the data set against which the number
    // is then checked.
    mTypeSelect->SetCurrentIndex(index);
    if (mNumberDriver->IsDataRepresentedWithinBounds(key.mNumber))
        mNumberDriver->SetSelectedData(key.mNumber);
    else if (key.mType == eChannelStripMain && mNumberDriver->IsDataRepresentedWithinBounds(0))
        mNumberDriver->SetSelectedData(0);
    else
        KV_ERR("Channel type number %d not available in current data selection", int(key.mNumber));
}

// The variant with mute groups.

void cChannelSelectWithMuteGroupsForm::SetChannelTypes(const sChannelTypes& types, const QString& caption)
{
    if (!ReplaceTypes(types))
        return;
    mTypeSelect->AddItem(QCoreApplication::translate("Channel Types", "Mute Group"), true);
    // The extra entry sits behind the types and is not in mTypes: with three types at 0 to 2 its
    // index is 3. It is stored before the first entry is selected, because ChannelTypeChanged
    // compares against it.
    mMuteGroupIndex = mTypes.size();
    mTypeSelect->SetCurrentIndex(0);
    GetTypeLabel()->SetText(caption);
}

void cChannelSelectWithMuteGroupsForm::ChannelTypeChanged(int index)
{
    if (mTypes.isEmpty())
        return;
    if (index != mMuteGroupIndex)
    {
        cChannelSelectForm::ChannelTypeChanged(index);
        return;
    }
    StopListeningToNameAndColourChanges();
    // A mute group is stored as a DCA key, so receivers of SelectedTypeChanged see the DCA type
    // for this entry as well.
    mSelectedChannelStripKey.mType = eChannelStripDCA;
    // The data set, not the type, limits the number box to mute groups here; 24 is handed over
    // with it as the lowest of them.
    mNumberDriver->SetDataSet(cProjectUIUtility::GetMuteGroupChannelRepresentedData(),
                              ChannelSelectFormDetail::cFirstMuteGroup);
    emit SelectedTypeChanged(mSelectedChannelStripKey.mType);
    emit FormControlsChanged();
}

void cChannelSelectWithMuteGroupsForm::SetSelectedChannelStripKey(sChannelStripKey key)
{
    if (!HasChannelStripType(key.mType))
    {
        KV_ERR("Channel type %d not available in current selection", int(key.mType));
        return;
    }
    // The number decides between two entries of the same strip type: DCA key 5 selects the DCA
    // entry, DCA key 24 the mute-group entry.
    mTypeSelect->SetCurrentIndex(ChannelSelectFormDetail::IsMuteGroup(key) ? mMuteGroupIndex
                                                                           : mTypes.indexOf(key.mType));
    if (mNumberDriver->IsDataRepresentedWithinBounds(key.mNumber))
        mNumberDriver->SetSelectedData(key.mNumber);
    else
        KV_ERR("Channel type number %d not available in current data selection", int(key.mNumber));
}
