#pragma once

// Lets QML objects be created asynchronously in small slices: while objects
// incubate, every pass of the event loop gives incubation 2 ms.

#include <QObject>
#include <QQmlIncubationController>

QT_BEGIN_NAMESPACE
class QTimerEvent;
QT_END_NAMESPACE

class cQMLIncubationController : public QObject, public QQmlIncubationController
{
    Q_OBJECT
public:
    static constexpr int cIncubationSliceMs = 2;

    explicit cQMLIncubationController(QObject* parent = nullptr)
        : QObject(parent)
    {
    }

    bool IsTimerRunning() const { return mTimerId != 0; }

protected:
    void timerEvent(QTimerEvent* event) override;
    void incubatingObjectCountChanged(int count) override;

private:
    int mTimerId = 0;
};
