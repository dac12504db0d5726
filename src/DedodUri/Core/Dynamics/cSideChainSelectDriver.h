#pragma once

// Hardware side of one side-chain source select: owns the select and writes
// the channel's side-chain stereo self-keyed flag word in the FPGA processor.
// Without a processor nothing is written.

#include "KVNet/Controls/cAudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cFPGAAudioProc;
class cNonVolatileStorageManager;
class cSideChainSelect;
class iMixerConfigurationSource;
class iSideChainMapper;
enum eAudioChannelType : UBYTE;

class cSideChainSelectDriver : public cAudioDriver
{
public:
    static constexpr ULONG cKeyedByOther = 0x10000000;
    static constexpr ULONG cSelfKeyedStereo = 0xF0000000;
    static constexpr ULONG cSelfKeyedMono = 0;

    cSideChainSelectDriver(const char* name, iSideChainMapper* mapper, const iMixerConfigurationSource* configuration,
                           eAudioChannelType ownType, UBYTE ownNumber, bool keysCompressor,
                           cNonVolatileStorageManager& storage, bool forceDefaults, cFPGAAudioProc* processor,
                           UWORD flagAddress);
    ~cSideChainSelectDriver() override;

    void Reset();
    void IdentifyAndRefresh();
    void RefreshSource();
    void SetRecallFilter(bool safe);
    // Writes the self-keyed flag word.
    void SetSource(bool stereo, bool selfKeyed);

    cSideChainSelect* GetSelect() const { return mSelect; }

private:
    cFPGAAudioProc* mProcessor;
    UWORD mFlagAddress;
    cSideChainSelect* mSelect = nullptr;
};
