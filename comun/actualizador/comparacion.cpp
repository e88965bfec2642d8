#include "comun/actualizador/comparacion.h"

#include <QRegularExpression>

#include "comun/actualizador/comparacion_p.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_sincronizacion.h"
#include "platform/core/paths.h"

namespace corv::basActualizador {

namespace tablas {

namespace {
QString g_ultimoFallo;
}

std::shared_ptr<db::Database> plantilla() {
    if (g_dbPlantilla && g_dbPlantilla->isOpen()) return g_dbPlantilla;
    db::OpenOptions soloLectura;
    soloLectura.key = db::KeyMode::None;
    soloLectura.readOnly = true;
    return db::Database::open(paths::programFile(QStringLiteral("pFinca.bkp")), soloLectura);
}

QString nombreEnFinca(db::Database& db, const QString& tabla) {
    for (const QString& t : db.tables())
        if (t.compare(tabla, Qt::CaseInsensitive) == 0) return t;
    return {};
}

qint32 contarFilas(db::Database& db, const QString& tabla) {
    return qint32(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::Database::quoteIdentifier(tabla)))
                      .toLongLong());
}

void anotarFallo(const QString& texto) {
    if (g_ultimoFallo.isEmpty()) g_ultimoFallo = texto;
}

}  // namespace tablas

using namespace tablas;

QString UltimoFalloComparacion() { return g_ultimoFallo; }

// ---- Report ------------------------------------------------------------------------------

namespace {

const QString kCrearReporte = QStringLiteral(
    "CREATE TABLE ReporteActualizador (IDReporteActualizador INTEGER PRIMARY KEY AUTOINCREMENT, "
    "NombreTabla VARCHAR(100), TipoElemento VARCHAR(50), NombreElemento VARCHAR(100), Accion VARCHAR(50), "
    "NumeroRegistros INTEGER)");
const QString kCrearEliminados =
    QStringLiteral("CREATE TABLE EliminadosActualizador (IDReporteActualizador INTEGER, Registro TEXT)");

// Empties a work table, creating it first when the farm file lacks it.
void vaciar(const QString& borrar, const QString& crear) {
    db::Database& db = BaseFinca();
    try {
        db.exec(borrar);
    } catch (const Error& e) {
        if (e.numero() != nerr::TableNotFound) throw;
        db.exec(crear);
        db.exec(borrar);
    }
}

}  // namespace

bool BorrarReporteAnterior() {
    g_ultimoFallo.clear();
    Procedimiento p(QStringLiteral("BorrarReporteAnterior"), kObjeto);
    p.paso = 1;
    const Resultado r1 = correr(p, [] { vaciar(QStringLiteral("DELETE FROM ReporteActualizador"), kCrearReporte); });
    if (r1 == Resultado::Salio) return false;
    p.paso = 2;
    const Resultado r2 =
        correr(p, [] { vaciar(QStringLiteral("DELETE FROM EliminadosActualizador"), kCrearEliminados); });
    if (r1 != Resultado::Hecho || r2 != Resultado::Hecho) {
        anotarFallo(QStringLiteral("No se pudo vaciar el reporte de la actualización anterior."));
        return false;
    }
    return true;
}

void RegistrarDiferencia(const QString& nombreTabla, const QString& tipoElemento, const QString& nombreElemento,
                         const QString& accion, qint32 numeroRegistros) {
    Procedimiento p(QStringLiteral("RegistrarDiferencia"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        BaseFinca().exec(QStringLiteral("INSERT INTO ReporteActualizador (NombreTabla, TipoElemento, NombreElemento, "
                                    "Accion, NumeroRegistros) VALUES (?, ?, ?, ?, ?)"),
                     {nombreTabla, tipoElemento, nombreElemento.left(100), accion, numeroRegistros});
    });
}

// ---- Built-in lists ------------------------------------------------------------------------

const std::vector<TablaLista>& TablasNivelar() {
    static const std::vector<TablaLista> lista = {
        {"Abortos", "IDAnimal"},
        {"Aforos", "IDPotrero"},
        {"AjusteEdadMadre", "IDAjusteEdadMadre"},
        {"AnimalACC", "IDAnimalACC"},
        {"AnimalAdicional", "IDAnimal"},
        {"AnimalEPD", "IDAnimalEPD"},
        {"Animales", "IDAnimal"},
        {"CaloresServicios", "IDAnimal"},
        {"Categorias", "IDCategoria"},
        {"CategoriasActividad", "IDCategoria"},
        {"CondicionCorporal", "IDAnimal"},
        {"ControlLechero", "IDAnimal"},
        {"ControlMastitis", "IDAnimal"},
        {"Curativa", "IDAnimal"},
        {"DatosEmail", "Control"},
        {"DatosFinca", "Control"},
        {"DatosFincaAdicionales", "CodParametro"},
        {"DatosFincaEquipos", "Nombre"},
        {"DatosFincaTopografia", "Nombre"},
        {"DatosFincaUsos", "Nombre"},
        {"Destetes", "IDAnimal"},
        {"Economia", "IDTransaccion"},
        {"EntradaAnimales", "IDEntradaAnimales"},
        {"", ""},
        {"EntradasKardex", "IDEntrada"},
        {"EntradasSemen", "IDEntrada"},
        {"Fertilidad", "IDAnimal"},
        {"Grupos", "IDGrupo"},
        {"GruposPersonalizado", "Listado"},
        {"", ""},
        {"InventarioKardex", "IDInventarioKardex"},
        {"InventarioSemen", "IDInventarioSemen"},
        {"Kardex", "IDElemento"},
        {"Labores", "IDPotrero"},
        {"ListaActividades", "Descripcion"},
        {"ListaCompradores", "IDComprador"},
        {"ListaDestino", "Descripcion"},
        {"ListaDiagnosticos", "Descripcion"},
        {"ListaElementos", "Descripcion"},
        {"ListaEmpleados", "Nombre"},
        {"ListaEPDsACC", "IDDescripcion"},
        {"ListaGrupo", "Descripcion"},
        {"ListaLabores", "Descripcion"},
        {"ListaMotivosBonificacionLeche", "IDMotivoBonificacion"},
        {"ListaMotivosSalida", "NombreMotivo"},
        {"ListaOrigen", "Descripcion"},
        {"ListaPreventiva", "DescripcionTratamiento"},
        {"ListaRubros", "Descripcion"},
        {"ListaSemen", "IDElemento"},
        {"Lluvias", "Fecha"},
        {"MensajesEmail", "idMensajeTexto"},
        {"Mercado", "IDMercado"},
        {"Palpaciones", "IDAnimal"},
        {"ParamAnalisisAutomatico", "IDParamAnalisisAutomatico"},
        {"ParamEstocastico", "IDParamEstocastico"},
        {"ParametrosVarios", "Nombre"},
        {"ParamPreventiva", "IDTratamiento"},
        {"ParamSup", "DiasPostParto1"},
        {"ParamValor", "Fecha"},
        {"Partos", "IDAnimal"},
        {"Pastoreo", "IDAnimal"},
        {"Pesajes", "IDAnimal"},
        {"PEscrotal", "IDAnimal"},
        {"Potreros", "IDPotrero"},
        {"Prefijo", "idRaza"},
        {"PreventivaAplicada", "IDAnimal"},
        {"Razas", "Nombre"},
        {"RazaAnimales", "IDAnimal"},
        {"RazasCrucesLM", "GuidRazasCrucesLM"},
        {"SalidaAnimales", "IDSalidaAnimales"},
        {"SalidasKardex", "IDSalida"},
        {"SalidasSemen", "IDSalida"},
        {"Secado", "IDAnimal"},
        {"TransferenciaEmbriones", "IDAnimal"},
        {"Trazabilidad", "IDAnimal"},
        {"VitFIV", "IDVitFIV"},
        {"VitListaProducto", "IDVitProducto"},
        {"VitOPU", "IDVitOPU"},
        {"VitOrdinalReceptora", "IDAnimal"},
        {"VitPalpaciones", "IDAnimal"},
        {"VitProtocolo", "IDVitProtocolo"},
        {"VitSesionOPU", "IDVitSesionOPU"},
        {"VitSincronizacion", "IDVitSincronizacion"},
        {"VitTecnico", "IDVitTecnico"},
        {"VitToroProgramado", "IDVitToroProgramado"},
        {"ListaTipoDestete", "IDTipoDestete"},
        {"TecnicoReporteLM", "IDTecnicoReporteLM"},
        {"RazasCrucesBN", "GuidRazasCrucesBN"},
        {"Identificacion", "IDIdentificacion"},
        {"", ""},
        {"", ""},
    };
    return lista;
}

const std::vector<TablaLista>& TablasCatalogo() {
    static const std::vector<TablaLista> lista = {
        {"Departamentos", "IDDepartamento"},
        {"LimousinTipoServicio", "IDTipoServicio"},
        {"ListaConceptos", "IDConcepto"},
        {"ListaExplotacion", "IDListaExplotacion"},
        {"ListaMotivosEntrada", "IDMotivoEntrada"},
        {"ListaObsParto", "IDObservacion"},
        {"ListaPartes", "IDParte"},
        {"ListaPastoreo", "IDPastoreo"},
        {"ListaTipos", "IDTipo"},
        {"ListaUnidad", "IDUnidad"},
        {"MultifincaUltimo", "NomCampo"},
        {"Municipios", "IDMunicipio"},
        {"Paises", "IDPais"},
        {"ProductividadFactores", "IDIndicador"},
        {"ProductividadIndicadores", "IDIndicador"},
        {"TipoConcepcion", "idTipoConcepcion"},
        {"VitCalidadEmbrion", "IDVitCalidadEmbrion"},
        {"ListaIndicador", "CodigoIndicador"},
        {"InformePorTiempo", QStringLiteral("Número")},
        {"TipoServicio", "Descripcion"},
        {"TipoLocalizacionFierro", "Descripcion"},
        {"TipoNariz", "Descripcion"},
        {"GradoPurezaAN", "SiglaGrado"},
        {"TipoIdentificacionDescripcion", "Descripcion"},
        {"ListaMotivosSalidaKardex", "Descripcion"},
        {"TipoDispositivo", "Descripcion"},
        {"EstadoAprobacionAnimal", "Descripcion"},
        {"TipoUbre", "Descripcion"},
        {"TipoIdentificacion", "NombreTipoIdentificacion"},
        {"CampoPersonalizado", "Nombre"},
        {"EquivalenciaCamposMaqOrd", "CampoCorval,TablaCorval,Orden"},
    };
    return lista;
}

namespace {
int posicion(const std::vector<TablaLista>& lista, const QString& nombre) {
    if (nombre.isEmpty()) return 0;
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i].tabla == nombre) return int(i) + 1;
    return 0;
}
}  // namespace

int PosicionTablaNivelar(const QString& nombre) { return posicion(TablasNivelar(), nombre); }
int PosicionTablaCatalogo(const QString& nombre) { return posicion(TablasCatalogo(), nombre); }

QString CondicionCamposCatalogo(const QString& camposCoincidencia, const db::Row& filaPlantilla,
                                db::Params& valores) {
    QString condicion = QStringLiteral("1");
    for (const QString& campo : camposCoincidencia.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // The field must be a column of the template's row: only such names reach the SQL.
        const QVariant& v = filaPlantilla.value(campo.trimmed());
        condicion += QStringLiteral(" and %1 IS ?").arg(db::Database::quoteIdentifier(campo.trimmed()));
        valores.add(v);
    }
    return condicion;
}

// ---- Comparison ----------------------------------------------------------------------------

namespace {

// Declared types compared as SQLite writes them back, without blanks or letter case.
QString tipoNormal(const QString& tipo) {
    static const QRegularExpression blancos(QStringLiteral("\\s+"));
    return tipo.toUpper().remove(blancos);
}

struct Tratamiento {
    bool hecho = true;
    bool salir = false;
};

Tratamiento compararTabla(Procedimiento& p, db::Database& db, db::Database& plant, const QString& tabla) {
    Tratamiento t;
    auto cuenta = [&](Resultado r) {
        if (r != Resultado::Hecho) t.hecho = false;
        if (r == Resultado::Salio) t.salir = true;
        return r == Resultado::Hecho;
    };

    p.paso = 9;
    QString tablaFinca;
    if (!cuenta(correr(p, [&] { tablaFinca = nombreEnFinca(db, tabla); }))) return t;

    if (tablaFinca.isEmpty()) {
        // Not in the farm file: the template's table with its rows.
        p.paso = 25;
        if (!copiarTabla(p, db, plant, tabla)) {
            t.hecho = false;
            t.salir = p.salio();
            return t;
        }
        basFunciones::CrearDatosCentralizacion(tabla);
        return t;
    }

    // Field by field. SQLite's column names do not count letter case, so neither does the
    // search for a counterpart: "IdAnimal" is the template's "IDAnimal".
    p.paso = 20;
    bool diferente = false;
    std::vector<db::ColumnInfo> campos, camposFinca;
    if (!cuenta(correr(p, [&] {
            campos = plant.columns(tabla);
            camposFinca = db.columns(tablaFinca);
        })))
        return t;
    for (const db::ColumnInfo& c : campos) {
        p.paso = 21;
        const db::ColumnInfo* par = nullptr;
        for (const db::ColumnInfo& f : camposFinca) {
            p.paso = 22;
            if (f.name.compare(c.name, Qt::CaseInsensitive) == 0) {
                par = &f;
                break;
            }
        }
        if (par) {
            p.paso = 26;
            if (tipoNormal(par->type) != tipoNormal(c.type) || par->notNull != c.notNull) {
                p.paso = 27;
                qint32 filas = 0;
                if (!cuenta(correr(p, [&] { filas = contarFilas(db, tablaFinca); }))) return t;
                RegistrarDiferencia(tabla, QStringLiteral("Campo"), c.name, QStringLiteral("Modificado"), filas);
                diferente = true;
            }
        } else {
            p.paso = 31;
            qint32 filas = 0;
            if (!cuenta(correr(p, [&] { filas = contarFilas(db, tablaFinca); }))) return t;
            RegistrarDiferencia(tabla, QStringLiteral("Campo"), c.name, QStringLiteral("Agregado"), filas);
            diferente = true;
        }
    }

    p.paso = 25;
    if (const int n = PosicionTablaNivelar(tabla)) {
        if (!NivelarTablas(tabla, TablasNivelar()[n - 1].campos)) t.hecho = false;
        return t;
    }
    const int c = PosicionTablaCatalogo(tabla);
    if (diferente) {
        // A table of neither list, or a catalogue, keeps its rows through the rebuild.
        Procedimiento pn(QStringLiteral("NivelarTablas"), kObjeto);
        if (!reconstruir(pn, db, plant, tabla, tablaFinca)) {
            t.hecho = false;
            return t;
        }
    }
    if (c) {
        Procedimiento pn(QStringLiteral("NivelarTablas"), kObjeto);
        if (!insertarFilasPlantilla(pn, db, plant, tabla, TablasCatalogo()[c - 1].campos, true)) t.hecho = false;
    }
    return t;
}

}  // namespace

bool CompararTablas() {
    Procedimiento p(QStringLiteral("CompararTablas"), kObjeto);
    p.paso = 0;
    bool todo = true;
    std::shared_ptr<db::Database> plant;
    QStringList nombres;
    if (correr(p, [&] {
            BaseFinca();
            plant = plantilla();
            nombres = plant->tables();
        }) != Resultado::Hecho) {
        anotarFallo(QStringLiteral("No se pudo leer la plantilla de la base de datos."));
        return false;
    }
    db::Database& db = *g_dbFinca;
    for (const QString& tabla : nombres) {
        p.paso = 3;
        p.paso = 7;
        if (tabla.startsWith(QLatin1String("MSys"))) {
            p.paso = 8;
            continue;
        }
        const Tratamiento t = compararTabla(p, db, *plant, tabla);
        if (!t.hecho) {
            todo = false;
            anotarFallo(QStringLiteral("La tabla %1 no se pudo igualar a la de la plantilla.").arg(tabla));
        }
        if (t.salir) return false;
    }
    return todo;
}

}  // namespace corv::basActualizador
