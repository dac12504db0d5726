#pragma once

// The choice of the point in the signal chain at which all input meters and
// all mix meters take their signal: two lists, one per kind, kept in step
// with the engine's "Global Metering Sources" through synced links. The
// input variant lets the user change the input list, the mix variant the mix
// list; the other list is disabled but still follows the engine.
//
// Threads: the engine's informs arrive on the message pump; a row to show is
// handed to the GUI thread queued, and what arrives is passed on to the
// menu's other subscribers at once. The choose slots run on the GUI thread.

#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QString>

#include <atomic>

class cLabeledComponent;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cTouchScreenServices;

// A meter point the user may choose, and its name as the user reads it.
struct sMeteringSourcePoint
{
    eMeterType mType;
    const char* mName;
};

// The rows of the two lists, top to bottom.
extern const sMeteringSourcePoint gInputMeteringSourcePoints[4];
extern const sMeteringSourcePoint gMixMeteringSourcePoints[6];

class cMeteringSourceSelectMenu : public cFormBase, public cNetObject
{
    Q_OBJECT

public:
    enum eChannelType : int
    {
        eInput = 0,
        eMix = 1,
    };
    static constexpr int cInputRows = 4;
    static constexpr int cMixRows = 6;

    // services outlive the menu.
    cMeteringSourceSelectMenu(const cTouchScreenServices& services, eChannelType type, QWidget* parent);
    ~cMeteringSourceSelectMenu() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    // The two links from "Global Metering Sources" again; remove 0 makes them.
    void Link(UBYTE remove);

    // Message-pump thread: the row of a code received, shown on the GUI thread.
    void NewInputSourcePoint(eMeterType type);
    void NewMixSourcePoint(eMeterType type);

    cListSelectionWidget* GetInputList() const { return mInputList; }
    cListSelectionWidget* GetMixList() const { return mMixList; }
    eChannelType GetChannelType() const { return mChannelType; }

public slots:
    void InputSourcePointComboChanged(int ComboIndex);
    void MixSourcePointComboChanged(int ComboIndex);

private:
    const cTouchScreenServices& mServices;
    cListSelectionWidget* MakeList(cLabeledComponent* holder, const char* label, const sMeteringSourcePoint* points,
                                   int rows, bool ownList);
    void SendSourcePoint(UWORD method, const sMeteringSourcePoint* points, int rows, int index);

    eChannelType mChannelType;
    std::string mGlobalName;
    cLabeledComponent* mInputSourcesCombo = nullptr;
    cLabeledComponent* mMixSourcesCombo = nullptr;
    cListSelectionWidget* mInputList = nullptr;
    cListSelectionWidget* mMixList = nullptr;
    cListboxControlDriverWrapper* mInputListDriver = nullptr;
    cListboxControlDriverWrapper* mMixListDriver = nullptr;
    std::atomic<int> mLastInputPoint{eMeterNone};
};
