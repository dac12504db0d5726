#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"

#include "QtGUIComponents/Widgets/Bases/cLazyInstance.h"

#include <QMutexLocker>

cGraphicsFactoryInterface* gProjectGraphicsFactory = nullptr;

bool operator==(const cStyleKey& a, const cStyleKey& b)
{
    return a.size == b.size && a.style == b.style;
}

uint qHash(const cStyleKey& key, uint seed)
{
    return qHash(key.style, 0) ^ static_cast<uint>(key.size.width()) ^ static_cast<uint>(key.size.height()) ^ seed;
}

std::atomic<cGraphicsFactory*> cGraphicsFactory::sInstance{nullptr};

cGraphicsFactory* cGraphicsFactory::Instance()
{
    return LazyInstance::Get(sInstance, [] { return new cGraphicsFactory; });
}

void cGraphicsFactory::DeleteInstance()
{
    LazyInstance::Delete(sInstance);
}

void cGraphicsFactory::ClearCache()
{
    QMutexLocker lock(&mCacheMutex);
    mPixmapCache.clear();
}

QPixmap cGraphicsFactory::GetPixmapByKey(QSize size, QString style)
{
    QMutexLocker lock(&mCacheMutex);
    return mPixmapCache.value(cStyleKey{size, style});
}

void cGraphicsFactory::SetPixmapByKey(QSize size, QString style, QPixmap pixmap)
{
    QMutexLocker lock(&mCacheMutex);
    mPixmapCache.insert(cStyleKey{size, style}, pixmap);
}

QPixmap cGraphicsFactory::Request(QSize size, const QString& style,
                                  QPixmap (cGraphicsFactoryInterface::*draw)(QSize, QString))
{
    QPixmap pixmap = GetPixmapByKey(size, style);
    if (!pixmap.isNull())
        return pixmap;
    cGraphicsFactoryInterface* project = gProjectGraphicsFactory;
    if (!project)
    {
        // No project graphics yet: pages lay out at the size they asked for.
        QPixmap transparent(size);
        transparent.fill(Qt::transparent);
        return transparent;
    }
    pixmap = (project->*draw)(size, style);
    SetPixmapByKey(size, style, pixmap);
    return pixmap;
}

QSize cGraphicsFactory::GetIconNaturalSize(QString style)
{
    cGraphicsFactoryInterface* project = gProjectGraphicsFactory;
    return project ? project->GetIconNaturalSize(style) : QSize();
}

#define VANTOR_GRAPHICS_FACTORY_REQUEST(name)                                                                          \
    QPixmap cGraphicsFactory::name(QSize size, QString style)                                                          \
    {                                                                                                                  \
        return Request(size, style, &cGraphicsFactoryInterface::name);                                                 \
    }
VANTOR_GRAPHICS_FACTORY_OPERATIONS(VANTOR_GRAPHICS_FACTORY_REQUEST)
#undef VANTOR_GRAPHICS_FACTORY_REQUEST
