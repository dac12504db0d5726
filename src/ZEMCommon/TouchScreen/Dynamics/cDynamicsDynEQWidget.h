#pragma once

// The graph of a dynamics unit's four-band dynamic EQ, over a logarithmic
// axis from 10 Hz to 20 kHz and -16 to +16 dB. Per band: the static curve
// (the response at the full cut or boost the band's dynamics reach), the
// dynamic curve (the response at the metered gain now, filled to the 0 dB
// line) and a drag point with a frequency readout. The user drags a point
// sideways (frequency) or up and down (cut/boost, one index of the ratio
// table at a time), as the form chooses; the graph only reports drags to its
// driver, which feeds the new values back through the setters.
//
// Setters store and invalidate; the paint recomputes, per band, what is
// invalid: the all-pass response after a frequency, type, Q or width change,
// the static gain after a threshold, above/below or ratio change, the static
// curve after the static gain, the dynamic curve after a meter change. Band
// indexes count from 0.
//
// Threads: GUI thread; the band meters arrive on the message pump through the
// meter object, which stores atomics and asks for a queued repaint.

#include "ZEMCommon/Audio/DynamicsProgramDefines.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsDynEQBand.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphGestureWidget.h"
#include "QtGUIComponents/Widgets/Drawing/sGraphStyleData.h"

#include <QPixmap>

#include <vector>

class cDynamicsDynEQMeterNetObject;
class cDynamicsImages;
class cFontManager;
class cKVCCTextHover;
class QTouchEvent;

// What the graph tells the form: GUI thread.
class iDynamicsDynEQGraphDriver
{
public:
    virtual void DynEQFrequencyDragged(eOctiveDynEQBandSubType band, UWORD freq) = 0;
    virtual void DynEQFrequencyDragpointActive(eOctiveDynEQBandSubType band) = 0;
    virtual void DynEQCutBoostDragged(eOctiveDynEQBandSubType band, UWORD index) = 0;
    virtual void DynEQCutBoostDragpointActive(eOctiveDynEQBandSubType band) = 0;
    // The signed ratio factor of a cut/boost index; an index past either end
    // of the table gives that end's factor.
    virtual double DynEQGetRatioForCutBoost(signed char index) = 0;

protected:
    ~iDynamicsDynEQGraphDriver() = default;
};

class cDynamicsDynEQWidget : public cGraphGestureWidget, public iDynamicsDynEQBandGraph
{
    Q_OBJECT

public:
    static constexpr int cNumberOfBands = 4;

    // meterName: the network name of the graph's meter object; images: the
    // pictures the drag points are drawn with (null: rings only); fonts:
    // what the bands' readouts are written with. The line data's tables,
    // the images and the fonts must outlive the widget.
    cDynamicsDynEQWidget(iDynamicsDynEQGraphDriver* driver, cDynamicsImages* images, const cFontManager& fonts,
                         const char* meterName, const sGraphStyleData* style,
                         const sGainFreqGraphLineDataWithLegend* lineData, QWidget* parent);
    ~cDynamicsDynEQWidget() override;

    double GetGraphPosFromFreq(UWORD word) const override;
    UWORD GetFreqFromGraphPos(double x) const;
    UWORD GetFreqFromGraphPos(cDynamicsDynEQBand* band) const;
    double GetGraphPosFromGain(double dB) const override;
    // In 1/256 dB.
    double GetGainFromGraphPos(double y) const;

    // A band outside 0 to 3 is traced and changes nothing.
    void SetAboveBelow(eOctiveDynEQBandSubType band, bool above);
    void SetRatioG(eOctiveDynEQBandSubType band, double ratioG, UBYTE index);
    void SetThreshdBFS(eOctiveDynEQBandSubType band, double dBFS);
    void SetFreq(eOctiveDynEQBandSubType band, UWORD word);
    // q: Q x 256.
    void SetEQTypeAndQ(eOctiveDynEQBandSubType band, cDynamicsDynEQBand::eOctiveDynEQBandType type, int q);
    void SetEQBandIn(eOctiveDynEQBandSubType band, bool in);
    void RequestSPlaneCalculation(cDynamicsDynEQBand* band, bool repaint) override;
    void RequestRepaint() override;

    void SetBypass(bool bypass);
    void SetDrawDragPoints(bool shown);
    void SetDragModeIsGain(bool gain) { mDragModeIsGain = gain; }
    // Null releases the held band, without telling the driver.
    void SelectBand(cDynamicsDynEQBand* band);
    void SetTFTBand(cDynamicsDynEQBand* band);
    void SelectTFTBand(eOctiveDynEQBandSubType band);
    void DeSelectTFTBand();
    void HoverLastSelectedBand();

    // The recalculations the paint runs, per band.
    void UpdateStaticGainCalculation(cDynamicsDynEQBand* band);
    void UpdateSPlaneCalculation(cDynamicsDynEQBand* band);
    void CalculateBand(cDynamicsDynEQBand* band);
    void CalculateDynamics(cDynamicsDynEQBand* band);

    cDynamicsDynEQBand* GetBand(int band) const { return mBands[band]; }
    cDynamicsDynEQBand* GetDraggedBand() const { return mDraggedBand; }
    cDynamicsDynEQBand* GetTFTBand() const { return mTFTBand; }
    eOctiveDynEQBandSubType GetLastSelectedBand() const { return mLastSelectedBand; }
    cDynamicsDynEQMeterNetObject* GetMeterNetObject() const { return mMeterNetObject; }
    cKVCCTextHover* GetTextHover(int band) const { return mTextHovers[band]; }
    double GetZerodBY() const { return mZerodBY; }
    int GetGridLeft() const { return mGridLeft; }

public slots:
    void UpdateScale();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool touchEvent(QTouchEvent* event) override;
    void BeginGesture(QPoint p) override;
    void UpdateGesture(QPoint p) override;
    void EndMouseGesture() override;

private:
    void InitBasedOnSize();
    void CreateScale();
    void PlaceHover(cDynamicsDynEQBand* band);
    void CalculateCurve(cDynamicsDynEQBand* band, double gain, std::vector<double>& curve) const;
    void PaintBandCurve(cDynamicsDynEQBand* band, QPainter& painter);
    void PaintBandDynamicCurve(cDynamicsDynEQBand* band, QPainter& painter);
    void DragFrequency(cDynamicsDynEQBand* band, QPoint p);
    void DragCutBoost(cDynamicsDynEQBand* band, QPoint p);
    void TellDriverActive(cDynamicsDynEQBand* band);
    bool IsGreyed(const cDynamicsDynEQBand* band) const;

    iDynamicsDynEQGraphDriver* mDriver;
    cDynamicsImages* mImages;
    sGraphStyleData mStyle;
    sGainFreqGraphLineDataWithLegend mLineData;
    cDynamicsDynEQMeterNetObject* mMeterNetObject = nullptr;
    double mGraphMinFreqHz = 10.0;
    double mGraphMaxFreqHz = 20000.0;
    int mWidth = 0;
    int mHeight = 0;
    double mPixelsPerdB = 0;
    int mGridLeft = 0;
    double mZerodBY = 0;
    cDynamicsDynEQBand* mBands[cNumberOfBands] = {};
    cDynamicsDynEQBand* mDraggedBand = nullptr;
    cDynamicsDynEQBand* mTFTBand = nullptr;
    eOctiveDynEQBandSubType mLastSelectedBand = DYNEQ_BAND_1;
    bool mDragModeIsGain = false;
    cKVCCTextHover* mTextHovers[cNumberOfBands] = {};
    std::vector<double> mOmega;
    std::vector<double> mOmegaSquared;
    std::vector<int> mPolygonX;
    UWORD mPolygonXCount = 0;
    UWORD mGraphMinFreq = 0;
    UWORD mGraphMaxFreq = 0;
    double mGraphMinGain = -16.0;
    double mGraphMaxGain = 16.0;
    QPixmap mScalePixmap;
    bool mScaleDirty = true;
    double mGrabOffsetX = 0;
    double mGrabOffsetY = 0;
    bool mBypass = false;
    bool mDrawDragPoints = false;
    bool mTouchTracking = false;
    int mTrackedTouchId = -2;
};
