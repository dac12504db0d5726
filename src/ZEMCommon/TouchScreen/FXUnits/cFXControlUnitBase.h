#pragma once

// The base of every effect's front panel: a form of the FX screen's fixed
// panel size, named from its creator and the unit type it was made for
// ("FXForm Echo"), which names its object "FXControlUnitBase:FXForm Echo:1"
// with the unit's number, and paints a background picture stretched to its
// size behind its controls. It keeps what it was built with of the managers
// (Context), which its parts use. A subclass hands the background from the FX
// image catalogue to CreateBackgroundPixmap right after this constructor,
// builds and links its controls, begins every network object's name with
// the control-unit name and the unit's number, and brings its controls in
// line with the unit's program in ResetControlUnit. A panel keeps the unit
// type it was made for: a program of another type gets a new panel.
//
// GUI thread; ResetControlUnit is called under the message-pump lock.

#include "ZEMCommon/TouchScreen/FXUnits/FXUnitContext.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitTypes.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QImage>
#include <QPixmap>

class cFXUnit;

class cFXControlUnitBase : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int cControlUnitNameSize = 64;

    ~cFXControlUnitBase() override = 0;

    virtual void ResetControlUnit() {}
    virtual void CreateBackgroundPixmap(QImage image);

    const char* GetControlUnitName() const { return mControlUnitName; }
    eFXUnitType GetFXUnitType() const { return mFXUnitType; }
    cFXUnit* GetFXUnit() const { return mFXUnit; }
    const sFXUnitContext& Context() const { return mContext; }
    const QPixmap& GetBackgroundPixmap() const { return mBackgroundPixmap; }

protected:
    // The unit is never null.
    cFXControlUnitBase(const char* name, cFormBase* parent, cFXUnit* fxUnit, eFXUnitType fxUnitType,
                       const sFXUnitContext& context);

    void paintEvent(QPaintEvent* event) override;
    char mControlUnitName[cControlUnitNameSize] = {};
    const eFXUnitType mFXUnitType;
    cFXUnit* const mFXUnit;
    const sFXUnitContext mContext;
    QPixmap mBackgroundPixmap;

private slots:
    // The panel size again, after the scaling factor changed.
    void Resize();

private:
    // The background stretched to the size it was last painted at.
    QPixmap mScaledBackground;
};
