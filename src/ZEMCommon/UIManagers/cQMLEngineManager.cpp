/*
 * Creates, on first demand, the one manager that owns the QML engine, and prepares that engine
 * with image providers, an incubation controller and the context properties QML files read. The
 * provider makers and scaling getters live in atomics outside the instance, so they can be set
 * before it exists; Init then picks them up. Instance also offers the manager to the widgets as
 * their engine source, and DeleteInstance withdraws it before the engine is torn down.
 */
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/qml/cQMLFactoryImageProvider.h"
#include "QtGUIComponents/qml/cQMLPictureFileImageProvider.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "ZEMCommon/UIManagers/cQMLIncubationController.h"

#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

std::atomic<cQMLEngineManager*> cQMLEngineManager::mInstance{nullptr};

namespace
{
double QmlEngineDefaultScalingFactor()
{
    return 1.0;
}

// The two scaling getters are never null, since their setter puts the default in place of null, so
// ReloadScreenScaling calls them untested. A null image maker means there is no such provider.
std::atomic<cQMLEngineManager::tScalingFactorGetter> gQmlEngineScreenScaling{&QmlEngineDefaultScalingFactor};
std::atomic<cQMLEngineManager::tScalingFactorGetter> gQmlEngineFontScaling{&QmlEngineDefaultScalingFactor};
std::atomic<cQMLEngineManager::tImageProviderMaker> gQmlEngineFXImages{nullptr};
std::atomic<cQMLEngineManager::tImageProviderMaker> gQmlEngineProcessingImages{nullptr};

// Runs only from Init, so a maker set later has no effect on an existing engine. The engine takes
// ownership of the provider it is given.
void AddImageProvider(QQmlEngine* engine, const char* id, cQMLEngineManager::tImageProviderMaker maker)
{
    if (!maker)
        return;
    if (QQmlImageProviderBase* provider = maker())
        engine->addImageProvider(QLatin1String(id), provider);
    else
        KV_ERR("No image provider made for \"%s\"", id);
}

QMutex& QmlEngineManagerMutex()
{
    // A local static is built on first use and its construction is thread-safe, so it works
    // regardless of the order in which other statics are initialised.
    static QMutex mutex;
    return mutex;
}

void QmlEngineManagerInitialiser()
{
    cQMLEngineManager::Instance();
}
} // namespace

cQMLEngineManager* cQMLEngineManager::Instance()
{
    if (cQMLEngineManager* existing = mInstance.load())
        return existing;

    cQMLEngineManager* created = nullptr;
    {
        QMutexLocker lock(&QmlEngineManagerMutex());
        // Looked at again under the mutex, because another thread may have created the instance
        // between the first look and the lock.
        if (cQMLEngineManager* existing = mInstance.load())
        {
            KV_TRACE("cQMLEngineManager creation contested. access may NULL");
            return existing;
        }
        created = new cQMLEngineManager();
        mInstance = created;
    }
    created->Init();
    cQQuickWidgetWithOwnContext::SetQmlEngineSource(created);
    return created;
}

void cQMLEngineManager::DeleteInstance()
{
    cQMLEngineManager* manager = nullptr;
    {
        QMutexLocker lock(&QmlEngineManagerMutex());
        // Exchanging under the mutex hands the pointer to one caller only, so the manager is
        // deleted once and a repeated call finds null.
        manager = mInstance.exchange(nullptr);
    }
    if (!manager)
        return;
    // Withdrawn before the delete so that the widgets are not left with a source that no longer
    // exists.
    cQQuickWidgetWithOwnContext::SetQmlEngineSource(nullptr);
    delete manager;
}

void cQMLEngineManager::InstallAsQmlEngineInitialiser()
{
    cQQuickWidgetWithOwnContext::SetQmlEngineInitialiser(&QmlEngineManagerInitialiser);
}

void cQMLEngineManager::SetImageProviderMakers(tImageProviderMaker fxImages, tImageProviderMaker processingImages)
{
    gQmlEngineFXImages = fxImages;
    gQmlEngineProcessingImages = processingImages;
}

void cQMLEngineManager::SetProcessingImageProviderMaker(tImageProviderMaker processingImages)
{
    gQmlEngineProcessingImages = processingImages;
}

void cQMLEngineManager::SetFXImageProviderMaker(tImageProviderMaker fxImages)
{
    gQmlEngineFXImages = fxImages;
}

// Null restores the default factor of 1.0. An engine that already exists shows the new factors
// only after ReloadScreenScaling.
void cQMLEngineManager::SetScalingFactorGetters(tScalingFactorGetter screen, tScalingFactorGetter font)
{
    gQmlEngineScreenScaling = screen ? screen : &QmlEngineDefaultScalingFactor;
    gQmlEngineFontScaling = font ? font : &QmlEngineDefaultScalingFactor;
}

cQMLEngineManager::~cQMLEngineManager()
{
    CleanUp();
}

void cQMLEngineManager::Init()
{
    mEngine = new QQmlEngine();
    mEngine->setOutputWarningsToStandardError(false);
    mIncubationController = new cQMLIncubationController();
    // The engine doesn't take ownership of the controller, so the pointer is kept for CleanUp to
    // delete.
    mEngine->setIncubationController(mIncubationController);

    mEngine->addImageProvider(QLatin1String(cQMLFactoryImageProvider::cProviderId), new cQMLFactoryImageProvider());
    mEngine->addImageProvider(QLatin1String(cQMLPictureFileImageProvider::cProviderId),
                              new cQMLPictureFileImageProvider());
    AddImageProvider(mEngine, cFXImagesProviderId, gQmlEngineFXImages.load());
    AddImageProvider(mEngine, cProcessingImagesProviderId, gQmlEngineProcessingImages.load());

    QQmlContext* root = mEngine->rootContext();
    root->setContextProperty(QStringLiteral("_editor"), true);
    ReloadScreenScaling();
    root->setContextProperty(QStringLiteral("_blockingLayerColour"), QColor(25, 25, 25, 170));
    root->setContextProperty(QStringLiteral("_tftActiveColour"), QColor(247, 173, 52, 255));
    root->setContextProperty(QStringLiteral("_virtualSoundCheckColour"), QColor(255, 90, 0, 255));
}

void cQMLEngineManager::ReloadScreenScaling()
{
    // There is no engine before Init or after CleanUp; the getters are read again when Init runs.
    if (!mEngine)
        return;
    QQmlContext* root = mEngine->rootContext();
    root->setContextProperty(QStringLiteral("_screenScalingFactor"), gQmlEngineScreenScaling.load()());
    root->setContextProperty(QStringLiteral("_fontScalingFactor"), gQmlEngineFontScaling.load()());
}

namespace
{
// Once the event loop has ended, an item view that lets a delegate go hands
// it to the application to be deleted later, which no loop does any more.
// Such items go while their engine lives: a Loader among them still making
// its item reports through the engine as it goes. A view inside one of them
// hands its own delegates over as it goes, so this repeats until none is left.
void DeleteItemsLeftToTheApplication()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    // Views nest a few deep; a bound keeps a quit from running on for ever.
    constexpr int cMostPasses = 64;
    for (int pass = 0; pass < cMostPasses; ++pass)
    {
        // Deleting one item may delete others in the list along with it. Their QPointers then
        // become null, and deleting null does nothing. The separate list is needed because each
        // delete changes the application's children.
        QList<QPointer<QObject>> items;
        for (QObject* child : application->children())
            if (qobject_cast<QQuickItem*>(child))
                items.append(child);
        if (items.isEmpty())
            return;
        for (const QPointer<QObject>& item : items)
            delete item.data();
    }
    KV_ERR("Quick items still left to the application after %d passes: they go after their engine", cMostPasses);
}
}

void cQMLEngineManager::CleanUp()
{
    if (mEngine)
    {
        // The leftover items must go first, while the engine they report to still exists; the
        // cache and the garbage are cleared after that, and the engine goes last.
        DeleteItemsLeftToTheApplication();
        mEngine->clearComponentCache();
        mEngine->collectGarbage();
        delete mEngine;
        mEngine = nullptr;
    }
    // Deleted after the engine, which refers to the controller until its own end. With both
    // pointers reset to null, a second CleanUp does nothing.
    delete mIncubationController;
    mIncubationController = nullptr;
}
