/*
 * Carries one text between the network object and a Qt property. A text from the network enters
 * EntrypointMessage, is stored under the text mutex and leaves as StringChanged, which sets the
 * driver's value. A value set on the driver goes the other way, through SendStringMessage to the
 * subscribers. Both ways stop at an equal text, which ends the round trip: the SetValue that
 * follows a received text finds it already stored in the object and sends nothing back.
 */
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotStringDriver.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

#include <QMutexLocker>

namespace StringDriverDetail
{
constexpr UWORD cStringParameters = 1;
constexpr UWORD M_STRING_VALUE = PARAMETER_BASE + 0;
} // namespace StringDriverDetail

cStringNetObject::cStringNetObject(const char* name)
    : cNetObject(name, StringDriverDetail::cStringParameters, false, false)
{
}

cStringNetObject::~cStringNetObject()
{
    // Runs while mText, its mutex and this class's overrides still exist; they are gone by the
    // time the base destructor runs.
    Unregister();
}

QString cStringNetObject::GetText() const
{
    QMutexLocker lock(&mTextMutex);
    return mText;
}

bool cStringNetObject::Encode(const QString& text, std::vector<UBYTE>& bytes)
{
    // The limit counts UTF-8 bytes, not characters: "é" takes two, so its payload is three bytes
    // long. On refusal bytes stays as it was.
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > cMaxTextBytes)
        return false;
    bytes.assign(utf8.constBegin(), utf8.constEnd());
    bytes.push_back(0);
    return true;
}

void cStringNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != StringDriverDetail::M_STRING_VALUE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Up to the terminator, or to the end of the payload when there is none.
    cKVNetReader reader(message);
    // Collected before decoding, because one UTF-8 character can span several bytes. An empty
    // payload gives an empty text.
    QByteArray bytes;
    bytes.reserve(reader.Length());
    while (reader.Remaining() > 0)
    {
        const UBYTE byte = reader.Byte();
        if (byte == 0)
            break;
        bytes.append(static_cast<char>(byte));
    }
    const QString text = QString::fromUtf8(bytes);
    {
        QMutexLocker lock(&mTextMutex);
        if (text == mText)
            return;
        mText = text;
    }
    // Emitted after the mutex is released: it is not recursive, and a directly connected slot may
    // call GetText.
    emit StringChanged(text);
}

void cStringNetObject::SendStringMessage(const QString& text)
{
    std::vector<UBYTE> bytes;
    // Encoded before anything is stored, so a refused text leaves mText and the subscribers as
    // they were.
    if (!Encode(text, bytes))
    {
        KV_ERR("Text of %d bytes refused for \"%s\": at most %d fit in one message", text.toUtf8().size(), GetName(),
               cMaxTextBytes);
        return;
    }
    {
        QMutexLocker lock(&mTextMutex);
        if (text == mText)
            return;
        mText = text;
    }
    InformSubscribersBytes(StringDriverDetail::M_STRING_VALUE, bytes);
}

void cStringNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != StringDriverDetail::M_STRING_VALUE)
    {
        KV_ERR("Method undefined at this level");
        return;
    }
    std::vector<UBYTE> bytes;
    Encode(GetText(), bytes); // only texts that fit are ever stored
    SendBytes(connectionId, handle, destinationMethod, bytes);
}

cQtSignalSlotStringDriver::cQtSignalSlotStringDriver(const char* name)
{
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotStringDriver::~cQtSignalSlotStringDriver()
{
    // Keeps the pump thread out of the object while it is deleted.
    cSyscallPollLocker lock;
    delete mObject;
    mObject = nullptr;
}

void cQtSignalSlotStringDriver::setNetObjectName(const QString& name)
{
    if (name.isEmpty())
        return;
    if (mObject)
    {
        KV_ERR("Driver already has a net object (\"%s\", refused \"%s\")", mObject->GetName(),
               name.toLocal8Bit().constData());
        return;
    }
    cSyscallPollLocker lock;
    mObject = new cStringNetObject(name.toLocal8Bit().constData());
    // The signal is raised on the pump thread, so the default connection type queues SetValue to
    // the driver's own thread.
    connect(mObject, &cStringNetObject::StringChanged, this, &cQtSignalSlotStringDriver::SetValue);
}

QString cQtSignalSlotStringDriver::netObjectName() const
{
    return mObject ? QString::fromLocal8Bit(mObject->GetName()) : QString();
}

void cQtSignalSlotStringDriver::SetValue(QString Value)
{
    if (Value == mValue)
        return;
    mValue = Value;
    emit ValueChanged();
    // Without an object the text stays in mValue only; setNetObjectName does not send it later.
    if (mObject)
    {
        cSyscallPollLocker lock;
        mObject->SendStringMessage(Value);
    }
}
