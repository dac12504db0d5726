#pragma once

// "Global PreAmp Option": turns the preamp-on-surface option of every input
// on or off at once. Its two parameters are linked one way to the two
// commands of the engine's "PreAmp Option Manager" (P_DISABLE to the command
// that sets every input's flag, which turns the option off; P_ENABLE to the
// one that clears them). A request is set on the GUI thread and sent on the next tick;
// requests made between two ticks are sent once each, the disable first.
//
// Created and deleted under the dispatch lock.

#include "KVNet/Core/cNetObject.h"

#include <atomic>
#include <string>

class cGlobablPreAmpNetObject : public cNetObject
{
public:
    static constexpr char cObjectName[] = "Global PreAmp Option";
    static constexpr UWORD cNumberOfParameters = 2;
    static constexpr UWORD P_DISABLE = PARAMETER_BASE;
    static constexpr UWORD P_ENABLE = PARAMETER_BASE + 1;

    // enginePrefix: the engine discovery object's name prefix (empty for the
    // system in this process).
    explicit cGlobablPreAmpNetObject(const std::string& enginePrefix = std::string());
    ~cGlobablPreAmpNetObject() override;

    void ActionTick() override;

    // Any thread.
    void RequestDisable() { mDisableRequest = true; }
    void RequestEnable() { mEnableRequest = true; }
    bool IsDisableRequested() const { return mDisableRequest; }
    bool IsEnableRequested() const { return mEnableRequest; }

private:
    void Send(UWORD parameter, const char* what);

    std::atomic<bool> mDisableRequest{false};
    std::atomic<bool> mEnableRequest{false};
};
