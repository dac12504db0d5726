// A dynamics unit in the patching model: its points, the validation that
// keeps it one consistent channel insert (both units of a pair for a stereo
// channel), the task lists, and the link from the channel's insert bypass.

#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsUnitClient.h"

#include "DedodUri/Protocol/InsertProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "KVNet/Protocol/ParameterLink.h"

namespace DynamicsRouting
{
// Fills a fresh copy from the configuration source at each call, so a caller with several
// questions takes one copy and puts them all to it, as IsStereo does for a main channel.
sMixerConfigurationSettings Mixer()
{
    sMixerConfigurationSettings mixer;
    cProjectUIUtility::GetConfigurationSource().GetMixerConfiguration(mixer);
    return mixer;
}

sInputConfigurationSettings Inputs()
{
    sInputConfigurationSettings input;
    cProjectUIUtility::GetConfigurationSource().GetInputConfiguration(input);
    return input;
}

// The two input returns are tested by name and the rest by range, which relies on the enum keeping
// the group-to-matrix returns in one unbroken run. A target type added between the two ends would
// count as an insert return and be freed by CreateUnassignInsertReturnTasks.
bool IsInsertReturn(eAudioTargetType type)
{
    return type == eAudioTargetInputInsertReturnA || type == eAudioTargetInputInsertReturnB ||
           (type >= eAudioTargetMonoGroupInsertReturn && type <= eAudioTargetStereoMatrixInsertReturnR);
}

// Whether source is one side of a stereo channel, and which.
bool IsStereo(sAudioSource source, bool& left)
{
    // Even numbers are left sides, so source 4 is left and 5 is right. The flag is set whatever
    // the result, so it means something only when the function returns true.
    left = source.mSourceNumber % 2 == 0;
    switch (source.mSourceType)
    {
    case eAudioSourceStereoGroupInsertSend:
    case eAudioSourceStereoAuxInsertSend:
    case eAudioSourceStereoMatrixInsertSend:
        return true;
    case eAudioSourceInsertSend1:
    case eAudioSourceInsertSend2:
        // The bound is tested before the cast: 256 would wrap to 0 as a UBYTE and get the answer
        // for input 0.
        return source.mSourceNumber < 256 && Inputs().IsInputStereo(UBYTE(source.mSourceNumber));
    case eAudioSourceMainInsertSend:
    {
        if (source.mSourceNumber >= 256)
            return false;
        // For a main channel the mixer decides the side, through the bus number of the mix, and
        // its answer replaces the even/odd one set above.
        const sMixerConfigurationSettings mixer = Mixer();
        const UBYTE bus = mixer.GetBusNumberForMix(eChannelStripMain, UBYTE(source.mSourceNumber));
        left = mixer.IsMixChannelStereoLHS(bus);
        return mixer.IsMixChannelStereo(bus);
    }
    default:
        return false;
    }
}

// Whether the unit's input source and its output's first target form one insert.
bool IsOneInsert(sAudioSource s, sAudioTarget t)
{
    const int sn = s.mSourceNumber;
    const int tn = t.mTargetNumber;
    switch (s.mSourceType)
    {
    // A unit that hears nothing passes only if its output goes nowhere too; a return left over
    // without a source makes ValidateAllChanges unassign the unit.
    case eAudioSourceNone:
        return t.mTargetType == eAudioTargetInvalid;
    case eAudioSourceInsertSend1:
        return t.mTargetType == eAudioTargetInputInsertReturnA && tn == sn;
    case eAudioSourceInsertSend2:
        return t.mTargetType == eAudioTargetInputInsertReturnB && tn == sn;
    case eAudioSourceMonoGroupInsertSend:
        return t.mTargetType == eAudioTargetMonoGroupInsertReturn && tn == sn;
    case eAudioSourceMonoAuxInsertSend:
        return t.mTargetType == eAudioTargetMonoAuxInsertReturn && tn == sn;
    case eAudioSourceMainInsertSend:
        return t.mTargetType == eAudioTargetMainInsertReturn && tn == sn;
    case eAudioSourceMonoMatrixInsertSend:
        return t.mTargetType == eAudioTargetMonoMatrixInsertReturn && tn == sn;
    case eAudioSourceStereoGroupInsertSend:
        // A stereo channel has two send numbers but one return number, so the send number is
        // halved and its parity picks the side: send 5 needs the R return number 2, send 4 the L
        // return number 2.
        return t.mTargetType ==
                   (sn % 2 ? eAudioTargetStereoGroupInsertReturnR : eAudioTargetStereoGroupInsertReturnL) &&
               tn == sn / 2;
    case eAudioSourceStereoAuxInsertSend:
        return t.mTargetType == (sn % 2 ? eAudioTargetStereoAuxInsertReturnR : eAudioTargetStereoAuxInsertReturnL) &&
               tn == sn / 2;
    case eAudioSourceStereoMatrixInsertSend:
        return t.mTargetType ==
                   (sn % 2 ? eAudioTargetStereoMatrixInsertReturnR : eAudioTargetStereoMatrixInsertReturnL) &&
               tn == sn / 2;
    // Any source that is not one of the insert sends above fails, so patching one to the unit's
    // input gets the unit unassigned at validation.
    default:
        return false;
    }
}

// The return of the other side of target's channel, for a left (or right) side.
sAudioTarget OtherSide(sAudioTarget t, bool fromLeft)
{
    const int step = fromLeft ? 1 : -1;
    switch (t.mTargetType)
    {
    // These types number each side separately, so the other side is the neighbouring number:
    // return A 6 on the left pairs with return A 7.
    case eAudioTargetInputInsertReturnA:
    case eAudioTargetInputInsertReturnB:
    case eAudioTargetMonoGroupInsertReturn:
    case eAudioTargetMonoAuxInsertReturn:
    case eAudioTargetMainInsertReturn:
    case eAudioTargetMonoMatrixInsertReturn:
        return sAudioTarget(t.mTargetType, UWORD(t.mTargetNumber + step));
    // Stereo returns keep the number and change the type, so each R value must directly follow its
    // L value in the enum. An L return asked about from the right side has no counterpart and
    // gives the invalid target.
    case eAudioTargetStereoGroupInsertReturnL:
    case eAudioTargetStereoAuxInsertReturnL:
    case eAudioTargetStereoMatrixInsertReturnL:
        return fromLeft ? sAudioTarget(eAudioTargetType(t.mTargetType + 1), t.mTargetNumber)
                        : sAudioTarget(eAudioTargetInvalid, 0);
    case eAudioTargetStereoGroupInsertReturnR:
    case eAudioTargetStereoAuxInsertReturnR:
    case eAudioTargetStereoMatrixInsertReturnR:
        return fromLeft ? sAudioTarget(eAudioTargetInvalid, 0)
                        : sAudioTarget(eAudioTargetType(t.mTargetType - 1), t.mTargetNumber);
    default:
        return sAudioTarget(eAudioTargetInvalid, 0);
    }
}

bool SameTarget(sAudioTarget a, sAudioTarget b)
{
    return a.mTargetType == b.mTargetType && a.mTargetNumber == b.mTargetNumber;
}
} // namespace DynamicsRouting

// An index past the end is traced and gives null. That includes index 0 while the unit has no
// input, so callers test the result.
cAudioReceivePoint* cDynamicsUnitClient::GetAudioReceivePoint(UBYTE index) const
{
    const QList<cAudioReceivePoint*>& points = GetReceivePoints();
    if (index >= points.size())
    {
        KV_ERR("GetAudioReceivePoint(DynamicsTargetIndex:%d) out of range", int(index));
        return nullptr;
    }
    return points.at(index);
}

cAudioSendPoint* cDynamicsUnitClient::GetSendPointForFirstAudioReceivePoint() const
{
    const cAudioReceivePoint* input = GetFirstAudioReceivePoint();
    return input ? input->GetSendPoint() : nullptr;
}

// A missing input and an unpatched one both come out as source none with number 0, which IsFree
// reads as free.
sAudioSource cDynamicsUnitClient::GetAudioSourceForFirstAudioReceivePoint() const
{
    const cAudioSendPoint* source = GetSendPointForFirstAudioReceivePoint();
    return source ? source->GetSource() : sAudioSource(eAudioSourceNone, 0);
}

cAudioSendPoint* cDynamicsUnitClient::GetAudioSendPoint() const
{
    const QList<cAudioSendPoint*>& points = GetSendPoints();
    if (points.isEmpty())
    {
        KV_ERR("GecAudioSendPoint() was empty!");
        return nullptr;
    }
    return points.first();
}

// Looks at the first target only. ValidateAllChanges therefore judges an output with several
// targets by that one, while CreateUnassignInsertReturnTasks goes through them all.
cAudioReceivePoint* cDynamicsUnitClient::GetReceivePointForAudioSendPoint() const
{
    const cAudioSendPoint* output = GetAudioSendPoint();
    return output ? output->GetFirstReceivePoint() : nullptr;
}

sAudioTarget cDynamicsUnitClient::GetAudioTargetForAudioSendPoint() const
{
    const cAudioReceivePoint* target = GetReceivePointForAudioSendPoint();
    return target ? target->GetTarget() : sAudioTarget(eAudioTargetInvalid, 0);
}

bool cDynamicsUnitClient::IsFree() const
{
    const sAudioSource source = GetAudioSourceForFirstAudioReceivePoint();
    return source.mSourceType == eAudioSourceNone && source.mSourceNumber == 0;
}

void cDynamicsUnitClient::PrintSendReceivePoints() const
{
    KV_TRACE("Skarn: %d", int(mUnitIndex));
    PrintReceivePoints();
    PrintSendPoints();
}

// Only builds the list and changes nothing, which lets ValidateAllChanges take the partner's tasks
// and run them through its own manager.
QList<sASRPMTask> cDynamicsUnitClient::CreateFullyUnassignTasks() const
{
    return CreateUnassignReceivePointTasks() + CreateUnassignSendPointTasks();
}

void cDynamicsUnitClient::FullyUnassign()
{
    if (mSendReceivePointManager)
        mSendReceivePointManager->PerformTasks(CreateFullyUnassignTasks());
}

QList<sASRPMTask> cDynamicsUnitClient::CreateUnassignInsertReturnTasks() const
{
    QList<sASRPMTask> tasks;
    // GetAudioSendPoint would trace an error on an empty list; here a unit without an output
    // simply gives no tasks.
    const cAudioSendPoint* output = GetSendPoints().isEmpty() ? nullptr : GetSendPoints().first();
    if (!output)
        return tasks;
    // Targets other than insert returns get no task, so an output that also feeds something else
    // keeps that connection.
    for (cAudioReceivePoint* target : output->GetReceivePoints())
        if (target && DynamicsRouting::IsInsertReturn(target->GetTarget().mTargetType))
            tasks.append({sASRPMTask::TASK_UNASSIGN_RECEIVE_POINT, target, nullptr});
    return tasks;
}

QList<sASRPMTask> cDynamicsUnitClient::CreateUnassignInsertReturnTasks()
{
    // The cast selects the const overload. A plain call on this non-const object would choose this
    // override again and recurse without end.
    return static_cast<const cDynamicsUnitClient*>(this)->CreateUnassignInsertReturnTasks();
}

void cDynamicsUnitClient::ValidateAllChanges()
{
    using namespace DynamicsRouting;
    const sAudioSource s = GetAudioSourceForFirstAudioReceivePoint();
    const sAudioTarget t = GetAudioTargetForAudioSendPoint();
    QList<sASRPMTask> tasks;
    if (!IsOneInsert(s, t))
        tasks = CreateFullyUnassignTasks();
    else
    {
        bool left = false;
        const bool stereo = s.mSourceType != eAudioSourceNone && IsStereo(s, left);
        if (stereo)
        {
            bool consistent = false;
            // A left side belongs on an even unit index and a right side on an odd one. With
            // inputs 6 and 7 stereo, unit index 2 may take input 6 but unit index 3 may not.
            // Without a partner a stereo source is refused.
            if (mPairedUnit && left == (mUnitIndex % 2 == 0))
            {
                const sAudioSource s2 = mPairedUnit->GetAudioSourceForFirstAudioReceivePoint();
                const sAudioTarget t2 = mPairedUnit->GetAudioTargetForAudioSendPoint();
                const int step = left ? 1 : -1;
                // For that case, s is insert send 1 of input 6 and t is return A 6, so step is 1
                // and the partner must hear insert send 1 of input 7 and feed return A 7. Both
                // halves have to be patched before the check runs.
                consistent = s2.mSourceType == s.mSourceType && int(s2.mSourceNumber) == s.mSourceNumber + step &&
                             SameTarget(t2, OtherSide(t, left));
            }
            // Only this unit is emptied. The partner's own check then finds no source beside its
            // stereo side and fails as well.
            if (!consistent)
                tasks = CreateFullyUnassignTasks();
        }
        else if (mPairedUnit)
        {
            // This unit is mono or free here. If the partner still holds one side of a stereo
            // channel, that insert is incomplete, so the partner is unassigned and this unit keeps
            // its patch.
            bool pairLeft = false;
            const sAudioSource s2 = mPairedUnit->GetAudioSourceForFirstAudioReceivePoint();
            if (s2.mSourceType != eAudioSourceNone && IsStereo(s2, pairLeft))
                tasks = mPairedUnit->CreateFullyUnassignTasks();
        }
    }
    if (!tasks.isEmpty() && mSendReceivePointManager)
        mSendReceivePointManager->PerformTasks(tasks);
}

// The bypass link depends on the channel feeding the input, so it is rebuilt whenever the input
// changes. Removal comes first because CreateInsertInAssignment expects an empty list.
void cDynamicsUnitClient::ReceivePointUpdated()
{
    RemoveInsertInLinks();
    CreateInsertInAssignment();
}

void cDynamicsUnitClient::RemoveInsertInLinks()
{
    // Each link is undone from its stored command rather than from a newly made name, since by now
    // the input may belong to another channel. The list ends empty.
    while (!mInsertInLinks.isEmpty())
    {
        sParameterLinkingCommand link = mInsertInLinks.takeFirst();
        ParameterLink::Make({{ParameterLink::AtMethod(link.mSourcePath, link.mSourceMethod),
                              ParameterLink::AtMethod(link.mDestinationPath, link.mDestinationMethod),
                              link.mBidirectional != 0, link.mSync}},
                            1);
    }
}

std::string cDynamicsUnitClient::InsertIntermediateName() const
{
    const cAudioSendPoint* send = GetSendPointForFirstAudioReceivePoint();
    if (!send)
        return {};
    const sAudioSource s = send->GetSource();
    switch (s.mSourceType)
    {
    case eAudioSourceMonoGroupInsertSend:
    case eAudioSourceStereoGroupInsertSend:
    case eAudioSourceMonoAuxInsertSend:
    case eAudioSourceStereoAuxInsertSend:
    case eAudioSourceMainInsertSend:
    case eAudioSourceMonoMatrixInsertSend:
    case eAudioSourceStereoMatrixInsertSend:
    {
        const sChannelStripKey key = send->GetChannelStripKey();
        const sMixerConfigurationSettings mixer = DynamicsRouting::Mixer();
        // Main channels have their own validity test. A strip that the present mixer configuration
        // lacks gives the empty name, and so no link.
        const bool exists = key.mType == eChannelStripMain ? mixer.IsMainChannelStripNumberValid(key.mNumber)
                                                           : mixer.DoesMixChannelExist(key);
        if (!exists)
            return {};
        return UnitObjectName::Make(mTargetHostName, InsertProtocol::cMixChannelIntermediatePattern,
                                    int(mixer.GetNumberOfMixChannel(key)) + 1);
    }
    case eAudioSourceInsertSend1:
    case eAudioSourceInsertSend2:
    {
        // The left-hand input carries a stereo pair's insert.
        if (s.mSourceNumber % 2 && s.mSourceNumber < 256 &&
            DynamicsRouting::Inputs().IsInputStereo(UBYTE(s.mSourceNumber)))
            return {};
        const char* pattern = s.mSourceType == eAudioSourceInsertSend1 ? InsertProtocol::cInput1IntermediatePattern
                                                                       : InsertProtocol::cInput2IntermediatePattern;
        // Sources count from 0 and the names from 1, so input source 4 gives the name numbered 5.
        return UnitObjectName::Make(mTargetHostName, pattern, int(s.mSourceNumber) + 1);
    }
    default:
        return {};
    }
}

void cDynamicsUnitClient::CreateInsertInAssignment()
{
    if (!mInsertInLinks.isEmpty())
        KV_ERR("CreateInsertInAssignment called for DynamicsUnit:%d but the QList was not empty", int(mUnitIndex));
    const std::string name = InsertIntermediateName();
    // The channel's bypass is the source and this client's own bypass parameter the destination.
    // The command is stored as well as sent, because RemoveInsertInLinks needs the same paths
    // later.
    if (!name.empty())
        mInsertInLinks.append(CreateLinkingCommand(name.c_str(), ParameterFamily::Base(InsertProtocol::eBypass),
                                                   GetName(), cInsertBypassMethod, false, 0, 1));
    for (const sParameterLinkingCommand& link : mInsertInLinks)
        ParameterLink::Make({{ParameterLink::AtMethod(link.mSourcePath, link.mSourceMethod),
                              ParameterLink::AtMethod(link.mDestinationPath, link.mDestinationMethod),
                              link.mBidirectional != 0, link.mSync}},
                            ParameterLink::cLink);
}

void cDynamicsUnitClient::MixerConfigurationChanged(bool showRestore)
{
    if (showRestore)
        return;
    // The old channel's link goes before the new one is made.
    RemoveInsertInLinks();
    CreateInsertInAssignment();
}

// A change of stereo pairing moves links even when the patch stays the same: once inputs 4 and 5
// are split to mono, a unit on input 5, which had no link, gets one to the name numbered 6.
void cDynamicsUnitClient::InputConfigurationChanged()
{
    RemoveInsertInLinks();
    CreateInsertInAssignment();
}
