#pragma once

// The user interface's one store of every channel strip's name and LCD
// backlight colour, mirrored parameter by parameter from the engine's name
// and colour managers (one per strip type) and the surface's MIDI strip
// manager. The user's edits are stored, told to the listeners at once and
// sent on the next action tick; the units' values are stored and told to the
// listeners. Names are held whole; on the wire they are at most 8 bytes of
// UTF-8, cut on a character boundary.
//
// Threads: edits, reads and listening from the GUI thread (reads from any
// thread); EntrypointMessage and ActionTick on the message-pump thread.
// Listeners are called with no lock held on the GUI thread: directly for an
// edit made there, otherwise through one queued call per change.
//
// The right-hand input of a stereo input pair shares the left-hand input's
// entry: reads, edits and the messages sent use the left-hand entry, and the
// listeners of both inputs hear a change.

#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <QColor>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <string>
#include <vector>

enum eLCDBacklightColours : UBYTE;
struct sInputConfigurationSettings;

class cNameChangeListener
{
public:
    virtual ~cNameChangeListener() = default;
    virtual void NameChanged(sChannelStripKey key, QString name) = 0;
};

class cColourChangeListener
{
public:
    virtual ~cColourChangeListener() = default;
    virtual void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) = 0;
};

struct sUINCMNameTask
{
    sChannelStripKey mKey;
    QString mName;
};

struct sUINCMColourTask
{
    sUINCMColourTask() = default;
    sUINCMColourTask(sChannelStripKey key, eLCDBacklightColours colour);
    // The type's default colour.
    explicit sUINCMColourTask(sChannelStripKey key);

    sChannelStripKey mKey;
    eLCDBacklightColours mColour{};
};

struct sNameChangeEvent
{
    cNameChangeListener* mListener;
    sChannelStripKey mKey;
    QString mName;
};

struct sColourChangeEvent
{
    cColourChangeListener* mListener;
    sChannelStripKey mKey;
    eLCDBacklightColours mColour;
};

class cUINameColourManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr char cObjectName[] = "UI Name Colour Manager";
    static constexpr int cWireNameLength = 8;

    // The engine's units hold every type but the MIDI strips, which the surface holds.
    cUINameColourManager(const char* name, const sUnitAddress& engine, const sUnitAddress& surface);
    ~cUINameColourManager() override;
    cUINameColourManager(const cUINameColourManager&) = delete;
    cUINameColourManager& operator=(const cUINameColourManager&) = delete;

    static sUINCMNameTask CreateDefaultNameTask(sChannelStripKey key);
    // Strips of a type; 0 for a type without names.
    static int GetCount(eChannelStripType type);
    // The name and colour methods of the manager and of the unit's object.
    struct sMethods
    {
        UWORD mOwnName, mOwnColour, mRemoteName, mRemoteColour;
    };
    static sMethods GetMethods(sChannelStripKey key);
    // The connection the engine's (or the surface's) names and colours come
    // on from now on (a unit that reconnected); called under the message-pump
    // dispatch lock.
    void SetUnitConnection(bool surface, UWORD connectionId);

    // The network object's name.
    using cNetObject::GetName;
    // Type 0: "Unused" and 0; no table or a number beyond the type's count:
    // a trace and "NoName" and 0.
    QString GetName(sChannelStripKey key) const;
    QString GetName(eChannelStripType type, UBYTE number) const { return GetName(sChannelStripKey(type, number)); }
    eLCDBacklightColours GetLCDBacklightColour(sChannelStripKey key) const;
    eLCDBacklightColours GetLCDBacklightColour(eChannelStripType type, UBYTE number) const
    {
        return GetLCDBacklightColour(sChannelStripKey(type, number));
    }
    QColor GetQColor(sChannelStripKey key) const;
    QColor GetQColor(eChannelStripType type, UBYTE number) const { return GetQColor(sChannelStripKey(type, number)); }
    // Copies of a type's tables; empty for a type without tables.
    QList<QString> GetNames(eChannelStripType type) const;
    QList<eLCDBacklightColours> GetColours(eChannelStripType type) const;

    void ListenToNameChanges(cNameChangeListener* listener, sChannelStripKey key);
    void ListenToColourChanged(cColourChangeListener* listener, sChannelStripKey key);
    void StopListeningToNameChanges(cNameChangeListener* listener, sChannelStripKey key);
    void StopListeningToColourChanged(cColourChangeListener* listener, sChannelStripKey key);
    QList<cNameChangeListener*> GetNameListeners(sChannelStripKey key) const;
    QList<cColourChangeListener*> GetColourListeners(sChannelStripKey key) const;

    void SetName(sChannelStripKey key, const QString& name);
    void ResetName(sChannelStripKey key);
    void SetColour(sChannelStripKey key, eLCDBacklightColours colour);
    void PerformNameTask(const sUINCMNameTask& task);
    void PerformNameTasks(const QList<sUINCMNameTask>& tasks);
    void PerformColourTask(const sUINCMColourTask& task);
    void PerformColourTasks(const QList<sUINCMColourTask>& tasks);

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    // A name's wire form: its UTF-8 form cut to at most 8 bytes on a
    // character boundary.
    static QByteArray WireName(const QString& name);

    // While one is held, this thread's look-ups take the input pairs as they
    // were when it was made, in place of reading them (under the dispatch
    // lock) for every name and colour: for a run of look-ups that nothing
    // else on the thread comes between, such as a model's build. Holds nest.
    class cInputPairsHold
    {
    public:
        cInputPairsHold();
        ~cInputPairsHold();
        cInputPairsHold(const cInputPairsHold&) = delete;
        cInputPairsHold& operator=(const cInputPairsHold&) = delete;

    private:
        std::unique_ptr<const sInputConfigurationSettings> mPairs;
        const sInputConfigurationSettings* mFormer;
    };

private:
    struct sTable
    {
        int mCount = 0;
        sMethods mFirst{};
        bool mSurface = false;
        const char* mSource = nullptr;
        std::vector<QString> mNames;
        std::vector<UBYTE> mColours;
        std::vector<QList<cNameChangeListener*>> mNameListeners;
        std::vector<QList<cColourChangeListener*>> mColourListeners;
    };
    // The change tracking and outgoing queue of names or of colours.
    struct sTracking
    {
        mutable QMutex mTable;
        mutable QMutex mListeners;
        QMutex mOutgoing;
        bool mForUI = false;
        bool mForNetwork = false;
        QList<sChannelStripKey> mUIChanges;
        QList<sChannelStripKey> mNetworkChanges;
        QList<sChannelStripKey> mQueue;
        bool mPending = false;
    };
    enum eKind
    {
        eNames,
        eColours,
    };
    // What a method of the manager stands for.
    struct sSlot
    {
        eChannelStripType mType = eChannelStripNone;
        UBYTE mNumber = 0;
        eKind mKind = eNames;
    };

    void CreateAssignments();

    // null for a type without tables; traced and null for a number beyond it.
    const sTable* TableOf(sChannelStripKey key, const char* what) const;
    sTable* TableOf(sChannelStripKey key, const char* what);
    // The input pairs' stereo flags as the engine's configuration has them
    // now. Read before a table's mutex is taken, never under it: reading
    // takes the dispatch lock, which the message pump holds while it
    // applies a unit's name under the table's mutex.
    static sInputConfigurationSettings InputPairs();
    // The entry a key reads and writes: the left-hand input of a stereo pair.
    static sChannelStripKey EntryKey(sChannelStripKey key, const sInputConfigurationSettings& pairs);
    static bool IsStereoLeftInput(sChannelStripKey key, const sInputConfigurationSettings& pairs);

    QString NameOf(sChannelStripKey key, const sInputConfigurationSettings& pairs) const;
    UBYTE ColourOf(sChannelStripKey key, const sInputConfigurationSettings& pairs) const;
    bool ActionNameTask(const sUINCMNameTask& task, const sInputConfigurationSettings& pairs);
    bool ActionColourTask(const sUINCMColourTask& task, const sInputConfigurationSettings& pairs);
    static void Changed(sTracking& tracking, sChannelStripKey key);
    static void SignalChangesToNetwork(sTracking& tracking);
    // The keys to tell, with the right-hand inputs of changed stereo pairs.
    QList<sChannelStripKey> TakeUIChanges(sTracking& tracking, const char* notTracking,
                                          const sInputConfigurationSettings& pairs);
    QList<sNameChangeEvent> CreateNameChangeEvents(const sInputConfigurationSettings& pairs);
    QList<sColourChangeEvent> CreateColourChangeEvents(const sInputConfigurationSettings& pairs);
    void ProcessNameChangeEvents(const QList<sNameChangeEvent>& events);
    void ProcessColourChangeEvents(const QList<sColourChangeEvent>& events);
    void DeliverNameChangeEvents(const QList<sNameChangeEvent>& events);
    void DeliverColourChangeEvents(const QList<sColourChangeEvent>& events);

    void NewName(const cKVNetMessage& message, sChannelStripKey key);
    void NewColour(const cKVNetMessage& message, sChannelStripKey key);
    static QList<sChannelStripKey> TakeQueue(sTracking& tracking);
    void CreateNameMessage(sChannelStripKey key);
    void CreateColourMessage(sChannelStripKey key);

    sUnitAddress mEngine;
    sUnitAddress mSurface;
    std::array<sTable, eChannelStripMIDI + 1> mTables;
    std::vector<sSlot> mSlots;
    sTracking mNameTracking;
    sTracking mColourTracking;
};
