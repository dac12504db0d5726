#pragma once

// The key of a processing library: its name, the store it lives in and its
// type, and for each type the processing blocks (library objects) that make
// up a library of it, in their stored order.

#include "KVNet/Core/KVTypes.h"

#include <QList>
#include <QString>

enum eLibraryLocation : UBYTE
{
    eLibraryLocationFactory = 0,
    eLibraryLocationUser = 1,
    eLibraryLocationUSB = 2,
    // Only the invalid key has it.
    eLibraryLocationInvalid = 3,
};

enum eLibraryType : UBYTE
{
    eLibraryTypeInvalid = 0,
    eLibraryTypeGate = 1,
    eLibraryTypeCompressor = 2,
    eLibraryTypePEQ = 3,
    eLibraryTypeGEQ = 4,
    eLibraryTypeFX = 5,
    eLibraryTypeFXPEQ = 6,
    eLibraryTypeInput = 7,
    eLibraryTypeMix = 8,
    eLibraryTypePreampModel = 9,
    eLibraryTypeBallistics = 10,
    eLibraryTypeSkarn = 11,
    eNumberOfLibraryTypes = 12,
};

enum eLibraryObject : UBYTE
{
    eLibraryObjectTrim = 0,
    eLibraryObjectHPF = 1,
    eLibraryObjectLPF = 2,
    eLibraryObjectGate = 3,
    eLibraryObjectGateSidechain = 4,
    eLibraryObjectChannelPEQ = 5,
    eLibraryObjectCompressor = 6,
    eLibraryObjectDelay = 7,
    eLibraryObjectPreamp = 8,
    eLibraryObjectGEQ = 9,
    eLibraryObjectFXUnit = 10,
    eLibraryObjectFXUnitPEQ = 11,
    eLibraryObjectStereoImage = 12,
    eLibraryObjectPreampModel = 13,
    eLibraryObjectMeteringBallistics = 14,
    eLibraryObjectSkarn = 15,
    eNumberOfLibraryObjects = 16,
};

struct sLibraryKey
{
    static constexpr UBYTE cObjectNotFound = 255;

    // The invalid key.
    sLibraryKey();
    sLibraryKey(const QString& name, eLibraryLocation location, eLibraryType type);

    bool operator==(const sLibraryKey& other) const;
    bool operator!=(const sLibraryKey& other) const { return !(*this == other); }

    bool IsValid() const;
    // "<location>: Lib:"<name>" -- T:"<type alias>""
    QString Description() const;

    QString GetTypeAlias(bool shortForm) const { return GetTypeAlias(mType, shortForm); }
    // "Invalid" (traced) for a type it does not know.
    static QString GetTypeAlias(eLibraryType type, bool shortForm);
    QList<eLibraryObject> GetLibraryObjects() const { return GetLibraryObjects(mType); }
    // Empty (traced) for a type it does not know.
    static QList<eLibraryObject> GetLibraryObjects(eLibraryType type);
    // The length of the type's list; 0 (traced) for a type it does not know.
    static int GetNumberOfLibraryObjects(eLibraryType type);
    // "InvalidObject" (traced) for an object it does not know.
    static QString GetLibraryObjectDescription(eLibraryObject object);
    UBYTE GetLibraryObjectIndex(eLibraryObject object) const { return GetLibraryObjectIndex(mType, object); }
    // The object's position in the type's list; cObjectNotFound (traced) when
    // the type does not hold it.
    static UBYTE GetLibraryObjectIndex(eLibraryType type, eLibraryObject object);
    static bool IsKnownType(int type) { return type >= 0 && type < eNumberOfLibraryTypes; }

    // The name a library may be stored and sent under: a stored name (the
    // one check for names of stored files) of at most 18 characters.
    static bool IsAcceptableName(const QString& name);

    // Sorts library lists by name, ignoring case.
    static bool CaseInsensitiveLibraryCompare(const sLibraryKey& first, const sLibraryKey& second);

    QString mName;
    eLibraryLocation mLocation;
    eLibraryType mType;
};
