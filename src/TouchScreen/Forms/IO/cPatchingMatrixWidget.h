#pragma once

// The QML host of the I/O screen: loads "qrc:/IO/IOScreen.qml" in a context
// of its own, publishing the screen's options, permissions and controllers
// as "_config" (the grids find their model and options there). It owns the
// virtual sound-check back end and the two shared socket controllers, and
// passes configuration and permission changes to the pages.
//
// Threads: GUI thread. Built and deleted where the dispatch lock may be
// taken (its controllers own network objects).

#include "TouchScreen/Forms/IO/IOPatchModel.h"

#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "ZEMCommon/Services/eUserPermissions.h"

#include <string>

class cChannel;
class cExternalControllerManagerBase;
class cIOPatchingConfig;
class cMicPreController;
class cMixerConfigurationSignals;
class cUIOptionCardManager;
class cUIUserProfileManager;
class cVirtualSoundCheckBackend;

// What the screen reaches. Null parts are left out.
struct sIOScreenServices
{
    sIOPatchModel mModel;
    cUIUserProfileManager* mProfiles = nullptr;
    cUIOptionCardManager* mCards = nullptr;
    cExternalControllerManagerBase* mControllers = nullptr;
    std::string mEnginePrefix;
    // "_application" of the QML (may be null).
    QObject* mApplication = nullptr;
    // May be null.
    cMixerConfigurationSignals* mConfigurationSource = nullptr;
};

class cPatchingMatrixWidget : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT

public:
    enum eTabType
    {
        eOutputs = 0,
        eInputs = 1,
        eTieLines = 2,
        eVirtualSoundCheck = 3,
    };
    Q_ENUM(eTabType)

    cPatchingMatrixWidget(const sIOScreenServices& services, QWidget* parent);
    ~cPatchingMatrixWidget() override;

    // The page the widget loads.
    static QUrl Page();
    // The page's context property that has the shown tab's grid made in
    // the background (while the screen is built ahead).
    static constexpr char cShownTabInBackground[] = "_shownTabInBackground";
    // The page's context property that lets the tabs not shown make their
    // grids (in the background). Built ahead, the screen holds only the
    // shown tab's grid until a while after it first shows
    // (cScreensAhead::AfterShown): home never reads the others, and their
    // making keeps clear of the first opening's frame.
    static constexpr char cOtherTabsWanted[] = "_otherTabsWanted";
    // Whether the tabs not shown make their grids now.
    bool AreOtherTabsWanted() const { return mOtherTabsWanted; }

    cIOPatchingConfig* Config() const { return mConfig; }
    cVirtualSoundCheckBackend* SoundCheckBackend() const { return mBackend; }
    cMicPreController* MicPreController() const { return mMicPre; }
    bool WarnReassign() const;
    bool AssignMode() const;
    bool fullScreen() const;
    bool RadioMode() const;

    // What the form asks of the screen: the USB tabs and the sound check.
    void RequestUSBOutputState();
    void RequestUSBInputState();
    void RequestVirtualSoundCheckState();

public slots:
    void setWarnReassign(bool warn);
    void setAssignMode(bool assign);
    void setFullScreen(bool fullScreen);
    void setRadioMode(bool radio);
    void MixerConfigurationChanged(bool);
    void PermissionChanged(bool granted, eUserPermissions permission);

signals:
    void showNameAndColourPopup(cChannel* channel);
    void InputOutputTabChanged(cPatchingMatrixWidget::eTabType tab);

protected:
    // The header strips' cells in view.
    void MakeInViewAhead() override;
    void showEvent(QShowEvent* event) override;

private:
    void WantOtherTabs();

    bool mOtherTabsWanted = true;
    bool mOtherTabsAsked = false;
    cIOPatchingConfig* mConfig = nullptr;
    cVirtualSoundCheckBackend* mBackend = nullptr;
    cMicPreController* mMicPre = nullptr;
};
