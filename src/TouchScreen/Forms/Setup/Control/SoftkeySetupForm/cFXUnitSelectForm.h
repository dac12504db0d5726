#pragma once

// Which tempo a tap-tempo soft key taps: the global FX tap tempo ("Global")
// or one FX unit ("Local", units 1 to 16 on screen, 0 to 15 here) and its
// left or right side. A plain widget the soft-key setup pages place in a
// frame; FormControlsChanged tells the host that a value changed.
//
// GUI thread only. The unit box's driver is the store of what it shows: a
// value posted to it comes back later, through the message queue.

#include "KVNet/Core/KVTypes.h"

#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormParts.h"

#include <QString>
#include <QWidget>

class cLabeledComponent;
class cRadioButtonContainer;
class cSwitchWidget;
class cTouchScreenServices;
class cUserControlDriverWrapper;
class cValueWidget;

class cFXUnitSelectForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr UWORD cNumberOfFXUnits = 16;

    // services are borrowed for the links made here.
    cFXUnitSelectForm(const cTouchScreenServices& services, QString prefix, QWidget* parent);
    ~cFXUnitSelectForm() override;

    void Reset();
    void SetGlobalMode(bool global);
    // 0 to 15: stored at once and shown; 16 or more is traced and ignored.
    void SetSelectedFXUnit(UWORD unit);
    void SetLeftSide(bool left);
    bool GetGlobalMode() const;
    UWORD GetSelectedFXUnit() const { return mSelectedFXUnit; }
    bool GetLeftSide() const;

    // The parts as they were built, for tests.
    cSwitchWidget* GetGlobalButton() const { return mGlobalButton; }
    cSwitchWidget* GetLocalButton() const { return mLocalButton; }
    cSwitchWidget* GetLeftButton() const { return mLeftButton; }
    cSwitchWidget* GetRightButton() const { return mRightButton; }
    cLabeledComponent* GetFXUnitComponent() const { return mFXUnitComponent; }
    cValueWidget* GetFXUnitEdit() const { return mFXUnitEdit; }
    cUserControlDriverWrapper* GetFXUnitWrapper() const { return mFXUnitWrapper; }

Q_SIGNALS:
    void FormControlsChanged();

public Q_SLOTS:
    void ModeChanged(UBYTE Mode);
    void FXUnitChanged();
    void SideChanged(UBYTE Side);

private:
    SoftkeySubFormParts::cPostedValues mPosts;
    void CreateUI(const cTouchScreenServices& services, const QString& prefix);

    UWORD mSelectedFXUnit = 0;
    cRadioButtonContainer* mModeButtons = nullptr;
    cRadioButtonContainer* mSideButtons = nullptr;
    cSwitchWidget* mGlobalButton = nullptr;
    cSwitchWidget* mLocalButton = nullptr;
    cSwitchWidget* mLeftButton = nullptr;
    cSwitchWidget* mRightButton = nullptr;
    cLabeledComponent* mFXUnitComponent = nullptr;
    cValueWidget* mFXUnitEdit = nullptr;
    cUserControlDriverWrapper* mFXUnitWrapper = nullptr;
};
