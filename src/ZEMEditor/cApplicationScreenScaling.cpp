/*
 * Turns the stored touch-screen size into the factor everything is drawn at. The size is a
 * fraction from 0 to 1, mapped linearly onto factors from 0.5 up to screen height / 844, so the
 * same stored value gives different factors on different screens. Apply cuts the result, keeps it
 * as the applied factor and passes it on.
 */
#include "ZEMEditor/cApplicationScreenScaling.h"

#include "Common/Qt/SettingsKeys.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "ZEMEditor/cApplicationPartFactory.h"
#include "ZEMEditor/iFXRackParts.h"
#include "ZEMEditor/iTouchScreenParts.h"
#include "ZEMEditor/iUIUtilityParts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>

float cApplicationScreenScaling::sApplied = 1.0f;
float cApplicationScreenScaling::sFixed = 0.0f;

namespace
{
constexpr double cScreenScalingReferenceHeight = 844.0;
constexpr double cScreenScalingRequiredHeightFraction = 0.67333984375;
}

int cApplicationScreenScaling::PrimaryScreenHeight()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : static_cast<int>(cScreenScalingReferenceHeight);
}

float cApplicationScreenScaling::RequiredTouchScreenHeight()
{
    return static_cast<float>(PrimaryScreenHeight() * cScreenScalingRequiredHeightFraction);
}

float cApplicationScreenScaling::ScalingToSizeFraction(float scaling, int screenHeight)
{
    const double range = screenHeight / cScreenScalingReferenceHeight - 0.5;
    // A screen of 422 pixels or less (422 / 844 = 0.5) leaves no range, and the division below
    // would be by zero or a negative number.
    if (range <= 0.0)
        return 0.0f;
    return static_cast<float>(std::min(1.0, std::max(0.0, (scaling - 0.5) / range)));
}

float cApplicationScreenScaling::SizeFractionToScaling(float fraction, int screenHeight)
{
    const double largest = screenHeight / cScreenScalingReferenceHeight;
    if (largest <= 0.5)
        return 0.5f;
    const double scaling = 0.5 + fraction * (largest - 0.5);
    return static_cast<float>(std::min(largest, std::max(0.5, scaling)));
}

float cApplicationScreenScaling::StoredFactor()
{
    // A fixed factor wins before the screen or the settings are read; it is still cut in Apply.
    if (sFixed > 0.0f)
        return sFixed;
    const int height = PrimaryScreenHeight();
    // On a screen 1080 high, about 727 pixels are required: 727 / 768 gives 0.947, a fraction of
    // about 0.573. With nothing stored, the conversion back returns 0.947.
    const float defaultFraction = ScalingToSizeFraction(RequiredTouchScreenHeight() / cTouchScreenHeight, height);
    const float fraction =
        QSettings().value(QLatin1String(gSettingsKeyWindowedTouchscreenSize), defaultFraction).toFloat();
    return SizeFractionToScaling(fraction, height);
}

float cApplicationScreenScaling::Cut(float scaling)
{
    // The cast drops the remainder, so the factor is never rounded up: 0.947 * 50 = 47.35 becomes
    // 47, giving 0.94.
    return static_cast<float>(static_cast<int>(scaling * 50)) / 50.0f;
}

void cApplicationScreenScaling::Apply()
{
    sApplied = Cut(StoredFactor());
    const cApplicationPartFactory& parts = cApplicationPartFactory::Get();
    parts.Provider<iUIUtilityParts>().SetScalingFactor(sApplied);
    const float fontScale = static_cast<float>(cScreenScaling::GetFontScale());
    parts.Provider<iTouchScreenParts>().InitFonts(fontScale);
    parts.Provider<iFXRackParts>().InitFonts(fontScale);
    cQQuickWidgetWithOwnContext::ReloadScreenScaling();
}
