#pragma once

// The two views of the multiband compressor graph. The crossover graph draws
// each band's crossover response as a filled curve and one drag point per
// crossover, which the user picks and drags sideways to change that
// crossover's frequency. The overall gain curve graph draws the static,
// potential and dynamic gain curves summed over the bands (the gain
// reduction filled between static and dynamic) and one drag point per band,
// dragged up and down to change its make-up gain. Both report drags to the
// form, which feeds the values back through the composite graph; both keep
// their grid in a pixmap redrawn after a resize.
//
// Threads: GUI thread, but RepaintMeters, which the meter object calls on
// the message pump (atomic flag; the repaint is queued).

#include "QtGUIComponents/Widgets/Drawing/cGraphGestureWidget.h"
#include "QtGUIComponents/Widgets/Drawing/sGraphStyleData.h"
#include "ZEMCommon/Audio/DynamicsProgramDefines.h"
#include "ZEMCommon/TouchScreen/Dynamics/DynamicsMultiBCompModel.h"

#include <QPixmap>

#include <atomic>
#include <complex>
#include <functional>
#include <vector>

class cDynamicsMultiBCompWidget;
class cKVCCTextHover;
class iDynamicsMultiBCompFreqDriver;
class iDynamicsMultiBCompGainDriver;
class QTouchEvent;

// What both views share: the records, the bypass and drag-point states, the
// value readouts, the grid pixmap, and gestures by mouse and one tracked
// finger.
class cDynamicsMultiBCompGraphView : public cGraphGestureWidget
{
public:
    cDynamicsMultiBCompGraphView(cDynamicsMultiBCompWidget* composite, const sGraphStyleData* style,
                                 const sGainFreqGraphLineDataWithLegend* lineData);
    ~cDynamicsMultiBCompGraphView() override = default;

    void SetScaleDirty();
    // Repaints only on a change.
    void SetBypass(bool bypass);
    bool IsBypassed() const { return mBypass; }
    // Nothing when unchanged; hiding them also clears the selection.
    void SetDrawDragPoints(bool shown);
    bool GetDrawDragPoints() const { return mDrawDragPoints; }
    cKVCCTextHover* GetTextHover(int index) const { return mTextHovers[size_t(index)]; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool touchEvent(QTouchEvent* event) override;
    void EndMouseGesture() override;
    // The selection goes, without telling the driver.
    virtual void ClearSelection() = 0;
    // Stops and hides one readout, or shows it again.
    void HideTextHover(int index, bool hide);
    virtual void CreateScale() = 0;
    // Opens a paint: high quality, the grid rendered when dirty, then drawn.
    void PaintScale(QPainter& painter);
    void RequestRepaint();

    cDynamicsMultiBCompWidget* mComposite;
    sGraphStyleData mStyle;
    sGainFreqGraphLineDataWithLegend mLineData;
    bool mBypass = false;
    bool mDrawDragPoints = false;
    QPixmap mScalePixmap;
    bool mScaleDirty = true;
    double mGrabOffsetX = 0;
    double mGrabOffsetY = 0;
    bool mTouchTracking = false;
    int mTrackedTouchId = -2;
    // One per crossover or band; children of the view.
    std::vector<cKVCCTextHover*> mTextHovers;
};

class cDynamicsMultiBCompCrossOverWidget : public cDynamicsMultiBCompGraphView
{
    Q_OBJECT

public:
    cDynamicsMultiBCompCrossOverWidget(iDynamicsMultiBCompFreqDriver* driver, cDynamicsMultiBCompWidget* composite,
                                       const sGraphStyleData* style, const sGainFreqGraphLineDataWithLegend* lineData);
    ~cDynamicsMultiBCompCrossOverWidget() override = default;

    // -1 deselects without telling the driver.
    void SelectFreq(int index);
    void SetFreqsTFTActive(bool crossover1, bool crossover2, bool crossover3);
    void SetFreqDragPoints(int x1, int x2, int x3);
    void SetFreqValues(UWORD crossover1, UWORD crossover2, UWORD crossover3, bool showValue);
    void HideFreq2TextHover(bool hide);

    int GetSelectedFreq() const { return mSelectedFreq; }
    QPointF GetFreqDragPoint(int index) const { return {mDragX[index], mDragY[index]}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void BeginGesture(QPoint p) override;
    void UpdateGesture(QPoint p) override;
    void ClearSelection() override;
    void CreateScale() override;

private:
    void CreateLabels();
    void PaintBandCurve(cDynamicsMultiBCompBand* band, QPainter& painter);
    // Crossover 2 only in four-band mode.
    bool IsShown(int index) const;

    iDynamicsMultiBCompFreqDriver* mDriver;
    double mDragX[3] = {};
    double mDragY[3] = {};
    bool mTFTActive[3] = {};
    int mSelectedFreq = -1;
};

class cDynamicsMultiBCompOverallGainCurveWidget : public cDynamicsMultiBCompGraphView,
                                                  public iDynamicsMultiBCompMeterView
{
    Q_OBJECT

public:
    cDynamicsMultiBCompOverallGainCurveWidget(iDynamicsMultiBCompGainDriver* driver,
                                              cDynamicsMultiBCompWidget* composite, const sGraphStyleData* style,
                                              const sGainFreqGraphLineDataWithLegend* lineData, const char* meterName);
    ~cDynamicsMultiBCompOverallGainCurveWidget() override;

    void SetPixelWidth(UWORD count);
    void UpdateTextHover(eOctiveMBCBandSubType band, bool moveOnly);
    // Null deselects without telling the driver.
    void SelectBand(cDynamicsMultiBCompBand* band);
    void SetTFTBand(cDynamicsMultiBCompBand* band, bool all);
    void HideBand3TextHover(bool hide);
    void RepaintMeters() override;
    void SetStaticAndDynamicCurvesDirty();
    void SetPotentialCurveDirty();

    cDynamicsMultiBCompMeterNetObject* GetMeterNetObject() const { return mMeterNetObject; }
    cDynamicsMultiBCompBand* GetSelectedBand() const { return mSelectedBand; }
    const std::vector<double>& GetStaticRows() const { return mStaticRows; }
    const std::vector<double>& GetPotentialRows() const { return mPotentialRows; }
    const std::vector<double>& GetDynamicRows() const { return mDynamicRows; }
    double GetZerodBRow() const { return mZerodBRow; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void BeginGesture(QPoint p) override;
    void UpdateGesture(QPoint p) override;
    void ClearSelection() override;
    void CreateScale() override;

private:
    void UpdateMBCOverallStaticGainCurvePixelY();
    void UpdateMBCOverallPotentialGainCurvePixelY();
    void UpdateMBCOverallDynamicGainCurvePixelY();
    // The rows of |S| per column, S summed over the active bands.
    void FillRows(std::vector<double>& rows,
                  const std::function<std::complex<double>(cDynamicsMultiBCompBand*, size_t)>& term);
    void PaintGRPolygon(QPainter& painter);
    void PaintCurve(QPainter& painter, const std::vector<double>& rows, const QColor& colour);

    iDynamicsMultiBCompGainDriver* mDriver;
    cDynamicsMultiBCompMeterNetObject* mMeterNetObject = nullptr;
    std::vector<double> mStaticRows;
    std::vector<double> mDynamicRows;
    std::vector<double> mPotentialRows;
    UWORD mPixelCount = 0;
    std::vector<UWORD> mPolygonOrder;
    std::atomic<bool> mStaticDirty{true};
    std::atomic<bool> mDynamicDirty{true};
    std::atomic<bool> mPotentialDirty{true};
    double mZerodBRow = 0;
    cDynamicsMultiBCompBand* mSelectedBand = nullptr;
    cDynamicsMultiBCompBand* mTFTBand = nullptr;
    bool mAllTFTBands = false;
};
