#pragma once

// The graph of the three- and four-band multiband compressors, the model
// behind its two stacked views: the overall gain curve view (the top three
// quarters) and the crossover view below it. It holds the crossover
// sections, analogue first- and second-order prototypes evaluated at every
// pixel point; the compressor bands, whose crossover response is the
// product of their sections' and from which follow their static (make-up
// gain) and potential (full-scale gain reduction) responses; the angular
// frequency of every pixel point; and the conversions both views use.
//
// Setters only store and raise dirty flags; the views' paints recompute what
// is dirty, one stage after the other: the crossover view's paint brings the
// sections and the crossover responses up to date (it is created first, so
// Qt paints it first), the overall view's paint the gain responses. Band
// numbers count from 0.
//
// Threads: the setters may run on any thread (they take the locks below,
// never nested); construction, sizing, the conversions and the updates run
// on the GUI thread. mMutex guards the sections' words and coefficient flags
// and the slope mode.

#include "KVNet/Core/KVTypes.h"

#include <QMutex>
#include <QWidget>

#include <vector>

enum eMBCompSlopeMode : int;
class cMultiBCompBand;
class cMultiBCompCrossOverWidget;
class cMultiBCompOverallGainCurveWidget;
class cMultiBCompSPlanePEQBand;
struct sGainFreqGraphLineData;
struct sGraphStyleData;

class cMultiBCompWidget : public QWidget
{
    Q_OBJECT

public:
    enum eMBCBandNumber : int
    {
        eMBCFourBand = 0,
        eMBCThreeBand = 1,
    };
    enum eMBCFreqParam : int
    {
        eMBCFreq0 = 0,
        eMBCFreq1 = 1,
        eMBCFreq2 = 2,
    };
    static constexpr int cNumberOfRatios = 53;

    // name: what the overall view names its meter object. The grid record's
    // tables must outlive the widget.
    cMultiBCompWidget(const char* name, eMBCBandNumber bands, const sGraphStyleData* style,
                      const sGainFreqGraphLineData* lines, QWidget* parent);
    ~cMultiBCompWidget() override;

    // The current words of every crossover, lowest first; which names the one
    // that moved, which is kept apart from its neighbours. Always repaints.
    void SetFourBandFreqs(eMBCFreqParam which, UWORD f0, UWORD f1, UWORD f2);
    void SetThreeBandFreqs(eMBCFreqParam which, UWORD f0, UWORD f1);
    // value: a threshold word in 1/256 dB offset by 4608 (4608 is 0 dBFS).
    void SetThreshold(UBYTE band, double value);
    void SetGain(UBYTE band, double gainDB);
    // ratioIndex 0 to 52; a higher one is traced and takes the table end.
    void SetRatio(UBYTE band, UWORD ratioIndex);
    void SetMBCSlopeMode(eMBCompSlopeMode mode);
    void SetMBCBandIn(UBYTE band, bool in);
    void SetBypass(bool bypass);

    // The updates the views' paints run.
    void UpdatePEQBBands();
    void UpdateSplaneFunction(cMultiBCompSPlanePEQBand* section);
    void UpdateMBCBandsForCrossOver();
    void UpdateMBCBandsForOverallGainCurve();
    void UpdateMBCFunctionStash(cMultiBCompBand* band);
    void UpdateMBCCrossOverPixelY(cMultiBCompBand* band);
    void UpdateMBCStaticGainFunctionStash(cMultiBCompBand* band);
    void UpdateMBCPotentialGain(cMultiBCompBand* band);
    void UpdateMBCPotentialGainFunctionStash(cMultiBCompBand* band);

    // Conversions between pixel points, frequency words and gains.
    static UWORD GetFreqFromGraphPos(int pos, int width);
    static double GetGraphPosFromFreq(int word, int width);
    double GetCrossOverGraphPosFromGain(double dB) const;
    double GetGainFromCrossOverGraphPos(double y) const;
    double GetOverallGainCurveGraphPosFromGain(double dB) const;
    double GetGainFromOverallGainCurveGraphPos(double y) const;
    static double ComplexAbs(double re, double im);
    // 1 - 1 / ratio of the ratio control's entries.
    static double GetRatioMultiplier(UWORD ratioIndex);

    UBYTE GetNumPEQBands() const { return mNumPEQBands; }
    UBYTE GetNumMBCBands() const { return mNumMBCBands; }
    cMultiBCompSPlanePEQBand* GetPEQBand(int index) const { return mPEQBands[size_t(index)]; }
    cMultiBCompBand* GetMBCBand(int index) const { return mMBCBands[size_t(index)]; }
    UWORD GetPixelWidth() const { return mPixelWidth; }
    double GetCrossOverPixelsPerDB() const { return mCrossOverPixelsPerDB; }
    double GetOverallGainCurvePixelsPerDB() const { return mOverallGainCurvePixelsPerDB; }
    double GetCrossOverGainOffset() const { return mCrossOverGainOffset; }
    double GetOverallGainCurveGainOffset() const { return mOverallGainCurveGainOffset; }
    cMultiBCompCrossOverWidget* GetCrossOverWidget() const { return mCrossOverWidget; }
    cMultiBCompOverallGainCurveWidget* GetOverallGainCurveWidget() const { return mOverallGainCurveWidget; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitBasedOnSize();
    void Resizeing();
    // The band, or null with a trace naming the setter.
    cMultiBCompBand* CheckedBand(UBYTE band, const char* setter) const;
    void SetCrossOverFreq(int which, UWORD word);
    // The moved crossover's word once kept apart from its neighbours.
    UWORD SpacedWord(const UWORD* words, int count, int which) const;
    void RepaintBothViews();
    void RepaintOverallGainCurve();

    UBYTE mNumPEQBands = 12;
    UBYTE mNumMBCBands = 4;
    std::vector<cMultiBCompSPlanePEQBand*> mPEQBands;
    std::vector<cMultiBCompBand*> mMBCBands;
    QMutex mMutex;
    eMBCompSlopeMode mSlopeMode;
    cMultiBCompCrossOverWidget* mCrossOverWidget = nullptr;
    cMultiBCompOverallGainCurveWidget* mOverallGainCurveWidget = nullptr;
    UWORD mPixelWidth = 0;
    double mCrossOverPixelsPerDB = 1.0;
    double mOverallGainCurvePixelsPerDB = 1.0;
    std::vector<double> mOmega;
    std::vector<double> mOmegaSquared;
    double mCrossOverGainOffset = 0;
    double mOverallGainCurveGainOffset = 0;
};
