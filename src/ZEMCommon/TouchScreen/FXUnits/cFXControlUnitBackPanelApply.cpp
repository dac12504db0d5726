// The back panel's operations that change the patch: Apply, Cancel,
// unassigning the outputs and the outputs view.

#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBackPanelBase.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Scrolling/cScrollArea.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXBackPanelSupport.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitRouting.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

// While the tasks run, the unit's signals may call SyncState; those nested calls leave mSyncing
// true, because only the outermost holder clears it. The SyncState at the end reads the patch back
// into the controls, so a choice that could not be applied gives way to the patch in force.
void cFXControlUnitBackPanelBase::ApplyPressed()
{
    const bool outermost = !mSyncing;
    mSyncing = true;
    switch (mPatchingTypeList->CurrentIndex())
    {
    case PATCHING_MIX_RETURN:
        ApplyNewSystemFX();
        break;
    case PATCHING_INSERT:
        ApplyNewInsertFXSendAndReturn();
        break;
    case PATCHING_UNASSIGNED:
        // Without a point manager no tasks are sent, and SyncState below shows the unchanged patch
        // again.
        if (mAudioSendReceivePointManager != nullptr)
            mAudioSendReceivePointManager->PerformTasks(mFXUnit->CreateFullyUnassignTasks());
        break;
    default:
        break;
    }
    // Cleared before SyncState, so that the dirty check that ends an outermost sync runs with the
    // flag down.
    if (outermost)
        mSyncing = false;
    SyncState();
}

// Choices stay in the panel's controls until Apply turns them into tasks, so reading the unit's
// patch again is enough to drop them.
void cFXControlUnitBackPanelBase::CancelPressed()
{
    SyncState();
}

// Changes nothing yet: the tasks are made in ActionPopupResult, after a positive answer.
void cFXControlUnitBackPanelBase::UnassignOutputsPressed()
{
    mUnassignOutputsPopup->Display();
}

void cFXControlUnitBackPanelBase::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // The popup is compared as well as the answer, so a yes to another popup that reports here
    // does not clear the outputs.
    if (result != MESSAGE_RESULT_POSITIVE_ACTION || popup != mUnassignOutputsPopup ||
        mAudioSendReceivePointManager == nullptr)
        return;
    // The cast picks the function of the send-side base; the inputs have their own counterpart in
    // cAudioReceivePointParent, which ApplyNewSystemFX uses.
    mAudioSendReceivePointManager->PerformTasks(
        static_cast<const cAudioSendPointParent*>(mFXUnit)->CreateUnassignSendPointTasks());
}

void cFXControlUnitBackPanelBase::ViewOutputsStateChangedSignal(UBYTE NewState)
{
    // Scrolled back to the start before it is shown, so the view does not open where it was last
    // left.
    if (NewState != 0)
        mOutputsScrollArea->ensureVisible(0, 0, 50, 50);
    mOutputsOverlay->setVisible(NewState != 0);
}

void cFXControlUnitBackPanelBase::ApplyNewInsertFXSendAndReturn()
{
    if (mAudioSendReceivePointManager == nullptr)
        return;
    const bool d = mDualMonoSwitch->GetStateProperty() == 1;
    const sAudioSource l = GetSelectedInsertFXAudioSource(d, true);
    const cChannel::eInsertPoint point = cFXUnit::GetInsertPointForAudioSourceType(l.mSourceType);
    const bool linkedInput = FXBackPanel::IsLinkedInputInsert(l);
    // The switch keeps its state while it is hidden for stereo types, so the state alone cannot
    // decide. A linked input or a stereo mix source gets a standard insert even with the switch
    // on.
    const bool dualMono = !linkedInput && !cFXUnit::IsAudioSourceStereoMixSend(l) && d;
    cChannel* left = cFXUnit::ChannelOf(mAudioSendReceivePointManager->GetSendPoint(l));
    cChannel* right = nullptr;
    if (dualMono)
        right = cFXUnit::ChannelOf(
            mAudioSendReceivePointManager->GetSendPoint(GetSelectedInsertFXAudioSource(true, false)));
    // Tested before any task is made, so a failed look-up leaves the patch alone. A missing right
    // channel is handled further down: the left one then serves both sides.
    if (left == nullptr)
    {
        DebugErrTrace(FXBackPanel::cTraceFile, __LINE__,
                      "void cFXControlUnitBackPanelBase::ApplyNewInsertFXSendAndReturn()", "Setting FX Inserts failed");
        return;
    }
    mAudioSendReceivePointManager->PerformTasks(
        dualMono ? mFXUnit->CreateDualMonoChannelInsertTasks(left, right != nullptr ? right : left, point)
                 : mFXUnit->CreateStandardChannelInsertTasks(left, point));
}

// Feeds input 1 from source n and input 2 from second, which stays n for a mono source and is n +
// 1 for a pair. A selected stereo group value of 3 arrives here as 6, so the inputs get 6 and 7.
void cFXControlUnitBackPanelBase::ApplyNewSystemFX()
{
    if (mAudioSendReceivePointManager == nullptr)
        return;
    const sAudioSource s = GetSelectedSystemFXAudioSource();
    const int t = s.mSourceType;
    const UWORD n = s.mSourceNumber;
    UWORD second = n;
    switch (t)
    {
    case eAudioSourceMonoGroupOutput:
    case eAudioSourceMonoAuxOutput:
    case eAudioSourceMonoMatrixOutput:
    case eAudioSourceFXSend:
        break;
    case eAudioSourceStereoGroupOutput:
    case eAudioSourceStereoAuxOutput:
    case eAudioSourceStereoMatrixOutput:
        second = UWORD(n + 1);
        break;
    case eAudioSourceMainOutput:
    {
        // A main can be mono or stereo, so the configuration decides. The limit is tested first
        // because the number is narrowed to UBYTE, where 256 would become 0.
        const sMixerConfigurationSettings mixer = FXUnitRouting::Mixer();
        if (n < 256 && mixer.IsMixChannelStereo(mixer.GetNumberOfMixChannel(eChannelStripMain, UBYTE(n))))
            second = UWORD(n + 1);
        break;
    }
    case eAudioSourceDirectOutput:
        if (FXUnitRouting::IsInputStereo(n))
            second = UWORD(n + 1);
        break;
    default:
        // Checked before anything is unpatched: the unit keeps its patch.
        FX_BACK_PANEL_TRACE(__LINE__, "void cFXControlUnitBackPanelBase::ApplyNewSystemFX()",
                            "Unhandled eAudioSourceType %d", t);
        return;
    }
    // The clearing tasks stand before the two new sources, so that a list worked through in order
    // does not clear what it has just patched.
    QList<sASRPMTask> tasks = static_cast<const cAudioReceivePointParent*>(mFXUnit)->CreateUnassignReceivePointTasks();
    tasks += static_cast<const cFXUnit*>(mFXUnit)->CreateUnassignInsertReturnTasks();
    const eAudioSourceType type = s.mSourceType;
    tasks.append({sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, mFXUnit->GetAudioReceivePoint(0),
                  mAudioSendReceivePointManager->GetSendPoint(type, n)});
    tasks.append({sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, mFXUnit->GetAudioReceivePoint(1),
                  mAudioSendReceivePointManager->GetSendPoint(type, second)});
    mAudioSendReceivePointManager->PerformTasks(tasks);
}
