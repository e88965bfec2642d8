// The farm window's mouse handling: context menus, dragging animals onto installations,
// and renaming installations in place.
#include <QApplication>
#include <QDateEdit>
#include <QDrag>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QTreeWidget>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "app/frmPopup.h"
#include "app/frmPotreros.h"
#include "app/frmPotreros_vistas.h"
#include "pasture/basPotrero.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;
using corv::basFunciones::BaseFinca;

namespace {

const QString kObjeto = QStringLiteral("frmPotreros");

// An installation number as the paddock menu keeps it (16 bits).
qint16 numeroCorto(qint32 n) { return corv::conv::toShortInt(n); }

}  // namespace

// ---- Drop highlight ---------------------------------------------------------------------

QTreeWidgetItem* frmPotreros::nodoResaltado() const {
    return nodoResaltado_.isValid() ? tvwGalpones->itemFromIndex(nodoResaltado_) : nullptr;
}

QListWidgetItem* frmPotreros::filaResaltada() const {
    return filaResaltada_.isValid() ? lvwPotreros->itemFromIndex(filaResaltada_) : nullptr;
}

void frmPotreros::resaltarNodo(QTreeWidgetItem* nodo) {
    if (QTreeWidgetItem* antes = nodoResaltado(); antes && antes != nodo) {
        antes->setData(0, Qt::BackgroundRole, QVariant());
        antes->setData(0, Qt::ForegroundRole, QVariant());
    }
    nodoResaltado_ = nodo ? QPersistentModelIndex(tvwGalpones->indexFromItem(nodo)) : QPersistentModelIndex();
    if (nodo) {
        nodo->setBackground(0, tvwGalpones->palette().brush(QPalette::Highlight));
        nodo->setForeground(0, tvwGalpones->palette().brush(QPalette::HighlightedText));
    }
}

void frmPotreros::resaltarFila(QListWidgetItem* fila) {
    if (QListWidgetItem* antes = filaResaltada(); antes && antes != fila) {
        antes->setData(Qt::BackgroundRole, QVariant());
        antes->setData(Qt::ForegroundRole, QVariant());
    }
    filaResaltada_ = fila ? QPersistentModelIndex(lvwPotreros->indexFromItem(fila)) : QPersistentModelIndex();
    if (fila) {
        fila->setBackground(lvwPotreros->palette().brush(QPalette::Highlight));
        fila->setForeground(lvwPotreros->palette().brush(QPalette::HighlightedText));
    }
}

// ---- The animal list: mouse and context menu -----------------------------------------------

void frmPotreros::lvwAnimales_MouseDown(int Button, int Shift, int x, int y) {
    // The menu opens once per right click, on the release; the press only prepares it.
    if (Button == vbRightButton) HabilitarMenuPopUp(lvwAnimales->itemAt(x, y));
}

void frmPotreros::lvwAnimales_MouseUp(int Button, int Shift, int x, int y) {
    if (Button == vbRightButton) {
        HabilitarMenuPopUp(lvwAnimales->itemAt(x, y));
        Popup()->PopupMenu(Popup()->mnuAnimal, lvwAnimales->viewport()->mapToGlobal(QPoint(x, y)));
    } else if (Button == vbLeftButton) {
        m_itmActual = lvwAnimales->itemAt(x, y);
    }
}

void frmPotreros::HabilitarMenuPopUp(QListWidgetItem* itmX) {
    frmPopup* popup = Popup();
    const bool hay = itmX != nullptr;
    popup->itmX = itmX;
    popup->mnuAnEliminar->setEnabled(hay);
    popup->Enabled = hay;
    popup->mnuAnPropiedades->setEnabled(hay);
}

void frmPotreros::lvwAnimales_MouseMove(int Button, int Shift, int x, int y) {
    if (!(Button & vbLeftButton) || !lvwAnimales->itemAt(x, y)) return;
    auto* datos = new corv::potreros::DatosArrastre(this);
    int efectos = vbDropEffectNone;
    lvwAnimales_OLEStartDrag(datos, efectos);
    auto* arrastre = new QDrag(lvwAnimales);
    arrastre->setMimeData(datos);
    arrastre->exec(efectos == vbDropEffectMove ? Qt::MoveAction : Qt::IgnoreAction, Qt::MoveAction);
    arrastre->deleteLater();
}

void frmPotreros::lvwAnimales_OLEStartDrag(QMimeData* Data, int& AllowedEffects) {
    AllowedEffects = vbDropEffectMove;
    // The value is supplied when a target asks for it (lvwAnimales_OLESetData).
    if (auto* datos = dynamic_cast<corv::potreros::DatosArrastre*>(Data))
        datos->declarar(QStringLiteral("text/plain"));
}

void frmPotreros::lvwAnimales_OLESetData(QMimeData* Data, int DataFormat) {
    m_colItems.clear();
    for (int i = 0; i < lvwAnimales->count(); ++i) {
        QListWidgetItem* item = lvwAnimales->item(i);
        if (item->isSelected()) m_colItems << Clave(item);
    }
    Data->setText(QString::number(m_colItems.size()));
}

// ---- The installation tree: mouse --------------------------------------------------------

void frmPotreros::tvwGalpones_MouseUp(int Button, int Shift, int x, int y) {
    if (Button == vbRightButton) {
        frmPopup* popup = Popup();
        QTreeWidgetItem* nodo = tvwGalpones->itemAt(x, y);
        if (!nodo) {
            popup->mnuPoPropiedades->setEnabled(false);
        } else {
            Procedimiento p(QStringLiteral("tvwGalpones_MouseUp"), kObjeto);
            if (!p.ejecutar([&] { corv::g_iIDPotreroActual = numeroCorto(NumeroDeClave(Clave(nodo))); })) return;
            tvwGalpones->setCurrentItem(nodo);
            popup->mnuPoPropiedades->setEnabled(true);
        }
        popup->PopupMenu(popup->mnuPotrero, tvwGalpones->viewport()->mapToGlobal(QPoint(x, y)));
    } else {
        tvwGalpones_NodeClick(tvwGalpones->currentItem());
    }
}

// ---- The flat installation list: mouse -------------------------------------------------------

void frmPotreros::lvwPotreros_ItemClick(QListWidgetItem*) { lvwPotreros_MouseUp(vbLeftButton, 0, 0, 0); }

void frmPotreros::lvwPotreros_MouseUp(int Button, int Shift, int x, int y) {
    Procedimiento p(QStringLiteral("lvwPotreros_MouseUp"), kObjeto);
    if (Button == vbLeftButton) {
        QListWidgetItem* fila = lvwPotreros->currentItem();
        if (!fila) return;
        m_objPotreroActual = {Clave(fila), fila->text()};
        CargarAnimales(NumeroDeClave(Clave(fila)));
    } else if (Button == vbRightButton) {
        frmPopup* popup = Popup();
        if (!lvwPotreros->itemAt(x, y)) {
            popup->mnuPoPropiedades->setEnabled(false);
        } else {
            QListWidgetItem* fila = lvwPotreros->currentItem();
            if (!fila) fila = lvwPotreros->itemAt(x, y);
            if (!p.ejecutar([&] { corv::g_iIDPotreroActual = numeroCorto(NumeroDeClave(Clave(fila))); })) return;
            popup->mnuPoPropiedades->setEnabled(true);
        }
        popup->PopupMenu(popup->mnuPotrero, lvwPotreros->viewport()->mapToGlobal(QPoint(x, y)));
    }
}

// ---- Dragging over and dropping -------------------------------------------------------------

void frmPotreros::tvwGalpones_OLEDragOver(const QMimeData*, int& Effect, int, int, int x, int y, int State) {
    if (State == 1) {  // the drag left the tree
        Effect = vbDropEffectNone;
        resaltarNodo(nullptr);
        return;
    }
    QTreeWidgetItem* nodo = tvwGalpones->itemAt(x, y);
    if (!nodo) {
        Effect = vbDropEffectNone;
        resaltarNodo(nullptr);
        return;
    }
    Effect = Clave(nodo) == m_objPotreroActual.Key ? vbDropEffectNone : vbDropEffectMove;
    resaltarNodo(nodo);
}

void frmPotreros::lvwPotreros_OLEDragOver(const QMimeData*, int& Effect, int, int, int x, int y, int State) {
    if (State == 1) {
        Effect = vbDropEffectNone;
        resaltarFila(nullptr);
        return;
    }
    QListWidgetItem* fila = lvwPotreros->itemAt(x, y);
    if (!fila) {
        Effect = vbDropEffectNone;
        return;
    }
    Effect = Clave(fila) == m_objPotreroActual.Key ? vbDropEffectNone : vbDropEffectMove;
    resaltarFila(fila);
}

frmPotreros::Traslado frmPotreros::trasladarAnimal(const QString& clave, qint32 destino, bool probarMismaInstalacion,
                                                   Procedimiento& p) {
    namespace ui = corv::ui;
    const qint32 idAnimal = AnimalDeClave(clave);
    const QDate entrada = FechaDeClave(clave);
    const QDate d = dtFecha->date();

    if (entrada.isValid() && entrada == d) {
        QApplication::beep();
        ui::msgBox(QStringLiteral("No se permite entrar y sacar un animal el mísmo día"), ui::vbExclamation);
        return Traslado::Rechazado;
    }
    if (entrada.isValid() && entrada > d) {
        QApplication::beep();
        ui::msgBox(QStringLiteral("No se permite trasladar un animal cuya ultima fecha \n"
                                  "de traslado es superior a la fecha de traslado actual"),
                   ui::vbExclamation);
        return Traslado::Rechazado;
    }
    if (probarMismaInstalacion) {
        qint32 actual = 0;
        if (!p.ejecutar([&] { actual = corv::basPotrero::ObtenerPotreroActualAnimal(idAnimal); }))
            return Traslado::Salir;
        if (actual == destino) {
            ui::msgBox(QStringLiteral("La instalación origen y destino son la misma. Movimiento no permitido."));
            return Traslado::Rechazado;
        }
    }
    // Every open stay ends on the move date, wherever it is; the new one starts on it.
    if (!p.ejecutar([&] {
            BaseFinca().exec(QStringLiteral("UPDATE Pastoreo SET FechaSalida = ?, Modificado = now() "
                                            "WHERE IDAnimal = ? AND FechaSalida IS NULL"),
                             {d, idAnimal});
        }))
        return Traslado::Salir;
    if (!p.ejecutar([&] {
            BaseFinca().exec(QStringLiteral("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (?, ?, ?)"),
                             {destino, idAnimal, d});
        }))
        return Traslado::Salir;
    return Traslado::Movido;
}

void frmPotreros::tvwGalpones_OLEDragDrop(const QMimeData* Data, int& Effect, int, int, int x, int y) {
    Procedimiento p(QStringLiteral("tvwGalpones_OLEDragDrop"), kObjeto);
    QTreeWidgetItem* destino = tvwGalpones->itemAt(x, y);
    if (!destino || !Data) {
        resaltarNodo(nullptr);
        return;
    }
    const qint32 id = NumeroDeClave(Clave(destino));
    qint32 n = 0;
    p.paso = 1;
    if (p.ejecutar([&] { n = corv::conv::toInt(corv::conv::val(Data->text())); })) {
        p.paso = 2;
        for (qint32 i = 0; i < n && i < m_colItems.size(); ++i) {
            const Traslado r = trasladarAnimal(m_colItems.at(i), id, true, p);
            if (r == Traslado::Salir) break;
            if (r == Traslado::Movido) CargarAnimales(m_lIDPotrero);
        }
    }
    resaltarNodo(nullptr);
}

void frmPotreros::lvwPotreros_OLEDragDrop(const QMimeData* Data, int& Effect, int, int, int x, int y) {
    Procedimiento p(QStringLiteral("lvwPotreros_OLEDragDrop"), kObjeto);
    QListWidgetItem* destino = lvwPotreros->itemAt(x, y);
    if (!destino || !Data) {
        resaltarFila(nullptr);
        return;
    }
    const qint32 id = NumeroDeClave(Clave(destino));
    qint32 n = 0;
    p.paso = 1;
    if (p.ejecutar([&] { n = corv::conv::toInt(corv::conv::val(Data->text())); })) {
        p.paso = 2;
        for (qint32 i = 0; i < n && i < m_colItems.size(); ++i) {
            const QString clave = m_colItems.at(i);
            const Traslado r = trasladarAnimal(clave, id, false, p);
            if (r == Traslado::Salir) break;
            if (r != Traslado::Movido) continue;
            for (int j = 0; j < lvwAnimales->count(); ++j) {
                if (Clave(lvwAnimales->item(j)) == clave) {
                    quitarAnimal(lvwAnimales->item(j));
                    break;
                }
            }
        }
    }
    resaltarFila(nullptr);
}

// ---- Renaming installations -----------------------------------------------------------------

void frmPotreros::renombrarInstalacion(qint32 numero, const QString& nombre, const QString& procedimiento) {
    Procedimiento p(procedimiento, kObjeto);
    p.paso = 0;
    if (!p.ejecutar([&] {
            BaseFinca().exec(QStringLiteral("UPDATE Potreros SET Nombre = ?, Modificado = now() WHERE IDPotrero = ?"),
                             {nombre, numero});
        }))
        return;
    // A member's ranch carries the member's name; a technician with the same number is
    // no member and keeps his.
    p.ejecutar([&] {
        BaseFinca().exec(QStringLiteral("UPDATE Persona SET Nombre = ?, Modificado = now() "
                                        "WHERE IDPersona = ? AND IFNULL(TipoPersona, '') <> ?"),
                         {nombre, numero, QStringLiteral("Técnico")});
    });
}

void frmPotreros::lvwPotreros_AfterLabelEdit(bool& Cancel, const QString& NewString) {
    QListWidgetItem* fila = lvwPotreros->currentItem();
    if (!fila) return;
    renombrarInstalacion(NumeroDeClave(Clave(fila)), NewString, QStringLiteral("lvwPotreros_AfterLabelEdit"));
}

void frmPotreros::tvwGalpones_AfterLabelEdit(bool& Cancel, const QString& NewString) {
    QTreeWidgetItem* nodo = tvwGalpones->currentItem();
    if (!nodo) return;
    renombrarInstalacion(NumeroDeClave(Clave(nodo)), NewString, QStringLiteral("tvwGalpones_AfterLabelEdit"));
}
