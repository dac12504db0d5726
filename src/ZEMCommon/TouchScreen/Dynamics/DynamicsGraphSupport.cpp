#include "ZEMCommon/TouchScreen/Dynamics/DynamicsGraphSupport.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/sGraphStyleData.h"
#include "QtGUIComponents/Widgets/Texts/cTwinTextWidget.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsImages.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPoint>

namespace DynamicsGraph
{
QColor HighlightFill()
{
    return QColor(247, 173, 52, 220);
}

QRect HitBox(double x, double y)
{
    const double s = cScreenScaling::GetScalingFactor();
    const int side = int(16 * s);
    return QRect(int(x - 8 * s), int(y - 8 * s), side, side);
}

int PickLimit()
{
    return int(32 * cScreenScaling::GetScalingFactor());
}

void PaintDragPoint(QPainter& painter, double x, double y, const QColor& ring, bool highlighted)
{
    const double s = cScreenScaling::GetScalingFactor();
    const int cx = int(x);
    const int cy = int(y);
    const int r = int((highlighted ? 9 : 8) * s);
    painter.setBrush(highlighted ? HighlightFill() : QColor(0, 0, 0, 0));
    painter.setPen(QPen(ring, highlighted ? 3.0 : 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawEllipse(QRect(cx - r, cy - r, 2 * r, 2 * r));
    if (!highlighted)
        return;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cDynamicsImages* images = holder ? holder->GetDynamicsImages() : nullptr;
    if (!images)
        return;
    const QImage centre = images->GetOctiveTFTHollowCentre16();
    if (centre.isNull())
        return;
    QRect target = cZEMScreenScaling::GetScaledGeometry(0, 0, centre.width(), centre.height());
    target.moveCenter(QPoint(cx, cy));
    painter.drawImage(target, centre);
}

const cKVCCFormat* FrequencyFormat()
{
    static const cKVCCFormat format(cKVCCFormat::FREQ_HZ, cKVCCFormat::NO_DECIMAL_PLACES, false);
    return &format;
}

cKVCCTextHover* CreateTextHover(const cKVCCFormat* format, QWidget* parent)
{
    cFontManager* fonts = cFontManager::Instance();
    return new cKVCCTextHover(fonts->mWhite10Bold, fonts->mWhite8DemiBold, format, parent);
}

void PaintGridLines(QPainter& painter, const sGainFreqGraphLineData* lines, const sGraphStyleData& style,
                    const std::function<double(UWORD)>& xOfWord, const std::function<double(double)>& yOfGain,
                    double gainLeft, double gainRight, double freqBottom)
{
    if (!lines)
        return;
    const auto draw = [&](const QColor& colour, const unsigned short* freqs, int numFreqs, const int* gains,
                          int numGains) {
        painter.setPen(colour);
        for (int i = 0; i < numFreqs; ++i)
        {
            const double x = xOfWord(freqs[i]);
            painter.drawLine(QLineF(x, 0, x, freqBottom));
        }
        for (int i = 0; i < numGains; ++i)
        {
            const double y = yOfGain(gains[i]);
            painter.drawLine(QLineF(gainLeft, y, gainRight, y));
        }
    };
    draw(style.mMinorLineColour, lines->mFreqLines, lines->mNumFreqLines, lines->mGainLines, lines->mNumGainLines);
    draw(style.mMajorLineColour, lines->mMajorFreqLines, lines->mNumMajorFreqLines, lines->mMajorGainLines,
         lines->mNumMajorGainLines);
}
} // namespace DynamicsGraph
