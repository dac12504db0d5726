#pragma once

// A panel of any outline: sized to the polygon's bounding box and masked to
// the polygon, so that clicks and painting outside it reach what lies below;
// painted with a dark vertical gradient and a black outline.

#include <QPixmap>
#include <QPolygon>
#include <QWidget>

class cPolygonPanel : public QWidget
{
    Q_OBJECT

public:
    explicit cPolygonPanel(QWidget* parent);

    void SetPolygon(QPolygon polygon);
    void SetBorderRadius(unsigned int radius);
    void CreatePixmap();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPolygon mPolygon;
    unsigned int mBorderRadius = 0;
    bool mPixmapDirty = true;
    QPixmap mPixmap;
};
