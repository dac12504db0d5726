/*
 * Fetches the title bar's tab background from the graphics factory whenever the base class finds
 * its pixmaps dirty while painting, and keeps it in mBackground for the paints that follow.
 */
#include "ZEMQtGUIComponents/Forms/cTitleToolbar.h"

#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"

cTitleToolbar::cTitleToolbar(QWidget* parent)
    : cToolbarWidget(parent)
{
}

void cTitleToolbar::CreatePixmaps()
{
    mBackground = cGraphicsFactory::Instance()->GetTabBackground(QSize(geometry().width(), geometry().height()),
                                                                 QStringLiteral("INACTIVE_TITLE"));
}

QPixmap cTitleToolbar::GetBackgroundPixmap() const
{
    return mBackground;
}
