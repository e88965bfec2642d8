#pragma once
// Per-animal day counters of the report families: for one animal and one window (as a
// rule the column being computed), the days it spent as a cow, an open cow, a bull, a
// heifer of breeding age or an open heifer, and its heats. An invalid date stands for
// "none" where an entry or exit may be missing.
//
// Each counter has two forms with one logic: the per-animal functions read the farm file
// for the one animal; ContadoresDias reads the events of the whole analysed population
// once per run and answers every animal and column from memory.
#include <QDate>
#include <QHash>
#include <vector>

namespace corv::basInformes {

// The day a stored date starts with ("yyyy-MM-dd", a time may follow), read without the
// general date parser, for the set forms that read many rows; other text goes through it.
QDate DiaDe(const QVariant& valor);

// Days common to the presence, the category window and the column, counted as end minus
// start (one day counts 0); 0 when they share no stretch.
qint32 NumeroDiasAnimalCategoria(const QDate& entrada, const QDate& salida, const QDate& inicioCategoria,
                                 const QDate& finCategoria, const QDate& desde, const QDate& hasta);

// Loads the six young-stock age limits of Categorias (rows 1 to 6) into the run state; a
// missing row leaves its limit as it was.
void NumeroDiasVacaEnOrdeno();

// The events a counter reads about an animal.
class FuenteEventos {
public:
    virtual ~FuenteEventos() = default;
    // The earliest dated calving; only those strictly before `antesDe` when it is valid;
    // only real calvings (number above 0) when asked.
    virtual QDate PrimerParto(qint32 id, const QDate& antesDe, bool soloReales) const = 0;
    // The latest calving on or before `hasta`; with `desde` valid, on or after it as well.
    virtual QDate UltimoParto(qint32 id, const QDate& desde, const QDate& hasta) const = 0;
    // The earliest conception (a palpation of more than 20 days of gestation, less those
    // days) after `despuesDe` (exclusive; none: no lower bound) up to `hasta` (inclusive)...
    virtual QDate PrimeraConcepcion(qint32 id, const QDate& despuesDe, const QDate& hasta) const = 0;
    // ...and the count of heats and services whose day lies in desde-hasta.
    virtual qint32 Calores(qint32 id, const QDate& desde, const QDate& hasta) const = 0;
};

// The counters over a source of events.
qint32 NumeroCaloresPeriodoAnimal(const FuenteEventos& f, qint32 id, const QDate& desde, const QDate& hasta);
qint32 NumeroDiasVaca(const FuenteEventos& f, qint32 id, const QDate& desde, const QDate& hasta,
                      const QDate& entrada, const QDate& salida);
qint32 NumeroDiasVacaVacia(const FuenteEventos& f, qint32 id, const QDate& desde, const QDate& hasta,
                           const QDate& entrada, const QDate& salida);
qint32 NumeroDiasToro(const QDate& desde, const QDate& hasta, const QDate& entrada, const QDate& salida);
qint32 NumeroDiasNovilla(const FuenteEventos& f, qint32 id, const QDate& desde, const QDate& hasta,
                         const QDate& entrada, const QDate& salida, const QDate& fechaApta);
qint32 NumeroDiasNovillaVacia(const FuenteEventos& f, qint32 id, const QDate& desde, const QDate& hasta,
                              const QDate& entrada, const QDate& salida, const QDate& fechaApta);

// The events of one animal, read from the farm file at each question.
class EventosEnFinca : public FuenteEventos {
public:
    QDate PrimerParto(qint32 id, const QDate& antesDe, bool soloReales) const override;
    QDate UltimoParto(qint32 id, const QDate& desde, const QDate& hasta) const override;
    QDate PrimeraConcepcion(qint32 id, const QDate& despuesDe, const QDate& hasta) const override;
    qint32 Calores(qint32 id, const QDate& desde, const QDate& hasta) const override;
};

// The per-animal forms, on the open farm file.
qint32 NumeroCaloresPeriodoAnimal(qint32 id, const QDate& desde, const QDate& hasta);
qint32 NumeroDiasVaca(qint32 id, const QDate& desde, const QDate& hasta, const QDate& entrada, const QDate& salida);
qint32 NumeroDiasVacaVacia(qint32 id, const QDate& desde, const QDate& hasta, const QDate& entrada,
                           const QDate& salida);
qint32 NumeroDiasNovilla(qint32 id, const QDate& desde, const QDate& hasta, const QDate& entrada, const QDate& salida,
                         const QDate& fechaApta);
qint32 NumeroDiasNovillaVacia(qint32 id, const QDate& desde, const QDate& hasta, const QDate& entrada,
                              const QDate& salida, const QDate& fechaApta);

// The set form: the calvings, conceptions and heats of the analysed population (Incluidos),
// read once, sorted by day.
class ContadoresDias : public FuenteEventos {
public:
    // Reads the events of every animal of Incluidos.
    static ContadoresDias DePoblacion();

    QDate PrimerParto(qint32 id, const QDate& antesDe, bool soloReales) const override;
    QDate UltimoParto(qint32 id, const QDate& desde, const QDate& hasta) const override;
    QDate PrimeraConcepcion(qint32 id, const QDate& despuesDe, const QDate& hasta) const override;
    qint32 Calores(qint32 id, const QDate& desde, const QDate& hasta) const override;

    qint32 NumeroCaloresPeriodoAnimal(qint32 id, const QDate& desde, const QDate& hasta) const;
    qint32 NumeroDiasVaca(qint32 id, const QDate& desde, const QDate& hasta, const QDate& entrada,
                          const QDate& salida) const;
    qint32 NumeroDiasVacaVacia(qint32 id, const QDate& desde, const QDate& hasta, const QDate& entrada,
                               const QDate& salida) const;
    qint32 NumeroDiasNovilla(qint32 id, const QDate& desde, const QDate& hasta, const QDate& entrada,
                             const QDate& salida, const QDate& fechaApta) const;
    qint32 NumeroDiasNovillaVacia(qint32 id, const QDate& desde, const QDate& hasta, const QDate& entrada,
                                  const QDate& salida, const QDate& fechaApta) const;

    // The events of one animal as a source of its own, for a loop that asks the counters of
    // every column about it without looking it up each time. Valid while this object is.
    class DeUnAnimal;
    DeUnAnimal Animal(qint32 id) const;

private:
    struct Parto {
        QDate fecha;
        bool real;  // calving number above 0
    };
    struct Eventos {
        std::vector<Parto> partos;        // by day
        std::vector<QDate> concepciones;  // by day
        std::vector<QDate> calores;       // by day
    };
    QHash<qint32, Eventos> eventos_;
    static QDate primerParto(const Eventos* e, const QDate& antesDe, bool soloReales);
    static QDate ultimoParto(const Eventos* e, const QDate& desde, const QDate& hasta);
    static QDate primeraConcepcion(const Eventos* e, const QDate& despuesDe, const QDate& hasta);
    static qint32 calores(const Eventos* e, const QDate& desde, const QDate& hasta);
};

class ContadoresDias::DeUnAnimal : public FuenteEventos {
public:
    explicit DeUnAnimal(const Eventos* e) : e_(e) {}
    QDate PrimerParto(qint32, const QDate& antesDe, bool soloReales) const override {
        return primerParto(e_, antesDe, soloReales);
    }
    QDate UltimoParto(qint32, const QDate& desde, const QDate& hasta) const override {
        return ultimoParto(e_, desde, hasta);
    }
    QDate PrimeraConcepcion(qint32, const QDate& despuesDe, const QDate& hasta) const override {
        return primeraConcepcion(e_, despuesDe, hasta);
    }
    qint32 Calores(qint32, const QDate& desde, const QDate& hasta) const override { return calores(e_, desde, hasta); }

private:
    const Eventos* e_;  // null: an animal without events
};

}  // namespace corv::basInformes
