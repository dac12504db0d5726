#include "TouchScreen/Forms/Scenes/ScenesForms.h"

#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Forms/Scenes/cSceneConfirmationPopupsForm.h"

void RegisterScenesForms(cTouchScreenForms& forms)
{
    forms.Add(QString::fromLatin1(cSceneConfirmationPopupsForm::cObjectName),
              [](const cTouchScreenForms::sRequest& request) -> cFormBase* {
                  return new cSceneConfirmationPopupsForm(request.mParent);
              });
}
