#pragma once

// "Copy Paste Reset Manager": copies a target (a part of a channel, such as
// its gate, its whole processing or its mix assignments) of one channel into
// a copy buffer, pastes the buffer onto another channel, or resets a
// target. It works only through the status methods of the objects that hold
// the target's data (get 11, set 10, reset 12), one object at a time: each
// command of its queue finds its object by name and then asks, sets or
// resets it.
//
// Parameters 0, 1, 2 (in): copy, paste and reset requests [target, channel
// type, channel number], exactly three bytes. Parameter 3 (informed): [task,
// target, channel type, channel number] when a task has run to its end.
// Parameter 4 (informed): [status] when a request was refused.
//
// Every find and every status request ends within cWaitTicks ticks: an
// object that does not answer is traced and skipped like one not found.
// Status replies count only from the connection and handle that the find
// gave.
//
// Threads: message pump, under the dispatch lock.

#include "KVNet/Core/cSeekObject.h"
#include "Surface/Core/CopyPaste/cCopyPasteResetTypes.h"
#include "Surface/Protocol/CopyPasteResetProtocol.h"

#include <array>
#include <memory>
#include <vector>

class cCopyPasteResetHelpers;

class cCopyPasteResetManager : public cSeekObject
{
public:
    static constexpr const char* cObjectName = CopyPasteResetProtocol::cManagerName;
    static constexpr int cNumberOfParameters = CopyPasteResetProtocol::Manager::cNumberOfParameters;
    static constexpr UWORD cCopyMethod = CopyPasteResetProtocol::Method(CopyPasteResetProtocol::Manager::P_COPY);
    static constexpr UWORD cPasteMethod = CopyPasteResetProtocol::Method(CopyPasteResetProtocol::Manager::P_PASTE);
    static constexpr UWORD cResetMethod = CopyPasteResetProtocol::Method(CopyPasteResetProtocol::Manager::P_RESET);
    static constexpr UWORD cCompleteMethod =
        CopyPasteResetProtocol::Method(CopyPasteResetProtocol::Manager::P_COMPLETE);
    static constexpr UWORD cStatusMethod = CopyPasteResetProtocol::Method(CopyPasteResetProtocol::Manager::P_REFUSED);
    static constexpr int cRequestLength = CopyPasteResetProtocol::sRequest::cLength;
    static constexpr int cNameSize = 132;
    // 20 ms ticks a find or a status request may take.
    static constexpr int cWaitTicks = 50;

    enum eCommandType : int
    {
        CMD_GET_STATUS = 0,
        CMD_SET_STATUS = 1,
        CMD_RESET_STATUS = 2,
        CMD_CLEAR_COPY = 3,
        CMD_COPY_STATE = 4,
        CMD_COPY_COMPLETE = 5,
        CMD_PASTE_COMPLETE = 6,
        CMD_RESET_COMPLETE = 7,
    };

    enum eEvent : int
    {
        EVENT_SUCCESS = 0,
        EVENT_FAILURE = 1,
    };

    struct sCopyPasteResetCommand
    {
        std::unique_ptr<sCopyPasteResetCommand> mNext;
        eCommandType mType = CMD_CLEAR_COPY;
        eCopyPasteResetTarget mTarget = CPR_TARGET_NONE;
        eCopyPasteResetDataType mDataType = CPR_DATA_NONE;
        sChannelStripKey mChannel;
        char mName[cNameSize] = {};
    };

    using tDataTypes = std::vector<eCopyPasteResetDataType>;

    // helpers: names the objects and answers the channel questions; channels:
    // the registry that resolves every strip. Neither owned; both needed.
    cCopyPasteResetManager(cCopyPasteResetHelpers& helpers, iCopyPasteResetChannels& channels);
    ~cCopyPasteResetManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;

    void NewInputConfiguration() { ResetStateMachine(); }
    void NewMixerConfiguration() { ResetStateMachine(); }

    static tDataTypes GetDataTypesForTarget(int target, sChannelStripKey key, const cCopyPasteResetHelpers& helpers);
    tDataTypes GetExpandedCopiedDataTypeList(eCopyPasteResetTarget target, sChannelStripKey key) const;
    tDataTypes GetPasteableDataTypes(eCopyPasteResetTarget destinationTarget, sChannelStripKey destinationKey,
                                     eCopyPasteResetTarget copiedTarget, sChannelStripKey copiedKey,
                                     const tDataTypes& copiedTypes) const;
    bool CanPasteTo(eCopyPasteResetTarget destinationTarget, sChannelStripKey destinationKey,
                    eCopyPasteResetTarget copiedTarget, sChannelStripKey copiedKey, const tDataTypes& copiedTypes) const
    {
        return !GetPasteableDataTypes(destinationTarget, destinationKey, copiedTarget, copiedKey, copiedTypes).empty();
    }
    void RemoveUnpermittedDataTypesFromList(tDataTypes& list, eChannelStripType type) const;
    static bool IsCPRChannelCommandAllowed(int target, sChannelStripKey key, int task);
    sChannelStripKey AdjustChannel(sChannelStripKey key) const;

    int GetState() const { return mState; }
    // A stored status: its first byte and the rest; empty when nothing was stored.
    struct sStoredStatus
    {
        bool mHeld = false;
        UBYTE mFirstByte = 0;
        std::vector<UBYTE> mBytes;
    };
    const sStoredStatus& GetCopyBufferEntry(eCopyPasteResetDataType type) const { return mCopyBuffer[type]; }
    eCopyPasteResetTarget GetCopiedTarget() const { return mCopiedTarget; }

private:
    void ResetStateMachine();
    // Reads the three request bytes; false, traced, for any other length or
    // a target outside the table.
    bool GetCPRMessageDetails(const cKVNetMessage& message, eCopyPasteResetTarget& target, sChannelStripKey& key);
    // The refusal and existence checks common to the three tasks; key is
    // adjusted to the first channel of a stereo pair.
    bool CheckRequest(eCopyPasteResetTask task, eCopyPasteResetTarget target, sChannelStripKey& key);
    bool ChannelResolves(sChannelStripKey key) const;
    void Copy(eCopyPasteResetTarget target, sChannelStripKey key);
    void Paste(eCopyPasteResetTarget target, sChannelStripKey key);
    void Reset(eCopyPasteResetTarget target, sChannelStripKey key);

    void AddCommandsForTarget(eCopyPasteResetTarget target, sChannelStripKey key, eCommandType type, bool stereoPair,
                              const tDataTypes& list);
    void AddCommandToList(std::unique_ptr<sCopyPasteResetCommand> command);
    void AddPlainCommand(eCommandType type, eCopyPasteResetTarget target, sChannelStripKey key);
    void StartProcessingCommands();
    void ProcessCommand();
    void ProcessNextCommand();
    void ProcessEvent(eEvent event, const cKVNetMessage* message);
    void StartFind(int state);

    void SendGetStatus();
    void StoreStatus(const cKVNetMessage& reply);
    void SendSetStatus();
    void SendResetStatus();
    void SendStatusCompleteMessage(eCopyPasteResetTask task, eCopyPasteResetTarget target, sChannelStripKey key);
    void SendStatusMessage(eCopyPasteResetStatus status);
    void ClearCopyState();
    void UpdateCopyState();
    void SendToFound(UWORD method, const std::vector<UBYTE>& payload);

    cCopyPasteResetHelpers& mHelpers;
    iCopyPasteResetChannels& mChannels;

    int mState = 0;
    std::unique_ptr<sCopyPasteResetCommand> mHead;
    sCopyPasteResetCommand* mTail = nullptr;
    std::array<sStoredStatus, cNumberOfCopyPasteResetDataTypes> mCopyBuffer;

    eCopyPasteResetTarget mCopiedTarget = CPR_TARGET_NONE;
    sChannelStripKey mCopiedChannel;
    tDataTypes mCopiedDataTypes;
    eCopyPasteResetTarget mCompletedTarget = CPR_TARGET_NONE;
    sChannelStripKey mCompletedChannel;

    UWORD mFoundConnection = KVNet::cNoConnection;
    UWORD mFoundHandle = KVNet::cNoHandle;
    int mWaitTicks = 0;
};
