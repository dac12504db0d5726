/*
 * Checks how cOfflineSystemManager turns stored settings into model codes, list indexes and card
 * identifiers, and a chosen setup back into settings, signals, restart requests and expander
 * loads. The fixture empties the sandboxed QSettings before each test; a test then writes keys and
 * reads them through a manager, or calls a setter and reads the keys. A trace capture, where one
 * is held, shows whether the manager reported a value or call it did not accept. Codes, list
 * indexes and port numbers must be kept apart: Tarvex type 3, for example, is index 2 of its list.
 */
#include "ZEMEditor/OfflineSystem/cOfflineSystemManager.h"

#include "OfflineSystemTestSupport.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "TestSupport/cTraceCapture.h"

#include <QSettings>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

// The five-entry results of these helpers run over both units: the first three entries are the
// Tarvex's option-card ports, the last two the surface's.
class OfflineSystemManagerTest : public cOfflineSystemFixture
{
protected:
    // Opens a new QSettings per call, so it finds the sandbox through the application names and
    // default format the fixture set. A missing key gives an empty list, which differs from a list
    // of "0" entries.
    static QStringList Stored(const char* key) { return QSettings().value(QLatin1String(key)).toStringList(); }
    // Positions in ioPortCardTypes(), one per port. currentOptionCardIndex() counts ports from 1,
    // so port 1 lands in element 0; a port with no listed card gives -1.
    static std::vector<int> Indexes(const cOfflineSystemManager& manager)
    {
        std::vector<int> indexes;
        for (int port = 1; port <= 5; ++port)
            indexes.push_back(manager.currentOptionCardIndex(port));
        return indexes;
    }
    // The same five ports as identifiers instead of positions. Widening UBYTE to int lets the
    // results compare with plain int vectors and print as numbers when a comparison fails.
    static std::vector<int> Idents(const cOfflineSystemManager& manager)
    {
        std::vector<int> idents;
        for (UBYTE ident : manager.GetIOPortCardIdents())
            idents.push_back(ident);
        return idents;
    }
};

TEST_F(OfflineSystemManagerTest, FreshSettings_ReadAsTheDefaults)
{
    // The capture starts before the manager is built, so a report made while constructing it would
    // count too.
    cTraceCapture trace;
    cOfflineSystemManager manager;
    EXPECT_EQ(manager.GetTarvexTypeCode(), 3);
    EXPECT_EQ(manager.currentTarvexType(), 2); // "Korrab"
    EXPECT_EQ(manager.GetSurfaceTypeCode(), 8);
    EXPECT_EQ(manager.currentSurfaceType(), 0); // "Troskel"
    // An unset port is not the same as the "None" card: it gives index -1 and identifier 0, while
    // "None" is index 0 with identifier 63.
    EXPECT_EQ(Indexes(manager), std::vector<int>(5, -1));
    EXPECT_EQ(Idents(manager), std::vector<int>(5, 0));
    for (int port = 0; port < 3; ++port)
    {
        EXPECT_FALSE(manager.currentFerrunConnected(port));
        // Expander slots differ from option-card ports here: their list has an entry with
        // identifier 0, "Empty" at index 0, so an unset slot reads as a valid choice and not as
        // -1.
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(manager.currentFerrunCardIndex(port, slot), 0) << port << "/" << slot;
    }
    EXPECT_TRUE(manager.showInitialSetup());
    EXPECT_FALSE(trace.Contains("ERROR"));

    EXPECT_EQ(manager.tarvexTypes()->count(), 6);
    EXPECT_EQ(manager.surfaceTypes()->count(), 6);
    EXPECT_EQ(manager.ioPortCardTypes()->count(), 16);
    EXPECT_EQ(manager.ferrunCardTypes()->count(), 5);
    EXPECT_EQ(manager.ioPortCardTypes()->get(15)->property("name").toString(), "Quorl");
    EXPECT_EQ(manager.ioPortCardTypes()->get(15)->property("ident").toInt(), 26);
    EXPECT_EQ(manager.surfaceTypes()->get(5)->property("type").toInt(), 13);
}

// The order matters as much as the content, because the manager answers with positions in these
// lists. Moving an entry changes the index that a stored code reads back as, and with it the
// numbers expected by the other tests.
TEST_F(OfflineSystemManagerTest, Lists_HoldEveryEntryInItsOrder)
{
    cOfflineSystemManager manager;
    struct sEntry
    {
        const char* mName;
        int mCode;
    };
    const auto expectList = [](QQmlObjectListModelBase* list, const char* codeProperty,
                               const std::vector<sEntry>& entries) {
        // A fatal failure inside the lambda leaves only the lambda, so the entries are not read
        // past a wrong count, yet the remaining lists are still checked.
        ASSERT_EQ(list->count(), int(entries.size())) << codeProperty;
        for (int i = 0; i < int(entries.size()); ++i)
        {
            EXPECT_EQ(list->get(i)->property("name").toString(), QString::fromLatin1(entries[i].mName)) << i;
            EXPECT_EQ(list->get(i)->property(codeProperty).toInt(), entries[i].mCode) << entries[i].mName;
        }
    };
    expectList(manager.tarvexTypes(), "type",
               {{"Gristo", 1}, {"Fenvel", 2}, {"Korrab", 3}, {"Zolbin", 4}, {"Yvrak", 5}, {"Wexlor", 6}});
    expectList(manager.surfaceTypes(), "type",
               {{"Troskel", 8}, {"Quildan", 9}, {"Vexmor", 10}, {"Ulmix", 11}, {"Zandrel", 12}, {"Brevix", 13}});
    expectList(manager.ioPortCardTypes(), "ident",
               {{"None", 63},
                {"VOQ", 3},
                {"MADI", 4},
                {"Ethersound", 2},
                {"Ethersound V1", 8},
                {"Dante", 11},
                {"Waves 2", 14},
                {"Waves", 15},
                {"gigaVOQ", 17},
                {"Waves 3", 18},
                {"fibreVOQ", 25},
                {"AES XLR 0 In 5 Out", 28},
                {"AES XLR 1 In 4 Out", 29},
                {"AES XLR 2 In 3 Out", 30},
                {"AES XLR 3 In 2 Out", 31},
                {"Quorl", 26}});
    expectList(manager.ferrunCardTypes(), "ident",
               {{"Empty", 0}, {"Digital In", 3}, {"Digital Out", 4}, {"Analogue In", 1}, {"Analogue Out", 2}});
}

// Settings and the host's restart count carry over from row to row, since the fixture is set up
// once for the whole loop. Each call must therefore overwrite both card lists completely.
TEST_F(OfflineSystemManagerTest, SetOfflineSetup_StoresHexIdents_ForcingNoneIntoMissingPorts_AndRestarts)
{
    struct sCase
    {
        int mTarvex;
        int mSurface;
        QList<UBYTE> mIdents;
        QStringList mTarvexCards;
        QStringList mSurfaceCards;
        std::vector<int> mReadBack;
    };
    // Each row gives five identifiers, split three to the Tarvex and two to the surface and stored
    // as hex text. In the first row type 5 has one port, so ports 2 and 3 become 63, "3f",
    // whatever was passed, while surface 8 keeps 17 as "11" and 26 as "1a". In the second, surface
    // 12 has one port, so the 25 for port 5 is replaced by "3f".
    const std::vector<sCase> cases = {
        {5, 8, {3, 4, 4, 17, 26}, {"3", "3f", "3f"}, {"11", "1a"}, {3, 63, 63, 17, 26}},
        {3, 12, {26, 17, 3, 4, 25}, {"1a", "11", "3"}, {"4", "3f"}, {26, 17, 3, 4, 63}},
        {6, 13, {63, 28, 29, 30, 31}, {"3f", "3f", "3f"}, {"1e", "3f"}, {63, 63, 63, 30, 63}},
        // Unknown types force nothing; identifiers in no list read back as 0.
        {7, 14, {0, 1, 2, 3, 4}, {"0", "1", "2"}, {"3", "4"}, {0, 0, 2, 3, 4}},
    };
    int restarts = 0;
    for (const sCase& c : cases)
    {
        cOfflineSystemManager manager;
        // The Tarvex type differs in each row from the one stored before it (3 by default, then 5,
        // 3 and 6), so the single signal expected below always belongs to a real change.
        QSignalSpy tarvexChanged(&manager, &cOfflineSystemManager::currentTarvexTypeChanged);
        manager.setOfflineSetup(c.mTarvex, c.mSurface, c.mIdents);
        EXPECT_EQ(Stored("Setup/TarvexOptionCards"), c.mTarvexCards) << c.mTarvex;
        EXPECT_EQ(Stored("Setup/SurfaceOptionCards"), c.mSurfaceCards) << c.mSurface;
        EXPECT_EQ(QSettings().value("Setup/TarvexID").toInt(), c.mTarvex);
        EXPECT_EQ(QSettings().value("Setup/ConsoleID").toInt(), c.mSurface);
        EXPECT_EQ(manager.GetTarvexTypeCode(), c.mTarvex);
        EXPECT_EQ(tarvexChanged.count(), 1);
        EXPECT_EQ(mHost.mRestarts, ++restarts);

        // A second manager, built after the store, has to get the ports from the settings and not
        // from what the first one was given.
        cOfflineSystemManager reread;
        EXPECT_EQ(Idents(reread), c.mReadBack) << c.mTarvex << "/" << c.mSurface;
    }
}

// Tarvex types 4 to 6 have one option-card port and the others three;
// surface types 11 to 13 one and the others two.
TEST_F(OfflineSystemManagerTest, HasIOPort_OneOrAllPortsByModel)
{
    struct sCase
    {
        int mTarvex;
        int mSurface;
        bool mPorts[5];
    };
    // HasIOPort() takes model codes and a slot counted from 0: slots 0 to 2 are the Tarvex's, 3
    // and 4 the surface's. For {5, 13} both units have one port, which leaves slots 0 and 3. The
    // unknown pair {7, 14} keeps all five, which is why nothing is forced to "None" for it when a
    // setup is stored.
    const sCase cases[] = {
        {1, 8, {true, true, true, true, true}},   {3, 10, {true, true, true, true, true}},
        {4, 8, {true, false, false, true, true}}, {6, 9, {true, false, false, true, true}},
        {2, 11, {true, true, true, true, false}}, {5, 13, {true, false, false, true, false}},
        {7, 14, {true, true, true, true, true}},
    };
    for (const sCase& c : cases)
        for (int slot = 0; slot < 5; ++slot)
        {
            SCOPED_TRACE(testing::Message() << c.mTarvex << "/" << c.mSurface << " slot " << slot);
            EXPECT_EQ(cOfflineSystemManager::HasIOPort(c.mTarvex, c.mSurface, slot), c.mPorts[slot]);
        }
    // One past either end of the slot range is answered with false, even for models that have all
    // their ports.
    EXPECT_FALSE(cOfflineSystemManager::HasIOPort(3, 8, 5));
    EXPECT_FALSE(cOfflineSystemManager::HasIOPort(3, 8, -1));
}

TEST_F(OfflineSystemManagerTest, SetOfflineSetup_WithTooFewIdents_StoresTheRestUnset)
{
    cOfflineSystemManager manager;
    cTraceCapture trace;
    // Type 1 and surface 9 have all five ports but only two identifiers come in. 63 and 28 are
    // stored as "3f" and "1c", and the three missing ones as "0", which reads back as unset and
    // not as "None". The shortage is reported, but the setup is still stored and the restart still
    // requested.
    manager.setOfflineSetup(1, 9, {63, 28});
    EXPECT_TRUE(trace.Contains("ERROR"));
    EXPECT_EQ(Stored("Setup/TarvexOptionCards"), QStringList({"3f", "1c", "0"}));
    EXPECT_EQ(Stored("Setup/SurfaceOptionCards"), QStringList({"0", "0"}));
    EXPECT_EQ(mHost.mRestarts, 1);
}

TEST_F(OfflineSystemManagerTest, StoredTypeCodes_InNoListGiveMinusOne_ForeignOnesTheDefault)
{
    struct sCase
    {
        const char* mKey;
        QVariant mStored;
        int mCode;
        int mIndex;
        bool mTraced;
    };
    // A code can be kept without being in the list: 7 and 14 come back as they are, with index -1
    // and no report. A code outside the accepted range (8, 99 or -1, or 3 for the surface) or a
    // text that is no number gives the default model, 3 or 8, and a report.
    const std::vector<sCase> cases = {
        {"Setup/TarvexID", 7, 7, -1, false}, {"Setup/TarvexID", 6, 6, 5, false},
        {"Setup/TarvexID", 99, 3, 2, true},  {"Setup/TarvexID", "Korrab", 3, 2, true},
        {"Setup/TarvexID", 8, 3, 2, true},   {"Setup/ConsoleID", 14, 14, -1, false},
        {"Setup/ConsoleID", 3, 8, 0, true},  {"Setup/ConsoleID", -1, 8, 0, true},
    };
    for (const sCase& c : cases)
    {
        // Emptied for each row, so a code stored by an earlier row cannot decide the outcome of a
        // later one.
        UseEmptySandboxedSettings();
        QSettings().setValue(QLatin1String(c.mKey), c.mStored);
        QSettings().setValue("Setup/TarvexOptionCards", QStringList({"3", "4", "11"}));
        cTraceCapture trace;
        cOfflineSystemManager manager;
        const bool tarvex = QLatin1String(c.mKey) == QLatin1String("Setup/TarvexID");
        const std::string label = std::string(c.mKey) + " = " + c.mStored.toString().toStdString();
        EXPECT_EQ(tarvex ? manager.GetTarvexTypeCode() : manager.GetSurfaceTypeCode(), c.mCode) << label;
        EXPECT_EQ(tarvex ? manager.currentTarvexType() : manager.currentSurfaceType(), c.mIndex) << label;
        EXPECT_EQ(trace.Contains("ERROR"), c.mTraced) << label;
        // Nothing else stored is lost.
        EXPECT_EQ(QSettings().value(QLatin1String(c.mKey)).toString(), c.mStored.toString()) << label;
        // Hex "3", "4" and "11" are the identifiers 3, 4 and 17, at positions 1, 2 and 8. A type
        // code that is not accepted must not take the card list down with it.
        EXPECT_EQ(Indexes(manager), std::vector<int>({1, 2, 8, -1, -1})) << label;
    }
}

TEST_F(OfflineSystemManagerTest, ForeignOrShortCardLists_ReadAsUnsetPorts_WithoutMovingTheOtherUnitsPorts)
{
    QSettings settings;
    // Only "3" is usable: "zz" is no hex number and "1ff" is 511, too large for a UBYTE. The
    // fourth entry is one more than the Tarvex has ports and must not slide into port 4, which is
    // the surface's first.
    settings.setValue("Setup/TarvexOptionCards", QStringList({"3", "zz", "1ff", "4"}));
    // A single text instead of a list reads as a list of one: 26, index 15, for port 4, with port
    // 5 left unset.
    settings.setValue("Setup/SurfaceOptionCards", "1a");
    settings.setValue("Ferrun 1 Connected", "maybe");
    // 300 does not fit the identifier's range, so it is reported and reads as "Empty". The 9 below
    // it does fit, so it is kept without a report and only fails to be found in the list, giving
    // -1.
    settings.setValue("Ferrun 0/Slot 1 CardId", 300);
    settings.setValue("Ferrun 0/Slot 2 CardId", 9);
    settings.setValue("Ferrun 2 Connected", "true");
    settings.setValue("Ferrun 2/Slot 3 CardId", 2);
    settings.sync();

    cTraceCapture trace;
    cOfflineSystemManager manager;
    EXPECT_EQ(Indexes(manager), std::vector<int>({1, -1, -1, 15, -1}));
    EXPECT_FALSE(manager.currentFerrunConnected(1));
    EXPECT_EQ(manager.currentFerrunCardIndex(0, 1), 0);
    EXPECT_EQ(manager.currentFerrunCardIndex(0, 2), -1); // an identifier in no list
    EXPECT_TRUE(manager.currentFerrunConnected(2));
    EXPECT_EQ(manager.currentFerrunCardIndex(2, 3), 4);
    EXPECT_TRUE(trace.Contains("Setup/TarvexOptionCards"));
    EXPECT_TRUE(trace.Contains("Setup/SurfaceOptionCards"));
    EXPECT_TRUE(trace.Contains("Ferrun 1 Connected"));
    EXPECT_TRUE(trace.Contains("Ferrun 0/Slot 1 CardId"));
    EXPECT_FALSE(trace.Contains("Ferrun 0/Slot 2 CardId"));
    // Reading never repairs the settings: the value that was not understood is still stored.
    EXPECT_EQ(QSettings().value("Ferrun 1 Connected").toString(), "maybe");
}

TEST_F(OfflineSystemManagerTest, OutOfRangeQueries_AnswerNothingStored)
{
    cOfflineSystemManager manager;
    // Started after the manager is built, so the count at the end covers just the six queries, one
    // report each. Option-card ports run from 1 to 5, expander ports from 0 to 2 and their slots
    // from 0 to 3.
    cTraceCapture trace;
    EXPECT_EQ(manager.currentOptionCardIndex(0), -1);
    EXPECT_EQ(manager.currentOptionCardIndex(6), -1);
    EXPECT_FALSE(manager.currentFerrunConnected(-1));
    EXPECT_FALSE(manager.currentFerrunConnected(3));
    EXPECT_EQ(manager.currentFerrunCardIndex(3, 0), -1);
    EXPECT_EQ(manager.currentFerrunCardIndex(0, 4), -1);
    EXPECT_EQ(trace.CountPrinted("ERROR"), 6);
}

TEST_F(OfflineSystemManagerTest, SetFerrunSetup_StoresThePortAndLoadsItsExpanderAtOnce)
{
    // Connects both discovery objects and clears what the probes received on connecting, so that
    // Loads() finds only what the manager sends.
    StartDiscovery();
    cOfflineSystemManager manager;
    // The manager hands out the model by its base type; the typed one is needed to pass the cards
    // themselves to setFerrunSetup().
    auto* cards = static_cast<QQmlObjectListModel<cFerrunCard>*>(manager.ferrunCardTypes());

    manager.setFerrunSetup(2, true, cards->at(1), cards->at(4), nullptr, cards->at(3));
    // Expander ports 0 and 1 are the engine's devices 0 and 1, while port 2 is the surface's
    // device 0.
    EXPECT_EQ(Loads(), (std::vector<std::pair<bool, int>>{{true, 0}}));
    EXPECT_TRUE(QSettings().value("Ferrun 2 Connected").toBool());
    EXPECT_EQ(QSettings().value("Ferrun 2/Slot 0 CardId").toUInt(), 3u);
    EXPECT_EQ(QSettings().value("Ferrun 2/Slot 1 CardId").toUInt(), 2u);
    // A null card is stored as identifier 0, the same as choosing "Empty".
    EXPECT_EQ(QSettings().value("Ferrun 2/Slot 2 CardId").toUInt(), 0u);
    EXPECT_TRUE(manager.currentFerrunConnected(2));
    EXPECT_EQ(manager.currentFerrunCardIndex(2, 0), 1);
    EXPECT_EQ(manager.currentFerrunCardIndex(2, 1), 4);
    EXPECT_EQ(manager.currentFerrunCardIndex(2, 2), 0);
    EXPECT_EQ(manager.currentFerrunCardIndex(2, 3), 3);

    manager.setFerrunSetup(0, false, nullptr, nullptr, nullptr, nullptr);
    manager.setFerrunSetup(1, true, cards->at(2), cards->at(2), cards->at(2), cards->at(2));
    // Loads() does not clear the probes, so the load of port 2 is still among these, and it lists
    // the engine's before the surface's whatever order they were sent in. Port 0 gets its load
    // although it was set to not connected.
    EXPECT_EQ(Loads(), (std::vector<std::pair<bool, int>>{{false, 0}, {false, 1}, {true, 0}}));
    EXPECT_EQ(mHost.mRestarts, 0);

    cTraceCapture trace;
    manager.setFerrunSetup(3, true, cards->at(1), cards->at(1), cards->at(1), cards->at(1));
    EXPECT_TRUE(trace.Contains("ERROR"));
    EXPECT_FALSE(QSettings().contains("Ferrun 3 Connected"));
    // The refused port adds no load to the three already received.
    EXPECT_EQ(Loads().size(), 3u);
}

TEST_F(OfflineSystemManagerTest, SetBasicOfflineSetup_StoresOnlyTheModels_WithoutRestart)
{
    QSettings().setValue("Setup/TarvexOptionCards", QStringList({"3", "4", "11"}));
    QSettings().setValue("Setup/SurfaceOptionCards", QStringList({"19", "1a"}));
    QSettings().setValue("Ferrun 0 Connected", true);
    QSettings().setValue("Ferrun 0/Slot 0 CardId", 3);

    cOfflineSystemManager manager;
    QSignalSpy selected(&manager, &cOfflineSystemManager::setupSelected);
    QSignalSpy surfaceChanged(&manager, &cOfflineSystemManager::currentSurfaceTypeChanged);
    // The arguments are model codes, whereas the change signal carries the list index: surface 13
    // is index 5.
    manager.setBasicOfflineSetup(1, 13, false);

    EXPECT_EQ(selected.count(), 1);
    ASSERT_EQ(surfaceChanged.count(), 1);
    EXPECT_EQ(surfaceChanged.at(0).at(0).toInt(), 5);
    EXPECT_EQ(manager.currentTarvexType(), 0);
    EXPECT_FALSE(manager.showInitialSetup());
    EXPECT_EQ(mHost.mRestarts, 0);
    EXPECT_EQ(Stored("Setup/TarvexOptionCards"), QStringList({"3", "4", "11"}));
    EXPECT_EQ(Stored("Setup/SurfaceOptionCards"), QStringList({"19", "1a"}));
    EXPECT_TRUE(QSettings().value("Ferrun 0 Connected").toBool());
    EXPECT_EQ(QSettings().value("Ferrun 0/Slot 0 CardId").toInt(), 3);

    // Nothing chosen stands for the default models.
    manager.setBasicOfflineSetup(0, 0, true);
    EXPECT_EQ(QSettings().value("Setup/TarvexID").toInt(), 3);
    EXPECT_EQ(QSettings().value("Setup/ConsoleID").toInt(), 8);
}

TEST_F(OfflineSystemManagerTest, ShowInitialSetup_IsReadAnewEachTime)
{
    cOfflineSystemManager first;
    cOfflineSystemManager second;
    QSignalSpy changed(&first, &cOfflineSystemManager::showInitialSetupChanged);
    first.setShowInitialSetup(false);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FALSE(changed.at(0).at(0).toBool());
    // The second manager was built before the change, so a value it had kept from its construction
    // would still be true.
    EXPECT_FALSE(second.showInitialSetup());

    QSettings().setValue("Setup/ShowInitialSetup", "sometimes");
    cTraceCapture trace;
    // A text that is no truth value counts as the default, true, and is reported under its key.
    EXPECT_TRUE(second.showInitialSetup());
    EXPECT_TRUE(trace.Contains("Setup/ShowInitialSetup"));
}

TEST_F(OfflineSystemManagerTest, WithoutARunningProgram_ChoicesAreStoredAndReported)
{
    // The host is taken away after the fixture set it, and StartDiscovery() is not called, so
    // there is neither a program to restart nor a connection for the expander load. Both calls
    // store first and then report once each.
    cOfflineSystemManager::SetHost(nullptr);
    cOfflineSystemManager manager;
    cTraceCapture trace;
    manager.setOfflineSetup(2, 9, {3, 3, 3, 3, 3});
    manager.setFerrunSetup(0, true, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(trace.CountPrinted("ERROR"), 2);
    EXPECT_EQ(QSettings().value("Setup/TarvexID").toInt(), 2);
    EXPECT_TRUE(QSettings().value("Ferrun 0 Connected").toBool());
}
