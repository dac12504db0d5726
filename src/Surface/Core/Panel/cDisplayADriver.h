#pragma once

// One strip-display board: four small monochrome displays, one per strip,
// each with its own pixel memory. The strips draw texts, status icons and the
// bar into the pixel memories; the driver remembers which regions changed and
// turns them into controller packets when the bus manager polls it. Without
// an open device the pixel memories and the change flags are all there is;
// only the packets built at once (construction, InitaliseDisplay) reach a
// device attached to the bus manager.

#include "DedodUri/Hardware/cUSBDriverBase.h"
#include "Surface/Core/Panel/iSurfaceDisplayParts.h"
#include "Surface/Core/Strips/iChannelStripParts.h"

#include <QRecursiveMutex>

class cUSBManager;

class cDisplayADriver : public cUSBDriverBase, public iSurfaceDisplayPart, public iStripDisplayDriver
{
public:
    static constexpr int cNumberOfDisplays = cStripsPerBoard;
    // Each pixel memory: 6 pages of 48 columns, one byte per page and
    // column, bit 0 the top pixel row of the page. Page 0 is never drawn.
    static constexpr int cNumberOfPages = 6;
    static constexpr int cFirstPage = 1;
    static constexpr int cNumberOfColumns = 48;
    // An odd display shares the even one's controller, 47 columns on.
    static constexpr int cOddDisplayColumnOffset = 47;
    static constexpr UBYTE cPort = 32;
    static constexpr UBYTE cKickInterval = 1;
    static constexpr UBYTE cDefaultContrast = 173;
    static constexpr UBYTE cMinContrast = 148;
    static constexpr UBYTE cMaxContrast = 198;
    // The reset line of the displays on the board.
    static constexpr UBYTE cResetPin = 11;
    // A character cell: 5 glyph columns and one blank.
    static constexpr int cGlyphWidth = 5;
    static constexpr int cCharacterWidth = 6;
    static constexpr int cNumberOfIcons = 7;
    // Address, command count, up to 14 command bytes, up to 48 data bytes.
    static constexpr int cPacketSize = 2 + 14 + cNumberOfColumns;
    static constexpr int cFrameHeaderSize = 10;

    enum eLCDConfigAction : int
    {
        eLCDConfigReset = 0,
        eLCDConfigSetup = 1,
        eLCDConfigDisplayOnOff = 2,
        eLCDConfigContrast = 3,
        eNumberOfLCDConfigActions = 4,
    };

    // The region of a display to send.
    enum eLCDDataAction : int
    {
        eLCDDataRect0 = 0,
        eLCDDataRect1 = 1,
        eLCDDataIcon0 = 2,
        eLCDDataIcon6 = 8,
        eLCDDataBar = 9,
        eLCDDataRect2 = 10,
        eLCDDataRect3 = 11,
        eNumberOfLCDDataActions = 12,
    };

    // Icons 5 and 6 exist on the display; the strips do not use them.
    static constexpr eLCDIcon eLCDIcon5 = static_cast<eLCDIcon>(5);
    static constexpr eLCDIcon eLCDIcon6 = static_cast<eLCDIcon>(6);

    // Clears the pixel memories, sets the displays up (their packets go out
    // at once), registers on the bus manager and asks it to poll.
    cDisplayADriver(cUSBManager* manager, UBYTE boardAddress);
    // Switches the displays off (asking for a poll) and leaves the bus manager.
    ~cDisplayADriver() override;

    // Drawing, as the strips call it; a display number off the board is
    // refused with a trace.
    void SetText(UBYTE display, eLCDRect rect, const char* text, UBYTE xOffset, UBYTE yOffset) override;
    void SetIcon(UBYTE display, eLCDIcon icon, bool on) override;
    void SetDCA(UBYTE display, bool on) override;
    void EyebrowOff(UBYTE display) override;
    void ShowGain(UBYTE display, UBYTE segments) override;
    void ShowTrim(UBYTE display, UBYTE segments) override;
    void ShowPan(UBYTE display, UBYTE segments) override;
    void ShowLev(UBYTE display, UBYTE segments) override;
    void ShowGeneric(UBYTE display, UBYTE segments) override;

    // The initialisation packets to the two controllers, then enabled.
    void InitaliseDisplay() override;
    // As InitaliseDisplay, then every page of every display.
    void DisplaySetup();
    void ClearDisplay();
    void SetEnabled(bool enabled);
    // Limited to cMinContrast..cMaxContrast; sent with the next poll.
    void SetContrast(UBYTE contrast);
    void SetDisplayResetAction();
    void SetDisplaySetupAction();
    void AssertDisplayReset();
    void DeassertDisplayReset();
    void SetWriteDataAction(UBYTE display, eLCDDataAction action);
    void SetWriteConfigAction(eLCDConfigAction action);

    // Sends the pending configuration actions, else the lowest pending region
    // of each changed display (while enabled); true when it sent something.
    bool USBSetup() override;
    void WriteConfig(eLCDConfigAction action);
    void WriteData(UBYTE display, eLCDDataAction action);
    void WriteRectData(UBYTE display, eLCDRect rect);
    void WriteIconData(UBYTE display, eLCDIcon icon);
    void WriteEyeData(UBYTE display);

    // Read-back of the model. Out-of-range indexes read as 0 (refused with a
    // trace).
    UBYTE GetPixelByte(UBYTE display, UBYTE page, UBYTE column) const;
    UBYTE GetBoardAddress() const { return mBoardAddress; }
    bool IsEnabled() const;
    UBYTE GetContrast() const;
    UBYTE GetPendingConfigActions() const;
    UBYTE GetPendingDisplays() const;
    UWORD GetPendingDataActions(UBYTE display) const;
    bool GetDCA(UBYTE display) const;
    // The 5 columns of a glyph, bit 0 the top row.
    static const UBYTE* Glyph(UBYTE character);

private:
    using tPage = UBYTE[cNumberOfColumns];
    using tPixelMemory = tPage[cNumberOfPages];

    bool CheckDisplay(UBYTE display, const char* operation) const;
    UBYTE* PixelByte(UBYTE display, int page, int column);
    void MarkData(UBYTE display, int action);
    void InitialisationPackets();
    // One packet: address byte, command bytes, data bytes; sent at once.
    void SendPacket(UBYTE address, const UBYTE* commands, int commandCount, const UBYTE* data, int dataCount);
    // A page-and-column packet with the display's bytes of one page.
    void SendPageData(UBYTE display, int page, int column, int count);
    void USBWriteSPI();
    // Sets the bar's base line, lights segments first..last (the others
    // dark), sets the two markers and marks the bar.
    void DrawBar(UBYTE display, const char* operation, int first, int last, bool marker24, bool marker34);

    UBYTE mPacket[cPacketSize] = {};
    int mPacketLength = 0;
    bool mTransferPending = false;
    UBYTE mFrameHeader[cFrameHeaderSize] = {};
    UBYTE mBoardAddress;
    bool mEnabled = false;
    UBYTE mContrast = cDefaultContrast;
    UBYTE mConfigActions = 0;
    UBYTE mDisplayMask = 0;
    UWORD mDataActions[cNumberOfDisplays] = {};
    tPixelMemory mPixels[cNumberOfDisplays] = {};
    bool mDCA[cNumberOfDisplays] = {};
    mutable QRecursiveMutex mMutex;
};
