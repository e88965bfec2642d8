#include "reports/viewer/frmFactsIndicArbol.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "comun/RegistroVentanas.h"
#include "platform/ui/prompter.h"

namespace corv {

frmFactsIndicArbol::frmFactsIndicArbol(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmFactsIndicArbol"));
    setWindowTitle(QStringLiteral("Factores Asociados al Indicador"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    // Names come from the page: shown as they are written, never as markup.
    Label3->setTextFormat(Qt::PlainText);
    cboVariable = new QComboBox(this);
    cboVariable->setObjectName(QStringLiteral("cboVariable"));
    txtIntervalo = new QLineEdit(this);
    txtIntervalo->setObjectName(QStringLiteral("txtIntervalo"));
    txtPorcentaje = new QLineEdit(this);
    txtPorcentaje->setObjectName(QStringLiteral("txtPorcentaje"));
    cmdGraficar = new QPushButton(QStringLiteral("Graficar"), this);
    cmdGraficar->setObjectName(QStringLiteral("cmdGraficar"));
    cmdGraficar->setEnabled(false);

    auto* g = new QGridLayout(this);
    g->addWidget(Label3, 0, 0, 1, 2);
    g->addWidget(cboVariable, 1, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Nº de muestras")), 2, 0);
    g->addWidget(txtIntervalo, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("% Rango de juego")), 3, 0);
    g->addWidget(txtPorcentaje, 3, 1);
    g->addWidget(cmdGraficar, 4, 1);
    g->setRowStretch(5, 1);
    resize(420, 320);
    connect(cmdGraficar, &QPushButton::clicked, this, [this] { cmdGraficar_Click(); });
}

void frmFactsIndicArbol::cmdGraficar_Click() {
    corv::ventanas::NoDisponible();
}

}  // namespace corv
