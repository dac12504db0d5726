/*
 * Fills a rounded rectangle with one of two colours, chosen by a state byte. SetState stores the
 * byte and requests a repaint, and paintEvent picks the colour through GetCurrentColour at the
 * moment it draws.
 */
#include "ZEMQtGUIComponents/Controls/cSwitchableColouredPanel.h"

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"

#include <QPainter>
#include <QPainterPath>

namespace SwitchableColouredPanelDetail
{
constexpr double cCornerRadius = 6.0;
} // namespace SwitchableColouredPanelDetail

cSwitchableColouredPanel::cSwitchableColouredPanel(QWidget* parent, QColor offColour, QColor onColour)
    : cSwitchControlWidget(parent)
    , mOffColour(offColour)
    , mOnColour(onColour)
{
}

cSwitchableColouredPanel::~cSwitchableColouredPanel()
{
    // The driver wrapper lets go of the panel before anything of it goes.
    SignalDeletion();
}

void cSwitchableColouredPanel::SetState(UBYTE state)
{
    // Repeating the current state costs no repaint.
    if (state == mCurrentState.load())
        return;
    // Stored before the update is requested, so that the paint it leads to finds the new state.
    mCurrentState = state;
    cDrawingUtility::Update(this);
}

QColor cSwitchableColouredPanel::GetCurrentColour() const
{
    // Every non-zero state counts as on, so 1 and 127 show the same colour.
    return mCurrentState.load() != 0 ? mOnColour : mOffColour;
}

void cSwitchableColouredPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width(), height()), SwitchableColouredPanelDetail::cCornerRadius,
                        SwitchableColouredPanelDetail::cCornerRadius, Qt::AbsoluteSize);
    painter.setClipPath(path, Qt::ReplaceClip);
    painter.fillPath(path, QBrush(GetCurrentColour(), Qt::SolidPattern));
}
