#pragma once

// A gain range for the level and send-level soft keys: "Max Gain" and "Min
// Gain", each from -40 dB (read as off) to +10 dB. The box the user drags
// wins: the other follows so that the minimum stays at or below the maximum.
// A plain widget the soft-key setup pages place in a frame.
//
// GUI thread only. The setters store at once; what they post comes back
// later through the boxes' drivers and is not taken as a user change.

#include "KVNet/Core/KVTypes.h"

#include <QString>
#include <QWidget>

class cTouchScreenServices;
class cUserControlDriverWrapper;
class cValueWidget;

class cMinMaxGainForm : public QWidget
{
    Q_OBJECT

public:
    // Gain words: 0x8000 is 0 dB, 256 a dB; the bottom of the range is off.
    static constexpr UWORD cLowestGain = 0x5800;
    static constexpr UWORD cHighestGain = 0x8A00;

    // services outlive the form.
    cMinMaxGainForm(const cTouchScreenServices& services, const QString& prefix, QWidget* parent);
    ~cMinMaxGainForm() override;

    void Reset();
    void SetMinGain(UWORD gain);
    void SetMaxGain(UWORD gain);
    // 0 (off) at the bottom of the range.
    UWORD GetMinGain() const;
    UWORD GetMaxGain() const;

    cValueWidget* GetMaxGainEdit() const { return mMaxGainEdit; }
    cValueWidget* GetMinGainEdit() const { return mMinGainEdit; }
    cUserControlDriverWrapper* GetMaxGainWrapper() const { return mMaxWrapper; }
    cUserControlDriverWrapper* GetMinGainWrapper() const { return mMinWrapper; }

Q_SIGNALS:
    void FormControlsChanged();
    void MinGainChanged(UWORD Gain);
    void MaxGainChanged(UWORD Gain);

public Q_SLOTS:
    void MaxGainChanged();
    void MinGainChanged();

private:
    const cTouchScreenServices& mServices;

    static UWORD Raised(UWORD gain) { return gain < cLowestGain ? cLowestGain : gain; }
    static UWORD Off(UWORD gain) { return gain <= cLowestGain ? 0 : gain; }
    // The box that follows a drag: the gain raised to the range and posted.
    static UWORD Follow(cUserControlDriverWrapper* other, UWORD gain);

    UWORD mMaxGain = cHighestGain;
    UWORD mMinGain = cLowestGain;
    cValueWidget* mMaxGainEdit = nullptr;
    cValueWidget* mMinGainEdit = nullptr;
    cUserControlDriverWrapper* mMaxWrapper = nullptr;
    cUserControlDriverWrapper* mMinWrapper = nullptr;
};
