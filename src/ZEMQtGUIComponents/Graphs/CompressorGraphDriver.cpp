/*
 * Passes compressor values between the network and the graph widget. An arriving message is
 * decoded to a parameter family, converted to dB, a flag or an index, stored here and set on the
 * widget. In the other direction, the tick compares the widget's gain, threshold, ratio and depth
 * with the stored copies and sends those that a drag has changed. The stored copies are therefore
 * both the test for what to send and the source for refilling the widget.
 */
#include "ZEMQtGUIComponents/Graphs/CompressorGraphDriver.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMQtGUIComponents/Graphs/CompressorGraphWidget.h"
#include "ZEMQtGUIComponents/Graphs/GraphDriverValues.h"

namespace CompressorDriver = CompressorProtocol::GraphDriver;

cCompressorGraphDriver::cCompressorGraphDriver(const char* name, cCompressorGraphWidget* widget)
    : cNetObject(name, CompressorDriver::cNumberOfParameters, true, false)
    , mWidget(widget)
{
    widget->setObjectName(QString::fromUtf8(name));
}

cCompressorGraphDriver::~cCompressorGraphDriver()
{
    // Unregisters while this class's members still exist, before the base destructor runs.
    Unregister();
}

void cCompressorGraphDriver::EntrypointMessage(cKVNetMessage& message)
{
    using namespace GraphDriverValues;
    // Methods outside the graph's own families belong to the base class, which gets the message
    // untouched.
    const auto decoded = ParameterFamily::Decode<CompressorDriver::eFamily>(message.mMethod);
    if (!decoded)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const CompressorDriver::eFamily family = decoded.mAddress.mFamily;
    cKVNetReader reader(message);
    // The family decides whether two bytes or one are read, so a new family needs the right
    // PayloadSize before its case can work.
    const bool word = ParameterFamily::PayloadSize(family) == 2;
    const UWORD value = word ? reader.Word() : reader.Byte();
    // The payload is checked before the switch, so a message that fails changes neither the stored
    // values nor the widget.
    if (!reader.Complete("compressor graph value"))
        return;
    switch (family)
    {
    case CompressorDriver::eCompressorIn:
        // The parameter says "in" while the widget wants "bypassed", hence the negation. This
        // value has no copy here, so FlushGraphDataToDisplayWin does not repeat it.
        mWidget->SetBypass(!UBYTEToBool(UBYTE(value)));
        break;
    case CompressorDriver::eModel:
        mType = value;
        mWidget->SetCompressType(eCompressType(mType));
        break;
    case CompressorDriver::eMakeup:
        mGain = WordToDb(value);
        mWidget->SetGain(mGain);
        break;
    case CompressorDriver::eThreshold:
        mThreshold = WordToDb(value);
        mWidget->SetThreshold(mThreshold);
        break;
    case CompressorDriver::eRatio:
        // Beyond the lists: neither stored nor shown.
        if (value > CompressorDriver::cMaxRatioIndex)
            return;
        mRatio = value;
        mWidget->SetRatio(mRatio);
        break;
    case CompressorDriver::eSoftKnee:
        mSoftKnee = UBYTEToBool(UBYTE(value));
        mWidget->SetSoftKnee(mSoftKnee);
        break;
    case CompressorDriver::eDepth:
        mDepth = WordToDb(value);
        mWidget->SetDepth(mDepth);
        break;
    case CompressorDriver::eA76Ratio:
        mA76Ratio = value;
        mWidget->SetAmplifier76Ratio(eAmplifier76Ratio(mA76Ratio));
        break;
    case CompressorDriver::eA76ABState:
        mA76ABState = UBYTEToBool(UBYTE(value));
        mWidget->SetAmplifier76ABState(mA76ABState);
        break;
    case CompressorDriver::eA76InGain:
        mA76InGain = WordToDb(value);
        mWidget->SetAmplifier76InGain(mA76InGain);
        break;
    // The remaining family is the 76 model's output gain. A family added to the protocol without
    // its own case would land here too.
    default:
        mA76OutGain = WordToDb(value);
        mWidget->SetAmplifier76OutGain(mA76OutGain);
        break;
    }
}

void cCompressorGraphDriver::SendGain(UWORD method, float dB)
{
    InformSubscribersUWORD(method, GraphDriverValues::DbToWord(dB));
}

void cCompressorGraphDriver::ActionTick()
{
    using GraphDriverValues::Differs;
    // The stored copy is updated before sending, so the next tick finds no difference and sends
    // nothing more. A value from the network is written to both sides and passes the same test.
    if (!mWidget->IsGainUnchanged() && Differs(mWidget->GetGain(), mGain))
    {
        mGain = mWidget->GetGain();
        SendGain(ParameterFamily::Base(CompressorDriver::eMakeup), mGain);
    }
    if (!mWidget->IsThresholdUnchanged() && Differs(mWidget->GetThreshold(), mThreshold))
    {
        mThreshold = mWidget->GetThreshold();
        SendGain(ParameterFamily::Base(CompressorDriver::eThreshold), mThreshold);
    }
    // The ratio is a whole index, so it is compared exactly, without the Differs test used for dB
    // values.
    if (!mWidget->IsRatioUnchanged() && mWidget->GetRatio() != mRatio)
    {
        mRatio = mWidget->GetRatio();
        InformSubscribersUWORD(ParameterFamily::Base(CompressorDriver::eRatio), mRatio);
    }
    if (!mWidget->IsDepthUnchanged() && Differs(mWidget->GetDepth(), mDepth))
    {
        mDepth = mWidget->GetDepth();
        SendGain(ParameterFamily::Base(CompressorDriver::eDepth), mDepth);
    }
}

void cCompressorGraphDriver::FlushGraphDataToDisplayWin()
{
    // Each setter only stores its value and marks the curve dirty, so this run of calls leads to
    // one recalculation, at the next paint.
    mWidget->SetCompressType(eCompressType(mType));
    mWidget->SetGain(mGain);
    mWidget->SetThreshold(mThreshold);
    mWidget->SetRatio(mRatio);
    mWidget->SetSoftKnee(mSoftKnee);
    mWidget->SetDepth(mDepth);
    mWidget->SetAmplifier76Ratio(eAmplifier76Ratio(mA76Ratio));
    mWidget->SetAmplifier76ABState(mA76ABState);
    mWidget->SetAmplifier76InGain(mA76InGain);
    mWidget->SetAmplifier76OutGain(mA76OutGain);
}
