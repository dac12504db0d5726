#pragma once

// Where the QML widgets find the one QML engine shared by the whole program.
// The UI layer publishes its engine manager here; the widget library knows
// nothing more of it.

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QQmlEngine;
QT_END_NAMESPACE

class iQmlEngineSource
{
public:
    virtual ~iQmlEngineSource() = default;
    virtual QQmlEngine* GetEngine() const = 0;
    // Sets the screen-scaling context properties again from the current factors.
    virtual void ReloadScreenScaling() = 0;
};
