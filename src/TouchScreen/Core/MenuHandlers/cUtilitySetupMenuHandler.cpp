/*
 * Describes the utility setup screen to the base class, handing the form an event-log form that
 * already exists.
 */
#include "TouchScreen/Core/MenuHandlers/cUtilitySetupMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

// The widget travels as a QObject pointer, so the receiver must read that type from the variant.
// It must exist before this handler, which builds at once.
cUtilitySetupMenuHandler::cUtilitySetupMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type,
                                                   QWidget* eventLogForm, const cTouchScreenForms* forms)
    : cScreenMenuHandler(
          parent, type, forms,
          {ShellForms::cUtilitySetupForm,
           {{QString::fromLatin1(ShellForms::cEventLogFormArgument), QVariant::fromValue<QObject*>(eventLogForm)}},
           QSize(790, 600),
           "UtilitySetupFormHolder"},
          BUILD_WITH_HANDLER)
{
}

cUtilitySetupMenuHandler::~cUtilitySetupMenuHandler() = default;
