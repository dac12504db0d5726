#pragma once

// A scaled picture of the touch-screen dialog, refreshed once a second while
// it is visible: the thumbnail of the main window's "Main" tab. Its state
// ("small" or "large") is kept across runs.

#include <QPixmap>
#include <QQuickPaintedItem>

class QTimer;

class cTouchScreenImageCopy : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit cTouchScreenImageCopy(QQuickItem* parent = nullptr);
    ~cTouchScreenImageCopy() override;

    void paint(QPainter* painter) override;
    void GrabTouchScreen();
    const QPixmap& Picture() const { return mPicture; }

    static void RegisterQmlType();

public slots:
    void UpdateImage();
    void VisibleChanged();

private:
    QPixmap mPicture;
    QTimer* mRefreshTimer = nullptr;
};
