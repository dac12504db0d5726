#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "TouchScreen/Forms/cSplashScreenBase.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cHiddenGiveBack.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QHash>
#include <QImageReader>
#include <QPainter>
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
// same one, so it is decoded and scaled once and shared by the splashes
// that hold it; the last to let it go takes it out of the pixmap cache.
QString PictureKey(double scale)
{
    return QStringLiteral("SplashScreenBase@%1").arg(scale);
}

QHash<QString, int>& PictureHolders()
{
    static QHash<QString, int> holders;
    return holders;
}

QPixmap TakeScaledPicture(double scale)
{
    const QString key = PictureKey(scale);
    QPixmap scaled;
    if (!QPixmapCache::find(key, &scaled))
    {
        const QPixmap picture(SPLASH_SCREEN_IMAGE);
        if (picture.isNull())
            return picture;
        scaled = cPictureWork::SmoothScaled(picture,
                                            QSize(qRound(picture.width() * scale), qRound(picture.height() * scale)));
        QPixmapCache::insert(key, scaled);
    }
    ++PictureHolders()[key];
    return scaled;
}

void LetScaledPictureGo(double scale)
{
    const QString key = PictureKey(scale);
    auto held = PictureHolders().find(key);
    if (held == PictureHolders().end() || --held.value() > 0)
        return;
    PictureHolders().erase(held);
    QPixmapCache::remove(key);
}

// The picture's size at the scale, read from its header alone.
QSize ScaledPictureSize(double scale)
{
    const QSize size = QImageReader(SPLASH_SCREEN_IMAGE).size();
    return size.isValid() ? QSize(qRound(size.width() * scale), qRound(size.height() * scale)) : QSize();
}

// The picture is taken when the splash is first drawn and given back once
// it has been hidden for a while (cHiddenGiveBack): a splash made ahead and
// kept hidden, as the show recall's is, holds none. The widget is laid out
// at the picture's size all along.
class cSplashPicture : public cImageWidget
{
public:
    cSplashPicture(double scale, QWidget* parent)
        : cImageWidget(parent)
        , mScale(scale)
    {
        new cHiddenGiveBack(this, [this] { Release(); });
    }
    ~cSplashPicture() override { Release(); }

    bool HoldsPicture() const { return !mPicture.isNull(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (mPicture.isNull())
            mPicture = TakeScaledPicture(mScale);
        if (mPicture.isNull())
            return;
        QPainter painter(this);
        cDrawingUtility::SetHighQuality(painter);
        painter.drawPixmap(0, 0, mPicture);
    }

private:
    void Release()
    {
        if (mPicture.isNull())
            return;
        mPicture = QPixmap();
        LetScaledPictureGo(mScale);
    }

    const double mScale;
    QPixmap mPicture;
};
} // namespace SplashScreenBase

cSplashScreenBase::cSplashScreenBase(QWidget* parent)
    : cFormBase(parent)
{
    using namespace SplashScreenBase;
    const double s = cScreenScaling::GetScalingFactor();
    mPicture = new cSplashPicture(s, this);
    mImageWidget = mPicture;
    mImageWidget->setObjectName(QStringLiteral("mImageWidget"));
    mImageWidget->setGeometry(cZEMScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    // Laid out at the picture's size as if it were there; it is drawn later.
    const QSize picture = ScaledPictureSize(s);
    if (picture.isEmpty())
    {
        KV_ERR("No splash picture at %s", qPrintable(SPLASH_SCREEN_IMAGE));
    }
    else
    {
        mImageWidget->setMinimumSize(picture);
        mImageWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    resize(mImageWidget->size());

    const sFontStyle& font = cTouchScreenServices::StylesFor(this).TouchScreenFonts()->Style(cSplashStyle);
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

bool cSplashScreenBase::HoldsPicture() const
{
    return mPicture->HoldsPicture();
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
