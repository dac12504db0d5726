#pragma once

// The sonogram form's display: the left and the right sonogram side by
// side, each with its long- and short-history strips above and a bar display
// of the latest frame below, frequency marks and labels, a time scale between
// the halves and a marker at the level -4608 on the bar displays. It owns the
// network object that feeds both halves from "Metering Repeater"; that
// object's name is fixed, so a second display while one exists is refused
// with a trace (it shows, but nothing feeds it). GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Graphs/Sonogram.h"

#include <QWidget>

class cColouredWidget;
class cImageWidget;
class cSystemBuilder;

class cDualSonogramWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr char cNetObjectName[] = "Sonogram Metering NetObject";
    // 2 frames a line, 300 lines, 5 short- and 10 long-history lines, maxima over 50 frames.
    static constexpr UBYTE cFramesPerLine = 2;
    static constexpr UWORD cSonogramLines = 300;
    static constexpr UBYTE cShortHistoryLines = 5;
    static constexpr UBYTE cLongHistoryLines = 10;
    static constexpr UWORD cGroupSize = 50;
    // The level the marker shows.
    static constexpr SWORD cMarkerLevel = -4608;

    // builder: where its network object's link to the metering repeater is
    // queued.
    cDualSonogramWidget(SWORD low, SWORD high, cSystemBuilder* builder, QWidget* parent);
    ~cDualSonogramWidget() override;

    // New range for both halves (with clear their histories start again).
    void ResetData(SWORD low, SWORD high, bool clear);

    // The marker's top in design pixels for a range.
    static int MarkerY(SWORD low, SWORD high);

    // For the forms' tests.
    cSonogramWidget* Sonogram(bool right) const { return right ? mRightSonogram : mLeftSonogram; }
    cSonogramRTAWidget* BarDisplay(bool right) const { return right ? mRightBars : mLeftBars; }
    cImageWidget* ShortHistoryImage(bool right) const { return right ? mRightShortImage : mLeftShortImage; }
    cImageWidget* LongHistoryImage(bool right) const { return right ? mRightLongImage : mLeftLongImage; }
    cColouredWidget* Marker() const { return mMarker; }
    cSonogramMeteringNetObject* NetObject() const { return mNetObject; }

public slots:
    void SonogramDataLeft(sSonogramData LeftData);
    void SonogramDataRight(sSonogramData RightData);
    void LeftShortHistoryChanged();
    void LeftLongHistoryChanged();
    void RightShortHistoryChanged();
    void RightLongHistoryChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateScales();
    void PlaceMarker(SWORD low, SWORD high);

    cSonogramMeteringNetObject* mNetObject = nullptr;
    cSonogramWidget* mLeftSonogram;
    cSonogramWidget* mRightSonogram;
    cSonogramRTAWidget* mLeftBars;
    cSonogramRTAWidget* mRightBars;
    cImageWidget* mLeftShortImage;
    cImageWidget* mRightShortImage;
    cImageWidget* mLeftLongImage;
    cImageWidget* mRightLongImage;
    cColouredWidget* mMarker;
};
