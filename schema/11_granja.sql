-- The farm data window's tables: topography, equipment, additional and land-use data of
-- the farm, the place catalogue (countries, departments, municipalities) and the kinds of
-- exploitation. {{GUID}} and {{AHORA}} are expanded by mkplantilla.

-- The small tables of the farm data window have no key column of their own: the window's
-- grids identify their rows by the GUID. Each is synchronised under its own code.
CREATE TABLE DatosFincaTopografia (
    Nombre VARCHAR(50) COLLATE NOCASE_ES,
    Valor DOUBLE,                            -- percentage of the farm
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidFincaDatoTopografia TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

CREATE TABLE DatosFincaEquipos (
    Nombre VARCHAR(50) COLLATE NOCASE_ES,
    Valor DOUBLE,                            -- value in money
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidFincaDatoEquipo TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- The window shows the code and its value first.
CREATE TABLE DatosFincaAdicionales (
    CodParametro VARCHAR(50) COLLATE NOCASE_ES,
    ValParametro VARCHAR(255),
    NomParametro VARCHAR(255) COLLATE NOCASE_ES,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidFincaDatoAdicional TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- Land uses of the farm; only the web synchronisation writes them.
CREATE TABLE DatosFincaUsos (
    Tipo VARCHAR(50) COLLATE NOCASE_ES,
    Nombre VARCHAR(50) COLLATE NOCASE_ES,
    Valor DOUBLE,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidFincaDatoUso TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- The place catalogue. Other screens insert into these tables by column position: keep
-- the columns and their order.
CREATE TABLE Paises (
    IDPais INTEGER CONSTRAINT IDPais PRIMARY KEY AUTOINCREMENT,
    Codigo VARCHAR(2),                       -- upper case
    Nombre VARCHAR(50) COLLATE NOCASE_ES
);

-- IDDepartamento is given by the program (largest plus 1); IDPais NULL or 0: no country.
CREATE TABLE Departamentos (
    IDDepartamento INTEGER,
    NombreDepartamento VARCHAR(50) COLLATE NOCASE_ES,
    IDPais INTEGER
);
CREATE UNIQUE INDEX IX_Departamentos_IDDepartamento ON Departamentos (IDDepartamento);
CREATE INDEX IX_Departamentos_IDPais ON Departamentos (IDPais);

-- A municipality is the pair (IDDepartamento, IDMunicipio), numbered within its department.
CREATE TABLE Municipios (
    IDDepartamento INTEGER,
    IDMunicipio INTEGER,
    NombreMunicipio VARCHAR(50) COLLATE NOCASE_ES
);
CREATE UNIQUE INDEX IX_Municipios_Departamento_Municipio ON Municipios (IDDepartamento, IDMunicipio);

-- Kinds of exploitation offered by the farm data window.
CREATE TABLE ListaExplotacion (
    IDListaExplotacion INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(50) COLLATE NOCASE_ES,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidTipoExplotacion TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- Seed rows.

-- The four countries a new farm starts with, in this order (Colombia is 1).
INSERT INTO Paises (Codigo, Nombre) VALUES ('CO', 'Colombia');
INSERT INTO Paises (Codigo, Nombre) VALUES ('VE', 'Venezuela');
INSERT INTO Paises (Codigo, Nombre) VALUES ('PE', 'Perú');
INSERT INTO Paises (Codigo, Nombre) VALUES ('US', 'EE.UU.');

-- The departments of Colombia.
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (1, 'Amazonas', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (2, 'Antioquia', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (3, 'Arauca', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (4, 'Atlántico', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (5, 'Bogotá D.C.', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (6, 'Bolívar', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (7, 'Boyacá', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (8, 'Caldas', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (9, 'Caquetá', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (10, 'Casanare', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (11, 'Cauca', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (12, 'Cesar', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (13, 'Chocó', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (14, 'Córdoba', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (15, 'Cundinamarca', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (16, 'Guainía', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (17, 'Guaviare', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (18, 'Huila', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (19, 'La Guajira', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (20, 'Magdalena', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (21, 'Meta', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (22, 'Nariño', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (23, 'Norte de Santander', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (24, 'Putumayo', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (25, 'Quindío', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (26, 'Risaralda', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (27, 'San Andrés y Providencia', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (28, 'Santander', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (29, 'Sucre', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (30, 'Tolima', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (31, 'Valle del Cauca', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (32, 'Vaupés', 1);
INSERT INTO Departamentos (IDDepartamento, NombreDepartamento, IDPais) VALUES (33, 'Vichada', 1);

-- Fixed GUIDs, so every installation sends the same rows to the web copy.
INSERT INTO ListaExplotacion (IDListaExplotacion, Descripcion, GuidTipoExplotacion)
    VALUES (1, 'Leche', '{3C9A1F52-6B1E-4D0A-8E27-5A1B7C000001}');
INSERT INTO ListaExplotacion (IDListaExplotacion, Descripcion, GuidTipoExplotacion)
    VALUES (2, 'Carne', '{3C9A1F52-6B1E-4D0A-8E27-5A1B7C000002}');
INSERT INTO ListaExplotacion (IDListaExplotacion, Descripcion, GuidTipoExplotacion)
    VALUES (3, 'Doble propósito', '{3C9A1F52-6B1E-4D0A-8E27-5A1B7C000003}');
