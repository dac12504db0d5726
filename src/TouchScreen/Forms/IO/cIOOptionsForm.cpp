/*
 * Lays out four labelled switches and ties each to one preference in both directions. A touch goes
 * from the switch to the preferences client; the client's change signal comes back to a slot here,
 * which sets the switch and then emits the form's own signal. The screen therefore hears of a
 * change by the same path whether it was made here or elsewhere. One index, 0 to 3, means the same
 * option throughout: confirm reassign, assign mode, full screen, radio mode. The switches are the
 * only store of the states, and the getters read them directly.
 */
#include "TouchScreen/Forms/IO/cIOOptionsForm.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "AES-Standards/ParameterConversions.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cPreferencesManagerClient.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace IOOptionsForm
{
// The touch screen's label font style.
constexpr int cLabelStyle = 1;

int Scaled(double units)
{
    return int(std::lround(units * cScreenScaling::GetScalingFactor()));
}
} // namespace IOOptionsForm

cIOOptionsForm::cIOOptionsForm(cPreferencesManagerClient* preferences, QWidget* parent)
    : cFormBase(parent)
{
    setObjectName(QStringLiteral("IOOptionsForm"));
    CreateUI(preferences);
}

// The text, name and preference arrays and both member arrays share one index, so an option that
// is moved or added has to change in all of them, and in the getters and slots that use fixed
// indices.
void cIOOptionsForm::CreateUI(cPreferencesManagerClient* preferences)
{
    using namespace IOOptionsForm;
    // QT_TRANSLATE_NOOP only marks the texts for the translation tools; the lookup happens in the
    // loop, and its context name must match the one given here or the text stays untranslated.
    const char* texts[] = {QT_TRANSLATE_NOOP("cIOOptionsForm", "Confirm when reassigning"),
                           QT_TRANSLATE_NOOP("cIOOptionsForm", "Only patch when the \"Patch\" button is pressed"),
                           QT_TRANSLATE_NOOP("cIOOptionsForm", "Use full screen for Input/Output patching"),
                           QT_TRANSLATE_NOOP("cIOOptionsForm", "Allow multiple tabs")};
    const char* labelNames[] = {"mWarnReassigningLabel", "mAssignModeButtonLabel", "mFullScreenLabel",
                                "mRadioModeLabel"};
    const char* switchNames[] = {"mWarnReassigningSwitch", "mAssignModeButtonSwitch", "mFullScreenSwitch",
                                 "mRadioModeSwitch"};
    auto* layout = new QVBoxLayout(this);
    // Below the panel's title; the last switch clear of the panel's frame.
    layout->setContentsMargins(0, Scaled(41), 0, Scaled(9));
    for (int i = 0; i < 4; ++i)
    {
        mLabels[i] =
            new cTextDisplay(QCoreApplication::translate("cIOOptionsForm", texts[i]),
                             cTouchScreenServices::StylesFor(this).TouchScreenFonts()->Style(cLabelStyle), this);
        mLabels[i]->setObjectName(QLatin1String(labelNames[i]));
        mLabels[i]->SetAlignment(Qt::AlignCenter);
        layout->addWidget(mLabels[i]);
        auto* row = new QHBoxLayout();
        // Equal stretches on both sides keep the fixed-size switch centred under its label.
        row->addStretch(1);
        mSwitches[i] = new cSwitchWidget(this);
        mSwitches[i]->setObjectName(QLatin1String(switchNames[i]));
        SetSwitchWidgetStyleAndFonts(mSwitches[i], QStringLiteral("LATCHING_GREY_GREEN"));
        mSwitches[i]->SetLabelText(QCoreApplication::translate("cIOOptionsForm", "Off"),
                                   QCoreApplication::translate("cIOOptionsForm", "On"));
        mSwitches[i]->setFixedSize(Scaled(40), Scaled(28));
        row->addWidget(mSwitches[i]);
        row->addStretch(1);
        layout->addLayout(row);
    }
    // The label asks the opposite of the preference: with radio mode on, "Allow multiple tabs" has
    // to read "Off". The inversion belongs to the switch, so the getter, the slot and the
    // preference all use the radio mode value as it is, and negating it in one of them would turn
    // the option round.
    mSwitches[3]->SetInverted(true);
    if (preferences)
    {
        using ePreference = cPreferencesManagerClient::ePreference;
        // From the preferences to the form: a change made elsewhere moves the switch and is passed
        // on by the slot.
        connect(preferences, &cPreferencesManagerClient::IOConfirmReassignChanged, this,
                &cIOOptionsForm::WarnReassignChangedSlot);
        connect(preferences, &cPreferencesManagerClient::IOAssignModeChanged, this,
                &cIOOptionsForm::AssignModeChangedSlot);
        connect(preferences, &cPreferencesManagerClient::IOFullscreenChanged, this,
                &cIOOptionsForm::FullScreenChangedSlot);
        connect(preferences, &cPreferencesManagerClient::IORadioModeChanged, this,
                &cIOOptionsForm::RadioModeChangedSlot);
        // From the switches to the preferences: the form's own signals are not wired here but
        // follow from the client's change signal.
        connect(mSwitches[0], &cSwitchWidget::StateChangedSignal, preferences,
                &cPreferencesManagerClient::SetIOConfirmReassign);
        connect(mSwitches[1], &cSwitchWidget::StateChangedSignal, preferences,
                &cPreferencesManagerClient::SetIOAssignMode);
        connect(mSwitches[2], &cSwitchWidget::StateChangedSignal, preferences,
                &cPreferencesManagerClient::SetIOFullscreen);
        connect(mSwitches[3], &cSwitchWidget::StateChangedSignal, preferences,
                &cPreferencesManagerClient::SetIORadioMode);
        const ePreference preferencesOf[] = {ePreference::IOConfirmReassign, ePreference::IOAssignMode,
                                             ePreference::IOFullscreen, ePreference::IORadioMode};
        // The change signals report later changes only, so the current values are fetched once.
        for (int i = 0; i < 4; ++i)
            mSwitches[i]->SetState(BoolToUBYTE(preferences->GetPreference(preferencesOf[i])));
    }
    EmitAll();
}

// Reads through the getters, so the four switches must exist. It emits whether or not anything
// changed, so receivers must cope with a repeated value, as cIOForm::ShowFullScreen does by
// returning early.
void cIOOptionsForm::EmitAll()
{
    emit WarnReassignChanged(GetWarnReassign());
    emit AssignModeChanged(GetAssignMode());
    emit FullScreenChanged(GetFullScreen());
    emit RadioModeChanged(GetRadioMode());
}

// The switch holds a number, and any state other than 0 counts as on.
bool cIOOptionsForm::GetWarnReassign() const
{
    return mSwitches[0]->GetStateProperty() != 0;
}

bool cIOOptionsForm::GetAssignMode() const
{
    return mSwitches[1]->GetStateProperty() != 0;
}

bool cIOOptionsForm::GetFullScreen() const
{
    return mSwitches[2]->GetStateProperty() != 0;
}

// True means one tab at a time, although the switch then shows "Off".
bool cIOOptionsForm::GetRadioMode() const
{
    return mSwitches[3]->GetStateProperty() != 0;
}

// The switch is set before the signal goes out, so a receiver that calls GetWarnReassign already
// gets the new value. The other three slots keep the same order.
void cIOOptionsForm::WarnReassignChangedSlot(bool value)
{
    mSwitches[0]->SetState(BoolToUBYTE(value));
    emit WarnReassignChanged(value);
}

void cIOOptionsForm::AssignModeChangedSlot(bool value)
{
    mSwitches[1]->SetState(BoolToUBYTE(value));
    emit AssignModeChanged(value);
}

// In the I/O screen this signal ends in cIOForm::ShowFullScreen, which resizes the form that holds
// this panel.
void cIOOptionsForm::FullScreenChangedSlot(bool value)
{
    mSwitches[2]->SetState(BoolToUBYTE(value));
    emit FullScreenChanged(value);
}

void cIOOptionsForm::RadioModeChangedSlot(bool value)
{
    mSwitches[3]->SetState(BoolToUBYTE(value));
    emit RadioModeChanged(value);
}
