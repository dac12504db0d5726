#pragma once

// "Copy Paste Reset Switch Interpreter": while the surface's Copy, Paste or
// Reset key is held, a strip's select key asks for that task on the strip's
// channel and its mix key on the channel's mix assignments. The requests go
// to "Copy Paste Reset Manager" on parameters 0 to 2; parameter 24 tells the
// touch screen which task is pending.
//
// Threads: message pump, under the dispatch lock.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/CopyPaste/cCopyPasteResetTypes.h"
#include "Surface/Protocol/CopyPasteResetProtocol.h"

#include <string>
#include <vector>

class cCopyPasteResetSwitchInterpreter : public cNetObject
{
public:
    using tParameter = CopyPasteResetProtocol::SwitchInterpreter::eParameter;
    static constexpr const char* cObjectName = CopyPasteResetProtocol::cSwitchInterpreterName;
    static constexpr int cNumberOfParameters = CopyPasteResetProtocol::SwitchInterpreter::cNumberOfParameters;
    static constexpr UWORD cFirstRequestMethod = CopyPasteResetProtocol::Method(tParameter::P_FIRST_REQUEST);
    static constexpr UWORD cCopyKeyMethod = CopyPasteResetProtocol::Method(tParameter::P_COPY_KEY);
    static constexpr UWORD cPasteKeyMethod = CopyPasteResetProtocol::Method(tParameter::P_PASTE_KEY);
    static constexpr UWORD cResetKeyMethod = CopyPasteResetProtocol::Method(tParameter::P_RESET_KEY);
    static constexpr UWORD cSelectKeyMethod = CopyPasteResetProtocol::Method(tParameter::P_SELECT_KEY);
    static constexpr UWORD cMixKeyMethod = CopyPasteResetProtocol::Method(tParameter::P_MIX_KEY);
    static constexpr UWORD cSelectedChannelMethod = CopyPasteResetProtocol::Method(tParameter::P_SELECTED_CHANNEL);
    static constexpr UWORD cPendingTaskMethod = CopyPasteResetProtocol::Method(tParameter::P_PENDING_TASK);
    static constexpr UWORD cTargetRequestMethod = CopyPasteResetProtocol::Method(tParameter::P_TARGET_REQUEST);

    // bankSwitcherNames: the bank switchers of the surface model, whose
    // select and mix keys it follows.
    explicit cCopyPasteResetSwitchInterpreter(const std::vector<std::string>& bankSwitcherNames);
    ~cCopyPasteResetSwitchInterpreter() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    eCopyPasteResetTask GetPendingTask() const { return mPendingTask; }
    sChannelStripKey GetSelectedChannel() const { return mSelectedChannel; }

private:
    void CreateStaticAssignments(const std::vector<std::string>& bankSwitcherNames);
    void TaskKey(eCopyPasteResetTask task, const cKVNetMessage& message);
    void SendRequest(eCopyPasteResetTarget target, UBYTE type, UBYTE number);

    eCopyPasteResetTask mPendingTask = CPR_TASK_NONE;
    sChannelStripKey mSelectedChannel;
};
