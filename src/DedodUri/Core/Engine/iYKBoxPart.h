#pragma once

// Something the engine root owns and deletes in its place at teardown, built
// for it through cYKBoxPartFactory by the subsystem that provides it.

class iYKBoxPart
{
public:
    virtual ~iYKBoxPart() = default;
};
