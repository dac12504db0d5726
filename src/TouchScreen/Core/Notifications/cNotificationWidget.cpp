#include "TouchScreen/Core/Notifications/cNotificationWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationWidgetState.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QColor>
#include <QPoint>

cNotificationWidget::cNotificationWidget(cLayeredWidgetLayout* layout, cUserInterfaceDialog* dialog,
                                         cNotificationWidgetState* state)
    : QObject(dialog)
    , mLayeredLayout(layout)
    , mDialog(dialog)
    , mState(state)
{
    // A hidden child of the window until the layer takes it, so that it can
    // never show as a window of its own.
    auto* base = new cColouredWidget(dialog, QColor(0, 0, 0, 0));
    base->hide();
    base->setObjectName(QStringLiteral("NotificationBaseWidget"));
    base->SetMouseReportingEnabled(true);
    mBaseWidget = base;
    mNotificationImage = MakeIcon("NotificationImage", "INFORMATION");
    // Created second: lies above the information icon.
    mWarningImage = MakeIcon("WarningImage", "WARNING");
    if (mLayeredLayout)
        mLayeredLayout->AddToLayer({base,
                                    cZEMScreenScaling::GetScaledGeometry(cDesignX, cDesignY, cDesignSide, cDesignSide),
                                    static_cast<eUILayer>(cLayer), false});
    else
        KV_ERR("The notification icon has no layer to lie on");
    SetIconsVisible();
    connect(base, &cColouredWidget::Pressed, this, &cNotificationWidget::NotificationButtonPressed);
    if (mState)
        connect(mState, &cNotificationWidgetState::NotificationsUpdated, this, &cNotificationWidget::SetIconsVisible);
}

cNotificationWidget::~cNotificationWidget()
{
    if (!mBaseWidget)
        return;
    if (mLayeredLayout)
        mLayeredLayout->RemoveFromLayer(mBaseWidget);
    delete mBaseWidget.data();
}

QSize cNotificationWidget::IconSize()
{
    const double factor = cScreenScaling::GetScalingFactor();
    return QSize(static_cast<int>(cDesignSide * factor), static_cast<int>(cDesignSide * factor));
}

cImageWidget* cNotificationWidget::MakeIcon(const char* name, const char* style)
{
    auto* image = new cImageWidget(mBaseWidget);
    image->setObjectName(QLatin1String(name));
    image->resize(IconSize());
    const QPixmap icon = cTouchScreenServices::StylesFor(this).Graphics()->GetIcon(IconSize(), QLatin1String(style));
    image->SetImage(icon.toImage(), cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
    image->move(0, 0);
    return image;
}

void cNotificationWidget::SetIconsVisible()
{
    if (!mBaseWidget || !mBaseWidget->parentWidget())
        return;
    const bool notification = mState && mState->IsNotificationPending();
    const bool error = mState && mState->IsErrorPending();
    mBaseWidget->setVisible(notification || error);
    mNotificationImage->setVisible(notification && !error);
    mWarningImage->setVisible(error);
}

void cNotificationWidget::NotificationButtonPressed()
{
    if (mDialog)
        mDialog->ShowHomeScreen();
}
