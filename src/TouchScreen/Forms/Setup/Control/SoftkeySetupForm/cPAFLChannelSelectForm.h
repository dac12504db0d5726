#pragma once

// A PAFL number (1 to 10 on screen, 0 to 9 here) and a follow-surface flag
// for the PAFL, PAFL-clear and PAFL-combo soft keys. The follow switch is
// built but hidden, and the setters only ever turn it off. A plain widget
// the soft-key setup pages place in a frame.
//
// GUI thread only. The number is stored at once; the box's driver shows it
// later, through the message queue.

#include "KVNet/Core/KVTypes.h"

#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormParts.h"

#include <QString>
#include <QWidget>

class cLabeledComponent;
class cSwitchWidget;
class cTouchScreenServices;
class cUserControlDriverWrapper;
class cValueWidget;

class cPAFLChannelSelectForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr UBYTE cNumberOfPAFLs = 10;

    // services are borrowed for the links made here.
    cPAFLChannelSelectForm(const cTouchScreenServices& services, const QString& prefix, QWidget* parent);
    ~cPAFLChannelSelectForm() override;

    void Reset();
    // Turns the follow switch off, whatever the argument.
    void SetFollowSurfacePAFL(bool follow);
    // Stored at once, limited to 0..9, and shown.
    void SetSelectedPAFLNumber(UBYTE number);
    bool GetFollowSurfacePAFL() const { return mFollowSurface; }
    UBYTE GetSelectedPAFLNumber() const { return mSelectedPAFLNumber; }

    cSwitchWidget* GetFollowSurfaceSwitch() const { return mFollowSurfaceSwitch; }
    cLabeledComponent* GetFollowSurfaceComponent() const { return mFollowSurfaceComponent; }
    cLabeledComponent* GetChannelNumberComponent() const { return mChannelNumberComponent; }
    cValueWidget* GetChannelNumberEdit() const { return mChannelNumberEdit; }
    cUserControlDriverWrapper* GetChannelNumberWrapper() const { return mChannelNumberWrapper; }

Q_SIGNALS:
    void FormControlsChanged();

public Q_SLOTS:
    void FollowSurfaceChanged();
    void PAFLNumberChanged();

private:
    SoftkeySubFormParts::cPostedValues mPosts;
    bool mFollowSurface = false;
    UBYTE mSelectedPAFLNumber = 0;
    cSwitchWidget* mFollowSurfaceSwitch = nullptr;
    cLabeledComponent* mFollowSurfaceComponent = nullptr;
    cLabeledComponent* mChannelNumberComponent = nullptr;
    cValueWidget* mChannelNumberEdit = nullptr;
    cUserControlDriverWrapper* mChannelNumberWrapper = nullptr;
};
