/*
 * Places captions and paired displays, turns keys and touches into texts and mouse events, and
 * puts the cursor back after a drag. Most of the functions stand alone. LayoutTwinTextDisplays
 * reads the displays' sizes, lets TwinTextGeometry work out both rectangles and applies them
 * through SetGeometryIfChanged. PutCursorBack asks the X server first and falls back to Qt's
 * cursor calls where that is not possible. The X connection, opened at first use, is the one thing
 * kept between calls.
 */
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPalette>
#include <QStringList>
#include <QTextStream>
#include <QTouchEvent>
#include <QWidget>

#include <climits>
#include <cmath>
#include <cstdlib>

#if defined(VANTOR_HAVE_XCB)
#include <xcb/xcb.h>
#endif

namespace UIUtilityDetail
{
// A pixel either way for a release point rounded from a touch's.
constexpr int cReleaseSlack = 2;

#if defined(VANTOR_HAVE_XCB)
// The X server the program shows on, on a connection of its own. There a
// pointer warp can be bounded to where the pointer still is: the server
// moves it only while it lies in that rectangle when the warp reaches it, so
// a move made after the program last looked (the user already on the next
// key, maybe pressing it) is never undone. Looking first and warping after
// leaves that gap open on a busy machine.
class cServerPointer
{
public:
    static cServerPointer& Instance()
    {
        // The connection is tried once, at the first call; if that fails, later calls find it null
        // and return false without trying again.
        static cServerPointer pointer;
        return pointer;
    }
    // False where it cannot (not on X, no connection, scaled pixels).
    bool WarpIfStillWithin(QPoint to, QPoint releasedAt)
    {
        // The server counts real pixels while Qt's global positions are scaled; the two agree only
        // at a ratio of 1.
        if (mConnection == nullptr || qGuiApp == nullptr || qGuiApp->devicePixelRatio() != 1.0)
            return false;
        // With both windows the root, all coordinates are absolute. A release at (100, 50) gives a
        // rectangle from (98, 48), 5 by 5, so the pointer is moved only from x 98 to 102 and y 48
        // to 52.
        xcb_warp_pointer(mConnection, mRoot, mRoot, int16_t(releasedAt.x() - cReleaseSlack),
                         int16_t(releasedAt.y() - cReleaseSlack), uint16_t(2 * cReleaseSlack + 1),
                         uint16_t(2 * cReleaseSlack + 1), int16_t(to.x()), int16_t(to.y()));
        // Requests wait in a buffer until flushed. True then means that the request was sent, not
        // that the pointer moved: the server may have found it elsewhere.
        xcb_flush(mConnection);
        return true;
    }

private:
    // The members are set only at the very end, so a connection that is not null has a valid root
    // window with it.
    cServerPointer()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        int screenNumber = 0;
        xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
        // xcb_connect returns an object even when it fails, and that too has to be released with
        // xcb_disconnect.
        if (xcb_connection_has_error(connection) != 0)
        {
            xcb_disconnect(connection);
            return;
        }
        xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
        // Steps to the screen the display name selects: number 1 takes one step. Running out of
        // screens leaves rem at 0.
        for (int i = 0; i < screenNumber && screen.rem > 0; ++i)
            xcb_screen_next(&screen);
        if (screen.rem == 0)
        {
            xcb_disconnect(connection);
            return;
        }
        mRoot = screen.data->root;
        mConnection = connection;
    }
    ~cServerPointer()
    {
        if (mConnection != nullptr)
            xcb_disconnect(mConnection);
    }
    // A copy would close the same connection a second time.
    cServerPointer(const cServerPointer&) = delete;
    cServerPointer& operator=(const cServerPointer&) = delete;

    xcb_connection_t* mConnection = nullptr;
    xcb_window_t mRoot = 0;
};
#endif

bool WarpOnTheServer(QPoint to, QPoint releasedAt)
{
#if defined(VANTOR_HAVE_XCB)
    return cServerPointer::Instance().WarpIfStillWithin(to, releasedAt);
#else
    (void)to;
    (void)releasedAt;
    return false;
#endif
}
} // namespace UIUtilityDetail

// Pads only the digits between the last minus sign and the first point: "-5.25" at width 3 becomes
// "-005.25", the sign not counted. With truncate, longer digits lose their end, "12345" becoming
// "123". An empty text gives zeros alone.
QString cUIUtility::PadNumberString(QString text, int width, bool truncate)
{
    QStringList parts = text.split(QLatin1Char('.'));
    QStringList pieces = parts.first().split(QLatin1Char('-'));
    pieces.last() = pieces.last().rightJustified(width, QLatin1Char('0'), truncate);
    parts.first() = pieces.join(QLatin1Char('-'));
    return parts.join(QLatin1Char('.'));
}

cTextDisplay* cUIUtility::Label(QWidget* component, QString text, const sFontStyle& style)
{
    cLabeledComponent* holder = new cLabeledComponent(component->parentWidget());
    // The holder copies the component's rectangle, so the component must have been placed before
    // this call.
    holder->setGeometry(component->geometry());
    return holder->Init(text, style, component, 2, LABEL_ABOVE);
}

cTextDisplay* cUIUtility::Label(QWidget* component, QString text, const sFontStyle& style, QSize size)
{
    cLabeledComponent* holder = new cLabeledComponent(component->parentWidget());
    // Copied before the component is resized: the holder keeps the old rectangle, and only the
    // component gets the new size.
    holder->setGeometry(component->geometry());
    component->setFixedSize(size);
    return holder->Init(text, style, component, 2, LABEL_ABOVE);
}

void cUIUtility::LayoutTwinTextDisplays(QRect r, cTextDisplay* value, cTextDisplay* units, eAlignment alignment)
{
    const QSize valueHint = value ? value->sizeHint() : QSize(-1, -1);
    const QSize unitsHint = units ? units->sizeHint() : QSize(-1, -1);
    const int valueAscent = value ? value->GetAscent() : 0;
    const int unitsAscent = units ? units->GetAscent() : 0;
    const sTwinTextGeometry places = TwinTextGeometry(r, valueHint, unitsHint, valueAscent, unitsAscent, alignment);
    if (value)
        SetGeometryIfChanged(value, places.mValue);
    if (units)
        units->SetReadOnFromTheTextBefore(true);
    if (units)
        SetGeometryIfChanged(units, places.mUnits);
}

cUIUtility::sTwinTextGeometry cUIUtility::TwinTextGeometry(QRect r, QSize valueHint, QSize unitsHint, int valueAscent,
                                                           int unitsAscent, eAlignment alignment)
{
    const int vw = valueHint.width();
    const int vh = valueHint.height();
    const int uw = unitsHint.width();
    const int uh = unitsHint.height();

    // The value's box is centred in the height, then the display with the smaller ascent moves
    // down until the baselines meet. In a height of 40 from 0, a value 20 high starts at 10; with
    // ascents 16 and 10 the units start at 16, and both baselines lie at 26.
    const int c = r.top() + (r.bottom() - r.top() + 1 - vh) / 2;
    int valueTop = c;
    int unitsTop = c;
    if (valueAscent >= unitsAscent)
        unitsTop = c + valueAscent - unitsAscent;
    else
        valueTop = c + unitsAscent - valueAscent;

    // The two widths are placed as one block without a gap. In a width of 100 from 0, with widths
    // 40 and 20, centred starts at 20 and right at 40; the units follow 40 further on.
    int x = 0;
    switch (alignment)
    {
    case eLeft:
        x = r.left();
        break;
    case eCentre:
        x = r.left() + (r.right() - r.left() + 1 - vw - uw) / 2;
        break;
    case eRight:
        x = r.right() + 1 - vw - uw;
        break;
    default:
        // The block then starts at x 0, whatever the rectangle's left edge.
        KV_ERR("Unhandled enum value");
        break;
    }
    return sTwinTextGeometry{QRect(x, valueTop, vw, vh), QRect(x + vw, unitsTop, uw, uh)};
}

void cUIUtility::SetGeometryIfChanged(QWidget* widget, const QRect& geometry)
{
    // A created widget placed and sized before keeps everything as it is
    // when given its own geometry again; any other call has an effect
    // (pending move and resize events, the size adjusted at showing).
    if (widget->testAttribute(Qt::WA_WState_Created) && widget->testAttribute(Qt::WA_Moved) &&
        widget->testAttribute(Qt::WA_Resized) && widget->geometry() == geometry)
        return;
    widget->setGeometry(geometry);
}

QStringTr cUIUtility::GetKeyboardButtonLabel(unsigned int key)
{
    switch (key)
    {
    case Qt::Key_Tab:
        return QCoreApplication::translate("QCoreApplication", "Tab", "Keyboard");
    case Qt::Key_Backspace:
        return QCoreApplication::translate("QCoreApplication", "Backspace", "Keyboard");
    case Qt::Key_Return:
        return QCoreApplication::translate("QCoreApplication", "Return", "Keyboard");
    case Qt::Key_Shift:
        return QCoreApplication::translate("QCoreApplication", "Shift", "Keyboard");
    case Qt::Key_Control:
        return QCoreApplication::translate("QCoreApplication", "Ctrl", "Keyboard");
    case Qt::Key_Alt:
        return QCoreApplication::translate("QCoreApplication", "Alt", "Keyboard");
    case Qt::Key_CapsLock:
        return QCoreApplication::translate("QCoreApplication", "Caps", "Keyboard");
    default:
        break;
    }
    // Qt's codes for these keys equal the ASCII characters, so 65 gives "A". Named keys lie
    // outside this range and are handled above; anything else is logged and gives a null text.
    if (key >= 32 && key <= 126)
        return QString(QChar(static_cast<char16_t>(key)));
    KV_ERR("%d is an unknown key Id", static_cast<int>(key));
    return QString();
}

void cUIUtility::PutCursorBack(QPoint to, QPoint releasedAt)
{
    using namespace UIUtilityDetail;
    // Once the request is sent the server's decision stands; going on to the check below could
    // move a pointer the server had left alone.
    if (WarpOnTheServer(to, releasedAt))
        return;
    // For a release at (100, 50), a cursor at (102, 49) is put back and one at (103, 50) stays.
    const QPoint away = QCursor::pos() - releasedAt;
    if (std::abs(away.x()) <= cReleaseSlack && std::abs(away.y()) <= cReleaseSlack)
        QCursor::setPos(to);
}

bool cUIUtility::IsNearBounds(QRect r, const QPoint& p, int margin)
{
    // A negative margin shrinks the rectangle instead. Points on the edge count as inside.
    return r.adjusted(-margin, -margin, margin, margin).contains(p);
}

bool cUIUtility::IsNearBounds(QWidget* w, QMouseEvent* e)
{
    const QPointF local = e->localPos();
    const QPoint p(RoundHalfAwayFromZero(local.x()), RoundHalfAwayFromZero(local.y()));
    // The event's position must be relative to this widget. A width of 100 accepts x from -20 to
    // 119.
    return QRect(QPoint(-20, -20), QPoint(w->width() - 1 + 20, w->height() - 1 + 20)).contains(p);
}

double cUIUtility::Distance(double x1, double y1, double x2, double y2)
{
    return std::sqrt((y1 - y2) * (y1 - y2) + (x1 - x2) * (x1 - x2));
}

int cUIUtility::DistanceInt(int x1, int y1, int x2, int y2)
{
    // Rounded rather than cut off: (0, 0) to (2, 2) is about 2.83 and gives 3.
    return RoundHalfAwayFromZero(Distance(x1, y1, x2, y2));
}

sLocationDelta cUIUtility::GetFullLocationDelta(const QPoint& point, QRect rect)
{
    return PointToRectLocationDelta(point, rect, sLocationDelta(INT_MAX, INT_MAX, INT_MAX));
}

unsigned int cUIUtility::GetLocationDelta(const QPoint& point, QRect rect)
{
    return GetFullLocationDelta(point, rect).mDelta;
}

void cUIUtility::SetLayout(QWidget* widget, QLayout* layout)
{
    // A new layout counts as laid out; marking it changed while it has no
    // widget clears that without posting anything, so that taking it posts
    // nothing either. The widget's first show (or an explicit activate)
    // lays it out.
    if (!widget->isVisible())
        layout->invalidate();
    widget->setLayout(layout);
}

void cUIUtility::SetTransparent(QWidget* widget)
{
    QPalette palette = widget->palette();
    // Only the window background changes, in all colour groups; the other colours of the palette
    // are kept.
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(0, 0, 0, 0), Qt::SolidPattern));
    widget->setPalette(palette);
}

void cUIUtility::DeleteAllChildren(QWidget* widget)
{
    // Deleting a child takes it out of the list, so the list is read afresh each time instead of
    // iterated. Layouts and other objects that are not widgets go too, and at once: do not call
    // this from a child's own event handler.
    while (!widget->children().isEmpty())
        delete widget->children().first();
}

void cUIUtility::PrintObjectParentPath(QObject* object)
{
    QStringList names;
    for (QObject* o = object; o; o = o->parent())
    {
        if (o->objectName().isEmpty())
            KV_ERR("Invalid Object Path: Empty object name in path");
        names.prepend(o->objectName());
    }
    QString path;
    QTextStream stream(&path);
    stream << names.join(QLatin1Char('.'));
}

QColor cUIUtility::GetPastel(QColor& colour, int amount)
{
    // Sums stop at 255: 200 raised by 60 gives 255, not 260. The result is opaque, as the alpha is
    // not passed on, and the colour given is left unchanged.
    const auto lift = [amount](int component) { return component + amount > 254 ? 255 : component + amount; };
    return QColor(lift(colour.red()), lift(colour.green()), lift(colour.blue()));
}

QMouseEvent* cUIUtility::SynthesiseMouseEvent(QTouchEvent* event)
{
    QEvent::Type type = QEvent::None;
    // As in Qt's own mouse events, button is the one that caused the event and buttons those held
    // after it: a press has left in both, a move only in buttons, a release only in button.
    Qt::MouseButton button = Qt::LeftButton;
    Qt::MouseButtons buttons = Qt::LeftButton;
    switch (event->type())
    {
    case QEvent::TouchBegin:
        type = QEvent::MouseButtonPress;
        break;
    case QEvent::TouchUpdate:
        type = QEvent::MouseMove;
        button = Qt::NoButton;
        break;
    case QEvent::TouchEnd:
        type = QEvent::MouseButtonRelease;
        buttons = Qt::NoButton;
        break;
    default:
        KV_ERR("Not a touch event");
        return nullptr;
    }
    // Checked before first(), which needs a point to return. With several fingers down only the
    // first point counts.
    if (event->touchPoints().isEmpty())
    {
        KV_ERR("Touch event without touch points");
        return nullptr;
    }
    return new QMouseEvent(type, event->touchPoints().first().pos(), button, buttons, event->modifiers());
}
