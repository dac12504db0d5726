/*
 * Shows a dual sonogram whose gain range comes from one of three presets or from two value boxes,
 * next to signal generator controls. The sensitivity buttons set mSensitivityState, and
 * SetSensitivityButtonsToState swaps the visible controls and passes a range to ResetSonogram,
 * which records it as applied and makes the sonogram on its first call. An edit in one box pushes
 * the other to keep their distance and arms Apply and Cancel: Apply takes the boxes' range, Cancel
 * refills them from the applied one. Boxes hold unsigned words shifted by cDisplayOffset, while
 * the sonogram and the presets use signed gains.
 */
#include "TouchScreen/Forms/Metering/cSonogramForm.h"

#include "TouchScreen/Core/cTouchScreenServices.h"
#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/SignalGeneratorProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Forms/Metering/MeteringFormParts.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Graphs/DualSonogramWidget.h"

#include <QCoreApplication>

#include <algorithm>

using namespace MeteringFormParts;

namespace SonogramDetail
{
// Signed gains as ResetSonogram takes them, without the display offset. The hexadecimal words are
// negative once cast: 0xC600 becomes -14848 and 0xF700 becomes -2304, so Low spans 12544 steps,
// Med 14336 and High 16128.
struct sPreset
{
    SWORD mMinimum;
    SWORD mMaximum;
};
// Low, Med, High.
constexpr sPreset cPresets[] = {
    {SWORD(0xC600), SWORD(0xF700)},
    {SWORD(0xBC00), SWORD(0xF400)},
    {SWORD(0xB200), SWORD(0xF100)},
};
constexpr UWORD cFrequencyLowest = 10699;
constexpr UWORD cFrequencyHighest = 56622;

QString ButtonLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

const cKVCCFormat& GainFormat()
{
    static const cKVCCFormat format(cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, false);
    return format;
}

const cKVCCFormat& FrequencyFormat()
{
    static const cKVCCFormat format(cKVCCFormat::FREQ_HZ, cKVCCFormat::NO_DECIMAL_PLACES, false);
    return format;
}

// The offset is added in signed gain, before the conversion; RangeGain undoes the two steps in
// reverse order. The pair has to stay matched, or each Apply would shift the range, since
// ApplyBoxes converts one way and ResetTextFields the other.
UWORD BoxWord(SWORD gain)
{
    return GainToUWORD(SWORD(gain + cSonogramForm::cDisplayOffset));
}

SWORD RangeGain(UWORD word)
{
    return SWORD(UWORDToGain(word) - cSonogramForm::cDisplayOffset);
}
} // namespace SonogramDetail

cSonogramForm::cSonogramForm(const cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
{
    using namespace SonogramDetail;
    mHelpKey = QStringLiteral("Sonogram");
    setObjectName(QStringLiteral("SonogramForm"));

    mSensitivityLabel = new cTextDisplay(QStringLiteral("Sensitivity"), Font(cLabelFont), this);
    mSensitivityLabel->setGeometry(10, 480, 200, 20);
    mSensitivityLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mCustomButton = MakeButton("Custom", QRect(10, 505, 100, 40), "LATCHING_GREY_GREEN");
    connect(mCustomButton, &cSwitchWidget::Pressed, this, &cSonogramForm::CustomPressed);
    mLowButton = MakeButton("Low", QRect(128, 505, 60, 40), "LATCHING_GREY_GREEN");
    connect(mLowButton, &cSwitchWidget::Pressed, this, &cSonogramForm::LowPressed);
    mMedButton = MakeButton("Med", QRect(206, 505, 60, 40), "LATCHING_GREY_GREEN");
    connect(mMedButton, &cSwitchWidget::Pressed, this, &cSonogramForm::MedPressed);
    mHighButton = MakeButton("High", QRect(284, 505, 60, 40), "LATCHING_GREY_GREEN");
    connect(mHighButton, &cSwitchWidget::Pressed, this, &cSonogramForm::HighPressed);

    auto makeBox = [&](cLabeledComponent*& component, const QString& label, QRect geometry) {
        auto* box = new cValueWidget(Font(cValueFont), QSize(80, 40), cValueWidget::SLIDER_BOX, nullptr);
        component = new cLabeledComponent(this);
        component->Init(label, Font(cLabelFont), box, 2, LABEL_ABOVE);
        component->setGeometry(geometry);
        return box;
    };
    cSyscallPollLocker lock;
    // The gain boxes share their place with the preset buttons: this one covers x from 128 to 208
    // and Low from 128 to 188, which works because only one group is visible at a time.
    mMinGainBox =
        makeBox(mMinGainComponent, QCoreApplication::translate("cSonogramForm", "Gain Min", "Sonogram minimum gain"),
                QRect(128, 480, 80, 70));
    mMinGainDriver = new cUserControlDriverWrapper(&GainFormat(), mMinGainBox, "SonogramForm Min Gain", cBoxLowest,
                                                   cBoxHighest, false, Controllers(mServices), cUserControl::ABSOLUTE);
    mMinGainBox->ConnectToValueInterpreter(mMinGainDriver->GetValueInterpreter());
    mMaxGainBox =
        makeBox(mMaxGainComponent, QCoreApplication::translate("cSonogramForm", "Gain Max", "Sonogram maximum gain"),
                QRect(226, 480, 80, 70));
    mMaxGainDriver = new cUserControlDriverWrapper(&GainFormat(), mMaxGainBox, "SonogramForm Max Gain", cBoxLowest,
                                                   cBoxHighest, false, Controllers(mServices), cUserControl::ABSOLUTE);
    mMaxGainBox->ConnectToValueInterpreter(mMaxGainDriver->GetValueInterpreter());
    connect(mMinGainDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cSonogramForm::MinGainChanged);
    connect(mMaxGainDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cSonogramForm::MaxGainChanged);

    mApplyButton = MakeButton("Apply", QRect(324, 505, 100, 40), "MOMENTARY_GREEN");
    connect(mApplyButton, &cSwitchWidget::Released, this, &cSonogramForm::ApplyPressed);
    mCancelButton = MakeButton("Cancel", QRect(442, 505, 100, 40), "MOMENTARY_RED");
    connect(mCancelButton, &cSwitchWidget::Released, this, &cSonogramForm::CancelPressed);

    mSignalTypeList = MakeListSelection(this, this);
    mSignalTypeList->setObjectName(QStringLiteral("SignalTypeList"));
    // Though hidden, the list carries the generator's signal type: its row numbers go through an
    // index driver and decide whether the frequency box shows. The order of the items therefore
    // has to match SignalTypeComboChanged.
    mSignalTypeList->hide();
    for (const char* item : {"Sine", "White Noise", "Pink Noise", "Band Pass Noise"})
        mSignalTypeList->AddItem(QString::fromLatin1(item), true);
    mSignalTypeDriver =
        new cListboxControlDriverWrapper(mSignalTypeList->GetUserControl(), "SonogramForm Sig Gen Type",
                                         Controllers(mServices), cListboxControlDriverWrapper::INDEX_DRIVER);

    mFrequencyBox =
        makeBox(mFrequencyComponent, QCoreApplication::translate("cUICommonTr", "SigGen Freq", "Processing control"),
                QRect(Truncated(790) - 233, 480, 90, 70));
    mFrequencyDriver =
        new cUserControlDriverWrapper(&FrequencyFormat(), mFrequencyBox, "SonogramForm Sig Gen Freq", cFrequencyLowest,
                                      cFrequencyHighest, false, Controllers(mServices), cUserControl::ABSOLUTE);
    mFrequencyBox->ConnectToValueInterpreter(mFrequencyDriver->GetValueInterpreter());
    connect(mSignalTypeList, &cListSelectionWidget::CurrentIndexChanged, this, &cSonogramForm::SignalTypeComboChanged);
    mSignalTypeList->SetCurrentIndex(0);

    const std::string generator = EngineObjectName(mServices.GetStyles(), SignalGeneratorProtocol::cName);
    if (!generator.empty())
    {
        using SignalGeneratorProtocol::cFamilies;
        mSignalTypeDriver->Link(
            ParameterLink::AtMethod(generator.c_str(), cFamilies[SignalGeneratorProtocol::eSignalType].mBase), 0);
        mFrequencyDriver->Link(
            ParameterLink::AtMethod(generator.c_str(), cFamilies[SignalGeneratorProtocol::eFrequency].mBase), 0, true);
    }

    mResetButton = MakeButton("Reset history", QRect(Truncated(790) - 130, 505, 120, 40), "MOMENTARY_RED");
    connect(mResetButton, &cSwitchWidget::Released, this, &cSonogramForm::ResetPressed);

    // The order counts: applying Med creates the sonogram and records its range, and
    // ResetTextFields then copies that range into the boxes.
    mSensitivityState = eMed;
    SetSensitivityButtonsToState();
    ResetTextFields();
}

cSonogramForm::~cSonogramForm() = default;

// The style's name decides the behaviour: MOMENTARY_RED gives a momentary button,
// LATCHING_GREY_GREEN does not. The untranslated label also forms the object name, such as "Low
// Button", so rewording it renames the widget.
cSwitchWidget* cSonogramForm::MakeButton(const char* label, QRect geometry, const char* style)
{
    auto* button = new cSwitchWidget(this);
    button->setObjectName(QString::fromLatin1(label) + QStringLiteral(" Button"));
    button->SetMomentary(QByteArray(style).startsWith("MOMENTARY"));
    SetSwitchWidgetStyleAndFonts(button, QString::fromLatin1(style));
    const QString text = SonogramDetail::ButtonLabel(label);
    button->SetLabelText(text, text);
    button->setGeometry(geometry);
    return button;
}

void cSonogramForm::SetSensitivityButtonsToState()
{
    const bool custom = mSensitivityState == eCustom;
    if (mSensitivityState >= eLow && mSensitivityState <= eHigh)
    {
        mMinGainBox->PublicRequestDisconnection();
        mMaxGainBox->PublicRequestDisconnection();
    }
    mMinGainComponent->setVisible(custom);
    mMaxGainComponent->setVisible(custom);
    mApplyButton->setVisible(custom);
    mCancelButton->setVisible(custom);
    mLowButton->setVisible(!custom);
    mMedButton->setVisible(!custom);
    mHighButton->setVisible(!custom);
    // Clearing the four first leaves one lit at the end, even when the pressed button had just
    // unlatched itself.
    for (cSwitchWidget* button : {mCustomButton, mLowButton, mMedButton, mHighButton})
        button->SetState(0);
    switch (mSensitivityState)
    {
    case eCustom:
        mCustomButton->SetState(1);
        // Entering Custom applies what the boxes hold, not the preset just left: after start-up,
        // High followed by Custom goes back to the Med range, which the constructor put in the
        // boxes.
        ApplyBoxes();
        return;
    case eLow:
    case eMed:
    case eHigh:
    {
        cSwitchWidget* buttons[] = {mLowButton, mMedButton, mHighButton};
        // Buttons and presets are both indexed by the distance from eLow, so eLow, eMed and eHigh
        // have to stay consecutive and in the order of cPresets.
        buttons[mSensitivityState - eLow]->SetState(1);
        const SonogramDetail::sPreset& preset = SonogramDetail::cPresets[mSensitivityState - eLow];
        ResetSonogram(preset.mMinimum, preset.mMaximum, false);
        mSonogram->show();
        return;
    }
    default:
        KV_ERR("Invalid state: %d", int(mSensitivityState));
    }
}

void cSonogramForm::ApplyBoxes()
{
    UWORD low = mMinGainDriver->GetValueInterpreter()->GetValue();
    UWORD high = mMaxGainDriver->GetValueInterpreter()->GetValue();
    if (low > high)
        std::swap(low, high);
    // Edits from the rotary skip the boxes' limits: keep the gap here.
    if (high - low < cMinimumGap)
    {
        // Widens upwards first; near the top the upper end stops at cBoxHighest and the lower end
        // gives way instead. Adding as int keeps the sum from wrapping before the cap.
        high = UWORD(std::min<int>(low + cMinimumGap, cBoxHighest));
        low = UWORD(high - cMinimumGap);
    }
    ResetSonogram(SonogramDetail::RangeGain(low), SonogramDetail::RangeGain(high), false);
    mSonogram->show();
    ResetTextFields();
}

void cSonogramForm::CustomPressed()
{
    // A press that unlatches the button reads as 0 and returns to Med. Med itself has no such
    // case, so pressing it while lit leaves it lit.
    mSensitivityState = mCustomButton->GetStateProperty() != 0 ? eCustom : eMed;
    SetSensitivityButtonsToState();
}

void cSonogramForm::LowPressed()
{
    mSensitivityState = mLowButton->GetStateProperty() != 0 ? eLow : eMed;
    SetSensitivityButtonsToState();
}

void cSonogramForm::MedPressed()
{
    mSensitivityState = eMed;
    SetSensitivityButtonsToState();
}

void cSonogramForm::HighPressed()
{
    mSensitivityState = mHighButton->GetStateProperty() != 0 ? eHigh : eMed;
    SetSensitivityButtonsToState();
}

void cSonogramForm::ResetTextFields()
{
    // Detaches the controller first; were it still on a box, UserIsEditing could take the values
    // posted below for an edit, and the handler would move the partner and enable Apply.
    if (cExternalControllerManager* controllers = Controllers(mServices))
    {
        QObject* current = controllers->GetAttachedWidget();
        if (current == mMinGainBox || current == mMaxGainBox)
            controllers->DisconnectCurrentWidget();
    }
    mMinGainDriver->PostContinuousControllerValue(SonogramDetail::BoxWord(mAppliedMinimum));
    mMaxGainDriver->PostContinuousControllerValue(SonogramDetail::BoxWord(mAppliedMaximum));
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
}

bool cSonogramForm::UserIsEditing(cValueWidget* box) const
{
    // While mouse control is suspended, the box attached to the external controller counts as
    // edited; otherwise the one being dragged does.
    if (gExternalControlSuspendMouseControl)
    {
        cExternalControllerManager* controllers = Controllers(mServices);
        return controllers != nullptr && controllers->GetAttachedWidget() == box;
    }
    return box->IsDragging();
}

void cSonogramForm::MinGainChanged()
{
    // Values posted by code end here, which also stops the two handlers from answering each
    // other's posts without end.
    if (!UserIsEditing(mMinGainBox))
        return;
    const UWORD minimum = mMinGainDriver->GetValueInterpreter()->GetValue();
    if (minimum > cHighestMinimum)
    {
        mMinGainDriver->PostContinuousControllerValue(cHighestMinimum);
        return;
    }
    // With a minimum of 5000 and a maximum of 4000, the maximum is raised to 5000 and then to 5000
    // plus the gap; one already far enough away is posted unchanged.
    UWORD maximum = std::max(mMaxGainDriver->GetValueInterpreter()->GetValue(), minimum);
    if (maximum - minimum < cMinimumGap)
        maximum = UWORD(minimum + cMinimumGap);
    mMaxGainDriver->PostContinuousControllerValue(maximum);
    mApplyButton->setEnabled(true);
    mCancelButton->setEnabled(true);
}

void cSonogramForm::MaxGainChanged()
{
    if (!UserIsEditing(mMaxGainBox))
        return;
    const UWORD maximum = mMaxGainDriver->GetValueInterpreter()->GetValue();
    if (maximum < cLowestMaximum)
    {
        mMaxGainDriver->PostContinuousControllerValue(cLowestMaximum);
        return;
    }
    UWORD minimum = mMinGainDriver->GetValueInterpreter()->GetValue();
    if (minimum + cMinimumGap > maximum)
        minimum = UWORD(maximum - cMinimumGap);
    // The clamp can eat into the gap unless cLowestMaximum is at least cBoxLowest plus
    // cMinimumGap, so these constants have to be changed together.
    minimum = std::max(minimum, cBoxLowest);
    mMinGainDriver->PostContinuousControllerValue(minimum);
    mApplyButton->setEnabled(true);
    mCancelButton->setEnabled(true);
}

void cSonogramForm::ApplyPressed()
{
    ApplyBoxes();
}

void cSonogramForm::CancelPressed()
{
    ResetTextFields();
}

void cSonogramForm::ResetPressed()
{
    // Same range, but this is the one call that asks for the history to be cleared; the others
    // pass false.
    ResetSonogram(mAppliedMinimum, mAppliedMaximum, true);
    mSonogram->show();
}

void cSonogramForm::SignalTypeComboChanged(int NewIndex)
{
    // Rows 0 and 3, Sine and Band Pass Noise, show the frequency box; rows 1 and 2, the other two
    // noises, hide it. Another index, such as -1, changes nothing.
    if (NewIndex == 0 || NewIndex == 3)
        mFrequencyComponent->show();
    else if (NewIndex == 1 || NewIndex == 2)
        mFrequencyComponent->hide();
}

void cSonogramForm::ResetSonogram(SWORD minimum, SWORD maximum, bool clear)
{
    mAppliedMinimum = minimum;
    mAppliedMaximum = maximum;
    if (mSonogram != nullptr)
    {
        mSonogram->ResetData(minimum, maximum, clear);
        return;
    }
    // Reached on the first call only, where clear plays no part. The form is the Qt parent and
    // deletes the sonogram; showing it is left to the callers, which call show() afterwards.
    mSonogram = new cDualSonogramWidget(minimum, maximum, mServices.GetSystemBuilder(), this);
    mSonogram->setObjectName(QStringLiteral("DualSonogram"));
    mSonogram->move(10, 10);
}
