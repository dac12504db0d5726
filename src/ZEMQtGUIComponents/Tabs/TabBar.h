#pragma once

// The drawn tabs: one styled tab button per tab, and the bar that lays them
// out in a row or column from a shared style, marks the active, first, last
// and highlighted tabs and fixes its own length from the visible tabs.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Bases/cSingleTouchWidget.h"
#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Texts/iShownText.h"

#include <QFont>
#include <QList>
#include <QPixmap>
#include <QString>

class QBoxLayout;
class cTab;
class cTabBar;
class cTabControllerAbstractQWidget;
class cTabGroup;

// How one kind of tab widget looks; shared by pointer, never copied by the
// widgets.
struct sTabWidgetStyle
{
    QString mTabKind;
    QString mFirstTabWord;
    QString mLastTabWord;
    sFontStyle mNormalTextStyle;
    sFontStyle mActiveTextStyle;
    sFontStyle mHighlightedTextStyle;
    UWORD mTabLength;
    UWORD mTabSpacing;
    UWORD mBarMargin;
    qint32 mFreeLength;
    // 1 horizontal (bar above the pane), 2 vertical (bar left of the pane).
    qint32 mOrientation;
    QString mPaneStyle;
    UBYTE mPaneMargin;
};

class cStyledTab : public cSingleTouchWidget, public iShownText
{
    Q_OBJECT
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)

public:
    cStyledTab(cTab* tab, const sTabWidgetStyle* style, cTabBar* bar);

    void SetActive(bool active);
    void Highlight(bool highlighted);
    void SetIsFirst(bool first);
    void SetIsLast(bool last);
    bool IsActive() const { return mActive; }
    bool IsFirst() const { return mFirst; }
    bool IsLast() const { return mLast; }
    bool IsHighlighted() const { return mHighlighted; }
    cTab* GetTab() const { return mTab; }
    bool CanMousePressRedirect() const { return mMousePressRedirect; }
    void SetMousePressRedirect(bool redirect) { mMousePressRedirect = redirect; }
    // The background style this tab asks for in its current position.
    QString BackgroundStyle(bool active) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The label, unless the tab shows an icon.
    bool ShownText(QString* text, QRect* area, QRect* needed) const override;
    // Where the label's words are drawn, in the tab's own coordinates: along
    // the tab, or up a stacked tab's side; empty when it shows an icon.
    QRect NamePlace() const;
    int ShownLineHeight() const override;
    QFont ShownFont() const override;
    QColor ShownColour() const override;

    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}

signals:
    void TabSelected(cStyledTab* Tab);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void FontSizeAdjusterChanged();

private:
    static constexpr int cLabelFlags = Qt::AlignCenter | Qt::TextWordWrap;

    void UpdatePixmaps();
    void MarkDirty();
    // The text style of the tab's state, and its font with the tab's underline.
    const sFontStyle& TextStyle() const;
    QFont LabelFont() const;

    cTab* mTab;
    QPixmap mInactivePixmap;
    QPixmap mActivePixmap;
    bool mPixmapsDirty = true;
    bool mActive = false;
    bool mFirst = false;
    bool mLast = false;
    bool mHighlighted = false;
    bool mMousePressRedirect = true;
    const sTabWidgetStyle* mStyle;
};

class cTabBar : public cSquishableWidget
{
    Q_OBJECT

public:
    explicit cTabBar(QWidget* parent);
    ~cTabBar() override;

    void SetStyle(const sTabWidgetStyle* style);
    void SetTabController(cTabControllerAbstractQWidget* controller);
    void ShowTabGroup(cTabGroup* group);
    void ShowTabList(QList<cTab*> tabs);
    void ClearTabs();
    void AddTab(cTab* tab);
    void InsertTab(UBYTE index, cTab* tab);
    void SetActiveTabIndex(UBYTE index);
    void SetActiveTab(const cTab* tab);
    cTab* GetActiveTab() const;
    cStyledTab* GetStyledTab(cTab* tab) const;
    UBYTE GetNumberOfVisibleTabs() const;
    void HighlightTab(UBYTE index, bool on);
    void SetMousePressRedirect(bool redirect);
    void SetMaximumLength(UWORD length) { mMaximumLength = length; }

    const sTabWidgetStyle* GetStyle() const { return mStyle; }
    const QList<cStyledTab*>& GetShownTabs() const { return mShownTabs; }

signals:
    void TabSelected(UBYTE Index);

public slots:
    void UpdateFixedDimension();

private slots:
    void PrivateTabSelected(cStyledTab* Tab);
    void UpdateTabPositions();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowTabs(const QList<cTab*>& tabs);
    void PrivateInsertTab(UBYTE index, cTab* tab, bool visible);
    void InsertVisibleTab(UBYTE index, cTab* tab);

    QBoxLayout* mLayout = nullptr;
    cTabControllerAbstractQWidget* mController = nullptr;
    QPixmap mBackground;
    const sTabWidgetStyle* mStyle = nullptr;
    QList<cStyledTab*> mShownTabs;
    QList<cStyledTab*> mMadeTabs;
    cStyledTab* mActiveTab = nullptr;
    cStyledTab* mFirstVisibleTab = nullptr;
    cStyledTab* mLastVisibleTab = nullptr;
    bool mMousePressRedirect = true;
    UWORD mMaximumLength = 0;
};
