#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"

#include "QtGUIComponents/Widgets/Texts/TextLegibility.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace
{
// The notes: each widget's texts of its last paint (forgotten as it begins
// its next, or is destroyed) and the unreadable texts of pictures.
class cNotes : public QObject
{
public:
    static cNotes& Instance()
    {
        static cNotes notes;
        return notes;
    }

    bool mOn = false;
    bool mPaused = false;
    // Widgets are painted on the GUI thread only; pictures on any thread
    // (Qt Quick's image reader asks the image providers on its own).
    QHash<const QWidget*, QList<sPaintedText>> mOfWidgets;
    QMutex mInPicturesLock;
    QList<sPaintedText> mInPictures;
    // The texts painted so far into the picture being painted on a thread:
    // those of one picture are painted one after the other, by one painter.
    // A painter begun on a picture detaches it, which gives it a key of its
    // own.
    struct sPictureInPaint
    {
        const QPainter* mPainter = nullptr;
        const QPaintDevice* mPicture = nullptr;
        qint64 mKey = 0;
        QList<sPaintedText> mTexts;
    };
    static sPictureInPaint& ThisThreadsPicture()
    {
        thread_local sPictureInPaint picture;
        return picture;
    }

    // The text it runs into among those painted before it into the same
    // picture by the same painter: side by side on one line with less than
    // the least gap between them. A text painted over another (the picture
    // filled again between them, the same text again over itself) is not
    // beside it.
    void NoteInPicture(const QPainter& painter, qint64 key, sPaintedText& painted)
    {
        sPictureInPaint& picture = ThisThreadsPicture();
        if (&painter != picture.mPainter || painter.device() != picture.mPicture || key != picture.mKey)
        {
            picture.mPainter = &painter;
            picture.mPicture = painter.device();
            picture.mKey = key;
            picture.mTexts.clear();
        }
        // Two lines share less than this height when they stand one above
        // the other; two texts side by side share less than this width.
        constexpr double cSharedLine = 2.0;
        for (const sPaintedText& before : picture.mTexts)
        {
            const QRectF& one = before.mRect;
            const QRectF& other = painted.mRect;
            if (std::min(one.bottom(), other.bottom()) - std::max(one.top(), other.top()) <= cSharedLine)
                continue;
            const double gap = std::max(one.left(), other.left()) - std::min(one.right(), other.right());
            if (gap < TextLegibility::cLeastGap && gap > -cSharedLine &&
                (painted.mRunsInto.isEmpty() || gap < painted.mGap))
            {
                painted.mRunsInto = before.mText;
                painted.mGap = gap;
            }
        }
        picture.mTexts.append(painted);
    }

    void Note(QWidget* widget, const sPaintedText& text)
    {
        auto found = mOfWidgets.find(widget);
        if (found == mOfWidgets.end())
        {
            widget->installEventFilter(this);
            connect(widget, &QObject::destroyed, this, [this, widget]() { mOfWidgets.remove(widget); });
            found = mOfWidgets.insert(widget, {});
        }
        found->append(text);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !mPaused)
        {
            const auto found = mOfWidgets.find(static_cast<QWidget*>(watched));
            if (found != mOfWidgets.end())
                found->clear();
        }
        return false;
    }
};

bool Noting()
{
    const cNotes& notes = cNotes::Instance();
    return notes.mOn && !notes.mPaused;
}

// The font's size in the device's pixels, as the painter draws it.
double PixelsDrawn(const QPainter& painter)
{
    const QTransform& t = painter.worldTransform();
    return QFontInfo(painter.font()).pixelSize() * std::hypot(t.m21(), t.m22());
}

QColor PenColour(const QPainter& painter)
{
    QColor colour = painter.pen().color();
    colour.setAlphaF(colour.alphaF() * painter.opacity());
    return colour;
}

// A text whose letters stand in the rectangle (the painter's coordinates),
// so many of the device's pixels high as a font, in the colour.
void Note(QPainter& painter, const QRectF& letters, const QString& text, double pixels, const QColor& colour)
{
    cNotes& notes = cNotes::Instance();
    QPaintDevice* device = painter.device();
    if (device == nullptr || text.trimmed().isEmpty())
        return;
    sPaintedText painted{text, painter.worldTransform().mapRect(letters), pixels, colour, QColor(), QString(), 0};
    switch (device->devType())
    {
    case QInternal::Widget:
        notes.Note(static_cast<QWidget*>(device), painted);
        return;
    case QInternal::Image:
        painted.mGround =
            TextLegibility::GroundOf(*static_cast<QImage*>(device), painted.mRect.toAlignedRect(), painted.mColour);
        notes.NoteInPicture(painter, static_cast<QImage*>(device)->cacheKey(), painted);
        break;
    case QInternal::Pixmap:
        painted.mGround = TextLegibility::GroundOf(static_cast<QPixmap*>(device)->toImage(),
                                                   painted.mRect.toAlignedRect(), painted.mColour);
        notes.NoteInPicture(painter, static_cast<QPixmap*>(device)->cacheKey(), painted);
        break;
    default:
        return;
    }
    if (TextLegibility::SizeFault(painted.mPixels).isEmpty() &&
        TextLegibility::ContrastFault(painted.mColour, painted.mGround).isEmpty() && painted.mRunsInto.isEmpty())
        return;
    const QMutexLocker locked(&notes.mInPicturesLock);
    for (const sPaintedText& known : notes.mInPictures)
        if (known.mText == painted.mText && known.mPixels == painted.mPixels && known.mColour == painted.mColour &&
            known.mGround == painted.mGround && known.mRunsInto == painted.mRunsInto)
            return;
    notes.mInPictures.append(painted);
}

void Note(QPainter& painter, const QRectF& letters, const QString& text)
{
    Note(painter, letters, text, PixelsDrawn(painter), PenColour(painter));
}
} // namespace

void PaintedTexts::Draw(QPainter& painter, const QRectF& rect, int flags, const QString& text)
{
    if (Noting())
        Note(painter, QFontMetricsF(painter.font()).boundingRect(rect, flags, text).intersected(rect), text);
    painter.drawText(rect, flags, text);
}

void PaintedTexts::Draw(QPainter& painter, const QRect& rect, int flags, const QString& text)
{
    Draw(painter, QRectF(rect), flags, text);
}

void PaintedTexts::Draw(QPainter& painter, const QPointF& baseline, const QString& text)
{
    if (Noting())
    {
        const QFontMetricsF metrics(painter.font());
        Note(painter,
             QRectF(baseline.x(), baseline.y() - metrics.ascent(), metrics.horizontalAdvance(text), metrics.height()),
             text);
    }
    painter.drawText(baseline, text);
}

void PaintedTexts::Draw(QPainter& painter, int x, int baseline, const QString& text)
{
    Draw(painter, QPointF(x, baseline), text);
}

void PaintedTexts::NotePicture(QPainter& painter, const QRectF& target, const QSizeF& source,
                               const QList<PictureWords::sWord>& words)
{
    if (!Noting() || words.isEmpty() || source.isEmpty())
        return;
    const QTransform& t = painter.worldTransform();
    const double shown = target.height() / source.height() * std::hypot(t.m21(), t.m22());
    for (const PictureWords::sWord& word : words)
    {
        const QRectF letters = PictureWords::ReadAgainst(PictureWords::Shown(word, target, source), target);
        QColor ink = word.mInk;
        ink.setAlphaF(ink.alphaF() * painter.opacity());
        Note(painter, letters, word.mText, word.mCapitals * shown / PictureWords::cCapitalShare, ink);
    }
}

void PaintedTexts::SwitchOn()
{
    cNotes::Instance().mOn = true;
}

PaintedTexts::cPause::cPause()
    : mWasPaused(cNotes::Instance().mPaused)
{
    cNotes::Instance().mPaused = true;
}

PaintedTexts::cPause::~cPause()
{
    cNotes::Instance().mPaused = mWasPaused;
}

bool PaintedTexts::IsOn()
{
    return cNotes::Instance().mOn;
}

QList<sPaintedText> PaintedTexts::Of(const QWidget* widget)
{
    return cNotes::Instance().mOfWidgets.value(widget);
}

QList<sPaintedText> PaintedTexts::UnreadableInPictures()
{
    cNotes& notes = cNotes::Instance();
    const QMutexLocker locked(&notes.mInPicturesLock);
    return notes.mInPictures;
}
