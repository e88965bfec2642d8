#pragma once
// The capture of one ear tag (modal): the tag the reader sends, or one typed, shown in
// txtMicrochip; "Aceptar" keeps it, "Cancelar" drops it. After it closes, bolAceptar
// tells whether it was accepted and m_SerialCode holds the tag ("" when none).
#include <QDialog>
#include <memory>

#include "entry/LectorEtiquetas.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmMicrochipCaptura : public QDialog {
    Q_OBJECT
public:
    explicit frmMicrochipCaptura(QWidget* parent = nullptr);
    ~frmMicrochipCaptura() override;

    bool bolAceptar = false;
    QString m_SerialCode;

    QLabel* lblEstado;
    QLineEdit* txtMicrochip;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // Opens the reader (a message in lblEstado when it cannot) and shows the window modal.
    void mostrarModal();
    // A tag the reader sent.
    void EtiquetaLeida(const QString& codigo);
    void cmdAceptar_Click();
    void cmdCancelar_Click();

private:
    std::unique_ptr<corv::LectorEtiquetas> lector_;
};
