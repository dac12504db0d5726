#pragma once

// What a gate or compressor block of an east page shows besides its three
// controls: for a first part (Gate1, Comp1) the transfer graph with the
// side-chain output and gain-reduction meters (and the compressor's output
// meters); for a second part (Gate2, Comp2) the side-chain panel (source
// text and side-chain filter graph) and the gain-reduction histogram.
// Everything is driven by links made once, at construction: to the locked
// channel's processing front ends in the engine, or to the surface's
// channel selector lite when the block follows the selection. A block that
// follows the selected mix shows the widgets and links nothing.
//
// GUI thread only; the side-chain source arrives queued from the network.

#include "DedodUri/Protocol/eCompressType.h"
#include "DedodUri/Protocol/eGateType.h"
#include "TouchScreen/Forms/East/EastSoftPage.h"

#include <QMetaObject>
#include <QWidget>

#include <string>

class cChannel;
class cCompressorGraphWidget;
class cGateGraphWidget;
class cHistogramWidget;
class cImageWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cParametricWidget;
class cSideChainSelectQObject;
class cTextDisplay;
class cTouchScreenServices;

class cEastSpecialBlock : public QWidget
{
    Q_OBJECT

    // Borrowed; they outlive the widget.
    const cTouchScreenServices& mServices;

public:
    // The panel's colour behind the side-chain gradient.
    static constexpr QRgb cPanelColour = 0xFF52575C;

    cEastSpecialBlock(const cTouchScreenServices& services, UBYTE pageIndex, bool top, const sSoftControlBlock& block,
                      QWidget* parent);
    ~cEastSpecialBlock() override;

    void SetSelectedChannel(cChannel* channel);
    void CompressorTypeChanged(eCompressType type);
    void GateTypeChanged(eGateType type);

    // The parts as built (null where the block type has none).
    cMeterWidget* GetSideChainOutputMeter() const { return mSideChainOutputMeter; }
    cMeterWidget* GetGainReductionMeter() const { return mGainReductionMeter; }
    cMeterWidget* GetLeftOutputMeter() const { return mLeftOutputMeter; }
    cMeterWidget* GetRightOutputMeter() const { return mRightOutputMeter; }
    cCompressorGraphWidget* GetCompressorGraph() const { return mCompressorGraph; }
    cGateGraphWidget* GetGateGraph() const { return mGateGraph; }
    cHistogramWidget* GetHistogram() const { return mHistogram; }
    cChannel* GetHistogramChannel() const { return mHistogramChannel; }
    cImageWidget* GetSideChainPanel() const { return mSideChainPanel; }
    cParametricWidget* GetSideChainGraph() const { return mSideChainGraph; }
    cTextDisplay* GetSourceText() const { return mSourceText; }
    cSideChainSelectQObject* GetSideChainSelect() const { return mSideChainSelect; }
    // The name of one of the block's drivers ("SideChainOutputMeter", ...).
    std::string DriverName(const char* part) const;

public slots:
    void SetTargetChannelStripKey(sChannelStripKey TargetChannelStripKey);
    void NotifySourceText();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateGate1();
    void CreateGate2();
    void CreateComp1();
    void CreateComp2();
    void CreateSideChainPanel();
    void CreateHistogram();
    cMeterWidget* Meter(const char* objectName, const QRect& designRect, bool gainReduction,
                        cMeterWidgetDriverWrapper*& driver, const char* driverPart);

    void ChannelLockedLinkGate1();
    void FollowSelLinkGate1();
    void ChannelLockedLinkComp1();
    void FollowSelLinkComp1();
    void ChannelLockedLinkGate2();
    void FollowSelLinkGate2();
    void ChannelLockedLinkComp2();
    void FollowSelLinkComp2();
    // The locked channel (its first half for a stereo pair); null for none.
    cChannel* LockedChannel() const;
    std::string SelectorLite() const;
    std::string EngineName(const char* pattern, int number) const;
    void LinkMeter(cMeterWidgetDriverWrapper* driver, UWORD method);

    UBYTE mPageIndex;
    bool mIsTop;
    sSoftControlBlock mBlock;
    cMeterWidget* mSideChainOutputMeter = nullptr;
    cMeterWidgetDriverWrapper* mSideChainOutputMeterDriver = nullptr;
    cMeterWidget* mGainReductionMeter = nullptr;
    cMeterWidgetDriverWrapper* mGainReductionMeterDriver = nullptr;
    cMeterWidget* mLeftOutputMeter = nullptr;
    cMeterWidgetDriverWrapper* mLeftOutputMeterDriver = nullptr;
    cMeterWidget* mRightOutputMeter = nullptr;
    cMeterWidgetDriverWrapper* mRightOutputMeterDriver = nullptr;
    cCompressorGraphWidget* mCompressorGraph = nullptr;
    cGateGraphWidget* mGateGraph = nullptr;
    cHistogramWidget* mHistogram = nullptr;
    cChannel* mHistogramChannel = nullptr;
    cImageWidget* mSideChainPanel = nullptr;
    cParametricWidget* mSideChainGraph = nullptr;
    cTextDisplay* mSourceText = nullptr;
    cSideChainSelectQObject* mSideChainSelect = nullptr;
    sChannelStripKey mOwnChannelKey;
    sChannelStripKey mSideChainSourceKey;
    QMetaObject::Connection mSourceNameConnection;
};
