#pragma once

// Presses that land on a dialog's bare background go to the nearest willing
// widget less than 6 pixels away, at its point nearest to the finger.
// Widgets declare themselves willing through the Qt properties
// "MousePressRedirect" and "MouseReleaseRedirect".

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

class QMouseEvent;
class QWidget;

struct sLocationDelta
{
    sLocationDelta() = default;
    sLocationDelta(unsigned int delta, int x, int y);

    bool operator==(const sLocationDelta& other) const;
    QPoint GetPoint() const { return QPoint(mX, mY); }
    QString Description() const;

    unsigned int mDelta = 6;
    // The rectangle's point nearest to the given one, in its own coordinates.
    int mX = 0;
    int mY = 0;
};

struct sWidgetLocation
{
    sWidgetLocation() = default;
    sWidgetLocation(QWidget* widget, sLocationDelta delta);

    bool operator==(const sWidgetLocation& other) const;
    // Takes both when delta is strictly nearer.
    void UpdateIfCloser(QWidget* widget, sLocationDelta delta);
    QString Description() const;

    QWidget* mWidget = nullptr;
    sLocationDelta mLocationDelta;
};

// Distance from a point to a rectangle whose last pixels' far edges lie at
// right + 1 and bottom + 1; corners Euclidean, rounded half up. An empty
// rectangle gives the caller's answer.
sLocationDelta PointToRectLocationDelta(QPoint point, QRect rect, sLocationDelta invalidAnswer);

class cMouseRedirectingManager
{
public:
    explicit cMouseRedirectingManager(QWidget* widget);
    virtual ~cMouseRedirectingManager() = default;

    // An empty rectangle gives (6, 0, 0).
    static sLocationDelta GetFullLocationDelta(QPoint point, QRect rect);

    QList<QWidget*> ParseHierarchy(bool press);
    void RecursivelyParseHierarchy(QWidget* parent, QList<QWidget*>& list, bool press);
    sWidgetLocation ConsumeEvent(QPoint globalPoint, bool press);
    void RedirectMousePressEvent(QMouseEvent* event);
    void RedirectMouseReleaseEvent(QMouseEvent* event);

    const sWidgetLocation& LastLocation() const { return mLastLocation; }

private:
    void Redirect(QMouseEvent* event, bool press);

    QWidget* mWidget;
    sWidgetLocation mLastLocation;
    bool mRedirectEnabled = true;
};
