#pragma once

// A header of the scene-safes matrix: a node of a category's column tree or
// row tree, with the category's header type and a number (the two make its
// key), its place among its siblings and in the leaves below its root, and
// whether it is folded. The cells of a header are kept apart from its
// sub-headers, so that the tree is only headers. GUI thread only.

#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeNode.h"

class cSceneSafeHeader : public cSceneSafeNode
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool unfolded READ unfolded WRITE setUnfolded NOTIFY allUnfoldedOrRootChanged)
    Q_PROPERTY(bool allUnfoldedOrRoot READ allUnfoldedOrRoot NOTIFY allUnfoldedOrRootChanged)
    Q_PROPERTY(int offset READ offset NOTIFY offsetsChanged)
    Q_PROPERTY(int span READ span NOTIFY offsetsChanged)
    Q_PROPERTY(cSceneSafeHeader* parentHeader READ parentHeader NOTIFY parentsChanged)

public:
    cSceneSafeHeader(const QString& displayName, const QString& nodeName, unsigned char type, unsigned char number,
                     QObject* parent = nullptr);
    ~cSceneSafeHeader() override;

    bool IsHeader() const override { return true; }
    QString debugInfo() const override;

    unsigned char GetTypeByte() const { return mType; }
    unsigned char GetNumber() const { return mNumber; }
    quint32 GetKey() const;

    // Sub-headers: a header has one parent header.
    void AddChildHeader(cSceneSafeHeader* child);
    cSceneSafeHeader* parentHeader() const { return mParentHeader; }
    QList<cSceneSafeHeader*> GetChildHeaders() const;
    bool IsLeaf() const { return GetChildren().isEmpty(); }
    cSceneSafeHeader* GetPreviousSibling() const { return mPreviousSibling; }
    cSceneSafeHeader* GetNextSibling() const { return mNextSibling; }

    // The cells on this header's line.
    void AddCell(cSceneSafeNode* cell);
    void RemoveCell(cSceneSafeNode* cell);
    const QList<cSceneSafeNode*>& GetCells() const { return mCells; }

    bool visible() const { return mVisible; }
    void setVisible(bool visible);
    bool unfolded() const { return mUnfolded; }
    void setUnfolded(bool unfolded);
    // A root, or a header whose parents are unfolded all the way up.
    bool allUnfoldedOrRoot() const;
    // In leaves below the root: where this header starts and how many it spans.
    int offset() const { return mOffset; }
    int span() const { return mSpan; }

    // Over the tree below (and including) this header.
    void SetupSiblings();
    void RecalculateOffsets() { RecalculateOffsets(0); }
    void EmitAllUnfoldedOrRootChanged();
    void CollectLeaves(QList<cSceneSafeHeader*>& leaves);
    // Marks every header orphan and drops the links between them: a rebuild
    // makes the tree again.
    void MarkTreeOrphan();

    void Detach() override;

signals:
    void visibleChanged();
    void allUnfoldedOrRootChanged();
    void offsetsChanged();

private:
    int RecalculateOffsets(int offset);
    void LeaveParentHeader();

    const unsigned char mType;
    const unsigned char mNumber;
    QPointer<cSceneSafeHeader> mParentHeader;
    QPointer<cSceneSafeHeader> mPreviousSibling;
    QPointer<cSceneSafeHeader> mNextSibling;
    QList<cSceneSafeNode*> mCells;
    bool mVisible = true;
    bool mUnfolded = true;
    int mOffset = 0;
    int mSpan = 1;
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
