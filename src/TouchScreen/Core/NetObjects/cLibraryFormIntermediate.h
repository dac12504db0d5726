#pragma once

// "Library Form Intermediate": the surface's Libraries key and the library
// popups. While disabled (as it starts, and while a show recall runs) a
// press is answered at once with the key off and goes no further; otherwise
// each state of the key reaches the popups through LibrarySwitchStatusChanged,
// and the popups light or darken the key as they open and close.
//
// Threads: key states arrive on the message pump and leave as a signal (the
// popups connect it queued or automatic); the slots run on the GUI thread
// and take the dispatch lock.

#include "KVNet/Core/cNetObject.h"

#include <QObject>

#include <atomic>
#include <string>

class cLibraryFormIntermediate : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr char cObjectName[] = "Library Form Intermediate";
    static constexpr UWORD cNumberOfParameters = 1;
    // Both ways with the key: bool byte.
    static constexpr UWORD P_LIBRARY_SWITCH = PARAMETER_BASE;

    // The prefix is the surface's object-name prefix ("" for this program's
    // own surface). Starts disabled; queues the link to the key.
    explicit cLibraryFormIntermediate(const std::string& surfacePrefix, QObject* parent = nullptr);
    ~cLibraryFormIntermediate() override;

    // Queues the link again.
    void CreateAssignments();
    void EntrypointMessage(cKVNetMessage& message) override;
    bool IsDisabled() const { return mDisabled; }

public slots:
    // The key lit while the popup is open (Off false), dark once it closed.
    void SetLibrarySwitchOff(bool Off);
    // Disabled darkens the key; enabled lights it when the popup is Shown.
    void SetLibrarySwitchDisabled(bool Disabled, bool Shown);

signals:
    void LibrarySwitchStatusChanged(bool Status);

private:
    void SendKey(bool lit);

    std::atomic<bool> mDisabled{true};
    std::string mSurfacePrefix;
};
