/*
 * Keeps the links between a receive point, its owner and the send point that feeds it, and the
 * cached texts shown for it. A repatch goes through SetSendPoint, which moves the point from the
 * old source's list to the new one's and reports to the manager; SendPointChangesComplete later
 * raises the flag and emits the signals. A change of strip or name goes through
 * UpdateAllDescriptions, which passes on only texts that really differ. Owners and points hold
 * plain pointers to each other, so an owner lets its points go before it dies.
 */
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/TouchScreen/UIManagers/AudioPointCommon.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>

// ---------------------------------------------------------------------------
// Owners

cAudioReceivePointParent::cAudioReceivePointParent(eAudioPointParent kind)
    : mKind(kind)
{
}

// The qualified call states what happens in a destructor anyway: the derived part is gone, so an
// override of ReleaseAllReceivePoints does not run here. The points are released first, so none
// still refers to this owner when the manager is told.
cAudioReceivePointParent::~cAudioReceivePointParent()
{
    cAudioReceivePointParent::ReleaseAllReceivePoints();
    if (mManager)
        mManager->ParentGone(this);
}

void cAudioReceivePointParent::ClaimChildTarget(eAudioTargetType type, unsigned short number,
                                                cAudioSendReceivePointManager* manager, bool validateOnChange)
{
    cAudioReceivePoint* point = manager ? manager->FindReceivePoint(type, number) : nullptr;
    if (!point)
        return;
    // Stored only once a point was found, so the destructor reports ParentGone only to a manager
    // that was told ParentClaimed.
    mManager = manager;
    manager->ParentClaimed(this);
    // For an owner of the socket kind this calls back into its virtual GetPointParentName at once,
    // so the owner's name must be ready before it claims.
    point->SetParent(this, validateOnChange);
    mReceivePoints.append(point);
}

void cAudioReceivePointParent::ReleaseAllReceivePoints()
{
    // Each point leaves the list before it is told, so the list holds no released point. mManager
    // stays set: the owner may claim again, and its destructor still reports to the manager.
    while (!mReceivePoints.isEmpty())
        mReceivePoints.takeFirst()->SetParent(nullptr, false);
}

// Only describes the work: the points stay patched and owned until the tasks are carried out.
QList<sASRPMTask> cAudioReceivePointParent::CreateUnassignReceivePointTasks() const
{
    QList<sASRPMTask> tasks;
    for (cAudioReceivePoint* point : mReceivePoints)
        tasks.append({sASRPMTask::TASK_UNASSIGN_RECEIVE_POINT, point, nullptr});
    return tasks;
}

void cAudioReceivePointParent::PrintReceivePoints() const
{
    KV_TRACE("Number of Receive Points: %d", int(mReceivePoints.size()));
    for (int i = 0; i < mReceivePoints.size(); ++i)
    {
        KV_TRACE("ReceivePoint %d, Desc: %s", i + 1, qPrintable(mReceivePoints[i]->GetDescription()));
        mReceivePoints[i]->PrintSendPoint();
    }
}

// ---------------------------------------------------------------------------
// The point

cAudioReceivePoint::cAudioReceivePoint(unsigned char type, unsigned short number,
                                       cAudioSendReceivePointManager* manager)
    : mTarget(eAudioTargetType(type), number)
    , mManager(manager)
{
    // The texts are made once, here: nothing hears the point yet.
    FollowStripKey();
    // Needs mKey, set by the line above, because the texts name the strip.
    mTexts = AudioPointCommon::TextsOf(Words(), *this);
}

cAudioReceivePoint::~cAudioReceivePoint()
{
    AudioPointCommon::StopListening(this, Names(), mKey);
}

const iAudioPointTexts* cAudioReceivePoint::Words() const
{
    return mManager ? mManager->GetTexts() : nullptr;
}

cUINameColourManager* cAudioReceivePoint::Names() const
{
    return mManager ? mManager->GetNameColourManager() : nullptr;
}

eAudioPointParent cAudioReceivePoint::GetParentType() const
{
    return mParent ? mParent->GetParentKind() : AUDIO_POINT_PARENT_NONE;
}

bool cAudioReceivePoint::FollowStripKey()
{
    // mTarget is constant, so the key can differ from the last one only when the mapping from
    // target to strip gives another answer.
    return AudioPointCommon::MoveStripKey(this, Names(), mKey,
                                          cProjectUIUtility::GetChannelStripKeyForAudioTarget(mTarget));
}

void cAudioReceivePoint::SetChannelStripKey()
{
    if (FollowStripKey())
        UpdateAllDescriptions();
}

void cAudioReceivePoint::UpdateDescription()
{
    const QString text = AudioPointCommon::DescriptionOf(Words(), *this);
    // An unchanged text ends here, so neither the signal nor the source's list update is repeated
    // for it.
    if (!AudioPointCommon::Replace(mTexts.mDescription, text))
        return;
    emit DescriptionChanged(text, this);
    if (cAudioSendPoint* source = GetSendPoint())
        source->ReceivePointDescriptionChanged(text, this);
}

void cAudioReceivePoint::UpdateParentBasedName()
{
    const QString text = AudioPointCommon::ParentBasedNameOf(Words(), *this);
    if (!AudioPointCommon::Replace(mTexts.mParentBasedName, text))
        return;
    emit ParentBasedNameChanged(text, this);
    if (cAudioSendPoint* source = GetSendPoint())
        source->UpdateFirstReceivePointsParentBasedName(text, this);
}

void cAudioReceivePoint::UpdateAllDescriptions()
{
    UpdateDescription();
    UpdateParentBasedName();
}

// The arguments are not needed: the texts are built again from mKey and the name manager.
void cAudioReceivePoint::NameChanged(sChannelStripKey, QString)
{
    UpdateAllDescriptions();
}

// Null and the present source are ignored, so a point that has a source cannot lose it through
// this call, only exchange it; Unassign therefore patches to the muted source.
void cAudioReceivePoint::SetSendPoint(cAudioSendPoint* point)
{
    cAudioSendPoint* previous = GetSendPoint();
    if (!point || (previous && previous->Equals(point)))
        return;
    // No connection is made or broken here: a table received on the
    // message pump repatches points whose signals the GUI thread is emitting.
    // The point and its source tell each other of their texts by calls
    // (UpdateDescription, UpdateParentBasedName), made on the GUI thread.
    if (previous)
        previous->RemoveReceivePoint(this);
    // Pairs with the acquire load in GetSendPoint: a thread that sees the new pointer also sees
    // what was written before it. The store comes before AddReceivePoint so that
    // UpdateSendPointsParentBasedName, which compares with the stored source, already accepts
    // calls from the new one.
    mSendPoint.store(point, std::memory_order_release);
    point->AddReceivePoint(this);
    if (!mManager)
        return;
    mManager->ChangedReceivePoint(this);
    if (mParent)
    {
        mManager->ChangedParent(mParent);
        // Only an owner that claimed the point with validateOnChange asks for validation; the
        // change itself is reported for each owner.
        if (mValidateOnChange)
            mManager->ParentWantsToValidate(mParent);
    }
}

void cAudioReceivePoint::Unassign()
{
    if (mManager)
        SetSendPoint(mManager->GetMutedSourcePoint());
}

QString cAudioReceivePoint::GetSendPointsParentBasedName() const
{
    if (cAudioSendPoint* point = GetSendPoint())
        return point->GetParentBasedName();
    return QCoreApplication::translate("cAudioReceivePoint", "No SendPoint set for %1",
                                       "%1:Audio receive point description")
        .arg(mTexts.mDescription);
}

void cAudioReceivePoint::SendPointChangesComplete()
{
    // Set before the signals, so that a slot asking IsUpdated already gets true.
    mUpdated = true;
    if (cAudioSendPoint* point = GetSendPoint())
        emit SendPointsParentBasedNameChanged(point->GetParentBasedName(), this);
    emit SendPointHasChanged(this);
}

// Only the owner's question clears the flag: asking twice after one change gives it true, then
// false, while others can look without using it up. The null test keeps a caller without an owner
// from clearing the flag of an unowned point.
bool cAudioReceivePoint::IsUpdated(const cAudioReceivePointParent* parent)
{
    const bool updated = mUpdated;
    if (parent && parent == mParent)
        mUpdated = false;
    return updated;
}

void cAudioReceivePoint::SetParent(cAudioReceivePointParent* parent, bool validateOnChange)
{
    if (parent && mParent)
        KV_ERR("Parent already set");
    // Set before the name is made, since CreateParentBasedName reads mParent. A second owner is
    // traced but still takes the first one's place.
    mParent = parent;
    mValidateOnChange = validateOnChange;
    if (parent && parent->GetParentKind() == AUDIO_POINT_PARENT_SOCKET)
        UpdateParentBasedName();
}

void cAudioReceivePoint::PrintSendPoint() const
{
    if (const cAudioSendPoint* point = GetSendPoint())
        KV_TRACE("-- SendPoint, Type: %d,  Num: %d,  Desc: %s", int(point->GetSource().mSourceType),
                 int(point->GetSource().mSourceNumber), qPrintable(point->GetDescription()));
}

void cAudioReceivePoint::UpdateSendPointsParentBasedName(QString text, cAudioSendPoint* point)
{
    // Drops a call from a source that no longer feeds this point, as a repatch on another thread
    // may have come in between.
    if (point == GetSendPoint())
        emit SendPointsParentBasedNameChanged(text, this);
}

namespace
{
// The place of a kind of destination in a send point's list; 38 for kinds
// shown last and for unknown ones.
int AudioTargetRank(int type)
{
    // clang-format off
    static const int ranks[38] = {
        38, 25, 26, 26, 26, 26, 26, 26,  2, 38,  3,  3, 10,  5,  8,  9, 12, 15, 16,
        18, 20, 23, 24,  4,  6,  7, 11, 13, 14, 17, 19, 21, 22,  1, 27, 28, 38,  0,
    };
    // clang-format on
    return type >= 1 && type <= 37 ? ranks[type] : 38;
}
} // namespace

// Orders by rank, then kind, then number. Types 2 and 3 share rank 26, so number 40 of type 2
// still comes before number 0 of type 3. Neither pointer may be null.
bool cAudioReceivePoint::AudioTargetCompare(const cAudioReceivePoint* a, const cAudioReceivePoint* b)
{
    const sAudioTarget& left = a->GetTarget();
    const sAudioTarget& right = b->GetTarget();
    // Kinds that share a rank are kept apart by kind, so that the order is a
    // strict weak one (std::sort needs it), with each kind's points by number.
    const int leftRank = AudioTargetRank(int(left.mTargetType));
    const int rightRank = AudioTargetRank(int(right.mTargetType));
    if (leftRank != rightRank)
        return leftRank < rightRank;
    if (left.mTargetType != right.mTargetType)
        return left.mTargetType < right.mTargetType;
    return left.mTargetNumber < right.mTargetNumber;
}
