#pragma once

// Stands in for a unit's identification object: answers each question as
// scripted (an answer, a refusal or silence), counts the questions, keeps a
// payload per parameter that it sends on sync-up and informs on change, and
// records what it is sent.

#include "KVNet/Core/cNetObject.h"

#include <QByteArray>

#include <map>
#include <vector>

class cScriptedIdentification : public cNetObject
{
public:
    enum class eReply
    {
        eAnswer,
        eRefuse,
        eSilent,
    };

    cScriptedIdentification(const char* name, UWORD numberOfParameters = 7);
    ~cScriptedIdentification() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void Answer(UWORD method, const QByteArray& payload);
    // A NUL-terminated text.
    void AnswerText(UWORD method, const char* text);
    void Refuse(UWORD method);
    void Silence(UWORD method);
    int Asked(UWORD method) const;

    // The payload sent on sync-up; SetParameter also informs the subscribers.
    void StoreParameter(UWORD method, const QByteArray& payload) { mParameters[method] = payload; }
    void SetParameter(UWORD method, const QByteArray& payload);
    // Sends a message as this object to a handle on the local system.
    void SendTo(UWORD handle, UWORD method, const QByteArray& payload);

    std::vector<cKVNetMessage> ReceivedWith(UWORD method) const;

    // The engine rack's usual answers and parameters.
    void ScriptEngineRack(const char* typeString = "ZEMKorrabDedoduri V1.52 - Rev. 35214", UBYTE bootStatus = 0);
    // A control surface's usual answers and parameters.
    void ScriptSurface(const char* typeString = "BrevixSurface V1.52 - Rev. 35214", UBYTE bootStatus = 0);

    static QByteArray NetworkSettingsRecord(bool dhcp, const char* ip, const char* mask, const char* gateway);
    static QByteArray Text(const char* text) { return QByteArray(text, static_cast<int>(qstrlen(text)) + 1); }

private:
    // The answers to the questions every unit's identification answers.
    void ScriptCommonAnswers(const char* typeString, UBYTE bootStatus, const char* unitName, const char* ip);

    struct sScript
    {
        eReply mReply;
        QByteArray mPayload;
    };
    std::map<UWORD, sScript> mScripts;
    std::map<UWORD, int> mAsked;
    std::map<UWORD, QByteArray> mParameters;
    std::vector<cKVNetMessage> mReceived;
};
