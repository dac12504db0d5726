/*
 * Models one physical or virtual socket as the owner of a single audio point: a send point if it
 * is an input, a receive point if it is an output. Construct builds engine object names from the
 * location and number, claims the point from the point manager and, for expander sockets, binds
 * the card and presence parameters that later decide whether the socket exists and of which type
 * it is. The assignment queries follow the point to what it feeds or is fed by, and the task
 * builders turn a wanted patch into a list for others to carry out. Nearly every method branches
 * on mIsInput, because the two directions hold different points.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"

#include "DedodUri/Protocol/AnalogueInputProtocol.h"
#include "DedodUri/Protocol/DigitalIOProtocol.h"
#include "DedodUri/Protocol/DravexProtocol.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "DedodUri/Protocol/OutputPolarityProtocol.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "QtGUIComponents/KVNetDrivers/cParamBinding.h"
#include "Surface/Protocol/SurfaceInputsProtocol.h"
#include "Surface/Protocol/SurfaceOutputsProtocol.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cPAFLObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"

#include <QCoreApplication>
#include <QMetaMethod>

#include <array>

namespace SocketDetail
{
// The scene-safe flags of the input sockets in their unit's scene-safe
// object: the first parameter of each location that has them.
constexpr UWORD cSurfaceLocalSafes = 0x1020;
// Follows directly on the 8 flags of the analogue sockets: 0x1020 + 8 = 0x1028.
constexpr UWORD cSurfaceDravexSafes = 0x1028;
constexpr UWORD cTarvexLocalSafes = SceneManagerProtocol::Safes::P_PREAMP_SAFE;
constexpr UWORD cTarvexDravex12Safes = SceneManagerProtocol::Safes::P_DRAVEX_PREAMP_SAFE;
// The second expander's sockets follow the first's 32.
constexpr UWORD cTarvexDravex34Safes = SceneManagerProtocol::Safes::P_DRAVEX_PREAMP_SAFE + 32;

// The surface's own analogue sockets come first, 8 of them.
constexpr int cSurfaceAnalogueSockets = 8;

// One row of display texts for a location. Rows are found by the numeric value of eSocketLocation,
// so the table must keep the order of that enum; the extra last row answers for values outside it.
struct sLocationTexts
{
    const char* mDescription; // %1: "Input" or "Output"
    const char* mName;
    const char* mShortName;
    // Counted from 0; the object names add 1. Locations that are no I/O port also hold 0, so the
    // value means something only after the location has been checked.
    int mIOPort;
};

// clang-format off
constexpr sLocationTexts cLocations[cSocket::NUMBER_OF_SOCKET_LOCATIONS + 1] = {
    {QT_TRANSLATE_NOOP("cSocket", "Surface %1"),          QT_TRANSLATE_NOOP("cSocket", "Surface Local"),      QT_TRANSLATE_NOOP("cSocket", "Local"),      0},
    {QT_TRANSLATE_NOOP("cSocket", "Surface Exo 5/6 %1"),  QT_TRANSLATE_NOOP("cSocket", "Surface Exo 5/6"),    QT_TRANSLATE_NOOP("cSocket", "Exo 5/6"),    0},
    {QT_TRANSLATE_NOOP("cSocket", "Surface I/O Port 4 %1"), QT_TRANSLATE_NOOP("cSocket", "Surface I/O Port 4"), QT_TRANSLATE_NOOP("cSocket", "I/O Port 4"), 3},
    {QT_TRANSLATE_NOOP("cSocket", "Surface I/O Port 5 %1"), QT_TRANSLATE_NOOP("cSocket", "Surface I/O Port 5"), QT_TRANSLATE_NOOP("cSocket", "I/O Port 5"), 4},
    {QT_TRANSLATE_NOOP("cSocket", "Tarvex %1"),           QT_TRANSLATE_NOOP("cSocket", "Tarvex Local"),       QT_TRANSLATE_NOOP("cSocket", "Local"),      0},
    {QT_TRANSLATE_NOOP("cSocket", "Tarvex Exo 1/2 %1"),   QT_TRANSLATE_NOOP("cSocket", "Tarvex Exo 1/2"),     QT_TRANSLATE_NOOP("cSocket", "Exo 1/2"),    0},
    {QT_TRANSLATE_NOOP("cSocket", "Tarvex Exo 3/4 %1"),   QT_TRANSLATE_NOOP("cSocket", "Tarvex Exo 3/4"),     QT_TRANSLATE_NOOP("cSocket", "Exo 3/4"),    0},
    {QT_TRANSLATE_NOOP("cSocket", "Tarvex QO %1"),        QT_TRANSLATE_NOOP("cSocket", "Tarvex QO"),          QT_TRANSLATE_NOOP("cSocket", "QO"),         0},
    {QT_TRANSLATE_NOOP("cSocket", "Tarvex I/O Port 1 %1"), QT_TRANSLATE_NOOP("cSocket", "Tarvex I/O Port 1"), QT_TRANSLATE_NOOP("cSocket", "I/O Port 1"), 0},
    {QT_TRANSLATE_NOOP("cSocket", "Tarvex I/O Port 2 %1"), QT_TRANSLATE_NOOP("cSocket", "Tarvex I/O Port 2"), QT_TRANSLATE_NOOP("cSocket", "I/O Port 2"), 1},
    {QT_TRANSLATE_NOOP("cSocket", "Tarvex I/O Port 3 %1"), QT_TRANSLATE_NOOP("cSocket", "Tarvex I/O Port 3"), QT_TRANSLATE_NOOP("cSocket", "I/O Port 3"), 2},
    {QT_TRANSLATE_NOOP("cSocket", "USB %1"),              QT_TRANSLATE_NOOP("cSocket", "USB"),                QT_TRANSLATE_NOOP("cSocket", "USB"),        0},
    {QT_TRANSLATE_NOOP("cSocket", "Rozodid AvoviRuved"),  QT_TRANSLATE_NOOP("cSocket", "Rozodid AvoviRuved"), QT_TRANSLATE_NOOP("cSocket", "Rozodid AvoviRuved"), 5},
    {QT_TRANSLATE_NOOP("cSocket", "Unknown"),             QT_TRANSLATE_NOOP("cSocket", "Unknown Socket Location"), QT_TRANSLATE_NOOP("cSocket", "Unknown Socket Location"), 0},
};
// clang-format on

const sLocationTexts& TextsOf(int location)
{
    // A negative value, NUMBER_OF_SOCKET_LOCATIONS itself or anything above it lands on the last
    // row, so the lookup cannot leave the table and callers need no check of their own.
    return cLocations[location >= 0 && location < cSocket::NUMBER_OF_SOCKET_LOCATIONS
                          ? location
                          : cSocket::NUMBER_OF_SOCKET_LOCATIONS];
}

// The context must stay "cSocket", the same as in the QT_TRANSLATE_NOOP marks; under another
// context the lookup finds no translation and gives the source text back.
QString Translated(const char* text)
{
    return QCoreApplication::translate("cSocket", text);
}

// The group and matrix returns are tested as one range, so this depends on the order of
// eAudioTargetType: an enumerator put between the two ends would count as an insert return.
bool IsInsertReturn(eAudioTargetType type)
{
    return type == eAudioTargetInputInsertReturnA || type == eAudioTargetInputInsertReturnB ||
           (type >= eAudioTargetMonoGroupInsertReturn && type <= eAudioTargetStereoMatrixInsertReturnR);
}

// What the "Output and FX Patchbay" permission guards.
bool IsOutputOrFXInput(eAudioTargetType type)
{
    // The outputs from eAudioTargetDedodUriOutput to eAudioTargetDravex2Output are one run of the
    // enum; the QO outputs and FX inputs are named apart from that range.
    return (type >= eAudioTargetDedodUriOutput && type <= eAudioTargetDravex2Output) || type == eAudioTargetQOOutput ||
           type == eAudioTargetFXUnitInput;
}

// The sending side's counterpart of IsInsertReturn, again with a range that depends on enum order.
// GetChannel uses it to leave out insert points.
bool IsInsertSend(eAudioSourceType type)
{
    return type == eAudioSourceInsertSend1 || type == eAudioSourceInsertSend2 ||
           (type >= eAudioSourceMonoGroupInsertSend && type <= eAudioSourceStereoMatrixInsertSend);
}
} // namespace SocketDetail

// ---------------------------------------------------------------------------
// Construction

cSocket::cSocket(const sSocketServices* services, eAudioSourceType type, int number, eSocketLocation location,
                 int socketIndex, eSocketType socketType)
    : cAudioReceivePointParent(AUDIO_POINT_PARENT_SOCKET)
    , cAudioSendPointParent(AUDIO_POINT_PARENT_SOCKET)
    , mServices(services)
    , mSourceType(type)
    , mPointNumber(number)
    , mSocketIndex(socketIndex)
    , mIsInput(true)
    , mLocation(location)
{
    // The two constructors differ in direction and in which point type they set; the shared work
    // must come after the initialisers, since it reads mIsInput, mLocation and the numbers.
    Construct(socketType);
}

cSocket::cSocket(const sSocketServices* services, eAudioTargetType type, int number, eSocketLocation location,
                 int socketIndex, eSocketType socketType)
    : cAudioReceivePointParent(AUDIO_POINT_PARENT_SOCKET)
    , cAudioSendPointParent(AUDIO_POINT_PARENT_SOCKET)
    , mServices(services)
    , mTargetType(type)
    , mPointNumber(number)
    , mSocketIndex(socketIndex)
    , mIsInput(false)
    , mLocation(location)
{
    Construct(socketType);
}

cSocket::~cSocket()
{
    // The bindings go while the rest of the socket is still whole, because their valueChanged
    // handlers call methods of the socket that read its other members.
    mDravexPresent.reset();
    mDravexCard.reset();
}

// The order matters. CreateDrivers makes the bindings that CreateStaticAssignments links at the
// end, and the point must be claimed before UpdateAssignmentsDescription can describe what it is
// patched to. The names are made once here, as they depend on location and numbers that are set at
// construction.
void cSocket::Construct(eSocketType socketType)
{
    mSocketType = socketType;
    if (mIsInput)
    {
        if (CouldHaveDigitalIn())
            CreateDigitalInputName();
        if (InPreampRange())
            CreatePreampName();
    }
    else if (CouldHaveDigitalOut())
        CreateDigitalOutputName();
    CreateDrivers();
    // By method: a system holds thousands of sockets.
    static const QMetaMethod rangeChanged = QMetaMethod::fromSignal(&cVirtualSoundCheckRange::rangeChanged);
    // One signal is connected straight to the other, so a change of range is passed on by every
    // virtual sound check socket, including those whose own answer stays the same.
    static const QMetaMethod activeChanged = QMetaMethod::fromSignal(&cSocket::virtualInputActiveChanged);
    if (IsVirtualSoundCheckSocket() && mServices->mRange)
        connect(mServices->mRange, rangeChanged, this, activeChanged);
    // These sockets depend on hardware that may not be fitted, so they start as absent. An
    // expander socket gets its real state from DravexIOCardChanged; an I/O port socket stays
    // absent until setExists is called for it.
    if (IsDravexSocket() || IsIOPortSocket())
        mExists = false;
    CreateDescriptions();
    // Comes before the description below, which reads the point claimed here.
    ClaimAudioParentage();
    UpdateAssignmentsDescription();
    CreateStaticAssignments();
}

void cSocket::CreateDescriptions()
{
    const SocketDetail::sLocationTexts& texts = SocketDetail::TextsOf(mLocation);
    QString direction = mIsInput ? SocketDetail::Translated(QT_TRANSLATE_NOOP("cSocket", "Input"))
                                 : SocketDetail::Translated(QT_TRANSLATE_NOOP("cSocket", "Output"));
    // The USB location speaks of playing and recording, seen from the recorder: what it plays is
    // an input here, and what it records is an output.
    if (mLocation == LOC_SURFACE_USB)
        direction = mIsInput ? SocketDetail::Translated(QT_TRANSLATE_NOOP("cSocket", "Play"))
                             : SocketDetail::Translated(QT_TRANSLATE_NOOP("cSocket", "Rec"));
    const QString description = SocketDetail::Translated(texts.mDescription);
    // One row of the table has no %1, and QString::arg on a text without a place marker logs a
    // warning, so such a text is used as it is.
    mLocationDescription = description.contains(QLatin1String("%1")) ? description.arg(direction) : description;
    // Sockets are shown counting from 1. An output with index 4 in the second table row becomes
    // "Surface Exo 5/6 Output 5".
    mName = QStringLiteral("%1 %2").arg(mLocationDescription).arg(mSocketIndex + 1);
}

// Whatever the socket held is released first, so a second call does not leave it owning two
// points. GetSendPoint and GetReceivePoint rely on this when they take the first point in the
// list.
void cSocket::ClaimAudioParentage()
{
    cAudioSendReceivePointManager* points = mServices->mPoints;
    ReleaseAllReceivePoints();
    ReleaseAllSendPoints();
    if (mIsInput)
        ClaimChildSource(mSourceType, static_cast<unsigned short>(mPointNumber), points, false);
    else
        ClaimChildTarget(mTargetType, static_cast<unsigned short>(mPointNumber), points, false);
}

// ---------------------------------------------------------------------------
// Classes of location

bool cSocket::IsDravexSocket() const
{
    // Expander sockets share three traits: presence and type come from the fitted card, they may
    // be analogue or digital, and they carry the two bindings made in CreateDrivers.
    return mLocation == LOC_SURFACE_DRAVEX || mLocation == LOC_TARVEX_DRAVEX_12 || mLocation == LOC_TARVEX_DRAVEX_34;
}

bool cSocket::IsIOPortSocket() const
{
    return mLocation == LOC_SURFACE_IO_PORT_A || mLocation == LOC_SURFACE_IO_PORT_B ||
           (mLocation >= LOC_TARVEX_IO_PORT_A && mLocation <= LOC_TARVEX_IO_PORT_C);
}

// Direction is left out on purpose of the test: for an input the range means a preamp, for an
// output a polarity switch. Local sockets are judged by point number, while expander sockets
// qualify whatever card is fitted, since the card can change at run time.
bool cSocket::InPreampRange() const
{
    return (mLocation == LOC_TARVEX_LOCAL && mPointNumber < AnalogueInputProtocol::cNumberOfLocalInputs) ||
           (mLocation == LOC_SURFACE_LOCAL && mPointNumber < SocketDetail::cSurfaceAnalogueSockets) || IsDravexSocket();
}

bool cSocket::CouldHavePreamp() const
{
    return mIsInput && InPreampRange();
}

// CouldHavePreamp is fixed at construction, but presence and socket type are not, so this answer
// can change; setExists and SetSocketType announce that through ReportAbilities.
bool cSocket::HasPreamp() const
{
    return mExists && mSocketType == SOCKET_XLR && CouldHavePreamp();
}

bool cSocket::CouldHavePolSwitch() const
{
    return !mIsInput && InPreampRange();
}

bool cSocket::HasPolarity() const
{
    return mExists && CouldHavePolSwitch();
}

bool cSocket::CouldHaveDigitalIn() const
{
    // On the surface, point numbers 0 to 7 are the analogue sockets and those from 8 up are
    // digital. Expander sockets pass both this test and InPreampRange, so an expander input is
    // given a preamp name and a digital name, ready for either kind of card.
    return mIsInput && ((mLocation == LOC_SURFACE_LOCAL && mPointNumber > 7) || IsDravexSocket() || IsIOPortSocket());
}

bool cSocket::CouldHaveDigitalOut() const
{
    return !mIsInput && ((mLocation == LOC_SURFACE_LOCAL && mPointNumber > 7) || IsDravexSocket() || IsIOPortSocket());
}

// ---------------------------------------------------------------------------
// Engine object names

const std::string& cSocket::PrefixOf(eSocketLocation location) const
{
    // Decided by enum order: locations up to and including LOC_SURFACE_IO_PORT_B take the
    // surface's prefix, all later ones the other unit's. A new location placed on the wrong side
    // would address the wrong unit.
    return location <= LOC_SURFACE_IO_PORT_B ? mServices->mSurfacePrefix : mServices->mDedodUriPrefix;
}

// Object names count from 1 while point numbers and indices count from 0, hence the + 1 in each
// case. Construct calls this for inputs in the preamp range, so the default branch is met only if
// that range and these cases drift apart.
void cSocket::CreatePreampName()
{
    const char* prefix = PrefixOf(mLocation).c_str();
    switch (mLocation)
    {
    case LOC_SURFACE_LOCAL:
        mPreampName = UnitObjectName::Make(prefix, SurfaceInputsProtocol::cAnalogueInputNamePattern, mPointNumber + 1);
        break;
    case LOC_SURFACE_DRAVEX:
        mPreampName =
            UnitObjectName::Make(prefix, SurfaceInputsProtocol::cDravexAnalogueInputNamePattern, mSocketIndex + 1);
        break;
    case LOC_TARVEX_LOCAL:
        mPreampName = UnitObjectName::Make(prefix, AnalogueInputProtocol::cLocalNamePattern, mPointNumber + 1);
        break;
    case LOC_TARVEX_DRAVEX_12:
        mPreampName = UnitObjectName::Make(prefix, AnalogueInputProtocol::cDravexNamePattern, mSocketIndex + 1);
        break;
    case LOC_TARVEX_DRAVEX_34:
        // Both expanders share one name pattern, and the second carries on after the first's half
        // of the inputs. If there are 64 in all, index 0 here becomes 0 + 32 + 1 = 33.
        mPreampName = UnitObjectName::Make(prefix, AnalogueInputProtocol::cDravexNamePattern,
                                           mSocketIndex + AnalogueInputProtocol::cNumberOfDravexInputs / 2 + 1);
        break;
    default:
        mPreampName.clear();
        KV_ERR("%s: Didn't set mPreampName", qPrintable(mName));
        break;
    }
}

// Digital inputs come in stereo pairs, so two neighbouring sockets get the same name; the integer
// division by 2 drops the odd one.
void cSocket::CreateDigitalInputName()
{
    const char* prefix = PrefixOf(mLocation).c_str();
    switch (mLocation)
    {
    case LOC_SURFACE_LOCAL:
        // The 8 analogue sockets are taken off first so that the digital pairs count from 1:
        // indices 8 and 9 give 1, indices 10 and 11 give 2.
        mDigitalInputName = UnitObjectName::Make(prefix, SurfaceOutputsProtocol::cDigitalInputNamePattern,
                                                 (mSocketIndex - SocketDetail::cSurfaceAnalogueSockets) / 2 + 1);
        break;
    case LOC_SURFACE_DRAVEX:
        mDigitalInputName =
            UnitObjectName::Make(prefix, SurfaceInputsProtocol::cDravexDigitalInputNamePattern, mSocketIndex / 2 + 1);
        break;
    case LOC_TARVEX_DRAVEX_12:
        mDigitalInputName =
            UnitObjectName::Make(prefix, DravexAudioProtocol::cDigitalInputNamePattern, mSocketIndex / 2 + 1);
        break;
    case LOC_TARVEX_DRAVEX_34:
        // The first expander's 32 sockets fill pairs 1 to 16, so index 0 here gives (0 + 32) / 2 +
        // 1 = 17.
        mDigitalInputName =
            UnitObjectName::Make(prefix, DravexAudioProtocol::cDigitalInputNamePattern, (mSocketIndex + 32) / 2 + 1);
        break;
    default:
        // One name stands for the whole card in a port, not for a pair. The pair is told apart
        // later, by the bus number in GetDigitalInputSRCBypass.
        if (IsIOPortSocket())
            mDigitalInputName =
                UnitObjectName::Make(prefix, OptionCardProtocol::cAESXLRNameFormat, LocationToIOPort(mLocation) + 1);
        else
        {
            mDigitalInputName.clear();
            KV_ERR("%s: Didn't set mDigitalInputName", qPrintable(mName));
        }
        break;
    }
}

void cSocket::CreateDigitalOutputName()
{
    const char* prefix = PrefixOf(mLocation).c_str();
    switch (mLocation)
    {
    case LOC_SURFACE_LOCAL:
        // There is no number in this name: all digital outputs in the surface's local location
        // share one sample rate object.
        mDigitalOutputName = UnitObjectName::Join(prefix, SurfaceOutputsProtocol::cAESSampleRateName);
        break;
    case LOC_SURFACE_DRAVEX:
        mDigitalOutputName =
            UnitObjectName::Make(prefix, SurfaceInputsProtocol::cDravexDigitalOutputNamePattern, mSocketIndex / 2 + 1);
        break;
    case LOC_TARVEX_DRAVEX_12:
        mDigitalOutputName =
            UnitObjectName::Make(prefix, DravexAudioProtocol::cDigitalOutputNamePattern, mSocketIndex / 2 + 1);
        break;
    case LOC_TARVEX_DRAVEX_34:
        mDigitalOutputName =
            UnitObjectName::Make(prefix, DravexAudioProtocol::cDigitalOutputNamePattern, (mSocketIndex + 32) / 2 + 1);
        break;
    default:
        if (IsIOPortSocket())
            mDigitalOutputName =
                UnitObjectName::Make(prefix, OptionCardProtocol::cAESXLRNameFormat, LocationToIOPort(mLocation) + 1);
        else
        {
            mDigitalOutputName.clear();
            KV_ERR("%s: Didn't set mDigitalOutputName", qPrintable(mName));
        }
        break;
    }
}

// Taken from the full address, so the parameter cannot disagree with the object it belongs to.
UWORD cSocket::GetDigitalInputSRCBypassParameter() const
{
    return GetDigitalInputSRCBypass().mMethod;
}

UWORD cSocket::GetDigitalOutputSampleRateParameter() const
{
    return GetDigitalOutputSampleRate().mMethod;
}

// The parameter depends on which protocol the named object speaks: the surface's own, an
// expander's digital output or, by default, an AES card. The cases must match those in
// CreateDigitalOutputName, or a parameter would be paired with the wrong kind of object.
ParameterLink::sAddress cSocket::GetDigitalOutputSampleRate() const
{
    switch (mLocation)
    {
    case LOC_SURFACE_LOCAL:
        return ParameterLink::At(mDigitalOutputName, SurfaceOutputsProtocol::AESSampleRate::eRate);
    case LOC_SURFACE_DRAVEX:
    case LOC_TARVEX_DRAVEX_12:
    case LOC_TARVEX_DRAVEX_34:
        return ParameterLink::At(mDigitalOutputName, DigitalOutputProtocol::eSampleRate);
    default:
        return ParameterLink::At(mDigitalOutputName, AESXLRCardProtocol::eOutputSampleRate);
    }
}

ParameterLink::sAddress cSocket::GetDigitalInputSRCBypass() const
{
    // An AES card's socket s is in input pair s / 2.
    if (IsIOPortSocket())
        return ParameterLink::At(mDigitalInputName, AESXLRCardProtocol::eSRCBypass, UBYTE(mSocketIndex / 2));
    // No bus is needed here, because the pair is already part of the object name.
    return ParameterLink::At(mDigitalInputName, DigitalInputProtocol::eSRCBypass);
}

// ---------------------------------------------------------------------------
// Switches and their links

void cSocket::CreateDrivers()
{
    // Each switch is bound (linked) later; until then it holds false.
    if (IsDravexSocket())
    {
        // Card and presence arrive separately and in either order. Each handler therefore leads to
        // the same full evaluation in DravexIOCardChanged, which reads the other value from its
        // binding.
        mDravexCard.reset(new cParamBinding);
        connect(mDravexCard.get(), &cParamBinding::valueChanged, this,
                [this] { DravexIOCardChanged(mDravexCard->value()); });
        mDravexPresent.reset(new cParamBinding);
        connect(mDravexPresent.get(), &cParamBinding::valueChanged, this,
                [this] { DravexPresentChanged(BoundValue(mDravexPresent.get())); });
    }
}

// A missing binding reads as false, so callers need no null check.
bool cSocket::BoundValue(const cParamBinding* binding)
{
    return binding && binding->value() != 0;
}

void cSocket::CreateStaticAssignments()
{
    if (IsDravexSocket())
        LinkDravexDriver();
}

void cSocket::LinkDravexDriver()
{
    if (!IsDravexSocket() || !mDravexPresent || !mDravexCard)
    {
        KV_ERR("%s: Attempting to link Dravex driver of non-Dravex socket", qPrintable(mName));
        return;
    }
    // The surface has one expander position, always 0. The other unit's two expanders share one
    // status object and are told apart by position 0 or 1.
    const bool surface = mLocation == LOC_SURFACE_DRAVEX;
    const QString object = QString::fromStdString(
        surface ? UnitObjectName::Join(mServices->mSurfacePrefix, DravexStatusProtocol::cSurfaceName)
                : UnitObjectName::Join(mServices->mDedodUriPrefix, DravexStatusProtocol::cTarvexName));
    const int position = mLocation == LOC_TARVEX_DRAVEX_34 ? 1 : 0;
    mDravexPresent->Bind(object, DravexStatusProtocol::ePresent, position);
    // The card parameter is indexed by slot across both positions. With 4 slots to a position and
    // 8 sockets to a slot, for example, socket index 10 of the second expander would be in slot 4
    // * 1 + 10 / 8 = 5.
    mDravexCard->Bind(object, DravexStatusProtocol::eCard,
                      DravexStatusProtocol::cSlotsPerPosition * position +
                          mSocketIndex / DravexStatusProtocol::cSocketsPerSlot);
}

// Empty when there is no polarity switch to link: the socket is an input, lies outside the range
// or is absent at the moment. The answer changes with presence, so it has to be asked for again
// after SwitchesChanged.
QString cSocket::PolarityName() const
{
    if (!mExists || mIsInput || !InPreampRange())
        return QString();
    switch (mLocation)
    {
    case LOC_SURFACE_LOCAL:
    case LOC_SURFACE_DRAVEX:
        return QString::fromStdString(
            UnitObjectName::Join(mServices->mSurfacePrefix, SurfaceOutputsProtocol::cPolarityName));
    case LOC_TARVEX_LOCAL:
    case LOC_TARVEX_DRAVEX_12:
    case LOC_TARVEX_DRAVEX_34:
        return QString::fromStdString(UnitObjectName::Join(mServices->mDedodUriPrefix, OutputPolarityProtocol::cName));
    default:
        KV_ERR("%s: Failing to link polarity param", qPrintable(mName));
        return QString();
    }
}

// A plain int, as the families come from two different enums, with -1 for none. Unlike
// PolarityName it does not look at mExists, so the parameter can be worked out while the card is
// missing.
int cSocket::PolarityFamily() const
{
    if (mIsInput || !InPreampRange())
        return -1;
    switch (mLocation)
    {
    case LOC_SURFACE_LOCAL:
        return SurfaceOutputsProtocol::eOutputInverted;
    case LOC_SURFACE_DRAVEX:
        return SurfaceOutputsProtocol::eDravexInverted;
    case LOC_TARVEX_LOCAL:
    case LOC_TARVEX_DRAVEX_12:
    case LOC_TARVEX_DRAVEX_34:
        return OutputPolarityProtocol::eInverted;
    default:
        return -1;
    }
}

// Picks the switch within the family. On the other unit the two expanders share one family with
// the local outputs, so OutputPolarityProtocol::Bus places them by expander number, 1 or 2, and
// socket index.
int cSocket::PolarityBus() const
{
    switch (mLocation)
    {
    case LOC_SURFACE_LOCAL:
    case LOC_TARVEX_LOCAL:
        return mPointNumber;
    case LOC_SURFACE_DRAVEX:
        return mSocketIndex;
    case LOC_TARVEX_DRAVEX_12:
    case LOC_TARVEX_DRAVEX_34:
        return OutputPolarityProtocol::Bus(mLocation == LOC_TARVEX_DRAVEX_12 ? 1 : 2, mSocketIndex);
    default:
        return 0;
    }
}

// Phantom power belongs to the preamp object, so its name is given under the same conditions as
// HasPreamp: present, XLR, an input and in range.
QString cSocket::PhantomPowerName() const
{
    if (!mExists || !mIsInput || mSocketType != SOCKET_XLR || !InPreampRange())
        return QString();
    return QString::fromStdString(mPreampName);
}

// The link is held in one object for all QO outputs, so they all return the same name.
QString cSocket::QOStereoLinkName() const
{
    if (mIsInput || mLocation != LOC_TARVEX_QO)
        return QString();
    return QString::fromStdString(
        UnitObjectName::Join(mServices->mDedodUriPrefix, DravexNetObjectProtocol::cTarvexName));
}

UWORD cSocket::GetPolarityParam() const
{
    const int family = PolarityFamily();
    if (family < 0)
    {
        // Having no polarity is normal for most sockets and passes silently with 0. The error is
        // kept for an output in range whose location PolarityFamily does not handle.
        if (!mIsInput && InPreampRange())
            KV_ERR("%s: Socket claims to have polarity, but can't identify parameter", qPrintable(mName));
        return 0;
    }
    const UBYTE bus = UBYTE(PolarityBus());
    // The int is turned back into the enum it came from, so this split between surface and other
    // unit must agree with the cases in PolarityFamily.
    const bool onSurface = mLocation == LOC_SURFACE_LOCAL || mLocation == LOC_SURFACE_DRAVEX;
    return onSurface ? ParameterFamily::Method(SurfaceOutputsProtocol::eFamily(family), bus)
                     : ParameterFamily::Method(OutputPolarityProtocol::eFamily(family), bus);
}

// ---------------------------------------------------------------------------
// Presence, type and the expander cards

void cSocket::ReportAbilities()
{
    // Sent without comparing to earlier values, so a listener may hear an ability that has not
    // changed. The callers limit this by coming here only after a real change of presence or type.
    emit HasPolarityChanged(HasPolarity());
    emit HasPreampChanged();
    emit HasSRCBypassChanged(HasSRCBypass());
    emit HasSRCChanged(HasSRC());
}

void cSocket::setExists(bool exists)
{
    if (exists == mExists)
        return;
    // The new value is stored before any signal goes out, so a handler that asks for names or
    // abilities gets the new answers. SwitchesChanged comes first, ahead of the signals that carry
    // single values.
    mExists = exists;
    emit SwitchesChanged();
    emit ExistsChanged(exists);
    ReportAbilities();
}

void cSocket::SetSocketType(cSocket::eSocketType socketType)
{
    if (socketType == mSocketType)
        return;
    // Type matters to HasPreamp and PhantomPowerName: changing an expander input from XLR to AES
    // empties its phantom power name, and that is why the switches are announced too.
    mSocketType = socketType;
    emit SwitchesChanged();
    emit SocketTypeChanged();
    ReportAbilities();
}

// Works out the whole state of an expander socket from the card id and the presence flag. Each
// case notes which directions the card serves; the end of the method picks the one that fits this
// socket. Type and slot are updated even while the expander is absent, but nothing then counts as
// existing.
void cSocket::DravexIOCardChanged(int id)
{
    const bool present = BoundValue(mDravexPresent.get());
    bool inputExists = false;
    bool outputExists = false;
    switch (id)
    {
    // The socket type keeps its last value, as an empty slot says nothing about it; both
    // directions stay absent.
    case DravexStatusProtocol::eCardNotFitted:
        setSlotType(DravexEmptySlot);
        break;
    case DravexStatusProtocol::eCardMicIn:
    case DravexStatusProtocol::eCardMicInVyx:
        SetSocketType(SOCKET_XLR);
        setSlotType(DravexInputSlot);
        inputExists = present;
        break;
    case DravexStatusProtocol::eCardLineOut:
    case DravexStatusProtocol::eCardLineOutVyx:
        SetSocketType(SOCKET_XLR);
        setSlotType(DravexOutputSlot);
        outputExists = present;
        break;
    case DravexStatusProtocol::eCardDigitalIn:
        SetSocketType(SOCKET_AES);
        setSlotType(DravexInputSlot);
        inputExists = present;
        break;
    case DravexStatusProtocol::eCardDigitalOut:
        SetSocketType(SOCKET_AES);
        setSlotType(DravexOutputSlot);
        outputExists = present;
        break;
    case DravexStatusProtocol::eCardKolbixIO:
        SetSocketType(SOCKET_XLR);
        setSlotType(DravexKolbixSlot);
        inputExists = present;
        // The card serves both directions, but its outputs cover only the first cKolbixOutputs
        // indices. An output socket beyond them is treated as absent even when the card is fitted.
        outputExists = present && mSocketIndex < DravexStatusProtocol::cKolbixOutputs;
        break;
    // An unknown id leaves type and slot as they were, and the socket ends up absent.
    default:
        KV_ERR("%s: Unrecognised Dravex card ID: 0x%02X", qPrintable(mName), unsigned(id));
        break;
    }
    // The expander is there, but its slot holds no card for this socket.
    const bool exists = mIsInput ? inputExists : outputExists;
    setExists(exists);
    // An output socket over a present microphone card shows how this works: inputExists is true
    // and outputExists false, so exists is false and otherFitted true. An empty slot in a present
    // expander gives true as well; without the expander it is false.
    const bool otherFitted = exists ? false : present;
    setOtherTypeFitted(otherFitted);
}

// The argument is not used, because DravexIOCardChanged reads presence from the binding itself.
// Running it again with the current card id lets sockets appear or vanish with the expander.
void cSocket::DravexPresentChanged(bool)
{
    if (mDravexCard)
        DravexIOCardChanged(mDravexCard->value());
}

// ---------------------------------------------------------------------------
// Plain setters

void cSocket::setAssignedInvalid(bool assignedInvalid)
{
    // Like the other setters here, this stays silent when nothing changes and stores before it
    // emits, so a listener that writes the same value back cannot start a loop.
    if (assignedInvalid == mAssignedInvalid)
        return;
    mAssignedInvalid = assignedInvalid;
    emit AssignedInvalidChanged(assignedInvalid);
}

void cSocket::setOtherTypeFitted(bool fitted)
{
    if (fitted == mOtherTypeFitted)
        return;
    mOtherTypeFitted = fitted;
    emit OtherTypeFittedChanged(fitted);
}

void cSocket::setSlotType(cSocket::eDravexSlotType slotType)
{
    if (slotType == mSlotType)
        return;
    mSlotType = slotType;
    emit SlotTypeChanged(slotType);
}

void cSocket::setSocketOutOfRange(bool outOfRange)
{
    if (outOfRange == mSocketOutOfRange)
        return;
    mSocketOutOfRange = outOfRange;
    emit SocketOutOfRangeChanged(outOfRange);
}

void cSocket::setVirtualRecordSendActive(bool active)
{
    if (active == mVirtualRecordSendActive)
        return;
    mVirtualRecordSendActive = active;
    emit virtualRecordSendActiveChanged(active);
}

// ---------------------------------------------------------------------------
// Assignment state

cAudioSendPoint* cSocket::MutedSource() const
{
    // The shared source that stands for silence: an output fed by it counts as unassigned. Null
    // when there is no point manager.
    return mServices->mPoints ? mServices->mPoints->GetMutedSourcePoint() : nullptr;
}

cAudioReceivePoint* cSocket::InvalidTarget() const
{
    return mServices->mPoints ? mServices->mPoints->GetInvalidTargetPoint() : nullptr;
}

// An output socket has no send point of its own and gets the shared muted source instead. Callers
// that want what this socket feeds must therefore check the direction first.
cAudioSendPoint* cSocket::GetSendPoint() const
{
    const QList<cAudioSendPoint*>& points = cAudioSendPointParent::GetSendPoints();
    return mIsInput && !points.isEmpty() ? points.first() : MutedSource();
}

// The mirror of GetSendPoint: an input socket gets the invalid target, which is shared and must
// not be patched as if it belonged to this socket.
cAudioReceivePoint* cSocket::GetReceivePoint() const
{
    const QList<cAudioReceivePoint*>& points = cAudioReceivePointParent::GetReceivePoints();
    return !mIsInput && !points.isEmpty() ? points.first() : InvalidTarget();
}

// One source can feed many targets, while a target has one source, so inputs need a list where
// outputs need a single lookup. The direction check keeps an output from listing everything the
// muted source feeds.
QList<cAudioReceivePoint*> cSocket::FedPoints() const
{
    cAudioSendPoint* point = GetSendPoint();
    return mIsInput && point ? point->GetReceivePoints() : QList<cAudioReceivePoint*>();
}

// Useful for outputs only, since an input would be following the invalid target; the callers in
// this class check the direction before they ask. Null also when the source has no owner.
cAudioSendPointParent* cSocket::SendPointOwner() const
{
    cAudioReceivePoint* point = GetReceivePoint();
    cAudioSendPoint* source = point ? point->GetSendPoint() : nullptr;
    return source ? source->GetParent() : nullptr;
}

bool cSocket::Assigned() const
{
    if (!mIsInput)
    {
        cAudioReceivePoint* point = GetReceivePoint();
        return point && point->GetSendPoint() != MutedSource();
    }
    const QList<cAudioReceivePoint*> fed = FedPoints();
    // For an input, the first fed point decides; one that is the invalid target means the socket
    // is not patched.
    return !fed.isEmpty() && fed.first() != InvalidTarget();
}

// An assignment is invalid when the far end exists but nobody owns it. An output needs just its
// one source checked; an input is invalid only if it feeds something and none of those points has
// an owner, so one owned target out of three is enough to keep it valid.
void cSocket::UpdateAssignedInvalid()
{
    bool invalid = false;
    if (!mIsInput)
        invalid = Assigned() && SendPointOwner() == nullptr;
    else
    {
        const QList<cAudioReceivePoint*> fed = FedPoints();
        invalid = !fed.isEmpty();
        for (cAudioReceivePoint* point : fed)
            if (point->GetParent() != nullptr || point == InvalidTarget())
                invalid = false;
    }
    setAssignedInvalid(invalid);
}

void cSocket::UpdateAssignmentsDescription()
{
    QString text;
    if (mIsInput)
    {
        for (cAudioReceivePoint* point : FedPoints())
        {
            const eAudioTargetType type = point->GetTarget().mTargetType;
            // A virtual source is not an ordinary patch; VirtualAssignmentDescription speaks for
            // it.
            if (type == eAudioTargetInputVirtualSource)
                continue;
            text += point->GetDescription();
            // Talkback targets are exempt from the mark, as is the invalid target; any other point
            // without an owner is marked. An input feeding two points gives two lines, each ending
            // in a line break.
            if (point->GetParent() == nullptr && point != InvalidTarget() && type != eAudioTargetTalkback)
                text += tr(" (Unavailable)");
            text += QLatin1Char('\n');
        }
    }
    else if (cAudioReceivePoint* point = GetReceivePoint())
    {
        cAudioSendPoint* source = point->GetSendPoint();
        if (source)
        {
            text = source->GetDescription();
            if (source->GetParent() == nullptr && source != MutedSource())
                text += tr(" (Unavailable)");
        }
    }
    mAssignmentsDescription = text;
    // The flag is brought up to date before the signal, so a listener to the new text can also
    // read a matching assigned-invalid state.
    UpdateAssignedInvalid();
    emit AssignmentsDescriptionChanged(text);
}

// A posted call is not held back by blocked signals as a connection would be, so that is checked
// by hand. Calls are not merged: two changes in one turn post two updates.
void cSocket::TellSocketAudioChanged()
{
    // The socket's own description is made again on a later turn, before
    // anyone else queued on the change hears it. Asked for here rather than
    // by a connection of the socket's own: a system holds thousands of
    // sockets, and a connection costs each one its connection tables.
    if (!signalsBlocked())
        QMetaObject::invokeMethod(this, &cSocket::UpdateAssignmentsDescription, Qt::QueuedConnection);
    emit SocketAudioChanged();
}

void cSocket::ReceivePointUpdated()
{
    TellSocketAudioChanged();
    emit AssignedChanged(Assigned());
    // Sends the stored flag, which dates from the last description update. The update posted above
    // works it out again and signals once more through setAssignedInvalid if it has changed.
    emit AssignedInvalidChanged(mAssignedInvalid);
}

void cSocket::SendPointUpdated()
{
    TellSocketAudioChanged();
    emit AssignedChanged(Assigned());
    emit AssignedInvalidChanged(mAssignedInvalid);
}

bool cSocket::TieLineAssigned() const
{
    if (!mIsInput)
    {
        cAudioSendPointParent* owner = SendPointOwner();
        return owner && owner->GetParentKind() == AUDIO_POINT_PARENT_SOCKET;
    }
    // A single socket among the fed points is enough, wherever it is in the list. GetTieLineSocket
    // looks at the first point alone, so it can return null when this is true.
    for (cAudioReceivePoint* point : FedPoints())
        if (point->GetParentType() == AUDIO_POINT_PARENT_SOCKET)
            return true;
    return false;
}

bool cSocket::HasMultiple() const
{
    return mIsInput && FedPoints().size() != 1;
}

eAudioPointParent cSocket::GetAudioPointParentType() const
{
    if (!mIsInput)
    {
        cAudioSendPointParent* owner = SendPointOwner();
        return owner ? owner->GetParentKind() : AUDIO_POINT_PARENT_NONE;
    }
    const QList<cAudioReceivePoint*> fed = FedPoints();
    // An input that feeds several points is classed by the first of them, as in the other lookups
    // for a single owner below.
    return fed.isEmpty() ? AUDIO_POINT_PARENT_NONE : fed.first()->GetParentType();
}

// Null unless the far end is a channel's main signal. Insert sends and returns are refused
// although a channel owns them, so a socket used as an insert does not pass for the channel's
// input or output. The parent type is checked before the channel model is asked.
cChannel* cSocket::GetChannel() const
{
    const iSocketChannels* channels = mServices->mChannels;
    if (!channels)
        return nullptr;
    if (!mIsInput)
    {
        cAudioReceivePoint* point = GetReceivePoint();
        cAudioSendPoint* source = point ? point->GetSendPoint() : nullptr;
        if (!source || source->GetParentType() != AUDIO_POINT_PARENT_CHANNEL ||
            SocketDetail::IsInsertSend(source->GetSource().mSourceType))
            return nullptr;
        return channels->ChannelOf(source->GetParent());
    }
    const QList<cAudioReceivePoint*> fed = FedPoints();
    if (fed.isEmpty() || fed.first()->GetParentType() != AUDIO_POINT_PARENT_CHANNEL ||
        SocketDetail::IsInsertReturn(fed.first()->GetTarget().mTargetType))
        return nullptr;
    return channels->ChannelOf(fed.first()->GetParent());
}

// The static_cast has no check at run time, so the test of the owner's kind must stay in front of
// it.
cPAFLObject* cSocket::GetPAFLObject() const
{
    if (!mIsInput)
    {
        cAudioSendPointParent* owner = SendPointOwner();
        return owner && owner->GetParentKind() == AUDIO_POINT_PARENT_PAFL_OBJECT ? static_cast<cPAFLObject*>(owner)
                                                                                 : nullptr;
    }
    const QList<cAudioReceivePoint*> fed = FedPoints();
    if (fed.isEmpty() || fed.first()->GetParentType() != AUDIO_POINT_PARENT_PAFL_OBJECT)
        return nullptr;
    return static_cast<cPAFLObject*>(fed.first()->GetParent());
}

// Goes through the channel model rather than a cast, so without one there is no FX unit even if
// the owner's kind says so.
cFXUnit* cSocket::GetFXUnit() const
{
    const iSocketChannels* channels = mServices->mChannels;
    if (!channels)
        return nullptr;
    if (!mIsInput)
    {
        cAudioSendPointParent* owner = SendPointOwner();
        return owner && owner->GetParentKind() == AUDIO_POINT_PARENT_FX_UNIT ? channels->FXUnitOf(owner) : nullptr;
    }
    const QList<cAudioReceivePoint*> fed = FedPoints();
    if (fed.isEmpty() || fed.first()->GetParentType() != AUDIO_POINT_PARENT_FX_UNIT)
        return nullptr;
    return channels->FXUnitOf(fed.first()->GetParent());
}

// A socket inherits from both the sending and the receiving parent class, and the two branches
// start from different bases. The cast finds the right start of the object for each, provided the
// kind has been checked first.
cSocket* cSocket::GetTieLineSocket() const
{
    if (!mIsInput)
    {
        cAudioSendPointParent* owner = SendPointOwner();
        return owner && owner->GetParentKind() == AUDIO_POINT_PARENT_SOCKET ? static_cast<cSocket*>(owner) : nullptr;
    }
    const QList<cAudioReceivePoint*> fed = FedPoints();
    if (fed.isEmpty() || fed.first()->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return nullptr;
    return static_cast<cSocket*>(fed.first()->GetParent());
}

// ---------------------------------------------------------------------------
// Virtual sound check

bool cSocket::virtualInputActive() const
{
    // The range is asked by socket index, not point number. Without a range no virtual input is
    // active.
    return IsVirtualSoundCheckSocket() && mServices->mRange && mServices->mRange->inRange(mSocketIndex);
}

// Virtual sources sit among the ordinary targets of the send point, so they are found by target
// type. Should there be several, the first one counts.
cAudioReceivePoint* cSocket::FirstVirtualSource() const
{
    cAudioSendPoint* point = GetSendPoint();
    if (!point)
        return nullptr;
    for (cAudioReceivePoint* fed : point->GetReceivePoints())
        if (fed->GetTarget().mTargetType == eAudioTargetInputVirtualSource)
            return fed;
    return nullptr;
}

// Follows the virtual source back to the channel that owns it. Empty if any step of that path is
// missing.
QString cSocket::VirtualAssignmentDescription() const
{
    cAudioReceivePoint* point = FirstVirtualSource();
    const iSocketChannels* channels = mServices->mChannels;
    cChannel* channel = point && channels ? channels->ChannelOf(point->GetParent()) : nullptr;
    if (!channel)
        return QString();
    const QString type = channels->ChannelTypeName(channel);
    const QString number = channels->ChannelNumberString(channel);
    if (!channels->IsStereo(channel))
        return tr("%1 %2").arg(type, number);
    // A stereo channel takes two neighbouring sockets, and the side comes from the point number: 4
    // is even and gives "L", 5 gives "R".
    return mPointNumber % 2 == 0 ? tr("%1 %2 L").arg(type, number) : tr("%1 %2 R").arg(type, number);
}

// Goes one step further than VirtualAssignmentDescription: from the owning channel to its real
// input source, whose description is returned.
QString cSocket::VirtualOutputSource() const
{
    cAudioReceivePoint* point = FirstVirtualSource();
    const iSocketChannels* channels = mServices->mChannels;
    cChannel* channel = point && channels ? channels->ChannelOf(point->GetParent()) : nullptr;
    cAudioSendPoint* source = channel ? channels->InputSourceOf(channel) : nullptr;
    return source ? source->GetDescription() : QString();
}

// Compares what the paired output records with what the channel on the input normally takes in,
// and returns the one task that would make them agree, or none. Nothing is patched here.
QList<sASRPMTask> cSocket::VirtualSoundCheckValidation()
{
    if (!mPairedSocket)
    {
        KV_ERR("%s: no paired socket for the virtual sound check", qPrintable(mName));
        return {};
    }
    // The work is done from the input side. The pair must be one input and one output: two outputs
    // paired with each other would call one another without end.
    if (!mIsInput)
        return mPairedSocket->VirtualSoundCheckValidation();
    cChannel* channel = GetChannel();
    cAudioSendPoint* wanted = channel && mServices->mChannels ? mServices->mChannels->InputSourceOf(channel) : nullptr;
    // With no channel, or a channel without an input source, the paired output should carry
    // silence.
    if (!wanted)
        wanted = MutedSource();
    // A paired input socket has no receive point: nothing to set.
    cAudioReceivePoint* target = mPairedSocket->GetReceivePoint();
    // An output that already has the wanted source needs no task, so checking again after the task
    // has been carried out gives an empty list.
    if (!target || target == InvalidTarget() || !wanted || target->GetSendPoint() == wanted)
        return {};
    return {{sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, target, wanted}};
}

// ---------------------------------------------------------------------------
// Tasks for the patching screens

sASRPMTask cSocket::CreateSetOutputSourceTask(cAudioSendPoint* source)
{
    // Meant for outputs: on an input socket GetReceivePoint would hand out the shared invalid
    // target.
    return {sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, GetReceivePoint(), source};
}

QList<sASRPMTask> cSocket::CreateSetInputTargetTask(cAudioReceivePoint* target)
{
    // A real target yields one task that gives it this socket as its source; the socket's other
    // patches are left alone. The invalid target is a request to unassign, handled below.
    if (target != InvalidTarget())
        return {{sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, target, GetSendPoint()}};
    const bool permitted = !mServices->mPermitted || mServices->mPermitted(eUserPermissionOutputAndFXPatchbay);
    // One task frees the send point as a whole, so the fed points need not be listed.
    if (permitted)
        return {{sASRPMTask::TASK_UNASSIGN_SEND_POINT, nullptr, GetSendPoint()}};
    // Without the right to patch outputs and FX, the patches to outputs, FX
    // inputs and insert returns stay; the rest go.
    QList<sASRPMTask> tasks;
    // A socket that feeds a channel input, an output and an insert return yields one task, for the
    // channel input. The list may be empty when all the patches are guarded.
    for (cAudioReceivePoint* point : FedPoints())
        if (point != InvalidTarget() && !SocketDetail::IsOutputOrFXInput(point->GetTarget().mTargetType) &&
            !SocketDetail::IsInsertReturn(point->GetTarget().mTargetType))
            tasks.append({sASRPMTask::TASK_UNASSIGN_RECEIVE_POINT, point, nullptr});
    return tasks;
}

// ---------------------------------------------------------------------------
// Scene safes

UWORD cSocket::GetSceneSafeParam()
{
    // Each safe flag is a parameter of its own: the first one of the location plus the socket's
    // offset. Outputs have none, and 0 is returned together with an error.
    if (!mIsInput)
    {
        KV_ERR("%s: Can't GetSceneSafeParam for output socket", qPrintable(mName));
        return 0;
    }
    switch (mLocation)
    {
    case LOC_SURFACE_LOCAL:
        // Point number 3 gives 0x1020 + 3 = 0x1023. From 8 on the sockets are digital and would
        // run into the expander's flags at 0x1028, so they leave the switch and end in the error
        // below.
        if (mPointNumber < SocketDetail::cSurfaceAnalogueSockets)
            return UWORD(SocketDetail::cSurfaceLocalSafes + mPointNumber);
        break;
    case LOC_SURFACE_DRAVEX:
        return UWORD(SocketDetail::cSurfaceDravexSafes + mSocketIndex);
    case LOC_TARVEX_LOCAL:
        if (mPointNumber < AnalogueInputProtocol::cNumberOfLocalInputs)
            return UWORD(SocketDetail::cTarvexLocalSafes + mPointNumber);
        break;
    case LOC_TARVEX_DRAVEX_12:
        return UWORD(SocketDetail::cTarvexDravex12Safes + mPointNumber);
    case LOC_TARVEX_DRAVEX_34:
        // Point number 5 gives P_DRAVEX_PREAMP_SAFE + 32 + 5, which is past the first expander's
        // flags.
        return UWORD(SocketDetail::cTarvexDravex34Safes + mPointNumber);
    default:
        break;
    }
    KV_ERR("%s: Can't GetSceneSafeParam for unhandled socket location", qPrintable(mName));
    return 0;
}

// ---------------------------------------------------------------------------
// Locations

QString cSocket::GetLocationName(eSocketLocation location)
{
    // Works without a socket. A value that is no location gives "Unknown Socket Location".
    return SocketDetail::Translated(SocketDetail::TextsOf(location).mName);
}

QString cSocket::GetShortLocationName(eSocketLocation location)
{
    return SocketDetail::Translated(SocketDetail::TextsOf(location).mShortName);
}

int cSocket::LocationToIOPort(eSocketLocation location)
{
    // Gives 0 for locations that are no I/O port, the same as for the first port, so callers check
    // IsIOPortSocket first, as the name builders do.
    return SocketDetail::TextsOf(location).mIOPort;
}

cSocket::eSocketLocation cSocket::IOPortToLocation(int port)
{
    // The position in this array is the port number, so it must agree with the mIOPort column:
    // port 3 gives LOC_SURFACE_IO_PORT_A, whose row holds 3.
    static constexpr eSocketLocation cPorts[] = {LOC_TARVEX_IO_PORT_A,  LOC_TARVEX_IO_PORT_B,  LOC_TARVEX_IO_PORT_C,
                                                 LOC_SURFACE_IO_PORT_A, LOC_SURFACE_IO_PORT_B, LOC_VIRTUAL_SOUND_CHECK};
    // A port outside 0 to 5 gives NUMBER_OF_SOCKET_LOCATIONS, which the text lookups turn into the
    // unknown location.
    return port >= 0 && port < int(sizeof cPorts / sizeof cPorts[0]) ? cPorts[port] : NUMBER_OF_SOCKET_LOCATIONS;
}

// ---------------------------------------------------------------------------
// Personal monitoring: not there

UBYTE cSocket::GetAviomRelativeMask() const
{
    KV_ERR("GetAviomRelativeMask::NYI");
    return 0;
}

UWORD cSocket::GetAviomRelativeParam() const
{
    KV_ERR("GetAviomRelativeParam::NYI");
    return 0;
}

const char* cSocket::GetAviomSourceName() const
{
    KV_ERR("GetAviomSourceName::NYI");
    return "";
}
