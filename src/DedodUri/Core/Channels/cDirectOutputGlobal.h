#pragma once

// "Global Direct Outputs": the settings every input's direct output shares
// (the tap point and the follow-fader, follow-mute and preamp-gain
// compensation options), kept in battery-backed storage and in scenes
// (status record version 1), and passed on to each of the 128 direct outputs
// through links made at construction.

#include "DedodUri/Core/Channels/cBlockAudioObject.h"
#include "DedodUri/Core/Channels/iAudioCoreChannelParts.h"
#include "DedodUri/Core/Processors/FPGASourcePoints.h"
#include "DedodUri/Protocol/DirectOutputProtocol.h"

class cKVNetWriter;
class cNonVolatileStorageManager;

class cDirectOutputGlobal : public cBlockAudioObject, public iAudioCoreRecallFiltered
{
public:
    enum eParameter : UWORD
    {
        P_TAP_POINT = ParameterFamily::Base(DirectOutputProtocol::Global::eTapPoint), // byte eInputChannelSourcePoint
        P_FOLLOW_FADER = ParameterFamily::Base(DirectOutputProtocol::Global::eFollowFader),  // bool byte
        P_FOLLOW_MUTE = ParameterFamily::Base(DirectOutputProtocol::Global::eFollowMute),    // bool byte
        P_COMPENSATION = ParameterFamily::Base(DirectOutputProtocol::Global::eCompensation), // bool byte
    };
    static constexpr UWORD cNumberOfParameters = DirectOutputProtocol::Global::cNumberOfParameters;
    static constexpr int cNumberOfDirectOutputs = DirectOutputProtocol::cNumberOfDirectOutputs;

    static constexpr UWORD cFirstSentinel = 0x987D;
    static constexpr UWORD cSecondSentinel = 0xAB94;
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr UWORD cStatusLength = 5;

    explicit cDirectOutputGlobal(cNonVolatileStorageManager& storage);
    ~cDirectOutputGlobal() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    // The "other" record's global direct output source safe.
    void SetRecallFilter(bool safe) override { cBlockAudioObject::SetRecallFilter(safe); }

    // Stores the tap point and marks the object changed, telling nobody; true when it changed.
    bool SetGlobalSource(eInputChannelSourcePoint point);

    SLONG GetTapPoint() const { return *mTapPoint; }
    bool GetFollowFader() const { return *mFollowFader != 0; }
    bool GetFollowMute() const { return *mFollowMute != 0; }
    bool GetCompensation() const { return *mCompensation != 0; }

protected:
    bool HandleParameter(const cKVNetMessage& message) override;
    void SetStatus(const cKVNetMessage& message) override;
    UWORD StatusLength() const override { return cStatusLength; }
    void WriteStatus(cKVNetWriter& writer) const override;
    // Not a method of this object: method 12 goes to the framework.
    void LoadDefaultsOfCurrentType() override {}

private:
    void AllocateStorage(cNonVolatileStorageManager& storage);
    // The stored byte of a setting, or null for a method that is not one.
    UBYTE* Flag(UWORD method) const;
    UBYTE Value(UWORD method) const;
    void Inform(UWORD method);
    // Stores a received byte of a setting (a flag as 0 or 1); true when it changed.
    bool Store(UWORD method, UBYTE byte);

    UWORD* mSentinel1 = nullptr;
    SLONG* mTapPoint = nullptr;
    UBYTE* mFollowMute = nullptr;
    UBYTE* mFollowFader = nullptr;
    UBYTE* mCompensation = nullptr;
    UWORD* mSentinel2 = nullptr;
};
