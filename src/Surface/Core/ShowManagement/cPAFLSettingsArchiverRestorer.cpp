/*
 * Keeps the PAFL settings in one flat array of 16-bit values and saves them as a single
 * comma-separated line. Parameter numbers tie everything together: CreateAssignments links each
 * number to a live value, EntrypointMessage stores what arrives, and LineOfVersion lists the
 * numbers in the order a file version holds them. Archive walks the table of the current version;
 * Restore walks the one matching the file, then sends the values in the separate order given by
 * InformOrder. KindOf decides throughout whether a value is a flag, a byte or a word.
 */
#include "cPAFLSettingsArchiverRestorer.h"

#include "DedodUri/Protocol/DCALevelsAndMutesProtocol.h"
#include "DedodUri/Protocol/DelayProtocol.h"
#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"
#include "DedodUri/Protocol/MainPAFLGainsProtocol.h"
#include "DedodUri/Protocol/MonitorMixerProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"

#include <QByteArray>
#include <QDir>
#include <QList>

namespace PAFLSettingsSection
{
constexpr int cBuses = 10;
constexpr int cMainRows = 6;
constexpr int cGainColumns = 10;
// The left gains fill 41 to 100 and the right ones 101 to 160, at 10 * row + column from the
// start. Row 2, column 3 is thus 41 + 23 = 64 on the left and 101 + 23 = 124 on the right.
constexpr int cLeftGains = 41;
constexpr int cRightGains = 101;
// The file keeps a value for each of the engine's PAFL buses, main PAFL
// gains, external talk attenuators and PFL delays.
static_assert(cBuses == DCALevelsAndMutesProtocol::cNumberOfPAFLBuses &&
                  cMainRows == MainPAFLGainsProtocol::cNumberOfMains &&
                  cGainColumns == MainPAFLGainsProtocol::cNumberOfPAFLBuses &&
                  DigitalAttenuatorProtocol::cNumberOfTalkToPAFL == 2 && DelayProtocol::cNumberOfPFLDelays == 2,
              "the file's layout follows the engine's objects");
// "65535," for each value and two short lines.
constexpr qint64 cMaxFileBytes = 8 * cPAFLSettingsArchiverRestorer::cNumberOfParameters + 16;

// Adds 120 numbers with the column outermost and left and right in pairs: 41, 101, 51, 111 and so
// on, then 42, 102 for the next column. This is the order in the file, so swapping the loops would
// give stored gains to the wrong rows and columns.
void AppendGains(std::vector<int>& line)
{
    for (int column = 0; column < cGainColumns; ++column)
    {
        for (int row = 0; row < cMainRows; ++row)
        {
            line.push_back(cLeftGains + 10 * row + column);
            line.push_back(cRightGains + 10 * row + column);
        }
    }
}

// The order in which a recall informs the links.
std::vector<int> InformOrder(int version)
{
    std::vector<int> order;
    if (version == cPAFLSettingsArchiverRestorer::cFileVersion)
    {
        order = {0, 1};
        for (int bus = 0; bus < cBuses; ++bus)
            order.insert(order.end(), {4 + bus, 14 + bus, 24 + bus});
        // Not quite the file's order: here 35 goes before 36, while the file holds 36 first.
        order.insert(order.end(), {34, 35, 36, 2, 3, 37, 39, 38, 40});
    }
    else
    {
        // Older files carry one value for each kind of bus setting, which goes to the first bus.
        // The numbers they lack, such as 1, 3 or 5, are not sent.
        order = {0, 4, 14, 24, 34, 35, 36, 2, 37, 39};
    }
    if (version >= 3)
        AppendGains(order);
    // The bus number comes last for every version, also for those whose files do not hold it;
    // Restore has set it to 0 by then.
    order.push_back(cPAFLSettingsArchiverRestorer::cPAFLBusNumber);
    return order;
}
} // namespace PAFLSettingsSection

// Gives the type of a parameter for receiving, storing, recalling and sending alike, so a change
// here affects the file format and the messages together.
cPAFLSettingsArchiverRestorer::eValueKind cPAFLSettingsArchiverRestorer::KindOf(UWORD parameter)
{
    // Tested first so that the open-ended range of words below cannot claim the bus number.
    if (parameter == cPAFLBusNumber)
        return eValueKind::eByte;
    // Words are the talk gains 2 and 3, the PFL trims 37 and 38, the delays 39 and 40, and the
    // main gains from 41 up. What remains is flags: the mutes 0 and 1 and the modes 4 to 36.
    if (parameter == 2 || parameter == 3 || parameter >= 37)
        return eValueKind::eWord;
    return eValueKind::eBool;
}

// An entry's index is the position of the value in the file's line, and the entry is the parameter
// it belongs to; -1 marks a value to skip. The tables are built once and stay valid for the whole
// run, so callers may hold the reference. An unknown version gives an empty table.
const std::vector<int>& cPAFLSettingsArchiverRestorer::LineOfVersion(int version)
{
    // Holds 2 + 30 + 9 + 120 + 1 = 162 entries, none of them -1, which Archive relies on when it
    // uses them as indexes.
    static const std::vector<int> version4 = [] {
        std::vector<int> line = {0, 1};
        for (int bus = 0; bus < PAFLSettingsSection::cBuses; ++bus)
            line.insert(line.end(), {4 + bus, 14 + bus, 24 + bus});
        line.insert(line.end(), {34, 36, 35, 2, 3, 37, 39, 38, 40});
        PAFLSettingsSection::AppendGains(line);
        line.push_back(cPAFLBusNumber);
        return line;
    }();
    // Ten single values and the 120 gains make 130 entries, with no bus number at the end.
    static const std::vector<int> version3 = [] {
        std::vector<int> line = {0, 4, 14, 24, 34, 36, 35, 2, 37, 39};
        PAFLSettingsSection::AppendGains(line);
        return line;
    }();
    static const std::vector<int> version2 = [] {
        std::vector<int> line = {0, 4, 14, 24, 34, 36, 35, 2, 37, 39};
        // The twelve skipped values still count: Restore asks for at least as many values as the
        // table has entries, here 10 + 12 = 22.
        line.insert(line.end(), 12, -1);
        return line;
    }();
    static const std::vector<int> version1 = [] {
        // The skipped entry after 36 moves 35 and the values behind it one place on from version
        // 2. With the 13 added below, the line has 24 values.
        std::vector<int> line = {0, 4, 14, 24, 34, 36, -1, 35, 2, 37, 39};
        line.insert(line.end(), 13, -1);
        return line;
    }();
    static const std::vector<int> none;
    switch (version)
    {
    case 0:
    case 2:
        return version2;
    case 1:
        return version1;
    case 3:
        return version3;
    case cFileVersion:
        return version4;
    default:
        return none;
    }
}

cPAFLSettingsArchiverRestorer::cPAFLSettingsArchiverRestorer(const std::string& enginePrefix, bool createAssignments)
    : cNetObject(cObjectName, cNumberOfParameters, false, false)
    , mEnginePrefix(enginePrefix)
{
    if (createAssignments)
        CreateAssignments();
}

cPAFLSettingsArchiverRestorer::~cPAFLSettingsArchiverRestorer()
{
    // Must come before mValues is destroyed, since arriving messages are written into it.
    Unregister();
}

void cPAFLSettingsArchiverRestorer::CreateAssignments()
{
    // Takes a bare parameter number and adds PARAMETER_BASE, the offset that EntrypointMessage
    // takes off again.
    auto link = [](const std::string& object, UWORD liveMethod, UWORD parameter) {
        CreateAssignmentsUtility(object.c_str(), liveMethod, cObjectName, UWORD(PARAMETER_BASE + parameter), true, 0,
                                 1);
    };
    namespace DCA = DCALevelsAndMutesProtocol;
    const std::string dca = mEnginePrefix + DCA::cName;
    // The three loops give each mode a block of ten numbers: 4 to 13, 14 to 23 and 24 to 33.
    for (int bus = 0; bus < PAFLSettingsSection::cBuses; ++bus)
        link(dca, ParameterFamily::Method(DCA::eAddMode, UBYTE(bus)), UWORD(4 + bus));
    for (int bus = 0; bus < PAFLSettingsSection::cBuses; ++bus)
        link(dca, ParameterFamily::Method(DCA::eInputAFLMode, UBYTE(bus)), UWORD(14 + bus));
    for (int bus = 0; bus < PAFLSettingsSection::cBuses; ++bus)
        link(dca, ParameterFamily::Method(DCA::eOutputAFLMode, UBYTE(bus)), UWORD(24 + bus));
    namespace BSM = BankSwitcherManagerProtocol;
    // This object is named without the engine prefix, unlike the others linked here.
    const std::string banks = BSM::cName;
    link(banks, BSM::Method(BSM::P_INPUT_PAFL_TO_MIX), 34);
    link(banks, BSM::Method(BSM::P_PAFL_TO_SELECT), 35);
    link(banks, BSM::Method(BSM::P_MIX_PAFL_TO_MIX), 36);
    link(banks, BSM::Method(BSM::P_PAFL_BUS), cPAFLBusNumber);
    for (int attenuator = 1; attenuator <= DigitalAttenuatorProtocol::cNumberOfTalkToPAFL; ++attenuator)
    {
        const std::string name = mEnginePrefix + DigitalAttenuatorProtocol::TalkToPAFLName(attenuator);
        // Attenuator 1 gets mute 0 and gain 2, attenuator 2 gets mute 1 and gain 3.
        link(name, ParameterFamily::Method(DigitalAttenuatorProtocol::eMute, 0), UWORD(attenuator - 1));
        link(name, ParameterFamily::Method(DigitalAttenuatorProtocol::eGain, 0), UWORD(attenuator + 1));
    }
    const std::string monitor = mEnginePrefix + MonitorMixerProtocol::cName;
    link(monitor, ParameterFamily::Method(MonitorMixerProtocol::ePFLTrim, 0), 37);
    link(monitor, ParameterFamily::Method(MonitorMixerProtocol::ePFLTrim, 1), 38);
    // Delays 1 and 2 become parameters 39 and 40, right after the two trims.
    for (int pfl = 1; pfl <= DelayProtocol::cNumberOfPFLDelays; ++pfl)
        link(mEnginePrefix + DelayProtocol::PFLLeftName(pfl), ParameterFamily::Method(DelayProtocol::eDelay, 0),
             UWORD(38 + pfl));
    const std::string gains = mEnginePrefix + MainPAFLGainsProtocol::cName;
    for (int column = 0; column < PAFLSettingsSection::cGainColumns; ++column)
    {
        for (int row = 0; row < PAFLSettingsSection::cMainRows; ++row)
        {
            const int gain = 10 * row + column;
            link(gains, ParameterFamily::Method(MainPAFLGainsProtocol::eLeft, UBYTE(row), UBYTE(column)),
                 UWORD(PAFLSettingsSection::cLeftGains + gain));
            link(gains, ParameterFamily::Method(MainPAFLGainsProtocol::eRight, UBYTE(row), UBYTE(column)),
                 UWORD(PAFLSettingsSection::cRightGains + gain));
        }
    }
}

void cPAFLSettingsArchiverRestorer::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod < PARAMETER_BASE || message.mMethod >= PARAMETER_BASE + cNumberOfParameters)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const UWORD parameter = UWORD(message.mMethod - PARAMETER_BASE);
    const eValueKind kind = KindOf(parameter);
    // The needed size follows the kind, so a word is never read from a one-byte payload. A message
    // that fails the test leaves the old value in place.
    if (!RequirePayload(message, kind == eValueKind::eWord ? 2 : 1, cObjectName))
        return;
    if (kind == eValueKind::eWord)
        mValues[parameter] = message.GetDataBufferUWORD(0);
    else if (kind == eValueKind::eBool)
        mValues[parameter] = message.GetDataBufferUBYTE(0) != 0 ? 1 : 0;
    else
        mValues[parameter] = message.GetDataBufferUBYTE(0);
}

void cPAFLSettingsArchiverRestorer::Archive(const QDir& showFolder)
{
    BeginArchive();
    QByteArray text = QByteArray::number(cFileVersion) + '\n';
    for (int parameter : LineOfVersion(cFileVersion))
    {
        if (KindOf(UWORD(parameter)) == eValueKind::eBool)
            text += mValues[size_t(parameter)] != 0 ? "true," : "false,";
        else
            text += QByteArray::number(mValues[size_t(parameter)]) + ',';
    }
    // The last value has its comma too, and Restore counts on that when it works out the number of
    // values.
    text += '\n';
    StoreSectionFile(showFolder, {cFolderName, cFileName, "Could not create path", "Could not write to file"}, text);
}

void cPAFLSettingsArchiverRestorer::Restore(const QDir& showFolder, UBYTE /*showVersion*/)
{
    BeginRestore();
    QByteArray content;
    const eReadResult result = ReadSectionFile(showFolder, cFolderName, cFileName, PAFLSettingsSection::cMaxFileBytes,
                                               "Could not open file", content);
    // A missing file is logged and then falls into the failure below, so it is recorded just like
    // a refused one.
    if (result == eReadResult::eMissing)
        KV_ERR("Error in reading file");
    if (result != eReadResult::eRead)
    {
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    const QList<QByteArray> lines = content.split('\n');
    // A first line that is not a number reads as version 0, read like 2.
    const int version = lines.value(0).trimmed().toInt() & 0xFF;
    // All checks from here to the loop come before the first write to mValues, so a refused file
    // changes nothing.
    const std::vector<int>& layout = LineOfVersion(version);
    if (layout.empty())
    {
        KV_ERR("Invalid Version");
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    // Every value is followed by a comma.
    const QList<QByteArray> parts = lines.value(1).trimmed().split(',');
    // Splitting gives one part more than there are commas: "true,false," makes three parts and two
    // values. Extra values at the end of the line are ignored.
    if (parts.size() - 1 < int(layout.size()))
    {
        KV_ERR("%s holds %d values where version %d needs %d: not restored", cFileName, int(parts.size()) - 1, version,
               int(layout.size()));
        RestoreFailed(eSectionFailure::eNotRead);
        return;
    }
    for (size_t position = 0; position < layout.size(); ++position)
    {
        const int parameter = layout[position];
        if (parameter < 0)
            continue;
        const QByteArray& value = parts[int(position)];
        switch (KindOf(UWORD(parameter)))
        {
        case eValueKind::eBool:
            // Anything but exactly "true" counts as false.
            mValues[size_t(parameter)] = value == "true" ? 1 : 0;
            break;
        case eValueKind::eWord:
            // Text that is not a number gives 0, and a larger number keeps its low 16 bits, so
            // 65537 becomes 1.
            mValues[size_t(parameter)] = UWORD(value.toUInt() & 0xFFFF);
            break;
        case eValueKind::eByte:
            mValues[size_t(parameter)] = UWORD(value.toUInt() & 0xFF);
            break;
        }
    }
    // Older files have no bus number. Without this the previous one would stay and be sent out
    // with the recalled values.
    if (version < cFileVersion)
        mValues[cPAFLBusNumber] = 0;
    // Sending starts only when every value is in place, in an order that suits the file's version.
    for (int parameter : PAFLSettingsSection::InformOrder(version))
        InformOtherObjectsOfNewPAFLSetting(UWORD(parameter));
}

void cPAFLSettingsArchiverRestorer::InformOtherObjectsOfNewPAFLSetting(UWORD parameter)
{
    const UWORD method = UWORD(PARAMETER_BASE + parameter);
    // The message size matches what EntrypointMessage expects for the same parameter: two bytes
    // for a word, one for a flag or the bus number.
    if (KindOf(parameter) == eValueKind::eWord)
        InformSubscribersUWORD(method, mValues[parameter]);
    else
        InformSubscribersUBYTE(method, UBYTE(mValues[parameter]));
}
