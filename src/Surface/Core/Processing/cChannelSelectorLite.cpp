#include "Surface/Core/Processing/cChannelSelectorLite.h"

#include "DedodUri/Protocol/AnalogueInputProtocol.h"
#include "DedodUri/Protocol/DigitalIOProtocol.h"
#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Core/Processing/cPreAmpOptionDiscovery.h"
#include "Surface/Core/Processing/cProcessingSurfaceVisibilityActuator.h"
#include "Surface/Core/Processing/cProcessingSurfaceVisibilityManager.h"
#include "Surface/Core/Root/iSurfaceEngineView.h"
#include "Surface/Protocol/SurfaceInputsProtocol.h"
#include "ZEMCommon/Audio/sAudioSource.h"
#include "ZEMCommon/cDravexStatusManager.h"

#include <cstdio>

namespace ChannelSelectorLiteDetail
{
constexpr int cNumberOfInputs = 128;
constexpr int cNumberOfMixes = 64;
// The surface's own sources (source type 1), by element.
constexpr UWORD cLastAnalogueElement = 7;
constexpr UWORD cLastDigitalElement = 11;
constexpr UWORD cFirstExpanderElement = 12;
constexpr UWORD cLastExpanderElement = 43;
constexpr UWORD cFirstPort0Element = 44;
constexpr UWORD cFirstPort1Element = 172;
constexpr UWORD cLastPort1Element = 299;
constexpr int cChannelsPerExpanderCard = 8;
// The surface's expander link is device 0 of its status manager.
constexpr UBYTE cSurfaceExpanderDevice = 0;
// AES card ids and the input pairs each serves.
constexpr UBYTE cFirstAESCard = 29;
constexpr UBYTE cLastAESCard = 31;
// The preamp objects' gain, phantom power and pad parameters; a digital
// input's sample-rate-converter bypass; an AES card's first pair's bypass.
constexpr UWORD cPreAmpGain = ParameterFamily::Base(AnalogueInputProtocol::eGain);
constexpr UWORD cPreAmpPhantom = ParameterFamily::Base(AnalogueInputProtocol::ePhantom);
constexpr UWORD cPreAmpPad = ParameterFamily::Base(AnalogueInputProtocol::ePad);
constexpr UWORD cDigitalInputBypass = ParameterFamily::Base(DigitalInputProtocol::eSRCBypass);
constexpr UWORD cAESCardFirstBypass = ParameterFamily::Base(AESXLRCardProtocol::eSRCBypass);
constexpr UBYTE cAESCardFirstObject = 4;
constexpr UBYTE cSurfaceSourceType = 1;

// An object's name: the prefix, then the number in two digits.
std::string Numbered(const char* prefix, int number)
{
    char text[96];
    std::snprintf(text, sizeof(text), "%s%02d", prefix, number);
    return text;
}
} // namespace ChannelSelectorLiteDetail

cChannelSelectorLite::cChannelSelectorLite(const char* name, iProcessingSwitchLEDBoard* switchLEDs,
                                           iProcessingRotaryBoard* rotaries, cChannelMapperDiscovery* mapper,
                                           const cPreAmpOptionDiscovery* preAmpOptions,
                                           const cDravexStatusManager* surfaceExpanders,
                                           const iSurfaceOptionCardSlotPart* ioPorts, const iSurfaceEngineView* engine,
                                           const iSurfaceUserPermissions* permissions)
    : cNetObject(name, cNumberOfParameters, false, false)
    , mMapper(mapper)
    , mPreAmpOptions(preAmpOptions)
    , mSurfaceExpanders(surfaceExpanders)
    , mIOPorts(ioPorts)
    , mEngine(engine)
    , mSources(std::make_unique<cMapperChannelSources>(mapper))
    , mActuator(std::make_unique<cProcessingSurfaceVisibilityActuator>(switchLEDs, rotaries))
    , mCache(cNumberOfParameters)
    , mCached(cNumberOfParameters, false)
    , mSelectedType(static_cast<eAudioChannelType>(ChannelMapperChannel::cNone))
{
    mVisibility = std::make_unique<cProcessingSurfaceVisibilityManager>(mActuator.get(), mSources.get(), preAmpOptions,
                                                                        permissions);
    CopyConfigurations(true, true);
    const int instance = engine ? engine->GetChannelSelectorInstanceNumber() : 0;
    mRackSelector =
        (engine ? engine->GetEnginePrefix() : std::string()) + ChannelSelectorProtocol::SelectorName(instance + 1);
    CreateChannelSelectorAssignments();
}

cChannelSelectorLite::~cChannelSelectorLite()
{
    Unregister();
}

void cChannelSelectorLite::CopyConfigurations(bool mixer, bool input)
{
    if (mixer && (!mEngine || !mEngine->GetEngineMixerConfiguration(mMixer)))
        mMixer = sMixerConfigurationSettings();
    if (input && (!mEngine || !mEngine->GetEngineInputConfiguration(mInputs)))
        mInputs = sInputConfigurationSettings();
}

void cChannelSelectorLite::CreateChannelSelectorAssignments()
{
    for (UWORD method = cFirstMethod; method <= cLastMethod; ++method)
        CreateAssignmentsUtility(mRackSelector.c_str(), method, GetName(), method, true, 0, 1);
}

// ---- messages -----------------------------------------------------------------------

void cChannelSelectorLite::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod < cFirstMethod || message.mMethod > cLastMethod)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.mMethod == cLowestBandTypeMethod || message.mMethod == cHighestBandTypeMethod)
    {
        if (message.mLength < 1)
        {
            KV_ERR("%s: band type message of %d bytes refused", GetName(), message.mLength);
            return;
        }
        (message.mMethod == cLowestBandTypeMethod ? mLowestBand : mHighestBand) = message.GetDataBufferUBYTE(0);
        UpdateMorvashControlSurfaceControls();
    }
    else if (message.mMethod == cSelectMethod)
    {
        if (message.mLength < 3)
        {
            KV_ERR("%s: selection of %d bytes refused", GetName(), message.mLength);
            return;
        }
        MorvashChannelSelectSwitchPressed(message);
    }
    const int index = message.mMethod - cFirstMethod;
    const UBYTE* data = message.Data();
    mCache[index].assign(data, data + (data ? message.mLength : 0));
    mCached[index] = true;
    InformOtherObjects(message);
}

void cChannelSelectorLite::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    if (sourceMethod < cFirstMethod || sourceMethod > cLastMethod)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const int index = sourceMethod - cFirstMethod;
    if (mCached[index])
        SendBytes(connectionId, handle, destinationMethod, mCache[index]);
}

eAudioChannelType cChannelSelectorLite::ChannelTypeOf(UBYTE stripType, UBYTE number)
{
    UBYTE type = ChannelMapperChannel::cNone;
    switch (stripType)
    {
    case eChannelStripInput:
        type = ChannelMapperChannel::cInput;
        break;
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
    case eChannelStripMain:
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        type = ChannelMapperChannel::cMix;
        break;
    case eChannelStripFXReturn:
        type = ChannelMapperChannel::cFXReturn;
        break;
    case eChannelStripMonoWedge:
    case eChannelStripStereoIEM:
        type = ChannelMapperChannel::cMonitor;
        break;
    default:
        break;
    }
    if (number == 255)
        type = ChannelMapperChannel::cNone;
    return static_cast<eAudioChannelType>(type);
}

void cChannelSelectorLite::MorvashChannelSelectSwitchPressed(const cKVNetMessage& message)
{
    // The strip type, its number on the bank (not used here), the channel.
    cKVNetReader in(message);
    const UBYTE strip = in.Byte();
    in.Skip(1);
    mSelectedNumber = in.Byte();
    mSelectedStrip = static_cast<eChannelStripType>(strip);
    mSelectedType = ChannelTypeOf(strip, mSelectedNumber);
    UpdateMorvashControlSurfaceControls();
}

// ---- the processing section's controls -------------------------------------------------

void cChannelSelectorLite::UpdateMorvashControlSurfaceControls()
{
    mVisibility->UpdateSurfaceControls(mSelectedType, mSelectedStrip, mSelectedNumber,
                                       static_cast<eParametricEqType>(mLowestBand),
                                       static_cast<eParametricEqType>(mHighestBand));
}

bool cChannelSelectorLite::IsInputSelected(UBYTE input) const
{
    return mSelectedType == static_cast<eAudioChannelType>(ChannelMapperChannel::cInput) && mSelectedNumber == input;
}

bool cChannelSelectorLite::IsMixSelected() const
{
    return mSelectedType == static_cast<eAudioChannelType>(ChannelMapperChannel::cMix);
}

void cChannelSelectorLite::NewInputPreAmpOption(UBYTE input)
{
    UpdateInputPreAmp(input);
}

void cChannelSelectorLite::UpdateInputPreAmp(UBYTE input)
{
    if (IsInputSelected(input))
        UpdateMorvashControlSurfaceControls();
}

void cChannelSelectorLite::UpdateMixPreAmp(UBYTE)
{
    if (IsMixSelected())
        UpdateMorvashControlSurfaceControls();
}

// ---- preamp links ----------------------------------------------------------------------

bool cChannelSelectorLite::IsInputStereo(UBYTE input) const
{
    const int pair = input / 2;
    return pair < cNumberOfInputPairs && mInputs.mPairIsStereo[pair] != 0;
}

void cChannelSelectorLite::LinkInputPreAmp(UBYTE input, UBYTE remove)
{
    if (remove == 0 && IsInputSelected(input))
        UpdateMorvashControlSurfaceControls();
    CreateDedodUriPreAmpAssignments(ChannelMapperChannel::cInput, input, IsInputStereo(input), input % 2 != 0, remove);
}

void cChannelSelectorLite::LinkMixPreAmp(UBYTE mix, UBYTE remove)
{
    if (remove == 0 && IsMixSelected())
        UpdateMorvashControlSurfaceControls();
    CreateDedodUriPreAmpAssignments(ChannelMapperChannel::cMix, mix, mMixer.IsMixChannelStereo(mix), mix % 2 != 0,
                                    remove);
}

void cChannelSelectorLite::CreateDedodUriPreAmpAssignments(UBYTE type, UBYTE number, bool stereo, bool rightSide,
                                                           UBYTE remove)
{
    using namespace ChannelSelectorLiteDetail;
    sAudioSource source;
    sPreAmpParameters parameters{};
    if (type == ChannelMapperChannel::cInput && number < cNumberOfInputs)
    {
        source = mMapper ? mMapper->GetInputChannelSource(number) : sAudioSource();
        parameters = cInputPreAmp;
    }
    else if (type == ChannelMapperChannel::cMix && number < cNumberOfMixes)
    {
        source = mMapper ? mMapper->GetExternalAudioSourceFromMixNumber(number) : sAudioSource();
        parameters = cMixPreAmp;
    }
    else
    {
        KV_ERR("Bad channel type in CreateDedodUriPreAmpAssignments");
        return;
    }
    // Both sides of a pair use the left channel's parameters.
    const UBYTE channel = stereo ? UBYTE(number & ~1) : number;
    if (source.mSourceType != static_cast<eAudioSourceType>(cSurfaceSourceType))
        return;
    const UWORD element = source.mSourceNumber;
    const int socket = element + (type == ChannelMapperChannel::cMix && stereo && rightSide ? 1 : 0);
    if (element <= cLastAnalogueElement)
        LinkAnalogueMicPre(remove, Numbered(SurfaceInputsProtocol::cAnalogueInputNamePrefix, socket + 1), stereo,
                           rightSide, parameters, channel);
    else if (element <= cLastDigitalElement)
        LinkDigitalInput(remove, Numbered(SurfaceInputsProtocol::cDigitalInputNamePrefix, (socket - 8) / 2 + 1),
                         UWORD(parameters.mSRCBypass + channel), cDigitalInputBypass);
    else if (element <= cLastExpanderElement)
    {
        const UBYTE slot = UBYTE((element - cFirstExpanderElement) / cChannelsPerExpanderCard);
        if (!mSurfaceExpanders)
            return;
        if (mSurfaceExpanders->IsAnalogueInputCard(cSurfaceExpanderDevice, slot))
            LinkAnalogueMicPre(remove, Numbered(SurfaceInputsProtocol::cDravexAnalogueInputNamePrefix, socket - 11),
                               stereo, rightSide, parameters, channel);
        else if (mSurfaceExpanders->IsDigitalInputCard(cSurfaceExpanderDevice, slot))
            LinkDigitalInput(remove,
                             Numbered(SurfaceInputsProtocol::cDravexDigitalInputNamePrefix, (socket - 12) / 2 + 1),
                             UWORD(parameters.mSRCBypass + channel), cDigitalInputBypass);
    }
    else if (socket >= cFirstPort0Element && socket < cFirstPort1Element)
        LinkIOPortDigitalInput(0, UBYTE((socket - cFirstPort0Element) / 2), remove,
                               UWORD(parameters.mSRCBypass + channel));
    else if (socket >= cFirstPort1Element && socket <= cLastPort1Element)
        LinkIOPortDigitalInput(1, UBYTE((socket - cFirstPort1Element) / 2), remove,
                               UWORD(parameters.mSRCBypass + channel));
}

void cChannelSelectorLite::LinkAnalogueMicPre(UBYTE remove, const std::string& name, bool stereo, bool rightSide,
                                              const sPreAmpParameters& parameters, UBYTE channel)
{
    using namespace ChannelSelectorLiteDetail;
    const UWORD rack[3] = {UWORD(parameters.mGain + channel), UWORD(parameters.mPhantom + channel),
                           UWORD(parameters.mPad + channel)};
    const UWORD preamp[3] = {cPreAmpGain, cPreAmpPhantom, cPreAmpPad};
    // The right preamp of a stereo pair follows the left channel's settings.
    const bool follower = stereo && rightSide;
    for (int i = 0; i < 3; ++i)
    {
        if (follower)
            CreateAssignmentsUtility(mRackSelector.c_str(), rack[i], name.c_str(), preamp[i], false, remove, 0);
        else
            CreateAssignmentsUtility(name.c_str(), preamp[i], mRackSelector.c_str(), rack[i], true, remove, 1);
    }
}

void cChannelSelectorLite::LinkDigitalInput(UBYTE remove, const std::string& name, UWORD selectorParameter,
                                            UWORD inputParameter)
{
    CreateAssignmentsUtility(name.c_str(), inputParameter, mRackSelector.c_str(), selectorParameter, true, remove, 1);
}

void cChannelSelectorLite::LinkIOPortDigitalInput(UBYTE port, UBYTE pair, UBYTE remove, UWORD selectorParameter)
{
    using namespace ChannelSelectorLiteDetail;
    const UBYTE card = mIOPorts ? mIOPorts->GetCardID(port) : 0;
    // Card 29 serves one input pair, 30 two and 31 three.
    if (card < cFirstAESCard || card > cLastAESCard || pair > card - cFirstAESCard)
        return;
    LinkDigitalInput(remove, Numbered("Port B Plus AES Option Card, ", port + cAESCardFirstObject), selectorParameter,
                     UWORD(cAESCardFirstBypass + pair));
}

void cChannelSelectorLite::CreateInputAssignments(UBYTE remove)
{
    using namespace ChannelSelectorLiteDetail;
    for (int input = 0; input < cNumberOfInputs;)
    {
        if (IsInputStereo(UBYTE(input)))
        {
            CreateDedodUriPreAmpAssignments(ChannelMapperChannel::cInput, UBYTE(input), true, false, remove);
            CreateDedodUriPreAmpAssignments(ChannelMapperChannel::cInput, UBYTE(input + 1), true, true, remove);
            input += 2;
        }
        else
        {
            CreateDedodUriPreAmpAssignments(ChannelMapperChannel::cInput, UBYTE(input), false, false, remove);
            ++input;
        }
    }
}

void cChannelSelectorLite::CreateExternalInAssignments(UBYTE remove)
{
    const int mixes = mMixer.GetNumberOfMixes();
    for (int mix = 0; mix < mixes && mix < ChannelSelectorLiteDetail::cNumberOfMixes; ++mix)
        CreateDedodUriPreAmpAssignments(ChannelMapperChannel::cMix, UBYTE(mix), mMixer.IsMixChannelStereo(UBYTE(mix)),
                                        mix % 2 != 0, remove);
}

void cChannelSelectorLite::CreateDravexAssignments(UBYTE remove)
{
    using namespace ChannelSelectorLiteDetail;
    if (!mMapper)
        return;
    const auto onExpander = [](const sAudioSource& source) {
        return source.mSourceType == static_cast<eAudioSourceType>(cSurfaceSourceType) &&
               source.mSourceNumber >= cFirstExpanderElement && source.mSourceNumber <= cLastExpanderElement;
    };
    for (int input = 0; input < cNumberOfInputs; ++input)
    {
        if (!onExpander(mMapper->GetInputChannelSource(UBYTE(input))))
            continue;
        if (remove == 0 && IsInputSelected(UBYTE(input)))
            UpdateMorvashControlSurfaceControls();
        CreateDedodUriPreAmpAssignments(ChannelMapperChannel::cInput, UBYTE(input), IsInputStereo(UBYTE(input)),
                                        input % 2 != 0, remove);
    }
    for (int mix = 0; mix < cNumberOfMixes; ++mix)
    {
        if (!onExpander(mMapper->GetExternalAudioSourceFromMixNumber(UBYTE(mix))))
            continue;
        if (remove == 0 && IsMixSelected())
            UpdateMorvashControlSurfaceControls();
        CreateDedodUriPreAmpAssignments(ChannelMapperChannel::cMix, UBYTE(mix), mMixer.IsMixChannelStereo(UBYTE(mix)),
                                        mix % 2 != 0, remove);
    }
}

// ---- configuration and expander changes ------------------------------------------------

void cChannelSelectorLite::NewInputStereoConfiguration()
{
    CreateInputAssignments(255);
    CopyConfigurations(false, true);
    CreateInputAssignments(0);
}

void cChannelSelectorLite::NewMixerConfiguration()
{
    CreateExternalInAssignments(1);
    CopyConfigurations(true, false);
    CreateExternalInAssignments(0);
}

void cChannelSelectorLite::DravexDeviceStatusChanging(bool surfaceLink)
{
    if (surfaceLink)
        CreateDravexAssignments(255);
}

void cChannelSelectorLite::DravexDeviceStatusChanged(bool surfaceLink)
{
    if (surfaceLink)
        CreateDravexAssignments(0);
    else
        UpdateMorvashControlSurfaceControls();
}
