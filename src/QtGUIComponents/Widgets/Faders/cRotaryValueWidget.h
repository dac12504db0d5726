#pragma once

// A rotary knob that also shows its parameter's value and units texts, laid
// over the knob; the texts come from a value interpreter.

#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"

class cTextDisplay;
class cValueInterpreterQObject;
struct sTwinTextPlacement;

class cRotaryValueWidget : public cRotaryWidget
{
    Q_OBJECT

public:
    explicit cRotaryValueWidget(QWidget* parent);
    cRotaryValueWidget(const sFontStyle& style, QWidget* parent);
    cRotaryValueWidget(const sFontStyle& valueStyle, const sFontStyle& unitsStyle, QWidget* parent);
    ~cRotaryValueWidget() override;

    void Init(const sFontStyle& style);
    void Init(const sFontStyle& valueStyle, const sFontStyle& unitsStyle);
    void PrimaryInit();
    void ConnectToValueInterpreter(cValueInterpreterQObject* interpreter);
    void ConnectTextDisplayToExternalControlState();
    void SetTwinTextAlignment(cUIUtility::eAlignment alignment, unsigned char margin);
    void UpdateSizes();

    // Any thread, like the rotary's.
    void UpdateToPos(float position) override;
    cTextDisplay* GetTextDisplay() override { return mValueTextDisplay; }
    cTextDisplay* GetUnitsTextDisplay() const { return mUnitsTextDisplay; }

signals:
    void PositionUpdated(float Position);

public slots:
    void UpdateToPosSlot(float FloatValue);
    void ExternalControlSlaved(bool ConnectionState);

private slots:
    void LayoutTextDisplays();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The value and units texts, with the knob's painter.
    void PaintOver(QPainter& painter, const QRect& exposed) override;

private:
    sFontStyle mValueStyle;
    sFontStyle mUnitsStyle;
    cUIUtility::eAlignment mTextAlignment = cUIUtility::eCentre;
    unsigned char mHorizontalMargin = 0;
    cTextDisplay* mValueTextDisplay = nullptr;
    cTextDisplay* mUnitsTextDisplay = nullptr;
    std::unique_ptr<sTwinTextPlacement> mTextPlacement;
};
