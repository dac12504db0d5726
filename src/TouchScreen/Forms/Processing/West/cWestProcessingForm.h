#pragma once

// The West column of the processing touch screens: the selected channel's
// input stage in four stacked quarters (preamp gain with the pad shifting
// its text, trim with its meter and the preamp model's meter and logo, the
// high-pass and the low-pass filter). Every control is linked once, by
// parameter number, to the surface's channel selector lite, which follows
// the selection; a channel change only shows and hides quarters. A release
// in a quarter opens the matching tab of the processing screen through the
// window that holds the form's global layer.
//
// GUI thread only.

#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

class cChannel;
class cColouredWidget;
class cCPRHighlightWidget;
class cImageWidget;
class cKVCCExponentSwitcher;
class cLabeledComponent;
class cListenHighlightWidget;
class cParametricWidget;
class cPreampModelTypeWatcher;
class cQtSignalSlotSwitchDriver;
class cRotaryWidget;
class cSocket;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTouchScreenServices;
class cUserControlDriverWrapper;
class cValueWidget;
class QWidget;

// The column's widgets as its layout builds them, in design units.
class Ui_cWestProcessingForm
{
public:
    void setupUi(QWidget* form);

    cStyledPanel* mWestPanel = nullptr;
    QWidget* TopDivider = nullptr;
    QWidget* MidDivider = nullptr;
    QWidget* BottomDivider = nullptr;
    cLabeledComponent* mHPFGraph = nullptr;
    cLabeledComponent* mLPFGraph = nullptr;
    cColouredWidget* mGainSelInvisible = nullptr;
    cLabeledComponent* mGainRotary = nullptr;
    cValueWidget* mGainValue = nullptr;
    cColouredWidget* mTrimSelInvisible = nullptr;
    cLabeledComponent* mTrimRotary = nullptr;
    cStereoReadyMeterContainer* mTrimMeter = nullptr;
    cStereoReadyMeterContainer* mPreampModelMeter = nullptr;
    QWidget* mPreampModelLogo = nullptr;
    cValueWidget* mTrimValue = nullptr;
    cColouredWidget* mHPFSelInvisible = nullptr;
    cValueWidget* mHPFValue = nullptr;
    cColouredWidget* mLPFSelInvisible = nullptr;
    cValueWidget* mLPFValue = nullptr;
};

class cWestProcessingForm : public cFormBase, public iInitialisedForm
{
    Q_OBJECT

public:
    // The quarters, top to bottom.
    enum eQuarter
    {
        QUARTER_GAIN = 0,
        QUARTER_TRIM = 1,
        QUARTER_HPF = 2,
        QUARTER_LPF = 3,
        NUMBER_OF_QUARTERS = 4
    };
    static constexpr char cChannelMapperName[] = "Channel Mapper";
    static constexpr unsigned short cVirtualSoundCheckModeParameter = ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE;
    // The mapper's virtual sound-check mode: off, record, on.
    static constexpr int cVirtualSoundCheckOn = 2;
    static constexpr int cPreampModelLoaded = 1;
    // Processing screen tabs a release opens.
    static constexpr int cPreampTab = 0;
    static constexpr int cFilterTab = 10;

    // The services are borrowed, outlive the form and are attached to it.
    cWestProcessingForm(cTouchScreenServices& services, QWidget* parent);
    ~cWestProcessingForm() override;

    // The help tags of its quarters, one for each shown, top to bottom.
    static constexpr const char* cQuarterHelpKeys[NUMBER_OF_QUARTERS] = {"BankWestGain", "BankWestTrim", "BankWestHPF",
                                                                         "BankWestLPF"};

    // Builds and binds every control; once, right after construction.
    void Init() override;
    void AppendHelpKeys(QStringList& path) const override;
    void ShowWidgets();
    void Link();

    const Ui_cWestProcessingForm* GetUi() const { return mUi; }
    cRotaryWidget* GetGainRotary() const { return mGainRotary; }
    cRotaryWidget* GetTrimRotary() const { return mTrimRotary; }
    cChannel* GetChannel() const { return mChannel; }
    cSocket* GetInputSocket() const { return mInputSocket; }
    cSocket* GetVirtualSocket() const { return mVirtualSocket; }
    cQtSignalSlotSwitchDriver* GetVirtualSoundCheckModeDriver() const { return mVirtualSoundCheckModeDriver; }
    cPreampModelTypeWatcher* GetPreampModelWatcher() const { return mPreampModelWatcher; }
    cUserControlDriverWrapper* GetGainValueDriver() const { return mGainValueDriver; }
    cImageWidget* GetLogoImage() const { return mLogoImage; }
    cCPRHighlightWidget* GetCPRHighlight(eQuarter quarter) const { return mCPRHighlights[quarter]; }
    cListenHighlightWidget* GetListenHighlight(eQuarter quarter) const { return mListenHighlights[quarter]; }
    cParametricWidget* GetHPFGraph() const { return mHPFGraphWidget; }
    cParametricWidget* GetLPFGraph() const { return mLPFGraphWidget; }

public slots:
    void ChangeChannel(cChannel* channel);

private slots:
    void GainSelPressed(QPoint point);
    void GainSelReleased(QPoint point);
    void TrimSelPressed(QPoint point);
    void TrimSelReleased(QPoint point);
    void HPFSelPressed(QPoint point);
    void HPFSelReleased(QPoint point);
    void LPFSelPressed(QPoint point);
    void LPFSelReleased(QPoint point);
    void ReceivePointUpdated(cChannel* channel);
    void SocketStatusUpdated();
    void PreampModelModeChanged();
    void VirtualSoundCheckActiveChanged();

private:
    cTouchScreenServices& mServices;
    // Which quarters show, as the last channel change left them.
    bool mQuartersShown[NUMBER_OF_QUARTERS] = {};

    void BuildRotaryQuarter(cRotaryWidget*& rotary, cLabeledComponent* holder, cValueWidget* value, bool red);
    void BuildFilterQuarter(bool lowPass);
    void BuildHighlights();
    void BuildSelectArea(cColouredWidget* area, void (cWestProcessingForm::*pressed)(QPoint),
                         void (cWestProcessingForm::*released)(QPoint), const char* switchName);
    void OpenProcessingTab(int tab, int filter);

    Ui_cWestProcessingForm* mUi = nullptr;
    cRotaryWidget* mGainRotary = nullptr;
    cRotaryWidget* mTrimRotary = nullptr;
    cUserControlDriverWrapper* mGainRotaryDriver = nullptr;
    cUserControlDriverWrapper* mGainValueDriver = nullptr;
    cUserControlDriverWrapper* mTrimRotaryDriver = nullptr;
    cUserControlDriverWrapper* mTrimValueDriver = nullptr;
    cUserControlDriverWrapper* mHPFValueDriver = nullptr;
    cUserControlDriverWrapper* mLPFValueDriver = nullptr;
    cKVCCExponentSwitcher* mPadExponent = nullptr;
    cStereoReadyMeterDriverWrapper* mTrimMeterDriver = nullptr;
    cStereoReadyMeterDriverWrapper* mPreampModelMeterDriver = nullptr;
    cPreampModelTypeWatcher* mPreampModelWatcher = nullptr;
    cImageWidget* mLogoImage = nullptr;
    cParametricWidget* mHPFGraphWidget = nullptr;
    cParametricWidget* mLPFGraphWidget = nullptr;
    cQtSignalSlotSwitchDriver* mVirtualSoundCheckModeDriver = nullptr;
    cCPRHighlightWidget* mCPRHighlights[NUMBER_OF_QUARTERS] = {};
    cListenHighlightWidget* mListenHighlights[NUMBER_OF_QUARTERS] = {};
    cSwitchWidget* mSelectSwitches[NUMBER_OF_QUARTERS] = {};
    cSwitchControlDriverWrapper* mSelectSwitchDrivers[NUMBER_OF_QUARTERS] = {};
    int mSelectAreasBuilt = 0;
    // The channel model owns these and outlives the form.
    cChannel* mChannel = nullptr;
    cSocket* mInputSocket = nullptr;
    cSocket* mVirtualSocket = nullptr;
};
