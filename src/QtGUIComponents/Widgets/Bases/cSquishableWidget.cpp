/*
 * Holds the flags and base name that the object map builder reads as properties, and passes object
 * names through one prefix-dropping setter.
 */
#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"

#include "QtGUIComponents/Widgets/Bases/cWidgetConstants.h"

#include <QStringList>

cSquishableWidget::cSquishableWidget(QWidget* parent, bool squishable, bool squishNominalParent)
    : QWidget(parent)
    , Squishable(squishable)
    , SquishNominalParent(squishNominalParent)
{
}

void cSquishableWidget::SetDynamicName(QString base, unsigned char index)
{
    DynamicBaseName = base;
    DynamicWidget = true;
    // Base "Band" with index 3 gives "Band3".
    setObjectName(QStringLiteral("%1%2").arg(base).arg(static_cast<int>(index)));
}

void cSquishableWidget::setObjectName(const QString& name)
{
    // One letter goes at most, so "mcGain" becomes "cGain"; the empty check guards at(0).
    if (!name.isEmpty() && (name.at(0) == QLatin1Char('m') || name.at(0) == QLatin1Char('c')))
        QObject::setObjectName(name.mid(1));
    else
        QObject::setObjectName(name);
}

void cSquishableWidget::ClearObjectNameIllegalChars(QString& name)
{
    for (const QString& illegal : ObjectNameIllegalChars())
        name.remove(illegal, Qt::CaseSensitive);
}
