#pragma once

// The sonogram: the real-time analyser over time. Every metering page gives
// one frame per side, the 31 band levels and between neighbouring bands
// their mean, 61 columns. cSonogramMeteringNetObject turns "Metering
// Repeater"'s raw page into a left and a right frame on the message-pump
// thread and hands them on through queued signals; cSonogramWidget keeps
// the frames in a ring and draws them as coloured lines (newest at the
// bottom; each line coloured once, when first painted, and kept in a ring), condensing the visible history into lines of a short history and
// those into lines of a long one; cSonogramRTAWidget draws the latest frame
// as 61 bars. The widgets are GUI-thread only.

#include "KVNet/Core/cNetObject.h"

#include <QColor>
#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QPixmap>
#include <QWidget>

#include <memory>

class cSystemBuilder;

struct sSonogramData
{
    static constexpr int cColumns = 61;
    static constexpr int cBands = 31;
    static constexpr SWORD cFloor = -32767;

    sSonogramData();
    // Sets every odd column to the mean of its two neighbouring bands,
    // truncated toward zero.
    void FillBetweenBands();

    SWORD mValues[cColumns];
};
Q_DECLARE_METATYPE(sSonogramData)

// The gain-to-colour mapping of both widgets: low, high and their range
// (1 when high is not above low).
class cSonogramRange
{
public:
    cSonogramRange(SWORD low, SWORD high);
    // 0 at or below low, 1 at or above high, the fraction between.
    double Position(SWORD gain) const;
    QColor Colour(SWORD gain) const;
    SWORD Low() const { return mLow; }
    SWORD High() const { return mHigh; }
    SWORD Range() const { return mRange; }

private:
    SWORD mLow;
    SWORD mHigh;
    SWORD mRange;
};

class cSonogramMeteringNetObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    // The raw page's band levels: left from byte 64, right from byte 126.
    static constexpr int cLeftBandsOffset = 64;
    static constexpr int cRightBandsOffset = 126;
    static constexpr int cPageLengthNeeded = 188;

    // Created and deleted under the dispatch lock.
    explicit cSonogramMeteringNetObject(const char* name);
    ~cSonogramMeteringNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    // Queues the link from source's raw page (method 4099) to method 4096 on
    // builder.
    void CreateAssignment(cSystemBuilder* builder, const char* source);
    // A page shorter than the bands it holds is refused with a trace.
    void DecodeRTAMeteringMessage(cKVNetMessage& message);

signals:
    void SonogramDataLeft(sSonogramData LeftData);
    void SonogramDataRight(sSonogramData RightData);
};

// One history: a ring of frames and of their painted lines, and the
// picture composed from them (oldest line at the top).
class cSonogramHistory
{
public:
    explicit cSonogramHistory(int lines);

    int Lines() const { return mLines; }
    // Copies frame at the write position; true when the ring wrapped.
    void Append(const sSonogramData& frame);
    const sSonogramData& Frame(int index) const { return mFrames[std::size_t(index)]; }
    int WritePosition() const { return mWritePosition; }
    // Every frame back to the floor and the write position to 0 (the
    // painted lines' ring keeps its place).
    void Clear();
    // Marks every line to be painted again.
    void MarkAllUnpainted() { mUnpainted = mLines; }
    // Paints the lines not yet painted with range, then composes the picture.
    const QImage& Picture(const cSonogramRange& range);

private:
    int mLines;
    std::unique_ptr<sSonogramData[]> mFrames;
    std::unique_ptr<QImage[]> mLineImages;
    QImage mPicture;
    int mWritePosition = 0;
    int mNextLine = 0;
    int mUnpainted = 0;
};

class cSonogramWidget : public QWidget
{
    Q_OBJECT

public:
    // framesPerLine, height (in lines), shortLength and longLength at least 1
    // (0 is taken as 1 with a trace). The widget's fixed size is width x
    // height; the owner may resize it, the picture is stretched over it.
    cSonogramWidget(SWORD low, SWORD high, UWORD width, UWORD height, UBYTE framesPerLine, UBYTE shortLength,
                    UBYTE longLength, UWORD groupSize, QWidget* parent);
    ~cSonogramWidget() override;

    // New range; with clear every history starts again. Every line is drawn
    // again at the next paint and fetches.
    void ResetData(SWORD low, SWORD high, bool clear);
    void SetFrameData(const sSonogramData& frame);
    void SetShortHistoryFrameData(const sSonogramData& line);
    void SetLongHistoryFrameData(const sSonogramData& line);
    // The history's picture, its pending lines painted first.
    QPixmap GetShortHistory();
    QPixmap GetLongHistory();
    QColor GetColourForMeterGain(SWORD gain) const { return mRange.Colour(gain); }

    // The main picture as the next paint shows it (61 x lines).
    QImage GetMainPicture();
    int FramesNotPainted() const { return mUnpaintedFrames; }

signals:
    void ShortHistoryChanged();
    void LongHistoryChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintPendingLines();
    void PaintLine();
    void UpdateShortHistory();
    void UpdateLongHistory();

    int mFramesPerLine;
    int mMainFrameCount;
    int mLineCount;
    int mGroupSize;
    cSonogramRange mRange;

    QImage mMainPicture;
    std::unique_ptr<QImage[]> mMainLines;
    int mNextMainLine = 0;
    int mUnpaintedFrames = 0;
    std::unique_ptr<sSonogramData[]> mMainFrames;
    int mMainWritePosition = 0;
    int mFramesSinceShortLine = 0;

    cSonogramHistory mShortHistory;
    int mShortFramesSinceLongLine = 0;
    cSonogramHistory mLongHistory;
};

class cSonogramRTAWidget : public QWidget
{
    Q_OBJECT

public:
    cSonogramRTAWidget(SWORD low, SWORD high, UWORD width, UWORD height, QWidget* parent);

    void ResetData(SWORD low, SWORD high);
    void SetFrameData(const sSonogramData& frame);
    // A 1 x height ramp of the sonogram colours, red at the top: the dimmed
    // one at alpha 100 over black, the bright one opaque.
    QImage GetSonogramMeterHeatMap(bool dimmed) const;
    // The bar height of a gain, in the widget's rows.
    int BarHeight(SWORD gain) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage mDimmedHeatMap;
    QImage mBrightHeatMap;
    QImage mFramePicture;
    sSonogramData mFrame;
    cSonogramRange mRange;
    float mPixelsPerGain = 0.0f;
};
