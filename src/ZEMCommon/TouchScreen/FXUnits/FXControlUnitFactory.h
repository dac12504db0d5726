#pragma once

// The one maker of effects' front panels: the panel class of the unit's
// current unit type, built for the unit, and over every panel but the empty
// rack's an overlay that swallows touches while the user may not edit FX
// parameters. When that permission goes, the external controller lets go of
// whatever control of the panel it drives: the overlay covers touch only.
//
// GUI thread; the caller holds the dispatch lock when it rebuilds a panel.

#include <QObject>

class cFXControlUnitBase;
class cFXUnit;
class cFormBase;
class cPermissionBlockingWidget;
struct sFXUnitContext;

class cFXControlUnitFactory
{
public:
    // name is the creator's ("FXForm"), parent its form; the unit is never
    // null. The context is the creator's, filled from its services.
    static cFXControlUnitBase* CreateFXControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                                   const sFXUnitContext& context);
};

// Beside a panel's overlay (a child of it): lets the external controller go
// of the panel's controls once the user has lost the overlay's permission.
class cFXPermissionRelease : public QObject
{
    Q_OBJECT

public:
    cFXPermissionRelease(cFXControlUnitBase* panel, cPermissionBlockingWidget* overlay);

public slots:
    void PermissionChanged();

private:
    cFXControlUnitBase* mPanel;
    cPermissionBlockingWidget* mOverlay;
};
