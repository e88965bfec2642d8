#include "herd/frmValorActual.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/GlobalesFicha.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "platform/core/conv.h"
#include "platform/ui/numeros.h"

using namespace corv;

namespace {
const QString kObjeto = QStringLiteral("frmValorActual");
}

frmValorActual::frmValorActual(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmValorActual"));
    setWindowTitle(QStringLiteral("Valor animal"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* g = new QGridLayout(this);
    const auto caja = [this](const char* nombre) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QString::fromLatin1(nombre));
        connect(t, &QLineEdit::textEdited, this, [] { g_bFichaModificada = true; });
        return t;
    };
    txtValorIngreso = caja("txtValorIngreso");
    txtValorActual = caja("txtValorActual");
    txtValorSalida = caja("txtValorSalida");
    lblOrigen = new QLabel(QStringLiteral("Origen"), this);
    lblOrigen->setObjectName(QStringLiteral("lblOrigen"));
    cboOrigen = new QComboBox(this);
    cboOrigen->setObjectName(QStringLiteral("cboOrigen"));
    chkNuevo = new QCheckBox(QStringLiteral("Nuevo"), this);
    chkNuevo->setObjectName(QStringLiteral("chkNuevo"));
    txtNuevoOrigen = caja("txtNuevoOrigen");
    txtNuevoOrigen->hide();
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    int f = 0;
    g->addWidget(new QLabel(QStringLiteral("Valor de compra"), this), f, 0);
    g->addWidget(txtValorIngreso, f++, 1);
    g->addWidget(new QLabel(QStringLiteral("Valor actual"), this), f, 0);
    g->addWidget(txtValorActual, f++, 1);
    g->addWidget(new QLabel(QStringLiteral("Valor de venta"), this), f, 0);
    g->addWidget(txtValorSalida, f++, 1);
    g->addWidget(lblOrigen, f, 0);
    g->addWidget(cboOrigen, f++, 1);
    g->addWidget(chkNuevo, f, 0);
    g->addWidget(txtNuevoOrigen, f++, 1);
    g->addWidget(cmdAceptar, f, 0);
    g->addWidget(cmdCancelar, f, 1);
    connect(chkNuevo, &QCheckBox::clicked, this, [this] { chkNuevo_Click(); });
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

void frmValorActual::Preparar(int idAnimal, const QString& fechaIngreso) {
    Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    lIDAnimal = idAnimal;
    dFechaIngreso = conv::fromIso(fechaIngreso).value_or(QDate());
    // The card names the origin of the entry when it opens the window from its save.
    lblOrigen->setText(QStringLiteral("Origen :"));
    chkNuevo->setText(QStringLiteral("Nuevo origen"));
    p.paso = 1;
    p.ejecutar([&] {
        basFunciones::CargarComboGralDBFinca(cboOrigen, "ListaOrigen", "Descripcion", "IDOrigen", "Descripcion", true, "1");
        const auto fila = BaseFinca().firstRow(
            QStringLiteral("SELECT ValorIngreso, ValorActual, ValorSalida FROM Animales WHERE IDAnimal = ?"), {idAnimal});
        const auto numero = [&](const char* c) {
            const QVariant v = fila ? fila->value(QString::fromLatin1(c)) : QVariant();
            return v.isValid() && !v.isNull() ? conv::numberToText(conv::toNumber(v)) : QString();
        };
        txtValorIngreso->setText(numero("ValorIngreso"));
        txtValorActual->setText(numero("ValorActual"));
        txtValorSalida->setText(numero("ValorSalida"));
        const QVariant origen =
            BaseFinca().scalar(QStringLiteral("SELECT Origen FROM EntradaAnimales WHERE IDAnimal = ? AND date(Fecha) = ? "
                                              "ORDER BY IDEntradaAnimales DESC"),
                               {idAnimal, conv::isoDate(dFechaIngreso)});
        cboOrigen->setCurrentIndex(origen.isNull() ? -1 : cboOrigen->findText(origen.toString()));
    });
    g_bFichaModificada = false;
}

void frmValorActual::chkNuevo_Click() {
    txtNuevoOrigen->setVisible(chkNuevo->isChecked());
    cboOrigen->setEnabled(!chkNuevo->isChecked());
}

bool frmValorActual::cmdAceptar_Click() {
    for (QLineEdit* t : {txtValorIngreso, txtValorActual, txtValorSalida})
        if (!ui::exigirNumero(t)) return false;
    Procedimiento p(QStringLiteral("cmdAceptar_Click"), kObjeto);
    p.paso = 1;
    const auto valor = [](QLineEdit* t) { return t->text().trimmed().isEmpty() ? QVariant() : QVariant(conv::val(t->text())); };
    const bool hecho = p.ejecutar([&] {
        db::Database& db = BaseFinca();
        db::Transaction t(db);
        QString origen = chkNuevo->isChecked() ? txtNuevoOrigen->text().trimmed() : cboOrigen->currentText();
        if (chkNuevo->isChecked() && !origen.isEmpty() &&
            !db.scalar(QStringLiteral("SELECT IDOrigen FROM ListaOrigen WHERE Descripcion = ?"), {origen}).isValid())
            db.exec(QStringLiteral("INSERT INTO ListaOrigen (Descripcion) VALUES (?)"), {origen});
        db.exec(QStringLiteral("UPDATE Animales SET ValorIngreso = ?, ValorActual = ?, ValorSalida = ?, Modificado = now() "
                               "WHERE IDAnimal = ?"),
                {valor(txtValorIngreso), valor(txtValorActual), valor(txtValorSalida), lIDAnimal});
        if (!origen.isEmpty())
            db.exec(QStringLiteral("UPDATE EntradaAnimales SET Origen = ?, Modificado = now() WHERE IDAnimal = ? "
                                   "AND date(Fecha) = ?"),
                    {origen, lIDAnimal, conv::isoDate(dFechaIngreso)});
        t.commit();
    });
    if (!hecho) return false;
    basFunciones::descargarFormulario(this);
    return true;
}

void frmValorActual::cmdCancelar_Click() { basFunciones::descargarFormulario(this); }
