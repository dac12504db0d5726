#pragma once

// "Custom Metering Manager Name": the surface's four custom meter layouts,
// rows of channel meters that the touch screen's metering screens show. Each
// layout is kept in its own text file "Custom<n>.dat" (n = 1 to 4) of the
// custom meters folder and offered as a parameter; a show carries copies,
// which a recall loads.
//
// A layout file is a version line ("1") and one line per row, each key as
// "<type>,<number>;". A layout message is the row count, then per row its
// key count and a type and number byte per key. A message whose length is
// not what its counts say, or a layout beyond 255 rows, 255 keys in a row or
// one message, is refused whole with a trace; a file that cannot be opened
// keeps the layout held. Every rewrite goes through a temporary file renamed
// over the old one.
//
// Threads: message pump, under the dispatch lock.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/Root/iSurfacePart.h"
#include "Surface/Protocol/UserFilesProtocol.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

#include <QList>
#include <QString>

#include <array>

class QDir;
class QTextStream;

class cCustomMeteringManager : public cNetObject, public iSurfacePart
{
public:
    static constexpr const char* cObjectName = CustomMeteringProtocol::cObjectName;
    static constexpr int cLayouts = CustomMeteringProtocol::cLayouts;
    static constexpr UWORD cNumberOfParameters = CustomMeteringProtocol::cNumberOfParameters;
    // 256 + i: set layout i and tell every subscriber, the sender included.
    static constexpr UWORD cSetLayoutCommand = CustomMeteringProtocol::M_SET_LAYOUT;
    static constexpr int cFileVersion = 1;
    static constexpr int cMaxRows = CustomMeteringProtocol::cMaxRows;
    static constexpr int cMaxKeysPerRow = CustomMeteringProtocol::cMaxKeysPerRow;
    // No sound layout file comes near this.
    static constexpr qint64 cMaxFileBytes = 4 * 1024 * 1024;

    using tRow = QList<sChannelStripKey>;
    using tLayout = QList<tRow>;

    cCustomMeteringManager();
    ~cCustomMeteringManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The file of layout index in folder (which ends with a separator).
    static QString GetFilePath(UBYTE index, const QString& folder);
    // Loads layout index from path and tells the subscribers; a missing file
    // or one of another version is written from the layout held instead.
    // False when the layout held did not change through it.
    bool ReadFile(UBYTE index, const QString& path);
    // Writes layout index to the custom meters folder; false (traced) when it
    // could not (the old file then stays).
    bool WriteFile(UBYTE index);
    // Reads the layouts of a show's folder, then writes the layouts in force.
    void LoadFromShowFile(const QDir& showFolder);

    // One row line; keys that are not "<type>,<number>" are traced and skipped.
    static tRow ReadRowIn(const QString& line);
    static void WriteRowOut(QTextStream& stream, const tRow& row);

    // Layout index in the message form; false when it does not fit one message.
    bool AddCustomeMetersToMessage(cKVNetMessage& message, UBYTE index) const;
    // Takes a layout message as layout index and writes its file; false, with
    // a trace and nothing changed, when the message is not a whole layout.
    bool GetCustomeMetersFromMessage(const cKVNetMessage& message, UBYTE index);
    void InformCustomMeter(UBYTE index);

    const tLayout& GetLayout(UBYTE index) const { return mLayouts.at(index); }
    // The payload length of a layout: 1 + rows + 2 x keys.
    static int MessageLength(const tLayout& layout);

private:
    std::array<tLayout, cLayouts> mLayouts;
    // A layout's own file could not be read: it is moved aside before the
    // next write.
    std::array<bool, cLayouts> mFileRefused{};
};
