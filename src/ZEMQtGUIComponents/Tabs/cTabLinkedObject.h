#pragma once

// Anything that can be the page of a tab: the tab controller asks it whether
// it may be left before the shown tab changes.

#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"

#include <QWidget>

class cTabLinkedObject
{
public:
    virtual ~cTabLinkedObject() = default;
    // Forms with unsaved changes answer false, ask the user, and later let
    // the change go on with their ResumeTabChange signal.
    virtual bool TabCanClose() const { return true; }
};

class cTabLinkedWidget : public QWidget, public cTabLinkedObject
{
    Q_OBJECT

public:
    explicit cTabLinkedWidget(QWidget* parent = nullptr)
        : QWidget(parent)
    {
    }
};

class cTabLinkedSquishableWidget : public cSquishableWidget, public cTabLinkedObject
{
    Q_OBJECT

public:
    cTabLinkedSquishableWidget(QWidget* parent, bool squishable, bool squishNominalParent)
        : cSquishableWidget(parent, squishable, squishNominalParent)
    {
    }
};
