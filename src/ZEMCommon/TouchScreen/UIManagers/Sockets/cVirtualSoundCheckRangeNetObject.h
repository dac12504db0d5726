#pragma once

// The virtual sound check's range as the client model asks it: network
// object "Rozodid AvoviRuved Range", linked both ways to the engine's
// channel mapper (its range start and end), answering whether a zero-based
// input or socket index lies in the range.
//
// Threads: messages arrive on the message pump, inRange is asked on the GUI
// thread: start and end are single atomic words, no lock is taken. The
// signals reach GUI-thread receivers queued.

#include "ZEMCommon/TouchScreen/UIManagers/Channels/ChannelServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/SocketServices.h"

#include "KVNet/Core/cNetObject.h"

#include <atomic>
#include <string>

class cVirtualSoundCheckRangeNetObject : public cVirtualSoundCheckRange,
                                         public cNetObject,
                                         public iVirtualSoundCheckRange
{
    Q_OBJECT
    Q_PROPERTY(int start READ start WRITE setStart NOTIFY startChanged)
    Q_PROPERTY(int end READ end WRITE setEnd NOTIFY endChanged)

public:
    static constexpr char cObjectName[] = "Rozodid AvoviRuved Range";

    // enginePrefix: the engine's name prefix (empty offline). Under the dispatch lock.
    explicit cVirtualSoundCheckRangeNetObject(const std::string& enginePrefix, QObject* parent = nullptr);
    ~cVirtualSoundCheckRangeNetObject() override;

    // One-based first socket.
    int start() const { return mStart.load() + 1; }
    // One past the last zero-based input (the one-based last socket).
    int end() const { return mEnd.load(); }

    void EntrypointMessage(cKVNetMessage& message) override;

    // iVirtualSoundCheckRange, for the channels.
    bool InRange(int input) const override { return inRange(input); }
    QMetaObject::Connection ConnectRangeChanged(QObject* context, std::function<void()> slot) const override;

public slots:
    bool inRange(int InputNumber) const override;
    // Zero-based start; nothing is sent.
    void setStart(int start);
    void setEnd(int end);

signals:
    void startChanged(int start);
    void endChanged(int end);

private:
    std::atomic<int> mStart{0};
    std::atomic<int> mEnd{128};
};
