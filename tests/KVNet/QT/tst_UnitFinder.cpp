/*
 * Exercises both halves of unit discovery over real UDP sockets: finders that send a find string
 * and list who replies, and responders that answer with a unit name. Most tests stay on loopback
 * and call TimerFired by hand, so that a period passes exactly when the test says so, then let
 * events run until the replies are in. Found and lost units are read from signal spies and
 * compared with the finder's own list. The last test leaves loopback and sends a real broadcast
 * between two network namespaces.
 */
#include "KVNet/QT/cFindMe.h"
#include "KVNet/QT/cMultiUnitFinder.h"
#include "KVNet/QT/cUnitFinder.h"
#include "TestSupport/BuildPaths.h"
#include "TestSupport/Network/cFakeUnit.h"
#include "TestSupport/Network/cNetnsPair.h"
#include "TestSupport/Network/cPeerProcess.h"

#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <memory>

namespace
{
const QHostAddress gLoopback(QHostAddress::LocalHost);

// A finder that sends its finds to a loopback port instead of broadcasting.
cUnitFinder::sNetwork LoopbackNetwork(UWORD port)
{
    // The period of 0 goes with calling TimerFired by hand: the tests count periods, and a finder
    // that also fired by itself would upset the count.
    cUnitFinder::sNetwork network;
    network.mPort = port;
    network.mTarget = gLoopback;
    network.mBindAddresses = {gLoopback};
    network.mPeriodMs = 0;
    return network;
}

// A responder on a loopback port that answers every find with each of a list of names.
class cNameResponder
{
public:
    explicit cNameResponder(QStringList names)
        : mNames(std::move(names))
    {
        // Port 0 lets the system pick a free port, which Port() then reports, so tests do not
        // collide over a fixed number.
        mSocket.bind(gLoopback, 0);
        // The lambda holds this, which is sound because the connection ends with mSocket, a member
        // of the same object. mSocket is declared after mNames and so is destroyed first.
        QObject::connect(&mSocket, &QUdpSocket::readyRead, [this] {
            // Read until nothing is pending: readyRead is not raised again while a datagram is
            // left unread.
            while (mSocket.hasPendingDatagrams())
            {
                const QNetworkDatagram find = mSocket.receiveDatagram();
                // The explicit length of 5 keeps the leading zero byte; without it QByteArray
                // would stop there and be empty. "Rack" goes out as "Rack", a zero byte and
                // "tail", and a finder must drop the tail.
                for (const QString& name : qAsConst(mNames))
                    mSocket.writeDatagram(name.toLatin1() + QByteArray("\0tail", 5), find.senderAddress(),
                                          static_cast<quint16>(find.senderPort()));
            }
        });
    }
    UWORD Port() const { return mSocket.localPort(); }

private:
    QStringList mNames;
    QUdpSocket mSocket;
};
}

TEST(UnitFinder, UnitIsFoundAtOnceAndLostAfterFiveSilentPeriods)
{
    // Held by pointer so that the test can destroy the responder halfway and make the unit fall
    // silent.
    auto responder =
        std::make_unique<cFindMe>(QStringLiteral("ZEM Find"), QStringLiteral("Rack A"), 0, gLoopback, nullptr);
    ASSERT_TRUE(responder->IsBound());
    cUnitFinder finder(QStringLiteral("ZEM Find"), LoopbackNetwork(responder->GetPort()), nullptr);
    QSignalSpy found(&finder, &cUnitFinder::UnitFound);
    QSignalSpy lost(&finder, &cUnitFinder::UnitLost);
    finder.TimerFired();
    ASSERT_TRUE(cFakeUnit::WaitFor([&] { return found.count() == 1; }));
    const sUnit unit = found.at(0).at(0).value<sUnit>();
    EXPECT_EQ(QStringLiteral("Rack A"), unit.mUnitName);
    EXPECT_EQ(gLoopback, unit.mAddress);
    EXPECT_EQ(gLoopback, finder.GetHostAddressByUnitName(QStringLiteral("Rack A")));

    responder.reset();
    // The time to live is five periods. Four finds without a reply leave the unit listed and its
    // address known; the fifth removes it and gives the one UnitLost.
    for (int period = 1; period <= 4; ++period)
        finder.TimerFired();
    EXPECT_EQ(0, lost.count());
    EXPECT_EQ(1, finder.GetFoundUnits().size());
    finder.TimerFired();
    ASSERT_EQ(1, lost.count());
    EXPECT_EQ(unit, lost.at(0).at(0).value<sUnit>());
    EXPECT_TRUE(finder.GetFoundUnits().isEmpty());
    EXPECT_TRUE(finder.GetHostAddressByUnitName(QStringLiteral("Rack A")).isNull());
}

TEST(UnitFinder, ReplyTakesTheFindersOwnFindStringAndEndsAtTheZeroByte)
{
    // The reply holds a name and a tail but no find string, so "Lumbra Find" in the unit can only
    // come from the finder itself.
    cNameResponder responder({QStringLiteral("Anything")});
    cUnitFinder finder(QStringLiteral("Lumbra Find"), LoopbackNetwork(responder.Port()), nullptr);
    QSignalSpy found(&finder, &cUnitFinder::UnitFound);
    finder.TimerFired();
    ASSERT_TRUE(cFakeUnit::WaitFor([&] { return found.count() == 1; }));
    const sUnit unit = found.at(0).at(0).value<sUnit>();
    EXPECT_EQ(QStringLiteral("Anything"), unit.mUnitName);
    EXPECT_EQ(QStringLiteral("Lumbra Find"), unit.mFindString);
}

TEST(UnitFinder, ListHoldsAtMost256Units)
{
    QStringList names;
    // Names run from "Unit 0" to "Unit 256", one more than the list holds.
    for (int i = 0; i < 257; ++i)
        names << QStringLiteral("Unit %1").arg(i);
    cNameResponder responder(names);
    cUnitFinder finder(QStringLiteral("ZEM Find"), LoopbackNetwork(responder.Port()), nullptr);
    QSignalSpy found(&finder, &cUnitFinder::UnitFound);
    finder.TimerFired();
    // The test is for at least 256, so a finder that takes too many ends the wait as well and then
    // fails on the exact count below.
    ASSERT_TRUE(cFakeUnit::WaitFor([&] { return found.count() >= 256; }));
    // Let the 257th reply arrive too; it must be ignored.
    cFakeUnit::WaitFor([] { return false; }, 100);
    finder.UDPRead();
    EXPECT_EQ(256, found.count());
    EXPECT_EQ(256, finder.GetFoundUnits().size());
    // The responder sends the names in order, so the last one is the one that finds the list full.
    // An unknown name gives a null address.
    EXPECT_TRUE(finder.GetHostAddressByUnitName(QStringLiteral("Unit 256")).isNull());
}

TEST(UnitFinder, AddressThatCannotBeBoundGivesNoSocketAndFindsNothing)
{
    cUnitFinder::sNetwork network = LoopbackNetwork(1);
    network.mBindAddresses = {QHostAddress(QStringLiteral("192.0.2.77"))}; // not this machine's
    cUnitFinder finder(QStringLiteral("ZEM Find"), network, nullptr);
    // The failed bind leaves the finder usable but without sockets, and firing its timer must then
    // do no harm.
    EXPECT_EQ(0, finder.NumberOfSockets());
    finder.TimerFired();
    EXPECT_TRUE(finder.GetFoundUnits().isEmpty());
}

TEST(FindMe, AnswersOnlyItsFindStringUpToTheZeroByte)
{
    cFindMe findMe(QStringLiteral("ZEM Find"), QStringLiteral("Rack B"), 0, gLoopback, nullptr);
    ASSERT_TRUE(findMe.IsBound());
    struct sCase
    {
        QByteArray mFind;
        bool mAnswered;
    };
    // Only the text before the first zero byte counts, and it must match whole. The third case is
    // 10 bytes long, 8 of text, the zero and an "x", and is answered; "ZEM Findx" has no zero
    // before its "x" and is not.
    const sCase cases[] = {
        {QByteArray("ZEM Find"), true},
        {QByteArray("ZEM Findx"), false},
        {QByteArray("ZEM Find\0x", 10), true},
        {QByteArray("ZEM Surface Find"), false},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mFind.toStdString());
        // A new socket for each case keeps late replies to one case out of the next one's count.
        QUdpSocket asker;
        asker.bind(gLoopback, 0);
        asker.writeDatagram(c.mFind, gLoopback, findMe.GetPort());
        // A marker find that is always answered: replies come in order, so any answer to
        // the case's find arrives before the marker's.
        asker.writeDatagram(QByteArray("ZEM Find"), gLoopback, findMe.GetPort());
        QList<QByteArray> replies;
        // An answered case expects two replies, its own and the marker's; an unanswered one
        // expects the marker's alone.
        cFakeUnit::WaitFor([&] {
            while (asker.hasPendingDatagrams())
                replies << asker.receiveDatagram().data();
            return replies.size() >= (c.mAnswered ? 2 : 1);
        });
        ASSERT_EQ(c.mAnswered ? 2 : 1, replies.size());
        // The reply is the name with its closing zero byte: 6 characters make 7 bytes.
        EXPECT_EQ(QByteArray("Rack B\0", 7), replies.first());
    }
}

TEST(MultiUnitFinder, MergesFindersAndStopsOneFindStringOnly)
{
    cFindMe zem(QStringLiteral("ZEM Find"), QStringLiteral("Rack"), 0, gLoopback, nullptr);
    cFindMe surface(QStringLiteral("ZEM Surface Find"), QStringLiteral("Desk"), 0, gLoopback, nullptr);
    cMultiUnitFinder multi;
    multi.AddFinder(new cUnitFinder(QStringLiteral("ZEM Find"), LoopbackNetwork(zem.GetPort()), nullptr));
    multi.AddFinder(new cUnitFinder(QStringLiteral("ZEM Surface Find"), LoopbackNetwork(surface.GetPort()), nullptr));
    // A second start for a find string that has a finder leaves the one finder.
    cUnitFinder* zemFinder = multi.Finder(QStringLiteral("ZEM Find"));
    multi.StartFindingUnits(QStringLiteral("ZEM Find"));
    // The same pointer means the finder aimed at the loopback port is still in use, which the
    // finds below depend on.
    EXPECT_EQ(zemFinder, multi.Finder(QStringLiteral("ZEM Find")));
    QSignalSpy found(&multi, &cMultiUnitFinder::UnitFound);
    QSignalSpy lost(&multi, &cMultiUnitFinder::UnitLost);
    multi.Finder(QStringLiteral("ZEM Find"))->TimerFired();
    multi.Finder(QStringLiteral("ZEM Surface Find"))->TimerFired();
    ASSERT_TRUE(cFakeUnit::WaitFor([&] { return found.count() == 2; }));
    EXPECT_EQ(2, multi.GetFoundUnits().size());
    EXPECT_EQ(1, multi.GetFoundUnitsOfFindString(QStringLiteral("ZEM Find")).size());

    multi.StopFindingUnits(QStringLiteral("ZEM Find"));
    EXPECT_EQ(nullptr, multi.Finder(QStringLiteral("ZEM Find")));
    // Stopping reports the finder's units as lost at once, without waiting for silent periods. The
    // unit of the other find string stays listed.
    ASSERT_EQ(1, lost.count());
    EXPECT_EQ(QStringLiteral("Rack"), lost.at(0).at(0).value<sUnit>().mUnitName);
    ASSERT_EQ(1, multi.GetFoundUnits().size());
    EXPECT_EQ(QStringLiteral("Desk"), multi.GetFoundUnits().first().mUnitName);

    multi.StopFindingAllUnits();
    // The spy's count runs on: "Rack" from the first stop and "Desk" from this one.
    EXPECT_EQ(2, lost.count());
    EXPECT_TRUE(multi.GetFoundUnits().isEmpty());
}

// Real broadcast: the finder in one namespace, the responder in another, on
// the default discovery port and 255.255.255.255.
TEST(UnitFinder, FindsUnitByBroadcastAcrossNamespaces)
{
    cNetnsPair netns;
    if (!netns.IsReady())
        GTEST_SKIP() << "network namespaces unavailable: " << netns.Reason().toStdString();
    cPeerProcess responder{BuildPath(KVNET_PEER_HELPER)};
    ASSERT_TRUE(responder.Start(
        {QStringLiteral("findme"), QStringLiteral("ZEM Find"), QStringLiteral("Rack C"), QStringLiteral("51320")},
        netns.NamespaceB()));
    // The responder must be listening before the finder starts, so that even the first broadcast
    // can be answered.
    ASSERT_FALSE(responder.WaitForLine(QStringLiteral("READY")).isEmpty()) << responder.Output().toStdString();
    cPeerProcess finder{BuildPath(KVNET_PEER_HELPER)};
    ASSERT_TRUE(finder.Start(
        {QStringLiteral("find"), QStringLiteral("ZEM Find"), QStringLiteral("51320"), QStringLiteral("30000")},
        netns.NamespaceA()));
    const QString line = finder.WaitForLine(QStringLiteral("FOUND"));
    // The line gives the name, the address and the find string. The address must be that of the
    // responder's namespace, which shows that the reply crossed over.
    EXPECT_EQ(QStringLiteral("FOUND Rack C %1 ZEM Find").arg(netns.AddressB()), line) << finder.Output().toStdString();
}
