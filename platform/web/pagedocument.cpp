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
    e.position = o.value(QLatin1String("position")).toInt(-1);
    const QJsonObject attrs = o.value(QLatin1String("attributes")).toObject();
    for (auto it = attrs.begin(); it != attrs.end(); ++it) e.attributes.insert(it.key(), it.value().toString());
    return e;
}

}  // namespace

QString PageElement::attribute(const QString& name) const {
    const auto exacto = attributes.constFind(name);
    if (exacto != attributes.constEnd()) return *exacto;
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) return it.value();
    return {};
}

PageEvent PageEvent::fromJson(const QByteArray& json) {
    PageEvent ev;
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    if (o.isEmpty()) return ev;
    ev.kind = o.value(QLatin1String("kind")).toString();
    ev.keyCode = o.value(QLatin1String("keyCode")).toInt();
    ev.source = elementFrom(o.value(QLatin1String("source")).toObject());
    ev.innerText = o.value(QLatin1String("innerText")).toString();
    ev.value = o.value(QLatin1String("value")).toString();
    ev.number = o.value(QLatin1String("number")).toInt();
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
QStringList MemoryDocument::cellTexts(const QString& idOrName) { return get(idOrName).cells; }
QStringList MemoryDocument::firstChildValues(const QString& idOrName) { return get(idOrName).cellValues; }

QList<QStringList> MemoryDocument::bodyRows(const QString& idOrName, const QList<int>& columns) {
    const Element& e = get(idOrName);
    if (columns.isEmpty()) return e.rows;
    QList<QStringList> r;
    for (const QStringList& fila : e.rows) {
        QStringList celdas;
        for (int c : columns) celdas << (c >= 0 && c < fila.size() ? fila[c] : QString());
        r << celdas;
    }
    return r;
}

QList<PageElement> MemoryDocument::allElements() {
    QList<PageElement> r;
    r << PageElement{QStringLiteral("HTML"), {}, {}, {}, 0};
    for (const Element& e : elements_) r << PageElement{e.tag, e.id, e.name, e.attributes, int(r.size())};
    return r;
}

QString MemoryDocument::sourceInnerHtml(int eventNumber, int levelsUp) {
    const auto it = eventHtml_.constFind(eventNumber);
    if (it == eventHtml_.constEnd() || levelsUp < 0 || levelsUp >= it->size())
        throw Error(nerr::ObjectNotSet, QStringLiteral("La página no conserva el elemento del evento"));
    return it->at(levelsUp);
}

}  // namespace corv::web
