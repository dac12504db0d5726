#pragma once

// The panel setup screens embed to pick one of the eight mute groups: one
// number box labelled "Mute Group:", the pick reported as the mute-group key
// (type 13, numbers 24 to 31). GUI thread; a hardware controller's number
// arrives queued.

#include "ZEMCommon/Audio/sChannelStripKey.h"

#include <QWidget>

class cLabeledComponent;
class cTouchScreenServices;
class cUserControlDataRepresenter;
class cValueWidget;

class cMuteGroupSelectForm : public QWidget
{
    Q_OBJECT

public:
    // services are borrowed for the links made here.
    cMuteGroupSelectForm(const cTouchScreenServices& services, const QString& name, QWidget* parent);
    ~cMuteGroupSelectForm() override;

    void Reset();
    void SetSetSelectedChannelStripKey(sChannelStripKey key);

    cValueWidget* GetNumberEdit() const { return mNumberEdit; }
    cUserControlDataRepresenter* GetNumberDriver() const { return mNumberDriver; }

    sChannelStripKey mSelectedChannelStripKey;

signals:
    void SelectedChannelStripKeyChanged(sChannelStripKey key);
    void FormControlsChanged();

public slots:
    void ChannelNumberChanged();

private:
    cUserControlDataRepresenter* mNumberDriver = nullptr;
    cLabeledComponent* mNumberComponent = nullptr;
    cValueWidget* mNumberEdit = nullptr;
};
