#pragma once

// Skinned pixmaps by size and style string: the cache every widget and the
// QML image provider ask, in front of the project graphics factory that
// draws. A (size, style) still held by a widget is drawn once and shared;
// the operation is not part of the key, so two elements asked for at the
// same size and style share one entry. Pictures nobody else holds any more
// (sizes a widget passed through while it was laid out, screens closed) are
// kept up to a budget of bytes and given back least recently used first,
// and all of them go once the screens left have given back theirs (see
// cHiddenGiveBack): asked for again, they are drawn again.

#include <QHash>
#include <QMutex>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <atomic>
#include <list>

// The 32 element operations, in interface order.
#define VANTOR_GRAPHICS_FACTORY_OPERATIONS(X)                                                                          \
    X(GetMeterBorderedBackground)                                                                                      \
    X(GetStereoMeterBorderedBackground)                                                                                \
    X(GetMeterGradient)                                                                                                \
    X(GetStereoMeterGradient)                                                                                          \
    X(GetScaledMeter)                                                                                                  \
    X(GetScaledStereoMeter)                                                                                            \
    X(GetSeparateMeterScale)                                                                                           \
    X(GetThreeColourMeter)                                                                                             \
    X(GetValueWidgetBase)                                                                                              \
    X(GetListSelectionWidgetBase)                                                                                      \
    X(GetListSelectionWidgetHandle)                                                                                    \
    X(GetPanWidgetBase)                                                                                                \
    X(GetFaderKnob)                                                                                                    \
    X(GetFaderSlot)                                                                                                    \
    X(GetFaderBackground)                                                                                              \
    X(GetTabBackground)                                                                                                \
    X(GetTabPane)                                                                                                      \
    X(GetTabBar)                                                                                                       \
    X(GetListboxBackground)                                                                                            \
    X(GetListboxSlider)                                                                                                \
    X(GetListboxSliderGroove)                                                                                          \
    X(GetListboxItemBackground)                                                                                        \
    X(GetListboxItemOverlay)                                                                                           \
    X(GetButtonPixmap)                                                                                                 \
    X(GetPageControlBackground)                                                                                        \
    X(GetPageControlPip)                                                                                               \
    X(GetPanel)                                                                                                        \
    X(GetRotary)                                                                                                       \
    X(GetRotaryDial)                                                                                                   \
    X(GetIcon)                                                                                                         \
    X(GetCell)                                                                                                         \
    X(GetCustomWidget)

class cGraphicsFactoryInterface
{
public:
    virtual ~cGraphicsFactoryInterface() {}

#define VANTOR_GRAPHICS_FACTORY_PURE(name) virtual QPixmap name(QSize size, QString style) = 0;
    VANTOR_GRAPHICS_FACTORY_OPERATIONS(VANTOR_GRAPHICS_FACTORY_PURE)
#undef VANTOR_GRAPHICS_FACTORY_PURE

    // The size an icon is drawn at when none is asked for (its drawing's
    // own, at the screen's scale); empty when it has none.
    virtual QSize GetIconNaturalSize(QString style)
    {
        Q_UNUSED(style)
        return QSize();
    }
};

// The drawing factory behind the cache, installed by the project graphics
// at start, before any widget, and deleted at exit after the cache. Until
// one is installed the cache answers transparent pixmaps, uncached.
extern cGraphicsFactoryInterface* gProjectGraphicsFactory;

struct cStyleKey
{
    QSize size;
    QString style;
};

bool operator==(const cStyleKey& a, const cStyleKey& b);
uint qHash(const cStyleKey& key, uint seed = 0);

class cGraphicsFactory : public cGraphicsFactoryInterface
{
public:
    // Created on first use, from the GUI thread or the QML image-loading
    // thread.
    static cGraphicsFactory* Instance();
    static void DeleteInstance();

    void ClearCache();
    // A null pixmap when the key is absent.
    QPixmap GetPixmapByKey(QSize size, QString style);
    void SetPixmapByKey(QSize size, QString style, QPixmap pixmap);

    // The bytes of pixels the cache holds, and the most it keeps of pictures
    // that only it holds.
    qint64 CachedBytes();
    // Of those, the bytes of pictures a widget or a QML image still holds.
    qint64 HeldElsewhereBytes();
    qint64 BudgetBytes() const { return cBudgetBytes; }
    static constexpr qint64 cBudgetBytes = 16 * 1024 * 1024;
    // Gives back every picture only the cache holds, whatever the budget
    // (nothing while there is no instance).
    static void GiveBackUnheld();

#define VANTOR_GRAPHICS_FACTORY_CACHED(name) QPixmap name(QSize size, QString style) override;
    VANTOR_GRAPHICS_FACTORY_OPERATIONS(VANTOR_GRAPHICS_FACTORY_CACHED)
#undef VANTOR_GRAPHICS_FACTORY_CACHED
    // The project factory's (empty while there is none).
    QSize GetIconNaturalSize(QString style) override;

private:
    cGraphicsFactory() = default;

    // Looks up, else asks the project factory (outside the lock) and stores
    // what it drew, even a null pixmap.
    QPixmap Request(QSize size, const QString& style, QPixmap (cGraphicsFactoryInterface::*draw)(QSize, QString));

    struct sEntry
    {
        QPixmap mPixmap;
        qint64 mBytes = 0;
        std::list<cStyleKey>::iterator mUse;
    };
    // Under the lock: gives back pictures only the cache holds, least
    // recently used first, until no more than keepBytes are left; those
    // still held elsewhere cost nothing more and stay.
    void GiveBackOverBudget(qint64 keepBytes = cBudgetBytes);

    QHash<cStyleKey, sEntry> mPixmapCache;
    // The keys, most recently used first.
    std::list<cStyleKey> mUseOrder;
    qint64 mCachedBytes = 0;
    // Above this the cache looks for pictures to give back.
    qint64 mLookAboveBytes = cBudgetBytes;
    QMutex mCacheMutex;

    static std::atomic<cGraphicsFactory*> sInstance;
};
