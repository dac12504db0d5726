#include "TouchScreen/Forms/Library/cLibraryForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Core/NetObjects/cLibraryFormIntermediate.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardForm.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Lists/cListWidgetPainters.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/UITranslationContexts.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QVBoxLayout>

#include <algorithm>

namespace LibraryFormDetail
{
constexpr int cTitleFont = 1;
constexpr char cMeteringRepeaterName[] = "Metering Repeater";
const QRect cKeyboardRect(28, 155, 734, 327);

// The popup's title by type; the types it does not serve have none.
const char* Title(eLibraryType type)
{
    switch (type)
    {
    case eLibraryTypeGate:
        return QT_TRANSLATE_NOOP("cUICommonTr", "Gate Libraries");
    case eLibraryTypeCompressor:
        return QT_TRANSLATE_NOOP("cUICommonTr", "Druvo Compressor Libraries");
    case eLibraryTypePEQ:
        return QT_TRANSLATE_NOOP("cUICommonTr", "Parametric EQ Libraries");
    case eLibraryTypeGEQ:
        return QT_TRANSLATE_NOOP("cUICommonTr", "Graphic EQ Libraries");
    case eLibraryTypeFXPEQ:
        return QT_TRANSLATE_NOOP("cUICommonTr", "FX Unit PEQ Libraries");
    case eLibraryTypeInput:
        return QT_TRANSLATE_NOOP("cUICommonTr", "Input Channel Libraries");
    case eLibraryTypeMix:
        return QT_TRANSLATE_NOOP("cUICommonTr", "Mix Channel Libraries");
    case eLibraryTypePreampModel:
        return QT_TRANSLATE_NOOP("cUICommonTr", "Preamp Model Libraries");
    case eLibraryTypeBallistics:
        return QT_TRANSLATE_NOOP("cUICommonTr", "Metering Ballistics Libraries");
    default:
        return nullptr;
    }
}

bool HasRecallPreamp(eLibraryType type)
{
    return type == eLibraryTypeInput || type == eLibraryTypeMix;
}

bool IsGroup(const cChannel* channel)
{
    return channel->GetChannelStripType() == eChannelStripMonoGroup ||
           channel->GetChannelStripType() == eChannelStripStereoGroup;
}

QString Translated(const char* text, const char* disambiguation)
{
    return QCoreApplication::translate(UITr::cCommon, text, disambiguation);
}

cSwitchWidget* MakeButton(QWidget* parent, const char* name, const char* label, const char* style)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    SetSwitchWidgetStyleAndFonts(button, QString::fromLatin1(style));
    button->SetLabelText(Translated(label, "Button label"));
    return button;
}
} // namespace LibraryFormDetail

cLibraryForm::cLibraryForm(cFormBase* owner, eLibraryType type)
    : cFormPullOutMenu(owner, SOUTH, true)
    , mOwner(owner)
    , mLibraryType(type)
{
    setObjectName(QStringLiteral("cLibraryForm - ") + sLibraryKey::GetTypeAlias(type, false));
    auto* services = qobject_cast<cTouchScreenServices*>(cUIServices::Of(owner));
    mHolder =
        services && services->GetUIManagerHolder() ? services->GetUIManagerHolder() : cUIManagerHolder::Instance();
    mClient = mHolder ? mHolder->GetLibraryManagerClient() : nullptr;
    mIntermediate = services ? services->GetLibraryFormIntermediate() : nullptr;
    if (!LibraryFormDetail::Title(type))
        KV_ERR("Unsurported library type: %d", int(type));
    if (!mClient)
        KV_ERR("No library manager client: the %s libraries cannot be listed",
               sLibraryKey::GetTypeAlias(type, false).toLocal8Bit().constData());

    resize(340, 300);
    cZEMScreenScaling::ScaleWidget(this);
    CreateUI();
    CreateMessagePopups();
    ConnectSignals();
    mPopupBlocker = new cPermissionBlockingWidget(this, mOwner, eUserPermissionLibraries);
    RefreshLibraryLists();
    ChangeChannel(mHolder ? mHolder->GetCurrentlySelectedChannel() : nullptr);
}

cLibraryForm::~cLibraryForm()
{
    // The list box does not own its rows.
    mList->RemoveAllItems();
    ClearRows();
}

void cLibraryForm::CreateUI()
{
    using namespace LibraryFormDetail;
    const QString alias = sLibraryKey::GetTypeAlias(mLibraryType, false);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();

    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mLibraryPanel") + alias);
    mPanel->setGeometry(0, 0, 340, 300);
    mPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    auto* panelLayout = new QHBoxLayout(mPanel);
    panelLayout->setObjectName(QStringLiteral("mLibraryPanelHorizontalLayout"));
    panelLayout->setSpacing(5);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(mPanel);
    frame->setObjectName(QStringLiteral("mLibraryFrame"));
    frame->setAttribute(Qt::WA_TranslucentBackground);
    frame->setStyleSheet(QStringLiteral("background: transparent;"));
    panelLayout->addWidget(frame);

    mList = new cZEMListboxWidget(frame);
    mList->setObjectName(QStringLiteral("mLibraryList"));
    mList->setGeometry(5, 35, 200, 260);

    auto* column = new QWidget(frame);
    column->setObjectName(QStringLiteral("widget"));
    column->setGeometry(215, 35, 120, 165);
    auto* buttons = new QVBoxLayout(column);
    buttons->setObjectName(QStringLiteral("mLibraryButtonsLayout"));
    buttons->setSpacing(15);
    buttons->setContentsMargins(0, 0, 0, 0);
    mRecallButton = MakeButton(column, "mRecallButton", QT_TRANSLATE_NOOP("cUICommonTr", "Recall"), "MOMENTARY_GREEN");
    mStoreNewButton =
        MakeButton(column, "mStoreNewButton", QT_TRANSLATE_NOOP("cUICommonTr", "Store New"), "MOMENTARY_YELLOW");
    mOverwriteButton =
        MakeButton(column, "mOverwriteButton", QT_TRANSLATE_NOOP("cUICommonTr", "Overwrite"), "MOMENTARY_YELLOW");
    mDeleteButton = MakeButton(column, "mDeleteButton", QT_TRANSLATE_NOOP("cUICommonTr", "Delete"), "MOMENTARY_RED");
    for (cSwitchWidget* button : {mRecallButton, mStoreNewButton, mOverwriteButton, mDeleteButton})
        buttons->addWidget(button);
    mPreampButton =
        MakeButton(frame, "mPreampButton", QT_TRANSLATE_NOOP("cUICommonTr", "Recall Preamp"), "LATCHING_GREY_GREEN");
    mPreampButton->setGeometry(215, 250, 120, 36);
    mPreampButton->setVisible(HasRecallPreamp(mLibraryType));

    cZEMScreenScaling::ScaleWidgetUIChildren(this);

    mPanel->SetFont(fonts->Style(cTitleFont), false);
    const char* title = Title(mLibraryType);
    mPanel->SetTitle(title ? Translated(title, nullptr) : QStringLiteral("Unknown Libraries: ") + alias,
                     static_cast<unsigned char>(static_cast<unsigned>(32 * cScreenScaling::GetScalingFactor())),
                     Qt::Horizontal, Qt::AlignHCenter);

    mRecallBlocker = new cPermissionBlockingWidget(mRecallButton, mOwner, eUserPermissionLibraries);
    mRecallBlocker->SetEnabled(false);

    if (mHolder && mHolder->GetExternalControllerManager())
    {
        const QByteArray name = QStringLiteral("%1 Library List Box").arg(alias).toLocal8Bit();
        cSyscallPollLocker lock;
        mListDriver = new cListboxControlDriverWrapper(mList, name.constData(), mHolder->GetExternalControllerManager(),
                                                       cListboxControlDriverWrapper::DELTA_DRIVER);
    }
    SetMenuContainer(mPanel);
}

cPopupMessage* cLibraryForm::MakeError(const QString& title, const QString& message)
{
    return new cPopupMessage(mOwner, title, message, PM_OK_ONLY, WARNING_ICON, true, true, this, false);
}

void cLibraryForm::CreateMessagePopups()
{
    using namespace LibraryFormDetail;
    const QString alias = sLibraryKey::GetTypeAlias(mLibraryType, false);
    const char* typeNote = "Library popups - %1:Library type";
    const QString select = Translated("Select a library", "Library popups");
    mRecallError = MakeError(Translated("Recall %1 Error", typeNote).arg(alias), select);
    mOverwriteError = MakeError(Translated("Overwrite %1 Library Error", typeNote).arg(alias), select);
    mDeleteError = MakeError(Translated("Delete %1 Library Error", typeNote).arg(alias), select);
    mEmptyNameError = MakeError(QCoreApplication::translate("Common Popup Messages", "Empty Name"),
                                QCoreApplication::translate("Common Popup Messages", "Please enter a name"));
    mMemoryError =
        MakeError(Translated("Memory Error", "Library popups"), Translated("Out of library memory", "Library popups"));
}

void cLibraryForm::ConnectSignals()
{
    connect(mRecallButton, &cSwitchWidget::Released, this, &cLibraryForm::RecallButtonClicked);
    connect(mStoreNewButton, &cSwitchWidget::Released, this, &cLibraryForm::StoreNewButtonClicked);
    connect(mOverwriteButton, &cSwitchWidget::Released, this, &cLibraryForm::OverwriteButtonClicked);
    connect(mDeleteButton, &cSwitchWidget::Released, this, &cLibraryForm::DeleteButtonClicked);
    if (mHolder)
        connect(mHolder, &cUIManagerHolder::ChannelChanged, this, &cLibraryForm::ChangeChannel);
    if (mClient)
        connect(mClient, &cLibraryManagerClient::LibraryChangedSignal, this, &cLibraryForm::QueueRefresh,
                Qt::QueuedConnection);
    connect(mList, &cListboxWidget::SelectedItemChanged, this, &cLibraryForm::SelectedLibraryChanged);
    if (mIntermediate)
    {
        connect(mIntermediate, &cLibraryFormIntermediate::LibrarySwitchStatusChanged, this,
                &cLibraryForm::LibrarySwitchStatusChanged);
        connect(this, &cLibraryForm::IsClosedHasChanged, mIntermediate, &cLibraryFormIntermediate::SetLibrarySwitchOff);
        connect(this, &cLibraryForm::LibrarySwitchDisabled, mIntermediate,
                &cLibraryFormIntermediate::SetLibrarySwitchDisabled);
    }
    if (mHolder && mHolder->GetUIUserProfileManager())
        connect(mHolder->GetUIUserProfileManager(), &cUIUserProfileManager::CurrentUserChanged, this,
                &cLibraryForm::UserChanged);
    if (mOwner)
    {
        connect(mOwner, &cFormBase::AboutToShowFormSignal, this, &cLibraryForm::AboutToShowForm);
        connect(mOwner, &cFormBase::AboutToHideFormSignal, this, &cLibraryForm::AboutToHideForm);
    }
}

bool cLibraryForm::IsShowing() const
{
    return IsOpening() || IsOpen();
}

bool cLibraryForm::IsChannelValidForLibraryType(cChannel* channel) const
{
    switch (mLibraryType)
    {
    case eLibraryTypeGate:
        return channel && channel->HasGate();
    case eLibraryTypeCompressor:
        return channel && channel->HasComp();
    case eLibraryTypePEQ:
        return channel && channel->HasPEQ();
    case eLibraryTypeGEQ:
        return channel && channel->HasGEQ();
    case eLibraryTypeFXPEQ:
        return channel && channel->HasFXUnitPEQ();
    case eLibraryTypeInput:
    case eLibraryTypePreampModel:
        return channel && channel->isInput();
    case eLibraryTypeMix:
        return channel && channel->isMixOutput() && !channel->IsFXSend();
    case eLibraryTypeBallistics:
        return channel == nullptr;
    default:
        KV_ERR("Unsurported library type: %d", int(mLibraryType));
        return false;
    }
}

// The list.

void cLibraryForm::ClearRows()
{
    qDeleteAll(mRows);
    mRows.clear();
}

QList<sLibraryKey> cLibraryForm::GetRowKeys() const
{
    QList<sLibraryKey> keys;
    for (const cLibraryListWidgetPainter* row : mRows)
        keys.append(row->GetLibraryKey());
    return keys;
}

sLibraryKey cLibraryForm::GetSelectedKey() const
{
    const int index = mList->GetSelectedIndex();
    if (!mList->IndexIsInBounds(index) || index >= mRows.size())
        return sLibraryKey();
    return mRows[index]->GetLibraryKey();
}

void cLibraryForm::LibrariesChanged()
{
    RefreshLibraryLists();
}

void cLibraryForm::QueueRefresh()
{
    // The changes queued before the rebuild all reach it: it runs after them.
    if (mRefreshQueued)
        return;
    mRefreshQueued = true;
    QMetaObject::invokeMethod(this, &cLibraryForm::RunQueuedRefresh, Qt::QueuedConnection);
}

void cLibraryForm::RunQueuedRefresh()
{
    mRefreshQueued = false;
    RefreshLibraryLists();
}

void cLibraryForm::RefreshLibraryLists()
{
    disconnect(mList, &cListboxWidget::SelectedItemChanged, this, &cLibraryForm::SelectedLibraryChanged);
    const sLibraryKey selected = GetSelectedKey();
    QList<sLibraryKey> keys;
    if (mClient)
        for (eLibraryLocation location : {eLibraryLocationFactory, eLibraryLocationUser, eLibraryLocationUSB})
            mClient->GetLibraries(keys, location, mLibraryType);
    mList->RemoveAllItems();
    ClearRows();
    for (const sLibraryKey& key : qAsConst(keys))
        mRows.append(new cLibraryListWidgetPainter(key, false));
    std::sort(mRows.begin(), mRows.end(), &cLibraryListWidgetPainter::CaseInsensitiveLibraryCompare);
    for (cLibraryListWidgetPainter* row : qAsConst(mRows))
        mList->AddItemLater(row);
    mList->UpdateList();
    SelectLibraryByNameAndLocation(selected);
    connect(mList, &cListboxWidget::SelectedItemChanged, this, &cLibraryForm::SelectedLibraryChanged);
    ResetEnabledStatus();
}

void cLibraryForm::SelectLibraryByNameAndLocation(const sLibraryKey& key)
{
    if (key.IsValid())
        for (cLibraryListWidgetPainter* row : qAsConst(mRows))
            if (row->GetLibraryKey().mLocation == key.mLocation && row->GetLibraryKey().mName == key.mName)
            {
                mList->SetSelectedItem(row);
                return;
            }
    if (!mRows.isEmpty())
        mList->SetSelectedIndex(0);
}

void cLibraryForm::SelectedLibraryChanged()
{
    ResetEnabledStatus();
}

void cLibraryForm::ResetEnabledStatus()
{
    if (!IsChannelValidForLibraryType(mChannel))
    {
        for (cSwitchWidget* button : {mStoreNewButton, mRecallButton, mOverwriteButton, mDeleteButton})
            button->setEnabled(false);
        return;
    }
    const sLibraryKey selected = GetSelectedKey();
    const bool editable = selected.IsValid() && selected.mLocation != eLibraryLocationFactory;
    mStoreNewButton->setEnabled(true);
    mRecallButton->setEnabled(selected.IsValid());
    mOverwriteButton->setEnabled(editable);
    mDeleteButton->setEnabled(editable);
    if (LibraryFormDetail::HasRecallPreamp(mLibraryType))
        mPreampButton->setEnabled(mChannel && mChannel->HasPreamp());
}

// Names of the blocks.

QList<QString> cLibraryForm::GetLibraryObjectTargetNames(eLibraryObject object, bool store) const
{
    QList<QString> names;
    const bool recallPreamp = mPreampButton->isEnabled() && mPreampButton->GetIsOn();
    const auto preampName = [](const cChannel* channel) {
        const char* name = channel->GetPreampName();
        return name ? QString::fromLatin1(name) : QString();
    };
    const bool needsChannel = object != eLibraryObjectMeteringBallistics && object != eLibraryObjectFXUnit &&
                              object != eLibraryObjectSkarn && object < eNumberOfLibraryObjects;
    if (needsChannel && !mChannel)
    {
        KV_ERR("No net object name for library object");
        return names;
    }
    switch (object)
    {
    case eLibraryObjectTrim:
        names.append(store || recallPreamp ? mChannel->GetDigitalAttenuatorName() : QString());
        break;
    case eLibraryObjectHPF:
        names.append(mChannel->GetHPFAudioObjectName());
        break;
    case eLibraryObjectLPF:
        names.append(mChannel->GetLPFAudioObjectName());
        break;
    case eLibraryObjectGate:
        names.append(mChannel->GetGateAudioObjectName());
        break;
    case eLibraryObjectGateSidechain:
        names.append(mChannel->GetGateSCFAudioObjectName());
        break;
    case eLibraryObjectChannelPEQ:
        names.append(mChannel->GetPEQAudioObjectName());
        break;
    case eLibraryObjectCompressor:
        names.append(mChannel->GetCompAudioObjectName());
        break;
    case eLibraryObjectDelay:
        names.append(mChannel->GetDelayAudioObjectName());
        break;
    case eLibraryObjectPreamp:
        if (store)
            names.append(preampName(mChannel));
        else if (!recallPreamp)
            names.append(QString());
        else
        {
            names.append(preampName(mChannel));
            // The stereo partner's preamp follows its pair.
            const cChannel* partner = mChannel->GetPairedChannel();
            if (partner && !preampName(partner).isEmpty())
                names.append(preampName(partner));
        }
        break;
    case eLibraryObjectGEQ:
        names.append(mChannel->GetGEQAudioObjectName());
        break;
    case eLibraryObjectFXUnitPEQ:
        names.append(mChannel->GetFXUnitPEQAudioObjectName());
        break;
    case eLibraryObjectStereoImage:
        names.append(!store && !mChannel->GetPairedChannel() ? QString() : mChannel->GetStereoImageAudioObjectName());
        break;
    case eLibraryObjectPreampModel:
        names.append(mChannel->GetPreampModelAudioObjectName());
        break;
    case eLibraryObjectMeteringBallistics:
    {
        const auto* services = qobject_cast<cTouchScreenServices*>(cUIServices::Of(mOwner));
        names.append((services ? services->GetSurfacePrefix() : QString()) +
                     QLatin1String(LibraryFormDetail::cMeteringRepeaterName));
        break;
    }
    default:
        KV_ERR("Unhandeled eLibraryObject");
        break;
    }
    if (store && names.size() >= 2)
        KV_ERR("Multiple net object names for library object");
    else if (names.isEmpty())
        KV_ERR("No net object name for library object");
    return names;
}

QList<QString> cLibraryForm::GetAllLibraryObjectTargetNamesForStore() const
{
    QList<QString> names;
    for (eLibraryObject object : sLibraryKey::GetLibraryObjects(mLibraryType))
        names.append(GetLibraryObjectTargetNames(object, true));
    return names;
}

// Store New.

void cLibraryForm::StoreNewButtonClicked()
{
    if (mKeyboard)
    {
        mKeyboard->SetText(QString());
    }
    else
    {
        const sButtonDetail buttons[] = {BUTTON_APPLY, BUTTON_CANCEL_RED, BUTTON_NONE};
        mKeyboard = new cKeyboardForm(QString(), buttons, eCharSetAlphaNumeric, 18, this);
        connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cLibraryForm::KeyboardResult);
        cZEMScreenScaling::ScaleWidget(mKeyboard);
        cZEMScreenScaling::ScaleWidgetUIChildren(mKeyboard);
    }
    mKeyboard->Open(cZEMScreenScaling::GetScaledGeometry(LibraryFormDetail::cKeyboardRect), mOwner, false);
}

void cLibraryForm::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Source != mKeyboard)
        return;
    if (Result == MESSAGE_RESULT_NO_ACTION)
        mKeyboard->Close();
    else if (Result == MESSAGE_RESULT_POSITIVE_ACTION)
        KeyboardApplyButtonPressed(mKeyboard->GetText());
}

void cLibraryForm::KeyboardApplyButtonPressed(const QString& name)
{
    mKeyboard->Close();
    PerformAdd(name);
}

void cLibraryForm::PerformAdd(const QString& name)
{
    const QList<QString> names = GetAllLibraryObjectTargetNamesForStore();
    if (names.isEmpty() || !IsChannelValidForLibraryType(mChannel) || !mClient)
        return;
    if (name.isEmpty())
    {
        mEmptyNameError->Display();
        return;
    }
    // The typed name is never traced.
    if (!sLibraryKey::IsAcceptableName(name))
    {
        KV_ERR("Library name refused: not a name a library may be stored under");
        return;
    }
    // An existing name is offered for overwrite even when the store is full:
    // overwriting takes no room.
    QList<sLibraryKey> userLibraries;
    mClient->GetLibraries(userLibraries, eLibraryLocationUser, mLibraryType);
    for (const sLibraryKey& key : qAsConst(userLibraries))
        if (key.mName == name)
        {
            SelectLibraryByNameAndLocation(key);
            AskToConfirm(key, true);
            return;
        }
    if (!mClient->GetLocalLibraryMemoryFree())
    {
        mMemoryError->Display();
        return;
    }
    ActionAdd(name, names);
}

void cLibraryForm::ActionAdd(const QString& name, const QList<QString>& names)
{
    const sLibraryKey key(name, eLibraryLocationUser, mLibraryType);
    mClient->CreateLibrary(key, names);
    RefreshLibraryLists();
    SelectLibraryByNameAndLocation(key);
}

// Overwrite and delete, each confirmed first.

cPopupMessage* cLibraryForm::CreateConfirmMessage(const sLibraryKey& key, bool overwrite)
{
    using namespace LibraryFormDetail;
    const char* nameNote = "Library popups - %1:Library name";
    if (overwrite)
        return new cPopupMessage(mOwner, Translated("Overwrite Library?", "Library popups"),
                                 Translated("%1 will lose old settings.\nContinue?", nameNote).arg(key.mName),
                                 PM_YES_NO, QUESTION_ICON, true, true, this, false);
    return new cPopupMessage(mOwner, Translated("Delete Library?", "Library popups"),
                             Translated("%1 will be deleted.\nContinue?", nameNote).arg(key.mName), PM_YES_NO,
                             QUESTION_ICON, true, true, this, false);
}

void cLibraryForm::AskToConfirm(const sLibraryKey& key, bool overwrite)
{
    cPopupMessage*& confirmation = overwrite ? mConfirmOverwrite : mConfirmDelete;
    if (confirmation)
    {
        if (confirmation->IsDisplaying())
            confirmation->Close();
        confirmation->deleteLater();
    }
    confirmation = CreateConfirmMessage(key, overwrite);
    (overwrite ? mOverwriteKey : mDeleteKey) = key;
    mList->PublicRequestDisconnection();
    confirmation->Display();
}

void cLibraryForm::OverwriteButtonClicked()
{
    const sLibraryKey selected = GetSelectedKey();
    if (!selected.IsValid())
    {
        mOverwriteError->Display();
        return;
    }
    if (selected.mLocation == eLibraryLocationFactory)
        return;
    AskToConfirm(selected, true);
}

void cLibraryForm::DeleteButtonClicked()
{
    const sLibraryKey selected = GetSelectedKey();
    if (!selected.IsValid())
    {
        mDeleteError->Display();
        return;
    }
    if (selected.mLocation == eLibraryLocationFactory)
        return;
    AskToConfirm(selected, false);
}

void cLibraryForm::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Result != MESSAGE_RESULT_POSITIVE_ACTION || Source == nullptr)
        return;
    if (Source == mConfirmOverwrite)
        PerformOverwrite();
    else if (Source == mConfirmDelete)
        PerformDelete();
}

// The confirmed library, only while it still exists: a removed USB drive or
// a peer's change may have taken it away meanwhile.
void cLibraryForm::PerformOverwrite()
{
    const QList<QString> names = GetAllLibraryObjectTargetNamesForStore();
    if (names.isEmpty() || !IsChannelValidForLibraryType(mChannel) || !mClient)
        return;
    const sLibraryKey key = mOverwriteKey;
    mOverwriteKey = sLibraryKey();
    if (!key.IsValid() || !mClient->GetLibraryData(key))
    {
        mOverwriteError->Display();
        return;
    }
    if (key.mLocation == eLibraryLocationFactory)
        return;
    mClient->UpdateLibrary(key, names);
}

void cLibraryForm::PerformDelete()
{
    if (!mClient)
        return;
    const sLibraryKey key = mDeleteKey;
    mDeleteKey = sLibraryKey();
    if (!key.IsValid() || !mClient->GetLibraryData(key))
    {
        mDeleteError->Display();
        return;
    }
    if (key.mLocation == eLibraryLocationFactory)
        return;
    mClient->DeleteLibrary(key);
}

// Recall.

void cLibraryForm::RecallButtonClicked()
{
    PerformRecall();
}

void cLibraryForm::PerformRecall()
{
    if (!mRecallButton->isEnabled() || !mClient)
        return;
    const sLibraryKey key = GetSelectedKey();
    if (!key.IsValid())
    {
        mRecallError->Display();
        return;
    }
    for (eLibraryObject object : key.GetLibraryObjects())
        for (const QString& name : GetLibraryObjectTargetNames(object, false))
            if (!name.isEmpty())
                mClient->RecallObjectFromLibrary(key, object, name);
    Close();
}

// The channel, the owner and the library key.

void cLibraryForm::ChangeChannel(cChannel* Channel)
{
    const bool preampFollowed = LibraryFormDetail::HasRecallPreamp(mLibraryType);
    if (preampFollowed && mChannel)
        disconnect(mChannel, &cChannel::HasPreampChanged, this, &cLibraryForm::ResetEnabledStatus);
    if (IsChannelValidForLibraryType(Channel))
    {
        mChannel = Channel;
        if (mLibrarySwitchDisabled && mOwnerShown)
        {
            mLibrarySwitchDisabled = false;
            emit LibrarySwitchDisabled(false, IsShowing());
        }
    }
    else
    {
        mChannel = nullptr;
        if (!mLibrarySwitchDisabled && IsShowing())
        {
            Close();
            mLibrarySwitchDisabled = true;
            emit LibrarySwitchDisabled(true, IsShowing());
        }
    }
    if (preampFollowed && mChannel)
        connect(mChannel, &cChannel::HasPreampChanged, this, &cLibraryForm::ResetEnabledStatus);
    ResetEnabledStatus();
    SetRecallPermission();
}

void cLibraryForm::SetRecallPermission()
{
    if (!mChannel || !mRecallBlocker)
        return;
    mRecallBlocker->SetEnabled(false);
    const bool inputOrGroup = mChannel->isInput() || LibraryFormDetail::IsGroup(mChannel);
    int permission = -1;
    switch (mLibraryType)
    {
    case eLibraryTypeGate:
        permission = eUserPermissionInputDynamics;
        break;
    case eLibraryTypeCompressor:
        if (inputOrGroup)
            permission = eUserPermissionInputDynamics;
        else if (mChannel->isMixOutput())
            permission = eUserPermissionMixCompressor;
        break;
    case eLibraryTypePEQ:
        if (inputOrGroup)
            permission = eUserPermissionInputEQ;
        else if (mChannel->isFXReturn())
            permission = eUserPermissionFXParameters;
        else if (mChannel->isMixOutput())
            permission = eUserPermissionMixPEQ;
        break;
    case eLibraryTypeGEQ:
        permission = LibraryFormDetail::IsGroup(mChannel) ? eUserPermissionInputEQ : eUserPermissionMixGEQ;
        break;
    case eLibraryTypeFXPEQ:
        permission = eUserPermissionFXParameters;
        break;
    case eLibraryTypePreampModel:
        permission = eUserPermissionPreamp;
        break;
    case eLibraryTypeInvalid:
    case eLibraryTypeInput:
    case eLibraryTypeMix:
    case eLibraryTypeBallistics:
        break;
    default:
        KV_ERR("Unknown Library type");
        break;
    }
    if (permission < 0)
        return;
    mRecallBlocker->SetPermission(eUserPermissions(permission));
    mRecallBlocker->SetEnabled(true);
}

void cLibraryForm::UserChanged()
{
    Close();
}

void cLibraryForm::LibrarySwitchStatusChanged(bool LibrarySwitchPressed)
{
    if (mLibrarySwitchDisabled)
        return;
    if (LibrarySwitchPressed)
        Open();
    else
        Close();
}

void cLibraryForm::AboutToShowForm()
{
    mOwnerShown = true;
    mLibrarySwitchDisabled = !IsChannelValidForLibraryType(mChannel);
    emit LibrarySwitchDisabled(mLibrarySwitchDisabled, IsShowing());
}

void cLibraryForm::AboutToHideForm()
{
    mOwnerShown = false;
    mLibrarySwitchDisabled = true;
    emit LibrarySwitchDisabled(true, IsShowing());
}
