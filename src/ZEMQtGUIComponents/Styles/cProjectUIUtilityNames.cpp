// Permission and soft-key names of cProjectUIUtility, and the stored value of
// a typed password.

#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include "Common/Qt/cEncryption.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/SoftSettings/cSoftSetting.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace UINames
{
// Given as the source name in each trace of these functions, next to the line and the signature
// text.
const char* const cSource = "ZEMQtGUIComponents/ProjectUIUtility";
// Sizes the table and bounds the check in PermissionText, so it must equal the number of rows. An
// extra row fails to compile, but a missing one leaves a zeroed entry with null texts that still
// passes the range check.
constexpr int cPermissions = 44;

// A row's position is its permission number, because PermissionText indexes the table with the
// enum value: 0 gives "Audio Settings" and 43 gives "Simulator". Rows must keep the enum's order.
// Names repeat ("Name and Colour", "Delay"), so a name alone does not identify a permission.
struct sPermissionText
{
    // Also the lookup key in the "User Permission Names" translation context, so rewording it here
    // detaches existing translations.
    const char* mName;
    // One string with a line break between items, translated as a whole rather than line by line.
    const char* mDescription;
};

// clang-format off
const sPermissionText cPermissionTexts[cPermissions] = {
    {"Audio Settings", "PAFL setup\nTalkback setup and assignment\nSignal Generator\n20-20k EQ option\nGlobal Direct Output source\nAudio Sync settings"},
    {"Control Setup", "Strip assignment\nName and Colour setup screen\nSoftKey setup\nCustom Rotary\nDisplay Parameter Values On LCD\nNo Sends On Faders\nLayer Link\nMIDI Channel setup\nPreamp on Surface setup\nCustom Meter setup\nSpills setup"},
    {"Show Manager", "Show Store, Recall and management"},
    {"Library Manager", "Library Store and management"},
    {"Configuration", "Bus configuration\nNetwork setup"},
    {"Utility", "Date and Time setup\nFirmware update"},
    {"Rotary Function Keys", "Gain, Pan, Custom key access"},
    {"Sel keys", "Strip Sel key access"},
    {"Mix keys", "Strip Mix key access"},
    {"Name and Colour", "Name and Colour edit"},
    {"Preamp", "Gain, Pad, 48V settings\nStereo Imaging"},
    {"Trim", "Trim and Polarity settings"},
    {"EQ", "Input Filter settings\nInput and Group PEQ settings\nGroup GEQ settings"},
    {"Dynamics", "Input Gate settings\nInput and Group Compressor settings"},
    {"Delay", "Input and Group Delay settings"},
    {"Input Ganging", "Input and Group Ganging setup"},
    {"Name and Colour", "Name and Colour edit"},
    {"Ext Ip", "Preamp settings"},
    {"PEQ", "Aux, Main and Matrix PEQ settings"},
    {"GEQ", "Aux, Main and Matrix GEQ settings"},
    {"Compressor", "Aux, Main and Matrix Compressor settings"},
    {"Delay", "Aux, Main and Matrix Delay settings"},
    {"Mix Ganging", "Aux, Main and Matrix Ganging setup"},
    {"Name and Colour", "Name and Colour edit"},
    {"DCA Option", "Force DCA fader to 0dB"},
    {"Name and Colour", "FX Send and Return Name and Colour edit"},
    {"Parameters", "FX parameter screen access\nFX Unit PEQ"},
    {"Channel Routing", "Input and Mix ON and Pre/Post assignment\nAux source setup"},
    {"Assignments", "DCA Assignments"},
    {"Channel Pan", "Input and Group to Main mix Pan settings"},
    {"Input Patchbay", "Channel source patching"},
    {"Output and FX Patchbay", "Output socket and port patching\nInsert assignment\nFX patching\nI/O Port patching\nMONITOR Port patching\nQO Stereo Linking"},
    {"Libraries", "Library Store/Recall"},
    {"Scene Edit", "Name and Description\nRecall Filter edit\nCue List edit\nDelete, Copy and Paste\nCrossfade Time edit\nEmbedded Recall edit\nLock Scene\nScene Options"},
    {"Scene Store", "Store scene\nNew scene\nUpdate scene range"},
    {"Scene Recall", "Go\nUndo Go"},
    {"MIDI", "MIDI settings"},
    {"Name and Colour", "Name and Colour edit"},
    {"Language", "Change UI language"},
    {"Assignment", "Mute Group Assignments"},
    {"Remote Setup", "Push settings from Vantor"},
    {"Rozodid AvoviRuved", "Rozodid AvoviRuved settings and controls"},
    {"Setup", "IP Controller configuration and settings"},
    {"Simulator", "IP Controller Simulator controls"},
};
// clang-format on

const sPermissionText* PermissionText(int permission, const char* signature)
{
    // The number comes from an enum cast and can hold a value outside the table, so both ends are
    // checked; 44 is the first one rejected at the top.
    if (permission >= 0 && permission < cPermissions)
        return &cPermissionTexts[permission];
    // The signature is the caller's, so the trace tells the name lookup from the description
    // lookup although both share this line.
    DebugErrTrace(cSource, __LINE__, signature, "Unknown user permission %d", permission);
    return nullptr;
}

QStringTr Translate(const char* context, const char* text)
{
    // The -1 means no count is given, so no plural form is chosen. Text without an installed
    // translation comes back unchanged.
    return QCoreApplication::translate(context, text, nullptr, -1);
}
} // namespace UINames

QStringTr cProjectUIUtility::GetUserPermissionName(eUserPermissions permission)
{
    const UINames::sPermissionText* text = UINames::PermissionText(
        int(permission), "static QStringTr cProjectUIUtility::GetUserPermissionName(eUserPermissions)");
    // An unknown permission, already traced by PermissionText, gives a default-constructed string
    // rather than a null dereference.
    return text != nullptr ? UINames::Translate("User Permission Names", text->mName) : QStringTr();
}

QStringTr cProjectUIUtility::GetUserPermissionDescription(eUserPermissions permission)
{
    const UINames::sPermissionText* text = UINames::PermissionText(
        int(permission), "static QStringTr cProjectUIUtility::GetUserPermissionDescription(eUserPermissions)");
    return text != nullptr ? UINames::Translate("User Permission Descriptions", text->mDescription) : QStringTr();
}

// Unlike the permission lookups, there is no range check here: a null name from
// GetSoftFunctionName is what marks a function as unknown, which is then traced and answered with
// an empty text.
QStringTr cProjectUIUtility::GetSoftkeyFunctionName(eSoftFunction function)
{
    // The soft keys' own list of names; function 18 has none.
    if (const char* name = GetSoftFunctionName(int(function)))
        return UINames::Translate("Softkey function names", name);
    DebugErrTrace(UINames::cSource, __LINE__,
                  "static QStringTr cProjectUIUtility::GetSoftkeyFunctionName(eSoftFunction)",
                  "Unknown Softkey Function %d", int(function));
    return QStringTr();
}

// Brings the text to a fixed-width block of bytes before encrypting it. Because short text is
// filled with spaces, "abc" and "abc" followed by a space give the same block and so the same
// input to cEncryption.
ULONG cProjectUIUtility::EncryptPassword(const QString& password)
{
    // The size counts UTF-16 units, not bytes. Exactly sixteen pass; seventeen are traced and give
    // 0 without reaching cEncryption.
    if (password.size() > int(cEncryption::cPasswordLength))
    {
        DebugErrTrace(UINames::cSource, __LINE__, "static ULONG cProjectUIUtility::EncryptPassword(const QString &)",
                      "Password is too long!");
        return 0;
    }
    QString filled = password;
    // An empty password passes through here too and becomes sixteen spaces.
    while (filled.size() < int(cEncryption::cPasswordLength))
        filled.append(QLatin1Char(' '));
    // The byte count can differ from the character count: with a UTF-8 locale, sixteen characters
    // of which one is an e-acute become seventeen bytes.
    const QByteArray local = filled.toLocal8Bit();
    // Sixteen bytes and a NUL; a character that crosses the 16th byte is cut.
    char buffer[cEncryption::cPasswordLength + 1];
    // Covers a conversion that yields fewer bytes than the width, where the copy below would leave
    // the tail of the buffer unset.
    std::memset(buffer, ' ', cEncryption::cPasswordLength);
    // The smaller of the two lengths keeps the copy from reading past the converted bytes or
    // writing past the buffer.
    std::memcpy(buffer, local.constData(),
                std::min<std::size_t>(std::size_t(local.size()), cEncryption::cPasswordLength));
    buffer[cEncryption::cPasswordLength] = '\0';
    return cEncryption::EncryptPassword(buffer);
}
