#pragma once

// "Processing Ordering Select, Input Channel %02d": whether an input's
// parametric EQ comes before its compressor, kept in battery-backed storage
// and written by the driver as the channel's compressor-side-chain-post-PEQ
// flag. During scene preview the stored setting is put back when the
// preview ends, so a previewed change does not survive it.

#include "DedodUri/Core/Channels/cPlainBlockObject.h"

class cNonVolatileStorageManager;
class cProcessingOrderingSelectDriver;

class cProcessingOrderingSelect : public cPlainBlockObject
{
public:
    static constexpr UWORD P_PEQ_BEFORE_COMPRESSOR = PARAMETER_BASE + 0; // bool byte
    static constexpr UWORD cNumberOfParameters = 1;
    static constexpr UWORD cFirstSentinel = 0x0124;
    static constexpr UWORD cSecondSentinel = 0x4210;
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr UWORD cStatusLength = 2;

    cProcessingOrderingSelect(const char* name, cProcessingOrderingSelectDriver* driver,
                              cNonVolatileStorageManager& storage);
    ~cProcessingOrderingSelect() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // PEQ before compressor, written and informed.
    void LoadDefaults();
    // No longer safe, back to the default.
    void Reset();
    // Stores and writes, without informing.
    void SetPEQComp(bool peqBeforeCompressor);
    // Entering scene preview keeps the setting; leaving puts it back in
    // storage and informs it (the processor, offline meanwhile, still has it).
    void SetOffline(bool offline);

    bool GetPEQBeforeCompressor() const { return *mPEQBeforeCompressor != 0; }

protected:
    bool HandleParameter(const cKVNetMessage& message) override;
    void SetStatus(const cKVNetMessage& message) override;
    UWORD StatusLength() const override { return cStatusLength; }
    void WriteStatus(cKVNetWriter& writer) const override;
    void LoadSceneDefaults() override { LoadDefaults(); }

private:
    cProcessingOrderingSelectDriver* mDriver;
    UWORD* mSentinel1 = nullptr;
    UBYTE* mPEQBeforeCompressor = nullptr;
    UWORD* mSentinel2 = nullptr;
    // The setting when scene preview began.
    bool mSavedForPreview = true;
};
