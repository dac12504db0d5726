#pragma once

// Small helpers for the surface's QML: the colours of an LCD backlight value.

#include <QColor>
#include <QObject>

class cQmlGeneralUtility : public QObject
{
    Q_OBJECT

public:
    explicit cQmlGeneralUtility(QObject* parent = nullptr);

    // Values 1 to 7 have their colour; any other value is the off colour.
    Q_INVOKABLE QColor getLCDColor(int BacklightColor) const;
    // White on the dark backlights (0, 1, 4, 5), black on the others.
    Q_INVOKABLE QColor getTextColorForLCDColor(int BacklightColor) const;

    static void RegisterQmlType();
};
