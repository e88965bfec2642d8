// The road of a numbered listing: its run, its table, its dispatch to the writer and the
// viewer, and the openers that go around the run.
#include "listings/basListados_pasos.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/RegistroVentanas.h"
#include "comun/basFunciones_sincronizacion.h"
#include "comun/basPasswords.h"
#include "listings/CPersonalizado.h"
#include "listings/basListados.h"
#include "listings/basListados_busquedas.h"
#include "listings/basListados_catalogo.h"
#include "listings/basListados_ejecucion.h"
#include "listings/basListados_visor.h"
#include "platform/core/conv.h"
#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "platform/ui/prompter.h"

namespace corv::basListados {
namespace {

const QString kModulo = QStringLiteral("basListados");

// The main window's pointer is the hourglass while a listing runs, and back on every way out.
class CursorEspera {
public:
    CursorEspera() : ventana_(g_frmPrincipal) {
        if (ventana_) ventana_->setCursor(Qt::WaitCursor);
    }
    ~CursorEspera() {
        if (ventana_) ventana_->unsetCursor();
    }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;

private:
    QPointer<QWidget> ventana_;
};

// The accounting and economy passwords: the main window's flags, asked while not set.
bool puerta(const char* bandera, bool contabilidad) {
    QObject* principal = g_frmPrincipal;
    bool autenticado = principal ? principal->property(bandera).toBool() : false;
    const bool ok = contabilidad ? basPasswords::pedirContabilidad(autenticado) : basPasswords::pedirEconomia(autenticado);
    if (principal) principal->setProperty(bandera, autenticado);
    return ok;
}

bool esContable(qint16 n) { return (n >= 85 && n <= 90) || n == 97 || n == 98; }

// A viewer made for a run that never showed goes with the next one.
void descartarVisorOculto() {
    if (fListadoActual && !fListadoActual->isVisible() && !fListadoActual->parentWidget()) fListadoActual->deleteLater();
    fListadoActual = nullptr;
}

void cargarEnVisor(QWidget* ventana, const QString& titulo, bool conTitulo) {
    if (!ventana) return;
    if (conTitulo) ventana->setWindowTitle(titulo);
    if (VisorListado* v = Visor(ventana)) v->CargarPagina();
}

}  // namespace

QWidget* NuevoVisor() { return ventanas::nueva(QStringLiteral("frmListado")); }
VisorListado* Visor(QWidget* ventana) { return dynamic_cast<VisorListado*>(ventana); }

void NoDisponible() { ventanas::NoDisponible(); }

QString ArchivoInforme() { return paths::dataFile(QStringLiteral("Informe.htm")); }

void MostrarListado(const QString& titulo) {
    QWidget* visor = NuevoVisor();
    if (!visor) return;
    cargarEnVisor(visor, titulo, true);
    ventanas::mostrar(visor);
}

QString FuenteExistente(db::Database& db, const QString& nombre) {
    QString limpio = nombre.trimmed();
    if (limpio.startsWith(QLatin1Char('[')) && limpio.endsWith(QLatin1Char(']'))) limpio = limpio.mid(1, limpio.size() - 2);
    for (const QString& t : db.views() + db.tables())
        if (t.compare(limpio, Qt::CaseInsensitive) == 0) return t;
    return {};
}

int MostrarModal(const QString& nombre, const std::function<void(QWidget&)>& antes,
                 const std::function<void(QWidget&)>& despues) {
    QPointer<QWidget> w = ventanas::nueva(nombre);
    if (!w) return -1;
    std::unique_ptr<QWidget> duenio(w.data());
    if (antes) antes(*w);
    int resultado = QDialog::Rejected;
    if (auto* d = qobject_cast<QDialog*>(w.data())) {
        d->setAttribute(Qt::WA_DeleteOnClose, false);
        resultado = d->exec();
    } else {
        // A window that is not a dialog: modal until it hides.
        w->setWindowModality(Qt::ApplicationModal);
        QEventLoop bucle;
        struct Vigia : QObject {
            QEventLoop* bucle;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Hide || e->type() == QEvent::Close) bucle->quit();
                return false;
            }
        } vigia;
        vigia.bucle = &bucle;
        w->installEventFilter(&vigia);
        w->show();
        if (w && w->isVisible()) bucle.exec();
        if (w) w->removeEventFilter(&vigia);
    }
    if (!w) {
        (void)duenio.release();  // it went by itself
        return resultado;
    }
    if (despues) despues(*w);
    return resultado;
}

// ---- The run -------------------------------------------------------------------------------------

void PasosListados(qint16 numero) {
    const Listado* l = Catalogo(numero);
    // What the program cannot do yet is said before any dialog.
    if (!l || !Disponible(numero)) {
        NoDisponible();
        return;
    }
    // The accounting and economy listings keep their passwords, whatever the road in.
    if (esContable(numero) && !puerta("bAutenticadoContabilidad", true)) return;
    if (numero == 30 && !puerta("bAutenticadoEconomia", false)) return;
    // One listing at a time: a second command while one runs does nothing.
    const TurnoEjecucion turno = TomarEjecucion();
    if (!turno) return;
    const MemoriaEjecucion memoria;

    Procedimiento p(QStringLiteral("PasosListados"), kModulo);
    CursorEspera cursor;
    const std::initializer_list<int> omitir = {nerr::TableNotFound};
    p.paso = 1;
    bListadoCancelado = false;
    p.paso = 2;
    iNumeroListado = numero;

    p.paso = 3;
    int periodo = -1;
    if (l->fechas == Fechas::Contable) periodo = MostrarModal(QStringLiteral("frmPeriodoProyContab"));
    else if (l->fechas == Fechas::Periodo) periodo = MostrarModal(QStringLiteral("frmPeriodoProyeccion"));

    QString labores, potreros;
    p.paso = 4;
    if (l->filtro == FiltroExtra::Labores)
        MostrarModal(QStringLiteral("frmLaboresFiltro"), {}, [&](QWidget& w) {
            labores = w.property("sIdLabores").toString();
            potreros = w.property("sIdPotreros").toString();
        });
    p.paso = 5;
    if (l->filtro == FiltroExtra::Potreros)
        MostrarModal(QStringLiteral("frmBromatologicoFiltro"), {},
                     [&](QWidget& w) { potreros = w.property("sIdPotreros").toString(); });

    // The calendar looks a month ahead: its final date moves only when the dates were accepted.
    p.paso = 6;
    if (numero == 34 && periodo == QDialog::Accepted && !bListadoCancelado)
        if (!p.ejecutar([&] {
                const QVariantMap f = basFunciones::LeerFechasListado();
                const QDate final_ = f.value(QStringLiteral("Final")).toDate();
                basFunciones::GuardarFechasListado(f.value(QStringLiteral("Proyeccion")).toDate(),
                                                   f.value(QStringLiteral("Inicial")).toDate(), final_.addDays(31));
            }))
            return;
    p.paso = 7;
    if (bListadoCancelado) return;

    p.paso = 8;
    if (!p.ejecutar([&] { GenerarTabla(numero); }, omitir)) return;
    p.paso = 9;
    if (l->filtro == FiltroExtra::Labores) FiltrarLabores(labores, potreros);
    if (l->filtro == FiltroExtra::Potreros) FiltrarPotreros(potreros);

    p.paso = 10;
    descartarVisorOculto();
    fListadoActual = NuevoVisor();

    p.paso = 11;
    if (l->seleccion) {
        if (bVerFiltro) {
            // In listing mode the wizard writes the criteria, selects and narrows the table.
            bModoListado = true;
            if (!ventanas::abrirCon(QStringLiteral("frmReportes"), {})) MostrarModal(QStringLiteral("frmReportes"));
            if (bListadoCancelado) return;
        } else {
            // A run the user ended on an error leaves an incomplete selection: no listing.
            if (!personalizado().GenerarSeleccionados()) {
                descartarVisorOculto();
                return;
            }
            personalizado().FiltrarPersonalizado();
        }
        if (numero == 67) EjecutarRutina(QStringLiteral("GenerarAnova"), {QStringLiteral("PesoAjustado")});
        if (numero == 68) EjecutarRutina(QStringLiteral("GenerarAnova"), {QStringLiteral("Acumulado305T")});
    }

    p.paso = 12;
    if (l->totales) personalizado().LlenarTotales(QString());

    p.paso = 13;
    if (l->grafico) {
        p.ejecutar([&] { EjecutarRutina(QString::fromUtf8(l->grafico)); });
        return;
    }
    if (!p.ejecutar([&] { GenerarListado(iNumeroListado); }, omitir)) return;
    if (bListadoCancelado) return;
    p.paso = 14;
    if (fListadoActual) p.ejecutar([&] { ventanas::mostrar(fListadoActual); });
}

void GenerarTabla(qint16 numero) {
    Procedimiento p(QStringLiteral("GenerarTabla"), kModulo);
    CursorEspera cursor;
    p.paso = 1;
    bModoListado = true;
    p.paso = 2;
    const Listado* l = Catalogo(numero);
    if (!l) return;
    if (l->constructor) {
        p.ejecutar([&] { EjecutarRutina(QString::fromUtf8(l->constructor)); });
        return;
    }
    if (numero == 30) {
        // The animals are valued at the projection date (today when none is stored).
        p.ejecutar([&] {
            const QDate d = LeerFechas(BaseFinca()).proyeccion;
            CargarPreciosPorEdad(d.isValid() ? d : QDate::currentDate(), colPreciosPorEdad);
        });
    }
    const QString fuente = FuenteDe(numero);
    if (fuente.isEmpty()) return;  // the writer or the caller builds what the page needs
    p.ejecutar([&] { GeneraTabla(fuente); });
}

void GeneraTabla(const QString& fuente) {
    Procedimiento p(QStringLiteral("GeneraTabla"), kModulo);
    const std::initializer_list<int> omitir = {nerr::TableNotFound, nerr::ObjectNotFound};
    p.paso = 1;
    // The name reaches the statements only as a table or view the farm has, so a missing
    // source leaves the previous listing table in place.
    QString nombre;
    QStringList columnas;
    std::vector<QVector<QVariant>> filas;
    if (!p.ejecutar([&] {
            auto& db = BaseFinca();
            nombre = FuenteExistente(db, fuente);
            if (nombre.isEmpty())
                throw Error(3078, QStringLiteral("No se encuentra la tabla o consulta de entrada '%1'.").arg(fuente));
            columnas = db.query(QStringLiteral("SELECT * FROM ") + db::Database::quoteIdentifier(nombre) +
                                QStringLiteral(" LIMIT 0"))
                           .columnNames();
            // One read of the source, every value as text of up to 255 characters.
            QStringList seleccion;
            for (const QString& c : columnas)
                seleccion << QStringLiteral("substr(CAST(") + db::Database::quoteIdentifier(c) + QStringLiteral(" AS TEXT), 1, 255)");
            auto q = db.query(QStringLiteral("SELECT ") + seleccion.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                              db::Database::quoteIdentifier(nombre));
            const int n = int(columnas.size());
            while (q.next()) {
                QVector<QVariant> fila(n);
                for (int i = 0; i < n; ++i) fila[i] = q.value(i);
                filas.push_back(std::move(fila));
            }
        }))
        return;
    if (nombre.isEmpty() || columnas.isEmpty()) return;

    // The computed columns in the same pass, before the table is written once.
    p.paso = 8;
    personalizado().CalcularFilas(columnas, filas, nombre);

    p.paso = 4;
    QStringList declaracion, citadas;
    for (const QString& c : columnas) {
        const QString q = db::Database::quoteIdentifier(c);
        declaracion << q + QStringLiteral(" TEXT (255)");
        citadas << q;
    }
    const int porFila = int(columnas.size());
    const int porSentencia = std::max(1, std::min(200, 999 / porFila));
    const QString una = QLatin1Char('(') + QStringList(porFila, QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
    const auto insertar = [&](int k) {
        return QStringLiteral("INSERT INTO Personalizado (") + citadas.join(QStringLiteral(", ")) +
               QStringLiteral(") VALUES ") + QStringList(k, una).join(QLatin1Char(','));
    };
    // Drop, create and fill together: a failure keeps the previous listing table whole.
    if (!p.ejecutar(
            [&] {
                auto& db = BaseFinca();
                const QString completa = insertar(porSentencia);
                db::Transaction t(db);
                db.exec(QStringLiteral("DROP TABLE IF EXISTS Personalizado"));
                db.exec(QStringLiteral("CREATE TABLE Personalizado (") + declaracion.join(QStringLiteral(", ")) +
                        QLatin1Char(')'));
                db::Params valores;
                int pendientes = 0;
                for (const auto& fila : filas) {
                    for (const QVariant& v : fila) valores.add(v);
                    if (++pendientes == porSentencia) {
                        db.exec(completa, valores);
                        valores = db::Params();
                        pendientes = 0;
                    }
                }
                if (pendientes > 0) db.exec(insertar(pendientes), valores);
                t.commit();
            },
            omitir))
        return;
    // One connection serves the whole program: nothing is reopened after the copy.
    p.paso = 7;
    personalizado().GeneraTablaTotales(QStringLiteral("Personalizado"), QString());
}

// ---- Dispatch ------------------------------------------------------------------------------------

void GenerarListado(qint16 numero) {
    Procedimiento p(QStringLiteral("GenerarListado"), kModulo);
    CursorEspera cursor;
    p.paso = 1;
    bModoListado = true;
    struct AlSalir {
        ~AlSalir() { bModoListado = false; }
    } alSalir;
    const Listado* l = Catalogo(numero);
    if (!l) return;

    auto escribir = [&](const QString& rutina, const QVariantList& argumentos = {}) {
        bool hecho = false;
        p.paso = 2;
        p.ejecutar([&] {
            hecho = EjecutarRutina(rutina, argumentos);
            if (!hecho) NoDisponible();
        });
        return hecho;
    };
    auto visor = [&] {
        if (!fListadoActual) fListadoActual = NuevoVisor();
        return fListadoActual.data();
    };

    if (numero == 2) {
        bool cancelado = true;
        const int r = MostrarModal(QStringLiteral("frmIncluidos"), {},
                                   [&](QWidget& w) { cancelado = w.property("bCancel").toBool(); });
        if (r < 0 || cancelado) {
            bListadoCancelado = true;
            return;
        }
        if (escribir(QStringLiteral("HistoriaAnimal"), {lIDAnimalHistoria}))
            cargarEnVisor(visor(), QString::fromUtf8(l->titulo), true);
        return;
    }
    if (numero == 62) {
        if (escribir(QStringLiteral("HistoriaAnimal"), {lIDAnimalHistoria}))
            cargarEnVisor(visor(), QString::fromUtf8(l->titulo), true);
        return;
    }
    if (numero == 35) {
        if (bListadoExcel) {
            p.paso = 2;
            p.ejecutar([] { ExcelPersonalizado(); });
            return;
        }
        if (!escribir(QStringLiteral("Personalizado"))) return;
        // The custom listing's own viewer, kept between its runs.
        if (!fListadoPersonalizado) fListadoPersonalizado = NuevoVisor();
        if (VisorListado* v = Visor(fListadoPersonalizado)) v->MostrarEnviarAGrupo();
        cargarEnVisor(fListadoPersonalizado, QStringLiteral("Personalizado"), true);
        if (fListadoPersonalizado) ventanas::mostrar(fListadoPersonalizado);
        return;
    }
    if (numero == 69) {
        if (!escribir(QStringLiteral("PersonalizadoAnova"))) return;
        if (QWidget* asistente = ventanas::buscar(QStringLiteral("frmListadosAnova")))
            ventanas::invocar(asistente, "MostrarListado", {QStringLiteral("Personalizado Anova")});
        return;
    }
    if (numero >= 55 && numero <= 61) MostrarModal(QStringLiteral("frmSesionesOPUSelect"));  // either answer goes on

    QString escritor = l->escritor ? QString::fromUtf8(l->escritor) : QString();
    QString titulo = l->titulo ? QString::fromUtf8(l->titulo) : QString();
    if (numero == 76) escritor = EscritorReporteTecnico(&titulo);
    if (escritor.isEmpty()) return;  // the number writes nothing
    if (!escribir(escritor)) return;
    p.paso = 3;
    p.ejecutar([&] { cargarEnVisor(visor(), titulo, numero != 44); });
}

// ---- Direct openers ---------------------------------------------------------------------------------

void GenerarListadoDirecto(qint16 numero, bool verFiltro, bool pedirPeriodo) {
    Procedimiento p(QStringLiteral("GenerarListadoDirecto"), kModulo);
    const TurnoEjecucion turno = TomarEjecucion();
    if (!turno) return;
    p.paso = 1;
    descartarVisorOculto();
    fListadoActual = NuevoVisor();
    iNumeroListado = numero;
    p.paso = 2;
    bool fechasPredefinidas = true;
    p.paso = 3;
    if (pedirPeriodo) {
        bListadoCancelado = false;
        MostrarModal(QStringLiteral("frmPeriodoProyeccion"));
        fechasPredefinidas = false;
        if (bListadoCancelado) {
            descartarVisorOculto();
            return;
        }
    }
    p.paso = 4;
    bVerFiltro = verFiltro;
    p.paso = 5;
    p.ejecutar([&] { EjecutarRutina(QStringLiteral("CrearFiltrosPredefinidos"), {fechasPredefinidas}); });
    p.paso = 6;
    GenerarListado(numero);
    p.paso = 7;
    personalizado().BorrarFiltro();
    p.paso = 8;
    if (fListadoActual && !bListadoCancelado) p.ejecutar([&] { ventanas::mostrar(fListadoActual); });
}

void GenerarListadoDirectoConTabla(qint16 numero, bool verFiltro, bool abrirAsistente, bool pedirPeriodo) {
    Procedimiento p(QStringLiteral("GenerarListadoDirecto"), kModulo);
    const TurnoEjecucion turno = TomarEjecucion();
    if (!turno) return;
    const MemoriaEjecucion memoria;
    p.paso = 1;
    descartarVisorOculto();
    fListadoActual = NuevoVisor();
    bVerFiltro = verFiltro;
    iNumeroListado = numero;
    p.paso = 2;
    p.ejecutar([&] { EjecutarRutina(QStringLiteral("CrearFiltrosPredefinidos"), {true}); });
    p.paso = 3;
    if (pedirPeriodo) {
        bListadoCancelado = false;
        MostrarModal(QStringLiteral("frmPeriodoProyeccion"));
        if (bListadoCancelado) {
            descartarVisorOculto();
            return;
        }
        bVerFiltro = verFiltro;  // the dialog's own option does not stand
    }
    p.paso = 4;
    GenerarTabla(numero);
    p.paso = 5;
    if (abrirAsistente && !ventanas::abrirCon(QStringLiteral("frmReportes"), {})) MostrarModal(QStringLiteral("frmReportes"));
    p.paso = 6;
    if (!personalizado().GenerarSeleccionados()) {
        descartarVisorOculto();
        return;
    }
    personalizado().FiltrarPersonalizado();
    personalizado().LlenarTotales(QString());
    p.paso = 7;
    GenerarListado(numero);
    personalizado().BorrarFiltro();
    if (fListadoActual && !bListadoCancelado) p.ejecutar([&] { ventanas::mostrar(fListadoActual); });
}

}  // namespace corv::basListados
