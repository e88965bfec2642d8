#include "reports/viewer/basGraficosPagina.h"

#include <QList>
#include <vector>

#include "comun/ControlErrores.h"
#include "platform/chart/chart.h"
#include "platform/web/pagedocument.h"
#include "reports/viewer/CGrupo.h"
#include "reports/viewer/basPaginaInforme.h"

namespace corv::basGraficosPagina {
namespace {

using chart::Style;
using basPaginaInforme::NumeroDePagina;
using basPaginaInforme::NumeroInicial;

const QString kObjeto = QStringLiteral("frmPrincipal");

QString celda(const QStringList& celdas, qint64 k) { return k >= 0 && k < celdas.size() ? celdas.at(int(k)) : QString(); }
bool tiene(const QStringList& celdas, qint64 k) { return k >= 0 && k < celdas.size(); }

// The group charts' common finish: one series of bars, the axes of groups.
void barrasDeGrupos(chart::Chart& g, const QString& texto, const std::vector<CGrupo>& barras, bool porValor,
                    VentanaGrafico& v) {
    auto& serie = g.addSeries(QStringLiteral("La serie"));
    for (const CGrupo& b : barras) serie.addPoint(b.Dato, porValor ? QVariant(b.Valor) : QVariant(b.Ocurrencias));
    g.addTitle(texto);
    g.setLegendVisible(false);
    g.series(0).setStyle(Style::Bar);
    auto& d = g.diagram();
    d.axisY().setTitle(porValor ? QStringLiteral("Valores") : QStringLiteral("Ocurrencias"));
    d.axisY().setTitleVisible(true);
    d.axisX().setTitle(QStringLiteral("Grupo"));
    d.axisX().setTitleVisible(true);
    d.axisX().setLabelAngle(270);
    d.axisY().setLabelDecimals(1);
    v.titulo = texto;
    v.tipo = 4;
    v.estilo = 1;
}

// The rows of the tables named prefix + 1, 2, ... until one is missing; each table in one read.
template <class F>
bool recorrerTablas(Procedimiento& p, web::PageDocument& pagina, const QString& prefijo, const QList<int>& columnas,
                    F&& cadaFila) {
    for (int t = 1;; ++t) {
        QList<QStringList> filas;
        bool hay = true;
        if (!p.ejecutar([&] {
                try {
                    filas = pagina.bodyRows(prefijo + QString::number(t), columnas);
                } catch (const Error& e) {
                    if (e.numero() != nerr::ObjectNotSet) throw;
                    hay = false;
                }
            }))
            return false;
        if (!hay) return true;
        for (int i = 0; i < filas.size(); ++i)
            if (!p.ejecutar([&] { cadaFila(i, filas.at(i)); })) return false;
    }
}

}  // namespace

bool GraficoFila(web::PageDocument& pagina, const QString& idFila, chart::Chart& g, VentanaGrafico& v) {
    Procedimiento p(QStringLiteral("GenerarGraficoFila"), kObjeto);
    p.paso = 1;
    QStringList desde, hasta, fila;
    QString textoDesde, tipoDesde;
    bool hayHasta = false;
    if (!p.ejecutar([&] {
            desde = pagina.cellTexts(QStringLiteral("Desde"));
            textoDesde = pagina.innerText(QStringLiteral("Desde"));
            tipoDesde = pagina.attribute(QStringLiteral("Desde"), QStringLiteral("Tipo"));
        }))
        return false;
    if (!p.ejecutar([&] {
            hayHasta = pagina.exists(QStringLiteral("Hasta"));
            if (hayHasta) hasta = pagina.cellTexts(QStringLiteral("Hasta"));
        }))
        return false;
    if (!p.ejecutar([&] { fila = pagina.cellTexts(idFila); })) return false;

    p.paso = 2;
    bool categorico = false;
    QString tituloX;
    if (textoDesde.contains(QStringLiteral("N° de Parto"))) tituloX = QStringLiteral("N° de Parto");
    else if (textoDesde.contains(QStringLiteral("% de Raza"))) tituloX = QStringLiteral("% de Raza");
    else if (hayHasta) tituloX = QStringLiteral("Periodo");
    else if (tipoDesde == QLatin1String("Categorico")) {
        tituloX = QStringLiteral("Categorías");
        categorico = true;
    } else tituloX = QStringLiteral("Años");

    p.paso = 3;
    const QString nombre = celda(fila, 0);
    g.setLegendVisible(true);
    auto& serie = g.addSeries(nombre);
    for (int k = 1; k < fila.size(); ++k) {
        const auto numero = NumeroDePagina(fila.at(k));
        if (hayHasta) {
            // A column whose header cells are missing gives no point.
            if (!tiene(desde, k) || !tiene(hasta, k)) continue;
            serie.addPoint(desde.at(k) + QLatin1Char('-') + hasta.at(k), numero.value_or(0));
        } else if (numero && tiene(desde, k)) {
            serie.addPoint(desde.at(k), *numero);
        }
    }
    p.paso = 4;
    g.addTitle(nombre);
    g.setLegendVisible(true);
    g.series(0).setStyle(categorico ? Style::Bar : Style::Line);
    auto& d = g.diagram();
    d.axisY().setTitle(QStringLiteral("Unidades"));
    d.axisY().setTitleVisible(true);
    d.axisX().setTitle(tituloX);
    d.axisX().setTitleVisible(true);
    d.axisX().setLabelAngle(270);
    d.axisY().setLabelDecimals(0);
    d.axisY().setAutomaticRange(true);
    d.axisY().setZeroLevel(false);
    v = {nombre, 0, 0};
    return true;
}

bool GraficoOcurrencias(web::PageDocument& pagina, qint16 columna, const QString& texto, const QString& tipoDato,
                        chart::Chart& g, VentanaGrafico& v) {
    Procedimiento p(QStringLiteral("GenerarGraficoOcurrencias"), kObjeto);
    p.paso = 1;
    const bool cadena = tipoDato == QLatin1String("Cadena");
    // The number a value stands for: what it begins with once "$" and "," are gone.
    auto numero = [](QString s) {
        s.remove(QLatin1Char('$'));
        s.remove(QLatin1Char(','));
        return NumeroInicial(s);
    };
    // Kept in ascending order; each bar keeps the first text that opened it.
    std::vector<CGrupo> barras;
    const bool leido = recorrerTablas(p, pagina, QStringLiteral("tablaDatos"), {columna}, [&](int, const QStringList& f) {
        if (f.isEmpty() || f.first().isNull()) return;  // a row without the column's cell
        const QString x = f.first();
        const double vx = cadena ? 0 : numero(x);
        auto it = barras.begin();
        for (; it != barras.end(); ++it) {
            if (cadena) {
                if (it->Dato == x) break;
                if (x < it->Dato) {
                    it = barras.insert(it, CGrupo{0, 0, x});
                    break;
                }
            } else {
                const double vd = numero(it->Dato);
                if (vx == vd) break;
                if (vx < vd) {
                    it = barras.insert(it, CGrupo{0, 0, x});
                    break;
                }
            }
        }
        if (it == barras.end()) it = barras.insert(it, CGrupo{0, 0, x});
        ++it->Ocurrencias;
    });
    if (!leido) return false;
    p.paso = 2;
    return p.ejecutar([&] { barrasDeGrupos(g, texto, barras, false, v); });
}

bool GraficoValores(web::PageDocument& pagina, qint16 columna, const QString& texto, const QString& tipoDato,
                    chart::Chart& g, VentanaGrafico& v) {
    Procedimiento p(QStringLiteral("GenerarGraficoValores"), kObjeto);
    p.paso = 1;
    const bool cadena = tipoDato == QLatin1String("Cadena");
    std::vector<CGrupo> barras;
    // The first row of each group table is its heading.
    const bool leido = recorrerTablas(p, pagina, QStringLiteral("tablaValores"), {0, columna},
                                      [&](int i, const QStringList& f) {
                                          if (i == 0 || f.size() < 2) return;
                                          barras.push_back(CGrupo{0, cadena ? 1.0 : NumeroInicial(f.at(1)), f.at(0)});
                                      });
    if (!leido) return false;
    p.paso = 2;
    return p.ejecutar([&] { barrasDeGrupos(g, texto, barras, true, v); });
}

bool GraficoInformeEconomia(web::PageDocument& pagina, const QString& idFila, chart::Chart& g, VentanaGrafico& v) {
    Procedimiento p(QStringLiteral("GenerarGraficoInformeEconomia"), kObjeto);
    p.paso = 1;
    QStringList encabezado, fila;
    if (!p.ejecutar([&] { encabezado = pagina.cellTexts(QStringLiteral("Economia General-Encabezado")); })) return false;
    if (!p.ejecutar([&] { fila = pagina.cellTexts(idFila); })) return false;
    p.paso = 2;
    g.setLegendVisible(false);
    auto& serie = g.addSeries(QString());
    const bool completa = fila.size() == encabezado.size();
    const int meses = int(encabezado.size()) - 3;
    for (int k = 1; k <= meses; ++k) {
        const int fuente = completa ? k + 1 : k;
        if (!tiene(fila, fuente)) continue;
        const auto numero = NumeroDePagina(fila.at(fuente));
        serie.addPoint(encabezado.at(k + 1), numero ? *numero / 1000.0 : 0.0);
    }
    p.paso = 3;
    // A further item of a concept (one cell fewer) holds its name in cell 0; a concept's total
    // row is named after the concept, which ends its id.
    QString nombre;
    if (!completa) nombre = celda(fila, 0);
    else if (celda(fila, 1) == QLatin1String("Total")) nombre = idFila.mid(idFila.lastIndexOf(QLatin1Char('-')) + 1);
    else nombre = celda(fila, 1);
    g.addTitle(nombre);
    g.series(0).setStyle(Style::Line);
    auto& d = g.diagram();
    d.axisY().setTitle(QStringLiteral("Pesos (Miles)"));
    d.axisY().setTitleVisible(true);
    d.axisX().setTitle(QStringLiteral("Tiempo"));
    d.axisX().setTitleVisible(true);
    d.axisX().setLabelAngle(270);
    d.axisY().setLabelDecimals(0);
    v = {nombre, 0, 0};
    return true;
}

bool GraficoHorizontal(web::PageDocument& pagina, const QString& nombre, chart::Chart& g, VentanaGrafico& v) {
    if (nombre != QLatin1String("BalancePorcentaje")) return false;
    Procedimiento p(QStringLiteral("GenerarGraficoHorizontal"), kObjeto);
    p.paso = 1;
    const QString titulo = QStringLiteral("Balance porcentaje");
    g.setLegendVisible(false);
    auto& serie = g.addSeries(QString());
    QStringList minerales, valores;
    if (!p.ejecutar([&] { minerales = pagina.cellTexts(QStringLiteral("trBalancePorcentajeHd")); })) return false;
    if (!p.ejecutar([&] { valores = pagina.firstChildValues(QStringLiteral("trBalancePorcentaje")); })) return false;
    p.paso = 2;
    for (int k = 1; k <= 10; ++k) {
        if (!tiene(minerales, k) || !tiene(valores, k)) continue;
        // The chart reads the box's numeric text; anything else gives no point.
        if (!p.ejecutar([&] { serie.addPoint(minerales.at(k), valores.at(k)); })) return false;
    }
    p.paso = 3;
    g.addTitle(titulo);
    g.series(0).setStyle(Style::Bar);
    v = {titulo, 0, 0};
    return true;
}

namespace {

enum class Acabado { Ninguno, CrecimientoHembra, CrecimientoMacho, Clima };

struct SerieVertical {
    const char* nombre;
    int desde, hasta;     // row numbers, inclusive
    const char* prefijo;  // of the caption
    bool hastaOpcional;   // without "Hasta" the caption ends at the start date
    Acabado acabado;
    const char* tituloY;  // climate only
    qint16 pasoFechas, pasoTitulo, pasoPuntos, pasoAcabado;
};

const SerieVertical kSeries[] = {
    {"LecheMes", 10, 20, "Producción de Leche - ", true, Acabado::Ninguno, nullptr, 2, 2, 4, 5},
    {"PesoMesHembra", 27, 53, "Peso Mes Hembra - ", true, Acabado::CrecimientoHembra, nullptr, 6, 7, 8, 9},
    {"PesoMesMacho", 56, 82, "Peso Mes Macho - ", true, Acabado::CrecimientoMacho, nullptr, 10, 11, 12, 13},
    {"ConcepcionEdadNovillas", 60, 63, "Concepción Edad Novillas - ", false, Acabado::Ninguno, nullptr, 14, 15, 16, 17},
    {"CaloresDiasPosparto", 31, 39, "Calores Días Posparto - ", false, Acabado::Ninguno, nullptr, 18, 19, 20, 21},
    {"ServiciosDiasPosparto", 40, 48, "Servicios Días Posparto - ", false, Acabado::Ninguno, nullptr, 18, 19, 20, 21},
    {"ConcepcionDiasPosparto", 49, 57, "Concepción Días Posparto - ", false, Acabado::Ninguno, nullptr, 18, 19, 20, 21},
    {"HorasCelos", 22, 45, "Horas celos - ", false, Acabado::Ninguno, nullptr, 18, 19, 20, 21},
    {"TemperaturaPorTiempo", 1, 24, "Temperatura por tiempo - ", false, Acabado::Clima, "Temperatura", 21, 19, 22, 23},
    {"HumedadPorTiempo", 1, 24, "Humedad por tiempo - ", false, Acabado::Clima, "Humedad", 21, 19, 22, 23},
    {"ITHPorTiempo", 1, 24, "ITH por tiempo - ", false, Acabado::Clima, "ITH", 21, 19, 22, 23},
};

}  // namespace

bool GraficoVertical(web::PageDocument& pagina, const QString& serie, const QString& columna, chart::Chart& g,
                     VentanaGrafico& v) {
    Procedimiento p(QStringLiteral("GenerarGraficoVertical"), kObjeto);
    p.paso = 1;
    auto& datos = g.addSeries(QString());
    g.series(0).setStyle(Style::Line);
    g.setLegendVisible(false);
    v = {QString(), 5, 0};  // the window's own caption until the series is known
    const SerieVertical* s = nullptr;
    for (const SerieVertical& x : kSeries)
        if (serie == QLatin1String(x.nombre)) s = &x;
    if (!s) return true;  // an unknown name: the empty chart under the window's own caption
    const bool crecimiento = s->acabado == Acabado::CrecimientoHembra || s->acabado == Acabado::CrecimientoMacho;

    p.paso = s->pasoFechas;
    if (crecimiento) datos.setArgumentScale(chart::ScaleType::Numerical);
    const double numero = NumeroInicial(columna);
    const qint64 k = numero >= 0 && numero < 1e6 ? qint64(numero) : -1;
    QString inicio, fin;
    bool hayHasta = false;
    if (!p.ejecutar([&] { inicio = celda(pagina.cellTexts(QStringLiteral("Desde")), k); })) return false;
    if (!p.ejecutar([&] {
            hayHasta = pagina.exists(QStringLiteral("Hasta"));
            if (hayHasta) fin = celda(pagina.cellTexts(QStringLiteral("Hasta")), k);
        }))
        return false;
    p.paso = s->pasoTitulo;
    QString titulo = QString::fromUtf8(s->prefijo) + inicio;
    if (hayHasta || !s->hastaOpcional) titulo += QStringLiteral(" - ") + fin;
    v.titulo = titulo;
    g.addTitle(titulo);

    p.paso = s->pasoPuntos;
    for (int n = s->desde; n <= s->hasta; ++n) {
        QStringList celdas;
        // A row the page lacks adds no point; the others are still added.
        if (!p.ejecutar([&] { celdas = pagina.cellTexts(QStringLiteral("Fila") + QString::number(n)); })) return false;
        if (celdas.isEmpty() || !tiene(celdas, k)) continue;
        datos.addPoint(celdas.at(0), NumeroDePagina(celdas.at(int(k))).value_or(0));
    }

    p.paso = s->pasoAcabado;
    auto& d = g.diagram();
    if (crecimiento) {
        g.addTrendLine(QStringLiteral("Linea Tendencia"), datos);
        datos.setColor(255);
        d.axisX().setMinimum(0);
        d.axisX().setMaximum(40);
        d.axisX().setAutomaticRange(false);
    } else if (s->acabado == Acabado::Clima) {
        g.series(0).setStyle(Style::Line);
        d.axisY().setTitle(QString::fromUtf8(s->tituloY));
        d.axisY().setTitleVisible(true);
        d.axisX().setTitle(QStringLiteral("Hora"));
        d.axisX().setTitleVisible(true);
        d.axisY().setAutomaticRange(true);
        d.axisY().setZeroLevel(false);
    }
    p.paso = 22;
    return true;
}

}  // namespace corv::basGraficosPagina
