#pragma once

// One of the east zone's three pages. It mirrors one page of the surface's
// soft-rotary control manager through its own page object and rebuilds
// itself whenever that page changes: two blocks, Top over Bottom, each
// lending its controls to one row of soft rotaries while the page is
// active, or one scene list for a page of scenes. Over gate and compressor
// blocks it lays the copy/paste/reset and listen highlights.
//
// A rebuild waits for the system builder to go idle (bounded) before the
// old blocks go, so that no link command for their objects is still queued;
// a page that arrives while one waits replaces it, and only the newest page
// is built.
//
// GUI thread, except PageUpdated (message pump), which only posts NewPage.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "TouchScreen/Forms/East/EastSoftPage.h"
#include "TouchScreen/Forms/East/cSoftRotaryControlPageNetObject.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"

#include <QPixmap>
#include <QRect>

class cBuilderIdleWait;
class cCPRHighlightWidget;
class cEastComponentBlock;
class cEastWestSettingsSceneList;
class cFormBaseTouchScreenTypeAware;
class cListenHighlightWidget;
class cTouchScreenServices;

class cEastComponentPage : public cSquishableWidget, public iSoftRotaryControlPageNetObjectParent
{
    Q_OBJECT

    // Borrowed; they outlive the widget.
    const cTouchScreenServices& mServices;

public:
    static constexpr qint64 cBuilderIdleLimitMs = 5000;
    static const QColor& DividerColour();

    cEastComponentPage(const cTouchScreenServices& services, cFormBaseTouchScreenTypeAware* form, UBYTE pageIndex,
                       QWidget* parent);
    ~cEastComponentPage() override;

    void PageUpdated(UWORD parameter) override;
    void CreatePage(const sEastSoftPage& page);
    void SetActive(bool active);
    void Link();
    void Unlink();
    void SetVisible(bool visible);
    void ForceControls(bool force);
    eTouchScreenType GetTouchScreenType() const;
    void Layout();
    void SetupHighlightWidgets();
    cCPRHighlightWidget* GetCPRHighlightWidgetForBlockType(eSoftRotaryBlockType type, bool top);
    cListenHighlightWidget* GetListenHighlightWidgetForBlockType(eSoftRotaryBlockType type, bool top);

    UBYTE GetPageIndex() const { return mPageIndex; }
    bool IsActive() const { return mActive; }
    bool IsPageVisible() const { return mVisible; }
    bool IsForced() const { return mForceControls; }
    bool PaintsBackground() const { return mPaintBackground; }
    const QRect& GetDividerRect() const { return mDividerRect; }
    cSoftRotaryControlPageNetObject* GetPageNetObject() const { return mPageNetObject; }
    cEastComponentBlock* GetTopBlock() const { return mTopBlock; }
    cEastComponentBlock* GetBottomBlock() const { return mBottomBlock; }
    cEastWestSettingsSceneList* GetSceneList() const { return mSceneList; }
    cCPRHighlightWidget* GetTopCPRHighlight() const { return mTopCPRHighlight; }
    cCPRHighlightWidget* GetBottomCPRHighlight() const { return mBottomCPRHighlight; }
    cListenHighlightWidget* GetTopListenHighlight() const { return mTopListenHighlight; }
    cListenHighlightWidget* GetBottomListenHighlight() const { return mBottomListenHighlight; }
    // Rebuilds still waiting for the builder.
    int WaitingRebuilds() const;
    // The parameter the page object follows.
    UWORD GetManagerParameter() const { return mManagerParameter; }

signals:
    void NewPage();
    void PageLeft();
    void PageRight();

public slots:
    void ResetPage();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Rebuild(const sEastSoftPage& page);
    void BuildScenePage();
    void BuildBlockPage(const sEastSoftPage& page);
    void DeleteHighlights();
    void TurnOffRotaryLEDs();
    void FetchBackground();

    cFormBaseTouchScreenTypeAware* mForm;
    UBYTE mPageIndex;
    bool mActive = false;
    bool mVisible = false;
    bool mForceControls = false;
    cSoftRotaryControlPageNetObject* mPageNetObject = nullptr;
    cEastComponentBlock* mTopBlock = nullptr;
    cEastComponentBlock* mBottomBlock = nullptr;
    cCPRHighlightWidget* mTopCPRHighlight = nullptr;
    cCPRHighlightWidget* mBottomCPRHighlight = nullptr;
    cListenHighlightWidget* mTopListenHighlight = nullptr;
    cListenHighlightWidget* mBottomListenHighlight = nullptr;
    cEastWestSettingsSceneList* mSceneList = nullptr;
    QRect mDividerRect;
    QPixmap mBackground;
    bool mPaintBackground = false;

    UWORD mManagerParameter = 0;
    sEastSoftPage mPage;
    cBuilderIdleWait* mIdleWait = nullptr;
    sEastSoftPage mPendingPage;
    bool mRebuildWaiting = false;
};
