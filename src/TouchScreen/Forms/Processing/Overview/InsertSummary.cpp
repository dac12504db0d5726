/*
 * Turns socket locations and an insert point's patching into the words and pictures that insert
 * displays show. A fixed table indexed by location gives the unit word, the two pictures and the
 * port number, and the lookups by location go through Location, so its range check covers them.
 * SocketPixmap loads a picture or draws a substitute. Summarise picks the view and the text from
 * the patching alone and keeps no state.
 */
#include "TouchScreen/Forms/Processing/Overview/InsertSummary.h"

#include <QCoreApplication>
#include <QPainter>

#include <cstring>

namespace InsertSummary
{
namespace
{
constexpr char cRJ[] = ":/RJ.png";
constexpr char cIOPort[] = ":/I-O Port.png";
constexpr char cIn[] = ":/In xlr.png";
constexpr char cOut[] = ":/Out xlr.png";

// clang-format off
const sLocation cLocations[] = {
    {"Surface", cOut,    cIn,     ""},
    {"Surface", cRJ,     cRJ,     ""},
    {"Surface", cIOPort, cIOPort, "4"},
    {"Surface", cIOPort, cIOPort, "5"},
    {"Tarvex",  cOut,    cIn,     ""},
    {"Tarvex",  cRJ,     cRJ,     ""},
    {"Tarvex",  cRJ,     cRJ,     ""},
    {"",        nullptr, nullptr, ""},
    {"Tarvex",  cIOPort, cIOPort, "1"},
    {"Tarvex",  cIOPort, cIOPort, "2"},
    {"Tarvex",  cIOPort, cIOPort, "3"},
    {"",        nullptr, nullptr, ""},
    {"",        nullptr, nullptr, ""},
};
// clang-format on
const sLocation cNone = {"", nullptr, nullptr, ""};

struct sProbe
{
    const char* mName;
    QColor mColour;
};
const sProbe cProbes[] = {
    {cRJ, QColor(0, 200, 255)},
    {cIOPort, QColor(255, 255, 255)},
    {cIn, QColor(0, 255, 0)},
    {cOut, QColor(255, 0, 255)},
};
} // namespace

const sLocation& Location(int location)
{
    // cLocations has 13 rows, 0 to 12, so this test keeps the index inside it; negative numbers
    // get the empty row too.
    if (location < 0 || location >= cNoSocket)
        return cNone;
    return cLocations[location];
}

QString ShortLocationDescription(int location)
{
    return QString::fromLatin1(Location(location).mUnitWord);
}

QPixmap PixmapForLocation(int location, bool send)
{
    const sLocation& row = Location(location);
    const char* name = send ? row.mSendImage : row.mReturnImage;
    // Empty rows hold null names, which must not reach SocketPixmap: it compares the name with
    // strcmp.
    return name != nullptr ? SocketPixmap(name) : QPixmap();
}

QString IOPortNumber(int location)
{
    return QString::fromLatin1(Location(location).mIOPortNumber);
}

QColor ProbeColour(const char* name)
{
    // Names are compared by content, so a caller's own copy of the text matches. An unknown name
    // gives an invalid QColor.
    for (const sProbe& probe : cProbes)
        if (std::strcmp(probe.mName, name) == 0)
            return probe.mColour;
    return QColor();
}

QPixmap SocketPixmap(const char* name)
{
    QPixmap picture(QString::fromLatin1(name));
    if (!picture.isNull())
        return picture;
    // A white line drawing on black, with its probe pixel.
    QPixmap drawn(cImageWidth, cImageHeight);
    drawn.fill(Qt::black);
    QPainter painter(&drawn);
    painter.setPen(Qt::white);
    // The frame starts at (8, 6), which leaves pixel (2, 2) free for the probe colour.
    painter.drawRect(8, 6, cImageWidth - 17, cImageHeight - 13);
    if (std::strcmp(name, cIOPort) == 0)
        painter.fillRect(18, 18, 20, 20, Qt::white);
    else
        painter.drawEllipse(QPoint(cImageWidth / 2, cImageHeight / 2), 10, 10);
    painter.end();
    // QPixmap has no call to set a single pixel, so the finished drawing goes through a QImage.
    QImage image = drawn.toImage();
    image.setPixelColor(2, 2, ProbeColour(name));
    return QPixmap::fromImage(image);
}

sSummary Summarise(const sPatching& patching)
{
    sSummary summary;
    if (!patching.mFullyAssigned)
    {
        summary.mView = patching.mAssignedFlag ? ePartial : eUnassigned;
        summary.mDescription = patching.mAssignedFlag
                                   ? QCoreApplication::translate("cInsertSummaryWidget", "Partially\nAssigned!")
                                   : QCoreApplication::translate("cUICommonTr", "Unassigned");
        return summary;
    }
    switch (patching.mReturnParent)
    {
    case eFXUnitParent:
        summary.mView = eFXUnit;
        summary.mDescription = QStringLiteral("FX Unit %1").arg(patching.mUnitIndex + 1);
        return summary;
    case eSkarnParent:
        summary.mView = eSkarn;
        // Unit indexes count from 0: index 2 reads "Skarn: 3", or "Skarn: 3/4" in stereo.
        summary.mDescription =
            patching.mStereo ? QStringLiteral("Skarn: %1/%2").arg(patching.mUnitIndex + 1).arg(patching.mUnitIndex + 2)
                             : QStringLiteral("Skarn: %1").arg(patching.mUnitIndex + 1);
        return summary;
    case eSocketParent:
    {
        summary.mView = eSocket;
        const QString send = ShortLocationDescription(patching.mSendLocation);
        const QString back = ShortLocationDescription(patching.mReturnLocation);
        const QString partner = ShortLocationDescription(patching.mPartnerSendLocation);
        summary.mDescription = send;
        // Send at 0 and return at 4 read "Surface/Tarvex!". Only when these two words agree is a
        // stereo partner compared, so at most one second word is added.
        if (send != back)
            summary.mDescription += QLatin1Char('/') + back + QLatin1Char('!');
        else if (patching.mStereo && send != partner)
            summary.mDescription += QLatin1Char('/') + partner + QLatin1Char('!');
        // Locations are compared here, not words: 0 and 1 both read "Surface", yet the send
        // picture is shown.
        summary.mShowSendImage = patching.mSendLocation != patching.mReturnLocation;
        return summary;
    }
    default:
        return summary;
    }
}
} // namespace InsertSummary
