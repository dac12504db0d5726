#pragma once

// A place audio comes from (a socket's input, a channel's output or insert
// send, an FX or dynamics unit's output, a PAFL bus, the muted source): the
// receive points it feeds, its owner, its channel strip and its texts. Made,
// owned and changed only by the send/receive point manager; others read it.
//
// The list of receive points is guarded by the point's own mutex, which is
// never held while a signal is emitted or another point or the manager is
// called. Everything else changes only inside the manager's operations.

#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/AudioPointTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"

#include <QList>
#include <QMutex>
#include <QObject>

class cAudioSendReceivePointManager;
class cAudioSendPoint;

// An owner of send points (channels, sockets, PAFL objects, FX and dynamics
// units): claims them when built, hears of every completed change of one of
// them, may answer with tasks, and releases them when it goes.
class cAudioSendPointParent
{
public:
    explicit cAudioSendPointParent(eAudioPointParent kind);
    virtual ~cAudioSendPointParent();
    cAudioSendPointParent(const cAudioSendPointParent&) = delete;
    cAudioSendPointParent& operator=(const cAudioSendPointParent&) = delete;

    virtual void SendPointUpdated() = 0;
    // A type or number out of range claims nothing (traced).
    virtual void ClaimChildSource(eAudioSourceType type, unsigned short number, cAudioSendReceivePointManager* manager,
                                  bool validateOnChange);
    virtual void ReleaseAllSendPoints();
    virtual void ValidateSendPointChanges() {}
    // The owner's own name, which the points of a socket show as their
    // parent-based name; empty by default.
    virtual QString GetPointParentName() const { return QString(); }

    QList<sASRPMTask> CreateUnassignSendPointTasks() const;
    void PrintSendPoints() const;
    eAudioPointParent GetParentKind() const { return mKind; }
    const QList<cAudioSendPoint*>& GetSendPoints() const { return mSendPoints; }

private:
    eAudioPointParent mKind;
    QList<cAudioSendPoint*> mSendPoints;
    cAudioSendReceivePointManager* mManager = nullptr;
};

class cAudioSendPoint : public QObject, public cNameChangeListener
{
    Q_OBJECT
public:
    cAudioSendPoint(unsigned char type, unsigned short number, cAudioSendReceivePointManager* manager);
    ~cAudioSendPoint() override;

    const sAudioSource& GetSource() const { return mSource; }
    sChannelStripKey GetChannelStripKey() const { return mKey; }
    QString GetDescription() const { return mTexts.mDescription; }
    QString GetShortDescription() const { return mTexts.mShortDescription; }
    QString GetParentBasedName() const { return mTexts.mParentBasedName; }
    cAudioSendPointParent* GetParent() const { return mParent; }
    eAudioPointParent GetParentType() const;

    void SetChannelStripKey();
    void UpdateDescription();
    void UpdateParentBasedName();
    void UpdateAllDescriptions();
    void NameChanged(sChannelStripKey key, QString name) override;

    // The three texts as the point's target, key, parent, strip name and the
    // input configuration give them now; they change nothing.
    QString CreateDescription() const;
    QString CreateShortDescription() const;
    QString CreateParentBasedName() const;

    cAudioReceivePoint* GetFirstReceivePoint() const;
    QList<cAudioReceivePoint*> GetReceivePoints() const;
    QString GetReceivePointsParentBasedName() const;
    QString GetConcatenatedReceivePointDescriptions() const;

    // List upkeep: only a receive point's SetSendPoint calls these.
    void AddReceivePoint(cAudioReceivePoint* point);
    void RemoveReceivePoint(cAudioReceivePoint* point);
    // Puts the invalid target into an empty list.
    void ValidateList();
    void UnassignAll();
    void ReceivePointChangesComplete();
    bool Equals(const cAudioSendPoint* other) const { return other == this; }
    // The flag, cleared when parent is the point's own.
    bool IsUpdated(const cAudioSendPointParent* parent);
    void SetParent(cAudioSendPointParent* parent, bool validateOnChange);
    bool IsStereoRightHandSide() const;
    void PrintReceivePoints() const;

public slots:
    // Called by the receive points it feeds as their texts change, on the
    // GUI thread.
    void ReceivePointDescriptionChanged(QString description, cAudioReceivePoint* point);
    void UpdateFirstReceivePointsParentBasedName(QString name, cAudioReceivePoint* point);

signals:
    void DescriptionChanged(QString Description, cAudioSendPoint* point);
    void ParentBasedNameChanged(QString ParentBasedName, cAudioSendPoint* point);
    void FirstReceivePointsParentBasedNameChanged(QString name, cAudioSendPoint* point);
    void ConcatenatedReceivePointDescriptionsChanged(QString Descriptions, cAudioSendPoint* point);
    void ReceivePointHasChanged(cAudioSendPoint* point);

private:
    const iAudioPointTexts* Words() const;
    cUINameColourManager* Names() const;
    // Listens to the name of the point's strip from now on; false when that
    // changes nothing.
    bool FollowStripKey();
    void ReportListChange();
    // Under the mutex.
    bool IsInvalidTarget(const cAudioReceivePoint* point) const;
    void AppendReceivePoint(cAudioReceivePoint* point);

    bool mValidateOnChange = false;
    bool mUpdated = false;
    QList<cAudioReceivePoint*> mReceivePoints;
    // How many of them are the manager's invalid target (none or one).
    int mInvalidHeld = 0;
    mutable QMutex mMutex;
    cAudioSendPointParent* mParent = nullptr;
    const sAudioSource mSource;
    sChannelStripKey mKey;
    sAudioPointTexts mTexts;
    cAudioSendReceivePointManager* mManager;
};
