#pragma once
// One save of the animal card as one transaction. The outermost save of a run opens the
// transaction; the parts it calls (the record check, the writers) open savepoints inside
// it. What the user is told of success, and the refill of the selector, wait until the
// outermost save commits; a rollback drops them and puts the card's state back.
#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/GlobalesFicha.h"
#include "entry/frmAnimal.h"
#include "platform/db/database.h"
#include "platform/ui/prompter.h"

namespace corv::ficha {

class Guardado {
public:
    explicit Guardado(frmAnimal& f) : f_(f), t_(BaseFinca()) {
        if (!actual()) {
            actual() = this;
            bAnimalNuevo_ = f.bAnimalNuevo;
            modificada_ = g_bFichaModificada;
            salida_ = f.m_vFechaSalidaAnterior;
        }
    }
    Guardado(const Guardado&) = delete;
    Guardado& operator=(const Guardado&) = delete;
    ~Guardado() {
        if (actual() != this) return;
        actual() = nullptr;
        if (!hecho_) {
            f_.bAnimalNuevo = bAnimalNuevo_;
            g_bFichaModificada = modificada_;
            f_.m_vFechaSalidaAnterior = salida_;
        }
    }

    // Runs one step. A failure goes to the controller at its step: a retry runs it again;
    // any other answer fails the save (false), which the caller then leaves.
    template <class F>
    bool paso(Procedimiento& p, F&& f) {
        bool fallo = false;
        p.ejecutar([&] {
            fallo = true;
            f();
            fallo = false;
        });
        return !fallo;
    }

    // After the outermost commit, in the order given.
    static void despues(std::function<void()> f) {
        if (actual()) actual()->pendientes_.push_back(std::move(f));
        else f();
    }
    void alConfirmar(std::function<void()> f) { despues(std::move(f)); }
    static void mensaje(const QString& texto, int flags, const QString& titulo = {}) {
        despues([texto, flags, titulo] { ui::msgBox(texto, flags, titulo); });
    }

    bool confirmar() {
        t_.commit();
        if (actual() == this) {
            hecho_ = true;
            actual() = nullptr;
            auto pendientes = std::move(pendientes_);
            for (auto& f : pendientes) f();
        }
        return true;
    }

private:
    static Guardado*& actual() {
        static Guardado* g = nullptr;
        return g;
    }
    frmAnimal& f_;
    db::Transaction t_;
    std::vector<std::function<void()>> pendientes_;
    bool hecho_ = false;
    bool bAnimalNuevo_ = false, modificada_ = false;
    QDate salida_;
};

}  // namespace corv::ficha
