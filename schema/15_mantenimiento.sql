-- Where each animal has lived: one row per stay on a farm (this one or another farm file).
-- The stay still open has FechaSalida NULL. The main window's traceability rebuild and the
-- animal transfer between farm files write it; the synchronisation sends it (code 147).

CREATE TABLE Trazabilidad (
    IDTrazabilidad INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    NombreFinca VARCHAR(255) COLLATE NOCASE_ES,
    NombreBaseDatos VARCHAR(255),                -- the farm file's name, without its folder
    Departamento VARCHAR(50),                    -- the department's id as the farm record holds it
    Municipio VARCHAR(50),                       -- the municipality's id within the department
    Vereda VARCHAR(255) COLLATE NOCASE_ES,
    FechaEntrada DATE,
    FechaSalida DATE,                            -- NULL while the stay is open
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidTrazabilidad TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_Trazabilidad_IDAnimal ON Trazabilidad (IDAnimal, FechaSalida);
