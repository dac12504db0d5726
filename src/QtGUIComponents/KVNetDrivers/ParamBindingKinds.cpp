#include "QtGUIComponents/KVNetDrivers/ParamBindingKinds.h"

#include "KVNet/Protocol/ParameterFamily.h"

#include <cstring>

namespace ParamBindingKinds
{
namespace
{
// A kind's functions over the family table of its protocol header.
template<typename tFamily>
struct sFamiliesOf
{
    static int PayloadSize(int family) { return ParameterFamily::PayloadSize(tFamily(family)); }
    static bool Contains(int family, int bus, int index)
    {
        return ParameterFamily::Contains(tFamily(family), bus, index);
    }
    static UWORD Method(int family, int bus, int index)
    {
        return ParameterFamily::Method(tFamily(family), UBYTE(bus), UBYTE(index));
    }
};

template<typename tFamily>
constexpr sKind Kind(const char* name)
{
    return {name, int(tFamily::cNumberOfFamilies), &sFamiliesOf<tFamily>::PayloadSize, &sFamiliesOf<tFamily>::Contains,
            &sFamiliesOf<tFamily>::Method};
}

// One line per kind.
constexpr sKind cKinds[] = {
    Kind<MixMixerProtocol::eFamily>(MixMixerProtocol::cName),
    Kind<InputMixerProtocol::eFamily>(InputMixerProtocol::cName),
};
} // namespace

const sKind* Find(const char* objectName)
{
    if (objectName == nullptr)
        return nullptr;
    const char* slash = std::strrchr(objectName, '/');
    const char* name = slash ? slash + 1 : objectName;
    for (const sKind& kind : cKinds)
        if (std::strcmp(kind.mName, name) == 0)
            return &kind;
    return nullptr;
}
} // namespace ParamBindingKinds
