#pragma once

// Counts the events of one type that the objects it filters get.

#include <QEvent>
#include <QObject>

class cEventCounter : public QObject
{
public:
    explicit cEventCounter(QEvent::Type type)
        : mType(type)
    {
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
