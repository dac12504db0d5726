#pragma once

// Small image and look-up helpers of the project's user interface: pressed
// and disabled images derived from an up image, the fixed gradients, the
// sonogram colours, the drop shadow, luminance and contrast, the LCD
// backlight colours and the stereo side suffix.
//
// The texts and lists of the user interface: channel-type names, the
// value-to-text lists of list-picking controls (fixed ones and those that
// follow the engine's mixer and input configuration), the strip that owns a
// patching point, permission and soft-key names and the password value.
// Static only; GUI thread. The UI manager holder drives Init, CleanUp and the
// two configuration handlers.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

#include <QColor>
#include <QPixmap>
#include <QString>

class QLinearGradient;
class QWidget;
class cSwitchImages;
struct sAudioSource;
struct sAudioTarget;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;
struct sRepresentedData;

// The enumerations are those of the engine, the surface, the user profiles
// and the soft keys; only their values are used here.
enum eCompressType : SLONG;
enum eLCDBacklightColours : UBYTE;
enum eUserPermissions : int;
enum eSoftFunction : int;

// A text that has already passed through the translation lookup.
using QStringTr = QString;

// Where the texts and lists read the engine's current configuration. The
// default reads the engine's discovery object and answers false while there
// is none.
class iProjectUIConfigurationSource
{
public:
    virtual ~iProjectUIConfigurationSource() = default;
    virtual bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const = 0;
    virtual bool GetInputConfiguration(sInputConfigurationSettings& settings) const = 0;
};

class cProjectUIUtility
{
public:
    // The up image scaled by the factor and centred on a transparent pixmap
    // of its size.
    static QPixmap CreateDownFromUp(QPixmap up, float factor);
    // The up image greyed over its opaque pixels.
    static QPixmap CreateDisabledFromUp(QPixmap up);
    // Each state's pressed or disabled look made from its up look, with the
    // words the up look carries where and in the ink the new look shows
    // them.
    static void SetDownPixmapsFromUpPixmaps(cSwitchImages* images, float factor);
    static void SetDisabledPixmapsFromUpPixmaps(cSwitchImages* images);

    // The fixed gradients: each writes its stops into the gradient and
    // leaves its points, spread and coordinate mode as the caller set them.
    static void SetButtonGradient(QLinearGradient& gradient);
    static void SetGreenButtonGradient(QLinearGradient& gradient);
    static void SetRedButtonGradient(QLinearGradient& gradient);
    static void SetBlueButtonGradient(QLinearGradient& gradient);
    static void SetGreyButtonGradientUp(QLinearGradient& gradient);
    static void SetGrayButtonGradientDown(QLinearGradient& gradient);
    static void SetListSliderGradient(QLinearGradient& gradient);
    static void SetListItemGradientActive(QLinearGradient& gradient);
    static void SetListItemGradientTouched(QLinearGradient& gradient);
    static void SetBackgroundGradient(QLinearGradient& gradient);
    static void SetPanelSteelGradient(QLinearGradient& gradient);
    static void SetButtonOuterBorderGradient(QLinearGradient& gradient);
    static void SetGreyButtonInnerBorderGradient(QLinearGradient& gradient);
    static void SetBlueButtonInnerBorderGradient(QLinearGradient& gradient);

    // The sonogram's colour of a level 0 to 1 (clamped), always opaque.
    static QColor GetSonogramColour(double level);
    // Replaces any graphics effect of the widget by a soft black shadow.
    static void SetDropShadow(QWidget* widget);
    // Relative luminance (0 to 1) and contrast ratio; the ratio is above 1
    // only when the first colour is the lighter one.
    static double GetLuminance(QColor colour);
    static double GetLuminancePartial(double component);
    static double GetContrastRatio(QColor first, QColor second);

    // A backlight colour 1 to 7; anything else is the off colour.
    static QColor GetQColour(UBYTE colour);
    // "L" or "R" (translated) for a stereo channel, empty for mono.
    static QString GetStereoSideShortSuffix(bool stereo, bool left);

    // Life cycle: Init builds every list (descriptors null before it and
    // after CleanUp); the handlers rewrite the configuration lists in place.
    static void Init();
    static void CleanUp();
    static void InputConfigurationChanged();
    static void MixerConfigurationChanged();
    // Borrowed; null restores the engine's discovery object.
    static void SetConfigurationSource(const iProjectUIConfigurationSource* source);
    // The source the texts and lists read now.
    static const iProjectUIConfigurationSource& GetConfigurationSource();

    // Per channel-strip type 0 to 16 (null for 9 and above 16).
    static const sRepresentedData* GetRepresentedData(eChannelStripType type);
    static const sRepresentedData* GetMonoInputRepresentedData();
    static const sRepresentedData* GetMonoMainRepresentedData();
    static QString GetMainChannelAudioDescription(UBYTE main);
    static QString GetMainChannelTypeDescription(UBYTE main);

    static QString GetChannelTypeFullName(eChannelStripType type, bool prefix);
    static QString GetChannelTypeShortName(eChannelStripType type, bool prefix);
    static QString GetChannelTypeFullMonoPrefix();
    static QString GetChannelTypeFullStereoPrefix();
    static QString GetChannelTypeShortStereoPrefix();
    // "Left" or "Right" (translated) for a stereo channel, empty for mono.
    static QString GetStereoSideSuffix(bool stereo, bool left);
    static UBYTE GetMaximumNumberOfChannelStripType(eChannelStripType type);
    static eLCDBacklightColours GetChannelStripDefaultColour(eChannelStripType type);

    // Type 0 number 0 when no strip owns the point.
    static sChannelStripKey GetChannelStripKeyForAudioSource(sAudioSource source);
    static sChannelStripKey GetChannelStripKeyForAudioTarget(sAudioTarget target);
    static bool IsChannelStripKeyInCurrentConfig(sChannelStripKey key);

    // The fixed lists.
    static const sRepresentedData* GetDefaultRepresentedData();
    static const sRepresentedData* GetStereoRepresentedData();
    static const sRepresentedData* GetExpStereoRepresentedData();
    static const sRepresentedData* GetFXUnitRepresentedData();
    static const sRepresentedData* GetFXUnitInputRepresentedData();
    static const sRepresentedData* GetFXUnitOutputRepresentedData();
    static const sRepresentedData* GetFXUnitOutputStereoRepresentedData();
    static const sRepresentedData* GetDynamicsUnitMonoRepresentedData();
    static const sRepresentedData* GetDynamicsUnitStereoRepresentedData();
    static const sRepresentedData* GetMuteGroupChannelRepresentedData();
    static const sRepresentedData* GetPEQWidthRepresentedData();
    static const sRepresentedData* GetEmbeddedPatchRecallDelayRepresentedData();
    static const sRepresentedData* GetCompressorStandardRatioRepresentedData();
    static const sRepresentedData* GetCompressor16TRatioRepresentedData();
    static const sRepresentedData* GetCompressor16TVURatioRepresentedData();
    static const sRepresentedData* GetCompressorOptoRatioRepresentedData();
    static const sRepresentedData* GetCompressorRatioRepresentedData(eCompressType type);
    static const sRepresentedData* GetStereoWidthRepresentedData();
    static const sRepresentedData* GetSceneNumberRepresentedData();
    static const sRepresentedData* GetMIDIChannelRepresentedData();

    // Empty (with a trace) outside the enumerations.
    static QStringTr GetUserPermissionName(eUserPermissions permission);
    static QStringTr GetUserPermissionDescription(eUserPermissions permission);
    static QStringTr GetSoftkeyFunctionName(eSoftFunction function);
    // The stored value of a typed password; 0 for one of more than 16
    // characters. Neither the text nor the value is ever traced.
    static ULONG EncryptPassword(const QString& password);
};
