/*
 * Builds one of two forms for the west area at the first request and returns the same holder from
 * then on. The scene list is configured wholly through named arguments, while the processing form
 * is made bare and then initialised through an interface, which is why the two branches use
 * different helpers.
 */
#include "TouchScreen/Core/MenuHandlers/cWestMenuHandler.h"

#include "KVNet/Core/cTrace.h"
#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

cWestMenuHandler::cWestMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms)
    : cMenuHandlerBase(parent, type)
    , mForms(forms)
{
}

cWestMenuHandler::~cWestMenuHandler() = default;

cFormHolder* cWestMenuHandler::GetCurrentForm()
{
    using namespace ShellForms;
    if (mCurrentFormHolder)
        return mCurrentFormHolder;
    // The design size, before scaling.
    const QSize size(112, 541);
    switch (mTouchScreenType)
    {
    case TOUCH_SCREEN_TYPE_SETTINGS:
    case TOUCH_SCREEN_TYPE_EXTERNAL:
    {
        // The geometry argument is scaled here, while BuildHolder gets the design size.
        const QVariantHash arguments{
            {QString::fromLatin1(cFirstFlagArgument), false},
            {QString::fromLatin1(cSecondFlagArgument), false},
            {QString::fromLatin1(cGeometryArgument), cZEMScreenScaling::GetScaledGeometry(0, 0, 112, 541)},
            {QString::fromLatin1(cStyleArgument), QString::fromLatin1(cSceneListStyle)},
            {QString::fromLatin1(cObjectNameArgument), QString::fromLatin1(cSceneListName)}};
        mCurrentFormHolder = MenuHandlerHolders::BuildHolder(mTouchScreenType, mForms, cEastWestSettingsSceneList,
                                                             arguments, size, "WestFormHolder");
        break;
    }
    case TOUCH_SCREEN_TYPE_PROCESSING:
    case TOUCH_SCREEN_TYPE_UNIFIED:
    {
        cFormBase* form = MenuHandlerHolders::MakeForm(mForms, cWestProcessingForm);
        // Initialised before the form goes into its holder; MakeHolder, unlike BuildHolder above,
        // is handed a size already scaled.
        if (iInitialisedForm* initialised = MenuHandlerHolders::As<iInitialisedForm>(form))
            initialised->Init();
        mCurrentFormHolder = MenuHandlerHolders::MakeHolder(
            mTouchScreenType, form, MenuHandlerHolders::Scaled(size.width(), size.height()), "WestFormHolder");
        break;
    }
    default:
        // No holder is kept, so the next request comes through the switch again.
        KV_ERR("Unhandled Screen Mode");
        break;
    }
    return mCurrentFormHolder;
}
