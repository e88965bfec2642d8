// Checks the layer order of the source tree (docs/ARCHITECTURE.md, "Layers"): reads every
// #include "..." line and names, by file and line, each one that reaches a higher floor or
// that makes logic include a window. Run by ctest; exits 1 when it finds any.
//
//   verificar_capas <source folder>
//
// The floors, from the bottom: platform/, comun/, the subsystems' logic (in LOGICA's
// order), the subsystems' windows (in VENTANAS' order), app/. A window is a file whose
// name begins with "frm"; every other file of a subsystem folder is logic.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The subsystems' logic, lowest first: a folder's logic may include the logic of the
// folders before it. The animal record (herd) is the base of the others.
const std::vector<std::string> LOGICA = {"herd",      "entry", "listings", "reports", "genetics", "ivf",
                                         "inventory", "economy", "pasture", "loaders",  "sync"};
// The subsystems' windows, lowest first: a folder's windows may include the windows of the
// folders before it (the data-entry grid serves the herd's dialogs); a call the other way
// goes through the window registry (comun/RegistroVentanas.h).
const std::vector<std::string> VENTANAS = {"entry",     "herd",    "listings", "reports", "genetics", "ivf",
                                           "inventory", "economy", "pasture",  "loaders", "sync"};
// Folders that hold no program sources, or that sit outside the floors (tests, tools and
// benchmarks use any floor).
const std::vector<std::string> FUERA = {"build", "cmake", "docs", "res", "schema", "scripts", "tests", "tools", "bench"};

bool contiene(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}
int posicion(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::find(v.begin(), v.end(), s) - v.begin());
}

bool esSubsistema(const std::string& carpeta) { return contiene(LOGICA, carpeta); }
bool esNuestra(const std::string& carpeta) {
    return carpeta == "platform" || carpeta == "comun" || carpeta == "app" || esSubsistema(carpeta);
}
bool esVentana(const fs::path& archivo) { return archivo.filename().string().rfind("frm", 0) == 0; }

std::string primeraCarpeta(const fs::path& relativa) { return relativa.begin()->string(); }

// Why the file may not include the target; empty when it may.
std::string motivo(const fs::path& archivo, const fs::path& destino) {
    const std::string a = primeraCarpeta(archivo), b = primeraCarpeta(destino);
    if (a == "app") return {};
    if (a == "platform") return b == "platform" ? "" : "the platform includes nothing above it";
    if (a == "comun")
        return b == "platform" || b == "comun" ? "" : "the common services include nothing of " + b + "/";
    if (b == "app") return "a subsystem reaches the program's windows through the window registry, not its headers";
    if (b == "platform" || b == "comun") return {};
    const bool ventana = esVentana(archivo), destinoVentana = esVentana(destino);
    if (!ventana) {
        if (destinoVentana) return "logic never includes a window (reach it through the window registry)";
        if (posicion(LOGICA, b) > posicion(LOGICA, a))
            return "the logic of " + a + "/ comes before " + b + "/'s in the layer order";
        return {};
    }
    if (destinoVentana && posicion(VENTANAS, b) > posicion(VENTANAS, a))
        return "the windows of " + a + "/ come before " + b + "/'s (open them through the window registry)";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "use: %s <source folder>\n", argv[0]);
        return 2;
    }
    const fs::path raiz = fs::absolute(argv[1]);
    const std::regex linea(R"re(^\s*#\s*include\s*"([^"]+)")re");
    int fallos = 0, archivos = 0;
    for (const fs::directory_entry& carpeta : fs::directory_iterator(raiz)) {
        const std::string nombre = carpeta.path().filename().string();
        if (!carpeta.is_directory() || nombre.empty() || nombre[0] == '.' || contiene(FUERA, nombre)) continue;
        if (!esNuestra(nombre)) {
            std::printf("%s/: this folder has no place in the layer order (tools/verificar_capas.cpp, "
                        "docs/ARCHITECTURE.md)\n",
                        nombre.c_str());
            ++fallos;
            continue;
        }
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(carpeta.path())) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            ++archivos;
            const fs::path archivo = fs::relative(e.path(), raiz);
            std::ifstream in(e.path());
            std::string texto;
            for (int n = 1; std::getline(in, texto); ++n) {
                std::smatch m;
                if (!std::regex_search(texto, m, linea)) continue;
                fs::path destino = m[1].str();
                // A name without one of our folders in front is beside the file.
                if (!esNuestra(primeraCarpeta(destino))) {
                    const fs::path junto = archivo.parent_path() / destino;
                    if (!fs::exists(raiz / junto)) continue;
                    destino = junto.lexically_normal();
                }
                const std::string porque = motivo(archivo, destino);
                if (porque.empty()) continue;
                std::printf("%s:%d: includes \"%s\": %s\n", archivo.generic_string().c_str(), n,
                            m[1].str().c_str(), porque.c_str());
                ++fallos;
            }
        }
    }
    if (archivos == 0) {
        std::printf("%s: no sources found\n", raiz.generic_string().c_str());
        return 1;
    }
    std::printf("%d files read, %d includes against the layer order\n", archivos, fallos);
    return fallos == 0 ? 0 : 1;
}
