/*
 * Keeps a table of gain words between two guard words in battery-backed storage and offers it over
 * the network, one word at a time or as a whole status record. A single word is stored and then
 * passed on, a new subscriber is sent the current word, and a recalled record replaces the table
 * and reports it all. ParameterWord turns a flat parameter number into side, main and bus.
 */
#include "DedodUri/Core/Mixers/cMainPAFLGains.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

cMainPAFLGains::cMainPAFLGains(cNonVolatileStorageManager& storage)
    : cNetObject(MainPAFLGainsProtocol::cName, cNumberOfParameters, false, false)
{
    // The order of these blocks is the stored layout.
    mFirstGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mGains = static_cast<sMainBusGains*>(storage.AllocateBBSRAM(cNumberOfMains * sizeof(sMainBusGains)));
    mSecondGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mFirstGuard, cFirstSentinel, mSecondGuard, cSecondSentinel, GetName()))
    {
        // Without both guards the words are whatever the storage held, so all 120 go to 0, which
        // is off. The guards are written last, so a clearing cut short is not taken for valid data
        // at the next start.
        for (int parameter = 0; parameter < cNumberOfParameters; ++parameter)
            ParameterWord(parameter) = 0;
        *mFirstGuard = cFirstSentinel;
        *mSecondGuard = cSecondSentinel;
    }
}

cMainPAFLGains::~cMainPAFLGains()
{
    Unregister();
}

UWORD& cMainPAFLGains::ParameterWord(int parameter) const
{
    // Parameters 0 to 59 are the left side and 60 to 119 the right, ten to a main. Parameter 75 is
    // on the right with index 15, so main 1, bus 5. The number is not checked here; callers must
    // keep it in range.
    const bool right = parameter >= cGainsPerSide;
    const int index = right ? parameter - cGainsPerSide : parameter;
    sMainBusGains& main = mGains[index / cNumberOfPAFLBuses];
    return right ? main.mRight[index % cNumberOfPAFLBuses] : main.mLeft[index % cNumberOfPAFLBuses];
}

UWORD cMainPAFLGains::GetMainPAFLLeftGain(UBYTE main, UBYTE bus) const
{
    return IsGain(main, bus) ? mGains[main].mLeft[bus] : 0;
}

UWORD cMainPAFLGains::GetMainPAFLRightGain(UBYTE main, UBYTE bus) const
{
    return IsGain(main, bus) ? mGains[main].mRight[bus] : 0;
}

void cMainPAFLGains::SetMainPAFLLeftGain(UBYTE main, UBYTE bus, UWORD word)
{
    if (!IsGain(main, bus))
    {
        KV_ERR("Main PAFL gain of main %d on PAFL bus %d does not exist", main, bus);
        return;
    }
    mGains[main].mLeft[bus] = word;
}

void cMainPAFLGains::SetMainPAFLRightGain(UBYTE main, UBYTE bus, UWORD word)
{
    if (!IsGain(main, bus))
    {
        KV_ERR("Main PAFL gain of main %d on PAFL bus %d does not exist", main, bus);
        return;
    }
    mGains[main].mRight[bus] = word;
}

void cMainPAFLGains::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        // Nothing here is guarded by a recall filter.
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    default:
        break;
    }
    // One test covers both sides, so the right methods must follow directly on the left ones, at
    // cFirstLeftMethod + 60, to agree with ParameterWord.
    if (message.mMethod >= cFirstLeftMethod && message.mMethod < cFirstLeftMethod + cNumberOfParameters)
        StoreFromMessage(message);
    else
        cNetObject::EntrypointMessage(message);
}

void cMainPAFLGains::StoreFromMessage(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UWORD word = reader.Word();
    // A message too short for a word leaves the stored one alone and is not passed on.
    if (!reader.Complete("Main PAFL gain"))
        return;
    ParameterWord(message.mMethod - cFirstLeftMethod) = word;
    InformOtherObjects(message);
}

void cMainPAFLGains::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < cFirstLeftMethod || sourceMethod >= cFirstLeftMethod + cNumberOfParameters)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendUWORD(connectionId, handle, destinationMethod, ParameterWord(sourceMethod - cFirstLeftMethod));
}

void cMainPAFLGains::GetStatus(const cKVNetMessage& request)
{
    PrepareReply(request, cStatusLength);
    cKVNetWriter writer(mOutMessage);
    writer.Byte(cStatusVersion);
    // The record runs bus by bus, while storage runs main by main, so it cannot be copied as a
    // block. Main 1's left word on bus 0 follows the version byte and main 0's two words, at byte
    // 5. SetStatus must read in the same order.
    for (int bus = 0; bus < cNumberOfPAFLBuses; ++bus)
        for (int main = 0; main < cNumberOfMains; ++main)
        {
            writer.Word(mGains[main].mLeft[bus]);
            writer.Word(mGains[main].mRight[bus]);
        }
    SyscallSendMessage(mOutMessage);
}

bool cMainPAFLGains::SetStatus(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE version = reader.Byte();
    if (!reader.Complete("Main PAFL gains status"))
        return false;
    if (version != cStatusVersion)
    {
        KV_ERR("Version number mismatch");
        return false;
    }
    // The whole record must be there before any word is taken.
    reader.Require(cStatusLength - 1);
    // The version byte is already consumed, so 240 of the 241 bytes must remain.
    if (!reader.Complete("Main PAFL gains status"))
        return false;
    for (int bus = 0; bus < cNumberOfPAFLBuses; ++bus)
        for (int main = 0; main < cNumberOfMains; ++main)
        {
            mGains[main].mLeft[bus] = reader.Word();
            mGains[main].mRight[bus] = reader.Word();
        }
    InformObjectsOfNewSettings();
    return true;
}

void cMainPAFLGains::InformObjectsOfNewSettings()
{
    for (int bus = 0; bus < cNumberOfPAFLBuses; ++bus)
        for (int main = 0; main < cNumberOfMains; ++main)
        {
            // The same numbering as ParameterWord: main 2 on bus 3 is 23 on either side.
            const int index = main * cNumberOfPAFLBuses + bus;
            InformSubscribersUWORD(static_cast<UWORD>(cFirstLeftMethod + index), mGains[main].mLeft[bus]);
            InformSubscribersUWORD(static_cast<UWORD>(cFirstRightMethod + index), mGains[main].mRight[bus]);
        }
}
