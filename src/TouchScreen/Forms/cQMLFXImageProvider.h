#pragma once

// The "fximages" QML image provider: "image://fximages/" followed by
// "FX_BUTTON_LOGO_OFF**<type>**" gives the logo of that FX unit type from the
// UI manager holder's FX image cache, at its own size (a number that is not
// one reads as 0, the empty unit); any other id is traced and gives a null
// image. Loads asynchronously: Qt calls it on its image thread, which holds
// the holder's image-cache lock while it reads the cache.

#include <QImage>
#include <QQuickImageProvider>

class cQMLFXImageProvider : public QQuickImageProvider
{
public:
    static constexpr char cLogoId[] = "FX_BUTTON_LOGO_OFF";

    cQMLFXImageProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // For the program's hook (cQMLEngineManager::SetFXImageProviderMaker):
    // a new provider, which the engine owns.
    static QQmlImageProviderBase* Make();
};
