#pragma once

// The audio object of one input gate ("Gate, Input Channel %02d"): a gate or a
// ducker with threshold, depth, attack, hold, release and enable, kept in
// battery-backed storage with the coefficients derived from the time words,
// applied to the FPGA through the gate's driver, and stored by scenes as a
// status record (version 2; version 1 records, without the type, are read too).

#include "DedodUri/Core/Channels/cBlockAudioObject.h"
#include "DedodUri/Protocol/eGateType.h"
#include "DedodUri/Protocol/GateProtocol.h"

class cGateDriver;
class cKVNetWriter;
class cNonVolatileStorageManager;

class cGate : public cBlockAudioObject
{
public:
    enum eParameter : UWORD
    {
        P_TYPE = ParameterFamily::Base(GateProtocol::eType),           // UBYTE eGateType
        P_THRESHOLD = ParameterFamily::Base(GateProtocol::eThreshold), // gain word
        P_ATTACK = ParameterFamily::Base(GateProtocol::eAttack),       // time word
        P_HOLD = ParameterFamily::Base(GateProtocol::eHold),           // time word
        P_DEPTH = ParameterFamily::Base(GateProtocol::eDepth),         // gain word, positive values attenuate
        P_RELEASE = ParameterFamily::Base(GateProtocol::eRelease),     // time word
        P_ENABLE = ParameterFamily::Base(GateProtocol::eEnable),       // bool byte
    };
    static constexpr UWORD cNumberOfParameters = GateProtocol::cNumberOfParameters;

    static constexpr UWORD cFirstSentinel = 17188;
    static constexpr UWORD cSecondSentinel = 16758;
    static constexpr UBYTE cStatusVersion = 2;
    static constexpr UWORD cStatusLength = 25;
    // Version 1 has no type byte.
    static constexpr UWORD cStatusLengthVersion1 = 24;

    cGate(const char* name, cGateDriver* driver, cNonVolatileStorageManager& storage);
    ~cGate() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // No longer safe, back to the defaults (a gate).
    void Reset();

    SLONG GetType() const { return *mType; }
    SWORD GetThreshold() const { return *mThreshold; }
    SWORD GetDepth() const { return *mDepth; }
    UWORD GetAttackWord() const { return *mAttackWord; }
    ULONG GetAttackCoefficient() const { return *mAttackCoefficient; }
    UWORD GetHoldWord() const { return *mHoldWord; }
    ULONG GetHoldSamples() const { return *mHoldSamples; }
    UWORD GetReleaseWord() const { return *mReleaseWord; }
    ULONG GetReleaseCoefficient() const { return *mReleaseCoefficient; }
    bool GetEnable() const { return *mEnable != 0; }

    // The attack or release coefficient and the hold length of a time word.
    static ULONG TimeCoefficient(UWORD word);
    static ULONG HoldSamples(UWORD word);

protected:
    bool HandleParameter(const cKVNetMessage& message) override;
    void SetStatus(const cKVNetMessage& message) override;
    UWORD StatusLength() const override { return cStatusLength; }
    void WriteStatus(cKVNetWriter& writer) const override;
    void LoadDefaultsOfCurrentType() override;

private:
    void AllocateStorage(cNonVolatileStorageManager& storage);
    // The defaults of a gate.
    void LoadDefaults();
    // The defaults of the stored type, which must be a gate or a ducker.
    void LoadTypeDefaults();
    void InformAllSettings();
    void PushState();
    void Inform(UWORD method);

    // Processor steps, run after a parameter is stored.
    void SendThreshold();
    void SendDepth();
    void SendAttack();
    void SendHold();
    void SendRelease();
    void SendEnable();

    cGateDriver* mDriver;

    UWORD* mSentinel1 = nullptr;
    SLONG* mType = nullptr;
    SWORD* mThreshold = nullptr;
    SWORD* mDepth = nullptr;
    UWORD* mHoldWord = nullptr;
    ULONG* mHoldSamples = nullptr;
    UWORD* mReleaseWord = nullptr;
    ULONG* mReleaseCoefficient = nullptr;
    UWORD* mAttackWord = nullptr;
    ULONG* mAttackCoefficient = nullptr;
    UBYTE* mEnable = nullptr; // the first of its two stored bytes
    UWORD* mSentinel2 = nullptr;

    friend struct sGateParameters;
};
