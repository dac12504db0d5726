/*
 * Builds the signal generator's controls and ties them to network parameters in two stages. The
 * constructor makes the holders and the meter at design positions and scales them. Init, which
 * needs the name prefix, puts the controls into the holders, creates a driver for each control
 * whose network name fits, and finally calls CreateAssignments to link the drivers. A control
 * without a driver stays on screen but is skipped when linking. Init is meant to run once, since
 * it allocates the controls and drivers anew at each call.
 */
#include "TouchScreen/Forms/SigGen/cSigGenSettingsForm.h"

#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "DedodUri/Protocol/SignalGeneratorProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>

namespace
{
constexpr char cTraceSource[] = "TouchScreen/Forms/SigGen/SigGenSettingsForm";
// The touch screen's font styles of the group's texts.
constexpr int cLabelFont = 14;
constexpr int cValueFont = 1;

// The position is the list index, and SignalTypeComboChanged decides by these positions, so a
// reordering must be matched there. The macro only marks the names; Init translates them when it
// fills the list.
const char* const gSigGenSignalTypeNames[cSigGenSettingsForm::cNumberOfSignalTypes] = {
    QT_TRANSLATE_NOOP("Signal types", "Sine"), QT_TRANSLATE_NOOP("Signal types", "White Noise"),
    QT_TRANSLATE_NOOP("Signal types", "Pink Noise"), QT_TRANSLATE_NOOP("Signal types", "Band Pass Noise")};

const sFontStyle& Font(const iUIStyles& styles, int entry)
{
    return styles.TouchScreenFonts()->Style(entry);
}

// The list's fourth style: red, without a font of its own.
const sFontStyle& RedListStyle()
{
    // Both objects are static because the style is given the colour's address and is itself
    // returned by reference, so neither may end with the call. The colour comes first so that it
    // exists when the style is built.
    static const QColor red(255, 0, 0);
    static const sFontStyle style(nullptr, &red);
    return style;
}

QString Control(const char* text)
{
    // The third argument is the translation's disambiguation, which separates this use of a word
    // from the same word elsewhere in the context.
    return QCoreApplication::translate("cUICommonTr", text, "Processing control");
}

cLabeledComponent* Holder(QWidget* group, const char* name, QRect geometry)
{
    auto* holder = new cLabeledComponent(group);
    holder->setObjectName(QString::fromLatin1(name));
    // In design units; the constructor scales the form after the last holder is made.
    holder->setGeometry(geometry);
    holder->setStyleSheet(QStringLiteral("background-color: rgb(158, 165, 255);"));
    return holder;
}

void Place(const iUIStyles& styles, cLabeledComponent* holder, const QString& label, QWidget* control)
{
    // Saved before Init and set again after it, so the holder keeps its scaled place whatever Init
    // does to its geometry.
    const QRect place = holder->geometry();
    holder->Init(label, Font(styles, cLabelFont), control, 2, LABEL_ABOVE);
    holder->setGeometry(place);
}
} // namespace

cSigGenSettingsForm::cSigGenSettingsForm(const cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
{
    mHelpKey = QStringLiteral("SigGenSettingsForm");
    // A name set before this point is kept; Init later replaces it with one built from the prefix.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cSigGenSettingsForm"));
    resize(803, 500);
    setMinimumSize(340, 161);
    mMuteButton = Holder(this, "mMuteButton", QRect(340, 50, 90, 70));
    mOutputMeter = new cMeterWidget(this);
    mOutputMeter->setObjectName(QStringLiteral("mOutputMeter"));
    mOutputMeter->setGeometry(250, 20, 11, 130);
    mOutputMeter->setMinimumSize(11, 0);
    mLevelTextField = Holder(this, "mLevelTextField", QRect(10, 85, 81, 70));
    mFrequencyTextField = Holder(this, "mFrequencyTextField", QRect(150, 85, 81, 70));
    mSignalTypeCombo = Holder(this, "mSignalTypeCombo", QRect(10, 20, 220, 55));
    // Must come after the last design geometry above. The controls that Init creates do not exist
    // yet and are not covered by this call.
    cZEMScreenScaling::ScaleWidget(this);
}

cSigGenSettingsForm::~cSigGenSettingsForm() = default;

const char* cSigGenSettingsForm::SignalTypeName(int index)
{
    // An index outside 0 to 3 gives an empty text rather than null, so the result can be used as a
    // C string without a test.
    return index >= 0 && index < cNumberOfSignalTypes ? gSigGenSignalTypeNames[index] : "";
}

QByteArray cSigGenSettingsForm::NetName(const char* pattern) const
{
    // The pattern's "%s" is the form's name prefix.
    const QByteArray name = QByteArray(pattern).replace("%s", mPrefix);
    // Counts bytes, not characters, and a name of exactly the limit passes. The prefix "A" turns
    // "%s SigGen Meter" into "A SigGen Meter", 14 bytes. A longer name is refused instead of cut,
    // and the empty result tells Init to create no driver.
    if (name.size() > cLongestNetObjectName)
    {
        DebugErrTrace(cTraceSource, __LINE__, __PRETTY_FUNCTION__,
                      "The name \"%s\" is longer than %d bytes: the control is not linked", name.constData(),
                      cLongestNetObjectName);
        return QByteArray();
    }
    return name;
}

void cSigGenSettingsForm::Init(QString namePrefix, cFormBase* hostForm)
{
    setObjectName(namePrefix + QStringLiteral("SigGenSettingsForm"));
    // Must be set before the first NetName call, which puts it into the pattern.
    mPrefix = namePrefix.toLocal8Bit();
    // Held until Init returns, so the drivers are created and linked under one lock.
    cSyscallPollLocker lock;

    mSignalType = new cListSelectionWidget(this);
    mSignalType->Init(hostForm, hostForm, Font(mServices.GetStyles(), cValueFont),
                      Font(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_SELECTED),
                      Font(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_NORMAL),
                      Font(mServices.GetStyles(), cTouchScreenFontManager::STYLE_LIST_TOUCHED), RedListStyle());
    // The list may have no popup, so the help key is set only where there is one.
    if (mSignalType->GetPopup() != nullptr)
        mSignalType->GetPopup()->mHelpKey = QStringLiteral("SignalTypeSelect");
    for (const char* name : gSigGenSignalTypeNames)
        mSignalType->AddItem(QCoreApplication::translate("Signal types", name), false);
    Place(mServices.GetStyles(), mSignalTypeCombo, tr("Signal Type"), mSignalType);
    const QByteArray typeName = NetName("%s SigGen Signal Type ListBox");
    if (!typeName.isEmpty())
        mSignalTypeDriver =
            new cListboxControlDriverWrapper(mSignalType->GetUserControl(), typeName.constData(),
                                             mServices.GetControllers(), cListboxControlDriverWrapper::INDEX_DRIVER);
    // The slot touches only the frequency holder, which the constructor made, so it can run from
    // the index change below although mFrequency is still to come.
    connect(mSignalType, &cListSelectionWidget::CurrentIndexChanged, this,
            &cSigGenSettingsForm::SignalTypeComboChanged);
    mSignalType->SetCurrentIndex(0);

    mLevel =
        new cValueWidget(Font(mServices.GetStyles(), cValueFont), QSize(80, 40), cValueWidget::SLIDER_BOX, nullptr);
    Place(mServices.GetStyles(), mLevelTextField, Control("Level"), mLevel);
    const QByteArray levelName = NetName("%s SigGen Level TextField");
    if (!levelName.isEmpty())
    {
        mLevelDriver =
            new cUserControlDriverWrapper(&gFormatGainOneDP, mLevel, levelName.constData(), cLowestLevelWord,
                                          cHighestLevelWord, true, mServices.GetControllers(), cUserControl::ABSOLUTE);
        // The interpreter comes from the driver, so without a driver the level control is left
        // unconnected.
        mLevel->ConnectToValueInterpreter(mLevelDriver->GetValueInterpreter());
    }

    mFrequency =
        new cValueWidget(Font(mServices.GetStyles(), cValueFont), QSize(80, 40), cValueWidget::SLIDER_BOX, nullptr);
    Place(mServices.GetStyles(), mFrequencyTextField, Control("Frequency"), mFrequency);
    const QByteArray frequencyName = NetName("%s SigGen Frequency TextField");
    if (!frequencyName.isEmpty())
    {
        // Built like the level driver, but with the frequency format and its own lowest and
        // highest word.
        mFrequencyDriver = new cUserControlDriverWrapper(&gFormatFreqHz, mFrequency, frequencyName.constData(),
                                                         cLowestFrequencyWord, cHighestFrequencyWord, false,
                                                         mServices.GetControllers(), cUserControl::ABSOLUTE);
        mFrequency->ConnectToValueInterpreter(mFrequencyDriver->GetValueInterpreter());
    }

    // Size and style are set before Place hands the switch to its holder.
    mMute = new cSwitchWidget(mMuteButton);
    mMute->setFixedSize(55, 30);
    mMute->SetStyle(QStringLiteral("LATCHING_GREY_RED"), false);
    Place(mServices.GetStyles(), mMuteButton, QCoreApplication::translate("cUICommonTr", "Mute"), mMute);
    const QByteArray muteName = NetName("%s SigGen Mute Button");
    if (!muteName.isEmpty())
        mMuteDriver = new cSwitchControlDriverWrapper(mMute, muteName.constData());

    // The meter driver refuses a meter that is not initialised.
    mOutputMeter->Init(-12288, 0, cMeterWidget::METER_STYLE_DEFAULT_NO_BALLISTICS, nullptr, 4608);
    const QByteArray meterName = NetName("%s SigGen Meter");
    if (!meterName.isEmpty())
        mMeterDriver = new cMeterWidgetDriverWrapper(mOutputMeter, meterName.constData());

    // Comes last because it links the drivers that exist by now; one created later would stay
    // unlinked.
    CreateAssignments();
}

void cSigGenSettingsForm::CreateAssignments()
{
    using namespace SignalGeneratorProtocol;
    // Both the discovery and its engine object may be null. The generator's name is then joined
    // from an empty host prefix and cName.
    const cDiscovery* discovery = mServices.GetStyles().EngineDiscoveryIfMade();
    const cDedodUriDiscoveryObject* engine = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
    const std::string generator = UnitObjectName::Join(engine ? engine->GetHostPrefix() : std::string(), cName);
    // Without a name nothing is linked, the meter included, although the meter's own link goes to
    // the repeater by its plain name.
    if (generator.empty())
        return;
    // The parameter is addressed by the generator's name and the first method number of its
    // family. The same scheme serves level, frequency and mute below. The generator string must
    // outlive these calls, since c_str() points into it.
    if (mSignalTypeDriver)
        mSignalTypeDriver->Link(ParameterLink::AtMethod(generator.c_str(), ParameterFamily::Base(eSignalType)), 0);
    if (mLevelDriver)
        mLevelDriver->Link(ParameterLink::AtMethod(generator.c_str(), ParameterFamily::Base(eLevel)), 0, true);
    if (mFrequencyDriver)
        mFrequencyDriver->Link(ParameterLink::AtMethod(generator.c_str(), ParameterFamily::Base(eFrequency)), 0, true);
    if (mMuteDriver)
        mMuteDriver->Link(ParameterLink::AtMethod(generator.c_str(), ParameterFamily::Base(eMute)), 0, 1);
    // The monitor DSP's generator word, which the repeater republishes.
    if (mMeterDriver)
        mMeterDriver->Link(ParameterLink::AtMethod(MeteringRepeaterProtocol::cName,
                                                   cMeteringUtility::GetParamPoint(eMeterType(23), 0)),
                           0);
}

void cSigGenSettingsForm::SignalTypeComboChanged(int NewIndex)
{
    // By the order of gSigGenSignalTypeNames, 0 is the sine and 3 the band pass noise, which use a
    // frequency, while 1 and 2 are white and pink noise, which do not. Hiding the holder takes the
    // label away together with the value. Another index, such as -1, leaves the field as it was.
    if (NewIndex == 0 || NewIndex == 3)
        mFrequencyTextField->setVisible(true);
    else if (NewIndex == 1 || NewIndex == 2)
        mFrequencyTextField->setVisible(false);
}
