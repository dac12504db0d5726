#pragma once

// The gated reverb's envelope, drawn from the unit's live pre-delay,
// attack, hold and release: a filled outline over a baseline with a time
// axis of 0 to 600 ms, and a "MAX" warning at the 500 ms point when attack,
// hold and release together reach 500 ms. Four hidden value boxes of its own
// hold the values, bound to the same parameters as the panel's pots.
//
// GUI thread; the values arrive on the message pump and only ask for a paint.

#include "KVNet/Core/KVTypes.h"

#include <QWidget>

class cFXControlUnitBase;
class cFXUnit;
class cUserControlDriverWrapper;
class cValueWidget;

class cGatedVerbGraphWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cNumberOfValues = 4;
    // The CC of pre-delay, attack, hold and release.
    static constexpr UWORD cValueCC[cNumberOfValues] = {0, 2, 3, 4};
    // Attack, hold and release together from this many ms warn.
    static constexpr int cLimitMs = 500;

    struct sGeometry
    {
        int mLeft;
        int mRight;
        int mBase;
        int mBase1;
        int mBase2;
        int mTickBottom;
        int mLabelY;
    };

    cGatedVerbGraphWidget(cFXControlUnitBase* unit, cFXUnit* fxUnit);
    ~cGatedVerbGraphWidget() override;

    void SetSizeProperties();
    void CreateControls();
    // A coordinate of the 355 x 95 design grid at the current size.
    int GetRelativeX(int designX) const;
    int GetRelativeY(int designY) const;
    const sGeometry& GetGeometry() const { return mGeometry; }
    cUserControlDriverWrapper* GetWrapper(int index) const { return mWrappers[index]; }
    // The envelope's corner x P0 to P5 for the four words.
    void EnvelopePoints(const UWORD (&words)[cNumberOfValues], int (&points)[6]) const;
    static bool AtLimit(UWORD attack, UWORD hold, UWORD release);

public slots:
    void Update();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int Width(UWORD word) const;

    cFXControlUnitBase* mUnit;
    cFXUnit* mFXUnit;
    cValueWidget* mValues[cNumberOfValues] = {};
    cUserControlDriverWrapper* mWrappers[cNumberOfValues] = {};
    sGeometry mGeometry = {};
};
