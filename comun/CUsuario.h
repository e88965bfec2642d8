#pragma once
// One row of the farm's user list (USUARIO): load, validate, check a login, save.
// Passwords are kept only as salted hashes; login names compare without letter case,
// passwords with it.
#include <QDateTime>
#include <QString>
#include <optional>

#include "platform/db/database.h"

namespace corv::grid {
class DataGrid;
}

namespace corv {

class CUsuario {
public:
    qint32 IDUsuario = 0;
    QString Usuario;
    // The stored form (a hash) after a load; a typed password before a save, which the
    // save stores as its hash.
    QString Password;
    QString Nombre;
    QDateTime Creado;
    QDateTime Modificado;
    QString GuidUsuario;
    // The messages of the last ValidarDatos, each ending in a line break.
    QString Error;

    void Init(qint32 idUsuario);
    void ObtenerPorUsuario(const QString& usuario);
    // -1 when no row has that login name.
    qint32 ObtenerIdUsuario(const QString& usuario);
    bool ValidarDatos();
    // True when a row has that login name and that password; the row is then loaded. A
    // password still stored in clear is replaced by its hash once it matched.
    bool ValidarUsuario(const QString& usuario, const QString& password);
    bool Guardar();

private:
    // Copies the columns of the row read last; does nothing without a row.
    void CargarPropiedades();
    std::optional<db::Row> fila_;
};

namespace basUsuario {
// The users grid's check before it stores its current row: "" when valid, else the
// validation's messages.
QString ValidarGridUsuario(const grid::DataGrid& grid);
// The same check on the row's values.
QString ValidarGridUsuario(qint32 idUsuario, const QString& usuario, const QString& nombre);
}  // namespace basUsuario

}  // namespace corv
