#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"

#include <QCoreApplication>
#include <QPainter>

QPixmap cProjectUIUtility::CreateDownFromUp(QPixmap up, float factor)
{
    if (up.isNull())
        return QPixmap();
    QPixmap down(up.size());
    down.fill(QColor(0, 0, 0, 0));
    const int w = up.width();
    const int h = up.height();
    // Worked in double: a float product would round 10 x 0.95f up to 10.
    const int sw = qRound(w * static_cast<double>(factor));
    const int sh = qRound(h * static_cast<double>(factor));
    QPainter painter(&down);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawPixmap(QRect(w / 2 - sw / 2, h / 2 - sh / 2, sw, sh), up);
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
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(overlay.rect(), QColor(50, 50, 50, 180));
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
        images->SetPixmap(state, cSwitchImages::DISPLAY_STATE_DOWN,
                          CreateDownFromUp(images->GetUpPixmap(state), factor));
}

void cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(cSwitchImages* images)
{
    if (images == nullptr)
        return;
    for (UBYTE state = 0; state < images->mNumberOfStates; ++state)
        images->SetPixmap(state, cSwitchImages::DISPLAY_STATE_DISABLED,
                          CreateDisabledFromUp(images->GetUpPixmap(state)));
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
    return left ? QCoreApplication::translate("cUICommonTr", "L", "Channel name suffix")
                : QCoreApplication::translate("cUICommonTr", "R", "Channel name suffix");
}
