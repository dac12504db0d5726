#pragma once

// The small button that stands for one FX unit in the FX screen's rack
// overview: the unit's number and effect logo (a plate that names the unit's
// effect, or "Empty Rack" for an empty slot), the name of what feeds it,
// its program name and a left and a right meter. A left press asks the
// parent to select the unit; the parent marks the selected button on. Its
// pictures come from the context's catalogue, and the context's holder's
// input configuration changes show or hide its meters.
//
// Threads: GUI thread. The unit's signals may come from the message pump
// and reach the slots queued; SetOn may be called from any thread.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitContext.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitTypes.h"
#include "QtGUIComponents/Widgets/Texts/cFittedTextStyle.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <atomic>

class cFXUnit;
class cMeterWidget;
class cTextDisplay;

class cFXUnitParent
{
public:
    virtual ~cFXUnitParent() = default;
    virtual void FXUnitSelected(UBYTE FXUnitNumber, bool selected) = 0;
};

class cFXUnitButton : public QWidget
{
    Q_OBJECT

public:
    static constexpr char cMeterDriverPattern[] = "FX Unit %02d Button Meter %s";

    cFXUnitButton(cFXUnitParent* parent, cFXUnit* fxUnit, QWidget* parentWidget, const sFXUnitContext& context);
    ~cFXUnitButton() override;

    // Any thread.
    void SetOn(bool on);
    bool IsOn() const { return mOn.load(); }
    void SetFXReceivePointName(QString name);
    void SetFXProgramName(QString name);
    void SetButtonPixmaps();

    eFXUnitType GetFXUnitType() const { return mFXUnitType; }
    cMeterWidget* GetLeftMeter() const { return mLeftMeter; }
    cMeterWidget* GetRightMeter() const { return mRightMeter; }
    cTextDisplay* GetReceivePointNameDisplay() const { return mReceivePointNameDisplay; }
    cTextDisplay* GetProgramNameDisplay() const { return mProgramNameDisplay; }
    cTextDisplay* GetEffectNameDisplay() const { return mEffectNameDisplay; }
    // The plate's pictures, shared with every button of the same effect.
    const QPixmap& GetLogoPicture(bool on) const { return on ? mLogoOnPixmap : mLogoOffPixmap; }
    const QPixmap& GetNumberPicture(bool on) const { return on ? mLabelNumberOnPixmap : mLabelNumberOffPixmap; }

public slots:
    void ShowHideMeters();
    void IFXDSPProgTypeChanged(cFXUnit* FXUnit);

private slots:
    void FitNames();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    cMeterWidget* MakeMeter(QRect geometry, const char* side, int meterType);
    // The effect's name on the plate, in ink that reads on the plate shown.
    void NameEffect();

    cFXUnitParent* mFXUnitParent;
    const sFXUnitContext mContext;
    std::atomic<bool> mOn{false};
    QPixmap mLabelNumberOffPixmap;
    QPixmap mLogoOffPixmap;
    QPixmap mLabelNumberOnPixmap;
    QPixmap mLogoOnPixmap;
    cFXUnit* mFXUnit;
    eFXUnitType mFXUnitType = FX_UNIT_EMPTY_RACK;
    cTextDisplay* mReceivePointNameDisplay = nullptr;
    cTextDisplay* mProgramNameDisplay = nullptr;
    cTextDisplay* mEffectNameDisplay = nullptr;
    // The effect's name where it is written smaller than its style.
    sFont mEffectNameFont;
    // The two names' lines: smaller where a name is wider than its line.
    cFittedTextStyle mReceivePointNameStyle;
    cFittedTextStyle mProgramNameStyle{cFittedTextStyle::eTooWide::Elided};
    cMeterWidget* mLeftMeter = nullptr;
    cMeterWidget* mRightMeter = nullptr;
};
