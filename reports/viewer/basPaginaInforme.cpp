#include "reports/viewer/basPaginaInforme.h"

#include <QRegularExpression>
#include <limits>

#include "comun/ControlErrores.h"
#include "platform/core/conv.h"
#include "platform/web/pagedocument.h"

namespace corv::basPaginaInforme {
namespace {

using web::PageElement;

const QString kProcedimientoClic = QStringLiteral("m_docHTML_onclick");
const QString kObjeto = QStringLiteral("frmPrincipal");
constexpr qint64 kMaximoId = std::numeric_limits<qint32>::max();

// The series charts of the report pages, with the step each is reported under.
struct SerieGrafico {
    const char* nombre;
    qint16 paso;
};
const SerieGrafico kSeries[] = {
    {"LecheMes", 15},          {"PesoMesHembra", 16},        {"PesoMesMacho", 17},
    {"ConcepcionEdadNovillas", 18}, {"CaloresDiasPosparto", 19}, {"ServiciosDiasPosparto", 19},
    {"ConcepcionDiasPosparto", 19}, {"TemperaturaPorTiempo", 20}, {"HumedadPorTiempo", 21},
    {"ITHPorTiempo", 22},      {"HorasCelos", 29},
};

// The element `nivel` levels above the event's source (0: the source); null above the root.
const PageElement* elemento(const web::PageEvent& e, int nivel) {
    if (nivel == 0) return &e.source;
    return nivel - 1 < e.parents.size() ? &e.parents[nivel - 1] : nullptr;
}

// A row clicked: its id says what it shows.
void clicFila(const web::PageEvent& e, web::PageDocument& pagina, AccionesPagina& a, Procedimiento& p, int nivel,
              const PageElement& fuente) {
    const PageElement* padre = elemento(e, nivel + 1);
    const bool porAbuelo = fuente.tag == QLatin1String("NOBR");
    p.paso = porAbuelo ? 9 : 8;
    const PageElement* fila = porAbuelo ? elemento(e, nivel + 2) : padre;
    const QString r = fila ? fila->id : QString();

    // A custom report's cell: the animals of that saved filter and column.
    QString html;
    if (!p.ejecutar([&] { html = pagina.sourceInnerHtml(e.number, nivel).toUpper(); })) return;
    const bool porTiempo = html.contains(QLatin1String("<SUBRPT>"));
    if (porTiempo || html.contains(QLatin1String("<SUBRPTCAT>"))) {
        p.ejecutar([&] {
            const QStringList desde = pagina.cellTexts(QStringLiteral("Desde"));
            const auto filtro = IdDePagina(padre ? padre->attribute(QStringLiteral("idfiltro")) : QString(), 1, kMaximoId);
            const auto k = IdDePagina(fuente.attribute(QStringLiteral("idmes")), 0, std::numeric_limits<qint16>::max());
            if (!filtro || !k) return;
            if (*k >= desde.size()) throw objetoNoEstablecido();
            const QString texto = desde.at(int(*k));
            if (!porTiempo) return a.GenerarListadoReporteCategorico(qint32(*filtro), texto);
            const auto fecha = conv::parseDate(texto);
            if (!fecha) throw Error(nerr::TypeMismatch, QStringLiteral("No coinciden los tipos"));
            a.GenerarListadoReporte(qint32(*filtro), *fecha);
        });
        return;
    }

    if (r.startsWith(QLatin1String("Fila"))) {
        p.paso = 10;
        p.ejecutar([&] { a.GenerarGraficoFila(r); });
    } else if (r.startsWith(QLatin1String("Animal"))) {
        p.paso = 11;
        const QString id = r.mid(6);
        if (IdDePagina(id, 1, kMaximoId)) p.ejecutar([&] { a.CargarFichaAnimal(id); });
    } else if (r.startsWith(QLatin1String("Potrero"))) {
        if (const auto id = IdDePagina(r.mid(7), 1, kMaximoId)) p.ejecutar([&] { a.AbrirFichaPotrero(qint32(*id)); });
    } else if (r.startsWith(QLatin1String("Economia General"))) {
        p.paso = 12;
        p.ejecutar([&] { a.GenerarGraficoInformeEconomia(r); });
    } else if (r.startsWith(QLatin1String("IDSocio"))) {
        p.paso = 13;
        if (IdDePagina(r.mid(7), 1, kMaximoId)) p.ejecutar([&] { a.CargarFichaSocio(r); });
    } else if (r.startsWith(QLatin1String("MercadoLeche"))) {
        p.paso = 14;
        if (const auto id = IdDePagina(r.mid(12), 1, kMaximoId)) p.ejecutar([&] { a.MostrarFacturaLeche(qint32(*id)); });
    }
}

// A header cell of a listing's totals or values table: the chart of its column.
void clicEncabezado(web::PageDocument& pagina, AccionesPagina& a, Procedimiento& p, const PageElement& fuente) {
    const bool totales = fuente.id.startsWith(QLatin1String("totalColumna"));
    const bool valores = !totales && fuente.id.startsWith(QLatin1String("valoresColumna"));
    if (!totales && !valores) return;
    p.paso = totales ? 6 : 7;
    const auto columna = IdDePagina(fuente.id.mid(totales ? 12 : 14), 0, std::numeric_limits<qint16>::max());
    if (!columna) return;
    p.ejecutar([&] {
        const QString texto = pagina.innerText(fuente.id);
        const QString tipo = fuente.attribute(QStringLiteral("tipoDato"));
        if (tipo.isNull()) throw Error(nerr::InvalidUseOfNull, QStringLiteral("Uso no válido de Null"));
        if (totales) a.GenerarGraficoOcurrencias(qint16(*columna), texto, tipo);
        else a.GenerarGraficoValores(qint16(*columna), texto, tipo);
    });
}

}  // namespace

void m_docHTML_onclick(const web::PageEvent& e, web::PageDocument& pagina, AccionesPagina& a) {
    Procedimiento p(kProcedimientoClic, kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] { a.CerrarIndicador(); })) return;
    p.paso = 3;
    // Text wrapped by the writers (NOBR, SUBRPT, SUBRPTCAT) stands for its cell.
    int nivel = e.source.tag == QLatin1String("NOBR") ? 1 : 0;
    if (const PageElement* x = elemento(e, nivel)) {
        const QString t = x->tag.toUpper();
        if (t == QLatin1String("SUBRPT") || t == QLatin1String("SUBRPTCAT")) nivel = 1;
    }
    const PageElement* fuente = elemento(e, nivel);
    if (!fuente) return;
    p.paso = 4;
    // On a page with several chapters every look-up by id stays in the clicked chapter.
    web::ScopedPageScope ambito(pagina, e.number, kAnclaCapitulo);
    const QString tag = fuente->tag;
    const PageElement* padre = elemento(e, nivel + 1);

    if (tag == QLatin1String("HTML")) return;
    p.paso = 5;
    if (tag == QLatin1String("TH")) return clicEncabezado(pagina, a, p, *fuente);
    if ((padre && padre->tag == QLatin1String("TR")) || tag == QLatin1String("NOBR"))
        return clicFila(e, pagina, a, p, nivel, *fuente);

    if (tag == QLatin1String("IMG")) {
        p.paso = 25;
        if (!padre || padre->id.isEmpty()) return;
        p.paso = 29;
        QString nombre;
        if (!p.ejecutar([&] { nombre = pagina.attribute(padre->id, QStringLiteral("name")); })) return;
        for (const SerieGrafico& s : kSeries) {
            if (nombre != QLatin1String(s.nombre)) continue;
            p.paso = s.paso;
            const QString columna = padre->id.size() > nombre.size() ? padre->id.right(padre->id.size() - nombre.size())
                                                                      : QString();
            p.ejecutar([&] { a.GenerarGraficoVertical(nombre, columna); });
            return;
        }
        return;
    }
    if (tag == QLatin1String("SPAN")) {
        p.paso = 20;
        if (fuente->id.isEmpty()) return;
        p.paso = 22;
        p.ejecutar([&] { a.cargaAleatoria(fuente->id); });
        return;
    }
    if (tag == QLatin1String("xx")) {
        p.paso = 23;
        p.ejecutar([&] { a.MostrarControl(fuente->id); });
        return;
    }
    if (tag == QLatin1String("LABEL")) {
        if (fuente->id == QLatin1String("lblBalancePorcentaje"))
            p.ejecutar([&] { a.GenerarGraficoHorizontal(QStringLiteral("BalancePorcentaje")); });
        return;
    }
    if (tag == QLatin1String("INPUT")) {
        if (fuente->id.isEmpty()) return;
        bool casilla = true;  // an input the page does not find again does nothing
        if (!p.ejecutar([&] {
                casilla = pagina.attribute(fuente->id, QStringLiteral("type")) == QLatin1String("checkbox");
            }))
            return;
        if (casilla) return;
    }
    // Anything else on an editable tree page recomputes the tree.
    p.paso = 24;
    p.ejecutar([&] {
        if (pagina.exists(QStringLiteral("TipoArbol"))) a.RecalcularArbol();
    });
}

void m_docHTML_onkeyup(const web::PageEvent& e, AccionesPagina& a) {
    Procedimiento p(QStringLiteral("m_docHTML_onkeyup"), kObjeto);
    p.paso = 1;
    if (e.source.tag != QLatin1String("INPUT")) return;
    if (e.keyCode != 13 && e.keyCode != 9) return;
    if (!p.ejecutar([&] { a.MostrarEstado(e.value); })) return;
    p.ejecutar([&] { a.RecalcularArbol(); });
}

std::optional<qint64> IdDePagina(const QString& texto, qint64 minimo, qint64 maximo) {
    if (texto.isEmpty() || texto.size() > 18) return std::nullopt;
    for (const QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    const qint64 v = texto.toLongLong();
    if (v < minimo || v > maximo) return std::nullopt;
    return v;
}

std::optional<double> NumeroDePagina(const QString& texto) {
    static const QRegularExpression forma(QStringLiteral("^[+-]?(\\d[\\d,]*(\\.\\d*)?|\\.\\d+)$"));
    QString t = texto;
    t.replace(QChar(0xA0), QLatin1Char(' '));
    t = t.trimmed();
    if (!forma.match(t).hasMatch()) return std::nullopt;
    return conv::parseNumber(t);
}

double NumeroInicial(const QString& texto) {
    QString t = texto;
    t.replace(QChar(0xA0), QLatin1Char(' '));
    return conv::val(t);
}

}  // namespace corv::basPaginaInforme
