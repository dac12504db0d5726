#pragma once

// The talkback assignment form follows the surface's talk assign key: the
// key pressed puts the form on the window's global layer (layer 13,
// blocking), released takes it off. The form is added only while it is not
// shown and removed only while it is: a second blocking add would leave a
// dimming layer behind it that takes every touch.
//
// Threads: key states arrive on the message pump and reach the GUI thread
// through the object's own signal (automatic, so queued); the form is
// touched only there.

#include "KVNet/Core/cNetObject.h"

#include <QObject>

#include <string>

class QWidget;
class iFormGlobalLayer;

// What the talkback object asks of the touch-screen window (GUI thread).
class iTalkbackAssignWindow
{
public:
    virtual ~iTalkbackAssignWindow() = default;
    // The window's global layer, and its talkback assignment form; null when absent.
    virtual iFormGlobalLayer* TalkbackGlobalLayer() = 0;
    virtual QWidget* TalkbackAssignmentForm() = 0;
    // Told before the form leaves the global layer.
    virtual void TalkbackAssignmentFormAboutToBeRemoved() = 0;
};

class cUITalkbackNetObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr char cDefaultObjectName[] = "TalkbackAssignNetObject";
    static constexpr UWORD cNumberOfParameters = 1;
    // From the key: bool byte.
    static constexpr UWORD P_ASSIGN_SWITCH = PARAMETER_BASE;

    // window: borrowed, may be null (traced when the key asks for the form).
    // The prefix is the surface's object-name prefix ("" for this program's
    // own surface). Queues the link to the key.
    cUITalkbackNetObject(QObject* parent, const char* name, iTalkbackAssignWindow* window,
                         const std::string& surfacePrefix);
    // Takes the form off the global layer when it is shown.
    ~cUITalkbackNetObject() override;

    // Queues the link again.
    void CreateStaticAssignments();
    void EntrypointMessage(cKVNetMessage& message) override;

    bool IsFormShown() const { return mFormShown; }
    void AddTalkbackAssignFormToGlobalLayer();
    void RemoveTalkbackAssignFormFromGlobalLayer();

signals:
    void AssignSwitchStateChangedSignal(UBYTE state);

private slots:
    void AssignSwitchStateChangedSlot(UBYTE state);

private:
    // The form, or null after a trace of what is missing.
    QWidget* Form();

    iTalkbackAssignWindow* mWindow;
    std::string mSurfacePrefix;
    // GUI thread only.
    bool mFormShown = false;
};
