#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"

#include <QPainter>
#include <QRect>

cAbstractListItem::cAbstractListItem(QObject* parent)
    : QObject(parent)
{
}

void cAbstractListItem::CustomPaint(QPainter& painter, QRect& rect)
{
    painter.drawText(rect, Qt::AlignCenter, GetDescription());
}

bool cAbstractListItem::MousePressed(int)
{
    return false;
}

cTextListItem::cTextListItem(QString text, QObject* parent)
    : cAbstractListItem(parent)
    , mText(text)
{
}
