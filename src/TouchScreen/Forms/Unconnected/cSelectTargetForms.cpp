#include "TouchScreen/Forms/Unconnected/cSelectTargetForms.h"

#include "KVNet/Core/cTrace.h"
#include "KVNet/Protocol/UnitFindStrings.h"
#include "KVNet/QT/cMultiUnitFinder.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cUnitListItem.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Keyboards/cIPKeyboardForm.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedStyles.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Network/cUINetworkSettingsManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/UITranslationContexts.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

namespace SelectTarget
{
constexpr int cHostNameLength = 16;

cSurfaceDiscoveryObject* SurfaceDiscoveryObject(const iUIStyles& styles)
{
    cSurfaceDiscovery* discovery = styles.SurfaceDiscoveryIfMade();
    return discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
}

// The keyboard's place, the same for every form of a class once computed.
QRect KeyboardRect(QRect& kept, const QWidget* keyboard)
{
    if (kept.isNull())
    {
        const double s = cScreenScaling::GetScalingFactor();
        kept = QRect(int((1024 * s - keyboard->width()) * 0.5), int((768 * s - keyboard->height()) * 0.5),
                     keyboard->width(), keyboard->height());
    }
    return kept;
}
} // namespace SelectTarget

// ------------------------------------------------------------------ base

cSelectTargetFormBase::cSelectTargetFormBase(cTouchScreenServices& services, cFormBase* owner, const char* findString)
    : cSquishableWidget(owner, false, false)
    , mServices(services)
    , mOwnerForm(owner)
    , mFindString(findString)
{
}

cSelectTargetFormBase::~cSelectTargetFormBase()
{
    DismissQuestion();
}

void cSelectTargetFormBase::DismissQuestion()
{
    if (mSetTargetPopup && mSetTargetPopup->IsDisplaying())
        mSetTargetPopup->Close();
    delete mSetTargetPopup;
    mSetTargetPopup = nullptr;
}

cMultiUnitFinder* cSelectTargetFormBase::Finder() const
{
    return mServices.GetUnitFinder();
}

bool cSelectTargetFormBase::IsValidTarget(const QByteArray& name)
{
    return !name.isEmpty() && name.size() <= SelectTarget::cHostNameLength &&
           cSurfaceDiscoveryObjectBase::IsValidHostName(name.constData(), name.size());
}

void cSelectTargetFormBase::Build(QWidget* inside, const sLayout& layout, const QString& title,
                                  const QString& popupTitle, const QString& popupMessage)
{
    const cTouchScreenFontManager* fonts = cTouchScreenServices::StylesFor(this).TouchScreenFonts();
    auto* titleText = new cTextDisplay(inside);
    titleText->SetFontStyle(fonts->Style(UnconnectedStyles::cValueStyle));
    titleText->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    titleText->setGeometry(layout.mTitle);
    titleText->SetText(title);

    mAddressButton = new cSwitchWidget(inside);
    mAddressButton->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"), false);
    mAddressButton->SetNumberOfStates(1);
    const sFontStyle& editFont = fonts->Style(UnconnectedStyles::cTextEditStyle);
    mAddressButton->SetFonts(editFont, editFont, editFont);
    mAddressButton->setGeometry(layout.mAddress);

    mApplyButton = new cSwitchWidget(inside);
    SetSwitchWidgetStyleAndFonts(mApplyButton, QStringLiteral("MOMENTARY_GREEN"));
    mApplyButton->SetLabelText(QCoreApplication::translate(UITr::cCommon, "Apply", "Button label"));
    mApplyButton->setGeometry(layout.mApply);
    mApplyButton->setEnabled(false);
    mCancelButton = new cSwitchWidget(inside);
    SetSwitchWidgetStyleAndFonts(mCancelButton, QStringLiteral("MOMENTARY_RED"));
    mCancelButton->SetLabelText(QCoreApplication::translate(UITr::cCommon, "Cancel", "Button label"));
    mCancelButton->setGeometry(layout.mCancel);
    mCancelButton->setEnabled(false);

    mIPKeyboard = new cIPKeyboardForm(BUTTONS_APPLY_CANCEL, this);
    mIPKeyboard->hide();

    mUnitList = new cZEMListboxWidget(inside);
    mUnitList->SetFontStyles(fonts->Style(cTouchScreenFontManager::STYLE_LIST_SELECTED),
                             fonts->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL),
                             fonts->Style(cTouchScreenFontManager::STYLE_LIST_TOUCHED), sFontStyle());
    mUnitList->SetDisableOverlay(true);
    mUnitList->setGeometry(layout.mList);

    mSetTargetPopup = new cPopupMessage(mOwnerForm, popupTitle, popupMessage, PM_OK_CANCEL, WARNING_ICON, true, true,
                                        mOwnerForm, false);

    if (cMultiUnitFinder* finder = Finder())
    {
        connect(finder, &cMultiUnitFinder::UnitFound, this, &cSelectTargetFormBase::PopulateUnitsList);
        connect(finder, &cMultiUnitFinder::UnitLost, this, &cSelectTargetFormBase::PopulateUnitsList);
    }
}

QString cSelectTargetFormBase::GetShownTarget() const
{
    return mAddressButton->GetLabelText();
}

void cSelectTargetFormBase::SetShownTarget(const QString& text)
{
    mAddressButton->SetLabelText(text);
}

void cSelectTargetFormBase::PopulateUnitsList()
{
    cMultiUnitFinder* finder = Finder();
    mFoundUnits = finder ? finder->GetFoundUnitsOfFindString(QLatin1String(mFindString)) : QList<sUnit>();
    QList<cAbstractListItem*> items;
    int selected = 0;
    for (int index = 0; index < mFoundUnits.size(); ++index)
    {
        const sUnit& unit = mFoundUnits[index];
        items.append(new cUnitListItem(unit, this));
        if (Matches(unit))
        {
            UnitPicked(unit);
            selected = index;
        }
    }
    mUnitList->RemoveAndDeleteAllItems();
    mUnitList->AddItems(items);
    mUnitList->SetIndex(selected, true);
}

void cSelectTargetFormBase::UnitPicked(const sUnit& unit)
{
    mTargetAddress = unit.mAddress;
}

void cSelectTargetFormBase::UnitListItemClicked()
{
    auto* item = dynamic_cast<cUnitListItem*>(mUnitList->GetSelectedItem());
    if (!item)
        return;
    SetShownTarget(item->GetUnit().mUnitName);
    UnitPicked(item->GetUnit());
    CheckForDirtyState();
}

void cSelectTargetFormBase::AddressTyped(const QHostAddress& address)
{
    mTargetAddress = address;
}

void cSelectTargetFormBase::Stored() {}

void cSelectTargetFormBase::CancelPressed()
{
    const QString stored = StoredTarget();
    mTargetAddress = QHostAddress(stored);
    SetShownTarget(stored);
    Stored();
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
}

bool cSelectTargetFormBase::CheckForDirtyState()
{
    const QString stored = StoredTarget();
    const bool clean = QHostAddress(stored) == mTargetAddress && GetShownTarget() == stored;
    mApplyButton->setEnabled(!clean);
    mCancelButton->setEnabled(!clean);
    return !clean;
}

void cSelectTargetFormBase::ShowIPAddressKeyboard()
{
    static QRect keyboardRects[2];
    QRect& kept = keyboardRects[qobject_cast<cSelectTargetTarvexForm*>(this) ? 0 : 1];
    mIPKeyboard->SetAddress(AddressForKeyboard());
    mOwnerForm->AddToLocalLayer(mIPKeyboard, SelectTarget::KeyboardRect(kept, mIPKeyboard), UI_LAYER_12, true);
    mIPKeyboard->PrepareForEditing();
}

void cSelectTargetFormBase::KeyboardResult(cIPKeyboardForm* keyboard, eMessageResult result)
{
    if (keyboard != mIPKeyboard || result == MESSAGE_RESULT_CUSTOM_ACTION)
        return;
    if (result == MESSAGE_RESULT_POSITIVE_ACTION)
    {
        const QHostAddress address = keyboard->GetAddress();
        SetShownTarget(address.toString());
        AddressTyped(address);
        CheckForDirtyState();
    }
    mOwnerForm->RemoveFromLocalLayer(mIPKeyboard);
}

void cSelectTargetFormBase::ApplyPressed()
{
    const QByteArray name = GetShownTarget().toLocal8Bit();
    if (!IsValidTarget(name))
    {
        KV_ERR("Target \"%s\" refused: a target is 1 to %d printable characters without \"/\"", name.constData(),
               SelectTarget::cHostNameLength);
        return;
    }
    mSetTargetPopup->Display();
}

bool cSelectTargetFormBase::PopupAnswered(cPopupMessage* popup, eMessageResult result)
{
    if (popup != mSetTargetPopup)
        return false;
    if (result == MESSAGE_RESULT_POSITIVE_ACTION)
    {
        hide();
        emit CallSetHostName();
    }
    return true;
}

void cSelectTargetFormBase::SetHostName()
{
    const QByteArray name = GetShownTarget().toLocal8Bit().left(SelectTarget::cHostNameLength);
    if (!IsValidTarget(name))
    {
        KV_ERR("Target \"%s\" refused: a target is 1 to %d printable characters without \"/\"", name.constData(),
               SelectTarget::cHostNameLength);
        return;
    }
    Apply(name);
}

// ------------------------------------------------------------------ Tarvex

cSelectTargetTarvexForm::cSelectTargetTarvexForm(cTouchScreenServices& services, bool withBackground, cFormBase* owner)
    : cSelectTargetFormBase(services, owner, UnitFind::cDedodUri)
{
    cSquishableWidget::setObjectName(QStringLiteral("SelectTargetTarvexForm"));
    resize(770, 500);
    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(
        withBackground ? QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER") : QStringLiteral("TRANSPARENT"), true);
    mPanel->setGeometry(7, 7, 756, 488);
    Build(mPanel,
          {QRect(310, 10, 150, 30), QRect(300, 50, 170, 30), QRect(285, 110, 200, 230), QRect(275, 370, 100, 30),
           QRect(395, 370, 100, 30)},
          tr("Tarvex Connection"), tr("Set target Tarvex"),
          tr("This will restart the desk!\nIf using an IP address please ensure that\nit matches the IP address of "
             "your Tarvex.\nContinue?"));
    mUnitList->cSquishableWidget::setObjectName(QStringLiteral("DedoduriList"));
    const QString stored = StoredTarget();
    mTargetHostText = stored;
    mTargetAddress = QHostAddress(stored);
    PopulateUnitsList();

    connect(mIPKeyboard, &cIPKeyboardForm::KeyboardResult, this, &cSelectTargetFormBase::KeyboardResult);
    connect(mAddressButton, &cSwitchWidget::Released, this, &cSelectTargetFormBase::ShowIPAddressKeyboard);
    connect(mUnitList, &cListboxWidget::ItemClicked, this, &cSelectTargetFormBase::UnitListItemClicked);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cSelectTargetFormBase::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cSelectTargetFormBase::CancelPressed);
    connect(this, &cSelectTargetFormBase::CallSetHostName, this, &cSelectTargetFormBase::SetHostName,
            Qt::QueuedConnection);
    const iUISystemStatus* status = mServices.GetSystemStatus();
    if (auto* network =
            status ? qobject_cast<cUINetworkSettingsManager*>(status->GetTarvexNetworkSettingsManager()) : nullptr)
        connect(network, &cUINetworkSettingsManager::IPAddressChanged, this,
                &cSelectTargetTarvexForm::TarvexIPSettingsChanged);
    CancelPressed();
    CheckForDirtyState();
}

QString cSelectTargetTarvexForm::StoredTarget() const
{
    const cSurfaceDiscoveryObject* surface = SelectTarget::SurfaceDiscoveryObject(mServices.GetStyles());
    return QString::fromLatin1(surface ? surface->GetTargetDedodUriHostName() : "");
}

bool cSelectTargetTarvexForm::Matches(const sUnit& unit) const
{
    return (!mTargetAddress.isNull() && mTargetAddress == unit.mAddress) ||
           (!mTargetHostText.isNull() && mTargetHostText == unit.mUnitName);
}

void cSelectTargetTarvexForm::UnitPicked(const sUnit& unit)
{
    cSelectTargetFormBase::UnitPicked(unit);
    mTargetHostText = unit.mUnitName;
}

void cSelectTargetTarvexForm::AddressTyped(const QHostAddress& address)
{
    cSelectTargetFormBase::AddressTyped(address);
    mTargetHostText = QString();
}

void cSelectTargetTarvexForm::Stored()
{
    mTargetHostText = GetShownTarget();
}

QHostAddress cSelectTargetTarvexForm::AddressForKeyboard() const
{
    if (!mTargetAddress.isNull())
        return mTargetAddress;
    for (const sUnit& unit : mFoundUnits)
        if (unit.mUnitName == mTargetHostText)
            return unit.mAddress;
    return QHostAddress();
}

void cSelectTargetTarvexForm::TarvexIPSettingsChanged(QString text)
{
    SetShownTarget(text);
    CheckForDirtyState();
}

void cSelectTargetTarvexForm::Apply(const QByteArray& name)
{
    KV_DIAG("Setting target Tarvex: %s", name.constData());
    cSurfaceDiscoveryObject* surface = SelectTarget::SurfaceDiscoveryObject(mServices.GetStyles());
    if (!surface)
    {
        KV_ERR("No surface to set the target Tarvex of");
        return;
    }
    surface->SetTargetDedodUriHostName(name.constData(), true);
    mAddressButton->setEnabled(false);
    mApplyButton->setEnabled(false);
    mCancelButton->setEnabled(false);
}

// ------------------------------------------------------------------ surface

cSelectTargetSurfaceForm::cSelectTargetSurfaceForm(cTouchScreenServices& services, cFormBase* owner)
    : cSelectTargetFormBase(services, owner, UnitFind::cSurface)
{
    cSquishableWidget::setObjectName(QStringLiteral("SelectTargetSurfaceForm"));
    resize(350, 390);
    Build(this,
          {QRect(0, 0, 200, 30), QRect(0, 30, 200, 30), QRect(0, 90, 200, 300), QRect(250, 30, 100, 30),
           QRect(250, 90, 100, 30)},
          tr("Surface Connection"), tr("Set target Surface"), tr("This will restart the application. Continue?"));
    const double s = cScreenScaling::GetScalingFactor();
    mSetTargetPopup->SetScreenDimensions(int(1024 * s), int(768 * s));
    mTargetAddress = QHostAddress(StoredTarget());
    PopulateUnitsList();

    connect(mIPKeyboard, &cIPKeyboardForm::KeyboardResult, this, &cSelectTargetFormBase::KeyboardResult);
    connect(mAddressButton, &cSwitchWidget::Released, this, &cSelectTargetFormBase::ShowIPAddressKeyboard);
    connect(mUnitList, &cListboxWidget::ItemClicked, this, &cSelectTargetFormBase::UnitListItemClicked);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cSelectTargetFormBase::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cSelectTargetFormBase::CancelPressed);
    connect(this, &cSelectTargetFormBase::CallSetHostName, this, &cSelectTargetFormBase::SetHostName,
            Qt::QueuedConnection);
    CancelPressed();
}

QString cSelectTargetSurfaceForm::StoredTarget() const
{
    const iTouchScreenShell* shell = mServices.GetShell();
    return QString::fromLatin1(shell ? shell->GetTargetSurfaceHostName() : QByteArray());
}

bool cSelectTargetSurfaceForm::Matches(const sUnit& unit) const
{
    return unit.mAddress == mTargetAddress;
}

void cSelectTargetSurfaceForm::Apply(const QByteArray& name)
{
    KV_DIAG("Setting target Surface: %s", name.constData());
    iTouchScreenShell* shell = mServices.GetShell();
    if (!shell)
    {
        KV_ERR("No touch-screen shell to set the target Surface");
        return;
    }
    shell->SetTargetSurfaceHostName(name);
}

// ------------------------------------------------------------------ parents

cSelectTargetTarvexFormParent::cSelectTargetTarvexFormParent(cTouchScreenServices& services, bool withBackground,
                                                             QWidget* parent)
    : cFormBase(parent)
{
    cUIServices::Attach(this, &services);
    cSquishableWidget::setObjectName(QStringLiteral("SelectTargetTarvexFormParent"));
    mSelectForm = new cSelectTargetTarvexForm(services, withBackground, this);
    const double s = cScreenScaling::GetScalingFactor();
    setFixedSize(qRound(790 * s), qRound(520 * s));
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    if (!withBackground)
        mSelectForm->move(0, 100);
    mSelectForm->show();
    new cPermissionBlockingWidget(this, eUserPermissionConfiguration);
}

cSelectTargetTarvexFormParent::~cSelectTargetTarvexFormParent()
{
    // The question lies on this form's layers: it goes while they exist.
    mSelectForm->DismissQuestion();
}

void cSelectTargetTarvexFormParent::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (mSelectForm)
        mSelectForm->PopupAnswered(popup, result);
}

cSelectTargetSurfaceFormParent::cSelectTargetSurfaceFormParent(cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
{
    cUIServices::Attach(this, &services);
    cSquishableWidget::setObjectName(QStringLiteral("SelectTargetSurfaceFormParent"));
    setFixedSize(350, 490);
    mSelectForm = new cSelectTargetSurfaceForm(services, this);
    mSelectForm->move(0, 100);
    mSelectForm->show();
}

cSelectTargetSurfaceFormParent::~cSelectTargetSurfaceFormParent()
{
    mSelectForm->DismissQuestion();
}

void cSelectTargetSurfaceFormParent::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (mSelectForm)
        mSelectForm->PopupAnswered(popup, result);
}
