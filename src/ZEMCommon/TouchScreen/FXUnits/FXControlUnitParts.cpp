#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"

#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryValueWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFittedTextStyle.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <QEvent>
#include <QLayout>

#include <cstdio>

namespace FXControlUnitParts
{
namespace
{
// The library driver's whole range: every library position and one more.
constexpr UWORD cLibraryRangeUpper = 256;

cExternalControllerManagerBase* ControllerManager()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetExternalControllerManager() : nullptr;
}

int UnitNumber(const cFXControlUnitBase* panel)
{
    return int(panel->GetFXUnit()->GetFXUnitNumber()) + 1;
}
} // namespace

void ParamControlName(char (&name)[cNameSize], const cFXControlUnitBase* panel, UWORD cc)
{
    std::snprintf(name, sizeof name, "%s %d ParamControl %d", panel->GetControlUnitName(), UnitNumber(panel),
                  int(cc) + 1);
}

void UnitName(char (&name)[cNameSize], const char* format, const cFXControlUnitBase* panel)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(name, sizeof name, format, panel->GetControlUnitName(), UnitNumber(panel));
#pragma GCC diagnostic pop
}

void LinkToUnit(cFXControlUnitBase* panel, UWORD cc, cUserControlDriverWrapper* wrapper)
{
    cFXUnit* unit = panel->GetFXUnit();
    char target[cFXUnit::cLinkNameSize] = {};
    unit->GetFXCCNameToLinkTo(target, cc);
    wrapper->LinkRange(target, unit->GetFXCCRangeParamToLinkTo(cc), 0);
    wrapper->Link(target, unit->GetFXCCValueParamToLinkTo(cc), 0, true);
}

sIFXDSPParameterType ParameterType(const cFXControlUnitBase* panel, UWORD cc)
{
    return cFXProgramDefine::GetParameterType(panel->GetFXUnit()->GetIFXDSPProgType(), cc);
}

cUserControlDriverWrapper* Bind(cFXControlUnitBase* panel, UWORD cc, cUserControl* control, const sBinding& binding)
{
    const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(panel->GetFXUnit()->GetIFXDSPProgType(), cc);
    const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter);
    char name[cNameSize];
    std::snprintf(name, sizeof name, "%s %d ParamControl %d%s", panel->GetControlUnitName(), UnitNumber(panel),
                  binding.mNumber != 0 ? int(binding.mNumber) : int(cc) + 1, binding.mSuffix);
    const eIFXDSPParamFormat format = binding.mFormat != IFX_FORMAT_NULL ? binding.mFormat : type.mFormat;
    auto* wrapper = new cUserControlDriverWrapper(sFXCCFormat::GetKVCCFormat(format), control, name, type.mMin,
                                                  type.mMax, false, ControllerManager(), binding.mKind);
    LinkToUnit(panel, cc, wrapper);
    if (binding.mSuspend && parameter.IsFixed())
        control->SetExternalControlSuspended(true);
    return wrapper;
}

cUserControlDriverWrapper* BindRotary(cFXControlUnitBase* panel, UWORD cc, cUserControl* control, bool suspend)
{
    sBinding binding;
    binding.mSuspend = suspend;
    return Bind(panel, cc, control, binding);
}

cUserControlDriverWrapper* BindSwitch(cFXControlUnitBase* panel, UWORD cc, cUserControlSwitch* control,
                                      const sBinding& binding)
{
    sBinding unsuspended = binding;
    unsuspended.mSuspend = false;
    cUserControlDriverWrapper* wrapper = Bind(panel, cc, control, unsuspended);
    control->SetStateMapForLinearOffsetParam(ParameterType(panel, cc));
    return wrapper;
}

cUserControlDriverWrapper* BindSwitch(cFXControlUnitBase* panel, UWORD cc, cUserControlSwitch* control)
{
    return BindSwitch(panel, cc, control, sBinding());
}

cTextDisplay* MakeReceivePointDisplay(cFXControlUnitBase* panel, const sFontStyle& font)
{
    cFXUnit* unit = panel->GetFXUnit();
    auto* display = new cTextDisplay(unit->GetFirstReceivePointName(), font, panel);
    display->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QObject::connect(unit, &cFXUnit::FirstReceivePointNameChanged, display, &cTextDisplay::TextChanged);
    return display;
}

cFXLibraryScroller* MakeLibraryScroller(cFXControlUnitBase* panel, const sFontStyle& font,
                                        cUserControlDriverWrapper** driver)
{
    auto* scroller = new cFXLibraryScroller(panel, panel->GetFXUnit(), panel->GetFXUnitType(), font);
    char name[cNameSize];
    std::snprintf(name, sizeof name, "%s Library Driver %d", panel->GetControlUnitName(), UnitNumber(panel));
    auto* wrapper = new cUserControlDriverWrapper(sFXCCFormat::GetKVCCFormat(IFX_FORMAT_RAW), scroller, name, 0,
                                                  cLibraryRangeUpper, false, ControllerManager(), cUserControl::DELTA);
    if (driver != nullptr)
        *driver = wrapper;
    return scroller;
}

namespace
{
class cNamesKeeper : public QObject
{
public:
    cNamesKeeper(cTextDisplay* nameDisplay, const sFontStyle& nameFont, cFXLibraryScroller* scroller,
                 const sFontStyle& libraryFont)
        : QObject(scroller->parentWidget())
        , mNameDisplay(nameDisplay)
        , mNameFont(nameFont)
        , mScroller(scroller)
        , mLibraryFont(libraryFont)
    {
        for (cTextDisplay* display : {mNameDisplay, mScroller->GetTextDisplay()})
        {
            display->SetTextWrapMode(Qt::TextSingleLine);
            display->installEventFilter(this);
        }
        mScroller->installEventFilter(this);
        const auto* panel = qobject_cast<cFXControlUnitBase*>(parent());
        if (cFXUnit* unit = panel != nullptr ? panel->GetFXUnit() : nullptr)
        {
            // After the displays' own connections, so that the new names
            // are measured.
            connect(unit, &cFXUnit::FirstReceivePointNameChanged, this, [this] { Fit(); });
            connect(unit, &cFXUnit::ProgramNameChanged, this, [this] { Fit(); });
        }
        Fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        {
            if (watched == mScroller || watched == mNameDisplay)
                KeepApart();
            if (watched != mScroller)
                Fit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Fit()
    {
        mNameFit.Apply(mNameFont, {mNameDisplay});
        mProgramFit.Apply(mLibraryFont, {mScroller->GetTextDisplay()});
    }

    // The scroller's text stands in its box below (or above) the name's box.
    void KeepApart()
    {
        const QRect name = mNameDisplay->geometry();
        const QRect box = mScroller->geometry();
        int top = 0, bottom = 0;
        if (name.intersects(box))
        {
            if (name.top() <= box.top())
                top = name.bottom() + 1 - box.top();
            else
                bottom = box.bottom() + 1 - name.top();
        }
        if (top + bottom >= box.height())
            top = bottom = 0;
        // A panel may set the sides to clear a text of its own beside it.
        if (QLayout* layout = mScroller->layout())
        {
            const QMargins sides = layout->contentsMargins();
            layout->setContentsMargins(sides.left(), top, sides.right(), bottom);
        }
    }

    cTextDisplay* const mNameDisplay;
    const sFontStyle mNameFont;
    cFXLibraryScroller* const mScroller;
    const sFontStyle mLibraryFont;
    cFittedTextStyle mNameFit;
    cFittedTextStyle mProgramFit;
};
} // namespace

void KeepNamesWhole(cTextDisplay* nameDisplay, const sFontStyle& nameFont, cFXLibraryScroller* scroller,
                    const sFontStyle& libraryFont)
{
    new cNamesKeeper(nameDisplay, nameFont, scroller, libraryFont);
}

cMeterWidgetDriverWrapper* LinkMeter(cFXControlUnitBase* panel, cMeterWidgetBase* meter, const char* name,
                                     eMeterType type)
{
    auto* wrapper = new cMeterWidgetDriverWrapper(meter, name);
    wrapper->Link(MeteringRepeaterProtocol::cName,
                  cMeteringUtility::GetParamPoint(type, panel->GetFXUnit()->GetFXUnitNumber()), 0);
    return wrapper;
}

void Mirror(cRotaryValueWidget* source, cRotaryValueWidget* mirror)
{
    QObject::connect(source, SIGNAL(PositionUpdated(float)), mirror, SLOT(UpdateToPosSlot(float)));
    QObject::connect(mirror, SIGNAL(PositionUpdated(float)), source, SLOT(UpdateToPosSlot(float)));
    QObject::connect(source, SIGNAL(ConnectionChanged(bool)), mirror, SLOT(ExternalControlSlaved(bool)));
    QObject::connect(mirror, SIGNAL(ToggleConnection()), source, SIGNAL(ToggleConnection()));
}
} // namespace FXControlUnitParts
