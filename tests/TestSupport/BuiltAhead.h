#pragma once

// A form made as the touch screen makes it while it builds its screens
// ahead, in a holder inside a step, and what it leaves for later steps; and
// a widget tree written out, to hold a form made so beside one made at once.

#include "TestSupport/WaitUntil.h"
#include "TouchScreen/Core/Dialog/cScreensAhead.h"

#include <QCoreApplication>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>

namespace BuiltAhead
{
// Each widget in the tree, parents first, in the order of their children:
// depth, class, name, place and whether it is hidden.
inline std::string Tree(const QWidget* widget, int depth = 0)
{
    const QRect place = widget->geometry();
    std::string line = std::string(size_t(depth), ' ') + widget->metaObject()->className() + " '" +
                       widget->objectName().toStdString() + "' " + std::to_string(place.x()) + "," +
                       std::to_string(place.y()) + " " + std::to_string(place.width()) + "x" +
                       std::to_string(place.height()) + (widget->isHidden() ? " hidden" : "") + "\n";
    for (const QObject* child : widget->children())
        if (const auto* inside = qobject_cast<const QWidget*>(child); inside && !inside->isWindow())
            line += Tree(inside, depth + 1);
    return line;
}

// Events processed until the tree under widget reads the same after a pass
// as before it: its layouts done and nothing posted left to move it. False
// when it still changes at the bound.
inline bool LaidOut(const QWidget* widget)
{
    std::string last;
    return WaitUntil([&]() {
        QCoreApplication::processEvents();
        std::string now = Tree(widget);
        const bool same = now == last;
        last = std::move(now);
        return same;
    });
}

// What a form made in a step left.
struct sLeft
{
    // Parts waiting for later steps right after the step that made it.
    bool mAfterItsStep = false;
    // Every part made once the steps ran out, within the bound.
    bool mMadeInTime = false;
};

// make(holder) makes the form in holder in the one step of a screen built
// ahead; with finishEarly the screen's showing then asks for what is left
// (as the first opening does), else the later steps make it.
inline sLeft MakeInSteps(QWidget* holder, const std::function<void(QWidget*)>& make, bool finishEarly = false)
{
    QWidget main;
    bool made = false;
    cScreensAhead ahead(
        nullptr, {TFT_STATE_FX},
        [&](eTFTSwitchStates) {
            if (made)
                return false;
            make(holder);
            made = true;
            return true;
        },
        [](eTFTSwitchStates) { return nullptr; }, &main, []() { return false; });
    ahead.SetQuietMs(0);
    ahead.Start();
    sLeft left;
    if (!WaitUntil([&]() { return made; }))
        return left;
    left.mAfterItsStep = cScreensAhead::HasDeferred();
    if (finishEarly)
        cScreensAhead::FinishInside(holder);
    left.mMadeInTime = WaitUntil([&]() { return ahead.IsDone(); });
    return left;
}
} // namespace BuiltAhead
