#pragma once

// Counts the events of one type that the object it watches gets.

#include <QEvent>
#include <QObject>

class cEventCounter : public QObject
{
public:
    cEventCounter(QObject* watched, QEvent::Type type)
        : mType(type)
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == mType)
            ++mCount;
        return false;
    }
    int mCount = 0;

private:
    QEvent::Type mType;
};
