// The FX rack page's bottom area: each unit's send, output, return and
// current-mix panels, made once, its inserted-FX form, made at its first
// showing, and which of them the selected unit shows.

#include "TouchScreen/Forms/FXForm/cFXForm.h"

#include "AES-Standards/cFaderLookup.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Protocol/NameFormat.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cStereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Faders/cFaderWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Texts/cTwinTextLayout.h"
#include "QtGUIComponents/Widgets/Texts/cTwinTextWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/FXForm/FXRackForms.h"
#include "TouchScreen/Forms/FXForm/FXRackLinks.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Controls/cSwitchableColouredPanel.h"
#include "ZEMQtGUIComponents/Graphics/cFaderStyles.h"
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QCoreApplication>
#include <QSignalMapper>

#include <cmath>
#include <cstdio>
#include <string>

namespace FXFormBottomDetail
{
// Touch-screen font styles: label (12 point, light grey), small label (10
// point, light grey), info (10 point, grey), value (12 point, white) and
// warning (12 point, red).
constexpr int cLabelStyle = 4;
constexpr int cSmallLabelStyle = 8;
constexpr int cInfoStyle = 23;
constexpr int cValueStyle = 25;
constexpr int cWarningStyle = 44;
// Bottom of the range that Meter() gives to each level meter; the top is 0, so levels count
// downwards as negative values.
constexpr GAIN cMeterMinimum = -12288;

// The font table is dereferenced without a check, so the styles must already have their fonts when
// the first panel is made.
const sFontStyle& Style(const iUIStyles& styles, int entry)
{
    return styles.TouchScreenFonts()->Style(entry);
}

// Read afresh at each call. Sizes worked out from it are fixed into the widgets at that moment, so
// a later change of factor does not reach them by itself.
double Factor()
{
    return cScreenScaling::GetScalingFactor();
}

// Rounds to the nearest pixel, halves away from zero: at a factor of 1.5, 63 gives 94.5 and so 95.
// Sizes written as int(x * Factor()) are cut down instead and give 94, so the two forms can't be
// swapped freely.
int Rounded(double design)
{
    return int(std::lround(design * Factor()));
}

// Each of the four numbers is rounded by itself, so a right edge can lie a pixel away from the
// rounded sum. At a factor of 1.5, x 5 and width 93 become 8 and 140, ending at 148, while 98
// scaled is 147.
QRect Scaled(int x, int y, int w, int h)
{
    return QRect(Rounded(x), Rounded(y), Rounded(w), Rounded(h));
}

// These free functions have no tr() of their own. The context must stay "cFXForm" for the texts to
// be found among the translations of the page's class.
QString Tr(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate("cFXForm", text, comment);
}

// For words shared between screens. The comment is part of the lookup key, so changing it loses
// the translation just as changing the text would.
QString CommonTr(const char* text, const char* comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

// The prefix carries the %d: "FXSend %d Control" with 3 and "PAFL" gives "FXSend 3 Control PAFL".
// Callers count n from 1, though the unit arrays count from 0.
std::string DriverName(const char* prefix, int n, const char* suffix)
{
    return KVNetName::Format(prefix, n) + " " + suffix;
}

// The geometry is used as it comes, in real pixels, so callers pass design coordinates through
// Scaled() first.
cTextDisplay* Text(const iUIStyles& styles, const QString& text, int style, Qt::Alignment alignment, QWidget* parent,
                   QRect geometry)
{
    auto* display = new cTextDisplay(text, Style(styles, style), parent);
    display->SetAlignment(alignment);
    display->setGeometry(geometry);
    return display;
}

// Starts hidden and without a geometry: ResetBottomPanels() decides later whether the selected
// unit's panel shows.
cStyledPanel* Panel(QWidget* page)
{
    auto* panel = new cStyledPanel(page);
    panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    panel->hide();
    return panel;
}

// A labelled latching switch with its driver.
cLabeledComponent* Switch(const iUIStyles& styles, QWidget* panel, const QString& label, const char* style,
                          const std::string& name, cSwitchControlDriverWrapper*& driver)
{
    // Made without a parent because the labelled component takes the button in at Init().
    auto* button = new cSwitchWidget(nullptr);
    button->SetStyle(QString::fromLatin1(style), false);
    button->setFixedSize(Rounded(40), Rounded(28));
    auto* component = new cLabeledComponent(panel);
    component->Init(label, Style(styles, cLabelStyle), button, 2, LABEL_ABOVE);
    {
        // Every driver in this file is constructed under this lock. The braces end it before the
        // component is returned, so it is held no longer than the construction takes.
        cSyscallPollLocker lock;
        driver = new cSwitchControlDriverWrapper(button, name.c_str());
    }
    return component;
}

// The driver comes back through the reference, so that the caller can keep it beside the meter in
// the unit's arrays.
cStereoReadyMeterContainer* Meter(QWidget* panel, QRect geometry, const std::string& name,
                                  cStereoReadyMeterDriverWrapper*& driver)
{
    auto* meter = new cStereoReadyMeterContainer(panel);
    meter->setGeometry(geometry);
    meter->Init(cMeterMinimum, 0);
    meter->ShowScaleNumbers(true);
    cSyscallPollLocker lock;
    driver = new cStereoReadyMeterDriverWrapper(meter, name.c_str());
    return meter;
}

// Built at the first call and kept until the program ends, so its address can be handed to every
// fader driver without anyone owning it.
const cFaderLookup& FaderLaw()
{
    static const cFaderLookup law = FaderLookupTo10dB();
    return law;
}

// A fader with its value below it, on the fader law.
cWidgetWithValue* Fader(const iUIStyles& styles, QWidget* panel, const std::string& name,
                        cUserControlDriverWrapper*& driver, cExternalControllerManagerBase* controllers)
{
    auto* fader = new cFaderWidget(nullptr);
    // At its least size until it is laid out: made without a parent it
    // stands at 640 x 480, where its style would draw (and the graphics
    // cache keep) a slot picture no fader here is ever shown at.
    fader->setMinimumSize(int(30 * Factor()), int(63 * Factor()));
    fader->resize(fader->minimumSize());
    cFaderStyles::SetFaderStyle(fader, QStringLiteral("FADER_STYLE_DEFAULT"));
    fader->SetFaderKnobHeight(int(25 * Factor()));
    fader->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    {
        cSyscallPollLocker lock;
        driver = new cUserControlDriverWrapper(&gFormatGainOneDP, fader, name.c_str(), &FaderLaw(), controllers);
    }
    // The driver has to exist by now, as the value text formats through the driver's interpreter
    // and so reads the same law as the fader.
    auto* withValue = new cWidgetWithValue(fader, driver->GetValueInterpreter(), Style(styles, cValueStyle),
                                           Style(styles, cValueStyle), 4, LABEL_BELOW, panel);
    withValue->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    withValue->resize(int(60 * Factor()), int(114 * Factor()));
    return withValue;
}
} // namespace FXFormBottomDetail

// Has to run before CreateUnitPanels(), which uses these frames as parents and enters its PEQ keys
// in the mapper made at the end.
void cFXForm::InitBottomPanels()
{
    using namespace FXFormBottomDetail;
    if (mForms)
    {
        mLibraryForm = mForms->CreateLibraryForm(mServices, "FXForm", 130, 162, this, [this] { UpdateFXPanel(); });
        // The maker may return null. The page then goes without a library and mLibraryForm stays
        // null, so its users have to check it.
        if (mLibraryForm)
            AddChildForm(mLibraryForm);
    }
    // Named by member and unit, as the unit keys are: the help finds them so.
    const auto named = [](QWidget* widget, const char* member, int unit) {
        // The unit counts from 0 here: the send panel of the fourth unit is
        // "cFXForm::mSendPanels:3", while that unit's drivers are named with a 4.
        widget->setObjectName(QStringLiteral("cFXForm::%1:%2").arg(QLatin1String(member)).arg(unit));
        return widget;
    };
    // Only the empty frames are made here for all units. Their contents follow unit by unit in
    // CreateUnitPanels(), which lets the costly part be spread over several steps.
    for (int u = 0; u < cUnits; ++u)
    {
        mSendPanels[size_t(u)] = Panel(this);
        mOutputPanels[size_t(u)] = Panel(this);
        mReturnPanels[size_t(u)] = Panel(this);
        mCurrentMixPanels[size_t(u)] = Panel(this);
        named(mSendPanels[size_t(u)], "mSendPanels", u);
        named(mOutputPanels[size_t(u)], "mOutputPanels", u);
        named(mReturnPanels[size_t(u)], "mReturnPanels", u);
        named(mCurrentMixPanels[size_t(u)], "mCurrentMixPanels", u);
    }
    // One mapper serves both the PEQ keys and the inserted-FX forms, and each is mapped to its
    // unit's index from 0. A press from either therefore arrives as the same request.
    mPEQSignalMapper = new QSignalMapper(this);
}

// Fills the four frames of one unit and makes its drivers and PEQ popup. To be called once for
// each unit, with u from 0 to cUnits - 1: the index is not checked, and a second call would stack
// new widgets on the old ones.
void cFXForm::CreateUnitPanels(int u)
{
    using namespace FXFormBottomDetail;
    const size_t i = size_t(u);
    const int n = u + 1;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // May be null. The widgets are still made then, so the arrays are filled for every unit, and
    // just the name connections at the end are left out.
    cFXUnit* unit = Unit(u);
    cExternalControllerManagerBase* controllers = mServices.GetControllers();

    // Send panel.
    QWidget* send = mSendPanels[i];
    mSendNames[i] = Text(mServices.GetStyles(), QString(), cLabelStyle, left, send, Scaled(5, 3, 208, 18));
    mSendPAFLComponents[i] = Switch(mServices.GetStyles(), send, Tr("PAFL"), "LATCHING_GREY_YELLOW",
                                    DriverName("FXSend %d Control", n, "PAFL"), mSendPAFLDrivers[i]);
    mSendPAFLComponents[i]->setGeometry(Scaled(13, 110, 40, 47));
    mSendMeters[i] =
        Meter(send, Scaled(67, 22, 16, 132), DriverName("FXSend %d Control", n, "Meter"), mSendMeterDrivers[i]);
    mSendMuteComponents[i] = Switch(mServices.GetStyles(), send, Tr("Mute"), "LATCHING_GREY_RED",
                                    DriverName("FXSend %d Control", n, "Mute"), mSendMuteDrivers[i]);
    mSendMuteComponents[i]->setGeometry(Scaled(98, 110, 40, 47));
    // No panel as parent here: the fader and its label go together into the labelled component
    // below, and that sits in the panel.
    cWidgetWithValue* sendFader = Fader(mServices.GetStyles(), nullptr, DriverName("FXSend %d Control", n, "Fader"),
                                        mSendFaderDrivers[i], controllers);
    mSendFaderLabels[i] = new cTextDisplay(QString(), Style(mServices.GetStyles(), cValueStyle), nullptr);
    mSendFaderLabels[i]->SetAlignment(Qt::AlignCenter);
    mSendFaderComponents[i] = new cLabeledComponent(mSendFaderLabels[i], sendFader, send);
    mSendFaderComponents[i]->setGeometry(Scaled(150, 22, 60, 132));
    mDirectOutSourceTexts[i] = Text(mServices.GetStyles(), QString(), cInfoStyle, left, send, Scaled(10, 25, 118, 16));
    mDirectOutFollowFaderTexts[i] =
        Text(mServices.GetStyles(), QString(), cInfoStyle, left, send, Scaled(10, 45, 118, 16));
    mDirectOutFollowMuteTexts[i] =
        Text(mServices.GetStyles(), QString(), cInfoStyle, left, send, Scaled(10, 65, 118, 16));
    // One line each, a second has no room in a box one line high. A source
    // too long for the box loses letters in its middle, where an ellipsis
    // shows, and keeps its end, where the source names differ ("Post Ins A
    // Ret", "Post Ins B Ret").
    for (cTextDisplay* text : {mDirectOutSourceTexts[i], mDirectOutFollowFaderTexts[i], mDirectOutFollowMuteTexts[i]})
    {
        text->SetTextWrapMode(Qt::TextSingleLine);
        text->SetElideMode(Qt::ElideMiddle);
    }

    // Output panel: the FX return PEQ switch in a frame showing its bypass.
    QWidget* output = mOutputPanels[i];
    Text(mServices.GetStyles(), Tr("FX Unit"), cLabelStyle, left, output, Scaled(5, 3, 70, 18));
    Text(mServices.GetStyles(), Tr("Output"), cSmallLabelStyle, left, output, Scaled(5, 23, 70, 16));
    mPEQPanels[i] = new cSwitchableColouredPanel(output, QColor(255, 255, 0), QColor(180, 180, 180));
    // The frame is larger than the key by 2 design units on every side, which is where its colour
    // shows. At a factor of 1.5 the key is 83 wide and placed at 3, and the frame is 83 + 6 = 89,
    // leaving 3 on the right as well.
    mPEQPanels[i]->setGeometry(Rounded(10), Rounded(64), int(Rounded(55) + 4 * Factor()),
                               int(Rounded(30) + 4 * Factor()));
    {
        cSyscallPollLocker lock;
        mPEQPanelDrivers[i] =
            new cSwitchControlDriverWrapper(mPEQPanels[i], DriverName("FXSend %d Control", n, "PEQ In").c_str());
    }
    // A child of the coloured frame, so its position below is relative to the frame and not to the
    // output panel.
    mPEQButtons[i] = new cSwitchWidget(mPEQPanels[i]);
    SetSwitchWidgetStyleAndFonts(mPEQButtons[i], QStringLiteral("LATCHING_GREY_GREEN"));
    mPEQButtons[i]->SetLabelText(CommonTr("PEQ", "Processing control"));
    // A key's name by its kind and unit, as indexed widgets take theirs.
    mPEQButtons[i]->SetDynamicName(QStringLiteral("FXUnitPEQButton"), UBYTE(u));
    mPEQButtons[i]->setGeometry(int(2 * Factor()), int(2 * Factor()), Rounded(55), Rounded(30));
    // Copy, paste and reset of the unit's FX return PEQ, over the whole output panel.
    auto* highlight =
        new cCPRHighlightWidget(output, eCopyPasteResetTarget(0), QString(), QString(), QColor(0, 0, 0, 0));
    // The constructor was given target 0 merely to fill the argument; this sets the real one.
    highlight->SetTarget(FX_UNIT_PEQ_TARGET);
    highlight->setGeometry(Scaled(0, 0, 80, 162));
    highlight->SetIndicatorIconSize(QSize(Rounded(240), Rounded(40)));
    highlight->setObjectName(QStringLiteral("mCPRFXUnitPEQHighlightWidget[%1]").arg(u));
    // The strip is named by the index from 0 (u), unlike the drivers above, which use n.
    highlight->SetChannelLocked(sChannelStripKey(eChannelStripFXReturn, UBYTE(u)));
    // Shown by the manager while a copy, paste or reset waits for its
    // target; till then the PEQ switch beneath it takes the touch.
    highlight->hide();
    // Only stored here. ConnectPEQHighlights() hands the whole array to the manager once there is
    // one.
    mPEQHighlights[i] = highlight;
    // The empty qOverload picks map() without an argument, which finds the unit by the signal's
    // sender. It works because the key itself is the object entered in the mapping below.
    connect(mPEQButtons[i], &cSwitchWidget::Pressed, mPEQSignalMapper, qOverload<>(&QSignalMapper::map));
    mPEQSignalMapper->setMapping(mPEQButtons[i], u);
    if (mForms)
    {
        // Unlike the inserted-FX form, the popup is made along with the panels and waits hidden.
        // Both the popup and its widget may be null.
        mPEQPopups[i] = mForms->CreatePEQPopup(mServices, this, UBYTE(u));
        if (mPEQPopups[i] && mPEQPopups[i]->Widget())
            mPEQPopups[i]->Widget()->hide();
    }

    // Return panel.
    QWidget* ret = mReturnPanels[i];
    // Holds the name and the " (Multiple)" warning side by side. Its background is transparent so
    // that the panel's own shows through.
    auto* nameRow = new QWidget(ret);
    nameRow->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 0);"));
    nameRow->setGeometry(Scaled(5, 3, 208, 18));
    mReturnNames[i] = new cTextDisplay(QString(), Style(mServices.GetStyles(), cLabelStyle), nameRow);
    mReturnMultipleTexts[i] = new cTextDisplay(QString(), Style(mServices.GetStyles(), cWarningStyle), nameRow);
    auto* twin = new cTwinTextLayout(nameRow);
    twin->SetTextDisplays(mReturnNames[i], mReturnMultipleTexts[i], cUIUtility::eLeft);
    mReturnPAFLComponents[i] = Switch(mServices.GetStyles(), ret, Tr("PAFL"), "LATCHING_GREY_YELLOW",
                                      DriverName("FXReturn %d Control", n, "PAFL"), mReturnPAFLDrivers[i]);
    mReturnPAFLComponents[i]->setGeometry(Scaled(13, 110, 40, 47));
    mReturnMeters[i] =
        Meter(ret, Scaled(68, 22, 16, 132), DriverName("FXReturn %d Control", n, "Meter"), mReturnMeterDrivers[i]);
    mReturnMuteComponents[i] = Switch(mServices.GetStyles(), ret, Tr("Mute"), "LATCHING_GREY_RED",
                                      DriverName("FXReturn %d Control", n, "Mute"), mReturnMuteDrivers[i]);
    mReturnMuteComponents[i]->setGeometry(Scaled(98, 110, 40, 47));
    mReturnFaderValues[i] = Fader(mServices.GetStyles(), ret, DriverName("FXReturn %d Control", n, "Fader"),
                                  mReturnFaderDrivers[i], controllers);
    // 43 + 114 ends at 157, level with the bottom of the PAFL and mute switches (110 + 47).
    mReturnFaderValues[i]->setGeometry(Scaled(150, 43, 60, 114));

    // Current-mix panel.
    QWidget* mix = mCurrentMixPanels[i];
    mCurrentMixTitles[i] = Text(mServices.GetStyles(), Tr("Current Mix"), cLabelStyle, left, mix, Scaled(5, 3, 93, 18));
    mCurrentMixTypeTexts[i] =
        Text(mServices.GetStyles(), QString(), cSmallLabelStyle, left, mix, Scaled(5, 23, 93, 16));
    mCurrentMixNames[i] = Text(mServices.GetStyles(), QString(), cSmallLabelStyle, left, mix, Scaled(5, 39, 93, 16));
    // Made in its panel (its labelled component takes it over): a rotary
    // draws its plain knob at the size it is made at, and without a parent
    // that is 640 x 480.
    auto* rotary = new cRotaryWidget(mix);
    rotary->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    rotary->setFixedSize(Rounded(50), Rounded(40));
    const iUIImages* pictures = mServices.GetImages();
    // Pictures are optional: without them the rotary keeps its plain knob and works the same.
    cRotaryImages* rotaryImages = pictures ? pictures->GetRotaryImages() : nullptr;
    if (rotaryImages)
        rotary->SetAffinePotImages(rotaryImages->GetGreyRotary(cRotaryWidget::ROTARY_SIZE_40), false);
    rotary->SetIndicatorStyle(cRotaryWidget::ARC_FROM_START);
    rotary->SetRadialInset(1.5f);
    rotary->SetColour(QColor(255, 0, 0));
    rotary->EnableExternalControlEffect(true);
    mCurrentMixSendLevelRotaries[i] = rotary;
    mCurrentMixSendLevelComponents[i] = new cLabeledComponent(mix);
    mCurrentMixSendLevelComponents[i]->Init(Tr("Send level"), Style(mServices.GetStyles(), cLabelStyle), rotary, 2,
                                            LABEL_ABOVE);
    mCurrentMixSendLevelComponents[i]->setGeometry(Scaled(5, 70, 93, 70));
    {
        cSyscallPollLocker lock;
        mCurrentMixSendLevelDrivers[i] = new cUserControlDriverWrapper(
            &gFormatGainOneDP, rotary, DriverName("FXCurrent Mix %d Control", n, "Current Mix Send Level").c_str(),
            0x5800, 0x8A00, true, controllers, cUserControl::ABSOLUTE);
    }

    if (unit)
    {
        // The names cross over: what feeds the unit arrives at its receive point and is named on
        // the send panel, while the unit's send point is named on the return panel.
        connect(unit, &cFXUnit::FirstReceivePointNameChanged, mSendNames[i], &cTextDisplay::TextChanged);
        connect(unit, &cFXUnit::FirstSendPointNameChanged, mReturnNames[i], &cTextDisplay::TextChanged);
        // The signals tell of later changes only, so the names as they are now have to be set by
        // hand.
        mSendNames[i]->SetText(unit->GetFirstReceivePointName());
        mReturnNames[i]->SetText(unit->GetFirstSendPointName());
    }
}

// Returns the unit's form, making it at the first call. The result is null without a maker,
// without a unit or when the maker returns none; nothing is stored in that case, so the next call
// tries again.
iFXRackInsertForm* cFXForm::MadeInsertForm(int u)
{
    const size_t i = size_t(u);
    cFXUnit* unit = Unit(u);
    if (mInsertForms[i] || !mForms || !unit)
        return mInsertForms[i].get();
    // The callback looks the form up when it runs, since the array entry is still empty while
    // CreateInsertForm() works. It names the form to map() outright, because a plain callback has
    // no sender for the mapper to go by.
    mInsertForms[i] = mForms->CreateInsertForm(mServices, this, [this, u] {
        if (QWidget* form = mInsertForms[size_t(u)] ? mInsertForms[size_t(u)]->Form() : nullptr)
            mPEQSignalMapper->map(form);
    });
    iFXRackInsertForm* form = mInsertForms[i].get();
    if (!form)
        return nullptr;
    AddChildForm(form->Form());
    form->Form()->hide();
    // The components, and the drivers named after this prefix, must be there before the links and
    // meters below are set up. The number counts from 1.
    form->CreateComponents(KVNetName::Format("FXInsert %d Control", u + 1).c_str());
    form->SetFXUnit(unit);
    mPEQSignalMapper->setMapping(form->Form(), u);
    PlaceInsertForm(u);
    // What the page links at its start for every unit's form, and the meters
    // and insert links that the unit's patch now asks for.
    CreateInsertFormStaticAssignments(u);
    ResetSendPointMeters(unit);
    ResetReceivePointMeters(unit);
    // Emptied first, so that the insert links are not added to a list still holding older ones.
    RemoveLinks(mInsertLinks[i].get());
    CreateInsertInAssignments(unit);
    return form;
}

// May be called again and again: it does nothing until the manager can be reached, and nothing
// more once the highlights are handed over. Every unit's panels must be made before it succeeds,
// as each array entry is passed on unchecked.
void cFXForm::ConnectPEQHighlights()
{
    if (mPEQHighlightsConnected)
        return;
    iUICopyPasteResetManager* manager = cUIServices::CopyPasteResetManagerFor(this);
    if (!manager)
        return;
    for (cCPRHighlightWidget* highlight : mPEQHighlights)
        manager->ConnectCPRHighlightWidget(highlight);
    mPEQHighlightsConnected = true;
}

// Clears the bottom area of one unit. An inserted-FX form that was never made stays unmade, so
// hiding a unit costs nothing.
void cFXForm::HideUnitBottom(int unit)
{
    const size_t i = size_t(unit);
    mSendPanels[i]->hide();
    mOutputPanels[i]->hide();
    mReturnPanels[i]->hide();
    mCurrentMixPanels[i]->hide();
    if (mInsertForms[i])
        mInsertForms[i]->Form()->hide();
}

// Hides nothing itself: callers clear the unit's signal panels first, or the form would share the
// area with them. Without a maker the area just stays empty.
void cFXForm::ShowInsertForm(int unit, cFXUnit* fxUnit)
{
    iFXRackInsertForm* form = MadeInsertForm(unit);
    if (!form)
        return;
    form->Form()->AboutToShowForm();
    form->Form()->show();
    form->Reset(fxUnit);
}

// Chooses what the selected unit shows from its patch: the output panel alone for expanded IO, the
// inserted-FX form for an insert, all four panels for other known sources, else nothing. It
// touches no other unit, so whoever changes the selection must hide the old unit's panels.
void cFXForm::ResetBottomPanels()
{
    const UBYTE u = mSelectedFXUnit;
    const size_t i = u;
    cFXUnit* unit = Unit(u);
    if (!unit)
        return;
    const auto show = [](QWidget* widget, bool on) { widget->setVisible(on); };
    // Expanded IO is tested before the source and wins over it, so even a unit fed from an insert
    // shows just its output panel with the PEQ key.
    if (unit->GetSFXUnitType().mExpandedIO.mExpandedIOType != 0)
    {
        HideUnitBottom(u);
        mOutputPanels[i]->show();
    }
    else
    {
        // A missing send point counts as eAudioSourceNone, so an unpatched input and a source that
        // is not available take the same branch below.
        cAudioSendPoint* source = unit->GetSendPointForFirstAudioReceivePoint();
        const eAudioSourceType type = source ? source->GetSource().mSourceType : eAudioSourceNone;
        if (type != eAudioSourceNone && cFXUnit::IsSourceAvailable(source))
        {
            if (FXRackLinks::IsInsertSend(type))
            {
                HideUnitBottom(u);
                ShowInsertForm(u, unit);
            }
            else
            {
                // All start switched off, and each case turns on just what its source has. The
                // result is applied in one place, so controls left from an earlier source go away
                // too.
                bool pafl = false;
                bool mute = false;
                bool meter = false;
                bool texts = false;
                bool fader = false;
                QString label = QStringLiteral(" ");
                QPoint meterAt(67, 22);
                bool listed = true;
                switch (type)
                {
                // These inputs get no send controls, yet listed stays true: the four panels show,
                // with only the name on the send panel.
                case eAudioSourceDedodUriInput:
                case eAudioSourceIOModule1Input:
                case eAudioSourceIOModule2Input:
                case eAudioSourceIOModule3Input:
                    break;
                case eAudioSourceDirectOutput:
                    meter = texts = fader = true;
                    // The direct-out texts span x 10 to 128, across the meter's usual place at 67
                    // to 83. At 130 the meter, 16 wide, ends at 146, just short of the fader at
                    // 150.
                    meterAt = QPoint(130, 22);
                    label = FXFormBottomDetail::CommonTr("Trim", "Processing control");
                    break;
                case eAudioSourceFXUnitOutput:
                    meter = true;
                    break;
                case eAudioSourceFXSend:
                    pafl = mute = meter = fader = true;
                    break;
                default:
                    // Relies on the order of the enumeration: any type placed between these two
                    // gets the full set of send controls.
                    if (type >= eAudioSourceMonoGroupOutput && type <= eAudioSourceStereoMatrixOutput)
                        pafl = mute = meter = fader = true;
                    else
                        listed = false;
                    break;
                }
                if (!listed)
                {
                    // A source these panels have nothing for: nothing stale stays.
                    HideUnitBottom(u);
                }
                else
                {
                    // Only the form is hidden here, since the four panels are about to be shown
                    // anyway.
                    if (mInsertForms[i])
                        mInsertForms[i]->Form()->hide();
                    show(mSendPAFLComponents[i], pafl);
                    show(mSendMuteComponents[i], mute);
                    // Done for every source, so the meter returns to 67 after a direct output had
                    // moved it. Only the position changes; the size stays as made.
                    mSendMeters[i]->move(FXFormBottomDetail::Rounded(meterAt.x()),
                                         FXFormBottomDetail::Rounded(meterAt.y()));
                    show(mSendMeters[i], meter);
                    mSendFaderLabels[i]->SetText(label);
                    show(mDirectOutSourceTexts[i], texts);
                    show(mDirectOutFollowFaderTexts[i], texts);
                    show(mDirectOutFollowMuteTexts[i], texts);
                    show(mSendFaderComponents[i], fader);
                    SetCurentMixComponentsVisible();
                    mSendPanels[i]->show();
                    mOutputPanels[i]->show();
                    mReturnPanels[i]->show();
                    mCurrentMixPanels[i]->show();
                }
            }
        }
        else
        {
            // Reached only when the first input has no usable source. With an ordinary source on
            // the first input, an insert on the second is not looked at.
            cAudioReceivePoint* second = unit->GetAudioReceivePoint(1);
            cAudioSendPoint* secondSource = second ? second->GetSendPoint() : nullptr;
            // Comes before the test, so a unit with nothing feeding it ends with an empty bottom
            // area.
            HideUnitBottom(u);
            // An insert on the second input shows the form as one on the first does.
            if (secondSource && FXRackLinks::IsInsertSend(secondSource->GetSource().mSourceType) &&
                cFXUnit::IsSourceAvailable(secondSource))
                ShowInsertForm(u, unit);
        }
    }
    // From here on the return panel is brought up to date whichever branch ran, even while it is
    // hidden. The leading space parts the warning from the name before it.
    mReturnMultipleTexts[i]->SetText(unit->CheckIfMultipleTargets() ? QStringLiteral(" (Multiple)") : QString());
    cAudioReceivePoint* target = unit->GetReceivePointForFirstAudioSendPoint();
    // Without a target, or with one that has no return controls, the panel keeps its name row and
    // loses the four controls.
    const bool controls = target && FXRackLinks::HasReturnControls(target->GetTarget().mTargetType);
    // Making a child visible inside a hidden panel only marks it; it appears when the panel is
    // shown.
    show(mReturnPAFLComponents[i], controls);
    show(mReturnMeters[i], controls);
    show(mReturnMuteComponents[i], controls);
    show(mReturnFaderValues[i], controls);
}

cFXForm::sBottomView cFXForm::BottomView(int unit) const
{
    const size_t i = size_t(unit);
    // The order must match the members of sBottomView. Many share the type QWidget*, so two
    // swapped entries would still compile and hand a test the wrong widget.
    return {mSendPanels[i],
            mOutputPanels[i],
            mReturnPanels[i],
            mCurrentMixPanels[i],
            mSendPAFLComponents[i],
            mSendMuteComponents[i],
            mSendMeters[i],
            mSendFaderComponents[i],
            mSendFaderLabels[i],
            mDirectOutSourceTexts[i],
            mDirectOutFollowFaderTexts[i],
            mDirectOutFollowMuteTexts[i],
            mReturnMultipleTexts[i],
            mReturnPAFLComponents[i],
            mReturnFaderValues[i],
            mCurrentMixSendLevelComponents[i],
            mCurrentMixTypeTexts[i],
            mCurrentMixNames[i],
            mPEQButtons[i]};
}
