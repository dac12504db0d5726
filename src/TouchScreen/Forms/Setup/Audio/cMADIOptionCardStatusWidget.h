#pragma once

// One MADI link's status page: a caption, the channel count and eleven
// lamps in twelve rows, and four "Ignore" switches for the receive flags,
// joined to their rows by lines. Every indicator is a driver linked to the
// port's "MADI Option Card Status Net Object, Port %d". GUI thread; the
// drivers are made and deleted under the dispatch lock.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Tabs/cTabLinkedObject.h"

#include <array>

class cLEDWidget;
class cLEDWidgetDriver;
class cSwitchWidget;
class cSwitchWidgetDriver;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

enum eMADILink : UBYTE
{
    eMADILink1 = 0,
    eMADILink2 = 1,
};

class cMADIOptionCardStatusWidget : public cTabLinkedSquishableWidget
{
    Q_OBJECT

public:
    static constexpr int cRows = 12;
    static constexpr int cLEDs = 11;
    static constexpr int cSwitches = 4;
    // The switches in the order Symbol Error, Parity, Valid, Active.
    enum eSwitch : int
    {
        eIgnoreSymbolError,
        eIgnoreParity,
        eIgnoreValid,
        eIgnoreActive,
    };

    cMADIOptionCardStatusWidget(UBYTE port, eMADILink link, QWidget* parent);
    ~cMADIOptionCardStatusWidget() override;

    // Rows 1 to 11 in row order (row 0 is the channel count).
    cLEDWidget* GetLED(int row) const { return mLEDs[size_t(row - 1)]; }
    cTextDisplay* GetCaption(int row) const { return mCaptions[size_t(row)]; }
    cSwitchWidget* GetSwitch(int which) const { return mSwitches[size_t(which)]; }
    cValueWidget* GetChannelCount() const { return mChannelCount; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PackLabelsAndLEDs();
    void CreateUI();
    void CreateDrivers();
    void CreateAssignments();

    UBYTE mPort;
    eMADILink mLink;
    std::array<cTextDisplay*, cRows> mCaptions{};
    std::array<cLEDWidget*, cLEDs> mLEDs{};
    cValueWidget* mChannelCount = nullptr;
    cUserControlDriverWrapper* mChannelCountDriver = nullptr;
    std::array<cSwitchWidget*, cSwitches> mSwitches{};
    std::array<cSwitchWidgetDriver*, cSwitches> mSwitchDrivers{};
    std::array<cLEDWidgetDriver*, cLEDs> mLEDDrivers{};
};
