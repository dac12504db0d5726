#include "QtGUIComponents/Widgets/Texts/TextLegibility.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace
{
// A pixel this close to the text's colour, in each of red, green and blue,
// is one of its letters' pixels, where the ground stands at least twice as
// far; nearer the ground, half its distance (the letters' edges blend half
// way to it), yet no less than the letters' own pixels stand from their
// colour.
constexpr int cLetterDistance = 40;
constexpr int cLetterCore = 8;
// A pixel of this alpha or less shows what lies below the picture.
constexpr int cSeeThrough = 127;

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// How far a pixel's colour is from the text's: the most of its red, green
// and blue differences.
int Distance(QRgb pixel, const QColor& text)
{
    return std::max({std::abs(qRed(pixel) - text.red()), std::abs(qGreen(pixel) - text.green()),
                     std::abs(qBlue(pixel) - text.blue())});
}

// The colour of the middle one by brightness of the pixels farther than
// reach from the text's colour, which stands for them (a gradient's or a
// grain's as well as a flat colour's); of all of them where none is (the
// text does not stand out at all).
QColor MiddleOf(const std::vector<QRgb>& pixels, const QColor& text, int reach)
{
    std::vector<std::pair<double, QRgb>> ground;
    for (const QRgb pixel : pixels)
        if (Distance(pixel, text) > reach)
            ground.emplace_back(TextLegibility::RelativeLuminance(QColor(pixel)), pixel);
    if (ground.empty())
        for (const QRgb pixel : pixels)
            ground.emplace_back(TextLegibility::RelativeLuminance(QColor(pixel)), pixel);
    const auto middle = ground.begin() + std::ptrdiff_t(ground.size() / 2);
    std::nth_element(ground.begin(), middle, ground.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return QColor(qRed(middle->second), qGreen(middle->second), qBlue(middle->second));
}
} // namespace

double TextLegibility::RelativeLuminance(const QColor& colour)
{
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

double TextLegibility::ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TextLegibility::Over(const QColor& text, const QColor& ground)
{
    const double a = text.alphaF();
    const auto mix = [a](int t, int g) { return int(std::lround(a * t + (1 - a) * g)); };
    return QColor(mix(text.red(), ground.red()), mix(text.green(), ground.green()), mix(text.blue(), ground.blue()));
}

QColor TextLegibility::GroundOf(const QImage& picture, const QRect& rect, const QColor& text)
{
    const QRect within = rect.intersected(picture.rect());
    if (within.isEmpty())
        return QColor();
    const QImage pixels = cPictureWork::Converted(picture.copy(within), QImage::Format_ARGB32);
    std::vector<QRgb> shown;
    int seeThrough = 0;
    for (int y = 0; y < pixels.height(); ++y)
    {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
        {
            if (qAlpha(line[x]) <= cSeeThrough)
                ++seeThrough;
            else
                shown.push_back(line[x]);
        }
    }
    // Mostly see-through: what is under the text is not in this picture.
    if (shown.empty() || std::size_t(seeThrough) > shown.size())
        return QColor();
    // A first look at the ground, past the letters' own colour: how far it
    // stands from the text tells how near to the text a letter's pixel is.
    // A faint text's ground lies within the usual distance of its colour,
    // and would be taken for its letters.
    const QColor first = MiddleOf(shown, text, cLetterCore);
    const int reach = std::clamp(Distance(first.rgb(), text) / 2, cLetterCore, cLetterDistance);
    return MiddleOf(shown, text, reach);
}

QColor TextLegibility::ReadableOn(const QColor& text, const QColor& ground)
{
    if (text.alpha() == 0 || ContrastRatio(text, ground) + 1e-6 >= cLeastContrast)
        return text;
    constexpr int cSteps = 100;
    const auto towards = [&text](int end, int step) {
        const auto mix = [&](int channel) {
            return int(std::lround(channel + (end - channel) * step / double(cSteps)));
        };
        return QColor(mix(text.red()), mix(text.green()), mix(text.blue()), text.alpha());
    };
    for (int step = 1; step <= cSteps; ++step)
        for (const int end : {255, 0})
        {
            const QColor mixed = towards(end, step);
            if (ContrastRatio(mixed, ground) + 1e-6 >= cLeastContrast)
                return mixed;
        }
    return text;
}

int TextLegibility::LeastReadablePoints()
{
    return int(std::ceil(cSmallestPixels / cScreenScaling::GetPlatformDpiFontScale() - 1e-6));
}

void TextLegibility::ScaleFontReadably(sFont& destination, const QFont& source, float scale)
{
    ScaleFont(destination, source, scale);
    const int least = LeastReadablePoints();
    if (destination.mFont.pointSize() < least)
        destination.mFont.setPointSize(least);
}

bool TextLegibility::RaisedToReadable(const QFont& shown, const QFont& base)
{
    sFont scaled;
    ScaleFont(scaled, base, float(cScreenScaling::GetFontScale()));
    return shown.pointSize() > scaled.mFont.pointSize();
}

QString TextLegibility::SizeFault(double pixels)
{
    if (pixels + 1e-6 >= cSmallestPixels)
        return QString();
    return QStringLiteral("drawn %1 px high, under %2 px").arg(pixels, 0, 'f', 1).arg(cSmallestPixels);
}

QString TextLegibility::ContrastFault(const QColor& text, const QColor& ground)
{
    if (!ground.isValid())
        return QString();
    const QColor shown = Over(text, ground);
    const double ratio = ContrastRatio(shown, ground);
    if (ratio + 1e-6 >= cLeastContrast)
        return QString();
    return QStringLiteral("contrast %1 : 1 (%2 on %3), under %4 : 1")
        .arg(ratio, 0, 'f', 2)
        .arg(shown.name(), ground.name())
        .arg(cLeastContrast);
}
