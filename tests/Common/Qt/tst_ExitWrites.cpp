// The writes done at the end of a run: all of them, in their fixed order
// whatever order their owners came in, and none of an owner that has gone.

#include "Common/Qt/cExitWrites.h"

#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ExitWritesTest
{
using ExitWrites::cExitWrite;
using ExitWrites::eOrder;

TEST(ExitWrites, EveryLiveOwnerWritesOnceInTheFixedOrder_AnOwnerGoneWritesNothing)
{
    std::string written;
    const auto note = [&written](char what) { return [&written, what] { written += what; }; };
    // Owners come in any order; two of one kind keep theirs.
    cExitWrite log(eOrder::eEventLog, note('L'));
    cExitWrite storeA(eOrder::eStores, note('A'));
    cExitWrite geometry(eOrder::eWindowGeometry, note('G'));
    auto gone = std::make_unique<cExitWrite>(eOrder::eSelectedBank, note('x'));
    cExitWrite bank(eOrder::eSelectedBank, note('B'));
    cExitWrite storeB(eOrder::eStores, note('S'));
    cExitWrite touchScreen(eOrder::eTouchScreenState, note('T'));
    gone.reset();

    EXPECT_EQ(ExitWrites::WriteAll(), 6);
    EXPECT_EQ(written, "TBASGL");
}

// The settings of every write at the end reach the file together, after the
// last write: a write between them still finds the file without them. Outside
// the end, a write reaches the file at once.
TEST(ExitWrites, SettingsWritesAtTheEndReachTheFileOnceAfterTheLastWrite)
{
    cTemporaryDataRoot root;
    ASSERT_TRUE(root.IsValid());
    const QString file = QSettings().fileName();
    const auto onDisk = [&file] {
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    };
    const auto store = [](const char* key, const char* value) {
        return [key, value] {
            ExitWrites::WriteSettings(
                [key, value](QSettings& settings) { settings.setValue(QLatin1String(key), QLatin1String(value)); });
        };
    };
    QByteArray seenBetween = "not looked at";
    cExitWrite touchScreen(eOrder::eTouchScreenState, store("Shown", "large"));
    cExitWrite bank(eOrder::eSelectedBank, store("Bank", "three"));
    cExitWrite between(eOrder::eStores, [&] { seenBetween = onDisk(); });
    cExitWrite geometry(eOrder::eWindowGeometry, store("Place", "left"));

    EXPECT_EQ(ExitWrites::WriteAll(), 4);
    EXPECT_FALSE(seenBetween.contains("large")) << seenBetween.constData();
    EXPECT_FALSE(seenBetween.contains("three")) << seenBetween.constData();
    const QByteArray after = onDisk();
    for (const char* value : {"large", "three", "left"})
        EXPECT_TRUE(after.contains(value)) << value << " missing from " << after.constData();
    EXPECT_EQ(QSettings().value(QStringLiteral("Bank")).toString(), QStringLiteral("three"));

    store("Bank", "four")();
    EXPECT_TRUE(onDisk().contains("four")) << onDisk().constData();
}

// Work under way at the quit: waited for until it is done; work that never
// ends is given up at the bound with an error naming it; work gone is not asked.
TEST(ExitWrites, UnfinishedWorkIsWaitedFor_WorkThatNeverEndsIsGivenUpWithAnError)
{
    int looks = 0;
    ExitWrites::cUnfinishedWork store([&looks] { return ++looks < 3 ? std::string("Store of A") : std::string(); });
    auto gone = std::make_unique<ExitWrites::cUnfinishedWork>([] { return std::string("Gone"); });
    gone.reset();
    {
        cTraceCapture trace;
        EXPECT_TRUE(ExitWrites::FinishUnfinishedWork(60000));
        EXPECT_EQ(looks, 3);
        EXPECT_TRUE(trace.LoggedAt(EventLogger::eError).empty()) << trace.Printed();
    }
    ExitWrites::cUnfinishedWork stuck([] { return std::string("Store of B"); });
    cTraceCapture trace;
    EXPECT_FALSE(ExitWrites::FinishUnfinishedWork(20));
    EXPECT_TRUE(
        trace.Logged("Store of B not finished when the program was asked to quit: given up after", EventLogger::eError))
        << trace.Printed();
    EXPECT_FALSE(trace.Contains("Store of A"));
}
} // namespace ExitWritesTest
