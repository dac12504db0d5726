// The grids' FX unit rows on the program's FX rack, beside the engine's own
// audio core and its FX managers: an effect recalled on a manager reaches the
// row's unit name.
#include "TouchScreen/Forms/IO/cIOFXRackUnits.h"
#include "TouchScreen/Forms/IO/cIORow.h"
#include "TouchScreen/Forms/IO/cPatchingMatrixRegions.h"

#include "DedodUri/Core/FX/cFXManager.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cDefaultAudioCoreFixture.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "cIOGridFixture.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace IOFXRackTest
{
// Runs the FX unit rows against a live audio core instead of probes. SetUp builds a chain in which
// later objects borrow plain pointers or references to earlier ones, from names through points and
// channels to the rack and its units, and the model then hands those pointers to the code that
// makes rows. A test asks for rows, posts a status record to the engine's FX manager and waits
// until the change has come back through the rack unit to the row's signal. TearDown takes the
// chain apart in reverse.
class IOFXRack : public cDefaultAudioCoreFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because the next line already reads the mixer configuration from
        // mCore.
        cDefaultAudioCoreFixture::SetUp();
        mConfiguration.mMixer = mCore->GetMixerConfiguration();
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mNames =
            std::make_unique<cUINameColourManager>(cUINameColourManager::cObjectName, sUnitAddress{}, sUnitAddress{});
        mPoints = std::make_unique<cAudioSendReceivePointManager>(cAudioSendReceivePointManager::cObjectName,
                                                                  mNames.get(), nullptr, sUnitAddress{});
        mChannels = std::make_unique<cChannelManager>(mPoints.get(), mConfiguration.mMixer, mConfiguration.mInput);
        mRack = std::make_unique<cFXRack>(mPoints.get());
        mUnits = std::make_unique<cIOFXRackUnits>(*mRack);
        mModel.mPoints = mPoints.get();
        mModel.mChannels = mChannels.get();
        mModel.mFXUnits = mUnits.get();
        mRack->CreateAssignments("");
        Pump();
    }
    void TearDown() override
    {
        // Rows go before the units and managers they were made from. The explicit resets matter
        // too: left to the destructor, these objects would outlive the base TearDown below.
        qDeleteAll(mRows);
        mRows.clear();
        mUnits.reset();
        mRack.reset();
        mChannels.reset();
        mPoints.reset();
        mNames.reset();
        Pump();
        // The source is set through a static call and points at a member of this fixture, so it
        // must be cleared before that member is destroyed.
        cProjectUIUtility::SetConfigurationSource(nullptr);
        cDefaultAudioCoreFixture::TearDown();
    }
    // Recalls a status record with that program and name into the engine's
    // FX manager of unit (0 on).
    void RecallEngine(int unit, eIFXDSPProgType program, const char* name)
    {
        // Zero filling means that bytes not written below, including the unused tail of the name,
        // are sent as zero.
        std::vector<UBYTE> record(cFXManagerNetObject::cStatusLength, 0);
        record[0] = cFXManagerNetObject::cLatestStatusVersion;
        // The program number takes two bytes, high byte first: 0x0102 would be stored as 01, then
        // 02.
        record[cFXManagerNetObject::cStatusProgramOffset] = UBYTE(program >> 8);
        record[cFXManagerNetObject::cStatusProgramOffset + 1] = UBYTE(program);
        // Copies at most 18 characters and stops at the terminator, so "Big Hall" writes 8 bytes.
        for (size_t i = 0; name[i] && i < 18; ++i)
            record[cFXManagerNetObject::cStatusNameOffset + i] = UBYTE(name[i]);
        record[cFXManagerNetObject::cStatusPositionOffset + 1] = UBYTE(cFXManagerNetObject::cDefaultWetDryPosition);
        char manager[32];
        // Manager names count from 01 while unit counts from 0, so unit 0 looks up "FX Manager
        // 01".
        std::snprintf(manager, sizeof manager, "FX Manager %02d", unit + 1);
        Post(gRegistryRouter->LookupHandle(manager), M_ALL_SET_CURRENT_STORE, record.data(), int(record.size()));
        Pump();
    }

    cIOTestConfiguration mConfiguration;
    std::unique_ptr<cUINameColourManager> mNames;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cFXRack> mRack;
    std::unique_ptr<cIOFXRackUnits> mUnits;
    sIOPatchModel mModel;
    QList<cIORow*> mRows;
};

TEST_F(IOFXRack, AnEffectRecalledOnTheFirstManagerReachesItsRows)
{
    mRows = cPatchingMatrixRegion::GetChannelsForTab(mModel, ePatchGroupingRackFX, ePatchingMatrixOutputs,
                                                     cSocket::LOC_TARVEX_LOCAL);
    // Each unit gives two neighbouring rows, so rows 0 and 1 belong to unit 0 and row 2 is the
    // first of unit 1.
    ASSERT_EQ(2 * cFXRack::cNumberOfUnits, mRows.size());
    auto* first = qobject_cast<cFXUnitIORow*>(mRows[0]);
    auto* second = qobject_cast<cFXUnitIORow*>(mRows[1]);
    auto* other = qobject_cast<cFXUnitIORow*>(mRows[2]);
    ASSERT_TRUE(first && second && other);
    // The rows stand for the rack's own units.
    EXPECT_EQ(static_cast<QObject*>(mRack->GetFXUnit(0)), first->raw());
    EXPECT_EQ(static_cast<QObject*>(mRack->GetFXUnit(1)), other->raw());
    const QString before = first->UnitName();
    const QString otherBefore = other->UnitName();

    // The spies must exist before the recall, or a signal sent during it would go uncounted.
    QSignalSpy told(first, &cFXUnitIORow::UnitNameChanged);
    QSignalSpy otherTold(other, &cFXUnitIORow::UnitNameChanged);
    RecallEngine(0, IFX_CLASSIC_REVERB_PROG, "Big Hall");
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return told.count() > 0;
    }));
    // The expected text is the unit number from 1 and "TQR", not the "Big Hall" written into the
    // record's name field.
    EXPECT_EQ(QStringLiteral("1: TQR"), first->UnitName());
    EXPECT_EQ(QStringLiteral("1: TQR"), second->UnitName());
    ASSERT_EQ(1, told.count());
    EXPECT_EQ(QStringLiteral("1: TQR"), told[0][0].toString());
    EXPECT_NE(before, first->UnitName());
    // Unit 2's rows are not told.
    EXPECT_EQ(0, otherTold.count());
    EXPECT_EQ(otherBefore, other->UnitName());
}

TEST_F(IOFXRack, UnitsOutsideTheRackAreNone)
{
    // The two values lie just outside the valid range of 0 to cNumberOfUnits - 1.
    for (int unit : {-1, int(cFXRack::cNumberOfUnits)})
    {
        EXPECT_EQ(nullptr, mUnits->Unit(unit));
        EXPECT_EQ(QString(), mUnits->EffectName(unit));
        QObject context;
        // A connection that was not made converts to false.
        EXPECT_FALSE(mUnits->ConnectEffectChanged(unit, &context, [] {}));
    }
}
} // namespace IOFXRackTest
