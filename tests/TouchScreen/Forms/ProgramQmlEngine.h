#pragma once

// The program's one shared QML engine for a test world of forms: the QML
// widgets the forms build take it, with the factors the program gives it,
// the screen scaling and the QML font factor (the screen scaling over the
// platform's font scale), so that a QML text draws at the size it has in the
// program. Set the screen scaling before the engine is made.

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"

#include <QCoreApplication>
#include <QEvent>

namespace ProgramQmlEngine
{
inline void Install()
{
    cQMLEngineManager::SetScalingFactorGetters(&cScreenScaling::GetScalingFactor,
                                               &cScreenScaling::GetQMLFontScalingFactor);
    cQMLEngineManager::InstallAsQmlEngineInitialiser();
}

// After what holds QML items has gone: the items given up late go first,
// then the engine, else the process's end deletes them after it.
inline void Remove()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cQMLEngineManager::DeleteInstance();
    cQQuickWidgetWithOwnContext::SetQmlEngineInitialiser(nullptr);
    cQMLEngineManager::SetScalingFactorGetters(nullptr, nullptr);
}
} // namespace ProgramQmlEngine
