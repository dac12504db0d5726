#include "TouchScreen/Forms/Unconnected/cSplashScreens.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedStyles.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QImage>
#include <QPixmap>

namespace SplashScreens
{
constexpr int cLineWidth = 400;
constexpr int cLineHeight = 40;
constexpr int cLine1Top = 500;
constexpr int cLine2Top = 540;
constexpr int cButtonWidth = 200;
constexpr int cButtonHeight = 30;
constexpr int cButtonTop = 590;

int Scaled(int value)
{
    return int(value * cScreenScaling::GetScalingFactor());
}
} // namespace SplashScreens

cSplashScreenBase::cSplashScreenBase(QWidget* parent)
    : cFormBase(parent)
{
    using namespace SplashScreens;
    const double s = cScreenScaling::GetScalingFactor();
    mImageWidget = new cImageWidget(this);
    mImageWidget->setGeometry(cZEMScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    const QImage picture(SPLASH_SCREEN_IMAGE);
    if (picture.isNull())
        KV_ERR("No splash picture at %s", qPrintable(SPLASH_SCREEN_IMAGE));
    else
        mImageWidget->SetImage(picture.scaled(qRound(picture.width() * s), qRound(picture.height() * s),
                                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                               cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
    resize(mImageWidget->size());

    const sFontStyle& font = cTouchScreenFontManager::Instance()->Style(UnconnectedStyles::cSplashStyle);
    auto line = [&](int top) {
        cTextDisplay* text = new cTextDisplay(this);
        text->SetFontStyle(font);
        text->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        const int width = Scaled(cLineWidth);
        text->setGeometry(CentredLeft(width), Scaled(top), width, Scaled(cLineHeight));
        return text;
    };
    mLine1Display = line(cLine1Top);
    mLine2Display = line(cLine2Top);
}

int cSplashScreenBase::CentredLeft(int width) const
{
    return mImageWidget->width() / 2 - width / 2;
}

void cSplashScreenBase::SetLine1Text(const QString& text)
{
    mLine1Display->SetText(text);
}

void cSplashScreenBase::SetLine2Text(const QString& text)
{
    mLine2Display->SetText(text);
}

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
    cSurfaceDiscovery* discovery = cSurfaceDiscovery::InstanceIfCreated();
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
