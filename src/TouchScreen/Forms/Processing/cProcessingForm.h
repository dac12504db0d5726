#pragma once

// The "Processing" screen: one tabbed form following the selected channel.
// It holds a group of tabs per kind of channel (input, mix, DCA and monitor,
// FX send, FX return, MIDI strip) and shows the group of the selected
// channel's kind, each group coming back on the tab last used with it. A
// page is built the first time its tab shows and kept for the rest of the
// run; the input's Preamp and the mix's Ext In tab share one page.
// GUI thread only.

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Forms/Processing/cProcessingPages.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QRect>

#include <array>

class cChannel;
class cProcessingChannelOptions;
class cTab;
class cTabBar;
class cTabGroup;
class cTabWidget;
class cTouchScreenServices;

// A page that puts the touch screen's rotary on its low-pass (true) or
// high-pass filter control when asked (the Filter tab's page).
class iFilterRotaryPage
{
public:
    virtual ~iFilterRotaryPage() = default;
    virtual void TryToTFTConnectFilter(bool lowPass) = 0;
};

class cProcessingForm : public cFormBaseTouchScreenTypeAware,
                        public iActiveTabForm,
                        public iProcessingTabsForm,
                        public iScreenStateForm
{
    Q_OBJECT

public:
    enum eTab : int
    {
        eTabBank = 0,
        eTabInputOverview,
        eTabMixOverview,
        eTabPreamp,
        eTabExtIn,
        eTabFilter,
        eTabGate,
        eTabInsertA,
        eTabPEQ,
        eTabGEQ,
        eTabComp,
        eTabInsertB,
        eTabInputDelay,
        eTabMixDelay,
        eTabFXUnit,
        eTabFXUnitPEQ,
        eTabMIDIStrip,
        eTabCount
    };

    enum eGroup : int
    {
        eGroupInput = 0,
        eGroupMix,
        eGroupDCA, // also the monitors'
        eGroupFXSend,
        eGroupFXReturn,
        eGroupMIDIStrip,
        eGroupCount
    };

    // Follows the holder's selected channel when the holder exists. The
    // services are borrowed, outlive the form and are attached to it first,
    // so that its pages are made with them.
    cProcessingForm(cTouchScreenServices& services, eTouchScreenType type, QWidget* parent);
    ~cProcessingForm() override;

    // The tab of a processing block (0 preamp or ext in, 1 insert A, 2 gate,
    // 3 PEQ, 4 GEQ, 5 compressor, 6 insert B, 7 delay, 9 FX unit, 10
    // filter), when the selected channel has that block; else nothing.
    void ChangeProccessingTab(int processingState) override;
    // Passed to the filter page of a selected input, when it exists.
    void TryToTFTConnectFilter(bool lowPass) override;
    // The screen has no sub-screens: every state is traced and ignored.
    void SetScreenState(eScreenState state) override;
    // The tab bar's strip, where the channel options menu shows.
    QRect GetContextMenuSetupGeometry() override;

    // The overview pages' shortcuts, each under ChangeProccessingTab's condition.
    void ShowPreampTab() { ChangeProccessingTab(0); }
    void ShowExtInTab() { ChangeProccessingTab(0); }
    void ShowInsertATab() { ChangeProccessingTab(1); }
    void ShowGateTab() { ChangeProccessingTab(2); }
    void ShowPEQTab() { ChangeProccessingTab(3); }
    void ShowGEQTab() { ChangeProccessingTab(4); }
    void ShowCompTab() { ChangeProccessingTab(5); }
    void ShowInsertBTab() { ChangeProccessingTab(6); }
    void ShowDelayTab() { ChangeProccessingTab(7); }
    void ShowFiltersTab() { ChangeProccessingTab(10); }

    // The group selectors; each sets the help sub-tag first.
    void ShowInputChannelTabs();
    void ShowMixChannelTabs();
    void ShowDCAChannelTabs();
    void ShowMonitorChannelTabs();
    void ShowFXSendTabs();
    void ShowFXReturnTabs();
    void ShowMIDIStripChannelTabs();

    cChannel* GetChannel() const { return mChannel; }
    // What the form and the pages made for it are given.
    cTouchScreenServices& Services() const { return mServices; }
    cTabWidget* GetTabWidget() const { return mTabWidget; }
    cTabBar* GetTabBar() const { return mTabBar; }
    cTab* GetTab(eTab tab) const { return mTabs[size_t(tab)]; }
    cTabGroup* GetGroup(eGroup group) const { return mGroups[size_t(group)]; }
    // The page of a kind, null until its tab first showed.
    cFormBase* GetPage(ProcessingPages::ePage page) const { return mPages[size_t(page)]; }
    // The "Channel Options" menu with the inputs' processing order.
    cProcessingChannelOptions* GetChannelOptions() const { return mChannelOptions; }

public slots:
    void ChangeChannel(cChannel* channel);
    void ShowActiveTab() override;
    // The pages and the options menu follow permissions themselves.
    void PermissionChanged(bool, eUserPermissions) {}

private:
    void BuildTabs();
    void ShowGroup(eGroup group, const char* helpSubTag);
    void RequestTab(eTab tab);
    eTab TabOf(const cTab* tab) const;

    cTouchScreenServices& mServices;
    cChannel* mChannel = nullptr;
    cTabWidget* mTabWidget = nullptr;
    cTabBar* mTabBar = nullptr;
    std::array<cTab*, eTabCount> mTabs{};
    std::array<cTabGroup*, eGroupCount> mGroups{};
    std::array<cFormBase*, ProcessingPages::ePageCount> mPages{};
    cProcessingChannelOptions* mChannelOptions = nullptr;
};
