/*
 * Implements naming and the end-of-life signal alike for the widget and the plain-object form of a
 * switch sink.
 */
#include "QtGUIComponents/Widgets/Buttons/cSwitchControl.h"

#include <QString>

namespace SwitchControlDetail
{
QString NameOf(const char* name)
{
    // A null name becomes a null QString; other names are read as Latin-1.
    return name != nullptr ? QString::fromLatin1(name) : QString();
}
} // namespace SwitchControlDetail

cSwitchControlWidget::cSwitchControlWidget(QWidget* parent)
    : cSingleTouchWidget(parent)
{
}

cSwitchControlWidget::~cSwitchControlWidget()
{
    emit AboutToBeDeleted();
}

void cSwitchControlWidget::SetName(const char* name)
{
    setObjectName(SwitchControlDetail::NameOf(name));
}

// Lets a derived destructor announce the end while its own members still exist, before the base
// destructor emits.
void cSwitchControlWidget::SignalDeletion()
{
    emit AboutToBeDeleted();
}

cSwitchControlObject::cSwitchControlObject(QObject* parent)
    : QObject(parent)
{
}

cSwitchControlObject::~cSwitchControlObject()
{
    emit AboutToBeDeleted();
}

void cSwitchControlObject::SetName(const char* name)
{
    QObject::setObjectName(SwitchControlDetail::NameOf(name));
}

void cSwitchControlObject::SignalDeletion()
{
    emit AboutToBeDeleted();
}
