#pragma once
// An HTML page shown in the program, with its events brought back to C++.
// A bridge script, injected into every document, reports click, dblclick, keyup, change,
// input and submit events over a web channel; pageEvent() carries them.
// Reads and writes of elements run page script and wait for its answer, one script call
// per read (a whole row or table in one).
//
// Only the program's own pages talk to C++: while the view shows anything but a file of
// the program folder or the data folder (or HTML the program gave it), its events are
// dropped and every element read or write fails with 91. A page from the web (a page that
// a local page posted to, a link followed) can thus never drive the program.
#include <QJsonValue>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include "platform/web/pagedocument.h"

class QWebEngineView;
class QWebChannel;

namespace corv::web {

class PageBridge;

class PageView : public QWidget, public PageDocument {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);
    ~PageView() override;

    void navigate(const QString& path);  // a local file
    void navigate(const QUrl& url);
    void setHtml(const QString& html, const QUrl& baseUrl = {});
    // Waits, running events, until the current load ends; true when it ended well.
    bool waitForLoad(int timeoutMs = 30000);
    bool isLoading() const { return loading_; }
    QUrl url() const;
    QString title() const;

    // Runs script in the page and waits for its result (invalid on timeout).
    QVariant evaluate(const QString& script, int timeoutMs = 10000);

    bool exists(const QString& idOrName) override;
    QString value(const QString& idOrName) override;
    void setValue(const QString& idOrName, const QString& text) override;
    QString innerText(const QString& idOrName) override;
    void setInnerText(const QString& idOrName, const QString& text) override;
    QString attribute(const QString& idOrName, const QString& attr) override;
    QStringList cellTexts(const QString& idOrName) override;
    QStringList firstChildValues(const QString& idOrName) override;
    QList<QStringList> bodyRows(const QString& idOrName, const QList<int>& columns = {}) override;
    QList<PageElement> allElements() override;
    QString address() override;
    QString sourceInnerHtml(int eventNumber, int levelsUp = 0) override;
    void setScope(int eventNumber, const QString& anchorId) override;
    void clearScope() override;

    // Whether the page shown is one of the program's own (see above).
    bool isLocalPage() const;

    // The page's current HTML.
    QString html(int timeoutMs = 10000);
    // Writes html() to path (UTF-8); fails with corv::Error 3043.
    void saveAs(const QString& path);
    // Asks for a printer through the prompter and prints; false when cancelled or failed.
    bool print();

    // The browser view, started on first use: a window that never shows a page never
    // starts the page engine (its start costs a tenth of a second).
    QWebEngineView* view() const;

    // Loads the page shown last again: the file as it is on disk now, or the same HTML.
    // Nothing happens when no page was shown yet.
    void reload();

signals:
    void loadFinished(bool ok);
    void pageEvent(const corv::web::PageEvent& event);

protected:
    // A view shown again after it was hidden loads its page again: the engine may have
    // dropped what it drew while hidden, and the page's file may have been written since.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Calls the element helper of the bridge script; throws 91 for a missing element and
    // for a page that is not the program's.
    QJsonValue elementCall(const char* op, const QString& idOrName, const QJsonValue& arg = {});
    QString textCall(const char* op, const QString& idOrName, const QString& arg = {});
    void installBridgeScript();

    mutable QWebEngineView* view_ = nullptr;
    QWebChannel* channel_;
    PageBridge* bridge_;
    bool loading_ = false;
    bool lastLoadOk_ = false;
    // What was shown last, to load it again.
    QUrl lastUrl_;
    QString lastHtml_;
    QUrl lastBase_;
    bool lastWasHtml_ = false;
    bool hidden_ = false;
    int scopeEvent_ = 0;
    QString scopeAnchor_;
};

// The object the page talks to; public only for the meta-object system.
class PageBridge : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
public slots:
    void post(const QString& json);
signals:
    void received(const corv::web::PageEvent& event);
};

}  // namespace corv::web
