/*
 * Builds one colour-and-text object per control as a QObject child of the back end, so clearing
 * the list at destruction drops pointers only and Qt's parent deletes the objects.
 */
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cIPCtlrStripBackend.h"

cColourAndTextObject::cColourAndTextObject(QObject* parent)
    : QObject(parent)
{
}

void cColourAndTextObject::SetColour(QColor colour)
{
    mColour = colour;
    emit ColourChanged();
}

cIPCtlrStripBackend::cIPCtlrStripBackend(UBYTE count)
    : QObject(nullptr)
{
    colourAndTextObjects.reserve(count);
    for (int i = 0; i < int(count); ++i)
        colourAndTextObjects.append(new cColourAndTextObject(this));
}

cIPCtlrStripBackend::~cIPCtlrStripBackend()
{
    colourAndTextObjects.clear();
}
