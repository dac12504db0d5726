#pragma once

// Something the engine root owns and deletes in its place at teardown, built
// for it through cYKBoxPartFactory by the subsystem that provides it.

class iYKBoxPart
{
public:
    virtual ~iYKBoxPart() = default;
};

// A driver or object the engine shares with the surface, built as a part the
// engine root owns; the root and the tests find it behind the part by its type.
template<class tShared>
class cYKBoxPartOf : public tShared, public iYKBoxPart
{
public:
    using tShared::tShared;
};
