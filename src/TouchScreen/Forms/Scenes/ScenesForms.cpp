#include "TouchScreen/Forms/Scenes/ScenesForms.h"

#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Forms/Scenes/cSceneConfirmationPopupsForm.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"

#include <QVBoxLayout>

void RegisterScenesForms(cTouchScreenForms& forms)
{
    forms.Add(QString::fromLatin1(cSceneConfirmationPopupsForm::cObjectName),
              [](const cTouchScreenForms::sRequest& request) -> cFormBase* {
                  return new cSceneConfirmationPopupsForm(request.mParent);
              });
}

cStyledPanel* ScenesPopups::AddTitledPanel(QWidget* popup)
{
    auto* outer = new QVBoxLayout(popup);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new cStyledPanel(popup);
    panel->setObjectName(QStringLiteral("mPanel"));
    panel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    outer->addWidget(panel);
    return panel;
}

QRect ScenesPopups::CentredInFormArea(QSize size)
{
    const double scale = cScreenScaling::GetScalingFactor();
    const int left = int(790 * scale / 2 - size.width() / 2);
    const int top = int(600 * scale / 2 - size.height() / 2);
    return QRect(QPoint(left, top), QPoint(left + size.width() - 1, top + size.height() - 1));
}
