#pragma once

// The mixes' "Delay" tab: four pages of delay editors (groups, auxes,
// mains, matrices) on fixed-width tabs, opening on the page of the selected
// mix, and the "Mix Delay Options" popup, whose units and temperature reach
// all four pages. A mixer configuration change rebuilds the pages once the
// system builder has made or removed the links queued before it (or, past
// a bound, with a trace). GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <array>

class cBuilderIdleWait;
class cChannel;
class cChannelDelayForm;
class cDelayUnitsForm;
class cFormContextMenu;
class cTab;
class cTabGroup;
class cTabWidget;
class cTouchScreenServices;

class cMixDelayForm : public cFormBase
{
    Q_OBJECT

public:
    enum ePage : int
    {
        PAGE_GROUP = 0,
        PAGE_AUX,
        PAGE_MAIN,
        PAGE_MATRIX,
        PAGE_COUNT
    };
    // How long a configuration change waits for the builder before the
    // pages are rebuilt anyway.
    static constexpr qint64 cBuilderIdleLimitMs = 5000;

    // services are borrowed and outlive the form.
    cMixDelayForm(const cTouchScreenServices& services, QWidget* parent);
    ~cMixDelayForm() override;

    cChannelDelayForm* GetPage(ePage page) const { return mPages[size_t(page)]; }
    cTab* GetTab(ePage page) const { return mTabs[size_t(page)]; }
    cTabWidget* GetTabWidget() const { return mTabWidget; }
    cTabGroup* GetTabGroup() const { return mTabGroup; }
    cChannel* GetCurrentChannel() const { return mCurrentChannel; }
    cFormContextMenu* GetOptionsPopup() const { return mOptionsPopup; }
    cDelayUnitsForm* GetUnitsForm() const { return mUnitsForm; }
    // The page of a strip type; PAGE_COUNT for a type without one.
    static ePage PageOf(int stripType);

public slots:
    void TabChanged();
    void ChangeChannel(cChannel* Channel);
    void MixerConfigurationChanged();
    void DelayUnitsChanged(UBYTE Index);
    void SetTemperature(float Temperature);

private:
    void CreateFormsAndTabs();
    void CreateSetupMenuPopup();
    void ShowMixOutputTypeTab();
    void RebuildPages();
    // The options follow the shown page's permission.
    void UpdateOptionsPermission();

    const cTouchScreenServices& mServices;
    cChannel* mCurrentChannel = nullptr;
    std::array<cChannelDelayForm*, PAGE_COUNT> mPages{};
    std::array<cTab*, PAGE_COUNT> mTabs{};
    cTabGroup* mTabGroup = nullptr;
    cTabWidget* mTabWidget = nullptr;
    cFormContextMenu* mOptionsPopup = nullptr;
    cDelayUnitsForm* mUnitsForm = nullptr;
    cBuilderIdleWait* mIdleWait = nullptr;
};
