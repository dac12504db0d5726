#pragma once

// One character key of the on-screen keyboards. It knows its place in a key
// character set (key row and key within the row) and gives the character to
// type for the caps and shift state. A letter key shows one legend that
// follows caps and shift; a printed symbol key shows two fixed legends, the
// shifted character above the normal one. A press only emits Pressed(),
// which its keyboard maps to the key.

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "ZEMCommon/TouchScreen/KeyCharSets.h"

#include <QString>

class cTextDisplay;

class cKeyboardKey : public cSwitchWidget
{
    Q_OBJECT

public:
    explicit cKeyboardKey(QWidget* parent);

    // Makes the widget the key at that place of the set, with two legends
    // when asked (or when the key has a character at position 0).
    void Init(eCharSet charSet, UBYTE row, UBYTE key, bool twoLegends, UBYTE legendMargin,
              const sFontStyle& singleLegendStyle, const sFontStyle& twoLegendStyle, QString switchStyle);

    // The set's character at a position (0 to 3) for this key; 0 for none.
    char GetChar(UBYTE position) const;
    QString GetString(UBYTE position) const;
    // What this key types in that state; 0 when it types nothing.
    char GetChar(bool caps, bool shift) const;
    QString GetString(bool caps, bool shift) const;

    // The single legend follows the state; the two legends never change.
    void AssignVisibleChar(bool caps, bool shift);

    cTextDisplay* GetSingleLegend() const { return mSingleLegend; }
    cTextDisplay* GetUpperLegend() const { return mUpperLegend; }
    cTextDisplay* GetLowerLegend() const { return mLowerLegend; }
    UBYTE GetRow() const { return mRow; }
    UBYTE GetKey() const { return mKey; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    cTextDisplay* MakeLegend(QString text, const sFontStyle& style);
    void LayoutLegends();

    const sCharSet* mCharSet = nullptr;
    UBYTE mRow = 0;
    UBYTE mKey = 0;
    UBYTE mLegendMargin = 0;
    cTextDisplay* mSingleLegend = nullptr;
    cTextDisplay* mUpperLegend = nullptr;
    cTextDisplay* mLowerLegend = nullptr;
};
