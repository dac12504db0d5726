/*
 * Keeps three small widgets stacked in a column and shows or hides them from the state of one
 * followed socket. SetSocket clears the column, drops the old socket's connections, connects the
 * new one and shows its present state. From then on the socket's signals drive the private slots,
 * with the type texts and the cross decided separately, so a cross can stand beside "AES" or
 * "USB".
 */
#include "TouchScreen/Forms/SocketStatus/cSocketStatusWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QVBoxLayout>

namespace SocketStatusWidget
{
// Arial 9 pt in white.
constexpr int cTypeTextStyle = 32;
constexpr int cIconSide = 30;
constexpr int cTextWidth = 30;
constexpr int cTextHeight = 20;
} // namespace SocketStatusWidget

cSocketStatusWidget::cSocketStatusWidget(QWidget* Parent)
    : QWidget(Parent)
{
    // HideWidgets dereferences the three children, so CreateUI has to run first.
    CreateUI();
    HideWidgets();
}

void cSocketStatusWidget::CreateUI()
{
    using namespace SocketStatusWidget;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    mUnavailableIcon = new cImageWidget(this);
    mUnavailableIcon->setObjectName(QStringLiteral("mUnavailableIcon"));
    mUnavailableIcon->setFixedSize(cIconSide, cIconSide);
    mUnavailableIcon->SetIcon(QStringLiteral("CROSS"), cImageWidget::SCALE_MODE_FIT_WIDGET_TO_IMAGE);

    const sFontStyle& style = cTouchScreenServices::StylesFor(this).TouchScreenFonts()->Style(cTypeTextStyle);
    mAESText = new cTextDisplay(QStringLiteral("AES"), style, this);
    mAESText->setObjectName(QStringLiteral("mAESText"));
    mUSBText = new cTextDisplay(QStringLiteral("USB"), style, this);
    mUSBText->setObjectName(QStringLiteral("mUSBText"));
    for (cTextDisplay* text : {mAESText, mUSBText})
    {
        text->setFixedSize(cTextWidth, cTextHeight);
        text->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    }

    // A box layout gives no room to hidden widgets, so the column closes up around those still
    // shown.
    layout->addWidget(mUnavailableIcon);
    layout->addWidget(mAESText);
    layout->addWidget(mUSBText);
}

// The socket and its connections stay, so a later signal from it can show a widget again.
void cSocketStatusWidget::HideWidgets()
{
    mAESText->hide();
    mUSBText->hide();
    mUnavailableIcon->hide();
}

void cSocketStatusWidget::SetSocket(cSocket* Socket)
{
    // A null or missing socket sets no text below, so without this the previous socket's text
    // would stay.
    HideWidgets();
    if (mSocket)
        disconnect(mSocket, nullptr, this, nullptr);
    mSocket = Socket;
    if (!mSocket)
        return;
    connect(mSocket, &cSocket::SocketTypeChanged, this, &cSocketStatusWidget::SocketTypeChanged);
    if (mSocket->Exists())
        ShowTypeTexts();
    connect(mSocket, &cSocket::ExistsChanged, this, &cSocketStatusWidget::UpdateAvailability);
    connect(mSocket, &cSocket::virtualRecordSendActiveChanged, this, &cSocketStatusWidget::UpdateAvailability);
    // The signals report changes only, so the present state has to be read once here.
    UpdateAvailability();
}

// The caller makes sure that mSocket is not null. A type other than AES and USB hides both texts.
void cSocketStatusWidget::ShowTypeTexts()
{
    mAESText->setVisible(mSocket->GetSocketType() == cSocket::SOCKET_AES);
    mUSBText->setVisible(mSocket->GetSocketType() == cSocket::SOCKET_USB);
}

void cSocketStatusWidget::SocketTypeChanged()
{
    if (mSocket && mSocket->Exists())
        ShowTypeTexts();
}

void cSocketStatusWidget::UpdateAvailability()
{
    if (!mSocket)
        return;
    // An existing socket shows the cross only while its virtual record send is active; a missing
    // one shows it regardless.
    mUnavailableIcon->setVisible(!mSocket->Exists() || mSocket->virtualRecordSendActive());
}
