#pragma once

// The desk's slider: a horizontal QSlider in the project's look that jumps
// to the pressed position.

#include <QSlider>

class cZEMSlider : public QSlider
{
    Q_OBJECT

public:
    explicit cZEMSlider(QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
