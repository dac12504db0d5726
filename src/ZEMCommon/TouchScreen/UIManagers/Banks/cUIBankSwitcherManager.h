#pragma once

// The touch screen's model of the surface's fader banks: for every bank the
// surface model has, the channel strip assigned to each strip of each of the
// six layers, the one each strip shows (freezes applied) and the ones a
// spill puts there; beside them each bank's layer link and spilt state and
// the surface's no-sends-on-faders setting. It is the one place where the
// user interface edits strip assignments: an edit is applied here, the other
// registered views are told of it, and the bank's new assignments go to its
// bank switcher on the next tick.
//
// Links: each bank switcher (assignments, layer, layer pressed, layer
// deselected, spilt, spill assignments, shown assignments), the surface's
// "Bank Switcher Manager" (layer links, no sends on faders) and the Home key.
//
// Threads: the views read and edit on the GUI thread; messages and ticks run
// on the message pump. Edits only mark their banks pending under the send
// lock (marks add up; the tick that sends a bank clears its mark), and the
// tick only tries that lock. No lock is held while listeners run, so a
// listener may call any operation here. Lock order: assignments, then send.

#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QMutex>
#include <QObject>

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

class cKVNetMessage;

// One bank's table: a key per strip of each of the six layers.
class cChannelStripAssignments
{
public:
    static constexpr UBYTE cNumberOfLayers = 6;

    cChannelStripAssignments(eBank bank, UBYTE numberOfStrips);
    virtual ~cChannelStripAssignments();
    cChannelStripAssignments(const cChannelStripAssignments&) = delete;
    cChannelStripAssignments& operator=(const cChannelStripAssignments&) = delete;

    // A layer above 5 or a strip out of range is traced and gives the
    // invalid key (type none, number 0).
    sChannelStripKey& GetChannelStripKey(UBYTE layer, UBYTE strip);
    // The same checks; nothing is stored on a failed one.
    void SetChannelStripKey(UBYTE layer, UBYTE strip, const sChannelStripKey& key);

    eBank GetBank() const { return mBank; }
    UBYTE GetNumberOfStrips() const { return mNumberOfStrips; }

private:
    bool InRange(UBYTE layer, UBYTE strip) const;

    sChannelStripKey mInvalidKey;
    eBank mBank;
    UBYTE mNumberOfStrips;
    std::array<std::unique_ptr<sChannelStripKey[]>, cNumberOfLayers> mLayers;
};

class cBankConfigurationChangeListener;

class cUIBankSwitcherManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr char cObjectName[] = "UI Bank Switcher Manager";
    static constexpr UWORD cNumberOfParameters = 24;
    static constexpr UBYTE cNumberOfLayers = cChannelStripAssignments::cNumberOfLayers;

    struct sUIStripAssignmentEvent
    {
        eBank mBank = eBankLeft;
        UBYTE mLayer = 0;
        UBYTE mStrip = 0;
        sChannelStripKey mKey;
    };
    using tEvents = QList<sUIStripAssignmentEvent>;

    // hardware: the surface model (borrowed for the constructor only; null
    // gives no banks); surfacePrefix: the surface's object name prefix
    // (empty in this process).
    cUIBankSwitcherManager(const char* name, const cSurfaceHardwareDiscoveryBase* hardware,
                           const std::string& surfacePrefix);
    ~cUIBankSwitcherManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    // Reading the model, from any thread. A layer above 5 or a strip beyond
    // the bank's strips is traced and reads as type none, number 0.
    sChannelStripKey GetAssignedChannelStripKey(eBank bank, UBYTE layer, UBYTE strip);
    QList<sChannelStripKey> GetAssignedChannelStripKeys(eBank bank, UBYTE layer);
    QList<QList<sChannelStripKey>> GetAssignedChannelStripKeys(eBank bank);
    sChannelStripKey GetVisibleChannelStripKey(eBank bank, UBYTE layer, UBYTE strip);
    QList<sChannelStripKey> GetVisibleChannelStripKeys(eBank bank, UBYTE layer);
    QList<sChannelStripKey> GetSpillChannelStripKeys(eBank bank, UBYTE layer);
    bool GetBankSpilt(eBank bank);
    bool GetBankLayerLinked(UBYTE bank) const;
    bool GetNoSendsOnFaders() const { return mNoSendsOnFaders; }
    bool GetBankLayerDeselected(eBank bank) const;
    // -1 (traced) for a bank the surface model lacks.
    int GetBankIndexForBank(eBank bank) const;
    // The surface model's banks, in bank index order.
    const std::vector<eBank>& GetBankList() const { return mBanks; }
    UBYTE GetNumberOfStrips(eBank bank) const;

    // Applies the events in order, tells every listener but excluded (all
    // of them, with an empty list when nothing changed) and marks the
    // changed banks for the next tick. Returns the events that undo it, the
    // last applied first.
    tEvents PerformStripAssignTasks(const tEvents& tasks, cBankConfigurationChangeListener* excluded);
    tEvents PerformStripAssignTask(const sUIStripAssignmentEvent& task, cBankConfigurationChangeListener* excluded);
    // A bank above 2 is traced and ignored.
    void SetBankLayerLinked(UBYTE bank, bool linked);
    // Marks the banks flagged (one entry per bank index) for the next tick;
    // banks already marked stay marked.
    void SignalChangesToNetwork(const QList<bool>& banksChanged);

    void ListenToBankConfigurationChanges(cBankConfigurationChangeListener* listener);
    void StopListeningToBankConfigurationChanges(cBankConfigurationChangeListener* listener);

    // Parameter methods; a bank above 2 gives bank 0's.
    static UWORD GetBankStripSettingsParameter(eBank bank);
    static UWORD GetBankStripSettingsWithFreezeParameter(eBank bank);
    static UWORD GetBankLayerParameter(eBank bank);
    static UWORD GetBankLayerPressedParameter(eBank bank);
    static UWORD GetBankLayerDeselectedParameter(eBank bank);
    static UWORD GetBankSpiltParameter(eBank bank);
    static UWORD GetBankStripSpillSettingsParameter(eBank bank);
    static constexpr UWORD cLayerLinkMethod = PARAMETER_BASE + 3;
    static constexpr UWORD cNoSendsOnFadersMethod = PARAMETER_BASE + 4;
    static constexpr UWORD cHomeMethod = PARAMETER_BASE + 14;

public Q_SLOTS:
    // Asks the bank's switcher to show the layer, unless the bank is spilt
    // or the layer is above 5.
    void ChangeBankSwitcherLayerIfNotSpilt(eBank bank, UBYTE layer);

Q_SIGNALS:
    void LayerLinkChanged(UBYTE BankIndex, bool LayerLink);
    void VisibleChannelStripsAssignmentsChanged();
    void BankSwitcherLayerChange(eBank Bank, UBYTE Layer);
    void BankSwitcherLayerPressed(eBank Bank, UBYTE Layer, bool BankIsSpilt);
    void HomePressed(UBYTE Pressed);
    void NewNoSendsOnFaders(bool NoSendsOnFaders);
    void NoSendsOnFadersChanged();
    void BankSpiltChanged(eBank Bank);
    void BankSpillConfigurationChanged(eBank Bank);

private Q_SLOTS:
    void NewNoSendsOnFadersSlot(bool NoSendsOnFaders);

private:
    using tTables = std::vector<std::unique_ptr<cChannelStripAssignments>>;

    void CreateAssignments(const cSurfaceHardwareDiscoveryBase& hardware, const std::string& surfacePrefix);
    // The bank's table of the list, or null (traced) for a bank the model lacks.
    cChannelStripAssignments* TableOf(const tTables& tables, eBank bank) const;
    sChannelStripKey ReadKey(const tTables& tables, eBank bank, UBYTE layer, UBYTE strip, const char* caller) const;
    QList<sChannelStripKey> ReadKeys(const tTables& tables, eBank bank, UBYTE layer, const char* caller) const;
    QList<cBankConfigurationChangeListener*> CreateListenerList(cBankConfigurationChangeListener* excluded);
    static void NotifyListeners(const QList<cBankConfigurationChangeListener*>& listeners, const tEvents& events);

    void SendStripSettingsMessage(eBank bank);
    // Reads a strip-settings payload into the table under the assignments
    // lock; false (traced "Unexpected message length") when the payload is
    // not the bank's 12 bytes per strip. changes gets what differed.
    bool ReadStripSettings(cChannelStripAssignments* table, eBank bank, const cKVNetMessage& message, bool emptyClears,
                           tEvents& changes);
    void NewBankChannelStripSettings(eBank bank, cKVNetMessage& message);
    void NewBankChannelStripSettingsWithFreeze(eBank bank, cKVNetMessage& message);
    void NewBankChannelStripSpillSettings(eBank bank, cKVNetMessage& message);
    void NewLayerLinkMessage(cKVNetMessage& message);
    void NewNoSendsOnFadersMessage(cKVNetMessage& message);
    void StoreBankLayerChange(eBank bank, cKVNetMessage& message);
    void BankSwitcherLayerDeselected(eBank bank, const cKVNetMessage& message);
    void StoreBankSpiltChange(eBank bank, cKVNetMessage& message);
    static bool ValidBank(eBank bank, const char* caller);

    std::vector<eBank> mBanks;
    QMap<eBank, int> mBankIndex;
    tTables mAssigned;
    tTables mVisible;
    tTables mSpill;
    QList<cBankConfigurationChangeListener*> mListeners;
    QList<bool> mStripSettingsPending;
    std::atomic<bool> mSendPending{false};
    std::array<std::atomic<bool>, cSurfaceHardwareDiscoveryBase::cNumberOfBankPositions> mLayerLink{};
    bool mLayerLinkChanged = false;
    std::array<std::atomic<bool>, cSurfaceHardwareDiscoveryBase::cNumberOfBankPositions> mLayerDeselected{};
    bool mNoSendsOnFaders = false;
    std::array<std::atomic<bool>, cSurfaceHardwareDiscoveryBase::cNumberOfBankPositions> mSpilt{};
    QMutex mSendLock;
    QMutex mAssignmentsLock;
    QMutex mLayerLinkLock;
    QMutex mListenerLock;
};

Q_DECLARE_METATYPE(cUIBankSwitcherManager::sUIStripAssignmentEvent)

// A view that mirrors the banks' assignments.
class cBankConfigurationChangeListener
{
public:
    virtual ~cBankConfigurationChangeListener() = default;
    virtual void BankConfigurationChanged(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> Changes) = 0;
};
