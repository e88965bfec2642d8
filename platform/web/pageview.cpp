#include "platform/web/pageview.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinter>
#include <QSaveFile>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "platform/ui/prompter.h"

namespace corv::web {

namespace {

const char* const kBridgeName = "corvPuente";

// Listens in the capture phase so a page handler that stops an event cannot hide it.
// Events raised before the channel is ready are queued and sent once it is. Each event
// gets a number, and the page keeps the source element of the last ones under it, so a
// later read can start from that element (window.__corvFuente).
const char* const kBridgeScript = R"JS(
(function () {
  if (window.__corvPuenteListo) return;
  window.__corvPuenteListo = true;
  var puente = null, pendientes = [], numero = 0, fuentes = {};
  window.__corvFuente = function (n) { return fuentes[n] || null; };
  function enviar(m) { if (puente) puente.post(m); else pendientes.push(m); }
  function datos(el) {
    var attrs = {};
    for (var i = 0; el.attributes && i < el.attributes.length; i++)
      attrs[el.attributes[i].name] = el.attributes[i].value;
    return { tag: el.tagName || '', id: el.id || '', name: el.getAttribute('name') || '',
             attributes: attrs };
  }
  function evento(e) {
    var el = e.target;
    if (!el || el.nodeType !== 1) el = (el && el.parentElement) || document.documentElement;
    var padres = [];
    for (var p = el.parentElement; p; p = p.parentElement) padres.push(datos(p));
    var v = el.value;
    numero++;
    fuentes[numero] = el;
    delete fuentes[numero - 64];
    return JSON.stringify({ kind: e.type, keyCode: e.keyCode || e.which || 0, source: datos(el),
                            innerText: el.innerText || '',
                            value: (v === undefined || v === null) ? '' : String(v),
                            parents: padres, number: numero });
  }
  ['click', 'dblclick', 'keyup', 'change', 'input', 'submit'].forEach(function (k) {
    document.addEventListener(k, function (e) { enviar(evento(e)); }, true);
  });
  if (typeof qt === 'undefined' || !qt.webChannelTransport) return;
  new QWebChannel(qt.webChannelTransport, function (canal) {
    puente = canal.objects.%1;
    pendientes.forEach(function (m) { puente.post(m); });
    pendientes = [];
  });
})();
)JS";

// One element operation; the arguments arrive as a JSON array literal, never as raw text:
// [operation, id or name, argument, scope event number, scope anchor id].
const char* const kElementScript = R"JS(
(function (a) {
  function todos(id) { return document.querySelectorAll('[id="' + CSS.escape(id) + '"]'); }
  function despues(x, y) {
    return x === y || (x.compareDocumentPosition(y) & Node.DOCUMENT_POSITION_FOLLOWING) !== 0;
  }
  function buscar(id) {
    if (!id) return null;
    var fuente = (a[3] && window.__corvFuente) ? window.__corvFuente(a[3]) : null;
    if (fuente && a[4]) {
      var anclas = todos(a[4]), inicio = null;
      for (var i = 0; i < anclas.length && despues(anclas[i], fuente); i++) inicio = anclas[i];
      if (inicio) {
        var c = todos(id);
        for (var j = 0; j < c.length; j++) if (despues(inicio, c[j])) return c[j];
      }
    }
    var el = document.getElementById(id);
    if (!el) { var n = document.getElementsByName(id); el = n.length ? n[0] : null; }
    return el;
  }
  function valor(x) { return (x && x.value !== undefined && x.value !== null) ? String(x.value) : ''; }
  function texto(x) { return x.innerText === undefined ? x.textContent : x.innerText; }
  if (a[0] === 'allElements') {
    var t = document.getElementsByTagName('*'), l = [];
    for (var k = 0; k < t.length; k++)
      l.push({ tag: t[k].tagName || '', id: t[k].id || '', name: t[k].getAttribute('name') || '', position: k });
    return JSON.stringify({ found: true, result: l });
  }
  if (a[0] === 'sourceInnerHtml') {
    var s = window.__corvFuente ? window.__corvFuente(a[3]) : null;
    for (var u = 0; s && u < a[2]; u++) s = s.parentElement;
    return JSON.stringify(s ? { found: true, result: s.innerHTML } : { found: false });
  }
  var el = buscar(a[1]);
  if (!el) return JSON.stringify({ found: false });
  var r = null;
  switch (a[0]) {
    case 'value': r = valor(el); break;
    case 'setValue': el.value = a[2]; break;
    case 'innerText': r = el.innerText; break;
    case 'setInnerText': el.innerText = a[2]; break;
    case 'attribute': r = el.getAttribute(a[2]); break;
    case 'cellTexts': r = Array.prototype.map.call(el.children, texto); break;
    case 'firstChildValues':
      r = Array.prototype.map.call(el.children, function (c) { return valor(c.firstElementChild); });
      break;
    case 'bodyRows':
      r = [];
      var cuerpo = el.tBodies && el.tBodies.length ? el.tBodies[0] : null;
      for (var f = 0; cuerpo && f < cuerpo.rows.length; f++) {
        var hijos = cuerpo.rows[f].children, fila = [];
        if (a[2].length === 0) for (var h = 0; h < hijos.length; h++) fila.push(texto(hijos[h]));
        else a[2].forEach(function (c) { fila.push(c >= 0 && c < hijos.length ? texto(hijos[c]) : null); });
        r.push(fila);
      }
      break;
  }
  return JSON.stringify({ found: true, result: r });
})(%1)
)JS";

// Runs start(callback) and waits, running events but not user input, for the callback.
template <class T>
std::optional<T> waitForCallback(const std::function<void(std::function<void(const T&)>)>& start,
                                 int timeoutMs) {
    struct State {
        std::optional<T> result;
        QEventLoop* loop = nullptr;
    };
    auto st = std::make_shared<State>();
    QEventLoop loop;
    st->loop = &loop;
    start([st](const T& v) {
        st->result = v;
        if (st->loop) st->loop->quit();
    });
    if (!st->result) {
        if (timeoutMs >= 0) QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    st->loop = nullptr;  // a late callback must not touch the finished loop
    return st->result;
}

}  // namespace

void PageBridge::post(const QString& json) {
    const PageEvent ev = PageEvent::fromJson(json.toUtf8());
    if (!ev.kind.isEmpty()) emit received(ev);
}

PageView::PageView(QWidget* parent) : QWidget(parent), channel_(new QWebChannel(this)), bridge_(new PageBridge(this)) {
    qRegisterMetaType<corv::web::PageEvent>();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    channel_->registerObject(QString::fromLatin1(kBridgeName), bridge_);
    // A page from elsewhere (an address on the web) reaches no handler of the program.
    // Queued: a handler that reads the page waits for script answers, which never come
    // while the channel's own message is still being delivered.
    connect(
        bridge_, &PageBridge::received, this,
        [this](const PageEvent& e) {
            if (isLocalPage()) emit pageEvent(e);
        },
        Qt::QueuedConnection);
}

QWebEngineView* PageView::view() const {
    if (view_) return view_;
    auto* self = const_cast<PageView*>(this);
    view_ = new QWebEngineView(self);
    layout()->addWidget(view_);
    view_->page()->setWebChannel(channel_, QWebEngineScript::MainWorld);
    self->installBridgeScript();
    connect(view_, &QWebEngineView::loadStarted, self, [self] { self->loading_ = true; });
    connect(view_, &QWebEngineView::loadFinished, self, [self](bool ok) {
        self->loading_ = false;
        self->lastLoadOk_ = ok;
        emit self->loadFinished(ok);
    });
    return view_;
}

PageView::~PageView() = default;

void PageView::installBridgeScript() {
    QFile channelJs(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    QString source;
    if (channelJs.open(QIODevice::ReadOnly))
        source = QString::fromUtf8(channelJs.readAll());
    else
        qWarning("PageView: qwebchannel.js is not among the resources; page events are off");
    source += QString::fromUtf8(kBridgeScript).arg(QLatin1String(kBridgeName));

    QWebEngineScript script;
    script.setName(QStringLiteral("corvPuente"));
    script.setSourceCode(source);
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    view_->page()->scripts().insert(script);
}

void PageView::navigate(const QString& path) {
    navigate(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void PageView::navigate(const QUrl& url) {
    lastUrl_ = url;
    lastWasHtml_ = false;
    lastHtml_.clear();
    loading_ = true;
    view()->load(url);
}

void PageView::setHtml(const QString& html, const QUrl& baseUrl) {
    lastHtml_ = html;
    lastBase_ = baseUrl;
    lastWasHtml_ = true;
    loading_ = true;
    view()->setHtml(html, baseUrl);
}

void PageView::reload() {
    if (lastWasHtml_) {
        setHtml(lastHtml_, lastBase_);
    } else if (lastUrl_.isValid()) {
        navigate(lastUrl_);
    }
}

void PageView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!hidden_) return;
    hidden_ = false;
    reload();
}

void PageView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (lastWasHtml_ || lastUrl_.isValid()) hidden_ = true;
}

bool PageView::waitForLoad(int timeoutMs) {
    if (loading_) {
        QEventLoop loop;
        connect(this, &PageView::loadFinished, &loop, &QEventLoop::quit);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return !loading_ && lastLoadOk_;
}

// A view never started has shown nothing.
QUrl PageView::url() const { return view_ ? view_->url() : QUrl(); }
QString PageView::title() const { return view_ ? view_->title() : QString(); }

QVariant PageView::evaluate(const QString& script, int timeoutMs) {
    QWebEnginePage* page = view()->page();
    const auto r = waitForCallback<QVariant>(
        [&](std::function<void(const QVariant&)> done) {
            page->runJavaScript(script, QWebEngineScript::MainWorld, std::move(done));
        },
        timeoutMs);
    return r.value_or(QVariant());
}

bool PageView::isLocalPage() const {
    if (!view_) return false;
    const QUrl u = view_->url();
    // HTML the program gave itself counts as its own page until the page goes elsewhere.
    if (lastWasHtml_ && (u == lastBase_ || u.scheme() == QLatin1String("data") || u == QUrl(QStringLiteral("about:blank"))))
        return true;
    if (!u.isLocalFile()) return false;
    const QString ruta = QFileInfo(u.toLocalFile()).canonicalFilePath();
    if (ruta.isEmpty()) return false;
    for (const QString& carpeta : {paths::programDir(), paths::dataDir()}) {
        const QString base = QFileInfo(carpeta).canonicalFilePath();
        if (!base.isEmpty() && ruta.startsWith(base + QLatin1Char('/'))) return true;
    }
    return false;
}

QJsonValue PageView::elementCall(const char* op, const QString& idOrName, const QJsonValue& arg) {
    // Only the program's own pages are read or written from C++.
    if (!isLocalPage())
        throw Error(nerr::ObjectNotSet, QStringLiteral("La página mostrada no es una página del programa"));
    const QJsonArray args{QString::fromLatin1(op), idOrName, arg, scopeEvent_, scopeAnchor_};
    const QString script = QString::fromUtf8(kElementScript)
                               .arg(QString::fromUtf8(QJsonDocument(args).toJson(QJsonDocument::Compact)));
    // The page engine now and then never answers a script call; every operation here gives
    // the same result run twice, so an unanswered one is asked once more.
    QVariant r = evaluate(script, 5000);
    if (!r.isValid()) r = evaluate(script);
    if (!r.isValid())
        throw Error(nerr::ObjectNotSet, QStringLiteral("La página no respondió"));
    const QJsonObject o = QJsonDocument::fromJson(r.toString().toUtf8()).object();
    if (!o.value(QLatin1String("found")).toBool())
        throw Error(nerr::ObjectNotSet, QStringLiteral("No existe el elemento '%1' en la página").arg(idOrName));
    return o.value(QLatin1String("result"));
}

QString PageView::textCall(const char* op, const QString& idOrName, const QString& arg) {
    const QJsonValue v = elementCall(op, idOrName, arg);
    return v.isString() ? v.toString() : QString();
}

namespace {
QStringList texts(const QJsonValue& v) {
    QStringList l;
    for (const QJsonValue& x : v.toArray()) l << (x.isString() ? x.toString() : QString());
    return l;
}
}  // namespace

bool PageView::exists(const QString& idOrName) {
    try {
        elementCall("exists", idOrName);
        return true;
    } catch (const Error&) {
        return false;
    }
}

QString PageView::value(const QString& idOrName) { return textCall("value", idOrName); }
void PageView::setValue(const QString& idOrName, const QString& text) {
    elementCall("setValue", idOrName, text);
}
QString PageView::innerText(const QString& idOrName) { return textCall("innerText", idOrName); }
void PageView::setInnerText(const QString& idOrName, const QString& text) {
    elementCall("setInnerText", idOrName, text);
}
QString PageView::attribute(const QString& idOrName, const QString& attr) {
    return textCall("attribute", idOrName, attr);
}

QStringList PageView::cellTexts(const QString& idOrName) { return texts(elementCall("cellTexts", idOrName)); }
QStringList PageView::firstChildValues(const QString& idOrName) {
    return texts(elementCall("firstChildValues", idOrName));
}

QList<QStringList> PageView::bodyRows(const QString& idOrName, const QList<int>& columns) {
    QJsonArray cols;
    for (int c : columns) cols.append(c);
    QList<QStringList> filas;
    for (const QJsonValue& f : elementCall("bodyRows", idOrName, cols).toArray()) filas << texts(f);
    return filas;
}

QList<PageElement> PageView::allElements() {
    QList<PageElement> l;
    for (const QJsonValue& v : elementCall("allElements", QString()).toArray()) {
        const QJsonObject o = v.toObject();
        PageElement e;
        e.tag = o.value(QLatin1String("tag")).toString();
        e.id = o.value(QLatin1String("id")).toString();
        e.name = o.value(QLatin1String("name")).toString();
        e.position = o.value(QLatin1String("position")).toInt(-1);
        l << e;
    }
    return l;
}

QString PageView::address() { return url().toString(); }

QString PageView::sourceInnerHtml(int eventNumber, int levelsUp) {
    const int anterior = scopeEvent_;
    scopeEvent_ = eventNumber;
    QJsonValue v;
    try {
        v = elementCall("sourceInnerHtml", QString(), levelsUp);
    } catch (...) {
        scopeEvent_ = anterior;
        throw;
    }
    scopeEvent_ = anterior;
    return v.toString();
}

void PageView::setScope(int eventNumber, const QString& anchorId) {
    scopeEvent_ = eventNumber;
    scopeAnchor_ = anchorId;
}

void PageView::clearScope() {
    scopeEvent_ = 0;
    scopeAnchor_.clear();
}

QString PageView::html(int timeoutMs) {
    QWebEnginePage* page = view()->page();
    const auto r = waitForCallback<QString>(
        [&](std::function<void(const QString&)> done) { page->toHtml(std::move(done)); }, timeoutMs);
    return r.value_or(QString());
}

void PageView::saveAs(const QString& path) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(html().toUtf8()) < 0 || !f.commit())
        throw Error(nerr::DiskError, QStringLiteral("No se pudo guardar la página en %1").arg(path));
}

bool PageView::print() {
    QPrinter printer(QPrinter::HighResolution);
    if (!ui::prompter().choosePrinter(printer)) return false;
    // The printer must outlive the print job, so wait for its end without a time limit.
    const auto ok = waitForCallback<bool>(
        [&](std::function<void(const bool&)> done) {
            auto conn = std::make_shared<QMetaObject::Connection>();
            *conn = connect(view(), &QWebEngineView::printFinished, this, [conn, done](bool success) {
                QObject::disconnect(*conn);
                done(success);
            });
            view()->print(&printer);
        },
        -1);
    return ok.value_or(false);
}

}  // namespace corv::web
