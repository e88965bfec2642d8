#pragma once
// SQL text that is part of the program: a table or column name, an expression, an order,
// or a condition with "?" where its values go. Only a string literal makes one (checked
// when compiling), so text that comes from the user, a file or a download can never
// become part of a statement; values travel apart, bound. A copy of a SqlFijo is still
// program text, so fixed lists of them (a catalogue of tables) may be chosen at run time.
#include <QString>
#include <cstddef>

namespace corv {

class SqlFijo {
public:
    constexpr SqlFijo() = default;
    template <std::size_t N>
    consteval SqlFijo(const char (&texto)[N]) : texto_(texto) {}

    QString texto() const { return QString::fromUtf8(texto_); }
    bool vacio() const { return texto_[0] == '\0'; }

private:
    const char* texto_ = "";
};

}  // namespace corv
