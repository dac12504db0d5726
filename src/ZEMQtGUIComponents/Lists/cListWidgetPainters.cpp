/*
 * Paints the rows of scene, library and show lists and keeps rows of live scenes up to date. A
 * row's CustomPaint() works from back to front: the cross-fade bar if it has one, then the text,
 * then the icons in slots counted from the right edge. Live scene rows ask the scene client for
 * their data at every paint, while copied header rows draw from the header they hold. A changed
 * header passes from Note(), on the thread that emits it, through one queued call to TellItems(),
 * which has the rows of that scene repainted.
 */
#include "ZEMQtGUIComponents/Lists/cListWidgetPainters.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QBitArray>
#include <QFontMetrics>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <vector>

namespace ListPaint
{
const QString cEllipsis = QStringLiteral("...");

double Scale()
{
    return cScreenScaling::GetScalingFactor();
}

// Cuts toward zero: 4.9 gives 4 and -0.5 gives 0.
int Trunc(double value)
{
    return static_cast<int>(value);
}

// Each painter class takes its insets from the scaling of its first paint.
sStatusIconInsets gHeaderInsets;
sStatusIconInsets gSceneInsets;
sStatusIconInsets gDeleteInsets;

// The cross-fade bar of a scene row, from the same first paint.
struct sSceneBarInsets
{
    int mLeft = 0;
    int mTop = 0;
    int mRight = 0;
    int mBottom = 0;
    // Stays true after the first paint, so a later change of the scaling factor doesn't move the
    // bar.
    bool mMade = false;
} gSceneBarInsets;

// An unknown location gives an empty style, which DrawLocationIcon() takes as "draw nothing".
QString LocationIconStyle(int location)
{
    switch (location)
    {
    case 0:
        return QStringLiteral("FACTORY");
    case 1:
        return QStringLiteral("USER");
    case 2:
        return QStringLiteral("USB");
    default:
        return QString();
    }
}

// The same offset serves left and top. The side comes from the caller because rows round it
// differently: at scale 1.28 a library icon is 25 pixels and a show icon 26.
void DrawLocationIcon(QPainter& painter, const QRect& row, int location, int side)
{
    const QString style = LocationIconStyle(location);
    if (style.isEmpty())
        return;
    const int offset = RoundHalfAwayFromZero(7 * Scale());
    painter.drawPixmap(row.left() + offset, row.top() + offset,
                       cGraphicsFactory::Instance()->GetIcon(QSize(side, side), style));
}

void DrawIcon(QPainter& painter, const QRect& slot, const QString& style)
{
    painter.drawPixmap(slot, cGraphicsFactory::Instance()->GetIcon(slot.size(), style));
}

// Empty without a client or for an index past the last scene, so a row then shows just its number.
QString SceneName(const QObject* from, UWORD scene)
{
    const iUISceneClient* client = cUIServices::SceneClientFor(from);
    if (client == nullptr || scene >= MAX_SCENES)
        return QString();
    return client->GetSceneName(scene);
}

// Only reports: the row is still built with the bad index, and the painting code checks the range
// again.
void TraceSceneIndex(UWORD scene)
{
    if (scene >= MAX_SCENES)
        KV_ERR("Scene index %u is out of range (%u scenes)", unsigned(scene), unsigned(MAX_SCENES));
}
// The scene items of one scene client, by scene index. The client's header
// changes (from any thread) are noted as they come; the items of the changed
// scenes are told once per pass of the event loop, each scene once however
// often it changed meanwhile, instead of one queued call per change. An item
// in list boxes has them repaint its row directly, as its DescriptionChanged()
// would: a burst of header changes then touches each row once, not the
// signal's connection data of every row.
class cSceneHeaderListeners : public QObject
{
public:
    // Gives one listener object per client. Being a child of the client it dies with it, and its
    // QPointer turns null, so a new client at the same address gets a fresh one. Neither this hash
    // nor mItems is locked: Of(), Add(), Remove() and TellItems() must share one thread.
    static cSceneHeaderListeners* Of(iUISceneClient* client)
    {
        static QHash<const iUISceneClient*, QPointer<cSceneHeaderListeners>> byClient;
        QPointer<cSceneHeaderListeners>& listeners = byClient[client];
        if (!listeners)
            listeners = new cSceneHeaderListeners(client);
        return listeners;
    }
    void Add(UWORD scene, cSceneListWidgetPainter* item) { mItems[scene].push_back(item); }
    void Remove(UWORD scene, cSceneListWidgetPainter* item)
    {
        const auto found = mItems.find(scene);
        if (found != mItems.end())
        {
            std::vector<cSceneListWidgetPainter*>& items = found.value();
            // Takes out every entry of this item, so one Remove() undoes repeated Add() calls.
            items.erase(std::remove(items.begin(), items.end(), item), items.end());
            if (items.empty())
                mItems.erase(found);
        }
        // A running pass holds raw pointers to its items. The address noted here is only compared,
        // never followed, and keeps the pass from calling a destroyed item.
        if (mTelling > 0)
            mGone.insert(item);
    }

private:
    explicit cSceneHeaderListeners(iUISceneClient* client)
        : QObject(client)
        , mNoted(cSceneNumbers, false)
    {
        // Direct, so Note() runs on the emitting thread at once; that is why the noted scenes need
        // a lock.
        connect(client, &iUISceneClient::SceneHeaderChanged, this, &cSceneHeaderListeners::Note, Qt::DirectConnection);
    }

    // Any thread.
    void Note(UWORD scene)
    {
        QMutexLocker lock(&mNotedLock);
        // The scene already waits for a pass that will read the newest header, so there is nothing
        // to add.
        if (mNoted.testBit(scene))
            return;
        mNoted.setBit(scene);
        mNotedOrder.append(scene);
        // A size of 1 means the list was empty and no pass is queued for it. Changes to scenes 5,
        // 5 and 9 give the list 5, 9 and one queued call.
        if (mNotedOrder.size() == 1)
            QMetaObject::invokeMethod(this, &cSceneHeaderListeners::TellItems, Qt::QueuedConnection);
    }

    void TellItems()
    {
        QVector<UWORD> scenes;
        {
            QMutexLocker lock(&mNotedLock);
            // The list is emptied and the bits cleared under one lock, so a change that comes
            // while items are told is noted again and queues a new pass. The lock ends before any
            // item is called: QMutex isn't recursive here, and an item that caused a header change
            // would block itself in Note().
            scenes.swap(mNotedOrder);
            for (UWORD scene : qAsConst(scenes))
                mNoted.clearBit(scene);
        }
        // The items are taken first: an item told may make others go (they
        // are skipped) or come (they read the new header when painted).
        std::vector<sTold> told = std::move(mTold);
        // Drops the entries of the last pass but keeps the memory. A pass running inside another
        // finds mTold already moved away and fills a list of its own.
        told.clear();
        for (UWORD scene : qAsConst(scenes))
        {
            const auto found = mItems.constFind(scene);
            if (found != mItems.cend())
                for (cSceneListWidgetPainter* item : found.value())
                    told.push_back({item, scene});
        }
        // A counter and not a flag, because passes can nest.
        ++mTelling;
        for (const sTold& entry : told)
            if (mGone.isEmpty() || !mGone.contains(entry.mItem))
                Tell(entry.mItem, entry.mScene);
        // Only the outermost pass may forget the gone items; an outer loop still needs those noted
        // during an inner one.
        if (--mTelling == 0)
            mGone.clear();
        mTold = std::move(told);
    }

    // In no list box the item sends its signal; in one, that box is told directly; in several,
    // each box is told in turn.
    static void Tell(cSceneListWidgetPainter* item, UWORD scene)
    {
        const cAbstractListItem::tListboxes& lists = item->GetListboxes();
        if (lists.isEmpty())
        {
            item->SceneNameChanged(scene);
        }
        else if (lists.size() == 1)
        {
            if (cListboxWidget* list = lists.at(0))
                list->ListItemDescriptionChanged(item);
        }
        else
        {
            // A copy: a list told may let the item go.
            const cAbstractListItem::tListboxes copy = lists;
            // Turns null if a list destroys the item, which ends the calls with its pointer.
            const QPointer<cSceneListWidgetPainter> alive(item);
            for (const QPointer<cListboxWidget>& list : copy)
                if (list && alive)
                    list->ListItemDescriptionChanged(item);
        }
    }

    // One bit for each index from 0 to 65535, so testBit() stays in range even for indexes beyond
    // MAX_SCENES. That takes 8 KiB per client.
    static constexpr int cSceneNumbers = 0x10000;
    // The items are not owned. The pointers stay valid because each item takes itself out in its
    // destructor.
    QHash<UWORD, std::vector<cSceneListWidgetPainter*>> mItems;
    QMutex mNotedLock;
    // A bit is set exactly while its scene stands in mNotedOrder; change both together, under
    // mNotedLock.
    QBitArray mNoted;
    QVector<UWORD> mNotedOrder;
    struct sTold
    {
        cSceneListWidgetPainter* mItem;
        UWORD mScene;
    };
    // The items of a pass; kept between passes, so a pass allocates nothing.
    std::vector<sTold> mTold;
    // Items gone while being told (a pass may run inside another).
    QSet<cSceneListWidgetPainter*> mGone;
    int mTelling = 0;
};
} // namespace ListPaint

// ---- cross-fade progress

double SceneCrossFadeFraction(int total, int remaining)
{
    // A negative remainder counts as a finished fade and fills the bar.
    if (remaining < 0)
        return 1.0;
    // Zero remaining gives 0.0 and so no bar at all. The test of the total also keeps the division
    // below from dividing by zero.
    if (remaining == 0 || total <= 0)
        return 0.0;
    // With a total of 2000 and 500 remaining the result is 0.75.
    const double fraction = static_cast<double>(total - remaining) / static_cast<double>(total);
    // More remaining than the total would give a negative fraction, which becomes 0.
    return fraction > 0.0 ? fraction : 0.0;
}

// Draws nothing for a scene without a cross-fade time or without progress, so callers needn't
// check first.
void PaintSceneCrossFadeProgress(const QObject* from, QPainter& painter, const QRect& outer, UWORD sceneIndex)
{
    const iUISceneClient* client = cUIServices::SceneClientFor(from);
    if (client == nullptr || sceneIndex >= MAX_SCENES || client->GetCrossFadeTime(sceneIndex) == 0)
        return;
    const iUISceneClient::sCrossFadeProgress progress = client->GetCrossFadeProgress(sceneIndex);
    const double fraction = SceneCrossFadeFraction(progress.mTotal, progress.mRemaining);
    if (fraction <= 0.0)
        return;
    painter.fillRect(outer, QColor(85, 85, 85, 175));
    // Leaves a one-pixel frame of the grey background around the bar.
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    // The fraction is at most 1.0, so the bar can't pass the inner edge: 200 pixels at 0.75 give
    // 150.
    const int barWidth = static_cast<int>(inner.width() * fraction);
    painter.fillRect(QRect(inner.left(), inner.top(), barWidth, inner.height()), QColor(100, 200, 100, 180));
}

// ---- status icon rows

void sStatusIconInsets::MakeOnce()
{
    // Keeps the values of the first call, whatever the scaling factor becomes later.
    if (mMade)
        return;
    // At a factor of 1.5 the left inset is 15, the other three are 12 and the gap is 1.
    const double f = ListPaint::Scale();
    mLeft = static_cast<int>(10 * f);
    mTop = static_cast<int>(8 * f);
    mRight = static_cast<int>(8 * f);
    mBottom = static_cast<int>(8 * f);
    mGap = static_cast<int>(f);
    mMade = true;
}

// Built from corner points, which QRect counts as inside. At scale 1 a row of 300 by 50 pixels at
// the origin gives x 10 to 291 and y 8 to 41, a height of 34.
QRect sStatusIconInsets::TextRect(const QRect& row) const
{
    return QRect(QPoint(row.left() + mLeft, row.top() + mTop), QPoint(row.right() - mRight, row.bottom() - mBottom));
}

// Slots count from 1 at the right edge and are as wide as the text height plus the gap. With a
// height of 34, a gap of 1 and a right edge of 291, slot 1 covers x 256 to 290 and slot 2 covers
// 221 to 255, so neighbours touch without overlapping.
QRect sStatusIconInsets::IconSlot(const QRect& textRect, int slot) const
{
    const int h = textRect.height();
    const int s = h + mGap;
    const int edge = textRect.right();
    return QRect(QPoint(edge - slot * s, textRect.top()), QPoint(edge - (slot - 1) * s - 1, textRect.bottom()));
}

// ---- east and west zone scenes

cEastWestSceneListWidgetPainter::cEastWestSceneListWidgetPainter(UWORD sceneIndex, QObject* parent)
    : cAbstractListItem(parent)
    , mSceneIndex(sceneIndex)
{
    ListPaint::TraceSceneIndex(sceneIndex);
}

QString cEastWestSceneListWidgetPainter::GetDescription()
{
    // Users see numbers from 1, so index 0 reads "1) ". The name is appended after arg(), so a
    // "%1" inside a name stays as typed.
    return QStringLiteral("%1) ").arg(mSceneIndex + 1) + ListPaint::SceneName(this, mSceneIndex);
}

QString cEastWestSceneListWidgetPainter::ElideToWidth(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    QString cut = text;
    // Drops one character at a time from the end and measures with the dots included. If nothing
    // fits, the dots alone are returned, even when they are wider than the space.
    while (!cut.isEmpty() && metrics.horizontalAdvance(cut + ListPaint::cEllipsis) > width)
        cut.chop(1);
    return cut + ListPaint::cEllipsis;
}

void cEastWestSceneListWidgetPainter::CustomPaint(QPainter& painter, QRect& rect)
{
    // Painted first, so the text lies on top of the bar.
    PaintSceneCrossFadeProgress(
        this, painter, QRect(QPoint(rect.left() + 4, rect.top() + 4), QPoint(rect.right() - 4, rect.bottom() - 4)),
        mSceneIndex);
    const QRect textRect(QPoint(rect.left() + 5, rect.top()), QPoint(rect.right() - 6, rect.bottom() - 4));
    PaintedTexts::Draw(painter, textRect, Qt::AlignLeft | Qt::AlignVCenter,
                       ElideToWidth(GetDescription(), painter.fontMetrics(), textRect.width()));
}

void cEastWestSceneListWidgetPainter::SceneHeaderChanged(UWORD SceneNumber)
{
    // Changes to other scenes are ignored here.
    if (SceneNumber == mSceneIndex)
        emit DescriptionChanged();
}

// ---- libraries and shows

cLibraryListWidgetPainter::cLibraryListWidgetPainter(sLibraryKey key, bool showLibraryType)
    : cAbstractListItem(nullptr)
    , mLibraryKey(key)
    , mShowLibraryType(showLibraryType)
{
}

void cLibraryListWidgetPainter::CustomPaint(QPainter& painter, QRect& rect)
{
    const double f = ListPaint::Scale();
    // At scale 1 a row of 300 pixels leaves 184 for the name with the type shown and 260 without.
    // The 30 on the left makes room for the location icon.
    const double nameWidth = rect.width() - 10 * f - 30 * f - (mShowLibraryType ? 76 * f : 0.0);
    PaintedTexts::Draw(
        painter, QRect(ListPaint::Trunc(rect.left() + 30 * f), rect.top(), ListPaint::Trunc(nameWidth), rect.height()),
        Qt::AlignLeft | Qt::AlignVCenter, mLibraryKey.mName);
    if (mShowLibraryType)
    {
        // The painter belongs to the caller, so its font is put back after the italic type text.
        const QFont previous = painter.font();
        QFont italic = previous;
        italic.setItalic(true);
        painter.setFont(italic);
        PaintedTexts::Draw(
            painter,
            QRect(ListPaint::Trunc(rect.right() - 76 * f), rect.top(), ListPaint::Trunc(76 * f - 4 * f), rect.height()),
            Qt::AlignRight | Qt::AlignVCenter, mLibraryKey.GetTypeAlias(true));
        painter.setFont(previous);
    }
    ListPaint::DrawLocationIcon(painter, rect, mLibraryKey.mLocation, ListPaint::Trunc(20 * f));
}

bool cLibraryListWidgetPainter::CaseInsensitiveLibraryCompare(cLibraryListWidgetPainter* first,
                                                              cLibraryListWidgetPainter* second)
{
    // Both pointers are followed unchecked, so neither may be null.
    return sLibraryKey::CaseInsensitiveLibraryCompare(first->mLibraryKey, second->mLibraryKey);
}

cShowListWidgetPainter::cShowListWidgetPainter(sShowKey key)
    : cAbstractListItem(nullptr)
    , mShowKey(key)
{
}

void cShowListWidgetPainter::CustomPaint(QPainter& painter, QRect& rect)
{
    const double f = ListPaint::Scale();
    PaintedTexts::Draw(painter,
                       QRect(ListPaint::Trunc(rect.left() + 30 * f), rect.top(),
                             ListPaint::Trunc(rect.width() - 40 * f), rect.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, mShowKey.mName);
    ListPaint::DrawLocationIcon(painter, rect, mShowKey.mLocation, RoundHalfAwayFromZero(20 * f));
}

bool cShowListWidgetPainter::CaseInsensitiveShowCompare(cShowListWidgetPainter* first, cShowListWidgetPainter* second)
{
    return sShowKey::CaseInsensitiveShowCompare(first->mShowKey, second->mShowKey);
}

// ---- copied scene headers

cSceneHeaderListWidgetPainter::cSceneHeaderListWidgetPainter(UWORD sceneIndex, cSceneHeader header, QObject* parent)
    : cAbstractListItem(parent)
    , mSceneIndex(sceneIndex)
    , mHeader(header)
{
}

QString cSceneHeaderListWidgetPainter::GetDescription()
{
    // The stored name is read as UTF-8.
    return QStringLiteral("%1)  ").arg(mSceneIndex + 1) + QString::fromUtf8(mHeader.mName);
}

void cSceneHeaderListWidgetPainter::CustomPaint(QPainter& painter, QRect& rect)
{
    // Must come before TextRect() and IconSlot(), which would otherwise work with unset insets.
    ListPaint::gHeaderInsets.MakeOnce();
    const QRect textRect = ListPaint::gHeaderInsets.TextRect(rect);
    PaintedTexts::Draw(painter, textRect, Qt::AlignLeft | Qt::AlignVCenter, GetDescription());
    // Each icon has a fixed slot, so a hidden one leaves a gap and the others don't move.
    // mIconRect ends up as the slot of the last icon drawn.
    auto icon = [&](bool shown, int slot, const char* style) {
        if (!shown)
            return;
        mIconRect = ListPaint::gHeaderInsets.IconSlot(textRect, slot);
        ListPaint::DrawIcon(painter, mIconRect, QLatin1String(style));
    };
    icon(mShowHoldsDataTick && mHeader.mHasData, 1, "TICK_LIST");
    icon(mShowLocked && mHeader.mLocked, 2, "LOCK_LIST");
    icon(mShowRecallFilters && mHeader.mHasRecallFilters, 3, "FILTER_LIST");
    icon(mShowCrossFade && mHeader.mCrossFadeTime != 0, 4, "CROSSFADE");
    icon(mShowEmbeddedRecalls && mHeader.mHasEmbeddedRecalls, 5, "EMBEDDED_RECALL_LIST");
}

// ---- live scenes

cSceneListWidgetPainter::cSceneListWidgetPainter(UWORD sceneIndex, QObject* parent, bool showCrossFadeProgress,
                                                 bool showHoldsDataTick, bool showLocked, bool showRecallFilters,
                                                 bool showCrossFadeTime, bool showEmbeddedRecalls,
                                                 bool showLastRecalled, bool showUpdating)
    : cAbstractListItem(parent)
    , mSceneIndex(sceneIndex)
    , mShowCrossFadeProgress(showCrossFadeProgress)
    , mShowHoldsDataTick(showHoldsDataTick)
    , mShowLocked(showLocked)
    , mShowRecallFilters(showRecallFilters)
    , mShowCrossFadeTime(showCrossFadeTime)
    , mShowEmbeddedRecalls(showEmbeddedRecalls)
    , mShowLastRecalled(showLastRecalled)
    , mShowUpdating(showUpdating)
{
    ListPaint::TraceSceneIndex(sceneIndex);
    // Without a client the item is not registered and gets no word of header changes, but it can
    // still be painted.
    if (iUISceneClient* client = cUIServices::SceneClientFor(this))
    {
        ListPaint::cSceneHeaderListeners* listeners = ListPaint::cSceneHeaderListeners::Of(client);
        listeners->Add(mSceneIndex, this);
        mHeaderListeners = listeners;
    }
}

cSceneListWidgetPainter::~cSceneListWidgetPainter()
{
    // Null if the item was never registered; there is then nothing to take out.
    if (auto* listeners = static_cast<ListPaint::cSceneHeaderListeners*>(mHeaderListeners.data()))
        listeners->Remove(mSceneIndex, this);
}

QString cSceneListWidgetPainter::GetDescription()
{
    return QStringLiteral("%1)  ").arg(mSceneIndex + 1) + ListPaint::SceneName(this, mSceneIndex);
}

bool cSceneListWidgetPainter::IsSceneIndexValid() const
{
    // CustomPaint() relies on both halves: the index is used for queries and the client pointer is
    // followed without another test.
    return mSceneIndex < MAX_SCENES && cUIServices::SceneClientFor(this) != nullptr;
}

// The caller passes the insets, so that a derived row can use its own set, and gets back the text
// area to place icons in.
QRect cSceneListWidgetPainter::PaintDescription(QPainter& painter, const QRect& rect, sStatusIconInsets& insets)
{
    insets.MakeOnce();
    const QRect textRect = insets.TextRect(rect);
    PaintedTexts::Draw(painter, textRect, Qt::AlignLeft | Qt::AlignVCenter, GetDescription());
    return textRect;
}

void cSceneListWidgetPainter::CustomPaint(QPainter& painter, QRect& rect)
{
    ListPaint::sSceneBarInsets& bar = ListPaint::gSceneBarInsets;
    // Filled at the first paint of any live scene row and then shared; at scale 1.5 the insets are
    // 6, 6, 9 and 6.
    if (!bar.mMade)
    {
        const double f = ListPaint::Scale();
        bar.mLeft = ListPaint::Trunc(4 * f);
        bar.mTop = ListPaint::Trunc(4 * f);
        bar.mRight = ListPaint::Trunc(6 * f);
        bar.mBottom = ListPaint::Trunc(4 * f);
        bar.mMade = true;
    }
    if (mShowCrossFadeProgress)
        PaintSceneCrossFadeProgress(this, painter,
                                    QRect(QPoint(rect.left() + bar.mLeft, rect.top() + bar.mTop),
                                          QPoint(rect.right() - bar.mRight, rect.bottom() - bar.mBottom)),
                                    mSceneIndex);
    const QRect textRect = PaintDescription(painter, rect, ListPaint::gSceneInsets);
    // An invalid row still gets its number drawn, but no icons.
    if (!IsSceneIndexValid())
        return;

    const iUISceneClient* client = cUIServices::SceneClientFor(this);
    const UWORD scene = mSceneIndex;
    auto icon = [&](bool shown, int slot, const char* style) {
        if (!shown)
            return;
        mIconRect = ListPaint::gSceneInsets.IconSlot(textRect, slot);
        ListPaint::DrawIcon(painter, mIconRect, QLatin1String(style));
    };
    const auto engine = iUISceneClient::SIDE_ENGINE;
    const auto surface = iUISceneClient::SIDE_SURFACE;
    // The tick, filter and embedded recall icons appear if either side reports them; the lock asks
    // the engine side alone.
    icon(mShowHoldsDataTick &&
             (client->GetSceneExistsWithData(engine, scene) || client->GetSceneExistsWithData(surface, scene)),
         1, "TICK_LIST");
    icon(mShowLocked && client->GetSceneLocked(engine, scene), 2, "LOCK_LIST");
    icon(mShowRecallFilters &&
             (client->GetSceneHasFilters(engine, scene) || client->GetSceneHasFilters(surface, scene)),
         3, "FILTER_LIST");
    icon(mShowCrossFadeTime && client->GetCrossFadeTime(scene) != 0, 4, "CROSSFADE");
    icon(mShowEmbeddedRecalls &&
             (client->GetSceneHasEmbeddedRecalls(engine, scene) || client->GetSceneHasEmbeddedRecalls(surface, scene)),
         5, "EMBEDDED_RECALL_LIST");
    icon(mShowLastRecalled && client->GetLastSceneRecalled() == scene, 6, "LAST_RECALLED");
    // Shares slot 3 with the filter icon and is drawn later, so it covers that icon when both
    // apply.
    icon(mShowUpdating && client->GetScenesChosenForUpdate().contains(scene), 3, "UPDATING");
}

void cSceneListWidgetPainter::SceneNameChanged(UWORD SceneNumber)
{
    // Also the way a header change reaches an item that is in no list box.
    if (SceneNumber == mSceneIndex)
        emit DescriptionChanged();
}

// ---- cue-list scenes with a delete control

cSceneListWidgetPainterWithDelete::cSceneListWidgetPainterWithDelete(UWORD sceneIndex, UWORD listPosition,
                                                                     QObject* parent)
    : cSceneListWidgetPainter(sceneIndex, parent, false, false, false, false, false, false, false, false)
    , mListPosition(listPosition)
{
}

void cSceneListWidgetPainterWithDelete::CustomPaint(QPainter& painter, QRect& rect)
{
    const QRect textRect = PaintDescription(painter, rect, ListPaint::gDeleteInsets);
    const int side = textRect.height();
    // At scale 1 a row ending at x 299 puts the right side of the icon at 290; with a side of 34
    // it begins at 257.
    const int right = rect.right() - ListPaint::gDeleteInsets.mRight - 1;
    mIconRect = QRect(QPoint(right - side + 1, textRect.top()), QPoint(right, textRect.bottom()));
    ListPaint::DrawIcon(painter, mIconRect, QStringLiteral("DELETE_BUTTON"));
}

bool cSceneListWidgetPainterWithDelete::MousePressed(int x)
{
    // Painting sets the area, so a press is refused while there is no valid one. Only x is
    // compared, so the whole row height above and below the icon counts as a hit.
    if (!mIconRect.isValid() || x < mIconRect.left() || x > mIconRect.right())
        return false;
    // No member is touched after this, so a receiver may delete the row during the signal.
    emit RequestDeletion(this);
    return true;
}
