/*
 * Builds and runs the two pages of value boxes for an effect panel. CreateComponents makes the
 * widgets and meters, LayoutComponents places them and makes the number labels, and CreateControls
 * gives each box its driver and links; they must run in that order, before Reset or
 * ShowSelectedPage. The per-parameter arrays share one index, the controller number from 0 to 47,
 * across both pages. ShowParameter serves the first build and Reset alike, so a program change
 * refreshes the existing widgets and drivers instead of making new ones.
 */
#include "ZEMCommon/TouchScreen/FXUnits/FXParameterPages.h"

#include "KVNet/Core/ObjectName.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlCCDriverQObject.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "ZEMCommon/cFXTapUtility.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace FXParameterPages
{
constexpr GAIN cMeterBottom = -12288;
constexpr GAIN cMeterTop = 0;
constexpr GAIN cScaleOffset = 4608;
constexpr GAIN cLEDAttack = 32767;
constexpr GAIN cLEDDecay = -32767;
constexpr int cLeftTapMeter = 31;
constexpr int cRightTapMeter = 32;
// Output k takes meter type 36 + k - 1, so the eight outputs use 36 to 43.
constexpr int cFirstOutputMeter = 36;
// Has to divide cControlsPerPage evenly: 24 / 6 gives the four rows of a page, and
// LayoutComponents relies on it to find a column without first taking the page out.
constexpr int cColumns = 6;
// In design units, like the other positions here, before GetResizedRect scales them. The last
// column starts at 5 * 118 = 590, so its box covers 640 to 731 and stays left of the tap meters at
// 740.
constexpr int cColumnWidth = 118;
constexpr int cRowHeight = 56;
// Between a number's text and its box.
constexpr int cNumberGap = 4;
// A name under its box: wider than the box, short of the next column's
// and of the tap meters right of the last.
constexpr int cNameWidth = 109;
// How long the defaults wait for the links to be made.
constexpr qint64 cDefaultsWaitMs = 5000;

// The tap LEDs light from the level at which a tap delay's meter lights.
const GAIN* TapLEDThreshold()
{
    // Static, so that the address handed out stays valid after the call; the threshold is fetched
    // once, on first use.
    static const GAIN threshold = cFXTapUtility::GetTapDelayMeterOnThreshold(eIFXDSPProgType(10));
    return &threshold;
}

} // namespace FXParameterPages

// The panel passes itself in from its own constructor, so this only stores the pointer and leaves
// the widgets to CreateComponents.
cFXParameterPages::cFXParameterPages(cFXControlUnitBase* panel, bool tapLEDs, FormatRule format)
    : mPanel(panel)
    , mTapLEDs(tapLEDs)
    , mFormat(format)
{
}

cFXParameterPages::~cFXParameterPages()
{
    // Its continuation must not outlive the drivers.
    delete mDefaultsWait;
    cSyscallPollLocker lock;
    // By reference, so that the array's own slot is cleared. Slots are null if CreateControls
    // never ran, and deleting null does nothing.
    for (cContinuousControllerDriver*& driver : mDrivers)
    {
        // mInterpreters points to the same object through another base class, so it must not be
        // deleted as well.
        delete driver;
        driver = nullptr;
    }
}

// Makes a meter on the panel and links it under a name built from nameFormat. The format receives
// the panel's name, the unit number and the output, in that order; formats without a place for the
// output leave it unused, and their callers pass 0.
cMeterWidget* cFXParameterPages::MakeMeter(const char* nameFormat, int meterType, bool led, int output)
{
    using namespace FXParameterPages;
    auto* meter = new cMeterWidget(mPanel);
    cFXImages* images = mPanel->Context().mImages;
    if (led)
    {
        // LayoutComponents only moves the LED meters and never gives them a size, unlike the plain
        // meters.
        meter->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
        meter->SetStepped(1, TapLEDThreshold(), cBasicMeterWidget::eAlignment(0));
    }
    // Without an image set an LED meter gets null for its images, just as a plain meter does.
    meter->Init(cMeterBottom, cMeterTop, cMeterWidget::METER_STYLE_DEFAULT,
                led && images != nullptr ? images->GetDigitalDelayMeterImages() : nullptr, cScaleOffset);
    if (!led)
        meter->DisableOverlay(true);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // Unit numbers start at 0 but the names count from 1: unit 0 with output 3 ends in "1 Output
    // Meter 3". The compiler cannot check a format that is not a literal, so a new format has to
    // match these argument types by hand.
    const std::string name = FormatObjectName(nameFormat, mPanel->GetControlUnitName(),
                                              int(mPanel->GetFXUnit()->GetFXUnitNumber()) + 1, output);
#pragma GCC diagnostic pop
    cMeterWidgetDriverWrapper* wrapper =
        FXControlUnitParts::LinkMeter(mPanel, meter, name.c_str(), eMeterType(meterType));
    if (led)
        wrapper->SetAttackAndDecayStep(cLEDAttack, cLEDDecay);
    return meter;
}

void cFXParameterPages::CreateComponents()
{
    using namespace FXParameterPages;
    cFontManager* fonts = mPanel->Context().Styles().Fonts();
    cFXUnit* unit = mPanel->GetFXUnit();
    mProgramName =
        new cTextDisplay(cFXGUIIdentity::GetNameAsQString(unit->GetIFXDSPProgType()), fonts->mWhite9, mPanel);
    mUnitTypeName = new cTextDisplay(unit->GetSFXUnitType().Name(), fonts->mWhite9, mPanel);
    mLibraryScroller = FXControlUnitParts::MakeLibraryScroller(mPanel, fonts->mWhite11, &mLibraryDriver);
    for (int cc = 0; cc < cNumberOfControls; ++cc)
    {
        // The boxes and names move onto their page in LayoutComponents.
        mValueBoxes[cc] = new cValueWidget(fonts->mWhite10, fonts->mWhite8DemiBold, cValueWidget::SLIDER_BOX, nullptr);
        mNameLabels[cc] = new cTextDisplay(QString(), fonts->mWhite8DemiBold, mPanel);
    }

    mTapMeters[0] = MakeMeter("%s %d Left Tap Meter", cLeftTapMeter, false, 0);
    mTapMeters[1] = MakeMeter("%s %d Right Tap Meter", cRightTapMeter, false, 0);
    // Without tap LEDs both pointers stay null, and GetTapLEDMeter returns null.
    if (mTapLEDs)
    {
        mTapLEDMeters[0] = MakeMeter("%s FXUnit %d Left Tap Led Meter", cLeftTapMeter, true, 0);
        mTapLEDMeters[1] = MakeMeter("%s FXUnit %d Right Tap LED Meter", cRightTapMeter, true, 0);
    }
    for (int k = 1; k <= cNumberOfOutputs; ++k)
        mOutputMeters[k - 1] = MakeMeter("%s %d Output Meter %d", cFirstOutputMeter + k - 1, false, k);

    mPageGroup = new cRadioButtonContainer(mPanel);
    for (int page = 0; page < cNumberOfPages; ++page)
    {
        mPages[page] = new QWidget(mPanel);
        QPalette palette = mPages[page]->palette();
        // Fully transparent, so that the panel's background shows through the page.
        palette.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(0, 0, 0, 0)));
        mPages[page]->setPalette(palette);
        mPages[page]->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 0);"));
        // Both pages stay hidden until ShowSelectedPage picks one at the end of the build.
        mPages[page]->hide();
        mPageSwitches[page] = new cSwitchWidget(mPanel);
        mPageSwitches[page]->setObjectName(QStringLiteral("ParamsPage%1").arg(page));
        mPageSwitches[page]->SetStyle(QStringLiteral("LATCHING_GREY_GREEN"), true);
        // Added in page order, because the group's selected index is used directly as the page
        // number.
        mPageGroup->AddButton(mPageSwitches[page]);
    }
    // The slot is looked up by its text at run time in the panel's actual class. Renaming it or
    // changing its parameter type would still compile, but the page switches would then do
    // nothing.
    QObject::connect(mPageGroup, SIGNAL(SelectedButtonChanged(UBYTE)), mPanel, SLOT(SetParamPageVisible(UBYTE)));
    const QString labels[cNumberOfPages] = {QStringLiteral("Params 1 to 24"), QStringLiteral("Params 25 to 48")};
    // White on both faces: black on the lit key's dark green could hardly
    // be read.
    for (int page = 0; page < cNumberOfPages; ++page)
    {
        mPageSwitches[page]->SetFonts(fonts->mWhite10, fonts->mWhite10);
        mPageSwitches[page]->SetLabelText(labels[page], labels[page]);
    }
}

void cFXParameterPages::LayoutComponents()
{
    using namespace FXParameterPages;
    cFontManager* fonts = mPanel->Context().Styles().Fonts();
    const auto place = [](QWidget* widget, int x, int y, int width, int height) {
        widget->setGeometry(cFXGUIIdentity::GetResizedRect(x, y, width, height));
    };
    // Both pages cover the same area, so only one may be visible at a time.
    for (QWidget* page : mPages)
        place(page, 0, 0, 755, 230);
    place(mPageSwitches[0], 30, 235, 110, 31);
    place(mPageSwitches[1], 155, 235, 110, 31);
    // Both labels in one size, on one line.
    for (cSwitchWidget* pageSwitch : mPageSwitches)
    {
        pageSwitch->GetLabel()->SetTextWrapMode(Qt::TextSingleLine);
        FXControlUnitParts::ResizeNow(pageSwitch);
    }
    mPageLabelFit.Apply(fonts->mWhite10, {mPageSwitches[0]->GetLabel(), mPageSwitches[1]->GetLabel()});
    for (cSwitchWidget* pageSwitch : mPageSwitches)
        pageSwitch->SetFonts(mPageLabelFit.InColour(fonts->mWhite10), mPageLabelFit.InColour(fonts->mWhite10));
    // Covers 222 to 242 in height: two units into the lowest names, which end at 168 + 38 + 18 =
    // 224, and two into the program's name, which starts at 240.
    place(mLibraryScroller, 270, 222, 120, 20);
    place(mProgramName, 270, 240, 120, 16);
    place(mUnitTypeName, 270, 256, 120, 16);
    place(mTapMeters[0], 740, 2, 5, 30);
    place(mTapMeters[1], 745, 2, 5, 30);
    if (mTapLEDs)
    {
        // Only the corner is taken from the rectangle, so its zero width and height do not matter.
        mTapLEDMeters[0]->move(cFXGUIIdentity::GetResizedRect(740, 32, 0, 0).topLeft());
        mTapLEDMeters[1]->move(cFXGUIIdentity::GetResizedRect(740, 62, 0, 0).topLeft());
    }
    for (int k = 0; k < cNumberOfOutputs; ++k)
        place(mOutputMeters[k], 760, 2 + 34 * k, 5, 30);
    std::vector<QWidget*> lowestNames;
    for (int cc = 0; cc < cNumberOfControls; ++cc)
    {
        // Controller 31 goes to page 31 / 24 = 1, column 31 % 6 = 1 and row (31 % 24) / 6 = 1, so
        // x is 118 and y is 56.
        QWidget* page = mPages[cc / cControlsPerPage];
        const int x = cColumnWidth * (cc % cColumns);
        const int y = cRowHeight * ((cc % cControlsPerPage) / cColumns);
        // The number stands a little off its box, its text against the
        // box's side.
        auto* number = new cTextDisplay(QStringLiteral("%1)").arg(cc + 1), fonts->mWhite11, page);
        number->SetTextWrapMode(Qt::TextSingleLine);
        number->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The right edge lies at x + 46, four units short of the box at x + 50.
        place(number, x + 30 - cNumberGap, y + 18, 20, 15);
        mNumbers[cc] = number;
        // Qt hides a widget when its parent changes; the box and the name appear again through
        // setVisible in ShowParameter.
        mValueBoxes[cc]->setParent(page);
        const QRect box = cFXGUIIdentity::GetResizedRect(x + 50, y + 8, 91, 30);
        mValueBoxes[cc]->setFixedSize(box.size());
        mValueBoxes[cc]->move(box.topLeft());
        mNameLabels[cc]->setParent(page);
        mNameLabels[cc]->SetTextWrapMode(Qt::TextSingleLine);
        // A name as wide as its column allows, centred under its box: the
        // long names ("SpkrMtrx Ch1 Dly") read in the name style's own size.
        const QRect name = cFXGUIIdentity::GetResizedRect(x + 50 + (91 - cNameWidth) / 2, y + 38, cNameWidth, 18);
        mNameLabels[cc]->setFixedSize(name.size());
        mNameLabels[cc]->move(name.topLeft());
        // True for the fourth row of either page, controllers 18 to 23 and 42 to 47.
        if ((cc % cControlsPerPage) / cColumns == cControlsPerPage / cColumns - 1)
            lowestNames.push_back(mNameLabels[cc]);
    }
    mNumberFit.Apply(fonts->mWhite11, std::vector<cTextDisplay*>(std::begin(mNumbers), std::end(mNumbers)));
    mUnitTypeName->SetTextWrapMode(Qt::TextSingleLine);
    mUnitTypeFit.Apply(fonts->mWhite9, {mUnitTypeName});
    // The scroller's box reaches into the lowest row's names above it and
    // the program's name below it.
    FXControlUnitParts::KeepNamesWhole(mProgramName, fonts->mWhite9, mLibraryScroller, fonts->mWhite11,
                                       std::move(lowestNames));
}

// For each controller this shows the label, makes the driver and asks for its links, and it notes
// the word of each fixed parameter. The words go out together at the end, once the links have been
// requested.
void cFXParameterPages::CreateControls()
{
    cFXUnit* unit = mPanel->GetFXUnit();
    std::vector<std::pair<int, UWORD>> defaults;
    for (int cc = 0; cc < cNumberOfControls; ++cc)
    {
        const std::string name = FXControlUnitParts::ParamControlName(mPanel, UWORD(cc));
        const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(unit->GetIFXDSPProgType(), UWORD(cc));
        const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter);
        ShowParameter(cc, parameter, type);
        {
            // Held only while the driver is made and joined to its box; the links below are
            // requested after its release.
            cSyscallPollLocker lock;
            const cKVCCFormat* format = sFXCCFormat::GetKVCCFormat(FormatOf(type));
            // Decided once, from the program loaded at build time; Reset does not revisit it.
            mDelta[cc] = cFXProgramDefine::IsPrecisionControl(parameter);
            if (mDelta[cc])
            {
                auto* driver =
                    new cUserControlCCDeltaDriverQObject(format, mValueBoxes[cc], name.c_str(), type.mMin, type.mMax,
                                                         false, FXControlUnitParts::ControllerManager(mPanel));
                // One object kept through two base classes: mDrivers serves linking, posting and
                // deletion, mInterpreters the format and the box.
                mDrivers[cc] = driver;
                mInterpreters[cc] = driver;
            }
            else
            {
                auto* driver =
                    new cUserControlCCDriverQObject(format, mValueBoxes[cc], name.c_str(), type.mMin, type.mMax, false,
                                                    FXControlUnitParts::ControllerManager(mPanel));
                mDrivers[cc] = driver;
                mInterpreters[cc] = driver;
            }
            // Owned here: the box going first must not take the driver's
            // network object with it outside the lock.
            mInterpreters[cc]->setParent(nullptr);
            mValueBoxes[cc]->ConnectToValueInterpreter(mInterpreters[cc]);
        }
        char target[cFXUnit::cLinkNameSize] = {};
        unit->GetFXCCNameToLinkTo(target, UWORD(cc));
        mDrivers[cc]->LinkRange(ParameterLink::AtMethod(target, unit->GetFXCCRangeParamToLinkTo(UWORD(cc))), 0);
        mDrivers[cc]->Link(ParameterLink::AtMethod(target, unit->GetFXCCValueParamToLinkTo(UWORD(cc))), 0, true);
        if (parameter.IsFixed())
        {
            // As the engine keeps it: a fixed word the program table puts
            // outside its own range (the tremolo's pan depth, the gated
            // resonator's reflection pattern) is limited to the range.
            defaults.push_back({cc, cFXProgramDefine::RangeLimitValue(parameter.FixedWord(), type.mMin, type.mMax)});
            // The box of a fixed parameter stops following external controllers until Reset finds
            // a program that leaves the parameter free.
            mValueBoxes[cc]->SetExternalControlSuspended(true);
        }
    }
    ShowUnitTypeName();
    PostDefaults(std::move(defaults));
}

void cFXParameterPages::PostDefaults(std::vector<std::pair<int, UWORD>> defaults)
{
    // With nothing to send, no wait is made and mDefaultsWait stays null, which the destructor's
    // delete accepts.
    if (defaults.empty())
        return;
    // A word posted before its link exists would be lost, and the link's
    // sync would then bring the engine's word in its place.
    mDefaultsWait = new cBuilderIdleWait(mPanel);
    // The continuation uses this object and its drivers, hence the destructor deletes the wait
    // first. It ignores its bool argument and posts the words either way.
    mDefaultsWait->Request("FX panel defaults", FXParameterPages::cDefaultsWaitMs,
                           [this, defaults = std::move(defaults)](bool) {
                               // One hold of the lock covers the whole batch.
                               cSyscallPollLocker lock;
                               for (const auto& entry : defaults)
                                   mDrivers[entry.first]->PostContinuousControllerValue(entry.second);
                           });
}

// Needs the number labels, so LayoutComponents must have run. The text is set before the fit, as
// each name is fitted on its own and may end up in a different size from its neighbours.
void cFXParameterPages::ShowParameter(int cc, const sIFXCCParameter& parameter, const sIFXDSPParameterType& type)
{
    mNameLabels[cc]->SetText(cFXGUIIdentity::GetParameterNameAsQString(parameter));
    mNameFits[cc].Apply(mPanel->Context().Styles().Fonts()->mWhite8DemiBold, {mNameLabels[cc]});
    // Tests the type's own format and not FormatOf, so a panel's format rule can change how a
    // value reads but not whether its slot is shown.
    const bool used = type.mFormat != IFX_FORMAT_NULL;
    for (QWidget* part : {static_cast<QWidget*>(mNumbers[cc]), static_cast<QWidget*>(mValueBoxes[cc]),
                          static_cast<QWidget*>(mNameLabels[cc])})
        part->setVisible(used);
}

void cFXParameterPages::ShowUnitTypeName()
{
    // A program of the panel's own unit type names the same effect (the
    // tremolo's unit type is spelt otherwise, yet is the tremolo).
    const eIFXDSPProgType program = mPanel->GetFXUnit()->GetIFXDSPProgType();
    mUnitTypeName->setVisible(cFXGUIIdentity::GetSFXUnitType(program).mUnitType != mPanel->GetFXUnitType());
}

// The one place where the panel's rule overrides a type's format, so that CreateControls and Reset
// cannot disagree.
eIFXDSPParamFormat cFXParameterPages::FormatOf(const sIFXDSPParameterType& type) const
{
    return mFormat != nullptr ? mFormat(type) : type.mFormat;
}

// Needs CreateControls to have run, since every interpreter is used without a null check.
void cFXParameterPages::Reset()
{
    cFXUnit* unit = mPanel->GetFXUnit();
    mProgramName->SetText(cFXGUIIdentity::GetNameAsQString(unit->GetIFXDSPProgType()));
    for (int cc = 0; cc < cNumberOfControls; ++cc)
    {
        const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(unit->GetIFXDSPProgType(), UWORD(cc));
        const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter);
        ShowParameter(cc, parameter, type);
        mInterpreters[cc]->SetFormat(sFXCCFormat::GetKVCCFormat(FormatOf(type)));
        // Set in both directions, unlike in CreateControls: a box suspended by the previous
        // program is released when the new one does not fix its parameter.
        mValueBoxes[cc]->SetExternalControlSuspended(parameter.IsFixed());
    }
    ShowUnitTypeName();
}

void cFXParameterPages::SetPageVisible(UBYTE page)
{
    // The page is unsigned, so the upper bound is the only one to test. A refused page leaves the
    // visible one as it was.
    if (page >= cNumberOfPages)
    {
        KV_ERR("Unhandled parameter page: %d", int(page));
        return;
    }
    // Picks the other page, which works only because there are exactly two.
    mPages[page == 0 ? 1 : 0]->hide();
    mPages[page]->show();
}

void cFXParameterPages::ShowSelectedPage()
{
    // Shows the page directly instead of waiting for the group's signal, which reports changes of
    // the selection.
    SetPageVisible(mPageGroup->GetSelectedIndex());
}
