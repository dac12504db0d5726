#pragma once

// A scroll bar drawn with the library's pictures: a groove strip along one
// edge and a fixed-size handle from the graphics factory. Mouse handling is
// QScrollBar's own.

#include <QPixmap>
#include <QRect>
#include <QScrollBar>

class cCustomScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    // The last argument is not used.
    cCustomScrollBar(QWidget* parent, bool horizontal, unsigned char length, unsigned char thickness, unsigned char);

    QRect GetScrollerRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildPixmaps();

    QPixmap mHandlePixmap;
    QRect mGrooveRect;
    QPixmap mGroovePixmap;
    int mSliderLength;
    int mThickness;
};
