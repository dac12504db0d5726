/*
 * Keeps form makers by name and runs one on request, handing it the services, parent and
 * arguments. Makers, names and pages live in separate containers, joined only by the name.
 */
#include "TouchScreen/Core/cTouchScreenForms.h"

#include "KVNet/Core/cTrace.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

cTouchScreenForms::cTouchScreenForms(cTouchScreenServices& services)
    : mServices(services)
{
    mServices.SetForms(this);
}

cTouchScreenForms::~cTouchScreenForms()
{
    // Another list may have set itself on the services since; that one must stay.
    if (mServices.GetForms() == this)
        mServices.SetForms(nullptr);
}

bool cTouchScreenForms::Remove(const QString& name)
{
    if (!mMakers.remove(name))
        return false;
    // The name leaves all three containers, so it can be added again without a double entry or old
    // pages.
    mNames.removeAll(name);
    mPages.remove(name);
    return true;
}

bool cTouchScreenForms::Add(const QString& name, tMaker maker)
{
    if (name.isEmpty() || !maker)
    {
        KV_ERR("A form maker without a name or a maker was not added");
        return false;
    }
    if (mMakers.contains(name))
    {
        KV_ERR("Form maker \"%s\" was already added: the second one is ignored", qPrintable(name));
        return false;
    }
    mMakers.insert(name, std::move(maker));
    mNames.append(name);
    return true;
}

cFormBase* cTouchScreenForms::Make(const QString& name, QWidget* parent, const QVariantHash& arguments) const
{
    const auto maker = mMakers.constFind(name);
    if (maker == mMakers.constEnd())
    {
        KV_ERR("No form maker \"%s\": no form made", qPrintable(name));
        return nullptr;
    }
    // The request only refers to the arguments, so a maker must copy what its form keeps.
    return (*maker)(sRequest{mServices, parent, arguments});
}
