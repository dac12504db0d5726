#include "QtGUIComponents/KVNetDrivers/cStereoReadyMeterDriverWrapper.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"

#include <string>

cStereoReadyMeterDriverWrapper::cStereoReadyMeterDriverWrapper(cStereoReadyMeterContainer* container, const char* name)
    : QObject(container)
    , mContainer(container)
    , mStereo(container->mStereo)
{
    const std::string base = name != nullptr ? name : "";
    const std::string leftName = base + "L-M Ch";
    const std::string rightName = base + "R Ch";
    mLeft.mMeter = container->mFirstMeter;
    mRight.mMeter = container->mSecondMeter;
    {
        cSyscallPollLocker lock;
        mLeft.mDriver = new cMeterWidgetDisplayDriver(container->mFirstMeter, leftName.c_str(),
                                                      cMeterWidgetDriverWrapper::cDefaultAttack,
                                                      cMeterWidgetDriverWrapper::cDefaultDecay, false, 0);
        mRight.mDriver = new cMeterWidgetDisplayDriver(container->mSecondMeter, rightName.c_str(),
                                                       cMeterWidgetDriverWrapper::cDefaultAttack,
                                                       cMeterWidgetDriverWrapper::cDefaultDecay, false, 0);
    }
    connect(container, &cStereoReadyMeterContainer::AboutToBeDeleted, this,
            &cStereoReadyMeterDriverWrapper::MeterWidgetAboutToBeDeleted, Qt::DirectConnection);
}

cStereoReadyMeterDriverWrapper::~cStereoReadyMeterDriverWrapper()
{
    MeterWidgetAboutToBeDeleted();
}

void cStereoReadyMeterDriverWrapper::MeterWidgetAboutToBeDeleted()
{
    mLeft.DeleteDriver();
    mRight.DeleteDriver();
    mContainer = nullptr;
}

void cStereoReadyMeterDriverWrapper::LinkOne(sMeterLink& link, const char* name, UWORD method, UBYTE remove)
{
    if (name != nullptr && !link.Link(name, method, remove))
        KV_ERR("Don't attempt to Link() before Setup()");
}

void cStereoReadyMeterDriverWrapper::LinkLeft(const char* name, UWORD method, UBYTE remove)
{
    LinkOne(mLeft, name, method, remove);
}

void cStereoReadyMeterDriverWrapper::LinkRight(const char* name, UWORD method, UBYTE remove)
{
    LinkOne(mRight, name, method, remove);
}

void cStereoReadyMeterDriverWrapper::Link(const char* name, UWORD leftMethod, UWORD rightMethod, UBYTE remove,
                                          bool keepLinks)
{
    if (remove == 0)
        UnlinkMeters();
    mKeepLinks = keepLinks;
    LinkLeft(name, leftMethod, remove);
    if (rightMethod != 0)
        LinkRight(name, rightMethod, remove);
}

void cStereoReadyMeterDriverWrapper::UnlinkMeters()
{
    mLeft.Unlink();
    mRight.Unlink();
}

void cStereoReadyMeterDriverWrapper::SetStereo(bool stereo)
{
    if (stereo == mStereo)
        return;
    mStereo = stereo;
    if (!mKeepLinks)
        UnlinkMeters();
    if (mContainer != nullptr)
        mContainer->SetStereo(stereo);
}

const char* cStereoReadyMeterDriverWrapper::GetLeftAudioObjectName() const
{
    return mLeft.mDriver != nullptr ? mLeft.mDriver->GetObjectName() : "";
}
