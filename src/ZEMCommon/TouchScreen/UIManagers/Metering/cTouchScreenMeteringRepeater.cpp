/*
 * Picks two meter values of the selected channel out of the passing metering pages and informs
 * each as a parameter of its own. ChannelSelectSwitchPressed has the base take the selection and
 * then arms two first-value flags. Each page override runs the base's repeat, works out where the
 * selected record lies and hands the offset to InformSelected, which clears the flag it was given.
 * An input selection draws on two different pages, while a mix selection finds both values on one.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cTouchScreenMeteringRepeater.h"

#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <algorithm>

namespace TouchScreenMeteringLayout
{
// Record lengths of the pages, and where the selected channel's two meters
// lie in a record: input page 1's post-compressor column, input page 2's
// compressor side chain, and the mix page's post-compressor and compressor
// side-chain columns.
constexpr int cInputRecord1 = 10;
constexpr int cInputRecord2 = 8;
constexpr int cMixRecord = 18;
// Columns and record lengths are counted in bytes and the values read are two-byte words, so
// column 6 of a ten-byte input record is its fourth word.
constexpr int cInputPostCompressor = 6;
constexpr int cInputSideChain = 2;
constexpr int cMixPostCompressor = 8;
constexpr int cMixSideChain = 14;
}

cTouchScreenMeteringRepeater::cTouchScreenMeteringRepeater(const char* name, bool ownsSettings, const iUIStyles& styles)
    : cMeteringRepeaterBase(name, ownsSettings, MeteringRepeaterProtocol::cTouchScreenNumberOfParameters)
    , mStyles(styles)
{
}

cTouchScreenMeteringRepeater::~cTouchScreenMeteringRepeater() = default;

void cTouchScreenMeteringRepeater::CreateMirrorAssignments(cSystemBuilder& builder, const char* source, UBYTE remove,
                                                           bool datagram)
{
    // The same method number serves as source and destination, so both repeaters must number their
    // parameters alike. The command only joins the builder's list here.
    auto link = [&](UWORD method, UBYTE sync) {
        sParameterLinkingCommand command = CreateLinkingCommand(source, method, GetName(), method, false, remove, sync);
        command.mDatagram = datagram ? 1 : 0;
        builder.AddLinkCommandToList(command, false);
    };
    // Counts up from P_PAGE_INPUT_1, which relies on the page methods having consecutive numbers.
    for (int page = 0; page < cNumberOfPages; ++page)
        link(UWORD(P_PAGE_INPUT_1 + page), 0);
    for (UWORD method :
         {MeteringRepeaterProtocol::P_ATTACK, MeteringRepeaterProtocol::P_DECAY, MeteringRepeaterProtocol::P_HOLD})
        link(method, 1);
    link(MeteringRepeaterProtocol::P_RESET_PEAKS, 0);
}

void cTouchScreenMeteringRepeater::ReadEngineConfiguration(sMixerConfigurationSettings& mixer,
                                                           sInputConfigurationSettings& inputs) const
{
    const cDiscovery* discovery = mStyles.EngineDiscoveryIfMade();
    const cDedodUriDiscoveryObject* engine = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
    // Without an engine object both settings stay as the caller constructed them, and the
    // selection is judged by those.
    if (!engine)
        return;
    mixer = engine->GetMixerConfiguration();
    inputs = engine->GetInputConfiguration();
}

void cTouchScreenMeteringRepeater::ChannelSelectSwitchPressed(cKVNetMessage& message)
{
    sMixerConfigurationSettings mixer;
    sInputConfigurationSettings inputs;
    ReadEngineConfiguration(mixer, inputs);
    // When the base does not accept the message, the strip type and both flags keep their values.
    if (!SelectSwitchedChannel(message, mixer, inputs))
        return;
    mSelectedStripType = message.GetDataBufferUBYTE(0);
    // One flag for each meter: the two values can come from different pages, and each has to mark
    // its own first one.
    mFirstSideChain = true;
    mFirstPostCompressor = true;
}

// The base calls the repeats only for pages it processes: under overload
// nothing is added either.

void cTouchScreenMeteringRepeater::RepeatMeteringInputMetering1(cKVNetMessage& message)
{
    using namespace TouchScreenMeteringLayout;
    cMeteringRepeaterBase::RepeatMeteringInputMetering1(message);
    // For input 5 the value lies at 10 * 5 + 6 = 56, and that of a stereo partner one record
    // further, at 66.
    if (mInputSelected)
        InformSelected(MeteringRepeaterProtocol::P_SELECTED_POST_COMPRESSOR, message,
                       cInputRecord1 * mSelectedNumber + cInputPostCompressor, cInputRecord1, mFirstPostCompressor);
}

void cTouchScreenMeteringRepeater::RepeatMeteringInputMetering2(cKVNetMessage& message)
{
    using namespace TouchScreenMeteringLayout;
    cMeteringRepeaterBase::RepeatMeteringInputMetering2(message);
    // Stride 0 switches the partner comparison off, so a stereo selection shows the side chain of
    // the selected input alone. Input 5 is read at 8 * 5 + 2 = 42.
    if (mInputSelected)
        InformSelected(MeteringRepeaterProtocol::P_SELECTED_COMPRESSOR_SIDECHAIN, message,
                       cInputRecord2 * mSelectedNumber + cInputSideChain, 0, mFirstSideChain);
}

void cTouchScreenMeteringRepeater::RepeatMeteringMixMetering(cKVNetMessage& message)
{
    using namespace TouchScreenMeteringLayout;
    cMeteringRepeaterBase::RepeatMeteringMixMetering(message);
    // A mix is selected only with its partner inside the 64 mixes.
    if (!mMixSelected)
        return;
    // For mix 3 the side chain is read at 18 * 3 + 14 = 68, again without the partner; the
    // post-compressor value below is at 62, with the partner's at 80.
    InformSelected(MeteringRepeaterProtocol::P_SELECTED_COMPRESSOR_SIDECHAIN, message,
                   cMixRecord * mSelectedNumber + cMixSideChain, 0, mFirstSideChain);
    InformSelected(MeteringRepeaterProtocol::P_SELECTED_POST_COMPRESSOR, message,
                   cMixRecord * mSelectedNumber + cMixPostCompressor, cMixRecord, mFirstPostCompressor);
}

void cTouchScreenMeteringRepeater::InformSelected(UWORD method, const cKVNetMessage& page, int offset, int stride,
                                                  bool& first)
{
    SWORD value = page.GetDataBufferSWORD(offset);
    // The louder side stands for the pair: -300 and -120 give -120.
    if (mSelectedStereo && stride != 0)
        value = std::max(value, page.GetDataBufferSWORD(offset + stride));
    // Three bytes of payload: the level in bytes 0 and 1, the first-value flag in byte 2.
    AddressInform(method, 3);
    mOutMessage.SetDataBufferSWORD(0, value);
    mOutMessage.SetDataBufferUBYTE(2, first ? 1 : 0);
    // The first value after a selection is told even when it is the last one told.
    InformOut(first);
    // Cleared only now, because InformOut still needed the flag. The reference leads back to the
    // caller's member, so the next page informs normally.
    first = false;
}
