/*
 * Finds the name of the scene or patch number chosen on one unit and hands it to the owner. It
 * works in two ways, picked by box type in the constructor. For eBoxTypeGorritDedodUri it links
 * two parameters of the unit to itself, collects the names and their order, and looks each number
 * up locally. For the other known types it seeks the unit's manager object and sends one request
 * for each new number, with a tick count that gives up on a missing answer. Failed requests hand
 * over cNoName.
 */
#include "TouchScreen/Forms/Scenes/cEmbeddedPatchRecallPatchNameInt.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "TouchScreen/Forms/Scenes/iEmbeddedPatchRecallOwner.h"
#include "ZEMCommon/Scenes/cScene.h"
#include "ZEMCommon/Scenes/cSceneManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <cstring>

namespace EmbeddedPatchRecallPatchNameInt
{
constexpr const char* cPatchManagerName = "Patch Manager";
constexpr const char* cPatchOrderManagerName = "Patch Order Manager";
constexpr const char* cPatchNameDescriptionManagerName = "Patch Name Description Manager";
constexpr UWORD cPatchOrderSource = 0x8000;
constexpr UWORD cPatchNameDescriptionSource = 0x8001;

// An object of the named unit; empty (traced) when the unit name cannot be
// a name prefix: empty, longer than a host name or holding a "/".
std::string OnUnit(const std::string& unit, const char* name)
{
    // The unit name becomes everything before the first slash of the object name, so a slash
    // inside it would move that border.
    if (unit.empty() || unit.size() > size_t(UnitObjectName::cMaximumHostLength) || unit.find('/') != std::string::npos)
    {
        KV_ERR("Embedded recall: unit name \"%s\" cannot name an object", unit.c_str());
        return {};
    }
    // Unit "Stage" gives the prefix "Stage/". Join can itself return an empty string, so callers
    // test the result before using it.
    return UnitObjectName::Join(unit + "/", name);
}
}

cEmbeddedPatchRecallPatchNameInt::cEmbeddedPatchRecallPatchNameInt(iEmbeddedPatchRecallOwner& owner,
                                                                   cSystemBuilder* builder, std::string prefix,
                                                                   std::string unitName, eBoxType boxType)
    : cSeekObject(cObjectName, 2, true, 0)
    , mOwner(owner)
    , mBuilder(builder)
    , mPrefix(std::move(prefix))
    , mUnitName(std::move(unitName))
    , mBoxType(boxType)
{
    if (mBoxType == eBoxTypeGorritDedodUri)
        CreateAssignments(mUnitName, 0);
    else
        FindPatchManager(mUnitName);
}

cEmbeddedPatchRecallPatchNameInt::~cEmbeddedPatchRecallPatchNameInt()
{
    // A replaced stage box's links go with it.
    if (mLinked)
        CreateAssignments(mUnitName, 0xFF);
    // Comes after the links are taken off, since those commands name this object through
    // GetName().
    Unregister();
}

// With remove 0 the two links are made; the destructor passes 0xFF to take the same two off.
void cEmbeddedPatchRecallPatchNameInt::CreateAssignments(const std::string& unit, UBYTE remove)
{
    using namespace EmbeddedPatchRecallPatchNameInt;
    const std::string order = OnUnit(unit, cPatchOrderManagerName);
    const std::string names = OnUnit(unit, cPatchNameDescriptionManagerName);
    // Both names are checked before either link is handed over, so it is both links or none, and
    // mLinked keeps its value on this way out.
    if (order.empty() || names.empty() || !mBuilder)
    {
        KV_ERR("Could not Connect to Unit");
        return;
    }
    auto link = [&](const std::string& source, UWORD sourceMethod, UWORD destinationMethod) {
        sParameterLinkingCommand command =
            CreateLinkingCommand(source.c_str(), sourceMethod, GetName(), destinationMethod, false, remove, 1);
        command.mNotFoundHandler = &cEmbeddedPatchRecallPatchNameInt::CallBackFunction;
        mBuilder->AddLinkCommandToList(command, false);
    };
    link(order, cPatchOrderSource, cJorviOrderParameter);
    link(names, cPatchNameDescriptionSource, cJorviNamesParameter);
    // Records that the commands were handed to the builder, not that the unit was found:
    // CallBackFunction only traces and leaves the flag alone.
    mLinked = remove == 0;
}

void cEmbeddedPatchRecallPatchNameInt::CallBackFunction(const sParameterLinkingCommand&, const char*, UWORD, UWORD)
{
    KV_ERR("Could not Connect to Unit");
}

void cEmbeddedPatchRecallPatchNameInt::FindPatchManager(const std::string& unit)
{
    using namespace EmbeddedPatchRecallPatchNameInt;
    std::string name;
    switch (mBoxType)
    {
    case eBoxTypeLocalUnit:
        // The local unit is reached through the engine's prefix; the unit name plays no part here.
        name = UnitObjectName::Join(mPrefix, SceneManagerProtocol::cName);
        break;
    case eBoxTypePallox:
    case eBoxTypePEX:
        name = OnUnit(unit, cPatchManagerName);
        break;
    case eBoxTypeDedodUri:
        name = OnUnit(unit, SceneManagerProtocol::cName);
        break;
    default:
        KV_ERR("Unknown Box Type");
        return;
    }
    // Set before the search starts, so that its answer is passed on to cSeekObject by
    // EntrypointMessage. An unknown box type returns earlier; with no manager found, the ticks
    // then request nothing.
    mSeeking = true;
    if (!name.empty())
        SeekObject(name.c_str());
}

void cEmbeddedPatchRecallPatchNameInt::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    // mSeeking stays set, so messages keep going to cSeekObject and a later successful answer
    // would still be taken.
    if (handle == 0xFFFF)
    {
        KV_ERR("Failed To Find %s", name);
        return;
    }
    mManagerConnection = connectionId;
    mManagerHandle = handle;
    mManagerFound = true;
    mSeeking = false;
}

// Numbers count from 0, so 499 is the last one accepted in the first group and 249 in the second.
bool cEmbeddedPatchRecallPatchNameInt::ValidateSceneNumber(eBoxType boxType, UWORD number)
{
    switch (boxType)
    {
    case eBoxTypeLocalUnit:
    case eBoxTypeDedodUri:
    case eBoxTypePEX:
        return number < 500;
    case eBoxTypePallox:
    case eBoxTypeGorritDedodUri:
        return number < 250;
    default:
        return false;
    }
}

bool cEmbeddedPatchRecallPatchNameInt::ValidateSceneNumber(UWORD number) const
{
    return ValidateSceneNumber(mBoxType, number);
}

void cEmbeddedPatchRecallPatchNameInt::ActionTick()
{
    // One request at a time. A number chosen during the wait is picked up afterwards, as the owner
    // is asked again on each free tick.
    if (IsWaiting())
    {
        if (++mWaitTicks >= cReplyTimeoutTicks)
        {
            KV_ERR("Embedded recall: no name answer from %s, given up", mUnitName.c_str());
            PatchDoesNotExist();
        }
        return;
    }
    const UWORD n = mOwner.GetAddSceneNumber();
    if (mBoxType == eBoxTypeGorritDedodUri)
    {
        // Waits until each slot has a name. Should the order arrive after the names,
        // StorePatchOrder resets mLastRequested and the lookup runs again with the right order.
        if (!mJorviNamesComplete || n == mLastRequested || n >= cJorviPatches)
            return;
        mLastRequested = n;
        // The order turns the number into a name slot: if mPatchOrder[3] is 17, number 3 shows
        // mJorviNames[17]. An entry outside the table is skipped and the owner's name stays as it
        // was.
        const UBYTE position = mPatchOrder[n];
        if (position < cJorviPatches)
            mOwner.SetAddPatchName(mJorviNames[position]);
        return;
    }
    if (!mManagerFound || n == mLastRequested || !ValidateSceneNumber(n))
        return;
    // Marked before the answer is known, so a number that fails or times out is not requested
    // again on every tick.
    mLastRequested = n;
    switch (mBoxType)
    {
    case eBoxTypeLocalUnit:
    case eBoxTypeDedodUri:
        GetZEMSceneHeader(n);
        break;
    case eBoxTypePallox:
        // This request and the PEX one count from 1, while the owner's number counts from 0:
        // target 0 is asked for as 1.
        GetPatch(UWORD(n + 1));
        break;
    case eBoxTypePEX:
        GetPEXPatchName(UWORD(n + 1));
        break;
    default:
        break;
    }
}

void cEmbeddedPatchRecallPatchNameInt::StartWait()
{
    // Run for each request and again for each part of a Pallox reply, so the timeout there
    // measures the silence between parts and not the whole transfer.
    mWaitTicks = 0;
}

void cEmbeddedPatchRecallPatchNameInt::GetZEMSceneHeader(UWORD number)
{
    // The flag tells EntrypointMessage how to read the OK reply, which itself does not say what it
    // answers.
    mWaitingForHeader = true;
    StartWait();
    SendUWORD(mManagerConnection, mManagerHandle, cSceneManager::HEADER_DOWNLOAD_COMMAND, number);
}

void cEmbeddedPatchRecallPatchNameInt::GetPEXPatchName(UWORD number)
{
    mWaitingForPEX = true;
    StartWait();
    SendUWORD(mManagerConnection, mManagerHandle, cPEXPatchNameMethod, number);
}

void cEmbeddedPatchRecallPatchNameInt::GetPatch(UWORD number)
{
    if (mBoxType != eBoxTypePallox)
    {
        if (mBoxType <= eBoxTypeDedodUri)
            KV_ERR("Box type handled elsewhere");
        else
            KV_ERR("Unknown box type");
        return;
    }
    // One byte is enough: ValidateSceneNumber lets Pallox numbers up to 249 through, so at most
    // 250 is sent.
    SendUBYTE(mManagerConnection, mManagerHandle, cPalloxPatchMethod, UBYTE(number));
    mWaitingForPallox = true;
    // Zero makes PatchGotInfo read the next reply as the header.
    mReplyCounter = 0;
    StartWait();
}

void cEmbeddedPatchRecallPatchNameInt::EntrypointMessage(cKVNetMessage& message)
{
    // Until the manager is found its connection and handle are not known, so no message can be
    // matched to it yet.
    if (mSeeking)
    {
        cSeekObject::EntrypointMessage(message);
        return;
    }
    // Replies count as the manager's only if connection and handle both match; other OK and FAIL
    // messages go to cSeekObject.
    const bool fromManager = message.mConnectionId == mManagerConnection && message.mSource == mManagerHandle;
    switch (message.mMethod)
    {
    case M_REPLY_FAIL:
        if (IsWaiting() && fromManager)
            PatchDoesNotExist();
        else
            cSeekObject::EntrypointMessage(message);
        return;
    case M_REPLY_OK:
        if (!fromManager)
            cSeekObject::EntrypointMessage(message);
        else if (mWaitingForHeader)
            GotZEMSceneHeader(message);
        else if (mWaitingForPEX)
            GotPEXPatchName(message);
        else if (mWaitingForPallox)
            PatchGotInfo(message);
        else
            KV_ERR("Unexpected OK message");
        return;
    // The linked parameters arrive under the destination methods that CreateAssignments gave in
    // its link commands.
    case cJorviNamesParameter:
        StoreAllJorviPatchMetaData(message);
        return;
    case cJorviOrderParameter:
        StorePatchOrder(message);
        return;
    default:
        cSeekObject::EntrypointMessage(message);
        return;
    }
}

void cEmbeddedPatchRecallPatchNameInt::GotZEMSceneHeader(const cKVNetMessage& message)
{
    // Cleared before the checks, so a malformed header ends the wait as well.
    mWaitingForHeader = false;
    cSceneHeader header;
    if (message.mLength != cSceneHeader::cMessageLength || !header.UnpackKVNetMessage(message))
    {
        KV_ERR("Embedded recall: malformed scene header from %s", mUnitName.c_str());
        mOwner.SetAddPatchName(cNoName);
        return;
    }
    mOwner.SetAddPatchName(header.mName);
}

void cEmbeddedPatchRecallPatchNameInt::GotPEXPatchName(const cKVNetMessage& message)
{
    mWaitingForPEX = false;
    cKVNetReader in(message);
    // One byte longer than the field and zeroed, so a name that fills the whole field still ends
    // in a NUL.
    char name[cPEXNameLength + 1] = {};
    in.Bytes(reinterpret_cast<UBYTE*>(name), cPEXNameLength);
    if (!in.Complete("PEX patch name"))
    {
        mOwner.SetAddPatchName(cNoName);
        return;
    }
    mOwner.SetAddPatchName(name);
}

void cEmbeddedPatchRecallPatchNameInt::PatchGotInfo(const cKVNetMessage& message)
{
    if (mReplyCounter == 0)
        ExtractPatchHeader(message);
    else
        ExtractPatchData(message);
    // Stops at 0xFF instead of wrapping: back at 0, the next data part of a long patch would be
    // taken for a header.
    if (mReplyCounter < 0xFF)
        ++mReplyCounter;
}

void cEmbeddedPatchRecallPatchNameInt::ExtractPatchHeader(const cKVNetMessage& message)
{
    mBytesReceived = 0;
    cKVNetReader in(message);
    char name[cPalloxNameLength + 1] = {};
    in.Bytes(reinterpret_cast<UBYTE*>(name), cPalloxNameLength);
    // The number of data bytes still to come. ExtractPatchData counts against it; with 0 the
    // transfer is over at once.
    mBytesAnnounced = in.Word();
    if (!in.Complete("Pallox patch header"))
    {
        PatchDoesNotExist();
        return;
    }
    // The name is handed over right away, but the wait goes on until the data has passed. A
    // request sent sooner would reset mReplyCounter, and a leftover data part would then be read
    // as its header.
    mOwner.SetAddPatchName(name);
    if (mBytesAnnounced == 0)
        mWaitingForPallox = false;
    StartWait();
}

void cEmbeddedPatchRecallPatchNameInt::ExtractPatchData(const cKVNetMessage& message)
{
    // The patch data is only counted, not kept. With 300 bytes announced, parts of 200 and 100
    // bytes end the wait on the second one.
    mBytesReceived += message.mLength;
    StartWait();
    // Complete at or beyond the announced count, so that an overlong reply
    // cannot keep the wait open.
    if (mBytesReceived >= mBytesAnnounced)
        mWaitingForPallox = false;
}

// Shared ending for a refusal, a timeout and a broken Pallox header. All three wait flags are
// cleared, whichever request was open, so a later tick can ask for another number.
void cEmbeddedPatchRecallPatchNameInt::PatchDoesNotExist()
{
    mBytesAnnounced = 0;
    mWaitingForPallox = false;
    mWaitingForHeader = false;
    mWaitingForPEX = false;
    mOwner.SetAddPatchName(cNoName);
}

void cEmbeddedPatchRecallPatchNameInt::StoreAllJorviPatchMetaData(const cKVNetMessage& message)
{
    cKVNetReader in(message);
    // A message carries a run of names: count 3 and first 10 fill slots 10, 11 and 12.
    const int count = in.Byte();
    const int first = in.Byte();
    for (int i = 0; i < count && !in.Failed(); ++i)
    {
        const char* name = in.String();
        // Each entry has a second string, which is read only to get past it to the next name.
        in.String();
        if (in.Failed())
            break;
        // Held in an int because count and first are a byte each and their sum can exceed 255. The
        // test below keeps the index inside the table.
        const int slot = first + i;
        if (slot >= cJorviPatches)
        {
            KV_ERR("Patch names past slot %d refused", cJorviPatches - 1);
            return;
        }
        mJorviNames[size_t(slot)] = name;
        // Kept across messages, so the table can arrive in pieces and in any order; a slot sent
        // twice gets the newer name and counts once.
        mJorviNameSet.set(size_t(slot));
    }
    // Names read before a fault stay stored, but a message that fails here cannot complete the
    // table.
    if (!in.Complete("Patch names"))
        return;
    if (mJorviNameSet.all())
        mJorviNamesComplete = true;
}

void cEmbeddedPatchRecallPatchNameInt::StorePatchOrder(const cKVNetMessage& message)
{
    cKVNetReader in(message);
    // Checked before anything is copied, so a message that is too short leaves the previous order
    // whole; Complete is called just for its trace.
    if (!in.Require(cJorviPatches))
    {
        in.Complete("Patch order");
        return;
    }
    in.Bytes(mPatchOrder.data(), cJorviPatches);
    // A new order names the current target anew.
    mLastRequested = 0xFFFF;
}
