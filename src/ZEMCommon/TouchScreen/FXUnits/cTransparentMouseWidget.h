#pragma once

// A transparent container that reports left-button presses and releases,
// over which the multiband and dynamic-EQ panels lay switches out. Paints
// nothing of its own. GUI thread only.

#include <QWidget>

class cTransparentMouseWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cTransparentMouseWidget(QWidget* parent);

signals:
    void Pressed();
    void Released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
