/*
 * Keeps three tables of channel strip keys for each bank of the surface, assigned, visible and
 * spill, and matches them with the surface's bank switchers over parameter links. Incoming
 * messages pass through EntrypointMessage, which picks the bank from the method number, updates
 * the state and raises signals or calls listeners. Local assignment changes go through
 * PerformStripAssignTasks, which tells listeners at once but only marks the banks for sending;
 * ActionTick later sends each marked bank whole. Code that changes a table holds mAssignmentsLock,
 * and the pending flags are set and cleared under mSendLock.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Banks/cUIBankSwitcherManager.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "Surface/Protocol/BankSwitcherProtocol.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <QMutexLocker>

#include <vector>

namespace
{
namespace UIBankSP = BankSwitcherProtocol;

// Each base starts a run of cUIBankPositions methods, indexed by bank, so a run must end before
// the next base. Layer starts at 8 and layer pressed at 11, which leaves room for three banks.
// With more, the runs would overlap and UIBankOfMethod would claim a neighbour's method.
constexpr UWORD cUIBankStripSettingsBase = PARAMETER_BASE;
constexpr UWORD cUIBankVisibleSettingsBase = PARAMETER_BASE + 5;
constexpr UWORD cUIBankLayerBase = PARAMETER_BASE + 8;
constexpr UWORD cUIBankLayerPressedBase = PARAMETER_BASE + 11;
constexpr UWORD cUIBankLayerDeselectedBase = PARAMETER_BASE + 15;
constexpr UWORD cUIBankSpiltBase = PARAMETER_BASE + 18;
constexpr UWORD cUIBankSpillSettingsBase = PARAMETER_BASE + 21;
constexpr int cUIBankPositions = cSurfaceHardwareDiscoveryBase::cNumberOfBankPositions;

// A bank outside the positions falls back to the method of bank 0 instead of running into the next
// family. In the layer family bank 1 gives PARAMETER_BASE + 9, and an invalid bank gives
// PARAMETER_BASE + 8.
UWORD UIBankMethod(UWORD base, eBank bank)
{
    return UWORD(base + (int(bank) >= 0 && int(bank) < cUIBankPositions ? int(bank) : 0));
}

// The bank of a per-bank method of the family at base, or -1.
int UIBankOfMethod(UWORD method, UWORD base)
{
    return method >= base && method < base + cUIBankPositions ? int(method - base) : -1;
}

bool UIBankSameKey(const sChannelStripKey& a, const sChannelStripKey& b)
{
    return a.mType == b.mType && a.mNumber == b.mNumber;
}
}

cChannelStripAssignments::cChannelStripAssignments(eBank bank, UBYTE numberOfStrips)
    : mBank(bank)
    , mNumberOfStrips(numberOfStrips)
{
    // make_unique value-initialises the array, so every strip starts with a default key. A bank of
    // zero strips gets empty arrays, and InRange then refuses every strip.
    for (auto& layer : mLayers)
        layer = std::make_unique<sChannelStripKey[]>(numberOfStrips);
}

cChannelStripAssignments::~cChannelStripAssignments() = default;

bool cChannelStripAssignments::InRange(UBYTE layer, UBYTE strip) const
{
    if (layer >= cNumberOfLayers)
    {
        KV_ERR("Invalid Layer %d", int(layer));
        return false;
    }
    if (strip >= mNumberOfStrips)
    {
        KV_ERR("Invalid Strip %d", int(strip));
        return false;
    }
    return true;
}

// Returns a reference into the table, and callers change assignments by writing through it.
sChannelStripKey& cChannelStripAssignments::GetChannelStripKey(UBYTE layer, UBYTE strip)
{
    if (!InRange(layer, strip))
    {
        // Reset on every bad call, so that something written through the reference of an earlier
        // bad call is not read back as a key.
        mInvalidKey = sChannelStripKey();
        return mInvalidKey;
    }
    return mLayers[layer][strip];
}

void cChannelStripAssignments::SetChannelStripKey(UBYTE layer, UBYTE strip, const sChannelStripKey& key)
{
    if (InRange(layer, strip))
        mLayers[layer][strip] = key;
}

cUIBankSwitcherManager::cUIBankSwitcherManager(const char* name, const cSurfaceHardwareDiscoveryBase* hardware,
                                               const std::string& surfacePrefix)
    : cNetObject(name, cNumberOfParameters, true, false)
{
    setObjectName(QString::fromUtf8(name));
    // Qt needs these types registered before it can copy them into a queued signal, as happens
    // when sender and receiver live in different threads.
    qRegisterMetaType<eBank>("eBank");
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<sUIStripAssignmentEvent>();
    qRegisterMetaType<tEvents>("QList<cUIBankSwitcherManager::sUIStripAssignmentEvent>");
    if (!hardware)
        KV_TRACE("No surface model: the bank model has no banks");
    else
        mBanks = hardware->GetBankList();
    // The tables and the pending flags are filled in the order of mBanks, and mBankIndex records
    // that position, so one index serves them all. The loop can use hardware without a check
    // because mBanks stays empty when there is none.
    for (std::size_t index = 0; index < mBanks.size(); ++index)
    {
        const eBank bank = mBanks[index];
        const UBYTE strips = hardware->GetNumberOfStripsForBank(bank);
        mAssigned.push_back(std::make_unique<cChannelStripAssignments>(bank, strips));
        mVisible.push_back(std::make_unique<cChannelStripAssignments>(bank, strips));
        mSpill.push_back(std::make_unique<cChannelStripAssignments>(bank, strips));
        mStripSettingsPending.append(false);
        mBankIndex.insert(bank, int(index));
    }
    // The message handler emits this signal in whatever thread delivers the message. With the
    // default connection type the slot then runs in this object's own thread, so mNoSendsOnFaders
    // is written there.
    connect(this, &cUIBankSwitcherManager::NewNoSendsOnFaders, this, &cUIBankSwitcherManager::NewNoSendsOnFadersSlot);
    // Comes last because synced links can bring values in as soon as they are made, and those need
    // the tables and the bank index.
    if (hardware)
        CreateAssignments(*hardware, surfacePrefix);
}

cUIBankSwitcherManager::~cUIBankSwitcherManager()
{
    // Done here while the tables and locks still exist; by the time a base class destructor runs,
    // they are already gone.
    Unregister();
}

void cUIBankSwitcherManager::CreateAssignments(const cSurfaceHardwareDiscoveryBase& hardware,
                                               const std::string& surfacePrefix)
{
    using ParameterLink::AtMethod;
    // A bank switcher's parameter and this model's method of the same bank.
    struct sBankLink
    {
        UIBankSP::eParameter mParameter;
        UWORD (*mOwn)(eBank bank);
        bool mBothWays;
        UBYTE mSync;
    };
    // Rows linked both ways are those this model also sends itself: strip settings from ActionTick
    // and the layer from ChangeBankSwitcherLayerIfNotSpilt. The others only bring the switcher's
    // state in. Layer pressed is not synced, because a press is an event and has no current value
    // to fetch.
    static constexpr sBankLink cBankLinks[] = {
        {UIBankSP::P_STRIP_SETTINGS, &GetBankStripSettingsParameter, true, ParameterLink::cSync},
        {UIBankSP::P_LAYER, &GetBankLayerParameter, true, ParameterLink::cSync},
        {UIBankSP::P_LAYER_PRESSED, &GetBankLayerPressedParameter, false, ParameterLink::cNoSync},
        {UIBankSP::P_LAYER_DESELECTED, &GetBankLayerDeselectedParameter, false, ParameterLink::cSync},
        {UIBankSP::P_SPILT, &GetBankSpiltParameter, false, ParameterLink::cSync},
        {UIBankSP::P_SPILL_STRIP_SETTINGS, &GetBankStripSpillSettingsParameter, false, ParameterLink::cSync},
    };
    const std::string own = GetName();
    std::vector<ParameterLink::sRow> links;
    for (eBank bank : mBanks)
    {
        const char* switcher = hardware.GetBankSwitcherName(bank);
        for (const sBankLink& link : cBankLinks)
            links.push_back({AtMethod(switcher, UIBankSP::Method(link.mParameter)), AtMethod(own, link.mOwn(bank)),
                             link.mBothWays, link.mSync});
    }
    namespace BSMP = BankSwitcherManagerProtocol;
    const std::string manager = UnitObjectName::Join(surfacePrefix, BSMP::cName);
    // Both ways, as links can be changed here through SetBankLayerLinked or on the surface.
    links.push_back({AtMethod(manager, BSMP::Method(BSMP::P_LAYER_LINKS)), AtMethod(own, cLayerLinkMethod), true,
                     ParameterLink::cSync});
    links.push_back({AtMethod(manager, BSMP::Method(BSMP::P_NO_SENDS)), AtMethod(own, cNoSendsOnFadersMethod), false,
                     ParameterLink::cSync});
    for (eBank bank : mBanks)
        links.push_back(
            {AtMethod(hardware.GetBankSwitcherName(bank), UIBankSP::Method(UIBankSP::P_VISIBLE_STRIP_SETTINGS)),
             AtMethod(own, GetBankStripSettingsWithFreezeParameter(bank)), false, ParameterLink::cSync});
    // Not synced, for the same reason as layer pressed: making the link must not look like a press
    // of the home switch.
    links.push_back(
        {AtMethod(UnitObjectName::Join(surfacePrefix, UIBankSP::cHomeSwitchName), UIBankSP::cHomeSwitchMethod),
         AtMethod(own, cHomeMethod), false, ParameterLink::cNoSync});
    ParameterLink::Make(links, ParameterLink::cLink);
}

UWORD cUIBankSwitcherManager::GetBankStripSettingsParameter(eBank bank)
{
    return UIBankMethod(cUIBankStripSettingsBase, bank);
}

UWORD cUIBankSwitcherManager::GetBankStripSettingsWithFreezeParameter(eBank bank)
{
    return UIBankMethod(cUIBankVisibleSettingsBase, bank);
}

UWORD cUIBankSwitcherManager::GetBankLayerParameter(eBank bank)
{
    return UIBankMethod(cUIBankLayerBase, bank);
}

UWORD cUIBankSwitcherManager::GetBankLayerPressedParameter(eBank bank)
{
    return UIBankMethod(cUIBankLayerPressedBase, bank);
}

UWORD cUIBankSwitcherManager::GetBankLayerDeselectedParameter(eBank bank)
{
    return UIBankMethod(cUIBankLayerDeselectedBase, bank);
}

UWORD cUIBankSwitcherManager::GetBankSpiltParameter(eBank bank)
{
    return UIBankMethod(cUIBankSpiltBase, bank);
}

UWORD cUIBankSwitcherManager::GetBankStripSpillSettingsParameter(eBank bank)
{
    return UIBankMethod(cUIBankSpillSettingsBase, bank);
}

// Checks against the bank positions, not against the banks this surface has. That is enough for
// the arrays indexed by bank number, such as mSpilt and mLayerDeselected; the tables need
// GetBankIndexForBank instead.
bool cUIBankSwitcherManager::ValidBank(eBank bank, const char* caller)
{
    if (int(bank) >= 0 && int(bank) < cUIBankPositions)
        return true;
    KV_ERR("Invalid bank %d passed into %s", int(bank), caller);
    return false;
}

// The index is a place in mBanks, not the bank's number. If a surface listed only banks 0 and 2,
// bank 2 would have index 1. Use it for the tables and the pending flags, and check for -1 before
// indexing.
int cUIBankSwitcherManager::GetBankIndexForBank(eBank bank) const
{
    const auto found = mBankIndex.constFind(bank);
    if (found == mBankIndex.constEnd())
    {
        KV_ERR("No Index Bank %d", int(bank));
        return -1;
    }
    return found.value();
}

// Returns 0 without an error for a bank the surface lacks. Callers rely on this: comparing a strip
// with 0 refuses every strip, so one range test covers an unknown bank too.
UBYTE cUIBankSwitcherManager::GetNumberOfStrips(eBank bank) const
{
    const auto found = mBankIndex.constFind(bank);
    return found == mBankIndex.constEnd() ? 0 : mAssigned[std::size_t(found.value())]->GetNumberOfStrips();
}

cChannelStripAssignments* cUIBankSwitcherManager::TableOf(const tTables& tables, eBank bank) const
{
    const int index = GetBankIndexForBank(bank);
    return index < 0 ? nullptr : tables[std::size_t(index)].get();
}

sChannelStripKey cUIBankSwitcherManager::ReadKey(const tTables& tables, eBank bank, UBYTE layer, UBYTE strip,
                                                 const char* caller) const
{
    if (layer >= cNumberOfLayers || strip >= GetNumberOfStrips(bank))
    {
        KV_ERR("Invalid Layer and Strip parameters passed into %s", caller);
        return sChannelStripKey();
    }
    // TableOf cannot return null here, because an unknown bank has zero strips and was refused
    // above.
    return TableOf(tables, bank)->GetChannelStripKey(layer, strip);
}

sChannelStripKey cUIBankSwitcherManager::GetAssignedChannelStripKey(eBank bank, UBYTE layer, UBYTE strip)
{
    return ReadKey(mAssigned, bank, layer, strip, "GetAssignedChannelStripKey");
}

// An unknown bank gives an empty list. An invalid layer still gives one entry per strip, each a
// default key and each with its own error trace.
QList<sChannelStripKey> cUIBankSwitcherManager::ReadKeys(const tTables& tables, eBank bank, UBYTE layer,
                                                         const char* caller) const
{
    QList<sChannelStripKey> keys;
    for (UBYTE strip = 0; strip < GetNumberOfStrips(bank); ++strip)
        keys.append(ReadKey(tables, bank, layer, strip, caller));
    return keys;
}

QList<sChannelStripKey> cUIBankSwitcherManager::GetAssignedChannelStripKeys(eBank bank, UBYTE layer)
{
    return ReadKeys(mAssigned, bank, layer, "GetAssignedChannelStripKey");
}

QList<QList<sChannelStripKey>> cUIBankSwitcherManager::GetAssignedChannelStripKeys(eBank bank)
{
    QList<QList<sChannelStripKey>> layers;
    for (UBYTE layer = 0; layer < cNumberOfLayers; ++layer)
        layers.append(GetAssignedChannelStripKeys(bank, layer));
    return layers;
}

sChannelStripKey cUIBankSwitcherManager::GetVisibleChannelStripKey(eBank bank, UBYTE layer, UBYTE strip)
{
    return ReadKey(mVisible, bank, layer, strip, "GetVisibleChannelStripKey");
}

QList<sChannelStripKey> cUIBankSwitcherManager::GetVisibleChannelStripKeys(eBank bank, UBYTE layer)
{
    return ReadKeys(mVisible, bank, layer, "GetVisibleChannelStripKey");
}

QList<sChannelStripKey> cUIBankSwitcherManager::GetSpillChannelStripKeys(eBank bank, UBYTE layer)
{
    QList<sChannelStripKey> keys;
    // Held for the whole row, so the list cannot mix keys from before and after a spill message.
    QMutexLocker lock(&mAssignmentsLock);
    cChannelStripAssignments* table = TableOf(mSpill, bank);
    if (!table)
        return keys;
    for (UBYTE strip = 0; strip < table->GetNumberOfStrips(); ++strip)
        keys.append(table->GetChannelStripKey(layer, strip));
    return keys;
}

bool cUIBankSwitcherManager::GetBankSpilt(eBank bank)
{
    if (!ValidBank(bank, "GetBankSpilt"))
        return false;
    QMutexLocker lock(&mAssignmentsLock);
    return mSpilt[std::size_t(bank)];
}

bool cUIBankSwitcherManager::GetBankLayerLinked(UBYTE bank) const
{
    if (bank >= cUIBankPositions)
    {
        KV_ERR("Invalid bank %d", int(bank));
        return false;
    }
    return mLayerLink[bank];
}

bool cUIBankSwitcherManager::GetBankLayerDeselected(eBank bank) const
{
    return ValidBank(bank, "GetBankLayerDeselected") && mLayerDeselected[std::size_t(bank)];
}

// Applies the tasks in order and returns the tasks that undo them, ready to be passed back to this
// same method. Invalid tasks are traced and skipped without stopping the rest. The excluded
// listener, usable by a caller that already knows of the change, is not told.
cUIBankSwitcherManager::tEvents cUIBankSwitcherManager::PerformStripAssignTasks(
    const tEvents& tasks, cBankConfigurationChangeListener* excluded)
{
    tEvents applied;
    tEvents undo;
    {
        QMutexLocker assignments(&mAssignmentsLock);
        // One flag per table index, not per bank number, to match mStripSettingsPending.
        QList<bool> changed;
        for (int index = 0; index < int(mBanks.size()); ++index)
            changed.append(false);
        for (const sUIStripAssignmentEvent& task : tasks)
        {
            if (task.mLayer >= cNumberOfLayers || task.mStrip >= GetNumberOfStrips(task.mBank))
            {
                KV_ERR("Invalid Layer and Strip parameters passed into PerformStripAssignTasks");
                continue;
            }
            const int index = GetBankIndexForBank(task.mBank);
            sChannelStripKey& current = mAssigned[std::size_t(index)]->GetChannelStripKey(task.mLayer, task.mStrip);
            // A key that is already in place is neither reported, undone nor sent.
            if (UIBankSameKey(current, task.mKey))
                continue;
            applied.append(task);
            sUIStripAssignmentEvent inverse = task;
            inverse.mKey = current;
            // Prepended so that undo runs backwards. If a strip holds A and the tasks set B and
            // then C, undo becomes "set B, set A" and ends at A; in the original order it would
            // end at B.
            undo.prepend(inverse);
            current = task.mKey;
            changed[index] = true;
        }
        // Takes mSendLock while mAssignmentsLock is held. Code that needs both must take them in
        // this order, or two threads could block each other.
        SignalChangesToNetwork(changed);
    }
    // Called after the lock's scope has ended, so listeners can use this object again from the
    // callback. The list of applied tasks may be empty.
    NotifyListeners(CreateListenerList(excluded), applied);
    return undo;
}

cUIBankSwitcherManager::tEvents cUIBankSwitcherManager::PerformStripAssignTask(
    const sUIStripAssignmentEvent& task, cBankConfigurationChangeListener* excluded)
{
    return PerformStripAssignTasks(tEvents{task}, excluded);
}

void cUIBankSwitcherManager::SignalChangesToNetwork(const QList<bool>& banksChanged)
{
    QMutexLocker send(&mSendLock);
    // A bank marked earlier and not yet sent stays marked: only the tick
    // that sends it clears it.
    for (int index = 0; index < banksChanged.size() && index < mStripSettingsPending.size(); ++index)
        mStripSettingsPending[index] = mStripSettingsPending[index] || banksChanged[index];
    mSendPending = true;
}

// The two locks are taken one after the other, not nested, and the signal follows once both are
// released. The message to the surface waits for the next ActionTick. The signal is raised even if
// the value was already set, unlike in NewLayerLinkMessage.
void cUIBankSwitcherManager::SetBankLayerLinked(UBYTE bank, bool linked)
{
    if (bank >= cUIBankPositions)
    {
        KV_ERR("Invalid bank %d", int(bank));
        return;
    }
    {
        QMutexLocker lock(&mLayerLinkLock);
        mLayerLink[bank] = linked;
    }
    {
        QMutexLocker send(&mSendLock);
        mLayerLinkChanged = true;
        mSendPending = true;
    }
    Q_EMIT LayerLinkChanged(bank, linked);
}

// A second registration is ignored, which is why removing one entry is enough to stop. The
// pointers are not owned, so a listener has to stop listening before it is destroyed.
void cUIBankSwitcherManager::ListenToBankConfigurationChanges(cBankConfigurationChangeListener* listener)
{
    QMutexLocker lock(&mListenerLock);
    if (!mListeners.contains(listener))
        mListeners.append(listener);
}

void cUIBankSwitcherManager::StopListeningToBankConfigurationChanges(cBankConfigurationChangeListener* listener)
{
    QMutexLocker lock(&mListenerLock);
    mListeners.removeOne(listener);
}

// Returns a copy, so that the listeners are called without mListenerLock and may start or stop
// listening from within the callback.
QList<cBankConfigurationChangeListener*> cUIBankSwitcherManager::CreateListenerList(
    cBankConfigurationChangeListener* excluded)
{
    QMutexLocker lock(&mListenerLock);
    QList<cBankConfigurationChangeListener*> listeners = mListeners;
    if (excluded)
        listeners.removeAll(excluded);
    return listeners;
}

void cUIBankSwitcherManager::NotifyListeners(const QList<cBankConfigurationChangeListener*>& listeners,
                                             const tEvents& events)
{
    for (cBankConfigurationChangeListener* listener : listeners)
        listener->BankConfigurationChanged(events);
}

// The bank check must come first, since mSpilt is indexed by the bank. A spilt bank keeps its
// layer. The new layer is not stored here; it only goes out on the method linked to the bank
// switcher.
void cUIBankSwitcherManager::ChangeBankSwitcherLayerIfNotSpilt(eBank bank, UBYTE layer)
{
    if (!ValidBank(bank, "ChangeBankSwitcherLayerIfNotSpilt") || layer >= cNumberOfLayers || mSpilt[std::size_t(bank)])
        return;
    cSyscallPollLocker dispatch;
    InformSubscribersBytes(GetBankLayerParameter(bank), {layer});
}

void cUIBankSwitcherManager::ActionTick()
{
    // The tick does not wait: if another thread is marking changes, it returns, and the flags stay
    // set for a later tick.
    if (!mSendPending || !mSendLock.tryLock())
        return;
    for (int index = 0; index < mStripSettingsPending.size(); ++index)
    {
        if (!mStripSettingsPending[index])
            continue;
        // The whole bank is sent from the table as it stands now, so several changes between two
        // ticks become one message.
        SendStripSettingsMessage(mBanks[std::size_t(index)]);
        mStripSettingsPending[index] = false;
    }
    if (mLayerLinkChanged)
    {
        std::vector<UBYTE> links;
        for (const auto& linked : mLayerLink)
            links.push_back(linked ? 1 : 0);
        // One message carries the links of all bank positions, one byte each in bank order, the
        // layout NewLayerLinkMessage reads.
        InformSubscribersBytes(cLayerLinkMethod, links);
        mLayerLinkChanged = false;
    }
    mSendPending = false;
    // Unlocked by hand because of tryLock, so a return added between the two must unlock as well;
    // otherwise later ticks would send nothing.
    mSendLock.unlock();
}

void cUIBankSwitcherManager::SendStripSettingsMessage(eBank bank)
{
    cChannelStripAssignments* table = TableOf(mAssigned, bank);
    if (!table)
        return;
    std::vector<UBYTE> payload;
    payload.reserve(std::size_t(UIBankSP::cBytesPerStrip * table->GetNumberOfStrips()));
    // The layout that ReadStripSettings expects: all strips of layer 0, then those of the next
    // layer, with type before number for each strip. Change both together.
    for (UBYTE layer = 0; layer < cNumberOfLayers; ++layer)
        for (UBYTE strip = 0; strip < table->GetNumberOfStrips(); ++strip)
        {
            const sChannelStripKey& key = table->GetChannelStripKey(layer, strip);
            payload.push_back(UBYTE(key.mType));
            payload.push_back(key.mNumber);
        }
    InformSubscribersBytes(GetBankStripSettingsParameter(bank), payload);
}

void cUIBankSwitcherManager::EntrypointMessage(cKVNetMessage& message)
{
    // Each per-bank test yields the bank position, or -1 when the method lies outside that
    // family's run. A method that no branch claims goes to the base class.
    const UWORD method = message.mMethod;
    int bank = -1;
    if ((bank = UIBankOfMethod(method, cUIBankStripSettingsBase)) >= 0)
        NewBankChannelStripSettings(eBank(bank), message);
    else if (method == cLayerLinkMethod)
        NewLayerLinkMessage(message);
    else if (method == cNoSendsOnFadersMethod)
        NewNoSendsOnFadersMessage(message);
    else if ((bank = UIBankOfMethod(method, cUIBankVisibleSettingsBase)) >= 0)
        NewBankChannelStripSettingsWithFreeze(eBank(bank), message);
    else if ((bank = UIBankOfMethod(method, cUIBankLayerBase)) >= 0)
        StoreBankLayerChange(eBank(bank), message);
    else if ((bank = UIBankOfMethod(method, cUIBankLayerPressedBase)) >= 0)
    {
        if (!message.Covers(0, 1))
            return;
        QMutexLocker lock(&mAssignmentsLock);
        // The spilt state travels with the press, so a receiver can tell what the press meant at
        // that moment without asking.
        Q_EMIT BankSwitcherLayerPressed(eBank(bank), message.GetDataBufferUBYTE(0), mSpilt[std::size_t(bank)]);
    }
    else if (method == cHomeMethod)
    {
        if (message.Covers(0, 1))
            Q_EMIT HomePressed(message.GetDataBufferUBYTE(0));
    }
    else if ((bank = UIBankOfMethod(method, cUIBankLayerDeselectedBase)) >= 0)
        BankSwitcherLayerDeselected(eBank(bank), message);
    else if ((bank = UIBankOfMethod(method, cUIBankSpiltBase)) >= 0)
        StoreBankSpiltChange(eBank(bank), message);
    else if ((bank = UIBankOfMethod(method, cUIBankSpillSettingsBase)) >= 0)
        NewBankChannelStripSpillSettings(eBank(bank), message);
    else
        cNetObject::EntrypointMessage(message);
}

// The caller must hold mAssignmentsLock. Keys that differ are written to the table and appended to
// changes; a payload of the wrong length changes nothing and returns false. With emptyClears an
// empty payload counts as a default key for every strip, so it clears the bank.
bool cUIBankSwitcherManager::ReadStripSettings(cChannelStripAssignments* table, eBank bank,
                                               const cKVNetMessage& message, bool emptyClears, tEvents& changes)
{
    const int strips = table ? table->GetNumberOfStrips() : 0;
    const bool empty = emptyClears && message.mLength == 0;
    // A payload of any other length would be read past its end or out of
    // its layout.
    if (!table || (!empty && int(message.mLength) != UIBankSP::cBytesPerStrip * strips))
    {
        // For a bank without a table, a payload shorter than one strip's worth raises no length
        // error.
        if (table || message.mLength >= UIBankSP::cBytesPerStrip)
            KV_ERR("Unexpected message length");
        return false;
    }
    for (UBYTE layer = 0; layer < cNumberOfLayers; ++layer)
        for (UBYTE strip = 0; strip < strips; ++strip)
        {
            sChannelStripKey key;
            if (!empty)
            {
                // Two bytes per key, layer by layer. With 8 strips, layer 1 strip 3 lies at 2 * (1
                // * 8 + 3) = 22, its number at 23. The reads stay inside the checked length only
                // while cBytesPerStrip covers two bytes for every layer.
                const int offset = 2 * (layer * strips + strip);
                key = sChannelStripKey(eChannelStripType(message.GetDataBufferUBYTE(offset)),
                                       message.GetDataBufferUBYTE(offset + 1));
            }
            sChannelStripKey& held = table->GetChannelStripKey(layer, strip);
            // Repeated values produce no event, so a sync that brings nothing new stays silent.
            if (UIBankSameKey(held, key))
                continue;
            held = key;
            sUIStripAssignmentEvent change;
            change.mBank = bank;
            change.mLayer = layer;
            change.mStrip = strip;
            change.mKey = key;
            changes.append(change);
        }
    return true;
}

void cUIBankSwitcherManager::NewBankChannelStripSettings(eBank bank, cKVNetMessage& message)
{
    tEvents changes;
    {
        QMutexLocker lock(&mAssignmentsLock);
        ReadStripSettings(TableOf(mAssigned, bank), bank, message, false, changes);
    }
    // The keys came from the surface: nothing to send back.
    if (!changes.isEmpty())
        NotifyListeners(CreateListenerList(nullptr), changes);
    // Reached whether or not a key changed, and also after a refused payload.
    InformOtherObjects(message);
}

void cUIBankSwitcherManager::NewBankChannelStripSettingsWithFreeze(eBank bank, cKVNetMessage& message)
{
    tEvents changes;
    {
        QMutexLocker lock(&mAssignmentsLock);
        ReadStripSettings(TableOf(mVisible, bank), bank, message, false, changes);
    }
    // The signal names neither bank nor keys, so receivers have to read the visible keys again.
    if (!changes.isEmpty())
        Q_EMIT VisibleChannelStripsAssignmentsChanged();
    InformOtherObjects(message);
}

void cUIBankSwitcherManager::NewBankChannelStripSpillSettings(eBank bank, cKVNetMessage& message)
{
    tEvents changes;
    {
        QMutexLocker lock(&mAssignmentsLock);
        // The spill table is the one that accepts an empty payload, which resets its keys to the
        // default.
        ReadStripSettings(TableOf(mSpill, bank), bank, message, true, changes);
    }
    // Raised after the lock is released, because a receiver is likely to call
    // GetSpillChannelStripKeys, which takes the same lock.
    if (!changes.isEmpty())
        Q_EMIT BankSpillConfigurationChanged(bank);
    InformOtherObjects(message);
}

void cUIBankSwitcherManager::NewLayerLinkMessage(cKVNetMessage& message)
{
    QMutexLocker lock(&mLayerLinkLock);
    // Stops at the first bank the payload does not cover. A two-byte message updates banks 0 and 1
    // and leaves any further link as it was.
    for (int bank = 0; bank < cUIBankPositions && message.Covers(bank, 1); ++bank)
    {
        const bool linked = UBYTEToBool(message.GetDataBufferUBYTE(bank));
        if (linked == mLayerLink[std::size_t(bank)])
            continue;
        // No send flag is set here, so a link that came from the surface is not sent back to it by
        // the tick.
        mLayerLink[std::size_t(bank)] = linked;
        Q_EMIT LayerLinkChanged(UBYTE(bank), linked);
    }
}

void cUIBankSwitcherManager::NewNoSendsOnFadersMessage(cKVNetMessage& message)
{
    if (message.Covers(0, 1))
        Q_EMIT NewNoSendsOnFaders(UBYTEToBool(message.GetDataBufferUBYTE(0)));
}

void cUIBankSwitcherManager::NewNoSendsOnFadersSlot(bool NoSendsOnFaders)
{
    // A repeated value raises no signal; NoSendsOnFadersChanged marks a real change.
    if (NoSendsOnFaders == mNoSendsOnFaders)
        return;
    mNoSendsOnFaders = NoSendsOnFaders;
    Q_EMIT NoSendsOnFadersChanged();
}

// Despite the name nothing is kept: the layer is passed on as a signal, and receivers that need it
// later must remember it.
void cUIBankSwitcherManager::StoreBankLayerChange(eBank bank, cKVNetMessage& message)
{
    if (message.Covers(0, 1))
        Q_EMIT BankSwitcherLayerChange(bank, message.GetDataBufferUBYTE(0));
}

void cUIBankSwitcherManager::BankSwitcherLayerDeselected(eBank bank, const cKVNetMessage& message)
{
    if (message.Covers(0, 1))
        mLayerDeselected[std::size_t(bank)] = UBYTEToBool(message.GetDataBufferUBYTE(0));
}

void cUIBankSwitcherManager::StoreBankSpiltChange(eBank bank, cKVNetMessage& message)
{
    if (!message.Covers(0, 1))
        return;
    QMutexLocker lock(&mAssignmentsLock);
    const bool spilt = UBYTEToBool(message.GetDataBufferUBYTE(0));
    // Leaves without a signal if the state is the same, so BankSpiltChanged stands for a real
    // switch between spilt and not spilt.
    if (spilt == mSpilt[std::size_t(bank)])
        return;
    mSpilt[std::size_t(bank)] = spilt;
    Q_EMIT BankSpiltChanged(bank);
}
