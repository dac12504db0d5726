/*
 * Tests the quick name and custom metering clients, first against the real managers and then
 * against probes that record the exact bytes sent. The two differ in when they change: a quick
 * name is stored and signalled at once and later corrected by the server's echo, while a layout
 * changes only when the echo arrives. Both send nothing until the server is found, so the tests
 * pump once to link and then clear the messages or signals that linking caused.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cCustomMeteringManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cQuickNameManagerClient.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/UserFiles/cCustomMeteringManager.h"
#include "Surface/Core/UserFiles/cQuickNameManager.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"

#include <QSignalSpy>

#include <memory>
#include <vector>

namespace
{
class UserFileClientsTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
    }
    // Copies the message's bytes into a vector, so that content and length are compared in one
    // step.
    static std::vector<UBYTE> Payload(const cKVNetMessage& message)
    {
        return std::vector<UBYTE>(message.Data(), message.Data() + message.mLength);
    }
    static sChannelStripKey Input(UBYTE number) { return sChannelStripKey(eChannelStripInput, number); }

    cTemporaryDataRoot mRoot;
};
} // namespace

TEST_F(UserFileClientsTest, QuickNames_MirrorTheServer_AndALongNameComesBackCut)
{
    cQuickNameManager server;
    // Set before the client exists, so the name can only reach it through the sync on linking.
    server.SetQuickNameAndInform(eChannelQuickName, 4, QStringLiteral("Vox"));
    cQuickNameManagerClient client;
    // Before the sync there are already 15 empty names, so valid indexes can be read at once.
    EXPECT_EQ(client.GetQuickNames(eChannelQuickName), QStringList(QVector<QString>(15).toList()));
    QSignalSpy changed(&client, &cQuickNameManagerClient::QuickNamesChanged);
    Pump();
    ASSERT_TRUE(WaitUntil([&] { return client.GetQuickNames(eChannelQuickName).at(4) == QLatin1String("Vox"); }));

    changed.clear();
    client.SetQuickNameAtIndex(eChannelQuickName, QStringLiteral("Twelve chars"), 2);
    // Checked before any Pump: the client has taken the full name and signalled it without waiting
    // for the server.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(client.GetQuickNames(eChannelQuickName).at(2), QStringLiteral("Twelve chars"));
    Pump();
    // The server keeps eight characters, the blank included, so "Twelve chars" becomes "Twelve c".
    EXPECT_EQ(server.GetQuickName(2), QStringLiteral("Twelve c"));
    // The echo replaces the whole name with the cut one.
    ASSERT_TRUE(WaitUntil([&] { return client.GetQuickNames(eChannelQuickName).at(2) == QLatin1String("Twelve c"); }));

    // An equal name sends and signals nothing; index 15 is refused.
    cTraceCapture trace;
    changed.clear();
    // Not pumped yet, so the client still holds "Twelve c" and the next call sets an equal name.
    // Had it been sent, it would have overwritten "Server".
    server.SetQuickNameAndInform(eChannelQuickName, 2, QStringLiteral("Server"));
    client.SetQuickNameAtIndex(eChannelQuickName, QStringLiteral("Twelve c"), 2);
    // Valid indexes run from 0 to 14, so 15 is the first one outside.
    client.SetQuickNameAtIndex(eChannelQuickName, QStringLiteral("x"), 15);
    Pump();
    EXPECT_EQ(server.GetQuickName(2), QStringLiteral("Server"));
    EXPECT_TRUE(trace.Contains("Invalid quick name index: 15"));
}

TEST_F(UserFileClientsTest, QuickNames_EditsBeforeTheServerIsFoundAreDropped)
{
    cProbeObject server(QuickNameProtocol::cObjectName, QuickNameProtocol::cNumberOfParameters);
    cQuickNameManagerClient client;
    cTraceCapture trace;
    client.SetQuickNameAtIndex(eChannelQuickName, QStringLiteral("Early"), 0);
    EXPECT_TRUE(trace.Contains("not sent"));
    EXPECT_TRUE(client.GetQuickNames(eChannelQuickName).at(0).isEmpty());
    Pump();
    // Drops what linking sent, leaving only the edit that follows.
    server.ClearReceived();
    client.SetQuickNameAtIndex(eChannelQuickName, QStringLiteral("Late"), 14);
    Pump();
    const auto sent = server.ReceivedWith(QuickNameProtocol::M_SET_QUICK_NAME);
    ASSERT_EQ(sent.size(), 1u);
    // The second byte is the index, and the name follows in a field of nine bytes filled up with
    // zeros: four letters and five zeros.
    EXPECT_EQ(Payload(sent[0]), (std::vector<UBYTE>{0, 14, 'L', 'a', 't', 'e', 0, 0, 0, 0, 0}));
}

TEST_F(UserFileClientsTest, CustomLayouts_ChangeOnlyWithTheServersEcho)
{
    cCustomMeteringManager server;
    cCustomMeteringManagerClient client;
    QSignalSpy changed(&client, &cCustomMeteringManagerClient::CustomMeteringChanged);
    Pump();
    // The four layouts, synced when linked.
    ASSERT_TRUE(WaitUntil([&] { return changed.count() == 4; }));
    changed.clear();
    // Two rows, the second one empty, to show that an empty row survives the round trip.
    const cCustomMeteringManagerClient::tLayout layout{{Input(0), Input(1)}, {}};
    const cCustomMeteringManagerClient::tLayout before = client.GetLayout(1);
    client.SetCustomMetering(layout, 1);
    // Nothing changes locally at this point; the new layout is held only by the message on its way
    // to the server.
    EXPECT_EQ(client.GetLayout(1), before);
    Pump();
    EXPECT_EQ(server.GetLayout(1), layout);
    ASSERT_TRUE(WaitUntil([&] { return changed.count() == 1; }));
    EXPECT_EQ(client.GetLayout(1), layout);
    // The signal's second argument is the index of the layout that changed.
    EXPECT_EQ(changed[0][1].value<UBYTE>(), 1);

    // The same layout again still signals when it comes back.
    client.SetCustomMetering(layout, 1);
    Pump();
    ASSERT_TRUE(WaitUntil([&] { return changed.count() == 2; }));

    // A layout without rows is a valid value: it is sent, echoed and signalled like the others.
    client.SetCustomMetering({}, 3);
    Pump();
    ASSERT_TRUE(WaitUntil([&] { return changed.count() == 3; }));
    EXPECT_TRUE(client.GetLayout(3).isEmpty());
}

TEST_F(UserFileClientsTest, CustomLayouts_BytesAndRefusals)
{
    cProbeObject server(CustomMeteringProtocol::cObjectName, CustomMeteringProtocol::cNumberOfParameters);
    cCustomMeteringManagerClient client;
    cTraceCapture trace;
    // Nothing has been pumped yet, so the client has no server to send to and the layout is
    // dropped with a trace.
    client.SetCustomMetering({{Input(0)}}, 0);
    EXPECT_TRUE(trace.Contains("the custom metering manager is not found"));
    Pump();
    server.ClearReceived();

    client.SetCustomMetering({{Input(0), Input(1)}, {}}, 2);
    client.SetCustomMetering({}, 0);
    client.SetCustomMetering({{Input(0)}}, 4);
    cCustomMeteringManagerClient::tLayout manyRows;
    // Row and key counts take one byte each, so 255 is the most they can hold and 256 is the first
    // number that does not fit.
    for (int row = 0; row < 256; ++row)
        manyRows.append(QList<sChannelStripKey>());
    QList<sChannelStripKey> longRow;
    for (int key = 0; key < 256; ++key)
        longRow.append(Input(3));
    client.SetCustomMetering(manyRows, 0);
    client.SetCustomMetering({longRow}, 0);
    Pump();
    const auto two = server.ReceivedWith(CustomMeteringProtocol::M_SET_LAYOUT + 2);
    ASSERT_EQ(two.size(), 1u);
    // Two rows; the first has two keys, each as type and number (1, 0 and 1, 1), and the second
    // has a count of zero.
    EXPECT_EQ(Payload(two[0]), (std::vector<UBYTE>{0x02, 0x02, 0x01, 0x00, 0x01, 0x01, 0x00}));
    const auto zero = server.ReceivedWith(CustomMeteringProtocol::M_SET_LAYOUT);
    // Only the empty layout arrived, so neither of the oversized ones was sent in part.
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(Payload(zero[0]), (std::vector<UBYTE>{0x00}));
    EXPECT_TRUE(trace.Contains("Invalid Custom Metering index: 4"));
    EXPECT_EQ(trace.CountPrinted("does not fit one message - refused"), 2);

    // Incoming: a short layout is refused; a whole one is stored.
    QSignalSpy changed(&client, &cCustomMeteringManagerClient::CustomMeteringChanged);
    // Announces two rows and two keys in the first, which need four bytes, but only three follow.
    const std::vector<UBYTE> shortLayout{0x02, 0x02, 0x01, 0x00, 0x01};
    // One row with one key: type 0x0C, number 3.
    const std::vector<UBYTE> wholeLayout{0x01, 0x01, 0x0C, 0x03};
    Post(client.GetHandle(), PARAMETER_BASE + 3, shortLayout.data(), int(shortLayout.size()), server.GetHandle());
    Post(client.GetHandle(), PARAMETER_BASE + 3, wholeLayout.data(), int(wholeLayout.size()), server.GetHandle());
    Pump();
    // Two messages but one signal: the refused layout raised none.
    ASSERT_TRUE(WaitUntil([&] { return changed.count() == 1; }));
    EXPECT_TRUE(trace.Contains("is not a whole layout - refused"));
    EXPECT_EQ(client.GetLayout(3),
              (cCustomMeteringManagerClient::tLayout{{sChannelStripKey(eChannelStripFXReturn, 3)}}));
}

// The two clients' message numbers, written out: the quick names arrive on
// 0x1000 + index and go out on command 256; the layouts arrive on
// 0x1000 + index and go out on command 256 + index.
TEST_F(UserFileClientsTest, MessageNumbersOfTheQuickNameAndLayoutClients)
{
    cProbeObject names(QuickNameProtocol::cObjectName, QuickNameProtocol::cNumberOfParameters);
    cProbeObject layouts(CustomMeteringProtocol::cObjectName, CustomMeteringProtocol::cNumberOfParameters);
    cQuickNameManagerClient nameClient;
    cCustomMeteringManagerClient layoutClient;
    Pump();
    names.ClearReceived();
    layouts.ClearReceived();

    for (const UWORD index : {0, 7, 14})
    {
        // The last digit of the index tells the names apart: index 14 gives "Name4". Four zeros
        // fill the field up to nine bytes.
        const std::vector<UBYTE> name{'N', 'a', 'm', 'e', UBYTE('0' + index % 10), 0, 0, 0, 0};
        Post(nameClient.GetHandle(), UWORD(0x1000 + index), name.data(), int(name.size()), names.GetHandle());
        Pump();
        EXPECT_TRUE(WaitUntil([&] {
            return nameClient.GetQuickNames(eChannelQuickName).at(index) == QStringLiteral("Name%1").arg(index % 10);
        })) << index;
    }
    nameClient.SetQuickNameAtIndex(eChannelQuickName, QStringLiteral("Kick"), 3);
    Pump();
    const auto sentName = names.ReceivedWith(256);
    ASSERT_EQ(sentName.size(), 1u);
    EXPECT_EQ(Payload(sentName[0]), (std::vector<UBYTE>{0, 3, 'K', 'i', 'c', 'k', 0, 0, 0, 0, 0}));

    // One row with one key of type 1 and number 5, which is Input(5).
    const std::vector<UBYTE> oneStrip{0x01, 0x01, 0x01, 0x05};
    for (const UBYTE index : {0, 1, 2, 3})
    {
        Post(layoutClient.GetHandle(), UWORD(0x1000 + index), oneStrip.data(), int(oneStrip.size()),
             layouts.GetHandle());
        Pump();
        EXPECT_TRUE(WaitUntil([&] {
            return layoutClient.GetLayout(index) == cCustomMeteringManagerClient::tLayout{{Input(5)}};
        })) << int(index);
        layoutClient.SetCustomMetering({{Input(index)}}, index);
        Pump();
        // Each layout has its own command, so one message per number is expected although the
        // probe is not cleared inside the loop.
        const auto sent = layouts.ReceivedWith(UWORD(256 + index));
        ASSERT_EQ(sent.size(), 1u) << int(index);
        EXPECT_EQ(Payload(sent[0]), (std::vector<UBYTE>{0x01, 0x01, 0x01, index})) << int(index);
    }
}
