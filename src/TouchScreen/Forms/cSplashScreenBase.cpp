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

#include <future>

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

// The picture decoded and scaled for a pixmap, on any thread: as a pixmap
// made from the file would hold it, opaque or premultiplied, then scaled.
QImage DecodeScaledPicture(double scale)
{
    QImage picture(SPLASH_SCREEN_IMAGE);
    if (picture.isNull())
        return picture;
    picture = cPictureWork::Converted(picture, picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                         : QImage::Format_RGB32);
    return cPictureWork::SmoothScaled(picture,
                                      QSize(qRound(picture.width() * scale), qRound(picture.height() * scale)));
}

// A picture a shown splash has not drawn yet, being decoded on a thread of
// its own, for a splash that asks for it: one shown where nothing draws it
// at once (the window lowered under the main window's view, drawn only by
// the thumbnail's grab a moment later) then finds it decoded instead of
// decoding it on the GUI thread. The splashes waiting for it are counted;
// it goes to the first that draws it, or when the last has let it go
// undrawn (after its decoding has ended, which the letting go waits for).
struct sPreparedPicture
{
    std::shared_future<QImage> mImage;
    int mWaiting = 0;
};

QHash<QString, sPreparedPicture>& PreparedPictures()
{
    static QHash<QString, sPreparedPicture> prepared;
    return prepared;
}

// True when the caller now waits for a picture being decoded; false when it
// is decoded already.
bool PreparePicture(double scale)
{
    const QString key = PictureKey(scale);
    QPixmap decoded;
    if (QPixmapCache::find(key, &decoded))
        return false;
    sPreparedPicture& prepared = PreparedPictures()[key];
    if (!prepared.mImage.valid())
        prepared.mImage = std::async(std::launch::async, [scale] { return DecodeScaledPicture(scale); }).share();
    ++prepared.mWaiting;
    return true;
}

void ForgetPreparedPicture(double scale)
{
    auto prepared = PreparedPictures().find(PictureKey(scale));
    if (prepared != PreparedPictures().end() && --prepared->mWaiting <= 0)
        PreparedPictures().erase(prepared);
}

QPixmap TakeScaledPicture(double scale)
{
    const QString key = PictureKey(scale);
    QPixmap scaled;
    if (!QPixmapCache::find(key, &scaled))
    {
        auto prepared = PreparedPictures().find(key);
        QImage image;
        if (prepared != PreparedPictures().end())
        {
            image = prepared->mImage.get();
            PreparedPictures().erase(prepared);
        }
        else
        {
            image = DecodeScaledPicture(scale);
        }
        if (image.isNull())
            return QPixmap();
        scaled = QPixmap::fromImage(std::move(image));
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
    bool WaitsForPicture() const { return mWaiting; }
    void SetDecodedAhead(bool ahead) { mDecodedAhead = ahead; }

protected:
    void showEvent(QShowEvent* event) override
    {
        cImageWidget::showEvent(event);
        if (mDecodedAhead && mPicture.isNull() && !mWaiting)
            mWaiting = PreparePicture(mScale);
    }

    void paintEvent(QPaintEvent*) override
    {
        if (mPicture.isNull())
        {
            mPicture = TakeScaledPicture(mScale);
            if (mWaiting)
                ForgetPreparedPicture(mScale);
            mWaiting = false;
        }
        if (mPicture.isNull())
            return;
        QPainter painter(this);
        cDrawingUtility::SetHighQuality(painter);
        painter.drawPixmap(0, 0, mPicture);
    }

private:
    void Release()
    {
        if (mWaiting)
            ForgetPreparedPicture(mScale);
        mWaiting = false;
        if (mPicture.isNull())
            return;
        mPicture = QPixmap();
        LetScaledPictureGo(mScale);
    }

    const double mScale;
    QPixmap mPicture;
    bool mDecodedAhead = false;
    // Shown and not drawn yet, with its picture being decoded.
    bool mWaiting = false;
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

bool cSplashScreenBase::WaitsForPicture() const
{
    return mPicture->WaitsForPicture();
}

void cSplashScreenBase::DecodePictureAheadWhenShown()
{
    mPicture->SetDecodedAhead(true);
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
