#pragma once

// The overview's read-only block panels: filters, gate, parametric EQ,
// compressor and graphic EQ (the delay and insert panels build on the same
// base). Each is a titled panel of fixed
// design size that lets every touch through to itself, so that its overview
// form opens the block's tab. The gate and compressor panels title
// themselves by the block's type, which a type watcher follows on the
// selected channel through the surface's channel selector lite.
//
// GUI thread; the watchers receive their values on the message pump.

#include "KVNet/Core/KVTypes.h"

#include <QString>
#include <QWidget>

class cChannel;
class cListenHighlightWidget;
class cCompressorTypeWatcher;
class cKVCCFormat;
class cParametricWidget;
class cUserControlDriverWrapper;
class cValueWidget;
class cGateGraphWidget;
class cGraphicEQWidget;
class cNetObject;
class cGateTypeWatcher;
class cCompressorGraphWidget;
class cMeterWidget;
class cMeterWidgetDriverWrapper;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cTouchScreenServices;

// What every block panel shares: its titled background panel.
class cOverviewBlockPanel : public QWidget
{
    Q_OBJECT

public:
    // services are borrowed and outlive the panel.
    cOverviewBlockPanel(const cTouchScreenServices& services, const char* objectName, int width, int height,
                        QWidget* parent);

    cStyledPanel* GetPanel() const { return mPanel; }
    QString GetTitle() const { return mTitle; }
    const QString& GetPrefix() const { return mPrefix; }

    // The panel heights of the overview grid.
    static constexpr int cFullHeight = 267;
    static constexpr int cHalfHeight = 131;

protected:
    void BuildPanel(const QString& prefix, const QString& title);
    void SetTitle(const QString& title);

    const cTouchScreenServices& mServices;

private:
    cStyledPanel* mPanel = nullptr;
    QString mTitle;
    QString mPrefix;
};

class cFiltersOverviewForm : public cOverviewBlockPanel
{
    Q_OBJECT
public:
    cFiltersOverviewForm(const cTouchScreenServices& services, QWidget* parent);
    void Init(QString prefix, QString title);

    cParametricWidget* GetGraph() const { return mGraph; }
    cValueWidget* GetHPFValue() const { return mHPFValue; }
    cValueWidget* GetLPFValue() const { return mLPFValue; }

private:
    void CreateStaticAssignments();

    cParametricWidget* mGraph = nullptr;
    cValueWidget* mLPFValue = nullptr;
    cValueWidget* mHPFValue = nullptr;
    cUserControlDriverWrapper* mHPFWrapper = nullptr;
    cUserControlDriverWrapper* mLPFWrapper = nullptr;
    cKVCCFormat* mFormat = nullptr;
};

class cGateOverviewForm : public cOverviewBlockPanel
{
    Q_OBJECT
public:
    // Builds everything: the gate panel has no Init.
    cGateOverviewForm(const cTouchScreenServices& services, QWidget* parent);
    ~cGateOverviewForm() override;

    cGateTypeWatcher* GetTypeWatcher() const { return mTypeWatcher; }
    cChannel* GetChannel() const { return mChannel; }
    cParametricWidget* GetSideChainGraph() const { return mSideChainGraph; }
    cGateGraphWidget* GetGateGraph() const { return mGateGraph; }
    cMeterWidget* GetGRMeter() const { return mGRMeter; }

private slots:
    void ChangeChannel(cChannel* channel);
    void GateTypeChanged();

private:
    void CreateUI(const QString& prefix);
    void CreateStaticAssignments(const QString& prefix);

    cParametricWidget* mSideChainGraph = nullptr;
    cGateGraphWidget* mGateGraph = nullptr;
    cMeterWidget* mGRMeter = nullptr;
    cChannel* mChannel = nullptr;
    cMeterWidgetDriverWrapper* mGRMeterWrapper = nullptr;
    cGateTypeWatcher* mTypeWatcher = nullptr;
};

class cPEQOverviewForm : public cOverviewBlockPanel
{
    Q_OBJECT
public:
    cPEQOverviewForm(const cTouchScreenServices& services, QWidget* parent);
    void Init(QString prefix);

    cParametricWidget* GetGraph() const { return mGraph; }
    cStereoReadyMeterContainer* GetOutputMeter() const { return mOutputMeter; }
    cStereoReadyMeterDriverWrapper* GetOutputMeterWrapper() const { return mOutputMeterWrapper; }

private slots:
    void ChangeChannel(cChannel* channel);

private:
    void CreateStaticAssignments();

    cParametricWidget* mGraph = nullptr;
    cStereoReadyMeterContainer* mOutputMeter = nullptr;
    cChannel* mChannel = nullptr;
    cStereoReadyMeterDriverWrapper* mOutputMeterWrapper = nullptr;
};

class cCompressorOverviewForm : public cOverviewBlockPanel
{
    Q_OBJECT
public:
    cCompressorOverviewForm(const cTouchScreenServices& services, QWidget* parent);
    ~cCompressorOverviewForm() override;
    void Init(QString prefix);

    cCompressorTypeWatcher* GetTypeWatcher() const { return mTypeWatcher; }
    cParametricWidget* GetSideChainGraph() const { return mSideChainGraph; }
    cCompressorGraphWidget* GetCompressorGraph() const { return mCompressorGraph; }
    cStereoReadyMeterDriverWrapper* GetOutputMeterWrapper() const { return mOutputMeterWrapper; }
    // The title of a compressor type (any other type: "Compressor").
    static QString TitleOf(int type);
    cListenHighlightWidget* GetSideChainListenHighlight() const { return mSideChainListenHighlight; }

private slots:
    void ChangeChannel(cChannel* channel);
    void CompressorTypeChanged();

private:
    void CreateUI(const QString& prefix);
    void CreateStaticAssignments(const QString& prefix);

    cChannel* mChannel = nullptr;
    cParametricWidget* mSideChainGraph = nullptr;
    cCompressorGraphWidget* mCompressorGraph = nullptr;
    cMeterWidget* mGRMeter = nullptr;
    cStereoReadyMeterContainer* mOutputMeter = nullptr;
    cMeterWidgetDriverWrapper* mGRMeterWrapper = nullptr;
    cStereoReadyMeterDriverWrapper* mOutputMeterWrapper = nullptr;
    cCompressorTypeWatcher* mTypeWatcher = nullptr;
    cListenHighlightWidget* mSideChainListenHighlight = nullptr;
};

class cGEQOverviewForm : public cOverviewBlockPanel
{
    Q_OBJECT
public:
    static constexpr char cTypeDriverName[] = "GEQ Overview Type Driver";

    // Builds everything: the GEQ panel has no Init.
    cGEQOverviewForm(const cTouchScreenServices& services, QWidget* parent);
    ~cGEQOverviewForm() override;

    // Message-pump thread: the type goes to the GUI thread, where the faders
    // take its style (restyling moves widgets).
    void NewGEQType(UBYTE type);

    cGraphicEQWidget* GetGEQWidget() const { return mGEQWidget; }
    cStereoReadyMeterContainer* GetOutputMeter() const { return mOutputMeter; }
    cStereoReadyMeterDriverWrapper* GetOutputMeterWrapper() const { return mOutputMeterWrapper; }
    cNetObject* GetTypeDriver() const;
    QString GetFaderStyle() const { return mFaderStyle; }

private slots:
    void ChangeChannel(cChannel* channel);

private:
    class cTypeDriver;
    void CreateUI();
    void CreateStaticAssignments();
    void ApplyType(UBYTE type);

    cGraphicEQWidget* mGEQWidget = nullptr;
    cStereoReadyMeterContainer* mOutputMeter = nullptr;
    cChannel* mChannel = nullptr;
    cStereoReadyMeterDriverWrapper* mOutputMeterWrapper = nullptr;
    cTypeDriver* mTypeDriver = nullptr;
    QString mFaderStyle;
};
