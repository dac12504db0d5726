/*
 * Checks sInputConfigurationSettings, a record of 64 bytes that each tell whether a pair of inputs
 * is stereo. The record is taken through its text form, its form in a cKVNetMessage and its
 * conversion to and from sIPStereoConfigurationData, and must come back equal each time. Failed
 * reads must return failure, leave the record as it was and, where a cTraceCapture checks it,
 * print a message. The helpers below build and read the text form for the tests.
 */
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cTraceCapture.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

namespace
{
QString InputConfigText(const sInputConfigurationSettings& s)
{
    QString text;
    QTextStream stream(&text);
    stream << s;
    stream.flush();
    return text;
}

// The text is taken by value because QTextStream needs a modifiable string; callers can then pass
// literals and temporaries.
bool InputConfigRead(sInputConfigurationSettings& s, QString text)
{
    QTextStream stream(&text);
    return s.ReadFromText(stream);
}

// Gives the first and last pair values of their own, so a shift by one line shows. With fewer than
// 64 lines lastValue is not written, which makes a text that is cut short.
QString InputConfigLines(int version, int firstValue, int middleValue, int lastValue, int lines = 64)
{
    QString text = QString::number(version) + '\n';
    for (int n = 0; n < lines; ++n)
        text += QString::number(n == 0 ? firstValue : n == 63 ? lastValue : middleValue) + '\n';
    return text;
}
}

TEST(InputConfigurationSettings, TextForm_WritesVersionThenOneLinePerPair)
{
    sInputConfigurationSettings s;
    s.mPairIsStereo[0] = 1;
    s.mPairIsStereo[63] = 1;
    const QString expected = InputConfigLines(1, 1, 0, 1);
    EXPECT_EQ(InputConfigText(s), expected);
    sInputConfigurationSettings back;
    EXPECT_TRUE(InputConfigRead(back, expected));
    EXPECT_EQ(back, s);
    EXPECT_TRUE(back.IsInputStereo(0));
    EXPECT_TRUE(back.IsInputStereo(1));
    EXPECT_FALSE(back.IsInputStereo(2));
    EXPECT_TRUE(back.IsInputStereo(127));
    // Input n belongs to pair n / 2: 127 is in pair 63, the last one. 128 would be pair 64,
    // outside the array, and must give false.
    EXPECT_FALSE(back.IsInputStereo(128));
}

TEST(InputConfigurationSettings, TextForm_BadVersionOrShortTextLeavesTheRecord)
{
    sInputConfigurationSettings s;
    // One pair is set beforehand, so a failed read that cleared the record would show as well as
    // one that filled it.
    s.mPairIsStereo[5] = 1;
    const sInputConfigurationSettings before = s;
    cTraceCapture capture;
    EXPECT_FALSE(InputConfigRead(s, InputConfigLines(2, 1, 1, 1)));
    // A first line that is not a number is refused like a wrong version, hence two messages.
    EXPECT_FALSE(InputConfigRead(s, "x\n"));
    EXPECT_EQ(capture.CountPrinted("Invalid Version Number"), 2);
    // All 40 values are 1, so storing them before noticing the missing lines would change the
    // record.
    EXPECT_FALSE(InputConfigRead(s, InputConfigLines(1, 1, 1, 1, 40)));
    EXPECT_TRUE(capture.Contains("cut short: 40 of 64 lines"));
    EXPECT_FALSE(InputConfigRead(s, QString()));
    EXPECT_EQ(s, before);
}

TEST(InputConfigurationSettings, TextForm_NonNumbersReadAsZeroAndValuesKeepTheirLowByte)
{
    // 257 is 0x101, so its low byte is 1. The 62 further lines fill pairs 2 to 63.
    QString text = "1\nabc\n257\n" + QString("1\n").repeated(62);
    sInputConfigurationSettings s;
    // Starting from 9 shows that "abc" stores a 0 and does not merely leave the old value.
    s.mPairIsStereo[0] = 9;
    EXPECT_TRUE(InputConfigRead(s, text));
    EXPECT_EQ(s.mPairIsStereo[0], 0);
    EXPECT_EQ(s.mPairIsStereo[1], 1);
    EXPECT_EQ(s.mPairIsStereo[63], 1);
}

TEST(InputConfigurationSettings, WireForm_RoundTripAndShortPayload)
{
    sInputConfigurationSettings s;
    for (int n = 0; n < 64; n += 3)
        s.mPairIsStereo[n] = 1;
    cKVNetMessage message(70);
    // Packing returns the offset after the last byte written: 6 + 64 = 70, exactly the size of the
    // message.
    EXPECT_EQ(s.PackKVNetMessage(message, 6), 70);
    EXPECT_EQ(message.GetDataBufferUBYTE(6), 1);
    EXPECT_EQ(message.GetDataBufferUBYTE(7), 0);
    sInputConfigurationSettings back;
    bool ok = false;
    EXPECT_EQ(back.UnpackKVNetMessage(message, 6, &ok), 70);
    EXPECT_TRUE(ok);
    EXPECT_EQ(back, s);

    cTraceCapture capture;
    sInputConfigurationSettings untouched;
    // From offset 7 the record would end at 71, one byte past the payload. The returned offset
    // still moves on by 64, so only ok tells that nothing was read.
    EXPECT_EQ(untouched.UnpackKVNetMessage(message, 7, &ok), 71);
    EXPECT_FALSE(ok);
    EXPECT_EQ(untouched, sInputConfigurationSettings());
    EXPECT_TRUE(capture.Contains("beyond a payload of 70 bytes"));
}

TEST(InputConfigurationSettings, StereoDataCopiesBytewiseBothWays)
{
    sInputConfigurationSettings settings;
    settings.mPairIsStereo[10] = 1;
    // A value other than 0 and 1 shows that the byte is copied as it is and not reduced to a flag.
    settings.mPairIsStereo[63] = 7;
    sIPStereoConfigurationData data;
    data = settings;
    EXPECT_EQ(data.mPairIsStereo[63], 7);
    sIPStereoConfigurationData copy;
    EXPECT_TRUE(copy != data);
    copy = data;
    // Assigned to itself.
    const sIPStereoConfigurationData& same = copy;
    copy = same;
    EXPECT_FALSE(copy != data);
    sInputConfigurationSettings back(copy);
    EXPECT_EQ(back, settings);
}

TEST(InputConfigurationSettings, EveryPairKeepsItsOwnByteInEveryForm)
{
    // A value of its own in every byte, so that a shift or a swap shows.
    sInputConfigurationSettings s;
    // The values rise from 1 to 190, so they all differ and fit in a byte.
    for (int n = 0; n < 64; ++n)
        s.mPairIsStereo[n] = static_cast<UBYTE>(3 * n + 1);

    cKVNetMessage message(66);
    EXPECT_EQ(s.PackKVNetMessage(message, 2), 66);
    for (int n = 0; n < 64; ++n)
        EXPECT_EQ(message.GetDataBufferUBYTE(2 + n), 3 * n + 1) << n;
    sInputConfigurationSettings fromWire;
    EXPECT_EQ(fromWire.UnpackKVNetMessage(message, 2), 66);
    EXPECT_EQ(fromWire, s);

    const QStringList lines = InputConfigText(s).split('\n');
    ASSERT_EQ(lines.size(), 66); // version, 64 values, and the empty rest after the last line feed
    EXPECT_EQ(lines[0], "1");
    for (int n = 0; n < 64; ++n)
        EXPECT_EQ(lines[n + 1], QString::number(3 * n + 1)) << n;
    sInputConfigurationSettings fromText;
    EXPECT_TRUE(InputConfigRead(fromText, InputConfigText(s)));
    EXPECT_EQ(fromText, s);

    // Goes through the converting constructor here, where the test above uses assignment.
    const sIPStereoConfigurationData data(s);
    sIPStereoConfigurationData copy;
    copy = data;
    const sInputConfigurationSettings back(copy);
    EXPECT_EQ(back, s);
    for (int n = 0; n < 64; ++n)
        EXPECT_EQ(copy.mPairIsStereo[n], 3 * n + 1) << n;
}
