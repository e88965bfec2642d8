#include "comun/CUsuario.h"

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_registros.h"
#include "platform/grid/datagrid.h"
#include "platform/password/password.h"

namespace corv {

namespace {
const QString kObjeto = QStringLiteral("CUSUARIO");
const QString kColumnas = QStringLiteral(
    "SELECT IDUsuario, Usuario, Password, Nombre, Creado, Modificado, GuidUsuario FROM USUARIO ");
}  // namespace

void CUsuario::Init(qint32 idUsuario) {
    Procedimiento p(QStringLiteral("Init"), kObjeto);
    IDUsuario = idUsuario;
    p.paso = 1;
    if (!p.ejecutar([&] {
            fila_ = g_dbFinca->firstRow(kColumnas + QStringLiteral("WHERE IDUsuario = ?"), {idUsuario});
        }))
        return;
    CargarPropiedades();
}

void CUsuario::ObtenerPorUsuario(const QString& usuario) {
    Procedimiento p(QStringLiteral("ObtenerPorUsuario"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] {
            fila_ = g_dbFinca->firstRow(
                kColumnas + QStringLiteral("WHERE Usuario = ? COLLATE NOCASE_ES ORDER BY IDUsuario"), {usuario});
        }))
        return;
    CargarPropiedades();
}

qint32 CUsuario::ObtenerIdUsuario(const QString& usuario) {
    Procedimiento p(QStringLiteral("ObtenerIdUsuario"), kObjeto);
    qint32 id = -1;
    p.paso = 1;
    p.ejecutar([&] {
        const QVariant v = g_dbFinca->scalar(
            QStringLiteral("SELECT IDUsuario FROM USUARIO WHERE Usuario = ? COLLATE NOCASE_ES ORDER BY IDUsuario"),
            {usuario});
        id = v.isValid() ? v.toInt() : -1;
    });
    return id;
}

bool CUsuario::ValidarDatos() {
    Error.clear();
    if (Usuario.isEmpty()) {
        Error += QStringLiteral("Debe ingresar el usuario.\n");
    } else {
        const qint32 id = ObtenerIdUsuario(Usuario);
        if (id > 0 && id != IDUsuario)
            Error += QStringLiteral("El usuario ") + Usuario + QStringLiteral(" ya existe.\n");
    }
    if (Nombre.isEmpty()) Error += QStringLiteral("Debe ingresar el nombre.\n");
    return Error.isEmpty();
}

bool CUsuario::ValidarUsuario(const QString& usuario, const QString& password) {
    Procedimiento p(QStringLiteral("ValidarUsuario"), kObjeto);
    // The name is compared without letter case in the query; the password in code, with
    // case, against each row of that name (the names are meant to be unique).
    std::vector<db::Row> filas;
    p.paso = 1;
    if (!p.ejecutar([&] {
            auto q = g_dbFinca->query(
                kColumnas + QStringLiteral("WHERE Usuario = ? COLLATE NOCASE_ES ORDER BY IDUsuario"), {usuario});
            while (q.next()) filas.push_back(q.row());
        }))
        return false;
    if (filas.empty()) password::verificarSinUsuario(password);  // as long as a wrong password takes
    for (const db::Row& fila : filas) {
        const QString almacenado = fila.value(QStringLiteral("Password")).toString();
        const password::Verificacion v = password::verificar(password, almacenado);
        if (!v.correcta) continue;
        if (v.migrar) {
            p.paso = 2;
            const QVariant id = fila.value(QStringLiteral("IDUsuario"));
            if (!p.ejecutar([&] {
                    g_dbFinca->exec(QStringLiteral("UPDATE USUARIO SET Password = ?, Modificado = now() "
                                                   "WHERE IDUsuario = ?"),
                                    {password::hash(password), id});
                }))
                return false;
            Init(id.toInt());
            return true;
        }
        fila_ = fila;
        CargarPropiedades();
        return true;
    }
    return false;
}

void CUsuario::CargarPropiedades() {
    if (!fila_) return;
    Procedimiento p(QStringLiteral("CargarPropiedades"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        const basFunciones::CamposTabla campos(*g_dbFinca, "USUARIO");
        const db::Row& f = *fila_;
        basFunciones::CargarPropiedad(IDUsuario, campos, f, QStringLiteral("IDUsuario"));
        basFunciones::CargarPropiedad(Usuario, campos, f, QStringLiteral("Usuario"));
        basFunciones::CargarPropiedad(Password, campos, f, QStringLiteral("Password"));
        basFunciones::CargarPropiedad(Nombre, campos, f, QStringLiteral("Nombre"));
        basFunciones::CargarPropiedad(Creado, campos, f, QStringLiteral("Creado"));
        basFunciones::CargarPropiedad(Modificado, campos, f, QStringLiteral("Modificado"));
        basFunciones::CargarPropiedad(GuidUsuario, campos, f, QStringLiteral("GuidUsuario"));
    });
    fila_.reset();
}

bool CUsuario::Guardar() {
    Procedimiento p(QStringLiteral("Guardar"), kObjeto);
    // A typed password is stored as its hash; a loaded one is already in that form.
    const QString almacenado =
        (Password.isEmpty() || password::esHash(Password)) ? Password : password::hash(Password);
    const QVariant valorPassword = almacenado.isEmpty() ? QVariant() : QVariant(almacenado);
    qint32 id = IDUsuario;
    p.paso = 1;
    if (!p.ejecutar([&] {
            db::Transaction t(*g_dbFinca);
            const QVariant existe =
                g_dbFinca->scalar(QStringLiteral("SELECT IDUsuario FROM USUARIO WHERE IDUsuario = ?"), {IDUsuario});
            id = IDUsuario;
            if (!existe.isValid()) {
                g_dbFinca->exec(QStringLiteral("INSERT INTO USUARIO (Usuario, Password, Nombre) VALUES (?, ?, ?)"),
                                {Usuario, valorPassword, Nombre});
                id = qint32(g_dbFinca->lastInsertId());
            }
            g_dbFinca->exec(QStringLiteral("UPDATE USUARIO SET Usuario = ?, Password = ?, Nombre = ?, "
                                           "Modificado = now() WHERE IDUsuario = ?"),
                            {Usuario, valorPassword, Nombre, id});
            t.commit();
        }))
        return false;
    IDUsuario = id;
    Password = almacenado;
    return true;
}

namespace basUsuario {

QString ValidarGridUsuario(qint32 idUsuario, const QString& usuario, const QString& nombre) {
    CUsuario u;
    u.IDUsuario = idUsuario;
    u.Usuario = usuario;
    u.Nombre = nombre;
    return u.ValidarDatos() ? QString() : u.Error;
}

QString ValidarGridUsuario(const grid::DataGrid& grid) {
    Procedimiento p(QStringLiteral("ValidarGridUsuario"), QStringLiteral("frmDatos"));
    qint32 id = 0;
    QString usuario, nombre;
    p.paso = 1;
    if (!p.ejecutar([&] {
            const int fila = grid.row();
            const QVariant vId = grid.cellValue(fila, grid.indexOf(QStringLiteral("IDUsuario")));
            id = vId.isValid() && !vId.toString().isEmpty() ? vId.toInt() : 0;
            usuario = grid.cellValue(fila, grid.indexOf(QStringLiteral("Usuario"))).toString();
            nombre = grid.cellValue(fila, grid.indexOf(QStringLiteral("Nombre"))).toString();
        }))
        return QString();
    return ValidarGridUsuario(id, usuario, nombre);
}

}  // namespace basUsuario

}  // namespace corv
