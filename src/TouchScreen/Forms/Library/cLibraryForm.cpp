/*
 * Ties a library popup to the channel selected on the surface. ChangeChannel() is the hub: it
 * keeps a channel that the popup's type can work on, and otherwise clears mChannel, closes a
 * showing popup and reports the library switch as disabled; then it refreshes the buttons and the
 * permission needed to recall. GetLibraryObjectTargetNames() turns the kept channel into the names
 * of the blocks to store from or recall to. The constructor makes the recall blocker before its
 * first ChangeChannel() call, since SetRecallPermission() does nothing without it.
 */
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
constexpr char cMeteringRepeaterName[] = "Metering Repeater";

// The popup's title by type; the types it does not serve have none.
const char* Title(eLibraryType type)
{
    // QT_TRANSLATE_NOOP marks a literal for the translation tools and returns it unchanged;
    // TitleOf() does the translating when the popup is built.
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
    // The lookup finds a text only under the context it was marked with, so this context and the
    // one in the QT_TRANSLATE_NOOP marks have to agree.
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
// The popup's title of its type.
QString TitleOf(eLibraryType type)
{
    const char* title = Title(type);
    if (!title)
        KV_ERR("Unsurported library type: %d", int(type));
    // A type without a title is logged but still gets a popup, headed by its alias and left
    // untranslated.
    return title ? Translated(title, nullptr)
                 : QStringLiteral("Unknown Libraries: ") + sLibraryKey::GetTypeAlias(type, false);
}
} // namespace LibraryFormDetail

// Before C++17 a static constexpr array needs this definition once its address is used, as the
// fromLatin1 call in the constructor does.
constexpr char cLibraryForm::cHelpTag[];

// The base class takes the title and the list box name as arguments, so both are made from the
// type parameter by functions that need no member of this object.
cLibraryForm::cLibraryForm(cFormBase* owner, const cTouchScreenServices& services, eLibraryType type)
    : cLibraryPopupBase(owner, services, type, LibraryFormDetail::TitleOf(type),
                        QStringLiteral("%1 Library List Box").arg(sLibraryKey::GetTypeAlias(type, false)).toLocal8Bit())
{
    using namespace LibraryFormDetail;
    setObjectName(QStringLiteral("cLibraryForm - ") + sLibraryKey::GetTypeAlias(type, false));
    mHelpKey = QString::fromLatin1(cHelpTag);
    // Made for every type and hidden where it has no use, so the code that reads it needs no null
    // check.
    mPreampButton = MakeButton(GetFrame(), "mPreampButton", QT_TRANSLATE_NOOP("cUICommonTr", "Recall Preamp"),
                               "LATCHING_GREY_GREEN");
    mPreampButton->setGeometry(cZEMScreenScaling::GetScaledGeometry(215, 250, 120, 36));
    mPreampButton->setVisible(HasRecallPreamp(type));
    // Starts disabled. The permission given here is replaced in SetRecallPermission() before the
    // blocker is first enabled.
    mRecallBlocker = new cPermissionBlockingWidget(GetRecallButton(), GetOwner(), eUserPermissionLibraries);
    mRecallBlocker->SetEnabled(false);
    // A newly made widget is stacked above its older siblings, so the base's blocker is brought
    // back to the top.
    GetPopupBlocker()->raise();
    if (GetChannels())
        connect(GetChannels()->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this,
                &cLibraryForm::ChangeChannel);
    RefreshLibraryLists();
    // The signal reports later changes alone, so the channel already selected is fetched by hand.
    // Without a channel model the popup starts with no channel, which suits the ballistics type
    // and no other.
    ChangeChannel(GetChannels() ? GetChannels()->GetCurrentlySelectedChannel() : nullptr);
}

cLibraryForm::~cLibraryForm() = default;

bool cLibraryForm::IsChannelValidForLibraryType(cChannel* channel) const
{
    switch (GetLibraryType())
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
        // Ballistics belong to no channel, so this type is valid just while none is selected.
        // ChangeChannel() leaves mChannel null for it either way, and MayAct(), which tests
        // mChannel, therefore holds.
        return channel == nullptr;
    default:
        KV_ERR("Unsurported library type: %d", int(GetLibraryType()));
        return false;
    }
}

void cLibraryForm::ResetOwnButtons()
{
    if (LibraryFormDetail::HasRecallPreamp(GetLibraryType()))
        mPreampButton->setEnabled(mChannel && mChannel->HasPreamp());
}

// Names of the blocks.

QList<QString> cLibraryForm::GetLibraryObjectTargetNames(eLibraryObject object, bool store) const
{
    QList<QString> names;
    // A latched button can still be on after a channel without a preamp has disabled it, so both
    // states are tested.
    const bool recallPreamp = mPreampButton->isEnabled() && mPreampButton->GetIsOn();
    const auto preampName = [](const cChannel* channel) {
        const char* name = channel->GetPreampName();
        return name ? QString::fromLatin1(name) : QString();
    };
    // The objects excepted here go on to the switch without a channel. Those with no case there
    // end in its default branch, which logs them and leaves the list empty.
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
        // On a recall without the preamp option the trim is left out by an empty name. A list
        // holding an empty name is not an empty list, so the check at the end reports no error.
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
            // Recalling onto a pair with preamps A and B gives both names; storing from it gives A
            // alone, as a store reads from a single block.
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
        // A recall onto an unpaired channel leaves the stereo image out, while a store names it
        // whether or not there is a partner.
        names.append(!store && !mChannel->GetPairedChannel() ? QString() : mChannel->GetStereoImageAudioObjectName());
        break;
    case eLibraryObjectPreampModel:
        names.append(mChannel->GetPreampModelAudioObjectName());
        break;
    case eLibraryObjectMeteringBallistics:
    {
        // The cast gives null when the owner's services are of another kind, and the name then
        // goes without a prefix. With a prefix of "S1 " it is "S1 Metering Repeater".
        const auto* services = qobject_cast<cTouchScreenServices*>(cUIServices::Of(GetOwner()));
        names.append((services ? services->GetSurfacePrefix() : QString()) +
                     QLatin1String(LibraryFormDetail::cMeteringRepeaterName));
        break;
    }
    default:
        KV_ERR("Unhandeled eLibraryObject");
        break;
    }
    // One block is the limit for a store. The list is returned even after an error is logged.
    if (store && names.size() >= 2)
        KV_ERR("Multiple net object names for library object");
    else if (names.isEmpty())
        KV_ERR("No net object name for library object");
    return names;
}

// The channel, the owner and the library key.

void cLibraryForm::ChangeChannel(cChannel* Channel)
{
    const bool preampFollowed = LibraryFormDetail::HasRecallPreamp(GetLibraryType());
    // The old channel is let go before mChannel changes; otherwise it would keep triggering
    // refreshes, and selecting the same channel again would connect it twice.
    if (preampFollowed && mChannel)
        disconnect(mChannel, &cChannel::HasPreampChanged, this, &cLibraryForm::ResetEnabledStatus);
    if (IsChannelValidForLibraryType(Channel))
    {
        mChannel = Channel;
        // With the owner hidden the flag stays set, until a valid channel arrives while the owner
        // is shown.
        if (IsLibrarySwitchDisabled() && IsOwnerShown())
        {
            SetLibrarySwitchDisabledFlag(false);
            emit LibrarySwitchDisabled(false, IsShowing());
        }
    }
    else
    {
        mChannel = nullptr;
        if (!IsLibrarySwitchDisabled() && IsShowing())
        {
            // Closing comes first, so that the signal carries the popup's state after the close. A
            // popup that is not showing leaves the flag as it was.
            Close();
            SetLibrarySwitchDisabledFlag(true);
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
    // With no channel the blocker keeps its last state. For the ballistics type mChannel is always
    // null, so its blocker stays disabled as constructed.
    if (!mChannel || !mRecallBlocker)
        return;
    // Switched off first, so that a permission set for the previous channel does not linger when
    // the new one needs none here.
    mRecallBlocker->SetEnabled(false);
    const bool inputOrGroup = mChannel->isInput() || LibraryFormDetail::IsGroup(mChannel);
    // Minus one stands for no particular permission; the blocker then stays off.
    int permission = -1;
    switch (GetLibraryType())
    {
    case eLibraryTypeGate:
        permission = eUserPermissionInputDynamics;
        break;
    case eLibraryTypeCompressor:
        // The order matters: a group takes the input permission even if it also counts as a mix
        // output. A channel that is neither, nor an input, leaves the permission at -1.
        if (inputOrGroup)
            permission = eUserPermissionInputDynamics;
        else if (mChannel->isMixOutput())
            permission = eUserPermissionMixCompressor;
        break;
    case eLibraryTypePEQ:
        // An FX return is tested before a mix output, so a channel that is both needs the FX
        // permission.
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
    // The permission is set before the blocker is enabled, so it is never active with the one left
    // from the previous channel.
    mRecallBlocker->SetPermission(eUserPermissions(permission));
    mRecallBlocker->SetEnabled(true);
}
