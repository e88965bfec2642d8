#pragma once
// Where the animals' pictures lie: one .jpg per animal in the folder Fotos of the user's
// data folder, named from the farm's name and the animal's identification. The photo
// linking window writes them there and the animal card's picture page reads them.
#include <QString>

namespace corv::basDatos {

// The folder Fotos of the data folder.
QString CarpetaFotos();
// The farm's part of a picture name: the cleaned name without a final ".fin".
QString ParteFincaFoto(const QString& nombreFinca);
// The picture of the animal shown as `textoAnimal` in the farm `nombreFinca`:
// "<farm>__<animal>.jpg" inside Fotos ("" when the name would lead outside it).
QString RutaFotoAnimal(const QString& nombreFinca, const QString& textoAnimal);
// The open farm's name: the main window's m_sNomFinca, else the file's name without ".fin".
QString NombreFincaAbierta();

}  // namespace corv::basDatos
