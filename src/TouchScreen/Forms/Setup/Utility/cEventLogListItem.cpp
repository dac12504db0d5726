/*
 * Turns one trace event into a list row and orders such rows by time. The constructor prepares the
 * texts and the icon, so CustomPaint only places finished pieces in columns. Widths, IconSize and
 * DescriptionLeft share the scaled column geometry, which keeps the drawn description at the
 * position DescriptionLeft reports. The two comparison functions read row times through TimeOf and
 * give opposite orders.
 */
#include "TouchScreen/Forms/Setup/Utility/cEventLogListItem.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/sTraceEvent.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"

#include <QLocale>
#include <QPainter>

#include <cmath>
#include <cstring>

namespace EventLogListItemDetail
{
// Margin, weekday and time widths, worked out at the first paint and again
// only when the touch screen is rebuilt at another scaling.
struct sWidths
{
    double mScale = 0;
    int mMargin = 0;
    int mWeekday = 0;
    int mTime = 0;
};

const sWidths& Widths()
{
    static sWidths widths;
    const double s = cScreenScaling::GetScalingFactor();
    // The initial scale of 0 forces the first calculation. Products are truncated: at scaling 1.5
    // the margin is 3, the weekday 105 and the time 120 pixels.
    if (widths.mScale != s)
        widths = sWidths{s, int(2 * s), int(70 * s), int(80 * s)};
    return widths;
}

int IconSize()
{
    return int(std::lround(28 * cScreenScaling::GetScalingFactor()));
}
} // namespace EventLogListItemDetail

using namespace EventLogListItemDetail;

cEventLogListItem::cEventLogListItem(const sTraceEvent& Event, const QString& Prefix, bool Historic)
    : cAbstractListItem(nullptr)
    , mDateTime(Event.mTime)
    , mLevel(Event.mLevel)
    , mHistoric(Historic)
{
    // The length is capped at the buffer size, so a text that fills the buffer without a
    // terminating zero is not read past its end.
    const int length = int(strnlen(Event.mText, sTraceEvent::cTextSize));
    mDescription = Prefix + QStringLiteral(" - ") + QString::fromUtf8(Event.mText, length);
    mWeekday = QLocale::system().dayName(mDateTime.date().dayOfWeek(), QLocale::LongFormat);
    mTimeOfDay = mDateTime.time().toString(QStringLiteral("HH:mm:ss"));
    // Other levels keep a null icon: no graphics lookup is made and CustomPaint leaves the icon
    // column blank.
    const char* icon = nullptr;
    if (mLevel == EventLogger::eNotification)
        icon = "INFORMATION";
    else if (mLevel == EventLogger::eError || mLevel == EventLogger::eExplicitError)
        icon = "CROSS";
    cGraphicsFactory* graphics = icon ? cTouchScreenServices::StylesFor(this).Graphics() : nullptr;
    if (graphics)
        mIcon = graphics->GetIcon(QSize(IconSize(), IconSize()), QLatin1String(icon));
}

int cEventLogListItem::DescriptionLeft(int left)
{
    const sWidths& w = Widths();
    // The 3 continues the one pixel overlap of the columns: time starts 1 early, the icon 2. At
    // scaling 1 and left 0 this gives 2 + 70 + 80 + 28 + 2 - 3 = 179.
    return left + w.mMargin + w.mWeekday + w.mTime + IconSize() + w.mMargin - 3;
}

void cEventLogListItem::CustomPaint(QPainter& Painter, QRect& Rect)
{
    const sWidths& w = Widths();
    const int icon = IconSize();
    const QRect inner = Rect.adjusted(w.mMargin, w.mMargin, -w.mMargin, -w.mMargin);
    const int left = inner.left();
    PaintedTexts::Draw(Painter, QRect(left, inner.top(), w.mWeekday, inner.height()), Qt::AlignCenter, mWeekday);
    PaintedTexts::Draw(Painter, QRect(left + w.mWeekday - 1, inner.top(), w.mTime, inner.height()), Qt::AlignCenter,
                       mTimeOfDay);
    if (!mIcon.isNull())
        Painter.drawPixmap(QRect(left + w.mWeekday + w.mTime - 2, inner.top(), icon, icon), mIcon);
    const int textLeft = DescriptionLeft(Rect.left());
    const int textRight = Rect.right() - 2 * w.mMargin;
    PaintedTexts::Draw(Painter, QRect(textLeft, inner.top(), textRight - textLeft, inner.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, mDescription);
}

namespace
{
const QDateTime& TimeOf(cAbstractListItem* item)
{
    // Static because callers get a reference; it stands in for items that are not event rows.
    static const QDateTime cInvalid;
    const auto* event = qobject_cast<cEventLogListItem*>(item);
    return event ? event->GetDateTime() : cInvalid;
}
} // namespace

bool CompareMoreThan(cAbstractListItem* a, cAbstractListItem* b)
{
    const QDateTime& first = TimeOf(a);
    const QDateTime& second = TimeOf(b);
    // Testing the first time before the second makes two invalid times compare false both ways, as
    // a sort's strict ordering requires.
    if (!first.isValid())
        return false;
    if (!second.isValid())
        return true;
    return second < first;
}

bool CompareLessThan(cAbstractListItem* a, cAbstractListItem* b)
{
    const QDateTime& first = TimeOf(a);
    const QDateTime& second = TimeOf(b);
    // Two invalid times again count as equal; only a valid second time puts an invalid first one
    // ahead.
    if (!first.isValid())
        return second.isValid();
    if (!second.isValid())
        return false;
    return first < second;
}
