#pragma once

// The content of a dynamics insert's "Skarn Options" popup: which unit (or
// stereo pair) the insert uses, and the switch between the four-band and
// the three-band multiband compressor. A press asks the unit for the other
// type; the switch follows the type the unit reports.
//
// GUI thread; the unit's type changes arrive here queued.

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

class cColouredWidget;
class cDynamicsUnitClient;
class cLabeledComponent;
class cSwitchWidget;
class cTextDisplay;

class cDynamicsSetupOptionsForm : public QWidget
{
    Q_OBJECT

public:
    explicit cDynamicsSetupOptionsForm(QWidget* parent);

    // Null unbinds; the caption and the switch keep their last state.
    void SetDynamicsUnitClient(cDynamicsUnitClient* client, bool stereo);

    cTextDisplay* GetUnitLabel() const { return mUnitLabel; }
    cSwitchWidget* GetMBCTypeSwitch() const { return mMBCTypeSwitch; }
    cColouredWidget* GetMBCTypeSwitchCover() const { return mMBCTypeSwitchCover; }

public slots:
    void SkarnMBCTypeSwitchPressed();
    void DynamicsTypeChanged();

private:
    void ShowCaption();

    QPointer<cDynamicsUnitClient> mDynamicsUnitClient;
    bool mStereo = false;
    QMetaObject::Connection mTypeConnection;
    cTextDisplay* mUnitLabel = nullptr;
    cLabeledComponent* mSwitchLayout = nullptr;
    cSwitchWidget* mMBCTypeSwitch = nullptr;
    cColouredWidget* mMBCTypeSwitchCover = nullptr;
};
