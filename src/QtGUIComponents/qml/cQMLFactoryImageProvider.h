#pragma once

// The "graphicsfactory" image provider of the shared QML engine: QML names a
// skinned element by an image id (image://graphicsfactory/PAN_INACTIVE); a
// prefix of the id chooses the graphics factory's element and the id goes on
// as the style string, so QML views get the same pixmaps as the widgets.
// Requests arrive on the QML engine's image-loading thread; the provider
// keeps no state.

#include <QQuickImageProvider>

class cQMLFactoryImageProvider : public QQuickImageProvider
{
public:
    static constexpr const char* cProviderId = "graphicsfactory";

    cQMLFactoryImageProvider();

    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;
};
