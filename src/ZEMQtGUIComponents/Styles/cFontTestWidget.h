#pragma once

// A developer page for judging fonts on the touch screen: a sample text, two
// value boxes and two switches in one font style, with choices of family,
// point size and colour and switches for bold and italic. Every choice is
// applied at once to every text on the page.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

#include <memory>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class cFontTestWidget : public QWidget
{
    Q_OBJECT

public:
    // The index only makes the value boxes' network names unique. The
    // style's font and colour stay the caller's: the page draws in copies.
    cFontTestWidget(int index, QWidget* parent, cFormBase* owner, sFontStyle style);
    ~cFontTestWidget() override;

    // Replaces the page's style without touching any child.
    void SetFontStyle(sFontStyle style);

    const QFont& GetWorkingFont() const { return mWorkingFont; }
    const sFontStyle& GetFontStyle() const { return mStyle; }
    cTextDisplay* GetSampleText() const { return mSampleText; }
    cSwitchWidget* GetBoldSwitch() const { return mBoldSwitch; }
    cSwitchWidget* GetItalicSwitch() const { return mItalicSwitch; }
    cListSelectionWidget* GetFamilySelection() const { return mFamilySelection; }
    cListSelectionWidget* GetColourSelection() const { return mColourSelection; }
    cListSelectionWidget* GetSizeSelection() const { return mSizeSelection; }
    cValueWidget* GetAttackBox() const { return mAttackBox; }
    cValueWidget* GetReleaseBox() const { return mReleaseBox; }

public slots:
    void SetFont(int Index);
    void SetFontSize(int Index);
    void SetFontColour(int Index);
    void BoldButtonPressed(UBYTE State);
    void ItalicButtonPressed(UBYTE State);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    cValueWidget* CreateValueBox(const char* netObjectName, cUserControlDriverWrapper*& wrapper);
    cSwitchWidget* CreateSwitch(const QString& style, const QString& label);
    cListSelectionWidget* CreateListSelection(const QStringList& items, int selected);
    void RebuildSampleFont();
    void ResetWidgetFonts();

    int mIndex;
    QStringList mFontFamilies;
    cFormBase* mOwner;
    QFont mWorkingFont;
    // The page's own colour; the style points at it once built.
    QColor mColour;
    sFontStyle mStyle;
    // The font the page built last; null while the caller's font is used.
    std::unique_ptr<sFont> mSampleFont;

    cTextDisplay* mSampleText = nullptr;
    cTextDisplay* mAttackLabel = nullptr;
    cTextDisplay* mReleaseLabel = nullptr;
    cTextDisplay* mFontLabel = nullptr;
    cTextDisplay* mColourLabel = nullptr;
    cTextDisplay* mSizeLabel = nullptr;
    cLabeledComponent* mAttackComponent = nullptr;
    cLabeledComponent* mReleaseComponent = nullptr;
    cLabeledComponent* mFontComponent = nullptr;
    cLabeledComponent* mSizeComponent = nullptr;
    cLabeledComponent* mColourComponent = nullptr;
    cSwitchWidget* mBoldSwitch = nullptr;
    cSwitchWidget* mItalicSwitch = nullptr;
    cListSelectionWidget* mFamilySelection = nullptr;
    cListSelectionWidget* mColourSelection = nullptr;
    cListSelectionWidget* mSizeSelection = nullptr;
    cValueWidget* mAttackBox = nullptr;
    cValueWidget* mReleaseBox = nullptr;
    cUserControlDriverWrapper* mAttackWrapper = nullptr;
    cUserControlDriverWrapper* mReleaseWrapper = nullptr;
};
