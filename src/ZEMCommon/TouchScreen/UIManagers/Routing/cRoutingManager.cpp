/*
 * Answers where the parameters for a pair of channels lie, from two matrices over the routing
 * types and a table of records. GetRoutingInfo turns both channels into routing types, finds the
 * pair's slot and returns a copy of that record, or of its alternative for certain mains. The
 * caller passes the channels on to the record's GetParamOffset, which decides their roles and
 * applies the offset rule. The second matrix serves the queries for strip types. RefreshMixConfig
 * has to run after the main mix mode changes, since that mode is kept while other settings are
 * read at each call.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Routing/cRoutingManager.h"

#include "DedodUri/Protocol/FXReturnMixerProtocol.h"
#include "DedodUri/Protocol/FXSendMixerProtocol.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

using eRoutingType = sRoutingParams::eChannelType;

namespace
{
// Asks the configuration source anew at each call and keeps nothing, so a changed configuration
// takes effect without a refresh.
sMixerConfigurationSettings RoutingMixerConfiguration()
{
    sMixerConfigurationSettings mixer;
    cProjectUIUtility::GetConfigurationSource().GetMixerConfiguration(mixer);
    return mixer;
}

// What the offset rules read of a channel; a null side (the main of a
// routing to the mains) reads as numbers 0.
struct sRoutingSide
{
    // Keeps the bare pointer without owning it, so a side must not outlive its channel; here sides
    // live only for one call.
    explicit sRoutingSide(const cChannel* channel)
        : mChannel(channel)
    {
    }
    eChannelStripType StripType() const { return mChannel ? mChannel->GetChannelStripType() : eChannelStripNone; }
    int ChannelNumber() const { return mChannel ? mChannel->GetChannelNumber() : 0; }
    int MixOutputNumber() const { return mChannel ? mChannel->GetMixOutputNumber() : 0; }
    int BusNumber() const { return mChannel ? mChannel->GetBusNumber() : 0; }
    // Null is decided before Translate is reached, because StripType gives eChannelStripNone for
    // it and that would not lead to the main.
    eRoutingType RoutingType() const
    {
        return mChannel ? sRoutingParams::Translate(StripType()) : sRoutingParams::ROUTING_MAIN;
    }
    const cChannel* mChannel;
};

// The mono FX sends first, then the stereo FX sends by pair.
int FXSendIndex(const sRoutingSide& side)
{
    // Stereo FX sends take two mix outputs each, hence the division by 2. With 4 mono FX sends, a
    // stereo one whose mix output number is 2 above the stereo start gets 2 / 2 + 4 = 5.
    const sMixerConfigurationSettings mixer = RoutingMixerConfiguration();
    if (side.StripType() == eChannelStripStereoFXSend)
        return (side.MixOutputNumber() - mixer.GetNumberOfMixChannel(eChannelStripStereoFXSend, 0)) / 2 +
               mixer.mNumberOfMonoFXSends;
    return side.MixOutputNumber() - mixer.GetNumberOfMixChannel(eChannelStripMonoFXSend, 0);
}

// One side's place in a block, and the stride by which the other side's index is multiplied when
// this side varies fastest. An index has to stay below its stride: with stride 64, index 64 under
// entry 5 gives 5 * 64 + 64 = 384, the same offset as index 0 under entry 6.
struct sIndex
{
    int mIndex = 0;
    int mMultiplier = 0;
};

// Index and stride for the side that matches a record's mFirstType. Which of the channel's numbers
// counts depends on the type: auxes and FX sends go by bus number here, groups and matrices by mix
// output number.
sIndex FirstIndex(eRoutingType type, const sRoutingSide& p)
{
    switch (type)
    {
    case sRoutingParams::ROUTING_INPUT:
        return {p.ChannelNumber(), 128};
    case sRoutingParams::ROUTING_FX_RETURN:
    case sRoutingParams::ROUTING_DCA:
        return {p.ChannelNumber(), 32};
    case sRoutingParams::ROUTING_GROUP:
    case sRoutingParams::ROUTING_MATRIX:
    case sRoutingParams::ROUTING_MIX:
        return {p.MixOutputNumber(), 64};
    case sRoutingParams::ROUTING_AUX:
    case sRoutingParams::ROUTING_FX_SEND:
        return {p.BusNumber(), 64};
    case sRoutingParams::ROUTING_MAIN:
        // The main adds nothing to the offset: with stride 1 the default rule leaves just the
        // other side's index, so input 5 to the main gives 5 * 1 + 0 = 5.
        return {0, 1};
    case sRoutingParams::ROUTING_MONITOR:
        // Monitors have two places only: 1 for a stereo IEM strip and 0 for any other monitor
        // strip.
        return {p.StripType() == eChannelStripStereoIEM ? 1 : 0, 1};
    case sRoutingParams::ROUTING_NONE:
        return {};
    }
    KV_ERR("Invalid ChannelType");
    return {};
}

// The same for the side that matches mSecondType, whose mixer object holds the blocks. It differs
// from FirstIndex in two types: the main goes by its mix output number, and an FX send by its
// place among the FX sends with stride 16.
sIndex SecondIndex(eRoutingType type, const sRoutingSide& q)
{
    switch (type)
    {
    case sRoutingParams::ROUTING_INPUT:
        return {q.ChannelNumber(), 128};
    case sRoutingParams::ROUTING_FX_RETURN:
    case sRoutingParams::ROUTING_DCA:
        return {q.ChannelNumber(), 32};
    case sRoutingParams::ROUTING_GROUP:
    case sRoutingParams::ROUTING_MAIN:
    case sRoutingParams::ROUTING_MATRIX:
    case sRoutingParams::ROUTING_MIX:
        return {q.MixOutputNumber(), 64};
    case sRoutingParams::ROUTING_AUX:
        return {q.BusNumber(), 64};
    case sRoutingParams::ROUTING_FX_SEND:
        return {FXSendIndex(q), 16};
    case sRoutingParams::ROUTING_MONITOR:
        return {q.StripType() == eChannelStripStereoIEM ? 1 : 0, 1};
    case sRoutingParams::ROUTING_NONE:
        return {};
    }
    KV_ERR("Invalid MixChannelType");
    return {};
}

using ParameterLink::sFamily;
// Shortens the table below and, being constexpr, lets its families be worked out at compile time.
template<typename tFamily>
constexpr sFamily Of(tFamily family)
{
    return ParameterLink::FamilyOf(family);
}

// A record of the table, by slot: (assign, level, pre/post, pan), the types
// and the rule; an alternative where the main's configuration asks for one.
struct sRecordRow
{
    // The value by which cRoutingMatrix refers to this row, also used as the index into mRecords,
    // so it has to be below cNumberOfSlots.
    int mSlot;
    sFamily mAssign, mLevel, mPrePost, mPan;
    // The second type is the side whose mixer object is named by GetParamOffset. ROUTING_MIX
    // stands there when one row serves several bus types: slot 20 covers groups, auxes, mains and
    // matrices in a DCA.
    eRoutingType mFirst, mSecond;
    // Selects the formula in GetParamOffset. Rows with an alternative use rule 0, because the
    // alternative is built without a rule and so gets the default 0.
    int mRule;
    bool mHasAlternative;
    sFamily mAltAssign, mAltLevel, mAltPrePost, mAltPan;
};

// Marks a block that the routing does not have, such as the level of a group assignment.
constexpr sFamily cNone{};

// clang-format off
const sRecordRow cRecordRows[] = {
    {1, Of(InputMixerProtocol::eGroupOn), cNone, cNone, cNone,
     sRoutingParams::ROUTING_GROUP, sRoutingParams::ROUTING_INPUT, 0, false, cNone, cNone, cNone, cNone},
    {2, Of(InputMixerProtocol::eAuxOn), Of(InputMixerProtocol::eSendLevel), Of(InputMixerProtocol::eAuxPre), Of(InputMixerProtocol::eAuxPan),
     sRoutingParams::ROUTING_AUX, sRoutingParams::ROUTING_INPUT, 0, false, cNone, cNone, cNone, cNone},
    {3, Of(InputMixerProtocol::eAuxOn), Of(InputMixerProtocol::eSendLevel), Of(InputMixerProtocol::eAuxPre), Of(InputMixerProtocol::eAuxPan),
     sRoutingParams::ROUTING_FX_SEND, sRoutingParams::ROUTING_INPUT, 0, false, cNone, cNone, cNone, cNone},
    {4, Of(FXReturnMixerProtocol::eGroupOn), cNone, cNone, cNone,
     sRoutingParams::ROUTING_GROUP, sRoutingParams::ROUTING_FX_RETURN, 0, false, cNone, cNone, cNone, cNone},
    {5, Of(FXReturnMixerProtocol::eAuxOn), Of(FXReturnMixerProtocol::eSendLevel), Of(FXReturnMixerProtocol::eAuxPre), Of(FXReturnMixerProtocol::eAuxPan),
     sRoutingParams::ROUTING_AUX, sRoutingParams::ROUTING_FX_RETURN, 0, false, cNone, cNone, cNone, cNone},
    {6, Of(FXReturnMixerProtocol::eAuxOn), Of(FXReturnMixerProtocol::eSendLevel), Of(FXReturnMixerProtocol::eAuxPre), Of(FXReturnMixerProtocol::eAuxPan),
     sRoutingParams::ROUTING_FX_SEND, sRoutingParams::ROUTING_FX_RETURN, 0, false, cNone, cNone, cNone, cNone},
    {9, Of(MixMixerProtocol::eAuxOn), Of(MixMixerProtocol::eAuxGain), Of(MixMixerProtocol::eAuxPre), Of(MixMixerProtocol::eAuxPan),
     sRoutingParams::ROUTING_AUX, sRoutingParams::ROUTING_GROUP, 2, false, cNone, cNone, cNone, cNone},
    {13, Of(MixMixerProtocol::eMatrixOn), Of(MixMixerProtocol::eMatrixGain), Of(MixMixerProtocol::eMatrixPre), Of(MixMixerProtocol::eMatrixPan),
     sRoutingParams::ROUTING_MATRIX, sRoutingParams::ROUTING_GROUP, 4, false, cNone, cNone, cNone, cNone},
    {14, Of(MixMixerProtocol::eMatrixOn), Of(MixMixerProtocol::eMatrixGain), Of(MixMixerProtocol::eMatrixPre), Of(MixMixerProtocol::eMatrixPan),
     sRoutingParams::ROUTING_MATRIX, sRoutingParams::ROUTING_AUX, 4, false, cNone, cNone, cNone, cNone},
    {15, Of(MixMixerProtocol::eMatrixOn), Of(MixMixerProtocol::eMatrixGain), Of(MixMixerProtocol::eMatrixPre), Of(MixMixerProtocol::eMatrixPan),
     sRoutingParams::ROUTING_MATRIX, sRoutingParams::ROUTING_MAIN, 4, false, cNone, cNone, cNone, cNone},
    {18, Of(InputMixerProtocol::eInDCAGroup), cNone, cNone, cNone,
     sRoutingParams::ROUTING_DCA, sRoutingParams::ROUTING_INPUT, 0, false, cNone, cNone, cNone, cNone},
    {19, Of(FXReturnMixerProtocol::eInDCAGroup), cNone, cNone, cNone,
     sRoutingParams::ROUTING_DCA, sRoutingParams::ROUTING_FX_RETURN, 0, false, cNone, cNone, cNone, cNone},
    {20, Of(MixMixerProtocol::eDCAAssign), cNone, cNone, cNone,
     sRoutingParams::ROUTING_DCA, sRoutingParams::ROUTING_MIX, 5, false, cNone, cNone, cNone, cNone},
    {21, Of(FXSendMixerProtocol::eDCAAssign), cNone, cNone, cNone,
     sRoutingParams::ROUTING_DCA, sRoutingParams::ROUTING_FX_SEND, 6, false, cNone, cNone, cNone, cNone},
    {22, Of(InputMixerProtocol::eMainOn), Of(InputMixerProtocol::eMainGain), cNone, Of(InputMixerProtocol::eImageControl1),
     sRoutingParams::ROUTING_MAIN, sRoutingParams::ROUTING_INPUT, 0,
     true, Of(InputMixerProtocol::eMainMonoOn), Of(InputMixerProtocol::eMainGain), cNone, Of(InputMixerProtocol::eImageControl1)},
    {23, Of(FXReturnMixerProtocol::eMainOn), Of(FXReturnMixerProtocol::eMainGain), cNone, Of(FXReturnMixerProtocol::eImageControl1),
     sRoutingParams::ROUTING_MAIN, sRoutingParams::ROUTING_FX_RETURN, 0,
     true, Of(FXReturnMixerProtocol::eMainMonoOn), Of(FXReturnMixerProtocol::eMainGain), cNone, Of(FXReturnMixerProtocol::eImageControl1)},
    {24, Of(MixMixerProtocol::eMainOn), Of(MixMixerProtocol::eFader), cNone, Of(MixMixerProtocol::eImageControl1),
     sRoutingParams::ROUTING_MAIN, sRoutingParams::ROUTING_GROUP, 0,
     true, Of(MixMixerProtocol::eMainMonoOn), cNone, cNone, Of(MixMixerProtocol::eImageControl1)},
    {25, Of(InputMixerProtocol::eWedgeOn), cNone, cNone, cNone,
     sRoutingParams::ROUTING_MONITOR, sRoutingParams::ROUTING_INPUT, 1, false, cNone, cNone, cNone, cNone},
    {26, Of(FXReturnMixerProtocol::eWedgeOn), cNone, cNone, cNone,
     sRoutingParams::ROUTING_MONITOR, sRoutingParams::ROUTING_FX_RETURN, 1, false, cNone, cNone, cNone, cNone},
    {27, Of(MixMixerProtocol::eWedge), cNone, cNone, cNone,
     sRoutingParams::ROUTING_MONITOR, sRoutingParams::ROUTING_MIX, 1, false, cNone, cNone, cNone, cNone},
    {28, Of(FXSendMixerProtocol::eWedge), cNone, cNone, cNone,
     sRoutingParams::ROUTING_MONITOR, sRoutingParams::ROUTING_FX_SEND, 7, false, cNone, cNone, cNone, cNone},
};
// clang-format on
} // namespace

// clang-format off
const UBYTE cRoutingManager::cRoutingMatrix[sRoutingParams::cNumberOfRoutingTypes][sRoutingParams::cNumberOfRoutingTypes] = {
    // INPUT FX_RET GROUP AUX FX_SEND MAIN MATRIX DCA MONITOR
    {0,  0,  1,  2,  3,  22, 0,  18, 25}, // INPUT
    {0,  0,  4,  5,  6,  23, 0,  19, 26}, // FX_RETURN
    {1,  4,  0,  9,  9,  24, 13, 20, 27}, // GROUP
    {2,  5,  9,  0,  0,  0,  14, 20, 27}, // AUX
    {3,  6,  9,  0,  0,  0,  0,  21, 28}, // FX_SEND
    {22, 23, 24, 0,  0,  0,  15, 20, 27}, // MAIN
    {0,  0,  13, 14, 0,  15, 0,  20, 27}, // MATRIX
    {18, 19, 20, 20, 21, 20, 20, 0,  0},  // DCA
    {25, 26, 27, 27, 28, 27, 27, 0,  0},  // MONITOR
};

// Each cell is the negative of its mirror cell: inputs route into groups, so row GROUP has 1 under
// INPUT and row INPUT has -1 under GROUP. A cell is nonzero exactly where cRoutingMatrix has a
// slot, so a new routing needs both mirror cells in both matrices, and a row in the record table.
const int cRoutingManager::cRoutingMatrix2[sRoutingParams::cNumberOfRoutingTypes][sRoutingParams::cNumberOfRoutingTypes] = {
    // INPUT FX_RET GROUP AUX FX_SEND MAIN MATRIX DCA MONITOR
    {0, 0, -1, -1, -1, -1,  0, -2, -2}, // INPUT
    {0, 0, -1, -1, -1, -1,  0, -2, -2}, // FX_RETURN
    {1, 1,  0, -1, -1, -1, -1, -2, -2}, // GROUP
    {1, 1,  1,  0,  0,  0, -1, -2, -2}, // AUX
    {1, 1,  1,  0,  0,  0,  0, -2, -2}, // FX_SEND
    {1, 1,  1,  0,  0,  0, -1, -2, -2}, // MAIN
    {0, 0,  1,  1,  0,  1,  0, -2, -2}, // MATRIX
    {2, 2,  2,  2,  2,  2,  2,  0,  0}, // DCA
    {2, 2,  2,  2,  2,  2,  2,  0,  0}, // MONITOR
};
// clang-format on

// ---------------------------------------------------------------------------
// sRoutingParams

sRoutingParams::sRoutingParams(const ParameterLink::sFamily& assign, const ParameterLink::sFamily& level,
                               const ParameterLink::sFamily& prePost, const ParameterLink::sFamily& pan,
                               eChannelType first, eChannelType second, int rule)
    : mAssignBase(assign.mBase)
    , mLevelBase(level.mBase)
    , mPrePostBase(prePost.mBase)
    , mPanBase(pan.mBase)
    , mAssign(assign)
    , mLevel(level)
    , mPrePost(prePost)
    , mPan(pan)
    , mFirstType(first)
    , mSecondType(second)
    , mOffsetRule(rule)
{
}

// Delegates to the family constructor, which sets the bases again from the families and leaves
// mAlternative null.
sRoutingParams::sRoutingParams(const sRoutingParams& other)
    : sRoutingParams(other.mAssign, other.mLevel, other.mPrePost, other.mPan, other.mFirstType, other.mSecondType,
                     other.mOffsetRule)
{
}

sRoutingParams& sRoutingParams::operator=(const sRoutingParams& other)
{
    // Without this test a self-assignment would reach the reset below and lose the record's own
    // alternative.
    if (this != &other)
    {
        mAssignBase = other.mAssignBase;
        mLevelBase = other.mLevelBase;
        mPrePostBase = other.mPrePostBase;
        mPanBase = other.mPanBase;
        mAssign = other.mAssign;
        mLevel = other.mLevel;
        mPrePost = other.mPrePost;
        mPan = other.mPan;
        mFirstType = other.mFirstType;
        mSecondType = other.mSecondType;
        mOffsetRule = other.mOffsetRule;
        // The old alternative belonged to the values just overwritten.
        mAlternative.reset();
    }
    return *this;
}

sRoutingParams::~sRoutingParams() = default;

sRoutingParams::eChannelType sRoutingParams::Translate(eChannelStripType type)
{
    // By the type's kind; MIDI strips have no routing.
    constexpr eChannelType cByKind[] = {ROUTING_INPUT,  ROUTING_GROUP,     ROUTING_AUX, ROUTING_FX_SEND, ROUTING_MAIN,
                                        ROUTING_MATRIX, ROUTING_FX_RETURN, ROUTING_DCA, ROUTING_MONITOR, ROUTING_NONE};
    // The table is in the order of the kinds that ByKind looks up, not in that of eChannelType:
    // the FX return stands seventh here but has the value 1 in the enum. Reordering the enum is
    // harmless to it, reordering the kinds is not.
    return ChannelTypes::ByKind(type, cByKind, ROUTING_NONE);
}

// The way back from Translate, one type to one or more strip types. ROUTING_NONE and ROUTING_MIX
// give an empty list.
QList<eChannelStripType> sRoutingParams::ChannelTypeToStripType(eChannelType type)
{
    switch (type)
    {
    case ROUTING_INPUT:
        return {eChannelStripInput};
    case ROUTING_FX_RETURN:
        return {eChannelStripFXReturn};
    case ROUTING_GROUP:
        return {eChannelStripMonoGroup, eChannelStripStereoGroup};
    case ROUTING_AUX:
        return {eChannelStripMonoAux, eChannelStripStereoAux};
    case ROUTING_FX_SEND:
        return {eChannelStripMonoFXSend, eChannelStripStereoFXSend};
    case ROUTING_MAIN:
        return {eChannelStripMain};
    case ROUTING_MATRIX:
        return {eChannelStripMonoMatrix, eChannelStripStereoMatrix};
    case ROUTING_DCA:
        return {eChannelStripDCA};
    case ROUTING_MONITOR:
        return {eChannelStripStereoIEM, eChannelStripMonoWedge};
    default:
        return {};
    }
}

int sRoutingParams::GetParamOffset(const cChannel* x, const cChannel* y, std::string* objectName) const
{
    // Decides the roles: y becomes the first side p if its type is the record's first type,
    // otherwise x does. For an input x and an aux y with the record of slot 2, y matches
    // ROUTING_AUX, so p is the aux and q the input. A null y counts as the main.
    const bool yFirst = mFirstType == sRoutingSide(y).RoutingType();
    const sRoutingSide p(yFirst ? y : x);
    const sRoutingSide q(yFirst ? x : y);
    // The parameters live with the second side, so its mixer is named. A null second side, as with
    // a main feeding a matrix, gives the empty name.
    if (objectName)
        *objectName = q.mChannel ? q.mChannel->GetMixerName() : "";

    const sIndex first = FirstIndex(mFirstType, p);
    const sIndex second = SecondIndex(mSecondType, q);
    switch (mOffsetRule)
    {
    case 1:
    case 6:
        // The first side picks the group of entries and the second side the entry. Input 5 in a
        // stereo IEM mix gives 1 * 128 + 5 = 133; FX send index 5 in DCA 2 gives 2 * 16 + 5 = 37.
        return first.mIndex * second.mMultiplier + second.mIndex;
    case 2:
        // Both sides go by mix output number, not by the bus number that FirstIndex gives for an
        // aux. Group output 2 to aux output 10 gives 2 * 64 + 10 = 138.
        return q.MixOutputNumber() * 64 + p.MixOutputNumber();
    case 3:
        return p.ChannelNumber() * 32 + q.ChannelNumber();
    case 4:
        // Matrix sends go by channel number on both sides: source channel 3 to matrix channel 2
        // gives 3 * 64 + 2 = 194.
        return q.ChannelNumber() * 64 + p.ChannelNumber();
    case 5:
        // Mix buses in a DCA are grouped by DCA: mix output 7 in DCA 2 gives 2 * 64 + 7 = 135.
        return p.ChannelNumber() * 64 + second.mIndex;
    case 7:
        // FX sends in a monitor mix, 16 entries for each monitor place: FX send index 5 in a
        // stereo IEM mix gives 1 * 16 + 5 = 21.
        return first.mIndex * 16 + second.mIndex;
    default:
        // Rule 0, grouped by the second side: input 5 to aux bus 3 gives 5 * 64 + 3 = 323, and
        // input 5 in DCA 2 gives 5 * 32 + 2 = 162.
        return second.mIndex * first.mMultiplier + first.mIndex;
    }
}

// ---------------------------------------------------------------------------
// cRoutingManager

cRoutingManager::cRoutingManager()
{
    // Slots that no row names keep the default record with bases 0 and types ROUTING_NONE. Slot 0
    // is one of them and stands for no routing.
    for (const sRecordRow& row : cRecordRows)
    {
        sRoutingParams& record = mRecords[std::size_t(row.mSlot)];
        // Has to come before the alternative is set, since the assignment drops whatever
        // alternative the record holds.
        record = sRoutingParams(row.mAssign, row.mLevel, row.mPrePost, row.mPan, row.mFirst, row.mSecond, row.mRule);
        if (row.mHasAlternative)
            record.mAlternative = std::make_unique<sRoutingParams>(row.mAltAssign, row.mAltLevel, row.mAltPrePost,
                                                                   row.mAltPan, row.mFirst, row.mSecond);
    }
}

cRoutingManager::~cRoutingManager() = default;

int cRoutingManager::Slot(eRoutingType a, eRoutingType b)
{
    // ROUTING_NONE and ROUTING_MIX lie beyond the matrix and end here, so they lead to the empty
    // record in slot 0.
    if (a < 0 || a >= sRoutingParams::cNumberOfRoutingTypes || b < 0 || b >= sRoutingParams::cNumberOfRoutingTypes)
        return 0;
    return cRoutingMatrix[b][a];
}

sRoutingParams cRoutingManager::GetRoutingInfo(const cChannel* from, const cChannel* to) const
{
    // A null from becomes ROUTING_NONE and so gets the empty record, unlike a null to, which is
    // taken as the main.
    const eRoutingType a = from ? sRoutingParams::Translate(from->GetChannelStripType()) : sRoutingParams::ROUTING_NONE;
    const eRoutingType b = sRoutingSide(to).RoutingType();
    const sRoutingParams& record = mRecords[std::size_t(Slot(a, b))];
    // The mode is the one taken by the last RefreshMixConfig, while the stereo setting below is
    // read now.
    if (record.mAlternative && mMainMixMode == eMainMixLRM)
    {
        const bool mainStereo = RoutingMixerConfiguration().mMainLRStereo;
        // Tells which main strip is the mono one. With a stereo left-right main it is the strip
        // that is not stereo; otherwise the strips cannot be told apart that way, and type number
        // 2 decides.
        const auto monoMain = [mainStereo](const cChannel* main) {
            return mainStereo ? !main->IsStereo() : main->GetChannelStripTypeNumber() == 2;
        };
        // A null main has no strip to ask, so it keeps the standard record. On the from side no
        // null test is needed, because a null from never has the type ROUTING_MAIN.
        if ((b == sRoutingParams::ROUTING_MAIN && to && monoMain(to)) ||
            (a == sRoutingParams::ROUTING_MAIN && monoMain(from)))
            return *record.mAlternative;
    }
    return record;
}

const UBYTE* cRoutingManager::GetRelevantChannels(eRoutingType t) const
{
    if (t < 0 || t >= sRoutingParams::cNumberOfRoutingTypes)
        return nullptr;
    // Points into the static matrix, so it stays valid and must not be freed; the row has
    // cNumberOfRoutingTypes entries, indexed by routing type.
    return cRoutingMatrix[t];
}

// Collects the strip types of the columns in row t that hold value. The direction turns round only
// the order of the columns; within one type the order of ChannelTypeToStripType stays, so mono aux
// comes before stereo aux either way.
QList<eChannelStripType> cRoutingManager::TypesWhere(eRoutingType t, int value, bool descending) const
{
    QList<eChannelStripType> types;
    if (t < 0 || t >= sRoutingParams::cNumberOfRoutingTypes)
        return types;
    for (int k = 0; k < sRoutingParams::cNumberOfRoutingTypes; ++k)
    {
        const int i = descending ? sRoutingParams::cNumberOfRoutingTypes - 1 - k : k;
        if (cRoutingMatrix2[t][i] == value)
            types += sRoutingParams::ChannelTypeToStripType(eRoutingType(i));
    }
    return types;
}

QList<eChannelStripType> cRoutingManager::GetRelevantChannelTypesIn(eRoutingType t) const
{
    return TypesWhere(t, 1, false);
}

QList<eChannelStripType> cRoutingManager::GetRelevantChannelTypesOut(eRoutingType t) const
{
    // Goes from the highest type down: for ROUTING_INPUT that is the main, the FX sends, the auxes
    // and then the groups.
    return TypesWhere(t, -1, true);
}

QList<eChannelStripType> cRoutingManager::GetRelevantChannelTypesDCA(eRoutingType t) const
{
    // Only the DCA and monitor rows contain a 2, so other types give an empty list.
    return TypesWhere(t, 2, false);
}

void cRoutingManager::RefreshMixConfig()
{
    // Until the first call the mode is 0, the member's initial value.
    mMainMixMode = RoutingMixerConfiguration().mMainMixMode;
}
