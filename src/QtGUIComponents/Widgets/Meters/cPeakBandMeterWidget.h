#pragma once

// The band meter of the real-time analyser: a bar meter with two fixed pixmap
// pairs, one for an ordinary band and one for the band holding the peak,
// swapped on request without asking the graphics factory again.

#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"

class cPeakBandMeterWidget : public cMeterWidget
{
    Q_OBJECT

public:
    explicit cPeakBandMeterWidget(QWidget* parent);
    ~cPeakBandMeterWidget() override;

    void Init(GAIN minimum, GAIN maximum, eMeterStyle style, sMeterWidgetImages* images, GAIN scaleOffset) override;
    void SetIsPeakBand(bool isPeakBand);
    bool IsPeakBand() const { return mIsPeakBand; }

protected slots:
    void UpdatePixmaps() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool mIsPeakBand = false;
    QPixmap mNormalUnlit;
    QPixmap mNormalLit;
    QPixmap mPeakBandUnlit;
    QPixmap mPeakBandLit;
    QPixmap mPeakBackground;
    GAIN mRangeMinimum = 0;
    GAIN mRangeMaximum = 0;
};
