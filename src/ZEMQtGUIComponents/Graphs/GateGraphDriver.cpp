/*
 * Translates between network messages and the graph's values in dB. Incoming values are decoded,
 * stored and pushed to the graph; ActionTick compares the graph's values with the stored copies
 * and informs subscribers of those the user has dragged.
 */
#include "ZEMQtGUIComponents/Graphs/GateGraphDriver.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "KVNet/Core/cKVNetReader.h"
#include "ZEMQtGUIComponents/Graphs/GateGraphWidget.h"
#include "ZEMQtGUIComponents/Graphs/GraphDriverValues.h"

namespace GateDriver = GateProtocol::GraphDriver;

cGateGraphDriver::cGateGraphDriver(const char* name, cGateGraph* graph)
    : cNetObject(name, GateDriver::cNumberOfParameters, true, false)
    , mGraph(graph)
{
    graph->setObjectName(QString::fromUtf8(name));
}

cGateGraphDriver::~cGateGraphDriver()
{
    // Done here, while the object is still a whole cGateGraphDriver, before the base destructor
    // runs.
    Unregister();
}

void cGateGraphDriver::EntrypointMessage(cKVNetMessage& message)
{
    using namespace GraphDriverValues;
    const auto decoded = ParameterFamily::Decode<GateDriver::eFamily>(message.mMethod);
    if (!decoded)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const GateDriver::eFamily family = decoded.mAddress.mFamily;
    cKVNetReader reader(message);
    // The family decides the payload size; a message that fails the completeness check changes
    // nothing.
    const UWORD value = ParameterFamily::PayloadSize(family) == 2 ? reader.Word() : reader.Byte();
    if (!reader.Complete("gate graph value"))
        return;
    switch (family)
    {
    case GateDriver::eGateIn:
        // The message says "gate in", the graph wants "bypassed", hence the negation.
        mGraph->SetBypass(!UBYTEToBool(UBYTE(value)));
        break;
    case GateDriver::eDepth:
        mDepth = WordToDb(value);
        // ChangeValue takes both values, so the stored threshold goes along unchanged.
        mGraph->ChangeValue(mDepth, mThreshold);
        break;
    case GateDriver::eThreshold:
        mThreshold = WordToDb(value);
        mGraph->ChangeValue(mDepth, mThreshold);
        break;
    default:
        mType = UBYTE(value);
        mGraph->SetType(eGateType(mType));
        break;
    }
}

void cGateGraphDriver::ActionTick()
{
    using namespace GraphDriverValues;
    if (!mGraph->IsDepthUnchanged() && Differs(mGraph->GetDepth(), mDepth))
    {
        // Stored before sending, so the next tick finds no difference and does not send the same
        // value again.
        mDepth = mGraph->GetDepth();
        InformSubscribersUWORD(ParameterFamily::Base(GateDriver::eDepth), DbToWord(mDepth));
    }
    if (!mGraph->IsThresholdUnchanged() && Differs(mGraph->GetThreshold(), mThreshold))
    {
        mThreshold = mGraph->GetThreshold();
        InformSubscribersUWORD(ParameterFamily::Base(GateDriver::eThreshold), DbToWord(mThreshold));
    }
}

void cGateGraphDriver::FlushGraphDataToDisplayWin()
{
    mGraph->ChangeValue(mDepth, mThreshold);
}
