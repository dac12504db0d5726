#pragma once

// The graphic EQ's frequency response over a logarithmic frequency axis,
// with the PAFL analyser's bars behind it. The GEQ engine sends each band's
// biquad coefficients; the graph evaluates that band at every pixel column,
// keeps the sum of the bands' dB responses up to date and draws it (and,
// when asked, each band's own curve). The analyser's band b is drawn at GEQ
// band b - 2. Values arrive on the message-pump thread; evaluation and
// painting run on the GUI thread.

#include "ZEMQtGUIComponents/EQViews/GraphicEQWidgetBase.h"
#include "ZEMQtGUIComponents/Graphs/RTAWidgetBase.h"

#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"

#include <QPixmap>
#include <QRectF>
#include <QWidget>

#include <array>
#include <atomic>
#include <complex>
#include <vector>

class cGraphicEQFreqResponseGraph : public QWidget, public cGraphicEQWidgetBase, public cRTAWidgetBase
{
    Q_OBJECT

public:
    // Analyser band b is GEQ band b - cAnalyserBandOffset.
    static constexpr int cAnalyserBandOffset = 2;
    // The analyser's range shown, in 1/256 dB.
    static constexpr SWORD cLevelFloor = -12288;
    static constexpr SWORD cNoLevel = -32767;
    // The first columns carry the dB numbers, not the curves: 18 at scale
    // 1, growing with the scaled font.
    static constexpr int cFirstCurveColumn = 18;
    static int FirstCurveColumn();

    // holder: whose selected channel the graph shows (null: none).
    cGraphicEQFreqResponseGraph(iUIChannels* channels, QWidget* parent);
    ~cGraphicEQFreqResponseGraph() override;

    // Once; 1 to 28 bands.
    void Init(const QString& name, UBYTE bands);

    // Message-pump thread (the drivers).
    void SetName(const char* name) override;
    void SetBypassed(bool bypassed) override;
    // A band not below the band count is traced and ignored.
    void SetGraphData(int band, SLONG a0, SLONG a1, SLONG a2, SLONG b1, SLONG b2) override;
    void RequestInvalidateGraph() override;
    void NewMeterValue(UBYTE band, GAIN level) override;
    void ShowPeakBand(UBYTE band) override;
    void HidePeakBand(UBYTE band) override;

    void SetGraphMinFreq(float hz);
    void SetGraphMaxFreq(float hz);
    void SetFontStyle(sFontStyle style);
    float GetGraphPosFromFreq(float hz) const;
    float GetGraphPosFromGain(double dB) const;
    QPixmap GetRTALEDImage(bool on) const { return on ? mLEDOn : mLEDOff; }

    // What the graph holds now (GUI thread).
    UBYTE Bands() const { return mBands; }
    bool IsBypassed() const { return mBypassed; }
    bool FillsSeparateCurves() const { return mFillSeparateCurves; }
    SWORD AnalyserLevel(int band) const;
    QRectF AnalyserBandRect(int band) const;
    // The box a band's frequency label is drawn centred in.
    QRectF BandLabelRect(int band) const;
    // The font it is drawn in: the graph's, or smaller where the label is
    // wider than its box.
    QFont BandLabelFont(int band) const;
    const sFontStyle& FontStyle() const { return mFontStyle; }
    const std::vector<double>& BandResponse(int band) const { return mBandResponses[band]; }
    const std::vector<double>& SummedResponse() const { return mSummedResponse; }
    const std::vector<float>& SummedCurve() const { return mSummedCurve; }
    // The frequency a column stands for.
    double ColumnFrequency(int column) const;
    // Band evaluations so far, one per band change or re-evaluation.
    int Evaluations() const { return mEvaluations; }

signals:
    void RequestBiQuadCalculation(int BandNum, double a0, double a1, double a2, double b1, double b2);
    void RequestGraphRedraw();

public slots:
    void SetFillSeparateCurves(bool FillCurves);
    void CalculateBiQuad(int BandNum, double a0, double a1, double a2, double b1, double b2);
    void SetGraphIsDirty();
    void UpdateScale();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct sCoefficients
    {
        bool mKnown = false;
        double mA0 = 0.0, mA1 = 0.0, mA2 = 0.0, mB1 = 0.0, mB2 = 0.0;
    };

    void Resize();
    void Evaluate(int band);
    void RefreshRTAData();
    int AnalyserBar(UBYTE analyserBand) const;
    void MarkBarDirty(int bar);
    int FrequencyColumn(double hz) const;
    void UpdateScalePixmap();
    void UpdateRTAPixmap();
    void UpdateGraphPixmap();

    bool mArraysAllocated = false;
    UWORD mWidth = 0;
    UWORD mHeight = 0;
    float mDbScale = 1.0f;
    float mLevelScale = 1.0f;
    UBYTE mBands = 0;
    QPixmap mLEDOff;
    QPixmap mLEDOn;
    std::vector<std::complex<double>> mColumnDelays;
    std::vector<std::vector<float>> mBandCurves;
    std::vector<float> mSummedCurve;
    std::vector<std::vector<double>> mBandResponses;
    std::vector<double> mSummedResponse;
    std::vector<sCoefficients> mCoefficients;
    // Written on the message-pump thread, read by painting.
    std::array<std::atomic<SWORD>, GEQBands::cCount> mAnalyserLevels;
    std::array<std::atomic<bool>, GEQBands::cCount> mAnalyserBandDirty;
    std::vector<QRectF> mAnalyserBandRects;
    std::atomic<bool> mBypassed{false};
    QPixmap mScalePixmap;
    QPixmap mRTAPixmap;
    QPixmap mCurvePixmap;
    std::atomic<bool> mScaleDirty{false};
    std::atomic<bool> mRTADirty{false};
    std::atomic<bool> mCurvesDirty{false};
    bool mFillSeparateCurves = false;
    sFontStyle mFontStyle;
    float mLowestFrequency = 22.5f;
    float mHighestFrequency = 22500.0f;
    int mEvaluations = 0;
};
