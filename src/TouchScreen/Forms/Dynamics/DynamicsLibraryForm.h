#pragma once

// The library popup of a Skarn insert: the Skarn libraries (one object, the
// whole state of a dynamics unit) recalled into and stored from the engine's
// unit of the control form shown, addressed by name behind the engine's
// prefix. Without a unit (−1) every button is disabled and the surface's
// library key does nothing; a change of unit closes an open question, whose
// answer would otherwise act on the unit asked about.
//
// GUI thread only.

#include "TouchScreen/Forms/Library/cLibraryPopupBase.h"

#include <QString>

class iUIStyles;

class cDynamicsLibraryForm : public cLibraryPopupBase
{
    Q_OBJECT

public:
    cDynamicsLibraryForm(cFormBase* owner, const cTouchScreenServices& services, const char* name);
    ~cDynamicsLibraryForm() override;

    // 0-based; −1 for none.
    void SetDynamicsUnit(int unit);
    int GetDynamicsUnit() const { return mDynamicsUnit; }
    const QString& GetTargetObjectName() const { return mTargetObjectName; }
    QList<QString> GetLibraryObjectTargetNames(eLibraryObject object, bool store) const override;
    void DisableLibrarySwitchAction(bool disable);

public slots:
    void LibrarySwitchStatusChanged(bool LibrarySwitchPressed) override;

protected:
    bool MayAct() const override { return mDynamicsUnit >= 0; }

private:
    // The engine unit's name behind the engine's prefix.
    QString TargetName(int unit) const;

    const iUIStyles& mStyles;
    int mDynamicsUnit = -1;
    QString mTargetObjectName;
};
