#pragma once
// What page logic sees of an HTML page: its events and its elements by id or name.
// PageView implements it against the live page; MemoryDocument is a plain map for tests.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

namespace corv::web {

struct PageElement {
    QString tag;  // as the page reports it: "BUTTON", "TD"
    QString id;
    QString name;
    QMap<QString, QString> attributes;
};

struct PageEvent {
    QString kind;     // "click", "dblclick", "keyup", "change", "input", "submit"
    int keyCode = 0;  // key events only
    PageElement source;
    QString innerText;
    QString value;
    QList<PageElement> parents;  // nearest first, up to <html>

    // From the bridge script's JSON; an unreadable message gives an empty kind.
    static PageEvent fromJson(const QByteArray& json);
};

// Every element is found by id first, then by name. Reading or writing a missing
// element fails with corv::Error 91, as the page's own object model would.
class PageDocument {
public:
    virtual ~PageDocument() = default;
    virtual bool exists(const QString& idOrName) = 0;
    virtual QString value(const QString& idOrName) = 0;
    virtual void setValue(const QString& idOrName, const QString& text) = 0;
    virtual QString innerText(const QString& idOrName) = 0;
    virtual void setInnerText(const QString& idOrName, const QString& text) = 0;
    // Empty (null) when the element has no such attribute.
    virtual QString attribute(const QString& idOrName, const QString& attr) = 0;
};

class MemoryDocument : public PageDocument {
public:
    struct Element {
        QString id;
        QString name;
        QString value;
        QString innerText;
        QMap<QString, QString> attributes;
    };

    // Adds or replaces the element with this id (or, without an id, this name).
    Element& add(const Element& e);
    Element* find(const QString& idOrName);

    bool exists(const QString& idOrName) override;
    QString value(const QString& idOrName) override;
    void setValue(const QString& idOrName, const QString& text) override;
    QString innerText(const QString& idOrName) override;
    void setInnerText(const QString& idOrName, const QString& text) override;
    QString attribute(const QString& idOrName, const QString& attr) override;

private:
    Element& get(const QString& idOrName);
    QList<Element> elements_;
};

}  // namespace corv::web

Q_DECLARE_METATYPE(corv::web::PageEvent)
