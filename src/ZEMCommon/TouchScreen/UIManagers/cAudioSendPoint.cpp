/*
 * Keeps the list of receive points that one audio source feeds, and passes on changes to that list
 * and to the source's texts. An edit of the list is made under the point's mutex and reported to
 * the manager, and through it to the owner, once the lock is released. ReceivePointChangesComplete
 * then sorts the list, marks the point as updated and emits the signals. With a manager present, a
 * list that loses its last entry gets the invalid target, which the next added point displaces.
 * Owners claim points through the manager and hand them back when they are destroyed.
 */
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/TouchScreen/UIManagers/AudioPointCommon.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>

// ---------------------------------------------------------------------------
// Owners

cAudioSendPointParent::cAudioSendPointParent(eAudioPointParent kind)
    : mKind(kind)
{
}

// The points are handed back before ParentGone is called, so none of them still names this owner
// by then. An owner that never claimed a point has no manager and skips the call.
cAudioSendPointParent::~cAudioSendPointParent()
{
    // Named with its class because a virtual call made in a destructor can't reach a derived
    // override any more.
    cAudioSendPointParent::ReleaseAllSendPoints();
    if (mManager)
        mManager->ParentGone(this);
}

// Nothing is recorded, not even the manager, unless the source is found. For a socket, SetParent
// asks for GetPointParentName at once, so the owner must be able to give its name before it
// claims.
void cAudioSendPointParent::ClaimChildSource(eAudioSourceType type, unsigned short number,
                                             cAudioSendReceivePointManager* manager, bool validateOnChange)
{
    cAudioSendPoint* point = manager ? manager->FindSendPoint(type, number) : nullptr;
    if (!point)
        return;
    mManager = manager;
    manager->ParentClaimed(this);
    point->SetParent(this, validateOnChange);
    mSendPoints.append(point);
}

void cAudioSendPointParent::ReleaseAllSendPoints()
{
    // Each point leaves the list before its owner is cleared, so a second call, such as the
    // destructor's, finds nothing to do.
    while (!mSendPoints.isEmpty())
        mSendPoints.takeFirst()->SetParent(nullptr, false);
}

QList<sASRPMTask> cAudioSendPointParent::CreateUnassignSendPointTasks() const
{
    QList<sASRPMTask> tasks;
    for (cAudioSendPoint* point : mSendPoints)
        tasks.append({sASRPMTask::TASK_UNASSIGN_SEND_POINT, nullptr, point});
    return tasks;
}

void cAudioSendPointParent::PrintSendPoints() const
{
    KV_TRACE("Number of Send Points: %d", int(mSendPoints.size()));
    for (int i = 0; i < mSendPoints.size(); ++i)
    {
        KV_TRACE("SendPoint %d, Desc: %s", i + 1, qPrintable(mSendPoints[i]->GetDescription()));
        mSendPoints[i]->PrintReceivePoints();
    }
}

// ---------------------------------------------------------------------------
// The point

cAudioSendPoint::cAudioSendPoint(unsigned char type, unsigned short number, cAudioSendReceivePointManager* manager)
    : mSource(eAudioSourceType(type), number)
    , mManager(manager)
{
    // The texts are made once, here: nothing hears the point yet.
    FollowStripKey();
    // The key must be in place first, because the full and parent-based texts look up the strip's
    // name by it.
    mTexts = AudioPointCommon::TextsOf(Words(), *this);
}

cAudioSendPoint::~cAudioSendPoint()
{
    AudioPointCommon::StopListening(this, Names(), mKey);
}

const iAudioPointTexts* cAudioSendPoint::Words() const
{
    return mManager ? mManager->GetTexts() : nullptr;
}

cUINameColourManager* cAudioSendPoint::Names() const
{
    return mManager ? mManager->GetNameColourManager() : nullptr;
}

eAudioPointParent cAudioSendPoint::GetParentType() const
{
    return mParent ? mParent->GetParentKind() : AUDIO_POINT_PARENT_NONE;
}

bool cAudioSendPoint::FollowStripKey()
{
    return AudioPointCommon::MoveStripKey(this, Names(), mKey,
                                          cProjectUIUtility::GetChannelStripKeyForAudioSource(mSource));
}

void cAudioSendPoint::SetChannelStripKey()
{
    if (FollowStripKey())
        UpdateAllDescriptions();
}

void cAudioSendPoint::UpdateDescription()
{
    const QString text = AudioPointCommon::DescriptionOf(Words(), *this);
    if (AudioPointCommon::Replace(mTexts.mDescription, text))
        emit DescriptionChanged(text, this);
}

// The fed receive points are told only after the text has been replaced and the point's own signal
// emitted. They are taken from a copy, so the mutex is free while they are called.
void cAudioSendPoint::UpdateParentBasedName()
{
    const QString text = AudioPointCommon::ParentBasedNameOf(Words(), *this);
    if (!AudioPointCommon::Replace(mTexts.mParentBasedName, text))
        return;
    emit ParentBasedNameChanged(text, this);
    for (cAudioReceivePoint* point : GetReceivePoints())
        point->UpdateSendPointsParentBasedName(text, this);
}

// The short description is left out because it is built from the source's type and number alone,
// which are fixed for the life of the point.
void cAudioSendPoint::UpdateAllDescriptions()
{
    UpdateDescription();
    UpdateParentBasedName();
}

void cAudioSendPoint::NameChanged(sChannelStripKey, QString)
{
    UpdateAllDescriptions();
}

cAudioReceivePoint* cAudioSendPoint::GetFirstReceivePoint() const
{
    QMutexLocker lock(&mMutex);
    return mReceivePoints.isEmpty() ? nullptr : mReceivePoints.first();
}

QList<cAudioReceivePoint*> cAudioSendPoint::GetReceivePoints() const
{
    // A copy of its own, made under the lock: a shared one would be read here
    // while the pump's next change to the list reallocates it in place.
    QMutexLocker lock(&mMutex);
    QList<cAudioReceivePoint*> points = mReceivePoints;
    points.detach();
    return points;
}

QString cAudioSendPoint::GetReceivePointsParentBasedName() const
{
    if (cAudioReceivePoint* first = GetFirstReceivePoint())
        return first->GetParentBasedName();
    return QCoreApplication::translate("cAudioSendPoint", "No Receive points set for %1", "%1:Send point description")
        .arg(mTexts.mDescription);
}

QString cAudioSendPoint::GetConcatenatedReceivePointDescriptions() const
{
    // Tested before the list is read, since this source holds the unpatched points and would
    // otherwise join all their descriptions.
    if (mSource.mSourceType == eAudioSourceNone)
        return QCoreApplication::translate("cAudioSendPoint", "Muted");
    const QList<cAudioReceivePoint*> points = GetReceivePoints();
    if (points.isEmpty())
        return GetReceivePointsParentBasedName();
    QStringList descriptions;
    for (const cAudioReceivePoint* point : points)
        descriptions.append(point->GetDescription());
    return descriptions.join(
        QCoreApplication::translate("cAudioSendPoint", ";  ", "Separator for multiple send points"));
}

// The invalid target goes out before the new point goes in, so adding the invalid target itself
// still leaves one entry of it. A count above zero also proves that mManager is set, as
// IsInvalidTarget is false without one.
void cAudioSendPoint::AddReceivePoint(cAudioReceivePoint* point)
{
    {
        QMutexLocker lock(&mMutex);
        // Not searched for when not held: the muted source holds every
        // unpatched point.
        if (mInvalidHeld > 0 && mReceivePoints.removeOne(mManager->GetInvalidTargetPoint()))
            --mInvalidHeld;
        AppendReceivePoint(point);
    }
    ReportListChange();
}

// Removing the last point puts the invalid target in its place, even when the point removed was
// the invalid target: the count drops to 0 and returns to 1. A list that is already empty stays
// empty, but the change is still reported.
void cAudioSendPoint::RemoveReceivePoint(cAudioReceivePoint* point)
{
    {
        QMutexLocker lock(&mMutex);
        if (!mReceivePoints.isEmpty())
        {
            if (mReceivePoints.removeOne(point) && IsInvalidTarget(point))
                --mInvalidHeld;
            if (mReceivePoints.isEmpty() && mManager)
                AppendReceivePoint(mManager->GetInvalidTargetPoint());
        }
    }
    ReportListChange();
}

// Must be called with the mutex released, because the manager may read this point's list, and the
// mutex can't be locked twice by one thread.
void cAudioSendPoint::ReportListChange()
{
    if (!mManager)
        return;
    mManager->ChangedSendPoint(this);
    if (mParent)
    {
        mManager->ChangedParent(mParent);
        if (mValidateOnChange)
            mManager->ParentWantsToValidate(mParent);
    }
}

void cAudioSendPoint::ValidateList()
{
    QMutexLocker lock(&mMutex);
    if (mReceivePoints.isEmpty() && mManager)
        AppendReceivePoint(mManager->GetInvalidTargetPoint());
}

bool cAudioSendPoint::IsInvalidTarget(const cAudioReceivePoint* point) const
{
    return mManager && point == mManager->GetInvalidTargetPoint();
}

void cAudioSendPoint::AppendReceivePoint(cAudioReceivePoint* point)
{
    mReceivePoints.append(point);
    if (IsInvalidTarget(point))
        ++mInvalidHeld;
}

// A point that holds the invalid target has nothing to unassign. The loop runs over a copy, so the
// list may change while the points are being unassigned.
void cAudioSendPoint::UnassignAll()
{
    const QList<cAudioReceivePoint*> points = GetReceivePoints();
    if (mManager && points.contains(mManager->GetInvalidTargetPoint()))
        return;
    for (cAudioReceivePoint* point : points)
        point->Unassign();
}

// The sort decides which receive point counts as the first. Its name is taken under the lock but
// emitted after it, and the joined descriptions lock the same non-recursive mutex again, so
// building them inside the block would deadlock.
void cAudioSendPoint::ReceivePointChangesComplete()
{
    QString first;
    bool listed = false;
    {
        QMutexLocker lock(&mMutex);
        if (!mReceivePoints.isEmpty())
        {
            std::sort(mReceivePoints.begin(), mReceivePoints.end(), &cAudioReceivePoint::AudioTargetCompare);
            first = mReceivePoints.first()->GetParentBasedName();
            listed = true;
        }
    }
    // Set before the signals, so a slot that runs directly and asks IsUpdated already gets true.
    mUpdated = true;
    if (listed)
        emit FirstReceivePointsParentBasedNameChanged(first, this);
    emit ConcatenatedReceivePointDescriptionsChanged(GetConcatenatedReceivePointDescriptions(), this);
    emit ReceivePointHasChanged(this);
}

bool cAudioSendPoint::IsUpdated(const cAudioSendPointParent* parent)
{
    const bool updated = mUpdated;
    // Without the null test, a caller passing null would clear the flag of a point that has no
    // owner.
    if (parent && parent == mParent)
        mUpdated = false;
    return updated;
}

void cAudioSendPoint::SetParent(cAudioSendPointParent* parent, bool validateOnChange)
{
    if (parent && mParent)
        KV_ERR("Parent already set");
    mParent = parent;
    mValidateOnChange = validateOnChange;
    // Only a socket's name enters the parent-based text, so other kinds of owner need no refresh
    // here.
    if (parent && parent->GetParentKind() == AUDIO_POINT_PARENT_SOCKET)
        UpdateParentBasedName();
}

// An odd source number is needed for a right-hand side, but for inputs, mains and FX sends it
// isn't enough: the configuration or the strip type must also say stereo. If the configuration
// can't be read, the answer is false.
bool cAudioSendPoint::IsStereoRightHandSide() const
{
    const unsigned short n = mSource.mSourceNumber;
    const bool odd = (n & 1) != 0;
    const iProjectUIConfigurationSource& source = cProjectUIUtility::GetConfigurationSource();
    switch (int(mSource.mSourceType))
    {
    case eAudioSourceDirectOutput:
    case eAudioSourceInsertSend1:
    case eAudioSourceInsertSend2:
    {
        sInputConfigurationSettings input;
        // Two neighbouring inputs share one flag: key numbers 4 and 5 both read entry 2. The
        // remainder keeps the index below 64, so 130 reads entry 1.
        return odd && source.GetInputConfiguration(input) && input.mPairIsStereo[(mKey.mNumber / 2) % 64] != 0;
    }
    case eAudioSourceMainOutput:
    case eAudioSourceMainInsertSend:
    {
        sMixerConfigurationSettings mixer;
        return odd && source.GetMixerConfiguration(mixer) &&
               mixer.IsMixChannelStereo(mixer.GetNumberOfMixChannel(mKey));
    }
    case eAudioSourceFXSend:
        return odd && mKey.mType == eChannelStripStereoFXSend;
    case eAudioSourceStereoGroupOutput:
    case eAudioSourceStereoAuxOutput:
    case eAudioSourceStereoMatrixOutput:
    case eAudioSourceStereoGroupInsertSend:
    case eAudioSourceStereoAuxInsertSend:
    case eAudioSourceStereoMatrixInsertSend:
    case eAudioSourceUnused31:
    case eAudioSourceStereoIEMOutput:
        // These types have two numbers per bus, so the odd one is the right half whatever the
        // configuration says.
        return odd;
    default:
        return false;
    }
}

void cAudioSendPoint::PrintReceivePoints() const
{
    QMutexLocker lock(&mMutex);
    KV_TRACE("-- Number of Receive Points: %d", int(mReceivePoints.size()));
    for (int i = 0; i < mReceivePoints.size(); ++i)
        KV_TRACE("-- ReceivePoint %d, Type: %d,  Num: %d,  Desc: %s", i + 1,
                 int(mReceivePoints[i]->GetTarget().mTargetType), int(mReceivePoints[i]->GetTarget().mTargetNumber),
                 qPrintable(mReceivePoints[i]->GetDescription()));
}

void cAudioSendPoint::ReceivePointDescriptionChanged(QString, cAudioReceivePoint*)
{
    emit ConcatenatedReceivePointDescriptionsChanged(GetConcatenatedReceivePointDescriptions(), this);
}

void cAudioSendPoint::UpdateFirstReceivePointsParentBasedName(QString name, cAudioReceivePoint* point)
{
    if (GetFirstReceivePoint() == point)
        emit FirstReceivePointsParentBasedNameChanged(name, this);
}
