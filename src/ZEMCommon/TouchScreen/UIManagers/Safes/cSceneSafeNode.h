#pragma once

// A node of the scene-safes matrix, a header or a cell: its name, whether it
// exists, its children and, for a cell, the cells that sum it up along its
// column and along its row (held weakly: a deleted parent reads as null).
// A rebuild marks every node orphan; a node used again is adopted, and what
// is still orphan afterwards goes. GUI thread only.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class cSceneSafeNode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(bool exists READ exists NOTIFY childrenChanged)
    Q_PROPERTY(QList<QObject*> children READ childNodes NOTIFY childrenChanged)
    Q_PROPERTY(cSceneSafeNode* columnParentNode READ columnParentNode NOTIFY parentsChanged)
    Q_PROPERTY(cSceneSafeNode* rowParentNode READ rowParentNode NOTIFY parentsChanged)

public:
    // Which of a node's parents its children take it as.
    enum eOrientation
    {
        ORIENTATION_COLUMN,
        ORIENTATION_ROW
    };

    // A leaf.
    cSceneSafeNode(const QString& name, bool exists, QObject* parent = nullptr);
    // A node over children, which take it as their parent of the orientation.
    cSceneSafeNode(const QString& name, const QList<cSceneSafeNode*>& children, eOrientation orientation,
                   QObject* parent = nullptr);
    // Leaves its parents' children and its children's parents.
    ~cSceneSafeNode() override;

    virtual bool IsHeader() const { return false; }
    virtual QString debugInfo() const;

    QString name() const { return mName; }
    void setName(const QString& name);
    // A leaf's own flag; a node over children exists when one of them does.
    bool exists() const;

    const QList<cSceneSafeNode*>& GetChildren() const { return mChildren; }
    QList<QObject*> childNodes() const;
    // Adds a child once; null is ignored.
    void addChild(cSceneSafeNode* child);
    void removeChild(cSceneSafeNode* child);

    cSceneSafeNode* columnParentNode() const { return mColumnParent; }
    cSceneSafeNode* rowParentNode() const { return mRowParent; }
    // A node has one parent of each orientation: it leaves the former one's
    // children.
    void setColumnParentNode(cSceneSafeNode* parent);
    void setRowParentNode(cSceneSafeNode* parent);

    bool IsOrphan() const { return mOrphan; }
    void MarkOrphan() { mOrphan = true; }
    void adopt() { mOrphan = false; }

    // Leaves every tie to other nodes now, before a later deletion.
    virtual void Detach();

signals:
    void nameChanged();
    void childrenChanged();
    void parentsChanged();

private:
    void SetParentNode(QPointer<cSceneSafeNode>& held, cSceneSafeNode* parent);

    QString mName;
    bool mExists;
    bool mOrphan = false;
    QList<cSceneSafeNode*> mChildren;
    QPointer<cSceneSafeNode> mColumnParent;
    QPointer<cSceneSafeNode> mRowParent;
};
