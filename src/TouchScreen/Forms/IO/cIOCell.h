#pragma once

// One crosspoint of an I/O patch grid: a flat textured square (two squares
// wide for a stereo pair) whose picture is one of twelve styles, chosen by
// whether it is stereo, whether its socket exists and the virtual sound
// check's state. Cells are pooled and reused by the grids.
//
// The textures are shared by every cell of one window and one cell size and
// dropped when that window's scene graph goes, so that a screen made again
// at another scale never draws a freed or wrongly sized picture.
//
// Threads: GUI thread (the picture is chosen in the render step).

#include "ZEMQtGUIComponents/Controls/cIOScreenCellSize.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>

class cChannel;
class cQtSignalSlotSwitchDriver;
class cSocket;
class QSGTexture;

class cIOCell : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(cSocket* socket READ socket WRITE setSocket NOTIFY socketChanged)
    Q_PROPERTY(cChannel* channel READ channel WRITE setChannel NOTIFY channelChanged)
    Q_PROPERTY(cSocket* socket2 READ socket2 WRITE setSocket2 NOTIFY socket2Changed)
    Q_PROPERTY(bool invalid READ invalid NOTIFY invalidChanged)

public:
    // modeDriver (the virtual sound check's mode, may be null) outlives the cell.
    cIOCell(cQtSignalSlotSwitchDriver* modeDriver, QQuickItem* parent = nullptr);

    cSocket* socket() const { return mSocket; }
    cChannel* channel() const { return mChannel; }
    cSocket* socket2() const { return mSocket2; }
    bool invalid() const;
    bool IsStereo() const { return mStereo; }
    void setColumn(int column);
    void setRow(int row);
    // The style the next picture takes ("CELL", "CELL_STEREO_INVALID_VS", ...).
    QString Style() const;
    // The shared picture of a window, size and style; made on first use.
    static QSGTexture* Texture(QQuickWindow* window, QSize size, const QString& style);
    // How many pictures a window keeps (for checks).
    static int TextureCount(QQuickWindow* window);

public slots:
    void setSocket(cSocket* socket);
    void setChannel(cChannel* channel);
    void setSocket2(cSocket* socket);
    void SetStereo(bool stereo);
    void StateChanged();

signals:
    void socketChanged(cSocket* socket);
    void channelChanged(cChannel* channel);
    void socket2Changed(cSocket* socket);
    void invalidChanged(bool invalid);

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    void Follow(cSocket* oldSocket, cSocket* newSocket);
    static int CellSize();

    bool mDirty = true;
    QPointer<cQtSignalSlotSwitchDriver> mModeDriver;
    cSocket* mSocket = nullptr;
    cChannel* mChannel = nullptr;
    cSocket* mSocket2 = nullptr;
    bool mStereo = false;
};
