#pragma once

// The start-up dialog's page: lets the user pick the engine-rack and surface
// models before the offline system is built. The hosting dialog is accepted
// when the choice is stored; closing it otherwise leaves the settings alone.

#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"

QT_BEGIN_NAMESPACE
class QDialog;
QT_END_NAMESPACE

class cInitialSystemSetupDialog : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
public:
    static constexpr const char* cSource = "qrc:/qml/InitialSystemSetupDialog.qml";

    explicit cInitialSystemSetupDialog(QDialog* parent);

private:
    // Makes sure the shared engine and the QML types exist before the base
    // widget is built on them.
    static QDialog* PrepareQml(QDialog* parent);
};
