#pragma once

// The metering screen's analyser panel: a row of band meters for the left
// channel over one for the right, in groups of 10, 10 and 11 under a side
// title bar with the analyser's logo, each band labelled with its
// frequency. The meters follow the metering repeater's band meter points;
// the peak band is lit while the surface's show-peak-band setting is on.

#include "ZEMQtGUIComponents/Graphs/RTAWidgetBase.h"

#include <QList>
#include <QWidget>

#include <memory>
#include <vector>

class cImageWidget;
class cMeterWidgetDriverWrapper;
class cPeakBandMeterWidget;
class cStyledPanel;
struct sFont;

class cRTAWidget : public QWidget, public cRTAWidgetBase
{
    Q_OBJECT

public:
    explicit cRTAWidget(QWidget* parent);
    ~cRTAWidget() override;

    // Once, after the layout made the widget; at most 31 bands.
    void Init(const QString& name, UBYTE bands);
    void CreateAssignments();

    // Message-pump thread: the meters' pictures change on the GUI thread,
    // in the order asked.
    void ShowPeakBand(UBYTE band) override;
    void HidePeakBand(UBYTE band) override;

    UBYTE Bands() const { return mBands; }
    cStyledPanel* Panel() const { return mPanel; }
    cImageWidget* Logo() const { return mLogo; }
    cPeakBandMeterWidget* LeftMeter(int band) const { return band < mLeftMeters.size() ? mLeftMeters[band] : nullptr; }
    cPeakBandMeterWidget* RightMeter(int band) const
    {
        return band < mRightMeters.size() ? mRightMeters[band] : nullptr;
    }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void MarkPeakBand(UBYTE band, bool peak);
    void PlaceLogo();
    // The labels' font, its letters closed up for a text wider than its band.
    sFont* LabelFont(sFont* font, const QString& text, int bandWidth);

    UBYTE mBands = 0;
    QString mName;
    cStyledPanel* mPanel = nullptr;
    cImageWidget* mLogo = nullptr;
    QList<cPeakBandMeterWidget*> mLeftMeters;
    QList<cPeakBandMeterWidget*> mRightMeters;
    QList<cMeterWidgetDriverWrapper*> mLeftMeterDrivers;
    QList<cMeterWidgetDriverWrapper*> mRightMeterDrivers;
    std::vector<std::unique_ptr<sFont>> mLabelFonts;
};
