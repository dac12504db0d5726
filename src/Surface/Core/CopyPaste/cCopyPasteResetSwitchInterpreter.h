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

#include <string>
#include <vector>

class cCopyPasteResetSwitchInterpreter : public cNetObject
{
public:
    static constexpr const char* cObjectName = "Copy Paste Reset Switch Interpreter";
    static constexpr int cNumberOfParameters = 27;
    static constexpr UWORD cFirstRequestMethod = PARAMETER_BASE + 0;
    static constexpr UWORD cCopyKeyMethod = PARAMETER_BASE + 3;
    static constexpr UWORD cPasteKeyMethod = PARAMETER_BASE + 4;
    static constexpr UWORD cResetKeyMethod = PARAMETER_BASE + 5;
    static constexpr UWORD cSelectKeyMethod = PARAMETER_BASE + 21;
    static constexpr UWORD cMixKeyMethod = PARAMETER_BASE + 22;
    static constexpr UWORD cSelectedChannelMethod = PARAMETER_BASE + 23;
    static constexpr UWORD cPendingTaskMethod = PARAMETER_BASE + 24;
    static constexpr UWORD cTargetRequestMethod = PARAMETER_BASE + 26;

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
