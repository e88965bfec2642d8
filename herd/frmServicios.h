#pragma once
// "Servicios Múltiple": one service (one male, one day) for every female selected in the
// farm window's animal list. The rows are written straight into the tables, without the
// service checks of the heats-and-services record: a female that already has a heat or a
// service that day is left alone; one whose last pregnancy diagnosis still has her
// pregnant gets an empty palpation first; every service issues one straw of the male.
#include <QDate>
#include <QDialog>
#include <QList>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace corv::salud {
// The IDAnimal of every selected item of the farm window's animal list, in list order
// (the key is "k", the IDAnimal in ten digits and the entry date). Empty without the
// farm window.
QList<qint32> AnimalesSeleccionadosFinca();
}  // namespace corv::salud

class frmServicios : public QDialog {
    Q_OBJECT
public:
    explicit frmServicios(QWidget* parent = nullptr);  // loads (Form_Load); a farm must be open
    ~frmServicios() override;

    // The "Servicios" command of the farm window's animal menu: the window, modal, acting
    // on the farm window's selection when the user confirms.
    static void Mostrar();

    QLabel* Label1 = nullptr;
    QLabel* lblTrat = nullptr;
    QComboBox* cboToro = nullptr;  // ItemData: the male's IDAnimal
    QLabel* lblFecha = nullptr;
    QDateEdit* dpFecha = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

    void Form_Load();
    // The males that can serve on the date in dpFecha (built once, when the window opens).
    void CargarCboToro();
    // Records for the farm window's selection, then closes.
    void cmdAceptar_Click();
    // The same for the given animals (in this order); false when nothing could be recorded
    // because no male is chosen (the window then stays open).
    bool Aceptar(const QList<qint32>& animales);
    void cmdCancelar_Click();

    // The services of one day for the given animals, in one transaction: for each female
    // without a heat or service that day, the empty palpation when her pregnancy is still
    // running (not over a palpation she already has that day: those females are listed in
    // `palpacionesExistentes`), the service row, and one straw issue when the male is a
    // semen straw. Returns the females that got a service; none after an error.
    static QList<qint32> RegistrarServicios(const QList<qint32>& animales, const QDate& fecha, qint32 idToro,
                                            QList<qint32>* palpacionesExistentes = nullptr);
    // The data-entry grid on the heats and services of the animals on that day (none for
    // an empty list), the person in charge shown from each row's IDEmpleado. Shown
    // read-only until the grid has its own heats-and-services kind, whose handlers stamp
    // the rows they change.
    static void MostrarServicios(const QList<qint32>& animales, const QDate& fecha);
};
