#pragma once

// The touch screen's hub for the surface's soft controls beside it (two rows
// of three soft rotaries with RGB LEDs, an in switch, in LED and peak LED per
// row, and the three-key page switch): one network object that links each of
// those surface objects to a parameter of its own and relays whatever
// arrives on those parameters to the other side. The east zone's forms link
// their controls to this object's parameters by its name, follow the page
// through SoftRotaryPage and change it with SetCurrentPage.
//
// The manager keeps only the page and the six LED colours. A page change or
// an LED value is not informed directly: it is posted to the manager itself,
// so it reaches the subscribers on the message pump exactly as a press on
// the surface does, and the page held changes only when it arrives.
//
// Threads: messages and value requests arrive on the message pump (the page
// is written there; SoftRotaryPage is emitted there, so GUI receivers
// connect queued or automatic). The setters are called from the GUI thread
// without the dispatch lock: they only post messages and keep the colours,
// which the pump only reads.

#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/SoftSettings/cSoftSetting.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"

#include <QObject>

#include <array>
#include <atomic>
#include <string>

class cTFTSoftRotaryManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr char cProcessingObjectName[] = "TFT Processing Soft Rotary Manager Name";
    static constexpr char cSettingsObjectName[] = "TFT Settings Soft Rotary Manager Name";
    static constexpr UBYTE cRotariesPerRow = 3;

    // Both rows' page.
    static constexpr UWORD P_PAGE = PARAMETER_BASE + 3;
    // Upper row; the lower row's parameters follow at cLowerRowOffset.
    static constexpr UWORD P_UPPER_RANGE = PARAMETER_BASE + 4;
    static constexpr UWORD P_UPPER_VALUE = PARAMETER_BASE + 7;
    static constexpr UWORD P_UPPER_DELTA = PARAMETER_BASE + 10;
    static constexpr UWORD P_UPPER_LED_COLOUR = PARAMETER_BASE + 13;
    static constexpr UWORD P_UPPER_PEAK_LED = PARAMETER_BASE + 16;
    static constexpr UWORD P_UPPER_IN_SWITCH = PARAMETER_BASE + 17;
    static constexpr UWORD P_UPPER_IN_LED = PARAMETER_BASE + 18;
    static constexpr UWORD cLowerRowOffset = 15;
    static constexpr UWORD cNumberOfParameters = 34;
    // The methods relayed as they come: every row parameter, and the four
    // after them (nobody subscribes to those).
    static constexpr UWORD cFirstRelayed = P_UPPER_RANGE;
    static constexpr UWORD cLastRelayed = PARAMETER_BASE + 37;

    // The row parameter of upper (or lower) row for an upper-row parameter.
    static constexpr UWORD RowParameter(UWORD upperParameter, bool upper)
    {
        return upper ? upperParameter : UWORD(upperParameter + cLowerRowOffset);
    }

    // type chooses the processing (0) or settings (1, 2) block and name;
    // the external screen (3) has none: its links are traced and not made.
    // surfacePrefix is the surface's object-name prefix ("" for this
    // program's own surface). Queues every link. Under the dispatch lock.
    cTFTSoftRotaryManager(eTouchScreenType type, const std::string& surfacePrefix);
    ~cTFTSoftRotaryManager() override;

    static const char* ObjectNameOf(eTouchScreenType type);

    // Queues the links again (CreateAssignments).
    void CreateAssignments();

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // rotary 0 to 2; a larger one is traced and nothing is kept or sent. A
    // colour equal to the one kept sends nothing.
    void SetRotaryLEDColour(bool upper, UBYTE rotary, eRGBLEDColours colour);
    void SendRotaryLEDState(bool upper, UBYTE rotary);
    void TurnOffInSwitchLED(bool upper);
    void TurnOffPeakLED(bool upper);
    // Asks for a page; the page held changes when the request arrives. The
    // page is not limited here: the surface's page switch refuses what it has
    // no key for.
    void SetCurrentPage(UBYTE page);
    UBYTE GetCurrentPage() const { return mCurrentPage; }
    eRGBLEDColours GetRotaryLEDColour(bool upper, UBYTE rotary) const;

    // The surface objects' names with the prefix; empty (after a trace) for
    // an external screen, a rotary index above 2 or a name that cannot be made.
    std::string PageSwitchPath() const;
    std::string RotaryPath(bool upper, UBYTE index) const;
    std::string RotaryLEDPath(bool upper, UBYTE index) const;
    std::string InSwitchPath(bool upper) const;
    std::string InSwitchLEDPath(bool upper) const;
    std::string PeakLEDPath(bool upper) const;

signals:
    void SoftRotaryPage(UBYTE Page);

private:
    // The block index of the type, or -1 (traced) for a type without one.
    int Block() const;
    std::string Path(const char* name) const;
    // Posts a one-byte value to the manager itself.
    void PostToSelf(UWORD method, UBYTE value);
    void Link(const std::string& source, UWORD sourceMethod, const std::string& destination, UWORD destinationMethod,
              bool bidirectional, UBYTE sync);

    std::atomic<UBYTE> mCurrentPage{0};
    // [row][rotary], upper row first.
    std::array<std::array<std::atomic<int>, cRotariesPerRow>, 2> mColours{};
    eTouchScreenType mType;
    std::string mSurfacePrefix;
};
