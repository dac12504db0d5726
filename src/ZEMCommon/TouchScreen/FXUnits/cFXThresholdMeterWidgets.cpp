#include "ZEMCommon/TouchScreen/FXUnits/cFXThresholdMeterWidgets.h"

#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"

#include <QColor>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <limits>

cFXThresholdMeterBase::cFXThresholdMeterBase(GAIN minLevel, GAIN maxLevel, QSize size, const char* styleName,
                                             cGraphicsFactory* graphics, QWidget* parent)
    : cMeterWidgetBase(parent)
    , mMaxLevel(maxLevel)
    , mMinLevel(minLevel)
    , mStyleName(styleName)
    , mGraphics(graphics)
{
    resize(size);
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    // Every paint covers what it is given from opaque pixmaps: nothing needs
    // to be cleared or filled under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // At once on the GUI thread; from the message pump the requests of every
    // meter that waits are taken together, in one posted event.
    connect(
        this, &cFXThresholdMeterBase::UpdateThisRect, this,
        [this](QRect DirtyRect) {
            if (QThread::currentThread() == thread())
                UpdateRect(DirtyRect);
            else
                cQueuedCallBatch::Post(this, [this, DirtyRect] { UpdateRect(DirtyRect); });
        },
        Qt::DirectConnection);
}

cFXThresholdMeterBase::~cFXThresholdMeterBase() = default;

void cFXThresholdMeterBase::FinishConstruction()
{
    ComputeScale();
    ScaleChanged();
    GetPixmapsFromGraphicsFactory();
    UpdateMeter();
    mSetupDone = true;
}

void cFXThresholdMeterBase::ComputeScale()
{
    // An empty range lights nothing rather than dividing by zero.
    const int range = std::abs(int(mMaxLevel) - int(mMinLevel));
    mScale = range == 0 ? 0.0f : float(height()) / float(range);
}

void cFXThresholdMeterBase::SetScale()
{
    ComputeScale();
    ScaleChanged();
    GetPixmapsFromGraphicsFactory();
}

QString cFXThresholdMeterBase::GetStyle() const
{
    return QStringLiteral("%1 Min:**%2** Max:**%3** ")
        .arg(QLatin1String(mStyleName))
        .arg(int(GAIN(mMinLevel + cThresholdOffset)))
        .arg(int(GAIN(mMaxLevel + cThresholdOffset)));
}

void cFXThresholdMeterBase::GetPixmapsFromGraphicsFactory()
{
    const QString style = GetStyle();
    cGraphicsFactory* factory = mGraphics;
    mInactivePixmap = factory->GetThreeColourMeter(size(), style + QStringLiteral("INACTIVE"));
    mActivePixmap = factory->GetThreeColourMeter(size(), style + QStringLiteral("ACTIVE"));
    DecoratePixmap(mInactivePixmap);
    DecoratePixmap(mActivePixmap);
    ComposePixmaps();
    CallUpdateRect(rect());
}

namespace
{
// The picture in the format the screen's pixmaps take when opaque, which is
// the window's own: painting it there is a plain copy of rows rather than a
// blend of every pixel. The fill never shows under an opaque picture.
QPixmap InScreenFormat(const QPixmap& picture)
{
    if (picture.isNull())
        return picture;
    QPixmap copy(picture.size());
    copy.setDevicePixelRatio(picture.devicePixelRatio());
    copy.fill(QColor(50, 250, 50));
    QPainter painter(&copy);
    painter.drawPixmap(0, 0, picture);
    return copy;
}
} // namespace

void cFXThresholdMeterBase::ComposePixmaps()
{
    mInactiveShown = InScreenFormat(mInactivePixmap);
    mActiveShown = InScreenFormat(mActivePixmap);
    DrawOver(mInactiveShown);
    DrawOver(mActiveShown);
}

void cFXThresholdMeterBase::NewMeterValueLog(GAIN value, GAIN /*peak*/)
{
    mMeterLevel = value;
    UpdateMeter();
}

void cFXThresholdMeterBase::UpdateMeter()
{
    const int h = height();
    const int v = ShownValue();
    const float scale = mScale.load();
    int lit = 0;
    if (scale == 0.0f || v - mMinLevel <= 0)
        lit = 0;
    else if (v >= mMaxLevel)
        lit = h;
    else
        lit = std::clamp(int(float(v - mMinLevel) * scale), 0, h);
    const int old = mMeterHeight.exchange(lit);
    if (old == lit)
        return;
    const int lo = std::min(old, lit);
    const int hi = std::max(old, lit);
    const QRect columns = LitColumns();
    CallUpdateRect(QRect(QPoint(columns.left(), h - hi), QPoint(columns.right(), h - lo)));
}

void cFXThresholdMeterBase::SetConnected(bool connected)
{
    mDisconnected = !connected;
    CallUpdateRect(rect());
}

void cFXThresholdMeterBase::CallUpdateRect(QRect rect)
{
    if (isVisible() && updatesEnabled() && rect.left() <= rect.right() && rect.top() <= rect.bottom())
        emit UpdateThisRect(rect);
}

void cFXThresholdMeterBase::UpdateRect(QRect DirtyRect)
{
    // The asked columns from top to bottom. Qt gathers the rectangles of
    // every widget of a window that waits for a repaint into one region,
    // whose cost grows with the number of distinct row spans in it: the
    // changed rows of a bank of meters, each at its own height, cost far
    // more than copying the unchanged rows of each column again from the
    // pixmaps. Whole columns keep a row of meters in one span.
    update(QRect(DirtyRect.left(), 0, DirtyRect.width(), height()));
}

void cFXThresholdMeterBase::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Only what is asked for, copied from the composed pixmaps.
    const QRect dirty = event->rect();
    if (mDisconnected)
    {
        painter.drawPixmap(dirty, mInactiveShown, dirty);
    }
    else
    {
        const int h = height();
        const int lit = mMeterHeight.load();
        const QRect unlitPart = dirty & QRect(0, 0, width(), h - lit);
        const QRect litPart = dirty & QRect(0, h - lit, width(), lit);
        if (!unlitPart.isEmpty())
            painter.drawPixmap(unlitPart, mInactiveShown, unlitPart);
        if (!litPart.isEmpty())
            painter.drawPixmap(litPart, mActiveShown, litPart);
    }
}

void cFXThresholdMeterBase::resizeEvent(QResizeEvent*)
{
    ComputeScale();
    ScaleChanged();
    GetPixmapsFromGraphicsFactory();
    UpdateMeter();
}

// The plain meter.

cFXThresholdMeterWidget::cFXThresholdMeterWidget(GAIN minLevel, GAIN maxLevel, cGraphicsFactory* graphics,
                                                 QWidget* parent)
    : cFXThresholdMeterBase(minLevel, maxLevel, QSize(15, 73), "SQUARE_THREE_COLOUR_METER", graphics, parent)
{
    FinishConstruction();
}

cFXThresholdMeterWidget::~cFXThresholdMeterWidget()
{
    SignalDeletion();
}

int cFXThresholdMeterWidget::ShownValue() const
{
    return mMeterLevel.load();
}

QRect cFXThresholdMeterWidget::LitColumns() const
{
    // Inside the three border rings.
    return QRect(QPoint(3, 0), QPoint(width() - 4, 0));
}

int cFXThresholdMeterWidget::ThresholdRow() const
{
    return int(float(int(mMaxLevel) - int(mThresholdLevel.load())) * mScale.load());
}

void cFXThresholdMeterWidget::ScaleChanged()
{
    const int w = width();
    mLeftMarkerX = w >= 4 ? w / 2 - 2 : 0;
    mRightMarkerX = std::min(w / 2 + 2, w);
    mThresholdY = ThresholdRow();
    DrawMarker();
}

void cFXThresholdMeterWidget::SetThreshold(GAIN threshold)
{
    // Worked out in int and held to the level range: a threshold far below
    // the panels' range must not wrap round to the top.
    const GAIN t = GAIN(std::clamp(int(threshold) - cThresholdOffset, int(std::numeric_limits<GAIN>::min()),
                                   int(std::numeric_limits<GAIN>::max())));
    if (t == mThresholdLevel.load())
        return;
    mThresholdLevel = t;
    const int oldY = mThresholdY.load();
    const int newY = ThresholdRow();
    mThresholdY = newY;
    ComposePixmaps();
    CallUpdateRect(QRect(QPoint(0, std::min(oldY, newY) - 4), QPoint(width() - 1, std::max(oldY, newY) + 4)));
}

void cFXThresholdMeterWidget::AddBorder(QPixmap& pixmap) const
{
    if (pixmap.isNull())
        return;
    const int w = pixmap.width() - 1;
    const int h = pixmap.height() - 1;
    static const QColor cRings[3] = {QColor(153, 153, 153), QColor(255, 255, 255), QColor(0, 0, 0)};
    QPainter painter(&pixmap);
    for (int k = 0; k < 3; ++k)
    {
        painter.setPen(QPen(cRings[k], 1));
        painter.drawLine(k, k, w - k, k);
        painter.drawLine(k, k + 1, k, h - k - 1);
        painter.drawLine(w - k, k + 1, w - k, h - k - 1);
        painter.drawLine(k, h - k, w - k, h - k);
    }
}

void cFXThresholdMeterWidget::DrawOver(QPixmap& pixmap)
{
    if (pixmap.isNull())
        return;
    QPainter painter(&pixmap);
    painter.drawPixmap(0, mThresholdY.load() - cMarkerHalfHeight, mMarkerPixmap);
}

void cFXThresholdMeterWidget::DrawMarker()
{
    // Two arrowheads, tips on the threshold row (here the middle row):
    // white triangles with black outlines, the right one mirroring the left.
    const int l = mLeftMarkerX;
    const int r = mRightMarkerX;
    const int e = l + r;
    const int t = cMarkerHalfHeight;
    mMarkerPixmap = QPixmap(std::max(e + 1, 1), 2 * cMarkerHalfHeight + 1);
    mMarkerPixmap.fill(Qt::transparent);
    QPainter painter(&mMarkerPixmap);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(l - 1, t, l, t);
    painter.drawLine(r, t, r + 1, t);
    for (int d = 1; d <= 3; ++d)
        for (int row : {t - d, t + d})
        {
            painter.drawLine(l - 1 - d, row, l - d, row);
            painter.drawLine(r + d, row, r + d + 1, row);
        }
    for (int row : {t - 4, t + 4})
    {
        painter.drawLine(0, row, l - 4, row);
        painter.drawLine(r + 4, row, e, row);
    }
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(0, t, l - 2, t);
    painter.drawLine(r + 2, t, e, t);
    for (int d = 1; d <= 3; ++d)
        for (int row : {t - d, t + d})
        {
            painter.drawLine(0, row, l - 2 - d, row);
            painter.drawLine(r + 2 + d, row, e, row);
        }
}

// The focused meter.

cFXThresholdFocusedMeterWidget::cFXThresholdFocusedMeterWidget(GAIN minLevel, GAIN maxLevel, cGraphicsFactory* graphics,
                                                               QWidget* parent)
    : cFXThresholdMeterBase(minLevel, maxLevel, QSize(4, 34), "SQUARE_THRESHOLD_FOCUSED_METER", graphics, parent)
{
    FinishConstruction();
}

cFXThresholdFocusedMeterWidget::~cFXThresholdFocusedMeterWidget()
{
    SignalDeletion();
}

int cFXThresholdFocusedMeterWidget::ShownValue() const
{
    return int(mMeterLevel.load()) - int(mThresholdLevel.load());
}

QRect cFXThresholdFocusedMeterWidget::LitColumns() const
{
    return QRect(QPoint(0, 0), QPoint(width() - 1, 0));
}

void cFXThresholdFocusedMeterWidget::SetThreshold(GAIN threshold)
{
    if (threshold == mThresholdLevel.load())
        return;
    mThresholdLevel = threshold;
    UpdateMeter();
}
