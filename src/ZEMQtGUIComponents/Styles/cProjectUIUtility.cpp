/*
 * Derives the pressed and disabled looks of switch images from their up look, and supplies
 * backlight colours and the stereo suffix. The two Set methods walk through an image set's states,
 * store a picture made by the matching Create method, then carry the up look's words over with the
 * same geometry or the same grey. DownPlace and cDisabledGrey are shared by picture and words so
 * that the two stay in step.
 */
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"

#include <QCoreApplication>
#include <QPainter>

namespace ProjectUIUtility
{
// Where the pressed look draws the up look of that size.
QRect DownPlace(QSize up, float factor)
{
    const int w = up.width();
    const int h = up.height();
    // Worked in double: a float product would round 10 x 0.95f up to 10.
    const int sw = qRound(w * static_cast<double>(factor));
    const int sh = qRound(h * static_cast<double>(factor));
    // Each half is cut to a whole pixel separately. A 100 x 40 image at 0.9 becomes 90 x 36 at (5,
    // 2); 11 wide shrunk to 10 starts at 0, leaving the spare pixel on the right.
    return QRect(w / 2 - sw / 2, h / 2 - sh / 2, sw, sh);
}

// The grey laid over a disabled look's opaque pixels.
const QColor cDisabledGrey(50, 50, 50, 180);
} // namespace ProjectUIUtility

QPixmap cProjectUIUtility::CreateDownFromUp(QPixmap up, float factor)
{
    if (up.isNull())
        return QPixmap();
    QPixmap down(up.size());
    // A new pixmap's content is undefined, so the margin around the smaller image has to be
    // cleared.
    down.fill(QColor(0, 0, 0, 0));
    QPainter painter(&down);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawPixmap(ProjectUIUtility::DownPlace(up.size(), factor), up);
    return down;
}

QPixmap cProjectUIUtility::CreateDisabledFromUp(QPixmap up)
{
    if (up.isNull())
        return QPixmap();
    QPixmap overlay(up.size());
    overlay.fill(QColor(0, 0, 0, 0));
    {
        QPainter painter(&overlay);
        painter.drawPixmap(0, 0, up);
        // SourceIn keeps the grey only in proportion to the alpha already drawn, so transparent
        // surroundings stay transparent. An opaque white pixel ends as 255 x 75/255 + 50 x
        // 180/255, about 110.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(overlay.rect(), ProjectUIUtility::cDisabledGrey);
    }
    QPixmap disabled(up.size());
    disabled.fill(QColor(0, 0, 0, 0));
    QPainter painter(&disabled);
    painter.drawPixmap(0, 0, up);
    painter.drawPixmap(0, 0, overlay);
    return disabled;
}

void cProjectUIUtility::SetDownPixmapsFromUpPixmaps(cSwitchImages* images, float factor)
{
    if (images == nullptr)
        return;
    for (UBYTE state = 0; state < images->mNumberOfStates; ++state)
    {
        const QPixmap up = images->GetUpPixmap(state);
        images->SetPixmap(state, cSwitchImages::DISPLAY_STATE_DOWN, CreateDownFromUp(up, factor));
        QList<PictureWords::sWord> words = images->GetWords(state, cSwitchImages::DISPLAY_STATE_UP);
        // A null picture has height 0, which the capitals' scaling below would divide by.
        if (words.isEmpty() || up.isNull())
            continue;
        const QRectF place(ProjectUIUtility::DownPlace(up.size(), factor));
        for (PictureWords::sWord& word : words)
        {
            word.mLetters = PictureWords::Shown(word, place, QSizeF(up.size()));
            // Scaled by the rounded height, not by the factor, to match the picture: 10 pixels at
            // 0.95 become 9, so the capitals shrink by 0.9.
            word.mCapitals *= place.height() / up.height();
        }
        images->SetWords(state, cSwitchImages::DISPLAY_STATE_DOWN, words);
    }
}

void cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(cSwitchImages* images)
{
    if (images == nullptr)
        return;
    const QColor& grey = ProjectUIUtility::cDisabledGrey;
    // 180/255, about 0.71: the share of grey in the mix. The words' ink is blended by the same
    // formula as the picture, and its own alpha is kept.
    const double over = grey.alphaF();
    for (UBYTE state = 0; state < images->mNumberOfStates; ++state)
    {
        images->SetPixmap(state, cSwitchImages::DISPLAY_STATE_DISABLED,
                          CreateDisabledFromUp(images->GetUpPixmap(state)));
        QList<PictureWords::sWord> words = images->GetWords(state, cSwitchImages::DISPLAY_STATE_UP);
        // The words' ink under the grey.
        for (PictureWords::sWord& word : words)
            word.mInk = QColor::fromRgbF(word.mInk.redF() * (1 - over) + grey.redF() * over,
                                         word.mInk.greenF() * (1 - over) + grey.greenF() * over,
                                         word.mInk.blueF() * (1 - over) + grey.blueF() * over, word.mInk.alphaF());
        if (!words.isEmpty())
            images->SetWords(state, cSwitchImages::DISPLAY_STATE_DISABLED, words);
    }
}

QColor cProjectUIUtility::GetQColour(UBYTE colour)
{
    switch (colour)
    {
    case 1:
        return QColor(186, 49, 59);
    case 2:
        return QColor(26, 153, 77);
    case 3:
        return QColor(242, 231, 95);
    case 4:
        return QColor(4, 65, 153);
    case 5:
        return QColor(160, 45, 152);
    case 6:
        return QColor(73, 200, 206);
    case 7:
        return QColor(230, 231, 232);
    default:
        return QColor(45, 45, 45);
    }
}

QString cProjectUIUtility::GetStereoSideShortSuffix(bool stereo, bool left)
{
    if (!stereo)
        return QString();
    // Context, source text and disambiguation together form the translation key; changing one of
    // them here loses the existing translation.
    return left ? QCoreApplication::translate("cUICommonTr", "L", "Channel name suffix")
                : QCoreApplication::translate("cUICommonTr", "R", "Channel name suffix");
}
