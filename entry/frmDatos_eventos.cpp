// The data-entry grid's events: the start of a cell edit, the cell's update through the
// kind's cell check, the row's write through the row validation inside one transaction,
// the new row's defaults, the reactions to a drop-down choice, the deletion's side
// removals, the computed cells, and the grid's data errors.
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>

#include "comun/CListaGenerica.h"
#include "comun/CLoginInterno.h"
#include "comun/Globales.h"
#include "comun/RegistroVentanas.h"
#include "comun/basDatos_catalogos.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_tratamientos.h"
#include "comun/basSincronizador_tablas.h"
#include "entry/GlobalesDatos.h"
#include "entry/frmAnimal.h"
#include "entry/frmDatos.h"
#include "entry/frmDatos_columnas.h"
#include "entry/frmDatos_p.h"
#include "herd/GlobalesAnimal.h"
#include "herd/basSemen.h"
#include "herd/events/CPesaje.h"
#include "inventory/CKardexSalida.h"

using namespace corv::datos;
namespace col = corv::columnas;
using corv::grid::DataGrid;

namespace {

bool es(const QString& clave, const char* k) { return clave == QLatin1String(k); }

// The last column whose empty observation the row validation fills, by kind; -1: the kind
// has no row validation ("Destetes" is decided by its row).
int ultimaColumna(const QString& clave) {
    static const std::pair<const char*, int> kUltimas[] = {
        {"Calores", 3},    {"Palpaciones", 2}, {"Partos", 8},    {"Castraciones", 1}, {"Transferencia", 5},
        {"Ordeno", 2},     {"Leche", 2},       {"Secado", 2},    {"Preventiva", 2},   {"Curativa", 3},
        {"Mastitis", 5},   {"Peso", 1},        {"Visitas", 1},   {"Capitalizacion", 1}, {"Cojeras", 1},
        {"Usuarios", 1},
    };
    for (const auto& [k, n] : kUltimas)
        if (clave == QLatin1String(k)) return n;
    return -1;
}

// The kinds whose rows carry a change stamp that an edit's start sets.
bool estampaAlEditar(const QString& clave) {
    for (const char* k : {"DispositivoRumitag", "RegistroDispositivo", "ProgramarToros", "Eventos", "Capitalizacion",
                          "Cojeras", "Usuarios", "Correo"})
        if (clave == QLatin1String(k)) return true;
    return false;
}

// The cell check of each kind.
struct Chequeo {
    const char* clave;
    const char* nombre;
    void (frmDatos::*validar)(int);
};
const Chequeo kChequeos[] = {
    {"Calores", "ValidaReproduccion", &frmDatos::ValidaReproduccion},
    {"Palpaciones", "ValidaReproduccion", &frmDatos::ValidaReproduccion},
    {"Partos", "ValidaReproduccion", &frmDatos::ValidaReproduccion},
    {"Castraciones", "ValidaReproduccion", &frmDatos::ValidaReproduccion},
    {"Transferencia", "ValidaReproduccion", &frmDatos::ValidaReproduccion},
    {"Leche", "ValidaProduccion", &frmDatos::ValidaProduccion},
    {"Peso", "ValidaProduccion", &frmDatos::ValidaProduccion},
    {"CondicionCorporal", "ValidaProduccion", &frmDatos::ValidaProduccion},
    {"Destetes", "ValidaProduccion", &frmDatos::ValidaProduccion},
    {"Secado", "ValidaProduccion", &frmDatos::ValidaProduccion},
    {"Ordeno", "ValidaProduccion", &frmDatos::ValidaProduccion},
    {"MedicionUltrasonido", "ValidaProduccion", &frmDatos::ValidaProduccion},
    {"Preventiva", "ValidaSalud", &frmDatos::ValidaSalud},
    {"Curativa", "ValidaSalud", &frmDatos::ValidaSalud},
    {"Mastitis", "ValidaSalud", &frmDatos::ValidaSalud},
    {"Visitas", "ValidaVisita", &frmDatos::ValidaVisita},
    {"Mercado", "ValidaMercado", &frmDatos::ValidaMercado},
    {"DispositivoRumitag", "ValidarRumitagImei", &frmDatos::ValidarRumitagImei},
    {"Limite", "ValidarLimiteInsumo", &frmDatos::ValidarLimiteInsumo},
    {"Correo", "ValidarEmailLimite", &frmDatos::ValidarEmailLimite},
};

const Chequeo* chequeoDe(const QString& clave) {
    for (const Chequeo& c : kChequeos)
        if (clave == QLatin1String(c.clave)) return &c;
    return nullptr;
}

// Repaints what waits to be painted, and nothing else: no other event of the window (a
// click, a close) may run inside a grid event.
void repintar() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

}  // namespace

// ---- The start of a cell edit --------------------------------------------------------------

void frmDatos::BeforeColEdit(int col, int keyAscii, bool& cancel) {
    corv::Procedimiento p(QStringLiteral("grdDatos_BeforeColEdit"), kObjeto);
    p.paso = 1;
    // A refusal of an earlier choice never reaches the cell edited now.
    corv::g_bCancelarGrilla = false;
    if (!p.ejecutar(
            [&] {
                corv::grid::GridColumn& c = grdDatos.column(col);
                if (c.valueList().isDropDown()) {
                    // The list opens as the edit starts; a value typed here is checked.
                    c.setAutoDropDown(true);
                    corv::g_bComboSeleccionado = false;
                }
            },
            {corv::nerr::ProviderFailure}))
        return;
    p.paso = 2;
    const QString clave = ClaveActual();
    const bool filaNueva = grdDatos.isAddRow(grdDatos.row()) || grdDatos.isPendingNewRow(grdDatos.row());
    // A stored row carries the moment of its change; a new one takes the column's default.
    const auto estampar = [&] {
        if (filaNueva) return;
        const int i = grdDatos.indexOf(QStringLiteral("Modificado"));
        if (i >= 0 && i != col)
            grdDatos.column(i).setValue(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    };
    p.ejecutar([&] {
        if (es(clave, "Leche")) {
            // The lactation's days and the previous control are the window's own.
            if (col >= col::Leche::DiasLactancia && col <= col::Leche::SinUso) cancel = true;
        } else if (es(clave, "Mastitis")) {
            if (col == col::Mastitis::Suma) cancel = true;
        } else if (es(clave, "Secado")) {
            if (col == col::Secado::DiasLactancia) cancel = true;
        } else if (es(clave, "Visitas") || es(clave, "Mercado")) {
            bNoRecargar = true;
        } else if (es(clave, "Insumos")) {
            estampar();
            sInsumoActual = grdDatos.column(col::Insumos::Descripcion).value().toString();
        } else if (es(clave, "AnimalesInspeccion")) {
            if (vacio(grdDatos.column(col::AnimalesInspeccion::IDAnimal).value())) cancel = true;
        } else if (estampaAlEditar(clave)) {
            estampar();
        }
    });
    if (!cancel && col == 0) iTeclaInicioEdicion = keyAscii;
}

// ---- The cell's update --------------------------------------------------------------------

void frmDatos::BeforeColUpdate(int col, const QVariant&, bool& cancel) {
    nuevo_ = {col, grdDatos.column(col).value(), grdDatos.editText(), true};
    if (corv::g_bComboSeleccionado) {
        // A choice from the list has been judged by the kind's reaction.
        corv::g_bComboSeleccionado = false;
    } else {
        ValidarCelda(col);
    }
    if (corv::g_bCancelarGrilla) {
        cancel = true;
        corv::g_bCancelarGrilla = false;
    }
}

void frmDatos::ValidarCelda(int col) {
    const Chequeo* c = chequeoDe(ClaveActual());
    if (!c) return;
    corv::g_bCancelarGrilla = false;
    corv::Procedimiento p(QString::fromLatin1(c->nombre), kObjeto);
    p.paso = 1;
    // A check the controller is told to leave has not accepted the cell.
    if (!p.ejecutar([&] { (this->*c->validar)(col); })) corv::g_bCancelarGrilla = true;
}

void frmDatos::Error(int dataError, int& response) {
    // The farm file's refusals of a repeated key or of the same value in a pair of columns:
    // said once, the cell emptied; the grid says nothing of its own.
    if (dataError == corv::grid::dataerr::DuplicateKey || dataError == corv::grid::dataerr::RefusedPair) {
        corv::Procedimiento p(QStringLiteral("grdDatos_Error"), kObjeto);
        p.paso = 1;
        p.ejecutar([&] {
            corv::ui::msgBox(dataError == corv::grid::dataerr::DuplicateKey
                                 ? QStringLiteral("El registro ya existe. Revise los datos.")
                                 : QStringLiteral("No puede seleccionar el mismo dato de la otra columna"),
                             corv::ui::vbOKOnly);
            grdDatos.column(grdDatos.col()).setValue(QVariant());
        });
        response = 0;
        return;
    }
    // A row refused by its check has told the user why.
    if (dataError == corv::grid::dataerr::RefusedWrite) return;
    if (dataError != corv::grid::dataerr::InvalidValue) {
        response = 0;
        return;
    }
    // A text the column cannot hold (a name typed into a column of ids, letters in a
    // number column) is the kind's check's to judge, as typed.
    if (!chequeoDe(ClaveActual())) return;
    const int col = grdDatos.col();
    const QVariant antes = grdDatos.column(col).value();
    nuevo_ = {col, QVariant(), grdDatos.editText(), false};
    textoAtendido_ = false;
    corv::g_bComboSeleccionado = false;
    ValidarCelda(col);
    // A text the check accepted but neither stored nor answered cannot stay in the cell:
    // the grid says so.
    const bool aceptado = !corv::g_bCancelarGrilla;
    corv::g_bCancelarGrilla = false;
    response = aceptado && !textoAtendido_ && grdDatos.column(col).value() == antes ? 1 : 0;
}

// ---- The row's write --------------------------------------------------------------------

void frmDatos::BeforeUpdate(bool& cancel) {
    corv::Procedimiento p(QStringLiteral("grdDatos_BeforeUpdate"), kObjeto);
    const QString clave = ClaveActual();
    // The row's side writes and the grid's own write of it stand or fall together.
    TerminarTransaccion(false);
    p.paso = 1;
    if (!p.ejecutar([&] { transaccion_ = std::make_unique<corv::db::Transaction>(corv::BaseFinca()); })) {
        cancel = true;
        return;
    }
    corv::g_bCancelarGrilla = false;
    p.paso = 2;
    if (es(clave, "Destetes")) {
        const QVariant secar = grdDatos.column(col::Destetes::SecarMadre).value();
        ValidaFila(comoNumero(secar).value_or(0) == 1 ? 4 : 2);
        p.paso = 3;
        if (!corv::g_bCancelarGrilla && !p.ejecutar([&] { EscribirDestete(); })) corv::g_bCancelarGrilla = true;
    } else if (const int ultima = ultimaColumna(clave); ultima >= 0) {
        ValidaFila(ultima);
    }
    p.paso = 4;
    if (corv::g_bCancelarGrilla) {
        cancel = true;
        corv::g_bCancelarGrilla = false;
        return;
    }
    p.paso = 5;
    // The next new row proposes this row's date; a kind without a date keeps the last.
    if (grdDatos.columnCount() > 0)
        if (const auto f = comoFecha(grdDatos.column(0).value()); f && grdDatos.column(0).kind() == corv::grid::GridColumn::Kind::Date)
            FechaUltimoRegistro = *f;
}

void frmDatos::EscribirDestete() {
    namespace c = col::Destetes;
    const QVariant cria = grdDatos.column(c::IDAnimal).value();
    const auto fecha = comoFecha(grdDatos.column(c::Fecha).value());
    if (vacio(cria) || !fecha) return;
    corv::BaseFinca().exec(QStringLiteral("UPDATE Animales SET FechaDestete = ?, Modificado = now() WHERE IDAnimal = ?"),
                           {diaDb(*fecha), cria});
    // The weaning weight, read once as the grid reads numbers; only a weight above 0 is a
    // weighing, and a weighing of that day is updated, not doubled.
    const double peso = comoNumero(grdDatos.column(c::PesoCria).value()).value_or(0);
    if (peso <= 0) return;
    corv::CPesaje pesaje;
    pesaje.Init(corv::conv::toInt(cria), *fecha);
    pesaje.IDAnimal = corv::conv::toInt(cria);
    pesaje.Fecha = corv::conv::isoDate(*fecha);
    pesaje.Peso = peso;
    // A weighing that could not be saved (the error controller was told) refuses the row.
    if (!pesaje.Guardar()) corv::g_bCancelarGrilla = true;
}

void frmDatos::WriteEnd(bool written) { TerminarTransaccion(written); }

void frmDatos::TerminarTransaccion(bool confirmar) {
    if (!transaccion_) {
        alertasPendientes_.clear();
        return;
    }
    std::unique_ptr<corv::db::Transaction> t = std::move(transaccion_);
    corv::Procedimiento p(QStringLiteral("grdDatos_BeforeUpdate"), kObjeto);
    p.paso = 6;
    if (confirmar && p.ejecutar([&] { t->commit(); }) && !alertasPendientes_.isEmpty()) {
        // The supplies' minimum-stock alerts (with their mail) once the row stands.
        QTimer::singleShot(0, this, [this] { EnviarAlertasInsumos(); });
        return;
    }
    alertasPendientes_.clear();
}

void frmDatos::EnviarAlertasInsumos() {
    const QList<qint32> elementos = std::exchange(alertasPendientes_, {});
    for (qint32 e : elementos) corv::CKardexSalida().ProcesarLimiteMinimoInsumoMensaje(e);
}

bool frmDatos::SalidaInsumo(qint32 tratamiento, const QString& fecha, qint32 motivo, double cantidad, qint32 cuenta,
                            qint32 animal, QString& error) {
    corv::CKardexSalida salida;
    salida.diferirAlerta = true;
    const QString usuario = oLoginInterno ? oLoginInterno->Usuario : QString();
    const bool hecha = salida.CrearSalidaKardexDesdePreventiva(tratamiento, fecha, motivo, cantidad, cuenta, animal, usuario);
    error = salida.Error();
    if (salida.ElementoPorAvisar() > 0 && !alertasPendientes_.contains(salida.ElementoPorAvisar()))
        alertasPendientes_ << salida.ElementoPorAvisar();
    return hecha;
}

void frmDatos::AfterUpdate() {
    corv::Procedimiento p(QStringLiteral("grdDatos_AfterUpdate"), kObjeto);
    p.paso = 1;
    const QString clave = ClaveActual();
    if (es(clave, "Partos") && corv::g_estadoAnimal.bSalidaGrabada) {
        // The card shows the calving just written under its own tab.
        p.ejecutar([&] {
            if (auto* ficha = qobject_cast<frmAnimal*>(corv::ventanas::buscar(QStringLiteral("frmAnimal")))) {
                const QString llave = QStringLiteral("Parto%1").arg(corv::g_iNumeroParto, 2, 10, QLatin1Char('0'));
                ficha->AgregarTab(llave, QStringLiteral("Parto ") + QString::number(corv::g_iNumeroParto));
                ficha->SeleccionarTab(llave);
            }
        });
        corv::g_estadoAnimal.bSalidaGrabada = false;
        p.ejecutar([&] {
            if (QWidget* marco = corv::ventana::exterior(this)) marco->lower();
        });
    } else if (es(clave, "Insumos")) {
        // The treatment of the supply's old description takes the new one.
        p.ejecutar([&] {
            corv::basFunciones::ActualizarElemento(sInsumoActual,
                                                   grdDatos.column(col::Insumos::Descripcion).value().toString());
        });
    }
}

void frmDatos::AfterInsert() {
    if (ClaveActual() == QLatin1String("Insumos")) corv::basFunciones::CrearElementosFaltantes();
}

// ---- A double-click on a row ---------------------------------------------------------------

void frmDatos::DblClick() {
    // The milk-sale window that shows the row's invoice belongs to the milk sales, not built yet.
    if (ClaveActual() == QLatin1String("Mercado"))
        corv::ventanas::NoDisponible();
}

// ---- A new row's defaults ----------------------------------------------------------------

void frmDatos::OnAddNew() {
    corv::Procedimiento p(QStringLiteral("grdDatos_OnAddNew"), kObjeto);
    p.paso = 1;
    const QString clave = ClaveActual();
    const int col = grdDatos.col();
    // The date of the last row written, unless the user began the row typing a date.
    const auto fechaPropuesta = [&] {
        if (col == 0 && iTeclaInicioEdicion != 32) return;
        grdDatos.column(0).setValue(diaDb(FechaUltimoRegistro));
        if (col == 0) grdDatos.setSelection(0, grdDatos.column(0).editText(grdDatos.column(0).value()).size());
        iTeclaInicioEdicion = -1;
    };
    p.ejecutar([&] {
        if (es(clave, "Partos")) {
            namespace c = col::Partos;
            sPrefijoCria.clear();
            if (corv::g_estadoAnimal.bSalidaGrabada) {
                // The calving of the card's animal: on the card's expected date, numbered
                // after her last calving (the first for a cow without calvings).
                auto* ficha = qobject_cast<frmAnimal*>(corv::ventanas::buscar(QStringLiteral("frmAnimal")));
                QDate dia = QDate::currentDate();
                const QString esperada = ficha ? ficha->txtFechaEsperada->text().trimmed() : QString();
                if (!esperada.isEmpty()) {
                    const auto d = corv::conv::parseDate(esperada);
                    if (!d) throw corv::Error(13, QStringLiteral("No coinciden los tipos"));
                    dia = *d;
                }
                grdDatos.column(c::Fecha).setValue(diaDb(dia));
                CargarComboIDhembra(c::IDAnimal, "IDAnimal", "Nombre", "Nombre", dia);
                if (ficha) {
                    const QVariant ultimo = corv::BaseFinca().scalar(
                        QStringLiteral("SELECT IDParto FROM Partos WHERE IDAnimal = ? ORDER BY IDParto DESC LIMIT 1"),
                        {ficha->IDAnimalSeleccionado()});
                    corv::g_iNumeroParto = vacio(ultimo) ? 1 : corv::conv::toInt(ultimo) + 1;
                    grdDatos.column(c::IDParto).setValue(corv::g_iNumeroParto);
                }
            } else {
                fechaPropuesta();
            }
            grdDatos.column(c::IDTipoParto).setValue(1);
            // The mother's choice opens what the calving needs.
            for (int i : {c::Peso, c::IdGemelo, c::SexoCria2}) grdDatos.column(i).setLocked(true);
        } else if (es(clave, "Visitas")) {
            if (col != col::Visitas::Tecnico && col != col::Visitas::Socio) {
                if (iUltimoTecnico > 0) grdDatos.column(col::Visitas::Tecnico).setValue(iUltimoTecnico);
                if (iUltimoSocio > 0) grdDatos.column(col::Visitas::Socio).setValue(iUltimoSocio);
            }
            repintar();
        } else if (es(clave, "Mercado")) {
            for (int i = col::Mercado::PrecioBase; i <= col::Mercado::PromedioTotal; ++i) grdDatos.column(i).setValue(0);
            repintar();
        } else {
            static const char* const kConFecha[] = {"Calores",  "Palpaciones", "Castraciones", "Transferencia",
                                                    "Ordeno",   "Leche",       "Peso",         "Destetes",
                                                    "Secado",   "Preventiva",  "Curativa",     "Mastitis",
                                                    "CondicionCorporal", "MedicionUltrasonido"};
            for (const char* k : kConFecha)
                if (es(clave, k)) {
                    fechaPropuesta();
                    break;
                }
        }
    });
}

// ---- A choice from a drop-down -----------------------------------------------------------

void frmDatos::ComboSelect(int col) {
    corv::Procedimiento p(QStringLiteral("grdDatos_ComboSelect"), kObjeto);
    p.paso = 1;
    corv::g_bCancelarGrilla = false;
    corv::g_bComboSeleccionado = true;
    p.paso = 2;
    const QString clave = ClaveActual();
    const auto reaccionar = [&] {
        if (es(clave, "Calores")) ReaccionCalores(col);
        else if (es(clave, "Palpaciones")) ReaccionPalpaciones(col);
        else if (es(clave, "Partos")) ReaccionPartos(col);
        else if (es(clave, "Destetes")) ReaccionDestetes(col);
        else if (es(clave, "Ordeno") || es(clave, "Leche") || es(clave, "Secado")) ReaccionLactancia(col);
        else if (es(clave, "Peso")) ReaccionPeso(col);
        else if (es(clave, "Mercado")) repintar();
    };
    // A reaction the controller is told to leave has not accepted the choice.
    if (!p.ejecutar(reaccionar)) corv::g_bCancelarGrilla = true;
    // A reaction that read the grid's rows again dropped the row and its choice: nothing is
    // left for the column's update to judge.
    if (!grdDatos.editActive()) {
        corv::g_bCancelarGrilla = false;
        corv::g_bComboSeleccionado = false;
    }
}

// ---- Deleting a row ------------------------------------------------------------------------

void frmDatos::PrepararBorrado(const QString& clave) {
    using corv::grid::DeletionLog;
    const QString tabla = codigoTabla_ > 0 ? corv::basSincronizador::ObtenerNombreTabla(codigoTabla_) : QString();
    const DeletionLog registro = tabla.isEmpty() ? DeletionLog() : DataGrid::registroEliminado(tabla);
    // What the row made elsewhere goes with it: the straw of a service, the supply of a
    // treatment (that animal's only), the treatment of a supply's description.
    DeletionLog lateral;
    if (es(clave, "Calores")) {
        lateral = [](corv::db::Database&, const corv::db::Row& f) {
            const QVariant toro = f.value(QStringLiteral("IDToro"));
            if (vacio(toro)) return;
            corv::basSemen::EliminarSalidaSemen(corv::conv::toInt(toro),
                                                corv::conv::dateFromDb(f.value(QStringLiteral("Fecha")), false));
        };
    } else if (es(clave, "Preventiva") || es(clave, "Curativa")) {
        const bool curativa = es(clave, "Curativa");
        lateral = [curativa](corv::db::Database&, const corv::db::Row& f) {
            const QVariant tratamiento = f.value(curativa ? QStringLiteral("IDTratamiento") : QStringLiteral("IDPreventiva"));
            const QDate fecha = corv::conv::dateFromDb(f.value(QStringLiteral("Fecha")), false);
            if (vacio(tratamiento) || !fecha.isValid()) return;
            corv::CKardexSalida salida;
            if (!salida.EliminarSalidaKardexDesdePreventiva(
                    corv::conv::toInt(tratamiento), corv::conv::isoDate(fecha), curativa ? 2 : 3,
                    comoNumero(f.value(QStringLiteral("Valor"))).value_or(0),
                    comoNumero(f.value(QStringLiteral("IDListaCuentasKardex"))).value_or(0),
                    comoNumero(f.value(QStringLiteral("IDAnimal"))).value_or(0)))
                throw corv::Error(corv::grid::dataerr::RefusedWrite,
                                  QStringLiteral("No se pudo eliminar la salida de kárdex del tratamiento."));
        };
    } else if (es(clave, "Insumos")) {
        lateral = [](corv::db::Database&, const corv::db::Row& f) {
            corv::CListaGenerica lista;
            lista.ListaActual(2);
            lista.EliminarCnFinca(f.value(QStringLiteral("Descripcion")).toString());
        };
    }
    if (!lateral && !registro) {
        grdDatos.setDeletionLog({});
        return;
    }
    grdDatos.setDeletionLog([lateral, registro](corv::db::Database& db, const corv::db::Row& f) {
        if (lateral) lateral(db, f);
        if (registro) registro(db, f);
    });
}

// ---- Computed cells ------------------------------------------------------------------------

void frmDatos::UnboundColumnFetch(corv::grid::Bookmark bookmark, int col, QVariant& value) {
    const QString clave = corv::g_estadoAnimal.bSalidaGrabada ? QStringLiteral("Partos") : ClaveActual();
    if (es(clave, "Usuarios")) {
        if (col == col::Usuarios::Contrasena) value = QStringLiteral("Definir Contraseña");
        return;
    }
    if (!rsTablasClone || !rsTablasClone->seek(bookmark)) return;
    corv::Procedimiento p(QStringLiteral("grdDatos_UnboundColumnFetch"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        // A farm file busy for a moment is asked again, three times at most; then the cell
        // stays as the grid passed it.
        for (int intento = 1;; ++intento) {
            try {
                QVariant calculado = value;
                corv::datos::Calcular(clave, *rsTablasClone, col, calculado);
                value = calculado;
                return;
            } catch (const corv::Error& e) {
                if (e.numero() != corv::nerr::InUseByAnotherUser) throw;
                if (intento == 3) return;
            }
        }
    });
}
