/*
 * Chooses by screen type between a bare picture form and the login form, and builds the chosen one
 * with its holder in the constructor. Nothing is built later: the getter only hands out the holder
 * made here, and a type without a case leaves none.
 */
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "TouchScreen/Core/MenuHandlers/cLoginMenuHandler.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

#include <QPixmap>

cLoginMenuHandler::cLoginMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms)
    : cMenuHandlerBase(parent, type)
{
    using namespace ShellForms;
    switch (type)
    {
    case TOUCH_SCREEN_TYPE_PROCESSING:
    case TOUCH_SCREEN_TYPE_EXTERNAL:
    {
        cFormBase* form = nullptr;
        mCurrentFormHolder = MenuHandlerHolders::BuildHolder(type, forms, cImageForm, {}, QSize(1024, 768),
                                                             "BlankLoginFormHolder", &form);
        // A picture that fails to load gives a null pixmap; the form is then left without one, but
        // its holder stands.
        const QPixmap splash(QString::fromLatin1(cSplashPicture));
        iPictureForm* picture = MenuHandlerHolders::As<iPictureForm>(form);
        if (picture && !splash.isNull())
        {
            // The picture is scaled from its own size, not the holder's: at a factor of 1.5, a
            // width of 1023 gives 1534.5 and rounds to 1535.
            const double factor = cScreenScaling::GetScalingFactor();
            picture->SetPixmap(
                cPictureWork::SmoothScaled(splash, QSize(RoundHalfAwayFromZero(splash.width() * factor),
                                                         RoundHalfAwayFromZero(splash.height() * factor))));
        }
        break;
    }
    case TOUCH_SCREEN_TYPE_SETTINGS:
    case TOUCH_SCREEN_TYPE_UNIFIED:
    {
        // The form gets its set-up by argument name, so these keys must match the ones it reads.
        const QVariantHash arguments{{QString::fromLatin1(cFirstFlagArgument), true},
                                     {QString::fromLatin1(cSecondFlagArgument), false},
                                     {QString::fromLatin1(cNameArgument), QString::fromLatin1(cLoginFormName)}};
        mCurrentFormHolder =
            MenuHandlerHolders::BuildHolder(type, forms, cLoginForm, arguments, QSize(1024, 768), "LoginFormHolder");
        break;
    }
    }
}

cLoginMenuHandler::~cLoginMenuHandler() = default;
