#pragma once
// The animal transfer window: animals of the open farm dropped onto a paddock or a group
// of another farm file. It remembers what it transferred since it was opened in two
// dictionaries, by destination paddock and by destination group.
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantList>
#include <QWidget>

class frmTransferencia : public QWidget {
    Q_OBJECT
public:
    // Key: the destination node (paddock or group id); value: the transfer entries made
    // onto it, in order.
    using Registro = QMap<qint16, QList<QVariantList>>;

    explicit frmTransferencia(QWidget* parent = nullptr);

    // Replaces both dictionaries by new empty ones. Invokable: the common services call it
    // by name when they unload the window.
    Q_INVOKABLE void VaciarDiccionarios();

    Registro m_dicPotreros;
    Registro m_dicGrupos;

    // Full path of the destination farm file; set before the window is shown.
    QString sArchivoBD;
    // Undoes the transfer of the animals selected in the window's list. Until the
    // transfer itself is in the program the window has transferred nothing, so there is
    // nothing to undo.
    void DeshacerTransferencia();
};
