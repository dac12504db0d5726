#pragma once

// A plain area of one colour, square or with corners of two radii, possibly
// translucent; it can report presses and releases on it. The layered layout
// dims the area behind a blocking popup with one.

#include "QtGUIComponents/Widgets/Bases/cSingleTouchWidget.h"

#include <QColor>
#include <QPainterPath>

class cColouredWidget : public cSingleTouchWidget
{
    Q_OBJECT
    Q_PROPERTY(int Alpha READ GetAlpha WRITE SetAlpha)
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)
    Q_PROPERTY(bool MouseReleaseRedirect READ CanMouseReleaseRedirect WRITE SetMouseReleaseRedirect)

public:
    cColouredWidget(QWidget* parent, QColor colour);

    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;
    virtual void SetColour(QColor colour);

    void SetAlpha(int alpha);
    int GetAlpha() const { return mColour.alpha(); }
    QColor GetColour() const { return mColour; }
    bool HasAlpha() const;
    void SetOpacity();
    // Bit 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right: the corners
    // that take the first radius.
    void SetRoundedCornerFlags(int flags);
    void SetCornerRadius(int first, int second);
    void SetMouseReportingEnabled(bool enabled);
    // Coloured widgets are never the target of a redirected press or release.
    void SetMousePressRedirect(bool redirect);
    void SetMouseReleaseRedirect(bool redirect);
    bool CanMousePressRedirect() const { return mMousePressRedirect; }
    bool CanMouseReleaseRedirect() const { return mMouseReleaseRedirect; }

signals:
    void Pressed(QPoint Pos);
    void Released(QPoint Pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Re-applies the opacity when a change moved the widget between opaque
    // and transparent.
    void ChangedFrom(bool wasTransparent);

    bool mMouseReportingEnabled = false;
    bool mMousePressRedirect = false;
    bool mMouseReleaseRedirect = false;
    QColor mColour;
    int mCornerFlags = 0;
    int mFirstRadius = 0;
    int mSecondRadius = 0;
    QPainterPath mPath;
};
