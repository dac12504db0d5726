#pragma once

// A header of the scene-safes matrix: a node of a category's column tree or
// row tree, with the category's header type and a number (the two make its
// key), its place among its siblings, the matrix lines it spans and whether
// it is folded. The cells on a header's line are kept apart from its
// sub-headers, so that the tree is only headers; the header aggregates both.
// A folded header takes one line and its subtree collapses onto it. GUI
// thread only.

#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeNode.h"

#include <QVector>

class cSceneSafeCell;

class cSceneSafeHeader : public cSceneSafeNode
{
    Q_OBJECT
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY displayNameChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY allUnfoldedOrRootChanged)
    Q_PROPERTY(bool folded READ folded WRITE setFolded NOTIFY foldedChanged)
    Q_PROPERTY(bool allUnfoldedOrRoot READ allUnfoldedOrRoot NOTIFY allUnfoldedOrRootChanged)
    Q_PROPERTY(int offset READ offset NOTIFY offsetChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowCountChanged)
    Q_PROPERTY(cSceneSafeHeader* parentHeader READ parentHeader NOTIFY parentsChanged)
    Q_PROPERTY(bool hasChildren READ hasChildren NOTIFY childrenChanged)

public:
    // A leaf: its key comes of its type and number.
    cSceneSafeHeader(const QString& displayName, const QString& nodeName, unsigned char type, unsigned char number,
                     QObject* parent = nullptr);
    // A group over child headers, fixed here: they take it as their parent
    // header. Its key is the one its maker found for the children.
    cSceneSafeHeader(const QString& displayName, const QString& nodeName, const QVector<cSceneSafeNode*>& children,
                     eOrientation orientation, quint32 key, QObject* parent = nullptr);
    ~cSceneSafeHeader() override;

    bool IsHeader() const override { return true; }
    QString debugInfo() const override;

    unsigned char GetTypeByte() const { return mType; }
    unsigned char GetNumber() const { return mNumber; }
    quint32 GetHeaderKey() const;
    bool IsGroup() const { return mGroup; }
    eOrientation GetOrientation() const { return mOrientation; }
    // The child headers a group was made over, skipping destroyed ones.
    QVector<cSceneSafeHeader*> GetGroupChildren() const;
    // Whether the group was made over exactly these children, in any order.
    bool HasGroupChildren(const QVector<cSceneSafeNode*>& children) const;
    // A group used again takes its children back after a rebuild let them go.
    void ReattachGroupChildren();

    // Sub-headers: a header has one parent header.
    void AddChildHeader(cSceneSafeHeader* child);
    cSceneSafeHeader* parentHeader() const { return mParentHeader; }
    // Whether this header is ancestor or lies below it.
    bool IsWithin(const cSceneSafeHeader* ancestor) const;
    QList<cSceneSafeHeader*> GetChildHeaders() const;
    bool IsLeaf() const { return !mGroup && GetChildren().isEmpty(); }
    cSceneSafeHeader* GetPreviousSibling() const { return mPreviousSibling; }
    cSceneSafeHeader* GetNextSibling() const { return mNextSibling; }

    // The cells on this header's line, each a cell of this header; both
    // queue the recalculations. A cell of other headers is ignored.
    void AddCell(cSceneSafeCell* cell);
    void RemoveCell(cSceneSafeCell* cell);
    const QList<cSceneSafeNode*>& GetCells() const { return mCells; }
    void ReserveCells(int count) { mCells.reserve(count); }
    // The cells whose line visibility this header decides: each hears of a
    // change of allUnfoldedOrRoot with this header's own receivers, in place
    // of a connection per cell.
    void AddVisibilityFollower(cSceneSafeCell* cell);
    void RemoveVisibilityFollower(const cSceneSafeCell* cell);

    QString displayName() const { return name(); }
    void setDisplayName(const QString& displayName);
    // Drawn: the parent header is unfolded all the way up.
    bool visible() const;
    bool folded() const { return mFolded; }
    // A root, or an unfolded header whose parents are unfolded all the way
    // up; the root's own fold never counts.
    bool allUnfoldedOrRoot() const;
    bool hasChildren() const { return !IsLeaf(); }
    // In matrix lines from the root: where this header starts and how many
    // it spans.
    int offset() const { return mOffset; }
    int rowCount() const { return mRowCount; }
    // Lays this header, its subtree and its later siblings out from offset;
    // returns the line after them.
    int setOffset(int offset);
    Q_INVOKABLE void toggleFolded();
    void setFolded(bool folded);
    // Stamps this header's offset on its child headers.
    void UpdateHiddenChildOffsets();
    void UpdateVisible() { EmitAllUnfoldedOrRootChanged(); }

    // Over the tree below (and including) this header.
    void SetupSiblings();
    // Lays the whole tree out again from its root.
    void RecalculateOffsets();
    void EmitAllUnfoldedOrRootChanged();
    void CollectLeaves(QList<cSceneSafeHeader*>& leaves);
    // Marks every header orphan and drops the links between them: a rebuild
    // makes the tree again.
    void MarkTreeOrphan();

    void Detach() override;
    void informParents(eEventType bit) override;

signals:
    void allUnfoldedOrRootChanged();
    void offsetChanged(int offset);
    void rowCountChanged(int rowCount);
    void foldedChanged(bool folded);
    void displayNameChanged(const QString& displayName);

protected:
    const QList<cSceneSafeNode*>* GetLineCells() const override { return &mCells; }

private:
    void StampOffset(int offset);
    void SetNextSibling(cSceneSafeHeader* sibling);
    void ApplyFolded(bool folded);
    void LeaveParentHeader();
    // The cell's mark for this header's line: one for its column header, one
    // for its row header; none for a cell of other headers.
    quint8 LineMark(const cSceneSafeCell* cell) const;

    const unsigned char mType;
    const unsigned char mNumber;
    const bool mGroup = false;
    const eOrientation mOrientation = Column;
    const quint32 mGroupKey = 0;
    QVector<QPointer<cSceneSafeHeader>> mGroupChildren;
    QPointer<cSceneSafeHeader> mParentHeader;
    QPointer<cSceneSafeHeader> mPreviousSibling;
    QPointer<cSceneSafeHeader> mNextSibling;
    QList<cSceneSafeNode*> mCells;
    QVector<cSceneSafeCell*> mVisibilityFollowers;
    bool mFolded = true;
    int mOffset = 0;
    int mRowCount = 1;
};

class cSceneSafeColumnHeader : public cSceneSafeHeader
{
    Q_OBJECT
public:
    using cSceneSafeHeader::cSceneSafeHeader;
};

class cSceneSafeRowHeader : public cSceneSafeHeader
{
    Q_OBJECT
public:
    using cSceneSafeHeader::cSceneSafeHeader;
};

namespace SceneSafeKeys
{
// The key of the cell of two headers.
qulonglong HashHeaderPair(const cSceneSafeColumnHeader* column, const cSceneSafeRowHeader* row);
} // namespace SceneSafeKeys
