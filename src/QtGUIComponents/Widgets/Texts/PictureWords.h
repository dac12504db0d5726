#pragma once

// The words a picture carries drawn into it, as the build-time writer that
// drew them records them in the picture itself (its text under cKey, which
// a PNG keeps), so that the check that every text shown can be read
// (cTextFitCheck) holds them to its rule wherever the picture is shown and
// however it is scaled there. One line a line of words: where its letters
// stand in the picture's pixels, how high its capitals are, its ink and the
// words.

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace PictureWords
{
inline constexpr char cKey[] = "Words";
// A face's capitals stand about this share of its size high (Arial's
// 0.716, the writers' face): letters drawn so high read as a font of their
// height over it.
inline constexpr double cCapitalShare = 0.716;

struct sWord
{
    QString mText;
    QRectF mLetters;
    double mCapitals = 0;
    QColor mInk;
};

// The record of one line of words.
inline QString Line(const sWord& word)
{
    QString text = word.mText;
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
        .arg(word.mLetters.x(), 0, 'f', 2)
        .arg(word.mLetters.y(), 0, 'f', 2)
        .arg(word.mLetters.width(), 0, 'f', 2)
        .arg(word.mLetters.height(), 0, 'f', 2)
        .arg(word.mCapitals, 0, 'f', 2)
        .arg(word.mInk.name(QColor::HexArgb), text);
}

// Where a word's letters stand when a picture of the source size is drawn
// over the target.
inline QRectF Shown(const sWord& word, const QRectF& target, const QSizeF& source)
{
    const double across = target.width() / source.width();
    const double down = target.height() / source.height();
    return QRectF(target.x() + word.mLetters.x() * across, target.y() + word.mLetters.y() * down,
                  word.mLetters.width() * across, word.mLetters.height() * down);
}

// Where a shown word is read against its ground: its letters' rectangle,
// tight about the capitals, and a quarter of its height above and below,
// within the picture shown (between thin drawn strokes the letters' own
// smoothed edges would crowd out the ground).
inline QRectF ReadAgainst(const QRectF& letters, const QRectF& shown)
{
    const double margin = letters.height() / 4;
    return letters.adjusted(0, -margin, 0, margin).intersected(shown);
}

// The words the picture carries; none for a picture with no record, and a
// line that does not read as one is left out.
inline QList<sWord> Of(const QImage& picture)
{
    QList<sWord> words;
    const QString record = picture.text(QLatin1String(cKey));
    for (const QString& line : record.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    {
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() < 7)
            continue;
        bool read = true;
        double numbers[5];
        for (int i = 0; i < 5 && read; ++i)
            numbers[i] = fields[i].toDouble(&read);
        const QColor ink(fields[5]);
        if (!read || !ink.isValid() || numbers[4] <= 0)
            continue;
        words.append({fields.mid(6).join(QLatin1Char(' ')), QRectF(numbers[0], numbers[1], numbers[2], numbers[3]),
                      numbers[4], ink});
    }
    return words;
}
} // namespace PictureWords
