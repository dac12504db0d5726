/*
 * Keeps a DCA-type key whose number follows a single number box limited to the mute groups. The
 * number driver links the box and the key: its report runs ChannelNumberChanged, which stores the
 * number and emits the signals. Reset and the key setter work through the same driver, so the box
 * and the key stay together.
 */
#include "TouchScreen/Forms/Pickers/cMuteGroupSelectForm.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>

namespace MuteGroupSelectFormDetail
{
constexpr int cLabelFont = 14;
constexpr int cValueFont = 1;
constexpr UBYTE cFirstMuteGroup = 24;
} // namespace MuteGroupSelectFormDetail

cMuteGroupSelectForm::cMuteGroupSelectForm(const cTouchScreenServices& services, const QString& name, QWidget* parent)
    : QWidget(parent)
    , mSelectedChannelStripKey(eChannelStripDCA, MuteGroupSelectFormDetail::cFirstMuteGroup)
{
    using namespace MuteGroupSelectFormDetail;
    setObjectName(QStringLiteral("cMuteGroupSelectForm"));
    setWindowTitle(QCoreApplication::translate("cMuteGroupSelectForm", "Form"));
    resize(121, 85);
    const cTouchScreenFontManager* fonts = services.GetStyles().TouchScreenFonts();
    mNumberComponent = new cLabeledComponent(this);
    mNumberComponent->setObjectName(QStringLiteral("mChannelNumberCompenent"));
    mNumberComponent->setGeometry(0, 0, 121, 85);
    mNumberEdit = new cValueWidget(mNumberComponent);
    mNumberEdit->setObjectName(QStringLiteral("mChannelNumberEdit"));
    mNumberEdit->Init(fonts->Style(cValueFont), cValueWidgetBase::eDisplayStyle(0));
    mNumberEdit->setFixedSize(80, 40);
    mNumberComponent->Init(QCoreApplication::translate("cUICommonTr", "Mute Group:"), fonts->Style(cLabelFont),
                           mNumberEdit, 2, LABEL_ABOVE);
    {
        // The poll lock covers the making of the driver and is released before the signal is
        // connected.
        cSyscallPollLocker lock;
        mNumberDriver =
            new cUserControlDataRepresenter(mNumberEdit, (name + QStringLiteral(" Channel Number Driver")).toUtf8(),
                                            cProjectUIUtility::GetMuteGroupChannelRepresentedData(),
                                            services.GetControllers(), cUserControl::ABSOLUTE, false, nullptr);
    }
    connect(mNumberDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cMuteGroupSelectForm::ChannelNumberChanged);
}

cMuteGroupSelectForm::~cMuteGroupSelectForm() = default;

void cMuteGroupSelectForm::ChannelNumberChanged()
{
    // Just the number changes; the type stays DCA as set at construction. The numbers 24 to 31 fit
    // the narrower type.
    mSelectedChannelStripKey.mNumber = UBYTE(mNumberDriver->GetSelectedData());
    emit SelectedChannelStripKeyChanged(mSelectedChannelStripKey);
    emit FormControlsChanged();
}

void cMuteGroupSelectForm::Reset()
{
    // The key is not written here; it follows when the driver reports the new number.
    mNumberDriver->SetSelectedData(MuteGroupSelectFormDetail::cFirstMuteGroup);
}

// Both checks come before any change, so a refused key leaves the box and the pick as they were.
void cMuteGroupSelectForm::SetSetSelectedChannelStripKey(sChannelStripKey key)
{
    if (key.mType != eChannelStripDCA)
    {
        KV_ERR("Channel type %d not available in current selection", int(key.mType));
        return;
    }
    // An ordinary DCA key has the right type but not the right number: 5 is refused here, 24 is
    // accepted.
    if (!mNumberDriver->IsDataRepresentedWithinBounds(key.mNumber))
    {
        KV_ERR("Channel type number %d not available in current data selection", int(key.mNumber));
        return;
    }
    mNumberDriver->SetSelectedData(key.mNumber);
    // Written directly as well, so the key is right on return whether or not the driver has
    // reported by then.
    mSelectedChannelStripKey = sChannelStripKey(eChannelStripDCA, key.mNumber);
}
