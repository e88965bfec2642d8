// The card's breeder tab: who bred the animal and where it was born, with the dependent
// country, department and municipality lists that add a typed place on request.
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <vector>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "entry/frmAnimal.h"
#include "entry/frmAnimal_p.h"
#include "platform/ui/prompter.h"

using namespace corv;
using namespace corv::ficha;

namespace {

// Refills a place list: its placeholder (key 0) first, then the rows by name without case;
// selects the requested key or the placeholder. The selection is left to the caller, who
// runs the cascade.
void llenarLugares(QComboBox* c, db::Database& db, const QString& sql, const db::Params& params, const char* id,
                   const char* nombre, const QString& marcador, qint32 clave) {
    QSignalBlocker b(c);
    c->clear();
    std::vector<std::pair<QString, qint32>> filas;
    auto q = db.query(sql, params);
    while (q.next())
        filas.emplace_back(q.value(QString::fromLatin1(nombre)).toString(), conv::toInt(q.value(QString::fromLatin1(id))));
    std::stable_sort(filas.begin(), filas.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    QStringList textos{marcador};
    for (const auto& f : filas) textos.append(f.first);
    c->addItems(textos);
    c->setItemData(0, 0);
    for (int i = 0; i < int(filas.size()); ++i) c->setItemData(i + 1, filas[size_t(i)].second);
    int elegido = 0;
    for (int i = 0; i < c->count(); ++i)
        if (c->itemData(i).toInt() == clave) {
            elegido = i;
            break;
        }
    c->setCurrentIndex(elegido);
}

qint32 clave(const QComboBox* c) { return c->currentIndex() < 0 ? -1 : c->currentData().toInt(); }

void vaciar(QComboBox* c) {
    QSignalBlocker b(c);
    c->clear();
    c->setCurrentIndex(-1);
}

// The next key of a place; a key beyond a 16-bit number cannot be given.
qint32 siguiente(const QVariant& maximo) {
    const qint64 n = (maximo.isValid() && !maximo.isNull() ? conv::toLong(maximo) : 0) + 1;
    if (n > 32767) throw Error(nerr::Overflow, QStringLiteral("Desbordamiento"));
    return qint32(n);
}

}  // namespace

void frmAnimal::cargarPaises(const QString& claveTexto) {
    Procedimiento p(QStringLiteral("cargarPaises"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([&] {
            llenarLugares(cboPaisNacimiento, base(), QStringLiteral("SELECT IDPais, Nombre FROM Paises ORDER BY Nombre"), {},
                          "IDPais", "Nombre", QStringLiteral("(Seleccione pais)"), claveTexto.toInt());
        }))
        return;
    cboPaisNacimiento_Click();
}

void frmAnimal::cargarDeptos(const QString& claveTexto) {
    Procedimiento p(QStringLiteral("cargarDeptos"), kObjeto);
    p.paso = 1;
    vaciar(cboCiudadNacimiento);
    if (!p.ejecutar([&] {
            llenarLugares(cboDeptoNacimiento, base(),
                          QStringLiteral("SELECT IDDepartamento, NombreDepartamento FROM Departamentos WHERE IDPais = ?"),
                          {std::max(0, clave(cboPaisNacimiento))}, "IDDepartamento", "NombreDepartamento",
                          QStringLiteral("(Seleccione departamento)"), claveTexto.toInt());
        }))
        return;
    cboDeptoNacimiento_Click();
}

void frmAnimal::cargarMunicipios(const QString& claveTexto) {
    Procedimiento p(QStringLiteral("cargarMunicipios"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        llenarLugares(cboCiudadNacimiento, base(),
                      QStringLiteral("SELECT IDMunicipio, NombreMunicipio FROM Municipios WHERE IDDepartamento = ?"),
                      {std::max(0, clave(cboDeptoNacimiento))}, "IDMunicipio", "NombreMunicipio",
                      QStringLiteral("(Selecionar ciudad o provincia)"), claveTexto.toInt());
    });
}

void frmAnimal::cboPaisNacimiento_Click() { cargarDeptos(QStringLiteral("0")); }
void frmAnimal::cboDeptoNacimiento_Click() { cargarMunicipios(QStringLiteral("0")); }
void frmAnimal::cboLugar_Change() { m_bLugarModificado = true; }

void frmAnimal::AlistarDatosCriador() {
    Procedimiento p(QStringLiteral("AlistarDatosCriador"), kObjeto);
    const qint32 id = IDAnimalSeleccionado();
    std::optional<db::Row> fila;
    p.paso = 1;
    if (!p.ejecutar([&] { fila = base().firstRow(QStringLiteral("SELECT * FROM Animales WHERE IDAnimal = ?"), {id}); }))
        return;
    const auto texto = [](const db::Row& f, const char* c) {
        const QVariant v = f.value(QString::fromLatin1(c));
        return v.isValid() && !v.isNull() ? v.toString() : QString();
    };
    if (!fila) {
        for (QLineEdit* t : {txtCriador, txtFincaCriador, txtNumeroSINIGA, txtCertificadoADN, txtTecnicoRegistrador})
            t->clear();
        cargarPaises(QStringLiteral("0"));
        return;
    }
    p.paso = 2;
    const QVariant pais = fila->value(QStringLiteral("IDPaisNacimiento"));
    const QVariant depto = fila->value(QStringLiteral("IDDepartamentoNacimiento"));
    const QVariant mpio = fila->value(QStringLiteral("IDMunicipioNacimiento"));
    if (!pais.isValid() || pais.isNull()) {
        cargarPaises(QStringLiteral("0"));
    } else {
        cargarPaises(pais.toString());
        if (depto.isValid() && !depto.isNull()) {
            cargarDeptos(depto.toString());
            if (mpio.isValid() && !mpio.isNull()) cargarMunicipios(mpio.toString());
        }
    }
    txtCriador->setText(texto(*fila, "Criador"));
    txtFincaCriador->setText(texto(*fila, "FincaNacimiento"));
    p.paso = 3;
    p.ejecutar([&] {
        const auto ident = base().firstRow(
            QStringLiteral("SELECT IdentificacionNacional, CertificadoADN FROM Identificacion WHERE IDAnimal = ?"), {id});
        txtNumeroSINIGA->setText(ident ? texto(*ident, "IdentificacionNacional") : QString());
        txtCertificadoADN->setText(ident ? texto(*ident, "CertificadoADN") : QString());
    });
    txtTecnicoRegistrador->setText(texto(*fila, "TecnicoRegistrador"));
}

void frmAnimal::cboPaisNacimiento_LostFocus() {
    Procedimiento p(QStringLiteral("cboPaisNacimiento_LostFocus"), kObjeto);
    const QString escrito = cboPaisNacimiento->currentText();
    if (escrito.isEmpty()) {
        vaciar(cboDeptoNacimiento);
        vaciar(cboCiudadNacimiento);
        return;
    }
    if (!m_bLugarModificado) return;
    const QString nombre = escrito.toUpper();
    p.paso = 1;
    if (!p.ejecutar([&] {
            const QVariant hallado = base().scalar(
                QStringLiteral("SELECT IDPais FROM Paises WHERE Nombre = ? COLLATE NOCASE_ES"), {escrito});
            if (hallado.isValid()) {
                for (int i = 0; i < cboPaisNacimiento->count(); ++i)
                    if (cboPaisNacimiento->itemText(i).toUpper() == nombre) {
                        {
                            QSignalBlocker b(cboPaisNacimiento);
                            cboPaisNacimiento->setCurrentIndex(i);
                        }
                        cboPaisNacimiento_Click();
                        break;
                    }
                return;
            }
            if (ui::msgBox(QStringLiteral("Desea agregar el nuevo pais '") + nombre + QStringLiteral("'?"),
                           ui::vbInformation + ui::vbYesNo, QStringLiteral("Agregar Estado")) == ui::vbYes) {
                const qint32 nuevo = siguiente(base().scalar(QStringLiteral("SELECT MAX(IDPais) FROM Paises")));
                base().exec(QStringLiteral("INSERT INTO Paises (IDPais, Codigo, Nombre) VALUES (?, ?, ?)"),
                            {nuevo, escrito.left(2).toUpper(), escrito});
                cargarPaises(QString::number(nuevo));
            } else {
                cargarPaises(QStringLiteral("0"));
            }
        }))
        return;
    m_bLugarModificado = false;
}

void frmAnimal::cboDeptoNacimiento_LostFocus() {
    Procedimiento p(QStringLiteral("cboDeptoNacimiento_LostFocus"), kObjeto);
    const QString escrito = cboDeptoNacimiento->currentText();
    if (escrito.isEmpty()) {
        vaciar(cboCiudadNacimiento);
        return;
    }
    const qint32 pais = clave(cboPaisNacimiento);
    if (pais <= 0 || !m_bLugarModificado) return;
    const QString nombre = escrito.toUpper();
    p.paso = 1;
    if (!p.ejecutar([&] {
            const QVariant hallado = base().scalar(QStringLiteral("SELECT IDDepartamento FROM Departamentos WHERE IDPais = ? "
                                                                  "AND NombreDepartamento = ? COLLATE NOCASE_ES"),
                                                   {pais, escrito});
            if (hallado.isValid()) {
                for (int i = 0; i < cboDeptoNacimiento->count(); ++i)
                    if (cboDeptoNacimiento->itemText(i).toUpper() == nombre) {
                        {
                            QSignalBlocker b(cboDeptoNacimiento);
                            cboDeptoNacimiento->setCurrentIndex(i);
                        }
                        cboDeptoNacimiento_Click();
                        break;
                    }
                return;
            }
            if (ui::msgBox(QStringLiteral("Desea agregar el nuevo estado '") + nombre + QStringLiteral("'?"),
                           ui::vbInformation + ui::vbOKCancel, QStringLiteral("Agregar Estado")) == ui::vbOK) {
                const qint32 nuevo =
                    siguiente(base().scalar(QStringLiteral("SELECT MAX(IDDepartamento) FROM Departamentos")));
                base().exec(QStringLiteral("INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) "
                                           "VALUES (?, ?, ?)"),
                            {nuevo, nombre, pais});
                cargarDeptos(QString::number(nuevo));
            } else {
                cargarDeptos(QStringLiteral("0"));
            }
        }))
        return;
    m_bLugarModificado = false;
}

void frmAnimal::cboCiudadNacimiento_LostFocus() {
    Procedimiento p(QStringLiteral("cboCiudadNacimiento_LostFocus"), kObjeto);
    const QString escrito = cboCiudadNacimiento->currentText();
    const qint32 depto = clave(cboDeptoNacimiento);
    // An empty name is no municipality: it stops here as the other two boxes do.
    if (escrito.isEmpty() || depto <= 0 || !m_bLugarModificado) return;
    const QString nombre = escrito.toUpper();
    p.paso = 1;
    if (!p.ejecutar([&] {
            const QVariant hallado = base().scalar(QStringLiteral("SELECT IDMunicipio FROM Municipios WHERE IDDepartamento = ? "
                                                                  "AND NombreMunicipio = ? COLLATE NOCASE_ES"),
                                                   {depto, escrito});
            if (hallado.isValid()) {
                for (int i = 0; i < cboCiudadNacimiento->count(); ++i)
                    if (cboCiudadNacimiento->itemText(i).toUpper() == nombre) {
                        QSignalBlocker b(cboCiudadNacimiento);
                        cboCiudadNacimiento->setCurrentIndex(i);
                        break;
                    }
                return;
            }
            if (ui::msgBox(QStringLiteral("Desea agregar la nueva ciudad '") + nombre + QStringLiteral("'?"),
                           ui::vbInformation + ui::vbOKCancel, QStringLiteral("Agregar Ciudad")) == ui::vbOK) {
                const qint32 nuevo = siguiente(base().scalar(
                    QStringLiteral("SELECT MAX(IDMunicipio) FROM Municipios WHERE IDDepartamento = ?"), {depto}));
                base().exec(QStringLiteral("INSERT INTO Municipios (IDDepartamento, IDMunicipio, NombreMunicipio) "
                                           "VALUES (?, ?, ?)"),
                            {depto, nuevo, nombre});
                cargarMunicipios(QString::number(nuevo));
            } else {
                cargarMunicipios(QStringLiteral("0"));
            }
        }))
        return;
    m_bLugarModificado = false;
}
