#pragma once

// Stateless helpers the widgets and forms share: number texts, captions,
// value and units laid out on one baseline, keyboard key captions, touch
// nearness and distances, transparency, a pastel colour and touch-to-mouse
// conversion.

#include "QtGUIComponents/Widgets/Bases/cMouseRedirectingManager.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

class QLayout;
class QMouseEvent;
class QObject;
class QTouchEvent;
class QWidget;
class cTextDisplay;
struct sFontStyle;

// A QString that holds a translated text.
using QStringTr = QString;

class cUIUtility
{
public:
    // A fixed type: a value from outside the list is defined, and refused.
    enum eAlignment : int
    {
        eLeft = 0,
        eCentre = 1,
        eRight = 2
    };

    static QString PadNumberString(QString text, int width, bool truncate);
    // A caption above the component, in a holder that takes the component's
    // place; returns the caption.
    static cTextDisplay* Label(QWidget* component, QString text, const sFontStyle& style);
    static cTextDisplay* Label(QWidget* component, QString text, const sFontStyle& style, QSize size);
    static void LayoutTwinTextDisplays(QRect r, cTextDisplay* value, cTextDisplay* units, eAlignment alignment);
    // Where LayoutTwinTextDisplays puts the two displays, from their size
    // hints and ascents (a missing display: hint (-1, -1), ascent 0).
    struct sTwinTextGeometry
    {
        QRect mValue;
        QRect mUnits;
    };
    static sTwinTextGeometry TwinTextGeometry(QRect r, QSize valueHint, QSize unitsHint, int valueAscent,
                                              int unitsAscent, eAlignment alignment);
    // Sets the geometry unless the widget already stands there; the same
    // as QWidget::setGeometry in every case.
    static void SetGeometryIfChanged(QWidget* widget, const QRect& geometry);
    static QStringTr GetKeyboardButtonLabel(unsigned int key);
    static bool IsNearBounds(QRect r, const QPoint& p, int margin);
    static bool IsNearBounds(QWidget* w, QMouseEvent* e);
    static double Distance(double x1, double y1, double x2, double y2);
    static int DistanceInt(int x1, int y1, int x2, int y2);
    // An empty rectangle gives 2147483647 for all three members.
    static sLocationDelta GetFullLocationDelta(const QPoint& point, QRect rect);
    static unsigned int GetLocationDelta(const QPoint& point, QRect rect);
    static void SetTransparent(QWidget* widget);
    // Gives widget its layout (which has no widget yet). While the widget
    // is not shown, nothing is posted to it: showing it lays it out anyway,
    // and a layout request posted to a widget that has events waiting makes
    // Qt search the whole queue, which grows with every widget made since
    // the event loop last ran. A shown widget is laid out as usual.
    static void SetLayout(QWidget* widget, QLayout* layout);
    template<class tLayout>
    static tLayout* NewLayout(QWidget* widget)
    {
        auto* layout = new tLayout;
        SetLayout(widget, layout);
        return layout;
    }
    static void DeleteAllChildren(QWidget* widget);
    static void PrintObjectParentPath(QObject* object);
    static QColor GetPastel(QColor& colour, int amount);
    // The caller owns the event; null for anything but touch begin, update
    // and end.
    static QMouseEvent* SynthesiseMouseEvent(QTouchEvent* event);
    // The end of a drag that hid the cursor: the pointer put back at "to"
    // (global), unless it has left the place of the release (global) that
    // ends the drag. A release handled late, the pointer moved on and maybe
    // pressed elsewhere meanwhile, then neither pulls it away from there nor
    // takes that press. On an X server the server itself decides, as the
    // warp reaches it, so a move made just after the program looked holds.
    static void PutCursorBack(QPoint to, QPoint releasedAt);
};
