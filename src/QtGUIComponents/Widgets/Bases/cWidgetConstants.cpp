/*
 * Each function hands out a reference to a function-local static, so a constant is built on the
 * first call, by one thread even if several arrive together, and later calls return that same
 * object. Callers may therefore keep the reference or its address, and may ask for a constant
 * while other static objects are still being initialised.
 */
#include "QtGUIComponents/Widgets/Bases/cWidgetConstants.h"

#include <QColor>
#include <QString>
#include <QStringList>

const QStringList& ObjectNameIllegalChars()
{
    static const QStringList sChars{QStringLiteral("\n"), QStringLiteral("'"), QStringLiteral("\\")};
    return sChars;
}

const QStringList& SymbolicNameIllegalChars()
{
    // The last entry is the no-break space: it looks like a blank but does not compare equal to "
    // ", so it needs its own entry.
    static const QStringList sChars{
        QStringLiteral("\n"), QStringLiteral(" "),  QStringLiteral("'"), QStringLiteral("?"),   QStringLiteral("!"),
        QStringLiteral("-"),  QStringLiteral("\\"), QStringLiteral("/"), QStringLiteral(":"),   QStringLiteral("("),
        QStringLiteral(")"),  QStringLiteral(","),  QStringLiteral("."), QString(QChar(0x00A0))};
    return sChars;
}

const QString& DefaultFontFamily()
{
    static const QString sFamily = QStringLiteral("Arial");
    return sFamily;
}

const QString& DefaultPanelStyle()
{
    static const QString sStyle = QStringLiteral("DEFAULT");
    return sStyle;
}

const QString& MomentaryDefaultSwitchStyle()
{
    static const QString sStyle = QStringLiteral("MOMENTARY_DEFAULT");
    return sStyle;
}

const QString& MomentaryRedSwitchStyle()
{
    static const QString sStyle = QStringLiteral("MOMENTARY_RED");
    return sStyle;
}

const QString& MomentaryGreenSwitchStyle()
{
    static const QString sStyle = QStringLiteral("MOMENTARY_GREEN");
    return sStyle;
}

const sWidgetPalette& WidgetPalette()
{
    static const QColor sBlack(0, 0, 0);
    static const QColor sWhite(255, 255, 255);
    static const QColor sBlue(0, 0, 255);
    static const QColor sRed(255, 0, 0);
    static const QColor sGreen(0, 255, 0);
    static const QColor sYellow(255, 255, 0);
    static const QColor sLightGrey(209, 211, 212);
    static const QColor sGrey(100, 100, 100);
    static const QColor sPaleGrey(225, 225, 225);
    static const QColor sSlate(82, 87, 92);
    static const QColor sTransparent(0, 0, 0, 0);
    // The members are references bound by position, so this order must match the struct's;
    // swapping two colours would still compile. The address of mRed is that of sRed on every call.
    static const sWidgetPalette sPalette{sBlack,     sWhite, sBlue,     sRed,   sGreen,      sYellow,
                                         sLightGrey, sGrey,  sPaleGrey, sSlate, sTransparent};
    return sPalette;
}
