#pragma once

// The east zone of a touch screen: three east pages, one shown at a time,
// sliding in and out as the surface's soft-rotary page switch changes, the
// three page pips, the "Setup" overlay while the surface is in setup mode,
// and the east setup screen it opens. Swipes on the pages ask the touch
// screen's soft-rotary manager for the next page; the change comes back from
// the surface. Configuration and user changes rebuild the pages: the shown
// page at once, the other two one a turn of the event loop after it (a page
// about to show is rebuilt first if it still waits).
//
// GUI thread only; the manager's page and the setup switch arrive queued.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QRect>

#include <array>

class cColouredWidget;
class cEastComponentPage;
class cEastSetupForm;
class cPageControl;
class cStyledPanel;
class cTFTSoftRotaryManager;
class cTouchScreenServices;
class QPropertyAnimation;

class cEastComponentForm : public cFormBaseTouchScreenTypeAware
{
    Q_OBJECT

    // Borrowed; they outlive the widget.
    const cTouchScreenServices& mServices;

public:
    static constexpr int cPages = 3;
    static constexpr int cSlideMs = 400;

    cEastComponentForm(cTouchScreenServices& services, eTouchScreenType type, QWidget* parent);
    ~cEastComponentForm() override;

    void AboutToHideForm() override;
    // The help tags of the shown page's top and bottom rows, each while its
    // row shows a block.
    static constexpr char cTopRowHelpKey[] = "BankEastTop";
    static constexpr char cBottomRowHelpKey[] = "BankEastBottom";
    void AppendHelpKeys(QStringList& path) const override;

    cEastComponentPage* GetPage(int index) const { return mPages[size_t(index)]; }
    // Whether the page waits to be rebuilt after a reset.
    bool IsResetWaiting(int index) const { return mResetWaiting[size_t(index)]; }
    UBYTE GetCurrentPage() const { return mCurrentPage; }
    UBYTE GetPreviousPage() const { return mPreviousPage; }
    cPageControl* GetPageControl() const { return mPageControl; }
    cColouredWidget* GetSetupOverlay() const { return mSetupOverlay; }
    cEastSetupForm* GetSetupForm() const { return mSetupForm; }
    QPropertyAnimation* GetMiddlePageAnimation() const { return mMiddlePageAnimation; }
    QPropertyAnimation* GetRightPageAnimation() const { return mRightPageAnimation; }
    const QRect& GetFormRect() const { return mFormRect; }

public slots:
    void SetCurrentPage(UBYTE CurrentPage);
    void MixerConfigurationChanged(bool ShowRestore);
    void InputConfigurationChanged();
    void CurrentUserChanged(UWORD);
    void SetupSwitchState(bool Active);
    void SetupRequested();
    void AnimationFinished();
    void PageLeft();
    void PageRight();

private:
    void CreateOverlay();
    void ResetPages();
    // The first page that waits for its reset, reset; whether one waits still.
    bool ResetNextWaitingPage();
    void ResetPageIfWaiting(UBYTE page);
    void SettleSlides();
    void Slide(QPropertyAnimation* animation, QPoint from, QPoint to);
    void AnimateFromLeftToMiddle();
    void AnimateFromLeftOrMiddleToRight();
    void AnimateFromMiddleToLeft();
    void AnimateFromRightToLeftOrMiddle();

    std::array<cEastComponentPage*, cPages> mPages{};
    std::array<bool, cPages> mResetWaiting{};
    // While the waiting pages are reset a pass of the event loop each.
    bool mResetsBeingMade = false;
    UBYTE mCurrentPage = 0;
    UBYTE mPreviousPage = 0;
    cStyledPanel* mPanel = nullptr;
    cPageControl* mPageControl = nullptr;
    cColouredWidget* mSetupOverlay = nullptr;
    cEastSetupForm* mSetupForm = nullptr;
    QPropertyAnimation* mMiddlePageAnimation = nullptr;
    QPropertyAnimation* mRightPageAnimation = nullptr;
    QRect mFormRect;
    cTFTSoftRotaryManager* mSoftRotaryManager = nullptr;
};
