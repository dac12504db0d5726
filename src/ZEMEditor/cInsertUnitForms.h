#pragma once

// The FX and Skarn forms a channel's insert pages and FX unit tab carry in
// the program: the rack unit's front panel, the FX library panel, the
// inserted FX's control form with its PEQ switch, the FX return PEQ panel
// and the Skarn dynamics insert form, all for the FX and dynamics racks the
// services it is given hand out (they outlive it; no rack: no units). GUI
// thread.

#include "TouchScreen/Forms/Processing/Inserts/cInsertForm.h"

#include <QPointer>

#include <array>

class cTouchScreenServices;

class cInsertUnitForms : public iInsertUnitForms
{
    Q_OBJECT

public:
    explicit cInsertUnitForms(const cTouchScreenServices& services, QObject* parent = nullptr);

    int UnitType(int unit) const override;
    cFormBase* CreateFXControlUnit(const QString& name, cFormBase* page, int unit) override;
    void ResetControlUnit(cFormBase* panel) override;
    cFormBase* CreateLibraryForm(const cTouchScreenServices& services, const QString& name, cFormBase* page) override;
    void SetLibraryUnit(cFormBase* library, int unit) override;
    void SetLibraryPopupState(cFormBase* library, bool open) override;

    cFormBase* CreateFXInsertControlForm(const cTouchScreenServices& services, const QString& name,
                                         cFormBase* page) override;
    void SetInsertControlUnit(cFormBase* form, int rackIndex, cChannel* channel) override;
    void ResetInsertControl(cFormBase* form, int rackIndex, cChannel* channel) override;
    bool GetPEQSwitchState(const cFormBase* form) const override;
    void SetPEQSwitchState(cFormBase* form, bool on) override;
    cFormBase* CreatePEQPanel(const cTouchScreenServices& services, const QString& name, cFormBase* page) override;
    void SetPEQUnit(cFormBase* panel, int rackIndex) override;
    cFormBase* CreateDynamicsInsertForm(const cTouchScreenServices& services, const QString& name, cFormBase* page,
                                        cChannel::eInsertPoint point, int unit, cChannel* channel) override;
    void SetDynamicsUnit(cFormBase* form, int unit, cChannel* channel) override;
    void SetInsertIn(cFormBase* form, bool in) override;
    void SetDynamicsLibraryPanelCanShow(cFormBase* form, bool canShow) override;

private:
    // A unit of the services' rack, the one the touch screen has now; its
    // program changes are announced from the first time it is asked for.
    class cFXUnit* Unit(int index) const;

    const cTouchScreenServices& mServices;
    mutable std::array<QPointer<QObject>, 16> mFollowed;
};
