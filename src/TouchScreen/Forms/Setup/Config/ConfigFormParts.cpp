/*
 * Small helpers for configuration forms, most of them thin reads of what the given styles or
 * services already hold. The discovery helpers pass a request on to the engine's discovery, and
 * the font helpers look an entry up in the touch screen's table. SceneClient and
 * IsSceneAutoUpdateOn are meant to be chained, since the second accepts the null the first may
 * return. Widgets and popups are made here, but no pointer to them is kept, so the calling form
 * has to hold them and later hand its popups to DeletePopups.
 */
#include "TouchScreen/Forms/Setup/Config/ConfigFormParts.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/UITranslationContexts.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>

namespace ConfigFormParts
{
namespace
{
// The touch-screen set's label style (12 point, light grey), value style
// (the same in white) and large message style (24 point, white).
constexpr int cLabelFont = 14;
constexpr int cValueFont = 25;
constexpr int cLargeMessageFont = 33;
constexpr int cButtonWidth = 100;
constexpr int cButtonHeight = 30;

// The label arrives as a variable, so callers wrap the literal in QT_TRANSLATE_NOOP for the
// translation tools to find it, and Common translates it here at run time. The fixed height
// overrides the minimum height, so only the width may grow beyond 100.
cSwitchWidget* MakeButton(QWidget* parent, const char* name, const char* style, const char* label)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QLatin1String(name));
    SetSwitchWidgetStyleAndFonts(button, QLatin1String(style));
    button->SetLabelText(Common(label, "Button label"));
    button->setMinimumSize(cButtonWidth, cButtonHeight);
    button->setFixedHeight(cButtonHeight);
    button->setEnabled(false);
    return button;
}
} // namespace

cDedodUriDiscoveryObject* TarvexDiscoveryObject(const iUIStyles& styles)
{
    return styles.EngineDiscovery()->GetDedodUriDiscoveryObject();
}

bool TarvexMixerConfiguration(const iUIStyles& styles, sMixerConfigurationSettings& settings)
{
    return styles.EngineDiscovery()->GetPublishedMixerConfiguration(settings);
}

bool TarvexInputConfiguration(const iUIStyles& styles, sInputConfigurationSettings& settings)
{
    return styles.EngineDiscovery()->GetPublishedInputConfiguration(settings);
}

cSceneManagerIntermediateClient* SceneClient(const cTouchScreenServices& services)
{
    const iUIMemory* memory = services.GetMemory();
    return memory ? memory->GetSceneManagerIntermediateClient() : nullptr;
}

bool IsSceneAutoUpdateOn(const cSceneManagerIntermediateClient* scenes)
{
    // Either source is enough: the local auto scope or the engine's own auto update.
    return scenes && (scenes->GetLocalAutoScope() || scenes->GetEngineAutoUpdate());
}

QString Common(const char* text, const char* disambiguation)
{
    return QCoreApplication::translate(UITr::cCommon, text, disambiguation);
}

const sFontStyle& LabelFont(const iUIStyles& styles)
{
    return styles.TouchScreenFonts()->Style(cLabelFont);
}

unsigned char PanelTitleHeight()
{
    // The fraction is cut off: a factor of 1.5 gives 48, and 1.33 gives 42 from 42.56. The result
    // fits its byte only while the factor stays below 8.
    return static_cast<unsigned char>(32 * cScreenScaling::GetScalingFactor());
}

const sFontStyle& Style(const iUIStyles& styles, int entry)
{
    return styles.TouchScreenFonts()->Style(entry);
}

const sFontStyle& ValueFont(const iUIStyles& styles)
{
    return styles.TouchScreenFonts()->Style(cValueFont);
}

const sFontStyle& LargeMessageFont(const iUIStyles& styles)
{
    return styles.TouchScreenFonts()->Style(cLargeMessageFont);
}

cSwitchWidget* MakeApplyButton(QWidget* parent)
{
    return MakeButton(parent, "mApplyButton", "MOMENTARY_GREEN", QT_TRANSLATE_NOOP("cUICommonTr", "Apply"));
}

cSwitchWidget* MakeCancelButton(QWidget* parent)
{
    return MakeButton(parent, "mResetButton", "MOMENTARY_RED", QT_TRANSLATE_NOOP("cUICommonTr", "Cancel"));
}

cPopupMessage* MakeQuestion(cFormBase* form, const QString& title, const QString& text)
{
    return new cPopupMessage(form, title, text, PM_YES_NO, QUESTION_ICON, true, true, form, false);
}

void DeletePopups(std::initializer_list<cPopupMessage*> popups)
{
    // The list holds copies of the pointers, so the caller's own ones dangle afterwards. Call this
    // from a destructor, or reset them.
    for (cPopupMessage* popup : popups)
    {
        if (popup && popup->IsDisplaying())
            popup->Close();
        delete popup;
    }
}
} // namespace ConfigFormParts
