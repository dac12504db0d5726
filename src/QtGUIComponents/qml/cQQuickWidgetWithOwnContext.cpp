#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cHiddenGiveBack.h"
#include "QtGUIComponents/qml/iQmlEngineSource.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlIncubationController>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResizeEvent>
#include <QSGRendererInterface>
#include <QtGlobal>

namespace
{
iQmlEngineSource* gQmlEngineSource = nullptr;
cQQuickWidgetWithOwnContext::tQmlEngineInitialiser gQmlEngineInitialiser = nullptr;

// A page has given back since the engine last collected its garbage.
bool gCollectionOwed = false;
// Since a page was last shown.
QElapsedTimer& SinceAShow()
{
    static QElapsedTimer since;
    return since;
}

// Once a run of give-backs is over, just before the heap is trimmed: what
// the pages let go of (a routing view's bindings, a page's items) is only
// garbage of the engine's script heap until its next collection, which an
// idle program would not make. The collection holds the GUI thread for a
// few milliseconds up to some tens, so not within a moment of a page's
// showing nor while the engine is making objects: the garbage then waits
// for the next run.
void CollectPagesGarbage()
{
    if (!gCollectionOwed || !gQmlEngineSource)
        return;
    // Shown since the run began (however late its trim's timer came).
    if (SinceAShow().isValid() && SinceAShow().elapsed() <= cHiddenGiveBack::SinceTrimScheduledMs())
        return;
    QQmlEngine* engine = gQmlEngineSource->GetEngine();
    if (!engine)
        return;
    if (engine->incubationController() && engine->incubationController()->incubatingObjectCount() > 0)
        return;
    gCollectionOwed = false;
    engine->collectGarbage();
}
} // namespace

cQQuickWidgetWithOwnContext::cQQuickWidgetWithOwnContext(QWidget* parent)
    : QQuickWidget(GetQmlEngine(), parent)
    , mPageContext(nullptr)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    mPageContext = new QQmlContext(rootContext(), this);
    InitGiveBack();
}

cQQuickWidgetWithOwnContext::cQQuickWidgetWithOwnContext(QQmlContext* context, QWidget* parent)
    : QQuickWidget(GetQmlEngine(), parent)
    , mPageContext(context)
{
    InitGiveBack();
}

void cQQuickWidgetWithOwnContext::InitGiveBack()
{
    static const bool collecting = [] {
        cHiddenGiveBack::AddSharedCache(CollectPagesGarbage);
        return true;
    }();
    Q_UNUSED(collecting);
    new cHiddenGiveBack(this, [this] {
        gCollectionOwed = true;
        GiveBack();
    });
}

void cQQuickWidgetWithOwnContext::GiveBack()
{
    // On OpenGL only: the software backend has no context or driver memory
    // to give back. A window change makes the view give back its scene
    // graph, its render target and its context, for which the driver holds
    // much; shown again, it makes them anew, as on its first show.
    if (isVisible() || !quickWindow()->isSceneGraphInitialized() || !DrawsWithOpenGL())
        return;
    QEvent windowChange(QEvent::WindowChangeInternal);
    QQuickWidget::event(&windowChange);
}

bool cQQuickWidgetWithOwnContext::DrawsWithOpenGL() const
{
    const QSGRendererInterface* renderer = quickWindow()->rendererInterface();
    return renderer && renderer->graphicsApi() == QSGRendererInterface::OpenGL;
}

void cQQuickWidgetWithOwnContext::resizeEvent(QResizeEvent* event)
{
    // The software backend's resize only sizes its picture.
    if (isVisible() || !DrawsWithOpenGL())
    {
        mResizeOwed = false;
        QQuickWidget::resizeEvent(event);
        return;
    }
    if (resizeMode() == SizeRootObjectToView)
        if (QQuickItem* root = rootObject())
            root->setSize(QSizeF(event->size()));
    mResizeOwed = true;
}

void cQQuickWidgetWithOwnContext::showEvent(QShowEvent* event)
{
    // A widget being shown is sent its pending resize just before: this is
    // where it now comes.
    if (mResizeOwed)
    {
        mResizeOwed = false;
        QResizeEvent resize(size(), size());
        QQuickWidget::resizeEvent(&resize);
    }
    SinceAShow().start();
    QQuickWidget::showEvent(event);
}

void cQQuickWidgetWithOwnContext::PolishAhead()
{
    QQuickItem* root = rootObject();
    if (isVisible() || size().isEmpty() || !root)
        return;
    // The scene takes the view's size at the first showing's resize; items
    // that make what lies in view ask the scene's size.
    // As the first showing places it: where the view lies on the screen.
    QQuickWindow* scene = quickWindow();
    scene->setGeometry(QRect(mapToGlobal(QPoint(0, 0)), size()));
    scene->contentItem()->setSize(QSizeF(size()));
    if (resizeMode() == SizeRootObjectToView)
        root->setSize(QSizeF(size()));
    MakeInViewAhead();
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
