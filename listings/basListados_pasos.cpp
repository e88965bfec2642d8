#include "listings/basListados_pasos.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QSaveFile>
#include <QSet>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_sincronizacion.h"
#include "herd/CCategoria.h"
#include "listings/CPersonalizado.h"
#include "listings/basListados.h"
#include "listings/basListados_filas.h"
#include "comun/RegistroVentanas.h"
#include "platform/core/conv.h"
#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "platform/ui/prompter.h"
#include "platform/web/html.h"
#include "platform/web/pageview.h"

namespace corv::basListados {
namespace {

const QString kModulo = QStringLiteral("basListados");

// The listings this version runs. A later listing adds its row here with its view, its
// steps and its writer.
const DefinicionListado kListados[] = {
    {79, "vw_ListInventarioVisible", false, false, true, &ListInventario, "Inventario por Potrero"},
};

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
    QWidget* ventana_;
};

QString fecha(const QDate& d) { return conv::formatDate(d, QStringLiteral("dd-mmm-yyyy")); }
QString esc(const QString& t) { return web::escapeHtml(t); }
QString comillas(const QString& t) { return QLatin1Char('"') + t + QLatin1Char('"'); }

QVariant parametro(db::Database& db, const QString& nombre) {
    return db.scalar(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"), {nombre});
}

QString datoFinca(db::Database& db, const QString& control, const QString& siNulo) {
    const QVariant v =
        db.scalar(QStringLiteral("SELECT Valor FROM DatosFinca WHERE Control = ? COLLATE NOCASE LIMIT 1"), {control});
    return (v.isValid() && !v.isNull()) ? v.toString() : siNulo;
}

void guardarPagina(const QStringList& lineas) {
    QSaveFile archivo(ArchivoInforme());
    if (!archivo.open(QIODevice::WriteOnly))
        throw Error(nerr::DiskError, QStringLiteral("No se puede escribir el listado: ") + archivo.errorString());
    archivo.write((lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    if (!archivo.commit())
        throw Error(nerr::DiskError, QStringLiteral("No se puede escribir el listado: ") + archivo.errorString());
}

// The listing window: the main window's page viewer under the listing's caption.
void mostrarListado(const QString& titulo) {
    if (!g_frmPrincipal) return;
    auto* vista = g_frmPrincipal->findChild<web::PageView*>(QStringLiteral("webInforme"));
    auto* ventana = g_frmPrincipal->findChild<QMdiSubWindow*>(QStringLiteral("frmInforme"));
    if (!vista) return;
    if (ventana) {
        ventana->setWindowTitle(titulo);
        ventana->show();
    }
    vista->navigate(ArchivoInforme());
    if (ventana) {
        ventana->showMaximized();
        ventanas::alFrente(vista);
    }
}

// Columns of the inventory page (listings 1 and 79), in the order of the listing table.
struct ColumnaInventario {
    int posicion;
    const char* titulo;
    const char* ancho;
    int fila;            // header row
    const char* orden;   // sort type of sortReport
    const char* tipoDato;
};
const ColumnaInventario kInventario[] = {
    {0, "ID Animal", "10%", 1, "Cadena", "Cadena"}, {1, "Madre", "6%", 1, "Cadena", "Cadena"},
    {2, "Padre", "6%", 1, "Cadena", "Cadena"},      {3, "Raza(%)", "10%", 1, "Cadena", "Cadena"},
    {4, "Edad", "13%", 1, "numero", "Numero"},      {5, "Sexo", "6%", 1, "Cadena", "Cadena"},
    {6, "Color", "10%", 1, "Cadena", "Cadena"},     {7, "Fecha", "10%", 2, "Cadena", "Cadena"},
    {8, "kg.", "6%", 2, "numero", "Numero"},        {9, "Categoría", "21%", 1, "Cadena", "Cadena"},
};

QString celdaOrden(const ColumnaInventario& c) {
    return QStringLiteral("<TH  width='") + QLatin1String(c.ancho) + QLatin1Char('\'') +
           (c.fila == 1 ? QStringLiteral(" rowspan='2'") : QString()) + QStringLiteral(" onclick='sortReport(") +
           QString::number(c.posicion) + QStringLiteral(", ") + comillas(QLatin1String(c.orden)) +
           QStringLiteral(");'>") + QString::fromUtf8(c.titulo) + QStringLiteral("</TH>");
}

const QString kIdentAlterna = QStringLiteral("<TH  width='10%' rowspan='2'>Ident. Alterna</TH>");

// A row's key on the page: the animal's number in twelve digits. A whole number is written
// directly (the page has one per animal of the herd); anything else through the pattern.
QString claveFila(const QString& animal) {
    const double v = conv::val(animal);
    if (v >= 0 && !std::signbit(v) && v < 1e12 && v == std::floor(v))
        return QString::number(qint64(v)).rightJustified(12, QLatin1Char('0'));
    return conv::format(v, QStringLiteral("000000000000"));
}

}  // namespace

const DefinicionListado* Definicion(qint16 numero) {
    for (const auto& d : kListados)
        if (d.numero == numero) return &d;
    return nullptr;
}

QString ArchivoInforme() { return paths::dataFile(QStringLiteral("Informe.htm")); }

void MostrarListado(const QString& titulo) { mostrarListado(titulo); }

QString FuenteExistente(db::Database& db, const QString& nombre) {
    QString limpio = nombre.trimmed();
    if (limpio.startsWith(QLatin1Char('[')) && limpio.endsWith(QLatin1Char(']'))) limpio = limpio.mid(1, limpio.size() - 2);
    for (const QString& t : db.views() + db.tables())
        if (t.compare(limpio, Qt::CaseInsensitive) == 0) return t;
    return {};
}

// ---- The run -----------------------------------------------------------------------------

void PasosListados(qint16 numero) {
    const DefinicionListado* def = Definicion(numero);
    if (!def) {
        ui::msgBox(QStringLiteral("Este listado todavía no está disponible en esta versión."), ui::vbInformation,
                   QStringLiteral("Listados"));
        return;
    }
    Procedimiento p(QStringLiteral("PasosListados"), kModulo);
    CursorEspera cursor;
    const std::initializer_list<int> omitir = {nerr::TableNotFound};
    p.paso = 1;
    bListadoCancelado = false;
    p.paso = 2;
    iNumeroListado = numero;
    // Without the period dialog the stored dates stay as the last accepted one left them.
    p.paso = 3;
    // The period dialog is a window of this folder: opened by name, modal.
    if (def->dialogoPeriodo) ventanas::abrirModal(QStringLiteral("frmPeriodoProyeccion"));
    p.paso = 7;
    if (bListadoCancelado) return;
    p.paso = 8;
    if (!p.ejecutar([&] { GenerarTabla(numero); }, omitir)) return;
    // The selection of animals (seleccion) comes with the population selector; the listings
    // of this version list every row of their view.
    p.paso = 12;
    if (def->totales) personalizado().LlenarTotales(QString());
    p.paso = 13;
    if (!p.ejecutar([&] { GenerarListado(numero); }, omitir)) return;
}

void GenerarTabla(qint16 numero) {
    Procedimiento p(QStringLiteral("GenerarTabla"), kModulo);
    CursorEspera cursor;
    p.paso = 1;
    bModoListado = true;
    p.paso = 2;
    const DefinicionListado* def = Definicion(numero);
    if (!def || !def->fuente) return;  // a number without a source leaves the tables as they are
    p.ejecutar([&] { GeneraTabla(QString::fromUtf8(def->fuente)); });
}

void GeneraTabla(const QString& fuente) {
    Procedimiento p(QStringLiteral("GeneraTabla"), kModulo);
    const std::initializer_list<int> omitir = {nerr::TableNotFound, nerr::ObjectNotFound};
    p.paso = 1;
    // The name reaches the statements only as a table or view the farm has, so a missing
    // source leaves the previous listing table in place.
    QString nombre;
    QStringList columnas;
    if (!p.ejecutar([&] {
            auto& db = BaseFinca();
            nombre = FuenteExistente(db, fuente);
            if (nombre.isEmpty())
                throw Error(3078, QStringLiteral("No se encuentra la tabla o consulta de entrada '%1'.").arg(fuente));
            auto q = db.query(QStringLiteral("SELECT * FROM ") + db::Database::quoteIdentifier(nombre) +
                              QStringLiteral(" LIMIT 0"));
            columnas = q.columnNames();
        }))
        return;
    if (nombre.isEmpty() || columnas.isEmpty()) return;

    QStringList declaracion, insercion, seleccion;
    for (const QString& c : columnas) {
        const QString q = db::Database::quoteIdentifier(c);
        declaracion << q + QStringLiteral(" TEXT (255)");
        insercion << q;
        // Every value as text of up to 255 characters; a null stays null.
        seleccion << QStringLiteral("substr(CAST(") + q + QStringLiteral(" AS TEXT), 1, 255)");
    }
    p.paso = 4;
    // Drop, create and copy together: a failure keeps the previous listing table whole.
    if (!p.ejecutar(
            [&] {
                auto& db = BaseFinca();
                db::Transaction t(db);
                db.exec(QStringLiteral("DROP TABLE IF EXISTS Personalizado"));
                db.exec(QStringLiteral("CREATE TABLE Personalizado (") + declaracion.join(QStringLiteral(", ")) +
                        QStringLiteral(")"));
                db.exec(QStringLiteral("INSERT INTO Personalizado (") + insercion.join(QStringLiteral(", ")) +
                        QStringLiteral(") SELECT ") + seleccion.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                        db::Database::quoteIdentifier(nombre));
                t.commit();
            },
            omitir))
        return;
    // One connection serves the whole program: nothing is reopened after the copy.
    p.paso = 7;
    personalizado().GeneraTablaTotales(QStringLiteral("Personalizado"), QString());
    p.paso = 8;
    personalizado().Calcular();
}

void GenerarListado(qint16 numero) {
    Procedimiento p(QStringLiteral("GenerarListado"), kModulo);
    CursorEspera cursor;
    p.paso = 1;
    const DefinicionListado* def = Definicion(numero);
    if (!def || !def->escritor) return;  // a number without a writer writes nothing
    bModoListado = true;
    p.paso = 2;
    const bool escrito = p.ejecutar([&] { def->escritor(); });
    bModoListado = false;
    if (!escrito) return;
    p.paso = 3;
    p.ejecutar([&] { mostrarListado(QString::fromUtf8(def->titulo)); });
}

// ---- Page pieces -------------------------------------------------------------------------

QString AtributosFila() {
    return QStringLiteral(" onmouseover=") + comillas(QStringLiteral("style.cursor='hand'; style.color='brown'")) +
           QStringLiteral(" onmouseout=") + comillas(QStringLiteral("style.color='black'"));
}

QString Encabezado(const QDate& actualizacion, bool proyeccion) {
    Procedimiento p(QStringLiteral("Encabezado"), kModulo);
    p.paso = 1;
    QStringList l;
    l << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>")
      << QStringLiteral("<META http-equiv='Content-Type' content='text/html; charset=utf-8'>")
      // The page is written in the data folder, where the program's styles/ and js/ are
      // copied at start-up.
      << QStringLiteral("<LINK rel='stylesheet' href='styles/Estilos.css' type='text/css'>")
      << QStringLiteral("<script src='js/Utils.js' type='text/javascript'></script>")
      << QStringLiteral("<style type='text/css'>.tablaListado table { width: 100%; }</style>") << QStringLiteral("</HEAD>")
      << QStringLiteral("<BODY>") << QStringLiteral("<table width='90%' border='0'>") << QStringLiteral("<tr><td>");

    QString finca = QStringLiteral("Sin Nombre"), propietario = QStringLiteral("No especificado");
    QVariantMap fechas;
    QString imagen, textoTitulo, ver;
    p.ejecutar([&] {
        auto& db = BaseFinca();
        finca = datoFinca(db, QStringLiteral("txtNomFinca"), finca);
        propietario = datoFinca(db, QStringLiteral("txtNomProp0"), propietario);
        fechas = basFunciones::LeerFechasListado();
        imagen = parametro(db, QStringLiteral("Imagen")).toString();
        textoTitulo = parametro(db, QStringLiteral("TextoTitulo")).toString();
        ver = parametro(db, QStringLiteral("verEncabezados")).toString().trimmed();
    });
    const QString titulo = sTituloFiltro.trimmed().isEmpty() ? QStringLiteral("Sin Titulo") : sTituloFiltro;
    auto fechaDe = [&](const char* clave) { return fechas.value(QString::fromLatin1(clave)).toDate(); };
    const QString th = QStringLiteral("<TR><TH  width='50%' align='right'>");
    const QString td = QStringLiteral("</TH><TD width='50%' align='right'>");

    l << QStringLiteral("<H1>Finca: ") + esc(finca) + QStringLiteral("</H1>")
      << QStringLiteral("<P>") + esc(propietario) + QStringLiteral("</P>")
      << QStringLiteral("<H1>") + esc(titulo) + QStringLiteral("</H1>") << QStringLiteral("<TABLE border='1' width='100%'>")
      << th + QStringLiteral("Fecha de actualización :") + td + fecha(actualizacion) + QStringLiteral("</TD></TR>")
      << th + QStringLiteral("Fecha de impresión :") + td + fecha(QDate::currentDate()) + QStringLiteral("</TD></TR>");
    if (proyeccion)
        l << th + QStringLiteral("Fecha de proyección :") + td + fecha(fechaDe("Proyeccion")) + QStringLiteral("</TD></TR>");
    else
        l << th + QStringLiteral("Período de proyección :") + td + fecha(fechaDe("Inicial")) + QStringLiteral("   a ") +
                 fecha(fechaDe("Final")) + QStringLiteral("</TD></TR>");
    l << QStringLiteral("</TABLE>") << QStringLiteral("</td><td>");
    // verEncabezados: "0" leaves out the logo and the title text, "1" the logo, "2" the text.
    if (ver != QLatin1String("0") && ver != QLatin1String("1") && !imagen.isEmpty())
        l << QStringLiteral("<img src='") + esc(imagen) + QStringLiteral("'>");
    if (ver != QLatin1String("0") && ver != QLatin1String("2"))
        l << QStringLiteral("<div align='right'><h3>") + esc(textoTitulo) + QStringLiteral("</h3></div></td>");
    else
        l << QStringLiteral("</td>");
    l << QStringLiteral("</tr>") << QStringLiteral("</TABLE>");
    return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString ArmarTotales() {
    Procedimiento p(QStringLiteral("ArmarTotales"), kModulo);
    static const char* const kNombres[] = {"No.Datos", "Sumatoria", "Promedio", "Máximo",
                                           "Mínimo",   "Mediana",   "Agrupamientos"};
    QStringList l;
    p.ejecutar([&] {
        auto q = BaseFinca().query(QStringLiteral("SELECT * FROM Totales"));
        const QStringList nombres = q.columnNames();
        int fila = 0;
        while (q.next()) {
            l << QStringLiteral("<TR>");
            if (fila < 7)
                l << QStringLiteral("<TH  width='6%'>") + QString::fromUtf8(kNombres[fila]) + QStringLiteral("</TH>");
            for (int c = 1; c < nombres.size(); ++c) {
                if (!bIdentificacionAlterna && nombres[c].compare(QLatin1String("NombreAlterno"), Qt::CaseInsensitive) == 0)
                    continue;
                const QVariant v = q.value(c);
                const QString t = v.isValid() ? v.toString() : QString();
                l << QStringLiteral("<TD><NOBR>") + (t.isEmpty() ? QStringLiteral("&nbsp;") : esc(t)) +
                         QStringLiteral("</NOBR></TD>");
            }
            l << QStringLiteral("</TR>");
            ++fila;
        }
    });
    return l.isEmpty() ? QString() : l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// ---- The inventory page ------------------------------------------------------------------

void ListInventario() {
    Procedimiento p(QStringLiteral("ListInventario"), kModulo);
    p.paso = 1;
    QStringList l;
    QDate actualizacion;
    if (!p.ejecutar([&] {
            auto& db = BaseFinca();
            // The last change of Animales; the file's own date when no row carries one.
            const QVariant v = db.scalar(QStringLiteral("SELECT max(Modificado) FROM Animales"));
            const auto f = v.isValid() ? conv::parseDateTime(v.toString()) : std::nullopt;
            actualizacion = f ? f->date() : QFileInfo(db.path()).lastModified().date();
        }))
        return;
    p.paso = 2;
    l << Encabezado(actualizacion, true) + QStringLiteral("<H2>Inventario General</H2>") << QStringLiteral("<br>")
      << QStringLiteral("<br>");

    int filasPorPagina = kFilasPorListadoPredeterminadas;
    if (!p.ejecutar([&] { filasPorPagina = FilasPorListado(BaseFinca()); })) return;
    p.paso = 3;
    QStringList nombres;
    std::vector<db::Row> filas;
    if (!p.ejecutar([&] {
            auto q = BaseFinca().query(QStringLiteral("SELECT * FROM Personalizado"));
            nombres = q.columnNames();
            filas = q.all();
        }))
        return;
    p.paso = 4;
    if (filas.empty()) {
        p.paso = 18;
        l << QStringLiteral("<P> No hay datos para generar el listado</P>");
        p.paso = 19;
        p.ejecutar([&] { guardarPagina(l); });
        return;
    }
    p.paso = 5;
    auto esAlterna = [&](int c) {
        return nombres[c].compare(QLatin1String("NombreAlterno"), Qt::CaseInsensitive) == 0;
    };

    const QString atributos = AtributosFila();
    int contador = 13;  // the first table leaves room for the head
    int pagina = 1;
    std::size_t i = 0;
    while (i < filas.size()) {
        p.paso = 6;
        l << QStringLiteral("<TABLE border='1' cellspacing='0' width='90%' class='tablaListado' id='tablaDatos") +
                 QString::number(pagina++) + QStringLiteral("'>");
        l << QStringLiteral("<THEAD>") << QStringLiteral("<TR>");
        for (const auto& c : kInventario) {
            if (c.fila != 1) continue;
            if (c.posicion == 9) l << QStringLiteral("<TH  width='10%' colspan='2'>Pesaje</TH>");
            l << celdaOrden(c);
            if (c.posicion == 0 && bIdentificacionAlterna) l << kIdentAlterna;
        }
        l << QStringLiteral("</TR>") << QStringLiteral("<TR>");
        for (const auto& c : kInventario)
            if (c.fila == 2) l << celdaOrden(c);
        l << QStringLiteral("</TR>") << QStringLiteral("</THEAD>") << QStringLiteral("<TBODY>");
        p.paso = 7;
        while (i < filas.size() && contador < filasPorPagina) {
            p.paso = 8;
            const db::Row& fila = filas[i];
            QString id;
            p.ejecutar([&] { id = claveFila(fila.value(0).toString()); });
            l << QStringLiteral("<TR id='Animal") + id + QLatin1Char('\'') + atributos + QLatin1Char('>');
            p.paso = 9;
            for (int c = 1; c < fila.count(); ++c) {
                p.paso = 10;
                if (esAlterna(c) && !bIdentificacionAlterna) continue;
                const QVariant& v = fila.value(c);
                l << QStringLiteral("<TD><NOBR>") + (v.isValid() ? esc(v.toString()) : QString()) +
                         QStringLiteral("</NOBR></TD>");
            }
            l << QStringLiteral("</TR>");
            p.paso = 11;
            ++contador;
            ++i;
        }
        p.paso = 12;
        if (i >= filas.size()) {
            p.paso = 14;
            l << QStringLiteral("</TBODY>") << QStringLiteral("</TABLE>");
            break;
        }
        p.paso = 15;
        contador = 0;
        l << QStringLiteral("</TBODY>") << QStringLiteral("</TABLE>") << QStringLiteral("<HR Class='salto'>");
    }

    p.paso = 16;
    l << QStringLiteral("<H2>Totales</H2>") << QStringLiteral("<TABLE border='1' cellspacing='0' width='90%'>")
      << QStringLiteral("<TR>") << QStringLiteral("<TH  width='6%'>&nbsp;</TH>");
    for (const auto& c : kInventario) {
        l << QStringLiteral("<TH  width='") + QLatin1String(c.ancho) + QStringLiteral("' id='totalColumna") +
                 QString::number(c.posicion) + QStringLiteral("' tipoDato='") + QLatin1String(c.tipoDato) +
                 QStringLiteral("' ") + AtributosFila() + QLatin1Char('>') + QString::fromUtf8(c.titulo) +
                 QStringLiteral("</TH>");
        if (c.posicion == 0 && bIdentificacionAlterna) l << QStringLiteral("<TH  width='10%'>Ident. Alterna</TH>");
    }
    l << QStringLiteral("</TR>");
    p.paso = 17;
    l << ArmarTotales() + QStringLiteral("</TABLE>");
    p.paso = 19;
    l << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    p.ejecutar([&] { guardarPagina(l); });
}

// ---- Column values -----------------------------------------------------------------------

QString CalculeEdad(double meses) {
    const double anios = std::floor(meses / 12.0);
    const double resto = std::floor(meses - 12.0 * anios);
    return QString::number(static_cast<qint64>(anios)) + (resto >= 10 ? QStringLiteral(".") : QStringLiteral(".0")) +
           QString::number(static_cast<qint64>(resto));
}

namespace {

// The composition text of one RazaAnimales row; `corto` gives the NombreCorto of a breed id
// (nullopt when Razas has no such breed). One rule for one animal and for a whole table.
QString textoRaza(const db::Row& fila, const std::function<std::optional<QVariant>(const QVariant&)>& corto) {
    QString texto;
    for (int n = 1; n <= 4; ++n) {
        const QString k = QString::number(n);
        const QVariant num = fila.value(QStringLiteral("Num") + k);
        const double numerador = num.isValid() ? conv::toNumber(num) : 0.0;
        const auto raza = corto(fila.value(QStringLiteral("IDRaza") + k));
        if (!raza) break;  // the walk ends at the first slot whose breed is unknown
        if (numerador == 0) continue;
        const QVariant den = fila.value(QStringLiteral("Den") + k);
        const double denominador = den.isValid() ? conv::toNumber(den) : 0.0;
        const double porcentaje = denominador == 0 ? numerador : conv::roundHalfEven(100.0 * numerador / denominador);
        if (!texto.isEmpty()) texto += QLatin1Char('_');
        texto += conv::numberToText(porcentaje) + (raza->isValid() ? raza->toString() : QString());
    }
    return texto.isEmpty() ? QStringLiteral("-") : texto;
}

// A whole number as the database compares it with an integer key; nullopt for anything else.
std::optional<qint64> claveEntera(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
        return v.toLongLong();
    default: return std::nullopt;
    }
}

}  // namespace

QString RazaAnimal(qint32 idAnimal) {
    auto& db = BaseFinca();
    const auto fila = db.firstRow(QStringLiteral("SELECT * FROM RazaAnimales WHERE IDAnimal = ? LIMIT 1"), {idAnimal});
    if (!fila) return QStringLiteral("-");
    return textoRaza(*fila, [&](const QVariant& idRaza) -> std::optional<QVariant> {
        const auto raza = db.firstRow(QStringLiteral("SELECT NombreCorto FROM Razas WHERE IDRaza = ?"), {idRaza});
        if (!raza) return std::nullopt;
        return raza->value(QStringLiteral("NombreCorto"));
    });
}

QHash<qint32, QString> RazasAnimales(db::Database& db) {
    // Each breed id's first row, and each animal's first composition row, as the lookups
    // of one animal find them.
    QHash<qint64, QVariant> cortos;
    auto r = db.query(QStringLiteral("SELECT IDRaza, NombreCorto FROM Razas ORDER BY rowid"));
    while (r.next())
        if (const auto id = claveEntera(r.value(0)); id && !cortos.contains(*id)) cortos.insert(*id, r.value(1));
    const auto corto = [&](const QVariant& idRaza) -> std::optional<QVariant> {
        if (!idRaza.isValid() || idRaza.isNull()) return std::nullopt;  // "= NULL" finds no breed
        const auto id = claveEntera(idRaza);
        if (!id) throw Error(nerr::TypeMismatch, QStringLiteral("No coinciden los tipos."));
        const auto it = cortos.constFind(*id);
        if (it == cortos.constEnd()) return std::nullopt;
        return *it;
    };
    QHash<qint32, QString> textos;
    QSet<qint64> vistos;
    auto q = db.query(QStringLiteral("SELECT IDAnimal, IDRaza1, Num1, Den1, IDRaza2, Num2, Den2, IDRaza3, Num3, Den3, "
                                     "IDRaza4, Num4, Den4 FROM RazaAnimales ORDER BY rowid"));
    while (q.next()) {
        const auto id = claveEntera(q.value(QStringLiteral("IDAnimal")));
        if (!id || vistos.contains(*id)) continue;
        vistos.insert(*id);
        if (*id < std::numeric_limits<qint32>::min() || *id > std::numeric_limits<qint32>::max()) continue;
        try {
            textos.insert(qint32(*id), textoRaza(q.row(), corto));
        } catch (const Error&) {
            // Left to the lookup of one animal, which reports what it cannot read.
        }
    }
    return textos;
}

QString Categoria(qint32 idAnimal, const QDate& proyeccion) {
    const QString sinDatos = QStringLiteral("  -");
    const auto fila = BaseFinca().firstRow(QStringLiteral("SELECT Sexo, Nacimiento FROM Animales WHERE IDAnimal = ?"),
                                           {idAnimal});
    if (!fila || !fila->value(QStringLiteral("Sexo")).isValid() || !fila->value(QStringLiteral("Nacimiento")).isValid())
        return sinDatos;
    CCategoria categoria;
    categoria.setIDAnimal(idAnimal);
    categoria.setSexo(conv::toInt(fila->value(QStringLiteral("Sexo"))));
    const QString nombre = categoria.CalculaNombreCategoria(proyeccion);
    return nombre.isEmpty() ? sinDatos : nombre;
}

QString Categoria(qint32 idAnimal) {
    const QVariant v = basFunciones::LeerFechasListado().value(QStringLiteral("Proyeccion"));
    const QDate d = v.toDate();
    return Categoria(idAnimal, d.isValid() ? d : QDate::currentDate());
}

}  // namespace corv::basListados
