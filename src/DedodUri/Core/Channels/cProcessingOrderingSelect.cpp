/*
 * Keeps one stored flag and the hardware in step. Owner calls, messages and status records change
 * it through SetPEQComp, which stores the byte and then has the driver write it; informing other
 * objects is left to the callers. Leaving scene preview is the exception, as it changes storage
 * and informs without a driver write.
 */
#include "DedodUri/Core/Channels/cProcessingOrderingSelect.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Channels/cProcessingOrderingSelectDriver.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"

cProcessingOrderingSelect::cProcessingOrderingSelect(const char* name, cProcessingOrderingSelectDriver* driver,
                                                     cNonVolatileStorageManager& storage)
    : cPlainBlockObject(name, cNumberOfParameters, false, eDefaults)
    , mDriver(driver)
{
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mPEQBeforeCompressor = static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // The stored byte counts only if both sentinels are right. It is then already in storage, but
    // the hardware still has to be given it.
    if (storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName()))
    {
        mDriver->SetPEQComp(GetPEQBeforeCompressor());
    }
    else
    {
        // The sentinels are written last: if this is cut short before both are in place, the next
        // start finds them wrong and loads the defaults again.
        mSafe = false;
        LoadDefaults();
        *mSentinel1 = cFirstSentinel;
        *mSentinel2 = cSecondSentinel;
    }
    // Taken after either branch, so the saved copy matches storage even before the first preview.
    mSavedForPreview = GetPEQBeforeCompressor();
}

cProcessingOrderingSelect::~cProcessingOrderingSelect()
{
    Unregister();
}

void cProcessingOrderingSelect::SetPEQComp(bool peqBeforeCompressor)
{
    *mPEQBeforeCompressor = BoolToUBYTE(peqBeforeCompressor);
    mDriver->SetPEQComp(peqBeforeCompressor);
}

void cProcessingOrderingSelect::LoadDefaults()
{
    SetPEQComp(true);
    InformByte(P_PEQ_BEFORE_COMPRESSOR, *mPEQBeforeCompressor);
}

void cProcessingOrderingSelect::Reset()
{
    mSafe = false;
    LoadDefaults();
}

void cProcessingOrderingSelect::SetOffline(bool offline)
{
    // Calls must come in pairs. With 1 stored, entering saves 1, a previewed change stores 0, and
    // leaving puts 1 back. Entering twice would save the previewed 0 instead.
    if (offline)
    {
        mSavedForPreview = GetPEQBeforeCompressor();
        return;
    }
    *mPEQBeforeCompressor = BoolToUBYTE(mSavedForPreview);
    InformByte(P_PEQ_BEFORE_COMPRESSOR, *mPEQBeforeCompressor);
}

bool cProcessingOrderingSelect::HandleParameter(const cKVNetMessage& message)
{
    if (message.mMethod != P_PEQ_BEFORE_COMPRESSOR)
        return false;
    UBYTE value = 0;
    // An unreadable message leaves the setting alone but still counts as handled, since the
    // parameter is this object's own.
    if (!ReadParameterByte(message, value))
        return true;
    SetPEQComp(UBYTEToBool(value));
    InformOtherObjects(message);
    return true;
}

void cProcessingOrderingSelect::SetStatus(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    // Both bytes are read before Complete is asked, and nothing is applied until the length and
    // the version have passed.
    const UBYTE version = reader.Byte();
    const bool peqBeforeCompressor = UBYTEToBool(reader.Byte());
    if (!reader.Complete(GetName()))
        return;
    if (version != cStatusVersion)
    {
        KV_ERR("Processing Order Select Version Mismatch");
        return;
    }
    // An unchanged setting causes neither a hardware write nor an inform.
    if (peqBeforeCompressor == GetPEQBeforeCompressor())
        return;
    SetPEQComp(peqBeforeCompressor);
    InformByte(P_PEQ_BEFORE_COMPRESSOR, *mPEQBeforeCompressor);
}

void cProcessingOrderingSelect::WriteStatus(cKVNetWriter& writer) const
{
    // Version first, then the flag: SetStatus reads them in this order, and cStatusLength counts
    // these two bytes.
    writer.Byte(cStatusVersion);
    writer.Byte(*mPEQBeforeCompressor);
}

void cProcessingOrderingSelect::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    if (sourceMethod == P_PEQ_BEFORE_COMPRESSOR)
        SendUBYTE(connectionId, handle, destinationMethod, *mPEQBeforeCompressor);
    else
        cPlainBlockObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
