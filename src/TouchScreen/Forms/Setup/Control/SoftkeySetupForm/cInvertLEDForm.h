#pragma once

// One "Invert LED" switch: which of a key function's two variants a soft
// key takes. A plain widget the soft-key setup pages place in a frame.
// GUI thread only.

#include <QWidget>

class cSwitchWidget;

class cInvertLEDForm : public QWidget
{
    Q_OBJECT

public:
    explicit cInvertLEDForm(QWidget* parent);
    ~cInvertLEDForm() override;

    void Reset();
    void SetLEDInvertState(bool invert);
    bool GetLEDInvertState() const;
    cSwitchWidget* GetInvertLEDSwitch() const { return mInvertLEDSwitch; }

Q_SIGNALS:
    void FormControlsChanged();

private:
    cSwitchWidget* mInvertLEDSwitch = nullptr;
};
