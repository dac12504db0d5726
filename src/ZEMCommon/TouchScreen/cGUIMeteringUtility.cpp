/*
 * Finds which repeater parameters a meter widget has to be linked to, and which text names the
 * signal point a meter type taps. LinkToMeteringRepeater asks GetRightHandPartner for the second
 * channel of a stereo meter, which either counts up by one or looks in a table of paired types.
 * The texts come from a separate table and are translated on request.
 */
#include "ZEMCommon/TouchScreen/cGUIMeteringUtility.h"

#include "KVNet/Core/cTrace.h"

#include <QCoreApplication>
#include <QString>

namespace GUIMeteringUtilityTables
{
struct sMeterSourceText
{
    eMeterType mType;
    const char* mText;
};

// QT_TRANSLATE_NOOP only marks the texts for extraction; the translation happens at lookup, in the
// language then installed. The context here must stay the same as cTranslationContext or the
// lookup finds no translation.
const sMeterSourceText cMeterSourceTexts[] = {
    {eMeterType(1), QT_TRANSLATE_NOOP("Metering Source Points", "Post Digital Attenuation")},
    {eMeterType(2), QT_TRANSLATE_NOOP("Metering Source Points", "Post Preamp")},
    {eMeterType(3), QT_TRANSLATE_NOOP("Metering Source Points", "Post Gate/PEQ")},
    {eMeterType(4), QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor")},
    {eMeterType(5), QT_TRANSLATE_NOOP("Metering Source Points", "Post Delay")},
    {eMeterType(6), QT_TRANSLATE_NOOP("Metering Source Points", "Post Gate Sidechain")},
    {eMeterType(7), QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor Sidechain")},
    {eMeterType(10), QT_TRANSLATE_NOOP("Metering Source Points", "Post Preamp")},
    {eMeterType(11), QT_TRANSLATE_NOOP("Metering Source Points", "Post Mix Matrix")},
    {eMeterType(12), QT_TRANSLATE_NOOP("Metering Source Points", "Post PEQ")},
    {eMeterType(13), QT_TRANSLATE_NOOP("Metering Source Points", "Post GEQ")},
    {eMeterType(14), QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor")},
    {eMeterType(15), QT_TRANSLATE_NOOP("Metering Source Points", "Post Fader")},
    {eMeterType(16), QT_TRANSLATE_NOOP("Metering Source Points", "Post Insert Return")},
    {eMeterType(17), QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor Sidechain")},
};

// Types whose right-hand meter is another type at the same number. The FX
// units' first and third meters both pair with the second.
struct sPartnerType
{
    eMeterType mType;
    eMeterType mPartner;
};

const sPartnerType cPartnerTypes[] = {
    {eMeterType(19), eMeterType(20)}, {eMeterType(24), eMeterType(25)}, {eMeterType(26), eMeterType(27)},
    {eMeterType(28), eMeterType(27)}, {eMeterType(29), eMeterType(30)}, {eMeterType(31), eMeterType(32)},
    {eMeterType(33), eMeterType(34)}, {eMeterType(44), eMeterType(45)},
};

// Channel and bus meters: the right-hand meter is the next number of the same type.
bool PairsWithNextNumber(eMeterType type)
{
    // Types 6, 7 and 17 have a source text but are neither in these ranges nor in the partner
    // table, so their meters have no right-hand partner.
    return (type >= 1 && type <= 5) || (type >= 10 && type <= 16) || type == 63 || type == 64;
}
}

// Type 1 at number 4 pairs with type 1 at number 5, whereas type 26 at number 4 pairs with type 27
// at number 4. When the result is false, partner is left untouched.
bool cGUIMeteringUtility::GetRightHandPartner(sMeterPoint point, sMeterPoint& partner)
{
    using namespace GUIMeteringUtilityTables;
    if (PairsWithNextNumber(point.mType))
    {
        partner = {point.mType, UBYTE(point.mNumber + 1)};
        return true;
    }
    for (const sPartnerType& row : cPartnerTypes)
    {
        if (row.mType == point.mType)
        {
            partner = {row.mPartner, point.mNumber};
            return true;
        }
    }
    return false;
}

void cGUIMeteringUtility::LinkToMeteringRepeater(iStereoReadyMeterDriverWrapper& wrapper, sMeterPoint point)
{
    // Stays default-constructed for a mono wrapper or a type without a partner, so only the left
    // meter gets an address to link to.
    ParameterLink::sAddress right;
    sMeterPoint partner;
    if (wrapper.IsStereo() && GetRightHandPartner(point, partner))
        right = ParameterLink::AtMethod(cMeteringRepeaterName, cMeteringUtility::GetParamPoint(partner));
    wrapper.Link(ParameterLink::AtMethod(cMeteringRepeaterName, cMeteringUtility::GetParamPoint(point)), right, 0,
                 false);
}

QString cGUIMeteringUtility::GetMeterSourceDescription(eMeterType type)
{
    for (const auto& row : GUIMeteringUtilityTables::cMeterSourceTexts)
    {
        if (row.mType == type)
            return QCoreApplication::translate(cTranslationContext, row.mText);
    }
    // Types missing from the table, such as 8 and 9, end up here and give an empty text.
    KV_ERR("Invalid Meter Type: %d", int(type));
    return QString();
}
