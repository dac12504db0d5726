#pragma once

// The touch-screen window's help and home key. The surface's help key shows
// the help bubbles of the forms on screen: the help path starts with the
// window's screen tag and goes on with the tags of the main form and the
// south form and their linked children; help is offered only while both
// slots hold a form, and never during a show recall. Open panels push a tag
// that replaces the path until they pop it. The home key returns the window
// to its home screen. Help hides whenever the screen changes under it.
//
// The window makes one and keeps it as its child; everything it shows or
// asks goes through the window's public interface. GUI thread only: the
// switch drivers' values arrive queued from the message pump.

#include "TouchScreen/Core/Help/iOverrideHelpTags.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <string>

class cFormHolder;
class cHelpLinkedObject;
class cHelpViewer;
class cNotificationPopupProxy;
class cQtSignalSlotSwitchDriver;
class cTouchScreenServices;
class cUserInterfaceDialog;

class cTouchScreenHelp : public QObject, public iOverrideHelpTags
{
    Q_OBJECT
public:
    // The help switch's object name, the surface switch it is linked to and
    // the window's screen tag, by touch-screen type; type 3 links nothing.
    struct sHelpNames
    {
        const char* mHelpSwitch;
        const char* mSurfaceHelpSwitch;
        const char* mScreenTag;
    };
    static const sHelpNames& NamesOf(eTouchScreenType type);
    static constexpr char cHomeSwitchName[] = "TouchScreen Home Switch";

    // viewer: the help viewer, borrowed; null: no help can be shown.
    cTouchScreenHelp(cUserInterfaceDialog& dialog, cHelpViewer* viewer);
    ~cTouchScreenHelp() override;

    // Names and links the help switch (and, for Settings and Unified
    // windows, the home switch) to the surface's switches, once per window.
    void LinkSwitches(const std::string& surfacePrefix);
    // Hides the help on what changes the screen under it: the setup switch,
    // the surface's scene update key (Settings and Unified), the libraries
    // key, the selected channel and the banks' layers (Processing and
    // Unified), each as the services hand it out; nothing without services.
    void ConnectHelpHideSignals(const cTouchScreenServices* services);

    // Where the user is told that help cannot be shown (no help file was
    // read): a timed notification. Borrowed; null: only the trace tells.
    void SetNotifications(cNotificationPopupProxy* proxy);
    // What the notification says.
    static QString NoHelpFileText();
    // What it says when a press finds an empty slot (no channel selected).
    static QString NothingSelectedText();

    // The help tags of one form and its linked children, in order; an
    // object whose linked child covers it gives none.
    static QStringList BuildHelpPath(const cHelpLinkedObject* linked);
    // The tags of the forms in the window's slots, in order: the main
    // form's; the areas' beside it (west, then east) where the main form's
    // page speaks for them; the south area's.
    static QStringList SlotsHelpPath(const cUserInterfaceDialog& dialog);
    // The tag the viewer shows the bubbles of while a form over the whole
    // screen gives its own (the top override tag); empty when none does.
    static QString WholeScreenTag(const cUserInterfaceDialog& dialog, const cHelpViewer* viewer);

    // iOverrideHelpTags.
    void PushOverrideHelpTag(const QString& tag) override;
    void PopOverrideHelpTag() override;

    cQtSignalSlotSwitchDriver* GetHelpSwitch() const { return mHelpSwitch.get(); }
    cQtSignalSlotSwitchDriver* GetHomeSwitch() const { return mHomeSwitch.get(); }

public slots:
    void UpdateHelpPath();
    void HideHelp();
    void HardwareHelpSwitchPressed(bool On);
    void HardwareHomeSwitchPressed(bool Pressed);

private slots:
    void TurnHelpSwitchOff();

private:
    static bool Shown(const cFormHolder* holder);
    // A form over the whole screen is shown and gives its own tags.
    bool WholeScreenGivesTags() const;
    bool OffersHelp() const;

    cUserInterfaceDialog& mDialog;
    QPointer<cHelpViewer> mViewer;
    QPointer<cNotificationPopupProxy> mNotifications;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mHelpSwitch;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mHomeSwitch;
    bool mSwitchesToLink = true;
};
