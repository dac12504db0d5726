#pragma once

// The surface's user-file objects that the touch screen mirrors: the quick
// names its naming offers, the custom meter layouts of its metering screens
// and the processing libraries of its library pages.

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"

enum eQuickNameType : ULONG
{
    eChannelQuickName = 0,
};

namespace QuickNameProtocol
{
constexpr char cObjectName[] = "Quick Name Manager";
constexpr int cNumberOfTypes = 1;
constexpr int cNamesPerType = 15;
// Parameter type x cNamesPerType + index: a name of the type.
constexpr UWORD cNumberOfParameters = cNumberOfTypes * cNamesPerType;
// Type byte, index byte, then the name's NUL-terminated text.
constexpr UWORD M_SET_QUICK_NAME = 256;
// An informed name: its first 8 bytes and a NUL.
constexpr int cInformedNameBytes = 8;
constexpr UWORD cInformedLength = cInformedNameBytes + 1;
}

namespace CustomMeteringProtocol
{
constexpr char cObjectName[] = "Custom Metering Manager Name";
// Parameter i: layout i.
constexpr int cLayouts = 4;
constexpr UWORD cNumberOfParameters = cLayouts;
// 256 + i: set layout i.
constexpr UWORD M_SET_LAYOUT = 256;
// A layout message: the row count, then per row its key count and a type
// and a number byte per key, each count in one byte.
constexpr int cMaxRows = 255;
constexpr int cMaxKeysPerRow = 255;

// A layout is a list of rows, each a list of keys with mType and mNumber
// (sChannelStripKey).

// The payload length of layout: 1 + rows + 2 x keys.
template<typename tLayout>
int LayoutLength(const tLayout& layout)
{
    int length = 1 + int(layout.size());
    for (const auto& row : layout)
        length += 2 * int(row.size());
    return length;
}

// Whether one message can carry layout: its counts fit their bytes and its
// length a message.
template<typename tLayout>
bool LayoutFits(const tLayout& layout)
{
    if (layout.size() > cMaxRows)
        return false;
    for (const auto& row : layout)
        if (row.size() > cMaxKeysPerRow)
            return false;
    return LayoutLength(layout) <= 0xFFFF;
}

// Writes a layout that fits (LayoutFits) in its message form.
template<typename tLayout>
void WriteLayout(cKVNetWriter& out, const tLayout& layout)
{
    out.Byte(UBYTE(layout.size()));
    for (const auto& row : layout)
    {
        out.Byte(UBYTE(row.size()));
        for (const auto& key : row)
        {
            out.Byte(UBYTE(key.mType));
            out.Byte(key.mNumber);
        }
    }
}

// Reads a whole layout; false when the payload is shorter than its counts
// say or longer (layout is then incomplete).
template<typename tLayout>
bool ReadLayout(cKVNetReader& in, tLayout& layout)
{
    const int rows = in.Byte();
    for (int row = 0; !in.Failed() && row < rows; ++row)
    {
        const int keys = in.Byte();
        if (!in.Require(2 * keys))
            break;
        typename tLayout::value_type read;
        for (int index = 0; index < keys; ++index)
        {
            typename tLayout::value_type::value_type key;
            key.mType = decltype(key.mType)(in.Byte());
            key.mNumber = in.Byte();
            read.append(key);
        }
        layout.append(read);
    }
    return !in.Failed() && in.Remaining() == 0;
}
}

namespace LibraryFileProtocol
{
constexpr char cObjectName[] = "Library File Manager";
constexpr UWORD cNumberOfParameters = 10;
// A library's name: at most this many bytes in its 19-byte field.
constexpr int cMaxNameLength = 18;
// Requests for the libraries of the factory, the user and the USB drive;
// the factory's come back on cFactoryLibraryMethod, the others on the add
// parameters (the user's after cUserClearedMethod).
constexpr UWORD cSyncFactoryCommand = 256;
constexpr UWORD cSyncUserCommand = 257;
constexpr UWORD cSyncUSBCommand = 258;
constexpr UWORD cFactoryLibraryMethod = 259;
// The parameters, per location: a delete carries the library record, an
// add the library data, a rename the update record.
constexpr UWORD cUserClearedMethod = PARAMETER_BASE + 0;
constexpr UWORD cUserDeleteMethod = PARAMETER_BASE + 1;
constexpr UWORD cUserAddMethod = PARAMETER_BASE + 2;
constexpr UWORD cUserRenameMethod = PARAMETER_BASE + 3;
constexpr UWORD cUserSetOnLinkMethod = PARAMETER_BASE + 4;
constexpr UWORD cUSBClearedMethod = PARAMETER_BASE + 5;
constexpr UWORD cUSBDeleteMethod = PARAMETER_BASE + 6;
constexpr UWORD cUSBAddMethod = PARAMETER_BASE + 7;
constexpr UWORD cUSBRenameMethod = PARAMETER_BASE + 8;
constexpr UWORD cUSBHotplugMethod = PARAMETER_BASE + 9;
// Sent to the object whose change could not be stored, once the libraries as
// stored have been sent to every client: the text to show its user,
// NUL-terminated.
constexpr UWORD cChangeNotStoredMethod = 260;
// The library record (delete): name field, location, type.
constexpr int cNameField = cMaxNameLength + 1;
constexpr UWORD cRecordLength = cNameField + 2;
// The update record (rename, move): the old record, then the new name field
// and the new location.
constexpr UWORD cUpdateRecordLength = cRecordLength + cNameField + 1;
}
