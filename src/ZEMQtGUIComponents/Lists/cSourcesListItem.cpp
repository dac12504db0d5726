/*
 * Turns a source selection into translated row text through a table indexed by the selection's
 * value. The constructor looks the text up once and hands it to the text row.
 */
#include "ZEMQtGUIComponents/Lists/cSourcesListItem.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMQtGUIComponents/Styles/UITranslationContexts.h"

#include <QCoreApplication>

namespace SourcesListItemTexts
{
const char* const cSourcesListItemSource = "ZEMQtGUIComponents/SourcesListItem";
// Must equal the comment given in each table entry: Qt looks a translation up by context, text and
// comment together, and falls back to the untranslated text when they don't match.
constexpr const char* cDisambiguation = "Audio source/destination";

// Takes the braced pair of text and comment that QT_TRANSLATE_NOOP3 expands to.
struct sSourceText
{
    const char* mSource;
    const char* mComment;
};

// Indexed by eSourceSelection.
constexpr sSourceText cSourceTexts[eNumberOfSourceSelections] = {
    QT_TRANSLATE_NOOP3("cUICommonTr", "Unassigned", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Surface Sockets", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Surface Exo 5/6", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Surface I/O Port 4", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Surface I/O Port 5", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Tarvex Sockets", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Tarvex Exo 1/2", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Tarvex Exo 3/4", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Tarvex I/O Port 1", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Tarvex I/O Port 2", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Tarvex I/O Port 3", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Rack FX", "Audio source/destination"),
    QT_TRANSLATE_NOOP3("cUICommonTr", "Skarn", "Audio source/destination"),
};
} // namespace SourcesListItemTexts

// The base is built before mSource, so the text comes from a static method that needs no finished
// object. An invalid source still makes a row, with empty text.
cSourcesListItem::cSourcesListItem(eSourceSelection source, QObject* parent)
    : cTextListItem(CreateDescription(source), parent)
    , mSource(source)
{
}

QString cSourcesListItem::CreateDescription(eSourceSelection source)
{
    using namespace SourcesListItemTexts;
    // Guards the table index below; the end value itself is already outside.
    if (source < 0 || source >= eNumberOfSourceSelections)
    {
        DebugErrTrace(cSourcesListItemSource, __LINE__, __PRETTY_FUNCTION__, "Invalid source selection %d",
                      int(source));
        return QString();
    }
    return QCoreApplication::translate(UITr::cCommon, cSourceTexts[source].mSource, cDisambiguation);
}
