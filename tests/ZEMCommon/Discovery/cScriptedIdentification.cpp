/*
 * Plays a unit's identification object on the router, answering from tables that a test fills.
 * Questions arrive in EntrypointMessage, which logs and counts them and then looks up the reply in
 * mScripts; sync-ups arrive in UpdateNewObject, which sends the payload held in mParameters. Both
 * of these and SendTo share the member mOutMessage, so each sets connection, destination, method
 * and length again before sending. A script has to be in place before its question comes, because
 * a method without one gets no reply.
 */
#include "ZEMCommon/Discovery/cScriptedIdentification.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Protocol/UnitIdentificationProtocol.h"
#include "TestSupport/NetworkSettingsPayload.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <cstring>

cScriptedIdentification::cScriptedIdentification(const char* name, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, false, false)
{
}

cScriptedIdentification::~cScriptedIdentification()
{
    // Done here because mScripts and mParameters are already destroyed when the base destructor
    // runs.
    Unregister();
}

void cScriptedIdentification::EntrypointMessage(cKVNetMessage& message)
{
    // Parameter traffic is left to cNetObject and shows up neither in Asked nor in ReceivedWith.
    // The two reply codes are kept out of that path and recorded like questions.
    if (message.mMethod < NON_PARAMETER_BASE && message.mMethod != M_REPLY_OK && message.mMethod != M_REPLY_FAIL)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Logged and counted before the script is looked up, so that refused and silent questions
    // count as well.
    mReceived.push_back(message);
    ++mAsked[message.mMethod];
    const auto script = mScripts.find(message.mMethod);
    if (script == mScripts.end() || script->second.mReply == eReply::eSilent)
        return;
    mOutMessage.mConnectionId = message.mConnectionId;
    mOutMessage.mDestination = message.mSource;
    if (script->second.mReply == eReply::eRefuse)
    {
        // The zero length drops whatever payload an earlier reply left in the shared message.
        mOutMessage.mMethod = M_REPLY_FAIL;
        mOutMessage.SetLength(0);
    }
    else
    {
        const QByteArray& payload = script->second.mPayload;
        mOutMessage.mMethod = M_REPLY_OK;
        mOutMessage.SetLength(static_cast<UWORD>(payload.size()));
        if (!payload.isEmpty())
            std::memcpy(mOutMessage.Data(), payload.constData(), static_cast<std::size_t>(payload.size()));
    }
    SyscallSendMessage(mOutMessage);
}

void cScriptedIdentification::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    // Without a stored payload the subscriber hears nothing, not even an empty message.
    const auto value = mParameters.find(sourceMethod);
    if (value == mParameters.end())
        return;
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mMethod = destinationMethod;
    mOutMessage.SetLength(static_cast<UWORD>(value->second.size()));
    std::memcpy(mOutMessage.Data(), value->second.constData(), static_cast<std::size_t>(value->second.size()));
    SyscallSendMessage(mOutMessage);
}

void cScriptedIdentification::Answer(UWORD method, const QByteArray& payload)
{
    mScripts[method] = {eReply::eAnswer, payload};
}

void cScriptedIdentification::AnswerText(UWORD method, const char* text)
{
    Answer(method, Text(text));
}

void cScriptedIdentification::Refuse(UWORD method)
{
    mScripts[method] = {eReply::eRefuse, QByteArray()};
}

void cScriptedIdentification::Silence(UWORD method)
{
    mScripts[method] = {eReply::eSilent, QByteArray()};
}

int cScriptedIdentification::Asked(UWORD method) const
{
    const auto it = mAsked.find(method);
    return it == mAsked.end() ? 0 : it->second;
}

void cScriptedIdentification::SetParameter(UWORD method, const QByteArray& payload)
{
    // Stored before the inform goes out, so that a subscriber arriving later syncs up to the same
    // payload.
    mParameters[method] = payload;
    cKVNetMessage inform(static_cast<UWORD>(payload.size()));
    inform.mConnectionId = KVNet::cNoConnection;
    inform.mDestination = KVNet::cNoHandle;
    inform.mSource = GetHandle();
    inform.mMethod = method;
    std::memcpy(inform.Data(), payload.constData(), static_cast<std::size_t>(payload.size()));
    InformOtherObjects(inform);
}

void cScriptedIdentification::SendTo(UWORD handle, UWORD method, const QByteArray& payload)
{
    mOutMessage.mConnectionId = KVNet::cLocalConnection;
    mOutMessage.mDestination = handle;
    mOutMessage.mMethod = method;
    mOutMessage.SetLength(static_cast<UWORD>(payload.size()));
    if (!payload.isEmpty())
        std::memcpy(mOutMessage.Data(), payload.constData(), static_cast<std::size_t>(payload.size()));
    SyscallSendMessage(mOutMessage);
}

std::vector<cKVNetMessage> cScriptedIdentification::ReceivedWith(UWORD method) const
{
    std::vector<cKVNetMessage> result;
    for (const cKVNetMessage& message : mReceived)
        if (message.mMethod == method)
            result.push_back(message);
    return result;
}

QByteArray cScriptedIdentification::NetworkSettingsRecord(bool dhcp, const char* ip, const char* mask,
                                                          const char* gateway)
{
    const std::vector<UBYTE> record = NetworkSettingsPayload(dhcp, ip, mask, gateway);
    return QByteArray(reinterpret_cast<const char*>(record.data()), static_cast<int>(record.size()));
}

void cScriptedIdentification::ScriptCommonAnswers(const char* typeString, UBYTE bootStatus, const char* unitName,
                                                  const char* ip)
{
    using namespace UnitIdentificationProtocol;
    AnswerText(M_GET_BOX_TYPE, typeString);
    Answer(M_GET_BOOT_STATUS, QByteArray(1, static_cast<char>(bootStatus)));
    // Goes out without a terminating zero, 18 bytes in all, whereas AnswerText would send 19.
    Answer(M_GET_VERSION_STRING, QByteArray("V1.5X - Rev. 35214"));
    QByteArray name(unitName);
    // The name is a fixed-width field: "Rack One" is 8 characters and zeros fill the rest up to
    // cUnitNameLength.
    name.append(QByteArray(cUnitNameLength - name.size(), '\0'));
    Answer(M_GET_UNIT_NAME, name);
    Answer(M_GET_NETWORK_SETTINGS, NetworkSettingsRecord(false, ip, "255.255.255.0", "192.168.1.254"));
}

void cScriptedIdentification::ScriptEngineRack(const char* typeString, UBYTE bootStatus)
{
    // Every entry is overwritten, so a test must call Silence, Refuse or its own Answer after
    // this; calling this again lifts them.
    ScriptCommonAnswers(typeString, bootStatus, "Rack One", "192.168.1.70");
    QByteArray dsp("DSP 2.1");
    // Pads the 7 characters of "DSP 2.1" with 6 zeros to 13 bytes.
    dsp.append(QByteArray(13 - dsp.size(), '\0'));
    Answer(263, dsp);

    cKVNetMessage mixer(12);
    // PackKVNetMessage returns the offset just behind the settings, which is where the flag byte
    // goes.
    const UWORD end = sMixerConfigurationSettings::Default().PackKVNetMessage(mixer, 0);
    mixer.SetDataBufferUBYTE(end, 255);
    // Stored without informing anyone: a subscriber gets these payloads when it syncs up.
    StoreParameter(PARAMETER_BASE + 2, QByteArray(reinterpret_cast<const char*>(mixer.Data()), 12));
    StoreParameter(PARAMETER_BASE + 3, QByteArray(64, '\0'));
    StoreParameter(PARAMETER_BASE + 4, QByteArray(1, 1));
}

void cScriptedIdentification::ScriptSurface(const char* typeString, UBYTE bootStatus)
{
    ScriptCommonAnswers(typeString, bootStatus, "Surface One", "192.168.1.71");
    const char* boards[5] = {"PB 1.2", "DAB 3.4", "MFL 5.6", "MFM 7.8", "MFR 9.0"};
    // Methods 263 to 267, one per board; on the engine rack 263 is the DSP version instead.
    for (int i = 0; i < 5; ++i)
        AnswerText(static_cast<UWORD>(263 + i), boards[i]);

    // The length is given because the second byte is zero; without it the text would end after one
    // byte.
    StoreParameter(PARAMETER_BASE + 2, QByteArray("\x01\x00", 2));
    StoreParameter(PARAMETER_BASE + 3, Text("Tarvex-A"));
}
