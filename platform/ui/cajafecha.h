#pragma once
// The one date box of the program's windows. The user types the whole date as text
// ("31/12/2026", "31/dic/2026", "2026-12-31", as corv::conv reads dates) or picks it from
// the calendar; the box takes the text when the user presses Enter or leaves it. A text
// that is no date, or a day that does not exist (31/02/2026), is refused with a message
// and the box goes back to the date it held: no date is ever changed silently.
//
// It is a QDateEdit, so windows and tests use the usual date(), setDate(), dateChanged()
// and userDateChanged(); only the typing differs (no section-by-section editing, which
// turned an impossible day into another date). Dates, month names and the calendar are
// in Spanish whatever the machine's locale.
#include <QDateEdit>

namespace corv::ui {

class CajaFecha : public QDateEdit {
    Q_OBJECT
public:
    explicit CajaFecha(QWidget* parent = nullptr);
    explicit CajaFecha(const QDate& fecha, QWidget* parent = nullptr);

    // The message a refused text gets.
    static QString mensajeFechaInvalida();

    // Takes the typed text as Enter and leaving the box do: a date within the box's range
    // becomes the box's date; anything else is refused with the message and the box shows
    // its date again. True when the box holds the typed date (or nothing was typed).
    bool confirmarTexto();

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    QDateTime dateTimeFromText(const QString& text) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void preparar();
    // The date the text names, when it is one within the box's range.
    std::optional<QDate> fechaDelTexto(const QString& texto) const;
    bool m_avisando = false;
};

}  // namespace corv::ui
