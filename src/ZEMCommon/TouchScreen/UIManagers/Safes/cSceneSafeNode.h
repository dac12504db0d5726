#pragma once

// A node of the scene-safes matrix, a header or a cell: its name, whether it
// exists, its children and, for a cell, the cells that sum it up along its
// column and along its row (held weakly: a deleted parent reads as null).
// Every node holds three tri-state aspects: the global safe, a scene's recall
// filter and a scene update's scope. A value set on a node runs down to its
// existing children and to its twins at once; the parents learn of it through
// posted events, one per parent and aspect however many children change.
// A rebuild marks every node orphan; a node used again is adopted, and what
// is still orphan afterwards goes. GUI thread only.

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVector>

#include <array>
#include <cstddef>

class cSceneSafeNode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(eSceneSafeOn onRF READ onRF WRITE setOnRF NOTIFY onRFChanged)
    Q_PROPERTY(eSceneSafeOn onGS READ onGS WRITE setOnGS NOTIFY onGSChanged)
    Q_PROPERTY(eSceneSafeOn onUF READ onUF WRITE setOnUF NOTIFY onUFChanged)
    Q_PROPERTY(bool exists READ exists WRITE setExists NOTIFY existsChanged)
    Q_PROPERTY(QList<QObject*> children READ childNodes NOTIFY childrenChanged)
    Q_PROPERTY(cSceneSafeNode* columnParentNode READ columnParentNode NOTIFY parentsChanged)
    Q_PROPERTY(cSceneSafeNode* rowParentNode READ rowParentNode NOTIFY parentsChanged)

public:
    // The state of one aspect. Partial only comes of children that disagree.
    enum eSceneSafeOn
    {
        On = 0,
        Partial = 1,
        Off = 2
    };
    Q_ENUM(eSceneSafeOn)
    // The aspect a view shows.
    enum eNodeType
    {
        GlobalSafe = 0,
        RecallFilter = 1,
        UpdateFilter = 2
    };
    Q_ENUM(eNodeType)
    // Which of a node's parents its children take it as.
    enum eOrientation
    {
        Column = 0,
        Row = 1
    };
    Q_ENUM(eOrientation)
    // The bits of the posted events; an event's type is 1000 plus its bit.
    enum eEventType
    {
        RecalcRF = 1,
        RecalcGS = 2,
        RecalcUF = 4,
        RecalcExists = 8,
        CopyRF = 16,
        CopyGS = 32,
        CopyUF = 64,
        CopyExists = 128
    };
    static constexpr int cEventTypeBase = 1000;

    // No name, not existing, orphan.
    explicit cSceneSafeNode(QObject* parent = nullptr);
    // A leaf.
    cSceneSafeNode(const QString& name, bool exists, QObject* parent = nullptr);
    // A node over children, which take it as their parent of the orientation;
    // its existence follows theirs once the event loop has run.
    cSceneSafeNode(const QString& name, const QList<cSceneSafeNode*>& children, eOrientation orientation,
                   bool exists = true, QObject* parent = nullptr);
    // Leaves its parents' children, its children's parents and its twins.
    ~cSceneSafeNode() override;

    virtual bool IsHeader() const { return false; }
    bool isHeader() const { return IsHeader(); }
    virtual QString debugInfo() const;

    QString name() const { return mName; }
    void setName(const QString& name);

    // The aspects, by their view or one by one.
    eSceneSafeOn GetOn(eNodeType aspect) const { return mOn[aspect]; }
    void SetOn(eNodeType aspect, eSceneSafeOn value);
    void ToggleOn(eNodeType aspect);
    void SetChildrenOn(eNodeType aspect);
    eSceneSafeOn RecalculateOn(eNodeType aspect) const;
    eSceneSafeOn onRF() const { return mOn[RecallFilter]; }
    eSceneSafeOn onGS() const { return mOn[GlobalSafe]; }
    eSceneSafeOn onUF() const { return mOn[UpdateFilter]; }
    void setOnRF(eSceneSafeOn value) { SetOn(RecallFilter, value); }
    void setOnGS(eSceneSafeOn value) { SetOn(GlobalSafe, value); }
    void setOnUF(eSceneSafeOn value) { SetOn(UpdateFilter, value); }
    Q_INVOKABLE void toggleOnRF() { ToggleOn(RecallFilter); }
    Q_INVOKABLE void toggleOnGS() { ToggleOn(GlobalSafe); }
    Q_INVOKABLE void toggleOnUF() { ToggleOn(UpdateFilter); }
    void setChildrenOnRF() { SetChildrenOn(RecallFilter); }
    void setChildrenOnGS() { SetChildrenOn(GlobalSafe); }
    void setChildrenOnUF() { SetChildrenOn(UpdateFilter); }
    eSceneSafeOn recalculateOnRF() const { return RecalculateOn(RecallFilter); }
    eSceneSafeOn recalculateOnGS() const { return RecalculateOn(GlobalSafe); }
    eSceneSafeOn recalculateOnUF() const { return RecalculateOn(UpdateFilter); }
    // On when both are, Off when both are, Partial otherwise.
    static eSceneSafeOn Append(eSceneSafeOn a, eSceneSafeOn b) { return a == b ? a : Partial; }
    static eEventType RecalcBit(eNodeType aspect);

    bool exists() const { return mExists; }
    void setExists(bool exists);
    bool recalculateExists() const;

    const QList<cSceneSafeNode*>& GetChildren() const { return mChildren; }
    QList<QObject*> childNodes() const;
    // Adds a child once; null is ignored. Both queue the recalculations.
    void addChild(cSceneSafeNode* child);
    void removeChild(cSceneSafeNode* child);
    // Room for count children, as their number is known ahead.
    void ReserveChildren(int count) { mChildren.reserve(count); }

    cSceneSafeNode* columnParentNode() const { return mColumnParent; }
    cSceneSafeNode* rowParentNode() const { return mRowParent; }
    // A node has one parent of each orientation: it leaves the former one's
    // children.
    void setColumnParentNode(cSceneSafeNode* parent);
    void setRowParentNode(cSceneSafeNode* parent);

    // A unique twin shows the same setting elsewhere: setting either sets the
    // other. The twin set holds the nodes that share this one as their unique
    // twin (the channels fed by one socket).
    void addTwin(cSceneSafeNode* twin);
    void removeTwin(cSceneSafeNode* twin);
    void setUniqueTwin(cSceneSafeNode* twin);
    cSceneSafeNode* GetUniqueTwin() const { return mUniqueTwin; }
    const QSet<cSceneSafeNode*>& GetTwins() const { return mTwins; }

    bool IsOrphan() const { return mOrphan; }
    void MarkOrphan() { mOrphan = true; }
    // Clears the orphan flag and leaves the twin sets it is in.
    void adopt();

    // Leaves every tie to other nodes now, before a later deletion.
    virtual void Detach();

    // Queues a recalculation of bit on the parents above this node.
    virtual void informParents(eEventType bit);
    // Posts bit to target unless it is already pending there or the target
    // is retired.
    static void queuedInvoke(cSceneSafeNode* target, eEventType bit);
    quint32 GetPendingEvents() const { return mPending; }

    // Takes nodes that are about to go out of the recalculations for good:
    // nothing is posted to them any more and what was posted is ignored. True
    // when any of them was not retired yet.
    static bool Retire(const QList<cSceneSafeNode*>& nodes);
    bool IsRetired() const { return mRetired; }
    // Delivers every recalculation posted so far, one pass over the queued
    // ones per kind: retired nodes ignore theirs and then hold none, so that
    // deleting them does not search the queue once for each of them. Every
    // other node recalculates as the event loop would have had it do.
    static void DeliverPostedRecalculations();
    // How many recalculations the queue has room for without growing: after
    // a build's are delivered, no more than a few changes need.
    static std::size_t GetRecalculationRoom();
    // Both, for nodes that are deleted now: delivers only when one of them
    // was not retired yet.
    static void RetireAndDeliver(const QList<cSceneSafeNode*>& nodes);
    // Retires the nodes, detaches them in the order given and deletes them
    // together through the event loop, as the children of one new child of
    // owner: one deferred deletion for all of them.
    static void DeleteLaterTogether(const QList<cSceneSafeNode*>& nodes, QObject* owner);

public slots:
    void setChildrenExist();

signals:
    void nameChanged();
    void childrenChanged();
    void parentsChanged();
    void onRFChanged(cSceneSafeNode::eSceneSafeOn value);
    void onGSChanged(cSceneSafeNode::eSceneSafeOn value);
    void onUFChanged(cSceneSafeNode::eSceneSafeOn value);
    void existsChanged(bool exists);

protected:
    void customEvent(QEvent* event) override;
    // The nodes this one aggregates and pushes values down to; a header adds
    // the cells on its line to its child headers.
    template<class tVisit>
    void ForEachChild(tVisit visit) const;
    virtual const QList<cSceneSafeNode*>* GetLineCells() const { return nullptr; }
    // Queues all four recalculations on this node, the exists one first.
    void QueueRecalculations();

private:
    class cRecalculationQueue;

    void StoreOn(eNodeType aspect, eSceneSafeOn value);
    void PushToTwins(eNodeType aspect);
    void ChildOnChanged(eNodeType aspect);
    void ChildExistsChanged();
    void SetParentNode(QPointer<cSceneSafeNode>& held, cSceneSafeNode* parent);

    QString mName;
    bool mExists;
    bool mOrphan = false;
    bool mRetired = false;
    QList<cSceneSafeNode*> mChildren;
    QSet<cSceneSafeNode*> mTwins;
    std::array<eSceneSafeOn, 3> mOn{{Off, Off, Off}};
    QPointer<cSceneSafeNode> mColumnParent;
    QPointer<cSceneSafeNode> mRowParent;
    QPointer<cSceneSafeNode> mUniqueTwin;
    quint32 mPending = 0;
    // How many of the queued recalculations are this node's.
    quint32 mQueued = 0;
};

// Carries the node whose value the receiver copies.
class SetOnEvent : public QEvent
{
public:
    SetOnEvent(cSceneSafeNode::eEventType bit, cSceneSafeNode* source)
        : QEvent(QEvent::Type(cSceneSafeNode::cEventTypeBase + bit))
        , mSource(source)
    {
    }
    cSceneSafeNode* Source() const { return mSource; }

private:
    QPointer<cSceneSafeNode> mSource;
};

template<class tVisit>
void cSceneSafeNode::ForEachChild(tVisit visit) const
{
    for (cSceneSafeNode* child : mChildren)
    {
        if (!visit(child))
            return;
    }
    if (const QList<cSceneSafeNode*>* cells = GetLineCells())
    {
        for (cSceneSafeNode* cell : *cells)
        {
            if (!visit(cell))
                return;
        }
    }
}
