#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/qml/iQmlEngineSource.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtGlobal>

namespace
{
iQmlEngineSource* gQmlEngineSource = nullptr;
cQQuickWidgetWithOwnContext::tQmlEngineInitialiser gQmlEngineInitialiser = nullptr;
} // namespace

cQQuickWidgetWithOwnContext::cQQuickWidgetWithOwnContext(QWidget* parent)
    : QQuickWidget(GetQmlEngine(), parent)
    , mPageContext(nullptr)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    mPageContext = new QQmlContext(rootContext(), this);
    GiveBackWhileHidden();
}

cQQuickWidgetWithOwnContext::cQQuickWidgetWithOwnContext(QQmlContext* context, QWidget* parent)
    : QQuickWidget(GetQmlEngine(), parent)
    , mPageContext(context)
{
    GiveBackWhileHidden();
}

void cQQuickWidgetWithOwnContext::GiveBackWhileHidden()
{
    // A page not on show holds no scene graph, render target or context:
    // hiding it gives them back and showing it builds them again from the
    // items, which keep their state. Most pages spend most of their time
    // hidden behind another tab.
    quickWindow()->setPersistentSceneGraph(false);
    quickWindow()->setPersistentOpenGLContext(false);
}

void cQQuickWidgetWithOwnContext::SetQmlEngineSource(iQmlEngineSource* source)
{
    gQmlEngineSource = source;
}

void cQQuickWidgetWithOwnContext::SetQmlEngineInitialiser(tQmlEngineInitialiser initialiser)
{
    gQmlEngineInitialiser = initialiser;
}

QQmlEngine* cQQuickWidgetWithOwnContext::GetQmlEngine()
{
    if (!gQmlEngineSource && gQmlEngineInitialiser)
        gQmlEngineInitialiser();
    if (!gQmlEngineSource)
    {
        // The widget then makes an engine of its own: the page still shows,
        // without the shared providers and properties.
        KV_ERR("No shared QML engine is installed");
        return nullptr;
    }
    return gQmlEngineSource->GetEngine();
}

void cQQuickWidgetWithOwnContext::ReloadScreenScaling()
{
    if (gQmlEngineSource)
        gQmlEngineSource->ReloadScreenScaling();
}

void cQQuickWidgetWithOwnContext::setSource(const QUrl& url)
{
    QQmlComponent* component = new QQmlComponent(engine(), url, this);
    if (!component->isReady())
        qCritical("%s", qPrintable(component->errorString()));
    QObject* object = component->beginCreate(mPageContext);
    if (!object)
        return;
    // A page that follows the view's size is built at that size: its
    // bindings then lay it out once, not at its own size and again at the
    // view's.
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item && mBuildAtViewSize && resizeMode() == SizeRootObjectToView && !size().isEmpty())
        item->setSize(QSizeF(size()));
    component->completeCreate();
    object->setParent(this);
    setContent(url, component, object);
}
