#pragma once

// The model under every tab widget: tabs linked to their pages, groups of
// tabs with one active tab, and the controller that changes the shown tab or
// group only when the page being left agrees, remembering a refused change
// so that it can be resumed.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Tabs/cTabLinkedObject.h"

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QWidget>

class cTabBar;
class cTabControllerAbstract;
class cTabGroup;

constexpr UBYTE NO_TAB_INDEX = 255;

class cTab : public QObject
{
    Q_OBJECT

public:
    cTab(QString label, cTabLinkedObject* page);

    void SetLabel(QString label);
    void SetIcon(QPixmap icon);
    void SetVisibility(bool visible);
    void SetUnderline(bool underline) { mUnderline = underline; }
    // A page built on the tab's first showing; the tab never owns it.
    void SetPage(cTabLinkedObject* page) { mPage = page; }
    void AddOwner(cTabGroup* group);
    // Deletes the tab when no owner is left.
    void ReleaseOwner(cTabGroup* group);
    bool TabCanClose() const;

    QString GetLabel() const { return mLabel; }
    bool GetUnderline() const { return mUnderline; }
    QPixmap GetIcon() const { return mIcon; }
    cTabLinkedObject* GetPage() const { return mPage; }
    // The page as a widget; null for a page that is not one (a tab group).
    QWidget* GetPageWidget() const { return dynamic_cast<QWidget*>(mPage); }
    bool IsVisible() const { return mVisible; }
    const QList<cTabGroup*>& GetOwners() const { return mOwners; }

signals:
    void LabelChanged(QString Label);
    void IconChanged(QPixmap Icon);
    void IsVisibleChanged(bool Visible);

private:
    QString mLabel;
    bool mUnderline = false;
    QPixmap mIcon;
    cTabLinkedObject* mPage;
    bool mVisible = true;
    QList<cTabGroup*> mOwners;
};

class cTabGroup : public cTabLinkedObject
{
public:
    cTabGroup() = default;
    ~cTabGroup() override;
    cTabGroup(const cTabGroup&) = delete;
    cTabGroup& operator=(const cTabGroup&) = delete;

    void AddTab(cTab* tab);
    cTab* AddTab(QString label, cTabLinkedObject* page);
    void SwapTabIndexes(cTab* first, cTab* second);
    UBYTE GetActiveTabIndex() const;
    bool RequestOwnership(cTabControllerAbstract* controller);
    void TabVisibilityChanged(cTab* tab, bool visible);
    cTab* GetReplacementTab(cTab* tab) const;

    const QList<cTab*>& GetTabs() const { return mTabs; }
    cTab* GetActiveTab() const { return mActiveTab; }
    void SetActiveTab(cTab* tab) { mActiveTab = tab; }
    // The tab at a position, null beyond the end.
    cTab* TabAt(UBYTE index) const;
    cTabControllerAbstract* GetOwner() const { return mOwner; }

private:
    cTab* FindReplacement(int start, const cTab* excluded) const;

    QList<cTab*> mTabs;
    cTab* mActiveTab = nullptr;
    cTabControllerAbstract* mOwner = nullptr;
};

class cTabControllerAbstract
{
public:
    cTabControllerAbstract() = default;
    virtual ~cTabControllerAbstract();
    cTabControllerAbstract(const cTabControllerAbstract&) = delete;
    cTabControllerAbstract& operator=(const cTabControllerAbstract&) = delete;

    virtual bool CurrentTabCanClose() const;
    virtual void ResumeTabChange();
    virtual void HandleTabStorage(cTab* tab) = 0;
    virtual void DisplayTabContents(cTab* tab) = 0;
    virtual void HideTabContents(cTab* tab) = 0;
    virtual void TabChangeRequestBlocked() = 0;
    virtual void AboutToChangeTab(UBYTE OldIndex, UBYTE NewIndex) = 0;
    virtual void TabChanged(UBYTE CurrentIndex) = 0;

    void AddTabGroup(cTabGroup* group);
    void ShowTabGroup(cTabGroup* group);
    void ShowTabGroup(UBYTE groupIndex);
    void RequestTabChange(UBYTE newIndex);
    void RequestTabChange(cTab* tab);
    void ChangeTab(UBYTE index);
    void PauseTabChange(cTabGroup* group, signed char index);
    void ResetPausedTabChange();
    void LazyLoadTab(cTab* tab);
    void ReportActiveTabChanged(cTabGroup* group, cTab* tab);
    void ReportTabGroupIsInvalid(cTabGroup* group);
    cTab* GetActiveTab() const;
    void HighlightTab(UBYTE index, bool on);

    bool IsSetUp() const { return mSetUp; }
    cTabBar* GetTabBar() const { return mTabBar; }
    const QList<cTabGroup*>& GetTabGroups() const { return mTabGroups; }
    cTabGroup* GetShownTabGroup() const { return mShownTabGroup; }
    cTabGroup* GetPausedTabGroup() const { return mPausedTabGroup; }
    UBYTE GetPausedIndex() const { return mPausedIndex; }

protected:
    bool mSetUp = false;
    cTabBar* mTabBar = nullptr;
    QList<cTabGroup*> mTabGroups;
    cTabGroup* mShownTabGroup = nullptr;
    cTabGroup* mPausedTabGroup = nullptr;
    UBYTE mPausedIndex = NO_TAB_INDEX;

private:
    // Makes the tab at index the shown group's active tab, shows it and
    // reports the change; false, with a trace, when it names no tab.
    bool CompleteTabChange(UBYTE index);
};

class cTabControllerAbstractQWidget : public QWidget, public cTabControllerAbstract
{
    Q_OBJECT

public:
    explicit cTabControllerAbstractQWidget(QWidget* parent);

    void SetObjectName(const QString& name);

signals:
    void TabChangeRequestBlocked() override;
    void AboutToChangeTab(UBYTE OldIndex, UBYTE NewIndex) override;
    void TabChanged(UBYTE CurrentIndex) override;

public slots:
    void RequestTabChangeSlot(UBYTE NewIndex);
    void RequestTabChangeSlot(cTab* Tab);
    void ResumeTabChangeSlot();
};
