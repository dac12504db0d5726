#pragma once

// An object made on first use as a child of a given parent: animation
// groups that may stay empty are never made at all. A copy shares the same
// object; nobody owns it but its parent.

#include <QObject>

template<class tObject>
class Lazy
{
public:
    explicit Lazy(QObject* parent = nullptr, tObject* object = nullptr)
        : mParent(parent)
        , mObject(object)
    {
    }

    // The object, made now when it does not exist yet.
    tObject* Get()
    {
        if (!mObject)
            mObject = new tObject(mParent);
        return mObject;
    }

    tObject* Object() const { return mObject; }
    bool IsNull() const { return mObject == nullptr; }

    // For groups: the animation joins the group, made on demand.
    template<class tMember>
    void Add(tMember* member)
    {
        Get()->addAnimation(member);
    }

private:
    QObject* mParent;
    tObject* mObject;
};
