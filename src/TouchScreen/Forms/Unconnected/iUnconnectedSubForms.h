#pragma once

// What the connection-failed screen's sub-forms hold, made on first use by
// whoever the program installs (cUnconnectedRootForm::SetSubForms). Each
// maker returns a form without a parent (the screen wraps and owns it), or
// null when it has nothing to show.

class cFormBase;
class cNetworkConnectionCounter;
class cUINetworkSettingsManager;
class QString;
class cTouchScreenServices;

class iUnconnectedSubForms
{
public:
    // The network objects of one unit, made by the screen while the unit
    // counts as connected; null otherwise.
    struct sUnitNetwork
    {
        cNetworkConnectionCounter* mCounter = nullptr;
        cUINetworkSettingsManager* mManager = nullptr;
        bool Exists() const { return mCounter && mManager; }
    };

    virtual ~iUnconnectedSubForms() = default;
    virtual cFormBase* MakeSelectTargetTarvex(cTouchScreenServices& services) = 0;
    virtual cFormBase* MakeSelectTargetSurface(cTouchScreenServices& services) = 0;
    // With only the surface's parts the form shows the surface alone; with
    // only the Tarvex's, the Tarvex alone; heading titles the Tarvex's part
    // when both are shown.
    virtual cFormBase* MakeNetworkSettings(const sUnitNetwork& surface, const sUnitNetwork& tarvex,
                                           const QString& heading) = 0;
    virtual cFormBase* MakeFirmwareVersions() = 0;
    virtual cFormBase* MakeEventLog() = 0;
    // Before each showing of the event log: the form switched to the type
    // whose button deletes the logs.
    virtual void ShowEventLogForDeletion(cFormBase* eventLog) = 0;
};
