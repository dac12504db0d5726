#pragma once

// What the offline system asks of the running program: to rebuild the whole
// in-process system after a new choice of units and cards. The launcher
// publishes its implementation with cOfflineSystemManager::SetHost.

class iOfflineSystemHost
{
public:
    virtual ~iOfflineSystemHost() = default;
    virtual void RequestApplicationRestart() = 0;
};
