#pragma once

// The System page's connection tab alone on a view at half its design size
// (1356 x 707), on the program's QML engine, given its back end and shown
// "Disconnected" as the page shows it; every QML warning meanwhile is
// gathered. The view and the engine go with the object.

#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "TestSupport/QmlWarnings.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
#include "ZEMEditor/MainWindowQml.h"

#include <QObject>
#include <QQuickItem>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <memory>

class cConnectionTabView
{
public:
    explicit cConnectionTabView(QObject* backEnd)
    {
        RegisterMainWindowQml();
        cQMLEngineManager::InstallAsQmlEngineInitialiser();
        mWarnings = std::make_unique<cQmlWarnings>(*cQMLEngineManager::Instance()->GetEngine());
        mView = std::make_unique<cQQuickWidgetWithOwnContext>(nullptr);
        mView->setResizeMode(QQuickWidget::SizeRootObjectToView);
        mView->resize(1356, 707);
        mView->setSource(QUrl(QStringLiteral("qrc:/qml/ConnectionTab.qml")));
        mTab = mView->rootObject();
        if (!mTab)
            return;
        mTab->setProperty("backEnd", QVariant::fromValue(backEnd));
        QMetaObject::invokeMethod(mTab, "enter", Q_ARG(QVariant, QStringLiteral("Disconnected")));
    }
    ~cConnectionTabView()
    {
        mView.reset();
        mWarnings.reset();
        cQMLEngineManager::DeleteInstance();
    }
    cConnectionTabView(const cConnectionTabView&) = delete;
    cConnectionTabView& operator=(const cConnectionTabView&) = delete;

    // Null when the tab could not be made.
    QQuickItem* Tab() const { return mTab; }
    cQQuickWidgetWithOwnContext& View() const { return *mView; }
    // The warnings so far; the view's own come only once it is gone.
    QStringList Warnings() const { return mWarnings->mWarnings; }
    // Deletes the view (and the tab with it), keeping the warnings.
    void CloseView()
    {
        mView.reset();
        mTab = nullptr;
    }

private:
    std::unique_ptr<cQmlWarnings> mWarnings;
    std::unique_ptr<cQQuickWidgetWithOwnContext> mView;
    QQuickItem* mTab = nullptr;
};
