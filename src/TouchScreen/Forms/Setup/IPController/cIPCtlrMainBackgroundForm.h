#pragma once

// The titled panel behind the IP-controller setup pages of one side: its
// title names the controller the side's UI manager has selected, "Lumbra - "
// or "Fennix - " followed by the name the device reports, or by the slot
// number counted from 1 while it has reported none. Every status change of
// any slot of the side retitles it.
//
// Threads: GUI thread; both managers' signals come from the message pump
// and arrive queued. The managers belong to the UI manager holder.

#include "KVNet/Core/KVTypes.h"

#include <QWidget>

enum eIPControllerManagerType : int;
class cIPCtlrStatusManager;
class cIPCtlrUIManager;
class cStyledPanel;
class iUIStyles;

class cIPCtlrMainBackgroundForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int cWidth = 756;
    static constexpr int cHeight = 488;

    // The styles it is drawn with must outlive it.
    cIPCtlrMainBackgroundForm(const iUIStyles& styles, cIPCtlrUIManager* uiManager, cIPCtlrStatusManager* statusManager,
                              QWidget* parent);
    ~cIPCtlrMainBackgroundForm() override;

    void CreateUI();
    // The two connections the constructor makes itself.
    void ConnectSignals();

    // The title for the UI manager's current kind and slot, as shown.
    QString TitleText() const;
    cStyledPanel* Panel() const { return mPanel; }
    cIPCtlrUIManager* UIManager() const { return mUIManager; }
    // Whether the UI manager has taken over the kind and slot selected and
    // the title shown names them: the manager takes a selection over at its
    // next tick and tells of it a few ticks later, queued, so a selection
    // just made is shown some time after.
    bool ShowsSelection(eIPControllerManagerType type, UWORD slot) const;

public Q_SLOTS:
    void SelectionChangedSlot();

private:
    const iUIStyles& mStyles;
    cIPCtlrUIManager* mUIManager;
    cIPCtlrStatusManager* mStatusManager;
    cStyledPanel* mPanel = nullptr;
};
