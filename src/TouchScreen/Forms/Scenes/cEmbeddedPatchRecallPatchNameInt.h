#pragma once

// "Embedded Patch Recall Patch Naming Intermediate": fetches the name of the
// target the owner has chosen on the chosen unit, by the unit's kind: scene
// headers of this system's units, patch names of PEX units, patch headers of
// Pallox units, and for a Gorrit stage box the patch names and patch order
// the box's managers publish to this object's two parameters.
//
// Threads: ticks and messages on the message pump; made and deleted under
// the dispatch lock.

#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cSeekObject.h"

#include <array>
#include <bitset>
#include <string>

class cSystemBuilder;
class iEmbeddedPatchRecallOwner;
struct sParameterLinkingCommand;

class cEmbeddedPatchRecallPatchNameInt : public cSeekObject
{
public:
    static constexpr const char* cObjectName = "Embedded Patch Recall Patch Naming Intermediate";
    static constexpr const char* cNoName = "No Name";
    static constexpr int cJorviPatches = 250;
    static constexpr int cPEXNameLength = 14;
    static constexpr int cPalloxNameLength = 8;
    static constexpr UWORD cPEXPatchNameMethod = 259;
    static constexpr UWORD cPalloxPatchMethod = 0x4005;
    static constexpr UWORD cJorviNamesParameter = PARAMETER_BASE;
    static constexpr UWORD cJorviOrderParameter = PARAMETER_BASE + 1;
    // A name answer that has not come after this many ticks of 20 ms counts
    // as a FAIL.
    static constexpr int cReplyTimeoutTicks = 250;

    // builder: where the stage box's links, and their removal, are queued;
    // prefix: the engine's name prefix; unitName: the chosen unit's name.
    cEmbeddedPatchRecallPatchNameInt(iEmbeddedPatchRecallOwner& owner, cSystemBuilder* builder, std::string prefix,
                                     std::string unitName, eBoxType boxType);
    ~cEmbeddedPatchRecallPatchNameInt() override;

    void CreateAssignments(const std::string& unit, UBYTE remove);
    static void CallBackFunction(const sParameterLinkingCommand& link, const char* name, UWORD connectionId,
                                 UWORD handle);
    void FindPatchManager(const std::string& unit);
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    void ActionTick() override;
    void EntrypointMessage(cKVNetMessage& message) override;

    bool ValidateSceneNumber(UWORD number) const;
    static bool ValidateSceneNumber(eBoxType boxType, UWORD number);
    void GetZEMSceneHeader(UWORD number);
    void GetPEXPatchName(UWORD number);
    void GetPatch(UWORD number);
    void ClearCurrentPatch() { mLastRequested = 0xFFFF; }

    eBoxType GetBoxType() const { return mBoxType; }
    bool IsManagerFound() const { return mManagerFound; }
    bool AreJorviNamesComplete() const { return mJorviNamesComplete; }
    bool IsWaiting() const { return mWaitingForPallox || mWaitingForHeader || mWaitingForPEX; }

private:
    void GotZEMSceneHeader(const cKVNetMessage& message);
    void GotPEXPatchName(const cKVNetMessage& message);
    void PatchGotInfo(const cKVNetMessage& message);
    void ExtractPatchHeader(const cKVNetMessage& message);
    void ExtractPatchData(const cKVNetMessage& message);
    void PatchDoesNotExist();
    void StoreAllJorviPatchMetaData(const cKVNetMessage& message);
    void StorePatchOrder(const cKVNetMessage& message);
    void StartWait();

    iEmbeddedPatchRecallOwner& mOwner;
    cSystemBuilder* mBuilder;
    std::string mPrefix;
    std::string mUnitName;
    eBoxType mBoxType;
    UWORD mManagerConnection = 0xFFFF;
    UWORD mManagerHandle = 0xFFFF;
    bool mManagerFound = false;
    bool mJorviNamesComplete = false;
    bool mWaitingForPallox = false;
    bool mWaitingForHeader = false;
    bool mWaitingForPEX = false;
    bool mSeeking = false;
    bool mLinked = false;
    UWORD mLastRequested = 0xFFFF;
    UBYTE mReplyCounter = 0;
    ULONG mBytesReceived = 0;
    ULONG mBytesAnnounced = 0;
    int mWaitTicks = 0;
    // Filled by index; complete once every slot is set.
    std::array<std::string, cJorviPatches> mJorviNames;
    std::bitset<cJorviPatches> mJorviNameSet;
    std::array<UBYTE, cJorviPatches> mPatchOrder = {};
};
