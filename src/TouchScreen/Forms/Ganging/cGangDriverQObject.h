#pragma once

// The ganging screen's copy of one of the engine's 16 gangs. The driver is
// a network object linked to its gang's parameter on "Channel Ganging": it
// takes every record the gang master sends into its copy and announces it
// (ReceivedNewGangSettings), and sends the whole record back from the next
// action tick after the screen changed it.
//
// Threads: the GUI thread calls the setters and readers; the message-pump
// thread runs ActionTick and EntrypointMessage. Every write of the record
// holds the settings lock; the pending flag is guarded by the flush lock
// (taken while the settings lock is held: settings, then flush). The tick
// only tries both locks and sends a copy, so it never waits on the GUI
// thread and never sends half a record; readers copy under the settings lock.

#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <string>

struct sChannelGang
{
    struct sAttributes
    {
        bool mTrim = false;
        bool mPolarity = false;
        bool mFilters = false;
        bool mGate = false;
        bool mPEQ = false;
        bool mCompressor = false;
        bool mGEQ = false;
        bool mReserved = false;
        bool mDelay = false;
        bool mFader = true;
        bool mMute = true;
        bool mPans = false;
        bool mRouting = false;

        static constexpr int cCount = 13;
        // Flag i in wire order.
        bool& At(int index);
        bool At(int index) const;
        bool operator==(const sAttributes& other) const;
        bool operator!=(const sAttributes& other) const { return !(*this == other); }
    };
    static constexpr int cNumberOfMembers = 16;
    static constexpr UBYTE cEmptyMember = 255;

    sChannelGang();

    eChannelStripType mChannelStripType = eChannelStripNone;
    UBYTE mMembers[cNumberOfMembers];
    sAttributes mAttributes;
};

class cGangDriverQObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    // Made under the dispatch lock. enginePrefix: the engine discovery
    // object's name prefix ("Channel Ganging" is linked behind it).
    cGangDriverQObject(UBYTE gangNumber, QObject* parent, const std::string& enginePrefix = std::string());
    ~cGangDriverQObject() override;

    UBYTE GetGangNumber() const { return mGangNumber; }
    // Every slot that is not empty, in slot order.
    QList<sChannelStripKey> GetGangMembers() const;
    // Whether a non-empty slot holds the key's number for the gang's type.
    bool Contains(sChannelStripKey key) const;
    // A consistent copy of the record.
    sChannelGang GetGang() const;
    sChannelGang::sAttributes GetAttributes() const;

    void SetGangMembersAndInform(const QList<sChannelStripKey>& members);
    void SetGangAttributesAndInform(const sChannelGang::sAttributes& attributes);
    void SetGangAndInform(const QList<sChannelStripKey>& members, const sChannelGang::sAttributes& attributes);
    // Without locks and without marking a flush: for the driver's owner
    // before the pump may reach it.
    void SetGangMembers(const QList<sChannelStripKey>& members);
    void ResetGangToDefaults();
    void FlushSettingsToNetwork();

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    // The gang record as sent and received (30 bytes).
    static void WriteRecord(const sChannelGang& gang, cKVNetMessage& message);
    // False, with the record untouched, for a message shorter than a record.
    static bool ReadRecord(const cKVNetMessage& message, sChannelGang& gang);

signals:
    void ReceivedNewGangSettings();

private:
    static void StoreMembers(sChannelGang& gang, const QList<sChannelStripKey>& members);
    void MarkFlushPending();
    void SendSettingsToGangMaster(const sChannelGang& gang);
    void NewGangSettings(const cKVNetMessage& message);
    void LinkToGangMaster(const std::string& enginePrefix);

    const UBYTE mGangNumber;
    sChannelGang mGang;
    bool mFlushPending = false;
    QMutex mFlushLock;
    mutable QMutex mSettingsLock;
};
