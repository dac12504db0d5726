#include "TestSupport/ContiguousShards.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // Programs that build the whole engine run side by side: MIDI over TCP
    // takes any free port rather than the one every program would share.
    qputenv("VANTOR_TCP_MIDI_PORT", "0");
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    TakeContiguousShard();
    return RUN_ALL_TESTS();
}
