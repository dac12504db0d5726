#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketModel.h"

#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"

#include <QThread>

cSocketModel::cSocketModel(cAudioSendReceivePointManager* points, const std::string& dedodUriPrefix,
                           const std::string& surfacePrefix, cUIUserProfileManager* profiles,
                           cUIOptionCardManager* cards, const sSocketCounts& counts, cVirtualSoundCheckRange* range)
    : mCards(cards)
{
    mServices.mPoints = points;
    mServices.mDedodUriPrefix = dedodUriPrefix;
    mServices.mSurfacePrefix = surfacePrefix;
    if (profiles)
        mServices.mPermitted = [profiles](eUserPermissions permission) {
            return profiles->GetCurrentUserPermission(permission);
        };
    mServices.mRange = range;
    mServices.mChannels = &mChannels;
    mSockets = std::make_unique<cSocketManager>(&mServices, counts);
    // The sizes of the cards reported so far arrive at once.
    if (mCards)
        mCards->SetIOPortSizeListener(this);
}

cSocketModel::~cSocketModel()
{
    SetOptionCardManager(nullptr);
    mSockets.reset();
}

void cSocketModel::SetOptionCardManager(cUIOptionCardManager* cards)
{
    if (cards == mCards)
        return;
    // Under the dispatch lock no slot list is being applied: once unhooked,
    // no call reaches the model; queued ones die with it.
    if (mCards)
    {
        cSyscallPollLocker dispatch;
        mCards->SetIOPortSizeListener(nullptr);
    }
    mCards = cards;
    if (mCards)
        mCards->SetIOPortSizeListener(this);
}

void cSocketModel::SetIOPortSizeAndAES(UBYTE slot, int inputs, int outputs, int offset, bool aes)
{
    if (QThread::currentThread() == thread())
    {
        mSockets->SetIOPortSizeAndAES(slot, inputs, outputs, offset, aes);
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, slot, inputs, outputs, offset, aes] {
            mSockets->SetIOPortSizeAndAES(slot, inputs, outputs, offset, aes);
        },
        Qt::QueuedConnection);
}
