#include "platform/web/pagedocument.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/core/error.h"

namespace corv::web {

namespace {

PageElement elementFrom(const QJsonObject& o) {
    PageElement e;
    e.tag = o.value(QLatin1String("tag")).toString();
    e.id = o.value(QLatin1String("id")).toString();
    e.name = o.value(QLatin1String("name")).toString();
    const QJsonObject attrs = o.value(QLatin1String("attributes")).toObject();
    for (auto it = attrs.begin(); it != attrs.end(); ++it) e.attributes.insert(it.key(), it.value().toString());
    return e;
}

}  // namespace

PageEvent PageEvent::fromJson(const QByteArray& json) {
    PageEvent ev;
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    if (o.isEmpty()) return ev;
    ev.kind = o.value(QLatin1String("kind")).toString();
    ev.keyCode = o.value(QLatin1String("keyCode")).toInt();
    ev.source = elementFrom(o.value(QLatin1String("source")).toObject());
    ev.innerText = o.value(QLatin1String("innerText")).toString();
    ev.value = o.value(QLatin1String("value")).toString();
    for (const auto& p : o.value(QLatin1String("parents")).toArray()) ev.parents << elementFrom(p.toObject());
    return ev;
}

MemoryDocument::Element& MemoryDocument::add(const Element& e) {
    const QString key = e.id.isEmpty() ? e.name : e.id;
    for (auto& x : elements_)
        if ((x.id.isEmpty() ? x.name : x.id) == key) return x = e;
    elements_.append(e);
    return elements_.last();
}

MemoryDocument::Element* MemoryDocument::find(const QString& idOrName) {
    for (auto& e : elements_)
        if (!e.id.isEmpty() && e.id == idOrName) return &e;
    for (auto& e : elements_)
        if (!e.name.isEmpty() && e.name == idOrName) return &e;
    return nullptr;
}

MemoryDocument::Element& MemoryDocument::get(const QString& idOrName) {
    if (Element* e = find(idOrName)) return *e;
    throw Error(nerr::ObjectNotSet, QStringLiteral("No existe el elemento '%1' en la página").arg(idOrName));
}

bool MemoryDocument::exists(const QString& idOrName) { return find(idOrName) != nullptr; }
QString MemoryDocument::value(const QString& idOrName) { return get(idOrName).value; }
void MemoryDocument::setValue(const QString& idOrName, const QString& text) { get(idOrName).value = text; }
QString MemoryDocument::innerText(const QString& idOrName) { return get(idOrName).innerText; }
void MemoryDocument::setInnerText(const QString& idOrName, const QString& text) {
    get(idOrName).innerText = text;
}
QString MemoryDocument::attribute(const QString& idOrName, const QString& attr) {
    return get(idOrName).attributes.value(attr);
}

}  // namespace corv::web
