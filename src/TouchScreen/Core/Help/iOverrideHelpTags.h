#pragma once

// The touch-screen window's help as open panels use it: a tag pushed while a
// panel is open replaces the help path built from the forms until it is
// popped. The window implements it; a form's services carry the window as
// its global layer, where a panel finds it.

#include <QString>

class iOverrideHelpTags
{
public:
    virtual ~iOverrideHelpTags() = default;
    // Both hide the help first.
    virtual void PushOverrideHelpTag(const QString& tag) = 0;
    virtual void PopOverrideHelpTag() = 0;
};
