#pragma once
// "Grupos": puts the animals selected in the farm window's animal list into the groups
// the user ticks, as of the farm window's date. Not modal: the animals and the date are
// read when "Aceptar" is pressed. An animal whose stay in a group would overlap one it
// already has there is passed over without a word.
#include <QDate>
#include <QList>
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

class frmGrupoPopUp : public QWidget {
    Q_OBJECT
public:
    explicit frmGrupoPopUp(QWidget* parent = nullptr);  // loads (Form_Load); a farm must be open
    ~frmGrupoPopUp() override;

    // What "Enviar a grupo" of the farm window's animal menu calls: loads the window (or
    // brings back the loaded one), not modal, as a child of the main window.
    static frmGrupoPopUp* Mostrar();
    static frmGrupoPopUp* cargado();

    QLabel* lblGrupo;
    QListWidget* lvwGrupo;  // one checkable entry per group, key "k" + IDGrupo ("0000")
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void Form_Load();
    // Refills the group list: every ListaGrupo row by Descripcion, none ticked.
    void CargarGrupos();
    // The IDGrupo of every ticked entry, in list order.
    QList<qint32> GruposMarcados() const;

    // Enters every animal into every group as of the day (animals first, then groups),
    // skipping a stay that would overlap one the animal has in that group (each one named
    // "animal (grupo)" in `omitidas`). Returns the stays made; -1 after a failure the error
    // controller ended.
    static int EnviarAGrupos(const QList<qint32>& animales, const QList<qint32>& grupos, const QDate& fecha,
                             QStringList* omitidas = nullptr);

    // The ticked groups for the animals selected in the farm window at its date; tells the
    // user and closes.
    void cmdAceptar_Click();
    void cmdCancelar_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
