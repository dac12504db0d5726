/*
 * Gives QML the backlight and text colours for an LCD value, through a type that QML can create
 * once RegisterQmlType has run.
 */
#include "ZEMEditor/OnScreenSurface/cQmlGeneralUtility.h"

#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QtQml/qqml.h>

cQmlGeneralUtility::cQmlGeneralUtility(QObject* parent)
    : QObject(parent)
{
}

QColor cQmlGeneralUtility::getLCDColor(int BacklightColor) const
{
    // Checked on the int, before the narrowing: 257 cast to a UBYTE would pass for 1.
    const bool known = BacklightColor >= 1 && BacklightColor <= 7;
    return cProjectUIUtility::GetQColour(known ? UBYTE(BacklightColor) : UBYTE(0));
}

QColor cQmlGeneralUtility::getTextColorForLCDColor(int BacklightColor) const
{
    switch (BacklightColor)
    {
    case 0:
    case 1:
    case 4:
    case 5:
        return QColor(255, 255, 255);
    default:
        return QColor(0, 0, 0);
    }
}

void cQmlGeneralUtility::RegisterQmlType()
{
    qmlRegisterType<cQmlGeneralUtility>("KVQml", 1, 0, "QmlGeneralUtility");
}
