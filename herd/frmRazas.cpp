#include "herd/frmRazas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/GlobalesFicha.h"
#include "comun/basFunciones_formularios.h"
#include "herd/GlobalesAnimal.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"

using namespace corv;

namespace {
const QString kObjeto = QStringLiteral("frmRazas");
}

frmRazas::frmRazas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmRazas"));
    setWindowTitle(QStringLiteral("Razas"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* g = new QGridLayout(this);
    lblTitulo = new QLabel(QStringLiteral("Nombre :"), this);
    txtNombre = new QLineEdit(this);
    txtNombre->setObjectName(QStringLiteral("txtNombre"));
    txtNumero = new QLineEdit(this);
    txtNumero->setObjectName(QStringLiteral("txtNumero"));
    g->addWidget(lblTitulo, 0, 0);
    g->addWidget(txtNombre, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Número :"), this), 1, 0);
    g->addWidget(txtNumero, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Raza"), this), 2, 0);
    g->addWidget(new QLabel(QStringLiteral("Numer."), this), 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Denom."), this), 2, 3);
    for (int i = 1; i <= 4; ++i) {
        cboRaza[i] = new QComboBox(this);
        cboRaza[i]->setObjectName(QStringLiteral("cboRaza%1").arg(i));
        txtNum[i] = new QLineEdit(this);
        txtNum[i]->setObjectName(QStringLiteral("txtNum%1").arg(i));
        txtDen[i] = new QLineEdit(this);
        txtDen[i]->setObjectName(QStringLiteral("txtDen%1").arg(i));
        g->addWidget(cboRaza[i], 2 + i, 0);
        g->addWidget(txtNum[i], 2 + i, 1);
        g->addWidget(new QLabel(QStringLiteral("/"), this), 2 + i, 2);
        g->addWidget(txtDen[i], 2 + i, 3);
        if (i > 1)
            connect(cboRaza[i], &QComboBox::activated, this, [this, i] { txtDen[i]->setText(txtDen[1]->text()); });
    }
    cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdVolver = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdVolver->setObjectName(QStringLiteral("cmdVolver"));
    g->addWidget(cmdAceptar, 7, 1);
    g->addWidget(cmdVolver, 7, 3);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdVolver, &QPushButton::clicked, this, [this] { cmdVolver_Click(); });
    g_bRazaAceptada = false;
}

void frmRazas::Preparar(int idAnimal, const QString& nombre, const QString& titulo) {
    lIDAnimal = idAnimal;
    txtNombre->setText(nombre);
    txtNumero->setText(QString::number(idAnimal));
    txtNombre->setEnabled(false);
    txtNumero->setEnabled(false);
    if (!titulo.isEmpty()) setWindowTitle(titulo);
    Form_Activate();
}

void frmRazas::Form_Activate() {
    Procedimiento p(QStringLiteral("Form_Activate"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        QStringList nombres{QStringLiteral("(Ninguna)")};
        QList<qint32> ids{0};
        auto q = BaseFinca().query(QStringLiteral("SELECT IDRaza, Nombre FROM Razas ORDER BY Nombre"));
        while (q.next()) {
            nombres.append(q.value(QStringLiteral("Nombre")).toString());
            ids.append(conv::toInt(q.value(QStringLiteral("IDRaza"))));
        }
        for (int i = 1; i <= 4; ++i) {
            cboRaza[i]->clear();
            cboRaza[i]->addItems(nombres);
            for (int k = 0; k < ids.size(); ++k) cboRaza[i]->setItemData(k, ids[k]);
            cboRaza[i]->setCurrentIndex(-1);
            txtNum[i]->clear();
            txtDen[i]->clear();
        }
    });
    if (g_sRazaAnimal.isEmpty()) return;
    p.paso = 2;
    p.ejecutar([&] {
        const auto f = BaseFinca().firstRow(QStringLiteral("SELECT * FROM RazaAnimales WHERE IDAnimal = ?"), {lIDAnimal});
        if (!f) return;
        for (int i = 1; i <= 4; ++i) {
            const qint32 raza = conv::toInt(f->value(QStringLiteral("IDRaza%1").arg(i)));
            const int pos = cboRaza[i]->findData(raza);
            if (pos >= 0) cboRaza[i]->setCurrentIndex(pos);
            const auto num = f->value(QStringLiteral("Num%1").arg(i));
            const auto den = f->value(QStringLiteral("Den%1").arg(i));
            txtNum[i]->setText(num.isNull() ? QStringLiteral("0") : conv::numberToText(conv::toNumber(num)));
            txtDen[i]->setText(den.isNull() ? QStringLiteral("0") : conv::numberToText(conv::toNumber(den)));
        }
    });
}

void frmRazas::cmdAceptar_Click() {
    g_bRazaAceptada = true;
    const auto aviso = [](const QString& m) { ui::msgBox(m, ui::vbInformation); };
    if (conv::val(txtNumero->text()) == 0 || txtNombre->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Debe capturar el nombre y número de animal para continuar"));
        return;
    }
    std::array<RazaPendiente::Parte, 4> partes{};
    double suma = 0;
    bool enUso = false;
    QString texto;
    for (int k = 1; k <= 4; ++k) {
        if (cboRaza[k]->currentIndex() == 0) {
            txtNum[k]->setText(QStringLiteral("0"));
            txtDen[k]->setText(QStringLiteral("0"));
            cboRaza[k]->setCurrentIndex(-1);
        }
        if (cboRaza[k]->currentIndex() < 0) continue;
        if (k > 1)
            for (int j = 2; j <= k; ++j)
                if (txtDen[1]->text() != txtDen[j]->text()) {
                    aviso(QStringLiteral("Todos los denominadores deben ser iguales."));
                    return;
                }
        for (int j = 1; j < k; ++j)
            if (cboRaza[j]->currentIndex() == cboRaza[k]->currentIndex()) {
                aviso(QStringLiteral("Debe seleccionar una raza diferente a las ya seleccionadas"));
                cboRaza[k]->setCurrentIndex(-1);
                return;
            }
        if (txtNum[k]->text().isEmpty() || txtDen[k]->text().isEmpty()) {
            aviso(QStringLiteral("Debe capturar el numerador y el denominador"));
            txtNum[k]->setFocus();
            return;
        }
        const auto num = conv::parseNumber(txtNum[k]->text());
        const auto den = conv::parseNumber(txtDen[k]->text());
        if (!num || !den || *den == 0 || *num / *den > 1) {
            aviso(QStringLiteral("La relación entre el numerador y el denominador no puede ser mayor a 1."));
            txtNum[k]->setFocus();
            return;
        }
        suma += *num / *den;
        enUso = true;
        partes[size_t(k - 1)] = {cboRaza[k]->currentData().toInt(), *num, *den};
        texto += (texto.isEmpty() ? QString() : QStringLiteral(" ")) +
                 QString::number(qint32(conv::roundHalfEven(*num / *den * 100.0))) + QStringLiteral("% ") +
                 cboRaza[k]->currentText();
    }
    if (enUso && suma != 1.0) {
        aviso(QStringLiteral("La suma de los porcentajes debe ser igual a 1"));
        return;
    }
    g_estadoAnimal.razaPendiente = RazaPendiente::crear(lIDAnimal, partes);
    g_sRazaElegida = texto;
    basFunciones::descargarFormulario(this);
}

void frmRazas::cmdVolver_Click() {
    g_bRazaAceptada = false;
    basFunciones::descargarFormulario(this);
}
