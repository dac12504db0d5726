#pragma once

// The program's one shared QML engine for a test world of forms: the QML
// widgets the forms build take it, with the screen's scaling factors.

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
