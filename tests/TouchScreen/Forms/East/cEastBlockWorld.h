#pragma once

// The east blocks' world: the forms' world at a scale with the holder's
// channel model, the processing pages' permissions stand-in, the touch
// screen's real soft-rotary manager, and a shell stand-in that hands the
// blocks that manager and records the processing tabs they ask for.

#include "../Processing/cProcessingPageFixture.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TouchScreen/Core/SoftRotaries/cTFTSoftRotaryManager.h"
#include "TouchScreen/Forms/East/EastZoneShell.h"
#include "TouchScreen/Forms/East/cEastComponentBlock.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QPointer>

#include <memory>
#include <string>
#include <vector>

namespace EastBlockTest
{
class cShellStandIn : public iEastZoneShell
{
public:
    cTFTSoftRotaryManager* SoftRotaryManager(eTouchScreenType) override { return mManager; }
    void ChangeProcessingTab(int processingState) override { mTabs.push_back(processingState); }

    cTFTSoftRotaryManager* mManager = nullptr;
    std::vector<int> mTabs;
};

// A block of a type and behaviour with the default compressor-page colours
// (cyan, green, red).
inline sSoftControlBlock Block(eSoftRotaryBlockType type, eSoftRotaryBlockBehaviour behaviour,
                               sChannelStripKey locked = sChannelStripKey())
{
    sSoftControlBlock block;
    block.mRotaryBlockType = type;
    block.mFollowMode = behaviour;
    block.mChannelType = locked.mType;
    block.mChannelNumber = locked.mNumber;
    block.mFurtherValue1 = eRGBLEDCyan;
    block.mFurtherValue2 = eRGBLEDGreen;
    block.mFurtherValue3 = eRGBLEDRed;
    return block;
}

// One link line as the recorder writes it.
inline std::string Line(const std::string& source, UWORD sourceMethod, const std::string& destination,
                        UWORD destinationMethod, bool bidirectional, UBYTE remove, UBYTE sync)
{
    return cLinkCommandRecorder::Line(CreateLinkingCommand(source.c_str(), sourceMethod, destination.c_str(),
                                                           destinationMethod, bidirectional, remove, sync));
}

inline bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    for (const std::string& each : lines)
        if (each == line)
            return true;
    return false;
}

inline int IndexOf(const std::vector<std::string>& lines, const std::string& line)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == line)
            return int(i);
    return -1;
}

// The lines that name an object.
inline std::vector<std::string> Naming(const std::vector<std::string>& lines, const std::string& name)
{
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.find(name) != std::string::npos)
            found.push_back(line);
    return found;
}

class cEastBlockWorld : public ProcessingPageTest::cProcessingPageFixture
{
protected:
    void SetUp() override
    {
        cProcessingPageFixture::SetUp();
        // The ratio lists and channel texts the blocks show.
        cProjectUIUtility::Init();
        {
            cSyscallPollLocker lock;
            mManager = std::make_unique<cTFTSoftRotaryManager>(TOUCH_SCREEN_TYPE_PROCESSING, std::string());
        }
        mShell.mManager = mManager.get();
        EastZoneShell::Install(&mShell);
        Settle();
    }
    void TearDown() override
    {
        for (QPointer<cEastComponentBlock>& block : mBlocks)
            delete block.data();
        mBlocks.clear();
        Settle();
        EastZoneShell::Install(nullptr);
        {
            cSyscallPollLocker lock;
            mManager.reset();
        }
        cProjectUIUtility::CleanUp();
        cProcessingPageFixture::TearDown();
    }
    cEastComponentBlock* Make(const sSoftControlBlock& block, bool top = true, UBYTE page = 0)
    {
        auto* made = new cEastComponentBlock(mServices, page, top, block, TOUCH_SCREEN_TYPE_PROCESSING, mForm);
        made->resize(At(112), At(270));
        mBlocks.emplace_back(made);
        return made;
    }
    void Select(eChannelStripType type, UBYTE number)
    {
        mHolder->SetCurrentlySelectedChannel(Channel(type, number));
        Settle();
    }
    std::string ManagerName() const { return cTFTSoftRotaryManager::cProcessingObjectName; }

    cShellStandIn mShell;
    std::unique_ptr<cTFTSoftRotaryManager> mManager;
    std::vector<QPointer<cEastComponentBlock>> mBlocks;
};
} // namespace EastBlockTest
