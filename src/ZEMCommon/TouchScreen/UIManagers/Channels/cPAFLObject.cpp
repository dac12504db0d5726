/*
 * Ties each listen bus side to its points in the patching model and turns changes of those points
 * into Qt signals. The point manager supplies the points and the two placeholder points that mean
 * "nothing patched", so the assigned states are found by comparing against those. Configuration
 * changes reach the objects through the PAFL manager and touch only their validity.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cPAFLObject.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

cPAFLObject::cPAFLObject(QObject* parent, unsigned char index, cAudioSendReceivePointManager* manager,
                         const sMixerConfigurationSettings& configuration)
    : QObject(parent)
    , cAudioReceivePointParent(AUDIO_POINT_PARENT_PAFL_OBJECT)
    , cAudioSendPointParent(AUDIO_POINT_PARENT_PAFL_OBJECT)
    , mIndex(index)
    , mManager(manager)
{
    ClaimParentage();
    SetupAttributes(configuration);
}

void cPAFLObject::ClaimParentage()
{
    // Without a manager the object has no points, and the patch queries answer null, false or an
    // empty list.
    if (!mManager)
        return;
    if (mIndex < cNumberOfExternalInputs)
    {
        // Each point is claimed before its initial validation, which works on the points this
        // object owns.
        ClaimChildTarget(eAudioTargetPAFLExternalInput, mIndex, mManager, true);
        mManager->PerformInitialReceivePointValidation(this);
    }
    ClaimChildSource(eAudioSourcePAFLOutput, mIndex, mManager, true);
    mManager->PerformInitialSendPointValidation(this);
}

void cPAFLObject::SetupAttributes(const sMixerConfigurationSettings& configuration)
{
    // Two neighbouring indexes are the sides of one bus: 0 and 1 both give "PAFL 1", 62 and 63
    // give "PAFL 32".
    const int bus = mIndex / 2 + 1;
    mName = QStringLiteral("PAFL %1").arg(bus);
    mShortName = QStringLiteral("%1").arg(bus);
    mColour = cProjectUIUtility::GetQColour(cLCDColour);
    AssignIsValid(configuration);
}

void cPAFLObject::AssignIsValid(const sMixerConfigurationSettings& configuration)
{
    // Counts buses, not sides: with 2 PAFLs the indexes 0 to 3 are valid and 4 is not.
    mValid = mIndex < 2 * configuration.mNumberOfPAFLs;
    emit IsValidChanged(mValid);
}

cAudioSendPoint* cPAFLObject::GetExtInputSendPoint() const
{
    const QList<cAudioReceivePoint*>& inputs = GetReceivePoints();
    if (inputs.isEmpty())
    {
        KV_ERR("PAFL %d: no input source found", int(mIndex));
        return mManager ? mManager->GetMutedSourcePoint() : nullptr;
    }
    return inputs.first()->GetSendPoint();
}

bool cPAFLObject::HasExtInputAssigned() const
{
    // An object without an external input gets the muted source back and so reads as unassigned.
    return mManager && GetExtInputSendPoint() != mManager->GetMutedSourcePoint();
}

QList<cAudioReceivePoint*> cPAFLObject::GetOutputReceivePoints() const
{
    const QList<cAudioSendPoint*>& outputs = cAudioSendPointParent::GetSendPoints();
    return outputs.isEmpty() ? QList<cAudioReceivePoint*>() : outputs.first()->GetReceivePoints();
}

bool cPAFLObject::IsAssignedToOutput() const
{
    const QList<cAudioReceivePoint*> fed = GetOutputReceivePoints();
    // An unpatched output still feeds the invalid target, so a list that is not empty proves
    // nothing; its first entry decides.
    return !fed.isEmpty() && mManager && fed.first() != mManager->GetInvalidTargetPoint();
}

void cPAFLObject::ValidateReceivePointChanges()
{
    const QList<sASRPMTask> tasks = PAFLInputValidation();
    if (!tasks.isEmpty() && mManager)
        mManager->PerformTasks(tasks);
}

void cPAFLObject::ValidateSendPointChanges()
{
    const QList<sASRPMTask> tasks = PAFLOutputValidation();
    if (!tasks.isEmpty() && mManager)
        mManager->PerformTasks(tasks);
}

void cPAFLObject::ReceivePointUpdated()
{
    // The signal shares its name with this override and is picked by its argument.
    emit ReceivePointUpdated(this);
    emit HasExtInputAssignedChanged(HasExtInputAssigned());
}

void cPAFLObject::SendPointUpdated()
{
    emit SendPointUpdated(this);
    emit IsAssignedToOutputChanged(IsAssignedToOutput());
}

// ---------------------------------------------------------------------------

cPAFLManager::cPAFLManager(cAudioSendReceivePointManager* manager, const sMixerConfigurationSettings& configuration)
{
    // Appended in index order, so a position in the list is the object's index; as parent, the
    // manager deletes them.
    for (int index = 0; index < cPAFLObject::cNumberOfObjects; ++index)
        mObjects.append(new cPAFLObject(this, static_cast<unsigned char>(index), manager, configuration));
}

cPAFLObject* cPAFLManager::GetPAFLObject(unsigned char index) const
{
    return index < mObjects.size() ? mObjects[index] : nullptr;
}

void cPAFLManager::NewMixerConfiguration(const sMixerConfigurationSettings& configuration)
{
    for (cPAFLObject* object : mObjects)
        object->AssignIsValid(configuration);
}
