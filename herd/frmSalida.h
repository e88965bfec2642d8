#pragma once
// "Salida de animales": the exit of one animal (the animal named by oSalida, mode 0) or
// the same exit for every animal selected in the farm window's animal list (mode 1). For
// each animal it saves the exit value, the exit through CSalidaAnimal (row, grazing, the
// animal marked gone) and the exit weighing, and builds a per-animal report shown at the
// end. The inputs a motive does not use are hidden and the rest laid out in rows.
#include <QDate>
#include <QList>
#include <QWidget>
#include <memory>

#include "herd/CSalidaAnimal.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace corv {
class CAnimal;
}

class frmSalida : public QWidget {
    Q_OBJECT
public:
    explicit frmSalida(QWidget* parent = nullptr);  // builds the controls; Form_Load loads
    ~frmSalida() override;

    // What "Salida Animal" of the farm window's animal menu calls: the one shared window,
    // in mode 1, shown not modal (brought forward when it is already open).
    static frmSalida* MostrarSalidaMultiple();
    static frmSalida* cargado();
    // What the animal card does before showing it modal inside its save: the exit of one
    // animal on the date ("dd/mm/yyyy") and reason (its name), without the report box.
    Q_INVOKABLE void PrepararSalidaFicha(const QString& fecha, int idAnimal, const QString& motivo);

    // ---- Public members ---------------------------------------------------------------
    std::unique_ptr<corv::CSalidaAnimal> oSalida;  // the exit being entered; preset by the opener
    bool MostrarMensajes = true;                   // false: no report box after a success
    qint16 iTipoSalida = 0;                        // 0 one animal, 1 the farm window's selection

    // ---- Controls (tab order) ---------------------------------------------------------
    QLabel* lblTitulo;
    QLineEdit* txtNombreAnimal;
    QComboBox* cboMotivoSalida;
    QDateEdit* dpFecha;
    QLineEdit* txtGuiaMovilizacion;
    QComboBox* cboDestino;
    QLineEdit* txtFactura;
    QLineEdit* txtPeso;
    QLineEdit* txtValor;
    QComboBox* cboCausaMuerte;
    QLineEdit* txtActaDefuncion;
    QPlainTextEdit* txtObservaciones;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    // The label of an input (its Tag); null for the buttons.
    QLabel* etiqueta(QWidget* control) const;

    // ---- Operations --------------------------------------------------------------------
    // Loads the current animal from oSalida, fills the lists, sets date and motive, and
    // applies visibility and layout.
    void Form_Load();
    void Form_Activate();
    // A motive chosen by the user: oSalida takes it, visibility and layout again.
    void cboMotivoSalida_Click();
    void AplicarVisibilidad();
    void PosicionarControles();
    // Empties the report and checks the form; true when the report stayed empty.
    bool ValidarFormulario();
    // Saves for the mode; on success shows the report (when MostrarMensajes) and closes,
    // on failure shows it with the error icon and stays open.
    bool RealizarSalida();
    // The exit of every animal selected in the farm window's list, read now.
    bool RealizarSalidaMultiple();
    // The same for the given animals (in that order); true when none is given, else the
    // result of the last one.
    bool RealizarSalidaMultiple(const QList<qint32>& animales);
    // The exit of the current animal.
    bool RealizarSalidaUnica();
    bool GuadarPesaje();
    void cmdAceptar_Click();
    void cmdCancelar_Click();

    const QString& Reporte() const { return m_reporte; }
    // The current animal's number; 0 or less when there is none.
    qint32 IDAnimalActual() const;

signals:
    void Respuesta(long respuesta, bool resultado, const QString& Mensaje);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool multiple() const { return iTipoSalida == 1; }
    void cargarAnimal(qint32 idAnimal);
    QString nombreActual() const;
    void anotar(const QString& mensaje);

    std::unique_ptr<corv::CAnimal> m_animal;
    QString m_reporte;
    QList<QWidget*> m_orden;  // inputs in tab order 0 to 10
    QList<QLabel*> m_etiquetas;
    QList<int> m_altos;  // twips
};
