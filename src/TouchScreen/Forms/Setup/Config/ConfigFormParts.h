#pragma once

// What the Tarvex setup page's configuration forms share: the Tarvex's
// discovery object and the configurations it publishes, the scene client's
// states that hold Apply back, the Apply and Cancel buttons and the Yes/No
// question every reconfiguration asks first. The fonts and the discovery
// are those of the styles the form was given.

#include <QString>

#include <initializer_list>

class cDedodUriDiscoveryObject;
class cFormBase;
class iUIStyles;
class cPopupMessage;
class cSceneManagerIntermediateClient;
class cSwitchWidget;
class cTouchScreenServices;
class QWidget;
struct sFontStyle;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;

namespace ConfigFormParts
{
// The engine rack's discovery object; null while no Tarvex is found.
cDedodUriDiscoveryObject* TarvexDiscoveryObject(const iUIStyles& styles);
// The Tarvex's configurations as its discovery publishes them, read without
// the dispatch lock; false, the record untouched, while no Tarvex is found.
bool TarvexMixerConfiguration(const iUIStyles& styles, sMixerConfigurationSettings& settings);
bool TarvexInputConfiguration(const iUIStyles& styles, sInputConfigurationSettings& settings);
// The holder's scene client; null without the holder.
cSceneManagerIntermediateClient* SceneClient(const cTouchScreenServices& services);
// Whether scenes update themselves now; false without a client.
bool IsSceneAutoUpdateOn(const cSceneManagerIntermediateClient* scenes);
// A text of the shared context the forms' buttons and titles use.
QString Common(const char* text, const char* disambiguation = nullptr);
const sFontStyle& LabelFont(const iUIStyles& styles);
// An entry of the touch screen's font styles.
const sFontStyle& Style(const iUIStyles& styles, int entry);
const sFontStyle& ValueFont(const iUIStyles& styles);
// What a page shows instead of its controls, such as while offline.
const sFontStyle& LargeMessageFont(const iUIStyles& styles);
// The height of a titled panel's title at the screen scaling.
unsigned char PanelTitleHeight();
// "Apply" ("MOMENTARY_GREEN") and "Cancel" ("MOMENTARY_RED"), at least
// 100 x 30 and 30 high, disabled until there is something to apply.
cSwitchWidget* MakeApplyButton(QWidget* parent);
cSwitchWidget* MakeCancelButton(QWidget* parent);
// A Yes/No question on the form's local layer, blocking beneath it, its
// answer reported to the form's ActionPopupResult.
cPopupMessage* MakeQuestion(cFormBase* form, const QString& title, const QString& text);
// Takes the popups off the screen and deletes them; null ones are skipped.
void DeletePopups(std::initializer_list<cPopupMessage*> popups);
} // namespace ConfigFormParts
