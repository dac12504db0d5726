#pragma once

// "TouchScreen Show Recall Active Client": this touch screen's part in the
// engine's show-recall handshake. The manager announces a pending recall
// (ShowRecallPending), the window tears its menus down and says it is ready
// (ShowRecallActivationReady, sent once), and the manager announces the
// recall complete (ShowRecallComplete).
//
// Threads: announcements arrive on the message pump and leave as signals
// (the window connects them queued); ShowRecallActivationReady runs on the
// GUI thread and takes the dispatch lock. The two flags are atomic.

#include "KVNet/Core/cNetObject.h"

#include <QObject>

#include <atomic>

class cShowRecallActivationClient : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr char cObjectName[] = "TouchScreen Show Recall Active Client";
    static constexpr UWORD cNumberOfParameters = 2;
    // Both ways with the manager's pending announcement (bool byte in, an
    // empty message out when ready).
    static constexpr UWORD P_PENDING = PARAMETER_BASE;
    // Both ways with the manager's completion (bool byte).
    static constexpr UWORD P_COMPLETE = PARAMETER_BASE + 1;

    explicit cShowRecallActivationClient(QObject* parent = nullptr);
    ~cShowRecallActivationClient() override;

    // Queues the two links to the manager behind the engine's name prefix.
    void CreateAssignments(const char* prefix);
    void EntrypointMessage(cKVNetMessage& message) override;

    // Announces a pending recall here, as the manager would.
    void ShowRecallActivationPending();
    bool IsPending() const { return mPending; }
    bool IsRecallActive() const { return mRecallActive; }

public slots:
    // With a recall pending, tells the manager this touch screen is ready.
    void ShowRecallActivationReady();

signals:
    void ShowRecallPending();
    void ShowRecallComplete();

private:
    std::atomic<bool> mPending{false};
    std::atomic<bool> mRecallActive{false};
};
