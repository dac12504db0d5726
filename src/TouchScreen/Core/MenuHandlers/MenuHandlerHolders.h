#pragma once

// How every menu handler builds its screen: the form made by its name (in
// its holder where nothing is to be done to it first), and a holder of the
// design size scaled (each side rounded half away from zero) and named
// after the screen. A name no area has registered makes no form: the
// holder stays empty, of its size, so the window lays out as it will with
// the form. GUI thread.

#include "TouchScreen/Core/TouchScreenStates.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"

#include <QSize>
#include <QVariantHash>

class cFormHolder;
class cTouchScreenForms;

namespace MenuHandlerHolders
{
// The design size on the 1024 x 768 screen, scaled by the screen factor.
QSize Scaled(int width, int height);

// The form named by formName (null when forms is null or has no such maker,
// with a diagnostic trace), made as a child of parent.
cFormBase* MakeForm(const cTouchScreenForms* forms, const char* formName, const QVariantHash& arguments = {},
                    QWidget* parent = nullptr);
// A holder of size (already scaled) around form, which may be null.
cFormHolder* MakeHolder(eTouchScreenType type, cFormBase* form, QSize size, const char* holderName);
// A holder of size (already scaled), then the form named formName made in
// it, so that the form's widgets are not restyled by a move into the holder;
// the form, when made, is also given back in form. Unless adopt is false
// the holder then takes the form as its base, placing, polishing and
// showing it in the holder (a step of its own when a screen is built ahead).
cFormHolder* MakeHolderWithForm(eTouchScreenType type, const cTouchScreenForms* forms, const char* formName,
                                const QVariantHash& arguments, QSize size, const char* holderName, cFormBase** form,
                                bool adopt = true);
// The holder takes form as its base unless it has done so already; whether
// it did so now. What the forms in the holder left to build ahead is built
// first.
bool AdoptIfNeeded(cFormHolder* holder, cFormBase* form);

// The form named formName in a holder of the design size scaled, named
// holderName; the form, when made, is also given back in form.
cFormHolder* BuildHolder(eTouchScreenType type, const cTouchScreenForms* forms, const char* formName,
                         const QVariantHash& arguments, QSize designSize, const char* holderName,
                         cFormBase** form = nullptr);

// The arguments of a form that takes only the touch-screen type.
QVariantHash TypeArgument(eTouchScreenType type);

// The form's interface, or null when it has none (or there is no form).
template<typename tInterface>
tInterface* As(cFormBase* form)
{
    return dynamic_cast<tInterface*>(form);
}

// Passes a sub-screen state on to a form that takes them.
void PassScreenState(cFormBase* form, eScreenState state);

// One step of building a screen ahead: the holder with the form made in it
// (makeAhead, which sets holderAhead and form, the form not yet adopted),
// then the holder's adopting of the form (placed, polished and shown in
// it), then at the next step the rest (build, which takes holderAhead and
// clears it); false once there is a holder. Each of the three holds the
// GUI thread on its own, so that a key pressed meanwhile waits for one of
// them only. The form is made in its holder rather than moved there: under
// the form's style sheet, a move restyles every widget in the form again.
template<typename tMakeAhead, typename tBuild>
bool BuildAheadStep(const cFormHolder* holder, cFormHolder* holderAhead, cFormBase* form, tMakeAhead makeAhead,
                    tBuild build)
{
    if (holder)
        return false;
    if (!holderAhead)
        makeAhead();
    else if (!AdoptIfNeeded(holderAhead, form))
        build();
    return true;
}
}
