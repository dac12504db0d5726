#pragma once

// A moving-needle VU meter made of pre-rendered frames, one picture per
// needle position; a threshold table maps a level to a frame. The panels
// that use it own the frame sets and the tables.

#include "QtGUIComponents/Widgets/Meters/cFrameMeterWidgetBase.h"
#include "QtGUIComponents/Widgets/Texts/PictureWords.h"

#include <QPixmap>
#include <QRect>
#include <QString>

class cVUMeterLookup
{
public:
    cVUMeterLookup(const GAIN* thresholds, UBYTE lastIndex);
    cVUMeterLookup(const cVUMeterLookup& other) = default;
    cVUMeterLookup& operator=(const cVUMeterLookup& other) = default;

    UBYTE GetMeterIndex(GAIN v) const;
    GAIN Threshold(UBYTE index) const { return mThresholds[index]; }
    UBYTE LastIndex() const { return mLastIndex; }

private:
    const GAIN* mThresholds;
    UBYTE mLastIndex;
};

class sVUMeterImages
{
public:
    // Frames are loaded from the files on first use.
    sVUMeterImages(int count, cVUMeterLookup* lookup, const QString* fileNames);
    // Renders count frames of a needle turning over a background.
    sVUMeterImages(int count, cVUMeterLookup* lookup, QPixmap* background, QPixmap* needle, QPixmap* frontOverlay,
                   double minimumAngle, double maximumAngle, double angleStep, float pivotX, float pivotY, int needleX,
                   int needleY, int needleSquash, QRect clip);
    sVUMeterImages(const sVUMeterImages& other);
    sVUMeterImages& operator=(const sVUMeterImages&) = delete;
    virtual ~sVUMeterImages();

    void SaveAll(QString prefix);
    void SaveBackground(QString prefix, QPixmap* background, QPixmap* overlay);
    // Loads a frame from its file while it is still null; a rendered set has
    // no files and keeps a null frame null.
    const QPixmap& Frame(UWORD index);

    QPixmap* mFrames;
    QString* mFileNames = nullptr;
    UWORD mFrameCount;
    cVUMeterLookup* mLookup;
    // The words drawn into the first frame read from a file (its scale's
    // numbers: every frame is the one face with its needle elsewhere).
    QList<PictureWords::sWord> mWords;
    bool mWordsRead = false;
};

class cVUMeterWidget : public cFrameMeterWidgetBase
{
    Q_OBJECT

public:
    enum eVUType : int
    {
        VU_TYPE_OFFSET = 0,
        VU_TYPE_PLAIN = 1,
        VU_TYPE_EXPANDED = 2
    };

    explicit cVUMeterWidget(QWidget* parent);
    ~cVUMeterWidget() override;

    virtual void Init(sVUMeterImages* images, bool fixedSize, GAIN offset);
    void SetType(eVUType type);
    eVUType GetType() const { return mType; }
    GAIN GetOffset() const { return mOffset; }
    UWORD GetFrame() const { return mFrame; }

protected slots:
    void PositionChanged(float Position);

protected:
    // Converts the level by the type.
    bool StoreLevel(GAIN level) override;
    bool SelectFrame() override;
    const QPixmap* ShownPixmap() override;
    QList<PictureWords::sWord> ShownWords() const override;

private:
    sVUMeterImages* mImages = nullptr;
    std::atomic<UWORD> mFrame{0};
    eVUType mType = VU_TYPE_OFFSET;
    GAIN mOffset = 0;
};
