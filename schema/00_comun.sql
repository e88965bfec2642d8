-- Tables of the common services: error log, deletion log, farm parameters, listing
-- dates, synchronisation state, identifications and the farm window's work table.
-- {{GUID}} and {{AHORA}} are expanded by mkplantilla.

-- Error log of the farm file, written only by the error controller; nothing deletes rows.
CREATE TABLE RegistroErrores (
    Numero INTEGER,                         -- failure number; 0 missing exit, -1 notice
    Descripcion VARCHAR(255),
    Objeto VARCHAR(50),                     -- window, class or module
    Procedimiento VARCHAR(50),
    Paso INTEGER,                           -- the caller's step counter
    IDAnimal INTEGER,
    Fecha_Hora DATETIME DEFAULT {{AHORA}}
);

-- Deletion log that the web synchronisation sends and then clears. Exactly these three
-- columns in this order: writers fill it with INSERT ... SELECT and no column list.
CREATE TABLE RegistroEliminado (
    NombreTabla VARCHAR(50) COLLATE NOCASE_ES,  -- catalogue name of the table's sync code
    FechaModificacion DATETIME DEFAULT {{AHORA}},
    GuidRegistro TEXT COLLATE NOCASE            -- the deleted row's GUID, with braces
);

-- Named farm parameters, one row per name. Valor is long text: the upload escapes it
-- as such.
CREATE TABLE ParametrosVarios (
    Nombre VARCHAR(50) COLLATE NOCASE_ES,
    Valor TEXT,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidFincaParametro TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE UNIQUE INDEX IX_ParametrosVarios_Nombre ON ParametrosVarios (Nombre);

-- Period and projection date of the listing or report being prepared. Always one row,
-- which every writer overwrites in place.
CREATE TABLE FechasListados (
    Inicial DATE,
    Final DATE,
    Proyeccion DATE
);

-- Synchronisation state, one row per synchronised table.
CREATE TABLE DatosCentralizacion (
    IDDatosCentralizacion INTEGER PRIMARY KEY AUTOINCREMENT,
    NombreTabla VARCHAR(50) COLLATE NOCASE_ES,
    FechaUltimoEnvio DATETIME,              -- upload mark: start of the last completed upload
    FechaUltimaDescarga DATETIME,           -- full download; NULL after an incremental one
    VersionUltimaDescarga INTEGER DEFAULT 0 -- server data version reached by the last download
);
CREATE UNIQUE INDEX IX_DatosCentralizacion_NombreTabla ON DatosCentralizacion (NombreTabla);

-- Identification kinds: each names the column of Identificacion that holds the kind.
CREATE TABLE TipoIdentificacion (
    IDTipoIdentificacion INTEGER PRIMARY KEY AUTOINCREMENT,
    NombreTipoIdentificacion VARCHAR(50) COLLATE NOCASE_ES,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidTipoIdentificacion TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- The text shown for each kind. The parameters window finds a kind's column through it,
-- so a kind's description is also the name of its column.
CREATE TABLE TipoIdentificacionDescripcion (
    IDTipoIdentificacion INTEGER PRIMARY KEY,
    Descripcion VARCHAR(50) COLLATE NOCASE_ES
);

-- Identifications of an animal, one row per animal, one column per kind. The parameters
-- window adds a VARCHAR(50) column for every kind the farm defines. The grid of
-- identifications addresses the first columns by position: keep their order.
CREATE TABLE Identificacion (
    IDIdentificacion INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    Nombre VARCHAR(50) COLLATE NOCASE_ES,
    Orejera VARCHAR(50) COLLATE NOCASE_ES,
    IdentificacionNacional VARCHAR(50) COLLATE NOCASE_ES,
    IdentificacionSanitaria VARCHAR(50) COLLATE NOCASE_ES,
    CertificadoADN VARCHAR(50) COLLATE NOCASE_ES,
    Transponder VARCHAR(50) COLLATE NOCASE_ES,
    Otra VARCHAR(50) COLLATE NOCASE_ES,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidIdentificacion TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE UNIQUE INDEX IX_Identificacion_IDAnimal ON Identificacion (IDAnimal);
-- Searches by name and by ear tag (numbering, tag readers).
CREATE INDEX IX_Identificacion_Nombre ON Identificacion (Nombre);
CREATE INDEX IX_Identificacion_Orejera ON Identificacion (Orejera);

-- Animals shown by the farm window's last dated list. Filled with "INSERT INTO
-- PastoreoVisual VALUES(n)", so it keeps a single column.
CREATE TABLE PastoreoVisual (
    IDAnimal INTEGER
);

-- Seed rows.

-- Build number of this schema; the farm-file upgrade compares against it.
INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('ConstruccionBase', '13');
-- A new farm shows the animals' names (kind 1) until the user picks another kind.
INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('TipoIdentificacion', '1');

INSERT INTO FechasListados (Inicial, Final, Proyeccion) VALUES (NULL, NULL, NULL);

-- The built-in kinds, numbered as the identification readers expect (1 to 7). Their GUIDs
-- are fixed so that every installation sends the same rows to the web copy.
INSERT INTO TipoIdentificacion (IDTipoIdentificacion, NombreTipoIdentificacion, GuidTipoIdentificacion)
    VALUES (1, 'Nombre', '{5B1E0C61-7A2D-4C3E-9F10-2D6A8E000001}');
INSERT INTO TipoIdentificacion (IDTipoIdentificacion, NombreTipoIdentificacion, GuidTipoIdentificacion)
    VALUES (2, 'Orejera', '{5B1E0C61-7A2D-4C3E-9F10-2D6A8E000002}');
INSERT INTO TipoIdentificacion (IDTipoIdentificacion, NombreTipoIdentificacion, GuidTipoIdentificacion)
    VALUES (3, 'IdentificacionNacional', '{5B1E0C61-7A2D-4C3E-9F10-2D6A8E000003}');
INSERT INTO TipoIdentificacion (IDTipoIdentificacion, NombreTipoIdentificacion, GuidTipoIdentificacion)
    VALUES (4, 'IdentificacionSanitaria', '{5B1E0C61-7A2D-4C3E-9F10-2D6A8E000004}');
INSERT INTO TipoIdentificacion (IDTipoIdentificacion, NombreTipoIdentificacion, GuidTipoIdentificacion)
    VALUES (5, 'CertificadoADN', '{5B1E0C61-7A2D-4C3E-9F10-2D6A8E000005}');
INSERT INTO TipoIdentificacion (IDTipoIdentificacion, NombreTipoIdentificacion, GuidTipoIdentificacion)
    VALUES (6, 'Otra', '{5B1E0C61-7A2D-4C3E-9F10-2D6A8E000006}');
INSERT INTO TipoIdentificacion (IDTipoIdentificacion, NombreTipoIdentificacion, GuidTipoIdentificacion)
    VALUES (7, 'Transponder', '{5B1E0C61-7A2D-4C3E-9F10-2D6A8E000007}');

INSERT INTO TipoIdentificacionDescripcion (IDTipoIdentificacion, Descripcion)
    SELECT IDTipoIdentificacion, NombreTipoIdentificacion FROM TipoIdentificacion;
