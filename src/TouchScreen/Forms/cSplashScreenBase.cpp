#include "TouchScreen/Forms/cSplashScreenBase.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QPixmap>
#include <QPixmapCache>

namespace SplashScreenBase
{
// The touch screen's large title style stands for the splash text.
constexpr int cSplashStyle = 2;
constexpr int cLineWidth = 400;
constexpr int cLineHeight = 40;
constexpr int cLine1Top = 500;
constexpr int cLine2Top = 540;

// The splash picture at the screen's scale. Every splash screen shows the
// same one, so it is decoded and scaled once and then shared.
QPixmap ScaledPicture(double scale)
{
    const QString key = QStringLiteral("SplashScreenBase@%1").arg(scale);
    QPixmap scaled;
    if (QPixmapCache::find(key, &scaled))
        return scaled;
    const QPixmap picture(SPLASH_SCREEN_IMAGE);
    if (picture.isNull())
        return picture;
    scaled = picture.scaled(qRound(picture.width() * scale), qRound(picture.height() * scale), Qt::IgnoreAspectRatio,
                            Qt::SmoothTransformation);
    QPixmapCache::insert(key, scaled);
    return scaled;
}
} // namespace SplashScreenBase

cSplashScreenBase::cSplashScreenBase(QWidget* parent)
    : cFormBase(parent)
{
    using namespace SplashScreenBase;
    const double s = cScreenScaling::GetScalingFactor();
    mImageWidget = new cImageWidget(this);
    mImageWidget->setObjectName(QStringLiteral("mImageWidget"));
    mImageWidget->setGeometry(cZEMScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    const QPixmap picture = ScaledPicture(s);
    if (picture.isNull())
        KV_ERR("No splash picture at %s", qPrintable(SPLASH_SCREEN_IMAGE));
    else
        mImageWidget->SetPixmap(picture, cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
    resize(mImageWidget->size());

    const sFontStyle& font = cTouchScreenFontManager::Instance()->Style(cSplashStyle);
    auto line = [&](int top) {
        cTextDisplay* text = new cTextDisplay(this);
        text->SetFontStyle(font);
        text->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        const int width = int(cLineWidth * s);
        text->setGeometry(CentredLeft(width), int(top * s), width, int(cLineHeight * s));
        return text;
    };
    mLine1Display = line(cLine1Top);
    mLine2Display = line(cLine2Top);
    mLine1Display->setObjectName(QStringLiteral("mLine1Display"));
    mLine2Display->setObjectName(QStringLiteral("mLine2Display"));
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

QString cSplashScreenBase::GetLine1Text() const
{
    return mLine1Display->GetText();
}

QString cSplashScreenBase::GetLine2Text() const
{
    return mLine2Display->GetText();
}
