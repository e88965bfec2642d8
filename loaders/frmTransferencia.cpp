#include "loaders/frmTransferencia.h"

#include "comun/ControlErrores.h"

frmTransferencia::frmTransferencia(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmTransferencia"));
    setWindowTitle(QStringLiteral("Transferencia de animales"));
}

void frmTransferencia::VaciarDiccionarios() {
    corv::Procedimiento p(QStringLiteral("VaciarDiccionarios"), QStringLiteral("frmTransferencia"));
    p.paso = 1;
    p.ejecutar([&] {
        m_dicPotreros = Registro();
        m_dicGrupos = Registro();
    });
}

void frmTransferencia::DeshacerTransferencia() {}
