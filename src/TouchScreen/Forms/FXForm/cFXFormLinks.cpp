// The FX rack page's links: each unit's send, return, current-mix and
// insert links, kept per unit and kind and remade when the patch, the
// configuration, the surface's PAFL number or the current mix changes; the
// static links; the send and return meters; the direct-output texts and the
// FX return PEQ popups.

#include "TouchScreen/Forms/FXForm/cFXForm.h"

#include "DedodUri/Protocol/DirectOutputProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "DedodUri/Protocol/FXUnitProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "QtGUIComponents/KVNetDrivers/cStereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "TouchScreen/Forms/FXForm/FXRackForms.h"
#include "TouchScreen/Forms/FXForm/FXRackLinks.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXHostPrefixes.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/cGUIMeteringUtility.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>

namespace FXFormLinksDetail
{
// Passed to the trace call as the place an error came from; __LINE__ supplies the line.
constexpr char cSourceFile[] = "TouchScreen/Forms/FXForm";
// The FX return PEQ intermediate's bypass.
constexpr UWORD cPEQBypassMethod = PARAMETER_BASE + 3;
// The FX unit's own input meter, stereo and mono.
constexpr eMeterType cFXInputStereoMeter = eMeterFXUnitFirst;
// ResetSendPointMeters picks between this and the stereo type, and pairs the choice with the
// zero-based unit number as the meter's index.
constexpr eMeterType cFXInputMonoMeter = eMeterType(eMeterFXUnitFirst + 2);

// Gathers what the link builders need to resolve object names. Both configurations are read afresh
// on each call, so links made after a configuration change use the new layout. The PAFL number
// comes from the caller, so a member holding it must be updated before links are rebuilt.
FXRackLinks::sSettings Settings(const iUIStyles& styles, UBYTE pafl)
{
    FXRackLinks::sSettings settings;
    settings.mEnginePrefix = FXHostPrefixes::EnginePrefix(styles);
    settings.mPAFLNumber = pafl;
    const iProjectUIConfigurationSource& source = cProjectUIUtility::GetConfigurationSource();
    source.GetMixerConfiguration(settings.mMixer);
    source.GetInputConfiguration(settings.mInput);
    return settings;
}

// The unit's FX return PEQ intermediate behind the engine's prefix.
std::string PEQIntermediateName(const std::string& engine, int unit)
{
    // Units are counted from zero in this class but from one in object names, so unit 0 yields the
    // name numbered 1.
    return UnitObjectName::Make(engine.c_str(), EqualiserProtocol::cFXReturnPEQIntermediatePattern, unit + 1);
}

// Returns a copy of the name as a std::string, and an empty string when the driver has no object,
// so the panel objects can be filled without a null test at each call.
std::string ObjectName(const QObject* driverOwner, cNetObject* object)
{
    (void)driverOwner;
    return object ? std::string(object->GetName()) : std::string();
}

// Bundles a send point's source with its channel strip key. A null point gives a value-initialised
// pair, so callers can pass an unassigned point straight through.
FXRackLinks::sSourcePoint SourceOf(const cAudioSendPoint* point)
{
    if (!point)
        return {};
    return {point->GetSource(), point->GetChannelStripKey()};
}

// The receiving counterpart of SourceOf. Here a null point is marked explicitly with
// eAudioTargetInvalid rather than left to default initialisation.
FXRackLinks::sTargetPoint TargetOf(const cAudioReceivePoint* point)
{
    if (!point)
        return {sAudioTarget(eAudioTargetInvalid, 0), {}};
    return {point->GetTarget(), point->GetChannelStripKey()};
}

// Looks the text up in the shared cUICommonTr context. Text and comment together form the lookup
// key, so both must match the translation entry; Qt returns the source text when no entry is
// found.
QString CommonTr(const char* text, const char* comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}
} // namespace FXFormLinksDetail

// Gives read access to the live list, whose contents change whenever the links are remade. Any
// kind other than send, return or current mix yields the insert list, and the unit is not
// range-checked, so it must be below cUnits.
const cFXForm::tLinks& cFXForm::Links(int kind, int unit) const
{
    const size_t i = size_t(unit);
    switch (kind)
    {
    case SEND_LINKS:
        return *mSendLinks[i];
    case RETURN_LINKS:
        return *mReturnLinks[i];
    case CURRENT_MIX_LINKS:
        return *mCurrentMixLinks[i];
    default:
        return *mInsertLinks[i];
    }
}

// Queues an add command for each entry in the list. The list is left filled on purpose:
// RemoveLinks later needs the same commands to undo them. Without a system builder nothing is
// queued, though the list keeps its entries.
void cFXForm::MakeLinks(tLinks* links) const
{
    cSystemBuilder* builder = mServices.GetSystemBuilder();
    if (!builder)
        return;
    for (const sParameterLinkingCommand& command : *links)
        builder->AddLinkCommandToList(command, command.mBidirectional != 0);
}

// Takes back what MakeLinks queued by replaying the stored commands with the remove flag set. It
// works from the stored copies rather than recomputing names, so old links can still be undone
// after the configuration, the patch or the PAFL number has changed.
void cFXForm::RemoveLinks(tLinks* links) const
{
    cSystemBuilder* builder = mServices.GetSystemBuilder();
    while (!links->isEmpty())
    {
        // Each command leaves the list before the builder is tested, so the list always ends up
        // empty, even when there is no builder to send to.
        sParameterLinkingCommand command = links->takeFirst();
        command.mRemove = 255;
        if (builder)
            builder->AddLinkCommandToList(command, command.mBidirectional != 0);
    }
}

// Checks that a list was cleared before it is refilled, and traces an error if not. The create
// methods carry on whatever the result, and MakeLinks sends the whole list, so leftovers would be
// queued again; RemoveLinks must therefore run first.
bool cFXForm::CheckEmpty(tLinks* links, const char* signature, const char* what, int unit) const
{
    if (links->isEmpty())
        return true;
    DebugErrTrace(FXFormLinksDetail::cSourceFile, __LINE__, signature,
                  "%s called for FXUnit:%d but the QList was not empty", what, unit);
    return false;
}

// Makes the links that do not depend on the patch. They are not entered in any of the per-unit
// lists, so RemoveLinks never touches them and the relinking methods leave them in place.
void cFXForm::CreateStaticAssignments()
{
    using namespace FXFormLinksDetail;
    const std::string engine = FXHostPrefixes::EnginePrefix(mServices.GetStyles());
    for (int u = 0; u < cUnits; ++u)
    {
        mPEQPanelDrivers[size_t(u)]->Link(
            ParameterLink::AtMethod(PEQIntermediateName(engine, u).c_str(), cPEQBypassMethod), 0, 1);
        CreateInsertFormStaticAssignments(u);
    }
    namespace D = DirectOutputProtocol::Global;
    const std::string direct = UnitObjectName::Join(engine, DirectOutputProtocol::cGlobalName);
    mDirectOutSourceDriver->Link(ParameterLink::At(direct, D::eTapPoint), 0, 1);
    mDirectOutFollowFaderDriver->Link(ParameterLink::At(direct, D::eFollowFader), 0, 1);
    mDirectOutFollowMuteDriver->Link(ParameterLink::At(direct, D::eFollowMute), 0, 1);
    // The PAFL bus lives in the bank switcher manager, which is addressed through the surface
    // prefix; the other links made here use the engine prefix.
    const std::string banks =
        UnitObjectName::Join(FXHostPrefixes::SurfacePrefix(mServices.GetStyles()), BankSwitcherManagerProtocol::cName);
    mSurfacePAFLDriver->Link(
        ParameterLink::AtMethod(banks, BankSwitcherManagerProtocol::Method(BankSwitcherManagerProtocol::P_PAFL_BUS)), 0,
        1);
}

// Hands the insert form the names of its unit's manager and PEQ intermediate. A unit without an
// insert form is skipped.
void cFXForm::CreateInsertFormStaticAssignments(int u)
{
    using namespace FXFormLinksDetail;
    iFXRackInsertForm* form = mInsertForms[size_t(u)].get();
    if (!form)
        return;
    const std::string engine = FXHostPrefixes::EnginePrefix(mServices.GetStyles());
    // Unit index 2, for example, addresses the manager numbered 3.
    const std::string manager = UnitObjectName::Make(engine.c_str(), FXUnitProtocol::cManagerNamePattern, u + 1);
    form->CreateStaticAssignments(manager.c_str(), PEQIntermediateName(engine, u).c_str(), 0);
}

// Links the send panel's fader, PAFL and mute to the point that feeds the unit's first audio
// receive point. The send list must already be empty. With no such point, SendLinks receives the
// value-initialised source from SourceOf.
void cFXForm::CreateDynamicSendAssignments(cFXUnit* unit)
{
    using namespace FXFormLinksDetail;
    const UBYTE u = unit->GetFXUnitNumber();
    tLinks* links = mSendLinks[u].get();
    CheckEmpty(links, "void cFXForm::CreateDynamicSendAssignments(cFXUnit*)", "CreateDynamicSendAssignments", u);
    // The initialiser is positional: fader, PAFL, mute. Swapping two entries would still compile,
    // since all three are strings, but would tie the controls to the wrong parameters.
    const FXRackLinks::sPanelObjects objects{ObjectName(this, mSendFaderDrivers[u]->GetAudioObject()),
                                             ObjectName(this, mSendPAFLDrivers[u]->GetAudioObject()),
                                             ObjectName(this, mSendMuteDrivers[u]->GetAudioObject())};
    *links += FXRackLinks::SendLinks(Settings(mServices.GetStyles(), mSurfacePAFLNumber),
                                     SourceOf(unit->GetSendPointForFirstAudioReceivePoint()), objects);
    MakeLinks(links);
}

// Mirrors the send side for the unit's output: the target is the receive point that the unit's
// first send point feeds. The panel object names follow the same fader, PAFL, mute order.
void cFXForm::CreateDynamicReturnAssignments(cFXUnit* unit)
{
    using namespace FXFormLinksDetail;
    const UBYTE u = unit->GetFXUnitNumber();
    tLinks* links = mReturnLinks[u].get();
    CheckEmpty(links, "void cFXForm::CreateDynamicReturnAssignments(cFXUnit*)", "CreateDynamicReturnAssignments", u);
    const FXRackLinks::sPanelObjects objects{ObjectName(this, mReturnFaderDrivers[u]->GetAudioObject()),
                                             ObjectName(this, mReturnPAFLDrivers[u]->GetAudioObject()),
                                             ObjectName(this, mReturnMuteDrivers[u]->GetAudioObject())};
    *links += FXRackLinks::ReturnLinks(Settings(mServices.GetStyles(), mSurfacePAFLNumber),
                                       TargetOf(unit->GetReceivePointForFirstAudioSendPoint()), objects);
    MakeLinks(links);
}

// Links the level control for sending this unit's return into the current mix, using the return
// target together with the mix channel's strip key. Whether the mix is relevant is tested by the
// callers; here a missing mix channel merely leaves the list empty.
void cFXForm::CreateCurrentMixSendAssignments(cFXUnit* unit)
{
    using namespace FXFormLinksDetail;
    const UBYTE u = unit->GetFXUnitNumber();
    tLinks* links = mCurrentMixLinks[u].get();
    CheckEmpty(links, "void cFXForm::CreateCurrentMixSendAssignments(cFXUnit*)", "CreateCurrentMixSendAssignments", u);
    if (mCurrentMixChannel)
        *links += FXRackLinks::CurrentMixLinks(Settings(mServices.GetStyles(), mSurfacePAFLNumber),
                                               TargetOf(unit->GetReceivePointForFirstAudioSendPoint()),
                                               mCurrentMixChannel->GetChannelStripKey(),
                                               ObjectName(this, mCurrentMixSendLevelDrivers[u]->GetAudioObject()));
    MakeLinks(links);
}

// Ties the insert form to the insert intermediate of the channel feeding the unit. Units without a
// form get no insert links, and an empty intermediate name means the source has nothing to link
// to.
void cFXForm::CreateInsertInAssignments(cFXUnit* unit)
{
    using namespace FXFormLinksDetail;
    const UBYTE u = unit->GetFXUnitNumber();
    tLinks* links = mInsertLinks[u].get();
    CheckEmpty(links, "void cFXForm::CreateInsertInAssignments(cFXUnit*)", "CreateInsertInAssignments", u);
    iFXRackInsertForm* form = mInsertForms[u].get();
    if (form)
    {
        const FXRackLinks::sSettings settings = Settings(mServices.GetStyles(), mSurfacePAFLNumber);
        const std::string first =
            FXRackLinks::InsertIntermediate(settings, SourceOf(unit->GetSendPointForFirstAudioReceivePoint()), false);
        if (!first.empty())
            links->append(form->CreateInsertLinkingCommand(first.c_str()));
        // A dual mono insert serves two separate sources, so the send point behind receive point 1
        // gets its own link. The last argument of InsertIntermediate tells the second lookup
        // (true) from the first (false).
        if (unit->IsFXDualMonoInsert())
        {
            cAudioReceivePoint* second = unit->GetAudioReceivePoint(1);
            // The second receive point may be absent; the null is passed on through SourceOf
            // instead of being dereferenced.
            const std::string name =
                FXRackLinks::InsertIntermediate(settings, SourceOf(second ? second->GetSendPoint() : nullptr), true);
            if (!name.empty())
                links->append(form->CreateInsertSecondLinkingCommand(name.c_str()));
        }
    }
    MakeLinks(links);
}

// Chooses what the unit's input meter shows, from the point feeding it. The stereo layout follows
// the source type, and an unassigned unit is judged as eAudioSourceNone.
void cFXForm::ResetSendPointMeters(cFXUnit* unit)
{
    using namespace FXFormLinksDetail;
    const UBYTE u = unit->GetFXUnitNumber();
    cAudioSendPoint* source = unit->GetSendPointForFirstAudioReceivePoint();
    const sAudioSource audio = source ? source->GetSource() : sAudioSource(eAudioSourceNone, 0);
    const bool stereo = cFXUnit::TreatSourceAsStereo(audio);
    // An insert send is metered on the insert form, so the method returns here without touching
    // the send panel's own meter.
    if (FXRackLinks::IsInsertSend(audio.mSourceType))
    {
        if (iFXRackInsertForm* form = mInsertForms[u].get())
        {
            form->ResetSendPointMeters(stereo);
            form->LinkSendPointMeters(unit, stereo);
        }
        return;
    }
    cStereoReadyMeterDriverWrapper* meter = mSendMeterDrivers[u];
    meter->SetStereo(stereo);
    // The old link is dropped before the source is tested, so an unassigned unit, or a source of a
    // kind not handled below, leaves the meter unlinked instead of showing the previous signal.
    meter->UnlinkMeters();
    if (!source)
        return;
    // Sources from another FX unit and channel direct outputs are read at this unit's own input
    // meter, other channel sources at the channel's main meter. For example, unit index 2 fed by a
    // direct output judged mono links to type eMeterFXUnitFirst + 2, index 2.
    const eAudioPointParent kind = source->GetParentType();
    if (kind == AUDIO_POINT_PARENT_FX_UNIT ||
        (kind == AUDIO_POINT_PARENT_CHANNEL && audio.mSourceType == eAudioSourceDirectOutput))
        cGUIMeteringUtility::LinkToMeteringRepeater(*meter, {stereo ? cFXInputStereoMeter : cFXInputMonoMeter, u});
    else if (kind == AUDIO_POINT_PARENT_CHANNEL)
    {
        if (cChannel* channel = cFXUnit::ChannelOf(source))
            cGUIMeteringUtility::LinkToMeteringRepeater(*meter, channel->GetMainMeterPoint());
    }
}

// Does the same for the unit's output. Insert returns go to the insert form; otherwise the return
// meter follows the target channel's main meter, and stays unlinked when the target is missing or
// does not belong to a channel.
void cFXForm::ResetReceivePointMeters(cFXUnit* unit)
{
    const UBYTE u = unit->GetFXUnitNumber();
    cAudioReceivePoint* target = unit->GetReceivePointForFirstAudioSendPoint();
    const sAudioTarget audio = target ? target->GetTarget() : sAudioTarget(eAudioTargetInvalid, 0);
    const bool stereo = cFXUnit::TreatTargetAsStereo(audio);
    if (target && cFXUnit::IsInsertReturnType(audio.mTargetType))
    {
        if (iFXRackInsertForm* form = mInsertForms[u].get())
        {
            form->ResetReceivePointMeters(stereo);
            form->LinkReceivePointMeters(unit, stereo);
        }
        return;
    }
    cStereoReadyMeterDriverWrapper* meter = mReturnMeterDrivers[u];
    meter->SetStereo(stereo);
    meter->UnlinkMeters();
    if (target && target->GetParentType() == AUDIO_POINT_PARENT_CHANNEL)
        if (cChannel* channel = cFXUnit::ChannelOf(target))
            cGUIMeteringUtility::LinkToMeteringRepeater(*meter, channel->GetMainMeterPoint());
}

// The unit's receive point is its input, so a change there affects the send side: send meters,
// send links and insert links. Return and current-mix links depend on the output and are left
// alone. Each list is emptied before it is refilled, as CheckEmpty expects.
void cFXForm::ReceivePointUpdated(cFXUnit* FXUnit)
{
    if (!FXUnit)
        return;
    const UBYTE u = FXUnit->GetFXUnitNumber();
    ResetSendPointMeters(FXUnit);
    RemoveLinks(mSendLinks[u].get());
    CreateDynamicSendAssignments(FXUnit);
    RemoveLinks(mInsertLinks[u].get());
    CreateInsertInAssignments(FXUnit);
    // The bottom panels show the selected unit, so a change to another unit needs no reset.
    if (u == mSelectedFXUnit)
        ResetBottomPanels();
}

// The output counterpart of ReceivePointUpdated. Current-mix links are built from the return
// target, so they are remade together with the return links.
void cFXForm::SendPointUpdated(cFXUnit* FXUnit)
{
    if (!FXUnit)
        return;
    const UBYTE u = FXUnit->GetFXUnitNumber();
    ResetReceivePointMeters(FXUnit);
    RemoveLinks(mReturnLinks[u].get());
    CreateDynamicReturnAssignments(FXUnit);
    // Removal is unconditional, while remaking depends on the mix being relevant; otherwise links
    // to the old target would outlive the change.
    RemoveLinks(mCurrentMixLinks[u].get());
    if (IsCurrentMixChannelTypeRelivantForFXSendLevel())
        CreateCurrentMixSendAssignments(FXUnit);
    if (u == mSelectedFXUnit)
        ResetBottomPanels();
}

// Rebuilds one unit after a configuration change. Send links, insert links and both meters are
// redone either way; return and current-mix links only when mixer is true. A missing unit is
// skipped.
void cFXForm::RelinkForConfiguration(int u, bool mixer)
{
    cFXUnit* unit = Unit(u);
    if (!unit)
        return;
    const size_t i = size_t(u);
    ResetSendPointMeters(unit);
    ResetReceivePointMeters(unit);
    RemoveLinks(mSendLinks[i].get());
    CreateDynamicSendAssignments(unit);
    if (mixer)
    {
        RemoveLinks(mReturnLinks[i].get());
        CreateDynamicReturnAssignments(unit);
        RemoveLinks(mCurrentMixLinks[i].get());
        if (IsCurrentMixChannelTypeRelivantForFXSendLevel())
            CreateCurrentMixSendAssignments(unit);
    }
    // The old insert links go first, or they would go on driving another insert's bypass.
    RemoveLinks(mInsertLinks[i].get());
    CreateInsertInAssignments(unit);
}

// The bottom panels are reset once, after the loop, so they are refreshed when every unit has its
// new links.
void cFXForm::MixerConfigurationChanged(bool /*ShowRecall*/)
{
    for (int u = 0; u < cUnits; ++u)
        RelinkForConfiguration(u, true);
    ResetBottomPanels();
}

// Passes false for mixer, so return and current-mix links survive an input configuration change.
void cFXForm::InputConfigurationChanged()
{
    for (int u = 0; u < cUnits; ++u)
        RelinkForConfiguration(u, false);
    ResetBottomPanels();
}

// Send and return links are built with the surface's PAFL number, so both kinds are remade for all
// units. Insert and current-mix lists are not touched. An unchanged value returns early and avoids
// needless relinking.
void cFXForm::SurfacePAFLChanged(UBYTE Value)
{
    if (Value == mSurfacePAFLNumber)
        return;
    for (int u = 0; u < cUnits; ++u)
    {
        RemoveLinks(mSendLinks[size_t(u)].get());
        RemoveLinks(mReturnLinks[size_t(u)].get());
    }
    // Must be set before the create calls, which read it through Settings. Going from 1 to 2,
    // links made with 1 are removed first, then 2 is stored, then the new links are built with 2.
    mSurfacePAFLNumber = Value;
    for (int u = 0; u < cUnits; ++u)
        if (cFXUnit* unit = Unit(u))
        {
            CreateDynamicSendAssignments(unit);
            CreateDynamicReturnAssignments(unit);
        }
}

// The null and validity tests come first, so the strip key is read only from a usable channel. The
// remaining decision belongs to FXRackLinks and depends on the configuration, which is why
// relinking asks again each time.
bool cFXForm::IsCurrentMixChannelTypeRelivantForFXSendLevel() const
{
    return mCurrentMixChannel && mCurrentMixChannel->IsValid() &&
           FXRackLinks::IsCurrentMixRelevant(FXFormLinksDetail::Settings(mServices.GetStyles(), mSurfacePAFLNumber),
                                             mCurrentMixChannel->GetChannelStripKey());
}

// Moves the current-mix controls to another channel. The old channel's signal and links are
// dropped while the pointer still refers to it; then the new one is stored, since the relevance
// test and link creation read the member.
void cFXForm::MixChannelChanged(cChannel* Channel)
{
    if (Channel == mCurrentMixChannel)
        return;
    // The signal is connected only for a relevant channel, so there may be nothing to disconnect;
    // Qt accepts that and simply returns false.
    if (mCurrentMixChannel)
        disconnect(mCurrentMixChannel, &cChannel::ChannelNameChanged, this, &cFXForm::CurrentMixChannelNameChanged);
    for (int u = 0; u < cUnits; ++u)
        RemoveLinks(mCurrentMixLinks[size_t(u)].get());
    mCurrentMixChannel = Channel;
    if (IsCurrentMixChannelTypeRelivantForFXSendLevel())
    {
        connect(mCurrentMixChannel, &cChannel::ChannelNameChanged, this, &cFXForm::CurrentMixChannelNameChanged);
        // The signal reports later changes only, so the texts are filled in once by hand.
        CurrentMixChannelNameChanged();
        for (int u = 0; u < cUnits; ++u)
            if (cFXUnit* unit = Unit(u))
                CreateCurrentMixSendAssignments(unit);
    }
    // Runs for an irrelevant or null channel too, which is what hides the controls in that case.
    SetCurentMixComponentsVisible();
}

void cFXForm::CurrentMixChannelNameChanged()
{
    if (!mCurrentMixChannel)
        return;
    const sChannelStripKey key = mCurrentMixChannel->GetChannelStripKey();
    // Main channels are described by number through the project utility. Others show the short
    // type name and a one-based number, so mNumber 4 is displayed as 5.
    const QString type = key.mType == eChannelStripMain
                             ? cProjectUIUtility::GetMainChannelTypeDescription(key.mNumber)
                             : QStringLiteral("%1 %2")
                                   .arg(cProjectUIUtility::GetChannelTypeShortName(key.mType, true))
                                   .arg(key.mNumber + 1);
    const QString name = QStringLiteral("%1").arg(mCurrentMixChannel->GetName());
    // Every unit's texts are written, not just the selected one's, so they are already right when
    // the selection moves.
    for (int u = 0; u < cUnits; ++u)
    {
        mCurrentMixTypeTexts[size_t(u)]->SetText(type);
        mCurrentMixNames[size_t(u)]->SetText(name);
    }
}

// Shows or hides the current-mix group of the selected unit only. It is visible when the mix is
// relevant and the unit returns to one of the listed target types; any other target, or none,
// hides it.
void cFXForm::SetCurentMixComponentsVisible()
{
    const size_t i = mSelectedFXUnit;
    cFXUnit* unit = Unit(mSelectedFXUnit);
    cAudioReceivePoint* target = unit ? unit->GetReceivePointForFirstAudioSendPoint() : nullptr;
    bool visible = false;
    if (target && IsCurrentMixChannelTypeRelivantForFXSendLevel())
    {
        switch (target->GetTarget().mTargetType)
        {
        case eAudioTargetInputChannelSource:
        case eAudioTargetFXReturnSource:
        case eAudioTargetMonoGroupExternalInput:
        case eAudioTargetStereoGroupExternalInputL:
            visible = true;
            break;
        default:
            break;
        }
    }
    mCurrentMixTitles[i]->setVisible(visible);
    mCurrentMixTypeTexts[i]->setVisible(visible);
    mCurrentMixNames[i]->setVisible(visible);
    mCurrentMixSendLevelComponents[i]->setVisible(visible);
    // Hiding the component is paired with a request to disconnect its rotary; a visible one keeps
    // its connection.
    if (!visible)
        mCurrentMixSendLevelRotaries[i]->PublicRequestDisconnection();
}

// The source name is translated on its own and then placed into the translated sentence, so a
// translator can move it within the phrase.
void cFXForm::DirectOutSource(UBYTE Value)
{
    const QString name = QCoreApplication::translate("Audio Source Points", FXRackLinks::DirectOutputSourceName(Value));
    const QString text = QCoreApplication::translate("cFXForm", "Source: %1", "%1:Direct out source").arg(name);
    for (cTextDisplay* display : mDirectOutSourceTexts)
        display->SetText(text);
}

// Any non-zero value counts as on: 0 gives "Follow Fader: OFF", while 1 or 255 gives "Follow
// Fader: ON" before translation.
void cFXForm::DirectOutFollowFader(UBYTE Value)
{
    using FXFormLinksDetail::CommonTr;
    const QString state = Value ? CommonTr("ON", "Button label") : CommonTr("OFF", "Button label");
    const QString text = QCoreApplication::translate("cFXForm", "Follow Fader: %1", "%1:'OFF'/'ON'").arg(state);
    for (cTextDisplay* display : mDirectOutFollowFaderTexts)
        display->SetText(text);
}

void cFXForm::DirectOutFollowMute(UBYTE Value)
{
    using FXFormLinksDetail::CommonTr;
    const QString state = Value ? CommonTr("ON", "Button label") : CommonTr("OFF", "Button label");
    const QString text = QCoreApplication::translate("cFXForm", "Follow Mute: %1", "%1:'OFF'/'ON'").arg(state);
    for (cTextDisplay* display : mDirectOutFollowMuteTexts)
        display->SetText(text);
}

// Opens or closes the PEQ popup to match the switch. Requests for a unit that is not selected are
// ignored.
void cFXForm::PEQButtonPressedRequested(int FXNumber)
{
    if (FXNumber != mSelectedFXUnit)
        return;
    const size_t i = size_t(FXNumber);
    iFXRackInsertForm* form = mInsertForms[i].get();
    // Either of two switches can control the popup. The insert form's counts while that form is
    // visible, otherwise the return panel's button does.
    const bool on =
        form && form->Form()->isVisible() ? form->GetPEQSwitchState() != 0 : mPEQButtons[i]->GetStateProperty() != 0;
    iFXRackPEQPopup* popup = mPEQPopups[i].get();
    if (on && popup)
        popup->Show();
    // Show has already run, so the widget test sees the popup as it is after showing. If there is
    // no popup or widget, the close path also resets the switches, so neither stays lit with
    // nothing open.
    if (!on || !popup || !popup->Widget())
    {
        ClosePEQPopup(UBYTE(FXNumber));
        return;
    }
    const double s = cScreenScaling::GetScalingFactor();
    // Position and size are scaled and rounded one by one. At a factor of 1.5, 45, 160, 700 and
    // 256 become 68, 240, 1050 and 384, since lround takes 67.5 up to 68.
    const QRect rect(int(std::lround(45 * s)), int(std::lround(160 * s)), int(std::lround(700 * s)),
                     int(std::lround(256 * s)));
    AddToLocalLayer(popup->Widget(), rect, eUILayer(2), false);
}

// Hides the popup, takes it off the local layer and switches both PEQ controls off. Out-of-range
// indices are ignored.
void cFXForm::ClosePEQPopup(UBYTE index)
{
    if (index >= cUnits)
        return;
    const size_t i = index;
    if (iFXRackPEQPopup* popup = mPEQPopups[i].get())
    {
        if (QWidget* widget = popup->Widget())
        {
            popup->Hide();
            RemoveFromLocalLayer(widget);
        }
    }
    // Done even when there is no popup, so the panel button and the insert form's switch agree
    // whichever one was used.
    mPEQButtons[i]->SetState(0);
    if (mInsertForms[i])
        mInsertForms[i]->SetPEQSwitchState(0);
}
