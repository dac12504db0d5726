// The library client on its real road: the surface's "Library File Manager"
// on a temporary data root and drive, and the engine's own processing blocks.

#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"

#include "Common/Qt/cFileLocations.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Protocol/NameFormat.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "Surface/Core/UserFiles/cLibraryFileManager.h"
#include "TestSupport/cDefaultAudioCoreFixture.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/LibraryClientFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>

using namespace LibraryClientTesting;
namespace LFP = LibraryFileProtocol;

namespace
{
// Drives a library client against a real file manager and the audio core's own gates, with the
// user files in a temporary data root and a temporary folder as the USB drive. Requests go in
// through the client, and the outcome is read from the client's list, the file manager's list and
// the blocks' statuses. SetUp leaves both sides holding "Kick", so a test starts from a client
// that already has the manager's list.
class LibraryManagerClientEngineTest : public cDefaultAudioCoreFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mRoot.IsValid());
        ASSERT_TRUE(mDrive.isValid());
        cDefaultAudioCoreFixture::SetUp();
        // The callback reads mDrivePresent at each call, so a test plugs the drive in by setting
        // the flag. The folder is filled in even while the answer is false.
        mFileManager.reset(new cLibraryFileManager([this](QString& folder) {
            folder = mDrive.path() + '/';
            return mDrivePresent;
        }));
        auto* kick = new cLibraryData(QStringLiteral("Kick"), eLibraryLocationUser, eLibraryTypeGate);
        kick->AddAllLibraryData({{1, 2}, {3}});
        ASSERT_TRUE(mFileManager->AddLibrary(kick));
        mClient.reset(new cLibraryManagerClient);
        // Kick was added before the client existed, so seeing it here shows that the client has
        // received the manager's list.
        ASSERT_TRUE(WaitUntil([this] {
            Tick();
            return mClient->GetLibraryData(cKick) != nullptr;
        }));
    }
    void TearDown() override
    {
        // Reset here and not left to the destructors, which run only after the base fixture has
        // been torn down.
        mClient.reset();
        mFileManager.reset();
        Pump();
        cDefaultAudioCoreFixture::TearDown();
    }
    // The block's status as the engine gives it.
    static tBytes Status(const std::string& block)
    {
        // The probe lives for one question. Its handle is the source of the request, so the reply
        // comes back to it; without an OK reply the result is empty.
        cProbeObject asker("Status asker");
        Post(gRegistryRouter->LookupHandle(block.c_str()), M_ALL_GET_CURRENT_STORE, nullptr, 0, asker.GetHandle());
        Pump();
        const auto replies = asker.ReceivedWith(M_REPLY_OK);
        return replies.empty() ? tBytes() : Payload(replies.back());
    }
    static void SetHold(const std::string& block, UWORD hold)
    {
        // High byte first: 1234 is 0x04D2 and goes out as 04 D2, 99 as 00 63.
        const UBYTE value[2] = {UBYTE(hold >> 8), UBYTE(hold)};
        Post(gRegistryRouter->LookupHandle(block.c_str()), ParameterFamily::Method(GateProtocol::eHold, 0), value, 2);
        Pump();
    }
    static tLibraryBytes Bytes(const tBytes& bytes) { return tLibraryBytes(bytes.begin(), bytes.end()); }
    // The file manager's library of the key, or null.
    const cLibraryData* Filed(const sLibraryKey& key) const { return mFileManager->GetLibraryData(key); }

    // The location is part of the key: "Lead" on the user side and "Lead" on the USB drive are two
    // libraries.
    const sLibraryKey cKick{QStringLiteral("Kick"), eLibraryLocationUser, eLibraryTypeGate};
    cTemporaryDataRoot mRoot;
    QTemporaryDir mDrive;
    bool mDrivePresent = false;
    std::unique_ptr<cLibraryFileManager> mFileManager;
    std::unique_ptr<cLibraryManagerClient> mClient;
};
} // namespace

// Create from the engine's gate of input 1, recall into input 2's gate,
// rename, copy to the USB drive, update there from the changed block, delete:
// the engine's statuses and the file manager follow every step.
TEST_F(LibraryManagerClientEngineTest, StoresRealBlocks_AndTheFileManagerFollowsEveryEdit)
{
    const std::string gate1 = GateProtocol::InputChannelName(1);
    const std::string sideChain1 = KVNetName::Format(GateProtocol::cSideChainFilterNamePattern, 1);
    const std::string gate2 = GateProtocol::InputChannelName(2);
    SetHold(gate1, 1234);
    const tBytes status1 = Status(gate1);
    ASSERT_FALSE(status1.empty());
    // Gate 2 must differ beforehand, or the recall below would pass without having changed
    // anything.
    ASSERT_NE(Status(gate2), status1);

    const sLibraryKey vocal(QStringLiteral("Vocal"), eLibraryLocationUser, eLibraryTypeGate);
    // The order of the blocks is the order of the stored objects: gate at 0, side chain filter at
    // 1.
    mClient->CreateLibrary(vocal, {QString::fromStdString(gate1), QString::fromStdString(sideChain1)});
    ASSERT_TRUE(RunQueue(*mClient));
    const QList<tLibraryBytes> stored = {Bytes(status1), Bytes(Status(sideChain1))};
    EXPECT_EQ(mClient->GetCopyOfLibraryDataList(vocal), stored);
    ASSERT_NE(Filed(vocal), nullptr);
    EXPECT_EQ(Filed(vocal)->GetAllLibraryData(), stored);
    EXPECT_TRUE(QFile(cFileLocations::UserLibraryFilePath()).exists());

    // Only the gate object is recalled, and into another channel than the one it was stored from.
    mClient->RecallObjectFromLibrary(vocal, eLibraryObjectGate, QString::fromStdString(gate2));
    ASSERT_TRUE(RunQueue(*mClient));
    EXPECT_EQ(Status(gate2), status1);

    const sLibraryKey lead(QStringLiteral("Lead"), eLibraryLocationUser, eLibraryTypeGate);
    EXPECT_EQ(mClient->ReNameLibrary(vocal, QStringLiteral("Lead")), cLibraryManagerClient::eLibraryReNamed);
    Tick();
    // The old key must be gone too, or a rename that merely copied would pass.
    EXPECT_EQ(Filed(vocal), nullptr);
    ASSERT_NE(Filed(lead), nullptr);

    // The flag comes before the hotplug message, because the folder callback answers from it.
    mDrivePresent = true;
    Post(mFileManager->GetHandle(), LFP::cUSBHotplugMethod);
    Pump();
    const sLibraryKey onDrive(QStringLiteral("Lead"), eLibraryLocationUSB, eLibraryTypeGate);
    EXPECT_EQ(mClient->CopyLibrary(lead, eLibraryLocationUSB), cLibraryManagerClient::eLibraryCopied);
    Tick();
    ASSERT_NE(Filed(onDrive), nullptr);

    // A new hold makes the gate's bytes differ from those stored, so the update can be seen in
    // object 0.
    SetHold(gate1, 99);
    const tBytes changed = Status(gate1);
    mClient->UpdateLibrary(onDrive, {QString::fromStdString(gate1), QString::fromStdString(sideChain1)});
    ASSERT_TRUE(RunQueue(*mClient));
    ASSERT_NE(Filed(onDrive), nullptr);
    EXPECT_EQ(Filed(onDrive)->GetAllLibraryData().at(0), Bytes(changed));
    // The user library of the same name keeps the bytes from the 1234 hold.
    EXPECT_EQ(Filed(lead)->GetAllLibraryData(), stored);

    mClient->DeleteLibrary(lead);
    Tick();
    EXPECT_EQ(Filed(lead), nullptr);
    // Neither the other user library nor the "Lead" on the drive may go with the deleted one.
    EXPECT_NE(Filed(cKick), nullptr);
    EXPECT_NE(mClient->GetLibraryData(onDrive), nullptr);
}
