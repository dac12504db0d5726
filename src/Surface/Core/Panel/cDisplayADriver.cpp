/*
 * Draws text, icons and level bars for a board of displays into a pixel memory and sends the
 * changed regions to the device. The drawing calls change only that memory and set a bit for the
 * display and region; USBSetup() later turns the bits into packets, configuration first, by way of
 * WriteConfig() or WriteData(), SendPacket() and USBWriteSPI(). Where one method locks both
 * mutexes, the bus manager's comes before mMutex. Methods lock mMutex again while they already
 * hold it, so it has to be recursive.
 */
#include "Surface/Core/Panel/cDisplayADriver.h"

#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Hardware/iUSBDevice.h"
#include "KVNet/Core/cTrace.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstring>

namespace DisplayADriverDetail
{
// Controller commands.
constexpr UBYTE cPageAddress = 0xB0;
// The column address takes two commands, the low nibble first: column 42 is 0x2A and goes out as
// 0x0A and 0x12.
constexpr UBYTE cColumnHigh = 0x10;
constexpr UBYTE cDisplayOn = 0xAF;
constexpr UBYTE cDisplayOff = 0xAE;
constexpr UBYTE cSetContrast = 0x81;
// The initialisation commands; the contrast goes in at cContrastIndex.
constexpr UBYTE cInitialisation[] = {0x24, 0x2F, 0xC4, 0xEA, 0x81, 0x00, 0xAF,
                                     0x85, 0xF1, 0x3F, 0xF2, 0x12, 0xF3, 0x37};
// Points at the 0x00 after 0x81, the contrast command. InitialisationPackets() overwrites it in a
// copy.
constexpr int cContrastIndex = 5;
// The initialisation, on/off and contrast packets go to these addresses.
constexpr UBYTE cControllerAddresses[] = {0, 2};
constexpr UBYTE cFrameHeader[cDisplayADriver::cFrameHeaderSize] = {0x00, 0x00, 0x02, 0x00, 0x00,
                                                                   0x00, 0x00, 0x00, 0xC9, 0x00};
// The constructor puts the board address here, once for the driver's life.
constexpr int cFrameAddressIndex = 7;
// Filled with the frame's length when the frame goes out.
constexpr int cFrameLengthIndex = 1;

// A text rectangle: start page, bit and column, end page, bit and column,
// and the region it marks.
struct sRect
{
    int mStartPage;
    int mStartBit;
    int mStartColumn;
    int mEndPage;
    int mEndBit;
    int mEndColumn;
    int mAction;
};
// Rectangles may share a page but not its bits: the third has bits 4 to 7 of page 3 and 0 to 5 of
// page 4, the fourth bits 6 and 7 of page 4 and 0 to 5 of page 5. The rows are indexed by eLCDRect
// and must keep its order.
constexpr sRect cRects[] = {
    {1, 0, 5, 1, 7, 37, cDisplayADriver::eLCDDataRect0},
    {2, 0, 5, 2, 7, 43, cDisplayADriver::eLCDDataRect1},
    {3, 4, 0, 4, 5, 46, cDisplayADriver::eLCDDataRect2},
    {4, 6, 10, 5, 5, 36, cDisplayADriver::eLCDDataRect3},
};
constexpr int cNumberOfRects = int(sizeof cRects / sizeof cRects[0]);

// An icon: one pixel.
struct sIcon
{
    int mPage;
    int mBit;
    int mColumn;
};
// Icons use bits 0 and 1 of page 3, below the bar (bits 2 and 3) and the third rectangle (bits 4
// to 7), so they can share a byte with both. The rows are indexed by eLCDIcon.
constexpr sIcon cIcons[cDisplayADriver::cNumberOfIcons] = {
    {3, 0, 6}, {3, 0, 42}, {3, 0, 43}, {3, 1, 10}, {3, 1, 37}, {3, 1, 38}, {3, 1, 39},
};

// The region each data action sends: first page, page count, start column
// (for an even display) and bytes per page.
struct sRegion
{
    int mPage;
    int mPages;
    int mColumn;
    int mCount;
};
// WriteData() indexes these rows by action, so they must follow eLCDDataAction. Whole bytes are
// sent: the row for page 3, column 8, 33 bytes covers the bar and also carries the icon and text
// bits of columns 8 to 40.
constexpr sRegion cRegions[cDisplayADriver::eNumberOfLCDDataActions] = {
    {1, 1, 5, 33}, {2, 1, 5, 39}, {3, 1, 6, 1},  {3, 1, 42, 1}, {3, 1, 43, 1}, {3, 1, 10, 1},
    {3, 1, 37, 1}, {3, 1, 38, 1}, {3, 1, 39, 1}, {3, 1, 8, 33}, {3, 2, 0, 47}, {4, 2, 10, 27},
};

// The bar on page 3: a segment is bit 2 of its column, bit 3 the base line;
// the markers are bit 2 of the two gap columns.
constexpr int cBarPage = 3;
constexpr UBYTE cSegmentBit = 0x04;
constexpr UBYTE cBaseLineBit = 0x08;
constexpr int cMarker24Column = 24;
constexpr int cMarker34Column = 34;
constexpr int cCentreSegment = 15;
// Segment 15 is column 23, next to the gap at 24, and segment 24 is column 33, next to the gap at
// 34; a filled bar therefore runs on without a hole.
constexpr int cMarker24FromSegment = 15;
constexpr int cMarker34Segment = 24;

// Steps over the two marker columns: segments 0 to 15 give columns 8 to 23, 16 to 24 give 25 to
// 33, and 25 onwards start at 35. The range is not checked here; the callers loop below
// cMaxSegments.
int SegmentColumn(int segment)
{
    if (segment < 16)
        return 8 + segment;
    if (segment < 25)
        return 25 + (segment - 16);
    return 35 + (segment - 25);
}

void SetBits(UBYTE& byte, UBYTE bits, bool on)
{
    byte = on ? UBYTE(byte | bits) : UBYTE(byte & ~bits);
}

// Bits from..to of a byte.
UBYTE BitRange(int from, int to)
{
    // Both ends are included and must lie in 0 to 7: 4 to 7 gives 0xF0, 0 to 5 gives 0x3F.
    return UBYTE((0xFF << from) & (0xFF >> (7 - to)));
}

// 5 × 7 glyphs of the printable ASCII range, bit 0 the top row; every other
// code is blank.
constexpr UBYTE cFirstGlyph = 0x20;
// A glyph is five column bytes from left to right. Its row is the character code less cFirstGlyph,
// so dropping a row would shift all characters after it.
constexpr UBYTE cPrintableGlyphs[][cDisplayADriver::cGlyphWidth] = {
    {0x00, 0x00, 0x00, 0x00, 0x00}, // space
    {0x00, 0x00, 0x5F, 0x00, 0x00}, // !
    {0x00, 0x07, 0x00, 0x07, 0x00}, // "
    {0x14, 0x7F, 0x14, 0x7F, 0x14}, // #
    {0x24, 0x2A, 0x7F, 0x2A, 0x12}, // $
    {0x23, 0x13, 0x08, 0x64, 0x62}, // %
    {0x36, 0x49, 0x55, 0x22, 0x50}, // &
    {0x00, 0x05, 0x03, 0x00, 0x00}, // '
    {0x00, 0x1C, 0x22, 0x41, 0x00}, // (
    {0x00, 0x41, 0x22, 0x1C, 0x00}, // )
    {0x14, 0x08, 0x3E, 0x08, 0x14}, // *
    {0x08, 0x08, 0x3E, 0x08, 0x08}, // +
    {0x00, 0x50, 0x30, 0x00, 0x00}, // ,
    {0x08, 0x08, 0x08, 0x08, 0x08}, // -
    {0x00, 0x60, 0x60, 0x00, 0x00}, // .
    {0x20, 0x10, 0x08, 0x04, 0x02}, // /
    {0x3E, 0x51, 0x49, 0x45, 0x3E}, // 0
    {0x00, 0x42, 0x7F, 0x40, 0x00}, // 1
    {0x42, 0x61, 0x51, 0x49, 0x46}, // 2
    {0x21, 0x41, 0x45, 0x4B, 0x31}, // 3
    {0x18, 0x14, 0x12, 0x7F, 0x10}, // 4
    {0x27, 0x45, 0x45, 0x45, 0x39}, // 5
    {0x3C, 0x4A, 0x49, 0x49, 0x30}, // 6
    {0x01, 0x71, 0x09, 0x05, 0x03}, // 7
    {0x36, 0x49, 0x49, 0x49, 0x36}, // 8
    {0x06, 0x49, 0x49, 0x29, 0x1E}, // 9
    {0x00, 0x36, 0x36, 0x00, 0x00}, // :
    {0x00, 0x56, 0x36, 0x00, 0x00}, // ;
    {0x08, 0x14, 0x22, 0x41, 0x00}, // <
    {0x14, 0x14, 0x14, 0x14, 0x14}, // =
    {0x00, 0x41, 0x22, 0x14, 0x08}, // >
    {0x02, 0x01, 0x51, 0x09, 0x06}, // ?
    {0x32, 0x49, 0x79, 0x41, 0x3E}, // @
    {0x7E, 0x09, 0x09, 0x09, 0x7E}, // A
    {0x7F, 0x49, 0x49, 0x49, 0x36}, // B
    {0x3E, 0x41, 0x41, 0x41, 0x22}, // C
    {0x7F, 0x41, 0x41, 0x22, 0x1C}, // D
    {0x7F, 0x49, 0x49, 0x49, 0x41}, // E
    {0x7F, 0x09, 0x09, 0x09, 0x01}, // F
    {0x3E, 0x41, 0x49, 0x49, 0x7A}, // G
    {0x7F, 0x08, 0x08, 0x08, 0x7F}, // H
    {0x00, 0x41, 0x7F, 0x41, 0x00}, // I
    {0x20, 0x40, 0x41, 0x3F, 0x01}, // J
    {0x7F, 0x08, 0x14, 0x22, 0x41}, // K
    {0x7F, 0x40, 0x40, 0x40, 0x40}, // L
    {0x7F, 0x02, 0x0C, 0x02, 0x7F}, // M
    {0x7F, 0x04, 0x08, 0x10, 0x7F}, // N
    {0x3E, 0x41, 0x41, 0x41, 0x3E}, // O
    {0x7F, 0x09, 0x09, 0x09, 0x06}, // P
    {0x3E, 0x41, 0x51, 0x21, 0x5E}, // Q
    {0x7F, 0x09, 0x19, 0x29, 0x46}, // R
    {0x46, 0x49, 0x49, 0x49, 0x31}, // S
    {0x01, 0x01, 0x7F, 0x01, 0x01}, // T
    {0x3F, 0x40, 0x40, 0x40, 0x3F}, // U
    {0x1F, 0x20, 0x40, 0x20, 0x1F}, // V
    {0x3F, 0x40, 0x38, 0x40, 0x3F}, // W
    {0x63, 0x14, 0x08, 0x14, 0x63}, // X
    {0x07, 0x08, 0x70, 0x08, 0x07}, // Y
    {0x61, 0x51, 0x49, 0x45, 0x43}, // Z
    {0x00, 0x7F, 0x41, 0x41, 0x00}, // [
    {0x02, 0x04, 0x08, 0x10, 0x20}, // backslash
    {0x00, 0x41, 0x41, 0x7F, 0x00}, // ]
    {0x04, 0x02, 0x01, 0x02, 0x04}, // ^
    {0x40, 0x40, 0x40, 0x40, 0x40}, // _
    {0x00, 0x01, 0x02, 0x04, 0x00}, // `
    {0x20, 0x54, 0x54, 0x54, 0x78}, // a
    {0x7F, 0x48, 0x44, 0x44, 0x38}, // b
    {0x38, 0x44, 0x44, 0x44, 0x20}, // c
    {0x38, 0x44, 0x44, 0x48, 0x7F}, // d
    {0x38, 0x54, 0x54, 0x54, 0x18}, // e
    {0x08, 0x7E, 0x09, 0x01, 0x02}, // f
    {0x0C, 0x52, 0x52, 0x52, 0x3E}, // g
    {0x7F, 0x08, 0x04, 0x04, 0x78}, // h
    {0x00, 0x44, 0x7D, 0x40, 0x00}, // i
    {0x20, 0x40, 0x44, 0x3D, 0x00}, // j
    {0x7F, 0x10, 0x28, 0x44, 0x00}, // k
    {0x00, 0x41, 0x7F, 0x40, 0x00}, // l
    {0x7C, 0x04, 0x18, 0x04, 0x78}, // m
    {0x7C, 0x08, 0x04, 0x04, 0x78}, // n
    {0x38, 0x44, 0x44, 0x44, 0x38}, // o
    {0x7C, 0x14, 0x14, 0x14, 0x08}, // p
    {0x08, 0x14, 0x14, 0x18, 0x7C}, // q
    {0x7C, 0x08, 0x04, 0x04, 0x08}, // r
    {0x48, 0x54, 0x54, 0x54, 0x20}, // s
    {0x04, 0x3F, 0x44, 0x40, 0x20}, // t
    {0x3C, 0x40, 0x40, 0x20, 0x7C}, // u
    {0x1C, 0x20, 0x40, 0x20, 0x1C}, // v
    {0x3C, 0x40, 0x30, 0x40, 0x3C}, // w
    {0x44, 0x28, 0x10, 0x28, 0x44}, // x
    {0x0C, 0x50, 0x50, 0x50, 0x3C}, // y
    {0x44, 0x64, 0x54, 0x4C, 0x44}, // z
    {0x00, 0x08, 0x36, 0x41, 0x00}, // {
    {0x00, 0x00, 0x7F, 0x00, 0x00}, // |
    {0x00, 0x41, 0x36, 0x08, 0x00}, // }
    {0x08, 0x04, 0x08, 0x10, 0x08}, // ~
};
constexpr int cNumberOfPrintableGlyphs = int(sizeof cPrintableGlyphs / sizeof cPrintableGlyphs[0]);
constexpr UBYTE cBlankGlyph[cDisplayADriver::cGlyphWidth] = {};
} // namespace DisplayADriverDetail

cDisplayADriver::cDisplayADriver(cUSBManager* manager, UBYTE boardAddress)
    : cUSBDriverBase(manager)
    , mBoardAddress(boardAddress)
{
    using namespace DisplayADriverDetail;
    // The header must be complete before DisplaySetup(), whose packets are sent behind it.
    std::memcpy(mFrameHeader, cFrameHeader, sizeof mFrameHeader);
    mFrameHeader[cFrameAddressIndex] = boardAddress;
    DisplaySetup();
    AddDriver(cPort, cKickInterval);
    USBStart();
}

cDisplayADriver::~cDisplayADriver()
{
    // Queues the off command and starts the bus only if the displays were on; the USBStart() after
    // it runs in either case, and both come before the driver is removed.
    SetEnabled(false);
    USBStart();
    RemoveDriver();
}

// --- Checks and the model -----------------------------------------------------

bool cDisplayADriver::CheckDisplay(UBYTE display, const char* operation) const
{
    // On false the callers give up at once, leaving pixel memory and pending bits as they were.
    if (display < cNumberOfDisplays)
        return true;
    KV_ERR("%s: display %u is not on the board (0 to %d) - refused", operation, unsigned(display),
           cNumberOfDisplays - 1);
    return false;
}

// Hands out a pointer into mPixels without locking, so the caller must hold mMutex while using it.
// Pages below cFirstPage are refused here, though GetPixelByte() does read them.
UBYTE* cDisplayADriver::PixelByte(UBYTE display, int page, int column)
{
    if (display >= cNumberOfDisplays || page < cFirstPage || page >= cNumberOfPages || column < 0 ||
        column >= cNumberOfColumns)
    {
        KV_ERR("Display %u page %d column %d is outside the pixel memory - refused", unsigned(display), page, column);
        return nullptr;
    }
    return &mPixels[display][page][column];
}

UBYTE cDisplayADriver::GetPixelByte(UBYTE display, UBYTE page, UBYTE column) const
{
    QMutexLocker lock(&mMutex);
    if (display >= cNumberOfDisplays || page >= cNumberOfPages || column >= cNumberOfColumns)
    {
        KV_ERR("Display %u page %u column %u is outside the pixel memory", unsigned(display), unsigned(page),
               unsigned(column));
        // The same value as eight dark pixels; only the log tells the two apart.
        return 0;
    }
    return mPixels[display][page][column];
}

bool cDisplayADriver::IsEnabled() const
{
    QMutexLocker lock(&mMutex);
    return mEnabled;
}

UBYTE cDisplayADriver::GetContrast() const
{
    QMutexLocker lock(&mMutex);
    return mContrast;
}

UBYTE cDisplayADriver::GetPendingConfigActions() const
{
    QMutexLocker lock(&mMutex);
    // A bit stays set until USBSetup() has carried out its action.
    return mConfigActions;
}

UBYTE cDisplayADriver::GetPendingDisplays() const
{
    QMutexLocker lock(&mMutex);
    return mDisplayMask;
}

UWORD cDisplayADriver::GetPendingDataActions(UBYTE display) const
{
    QMutexLocker lock(&mMutex);
    // An unknown display reads as nothing pending, without an error in the log.
    return display < cNumberOfDisplays ? mDataActions[display] : UWORD(0);
}

bool cDisplayADriver::GetDCA(UBYTE display) const
{
    QMutexLocker lock(&mMutex);
    return display < cNumberOfDisplays && mDCA[display];
}

const UBYTE* cDisplayADriver::Glyph(UBYTE character)
{
    using namespace DisplayADriverDetail;
    // The digit 0 (0x30) gives row 16. Codes below the space give a negative index and end up,
    // like those past the tilde, at the blank glyph.
    const int index = int(character) - cFirstGlyph;
    return index >= 0 && index < cNumberOfPrintableGlyphs ? cPrintableGlyphs[index] : cBlankGlyph;
}

// Marking a region twice before it is sent still sends it once, with the pixels of that later
// moment. Nothing here starts the bus, and the arguments are not checked, so callers must have
// done so.
void cDisplayADriver::MarkData(UBYTE display, int action)
{
    QMutexLocker lock(&mMutex);
    mDisplayMask = UBYTE(mDisplayMask | (1u << display));
    mDataActions[display] = UWORD(mDataActions[display] | (1u << action));
}

// --- Drawing ------------------------------------------------------------------

void cDisplayADriver::SetText(UBYTE display, eLCDRect rect, const char* text, UBYTE xOffset, UBYTE yOffset)
{
    using namespace DisplayADriverDetail;
    if (!CheckDisplay(display, "SetText"))
        return;
    if (rect < 0 || rect >= cNumberOfRects)
    {
        KV_ERR("SetText: unknown LCD rectangle %d - refused", int(rect));
        return;
    }
    const sRect& r = cRects[rect];
    const bool twoPages = r.mEndPage > r.mStartPage;
    const UBYTE startMask = BitRange(r.mStartBit, 7);
    const UBYTE endMask = BitRange(0, r.mEndBit);
    QMutexLocker lock(&mMutex);
    tPixelMemory& pixels = mPixels[display];
    // The rectangle is blanked first, so a shorter text leaves nothing of the old one and a null
    // or empty text clears it. The masks spare whatever else lies in the shared pages.
    for (int column = r.mStartColumn; column <= r.mEndColumn; ++column)
    {
        pixels[r.mStartPage][column] &= UBYTE(~startMask);
        if (twoPages)
            pixels[r.mEndPage][column] &= UBYTE(~endMask);
    }

    const int x = r.mStartColumn + xOffset;
    const int length = text ? int(std::strlen(text)) : 0;
    // Only whole characters count: text that does not fit before the end column is cut, and an
    // offset past that column leaves room for none.
    const int room = x > r.mEndColumn ? 0 : (r.mEndColumn - x) / cCharacterWidth;
    const int count = std::min(length, room);
    const int row = r.mStartBit + yOffset;
    // The row counts from bit 0 of the start page, so 8 to 15 lie in the end page. With an offset
    // out of range no text is drawn, but the blanked rectangle is still marked for sending.
    if (row > 15 || (row > 7 && !twoPages))
        KV_ERR("YOffset too large. Text out of LCD Rect bounds.\r\n");
    else
    {
        for (int k = 0; k < count; ++k)
        {
            const UBYTE* glyph = Glyph(UBYTE(text[k]));
            for (int g = 0; g < cGlyphWidth; ++g)
            {
                const int column = x + cCharacterWidth * k + g;
                const unsigned bits = glyph[g];
                // A glyph can straddle both pages. At row 4 the column byte 0x7E puts 0xE0 into
                // the start page and 0x7E >> 4 = 0x07 into the end page; the masks cut off what
                // would leave the rectangle.
                if (row <= 7)
                {
                    pixels[r.mStartPage][column] |= UBYTE((bits << row) & startMask);
                    if (twoPages)
                        pixels[r.mEndPage][column] |= UBYTE((bits >> (8 - row)) & endMask);
                }
                else
                    pixels[r.mEndPage][column] |= UBYTE((bits << (row - 8)) & endMask);
            }
        }
    }
    MarkData(display, r.mAction);
}

void cDisplayADriver::SetIcon(UBYTE display, eLCDIcon icon, bool on)
{
    using namespace DisplayADriverDetail;
    if (!CheckDisplay(display, "SetIcon"))
        return;
    if (icon < 0 || icon >= cNumberOfIcons)
    {
        KV_ERR("SetIcon: unknown LCD icon %d - refused", int(icon));
        return;
    }
    const sIcon& i = cIcons[icon];
    const UBYTE bit = UBYTE(1u << i.mBit);
    QMutexLocker lock(&mMutex);
    SetBits(mPixels[display][i.mPage][i.mColumn], bit, on);
    // This sum holds only while the icon actions are consecutive and in eLCDIcon order.
    MarkData(display, eLCDDataIcon0 + icon);
}

void cDisplayADriver::SetDCA(UBYTE display, bool on)
{
    if (!CheckDisplay(display, "SetDCA"))
        return;
    QMutexLocker lock(&mMutex);
    // Kept apart from the pixel: GetDCA() gives what was last set here, even if SetIcon() has
    // changed the icon since.
    mDCA[display] = on;
    SetIcon(display, eLCDIconDCA, on);
}

void cDisplayADriver::DrawBar(UBYTE display, const char* operation, int first, int last, bool marker24, bool marker34)
{
    using namespace DisplayADriverDetail;
    if (!CheckDisplay(display, operation))
        return;
    QMutexLocker lock(&mMutex);
    tPage& page = mPixels[display][cBarPage];
    // Each call redraws the whole bar, so the base line returns after EyebrowOff(). Segments first
    // to last are lit, both included, and a last beyond the bar is cut by the loop.
    for (int segment = 0; segment < cMaxSegments; ++segment)
    {
        UBYTE& column = page[SegmentColumn(segment)];
        column = UBYTE((column | cBaseLineBit) & ~cSegmentBit);
        if (segment >= first && segment <= last)
            column |= cSegmentBit;
    }
    // The gap columns get no base line, only their marker bit.
    SetBits(page[cMarker24Column], cSegmentBit, marker24);
    SetBits(page[cMarker34Column], cSegmentBit, marker34);
    MarkData(display, eLCDDataBar);
}

// Level, gain and trim fill the bar up to the value; pan and the generic bar
// point at it.
void cDisplayADriver::ShowLev(UBYTE display, UBYTE segments)
{
    using namespace DisplayADriverDetail;
    // The value is the last lit segment, so 0 still lights one. A value of 20 lights columns 8 to
    // 23, marker 24 and columns 25 to 29; marker 34 is on here at any value.
    DrawBar(display, "ShowLev", 0, segments, segments >= cMarker24FromSegment, true);
}

void cDisplayADriver::ShowGain(UBYTE display, UBYTE segments)
{
    using namespace DisplayADriverDetail;
    // Marker 34 waits for the fill here, coming on from segment 24, unlike in ShowLev().
    DrawBar(display, "ShowGain", 0, segments, segments >= cMarker24FromSegment, segments >= cMarker34Segment);
}

void cDisplayADriver::ShowTrim(UBYTE display, UBYTE segments)
{
    using namespace DisplayADriverDetail;
    DrawBar(display, "ShowTrim", 0, segments, segments >= cMarker24FromSegment, segments >= cMarker34Segment);
}

void cDisplayADriver::ShowPan(UBYTE display, UBYTE segments)
{
    using namespace DisplayADriverDetail;
    // First and last are equal, so one segment is lit. Marker 24 goes off only at the centre: 15
    // lights column 23 without it, 10 lights column 18 with it.
    DrawBar(display, "ShowPan", segments, segments, segments != cCentreSegment, segments == cMarker34Segment);
}

void cDisplayADriver::ShowGeneric(UBYTE display, UBYTE segments)
{
    using namespace DisplayADriverDetail;
    // Marker 24 works the opposite way to ShowPan(): 15 lights columns 23 and 24, 10 lights column
    // 18 alone.
    DrawBar(display, "ShowGeneric", segments, segments, segments == cCentreSegment, segments == cMarker34Segment);
}

void cDisplayADriver::EyebrowOff(UBYTE display)
{
    using namespace DisplayADriverDetail;
    if (!CheckDisplay(display, "EyebrowOff"))
        return;
    QMutexLocker lock(&mMutex);
    tPage& page = mPixels[display][cBarPage];
    // Removes the base line too, which DrawBar() always sets, and leaves the icon and text bits of
    // page 3 alone.
    for (int segment = 0; segment < cMaxSegments; ++segment)
        page[SegmentColumn(segment)] &= UBYTE(~(cSegmentBit | cBaseLineBit));
    page[cMarker24Column] &= UBYTE(~cSegmentBit);
    page[cMarker34Column] &= UBYTE(~cSegmentBit);
    MarkData(display, eLCDDataBar);
}

// --- Actions --------------------------------------------------------------------

void cDisplayADriver::SetEnabled(bool enabled)
{
    {
        QMutexLocker lock(&mMutex);
        if (enabled == mEnabled)
            return;
        // WriteConfig() reads this flag when it sends, so switching off and on again before the
        // next USBSetup() costs one command with the final state.
        mEnabled = enabled;
        mConfigActions = UBYTE(mConfigActions | (1u << eLCDConfigDisplayOnOff));
    }
    // Outside the driver's lock: the bus manager takes its own first.
    USBStart();
}

void cDisplayADriver::SetContrast(UBYTE contrast)
{
    // The comparison uses the limited value, so a second request above cMaxContrast queues
    // nothing. Unlike SetEnabled(), this does not start the bus.
    const UBYTE limited = std::min(std::max(contrast, cMinContrast), cMaxContrast);
    QMutexLocker lock(&mMutex);
    if (limited == mContrast)
        return;
    mContrast = limited;
    mConfigActions = UBYTE(mConfigActions | (1u << eLCDConfigContrast));
}

void cDisplayADriver::SetDisplayResetAction()
{
    // The reset starts the bus right away, while SetDisplaySetupAction() just leaves its bit for a
    // later USBSetup().
    SetWriteConfigAction(eLCDConfigReset);
    USBStart();
}

void cDisplayADriver::SetDisplaySetupAction()
{
    SetWriteConfigAction(eLCDConfigSetup);
}

void cDisplayADriver::AssertDisplayReset()
{
    // A low pin means reset. Without a manager the call does nothing.
    if (mManager)
        mManager->USBSetPortPin(cResetPin, false);
}

void cDisplayADriver::DeassertDisplayReset()
{
    if (mManager)
        mManager->USBSetPortPin(cResetPin, true);
}

void cDisplayADriver::SetWriteDataAction(UBYTE display, eLCDDataAction action)
{
    if (action < 0 || action >= eNumberOfLCDDataActions)
    {
        KV_ERR("Invalid LCD Data Action\r\n");
        return;
    }
    // Marks the region to be sent again without changing a pixel.
    if (CheckDisplay(display, "SetWriteDataAction"))
        MarkData(display, action);
}

void cDisplayADriver::SetWriteConfigAction(eLCDConfigAction action)
{
    if (action < 0 || action >= eNumberOfLCDConfigActions)
    {
        KV_ERR("Invalid LCD Config Action\r\n");
        return;
    }
    QMutexLocker lock(&mMutex);
    mConfigActions = UBYTE(mConfigActions | (1u << action));
}

bool cDisplayADriver::USBSetup()
{
    QMutexLocker lock(&mMutex);
    // Configuration goes before pixels: one call carries out all pending actions in enum order,
    // and the regions wait for a later call.
    if (mConfigActions != 0)
    {
        for (int action = 0; action < eNumberOfLCDConfigActions; ++action)
        {
            if (mConfigActions & (1u << action))
            {
                WriteConfig(eLCDConfigAction(action));
                // The lock is held across the write, so no other thread can set this bit again
                // between the write and the clearing.
                mConfigActions = UBYTE(mConfigActions & ~(1u << action));
            }
        }
        return true;
    }
    // While the displays are off the region bits are kept, so what was drawn meanwhile goes out
    // once they are on again.
    if (mDisplayMask == 0 || !mEnabled)
        return false;
    for (UBYTE display = 0; display < cNumberOfDisplays; ++display)
    {
        if (!(mDisplayMask & (1u << display)))
            continue;
        // One region per display and call, the lowest action first, so a busy display does not
        // hold up the others. A display with three marked regions needs three calls.
        for (int action = 0; action < eNumberOfLCDDataActions; ++action)
        {
            if (mDataActions[display] & (1u << action))
            {
                WriteData(display, eLCDDataAction(action));
                mDataActions[display] = UWORD(mDataActions[display] & ~(1u << action));
                break;
            }
        }
        // The display's bit must outlast its regions, because the test above sends nothing once no
        // display bit is left.
        if (mDataActions[display] == 0)
            mDisplayMask = UBYTE(mDisplayMask & ~(1u << display));
    }
    return true;
}

// --- Packets --------------------------------------------------------------------

void cDisplayADriver::InitialisationPackets()
{
    using namespace DisplayADriverDetail;
    QMutexLocker lock(&mMutex);
    // The contrast belongs to this driver while the table is constant, so the commands are
    // completed in a local copy.
    UBYTE commands[sizeof cInitialisation];
    std::memcpy(commands, cInitialisation, sizeof commands);
    commands[cContrastIndex] = mContrast;
    for (UBYTE address : cControllerAddresses)
        SendPacket(address, commands, int(sizeof commands), nullptr, 0);
}

void cDisplayADriver::InitaliseDisplay()
{
    // QMutexLocker does nothing with a null mutex, which lets this run without a manager.
    QMutexLocker bus(mManager ? &mManager->Mutex() : nullptr);
    QMutexLocker lock(&mMutex);
    InitialisationPackets();
    // The commands just sent include cDisplayOn, so the flag has to follow. A setup therefore ends
    // an earlier SetEnabled(false).
    mEnabled = true;
}

void cDisplayADriver::DisplaySetup()
{
    QMutexLocker bus(mManager ? &mManager->Mutex() : nullptr);
    QMutexLocker lock(&mMutex);
    // The controllers are set up before they get pixels, and the locks held over both steps keep
    // this driver's other packets from coming between.
    InitaliseDisplay();
    ClearDisplay();
}

void cDisplayADriver::ClearDisplay()
{
    QMutexLocker bus(mManager ? &mManager->Mutex() : nullptr);
    QMutexLocker lock(&mMutex);
    // Sends the pixel memory as it stands, in full width; nothing is set to zero. A later setup
    // thus brings the current picture back.
    for (UBYTE display = 0; display < cNumberOfDisplays; ++display)
        for (int page = cFirstPage; page < cNumberOfPages; ++page)
            SendPageData(display, page, 0, cNumberOfColumns);
}

void cDisplayADriver::WriteConfig(eLCDConfigAction action)
{
    using namespace DisplayADriverDetail;
    QMutexLocker bus(mManager ? &mManager->Mutex() : nullptr);
    QMutexLocker lock(&mMutex);
    switch (action)
    {
    case eLCDConfigReset:
        // The pulse sends no packets; commands and pixels are the separate eLCDConfigSetup action.
        AssertDisplayReset();
        DeassertDisplayReset();
        break;
    case eLCDConfigSetup:
        DisplaySetup();
        break;
    case eLCDConfigDisplayOnOff:
    {
        const UBYTE command = mEnabled ? cDisplayOn : cDisplayOff;
        for (UBYTE address : cControllerAddresses)
            SendPacket(address, &command, 1, nullptr, 0);
        break;
    }
    case eLCDConfigContrast:
    {
        const UBYTE commands[] = {cSetContrast, mContrast};
        for (UBYTE address : cControllerAddresses)
            SendPacket(address, commands, int(sizeof commands), nullptr, 0);
        break;
    }
    default:
        KV_ERR("Invalid LCD Config Action\r\n");
        break;
    }
}

void cDisplayADriver::WriteData(UBYTE display, eLCDDataAction action)
{
    using namespace DisplayADriverDetail;
    QMutexLocker bus(mManager ? &mManager->Mutex() : nullptr);
    if (!CheckDisplay(display, "WriteData"))
        return;
    if (action < 0 || action >= eNumberOfLCDDataActions)
    {
        KV_ERR("Invalid LCD Data Action\r\n");
        return;
    }
    const sRegion& region = cRegions[action];
    QMutexLocker lock(&mMutex);
    // A packet addresses a single page, so a region of two pages takes two packets.
    for (int page = region.mPage; page < region.mPage + region.mPages; ++page)
        SendPageData(display, page, region.mColumn, region.mCount);
}

void cDisplayADriver::WriteRectData(UBYTE display, eLCDRect rect)
{
    using namespace DisplayADriverDetail;
    if (rect < 0 || rect >= cNumberOfRects)
    {
        KV_ERR("WriteRectData: unknown LCD rectangle %d - refused", int(rect));
        return;
    }
    // Sends at once and leaves the pending bit alone, so a rectangle marked by SetText() goes out
    // again from USBSetup().
    WriteData(display, eLCDDataAction(cRects[rect].mAction));
}

void cDisplayADriver::WriteIconData(UBYTE display, eLCDIcon icon)
{
    if (icon < 0 || icon >= cNumberOfIcons)
    {
        KV_ERR("WriteIconData: unknown LCD icon %d - refused", int(icon));
        return;
    }
    WriteData(display, eLCDDataAction(eLCDDataIcon0 + icon));
}

void cDisplayADriver::WriteEyeData(UBYTE display)
{
    WriteData(display, eLCDDataBar);
}

void cDisplayADriver::SendPageData(UBYTE display, int page, int column, int count)
{
    using namespace DisplayADriverDetail;
    // The region's first and last bytes are both in the pixel memory.
    const UBYTE* bytes = PixelByte(display, page, column);
    if (!bytes || !PixelByte(display, page, column + count - 1))
        return;
    // Odd displays begin cOddDisplayColumnOffset columns further on. For an even one, page 3 and
    // column 42 become the commands 0xB3, 0x0A and 0x12.
    const int address = column + ((display & 1u) ? cOddDisplayColumnOffset : 0);
    const UBYTE commands[] = {UBYTE(cPageAddress + page), UBYTE(address & 0x0F), UBYTE(cColumnHigh + (address >> 4))};
    SendPacket(display, commands, int(sizeof commands), bytes, count);
}

void cDisplayADriver::SendPacket(UBYTE address, const UBYTE* commands, int commandCount, const UBYTE* data,
                                 int dataCount)
{
    QMutexLocker lock(&mMutex);
    // The packet is the address, the command count, the commands and then the pixel bytes; for the
    // bar that is 2 + 3 + 33 = 38 bytes. The test must precede the copies, which would otherwise
    // run past mPacket.
    if (2 + commandCount + dataCount > cPacketSize)
    {
        KV_ERR("Display packet of %d bytes does not fit the packet buffer - refused", 2 + commandCount + dataCount);
        return;
    }
    mPacket[0] = address;
    mPacket[1] = UBYTE(commandCount);
    std::memcpy(mPacket + 2, commands, size_t(commandCount));
    if (dataCount > 0)
        std::memcpy(mPacket + 2 + commandCount, data, size_t(dataCount));
    mPacketLength = 2 + commandCount + dataCount;
    // There is room for one packet only, so the lock is held from filling it until USBWriteSPI()
    // has dealt with it.
    mTransferPending = true;
    USBWriteSPI();
}

void cDisplayADriver::USBWriteSPI()
{
    using namespace DisplayADriverDetail;
    QMutexLocker lock(&mMutex);
    // The frame header goes before the packet, its length byte telling the
    // board how much follows in all.
    if (mDevice && mTransferPending)
    {
        UBYTE frame[cFrameHeaderSize + cPacketSize];
        std::memcpy(frame, mFrameHeader, cFrameHeaderSize);
        std::memcpy(frame + cFrameHeaderSize, mPacket, size_t(mPacketLength));
        const int length = cFrameHeaderSize + mPacketLength;
        // The length includes the header: the bar's 38-byte packet gives cFrameHeaderSize + 38. It
        // is a single byte, so header and packet together must not exceed 255.
        frame[cFrameLengthIndex] = UBYTE(length);
        // A short or failed write is logged and not repeated.
        if (mDevice->Write(frame, length) != length)
            KV_ERR("Error Tx File - %s", mDevice->ErrorText());
    }
    // Cleared with or without a device, so a packet made while there is none is dropped. The pixel
    // memory still holds the picture for a later DisplaySetup().
    mTransferPending = false;
}
