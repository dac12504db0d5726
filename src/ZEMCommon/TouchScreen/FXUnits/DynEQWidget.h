#pragma once

// The graph of the four-band dynamic EQ: a frequency/gain scale on a
// logarithmic axis from 20 Hz to 20 kHz and -16 to +16 dB; per band its
// static curve (the response at the full cut or boost its dynamics reach),
// its dynamic response now (filled between the curve and the 0 dB line, from
// the metering) and a drag point that the user moves sideways, with the
// mouse or one finger, to change the band's frequency. The present band
// gains arrive through the graph's own meter network object.
//
// Setters only store and invalidate; the paint recomputes what is invalid,
// band by band: the all-pass function after a frequency, type, Q or width
// change, the static curve after a static-gain change, the dynamic curve
// after a meter change. Band indexes are 0-based.
//
// Threads: the widget lives on the GUI thread; the band setters may be called
// from another one. Repaint requests go through cDrawingUtility::Update.

#include "QtGUIComponents/Widgets/Drawing/cGraphGestureWidget.h"
#include "QtGUIComponents/Widgets/Drawing/sGraphStyleData.h"
#include "ZEMCommon/TouchScreen/FXUnits/DynEQBand.h"

#include <QPixmap>

#include <vector>

class cDynEQMeterNetObject;
class QTouchEvent;

// Receives the frequency of a band dragged on the graph.
class iDynEQFreqDriver
{
public:
    virtual ~iDynEQFreqDriver() = default;
    // On every drag move, GUI thread: the band's new frequency word, within its range.
    virtual void FrequencyDraged(int band, UWORD freq) = 0;
};

class cDynEQWidget : public cGraphGestureWidget
{
    Q_OBJECT

public:
    enum eDynEQModes : int
    {
        DYN_EQ_MODE_NORMAL = 0,
    };

    // name: the network name of the graph's meter object. The records' tables
    // and legends must outlive the widget.
    cDynEQWidget(iDynEQFreqDriver* driver, const char* name, eDynEQModes mode, const sGraphStyleData* styleData,
                 const sGainFreqGraphLineDataWithLegend* lineData, QWidget* parent);
    ~cDynEQWidget() override;

    // Axis mappings; gains from a y in 1/256 dB.
    double GetGraphPosFromFreq(UWORD freq) const;
    UWORD GetFreqFromGraphPos(double x) const;
    UWORD GetFreqFromGraphPos(cDynEQBand* band) const;
    double GetGraphPosFromGain(double gain) const;
    double GetGainFromGraphPos(double y) const;

    // Band setters: an index outside 0 to 3 is traced and changes nothing.
    // An equal value (NaN never is) asks for no repaint, except SetFreq and
    // SetEQTypeAndQ, which always do. q is Q x 256.
    void SetAboveBelow(int band, bool above);
    void SetRatioG(int band, double ratioG);
    void SetThreshdBFS(int band, double threshdBFS);
    void SetFreq(int band, UWORD freq);
    void SetEQTypeAndQ(int band, cDynEQBand::eDynEQBandType type, int q);
    void SetEQBandIn(int band, bool in);
    void SetBypass(bool bypass);

    void RequestSPlaneCalculation(cDynEQBand* band, bool update);
    void RequestRepaint();
    void SelectBand(cDynEQBand* band);

    // The recalculations the paint runs for each band, in this order.
    void UpdateStaticGainCalculation(cDynEQBand* band);
    void UpdateSPlaneCalculation(cDynEQBand* band);
    void CalculateBand(cDynEQBand* band);
    void CalculateDynamics(cDynEQBand* band);
    void RecalculateBand(cDynEQBand* band);

    eDynEQModes GetMode() const { return mMode; }
    int GetNumberOfBands() const { return mNumberOfBands; }
    cDynEQBand* GetBand(int band) const { return mBands[size_t(band)]; }
    cDynEQBand* GetSelectedBand() const { return mSelectedBand; }
    cDynEQMeterNetObject* GetMeterNetObject() const { return mMeterNetObject; }
    int GetLeftMargin() const { return mLeftMargin; }
    double GetPixelsPerDB() const { return mPixelsPerDB; }
    double GetZeroDBY() const { return mZeroDBY; }
    bool IsBypassed() const { return mBypass.load(); }

public slots:
    void UpdateScale();

protected:
    bool touchEvent(QTouchEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void BeginGesture(QPoint position) override;
    void UpdateGesture(QPoint position) override;
    void EndMouseGesture() override;

private:
    void InitBasedOnNumberOfBands();
    void InitBasedOnSize();
    void CreateScale();
    void PaintBandCurve(cDynEQBand* band, QPainter& painter);
    void PaintBandDynamicCurve(cDynEQBand* band, QPainter& painter);
    bool IsGreyed(const cDynEQBand* band) const;
    // The band of an index, or null with the trace of the setter.
    cDynEQBand* BandOrTrace(int band, const char* what) const;

    iDynEQFreqDriver* mFreqDriver;
    eDynEQModes mMode;
    sGraphStyleData mStyleData;
    sGainFreqGraphLineDataWithLegend mLineData;
    cDynEQMeterNetObject* mMeterNetObject = nullptr;
    UBYTE mNumberOfBands = 4;
    std::vector<cDynEQBand*> mBands;
    double mMinFreqHz = 20.0;
    double mMaxFreqHz = 20000.0;
    UWORD mMinFreqWord = 0;
    UWORD mMaxFreqWord = 0;
    double mMinGain = -16.0;
    double mMaxGain = 16.0;
    int mWidth = 0;
    int mHeight = 0;
    double mPixelsPerDB = 0;
    double mZeroDBY = 0;
    std::vector<double> mOmega;
    std::vector<double> mOmegaSquared;
    std::atomic<bool> mBypass{false};
    int mLeftMargin = 0;
    cDynEQBand* mSelectedBand = nullptr;
    std::vector<int> mFillXCoords;
    QPixmap mScale;
    // Where the scale's frequency legends stand: painted again over the
    // curves and drag points, so that no point hides a legend.
    std::vector<QRect> mFreqLegendPlaces;
    bool mScaleDirty = true;
    double mDragOffsetX = 0;
    bool mTouchActive = false;
    int mTouchId = -2;
};
