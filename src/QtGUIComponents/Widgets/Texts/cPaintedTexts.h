#pragma once

// The texts code paints itself, into a widget or into a picture drawn for
// one, noted for the check that every text shown can be read
// (cTextFitCheck): what was drawn, where, how large and in what colour, and,
// in a picture, over what colour. Code that paints a text paints it through
// Draw. Noting is off, and costs nothing, until SwitchOn. GUI thread.

#include "QtGUIComponents/Widgets/Texts/PictureWords.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;
class QPointF;
class QSizeF;
class QWidget;

struct sPaintedText
{
    QString mText;
    // Where its letters are, in the pixels of what it was painted into.
    QRectF mRect;
    // Its font's size there.
    double mPixels = 0;
    QColor mColour;
    // In a picture, the colour under it as it was painted; invalid in a
    // widget (what lies under it is read from the widget when checked), or
    // where the picture was see-through there.
    QColor mGround;
    // In a picture, a text painted into it before this one, beside it on
    // its line and less than TextLegibility::cLeastGap from its letters:
    // the two read as one word. Empty for none.
    QString mRunsInto;
    double mGap = 0;
};

namespace PaintedTexts
{
// Draws as QPainter::drawText does, and notes the text while noting is on.
void Draw(QPainter& painter, const QRectF& rect, int flags, const QString& text);
void Draw(QPainter& painter, const QRect& rect, int flags, const QString& text);
void Draw(QPainter& painter, const QPointF& baseline, const QString& text);
void Draw(QPainter& painter, int x, int baseline, const QString& text);

// Notes the words a picture of the source size carries (PictureWords) as
// the painter draws it over the target: each as large, and where, as the
// picture is shown.
void NotePicture(QPainter& painter, const QRectF& target, const QSizeF& source,
                 const QList<PictureWords::sWord>& words);

void SwitchOn();
bool IsOn();
// While one lives, what is painted is not noted and the notes stay as they
// are: a check that draws a window again to see what it shows (whose
// painter may place the widgets' texts otherwise) keeps the notes of the
// widgets' own paints.
class cPause
{
public:
    cPause();
    ~cPause();
    cPause(const cPause&) = delete;
    cPause& operator=(const cPause&) = delete;

private:
    bool mWasPaused;
};
// The texts the widget painted in its last paint.
QList<sPaintedText> Of(const QWidget* widget);
// The texts painted into pictures that cannot be read (too small, too faint,
// or run into a text painted before them into the same picture), each once,
// since noting began.
QList<sPaintedText> UnreadableInPictures();
} // namespace PaintedTexts
