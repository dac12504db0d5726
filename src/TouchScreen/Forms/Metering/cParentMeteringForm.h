#pragma once

// The touch screen's "Meters" screen: a title and one row of tabs, "Inputs",
// "FX", "Mix", "User 1" to "User 4" and "RTA", each showing its metering
// view as a child form. A view is built the first time its tab is chosen
// and kept from then on; the input view exists from the start.
//
// GUI thread only.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <array>

class cCustomMeteringForm;
class cFXMeteringForm;
class cInputMeteringForm;
class cMixMeteringForm;
class cRTAForm;
class cTab;
class cTabBar;
class cTabGroup;
class cTabWidget;
class cTitleToolbar;
class cTouchScreenServices;

class cParentMeteringForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int cCustomViews = 4;

    // services outlive the screen; its views take them too. The screen
    // carries them from the start, so that the first view, built here,
    // finds them while it is built (its options tab the surface's setup
    // switch, the surface's prefix, the user's permissions).
    cParentMeteringForm(cTouchScreenServices& services, QWidget* parent);
    ~cParentMeteringForm() override;

    cInputMeteringForm* GetInputMeteringForm() const { return mInputMeteringForm; }
    cMixMeteringForm* GetMixMeteringForm() const { return mMixMeteringForm; }
    cFXMeteringForm* GetFXMeteringForm() const { return mFXMeteringForm; }
    cRTAForm* GetRTAForm() const { return mRTAForm; }
    cCustomMeteringForm* GetCustomMeteringForm(int index) const { return mCustomMeteringForms.at(std::size_t(index)); }
    cTabGroup* GetTabGroup() const { return mTabGroup; }
    cTabWidget* GetTabWidget() const { return mTabWidget; }
    cTabBar* GetTabBar() const { return mTabBar; }
    cTab* GetInputsTab() const { return mInputsTab; }
    cTab* GetFXTab() const { return mFXTab; }
    cTab* GetMixTab() const { return mMixTab; }
    cTab* GetRTATab() const { return mRTATab; }
    cTab* GetCustomTab(int index) const { return mCustomTabs.at(std::size_t(index)); }

public slots:
    void TabChanged();

private:
    const cTouchScreenServices& mServices;
    cFormBase* BuildFormFor(cTab* tab);

    cInputMeteringForm* mInputMeteringForm = nullptr;
    cMixMeteringForm* mMixMeteringForm = nullptr;
    cFXMeteringForm* mFXMeteringForm = nullptr;
    cRTAForm* mRTAForm = nullptr;
    std::array<cCustomMeteringForm*, cCustomViews> mCustomMeteringForms{};
    cTab* mInputsTab = nullptr;
    cTab* mMixTab = nullptr;
    cTab* mFXTab = nullptr;
    cTab* mRTATab = nullptr;
    std::array<cTab*, cCustomViews> mCustomTabs{};
    cTabGroup* mTabGroup = nullptr;
    cTitleToolbar* mTitleToolbar = nullptr;
    cTabBar* mTabBar = nullptr;
    cTabWidget* mTabWidget = nullptr;
};
