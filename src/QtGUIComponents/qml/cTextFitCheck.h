#pragma once

// A check that every text shown fits its box and can be read: each widget library text
// display and each Qt Quick text item that is shown (in the widgets given
// and the Qt Quick windows and views inside them or beside them) is measured
// in its own font and compared with the box it has. A text is reported when
// it is cut (it needs more than its box, or leaves a box that clips it: a
// caption wider than the control it labels, and a text wrapped into more
// lines than its box holds, among them), runs over its own box (a Qt Quick
// text that nothing clips), elided, or overlaps a neighbouring text of the
// same parent, or lies partly under a control the scene paints after it
// (a key's or a knob's face, an opaque panel). A text whose own box is placed
// past the edge of a box that clips it (slid aside, scrolled) is not cut
// there, unless it is wider or taller than that box. Each text shown, and
// each text code paints into a widget or a picture (cPaintedTexts), is also
// reported when it is drawn smaller than its readable size or in a colour
// too close to what lies under it as the screen shows it
// (TextLegibility.h), save the few the table of exceptions names. GUI
// thread.

#include <QList>
#include <QString>

class QAbstractAnimation;
class QQuickItem;
class QRectF;
class QWidget;
class QWindow;

// What is wrong with a text.
enum class eTextFault
{
    // It does not fit its box.
    Fit,
    // It is drawn too small to read.
    Size,
    // Its colour is too close to what lies under it.
    Contrast
};

struct sTextMisfit
{
    // The text's place: the names of its box and its nearest named parents.
    QString mWhere;
    QString mText;
    // What is wrong, with the sizes measured.
    QString mHow;
    eTextFault mFault = eTextFault::Fit;

    // One line for a report.
    QString Describe() const;
    // The fault's name for a report: "fit", "size" or "contrast".
    static QString FaultName(eTextFault fault);
    bool operator==(const sTextMisfit& other) const;
};

// Whether a check sees only that texts fit, or also that they can be read.
enum class eTextCheck
{
    Fit,
    FitAndLegibility
};

class cTextFitCheck
{
public:
    // Every text shown in the widgets (and their children) and in the
    // visible Qt Quick windows among the windows given.
    static QList<sTextMisfit> Check(const QList<QWidget*>& widgets, const QList<QWindow*>& windows,
                                    eTextCheck check = eTextCheck::Fit);
    // Everything the application shows: its visible top-level widgets and
    // windows, fit and legibility.
    static QList<sTextMisfit> CheckApplication();
    // Whether what the widgets and windows given show is still on its way
    // to where it rests: an animation of a shown Qt Quick item running, save
    // one that runs for ever. A check made then measures texts mid-fade or
    // mid-slide, as nobody is meant to read them.
    static bool Moving(const QList<QWidget*>& widgets, const QList<QWindow*>& windows);
    // Whether anything the application shows is.
    static bool ApplicationMoving();
    // Whether the animation is running and will come to an end (one that
    // runs for ever does not count).
    static bool RunsToAnEnd(const QAbstractAnimation& animation);
    // The Qt Quick texts below one item, in the item's scene: the scene
    // shows the bounds (in the item's coordinates) and cuts what leaves them.
    static QList<sTextMisfit> CheckItem(QQuickItem* root, const QRectF& bounds, const QString& where);
};
