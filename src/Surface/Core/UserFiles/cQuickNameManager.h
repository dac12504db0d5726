#pragma once

// "Quick Name Manager": the surface's lists of short names that the touch
// screen's naming offers. One list exists, 15 channel names, kept in the text
// file "ChannelQuickName.dat" of the quick-name folder: a version line ("1")
// and one line per name. A show carries its own copy, which a recall loads.
//
// Names are printable text of at most cMaxNameLength characters, without a
// line end; any other name, from the network or from a file, is refused with
// a trace. A file that is not version 1 with exactly 15 sound name lines is
// refused whole: the names held stay and the surface's own file is rewritten
// from them. Every rewrite goes through a temporary file renamed over the
// old one.
//
// Threads: message pump, under the dispatch lock.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/Root/iSurfacePart.h"
#include "Surface/Protocol/UserFilesProtocol.h"

#include <QString>

#include <array>

class QDir;
class QFile;

class cQuickNameManager : public cNetObject, public iSurfacePart
{
public:
    static constexpr const char* cObjectName = QuickNameProtocol::cObjectName;
    static constexpr int cNumberOfTypes = QuickNameProtocol::cNumberOfTypes;
    static constexpr int cNamesPerType = QuickNameProtocol::cNamesPerType;
    static constexpr UWORD cNumberOfParameters = QuickNameProtocol::cNumberOfParameters;
    // Type byte, index byte, then the name's NUL-terminated text.
    static constexpr UWORD cSetQuickNameCommand = QuickNameProtocol::M_SET_QUICK_NAME;
    static constexpr int cFileVersion = 1;
    // What this object sends: the name's first 8 bytes and a NUL.
    static constexpr int cInformedNameBytes = QuickNameProtocol::cInformedNameBytes;
    static constexpr UWORD cInformedLength = QuickNameProtocol::cInformedLength;
    static constexpr int cMaxNameLength = 255;

    cQuickNameManager();
    ~cQuickNameManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The type's file in folder (which ends with a separator); the caller
    // owns it. Null, traced, for an unknown type.
    static QFile* GetFile(eQuickNameType type, const QString& folder);
    // Takes the names of a sound file, informing each name that changes. A
    // missing or refused file is traced and the surface's own file rewritten
    // from the names held; a refused own file is first kept whole beside it,
    // and the names that could be read of it are taken. False when the file
    // was missing or refused.
    bool ReadFile(eQuickNameType type, QFile* file);
    // Writes the type's names to the surface's own file; false, traced, when
    // it could not (the old file then stays).
    bool WriteFile(eQuickNameType type);
    // Stores name whole and tells every subscriber of its parameter the
    // 9-byte form. An unknown type or index is refused with a trace.
    void SetQuickNameAndInform(UBYTE type, UBYTE index, const QString& name);
    // Takes the names of a show's copy, then writes the names in force.
    bool LoadFromShowFile(const QDir& showFolder);

    const QString& GetQuickName(int index) const { return mNames.at(index); }

    // Printable text without a line end, at most cMaxNameLength characters.
    static bool IsAcceptableName(const QString& name);

private:
    void SetQuickNameFromParameter(cKVNetMessage& message);
    void SetQuickNameFromCommand(const cKVNetMessage& message);
    // The 9-byte form of name in mOutMessage.
    void PackInformedName(const QString& name);

    std::array<QString, cNumberOfParameters> mNames;
    // The surface's own file could not be read: it is moved aside before
    // the next write.
    bool mOwnFileRefused = false;
};
