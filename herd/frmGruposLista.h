#pragma once
// "Lista grupos": the user chooses one or more groups that the milking machine does not
// manage; the caller shows it modal, reads DialogResult and, when it is 1, ListaGrupos().
#include <QDialog>
#include <QList>

class QLabel;
class QListWidget;
class QPushButton;

class frmGruposLista : public QDialog {
    Q_OBJECT
public:
    explicit frmGruposLista(QWidget* parent = nullptr);  // loads (Form_Load)

    QLabel* lblTitulo;
    QListWidget* lstGrupos;  // several may be selected; item data IDGrupo
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    qint32 DialogResult = 0;  // 1 after a confirmed choice
    QList<qint32> ListaGrupos() const { return listaGrupos_; }

    void Form_Load();
    // The selected groups' ids, in list order; returns how many.
    int LlenarListaGrupos();
    // With a selection: DialogResult 1 and hidden; else the message, and it stays.
    void cmdAceptar_Click();
    void cmdCancelar_Click();

private:
    QList<qint32> listaGrupos_;
};
