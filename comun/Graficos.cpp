#include "comun/Graficos.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <cmath>

#include "comun/ControlErrores.h"
#include "comun/basDatos_ventanas.h"
#include "platform/core/conv.h"
#include "platform/core/error.h"

namespace corv {

namespace {

Error fueraDeIntervalo() { return Error(9, QStringLiteral("Subíndice fuera del intervalo")); }

}  // namespace

// ---- colGraficos -------------------------------------------------------------------------

void ColeccionGraficos::depurar() const {
    entradas_.removeIf([](const Entrada& e) { return e.ventana.isNull(); });
}

int ColeccionGraficos::Count() const {
    depurar();
    return int(entradas_.size());
}

QWidget* ColeccionGraficos::Item(int posicion) const {
    depurar();
    if (posicion < 1 || posicion > entradas_.size()) throw fueraDeIntervalo();
    return entradas_[posicion - 1].ventana;
}

QString ColeccionGraficos::Clave(int posicion) const {
    depurar();
    if (posicion < 1 || posicion > entradas_.size()) throw fueraDeIntervalo();
    return entradas_[posicion - 1].clave;
}

void ColeccionGraficos::agregar(QWidget* ventana, const QString& clave) {
    if (!ventana) throw objetoNoEstablecido();
    depurar();
    for (const Entrada& e : entradas_)
        if (e.clave == clave)
            throw Error(457, QStringLiteral("Esta clave ya está asociada con un elemento de esta colección"));
    entradas_.append(Entrada{ventana, clave});
}

void ColeccionGraficos::quitar(int posicion) {
    depurar();
    if (posicion < 1 || posicion > entradas_.size()) throw fueraDeIntervalo();
    entradas_.removeAt(posicion - 1);
}

QWidget* ColeccionGraficos::buscar(const QString& titulo) const {
    depurar();
    for (const Entrada& e : entradas_)
        if (e.ventana->windowTitle() == titulo) return e.ventana;
    return nullptr;
}

void NuevaColeccionGraficos() { colGraficos = std::make_unique<ColeccionGraficos>(); }

bool TraerGraficoAlFrente(const QString& titulo) {
    if (!colGraficos) return false;
    QWidget* w = colGraficos->buscar(titulo);
    if (!w) return false;
    QWidget* marco = ventana::exterior(w);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(marco); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    marco->raise();
    marco->activateWindow();
    return true;
}

void CierraGrafico(const QString& titulo) {
    Procedimiento p(QStringLiteral("CierraGrafico"), QStringLiteral("frmAnimal"));
    p.paso = 1;
    p.ejecutar([&] {
        if (!colGraficos || colGraficos->Count() == 0) return;
        const int n = colGraficos->Count();
        for (int i = 1; i <= n; ++i) {
            if (colGraficos->Item(i)->windowTitle() == titulo) {
                colGraficos->quitar(i);
                return;
            }
        }
    });
}

// ---- Numeric routines --------------------------------------------------------------------

qint32 Techo(double valor) {
    // Compared as the 15-digit texts the system wrote, so a value that only differs from a
    // whole number beyond them counts as that number.
    const double entero = std::floor(valor);
    const double a = conv::toDouble(conv::numberToText(entero));
    const double b = conv::toDouble(conv::numberToText(valor));
    if (a == b) return conv::toInt(QVariant(valor));
    return conv::toInt(QVariant(entero + 1));
}

void RestoReal(double dividendo, double divisor, double& resto) {
    if (divisor == 0) throw Error(11, QStringLiteral("División por cero"));
    resto = dividendo - std::floor(dividendo / divisor) * divisor;
}

void TextoEdad(qint32 dias, QString& texto) {
    const qint64 anos = qint64(std::floor(double(dias) / 365));
    const double resto = double(dias) - double(anos * 365);
    const qint64 meses = qint64(std::floor(resto / conv::kDaysPerMonth));
    const qint64 diasResto = qint64(std::floor(resto - double(meses) * conv::kDaysPerMonth));
    texto = QString::number(anos) + QStringLiteral("a ") + QString::number(meses) + QStringLiteral("m ") +
            QString::number(diasResto) + QStringLiteral("d");
}

QString TextoEdad(qint32 dias) {
    QString texto;
    TextoEdad(dias, texto);
    return texto;
}

}  // namespace corv
