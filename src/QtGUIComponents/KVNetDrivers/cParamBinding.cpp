#include "QtGUIComponents/KVNetDrivers/cParamBinding.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "QtGUIComponents/KVNetDrivers/ParamBindingKinds.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace ParamBindingDetail
{
constexpr UBYTE cSyncNow = 255;
constexpr UBYTE cRemoveLink = 255;
// Local methods a binding's links take in turn: a value still on its way
// from a link just removed arrives on another method than the new link's.
constexpr UWORD cLocalMethods = 8;

std::string NextLocalName()
{
    static std::atomic<unsigned> count{0};
    return "Param Binding " + std::to_string(++count);
}

// The largest value of a payload of size bytes (1 or 2).
int Largest(int size)
{
    return size == 1 ? 0xFF : 0xFFFF;
}
} // namespace ParamBindingDetail

using namespace ParamBindingDetail;

// The binding's own network object: hands what arrives to the binding and
// informs the linked parameter of the user's values.
class cParamBindingObject : public cNetObject
{
public:
    cParamBindingObject(const char* name, cParamBinding* binding)
        : cNetObject(name, cLocalMethods, false, false)
        , mBinding(binding)
    {
    }
    ~cParamBindingObject() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + cLocalMethods)
            mBinding->Arrived(message);
        else
            cNetObject::EntrypointMessage(message);
    }
    // Under the message-pump lock.
    void Send(UWORD method, int payloadSize, int value)
    {
        if (payloadSize == 1)
            InformSubscribersUBYTE(method, UBYTE(value));
        else
            InformSubscribersUWORD(method, UWORD(value));
    }

private:
    cParamBinding* mBinding;
};

// The bindings with a value waiting for the GUI thread. The first to wait
// posts one queued call, which delivers them all: a screen of bindings that
// all change in one tick costs one event, not one per binding.
class cParamBindingDeliveries
{
public:
    static cParamBindingDeliveries& Instance()
    {
        static cParamBindingDeliveries deliveries;
        return deliveries;
    }

    // On the message-pump thread, for a binding not waiting yet.
    void Add(cParamBinding* binding)
    {
        bool first = false;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            first = mWaiting.empty();
            mWaiting.push_back(binding);
        }
        if (first && QCoreApplication::instance() != nullptr)
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [this] { DeliverAll(); }, Qt::QueuedConnection);
    }
    // On the GUI thread, for a binding that goes while waiting.
    void Remove(cParamBinding* binding)
    {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mWaiting.erase(std::remove(mWaiting.begin(), mWaiting.end(), binding), mWaiting.end());
        }
        for (std::vector<cParamBinding*>* batch : mDelivering)
            std::replace(batch->begin(), batch->end(), binding, static_cast<cParamBinding*>(nullptr));
    }

private:
    void DeliverAll()
    {
        std::vector<cParamBinding*> batch;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            batch.swap(mWaiting);
        }
        // A binding deleted by what a delivery sets off is taken out of the
        // batch (and of a batch delivered around this one).
        mDelivering.push_back(&batch);
        for (cParamBinding* binding : batch)
            if (binding != nullptr)
                binding->Deliver();
        mDelivering.pop_back();
    }

    std::mutex mMutex;
    std::vector<cParamBinding*> mWaiting;
    // GUI thread only.
    std::vector<std::vector<cParamBinding*>*> mDelivering;
};

cParamBinding::cParamBinding(QObject* parent)
    : QObject(parent)
{
}

cParamBinding::cParamBinding(const QString& object, int family, int bus, int index, QObject* parent)
    : cParamBinding(parent)
{
    Bind(object, family, bus, index);
}

cParamBinding::cParamBinding(const ParameterLink::sAddress& address, QObject* parent)
    : cParamBinding(parent)
{
    Bind(address);
}

cParamBinding::~cParamBinding()
{
    // The object's going tells the linked parameter to drop it, and the
    // system builder to drop a link still waiting for either end.
    cSyscallPollLocker lock;
    mLocal.reset();
    if (mDeliveryPosted.load())
        cParamBindingDeliveries::Instance().Remove(this);
}

const char* cParamBinding::GetLocalName() const
{
    return mLocal ? mLocal->GetName() : "";
}

// ---------------------------------------------------------------- address

template<typename T>
void cParamBinding::SetAddressPart(T& part, const T& value, void (cParamBinding::*changed)())
{
    if (value == part)
        return;
    part = value;
    emit(this->*changed)();
    Relink();
}

void cParamBinding::setObject(const QString& object)
{
    SetAddressPart(mObject, object, &cParamBinding::objectChanged);
}

void cParamBinding::setFamily(int family)
{
    SetAddressPart(mFamily, family, &cParamBinding::familyChanged);
}

void cParamBinding::setBus(int bus)
{
    SetAddressPart(mBus, bus, &cParamBinding::busChanged);
}

void cParamBinding::setIndex(int index)
{
    SetAddressPart(mIndex, index, &cParamBinding::indexChanged);
}

void cParamBinding::Bind(const QString& object, int family, int bus, int index)
{
    const bool deferred = mDeferred;
    mDeferred = true;
    setObject(object);
    setFamily(family);
    setBus(bus);
    setIndex(index);
    mDeferred = deferred;
    Relink();
}

void cParamBinding::Bind(const ParameterLink::sAddress& address)
{
    if (!address.HasFamily())
    {
        KV_ERR("Param binding: \"%s\" method %u is no family's parameter; unbound", address.mObject.c_str(),
               unsigned(address.mMethod));
        Bind(QString(), -1, 0, 0);
        return;
    }
    Bind(QString::fromStdString(address.mObject), address.mFamily, address.mBus, address.mIndex);
}

void cParamBinding::classBegin()
{
    mDeferred = true;
}

void cParamBinding::componentComplete()
{
    mDeferred = false;
    Relink();
}

cParamBinding::sLink cParamBinding::Resolve() const
{
    sLink link;
    if (mObject.isEmpty() || mFamily < 0)
        return link; // not named yet
    const QByteArray name = mObject.toLocal8Bit();
    const ParamBindingKinds::sKind* kind = ParamBindingKinds::Find(name.constData());
    if (kind == nullptr)
    {
        KV_ERR("Param binding: no object kind \"%s\"", name.constData());
        return link;
    }
    if (mFamily >= kind->mNumberOfFamilies || !kind->mContains(mFamily, mBus, mIndex))
    {
        KV_ERR("Param binding: \"%s\" has no parameter family %d, bus %d, index %d", name.constData(), mFamily, mBus,
               mIndex);
        return link;
    }
    const int size = kind->mPayloadSize(mFamily);
    if (size != 1 && size != 2)
    {
        KV_ERR("Param binding: \"%s\" family %d is a record of %d bytes, not a value", name.constData(), mFamily, size);
        return link;
    }
    link.mKind = kind;
    link.mRemoteName = name;
    link.mRemoteMethod = kind->mMethod(mFamily, mBus, mIndex);
    return link;
}

void cParamBinding::QueueLink(const sLink& link, bool remove) const
{
    CreateAssignmentsUtility(link.mRemoteName.constData(), link.mRemoteMethod, mLocal->GetName(), link.mLocalMethod,
                             true, remove ? cRemoveLink : 0, remove ? 0 : cSyncNow);
}

void cParamBinding::Relink()
{
    if (mDeferred)
        return;
    sLink wanted = Resolve();
    if (wanted.mKind == mLinked.mKind && wanted.mRemoteName == mLinked.mRemoteName &&
        wanted.mRemoteMethod == mLinked.mRemoteMethod)
        return;
    cSyscallPollLocker lock;
    // Nothing that arrived for the old parameter is shown from now on.
    mCurrentMethod.store(0);
    mArrived.store(-1);
    mHeld = -1;
    if (mLinked.mKind != nullptr)
        QueueLink(mLinked, true);
    if (wanted.mKind != nullptr)
    {
        // A binding that never names a parameter never has an object.
        if (!mLocal)
            mLocal.reset(new cParamBindingObject(NextLocalName().c_str(), this));
        wanted.mLocalMethod = UWORD(PARAMETER_BASE + mGeneration++ % cLocalMethods);
        mPayloadSize.store(wanted.mKind->mPayloadSize(mFamily));
        mCurrentMethod.store(wanted.mLocalMethod);
        QueueLink(wanted, false);
    }
    mLinked = wanted;
}

// ---------------------------------------------------------------- values

void cParamBinding::setValue(int value)
{
    const int size = mLinked.mKind != nullptr ? mPayloadSize.load() : 2;
    if (value < 0 || value > Largest(size))
    {
        KV_ERR("Param binding: value %d refused for \"%s\" family %d bus %d index %d (%d byte(s))", value,
               mObject.toLocal8Bit().constData(), mFamily, mBus, mIndex, size);
        return;
    }
    {
        cSyscallPollLocker lock;
        // What arrived before this value is older than it.
        mArrived.store(-1);
        mHeld = -1;
        if (mLinked.mKind != nullptr)
            mLocal->Send(mLinked.mLocalMethod, size, value);
    }
    Show(value);
}

void cParamBinding::beginGesture()
{
    if (mGesture)
        return;
    mGesture = true;
    emit gestureChanged();
}

void cParamBinding::endGesture()
{
    if (!mGesture)
        return;
    mGesture = false;
    emit gestureChanged();
    const int held = mHeld;
    mHeld = -1;
    if (held >= 0)
        Show(held);
}

void cParamBinding::Arrived(const cKVNetMessage& message)
{
    KV_ASSERT_DISPATCH_CONTEXT();
    if (message.mMethod != mCurrentMethod.load())
        return; // from a link since removed
    cKVNetReader reader(message);
    const int value = mPayloadSize.load() == 1 ? reader.Byte() : reader.Word();
    if (!reader.Complete("Param binding value"))
        return;
    mArrived.store(value);
    if (!mDeliveryPosted.exchange(true))
        cParamBindingDeliveries::Instance().Add(this);
}

void cParamBinding::Deliver()
{
    mDeliveryPosted.store(false);
    const int value = mArrived.exchange(-1);
    if (value < 0)
        return;
    if (mGesture)
        mHeld = value;
    else
        Show(value);
}

void cParamBinding::Show(int value)
{
    if (value == mValue)
        return;
    mValue = value;
    emit valueChanged();
}
