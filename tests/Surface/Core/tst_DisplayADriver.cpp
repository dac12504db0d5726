/*
 * Checks cDisplayADriver from two sides: the pixel memory read back through GetPixelByte, and the
 * frames it writes to a recording USB device. SetText, SetIcon and the Show calls draw into pixel
 * memory and mark an action as pending for that display; mBoard.USBStart() sends the marked
 * regions, and Packets() takes them off the device and splits them into address, commands and
 * data. Construction, InitaliseDisplay, disabling, reset and destruction write at once, without a
 * poll. Since the constructor alone leaves 22 frames, tests that look at later ones drain those
 * first with Packets().
 */
#include "ChannelStripFakes.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "Surface/Core/Panel/cDisplayADriver.h"
#include "Surface/Core/Panel/iSurfaceDisplayParts.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Strips/cOfflineStripDrivers.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/Rings/cRecordingUSBDevice.h"
#include "TestSupport/cTraceCapture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace DisplayADriverTest
{
using tBytes = std::vector<UBYTE>;
using tDriver = cDisplayADriver;

constexpr UBYTE cBoardAddress = 5;

// A frame as the board gets it: the frame header, then the packet.
struct sPacket
{
    // Equals the display number for pixel data; commands for a whole controller go to 0 and 2.
    UBYTE mAddress = 0;
    // The packet's second byte gives the length of this part; the rest of the frame is mData.
    tBytes mCommands;
    tBytes mData;
};

tBytes GlyphOf(char character)
{
    // The cast matters where char is signed: '\xE9' would be -23 there, and becomes 233 as UBYTE.
    const UBYTE* glyph = tDriver::Glyph(UBYTE(character));
    return tBytes(glyph, glyph + tDriver::cGlyphWidth);
}

// Columns of the bar's segments, written out.
int SegmentColumn(int segment)
{
    // Built once, on the first call. The lists skip columns 24 and 34, which hold the two markers:
    // segments 0 to 15 lie in 8 to 23, 16 to 24 in 25 to 33, and 25 to 30 in 35 to 40. Segment 20
    // is thus column 29.
    static const std::vector<int> columns = [] {
        std::vector<int> c;
        for (int i = 8; i <= 23; ++i)
            c.push_back(i);
        for (int i = 25; i <= 33; ++i)
            c.push_back(i);
        for (int i = 35; i <= 40; ++i)
            c.push_back(i);
        return c;
    }();
    // at() throws for a segment outside 0 to 30 instead of giving a stray column.
    return columns.at(size_t(segment));
}

class DisplayADriver : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The device has to be attached before the driver exists, because the constructor sends
        // its setup at once and those frames would otherwise not be recorded.
        mBoard.AttachDevice(&mDevice);
        mDriver = std::make_unique<tDriver>(&mBoard, cBoardAddress);
    }

    // Takes the frames written since the last call, checking each header.
    std::vector<sPacket> Packets()
    {
        std::vector<sPacket> packets;
        for (const tBytes& frame : mDevice.mWrites)
        {
            // A packet has at least an address and a command count, so 12 bytes is the shortest
            // frame that can be taken apart. A shorter one fails the test and is skipped, which
            // keeps the indexing below in range.
            EXPECT_GE(frame.size(), size_t(tDriver::cFrameHeaderSize + 2));
            if (frame.size() < size_t(tDriver::cFrameHeaderSize + 2))
                continue;
            const tBytes header(frame.begin(), frame.begin() + tDriver::cFrameHeaderSize);
            // The second header byte is the length of the whole frame: a page of 48 bytes with 3
            // command bytes makes 10 + 2 + 3 + 48 = 63.
            EXPECT_EQ((tBytes{0x00, UBYTE(frame.size()), 0x02, 0, 0, 0, 0, cBoardAddress, 0xC9, 0x00}), header);
            sPacket packet;
            packet.mAddress = frame[tDriver::cFrameHeaderSize];
            const size_t commands = frame[tDriver::cFrameHeaderSize + 1];
            const auto first = frame.begin() + tDriver::cFrameHeaderSize + 2;
            // With a command count of 3, the data starts at first + 3; when nothing follows the
            // commands, mData stays empty.
            packet.mCommands.assign(first, first + long(commands));
            packet.mData.assign(first + long(commands), frame.end());
            packets.push_back(packet);
        }
        // Clearing makes the next call return just the frames written after this one.
        mDevice.mWrites.clear();
        return packets;
    }

    // The bytes of a page from the driver's pixel memory.
    tBytes Memory(UBYTE display, UBYTE page, UBYTE column, int count) const
    {
        tBytes bytes;
        for (int c = column; c < column + count; ++c)
            bytes.push_back(mDriver->GetPixelByte(display, page, UBYTE(c)));
        return bytes;
    }

    // The glyph columns drawn in a page starting at a column.
    tBytes Cell(UBYTE display, UBYTE page, UBYTE column) const
    {
        return Memory(display, page, column, tDriver::cGlyphWidth);
    }

    // Bit 2 of a page 3 byte is the bar itself; its neighbours belong to icons and to the base
    // line, hence the mask.
    bool Segment(UBYTE display, int segment) const
    {
        return mDriver->GetPixelByte(display, 3, UBYTE(SegmentColumn(segment))) & 0x04;
    }

    // Compares bit 3 under the 31 segments with the wanted state, so false means that at least one
    // column differs, not that the line is off.
    bool BaseLineEverywhere(UBYTE display, bool on) const
    {
        for (int segment = 0; segment < 31; ++segment)
            if (bool(mDriver->GetPixelByte(display, 3, UBYTE(SegmentColumn(segment))) & 0x08) != on)
                return false;
        return true;
    }

    // Page 0 is included here, although the page frames start at page 1.
    bool AllPagesBlank() const
    {
        for (UBYTE display = 0; display < 4; ++display)
            for (UBYTE page = 0; page < 6; ++page)
                for (UBYTE column = 0; column < 48; ++column)
                    if (mDriver->GetPixelByte(display, page, column) != 0)
                        return false;
        return true;
    }

    cUSBManager mBoard{"Processing", ""};
    cRecordingUSBDevice mDevice;
    // Declared last so that it is destroyed first: its destructor still sends frames through
    // mBoard to mDevice.
    std::unique_ptr<tDriver> mDriver;
};

// The 173 after 0x81 is the contrast in force. After a contrast change the same sequence carries
// the new value there, so this constant fits a driver at its initial contrast.
const tBytes cInitialisation = {0x24, 0x2F, 0xC4, 0xEA, 0x81, 173, 0xAF, 0x85, 0xF1, 0x3F, 0xF2, 0x12, 0xF3, 0x37};

TEST_F(DisplayADriver, AFreshDriverIsBlankEnabledAndIdle_AfterSendingSetupAndEveryPage)
{
    EXPECT_TRUE(AllPagesBlank());
    EXPECT_EQ(173, mDriver->GetContrast());
    EXPECT_TRUE(mDriver->IsEnabled());
    EXPECT_EQ(0, mDriver->GetPendingConfigActions());
    EXPECT_EQ(0, mDriver->GetPendingDisplays());
    ASSERT_EQ(1, mBoard.GetNumberOfDrivers());
    EXPECT_EQ(tDriver::cPort, mBoard.GetDriverPort(0));
    EXPECT_EQ(1, mBoard.GetDriverKickInterval(0));

    const std::vector<sPacket> packets = Packets();
    // Two initialisations plus pages 1 to 5 of four displays make 22 frames; asserted because the
    // loops below index by position.
    ASSERT_EQ(2u + 4u * 5u, packets.size());
    // The two controllers are initialised, then every page of every display
    // is sent, an odd display 47 columns on.
    EXPECT_EQ(0, packets[0].mAddress);
    // Controller commands go to the addresses 0 and 2, while the page data below is addressed by
    // display.
    EXPECT_EQ(2, packets[1].mAddress);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(cInitialisation, packets[size_t(i)].mCommands);
        EXPECT_TRUE(packets[size_t(i)].mData.empty());
    }
    size_t i = 2;
    for (UBYTE display = 0; display < 4; ++display)
        for (UBYTE page = 1; page <= 5; ++page, ++i)
        {
            // Column 47 is 0x2F, which the commands carry as two nibbles: 0x0F for the low one and
            // 0x10 + 2 = 0x12 for the high one.
            const UBYTE column = display % 2 ? 47 : 0;
            EXPECT_EQ(display, packets[i].mAddress);
            EXPECT_EQ((tBytes{UBYTE(0xB0 + page), UBYTE(column & 0x0F), UBYTE(0x10 + (column >> 4))}),
                      packets[i].mCommands);
            EXPECT_EQ(tBytes(48, 0), packets[i].mData);
        }
}

TEST_F(DisplayADriver, TheFontHasTheUsualShapesAndBlanksOutsideThePrintableRange)
{
    // Each byte is one column, left to right, with bit 0 as the top row: 0x3E lights rows 1 to 5,
    // the side of the zero.
    EXPECT_EQ((tBytes{0x3E, 0x51, 0x49, 0x45, 0x3E}), GlyphOf('0'));
    EXPECT_EQ((tBytes{0x7E, 0x09, 0x09, 0x09, 0x7E}), GlyphOf('A'));
    EXPECT_EQ(tBytes(5, 0), GlyphOf(' '));
    EXPECT_EQ(tBytes(5, 0), GlyphOf('\x01'));
    EXPECT_EQ(tBytes(5, 0), GlyphOf('\xE9'));
    // Every printable glyph leaves the bottom row empty and the cell's gap.
    for (int c = 0x20; c < 0x7F; ++c)
        for (UBYTE column : GlyphOf(char(c)))
            EXPECT_EQ(0, column & 0x80) << char(c);
}

// Ten characters are more than any of the rectangles holds, so the count of lit cells shows the
// room in each: 5, 6, 7 and 4.
TEST_F(DisplayADriver, EachTextRectangleHoldsItsCharactersAndMarksItsRegion)
{
    struct sRow
    {
        tDriver::eLCDRect mRect;
        int mCharacters;
        // The page where the top rows of the text fall; the rotary name and the mix channel run on
        // into the next page.
        UBYTE mPage;
        UBYTE mColumn;
        int mAction;
    };
    const sRow rows[] = {
        {tDriver::eLCDRectChannelType, 5, 1, 5, 0},
        {tDriver::eLCDRectMainText, 6, 2, 5, 1},
        {tDriver::eLCDRectRotaryName, 7, 3, 0, 10},
        {tDriver::eLCDRectMixChannel, 4, 4, 10, 11},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mRect);
        mDriver->SetText(2, row.mRect, "HHHHHHHHHH", 0, 0);
        // Pending displays form a bit mask by display number, here 1 << 2 = 4, and each display
        // has a mask of actions of its own.
        EXPECT_EQ(1u << 2, mDriver->GetPendingDisplays());
        EXPECT_EQ(1u << row.mAction, mDriver->GetPendingDataActions(2));
        int drawn = 0;
        for (int k = 0; k < 10; ++k)
        {
            // Cells are 6 columns apart, 5 for the glyph and 1 for the gap: the third character of
            // the mix channel starts at 10 + 12 = 22.
            const int column = row.mColumn + 6 * k;
            // A cell whose fifth column lies past 47 cannot be read back, so counting stops there.
            if (column + 4 >= 48)
                break;
            bool lit = false;
            for (UBYTE b : Memory(2, row.mPage, UBYTE(column), 5))
                lit = lit || b != 0;
            drawn += lit ? 1 : 0;
        }
        EXPECT_EQ(row.mCharacters, drawn);
        // Nothing drawn on another display.
        EXPECT_EQ(tBytes(48, 0), Memory(1, row.mPage, 0, 48));
        mDriver->SetText(2, row.mRect, "", 0, 0);
        EXPECT_EQ(1u << row.mAction, mDriver->GetPendingDataActions(2)) << "an empty text still marks";
        // Sends what is pending, so that the next row starts from an empty action mask.
        mBoard.USBStart();
    }
    EXPECT_TRUE(AllPagesBlank());
}

TEST_F(DisplayADriver, TextIsPlacedByItsRectangleBitsAndOffsets)
{
    // The channel name: "ABCDEF" of ten characters, the seventh cell blank.
    mDriver->SetText(0, tDriver::eLCDRectMainText, "ABCDEFGHIJ", 0, 0);
    // The main text starts at bit 0 of its page, so pixel bytes equal glyph bytes. F is the sixth
    // character and begins at 5 + 5 * 6 = 35.
    EXPECT_EQ(GlyphOf('A'), Cell(0, 2, 5));
    EXPECT_EQ(GlyphOf('F'), Cell(0, 2, 35));
    EXPECT_EQ(tBytes(5, 0), Memory(0, 2, 40, 5));
    EXPECT_EQ(0, mDriver->GetPixelByte(0, 2, 10)) << "the gap between cells";

    // The rotary name starts at bit 4: rows 4..7 of page 3, rows 0..3 of page 4.
    mDriver->SetText(1, tDriver::eLCDRectRotaryName, "0", 0, 0);
    // The glyph is shifted by 4 and split over two pages: 0x51 << 4 is 0x510, so 0x10 lands in
    // page 3 and 0x05 in page 4.
    EXPECT_EQ((tBytes{0xE0, 0x10, 0x90, 0x50, 0xE0}), Cell(1, 3, 0));
    EXPECT_EQ((tBytes{0x03, 0x05, 0x04, 0x04, 0x03}), Cell(1, 4, 0));

    // An x offset moves the text; one past the room draws nothing.
    mDriver->SetText(3, tDriver::eLCDRectChannelType, "A", 3, 0);
    EXPECT_EQ(GlyphOf('A'), Cell(3, 1, 8));
    mDriver->SetText(3, tDriver::eLCDRectChannelType, "A", 200, 0);
    // The A of the previous call is gone as well, since SetText clears the rectangle even when
    // nothing of the new text fits.
    EXPECT_EQ(tBytes(48, 0), Memory(3, 1, 0, 48));

    // A y offset of 8 in a two-page rectangle draws on the second page only.
    mDriver->SetText(2, tDriver::eLCDRectRotaryName, "0", 0, 4);
    // The offset adds to the rectangle's start at bit 4: 4 + 4 = 8, which is bit 0 of the
    // following page.
    EXPECT_EQ(tBytes(5, 0), Cell(2, 3, 0));
    // The rectangle ends at bit 5 of page 4, so the glyph loses its lowest row: 0x51 & 0x3F is
    // 0x11.
    EXPECT_EQ((tBytes{0x3E, 0x11, 0x09, 0x05, 0x3E}), Cell(2, 4, 0)) << "masked to bits 0..5";

    // The mix-channel text: page 4 from bit 6, page 5 up to bit 5.
    mDriver->SetText(2, tDriver::eLCDRectMixChannel, "0", 0, 0);
    // Shifted by 6, 0x51 becomes 0x1440, giving 0x40 in page 4 and 0x14 in page 5.
    EXPECT_EQ((tBytes{0x80, 0x40, 0x40, 0x40, 0x80}), Cell(2, 4, 10));
    EXPECT_EQ((tBytes{0x0F, 0x14, 0x12, 0x11, 0x0F}), Cell(2, 5, 10));
}

// The rotary name shares page 3 with the icons and the bar, and page 4 with the mix channel, so
// clearing has to mask bits and must not zero whole bytes.
TEST_F(DisplayADriver, ClearingARectangleLeavesItsNeighboursAlone)
{
    mDriver->SetIcon(0, tDriver::eLCDIconStereo, true);
    mDriver->SetText(0, tDriver::eLCDRectMixChannel, "Aux", 0, 0);
    mDriver->SetText(0, tDriver::eLCDRectRotaryName, "Gain", 0, 0);
    mDriver->SetText(0, tDriver::eLCDRectRotaryName, "", 0, 0);
    EXPECT_EQ(0x01, mDriver->GetPixelByte(0, 3, 6)) << "the stereo icon below the rotary name";
    // << binds tighter than &, so this is (0x7E << 6) & 0xC0 = 0x80: rows 0 and 1 of the glyph,
    // placed in bits 6 and 7.
    EXPECT_EQ(GlyphOf('A')[0] << 6 & 0xC0, mDriver->GetPixelByte(0, 4, 10)) << "bits 6 and 7 of page 4";
    // A shorter text clears what the longer one left.
    mDriver->SetText(0, tDriver::eLCDRectMainText, "Vocals", 0, 0);
    mDriver->SetText(0, tDriver::eLCDRectMainText, "Gtr", 0, 0);
    // "Gtr" fills columns 5 to 21, so from column 23, where the fourth cell starts, nothing of
    // "Vocals" may remain.
    EXPECT_EQ(tBytes(48 - 23, 0), Memory(0, 2, 23, 48 - 23));
}

TEST_F(DisplayADriver, ATooLargeYOffsetIsTracedAndLeavesTheRectangleBlankButMarked)
{
    mDriver->SetText(1, tDriver::eLCDRectMainText, "Keys", 0, 0);
    // Empties the action mask, so the bits checked at the end come from the two calls with a large
    // offset.
    mBoard.USBStart();
    cTraceCapture traces;
    // Offset 8 leaves no row in the one-page main text; for the rotary name, 4 + 12 = 16 is
    // already past its second page.
    mDriver->SetText(1, tDriver::eLCDRectMainText, "Keys", 0, 8);
    mDriver->SetText(1, tDriver::eLCDRectRotaryName, "Keys", 0, 12);
    EXPECT_EQ(2, traces.CountPrinted("YOffset too large. Text out of LCD Rect bounds."));
    EXPECT_EQ(tBytes(48, 0), Memory(1, 2, 0, 48));
    EXPECT_EQ(tBytes(48, 0), Memory(1, 3, 0, 48));
    EXPECT_EQ((1u << 1) | (1u << 10), mDriver->GetPendingDataActions(1));
}

TEST_F(DisplayADriver, IconsAreSinglePixelsWithTheirOwnRegions)
{
    struct sRow
    {
        int mIcon;
        UBYTE mBit;
        UBYTE mColumn;
    };
    // Columns 10 and 37 to 39 are bar columns too, but these icons use bit 1, where the bar has
    // bits 2 and 3.
    const sRow rows[] = {{0, 0x01, 6},  {1, 0x01, 42}, {2, 0x01, 43}, {3, 0x02, 10},
                         {4, 0x02, 37}, {5, 0x02, 38}, {6, 0x02, 39}};
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mIcon);
        mDriver->SetIcon(3, iStripDisplayDriver::eLCDIcon(row.mIcon), true);
        EXPECT_EQ(row.mBit, mDriver->GetPixelByte(3, 3, row.mColumn));
        // Icon actions follow the two text actions 0 and 1, so icon 0 marks bit 2 and icon 6 marks
        // bit 8.
        EXPECT_EQ(1u << (2 + row.mIcon), mDriver->GetPendingDataActions(3));
        mDriver->SetIcon(3, iStripDisplayDriver::eLCDIcon(row.mIcon), false);
        EXPECT_EQ(0, mDriver->GetPixelByte(3, 3, row.mColumn));
        mBoard.USBStart();
    }

    // The DCA flag is drawn as icon 1, which is why column 42 and action 3 are expected.
    mDriver->SetDCA(3, true);
    EXPECT_TRUE(mDriver->GetDCA(3));
    EXPECT_EQ(0x01, mDriver->GetPixelByte(3, 3, 42));
    EXPECT_EQ(1u << 3, mDriver->GetPendingDataActions(3));
    mDriver->SetDCA(3, false);
    EXPECT_FALSE(mDriver->GetDCA(3));
    EXPECT_EQ(0, mDriver->GetPixelByte(3, 3, 42));
}

// The rows run on one display with no clearing in between, so they also check that the previous
// bar was erased: gain 14 after level 30 has to switch off segments 15 to 30.
TEST_F(DisplayADriver, BarsLightTheirSegmentsAndMarkers)
{
    enum eOp
    {
        eLev,
        eGain,
        eTrim,
        ePan,
        eGeneric
    };
    struct sRow
    {
        eOp mOp;
        int mValue;
        std::set<int> mLit;
        bool mMarker24;
        bool mMarker34;
    };
    // Fills up to and including n, capped at segment 30, so 0 gives one segment and 200 would give
    // 31.
    const auto upTo = [](int n) {
        std::set<int> s;
        for (int i = 0; i <= n && i < 31; ++i)
            s.insert(i);
        return s;
    };
    // The markers depend on the kind of bar. Gain shows the one at column 24 from segment 15 and
    // the one at column 34 from segment 24, while level shows the latter even at 0. A pan pointer
    // resting at 15 shows neither.
    const sRow rows[] = {
        {eLev, 0, {0}, false, true},
        {eLev, 14, upTo(14), false, true},
        {eLev, 15, upTo(15), true, true},
        {eLev, 30, upTo(30), true, true},
        {eGain, 14, upTo(14), false, false},
        {eGain, 15, upTo(15), true, false},
        {eGain, 23, upTo(23), true, false},
        {eGain, 24, upTo(24), true, true},
        {eTrim, 3, upTo(3), false, false},
        {eTrim, 30, upTo(30), true, true},
        {ePan, 15, {15}, false, false},
        {ePan, 24, {24}, true, true},
        {ePan, 0, {0}, true, false},
        {eGeneric, 15, {15}, true, false},
        {eGeneric, 24, {24}, false, true},
        {eGeneric, 3, {3}, false, false},
        // A pointer beyond the bar points nowhere; a fill lights it all.
        {ePan, 40, {}, true, false},
        {eLev, 200, upTo(30), true, true},
    };
    // An icon sharing a bar column keeps its pixel.
    mDriver->SetIcon(1, tDriver::eLCDIconOn, true);
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(::testing::Message() << "op " << row.mOp << " value " << row.mValue);
        // 40 and 200 fit a UBYTE unchanged, so the driver itself has to deal with values past
        // segment 30.
        const UBYTE value = UBYTE(row.mValue);
        switch (row.mOp)
        {
        case eLev:
            mDriver->ShowLev(1, value);
            break;
        case eGain:
            mDriver->ShowGain(1, value);
            break;
        case eTrim:
            mDriver->ShowTrim(1, value);
            break;
        case ePan:
            mDriver->ShowPan(1, value);
            break;
        case eGeneric:
            mDriver->ShowGeneric(1, value);
            break;
        }
        std::set<int> lit;
        for (int segment = 0; segment < 31; ++segment)
            if (Segment(1, segment))
                lit.insert(segment);
        EXPECT_EQ(row.mLit, lit);
        EXPECT_EQ(row.mMarker24, bool(mDriver->GetPixelByte(1, 3, 24) & 0x04));
        EXPECT_EQ(row.mMarker34, bool(mDriver->GetPixelByte(1, 3, 34) & 0x04));
        EXPECT_TRUE(BaseLineEverywhere(1, true));
        // Column 10 is both segment 2 and the place of the On icon, so one byte carries bar, base
        // line and icon.
        EXPECT_EQ(0x02, mDriver->GetPixelByte(1, 3, 10) & 0x02);
        // Tested as a single bit, because the icon's own action is still pending beside the bar's.
        EXPECT_TRUE(mDriver->GetPendingDataActions(1) & (1u << 9));
    }
    // Unlike a bar value of 0, this takes away the base line and both markers too.
    mDriver->EyebrowOff(1);
    EXPECT_TRUE(BaseLineEverywhere(1, false));
    for (int segment = 0; segment < 31; ++segment)
        EXPECT_FALSE(Segment(1, segment));
    EXPECT_EQ(0, mDriver->GetPixelByte(1, 3, 24));
    EXPECT_EQ(0, mDriver->GetPixelByte(1, 3, 34));
    // Compared as a whole byte: both bar bits are gone and the icon's is left.
    EXPECT_EQ(0x02, mDriver->GetPixelByte(1, 3, 10));
}

TEST_F(DisplayADriver, ContrastIsKeptInItsRangeAndMarkedOnlyWhenItChanges)
{
    // The range is 148 to 198, so 100 is raised to the lower end, and 250 further down is lowered
    // to the upper one.
    mDriver->SetContrast(100);
    EXPECT_EQ(148, mDriver->GetContrast());
    EXPECT_EQ(1u << 3, mDriver->GetPendingConfigActions());
    // These are the construction's frames; the contrast command waits for USBStart(). The call
    // also drains them, which the count after the poll relies on.
    EXPECT_TRUE(Packets().size() == 22u) << "no poll is asked for";
    mBoard.USBStart();
    const std::vector<sPacket> packets = Packets();
    ASSERT_EQ(2u, packets.size());
    EXPECT_EQ(0, packets[0].mAddress);
    EXPECT_EQ(2, packets[1].mAddress);
    EXPECT_EQ((tBytes{0x81, 148}), packets[0].mCommands);
    EXPECT_EQ((tBytes{0x81, 148}), packets[1].mCommands);

    mDriver->SetContrast(250);
    EXPECT_EQ(198, mDriver->GetContrast());
    mBoard.USBStart();
    // Keeps the frames for 198 out of the last check, which looks at the first frame recorded.
    Packets();
    mDriver->SetContrast(198);
    // 255 is limited to 198 before it is compared, so it counts as unchanged.
    mDriver->SetContrast(255);
    EXPECT_EQ(0, mDriver->GetPendingConfigActions());
    // The initialisation carries the contrast.
    mDriver->InitaliseDisplay();
    EXPECT_EQ(198, Packets().at(0).mCommands.at(5));
}

TEST_F(DisplayADriver, BadIndexesAndActionsAreRefusedWithATrace)
{
    cTraceCapture traces;
    mDriver->SetText(4, tDriver::eLCDRectMainText, "X", 0, 0);
    mDriver->SetText(0, iStripDisplayDriver::eLCDRect(4), "X", 0, 0);
    mDriver->SetIcon(7, tDriver::eLCDIconOn, true);
    mDriver->SetIcon(0, iStripDisplayDriver::eLCDIcon(7), true);
    mDriver->SetDCA(200, true);
    mDriver->ShowLev(4, 3);
    mDriver->ShowPan(255, 3);
    mDriver->EyebrowOff(4);
    mDriver->SetWriteDataAction(4, tDriver::eLCDDataBar);
    mDriver->WriteData(9, tDriver::eLCDDataBar);
    // Eight of the calls above name a display beyond 3; the other two fail on their rectangle and
    // icon number instead.
    EXPECT_EQ(8, traces.CountPrinted("is not on the board")) << traces.Printed();
    EXPECT_TRUE(traces.Contains("unknown LCD rectangle 4"));
    EXPECT_TRUE(traces.Contains("unknown LCD icon 7"));

    // Data actions end at 11, the mix channel, and config action 3 is the contrast, so 12 and 4
    // are the first values refused.
    mDriver->SetWriteDataAction(0, tDriver::eLCDDataAction(12));
    mDriver->SetWriteConfigAction(tDriver::eLCDConfigAction(4));
    EXPECT_TRUE(traces.Contains("Invalid LCD Data Action"));
    EXPECT_TRUE(traces.Contains("Invalid LCD Config Action"));
    // Reading outside the pixel memory is refused too.
    EXPECT_EQ(0, mDriver->GetPixelByte(4, 1, 0));
    // Page 6 and column 48 are the first values past the end, as display 4 was above.
    EXPECT_EQ(0, mDriver->GetPixelByte(0, 6, 0));
    EXPECT_EQ(0, mDriver->GetPixelByte(0, 1, 48));
    EXPECT_EQ(3, traces.CountPrinted("outside the pixel memory"));

    // A refused call must leave neither pixels nor pending work behind.
    EXPECT_TRUE(AllPagesBlank());
    EXPECT_EQ(0, mDriver->GetPendingDisplays());
    EXPECT_EQ(0, mDriver->GetPendingConfigActions());
    EXPECT_TRUE(Packets().size() == 22u) << "only the construction's";
}

TEST_F(DisplayADriver, APollSendsTheChangedRegionsFromPixelMemory_OddDisplays47ColumnsOn)
{
    Packets();
    mDriver->SetText(0, tDriver::eLCDRectMainText, "Kick", 0, 0);
    mDriver->SetText(1, tDriver::eLCDRectMainText, "Snare", 0, 0);
    mDriver->SetText(0, tDriver::eLCDRectRotaryName, "Gain", 0, 0);
    mDriver->ShowLev(0, 20);
    mDriver->SetIcon(0, tDriver::eLCDIconSafe, true);
    mDriver->SetText(0, tDriver::eLCDRectChannelType, "Ip", 0, 0);
    // One USBStart() runs as many polls as it takes to empty the masks.
    mBoard.USBStart();
    EXPECT_EQ(0, mDriver->GetPendingDisplays());
    EXPECT_EQ(0, mDriver->GetPendingDataActions(0));

    const std::vector<sPacket> packets = Packets();
    // The order follows the action numbers, not the calls: display 0 sends actions 0, 1, 4, 9 and
    // 10, and the single region of display 1 goes out in the first poll, between the first two of
    // display 0.
    struct sExpected
    {
        UBYTE mDisplay;
        UBYTE mPage;
        UBYTE mColumn;
        int mCount;
    };
    // One region per display per poll, the lowest action first.
    const sExpected expected[] = {
        {0, 1, 5, 33}, // display 0, channel type
        {1, 2, 5, 39}, // display 1, channel name
        {0, 2, 5, 39}, // display 0, channel name
        {0, 3, 43, 1}, // display 0, safe icon
        {0, 3, 8, 33}, // display 0, bar
        {0, 3, 0, 47}, // display 0, rotary name, first page
        {0, 4, 0, 47}, // and second page
    };
    ASSERT_EQ(std::size(expected), packets.size());
    for (size_t i = 0; i < packets.size(); ++i)
    {
        SCOPED_TRACE(i);
        const sExpected& e = expected[i];
        // Pixel memory is addressed by the display's own column; the offset of 47 appears in the
        // frame alone.
        const int column = e.mColumn + (e.mDisplay % 2 ? 47 : 0);
        EXPECT_EQ(e.mDisplay, packets[i].mAddress);
        EXPECT_EQ((tBytes{UBYTE(0xB0 + e.mPage), UBYTE(column & 0x0F), UBYTE(0x10 + (column >> 4))}),
                  packets[i].mCommands);
        EXPECT_EQ(Memory(e.mDisplay, e.mPage, e.mColumn, e.mCount), packets[i].mData);
    }
    // 5 + 47 = 52 is 0x34, split into 0x04 and 0x10 + 3 = 0x13; page 2 gives 0xB2.
    EXPECT_EQ((tBytes{0xB2, 0x04, 0x13}), packets[1].mCommands) << "column 52 for display 1";
}

TEST_F(DisplayADriver, ConfigurationGoesFirstAndDataWaitsWhileDisabled)
{
    Packets();
    mDriver->SetText(2, tDriver::eLCDRectChannelType, "Grp", 0, 0);
    mDriver->SetContrast(160);
    mBoard.USBStart();
    std::vector<sPacket> packets = Packets();
    // The text was set before the contrast, yet the two contrast frames come first.
    ASSERT_EQ(3u, packets.size());
    EXPECT_EQ((tBytes{0x81, 160}), packets[0].mCommands);
    EXPECT_EQ((tBytes{0x81, 160}), packets[1].mCommands);
    EXPECT_EQ(2, packets[2].mAddress);

    // Disabling sends the off command at once; the data then waits.
    mDriver->SetEnabled(false);
    EXPECT_FALSE(mDriver->IsEnabled());
    packets = Packets();
    ASSERT_EQ(2u, packets.size());
    EXPECT_EQ((tBytes{0xAE}), packets[0].mCommands);
    EXPECT_EQ(2, packets[1].mAddress);
    mDriver->SetText(3, tDriver::eLCDRectChannelType, "Aux", 0, 0);
    mDriver->SetContrast(170);
    mBoard.USBStart();
    packets = Packets();
    ASSERT_EQ(2u, packets.size()) << "configuration still goes out";
    EXPECT_EQ((tBytes{0x81, 170}), packets[0].mCommands);
    // The text for display 3 stays marked, so it is delayed and not lost.
    EXPECT_EQ(1u << 3, mDriver->GetPendingDisplays());

    // The periodic initialisation enables the displays again.
    mDriver->InitaliseDisplay();
    EXPECT_TRUE(mDriver->IsEnabled());
    packets = Packets();
    // Enabling sends the two initialisation frames; the waiting text still needs the poll below.
    ASSERT_EQ(2u, packets.size());
    EXPECT_EQ(0x24, packets[0].mCommands.at(0));
    EXPECT_EQ(170, packets[0].mCommands.at(5));
    mBoard.USBStart();
    packets = Packets();
    ASSERT_EQ(1u, packets.size());
    EXPECT_EQ(3, packets[0].mAddress);
}

TEST_F(DisplayADriver, ResetAndSetupActions)
{
    Packets();
    // A reset pulses the display reset line through the bus manager.
    mDriver->SetDisplayResetAction();
    // Reset frames are five bytes long and hold no packet, so they are read straight from the
    // device; Packets() would report them as too short.
    ASSERT_EQ(2u, mDevice.mWrites.size());
    EXPECT_EQ((tBytes{0x00, 0x05, 0x0B, 11, 0}), mDevice.mWrites[0]);
    EXPECT_EQ((tBytes{0x00, 0x05, 0x0B, 11, 1}), mDevice.mWrites[1]);
    mDevice.mWrites.clear();

    // Setup sends the initialisation and every page again.
    mDriver->SetText(0, tDriver::eLCDRectMainText, "Bass", 0, 0);
    mDriver->SetDisplaySetupAction();
    mBoard.USBStart();
    const std::vector<sPacket> packets = Packets();
    // The last frame is the main text region, whose own action was still pending beside the setup.
    ASSERT_EQ(2u + 20u + 1u, packets.size());
    EXPECT_EQ(cInitialisation, packets[0].mCommands);
    // Page 1 is at index 2, so page 2 is at 3. The page is sent from pixel memory with its text:
    // setup does not blank the drawing.
    EXPECT_EQ(Memory(0, 2, 0, 48), packets[2 + 1].mData) << "page 2 of display 0 with its text";
}

TEST_F(DisplayADriver, ATransferFailureIsTracedAndTheModelKept)
{
    mDevice.mFailWrites = true;
    cTraceCapture traces;
    mDriver->SetText(0, tDriver::eLCDRectMainText, "Pno", 0, 0);
    mBoard.USBStart();
    EXPECT_TRUE(traces.Contains("Error Tx File"));
    // The text is drawn into pixel memory before the transfer, so the failure does not undo it.
    EXPECT_EQ(GlyphOf('P'), Cell(0, 2, 5));
    // Writes work again before the fixture goes, since the driver's destructor sends its off
    // commands.
    mDevice.mFailWrites = false;
}

TEST_F(DisplayADriver, DestructionSwitchesTheDisplaysOffAndLeavesTheBus)
{
    Packets();
    // After this the helpers that read pixel memory must not be called; Packets() needs just the
    // device.
    mDriver.reset();
    const std::vector<sPacket> packets = Packets();
    ASSERT_EQ(2u, packets.size());
    EXPECT_EQ(0, packets[0].mAddress);
    EXPECT_EQ((tBytes{0xAE}), packets[0].mCommands);
    EXPECT_EQ(2, packets[1].mAddress);
    EXPECT_EQ(0, mBoard.GetNumberOfDrivers());
}

TEST(SurfaceDisplayPartDefaults, TheRootGetsAStripDisplayBoardTheStripsDrawOn)
{
    // The desktop system: no device on the bus, the pixel memory is the model.
    iSurfaceDisplayParts parts;
    cUSBManager board(nullptr, "");
    // Declared after the board and so destroyed before it, because the driver's destructor still
    // uses the bus.
    std::unique_ptr<iSurfaceDisplayPart> part(parts.CreateDisplayDriver(board, 11));
    auto* driver = dynamic_cast<cDisplayADriver*>(part.get());
    ASSERT_NE(nullptr, driver);
    EXPECT_EQ(11, driver->GetBoardAddress());
    EXPECT_TRUE(driver->IsEnabled());
    // The same object has to serve as the part and as the interface the strips draw on; the cast
    // gives null if it does not.
    auto* display = dynamic_cast<iStripDisplayDriver*>(part.get());
    ASSERT_NE(nullptr, display);

    ChannelStripFakes::cRecordingBank bank;
    cOfflineStripLEDDriver leds(12, false);
    cChannelListener strip(&bank, 0, 3, display, 3, &leds);
    strip.SetText("Vocal");
    strip.SetChannelType(eChannelStripInput);
    tBytes cell;
    for (UBYTE column = 5; column < 10; ++column)
        cell.push_back(driver->GetPixelByte(3, 2, column));
    EXPECT_EQ(GlyphOf('V'), cell);
    EXPECT_NE(0, driver->GetPendingDisplays() & (1u << 3));
    // Works on a bus without a device too, and does not register the driver a second time.
    part->InitaliseDisplay();
    EXPECT_EQ(board.GetNumberOfDrivers(), 1);
}

// The four displays of one board side by side, scaled up, as a picture in the
// build folder; its pixels are probed where the drawing put them.
TEST_F(DisplayADriver, GalleryOfFourStripDisplays)
{
    mDriver->SetText(0, tDriver::eLCDRectChannelType, "Ip", 0, 0);
    mDriver->SetText(0, tDriver::eLCDRectMainText, "Vocal1", 0, 0);
    mDriver->SetText(0, tDriver::eLCDRectRotaryName, "Gain", 0, 0);
    mDriver->SetText(0, tDriver::eLCDRectMixChannel, "Aux", 0, 0);
    mDriver->SetIcon(0, tDriver::eLCDIconSafe, true);
    mDriver->ShowGain(0, 20);
    mDriver->SetText(1, tDriver::eLCDRectChannelType, "Grp", 0, 0);
    mDriver->SetText(1, tDriver::eLCDRectMainText, "Drums", 0, 0);
    mDriver->SetText(1, tDriver::eLCDRectRotaryName, "Pan", 0, 0);
    mDriver->SetIcon(1, tDriver::eLCDIconStereo, true);
    mDriver->ShowPan(1, 15);
    mDriver->SetText(2, tDriver::eLCDRectChannelType, "Main", 0, 0);
    mDriver->SetText(2, tDriver::eLCDRectMainText, "L-R", 0, 0);
    mDriver->SetDCA(2, true);
    mDriver->SetIcon(2, tDriver::eLCDIconOn, true);
    mDriver->ShowLev(2, 30);
    mDriver->SetText(3, tDriver::eLCDRectChannelType, "FXRet", 0, 0);
    mDriver->SetText(3, tDriver::eLCDRectMainText, "Reverb", 0, 0);
    mDriver->SetText(3, tDriver::eLCDRectRotaryName, "Send", 0, 0);
    mDriver->SetText(3, tDriver::eLCDRectMixChannel, "IEM", 0, 0);
    mDriver->SetIcon(3, tDriver::eLCDIconPre, true);
    mDriver->ShowGeneric(3, 24);

    constexpr int cScale = 6;
    constexpr int cGap = 4;
    constexpr int cWidth = 48;
    constexpr int cHeight = 48;
    const QRgb lit = qRgb(0xF0, 0xF4, 0xFF);
    const QRgb dark = qRgb(0x10, 0x20, 0x48);
    // Four displays of 48 columns with gaps of 4 make 204 by 48 pixels, or 1224 by 288 after
    // scaling by 6. Display n starts at column 52 * n.
    QImage image(4 * cWidth + 3 * cGap, cHeight, QImage::Format_RGB32);
    image.fill(qRgb(0x60, 0x60, 0x60));
    for (UBYTE display = 0; display < 4; ++display)
        for (int y = 0; y < cHeight; ++y)
            for (int x = 0; x < cWidth; ++x)
            {
                // Row y is bit y % 8 of page y / 8: row 26 is bit 2 of page 3, the bar.
                const bool on = mDriver->GetPixelByte(display, UBYTE(y / 8), UBYTE(x)) & (1u << (y % 8));
                image.setPixel(display * (cWidth + cGap) + x, y, on ? lit : dark);
            }
    // The default transformation does not blend pixels, so a scaled block keeps one exact colour
    // to compare.
    const QImage scaled = image.scaled(image.size() * cScale);
    EXPECT_TRUE(Gallery::Save(scaled, QStringLiteral("StripDisplayGallery"), QStringLiteral("StripDisplays")));

    // Reads the middle of a scaled block: pixel (23, 26) of display 1 is found at (52 + 23) * 6 +
    // 3 = 453 and 26 * 6 + 3 = 159.
    const auto probe = [&](int display, int x, int y) {
        return scaled.pixel((display * (cWidth + cGap) + x) * cScale + cScale / 2, y * cScale + cScale / 2);
    };
    // Display 0: the safe icon (page 3 row 0, column 43), the bar's lit
    // segment 20 (column 29, row 2) and its dark segment 21 (column 30).
    EXPECT_EQ(lit, probe(0, 43, 24));
    EXPECT_EQ(lit, probe(0, 29, 26));
    EXPECT_EQ(dark, probe(0, 30, 26));
    EXPECT_EQ(lit, probe(0, 30, 27)) << "the base line";
    // Display 1: the centred pan pointer (column 23) with both markers off.
    EXPECT_EQ(lit, probe(1, 23, 26));
    EXPECT_EQ(dark, probe(1, 24, 26));
    EXPECT_EQ(dark, probe(1, 34, 26));
    // Display 2: the DCA icon; display 3: the first column of "F" in page 1.
    EXPECT_EQ(lit, probe(2, 42, 24));
    // Row 9 is bit 1 of page 1. The rectangle begins at column 5, so column 4 beside it stays
    // dark.
    EXPECT_EQ(lit, probe(3, 5, 8 + 1));
    EXPECT_EQ(dark, probe(3, 4, 8 + 1));
}
} // namespace DisplayADriverTest
