#include "herd/frmAnimalIdentificacion.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "comun/CParametrosVarios.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/RegistroVentanas.h"
#include "herd/CAnno.h"
#include "herd/events/RegistroEvento.h"
#include "platform/ui/prompter.h"

namespace {
const QString kObjeto = QStringLiteral("frmAnimalIdentificacion");

QLineEdit* caja(QWidget* padre, const char* nombre) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(QString::fromLatin1(nombre));
    return t;
}
}  // namespace

frmAnimalIdentificacion::frmAnimalIdentificacion(QWidget* parent) : QDialog(parent ? parent : corv::g_frmPrincipal) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Identificación del animal"));
    setModal(true);
    txtPrefijoFinca = caja(this, "txtPrefijoFinca");
    txtLetraAnno = caja(this, "txtLetraAnno");
    txtOrdinal = caja(this, "txtOrdinal");
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(new QLabel(QStringLiteral("Prefijo productor"), this), 0, 0);
    rejilla->addWidget(new QLabel(QStringLiteral("Letra año"), this), 0, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("Ordinal"), this), 0, 2);
    rejilla->addWidget(txtPrefijoFinca, 1, 0);
    rejilla->addWidget(txtLetraAnno, 1, 1);
    rejilla->addWidget(txtOrdinal, 1, 2);
    rejilla->addWidget(cmdAceptar, 2, 1);
    rejilla->addWidget(cmdCancelar, 2, 2);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

void frmAnimalIdentificacion::showEvent(QShowEvent* evento) {
    if (!cargado_) Form_Load();
    QDialog::showEvent(evento);
}

QString frmAnimalIdentificacion::OrdinalPropuesto(const QString& nombre) {
    const int primero = nombre.indexOf(QLatin1Char(' '));
    if (primero < 0) return nombre;
    const int segundo = nombre.indexOf(QLatin1Char(' '), primero + 1);
    if (segundo < 0) return nombre;
    return nombre.mid(segundo + 1);
}

void frmAnimalIdentificacion::Form_Load() {
    cargado_ = true;
    corv::Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 1;
    QString nombre;
    p.ejecutar([&] {
        nombre = corv::BaseFinca().scalar(QStringLiteral("SELECT Nombre FROM Animales WHERE IDAnimal = ?"), {lIDAnimal}).toString();
    });
    QString prefijo;
    p.ejecutar([&] { prefijo = corv::CParametrosVarios().PrefijoFinca(); });
    corv::CAnno anno;
    anno.Init(lAnno);
    txtPrefijoFinca->setText(prefijo);
    txtLetraAnno->setText(anno.Letra);
    txtOrdinal->setText(OrdinalPropuesto(nombre));
}

QString frmAnimalIdentificacion::NombreCompuesto() const {
    return txtPrefijoFinca->text() + QLatin1Char(' ') + txtLetraAnno->text() + QLatin1Char(' ') + txtOrdinal->text();
}

void frmAnimalIdentificacion::cmdAceptar_Click() {
    QString m;
    if (txtPrefijoFinca->text().isEmpty()) corv::registro::agregar(m, QStringLiteral("- El prefijo de la finca no está parametrizado"));
    if (txtLetraAnno->text().isEmpty())
        corv::registro::agregar(m, QStringLiteral("- La letra del año de nacimiento no está parametrizada"));
    if (txtOrdinal->text().isEmpty()) corv::registro::agregar(m, QStringLiteral("- Debe ingresar el ordinal del animal"));
    if (!m.isEmpty()) {
        corv::ui::msgBox(m, corv::ui::vbInformation, QStringLiteral("Error en los datos"));
        return;
    }
    // The card keeps the name in its box until the user saves the animal.
    if (QWidget* ficha = corv::ventanas::buscar(QStringLiteral("frmAnimal")))
        if (auto* nombre = ficha->findChild<QLineEdit*>(QStringLiteral("txtNombre"))) nombre->setText(NombreCompuesto());
    accept();
}

void frmAnimalIdentificacion::cmdCancelar_Click() { reject(); }
