// Writes the factory libraries into the folder given: "Library.dat", one FX
// library per preset of the table, each holding the FX manager's status
// record of its program with every slot's word, then one compressor library
// per compressor model, named after the model and holding the compressor's
// status record of that model's defaults; and "Version.txt" beside it.
// A preset that names a slot its program lacks, sets a fixed slot, or leaves
// a word outside its range fails the build.

#include "FXFactoryPresets.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/StoredFileNames.h"
#include "DedodUri/Core/Dynamics/cCompressor.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/eCompressType.h"
#include "DedodUri/Protocol/FXUnitProtocol.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "ZEMCommon/Surface/cLibraryData.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTextStream>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace
{
using namespace FXFactoryPresets;
using tWords = std::array<UWORD, cFXProgramDefine::cNumParameters>;

// The library file's version line, as the library file manager reads it.
constexpr int cLibraryFileVersion = 2;
// The status record's version that carries the wet and dry gains.
constexpr UBYTE cStatusVersion = 4;
// The gains of wet/dry position 22 on the FX manager's law: -4 dB each.
constexpr GAIN cWetDryGain = -1024;

bool Fail(const sPreset& preset, const char* what)
{
    std::fprintf(stderr, "FX factory preset \"%s\": %s\n", preset.mName, what);
    return false;
}

// The word of no offset and of 0 dB.
constexpr UWORD cZeroStep = 32768;

// The formats in which cZeroStep is no offset (linear offsets) or 0 dB
// (gains); in the others it is just another time, frequency or count.
bool HasZeroStep(eIFXDSPParamFormat format)
{
    return (format >= IFX_FORMAT_LINEAR && format <= IFX_FORMAT_LINEAR_DOUBLE) ||
           (format >= IFX_FORMAT_GAIN && format <= IFX_FORMAT_GAIN_2);
}

UWORD NeutralWord(const sIFXCCParameter& slot)
{
    if (slot.IsEmpty())
        return 0;
    const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(slot);
    // As the engine keeps it: limited to the parameter's range.
    if (slot.IsFixed())
        return cFXProgramDefine::RangeLimitValue(slot.FixedWord(), type.mMin, type.mMax);
    if (IsOpenAtTop(slot.mType))
        return type.mMax;
    if (HasZeroStep(type.mFormat) && type.mMin <= cZeroStep && cZeroStep <= type.mMax)
        return cZeroStep;
    return type.mMin;
}

bool Words(const sPreset& preset, tWords& words)
{
    for (int i = 0; i < cFXProgramDefine::cNumParameters; ++i)
        words[std::size_t(i)] = NeutralWord(cFXProgramDefine::GetIFXParameter(preset.mProgram, UWORD(i)));
    for (const sWord& word : preset.mWords)
    {
        if (!cFXProgramDefine::HasParameterIndex(preset.mProgram, word.mType, word.mSubType))
            return Fail(preset, "names a parameter its program lacks");
        const UBYTE index = cFXProgramDefine::GetParameterIndex(preset.mProgram, word.mType, word.mSubType);
        const sIFXCCParameter slot = cFXProgramDefine::GetIFXParameter(preset.mProgram, index);
        if (slot.IsFixed())
            return Fail(preset, "sets a fixed slot");
        const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(slot);
        if (word.mWord < type.mMin || word.mWord > type.mMax)
            return Fail(preset, "sets a word outside its range");
        words[index] = word.mWord;
    }
    return true;
}

tLibraryBytes StatusRecord(const sPreset& preset, const tWords& words)
{
    std::array<UBYTE, FXUnitProtocol::cStatusLength> record{};
    cKVNetWriter writer(record.data(), int(record.size()));
    writer.Byte(cStatusVersion);
    writer.Word(UWORD(preset.mProgram));
    std::array<UBYTE, FXUnitProtocol::cNameLength> name{};
    std::memcpy(name.data(), preset.mName, std::strlen(preset.mName));
    writer.Bytes(name.data(), int(name.size()));
    const std::size_t half = words.size() / 2;
    for (std::size_t i = 0; i < half; ++i)
        writer.Word(words[i]);
    writer.Word(cWetDryPosition);
    for (std::size_t i = half; i < words.size(); ++i)
        writer.Word(words[i]);
    writer.Word(GainToUWORD(cWetDryGain));
    writer.Word(GainToUWORD(cWetDryGain));
    return tLibraryBytes(record.begin(), record.end());
}

// A compressor library per model: the model's name (its title without the
// block's word) and the status record of the model's defaults, so that a
// recall sets the channel's compressor to that model as a reset of the
// model would leave it.
void WriteCompressorLibraries(QTextStream& stream)
{
    const QString block = QStringLiteral("Compressor ");
    for (SLONG model = 0; model < cNumberOfCompressTypes; ++model)
    {
        QString name = QString::fromLatin1(CompressTypeTitle(model));
        if (name.startsWith(block))
            name.remove(0, block.size());
        std::array<UBYTE, CompressorProtocol::sStatusRecord::cLength> record{};
        cKVNetWriter writer(record.data(), int(record.size()));
        cCompressor::ModelDefaults(model).Write(writer);
        cLibraryData library(name, eLibraryLocationFactory, eLibraryTypeCompressor);
        library.AddLibraryData(tLibraryBytes(record.begin(), record.end()), eLibraryObjectCompressor);
        stream << "[Library]" << '\n' << library << '\n';
    }
}

bool WriteFile(const QString& path, const QByteArray& text)
{
    if (!StoredFileNames::SaveWhole(path, text))
    {
        std::fprintf(stderr, "Could not write %s\n", qPrintable(path));
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral(".")))
    {
        std::fprintf(stderr, "Could not make %s\n", argv[1]);
        return 1;
    }
    QByteArray text;
    QTextStream stream(&text);
    stream << cLibraryFileVersion << '\n';
    QSet<QString> names;
    for (const sPreset& preset : Presets())
    {
        const QString name = QString::fromLatin1(preset.mName);
        if (name.isEmpty() || name.size() >= FXUnitProtocol::cNameLength)
        {
            Fail(preset, "needs a name of 1 to 18 characters");
            return 1;
        }
        if (names.contains(name))
        {
            Fail(preset, "shares its name with another preset");
            return 1;
        }
        names.insert(name);
        tWords words{};
        if (!Words(preset, words))
            return 1;
        cLibraryData library(name, eLibraryLocationFactory, eLibraryTypeFX);
        library.AddLibraryData(StatusRecord(preset, words), eLibraryObjectFXUnit);
        stream << "[Library]" << '\n' << library << '\n';
    }
    WriteCompressorLibraries(stream);
    stream.flush();
    const bool written = WriteFile(out.filePath(QStringLiteral("Library.dat")), text) &&
                         WriteFile(out.filePath(QStringLiteral("Version.txt")), QByteArray(cVersion) + '\n');
    return written ? 0 : 1;
}
