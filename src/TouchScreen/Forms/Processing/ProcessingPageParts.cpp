/*
 * Makes the pieces that the processing pages share, so that names, fonts and highlights come out
 * alike. Object names are joined from the surface prefix of the page's services, while fonts come
 * from the process-wide styles whichever page asks. The highlight makers build and hide a widget,
 * then register it with the manager found for the widget it lies over.
 */
#include "TouchScreen/Forms/Processing/ProcessingPageParts.h"

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>

namespace ProcessingPageParts
{
namespace
{
// Both rounded corners of the highlights' edge.
constexpr int cCurvedCorners = 3;
// The copy/paste/reset highlight's colour.
const QColor cCPRColour(0, 174, 239, 240);
constexpr int cListTextFont = 1;

std::string SurfacePrefix(const QObject* page)
{
    // A page without services gets an empty prefix, the same as a surface that has none.
    const auto* services = cTouchScreenServices::Of(page);
    return services != nullptr ? services->GetSurfacePrefix().toStdString() : std::string();
}
} // namespace

int Scaled(int units)
{
    return cZEMScreenScaling::ScaleRounded(units);
}

const sFontStyle& Font(int entry)
{
    return cTouchScreenServices::ProcessStyles().TouchScreenFonts()->Style(entry);
}

std::string SelectorLiteName(const QObject* page)
{
    return SurfaceObjectName(page, ChannelSelectorProtocol::cLiteName);
}

std::string SurfaceObjectName(const QObject* page, const char* name)
{
    return UnitObjectName::Join(SurfacePrefix(page), name);
}

cCPRHighlightWidget* MakeCPRHighlight(QWidget* over, eCopyPasteResetTarget target, const char* name,
                                      const QRect& geometry)
{
    auto* highlight = new cCPRHighlightWidget(over, target, QString(), QString(), cCPRColour);
    highlight->setObjectName(QString::fromLatin1(name));
    highlight->setGeometry(geometry);
    highlight->SetRoundedCornerFlags(cCurvedCorners);
    // Shown by the manager while a copy, paste or reset waits for its target.
    highlight->hide();
    // Registered last, once geometry, corners and the hidden state are set. Without a manager the
    // highlight is still returned but stays hidden, as an explicit hide() also holds when the
    // parent is shown.
    if (iUICopyPasteResetManager* manager = cUIServices::CopyPasteResetManagerFor(over))
        manager->ConnectCPRHighlightWidget(highlight);
    return highlight;
}

cListenHighlightWidget* MakeListenHighlight(QWidget* over, eMonitorSourcePoint point, const QRect& geometry)
{
    auto* highlight =
        new cListenHighlightWidget(over, point, QCoreApplication::translate("cUICommonTr", "Listen", "Highlight"));
    highlight->setGeometry(geometry);
    highlight->SetRoundedCornerFlags(cCurvedCorners);
    // Shown by the manager while the listen key is held.
    highlight->hide();
    if (iUIListenManager* manager = cUIServices::ListenManagerFor(over))
        manager->ConnectListenHighlightWidget(highlight);
    return highlight;
}

cListSelectionWidget* MakeListSelection(cFormBase* page)
{
    // Made and initialised together, so the caller gets a list whose drop-down already has a place
    // to open.
    auto* list = new cListSelectionWidget(page);
    InitListSelection(list, page);
    return list;
}

void InitListSelection(cListSelectionWidget* list, cFormBase* page)
{
    // The four fonts after the text font go by state: selected, normal, touched, inactive. They
    // share one type, so a swapped pair would compile unnoticed.
    list->Init(page, page, Font(cListTextFont), Font(cTouchScreenFontManager::STYLE_LIST_SELECTED),
               Font(cTouchScreenFontManager::STYLE_LIST_NORMAL), Font(cTouchScreenFontManager::STYLE_LIST_TOUCHED),
               Font(cTouchScreenFontManager::STYLE_LIST_INACTIVE));
}
} // namespace ProcessingPageParts
