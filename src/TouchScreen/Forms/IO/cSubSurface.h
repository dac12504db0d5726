#pragma once

// The blocks of an I/O patch grid that slide and fade as tabs open and
// close (the header strips and the cell blocks), and the size of a grid's
// zoomable content.
//
// Threads: GUI thread.

#include "TouchScreen/Forms/IO/IOPatchModel.h"
#include "ZEMQtGUIComponents/Controls/QuickPinchZoom.h"

#include <QByteArray>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

class cQuickMatrix;
class QPropertyAnimation;

// A block: fades in, fades out and then hides, and moves with a 300 ms
// animation while shown (at once while hidden). A move during a fade-out
// is dropped.
class cSubSurface : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double cellSize READ CellSize CONSTANT)

public:
    cSubSurface(double cellSize, ePatchingMatrixType type, QQuickItem* parent = nullptr);

    double CellSize() const { return mCellSize; }
    ePatchingMatrixType MatrixType() const { return mType; }
    bool IsFadingOut() const { return mFadingOut; }

    static constexpr int cAnimationMs = 300;
    static QPropertyAnimation* AnimatePropertyTo(QObject* target, QByteArray property, QVariant endValue);
    static void CancelAnimations(QObject* target, QByteArray property);

public slots:
    void FadeIn();
    void FadeOut();
    void MoveToX(double x);
    void MoveToY(double y);

private slots:
    void Show();
    void Hide();

private:
    void MoveTo(const QByteArray& property, double value);

    const double mCellSize;
    const ePatchingMatrixType mType;
    bool mFadingOut = false;
};

// The zoomable content of a grid page: the grid's implicit size plus the
// header bands (in cells), at a zoom.
class cIOPatchingContentObject : public cZoomedContentObject
{
    Q_OBJECT
    Q_PROPERTY(cQuickMatrix* contentMatrix READ contentMatrix WRITE setContentMatrix NOTIFY contentMatrixChanged)
    Q_PROPERTY(
        int columnHeaderHeight READ columnHeaderHeight WRITE setColumnHeaderHeight NOTIFY columnHeaderHeightChanged)
    Q_PROPERTY(int rowHeaderWidth READ rowHeaderWidth WRITE setRowHeaderWidth NOTIFY rowHeaderWidthChanged)

public:
    explicit cIOPatchingContentObject(QObject* parent = nullptr);

    double contentWidth(double zoom) const override;
    double contentHeight(double zoom) const override;
    cQuickMatrix* contentMatrix() const;
    int columnHeaderHeight() const { return mColumnHeaderHeight; }
    int rowHeaderWidth() const { return mRowHeaderWidth; }

public slots:
    void setContentMatrix(cQuickMatrix* matrix);
    void setColumnHeaderHeight(int cells);
    void setRowHeaderWidth(int cells);

signals:
    void contentMatrixChanged(cQuickMatrix* matrix);
    void columnHeaderHeightChanged(int cells);
    void rowHeaderWidthChanged(int cells);

private:
    QPointer<QQuickItem> mMatrix;
    int mColumnHeaderHeight = 0;
    int mRowHeaderWidth = 0;
};
