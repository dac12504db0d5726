#pragma once

// The routing area's forms, by name: the "Routing" screen ("RoutingForm")
// of the selected channel, with its QML types (module "DURizad" 1.0, files
// under "qrc:/Routing").

class cTouchScreenForms;

void RegisterRoutingForms(cTouchScreenForms& forms);
