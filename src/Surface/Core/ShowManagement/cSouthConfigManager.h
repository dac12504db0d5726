#pragma once

// The list of views of one south screen (processing or settings): kept in
// its layout file across restarts, given to every client that links to
// parameter 4096 and replaced whole by every list a client sends on it.
//
// Layout file: "1", then one line per view: the view type and its fields in
// decimal, each followed by a comma. Layout message: the format version 1,
// then per view the type byte and one byte per field. A view cut short
// ends the list; a view of an unknown type is left out.
//
// Everything here runs on the message-pump thread.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Protocol/SouthAreaProtocol.h"

#include <QString>

#include <memory>
#include <vector>

class cSouthConfigDataBase;

class cSouthConfigManager : public cNetObject
{
public:
    enum eSouthScreen : UBYTE
    {
        eSouthProcessingScreen = 0,
        eSouthSettingsScreen = 1,
    };
    static constexpr const char* cProcessingObjectName = SouthAreaProtocol::cProcessingManagerName;
    static constexpr const char* cSettingsObjectName = SouthAreaProtocol::cSettingsManagerName;
    static constexpr const char* cProcessingFileName = "SouthProcessingScreen.dat";
    static constexpr const char* cSettingsFileName = "SouthSettingsScreen.dat";
    static constexpr UBYTE cVersion = SouthAreaProtocol::cViewListVersion;
    static constexpr UWORD cLayoutMethod = SouthAreaProtocol::P_VIEW_LIST;
    // A layout file longer than this is not read.
    static constexpr qint64 cMaxFileBytes = 64 * 1024;

    cSouthConfigManager(const char* name, eSouthScreen screen);
    ~cSouthConfigManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void ReadFile();
    void WriteFile() const;
    void LoadDefaults();
    void StoreConfig(const cKVNetMessage& message, int& position);
    void CreateStatusMessage(cKVNetMessage& message) const;
    void GetStatus(const cKVNetMessage& request);
    void SetStatus(const cKVNetMessage& message);

    const std::vector<std::unique_ptr<cSouthConfigDataBase>>& GetViews() const { return mViews; }
    const QString& GetFilePath() const { return mFilePath; }

private:
    std::vector<std::unique_ptr<cSouthConfigDataBase>> mViews;
    eSouthScreen mScreen;
    QString mFilePath;
    // The file could not be read whole: it is moved aside before the next
    // write.
    mutable bool mFileRefused = false;
};
