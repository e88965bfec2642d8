#include <QHash>
#include <QSet>
#include <array>
#include <cmath>
#include <algorithm>
#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "listings/CPersonalizado.h"
#include "listings/basListados_pasos.h"
#include "platform/core/conv.h"
#include "platform/core/error.h"
#include "platform/ui/prompter.h"

namespace corv {
namespace {

struct TipoDeTitulo {
    const char* titulo;
    qint16 tipo;
};

// The column captions whose type is not text, by DAO type code; any other caption is text.
const TipoDeTitulo kTipos[] = {
    // 1
    {"Activo", 1}, {"Embrion", 1}, {"Es de transferencia (Si/No)", 1}, {"Es pajilla (Si/No)", 1},
    {"Es transferencia embrionaria (Si/No)", 1}, {"EsServicio", 1}, {"Lactante", 1}, {"prenada", 1},
    {"Presente", 1}, {"Sexo", 1}, {"sexocria", 1}, {"Vivo (Si/No)", 1},
    // 3
    {"Ade_Der", 3}, {"Ade_Izq", 3}, {"año", 3}, {"Bateria", 3}, {"Det_Der", 3}, {"Det_Izq", 3},
    {"DiasPermanencia", 3}, {"GanPesoAcum", 3}, {"Interp", 3}, {"KgSal", 3}, {"Maxima", 3},
    {"mes", 3}, {"NumProxParto", 3}, {"NumUltimoServicio", 3}, {"PromInterp", 3},
    {"PuntajeLocomocion", 3}, {"SexoAnim", 3}, {"UltimoPeso", 3},
    // 4
    {"Altura al sacro", 4}, {"Animal (Número)", 4}, {"CantidadExistencia", 4},
    {"Cria del parto actual", 4}, {"CuentaDeFecha", 4}, {"CuentaDeIDAnimal", 4}, {"DiasDescanso", 4},
    {"DiasGestacion", 4}, {"DiasOcupacion", 4}, {"DiasParto", 4}, {"DiasRotacion", 4},
    {"EdadMeses", 4}, {"EdadParto", 4}, {"IDAnimal", 4}, {"IDEmpleado", 4}, {"IDMotivoSalida", 4},
    {"IDObservacion", 4}, {"IDParto", 4}, {"IDToro", 4}, {"Madre receptora", 4},
    {"MastitisTotal", 4}, {"MáxDeIDParto", 4}, {"MínDeIDParto", 4}, {"NumAnimales", 4},
    {"Numero", 4}, {"Número", 4}, {"NumeroAbortosNovillas", 4}, {"NumeroAbortosVacas", 4},
    {"NumeroParto", 4}, {"NumeroPartos", 4}, {"NumeroPartosVacas", 4}, {"NumParto", 4},
    {"NumPartoEsperadoServicios", 4}, {"NumPartos", 4}, {"NumServ", 4}, {"NumUltimoParto", 4},
    {"Parto número", 4}, {"Parto siguiente (Número)", 4}, {"Perímetro escrotal", 4}, {"ProxParto", 4},
    {"Servicio, Número último", 4}, {"Servicio, Toro último", 4}, {"Servicios", 4},
    {"Servicios, Número", 4},
    // 5
    {"Capitalizacion", 5}, {"Depreciacion", 5}, {"Margen", 5}, {"Saldo", 5}, {"Total", 5},
    {"Valor", 5}, {"ValorAnterior", 5}, {"ValorDisponible", 5}, {"ValorEntrada", 5},
    {"ValorFinal", 5}, {"ValorInicial", 5}, {"ValorPromedio", 5}, {"ValorSalida", 5},
    {"ValorTotal", 5}, {"ValorUnitario", 5},
    // 7
    {"% Grasa", 7}, {"% Prot", 7}, {"Acumulado305", 7}, {"Acumulado305T", 7}, {"AcumuladoLeche", 7},
    {"AcumuladoLecheT", 7}, {"Aforo", 7}, {"Animales", 7}, {"Area", 7}, {"ATR", 7}, {"Azufre", 7},
    {"Bon CCSS", 7}, {"Bon Grasa", 7}, {"Bon Otros", 7}, {"Bon Prot", 7}, {"Bon Recol", 7},
    {"Bon Reduc", 7}, {"Bon Slds", 7}, {"Bon Temp", 7}, {"Bon UFC", 7}, {"Bon Vol", 7},
    {"Boro", 7}, {"Calcio", 7}, {"Cant", 7}, {"Cantidad", 7}, {"CantidadComida", 7},
    {"CantidadDisponible", 7}, {"CantidadEntrada", 7}, {"CantidadFinal", 7}, {"CantidadSalida", 7},
    {"Carbono", 7}, {"CCSS", 7}, {"CLI", 7}, {"Cobre", 7}, {"Cond", 7}, {"Condicion", 7},
    {"Condicion corporal, Valor última", 7}, {"CondicionCorporal", 7}, {"Congelados", 7},
    {"Control lechero, Litros último", 7}, {"D7", 7}, {"DEG", 7}, {"DGestacion", 7}, {"Dias", 7},
    {"Dias abiertos", 7}, {"DiasAbiertos", 7}, {"DiasAbiertosServicio", 7},
    {"diasfivtransferencia", 7}, {"DiasLactancia", 7}, {"diasoputransferencia", 7},
    {"DiasPosibleGestacion", 7}, {"diaspostparto", 7}, {"DuracionOrdeno", 7}, {"Edad", 7},
    {"Energia", 7}, {"Enviados", 7}, {"EXP", 7}, {"FDA", 7}, {"FDN", 7}, {"Fosforo", 7},
    {"GanAcumCiclo", 7}, {"Ganancia acumulada de peso (Kg)", 7}, {"GanEntSal", 7}, {"GDP", 7},
    {"GI", 7}, {"GII", 7}, {"GIII", 7}, {"GPesoAcum", 7}, {"Hierro", 7}, {"IDMercado", 7},
    {"idVitSesionOPU", 7}, {"Kg", 7}, {"Kg último", 7}, {"KgAlimento", 7}, {"Lactancia", 7},
    {"Latitud", 7}, {"Litros", 7}, {"LitrosControl", 7}, {"LitrosLecheHaAno", 7},
    {"LitrosUltimoCl", 7}, {"Longitud", 7}, {"Lts Cuota", 7}, {"Lts Leche", 7}, {"Magnesio", 7},
    {"Manganeso", 7}, {"MargenCarne", 7}, {"MargenLeche", 7}, {"MargenVaca", 7}, {"MIV", 7},
    {"NoEnviados", 7}, {"Ordinal", 7}, {"PartoVacaAño", 7}, {"Pesaje, Kg último", 7}, {"Peso", 7},
    {"PesoAjustado", 7}, {"PesoAjustadoCrias", 7}, {"PesoCr", 7}, {"PesoEntrada", 7},
    {"Potasio", 7}, {"Prec Base", 7}, {"Prec Cuota", 7}, {"Prec Total", 7}, {"ProdCarneHaAno", 7},
    {"ProdCarneHaDia", 7}, {"ProdLecheHaDia", 7}, {"ProdPromLeche", 7}, {"ProdTotalCarne", 7},
    {"ProdTotalLeche", 7}, {"Prom Total", 7}, {"PromAcum", 7}, {"PromAcumT", 7},
    {"PromedioDePeso", 7}, {"PromedioEdad", 7}, {"PromedioLactancia", 7}, {"Proteina", 7},
    {"Reduc", 7}, {"SaldoAnterior", 7}, {"SC", 7}, {"Slds Ttls", 7}, {"Tardios", 7}, {"Temp", 7},
    {"TotalEmb", 7}, {"TotalNoEnviados", 7}, {"UFC", 7}, {"UltLitros", 7}, {"Valor última", 7},
    {"ValorIngreso", 7}, {"ValorRelativo", 7}, {"ValorRelativoVaca", 7}, {"Zinc", 7},
    // 8
    {"CC.Fecha", 8}, {"Concepción, Fecha", 8}, {"Condicion corporal", 8},
    {"Condicion corporal, Fecha última", 8}, {"Contol lechero, Fecha último", 8},
    {"Entrada animal, Fecha última", 8}, {"EntradaAnimales.Fecha", 8}, {"fDestete", 8}, {"Fecha", 8},
    {"fecha", 8}, {"Fecha de Alta", 8}, {"Fecha de apta", 8}, {"Fecha de destete", 8},
    {"Fecha de entrada a la finca", 8}, {"Fecha de Nacimiento", 8}, {"Fecha ingreso al sistema", 8},
    {"Fecha última", 8}, {"Fecha último", 8}, {"FechaAjuste", 8}, {"FechaAplic", 8},
    {"FechaAplica", 8}, {"FechaCojera", 8}, {"FechaConcepcion", 8}, {"FechaEntrada", 8},
    {"FechaFinal", 8}, {"fechafiv", 8}, {"FechaHora", 8}, {"FechaInicial", 8}, {"fechaopu", 8},
    {"FechaPalpacion", 8}, {"FechaParto", 8}, {"fechapartoesperado", 8},
    {"FechaRadicacionDenuncio", 8}, {"FechaSalida", 8}, {"FechaSecar", 8}, {"FechaServicio", 8},
    {"fechasincronizacion", 8}, {"fechatransferencia", 8}, {"FechaUltimaCondicion", 8},
    {"FechaUltimoPesaje", 8}, {"FechaUltPalpacion", 8}, {"Final Prdo", 8}, {"FParto", 8},
    {"fParto", 8}, {"FServicio", 8}, {"fultcelo", 8}, {"fUltCLechero", 8}, {"fUltPalpacion", 8},
    {"FUltParto", 8}, {"fUltParto", 8}, {"fUltServicio", 8}, {"Ingreso", 8}, {"Inicio Prdo", 8},
    {"MáxDeFecha", 8}, {"Nacimiento", 8}, {"Parto", 8}, {"Parto próximo, Fecha", 8},
    {"Parto, Fecha último", 8}, {"PartoEsperado", 8}, {"PartoEsperadoPalpacion", 8},
    {"PartoEsperadoServicios", 8}, {"pe.Fecha", 8}, {"Pesaje", 8}, {"Pesaje, Fecha último", 8},
    {"SalidaAnimales.Fecha", 8}, {"Servicio, Fecha último", 8}, {"UltCondicion", 8}, {"UltCont", 8},
    {"UltControl", 8}, {"Ultima salida del animal (Fecha)", 8}, {"UltimoPesaje", 8}, {"UltParto", 8},
    {"UltPesaje", 8}, {"UltServ", 8},
};

enum class Clase { DosValores, Numero, Dinero, Fecha, Texto, Otra };

Clase clase(qint16 tipo) {
    switch (tipo) {
    case 1: return Clase::DosValores;
    case 2: case 3: case 4: case 6: case 7: case 16: case 19: case 20: case 21: return Clase::Numero;
    case 5: return Clase::Dinero;
    case 8: case 22: case 23: return Clase::Fecha;
    case 10: case 12: case 17: case 18: return Clase::Texto;
    default: return Clase::Otra;
    }
}

// One cell of Personalizado as the totals read it: its text, or null.
struct Celda {
    QString t;
    bool nulo = true;
    bool conValor() const { return !nulo && t != QLatin1String("-"); }
};

QString numero(double x) { return conv::numberToText(x); }
QString dinero(double x) { return conv::format(x, QStringLiteral("Currency")); }
QString fechaTotal(const QDate& d) { return conv::formatDate(d, QStringLiteral("d/mmm/yyyy")); }

// A plain decimal ("-12.5"): its leading number and its regional reading are the same.
std::optional<double> decimalSimple(const QString& t) {
    const qsizetype n = t.size();
    if (n == 0 || n > 24) return std::nullopt;
    qsizetype i = t.at(0) == QLatin1Char('-') ? 1 : 0;
    if (i == n) return std::nullopt;
    bool punto = false, digito = false;
    for (; i < n; ++i) {
        const QChar c = t.at(i);
        if (c.isDigit() && c.unicode() < 128) digito = true;
        else if (c == QLatin1Char('.') && !punto) punto = true;
        else return std::nullopt;
    }
    if (!digito) return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// The middle of values taken in the order of their keys.
std::optional<double> mediana(std::vector<std::pair<double, double>> claveValor) {
    if (claveValor.empty()) return std::nullopt;
    std::stable_sort(claveValor.begin(), claveValor.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::size_t n = claveValor.size();
    if (n % 2 == 1) return claveValor[(n + 1) / 2 - 1].second;
    return (claveValor[n / 2 - 1].second + claveValor[n / 2].second) / 2.0;
}

// The seven summaries of one column, top to bottom; an invalid value is an empty cell.
std::array<QVariant, 7> resumen(const QString& nombre, const std::vector<Celda>& celdas) {
    std::array<QVariant, 7> r;
    const qint16 tipo = CPersonalizado::TipoCampo(nombre);
    const Clase c = clase(tipo);
    if (c == Clase::Otra) {
        for (int pos = 0; pos < 6; ++pos)
            ui::msgBox(QStringLiteral("Se encontró el campo ") + nombre +
                           QStringLiteral("\r\npero no se tiene contemplado su tipo de dato, que es: ") +
                           QString::number(tipo),
                       pos == 0 ? ui::vbExclamation : ui::vbCritical, QStringLiteral("Error en LlenarTotales"));
    }

    qint64 cuenta = 0;
    QSet<QString> distintos;
    for (const Celda& v : celdas) {
        if (!v.conValor()) continue;
        distintos.insert(v.t);
        if (c == Clase::DosValores || v.t != QLatin1String("0")) ++cuenta;
    }
    if (c != Clase::Otra) r[0] = numero(double(cuenta));
    r[6] = numero(double(distintos.size()));

    if (c == Clase::DosValores) {
        // The first two values met, each with how many rows hold it.
        QString a;
        bool hayA = false;
        for (const Celda& v : celdas)
            if (v.conValor()) {
                a = v.t;
                hayA = true;
                break;
            }
        if (!hayA) return r;
        auto cuantas = [&](const QString& t) {
            return std::count_if(celdas.begin(), celdas.end(), [&](const Celda& v) { return !v.nulo && v.t == t; });
        };
        QString dist = a + QLatin1Char('=') + QString::number(cuantas(a));
        for (const Celda& v : celdas)
            if (!v.nulo && v.t != a) {
                dist += QLatin1Char(',') + v.t + QLatin1Char('=') + QString::number(cuantas(v.t));
                break;
            }
        r[1] = dist;
        return r;
    }
    if (c == Clase::Numero || c == Clase::Dinero) {
        double suma = 0;
        int sumados = 0;
        std::vector<std::pair<double, double>> orden;
        std::optional<double> mayor, menor;
        bool dineroValido = true;
        orden.reserve(celdas.size());
        for (const Celda& v : celdas) {
            if (!v.conValor()) continue;
            const QString& t = v.t;
            const auto simple = decimalSimple(t);
            const double inicial = simple ? *simple : conv::val(t);
            const auto regional = simple ? simple : conv::parseNumber(t);
            if (c == Clase::Dinero && !regional) dineroValido = false;
            const double valor = c == Clase::Numero ? inicial : regional.value_or(0);
            if (regional) {
                suma += *regional;
                ++sumados;
            }
            mayor = mayor ? std::max(*mayor, valor) : valor;
            menor = menor ? std::min(*menor, valor) : valor;
            orden.emplace_back(inicial, valor);
        }
        if (c == Clase::Dinero && !dineroValido) return r;  // a cell that is no amount: no money summary
        const auto med = mediana(orden);
        if (c == Clase::Numero) {
            if (sumados > 0) {
                r[1] = numero(conv::roundHalfAway(suma, 2));
                r[2] = numero(conv::roundHalfAway(suma / sumados, 3));
            }
            if (mayor) r[3] = numero(*mayor);
            if (menor) r[4] = numero(*menor);
            if (med) r[5] = numero(*med);
        } else {
            if (sumados > 0) {
                r[1] = dinero(suma);
                r[2] = dinero(suma / sumados);
            }
            if (mayor) r[3] = dinero(*mayor);
            if (menor) r[4] = dinero(*menor);
            if (med) r[5] = dinero(*med);
        }
        return r;
    }
    if (c == Clase::Fecha) {
        std::vector<qint64> dias;
        for (const Celda& v : celdas) {
            if (!v.conValor()) continue;
            if (const auto d = conv::parseDate(v.t)) dias.push_back(d->toJulianDay());
        }
        if (dias.empty()) return r;
        double suma = 0;
        for (qint64 d : dias) suma += double(d);
        r[2] = fechaTotal(QDate::fromJulianDay(static_cast<qint64>(std::floor(suma / double(dias.size())))));
        r[3] = fechaTotal(QDate::fromJulianDay(*std::max_element(dias.begin(), dias.end())));
        r[4] = fechaTotal(QDate::fromJulianDay(*std::min_element(dias.begin(), dias.end())));
    }
    return r;
}

}  // namespace

qint16 CPersonalizado::TipoCampo(const QString& nombre) {
    static const QHash<QString, qint16> tabla = [] {
        QHash<QString, qint16> h;
        for (const auto& t : kTipos) h.insert(QString::fromUtf8(t.titulo), t.tipo);
        return h;
    }();
    return tabla.value(nombre, 10);
}

void CPersonalizado::LlenarTotales(const QString& campos) {
    Procedimiento p(QStringLiteral("LlenarTotales"), QStringLiteral("CPersonalizado"));
    QStringList nombres;
    std::vector<std::vector<Celda>> celdasPorColumna;
    if (!p.ejecutar([&] {
            auto& db = BaseFinca();
            QStringList propias;
            for (const auto& c : db.columns(QStringLiteral("Personalizado"))) propias << c.name;
            if (campos.trimmed().isEmpty() || campos.trimmed() == QLatin1String("*")) {
                nombres = propias;
            } else {
                // Only Personalizado's own columns reach the statements.
                for (QString c : campos.split(QLatin1Char(','))) {
                    c = c.trimmed();
                    if (c.startsWith(QLatin1Char('[')) && c.endsWith(QLatin1Char(']'))) c = c.mid(1, c.size() - 2);
                    const auto it = std::find_if(propias.begin(), propias.end(),
                                                 [&](const QString& n) { return n.compare(c, Qt::CaseInsensitive) == 0; });
                    if (it == propias.end())
                        throw Error(nerr::ItemNotFound, QStringLiteral("Elemento no encontrado en esta colección: %1").arg(c));
                    nombres << *it;
                }
            }
            QStringList citados;
            for (const QString& n : nombres) citados << db::Database::quoteIdentifier(n);
            // One pass, straight into each column's cells.
            auto q = db.query(QStringLiteral("SELECT ") + citados.join(QStringLiteral(", ")) +
                              QStringLiteral(" FROM Personalizado"));
            const int n = int(nombres.size());
            celdasPorColumna.resize(std::size_t(n));
            while (q.next())
                for (int c = 0; c < n; ++c) {
                    const QVariant v = q.value(c);
                    celdasPorColumna[std::size_t(c)].push_back(v.isValid() ? Celda{v.toString(), false} : Celda{});
                }
        }))
        return;
    if (nombres.isEmpty() || celdasPorColumna.empty() || celdasPorColumna.front().empty()) return;

    std::vector<std::array<QVariant, 7>> columnas;
    for (int c = 0; c < nombres.size(); ++c) columnas.push_back(resumen(nombres[c], celdasPorColumna[std::size_t(c)]));
    celdasPorColumna.clear();
    QStringList citados, marcas;
    for (const QString& n : nombres) {
        citados << db::Database::quoteIdentifier(n);
        marcas << QStringLiteral("?");
    }
    const QString insertar = QStringLiteral("INSERT INTO Totales (") + citados.join(QStringLiteral(", ")) +
                             QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) + QStringLiteral(")");
    // The seven rows in one commit; after a failure the rows written before it stay.
    std::optional<db::Transaction> t;
    if (!p.ejecutar([&] { t.emplace(BaseFinca()); })) return;
    for (int pos = 0; pos < 7; ++pos) {
        db::Params valores;
        for (const auto& col : columnas) valores.add(col[static_cast<std::size_t>(pos)]);
        if (!p.ejecutar([&] { BaseFinca().exec(insertar, valores); })) break;
    }
    p.ejecutar([&] { t->commit(); });
}

}  // namespace corv
