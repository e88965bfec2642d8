#include "reports/engine/basInformes_impresion.h"

#include <cmath>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "platform/core/conv.h"
#include "platform/web/html.h"
#include "reports/engine/basInformes_reporte.h"

namespace corv::basInformes {
namespace {

const QString kModulo = QStringLiteral("basInformes");

QString columnaValor(int columna) {
    if (columna < 1 || columna > 12) throw Error(9, QStringLiteral("Subíndice fuera del intervalo"));
    return db::Database::quoteIdentifier(QString::number(columna));
}

QString comillas(const QString& t) { return QLatin1Char('"') + t + QLatin1Char('"'); }

}  // namespace

EncabezadoColumnas EncabezadoPorTiempo(const ParametrosInforme& p) {
    EncabezadoColumnas e;
    const int n = qBound(0, int(p.g_iNumeroColumnasInforme), 12);
    for (int c = 1; c <= n; ++c) {
        e.desde << conv::formatDate(p.g_adDesdeColumna[size_t(c)], QStringLiteral("MMM-dd-yyyy"));
        e.hasta << conv::formatDate(p.g_adHastaColumna[size_t(c)], QStringLiteral("MMM-dd-yyyy"));
    }
    return e;
}

void EscribirColumna(int columna, const std::map<int, double>& valores) {
    auto& db = BaseFinca();
    const QString sql = QStringLiteral("UPDATE InformePorTiempo SET ") + columnaValor(columna) +
                        QStringLiteral(" = ? WHERE \"Número\" = ?");
    db::Transaction t(db);
    for (const auto& [codigo, valor] : valores)
        db.exec(sql, {std::isnan(valor) ? QVariant() : QVariant(valor), codigo});
    t.commit();
}

void EscribirValor(int codigo, int columna, double valor) { EscribirColumna(columna, {{codigo, valor}}); }

QString TextoValor(const QVariant& valor, const char* patron) {
    if (!valor.isValid()) return {};
    return conv::format(valor.toDouble(), QString::fromLatin1(patron));
}

void ImprimirCatalogo(EscritorReporte& w, const QString& tituloH2, Catalogo catalogo, Variante variante,
                      int columnas, const EncabezadoColumnas& encabezado) {
    Procedimiento p(QStringLiteral("ImprimirCatalogo"), kModulo);
    const int n = qBound(0, columnas, 12);
    const std::vector<LineaCatalogo>& lineas = Lineas(catalogo, variante);

    // The values of every code of the catalogue, by code.
    std::map<int, std::vector<QVariant>> valores;
    p.paso = 1;
    if (!p.ejecutar([&] {
            int menor = 0, mayor = 0;
            for (const auto& l : lineas)
                if (l.codigo > 0) {
                    menor = menor == 0 ? l.codigo : std::min(menor, l.codigo);
                    mayor = std::max(mayor, l.codigo);
                }
            auto q = BaseFinca().query(
                QStringLiteral("SELECT * FROM InformePorTiempo WHERE \"Número\" BETWEEN ? AND ?"), {menor, mayor});
            while (q.next()) {
                std::vector<QVariant> fila;
                for (int c = 1; c <= n; ++c) fila.push_back(q.value(QString::number(c)));
                valores[q.value(QStringLiteral("Número")).toInt()] = std::move(fila);
            }
        }))
        return;

    const QString ancho = conv::numberToText(65.0 / (n + 1));
    auto encabezar = [&](const char* id, const QString& primera, const QStringList& textos) {
        w.linea(QStringLiteral("<TR id='%1'>").arg(QString::fromLatin1(id)));
        w.linea(QStringLiteral("<TH  width='15%'>") + primera + QStringLiteral("</TH>"));
        for (int c = 0; c < n; ++c)
            w.linea(QStringLiteral("<TH  width='") + ancho + QStringLiteral("%'>") +
                    web::escapeHtml(textos.value(c)) + QStringLiteral("</TH>"));
        w.linea(QStringLiteral("</TR>"));
    };
    p.paso = 2;
    if (!p.ejecutar([&] {
            w.linea(tituloH2);
            w.linea(QStringLiteral("<TABLE id='MyTable' width='100%'>"));
            encabezar("Desde", encabezado.primeraDesde, encabezado.desde);
            encabezar("Hasta", encabezado.primeraHasta, encabezado.hasta);
        }))
        return;

    auto encabezado12 = [&](const QString& celda) {
        w.linea(QStringLiteral("<TR>"));
        w.linea(celda);
        for (int i = 0; i < 12; ++i) w.linea(QStringLiteral("<TD>&nbsp;</TD>"));
        w.linea(QStringLiteral("</TR>"));
    };
    auto filaValores = [&](const QString& apertura, const QString& etiqueta, const std::vector<QString>& textos) {
        w.linea(apertura);
        w.linea(etiqueta);
        for (const QString& t : textos) w.linea(QStringLiteral("<TD>") + t + QStringLiteral("</TD>"));
        w.linea(QStringLiteral("</TR>"));
    };
    const QString eventos = QStringLiteral(" onmouseover=") + comillas(QStringLiteral("style.cursor='hand'; style.color='brown'")) +
                            QStringLiteral(" onmouseout=") + comillas(QStringLiteral("style.color='black'"));

    p.paso = 3;
    for (const auto& l : lineas) {
        const QString texto = QString::fromUtf8(l.texto);
        if (!p.ejecutar([&] {
                switch (l.nivel) {
                case Nivel::Titulo: encabezado12(QStringLiteral("<TD class='Tit1'>") + texto + QStringLiteral("</TD>")); break;
                case Nivel::Subtitulo:
                    encabezado12(QStringLiteral("<TD class='Tit2'>&nbsp;") + texto + QStringLiteral("</TD>"));
                    break;
                case Nivel::Espacio: w.linea(QStringLiteral("<TR></TR>")); break;
                case Nivel::Fila:
                case Nivel::FilaSubtitulo: {
                    std::vector<QString> textos(static_cast<size_t>(n));
                    const auto it = valores.find(l.codigo);
                    if (it != valores.end())
                        for (int c = 0; c < n; ++c) textos[size_t(c)] = TextoValor(it->second[size_t(c)], l.patron);
                    const QString etiqueta = l.nivel == Nivel::Fila
                                                 ? QStringLiteral("<TD class='Elem'>&nbsp;&nbsp;") + texto
                                                 : QStringLiteral("<TD class='Tit2'>&nbsp;") + texto;
                    filaValores(QStringLiteral("<TR class='Normal' id='Fila%1'").arg(l.codigo) + eventos +
                                    QStringLiteral(">"),
                                etiqueta + QStringLiteral("</TD>"), textos);
                    break;
                }
                case Nivel::Promedio: {
                    // The mean of the column's non-zero values of the lines above it.
                    std::vector<QString> textos;
                    for (int c = 0; c < n; ++c) {
                        double suma = 0;
                        int cuenta = 0;
                        for (const auto& o : lineas) {
                            if (&o == &l) break;
                            const auto it = valores.find(o.codigo);
                            if (o.codigo <= 0 || it == valores.end()) continue;
                            const double v = it->second[size_t(c)].toDouble();
                            if (v != 0) suma += v, ++cuenta;
                        }
                        textos.push_back(cuenta ? TextoValor(suma / cuenta, l.patron) : QString());
                    }
                    filaValores(QStringLiteral("<TR class='Normal'>"),
                                QStringLiteral("<TD class='Tit2'>&nbsp;") + texto + QStringLiteral("</TD>"), textos);
                    break;
                }
                }
            }))
            return;
    }
    p.paso = 4;
    p.ejecutar([&] {
        w.linea(QStringLiteral("</TABLE>"));
        w.linea(QStringLiteral("<HR color='White'>"));
    });
}

}  // namespace corv::basInformes
