#include "app/RegistroVentanasApp.h"

#include <QVariantList>

#include "app/frmConfirmarPassword.h"
#include "app/frmLoguinInterno.h"
#include "app/frmPopup.h"
#include "app/frmPotreros.h"
#include "comun/Globales.h"
#include "comun/Graficos.h"
#include "comun/RegistroVentanas.h"
#include "entry/frmAnimal.h"
#include "herd/frmAnimalIdentificacion.h"
#include "herd/frmGridGrupos.h"
#include "herd/health/frmCriasCandidatas.h"
#include "herd/health/frmPartoNumero.h"
#include "herd/frmRazas.h"
#include "herd/frmSalida.h"
#include "herd/frmTrazabilidad.h"
#include "herd/frmValorActual.h"
#include "herd/health/frmDatosAborto.h"
#include "listings/frmGraficaXYPuntos.h"
#include "listings/frmGraficas.h"
#include "listings/frmIncluidos.h"
#include "listings/frmListado.h"
#include "listings/frmListados.h"
#include "listings/frmPeriodoProyContab.h"
#include "listings/frmPeriodoProyeccion.h"
#include "platform/chart/chartview.h"
#include "reports/filter/frmReportes.h"

namespace corv::app {

void registrarVentanas() {
    using namespace corv::ventanas;
    // The animal card opens on g_lIDAnimalActual when g_bAbrirFichaEnAnimal is set.
    registrar(QStringLiteral("frmAnimal"), [] { return new frmAnimal; });
    // The holder of the pop-up menus, made once for the whole run.
    registrar(QStringLiteral("frmPopup"), [] { return frmPopup::instancia(); });
    // The farm window needs an open farm.
    registrar(QStringLiteral("frmPotreros"), []() -> QWidget* { return fincaAbierta() ? new frmPotreros : nullptr; });

    // The animal card's modal windows: the exit and the value inside its save, the breeds.
    registrar(QStringLiteral("frmSalida"), [] { return new frmSalida; });
    registrar(QStringLiteral("frmRazas"), [] { return new frmRazas; });
    registrar(QStringLiteral("frmValorActual"), [] { return new frmValorActual; });
    // The card's value button: the window on the animal and its farm entry date.
    registrarApertura(QStringLiteral("frmValorActual"), [](const QVariantList& a) {
        if (auto* w = qobject_cast<frmValorActual*>(obtener(QStringLiteral("frmValorActual")))) {
            w->Preparar(a.value(0).toInt(), a.value(1).toString());
            abrirModal(QStringLiteral("frmValorActual"));
        }
    });
    // A new general chart window, drawn by the caller (the animal card's charts).
    registrarApertura(QStringLiteral("frmGraficas"), [](const QVariantList& a) {
        const QString titulo = a.value(0).toString();
        auto* w = new frmGraficas;
        w->setWindowTitle(titulo);
        if (const auto dibujo = a.value(3).value<DibujoGrafico>()) dibujo(w->MyChart->content());
        w->m_Tipo = a.value(1).toInt();
        w->m_EstiloGrafico = a.value(2).toInt();
        if (colGraficos && !colGraficos->buscar(titulo)) colGraficos->agregar(w, titulo);
        mostrar(w);
    });
    // A new XY points chart window, drawn by the caller (the card's reproduction chart).
    registrarApertura(QStringLiteral("frmGraficaXYPuntos"), [](const QVariantList& a) {
        const QString titulo = a.value(0).toString();
        auto* w = new frmGraficaXYPuntos;
        w->setWindowTitle(titulo);
        if (const auto dibujo = a.value(3).value<DibujoGrafico>()) dibujo(w->MyChart->content());
        w->m_Tipo = a.value(1).toInt();
        if (colGraficos && !colGraficos->buscar(titulo)) colGraficos->agregar(w, titulo);
        mostrar(w);
    });
    // The calving picker of the card's lactation charts (the cow, what to do with the ticks).
    registrarApertura(QStringLiteral("frmPartoNumero"), [](const QVariantList& a) {
        frmPartoNumero dialogo(g_frmPrincipal);
        dialogo.lIDAnimal = a.value(0).toInt();
        dialogo.CargarDatos();
        dialogo.exec();
        const auto elegidos = a.value(1).value<PartosElegidos>();
        if (dialogo.bAceptar && elegidos) elegidos(dialogo.PartosMarcados());
    });
    // The animals born on a calving's day, offered as its calf (the mother, the day).
    registrarApertura(QStringLiteral("frmCriasCandidatas"), [](const QVariantList& a) {
        frmCriasCandidatas dialogo(g_frmPrincipal);
        dialogo.pIdMadre = a.value(0).toInt();
        dialogo.pNacimiento = a.value(1).toDate();
        dialogo.exec();
    });
    // The card's coded-name dialog on the animal and its birth year.
    registrarApertura(QStringLiteral("frmAnimalIdentificacion"), [](const QVariantList& a) {
        frmAnimalIdentificacion dialogo(g_frmPrincipal);
        dialogo.lIDAnimal = a.value(0).toInt();
        dialogo.lAnno = a.value(1).toInt();
        dialogo.exec();
    });
    // The abortion's age and remarks, asked by the data-entry grid's calvings (modal).
    registrar(QStringLiteral("frmDatosAborto"), [] { return new frmDatosAborto(g_frmPrincipal); });

    // The listings' period dialog, shown modal by the listing run.
    registrar(QStringLiteral("frmPeriodoProyeccion"), [] { return new frmPeriodoProyeccion(g_frmPrincipal); });
    registrar(QStringLiteral("frmPeriodoProyContab"), [] { return new frmPeriodoProyContab(g_frmPrincipal); });
    // A new listing viewer for each run; the animal picker of the history listing; the
    // custom-listing wizard, modal.
    registrar(QStringLiteral("frmListado"), [] { return new frmListado; });
    registrar(QStringLiteral("frmIncluidos"), [] { return new frmIncluidos(g_frmPrincipal); });
    registrar(QStringLiteral("frmListados"), [] { return new frmListados(g_frmPrincipal); });
    // The filter wizard of the listing run, modal (in listing mode while a listing is prepared).
    registrarApertura(QStringLiteral("frmReportes"), [](const QVariantList&) { frmReportes::Mostrar(g_frmPrincipal); });

    // The card's groups and traceability windows, on the animal's text.
    registrarApertura(QStringLiteral("frmGridGrupos"),
                      [](const QVariantList& a) { frmGridGrupos::Mostrar(a.value(0).toString()); });
    registrarApertura(QStringLiteral("frmTrazabilidad"),
                      [](const QVariantList& a) { frmTrazabilidad::Mostrar(a.value(0).toString()); });
    // The recording login, modal, on the shared login object.
    registrarApertura(QStringLiteral("frmLoguinInterno"), [](const QVariantList&) {
        frmLoguinInterno dialogo(g_frmPrincipal);
        dialogo.mostrarModal();
    });
    // The users' password dialog, modal, on a login name.
    registrarApertura(QStringLiteral("frmConfirmarPassword"), [](const QVariantList& a) {
        frmConfirmarPassword dlg(g_frmPrincipal);
        dlg.Usuario = a.value(0).toString();
        dlg.mostrarModal();
    });
}

}  // namespace corv::app
