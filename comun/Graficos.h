#pragma once
// What the chart windows share: the animal card's list of open chart windows, its closing
// call, and the small numeric routines of the card's chart code.
//
// colGraficos: the chart windows (frmGraficasXY, frmGraficas, frmGraficaXYPuntos) that the
// card's chart routines opened, each under the caption it had when it was added. It does
// not exist until the card first loads; each load of the card replaces it by an empty one
// (NuevaColeccionGraficos); closing the card leaves it. Entries are guarded: a window
// deleted without unloading drops out of the list by itself. The card's routines follow
// one rule before drawing:
//
//   if (corv::TraerGraficoAlFrente(titulo)) return;     // already open: to the front
//   auto* w = new frmGraficas; ... draw, caption ...
//   corv::colGraficos->agregar(w, titulo);              // then show it
//
// Every chart window calls CierraGrafico(caption) when it unloads.
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace corv::chart {
class Chart;
}

namespace corv {

// What an opener draws on a new chart window's MyChart. The card, below the listings'
// windows, opens frmGraficas through the registry with {caption, m_Tipo, m_EstiloGrafico,
// DibujoGrafico}; the opener makes the window, draws, lists it in colGraficos and shows it.
using DibujoGrafico = std::function<void(chart::Chart&)>;
// The calving picker frmPartoNumero, opened through the registry with {IDAnimal,
// PartosElegidos}: it calls back with the ticked calving numbers when the user accepts.
using PartosElegidos = std::function<void(const QList<qint32>&)>;

class ColeccionGraficos {
public:
    // Entries count from 1, in the order they were added.
    int Count() const;
    QWidget* Item(int posicion) const;  // throws 9 outside 1..Count
    QString Clave(int posicion) const;  // the caption it was added under

    // Adds the window under that key; a key already in the list fails with 457.
    void agregar(QWidget* ventana, const QString& clave);
    void quitar(int posicion);  // throws 9 outside 1..Count

    // The first window whose current caption is exactly this text (letter case counts),
    // walking from the first entry; null when none.
    QWidget* buscar(const QString& titulo) const;

private:
    void depurar() const;  // forgets entries whose window is gone

    struct Entrada {
        QPointer<QWidget> ventana;
        QString clave;
    };
    mutable QList<Entrada> entradas_;
};

// The card's list; null until the card first loads.
inline std::unique_ptr<ColeccionGraficos> colGraficos;

// The card's load: a new, empty list.
void NuevaColeccionGraficos();

// Lookup rule of the card's chart routines: when a listed window has this caption it is
// brought to the front and true is returned; false when none (or no list yet).
bool TraerGraficoAlFrente(const QString& titulo);

// A chart window unloads: drops the first listed window with this caption. Nothing
// happens without a list or a match; never loads the card. Failures go to the error
// controller as "CierraGrafico" of "frmAnimal".
void CierraGrafico(const QString& titulo);

// The smallest whole number not below the value, a value equal to a whole number to 15
// significant digits counting as that number (3.0000000000000004 gives 3). Throws 6
// outside the 32-bit range.
qint32 Techo(double valor);

// The remainder of dividendo / divisor with the quotient rounded down: it has the sign of
// the divisor (13.5, 12 give 1.5; -1, 12 give 11). Throws 11 for a zero divisor.
void RestoReal(double dividendo, double divisor, double& resto);

// An age in days as "<years>a <months>m <days>d", with years of 365 days and months of
// 30.416 (400 gives "1a 1m 4d"). 32-bit throughout, so every age is served.
void TextoEdad(qint32 dias, QString& texto);
QString TextoEdad(qint32 dias);

}  // namespace corv

Q_DECLARE_METATYPE(corv::DibujoGrafico)
Q_DECLARE_METATYPE(corv::PartosElegidos)
