#pragma once

// The show sections that keep the whole status of one live object each (the
// PEQ attributes, the audio clock source, the global metering sources, the
// bank switcher manager and the metering repeater), and the sections that
// keep the target host names of the IP controllers.

#include "Surface/Core/ShowManagement/cArchiverRestorerBase.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"

#include <QByteArray>

class cPEQAttributesArchiverRestorer : public cStatusArchiverRestorer
{
public:
    // objectName: the engine's PEQ attributes object, without prefix; the
    // file is named after it.
    cPEQAttributesArchiverRestorer(const char* ownName, const char* objectName);

protected:
    const char* OpenFailureMessage() const override { return "Could not read from file"; }
};

class cAudioClockSourceArchiverRestorer : public cStatusArchiverRestorer
{
public:
    cAudioClockSourceArchiverRestorer();

protected:
    bool LooksForFileFirst() const override { return true; }
};

class cMeteringSourcesGlobalArchiverRestorer : public cStatusArchiverRestorer
{
public:
    cMeteringSourcesGlobalArchiverRestorer();

protected:
    bool LooksForFileFirst() const override { return true; }
};

class cBankSwitcherManagerArchiverRestorer : public cStatusArchiverRestorer
{
public:
    // The bank switcher manager's parameter that resets the freeze of the
    // layers of its three banks.
    static constexpr UWORD cResetFreezeInLayersMethod =
        BankSwitcherManagerProtocol::Method(BankSwitcherManagerProtocol::P_RESET_FREEZE);

    cBankSwitcherManagerArchiverRestorer();

    void ResetFreezeInLayers();

protected:
    bool LooksForFileFirst() const override { return true; }
    // Also when the stored status was refused.
    void FileRead() override { ResetFreezeInLayers(); }
};

// The metering repeater's status is a version byte and three big-endian
// words; its file holds them as four decimals.
class cMeteringRepeaterArchiverRestorer : public cStatusArchiverRestorer
{
public:
    static constexpr int cStatusLength = 7;
    static constexpr int cValueCount = 4;

    cMeteringRepeaterArchiverRestorer();

protected:
    bool LooksForFileFirst() const override { return true; }
    // A show without the file restores the repeater's defaults.
    bool ActsOnMissingFile() const override { return true; }
    void FileMissing() override;
    bool FormatStatus(const cKVNetMessage& reply, QByteArray& text) const override;
    bool ParseStatus(const QByteArray& text, const QString& fileName, std::vector<UBYTE>& status) const override;
};

// The target host names of the 16 managers of each of the two IP-controller
// kinds, asked of an IP-controller manager holder one at a time: each answer
// belongs to the one request outstanding, and a holder that leaves one
// unanswered ends the section's store after a bounded wait.
class cIPCtlrArchiverRestorer : public cArchiverRestorerSeekObjectBase
{
public:
    static constexpr const char* cFolderName = "IPController";
    static constexpr int cFileVersion = 1;
    static constexpr int cKinds = 2;
    static constexpr int cManagersPerKind = 16;
    static constexpr int cNames = cKinds * cManagersPerKind;
    static constexpr UWORD cSetHostNameMethod = 256;
    static constexpr UWORD cGetHostNameMethod = 257;
    // 1 s of 20 ms ticks for each answer.
    static constexpr int cAnswerTicks = 50;
    static constexpr int cMaxHostNameLength = 255;

    // fileTag names the file "<tag>_IPControllers.dat".
    cIPCtlrArchiverRestorer(const char* ownName, const char* holderName, eObjectPlace place, const char* fileTag);
    ~cIPCtlrArchiverRestorer() override;

    bool IsArchiveDone() const override { return mArchiveDone; }
    void Archive(const QDir& showFolder) override;
    void Restore(const QDir& showFolder, UBYTE showVersion) override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    const QByteArray& GetFileName() const { return mFileName; }
    bool IsPulling() const { return mPulling; }
    // Printable text without a line end, at most cMaxHostNameLength bytes.
    static bool IsAcceptableHostName(const QByteArray& name);

private:
    void RequestNext();
    void ArchiveSettings(const cKVNetMessage& answer);
    void EndArchive(eSectionFailure failure);
    void PushSettings(UBYTE kind, UBYTE index, const QByteArray& hostName);

    QByteArray mFileName;
    QString mShowFolder;
    QByteArray mText;
    bool mArchiveDone = false;
    bool mPulling = false;
    bool mNameRefused = false;
    int mAnswerCount = 0;
    int mTicksWaited = 0;
};
