/*
 * Loads the start-up page into a widget built on prepared QML types, handing the page its hosting
 * dialog so that it can act on it.
 */
#include "ZEMEditor/OfflineSystem/cInitialSystemSetupDialog.h"

#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMEditor/OfflineSystem/OfflineSystemQmlTypes.h"

#include <QDialog>
#include <QQmlContext>
#include <QVariant>

QDialog* cInitialSystemSetupDialog::PrepareQml(QDialog* parent)
{
    RegisterOfflineSystemQmlTypes();
    cQMLEngineManager::InstallAsQmlEngineInitialiser();
    return parent;
}

cInitialSystemSetupDialog::cInitialSystemSetupDialog(QDialog* parent)
    : cQQuickWidgetWithOwnContext(PrepareQml(parent))
{
    // Set before the source, so the page finds _parent while it loads.
    GetPageContext()->setContextProperty(QStringLiteral("_parent"), QVariant::fromValue<QObject*>(parent));
    setResizeMode(QQuickWidget::SizeViewToRootObject);
    setSource(QUrl(QLatin1String(cSource)));
}
