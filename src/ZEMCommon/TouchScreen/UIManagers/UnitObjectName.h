#pragma once

// The names of another unit's network objects: the unit's name prefix (empty
// for the units in this process; the unit's host name of at most 16
// characters and a "/" for a real unit) followed by a fixed name or a fixed
// pattern with numbers, in at most 127 bytes. The prefix is data and never
// formatted. A prefix that is not empty and not such a host name and slash
// (a "/" or a control character inside, too long, no trailing "/"), or a name
// that does not fit, gives the empty name after an error trace: the caller
// links and seeks nothing with an empty name.

#include <cstdio>
#include <string>

// A unit as the managers reach it: its name prefix (empty in this process)
// and the connection its messages arrive on (0 in this process).
struct sUnitAddress
{
    std::string mPrefix;
    unsigned short mConnectionId = 0;

    // The unit comes on another connection (0 again in this process). An
    // address of this program's own units (no prefix) stays on this process:
    // they mirror a unit the program joined, so its names and tables still
    // arrive from them, never on the unit's own connection.
    void SetConnection(unsigned short connectionId)
    {
        mConnectionId = mPrefix.empty() ? 0 : connectionId;
        mOwnDropsTraced = false;
    }
    // Whether a message that arrived on connectionId comes from this unit.
    // Any other is dropped: a stranger's each time, traced as its fault; one
    // from this process while the unit is remote (this program's own units,
    // still linked, announcing their tables as they are built again) with a
    // single trace until the unit's connection changes. what names the
    // message ("Patch table"), unit the unit ("engine") for the traces.
    bool Sends(unsigned short connectionId, const char* what, int method, const char* unit);

    // Whether a drop from this process was traced on this connection.
    bool mOwnDropsTraced = false;
};

namespace UnitObjectName
{
// Characters of a prefix before its "/".
constexpr int cMaximumHostLength = 16;
// Bytes of a whole name, without its NUL.
constexpr int cMaximumLength = 127;

// Whether prefix is empty or a host name and "/" as described above.
bool IsValidPrefix(const char* prefix);

// prefix followed by name (a constant object name, taken as it stands); the
// empty name when either is refused. A null prefix counts as empty.
std::string Join(const char* prefix, const char* name);
inline std::string Join(const std::string& prefix, const char* name)
{
    return Join(prefix.c_str(), name);
}

// The join of Join and Make: name is length bytes long (as snprintf counts,
// perhaps longer than what it holds); negative when it could not be made.
std::string JoinMade(const char* prefix, const char* name, int length);

// prefix followed by pattern formatted with args; pattern is a constant of a
// protocol header, never a text from outside.
template<typename... tArgs>
std::string Make(const char* prefix, const char* pattern, tArgs... args)
{
    char name[cMaximumLength + 1];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    const int length = std::snprintf(name, sizeof name, pattern, args...);
#pragma GCC diagnostic pop
    return JoinMade(prefix, name, length);
}
}
