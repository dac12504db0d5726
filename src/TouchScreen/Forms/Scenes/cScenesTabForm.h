#pragma once

// The scenes screen: the title "Scenes" beside five tabs ("Scene Manager",
// "Update", "Cue List Editor", "Import", "Global Safes"; three on the
// external screen) over the active tab's page. Each page is built the first
// time its tab is shown and made the active child form; a page may refuse
// to be left until its own question is answered (its ResumeTabChange then
// carries out the refused change).
//
// GUI thread.

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Forms/Scenes/ScenesForms.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <array>

class cTab;
class cTabBar;
class cTabGroup;
class cTabWidget;
class cTitleToolbar;
class cTouchScreenServices;

class cScenesTabForm : public cFormBaseTouchScreenTypeAware, public iScreenStateForm
{
    Q_OBJECT

public:
    static constexpr char cObjectName[] = "ScenesTabForm";

    enum ePage
    {
        PAGE_SCENE_MANAGER = 0,
        PAGE_UPDATE,
        PAGE_CUE_LIST_EDITOR,
        PAGE_IMPORT,
        PAGE_GLOBAL_SAFES,
        PAGE_COUNT
    };

    // services are attached to the container (the pages find them through
    // their parents) and handed to each page; they outlive the form. parts
    // go to the pages.
    cScenesTabForm(cTouchScreenServices& services, eTouchScreenType type, QWidget* parent,
                   sScenesScreenParts parts = {});
    ~cScenesTabForm() override;

    void SetScreenState(eScreenState state) override;

    bool IsExternalScreen() const { return mExternalScreen; }
    cFormBase* GetPage(ePage page) const { return mForms[size_t(page)]; }
    cTab* GetTab(ePage page) const { return mTabs[size_t(page)]; }
    cTabWidget* GetTabWidget() const { return mTabWidget; }
    cTabBar* GetTabBar() const { return mTabBar; }
    cTitleToolbar* GetTitleToolbar() const { return mTitleToolbar; }

public slots:
    void TabChanged();

private:
    cFormBase* MakePage(ePage page);

    sScenesScreenParts mParts;
    cTouchScreenServices& mServices;
    cTitleToolbar* mTitleToolbar = nullptr;
    cTabBar* mTabBar = nullptr;
    cTabWidget* mTabWidget = nullptr;
    std::array<cFormBase*, PAGE_COUNT> mForms{};
    std::array<cTab*, PAGE_COUNT> mTabs{};
    cTabGroup* mGroup = nullptr;
    bool mExternalScreen = false;
};
