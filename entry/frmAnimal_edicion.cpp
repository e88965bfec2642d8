// The card's editing grid grdEditar (picHistoria(6)): the events of one kind of one calving,
// corrected or deleted in place. The rules are in EdicionParto; this binds and reacts.
#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "entry/EdicionParto.h"
#include "entry/frmAnimal.h"
#include "entry/frmAnimal_p.h"
#include "platform/grid/gridview.h"
#include "platform/ui/prompter.h"

using namespace corv;
using namespace corv::ficha;

namespace {

struct EventosEditar : grid::GridEvents {
    frmAnimal* f;
    explicit EventosEditar(frmAnimal* ficha) : f(ficha) {}
    void BeforeColEdit(int col, int, bool&) override { f->grdEditar_BeforeColEdit(col); }
    void BeforeColUpdate(int col, const QVariant& anterior, bool& cancel) override {
        f->grdEditar_BeforeColUpdate(col, anterior, cancel);
    }
    void AfterColEdit(int col) override { f->grdEditar_AfterColEdit(col); }
    void BeforeUpdate(bool& cancel) override { f->grdEditar_BeforeUpdate(cancel); }
    void AfterUpdate() override { f->grdEditar_AfterUpdate(); }
    void BeforeDelete(bool& cancel) override { f->grdEditar_BeforeDelete(cancel); }
    void Error(int e, int& r) override { f->grdEditar_Error(e, r); }
    void LostFocus() override { f->grdEditar_LostFocus(); }
};

}  // namespace

void frmAnimal::EditarDatos(const QString& clase, int numeroParto, qint32 idAnimal) {
    Procedimiento p(QStringLiteral("EditarDatos"), kObjeto);
    if (!eventosEditar_) {
        eventosEditar_ = std::make_shared<EventosEditar>(this);
        grdEditar.addObserver(eventosEditar_.get());
    }
    p.paso = 1;
    strOpcion = clase;
    dtFechaPartoEditar = QDate();
    grdEditar.unbind();
    grdEditar.clearColumns();

    p.paso = 2;
    partos::VentanaParto v;
    if (!p.ejecutar([&] { v = partos::BuscarVentana(base(), idAnimal, numeroParto); })) return;
    dtFechaPartoEditar = v.fecha;

    p.paso = 3;
    const partos::ClaseEdicion* c = partos::BuscarClase(clase);
    if (c) {
        bool vacia = false;
        const bool bien = p.ejecutar([&] {
            db::Params params;
            const QString sql = partos::ConsultaEdicion(*c, v, IDAnimalSeleccionado(), params);
            grdEditar.bindQuery(g_dbFinca, sql, params);
            vacia = grdEditar.rowCount() == 0;
        });
        if (!bien) return;
        if (vacia && clase != QLatin1String("Secado")) {
            ui::msgBox(QStringLiteral("No hay registros para editar en esta opción."), ui::vbInformation);
            cmdApply->setText(QStringLiteral("C&errar"));
            cmdApply_Click();
            return;
        }
        p.paso = 4;
        if (!p.ejecutar([&] { partos::AlistarColumnas(grdEditar, base(), *c); })) return;
        // The deleted row's log entry, and a deleted service's straw issue, in the deletion's
        // own transaction.
        const auto registro = grid::DataGrid::registroEliminado(c->tabla.texto());
        const bool servicios = clase == QLatin1String("Servicios");
        grdEditar.setDeletionLog([registro, servicios](db::Database& db, const db::Row& fila) {
            if (servicios)
                partos::EliminarSalidaSemen(db, conv::toInt(fila.value(QStringLiteral("IDToro"))),
                                            conv::dateFromDb(fila.value(QStringLiteral("Fecha")), false));
            registro(db, fila);
        });
        p.paso = 5;
        if (clase == QLatin1String("Leche"))
            p.ejecutar([&] { partos::RecalcularDiasLactancia(grdEditar, dtFechaPartoEditar); });
    }
    p.paso = 6;
    grdEditar.setAllowAddNew(false);
    grdEditar.setAllowUpdate(true);
    grdEditar.setAllowDelete(true);
    panelAlFrente(6);
    cmdApply->setText(QStringLiteral("C&errar"));
}

void frmAnimal::CargarComboFijoEditar(const QString& campo, int columna) {
    Procedimiento p(QStringLiteral("CargarComboFijoEditar"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] { partos::CargarComboFijo(grdEditar, campo, columna); });
}

void frmAnimal::CargarComboIDtoroEditar(int columna) {
    Procedimiento p(QStringLiteral("CargarComboIDtoroEditar"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] { partos::CargarComboToros(grdEditar, base(), columna, "IDAnimal", "Nombre", "Nombre"); });
}

void frmAnimal::CargarComboGeneralEditar(int columna) {
    Procedimiento p(QStringLiteral("CargarComboGeneralEditar"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        if (columna >= 4 && columna <= 7)
            partos::CargarComboGeneral(grdEditar, base(), "ListaHallazgos", columna, "IDHallazgo", "Descripcion",
                                       "Descripcion");
        else
            partos::CargarComboGeneral(grdEditar, base(), "ListaEmpleados", columna, "IDEmpleado", "Nombre", "Nombre");
    });
}

void frmAnimal::grdEditar_BeforeColEdit(int) {
    if (strOpcion != QLatin1String("Servicios")) return;
    Procedimiento p(QStringLiteral("grdEditar_BeforeColEdit"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] { lngIDToroAnterior = conv::toInt(grdEditar.column(2).value()); });
}

void frmAnimal::grdEditar_BeforeColUpdate(int col, const QVariant& anterior, bool& cancel) {
    const partos::ClaseEdicion* c = partos::BuscarClase(strOpcion);
    if (!c || !RolSocio(g_iRol) || !ClaveSeleccionada().startsWith(QLatin1String("Parto"))) return;
    Procedimiento p(QStringLiteral("grdEditar_BeforeColUpdate"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        // The date the row had and the date typed: neither may be before the registration.
        const QVariant escrita = grdEditar.column(c->colFecha).value();
        const QVariant guardada = col == c->colFecha ? anterior : escrita;
        const QDate a = conv::dateFromDb(guardada, false), b = conv::dateFromDb(escrita, false);
        cancel = anteriorARegistro(a.isValid() && b.isValid() && b < a ? escrita : guardada);
    });
}

void frmAnimal::grdEditar_AfterColEdit(int) {
    // The grid stamps Modificado when it writes the row; the days in milk follow the date.
    if (strOpcion != QLatin1String("Leche") || !dtFechaPartoEditar.isValid()) return;
    Procedimiento p(QStringLiteral("grdEditar_AfterColEdit"), kObjeto);
    p.paso = 2;
    p.ejecutar([&] {
        const QDate f = conv::dateFromDb(grdEditar.column(1).value(), false);
        if (!f.isValid()) return;
        const int dias = partos::DiasLactancia(dtFechaPartoEditar, f);
        if (conv::toInt(grdEditar.column(4).value()) != dias || grdEditar.column(4).value().isNull())
            grdEditar.column(4).setValue(dias);
    });
}

void frmAnimal::grdEditar_BeforeUpdate(bool&) {
    if (strOpcion != QLatin1String("Servicios")) return;
    // The row as stored, before the write: its straw issue is found by these.
    auto cursor = grdEditar.clone();
    m_toroGuardado = 0;
    m_fechaGuardada = QDate();
    if (cursor.seek(grdEditar.bookmark())) {
        m_toroGuardado = conv::toInt(cursor.value(QStringLiteral("IDToro")));
        m_fechaGuardada = conv::dateFromDb(cursor.value(QStringLiteral("Fecha")), false);
    }
}

void frmAnimal::grdEditar_AfterUpdate() {
    if (strOpcion != QLatin1String("Servicios")) return;
    Procedimiento p(QStringLiteral("grdEditar_AfterUpdate"), kObjeto);
    p.paso = 2;
    p.ejecutar([&] {
        partos::MoverSalidaSemen(base(), m_toroGuardado, m_fechaGuardada, conv::toInt(grdEditar.column(2).value()),
                                 conv::dateFromDb(grdEditar.column(0).value(), false));
    });
}

void frmAnimal::grdEditar_BeforeDelete(bool& cancel) {
    const partos::ClaseEdicion* c = partos::BuscarClase(strOpcion);
    if (!c) return;
    // A member farm may not delete what it may not change.
    if (RolSocio(g_iRol) && ClaveSeleccionada().startsWith(QLatin1String("Parto"))) {
        auto cursor = grdEditar.clone();
        if (cursor.seek(grdEditar.bookmark()) && anteriorARegistro(cursor.value(QStringLiteral("Fecha")))) cancel = true;
    }
}

void frmAnimal::grdEditar_Error(int, int& respuesta) { respuesta = 0; }

void frmAnimal::grdEditar_LostFocus() {
    try {
        grdEditar.commitRow();
    } catch (const Error&) {
    }
}

void frmAnimal::EliminarSalidaSemen(qint32 toro, const QDate& fecha) {
    Procedimiento p(QStringLiteral("EliminarSalidaSemen"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] { partos::EliminarSalidaSemen(base(), toro, fecha); });
}
