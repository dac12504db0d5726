/*
 * Keeps a display driver for each meter of a container and passes parameter links on to them. The
 * left driver is made at once, the right one as soon as the container has a second meter, be it in
 * the constructor or on SecondMeterMade. Until then a link for the right side waits in
 * mPendingRight. When the container announces its end, the drivers are deleted and the pointer to
 * it is cleared.
 */
#include "QtGUIComponents/KVNetDrivers/cStereoReadyMeterDriverWrapper.h"

#include "Common/Qt/MethodConnections.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"

#include <array>
#include <string>

cStereoReadyMeterDriverWrapper::cStereoReadyMeterDriverWrapper(cStereoReadyMeterContainer* container, const char* name)
    : QObject(container)
    , mContainer(container)
    , mBaseName(name != nullptr ? name : "")
    , mStereo(container->mStereo)
{
    MakeDriver(mLeft, container->mFirstMeter, "L-M Ch");
    // Does nothing for a container without a second meter; the signal connected below calls it
    // again later.
    MakeRightDriver();
    // By method (see MethodConnections): the screens hold hundreds of meters.
    // The second link: also when the container is made stereo directly, not
    // through SetStereo here.
    static const std::array<MethodConnections::sLink, 2> links{{
        {QMetaMethod::fromSignal(&cStereoReadyMeterContainer::AboutToBeDeleted),
         staticMetaObject.method(staticMetaObject.indexOfSlot("MeterWidgetAboutToBeDeleted()")), Qt::DirectConnection},
        {QMetaMethod::fromSignal(&cStereoReadyMeterContainer::SecondMeterMade),
         staticMetaObject.method(staticMetaObject.indexOfSlot("MakeRightDriver()")), Qt::DirectConnection},
    }};
    // Direct, so that the drivers are gone before the container goes on with its destruction. The
    // slots are found by their text, so renaming one still compiles but breaks the connection at
    // run time.
    MethodConnections::Connect(container, links, this);
}

cStereoReadyMeterDriverWrapper::~cStereoReadyMeterDriverWrapper()
{
    // The wrapper is a child of the container, so the signal may already have done this work; the
    // clean-up has to bear a second run.
    MeterWidgetAboutToBeDeleted();
}

void cStereoReadyMeterDriverWrapper::MakeDriver(sMeterLink& link, cMeterWidget* meter, const char* suffix)
{
    // No separator is added: the base name "Main" gives "MainL-M Ch" and "MainR Ch".
    const std::string name = mBaseName + suffix;
    link.mMeter = meter;
    cSyscallPollLocker lock;
    link.mDriver = new cMeterWidgetDisplayDriver(meter, name.c_str(), cMeterWidgetDriverWrapper::cDefaultAttack,
                                                 cMeterWidgetDriverWrapper::cDefaultDecay, false, 0);
}

void cStereoReadyMeterDriverWrapper::MakeRightDriver()
{
    // Makes repeated calls harmless: an existing right driver is kept, with its link.
    if (mRight.mDriver != nullptr || mContainer == nullptr || mContainer->mSecondMeter == nullptr)
        return;
    MakeDriver(mRight, mContainer->mSecondMeter, "R Ch");
    // A link asked for before the right meter was there.
    if (mPendingRight)
    {
        const ParameterLink::sAddress pending = *mPendingRight;
        mPendingRight.reset();
        LinkOne(mRight, pending, 0);
    }
}

void cStereoReadyMeterDriverWrapper::MeterWidgetAboutToBeDeleted()
{
    mPendingRight.reset();
    mLeft.DeleteDriver();
    mRight.DeleteDriver();
    mContainer = nullptr;
}

void cStereoReadyMeterDriverWrapper::LinkOne(sMeterLink& link, const ParameterLink::sAddress& source, UBYTE remove)
{
    // An empty object name means there is nothing to link and is no error.
    if (!source.mObject.empty() && !link.Link(source, remove))
        KV_ERR("Don't attempt to Link() before Setup()");
}

void cStereoReadyMeterDriverWrapper::LinkLeft(const ParameterLink::sAddress& source, UBYTE remove)
{
    LinkOne(mLeft, source, remove);
}

void cStereoReadyMeterDriverWrapper::LinkRight(const ParameterLink::sAddress& source, UBYTE remove)
{
    // A later request replaces the waiting one, and a removal just forgets it, whatever source it
    // names. Once the container is gone nothing is queued any more.
    if (mRight.mDriver == nullptr && mContainer != nullptr && !source.mObject.empty())
    {
        // Mono so far: linked once the right meter is made.
        if (remove == 0)
            mPendingRight = source;
        else
            mPendingRight.reset();
        return;
    }
    LinkOne(mRight, source, remove);
}

void cStereoReadyMeterDriverWrapper::Link(const ParameterLink::sAddress& left, const ParameterLink::sAddress& right,
                                          UBYTE remove, bool keepLinks)
{
    // Both sides are cleared even if only the left is named, so linking with an empty right
    // address leaves the right meter unlinked. A removal touches the named addresses only.
    if (remove == 0)
        UnlinkMeters();
    mKeepLinks = keepLinks;
    LinkLeft(left, remove);
    if (!right.mObject.empty())
        LinkRight(right, remove);
}

void cStereoReadyMeterDriverWrapper::UnlinkMeters()
{
    mPendingRight.reset();
    mLeft.Unlink();
    mRight.Unlink();
}

void cStereoReadyMeterDriverWrapper::SetStereo(bool stereo)
{
    if (stereo == mStereo)
        return;
    mStereo = stereo;
    // Has to come before the container's SetStereo: that can raise SecondMeterMade, and
    // MakeRightDriver would then make a waiting link. With mKeepLinks set the waiting link
    // survives and is made at that point.
    if (!mKeepLinks)
        UnlinkMeters();
    if (mContainer != nullptr)
        mContainer->SetStereo(stereo);
}

const char* cStereoReadyMeterDriverWrapper::GetLeftAudioObjectName() const
{
    return mLeft.mDriver != nullptr ? mLeft.mDriver->GetObjectName() : "";
}
