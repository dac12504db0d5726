#pragma once

// The Qt Quick items that draw the scene-safes matrix and turn touches into
// changes of its tree: the state square of a cell or of a header (one
// simple texture node showing the On, Partial or Off texture of the node's
// aspect, toggling the aspect on a tap) and the column item that carries and
// places the cells of one column line. Positions and fades run as 200 ms
// property animations on the items. The nodes are held weakly: an item of a
// destroyed node draws nothing and deletes itself later. GUI thread only,
// except updatePaintNode, which the scene graph calls in its sync step.

#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeNode.h"

#include <QPoint>
#include <QPointer>
#include <QQuickItem>

class cQuickPinchZoom;
class cSceneSafeCell;
class cSceneSafeColumnHeader;
class cSceneSafeHeader;
class QPropertyAnimation;

// A cell-sized square showing one aspect of a node in three textures.
class cSceneStateSquare : public QQuickItem
{
    Q_OBJECT

public:
    // The distance sum under which a release still counts as a tap.
    static constexpr int cTapDistance = 10;

    cSceneSafeNode* Node() const { return mNode; }
    cSceneSafeNode::eNodeType NodeType() const { return mNodeType; }
    // The texture item the node's state selects (null without a node).
    QQuickItem* StateTextureItem() const;

public slots:
    void UpdateOnState(cSceneSafeNode::eSceneSafeOn value);

protected:
    cSceneStateSquare(QQuickItem* onTexture, QQuickItem* partialTexture, QQuickItem* offTexture, cSceneSafeNode* node,
                      cSceneSafeNode::eNodeType nodeType, QQuickItem* parent);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

    static int CellSize();

private:
    void Toggle();

    QPoint mPress;
    QPointer<QQuickItem> mTextures[3];
    QPointer<cSceneSafeNode> mNode;
    bool mDirty = true;
    const cSceneSafeNode::eNodeType mNodeType;
};

// One cell: y from its row header's line, x from its column item.
class cSceneCell : public cSceneStateSquare
{
    Q_OBJECT

public:
    cSceneCell(QQuickItem* onTexture, QQuickItem* partialTexture, QQuickItem* offTexture, cSceneSafeCell* cell,
               cSceneSafeNode::eNodeType nodeType, QQuickItem* parent, bool allCell);

    cSceneSafeCell* Cell() const;
    bool IsAllCell() const { return mAllCell; }
    void AnimateY(double y);
    void AnimateOpacity(double opacity);

public slots:
    void UpdateYOffset(int offset);
    void UpdateOpacity();
    void UpdateVisible();

private:
    bool Shown() const;

    QPropertyAnimation* mYAnimation = nullptr;
    QPropertyAnimation* mOpacityAnimation = nullptr;
    const bool mAllCell;
};

// The carrier of one column line's cells, shown while its header is drawn
// folded as one line. It draws nothing itself.
class cSceneCellColumn : public QQuickItem
{
    Q_OBJECT

public:
    cSceneCellColumn(cSceneSafeColumnHeader* header, QQuickItem* parent);

    cSceneSafeColumnHeader* Header() const;
    // Whether the column is drawn; false once its header is gone.
    bool Shown() const;
    // Whether a header, of a column or a row, is drawn as one line: folded,
    // under headers all unfolded.
    static bool LineDrawn(const cSceneSafeHeader* header);
    void AnimateX(double x);
    void AnimateOpacity(double opacity);

public slots:
    void UpdateXOffset(int offset);
    void UpdateOpacity();
    void UpdateVisible();

private:
    QPointer<cSceneSafeHeader> mHeader;
    QPropertyAnimation* mXAnimation = nullptr;
    QPropertyAnimation* mOpacityAnimation = nullptr;
};

// The state square of one header, in the last cell of the header band next
// to the matrix, scaled by the zoom about the corner that touches it.
class cSceneHeaderIndicator : public cSceneStateSquare
{
    Q_OBJECT

public:
    cSceneHeaderIndicator(QQuickItem* onTexture, QQuickItem* partialTexture, QQuickItem* offTexture,
                          cSceneSafeHeader* header, int depth, cSceneSafeNode::eOrientation orientation,
                          cSceneSafeNode::eNodeType nodeType, cQuickPinchZoom* zoom, QQuickItem* parent);

    cSceneSafeHeader* Header() const;
    int Depth() const { return mDepth; }
    bool Shown() const;
    void AnimateOpacity(double opacity);

public slots:
    void UpdateOpacity();
    void UpdateVisible();
    void ColumnZoomChanged(double zoom);
    void RowZoomChanged(double zoom);

private:
    double BandPosition(double zoom) const;

    const quint8 mDepth;
    QPropertyAnimation* mOpacityAnimation = nullptr;
};
