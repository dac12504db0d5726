/*
 * Keeps the local state of one FX unit in step with a manager object found by name: program type
 * and name arrive as network messages, are stored, and go out as Qt signals when they change. The
 * constructor claims two inputs and two outputs, numbered from the unit number. CreateAssignments
 * sets the host and makes the type and name links. Until a host prefix is accepted, callers
 * wanting a CC parameter are directed to the manager itself; afterwards they get an intermediate
 * per slot, made on first request. New subscribers to the short and inserted flags are answered
 * from stored values, and the short flags read false while the program type has expanded I/O.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMCommon/Surface/sLibraryKey.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"

#include <QByteArray>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <vector>

cFXUnit::cFXCCIntermediate::cFXCCIntermediate(const char* name)
    : cContinuousControllerDriver(name, 0, 0, false, true)
    , mName(name)
{
    // Its writes store the value in an atomic and the range in the base's
    // fields, nothing more: the unit's answers may reach it from the reader.
    WritesOnAnyThread();
}

cFXUnit::cFXUnit(UBYTE fxUnitNumber, const char* name, cAudioSendReceivePointManager* manager)
    : QObject(nullptr)
    , cNetObject(name, cNumberOfParameters, false, false)
    , cAudioReceivePointParent(AUDIO_POINT_PARENT_FX_UNIT)
    , cAudioSendPointParent(AUDIO_POINT_PARENT_FX_UNIT)
    , mFXUnitNumber(fxUnitNumber)
    , mProgramName(QString::fromLatin1(cNoProgramName))
    , mAudioSendReceivePointManager(manager)
{
    // UpdateProgramType compares each new type's value with this one and validates the receive
    // points again only when they differ.
    mExpandedIOType = cFXGUIIdentity::GetSFXUnitType(IFX_EMPTY_RACK_PROG).mExpandedIO.mExpandedIOType;
    // Units own consecutive pairs: unit 0 has points 0 and 1, unit 3 has 6 and 7. The same two
    // numbers serve the returns, inputs and outputs.
    const UWORD first = UWORD(2 * fxUnitNumber);
    if (manager)
    {
        mFXReturnLeftReceivePoint = manager->GetReceivePoint(eAudioTargetFXReturnSource, first);
        mFXReturnRightReceivePoint = manager->GetReceivePoint(eAudioTargetFXReturnSource, UWORD(first + 1));
        ClaimChildTarget(eAudioTargetFXUnitInput, first, manager, true);
        ClaimChildTarget(eAudioTargetFXUnitInput, UWORD(first + 1), manager, true);
        ClaimChildSource(eAudioSourceFXUnitOutput, first, manager, true);
        ClaimChildSource(eAudioSourceFXUnitOutput, UWORD(first + 1), manager, true);
        manager->PerformInitialSendPointValidation(this);
    }
    mFXSendIsShort = CheckIfFXSendIsShort();
    mFXReturnIsShort = CheckIfFXReturnIsShort();
    mFXIsInserted = CheckIfFXIsInserted();
    mFXIsDualMonoInsert = CheckIfFXIsDualMonoInsert();
    // Without a manager nothing was claimed above, so each point is tested before use.
    if (cAudioReceivePoint* input1 = GetAudioReceivePoint(0))
    {
        connect(input1, &cAudioReceivePoint::SendPointsParentBasedNameChanged, this,
                &cFXUnit::FirstReceivePointsSendPointsParentBasedNameChanged);
        // The signal reports later changes only, so the present name is read once here.
        mFirstReceivePointName = input1->GetSendPointsParentBasedName();
    }
    if (cAudioReceivePoint* input2 = GetAudioReceivePoint(1))
    {
        connect(input2, &cAudioReceivePoint::SendPointsParentBasedNameChanged, this,
                &cFXUnit::SecondReceivePointsSendPointsParentBasedNameChanged);
        mSecondReceivePointName = input2->GetSendPointsParentBasedName();
    }
    if (cAudioSendPoint* output1 = GetAudioSendPoint(0))
    {
        connect(output1, &cAudioSendPoint::FirstReceivePointsParentBasedNameChanged, this,
                &cFXUnit::FirstSendPointsFirstReceivePointsParentBasedNameChanged);
        mFirstSendPointName = output1->GetReceivePointsParentBasedName();
    }
}

cFXUnit::~cFXUnit()
{
    // The unit itself is unregistered before its intermediates go. They are destroyed under the
    // same lock that CreateCCIntermediate holds while making them.
    Unregister();
    cSyscallPollLocker dispatch;
    for (std::unique_ptr<cFXCCIntermediate>& intermediate : mFXCCIntermediates)
        intermediate.reset();
}

std::string cFXUnit::ManagerName() const
{
    // The number in the name counts from one: unit 0 asks for "FX Manager 01". The result can be
    // empty, and both functions that make links test for that.
    return UnitObjectName::Make(mTargetHostName.c_str(), "FX Manager %02d", int(mFXUnitNumber) + 1);
}

// A null or empty prefix keeps the present host, and so does an invalid one, after an error. In
// either case the links are still made, with the manager name then in force.
void cFXUnit::CreateAssignments(const char* hostPrefix)
{
    using ParameterLink::AtMethod;
    std::vector<ParameterLink::sRow> links;
    if (hostPrefix && hostPrefix[0])
    {
        if (UnitObjectName::IsValidPrefix(hostPrefix))
        {
            mTargetHostName = hostPrefix;
            mHasTargetHost = true;
        }
        else
            KV_ERR("%s: \"%s\" is not a unit's prefix; the FX manager stays \"%s\"", GetName(), hostPrefix,
                   ManagerName().c_str());
    }
    const std::string manager = ManagerName();
    if (manager.empty())
        return;
    links.push_back(
        {AtMethod(manager, cProgramTypeMethod), AtMethod(GetName(), cProgramTypeMethod), false, ParameterLink::cSync});
    links.push_back(
        {AtMethod(manager, cProgramNameMethod), AtMethod(GetName(), cProgramNameMethod), true, ParameterLink::cSync});
    ParameterLink::Make(links, ParameterLink::cLink);
}

void cFXUnit::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case cProgramTypeMethod:
    {
        // The type is read as two bytes, so a shorter payload is refused first.
        if (!RequirePayload(message, 2, GetName()))
            return;
        const UWORD type = message.GetDataBufferUWORD(0);
        // Checked before the cast, because UpdateProgramType looks up a record by this value.
        if (type >= IFX_NUM_PROG_TYPES)
        {
            KV_ERR("%s: program type %u is not valid; the unit keeps its type", GetName(), unsigned(type));
            return;
        }
        UpdateProgramType(eIFXDSPProgType(type));
        return;
    }
    case cProgramNameMethod:
    {
        // One byte longer than the longest name and zeroed, so a name of full length still ends in
        // a zero. The copy stops at the sender's terminator or at the end of the payload,
        // whichever comes first, so the text need not be terminated.
        char name[cProgramNameLength + 1] = {};
        const char* text = reinterpret_cast<const char*>(message.Data());
        const int available = std::min(int(message.mLength), cProgramNameLength);
        if (text && available > 0)
            std::memcpy(name, text, strnlen(text, size_t(available)));
        UpdateProgramName(name);
        return;
    }
    case cReturnShortMethod:
    case cSendShortMethod:
    case cInsertedMethod:
        InformOtherObjects(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cFXUnit::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // Only the two short flags are masked by this; the inserted flag is sent as it is. A short
    // return under expanded type 1 is therefore reported as 0.
    const bool standard = mExpandedIOType.load() == 0;
    switch (sourceMethod)
    {
    case cReturnShortMethod:
        SendUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(mFXReturnIsShort.load() && standard));
        return;
    case cSendShortMethod:
        SendUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(mFXSendIsShort.load() && standard));
        return;
    case cInsertedMethod:
        SendUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(mFXIsInserted.load()));
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }
}

void cFXUnit::PostMessage(UWORD method, bool value)
{
    cSyscallPollLocker dispatch;
    InformSubscribersUBYTE(method, BoolToUBYTE(value));
}

void cFXUnit::UpdateProgramType(eIFXDSPProgType type)
{
    // Store and comparison are one atomic step, so a repeated type ends here without signals. From
    // here on the member holds the new type, which is why the old record is looked up from the
    // returned value.
    const eIFXDSPProgType old = mIFXDSPProgType.exchange(type);
    if (old == type)
        return;
    const eFXUnitType oldUnitType = cFXGUIIdentity::GetSFXUnitType(old).mUnitType;
    const sFXUnitType record = cFXGUIIdentity::GetSFXUnitType(type);
    const UBYTE expanded = record.mExpandedIO.mExpandedIOType;
    if (expanded != mExpandedIOType.load())
    {
        // Stored before the validation, so that a subscriber answered in the meantime gets flags
        // masked by the new type.
        mExpandedIOType = expanded;
        // The raw flags are remembered because what subscribers see also depends on the expanded
        // type. If a flag stays true while the type goes from 0 to 1, its reported value drops
        // from 1 to 0 and must be posted although the flag itself did not change.
        const bool returnShort = mFXReturnIsShort.load();
        const bool sendShort = mFXSendIsShort.load();
        if (mAudioSendReceivePointManager)
            mAudioSendReceivePointManager->PerformInitialReceivePointValidation(this);
        // A flag the validation changed was posted by its own update.
        if (mFXReturnIsShort.load() == returnShort)
            PostMessage(cReturnShortMethod, returnShort && expanded == 0);
        if (mFXSendIsShort.load() == sendShort)
            PostMessage(cSendShortMethod, sendShort && expanded == 0);
        Q_EMIT ExpandedIOTypeChanged(this);
    }
    if (record.mUnitType != oldUnitType)
        Q_EMIT EFXUnitTypeChanged(this);
    // Sent for every change of type, after the two narrower signals. A slot of any of the three
    // that calls GetSFXUnitType already gets the new record.
    Q_EMIT IFXDSPProgTypeChanged(this);
}

void cFXUnit::UpdateProgramName(const char* text)
{
    const QString name = QString::fromLocal8Bit(text ? text : "").trimmed();
    {
        // The lock ends with this block, before the signal: a directly connected slot may call
        // GetProgramName, which takes the same lock.
        QMutexLocker lock(&mProgramNameLock);
        if (name == mProgramName)
            return;
        mProgramName = name;
    }
    Q_EMIT ProgramNameChanged(name);
}

QString cFXUnit::GetProgramName() const
{
    QMutexLocker lock(&mProgramNameLock);
    return mProgramName;
}

void cFXUnit::SendProgramName(const QString& name)
{
    // Whole characters only, so that the name reads back as it was cut.
    QByteArray bytes;
    // The limit counts encoded bytes, not characters, so the name is shortened by one character
    // and encoded again until it fits. Zero characters give zero bytes, so the loop always ends
    // with a fitting result.
    for (int characters = name.size(); characters >= 0; --characters)
    {
        // Cutting here would keep the first half of a surrogate pair without its second half.
        if (characters > 0 && name.at(characters - 1).isHighSurrogate())
            continue;
        bytes = name.left(characters).toLocal8Bit();
        if (bytes.size() <= cProgramNameLength)
            break;
    }
    {
        cSyscallPollLocker dispatch;
        // The message has a fixed length; the bytes after the name are filled with zeros, and at
        // least one zero always follows it.
        cKVNetMessage message(UWORD(cProgramNameLength + 1));
        message.mConnectionId = KVNet::cNoConnection;
        message.mDestination = KVNet::cNoHandle;
        message.mSource = GetHandle();
        message.mMethod = cProgramNameMethod;
        for (int i = 0; i <= cProgramNameLength; ++i)
            message.SetDataBufferUBYTE(i, i < bytes.size() ? UBYTE(bytes.at(i)) : 0);
        InformOtherObjects(message);
    }
    // Stores the shortened bytes rather than the name passed in, so the unit shows what it sent.
    // The dispatch lock is already released when this emits its signal.
    UpdateProgramName(bytes.constData());
}

sFXUnitType cFXUnit::GetSFXUnitType() const
{
    return cFXGUIIdentity::GetSFXUnitType(mIFXDSPProgType.load());
}

void cFXUnit::SetFXCCName(char* destination) const
{
    // The destination must hold cLinkNameSize bytes; a longer name is cut to fit.
    std::snprintf(destination, cLinkNameSize, "%s", ManagerName().c_str());
}

void cFXUnit::GetFXCCNameToLinkTo(char* destination, UWORD ccIndex)
{
    // Cleared first, so a refused index leaves an empty string rather than old contents.
    destination[0] = '\0';
    if (ccIndex >= cNumberOfCCs)
    {
        KV_ERR("%s: CC index %u is not a parameter slot", GetName(), unsigned(ccIndex));
        return;
    }
    if (!mHasTargetHost)
    {
        SetFXCCName(destination);
        return;
    }
    CreateCCIntermediate(ccIndex);
    if (const cFXCCIntermediate* intermediate = mFXCCIntermediates[ccIndex].get())
        std::snprintf(destination, cLinkNameSize, "%s", intermediate->GetObjectName());
}

UWORD cFXUnit::GetFXCCRangeParamToLinkTo(UWORD ccIndex) const
{
    if (ccIndex >= cNumberOfCCs)
        return 0;
    // Must be paired with the name from GetFXCCNameToLinkTo under the same host state. With a host
    // it is the intermediate's single range method; without one it is the manager's own parameter,
    // so slot 5 gives cFirstRangeParameter + 5.
    return mHasTargetHost ? M_CONTINUOUS_CONTROLLER_RANGE : UWORD(cFXProgramDefine::cFirstRangeParameter + ccIndex);
}

UWORD cFXUnit::GetFXCCValueParamToLinkTo(UWORD ccIndex) const
{
    if (ccIndex >= cNumberOfCCs)
        return 0;
    return mHasTargetHost ? M_CONTINUOUS_CONTROLLER_VALUE : UWORD(cFXProgramDefine::cFirstValueParameter + ccIndex);
}

void cFXUnit::CreateCCIntermediate(UWORD ccIndex)
{
    using ParameterLink::AtMethod;
    std::vector<ParameterLink::sRow> links;
    if (ccIndex >= cNumberOfCCs)
    {
        KV_ERR("%s: CC index %u is not a parameter slot", GetName(), unsigned(ccIndex));
        return;
    }
    // A slot's intermediate is made and linked once, so the host must be set before the first
    // request for it.
    if (mFXCCIntermediates[ccIndex])
        return;
    char name[cLinkNameSize];
    // Both numbers count from one: unit 0, slot 4 is named with 1 and 5.
    std::snprintf(name, sizeof name, cIntermediatePattern, int(mFXUnitNumber) + 1, int(ccIndex) + 1);
    {
        cSyscallPollLocker dispatch;
        mFXCCIntermediates[ccIndex] = std::make_unique<cFXCCIntermediate>(name);
    }
    const std::string manager = ManagerName();
    if (manager.empty())
        return;
    // Each intermediate stands for one slot, so the slot number selects the manager's parameter
    // while the method on the intermediate's side is the same for all slots.
    links.push_back({AtMethod(manager, UWORD(cFXProgramDefine::cFirstRangeParameter + ccIndex)),
                     AtMethod(name, M_CONTINUOUS_CONTROLLER_RANGE), false, ParameterLink::cSync});
    links.push_back({AtMethod(manager, UWORD(cFXProgramDefine::cFirstValueParameter + ccIndex)),
                     AtMethod(name, M_CONTINUOUS_CONTROLLER_VALUE), true, ParameterLink::cSync});
    ParameterLink::Make(links, ParameterLink::cLink);
}

const cFXUnit::cFXCCIntermediate* cFXUnit::GetCCIntermediate(UWORD ccIndex) const
{
    // Null for an index out of range and for a slot not yet requested; the unit keeps ownership.
    return ccIndex < cNumberOfCCs ? mFXCCIntermediates[ccIndex].get() : nullptr;
}

sFXUnitType cFXUnit::GetFXUnitTypeFromLibrary(const sLibraryKey& key, const QList<QList<UBYTE>>& data)
{
    if (data.isEmpty())
    {
        KV_ERR("LibraryData missing: %s", key.mName.toLocal8Bit().constData());
        return cFXGUIIdentity::GetSFXUnitType(IFX_EMPTY_RACK_PROG);
    }
    // The program type is the third byte of the first block, so at least three bytes are needed.
    if (data.first().size() <= 2)
    {
        KV_ERR("LibraryData invalid: %s", key.mName.toLocal8Bit().constData());
        return cFXGUIIdentity::GetSFXUnitType(IFX_EMPTY_RACK_PROG);
    }
    return cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType(data.first().at(2)));
}

UBYTE cFXUnit::GetFXClassTypeIndex(const sLibraryKey& key, const QList<QList<UBYTE>>& data)
{
    // Missing or short data yields the class index of the empty rack, through the fallback above.
    return FXUnitTypes::ClassTypeIndex(GetFXUnitTypeFromLibrary(key, data).mClassType);
}
