#include "pasture/frmPotreroCoordenadas.h"

#include <QLabel>
#include <QVBoxLayout>

#include "comun/basDatos_ventanas.h"
#include "comun/basFunciones_formularios.h"

frmPotreroCoordenadas::frmPotreroCoordenadas(QWidget* parent)
    : QWidget(parent), picMapaPotrero(new QLabel(this)) {
    setObjectName(QStringLiteral("frmPotreroCoordenadas"));
    setWindowTitle(QStringLiteral("Polígono de Geo-posición de rotación de potreros"));
    picMapaPotrero->setObjectName(QStringLiteral("picMapaPotrero"));
    picMapaPotrero->setMinimumSize(320, 240);
    picMapaPotrero->setAutoFillBackground(true);
    auto* v = new QVBoxLayout(this);
    v->addWidget(picMapaPotrero, 1);
}

QWidget* frmPotreroCoordenadas::Mostrar() {
    if (QWidget* abierto = corv::basFunciones::formularioCargado(QStringLiteral("frmPotreroCoordenadas"))) {
        corv::basFunciones::mostrarFormulario(abierto);
        return abierto;
    }
    auto* mapa = new frmPotreroCoordenadas;
    corv::basFunciones::mostrarFormulario(mapa);
    return mapa;
}
