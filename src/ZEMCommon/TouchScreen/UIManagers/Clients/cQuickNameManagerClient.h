#pragma once

// The user interface's copy of the surface's quick names, the short names
// the name editor offers as one-touch choices: it mirrors the surface's
// quick-name manager through synced links and sends the user's edits there.
// A name reaches the server as its first 8 bytes; the server's echo then
// replaces a longer name held here with the cut one.
//
// Edits made before the server is found are dropped with a trace.
//
// Threads: names arrive on the message pump and are handed to the GUI
// thread by a queued signal; the table is read and written on the GUI
// thread only.

#include "Surface/Protocol/UserFilesProtocol.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cServerClient.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

class cQuickNameManagerClient : public QObject, public cServerClient
{
    Q_OBJECT
public:
    static constexpr char cObjectName[] = "Quick Name Manager Client";
    static constexpr int cNamesPerType = QuickNameProtocol::cNamesPerType;

    // surfacePrefix: the surface's name prefix (empty in this process).
    explicit cQuickNameManagerClient(const char* surfacePrefix = "");
    ~cQuickNameManagerClient() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // The type's 15 names in index order.
    QStringList GetQuickNames(eQuickNameType type) const;
    void SetQuickNameAtIndex(eQuickNameType type, const QString& name, UBYTE index);

public Q_SLOTS:
    void NewQuickNameSet(eQuickNameType Type, UBYTE Index, QString Name);

Q_SIGNALS:
    void QuickNamesChanged(eQuickNameType Type);
    void PrivateQuickNameSet(eQuickNameType Type, UBYTE Index, QString Name);

private:
    void CreateAssignments();
    // True when type and index name an entry; otherwise traced.
    static bool IsKnownEntry(eQuickNameType type, UBYTE index);

    std::array<QString, QuickNameProtocol::cNumberOfParameters> mNames;
};

Q_DECLARE_METATYPE(eQuickNameType)
