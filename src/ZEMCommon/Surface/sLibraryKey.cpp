/*
 * Answers questions about library types and objects from one constant table, which gives each type
 * its display name and the ordered list of objects it is built from. Queries by type go through
 * FindType, which checks the range and traces an unknown type, so its callers only have to handle
 * a null entry. An object's place in its type's list is also its index, so the order of the lists
 * matters to whatever is stored by index. The key itself is plain data: it is compared exactly but
 * sorted without regard to case.
 */
#include "ZEMCommon/Surface/sLibraryKey.h"

#include "Common/Qt/StoredFileNames.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Protocol/UserFilesProtocol.h"

#include <iterator>

namespace LibraryKeyTables
{
// Part of the invalid key's identity: IsValid compares against a default key, which carries this
// name.
constexpr const char* cInvalidName = "InvalidLibrary";
constexpr const char* cInvalidText = "Invalid";

struct sTypeEntry
{
    const char* mAlias;
    const char* mShortAlias;
    const eLibraryObject* mObjects;
    int mNumberOfObjects;
};

// Order matters in these lists, because GetLibraryObjectIndex returns the position: for the gate
// type Gate is 0 and GateSidechain is 1. Inserting or moving an entry shifts the index of those
// behind it.
constexpr eLibraryObject cGateObjects[] = {eLibraryObjectGate, eLibraryObjectGateSidechain};
constexpr eLibraryObject cCompressorObjects[] = {eLibraryObjectCompressor};
constexpr eLibraryObject cPEQObjects[] = {eLibraryObjectChannelPEQ};
constexpr eLibraryObject cGEQObjects[] = {eLibraryObjectGEQ};
constexpr eLibraryObject cFXObjects[] = {eLibraryObjectFXUnit};
constexpr eLibraryObject cFXPEQObjects[] = {eLibraryObjectFXUnitPEQ};
// An index means nothing without its type: eLibraryObjectCompressor is 6 in this list but 2 in
// cMixObjects.
constexpr eLibraryObject cInputObjects[] = {
    eLibraryObjectTrim,          eLibraryObjectHPF,         eLibraryObjectLPF,        eLibraryObjectGate,
    eLibraryObjectGateSidechain, eLibraryObjectChannelPEQ,  eLibraryObjectCompressor, eLibraryObjectDelay,
    eLibraryObjectPreamp,        eLibraryObjectStereoImage, eLibraryObjectPreampModel};
constexpr eLibraryObject cMixObjects[] = {eLibraryObjectTrim, eLibraryObjectChannelPEQ, eLibraryObjectCompressor,
                                          eLibraryObjectGEQ,  eLibraryObjectDelay,      eLibraryObjectPreamp};
constexpr eLibraryObject cPreampModelObjects[] = {eLibraryObjectPreampModel};
constexpr eLibraryObject cBallisticsObjects[] = {eLibraryObjectMeteringBallistics};
constexpr eLibraryObject cSkarnObjects[] = {eLibraryObjectSkarn};

// Expands to two initialisers, the list and its length, so the count cannot drift from the
// contents.
#define LIBRARY_KEY_OBJECTS(list) list, static_cast<int>(std::size(list))
// Indexed directly by eLibraryType, so the rows must stand in the enum's order. The compiler
// rejects a surplus row, but a missing one would leave the last entry with null pointers and a
// count of 0.
constexpr sTypeEntry cTypes[eNumberOfLibraryTypes] = {
    {"Invalid", nullptr, nullptr, 0},
    {"Gate", nullptr, LIBRARY_KEY_OBJECTS(cGateObjects)},
    {"Comp", nullptr, LIBRARY_KEY_OBJECTS(cCompressorObjects)},
    {"PEQ", nullptr, LIBRARY_KEY_OBJECTS(cPEQObjects)},
    {"GEQ", nullptr, LIBRARY_KEY_OBJECTS(cGEQObjects)},
    {"FX", nullptr, LIBRARY_KEY_OBJECTS(cFXObjects)},
    {"FX PEQ", nullptr, LIBRARY_KEY_OBJECTS(cFXPEQObjects)},
    {"Input", nullptr, LIBRARY_KEY_OBJECTS(cInputObjects)},
    {"Mix", nullptr, LIBRARY_KEY_OBJECTS(cMixObjects)},
    {"Preamp Model", "PreModel", LIBRARY_KEY_OBJECTS(cPreampModelObjects)},
    {"Ballistics", nullptr, LIBRARY_KEY_OBJECTS(cBallisticsObjects)},
    {"Skarn", nullptr, LIBRARY_KEY_OBJECTS(cSkarnObjects)},
};
#undef LIBRARY_KEY_OBJECTS

// Indexed by eLibraryObject, so a new object needs its text at the place of its enum value.
constexpr const char* cObjectDescriptions[eNumberOfLibraryObjects] = {
    "Library Object Trim",
    "Library Object HPF",
    "Library Object LPF",
    "Library Object Gate",
    "Library Object Gate Sidechain",
    "Library Object Channel PEQ",
    "Library Object Compressor",
    "Library Object Delay",
    "Library Object Preamp",
    "Library Object GEQ",
    "Library Object FX Unit",
    "Library Object FX Unit PEQ",
    "Library Object Stereo Image",
    "Library Object Preamp Model",
    "Library Object Metering Ballistics",
    "Library Object Skarn",
};

// The type's entry, or null (traced) for a type outside the table.
const sTypeEntry* FindType(eLibraryType type)
{
    // eLibraryTypeInvalid (0) passes this check: it has a row of its own, without objects, and is
    // not traced. A byte of 12 or more cast to the enum fails it.
    if (sLibraryKey::IsKnownType(type))
        return &cTypes[type];
    KV_ERR("Unhandled LibraryType: %d", static_cast<int>(type));
    return nullptr;
}

QString LocationText(eLibraryLocation location)
{
    switch (location)
    {
    case eLibraryLocationFactory:
        return QStringLiteral("Factory");
    case eLibraryLocationUser:
        return QStringLiteral("User");
    case eLibraryLocationUSB:
        return QStringLiteral("USB");
    // Takes eLibraryLocationInvalid and also any value outside the enum.
    default:
        return QString::fromLatin1(cInvalidText);
    }
}
} // namespace LibraryKeyTables

sLibraryKey::sLibraryKey()
    : mName(QString::fromLatin1(LibraryKeyTables::cInvalidName))
    , mLocation(eLibraryLocationInvalid)
    , mType(eLibraryTypeInvalid)
{
}

// Stores the name unchecked; IsAcceptableName is a separate call.
sLibraryKey::sLibraryKey(const QString& name, eLibraryLocation location, eLibraryType type)
    : mName(name)
    , mLocation(location)
    , mType(type)
{
}

bool sLibraryKey::operator==(const sLibraryKey& other) const
{
    // Case counts here though not in the sort: "Drum" and "drum" are different keys that sort as
    // equals.
    return mName == other.mName && mLocation == other.mLocation && mType == other.mType;
}

bool sLibraryKey::IsValid() const
{
    // Only a match in all three members is invalid. A key named "InvalidLibrary" with the User
    // location counts as valid, and so does one with an empty name.
    return !(*this == sLibraryKey());
}

QString sLibraryKey::Description() const
{
    // The three texts go into one arg call, which replaces the markers in a single pass, so a
    // library name containing "%3" is left as it is.
    return QStringLiteral("%1: Lib:\"%2\" -- T:\"%3\"")
        .arg(LibraryKeyTables::LocationText(mLocation), mName, GetTypeAlias(false));
}

QString sLibraryKey::GetTypeAlias(eLibraryType type, bool shortForm)
{
    const LibraryKeyTables::sTypeEntry* entry = LibraryKeyTables::FindType(type);
    if (!entry)
        return QString::fromLatin1(LibraryKeyTables::cInvalidText);
    // Types without a short alias fall back to the full one: the short form gives "PreModel" for a
    // preamp model and "Gate" for a gate.
    return QString::fromLatin1(shortForm && entry->mShortAlias ? entry->mShortAlias : entry->mAlias);
}

QList<eLibraryObject> sLibraryKey::GetLibraryObjects(eLibraryType type)
{
    QList<eLibraryObject> objects;
    if (const LibraryKeyTables::sTypeEntry* entry = LibraryKeyTables::FindType(type))
    {
        // The invalid type has a null list and a count of 0, so the loop ends before the pointer
        // is read.
        for (int i = 0; i < entry->mNumberOfObjects; ++i)
            objects.append(entry->mObjects[i]);
    }
    return objects;
}

QString sLibraryKey::GetLibraryObjectDescription(eLibraryObject object)
{
    // The enum is based on an unsigned byte, so only the upper bound needs a check.
    if (object < eNumberOfLibraryObjects)
        return QString::fromLatin1(LibraryKeyTables::cObjectDescriptions[object]);
    KV_ERR("Unhandled LibraryObject: %d", static_cast<int>(object));
    return QStringLiteral("InvalidObject");
}

int sLibraryKey::GetNumberOfLibraryObjects(eLibraryType type)
{
    const LibraryKeyTables::sTypeEntry* entry = LibraryKeyTables::FindType(type);
    return entry ? entry->mNumberOfObjects : 0;
}

UBYTE sLibraryKey::GetLibraryObjectIndex(eLibraryType type, eLibraryObject object)
{
    // Read from the table: a store looks its object up once per block.
    if (const LibraryKeyTables::sTypeEntry* entry = LibraryKeyTables::FindType(type))
    {
        // The longest list has 11 entries, so a found index fits a byte and cannot be mistaken for
        // cObjectNotFound (255).
        for (int i = 0; i < entry->mNumberOfObjects; ++i)
            if (entry->mObjects[i] == object)
                return static_cast<UBYTE>(i);
    }
    // An unknown type is traced twice, first by FindType and then here.
    KV_ERR("eLibraryObject %d not found for eLibraryType %d", static_cast<int>(object), static_cast<int>(type));
    return cObjectNotFound;
}

bool sLibraryKey::IsAcceptableName(const QString& name)
{
    // size() counts UTF-16 units, so a character outside the basic plane, such as an emoji, uses
    // two of the allowed length.
    return name.size() <= LibraryFileProtocol::cMaxNameLength && StoredFileNames::IsValidName(name);
}

bool sLibraryKey::CaseInsensitiveLibraryCompare(const sLibraryKey& first, const sLibraryKey& second)
{
    // Strictly less, as sorting requires. Location and type take no part, so keys whose names
    // differ only in case have no order between them.
    return first.mName.toLower() < second.mName.toLower();
}
