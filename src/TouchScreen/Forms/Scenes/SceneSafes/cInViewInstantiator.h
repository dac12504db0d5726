#pragma once

// Base of the scene-safes matrix's item makers (its cells and its header
// trees): a category can hold thousands of cells and headers, so their items
// are made only while the matrix is shown (`active`) and, once a view area
// is given, only near the part of the grid in view, within a margin of a
// few cells. A matrix shown gets the items near its view at once; a change
// of the view, a fold or the layout asks for the items newly near before
// the next frame. Items made stay while they are near; once the view has
// moved on so far that they lie beyond a wider margin, they are given back
// and wait again, to be made anew when the view comes back. It draws
// nothing. GUI thread only.

#include <QList>
#include <QMetaObject>
#include <QQuickItem>
#include <QRectF>
#include <QVector>

class cSceneSafeHeader;

class cInViewInstantiator : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QRectF viewArea READ viewArea WRITE setViewArea NOTIFY viewAreaChanged)

public:
    // The margin around the view area whose items are made too, in cells.
    static constexpr int cMarginCells = 4;
    // The margin beyond which items made are given back, in cells: wide
    // enough that panning to and fro does not make the same items again and
    // again.
    static constexpr int cKeepMarginCells = 16;

    explicit cInViewInstantiator(QQuickItem* parent = nullptr);

    // Whether the matrix is shown; items are made only while it is.
    bool active() const { return mActive; }
    // The part of the grid in view, in unzoomed cell coordinates.
    QRectF viewArea() const { return mViewArea; }

public slots:
    void setActive(bool active);
    void setViewArea(const QRectF& area);

signals:
    void activeChanged(bool active);
    void viewAreaChanged(const QRectF& area);

protected:
    void updatePolish() override;

    bool HasViewArea() const { return mHasViewArea; }
    // The view area with the margin around it.
    QRectF NearArea() const;
    // The view area with the keeping margin around it.
    QRectF KeptArea() const;
    // Makes the items of what waits near the view, if active; those of the
    // lines a fold of toggled brings up start hidden, to fade in. Gives back
    // the items of lines drawn outside the kept area.
    virtual void MakeInView(const cSceneSafeHeader* toggled) = 0;
    virtual bool HasWaiting() const = 0;
    virtual bool HasItems() const = 0;
    // Asks for the items near the view before the next frame.
    void ScheduleInView();
    // Follows the folds of every header of the trees from roots (told
    // before the lines move and fade: the items made then take part in
    // both) and their line counts (folding moves the lines after it).
    void FollowLayout(const QList<cSceneSafeHeader*>& roots);

private:
    void FollowHeaders(cSceneSafeHeader* header);

    bool mActive = true;
    bool mHasViewArea = false;
    QRectF mViewArea;
    QVector<QMetaObject::Connection> mFollowed;
};
