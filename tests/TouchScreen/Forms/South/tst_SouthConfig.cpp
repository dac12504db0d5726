/*
 * Checks how South view lists are stored, edited and exchanged. The record tests turn bytes into
 * view objects and back through the client's static read and write functions, while the change
 * list tests compact and copy single edits. The model tests edit rows and compare the recorded
 * changes as text; changes pile up until AcknowledgeChanges, so the tests call it between steps.
 * The client tests link clients to a real manager on a temporary data root and pump messages
 * before looking at the result.
 */
#include "TouchScreen/Forms/South/cSouthConfigBase.h"
#include "TouchScreen/Forms/South/cSouthConfigChange.h"
#include "TouchScreen/Forms/South/cSouthConfigClient.h"
#include "TouchScreen/Forms/South/cSouthConfigModel.h"

#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"

#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cQMLControlBackends.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "Surface/Core/ShowManagement/cSouthConfigManager.h"

#include <QDir>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace SouthConfigTests
{
using tBytes = std::vector<UBYTE>;

cKVNetMessage MessageOf(const tBytes& bytes)
{
    cKVNetMessage message(UWORD(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
        message.SetDataBufferUBYTE(int(i), bytes[i]);
    return message;
}

tBytes BytesOf(const cKVNetMessage& message)
{
    return tBytes(message.Data(), message.Data() + message.mLength);
}

// The views read here have no other owner: Read gathers them in mOwned, and the pointers it
// returns hold until TearDown, which deletes them while the router is still up.
class SouthRecords : public cRouterFixture
{
protected:
    void TearDown() override
    {
        qDeleteAll(mOwned);
        cRouterFixture::TearDown();
    }
    QList<cSouthConfigBase*> Read(const tBytes& bytes)
    {
        const QList<cSouthConfigBase*> views = cSouthConfigClient::ReadViewList(nullptr, MessageOf(bytes), nullptr);
        mOwned += views;
        return views;
    }
    tBytes Written(const QList<cSouthConfigBase*>& views)
    {
        cKVNetMessage message;
        cSouthConfigClient::WriteViewList(views, message);
        return BytesOf(message);
    }
    QList<cSouthConfigBase*> mOwned;
};

TEST_F(SouthRecords, ViewListsRoundTripTheirGoldenBytes)
{
    // After the leading byte each view is a type byte with its settings. Types 0 and 1 take one
    // settings byte, type 2 none, and type 3, the meter view, takes bank, input point and mix
    // point. The last list has no views and is written back as the leading byte alone.
    const std::vector<tBytes> lists = {
        {0x01, 0x00, 0x00, 0x01, 0x00, 0x02},
        {0x01, 0x03, 0x00, 0x05, 0x0F, 0x03, 0x02, 0x05, 0x0F},
        {0x01, 0x02},
        {0x01},
    };
    for (const tBytes& bytes : lists)
        EXPECT_EQ(Written(Read(bytes)), bytes);

    // The second view is 03 02 05 0F: bank 2 is Mixes, 5 is the input point Post Delay and 15 the
    // mix point Post Fader.
    const QList<cSouthConfigBase*> settings = Read(lists[1]);
    ASSERT_EQ(settings.size(), 2);
    auto* mixes = qobject_cast<cSouthMeterConfig*>(settings[1]);
    ASSERT_NE(mixes, nullptr);
    EXPECT_EQ(mixes->Bank(), eSouthMeterBankMixes);
    EXPECT_EQ(mixes->BankName(), QStringLiteral("Mixes"));
    EXPECT_EQ(mixes->InputMeterPoint(), eMeterInputPostDelay);
    EXPECT_EQ(mixes->MixMeterPoint(), eMeterMixPostFader);
    EXPECT_TRUE(Read({}).isEmpty());
}

TEST_F(SouthRecords, AnUnknownTypeEndsTheRead_AndTheViewsBeforeItStay)
{
    cTraceCapture trace;
    // 02 is a values-only view; 09 is no known type, and with it the length of its settings is
    // unknown too, so reading cannot go on to the valid 02 at the end.
    const QList<cSouthConfigBase*> views = Read({0x01, 0x02, 0x09, 0x01, 0x02});
    ASSERT_EQ(views.size(), 1);
    EXPECT_EQ(views[0]->type(), eSouthViewValuesOnly);
    EXPECT_TRUE(trace.Contains("Unhandled south view type"));

    // A meter view cut short is not read either.
    EXPECT_EQ(Read({0x01, 0x02, 0x03, 0x01}).size(), 1);
}

TEST_F(SouthRecords, AtMostSixteenViewsAreRead)
{
    tBytes bytes{0x01};
    bytes.insert(bytes.end(), 20, 0x02);
    cTraceCapture trace;
    EXPECT_EQ(Read(bytes).size(), cSouthConfigClient::cMaxViews);
    EXPECT_TRUE(trace.Contains("left unread"));
}

TEST_F(SouthRecords, DirtyFlag_SetDirtyOnlyOnChange_ConfigChangedSlotAlways)
{
    cValuesOnlyConfig view;
    QSignalSpy changed(&view, &cSouthConfigBase::ConfigChanged);
    // A record starts out dirty, so setting it dirty again is no change and stays silent, while
    // ConfigChangedSlot reports even then, with the present dirty state as the signal's argument.
    EXPECT_TRUE(view.IsDirty());
    view.SetDirty(true);
    EXPECT_EQ(changed.count(), 0);
    view.ConfigChangedSlot();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.at(0).at(0).toBool());
    view.SetDirty(false);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_FALSE(changed.at(1).at(0).toBool());
    EXPECT_FALSE(view.property("Dirty").toBool());

    cUnifiedGraphsConfig graphs;
    graphs.SetDirty(false);
    QSignalSpy graphChanged(&graphs, &cSouthConfigBase::ConfigChanged);
    // The flag is off by default, so this sets nothing new and the record stays unmarked. Turning
    // it on changes both the value and the dirty state but reports once.
    graphs.setShowValuesOnChannelSelect(false);
    EXPECT_EQ(graphChanged.count(), 0);
    EXPECT_FALSE(graphs.IsDirty());
    graphs.setShowValuesOnChannelSelect(true);
    EXPECT_EQ(graphChanged.count(), 1);
    EXPECT_TRUE(graphs.IsDirty());
    EXPECT_EQ(graphs.property("Type").toInt(), int(cSouthConfigBase::SouthUnifiedGraph));
}

TEST_F(SouthRecords, MeterBanksTellWhatTheyContain)
{
    struct sCase
    {
        UBYTE mBank;
        bool mInputs;
        bool mMixes;
    };
    // The order counts: ContainsInputs turns over from each case to the next, so every setBank is
    // due one ContainsInputsChanged. Bank 1, FX, holds neither kind and bank 3, User 1, holds
    // both.
    const sCase cases[] = {{1, false, false}, {3, true, true}, {2, false, true}, {0, true, false}};
    cSouthMeterConfig meter(nullptr, eSouthMeterBankUser4, nullptr);
    for (const sCase& c : cases)
    {
        QSignalSpy bank(&meter, &cSouthMeterConfig::BankChanged);
        QSignalSpy inputs(&meter, &cSouthMeterConfig::ContainsInputsChanged);
        meter.setBank(c.mBank);
        EXPECT_EQ(meter.ContainsInputs(), c.mInputs) << int(c.mBank);
        EXPECT_EQ(meter.ContainsMixes(), c.mMixes) << int(c.mBank);
        EXPECT_EQ(meter.property("ContainsInputs").toBool(), c.mInputs) << "as QML reads it";
        EXPECT_EQ(bank.count(), 1);
        EXPECT_EQ(inputs.count(), 1);
    }
    QSignalSpy changed(&meter, &cSouthConfigBase::ConfigChanged);
    meter.SetDirty(false);
    changed.clear();
    meter.setInputMeterPoint(eMeterInputPostDelay);
    EXPECT_EQ(changed.count(), 0);
    // The selector's list is the source of a change.
    meter.GetInputPointList()->setValue(eMeterInputPostPreamp);
    EXPECT_EQ(meter.InputMeterPoint(), eMeterInputPostPreamp);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(cSouthMeterConfig::BankNameFromBank(eSouthMeterBank(7)), QString());
}

// Every bank's name, as the record names it and its bank list offers it,
// and every entry of the two meter point lists, its text and its value, in
// list order; a new meter record starts on Inputs, Post Delay, Post Fader.
TEST_F(SouthRecords, EveryBankAndMeterPointEntryHasItsNameAndValue)
{
    const QStringList banks = {"Inputs", "FX", "Mixes", "User 1", "User 2", "User 3", "User 4"};
    for (int bank = 0; bank < banks.size(); ++bank)
        EXPECT_EQ(cSouthMeterConfig::BankNameFromBank(eSouthMeterBank(bank)), banks[bank]) << bank;
    cSouthMeterConfig meter(nullptr);
    EXPECT_EQ(meter.GetBankList()->descriptions(), banks);
    EXPECT_EQ(meter.Bank(), eSouthMeterBank(0));
    EXPECT_EQ(int(meter.InputMeterPoint()), 5);
    EXPECT_EQ(int(meter.MixMeterPoint()), 15);
    struct sList
    {
        cQMLListBoxBackend* mList;
        std::vector<std::pair<int, const char*>> mEntries;
    };
    // Each pair is value and text, in row order. Row and value are not the same thing: in the mix
    // list row 1, Post Insert Return, has the value 16, while row 2 has 12.
    const sList lists[] = {
        {meter.GetInputPointList(),
         {{2, "Post Preamp"}, {3, "Post Gate/PEQ"}, {4, "Post Compressor"}, {5, "Post Delay"}}},
        {meter.GetMixPointList(),
         {{10, "Post Preamp"},
          {16, "Post Insert Return"},
          {12, "Post PEQ"},
          {13, "Post GEQ"},
          {14, "Post Compressor"},
          {15, "Post Fader"}}},
    };
    for (const sList& list : lists)
    {
        QStringList texts;
        for (const auto& entry : list.mEntries)
            texts << QString::fromUtf8(entry.second);
        EXPECT_EQ(list.mList->descriptions(), texts);
        for (int index = 0; index < int(list.mEntries.size()); ++index)
        {
            list.mList->setCurrentIndex(index);
            EXPECT_EQ(list.mList->value(), list.mEntries[size_t(index)].first) << texts[index].toStdString();
            EXPECT_EQ(list.mList->currentDescription(), texts[index]);
        }
    }
}

TEST_F(SouthRecords, MeterRecordsNumberTheirListsInTurn_SkippingNumbersInUse)
{
    cSouthMeterConfig first(nullptr);
    auto second = std::make_unique<cSouthMeterConfig>(nullptr);
    EXPECT_EQ(UBYTE(second->GetUId()), UBYTE(first.GetUId() + 1));
    // The number goes into the list's net object name, so two living records with the same number
    // would have lists of the same name.
    EXPECT_EQ(second->GetBankList()->GetDriver()->netObjectName(),
              QStringLiteral("South Meter Config Bank List %1").arg(second->GetUId()));
    second.reset();
    // Round the counter back onto the first record's number, which is still alive.
    for (int i = 0; i < 254; ++i)
        cSouthMeterConfig passing(nullptr);
    // If first has 10, second had 11 and the 254 passing records took 12 up to 255 and then 0 to
    // 9, each freeing its number again. The next would be 10, which is in use, so this record gets
    // 11.
    cSouthMeterConfig wrapped(nullptr);
    EXPECT_NE(wrapped.GetUId(), first.GetUId());
    EXPECT_EQ(wrapped.GetUId(), UBYTE(first.GetUId() + 1));
}

TEST_F(SouthRecords, ARecordOnDataOfAnotherTypeIsTraced)
{
    cTraceCapture trace;
    cSeparateGraphsConfig wrong(std::make_unique<cUnifiedGraphsConfigData>(), nullptr);
    EXPECT_TRUE(trace.Contains("Unexpected data type"));
}

// ---- change list

using eTask = cSouthConfigChange::eTask;
// One change in short form. mSecondRow is the target row of a Move and stays -1 otherwise; mFlag
// marks the entry's configuration, so a test can tell whose data survived.
struct sEntry
{
    eTask mTask;
    int mRow;
    int mSecondRow = -1;
    bool mFlag = false;
};

QList<cSouthConfigChange> Entries(const std::vector<sEntry>& entries)
{
    QList<cSouthConfigChange> list;
    for (const sEntry& entry : entries)
    {
        cSeparateGraphsConfigData data;
        data.SetShowValuesOnChannelSelect(entry.mFlag);
        // data dies with each round of the loop, which works because the change keeps its own
        // copy.
        list.append(cSouthConfigChange(entry.mTask, &data, entry.mRow, entry.mSecondRow));
    }
    return list;
}

bool FlagOf(const cSouthConfigChange& change)
{
    const auto* data = dynamic_cast<const cGraphsConfigData*>(change.GetData());
    return data && data->GetShowValuesOnChannelSelect();
}

TEST(SouthChangeList, CompactionGivesTheShortestEquivalentList)
{
    using C = cSouthConfigChange;
    struct sCase
    {
        std::vector<sEntry> mIn;
        QString mOut;
        // The survivor carries the last entry's configuration (its flag set).
        bool mLastKept = false;
    };
    // Neighbouring entries merge when the second acts on the row where the first left the view.
    // Move 0 to 2 and then 2 to 1 is one Move from 0 to 1; Move 1 to 3 and then Remove 3 is Remove
    // 1, the row the view had at the start. Remove 2 followed by Add 2 stays as two entries,
    // because the added view is a new one.
    const std::vector<sCase> cases = {
        {{{C::Add, 2}, {C::Change, 2, -1, true}}, "Add @ 2", true},
        {{{C::Add, 1}, {C::Remove, 1}, {C::Change, 0}}, "Change 0"},
        {{{C::Change, 0}, {C::Add, 1}, {C::Remove, 1}}, "Change 0, Add @ 1, Remove 1"},
        {{{C::Change, 3}, {C::Change, 3}, {C::Change, 3}, {C::Change, 3, -1, true}}, "Change 3", true},
        {{{C::Change, 3}, {C::Change, 3}, {C::Change, 3, -1, true}}, "Change 3", true},
        {{{C::Move, 0, 2}, {C::Move, 2, 1}}, "Move from 0 to 1"},
        {{{C::Move, 1, 3}, {C::Remove, 3}}, "Remove 1"},
        {{{C::Add, 0}, {C::Move, 0, 2}}, "Add @ 2"},
        {{{C::Remove, 2}, {C::Add, 2}}, "Remove 2, Add @ 2"},
        {{{C::Change, 1}, {C::Move, 1, 0}}, "Change 1, Move from 1 to 0"},
        {{{C::Move, 1, 2}, {C::Move, 2, 1}}, "Move from 1 to 1"},
        {{}, ""},
        {{{C::Remove, 4}}, "Remove 4"},
    };
    for (const sCase& c : cases)
    {
        const QList<cSouthConfigChange> compacted = C::Compact(Entries(c.mIn));
        EXPECT_EQ(C::DescribeResult(compacted), c.mOut);
        if (c.mLastKept)
            EXPECT_TRUE(FlagOf(compacted.first())) << qPrintable(c.mOut);
    }
    EXPECT_EQ(C(C::eTask(9), nullptr, 0).Describe(), QStringLiteral("Unknown task"));
}

TEST(SouthChangeList, EntriesOwnCopiesOfTheirData)
{
    cSouthMeterConfigData data(eSouthMeterBankFX);
    cSouthConfigChange change(cSouthConfigChange::Change, &data, 0);
    data.SetBank(eSouthMeterBankUser2);
    cSouthConfigChange copy = change;
    // Overwriting change lets go of its data, so copy can pass only if it has data of its own.
    change = cSouthConfigChange(cSouthConfigChange::Add, nullptr, 1);
    const auto* held = dynamic_cast<const cSouthMeterConfigData*>(copy.GetData());
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetBank(), eSouthMeterBankFX);
}

// ---- model

class SouthModel : public cRouterFixture
{
protected:
    void TearDown() override
    {
        // mModel is a member and would outlive the router taken down below, so its rows go here.
        mModel.clear();
        // Rows taken out go later; their list objects before the router.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cRouterFixture::TearDown();
    }
    QString Changes() const { return cSouthConfigChange::DescribeResult(mModel.GetChanges()); }
    void Fill(int rows)
    {
        for (int i = 0; i < rows; ++i)
            mModel.insertView(i, eSouthViewValuesOnly);
        mModel.AcknowledgeChanges();
    }
    cSouthConfigModel mModel{nullptr};
};

TEST_F(SouthModel, MovesRecordTheirFinalIndex_NoOpMovesRecordNothing)
{
    Fill(4);
    const QList<cSouthConfigBase*> before = mModel.toList();
    QSignalSpy reports(&mModel, &cSouthConfigModel::ConfigModelChanged);
    // The target is the gap before a row, counted while the view is still in place. Row 2 already
    // lies before row 3, so moving it to 2 or 3 leaves it where it is.
    mModel.moveView(2, 3);
    mModel.moveView(2, 2);
    EXPECT_EQ(reports.count(), 0);
    EXPECT_EQ(Changes(), QString());

    // Gap 3 lies between rows 2 and 3; with row 0 taken out the view lands at index 2, and that is
    // what is recorded. Moving up needs no such shift, so 3 to 0 is recorded as it is.
    mModel.moveView(0, 3);
    EXPECT_EQ(Changes(), QStringLiteral("Move from 0 to 2"));
    EXPECT_EQ(mModel.toList(), (QList<cSouthConfigBase*>{before[1], before[2], before[0], before[3]}));
    mModel.AcknowledgeChanges();
    mModel.moveView(3, 0);
    EXPECT_EQ(Changes(), QStringLiteral("Move from 3 to 0"));
    EXPECT_EQ(reports.count(), 2);
    EXPECT_FALSE(reports.at(0).at(0).toBool());
}

TEST_F(SouthModel, OutOfRangeRowsAreClampedOrRefused)
{
    Fill(3);
    mModel.moveView(9, 0);
    EXPECT_EQ(Changes(), QStringLiteral("Move from 2 to 0"));
    mModel.AcknowledgeChanges();
    mModel.removeView(0);
    // Two rows are left, so 7 is cut to 2, the end of the list.
    mModel.insertView(7, eSouthViewUnifiedGraphs);
    EXPECT_EQ(Changes(), QStringLiteral("Remove 0, Add @ 2"));
    EXPECT_EQ(mModel.at(2)->type(), eSouthViewUnifiedGraphs);
    mModel.AcknowledgeChanges();

    cTraceCapture trace;
    QSignalSpy reports(&mModel, &cSouthConfigModel::ConfigModelChanged);
    mModel.removeView(-1);
    mModel.removeView(mModel.count());
    mModel.insertView(0, 7);
    // A refused call still reports, unlike a move that changes nothing, though it records no
    // change and leaves the rows as they are.
    EXPECT_EQ(reports.count(), 3);
    EXPECT_EQ(Changes(), QString());
    EXPECT_EQ(mModel.count(), 3);
    EXPECT_EQ(trace.CountPrinted("Row out of range"), 2);
    EXPECT_TRUE(trace.Contains("Not a valid south view type"));
}

TEST_F(SouthModel, SettingChangesRecordTheLatestConfiguration_AppendRecordsAddsSilently)
{
    QSignalSpy reports(&mModel, &cSouthConfigModel::ConfigModelChanged);
    mModel.AppendViews(
        {new cValuesOnlyConfig(&mModel), new cSeparateGraphsConfig(&mModel), new cSouthMeterConfig(nullptr, &mModel)});
    EXPECT_EQ(reports.count(), 0);
    EXPECT_EQ(Changes(), QStringLiteral("Add @ 0, Add @ 1, Add @ 2"));
    mModel.AcknowledgeChanges();

    auto* graphs = qobject_cast<cSeparateGraphsConfig*>(mModel.at(1));
    graphs->setShowValuesOnChannelSelect(true);
    graphs->setShowValuesOnChannelSelect(false);
    // Each entry has a copy of the configuration at that moment: the first keeps the flag on
    // though the view has it off again.
    ASSERT_EQ(mModel.GetChanges().size(), 2);
    EXPECT_EQ(Changes(), QStringLiteral("Change 1, Change 1"));
    EXPECT_FALSE(FlagOf(mModel.GetChanges().at(1)));
    EXPECT_TRUE(FlagOf(mModel.GetChanges().at(0)));

    // A row taken out no longer reports.
    mModel.removeView(1);
    // Drops the Remove entry, so an empty list below means that graphs added nothing. The removed
    // view is deleted later, by a deferred delete, which keeps graphs usable here.
    mModel.AcknowledgeChanges();
    graphs->setShowValuesOnChannelSelect(true);
    EXPECT_TRUE(mModel.GetChanges().isEmpty());
}

// ---- client against the surface's manager

class SouthClient : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
        QDir().mkpath(cFileLocations::SouthConfigDirectory());
        mManager = std::make_unique<cSouthConfigManager>(cSouthConfigManager::cSettingsObjectName,
                                                         cSouthConfigManager::eSouthSettingsScreen);
    }
    void TearDown() override
    {
        mClients.clear();
        mManager.reset();
        cRouterFixture::TearDown();
    }
    cSouthConfigClient& MakeClient(const char* name, eTouchScreenType type = TOUCH_SCREEN_TYPE_SETTINGS)
    {
        mClients.push_back(std::make_unique<cSouthConfigClient>(name, type, ""));
        // Link and the Pump after it run the first exchange with the manager, so the caller finds
        // the stored list in GetConfigMessage. The returned reference holds while mClients grows,
        // as the clients sit behind unique_ptr.
        mClients.back()->Link();
        Pump();
        return *mClients.back();
    }

    cTemporaryDataRoot mRoot;
    std::unique_ptr<cSouthConfigManager> mManager;
    std::vector<std::unique_ptr<cSouthConfigClient>> mClients;
};

TEST_F(SouthClient, SyncDeliversTheStoredList_ASentListReachesTheOtherClientsOnly)
{
    cSouthConfigClient& first = MakeClient("South Config Client Se");
    QSignalSpy firstNew(&first, &cSouthConfigClient::NewConfigMessage);
    // No list has been sent yet, so this is what the settings manager starts with: two meter
    // views, Inputs and Mixes, each with the points 5 and 15.
    EXPECT_EQ(BytesOf(first.GetConfigMessage()), (tBytes{0x01, 0x03, 0x00, 0x05, 0x0F, 0x03, 0x02, 0x05, 0x0F}));
    cSouthConfigClient& second = MakeClient("South Config Client Un2", TOUCH_SCREEN_TYPE_SETTINGS);
    QSignalSpy secondNew(&second, &cSouthConfigClient::NewConfigMessage);

    cValuesOnlyConfig values;
    first.SendConfigMessage({&values});
    Pump();
    EXPECT_EQ(mManager->GetViews().size(), 1u);
    EXPECT_EQ(secondNew.count(), 1);
    EXPECT_EQ(BytesOf(second.GetConfigMessage()), (tBytes{0x01, 0x02}));
    EXPECT_EQ(firstNew.count(), 0) << "no echo to the sender";
    EXPECT_EQ(first.ManagerPath(), std::string(cSouthConfigManager::cSettingsObjectName));
    // The prefix goes in front unchanged, so it brings its own slash. A unified screen belongs to
    // the processing manager, and an external one has none, which gives an empty path.
    EXPECT_EQ(cSouthConfigClient("x", TOUCH_SCREEN_TYPE_UNIFIED, "host/").ManagerPath(),
              std::string("host/") + cSouthConfigManager::cProcessingObjectName);
    EXPECT_EQ(cSouthConfigClient("y", TOUCH_SCREEN_TYPE_EXTERNAL, "").ManagerPath(), std::string());
}

TEST_F(SouthClient, AListFromAnyoneButTheLinkedManagerIsRefused)
{
    cSouthConfigClient& client = MakeClient("South Config Client Se");
    const tBytes stored = BytesOf(client.GetConfigMessage());
    cProbeObject stranger("Stranger", 1);
    QSignalSpy received(&client, &cSouthConfigClient::NewConfigMessage);
    cTraceCapture trace;
    // A well-formed list of one values-only view, so that the sender alone can be the reason for
    // refusing it.
    const tBytes payload{0x01, 0x02};
    Post(client.GetHandle(), PARAMETER_BASE, payload.data(), int(payload.size()), stranger.GetHandle());
    Pump();
    EXPECT_EQ(received.count(), 0);
    EXPECT_EQ(BytesOf(client.GetConfigMessage()), stored);
    EXPECT_TRUE(trace.Contains("not the linked manager"));

    // From another connection it is that unit's fault, not this program's.
    const int errors = trace.CountPrinted("ERROR");
    Post(client.GetHandle(), PARAMETER_BASE, payload.data(), int(payload.size()), stranger.GetHandle(),
         cOtherConnection);
    Pump();
    EXPECT_EQ(received.count(), 0);
    EXPECT_EQ(BytesOf(client.GetConfigMessage()), stored);
    EXPECT_TRUE(trace.Logged("view list from connection 7 refused", EventLogger::eEvent)) << trace.Printed();
    EXPECT_EQ(trace.CountPrinted("ERROR"), errors) << trace.Printed();

    // Another method goes to the framework and leaves the list alone.
    Post(client.GetHandle(), PARAMETER_BASE + 7, payload.data(), int(payload.size()), stranger.GetHandle());
    Pump();
    EXPECT_EQ(BytesOf(client.GetConfigMessage()), stored);
}
}
