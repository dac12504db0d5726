#pragma once

// A value box whose background is an arched eyebrow scale: the value is a
// tick on the arch or a filled segment of it, in the colour its custom
// style names (yellow, green, otherwise red).

#include "QtGUIComponents/Widgets/Values/cValueWidgetBase.h"

#include <QColor>
#include <QRegion>

#include <memory>

class QPainterPath;

// The band along an eyebrow arch of the given angle (radians): the arch
// stroked with width - inset + one scaled pixel, as a region. The pan
// widgets of the processing graphs clip to it too.
QRegion CreateEyeBrowClipRegion(QSize size, double angle, double width, double inset, double offset);

class cCustomValueWidget : public cValueWidgetBase
{
    Q_OBJECT

public:
    explicit cCustomValueWidget(QWidget* parent);
    cCustomValueWidget(const sFontStyle& style, QSize size, cValueWidgetBase::eDisplayStyle displayStyle, bool fill,
                       QWidget* parent);
    ~cCustomValueWidget() override;

    void GetPixmapsFromGraphicsFactory() override;
    void CreateSliderClipPath() override;

    // Null until the first rebuild.
    const QPainterPath* GetSliderPath() const { return mSliderPath.get(); }
    const QRegion& GetClipRegion() const { return mClipRegion; }
    QColor GetSliderColour() const { return mSliderColour; }
    bool IsFilled() const { return mFill; }

public slots:
    void UpdateSliderPixmap() override;

protected slots:
    void LayoutTextDisplays() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<QPainterPath> mSliderPath;
    QRegion mClipRegion;
    QColor mSliderColour;
    bool mFill = false;
};
