// Library keys and library data: the type and object tables, the version-2
// text form written and read back, the version-1 and unlabelled forms read,
// damaged texts refused with what was read kept, and the message form.

#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Surface/cLibraryData.h"

#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LibraryDataTests
{
using tBytes = std::vector<UBYTE>;

// Goes through the library's own stream operator, so the result is the version-2 form that
// ReadText takes back.
QString TextOf(const cLibraryData& data)
{
    QString text;
    QTextStream stream(&text);
    stream << data;
    stream.flush();
    return text;
}

// Returns the reader's own verdict. data is both input and output: its location before the call
// survives the read, and after a failed read it shows what was kept.
bool ReadText(const QString& text, cLibraryData& data)
{
    // QTextStream takes a pointer to a string it may change, so the const text is copied first.
    QString copy = text;
    QTextStream stream(&copy);
    return data.ReadText(stream);
}

// The counterpart of ReadText for the unlabelled form, which starts at the name with no version
// label before it. Here too data keeps its location.
bool ReadLegacy(const QString& text, cLibraryData& data)
{
    QString copy = text;
    QTextStream stream(&copy);
    return data.ConvertLegacyV1Library(stream);
}

// Ends the last line as well: {"a", "b"} gives "a\nb\n". A list that ends in "" therefore gives a
// text that closes with an empty line, which is how an object without bytes looks.
QString Lines(const QStringList& lines)
{
    return lines.join('\n') + '\n';
}

tLibraryBytes Bytes(std::initializer_list<UBYTE> bytes)
{
    return tLibraryBytes(bytes);
}

// The values count up and wrap after 255, so byte 256 is 0 again. Used where the length of a list
// matters.
tLibraryBytes Repeated(int count)
{
    tLibraryBytes bytes;
    bytes.reserve(count);
    for (int i = 0; i < count; ++i)
        bytes.append(UBYTE(i));
    return bytes;
}

// Takes only the mLength bytes in use, as a vector, so that a comparison covers the length as well
// as the content.
tBytes Payload(const cKVNetMessage& message)
{
    return tBytes(message.Data(), message.Data() + message.mLength);
}

// A library of type with every object holding a few bytes of its own.
cLibraryData Filled(eLibraryType type, const QString& name = QStringLiteral("Kick In"))
{
    // The location is fixed to User, so a test that compares a library read back with this one
    // must read into a User library too.
    cLibraryData data(name, eLibraryLocationUser, type);
    QList<tLibraryBytes> lists;
    // The first two bytes carry the object's index, so lists stored under the wrong object would
    // differ: object 1 holds 1, 0x11, 0xFF, 0. The 0xFF and 0 are the two ends of a byte's range.
    // A type without objects runs no pass and stays empty.
    for (int i = 0; i < data.GetNumberOfDataLists(); ++i)
        lists.append(Bytes({UBYTE(i), UBYTE(0x10 + i), 0xFF, 0}));
    data.AddAllLibraryData(lists);
    return data;
}

TEST(LibraryKey, Tables_AliasesObjectsAndDescriptions)
{
    // A default key is invalid, yet a key given the same name and the invalid type is valid once
    // it has the User location. Neither that name nor that type makes a key invalid.
    const sLibraryKey invalid;
    EXPECT_FALSE(invalid.IsValid());
    EXPECT_EQ(invalid.Description(), QStringLiteral("Invalid: Lib:\"InvalidLibrary\" -- T:\"Invalid\""));
    EXPECT_TRUE(sLibraryKey(QStringLiteral("InvalidLibrary"), eLibraryLocationUser, eLibraryTypeInvalid).IsValid());
    EXPECT_EQ(sLibraryKey(QStringLiteral("Vox"), eLibraryLocationUSB, eLibraryTypePreampModel).Description(),
              QStringLiteral("USB: Lib:\"Vox\" -- T:\"Preamp Model\""));

    // The second argument asks for the short alias. It shortens the preamp model's and leaves "FX
    // PEQ" as it is.
    EXPECT_EQ(sLibraryKey::GetTypeAlias(eLibraryTypePreampModel, true), QStringLiteral("PreModel"));
    EXPECT_EQ(sLibraryKey::GetTypeAlias(eLibraryTypeFXPEQ, true), QStringLiteral("FX PEQ"));
    // The order is part of the contract, since an object's place in this list is the index of its
    // data. Mix is not in numeric order: GEQ, number 9, comes before delay, 7, and preamp, 8.
    EXPECT_EQ(sLibraryKey::GetLibraryObjects(eLibraryTypeMix),
              (QList<eLibraryObject>{eLibraryObjectTrim, eLibraryObjectChannelPEQ, eLibraryObjectCompressor,
                                     eLibraryObjectGEQ, eLibraryObjectDelay, eLibraryObjectPreamp}));
    EXPECT_EQ(sLibraryKey::GetLibraryObjects(eLibraryTypeInput).size(), 11);
    EXPECT_TRUE(sLibraryKey::GetLibraryObjects(eLibraryTypeInvalid).isEmpty());
    EXPECT_EQ(sLibraryKey::GetLibraryObjectDescription(eLibraryObjectMeteringBallistics),
              QStringLiteral("Library Object Metering Ballistics"));

    // Started just before the lookups, and checked for silence after the good one before any bad
    // one runs, because the capture goes on collecting.
    cTraceCapture capture;
    EXPECT_EQ(sLibraryKey::GetLibraryObjectIndex(eLibraryTypeGate, eLibraryObjectGateSidechain), 1);
    EXPECT_FALSE(capture.Contains("not found"));
    // 255 is the index for "not found". It is above every real index, so the stores in
    // cLibraryData can refuse it with a plain range check.
    EXPECT_EQ(sLibraryKey::GetLibraryObjectIndex(eLibraryTypeGate, eLibraryObjectCompressor), 255);
    EXPECT_TRUE(capture.Contains("eLibraryObject 6 not found for eLibraryType 1"));
    // 12 is the first number past the known types and 200 lies far outside. Both fall back to the
    // invalid type's answers, the alias "Invalid" and no objects, and leave a trace.
    EXPECT_EQ(sLibraryKey::GetTypeAlias(eLibraryType(12), false), QStringLiteral("Invalid"));
    EXPECT_TRUE(sLibraryKey::GetLibraryObjects(eLibraryType(200)).isEmpty());
    EXPECT_TRUE(capture.Contains("Unhandled LibraryType: 12"));
    EXPECT_TRUE(capture.Contains("Unhandled LibraryType: 200"));
    EXPECT_EQ(sLibraryKey::GetLibraryObjectDescription(eLibraryObject(16)), QStringLiteral("InvalidObject"));
    EXPECT_TRUE(capture.Contains("Unhandled LibraryObject: 16"));

    // Each unequal key differs from gate in one thing only: the case of the name, the location or
    // the type.
    const sLibraryKey gate(QStringLiteral("Snare"), eLibraryLocationUser, eLibraryTypeGate);
    EXPECT_TRUE(gate == sLibraryKey(QStringLiteral("Snare"), eLibraryLocationUser, eLibraryTypeGate));
    EXPECT_FALSE(gate == sLibraryKey(QStringLiteral("snare"), eLibraryLocationUser, eLibraryTypeGate));
    EXPECT_FALSE(gate == sLibraryKey(QStringLiteral("Snare"), eLibraryLocationFactory, eLibraryTypeGate));
    EXPECT_FALSE(gate == sLibraryKey(QStringLiteral("Snare"), eLibraryLocationUser, eLibraryTypeCompressor));
    // The compare is a "comes before" for sorting. "bass" comes before "Snare" only when case is
    // ignored, as a capital S has a lower code than a small b. With the arguments the other way
    // round it must be false.
    EXPECT_TRUE(sLibraryKey::CaseInsensitiveLibraryCompare(
        sLibraryKey(QStringLiteral("bass"), eLibraryLocationUser, eLibraryTypeGate), gate));
    EXPECT_FALSE(sLibraryKey::CaseInsensitiveLibraryCompare(
        gate, sLibraryKey(QStringLiteral("BASS"), eLibraryLocationUser, eLibraryTypeGate)));
}

// Every row of the two tables: each type's alias and its library objects in
// order, and each object's description.
TEST(LibraryKey, EveryTypesAliasAndObjects_EveryObjectsDescription)
{
    // The row's place is the type's number and the objects are plain numbers, so a renumbered enum
    // value fails here. These numbers are written into library texts and messages, where a change
    // would make stored libraries read differently.
    const struct
    {
        const char* mAlias;
        QList<int> mObjects;
    } types[12] = {
        {"Invalid", {}},
        {"Gate", {3, 4}},
        {"Comp", {6}},
        {"PEQ", {5}},
        {"GEQ", {9}},
        {"FX", {10}},
        {"FX PEQ", {11}},
        {"Input", {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13}},
        {"Mix", {0, 5, 6, 9, 7, 8}},
        {"Preamp Model", {13}},
        {"Ballistics", {14}},
        {"Skarn", {15}},
    };
    for (int type = 0; type < 12; ++type)
    {
        EXPECT_EQ(sLibraryKey::GetTypeAlias(eLibraryType(type), false), QString(types[type].mAlias)) << "type " << type;
        // Type 9, the preamp model, is the one row whose short alias differs from the long one.
        EXPECT_EQ(sLibraryKey::GetTypeAlias(eLibraryType(type), true),
                  type == 9 ? QStringLiteral("PreModel") : QString(types[type].mAlias))
            << "type " << type;
        // Turned into plain numbers so that the list compares directly with the table's, order
        // included.
        QList<int> objects;
        for (eLibraryObject object : sLibraryKey::GetLibraryObjects(eLibraryType(type)))
            objects.append(int(object));
        EXPECT_EQ(objects, types[type].mObjects) << "type " << type;
    }

    // Indexed by the object's number, 0 to 15.
    const char* const descriptions[16] = {"Library Object Trim",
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
                                          "Library Object Skarn"};
    for (int object = 0; object < 16; ++object)
        EXPECT_EQ(sLibraryKey::GetLibraryObjectDescription(eLibraryObject(object)), QString(descriptions[object]))
            << "object " << object;
}

TEST(LibraryData, KeyAndData_AreSizedByTheType_AndBadStoresAreTraced)
{
    // UpdateKey takes a name and a location but no type, so the number of lists and their bytes
    // stay as they were.
    cLibraryData data = Filled(eLibraryTypeGate);
    EXPECT_TRUE(data.IsDataSet());
    data.UpdateKey(QStringLiteral("Tom"), eLibraryLocationUSB);
    EXPECT_EQ(data.GetKey(), sLibraryKey(QStringLiteral("Tom"), eLibraryLocationUSB, eLibraryTypeGate));
    EXPECT_EQ(data.GetAllLibraryData().at(1), Bytes({1, 0x11, 0xFF, 0}));

    // Two stores that must be refused. Delay is no object of a gate, so its index is 255, not
    // below the 2 lists there are. One list for a type with two objects is refused as a whole; the
    // first object is not filled from it.
    cTraceCapture capture;
    data.AddLibraryData(Bytes({9}), eLibraryObjectDelay);
    data.AddAllLibraryData({Bytes({1})});
    EXPECT_TRUE(capture.Contains("Library data not set! DataIndex 255 >= mDataSize 2"));
    EXPECT_TRUE(capture.Contains("Unexpected data sizes, 1 != 2"));
    // Compared with a library built afresh, to show that the refused stores changed nothing. The
    // rename is repeated so that the keys agree too.
    EXPECT_TRUE(data == [] {
        cLibraryData same = Filled(eLibraryTypeGate);
        same.UpdateKey(QStringLiteral("Tom"), eLibraryLocationUSB);
        return same;
    }());

    // A store for an object of the type replaces its list, and the new list may have another
    // length: four bytes become two.
    data.AddLibraryData(Bytes({7, 8}), eLibraryObjectGateSidechain);
    EXPECT_EQ(data.GetAllLibraryData().at(1), Bytes({7, 8}));
    // Resetting empties the lists but keeps their number, which follows from the type. Setting a
    // key of another type changes it, here from a gate's 2 to an input's 11.
    data.ResetData();
    EXPECT_FALSE(data.IsDataSet());
    EXPECT_EQ(data.GetNumberOfDataLists(), 2);

    data.SetKeyAndResetData(sLibraryKey(QStringLiteral("Ch 1"), eLibraryLocationUser, eLibraryTypeInput));
    EXPECT_EQ(data.GetNumberOfDataLists(), 11);
    EXPECT_EQ(cLibraryData().GetNumberOfDataLists(), 0);
}

TEST(LibraryData, Version2Text_IsWrittenAsTheTable_AndReadsBackEqual)
{
    // Only the first object gets bytes, so the text shows both cases: an object with data and one
    // whose data line is empty.
    cLibraryData gate(QStringLiteral("Snare Top"), eLibraryLocationUser, eLibraryTypeGate);
    gate.AddLibraryData(Bytes({0, 0xFF, 0x1A}), eLibraryObjectGate);
    // Five lines of heading (label, version, type label, name, type number), then three for each
    // object: label, number, data. Bytes are lower-case hexadecimal without leading zeros, each
    // followed by a comma, so 0, 0xFF, 0x1A becomes "0,ff,1a,". The location is not written.
    EXPECT_EQ(TextOf(gate), Lines({"[Library Data Version]", "2", "[Gate]", "Snare Top", "1", "[Library Object Gate]",
                                   "3", "0,ff,1a,", "[Library Object Gate Sidechain]", "4", ""}));

    // Ballistics and Skarn: type and object numbers in hexadecimal.
    const QStringList ballistics = TextOf(Filled(eLibraryTypeBallistics)).split('\n');
    EXPECT_EQ(ballistics.at(4), QStringLiteral("a"));
    EXPECT_EQ(ballistics.at(6), QStringLiteral("e"));
    const QStringList skarn = TextOf(Filled(eLibraryTypeSkarn)).split('\n');
    EXPECT_EQ(skarn.at(4), QStringLiteral("b"));
    EXPECT_EQ(skarn.at(6), QStringLiteral("f"));

    // Starts at the invalid type, whose text is the heading alone and must be read back as well.
    for (int type = 0; type < eNumberOfLibraryTypes; ++type)
    {
        SCOPED_TRACE(type);
        const cLibraryData written = Filled(eLibraryType(type));
        cTraceCapture capture;
        // The reader keeps the location it had: the store being read.
        cLibraryData read(QStringLiteral("old"), eLibraryLocationUser, eLibraryTypeCompressor);
        EXPECT_TRUE(ReadText(TextOf(written), read));
        EXPECT_TRUE(read == written);
        // A sound text must be read without any trace, so the empty part after each data line's
        // last comma is not reported.
        EXPECT_EQ(capture.Printed(), "");
    }

    // The name and type come from the text and replace the old ones, while the location stays USB
    // although the gate was written from a User library.
    cLibraryData usb(QStringLiteral("old"), eLibraryLocationUSB, eLibraryTypeInvalid);
    EXPECT_TRUE(ReadText(TextOf(gate), usb));
    EXPECT_EQ(usb.GetKey(), sLibraryKey(QStringLiteral("Snare Top"), eLibraryLocationUSB, eLibraryTypeGate));
}

TEST(LibraryData, Version1Input_HasTenBlocks_AndReadsWithThePreampModelEmpty)
{
    const cLibraryData written = Filled(eLibraryTypeInput);
    // The text's final line end makes split() add an empty last entry, which the erase below
    // leaves in place so that the shortened text still ends its last line.
    QStringList lines = TextOf(written).split('\n');
    lines[1] = "1";
    // Drop the preamp model's block, the last three lines before the final end.
    lines.erase(lines.end() - 4, lines.end() - 1);
    // Starts with no lists at all, so the eleven found afterwards come from the type in the text.
    cLibraryData read;
    cTraceCapture capture;
    EXPECT_TRUE(ReadText(lines.join('\n'), read));
    EXPECT_EQ(capture.Printed(), "");
    // The first ten lists must arrive unchanged. The eleventh, the preamp model's, exists but is
    // empty.
    QList<tLibraryBytes> expected = written.GetAllLibraryData();
    expected.last().clear();
    EXPECT_EQ(read.GetAllLibraryData(), expected);
}

TEST(LibraryData, UnlabelledText_TypeWordsDataLinesAndTheEndOfTheStream)
{
    // The form is a name, a type word, then one data line for each object in the type's order,
    // without labels or numbers. Nine data lines for an input's eleven objects are accepted, and
    // the last two objects stay empty.
    const QStringList nine = {"Ch 12", "Input", "1,", "2,", "3,", "4,", "5,", "6,", "7,", "8,", "9,"};
    cLibraryData data(QStringLiteral("x"), eLibraryLocationUSB, eLibraryTypeGate);
    {
        cTraceCapture capture;
        EXPECT_TRUE(ReadLegacy(Lines(nine), data));
        EXPECT_EQ(capture.Printed(), "");
    }
    // The gate from before has become an input with eleven lists, but the location is still USB.
    EXPECT_EQ(data.GetKey(), sLibraryKey(QStringLiteral("Ch 12"), eLibraryLocationUSB, eLibraryTypeInput));
    QList<tLibraryBytes> lists = data.GetAllLibraryData();
    EXPECT_EQ(lists.at(8), Bytes({9}));
    EXPECT_TRUE(lists.at(9).isEmpty());
    EXPECT_TRUE(lists.at(10).isEmpty());

    // Twelve lines: the twelfth has no place; the eleven before it are kept.
    cTraceCapture capture;
    EXPECT_FALSE(ReadLegacy(Lines(nine + QStringList{"a,", "b,", "c,"}), data));
    EXPECT_TRUE(capture.Contains("Invalid Conversion"));
    // Data lines are hexadecimal too: "b," is the eleventh, so it lands at index 10 as 0x0B. The
    // read as a whole still returns false.
    EXPECT_EQ(data.GetAllLibraryData().at(10), Bytes({0x0B}));

    // A last line that ends the stream counts, with or without its line end;
    // an empty line ends the data.
    for (const QString& text :
         {QStringLiteral("Kick\nGATE\n0,ff,1a,\n5,"), QStringLiteral("Kick\nGATE\n0,ff,1a,\n5,\n"),
          QStringLiteral("Kick\nGATE\n0,ff,1a,\n5,\n\n7,\n")})
    {
        SCOPED_TRACE(text.toStdString());
        cLibraryData gate;
        // In the third text the "7," after the empty line is not looked at. Taken as data it would
        // be a third line for a type with two objects.
        EXPECT_TRUE(ReadLegacy(text, gate));
        EXPECT_EQ(gate.GetAllLibraryData(), (QList<tLibraryBytes>{Bytes({0, 0xFF, 0x1A}), Bytes({5})}));
    }

    // The type words of the unlabelled form are a set of their own, not the aliases: "GATE" where
    // the alias is "Gate". They cover types 1 to 8, hence the type - 1.
    const char* const words[] = {"GATE", "COMP", "ChannelPEQ", "GEQ", "FX", "FXUnitPEQ", "Input", "Mix"};
    for (int type = 1; type <= 8; ++type)
    {
        cLibraryData read;
        // A text that stops after its type word is accepted, with no data lines at all.
        EXPECT_TRUE(ReadLegacy(QStringLiteral("L\n%1\n").arg(QLatin1String(words[type - 1])), read));
        EXPECT_EQ(read.GetKey().mType, type);
    }

    // The words are matched with their case, so "Gate" is unknown here although "GATE" is a type.
    // The refusal comes before anything is stored, so even the name "L" is not taken over.
    const cLibraryData before = Filled(eLibraryTypeMix);
    cLibraryData unchanged = before;
    EXPECT_FALSE(ReadLegacy(QStringLiteral("L\nGate\n1,\n"), unchanged));
    EXPECT_TRUE(capture.Contains("LIBRARY_INVALID_TYPE detected, parsing libraries has failed. For: Gate"));
    EXPECT_TRUE(unchanged == before);
}

TEST(LibraryData, DamagedTexts_StopWithATrace_KeepingWhatWasRead)
{
    // The lines of a gate's text, from 0: 1 is the version, 4 the type, 6 and 9 the object
    // numbers, 7 and 10 the data. The cases below replace lines by these places.
    const QStringList good = TextOf(Filled(eLibraryTypeGate)).split('\n');
    // Changes a copy, so each case has exactly one damaged line and good stays whole for the next.
    auto with = [&good](int line, const QString& text) {
        QStringList lines = good;
        lines[line] = text;
        return lines.join('\n');
    };
    // One character over the longest line the reader takes.
    const QString longLine(cLibraryData::cMaxTextLineLength + 1, QLatin1Char('1'));
    // Damage up to the type leaves the library untouched; after it the new type is already in
    // place and the objects read so far stay. "101" is 257 in hexadecimal, whose low byte is 1, a
    // gate, so it must be refused and not cut to a byte. "3" converts and is refused by its value,
    // while "10002" already fails to convert.
    const struct
    {
        const char* mWhat;
        QString mText;
        const char* mTrace;
        // -1: nothing changed; otherwise the objects read before the stop.
        int mObjectsKept;
    } cases[] = {
        {"empty text", QString(), "No Library Data Version label found!", -1},
        {"no label", with(0, "[Library Data]"), "No Library Data Version label found!", -1},
        {"version not a number", with(1, "two"), "Invalid Conversion", -1},
        {"version 3", with(1, "3"), "Invalid Version! 3, expected 2", -1},
        {"version 10002", with(1, "10002"), "Invalid Conversion", -1},
        {"type not a number", with(4, "Gate"), "Invalid Conversion", -1},
        {"type above a byte", with(4, "101"), "Invalid Conversion", -1},
        {"type unknown", with(4, "c"), "Unhandled LibraryType: 12", -1},
        {"ends after the type", good.mid(0, 5).join('\n'), "Library text ends early", 0},
        {"object not a number", with(9, "four"), "Invalid Conversion", 1},
        {"object of another type", with(9, "6"), "Invalid Conversion", 1},
        {"first line too long", longLine, "longer than 120000 characters", -1},
        {"data line too long", with(10, longLine), "longer than 120000 characters", 1},
    };
    // A compressor, so that a kept library can be told from one that has taken over the text's
    // gate type.
    const cLibraryData before(QStringLiteral("Before"), eLibraryLocationUser, eLibraryTypeCompressor);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        cLibraryData data = before;
        cTraceCapture capture;
        EXPECT_FALSE(ReadText(c.mText, data));
        EXPECT_TRUE(capture.Contains(c.mTrace)) << capture.Printed();
        if (c.mObjectsKept < 0)
        {
            EXPECT_TRUE(data == before);
            continue;
        }
        EXPECT_EQ(data.GetKey().mType, eLibraryTypeGate);
        // Objects below the kept count have their bytes and the rest are empty: with 1 kept, the
        // gate is filled and its sidechain is not.
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(data.GetAllLibraryData().at(i).isEmpty(), i >= c.mObjectsKept) << i;
    }

    // Parts of a data line that are no byte are skipped; the object numbers
    // of a known type in the wrong order are traced and stored where they belong.
    cLibraryData data;
    cTraceCapture capture;
    QStringList lines = good;
    // The two blocks swap object numbers, so the first block's untouched data belongs to the
    // sidechain at index 1 and the second block's to the gate at index 0.
    lines[6] = "4";
    // Two parts are traced: "x" is no number and "100" is 256, one more than a byte holds. The
    // empty part between two commas is skipped silently, which leaves 1 and 2.
    lines[10] = "1,x,100,,2,";
    lines[9] = "3";
    EXPECT_TRUE(ReadText(lines.join('\n'), data));
    EXPECT_EQ(capture.CountPrinted("Invalid Conversion"), 2) << capture.Printed();
    // The first number is the index the object belongs at, the second the place where its block
    // stood.
    EXPECT_TRUE(capture.Contains("DataIndex: 1 != 0"));
    EXPECT_TRUE(capture.Contains("DataIndex: 0 != 1"));
    EXPECT_EQ(data.GetAllLibraryData().at(0), Bytes({1, 2}));
    EXPECT_EQ(data.GetAllLibraryData().at(1), Bytes({0, 0x10, 0xFF, 0}));
}

TEST(LibraryData, MessageForm_LayoutLimitAndReadBack)
{
    // The name has 20 characters but its field is 19 bytes with a closing zero, so 18 are sent.
    cLibraryData gate(QStringLiteral("A name of twenty chr"), eLibraryLocationUSB, eLibraryTypeGate);
    gate.AddLibraryData(Bytes({0xAB, 0xCD, 0xEF}), eLibraryObjectGateSidechain);
    cKVNetMessage message;
    ASSERT_TRUE(gate.PutLibraryInMessage(message, 4100));
    EXPECT_EQ(message.mMethod, 4100);
    tBytes expected(19, 0);
    const std::string name = "A name of twenty c";
    std::copy(name.begin(), name.end(), expected.begin());
    // After the name come the location (2, USB), the type (1, gate) and the number of objects (2),
    // which makes a header of 22 bytes. Each object follows as a two-byte length, high byte first,
    // and its bytes: 0, 0 for the empty gate, then 0, 3 and the sidechain's three.
    expected.insert(expected.end(), {2, 1, 2, 0, 0, 0, 3, 0xAB, 0xCD, 0xEF});
    EXPECT_EQ(Payload(message), expected);

    cLibraryData read;
    ASSERT_TRUE(read.GetLibraryFromMessage(message));
    // The library read back has the cut name, so the sender is given it too before the two are
    // compared.
    gate.UpdateKey(QString::fromStdString(name), eLibraryLocationUSB);
    EXPECT_TRUE(read == gate);

    // 22 + 2 + 2 + 39974 is the most a message takes.
    cLibraryData big(QStringLiteral("Big"), eLibraryLocationUser, eLibraryTypeGate);
    big.AddAllLibraryData({tLibraryBytes(), Repeated(39974)});
    ASSERT_TRUE(big.PutLibraryInMessage(message, 4101));
    EXPECT_EQ(message.mLength, 40000);
    // One byte more than the message above: 22 + 2 + 2 + 39975 = 40001.
    big.AddLibraryData(Repeated(39975), eLibraryObjectGateSidechain);
    cTraceCapture capture;
    // Puts a known small message in place first, so that the checks after the refused call can
    // show it left the method, length and bytes alone.
    gate.PutLibraryInMessage(message, 4100);
    EXPECT_FALSE(big.PutLibraryInMessage(message, 4101));
    EXPECT_EQ(message.mMethod, 4100);
    EXPECT_EQ(Payload(message), expected);
    EXPECT_TRUE(capture.Contains("needs 40001 bytes"));

    // Damaged messages leave the library as it was.
    const struct
    {
        // Each case spoils one thing in the good message: 21 bytes are one short of the header,
        // and the last data byte is missing from the next. A name field without a zero has no end,
        // 12 is the first unknown type, and 3 objects contradict the gate's 2.
        const char* mWhat;
        tBytes mBytes;
        const char* mTrace;
    } damaged[] = {
        {"short header", tBytes(expected.begin(), expected.begin() + 21), "Library message"},
        {"short data", tBytes(expected.begin(), expected.end() - 1), "Library message"},
        {"unterminated name",
         [&] {
             tBytes b = expected;
             std::fill(b.begin(), b.begin() + 19, 'n');
             return b;
         }(),
         "name not terminated"},
        {"unknown type",
         [&] {
             tBytes b = expected;
             b[20] = 12;
             return b;
         }(),
         "type 12"},
        {"object count",
         [&] {
             tBytes b = expected;
             b[21] = 3;
             return b;
         }(),
         "3 objects, type 1 has 2"},
    };
    for (const auto& c : damaged)
    {
        SCOPED_TRACE(c.mWhat);
        cKVNetMessage bad(static_cast<UWORD>(c.mBytes.size()));
        for (size_t i = 0; i < c.mBytes.size(); ++i)
            bad.SetDataBufferUBYTE(static_cast<int>(i), c.mBytes[i]);
        // A copy of a library with a different name and much longer data, so that any field taken
        // from the damaged message before its refusal would show.
        cLibraryData kept = big;
        EXPECT_FALSE(kept.GetLibraryFromMessage(bad));
        EXPECT_TRUE(kept == big);
        EXPECT_TRUE(capture.Contains(c.mTrace)) << capture.Printed();
    }
}
} // namespace LibraryDataTests
