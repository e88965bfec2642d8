#pragma once
// The parity criterion rows of Filtro ("Poblacion", "NumeroParto", Tipo 2, "=", "<" or ">"
// followed by a parity) as the by-parity reports work them per column.
#include <QString>
#include <vector>

namespace corv::basInformes {

// Adds the row unless the identical row is already there.
void AgregarCriterioParto(const QString& subsistema, const QString& item, const QString& valor, int tipo);
// Deletes every row of that subject, item and kind, whatever its value.
void EliminarCriterio(const QString& subsistema, const QString& item, const QString& valor, int tipo);

// Sets aside the user's parity rows for a by-parity run and puts them back when it goes,
// on every way out, so each column reads its own "=p" alone.
class ApartadoCriteriosParto {
public:
    ApartadoCriteriosParto();
    ~ApartadoCriteriosParto();
    ApartadoCriteriosParto(const ApartadoCriteriosParto&) = delete;
    ApartadoCriteriosParto& operator=(const ApartadoCriteriosParto&) = delete;

    const std::vector<QString>& valores() const { return valores_; }

private:
    std::vector<QString> valores_;
};

}  // namespace corv::basInformes
