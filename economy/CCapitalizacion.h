#pragma once
// One capitalisation value: the amount to capitalise for an animal category (0: every
// category, "-Todas-") in a year and month (table Capitalizacion). The searches the
// data-entry grid uses to keep a month either one "-Todas-" row or rows of single
// categories, never both.
#include <QString>
#include <QtGlobal>

namespace corv {

class CCapitalizacion {
public:
    qint32 IDCapitalizacion = 0;  // 0: nothing loaded
    qint32 IDCategoria = 0;
    qint32 Anio = 0;
    qint32 Mes = 0;
    double Valor = 0;
    QString GuidCapitalizacion;

    // Loads the row of that category, year and month other than the row of that GUID;
    // IDCapitalizacion stays 0 when there is none.
    void BuscarExistente(qint32 idCategoria, qint32 anio, qint32 mes, const QString& guid);
    // Loads a row of that year and month, of any category, other than the row of that GUID.
    void BuscarPorAnioMes(qint32 anio, qint32 mes, const QString& guid);

private:
    void cargar(const char* procedimiento, const QString& condicion, const QVariantList& valores);
};

}  // namespace corv
