/*
 * Builds the QML setup page and moves view sequences between the client's messages, the chosen
 * model that the QML edits, and mSaved, a list of cloned data. A received list goes from the
 * client's signal through a deferred pass to LoadConfigFromMessageSlot, which fills the model and
 * emits ConfigModelChanged(true). Edits stay in the model until AcknowledgeChanges makes them the
 * saved state or Reset rebuilds the model from the previous one. The client is made in the
 * constructor, but linked when Link is called.
 */
#include "TouchScreen/Forms/South/cSouthSetupForm.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "TouchScreen/Core/Dialog/cScreensAhead.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/South/cSouthConfigBase.h"
#include "TouchScreen/Forms/South/cSouthConfigClient.h"
#include "TouchScreen/Forms/South/cSouthConfigModel.h"

#include <QQmlContext>
#include <QtQml/qqml.h>

cSouthSetupForm::cSouthSetupForm(const cTouchScreenServices& services, eTouchScreenType type, const char* typeString,
                                 const std::string& surfacePrefix, QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent)
    , mServices(services)
    , mType(type)
{
    setObjectName(QStringLiteral("SouthSetupForm"));
    {
        // A null typeString counts as empty, since a std::string must not be built from a null
        // pointer.
        const std::string name = std::string("South Config Client ") + (typeString ? typeString : "");
        // The lock is held just while the client is made; the block ends before the QML is loaded.
        cSyscallPollLocker lock;
        mClient = new cSouthConfigClient(name.c_str(), type, surfacePrefix, this);
    }
    // A received list is loaded in a pass of the event loop of its own: the
    // surface's list arrives at start with the rest of the start's messages,
    // and its rows and the views it makes would hold that pass long.
    connect(mClient, &cSouthConfigClient::NewConfigMessage, this, [this] {
        // Messages that arrive ahead of the pass share one load: of three in a row, the first
        // schedules it and the other two return here.
        if (mLoadWaiting)
            return;
        mLoadWaiting = true;
        cScreensAhead::SliceAPass(this, [this] {
            // Cleared before the load, so that a message arriving from here on schedules a pass of
            // its own.
            mLoadWaiting = false;
            LoadConfigFromMessageSlot();
            return false;
        });
    });

    // Neither this model nor mChosen is given a parent, so the destructor deletes both.
    mAvailable = new QQmlObjectListModel<cSouthConfigBase>(nullptr);
    mAvailable->setObjectName(QStringLiteral("AvailableViewModes"));
    mAvailable->append(new cSeparateGraphsConfig(mAvailable));
    mAvailable->append(new cUnifiedGraphsConfig(mAvailable));
    mAvailable->append(new cValuesOnlyConfig(mAvailable));
    mAvailable->append(new cSouthMeterConfig(&mServices, mAvailable));

    mChosen = new cSouthConfigModel(&mServices, nullptr);
    mChosen->setObjectName(QStringLiteral("ViewModes"));

    // The context property and the QML types must be in place before setSource, because loading
    // the page resolves them.
    GetPageContext()->setContextProperty(QStringLiteral("_parent"), this);
    RegisterQmlTypes();
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setSource(QUrl(QStringLiteral("qrc:/South/SouthSetupForm.qml")));
    setFocusPolicy(Qt::NoFocus);
}

cSouthSetupForm::~cSouthSetupForm()
{
    // The base class takes the QML scene down after this body has run, so the scene must lose its
    // way to the form before the models are deleted.
    GetPageContext()->setContextProperty(QStringLiteral("_parent"), nullptr);
    delete mAvailable;
    delete mChosen;
    delete mClient;
}

void cSouthSetupForm::RegisterQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    const QString fromModel = QStringLiteral("Only the model may create configs");
    qmlRegisterUncreatableType<cSouthConfigBase>("SouthConfig", 1, 0, "BaseConfig",
                                                 QStringLiteral("Create instances of derived classes, not this"));
    qmlRegisterUncreatableType<cSeparateGraphsConfig>("SouthConfig", 1, 0, "SeparateGraphsConfig", fromModel);
    qmlRegisterUncreatableType<cUnifiedGraphsConfig>("SouthConfig", 1, 0, "UnifiedGraphsConfig", fromModel);
    qmlRegisterUncreatableType<cValuesOnlyConfig>("SouthConfig", 1, 0, "ValuesOnlyConfig", fromModel);
    qmlRegisterUncreatableType<cSouthMeterConfig>("SouthConfig", 1, 0, "MeterConfig", fromModel);
}

QObject* cSouthSetupForm::availableViewModes() const
{
    return mAvailable;
}

void cSouthSetupForm::Link()
{
    mClient->Link();
}

// The pointers are the model's own views, not copies: a later Reset or received list replaces
// them.
QList<cSouthConfigBase*> cSouthSetupForm::GetViewConfigList() const
{
    return mChosen->toList();
}

QList<cSouthConfigChange> cSouthSetupForm::GetChanges() const
{
    return mChosen->GetChanges();
}

// The accepted sequence is saved before it is sent, so Reset goes back to what the others were
// told. Pass false for a sequence that should not be sent out.
void cSouthSetupForm::AcknowledgeChanges(bool informOthers)
{
    mChosen->AcknowledgeChanges();
    SaveState(mChosen->toList());
    if (informOthers)
        SendConfigMessage(mChosen->toList());
}

// Keeps clones, so later edits in the model leave the saved state alone. Views that are null or
// have no data are skipped: three views, one without data, give a SavedCount of 2.
void cSouthSetupForm::SaveState(const QList<cSouthConfigBase*>& views)
{
    mSaved.clear();
    for (const cSouthConfigBase* view : views)
        if (view && view->GetData())
            mSaved.push_back(view->GetData()->Clone());
}

void cSouthSetupForm::SendConfigMessage(const QList<cSouthConfigBase*>& views)
{
    mClient->SendConfigMessage(views);
}

void cSouthSetupForm::Reset()
{
    mChosen->clear();
    QList<cSouthConfigBase*> views;
    // Each saved entry is cloned again, so mSaved stays whole and Reset can be repeated.
    for (const auto& saved : mSaved)
        if (cSouthConfigBase* view = cSouthConfigBase::CloneConfig(&mServices, saved->Clone(), mChosen))
            views.append(view);
    mChosen->AppendViews(views);
    // Acknowledged after the append, so that the rebuilding itself does not remain as a pending
    // change.
    mChosen->AcknowledgeChanges();
}

void cSouthSetupForm::setCurrentView(int view)
{
    if (view == mCurrentView)
        return;
    mCurrentView = view;
    Q_EMIT currentViewChanged(view);
}

void cSouthSetupForm::LoadConfigFromMessageSlot()
{
    mChosen->clear();
    // A received list replaces the screen's: edits not yet applied go with
    // the old list (the last writer wins).
    mChosen->AcknowledgeChanges();
    const cKVNetMessage message = mClient->GetConfigMessage();
    // A message of length 0 or 1 holds no list and gives an empty sequence, which also empties the
    // saved state.
    const QList<cSouthConfigBase*> views = message.mLength >= 2
                                               ? cSouthConfigClient::ReadViewList(&mServices, message, mChosen)
                                               : QList<cSouthConfigBase*>();
    SaveState(views);
    mChosen->AppendViews(views);
    // Emitted last, when the saved state and the model agree. Unlike in Reset, nothing is
    // acknowledged after the append, so what the model recorded for it is still there for the
    // listeners to read.
    Q_EMIT mChosen->ConfigModelChanged(true);
}
