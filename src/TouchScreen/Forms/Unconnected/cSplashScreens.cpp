#include "TouchScreen/Forms/Unconnected/cSplashScreens.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"

namespace SplashScreens
{
constexpr int cButtonWidth = 200;
constexpr int cButtonHeight = 30;
constexpr int cButtonTop = 590;

int Scaled(int value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}
} // namespace SplashScreens

cCancelConnectionForm::cCancelConnectionForm(QWidget* parent)
    : cSplashScreenBase(parent)
{
    using namespace SplashScreens;
    setObjectName(QStringLiteral("CancelConnectionForm"));
    SetLine1Text(tr("Connecting to Tarvex"));
    SetLine2Text(tr("Please wait..."));
    mCancelButton = new cSwitchWidget(mImageWidget);
    SetSwitchWidgetStyleAndFonts(mCancelButton, QStringLiteral("MOMENTARY_DEFAULT"));
    mCancelButton->SetLabelText(tr("Cancel Connection", "Button label"));
    const int width = Scaled(cButtonWidth);
    mCancelButton->setGeometry(CentredLeft(width), Scaled(cButtonTop), width, Scaled(cButtonHeight));
    connect(mCancelButton, &cSwitchWidget::Pressed, this, &cCancelConnectionForm::CancelPressed);
}

void cCancelConnectionForm::CancelPressed()
{
    if (mCancelRequested)
        return;
    mCancelRequested = true;
    cSurfaceDiscovery* discovery = cTouchScreenServices::StylesFor(this).SurfaceDiscoveryIfMade();
    cSyscallPollLocker lock;
    cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    if (!surface)
    {
        KV_ERR("No surface discovery object to cancel the connection");
        return;
    }
    surface->RequestCanceledConnection();
}

cConnectingToTarvexForm::cConnectingToTarvexForm(QWidget* parent)
    : cSplashScreenBase(parent)
{
    setObjectName(QStringLiteral("ConnectingToTarvexForm"));
    SetLine1Text(tr("Connected to Tarvex"));
    SetLine2Text(tr("Please wait ..."));
}

cConnectingToSurfaceForm::cConnectingToSurfaceForm(QWidget* parent)
    : cSplashScreenBase(parent)
{
    setObjectName(QStringLiteral("ConnectingToSurfaceForm"));
    SetLine1Text(tr("Connected to Surface"));
    SetLine2Text(tr("Please wait ..."));
}
