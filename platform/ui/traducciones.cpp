#include "platform/ui/traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace corv::ui {

namespace {

struct Estado {
    std::vector<std::unique_ptr<QTranslator>> traductores;
    QLocale localeAnterior;
    bool instalado = false;
};

Estado& estado() {
    static Estado e;
    return e;
}

}  // namespace

bool instalarTraducciones() {
    Estado& e = estado();
    if (e.instalado) return !e.traductores.empty();
    const QLocale espanol(QLocale::Spanish, QLocale::Colombia);
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // qtbase holds the widgets' texts; the others cover the web view and the rest when present.
    for (const char* catalogo : {"qtbase", "qtwebengine", "qtconnectivity", "qtserialport"}) {
        auto t = std::make_unique<QTranslator>();
        if (!t->load(espanol, QString::fromLatin1(catalogo), QStringLiteral("_"), carpeta)) continue;
        if (QCoreApplication::installTranslator(t.get())) e.traductores.push_back(std::move(t));
    }
    e.localeAnterior = QLocale();
    QLocale::setDefault(espanol);
    e.instalado = true;
    return !e.traductores.empty();
}

void quitarTraducciones() {
    Estado& e = estado();
    if (!e.instalado) return;
    for (auto& t : e.traductores) QCoreApplication::removeTranslator(t.get());
    e.traductores.clear();
    QLocale::setDefault(e.localeAnterior);
    e.instalado = false;
}

}  // namespace corv::ui
