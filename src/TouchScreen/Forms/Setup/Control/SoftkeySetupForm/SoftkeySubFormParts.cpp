/*
 * Builds the controls that the soft-key parameter sub-forms share and moves values in and out of
 * them. A value box is made as widget, labelled component and driver wrapper, handed back
 * together; after that BoxValue reads the box through the wrapper's interpreter and Post writes to
 * it through the wrapper. cPostedValues builds on those two and counts the posts whose reports are
 * still due, so a host has to send its posts through it and hand it each report of the box.
 */
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormParts.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Config/ConfigFormParts.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Lists/cListWidgetPainters.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

namespace SoftkeySubFormParts
{
namespace
{
constexpr int cMaximumNameLength = 63;
constexpr int cBoxWidth = 80;
constexpr int cBoxHeight = 40;
constexpr int cSpacing = 2;
constexpr int cScenes = 500;
constexpr int cScenePopupWidth = 300;
} // namespace

// The cut is made on the encoded bytes and from the end, so an overlong prefix costs the suffix
// first. With " FX Unit Number Driver", which takes 22 bytes, the prefix can use 41 before the
// name loses characters.
QByteArray DriverName(const QString& prefix, const char* suffix)
{
    return (prefix + QLatin1String(suffix)).toLocal8Bit().left(cMaximumNameLength);
}

sValueBox MakeValueBox(const cTouchScreenServices& services, QWidget* form, const QString& prefix,
                       const sValueBoxSpec& spec, const QString& label, QRect place)
{
    sValueBox made;
    const QByteArray name = DriverName(prefix, spec.mSuffix);
    made.mBox = new cValueWidget(form);
    made.mBox->setObjectName(QString::fromLocal8Bit(name));
    made.mBox->Init(ValueFont(services.GetStyles()), cValueWidgetBase::eDisplayStyle(spec.mDisplayStyle));
    made.mBox->setFixedSize(cBoxWidth, cBoxHeight);
    made.mComponent = new cLabeledComponent(form);
    made.mComponent->setObjectName(QLatin1String(spec.mComponentName));
    made.mComponent->setGeometry(place);
    made.mComponent->Init(label, LabelFont(services.GetStyles()), made.mBox, cSpacing, LABEL_ABOVE);
    // Held until the return, so creating the driver and connecting its interpreter to the box
    // happen under one lock.
    cSyscallPollLocker lock;
    made.mWrapper = new cUserControlDriverWrapper(spec.mFormat, made.mBox, name.constData(), spec.mLower, spec.mUpper,
                                                  spec.mLevelType, services.GetControllers(), spec.mKind);
    // Without an interpreter the box stays unconnected and BoxValue reads it as 0.
    if (cKVCCValueInterpreterQObject* interpreter = made.mWrapper->GetValueInterpreter())
        made.mBox->ConnectToValueInterpreter(interpreter);
    return made;
}

cSwitchWidget* MakeLatchingSwitch(QWidget* form, const char* name, const QString& off, const QString& on, QPoint place)
{
    auto* button = new cSwitchWidget(form);
    button->setObjectName(QLatin1String(name));
    SetSwitchWidgetStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
    button->SetLabelText(off, on);
    button->setGeometry(QRect(place, QSize(100, 30)));
    return button;
}

void InitList(const iUIStyles& styles, cListSelectionWidget* list, cFormBase* owner)
{
    const cTouchScreenFontManager* fonts = styles.TouchScreenFonts();
    // The fourth item style: no font, in red.
    static const sFontStyle unset;
    // The list gets the unset style from a static object, which is built on the first call and
    // outlives the lists it is given to.
    list->Init(owner, owner, ValueFont(styles), fonts->Style(cTouchScreenFontManager::STYLE_LIST_SELECTED),
               fonts->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL),
               fonts->Style(cTouchScreenFontManager::STYLE_LIST_TOUCHED), unset);
}

void FillSceneList(cListSelectionWidget* list)
{
    // The scaled width is cut to a whole number: a factor of 1.25 gives 375.
    list->SetListItemWidth(int(cScenePopupWidth * cScreenScaling::GetScalingFactor()));
    // Nothing here empties the list first, so this is for a list that has not been filled yet.
    for (int scene = 0; scene < cScenes; ++scene)
        list->AddItemLater(
            new cSceneListWidgetPainter(UWORD(scene), list, false, true, true, true, true, true, true, false), false);
    list->UpdateList();
}

cListboxControlDriverWrapper* MakeListDriver(const cTouchScreenServices& services, cListSelectionWidget* list,
                                             const QString& prefix, const char* suffix, int type)
{
    const QByteArray name = DriverName(prefix, suffix);
    cSyscallPollLocker lock;
    return new cListboxControlDriverWrapper(list->GetUserControl(), name.constData(), services.GetControllers(),
                                            cListboxControlDriverWrapper::eListboxType(type));
}

void LayOut(const iUIStyles& styles, cLabeledComponent* component, const QString& text, QWidget* list)
{
    component->Init(text, LabelFont(styles), list, cSpacing, LABEL_ABOVE);
}

QString Common(const char* text, const char* disambiguation)
{
    return ConfigFormParts::Common(text, disambiguation);
}

const sFontStyle& LabelFont(const iUIStyles& styles)
{
    return ConfigFormParts::LabelFont(styles);
}

const sFontStyle& ValueFont(const iUIStyles& styles)
{
    return ConfigFormParts::ValueFont(styles);
}

UWORD BoxValue(const cUserControlDriverWrapper* wrapper)
{
    // Both the wrapper and its interpreter may be null, so a caller whose range starts at 1 can
    // take 0 to mean that there is no value.
    const cKVCCValueInterpreterQObject* interpreter = wrapper ? wrapper->GetValueInterpreter() : nullptr;
    return interpreter ? interpreter->GetValue() : 0;
}

void Post(cUserControlDriverWrapper* wrapper, UWORD value)
{
    cSyscallPollLocker lock;
    // Unlike BoxValue, this needs a wrapper that is not null.
    wrapper->PostContinuousControllerValue(value);
}

void cPostedValues::Post(cUserControlDriverWrapper* wrapper, UWORD value)
{
    // With no report due, the box itself tells what it shows. While posts are under way its value
    // is out of date, so the last value posted serves for the comparison instead.
    if (mExpected == 0)
        mLast = BoxValue(wrapper);
    if (value != mLast)
    {
        // Only a post that changes the value is counted. Counting a repeated one would leave
        // mExpected above zero with no report to come, and the user's next edit would be taken for
        // a post.
        ++mExpected;
        mLast = value;
    }
    // The qualified name reaches the free function; a plain Post would find this method and call
    // itself without end.
    SoftkeySubFormParts::Post(wrapper, value);
}

// The box showing the last value posted has taken every post, whether it
// reported each on its way or not.
bool cPostedValues::IsUsersChange(UWORD shown)
{
    if (mExpected == 0)
        return true;
    // With the box at 3, posts of 5 and 7 make mExpected 2. A report of 5 lowers it to 1 and a
    // report of 7 clears it; if only 7 is reported, the count still goes straight to 0.
    if (shown == mLast)
        mExpected = 0;
    else
        --mExpected;
    return false;
}
} // namespace SoftkeySubFormParts
