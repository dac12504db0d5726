/*
 * Shows a sample text, two time value boxes and controls that change the font they are drawn in.
 * The controls for family, size, bold and italic edit mWorkingFont; RebuildSampleFont then makes a
 * scaled sFont from it, points mStyle at that and has ResetWidgetFonts hand the style to the child
 * widgets. A colour choice skips the rebuild, because the style built in the constructor refers to
 * mColour by address. mSampleFont owns the current scaled font, which has to outlive its use by
 * the children.
 */
#include "ZEMQtGUIComponents/Styles/cFontTestWidget.h"

#include "AES-Standards/ParameterConversions.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Bases/cWidgetConstants.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"

#include <QPainter>
#include <QPainterPath>

namespace
{
constexpr UWORD cFontTestTimeLower = 10123;
constexpr UWORD cFontTestTimeUpper = 32633;
// Links list rows to point sizes: the constructor fills the size list from here and SetFontSize
// adds it back to the row.
constexpr int cFontTestFirstSize = 7;
// The same values as PROJECT_COLOUR_LIGHT, and the red below as entry 33 of PROJECT_COLOURS.
const QColor cFontTestFlatWhite(209, 211, 212);
const QColor cFontTestRed(237, 28, 36);
} // namespace

// Takes just the font from the given style; the colour comes from mColour, which starts white. The
// caller's font is used by pointer and has to stay alive while the style refers to it.
cFontTestWidget::cFontTestWidget(int index, QWidget* parent, cFormBase* owner, sFontStyle style)
    : QWidget(parent)
    , mIndex(index)
    , mFontFamilies({"Swis721 BT", "Swis721 BlkCn BT", "Swis721 LtCn BT", "Arial", "Arial Narrow",
                     "Arial Rounded MT Bold", "Arial Black"})
    , mOwner(owner)
    , mColour(WidgetPalette().mWhite)
    , mStyle(style.mFont, &mColour)
{
    // Without a font, mWorkingFont keeps its default, and the first choice on the page builds on
    // that.
    if (style.mFont != nullptr)
        mWorkingFont = style.mFont->mFont;

    mSampleText = new cTextDisplay(QStringLiteral("This is a Font Test"), mStyle, this);

    mAttackBox = CreateValueBox("AttackValueWidget", mAttackWrapper);
    mAttackComponent = new cLabeledComponent(this);
    // Init gets the finished box and returns the label, which is kept so that ResetWidgetFonts can
    // restyle it.
    mAttackLabel = mAttackComponent->Init(QStringLiteral("Attack"), mStyle, mAttackBox, 2, LABEL_ABOVE);
    mReleaseBox = CreateValueBox("ReleaseValueWidget", mReleaseWrapper);
    mReleaseComponent = new cLabeledComponent(this);
    mReleaseLabel = mReleaseComponent->Init(QStringLiteral("Release"), mStyle, mReleaseBox, 2, LABEL_ABOVE);

    mBoldSwitch = CreateSwitch(QStringLiteral("GREEN_RECT_BUTTON"), QStringLiteral("Bold"));
    connect(mBoldSwitch, &cSwitchWidget::StateChangedSignal, this, &cFontTestWidget::BoldButtonPressed);
    mItalicSwitch = CreateSwitch(QStringLiteral("YELLOW_RECT_BUTTON"), QStringLiteral("Italic"));
    connect(mItalicSwitch, &cSwitchWidget::StateChangedSignal, this, &cFontTestWidget::ItalicButtonPressed);

    // The first selections are made before the connections, so they change nothing.
    mFamilySelection = CreateListSelection(mFontFamilies, 0);
    mFontComponent = new cLabeledComponent(this);
    mFontLabel = mFontComponent->Init(QStringLiteral("Font"), mStyle, mFamilySelection, 2, LABEL_ABOVE);
    connect(mFamilySelection, &cListSelectionWidget::CurrentIndexChanged, this, &cFontTestWidget::SetFont);

    QStringList sizes;
    // Eight rows, 7 to 14 pt.
    for (int points = cFontTestFirstSize; points <= 14; ++points)
        sizes << QString::number(points);
    // Row 2 shows 9 pt; the working font keeps the size it was given until a row is chosen.
    mSizeSelection = CreateListSelection(sizes, 2);
    mSizeComponent = new cLabeledComponent(this);
    mSizeLabel = mSizeComponent->Init(QStringLiteral("pt size"), mStyle, mSizeSelection, 2, LABEL_ABOVE);
    connect(mSizeSelection, &cListSelectionWidget::CurrentIndexChanged, this, &cFontTestWidget::SetFontSize);

    // The order has to match the cases in SetFontColour.
    mColourSelection = CreateListSelection({"White", "Flat White", "Red", "Yellow"}, 0);
    mColourComponent = new cLabeledComponent(this);
    mColourLabel = mColourComponent->Init(QStringLiteral("Colour"), mStyle, mColourSelection, 2, LABEL_ABOVE);
    connect(mColourSelection, &cListSelectionWidget::CurrentIndexChanged, this, &cFontTestWidget::SetFontColour);
}

// The driver wrappers are children of their value boxes and go with them.
cFontTestWidget::~cFontTestWidget() = default;

// Returns the box and hands its driver wrapper back through the reference.
cValueWidget* cFontTestWidget::CreateValueBox(const char* netObjectName, cUserControlDriverWrapper*& wrapper)
{
    auto* box = new cValueWidget(this);
    box->Init(mStyle, cValueWidgetBase::SLIDER_BOX);
    box->setFixedSize(80, 40);
    // The index keeps the names of several test widgets apart: index 3 gives "AttackValueWidget3".
    // The array is a named local so that the pointer from constData stays valid during the
    // wrapper's construction.
    const QByteArray name = QByteArray(netObjectName) + QByteArray::number(mIndex);
    // The holder's external controller manager joins when the touch-screen
    // shell provides it; until then the boxes are not taken over by the
    // surface's rotary.
    wrapper = new cUserControlDriverWrapper(&gFormatTimeSec, box, name.constData(), cFontTestTimeLower,
                                            cFontTestTimeUpper, false, nullptr, cUserControl::ABSOLUTE);
    box->ConnectToValueInterpreter(wrapper->GetValueInterpreter());
    return box;
}

cSwitchWidget* cFontTestWidget::CreateSwitch(const QString& style, const QString& label)
{
    auto* button = new cSwitchWidget(this);
    const double s = cScreenScaling::GetScalingFactor();
    // A fixed size also limits later setGeometry calls: at a scaling factor of 2 the switch is 110
    // by 60, and resizeEvent then decides just its position.
    button->setFixedSize(qRound(55 * s), qRound(30 * s));
    button->SetStyle(style, false);
    // Off is white and on is dark; neither follows mColour, so the colour list leaves the switch
    // texts alone.
    button->SetFonts(sFontStyle(mStyle.mFont, &WidgetPalette().mWhite), sFontStyle(mStyle.mFont, &PROJECT_COLOUR_DARK));
    button->SetLabelText(label);
    return button;
}

cListSelectionWidget* cFontTestWidget::CreateListSelection(const QStringList& items, int selected)
{
    auto* selection = new cListSelectionWidget(this);
    // The same form is passed in two roles, the first through its cListSelectionWidgetParent base.
    cListSelectionWidgetParent* parent = mOwner;
    selection->Init(parent, mOwner, mStyle, mStyle, mStyle, mStyle, sFontStyle());
    for (const QString& item : items)
        selection->AddItem(item, false);
    // Comes after the items, since the row has to exist before it can be selected.
    selection->SetCurrentIndex(selected);
    return selection;
}

// Stores the style without restyling the children, which get it at the next ResetWidgetFonts. A
// later family, size, bold or italic choice replaces its font with one built from mWorkingFont.
void cFontTestWidget::SetFontStyle(sFontStyle style)
{
    mStyle = style;
}

void cFontTestWidget::SetFont(int Index)
{
    // Covers an index of -1 and keeps at() within its range.
    if (Index < 0 || Index >= mFontFamilies.size())
        return;
    mWorkingFont.setFamily(mFontFamilies.at(Index));
    RebuildSampleFont();
}

void cFontTestWidget::SetFontSize(int Index)
{
    // Row 0 gives 7 pt, row 5 gives 12 pt.
    mWorkingFont.setPointSize(Index + cFontTestFirstSize);
    RebuildSampleFont();
}

// Changes mColour in place, so its address in the style stays valid; the children still need the
// reset to take up the new colour.
void cFontTestWidget::SetFontColour(int Index)
{
    switch (Index)
    {
    case 0:
        mColour = WidgetPalette().mWhite;
        break;
    case 1:
        mColour = cFontTestFlatWhite;
        break;
    case 2:
        mColour = cFontTestRed;
        break;
    case 3:
        mColour = WidgetPalette().mYellow;
        break;
    // An unknown row keeps the present colour.
    default:
        break;
    }
    ResetWidgetFonts();
}

void cFontTestWidget::BoldButtonPressed(UBYTE State)
{
    // Sets one of two weights, so switching off gives Normal even if the font started with another
    // weight.
    mWorkingFont.setWeight(UBYTEToBool(State) ? QFont::Bold : QFont::Normal);
    RebuildSampleFont();
}

void cFontTestWidget::ItalicButtonPressed(UBYTE State)
{
    mWorkingFont.setStyle(UBYTEToBool(State) ? QFont::StyleItalic : QFont::StyleNormal);
    RebuildSampleFont();
}

// Scales from mWorkingFont each time rather than from the last result, so repeated choices do not
// add up the scaling.
void cFontTestWidget::RebuildSampleFont()
{
    // Every child moves to the new font before the old one goes.
    std::unique_ptr<sFont> next(new sFont);
    ScaleFont(*next, mWorkingFont, static_cast<float>(cScreenScaling::GetScalingFactor()));
    mStyle.mFont = next.get();
    ResetWidgetFonts();
    // Moving the pointer leaves the sFont at its address, so mStyle.mFont stays valid. The
    // previous sample font is deleted here; on the first call there is none, and the font passed
    // to the constructor is left to its owner.
    mSampleFont = std::move(next);
}

// A text added to this page needs its line here, or it could go on using a font that
// RebuildSampleFont deletes.
void cFontTestWidget::ResetWidgetFonts()
{
    mSampleText->SetFontStyle(mStyle);
    mAttackLabel->SetFontStyle(mStyle);
    mReleaseLabel->SetFontStyle(mStyle);
    mAttackBox->SetValueTextFontStyle(mStyle);
    mAttackBox->SetUnitsTextFontStyle(mStyle);
    mReleaseBox->SetValueTextFontStyle(mStyle);
    mReleaseBox->SetUnitsTextFontStyle(mStyle);
    mFontLabel->SetFontStyle(mStyle);
    mColourLabel->SetFontStyle(mStyle);
    mSizeLabel->SetFontStyle(mStyle);
    mFamilySelection->GetTextDisplay()->SetFontStyle(mStyle);
    mColourSelection->GetTextDisplay()->SetFontStyle(mStyle);
    mSizeSelection->GetTextDisplay()->SetFontStyle(mStyle);
    // The switches take a pair of styles with the colours CreateSwitch gave them, so just their
    // font changes.
    const sFontStyle off(mStyle.mFont, &WidgetPalette().mWhite);
    const sFontStyle on(mStyle.mFont, &PROJECT_COLOUR_DARK);
    mBoldSwitch->SetFonts(off, on);
    mItalicSwitch->SetFonts(off, on);
}

// Places the children at fixed positions whatever the new size is. At a scaling factor of 1 they
// reach 250 to the right and 495 down, so a smaller widget cuts them off.
void cFontTestWidget::resizeEvent(QResizeEvent* event)
{
    mSampleText->setGeometry(25, 40, 200, 30);
    mAttackComponent->setGeometry(10, 100, 100, 80);
    mReleaseComponent->setGeometry(150, 100, 100, 80);
    mBoldSwitch->setGeometry(70, 200, 55, 30);
    mItalicSwitch->setGeometry(140, 200, 55, 30);
    mFontComponent->setGeometry(5, 260, 240, 55);
    mSizeComponent->setGeometry(70, 340, 100, 55);
    mColourComponent->setGeometry(35, 440, 180, 55);
    QWidget::resizeEvent(event);
}

void cFontTestWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPainterPath fill;
    // With a radius of 0 this is a plain rectangle.
    fill.addRoundedRect(rect(), 0, 0);
    painter.fillPath(fill, PROJECT_COLOUR_DARK);
    QPen pen(PROJECT_COLOUR_SLATE, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    QPainterPath frame;
    // The pen is 2 wide and centred on its path, so the inset of 1 keeps the frame inside the
    // widget: at a width of 250 the sides run at 1 and 249 and cover 0 to 2 and 248 to 250. It is
    // drawn after the fill, which would hide it.
    frame.addRoundedRect(QRectF(1, 1, width() - 2, height() - 2), 0, 0);
    painter.drawPath(frame);
}
