/*
 * Runs the TQR panel, which has a set of fixed readouts and further readouts spread over pages
 * that show only in expert mode. The constructor creates every widget once, places it, binds it to
 * its CC and then calls ResetControlUnit, which fills in names, formats and enabled states from
 * the unit's present program. From then on mExpert and mPage decide what is visible: the Expert
 * and Page switches change them, and SetExpertControls applies them. A CC number below
 * cNumberOfFixed means a fixed readout; the rest index the paged arrays after subtracting that
 * count.
 */
#include "ZEMCommon/TouchScreen/FXUnits/TQR1FXControlUnit.h"

#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QLayout>
#include <QRect>

namespace TQR1FXControlUnit
{
const char cDecayDelayPageName[] = "Decay Delay";
// Indexed by mPage, so the order here is the order in which the Page switch walks.
const char* const cPageNames[cTQR1FXControlUnit::cNumberOfPages] = {
    "Reflections", "Echoes", "Decay Texture", "Decay Spectrum", "Reflection/Decay Level",
};
// The program whose first page holds only the decay delay.
constexpr eIFXDSPProgType cDecayDelayProgram = eIFXDSPProgType(4);
constexpr int cFirstPagedCC = cTQR1FXControlUnit::cNumberOfFixed;
// CC 0 and 1 sit low at the left; CC 2 to 5 along the top.
constexpr int cLowFixed = 2;

// These rectangles are in design coordinates and pass through Resized before use. The program name
// and the library rectangle overlap on purpose; LayoutComponents keeps their texts apart with a
// margin.
constexpr QRect cProgramNameRect(21, 109, 140, 51);
constexpr QRect cLibraryRect(22, 109, 268, 50);
constexpr QRect cReceivePointRect(10, 79, 290, 21);
constexpr QRect cExpertRect(334, 116, 86, 45);
constexpr QRect cPageNameRect(425, 116, 220, 45);
constexpr QRect cSpacerRect(646, 131, 33, 15);
constexpr QRect cPageSwitchRect(679, 116, 86, 45);

QRect Resized(int x, int y, int width, int height)
{
    return cFXGUIIdentity::GetResizedRect(x, y, width, height);
}
QRect Resized(const QRect& r)
{
    return Resized(r.x(), r.y(), r.width(), r.height());
}

// Qt's parent relation owns the widget, so nobody deletes it by hand. The images may be null when
// there is no catalogue.
cValueWidget* MakeValueWidget(const cFXGUIFontManager* fonts, sValueWidgetImages* images, QWidget* parent)
{
    auto* widget = new cValueWidget(fonts->mTQRValueStyle, fonts->mTQRUnitsStyle, images, parent);
    widget->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    return widget;
}

// The label starts empty; ResetControlUnit gives it the parameter's name.
cTextDisplay* MakeLabel(const cFXGUIFontManager* fonts, QWidget* parent)
{
    auto* label = new cTextDisplay(QString(), fonts->mTQRParameterLabelStyle, parent);
    label->SetTextWrapMode(Qt::TextSingleLine);
    return label;
}
} // namespace TQR1FXControlUnit

cTQR1FXControlUnit::cTQR1FXControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                       const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_TQR, context)
{
    mHelpKey = QStringLiteral("FXTQR1");
    if (cFXImages* images = mContext.mImages)
        CreateBackgroundPixmap(images->GetTQR1FXUnitBackground());
    // Both must be set before ResetControlUnit below, which uses mPage to index the page names and
    // mExpert to choose what is visible.
    mExpert = false;
    mPage = 0;
    CreateComponents();
    LayoutComponents();
    CreateControls();
    ResetControlUnit();
}

cTQR1FXControlUnit::~cTQR1FXControlUnit() = default;

// The caller must keep cc from 0 to cNumberOfFixed + cNumberOfPaged - 1, as nothing is checked
// here. With six fixed readouts, CC 8 is mPaged[2].
cValueWidget* cTQR1FXControlUnit::GetValueWidget(int cc) const
{
    return cc < cNumberOfFixed ? mFixed[cc] : mPaged[cc - cNumberOfFixed];
}

cTextDisplay* cTQR1FXControlUnit::GetLabel(int cc) const
{
    return cc < cNumberOfFixed ? mFixedLabels[cc] : mPagedLabels[cc - cNumberOfFixed];
}

// Valid only once CreateControls has stored the wrappers; the widgets and labels exist earlier,
// from CreateComponents.
cUserControlDriverWrapper* cTQR1FXControlUnit::GetWrapper(int cc) const
{
    return cc < cNumberOfFixed ? mFixedWrappers[cc] : mPagedWrappers[cc - cNumberOfFixed];
}

void cTQR1FXControlUnit::CreateComponents()
{
    using namespace TQR1FXControlUnit;
    cFXGUIFontManager* fonts = mContext.Styles().FXFonts();
    cFXImages* images = mContext.mImages;
    mProgramName = new cTextDisplay(QString(), fonts->mTQRProgramNameStyle, this);
    mProgramName->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mReceivePointDisplay = FXControlUnitParts::MakeReceivePointDisplay(this, fonts->mTQRNameStyle);
    mLibraryScroller = FXControlUnitParts::MakeLibraryScroller(this, fonts->mTQRLibraryStyle, &mLibraryDriver);
    FXControlUnitParts::KeepNamesWhole(mReceivePointDisplay, fonts->mTQRNameStyle, mLibraryScroller,
                                       fonts->mTQRLibraryStyle);
    sValueWidgetImages* dark = images != nullptr ? images->GetTQR1DarkTFTControlImages() : nullptr;
    sValueWidgetImages* main = images != nullptr ? images->GetTQR1MainTFTControlImages() : nullptr;
    // The two low readouts, CC 0 and 1, take the dark images and the upper row the main ones.
    for (int cc = 0; cc < cNumberOfFixed; ++cc)
    {
        mFixed[cc] = MakeValueWidget(fonts, cc < cLowFixed ? dark : main, this);
        mFixed[cc]->ConnectTextDisplayToExternalControlState();
        mFixedLabels[cc] = MakeLabel(fonts, this);
    }
    // Placeholders fill the slots while expert mode is off. They are disabled and bound to no CC,
    // so they serve only as blank faces.
    for (int slot = 0; slot < cNumberOfSlots; ++slot)
    {
        mPlaceholders[slot] = MakeValueWidget(fonts, dark, this);
        mPlaceholders[slot]->setEnabled(false);
        mPlaceholders[slot]->setObjectName(QStringLiteral("DisabledWidget%1").arg(slot));
    }
    for (int i = 0; i < cNumberOfPaged; ++i)
    {
        mPaged[i] = MakeValueWidget(fonts, dark, this);
        mPaged[i]->ConnectTextDisplayToExternalControlState();
        mPagedLabels[i] = MakeLabel(fonts, this);
    }

    mExpertSwitch = new cSwitchWidget(this);
    if (images != nullptr)
        mExpertSwitch->SetSwitchImages(images->GetTQR1ExpertSwitch());
    mExpertSwitch->SetFonts(fonts->mTQRExpertOffStyle, fonts->mTQRExpertOnStyle);
    mExpertSwitch->SetLabelText(QStringLiteral("Expert"), QStringLiteral("Expert"));
    // This switch holds its state, so ExpertStateChanged hears of both on and off. The Page switch
    // below is momentary and acts on the press alone.
    mExpertSwitch->SetMomentary(false);
    mExpertSwitch->setObjectName(QStringLiteral("ExpertSwitch"));
    connect(mExpertSwitch, &cSwitchWidget::StateChangedSignal, this, &cTQR1FXControlUnit::ExpertStateChanged);

    mPageName = new cTextDisplay(QString(), fonts->mTQRPageNameStyle, this);
    mPageName->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mPageNameSpacer = new cImageWidget(this);
    if (images != nullptr)
        mPageNameSpacer->SetImage(images->GetTQR1PageNameSpacer(), cImageWidget::SCALE_MODE_STRETCH);

    mPageSwitch = new cSwitchWidget(this);
    if (images != nullptr)
        mPageSwitch->SetSwitchImages(images->GetTQR1PageSwitch());
    mPageSwitch->SetMomentary(true);
    mPageSwitch->setObjectName(QStringLiteral("PageSwitch"));
    // Switched off out of expert mode, its legend dims with its face.
    mPageSwitch->SetFonts(fonts->mTQRPageSwitchStyle, fonts->mTQRPageSwitchStyle, fonts->mTQRPageSwitchDisabledStyle);
    mPageSwitch->SetLabelText(QStringLiteral("Page"), QStringLiteral("Page"));
    connect(mPageSwitch, &cSwitchWidget::Pressed, this, &cTQR1FXControlUnit::PagePressed);
}

void cTQR1FXControlUnit::LayoutComponents()
{
    using namespace TQR1FXControlUnit;
    mProgramName->setGeometry(Resized(cProgramNameRect));
    // The margin set next is measured from both geometries, so they must be set first.
    // QRect::right() is the last pixel inside, hence the + 1. At design size the name ends at 160
    // and the library starts at 22, which gives a margin of 139.
    mLibraryScroller->setGeometry(Resized(cLibraryRect));
    // The program's name stands over the scroller's left part: the
    // library's name takes the part right of it.
    mLibraryScroller->layout()->setContentsMargins(
        mProgramName->geometry().right() + 1 - mLibraryScroller->geometry().left(), 0, 0, 0);
    mReceivePointDisplay->setGeometry(Resized(cReceivePointRect));
    const int lowX[cLowFixed] = {33, 186};
    for (int cc = 0; cc < cNumberOfFixed; ++cc)
    {
        // The upper row steps by 115: CC 2 stands at x 331, CC 3 at 446 and CC 5 at 676.
        const int x = cc < cLowFixed ? lowX[cc] : 331 + 115 * (cc - cLowFixed);
        const int y = cc < cLowFixed ? 177 : 16;
        mFixed[cc]->setGeometry(Resized(x, y, 92, 62));
        // The label is three units wider than its readout on each side (98 against 92) and starts
        // on the readout's last row.
        mFixedLabels[cc]->setGeometry(Resized(x - 3, y + 61, 98, 17));
    }
    for (int slot = 0; slot < cNumberOfSlots; ++slot)
        mPlaceholders[slot]->setGeometry(Resized(331 + 115 * slot, 178, 92, 62));
    for (int i = 0; i < cNumberOfPaged; ++i)
    {
        // Readouts of different pages share the same slots, directly over the placeholders, so
        // SetExpertControls must show one page at a time.
        const int slot = i % cNumberOfSlots;
        mPaged[i]->setGeometry(Resized(331 + 115 * slot, 178, 92, 62));
        mPagedLabels[i]->setGeometry(Resized(328 + 115 * slot, 239, 98, 17));
    }
    mExpertSwitch->setGeometry(Resized(cExpertRect));
    mPageName->setGeometry(Resized(cPageNameRect));
    mPageNameSpacer->setGeometry(Resized(cSpacerRect));
    mPageSwitch->setGeometry(Resized(cPageSwitchRect));
}

void cTQR1FXControlUnit::CreateControls()
{
    const cFXGUIFontManager* fonts = mContext.Styles().FXFonts();
    // Each CC is bound once, whatever the program; a program change only alters format and state
    // in ResetControlUnit.
    for (int cc = 0; cc < cNumberOfFixed + cNumberOfPaged; ++cc)
    {
        cValueWidget* widget = GetValueWidget(cc);
        cUserControlDriverWrapper* wrapper = FXControlUnitParts::BindReadout(
            this, UWORD(cc), widget, fonts->mTQRValueStyle, fonts->mTQRUnitsStyle, false);
        (cc < cNumberOfFixed ? mFixedWrappers[cc] : mPagedWrappers[cc - cNumberOfFixed]) = wrapper;
    }
}

// Needs the wrappers as well as the widgets, so it comes last in the constructor. It leaves
// mExpert and mPage alone, so the chosen page survives a reset.
void cTQR1FXControlUnit::ResetControlUnit()
{
    const eIFXDSPProgType program = GetFXUnit()->GetIFXDSPProgType();
    mProgramName->SetText(cFXGUIIdentity::GetNameAsQString(program) + QStringLiteral(" :"));
    for (int cc = 0; cc < cNumberOfFixed + cNumberOfPaged; ++cc)
    {
        const sIFXCCParameter parameter = cFXProgramDefine::GetIFXParameter(program, UWORD(cc));
        const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter);
        // A wrapper may have no interpreter, and then the format is left unchanged.
        if (cKVCCValueInterpreterQObject* interpreter = GetWrapper(cc)->GetValueInterpreter())
            interpreter->SetFormat(sFXCCFormat::GetKVCCFormat(type.mFormat));
        // A parameter that the program fixes must not be moved by an external controller; the next
        // program may free it again, so the flag is set both ways.
        GetValueWidget(cc)->SetExternalControlSuspended(parameter.IsFixed());
        GetLabel(cc)->SetText(cFXGUIIdentity::GetParameterNameAsQString(parameter));
        mLabelFits[cc].Apply(mContext.Styles().FXFonts()->mTQRParameterLabelStyle, {GetLabel(cc)});
        // An empty parameter keeps its readout as a disabled face but loses its label.
        GetValueWidget(cc)->setEnabled(!parameter.IsEmpty());
        GetLabel(cc)->setVisible(!parameter.IsEmpty());
    }
    SetPageName();
    // Must follow the loop, which has just made the labels of used parameters visible, including
    // those of paged readouts. This call hides them again and shows only the current page's.
    SetExpertControls();
}

void cTQR1FXControlUnit::SetPageName()
{
    using namespace TQR1FXControlUnit;
    // The special title applies to the first page of that one program; its other pages keep their
    // usual names.
    const bool decayDelay = mPage == 0 && GetFXUnit()->GetIFXDSPProgType() == cDecayDelayProgram;
    mPageName->SetText(QString::fromLatin1(decayDelay ? cDecayDelayPageName : cPageNames[mPage]));
}

void cTQR1FXControlUnit::SetExpertControls()
{
    using namespace TQR1FXControlUnit;
    mPageName->setVisible(mExpert);
    mPageNameSpacer->setVisible(mExpert);
    mPageSwitch->setEnabled(mExpert);
    for (cValueWidget* placeholder : mPlaceholders)
        placeholder->setVisible(!mExpert);
    // Everything paged is first hidden and asked to drop its connection, so no readout of another
    // page stays tied to an external controller. The current page is then shown afresh, which also
    // means that its readouts are disconnected on each call.
    for (int i = 0; i < cNumberOfPaged; ++i)
    {
        mPaged[i]->PublicRequestDisconnection();
        mPaged[i]->hide();
        mPagedLabels[i]->hide();
    }
    if (!mExpert)
        return;
    const eIFXDSPProgType program = GetFXUnit()->GetIFXDSPProgType();
    // Page p covers the paged indexes from cNumberOfSlots * p to just below cNumberOfSlots * (p +
    // 1). The second bound ends the loop early if the last page is not full.
    for (int i = cNumberOfSlots * mPage; i < cNumberOfSlots * (mPage + 1) && i < cNumberOfPaged; ++i)
    {
        mPaged[i]->show();
        // The paged index is turned back into a CC number to ask whether the program uses it; an
        // unused slot shows its disabled readout without a label.
        if (!cFXProgramDefine::GetIFXParameter(program, UWORD(cFirstPagedCC + i)).IsEmpty())
            mPagedLabels[i]->show();
    }
}

void cTQR1FXControlUnit::ExpertStateChanged(UBYTE NewState)
{
    // mPage is not touched, so returning to expert mode opens the page that was last shown.
    mExpert = NewState != 0;
    SetExpertControls();
}

void cTQR1FXControlUnit::PagePressed()
{
    // Wraps round to the first page: with five pages, index 4 is followed by 0. This keeps mPage a
    // valid index for the page names.
    mPage = mPage + 1 >= cNumberOfPages ? 0 : UBYTE(mPage + 1);
    SetPageName();
    SetExpertControls();
}
