/*
 * Edits the attack, release and peak hold of the meters and offers a peak hold reset and a
 * settings library. Attack and hold pass through two parameters of this net object: a received
 * word is handed to the GUI thread by a queued signal, converted and posted to its box, and a
 * user's edit is converted back and sent to the subscribers. Release and reset are linked straight
 * from their drivers to the repeater. For attack and hold, the last word, a received flag and the
 * value just posted keep an incoming word from being sent back as an edit. The drivers must exist
 * before the links are made, because a linked word ends in a post to a driver.
 */
#include "TouchScreen/Forms/Metering/cMeteringBallisticsForm.h"

#include "TouchScreen/Core/cTouchScreenServices.h"
#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Forms/Library/cLibraryForm.h"
#include "TouchScreen/Forms/Metering/MeteringFormParts.h"
#include "ZEMCommon/Audio/eCopyPasteReset.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/Surface/sLibraryKey.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Controls/sProjectCCFormat.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using namespace MeteringFormParts;

namespace BallisticsDetail
{
constexpr char cObjectName[] = "Metering Ballistics Form";
// These two methods are the object's whole parameter set, which is why the constructor gives
// cNetObject a count of 2. Another parameter needs a larger count as well as a number.
constexpr UWORD cAttackMethod = PARAMETER_BASE + 0;
constexpr UWORD cPeakHoldMethod = PARAMETER_BASE + 1;

// The English text is the lookup key, including the line break in "Peak Hold\nReset". Without a
// matching translation Qt returns the text itself.
QString Control(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Processing control");
}

// The drivers are given the address of this format, so it is a static that outlives every form.
// The release and hold formats below follow the same pattern.
const cKVCCFormat& AttackFormat()
{
    static const cKVCCFormat format(cKVCCFormat::TIME_SEC, cKVCCFormat::NO_DECIMAL_PLACES, false);
    return format;
}

const sProjectCCFormat& ReleaseFormat()
{
    static const sProjectCCFormat format(sProjectCCFormat::eProjectReleaseRate, cKVCCFormat::NO_DECIMAL_PLACES, false);
    return format;
}

const sProjectCCFormat& HoldFormat()
{
    static const sProjectCCFormat format(sProjectCCFormat::eProjectHoldTime, cKVCCFormat::NO_DECIMAL_PLACES, false);
    return format;
}

cLabeledComponent* Holder(QWidget* panel, const char* name, QRect geometry)
{
    auto* holder = new cLabeledComponent(panel);
    holder->setObjectName(QString::fromLatin1(name));
    holder->setGeometry(geometry);
    return holder;
}
} // namespace BallisticsDetail

cMeteringBallisticsForm::cMeteringBallisticsForm(const cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , cNetObject(BallisticsDetail::cObjectName, 2, false, false)
    , mServices(services)
{
    using namespace BallisticsDetail;
    setObjectName(QStringLiteral("MeteringBallisticsForm"));
    setFixedSize(770, 502);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->setGeometry(7, 7, 756, 488);
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    mAttackTextField = Holder(mMainPanel, "mAttackTextField", QRect(273, 109, 81, 80));
    mReleaseTextField = Holder(mMainPanel, "mReleaseTextField", QRect(401, 109, 81, 80));
    mPeakHoldFramesTextField = Holder(mMainPanel, "mPeakHoldFramesTextField", QRect(273, 209, 81, 80));
    mPeakHoldResetButton = Holder(mMainPanel, "mPeakHoldResetButton", QRect(401, 205, 81, 80));
    mLibraryButtonHolder = Holder(mMainPanel, "mLibraryButton", QRect(273, 299, 209, 80));
    mHelpKey = QStringLiteral("MeteringBallistics");

    CreateDrivers();
    // Both connections are made before CreateAssignments, so that a word arriving as soon as the
    // link exists already has a receiver. They are queued explicitly because the signals are
    // emitted from EntrypointMessage, outside the GUI thread.
    connect(this, &cMeteringBallisticsForm::IncomingAttackValueChangedSignal, this,
            &cMeteringBallisticsForm::IncomingAttackValueChanged, Qt::QueuedConnection);
    connect(this, &cMeteringBallisticsForm::IncomingPeakHoldFramesValueChangedSignal, this,
            &cMeteringBallisticsForm::IncomingPeakHoldFramesValueChanged, Qt::QueuedConnection);
    CreateAssignments();
    // All geometry up to here is in unscaled units, so scaling has to follow CreateDrivers, which
    // places the holders and the highlight. It must run once only, or the sizes would be
    // multiplied again.
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    // The audio settings' own right, as on the other tabs of audio setup.
    mPermissionOverlay = new cPermissionBlockingWidget(this, eUserPermissionAudioSettings);
    CreateLibraryPopup();
}

cMeteringBallisticsForm::~cMeteringBallisticsForm()
{
    // The object leaves the net while it is still whole. Once this body ends the members are
    // destroyed and a virtual call no longer reaches this class's EntrypointMessage.
    cSyscallPollLocker lock;
    Unregister();
}

// With frames of 20 ms, dividing by 20 gives dB per millisecond and multiplying by 1000 gives dB
// per second; the inverse times 10 is the time for 10 dB. It comes down to 0.2 / rate, so 4 dB per
// frame gives 0.05 s. The rate must not be zero.
double cMeteringBallisticsForm::DBPerFRameToSecPer10DB(double dBPerFrame)
{
    return 1.0 / ((dBPerFrame / 20.0) * 1000.0) * 10.0;
}

// The same relation solved for the rate, 0.2 / time: 0.005 s gives 40 dB per frame and 0.3 s gives
// about 0.667. The time must not be zero, which the lower limit of the attack box ensures.
double cMeteringBallisticsForm::SecPer10DBToDBPerFrame(double secPer10dB)
{
    return 1.0 / ((secPer10dB / 10.0) * 1000.0) * 20.0;
}

void cMeteringBallisticsForm::CreateDrivers()
{
    using namespace BallisticsDetail;
    const QSize box(80, 40);
    auto makeBox = [&](cLabeledComponent* holder, const QString& label) {
        // The rectangle is read before Init and set again afterwards, so the holder keeps its
        // designed place whatever Init does to its size.
        const QRect place = holder->geometry();
        auto* value = new cValueWidget(Font(cValueFont), box, cValueWidget::SLIDER_BOX, nullptr);
        holder->Init(label, Font(cLabelFont), value, 2, LABEL_ABOVE);
        holder->setGeometry(place);
        return value;
    };
    cSyscallPollLocker lock;
    mAttackBox = makeBox(mAttackTextField, Control("Attack"));
    mAttackDriver = new cUserControlDriverWrapper(&AttackFormat(), mAttackBox, "Metering Attack Control", cAttackLowest,
                                                  cAttackHighest, false, Controllers(mServices), cUserControl::DELTA);
    mAttackBox->ConnectToValueInterpreter(mAttackDriver->GetValueInterpreter());
    // Attack and hold report their changes to this form because their values need converting. The
    // release box has no such connection, as its driver is linked to the repeater in
    // CreateAssignments.
    connect(mAttackDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cMeteringBallisticsForm::AttackWidgetValueChanged);

    mReleaseBox = makeBox(mReleaseTextField, Control("Release"));
    mReleaseDriver =
        new cUserControlDriverWrapper(&ReleaseFormat(), mReleaseBox, "Metering Release Control", cReleaseLowest,
                                      cReleaseHighest, false, Controllers(mServices), cUserControl::DELTA);
    mReleaseBox->ConnectToValueInterpreter(mReleaseDriver->GetValueInterpreter());

    mPeakHoldBox = makeBox(mPeakHoldFramesTextField, Control("Peak Hold"));
    // The range 0 to cHoldInfinite includes the extra last position, 500, which stands for a hold
    // without end and not for 501 frames.
    mPeakHoldDriver = new cUserControlDriverWrapper(&HoldFormat(), mPeakHoldBox, "Metering Peak Hold Frames Control", 0,
                                                    cHoldInfinite, false, Controllers(mServices), cUserControl::DELTA);
    mPeakHoldBox->ConnectToValueInterpreter(mPeakHoldDriver->GetValueInterpreter());
    connect(mPeakHoldDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cMeteringBallisticsForm::PeakHoldFramesWidgetValueChanged);

    mResetButton = new cSwitchWidget(nullptr);
    mResetButton->setObjectName(QStringLiteral("PeakHoldResetButton"));
    mResetButton->SetMomentary(true);
    SetSwitchWidgetStyleAndFonts(mResetButton, QStringLiteral("MOMENTARY_YELLOW"));
    mResetButton->setFixedSize(55, 30);
    {
        const QRect place = mPeakHoldResetButton->geometry();
        mPeakHoldResetButton->Init(Control("Peak Hold\nReset"), Font(cLabelFont), mResetButton, 2, LABEL_ABOVE);
        mPeakHoldResetButton->setGeometry(place);
    }
    mResetDriver = new cSwitchControlDriverWrapper(mResetButton, "Metering Peak Hold Release Control");

    mLibraryButton = new cSwitchWidget(nullptr);
    mLibraryButton->setObjectName(QStringLiteral("Library Button"));
    mLibraryButton->SetMomentary(true);
    SetSwitchWidgetStyleAndFonts(mLibraryButton, QStringLiteral("MOMENTARY_GREEN"));
    const QString library = QCoreApplication::translate("cUICommonTr", "Library", "Button label");
    mLibraryButton->SetLabelText(library, library);
    mLibraryButton->setFixedSize(110, 30);
    {
        const QRect place = mLibraryButtonHolder->geometry();
        mLibraryButtonHolder->Init(QString(), Font(cLabelFont), mLibraryButton, 2, LABEL_ABOVE);
        mLibraryButtonHolder->setGeometry(place);
    }

    mResetHighlight =
        new cCPRHighlightWidget(mMainPanel, CPR_TARGET_METERING_BALLISTICS, QString(), QString(), Qt::transparent);
    mResetHighlight->setObjectName(QStringLiteral("CPRHighlightWidget"));
    // This is the unscaled size of mMainPanel, so the highlight covers it completely. The two
    // sizes have to be changed together.
    mResetHighlight->setGeometry(0, 0, 756, 488);
    mResetHighlight->SetChannelLocked(sChannelStripKey());
    mResetHighlight->mHideOnCopy = true;
    mResetHighlight->mHideOnPaste = true;
    mResetHighlight->hide();
    if (iUICopyPasteResetManager* manager = cUIServices::CopyPasteResetManagerFor(this))
        manager->ConnectCPRHighlightWidget(mResetHighlight);
}

void cMeteringBallisticsForm::CreateAssignments()
{
    using namespace MeteringRepeaterProtocol;
    const std::string repeater = SurfaceObjectName(this, cName);
    // Without a repeater name nothing is linked. No word then arrives, both received flags stay
    // false, and edits of attack and hold are not sent.
    if (repeater.empty())
        return;
    cSyscallPollLocker lock;
    // Attack and hold are tied to this object's own methods, so their words come through
    // EntrypointMessage and can be converted on the way. The release and reset drivers further
    // down are linked without that detour.
    ParameterLink::Make(
        {{ParameterLink::AtMethod(repeater, P_ATTACK),
          ParameterLink::AtMethod(GetName(), BallisticsDetail::cAttackMethod), true, ParameterLink::cSync}},
        ParameterLink::cLink);
    ParameterLink::Make(
        {{ParameterLink::AtMethod(repeater, P_HOLD),
          ParameterLink::AtMethod(GetName(), BallisticsDetail::cPeakHoldMethod), true, ParameterLink::cSync}},
        ParameterLink::cLink);
    mReleaseDriver->Link(ParameterLink::AtMethod(repeater, P_DECAY), 0, true);
    mResetDriver->Link(ParameterLink::AtMethod(repeater, P_RESET_PEAKS), 0, 0);
}

void cMeteringBallisticsForm::CreateLibraryPopup()
{
    mLibraryPopup = new cLibraryForm(this, mServices, eLibraryTypeBallistics);
    connect(mLibraryButton, &cSwitchWidget::Released, mLibraryPopup, &cLibraryForm::Open);
}

void cMeteringBallisticsForm::EntrypointMessage(cKVNetMessage& message)
{
    // A message must hold the full two bytes before the word is read. One that is too short, or is
    // for another method, goes to the base class.
    if ((message.mMethod == BallisticsDetail::cAttackMethod || message.mMethod == BallisticsDetail::cPeakHoldMethod) &&
        message.Covers(0, 2))
    {
        const UWORD value = message.GetDataBufferUWORD(0);
        if (message.mMethod == BallisticsDetail::cAttackMethod)
            emit IncomingAttackValueChangedSignal(value);
        else
            emit IncomingPeakHoldFramesValueChangedSignal(value);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cMeteringBallisticsForm::IncomingAttackValueChanged(UWORD Value)
{
    // A repeated word is dropped, but the first one is always taken, even if it equals the initial
    // value of mLastAttackWord. Otherwise mAttackReceived would stay false and edits would remain
    // blocked.
    if (Value == mLastAttackWord && mAttackReceived)
        return;
    mLastAttackWord = Value;
    // The word carries dB per frame in steps of 1/256, which is 0.00390625. A gain of 1024 is 4 dB
    // per frame, or 0.05 s per 10 dB; times outside the box's range are shown at its nearest
    // limit.
    const double rate = double(SWORD(UWORDToGain(Value))) * 0.00390625;
    const UWORD time = std::clamp(TimeToUWORD(DBPerFRameToSecPer10DB(rate)), cAttackLowest, cAttackHighest);
    // The flag and the posted value are set before the post, so that AttackWidgetValueChanged
    // recognises the echo even if it runs during the post.
    mAttackReceived = true;
    mPostedAttack = time;
    mAttackDriver->PostContinuousControllerValue(time);
}

void cMeteringBallisticsForm::AttackWidgetValueChanged()
{
    // Until the first word has arrived the box shows no real setting, so its changes must not
    // overwrite the stored one.
    if (!mAttackReceived)
        return;
    const UWORD value = mAttackDriver->GetValueInterpreter()->GetValue();
    // The box showing the word just received is no edit: sending it back
    // would store the rounded word in its place.
    const bool echo = mPostedAttack && *mPostedAttack == value;
    // The mark is good for one change only. If the user later returns to the same value, that
    // counts as an edit and is sent.
    mPostedAttack.reset();
    if (echo)
        return;
    // The cast to int cuts off the fraction: 0.3 s gives 0.6667 * 256 = 170.67, sent as 170, which
    // reads back as about 0.301 s. The largest rate, 40 dB per frame, gives 10240 and fits a
    // SWORD.
    const auto rate = SWORD(int(SecPer10DBToDBPerFrame(UWORDToTime(value)) * 256.0));
    const UWORD word = GainToUWORD(rate);
    if (word == mLastAttackWord)
        return;
    mLastAttackWord = word;
    Send(BallisticsDetail::cAttackMethod, word);
}

void cMeteringBallisticsForm::IncomingPeakHoldFramesValueChanged(UWORD Value)
{
    if (Value == mLastPeakHoldFrames && mPeakHoldReceived)
        return;
    mLastPeakHoldFrames = Value;
    // A hold longer than the box reaches shows at its longest, not as "Inf".
    const UWORD position = Value == 0 ? cHoldInfinite : std::min<UWORD>(UWORD(Value - 1), UWORD(cHoldInfinite - 1));
    mPeakHoldReceived = true;
    mPostedPeakHold = position;
    mPeakHoldDriver->PostContinuousControllerValue(position);
}

void cMeteringBallisticsForm::PeakHoldFramesWidgetValueChanged()
{
    if (!mPeakHoldReceived)
        return;
    const UWORD value = mPeakHoldDriver->GetValueInterpreter()->GetValue();
    const bool echo = mPostedPeakHold && *mPostedPeakHold == value;
    mPostedPeakHold.reset();
    if (echo)
        return;
    // This reverses the mapping of the incoming word: position 24 sends 25 frames, 499 sends 500,
    // and 500 sends 0. A longer stored hold, such as 600, survives being shown at 499 because its
    // echo has already returned above.
    const UWORD frames = value == cHoldInfinite ? 0 : UWORD(value + 1);
    if (frames == mLastPeakHoldFrames)
        return;
    mLastPeakHoldFrames = frames;
    Send(BallisticsDetail::cPeakHoldMethod, frames);
}

void cMeteringBallisticsForm::Send(UWORD method, UWORD value)
{
    cSyscallPollLocker lock;
    InformSubscribersUWORD(method, value);
}
