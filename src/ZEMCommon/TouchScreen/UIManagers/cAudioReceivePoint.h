#pragma once

// A place audio is patched into (an output socket, a channel's source,
// insert return or external input, an FX or dynamics unit's input, the
// talkback and PAFL inputs, the invalid target): the one send point that
// feeds it, its owner, its channel strip and its texts. Made, owned and
// changed only by the send/receive point manager, inside its operations.

#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/AudioPointTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"

#include <QList>
#include <QObject>

#include <atomic>

class cAudioSendReceivePointManager;
class cAudioReceivePoint;

// An owner of receive points; as cAudioSendPointParent for send points.
class cAudioReceivePointParent
{
public:
    explicit cAudioReceivePointParent(eAudioPointParent kind);
    virtual ~cAudioReceivePointParent();
    cAudioReceivePointParent(const cAudioReceivePointParent&) = delete;
    cAudioReceivePointParent& operator=(const cAudioReceivePointParent&) = delete;

    virtual void ReceivePointUpdated() = 0;
    // A type or number out of range claims nothing (traced).
    virtual void ClaimChildTarget(eAudioTargetType type, unsigned short number, cAudioSendReceivePointManager* manager,
                                  bool validateOnChange);
    virtual void ReleaseAllReceivePoints();
    virtual void ValidateReceivePointChanges() {}
    // The owner's own name, which the points of a socket show as their
    // parent-based name; empty by default.
    virtual QString GetPointParentName() const { return QString(); }

    QList<sASRPMTask> CreateUnassignReceivePointTasks() const;
    void PrintReceivePoints() const;
    eAudioPointParent GetParentKind() const { return mKind; }
    const QList<cAudioReceivePoint*>& GetReceivePoints() const { return mReceivePoints; }

private:
    eAudioPointParent mKind;
    QList<cAudioReceivePoint*> mReceivePoints;
    cAudioSendReceivePointManager* mManager = nullptr;
};

class cAudioReceivePoint : public QObject, public cNameChangeListener
{
    Q_OBJECT
public:
    cAudioReceivePoint(unsigned char type, unsigned short number, cAudioSendReceivePointManager* manager);
    ~cAudioReceivePoint() override;

    const sAudioTarget& GetTarget() const { return mTarget; }
    sChannelStripKey GetChannelStripKey() const { return mKey; }
    QString GetDescription() const { return mTexts.mDescription; }
    QString GetShortDescription() const { return mTexts.mShortDescription; }
    QString GetParentBasedName() const { return mTexts.mParentBasedName; }
    cAudioReceivePointParent* GetParent() const { return mParent; }
    eAudioPointParent GetParentType() const;
    // Read from any thread: a table applied on the message pump may be
    // changing it.
    cAudioSendPoint* GetSendPoint() const { return mSendPoint.load(std::memory_order_acquire); }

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

    // Repatches the point; only the manager's operations call it.
    void SetSendPoint(cAudioSendPoint* point);
    void Unassign();
    QString GetSendPointsParentBasedName() const;
    void SendPointChangesComplete();
    bool Equals(const cAudioReceivePoint* other) const { return other == this; }
    bool IsUpdated(const cAudioReceivePointParent* parent);
    void SetParent(cAudioReceivePointParent* parent, bool validateOnChange);
    void PrintSendPoint() const;
    // The order of a send point's receive points on the screens.
    static bool AudioTargetCompare(const cAudioReceivePoint* a, const cAudioReceivePoint* b);

public slots:
    // Called by the send points that list it as their owner-based names
    // change, on the GUI thread.
    void UpdateSendPointsParentBasedName(QString text, cAudioSendPoint* point);

signals:
    void DescriptionChanged(QString description, cAudioReceivePoint* point);
    void ParentBasedNameChanged(QString name, cAudioReceivePoint* point);
    void SendPointsParentBasedNameChanged(QString name, cAudioReceivePoint* point);
    void SendPointHasChanged(cAudioReceivePoint* point);

private:
    const iAudioPointTexts* Words() const;
    cUINameColourManager* Names() const;
    // Listens to the name of the point's strip from now on; false when that
    // changes nothing.
    bool FollowStripKey();

    bool mValidateOnChange = false;
    bool mUpdated = false;
    std::atomic<cAudioSendPoint*> mSendPoint{nullptr};
    cAudioReceivePointParent* mParent = nullptr;
    const sAudioTarget mTarget;
    sChannelStripKey mKey;
    sAudioPointTexts mTexts;
    cAudioSendReceivePointManager* mManager;
};
