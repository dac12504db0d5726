/*
 * Draws one list row from the text GetDescription returns, so the row on screen and the
 * description cannot differ.
 */
#include "TouchScreen/Forms/Setup/AudioMonitoring/cUSBAudioFileListWidgetPainter.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"

#include <QPainter>
#include <QRect>

cUSBAudioFileListWidgetPainter::cUSBAudioFileListWidgetPainter(QFileInfo fileInfo, UWORD position)
    : cAbstractListItem(nullptr)
    , mFileInfo(std::move(fileInfo))
    , mPosition(position)
{
}

QString cUSBAudioFileListWidgetPainter::GetDescription()
{
    return QString::number(int(mPosition) + 1) + QStringLiteral(")  ") + mFileInfo.fileName();
}

void cUSBAudioFileListWidgetPainter::CustomPaint(QPainter& painter, QRect& rowRect)
{
    // The insets are scaled once per entry, so a later change of the scaling factor does not reach
    // it. At 1.5 the left inset is 15 and the others 12.
    if (!mInsetsKnown)
    {
        const double s = cScreenScaling::GetScalingFactor();
        mInsets = QMargins(int(10 * s), int(8 * s), int(8 * s), int(8 * s));
        mInsetsKnown = true;
    }
    PaintedTexts::Draw(painter, rowRect.marginsRemoved(mInsets), Qt::AlignLeft | Qt::AlignVCenter, GetDescription());
}
