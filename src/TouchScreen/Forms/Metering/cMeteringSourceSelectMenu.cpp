/*
 * Shows the metering source points of inputs and mixes in two lists and lets the user change the
 * one that matches the menu's channel type. Both lists follow the global metering sources object:
 * its codes arrive in EntrypointMessage, are turned into rows and select them through queued
 * calls. A choice in the enabled list takes the opposite way, from row to code, and is sent to the
 * subscribers. The two point tables define both directions, so the order of the rows on screen and
 * the codes on the net are independent. The lists must be filled before the links are made.
 */
#include "TouchScreen/Forms/Metering/cMeteringSourceSelectMenu.h"

#include "TouchScreen/Core/cTouchScreenServices.h"
#include "DedodUri/Protocol/MeteringSourcesProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "TouchScreen/Forms/Metering/MeteringFormParts.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/cGUIMeteringUtility.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

using namespace MeteringFormParts;

// clang-format off
const sMeteringSourcePoint gInputMeteringSourcePoints[4] = {
    {eMeterInputPostPreamp,     QT_TRANSLATE_NOOP("Metering Source Points", "Post Preamp")},
    {eMeterInputPostGatePEQ,    QT_TRANSLATE_NOOP("Metering Source Points", "Post Gate/PEQ")},
    {eMeterInputPostCompressor, QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor")},
    {eMeterInputPostDelay,      QT_TRANSLATE_NOOP("Metering Source Points", "Post Delay")},
};
// The insert return comes second, before the PEQ.
const sMeteringSourcePoint gMixMeteringSourcePoints[6] = {
    {eMeterMixPostPreamp,       QT_TRANSLATE_NOOP("Metering Source Points", "Post Preamp")},
    {eMeterMixPostInsertReturn, QT_TRANSLATE_NOOP("Metering Source Points", "Post Insert Return")},
    {eMeterMixPostPEQ,          QT_TRANSLATE_NOOP("Metering Source Points", "Post PEQ")},
    {eMeterMixPostGEQ,          QT_TRANSLATE_NOOP("Metering Source Points", "Post GEQ")},
    {eMeterMixPostCompressor,   QT_TRANSLATE_NOOP("Metering Source Points", "Post Compressor")},
    {eMeterMixPostFader,        QT_TRANSLATE_NOOP("Metering Source Points", "Post Fader")},
};
// clang-format on

namespace SourceSelectDetail
{
constexpr char cContext[] = "cMeteringSourceSelectMenu";
constexpr char cDriverNameFormat[] = "%1 Metering Source Point List";

QString KindWord(cMeteringSourceSelectMenu::eChannelType type)
{
    return type == cMeteringSourceSelectMenu::eInput ? QStringLiteral("Input") : QStringLiteral("Mix");
}

QByteArray ObjectName(cMeteringSourceSelectMenu::eChannelType type)
{
    return (KindWord(type) + QStringLiteral(" Metering Source Point Menu")).toLocal8Bit();
}

// Turns a code into its list row, or -1 for a code the table lacks, which the callers take as no
// change. In the mix table eMeterMixPostInsertReturn is row 1, whatever its numeric value.
int RowOf(const sMeteringSourcePoint* points, int rows, eMeterType type)
{
    for (int row = 0; row < rows; ++row)
        if (points[row].mType == type)
            return row;
    return -1;
}
} // namespace SourceSelectDetail

using namespace SourceSelectDetail;

cMeteringSourceSelectMenu::cMeteringSourceSelectMenu(const cTouchScreenServices& services, eChannelType type,
                                                     QWidget* parent)
    : cFormBase(parent)
    , cNetObject(ObjectName(type).constData(), MeteringSourcesProtocol::Global::cNumberOfParameters, false, false)
    , mServices(services)
    , mChannelType(type)
    , mGlobalName(EngineObjectName(services.GetStyles(), MeteringSourcesProtocol::cGlobalName))
{
    setObjectName(QStringLiteral("cMeteringSourceSelectMenu"));
    setWindowTitle(QString());
    // The parent's size is taken as it is, while the holders below are placed in unscaled units
    // and scaled afterwards. Without a parent the form keeps its default size.
    if (parent != nullptr)
        setFixedSize(parent->size());
    mInputSourcesCombo = new cLabeledComponent(this);
    mInputSourcesCombo->setObjectName(QStringLiteral("mInputSourcesCombo"));
    mInputSourcesCombo->setGeometry(20, 46, 220, 55);
    mMixSourcesCombo = new cLabeledComponent(this);
    mMixSourcesCombo->setObjectName(QStringLiteral("mMixSourcesCombo"));
    mMixSourcesCombo->setGeometry(20, 123, 220, 55);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);

    // The lists are made after scaling, so MakeList sees and keeps the holders' scaled rectangles.
    mInputList =
        MakeList(mInputSourcesCombo, QT_TRANSLATE_NOOP("cMeteringSourceSelectMenu", "Input Metering Source Point"),
                 gInputMeteringSourcePoints, cInputRows, type == eInput);
    mMixList = MakeList(mMixSourcesCombo, QT_TRANSLATE_NOOP("cMeteringSourceSelectMenu", "Mix Metering Source Point"),
                        gMixMeteringSourcePoints, cMixRows, type == eMix);
    // The connection comes after MakeList has selected row 0, so that this first selection is not
    // sent as a user's choice. Only the list of the menu's own type is connected; the other one
    // just displays.
    if (type == eInput)
        connect(mInputList, &cListSelectionWidget::CurrentIndexChanged, this,
                &cMeteringSourceSelectMenu::InputSourcePointComboChanged);
    else
        connect(mMixList, &cListSelectionWidget::CurrentIndexChanged, this,
                &cMeteringSourceSelectMenu::MixSourcePointComboChanged);
    {
        const QByteArray name = QString::fromLatin1(cDriverNameFormat).arg(KindWord(type)).toLocal8Bit();
        cSyscallPollLocker lock;
        // A reference to the member pointer, so the new driver is stored in the field of the
        // menu's own type and the other field is left alone.
        cListboxControlDriverWrapper*& driver = type == eInput ? mInputListDriver : mMixListDriver;
        cListSelectionWidget* list = type == eInput ? mInputList : mMixList;
        driver = new cListboxControlDriverWrapper(list->GetUserControl(), name.constData(), Controllers(mServices),
                                                  cListboxControlDriverWrapper::INDEX_DRIVER);
    }
    // This has to come before Link: the first real input code then differs from eMeterNone and
    // selects its row.
    mLastInputPoint = eMeterNone;
    Link(0);
}

cMeteringSourceSelectMenu::~cMeteringSourceSelectMenu()
{
    // Unregistering here, before the members go, stops messages from being meant for an object
    // that is partly destroyed.
    cSyscallPollLocker lock;
    Unregister();
}

// Fills a list in table order, which makes a list index a table row everywhere else. The table
// names are only marked for translation, so they are looked up here, and this context must match
// the one they were marked with.
cListSelectionWidget* cMeteringSourceSelectMenu::MakeList(cLabeledComponent* holder, const char* label,
                                                          const sMeteringSourcePoint* points, int rows, bool ownList)
{
    const QRect place = holder->geometry();
    cListSelectionWidget* list = MakeListSelection(this, this);
    for (int row = 0; row < rows; ++row)
        list->AddItem(QCoreApplication::translate(cGUIMeteringUtility::cTranslationContext, points[row].mName), false);
    // The list of the other channel type cannot be operated, but its selection can still be set
    // from code, so it keeps following the global setting.
    if (!ownList)
        list->setEnabled(false);
    list->SetCurrentIndex(0);
    holder->Init(QCoreApplication::translate(cContext, label), Font(cLabelFont), list, 2, LABEL_ABOVE);
    holder->setGeometry(place);
    return list;
}

void cMeteringSourceSelectMenu::Link(UBYTE remove)
{
    // A refused prefix gives no name: nothing to link.
    if (mGlobalName.empty())
        return;
    using namespace MeteringSourcesProtocol::Global;
    cSyscallPollLocker lock;
    // Both ends use the same method number, since this object was created with the parameter count
    // of the global protocol. Both sources are linked whatever the channel type, because the
    // disabled list has to follow too.
    ParameterLink::Make({{ParameterLink::AtMethod(mGlobalName, P_INPUT_SOURCE),
                          ParameterLink::AtMethod(GetName(), P_INPUT_SOURCE), true, ParameterLink::cSync}},
                        remove);
    ParameterLink::Make({{ParameterLink::AtMethod(mGlobalName, P_MIX_SOURCE),
                          ParameterLink::AtMethod(GetName(), P_MIX_SOURCE), true, ParameterLink::cSync}},
                        remove);
}

void cMeteringSourceSelectMenu::EntrypointMessage(cKVNetMessage& message)
{
    using namespace MeteringSourcesProtocol::Global;
    // The code is a single byte, so one byte of data is enough. Other methods and empty messages
    // go to the base class.
    if ((message.mMethod == P_INPUT_SOURCE || message.mMethod == P_MIX_SOURCE) && message.Covers(0, 1))
    {
        const auto type = eMeterType(message.GetDataBufferUBYTE(0));
        if (message.mMethod == P_MIX_SOURCE)
            NewMixSourcePoint(type);
        else
            NewInputSourcePoint(type);
        // The message is also passed on after the lists have been dealt with, even when its code
        // was a repeat or is not in the table.
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cMeteringSourceSelectMenu::NewInputSourcePoint(eMeterType type)
{
    // The exchange stores the new code and returns the old one in a single step, so a repeated
    // code is dropped here. A code without a row is remembered as well, but leaves the selection
    // unchanged.
    if (mLastInputPoint.exchange(type) == type)
        return;
    const int row = RowOf(gInputMeteringSourcePoints, cInputRows, type);
    // The queued call runs the selection in the list's own thread, whichever thread delivered the
    // message. The method is found by name at run time, so renaming it or changing its int
    // argument would still compile but select nothing.
    if (row >= 0)
        QMetaObject::invokeMethod(mInputList, "SetCurrentIndex", Qt::QueuedConnection, Q_ARG(int, row));
}

void cMeteringSourceSelectMenu::NewMixSourcePoint(eMeterType type)
{
    // No memory here: a repeated mix code selects its row again.
    const int row = RowOf(gMixMeteringSourcePoints, cMixRows, type);
    if (row >= 0)
        QMetaObject::invokeMethod(mMixList, "SetCurrentIndex", Qt::QueuedConnection, Q_ARG(int, row));
}

void cMeteringSourceSelectMenu::InputSourcePointComboChanged(int ComboIndex)
{
    SendSourcePoint(MeteringSourcesProtocol::Global::P_INPUT_SOURCE, gInputMeteringSourcePoints, cInputRows,
                    ComboIndex);
}

void cMeteringSourceSelectMenu::MixSourcePointComboChanged(int ComboIndex)
{
    SendSourcePoint(MeteringSourcesProtocol::Global::P_MIX_SOURCE, gMixMeteringSourcePoints, cMixRows, ComboIndex);
}

// Turns a row back into its code: row 3 of the mix table sends eMeterMixPostGEQ. An index of -1,
// for no selection, or one past the table sends nothing and is never used to read the table.
void cMeteringSourceSelectMenu::SendSourcePoint(UWORD method, const sMeteringSourcePoint* points, int rows, int index)
{
    if (index < 0 || index >= rows)
        return;
    cSyscallPollLocker lock;
    InformSubscribersUBYTE(method, UBYTE(points[index].mType));
}
