#pragma once

// The engine object kinds a parameter binding can address by name, each
// with its parameter families from the object's protocol header, and the
// families as QML enumerations ("MixMixer.Fader", "InputMixer.Mute").
//
// A kind is one line of the table in ParamBindingKinds.cpp; a kind that QML
// addresses by family name also gets an enumeration here and one
// registration in RegisterKVNetDriversQmlTypes().

#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "KVNet/Core/KVTypes.h"

#include <QObject>

namespace ParamBindingKinds
{
// One object kind: its name and its families, by family number.
struct sKind
{
    const char* mName;
    int mNumberOfFamilies;
    int (*mPayloadSize)(int family);
    bool (*mContains)(int family, int bus, int index);
    UWORD (*mMethod)(int family, int bus, int index);
};

// The kind of an object name ("Mix Mixer", or "host/Mix Mixer" on another
// unit), or null for a name of no known kind.
const sKind* Find(const char* objectName);
} // namespace ParamBindingKinds

// The QML names of the families; each value is its protocol header's.
namespace MixMixerFamilies
{
Q_NAMESPACE
enum Family
{
    RawGain = MixMixerProtocol::eRawGain,
    Fader = MixMixerProtocol::eFader,
    Mute = MixMixerProtocol::eMute,
    MainOn = MixMixerProtocol::eMainOn,
    MainMonoOn = MixMixerProtocol::eMainMonoOn,
    ImageControl1 = MixMixerProtocol::eImageControl1,
    ImageControl2 = MixMixerProtocol::eImageControl2,
    LCRModeSetting = MixMixerProtocol::eLCRModeSetting,
    Divergence = MixMixerProtocol::eDivergence,
    LFESend = MixMixerProtocol::eLFESend,
    NonLFELevel = MixMixerProtocol::eNonLFELevel,
    AuxOn = MixMixerProtocol::eAuxOn,
    AuxPre = MixMixerProtocol::eAuxPre,
    AuxGain = MixMixerProtocol::eAuxGain,
    AuxPan = MixMixerProtocol::eAuxPan,
    MatrixOn = MixMixerProtocol::eMatrixOn,
    MatrixPre = MixMixerProtocol::eMatrixPre,
    MatrixGain = MixMixerProtocol::eMatrixGain,
    MatrixPan = MixMixerProtocol::eMatrixPan,
    PAFL = MixMixerProtocol::ePAFL,
    DCAAssign = MixMixerProtocol::eDCAAssign,
    MainPAFLLeft = MixMixerProtocol::eMainPAFLLeft,
    MainPAFLRight = MixMixerProtocol::eMainPAFLRight,
    MutedByDCA = MixMixerProtocol::eMutedByDCA,
    Wedge = MixMixerProtocol::eWedge,
    IEM = MixMixerProtocol::eIEM,
    AllAuxOn = MixMixerProtocol::eAllAuxOn,
    AllMatrixOn = MixMixerProtocol::eAllMatrixOn,
    AllAuxPre = MixMixerProtocol::eAllAuxPre,
    AllMatrixPre = MixMixerProtocol::eAllMatrixPre,
    OutputBalance = MixMixerProtocol::eOutputBalance,
};
Q_ENUM_NS(Family)
static_assert(OutputBalance + 1 == MixMixerProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace MixMixerFamilies

namespace InputMixerFamilies
{
Q_NAMESPACE
enum Family
{
    RawGain = InputMixerProtocol::eRawGain,
    MainGain = InputMixerProtocol::eMainGain,
    MainOn = InputMixerProtocol::eMainOn,
    MainMonoOn = InputMixerProtocol::eMainMonoOn,
    Mute = InputMixerProtocol::eMute,
    ImageControl1 = InputMixerProtocol::eImageControl1,
    ImageControl2 = InputMixerProtocol::eImageControl2,
    LCRModeSetting = InputMixerProtocol::eLCRModeSetting,
    Divergence = InputMixerProtocol::eDivergence,
    LFESend = InputMixerProtocol::eLFESend,
    NonLFELevel = InputMixerProtocol::eNonLFELevel,
    PAFLOn = InputMixerProtocol::ePAFLOn,
    GroupOn = InputMixerProtocol::eGroupOn,
    AuxOn = InputMixerProtocol::eAuxOn,
    AuxPre = InputMixerProtocol::eAuxPre,
    SendLevel = InputMixerProtocol::eSendLevel,
    AuxPan = InputMixerProtocol::eAuxPan,
    InDCAGroup = InputMixerProtocol::eInDCAGroup,
    MutedByDCA = InputMixerProtocol::eMutedByDCA,
    WedgeOn = InputMixerProtocol::eWedgeOn,
    IEMOn = InputMixerProtocol::eIEMOn,
    AllGroupOn = InputMixerProtocol::eAllGroupOn,
    AllAuxOn = InputMixerProtocol::eAllAuxOn,
    AllAuxPre = InputMixerProtocol::eAllAuxPre,
};
Q_ENUM_NS(Family)
static_assert(AllAuxPre + 1 == InputMixerProtocol::cNumberOfFamilies, "every family has its QML name");
} // namespace InputMixerFamilies
