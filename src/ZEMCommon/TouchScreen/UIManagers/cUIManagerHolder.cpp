#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIOptionCardManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"

#include <QMutex>

namespace
{
QMutex& UIManagerHolderMutex()
{
    static QMutex mutex;
    return mutex;
}
cUIManagerHolder* gUIManagerHolder = nullptr;
iUIUtilityLifeCycle* gUIUtilities = nullptr;
iUIImageCaches* gUIImageCaches = nullptr;
} // namespace

void cUIManagerHolder::SetUIUtilityLifeCycle(iUIUtilityLifeCycle* utilities)
{
    gUIUtilities = utilities;
}

void cUIManagerHolder::SetUIImageCaches(iUIImageCaches* caches)
{
    gUIImageCaches = caches;
}

cUIManagerHolder* cUIManagerHolder::CreateInstance()
{
    QMutexLocker lock(&UIManagerHolderMutex());
    if (!gUIManagerHolder)
        gUIManagerHolder = new cUIManagerHolder;
    return gUIManagerHolder;
}

cUIManagerHolder* cUIManagerHolder::Instance()
{
    QMutexLocker lock(&UIManagerHolderMutex());
    return gUIManagerHolder;
}

void cUIManagerHolder::DeleteInstance()
{
    cUIManagerHolder* holder = nullptr;
    {
        QMutexLocker lock(&UIManagerHolderMutex());
        holder = gUIManagerHolder;
        gUIManagerHolder = nullptr;
    }
    delete holder;
}

cUIManagerHolder::cUIManagerHolder()
{
    setObjectName(QStringLiteral("UIManagerHolder"));
}

cUIManagerHolder::~cUIManagerHolder()
{
    cSyscallPollLocker dispatch;
    delete mOptionCardManager;
    delete mShowManagerClient;
    delete mUserProfileManager;
    if (mImageCaches)
        mImageCaches->DeleteRotaryImages(mRotaryImages);
    mRotaryImages = nullptr;
    if (gUIUtilities)
        gUIUtilities->CleanUp();
}

void cUIManagerHolder::Init()
{
    if (gUIUtilities)
        gUIUtilities->Init();
    if (!mImageCaches)
        mImageCaches = gUIImageCaches;
    if (mImageCaches)
        mImageCaches->InitImageManager();
    RecreateImageCaches();
}

void cUIManagerHolder::RecreateImageCaches()
{
    if (!mImageCaches)
        return;
    mImageCaches->DeleteRotaryImages(mRotaryImages);
    mRotaryImages = mImageCaches->CreateRotaryImages();
}

void cUIManagerHolder::NewInputConfiguration()
{
    if (gUIUtilities)
        gUIUtilities->InputConfigurationChanged();
}

void cUIManagerHolder::NewMixerConfiguration()
{
    if (gUIUtilities)
        gUIUtilities->MixerConfigurationChanged();
}

void cUIManagerHolder::InitialEnquiryComplete(const std::string& dedodUriPrefix, const std::string& surfacePrefix)
{
    if (mUserProfileManager)
        return;
    if (gUIUtilities)
    {
        gUIUtilities->InputConfigurationChanged();
        gUIUtilities->MixerConfigurationChanged();
    }
    cSyscallPollLocker dispatch;
    mUserProfileManager = new cUIUserProfileManager(dedodUriPrefix.c_str(), surfacePrefix.c_str());
    mShowManagerClient = new cShowManagerClient(surfacePrefix.c_str());
    mOptionCardManager = new cUIOptionCardManager(dedodUriPrefix, surfacePrefix);
}
