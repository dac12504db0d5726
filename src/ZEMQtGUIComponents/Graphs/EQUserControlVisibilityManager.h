#pragma once

// Shows or hides a PEQ band's frequency, width and gain boxes by the band's
// EQ type: a bell uses all three, a shelf has no width, a low-pass or
// high-pass type neither width nor gain; the highlight over the gain box is
// enabled exactly while the gain box shows. The state arrives from a
// visibility driver on the message-pump thread; the widgets change through
// thread-safe requests and a queued call.

#include "QtGUIComponents/Widgets/Bases/cUserControl.h"

#include <atomic>

class cCPRHighlightWidget;
class cValueWidget;

class cEQUserControlVisibilityManager : public cUserControlVisibilityManagerInterface
{
    Q_OBJECT

public:
    // The highest state with a meaning; above it nothing changes.
    static constexpr unsigned char cLastState = 5;

    cEQUserControlVisibilityManager(cExternalControllerManagerInterface* manager, QObject* parent);
    ~cEQUserControlVisibilityManager() override;

    // The boxes and the highlight are borrowed; they outlive the manager.
    void Init(cValueWidget* frequency, cValueWidget* width, cValueWidget* gain, cCPRHighlightWidget* highlight);
    // Ignored before Init and above cLastState.
    void SetState(unsigned char state) override;

private:
    std::atomic<bool> mEnabled{false};
    cUserControl* mFrequency = nullptr;
    cUserControl* mWidth = nullptr;
    cUserControl* mGain = nullptr;
    cCPRHighlightWidget* mHighlight = nullptr;
};
