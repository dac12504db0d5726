/*
 * Keeps the name and arguments of the screen last asked for and builds its form from them. Each
 * public request goes through Show, which stores both and calls MakeScreen; SetForms calls
 * MakeScreen too, so a screen requested before the makers arrive appears once they do. At most one
 * form is held at a time.
 */
#include "TouchScreen/Core/Dialog/cUnconnectedDisplayDriver.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"

#include <QPixmap>

cUnconnectedDisplayDriver::cUnconnectedDisplayDriver(eTouchScreenType type, cLayeredWidgetLayout* layout,
                                                     QWidget* parent)
    : cImageWidget(parent)
    , mType(type)
    , mLayout(layout)
{
    cSquishableWidget::setObjectName(QStringLiteral("UnconnectedDisplayDriver"));
    SetPixmap(QPixmap(BACKGROUND_IMAGE), SCALE_MODE_STRETCH);
    if (mLayout)
        mLayout->SetBaseWidget(this);
}

cUnconnectedDisplayDriver::~cUnconnectedDisplayDriver()
{
    // The guarded pointer is null when no form was made or it has already gone, and deleting null
    // does nothing.
    delete mForm.data();
}

void cUnconnectedDisplayDriver::resizeEvent(QResizeEvent* event)
{
    cImageWidget::resizeEvent(event);
    // The form is placed by hand, so it has to follow each resize here.
    if (mForm)
        mForm->setGeometry(rect());
}

void cUnconnectedDisplayDriver::SetForms(const cTouchScreenForms* forms)
{
    // The same pointer again keeps the form that is up, with whatever state it holds.
    if (forms == mForms)
        return;
    mForms = forms;
    MakeScreen();
}

void cUnconnectedDisplayDriver::ShowConnectingToSurfaceScreen()
{
    Show(UnconnectedScreens::cConnectingToSurface, {});
}

void cUnconnectedDisplayDriver::ShowConnectingToTarvexScreen()
{
    Show(UnconnectedScreens::cConnectingToTarvex, {});
}

void cUnconnectedDisplayDriver::ShowCancelConnectionScreen()
{
    Show(UnconnectedScreens::cCancelConnection, {});
}

void cUnconnectedDisplayDriver::ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subType)
{
    Show(UnconnectedScreens::cConnectionFailed, {{QStringLiteral("subType"), static_cast<int>(subType)}});
}

void cUnconnectedDisplayDriver::ShowLostCommsScreen(bool surfaceReportsLostComms, bool lostToSurface, bool lostToTarvex)
{
    Show(UnconnectedScreens::cLostComms, {{QStringLiteral("surfaceReportsLostComms"), surfaceReportsLostComms},
                                          {QStringLiteral("lostCommsToSurface"), lostToSurface},
                                          {QStringLiteral("lostCommsToTarvex"), lostToTarvex}});
}

void cUnconnectedDisplayDriver::Show(const char* name, QVariantHash arguments)
{
    mScreenName = QLatin1String(name);
    mArguments = std::move(arguments);
    MakeScreen();
}

void cUnconnectedDisplayDriver::MakeScreen()
{
    // Deleted before the checks below, so a request that makes no form still takes the previous
    // screen down and GetScreenForm() then returns null.
    delete mForm.data();
    if (!mForms || mScreenName.isEmpty())
        return;
    if (!mForms->Has(mScreenName))
    {
        KV_TRACE("No form makes the touch screen's %s; the background stays", qPrintable(mScreenName));
        return;
    }
    mForm = mForms->Make(mScreenName, this, mArguments);
    if (!mForm)
        return;
    // Sized now because resizeEvent only reaches a form that already exists.
    mForm->setGeometry(rect());
    mForm->show();
}
