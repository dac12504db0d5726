#pragma once

// The "Filter" tab of an input's processing screen: the selected input's
// high-pass filter (in, frequency, slope) and low-pass filter (in,
// frequency), with a graph that draws both curves and drags them. Every
// control is linked once, when the form is built, to the surface's channel
// selector lite (ChannelSelectorLiteProtocol::cName), which always carries the
// selected channel's values: the form follows the selection without code of
// its own. The west area's filter keys reach it through
// TryToTFTConnectFilter. GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "TouchScreen/Forms/Processing/cProcessingForm.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <string>

class cCPRHighlightWidget;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cListenHighlightWidget;
class cPageRotaryRelease;
class cParametricWidget;
class cPermissionBlockingWidget;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTouchScreenServices;
class cUserControlDriverWrapper;
class cValueWidget;

class cFiltersForm : public cFormBase, public iFilterRotaryPage
{
    Q_OBJECT

public:
    // The frequency words the value boxes cover: 20 Hz to 2 kHz (high-pass)
    // and 20 Hz to 20 kHz (low-pass).
    static constexpr UWORD cLowestFrequency = 10699;
    static constexpr UWORD cHighestHPFFrequency = 41314;
    static constexpr UWORD cHighestLPFFrequency = 56622;

    // services are borrowed and outlive the form.
    cFiltersForm(const cTouchScreenServices& services, QWidget* parent);
    ~cFiltersForm() override;

    void CreateUI();
    // Queues the form's links to the selector lite, with sync, each with
    // this remove flag.
    void CreateStaticAssignments(UBYTE remove);

    // While the form shows (or is marked shown) and its overlay lets it be
    // used, puts the touch screen's rotary on the low-pass (true) or the
    // high-pass (false) frequency; otherwise nothing.
    void TryToTFTConnectFilter(bool lowPass) override;
    void AboutToShowForm() override;
    void AboutToHideForm() override;
    bool HelpKeysOnPath() const override;

    // The selector lite's name as the links use it; empty when the surface
    // prefix is refused.
    const std::string& GetSelectorName() const { return mSelectorName; }

    cParametricWidget* GetGraph() const { return mFiltersGraph; }
    cStyledPanel* GetHPFPanel() const { return mHPFPanel; }
    cStyledPanel* GetLPFPanel() const { return mLPFPanel; }
    cValueWidget* GetHPFValue() const { return mHPFValue; }
    cValueWidget* GetLPFValue() const { return mLPFValue; }
    cSwitchWidget* GetHPFInSwitch() const { return mHPFInSwitch; }
    cSwitchWidget* GetLPFInSwitch() const { return mLPFInSwitch; }
    cListSelectionWidget* GetHPFTypeList() const { return mHPFTypeList; }
    cPermissionBlockingWidget* GetPermissionOverlay() const { return mPermissionOverlay; }
    cPageRotaryRelease* GetRotaryRelease() const { return mRotaryRelease; }

signals:
    void RequestHPFGraphBandSelection();
    void RequestLPFGraphBandSelection();

public slots:
    void HPFGraphBandSelected();
    void LPFGraphBandSelected();
    void GraphRepresentedTextFieldSelected(bool Connected);

private:
    void BuildLayout();
    bool MayTakeRotary() const;

    const cTouchScreenServices& mServices;

    cParametricWidget* mFiltersGraph = nullptr;
    cStyledPanel* mHPFPanel = nullptr;
    cStyledPanel* mLPFPanel = nullptr;
    cValueWidget* mHPFValue = nullptr;
    cValueWidget* mLPFValue = nullptr;
    cSwitchWidget* mHPFInSwitch = nullptr;
    cSwitchWidget* mLPFInSwitch = nullptr;
    cLabeledComponent* mHPFTypeCombo = nullptr;
    cListSelectionWidget* mHPFTypeList = nullptr;

    cSwitchControlDriverWrapper* mHPFInDriver = nullptr;
    cSwitchControlDriverWrapper* mLPFInDriver = nullptr;
    cUserControlDriverWrapper* mHPFFrequencyDriver = nullptr;
    cUserControlDriverWrapper* mLPFFrequencyDriver = nullptr;
    cListboxControlDriverWrapper* mHPFTypeDriver = nullptr;
    cPermissionBlockingWidget* mPermissionOverlay = nullptr;
    cPageRotaryRelease* mRotaryRelease = nullptr;
    cCPRHighlightWidget* mHPFHighlight = nullptr;
    cCPRHighlightWidget* mLPFHighlight = nullptr;
    cListenHighlightWidget* mHPFListen = nullptr;
    cListenHighlightWidget* mLPFListen = nullptr;

    std::string mSelectorName;
    bool mMarkedShown = false;
};
