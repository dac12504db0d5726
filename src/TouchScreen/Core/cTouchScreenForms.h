#pragma once

// The shell's list of form makers. Each area of forms gives its makers in
// one Register<Area>Forms(cTouchScreenForms&) (which also registers the
// area's QML types); the program calls every area's function in one list,
// and the shell then makes a form by its name. A maker receives the
// services object the list was made with, the parent and the arguments the
// shell passes for that form.
//
// GUI thread only.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantHash>

#include <functional>
#include <utility>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

class cFormBase;
class cTouchScreenServices;

class cTouchScreenForms
{
public:
    struct sRequest
    {
        cTouchScreenServices& mServices;
        QWidget* mParent;
        const QVariantHash& mArguments;
    };
    using tMaker = std::function<cFormBase*(const sRequest& request)>;

    // The services are borrowed and outlive the list and every form made;
    // the list sets itself on them while it lives.
    explicit cTouchScreenForms(cTouchScreenServices& services);
    ~cTouchScreenForms();
    cTouchScreenForms(const cTouchScreenForms&) = delete;
    cTouchScreenForms& operator=(const cTouchScreenForms&) = delete;

    // False, traced and ignored when the name is empty, taken, or the maker
    // is empty: the first maker of a name stays.
    bool Add(const QString& name, tMaker maker);
    // False when no maker has the name.
    bool Remove(const QString& name);
    bool Has(const QString& name) const { return mMakers.contains(name); }
    // The names, in the order they were added.
    const QStringList& Names() const { return mNames; }
    // The form; null, and traced, when no maker has the name.
    cFormBase* Make(const QString& name, QWidget* parent, const QVariantHash& arguments = {}) const;

    cTouchScreenServices& Services() const { return mServices; }

    // The QML pages a form's views load while it is made, as its area gives
    // them: a screen built ahead has them compiled off the GUI thread before
    // its form is made, so that the making does not wait for the compiler.
    void SetPagesOf(const QString& name, QList<QUrl> pages) { mPages.insert(name, std::move(pages)); }
    QList<QUrl> PagesOf(const QString& name) const { return mPages.value(name); }

private:
    cTouchScreenServices& mServices;
    QHash<QString, tMaker> mMakers;
    QHash<QString, QList<QUrl>> mPages;
    QStringList mNames;
};
