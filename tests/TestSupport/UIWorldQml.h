#pragma once

// The user interface's test world (UIWorld.h): the program's one shared QML
// engine, as the program gives it to the QML widgets its forms build, with
// the factors the program gives it (the screen scaling and the QML font
// factor, the screen scaling over the platform's font scale), so that a QML
// text draws at the size it has in the program. The engine is made at the
// scaling of the first case that asks for it and kept for the cases after,
// made again only for a case at another scaling; the types it compiled stay
// compiled. Set the case's scaling before UseQmlEngine.

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "TestSupport/UIWorld.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"

#include <QCoreApplication>
#include <QEvent>

namespace UIWorld
{
struct sQmlWorld
{
    bool mInstalled = false;
    // The scaling the engine is made at.
    double mScale = 0.0;
};

inline sQmlWorld& QmlWorld()
{
    static sQmlWorld world;
    return world;
}

// The items given up late go first, then the engine, else the process's
// end deletes them after it.
inline void RemoveQmlEngine()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cQMLEngineManager::DeleteInstance();
    cQQuickWidgetWithOwnContext::SetQmlEngineInitialiser(nullptr);
    cQMLEngineManager::SetScalingFactorGetters(nullptr, nullptr);
    QmlWorld().mInstalled = false;
}

// The program's engine for the QML widgets a case builds, at its scaling.
inline void UseQmlEngine()
{
    sQmlWorld& world = QmlWorld();
    const double scale = cScreenScaling::GetScalingFactor();
    if (world.mInstalled && world.mScale == scale)
        return;
    if (world.mInstalled)
        RemoveQmlEngine();
    else
        AtEnd([] {
            if (QmlWorld().mInstalled)
                RemoveQmlEngine();
        });
    cQMLEngineManager::SetScalingFactorGetters(&cScreenScaling::GetScalingFactor,
                                               &cScreenScaling::GetQMLFontScalingFactor);
    cQMLEngineManager::InstallAsQmlEngineInitialiser();
    world.mInstalled = true;
    world.mScale = scale;
}

// After a case, once what held its QML items has gone: the items it gave up
// late (a repeater's, a loader's) go now, not in the next case.
inline void LeaveQml()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace UIWorld
