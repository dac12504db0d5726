/*
 * Makes the FX and dynamics forms of a channel's insert pages and passes later requests on to
 * them. The pages hold plain cFormBase pointers, so the FX setters first cast a form back to its
 * real type; the wrong type is traced and left untouched. Rack units are fetched anew through
 * Unit(), which also ties a unit's program changes to this object's signals. Dynamics requests go
 * straight on to DynamicsInsertForms.
 */
#include "ZEMEditor/cInsertUnitForms.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "TouchScreen/Forms/Dynamics/DynamicsInsertForm.h"
#include "TouchScreen/Forms/FXForm/cFXForm.h"
#include "TouchScreen/Forms/cFXInsertControlForm.h"
#include "TouchScreen/Forms/cFXLibraryForm.h"
#include "TouchScreen/Forms/cFXPEQObject.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitFactory.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitContext.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

namespace InsertUnitForms
{
// The library popup beside a front panel, in design units.
constexpr int cLibraryWidth = 130;
constexpr int cLibraryHeight = 162;
// Unit() checks its index against this bound and then indexes mFollowed, an array of 16, so the
// two must change together.
constexpr int cRackUnits = 16;

// A null form gives null without a trace, so a page may ask before it has a form; only a form of
// another type is traced, by its object name.
template<typename tForm>
tForm* As(cFormBase* form, const char* kind)
{
    auto* typed = qobject_cast<tForm*>(form);
    if (!typed && form)
        KV_ERR("Not %s: %s", kind, qPrintable(form->objectName()));
    return typed;
}

// The FX return PEQ panel as the page's form: the panel fills it, its
// controls shown and let go with it.
class cPEQPanelForm : public cFormBase
{
public:
    cPEQPanelForm(const cTouchScreenServices& services, cFormBase* page, const QString& name)
        : cFormBase(page)
        , mPEQ(new cFXPEQObject(services, this, name.toLatin1().constData()))
    {
        setObjectName(name + QStringLiteral(" FX PEQ"));
    }

    cFXPEQObject* PEQ() const { return mPEQ; }

protected:
    // The PEQ gets its size before it appears. Show() is a method of its own beside show(), and
    // hideEvent pairs it with Hide().
    void showEvent(QShowEvent* event) override
    {
        cFormBase::showEvent(event);
        mPEQ->setGeometry(rect());
        mPEQ->show();
        mPEQ->Show();
    }
    void hideEvent(QHideEvent* event) override
    {
        // Undoes showEvent in reverse: the PEQ lets go first, then the base form handles the
        // event.
        mPEQ->Hide();
        cFormBase::hideEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        cFormBase::resizeEvent(event);
        mPEQ->setGeometry(rect());
    }

private:
    cFXPEQObject* mPEQ;
};

bool InRack(int unit)
{
    if (unit >= 0 && unit < cRackUnits)
        return true;
    KV_ERR("FX unit %d is not in the rack", unit);
    return false;
}
} // namespace InsertUnitForms

cInsertUnitForms::cInsertUnitForms(const cTouchScreenServices& services, QObject* parent)
    : iInsertUnitForms(parent)
    , mServices(services)
{
}

// Const for its callers, yet it makes connections on first sight of a unit, hence the mutable
// mFollowed and the const_cast.
cFXUnit* cInsertUnitForms::Unit(int index) const
{
    // Quiet, unlike InRack(): UnitType(-1) or UnitType(16) answers -1 with no trace.
    if (index < 0 || index >= InsertUnitForms::cRackUnits)
        return nullptr;
    const iUIFXRackSource* source = mServices.GetFXRackSource();
    // The static_cast checks nothing at run time: the source's rack has to be a cFXRack.
    auto* rack = source ? static_cast<cFXRack*>(source->GetFXRack()) : nullptr;
    cFXUnit* unit = rack ? rack->GetFXUnit(UBYTE(index)) : nullptr;
    // Connects once per unit object. Asking for unit 3 twice adds one connection; when a new rack
    // brings another object as unit 3, that one is connected at the next request. The QPointer
    // clears itself when a unit is destroyed, so a new unit at the same address is not taken for
    // the old one.
    if (unit && mFollowed[size_t(index)] != unit)
    {
        mFollowed[size_t(index)] = unit;
        auto* self = const_cast<cInsertUnitForms*>(this);
        // With self as context the connection ends with this object. One program change is told as
        // two signals, both carrying the rack index instead of the unit.
        connect(unit, &cFXUnit::IFXDSPProgTypeChanged, self, [self, index](cFXUnit*) {
            emit self->IFXDSPProgTypeChanged(index);
            emit self->EFXUnitTypeChanged(index);
        });
    }
    return unit;
}

int cInsertUnitForms::UnitType(int unit) const
{
    const cFXUnit* fxUnit = Unit(unit);
    return fxUnit ? int(fxUnit->GetSFXUnitType().mUnitType) : -1;
}

cFormBase* cInsertUnitForms::CreateFXControlUnit(const QString& name, cFormBase* page, int unit)
{
    // InRack() comes first so that a bad index is traced; a good index without a unit just gives
    // null.
    cFXUnit* fxUnit = InsertUnitForms::InRack(unit) ? Unit(unit) : nullptr;
    if (!fxUnit)
        return nullptr;
    // The panel's managers and styles from the services whose rack the unit is of.
    return cFXControlUnitFactory::CreateFXControlUnit(name.toLatin1().constData(), page, fxUnit,
                                                      cFXForm::UnitContextOf(mServices));
}

void cInsertUnitForms::ResetControlUnit(cFormBase* panel)
{
    if (auto* unit = InsertUnitForms::As<cFXControlUnitBase>(panel, "an FX front panel"))
    {
        // The lock is taken only when there is a panel to reset, and held until the block ends.
        cSyscallPollLocker lock;
        unit->ResetControlUnit();
    }
}

cFormBase* cInsertUnitForms::CreateLibraryForm(const cTouchScreenServices& services, const QString& name,
                                               cFormBase* page)
{
    auto* library = new cFXLibraryForm(services, name.toLatin1().constData(), InsertUnitForms::cLibraryWidth,
                                       InsertUnitForms::cLibraryHeight, page);
    // Signal to signal: pages hear of the resize from this object and need not know the library
    // form's type.
    connect(library, &cFXLibraryForm::LibraryPopupAreaResized, this, &iFXUnitPages::LibraryPopupAreaResized);
    return library;
}

void cInsertUnitForms::SetLibraryUnit(cFormBase* library, int unit)
{
    // The form is checked before the unit, so a null library with unit 20 leaves no trace at all.
    if (auto* form = InsertUnitForms::As<cFXLibraryForm>(library, "an FX library form"))
        if (InsertUnitForms::InRack(unit))
            form->SetFXUnit(UBYTE(unit));
}

void cInsertUnitForms::SetLibraryPopupState(cFormBase* library, bool open)
{
    if (auto* form = InsertUnitForms::As<cFXLibraryForm>(library, "an FX library form"))
        form->SetPopupState(open);
}

cFormBase* cInsertUnitForms::CreateFXInsertControlForm(const cTouchScreenServices& services, const QString& name,
                                                       cFormBase* page)
{
    auto* form = new cFXInsertControlForm(services, page, true);
    form->CreateComponents(name.toLatin1().constData());
    // The form's signal is sent on with the form added, so that a listener serving several forms
    // can tell which one was pressed.
    connect(form, &cFXInsertControlForm::FXUnitPEQPressed, this, [this, form] { emit FXUnitPEQPressed(form); });
    return form;
}

void cInsertUnitForms::SetInsertControlUnit(cFormBase* form, int rackIndex, cChannel* channel)
{
    // A rack index outside 0 to 15, or one without a unit, reaches the form as a null unit; the
    // call is not skipped.
    if (auto* insert = InsertUnitForms::As<cFXInsertControlForm>(form, "an inserted-FX form"))
        insert->SetFXUnit(Unit(rackIndex), channel);
}

void cInsertUnitForms::ResetInsertControl(cFormBase* form, int rackIndex, cChannel* channel)
{
    if (auto* insert = InsertUnitForms::As<cFXInsertControlForm>(form, "an inserted-FX form"))
        insert->Reset(Unit(rackIndex), channel);
}

bool cInsertUnitForms::GetPEQSwitchState(const cFormBase* form) const
{
    // As() takes a non-const form, so the cast is made here; null or another type reads as
    // switched off, untraced.
    const auto* insert = qobject_cast<const cFXInsertControlForm*>(form);
    return insert && insert->GetPEQSwitchState() != 0;
}

void cInsertUnitForms::SetPEQSwitchState(cFormBase* form, bool on)
{
    if (auto* insert = InsertUnitForms::As<cFXInsertControlForm>(form, "an inserted-FX form"))
        insert->SetPEQSwitchState(on ? 1 : 0);
}

cFormBase* cInsertUnitForms::CreatePEQPanel(const cTouchScreenServices& services, const QString& name, cFormBase* page)
{
    return new InsertUnitForms::cPEQPanelForm(services, page, name);
}

void cInsertUnitForms::SetPEQUnit(cFormBase* panel, int rackIndex)
{
    // cPEQPanelForm has no Q_OBJECT, which qobject_cast and therefore As() require. Unlike As(), a
    // null panel is traced here too.
    auto* form = dynamic_cast<InsertUnitForms::cPEQPanelForm*>(panel);
    if (!form)
    {
        KV_ERR("No FX PEQ panel in %s", panel ? qPrintable(panel->objectName()) : "nothing");
        return;
    }
    // The range is checked before narrowing to UBYTE, where 256 would wrap to 0 and pick the first
    // unit.
    if (InsertUnitForms::InRack(rackIndex))
        form->PEQ()->SetFXUnit(UBYTE(rackIndex));
}

cFormBase* cInsertUnitForms::CreateDynamicsInsertForm(const cTouchScreenServices& services, const QString& name,
                                                      cFormBase* page, cChannel::eInsertPoint point, int unit,
                                                      cChannel* channel)
{
    return DynamicsInsertForms::Create(services, name, page, point, unit, channel);
}

void cInsertUnitForms::SetDynamicsUnit(cFormBase* form, int unit, cChannel* channel)
{
    DynamicsInsertForms::SetUnit(form, unit, channel);
}

void cInsertUnitForms::SetInsertIn(cFormBase* form, bool in)
{
    DynamicsInsertForms::SetInsertIn(form, in);
}

void cInsertUnitForms::SetDynamicsLibraryPanelCanShow(cFormBase* form, bool canShow)
{
    DynamicsInsertForms::SetLibraryPanelCanShow(form, canShow);
}
