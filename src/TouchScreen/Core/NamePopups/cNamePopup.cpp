#include "TouchScreen/Core/NamePopups/cNamePopup.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Core/NamePopups/cNameEditWidget.h"
#include "ZEMCommon/TouchScreen/cXcbHelper.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

cNamePopup::cNamePopup(const sNameEditorServices& services, QWidget* parent)
    : QWidget(parent)
    , mServices(services)
    , mRect(0, 0, -1, -1)
{
}

void cNamePopup::SetFormBase(cFormBase* form)
{
    mFormBase = form;
    if (mUICreated)
        return;
    CreateUI();
    mUICreated = true;
}

// The popup takes its size and place with its owner; the name editor, the
// keyboard and the quick names (most of what a form that asks for names
// holds) are made when a name is first asked for.
void cNamePopup::CreateUI()
{
    setFixedSize(cWidth, cHeight);
    UpdateRect();
}

cNameEditWidget* cNamePopup::GetNameEditWidget()
{
    if (mUICreated && !mNameEditWidget)
        CreateEditor();
    return mNameEditWidget;
}

void cNamePopup::CreateEditor()
{
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("NamePopupPanel"));
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    // The editor makes its keyboard and quick names at the screen's scale
    // already: scaled again they would outgrow the popup. It fills the popup
    // at the size the owner gave it with its other children.
    mNameEditWidget = new cNameEditWidget(eChannelQuickName, true, mServices, mPanel);
    mNameEditWidget->setObjectName(QStringLiteral("NameEditWidget"));
    const int margin = cZEMScreenScaling::ScalePlain(cEditorMargin);
    mNameEditWidget->setContentsMargins(margin, margin, margin, margin);
    mNameEditWidget->setFixedSize(size());
    mPanel->setFixedSize(size());
    connect(mNameEditWidget, &cNameEditWidget::NameApplied, this, &cNamePopup::ApplyButtonPressed);
    connect(mNameEditWidget, &cNameEditWidget::Close, this, &cNamePopup::Close);
}

void cNamePopup::UpdateRect()
{
    const double s = cScreenScaling::GetScalingFactor();
    const int w = width();
    const int h = height();
    const int x = int((cAreaWidth * s - w) * 0.5);
    const int y = int((cAreaHeight * s - h) * 0.5);
    mRect = QRect(QPoint(x, y), QPoint(x + w - 1, y + h - 1));
}

void cNamePopup::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateRect();
}

void cNamePopup::SetText(QString text)
{
    if (cNameEditWidget* editor = GetNameEditWidget())
        editor->SetText(text);
}

void cNamePopup::Display()
{
    if (!mUICreated || !mFormBase)
        return;
    GetNameEditWidget();
    mFormBase->AddToLocalLayer(this, mRect, UI_LAYER_0, true);
    cXcbHelper::ActivateWindow(this);
}

void cNamePopup::Close()
{
    if (!mUICreated || !mFormBase)
        return;
    mFormBase->RemoveFromLocalLayer(this);
}

void cNamePopup::ExternalCloseRequest(QPoint Point)
{
    if (!mRect.contains(Point))
        Close();
}

void cNamePopup::ApplyButtonPressed(QString Name)
{
    if (mUICreated && mFormBase)
        mFormBase->RemoveFromLocalLayer(this);
    emit NameApplied(Name);
}
