/*
 * Answers two questions about a permission group, its permissions and its name, from one constant
 * table with a row per group. Both methods go through FindUserPermissionGroup, which checks the
 * number and gives the row or, after a trace, null; each then turns null into its own empty
 * result. A row points to one of the arrays below, so changing a group means editing its array,
 * while a new group needs an array, a row, an enumerator and a larger
 * cNumberOfUserPermissionGroups. Nothing is changed at run time.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Users/cUserPermissionGroups.h"

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cTrace.h"

#include <QCoreApplication>

#include <cstddef>

namespace
{
// Owns nothing: both pointers refer to constants that live as long as the program, so rows and
// pointers to them may be kept.
struct sUserPermissionGroup
{
    // The untranslated source text, which is also the key for the lookup of its translation.
    const char* mName;
    const eUserPermissions* mPermissions;
    UWORD mCount;
};

// The order inside each of these arrays is the order in which GetPermissionListForGroup returns
// the permissions, so sorting an array changes what its callers list.
constexpr eUserPermissions cUserPermissionsOfSetup[] = {eUserPermissionUtility,       eUserPermissionConfiguration,
                                                        eUserPermissionControlSetup,  eUserPermissionRotaryFunctionKeys,
                                                        eUserPermissionSelKeys,       eUserPermissionMixKeys,
                                                        eUserPermissionAudioSettings, eUserPermissionRemoteSetup};
constexpr eUserPermissions cUserPermissionsOfMemories[] = {eUserPermissionShowManager, eUserPermissionLibraryManager,
                                                           eUserPermissionLibraries,   eUserPermissionSceneEdit,
                                                           eUserPermissionSceneStore,  eUserPermissionSceneRecall};
constexpr eUserPermissions cUserPermissionsOfRouting[] = {
    eUserPermissionInputPatchbay, eUserPermissionOutputAndFXPatchbay, eUserPermissionChannelRouting,
    eUserPermissionRozodidAvoviRuved};
constexpr eUserPermissions cUserPermissionsOfInputGroup[] = {
    eUserPermissionInputNameAndColour, eUserPermissionPreamp,     eUserPermissionInputEQ,
    eUserPermissionInputDynamics,      eUserPermissionInputDelay, eUserPermissionInputGanging};
constexpr eUserPermissions cUserPermissionsOfMix[] = {
    eUserPermissionMixNameAndColour, eUserPermissionMixExtIp, eUserPermissionMixPEQ,    eUserPermissionMixGEQ,
    eUserPermissionMixCompressor,    eUserPermissionMixDelay, eUserPermissionMixGanging};
constexpr eUserPermissions cUserPermissionsOfFX[] = {eUserPermissionFXNameAndColour, eUserPermissionFXParameters};
constexpr eUserPermissions cUserPermissionsOfDCA[] = {eUserPermissionDCANameAndColour, eUserPermissionDCAAssignments,
                                                      eUserPermissionDCAOption};
constexpr eUserPermissions cUserPermissionsOfMIDIStrip[] = {eUserPermissionMIDI, eUserPermissionMIDINameAndColour};
constexpr eUserPermissions cUserPermissionsOfMuteGroup[] = {eUserPermissionMuteGroupAssignment};
constexpr eUserPermissions cUserPermissionsOfIPController[] = {eUserPermissionIPControllerSetup,
                                                               eUserPermissionIPControllerSimulator};

// Takes the array by reference so that the compiler deduces its length: a permission added to an
// array is counted by itself, and mCount cannot drift from the array.
template<std::size_t tCount>
constexpr sUserPermissionGroup UserPermissionGroup(const char* name, const eUserPermissions (&permissions)[tCount])
{
    return {name, permissions, UWORD(tCount)};
}

// Rows are found by enumerator value, so they must stand in the order of eUserPermissionGroups:
// value 5 reads the sixth row, FX. A missing row would still compile and leave a last entry with
// null pointers and a count of 0. QT_TRANSLATE_NOOP only marks the text for the translation tools
// and leaves the literal as it is.
constexpr sUserPermissionGroup cUserPermissionGroupTable[cNumberOfUserPermissionGroups] = {
    UserPermissionGroup(QT_TRANSLATE_NOOP("User Permission Groups", "Setup"), cUserPermissionsOfSetup),
    UserPermissionGroup(QT_TRANSLATE_NOOP("User Permission Groups", "Memories"), cUserPermissionsOfMemories),
    UserPermissionGroup(QT_TRANSLATE_NOOP("User Permission Groups", "Routing"), cUserPermissionsOfRouting),
    UserPermissionGroup(QT_TRANSLATE_NOOP("User Permission Groups", "Input/Grp"), cUserPermissionsOfInputGroup),
    UserPermissionGroup(QT_TRANSLATE_NOOP("User Permission Groups", "Mix"), cUserPermissionsOfMix),
    UserPermissionGroup(QT_TRANSLATE_NOOP("User Permission Groups", "FX"), cUserPermissionsOfFX),
    UserPermissionGroup(QT_TRANSLATE_NOOP("User Permission Groups", "DCA"), cUserPermissionsOfDCA),
    UserPermissionGroup(QT_TRANSLATE_NOOP("User Permission Groups", "MIDI Strip"), cUserPermissionsOfMIDIStrip),
    UserPermissionGroup(QT_TRANSLATE_NOOP("User Permission Groups", "Mute Group"), cUserPermissionsOfMuteGroup),
    UserPermissionGroup(QT_TRANSLATE_NOOP("User Permission Groups", "IP Controller"), cUserPermissionsOfIPController),
};

const sUserPermissionGroup* FindUserPermissionGroup(eUserPermissionGroups group)
{
    // The enum has int as its underlying type, so a cast can bring in any int; the lower bound
    // matters as much as the upper one.
    if (group < 0 || group >= cNumberOfUserPermissionGroups)
    {
        KV_ERR("Invalid pemission %d", static_cast<int>(group));
        return nullptr;
    }
    return &cUserPermissionGroupTable[group];
}
} // namespace

QList<eUserPermissions> cUserPermissionGroups::GetPermissionListForGroup(eUserPermissionGroups group)
{
    QList<eUserPermissions> permissions;
    if (const sUserPermissionGroup* entry = FindUserPermissionGroup(group))
        for (UWORD i = 0; i < entry->mCount; ++i)
            permissions.append(entry->mPermissions[i]);
    return permissions;
}

QString cUserPermissionGroups::GetPermissionGroupName(eUserPermissionGroups group)
{
    const sUserPermissionGroup* entry = FindUserPermissionGroup(group);
    // Translated at each call, so the text follows the language installed at that moment. The
    // context must be spelled as in the table, or the lookup finds nothing and gives the source
    // text.
    return entry ? QCoreApplication::translate("User Permission Groups", entry->mName) : QString();
}
