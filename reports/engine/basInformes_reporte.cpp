#include "reports/engine/basInformes_reporte.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMap>
#include <QUrl>
#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "platform/core/conv.h"
#include "platform/core/paths.h"
#include "platform/web/html.h"
#include "reports/engine/basInformes_personalizado.h"

namespace corv {

EscritorReporte::EscritorReporte(const QString& ruta) : ruta_(ruta), archivo_(ruta) {
    if (!archivo_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Error(nerr::DiskError, QStringLiteral("No se puede escribir el informe: ") + archivo_.errorString());
}

EscritorReporte::~EscritorReporte() { cerrar(); }

std::unique_ptr<EscritorReporte> EscritorReporte::Continuar(const QString& ruta) {
    std::unique_ptr<EscritorReporte> w(new EscritorReporte);
    w->ruta_ = ruta;
    w->archivo_.setFileName(ruta);
    const QByteArray fin = "</BODY>\r\n</HTML>\r\n";
    if (!w->archivo_.open(QIODevice::ReadWrite))
        throw Error(nerr::DiskError, QStringLiteral("No se puede escribir el informe: ") + w->archivo_.errorString());
    const qint64 tamano = w->archivo_.size();
    if (tamano < fin.size() || !w->archivo_.seek(tamano - fin.size()) || w->archivo_.read(fin.size()) != fin)
        throw Error(nerr::DiskError, QStringLiteral("El informe anterior no está completo."));
    if (!w->archivo_.resize(tamano - fin.size()) || !w->archivo_.seek(tamano - fin.size()))
        throw Error(nerr::DiskError, QStringLiteral("No se puede escribir el informe: ") + w->archivo_.errorString());
    return w;
}

void EscritorReporte::linea(const QString& texto) {
    if (!archivo_.isOpen()) throw Error(nerr::DiskError, QStringLiteral("El informe no está abierto."));
    const QByteArray bytes = texto.toUtf8() + "\r\n";
    if (archivo_.write(bytes) != bytes.size())
        throw Error(nerr::DiskError, QStringLiteral("No se puede escribir el informe: ") + archivo_.errorString());
}

void EscritorReporte::cerrar() {
    if (archivo_.isOpen()) archivo_.close();
}

namespace basInformes {
namespace {

const QString kModulo = QStringLiteral("basInformes");

qint16 claveTipo(qint16 tipo) { return tipo == 7 ? qint16(3) : tipo; }

QMap<QPair<qint16, qint16>, FamiliaInforme>& familias() {
    static QMap<QPair<qint16, qint16>, FamiliaInforme> f = [] {
        QMap<QPair<qint16, qint16>, FamiliaInforme> m;
        // The custom report printers belong to the engine itself.
        m.insert({qint16(10), qint16(1)}, {[](EscritorReporte& w) { ImprimirPersonalizadoPorTiempo(w); }, {}});
        m.insert({qint16(10), qint16(2)}, {[](EscritorReporte& w) { ImprimirPersonalizadoCategorico(w); }, {}});
        return m;
    }();
    return f;
}

QString esc(const QString& t) { return web::escapeHtml(t); }
QString fecha(const QDate& d) { return conv::formatDate(d, QStringLiteral("dd-mmm-yyyy")); }

QString parametro(db::Database& db, const QString& nombre) {
    const QVariant v = db.scalar(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"), {nombre});
    return v.isValid() ? v.toString() : QString();
}

}  // namespace

void RegistrarFamilia(qint16 tipo, qint16 sujeto, FamiliaInforme familia) {
    familias().insert({claveTipo(tipo), sujeto}, std::move(familia));
}

void OlvidarFamilia(qint16 tipo, qint16 sujeto) { familias().remove({claveTipo(tipo), sujeto}); }

bool FamiliaRegistrada(qint16 tipo, qint16 sujeto) {
    const auto it = familias().constFind({claveTipo(tipo), sujeto});
    return it != familias().constEnd() && it->escribir;
}

QString RutaReporte() { return paths::dataFile(QStringLiteral("Reporte.htm")); }

QString TextoPeriodo(qint16 tipo, const ParametrosInforme& p) {
    const QString final = fecha(p.g_dFechaFinalInforme);
    if (tipo == 3 || tipo == 5 || tipo == 7) return fecha(p.g_dFechaInicialInforme) + QStringLiteral(" a ") + final;
    if (tipo == 10) return final;
    return fecha(informe::InicioPeriodo(p)) + QStringLiteral(" a ") + final;
}

QString EtiquetaLogo(const QString& ubicacion) {
    QString ruta = ubicacion.trimmed();
    if (ruta.isEmpty()) return {};
    const QUrl url(ruta);
    if (url.isLocalFile()) ruta = url.toLocalFile();
    else if (!url.scheme().isEmpty() && url.scheme().size() > 1) return {};  // no remote addresses
    QFileInfo info(ruta);
    if (info.isRelative()) info = QFileInfo(paths::programFile(ruta));
    if (!info.isFile() || !info.isReadable()) return {};
    if (QImageReader::imageFormat(info.absoluteFilePath()).isEmpty()) return {};
    return QStringLiteral("<img src='") + esc(QUrl::fromLocalFile(info.absoluteFilePath()).toString()) +
           QStringLiteral("'>");
}

void GenerarReporte(qint16 tipo, qint16 sujeto, bool capituloAnterior) {
    Procedimiento p(QStringLiteral("GenerarReporte"), kModulo);
    auto& par = g_parametrosInforme;
    p.paso = 1;
    std::unique_ptr<EscritorReporte> w;
    // A later chapter goes into the page the earlier ones wrote; without one, a page of its own.
    bool continuar = false;
    if (capituloAnterior) {
        try {
            w = EscritorReporte::Continuar(RutaReporte());
            continuar = true;
        } catch (const Error&) {
            w.reset();
        }
    }
    if (!continuar && !p.ejecutar([&] { w = std::make_unique<EscritorReporte>(RutaReporte()); })) return;
    par.g_iArchivoReporte = w.get();
    // The page is released on every way out, so the next run can write it again.
    struct Liberar {
        ParametrosInforme& par;
        ~Liberar() { par.g_iArchivoReporte = nullptr; }
    } liberar{par};

    auto escribir = [&](std::initializer_list<QString> lineas) {
        return p.ejecutar([&] {
            for (const QString& l : lineas) w->linea(l);
        });
    };

    p.paso = 2;
    if (!continuar && !escribir({QStringLiteral("<HTML>"), QStringLiteral("<HEAD>"), QStringLiteral("<TITLE>Reporte</TITLE>"),
                   QStringLiteral("<META http-equiv='Content-Type' content='text/html; charset=utf-8'>"),
                   QStringLiteral("<LINK rel='stylesheet' href='styles/Estilosj.css' type='text/css'>"),
                   QStringLiteral("</HEAD>")}))
        return;

    // A later chapter keeps the head and header the first one wrote.
    if (!continuar) {
        p.paso = 3;
        QString logo, encabezado, finca, propietario;
        if (!p.ejecutar([&] {
                auto& db = BaseFinca();
                logo = parametro(db, QStringLiteral("Imagen"));
                encabezado = parametro(db, QStringLiteral("TextoTitulo"));
                const QString ver = parametro(db, QStringLiteral("verEncabezados"));
                if (ver == QLatin1String("0")) logo.clear(), encabezado.clear();
                else if (ver == QLatin1String("1")) logo.clear();
                else if (ver == QLatin1String("2")) encabezado.clear();
                logo = EtiquetaLogo(logo);
            }))
            return;

        p.paso = 4;
        if (!p.ejecutar([&] {
                auto q = BaseFinca().query(QStringLiteral("SELECT Control, Valor FROM DatosFinca "
                                                          "WHERE Control IN ('txtNomFinca', 'txtNomProp0')"));
                while (q.next()) {
                    const QVariant v = q.value(QStringLiteral("Valor"));
                    if (q.value(QStringLiteral("Control")).toString() == QLatin1String("txtNomFinca"))
                        finca = v.isValid() ? v.toString() : QStringLiteral("Sin Nombre");
                    else
                        propietario = v.isValid() ? v.toString() : QStringLiteral("No especificado");
                }
            }))
            return;

        p.paso = 5;
        const QString titulo = par.g_sTituloInforme.trimmed().isEmpty() ? QStringLiteral("Sin Titulo") : par.g_sTituloInforme;
        QString periodo;
        if (!p.ejecutar([&] { periodo = TextoPeriodo(tipo, par); })) return;
        const QString hoy = fecha(QDate::currentDate());
        if (!escribir({QStringLiteral("<BODY>"), QStringLiteral("<table width='90%' border='0'>"), QStringLiteral("<tr>"),
                       QStringLiteral("<td>"), QStringLiteral("<H1>Finca: ") + esc(finca) + QStringLiteral("</H1>"),
                       QStringLiteral("<P>") + esc(propietario) + QStringLiteral("</P>"),
                       QStringLiteral("<H1>") + esc(titulo) + QStringLiteral("</H1>"),
                       QStringLiteral("<TABLE border='1' width='100%'>")}))
            return;
        const std::pair<const char*, QString> fechas[] = {
            {"Fecha de actualización :", hoy}, {"Fecha de impresión :", hoy}, {"Fecha de período :", periodo}};
        for (const auto& [etiqueta, valor] : fechas)
            if (!escribir({QStringLiteral("<TR>"),
                           QStringLiteral("<TH  width='50%' align='right'>") + QString::fromUtf8(etiqueta) +
                               QStringLiteral("</TH>"),
                           QStringLiteral("<TD width='50%' align='right'>") + esc(valor) + QStringLiteral("</TD>"),
                           QStringLiteral("</TR>")}))
                return;
        if (!escribir({QStringLiteral("</TABLE>"), QStringLiteral("</td>"), QStringLiteral("<td width='50%'>"),
                       QStringLiteral("<table border=0 align='center' height='100%' width='90%' >"), QStringLiteral("<tr>"),
                       QStringLiteral("<td width='40%' height='100%' align='right' ><div align='right'>"), logo,
                       QStringLiteral("</div></td>"), QStringLiteral("</tr>"), QStringLiteral("<tr>"),
                       QStringLiteral("<td width='60%' height='100%' align='right'>"),
                       QStringLiteral("<div align='right'><h3>") + esc(encabezado) + QStringLiteral("</h3></div></td>"),
                       QStringLiteral("</tr></table>"), QStringLiteral("</td>"), QStringLiteral("</tr>"),
                       QStringLiteral("</TABLE>")}))
            return;
    }

    p.paso = 6;
    const FamiliaInforme familia = familias().value({claveTipo(tipo), sujeto});
    if (familia.escribir) {
        if (tipo == 2) {
            if (familia.preparar && !p.ejecutar([&] { familia.preparar(sujeto); })) return;
            // The family reads its rows from the subject's first one on.
            const int desplazamiento = sujeto == 2 ? 69 : sujeto == 3 ? 96 : 0;
            par.g_iFilaInicialProductividad = 0;
            if (!p.ejecutar([&] {
                    auto& db = BaseFinca();
                    if (!db.tableExists(QStringLiteral("InformeProductividad"))) return;
                    par.g_iFilaInicialProductividad =
                        db.scalar(QStringLiteral("SELECT numero FROM InformeProductividad ORDER BY numero "
                                                 "LIMIT 1 OFFSET ?"),
                                  {desplazamiento})
                            .toInt();
                }))
                return;
        }
        // The family's work tables and indicator rows reach the file once, at the end of the
        // run; what it wrote stays even when it stopped on an error, as its log rows do.
        std::optional<db::Transaction> corrida;
        p.ejecutar([&] { corrida.emplace(BaseFinca()); });
        const bool escrito = p.ejecutar([&] { familia.escribir(*w); });
        if (corrida) p.ejecutar([&] { corrida->commit(); });
        if (!escrito) return;
    }

    p.paso = 7;
    if (!escribir({QStringLiteral("</BODY>"), QStringLiteral("</HTML>")})) return;
    w->cerrar();
}

}  // namespace basInformes
}  // namespace corv
