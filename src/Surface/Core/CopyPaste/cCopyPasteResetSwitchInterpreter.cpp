/*
 * Turns key messages from the surface into copy, paste and reset requests. The constructor links
 * the task keys, each bank's strip keys and the selected channel to this object's methods, and
 * EntrypointMessage sorts what arrives. A task key sets or clears the one pending task, and a
 * strip key or target request is sent on under that task, so the task key has to come first. The
 * pending task outlives a request: one held key can serve several strips in turn.
 */
#include "Surface/Core/CopyPaste/cCopyPasteResetSwitchInterpreter.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"

namespace CopyPasteResetSwitchLinks
{
constexpr const char* cManagerName = CopyPasteResetProtocol::cManagerName;
constexpr const char* cSwitchManagerName = "Surface Switch Manager";
constexpr const char* cBankSwitcherManagerName = BankSwitcherManagerProtocol::cName;
// First of three adjacent keys: CreateStaticAssignments adds 0, 1 and 2, giving PARAMETER_BASE + 2
// for copy, + 3 for paste and + 4 for reset.
constexpr UWORD cSwitchManagerCopyKey = PARAMETER_BASE + 2;
constexpr UWORD cBankSelectKey = PARAMETER_BASE + 0;
constexpr UWORD cBankMixKey = PARAMETER_BASE + 3;
constexpr UWORD cSelectedChannel = BankSwitcherManagerProtocol::Method(BankSwitcherManagerProtocol::P_SELECTED_CHANNEL);
} // namespace CopyPasteResetSwitchLinks

cCopyPasteResetSwitchInterpreter::cCopyPasteResetSwitchInterpreter(const std::vector<std::string>& bankSwitcherNames)
    : cNetObject(cObjectName, cNumberOfParameters, false, false)
{
    CreateStaticAssignments(bankSwitcherNames);
}

cCopyPasteResetSwitchInterpreter::~cCopyPasteResetSwitchInterpreter()
{
    Unregister();
}

void cCopyPasteResetSwitchInterpreter::CreateStaticAssignments(const std::vector<std::string>& bankSwitcherNames)
{
    using namespace CopyPasteResetSwitchLinks;
    // Relies on the task values and the request methods both running copy, paste, reset without
    // gaps; the key loop below needs the same of the key methods.
    for (UWORD request = 0; request < 3; ++request)
        CreateAssignmentsUtility(cObjectName, UWORD(cFirstRequestMethod + request), cManagerName,
                                 CopyPasteResetProtocol::RequestMethod(CPR_TASK_COPY + request), false, 0, 0);
    for (UWORD key = 0; key < 3; ++key)
        CreateAssignmentsUtility(cSwitchManagerName, UWORD(cSwitchManagerCopyKey + key), cObjectName,
                                 UWORD(cCopyKeyMethod + key), false, 0, 0);
    // Every bank lands on the same two methods, so the strip is known only from the type and
    // number in the message. An empty list leaves the strip keys unlinked.
    for (const std::string& bank : bankSwitcherNames)
    {
        CreateAssignmentsUtility(bank.c_str(), cBankSelectKey, cObjectName, cSelectKeyMethod, false, 0, 0);
        CreateAssignmentsUtility(bank.c_str(), cBankMixKey, cObjectName, cMixKeyMethod, false, 0, 0);
    }
    CreateAssignmentsUtility(cBankSwitcherManagerName, cSelectedChannel, cObjectName, cSelectedChannelMethod, false, 0,
                             1);
}

void cCopyPasteResetSwitchInterpreter::TaskKey(eCopyPasteResetTask task, const cKVNetMessage& message)
{
    if (!RequirePayload(message, 1, "Copy paste reset key"))
        return;
    // The first key held wins. With copy pending, both press and release of paste are dropped, and
    // only the release of copy clears the task; a paste key still down then has to be pressed
    // again.
    if (mPendingTask != CPR_TASK_NONE && mPendingTask != task)
        return;
    mPendingTask = UBYTEToBool(message.GetDataBufferUBYTE(0)) ? task : CPR_TASK_NONE;
    InformSubscribersUBYTE(cPendingTaskMethod, UBYTE(mPendingTask));
}

void cCopyPasteResetSwitchInterpreter::SendRequest(eCopyPasteResetTarget target, UBYTE type, UBYTE number)
{
    // Without a pending task the request is dropped silently. The target is not checked here; the
    // manager rejects one outside its table.
    if (mPendingTask < CPR_TASK_COPY || mPendingTask > CPR_TASK_RESET)
        return;
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = CopyPasteResetProtocol::RequestMethod(mPendingTask);
    mOutMessage.SetLength(CopyPasteResetProtocol::sRequest::cLength);
    cKVNetWriter out(mOutMessage);
    CopyPasteResetProtocol::sRequest{UBYTE(target), type, number}.Write(out);
    InformOtherObjects(mOutMessage);
}

void cCopyPasteResetSwitchInterpreter::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case cCopyKeyMethod:
        TaskKey(CPR_TASK_COPY, message);
        return;
    case cPasteKeyMethod:
        TaskKey(CPR_TASK_PASTE, message);
        return;
    case cResetKeyMethod:
        TaskKey(CPR_TASK_RESET, message);
        return;
    case cSelectKeyMethod:
    case cMixKeyMethod:
        if (RequirePayload(message, 2, "Copy paste reset strip key"))
        {
            cKVNetReader in(message);
            // Read into a local first: C++ leaves the order of argument evaluation open, so two
            // reads inside one call could swap type and number.
            const UBYTE type = in.Byte();
            SendRequest(message.mMethod == cSelectKeyMethod ? CPR_TARGET_CHANNEL : CPR_TARGET_MIX_ASSIGNMENTS, type,
                        in.Byte());
        }
        return;
    case cSelectedChannelMethod:
        if (RequirePayload(message, 2, "Selected channel"))
        {
            cKVNetReader in(message);
            const auto type = eChannelStripType(in.Byte());
            mSelectedChannel = sChannelStripKey(type, in.Byte());
        }
        return;
    case cTargetRequestMethod:
        if (RequirePayload(message, 3, "Copy paste reset target request"))
        {
            cKVNetReader in(message);
            const auto target = eCopyPasteResetTarget(in.Byte());
            const UBYTE type = in.Byte();
            SendRequest(target, type, in.Byte());
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}
