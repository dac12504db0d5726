/*
 * Checks that cSettingsDefaults answers with a default for a key that was not written and with the
 * stored value otherwise, and how it derives the blank password value. Each test works on an INI
 * file in its own temporary folder, so the user's settings play no part.
 */
#include "Common/Qt/SettingsKeys.h"
#include "Common/Qt/cEncryption.h"
#include "Common/Qt/cSettingsDefaults.h"

#include "TestSupport/cTraceCapture.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class SettingsDefaultsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(mDir.isValid()); }
    QString IniPath() const { return mDir.path() + "/Vantor.ini"; }
    QTemporaryDir mDir;
};

TEST_F(SettingsDefaultsTest, UnwrittenKeysReadAsTheirDefaults_WrittenOnesAsStored)
{
    QSettings settings(IniPath(), QSettings::IniFormat);
    struct sCase
    {
        QString mKey;
        QVariant mDefault;
    };
    // These reads must come before the first setValue below, while the file is still empty. The
    // last key has no default and reads as an invalid QVariant.
    const sCase cases[] = {
        {gSettingsKeyTarvexID, 3},
        {gSettingsKeyConsoleID, 8},
        {gSettingsKeyTarvexOptionCards, QStringList{"0", "0", "0"}},
        {gSettingsKeySurfaceOptionCards, QStringList{"0", "0"}},
        {gSettingsKeySelectedBankIndex, -1},
        {gSettingsKeySelectedBankVisible, false},
        {gSettingsKeyShowInitialSetup, true},
        {gSettingsKeyLastConnectedUnit, "Custom"},
        {gSettingsKeyWindowedTouchscreen, false},
        {gSettingsKeyMainWindowGeometry, QByteArray()},
        {cSettingsDefaults::FerrunConnectedKey(2), false},
        {cSettingsDefaults::FerrunSlotCardIdKey(1, 3), 0u},
        {gSettingsKeyUSBDrive, QVariant()},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(cSettingsDefaults::Read(settings, c.mKey), c.mDefault) << c.mKey.toStdString();

    EXPECT_EQ(cSettingsDefaults::FerrunSlotCardIdKey(1, 3), "Ferrun 1/Slot 3 CardId");
    // Both stored values differ from their defaults, true and 3, so a read that ignored the file
    // would fail.
    settings.setValue(gSettingsKeyShowInitialSetup, false);
    settings.setValue(gSettingsKeyTarvexID, 5);
    settings.sync();
    QSettings reread(IniPath(), QSettings::IniFormat);
    EXPECT_EQ(cSettingsDefaults::Read(reread, gSettingsKeyShowInitialSetup).toBool(), false);
    EXPECT_EQ(cSettingsDefaults::Read(reread, gSettingsKeyTarvexID).toInt(), 5);
}

TEST_F(SettingsDefaultsTest, BlankPassword_IsSixteenBlanksUnlessSet_AndAnUnusableTextFallsBack)
{
    const ULONG blanks = cEncryption::EncryptPassword("                ");
    QSettings settings(IniPath(), QSettings::IniFormat);
    EXPECT_EQ(cSettingsDefaults::ComputeBlankPasswordValue(settings), blanks);

    settings.setValue(gSettingsKeyBlankPassword, "open");
    ULONG open = 0;
    // The expected value comes back through the last argument; the return value says whether the
    // text was usable.
    ASSERT_TRUE(cEncryption::EncryptPaddedPassword("open", 4, open));
    EXPECT_EQ(cSettingsDefaults::ComputeBlankPasswordValue(settings), open);

    cTraceCapture capture;
    // Thirty characters are too many, so the result falls back to sixteen blanks. The log must
    // report this without repeating the password text.
    settings.setValue(gSettingsKeyBlankPassword, "a text far longer than sixteen");
    EXPECT_EQ(cSettingsDefaults::ComputeBlankPasswordValue(settings), blanks);
    EXPECT_TRUE(capture.Contains("is not a usable password"));
    EXPECT_FALSE(capture.Contains("far longer"));
}
