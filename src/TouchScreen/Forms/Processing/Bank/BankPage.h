#pragma once

// The processing screen's "Bank" page: its maker (the multi-channel strip
// view on the form's services) and the QML types of its strips' back ends
// ("KVQml" 1.0) with the strip model's meta type. Both registered once, from
// the processing area's registration.

class cTouchScreenForms;

namespace BankPage
{
// The page's maker on the list.
void Register(cTouchScreenForms& forms);
void RegisterQmlTypes();
} // namespace BankPage
