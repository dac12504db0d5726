#pragma once

// The two forms of the routing screen's "Routing Options" panel, 270 x 180
// each: the DCA settings (a switch forcing the selected DCA's fader to 0 dB)
// and the settings every input's direct output shares (the source point and
// whether it follows the fader and the mute). Both bind their controls by
// name to the engine's objects and keep no state of their own.
//
// Threads: GUI thread, but for the direct-output menu's network object,
// whose EntrypointMessage runs on the message-pump thread: it stores the
// point and queues the row selection to the GUI thread.

#include "KVNet/Core/cNetObject.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QString>

#include <atomic>
#include <string>

class cChannel;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;

// The pick-off points of an input channel (the engine's numbering).
namespace InputChannelSourcePoints
{
enum ePoint : int
{
    INPUT_SOURCE_POST_PREAMP = 0,
    INPUT_SOURCE_POST_LPF = 1,
    INPUT_SOURCE_POST_GATE = 2,
    INPUT_SOURCE_POST_INS_A_RET = 3,
    INPUT_SOURCE_POST_PEQ = 4,
    INPUT_SOURCE_POST_COMP = 5,
    INPUT_SOURCE_POST_INS_B_RET = 6,
    INPUT_SOURCE_POST_DELAY = 7,
};
}
using eInputChannelSourcePoint = InputChannelSourcePoints::ePoint;

namespace InputChannelSourcePoints
{
constexpr int cCount = 8;
// The untranslated name of a point (context "Audio Source Points").
const char* Name(int point);
QString TranslatedName(int point);
}

class cDCASettingsMenu : public cFormBase
{
    Q_OBJECT

public:
    // services are borrowed for the links made here.
    cDCASettingsMenu(const cTouchScreenServices& services, QWidget* parent,
                     const std::string& enginePrefix = std::string());
    ~cDCASettingsMenu() override;

    // Makes or removes the switch's link when the bound channel is a DCA.
    void CreateAssignments(bool remove);

    cSwitchWidget* GetSwitch() const { return mSwitch; }
    cSwitchControlDriverWrapper* GetSwitchDriver() const { return mSwitchDriver; }
    cPermissionBlockingWidget* GetPermissionCover() const { return mCover; }
    cChannel* GetChannel() const { return mChannel; }

public slots:
    void ChangeChannel(cChannel* Channel);

private:
    void LinkSwitch(cChannel* channel, UBYTE remove);

    cTextDisplay* mLabel;
    cSwitchWidget* mSwitch;
    cSwitchControlDriverWrapper* mSwitchDriver = nullptr;
    cPermissionBlockingWidget* mCover;
    cChannel* mChannel = nullptr;
};

class cDirectOutSourceSelectMenu : public cFormBase, public cNetObject
{
    Q_OBJECT

public:
    static constexpr char cObjectName[] = "Direct Out Source Menu";

    // services are borrowed for the links made here.
    cDirectOutSourceSelectMenu(const cTouchScreenServices& services, QWidget* parent,
                               const std::string& enginePrefix = std::string());
    ~cDirectOutSourceSelectMenu() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    // Selects the row of the point (none for a value without a row) and
    // tells SourcePointChanged.
    void NewSourcePoint(eInputChannelSourcePoint Point);
    QString GetCurrentSource() const;
    void CreateAssignments();

    cListSelectionWidget* GetSourceList() const { return mSources; }
    cSwitchWidget* GetFollowFaderButton() const { return mFollowFader; }
    cSwitchWidget* GetFollowMuteButton() const { return mFollowMute; }
    cPermissionBlockingWidget* GetPermissionCover() const { return mCover; }

signals:
    void SourcePointChanged();

public slots:
    void SourcePointComboChanged(int ComboIndex);

private:
    std::string mEnginePrefix;
    cLabeledComponent* mSourcesCombo;
    cListSelectionWidget* mSources;
    cSwitchWidget* mFollowFader;
    cSwitchWidget* mFollowMute;
    cListboxControlDriverWrapper* mListDriver = nullptr;
    cSwitchControlDriverWrapper* mFollowFaderDriver = nullptr;
    cSwitchControlDriverWrapper* mFollowMuteDriver = nullptr;
    cPermissionBlockingWidget* mCover;
    // The last point the engine reported (pump thread), shown on the GUI thread.
    std::atomic<int> mReportedPoint{InputChannelSourcePoints::INPUT_SOURCE_POST_PREAMP};
};
