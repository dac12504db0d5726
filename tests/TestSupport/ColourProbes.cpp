/*
 * Measures and compares colours and pictures for tests, with plain functions that keep no state
 * between calls. The picture measures build on the colour ones: ReadsAt takes the best Contrast
 * against a box's middle colour, and InkIn counts the pixels that Near tells apart from the
 * corner's. FirstDifference and IsFlatInAnEdge compare pixels exactly instead, with no tolerance.
 */
#include "ColourProbes.h"

namespace ColourProbe
{
bool Near(QColor actual, QColor expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance &&
           std::abs(actual.alpha() - expected.alpha()) <= tolerance;
}

std::string FirstDifference(const QImage& actual, const QImage& expected)
{
    // Checked first, because the loops take their bounds from actual alone and read expected at
    // the same places.
    if (actual.size() != expected.size() || actual.format() != expected.format())
        return "size or format differs";
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(expected.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .toStdString();
    return std::string();
}

std::string Describe(QColor c)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha()).toStdString();
}

QColor Over(QColor colour, QColor background)
{
    const double a = colour.alphaF();
    // Black at alpha 128 over white gives 255 * (1 - 128/255) = 127 in each channel. The
    // background's own alpha is ignored.
    return QColor(qRound(colour.red() * a + background.red() * (1 - a)),
                  qRound(colour.green() * a + background.green() * (1 - a)),
                  qRound(colour.blue() * a + background.blue() * (1 - a)));
}

double Contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments doesn't matter. The 0.05 keeps
    // black from dividing by zero: white and black give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double ReadsAt(const QImage& picture, const QRect& box)
{
    std::vector<QColor> colours;
    // Pixels beyond the picture are skipped, so a box partly outside is judged by the part inside.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (picture.rect().contains(x, y))
                colours.push_back(picture.pixelColor(x, y));
    if (colours.empty())
        return 0;
    std::vector<QColor> sorted = colours;
    std::sort(sorted.begin(), sorted.end(),
              [](const QColor& a, const QColor& b) { return qGray(a.rgb()) < qGray(b.rgb()); });
    // Sorted by grey value, the middle entry is the ground only while the ink covers less than
    // half of the box.
    const QColor ground = sorted[sorted.size() / 2];
    double best = 0;
    for (const QColor& colour : colours)
        best = std::max(best, Contrast(colour, ground));
    return best;
}

int InkIn(const QImage& picture, const QRect& box, int tolerance)
{
    const QColor ground = picture.pixelColor(box.topLeft());
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ink += Near(picture.pixelColor(x, y), ground, tolerance) ? 0 : 1;
    return ink;
}

bool IsFlatInAnEdge(const QImage& image)
{
    // A picture two pixels wide or high has nothing inside an edge, so it is compared whole; of a
    // 3 x 3 picture only the centre counts.
    const int inset = image.width() > 2 && image.height() > 2 ? 1 : 0;
    const QRgb first = image.pixel(inset, inset);
    for (int y = inset; y < image.height() - inset; ++y)
        for (int x = inset; x < image.width() - inset; ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}
} // namespace ColourProbe
