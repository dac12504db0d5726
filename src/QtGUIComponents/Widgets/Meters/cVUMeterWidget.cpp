/*
 * Turns a level into one of a set of needle pictures and shows it. StoreLevel converts the
 * incoming level by the meter's type, SelectFrame looks the result up in the threshold table and
 * reports whether the frame changed, and ShownPixmap supplies the picture. The pictures are either
 * loaded from files when first asked for or rendered in advance by turning a needle over a
 * background. The widget and the image set keep plain pointers to the set and to the table, so
 * both must outlive their users.
 */
#include "QtGUIComponents/Widgets/Meters/cVUMeterWidget.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"

#include <QPainter>

#include <algorithm>

// The table is not copied. It must hold lastIndex + 1 entries in ascending order, or the binary
// search in GetMeterIndex goes astray.
cVUMeterLookup::cVUMeterLookup(const GAIN* thresholds, UBYTE lastIndex)
    : mThresholds(thresholds)
    , mLastIndex(lastIndex)
{
}

UBYTE cVUMeterLookup::GetMeterIndex(GAIN v) const
{
    // Levels at or above the top threshold end here, so the search below deals with smaller values
    // only.
    if (v >= mThresholds[mLastIndex])
        return mLastIndex;
    int lo = 0;
    int hi = mLastIndex;
    // Finds the first threshold that is not below v, so a level between two entries takes the
    // upper one. With thresholds -10, 0, 10, 20 and v = 5, lo moves to 2, then hi moves to 2, and
    // the result is 2. A level below the whole table gives 0.
    while (lo < hi)
    {
        const int mid = (lo + hi) / 2;
        if (mThresholds[mid] == v)
            return static_cast<UBYTE>(mid);
        if (mThresholds[mid] < v)
            lo = mid + 1;
        else
            hi = mid;
    }
    return static_cast<UBYTE>(lo);
}

sVUMeterImages::sVUMeterImages(int count, cVUMeterLookup* lookup, const QString* fileNames)
    : mFrames(new QPixmap[std::max(count, 0)])
    , mFileNames(new QString[std::max(count, 0)])
    , mFrameCount(static_cast<UWORD>(std::max(count, 0)))
    , mLookup(lookup)
{
    // Without names the strings stay empty, and Frame then leaves its pixmaps null.
    for (int i = 0; i < count && fileNames != nullptr; ++i)
        mFileNames[i] = fileNames[i];
}

sVUMeterImages::sVUMeterImages(int count, cVUMeterLookup* lookup, QPixmap* background, QPixmap* needle,
                               QPixmap* frontOverlay, double minimumAngle, double maximumAngle, double angleStep,
                               float pivotX, float pivotY, int needleX, int needleY, int needleSquash, QRect clip)
    : mFrames(new QPixmap[std::max(count, 0)])
    , mFrameCount(static_cast<UWORD>(std::max(count, 0)))
    , mLookup(lookup)
{
    // The three pixmap pointers are read for each frame and must not be null when count is above
    // 0.
    for (int i = 0; i < count; ++i)
    {
        QPixmap canvas = *background;
        if (canvas.isNull())
            continue;
        QPainter painter(&canvas);
        cDrawingUtility::SetHighQuality(painter);
        painter.setClipRect(clip);
        // The needle gets a transparent layer of its own so that the squash further down shrinks
        // it alone and not the background.
        QPixmap layer(canvas.size());
        layer.fill(QColor(0, 0, 0, 0));
        {
            QPainter needlePainter(&layer);
            cDrawingUtility::SetHighQuality(needlePainter);
            // From -45 to 45 in steps of 10, frame 3 stands at -15 and frame 10 would reach 55 but
            // is held at 45. The minimum must not exceed the maximum, as std::clamp requires.
            const double angle = std::clamp(minimumAngle + i * angleStep, minimumAngle, maximumAngle);
            // Moving the pivot to the origin, rotating and moving back turns the needle about the
            // pivot instead of the layer's top left corner.
            needlePainter.translate(pivotX, pivotY);
            needlePainter.rotate(angle);
            needlePainter.translate(-pivotX, -pivotY);
            needlePainter.drawPixmap(needleX, needleY, *needle);
        }
        // Scales the layer to a lower height: with a canvas 100 high and a squash of 10, a point
        // at y = 50 lands at 45.
        painter.drawPixmap(QRect(0, 0, canvas.width(), canvas.height() - needleSquash), layer);
        painter.drawPixmap(canvas.rect(), *frontOverlay);
        painter.end();
        // The frame has the size of the clip rectangle, not of the background.
        mFrames[i] = canvas.copy(clip);
    }
}

sVUMeterImages::sVUMeterImages(const sVUMeterImages& other)
    : mFrames(new QPixmap[other.mFrameCount])
    , mFrameCount(other.mFrameCount)
    , mLookup(other.mLookup)
    , mWords(other.mWords)
    , mWordsRead(other.mWordsRead)
{
    // Each set has its own arrays, since each destructor deletes them; the lookup table stays
    // shared and is not deleted by either.
    std::copy(other.mFrames, other.mFrames + mFrameCount, mFrames);
    if (other.mFileNames != nullptr)
    {
        mFileNames = new QString[mFrameCount];
        std::copy(other.mFileNames, other.mFileNames + mFrameCount, mFileNames);
    }
}

sVUMeterImages::~sVUMeterImages()
{
    delete[] mFrames;
    delete[] mFileNames;
}

const QPixmap& sVUMeterImages::Frame(UWORD index)
{
    // The index must be below mFrameCount; it is not checked here. A file that cannot be read
    // leaves the frame null, so the next call tries it again.
    QPixmap& frame = mFrames[index];
    if (frame.isNull() && mFileNames != nullptr && !mFileNames[index].isEmpty())
    {
        const QImage picture(mFileNames[index]);
        frame = QPixmap::fromImage(picture);
        // A flag of its own, because a picture without words also gives an empty list and would
        // otherwise be read again with each frame.
        if (!mWordsRead && !picture.isNull())
        {
            mWords = PictureWords::Of(picture);
            mWordsRead = true;
        }
    }
    return frame;
}

namespace VUMeterWidgetDetail
{
void SavePixmap(const QPixmap& pixmap, const QString& fileName)
{
    // Kept in a variable so that the character pointer passed to the trace stays valid.
    const QByteArray name = fileName.toLocal8Bit();
    if (pixmap.save(fileName, "PNG", 100))
        KV_TRACE("Saved: %s", name.constData());
    else
        KV_ERR("Failed to save: %s", name.constData());
}
} // namespace VUMeterWidgetDetail

void sVUMeterImages::SaveAll(QString prefix)
{
    // Going through Frame loads the pictures not yet read. File numbers start at 1: the prefix
    // "vu" gives vu_1.png for frame 0.
    for (int i = 0; i < mFrameCount; ++i)
        VUMeterWidgetDetail::SavePixmap(Frame(static_cast<UWORD>(i)),
                                        prefix + QStringLiteral("_%1").arg(i + 1) + QStringLiteral(".png"));
}

void sVUMeterImages::SaveBackground(QString prefix, QPixmap* background, QPixmap* overlay)
{
    // Painting on a copy leaves the caller's background as it was.
    QPixmap canvas = *background;
    if (!canvas.isNull())
    {
        QPainter painter(&canvas);
        cDrawingUtility::SetHighQuality(painter);
        painter.drawPixmap(canvas.rect(), *overlay);
    }
    VUMeterWidgetDetail::SavePixmap(canvas, prefix + QStringLiteral("VUBackground.png"));
}

cVUMeterWidget::cVUMeterWidget(QWidget* parent)
    : cFrameMeterWidgetBase(parent)
{
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

cVUMeterWidget::~cVUMeterWidget()
{
    SignalDeletion();
}

void cVUMeterWidget::Init(sVUMeterImages* images, bool fixedSize, GAIN offset)
{
    mImages = images;
    mFrame = 0;
    // The lowest threshold matches frame 0, so level and frame agree before the first level
    // arrives.
    mLevel = images != nullptr && images->mLookup != nullptr ? images->mLookup->Threshold(0) : GAIN(0);
    mOffset = offset;
    mSetupDone = true;
    if (fixedSize && images != nullptr && images->mFrameCount > 0)
        FixSize(images->Frame(0).size());
    cDrawingUtility::Update(this);
}

bool cVUMeterWidget::SelectFrame()
{
    if (mImages == nullptr || mImages->mLookup == nullptr || mImages->mFrameCount == 0)
        return false;
    UWORD frame = mImages->mLookup->GetMeterIndex(mLevel);
    // The table may have more entries than there are frames: index 20 with 16 frames shows frame
    // 15.
    if (frame >= mImages->mFrameCount)
        frame = static_cast<UWORD>(mImages->mFrameCount - 1);
    const bool changed = frame != mFrame;
    mFrame = frame;
    return changed;
}

void cVUMeterWidget::SetType(eVUType type)
{
    mType = type;
    if (SelectFrame())
        cDrawingUtility::Update(this);
}

namespace VUMeterWidgetDetail
{
// The expanded scale: the shift of the first row whose upper bound holds v.
GAIN ExpandedShift(GAIN v)
{
    // The bounds must be tested from the lowest up. With the -129 test first, a level of -700
    // would get -256 instead of -768.
    if (v <= -641)
        return -768;
    if (v <= -513)
        return -640;
    if (v <= -385)
        return -512;
    if (v <= -193)
        return -384;
    if (v <= -129)
        return -256;
    if (v < -64)
        return -25;
    return 0;
}
} // namespace VUMeterWidgetDetail

bool cVUMeterWidget::StoreLevel(GAIN level)
{
    // The result tells the caller whether mLevel was set; an unknown type leaves the former level
    // in place.
    switch (mType)
    {
    case VU_TYPE_OFFSET:
        mLevel = static_cast<GAIN>(level + mOffset);
        return true;
    case VU_TYPE_PLAIN:
        mLevel = level;
        return true;
    case VU_TYPE_EXPANDED:
        // With an offset of 0, a level of -200 is shifted by -384 to -584 and then multiplied by
        // 5, giving -2920.
        mLevel = static_cast<GAIN>(static_cast<GAIN>(level + VUMeterWidgetDetail::ExpandedShift(level)) * 5 + mOffset);
        return true;
    default:
        KV_ERR("Unahndled Type: %d", static_cast<int>(mType));
        return false;
    }
}

void cVUMeterWidget::PositionChanged(float Position)
{
    // Before Init there is no table to read.
    if (mImages == nullptr || mImages->mLookup == nullptr || mImages->mFrameCount == 0)
        return;
    // Position is a fraction of the frame range: 101 frames at 0.5 give index 50. The remainder
    // keeps the index within a UBYTE, so 300 becomes 44, but a negative position stays negative
    // and is caught below.
    const int index = static_cast<int>((mImages->mFrameCount - 1) * Position) % 256;
    // An index past the table's end would read outside it.
    if (index < 0 || index > mImages->mLookup->LastIndex())
    {
        KV_ERR("VU position %f beyond the threshold table", static_cast<double>(Position));
        return;
    }
    // The threshold is taken as the level directly, without StoreLevel, so neither type nor offset
    // applies to it.
    mLevel = mImages->mLookup->Threshold(static_cast<UBYTE>(index));
    SelectFrame();
    cDrawingUtility::Update(this);
}

const QPixmap* cVUMeterWidget::ShownPixmap()
{
    if (mImages == nullptr || mImages->mFrameCount == 0)
        return nullptr;
    // A disconnected meter rests on frame 0 while mFrame keeps its value. The pointer leads into
    // the image set and is valid as long as that set is.
    return &mImages->Frame(mDisconnected ? 0 : std::min<UWORD>(mFrame, mImages->mFrameCount - 1));
}

QList<PictureWords::sWord> cVUMeterWidget::ShownWords() const
{
    // Empty for a rendered set, and for a set with files until the first picture has been read.
    return mImages != nullptr ? mImages->mWords : QList<PictureWords::sWord>();
}
