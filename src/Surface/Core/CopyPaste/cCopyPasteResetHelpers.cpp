/*
 * Turns a channel key and a data type into the name of the network object that holds the data, and
 * answers whether a channel exists, is stereo, or has a preamp or dynamics insert.
 * GetDataNetObjectName picks a getter, which checks the channel type and prints prefix, pattern
 * and one-based number into the caller's buffer through FormatName. Preamp and insert names depend
 * on the patch, so they go through the mapper to an audio source first. SetHelpers has to supply
 * the mapper and expander status before patching can be looked up. All callers share one instance,
 * guarded by a mutex.
 */
#include "Surface/Core/CopyPaste/cCopyPasteResetHelpers.h"

#include "DedodUri/Protocol/AnalogueInputProtocol.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/DelayProtocol.h"
#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"
#include "DedodUri/Protocol/DirectOutputProtocol.h"
#include "DedodUri/Protocol/DynamicsUnitProtocol.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "DedodUri/Protocol/PreampModelProtocol.h"
#include "DedodUri/Protocol/StereoImageProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Protocol/NameFormat.h"
#include "Surface/Protocol/ChannelStripProtocol.h"
#include "Surface/Protocol/CopyPasteResetProtocol.h"
#include "Surface/Protocol/SurfaceInputsProtocol.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/Audio/cChannelMapperBase.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/cDravexStatusManager.h"

#include <QMutex>

#include <cstdarg>
#include <cstdio>

namespace CopyPasteResetHelpersNames
{
QMutex gInstanceMutex;
// Made by the first Instance() call and set back to null by DeleteInstance(); read and written
// only with gInstanceMutex held.
cCopyPasteResetHelpers* gInstance = nullptr;

class cHelpersInstance : public cCopyPasteResetHelpers
{
};

// Prints into the caller's buffer; a name that does not fit is refused whole.
bool FormatName(char* name, std::size_t size, const char* format, ...) KV_PRINTF_FORMAT(3, 4);
bool FormatName(char* name, std::size_t size, const char* format, ...)
{
    // Tested before anything else because the refusal further down writes name[0] and reports size
    // - 1, and both need at least one byte.
    if (!name || size == 0)
    {
        KV_ERR("No buffer for an object name");
        return false;
    }
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(name, size, format, arguments);
    va_end(arguments);
    // vsnprintf returns the length the whole text needs, without its terminator. A 32-byte buffer
    // therefore takes 31 characters, and a result of 32 already means the text was cut. A negative
    // result is a formatting error.
    if (length < 0 || std::size_t(length) >= size)
    {
        KV_ERR("Object name does not fit %d characters", int(size) - 1);
        name[0] = '\0';
        return false;
    }
    return true;
}

// A refusal empties the buffer and traces what the channel type lacks.
bool Refuse(char* name, std::size_t size, const char* what, int type)
{
    // The buffer may be missing here, because a refusal comes before FormatName has had the chance
    // to check it.
    if (name && size)
        name[0] = '\0';
    KV_ERR("No %s for channel type %d", what, type);
    return false;
}

bool IsMixType(eChannelStripType type)
{
    // The range test relies on the enum keeping the group, aux and main types together, from mono
    // group to main. The matrix types are named one by one, so they may lie elsewhere. A type
    // inserted into the range would count as a mix channel in every getter that asks here.
    return (type >= eChannelStripMonoGroup && type <= eChannelStripMain) || type == eChannelStripMonoMatrix ||
           type == eChannelStripStereoMatrix;
}

constexpr UWORD cSurfaceLocalInputs = 8;
// GVOQ source numbers 0 to 7 are the surface's own inputs and 12 to 43 are the 32 inputs of its
// expander. Numbers 8 to 11 belong to neither range and never have a preamp.
constexpr UWORD cSurfaceFirstDravexInput = 12;
constexpr UWORD cSurfaceLastDravexInput = 43;
constexpr UWORD cEngineDravexInputs = 32;
// Engine sockets numbered 64 or higher get no preamp object name, even if the system reports that
// many sockets.
constexpr UWORD cEngineNamedSockets = 64;
// Divides an expander input number into its card index: input 17 sits on card 17 / 8 = 2, counted
// from zero.
constexpr UWORD cInputsPerCard = 8;
} // namespace CopyPasteResetHelpersNames

using namespace CopyPasteResetHelpersNames;

cCopyPasteResetHelpers* cCopyPasteResetHelpers::Instance()
{
    // Read under the lock only: a read outside it could see a half-made or
    // just-deleted instance from another thread.
    QMutexLocker lock(&gInstanceMutex);
    if (!gInstance)
        gInstance = new cHelpersInstance;
    return gInstance;
}

// Detaches the pointer under the lock but deletes outside it, so the destructor does not run with
// the mutex held. Pointers obtained earlier from Instance() are dangling afterwards. A later
// Instance() call makes a new object, which needs its own SetHelpers call.
void cCopyPasteResetHelpers::DeleteInstance()
{
    cCopyPasteResetHelpers* instance = nullptr;
    {
        QMutexLocker lock(&gInstanceMutex);
        instance = gInstance;
        gInstance = nullptr;
    }
    delete instance;
}

// Keeps the raw pointers, so the objects must stay alive for as long as lookups are made. Null is
// accepted: without a mapper the lookups give a default source, and without a status manager the
// inputs of those expanders count as having no preamp.
void cCopyPasteResetHelpers::SetHelpers(const cChannelMapperBase* mapper, const cDravexStatusManager* surfaceExpanders,
                                        const cDravexStatusManager* engineExpanders)
{
    mMapper = mapper;
    mSurfaceExpanders = surfaceExpanders;
    mEngineExpanders = engineExpanders;
}

std::string cCopyPasteResetHelpers::EnginePrefix() const
{
    // Without a system the prefix is empty, so names are still built, only without an engine in
    // front.
    return mSystem ? mSystem->GetEnginePrefix() : std::string();
}

sMixerConfigurationSettings cCopyPasteResetHelpers::MixerConfiguration() const
{
    // Returned by value, so a caller that asks several questions should keep one copy, as
    // MixSideWord does, to get answers from the same configuration.
    return mSystem ? mSystem->GetMixerConfiguration() : sMixerConfigurationSettings();
}

// Returns true only when a complete name is in the buffer. rightSide is passed on only to getters
// that take a side, and some of those ignore it for certain channel types. Callers must go by the
// return value, since an unknown data type leaves the buffer as it was.
bool cCopyPasteResetHelpers::GetDataNetObjectName(eCopyPasteResetDataType type, sChannelStripKey key, bool rightSide,
                                                  char* name, std::size_t size)
{
    switch (type)
    {
    case CPR_DATA_PREAMP:
        return GetPreampNetObjectName(key, rightSide, name, size);
    case CPR_DATA_DIGITAL_ATTENUATOR:
        return GetDigitalAttenuatorNetObjectName(key, rightSide, name, size);
    case CPR_DATA_STEREO_IMAGE:
        return GetStereoImageNetObjectName(key, name, size);
    case CPR_DATA_PREAMP_MODEL:
        return GetPreampModelNetObjectName(key, name, size);
    case CPR_DATA_HPF:
        return GetHPFNetObjectName(key, name, size);
    case CPR_DATA_LPF:
        return GetLPFNetObjectName(key, name, size);
    case CPR_DATA_GATE:
        return GetGateNetObjectName(key, name, size);
    case CPR_DATA_GATE_SCF:
        return GetGateSCNetObjectName(key, name, size);
    case CPR_DATA_GATE_SC_SOURCE:
        return GetGateSCSourceNetObjectName(key, name, size);
    case CPR_DATA_PEQ:
        return GetPEQNetObjectName(key, rightSide, name, size);
    // The four band gains share one intermediate object, so the band does not show in the name and
    // the caller has to tell them apart by data type.
    case CPR_DATA_PEQ_LF_GAIN:
    case CPR_DATA_PEQ_LM_GAIN:
    case CPR_DATA_PEQ_HM_GAIN:
    case CPR_DATA_PEQ_HF_GAIN:
        return GetPEQIntermediateNetObjectName(key, name, size);
    case CPR_DATA_GEQ:
        return GetGEQNetObjectName(key, rightSide, name, size);
    case CPR_DATA_COMPRESSOR:
        return GetCompressorNetObjectName(key, rightSide, name, size);
    case CPR_DATA_COMPRESSOR_SC_SOURCE:
        return GetCompressorSCSourceNetObjectName(key, rightSide, name, size);
    case CPR_DATA_DELAY:
        return GetDelayNetObjectName(key, rightSide, name, size);
    case CPR_DATA_DIRECT_OUT:
        return GetDirectOutNetObjectName(key, rightSide, name, size);
    case CPR_DATA_MIX_ASSIGNMENTS:
        return GetMixAssignmentsNetObjectName(name, size);
    case CPR_DATA_MIDI_STRIP:
        return GetMIDIStripNetObjectName(key, name, size);
    case CPR_DATA_FX_PEQ:
        return GetFXUnitPEQNetObjectName(key, rightSide, name, size);
    case CPR_DATA_FX_PEQ_LF_GAIN:
    case CPR_DATA_FX_PEQ_LM_GAIN:
    case CPR_DATA_FX_PEQ_HM_GAIN:
    case CPR_DATA_FX_PEQ_HF_GAIN:
        return GetFXUnitPEQIntermediateNetObjectName(key, name, size);
    // A single repeater serves all channels, so neither the key nor the side takes part in the
    // name.
    case CPR_DATA_METERING:
        return FormatName(name, size, "%s", MeteringRepeaterProtocol::cName);
    case CPR_DATA_DYNAMICS_INSERT_A:
        return GetDynamicsInsertANetObjectName(key, name, size);
    case CPR_DATA_DYNAMICS_INSERT_B:
        return GetDynamicsInsertBNetObjectName(key, name, size);
    default:
        KV_ERR("Unknown target data type %d", int(type));
        return false;
    }
}

// Gives the side word that goes into a mix object's name. Types without sides get an empty word,
// so their left and right requests produce the same name.
const char* cCopyPasteResetHelpers::MixSideWord(sChannelStripKey key, bool rightSide) const
{
    // Stereo mix buses always have sides; the mains as the configuration pairs them.
    if (ChannelTypes::IsMixBus(key.mType) && ChannelTypes::IsStereo(key.mType))
        return GetLeftRightString(rightSide);
    if (key.mType != eChannelStripMain)
        return "";
    // The configuration knows pairing by overall mix channel number, so the type and number in the
    // key are converted first.
    const sMixerConfigurationSettings settings = MixerConfiguration();
    return settings.IsMixChannelStereo(settings.GetNumberOfMixChannel(key)) ? GetLeftRightString(rightSide) : "";
}

bool cCopyPasteResetHelpers::MixName(const char* pattern, sChannelStripKey key, bool rightSide, char* name,
                                     std::size_t size) const
{
    // The temporary strings live until the end of this full expression, which keeps their c_str()
    // pointers valid while FormatName copies them. The finished name is passed as an argument, not
    // as the format, so a percent sign in it is not interpreted. Key number 0 becomes 1 in the
    // name.
    return FormatName(
        name, size, "%s%s", EnginePrefix().c_str(),
        KVNetName::Format(pattern, GetMixTypeName(key.mType), key.mNumber + 1, MixSideWord(key, rightSide)).c_str());
}

bool cCopyPasteResetHelpers::GetPreampNetObjectName(sChannelStripKey key, bool rightSide, char* name, std::size_t size)
{
    // Emptied up front because the failures below, including those inside
    // GetPreampNetObjectNameFromAudioSource, can return without touching the buffer.
    if (name && size)
        name[0] = '\0';
    if (!ChannelCanHaveAudioSource(key))
    {
        KV_ERR("Channel type %d cannot have an audio source", int(key.mType));
        return false;
    }
    // The right side is taken to be the source after the left one, so the preamp test must come
    // after the increment. With GVOQ source 7 on the left, the right becomes 8, which has no
    // preamp, and the request is refused.
    sAudioSource source = GetChannelAudioSource(key);
    if (rightSide)
        ++source.mSourceNumber;
    if (!AudioSourceHasPreamp(source))
    {
        KV_ERR("Channel type %d number %d does not have a preamp", int(key.mType), key.mNumber);
        return false;
    }
    return GetPreampNetObjectNameFromAudioSource(source, name, size);
}

bool cCopyPasteResetHelpers::GetDigitalAttenuatorNetObjectName(sChannelStripKey key, bool rightSide, char* name,
                                                               std::size_t size)
{
    // Each input has its own attenuator, so the right side is the next input: key number 4 gives
    // input 5 on the left and input 6 on the right. Mix channels keep their number and are told
    // apart by the side word instead.
    if (key.mType == eChannelStripInput)
        return FormatName(name, size, "%s%s", EnginePrefix().c_str(),
                          DigitalAttenuatorProtocol::InputChannelName(key.mNumber + (rightSide ? 1 : 0) + 1).c_str());
    if (IsMixType(key.mType))
        return FormatName(name, size, "%s%s", EnginePrefix().c_str(),
                          DigitalAttenuatorProtocol::MixChannelName(GetMixTypeName(key.mType), key.mNumber + 1,
                                                                    MixSideWord(key, rightSide))
                              .c_str());
    return Refuse(name, size, "Digital Attenuator", key.mType);
}

namespace CopyPasteResetHelpersNames
{
// An input-only object: the prefix, then the object's name pattern filled with the input's number.
bool InputName(const std::string& prefix, sChannelStripKey key, const char* pattern, const char* refusal, char* name,
               std::size_t size)
{
    // Tested before formatting, so a key of another type cannot pass for the input with the same
    // number. The pattern must take exactly one number, and key number 0 gives 1.
    if (key.mType != eChannelStripInput)
        return Refuse(name, size, refusal, key.mType);
    return FormatName(name, size, "%s%s", prefix.c_str(), KVNetName::Format(pattern, key.mNumber + 1).c_str());
}
} // namespace CopyPasteResetHelpersNames

bool cCopyPasteResetHelpers::GetStereoImageNetObjectName(sChannelStripKey key, char* name, std::size_t size)
{
    return InputName(EnginePrefix(), key, StereoImageProtocol::cInputChannelNamePattern, "Stereo Image", name, size);
}

bool cCopyPasteResetHelpers::GetPreampModelNetObjectName(sChannelStripKey key, char* name, std::size_t size)
{
    return InputName(EnginePrefix(), key, PreampModelProtocol::cInputChannelNamePattern, "Preamp Model", name, size);
}

bool cCopyPasteResetHelpers::GetHPFNetObjectName(sChannelStripKey key, char* name, std::size_t size)
{
    return InputName(EnginePrefix(), key, EqualiserProtocol::cHPFNamePattern, "HPF", name, size);
}

bool cCopyPasteResetHelpers::GetLPFNetObjectName(sChannelStripKey key, char* name, std::size_t size)
{
    return InputName(EnginePrefix(), key, EqualiserProtocol::cLPFNamePattern, "LPF", name, size);
}

bool cCopyPasteResetHelpers::GetGateNetObjectName(sChannelStripKey key, char* name, std::size_t size)
{
    return InputName(EnginePrefix(), key, GateProtocol::cInputChannelNamePattern, "Gate", name, size);
}

// The gate, its side-chain filter and its side-chain source are separate objects with a name
// pattern each, all numbered by the same input.
bool cCopyPasteResetHelpers::GetGateSCNetObjectName(sChannelStripKey key, char* name, std::size_t size)
{
    return InputName(EnginePrefix(), key, GateProtocol::cSideChainFilterNamePattern, "Gate SC", name, size);
}

bool cCopyPasteResetHelpers::GetGateSCSourceNetObjectName(sChannelStripKey key, char* name, std::size_t size)
{
    return InputName(EnginePrefix(), key, GateProtocol::cSideChainSourceNamePattern, "Gate SC Source", name, size);
}

bool cCopyPasteResetHelpers::GetPEQNetObjectName(sChannelStripKey key, bool rightSide, char* name, std::size_t size)
{
    // The side is dropped for inputs, so both sides give the same name. The other input of a pair
    // is reached only through its own key. Mix channels do use the side.
    if (key.mType == eChannelStripInput)
        return InputName(EnginePrefix(), key, EqualiserProtocol::cInputPEQNamePattern, "PEQ", name, size);
    if (IsMixType(key.mType))
        return MixName(EqualiserProtocol::cMixPEQNamePattern, key, rightSide, name, size);
    return Refuse(name, size, "PEQ", key.mType);
}

bool cCopyPasteResetHelpers::GetPEQIntermediateNetObjectName(sChannelStripKey key, char* name, std::size_t size)
{
    if (key.mType == eChannelStripInput)
        return InputName(EnginePrefix(), key, EqualiserProtocol::cInputPEQIntermediatePattern, "PEQ Intermediate", name,
                         size);
    // Unlike the PEQ itself, this object is numbered by the overall mix channel number, not by
    // type and number within the type. It carries no side word, so both sides of a stereo mix
    // share it.
    if (IsMixType(key.mType))
        return FormatName(name, size, "%s%s", EnginePrefix().c_str(),
                          KVNetName::Format(EqualiserProtocol::cMixPEQIntermediatePattern,
                                            MixerConfiguration().GetNumberOfMixChannel(key) + 1)
                              .c_str());
    return Refuse(name, size, "PEQ Intermediate", key.mType);
}

bool cCopyPasteResetHelpers::GetGEQNetObjectName(sChannelStripKey key, bool rightSide, char* name, std::size_t size)
{
    // Only mix channels have a GEQ; inputs are refused along with the remaining types.
    if (IsMixType(key.mType))
        return MixName(EqualiserProtocol::cMixGEQNamePattern, key, rightSide, name, size);
    return Refuse(name, size, "GEQ", key.mType);
}

bool cCopyPasteResetHelpers::GetCompressorNetObjectName(sChannelStripKey key, bool rightSide, char* name,
                                                        std::size_t size)
{
    // As with the PEQ, an input's name ignores the side while a mix name includes it.
    if (key.mType == eChannelStripInput)
        return FormatName(name, size, "%s%s", EnginePrefix().c_str(),
                          CompressorProtocol::InputChannelName(key.mNumber + 1).c_str());
    if (IsMixType(key.mType))
        return MixName(CompressorProtocol::cMixChannelNamePattern, key, rightSide, name, size);
    return Refuse(name, size, "Compressor", key.mType);
}

bool cCopyPasteResetHelpers::GetCompressorSCSourceNetObjectName(sChannelStripKey key, bool rightSide, char* name,
                                                                std::size_t size)
{
    if (key.mType == eChannelStripInput)
        return InputName(EnginePrefix(), key, CompressorProtocol::cSideChainSourceInputPattern, "Compressor SC Source",
                         name, size);
    if (IsMixType(key.mType))
        return MixName(CompressorProtocol::cSideChainSourceMixPattern, key, rightSide, name, size);
    return Refuse(name, size, "Compressor SC Source", key.mType);
}

bool cCopyPasteResetHelpers::GetDelayNetObjectName(sChannelStripKey key, bool rightSide, char* name, std::size_t size)
{
    if (key.mType == eChannelStripInput)
        return InputName(EnginePrefix(), key, DelayProtocol::cInputChannelNamePattern, "Delay", name, size);
    if (IsMixType(key.mType))
        return MixName(DelayProtocol::cMixChannelNamePattern, key, rightSide, name, size);
    return Refuse(name, size, "Delay", key.mType);
}

bool cCopyPasteResetHelpers::GetDirectOutNetObjectName(sChannelStripKey key, bool /*rightSide*/, char* name,
                                                       std::size_t size)
{
    // The side is accepted to match the other getters but has no effect: the name follows from the
    // input's number alone.
    return InputName(EnginePrefix(), key, DirectOutputProtocol::cInputChannelNamePattern, "Direct Out", name, size);
}

bool cCopyPasteResetHelpers::GetMixAssignmentsNetObjectName(char* name, std::size_t size)
{
    // One manager covers the mix assignments of all channels, which is why no key is needed.
    return FormatName(name, size, "%s", CopyPasteResetProtocol::cMixAssignmentsManagerName);
}

bool cCopyPasteResetHelpers::GetMIDIStripNetObjectName(sChannelStripKey key, char* name, std::size_t size)
{
    if (key.mType != eChannelStripMIDI)
        return Refuse(name, size, "MIDI strip", key.mType);
    // The name carries no engine prefix, unlike the input and mix names above.
    return FormatName(name, size, "%s", ChannelStripProtocol::MIDIName(key.mNumber + 1).c_str());
}

bool cCopyPasteResetHelpers::GetFXUnitPEQNetObjectName(sChannelStripKey key, bool rightSide, char* name,
                                                       std::size_t size)
{
    if (key.mType != eChannelStripFXReturn)
        return Refuse(name, size, "PEQ", key.mType);
    // FX returns have a separate name pattern for each side, so the side selects the pattern
    // instead of filling in a word. The intermediate object below has one pattern for both sides.
    return FormatName(name, size, "%s%s", EnginePrefix().c_str(),
                      KVNetName::Format(rightSide ? EqualiserProtocol::cFXReturnPEQRightNamePattern
                                                  : EqualiserProtocol::cFXReturnPEQLeftNamePattern,
                                        key.mNumber + 1)
                          .c_str());
}

bool cCopyPasteResetHelpers::GetFXUnitPEQIntermediateNetObjectName(sChannelStripKey key, char* name, std::size_t size)
{
    if (key.mType != eChannelStripFXReturn)
        return Refuse(name, size, "PEQ Intermediate", key.mType);
    return FormatName(name, size, "%s%s", EnginePrefix().c_str(),
                      KVNetName::Format(EqualiserProtocol::cFXReturnPEQIntermediatePattern, key.mNumber + 1).c_str());
}

// Shared by inserts A and B: the name comes from the unit feeding the insert, not from the
// channel. Unit output 4 gives unit 5, whichever channel it is patched into. The key is used only
// in the trace when the insert is fed by something else.
bool cCopyPasteResetHelpers::DynamicsName(sAudioSource source, sChannelStripKey key, char* name, std::size_t size) const
{
    if (source.mSourceType != eAudioSourceDynamicsUnitOutput)
    {
        if (name && size)
            name[0] = '\0';
        KV_ERR("No Skarn for channel type %d, Num: %d", int(key.mType), key.mNumber);
        return false;
    }
    return FormatName(name, size, "%s%s", EnginePrefix().c_str(),
                      DynamicsUnitProtocol::UnitName(source.mSourceNumber + 1).c_str());
}

bool cCopyPasteResetHelpers::GetDynamicsInsertANetObjectName(sChannelStripKey key, char* name, std::size_t size)
{
    return DynamicsName(GetChannelInsertASource(key), key, name, size);
}

bool cCopyPasteResetHelpers::GetDynamicsInsertBNetObjectName(sChannelStripKey key, char* name, std::size_t size)
{
    return DynamicsName(GetChannelInsertBSource(key), key, name, size);
}

// Inputs run from 0 to 127, while FX returns, DCAs and MIDI strips run from 0 to 31. The mono
// wedge and stereo IEM exist once each, as number 0. Mix channels depend on the current mixer
// configuration, and any other type is traced and reported as absent.
bool cCopyPasteResetHelpers::ChannelExists(sChannelStripKey key) const
{
    switch (key.mType)
    {
    case eChannelStripInput:
        return key.mNumber < 128;
    case eChannelStripFXReturn:
    case eChannelStripDCA:
    case eChannelStripMIDI:
        return key.mNumber < 32;
    case eChannelStripMonoWedge:
    case eChannelStripStereoIEM:
        return key.mNumber == 0;
    default:
        if (IsMixType(key.mType))
            return MixerConfiguration().DoesMixChannelExist(key);
        KV_ERR("Unhandled ChannelStripType:%d", int(key.mType));
        return false;
    }
}

// Inputs are stereo as the input configuration pairs them, and mono when there is no system. FX
// returns are always stereo, mix channels follow the mixer configuration, and other types count as
// mono.
bool cCopyPasteResetHelpers::ChannelIsStereo(sChannelStripKey key) const
{
    if (key.mType == eChannelStripInput)
        return mSystem && mSystem->GetInputConfiguration().IsInputStereo(key.mNumber);
    if (key.mType == eChannelStripFXReturn)
        return true;
    if (IsMixType(key.mType))
    {
        const sMixerConfigurationSettings settings = MixerConfiguration();
        return settings.IsMixChannelStereo(settings.GetNumberOfMixChannel(key));
    }
    return false;
}

bool cCopyPasteResetHelpers::IsMixChannel(sChannelStripKey key)
{
    return IsMixType(key.mType);
}

// Has to agree with IsMixType: GetChannelAudioSource treats whatever passes here and is not an
// input as a mix channel, and converts its number accordingly.
bool cCopyPasteResetHelpers::ChannelCanHaveAudioSource(sChannelStripKey key)
{
    switch (key.mType)
    {
    case eChannelStripInput:
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
    case eChannelStripMain:
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        return true;
    default:
        return false;
    }
}

sAudioSource cCopyPasteResetHelpers::GetChannelAudioSource(sChannelStripKey key) const
{
    if (!ChannelCanHaveAudioSource(key))
    {
        KV_ERR("Channel type %d cannot have an audio source", int(key.mType));
        return sAudioSource();
    }
    if (!mMapper)
        return sAudioSource();
    if (key.mType == eChannelStripInput)
        return mMapper->GetInputChannelSource(key.mNumber);
    // The mapper numbers mix channels in one overall sequence, so the key is converted through the
    // configuration first.
    return mMapper->GetExternalAudioSourceFromMixNumber(MixerConfiguration().GetNumberOfMixChannel(key));
}

// Decides from the hardware present at the moment of the call, so the answer for the same source
// can change when an expander is connected or a card is changed.
bool cCopyPasteResetHelpers::AudioSourceHasPreamp(sAudioSource source) const
{
    const UWORD number = source.mSourceNumber;
    switch (source.mSourceType)
    {
    case eAudioSourceDedodUriInput:
        return mSystem && number < mSystem->GetNumberOfEngineInputSockets();
    case eAudioSourceGVOQInput:
        // Two limits apply to local inputs: the number must be below 8 and also below the count of
        // analogue inputs the surface reports.
        if (number < cSurfaceLocalInputs)
            return mSystem && number < mSystem->GetNumberOfSurfaceAnalogueInputs();
        // The expander's inputs start at 12, so the offset is removed before dividing into cards:
        // 20 gives (20 - 12) / 8 = card 1, and 43 gives card 3. The connection is tested before
        // the card type.
        if (number >= cSurfaceFirstDravexInput && number <= cSurfaceLastDravexInput)
            return mSurfaceExpanders && mSurfaceExpanders->IsDeviceConnected(0) &&
                   mSurfaceExpanders->IsAnalogueInputCard(0,
                                                          UBYTE((number - cSurfaceFirstDravexInput) / cInputsPerCard));
        return false;
    case eAudioSourceDravex1Input:
    case eAudioSourceDravex2Input:
    {
        // The two engine expanders are devices 0 and 1 of the same status manager, each with
        // inputs 0 to 31 on cards 0 to 3.
        const UBYTE device = source.mSourceType == eAudioSourceDravex1Input ? 0 : 1;
        return number < cEngineDravexInputs && mEngineExpanders && mEngineExpanders->IsDeviceConnected(device) &&
               mEngineExpanders->IsAnalogueInputCard(device, UBYTE(number / cInputsPerCard));
    }
    default:
        return false;
    }
}

bool cCopyPasteResetHelpers::ChannelHasPreamp(sChannelStripKey key) const
{
    // The type is tested first so that asking about a DCA or MIDI strip simply gives false,
    // without the error trace of GetChannelAudioSource. Only the channel's own source is
    // considered, not the one after it that serves the right side.
    return ChannelCanHaveAudioSource(key) && AudioSourceHasPreamp(GetChannelAudioSource(key));
}

bool cCopyPasteResetHelpers::GetPreampNetObjectNameFromAudioSource(sAudioSource source, char* name,
                                                                   std::size_t size) const
{
    // Repeats the preamp test so that the method can be called directly with a source. It also
    // lets the cases below rely on the number being in range.
    if (!AudioSourceHasPreamp(source))
        return false;
    const UWORD number = source.mSourceNumber;
    switch (source.mSourceType)
    {
    case eAudioSourceDedodUriInput:
        if (number >= cEngineNamedSockets)
            return false;
        return FormatName(name, size, "%s%s", EnginePrefix().c_str(),
                          AnalogueInputProtocol::LocalName(number + 1).c_str());
    case eAudioSourceGVOQInput:
        if (number < cSurfaceLocalInputs)
            return FormatName(name, size, "%s", SurfaceInputsProtocol::AnalogueInputName(number + 1).c_str());
        // Expander inputs are named from 1 again: source 12 becomes 1 and source 43 becomes 32.
        // Numbers 8 to 11 have already been refused by the preamp test.
        return FormatName(name, size, "%s", SurfaceInputsProtocol::DravexAnalogueInputName(number - 11).c_str());
    case eAudioSourceDravex1Input:
        return FormatName(name, size, "%s%s", EnginePrefix().c_str(),
                          AnalogueInputProtocol::DravexName(number + 1).c_str());
    case eAudioSourceDravex2Input:
        // The second expander continues the numbering of the first: its inputs 0 to 31 become 33
        // to 64, following 1 to 32.
        return FormatName(name, size, "%s%s", EnginePrefix().c_str(),
                          AnalogueInputProtocol::DravexName(number + 33).c_str());
    default:
        return false;
    }
}

// The text belongs to the channel type table and must not be freed. A type without an object name
// gives an empty string, never null, so the result can go straight into a name pattern.
const char* cCopyPasteResetHelpers::GetMixTypeName(eChannelStripType type)
{
    const ChannelTypes::sChannelType* row = ChannelTypes::Find(type);
    if (row && row->mObjectTypeName)
        return row->mObjectTypeName;
    KV_ERR("Fool, this ain't no mix channel type %d", int(type));
    return "";
}

sAudioSource cCopyPasteResetHelpers::GetChannelInsertASource(sChannelStripKey key) const
{
    // Without a mapper the insert gets a default source, the same as for channel sources.
    return mMapper ? mMapper->GetChannelInsertASource(key) : sAudioSource();
}

sAudioSource cCopyPasteResetHelpers::GetChannelInsertBSource(sChannelStripKey key) const
{
    return mMapper ? mMapper->GetChannelInsertBSource(key) : sAudioSource();
}

// Makes the same source type test as DynamicsName, so true here means that the name lookup will
// not be refused for lack of a unit, as long as the patch stays the same.
bool cCopyPasteResetHelpers::ChannelHasDynamicsInsertATarget(sChannelStripKey key) const
{
    return GetChannelInsertASource(key).mSourceType == eAudioSourceDynamicsUnitOutput;
}

bool cCopyPasteResetHelpers::ChannelHasDynamicsInsertBTarget(sChannelStripKey key) const
{
    return GetChannelInsertBSource(key).mSourceType == eAudioSourceDynamicsUnitOutput;
}
