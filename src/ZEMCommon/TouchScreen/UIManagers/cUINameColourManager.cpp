/*
 * Keeps the name and backlight colour of each channel strip in step between user interface code
 * and the network, on top of one shared numbering of methods. Local edits and incoming messages
 * both write the per-type tables, note the changed keys, and turn them into listener events that
 * are delivered after the table mutex is released. Local edits also queue their keys, and
 * ActionTick later sends the values those keys hold by then. Names and colours have separate
 * tracking, each with mutexes for table, listeners and outgoing queue; where two are held
 * together, the table's is taken first. The two inputs of a stereo pair read and edit the left
 * input's entry.
 */
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"

#include "DedodUri/Protocol/NameColourProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QThread>

#include <cstring>
#include <vector>

namespace
{
// Every type's methods, in the order of the type table: a manager's types
// (the monitor's wedge and IEM share one) number their names, then their
// colours.
struct sNameColourLayout
{
    // Stays 0 for a type without a row in ChannelTypes::cTypes, which is how the lookups below
    // tell that the type has no names or colours.
    int mCount = 0;
    // The methods of strip number 0; those of strip n are found by adding n to each of the four.
    cUINameColourManager::sMethods mFirst{};
    const char* mSource = nullptr;
};

using tNameColourLayouts = std::array<sNameColourLayout, eChannelStripMIDI + 1>;

// Walks cTypes in runs of neighbouring rows that share a source name. Take a run of two types with
// 4 and 2 strips: names get own offsets 0 to 3 and 4 to 5, colours 6 to 9 and 10 to 11, and the
// next run starts at 12. Rows of one source must stay adjacent, since a split run would be
// numbered as two and give ColourMethod too small a channel total.
tNameColourLayouts MakeNameColourLayouts()
{
    tNameColourLayouts layouts{};
    int own = PARAMETER_BASE;
    const std::size_t rows = sizeof ChannelTypes::cTypes / sizeof ChannelTypes::cTypes[0];
    for (std::size_t first = 0; first < rows;)
    {
        const char* source = ChannelTypes::cTypes[first].mNameColourManager;
        std::size_t end = first;
        // The whole run is counted before any method is worked out, because ColourMethod needs the
        // total of all types in the run, not just that of its own row.
        int channels = 0;
        while (end < rows && std::strcmp(ChannelTypes::cTypes[end].mNameColourManager, source) == 0)
            channels += ChannelTypes::cTypes[end++].mCount;
        for (std::size_t row = first; row < end; ++row)
        {
            const ChannelTypes::sChannelType& type = ChannelTypes::cTypes[row];
            sNameColourLayout& layout = layouts[std::size_t(type.mType)];
            layout.mCount = type.mCount;
            layout.mSource = source;
            layout.mFirst.mOwnName = UWORD(own);
            own += type.mCount;
            layout.mFirst.mRemoteName = NameColourProtocol::NameMethod(type.mFirstNameColourChannel);
            layout.mFirst.mRemoteColour = NameColourProtocol::ColourMethod(channels, type.mFirstNameColourChannel);
        }
        // A second pass is needed because the first own colour method is known only once all names
        // of the run are numbered.
        for (std::size_t row = first; row < end; ++row)
        {
            sNameColourLayout& layout = layouts[std::size_t(ChannelTypes::cTypes[row].mType)];
            layout.mFirst.mOwnColour = UWORD(own);
            own += layout.mCount;
        }
        first = end;
    }
    return layouts;
}

// Built on first use and then shared unchanged, so the static helpers, the base class argument and
// the constructor body all work from the same numbering.
const tNameColourLayouts& NameColourLayouts()
{
    static const tNameColourLayouts layouts = MakeNameColourLayouts();
    return layouts;
}

// Gives null for the none type, for values past MIDI and for types with no strips, so a non-null
// result can be indexed with numbers from 0 to mCount - 1.
const sNameColourLayout* NameColourLayoutOf(eChannelStripType type)
{
    if (type <= eChannelStripNone || type > eChannelStripMIDI)
        return nullptr;
    const sNameColourLayout& layout = NameColourLayouts()[std::size_t(type)];
    return layout.mCount > 0 ? &layout : nullptr;
}

// Each strip takes two own methods, one for its name and one for its colour, so 6 strips make 12
// parameters.
int NameColourParameterCount()
{
    int count = 0;
    for (const sNameColourLayout& layout : NameColourLayouts())
        count += 2 * layout.mCount;
    return count;
}

constexpr char cNoName[] = "NoName";
} // namespace

sUINCMColourTask::sUINCMColourTask(sChannelStripKey key, eLCDBacklightColours colour)
    : mKey(key)
    , mColour(colour)
{
}

// Without a given colour the task carries the default of the strip's type; the strip number plays
// no part in the choice.
sUINCMColourTask::sUINCMColourTask(sChannelStripKey key)
    : mKey(key)
    , mColour(cProjectUIUtility::GetChannelStripDefaultColour(key.mType))
{
}

// The parameter count comes from the static layouts, so it can be handed to the base class before
// any member of this class exists. The tables must be filled before CreateAssignments runs, as it
// reads their counts, methods and sources to build the links.
cUINameColourManager::cUINameColourManager(const char* name, const sUnitAddress& engine, const sUnitAddress& surface)
    : cNetObject(name, UWORD(NameColourParameterCount()), true, false)
    , mEngine(engine)
    , mSurface(surface)
    , mSlots(std::size_t(NameColourParameterCount()))
{
    for (int type = 0; type <= eChannelStripMIDI; ++type)
    {
        const sNameColourLayout* layout = NameColourLayoutOf(eChannelStripType(type));
        if (!layout)
            continue;
        sTable& table = mTables[std::size_t(type)];
        table.mCount = layout->mCount;
        table.mFirst = layout->mFirst;
        table.mSource = layout->mSource;
        // MIDI strips belong to the surface and the other types to the engine. This flag picks the
        // unit both when links are made and when the sender of a message is checked.
        table.mSurface = type == eChannelStripMIDI;
        table.mNames.assign(std::size_t(table.mCount), QString::fromLatin1(cNoName));
        table.mColours.assign(std::size_t(table.mCount), 0);
        table.mNameListeners.resize(std::size_t(table.mCount));
        table.mColourListeners.resize(std::size_t(table.mCount));
        for (int number = 0; number < table.mCount; ++number)
        {
            const sChannelStripKey key{eChannelStripType(type), UBYTE(number)};
            // The reverse of GetMethods: the own method less PARAMETER_BASE is the slot index, so
            // EntrypointMessage gets from a method to its strip and kind without a search.
            mSlots[std::size_t(table.mFirst.mOwnName - PARAMETER_BASE + number)] = {key.mType, key.mNumber, eNames};
            mSlots[std::size_t(table.mFirst.mOwnColour - PARAMETER_BASE + number)] = {key.mType, key.mNumber, eColours};
        }
    }
    // Qt needs the type registered by name before a key can be an argument of a queued signal or
    // slot call.
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    CreateAssignments();
}

cUINameColourManager::~cUINameColourManager()
{
    // Done here while the tables and mutexes still exist; by the time the base destructor runs,
    // the members of this class are already gone.
    Unregister();
}

// Pairs each remote name and colour method with the own method of the same strip, collects the
// pairs of all types, and makes the links in one call. A type whose joined source name is empty
// gets no links.
void cUINameColourManager::CreateAssignments()
{
    using ParameterLink::AtMethod;
    std::vector<ParameterLink::sRow> links;
    for (const ChannelTypes::sChannelType& type : ChannelTypes::cTypes)
    {
        const sTable& table = mTables[std::size_t(type.mType)];
        const sUnitAddress& unit = table.mSurface ? mSurface : mEngine;
        const std::string source = UnitObjectName::Join(unit.mPrefix, table.mSource);
        if (source.empty())
            continue;
        // The monitor names are the engine's own: heard, never sent.
        const bool namesSent = type.mType != eChannelStripMonoWedge && type.mType != eChannelStripStereoIEM;
        for (int number = 0; number < table.mCount; ++number)
        {
            links.push_back({AtMethod(source, UWORD(table.mFirst.mRemoteName + number)),
                             AtMethod(GetName(), UWORD(table.mFirst.mOwnName + number)), namesSent,
                             ParameterLink::cSync});
            links.push_back({AtMethod(source, UWORD(table.mFirst.mRemoteColour + number)),
                             AtMethod(GetName(), UWORD(table.mFirst.mOwnColour + number)), true, ParameterLink::cSync});
        }
    }
    ParameterLink::Make(links, ParameterLink::cLink);
}

// Numbered types show the strip number counted from 1, so key number 0 is named "1". The range
// tests lean on the order of the enum: a type inserted between Input and Main, or between
// MonoMatrix and DCA, becomes numbered too.
sUINCMNameTask cUINameColourManager::CreateDefaultNameTask(sChannelStripKey key)
{
    const bool numbered = (key.mType >= eChannelStripInput && key.mType <= eChannelStripMain) ||
                          (key.mType >= eChannelStripMonoMatrix && key.mType <= eChannelStripDCA) ||
                          key.mType == eChannelStripMIDI;
    return {key, numbered ? QString::number(int(key.mNumber) + 1) : QString::fromLatin1(cNoName)};
}

int cUINameColourManager::GetCount(eChannelStripType type)
{
    const sNameColourLayout* layout = NameColourLayoutOf(type);
    return layout ? layout->mCount : 0;
}

// An unknown type or a number beyond its type gives an empty result, and the message builders take
// an own method of 0 to mean that there is nothing to send.
cUINameColourManager::sMethods cUINameColourManager::GetMethods(sChannelStripKey key)
{
    const sNameColourLayout* layout = NameColourLayoutOf(key.mType);
    if (!layout || key.mNumber >= layout->mCount)
        return {};
    const UWORD n = key.mNumber;
    return {UWORD(layout->mFirst.mOwnName + n), UWORD(layout->mFirst.mOwnColour + n),
            UWORD(layout->mFirst.mRemoteName + n), UWORD(layout->mFirst.mRemoteColour + n)};
}

// ---------------------------------------------------------------------------
// Tables

const cUINameColourManager::sTable* cUINameColourManager::TableOf(sChannelStripKey key, const char* what) const
{
    if (key.mType <= eChannelStripNone || key.mType > eChannelStripMIDI || mTables[std::size_t(key.mType)].mCount == 0)
    {
        KV_ERR("Unhandled channel strip type, %d, %d (%s)", int(key.mType), int(key.mNumber), what);
        return nullptr;
    }
    const sTable& table = mTables[std::size_t(key.mType)];
    if (key.mNumber >= table.mCount)
    {
        KV_ERR("Channel strip number beyond its type, %d, %d (%s)", int(key.mType), int(key.mNumber), what);
        return nullptr;
    }
    return &table;
}

cUINameColourManager::sTable* cUINameColourManager::TableOf(sChannelStripKey key, const char* what)
{
    // The cast only gives back write access that the caller already has, as this overload is
    // chosen for a non-const manager.
    return const_cast<sTable*>(static_cast<const cUINameColourManager*>(this)->TableOf(key, what));
}

namespace
{
// The pairs of this thread's innermost hold; null while none is held.
thread_local const sInputConfigurationSettings* gHeldPairs = nullptr;
} // namespace

// Fixes the stereo pairing for this thread for as long as the object lives, so a series of calls
// sees one consistent configuration. A nested hold copies the pairs of the outer one, because
// InputPairs still finds that one in gHeldPairs at this point.
cUINameColourManager::cInputPairsHold::cInputPairsHold()
    : mPairs(std::make_unique<const sInputConfigurationSettings>(InputPairs()))
    , mFormer(gHeldPairs)
{
    gHeldPairs = mPairs.get();
}

cUINameColourManager::cInputPairsHold::~cInputPairsHold()
{
    // Puts back the outer hold, or null. This works only if holds end in the reverse order of
    // their creation and on the thread that made them.
    gHeldPairs = mFormer;
}

// The readers, edits and message handlers call this before they lock a table, so the configuration
// source is not asked while a table mutex is held.
sInputConfigurationSettings cUINameColourManager::InputPairs()
{
    if (gHeldPairs)
        return *gHeldPairs;
    sInputConfigurationSettings pairs;
    if (!cProjectUIUtility::GetConfigurationSource().GetInputConfiguration(pairs))
        pairs = sInputConfigurationSettings();
    return pairs;
}

// Numbers count from 0, so the left input of a pair is the even one: 4 can be a left input with 5
// as its right, while 5 gives false without asking the pairs.
bool cUINameColourManager::IsStereoLeftInput(sChannelStripKey key, const sInputConfigurationSettings& pairs)
{
    if (key.mType != eChannelStripInput || (key.mNumber & 1) != 0)
        return false;
    return pairs.IsInputStereo(key.mNumber);
}

// Finds the strip whose entry stands for this key. With inputs 4 and 5 paired, key 5 becomes 4;
// unpaired, it stays 5. Even inputs and other types come back unchanged. For an odd number the
// subtraction cannot fall below 0.
sChannelStripKey cUINameColourManager::EntryKey(sChannelStripKey key, const sInputConfigurationSettings& pairs)
{
    if (key.mType != eChannelStripInput || (key.mNumber & 1) == 0)
        return key;
    const sChannelStripKey left(eChannelStripInput, UBYTE(key.mNumber - 1));
    return IsStereoLeftInput(left, pairs) ? left : key;
}

// The caller holds the name table's mutex and passes pairs it fetched beforehand. The none type is
// a normal case with its own text, while an unknown type or number is logged and yields the
// placeholder name.
QString cUINameColourManager::NameOf(sChannelStripKey key, const sInputConfigurationSettings& pairs) const
{
    if (key.mType == eChannelStripNone)
        return QStringLiteral("Unused");
    if (GetCount(key.mType) == 0)
    {
        KV_ERR("Unhandled channel strip type, %d, %d", int(key.mType), int(key.mNumber));
        return QString::fromLatin1(cNoName);
    }
    key = EntryKey(key, pairs);
    const sTable* table = TableOf(key, "name");
    return table ? table->mNames[key.mNumber] : QString::fromLatin1(cNoName);
}

// Follows the same steps as NameOf, under the colour table's mutex; 0 stands for the none type as
// well as for a key that was logged as bad.
UBYTE cUINameColourManager::ColourOf(sChannelStripKey key, const sInputConfigurationSettings& pairs) const
{
    if (key.mType == eChannelStripNone)
        return 0;
    // The colour reader's words, spelt as the logs have always read them.
    if (GetCount(key.mType) == 0)
    {
        KV_ERR("Unhandeled channel strip type, %d, %d", int(key.mType), int(key.mNumber));
        return 0;
    }
    key = EntryKey(key, pairs);
    const sTable* table = TableOf(key, "colour");
    return table ? table->mColours[key.mNumber] : 0;
}

QString cUINameColourManager::GetName(sChannelStripKey key) const
{
    const sInputConfigurationSettings pairs = InputPairs();
    QMutexLocker lock(&mNameTracking.mTable);
    return NameOf(key, pairs);
}

eLCDBacklightColours cUINameColourManager::GetLCDBacklightColour(sChannelStripKey key) const
{
    const sInputConfigurationSettings pairs = InputPairs();
    QMutexLocker lock(&mColourTracking.mTable);
    return eLCDBacklightColours(ColourOf(key, pairs));
}

QColor cUINameColourManager::GetQColor(sChannelStripKey key) const
{
    return cProjectUIUtility::GetQColour(GetLCDBacklightColour(key));
}

// Copies the stored entries as they are, without the stereo mapping. For a paired right input this
// list can therefore differ from GetName(key), which answers with the left's name. A type out of
// range gives an empty list.
QList<QString> cUINameColourManager::GetNames(eChannelStripType type) const
{
    QMutexLocker lock(&mNameTracking.mTable);
    QList<QString> names;
    if (type > eChannelStripNone && type <= eChannelStripMIDI)
        for (const QString& name : mTables[std::size_t(type)].mNames)
            names.append(name);
    return names;
}

// Like GetNames, this returns each strip's own stored colour, even for the right input of a stereo
// pair.
QList<eLCDBacklightColours> cUINameColourManager::GetColours(eChannelStripType type) const
{
    QMutexLocker lock(&mColourTracking.mTable);
    QList<eLCDBacklightColours> colours;
    if (type > eChannelStripNone && type <= eChannelStripMIDI)
        for (UBYTE colour : mTables[std::size_t(type)].mColours)
            colours.append(eLCDBacklightColours(colour));
    return colours;
}

// ---------------------------------------------------------------------------
// Listeners

namespace
{
// Mute groups share the DCA type and use the numbers after the last DCA: with 8 DCAs, number 8
// would be the first mute group. They have no entry here, so the listener calls test for them
// first and log a message of their own instead of the general one from TableOf.
bool IsMuteGroupKey(sChannelStripKey key)
{
    return key.mType == eChannelStripDCA && key.mNumber >= cUINameColourManager::GetCount(eChannelStripDCA);
}

// Null is ignored and a listener is held once per strip, however often it is added. One removeOne
// is therefore enough to end its listening.
template<typename tListener>
void AddListener(QList<tListener*>& listeners, tListener* listener)
{
    if (listener && !listeners.contains(listener))
        listeners.append(listener);
}
} // namespace

// The listener is filed under the exact key, with no mapping from right to left input.
// TakeUIChanges makes up for this by reporting a paired right input along with its left.
void cUINameColourManager::ListenToNameChanges(cNameChangeListener* listener, sChannelStripKey key)
{
    if (IsMuteGroupKey(key))
    {
        KV_ERR("Cannot Listen to name changes for Mute Groups");
        return;
    }
    QMutexLocker lock(&mNameTracking.mListeners);
    if (sTable* table = TableOf(key, "listen to names"))
        AddListener(table->mNameListeners[key.mNumber], listener);
}

void cUINameColourManager::ListenToColourChanged(cColourChangeListener* listener, sChannelStripKey key)
{
    if (IsMuteGroupKey(key))
    {
        KV_ERR("Cannot Listen to colour changes for Mute Groups");
        return;
    }
    QMutexLocker lock(&mColourTracking.mListeners);
    if (sTable* table = TableOf(key, "listen to colours"))
        AddListener(table->mColourListeners[key.mNumber], listener);
}

void cUINameColourManager::StopListeningToNameChanges(cNameChangeListener* listener, sChannelStripKey key)
{
    if (IsMuteGroupKey(key))
    {
        KV_ERR("Cannot stop listening to name changes for Mute Groups");
        return;
    }
    QMutexLocker lock(&mNameTracking.mListeners);
    if (sTable* table = TableOf(key, "stop listening to names"))
        table->mNameListeners[key.mNumber].removeOne(listener);
}

void cUINameColourManager::StopListeningToColourChanged(cColourChangeListener* listener, sChannelStripKey key)
{
    if (IsMuteGroupKey(key))
    {
        KV_ERR("Cannot stop listening to colour changes for Mute Groups");
        return;
    }
    QMutexLocker lock(&mColourTracking.mListeners);
    if (sTable* table = TableOf(key, "stop listening to colours"))
        table->mColourListeners[key.mNumber].removeOne(listener);
}

// Returns a copy, so the caller can go through it and call listeners without holding the mutex,
// and a listener may add or remove itself meanwhile.
QList<cNameChangeListener*> cUINameColourManager::GetNameListeners(sChannelStripKey key) const
{
    QMutexLocker lock(&mNameTracking.mListeners);
    const sTable* table = TableOf(key, "name listeners");
    return table ? table->mNameListeners[key.mNumber] : QList<cNameChangeListener*>();
}

QList<cColourChangeListener*> cUINameColourManager::GetColourListeners(sChannelStripKey key) const
{
    QMutexLocker lock(&mColourTracking.mListeners);
    const sTable* table = TableOf(key, "colour listeners");
    return table ? table->mColourListeners[key.mNumber] : QList<cColourChangeListener*>();
}

// ---------------------------------------------------------------------------
// Edits

void cUINameColourManager::SetName(sChannelStripKey key, const QString& name)
{
    // A single edit is a batch of one and so gets the same locking, queueing and delivery as a
    // list of tasks.
    PerformNameTasks({sUINCMNameTask{key, name}});
}

void cUINameColourManager::ResetName(sChannelStripKey key)
{
    PerformNameTasks({CreateDefaultNameTask(key)});
}

void cUINameColourManager::SetColour(sChannelStripKey key, eLCDBacklightColours colour)
{
    PerformColourTasks({sUINCMColourTask(key, colour)});
}

void cUINameColourManager::PerformNameTask(const sUINCMNameTask& task)
{
    PerformNameTasks({task});
}

void cUINameColourManager::PerformColourTask(const sUINCMColourTask& task)
{
    PerformColourTasks({task});
}

// Applies the whole batch under one lock, so readers on other threads see all of it or none. Both
// tracking flags must be on before the first task, or Changed would record nothing. Events are
// built inside the lock, while table and change list agree, and delivered outside it, as listeners
// may well read names back through GetName.
void cUINameColourManager::PerformNameTasks(const QList<sUINCMNameTask>& tasks)
{
    const sInputConfigurationSettings pairs = InputPairs();
    QList<sNameChangeEvent> events;
    {
        QMutexLocker lock(&mNameTracking.mTable);
        mNameTracking.mForUI = mNameTracking.mForNetwork = true;
        for (const sUINCMNameTask& task : tasks)
            ActionNameTask(task, pairs);
        SignalChangesToNetwork(mNameTracking);
        events = CreateNameChangeEvents(pairs);
    }
    ProcessNameChangeEvents(events);
}

void cUINameColourManager::PerformColourTasks(const QList<sUINCMColourTask>& tasks)
{
    const sInputConfigurationSettings pairs = InputPairs();
    QList<sColourChangeEvent> events;
    {
        QMutexLocker lock(&mColourTracking.mTable);
        mColourTracking.mForUI = mColourTracking.mForNetwork = true;
        for (const sUINCMColourTask& task : tasks)
            ActionColourTask(task, pairs);
        SignalChangesToNetwork(mColourTracking);
        events = CreateColourChangeEvents(pairs);
    }
    ProcessColourChangeEvents(events);
}

// Returns true only if the table changed. An equal name records no change, so it causes neither an
// event nor a network message. An edit to the right input of a pair lands on the left's entry, and
// only the left key is recorded.
bool cUINameColourManager::ActionNameTask(const sUINCMNameTask& task, const sInputConfigurationSettings& pairs)
{
    // The monitor names are set by the engine only.
    if (task.mKey.mType == eChannelStripMonoWedge || task.mKey.mType == eChannelStripStereoIEM)
        return false;
    const sChannelStripKey key = EntryKey(task.mKey, pairs);
    sTable* table = TableOf(key, "name task");
    if (!table || table->mNames[key.mNumber] == task.mName)
        return false;
    table->mNames[key.mNumber] = task.mName;
    Changed(mNameTracking, key);
    return true;
}

bool cUINameColourManager::ActionColourTask(const sUINCMColourTask& task, const sInputConfigurationSettings& pairs)
{
    const sChannelStripKey key = EntryKey(task.mKey, pairs);
    sTable* table = TableOf(key, "colour task");
    if (!table || table->mColours[key.mNumber] == UBYTE(task.mColour))
        return false;
    table->mColours[key.mNumber] = UBYTE(task.mColour);
    Changed(mColourTracking, key);
    return true;
}

// Each key is listed once however often it changes in a batch. Two tasks naming the same strip "A"
// and then "B" give each of its listeners one event, with "B", because the name is read when the
// events are made.
void cUINameColourManager::Changed(sTracking& tracking, sChannelStripKey key)
{
    if (tracking.mForUI && !tracking.mUIChanges.contains(key))
        tracking.mUIChanges.append(key);
    if (tracking.mForNetwork && !tracking.mNetworkChanges.contains(key))
        tracking.mNetworkChanges.append(key);
}

// Moves the keys, not their values, to the outgoing queue. Called with the table's mutex held.
// Turning mForNetwork off here also keeps names and colours that arrive later from the network
// from being queued for sending again.
void cUINameColourManager::SignalChangesToNetwork(sTracking& tracking)
{
    QMutexLocker lock(&tracking.mOutgoing);
    tracking.mQueue.append(tracking.mNetworkChanges);
    tracking.mNetworkChanges.clear();
    tracking.mForNetwork = false;
    tracking.mPending = true;
}

// Called with the table's mutex held; takes the listeners' mutex.
QList<sChannelStripKey> cUINameColourManager::TakeUIChanges(sTracking& tracking, const char* notTracking,
                                                            const sInputConfigurationSettings& pairs)
{
    if (!tracking.mForUI)
        KV_ERR("%s", notTracking);
    QList<sChannelStripKey> keys;
    // The list can grow while it is emptied. With inputs 4 and 5 paired, a change to 4 alone
    // appends 5 and the result is 4, 5. If 5 was already waiting or taken, the two contains checks
    // keep it from being reported twice.
    while (!tracking.mUIChanges.isEmpty())
    {
        const sChannelStripKey key = tracking.mUIChanges.takeFirst();
        if (IsStereoLeftInput(key, pairs))
        {
            const sChannelStripKey right(eChannelStripInput, UBYTE(key.mNumber + 1));
            if (!tracking.mUIChanges.contains(right) && !keys.contains(right))
                tracking.mUIChanges.append(right);
        }
        keys.append(key);
    }
    tracking.mForUI = false;
    return keys;
}

// Needs the table's mutex held by the caller and takes the listeners' mutex inside it. Each event
// carries a copy of the name as it is now, resolved through the stereo pairs, so a right input's
// listeners get the left's name under the right's key.
QList<sNameChangeEvent> cUINameColourManager::CreateNameChangeEvents(const sInputConfigurationSettings& pairs)
{
    QMutexLocker lock(&mNameTracking.mListeners);
    QList<sNameChangeEvent> events;
    for (sChannelStripKey key : TakeUIChanges(mNameTracking, "Not tracking name changes", pairs))
        if (const sTable* table = TableOf(key, "name events"))
            for (cNameChangeListener* listener : table->mNameListeners[key.mNumber])
                events.append({listener, key, NameOf(key, pairs)});
    return events;
}

QList<sColourChangeEvent> cUINameColourManager::CreateColourChangeEvents(const sInputConfigurationSettings& pairs)
{
    QMutexLocker lock(&mColourTracking.mListeners);
    QList<sColourChangeEvent> events;
    for (sChannelStripKey key : TakeUIChanges(mColourTracking, "Not tracking colour changes", pairs))
        if (const sTable* table = TableOf(key, "colour events"))
            for (cColourChangeListener* listener : table->mColourListeners[key.mNumber])
                events.append({listener, key, eLCDBacklightColours(ColourOf(key, pairs))});
    return events;
}

// Listeners live on the GUI thread: a change made elsewhere reaches them in
// one queued call, where each is called only while it still listens.
void cUINameColourManager::ProcessNameChangeEvents(const QList<sNameChangeEvent>& events)
{
    if (events.isEmpty())
        return;
    if (QThread::currentThread() == thread())
        DeliverNameChangeEvents(events);
    else
        QMetaObject::invokeMethod(
            this, [this, events] { DeliverNameChangeEvents(events); }, Qt::QueuedConnection);
}

void cUINameColourManager::ProcessColourChangeEvents(const QList<sColourChangeEvent>& events)
{
    if (events.isEmpty())
        return;
    if (QThread::currentThread() == thread())
        DeliverColourChangeEvents(events);
    else
        QMetaObject::invokeMethod(
            this, [this, events] { DeliverColourChangeEvents(events); }, Qt::QueuedConnection);
}

// The listener list is fetched again for every event, since an earlier callback, or a change made
// while the call was queued, may have removed a listener. The stored pointer is used only if it is
// still listed, so a listener has to stop listening before it is destroyed.
void cUINameColourManager::DeliverNameChangeEvents(const QList<sNameChangeEvent>& events)
{
    for (const sNameChangeEvent& event : events)
        if (GetNameListeners(event.mKey).contains(event.mListener))
            event.mListener->NameChanged(event.mKey, event.mName);
}

void cUINameColourManager::DeliverColourChangeEvents(const QList<sColourChangeEvent>& events)
{
    for (const sColourChangeEvent& event : events)
        if (GetColourListeners(event.mKey).contains(event.mListener))
            event.mListener->ColourChanged(event.mKey, event.mColour);
}

// ---------------------------------------------------------------------------
// Network

void cUINameColourManager::SetUnitConnection(bool surface, UWORD connectionId)
{
    (surface ? mSurface : mEngine).SetConnection(connectionId);
}

// Methods outside the own range, including those below PARAMETER_BASE, which give a negative slot,
// go to the base class. The rest are matched to a strip, and dropped if the unit that owns the
// strip's type does not accept the connection they came from.
void cUINameColourManager::EntrypointMessage(cKVNetMessage& message)
{
    const int slot = int(message.mMethod) - PARAMETER_BASE;
    if (slot < 0 || slot >= int(mSlots.size()))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const sSlot& target = mSlots[std::size_t(slot)];
    const sChannelStripKey key(target.mType, target.mNumber);
    sUnitAddress& unit = mTables[std::size_t(key.mType)].mSurface ? mSurface : mEngine;
    if (!unit.Sends(message.mConnectionId, "Name or colour", int(message.mMethod), "unit"))
        return;
    if (target.mKind == eNames)
        NewName(message, key);
    else
        NewColour(message, key);
}

void cUINameColourManager::NewName(const cKVNetMessage& message, sChannelStripKey key)
{
    // At most the wire's 8 bytes, up to a NUL.
    const int available = qMin(int(message.mLength), cWireNameLength);
    // The name ends at the first NUL or at the end of the data, whichever comes first: "Vox"
    // padded with zeros gives 3, eight letters without a NUL give 8, and an empty message gives an
    // empty name.
    int length = 0;
    while (length < available && message.Data()[length] != 0)
        ++length;
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(message.Data()), length);
    const sInputConfigurationSettings pairs = InputPairs();
    QList<sNameChangeEvent> events;
    {
        QMutexLocker lock(&mNameTracking.mTable);
        sTable& table = mTables[std::size_t(key.mType)];
        // The name is stored under the key it came for, even for a paired right input, unlike a
        // local edit. While the pair lasts, GetName still answers with the left's entry. Only the
        // UI flag is set, so the change is not queued for the network.
        if (table.mNames[key.mNumber] != name)
        {
            mNameTracking.mForUI = true;
            table.mNames[key.mNumber] = name;
            Changed(mNameTracking, key);
            events = CreateNameChangeEvents(pairs);
        }
    }
    ProcessNameChangeEvents(events);
    // The message is passed on whether or not the name differed from the stored one.
    InformOtherObjects(message);
}

void cUINameColourManager::NewColour(const cKVNetMessage& message, sChannelStripKey key)
{
    // A message without the one colour byte ends here: the table stays as it is and the message is
    // not passed on.
    if (!RequirePayload(message, 1, "colour"))
        return;
    const UBYTE colour = message.GetDataBufferUBYTE(0);
    const sInputConfigurationSettings pairs = InputPairs();
    QList<sColourChangeEvent> events;
    {
        QMutexLocker lock(&mColourTracking.mTable);
        sTable& table = mTables[std::size_t(key.mType)];
        if (table.mColours[key.mNumber] != colour)
        {
            mColourTracking.mForUI = true;
            table.mColours[key.mNumber] = colour;
            Changed(mColourTracking, key);
            events = CreateColourChangeEvents(pairs);
        }
    }
    ProcessColourChangeEvents(events);
    InformOtherObjects(message);
}

// Never waits: if an edit holds the queue's mutex at this moment, the result is empty and the keys
// stay queued for a later tick. The swap leaves the queue empty, so each entry is taken once.
QList<sChannelStripKey> cUINameColourManager::TakeQueue(sTracking& tracking)
{
    QList<sChannelStripKey> keys;
    if (!tracking.mOutgoing.tryLock())
        return keys;
    tracking.mPending = false;
    keys.swap(tracking.mQueue);
    tracking.mOutgoing.unlock();
    return keys;
}

void cUINameColourManager::ActionTick()
{
    // The queue is taken under its own mutex and sent after it is released,
    // so that the readers' table mutex is never waited for while holding it.
    for (sChannelStripKey key : TakeQueue(mNameTracking))
        CreateNameMessage(key);
    for (sChannelStripKey key : TakeQueue(mColourTracking))
        CreateColourMessage(key);
}

// Cuts a name to the wire's length without splitting a character. "Trompeté" takes 9 bytes, and
// the byte at index 8 is the second half of the last letter; the loop steps back to index 7, where
// that letter starts, and the result is the 7 bytes of "Trompet". If index 8 already starts a
// character, all 8 bytes before it are kept.
QByteArray cUINameColourManager::WireName(const QString& name)
{
    QByteArray bytes = name.toUtf8();
    if (bytes.size() <= cWireNameLength)
        return bytes;
    int length = cWireNameLength;
    // Back over continuation bytes to the start of the character that does not fit.
    while (length > 0 && (UBYTE(bytes[length]) & 0xC0) == 0x80)
        --length;
    bytes.truncate(length);
    return bytes;
}

// Reads the name at sending time, so a key queued by two edits between ticks sends the latest name
// both times. GetName takes the table's mutex, which is why the queue's mutex must already be free
// here.
void cUINameColourManager::CreateNameMessage(sChannelStripKey key)
{
    const sMethods methods = GetMethods(key);
    if (methods.mOwnName == 0)
        return;
    const QByteArray name = WireName(GetName(key));
    // One byte longer than the longest wire name and filled with zeros, so the copy fits and at
    // least one NUL follows the name.
    std::vector<UBYTE> payload(std::size_t(cWireNameLength) + 1, 0);
    std::memcpy(payload.data(), name.constData(), std::size_t(name.size()));
    InformSubscribersBytes(methods.mOwnName, payload);
}

// Works like CreateNameMessage with a payload of a single byte: the colour is read when it is
// sent, and a key without methods is skipped.
void cUINameColourManager::CreateColourMessage(sChannelStripKey key)
{
    const sMethods methods = GetMethods(key);
    if (methods.mOwnColour == 0)
        return;
    InformSubscribersUBYTE(methods.mOwnColour, UBYTE(GetLCDBacklightColour(key)));
}
