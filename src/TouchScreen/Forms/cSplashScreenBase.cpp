#include "TouchScreen/Forms/cSplashScreenBase.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QPixmap>
#include <cmath>

namespace
{
constexpr char cSplashPicture[] = "://Backgrounds/Splash screen.png";
// The touch screen's large title style stands for the splash text.
constexpr int cSplashTextStyle = 2;
} // namespace

cSplashScreenBase::cSplashScreenBase(QWidget* parent)
    : cFormBase(parent)
{
    const double s = cScreenScaling::GetScalingFactor();
    mImageWidget = new cImageWidget(this);
    mImageWidget->setObjectName(QStringLiteral("mImageWidget"));
    mImageWidget->setGeometry(cZEMScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    QPixmap picture(QString::fromLatin1(cSplashPicture));
    if (!picture.isNull())
        picture = picture.scaled(int(std::lround(picture.width() * s)), int(std::lround(picture.height() * s)),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    mImageWidget->SetPixmap(picture, cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
    const int pictureWidth = picture.isNull() ? mImageWidget->width() : picture.width();
    const sFontStyle& style = cTouchScreenFontManager::Instance()->Style(cSplashTextStyle);
    const int lineWidth = int(400 * s);
    const int lineHeight = int(40 * s);
    int top = int(500 * s);
    for (cTextDisplay** line : {&mLine1Display, &mLine2Display})
    {
        *line = new cTextDisplay(QString(), style, this);
        (*line)->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        (*line)->setGeometry(pictureWidth / 2 - lineWidth / 2, top, lineWidth, lineHeight);
        top = int(540 * s);
    }
    mLine1Display->setObjectName(QStringLiteral("mLine1Display"));
    mLine2Display->setObjectName(QStringLiteral("mLine2Display"));
}

void cSplashScreenBase::SetLine1Text(const QString& text)
{
    mLine1Display->SetText(text);
}

void cSplashScreenBase::SetLine2Text(const QString& text)
{
    mLine2Display->SetText(text);
}

QString cSplashScreenBase::GetLine1Text() const
{
    return mLine1Display->GetText();
}

QString cSplashScreenBase::GetLine2Text() const
{
    return mLine2Display->GetText();
}
