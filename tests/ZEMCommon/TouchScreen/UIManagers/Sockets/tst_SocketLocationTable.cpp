// The socket locations' table entry by entry: the description a socket of
// each location carries for an input and an output, the location's long and
// short names, its I/O port, and the way back from a port to its location.

#include "SocketsFixture.h"

#include <gtest/gtest.h>

using S = cSocket;

namespace
{
class SocketLocationTable : public cSocketsFixture
{
};
} // namespace

TEST_F(SocketLocationTable, EveryLocationsDescriptionNamesAndPort)
{
    Build();
    struct sRow
    {
        int mValue;
        S::eSocketLocation mLocation;
        const char* mInputDescription;  // empty: the location has no inputs
        const char* mOutputDescription; // empty: the location has no outputs
        const char* mName;
        const char* mShortName;
        int mPort;
    };
    const sRow rows[] = {
        {0, S::LOC_SURFACE_LOCAL, "Surface Input", "Surface Output", "Surface Local", "Local", 0},
        {1, S::LOC_SURFACE_DRAVEX, "Surface Exo 5/6 Input", "Surface Exo 5/6 Output", "Surface Exo 5/6", "Exo 5/6", 0},
        {2, S::LOC_SURFACE_IO_PORT_A, "Surface I/O Port 4 Input", "Surface I/O Port 4 Output", "Surface I/O Port 4",
         "I/O Port 4", 3},
        {3, S::LOC_SURFACE_IO_PORT_B, "Surface I/O Port 5 Input", "Surface I/O Port 5 Output", "Surface I/O Port 5",
         "I/O Port 5", 4},
        {4, S::LOC_TARVEX_LOCAL, "Tarvex Input", "Tarvex Output", "Tarvex Local", "Local", 0},
        {5, S::LOC_TARVEX_DRAVEX_12, "Tarvex Exo 1/2 Input", "Tarvex Exo 1/2 Output", "Tarvex Exo 1/2", "Exo 1/2", 0},
        {6, S::LOC_TARVEX_DRAVEX_34, "Tarvex Exo 3/4 Input", "Tarvex Exo 3/4 Output", "Tarvex Exo 3/4", "Exo 3/4", 0},
        {7, S::LOC_TARVEX_QO, "", "Tarvex QO Output", "Tarvex QO", "QO", 0},
        {8, S::LOC_TARVEX_IO_PORT_A, "Tarvex I/O Port 1 Input", "Tarvex I/O Port 1 Output", "Tarvex I/O Port 1",
         "I/O Port 1", 0},
        {9, S::LOC_TARVEX_IO_PORT_B, "Tarvex I/O Port 2 Input", "Tarvex I/O Port 2 Output", "Tarvex I/O Port 2",
         "I/O Port 2", 1},
        {10, S::LOC_TARVEX_IO_PORT_C, "Tarvex I/O Port 3 Input", "Tarvex I/O Port 3 Output", "Tarvex I/O Port 3",
         "I/O Port 3", 2},
        {11, S::LOC_SURFACE_USB, "USB Play", "USB Rec", "USB", "USB", 0},
        {12, S::LOC_VIRTUAL_SOUND_CHECK, "Rozodid AvoviRuved", "", "Rozodid AvoviRuved", "Rozodid AvoviRuved", 5},
        {13, S::NUMBER_OF_SOCKET_LOCATIONS, "", "", "Unknown Socket Location", "Unknown Socket Location", 0},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mName);
        EXPECT_EQ(int(row.mLocation), row.mValue);
        EXPECT_EQ(S::GetLocationName(row.mLocation), QString(row.mName));
        EXPECT_EQ(S::GetShortLocationName(row.mLocation), QString(row.mShortName));
        EXPECT_EQ(S::LocationToIOPort(row.mLocation), row.mPort);

        const QList<cSocket*> inputs = mSockets->GetInputSockets(row.mLocation);
        const QList<cSocket*> outputs = mSockets->GetOutputSockets(row.mLocation);
        EXPECT_EQ(inputs.isEmpty(), QString(row.mInputDescription).isEmpty());
        EXPECT_EQ(outputs.isEmpty(), QString(row.mOutputDescription).isEmpty());
        for (cSocket* socket : inputs)
            ASSERT_EQ(socket->GetLocationDescription(), QString(row.mInputDescription));
        for (cSocket* socket : outputs)
            ASSERT_EQ(socket->GetLocationDescription(), QString(row.mOutputDescription));
    }
    // A location past the table is the last row.
    EXPECT_EQ(S::GetLocationName(S::eSocketLocation(15)), QString("Unknown Socket Location"));
    EXPECT_EQ(S::GetShortLocationName(S::eSocketLocation(15)), QString("Unknown Socket Location"));

    // Ports 0 to 5 back to their locations; any other port to the last row.
    const struct
    {
        int mPort;
        S::eSocketLocation mLocation;
    } ports[] = {{0, S::LOC_TARVEX_IO_PORT_A},       {1, S::LOC_TARVEX_IO_PORT_B},
                 {2, S::LOC_TARVEX_IO_PORT_C},       {3, S::LOC_SURFACE_IO_PORT_A},
                 {4, S::LOC_SURFACE_IO_PORT_B},      {5, S::LOC_VIRTUAL_SOUND_CHECK},
                 {6, S::NUMBER_OF_SOCKET_LOCATIONS}, {-1, S::NUMBER_OF_SOCKET_LOCATIONS}};
    for (const auto& port : ports)
        EXPECT_EQ(S::IOPortToLocation(port.mPort), port.mLocation) << port.mPort;
}
