#pragma once

// What the three setup pages share: a meta tab row choosing a group of sub
// tabs, each sub tab showing one setup form that is made the first time the
// tab is shown and kept as a child form for the page's life; the second help
// tag following the shown meta tab; screen states that pick a meta tab and a
// sub tab; and the Network tab that follows the unit's network objects.
// GUI thread.

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Forms/Setup/Pages/SetupPageForms.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QVector>

class Ui_cTabbedForm;
class cMetaTabWidget;
class cNetworkFormParent;
class cTab;
class cTabGroup;
class cTabWidget;
class cTouchScreenServices;

class cSetupPage : public cFormBaseTouchScreenTypeAware, public iScreenStateForm
{
    Q_OBJECT

public:
    struct sSubTab
    {
        const char* mLabel;
        eSetupForm mForm;
        // Null for the label followed by "Tab".
        const char* mObjectName = nullptr;
        bool mTranslated = true;
    };
    struct sMetaTab
    {
        const char* mLabel;
        // Null: showing this meta tab keeps the second help tag.
        const char* mHelpTag;
        QVector<sSubTab> mSubTabs;
    };

    ~cSetupPage() override;

    cTabWidget* GetSubTabWidget() const;
    cMetaTabWidget* GetMetaTabWidget() const;
    cTabGroup* GetMetaGroup() const { return mMetaGroup; }
    cTab* GetSubTab(int meta, int sub) const { return mSubTabs.value(meta).value(sub); }
    // The form of a sub tab; null until it is first shown.
    cFormBase* GetTabForm(int meta, int sub) const { return mForms.value(meta).value(sub); }
    cNetworkFormParent* GetNetworkForm() const { return mNetwork; }

public slots:
    void TabChanged();
    void AboutToChangeMetaTab(UBYTE OldIndex, UBYTE NewIndex);

protected:
    // An empty maker makes the real forms on the services.
    cSetupPage(cTouchScreenServices& services, eTouchScreenType type, tSetupFormMaker maker, QWidget* parent);

    // Builds the layout and the tabs of the table and shows the first tab;
    // the page's constructor calls it once, after its own members are set.
    enum eBuildOption : unsigned
    {
        // The sub tab bar is no longer than the sub tab widget is wide.
        SHARE_SUB_TAB_WIDTH = 1,
        // The meta tab widget alone is named, not its tab bar.
        PLAIN_META_NAME = 2
    };
    void Build(const char* helpTag, const char* objectName, const QString& title, const QVector<sMetaTab>& tabs,
               const char* noActiveTabText, unsigned options = 0);
    // Shows the meta tab, then its sub tab, through the tab widgets (a
    // shown form that refuses to close holds them back).
    void ShowTabs(int meta, int sub);
    // Makes the form of the sub tab when it has none and stores it in the
    // pane; shows it only when asked.
    cFormBase* EnsureTabForm(int meta, int sub, bool show);
    // Links one form to a sub tab (the utility page's event log).
    void SetTabForm(int meta, int sub, cFormBase* form);
    int ActiveMetaIndex() const;
    int ActiveSubIndex(int meta) const;

    // A page's own way of showing a meta tab; true when it did.
    virtual bool ShowOwnTab(int meta) { return meta < 0; }
    // A form the page holds from the start, linked to its tab at once.
    virtual cFormBase* HeldForm(eSetupForm) { return nullptr; }
    // Called once for each form the page makes.
    virtual void FormMade(eSetupForm, cFormBase*) {}
    // The Network tab's unit: false for the Tarvex, true for the surface.
    virtual bool NetworkOfSurface() const { return false; }

    // The form, or an empty one when the maker has none; not yet a child form.
    cFormBase* MakeForm(eSetupForm form, QWidget* parent);

    Ui_cTabbedForm* mUi = nullptr;

private slots:
    void AssignNetworkTabContents();

private:
    cTouchScreenServices& mServices;
    tSetupFormMaker mMaker;
    QVector<sMetaTab> mTable;
    cTabGroup* mMetaGroup = nullptr;
    QVector<QVector<cTab*>> mSubTabs;
    QVector<QVector<cFormBase*>> mForms;
    cNetworkFormParent* mNetwork = nullptr;
    const char* mNoActiveTabText = "";
};
