/*
 * Draws one grid cell from a picture shared by all cells of the same window, size and style.
 * Setters and the followed signals end in StateChanged, which marks the cell dirty and asks for a
 * repaint; updatePaintNode then works out the style and fetches the picture from a per-window
 * cache. The cache is filled on demand and emptied when the window or its scene graph goes.
 */
#include "TouchScreen/Forms/IO/cIOCell.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"

#include <QHash>
#include <QPair>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>

#include <memory>

namespace
{
// The pictures of one window, by size and style.
struct sWindowTextures
{
    // Keyed by width and height in pixels, then style name. The entry owns the textures.
    QHash<QPair<QPair<int, int>, QString>, QSGTexture*> mTextures;
    QMetaObject::Connection mInvalidated;
    QMetaObject::Connection mDestroyed;
};

QHash<QQuickWindow*, sWindowTextures*>& CellTextures()
{
    static QHash<QQuickWindow*, sWindowTextures*> textures;
    return textures;
}

// Drops a window's pictures (its scene graph has gone, or the window).
void DropCellTextures(QQuickWindow* window)
{
    // Taken out of the table first, so a second call, as when the window is destroyed after its
    // scene graph, finds null and does nothing.
    sWindowTextures* entry = CellTextures().take(window);
    if (!entry)
        return;
    // Both connections go with the entry; otherwise the next Texture call for this window would
    // add a second pair.
    QObject::disconnect(entry->mInvalidated);
    QObject::disconnect(entry->mDestroyed);
    qDeleteAll(entry->mTextures);
    delete entry;
}
} // namespace

cIOCell::cIOCell(cQtSignalSlotSwitchDriver* modeDriver, QQuickItem* parent)
    : QQuickItem(parent)
    , mModeDriver(modeDriver)
{
    // Without this flag Qt never calls updatePaintNode and the cell stays blank.
    setFlag(ItemHasContents, true);
    setAntialiasing(true);
    setWidth(CellSize());
    setHeight(CellSize());
    // Without a driver nothing is followed here and Style takes the mode as 0.
    if (modeDriver)
        connect(modeDriver, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, this, &cIOCell::StateChanged);
}

int cIOCell::CellSize()
{
    return cIOScreenCellSize::mIOScreenCellSize;
}

bool cIOCell::invalid() const
{
    // The first socket decides alone when it is set; the second counts only when there is no
    // first. A cell with neither is not invalid.
    if (mSocket)
        return !mSocket->Exists();
    return mSocket2 && !mSocket2->Exists();
}

void cIOCell::setColumn(int column)
{
    // Columns count in single cells even for a stereo cell: with a cell size of 20, column 3
    // starts at x = 60.
    setX(column * CellSize());
}

void cIOCell::setRow(int row)
{
    setY(row * CellSize());
}

void cIOCell::StateChanged()
{
    mDirty = true;
    update();
}

void cIOCell::SetStereo(bool stereo)
{
    if (stereo == mStereo)
        return;
    mStereo = stereo;
    // The width is part of the texture key, so a stereo cell gets a picture of its own.
    setWidth(CellSize() * (stereo ? 2 : 1));
    StateChanged();
}

void cIOCell::Follow(cSocket* oldSocket, cSocket* newSocket)
{
    if (oldSocket)
        disconnect(oldSocket, &cSocket::ExistsChanged, this, &cIOCell::StateChanged);
    if (newSocket)
        connect(newSocket, &cSocket::ExistsChanged, this, &cIOCell::StateChanged);
}

void cIOCell::setSocket(cSocket* socket)
{
    if (socket == mSocket)
        return;
    // Has to come before the assignment, while mSocket still names the socket to disconnect from.
    Follow(mSocket, socket);
    mSocket = socket;
    emit socketChanged(socket);
    StateChanged();
}

void cIOCell::setSocket2(cSocket* socket)
{
    if (socket == mSocket2)
        return;
    Follow(mSocket2, socket);
    mSocket2 = socket;
    emit socket2Changed(socket);
    StateChanged();
}

void cIOCell::setChannel(cChannel* channel)
{
    if (channel == mChannel)
        return;
    if (mChannel)
        disconnect(mChannel, &cChannel::virtualInputActiveChanged, this, &cIOCell::StateChanged);
    if (channel)
        connect(channel, &cChannel::virtualInputActiveChanged, this, &cIOCell::StateChanged);
    // Stored before the signal, so a listener that reads channel() gets the new one.
    mChannel = channel;
    emit channelChanged(channel);
    StateChanged();
}

QString cIOCell::Style() const
{
    const int mode = mModeDriver ? mModeDriver->GetIntegerValue() : 0;
    // Tested before record, and the two exclude each other, so at most one of the last suffixes is
    // added. A stereo cell with a missing socket, mode 2 and an active virtual input gives
    // "CELL_STEREO_INVALID_VS".
    const bool virtualInput = mode == 2 && mChannel && mChannel->virtualInputActive();
    const bool record = !virtualInput && mode == 1 && mSocket && mSocket->virtualRecordSendActive();
    QString style = QStringLiteral("CELL");
    if (mStereo)
        style += QStringLiteral("_STEREO");
    if (invalid())
        style += QStringLiteral("_INVALID");
    if (virtualInput)
        style += QStringLiteral("_VS");
    else if (record)
        style += QStringLiteral("_VSRECORD");
    return style;
}

QSGTexture* cIOCell::Texture(QQuickWindow* window, QSize size, const QString& style)
{
    if (!window)
        return nullptr;
    // A reference into the table: a window not seen before gets a null entry, which is filled in
    // below.
    sWindowTextures*& entry = CellTextures()[window];
    if (!entry)
    {
        entry = new sWindowTextures;
        // Direct: the render thread's scene graph goes before its textures may be used again.
        entry->mInvalidated = QObject::connect(
            window, &QQuickWindow::sceneGraphInvalidated, window, [window] { DropCellTextures(window); },
            Qt::DirectConnection);
        entry->mDestroyed = QObject::connect(window, &QObject::destroyed, [window] { DropCellTextures(window); });
    }
    const auto key = qMakePair(qMakePair(size.width(), size.height()), style);
    // Also a reference, so the texture made below is stored in the cache by the assignment itself.
    QSGTexture*& texture = entry->mTextures[key];
    if (!texture)
    {
        cGraphicsFactory* graphics = cTouchScreenServices::ProcessStyles().Graphics();
        const QImage image = graphics ? graphics->GetCell(size, style).toImage() : QImage();
        texture =
            window->createTextureFromImage(image.isNull() ? QImage(size, QImage::Format_ARGB32_Premultiplied) : image);
    }
    return texture;
}

int cIOCell::TextureCount(QQuickWindow* window)
{
    // Looks up with value(), which adds no entry for an unknown window.
    const sWindowTextures* entry = CellTextures().value(window);
    return entry ? entry->mTextures.size() : 0;
}

QSGNode* cIOCell::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // Null on the first call and after the scene graph has been dropped, so the node is then built
    // whatever mDirty says.
    auto* node = static_cast<QSGSimpleTextureNode*>(old);
    if (!node)
    {
        node = new QSGSimpleTextureNode;
        node->setFiltering(QSGTexture::Linear);
    }
    else if (!mDirty)
        return node;
    node->setRect(boundingRect());
    QSGTexture* texture = Texture(window(), QSize(int(width()), int(height())), Style());
    if (!texture)
    {
        // Returning null tells Qt the cell has no node, so the old one must be deleted here.
        // mDirty stays set.
        delete node;
        return nullptr;
    }
    // The node does not own its texture by default, so deleting a node leaves the shared picture
    // in place.
    node->setTexture(texture);
    mDirty = false;
    return node;
}
