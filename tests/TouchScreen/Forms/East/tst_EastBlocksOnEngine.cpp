/*
 * Turns the attack knob of an east Gate2 block and reads the cached attack value of the engine's
 * own gates to see which input moved. GateBlock describes the block, Make builds and links it, and
 * Turn posts a word to its driver. One test runs a block locked to input 2 and then one that
 * follows the selection, so the second half relies on the value the first left behind.
 */
#include "../Processing/cEngineProcessingWorld.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/Dynamics/cGateIntermediate.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "TouchScreen/Core/SoftRotaries/cTFTSoftRotaryManager.h"
#include "TouchScreen/Forms/East/EastZoneShell.h"
#include "TouchScreen/Forms/East/cEastComponentBlock.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

namespace EastBlocksOnEngineTest
{
sSoftControlBlock GateBlock(eSoftRotaryBlockBehaviour behaviour, sChannelStripKey locked = sChannelStripKey())
{
    sSoftControlBlock block;
    block.mRotaryBlockType = eSoftRotaryBlockGate2;
    block.mFollowMode = behaviour;
    block.mChannelType = locked.mType;
    block.mChannelNumber = locked.mNumber;
    return block;
}

// The blocks' knobs on the engine's real gates: a locked block moves its
// input's gate front end, a following one the selected input's through the
// surface's real selector lite and the engine's selector.
class EastBlocksOnEngine : public cEngineProcessingWorld
{
protected:
    void TearDown() override
    {
        // Deleted before the base class takes the world down. The QPointer reads null once a test
        // has deleted the block itself, and deleting null does nothing.
        delete mBlock.data();
        Settle();
        cEngineProcessingWorld::TearDown();
    }
    cEastComponentBlock* Make(const sSoftControlBlock& block)
    {
        mBlock = new cEastComponentBlock(mServices, 0, true, block, TOUCH_SCREEN_TYPE_PROCESSING, mForm);
        BuildLinks();
        return mBlock;
    }
    // The attack knob turned to a time word, as the surface's rotary turns it.
    void Turn(cEastComponentBlock& block, UWORD word)
    {
        block.GetDriver(1)->PostContinuousControllerValue(word);
        BuildLinks();
    }

    QPointer<cEastComponentBlock> mBlock;
};

TEST_P(EastBlocksOnEngine, LockedKnobMovesItsInputsGate_FollowingKnobTheSelectedInputs)
{
    constexpr UWORD cAttack = ParameterFamily::Base(GateProtocol::eAttack);
    using tGate = cGateIntermediate;
    tGate* second = Block<tGate>(GateProtocol::cInputChannelIntermediatePattern, 2);
    tGate* third = Block<tGate>(GateProtocol::cInputChannelIntermediatePattern, 3);
    ASSERT_TRUE(second && third);
    // Input 3's starting value is recorded, not assumed, so the check holds whatever the gate
    // starts with.
    const SLONG thirdBefore = third->GetCachedValue(cAttack);

    cEastComponentBlock* locked = Make(GateBlock(eSoftRotaryChannelLocked, sChannelStripKey(eChannelStripInput, 2)));
    ASSERT_TRUE(locked->IsControlLinked(1));
    Turn(*locked, 20000);
    EXPECT_EQ(second->GetCachedValue(cAttack), 20000);
    EXPECT_EQ(third->GetCachedValue(cAttack), thirdBefore);
    // The locked block goes first, since the next Make overwrites mBlock, the pointer TearDown
    // deletes through.
    delete locked;
    Settle();

    Select(Channel(eChannelStripInput, 3));
    cEastComponentBlock* following = Make(GateBlock(eSoftRotaryFollowSel));
    ASSERT_TRUE(following->IsControlLinked(1));
    Turn(*following, 21000);
    EXPECT_EQ(third->GetCachedValue(cAttack), 21000);
    // Input 2 still holds the 20000 from the locked turn, so the 21000 went to input 3 alone.
    EXPECT_EQ(second->GetCachedValue(cAttack), 20000);
}

INSTANTIATE_TEST_SUITE_P(AtScale1, EastBlocksOnEngine, ::testing::Values(1.0));
} // namespace EastBlocksOnEngineTest
