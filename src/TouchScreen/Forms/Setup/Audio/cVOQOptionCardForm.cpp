#include "TouchScreen/Forms/Setup/Audio/cVOQOptionCardForm.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "TouchScreen/Forms/Setup/Audio/AudioSetupParts.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIOptionCardManager.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

cVOQModeListItem::cVOQModeListItem(eVOQMode mode)
    : cAbstractListItem(nullptr)
{
    const sVOQModeInfo& info = cVOQOptionCard::GetModeInfo(mode);
    mMode = info.mMode;
    mEnableRedundant = info.mEnableRedundant;
    mInputRoutingMode = info.mInputRoutingMode;
    mName = info.mName;
    mDescription = info.mDescription;
}

QString cVOQModeListItem::GetDescription()
{
    return QCoreApplication::translate("VOQ Mode Names", mName);
}

QString cVOQModeListItem::GetModeDescription() const
{
    return QCoreApplication::translate("VOQ Mode Descriptions", mDescription);
}

cVOQOptionCardForm::cVOQOptionCardForm(int portIndex, cFormBase* parentForm, const cTouchScreenServices* services,
                                       QWidget* parent)
    : QWidget(parent)
    , mParentForm(parentForm)
    , mPortIndex(portIndex)
{
    using namespace AudioSetupParts;
    setObjectName(QStringLiteral("cVOQOptionCardForm"));
    resize(Sized(635, 411));
    mModeLabeledComponent = new cLabeledComponent(this);
    mModeLabeledComponent->setObjectName(QStringLiteral("mModeLabeledComponent"));
    mModeLabeledComponent->setGeometry(Place(5, 5, 400, 61));
    mModeListSelection = new cListSelectionWidget(mModeLabeledComponent);
    mModeListSelection->setObjectName(QStringLiteral("mModeListSelection"));
    mModeListSelection->setFixedSize(Sized(400, 35));
    mDescriptionLabel = new QPlainTextEdit(this);
    mDescriptionLabel->setObjectName(QStringLiteral("mDescriptionLabel"));
    mDescriptionLabel->setGeometry(Place(5, 70, 400, 171));
    mDescriptionLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mDescriptionLabel->setReadOnly(true);

    cUIOptionCardManager* cards = OptionCards(services);
    cVOQOptionCard* card = cards ? cards->GetVOQOptionCard(UBYTE(portIndex)) : nullptr;
    InitList(mModeListSelection, mParentForm);
    for (eVOQMode mode : {eVOQMode(0), eVOQMode(1), eVOQMode(2)})
    {
        auto* item = new cVOQModeListItem(mode);
        item->setParent(this);
        mModeListSelection->AddItem(item, false);
    }
    mModeListSelection->SetListItemWidth(int(380 * cScreenScaling::GetScalingFactor()));
    connect(mModeListSelection, &cListSelectionWidget::CurrentIndexChanged, this,
            &cVOQOptionCardForm::ModeSelectionChanged);
    mModeListSelection->SetCurrentIndex(card ? int(card->GetMode()) : 0);
    ModeSelectionChanged();

    {
        const std::string name = LocalName(cDriverNameFormat, portIndex + 1);
        const std::string cardName = LocalName(cVOQOptionCard::cNameFormat, portIndex + 1);
        cSyscallPollLocker lock;
        mModeDriver =
            new cListboxControlDriverWrapper(mModeListSelection->GetUserControl(), name.c_str(), Controllers(services),
                                             cListboxControlDriverWrapper::INDEX_DRIVER);
        if (!cardName.empty())
            mModeDriver->Link(ParameterLink::AtMethod(cardName.c_str(), cVOQOptionCard::M_VOQ_OPTION_CARD_MODE), 0);
    }
    mModeLabeledComponent->Init(tr("Mode"), Font(cLabelStyle), mModeListSelection, 2, LABEL_ABOVE);

    const double scale = cScreenScaling::GetScalingFactor();
    const QColor border(185, 223, 249);
    const QColor back = border.darker(300);
    const QString rgb = QStringLiteral("rgb(%1,%2,%3);");
    mDescriptionLabel->setStyleSheet(
        QStringLiteral("QPlainTextEdit {") + QStringLiteral("border: %1px solid;").arg(scale, 0, 'g', 6) +
        QStringLiteral("border-color: ") + rgb.arg(border.red()).arg(border.green()).arg(border.blue()) +
        QStringLiteral("border-radius: %1px;").arg(6 * scale, 0, 'g', 6) +
        QStringLiteral("padding-top: 0px;padding-left: 0px;padding-right: 0px;") +
        QStringLiteral("background-color: ") + rgb.arg(back.red()).arg(back.green()).arg(back.blue()) +
        QStringLiteral("selection-background-color: ") + rgb.arg(back.red()).arg(back.green()).arg(back.blue()) +
        QStringLiteral("color: white;") + QStringLiteral("selection-color: white;") + QStringLiteral("}"));
    SetFont();
}

cVOQOptionCardForm::~cVOQOptionCardForm()
{
    cSyscallPollLocker lock;
    delete mModeDriver;
    mModeDriver = nullptr;
}

void cVOQOptionCardForm::ModeSelectionChanged()
{
    auto* item = dynamic_cast<cVOQModeListItem*>(mModeListSelection->CurrentItem());
    if (!item)
        return;
    mDescriptionLabel->setPlainText(item->GetModeDescription());
}

void cVOQOptionCardForm::SetFont()
{
    mDescriptionLabel->setFont(cTouchScreenServices::StylesFor(this).Fonts()->mScaledFont10.mFont);
}
