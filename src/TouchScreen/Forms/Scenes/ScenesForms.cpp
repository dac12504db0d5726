/*
 * Registers the makers of the scenes area's forms and supplies the helpers those forms share. A
 * maker runs only when the shell asks for its form by name; the scenes tab's maker also hands the
 * form list on, so that its pages can make the scene-safes views through SceneSafesForms. The
 * helpers keep no state of their own: they work on the services, client or widgets passed in, or
 * look up the process-wide styles and the touch-screen window at each call. Where a service is
 * absent they fall back to another source, return null or log.
 */
#include "TouchScreen/Forms/Scenes/ScenesForms.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesQml.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cGlobalSceneSafesForm.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cManualUpdateSafesPopup.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/cRecallSceneSafesForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModelManager.h"
#include "TouchScreen/Forms/Scenes/SceneSafesFormSeams.h"
#include "TouchScreen/Forms/Scenes/cSceneConfirmationPopupsForm.h"
#include "TouchScreen/Forms/Scenes/cScenesTabForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationPopupProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/iTouchScreenStates.h"
#include "ZEMQtGUIComponents/Lists/cListWidgetPainters.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include <cmath>

void RegisterScenesForms(cTouchScreenForms& forms)
{
    // Done before any maker can run, since QML can only load a document whose imported C++ types
    // are registered.
    SceneSafesQml::RegisterTypes();
    forms.Add(QString::fromLatin1(cSceneConfirmationPopupsForm::cObjectName),
              [](const cTouchScreenForms::sRequest& request) -> cFormBase* {
                  return new cSceneConfirmationPopupsForm(request.mServices, request.mParent);
              });
    forms.Add(QString::fromLatin1(SceneSafesForms::cGlobalSafesForm),
              [](const cTouchScreenForms::sRequest& request) -> cFormBase* {
                  return new cGlobalSceneSafesForm(request.mServices, request.mParent);
              });
    forms.Add(QString::fromLatin1(SceneSafesForms::cRecallFilterForm),
              [](const cTouchScreenForms::sRequest& request) -> cFormBase* {
                  return new cRecallSceneSafesForm(request.mServices, request.mParent);
              });
    forms.Add(QString::fromLatin1(SceneSafesForms::cUpdateScopePopup),
              [](const cTouchScreenForms::sRequest& request) -> cFormBase* {
                  return new cManualUpdateSafesPopup(request.mServices, request.mParent);
              });
    // The maker below holds this pointer to the very list it is stored in, so the list must stay
    // at its address for as long as the maker can be called.
    const cTouchScreenForms* list = &forms;
    forms.Add(
        QString::fromLatin1(ShellForms::cScenesTabForm),
        [list](const cTouchScreenForms::sRequest& request) -> cFormBase* {
            // A missing argument converts to 0, so the form is then made with eTouchScreenType(0).
            const auto type =
                eTouchScreenType(request.mArguments.value(QString::fromLatin1(ShellForms::cTypeArgument)).toInt());
            // The null preferences and the popup left at its default mean that the services' own
            // are used; only the form list is passed on.
            return new cScenesTabForm(request.mServices, type, request.mParent, sScenesScreenParts{nullptr, list});
        });
}

cStyledPanel* ScenesPopups::AddTitledPanel(QWidget* popup)
{
    // A layout built with a widget as parent installs itself there, so popup must not have a
    // layout yet. The panel is a child of popup and is deleted with it.
    auto* outer = new QVBoxLayout(popup);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new cStyledPanel(popup);
    panel->setObjectName(QStringLiteral("mPanel"));
    panel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    outer->addWidget(panel);
    return panel;
}

QRect ScenesPopups::CentredInFormArea(QSize size)
{
    const double scale = cScreenScaling::GetScalingFactor();
    // Only the form area is scaled here; size must already be in screen pixels. At scale 1 a popup
    // of 301 x 200 gets left 395 - 150 = 245 and top 300 - 100 = 200. One wider than the area gets
    // a negative left.
    const int left = int(790 * scale / 2 - size.width() / 2);
    const int top = int(600 * scale / 2 - size.height() / 2);
    // QRect's corner points are inclusive, hence the - 1: left 245 and width 301 end at 545.
    return QRect(QPoint(left, top), QPoint(left + size.width() - 1, top + size.height() - 1));
}

int ScenesScreen::Scaled(int value)
{
    // lround takes halves away from zero: 5 units at a factor of 1.5 are 7.5 and give 8, where a
    // plain cast would give 7.
    return int(std::lround(value * cScreenScaling::GetScalingFactor()));
}

const sFontStyle& ScenesScreen::Font(int style)
{
    return cTouchScreenServices::ProcessStyles().TouchScreenFonts()->Style(style);
}

void ScenesScreen::SetListFonts(cListboxWidget* list, const sFontStyle* fourth)
{
    const cTouchScreenFontManager* fonts = cTouchScreenServices::ProcessStyles().TouchScreenFonts();
    // The arguments go by position: selected, normal, touched, then the fourth style, for which
    // the inactive one stands in when the caller gives none.
    list->SetFontStyles(fonts->Style(cTouchScreenFontManager::STYLE_LIST_SELECTED),
                        fonts->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL),
                        fonts->Style(cTouchScreenFontManager::STYLE_LIST_TOUCHED),
                        fourth ? *fourth : fonts->Style(cTouchScreenFontManager::STYLE_LIST_INACTIVE));
}

cSwitchWidget* ScenesScreen::MakeSwitch(QWidget* parent, const char* name, const char* style, const QString& label,
                                        int width, int height)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    SetSwitchWidgetStyleAndFonts(button, QString::fromLatin1(style));
    button->SetLabelText(label);
    // Both sizes must be positive: a width of 150 with height 0 leaves the switch to its layout.
    if (width > 0 && height > 0)
        button->setFixedSize(width, height);
    return button;
}

ScenesScreen::tCueList ScenesScreen::CopyCueList(const cSceneManagerIntermediateClient* client)
{
    tCueList entries;
    // Filled first, so that a call without a client returns 500 entries of cNoScene rather than
    // indeterminate values.
    entries.fill(cNoScene);
    if (!client)
        return entries;
    // Held across the whole loop: locking for each entry would let a change land between two
    // positions and mix the old list with the new. The caller gets a copy and needs no lock to
    // read it.
    cSyscallPollLocker lock;
    for (UWORD position = 0; position < cSceneCount; ++position)
        entries[position] = client->GetCueListEntry(position);
    return entries;
}

void ScenesScreen::SelectListButton(cRadioButtonContainer* radio, cSwitchWidget* cueList, cSwitchWidget* allScenes,
                                    bool useCueList)
{
    cSwitchWidget* wanted = useCueList ? cueList : allScenes;
    // Setting the button only on a real change keeps a refresh with the same choice from switching
    // the list again.
    if (radio->GetSelectedButton() != wanted)
        radio->SetSelectedButton(wanted);
}

cListboxControlDriverWrapper* ScenesScreen::MakeListDriver(const cTouchScreenServices& services, cListboxWidget* list,
                                                           const char* name, bool byIndex)
{
    cExternalControllerManager* controller = services.GetControllers();
    if (!controller || !list)
        return nullptr;
    // Taken after the null tests and held until the wrapper is constructed, so that the message
    // pump does not dispatch in the middle of it.
    cSyscallPollLocker lock;
    return new cListboxControlDriverWrapper(list, name, controller,
                                            byIndex ? cListboxControlDriverWrapper::INDEX_DRIVER
                                                    : cListboxControlDriverWrapper::DELTA_DRIVER);
}

ScenesScreen::sSceneListChoice ScenesScreen::MakeSceneListChoice(QWidget* panel, QWidget* list, QObject* owner,
                                                                 const char* context)
{
    sSceneListChoice choice;
    choice.mAllScenes = MakeSwitch(panel, "mAllScenesButton", "LATCHING_GREY_GREEN",
                                   QCoreApplication::translate(context, "All Scenes"));
    // These positions are plain pixels within panel and do not pass through Scaled. The first
    // switch ends at 160 and the second starts at 180, which leaves 20 between them.
    choice.mAllScenes->setGeometry(10, 10, 150, 30);
    choice.mCueList = MakeSwitch(panel, "mCurrentPlaylistButton", "LATCHING_GREY_GREEN",
                                 QCoreApplication::translate(context, "Current Cue List"));
    choice.mCueList->setGeometry(180, 10, 150, 30);
    choice.mRadio = new cRadioButtonContainer(owner);
    choice.mRadio->AddButton(choice.mAllScenes);
    choice.mRadio->AddButton(choice.mCueList);
    choice.mEmptyHint = new cLabeledComponent(list);
    choice.mEmptyHint->setObjectName(QStringLiteral("mEmptySceneListInfo"));
    // A child of the hint, not of the list, so hiding or showing the hint takes the button along.
    choice.mEdit = MakeSwitch(choice.mEmptyHint, "mEditCueListButton", "MOMENTARY_BLUE",
                              QCoreApplication::translate(context, "Edit..."), 150, 30);
    choice.mEdit->SetMomentary(true);
    // This text has a fixed translation context and a disambiguation, unlike the others, which use
    // the caller's context. Qt looks up both together with the source text, so changing either one
    // loses the translation.
    choice.mEmptyHint->Init(
        QCoreApplication::translate("cUICommonTr", "Current Cue List Is Empty", "Processing control"), Font(1),
        choice.mEdit, 2, LABEL_ABOVE);
    choice.mEmptyHint->setGeometry(29, 200, 261, 80);
    // The caller shows the hint when the cue list turns out empty; nothing here looks at the list.
    choice.mEmptyHint->hide();
    return choice;
}

namespace
{
// The scene row's switches, in the order its constructor takes them.
struct sSceneRowMarks
{
    // The table below fills these fields by position, so moving or inserting one changes the
    // meaning of the values in each row there.
    bool mCrossFadeBar;
    bool mHoldsData;
    bool mLocked;
    bool mRecallFilters;
    bool mCrossFadeTime;
    bool mEmbeddedRecalls;
    bool mLastRecalled;
    bool mUpdating;
};

// By eSceneRows.
constexpr sSceneRowMarks cSceneRowMarks[] = {
    {true, true, true, true, true, true, true, false},
    {false, true, true, true, true, true, true, false},
    {false, true, true, false, false, false, true, true},
};
} // namespace

cSceneListWidgetPainter* ScenesScreen::MakeSceneRow(UWORD scene, QObject* owner, eSceneRows kind)
{
    // Logged only: the row is still made. scene counts from 0 and the message from 1, so index 0
    // is reported as row 1.
    if (!owner)
        KV_ERR("Scene row %u made without an owner: it shows no name or marks", unsigned(scene) + 1);
    // The enumerator is the table index, so a new kind needs its row at the same place, or this
    // reads past the end. eUpdate is 2 and picks the third row: data, lock, last-recalled and
    // update marks, without the bar, filter, time and embedded-recall marks.
    const sSceneRowMarks& marks = cSceneRowMarks[size_t(kind)];
    return new cSceneListWidgetPainter(scene, owner, marks.mCrossFadeBar, marks.mHoldsData, marks.mLocked,
                                       marks.mRecallFilters, marks.mCrossFadeTime, marks.mEmbeddedRecalls,
                                       marks.mLastRecalled, marks.mUpdating);
}

const sButtonDetail* ScenesScreen::ApplyCancelButtons()
{
    return BUTTONS_APPLY_CANCEL;
}

namespace
{
// The part given, else the one the services' entry has.
template<class tPart, class tEntry>
tPart* GivenOrEntry(tPart* given, const tEntry* entry, tPart* (tEntry::*get)() const)
{
    // A given part wins before entry is looked at, so a null entry matters only when nothing was
    // given.
    if (given)
        return given;
    return entry ? (entry->*get)() : nullptr;
}
} // namespace

cSceneManagerIntermediateClient* ScenesScreen::SceneClient(const cTouchScreenServices& services,
                                                           cSceneManagerIntermediateClient* given)
{
    // The template deduces the entry type from both the pointer and the getter, so the two must
    // name the same class and the getter must be const.
    return GivenOrEntry(given, services.GetMemory(), &iUIMemory::GetSceneManagerIntermediateClient);
}

cPreferencesManagerClient* ScenesScreen::Preferences(const cTouchScreenServices& services,
                                                     cPreferencesManagerClient* given)
{
    return GivenOrEntry(given, services.GetPreferences(), &iUIPreferences::GetPreferencesManagerClient);
}

void ScenesScreen::TimedPopup(const cTouchScreenServices& services, iTimedNotificationPopup* popup, const QString& text,
                              int milliseconds)
{
    // The given popup is tried first, then the services' proxy; with neither, the text ends up in
    // the trace alone.
    if (popup)
    {
        popup->NewTimedPopup(text, milliseconds, 0);
        return;
    }
    const iUINotifications* notifications = services.GetNotifications();
    // The proxy only emits a signal, so what appears is up to its receivers. In the trace branch
    // the text is an argument of "%s", so a percent sign in it is not read as a format.
    if (cNotificationPopupProxy* proxy = notifications ? notifications->GetNotificationPopupProxy() : nullptr)
        emit proxy->NewTimedPopup(text, milliseconds, 0);
    else
        KV_TRACE("%s", qPrintable(text));
}

void ScenesScreen::RequestScreenState(int state)
{
    // Looked up at each call rather than kept, so a window created or closed in between is taken
    // into account.
    iTouchScreenStates* dialog = cTouchScreenStates::Get();
    if (!dialog)
    {
        KV_ERR("No touch-screen window for screen state %d", state);
        return;
    }
    dialog->SetScreenState(state);
}

void ScenesScreen::DisableScreenTransition(bool disable)
{
    // Unlike a state request, this is dropped silently without a window. Nothing counts the calls
    // here: a caller that passed true has to pass false once its question is closed.
    if (iTouchScreenStates* dialog = cTouchScreenStates::Get())
        dialog->DisableScreenTransition(disable);
}

cFormBase* SceneSafesForms::MakeForm(const cTouchScreenForms* forms, const char* name, QWidget* parent)
{
    const QString key = QString::fromLatin1(name);
    // The template Make passes a null from here straight through: its cast yields null and Discard
    // is not called, so the absence is logged once per call.
    if (!forms || !forms->Has(key))
    {
        KV_ERR("No maker of \"%s\": the view is left out", name);
        return nullptr;
    }
    return forms->Make(key, parent);
}

void SceneSafesForms::Discard(cFormBase* form, const char* name)
{
    KV_ERR("\"%s\" made a form of another kind: left out", name);
    // Deleted here because the header only forward-declares cFormBase, and a delete needs the
    // complete type to run the destructor. Destroying the form also takes it off its parent; Make
    // then clears the caller's pointer.
    delete form;
}
