/*
 * Gives list rows their default behaviour: the description painted centred in the row's rect and
 * presses left unclaimed, while a text row supplies its stored string as that description.
 */
#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"

#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"

#include <QPainter>
#include <QRect>

cAbstractListItem::cAbstractListItem(QObject* parent)
    : QObject(parent)
{
}

void cAbstractListItem::CustomPaint(QPainter& painter, QRect& rect)
{
    PaintedTexts::Draw(painter, rect, Qt::AlignCenter, GetDescription());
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
