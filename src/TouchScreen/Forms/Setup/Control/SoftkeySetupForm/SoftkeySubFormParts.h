#pragma once

// What the soft-key parameter sub-forms share: their value boxes, each a
// labelled box whose driver (a network object linked to nothing) is the
// store of the value; and the button style and fonts.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"

#include <QString>

class cFormBase;
class cKVCCFormat;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cLabeledComponent;
class cSwitchWidget;
class cTouchScreenServices;
class cUserControlDriverWrapper;
class cValueWidget;
class QWidget;
class iUIStyles;
struct sFontStyle;

namespace SoftkeySubFormParts
{
// The network-object name of a box: the host's prefix and the suffix, in the
// local 8-bit encoding, cut to 63 characters.
QByteArray DriverName(const QString& prefix, const char* suffix);

struct sValueBox
{
    cLabeledComponent* mComponent = nullptr;
    cValueWidget* mBox = nullptr;
    cUserControlDriverWrapper* mWrapper = nullptr;
};
struct sValueBoxSpec
{
    const char* mComponentName;
    const char* mSuffix;
    UWORD mLower;
    UWORD mUpper;
    const cKVCCFormat* mFormat;
    cUserControl::eContinuousControllerType mKind;
    bool mLevelType;
    int mDisplayStyle;
};
// The label above an 80 x 40 box at place, its driver made under the
// dispatch lock with the holder's external controller manager.
sValueBox MakeValueBox(const cTouchScreenServices& services, QWidget* form, const QString& prefix,
                       const sValueBoxSpec& spec, const QString& label, QRect place);
// A "LATCHING_GREY_GREEN" switch of 100 x 30 at place.
cSwitchWidget* MakeLatchingSwitch(QWidget* form, const char* name, const QString& off, const QString& on, QPoint place);
QString Common(const char* text, const char* disambiguation = nullptr);
const sFontStyle& LabelFont(const iUIStyles& styles);
const sFontStyle& ValueFont(const iUIStyles& styles);
// The box's current value through its interpreter; 0 without one.
UWORD BoxValue(const cUserControlDriverWrapper* wrapper);
void Post(cUserControlDriverWrapper* wrapper, UWORD value);

// A list of a sub-form: its popups on the owner form, in the touch screen's
// list fonts.
void InitList(const iUIStyles& styles, cListSelectionWidget* list, cFormBase* owner);
// The 500 scenes in index order, scene number index + 1, each a live scene
// item; the list repainted once at the end.
void FillSceneList(cListSelectionWidget* list);
// The list's driver (0 a row driver, 1 a delta driver) named by the prefix
// and suffix, under the dispatch lock.
cListboxControlDriverWrapper* MakeListDriver(const cTouchScreenServices& services, cListSelectionWidget* list,
                                             const QString& prefix, const char* suffix, int type);
// A label and its list laid out in their component.
void LayOut(const iUIStyles& styles, cLabeledComponent* component, const QString& text, QWidget* list);

// Tells a box's reports of the form's own posts from the user's changes. A
// post reaches the box later, through the message queue, and the box then
// reports it (a post of the value the box already shows brings no report),
// so a host that loads two keys in turn would otherwise take the first
// key's late reports for edits of the second.
class cPostedValues
{
public:
    // Posts the value to the box and expects its report.
    void Post(cUserControlDriverWrapper* wrapper, UWORD value);
    // A report of the box: true when it is none of the form's posts.
    bool IsUsersChange(UWORD shown);

private:
    int mExpected = 0;
    UWORD mLast = 0;
};
} // namespace SoftkeySubFormParts
