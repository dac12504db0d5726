/*
 * Pins the event log server's object names, method numbers, parameter count and chunk sizes to
 * literal values, so a changed constant in the header fails here before two peers disagree about
 * it.
 */
#include "KVNet/Protocol/EventLogServerProtocol.h"

#include <gtest/gtest.h>

TEST(EventLogServerProtocol, NamesMethodsAndChunkBounds)
{
    namespace ELP = EventLogServerProtocol;
    EXPECT_STREQ(ELP::cServerName, "Event Log Server");
    EXPECT_STREQ(ELP::cProcessingEchoName, "Surface Processing Event Log Echo");
    EXPECT_STREQ(ELP::cSettingsEchoName, "Surface Settings Event Log Echo");
    EXPECT_STREQ(ELP::cExternalEchoName, "Surface External App Event Log Echo");
    EXPECT_EQ(ELP::cNumberOfParameters, 11);
    EXPECT_EQ(ELP::M_NEW_EVENT, 4096);
    EXPECT_EQ(ELP::M_RECENT_LIST, 4097);
    EXPECT_EQ(ELP::M_HISTORIC_LIST, 4098);
    EXPECT_EQ(ELP::M_LOGS_CLEARED, 4099);
    // The method numbers are not an unbroken run: 4100 is passed over between M_LOGS_CLEARED and
    // this one.
    EXPECT_EQ(ELP::M_REMOVE_LOGS, 4101);
    EXPECT_EQ(ELP::M_COPY_LOGS, 4102);
    EXPECT_EQ(ELP::M_LOGS_COPIED, 4103);
    EXPECT_EQ(ELP::M_REQUEST_ARCHIVE, 4104);
    EXPECT_EQ(ELP::M_ARCHIVE_CHUNK, 4105);
    EXPECT_EQ(ELP::M_NO_ARCHIVE, 4106);
    EXPECT_EQ(ELP::cListChunkTextBytes, 39996);
    EXPECT_EQ(ELP::cArchiveChunkBytes, 39996);
}
