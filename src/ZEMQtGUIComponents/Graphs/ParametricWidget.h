#pragma once

// The touchable parametric EQ graph: the bands of a channel's or an FX
// unit's PEQ, the channel's high-pass and low-pass filters, or the filters
// alone, over a frequency and gain grid. Init chooses what the graph holds
// (its mode) and makes the network objects that feed it: the PEQ driver
// and the pass-filter drivers, named as the form asks. Values from the
// network reach the setters on the message-pump thread; the user drags a
// band point on the GUI thread, and the drivers send what changed on their
// next tick.

#include "QtGUIComponents/Widgets/Bases/cSingleTouchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "ZEMQtGUIComponents/Graphs/PEQCurveModel.h"

#include <QList>
#include <QPainterPath>
#include <QPixmap>

#include <atomic>
#include <memory>
#include <vector>

namespace ParametricDrawing
{
// The closed area between the 0 dB line and a curve, one column wider on
// each side.
QPainterPath BandArea(const std::vector<float>& pixels, int columns, float y0);
} // namespace ParametricDrawing

class cParametricWidgetDriver;
class cHPFWidgetDriver;
class cLPFWidgetDriver;
class QPainter;

class cParametricWidgetBase : public cSingleTouchWidget
{
    Q_OBJECT

public:
    explicit cParametricWidgetBase(QWidget* parent);
    ~cParametricWidgetBase() override;

    float GetGraphPosFromFreq(UWORD word) const { return mGraph->GetGraphPosFromFreq(word); }
    float GetGraphPosFromGain(double dB) const { return mGraph->GetGraphPosFromGain(dB); }
    // Flags the curve and repaints, from any thread.
    void RequestSPlaneCalculation(cCurveData* curve);
    const cPEQGraph* GetGraph() const { return mGraph.get(); }

protected:
    std::unique_ptr<cPEQGraph> mGraph;
};

class cParametricWidget : public cParametricWidgetBase
{
    Q_OBJECT

public:
    enum ePEQModes
    {
        ePEQModeChannel = 0,
        ePEQModeChannelOverview = 1,
        ePEQModeFourBands = 2,
        ePEQModeSideChainFilters = 3,
        ePEQModeHighPass = 4,
        ePEQModeFilters = 5,
        ePEQModeSingleBand = 6,
        ePEQModeWestHighPass = 7,
        ePEQModeLowPass = 8,
        ePEQModeWestLowPass = 9,
    };

    explicit cParametricWidget(QWidget* parent);
    ~cParametricWidget() override;

    virtual void Init(const char* name, ePEQModes mode, const char* hpfName = nullptr, const char* lpfName = nullptr);
    void InitBasedOnNumberOfBands(UBYTE count);
    void InitBasedOnSize();
    void CleanUpBasedOnSize();

    // PEQ band values; a band beyond the graph's is traced and ignored
    // (getters answer 0).
    void SetGain(UBYTE band, GAIN gain);
    void SetFreq(UBYTE band, UWORD frequency);
    void SetQ(UBYTE band, UWORD width);
    void SetEQType(UBYTE band, UBYTE type);
    void SetBandBypass(UBYTE band, UBYTE bypass);
    void SetFreqRange(UBYTE band, UWORD minimum, UWORD maximum);
    GAIN GetGraphGain(UBYTE band) const;
    UWORD GetGraphFreq(UBYTE band) const;
    UWORD GetGraphQ(UBYTE band) const;
    UBYTE GetEQType(UBYTE band) const;
    UBYTE GetBandBypass(UBYTE band) const;
    UWORD GetFreqRangeMin(UBYTE band) const;
    UWORD GetFreqRangeMax(UBYTE band) const;
    int NumberOfBands() const { return mBands.size(); }
    cPEQBand* Band(int band) const { return band >= 0 && band < mBands.size() ? mBands[band] : nullptr; }

    // Pass filters; without the band each is traced and does nothing.
    cHPFBand* GetPreampHPFBand() const;
    cLPFBand* GetPreampLPFBand() const;
    UWORD GetHPFGraphFreq() const;
    eHighPassType GetHPFType() const;
    void SetHPFFreq(UWORD frequency);
    void SetHPFType(eHighPassType type);
    void SetHPFBypass(UBYTE bypass);
    UWORD GetLPFGraphFreq() const;
    void SetLPFFreq(UWORD frequency);
    void SetLPFBypass(UBYTE bypass);

    // The whole graph.
    void SetBypass(bool bypass);
    bool IsBypassed() const { return mBypass; }
    void SetUseAltFreqValues(bool on);
    void DimMinorGridLines(bool on);
    void HideAllGridLines(bool on);
    void SetAlwaysLabelAxes(bool on);
    void HideBorder(bool on);
    void SetOpaqueCornerColour(QColor colour);
    void SetBorderColour(QColor colour);
    void SetFontStyle(sFontStyle style);
    void SetGraphFreqRange(UWORD minimum, UWORD maximum);

    void SelectBand(short band, bool emitSignal);
    short SelectedBand() const { return mSelectedBand; }
    QRect GetRect(QPoint point) const;
    ePEQModes Mode() const { return mMode; }
    bool IsInitialised() const { return mInitialised; }
    cParametricWidgetDriver* GetPEQDriver() const { return mPEQDriver; }
    cHPFWidgetDriver* GetHPFDriver() const { return mHPFDriver; }
    cLPFWidgetDriver* GetLPFDriver() const { return mLPFDriver; }

    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint) override {}

signals:
    void FrequencyChanged(UBYTE band, UWORD frequency);
    void GainChanged(UBYTE band, GAIN gain);
    void EQTypeChanged(UBYTE band);
    void BypassSignal();
    void PEQBandSelected(SBYTE Band);
    void HPFBandSelected();
    void LPFBandSelected();

public slots:
    void ExternalSelectPEQBand(UBYTE Band);
    void ExternalSelectHPFBand();
    void ExternalSelectLPFBand();
    void BypassEvent();
    void SetFillSeparateCurves(bool FillCurves);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    // The drawing.
    // The scale, re-created first when marked; and the bands evaluated
    // where marked, with the combined response.
    void PaintScale(QPainter& painter);
    void CalculateBands();
    void CreateScale();
    void UpdateOverview();
    void PaintPFBandCurve(cPFBand* band, QPainter& painter);
    void PaintPEQBandCurve(cPEQBand* band, QPainter& painter);
    void PaintOverview(bool fill, QPainter& painter);
    // The PEQ bands alone, each curve and then their sum (no pass filters, no
    // band points); nothing before the graph is set up.
    void PaintPEQBandsOnly(QPainter& painter);

private slots:
    void UpdateScale();

private:
    bool BandInRange(UBYTE band) const;
    void MarkScaleDirty();
    void DrawBandPoint(QPainter& painter, const cCurveData* band, bool selected);
    void DrawGrid(QPainter& painter, int width, int height);
    bool IsSmallMode() const { return mMode == ePEQModeWestHighPass || mMode == ePEQModeWestLowPass; }

    bool mInitialised = false;
    QList<cPEQBand*> mBands;
    QPixmap mScalePixmap;
    std::atomic<bool> mScaleDirty{true};
    std::atomic<bool> mSummedDirty{false};
    sFontStyle mLabelStyle;
    ePEQModes mMode = ePEQModeChannel;
    cParametricWidgetDriver* mPEQDriver = nullptr;
    cHPFWidgetDriver* mHPFDriver = nullptr;
    cLPFWidgetDriver* mLPFDriver = nullptr;
    short mSelectedBand = -2;
    cHPFBand* mHPFBand = nullptr;
    cLPFBand* mLPFBand = nullptr;
    std::vector<double> mSummedDb;
    std::vector<float> mSummedPixels;
    std::atomic<bool> mBypass{false};
    bool mFillSeparateCurves = false;
    bool mUseAltFreqValues = false;
    bool mSmallGainRange = false;
    bool mDimMinorGridLines = false;
    bool mHideAllGridLines = false;
    bool mAlwaysLabelAxes = false;
    bool mHideBorder = false;
    int mDragOffsetX = 0;
    int mDragOffsetY = 0;
    double mBorderWidth;
    QPainterPath mInnerPath;
    QColor mBorderColour{167, 169, 172};
    QColor mOpaqueCornerColour{42, 60, 65, 255};
};
