/*
 * Keeps the home screen registered with the shell forms while it lives, and passes the form life
 * cycle on to the info panel inside it. The panel is a child placed once at construction, and the
 * overrides here hand it each show, hide and holder change after the base class has dealt with it.
 * The remaining forms build their content in their constructors; the picture form takes its pixmap
 * later, through SetPixmap.
 */
#include "TouchScreen/Forms/Home/cHomeScreen.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Home/cSystemInfoPanel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Graphs/RTAWidget.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QPixmap>
#include <QVBoxLayout>

namespace
{
// The touch screen's splash text style.
constexpr int cSplashTextStyle = 15;
}

cHomeScreen::cHomeScreen(const cTouchScreenServices& services, QWidget* Parent)
    : cFormBase(Parent)
    , mServices(services)
{
    mHelpKey = QStringLiteral("HomeScreen");
    setObjectName(QStringLiteral("HomeScreen"));
    // Without shell forms the screen still works, only unregistered.
    if (iUIShellForms* forms = mServices.GetShellForms())
        forms->SetHomeScreen(this);
    setFocusPolicy(Qt::ClickFocus);
    mInfoPanel = new cSystemInfoPanel(mServices, this);
    // The rectangle is in unscaled units: 770 x 540, placed 10 from the left and 50 from the top.
    mInfoPanel->setGeometry(cZEMScreenScaling::GetScaledGeometry(10, 50, 770, 540));
}

cHomeScreen::~cHomeScreen()
{
    // Clears the entry only while it still names this screen. If another home screen was
    // registered before this one is destroyed, that newer entry stays.
    iUIShellForms* forms = mServices.GetShellForms();
    if (forms && forms->GetHomeScreen() == this)
        forms->SetHomeScreen(nullptr);
}

iSystemInfoPanel* cHomeScreen::GetSystemInfoPanel()
{
    // The panel is this form's child, so the pointer ends with the form and the caller must not
    // delete it.
    return mInfoPanel;
}

void cHomeScreen::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    mInfoPanel->AboutToShowForm();
}

void cHomeScreen::AboutToHideForm()
{
    cFormBase::AboutToHideForm();
    mInfoPanel->AboutToHideForm();
}

void cHomeScreen::SetFormHolder(cFormHolder* holder)
{
    cFormBase::SetFormHolder(holder);
    mInfoPanel->SetFormHolder(holder);
}

void Ui_cNoSelectionSplash::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cNoSelectionSplash"));
    form->resize(790, 600);
    form->setWindowTitle(QStringLiteral("Form"));
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 40, 0, 0);
    mSplashImage = new cImageWidget(form);
    mSplashImage->setObjectName(QStringLiteral("mSplashImage"));
    verticalLayout->addWidget(mSplashImage);
    // The text is a child of the image and in no layout, so it lies over the picture at a fixed
    // place.
    mNoSelectionText = new cTextDisplay(mSplashImage);
    mNoSelectionText->setObjectName(QStringLiteral("mNoSelectionText"));
    mNoSelectionText->setGeometry(259, 380, 291, 41);
}

cNoSelectionSplash::cNoSelectionSplash(QWidget* Parent)
    : cFormBase(Parent)
    , mUI(new Ui_cNoSelectionSplash)
{
    mUI->setupUi(this);
    mUI->mSplashImage->SetPixmap(QPixmap(QStringLiteral("://Backgrounds/No Channel.png")),
                                 cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
    mUI->mNoSelectionText->SetAlignment(Qt::AlignCenter);
    mUI->mNoSelectionText->SetFontStyle(
        cTouchScreenServices::StylesFor(this).TouchScreenFonts()->Style(cSplashTextStyle));
    mUI->mNoSelectionText->SetText(tr("No Channel Selected"));
}

cNoSelectionSplash::~cNoSelectionSplash()
{
    // The struct is no QObject and needs its own delete; the widgets it points to are children of
    // the form and go with it.
    delete mUI;
}

cImageForm::cImageForm(QWidget* Parent)
    : cFormBase(Parent)
    , mImage(new cImageWidget(this))
{
    mImage->move(0, 0);
}

void cImageForm::SetPixmap(const QPixmap& pixmap)
{
    mImage->SetPixmap(pixmap, cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);
    // The image takes the picture's own pixel size with no scaling. A null pixmap has size 0 x 0
    // and shrinks it to nothing.
    mImage->setMinimumSize(pixmap.size());
    mImage->resize(pixmap.size());
}

cHomeRTA::cHomeRTA(QWidget* Parent)
    : cFormBase(Parent)
    , mRTA(new cRTAWidget(this))
{
    setFocusPolicy(Qt::ClickFocus);
    setObjectName(QStringLiteral("HomeRTA"));
    mRTA->Init(QStringLiteral("HomeScreen"), 31);
    const double factor = cScreenScaling::GetScalingFactor();
    // The margins do not scale with the area. Factor 1 gives 730 x 500, factor 1.5 gives 1115 x
    // 770, both at 20, 20.
    mRTA->setGeometry(20, 20, int(770 * factor - 40), int(540 * factor - 40));
}
