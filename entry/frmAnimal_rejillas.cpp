// The card's tab grids: health, fertility, ultrasound, location, measurements, lameness
// and mastitis. Each is bound to the animal's rows of its table and writes them itself;
// a deletion writes its log row (and, for a treatment, undoes its supply issue) inside the
// grid's own delete transaction, so either everything goes or nothing does.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/GlobalesFicha.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_registros.h"
#include "comun/basFunciones_tratamientos.h"
#include "entry/frmAnimal.h"
#include "entry/frmAnimal_p.h"
#include "herd/health/CCojeras.h"
#include "inventory/CKardexSalida.h"
#include "platform/ui/numeros.h"
#include "platform/ui/prompter.h"

using namespace corv;
using namespace corv::ficha;
namespace bf = corv::basFunciones;

namespace {

bool nulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

// The deletion log of a table's row, by its sync code and its GUID column.
grid::DeletionLog registro(qint32 codigo, const QString& columnaGuid) {
    return [codigo, columnaGuid](db::Database& db, const db::Row& fila) {
        const QVariant guid = fila.value(columnaGuid);
        if (nulo(guid)) throw Error(94, QStringLiteral("Uso no válido de Null"));
        bf::EscribirRegistroEliminado(db, codigo, guid.toString());
    };
}

void columna(grid::DataGrid& g, int i, const QString& titulo, int ancho = -1, grid::Align a = grid::Align::General,
             grid::Align cabecera = grid::Align::Center) {
    grid::GridColumn& c = g.column(i);
    if (!titulo.isNull()) c.setCaption(titulo);
    if (ancho >= 0) c.setWidth(ancho);
    c.setAlignment(a);
    c.setHeadingAlignment(cabecera);
}

void ocultar(grid::DataGrid& g, std::initializer_list<int> columnas) {
    for (int i : columnas) g.column(i).setVisible(false);
}

}  // namespace

// ---- Health (general grid) ---------------------------------------------------------------------

void frmAnimal::AlistaRejillaSaludPreventiva() {
    Procedimiento p(QStringLiteral("AlistaRejillaSaludPreventiva"), kObjeto);
    p.paso = 1;
    m_sTipoRejilla = QStringLiteral("SaludPreventiva");
    const qint32 id = IDAnimalSeleccionado();
    if (!p.ejecutar([&] {
            grdDatos.bindQuery(g_dbFinca,
                               QStringLiteral("SELECT Fecha, IDPreventiva, Valor, IDListaCuentasKardex, IDAnimal, "
                                              "GuidPreventivaAplicada, Modificado FROM PreventivaAplicada WHERE IDAnimal = ? "
                                              "ORDER BY Fecha"),
                               {id});
        }))
        return;
    p.ejecutar([&] {
        columna(grdDatos, 0, QStringLiteral("Fecha"), -1, grid::Align::Left);
        grdDatos.column(0).setNumberFormat(kFormatoFecha);
        columna(grdDatos, 1, QStringLiteral("Tratamiento"), -1, grid::Align::Left);
        bf::CargarGrillaPreventivasSinBlanco(grdDatos, 1);
        columna(grdDatos, 2, QStringLiteral("Cantidad"), -1, grid::Align::Right);
        columna(grdDatos, 3, QStringLiteral("Cuenta kardex"), 2000, grid::Align::Left, grid::Align::Left);
        bf::CargarComboGrilla(grdDatos, 3, "ListaCuentasKardex", "IDListaCuentasKardex", "Descripcion", 2000, "1", "",
                              QString(), 0, 3);
        ocultar(grdDatos, {4, 5, 6});
        grdDatos.setAllowUpdate(false);
    });
    // The treatment's supply issue goes with it, and so does its log row.
    grdDatos.setDeletionLog([](db::Database& db, const db::Row& f) {
        CKardexSalida kardex;
        kardex.EliminarSalidaKardexDesdePreventiva(
            conv::toInt(f.value(QStringLiteral("IDPreventiva"))), conv::isoDate(conv::dateFromDb(f.value(QStringLiteral("Fecha")), false)),
            3, conv::toNumber(f.value(QStringLiteral("Valor"))), conv::toInt(f.value(QStringLiteral("IDListaCuentasKardex"))));
        registro(111, QStringLiteral("GuidPreventivaAplicada"))(db, f);
    });
}

void frmAnimal::AlistaRejillaSaludCurativa() {
    Procedimiento p(QStringLiteral("AlistaRejillaSaludCurativa"), kObjeto);
    m_sTipoRejilla = QStringLiteral("SaludCurativa");
    const qint32 id = g_lIDAnimalActual;
    if (!p.ejecutar([&] {
            grdDatos.bindQuery(g_dbFinca,
                               QStringLiteral("SELECT Fecha, IDDiagnostico, IDTratamiento, Valor, IDListaCuentasKardex, "
                                              "Tratamiento, IDAnimal, GuidCurativa, Modificado FROM Curativa "
                                              "WHERE IDAnimal = ? ORDER BY Fecha"),
                               {id});
        }))
        return;
    p.ejecutar([&] {
        columna(grdDatos, 0, QStringLiteral("Fecha"), 1200, grid::Align::Left);
        grdDatos.column(0).setNumberFormat(kFormatoFecha);
        columna(grdDatos, 1, QStringLiteral("Diagnóstico"), 1700, grid::Align::Left);
        CargarComboGeneral(1);
        columna(grdDatos, 2, QStringLiteral("Tratamiento"), -1, grid::Align::General, grid::Align::General);
        bf::CargarGrillaPreventivas(grdDatos, 2);
        columna(grdDatos, 3, QStringLiteral("Cantidad"), 800, grid::Align::Right);
        columna(grdDatos, 4, QStringLiteral("Cuenta kardex"), 1500, grid::Align::Left);
        bf::CargarComboGrilla(grdDatos, 4, "ListaCuentasKardex", "IDListaCuentasKardex", "Descripcion", 1500, "1", "",
                              QString(), 0, 3);
        columna(grdDatos, 5, QStringLiteral("Detalle"), 1177, grid::Align::Right);
        ocultar(grdDatos, {6, 7, 8});
        grdDatos.setAllowUpdate(false);
    });
    grdDatos.setDeletionLog([](db::Database& db, const db::Row& f) {
        CKardexSalida kardex;
        kardex.EliminarSalidaKardexDesdePreventiva(
            conv::toInt(f.value(QStringLiteral("IDTratamiento"))), conv::isoDate(conv::dateFromDb(f.value(QStringLiteral("Fecha")), false)),
            2, conv::toNumber(f.value(QStringLiteral("Valor"))), conv::toInt(f.value(QStringLiteral("IDListaCuentasKardex"))));
        registro(28, QStringLiteral("GuidCurativa"))(db, f);
    });
}

void frmAnimal::CargarComboGeneral(int col) {
    // The diagnoses, by their id and description (the only list this filler serves).
    Procedimiento p(QStringLiteral("CargarComboGeneral"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        grid::GridColumn& c = grdDatos.column(col);
        c.setTranslate(true);
        c.setPresentation(grid::Presentation::ComboBox);
        auto q = base().query(QStringLiteral("SELECT IDDiagnostico, Descripcion FROM ListaDiagnosticos ORDER BY Descripcion"));
        while (q.next()) c.addItem(q.value(QStringLiteral("IDDiagnostico")), q.value(QStringLiteral("Descripcion")).toString());
    });
}

// ---- Fertility and ultrasound (general grid) -------------------------------------------------

void frmAnimal::AlistaRejillaFertilidad() {
    Procedimiento p(QStringLiteral("AlistaRejillaFertilidad"), kObjeto);
    p.paso = 1;
    const qint32 id = IDAnimalSeleccionado();
    if (!p.ejecutar(
            [&] {
                grdDatos.bindQuery(g_dbFinca,
                                   QStringLiteral("SELECT IDAnimal, Fecha, Descripcion, GuidToroFertilidad, Modificado "
                                                  "FROM Fertilidad WHERE IDAnimal = ?"),
                                   {id});
            },
            {6160}))
        return;
    columna(grdDatos, 1, QStringLiteral("Fecha"), 1500, grid::Align::Center);
    grdDatos.column(1).setNumberFormat(kFormatoFecha);
    columna(grdDatos, 2, QStringLiteral("Descripción"), 5000);
    ocultar(grdDatos, {0, 3, 4});
    grdDatos.setAllowUpdate(true);
    grdDatos.setDeletionLog(registro(145, QStringLiteral("GuidToroFertilidad")));
}

void frmAnimal::AlistaRejillaMedicionUltrasonido() {
    Procedimiento p(QStringLiteral("AlistaRejillaMedicionUltrasonido"), kObjeto);
    p.paso = 1;
    const qint32 id = IDAnimalSeleccionado();
    if (!p.ejecutar([&] {
            grdDatos.bindQuery(g_dbFinca,
                               QStringLiteral("SELECT IDAnimal, Fecha, AreaLomo, Profundidad, Marmoleo, CodigoTecnicoMuestra, "
                                              "CodigoTecnicoInterpreta, GuidMedicionUltrasonido, Modificado "
                                              "FROM MedicionUltrasonido WHERE IDAnimal = ?"),
                               {id});
        }))
        return;
    grdDatos.column(0).setDefaultValue(id);
    columna(grdDatos, 1, QStringLiteral("Fecha"), 1200);
    grdDatos.column(1).setNumberFormat(kFormatoFecha);
    columna(grdDatos, 2, QStringLiteral("Área Ojo Lomo"), 1200, grid::Align::Right);
    columna(grdDatos, 3, QStringLiteral("Grasa Dorsal"), 1200, grid::Align::Right);
    columna(grdDatos, 4, QStringLiteral("Marmoleo"), 1200, grid::Align::Right);
    columna(grdDatos, 5, QStringLiteral("Cód. Técn. Muestreador"), 2100, grid::Align::Left);
    columna(grdDatos, 6, QStringLiteral("Cód. Técn. Interpretador"), 2100, grid::Align::Left);
    ocultar(grdDatos, {0, 7, 8});
    grdDatos.setAllowUpdate(true);
    grdDatos.setDeletionLog(registro(100, QStringLiteral("GuidMedicionUltrasonido")));
}

void frmAnimal::ValidaFertilidad(int col) {
    if (col != 1) return;
    const QDate d = conv::dateFromDb(grdDatos.column(1).value(), false);
    if (!d.isValid()) {
        ui::msgBox(QStringLiteral("Debe capturar una fecha, formato yyyy/mm/dd"), ui::vbInformation);
        m_bCancelar = true;
    } else if (d > QDate::currentDate()) {
        ui::msgBox(QStringLiteral("La fecha no puede ser mayor a hoy"), ui::vbInformation);
        m_bCancelar = true;
    }
}

void frmAnimal::ValidaFila(int ultima) {
    m_bCancelar = false;
    const QString clave = ClaveSeleccionada();
    if (clave == QLatin1String("Fertilidad") || clave == QLatin1String("MedicionUltrasonido"))
        grdDatos.column(0).setValue(IDAnimalSeleccionado());
    for (int i = 0; i <= ultima && i < grdDatos.columnCount(); ++i) {
        if (!grdDatos.column(i).text().isEmpty()) continue;
        if (ui::msgBox(QStringLiteral("Falta información columna ") + grdDatos.column(i).caption() +
                           QStringLiteral(". Quiere perder el registro que está modificando?"),
                       ui::vbYesNo) == ui::vbYes)
            grdDatos.rebind();
        else
            m_bCancelar = true;
        return;
    }
}

void frmAnimal::grdDatos_BeforeColUpdate(int col, const QVariant&, bool& cancel) {
    if (ClaveSeleccionada() == QLatin1String("Fertilidad")) ValidaFertilidad(col);
    if (m_bCancelar) {
        cancel = true;
        m_bCancelar = false;
    }
}

void frmAnimal::grdDatos_BeforeUpdate(bool& cancel) {
    // The technicians that only look at the card write nothing here.
    if (RolTecnicoLMBN(g_iRol)) {
        cancel = true;
        return;
    }
    const QString clave = ClaveSeleccionada();
    if (clave == QLatin1String("Fertilidad") || clave == QLatin1String("MedicionUltrasonido")) ValidaFila(2);
    cancel = m_bCancelar;
    m_bCancelar = false;
}

void frmAnimal::grdDatos_BeforeDelete(bool& cancel) {
    if (RolTecnicoLMBN(g_iRol)) cancel = true;
}

void frmAnimal::grdDatos_AfterColEdit(int) {
    // The grid stamps Modificado on every row it writes.
}

void frmAnimal::grdDatos_ComboSelect(int) { m_bCancelar = false; }

// ---- Location ----------------------------------------------------------------------------------

void frmAnimal::AlistaRejillaLocalizacion() {
    Procedimiento p(QStringLiteral("AlistaRejillaLocalizacion"), kObjeto);
    if (g_lIDAnimalActual == 0) {
        ui::msgBox(QStringLiteral("Debe seleccionar un animal."), ui::vbInformation);
        return;
    }
    p.paso = 1;
    const qint32 id = IDAnimalSeleccionado();
    if (!p.ejecutar([&] {
            grdLocaliza.bindQuery(g_dbFinca,
                                  QStringLiteral("SELECT IDPotrero, FechaEntrada, FechaSalida, IDAnimal, Modificado, "
                                                 "GuidPastoreo FROM Pastoreo WHERE IDAnimal = ? ORDER BY FechaEntrada"),
                                  {id});
        }))
        return;
    p.ejecutar([&] {
        grid::GridColumn& potrero = grdLocaliza.column(0);
        potrero.setCaption(QStringLiteral("Potrero"));
        potrero.clearItems();
        potrero.setTranslate(true);
        potrero.setPresentation(grid::Presentation::ComboBox);
        auto q = base().query(QStringLiteral("SELECT IDPotrero, Nombre FROM Potreros ORDER BY Nombre"));
        while (q.next()) potrero.addItem(q.value(QStringLiteral("IDPotrero")), q.value(QStringLiteral("Nombre")).toString());
        potrero.setWidth(2000);
        grdLocaliza.column(1).setCaption(QStringLiteral("Fecha Entrada"));
        grdLocaliza.column(1).setNumberFormat(kFormatoFecha);
        grdLocaliza.column(2).setCaption(QStringLiteral("Fecha Salida"));
        grdLocaliza.column(2).setNumberFormat(kFormatoFecha);
        grdLocaliza.column(2).setEmptyAsNull(true);
        ocultar(grdLocaliza, {3, 4, 5});
    });
    grdLocaliza.setDeletionLog(registro(104, QStringLiteral("GuidPastoreo")));
}

void frmAnimal::grdLocaliza_OnAddNew() {
    if (grdLocaliza.column(3).text().isEmpty()) grdLocaliza.column(3).setValue(NumeroDeTexto(txtNumero->text()));
}

void frmAnimal::grdLocaliza_AfterColEdit(int) {
    // Every written stay, open or closed, gets its Modificado from the grid.
}

void frmAnimal::grdLocaliza_BeforeDelete(bool& cancel) {
    if (RolTecnicoLMBN(g_iRol) || nulo(grdLocaliza.column(5).value())) cancel = true;
}

void frmAnimal::grdLocaliza_Error(int, int& respuesta) {
    Procedimiento p(QStringLiteral("grdLocaliza_Error"), kObjeto);
    const QVariant salida = grdLocaliza.column(2).value();
    if (!nulo(salida) && !salida.toString().isEmpty()) return;
    if (m_bErrorLocaliza) {
        AlistaRejillaLocalizacion();
        return;
    }
    // A stay the grid could not reopen is reopened here.
    p.paso = 1;
    p.ejecutar([&] {
        base().exec(QStringLiteral("UPDATE Pastoreo SET FechaSalida = NULL, Modificado = now() WHERE IDPotrero = ? "
                                   "AND IDAnimal = ? AND date(FechaEntrada) = ?"),
                    {grdLocaliza.column(0).value(), numeroFicha(),
                     conv::isoDate(conv::dateFromDb(grdLocaliza.column(1).value(), false))});
    });
    grdLocaliza.rebind();
    m_bErrorLocaliza = true;
    respuesta = 0;
}

void frmAnimal::grdLocaliza_RowColChange() { m_bErrorLocaliza = false; }

// ---- Measurements ------------------------------------------------------------------------------

namespace {

struct Medicion {
    const char* clave;
    const char* sql;
    qint32 codigo;
    const char* guid;
};
const Medicion kMediciones[] = {
    {"AlturaSacro", "SELECT IDAnimal, Fecha, Altura, GuidAlturaSacro, Modificado FROM ASacro WHERE IDAnimal = ?", 4,
     "GuidAlturaSacro"},
    {"PerimetroEscrotal",
     "SELECT IDAnimal, Fecha, PEscrotal AS Perimetro, GuidPerimetroEscrotal, Modificado FROM PEscrotal WHERE IDAnimal = ?",
     105, "GuidPerimetroEscrotal"},
    {"Peso", "SELECT IDAnimal, Fecha, Peso, GuidPesaje, Modificado FROM Pesajes WHERE IDAnimal = ? ORDER BY Fecha", 108,
     "GuidPesaje"},
};

}  // namespace

namespace {
void prepararMedicion(frmAnimal& f, const Medicion& m, QHash<QString, QVariant>* ganancias) {
    Procedimiento p(QStringLiteral("AlistaRejilla") + QString::fromLatin1(m.clave), kObjeto);
    f.m_sMedicion = QString::fromLatin1(m.clave);
    const qint32 id = f.IDAnimalSeleccionado();
    p.paso = 1;
    if (!p.ejecutar([&] { f.grdAlturaSacro.bindQuery(g_dbFinca, QString::fromLatin1(m.sql), {id}); })) return;
    f.grdAlturaSacro.column(0).setDefaultValue(id);
    f.grdAlturaSacro.column(0).setVisible(false);
    f.grdAlturaSacro.column(1).setNumberFormat(kFormatoFecha);
    f.grdAlturaSacro.setDeletionLog(registro(m.codigo, QString::fromLatin1(m.guid)));
    if (ganancias) {
        // The daily gain from the weighing before, computed when the grid is filled.
        ganancias->clear();
        p.ejecutar([&] {
            auto q = BaseFinca().query(
                QStringLiteral("SELECT P.GuidPesaje AS Guid, (P.Peso - (SELECT P3.Peso FROM Pesajes P3 "
                               "WHERE P3.IDAnimal = P.IDAnimal AND P3.Fecha = (SELECT MAX(P2.Fecha) FROM Pesajes P2 "
                               "WHERE P2.IDAnimal = ? AND P2.Fecha < P.Fecha) LIMIT 1)) / "
                               "(julianday(P.Fecha) - julianday((SELECT MAX(P2.Fecha) FROM Pesajes P2 "
                               "WHERE P2.IDAnimal = ? AND P2.Fecha < P.Fecha))) AS Ganancia "
                               "FROM Pesajes P WHERE P.IDAnimal = ?"),
                {id, id, id});
            while (q.next()) ganancias->insert(q.value(QStringLiteral("Guid")).toString(), q.value(QStringLiteral("Ganancia")));
        });
        f.grdAlturaSacro.column(1).setWidth(1000);
        f.grdAlturaSacro.column(2).setWidth(500);
        grid::GridColumn& g = f.grdAlturaSacro.insertColumn(3, QStringLiteral("Gan Diaria"));
        g.setNumberFormat(QStringLiteral("#0.###"));
        g.setWidth(1000);
        g.setLocked(true);
        f.grdAlturaSacro.column(4).setVisible(false);
        f.grdAlturaSacro.column(5).setVisible(false);
    } else {
        f.grdAlturaSacro.column(3).setVisible(false);
        f.grdAlturaSacro.column(4).setVisible(false);
    }
}
}  // namespace

void frmAnimal::AlistaRejillaAlturaSacro() { prepararMedicion(*this, kMediciones[0], nullptr); }
void frmAnimal::AlistaRejillaPEscrotal() { prepararMedicion(*this, kMediciones[1], nullptr); }
void frmAnimal::AlistaRejillaPeso() { prepararMedicion(*this, kMediciones[2], &m_ganancias); }

void frmAnimal::grdAlturaSacro_UnboundColumnFetch(grid::Bookmark b, int col, QVariant& valor) {
    if (m_sMedicion != QLatin1String("Peso") || col != 3) return;
    const int i = grdAlturaSacro.indexOf(QStringLiteral("GuidPesaje"));
    if (i < 0) return;
    valor = m_ganancias.value(grdAlturaSacro.column(i).cellValue(b).toString());
}

bool frmAnimal::anteriorARegistro(const QVariant& fecha) {
    if (!RolSocio(g_iRol)) return false;
    // The registration date as stored, not as the card shows it.
    const QDate registro = conv::dateFromDb(
        base().scalar(QStringLiteral("SELECT FechaRegistro FROM Animales WHERE IDAnimal = ?"), {IDAnimalSeleccionado()}),
        false);
    const QDate dia = conv::dateFromDb(fecha, false);
    if (!registro.isValid() || !dia.isValid() || dia >= registro) return false;
    ui::msgBox(QStringLiteral("No se puede modificar un dato anterior a la fecha de registro del animal"), ui::vbOKOnly);
    return true;
}

void frmAnimal::grdAlturaSacro_BeforeColEdit(int, bool& cancel) {
    const QString clave = ClaveSeleccionada();
    if (clave != QLatin1String("Peso") && clave != QLatin1String("Perimetro") && clave != QLatin1String("AlturaSacro"))
        return;
    if (grdAlturaSacro.isAddRow(grdAlturaSacro.row())) return;
    if (anteriorARegistro(grdAlturaSacro.cellValue(grdAlturaSacro.row(), 1))) cancel = true;
}

void frmAnimal::grdAlturaSacro_BeforeColUpdate(int col, bool& cancel) {
    m_bCancelar = false;
    const QVariant v = grdAlturaSacro.column(col).value();
    if (col == 1 && !conv::dateFromDb(v, false).isValid()) {
        ui::msgBox(QStringLiteral("Debe capturar una fecha válida"), ui::vbInformation);
        m_bCancelar = true;
    } else if (col == 2 && !nulo(v) && !conv::isNumeric(v.toString())) {
        ui::msgBox(ui::kDebeSerNumero, ui::vbInformation);
        m_bCancelar = true;
    }
    if (m_bCancelar) cancel = true;
}

void frmAnimal::grdAlturaSacro_Error(int error, int& respuesta) {
    // A typed text the column cannot hold: the card's own message.
    if (error == 6156) {
        const int col = grdAlturaSacro.col();
        if (col == 1) ui::msgBox(QStringLiteral("Debe capturar una fecha válida"), ui::vbInformation);
        else if (col == 2) ui::msgBox(ui::kDebeSerNumero, ui::vbInformation);
    }
    respuesta = 0;
}

void frmAnimal::grdAlturaSacro_AfterColEdit(int) {}

void frmAnimal::grdAlturaSacro_BeforeUpdate(bool& cancel) {
    if (RolTecnicoLMBN(g_iRol) && m_sMedicion != QLatin1String("Peso")) {
        cancel = true;
        return;
    }
    grdAlturaSacro.column(0).setValue(IDAnimalSeleccionado());
    for (int i = 1; i <= 2; ++i) {
        if (!grdAlturaSacro.column(i).text().isEmpty()) continue;
        if (ui::msgBox(QStringLiteral("Falta información columna ") + grdAlturaSacro.column(i).caption() +
                           QStringLiteral(". Quiere perder el registro que está modificando?"),
                       ui::vbYesNo) == ui::vbYes)
            grdAlturaSacro.rebind();
        else
            cancel = true;
        return;
    }
    if (m_bCancelar) cancel = true;
    if (RolSocio(g_iRol) && anteriorARegistro(grdAlturaSacro.column(1).value())) cancel = true;
}

void frmAnimal::grdAlturaSacro_AfterUpdate() {
    const int fila = grdAlturaSacro.row();
    if (fila + 1 > g_lContadorFilas || fila < 0) ++g_lContadorFilas;
    cmdApply->setEnabled(!RolTecnicoLMBN(g_iRol));
    // A member farm sees the grid, the gains and the chart filled again.
    if (RolSocio(g_iRol)) tabHistoria_Click();
}

void frmAnimal::grdAlturaSacro_BeforeDelete(bool& cancel) {
    if (RolTecnicoLMBN(g_iRol) && m_sMedicion != QLatin1String("Peso")) {
        cancel = true;
        return;
    }
    if (anteriorARegistro(grdAlturaSacro.cellValue(grdAlturaSacro.row(), 1))) cancel = true;
}

// ---- Lameness ----------------------------------------------------------------------------------

void frmAnimal::AlistarRejillaCojeras() {
    Procedimiento p(QStringLiteral("AlistarRejillaCojeras"), kObjeto);
    p.paso = 1;
    const qint32 id = IDAnimalSeleccionado();
    if (!p.ejecutar([&] {
            grdCojeras.bindQuery(g_dbFinca,
                                 QStringLiteral("SELECT Fecha, IDAnimal, PuntajeLocomocion, Atras_Der, Atras_Izq, "
                                                "Adelante_Der, Adelante_Izq, Tratamiento, Modificado, GuidCojera "
                                                "FROM Cojeras WHERE IDAnimal = ? ORDER BY Fecha"),
                                 {id});
        }))
        return;
    columna(grdCojeras, 0, QStringLiteral("Fecha"), 1200);
    grdCojeras.column(0).setNumberFormat(kFormatoFecha);
    columna(grdCojeras, 1, QStringLiteral("ID Animal"), 1000, grid::Align::Left);
    columna(grdCojeras, 2, QStringLiteral("Puntaje Loc."), 1000, grid::Align::Center);
    const char* const limbs[] = {"Atrás Der.", "Atrás Izq.", "Adelante Der.", "Adelante Izq."};
    for (int i = 0; i < 4; ++i) {
        columna(grdCojeras, 3 + i, QString::fromUtf8(limbs[i]), 1000, grid::Align::Center);
        grdCojeras.column(3 + i).setPresentation(grid::Presentation::CheckBox);
    }
    columna(grdCojeras, 7, QStringLiteral("Tratamiento"), 1400, grid::Align::Left);
    ocultar(grdCojeras, {1, 8, 9});
    grdCojeras.setDeletionLog(registro(23, QStringLiteral("GuidCojera")));
}

void frmAnimal::grdCojeras_BeforeColEdit(int, bool& cancel) {
    // New scorings are entered in the data-entry window, not here.
    if (grdCojeras.column(1).text().isEmpty()) cancel = true;
}

void frmAnimal::grdCojeras_BeforeColUpdate(int, bool& cancel) {
    const QString mensajes = basCojera::ValidarGridCojera(grdCojeras);
    if (mensajes.isEmpty()) return;
    ui::msgBox(mensajes, ui::vbOKOnly);
    cancel = true;
}

// ---- Mastitis ----------------------------------------------------------------------------------

void frmAnimal::AlistarRejillaMastitis() {
    Procedimiento p(QStringLiteral("AlistarRejillaMastitis"), kObjeto);
    p.paso = 1;
    const qint32 id = IDAnimalSeleccionado();
    if (!p.ejecutar([&] {
            grdMastitis.bindQuery(g_dbFinca,
                                  QStringLiteral("SELECT Fecha, IDAnimal, Ade_Der, Det_Der, Det_Izq, Ade_Izq, "
                                                 "GuidControlMastitis, Modificado FROM ControlMastitis WHERE IDAnimal = ? "
                                                 "ORDER BY Fecha"),
                                  {id});
        }))
        return;
    columna(grdMastitis, 0, QStringLiteral("Fecha"), 1200);
    grdMastitis.column(0).setNumberFormat(kFormatoFecha);
    columna(grdMastitis, 1, QStringLiteral("ID Animal"), 0, grid::Align::Left);
    const char* const cuartos[] = {"Adelante Derecho", "Detrás Derecho", "Detrás Izquierdo", "Adelante Izquierdo"};
    for (int i = 0; i < 4; ++i) {
        columna(grdMastitis, 2 + i, QString::fromUtf8(cuartos[i]), 1500, grid::Align::Left);
        grdMastitis.column(2 + i).setEmptyAsNull(true);
    }
    ocultar(grdMastitis, {1, 6, 7});
    grdMastitis.setDeletionLog(registro(26, QStringLiteral("GuidControlMastitis")));
}

namespace {
QString mensajeNoNumerico(int col) {
    return col == 2 ? QStringLiteral("El resultado de la prueba debe ser numérico") : QStringLiteral("No es numérico");
}
}  // namespace

void frmAnimal::ValidaMastitis(int col) {
    const QVariant v = grdMastitis.column(col).value();
    if (col == 0) {
        const QDate d = conv::dateFromDb(v, false);
        if (!d.isValid()) {
            ui::msgBox(QStringLiteral("Debe capturar una fecha válida. Formato de fecha yyyy/mm/dd"), ui::vbInformation);
            m_bCancelar = true;
        } else if (conv::dateTimeFromDb(v) > QDateTime(QDate::currentDate(), QTime(0, 0))) {
            ui::msgBox(QStringLiteral("La fecha no puede ser mayor a hoy."), ui::vbInformation);
            m_bCancelar = true;
        } else {
            m_bCancelar = false;
        }
        return;
    }
    if (col < 2 || col > 5) return;
    m_bCancelar = false;
    if (nulo(v) || v.toString().isEmpty()) return;
    if (!conv::isNumeric(v.toString())) {
        // Every quarter refuses a score that is not a number.
        ui::msgBox(mensajeNoNumerico(col), ui::vbInformation);
        m_bCancelar = true;
        return;
    }
    const double n = conv::toNumber(v);
    if (n < 0 || n > 10) {
        ui::msgBox(QStringLiteral("Debe capturar un valor entre 0 y 10."), ui::vbInformation);
        m_bCancelar = true;
    }
}

void frmAnimal::grdMastitis_BeforeColUpdate(int col, bool& cancel) {
    ValidaMastitis(col);
    if (m_bCancelar) {
        cancel = true;
        m_bCancelar = false;
    }
}

void frmAnimal::grdMastitis_Error(int error, int& respuesta) {
    if (error == 6156) {
        const int col = grdMastitis.col();
        if (col == 0)
            ui::msgBox(QStringLiteral("Debe capturar una fecha válida. Formato de fecha yyyy/mm/dd"), ui::vbInformation);
        else if (col >= 2 && col <= 5)
            ui::msgBox(mensajeNoNumerico(col), ui::vbInformation);
    }
    respuesta = 0;
}

void frmAnimal::grdMastitis_AfterColEdit(int) {}
