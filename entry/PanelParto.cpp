#include "entry/PanelParto.h"

#include "platform/core/conv.h"
#include "platform/db/database.h"

namespace corv::partos {

namespace {

const QString kMedia = QStringLiteral("Medium date");

QString fechaMedia(const QDate& d) { return conv::formatDate(d, kMedia); }
QDate fecha(const QVariant& v) { return conv::dateFromDb(v, false); }
QString iso(const QDate& d) { return conv::isoDate(d); }
QString blancos(int n) { return QString(n, QLatin1Char(' ')); }
QString rellenar(QString t, int ancho) {
    if (t.size() < ancho) t += blancos(ancho - t.size());
    return t;
}
// A number column read as the panel reads it: empty or text that is no number is 0.
double numero(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return 0;
    return conv::toDouble(v.toString());
}
bool verdadero(const QVariant& v) { return numero(v) != 0; }

// The date condition of the counted lists (services strictly before the next calving,
// palpations up to it when the calving has no date).
QString condicionVentana(const VentanaParto& v, bool hastaSiguiente, db::Params& p) {
    const bool f = v.fecha.isValid(), s = v.siguiente.isValid();
    if (f && s) {
        p.add(iso(v.fecha)).add(iso(v.siguiente));
        return QStringLiteral(" AND Fecha BETWEEN ? AND ?");
    }
    if (f) {
        p.add(iso(v.fecha));
        return QStringLiteral(" AND Fecha > ?");
    }
    if (s) {
        p.add(iso(v.siguiente));
        return hastaSiguiente ? QStringLiteral(" AND Fecha <= ?") : QStringLiteral(" AND Fecha < ?");
    }
    return {};
}

void servicios(db::Database& db, qint32 madre, const VentanaParto& v, DatosParto& d) {
    db::Params p{madre};
    const QString cond = condicionVentana(v, false, p);
    auto filas = db.query(QStringLiteral("SELECT * FROM cns_CaloresServicios WHERE IDAnimal = ?") + cond +
                              QStringLiteral(" ORDER BY Fecha DESC, rowid DESC"),
                          p)
                     .all();
    d.transferencia = QStringLiteral("NO");
    d.madreGenetica.clear();
    if (filas.empty()) {
        d.servicios.push_back({QStringLiteral("No hay servicios registrados para este parto"), 0});
        return;
    }
    const auto& nueva = filas.front();
    if (verdadero(nueva.value(QStringLiteral("EsTransferencia"))) && verdadero(nueva.value(QStringLiteral("EsServicio")))) {
        d.transferencia = QStringLiteral("SI");
        d.madreGenetica = nueva.value(QStringLiteral("MadreGenetica")).toString();
    }
    qint32 k = static_cast<qint32>(filas.size());
    for (const auto& f : filas) {
        const QString nombre = f.value(QStringLiteral("NombreToro")).toString();
        const QString toro = rellenar(nombre.isEmpty() ? QStringLiteral("Calor no servido") : nombre.left(20), 20);
        double num[4], den[4];
        QString corto[4];
        for (int i = 0; i < 4; ++i) {
            const QString s = QString::number(i + 1);
            num[i] = numero(f.value(QStringLiteral("Num") + s));
            den[i] = numero(f.value(QStringLiteral("Den") + s));
            corto[i] = f.value(QStringLiteral("NombreCorto") + s).toString();
        }
        const QString linea = conv::format(k, QStringLiteral("00")) + blancos(1) +
                              fechaMedia(fecha(f.value(QStringLiteral("Fecha")))) + blancos(2) + toro + blancos(1) +
                              TextoRazaServicio(toro, num, den, corto) + blancos(3) +
                              f.value(QStringLiteral("NombreEmpleado")).toString();
        d.servicios.push_back({linea, k});
        --k;
    }
}

void palpaciones(db::Database& db, qint32 madre, const VentanaParto& v, DatosParto& d) {
    db::Params p{madre};
    const QString cond = condicionVentana(v, true, p);
    auto filas = db.query(QStringLiteral("SELECT * FROM cns_Palpaciones WHERE IDAnimal = ?") + cond +
                              QStringLiteral(" ORDER BY Fecha DESC, rowid DESC"),
                          p)
                     .all();
    if (filas.empty()) {
        d.fechaEsperada.clear();
        d.palpServ.clear();
        d.palpaciones.push_back({QStringLiteral("No hay palpaciones registradas para este parto"), 0});
        return;
    }
    const auto& nueva = filas.front();
    d.fechaEsperada = fechaMedia(fecha(nueva.value(QStringLiteral("FechaPartoEsperado"))));
    d.palpServ = d.fechaEsperada.isEmpty() ? QString()
                 : verdadero(nueva.value(QStringLiteral("EstimarPorPalpacion"))) ? QStringLiteral("Palpación")
                                                                                  : QStringLiteral("Servicio");
    qint32 k = static_cast<qint32>(filas.size());
    for (const auto& f : filas) {
        const int dias = static_cast<int>(numero(f.value(QStringLiteral("DiasGestacion"))));
        const QString h[4] = {f.value(QStringLiteral("HallazgoOvarioDerecho")).toString(),
                              f.value(QStringLiteral("HallazgoOvarioIzquierdo")).toString(),
                              f.value(QStringLiteral("HallazgoUtero")).toString(),
                              f.value(QStringLiteral("HallazgoSecrecion")).toString()};
        const QString linea = conv::format(k, QStringLiteral("00")) + blancos(1) +
                              fechaMedia(fecha(f.value(QStringLiteral("Fecha")))) + blancos(2) +
                              conv::format(dias, QStringLiteral("00")) + blancos(8) + TextoHallazgos(dias, h) +
                              f.value(QStringLiteral("Tratamiento")).toString();
        d.palpaciones.push_back({linea, k});
        --k;
    }
}

void abortos(db::Database& db, qint32 madre, DatosParto& d) {
    auto q = db.query(QStringLiteral("SELECT Fecha, Observaciones FROM Abortos WHERE IDAnimal = ? "
                                     "ORDER BY Fecha DESC, rowid DESC"),
                      {madre});
    qint32 k = 1;
    while (q.next())
        d.abortos.push_back({fechaMedia(fecha(q.value(QStringLiteral("Fecha")))) + blancos(5) +
                                 q.value(QStringLiteral("Observaciones")).toString(),
                             k++});
    if (d.abortos.empty()) d.abortos.push_back({QStringLiteral("No hay abortos registrados para esta vaca"), 0});
}

void condiciones(db::Database& db, qint32 madre, DatosParto& d) {
    auto q = db.query(QStringLiteral("SELECT Fecha, Condicion FROM CondicionCorporal WHERE IDAnimal = ? "
                                     "AND Condicion > 0 ORDER BY Fecha DESC, rowid DESC"),
                      {madre});
    qint32 k = 1;
    while (q.next())
        d.condicion.push_back({fechaMedia(fecha(q.value(QStringLiteral("Fecha")))) + blancos(9) +
                                   conv::format(numero(q.value(QStringLiteral("Condicion"))), QStringLiteral("###.00")),
                               k++});
    if (d.condicion.empty()) d.condicion.push_back({QStringLiteral("No hay mediciones registradas para esta vaca"), 0});
}

void lactancia(db::Database& db, qint32 madre, const VentanaParto& v, DatosParto& d) {
    const QDate parto = v.fecha;
    if (!parto.isValid()) {
        d.leche.push_back({QStringLiteral("No hay controles registrados para este parto"), 0});
        return;
    }
    db::Params p{madre};
    QString cond;
    if (v.siguiente.isValid()) {
        cond = QStringLiteral(" AND Fecha BETWEEN ? AND ?");
        p.add(iso(parto.addDays(-1))).add(iso(v.siguiente.addDays(-1)));
    } else {
        cond = QStringLiteral(" AND Fecha >= ?");
        p.add(iso(parto));
    }
    auto filas = db.query(QStringLiteral("SELECT Fecha, Litros, EsPrimero FROM ControlLechero WHERE IDAnimal = ?") +
                              cond + QStringLiteral(" ORDER BY Fecha DESC, rowid DESC"),
                          p)
                     .all();
    if (filas.empty()) {
        d.leche.push_back({QStringLiteral("No hay controles registrados para este parto"), 0});
    } else {
        qint32 k = 1;
        for (const auto& f : filas) {
            const QDate fc = fecha(f.value(QStringLiteral("Fecha")));
            d.leche.push_back({fechaMedia(fc) + blancos(7) +
                                   conv::format(numero(f.value(QStringLiteral("Litros"))), QStringLiteral("###.00")),
                               k++});
            if (verdadero(f.value(QStringLiteral("EsPrimero")))) d.ordeno = fechaMedia(fc);
        }
        // The sum walks from the oldest control; each segment is the days between two
        // controls times their mean, cut at day 305 after the calving for the 305-day total.
        const auto& vieja = filas.back();
        QDate fechaHeld = fecha(vieja.value(QStringLiteral("Fecha")));
        if (verdadero(vieja.value(QStringLiteral("EsPrimero")))) fechaHeld = fechaHeld.addDays(-1);
        double litrosHeld = numero(vieja.value(QStringLiteral("Litros")));
        double total = 0, total305 = 0;
        const bool conOrdeno = !d.ordeno.isEmpty();
        for (auto it = filas.rbegin() + 1; it != filas.rend(); ++it) {
            const QDate fc = fecha(it->value(QStringLiteral("Fecha")));
            const double lc = numero(it->value(QStringLiteral("Litros")));
            const double media = (litrosHeld + lc) / 2;
            const double segmento = fechaHeld.daysTo(fc) * media;
            total += segmento;
            if (conOrdeno) {
                if (parto.daysTo(fc) < 306)
                    total305 += segmento;
                else if (!d.produccion305Habilitada) {
                    total305 += fechaHeld.daysTo(parto.addDays(304)) * media;
                    d.produccion305Habilitada = true;
                }
            }
            fechaHeld = fc;
            litrosHeld = lc;
        }
        if (conOrdeno)
            d.duracion = QString::number(parto.addDays(-1).daysTo(fecha(filas.front().value(QStringLiteral("Fecha")))));
        const double redondo305 = conv::roundHalfEven(total305);
        d.litros = conv::numberToText(conv::roundHalfEven(total));
        d.produccion305 = conv::numberToText(redondo305);
        d.promedio305 = conv::format(redondo305 / 305, QStringLiteral("####.00"));
    }

    // Drying off: the earliest of the window.
    db::Params ps{madre};
    QString cs;
    if (v.siguiente.isValid()) {
        cs = QStringLiteral(" AND Fecha BETWEEN ? AND ?");
        ps.add(iso(parto)).add(iso(v.siguiente));
    } else {
        cs = QStringLiteral(" AND Fecha > ?");
        ps.add(iso(parto));
    }
    const QDate secado = fecha(db.scalar(
        QStringLiteral("SELECT Fecha FROM Secado WHERE IDAnimal = ?") + cs + QStringLiteral(" ORDER BY Fecha LIMIT 1"), ps));
    if (secado.isValid()) {
        d.secado = fechaMedia(secado);
        if (!d.ordeno.isEmpty()) d.duracion = QString::number(parto.addDays(-1).daysTo(secado));
    }
    const double litros = conv::val(d.litros), duracion = conv::val(d.duracion);
    if (litros != 0 && duracion != 0) d.promedio = conv::format(litros / duracion, QStringLiteral("###.00"));
    d.secadoHabilitado = !d.secado.isEmpty();
}

// Days open: from the calving (or from the end of the growing-heifer stage for calving 0)
// to the conception, estimated as the next or the expected calving less the gestation, or
// to today or the exit for an open female.
std::optional<QString> diasAbiertos(db::Database& db, qint32 madre, int n, const QDate& nacimiento,
                                    const VentanaParto& v, const QString& esperada, const QDate& hoy) {
    const QVariant g = db.scalar(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'"));
    const int gestacion = g.isValid() && conv::isNumeric(g.toString())
                              ? static_cast<int>(conv::roundHalfEven(conv::val(g.toString())))
                              : 280;
    QDate inicio;
    if (n <= 0) {
        const auto m = db.firstRow(QStringLiteral("SELECT Maxima FROM Categorias WHERE Etiqueta = 'Hembra Crecimiento II'"));
        if (!m || !nacimiento.isValid()) return QString();
        inicio = nacimiento.addDays(static_cast<qint64>(conv::roundHalfEven(30.416 * numero(m->value(QStringLiteral("Maxima"))))));
    } else {
        if (!v.fecha.isValid()) return QString();
        inicio = v.fecha;
    }
    if (v.siguiente.isValid()) return QString::number(inicio.daysTo(v.siguiente) - gestacion);
    if (!esperada.trimmed().isEmpty()) {
        const auto e = conv::parseDate(esperada.trimmed());
        if (e) return QString::number(inicio.daysTo(*e) - gestacion);
    }
    const QDate salida = fecha(db.scalar(QStringLiteral("SELECT FechadeSalida FROM Animales WHERE IDAnimal = ?"), {madre}));
    return QString::number(inicio.daysTo(salida.isValid() ? salida : hoy));
}

}  // namespace

VentanaParto BuscarVentana(db::Database& db, qint32 madre, int n) {
    VentanaParto v;
    auto q = db.query(QStringLiteral("SELECT IDParto, Fecha FROM Partos WHERE IDAnimal = ? ORDER BY IDParto, rowid"), {madre});
    while (q.next()) {
        const int id = conv::toInt(q.value(QStringLiteral("IDParto")));
        const QDate f = fecha(q.value(QStringLiteral("Fecha")));
        if (n > 0 && id == n - 1 && f.isValid() && !v.anterior.isValid()) v.anterior = f;
        if (n > 0 && id == n && !v.fecha.isValid()) v.fecha = f;
        if (id > n && f.isValid() && !v.siguiente.isValid()) v.siguiente = f;
    }
    return v;
}

std::vector<Linea> ListaPesajes(db::Database& db, qint32 idAnimal, const QString& sinFilas) {
    auto filas = db.query(QStringLiteral("SELECT Fecha, Peso FROM Pesajes WHERE IDAnimal = ? AND Peso > 0 "
                                         "ORDER BY Fecha DESC, rowid DESC"),
                          {idAnimal})
                     .all();
    std::vector<Linea> lineas;
    if (filas.empty()) {
        lineas.push_back({sinFilas, 0});
        return lineas;
    }
    auto linea = [](const QDate& f, double peso, double ganancia) {
        return fechaMedia(f) + blancos(8) + conv::format(peso, QStringLiteral("####.00")) + blancos(8) +
               conv::numberToText(conv::roundHalfAway(ganancia, 2));
    };
    qint32 k = 1;
    QDate fechaHeld = fecha(filas.front().value(QStringLiteral("Fecha")));
    double pesoHeld = numero(filas.front().value(QStringLiteral("Peso")));
    for (std::size_t i = 1; i < filas.size(); ++i) {
        const QDate f = fecha(filas[i].value(QStringLiteral("Fecha")));
        const double peso = numero(filas[i].value(QStringLiteral("Peso")));
        const qint64 dias = f.isValid() && fechaHeld.isValid() ? f.daysTo(fechaHeld) : 0;
        // Two weighings of one day give no gain rather than a division by zero.
        const double ganancia = dias != 0 ? (pesoHeld - peso) / static_cast<double>(dias) : 0;
        lineas.push_back({linea(fechaHeld, pesoHeld, ganancia), k++});
        fechaHeld = f;
        pesoHeld = peso;
    }
    lineas.push_back({linea(fechaHeld, pesoHeld, 0), k});
    return lineas;
}

QString EdadAlParto(const QDate& nacimiento, const QDate& parto) {
    if (!nacimiento.isValid() || !parto.isValid() || parto < nacimiento) return {};
    int meses = (parto.year() - nacimiento.year()) * 12 + parto.month() - nacimiento.month();
    if (parto.day() < nacimiento.day()) --meses;
    const qint64 dias = nacimiento.addMonths(meses).daysTo(parto);
    return QString::number(meses) + QStringLiteral(" m ") + QString::number(dias) + QStringLiteral(" d");
}

QString TextoRazaServicio(const QString& toro, const double num[4], const double den[4], const QString corto[4]) {
    QString t;
    if (toro.trimmed() != QStringLiteral("Calor no servido")) {
        for (int i = 0; i < 4; ++i) {
            if (!(num[i] > 0) || den[i] == 0) continue;
            const double fraccion = conv::val(conv::format(num[i] / den[i], QStringLiteral("##.####")));
            const QString termino = conv::numberToText(fraccion * 100) + QStringLiteral("% ") + corto[i];
            t += t.isEmpty() ? termino : blancos(1) + termino;
        }
    }
    return rellenar(t, 32);
}

QString TextoHallazgos(int diasGestacion, const QString h[4]) {
    if (diasGestacion > 0) return QStringLiteral("Preñada");
    auto agrega = [](QString& t, const QString& x) {
        if (!x.trimmed().isEmpty()) t += x;
    };
    QString t;
    agrega(t, h[0]);
    t = rellenar(t, 7) + blancos(1);
    agrega(t, h[1]);
    t = rellenar(t, 15) + blancos(4);
    agrega(t, h[2]);
    t = rellenar(t, 28) + blancos(2);
    agrega(t, h[3]);
    return rellenar(t, 42) + blancos(2);
}

bool ValidarBorrarParto(db::Database& db, qint32 madre, int n) {
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Partos p JOIN Animales a "
                                    "ON a.IDAnimal IN (p.IDCria, p.IDCria2) AND a.IDAnimal <> 0 "
                                    "WHERE p.IDAnimal = ? AND p.IDParto = ? AND a.RegistradoPorAsociacion <> 0"),
                     {madre, n})
               .toLongLong() == 0;
}

DatosParto CargarDatosParto(db::Database& db, qint32 madre, int n, const QDate& nacimiento, const QDate& hoy) {
    DatosParto d;
    d.ventana = BuscarVentana(db, madre, n);
    d.marcosParto = n > 0;

    if (n > 0) {
        auto filas = db.query(QStringLiteral("SELECT * FROM cns_Partos WHERE IDAnimal = ? AND IDParto = ?"), {madre, n}).all();
        std::size_t i = 0;
        if (!filas.empty()) {
            const auto& f = filas[0];
            i = 1;
            if (fecha(f.value(QStringLiteral("Fecha"))).isValid()) {
                d.fechaParto = fechaMedia(d.ventana.fecha);
                const QString nombre = f.value(QStringLiteral("Nombre")).toString();
                if (!nombre.isEmpty()) {
                    d.criaParto = nombre;
                    d.idCria = conv::toInt(f.value(QStringLiteral("IDCria")));
                    d.sexoParto = numero(f.value(QStringLiteral("Sexo"))) == 0 ? QStringLiteral("Macho") : QStringLiteral("Hembra");
                    const double peso = numero(f.value(QStringLiteral("Peso")));
                    if (peso != 0) d.pesoNacimiento = conv::numberToText(peso);
                    d.criaPeso = ListaPesajes(db, d.idCria, QStringLiteral("No hay pesajes registrados para la cria"));
                }
                const qint32 cria2 = conv::toInt(f.value(QStringLiteral("IDCria2")));
                if (cria2 != 0) {
                    d.gemelos = true;
                    d.nombreCria = nombre;
                    d.idCria1 = conv::toInt(f.value(QStringLiteral("IDCria")));
                    d.nombreCria2 = f.value(QStringLiteral("Nombre2")).toString();
                    d.idCria2 = cria2;
                }
                const QVariant obs = f.value(QStringLiteral("IDObservacion"));
                if (obs.isValid() && !obs.isNull())
                    d.tipoParto = db.scalar(QStringLiteral("SELECT Descripcion FROM ListaObsParto WHERE IDObservacion = ?"),
                                            {obs})
                                      .toString();
            }
        }
        // A second row of the same calving is its second calf.
        if (i < filas.size()) {
            const auto& f = filas[i];
            d.criaParto += QStringLiteral(" - ") + f.value(QStringLiteral("Nombre")).toString();
            d.sexoParto += numero(f.value(QStringLiteral("Sexo"))) == 0 ? QStringLiteral(" - Macho") : QStringLiteral(" - Hembra");
        }
        if (d.ventana.anterior.isValid() && d.ventana.fecha.isValid())
            d.interparto = QString::number(d.ventana.anterior.daysTo(d.ventana.fecha));
        if (n == 1) {
            d.etiquetaAnterior = QStringLiteral("Edad al primer parto");
            d.fechaPartoAnterior = EdadAlParto(nacimiento, d.ventana.fecha);
        } else {
            d.etiquetaAnterior = QStringLiteral("Fecha parto anterior");
            d.fechaPartoAnterior = fechaMedia(d.ventana.anterior);
        }
    }

    d.borrarHabilitado = !d.ventana.siguiente.isValid() && ValidarBorrarParto(db, madre, n);

    servicios(db, madre, d.ventana, d);
    palpaciones(db, madre, d.ventana, d);
    abortos(db, madre, d);
    d.peso = ListaPesajes(db, madre, QStringLiteral("No hay pesajes registrados para esta vaca"));
    condiciones(db, madre, d);
    lactancia(db, madre, d.ventana, d);
    d.diasAbiertos = diasAbiertos(db, madre, n, nacimiento, d.ventana, d.fechaEsperada, hoy);
    return d;
}

}  // namespace corv::partos
