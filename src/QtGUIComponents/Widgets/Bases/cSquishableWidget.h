#pragma once

// The base of every widget and form: an object name kept clean for the GUI
// automation tool, and the properties its object map builder reads.

#include <QWidget>

class cSquishableWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Squishable MEMBER Squishable)
    Q_PROPERTY(bool SquishNominalParent MEMBER SquishNominalParent)
    Q_PROPERTY(bool DynamicWidget MEMBER DynamicWidget)
    Q_PROPERTY(QString DynamicBaseName MEMBER DynamicBaseName)

public:
    cSquishableWidget(QWidget* parent, bool squishable, bool squishNominalParent);

    // Names a widget made at run time in several copies: base name and index.
    virtual void SetDynamicName(QString base, unsigned char index);
    // Drops one leading lower-case "m" or "c" ("mGainRotary" reads
    // "GainRotary"); derived classes name their children after themselves.
    virtual void setObjectName(const QString& name);

    // Removes the characters the automation tool cannot take in a name.
    static void ClearObjectNameIllegalChars(QString& name);

    bool Squishable;
    bool SquishNominalParent;
    bool DynamicWidget = false;
    QString DynamicBaseName;
};
