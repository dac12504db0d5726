/*
 * Builds a key's legends from its place in a character set and works out which character it types
 * for the caps and shift state. Init() has to come first: it looks up the set that GetChar()
 * reads, and without a set every lookup gives 0. The legends are child labels owned by the key;
 * Init() replaces them and LayoutLegends() places them, again after each resize.
 */
#include "TouchScreen/Forms/Keyboards/cKeyboardKey.h"

#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"

#include <QResizeEvent>

namespace KeyboardKeyDetail
{
// Positions of a key's four characters.
constexpr UBYTE cUpperLegend = 0;
constexpr UBYTE cNormal = 1;
constexpr UBYTE cCaps = 2;
constexpr UBYTE cShift = 3;
} // namespace KeyboardKeyDetail

cKeyboardKey::cKeyboardKey(QWidget* parent)
    : cSwitchWidget(parent)
{
}

void cKeyboardKey::Init(eCharSet charSet, UBYTE row, UBYTE key, bool twoLegends, UBYTE legendMargin,
                        const sFontStyle& singleLegendStyle, const sFontStyle& twoLegendStyle, QString switchStyle)
{
    using namespace KeyboardKeyDetail;
    SetStyle(switchStyle, false);
    SetNumberOfStates(1);
    mCharSet = cKeyCharSets::GetCharSet(charSet);
    mRow = row;
    mKey = key;
    mLegendMargin = legendMargin;

    // Init() can run again on the same key, so the old legends go first; deleting a child widget
    // also takes it out of its parent. The set, row and key are stored above because GetChar()
    // below reads them.
    delete mSingleLegend;
    delete mUpperLegend;
    delete mLowerLegend;
    mSingleLegend = mUpperLegend = mLowerLegend = nullptr;
    if (!twoLegends && GetChar(cUpperLegend) == 0)
    {
        mSingleLegend = MakeLegend(GetString(cNormal), singleLegendStyle);
    }
    else
    {
        // A position without a character gets no label, so either pointer can stay null in this
        // branch.
        if (GetChar(cUpperLegend) != 0)
            mUpperLegend = MakeLegend(GetString(cUpperLegend), twoLegendStyle);
        if (GetChar(cNormal) != 0)
            mLowerLegend = MakeLegend(GetString(cNormal), twoLegendStyle);
    }
    LayoutLegends();
}

cTextDisplay* cKeyboardKey::MakeLegend(QString text, const sFontStyle& style)
{
    auto* legend = new cTextDisplay(text, style, this);
    // A press on the legend is a press on the key.
    legend->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A child added to a parent that is already on screen stays hidden until it is shown.
    legend->show();
    return legend;
}

char cKeyboardKey::GetChar(UBYTE position) const
{
    if (mCharSet == nullptr)
        return 0;
    return mCharSet->GetChar(mRow, mKey, position);
}

QString cKeyboardKey::GetString(UBYTE position) const
{
    // For 0 this is a string of one null character, not an empty one, so a missing character is
    // tested with GetChar().
    return QString(QChar::fromLatin1(GetChar(position)));
}

char cKeyboardKey::GetChar(bool caps, bool shift) const
{
    using namespace KeyboardKeyDetail;
    const char normal = GetChar(cNormal);
    const char withCaps = GetChar(cCaps);
    const char withShift = GetChar(cShift);
    // Both on: shift wins only on a key caps does not change, so a letter
    // goes back to lower case.
    if (caps && shift)
    {
        // A digit key holding '1', '1' and '!' gives '!' here. A letter key holding 'a', 'A' and
        // 'A' fails the test and falls through to 'a'.
        if (withCaps == normal && withShift != 0)
            return withShift;
    }
    else if (shift)
    {
        if (withShift != 0)
            return withShift;
    }
    else if (caps)
    {
        if (withCaps != 0)
            return withCaps;
    }
    // Also reached when the entry for the state is 0; the character at position 0 is the last
    // resort.
    if (normal != 0)
        return normal;
    return GetChar(cUpperLegend);
}

QString cKeyboardKey::GetString(bool caps, bool shift) const
{
    return QString(QChar::fromLatin1(GetChar(caps, shift)));
}

void cKeyboardKey::AssignVisibleChar(bool caps, bool shift)
{
    if (mSingleLegend != nullptr)
        mSingleLegend->SetText(GetString(caps, shift));
}

void cKeyboardKey::resizeEvent(QResizeEvent* event)
{
    LayoutLegends();
    cSwitchWidget::resizeEvent(event);
}

void cKeyboardKey::LayoutLegends()
{
    const int width = this->width();
    const int height = this->height();
    if (mSingleLegend != nullptr)
        mSingleLegend->setGeometry(0, 1, width, height - 2);
    // With height 51 and margin 4, half is 43 / 2 = 21: the upper legend starts at 4, the lower at
    // 25, and the odd pixel is left at the bottom.
    const int half = (height - 2 * mLegendMargin) / 2;
    if (mUpperLegend != nullptr)
        mUpperLegend->setGeometry(0, mLegendMargin, width, half);
    if (mLowerLegend != nullptr)
        mLowerLegend->setGeometry(0, mLegendMargin + half, width, half);
}
