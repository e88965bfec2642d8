// The farm data window's place lists (the cascade country > department > municipality and
// the creation of a place typed that is not listed), the completion of the place data and
// of the farm record's keys at opening, and the owner/technician switch.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "app/frmGranja.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;
using corv::basFunciones::kRolItemData;
using corv::basFunciones::ListIndex;

namespace {

const QString kObjeto = QStringLiteral("frmGranja");
const QString kTitulo = QStringLiteral("Corval");

// A table or an item that does not exist.
bool esFaltante(int numero) { return numero == 3376 || numero == 3371 || numero == 3265 || numero == 3078; }

// Every entry whose shown text equals the text (letter case counts).
QList<int> coincidencias(const QComboBox* c, const QString& texto) {
    QList<int> r;
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i) == texto) r.append(i);
    return r;
}

int primeraSinMayusculas(const QComboBox* c, const QString& texto) {
    for (int i = 0; i < c->count(); ++i)
        if (QString::compare(c->itemText(i), texto, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

qint32 datoDe(const QComboBox* c) { return c->itemData(c->currentIndex(), kRolItemData).toInt(); }

}  // namespace

void frmGranja::CompletarDatosIniciales() {
    Procedimiento p(QStringLiteral("CompletarDatosIniciales"), kObjeto);
    const std::initializer_list<int> faltantes = {3376, 3371, 3265, 3078};
    qint64 paises = 0;
    bool creada = false;
    p.paso = 1;
    if (!p.ejecutar([&] {
            auto& base = corv::BaseFinca();
            try {
                paises = base.scalar(QStringLiteral("SELECT COUNT(*) FROM Paises")).toLongLong();
            } catch (const corv::Error& e) {
                if (creada || !esFaltante(e.numero())) throw;
                base.exec(QStringLiteral("CREATE TABLE Paises (IDPais INTEGER CONSTRAINT IDPais PRIMARY KEY "
                                         "AUTOINCREMENT, Codigo VARCHAR(2), Nombre VARCHAR(50) COLLATE NOCASE_ES)"));
                creada = true;
                paises = base.scalar(QStringLiteral("SELECT COUNT(*) FROM Paises")).toLongLong();
            }
        }))
        return;
    p.paso = 2;
    if (paises == 0) {
        const std::pair<const char*, const char*> semilla[] = {
            {"CO", "Colombia"}, {"VE", "Venezuela"}, {"PE", "Perú"}, {"US", "EE.UU."}};
        for (const auto& [codigo, nombre] : semilla)
            if (!p.ejecutar(
                    [&] {
                        corv::BaseFinca().exec(QStringLiteral("INSERT INTO Paises (Codigo, Nombre) VALUES (?, ?)"),
                                               {QString::fromUtf8(codigo), QString::fromUtf8(nombre)});
                    },
                    faltantes))
                return;
    }
    // Departments without a country belong to Colombia.
    p.paso = 3;
    if (!p.ejecutar(
            [&] {
                auto& base = corv::BaseFinca();
                const QVariant colombia =
                    base.scalar(QStringLiteral("SELECT IDPais FROM Paises WHERE Codigo = 'CO' ORDER BY IDPais"));
                if (colombia.isNull()) return;
                base.exec(QStringLiteral("UPDATE Departamentos SET IDPais = ? WHERE IDPais IS NULL OR IDPais = 0"),
                          {colombia});
            },
            faltantes))
        return;
    p.paso = 4;
    for (const char* clave : {"cboPais", "txtCodigoWeb", "txtLatitud", "txtLongitud"}) {
        if (!p.ejecutar(
                [&] {
                    auto& base = corv::BaseFinca();
                    const QString k = QString::fromLatin1(clave);
                    if (base.scalar(QStringLiteral("SELECT COUNT(*) FROM DatosFinca WHERE Control = ?"), {k}).toInt() ==
                        0)
                        base.exec(QStringLiteral("INSERT INTO DatosFinca (Control) VALUES (?)"), {k});
                },
                faltantes))
            return;
    }
}

void frmGranja::cboPais_Click() {
    if (cboPais->currentIndex() < 0) return;
    Procedimiento p(QStringLiteral("cboPais_Click"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        vaciarLista(cboDepto);
        vaciarLista(cboMpio);
        llenarLista(cboDepto,
                    QStringLiteral("SELECT IDDepartamento, NombreDepartamento FROM Departamentos WHERE IDPais = ?"),
                    {datoDe(cboPais)}, QStringLiteral("NombreDepartamento"), QStringLiteral("IDDepartamento"));
    });
}

void frmGranja::cboDepto_Click() {
    if (cboDepto->currentIndex() < 0) return;
    Procedimiento p(QStringLiteral("cboDepto_Click"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        vaciarLista(cboMpio);
        llenarLista(cboMpio,
                    QStringLiteral("SELECT IDMunicipio, NombreMunicipio FROM Municipios WHERE IDDepartamento = ?"),
                    {datoDe(cboDepto)}, QStringLiteral("NombreMunicipio"), QStringLiteral("IDMunicipio"));
    });
}

bool frmGranja::CrearPais(const QString& nombre) {
    Procedimiento p(QStringLiteral("CrearPais"), kObjeto);
    p.paso = 1;
    const std::optional<QString> respuesta =
        corv::ui::inputBox(QStringLiteral("Introduzca el código del pais"), kTitulo, nombre);
    // Cancel creates nothing.
    if (!respuesta) return false;
    const QString codigo = respuesta->left(2).toUpper();
    p.paso = 2;
    bool creado = false;
    p.ejecutar([&] {
        corv::BaseFinca().exec(QStringLiteral("INSERT INTO Paises (Codigo, Nombre) VALUES (?, ?)"),
                               {codigo, cboPais->currentText()});
        creado = true;
    });
    if (!creado) return false;
    m_sPaisNuevo = nombre + QStringLiteral(" (") + codigo + QStringLiteral(")");
    return true;
}

void frmGranja::cboPais_LostFocus() {
    Procedimiento p(QStringLiteral("cboPais_LostFocus"), kObjeto);
    const QString texto = cboPais->currentText();
    const QString recortado = texto.trimmed();
    p.paso = 1;
    if (recortado.isEmpty()) {
        vaciarLista(cboDepto);
        vaciarLista(cboMpio);
        return;
    }
    const QList<int> iguales = coincidencias(cboPais, recortado);
    if (!iguales.isEmpty()) {
        // The entry already chosen stays, with the lists below it.
        if (!iguales.contains(ListIndex(cboPais))) seleccionar(cboPais, iguales.last());
        return;
    }
    vaciarLista(cboDepto);
    p.paso = 2;
    if (corv::ui::msgBox(QStringLiteral("El país no se encuentra en la base de datos. Desea crearlo?"),
                         corv::ui::vbYesNo, kTitulo) != corv::ui::vbYes) {
        enfocar(cboPais);
        return;
    }
    p.paso = 3;
    if (!CrearPais(texto)) {
        enfocar(cboPais);
        return;
    }
    CargarPaises();
    const int i = primeraSinMayusculas(cboPais, m_sPaisNuevo);
    m_sPaisNuevo.clear();
    if (i >= 0) seleccionar(cboPais, i);
}

void frmGranja::cboDepto_LostFocus() {
    if (ListIndex(cboPais) < 0) return;
    Procedimiento p(QStringLiteral("cboDepto_LostFocus"), kObjeto);
    const QString texto = cboDepto->currentText();
    const QString recortado = texto.trimmed();
    p.paso = 1;
    if (recortado.isEmpty()) {
        vaciarLista(cboMpio);
        return;
    }
    const QList<int> iguales = coincidencias(cboDepto, recortado);
    if (!iguales.isEmpty()) {
        // The entry already chosen stays, with the lists below it.
        if (!iguales.contains(ListIndex(cboDepto))) seleccionar(cboDepto, iguales.last());
        return;
    }
    vaciarLista(cboMpio);
    p.paso = 2;
    if (corv::ui::msgBox(QStringLiteral("El departamento no se encuentra en la base de datos. Desea crearlo?"),
                         corv::ui::vbYesNo, kTitulo) != corv::ui::vbYes) {
        enfocar(cboPais);
        return;
    }
    p.paso = 3;
    bool creado = false;
    p.ejecutar([&] {
        auto& base = corv::BaseFinca();
        const qint64 id =
            base.scalar(QStringLiteral("SELECT nz(MAX(IDDepartamento), 0) + 1 FROM Departamentos")).toLongLong();
        base.exec(QStringLiteral("INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) "
                                 "VALUES (?, ?, ?)"),
                  {id, texto, datoDe(cboPais)});
        creado = true;
    });
    if (!creado) return;
    p.paso = 4;
    cboPais_Click();
    const int i = primeraSinMayusculas(cboDepto, texto);
    if (i >= 0) seleccionar(cboDepto, i);
}

void frmGranja::cboMpio_LostFocus() {
    if (ListIndex(cboDepto) < 0) return;
    Procedimiento p(QStringLiteral("cboMpio_LostFocus"), kObjeto);
    const QString texto = cboMpio->currentText();
    const QString recortado = texto.trimmed();
    p.paso = 1;
    if (recortado.isEmpty()) return;
    const QList<int> iguales = coincidencias(cboMpio, recortado);
    if (!iguales.isEmpty()) {
        // The entry already chosen stays, with the lists below it.
        if (!iguales.contains(ListIndex(cboMpio))) seleccionar(cboMpio, iguales.last());
        return;
    }
    p.paso = 2;
    if (corv::ui::msgBox(QStringLiteral("El municipio no se encuentra en la base de datos. Desea crearlo?"),
                         corv::ui::vbYesNo, kTitulo) != corv::ui::vbYes) {
        enfocar(cboMpio);
        return;
    }
    p.paso = 3;
    bool creado = false;
    p.ejecutar([&] {
        auto& base = corv::BaseFinca();
        const qint32 depto = datoDe(cboDepto);
        const qint64 id = base.scalar(QStringLiteral("SELECT nz(MAX(IDMunicipio), 0) + 1 FROM Municipios "
                                                     "WHERE IDDepartamento = ?"),
                                      {depto})
                              .toLongLong();
        base.exec(QStringLiteral("INSERT INTO Municipios (IDDepartamento, IDMunicipio, NombreMunicipio) "
                                 "VALUES (?, ?, ?)"),
                  {depto, id, texto});
        creado = true;
    });
    if (!creado) return;
    p.paso = 4;
    cboDepto_Click();
    const int i = primeraSinMayusculas(cboMpio, texto);
    if (i >= 0) seleccionar(cboMpio, i);
}

void frmGranja::cboQuien_Click() {
    const int i = cboQuien->currentIndex() == 1 ? 1 : 0;
    for (QStackedWidget* pila : {pilaNombre, pilaDireccion, pilaTelefono, pilaMail}) pila->setCurrentIndex(i);
    txtPwdTecnico->setVisible(i == 1);
    lblPwdTecnico->setVisible(i == 1);
    // The technician's reminder is not offered (no password is mailed).
    cmdRecordarContrasenaTecnico->setVisible(false);
}
