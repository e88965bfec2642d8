#pragma once
// What page logic sees of an HTML page: its events and its elements by id or name.
// PageView implements it against the live page; MemoryDocument is a plain map for tests.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace corv::web {

struct PageElement {
    QString tag;  // as the page reports it: "BUTTON", "TD"
    QString id;
    QString name;
    QMap<QString, QString> attributes;
    int position = -1;  // place in the document's collection of all elements (allElements)

    // The attribute of that name: the name as written, else as the browser reports HTML
    // attribute names (in lower case: "tipoDato" arrives as "tipodato"); a null text when
    // the element has none.
    QString attribute(const QString& name) const;
};

struct PageEvent {
    QString kind;     // "click", "dblclick", "keyup", "change", "input", "submit"
    int keyCode = 0;  // key events only
    PageElement source;
    QString innerText;
    QString value;
    QList<PageElement> parents;  // nearest first, up to <html>
    // The page's own number for the event (from 1); the page keeps the event's source
    // element under it for a while, so reads can start from it (sourceInnerHtml, scope).
    int number = 0;

    // From the bridge script's JSON; an unreadable message gives an empty kind.
    static PageEvent fromJson(const QByteArray& json);
};

// Every element is found by id first, then by name. Reading or writing a missing
// element fails with corv::Error 91, as the page's own object model would.
//
// Reads of several values answer in one go (a row's cells, a table's rows), so a caller
// that needs a whole row or table asks once. Cells are a row's child elements, counted
// from 0 in document order; a cell's text is its rendered text.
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

    // The rendered text of each child element of the element (a row's cells).
    virtual QStringList cellTexts(const QString& idOrName) = 0;
    // Per child element: the current value of its own first child element (an input in a
    // cell); an empty text for a child without one.
    virtual QStringList firstChildValues(const QString& idOrName) = 0;
    // The rows of the table's first body section, each as its cells' texts; only the cells
    // at `columns` when given (a cell the row lacks is a null text). No body: no rows.
    virtual QList<QStringList> bodyRows(const QString& idOrName, const QList<int>& columns = {}) = 0;
    // Every element of the page in document order, the root first; `position` is the index.
    virtual QList<PageElement> allElements() = 0;
    // The address of the page shown.
    virtual QString address() = 0;
    // The inner HTML of the source of the event numbered `eventNumber`, or of its ancestor
    // `levelsUp` levels above it. Fails with 91 when the page no longer knows the event.
    virtual QString sourceInnerHtml(int eventNumber, int levelsUp = 0) = 0;

    // A scope for the lookups by id: while set, an id is first sought from the last element
    // with the id `anchorId` that stands before the event's source (a page holding several
    // chapters, each opened by such an element); lookups outside it are unchanged.
    virtual void setScope(int eventNumber, const QString& anchorId) = 0;
    virtual void clearScope() = 0;
};

// Sets a scope for its lifetime.
class ScopedPageScope {
public:
    ScopedPageScope(PageDocument& doc, int eventNumber, const QString& anchorId) : doc_(doc) {
        doc_.setScope(eventNumber, anchorId);
    }
    ~ScopedPageScope() { doc_.clearScope(); }
    ScopedPageScope(const ScopedPageScope&) = delete;
    ScopedPageScope& operator=(const ScopedPageScope&) = delete;

private:
    PageDocument& doc_;
};

class MemoryDocument : public PageDocument {
public:
    struct Element {
        QString id;
        QString name;
        QString value;
        QString innerText;
        QMap<QString, QString> attributes;
        QString tag = {};
        QStringList cells = {};             // the texts of its child elements
        QStringList cellValues = {};        // their first children's values
        QList<QStringList> rows = {};       // a table's first-body rows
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
    QStringList cellTexts(const QString& idOrName) override;
    QStringList firstChildValues(const QString& idOrName) override;
    QList<QStringList> bodyRows(const QString& idOrName, const QList<int>& columns = {}) override;
    // An "HTML" root, then the elements in the order they were added.
    QList<PageElement> allElements() override;
    QString address() override { return url; }
    QString sourceInnerHtml(int eventNumber, int levelsUp = 0) override;
    // One chapter only: the scope changes nothing.
    void setScope(int, const QString&) override {}
    void clearScope() override {}

    // The inner HTML of an event's source (index 0) and of its ancestors.
    void setEventHtml(int eventNumber, const QStringList& levels) { eventHtml_.insert(eventNumber, levels); }

    QString url;

private:
    Element& get(const QString& idOrName);
    QList<Element> elements_;
    QMap<int, QStringList> eventHtml_;
};

}  // namespace corv::web

Q_DECLARE_METATYPE(corv::web::PageEvent)
