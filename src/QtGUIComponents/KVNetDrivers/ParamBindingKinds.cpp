/*
 * Turns an engine object's name into the record of its kind, from a constant table built at
 * compile time. Find tries the name and then what follows each slash, FindExactly walks the table,
 * and Matches compares one name with one pattern by recursion. Each record carries plain function
 * pointers, made by sFamiliesOf, so callers can ask about any protocol's families through ints
 * without knowing its enum type. The same table drives the QML registration, so a new line serves
 * both.
 */
#include "QtGUIComponents/KVNetDrivers/ParamBindingKinds.h"

#include "KVNet/Protocol/ParameterFamily.h"

#include <QtQml/qqml.h>

#include <cctype>
#include <cstring>

namespace ParamBindingKinds
{
namespace
{
// A kind's functions over the family table of its protocol header.
template<typename tFamily>
struct sFamiliesOf
{
    // The int becomes the protocol's own enum here, which is how one function pointer type can
    // serve every kind.
    static int PayloadSize(int family) { return ParameterFamily::PayloadSize(tFamily(family)); }
    static bool Contains(int family, int bus, int index)
    {
        return ParameterFamily::Contains(tFamily(family), bus, index);
    }
    // Bus and index are narrowed to UBYTE here, while Contains sees them as whole ints. Ask
    // Contains first: once narrowed, a number out of range can pass for a valid one.
    static UWORD Method(int family, int bus, int index)
    {
        return ParameterFamily::Method(tFamily(family), UBYTE(bus), UBYTE(index));
    }
};

// Builds one table record. The family enum is given by hand and supplies the count and the three
// functions; the names fill mNames from the front, and the slots left over become null, which
// FindExactly skips.
template<typename tFamily, typename... tNames>
constexpr sKind Kind(const char* qmlName, const QMetaObject& families, tNames... names)
{
    // Delay, with six names, already fills the array; a kind with seven needs cMostNames raised.
    static_assert(sizeof...(names) <= cMostNames, "room for every name");
    return {{names...},
            qmlName,
            &families,
            int(tFamily::cNumberOfFamilies),
            &sFamiliesOf<tFamily>::PayloadSize,
            &sFamiliesOf<tFamily>::Contains,
            &sFamiliesOf<tFamily>::Method};
}

// One line per kind.
// clang-format off
constexpr sKind cKinds[] = {
    Kind<MixMixerProtocol::eFamily>("MixMixer", MixMixerFamilies::staticMetaObject, MixMixerProtocol::cName),
    Kind<InputMixerProtocol::eFamily>("InputMixer", InputMixerFamilies::staticMetaObject, InputMixerProtocol::cName),
    Kind<FXReturnMixerProtocol::eFamily>("FXReturnMixer", FXReturnMixerFamilies::staticMetaObject, FXReturnMixerProtocol::cName),
    Kind<FXSendMixerProtocol::eFamily>("FXSendMixer", FXSendMixerFamilies::staticMetaObject, FXSendMixerProtocol::cName),
    Kind<DCALevelsAndMutesProtocol::eFamily>("DCALevelsAndMutes", DCALevelsAndMutesFamilies::staticMetaObject, DCALevelsAndMutesProtocol::cName),
    Kind<MainPAFLGainsProtocol::eFamily>("MainPAFLGains", MainPAFLGainsFamilies::staticMetaObject, MainPAFLGainsProtocol::cName),
    Kind<MonitorMixerProtocol::eFamily>("MonitorMixer", MonitorMixerFamilies::staticMetaObject, MonitorMixerProtocol::cName),
    Kind<MonitorManagerProtocol::eFamily>("MonitorManager", MonitorManagerFamilies::staticMetaObject, MonitorManagerProtocol::cName),
    Kind<SignalGeneratorProtocol::eFamily>("SignalGenerator", SignalGeneratorFamilies::staticMetaObject, SignalGeneratorProtocol::cName),
    Kind<ChannelMapperProtocol::eFamily>("ChannelMapper", ChannelMapperFamilies::staticMetaObject, ChannelMapperProtocol::cName),
    Kind<MeteringRepeaterProtocol::eFamily>("MeteringRepeater", MeteringRepeaterFamilies::staticMetaObject, MeteringRepeaterProtocol::cName),
    Kind<GateProtocol::eFamily>("Gate", GateFamilies::staticMetaObject,
        GateProtocol::cInputChannelNamePattern, GateProtocol::cInputChannelIntermediatePattern),
    Kind<CompressorProtocol::eFamily>("Compressor", CompressorFamilies::staticMetaObject,
        CompressorProtocol::cInputChannelNamePattern, CompressorProtocol::cMixChannelNamePattern,
        CompressorProtocol::cInputChannelIntermediatePattern, CompressorProtocol::cMixChannelIntermediatePattern),
    Kind<DelayProtocol::eFamily>("Delay", DelayFamilies::staticMetaObject,
        DelayProtocol::cInputChannelNamePattern, DelayProtocol::cMixChannelNamePattern,
        DelayProtocol::cPFLLeftNamePattern, DelayProtocol::cPFLRightNamePattern,
        DelayProtocol::cInputChannelIntermediatePattern, DelayProtocol::cMixChannelIntermediatePattern),
    Kind<DigitalAttenuatorProtocol::eFamily>("DigitalAttenuator", DigitalAttenuatorFamilies::staticMetaObject,
        DigitalAttenuatorProtocol::cInputChannelNamePattern, DigitalAttenuatorProtocol::cMixChannelNamePattern,
        DigitalAttenuatorProtocol::cTalkToPAFLNamePattern, DigitalAttenuatorProtocol::cTalkbackName),
    Kind<FXUnitProtocol::eFamily>("FXUnit", FXUnitFamilies::staticMetaObject, FXUnitProtocol::cManagerNamePattern),
    Kind<FXGlobalTapTempoProtocol::eFamily>("FXGlobalTapTempo", FXGlobalTapTempoFamilies::staticMetaObject, FXGlobalTapTempoProtocol::cName),
    Kind<DynamicsUnitProtocol::eFamily>("DynamicsUnit", DynamicsUnitFamilies::staticMetaObject, DynamicsUnitProtocol::cUnitNamePattern),
    Kind<AnalogueInputProtocol::eFamily>("AnalogueInput", AnalogueInputFamilies::staticMetaObject,
        AnalogueInputProtocol::cLocalNamePattern, AnalogueInputProtocol::cDravexNamePattern,
        SurfaceInputsProtocol::cAnalogueInputNamePattern, SurfaceInputsProtocol::cDravexAnalogueInputNamePattern),
    Kind<OutputPolarityProtocol::eFamily>("OutputSocketPolarity", OutputSocketPolarityFamilies::staticMetaObject, OutputPolarityProtocol::cName),
    Kind<SurfaceOutputsProtocol::eFamily>("SurfaceOutputSocketPolarity", SurfaceOutputSocketPolarityFamilies::staticMetaObject, SurfaceOutputsProtocol::cPolarityName),
    Kind<DravexStatusProtocol::eFamily>("DravexStatus", DravexStatusFamilies::staticMetaObject,
        DravexStatusProtocol::cTarvexName, DravexStatusProtocol::cSurfaceName),
    Kind<DravexNetObjectProtocol::eFamily>("DravexNetObject", DravexNetObjectFamilies::staticMetaObject,
        DravexNetObjectProtocol::cTarvexName, DravexNetObjectProtocol::cSurfaceName),
    Kind<AESXLRCardProtocol::eFamily>("AESXLRCard", AESXLRCardFamilies::staticMetaObject, OptionCardProtocol::cAESXLRNameFormat),
    Kind<DigitalInputProtocol::eFamily>("DigitalInput", DigitalInputFamilies::staticMetaObject,
        DravexAudioProtocol::cDigitalInputNamePattern, SurfaceInputsProtocol::cDigitalInputNamePattern,
        SurfaceInputsProtocol::cDravexDigitalInputNamePattern),
    Kind<DigitalOutputProtocol::eFamily>("DigitalOutput", DigitalOutputFamilies::staticMetaObject,
        DravexAudioProtocol::cDigitalOutputNamePattern, SurfaceInputsProtocol::cDravexDigitalOutputNamePattern),
};
// clang-format on

const sKind* FindExactly(const char* name)
{
    // The first match in table order wins, so a kind with a broad pattern must stand after one
    // whose names it would also fit. The pointer returned is into the constant table: it stays
    // valid for the whole run and is not the caller's to delete.
    for (const sKind& kind : cKinds)
        for (const char* pattern : kind.mNames)
            if (pattern != nullptr && Matches(pattern, name))
                return &kind;
    return nullptr;
}
} // namespace

// Walks pattern and name together, and hands the rest to a recursive call at each placeholder.
// Both strings must be non-null and end in a zero. The comparison respects case.
bool Matches(const char* pattern, const char* name)
{
    for (; *pattern != '\0'; ++pattern, ++name)
    {
        // strncmp stops at the end of a short pattern, so looking four characters ahead is allowed
        // anywhere.
        if (std::strncmp(pattern, "%02d", 4) == 0)
        {
            // Two digits or more, as the pattern prints any number from 0 on.
            int digits = 0;
            // The cast is needed because isdigit is undefined for a negative char, as a non-ASCII
            // letter can be.
            while (std::isdigit(static_cast<unsigned char>(name[digits])))
                ++digits;
            // The whole run of digits is taken, with no second try at fewer. For "Channel %02d",
            // "Channel 03" and "Channel 103" match but "Channel 3" does not; a digit placed
            // straight after "%02d" in a pattern could never match.
            return digits >= 2 && Matches(pattern + 4, name + digits);
        }
        if (std::strncmp(pattern, "%s", 2) == 0)
        {
            // Any text, the shortest that lets the rest match first.
            for (const char* rest = name;; ++rest)
            {
                // Later tries matter: for "%s In" and "A In In", stopping at the first " In"
                // leaves text over, so the search goes on and matches at the second. The text may
                // also be empty.
                if (Matches(pattern + 2, rest))
                    return true;
                // Tested after the try, so that a "%s" ending the pattern can still match at the
                // very end of the name.
                if (*rest == '\0')
                    return false;
            }
        }
        // A name that runs out early differs here too, its zero against a pattern character, so
        // name is never stepped past its end.
        if (*pattern != *name)
            return false;
    }
    // The pattern is used up, so the name must be as well; "Channel 03 B" fails "Channel %02d".
    return *name == '\0';
}

// Tries the longest candidate first: "host/Mix Mixer" is looked up whole, then as "Mix Mixer".
const sKind* Find(const char* objectName)
{
    if (objectName == nullptr)
        return nullptr;
    // The name itself, or an object on another unit behind its host's name.
    for (const char* name = objectName; name != nullptr; name = std::strchr(name, '/'))
    {
        // strchr stops on the slash itself. Stepping over it also moves the search on, so the loop
        // ends even for "a//b", which tries "a//b", "/b" and "b".
        if (*name == '/')
            ++name;
        if (const sKind* kind = FindExactly(name))
            return kind;
    }
    return nullptr;
}

// QML reads the enumerations from the meta objects as the types' own values, so "MixMixer.Fader"
// works without an object ever being made.
void RegisterQmlFamilies(const char* uri, int major, int minor)
{
    for (const sKind& kind : cKinds)
        qmlRegisterUncreatableMetaObject(*kind.mFamilies, uri, major, minor, kind.mQmlName, "Parameter families only");
}
} // namespace ParamBindingKinds
