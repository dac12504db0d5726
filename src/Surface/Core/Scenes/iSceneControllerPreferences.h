#pragma once

// What the scene controller reads of the user's preferences: the
// confirmation and surface-control flags it asks at each key press, the
// starting values of the scene preferences it then follows through its
// links, and where it reports a control blocked by the preferences.
// Without preferences the controller asks for no confirmation and keeps
// every control enabled.

class iSceneControllerPreferences
{
public:
    virtual ~iSceneControllerPreferences() = default;

    virtual bool GetSceneStoreConfirmation() const = 0;
    virtual bool GetSceneRecallConfirmation() const = 0;
    virtual bool GetDisableSurfaceControls() const = 0;

    // Starting values; later changes arrive on the controller's preference
    // parameters.
    virtual bool GetSceneAutoUpdate() const { return false; }
    virtual bool GetSceneAutoIncrement() const { return false; }
    virtual bool GetMoveCurrentWithEmbedded() const { return false; }

    // A control was refused because the preferences disable it.
    virtual void ControlBlocked() const = 0;
};
