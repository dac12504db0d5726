#pragma once

// A check that every text shown fits its box: each widget library text
// display and each Qt Quick text item that is shown (in the widgets given
// and the Qt Quick windows and views inside them or beside them) is measured
// in its own font and compared with the box it has. A text is reported when
// it is cut (it needs more than its box, or leaves a box that clips it: a
// caption wider than the control it labels, and a text wrapped into more
// lines than its box holds, among them), runs over its own box (a Qt Quick
// text that nothing clips), elided, or overlaps a neighbouring text of the
// same parent. A text whose own box is placed
// past the edge of a box that clips it (slid aside, scrolled) is not cut
// there, unless it is wider or taller than that box. GUI thread.

#include <QList>
#include <QString>

class QQuickItem;
class QRectF;
class QWidget;
class QWindow;

struct sTextMisfit
{
    // The text's place: the names of its box and its nearest named parents.
    QString mWhere;
    QString mText;
    // What is wrong, with the sizes measured.
    QString mHow;

    // One line for a report.
    QString Describe() const;
    bool operator==(const sTextMisfit& other) const;
};

class cTextFitCheck
{
public:
    // Every text shown in the widgets (and their children) and in the
    // visible Qt Quick windows among the windows given.
    static QList<sTextMisfit> Check(const QList<QWidget*>& widgets, const QList<QWindow*>& windows);
    // Everything the application shows: its visible top-level widgets and
    // windows.
    static QList<sTextMisfit> CheckApplication();
    // The Qt Quick texts below one item, in the item's scene: the scene
    // shows the bounds (in the item's coordinates) and cuts what leaves them.
    static QList<sTextMisfit> CheckItem(QQuickItem* root, const QRectF& bounds, const QString& where);
};
