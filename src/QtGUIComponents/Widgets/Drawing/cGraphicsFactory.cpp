#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"

#include "QtGUIComponents/Widgets/Bases/cLazyInstance.h"
#include "QtGUIComponents/Widgets/Drawing/GraphicsFactoryLifetime.h"

#include <QMutexLocker>

#include <iterator>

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

QReadWriteLock& GraphicsFactoryLifetimeLock()
{
    static QReadWriteLock lock;
    return lock;
}

void cGraphicsFactory::DeleteInstance()
{
    LazyInstance::Delete(sInstance);
}

void cGraphicsFactory::ClearCache()
{
    QMutexLocker lock(&mCacheMutex);
    mPixmapCache.clear();
    mUseOrder.clear();
    mCachedBytes = 0;
    mLookAboveBytes = cBudgetBytes;
}

QPixmap cGraphicsFactory::GetPixmapByKey(QSize size, QString style)
{
    QMutexLocker lock(&mCacheMutex);
    const auto found = mPixmapCache.find(cStyleKey{size, style});
    if (found == mPixmapCache.end())
        return QPixmap();
    mUseOrder.splice(mUseOrder.begin(), mUseOrder, found->mUse);
    return found->mPixmap;
}

namespace
{
qint64 PixelBytes(const QPixmap& pixmap)
{
    return pixmap.isNull() ? 0 : qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
}
} // namespace

void cGraphicsFactory::SetPixmapByKey(QSize size, QString style, QPixmap pixmap)
{
    QMutexLocker lock(&mCacheMutex);
    const cStyleKey key{size, style};
    auto found = mPixmapCache.find(key);
    if (found == mPixmapCache.end())
    {
        mUseOrder.push_front(key);
        found = mPixmapCache.insert(key, sEntry{QPixmap(), 0, mUseOrder.begin()});
    }
    else
        mUseOrder.splice(mUseOrder.begin(), mUseOrder, found->mUse);
    mCachedBytes -= found->mBytes;
    found->mBytes = PixelBytes(pixmap);
    found->mPixmap = std::move(pixmap);
    mCachedBytes += found->mBytes;
    if (mCachedBytes > mLookAboveBytes)
        GiveBackOverBudget();
}

qint64 cGraphicsFactory::CachedBytes()
{
    QMutexLocker lock(&mCacheMutex);
    return mCachedBytes;
}

qint64 cGraphicsFactory::HeldElsewhereBytes()
{
    QMutexLocker lock(&mCacheMutex);
    qint64 held = 0;
    for (const sEntry& entry : qAsConst(mPixmapCache))
        if (!entry.mPixmap.isNull() && !entry.mPixmap.isDetached())
            held += entry.mBytes;
    return held;
}

void cGraphicsFactory::GiveBackUnheld()
{
    cGraphicsFactory* factory = sInstance.load(std::memory_order_acquire);
    if (!factory)
        return;
    QMutexLocker lock(&factory->mCacheMutex);
    factory->GiveBackOverBudget(0);
}

void cGraphicsFactory::GiveBackOverBudget(qint64 keepBytes)
{
    // Each key is looked at once, from the least recently used: a picture
    // only the cache holds goes, one held elsewhere counts as used now. A
    // copy of the cache's own pixmap is made only under the lock, so one
    // found held by the cache alone stays so.
    for (std::size_t left = mUseOrder.size(); left > 0 && mCachedBytes > keepBytes; --left)
    {
        const auto last = std::prev(mUseOrder.end());
        const auto entry = mPixmapCache.find(*last);
        if (entry->mPixmap.isNull() || entry->mPixmap.isDetached())
        {
            mCachedBytes -= entry->mBytes;
            mPixmapCache.erase(entry);
            mUseOrder.erase(last);
        }
        else
            mUseOrder.splice(mUseOrder.begin(), mUseOrder, last);
    }
    // Everything left is held elsewhere: the next look waits for a quarter
    // budget more, so that those are not looked at again on every store.
    mLookAboveBytes = mCachedBytes > cBudgetBytes ? mCachedBytes + cBudgetBytes / 4 : cBudgetBytes;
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
