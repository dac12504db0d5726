#pragma once

// Where the engine keeps a send or a membership between two channels: an
// input to an aux, a group to a matrix, a channel in a DCA or a monitor mix.
// The sending side's mixer object holds blocks of assign switches, send
// levels, pre/post switches and pans indexed by both channels' numbers; a
// record (sRoutingParams) gives the blocks' bases and how to index them, and
// the routing manager gives the record for any pair of channels and which
// kinds of channel route into, out of or under a kind.
//
// Threads: GUI thread; no lock. The mixer configuration is read from the
// user interface's configuration source at the time of a call.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

#include <QList>

#include <array>
#include <memory>
#include <string>

class cChannel;

struct sRoutingParams
{
    enum eChannelType : int
    {
        ROUTING_INPUT = 0,
        ROUTING_FX_RETURN = 1,
        ROUTING_GROUP = 2,
        ROUTING_AUX = 3,
        ROUTING_FX_SEND = 4,
        ROUTING_MAIN = 5,
        ROUTING_MATRIX = 6,
        ROUTING_DCA = 7,
        ROUTING_MONITOR = 8,
        ROUTING_NONE = 9,
        // Any mix bus; only inside records.
        ROUTING_MIX = 10,
    };
    static constexpr int cNumberOfRoutingTypes = 9;

    sRoutingParams() = default;
    // The blocks by their families in the sending mixer's table (a family
    // not named: no such block); the bases are the families' first methods.
    sRoutingParams(const ParameterLink::sFamily& assign, const ParameterLink::sFamily& level,
                   const ParameterLink::sFamily& prePost, const ParameterLink::sFamily& pan, eChannelType first,
                   eChannelType second, int rule = 0);
    // A copy owns no alternative.
    sRoutingParams(const sRoutingParams& other);
    sRoutingParams& operator=(const sRoutingParams& other);
    ~sRoutingParams();

    static eChannelType Translate(eChannelStripType type);
    static QList<eChannelStripType> ChannelTypeToStripType(eChannelType type);

    // The offset inside the blocks for the pair x, y (either order; a null
    // side stands for the main, as in cRoutingManager::GetRoutingInfo); with
    // objectName, the name of the mixer object that holds the parameters.
    int GetParamOffset(const cChannel* x, const cChannel* y, std::string* objectName = nullptr) const;

    // First parameters of the blocks; 0 where the routing has none.
    UWORD mAssignBase = 0;
    UWORD mLevelBase = 0;
    UWORD mPrePostBase = 0;
    UWORD mPanBase = 0;
    // The blocks' families in the sending mixer's table, not named where the
    // routing has none: a block's parameter for a pair is
    // ParameterLink::AtOffset(mixer, family, GetParamOffset(x, y, &mixer)).
    ParameterLink::sFamily mAssign;
    ParameterLink::sFamily mLevel;
    ParameterLink::sFamily mPrePost;
    ParameterLink::sFamily mPan;
    eChannelType mFirstType = ROUTING_NONE;
    eChannelType mSecondType = ROUTING_NONE;
    // 0..7: how the two channels' indexes make the offset.
    int mOffsetRule = 0;
    // The record used instead for a main configured as GetRoutingInfo says.
    std::unique_ptr<sRoutingParams> mAlternative;
};

class cRoutingManager
{
public:
    static constexpr int cNumberOfSlots = 81;
    // The record slot of each pair of routing types (symmetric).
    static const UBYTE cRoutingMatrix[sRoutingParams::cNumberOfRoutingTypes][sRoutingParams::cNumberOfRoutingTypes];
    // For row t and column i: 1 i routes into t, -1 t routes into i, 2 t (a
    // DCA or monitor) takes i as a member, -2 the reverse, 0 nothing.
    static const int cRoutingMatrix2[sRoutingParams::cNumberOfRoutingTypes][sRoutingParams::cNumberOfRoutingTypes];

    cRoutingManager();
    virtual ~cRoutingManager();
    cRoutingManager(const cRoutingManager&) = delete;
    cRoutingManager& operator=(const cRoutingManager&) = delete;

    // The record for the pair, without alternative; a null to stands for the main.
    sRoutingParams GetRoutingInfo(const cChannel* from, const cChannel* to) const;
    // Row t of the slot matrix; null for t outside 0..8.
    const UBYTE* GetRelevantChannels(sRoutingParams::eChannelType t) const;
    QList<eChannelStripType> GetRelevantChannelTypesIn(sRoutingParams::eChannelType t) const;
    QList<eChannelStripType> GetRelevantChannelTypesOut(sRoutingParams::eChannelType t) const;
    QList<eChannelStripType> GetRelevantChannelTypesDCA(sRoutingParams::eChannelType t) const;
    // Takes the engine's main mix mode.
    void RefreshMixConfig();

    const sRoutingParams& GetRecord(int slot) const { return mRecords[std::size_t(slot)]; }
    static int Slot(sRoutingParams::eChannelType a, sRoutingParams::eChannelType b);

private:
    QList<eChannelStripType> TypesWhere(sRoutingParams::eChannelType t, int value, bool descending) const;

    std::array<sRoutingParams, cNumberOfSlots> mRecords;
    UBYTE mMainMixMode = 0;
};
