/*
 * Builds the shared parts of effect panels: it creates drivers, names them after the panel and
 * unit, and links them to the unit's parameters. The binding functions all funnel into Bind, which
 * takes range, format and kind from the unit's current program and then calls LinkToUnit.
 * FitReadout shrinks a value box's fonts and keeps each measured size in a process-wide map, so
 * like boxes are measured once. cNamesKeeper stays alive beside a scroller and reacts to move,
 * resize and name-change events, keeping two texts readable and apart. Parts come first, then
 * their geometry, then the fitting, since fitting measures real boxes.
 */
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"

#include "KVNet/Core/ObjectName.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryValueWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidgetBase.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "QtGUIComponents/Widgets/Texts/cFittedTextStyle.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLayout>
#include <QResizeEvent>

#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>
#include <utility>

namespace FXControlUnitParts
{
namespace
{
// The library driver's whole range: every library position and one more.
constexpr UWORD cLibraryRangeUpper = 256;

// Names count units from 1 while the unit counts from 0, so unit 0 appears as 1 in each driver
// name. LinkMeter uses the raw number instead, because it addresses a metering point and makes no
// name.
int UnitNumber(const cFXControlUnitBase* panel)
{
    return int(panel->GetFXUnit()->GetFXUnitNumber()) + 1;
}

// A value box's smaller fonts: its child, made after its text displays, so
// that they last as long as the displays do.
class cReadoutFonts : public QObject
{
public:
    using QObject::QObject;
    // SetReadoutSize hands the displays the address of this member, so the object must not move or
    // go before they do.
    sFont mValue;
    sFont mUnits;
};

// Whether the box's value and units, placed side by side, stand whole in it.
bool StandsWhole(cValueWidgetBase* box)
{
    // The layout is run by its name and at once, so that the positions read below belong to the
    // texts and fonts just set.
    QMetaObject::invokeMethod(box, "LayoutTextDisplays", Qt::DirectConnection);
    for (cTextDisplay* display : {box->GetTextDisplay(), box->GetUnitsTextDisplay()})
    {
        QString text;
        // The needed rectangle is in the display's own coordinates; adding the display's position
        // brings it into the box's before the two are compared.
        QRect area, needed;
        if (display != nullptr && display->ShownText(&text, &area, &needed) && !text.isEmpty() &&
            !box->rect().contains(needed.translated(display->pos())))
            return false;
    }
    // Reached also when a display is missing, shows nothing or has an empty text: such a part
    // cannot overrun the box.
    return true;
}

// The widest value and units the format shows over the range, at the styles.
std::pair<QString, QString> WidestTexts(const cKVCCFormat* format, UWORD lower, UWORD upper, const sFontStyle& value,
                                        const sFontStyle& units)
{
    const QFontMetrics valueMetrics(value.mFont->mFont);
    const QFontMetrics unitsMetrics(units.mFont->mFont);
    std::pair<QString, QString> widest;
    // Starts below zero so that the first pair is taken even when it has no width. Later pairs
    // must be strictly wider, so the first of equally wide ones stays.
    int widestWidth = -1;
    // Both ends and steps between them: a readout's widest text stands at an
    // end or where a figure more is needed, which steps this fine catch.
    constexpr int cSteps = 64;
    const int span = int(upper) - int(lower);
    for (int step = 0; step <= cSteps; ++step)
    {
        // Step 0 gives lower and step 64 gives upper exactly. Over 0 to 256 the steps fall on 0,
        // 4, 8 and so on, multiplying before dividing so that the rounding does not add up.
        const UWORD word = UWORD(int(lower) + int(qint64(span) * step / cSteps));
        const cValueUnitStrings texts = format->InterpretValue(word, 1.0);
        const int width = valueMetrics.horizontalAdvance(texts.mValue) + unitsMetrics.horizontalAdvance(texts.mUnits);
        if (width > widestWidth)
        {
            widestWidth = width;
            widest = {texts.mValue, texts.mUnits};
        }
    }
    return widest;
}

// The value font's size at which a box's widest pair stands whole (0: at its
// style's own): one measurement for every box of one size, style and range.
using tReadoutKey = std::tuple<const cKVCCFormat*, UWORD, UWORD, int, int, QString, QString>;
std::map<tReadoutKey, int>& ReadoutSizes()
{
    // Lives as long as the process and is filled without a lock, which holds only while the GUI
    // thread alone comes here. The format is part of the key by its address, not by its content.
    static std::map<tReadoutKey, int> sizes;
    return sizes;
}

// Gives the box its styles with the value font at pixels (and the units'
// in proportion), its fonts kept by fonts.
void SetReadoutSize(cValueWidgetBase* box, cReadoutFonts* fonts, const sFontStyle& value, const sFontStyle& units,
                    int pixels)
{
    // QFontInfo gives the pixel size in use even for a font set in points, where QFont's own
    // pixelSize is -1.
    const int valuePixels = QFontInfo(value.mFont->mFont).pixelSize();
    const int unitsPixels = QFontInfo(units.mFont->mFont).pixelSize();
    // A display takes a style again only when it is another font.
    box->SetValueTextFontStyle(value);
    // Going back to the plain styles first makes the calls at the end a change of font. The
    // address of the kept fonts is the same each time, so without this step a second size would
    // look like the style already held.
    box->SetUnitsTextFontStyle(units);
    fonts->mValue.mFont = value.mFont->mFont;
    fonts->mValue.mFont.setPixelSize(pixels);
    // The size has just changed inside the same sFont, so metrics taken at the earlier size no
    // longer hold.
    fonts->mValue.mMetricsValid = false;
    fonts->mUnits.mFont = units.mFont->mFont;
    // With a value font of 20 pixels, units of 12 and a new size of 15, the units get 12 * 15 / 20
    // = 9. They are never set below 1 pixel.
    fonts->mUnits.mFont.setPixelSize(std::max(1, unitsPixels * pixels / valuePixels));
    fonts->mUnits.mMetricsValid = false;
    box->SetValueTextFontStyle(sFontStyle(&fonts->mValue, value.mColour));
    box->SetUnitsTextFontStyle(sFontStyle(&fonts->mUnits, units.mColour));
}

// The size at which the box's widest pair stands whole, trying it in the box.
int MeasureReadoutSize(cValueWidgetBase* box, cReadoutFonts* fonts, const sFontStyle& value, const sFontStyle& units,
                       const std::pair<QString, QString>& widest)
{
    cTextDisplay* valueDisplay = box->GetTextDisplay();
    cTextDisplay* unitsDisplay = box->GetUnitsTextDisplay();
    // The texts on show are kept here and put back at the end, as the trial writes the widest pair
    // into the real displays.
    const QString shownValue = valueDisplay->GetText();
    const QString shownUnits = unitsDisplay->GetText();
    valueDisplay->SetText(widest.first);
    unitsDisplay->SetText(widest.second);
    // Stays 0 when the widest pair already stands whole at the given styles; FitReadout then
    // leaves the fonts alone.
    int chosen = 0;
    if (!StandsWhole(box))
    {
        const int valuePixels = QFontInfo(value.mFont->mFont).pixelSize();
        // From about the size at which the pair's width is the box's, down.
        const int pairWidth = QFontMetrics(value.mFont->mFont).horizontalAdvance(widest.first) +
                              QFontMetrics(units.mFont->mFont).horizontalAdvance(widest.second);
        // A 20 pixel font whose pair is 100 wide in a box 60 wide gives 20 * 60 / 100 + 1 = 13.
        // The 1 makes up for the rounding down, so the search does not begin below a size that
        // fits.
        const int estimate = pairWidth > 0 ? valuePixels * box->width() / pairWidth + 1 : valuePixels;
        // Goes downwards, so the first size that stands whole is also the largest of those tried.
        // The start is below the style's own size, which has just been found too big.
        for (int pixels = std::min(valuePixels - 1, estimate); pixels >= cFittedTextStyle::cSmallestPixels; --pixels)
        {
            chosen = pixels;
            SetReadoutSize(box, fonts, value, units, pixels);
            if (StandsWhole(box))
                break;
        }
        // The trial leaves no font behind: FitReadout applies the result itself, in the same way
        // for a fresh measurement and for a remembered one.
        box->SetValueTextFontStyle(value);
        box->SetUnitsTextFontStyle(units);
    }
    valueDisplay->SetText(shownValue);
    unitsDisplay->SetText(shownUnits);
    return chosen;
}

} // namespace

cExternalControllerManagerBase* ControllerManager(const cFXControlUnitBase* panel)
{
    return panel->Context().mControllers;
}

void FitReadout(cValueWidgetBase* box, const sFontStyle& value, const sFontStyle& units, const cKVCCFormat* format,
                UWORD lower, UWORD upper)
{
    // Without a format, both displays and both fonts there is nothing to measure, and a format
    // that does not interpret gives no text to fit.
    if (format == nullptr || box->GetTextDisplay() == nullptr || box->GetUnitsTextDisplay() == nullptr ||
        value.mFont == nullptr || units.mFont == nullptr || format->GetType() == cKVCCFormat::DONT_INTERPRET)
        return;
    // The box's size at this moment is part of the key, so a box fitted before it has its final
    // size is measured for the wrong one.
    const tReadoutKey key{
        format, lower, upper, box->width(), box->height(), value.mFont->mFont.key(), units.mFont->mFont.key()};
    auto* fonts = new cReadoutFonts(box);
    // A miss measures first and stores afterwards; panels with several boxes of one size, style
    // and range then share one measurement.
    auto known = ReadoutSizes().find(key);
    if (known == ReadoutSizes().end())
        known = ReadoutSizes()
                    .emplace(key, MeasureReadoutSize(box, fonts, value, units,
                                                     WidestTexts(format, lower, upper, value, units)))
                    .first;
    if (known->second != 0)
        SetReadoutSize(box, fonts, value, units, known->second);
    // Measuring left the displays placed for the widest texts, so they are laid out once more for
    // the texts and fonts they now have.
    QMetaObject::invokeMethod(box, "LayoutTextDisplays", Qt::DirectConnection);
}

std::string ParamControlName(const cFXControlUnitBase* panel, UWORD cc)
{
    // For cc 0 on unit 0 the name ends in "1 ParamControl 1". Bind makes the same name when its
    // binding has no number and no suffix.
    return FormatObjectName("%s %d ParamControl %d", panel->GetControlUnitName(), UnitNumber(panel), int(cc) + 1);
}

std::string UnitName(const char* format, const cFXControlUnitBase* panel)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The compiler's format check is off here, so the caller's format must take a string and then
    // an int.
    return FormatObjectName(format, panel->GetControlUnitName(), UnitNumber(panel));
#pragma GCC diagnostic pop
}

void LinkToUnit(cFXControlUnitBase* panel, UWORD cc, cUserControlDriverWrapper* wrapper)
{
    cFXUnit* unit = panel->GetFXUnit();
    // Both links go to this one target and differ only in the parameter they name, the range's or
    // the value's.
    char target[cFXUnit::cLinkNameSize] = {};
    unit->GetFXCCNameToLinkTo(target, cc);
    wrapper->LinkRange(ParameterLink::AtMethod(target, unit->GetFXCCRangeParamToLinkTo(cc)), 0);
    wrapper->Link(ParameterLink::AtMethod(target, unit->GetFXCCValueParamToLinkTo(cc)), 0, true);
}

sIFXDSPParameterType ParameterType(const cFXControlUnitBase* panel, UWORD cc)
{
    return cFXProgramDefine::GetParameterType(panel->GetFXUnit()->GetIFXDSPProgType(), cc);
}

cUserControlDriverWrapper* Bind(cFXControlUnitBase* panel, UWORD cc, cUserControl* control, const sBinding& binding)
{
    // Looked up once, as both the type and the fixed state come from it. It describes the program
    // loaded now, and the driver keeps that program's range and format.
    const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(panel->GetFXUnit()->GetIFXDSPProgType(), cc);
    const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter);
    const std::string name =
        FormatObjectName("%s %d ParamControl %d%s", panel->GetControlUnitName(), UnitNumber(panel),
                         binding.mNumber != 0 ? int(binding.mNumber) : int(cc) + 1, binding.mSuffix);
    // Only the way the value is written can be replaced by the binding; the driver's range stays
    // the parameter's own.
    const eIFXDSPParamFormat format = binding.mFormat != IFX_FORMAT_NULL ? binding.mFormat : type.mFormat;
    auto* wrapper = new cUserControlDriverWrapper(sFXCCFormat::GetKVCCFormat(format), control, name.c_str(), type.mMin,
                                                  type.mMax, false, ControllerManager(panel), binding.mKind);
    LinkToUnit(panel, cc, wrapper);
    // Both must hold: the binding asks for suspension and the parameter is fixed in this program.
    // Otherwise the control's state is left as it is.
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

cUserControlDriverWrapper* BindReadout(cFXControlUnitBase* panel, UWORD cc, cValueWidgetBase* box,
                                       const sFontStyle& value, const sFontStyle& units, bool suspend)
{
    cUserControlDriverWrapper* driver = BindRotary(panel, cc, box, suspend);
    box->ConnectToValueInterpreter(driver->GetValueInterpreter());
    // BindRotary passes no format of its own, so the driver uses this same format and range and
    // the fit is made for the texts the box will show.
    const sIFXDSPParameterType type = ParameterType(panel, cc);
    FitReadout(box, value, units, sFXCCFormat::GetKVCCFormat(type.mFormat), type.mMin, type.mMax);
    return driver;
}

cUserControlDriverWrapper* BindSwitch(cFXControlUnitBase* panel, UWORD cc, cUserControlSwitch* control,
                                      const sBinding& binding)
{
    sBinding unsuspended = binding;
    // Cleared in a copy, so a caller's binding with the default mSuspend of true still never
    // suspends a switch.
    unsuspended.mSuspend = false;
    cUserControlDriverWrapper* wrapper = Bind(panel, cc, control, unsuspended);
    // The states come from the same parameter type that Bind gave the driver as its range.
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
    // The face's own help bubble points at it.
    display->setObjectName(QStringLiteral("ReceivePointName"));
    display->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The name is set once at creation and afterwards only through this signal. Qt drops the
    // connection when either end is destroyed.
    QObject::connect(unit, &cFXUnit::FirstReceivePointNameChanged, display, &cTextDisplay::TextChanged);
    return display;
}

cFXLibraryScroller* MakeLibraryScroller(cFXControlUnitBase* panel, const sFontStyle& font,
                                        cUserControlDriverWrapper** driver)
{
    auto* scroller =
        new cFXLibraryScroller(panel, panel->GetFXUnit(), panel->GetFXUnitType(), font, panel->Context().mLibrary);
    const std::string name = FormatObjectName("%s Library Driver %d", panel->GetControlUnitName(), UnitNumber(panel));
    // A relative driver over 0 to 256. LinkToUnit is not called for it, so no unit parameter
    // follows the scroller through this wrapper.
    auto* wrapper =
        new cUserControlDriverWrapper(sFXCCFormat::GetKVCCFormat(IFX_FORMAT_RAW), scroller, name.c_str(), 0,
                                      cLibraryRangeUpper, false, ControllerManager(panel), cUserControl::DELTA);
    // The caller may pass null when it does not need the driver.
    if (driver != nullptr)
        *driver = wrapper;
    return scroller;
}

namespace
{
// Holds the event filters and connections for one pair of texts. It is a child of the scroller's
// parent, which must exist and must be the panel for name changes to be followed.
class cNamesKeeper : public QObject
{
public:
    cNamesKeeper(cTextDisplay* nameDisplay, const sFontStyle& nameFont, cFXLibraryScroller* scroller,
                 const sFontStyle& libraryFont, std::vector<QWidget*> neighbours, int smallestPixels)
        : QObject(scroller->parentWidget())
        , mNameDisplay(nameDisplay)
        , mNameFont(nameFont)
        , mScroller(scroller)
        , mLibraryFont(libraryFont)
        , mNeighbours(std::move(neighbours))
        , mNameFit(smallestPixels)
        , mProgramFit(cFittedTextStyle::eTooWide::Elided, smallestPixels)
    {
        for (cTextDisplay* display : {mNameDisplay, mScroller->GetTextDisplay()})
        {
            display->SetTextWrapMode(Qt::TextSingleLine);
            display->installEventFilter(this);
        }
        mScroller->installEventFilter(this);
        for (QWidget* neighbour : mNeighbours)
            neighbour->installEventFilter(this);
        // When the parent is not a panel or has no unit, only geometry changes lead to a new fit.
        const auto* panel = qobject_cast<cFXControlUnitBase*>(parent());
        if (cFXUnit* unit = panel != nullptr ? panel->GetFXUnit() : nullptr)
        {
            // After the displays' own connections, so that the new names
            // are measured.
            connect(unit, &cFXUnit::FirstReceivePointNameChanged, this, [this] { Fit(); });
            connect(unit, &cFXUnit::ProgramNameChanged, this, [this] { Fit(); });
        }
        // Fits the texts at their present sizes. KeepApart is not called here: it runs on the
        // first move or resize that the filters see.
        Fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        {
            // The filter sits on the three known widgets and the neighbours only, so whatever is
            // none of the three is a neighbour.
            const bool neighbour =
                watched != mScroller && watched != mNameDisplay && watched != mScroller->GetTextDisplay();
            // New margins resize the scroller's text display, whose own resize event comes back
            // through this filter and leads to Fit.
            if (watched == mScroller || watched == mNameDisplay || neighbour)
                KeepApart();
            if (watched != mScroller && !neighbour)
                Fit();
        }
        // The event is only watched: the base class returns false and the widget handles it as
        // usual.
        return QObject::eventFilter(watched, event);
    }

private:
    void Fit()
    {
        mNameFit.Apply(mNameFont, {mNameDisplay});
        mProgramFit.Apply(mLibraryFont, {mScroller->GetTextDisplay()});
    }

    // The scroller's text stands in its box below (or above) the name's box
    // and the neighbours' boxes.
    void KeepApart()
    {
        // The name display's geometry is compared with this box untranslated, so both must have
        // the same parent.
        const QRect box = mScroller->geometry();
        int top = 0, bottom = 0;
        const auto clear = [&box, &top, &bottom](const QRect& other) {
            if (!other.intersects(box))
                return;
            // For a box from y 100 to 149, a name from 90 to 109 gives top = 110 - 100 = 10 and a
            // neighbour from 140 to 159 gives bottom = 150 - 140 = 10. QRect's bottom is the last
            // row inside, hence the 1.
            if (other.top() <= box.top())
                top = std::max(top, other.bottom() + 1 - box.top());
            else
                bottom = std::max(bottom, box.bottom() + 1 - other.top());
        };
        clear(mNameDisplay->geometry());
        for (const QWidget* neighbour : mNeighbours)
        {
            // A neighbour inside a container has its geometry relative to that container, so it is
            // moved into the panel's coordinates first.
            const QWidget* holder = neighbour->parentWidget();
            clear(holder == mScroller->parentWidget()
                      ? neighbour->geometry()
                      : neighbour->geometry().translated(holder->mapTo(mScroller->parentWidget(), QPoint(0, 0))));
        }
        // When nothing of the box would be left, the text gets the full height back: an overlap
        // can still be read, a box without height cannot.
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
    const std::vector<QWidget*> mNeighbours;
    cFittedTextStyle mNameFit;
    cFittedTextStyle mProgramFit;
};
} // namespace

void KeepNamesWhole(cTextDisplay* nameDisplay, const sFontStyle& nameFont, cFXLibraryScroller* scroller,
                    const sFontStyle& libraryFont, std::vector<QWidget*> neighbours, int smallestPixels)
{
    // Not stored, because the parent given in the constructor deletes it.
    new cNamesKeeper(nameDisplay, nameFont, scroller, libraryFont, std::move(neighbours), smallestPixels);
}

void ResizeNow(QWidget* widget)
{
    // Old and new size are equal, as only the handling of the event is wanted. sendEvent delivers
    // before it returns, so an event on the stack is enough.
    QResizeEvent resize(widget->size(), widget->size());
    QCoreApplication::sendEvent(widget, &resize);
}

cMeterWidgetDriverWrapper* LinkMeter(cFXControlUnitBase* panel, cMeterWidgetBase* meter, const char* name,
                                     eMeterType type)
{
    auto* wrapper = new cMeterWidgetDriverWrapper(meter, name);
    wrapper->Link(ParameterLink::AtMethod(MeteringRepeaterProtocol::cName,
                                          cMeteringUtility::GetParamPoint(type, panel->GetFXUnit()->GetFXUnitNumber())),
                  0);
    return wrapper;
}

void Mirror(cRotaryValueWidget* source, cRotaryValueWidget* mirror)
{
    // These connections are matched by text at run time: a renamed signal or slot still compiles
    // and then simply fails to connect.
    QObject::connect(source, SIGNAL(PositionUpdated(float)), mirror, SLOT(UpdateToPosSlot(float)));
    QObject::connect(mirror, SIGNAL(PositionUpdated(float)), source, SLOT(UpdateToPosSlot(float)));
    // State goes from source to mirror only and toggle requests from mirror to source only, so the
    // source alone decides whether it is attached.
    QObject::connect(source, SIGNAL(ConnectionChanged(bool)), mirror, SLOT(ExternalControlSlaved(bool)));
    QObject::connect(mirror, SIGNAL(ToggleConnection()), source, SIGNAL(ToggleConnection()));
}
} // namespace FXControlUnitParts
