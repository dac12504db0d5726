/*
 * Decodes analyser pages into frames and draws them as a scrolling picture, two condensed
 * histories and a bar display. A frame holds bands in its even columns and means in the odd ones,
 * so whoever sets the bands calls FillBetweenBands afterwards. The main ring feeds the short
 * history once per full turn, and the short history feeds the long one in the same way. New frames
 * are only counted as unpainted on arrival; averaging and colouring wait until a picture is
 * painted or fetched. Colours stay in the painted lines, so a new range shows only once those
 * lines are marked unpainted.
 */
#include "ZEMQtGUIComponents/Graphs/Sonogram.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

// ---------------------------------------------------------------------------
// Frames and colours

sSonogramData::sSonogramData()
{
    // Silence is the floor, not 0, which would be a level like any other.
    std::fill(std::begin(mValues), std::end(mValues), cFloor);
}

void sSonogramData::FillBetweenBands()
{
    // Needs the even columns set first. Bands of -3001 and -2000 give -5001 / 2 = -2500; the sum
    // is made in int because two levels can exceed a SWORD.
    for (int band = 1; band < cBands; ++band)
        mValues[2 * band - 1] = SWORD((int(mValues[2 * band - 2]) + int(mValues[2 * band])) / 2);
}

cSonogramRange::cSonogramRange(SWORD low, SWORD high)
    : mLow(low)
    , mHigh(high)
    , mRange(SWORD(high - low))
{
    // Keeps the range usable as a divisor, here and for the bar display's rows per gain unit.
    if (mRange <= 0)
        mRange = 1;
}

double cSonogramRange::Position(SWORD gain) const
{
    // The two limits are tested before the division. With low -6000 and high 0, a gain of -1500
    // gives 4500 / 6000 = 0.75; with low equal to high only 0 and 1 come out.
    if (gain <= mLow)
        return 0.0;
    if (gain >= mHigh)
        return 1.0;
    return std::clamp(double(gain - mLow) / double(mRange), 0.0, 1.0);
}

QColor cSonogramRange::Colour(SWORD gain) const
{
    return cProjectUIUtility::GetSonogramColour(Position(gain));
}

// ---------------------------------------------------------------------------
// The network object

cSonogramMeteringNetObject::cSonogramMeteringNetObject(const char* name)
    : QObject(nullptr)
    , cNetObject(name, 1, false, false)
{
    // A queued connection copies its argument by type name, so the type must be registered before
    // the first signal crosses threads.
    qRegisterMetaType<sSonogramData>("sSonogramData");
}

cSonogramMeteringNetObject::~cSonogramMeteringNetObject()
{
    Unregister();
}

void cSonogramMeteringNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == PARAMETER_BASE)
        DecodeRTAMeteringMessage(message);
    else
        cNetObject::EntrypointMessage(message);
}

void cSonogramMeteringNetObject::CreateAssignment(cSystemBuilder* builder, const char* source)
{
    constexpr UWORD cRawPageMethod = PARAMETER_BASE + 3;
    if (!builder)
    {
        KV_ERR("%s - no system builder, not linked to %s", GetName(), source);
        return;
    }
    const sParameterLinkingCommand command =
        CreateLinkingCommand(source, cRawPageMethod, GetName(), PARAMETER_BASE, false, 0, 0);
    builder->AddLinkCommandToList(command, false);
}

void cSonogramMeteringNetObject::DecodeRTAMeteringMessage(cKVNetMessage& message)
{
    cKVNetReader reader(message);
    // The length is checked before any band is read, so a page yields both sides or no signal at
    // all.
    if (!reader.Require(cPageLengthNeeded))
    {
        reader.Complete("sonogram metering page");
        return;
    }
    sSonogramData left;
    sSonogramData right;
    // One skip serves both sides: 31 words from byte 64 end at byte 126, where the right side
    // begins, and the next 31 end at 188.
    reader.Skip(cLeftBandsOffset);
    for (int band = 0; band < sSonogramData::cBands; ++band)
        left.mValues[2 * band] = reader.SignedWord();
    for (int band = 0; band < sSonogramData::cBands; ++band)
        right.mValues[2 * band] = reader.SignedWord();
    // Only now are all even columns known; up to here the odd ones still hold the floor.
    left.FillBetweenBands();
    right.FillBetweenBands();
    emit SonogramDataLeft(left);
    emit SonogramDataRight(right);
}

// ---------------------------------------------------------------------------
// Histories

namespace
{
// Sets the 61 points of a 61 x 1 line from a frame's values.
void ColourSonogramLine(QImage& line, const sSonogramData& values, const cSonogramRange& range)
{
    // The cast relies on the line being ARGB32, as BlackSonogramImage makes it.
    QRgb* pixels = reinterpret_cast<QRgb*>(line.scanLine(0));
    for (int column = 0; column < sSonogramData::cColumns; ++column)
        pixels[column] = range.Colour(values.mValues[column]).rgba();
}

// row r of picture is line (next + r) modulo lines: the oldest at the top.
void ComposeSonogramPicture(QImage& picture, const QImage* lines, int count, int next)
{
    for (int row = 0; row < count; ++row)
        std::copy_n(lines[(next + row) % count].constScanLine(0), sSonogramData::cColumns * sizeof(QRgb),
                    picture.scanLine(row));
}

QImage BlackSonogramImage(int lines)
{
    QImage image(sSonogramData::cColumns, lines, QImage::Format_ARGB32);
    image.fill(Qt::black);
    return image;
}

// These values become array lengths, divisors and moduli, none of which may be 0.
int AtLeastOne(int value, const char* what)
{
    if (value >= 1)
        return value;
    KV_ERR("Sonogram %s of 0 taken as 1", what);
    return 1;
}
} // namespace

cSonogramHistory::cSonogramHistory(int lines)
    : mLines(lines)
    , mFrames(new sSonogramData[std::size_t(lines)])
    , mLineImages(new QImage[std::size_t(lines)])
    , mPicture(BlackSonogramImage(lines))
{
    for (int line = 0; line < mLines; ++line)
        mLineImages[std::size_t(line)] = BlackSonogramImage(1);
}

void cSonogramHistory::Append(const sSonogramData& frame)
{
    mFrames[std::size_t(mWritePosition)] = frame;
    mWritePosition = (mWritePosition + 1) % mLines;
    // Stops at the ring's size: a frame overwritten before it was painted can no longer be drawn.
    if (mUnpainted < mLines)
        ++mUnpainted;
}

// Leaves the unpainted count alone, so the caller follows with MarkAllUnpainted, as ResetData
// does, or the old lines stay in the picture.
void cSonogramHistory::Clear()
{
    std::fill_n(mFrames.get(), mLines, sSonogramData());
    mWritePosition = 0;
}

const QImage& cSonogramHistory::Picture(const cSonogramRange& range)
{
    while (mUnpainted != 0)
    {
        // The oldest unpainted frame. With 5 lines, write position 1 and 3 unpainted, -2 % 5 is -2
        // in C++, and adding 5 gives 3; the loop then takes frames 3, 4 and 0.
        const int line = ((mWritePosition - mUnpainted) % mLines + mLines) % mLines;
        // The painted ring has its own position, which need not match the frame's index; only the
        // order of painting matters to the composed picture.
        QImage& image = mLineImages[std::size_t(mNextLine)];
        mNextLine = (mNextLine + 1) % mLines;
        ColourSonogramLine(image, mFrames[std::size_t(line)], range);
        --mUnpainted;
    }
    ComposeSonogramPicture(mPicture, mLineImages.get(), mLines, mNextLine);
    return mPicture;
}

// ---------------------------------------------------------------------------
// The sonogram

cSonogramWidget::cSonogramWidget(SWORD low, SWORD high, UWORD width, UWORD height, UBYTE framesPerLine,
                                 UBYTE shortLength, UBYTE longLength, UWORD groupSize, QWidget* parent)
    : QWidget(parent)
    , mFramesPerLine(AtLeastOne(framesPerLine, "frames per line"))
    , mLineCount(AtLeastOne(height, "height"))
    , mGroupSize(AtLeastOne(groupSize, "group size"))
    , mRange(low, high)
    , mMainPicture(BlackSonogramImage(mLineCount))
    , mMainLines(new QImage[std::size_t(mLineCount)])
    , mShortHistory(AtLeastOne(shortLength, "short history"))
    , mLongHistory(AtLeastOne(longLength, "long history"))
{
    // Set in the body because this member is declared before mLineCount and would be initialised
    // ahead of it. With 4 frames per line and 100 lines the ring holds 400 frames.
    mMainFrameCount = mFramesPerLine * mLineCount;
    mMainFrames.reset(new sSonogramData[std::size_t(mMainFrameCount)]);
    for (int line = 0; line < mLineCount; ++line)
        mMainLines[std::size_t(line)] = BlackSonogramImage(1);
    setFixedSize(width, height);
    ResetData(low, high, true);
}

cSonogramWidget::~cSonogramWidget() = default;

void cSonogramWidget::ResetData(SWORD low, SWORD high, bool clear)
{
    // The range comes first and the signals last, so a receiver that fetches a picture at once
    // gets the new colours.
    mRange = cSonogramRange(low, high);
    if (clear)
    {
        std::fill_n(mMainFrames.get(), mMainFrameCount, sSonogramData());
        // The write position and the short-line counter must be reset together; UpdateShortHistory
        // relies on them running in step.
        mMainWritePosition = 0;
        mFramesSinceShortLine = 0;
        mShortHistory.Clear();
        mShortFramesSinceLongLine = 0;
        mLongHistory.Clear();
    }
    // A whole multiple of the frames per line, so the next paint replaces every main line,
    // starting from the oldest frame.
    mUnpaintedFrames = mMainFrameCount;
    mShortHistory.MarkAllUnpainted();
    mLongHistory.MarkAllUnpainted();
    emit ShortHistoryChanged();
    emit LongHistoryChanged();
}

void cSonogramWidget::SetFrameData(const sSonogramData& frame)
{
    mMainFrames[std::size_t(mMainWritePosition)] = frame;
    mMainWritePosition = (mMainWritePosition + 1) % mMainFrameCount;
    if (mUnpaintedFrames < mMainFrameCount)
        ++mUnpaintedFrames;
    // A paint is asked for only when it can add a line: at 4 frames per line, the first 3 pending
    // frames cause none.
    if (mUnpaintedFrames >= mFramesPerLine)
        cDrawingUtility::Update(this);
    // Counts one full turn of the ring, so each frame enters exactly one short line.
    if (++mFramesSinceShortLine == mMainFrameCount)
    {
        mFramesSinceShortLine = 0;
        UpdateShortHistory();
    }
}

void cSonogramWidget::UpdateShortHistory()
{
    sSonogramData line;
    for (int band = 0; band < sSonogramData::cBands; ++band)
    {
        SLONG sum = 0;
        SLONG groups = 0;
        // The ring has just come round to index 0, so the groups run from oldest to newest. Each
        // gives its loudest level and the line takes their mean: 6 frames in groups of 4 make
        // groups of 4 and 2, and maxima of -1000 and -2000 give -1500. The shorter last group
        // weighs as much as the others.
        for (int first = 0; first < mMainFrameCount; first += mGroupSize)
        {
            SWORD maximum = sSonogramData::cFloor;
            const int end = std::min(first + mGroupSize, mMainFrameCount);
            for (int frame = first; frame < end; ++frame)
                maximum = std::max(maximum, mMainFrames[std::size_t(frame)].mValues[2 * band]);
            sum += maximum;
            ++groups;
        }
        line.mValues[2 * band] = SWORD(sum / groups);
    }
    line.FillBetweenBands();
    SetShortHistoryFrameData(line);
}

void cSonogramWidget::SetShortHistoryFrameData(const sSonogramData& line)
{
    mShortHistory.Append(line);
    emit ShortHistoryChanged();
    // With 400 frames in the main ring and 10 short lines, a long line is made every 4000 frames.
    // Lines passed in directly count as well.
    if (++mShortFramesSinceLongLine == mShortHistory.Lines())
    {
        mShortFramesSinceLongLine = 0;
        UpdateLongHistory();
    }
}

void cSonogramWidget::UpdateLongHistory()
{
    sSonogramData line;
    const int lines = mShortHistory.Lines();
    for (int band = 0; band < sSonogramData::cBands; ++band)
    {
        SLONG sum = 0;
        // A plain mean without grouping, so it does not matter where in the ring the oldest line
        // lies.
        for (int index = 0; index < lines; ++index)
            sum += mShortHistory.Frame(index).mValues[2 * band];
        line.mValues[2 * band] = SWORD(sum / lines);
    }
    line.FillBetweenBands();
    SetLongHistoryFrameData(line);
}

void cSonogramWidget::SetLongHistoryFrameData(const sSonogramData& line)
{
    mLongHistory.Append(line);
    emit LongHistoryChanged();
}

// Fetching does the pending painting, so it changes the history's state; the signal only tells
// that a fetch is worthwhile.
QPixmap cSonogramWidget::GetShortHistory()
{
    return QPixmap::fromImage(mShortHistory.Picture(mRange));
}

QPixmap cSonogramWidget::GetLongHistory()
{
    return QPixmap::fromImage(mLongHistory.Picture(mRange));
}

void cSonogramWidget::PaintLine()
{
    // The oldest pending frame. In a ring of 400 with write position 2 and 4 pending, this is 398,
    // and the loop below wraps through 398, 399, 0 and 1.
    const int first = ((mMainWritePosition - mUnpaintedFrames) % mMainFrameCount + mMainFrameCount) % mMainFrameCount;
    sSonogramData mean;
    for (int column = 0; column < sSonogramData::cColumns; ++column)
    {
        SLONG sum = 0;
        for (int frame = 0; frame < mFramesPerLine; ++frame)
            sum += mMainFrames[std::size_t((first + frame) % mMainFrameCount)].mValues[column];
        mean.mValues[column] = SWORD(sum / mFramesPerLine);
    }
    QImage& line = mMainLines[std::size_t(mNextMainLine)];
    mNextMainLine = (mNextMainLine + 1) % mLineCount;
    ColourSonogramLine(line, mean, mRange);
    mUnpaintedFrames -= mFramesPerLine;
}

void cSonogramWidget::PaintPendingLines()
{
    // Frames short of a full line stay pending: 10 at 4 per line paint 2 lines and leave 2.
    while (mUnpaintedFrames >= mFramesPerLine)
        PaintLine();
    ComposeSonogramPicture(mMainPicture, mMainLines.get(), mLineCount, mNextMainLine);
}

QImage cSonogramWidget::GetMainPicture()
{
    // Advances the same state as a paint, so a paint that follows without new frames shows the
    // same picture.
    PaintPendingLines();
    return mMainPicture;
}

void cSonogramWidget::paintEvent(QPaintEvent*)
{
    PaintPendingLines();
    QPainter painter(this);
    painter.drawImage(rect(), mMainPicture);
}

// ---------------------------------------------------------------------------
// The bar display

cSonogramRTAWidget::cSonogramRTAWidget(SWORD low, SWORD high, UWORD width, UWORD height, QWidget* parent)
    : QWidget(parent)
    , mFramePicture(sSonogramData::cColumns, std::max<int>(height, 1), QImage::Format_ARGB32)
    , mRange(low, high)
{
    setFixedSize(width, height);
    mFramePicture.fill(Qt::black);
    ResetData(low, high);
}

void cSonogramRTAWidget::ResetData(SWORD low, SWORD high)
{
    mRange = cSonogramRange(low, high);
    // Needs the new range. The picture is at least one row high, so the scale is never 0.
    mPixelsPerGain = float(mFramePicture.height()) / float(mRange.Range());
    mFrame = sSonogramData();
    mDimmedHeatMap = GetSonogramMeterHeatMap(true);
    mBrightHeatMap = GetSonogramMeterHeatMap(false);
    cDrawingUtility::Update(this);
}

void cSonogramRTAWidget::SetFrameData(const sSonogramData& frame)
{
    mFrame = frame;
    cDrawingUtility::Update(this);
}

QImage cSonogramRTAWidget::GetSonogramMeterHeatMap(bool dimmed) const
{
    const int height = mFramePicture.height();
    QImage map(1, height, QImage::Format_ARGB32);
    // Black lies under the dimmed colours so that alpha 100 darkens them into the map itself;
    // paintEvent copies pixels and does no blending.
    map.fill(dimmed ? QColor(Qt::black) : QColor(Qt::transparent));
    QPainter painter(&map);
    for (int y = 0; y < height; ++y)
    {
        // Runs from 1 in the top row down to 1 / height in the bottom one, so the colours rise the
        // same way as the bars.
        QColor colour = cProjectUIUtility::GetSonogramColour(double(height - y) / double(height));
        if (dimmed)
            colour.setAlpha(100);
        painter.fillRect(0, y, 1, 1, colour);
    }
    return map;
}

int cSonogramRTAWidget::BarHeight(SWORD gain) const
{
    // With low -6400, high 0 and 100 rows, a gain of -1600 gives 4800 / 64 = 75 rows. A gain below
    // low turns negative and is clamped to no bar.
    const int bar = int(float(int(gain) - int(mRange.Low())) * mPixelsPerGain);
    return std::clamp(bar, 0, mFramePicture.height());
}

void cSonogramRTAWidget::paintEvent(QPaintEvent*)
{
    const int height = mFramePicture.height();
    int tops[sSonogramData::cColumns];
    // The first bright row of each column: a bar of 75 in 100 rows starts at row 25, and no bar
    // gives 100, which leaves the column dim.
    for (int column = 0; column < sSonogramData::cColumns; ++column)
        tops[column] = height - BarHeight(mFrame.mValues[column]);
    for (int y = 0; y < height; ++y)
    {
        const QRgb dim = mDimmedHeatMap.pixel(0, y);
        const QRgb bright = mBrightHeatMap.pixel(0, y);
        QRgb* row = reinterpret_cast<QRgb*>(mFramePicture.scanLine(y));
        // Every pixel is set on each paint, so nothing of the previous frame remains.
        for (int column = 0; column < sSonogramData::cColumns; ++column)
            row[column] = y < tops[column] ? dim : bright;
    }
    QPainter painter(this);
    painter.drawImage(rect(), mFramePicture);
}
