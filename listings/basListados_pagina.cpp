// The frame every listing page shares: the head and header block, the row attributes, the
// totals rows, and the inventory page of listings 1 and 79 written in that frame.
// Everything taken from the farm file is escaped; the logo is shown only when it is an
// existing local image.
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QUrl>
#include <cmath>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "listings/CPersonalizado.h"
#include "listings/basListados.h"
#include "listings/basListados_filas.h"
#include "listings/basListados_pasos.h"
#include "platform/core/conv.h"
#include "platform/core/error.h"
#include "platform/web/html.h"

namespace corv::basListados {
namespace {

const QString kModulo = QStringLiteral("basListados");

QString fecha(const QDate& d) {
    // Without a date row the cells show the zero date, as the frame always has.
    return conv::formatDate(d.isValid() ? d : QDate(1899, 12, 30), QStringLiteral("dd-mmm-yyyy"));
}
QString esc(const QString& t) { return web::escapeHtml(t); }
QString comillas(const QString& t) { return QLatin1Char('"') + t + QLatin1Char('"'); }

QVariant parametro(db::Database& db, const QString& nombre) {
    return db.scalar(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"), {nombre});
}

// The logo as a page image: only a readable local image file, by its file URL.
QString imagenLogo(const QString& ruta) {
    if (ruta.trimmed().isEmpty()) return {};
    const QFileInfo f(ruta.trimmed());
    if (!f.isFile() || !f.isReadable() || QImageReader::imageFormat(f.absoluteFilePath()).isEmpty()) return {};
    return QStringLiteral("<img src='") + esc(QUrl::fromLocalFile(f.absoluteFilePath()).toString(QUrl::FullyEncoded)) +
           QStringLiteral("'>");
}

// A page written line by line (CR LF after each) in UTF-8, with the byte-order mark that
// tells the browser so; replaced as a whole when it is saved.
class Pagina {
public:
    Pagina() {
        datos_.reserve(1 << 16);
        datos_.append("\xEF\xBB\xBF");
    }
    void linea(const QString& texto) {
        datos_.append(texto.toUtf8());
        datos_.append("\r\n");
    }
    void bruto(const QString& texto) { datos_.append(texto.toUtf8()); }
    // Escaped cell text, without a detour when nothing needs escaping.
    void celda(const QString& texto) {
        datos_.append("<TD><NOBR>");
        bool limpio = true;
        for (QChar c : texto)
            if (c == QLatin1Char('&') || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('"') ||
                c == QLatin1Char('\'')) {
                limpio = false;
                break;
            }
        datos_.append((limpio ? texto : web::escapeHtml(texto)).toUtf8());
        datos_.append("</NOBR></TD>\r\n");
    }
    void guardar() const {
        QSaveFile archivo(ArchivoInforme());
        if (!archivo.open(QIODevice::WriteOnly))
            throw Error(nerr::DiskError, QStringLiteral("No se puede escribir el listado: ") + archivo.errorString());
        archivo.write(datos_);
        if (!archivo.commit())
            throw Error(nerr::DiskError, QStringLiteral("No se puede escribir el listado: ") + archivo.errorString());
    }

private:
    QByteArray datos_;
};

}  // namespace

QString AtributosFila() {
    return QStringLiteral(" onmouseover=") + comillas(QStringLiteral("style.cursor='hand'; style.color='brown'")) +
           QStringLiteral(" onmouseout=") + comillas(QStringLiteral("style.color='black'"));
}

QString TextoHtm(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull()) return QStringLiteral("&nbsp;");
    if (valor.typeId() == QMetaType::QDate) return conv::formatDate(valor.toDate(), QStringLiteral("d-mmm-yyyy"));
    if (valor.typeId() == QMetaType::QDateTime)
        return conv::formatDateTime(valor.toDateTime(), QStringLiteral("d-mmm-yyyy"));
    const QString t = valor.toString();
    return t.isEmpty() ? QStringLiteral("&nbsp;") : esc(t);
}

QString Encabezado(const QDate& actualizacion, bool proyeccion) {
    Procedimiento p(QStringLiteral("Encabezado"), kModulo);
    QString imagen, textoTitulo, ver;
    FechasDelListado fechas;
    QString finca, propietario;
    p.paso = 1;
    if (!p.ejecutar([&] {
            auto& db = BaseFinca();
            imagen = parametro(db, QStringLiteral("Imagen")).toString();
            textoTitulo = parametro(db, QStringLiteral("TextoTitulo")).toString();
            ver = parametro(db, QStringLiteral("verEncabezados")).toString();
        }))
        return {};
    if (ver == QLatin1String("0")) {
        imagen.clear();
        textoTitulo.clear();
    } else if (ver == QLatin1String("1")) {
        imagen.clear();
    } else if (ver == QLatin1String("2")) {
        textoTitulo.clear();
    }
    p.paso = 2;
    const QString logo = imagenLogo(imagen);
    p.paso = 3;
    if (!p.ejecutar([&] { fechas = LeerFechas(BaseFinca()); })) return {};
    p.paso = 4;
    if (!p.ejecutar([&] {
            auto q = BaseFinca().query(QStringLiteral("SELECT Control, Valor FROM DatosFinca WHERE Control = ? "
                                                      "COLLATE NOCASE OR Control = ? COLLATE NOCASE ORDER BY rowid"),
                                       {QStringLiteral("txtNomFinca"), QStringLiteral("txtNomProp0")});
            while (q.next()) {
                const QVariant v = q.value(1);
                if (q.value(0).toString().compare(QLatin1String("txtNomFinca"), Qt::CaseInsensitive) == 0)
                    finca = v.isValid() ? v.toString() : QStringLiteral("Sin Nombre");
                else
                    propietario = v.isValid() ? v.toString() : QStringLiteral("No especificado");
            }
        }))
        return {};

    p.paso = 5;
    const QString fin = QStringLiteral("\r\n");
    const QString th = QStringLiteral("<TH  width='50%' align='right'>");
    const QString td = QStringLiteral("<TD width='50%' align='right'>");
    QString h;
    h.reserve(2048);
    for (const char* f : {"<HTML>", "<HEAD>", "<LINK rel='stylesheet' href='styles/Estilos.css' type='text/css'>",
                          "<script src='js/Utils.js' type='text/javascript'></script>", "    <style type='text/css'>",
                          "    .tablaListado table {", "    width: 100%;", "    }", "    </style>", "</HEAD>", "<BODY>",
                          "<table width='90%' border='0'>", "<tr>", "<td>"})
        h += QLatin1String(f) + fin;
    h += QStringLiteral("<H1>Finca: ") + esc(finca) + QStringLiteral("</H1>") + fin;
    h += QStringLiteral("<P>") + esc(propietario) + QStringLiteral("</P>") + fin;
    // The listing's name, without a line break after it.
    h += sTituloFiltro.trimmed().isEmpty() ? QStringLiteral("<H1>Sin Titulo</H1>")
                                           : QStringLiteral("<H1>") + esc(sTituloFiltro) + QStringLiteral("</H1>");
    h += QStringLiteral("<TABLE border='1' width='100%'>") + fin + QStringLiteral("<TR>") + fin;
    h += th + QString::fromUtf8("Fecha de actualización :</TH>") + fin;
    h += td + fecha(actualizacion) + QStringLiteral("</TD>") + fin + QStringLiteral("</TR>") + fin + QStringLiteral("<TR>") + fin;
    h += th + QString::fromUtf8("Fecha de impresión :</TH>") + fin;
    h += td + fecha(QDate::currentDate()) + QStringLiteral("</TD>") + fin + QStringLiteral("</TR>") + fin +
         QStringLiteral("<TR>") + fin;
    if (proyeccion) {
        h += th + QString::fromUtf8("Fecha de proyección :</TH>") + fin;
        h += td + fecha(fechas.proyeccion) + QStringLiteral("</TD>") + fin;
    } else {
        h += th + QString::fromUtf8("Período de proyección :</TH>") + fin;
        h += td + fecha(fechas.inicial) + QStringLiteral("   a ") + fecha(fechas.final_) + QStringLiteral("</TD>") + fin;
    }
    for (const char* f : {"</TR>", "</TABLE>", "</td>", "<td width='50%'>",
                          "<table border=0 align='center' height='100%' width='90%' >", "<tr>",
                          "<td width='40%' height='100%' align='right' ><div align='right'>"})
        h += QLatin1String(f) + fin;
    h += logo + fin;
    for (const char* f : {"</div></td>", "</tr>", "<tr>", "<td width='60%' height='100%' align='right'>"})
        h += QLatin1String(f) + fin;
    h += QStringLiteral("<div align='right'><h3>") + esc(textoTitulo) + QStringLiteral("</h3></div></td>") + fin;
    for (const char* f : {"</tr></table>", "</td>", "</tr>", "</TABLE>"}) h += QLatin1String(f) + fin;
    return h;
}

QString ArmarTotales() {
    Procedimiento p(QStringLiteral("ArmarTotales"), kModulo);
    static const char* const kEtiquetas[] = {"No.Datos", "Sumatoria", "Promedio", "Máximo",
                                             "Mínimo",   "Mediana",   "Agrupamientos"};
    QString texto;
    p.paso = 1;
    p.ejecutar([&] {
        auto& db = BaseFinca();
        const auto columnas = db.columns(QStringLiteral("Totales"));
        std::vector<qint16> tipos;
        std::vector<bool> doble, mostrada, edad;
        for (const auto& c : columnas) {
            tipos.push_back(CPersonalizado::TipoCampo(c.name));
            doble.push_back(c.type.trimmed().compare(QLatin1String("DOUBLE"), Qt::CaseInsensitive) == 0);
            mostrada.push_back(bIdentificacionAlterna || c.name.compare(QLatin1String("NombreAlterno"), Qt::CaseInsensitive) != 0);
            edad.push_back(c.name.compare(QLatin1String("Edad"), Qt::CaseInsensitive) == 0);
        }
        auto q = db.query(QStringLiteral("SELECT * FROM Totales ORDER BY rowid"));
        int posicion = 0;
        while (q.next()) {
            texto += QStringLiteral("<TR>\r\n");
            if (posicion < 7)
                texto += QStringLiteral("<TH  width='6%'>") + QString::fromUtf8(kEtiquetas[posicion]) + QStringLiteral("</TH>\r\n");
            for (int c = 1; c < int(columnas.size()); ++c) {
                if (!mostrada[std::size_t(c)]) continue;
                const QVariant v = q.value(c);
                const qint16 t = tipos[std::size_t(c)];
                QString celda;
                auto formato = [&](const char* patron) {
                    return TextoHtm(v.isValid() ? QVariant(conv::formatValue(v, QString::fromLatin1(patron))) : QVariant());
                };
                if (posicion == 2) {
                    if (edad[std::size_t(c)]) celda = v.isValid() ? esc(v.toString()) : QString();
                    else if (t == 5) celda = formato("Currency");
                    else if (t == 8) celda = TextoHtm(v);
                    else if (doble[std::size_t(c)]) celda = formato("0.0");
                    else celda = TextoHtm(v);
                } else if (posicion >= 1 && posicion <= 5) {
                    celda = t == 5 ? formato("Currency") : TextoHtm(v);
                } else {
                    celda = TextoHtm(v);
                }
                texto += QStringLiteral("<TD><NOBR>") + celda + QStringLiteral("</NOBR></TD>\r\n");
            }
            texto += QStringLiteral("</TR>\r\n");
            ++posicion;
        }
    });
    return texto;
}

// ---- The inventory page ------------------------------------------------------------------------

namespace {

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

// A row's key on the page: the animal's number in twelve digits. A whole number is written
// directly (the page has one per animal of the herd); anything else through the pattern.
QString claveFila(const QString& animal) {
    const double v = conv::val(animal);
    if (v >= 0 && !std::signbit(v) && v < 1e12 && v == std::floor(v))
        return QString::number(qint64(v)).rightJustified(12, QLatin1Char('0'));
    return conv::format(v, QStringLiteral("000000000000"));
}

}  // namespace

void ListInventario() {
    Procedimiento p(QStringLiteral("ListInventario"), kModulo);
    p.paso = 1;
    QDate actualizacion;
    if (!p.ejecutar([&] {
            auto& db = BaseFinca();
            // The last change of Animales; the file's own date when no row carries one.
            const QVariant v = db.scalar(QStringLiteral("SELECT max(Modificado) FROM Animales"));
            const auto f = v.isValid() ? conv::parseDateTime(v.toString()) : std::nullopt;
            actualizacion = f ? f->date() : QFileInfo(db.path()).lastModified().date();
        }))
        return;
    Pagina pag;
    p.paso = 2;
    pag.linea(Encabezado(actualizacion, true) + QStringLiteral("<H2>Inventario General</H2>"));
    pag.linea(QStringLiteral("<br>"));
    pag.linea(QStringLiteral("<br>"));

    int filasPorPagina = kFilasPorListadoPredeterminadas;
    if (!p.ejecutar([&] { filasPorPagina = FilasPorListado(BaseFinca()); })) return;
    p.paso = 3;
    QStringList nombres;
    std::vector<db::Row> filas;
    if (!p.ejecutar([&] {
            auto q = BaseFinca().query(QStringLiteral("SELECT * FROM Personalizado ORDER BY rowid"));
            nombres = q.columnNames();
            filas = q.all();
        }))
        return;
    p.paso = 4;
    if (filas.empty()) {
        p.paso = 18;
        pag.linea(QStringLiteral("<P> No hay datos para generar el listado</P>"));
        p.paso = 19;
        p.ejecutar([&] { pag.guardar(); });
        return;
    }
    p.paso = 5;
    std::vector<bool> mostrada(std::size_t(nombres.size()), true);
    for (int c = 0; c < nombres.size(); ++c)
        if (!bIdentificacionAlterna && nombres[c].compare(QLatin1String("NombreAlterno"), Qt::CaseInsensitive) == 0)
            mostrada[std::size_t(c)] = false;

    // The header rows, the same on every printed page.
    QString cabecera = QStringLiteral("<THEAD>\r\n<TR>\r\n");
    for (const auto& c : kInventario) {
        if (c.fila != 1) continue;
        if (c.posicion == 9) cabecera += QStringLiteral("<TH  width='10%' colspan='2'>Pesaje</TH>\r\n");
        cabecera += celdaOrden(c) + QStringLiteral("\r\n");
        if (c.posicion == 0 && bIdentificacionAlterna)
            cabecera += QStringLiteral("<TH  width='10%' rowspan='2'>Ident. Alterna</TH>\r\n");
    }
    cabecera += QStringLiteral("</TR>\r\n<TR>\r\n");
    for (const auto& c : kInventario)
        if (c.fila == 2) cabecera += celdaOrden(c) + QStringLiteral("\r\n");
    cabecera += QStringLiteral("</TR>\r\n</THEAD>\r\n<TBODY>");

    const QString atributos = QLatin1Char('\'') + AtributosFila() + QLatin1Char('>');
    int contador = 13;  // the first table leaves room for the head
    int pagina = 1;
    std::size_t i = 0;
    while (i < filas.size()) {
        p.paso = 6;
        pag.linea(QStringLiteral("<TABLE border='1' cellspacing='0' width='90%' class='tablaListado' id='tablaDatos") +
                  QString::number(pagina++) + QStringLiteral("'>"));
        pag.linea(cabecera);
        p.paso = 7;
        while (i < filas.size() && contador < filasPorPagina) {
            p.paso = 8;
            const db::Row& fila = filas[i];
            QString id;
            p.ejecutar([&] { id = claveFila(fila.value(0).toString()); });
            pag.linea(QStringLiteral("<TR id='Animal") + id + atributos);
            p.paso = 9;
            for (int c = 1; c < fila.count(); ++c) {
                p.paso = 10;
                if (!mostrada[std::size_t(c)]) continue;
                const QVariant& v = fila.value(c);
                pag.celda(v.isValid() ? v.toString() : QString());
            }
            pag.linea(QStringLiteral("</TR>"));
            p.paso = 11;
            ++contador;
            ++i;
        }
        p.paso = 12;
        pag.linea(QStringLiteral("</TBODY>"));
        pag.linea(QStringLiteral("</TABLE>"));
        if (i >= filas.size()) break;
        p.paso = 15;
        contador = 0;
        pag.linea(QStringLiteral("<HR class='Salto'>"));
    }

    p.paso = 16;
    pag.linea(QStringLiteral("<H2>Totales</H2>"));
    pag.linea(QStringLiteral("<TABLE border='1' cellspacing='0' width='90%'>"));
    pag.linea(QStringLiteral("<TR>"));
    pag.linea(QStringLiteral("<TH  width='6%'>&nbsp;</TH>"));
    for (const auto& c : kInventario) {
        pag.linea(QStringLiteral("<TH  width='") + QLatin1String(c.ancho) + QStringLiteral("' id='totalColumna") +
                  QString::number(c.posicion) + QStringLiteral("' tipoDato='") + QLatin1String(c.tipoDato) +
                  QStringLiteral("'") + AtributosFila() + QLatin1Char('>') + QString::fromUtf8(c.titulo) +
                  QStringLiteral("</TH>"));
        if (c.posicion == 0 && bIdentificacionAlterna) pag.linea(QStringLiteral("<TH  width='10%'>Ident. Alterna</TH>"));
    }
    pag.linea(QStringLiteral("</TR>"));
    p.paso = 17;
    pag.bruto(ArmarTotales());
    pag.linea(QStringLiteral("</TABLE>"));
    p.paso = 19;
    pag.linea(QStringLiteral("</BODY>"));
    pag.linea(QStringLiteral("</HTML>"));
    p.ejecutar([&] { pag.guardar(); });
}

}  // namespace corv::basListados
