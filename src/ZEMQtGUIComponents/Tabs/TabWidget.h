#pragma once

// The usual tab widget (a tab bar beside a pane that stacks the pages), and
// the meta-tab widget whose tabs choose between the groups of another tab
// widget.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"

#include <QPixmap>
#include <QRect>
#include <QWidget>

class QStackedWidget;
class cTabWidget;
struct sTabWidgetStyle;

class cTabPane : public QWidget
{
    Q_OBJECT

public:
    cTabPane(const sTabWidgetStyle* style, cTabWidget* parent);

    // Pages that are not widgets are ignored.
    void AddToStack(cTab* tab);
    void ShowTabContents(QWidget* page);
    QWidget* GetCurrentTabContents() const;
    void SetMargins(int left, int top, int right, int bottom);
    // The graphics factory's picture painted under the pages: null until
    // painted at the pane's size, and again once hidden for a while.
    const QPixmap& GetBackgroundPicture() const { return mBackground; }
    // Where the pages are kept: a page made as its child needs no move.
    QStackedWidget* GetStack() const { return mStack; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QStackedWidget* mStack;
    const sTabWidgetStyle* mStyle;
    QPixmap mBackground;
};

class cTabWidget : public cTabControllerAbstractQWidget
{
    Q_OBJECT

public:
    explicit cTabWidget(QWidget* parent);
    ~cTabWidget() override;

    void Init(QRect barRect, QRect paneRect, const sTabWidgetStyle* style);
    void Init(UWORD barSize, UWORD spacing, const sTabWidgetStyle* style);
    // The bar is styled and placed by the caller and stays the caller's.
    void Init(cTabBar* bar, const sTabWidgetStyle* style);
    void SetMousePressRedirect(bool redirect);
    void SetPaneMargins(int left, int top, int right, int bottom);
    cTabPane* GetPane() const { return mPane; }
    // Where the pane keeps the pages (null before Init): a page made as its
    // child needs no move.
    QWidget* GetPageStack() const;

    void HandleTabStorage(cTab* tab) override;
    void DisplayTabContents(cTab* tab) override;
    void HideTabContents(cTab* tab) override;
    // Lets the touch-screen rotary go when it drives a widget inside.
    void DisconnectTFTRotary();

private:
    bool RefuseSecondSetUp();
    cTabBar* MakeOwnBar(const sTabWidgetStyle* style);

    bool mExternalBar = true;
    cTabPane* mPane = nullptr;
};

class cMetaTabWidget : public cTabControllerAbstractQWidget
{
    Q_OBJECT

public:
    explicit cMetaTabWidget(QWidget* parent);
    ~cMetaTabWidget() override;

    // Every tab of the group has as its page a group already added to inner.
    void Init(cTabGroup* group, cTabControllerAbstractQWidget* inner, const sTabWidgetStyle* style);

    bool CurrentTabCanClose() const override;
    void ResumeTabChange() override;
    void HandleTabStorage(cTab*) override {}
    void DisplayTabContents(cTab* tab) override;
    void HideTabContents(cTab*) override {}

private:
    cTabControllerAbstractQWidget* mInner = nullptr;
};
