#pragma once

// What every insert display of the processing screen shares: where a socket
// sits (its unit word, its picture on the send or the return side and its
// I/O port number), the pictures of the four kinds of socket, and the rule
// that sums up one insert point's patching in a line of text.
//
// The socket pictures come from the resources ":/RJ.png", ":/I-O Port.png",
// ":/In xlr.png" and ":/Out xlr.png" (56 x 45); a picture missing from the
// resources is drawn in its place, each in its own probe colour at (2, 2).

#include <QColor>
#include <QPixmap>
#include <QString>

namespace InsertSummary
{
// Socket locations 0 to 12 as cSocket numbers them; 13 (and more) is no socket.
constexpr int cNoSocket = 13;

struct sLocation
{
    const char* mUnitWord; // not translated; "" for none
    const char* mSendImage;
    const char* mReturnImage;
    const char* mIOPortNumber;
};
// The row of a location; every location from 13 on gives the empty row.
const sLocation& Location(int location);

QString ShortLocationDescription(int location);
// The picture of the socket at the location: the output picture on the send
// side of the local sockets, the input picture on the return side; a null
// pixmap where the location has none.
QPixmap PixmapForLocation(int location, bool send);
QString IOPortNumber(int location);

// The four pictures by resource name (": /RJ.png" ...), drawn when absent.
QPixmap SocketPixmap(const char* name);
// The probe colour of a drawn picture at (2, 2).
QColor ProbeColour(const char* name);
constexpr int cImageWidth = 56;
constexpr int cImageHeight = 45;

// What one insert point is patched to, as the summary reads it.
enum eReturnParent : int
{
    eOtherParent = 0,
    eFXUnitParent = 2,
    eSocketParent = 3,
    eSkarnParent = 5,
};
struct sPatching
{
    bool mFullyAssigned = false; // send (both sends when stereo) and return patched
    bool mAssignedFlag = false;  // the selector's insert-assigned flag
    bool mStereo = false;
    eReturnParent mReturnParent = eOtherParent;
    int mUnitIndex = 0; // FX unit 0 to 15, Skarn unit from 0
    int mSendLocation = cNoSocket;
    int mReturnLocation = cNoSocket;
    int mPartnerSendLocation = cNoSocket; // stereo only
};
enum eView : int
{
    eHidden,     // nothing to show but the panel
    eUnassigned, // "Unassigned", no in switch
    ePartial,    // "Partially\nAssigned!" with the in switch
    eFXUnit,     // the unit's logo and "FX Unit n"
    eSkarn,      // the Skarn logo and "Skarn: n" or "Skarn: n/n+1"
    eSocket,     // the return socket (and the send socket when elsewhere)
};
struct sSummary
{
    eView mView = eHidden;
    QString mDescription;
    bool mShowSendImage = false;
};
sSummary Summarise(const sPatching& patching);
} // namespace InsertSummary
